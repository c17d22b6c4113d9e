/*
 * Builds the display-settings form, fills it from a view setting and the editor settings, and
 * writes the choices back. ShowSheetSettingDialog drives it: construct, LoadControls, run modally,
 * then StoreControls only when the dialog was accepted. The preset buttons change controls alone,
 * while the button for the standard tab set writes into the shared editor settings and saves them
 * while the dialog is still open. Both depend on the log style that LoadControls keeps, so loading
 * has to come before any click. One table pairs tab boxes with flags and serves loading, storing
 * and presets alike.
 */
#include "Soileditsheetsettingdlg.h"

#include "Bededitsettingdata.h"
#include "Modaldlgutil.h"
#include "ZrMessage.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <memory>

using namespace Qt::Literals::StringLiterals;

std::function<void(TSoilEditSheetSettingDialog&)> TSoilEditSheetSettingDialog::ModalHook;

namespace {

// The captions of the eight log styles, in flag order 1, 2, 4, ..., 128.
constexpr std::array<QStringView, kLogTypeCount> kLogStyleCaptions = {
    u"岩盤ボーリング-JACIC S61版",
    u"土質ボーリング-JACIC S61版",
    u"地すべりボーリング-土木研究所H04版",
    u"岩盤ボーリング-JACIC H2706版",
    u"土質ボーリング(オールコア)-JACIC H2706版",
    u"土質ボーリング(標準貫入試験)-JACIC H2706版",
    u"地すべりボーリング(オールコア)-JACIC H2706版",
    u"地すべりボーリング(標準貫入試験)-JACIC H2706版",
};

// The eleven tab boxes that the dialog reads and writes, with the flags they show; the three
// always-shown tabs have boxes but no flag here.
using D = TSoilEditSheetSettingDialog;
using V = TSoilEditViewSetting;
// Pointers to members let one loop move all the pairs. A further selectable tab needs its box
// created in BuildControls and a row in the table below; without the row its box is neither loaded
// nor stored.
struct TTabBox {
  QCheckBox* D::*box;
  bool V::*flag;
};
constexpr std::array<TTabBox, 11> kTabBoxes = {{
    {&D::FaultCheck, &V::fault},
    {&D::FormationRockEraCheck, &V::formation_rock_era},
    {&D::SPTCheck, &V::spt},
    {&D::SiteTestCheck, &V::site_test},
    {&D::SamplingCheck, &V::sampling},
    {&D::CoreMassCheck, &V::core_mass},
    {&D::DrillingDataCheck, &V::drilling_data},
    {&D::MaxCoreRQDCheck, &V::max_core_rqd},
    {&D::PoreProtectionCheck, &V::pore_protection},
    {&D::ProtectionMeasurementCheck, &V::protection_measurement},
    {&D::RemarkFreeCheck, &V::remark_free},
}};

// The log styles the rock, soil and landslide buttons load: a 2015 style keeps to the 2015
// styles (the SPT variants when the current style is one), every other style to the old ones.
struct TPresetRow {
  std::array<std::int32_t, 3> current;  // the current styles of the row (0: unused)
  std::array<std::int32_t, 3> presets;  // rock, soil, landslide
};
// Both rows load 8 for rock, which has no SPT variant. With current style 128 the soil button
// therefore loads 32 and the rock button 8; with 64 they load 16 and 8.
constexpr std::array<TPresetRow, 2> kPresets = {{
    {{8, 16, 64}, {8, 16, 64}},
    {{32, 128, 0}, {8, 32, 128}},
}};
constexpr std::array<std::int32_t, 3> kOldPresets = {1, 2, 4};

// Has to equal the number of items given to EnterSettingRadio, because the item index is itself
// the stored Enter mode.
constexpr int kEnterModeCount = 4;

QCheckBox* NewCheck(const QString& caption, QWidget* parent, QLayout* layout) {
  auto* box = new QCheckBox(caption, parent);
  layout->addWidget(box);
  return box;
}

QPushButton* NewButton(const QString& caption, QWidget* parent, QLayout* layout) {
  auto* button = new QPushButton(caption, parent);
  // Push buttons in a QDialog are auto-default unless told otherwise, and a focused one would then
  // take the Enter key. Switched off here, Enter stays with the one button made default, OkButton.
  button->setAutoDefault(false);
  layout->addWidget(button);
  return button;
}

}  // namespace

