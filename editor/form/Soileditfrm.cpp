// The main window: its components, the first show and the close query, the tabs by log type,
// the document state and the file commands.

#include "Soileditfrm.h"

#include "Additionaldatamanager.h"
#include "Basicdataobject.h"
#include "Bedioreadfile.h"
#include "Bediowritefile.h"
#include "Checktable.h"
#include "Dirivazavadditionalmanager.h"
#include "Dirivazavsetting.h"
#include "SelVerAgencyDlg.h"
#include "Shelldialogs.h"
#include "Sitereportfile.h"
#include "Soileditsave.h"
#include "Soileditfrm_datedrillinginfosheet.h"
#include "Soileditfrm_datewaterinfosheet.h"
#include "Soileditfrm_faultsheet.h"
#include "Soileditfrm_rocksoilsheet.h"
#include "Soileditfrm_basicinfo.h"
#include "Soileditfrm_measurementsheet.h"
#include "Soileditfrm_poreprotectionsheet.h"
#include "Soileditfrm_protectionsheet.h"
#include "Soileditfrm_sampleingsheet.h"
#include "Soileditfrm_drillingdatasheet.h"
#include "Soileditfrm_maxcorerqdsheet.h"
#include "Soileditfrm_coreaquisitionratesheet.h"
#include "Soileditfrm_coremasssheet.h"
#include "Soileditfrm_remarksheet.h"
#include "Soileditfrm_freesheet.h"
#include "Soileditfrm_formationrocksheet.h"
#include "Soileditfrm_formationerasheet.h"
#include "Soileditfrm_othertestsheet.h"
#include "Soileditfrm_permeabilitysheet.h"
#include "Soileditfrm_sptsheet.h"
#include "Soileditfrm_pswavesheet.h"
#include "Soileditfrm_loadingsheet.h"
#include "Soileditfrm_lugeonsheet.h"
#include "Soileditfrm_groundwatersheet.h"
#include "Soileditfrm_sheetpaste.h"
#include "ZrAdvStringGrid.h"
#include "ZrControlTag.h"
#include "Sheeteditactions.h"
#include "ZrMessage.h"
#include "Zrerror.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cstddef>

using namespace Qt::Literals::StringLiterals;

// --- the drawable tab bar ---

TSheetTabBar::TSheetTabBar(QWidget* parent) : QTabBar(parent) {}

// Without owner drawing, or before a DrawTab callback is set, Qt paints the bar as usual.
// Otherwise the style draws just the shape of each visible tab and the callback supplies the
// caption, which lets the window grey out the tabs that are not in use.
void TSheetTabBar::paintEvent(QPaintEvent* event) {
  if (!OwnerDraw || !DrawTab) {
    QTabBar::paintEvent(event);
    return;
  }
  QStylePainter painter(this);
  for (int i = 0; i < count(); ++i) {
    if (!isTabVisible(i)) continue;
    QStyleOptionTab option;
    initStyleOption(&option, i);
    option.text.clear();
    painter.drawControl(QStyle::CE_TabBarTabShape, option);
    // The callback sets its own font and pen; saving and restoring keeps those settings from
    // reaching the shape and caption of the next tab.
    painter.save();
    DrawTab(painter, i, i == currentIndex(), tabRect(i));
    painter.restore();
  }
}

// DrawTabCaption writes the active tab in bold, which is wider than what the base class measures.
// Every tab reserves the bold width plus 24 pixels, so captions are not cut and tabs keep their
// width when the active one changes. With a base hint of 90 and a bold text of 80, the result is
// 104.
QSize TSheetTabBar::tabSizeHint(int index) const {
  QSize size = QTabBar::tabSizeHint(index);
  QFont bold = font();
  bold.setBold(true);
  size.setWidth(std::max(size.width(), QFontMetrics(bold).horizontalAdvance(tabText(index)) + 24));
  return size;
}

TSheetPageControl::TSheetPageControl(QWidget* parent) : QTabWidget(parent), FTabBar(new TSheetTabBar(this)) {
  // QTabWidget wants a replacement tab bar before the first tab is added, so this belongs in the
  // constructor and cannot wait for BuildPages.
  setTabBar(FTabBar);
}

void TSheetPageControl::SetOwnerDraw(bool on) {
  // Setting the flag repaints nothing by itself; the update makes the bar show the new style.
  FTabBar->OwnerDraw = on;
  FTabBar->update();
}

// --- the messenger ---

void TSoilEditModifyMessenger::Notify() {
  // Only the first change since the flag was last cleared does any work; later ones, such as
  // further cells typed, skip the caption.
  if (!FForm->FModified) {
    FForm->FModified = true;
    FForm->UpdateCaption();
  }
}

// --- texts of the standard and the log type ---

QString LogFormatText(int logType) {
  // The codes are powers of two, but each is compared as a whole: 3 matches no case and yields an
  // empty text, as does 0.
  switch (logType) {
    case 1: return u"岩盤ボーリング-JACIC S61版"_s;
    case 2: return u"土質ボーリング-JACIC S61版"_s;
    case 4: return u"地すべりボーリング-土木研究所H04版"_s;
    case 8: return u"岩盤ボーリング-JACIC H2706版"_s;
    case 16: return u"土質ボーリング(オールコア)-JACIC H2706版"_s;
    case 32: return u"土質ボーリング(標準貫入試験)-JACIC H2706版"_s;
    case 64: return u"地すべりボーリング(オールコア)-JACIC H2706版"_s;
    case 128: return u"地すべりボーリング(標準貫入試験)-JACIC H2706版"_s;
    default: return QString();
  }
}

QString StandardText(int version, int agency) {
  // The agency is decided first, because one version number names a different edition for each:
  // 200 is H1407 with agency 2 and H1504 with agency 3. A known agency with an unlisted version
  // gives "その他", and any other agency gives "不明・その他" whatever the version.
  if (agency == 2) {
    switch (version) {
      case 200: return u"<国交省>「地質調査資料整理要領(案)」H1407版"_s;
      case 201: return u"<国交省>「地質調査資料整理要領(案)」H1507版"_s;
      case 210: return u"<国交省>「地質・土質調査成果電子納品要領(案)」H1606版"_s;
      case 300: return u"<国交省>「地質・土質調査成果電子納品要領(案)」H2012版"_s;
      case 400: return u"<国交省>「地質・土質調査成果電子納品要領」H2810月版"_s;
      default: return u"その他"_s;
    }
  }
  if (agency == 3) {
    switch (version) {
      case 200: return u"<農水省>「地質調査資料整理要領(案)」H1504月版"_s;
      case 201: return u"<農水省>「地質調査資料整理要領(案)」H1604月版"_s;
      case 210: return u"<農水省>「地質・土質調査成果電子納品要領(案)」H1704月版"_s;
      case 300: return u"<農水省>「地質・土質調査成果電子納品要領(案)」H2403月版"_s;
      case 400: return u"<農水省>「地質・土質調査成果電子納品要領(案)」H3103月版"_s;
      default: return u"その他"_s;
    }
  }
  return u"不明・その他"_s;
}

// Adds to the given flags the pages whose lists hold data and reports whether that switched on at
// least one page that was off. It does not switch a page off. If spt is false and there are SPT
// records, the flag becomes true and so does the result; if spt was already true, the records
// change nothing. ChooseTabSetting uses the result to decide whether the user has to be asked.
bool ShowTabsWithData(TSoilEditViewSetting& setting, const TBoringLogDataLists& lists) {
  bool more = false;
  const auto turnOn = [&more](bool& flag, bool hasData) {
    if (!hasData) return;
    // The old state has to be tested before the flag is set, or no page would ever count as newly
    // shown.
    if (!flag) more = true;
    flag = true;
  };
  turnOn(setting.fault, !lists.FaultFractureClasses.empty());
  // A page that carries several sheets counts as filled as soon as one of its lists has an entry.
  turnOn(setting.formation_rock_era, !lists.GeologicalAges.empty() || !lists.Formations.empty());
  turnOn(setting.spt, !lists.SPTs.empty());
  turnOn(setting.site_test, !lists.PoreLoadings.empty() || !lists.Permeabilities.empty() || !lists.PWaves.empty() ||
                                !lists.SWaves.empty() || !lists.Lugeons.empty());
  turnOn(setting.sampling, !lists.Samplings.empty());
  turnOn(setting.core_mass, !lists.CoreMasses.empty());
  turnOn(setting.drilling_data, !lists.DrillingCoreInfos.empty() || !lists.TubeBits.empty() ||
                                    !lists.PressingConditions.empty() || !lists.RotationSpeeds.empty() ||
                                    !lists.WaterSupplies.empty());
  turnOn(setting.max_core_rqd, !lists.CoreLengthInfos.empty());
  turnOn(setting.pore_protection, !lists.PoreSizeProtections.empty());
  turnOn(setting.protection_measurement, !lists.ProtectionTubes.empty());
  turnOn(setting.remark_free, !lists.Remarks.empty() || !lists.FreeInfos.isEmpty());
  return more;
}

// Writes the control's own state into every descendant at any depth, except those that carry the
// property. This overwrites states set one by one, so a caller that needs a single child disabled
// must do that afterwards, as ApplyTabVisibility does for two detail grids. The property is tested
// on each child itself: the children of an exempt widget are still set.
void PropagateEnabled(QWidget* control) {
  const bool enabled = control->isEnabled();
  for (QWidget* child : control->findChildren<QWidget*>())
    if (!child->property(kKeepsOwnEnabledProperty).toBool()) child->setEnabled(enabled);
}

namespace {

// The page flags of the main pages in page order, and of the in-situ pages.
bool* MainPageFlag(TSoilEditViewSetting& s, int index) {
  // The array repeats the order in which BuildPages adds the pages, so index 6 is site_test and
  // SiteTestTab is the seventh page. A page inserted or moved must change here, in PageMainControl
  // and in the limits of 14. The pointer leads into the given setting, which must outlive its use;
  // an index out of range gives null.
  bool* flags[] = {&s.basic_info, &s.info_dates, &s.rock_soil, &s.fault, &s.formation_rock_era,
                   &s.spt, &s.site_test, &s.sampling, &s.core_mass, &s.drilling_data,
                   &s.max_core_rqd, &s.pore_protection, &s.protection_measurement, &s.remark_free};
  return index >= 0 && index < 14 ? flags[index] : nullptr;
}
bool SiteTestPageFlag(const TSoilEditViewSetting& s, int index) {
  // Same order as the sub-pages in BuildPages; an index outside 0 to 5 counts as not shown.
  const bool flags[] = {s.permeability, s.loading, s.ps_wave, s.lugeon, s.ground_water, s.other_test};
  return index >= 0 && index < 6 && flags[index];
}

// Closing the question or answering no both count as no, so the callers, which ask before
// discarding data or changing a sheet's state, then leave things as they are.
bool AskYes(const QString& text) {
  return ShowPlatformMessage(text, QString(), TZrMsgButtons::YesNo, TZrMsgIcon::Question) == ZrMsgYes;
}

// One access key for each history entry: index 0 gets 1, index 9 gets A, index 18 gets J. The
// string has 20 characters, and the item limit below must not exceed that.
constexpr char16_t kHistoryKeys[] = u"123456789ABCDEFGHIJK";
constexpr int kHistoryItems = 19;

// The preview update's key (Ctrl+U) reaches the menu from every box and cell editor of the
// window: a line edit takes it as "delete the line" otherwise, and the text typed would be
// gone. Only that key is taken; the boxes keep their other keys (their undo and redo among
// them, which the header page runs through the window's own undo of a box, so that the page is
// marked). While the update is disabled the key does nothing at all.
class TMenuKeyFilter : public QObject {
 public:
  // The window is the parent, so the filter is freed with it, and Qt then drops it from the
  // application.
  TMenuKeyFilter(QWidget* window, QAction* action) : QObject(window), FWindow(window), FAction(action) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    // Qt first offers a shortcut key to the focused widget as a ShortcutOverride; a widget that
    // accepts it gets the key and the shortcut does not run. Both stages are watched, the offer
    // and the key press that may follow.
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // The filter sits on the application and sees the events of all objects, so dialogs and other
    // windows must be let through here.
    if (!widget || widget->window() != FWindow) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Compared with the action's present shortcut rather than a fixed key, so a changed shortcut
    // needs no change here.
    if (QKeySequence(key->keyCombination()) != FAction->shortcut()) return false;
    // Not wanted by the widget, so the shortcut runs; a key press that still comes (the item
    // disabled) is dropped.
    event->ignore();
    return true;
  }

 private:
  QWidget* FWindow;
  QAction* FAction;
};

}  // namespace

// --- the sheets ---

