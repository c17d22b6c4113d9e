#pragma once
// The log viewer's add-ons: one entry per loaded add-on library with the slots of its exports,
// and the process-wide list of them, loaded from the machine-wide registry on first use
// (\Software\VarenSoftware\Drillsuite\LogViewer\AddOns, values "Name" and "DllName") through
// the foundation's loader, which verifies every library before it is bound. The layout asks
// the list for the columns the add-ons offer and hands them the "Addon" array of a layout
// file; the page drawer asks for legends and add-on columns; the main window forwards its
// menu clicks, depth picks and close requests.
//
// The interface itself (exports, accessers, records, ids) is in Logvieweraddonif.h. Every call
// into an add-on catches what it raises: such a call counts as failed (0 or false). An empty
// slot is a missing export, answered the same way.
//
// The accessers that need the main window (documents, info blocks, depth-range frame, redraw,
// menu items, output language) reach it through the callbacks it registers with
// SetAddonHostWindow; without them they answer as with no open document and no layout.

#include "Basicadditionalmanager.h"
#include "Logvieweraddonif.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TLogViewerAdditionalInfo : public TBasicAdditionalInfo {
 public:
  TLogViewerAdditionalInfo() = default;
  ~TLogViewerAdditionalInfo() override = default;

  // The loader's binding step: BindExports.
  bool BindEntries() override { return BindExports(); }
  // Looks up the ten required exports (false when one is missing), then the five optional
  // ones, then calls the setters the add-on exports with the viewer's accessers. An exception
  // raised by a setter makes the result false.
  bool BindExports();

  // Export slots, in this order, empty until bound.
  TAddonSetCurrentDataProc set_current_data = nullptr;
  TAddonGetMenuProc get_menu = nullptr;
  TAddonOnMenuProc on_menu = nullptr;
  TAddonShowSettingProc show_setting = nullptr;
  TAddonGetSettingProc get_setting = nullptr;
  TAddonBuildSettingProc build_setting = nullptr;
  TAddonGetColumnProc get_column = nullptr;
  TAddonIsDepthTextColumnProc is_depth_text_column = nullptr;
  TAddonGetColumnCountProc get_column_count = nullptr;
  TAddonDrawColumnHeaderProc draw_column_header = nullptr;
  TAddonDrawColumnProc draw_column = nullptr;
  TAddonLegend2Proc legend2 = nullptr;
  TAddonGetLegendSizeProc get_legend_size = nullptr;
  TAddonOnTabChangeProc on_tab_change = nullptr;
  TAddonGetDataIdProc get_data_id = nullptr;

  // The id handed to the add-on: the base added to an id below 256 (0 .. 255).
  std::int32_t AddonColumnId(std::int32_t id) const;

  // set_current_data with the document or null.
  void SetCurrentData(TBoringLogData* doc) const;
  // get_menu with the main menu, the add-item accesser and the id base.
  void GetMenu(QMenuBar* menu) const;
  // on_menu with the clicked item; 0 without the export or when it raises.
  std::int32_t OnMenu(QAction* item) const;
  // get_setting / build_setting with the "Addon" array; false without the export.
  bool GetSetting(TZrJsonArray* addonArray) const;
  bool BuildSetting(TZrJsonArray* addonArray) const;
  // The number of columns the add-on offers; 0 without the export.
  std::int32_t GetColumnCount() const;
  // Lets the add-on fill the record for the column; 0, the record untouched, without the
  // export, else 1.
  std::int32_t GetColumn(std::int32_t id, TAddonColumnRecord& record) const;
  // The add-on's answer whether the column is a depth-text column; false without the export.
  bool IsDepthTextColumn(std::int32_t id) const;
  // draw_column_header / draw_column on the page drawer with the column width; false without
  // the export.
  bool DrawColumnHeader(std::int32_t id, TDrawLog* log, std::int32_t width) const;
  bool DrawColumn(std::int32_t id, TDrawLog* log, std::int32_t width) const;
  // The id of the add-on data item the column shows; 0 (none) without the export.
  std::int32_t GetDataId(std::int32_t id) const;
  // Lets the add-on draw the column's legend on the page drawer with its top-left corner at
  // (x, y); the height it took, 0 without the export.
  std::int32_t Legend2(std::int32_t id, TDrawLog* log, std::int32_t x, std::int32_t y) const;
  // Lets the add-on give the size of the column's legend; false, the record untouched,
  // without the export or when the add-on gives none.
  bool GetLegendSize(std::int32_t id, TDrawLog* log, TAddonLegendSize& size) const;
  // close_modeless and on_depth_select, looked up now; nothing when not exported.
  void CloseModeless(std::int32_t id) const;
  void OnDepthSelect(TDepth* depth) const;

 private:
  template <class TProc>
  TProc Export(const char* name) const {
    return reinterpret_cast<TProc>(ResolveExport(name));
  }
};

