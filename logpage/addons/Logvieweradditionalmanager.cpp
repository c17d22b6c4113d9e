/*
 * Connects the log viewer with its add-on libraries in both directions. Add-ons call the extern
 * "C" accessers, which read the single host window record at each call; the viewer calls add-ons
 * through TLogViewerAdditionalInfo, whose slots BindExports fills. The manager either passes a
 * call along its list or finds the owner of a column by the id without its low byte. The window
 * pointer itself is handed over only while an add-on is bound, so SetAddonHostWindow has to run
 * before the manager's first use if add-ons are to receive the window.
 */
#include "Logvieweradditionalmanager.h"

#include "Addoncallguard.h"
#include "Basicdataobject.h"

#include <iterator>

namespace {

// Built on first use, so the accessers can run before any window is registered; they then find
// empty callbacks.
TAddonHostWindow& HostWindow() {
  static TAddonHostWindow window;
  return window;
}

// The host's names of the built-in column types 0 .. 47.
const char16_t* const kBuiltInColumnNames[48] = {
    u"標尺", u"標高", u"層厚", u"深度", u"柱状図模様", u"岩石・土質区分", u"工学的分類", u"色調",
    u"風化 2015年版", u"変質 2015年版", u"破砕度", u"硬軟", u"コア形状", u"割れ目区分", u"風化 旧版",
    u"変質 旧版", u"硬軟・相対稠度", u"相対密度", u"相対稠度", u"岩級区分 2015年版",
    u"コア採取率のみ1 2015年版", u"コア採取率・最大コア長・RQD 2015年版", u"観察記事", u"地質年代",
    u"地層岩体区分", u"コア採取率のみ2 2015年版", u"コア採取率・最大コア長・RQD 旧版", u"岩級区分 旧版",
    u"コア質量", u"孔内水位・測定年月日", u"標準貫入試験(簡易版)", u"コア写真2", u"原位置試験1",
    u"原位置試験2", u"試料採取", u"室内試験", u"掘進状況 旧版", u"送水量 旧地すべり", u"排水量 旧地すべり",
    u"作業日毎の孔内水位", u"孔壁保護", u"地下水検層方法", u"保孔管", u"計測機器", u"削孔情報 2015年版",
    u"削孔月日", u"備考", u"コア写真1"};

}  // namespace

// ---- accessers ------------------------------------------------------------------------------
// Nothing raised on this side may reach the add-on: each accesser answers its failure code.

void SetAddonHostWindow(TAddonHostWindow window) { HostWindow() = std::move(window); }

QObject* AddonHostWindow() { return HostWindow().Window; }

// Serves two questions. A negative index or a null slot asks for the number of open documents;
// otherwise the document is stored in the slot and its index returned. With two documents open, -1
// answers 2, 1 answers 1 with the slot filled, and 2 answers -1 with the slot untouched.
extern "C" std::int32_t AddonDataAccesser(std::int32_t index, TBoringLogData** slot) {
  return AddonCall(
      [&]() -> std::int32_t {
        const TAddonHostWindow& host = HostWindow();
        const std::int32_t count = host.OpenCount ? host.OpenCount() : 0;
        if (index < 0 || !slot) return count;
        if (index >= count) return -1;
        *slot = host.Document ? host.Document(index) : nullptr;
        return index;
      },
      -1);
}

// Only negative types are refused here; which other types exist, and what goes into the slot, is
// up to the GetInfo callback.
extern "C" std::int32_t AddonInfoAccesser(std::int32_t type, void** slot) {
  return AddonCall(
      [&]() -> std::int32_t {
        const TAddonHostWindow& host = HostWindow();
        if (type < 0 || !slot || !host.GetInfo) return -1;
        return host.GetInfo(type, slot);
      },
      -1);
}

extern "C" std::int32_t AddonColumnNameAccesser(std::int32_t type, std::int32_t* typeResult, char16_t* buffer,
                                                std::int32_t length) {
  // Type -1 or a missing pointer is a query, answered before the type is range-checked.
  if (type == -1 || !typeResult || !buffer) return 49;
  if (type < 0 || type >= static_cast<std::int32_t>(std::size(kBuiltInColumnNames))) return -1;
  *typeResult = type;
  const std::u16string_view name(kBuiltInColumnNames[type]);
  const auto size = static_cast<std::int32_t>(name.size());
  // The length counts UTF-16 units including the terminator. A two-unit name with length 2 or less
  // answers 3, the length needed, and leaves the buffer alone; with length 3 it is copied and the
  // answer is 0. The type result has been written in both cases.
  if (size >= length) return size + 1;
  std::copy(name.begin(), name.end(), buffer);
  buffer[size] = u'\0';
  return 0;
}