namespace {

// The window's sheets, in the order in which a document is loaded into them and collected
// from them.
enum class TSoilEditSheet {
  BasicInfo, DateDrillingInfo, DateWaterInfo, RockSoil, Fault, FormationRock, FormationEra, SPT,
  Permeability, Loading, PSWave, Lugeon, Groundwater, OtherTest, Sampling, CoreMass, DrillingData,
  CoreAquisitionRate, MaxCoreRQD, PoreProtection, Protection, Measurement, Remark, Free,
};
// Depends on Free being the last enumerator: its value is 23, so there are 24 sheets. The
// enumerators also serve as indices into the table.
constexpr std::size_t kSoilEditSheetCount = static_cast<std::size_t>(TSoilEditSheet::Free) + 1;

// One sheet's steps as the window calls them when it walks all sheets. Each step is the sheet's
// own member; the shapes that differ (the basic information page works on the header, the
// Lugeon and groundwater sheets mark one of their grids) are adapted here.
struct TSoilEditSheetSteps {
  // Repeats the entry's own position so that the compile-time check further down can compare the
  // two.
  TSoilEditSheet Sheet;
  // Plain function pointers, not std::function, so the whole table can be built at compile time.
  // Lambdas without captures convert to them.
  void (*Init)(TSoilEditForm& form);
  bool (*Load)(TSoilEditForm& form, const TBoringLogData& document);
  bool (*Collect)(TSoilEditForm& form, TBoringLogData& target, bool& changed);
  void (*IsModified)(TSoilEditForm& form, bool& flag);
  void (*SetModified)(TSoilEditForm& form, bool value);
  // The sheet's store; null while it has none (the layer sheet's objects are shared).
  TBasicTabStoreData* (*Store)();
  // ApplyLogType sets this sheet up after all the others.
  bool InitLast;
};

// These templates turn a member function pointer, given as a template argument, into a free
// function of the shape the table needs. Sheets whose members have another signature use a lambda
// in the table instead.
template <auto Step>
void SheetStepInit(TSoilEditForm& form) { (form.*Step)(); }
template <auto Step>
bool SheetStepLoad(TSoilEditForm& form, const TBoringLogData& document) { return (form.*Step)(document.DataLists); }
template <auto Step>
bool SheetStepCollect(TSoilEditForm& form, TBoringLogData& target, bool& changed) {
  // The sheets read and write the data lists; the basic information page works on Info and
  // therefore has lambdas of its own.
  return (form.*Step)(target.DataLists, changed);
}
template <auto Step>
void SheetStepIsModified(TSoilEditForm& form, bool& flag) { (form.*Step)(flag); }
template <auto Step>
void SheetStepSetModified(TSoilEditForm& form, bool value) { (form.*Step)(value); }
// Holder is a function, called each time the store is wanted, so nothing is touched while the
// table itself is being built.
template <auto Holder>
TBasicTabStoreData* SheetStepStore() { return &Holder().Store; }

// The one table of the sheets, in the order of TSoilEditSheet. Loading, the forced marking and
// collecting walk it in this order; the flag walks and the set-up take SoilEditFlagOrder.
constexpr std::array<TSoilEditSheetSteps, kSoilEditSheetCount> SoilEditSheetTable() {
  using F = TSoilEditForm;
  using S = TSoilEditSheet;
  namespace sampling = soil_edit_form_sampleing_sheet;
  namespace spt = soil_edit_form_spt_sheet;
  // To add a sheet, extend the enumeration, this table at the same position and the flag order
  // below; the static_assert reports a missing or misplaced entry. Only the basic information page
  // has InitLast set, so it is set up after all the others.
  return {{
      {S::BasicInfo, SheetStepInit<&F::InitBasicInfoPage>,
       [](F& f, const TBoringLogData& d) { return f.LoadBasicInfoPage(d.Info); },
       [](F& f, TBoringLogData& t, bool& changed) { return f.CollectBasicInfo(t.Info, changed); },
       SheetStepIsModified<&F::IsBasicInfoModified>, SheetStepSetModified<&F::SetBasicInfoModified>,
       []() -> TBasicTabStoreData* { return &BasicInfoStore(); }, true},
      {S::DateDrillingInfo, SheetStepInit<&F::InitDateDrillingInfoSheet>, SheetStepLoad<&F::LoadDateDrillingInfoSheet>,
       SheetStepCollect<&F::CollectDateDrillingInfo>, SheetStepIsModified<&F::IsDateDrillingInfoModified>,
       SheetStepSetModified<&F::SetDateDrillingInfoModified>, SheetStepStore<&DateDrillingInfoSheetHolder>, false},
      {S::DateWaterInfo, SheetStepInit<&F::InitDateWaterInfoSheet>, SheetStepLoad<&F::LoadDateWaterInfoSheet>,
       SheetStepCollect<&F::CollectDateWaterInfo>, SheetStepIsModified<&F::IsDateWaterInfoModified>,
       SheetStepSetModified<&F::SetDateWaterInfoModified>, SheetStepStore<&DateWaterInfoSheetHolder>, false},
      // The layer grid takes its columns from the settings whenever it is set up for a log type.
      {S::RockSoil,
       [](F& f) {
         // The columns go on after the general set-up. When a document is opened or begun,
         // ChooseTabSetting has run before, so soil_edit_columns already reflects its decision.
         f.InitRockSoilSheet();
         f.SetRockSoilColumns(f.FSetting.soil_edit_columns);
       },
       SheetStepLoad<&F::LoadRockSoilSheet>, SheetStepCollect<&F::SaveRockSoilSheet>,
       SheetStepIsModified<&F::IsRockSoilModified>, SheetStepSetModified<&F::SetRockSoilModified>,
       []() -> TBasicTabStoreData* {
         // The layer objects are shared and may not exist; the null result is then passed on, and
         // the window's destructor tests for it.
         TRockSoilSheetObjects* objects = TRockSoilSheetObjects::Current();
         return objects ? &objects->RockSoilData : nullptr;
       },
       false},
      {S::Fault, SheetStepInit<&F::InitFaultSheet>, SheetStepLoad<&F::LoadFaultSheet>,
       SheetStepCollect<&F::CollectFault>, SheetStepIsModified<&F::IsFaultModified>,
       SheetStepSetModified<&F::SetFaultModified>, SheetStepStore<&FaultSheetHolder>, false},
      {S::FormationRock, SheetStepInit<&F::InitFormationRockSheet>, SheetStepLoad<&F::LoadFormationRockSheet>,
       SheetStepCollect<&F::CollectFormationRock>, SheetStepIsModified<&F::GetFormationRockModified>,
       SheetStepSetModified<&F::SetFormationRockModified>, SheetStepStore<&FormationRockSheetHolder>, false},
      {S::FormationEra, SheetStepInit<&F::InitFormationEraSheet>, SheetStepLoad<&F::LoadFormationEraSheet>,
       SheetStepCollect<&F::CollectFormationEra>, SheetStepIsModified<&F::IsFormationEraModified>,
       SheetStepSetModified<&F::SetFormationEraModified>, SheetStepStore<&FormationEraSheetHolder>, false},
      {S::SPT, SheetStepInit<&F::InitSPTSheet>, SheetStepLoad<&F::LoadSPTSheet>, SheetStepCollect<&F::CollectSPT>,
       SheetStepIsModified<&F::IsSPTModified>, SheetStepSetModified<&F::SetSPTModified>,
       SheetStepStore<&spt::SPTSheetHolder>, false},
      {S::Permeability, SheetStepInit<&F::InitPermeabilitySheet>, SheetStepLoad<&F::LoadPermeabilitySheet>,
       SheetStepCollect<&F::CollectPermeability>, SheetStepIsModified<&F::IsPermeabilityModified>,
       SheetStepSetModified<&F::SetPermeabilityModified>, SheetStepStore<&PermeabilitySheetHolder>, false},
      {S::Loading, SheetStepInit<&F::InitLoadingSheet>, SheetStepLoad<&F::LoadLoadingSheet>,
       SheetStepCollect<&F::SaveLoadingSheet>, SheetStepIsModified<&F::IsLoadingModified>,
       SheetStepSetModified<&F::SetLoadingModified>, SheetStepStore<&LoadingSheetHolder>, false},
      {S::PSWave, SheetStepInit<&F::InitPSWaveSheets>, SheetStepLoad<&F::LoadPSWaveSheets>,
       SheetStepCollect<&F::CollectPSWave>, SheetStepIsModified<&F::IsPSWaveModified>,
       SheetStepSetModified<&F::SetPSWaveModified>, SheetStepStore<&PSWaveSheetHolder>, false},
      // Marked through its main grid, with notification; clearing clears both grids' flags.
      {S::Lugeon, SheetStepInit<&F::InitLugeonSheet>, SheetStepLoad<&F::LoadLugeonSheet>,
       SheetStepCollect<&F::SaveLugeonSheet>, SheetStepIsModified<&F::IsLugeonModified>,
       [](F& f, bool value) { f.SetLugeonModified(value, false); }, SheetStepStore<&LugeonSheetHolder>, false},
      // Grid -1 names none of its grids: clearing clears all three grids' flags, and marking
      // leaves the sheet as it is, so a forced collection does not mark it.
      {S::Groundwater, SheetStepInit<&F::InitGroundwaterSheet>, SheetStepLoad<&F::LoadGroundwaterSheet>,
       SheetStepCollect<&F::SaveGroundwaterSheet>, SheetStepIsModified<&F::IsGroundwaterModified>,
       [](F& f, bool value) { f.SetGroundwaterModified(value, -1); }, SheetStepStore<&GroundwaterSheetHolder>, false},
      {S::OtherTest, SheetStepInit<&F::InitOtherTestSheet>, SheetStepLoad<&F::LoadOtherTestSheet>,
       SheetStepCollect<&F::CollectOtherTest>, SheetStepIsModified<&F::IsOtherTestModified>,
       SheetStepSetModified<&F::SetOtherTestModified>, SheetStepStore<&OtherTestSheetHolder>, false},
      {S::Sampling, SheetStepInit<&F::InitSamplingSheet>, SheetStepLoad<&F::LoadSamplingSheet>,
       SheetStepCollect<&F::CollectSampling>, SheetStepIsModified<&F::GetSamplingModified>,
       SheetStepSetModified<&F::SetSamplingModified>, SheetStepStore<&sampling::SamplingSheetHolder>, false},
      {S::CoreMass, SheetStepInit<&F::InitCoreMassSheet>, SheetStepLoad<&F::LoadCoreMassSheet>,
       SheetStepCollect<&F::CollectCoreMass>, SheetStepIsModified<&F::IsCoreMassModified>,
       SheetStepSetModified<&F::SetCoreMassModified>, SheetStepStore<&CoreMassSheetHolder>, false},
      {S::DrillingData, SheetStepInit<&F::InitDrillingDataSheet>, SheetStepLoad<&F::LoadDrillingDataSheet>,
       SheetStepCollect<&F::CollectDrillingData>, SheetStepIsModified<&F::IsDrillingDataModified>,
       SheetStepSetModified<&F::SetDrillingDataModified>, SheetStepStore<&DrillingDataSheetHolder>, false},
      {S::CoreAquisitionRate, SheetStepInit<&F::InitCoreAquisitionRateSheet>,
       SheetStepLoad<&F::LoadCoreAquisitionRateSheet>, SheetStepCollect<&F::CollectCoreAquisitionRate>,
       SheetStepIsModified<&F::GetCoreAquisitionRateModified>, SheetStepSetModified<&F::SetCoreAquisitionRateModified>,
       SheetStepStore<&CoreAquisitionRateSheetHolder>, false},
      {S::MaxCoreRQD, SheetStepInit<&F::InitMaxCoreRQDSheet>, SheetStepLoad<&F::LoadMaxCoreRQDSheet>,
       SheetStepCollect<&F::CollectMaxCoreRQD>, SheetStepIsModified<&F::GetMaxCoreRQDModified>,
       SheetStepSetModified<&F::SetMaxCoreRQDModified>, SheetStepStore<&MaxCoreRQDSheetHolder>, false},
      {S::PoreProtection, SheetStepInit<&F::InitPoreProtectionSheet>, SheetStepLoad<&F::LoadPoreProtectionSheet>,
       SheetStepCollect<&F::CollectPoreProtection>, SheetStepIsModified<&F::GetPoreProtectionModified>,
       SheetStepSetModified<&F::SetPoreProtectionModified>, SheetStepStore<&PoreProtectionSheetHolder>, false},
      {S::Protection, SheetStepInit<&F::InitProtectionSheet>, SheetStepLoad<&F::LoadProtectionSheet>,
       SheetStepCollect<&F::CollectProtection>, SheetStepIsModified<&F::GetProtectionModified>,
       SheetStepSetModified<&F::SetProtectionModified>, SheetStepStore<&ProtectionSheetHolder>, false},
      {S::Measurement, SheetStepInit<&F::InitMeasurementSheet>, SheetStepLoad<&F::LoadMeasurementSheet>,
       SheetStepCollect<&F::CollectMeasurement>, SheetStepIsModified<&F::GetMeasurementModified>,
       SheetStepSetModified<&F::SetMeasurementModified>, SheetStepStore<&MeasurementSheetHolder>, false},
      {S::Remark, SheetStepInit<&F::InitRemarkSheet>, SheetStepLoad<&F::LoadRemarkSheet>,
       SheetStepCollect<&F::CollectRemark>, SheetStepIsModified<&F::GetRemarkModified>,
       SheetStepSetModified<&F::SetRemarkModified>, SheetStepStore<&RemarkSheetHolder>, false},
      {S::Free, SheetStepInit<&F::InitFreeSheet>, SheetStepLoad<&F::LoadFreeSheet>, SheetStepCollect<&F::CollectFree>,
       SheetStepIsModified<&F::GetFreeModified>, SheetStepSetModified<&F::SetFreeModified>,
       SheetStepStore<&FreeSheetHolder>, false},
  }};
}
constexpr std::array<TSoilEditSheetSteps, kSoilEditSheetCount> kSoilEditSheets = SoilEditSheetTable();

// The order in which IsDocumentModified and ClearModified visit the sheets' flags and
// ApplyLogType sets the sheets up (the sheets marked InitLast last): the table's order, except
// that the maximum core length and RQD sheet comes before core recovery.
constexpr std::array<TSoilEditSheet, kSoilEditSheetCount> SoilEditFlagOrder() {
  using S = TSoilEditSheet;
  return {S::BasicInfo, S::DateDrillingInfo, S::DateWaterInfo, S::RockSoil, S::Fault, S::FormationRock,
          S::FormationEra, S::SPT, S::Permeability, S::Loading, S::PSWave, S::Lugeon, S::Groundwater,
          S::OtherTest, S::Sampling, S::CoreMass, S::DrillingData, S::MaxCoreRQD, S::CoreAquisitionRate,
          S::PoreProtection, S::Protection, S::Measurement, S::Remark, S::Free};
}
constexpr std::array<TSoilEditSheet, kSoilEditSheetCount> kSoilEditFlagOrder = SoilEditFlagOrder();

// Every entry stands at the index of its sheet, and the second order names every sheet once.
constexpr bool SoilEditSheetTableInOrder() {
  // First condition: the entry at index i is the one for sheet i, so SoilEditSheetSteps may index
  // without searching.
  for (std::size_t i = 0; i < kSoilEditSheetCount; ++i)
    if (static_cast<std::size_t>(kSoilEditSheets[i].Sheet) != i) return false;
  // Second condition: each sheet is counted in the flag order. A count of 0 would mean a sheet
  // that is not set up or cleared, and 2 a sheet handled twice.
  for (std::size_t i = 0; i < kSoilEditSheetCount; ++i) {
    int seen = 0;
    for (TSoilEditSheet sheet : kSoilEditFlagOrder) seen += static_cast<std::size_t>(sheet) == i;
    if (seen != 1) return false;
  }
  return true;
}
// A misplaced entry stops the build instead of sending one sheet's data to another at run time.
static_assert(SoilEditSheetTableInOrder());

const TSoilEditSheetSteps& SoilEditSheetSteps(TSoilEditSheet sheet) {
  return kSoilEditSheets[static_cast<std::size_t>(sheet)];
}

}  // namespace

