#pragma once
// The calling interface between the log editor and its add-on libraries, for both sides: the
// exports an add-on offers (looked up by these exact names) and the two functions the editor
// hands to it. Everything has C linkage and the platform's C calling convention.
//
// Pointer arguments are the editor's own objects, which an add-on is built against (it links
// the same libraries): the borehole document `TBoringLogData`, the main menu `QMenuBar` (the
// four add-on menus are found by objectName: "mfAddon" in the File menu, "mzAddon" in the
// Functions menu, "mAddon" on the bar, "msAddon" in the Settings menu), menus `QMenu` and menu
// items `QAction` (the item's tag is its data() as an integer), and the main window as a
// `QObject`. Nothing changes owner across the boundary.
//
// No exception may leave an export: the editor counts a call that raises as failed (0 or
// false); one raised while the add-on is bound leaves the add-on out.
//
// Ids and tags: an add-on reports an id whose low eight bits are 0; its menu items carry the
// tag id + command number (0 .. 255). A click reaches the first add-on, in registry order,
// whose id equals the tag with its low eight bits cleared.
//
// Documents: the one given by set_current_data after a document is opened or created is the
// editor's own document, which lives as long as the main window. The one given just before
// on_menu of an item under "mfAddon" is a temporary that exists only until on_menu returns;
// the editor hands its own document again right after that.
//
// Exports (req.: the add-on is not loaded without it)
//   void   set_current_data(TBoringLogData* doc)                                            req.
//   int32  get_menu(QMenuBar* menu, TAddAddonMenuItemProc addItem, int32 id)  non-zero: done req.
//   int32  on_menu(QAction* item)   under "mfAddon": 1 = the document was changed            req.
//   void   show_setting(), int32 get_setting(), int32 build_setting()   bound, never called  req.
//   void   data_update()            before the editor gathers its sheets for a save or a preview
//   void   set_window_handle(QObject* window)       once while bound: the main window
//   void   set_data_accesser(TAddonDataAccessorProc accessor)   once while bound
//   void   on_close()               when the main window closes, and again when unloaded
// and the two every add-on of the suite has (init, get_additional_name; Basicadditionalmanager.h).

#include <cstdint>

class QAction;
class QMenu;
class QMenuBar;
class QObject;
class TBoringLogData;

extern "C" {

// --- functions the editor hands out ---
// Appends a new item to the parent menu (one of the four add-on menus or a menu below one),
// makes the parent visible and stores the item in the slot; 1, or 0 (nothing made) without a
// parent, a slot or a main window. The add-on then sets the item's text and its tag (setData).
typedef std::int32_t (*TAddAddonMenuItemProc)(QMenu* parent, QAction** item);
// kind 0: gathers the editor's sheets into the editor's document, stores its address in the
// slot and returns 0 (the editor then counts as modified); kind below 0 or no slot: 1; kind
// above 0: -1. Neither of the last two changes anything.
typedef std::int32_t (*TAddonDataAccessorProc)(std::int32_t kind, TBoringLogData** data);

// --- exports of an add-on ---
typedef void (*TEditAddonSetCurrentDataProc)(TBoringLogData* doc);
typedef std::int32_t (*TEditAddonGetMenuProc)(QMenuBar* menu, TAddAddonMenuItemProc addItem, std::int32_t id);
typedef std::int32_t (*TEditAddonOnMenuProc)(QAction* item);
typedef void (*TEditAddonShowSettingProc)();
typedef std::int32_t (*TEditAddonGetSettingProc)();
typedef std::int32_t (*TEditAddonBuildSettingProc)();
typedef void (*TEditAddonDataUpdateProc)();
typedef void (*TEditAddonSetWindowHandleProc)(QObject* window);
typedef void (*TEditAddonSetDataAccesserProc)(TAddonDataAccessorProc accessor);

}  // extern "C"