// The answer is 1 even when no window is registered, the depths are missing or the callback
// raises, so an add-on cannot learn from it whether a frame was shown.
extern "C" std::int32_t AddonDepthRangeAccesser(std::int32_t mode, TDepth* top, TDepth* bottom) {
  AddonHostCall([&] {
    const TAddonHostWindow& host = HostWindow();
    if (!host.ShowDepthRange) return;
    // Hiding needs no depths; showing without them shows nothing.
    if (mode == 1 && (!top || !bottom)) return;
    // The pointers are read in mode 1 only, where they were checked above; other modes pass
    // default depths and may come with null pointers.
    host.ShowDepthRange(mode, mode == 1 ? *top : TDepth(), mode == 1 ? *bottom : TDepth());
  });
  return 1;
}

extern "C" std::int32_t AddonOutputLanguage() {
  return AddonCall(
      [] {
        const TAddonHostWindow& host = HostWindow();
        // Answers 1033 for English and 1041 otherwise, also without a window or when the callback
        // raises.
        return host.IsEnglish && host.IsEnglish() ? 1033 : 1041;
      },
      1041);
}

extern "C" std::int32_t AddonUpdateView() {
  AddonHostCall([] {
    if (HostWindow().UpdateView) HostWindow().UpdateView();
  });
  return 1;
}

// An answer of 1 means that the window's callback ran to its end; what it stored in the slot is
// not checked.
extern "C" std::int32_t AddAddonMenuItem(QAction* parent, QAction** slot) {
  return AddonCall(
      [&]() -> std::int32_t {
        const TAddonHostWindow& host = HostWindow();
        if (!parent || !slot || !host.AddMenuItem) return 0;
        host.AddMenuItem(parent, slot);
        return 1;
      },
      0);
}

// ---- TLogViewerAdditionalInfo ---------------------------------------------------------------

bool TLogViewerAdditionalInfo::BindExports() {
  // The setters below run the add-on's own code, so an exception from one of them ends the binding
  // with false.
  try {
    set_current_data = Export<TAddonSetCurrentDataProc>("set_current_data");
    get_menu = Export<TAddonGetMenuProc>("get_menu");
    on_menu = Export<TAddonOnMenuProc>("on_menu");
    show_setting = Export<TAddonShowSettingProc>("show_setting");
    get_setting = Export<TAddonGetSettingProc>("get_setting");
    build_setting = Export<TAddonBuildSettingProc>("build_setting");
    get_column = Export<TAddonGetColumnProc>("get_column");
    get_column_count = Export<TAddonGetColumnCountProc>("get_column_count");
    draw_column_header = Export<TAddonDrawColumnHeaderProc>("draw_column_header");
    draw_column = Export<TAddonDrawColumnProc>("draw_column");
    // Checked before any setter is called, so a library lacking a required export never receives
    // the viewer's accessers. The slots found so far stay filled.
    if (!set_current_data || !get_menu || !on_menu || !show_setting || !get_setting || !build_setting ||
        !get_column || !get_column_count || !draw_column_header || !draw_column)
      return false;

    // These may stay null; their wrappers then answer 0 or false, and the binding still succeeds.
    on_tab_change = Export<TAddonOnTabChangeProc>("on_tab_change");
    is_depth_text_column = Export<TAddonIsDepthTextColumnProc>("is_depth_text_column");
    get_data_id = Export<TAddonGetDataIdProc>("get_data_id");
    legend2 = Export<TAddonLegend2Proc>("legend2");
    get_legend_size = Export<TAddonGetLegendSizeProc>("get_legend_size");

    // The setters are needed only once and are not kept in slots. This one passes the window
    // registered at this moment, possibly null; registering another window later does not repeat
    // the call, whereas the accessers below look up the current record each time.
    if (auto set = Export<TAddonSetWindowHandleProc>("set_window_handle")) set(AddonHostWindow());
    if (auto set = Export<TAddonSetDataAccesserProc>("set_data_accesser")) set(&AddonDataAccesser);
    if (auto set = Export<TAddonSetInfoAccesserProc>("set_info_accesser")) set(&AddonInfoAccesser);
    if (auto set = Export<TAddonSetColumnNameAccesserProc>("set_get_column_accesser")) set(&AddonColumnNameAccesser);
    if (auto set = Export<TAddonSetDepthRangeAccesserProc>("set_depth_range_accesser")) set(&AddonDepthRangeAccesser);
    if (auto set = Export<TAddonSetOutputLanguageAccesserProc>("set_output_language_accesser")) set(&AddonOutputLanguage);
    if (auto set = Export<TAddonSetUpdateViewProc>("set_update_view")) set(&AddonUpdateView);
    return true;
  } catch (...) {
    return false;
  }
}