// --- construction ---

TSoilEditForm::TSoilEditForm(const QStringList& arguments, QWidget* owner)
    : QMainWindow(owner),
      OpenDataDialog(this),
      SaveDataDialog(this),
      OpenCoreImageDialog(this),
      OpenSrdDialog(this),
      FArguments(arguments),
      FSettingPath(GetBedEditSettingPath()) {
  // At most 30 steps are kept in the one history that the edit boxes and combo boxes share through
  // their managers.
  FUndoHistory.SetMaxCount(30);
  // The layer sheet's objects are made only if nobody has made them yet; in that case this window
  // owns them and frees them with itself.
  if (!TRockSoilSheetObjects::Current()) FOwnRockSoilObjects = std::make_unique<TRockSoilSheetObjects>();
  setObjectName(u"SoilEditForm"_s);
  setWindowTitle(u"ボーリング情報詳細入力"_s);
  // The edit and combo undo come first: the pages' event filters tie their lifetime to them.
  FEditUndoManager = std::make_shared<TEditUndoManager>(&FUndoHistory);
  FComboUndoManager = std::make_shared<TComboUndoManager>(&FUndoHistory);
  // The order counts: the pages create the widgets that the later steps attach to, and the menus
  // create the actions that are looked up by name at the end of this constructor.
  BuildPages();
  BuildMenus();
  BuildSheetEditing();
  BuildSPTPanel();
  BindRockSoilSheetEvents();
  FPreview.OnReply = [this](std::uint32_t code) { HandlePreviewMessage(code); };

  SoilEditStatusBar = new QStatusBar(this);
  SoilEditStatusBar->setObjectName(u"SoilEditStatusBar"_s);
  StatusPanel0 = new QLabel(SoilEditStatusBar);
  StatusPanel0->setMinimumWidth(50);  // the only panel runs to the bar's end, so a hint is not cut
  SoilEditStatusBar->addWidget(StatusPanel0, 1);
  setStatusBar(SoilEditStatusBar);

  OpenDataDialog.DefaultExt = u".xml"_s;
  OpenDataDialog.Filter =
      u"ボーリングデータファイル(*.bdf;*.xml)|*.bdf;*.xml|ボーリング日報ファイル(*.srd)|*.srd|すべてのファイル(*.*)|*.*"_s;
  SaveDataDialog.DefaultExt = u".xml"_s;
  SaveDataDialog.Filter = u"ボーリングデータファイル(*.bdf)|*.bdf|XMLファイル(*.xml)|*.xml|すべてのファイル(*.*)|*.*"_s;
  OpenCoreImageDialog.Filter = u"コア写真管理ファイル(*.cpd)|*.cpd|すべてのファイル(*.*)|*.*"_s;
  OpenCoreImageDialog.Title = u"関連付けするコア写真管理ファイルの選択"_s;
  OpenCoreImageDialog.DefaultExt = u".xml"_s;
  OpenSrdDialog.DefaultExt = u".srd"_s;
  OpenSrdDialog.Filter = u"ボーリング日報ファイル(*.srd)|*.srd|すべてのファイル(*.*)|*.*"_s;

  SoilFormActionManager->RockSoilEditRedo->setShortcut(QKeySequence(u"Shift+Ctrl+Z"_s));
  SheetPageControls->setCurrentIndex(0);
  // The tag carries the address of this grid's undo set; ResetUndo turns it back into a pointer.
  // The set is a member, so it lives as long as the grid needs it.
  ZrSetControlTag(LocalCoodinateSheet, TVarenAdvStringGridUndoSet::ToTag(&FLocalCoodinateUndoSet));
  LoadBedEditSetting(FSetting, FSettingPath);
  // Whatever the building of the pages may have marked is not an edit by the user.
  FModified = false;
  resize(1000, 720);
  // What add-ons may use of the window. The callbacks capture this, so the destructor has to
  // withdraw them; it recognises its own registration by the Window field.
  TDirIvazavAddonHost host;
  host.Window = this;
  host.AddMenuItem = [this](QMenu* parent, QAction** item) { return AddAddonMenuItem(parent, item); };
  host.DataAccessor = [this](std::int32_t kind, TBoringLogData** data) { return AddonDataAccessor(kind, data); };
  SetDirIvazavAddonHost(std::move(host));
  // Installed last because the filter needs the finished "mpUpdate" action. It goes on the
  // application, not the window, as the keys arrive at the focused child widgets.
  QCoreApplication::instance()->installEventFilter(new TMenuKeyFilter(this, MenuItem(u"mpUpdate"_s)));
}

TSoilEditForm::~TSoilEditForm() {
  // Pages hide and page controls change while the window is torn down; nothing is committed
  // then, and the stores, which outlive the window, stop telling its messenger.
  FDestroying = true;
  // From here on no page change can reach the handlers, which would otherwise work on widgets that
  // are already half gone.
  SheetPageControls->disconnect(this);
  SiteTestPageControls->disconnect(this);
  for (const auto& [tab, handler] : FHideHandlers) tab->removeEventFilter(this);
  // Another window may have registered itself since; its registration is left alone.
  if (DirIvazavAddonHostWindow() == this) SetDirIvazavAddonHost(TDirIvazavAddonHost());
  for (const TSoilEditSheetSteps& sheet : kSoilEditSheets)
    if (TBasicTabStoreData* store = sheet.Store(); store && store->ChangeListener == &FModifyMessenger)
      store->ChangeListener = nullptr;
}

soil_edit_sheet::TSheetHost TSoilEditForm::SheetHost() {
  // Gives a sheet what it needs from the window without knowing the window itself. The pointers
  // lead to members and the lambdas capture this, so a host must not be used after the window is
  // gone.
  soil_edit_sheet::TSheetHost host;
  host.Messenger = &FModifyMessenger;
  host.GridCommon = &FGridCommon;
  host.SetStatusText = [this](const QString& text) { SetStatusText(text); };
  host.SetFocusImeMode = [this](int mode) { SetFocusImeMode(mode); };
  return host;
}

QWidget* TSoilEditForm::PageMainControl(int index) const {
  // The control that gets the focus when a page opens, in page order. For a page with several
  // sheets it is the first one.
  QWidget* controls[] = {SurveyEdit, DateDrillingInfoSheet, RockSoilEditSheet, FaultSheet, FormationRockSheet,
                         SPTSheet, nullptr, SamplingSheet, CoreMassSheet, DrillingDataSheet,
                         MaxCoreRQDSheet, PoreProtectionSheet, ProtectionSheet, RemarkSheet};
  // The in-situ page has no control of its own, so the answer comes from its current sub-page:
  // with sub-page 3 it is LugeonMainSheet. An index outside the known pages gives null, which the
  // callers test.
  if (index == 6) {
    QWidget* siteTests[] = {PermeabilitySheet, LoadingSheet, PWaveSheet, LugeonMainSheet, GroundwaterMainSheet,
                            OtherTestSheet};
    const int sub = SiteTestPageControls->currentIndex();
    return sub >= 0 && sub < 6 ? siteTests[sub] : nullptr;
  }
  return index >= 0 && index < 14 ? controls[index] : nullptr;
}

// The layer tab: the command row over the grid, and below a splitter the side panel with the
// choice list and its fold button.
void TSoilEditForm::BuildRockSoilTab() {
  // Holds because BuildPages gives each page a box layout before this method is called.
  auto* box = static_cast<QBoxLayout*>(RockSoilTab->layout());
  RockSoilCommandPanel2 = new QWidget(RockSoilTab);
  RockSoilCommandPanel2->setObjectName(u"RockSoilCommandPanel2"_s);
  RockSoilCommandPanel2->setFixedHeight(41);
  auto* commands = new QHBoxLayout(RockSoilCommandPanel2);
  commands->setContentsMargins(10, 6, 10, 6);
  commands->setSpacing(10);
  SetupRockSoilColumnButton = new QPushButton(u"表示項目の設定"_s, RockSoilCommandPanel2);
  SetupRockSoilColumnButton->setObjectName(u"SetupRockSoilColumnButton"_s);
  SetupRockSoilColumnButton->setFixedSize(121, 29);
  connect(SetupRockSoilColumnButton, &QPushButton::clicked, this, &TSoilEditForm::SetupRockSoilColumnButtonClick);
  commands->addWidget(SetupRockSoilColumnButton);
  AutoLineEdgeCheck = new QCheckBox(u"層境界は自動で下線をつける"_s, RockSoilCommandPanel2);
  AutoLineEdgeCheck->setObjectName(u"AutoLineEdgeCheck"_s);
  AutoLineEdgeCheck->setFixedWidth(210);
  AutoLineEdgeCheck->setChecked(true);
  commands->addWidget(AutoLineEdgeCheck);
  commands->addStretch(1);
  SelectRockFormButton = new QPushButton(u"岩石・岩相の入力"_s, RockSoilCommandPanel2);
  SelectRockFormButton->setObjectName(u"SelectRockFormButton"_s);
  SelectRockFormButton->setFixedSize(127, 29);
  commands->addWidget(SelectRockFormButton);
  box->addWidget(RockSoilCommandPanel2);

  RockSoilSplitter = new QSplitter(Qt::Vertical, RockSoilTab);
  RockSoilSplitter->setObjectName(u"RockSoilSplitter"_s);
  RockSoilSplitter->setHandleWidth(3);
  // Neither the grid nor the side panel can be dragged down to nothing.
  RockSoilSplitter->setChildrenCollapsible(false);
  box->addWidget(RockSoilSplitter, 1);
  RockSoilEditSheet = new TAdvStringGrid(RockSoilSplitter);
  RockSoilEditSheet->setObjectName(u"RockSoilEditSheet"_s);
  RockSoilEditSheet->SetColCount(8);
  RockSoilEditSheet->SetFixedRows(1);
  RockSoilEditSheet->SetFixedCols(1);
  // One heading row and one empty row: a grid without a data row would leave nowhere to type the
  // first layer.
  RockSoilEditSheet->SetRowCount(2);
  // Down on the last row, and Tab in its last cell, give a new row below the last layer.
  RockSoilEditSheet->Navigation.AppendOnArrowDown = true;
  RockSoilEditSheet->Navigation.AllowClipboardRowGrow = true;  // a pasted block gets a row for every line
  // A pasted depth (下端深度, 下端深度2, 記事上端, 記事下端) keeps to the rule of a typed one.
  SetPastedCellRule(RockSoilEditSheet,
                    PastedDepthRule([this](int col) { return IsRockSoilDepthKind(RockSoilKindOf(col)); }));
  // A pasted article (観察記事) keeps its line breaks, as CR LF like a typed one; every other cell
  // takes none typed and loses them.
  RockSoilEditSheet->OnCellTakesLineBreaks = [this](int col, int) { return RockSoilKindOf(col) == 15; };
  QFont face(u"IPAexGothic"_s);  // the sheet's "ＭＳ Ｐゴシック"
  face.setPixelSize(13);
  RockSoilEditSheet->setFont(face);
  RockSoilEditSheet->FixedFontColor = QColor(0, 0, 128);
  RockSoilEditSheet->setRowHeight(0, 22);
  RockSoilEditSheet->SetColWidth(0, 20);
  RockSoilSplitter->addWidget(RockSoilEditSheet);
  RockSoilCommandPanel = new QWidget(RockSoilSplitter);
  RockSoilCommandPanel->setObjectName(u"RockSoilCommandPanel"_s);
  auto* side = new QHBoxLayout(RockSoilCommandPanel);
  side->setContentsMargins(0, 0, 0, 0);
  side->setSpacing(0);
  SoilReferSheet = new TAdvStringGrid(RockSoilCommandPanel);
  SoilReferSheet->setObjectName(u"SoilReferSheet"_s);
  SoilReferSheet->SetColCount(2);
  SoilReferSheet->SetFixedRows(1);
  SoilReferSheet->SetRowCount(2);
  side->addWidget(SoilReferSheet, 1);
  RockSoilCmdSubPanel = new QWidget(RockSoilCommandPanel);
  RockSoilCmdSubPanel->setObjectName(u"RockSoilCmdSubPanel"_s);
  RockSoilCmdSubPanel->setFixedWidth(23);
  auto* fold = new QVBoxLayout(RockSoilCmdSubPanel);
  fold->setContentsMargins(0, 0, 0, 0);
  OpenCloseButton = new QPushButton(u"-"_s, RockSoilCmdSubPanel);
  OpenCloseButton->setObjectName(u"OpenCloseButton"_s);
  OpenCloseButton->setFixedSize(23, 21);
  fold->addWidget(OpenCloseButton);
  fold->addStretch(1);
  side->addWidget(RockSoilCmdSubPanel);
  RockSoilSplitter->addWidget(RockSoilCommandPanel);
  // The grid takes the height gained when the window grows; the side panel keeps its own.
  RockSoilSplitter->setStretchFactor(0, 1);
  // Starting heights, which the splitter scales to the room it really has, keeping their
  // proportion.
  RockSoilSplitter->setSizes({400, 230});
}