// --- radio group ---

TSoilEditRadioGroup::TSoilEditRadioGroup(const QString& caption, const QStringList& items, int columns,
                                         QWidget* parent)
    : QGroupBox(caption, parent), FGroup(new QButtonGroup(this)) {
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(6, 2, 6, 2);
  layout->setVerticalSpacing(1);
  const int count = static_cast<int>(items.size());
  // Rounds up, so a last, partly filled column still fits. Two items in two columns give (2 + 1) /
  // 2 = 1 row and sit side by side; four items in one column give 4 rows.
  const int rows = (count + columns - 1) / std::max(columns, 1);
  for (int i = 0; i < count; ++i) {
    auto* radio = new QRadioButton(items.at(i), this);
    layout->addWidget(radio, i % rows, i / rows);
    // The item's position serves as its button id, which is what lets ItemIndex return checkedId
    // directly, including its -1 when nothing is checked.
    FGroup->addButton(radio, i);
    FItems.push_back(radio);
  }
}

int TSoilEditRadioGroup::ItemIndex() const { return FGroup->checkedId(); }

void TSoilEditRadioGroup::SetItemIndex(int index) {
  // An exclusive group does not let its checked button be unchecked, so clearing the choice with
  // an index outside the items works only while exclusivity is off.
  FGroup->setExclusive(false);
  for (int i = 0; i < Count(); ++i) FItems[static_cast<size_t>(i)]->setChecked(i == index);
  FGroup->setExclusive(true);
}

// --- the dialog ---

TSoilEditSheetSettingDialog::TSoilEditSheetSettingDialog(QWidget* owner, TBedEditSettingData& settings)
    : QDialog(owner), FSettings(settings) {
  setWindowTitle(u"表示設定"_s);
  setFont(ModalDialogFont());
  BuildControls();
  // The designed client area; the layout widens it where the dialogs' font needs more room.
  resize(645, 454);
}

TSoilEditSheetSettingDialog::~TSoilEditSheetSettingDialog() = default;

