#include "Sborlogaddonmanager.h"

#include "Addoncallguard.h"

#include <array>

namespace {

TSBorLogAddonHostWindow& HostWindow() {
  static TSBorLogAddonHostWindow window;
  return window;
}

}  // namespace

// ---- accessers ------------------------------------------------------------------------------
// Nothing raised on this side may reach the add-on: each accesser answers its failure code.

void SetSBorLogAddonHostWindow(TSBorLogAddonHostWindow window) { HostWindow() = std::move(window); }

QWidget* SBorLogAddonHostWindow() { return HostWindow().Window; }

extern "C" std::int32_t SBorLogAddonDataAccesser(std::int32_t index, TBoringLogData** slot) {
  return AddonCall(
      [&]() -> std::int32_t {
        const TSBorLogAddonHostWindow& host = HostWindow();
        const std::int32_t count = host.LogCount ? host.LogCount() : 0;
        if (index < 0 || !slot) return count;
        if (index >= count) return -1;
        *slot = host.Document ? host.Document(index) : nullptr;
        return index;
      },
      -1);
}

extern "C" std::int32_t SBorLogAddonInfoAccesser(std::int32_t, void**) { return -1; }

extern "C" std::int32_t SBorLogAddonUpdateView() {
  AddonHostCall([] {
    if (HostWindow().UpdateView) HostWindow().UpdateView();
  });
  return 1;
}

// ---- TSBorLogAdditionalInfo -----------------------------------------------------------------

bool TSBorLogAdditionalInfo::BindExports() {
  try {
    set_current_data = Export<TSBorLogSetCurrentDataProc>("set_current_data");
    get_menu = Export<TSBorLogGetMenuProc>("get_menu");
    on_menu = Export<TSBorLogOnMenuProc>("on_menu");
    show_setting = Export<TSBorLogShowSettingProc>("show_setting");
    get_setting = Export<TSBorLogGetSettingProc>("get_setting");
    build_setting = Export<TSBorLogBuildSettingProc>("build_setting");
    get_show = Export<TSBorLogGetShowProc>("get_show");
    set_show = Export<TSBorLogSetShowProc>("set_show");
    calc_width = Export<TSBorLogCalcWidthProc>("calc_width");
    draw_column = Export<TSBorLogDrawColumnProc>("draw_column");
    get_addon_title = Export<TSBorLogGetAddonTitleProc>("get_addon_title");
    if (!set_current_data || !get_menu || !on_menu || !show_setting || !get_setting || !build_setting ||
        !get_show || !set_show || !calc_width || !draw_column || !get_addon_title)
      return false;

    is_depth_text_column = Export<TSBorLogIsDepthTextColumnProc>("is_depth_text_column");
    get_data_id = Export<TSBorLogGetDataIdProc>("get_data_id");
    get_column_width = Export<TSBorLogGetColumnWidthProc>("get_column_width");
    get_column_count = Export<TSBorLogGetColumnCountProc>("get_column_count");

    if (auto set = Export<TSBorLogSetWindowHandleProc>("set_window_handle")) set(SBorLogAddonHostWindow());
    if (auto set = Export<TSBorLogSetDataAccesserProc>("set_data_accesser")) set(&SBorLogAddonDataAccesser);
    if (auto set = Export<TSBorLogSetInfoAccesserProc>("set_info_accesser")) set(&SBorLogAddonInfoAccesser);
    if (auto set = Export<TSBorLogSetUpdateViewProc>("set_update_view")) set(&SBorLogAddonUpdateView);
    return true;
  } catch (...) {  // raised by the add-on's setter: no type of ours
    return false;
  }
}

void TSBorLogAdditionalInfo::SetCurrentData(TBoringLogData* doc) const {
  if (set_current_data) AddonCallVoid([&] { set_current_data(doc); });
}

std::int32_t TSBorLogAdditionalInfo::OnMenu(std::int32_t id) const {
  return on_menu ? AddonCall([&] { return on_menu(id); }, 0) : 0;
}

bool TSBorLogAdditionalInfo::ShowSetting(QWidget* mainWindow) const {
  return show_setting && AddonCall([&] { return show_setting(mainWindow); }, 0) != 0;
}