void TSoilEditForm::BuildPages() {
  auto* central = new QWidget(this);
  auto* centralLayout = new QVBoxLayout(central);
  centralLayout->setContentsMargins(2, 2, 2, 2);
  SheetPageControls = new TSheetPageControl(central);
  SheetPageControls->setObjectName(u"SheetPageControls"_s);
  centralLayout->addWidget(SheetPageControls, 1);
  auto* bottom = new QHBoxLayout();
  ReloadButton = new QToolButton(central);
  ReloadButton->setObjectName(u"ReloadButton"_s);
  ReloadButton->setAutoRaise(true);
  ReloadButton->setText(u"↻"_s);
  ReloadButton->setToolTip(u"現在表示中の柱状図データを読み込みし直します"_s);
  // Stays off until the viewer has reported that it can take data; HandlePreviewMessage switches
  // it on.
  ReloadButton->setEnabled(false);
  bottom->addWidget(ReloadButton);
  connect(ReloadButton, &QToolButton::clicked, this, &TSoilEditForm::ReloadButtonClick);
  bottom->addStretch(1);
  centralLayout->addLayout(bottom);
  setCentralWidget(central);

  // Pages are numbered in the order of these calls, and several arrays in this file rely on those
  // numbers. The object name matters too, since parts of the window are found by name.
  const auto page = [](TSheetPageControl* control, const QString& name, const QString& caption) {
    auto* widget = new QWidget(control);
    widget->setObjectName(name);
    control->addTab(widget, caption);
    return widget;
  };
  // Adds the grid to the parent's layout, so the parent must already have one; that is why each
  // page goes through the layout helper first. Column count and rows are a start, until the
  // sheet's own Init runs.
  const auto grid = [](QWidget* parent, const QString& name) {
    auto* sheet = new TAdvStringGrid(parent);
    sheet->setObjectName(name);
    sheet->SetColCount(8);
    sheet->SetFixedRows(1);
    sheet->SetRowCount(2);
    parent->layout()->addWidget(sheet);
    return sheet;
  };
  // Returns the widget it was given, so that page and layout can be nested in one expression.
  const auto layout = [](QWidget* widget, bool vertical = true) {
    QBoxLayout* box = vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(widget))
                               : static_cast<QBoxLayout*>(new QHBoxLayout(widget));
    box->setContentsMargins(4, 4, 4, 4);
    return widget;
  };

  BasicInfoTab = layout(page(SheetPageControls, u"BasicInfoTab"_s, u"基本情報"_s));
  {
    auto* row = new QHBoxLayout();
    row->addWidget(new QLabel(u"適用規格"_s, BasicInfoTab));
    // A label in a sunken frame, so it looks like a box but cannot be typed in. ApplyLogType fills
    // it from the settings.
    StandardEdit = new QLabel(BasicInfoTab);
    StandardEdit->setObjectName(u"StandardEdit"_s);
    StandardEdit->setFrameShape(QFrame::Panel);
    StandardEdit->setFrameShadow(QFrame::Sunken);
    row->addWidget(StandardEdit, 1);
    row->addWidget(new QLabel(u"柱状図様式"_s, BasicInfoTab));
    LogFormatEdit = new QLabel(BasicInfoTab);
    LogFormatEdit->setObjectName(u"LogFormatEdit"_s);
    LogFormatEdit->setFrameShape(QFrame::Panel);
    LogFormatEdit->setFrameShadow(QFrame::Sunken);
    row->addWidget(LogFormatEdit, 1);
    SelectFormatButton = new QPushButton(u"変更"_s, BasicInfoTab);
    SelectFormatButton->setObjectName(u"SelectFormatButton"_s);
    row->addWidget(SelectFormatButton);
    // Runs the same handler as the "msSelFormat" item of the settings menu.
    connect(SelectFormatButton, &QPushButton::clicked, this, &TSoilEditForm::msSelFormatClick);
    static_cast<QBoxLayout*>(BasicInfoTab->layout())->addLayout(row);
    BuildBasicInfoPage();
  }
  InfoDatesTab = layout(page(SheetPageControls, u"InfoDatesTab"_s, u"日々の情報"_s));
  DateDrillingInfoSheet = grid(InfoDatesTab, u"DateDrillingInfoSheet"_s);
  DateWaterInfoSheet = grid(InfoDatesTab, u"DateWaterInfoSheet"_s);
  RockSoilTab = layout(page(SheetPageControls, u"RockSoilTab"_s, u"層情報"_s));
  BuildRockSoilTab();
  FaultTab = layout(page(SheetPageControls, u"FaultTab"_s, u"断層・破砕帯"_s));
  FaultSheet = grid(FaultTab, u"FaultSheet"_s);
  FormationRockEraTab = layout(page(SheetPageControls, u"FormationRockEraTab"_s, u"地層岩体・時代"_s));
  FormationRockSheet = grid(FormationRockEraTab, u"FormationRockSheet"_s);
  FormationEraSheet = grid(FormationRockEraTab, u"FormationEraSheet"_s);
  BuildFormationRockEraPanels();
  SPTTab = layout(page(SheetPageControls, u"SPTTab"_s, u"標準貫入試験"_s));
  SPTSheet = grid(SPTTab, u"SPTSheet"_s);
  SiteTestTab = layout(page(SheetPageControls, u"SiteTestTab"_s, u"原位置試験"_s));
  // A second page control inside the page, with its own page numbers from 0 to 5.
  SiteTestPageControls = new TSheetPageControl(SiteTestTab);
  SiteTestPageControls->setObjectName(u"SiteTestPageControls"_s);
  SiteTestTab->layout()->addWidget(SiteTestPageControls);
  PermeabilityTab = layout(page(SiteTestPageControls, u"PermeabilityTab"_s, u"現場透水試験"_s));
  PermeabilitySheet = grid(PermeabilityTab, u"PermeabilitySheet"_s);
  BuildPermeabilityPanel();
  LoadingTab = layout(page(SiteTestPageControls, u"LoadingTab"_s, u"孔内載荷試験"_s));
  LoadingSheet = grid(LoadingTab, u"LoadingSheet"_s);
  PSWaveTab = layout(page(SiteTestPageControls, u"PSWaveTab"_s, u"PS検層"_s));
  PWaveSheet = grid(PSWaveTab, u"PWaveSheet"_s);
  SWaveSheet = grid(PSWaveTab, u"SWaveSheet"_s);
  BuildPSWavePanels();
  LugeonTab = layout(page(SiteTestPageControls, u"LugeonTab"_s, u"ルジオン試験"_s));
  LugeonMainSheet = grid(LugeonTab, u"LugeonMainSheet"_s);
  LugeonDetailSheet = grid(LugeonTab, u"LugeonDetailSheet"_s);
  BuildLugeonPanels();
  GroundwaterTab = layout(page(SiteTestPageControls, u"GroundwaterTab"_s, u"地下水検層"_s));
  GroundwaterMainSheet = grid(GroundwaterTab, u"GroundwaterMainSheet"_s);
  GroundwaterDetailSheet = grid(GroundwaterTab, u"GroundwaterDetailSheet"_s);
  GroundwaterResultSheet = grid(GroundwaterTab, u"GroundwaterResultSheet"_s);
  BuildGroundwaterPanels();
  OtherTestTab = layout(page(SiteTestPageControls, u"OtherTestTab"_s, u"その他原位置試験"_s));
  OtherTestSheet = grid(OtherTestTab, u"OtherTestSheet"_s);
  SamplingTab = layout(page(SheetPageControls, u"SamplingTab"_s, u"試料採取・室内試験"_s));
  {
    SamplingCommandPanel = new QWidget(SamplingTab);
    SamplingCommandPanel->setObjectName(u"SamplingCommandPanel"_s);
    auto* row = new QHBoxLayout(SamplingCommandPanel);
    row->setContentsMargins(0, 0, 0, 0);
    AddTestColButton = new QPushButton(u"室内試験欄の追加"_s, SamplingCommandPanel);
    AddTestColButton->setObjectName(u"AddTestColButton"_s);
    row->addWidget(AddTestColButton);
    row->addStretch(1);
    SamplingTab->layout()->addWidget(SamplingCommandPanel);
    connect(AddTestColButton, &QPushButton::clicked, this, &TSoilEditForm::AddTestColButtonClick);
  }
  SamplingSheet = grid(SamplingTab, u"SamplingSheet"_s);
  CoreMassTab = layout(page(SheetPageControls, u"CoreMassTab"_s, u"コア質量"_s));
  CoreMassSheet = grid(CoreMassTab, u"CoreMassSheet"_s);
  DrillingDataTab = layout(page(SheetPageControls, u"DrillingDataTab"_s, u"削孔・送水情報"_s));
  DrillingDataSheet = grid(DrillingDataTab, u"DrillingDataSheet"_s);
  MaxCoreRQDTab = layout(page(SheetPageControls, u"MaxCoreRQDTab"_s, u"最大コア長・RQD"_s));
  MaxCoreRQDSheet = grid(MaxCoreRQDTab, u"MaxCoreRQDSheet"_s);
  CoreAquisitionRateSheet = grid(MaxCoreRQDTab, u"CoreAquisitionRateSheet"_s);
  BuildDrillingDataPanel();
  BuildMaxCoreRQDPanel();
  PoreProtectionTab = layout(page(SheetPageControls, u"PoreProtectionTab"_s, u"孔径・孔壁保護"_s));
  PoreProtectionSheet = grid(PoreProtectionTab, u"PoreProtectionSheet"_s);
  ProtectionMeasurementTab = layout(page(SheetPageControls, u"ProtectionMeasurementTab"_s, u"保孔管・機器設置"_s));
  {
    ProtectionMeasurementSplitter = new QSplitter(Qt::Horizontal, ProtectionMeasurementTab);
    ProtectionMeasurementSplitter->setObjectName(u"ProtectionMeasurementSplitter"_s);
    ProtectionMeasurementTab->layout()->addWidget(ProtectionMeasurementSplitter);
    // Each half is a widget with a layout of its own, so the grid helper can place a sheet under
    // its caption.
    const auto panel = [&](const QString& name, const QString& caption) {
      auto* box = new QWidget(ProtectionMeasurementSplitter);
      box->setObjectName(name);
      auto* column = new QVBoxLayout(box);
      column->setContentsMargins(0, 0, 0, 0);
      column->addWidget(new QLabel(caption, box));
      ProtectionMeasurementSplitter->addWidget(box);
      return box;
    };
    ProtectionPanel = panel(u"ProtectionPanel"_s, u"保孔管"_s);
    ProtectionSheet = grid(ProtectionPanel, u"ProtectionSheet"_s);
    MeasurementPanel = panel(u"MeasurementPanel"_s, u"計測機器設置"_s);
    MeasurementSheet = grid(MeasurementPanel, u"MeasurementSheet"_s);
    ProtectionMeasurementSplitter->setSizes({470, 500});
  }
  RemarkFreeTab = layout(page(SheetPageControls, u"RemarkFreeTab"_s, u"備考・フリー"_s));
  RemarkSheet = grid(RemarkFreeTab, u"RemarkSheet"_s);
  FreeSheet = grid(RemarkFreeTab, u"FreeSheet"_s);
  BuildRemarkFreePanels();

  // Says which method commits which page; eventFilter looks the page up here when it is hidden.
  // SiteTestTab is absent because its sub-pages have their own entries: leaving the outer page
  // hides the visible sub-page as well, and that one receives its own Hide event.
  FHideHandlers = {
      {BasicInfoTab, &TSoilEditForm::BasicInfoTabHide},
      {InfoDatesTab, &TSoilEditForm::InfoDatesTabHide},
      {RockSoilTab, &TSoilEditForm::RockSoilTabHide},
      {FaultTab, &TSoilEditForm::FaultTabHide},
      {FormationRockEraTab, &TSoilEditForm::FormationRockEraTabHide},
      {SPTTab, &TSoilEditForm::SPTTabHide},
      {PermeabilityTab, &TSoilEditForm::PermeabilityTabHide},
      {LoadingTab, &TSoilEditForm::LoadingTabHide},
      {PSWaveTab, &TSoilEditForm::PSWaveTabHide},
      {LugeonTab, &TSoilEditForm::LugeonTabHide},
      {GroundwaterTab, &TSoilEditForm::GroundwaterTabHide},
      {OtherTestTab, &TSoilEditForm::OtherTestTabHide},
      {SamplingTab, &TSoilEditForm::SamplingTabHide},
      {CoreMassTab, &TSoilEditForm::CoreMassTabHide},
      {DrillingDataTab, &TSoilEditForm::DrillingDataTabHide},
      {MaxCoreRQDTab, &TSoilEditForm::MaxCoreRQDTabHide},
      {PoreProtectionTab, &TSoilEditForm::PoreProtectionTabHide},
      {ProtectionMeasurementTab, &TSoilEditForm::ProtectionMeasurementTabHide},
      {RemarkFreeTab, &TSoilEditForm::RemarkFreeTabHide},
  };
  for (const auto& [tab, handler] : FHideHandlers) tab->installEventFilter(this);

  // Both callbacks are set here but stay idle until ApplyTabVisibility switches owner drawing on.
  SheetPageControls->SheetTabBar()->DrawTab = [this](QPainter& painter, int index, bool active, const QRect& rect) {
    SheetPageControlsDrawTab(painter, index, active, rect);
  };
  SiteTestPageControls->SheetTabBar()->DrawTab = [this](QPainter& painter, int index, bool active,
                                                        const QRect& rect) {
    SiteTestPageControlsDrawTab(painter, index, active, rect);
  };
  // Connected after the pages are in place, because adding the first tab already emits
  // currentChanged. The signal tells only the new page, so SheetPageControlsChanging first saves
  // the page shown until now, and FShownPage is overwritten afterwards.
  connect(SheetPageControls, &QTabWidget::currentChanged, this, [this](int index) {
    if (FDestroying) return;
    SheetPageControlsChanging();
    FShownPage = index;
    SheetPageControlsChange();
  });
  connect(SiteTestPageControls, &QTabWidget::currentChanged, this, [this](int) {
    if (!FDestroying) SiteTestPageControlsChange();
  });
}

