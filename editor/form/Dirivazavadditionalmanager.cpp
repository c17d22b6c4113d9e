#include "Dirivazavadditionalmanager.h"

#include "Addoncallguard.h"

namespace {

TDirIvazavAddonHost& Host() {
  static TDirIvazavAddonHost host;
  return host;
}

std::int32_t TagOwnerId(std::int32_t tag) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(tag) & 0xFFFFFF00u);
}

}  // namespace

// ---- the functions handed to add-ons --------------------------------------------------------
// Nothing raised on this side reaches the add-on: each answers its "nothing done" code.

void SetDirIvazavAddonHost(TDirIvazavAddonHost host) { Host() = std::move(host); }

QObject* DirIvazavAddonHostWindow() { return Host().Window; }

namespace stratedit {

std::int32_t AddAddonMenuItem(QMenu* parent, QAction** item) {
  const TDirIvazavAddonHost& host = Host();
  if (!parent || !item || !host.AddMenuItem) return 0;
  return AddonHostCallOr([&] { return host.AddMenuItem(parent, item); }, 0);
}

std::int32_t AddonDataAccessor(std::int32_t kind, TBoringLogData** data) {
  if (kind < 0 || !data) return 1;
  if (kind > 0) return -1;
  const TDirIvazavAddonHost& host = Host();
  if (!host.DataAccessor) return 1;
  return AddonHostCallOr([&] { return host.DataAccessor(kind, data); }, 1);
}

}  // namespace stratedit

// ---- TDirIvazavAdditionalInfo ---------------------------------------------------------------

bool TDirIvazavAdditionalInfo::BindEntries() {
  try {
    set_current_data = reinterpret_cast<TEditAddonSetCurrentDataProc>(ResolveExport("set_current_data"));
    get_menu = reinterpret_cast<TEditAddonGetMenuProc>(ResolveExport("get_menu"));
    on_menu = reinterpret_cast<TEditAddonOnMenuProc>(ResolveExport("on_menu"));
    show_setting = reinterpret_cast<TEditAddonShowSettingProc>(ResolveExport("show_setting"));
    get_setting = reinterpret_cast<TEditAddonGetSettingProc>(ResolveExport("get_setting"));
    build_setting = reinterpret_cast<TEditAddonBuildSettingProc>(ResolveExport("build_setting"));
    data_update = reinterpret_cast<TEditAddonDataUpdateProc>(ResolveExport("data_update"));
    if (!set_current_data || !get_menu || !on_menu || !show_setting || !get_setting || !build_setting) return false;
    if (auto set = reinterpret_cast<TEditAddonSetWindowHandleProc>(ResolveExport("set_window_handle")))
      set(DirIvazavAddonHostWindow());
    if (auto set = reinterpret_cast<TEditAddonSetDataAccesserProc>(ResolveExport("set_data_accesser")))
      set(&stratedit::AddonDataAccessor);
    return true;
  } catch (...) {
    return false;
  }
}

void TDirIvazavAdditionalInfo::SetCurrentData(TBoringLogData* doc) const {
  if (set_current_data) AddonCallVoid([&] { set_current_data(doc); });
}

bool TDirIvazavAdditionalInfo::GetMenu(QMenuBar* menu, TAddAddonMenuItemProc addItem, std::int32_t id) const {
  return get_menu && AddonCall([&] { return get_menu(menu, addItem, id); }, 0) != 0;
}

std::int32_t TDirIvazavAdditionalInfo::OnMenu(QAction* item) const {
  return on_menu ? AddonCall([&] { return on_menu(item); }, 0) : 0;
}

void TDirIvazavAdditionalInfo::DataUpdate() const {
  if (data_update) AddonCallVoid([&] { data_update(); });
}

// ---- TDirIvazavAdditionalManager ------------------------------------------------------------

QString TDirIvazavAdditionalManager::ProgramKey() {
  return QStringLiteral("\\Software\\VarenSoftware\\Drillsuite\\DirIvazav");
}

TDirIvazavAdditionalManager& TDirIvazavAdditionalManager::GetInstance() {
  // Loaded while it is built: the add-ons' own objects made at their loading are then
  // destroyed only after the manager has closed and unloaded them at exit.
  static TDirIvazavAdditionalManager manager{TLoadNow{}};
  return manager;
}

std::unique_ptr<TBasicAdditionalInfo> TDirIvazavAdditionalManager::CreateInfo() {
  return std::make_unique<TDirIvazavAdditionalInfo>();
}

void TDirIvazavAdditionalManager::LoadAddOns() { LoadAddOnEntries(ProgramKey(), FItems); }

TDirIvazavAdditionalInfo* TDirIvazavAdditionalManager::FindByTag(std::int32_t tag) const {
  const std::int32_t id = TagOwnerId(tag);
  for (const auto& item : FItems)
    if (item->Id == id) return item.get();
  return nullptr;
}

void TDirIvazavAdditionalManager::SetCurrentData(TBoringLogData* doc) const {
  for (const auto& item : FItems) item->SetCurrentData(doc);
}

void TDirIvazavAdditionalManager::DataUpdate() const {
  for (const auto& item : FItems) item->DataUpdate();
}

void TDirIvazavAdditionalManager::CloseAll() const {
  for (const auto& item : FItems) item->CallOnClose();
}