// The main window's side of the accessers, registered while the window lives.
struct TAddonHostWindow {
  QObject* Window = nullptr;  // handed to set_window_handle
  std::function<std::int32_t()> OpenCount;
  std::function<TBoringLogData*(std::int32_t index)> Document;
  std::function<std::int32_t(std::int32_t type, void** slot)> GetInfo;
  std::function<void(std::int32_t mode, const TDepth& top, const TDepth& bottom)> ShowDepthRange;
  std::function<bool()> IsEnglish;
  std::function<void()> UpdateView;
  std::function<void(QAction* parent, QAction** slot)> AddMenuItem;
};
// Replaces the registered window; an empty record (Window null) removes it.
void SetAddonHostWindow(TAddonHostWindow window);
// The window registered now; null when none.
QObject* AddonHostWindow();

// The accessers, as the add-ons receive them.
extern "C" {
std::int32_t AddonDataAccesser(std::int32_t index, TBoringLogData** slot);
std::int32_t AddonInfoAccesser(std::int32_t type, void** slot);
std::int32_t AddonColumnNameAccesser(std::int32_t type, std::int32_t* typeResult, char16_t* buffer,
                                     std::int32_t length);
std::int32_t AddonDepthRangeAccesser(std::int32_t mode, TDepth* top, TDepth* bottom);
std::int32_t AddonOutputLanguage();
std::int32_t AddonUpdateView();
std::int32_t AddAddonMenuItem(QAction* parent, QAction** slot);
}

class TLogViewerAdditionalManager : public TBasicAdditionalManager {
 public:
  using TItemList = std::vector<std::shared_ptr<TLogViewerAdditionalInfo>>;

  // The machine-wide program key of the viewer's add-ons.
  static QString ProgramKey();
  // The one manager of the process: built and loaded on the first call, destroyed at exit
  // (every add-on then gets its on_close again and is unloaded).
  static TLogViewerAdditionalManager& Instance();

  // An empty manager that loads nothing (the process-wide one loads on construction).
  TLogViewerAdditionalManager() = default;
  ~TLogViewerAdditionalManager() override = default;

  std::unique_ptr<TBasicAdditionalInfo> CreateInfo() override;
  // Loads the registered add-ons into the list, in registry order, less those that fail;
  // those held before are closed and unloaded first. Instance runs it once; tests run it again
  // on another registry.
  void LoadAddOns();

  // The loaded add-ons in list order.
  int Count() const { return static_cast<int>(FItems.size()); }
  // The add-on at the index; no range check: callers keep below Count().
  TLogViewerAdditionalInfo* GetItem(int index) const { return FItems[static_cast<std::size_t>(index)].get(); }
  // The owner of the column id (see above); null when no add-on has that base.
  TLogViewerAdditionalInfo* FindByColumnId(std::int32_t id) const;

  // set_current_data of every add-on.
  void SetCurrentData(TBoringLogData* doc) const;
  // Hands the layout file's "Addon" array to every add-on's get_setting in list order; false
  // at the first add-on without the export or whose export answers false; true with no
  // add-ons.
  bool ReadSettings(TZrJsonArray* addonArray) const;
  // The same with build_setting: each add-on appends its members to the array.
  bool BuildSettings(TZrJsonArray* addonArray) const;
  // close_modeless of every add-on whose base is the id's (base added to an id below 256).
  void CloseModeless(std::int32_t id) const;
  // on_depth_select of every add-on that exports it, with a copy of the depth.
  void NotifyDepthSelect(const TDepth& depth) const;
  // on_close of every add-on (the main window closes); they stay loaded.
  void CloseAll() const;

  // Test only: puts in-process add-ons (slots set to test functions) in place of the list of
  // the process-wide manager; returns the list held before.
  static TItemList ReplaceItemsForTest(TItemList items);

 protected:
  TItemList FItems;

 private:
  struct TLoadNow {};
  explicit TLogViewerAdditionalManager(TLoadNow) { LoadAddOns(); }
};