namespace {

// One item of the main menu; a null handler for a command another part of the editor builds.
struct TMenuItemRow {
  // The object name of the parent menu. It may be a sub-menu from the same table, as "msLists" is,
  // provided that its row comes earlier.
  const char16_t* Menu;
  const char16_t* Item;
  const char16_t* Caption;
  const char16_t* Key;
  void (TSoilEditForm::*Handler)();
  // The defaults let a row leave both flags out; "mpUpdate" gives both in order to start visible
  // but disabled.
  bool Visible = true;
  bool Enabled = true;
};

}  // namespace

void TSoilEditForm::BuildMenus() {
  SoilEditMainMenu = menuBar();
  SoilEditMainMenu->setObjectName(u"SoilEditMainMenu"_s);
  struct TMenuRow {
    const char16_t* Name;
    const char16_t* Caption;
    const char16_t* Parent;  // null: the main menu
    bool Visible;
  };
  static const TMenuRow menus[] = {
      {u"mFile", u"ファイル(&F)", nullptr, true},
      {u"mEdit", u"編集(&E)", nullptr, true},
      {u"mPreview", u"プレビュー(&P)", nullptr, true},
      {u"mFunctions", u"機能(&Z)", nullptr, true},
      {u"mAddon", u"アドオン(&A)", nullptr, false},
      {u"mSetting", u"設定(&S)", nullptr, true},
      {u"mHelp", u"ヘルプ(&H)", nullptr, true},
  };
  for (const TMenuRow& row : menus) {
    QMenu* menu = SoilEditMainMenu->addMenu(QString::fromUtf16(row.Caption));
    menu->setObjectName(QString::fromUtf16(row.Name));
    // The menu and its action share one name on purpose: Menu finds the QMenu by it, MenuItem the
    // QAction.
    menu->menuAction()->setObjectName(QString::fromUtf16(row.Name));
    menu->menuAction()->setVisible(row.Visible);
  }
  // Rows are worked off from top to bottom and look up their parent by name. A sub-menu's own row
  // must therefore stand above the rows of its items, or the lookup would give null.
  static const TMenuItemRow items[] = {
      {u"mFile", u"mfNew", u"新規作成(&N)", u"Ctrl+N", &TSoilEditForm::mfNewClick},
      {u"mFile", u"mfOpen", u"開く(&O)...", u"Ctrl+O", &TSoilEditForm::mfOpenClick},
      {u"mFile", u"mfSave", u"上書き保存(&S)", u"Ctrl+S", &TSoilEditForm::mfSaveClick},
      {u"mFile", u"mfSaveAs", u"名前を付けて保存(&A)", nullptr, &TSoilEditForm::mfSaveAsClick},
      {u"mFile", u"mfHists", u"最近使用したファイル(&H)...", nullptr, nullptr},
      {u"mFile", u"mfImportSiteTest", u"原位置試験結果のインポート(&I)...", nullptr,
       &TSoilEditForm::mfImportSiteTestClick},
      {u"mFile", u"mfImportFromSrd", u"現場日報からインポート(&R)...", nullptr, &TSoilEditForm::mfImportFromSrdClick},
      {u"mFile", u"mfRelCoreImage", u"コア写真整理ファイルの関連付け(&C)...", nullptr, &TSoilEditForm::mfRelCoreImageClick},
      {u"mFile", u"mfAddon", u"アドオン(&X)...", nullptr, nullptr, false},
      {u"mFile", u"mfExit", u"終了(&X)", nullptr, &TSoilEditForm::mfExitClick},
      {u"mEdit", u"meFind", u"検索(&F)...", u"Ctrl+F", nullptr},
      {u"mEdit", u"meFindNext", u"次を検索", u"F3", nullptr},
      {u"mEdit", u"meFindBefore", u"前を検索", u"Shift+F3", nullptr},
      {u"mEdit", u"meReplace", u"一括置換(&R)...", u"Ctrl+H", nullptr},
      {u"mEdit", u"meClearSheet", u"選択した表(シート)のクリア(&S)", nullptr, &TSoilEditForm::meClearSheetClick},
      {u"mPreview", u"mpStart", u"プレビュー開始(&V)", nullptr, &TSoilEditForm::mpStartClick},
      {u"mPreview", u"mpStartJacicRock2015", u"岩盤柱状図(JACIC2015)でプレビュー開始", nullptr, &TSoilEditForm::mpStartJacicRock2015Click},
      {u"mPreview", u"mpStartJacicSoilAll2015", u"土質柱状図(オールコア2015)でプレビュー開始", nullptr, &TSoilEditForm::mpStartJacicSoilAll2015Click},
      {u"mPreview", u"mpStartJacicSoilSPT2015", u"土質柱状図(標準貫入試験2015)でプレビュー開始", nullptr, &TSoilEditForm::mpStartJacicSoilSPT2015Click},
      {u"mPreview", u"mpStartJacicSlideAll2015", u"地すべり柱状図(オールコア2015)でプレビュー開始", nullptr, &TSoilEditForm::mpStartJacicSlideAll2015Click},
      {u"mPreview", u"mpStartJacicSlideSPT2015", u"地すべり柱状図(標準貫入試験2015)でプレビュー開始", nullptr, &TSoilEditForm::mpStartJacicSlideSPT2015Click},
      {u"mPreview", u"mpStartJacicRock", u"岩盤柱状図(旧JACIC)でプレビュー開始", nullptr, &TSoilEditForm::mpStartJacicRockClick},
      {u"mPreview", u"mpStartJacicSoil", u"土質柱状図(旧JACIC)でプレビュー開始", nullptr, &TSoilEditForm::mpStartJacicSoilClick},
      {u"mPreview", u"mpStartSlide", u"地すべり柱状図(土研)でプレビュー開始", nullptr, &TSoilEditForm::mpStartSlideClick},
      {u"mPreview", u"mpStop", u"プレビュー終了(&E)", nullptr, &TSoilEditForm::mpStopClick, false},
      {u"mPreview", u"mpUpdate", u"表示更新(&U)", u"Ctrl+U", &TSoilEditForm::mpUpdateClick, true, false},
      {u"mFunctions", u"mzCheckData", u"チェック(&H)", nullptr, &TSoilEditForm::mzCheckDataClick},
      {u"mFunctions", u"mzSPTStrikingPrint", u"打撃貫入量曲線図の印刷(&S)", nullptr, &TSoilEditForm::mzSPTStrikingPrintClick},
      {u"mFunctions", u"mzExportSPT", u"標準貫入試験データエクスポート(&E)", nullptr, &TSoilEditForm::mzExportSPTClick},
      {u"mFunctions", u"mzAddon", u"アドオン機能(&X)", nullptr, nullptr, false},
      {u"mSetting", u"msSelFormat", u"摘要規格・柱状図様式の選択(&F)", nullptr, &TSoilEditForm::msSelFormatClick},
      {u"mSetting", u"msLists", u"選択リスト(&S)", nullptr, nullptr},
      {u"mSetting", u"msTables", u"判定表(&T)", nullptr, nullptr},
      {u"mSetting", u"msAgencyList", u"発注機関リスト(&A)", nullptr, &TSoilEditForm::msAgencyListClick},
      {u"mSetting", u"msCompanyList", u"会社名リスト(&C)", nullptr, &TSoilEditForm::msCompanyListClick},
      {u"mSetting", u"msEngineerList", u"技術者リスト(&E)", nullptr, &TSoilEditForm::msEngineerListClick},
      {u"mSetting", u"msMachineList", u"ボーリング機材(&B)", nullptr, &TSoilEditForm::msMachineListClick},
      {u"mSetting", u"msViewSetting", u"設定(&V)", nullptr, &TSoilEditForm::msViewSettingClick},
      {u"mSetting", u"msAddon", u"アドオン(&X)", nullptr, nullptr, false},
      {u"msLists", u"msRockSoilSelectorSetting", u"地質・土質名選択肢(&R)", nullptr, nullptr},
      {u"msLists", u"msColorList", u"色調(&C)", nullptr, nullptr},
      {u"msLists", u"msDensityConsistencyText", u"相対密度・稠度の判例(&D)", nullptr, nullptr},
      {u"msLists", u"msTestList", u"原位置試験", nullptr, nullptr, false},
      {u"msLists", u"msLaboTestList", u"室内試験", nullptr, nullptr, false},
      {u"msLists", u"msTriggerList", u"起震方式", nullptr, nullptr, false},
      {u"msLists", u"msMeasurementList", u"計測機器", nullptr, nullptr, false},
      {u"msLists", u"msGroundwaterResultList", u"地下水検層判定", nullptr, nullptr, false},
      {u"msTables", u"msHardsedimentTable", u"硬軟区分判定表", nullptr, nullptr},
      {u"msTables", u"msCoreShapeTable", u"コア形状判定表", nullptr, nullptr},
      {u"msTables", u"msCrackShapeTable", u"割れ目の状態区分判定表", nullptr, nullptr},
      {u"msTables", u"msWeatherTable", u"風化区分判定表", nullptr, nullptr},
      {u"msTables", u"msATable", u"変質区分判定表", nullptr, nullptr},
      {u"msTables", u"msCrushingDegreeTable", u"破砕度判定表", nullptr, nullptr},
      {u"msTables", u"msRockTable", u"岩級区分判定表", nullptr, nullptr},
      {u"mHelp", u"mhManual", u"マニュアル(&M)", nullptr, &TSoilEditForm::mhManualClick},
  };
  // The sub-menus of the table ("最近使用したファイル(&H)...", "選択リスト(&S)", "判定表(&T)") hold
  // their own items; the add-on menus hold what the add-ons put there.
  static const char16_t* const subMenus[] = {u"mfHists", u"msLists", u"msTables", u"mfAddon", u"mzAddon", u"msAddon"};
  for (const TMenuItemRow& row : items) {
    const QString parentName = QString::fromUtf16(row.Menu);
    QMenu* parent = Menu(parentName);
    const QString name = QString::fromUtf16(row.Item);
    QAction* action = nullptr;
    // Names in subMenus become menus that can be filled, and their action is the menu's own; all
    // other rows become plain actions with an optional key and handler.
    if (std::any_of(std::begin(subMenus), std::end(subMenus),
                    [&name](const char16_t* sub) { return name == QString::fromUtf16(sub); })) {
      QMenu* sub = parent->addMenu(QString::fromUtf16(row.Caption));
      sub->setObjectName(name);
      action = sub->menuAction();
    } else {
      action = parent->addAction(QString::fromUtf16(row.Caption));
      if (row.Key) action->setShortcut(QKeySequence(QString::fromUtf16(row.Key)));
      if (row.Handler) connect(action, &QAction::triggered, this, row.Handler);
    }
    action->setObjectName(name);
    action->setVisible(row.Visible);
    action->setEnabled(row.Enabled);
    // insertSeparator places the line in front of the given action, so each of these items opens a
    // new group.
    if (name == u"mfImportSiteTest"_s || name == u"mfExit"_s || name == u"mpStartJacicRock2015"_s ||
        name == u"mpStop"_s || name == u"mzAddon"_s || name == u"msSelFormat"_s || name == u"msAgencyList"_s ||
        name == u"msViewSetting"_s)
      parent->insertSeparator(action);
  }
  mfHists = MenuItem(u"mfHists"_s);
  mfHistsMenu = Menu(u"mfHists"_s);
  // There is nothing to list yet; SetCurrentFileName enables the item once the history has an
  // entry.
  mfHists->setEnabled(false);
}

QMenu* TSoilEditForm::Menu(const QString& name) const { return findChild<QMenu*>(name); }

QAction* TSoilEditForm::MenuItem(const QString& name) const {
  // Most callers use the result without testing it, so a name passed here must exist in the tables
  // of BuildMenus. A misspelled one gives null.
  for (QAction* action : findChildren<QAction*>(name))
    if (action->objectName() == name) return action;
  return nullptr;
}

// --- first show, close query, close ---

void TSoilEditForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Show events come again whenever the window is hidden and shown; the start-up steps must run
  // once. The flag is set before FormShow because that opens dialogs and lets further events in.
  if (FShown) return;
  FShown = true;
  FormShow();
}

void TSoilEditForm::CloseMainWindow() {
  // A hook, when set, takes the place of the real close.
  if (CloseHook) {
    CloseHook();
    return;
  }
  // The close is put off until control returns to the event loop, because the request comes from
  // inside the window's first show event.
  QTimer::singleShot(0, this, &QWidget::close);
}