bool TSBorLogAdditionalInfo::GetSetting(TZrJsonArray* addonArray) const {
  return get_setting && AddonCall([&] { return get_setting(addonArray); }, 0) != 0;
}

bool TSBorLogAdditionalInfo::BuildSetting(TZrJsonArray* addonArray) const {
  return build_setting && AddonCall([&] { return build_setting(addonArray); }, 0) != 0;
}

bool TSBorLogAdditionalInfo::GetShow() const {
  return get_show && AddonCall([&] { return get_show(); }, 0) == 1;
}

void TSBorLogAdditionalInfo::SetShow(bool shown) const {
  if (set_show) AddonCallVoid([&] { set_show(shown ? 1 : 0); });
}

std::int32_t TSBorLogAdditionalInfo::CalcWidth() const {
  return calc_width ? AddonCall([&] { return calc_width(); }, 0) : 0;
}

std::int32_t TSBorLogAdditionalInfo::GetColumnWidth(std::int32_t columnId) const {
  return get_column_width ? AddonCall([&] { return get_column_width(columnId); }, 0) : 0;
}

std::int32_t TSBorLogAdditionalInfo::GetColumnCount() const {
  return get_column_count ? AddonCall([&] { return get_column_count(); }, 0) : 1;
}

bool TSBorLogAdditionalInfo::IsDepthTextColumn(std::int32_t columnId) const {
  return is_depth_text_column && AddonCall([&] { return is_depth_text_column(columnId); }, 0) == 1;
}

bool TSBorLogAdditionalInfo::DrawColumn(TDrawSBorLog* log, std::int32_t width) const {
  return draw_column && AddonCall([&] { return draw_column(Id, log, width); }, 0) != 0;
}

QString TSBorLogAdditionalInfo::GetAddonTitle() const {
  if (!get_addon_title) return QString();
  // One unit more than the add-on may fill, so the text always ends inside the buffer.
  std::array<char16_t, kSBorLogAddonTitleLength + 1> buffer{};
  if (AddonCall([&] { return get_addon_title(buffer.data()); }, 0) == 0) return QString();
  buffer.back() = u'\0';
  return QString::fromUtf16(buffer.data());
}

std::int32_t TSBorLogAdditionalInfo::GetDataId(std::int32_t columnId) const {
  return get_data_id ? AddonCall([&] { return get_data_id(columnId); }, 0) : 0;
}

// ---- TSBorLogAdditionalManager --------------------------------------------------------------

QString TSBorLogAdditionalManager::ProgramKey() {
  return QStringLiteral("\\Software\\VarenSoftware\\Drillsuite\\SBorLog");
}

TSBorLogAdditionalManager& TSBorLogAdditionalManager::Instance() {
  // Loaded while it is built: the add-ons' own objects made at their loading are then
  // destroyed only after the manager has closed and unloaded them at exit.
  static TSBorLogAdditionalManager manager{TLoadNow{}};
  return manager;
}

std::unique_ptr<TBasicAdditionalInfo> TSBorLogAdditionalManager::CreateInfo() {
  return std::make_unique<TSBorLogAdditionalInfo>();
}

void TSBorLogAdditionalManager::LoadAddOns() { LoadAddOnEntries(ProgramKey(), FItems); }

void TSBorLogAdditionalManager::SetCurrentData(TBoringLogData* doc) const {
  for (const auto& item : FItems) item->SetCurrentData(doc);
}

bool TSBorLogAdditionalManager::GetSettings(TZrJsonArray* addonArray) const {
  for (const auto& item : FItems)
    if (!item->GetSetting(addonArray)) return false;
  return true;
}

bool TSBorLogAdditionalManager::BuildSettings(TZrJsonArray* addonArray) const {
  for (const auto& item : FItems)
    if (!item->BuildSetting(addonArray)) return false;
  return true;
}

void TSBorLogAdditionalManager::CloseAll() const {
  for (const auto& item : FItems) item->CallOnClose();
}

TSBorLogAdditionalManager::TItemList TSBorLogAdditionalManager::ReplaceItemsForTest(TItemList items) {
  TItemList previous = std::move(Instance().FItems);
  Instance().FItems = std::move(items);
  return previous;
}