// Runs once, from the constructor. The public control pointers have no value before it; the
// controls belong to the dialog or its panels through their Qt parents and are deleted with them.
void TSoilEditSheetSettingDialog::BuildControls() {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(6, 6, 6, 6);
  outer->setSpacing(4);
  auto* top = new QHBoxLayout;
  top->setSpacing(6);
  outer->addLayout(top, 1);

  // Left: the tabs.
  TabShowGroup = new QGroupBox(u"項目タブの表示設定"_s, this);
  auto* tabs = new QVBoxLayout(TabShowGroup);
  tabs->setContentsMargins(6, 2, 6, 2);
  tabs->setSpacing(2);
  BasicInfoCheck = NewCheck(u"基本情報"_s, TabShowGroup, tabs);
  InfoDatesCheck = NewCheck(u"日々の情報"_s, TabShowGroup, tabs);
  RockSoilCheck = NewCheck(u"層情報"_s, TabShowGroup, tabs);
  // These three are fixed on and greyed out. They are missing from kTabBoxes, so neither loading,
  // storing nor a preset touches them.
  for (QCheckBox* always : {BasicInfoCheck, InfoDatesCheck, RockSoilCheck}) {
    always->setChecked(true);
    always->setEnabled(false);
  }
  FaultCheck = NewCheck(u"断層・破砕帯"_s, TabShowGroup, tabs);
  FormationRockEraCheck = NewCheck(u"地層岩体・地質時代区分"_s, TabShowGroup, tabs);
  SPTCheck = NewCheck(u"標準貫入試験"_s, TabShowGroup, tabs);
  SiteTestCheck = NewCheck(u"原位置試験"_s, TabShowGroup, tabs);
  SamplingCheck = NewCheck(u"試料採取・室内試験"_s, TabShowGroup, tabs);
  CoreMassCheck = NewCheck(u"コア質量"_s, TabShowGroup, tabs);
  DrillingDataCheck = NewCheck(u"削孔・送水情報"_s, TabShowGroup, tabs);
  MaxCoreRQDCheck = NewCheck(u"最大コア長・RQD"_s, TabShowGroup, tabs);
  PoreProtectionCheck = NewCheck(u"孔径・孔壁保護"_s, TabShowGroup, tabs);
  ProtectionMeasurementCheck = NewCheck(u"保孔管・機器設置"_s, TabShowGroup, tabs);
  RemarkFreeCheck = NewCheck(u"備考・フリー情報"_s, TabShowGroup, tabs);
  tabs->addStretch(1);
  top->addWidget(TabShowGroup);

  // Middle: the options, the Enter group on top.
  MainPanel = new QWidget(this);
  auto* main = new QVBoxLayout(MainPanel);
  main->setContentsMargins(0, 0, 0, 0);
  main->setSpacing(2);
  // The order of the items is the meaning of enter_mode 0 to 3; reordering them would change what
  // existing settings select.
  EnterSettingRadio = new TSoilEditRadioGroup(
      u"エンターキーの動作"_s, {u"何もしない"_s, u"Tabと同じ動作"_s, u"一つ下へ移動"_s, u"Tabを開始したセルの下へ移動"_s}, 1,
      MainPanel);
  // This choice remains when LoadControls is given an Enter mode outside 0 to 3.
  EnterSettingRadio->SetItemIndex(3);
  main->addWidget(EnterSettingRadio);
  AutoIMECheck = NewCheck(u"日本語IMEの自動切り替えをする"_s, MainPanel, main);
  AutoIMECheck->setChecked(true);
  // Starts with no item chosen; LoadControls makes the first choice. Until then ItemIndex is -1,
  // which StoreControls would write as auto_combo false.
  ComboSettingRadio = new TSoilEditRadioGroup(
      u"選択できるセルの動作"_s, {u"編集時に選択肢を自動表示する"_s, u"編集時に↓キーを押すまで表示しない"_s}, 1, MainPanel);
  main->addWidget(ComboSettingRadio);
  AutoCollectSPTCheck = NewCheck(u"標準貫入試験で貫入量を自動で補う"_s, MainPanel, main);
  AutoCollectSPTCheck->setChecked(true);
  CoreAquisitionRateRadios = new TSoilEditRadioGroup(
      u"コア採取率の入力"_s, {u"削孔・送水情報と合わせて入力"_s, u"最大コア長・RQDのタブで独立入力"_s}, 1, MainPanel);
  CoreAquisitionRateRadios->SetItemIndex(0);
  main->addWidget(CoreAquisitionRateRadios);
  PoreLoadingValueTypeRadios =
      new TSoilEditRadioGroup(u"孔内載荷試験・変形係数の表示"_s, {u"指数形式"_s, u"実数形式"_s}, 2, MainPanel);
  PoreLoadingValueTypeRadios->SetItemIndex(0);
  main->addWidget(PoreLoadingValueTypeRadios);
  main->addStretch(1);
  top->addWidget(MainPanel, 1);

  // Right: OK and Cancel on top, the three presets below them.
  CommandPanel = new QWidget(this);
  auto* commands = new QVBoxLayout(CommandPanel);
  commands->setContentsMargins(0, 6, 0, 0);
  commands->setSpacing(6);
  OkButton = NewButton(u"設定"_s, CommandPanel, commands);
  OkButton->setDefault(true);
  CancelButton = NewButton(u"キャンセル"_s, CommandPanel, commands);
  commands->addSpacing(24);
  InitRockTabButton = NewButton(u"地質調査向け項目タブ設定にする"_s, CommandPanel, commands);
  InitSoilTabButton = NewButton(u"土質調査向け項目タブ設定にする"_s, CommandPanel, commands);
  InitSlideTabButton = NewButton(u"地すべり調査向け項目タブ設定にする"_s, CommandPanel, commands);
  commands->addStretch(1);
  top->addWidget(CommandPanel);

  // Along the bottom.
  HideUnusedTabCheck = new QCheckBox(u"選択しなかったタブは非表示にする"_s, this);
  outer->addWidget(HideUnusedTabCheck);
  BottomPanel = new QWidget(this);
  auto* bottom = new QHBoxLayout(BottomPanel);
  bottom->setContentsMargins(0, 0, 0, 0);
  bottom->setSpacing(8);
  SetShowDefaultButton = NewButton(u"現在の項目タブの表示設定を標準にする"_s, BottomPanel, bottom);
  SaveSettingGroup = new QGroupBox(u"保存設定"_s, BottomPanel);
  auto* save = new QVBoxLayout(SaveSettingGroup);
  save->setContentsMargins(6, 2, 6, 2);
  AddZeroCheck = NewCheck(u"緯度経度が一桁の場合は0を補って出力する"_s, SaveSettingGroup, save);
  bottom->addWidget(SaveSettingGroup, 1);
  outer->addWidget(BottomPanel);

  // OK and Cancel only end the dialog with a result. Moving the values is left to
  // ShowSheetSettingDialog, which looks at that result.
  connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(InitRockTabButton, &QPushButton::clicked, this, &TSoilEditSheetSettingDialog::InitRockTabButtonClick);
  connect(InitSoilTabButton, &QPushButton::clicked, this, &TSoilEditSheetSettingDialog::InitSoilTabButtonClick);
  connect(InitSlideTabButton, &QPushButton::clicked, this, &TSoilEditSheetSettingDialog::InitSlideTabButtonClick);
  connect(SetShowDefaultButton, &QPushButton::clicked, this, &TSoilEditSheetSettingDialog::SetShowDefaultButtonClick);
}