void TSoilEditForm::FormShow() {
  // An exception skips the loads that were still to come, but the start goes on after the message
  // with whatever has been read.
  try {
    DirIvazavSetting.LoadFormPlacement(this);
    FAgencys.LoadFromFile(false);
    FCompanys.LoadFromFile(false);
    FEngineers.LoadFromFile(false);
    FMachines.LoadFromFile(false);
    FAgencys.LoadShared(true);
    FCompanys.LoadShared(true);
    FEngineers.LoadShared(true);
    FMachines.LoadShared(true);
  } catch (const EZrConvertError&) {
    ShowPlatformMessage(u"初期設定で例外が発生しました"_s);
  } catch (bool) {  // a reader's false that escaped its list
    ShowPlatformMessage(u"初期設定で例外が発生しました"_s);
  }

  // Applied before a document is chosen, so the window behind the start dialog already shows the
  // stored tabs, and they remain if ChooseTabSetting decides to change nothing.
  ApplyTabVisibility(FSetting.tabs);
  // The start dialog appears only if the command line gave no file or its file could not be
  // opened.
  const bool opened = OpenCommandLineFile() || RunStartupSelection();
  if (!opened) {
    CloseMainWindow();
    return;
  }
  TAdditionalDataManager::GetInstance();
  // Reached with a document in place; a start that was called off has returned before.
  AddAddonMenus();
}

bool TSoilEditForm::OpenCommandLineFile() {
  if (FArguments.isEmpty()) return false;
  // A relative name is taken from the folder the program started in, so the caption and the
  // history hold a path that opens from anywhere.
  const QFileInfo info(FArguments.first());
  const QString path = info.isRelative() ? info.absoluteFilePath() : FArguments.first();
  if (!info.exists() || !info.isFile()) {
    ShowPlatformMessage(u"コマンドラインパラメータは実在するファイル名のみです"_s);
    return false;
  }
  // Compared in lower case, so LOG.XML is accepted. A daily report (srd) is turned away here,
  // although OpenDocumentFile reads it when it is picked in a dialog.
  const QString ext = info.suffix().toLower();
  if (ext != u"bdf"_s && ext != u"xml"_s) {
    ShowPlatformMessage(u"コマンドラインパラメータに読み込み可能なファイル名を指定してください"_s);
    return false;
  }
  return OpenDocumentFile(path, 0);
}

bool TSoilEditForm::RunStartupSelection() {
  // Repeats until a document is there or the user closes the dialog. A file that cannot be opened
  // and a cancelled choice of standard both lead back to the first question.
  for (;;) {
    QString fileName;
    if (!ExecuteFirstSelectDialog(fileName, FSetting.hists)) {
      CloseMainWindow();
      return false;
    }
    if (!fileName.isEmpty()) {
      if (OpenDocumentFile(fileName, 0)) return true;
      continue;
    }
    if (!SelectVersionAgency(FSetting.target_version, FSetting.target_agency, FSetting.log_type)) continue;
    // The set-up changes pages, and a page being hidden commits its sheets; while this flag is
    // set, the Hide handlers leave the stores alone.
    FLoading = true;
    // Mode 0 is the start. FCurrentData is still the empty document, so no page has data that
    // would raise a question.
    ChooseTabSetting(0, FCurrentData);
    ApplyLogType();
    FLoading = false;
    // The manager is given the address of the member. Later documents are assigned into that same
    // member, so the address stays right.
    TDirIvazavAdditionalManager::GetInstance().SetCurrentData(&FCurrentData);
    SetCurrentFileName(QString());
    return true;
  }
}

bool TSoilEditForm::FormCloseQuery() {
  // Text still in an open cell editor or box must reach its sheet first, or the test below would
  // miss the last edit.
  CommitFocusedEdit();
  if (IsDocumentModified()) {
    std::int32_t choice = ExecuteFormCloseQueryDialog(this);
    // A document without a file cannot be saved in place, so the choice becomes save under a new
    // name.
    if (choice == TFormCloseQueryDialog::SaveAndClose && FSetting.current_path.isEmpty())
      choice = TFormCloseQueryDialog::SaveAsAndClose;
    // A save the user chose that did not happen (failed, or stopped by one of its checks) keeps
    // the window open after the save's own message, so the edits are not lost unsaid.
    if (choice == TFormCloseQueryDialog::SaveAndClose) {
      // Saving in place keeps the current name; a failure returns before the window placement is
      // written.
      if (!SaveDocumentAs(FSetting.current_path)) return false;
    } else if (choice == TFormCloseQueryDialog::SaveAsAndClose) {
      PrepareSaveDialog();
      if (!SaveDataDialog.Execute()) {
        ShowPlatformMessage(u"終了を取り消しします"_s);
        return false;
      }
      const QString path = SaveDataDialog.FileName;
      if (!SaveDocumentAs(path)) return false;
      // Only a save that succeeded makes the new path the current one and puts it into the
      // history.
      SetCurrentFileName(path);
    } else if (choice != TFormCloseQueryDialog::DiscardAndClose) {
      // Reached by cancel, and by any code other than the three that close.
      return false;
    }
  }
  // Written only when the close is certain; each of the refusals above has returned by now.
  DirIvazavSetting.SaveFormPlacement(this);
  RegisterBasicInfoNames();
  return true;
}

void TSoilEditForm::RegisterBasicInfoNames() {
  // Runs the exit handlers of the three groups as if the focus had just left them, which covers a
  // name typed in a box that still has the focus when the window closes.
  AgencyGroupExit(AgencyGroup);
  CompanyInfoExit(findChild<QGroupBox*>(u"CompanyInfoGroup"_s));
  MachineInfoGroupExit(findChild<QGroupBox*>(u"MachineInfoGroup"_s));
}

void TSoilEditForm::FormClose() {
  TDirIvazavAdditionalManager::GetInstance().CloseAll();
  // The viewer goes with the window; after this the preview has no one to serve.
  FPreview.Close();
}

void TSoilEditForm::closeEvent(QCloseEvent* event) {
  // An ignored close event keeps the window open, which is how a cancelled or failed save stops
  // the close.
  if (!FormCloseQuery()) {
    event->ignore();
    return;
  }
  FormClose();
  event->accept();
}

void TSoilEditForm::PrepareSaveDialog() {
  // Suggests the name for the file dialog. An xml document is offered as bdf beside the original:
  // completeBaseName drops just the last suffix, so site.a.xml becomes site.a.bdf. Any other file
  // keeps its path, and a new document gets no suggestion, so an older name cannot linger.
  if (!FSetting.current_path.isEmpty()) {
    const QFileInfo info(FSetting.current_path);
    if (info.suffix().toLower() == u"xml"_s)
      SaveDataDialog.FileName = info.dir().filePath(info.completeBaseName() + u".bdf"_s);
    else
      SaveDataDialog.FileName = info.filePath();
  } else {
    SaveDataDialog.FileName.clear();
  }
}

// --- file commands ---

void TSoilEditForm::mfNewClick() {
  CommitFocusedEdit();
  if (IsDocumentModified() && !AskYes(u"現在編集中のデータを廃棄して新規に作成しますか?"_s)) return;
  // Cancelling here returns before the sheets or FCurrentData have been touched.
  if (!SelectVersionAgency(FSetting.target_version, FSetting.target_agency, FSetting.log_type)) return;
  TBoringLogData document;
  // Set before ChooseTabSetting, which compares this style with that of the document still open.
  document.Info.LogStyle = FSetting.log_type;
  ClearModified();
  FLoading = true;
  // Mode 1 keeps the user's tabs when the log type stays the same. FCurrentData has to hold the
  // old document until this is decided, which is why it is replaced only further down.
  ChooseTabSetting(1, document);
  ApplyLogType();
  FLoading = false;
  FCurrentData = std::move(document);
  SetCurrentFileName(QString());
  TDirIvazavAdditionalManager::GetInstance().SetCurrentData(&FCurrentData);
  // Otherwise the next save would suggest the file of the document just left.
  SaveDataDialog.FileName.clear();
}

void TSoilEditForm::mfOpenClick() {
  CommitFocusedEdit();
  if (IsDocumentModified() && !AskYes(u"現在編集中のデータを廃棄して別のファイルを読み込みしますか?"_s)) return;
  // Mode 2: a file opened while another document is in the window, which may lead to the question
  // about the tabs.
  if (OpenDataDialog.Execute()) OpenDocumentFile(OpenDataDialog.FileName, 2);
}

void TSoilEditForm::mfHistsClick(QAction* sender) {
  if (!sender) return;
  const int index = sender->data().toInt();
  // The item holds a position, not a path, so it is checked against the present list before use.
  if (index < 0 || index >= FSetting.hists.size()) return;
  // Taken as a copy, because opening the file changes the history itself through
  // SetCurrentFileName.
  const QString path = FSetting.hists.at(index);
  CommitFocusedEdit();
  if (IsDocumentModified() && !AskYes(u"現在編集中のデータを廃棄して別のファイルを読み込みしますか?"_s)) return;
  OpenDocumentFile(path, 2);
}

// Goes through closeEvent, so the question about unsaved work is asked here as well.
void TSoilEditForm::mfExitClick() { close(); }

bool TSoilEditForm::OpenDocumentFile(const QString& path, int mode) {
  // The file is read into a local document. If that fails, the method returns with the open
  // document, its sheets and the settings as they were.
  TBoringLogData document;
  ClearErrors();  // a refusal shows the first reason this read records
  // The ending alone decides which reader runs; every name that does not end in srd, in capitals
  // or not, goes to ReadBedFile.
  const bool siteReport = QFileInfo(path).suffix().toLower() == u"srd"_s;
  if (siteReport) {
    if (!ReadSiteReportFile(path, document)) {
      ShowPlatformMessage(path + u"の読み込みか変換に失敗しました"_s, QString(), TZrMsgButtons::Ok,
                          TZrMsgIcon::Information);
      return false;
    }
  } else if (!ReadBedFile(path, document, false)) {
    ShowPlatformMessage(WithFirstErrorReason(u"ファイルの読み込みに失敗しました"_s), QString(), TZrMsgButtons::Ok,
                        TZrMsgIcon::Information);
    return false;
  }
  // The file's own standard and log type replace the chosen ones. This comes before
  // ChooseTabSetting and ApplyLogType, which read them from the settings.
  FSetting.target_version = document.Version.Version;
  FSetting.target_agency = document.Version.Agency;
  FSetting.log_type = document.Info.LogStyle;
  CheckDocumentJudgementTables(document.DataLists);
  ClearModified();
  FLoading = true;
  // Must run while FCurrentData still holds the previous document, since a change of log type is
  // found by comparing the two.
  ChooseTabSetting(mode, document);
  ApplyLogType();
  FLoading = false;
  // Follows ApplyLogType because that sets up the empty grids; loading first would have its rows
  // wiped or shaped for the old log type.
  LoadDocumentToSheets(document);
  // Moved only after the sheets have read it; from here on the local document is used up.
  FCurrentData = std::move(document);
  SetCurrentFileName(path);
  TDirIvazavAdditionalManager::GetInstance().SetCurrentData(&FCurrentData);
  if (siteReport) FSetting.AddHistory(QString());
  return true;
}

void TSoilEditForm::LoadDocumentToSheets(const TBoringLogData& document) {
  FSetting.log_type = document.Info.LogStyle;
  for (const TSoilEditSheetSteps& sheet : kSoilEditSheets) sheet.Load(*this, document);
  // Filling the sheets is no step the user could want to undo, and the steps of the previous
  // document must not be applied to this one.
  ResetUndo();
}

void TSoilEditForm::SetCurrentFileName(const QString& path) {
  FSetting.AddHistory(path);
  // The settings are written at once, so the history does not depend on an orderly end of the
  // program.
  SaveBedEditSetting(FSetting, FSettingPath);
  UpdateCaption();
  // The old items go later: the one clicked may still be running its signal.
  for (QAction* action : mfHistsMenu->actions()) {
    mfHistsMenu->removeAction(action);
    action->deleteLater();
  }
  if (FSetting.hists.isEmpty()) {
    mfHists->setEnabled(false);
    return;
  }
  mfHists->setEnabled(true);
  // With 25 files in the history the menu shows the first 19, as many as there are access keys in
  // use.
  const int count = std::min<int>(FSetting.hists.size(), kHistoryItems);
  for (int i = 0; i < count; ++i) {
    auto* item = new QAction(u"(&"_s + QChar(kHistoryKeys[i]) + u")"_s + FSetting.hists.at(i), mfHistsMenu);
    // The position in the history, read back by mfHistsClick. The menu is rebuilt on each change
    // of name, which renumbers the items.
    item->setData(i);
    connect(item, &QAction::triggered, this, [this, item] { mfHistsClick(item); });
    mfHistsMenu->addAction(item);
  }
}

bool TSoilEditForm::IsDocumentModified() {
  // One flag passes through all sheets, and each step reports into it. The result is kept in
  // FModified, which this method can raise but not lower: edits noticed earlier still count even
  // if no sheet reports any now.
  bool modified = false;
  for (TSoilEditSheet sheet : kSoilEditFlagOrder) SoilEditSheetSteps(sheet).IsModified(*this, modified);
  if (!FModified) FModified = modified;
  return FModified;
}

void TSoilEditForm::ClearModified() {
  // The sheets come first and the window's own flag last, so a notification sent during the walk
  // cannot leave the document marked.
  for (TSoilEditSheet sheet : kSoilEditFlagOrder) SoilEditSheetSteps(sheet).SetModified(*this, false);
  FModified = false;
  UpdateCaption();
}

// --- document state ---

void TSoilEditForm::CommitFocusedEdit() {
  // This is the window's own focus widget, which Qt remembers even while a menu or a dialog is
  // active, so an unfinished edit is found from there too. It can be null.
  QWidget* focused = focusWidget();
  // The focus inside a cell editor lies on a child of the grid, so the search climbs from the
  // focused widget to the nearest grid. Leaving edit mode there hands the typed text to the cell.
  // If no grid is found, the focus may be in a box of the basic information page.
  for (QWidget* widget = focused; widget; widget = widget->parentWidget()) {
    if (auto* grid = qobject_cast<TAdvStringGrid*>(widget)) {
      if (grid->EditMode()) grid->HideInplaceEdit();
      return;
    }
  }
  CommitBasicInfoBox(focused);
}