// With base 0x200, id 5 becomes 0x205, while 0x205 is already complete and stays. A negative id
// stays as well: -1 & 0xFF is 255, not -1. Since finding the owner clears the low byte, a base
// must have a zero low byte to be found.
std::int32_t TLogViewerAdditionalInfo::AddonColumnId(std::int32_t id) const {
  return (id & 0xFF) == id ? id + Id : id;
}

void TLogViewerAdditionalInfo::SetCurrentData(TBoringLogData* doc) const {
  // The slot is tested first because calling through a null function pointer is undefined; the
  // other wrappers do the same.
  if (set_current_data) AddonCallVoid([&] { set_current_data(doc); });
}

void TLogViewerAdditionalInfo::GetMenu(QMenuBar* menu) const {
  // The add-on gets AddAddonMenuItem as its way to add entries, so the window's AddMenuItem
  // callback must be registered by now for items to appear.
  if (get_menu) AddonCallVoid([&] { get_menu(menu, &AddAddonMenuItem, Id); });
}

std::int32_t TLogViewerAdditionalInfo::OnMenu(QAction* item) const {
  return on_menu ? AddonCall([&] { return on_menu(item); }, 0) : 0;
}

bool TLogViewerAdditionalInfo::GetSetting(TZrJsonArray* addonArray) const {
  // A missing export, an exception and an answer of 0 all become false, which ReadSettings takes
  // as a reason to stop.
  return get_setting && AddonCall([&] { return get_setting(addonArray); }, 0) != 0;
}

bool TLogViewerAdditionalInfo::BuildSetting(TZrJsonArray* addonArray) const {
  return build_setting && AddonCall([&] { return build_setting(addonArray); }, 0) != 0;
}

std::int32_t TLogViewerAdditionalInfo::GetColumnCount() const {
  return get_column_count ? AddonCall([&] { return get_column_count(); }, 0) : 0;
}

// An answer of 1 says that the call ended without raising, not that the add-on knows the column:
// no verdict of the add-on is looked at.
std::int32_t TLogViewerAdditionalInfo::GetColumn(std::int32_t id, TAddonColumnRecord& record) const {
  if (!get_column) return 0;
  // What the add-on wrote before it raised is dropped.
  TAddonColumnRecord filled = record;
  const bool done = AddonCall(
      [&] {
        get_column(AddonColumnId(id), &filled);
        return true;
      },
      false);
  if (!done) return 0;
  record = filled;
  return 1;
}

bool TLogViewerAdditionalInfo::IsDepthTextColumn(std::int32_t id) const {
  return is_depth_text_column && AddonCall([&] { return is_depth_text_column(AddonColumnId(id)); }, 0) != 0;
}

bool TLogViewerAdditionalInfo::DrawColumnHeader(std::int32_t id, TDrawLog* log, std::int32_t width) const {
  return draw_column_header && AddonCall([&] { return draw_column_header(AddonColumnId(id), log, width); }, 0) != 0;
}

bool TLogViewerAdditionalInfo::DrawColumn(std::int32_t id, TDrawLog* log, std::int32_t width) const {
  return draw_column && AddonCall([&] { return draw_column(AddonColumnId(id), log, width); }, 0) != 0;
}

std::int32_t TLogViewerAdditionalInfo::GetDataId(std::int32_t id) const {
  return get_data_id ? AddonCall([&] { return get_data_id(AddonColumnId(id)); }, 0) : 0;
}

std::int32_t TLogViewerAdditionalInfo::Legend2(std::int32_t id, TDrawLog* log, std::int32_t x,
                                               std::int32_t y) const {
  return legend2 ? AddonCall([&] { return legend2(AddonColumnId(id), log, x, y); }, 0) : 0;
}

bool TLogViewerAdditionalInfo::GetLegendSize(std::int32_t id, TDrawLog* log, TAddonLegendSize& size) const {
  if (!get_legend_size) return false;
  // The add-on writes to a copy, so a refusal or an exception halfway through leaves the caller's
  // size as it was. Unlike in GetColumn, the add-on's own answer decides here.
  TAddonLegendSize given = size;
  if (AddonCall([&] { return get_legend_size(AddonColumnId(id), log, &given); }, 0) == 0) return false;
  size = given;
  return true;
}

