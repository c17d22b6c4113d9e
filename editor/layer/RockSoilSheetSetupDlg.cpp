/*
 * Lets the user tick which layer columns are edited, plus three general options, and can store the
 * ticks as the standard of a log style. Everything runs on one index from 0 to 20 that links
 * record flag, caption, object name and check box. SetColumns loads the boxes and GetColumns reads
 * them back, both passing over the columns that are always shown. The preset buttons only change
 * ticks, while the button for the standard writes to the settings at once, whether or not the
 * dialog is accepted later.
 */
#include "RockSoilSheetSetupDlg.h"

#include "Bededitsettingdata.h"
#include "Modaldlgutil.h"
#include "ZrMessage.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

std::function<void(TRockFormSheetSeetupDialog&)> TRockFormSheetSeetupDialog::ModalHook;

namespace {

// The record's flags in index order.
constexpr std::array<bool TSoilEditColumns::*, 21> kFlags = {
    &TSoilEditColumns::depth,          &TSoilEditColumns::rock_name,
    &TSoilEditColumns::enh_depth,      &TSoilEditColumns::eng_class,
    &TSoilEditColumns::color,          &TSoilEditColumns::weather,
    &TSoilEditColumns::altaration,     &TSoilEditColumns::crush,
    &TSoilEditColumns::hard_sediment,  &TSoilEditColumns::core_shape,
    &TSoilEditColumns::crack_state,    &TSoilEditColumns::dencity,
    &TSoilEditColumns::consistency,    &TSoilEditColumns::rock_class,
    &TSoilEditColumns::observed_article, &TSoilEditColumns::observed_upper_depth,
    &TSoilEditColumns::observed_lower_depth, &TSoilEditColumns::observed_line,
    &TSoilEditColumns::show_command_panel, &TSoilEditColumns::force_show_inputed_column,
    &TSoilEditColumns::auto_line_edge,
};

// Flags the dialog never changes (the always-shown columns).
constexpr bool IsFixedFlag(int index) { return index <= 2 || (index >= 14 && index <= 16); }
// Indices 18 to 20 are general options rather than columns, so the presets leave them alone.
constexpr bool IsOptionFlag(int index) { return index >= 18; }

// Indexed like kFlags; a caption out of place would label a box that drives another flag.
const char16_t* const kCaptions[21] = {
    u"下端深度", u"地質・土質名", u"小区分下端深度", u"地盤材料の工学的分類", u"色調", u"風化の程度",
    u"変質の状態", u"破砕度", u"硬軟区分", u"コア形状", u"割れ目の状態", u"相対密度", u"相対稠度",
    u"岩級区分", u"観察記事", u"観察記事上端深度", u"観察記事下端深度", u"観察記事下線",
    u"入力補助シートを表示する", u"読み込み時にはデータのある項目をすべて表示する",
    u"層境界の下端に観察記事の下端線を自動で追加",
};

// Object names in the same order as kFlags, so a box can be found by name.
const char* const kNames[21] = {
    "DepthCheck", "RockNameCheck", "EnhDepthCheck", "EngClassCheck", "ColorCheck", "WeatherCheck",
    "AltarationCheck", "CrushCheck", "HardSedimentCheck", "CoreShapeCheck", "CrackStateCheck",
    "DensityCheck", "ConsistencyCheck", "RockClassCheck", "ObservedArticleCheck",
    "ObservedArticleUpperDepthCheck", "ObservedArticleLowerDepthCheck", "ObservedLineCheck",
    "ShowCommandCheck", "ForceShowInputedColumnCheck", "AutoLineEdgeCheck",
};

}  // namespace