void TSoilEditForm::CollectDocument(TBoringLogData& target, bool force) {
  // The open cell editor has to be closed before the sheets are collected; otherwise the last text
  // typed would be missing from the target.
  for (QWidget* widget = focusWidget(); widget; widget = widget->parentWidget()) {
    if (auto* grid = qobject_cast<TAdvStringGrid*>(widget)) {
      if (grid->EditMode()) grid->HideInplaceEdit();
      break;
    }
  }
  if (force) {
    // Every store counts as modified, but a grid nobody edited gives back what it loaded: a
    // forced collection (a save, the check, an import, the standard change) rebuilds no
    // untouched sheet from its rows.
    const TModifiedOnlyMarking marking(FModifyMessenger);
    for (const TSoilEditSheetSteps& sheet : kSoilEditSheets) sheet.SetModified(*this, true);
  }
  bool changed = false;
  for (const TSoilEditSheetSteps& sheet : kSoilEditSheets) sheet.Collect(*this, target, changed);
  // These two parts belong to the document but have no sheet, so they are carried over from the
  // current data; without that a save would lose them.
  target.AdditionalData = FCurrentData.AdditionalData;
  target.CoreDataFile = FCurrentData.CoreDataFile;
  // The flag is only ever raised here. A document that was already marked stays so even if this
  // collection finds no change.
  if (!FModified) {
    FModified = changed;
    UpdateCaption();
  }
}

void TSoilEditForm::UpdateCaption() {
  // Put together from the path and the flag each time: a changed C:/a.bdf reads "柱状図編集 -
  // [C:/a.bdf] *変更あり*".
  QString caption = u"柱状図編集 - "_s;
  caption += FSetting.current_path.isEmpty() ? u"<新規作成>"_s : u"["_s + FSetting.current_path + u"]"_s;
  if (FModified) caption += u" *変更あり*"_s;
  setWindowTitle(caption);
}

// --- log type and tabs ---

void TSoilEditForm::ApplyLogType() {
  StandardEdit->setText(StandardText(FSetting.target_version, FSetting.target_agency));
  LogFormatEdit->setText(LogFormatText(FSetting.log_type));
  // Both page controls go back to their first page. This hides the page shown before, so the
  // callers that open or begin a document set FLoading around the call to keep its old rows from
  // being committed.
  SheetPageControls->setCurrentIndex(0);
  SiteTestPageControls->setCurrentIndex(0);
  // Two walks over the same order: first the sheets without InitLast, then those with it. The
  // basic information page stands first in the order and is still set up last.
  for (TSoilEditSheet sheet : kSoilEditFlagOrder)
    if (!SoilEditSheetSteps(sheet).InitLast) SoilEditSheetSteps(sheet).Init(*this);
  for (TSoilEditSheet sheet : kSoilEditFlagOrder)
    if (SoilEditSheetSteps(sheet).InitLast) SoilEditSheetSteps(sheet).Init(*this);
  UpdateCaption();
  ResetUndo();
}

void TSoilEditForm::ResetUndo() {
  // Empties the history and then records the present content of every grid and box as the starting
  // point, to which the first undo can return.
  FUndoHistory.Clear();
  for (QObject* component : findChildren<QObject*>()) {
    if (auto* grid = qobject_cast<TAdvStringGrid*>(component)) {
      // Grids whose tag holds no undo set are passed over. The layer sheet has its own recorder,
      // which is asked for before the tag is considered.
      TVarenAdvStringGridUndoSet* set = TVarenAdvStringGridUndoSet::FromTag(ZrControlTag(grid));
      if (grid == RockSoilEditSheet) RecordRockSoilUndo();
      else if (set) set->Record(grid);
    } else if (qobject_cast<QLineEdit*>(component)) {
      FEditUndoManager->PushText(component);
    } else if (qobject_cast<QComboBox*>(component)) {
      FComboUndoManager->PushText(component);
    }
  }
}

// Decides which tabs and layer columns a document gets. Candidates are the log type's tabs, those
// plus the pages with data, and the user's present tabs plus the pages with data. Mode 0 is the
// start, 1 a new document, 2 an opened file; mode 3 asks nothing when the log type stays the same.
// Each early return leaves the settings as they are.
void TSoilEditForm::ChooseTabSetting(int mode, const TBoringLogData& document) {
  TSoilEditColumns styleColumns;
  // The defaults go in first, so a column for which the stored style sets nothing still has a
  // value.
  SetDefaultSoilEditColumns(styleColumns, 0);
  FSetting.GetSoilEditColumns(FSetting.log_type, styleColumns);
  TSoilEditViewSetting styleTabs(0);
  FSetting.GetTabs(FSetting.log_type, styleTabs);

  // This variable has two meanings: up to the dialog it says that the log type changed, and as the
  // dialog's first flag it comes back saying whether the plain style tabs are to be used.
  bool typeChanged = mode == 0 || document.Info.LogStyle != FCurrentData.Info.LogStyle;
  bool styleAndData = false;
  bool currentAndData = false;
  TSoilEditViewSetting withData = styleTabs;
  TSoilEditViewSetting currentWithData(0);
  if (mode == 1) {
    // A new document of the same type keeps the tabs the user has arranged.
    if (!typeChanged) return;
    CopyTabFlags(FSetting.tabs, styleTabs);
  } else {
    styleAndData = ShowTabsWithData(withData, document.DataLists);
    if (mode == 0) {
      // At the start there are no present tabs worth offering, so the keep button is hidden. With
      // no data outside the style nothing is asked, and typeChanged, true in this mode, selects
      // the style tabs. If the user picks all tabs with data, typeChanged comes back false and
      // styleAndData stays true.
      if (styleAndData) ExecuteShowTabVisibleSelectDialog(this, typeChanged, styleAndData, currentAndData, false);
    } else if (!typeChanged || styleAndData) {
      // The third candidate starts from the user's own tabs and adds the pages for which the
      // document has data.
      CopyUserTabs(currentWithData, FSetting.tabs);
      currentAndData = ShowTabsWithData(currentWithData, document.DataLists);
      if (!typeChanged) {
        // Same log type, and no hidden page holds data: there is nothing to decide.
        if (mode == 3 || !currentAndData) return;
        // With the log type unchanged, showing all data must extend the user's tabs, not the
        // style's. Clearing this flag leaves currentAndData as the one that answer 2 lets through;
        // the style button is hidden because typeChanged is false.
        styleAndData = false;
        ExecuteShowTabVisibleSelectDialog(this, typeChanged, styleAndData, currentAndData, true);
      } else {
        // With a changed log type it is the other way round: showing all data extends the new
        // style, so the flag for the present tabs is taken out of the choice.
        currentAndData = false;
        ExecuteShowTabVisibleSelectDialog(this, typeChanged, styleAndData, currentAndData, true);
      }
    }
    // By now at most one of the three flags is set. With none, the user kept the tabs or closed
    // the box, and the columns stay as well.
    if (typeChanged) CopyTabFlags(FSetting.tabs, styleTabs);
    else if (styleAndData) CopyTabFlags(FSetting.tabs, withData);
    else if (currentAndData) CopyTabFlags(FSetting.tabs, currentWithData);
    else return;
  }
  // Reached only when the tabs were replaced; the layer columns then follow the log type in each
  // of the cases above.
  CopyColumnFlags(FSetting.soil_edit_columns, styleColumns);
  ApplyTabVisibility(FSetting.tabs);
}

void TSoilEditForm::ApplyTabVisibility(const TSoilEditViewSetting& setting) {
  // A copy, because MainPageFlag hands out pointers that can be written through, while the
  // caller's setting is const.
  TSoilEditViewSetting flags = setting;
  const int pageCount = SheetPageControls->count();
  // Two ways to treat unused pages. Either their tabs vanish, or all tabs are shown and the unused
  // ones are drawn in grey by the window's own painting.
  if (setting.hide_unused_tab) {
    SheetPageControls->SetOwnerDraw(false);
    SiteTestPageControls->SetOwnerDraw(false);
    for (int i = 0; i < pageCount && i < 14; ++i) SheetPageControls->setTabVisible(i, *MainPageFlag(flags, i));
    for (int i = 0; i < SiteTestPageControls->count(); ++i) {
      SiteTestPageControls->setTabVisible(i, SiteTestPageFlag(flags, i));
      // A previous call in the other style may have disabled this sub-page, and nothing else here
      // would enable it again.
      SiteTestPageControls->widget(i)->setEnabled(true);
    }
    // Every page counts as in use, so a page change does not ask whether to start editing the
    // sheet.
    FTabStates.assign(static_cast<std::size_t>(pageCount), true);
  } else {
    for (int i = 0; i < pageCount; ++i) SheetPageControls->setTabVisible(i, true);
    for (int i = 0; i < SiteTestPageControls->count(); ++i) SiteTestPageControls->setTabVisible(i, true);
    FTabStates.resize(static_cast<std::size_t>(pageCount), false);
    SheetPageControls->SetOwnerDraw(true);
    SiteTestPageControls->SetOwnerDraw(true);
    for (int i = 0; i < pageCount && i < 14; ++i) FTabStates[static_cast<std::size_t>(i)] = *MainPageFlag(flags, i);
    // Unused in-situ sub-pages are disabled outright, while an unused main page stays enabled and
    // asks for confirmation when it is opened.
    for (int i = 0; i < SiteTestPageControls->count(); ++i)
      SiteTestPageControls->widget(i)->setEnabled(SiteTestPageFlag(flags, i));
  }
  for (int i = 0; i < pageCount; ++i) {
    QWidget* page = SheetPageControls->widget(i);
    // The basic information page keeps the states of its boxes. The in-situ page is left out
    // because one common state would overwrite those of its sub-pages, which get theirs one at a
    // time in the next loop.
    if (page == BasicInfoTab || page == SiteTestTab) continue;
    PropagateEnabled(page);
  }
  for (int i = 0; i < SiteTestPageControls->count(); ++i) PropagateEnabled(SiteTestPageControls->widget(i));
  // The Lugeon points grid stays disabled while it shows no test.
  if (LugeonCurrentTestNo() == -1) LugeonDetailSheet->setEnabled(false);
  // PropagateEnabled has just enabled every grid on enabled pages, so the detail grids that have
  // nothing to show must be switched off again after it.
  if (!GroundwaterSheetHolder().DetailEnabled) GroundwaterDetailSheet->setEnabled(false);
  FGridCommon.EnterMode = setting.enter_mode;
  for (TAdvStringGrid* grid : findChildren<TAdvStringGrid*>()) grid->MouseActions.DirectComboDrop = setting.auto_combo;
  SheetPageControls->SheetTabBar()->update();
  SiteTestPageControls->SheetTabBar()->update();
}

// Called before FShownPage is overwritten, so it still names the page being left.
void TSoilEditForm::SheetPageControlsChanging() { FPreviousPage = FShownPage; }

void TSoilEditForm::SheetPageControlsChange() {
  const int active = SheetPageControls->currentIndex();
  // Going back to the old page raises the same signal again; that second round must ask nothing
  // and move no focus.
  if (FRevertingPage) return;
  // The question is put only when a real page is being left, unused tabs are shown in grey and the
  // page now opened is one of them.
  if (FPreviousPage >= 0 && !FSetting.tabs.hide_unused_tab && active != FPreviousPage && active >= 0 &&
      static_cast<std::size_t>(active) < FTabStates.size() && !FTabStates[static_cast<std::size_t>(active)]) {
    if (!AskYes(u"シートを編集状態に変更しますか?"_s)) {
      FRevertingPage = true;
      // On a refusal the numbers put themselves right. Coming from page 2 to page 5, previous is 2
      // and shown is 5; setting page 2 again runs the signal, which makes shown 2. The next change
      // therefore starts from page 2 and not from the refused page.
      SheetPageControls->setCurrentIndex(FPreviousPage);
      FRevertingPage = false;
      return;
    }
    // The tab turns black and is not asked about again; the flag in the settings follows, so a
    // later ApplyTabVisibility keeps the page in use.
    FTabStates[static_cast<std::size_t>(active)] = true;
    if (bool* flag = MainPageFlag(FSetting.tabs, active)) *flag = true;
    SheetPageControls->SheetTabBar()->update();
  }
  if (QWidget* control = PageMainControl(active)) control->setFocus();
}

void TSoilEditForm::SiteTestPageControlsChange() {
  // Index 6 is the in-situ page, for which PageMainControl returns the sheet of the current
  // sub-page.
  if (QWidget* control = PageMainControl(6)) control->setFocus();
}

namespace {

void DrawTabCaption(QPainter& painter, const QString& caption, bool black, bool active, const QRect& rect) {
  QFont font = painter.font();
  // Set for active and inactive tabs alike; tabSizeHint has reserved the width the bold face
  // needs.
  font.setBold(active);
  painter.setFont(font);
  // Leaves two pixels of the tab's frame at the left, top and right and runs down to the lower
  // edge, where the active tab meets its page.
  if (active) painter.fillRect(rect.adjusted(2, 2, -2, 0), Qt::white);
  painter.setPen(black ? QColor(0, 0, 0) : QColor(192, 192, 192));
  painter.drawText(rect, Qt::AlignCenter, caption);
}

}  // namespace

void TSoilEditForm::SheetPageControlsDrawTab(QPainter& painter, int index, bool active, const QRect& rect) {
  // Before ApplyTabVisibility has filled the states there is nothing to choose a colour by, so no
  // caption is drawn.
  if (FTabStates.empty() || index < 0 || static_cast<std::size_t>(index) >= FTabStates.size()) return;
  DrawTabCaption(painter, SheetPageControls->tabText(index), FTabStates[static_cast<std::size_t>(index)], active,
                 rect);
}