void TLogViewerAdditionalInfo::CloseModeless(std::int32_t id) const {
  // There is no slot for this export: it is resolved at each call, and BindExports does not
  // require it.
  if (auto close = Export<TAddonCloseModelessProc>("close_modeless")) AddonCallVoid([&] { close(AddonColumnId(id)); });
}

void TLogViewerAdditionalInfo::OnDepthSelect(TDepth* depth) const {
  if (auto select = Export<TAddonOnDepthSelectProc>("on_depth_select")) AddonCallVoid([&] { select(depth); });
}

// ---- TLogViewerAdditionalManager ------------------------------------------------------------

QString TLogViewerAdditionalManager::ProgramKey() {
  return QStringLiteral("\\Software\\VarenSoftware\\Drillsuite\\LogViewer");
}

// The first call loads the add-ons inside the initialisation of the static. Code that runs during
// loading must not call Instance, since re-entering that initialisation is undefined; the
// accessers use the separate host window record instead.
TLogViewerAdditionalManager& TLogViewerAdditionalManager::Instance() {
  // Loaded while it is built: the add-ons' own objects made at their loading are then
  // destroyed only after the manager has closed and unloaded them at exit.
  static TLogViewerAdditionalManager manager{TLoadNow{}};
  return manager;
}

// Gives the loader entries of the viewer's own type, whose BindEntries leads to BindExports.
std::unique_ptr<TBasicAdditionalInfo> TLogViewerAdditionalManager::CreateInfo() {
  return std::make_unique<TLogViewerAdditionalInfo>();
}

void TLogViewerAdditionalManager::LoadAddOns() { LoadAddOnEntries(ProgramKey(), FItems); }

TLogViewerAdditionalInfo* TLogViewerAdditionalManager::FindByColumnId(std::int32_t id) const {
  // Id 0x205 gives base 0x200. An id below 256 gives base 0 and so does not lead to an add-on with
  // another base. The mask is applied unsigned so that ids with the top bit set work too.
  const std::int32_t base = static_cast<std::int32_t>(static_cast<std::uint32_t>(id) & 0xFFFFFF00u);
  for (const auto& item : FItems)
    if (item->Id == base) return item.get();
  return nullptr;
}

void TLogViewerAdditionalManager::SetCurrentData(TBoringLogData* doc) const {
  for (const auto& item : FItems) item->SetCurrentData(doc);
}

// List order matters: the add-ons before the refusing one have already taken their settings and
// are not rolled back, and those after it are not asked.
bool TLogViewerAdditionalManager::ReadSettings(TZrJsonArray* addonArray) const {
  for (const auto& item : FItems)
    if (!item->GetSetting(addonArray)) return false;
  return true;
}

// After a false answer the array may already hold what earlier add-ons appended, so it is not a
// complete set.
bool TLogViewerAdditionalManager::BuildSettings(TZrJsonArray* addonArray) const {
  for (const auto& item : FItems)
    if (!item->BuildSetting(addonArray)) return false;
  return true;
}

// Unlike FindByColumnId this does not stop at the first match. The id is passed on whole;
// AddonColumnId leaves 0x205 as it is.
void TLogViewerAdditionalManager::CloseModeless(std::int32_t id) const {
  const std::int32_t base = static_cast<std::int32_t>(static_cast<std::uint32_t>(id) & 0xFFFFFF00u);
  for (const auto& item : FItems)
    if (item->Id == base) item->CloseModeless(id);
}

void TLogViewerAdditionalManager::NotifyDepthSelect(const TDepth& depth) const {
  // The export takes a pointer to non-const, so the add-ons get a local copy and the caller's
  // depth cannot change. The copy is gone when this method returns, so an add-on must not keep the
  // pointer.
  TDepth copy = depth;
  for (const auto& item : FItems) item->OnDepthSelect(&copy);
}

void TLogViewerAdditionalManager::CloseAll() const {
  for (const auto& item : FItems) item->CallOnClose();
}

// Calling Instance loads the registered add-ons if that has not happened yet, even in a test. The
// returned list shares ownership of the former entries, so a test should hold it and put it back
// when done.
TLogViewerAdditionalManager::TItemList TLogViewerAdditionalManager::ReplaceItemsForTest(TItemList items) {
  TItemList previous = std::move(Instance().FItems);
  Instance().FItems = std::move(items);
  return previous;
}