// Only a reference to the settings is kept, so they must outlive the dialog.
TRockFormSheetSeetupDialog::TRockFormSheetSeetupDialog(QWidget* owner, TBedEditSettingData& settings)
    : QDialog(owner), FSettings(settings) {
  setWindowTitle(u"層情報の表示項目の設定"_s);
  setFont(ModalDialogFont());
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

  std::array<QCheckBox*, 21> boxes{};
  for (int i = 0; i < 21; ++i) {
    boxes[i] = new QCheckBox(QString::fromUtf16(kCaptions[i]), this);
    boxes[i]->setObjectName(QString::fromLatin1(kNames[i]));
    // Always-shown columns appear ticked and disabled, and SetColumns does not touch them
    // afterwards.
    if (IsFixedFlag(i)) {
      boxes[i]->setChecked(true);
      boxes[i]->setEnabled(false);
    }
    // Just a starting state; SetColumns overwrites it with the record's value.
    if (IsOptionFlag(i)) boxes[i]->setChecked(true);
  }
  // The members must be assigned in index order, because Boxes() rebuilds the same array from
  // them.
  DepthCheck = boxes[0];
  RockNameCheck = boxes[1];
  EnhDepthCheck = boxes[2];
  EngClassCheck = boxes[3];
  ColorCheck = boxes[4];
  WeatherCheck = boxes[5];
  AltarationCheck = boxes[6];
  CrushCheck = boxes[7];
  HardSedimentCheck = boxes[8];
  CoreShapeCheck = boxes[9];
  CrackStateCheck = boxes[10];
  DensityCheck = boxes[11];
  ConsistencyCheck = boxes[12];
  RockClassCheck = boxes[13];
  ObservedArticleCheck = boxes[14];
  ObservedArticleUpperDepthCheck = boxes[15];
  ObservedArticleLowerDepthCheck = boxes[16];
  ObservedLineCheck = boxes[17];
  ShowCommandCheck = boxes[18];
  ForceShowInputedColumnCheck = boxes[19];
  AutoLineEdgeCheck = boxes[20];

  auto* outer = new QHBoxLayout(this);
  ColumnGroup = new QGroupBox(u"編集する項目"_s, this);
  ColumnGroup->setObjectName(u"ColumnGroup"_s);
  auto* columns = new QVBoxLayout(ColumnGroup);
  columns->setSpacing(2);
  for (int i = 0; i <= 17; ++i) {
    // The eighteen column boxes move into the group box; the three options keep the dialog as
    // parent and go into the middle layout.
    boxes[i]->setParent(ColumnGroup);
    columns->addWidget(boxes[i]);
  }
  outer->addWidget(ColumnGroup);

  auto* middle = new QVBoxLayout;
  middle->addWidget(ForceShowInputedColumnCheck);
  middle->addWidget(ShowCommandCheck);
  middle->addWidget(AutoLineEdgeCheck);
  middle->addSpacing(16);
  const auto button = [this](const char16_t* caption, const char* name) {
    auto* b = new QPushButton(QString::fromUtf16(caption), this);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
  };
  InitRockTabButton = button(u"地質調査向け項目設定にする", "InitRockTabButton");
  InitSoilTabButton = button(u"土質調査向け項目設定にする", "InitSoilTabButton");
  InitSlideTabButton = button(u"地すべり調査向け項目設定にする", "InitSlideTabButton");
  SetShowDefaultButton = button(u"現在の編集項目の設定を標準にする", "SetShowDefaultButton");
  middle->addWidget(InitRockTabButton);
  middle->addWidget(InitSoilTabButton);
  middle->addWidget(InitSlideTabButton);
  middle->addStretch(1);
  middle->addWidget(SetShowDefaultButton);
  outer->addLayout(middle);

  auto* right = new QVBoxLayout;
  OkButton = button(u"設定", "OkButton");
  // The helper turns auto-default off for each button, so this explicit default makes Enter
  // confirm the dialog.
  OkButton->setDefault(true);
  CancelButton = button(u"キャンセル", "CancelButton");
  right->addWidget(OkButton);
  right->addWidget(CancelButton);
  right->addStretch(1);
  outer->addLayout(right);
  outer->setSizeConstraint(QLayout::SetFixedSize);

  connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(InitRockTabButton, &QPushButton::clicked, this, &TRockFormSheetSeetupDialog::InitRockTabButtonClick);
  connect(InitSoilTabButton, &QPushButton::clicked, this, &TRockFormSheetSeetupDialog::InitSoilTabButtonClick);
  connect(InitSlideTabButton, &QPushButton::clicked, this, &TRockFormSheetSeetupDialog::InitSlideTabButtonClick);
  connect(SetShowDefaultButton, &QPushButton::clicked, this, &TRockFormSheetSeetupDialog::SetShowDefaultButtonClick);
}

TRockFormSheetSeetupDialog::~TRockFormSheetSeetupDialog() = default;

// Must follow the order of kFlags, since callers pair boxes[i] with kFlags[i].
std::array<QCheckBox*, 21> TRockFormSheetSeetupDialog::Boxes() const {
  return {DepthCheck,       RockNameCheck,    EnhDepthCheck,   EngClassCheck,  ColorCheck,
          WeatherCheck,     AltarationCheck,  CrushCheck,      HardSedimentCheck, CoreShapeCheck,
          CrackStateCheck,  DensityCheck,     ConsistencyCheck, RockClassCheck, ObservedArticleCheck,
          ObservedArticleUpperDepthCheck, ObservedArticleLowerDepthCheck, ObservedLineCheck,
          ShowCommandCheck, ForceShowInputedColumnCheck, AutoLineEdgeCheck};
}

