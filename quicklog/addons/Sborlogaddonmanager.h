#pragma once
// The simplified log's add-ons: one entry per loaded add-on library with the slots of its
// exports and typed calls on them, and the process-wide list of them, loaded from the
// machine-wide registry on first use (\Software\VarenSoftware\Drillsuite\SBorLog\AddOns,
// values "Name" and "DllName") through the foundation's loader, which verifies every library
// before it is bound. The setting document hands them the "Addon" array of a setting file, the
// renderer asks them for their columns and has them drawn, the main window builds its add-on
// panel from their titles and closes them when it closes.
//
// The interface itself (exports, accessers, ids) is in Sborlogaddonif.h. Every call into an
// add-on catches what it raises: such a call counts as failed. An empty slot is a missing
// export and answers as the call's comment says.
//
// The accessers handed to the add-ons reach the main window through the callbacks it registers
// with SetSBorLogAddonHostWindow; without them there are no documents, the information
// accesser answers -1 as always, and there is no redraw.

#include "Basicadditionalmanager.h"
#include "Sborlogaddonif.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TSBorLogAdditionalInfo : public TBasicAdditionalInfo {
 public:
  TSBorLogAdditionalInfo() = default;
  ~TSBorLogAdditionalInfo() override = default;

  // The loader's binding step: BindExports.
  bool BindEntries() override { return BindExports(); }
  // Looks up the eleven required exports (false when one is missing), then the four optional
  // ones, then calls the setters the add-on exports with the program's accessers. An exception
  // raised by a setter makes the result false.
  bool BindExports();

  // Export slots, in this order, empty until bound.
  TSBorLogSetCurrentDataProc set_current_data = nullptr;
  TSBorLogGetMenuProc get_menu = nullptr;
  TSBorLogOnMenuProc on_menu = nullptr;
  TSBorLogShowSettingProc show_setting = nullptr;
  TSBorLogGetSettingProc get_setting = nullptr;
  TSBorLogBuildSettingProc build_setting = nullptr;
  TSBorLogIsDepthTextColumnProc is_depth_text_column = nullptr;
  TSBorLogGetShowProc get_show = nullptr;
  TSBorLogSetShowProc set_show = nullptr;
  TSBorLogCalcWidthProc calc_width = nullptr;
  TSBorLogGetColumnWidthProc get_column_width = nullptr;
  TSBorLogGetColumnCountProc get_column_count = nullptr;
  TSBorLogDrawColumnProc draw_column = nullptr;
  TSBorLogGetAddonTitleProc get_addon_title = nullptr;
  TSBorLogGetDataIdProc get_data_id = nullptr;

  // set_current_data with the document or null.
  void SetCurrentData(TBoringLogData* doc) const;
  // on_menu; 0 without the export.
  std::int32_t OnMenu(std::int32_t id) const;
  // show_setting with the main window; true when it answers not 0.
  bool ShowSetting(QWidget* mainWindow) const;
  // get_setting / build_setting with the "Addon" array; false without the export.
  bool GetSetting(TZrJsonArray* addonArray) const;
  bool BuildSetting(TZrJsonArray* addonArray) const;
  // True when get_show answers exactly 1.
  bool GetShow() const;
  void SetShow(bool shown) const;
  // The add-on's width, 0.01 mm; 0 without the export.
  std::int32_t CalcWidth() const;
  // The width of one column, 0.01 mm; 0 without the export.
  std::int32_t GetColumnWidth(std::int32_t columnId) const;
  // The number of columns; 1 without the export.
  std::int32_t GetColumnCount() const;
  // True when is_depth_text_column answers exactly 1.
  bool IsDepthTextColumn(std::int32_t columnId) const;
  // draw_column with the add-on's id, the renderer and the width; true when it answers not 0.
  bool DrawColumn(TDrawSBorLog* log, std::int32_t width) const;
  // The title the add-on fills in; empty when it answers 0 or without the export.
  QString GetAddonTitle() const;
  // The add-on data item the column shows; 0 without the export.
  std::int32_t GetDataId(std::int32_t columnId) const;

 private:
  template <class TProc>
  TProc Export(const char* name) const {
    return reinterpret_cast<TProc>(ResolveExport(name));
  }
};

// The main window's side of the accessers, registered while the window lives.
struct TSBorLogAddonHostWindow {
  QWidget* Window = nullptr;  // handed to set_window_handle
  std::function<std::int32_t()> LogCount;
  std::function<TBoringLogData*(std::int32_t index)> Document;
  std::function<void()> UpdateView;
};
// Replaces the registered window; an empty record removes it.
void SetSBorLogAddonHostWindow(TSBorLogAddonHostWindow window);
// The window registered now; null when none.
QWidget* SBorLogAddonHostWindow();

// The accessers, as the add-ons receive them.
extern "C" {
std::int32_t SBorLogAddonDataAccesser(std::int32_t index, TBoringLogData** slot);
std::int32_t SBorLogAddonInfoAccesser(std::int32_t type, void** slot);
std::int32_t SBorLogAddonUpdateView();
}

class TSBorLogAdditionalManager : public TBasicAdditionalManager {
 public:
  using TItemList = std::vector<std::shared_ptr<TSBorLogAdditionalInfo>>;

  // The machine-wide program key of the simplified log's add-ons.
  static QString ProgramKey();
  // The one manager of the process: built and loaded on the first call, destroyed at exit
  // (every add-on then gets its on_close again and is unloaded).
  static TSBorLogAdditionalManager& Instance();

  // An empty manager that loads nothing (the process-wide one loads on construction).
  TSBorLogAdditionalManager() = default;
  ~TSBorLogAdditionalManager() override = default;

  std::unique_ptr<TBasicAdditionalInfo> CreateInfo() override;
  // Loads the registered add-ons into the list, in registry order, less those that fail;
  // those held before are closed and unloaded first. Instance runs it once; tests run it again
  // on another registry.
  void LoadAddOns();

  // The loaded add-ons in list order.
  int Count() const { return static_cast<int>(FItems.size()); }
  // The add-on at the index; no range check: callers keep below Count().
  TSBorLogAdditionalInfo* GetItem(int index) const { return FItems[static_cast<std::size_t>(index)].get(); }

  // set_current_data of every add-on, in list order.
  void SetCurrentData(TBoringLogData* doc) const;
  // get_setting of every add-on in list order with the "Addon" array read; false at the first
  // that fails; true with no add-ons.
  bool GetSettings(TZrJsonArray* addonArray) const;
  // The same with build_setting: each add-on adds its members to the new array.
  bool BuildSettings(TZrJsonArray* addonArray) const;
  // on_close of every add-on (the main window closes); they stay loaded.
  void CloseAll() const;

  // Test only: puts in-process add-ons (slots set to test functions) in place of the list of
  // the process-wide manager; returns the list held before.
  static TItemList ReplaceItemsForTest(TItemList items);

 protected:
  TItemList FItems;

 private:
  struct TLoadNow {};
  explicit TSBorLogAdditionalManager(TLoadNow) { LoadAddOns(); }
};