void TSoilEditSheetSettingDialog::LoadControls(const TSoilEditViewSetting& setting, std::int32_t /*targetVersion*/,
                                               std::int32_t logType) {
  FLogType = logType;
  if (setting.enter_mode >= 0 && setting.enter_mode < kEnterModeCount) EnterSettingRadio->SetItemIndex(setting.enter_mode);
  AutoIMECheck->setChecked(setting.auto_ime);
  ComboSettingRadio->SetItemIndex(setting.auto_combo ? 0 : 1);
  AutoCollectSPTCheck->setChecked(FSettings.auto_collect_spt);
  CoreAquisitionRateRadios->SetItemIndex(setting.core_aquisition_rate_indipended ? 1 : 0);
  // The stored value runs opposite to the item index: 1 is the first item, and anything else shows
  // the second. A stored 2 would thus come back from StoreControls as 0.
  PoreLoadingValueTypeRadios->SetItemIndex(FSettings.pore_loading_value_type == 1 ? 0 : 1);
  HideUnusedTabCheck->setChecked(setting.hide_unused_tab);
  AddZeroCheck->setChecked(FSettings.cood_add_zero);
  for (const TTabBox& tab : kTabBoxes) (this->*tab.box)->setChecked(setting.*tab.flag);
}

// Members without a control here, such as the in-situ sub-sheet flags, keep the values the
// caller's record already has.
void TSoilEditSheetSettingDialog::StoreControls(TSoilEditViewSetting& setting) {
  for (const TTabBox& tab : kTabBoxes) setting.*tab.flag = (this->*tab.box)->isChecked();
  const int enter = EnterSettingRadio->ItemIndex();
  // With no radio button chosen the index is -1, and the record keeps its previous mode.
  if (enter >= 0 && enter < kEnterModeCount) setting.enter_mode = enter;
  setting.auto_combo = ComboSettingRadio->ItemIndex() == 0;
  setting.auto_ime = AutoIMECheck->isChecked();
  setting.hide_unused_tab = HideUnusedTabCheck->isChecked();
  setting.core_aquisition_rate_indipended = CoreAquisitionRateRadios->ItemIndex() == 1;
  // Editor-wide, whatever view setting is stored.
  FSettings.pore_loading_value_type = PoreLoadingValueTypeRadios->ItemIndex() == 0 ? 1 : 0;
  FSettings.auto_collect_spt = AutoCollectSPTCheck->isChecked();
  FSettings.cood_add_zero = AddZeroCheck->isChecked();
}

