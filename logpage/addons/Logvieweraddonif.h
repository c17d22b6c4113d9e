#pragma once
// The calling interface between the log viewer and its add-on libraries, for both sides: the
// exports an add-on offers (looked up by these exact names), the accessers the viewer hands to
// it, the records passed between them and the event by which an add-on asks for its own window
// to be closed. Everything has C linkage and the platform's C calling convention.
//
// Pointer arguments are the viewer's own objects, which an add-on is built against (it links
// the same libraries): the borehole document `TBoringLogData`, the main menu `QMenuBar` (the
// entries for add-ons are found by objectName: "mfAddon" in the File menu, "mAddon" on the
// bar, "msAddon" in the Settings menu), menu items `QAction` (the menu id, the Tag, is the
// item's data() as an integer), JSON arrays `TZrJsonArray`, the page drawer `TDrawLog`, depths
// `TDepth` and texts `QString`. Nothing changes owner across the boundary.
//
// Integer results are 32-bit; any value other than 0 counts as true. No exception may leave an
// export or an accesser: the viewer counts a call that raises as failed (0 or false).
//
// Ids: every add-on reports an id base, a multiple of 256; its columns and menu items have the
// ids base + 0, base + 1, ... An id below 256 is a bare index: the viewer adds the base before
// handing it to the add-on.
//
// Exports (req.: the add-on is not loaded without it)
//   void         set_current_data(TBoringLogData* doc)                                       req.
//   void         get_menu(QMenuBar* menu, TAddAddonMenuItemProc addItem, int32 idBase)       req.
//   int32        on_menu(QAction* item)      2: place the add-on column of the item's id again req.
//   void         show_setting()              bound, never called                             req.
//   int32        get_setting(TZrJsonArray* addonArray)      the "Addon" array read           req.
//   int32        build_setting(TZrJsonArray* addonArray)    a new "Addon" array to fill      req.
//   void         get_column(int32 id, TAddonColumnRecord* record)                            req.
//   int32        get_column_count()                                                          req.
//   int32        draw_column_header(int32 id, TDrawLog* log, int32 width)                    req.
//   int32        draw_column(int32 id, TDrawLog* log, int32 width)                           req.
//   void         on_tab_change()             bound, never called
//   int32        is_depth_text_column(int32 id)
//   int32        get_data_id(int32 id)       the add-on data item the column shows; 0 none
//   int32        legend2(int32 id, TDrawLog* log, int32 x, int32 y)   the height it used
//   int32        get_legend_size(int32 id, TDrawLog* log, TAddonLegendSize* size)
// Setters, called once while the add-on is bound, when exported:
//   set_window_handle(QObject* window)  the main window, to post TAddonCloseModelessEvent to
//   set_data_accesser, set_info_accesser, set_get_column_accesser, set_depth_range_accesser,
//   set_output_language_accesser, set_update_view   (each with the accesser of its name)
// Looked up when used:
//   void close_modeless(int32 id)        the add-on closes its window of that id
//   void on_depth_select(TDepth* depth)  the depth the user picked with the depth-range frame

#include <QEvent>
#include <QString>

#include <cstdint>

class QAction;
class QMenuBar;
class QObject;
class TBoringLogData;
class TDepth;
class TDrawLog;
class TZrJsonArray;

// What an add-on tells of one of its columns. The caller owns the record.
struct TAddonColumnRecord {
  std::int32_t InsertPos = -1;  // ordinal of the built-in column it follows; below 0: not offered
  QString Name;                 // the column's caption in the layout dialogs
  std::int32_t Width210 = 0;    // width on a 210 mm page, 0.01 mm
  std::int32_t Width297 = 0;    // width on a 297 mm page, 0.01 mm
};

// The size an add-on gives of one of its legends, 0.01 mm. The caller owns the record.
struct TAddonLegendSize {
  std::int32_t Width = 0;
  std::int32_t Height = 0;
};