void TSoilEditForm::SiteTestPageControlsDrawTab(QPainter& painter, int index, bool active, const QRect& rect) {
  QWidget* page = SiteTestPageControls->widget(index);
  if (!page) return;
  // The sub-pages have no list of states; whether the page is enabled decides between black and
  // grey.
  DrawTabCaption(painter, SiteTestPageControls->tabText(index), page->isEnabled(), active, rect);
}

bool TSoilEditForm::eventFilter(QObject* watched, QEvent* event) {
  // Watches the pages registered in BuildPages. Hide leads to the commit of that page through the
  // table, Show matters for the basic information page alone. The event is then passed on, so the
  // page itself still handles it.
  if (event->type() == QEvent::Show && watched == BasicInfoTab && !FDestroying) BasicInfoTabShow();
  if (event->type() == QEvent::Hide && !FDestroying) {
    for (const auto& [tab, handler] : FHideHandlers) {
      if (tab == watched) {
        (this->*handler)();
        break;
      }
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

// --- leaving a page commits its sheets ---

void TSoilEditForm::BasicInfoTabHide() {
  // While a document is being loaded the page may still show the previous one; storing it then
  // would mix old content into the new data. The same test guards each handler below.
  if (!FLoading) StoreBasicInfoPage();
}
void TSoilEditForm::InfoDatesTabHide() {
  if (FLoading) return;
  // This page carries two sheets, and both are committed, whichever of them was edited.
  StoreDateDrillingInfoSheet();
  StoreDateWaterInfoSheet();
}
void TSoilEditForm::RockSoilTabHide() {
  if (!FLoading) StoreRockSoilSheet();
}
void TSoilEditForm::FaultTabHide() {
  if (!FLoading) StoreFaultSheet();
}
void TSoilEditForm::FormationRockEraTabHide() {
  if (FLoading) return;
  CommitFormationRockSheet();
  StoreFormationEraSheet();
}
void TSoilEditForm::SPTTabHide() {
  if (!FLoading) StoreSPTSheet();
}
void TSoilEditForm::PermeabilityTabHide() {
  if (!FLoading) StorePermeabilitySheet();
}
void TSoilEditForm::LoadingTabHide() {
  if (!FLoading) StoreLoadingSheet();
}
void TSoilEditForm::PSWaveTabHide() {
  // One call covers the P wave and the S wave sheet, which are loaded and collected together as
  // well.
  if (!FLoading) StorePSWaveSheets();
}
void TSoilEditForm::LugeonTabHide() {
  if (!FLoading) StoreLugeonSheet();
}
void TSoilEditForm::GroundwaterTabHide() {
  if (!FLoading) StoreGroundwaterSheet();
}
void TSoilEditForm::OtherTestTabHide() {
  if (!FLoading) StoreOtherTestSheet();
}
void TSoilEditForm::SamplingTabHide() {
  if (!FLoading) CommitSamplingSheet();
}
void TSoilEditForm::CoreMassTabHide() {
  if (!FLoading) StoreCoreMassSheet();
}
void TSoilEditForm::DrillingDataTabHide() {
  if (!FLoading) StoreDrillingDataSheet();
}
void TSoilEditForm::MaxCoreRQDTabHide() {
  if (FLoading) return;
  // Maximum core length with RQD goes before core recovery, the same order as in the flag walk.
  CommitMaxCoreRQDSheet();
  CommitCoreAquisitionRateSheet();
}
void TSoilEditForm::PoreProtectionTabHide() {
  if (!FLoading) CommitPoreProtectionSheet();
}
void TSoilEditForm::ProtectionMeasurementTabHide() {
  if (FLoading) return;
  CommitProtectionSheet();
  CommitMeasurementSheet();
}
void TSoilEditForm::RemarkFreeTabHide() {
  if (FLoading) return;
  CommitRemarkSheet();
  CommitFreeSheet();
}

// --- the live preview in the viewer ---

void TSoilEditForm::StartPreview(const QStringList& switches) {
  // An explicitly set program wins; otherwise the viewer is looked for beside the editor's own
  // executable, independent of the working folder.
  const QString program = FPreviewProgram.isEmpty()
                              ? QDir(QCoreApplication::applicationDirPath()).filePath(u"stratview"_s)
                              : FPreviewProgram;
  if (!FPreview.Start(program, switches))
    ShowPlatformMessage(u"柱状図表示・印刷プログラムの起動に失敗"_s);
  for (const char16_t* name : {u"mpStart", u"mpStartJacicRock2015", u"mpStartJacicSoilAll2015",
                               u"mpStartJacicSoilSPT2015", u"mpStartJacicSlideAll2015", u"mpStartJacicSlideSPT2015",
                               u"mpStartJacicRock", u"mpStartJacicSoil", u"mpStartSlide"})
    MenuItem(QString::fromUtf16(name))->setVisible(false);
  // The nine start items give way to a single stop item; ResetPreviewMenus turns this round and
  // must know the same nine names.
  MenuItem(u"mpStop"_s)->setVisible(true);
  MenuItem(u"mpUpdate"_s)->setEnabled(true);
  // Reload waits for the viewer's first report of readiness. The update item is enabled already,
  // but mpUpdateClick drops the request until the state is 1.
  ReloadButton->setEnabled(false);
}

void TSoilEditForm::ResetPreviewMenus() {
  // The counterpart of StartPreview, used when the user stops the preview and when HandleReply
  // returns 4.
  for (const char16_t* name : {u"mpStart", u"mpStartJacicRock2015", u"mpStartJacicSoilAll2015",
                               u"mpStartJacicSoilSPT2015", u"mpStartJacicSlideAll2015", u"mpStartJacicSlideSPT2015",
                               u"mpStartJacicRock", u"mpStartJacicSoil", u"mpStartSlide"})
    MenuItem(QString::fromUtf16(name))->setVisible(true);
  MenuItem(u"mpStop"_s)->setVisible(false);
  MenuItem(u"mpUpdate"_s)->setEnabled(false);
  ReloadButton->setEnabled(false);
}

void TSoilEditForm::HandlePreviewMessage(std::uint32_t code) {
  // HandleReply keeps the connection's state and turns the raw code into a small step number; just
  // the effect on the menus and the sending of data is decided here. Step 1 allows updates, 5
  // blocks them, 4 returns to the start items and 6 sends the document.
  switch (FPreview.HandleReply(code)) {
    case 1:
      MenuItem(u"mpUpdate"_s)->setEnabled(true);
      ReloadButton->setEnabled(true);
      break;
    case 3:  // connected: ask ourselves for the data, as a queued call
      // Feeds in code 16 as if the viewer had sent it, but only after the present message has been
      // dealt with. With this as context, Qt drops the call if the window goes first.
      QMetaObject::invokeMethod(this, [this] { HandlePreviewMessage(16); }, Qt::QueuedConnection);
      break;
    case 4: ResetPreviewMenus(); break;
    case 5:
      MenuItem(u"mpUpdate"_s)->setEnabled(false);
      ReloadButton->setEnabled(false);
      break;
    case 6: mpUpdateClick(); break;
    default: break;
  }
}

void TSoilEditForm::mpStartClick() { StartPreview({}); }
// The letters are case sensitive: /R, /S and /L select other forms than /r, /s and /l in the
// handlers below.
void TSoilEditForm::mpStartJacicRock2015Click() { StartPreview({u"/R"_s}); }
void TSoilEditForm::mpStartJacicSoilAll2015Click() { StartPreview({u"/A"_s}); }
void TSoilEditForm::mpStartJacicSoilSPT2015Click() { StartPreview({u"/S"_s}); }
void TSoilEditForm::mpStartJacicSlideAll2015Click() { StartPreview({u"/M"_s}); }
void TSoilEditForm::mpStartJacicSlideSPT2015Click() { StartPreview({u"/L"_s}); }
void TSoilEditForm::mpStartJacicRockClick() { StartPreview({u"/r"_s}); }
void TSoilEditForm::mpStartJacicSoilClick() { StartPreview({u"/s"_s}); }
void TSoilEditForm::mpStartSlideClick() { StartPreview({u"/l"_s}); }

void TSoilEditForm::mpStopClick() {
  FPreview.Close();
  // The menus are reset directly, without waiting for a reply from a viewer that has just been
  // closed.
  ResetPreviewMenus();
}

void TSoilEditForm::mpUpdateClick() {
  if (FPreview.GetState() != 1) return;  // a request while a text is unacknowledged is dropped
  // Without this the preview would lack the text still being typed in the focused cell or box.
  CommitFocusedEdit();
  TBoringLogData document;
  TBoringVersion target(0);
  // Supplies the document and the target version for the text below; on false nothing is sent, and
  // the viewer keeps what it shows.
  if (!CheckDataDisappearance(*this, document, target)) return;
  QString text;
  // Errors of the conversion are to appear as the one message below, so the separate ones are held
  // back. They are switched on again straight after the call, before any return, or later errors
  // elsewhere would stay silent.
  SetShowErrorMessage(false);
  const bool built = WriteBedText(text, document, target);
  SetShowErrorMessage(true);
  // A text can be built and still be too long for the connection to the viewer; both cases end
  // without sending.
  if (!built || !GevPipeTextFits(text)) {
    ShowPlatformMessage(u"データ変換失敗"_s);
    return;
  }
  FPreview.Send(text);
}

void TSoilEditForm::ReloadButtonClick() { mpUpdateClick(); }

// --- add-ons ---

void TSoilEditForm::AddAddonMenus() {
  const TDirIvazavAdditionalManager& manager = TDirIvazavAdditionalManager::GetInstance();
  for (int i = 0; i < manager.Count(); ++i) {
    const TDirIvazavAdditionalInfo* addon = manager.GetItem(i);
    // Each add-on gets the main menu, a function with which to add items and its own Id, and
    // builds its entries itself.
    addon->GetMenu(SoilEditMainMenu, &stratedit::AddAddonMenuItem, addon->Id);
  }
}

std::int32_t TSoilEditForm::AddAddonMenuItem(QMenu* parent, QAction** item) {
  // Created without a caption. The add-on receives it through item and fills it in; the number in
  // its data is later used by the click handlers to find the add-on.
  auto* action = new QAction(parent);
  parent->addAction(action);
  const QString parentName = parent->objectName();
  // The menu the item was put in decides what a click does: under "mfAddon" the add-on works on a
  // fresh copy of the document, elsewhere it is simply called.
  void (TSoilEditForm::*handler)(QObject*) = &TSoilEditForm::maAddonClick;
  if (parentName == u"mfAddon"_s) handler = &TSoilEditForm::mfAddonClick;
  else if (parentName == u"msAddon"_s) handler = &TSoilEditForm::msAddonClick;
  connect(action, &QAction::triggered, this, [this, action, handler] { (this->*handler)(action); });
  *item = action;
  // BuildMenus creates the add-on menus hidden, and the first item makes its menu visible.
  parent->menuAction()->setVisible(true);
  return 1;
}

std::int32_t TSoilEditForm::AddonDataAccessor(std::int32_t kind, TBoringLogData** data) {
  // Result codes: 1 for a negative kind or a null pointer, -1 for a kind above 0, and 0 when kind
  // 0 has been served.
  if (kind < 0 || !data) return 1;
  if (kind > 0) return -1;
  TBoringLogData document;
  // Collected into a local document first, because CollectDocument itself still reads parts of
  // FCurrentData. What the add-on gets is a pointer to the member, which remains the window's own
  // and changes with the next document.
  CollectDocument(document, true);
  FCurrentData = document;
  *data = &FCurrentData;
  return 0;
}

void TSoilEditForm::mfAddonClick(QObject* sender) {
  auto* item = qobject_cast<QAction*>(sender);
  if (!item) return;
  TBoringLogData document;
  // The add-on gets a temporary document with the present content of the sheets, so that a command
  // which changes nothing leaves the editor's data alone.
  CollectDocument(document, true);
  // The sheets fill only the header and the data lists, so the version and agency have to come
  // from the settings.
  document.Version.Version = FSetting.target_version;
  document.Version.Agency = FSetting.target_agency;
  document.Info.LogStyle = FSetting.log_type;
  const TDirIvazavAdditionalManager& manager = TDirIvazavAdditionalManager::GetInstance();
  const TDirIvazavAdditionalInfo* addon = manager.FindByTag(item->data().toInt());
  if (!addon) return;
  addon->SetCurrentData(&document);
  // The value 1 says that the document was changed. Then the whole path of opening a file is
  // repeated: settings, set-up for the log type, loading into the sheets. Any other value discards
  // the temporary.
  if (addon->OnMenu(item) == 1) {
    ClearModified();
    FSetting.target_version = document.Version.Version;
    FSetting.target_agency = document.Version.Agency;
    FSetting.log_type = document.Info.LogStyle;
    ApplyLogType();
    LoadDocumentToSheets(document);
    // Has to precede the SetCurrentData call at the end, so that the add-on then sees the accepted
    // document through FCurrentData.
    FCurrentData = document;
    // Changed by the add-on and saved nowhere yet: the close asks for it.
    FModified = true;
    UpdateCaption();
  }
  // The temporary goes with this call: the add-on holds the editor document again.
  addon->SetCurrentData(&FCurrentData);
}

void TSoilEditForm::maAddonClick(QObject* sender) {
  auto* item = qobject_cast<QAction*>(sender);
  if (!item) return;
  // Here the document is not collected beforehand and the result of OnMenu is not used; an add-on
  // that wants the data asks for it through the accessor.
  if (const TDirIvazavAdditionalInfo* addon = TDirIvazavAdditionalManager::GetInstance().FindByTag(item->data().toInt()))
    addon->OnMenu(item);
}

void TSoilEditForm::msAddonClick(QObject* sender) { maAddonClick(sender); }