void TSoilEditSheetSettingDialog::ApplyTabPreset(std::int32_t logType) {
  // In the defaults of type 0 all eleven flags shown by the boxes are off, so the result never
  // depends on what was checked before the click.
  TSoilEditViewSetting preset(0);
  FSettings.GetTabs(logType, preset);
  for (const TTabBox& tab : kTabBoxes) (this->*tab.box)->setChecked(preset.*tab.flag);
  CoreAquisitionRateRadios->SetItemIndex(preset.core_aquisition_rate_indipended ? 1 : 0);
}

std::int32_t TSoilEditSheetSettingDialog::PresetLogType(int preset) const {
  // The zero test keeps the unused cell of the second row from matching a log style of 0, which
  // belongs with the old presets.
  for (const TPresetRow& row : kPresets)
    for (std::int32_t current : row.current)
      if (current != 0 && current == FLogType) return row.presets[static_cast<size_t>(preset)];
  // Reached by the styles 1, 2 and 4 and by every value outside the table, 0 and 4098 included.
  return kOldPresets[static_cast<size_t>(preset)];
}

void TSoilEditSheetSettingDialog::InitRockTabButtonClick() { ApplyTabPreset(PresetLogType(0)); }

void TSoilEditSheetSettingDialog::InitSoilTabButtonClick() { ApplyTabPreset(PresetLogType(1)); }

void TSoilEditSheetSettingDialog::InitSlideTabButtonClick() { ApplyTabPreset(PresetLogType(2)); }

void TSoilEditSheetSettingDialog::SetShowDefaultButtonClick() {
  const int index = LogTypeIndex(FLogType);
  // Styles 0 and 4098 have no index and stop here, before the index is used to pick a caption.
  // Style 32 gives index 5, the sixth caption.
  if (index < 0) {
    ShowPlatformMessage(u"設定できない柱状図様式です"_s);
    return;
  }
  const QString question =
      u"柱状図様式\""_s + kLogStyleCaptions[static_cast<size_t>(index)].toString() + u"\"の標準設定を変更します"_s;
  if (ShowPlatformMessage(question, QString(), TZrMsgButtons::YesNo, TZrMsgIcon::Question) != ZrMsgYes) return;
  // A scratch record takes the choices, so the view setting being edited stays unchanged until the
  // dialog is accepted. StoreControls also puts the three editor-wide options into FSettings; they
  // are saved along with the tabs, and a later Cancel does not take them back.
  TSoilEditViewSetting standard(0);
  StoreControls(standard);
  FSettings.SetTabs(FLogType, standard);
  SaveBedEditSetting(FSettings, GetBedEditSettingPath());  // a failed save leaves its error record
}

void TSoilEditSheetSettingDialog::keyPressEvent(QKeyEvent* event) {
  // QDialog would reject on Esc, so the key is consumed before the base class sees it. The click
  // goes through the normal signal, and the confirmation question still appears.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    SetShowDefaultButton->click();
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool ShowSheetSettingDialog(TSoilEditViewSetting& setting, std::int32_t targetVersion, std::int32_t logType,
                            TBedEditSettingData& settings) {
  // The unique_ptr deletes the dialog on return even when it has a parent window; with no active
  // window the parent is null and the dialog stands alone.
  const auto dialog = std::make_unique<TSoilEditSheetSettingDialog>(QApplication::activeWindow(), settings);
  dialog->LoadControls(setting, targetVersion, logType);
  const bool result = RunModalDialog(*dialog, TSoilEditSheetSettingDialog::ModalHook);
  // The dialog has closed but still exists, so its controls can be read. After a cancel the view
  // setting is left as it was passed in.
  if (result) dialog->StoreControls(setting);
  return result;
}