// Keeps the log type for the preset and standard buttons. Fixed flags are skipped, so those boxes
// stay ticked even if the record says otherwise.
void TRockFormSheetSeetupDialog::SetColumns(const TSoilEditColumns& columns, std::int32_t logType) {
  FLogType = logType;
  const auto boxes = Boxes();
  for (int i = 0; i < 21; ++i)
    if (!IsFixedFlag(i)) boxes[i]->setChecked(columns.*kFlags[i]);
}

// Fixed flags in the passed record keep the value they came with, so a caller that needs them set
// has to fill the record first.
void TRockFormSheetSeetupDialog::GetColumns(TSoilEditColumns& columns) const {
  const auto boxes = Boxes();
  for (int i = 0; i < 21; ++i)
    if (!IsFixedFlag(i)) columns.*kFlags[i] = boxes[i]->isChecked();
}

// The record gets the general defaults first and is then handed to the settings for the target
// style. Only column ticks are taken over; the dialog's option boxes keep the user's choice.
void TRockFormSheetSeetupDialog::ApplyStyleStandard(std::int32_t target) {
  TSoilEditColumns standard;
  SetDefaultSoilEditColumns(standard, 0);
  FSettings.GetSoilEditColumns(target, standard);
  const auto boxes = Boxes();
  for (int i = 0; i < 21; ++i)
    if (!IsFixedFlag(i) && !IsOptionFlag(i)) boxes[i]->setChecked(standard.*kFlags[i]);
}

// Maps a preset button (0 rock, 1 soil, 2 landslide) to a style of the same family as the current
// log. With log type 32, button 2 gives 128; with 16 it gives 64. The rock style 8 serves both
// newer families, so button 0 gives 8 for either. Log types not listed use the older styles 1, 2
// and 4, and an unknown button gives 0.
std::int32_t TRockFormSheetSeetupDialog::TargetStyle(std::int32_t logType, int button) {
  static constexpr std::int32_t kOld[3] = {1, 2, 4};
  static constexpr std::int32_t kAllCore[3] = {8, 16, 64};
  static constexpr std::int32_t kSpt[3] = {8, 32, 128};
  if (button < 0 || button > 2) return 0;
  switch (logType) {
    case 8: case 16: case 64: return kAllCore[button];
    case 32: case 128: return kSpt[button];
    default: return kOld[button];
  }
}

void TRockFormSheetSeetupDialog::InitRockTabButtonClick() { ApplyStyleStandard(TargetStyle(FLogType, 0)); }
void TRockFormSheetSeetupDialog::InitSoilTabButtonClick() { ApplyStyleStandard(TargetStyle(FLogType, 1)); }
void TRockFormSheetSeetupDialog::InitSlideTabButtonClick() { ApplyStyleStandard(TargetStyle(FLogType, 2)); }

// An empty result marks a log type without a known style, which SetShowDefaultButtonClick uses to
// refuse storing a standard.
QString TRockFormSheetSeetupDialog::StyleName(std::int32_t logType) {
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

// Stores the current ticks as the standard of the log's own style, not of a preset chosen before.
// Nothing changes until the user confirms the question.
void TRockFormSheetSeetupDialog::SetShowDefaultButtonClick() {
  const QString name = StyleName(FLogType);
  if (name.isEmpty()) {
    ShowPlatformMessage(u"設定できない柱状図様式です"_s, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Warning);
    return;
  }
  const QString question = u"柱状図様式\""_s + name + u"\"の標準設定を変更します"_s;
  if (ShowPlatformMessage(question, QString(), TZrMsgButtons::YesNo, TZrMsgIcon::Question) != ZrMsgYes) return;
  TSoilEditColumns standard;
  // Needed before GetColumns, which does not write the fixed flags; they would otherwise not come
  // from the defaults.
  SetDefaultSoilEditColumns(standard, 0);
  GetColumns(standard);
  FSettings.SetSoilEditColumns(FLogType, standard);
  // The settings object is changed first and then saved; a failed save is reported to the user.
  if (!SaveBedEditSetting(FSettings, GetBedEditSettingPath()))
    ShowPlatformMessage(u"設定の保存に失敗しました"_s, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
}

// The caller's columns change only when the dialog is accepted. The settings may have changed even
// after a cancel, through the button for the standard.
bool EditRockSoilSheetColumns(TSoilEditColumns& columns, std::int32_t logType, TBedEditSettingData& settings) {
  QWidget* owner = QApplication::activeWindow();
  TRockFormSheetSeetupDialog dialog(owner, settings);
  dialog.SetColumns(columns, logType);
  if (!RunModalDialog(dialog, TRockFormSheetSeetupDialog::ModalHook)) return false;
  dialog.GetColumns(columns);
  return true;
}
