#pragma once
// The calling interface between the simplified log program and its add-on libraries, for both
// sides: the exports an add-on offers (looked up by these exact names) and the accessers the
// program hands to it. Everything has C linkage and the platform's C calling convention.
//
// Pointer arguments are the program's own objects, which an add-on is built against (it links
// the same libraries): the borehole document `TBoringLogData`, the main window `QWidget`, the
// "Addon" array of a setting file `TZrJsonArray` (as the file holds it) and the log renderer
// `TDrawSBorLog`. Nothing changes owner across the boundary.
//
// All results are 32-bit integers. No exception may leave an export or an accesser: the
// program counts a call that raises as failed (0 or false).
//
// Ids: every add-on reports an id base when it is loaded; its columns are base + 0, base + 1,
// ... up to its column count. The controls the main window makes for an add-on carry the base
// as their tag and find it again with the tag's low 8 bits cleared, so only a base that is a
// multiple of 256 is reachable through them.
//
// Exports (req.: the add-on is not loaded without it)
//   int32 set_current_data(TBoringLogData* doc)   the log shown, null without one       req.
//   int32 get_menu()                              presence only, never called           req.
//   int32 on_menu(int32 id)                       presence only, never called           req.
//   int32 show_setting(QWidget* mainWindow)       its setting dialog; a redraw follows  req.
//   int32 get_setting(TZrJsonArray* addonArray)   the "Addon" array read; not 0: done   req.
//   int32 build_setting(TZrJsonArray* addonArray) a new "Addon" array to fill           req.
//   int32 is_depth_text_column(int32 columnId)    1: a depth-text column of add-on data
//   int32 get_show()                              1: shown                              req.
//   int32 set_show(int32 shown)                   1 shown, 0 hidden                     req.
//   int32 calc_width()                            the column width, 0.01 mm; <= 0: none req.
//   int32 get_column_width(int32 columnId)        <= 0: take calc_width
//   int32 get_column_count()                      without it: one column
//   int32 draw_column(int32 id, TDrawSBorLog* log, int32 width)   id: the base          req.
//   int32 get_addon_title(char16_t* buffer)       1024 units, zero-filled; 0: no title  req.
//   int32 get_data_id(int32 columnId)             the add-on data item the column shows
// Setters, called once while the add-on is bound, when exported, in this order:
//   set_window_handle(QWidget* mainWindow), set_data_accesser, set_info_accesser,
//   set_update_view   (each with the accesser of its name)

#include <cstdint>

class QWidget;
class TBoringLogData;
class TDrawSBorLog;
class TZrJsonArray;

// Units of the title buffer handed to get_addon_title.
inline constexpr int kSBorLogAddonTitleLength = 1024;

extern "C" {

// --- accessers the program hands out ---
// index < 0 or slot null: the number of loaded logs; index not below it: -1; otherwise the
// document of that log file goes into the slot and the index is returned.
typedef std::int32_t (*TSBorLogDataAccesserProc)(std::int32_t index, TBoringLogData** slot);
// -1 to every call.
typedef std::int32_t (*TSBorLogInfoAccesserProc)(std::int32_t type, void** slot);
// Redraws the log of the current tab; the result carries no meaning.
typedef std::int32_t (*TSBorLogUpdateViewProc)();

// --- exports of an add-on ---
typedef std::int32_t (*TSBorLogSetCurrentDataProc)(TBoringLogData* doc);
typedef std::int32_t (*TSBorLogGetMenuProc)();
typedef std::int32_t (*TSBorLogOnMenuProc)(std::int32_t id);
typedef std::int32_t (*TSBorLogShowSettingProc)(QWidget* mainWindow);
typedef std::int32_t (*TSBorLogGetSettingProc)(TZrJsonArray* addonArray);
typedef std::int32_t (*TSBorLogBuildSettingProc)(TZrJsonArray* addonArray);
typedef std::int32_t (*TSBorLogIsDepthTextColumnProc)(std::int32_t columnId);
typedef std::int32_t (*TSBorLogGetShowProc)();
typedef std::int32_t (*TSBorLogSetShowProc)(std::int32_t shown);
typedef std::int32_t (*TSBorLogCalcWidthProc)();
typedef std::int32_t (*TSBorLogGetColumnWidthProc)(std::int32_t columnId);
typedef std::int32_t (*TSBorLogGetColumnCountProc)();
typedef std::int32_t (*TSBorLogDrawColumnProc)(std::int32_t id, TDrawSBorLog* log, std::int32_t width);
typedef std::int32_t (*TSBorLogGetAddonTitleProc)(char16_t* buffer);
typedef std::int32_t (*TSBorLogGetDataIdProc)(std::int32_t columnId);

typedef void (*TSBorLogSetWindowHandleProc)(QWidget* mainWindow);
typedef void (*TSBorLogSetDataAccesserProc)(TSBorLogDataAccesserProc accesser);
typedef void (*TSBorLogSetInfoAccesserProc)(TSBorLogInfoAccesserProc accesser);
typedef void (*TSBorLogSetUpdateViewProc)(TSBorLogUpdateViewProc accesser);

}  // extern "C"