extern "C" {

// --- accessers the viewer hands out ---
// index < 0 or slot null: the number of open boreholes; index not below it: -1; otherwise the
// document of that tab (null for a file that failed to load) goes into the slot and the index
// is returned.
typedef std::int32_t (*TAddonDataAccesserProc)(std::int32_t index, TBoringLogData** slot);
// type 1: the version-100 info block, type 2: the version-101 block, refreshed from the current
// layout; its address goes into the slot and the type is returned. -1 for any other type or a
// null slot.
typedef std::int32_t (*TAddonInfoAccesserProc)(std::int32_t type, void** slot);
// The host's name of a built-in column type 0..47: 49 for type -1 or a null pointer, -1 for
// another type outside 0..47; otherwise typeResult receives the type, and a name shorter than
// the buffer is copied with a terminating 0 (result 0), else nothing is copied and the name's
// length + 1 is returned.
typedef std::int32_t (*TAddonColumnNameAccesserProc)(std::int32_t type, std::int32_t* typeResult,
                                                     char16_t* buffer, std::int32_t length);
// mode 1 shows the depth-range frame over top..bottom, any other mode hides it; 1.
typedef std::int32_t (*TAddonDepthRangeAccesserProc)(std::int32_t mode, TDepth* top, TDepth* bottom);
// 1041 (Japanese) or 1033 (English), after the current layout's output language.
typedef std::int32_t (*TAddonOutputLanguageProc)();
// Draws the page again with the current layout; the result carries no meaning.
typedef std::int32_t (*TAddonUpdateViewProc)();
// Appends a new item to the parent entry (one of the three add-on entries, or an item an
// add-on made), makes the parent visible and stores the item in the slot; 1. The add-on then
// sets the item's text and its menu id (setData).
typedef std::int32_t (*TAddAddonMenuItemProc)(QAction* parent, QAction** slot);

// --- exports of an add-on ---
typedef void (*TAddonSetCurrentDataProc)(TBoringLogData* doc);
typedef void (*TAddonGetMenuProc)(QMenuBar* menu, TAddAddonMenuItemProc addItem, std::int32_t idBase);
typedef std::int32_t (*TAddonOnMenuProc)(QAction* item);
typedef void (*TAddonShowSettingProc)();
typedef std::int32_t (*TAddonGetSettingProc)(TZrJsonArray* addonArray);
typedef std::int32_t (*TAddonBuildSettingProc)(TZrJsonArray* addonArray);
typedef void (*TAddonGetColumnProc)(std::int32_t id, TAddonColumnRecord* record);
typedef std::int32_t (*TAddonIsDepthTextColumnProc)(std::int32_t id);
typedef std::int32_t (*TAddonGetColumnCountProc)();
typedef std::int32_t (*TAddonDrawColumnHeaderProc)(std::int32_t id, TDrawLog* log, std::int32_t width);
typedef std::int32_t (*TAddonDrawColumnProc)(std::int32_t id, TDrawLog* log, std::int32_t width);
typedef std::int32_t (*TAddonLegend2Proc)(std::int32_t id, TDrawLog* log, std::int32_t x, std::int32_t y);
typedef std::int32_t (*TAddonGetLegendSizeProc)(std::int32_t id, TDrawLog* log, TAddonLegendSize* size);
typedef void (*TAddonOnTabChangeProc)();
typedef std::int32_t (*TAddonGetDataIdProc)(std::int32_t id);

typedef void (*TAddonSetWindowHandleProc)(QObject* window);
typedef void (*TAddonSetDataAccesserProc)(TAddonDataAccesserProc accesser);
typedef void (*TAddonSetInfoAccesserProc)(TAddonInfoAccesserProc accesser);
typedef void (*TAddonSetColumnNameAccesserProc)(TAddonColumnNameAccesserProc accesser);
typedef void (*TAddonSetDepthRangeAccesserProc)(TAddonDepthRangeAccesserProc accesser);
typedef void (*TAddonSetOutputLanguageAccesserProc)(TAddonOutputLanguageProc accesser);
typedef void (*TAddonSetUpdateViewProc)(TAddonUpdateViewProc accesser);

typedef void (*TAddonCloseModelessProc)(std::int32_t id);
typedef void (*TAddonOnDepthSelectProc)(TDepth* depth);

}  // extern "C"

// The event an add-on posts to the window of set_window_handle to have its own window closed
// later, from the event loop: the main window passes Id to the add-on's close_modeless.
inline constexpr int kAddonCloseModelessEventType = QEvent::User + 100;

class TAddonCloseModelessEvent : public QEvent {
 public:
  explicit TAddonCloseModelessEvent(std::int32_t id)
      : QEvent(static_cast<QEvent::Type>(kAddonCloseModelessEventType)), Id(id) {}
  const std::int32_t Id;
};
