#pragma once
// The log editor's add-ons: one entry per loaded add-on library with the slots of its exports,
// and the process-wide list of them, loaded from the machine-wide registry on first use
// (\Software\VarenSoftware\Drillsuite\DirIvazav\AddOns, values "Name" and "DllName", absolute
// paths only) through the foundation's loader, which verifies every library before it is
// bound. Add-ons are trusted native code: the loader's file rules keep out what others could
// have put there, nothing more.
//
// The interface itself (exports, the functions handed out, tags) is in Dirivazavaddonif.h.
// Every call into an add-on catches what it raises: such a call counts as failed (0 or
// false), and one raised while binding leaves the add-on out. An empty slot is a missing
// export, answered the same way.
//
// The two functions handed to add-ons reach the main window through the host it registers
// with SetDirIvazavAddonHost; without one they make nothing and change nothing.

#include "Basicadditionalmanager.h"
#include "Dirivazavaddonif.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TDirIvazavAdditionalInfo : public TBasicAdditionalInfo {
 public:
  TDirIvazavAdditionalInfo() = default;
  ~TDirIvazavAdditionalInfo() override = default;

  // Looks up the seven exports, false when one of the first six is missing; then calls
  // set_window_handle with the registered main window and set_data_accesser with
  // AddonDataAccessor, each when exported. An exception raised on the way makes it false.
  bool BindEntries() override;

  // Export slots, in this order, empty until bound.
  TEditAddonSetCurrentDataProc set_current_data = nullptr;
  TEditAddonGetMenuProc get_menu = nullptr;
  TEditAddonOnMenuProc on_menu = nullptr;
  TEditAddonShowSettingProc show_setting = nullptr;
  TEditAddonGetSettingProc get_setting = nullptr;
  TEditAddonBuildSettingProc build_setting = nullptr;
  TEditAddonDataUpdateProc data_update = nullptr;

  // set_current_data with the document, when bound.
  void SetCurrentData(TBoringLogData* doc) const;
  // get_menu with the main menu, the add-item function and the id; true for a non-zero
  // answer, false when not bound or when it raises.
  bool GetMenu(QMenuBar* menu, TAddAddonMenuItemProc addItem, std::int32_t id) const;
  // on_menu with the clicked item; 0 when not bound or when it raises.
  std::int32_t OnMenu(QAction* item) const;
  // data_update, when exported.
  void DataUpdate() const;
};

// The main window's side of the functions handed to add-ons, registered while it lives.
struct TDirIvazavAddonHost {
  QObject* Window = nullptr;  // handed to set_window_handle
  std::function<std::int32_t(QMenu* parent, QAction** item)> AddMenuItem;
  std::function<std::int32_t(std::int32_t kind, TBoringLogData** data)> DataAccessor;
};
// Replaces the registered host; an empty record (Window null) removes it.
void SetDirIvazavAddonHost(TDirIvazavAddonHost host);
// The window registered now; null when none.
QObject* DirIvazavAddonHostWindow();

// The functions as the add-ons receive them (the editor's own, so C++ names in the program's
// namespace; only their addresses cross the boundary).
namespace stratedit {
std::int32_t AddAddonMenuItem(QMenu* parent, QAction** item);
std::int32_t AddonDataAccessor(std::int32_t kind, TBoringLogData** data);
}  // namespace stratedit

class TDirIvazavAdditionalManager : public TBasicAdditionalManager {
 public:
  using TItemList = std::vector<std::shared_ptr<TDirIvazavAdditionalInfo>>;

  // The machine-wide program key of the editor's add-ons.
  static QString ProgramKey();
  // The one manager of the process: built and loaded on the first call, destroyed at exit
  // (every add-on then gets its on_close again and is unloaded).
  static TDirIvazavAdditionalManager& GetInstance();

  // An empty manager that loads nothing (the process-wide one loads on construction).
  TDirIvazavAdditionalManager() = default;
  ~TDirIvazavAdditionalManager() override = default;

  std::unique_ptr<TBasicAdditionalInfo> CreateInfo() override;
  // Loads the registered add-ons into the list, in registry order, less those that fail;
  // those held before are dropped first (closed and unloaded when nothing else holds them).
  // GetInstance runs it once; tests run it again on another registry.
  void LoadAddOns();

  // The loaded add-ons in list order.
  int Count() const { return static_cast<int>(FItems.size()); }
  // The add-on at the index; no range check: callers keep below Count().
  TDirIvazavAdditionalInfo* GetItem(int index) const { return FItems[static_cast<std::size_t>(index)].get(); }
  // The first add-on whose id is the tag with its low eight bits cleared; null when none.
  TDirIvazavAdditionalInfo* FindByTag(std::int32_t tag) const;

  // set_current_data of every add-on, in list order.
  void SetCurrentData(TBoringLogData* doc) const;
  // data_update of every add-on that exports it, in list order.
  void DataUpdate() const;
  // on_close of every add-on (the main window closes); they stay loaded.
  void CloseAll() const;

 private:
  TItemList FItems;
  struct TLoadNow {};
  explicit TDirIvazavAdditionalManager(TLoadNow) { LoadAddOns(); }
};
