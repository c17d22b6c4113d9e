/*
 * Shows a log layout as a grid of tick boxes, widths and spaces, and writes the edited cells back
 * into a layout. SetSetting copies the caller's layout into Setting and builds the rows; after
 * that the grid cells hold the edits, and Setting takes them up when ApplyToSetting runs on it.
 * ItemRows and the grid run in parallel, entry i standing at grid row i + 1, and the handlers, the
 * total and the write-back rely on that. Ticks and accepted edits go through UpdateWidthTotal,
 * which fills the 記事 width and switches the buttons. The caller's layout is written after a
 * confirmed run.
 */
#include "ColumnSettingDlg2.h"

#include "Basicdataobject.h"
#include "Cnlogviewermain.h"
#include "Columncatalogue.h"
#include "Layoutwidth.h"
#include "Modaldlgutil.h"
#include "ReplaceColumnDlg.h"
#include "Varenformposcontrol.h"
#include "ZrAdvStringGrid.h"
#include "ZrColor.h"
#include "ZrMessage.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QStatusBar>

#include <algorithm>
#include <memory>

using namespace Qt::Literals::StringLiterals;

// The graph rows share one column kind, so their captions are the keys that tell them apart in
// AddItemRow, ApplyToSetting and the toggle handlers. The same text stands again in ZR_GRAPH_ROWS
// and must match it exactly: a row whose caption matched none would get width 0 and would not be
// written back.
const QString kSptLugeonCaption = u"標準貫入試験-ルジオン複合図"_s;
const QString kSptPsCaption = u"標準貫入試験-PS検層複合図"_s;

namespace {

// The rest of Table 4's captions, in row order between the two composites.
const QString kSptCaption = u"標準貫入試験"_s;
const QString kLugeonCaption = u"ルジオン試験"_s;
const QString kGroundwaterCaption = u"地下水流動試験"_s;
const QString kPsCaption = u"PS検層"_s;
const QString kBlank1Caption = u"原位置試験(グラフ)1"_s;
const QString kBlank2Caption = u"原位置試験(グラフ)2"_s;

constexpr std::int32_t kUnTickedColor = 16575204;  // 0xFCEAE4
constexpr std::int32_t kGridLineColor = 11250603;  // 0xABABAB
constexpr std::int32_t kSelectionColor = 14327846;
constexpr std::int32_t kNavy = 0x800000;
constexpr std::int32_t kGray = 0x808080;

// One row of a log type's list. Types: the log types the row stands in (0: every type of the
// list); rows whose caption depends on the type stand once per group of types.
struct TItemRowEntry {
  // Within one built list a kind stands once, apart from ctGraphTests, so ApplyToSetting can find
  // an ordinary row's column by its kind alone.
  std::int32_t Kind;
  const char16_t* Caption;
  // Copied into ItemRows, where ReplaceColumnButtonClick uses it to pick the names it offers.
  bool Reorderable;
  std::int32_t Types;
};

constexpr std::int32_t kRock = ltRock2015;
// Masks for the Types field. A row is kept when its mask shares a bit with the log type, so that
// of the three ctLog captions in the 2015 list a soil layout gets the 現場土質名(模様) one.
constexpr std::int32_t kSoil = ltSoilAll2015 | ltSoilSpt2015;
constexpr std::int32_t kSlide = ltSlideAll2015 | ltSlideSpt2015;
constexpr bool R = true;  // offered to the reordering

// The 2015 and the old lists both take these eight rows. 原位置試験(グラフ)2 has to stay the last of them,
// because AddItemRow puts the add-on rows of the graph column behind that caption.
#define ZR_GRAPH_ROWS                                                                               \
  {ctGraphTests, u"標準貫入試験", false, 0}, {ctGraphTests, u"標準貫入試験-ルジオン複合図", false, 0}, \
      {ctGraphTests, u"標準貫入試験-PS検層複合図", false, 0}, {ctGraphTests, u"ルジオン試験", false, 0}, \
      {ctGraphTests, u"地下水流動試験", false, 0}, {ctGraphTests, u"PS検層", false, 0},                \
      {ctGraphTests, u"原位置試験(グラフ)1", false, 0}, {ctGraphTests, u"原位置試験(グラフ)2", false, 0}

// The 2015 lists: 45 rows, 46 for soil_spt_2015.
const TItemRowEntry k2015Rows[] = {
    {ctScale, u"標尺", false, 0},
    {ctElevation, u"標高", false, 0},
    {ctThickness, u"層厚", false, 0},
    {ctDepth, u"深度", false, 0},
    {ctLog, u"工学的地質区分名(模様)", false, kRock},
    {ctLog, u"現場土質名(模様)", false, kSoil},
    {ctLog, u"工学的地質区分名・現場土質名(模様)", false, kSlide},
    {ctLayerName, u"工学的地質区分名", false, kRock},
    {ctLayerName, u"現場土質名", false, kSoil},
    {ctLayerName, u"工学的地質区分名・現場土質名", false, kSlide},
    {ctEngineer, u"地盤材料の工学的分類", false, 0},
    {ctColor, u"色調", R, 0},
    {ctWeathering1, u"風化の程度", R, 0},
    {ctAltaration1, u"変質の程度", R, 0},
    {ctCrushingDegree, u"破砕度", R, 0},
    {ctHartSediment, u"硬軟", R, 0},
    {ctCoreShape, u"コア形状", R, 0},
    {ctCrackState, u"割れ目の状態", R, 0},
    {ctHardAndConsistency, u"硬軟・相対稠度", R, 0},
    {ctDensity, u"相対密度", R, 0},
    {ctConsistency, u"相対稠度", R, 0},
    {ctRockClassification1, u"岩級区分", R, 0},
    {ctCoreAquisitionRate1, u"コア採取率", false, 0},
    {ctCoreAndRqd, u"コア-RQD", false, 0},
    {ctCoreImages2, u"コア写真1", false, 0},
    {ctObservedArticle, u"記事", false, 0},
    {ctGeologicalAge, u"地質時代区分", false, 0},
    {ctStrumRockDivision, u"地層岩体区分", false, 0},
    {ctCoreMass, u"コア質量", false, 0},
    {ctWaterLevel, u"地下水位", false, kRock},
    {ctWaterLevel, u"孔内水位", false, kSoil | kSlide},
    {ctCoreImages, u"コア写真2", false, 0},
    ZR_GRAPH_ROWS,
    {ctTests, u"原位置試験", false, 0},
    {ctSampling, u"試料採取", false, 0},
    {ctLaboratoryTests, u"室内試験", false, 0},
    {ctDatesWaterInfo, u"作業日ごとの孔内水位", false, 0},
    {ctPoreProtection, u"孔壁保護", false, 0},
    {ctGroungWaterMethod, u"地下水検層方法", false, 0},
    {ctProtectionTube, u"保孔管", false, 0},
    {ctMesuringEquipment, u"計測機器", false, 0},
    {ctDrillingInfo2, u"削孔状況", false, 0},
    {ctDate, u"削孔月日", false, ltSoilSpt2015},
    {ctRemark, u"備考", false, 0},
};

// The old lists: 41 rows for rock_old_jacic, 40 for soil_old_jacic.
const TItemRowEntry kOldRows[] = {
    {ctScale, u"標尺", false, 0},
    {ctElevation, u"標高", false, 0},
    {ctThickness, u"層厚", false, 0},
    {ctDepth, u"深度", false, 0},
    {ctLog, u"模様", false, 0},
    {ctLayerName, u"岩種区分", false, ltRockOldJacic},
    {ctLayerName, u"土質区分", false, ltSoilOldJacic},
    {ctEngineer, u"地盤材料の工学的分類", false, 0},
    {ctColor, u"色調", R, 0},
    {ctHartSediment, u"硬軟", R, 0},
    {ctCoreShape, u"コア形状", R, 0},
    {ctCrackState, u"割れ目区分", R, 0},
    {ctWeathering2, u"風化", R, 0},
    {ctAltaration2, u"変質", R, 0},
    {ctDensity, u"相対密度", R, 0},
    {ctConsistency, u"相対稠度", R, 0},
    {ctCoreImages2, u"コア写真1", false, 0},
    {ctObservedArticle, u"記事", false, 0},
    {ctGeologicalAge, u"地質時代区分", false, 0},
    {ctStrumRockDivision, u"地層岩体区分", false, 0},
    {ctCoreAndRqd2, u"コア-RQD", false, 0},
    {ctRockClassification2, u"岩級区分", false, 0},
    {ctCoreMass, u"コア質量", false, 0},
    {ctWaterLevel, u"地下水位", false, 0},
    {ctCoreImages, u"コア写真2", false, 0},
    ZR_GRAPH_ROWS,
    {ctTests, u"原位置試験", false, 0},
    {ctSampling, u"試料採取", false, 0},
    {ctLaboratoryTests, u"室内試験", false, 0},
    {ctDrillingInfo1, u"削孔状況", false, 0},
    {ctDatesWaterInfo, u"作業日ごとの孔内水位", false, ltRockOldJacic},
    {ctGroungWaterMethod, u"地下水検層方法", false, ltRockOldJacic},
    {ctProtectionTube, u"保孔管", false, 0},
    {ctMesuringEquipment, u"計測機器", false, 0},
    {ctDate, u"掘進月日", false, ltSoilOldJacic},
    {ctRemark, u"備考", false, 0},
};

#undef ZR_GRAPH_ROWS

// The old landslide list: 21 rows, all locked, none offered to the reordering, no graph rows.
const TItemRowEntry kSlideOldRows[] = {
    {ctScale, u"標尺", false, 0},
    {ctElevation, u"標高", false, 0},
    {ctDepth, u"深度", false, 0},
    {ctLog, u"模様", false, 0},
    {ctLayerName, u"地質区分", false, 0},
    {ctColor, u"色調", false, 0},
    {ctHartSediment, u"硬軟", false, 0},
    {ctCoreShape, u"コア形状", false, 0},
    {ctWeathering2, u"風化", false, 0},
    {ctAltaration2, u"変質", false, 0},
    {ctObservedArticle, u"記事", false, 0},
    {ctCoreAquisitionRate2, u"コア採取率", false, 0},
    {ctSimpleSpt, u"標準貫入試験", false, 0},
    {ctSourceVolume, u"送水量", false, 0},
    {ctDrainVolume, u"排水量", false, 0},
    {ctDatesWaterInfo, u"作業日ごとの孔内水位", false, 0},
    {ctPoreProtection, u"孔壁保護", false, 0},
    {ctGroungWaterMethod, u"地下水検層方法", false, 0},
    {ctProtectionTube, u"保孔管", false, 0},
    {ctMesuringEquipment, u"計測機器", false, 0},
    {ctRemark, u"備考", false, 0},
};

// The rows a check-box change of the caption unticks.
QStringList ConflictingCaptions(const QString& caption) {
  // The relation is symmetric: a composite excludes its two parts and the other composite, and a
  // part excludes the composites that contain it. Ticking PS検層, for example, clears the PS
  // composite but leaves the ルジオン one alone. Captions outside this group conflict with nothing.
  if (caption == kSptLugeonCaption) return {kSptCaption, kLugeonCaption, kSptPsCaption};
  if (caption == kSptPsCaption) return {kSptCaption, kPsCaption, kSptLugeonCaption};
  if (caption == kSptCaption) return {kSptLugeonCaption, kSptPsCaption};
  if (caption == kLugeonCaption) return {kSptLugeonCaption};
  if (caption == kPsCaption) return {kSptPsCaption};
  return {};
}

// 0.01 mm as millimetres with two decimals ("12.50").
QString MillimetreText(std::int64_t hundredths) {
  // 1250 gives "12.50". The range test comes before the cast to int, which would otherwise cut off
  // a large 64-bit total.
  if (hundredths > INT32_MIN + 8 && hundredths <= INT32_MAX)
    return TFixFloat(2, static_cast<int>(hundredths), kKindTFixFloat).GetText();
  // A sum beyond the fixed-point store: the same digits, written out here.
  const bool negative = hundredths < 0;
  // The magnitude is taken in unsigned arithmetic, where negating even the smallest 64-bit value
  // is defined. -3000000005 becomes 3000000005, then "-", "30000000", "." and "05"; the padding
  // keeps the zero of the 5.
  const std::uint64_t size = negative ? 0 - static_cast<std::uint64_t>(hundredths) : static_cast<std::uint64_t>(hundredths);
  return (negative ? u"-"_s : QString()) + QString::number(size / 100) + u'.' +
         QString::number(size % 100).rightJustified(2, u'0');
}

// The first column of the kind; columns.end() without one.
TColumnSettingList::const_iterator FindKind(const TColumnSettingList& columns, std::int32_t kind) {
  // The first match counts, and AddItemRow and ApplyToSetting both search this way, so an add-on's
  // distance is measured from the same anchor when it is read and when it is written.
  return std::find_if(columns.begin(), columns.end(),
                      [kind](const TColumnSetting& column) { return column.column_type == kind; });
}

// The limit of the first in-situ graph's graph part when the tests stand in its depth part.
std::int32_t Blank1GraphLimit(std::int32_t logType, std::int32_t pageWidth) {
  // In 0.01 mm like the layout: a 2015 log on A4 gives 1600, which is 16.00 mm. ApplyToSetting
  // moves what exceeds this limit into the depth part.
  const bool narrow = pageWidth == pwA4;
  if (logType == ltRockOldJacic) return narrow ? 3740 : 5300;
  if (logType == ltSoilOldJacic) return narrow ? 1340 : 1900;
  return narrow ? 1600 : 2300;
}

varen::TFormPosControl& FormPos() {
  // One keeper serves all dialogs. Being static it outlives each of them, so the place saved by
  // FormClose is there for the next ShowColumnSettingDialog.
  static varen::TFormPosControl keeper;
  return keeper;
}

// The dialog while it is shown.
TColumnSettingDialog2* ShownDialog = nullptr;

}  // namespace

std::function<void(TColumnSettingDialog2&)> TColumnSettingDialog2::ModalHook;

TColumnSettingDialog2::TColumnSettingDialog2(QWidget* owner) : QDialog(owner, Qt::Tool) {
  setWindowTitle(u"表示項目・幅の設定"_s);
  setFont(ModalDialogFont());
  // The children do not exist yet at this point. Qt holds back the resize event of a hidden widget
  // until it is shown, so resizeEvent first runs when the pointers it uses are set.
  resize(440, 661);
  setSizeGripEnabled(false);

  InformationBar = new QStatusBar(this);
  InformationBar->setSizeGripEnabled(false);
  const int widths[5] = {70, 80, 50, 80, 300};
  const Qt::Alignment alignments[5] = {Qt::AlignRight, Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignLeft, Qt::AlignLeft};
  for (int i = 0; i < 5; ++i) {
    auto* panel = new QLabel(InformationBar);
    panel->setFixedWidth(widths[i]);
    panel->setAlignment(alignments[i] | Qt::AlignVCenter);
    panel->setFrameShape(QFrame::StyledPanel);
    // The last panel alone gets a stretch factor; it carries the message from UpdateWidthTotal.
    InformationBar->addWidget(panel, i == 4 ? 1 : 0);
    InformationPanels[static_cast<std::size_t>(i)] = panel;
  }
  InformationPanels[0]->setText(u"コア写真幅:"_s);
  InformationPanels[2]->setText(u"印刷幅:"_s);

  CommandPanel = new QWidget(this);
  const auto button = [this](const QString& caption, int top) {
    auto* b = new QPushButton(caption, CommandPanel);
    b->setGeometry(8, top, 91, 33);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
    // one of them, for instance while a width is being typed.
    b->setAutoDefault(false);
    return b;
  };
  ApplyButton = button(u"設定"_s, 72);
  CancelButton = button(u"キャンセル"_s, 111);
  ResetButton = button(u"初期値に戻す"_s, 200);
  PreviewButton = button(u"プレビュー"_s, 8);
  ReplaceColumnButton = button(u"項目の並替"_s, 264);

  WidthListSheet = new TAdvStringGrid(this);
  WidthListSheet->SetColCount(3);
  // No column is fixed as a whole. The captions of locked rows are made fixed cell by cell in
  // WidthListSheetIsFixedCell, which leaves their widths editable.
  WidthListSheet->SetFixedCols(0);
  WidthListSheet->SetFixedRows(1);
  // One heading row and one data row; AddItemRow adds further rows as it needs them.
  WidthListSheet->SetRowCount(2);
  WidthListSheet->SetDefaultRowHeight(22);
  WidthListSheet->SetColWidth(0, 180);
  WidthListSheet->SetColWidth(1, 64);
  WidthListSheet->SetColWidth(2, 64);
  WidthListSheet->SetCells(0, 0, u"項目"_s);
  WidthListSheet->SetCells(1, 0, u"幅(mm)"_s);
  WidthListSheet->SetCells(2, 0, u"空白(mm)"_s);
  WidthListSheet->FixedFontColor = ZrColorToQColor(kNavy);
  WidthListSheet->setStyleSheet(u"QTableView { gridline-color: %1; }"_s.arg(ZrColorToQColor(kGridLineColor).name()));
  QPalette palette = WidthListSheet->palette();
  palette.setColor(QPalette::Highlight, ZrColorToQColor(kSelectionColor));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  WidthListSheet->setPalette(palette);

  using namespace std::placeholders;
  // The handlers are bound to this object and read ItemRows, so they may be called only while the
  // dialog's members exist.
  WidthListSheet->OnGetCellColor = std::bind(&TColumnSettingDialog2::WidthListSheetGetCellColor, this, _1, _2, _3, _4, _5);
  WidthListSheet->OnGetCellGradient =
      std::bind(&TColumnSettingDialog2::WidthListSheetGetCellGradient, this, _1, _2, _3, _4, _5, _6, _7);
  WidthListSheet->OnIsFixedCell = std::bind(&TColumnSettingDialog2::WidthListSheetIsFixedCell, this, _1, _2, _3, _4);
  WidthListSheet->OnGetEditorType = std::bind(&TColumnSettingDialog2::WidthListSheetGetEditorType, this, _1, _2, _3, _4);
  WidthListSheet->OnCheckBoxCanToggle =
      std::bind(&TColumnSettingDialog2::WidthListSheetCheckBoxCanToggle, this, _1, _2, _3, _4);
  WidthListSheet->OnCheckBoxClick = std::bind(&TColumnSettingDialog2::WidthListSheetCheckBoxClick, this, _1, _2, _3, _4);
  WidthListSheet->OnCellValidate = std::bind(&TColumnSettingDialog2::WidthListSheetCellValidate, this, _1, _2, _3, _4, _5);

  // Accept and reject both end in done, so the place of the dialog is saved whichever way it is
  // closed.
  connect(ApplyButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(ResetButton, &QPushButton::clicked, this, &TColumnSettingDialog2::ResetButtonClick);
  connect(PreviewButton, &QPushButton::clicked, this, &TColumnSettingDialog2::PreviewButtonClick);
  connect(ReplaceColumnButton, &QPushButton::clicked, this, &TColumnSettingDialog2::ReplaceColumnButtonClick);
}

// The grid is a child widget and is deleted by the QWidget base destructor, which runs after the
// members of this class, ItemRows among them, have been destroyed.
TColumnSettingDialog2::~TColumnSettingDialog2() {
  // The grid asks the handlers while it goes; they must not reach the rows any more.
  WidthListSheet->OnGetCellColor = nullptr;
  WidthListSheet->OnGetCellGradient = nullptr;
  WidthListSheet->OnIsFixedCell = nullptr;
  WidthListSheet->OnGetEditorType = nullptr;
  WidthListSheet->OnCellValidate = nullptr;
}

void TColumnSettingDialog2::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  constexpr int kBarHeight = 19;
  constexpr int kPanelWidth = 106;
  // The controls are placed by hand. At the initial 440 by 661 the body is 642 high and the grid
  // 334 wide; the lower bound of 0 keeps a very small window from producing negative sizes.
  const int body = std::max(0, height() - kBarHeight);
  InformationBar->setGeometry(0, body, width(), kBarHeight);
  CommandPanel->setGeometry(std::max(0, width() - kPanelWidth), 0, kPanelWidth, body);
  WidthListSheet->setGeometry(0, 0, std::max(0, width() - kPanelWidth), body);
}

QString TColumnSettingDialog2::PanelText(int panel) const {
  // An index outside the five panels gives an empty string instead of reading past the array.
  if (panel < 0 || panel >= static_cast<int>(InformationPanels.size())) return QString();
  return InformationPanels[static_cast<std::size_t>(panel)]->text();
}

void TColumnSettingDialog2::done(int result) {
  // Saved before the base class hides the dialog.
  FormClose();
  QDialog::done(result);
}

void TColumnSettingDialog2::FormClose() { FormPos().Save(this); }

bool TColumnSettingDialog2::Ticked(int gridRow) const {
  bool state = false;
  // The state counts only if the grid reports a check box in the cell, so a row without one reads
  // as unticked.
  return WidthListSheet->GetCheckBoxState(0, gridRow, state) && state;
}

std::int32_t TColumnSettingDialog2::CellWidth(int col, int gridRow) const {
  TFixFloat value(2);
  try {
    // The assignment parses the cell text and throws on text that is no number. With two decimals
    // "12.50" becomes 1250, the unit of the layout.
    value = WidthListSheet->Cells(col, gridRow);
  } catch (const EZrConvertError&) {
    return 0;
  }
  return value.IsNoValue() ? 0 : value.GetValue();
}

// --- set-up ---

void TColumnSettingDialog2::SetSetting(const TLogViewerSettingData& layout, std::int32_t coreImageWidth) {
  // From here on the dialog works on its own copy, so a preview or a reordering does not reach the
  // caller's layout.
  Setting = layout;
  Reordered = Setting.IsColumnOrderChanged();
  InitialLogType = Setting.log_type;
  BuildItemRows(Setting);
  // The printable width in 0.01 mm: 190.00 mm on A4, otherwise 277.00 mm. ResetButtonClick works
  // the page size back out of this value, so the 19000 there must stay the same as here.
  PrintWidth = Setting.page_width == pwA4 ? 19000 : 27700;
  WidthListSheet->SetFixedCols(0);
  WidthListSheet->SetFixedRows(1);
  WidthListSheet->SetColRow(1, 2);
  WidthListSheet->viewport()->update();
  if (coreImageWidth == -1)
    InformationPanels[1]->setText(u"写真無し"_s);
  else if (coreImageWidth >= 0)
    InformationPanels[1]->setText(MillimetreText(coreImageWidth) + u"mm"_s);
  // The print width follows the page width of the layout and is written on every call, unlike the
  // photo panel, which a reset leaves alone.
  InformationPanels[3]->setText(MillimetreText(PrintWidth) + u"mm"_s);
}

void TColumnSettingDialog2::BuildItemRows(const TLogViewerSettingData& layout) {
  // Emptied before the grid is touched. The handlers check the row against the size of ItemRows,
  // so a call during the rebuild finds no entry instead of an old one.
  ItemRows.clear();
  WidthListSheet->HideInplaceEdit();
  WidthListSheet->SetRowCount(2);
  // Shrinking to two rows leaves the first data row in place, so its check box and texts are
  // cleared by hand.
  for (int c = 0; c < WidthListSheet->ColCount(); ++c) {
    WidthListSheet->RemoveCheckBox(c, 1);
    WidthListSheet->SetCells(c, 1, QString());
  }
  std::int32_t type = layout.log_type;
  const TItemRowEntry* first = k2015Rows;
  const TItemRowEntry* last = std::end(k2015Rows);
  if (type == ltRockOldJacic || type == ltSoilOldJacic) {
    first = kOldRows;
    last = std::end(kOldRows);
  } else if (type == ltSlideOld) {
    first = kSlideOldRows;
    last = std::end(kSlideOldRows);
  } else if (!IsLogTypeCode(type)) {
    // An unknown code takes the soil_spt_2015 list. This changes only the local copy that chooses
    // the rows; layout.log_type stays as it was.
    type = ltSoilSpt2015;
  }
  // Table order is grid order. A row with Types 0 goes in for every type that uses the list; the
  // others need a common bit, so 削孔月日 appears in the 2015 list for soil_spt_2015.
  for (const TItemRowEntry* entry = first; entry != last; ++entry)
    if (entry->Types == 0 || (entry->Types & type))
      AddItemRow(QString::fromUtf16(entry->Caption), entry->Kind, layout, entry->Reorderable);
}

void TColumnSettingDialog2::AddItemRow(const QString& caption, std::int32_t kind, const TLogViewerSettingData& layout,
                                       bool reorderable) {
  const auto appendRow = [this](const QString& text, bool ticked) {
    // The new row's number comes from the size of ItemRows, so each call must be followed by one
    // push_back before the next call. Otherwise two items would land on the same grid row.
    const int row = static_cast<int>(ItemRows.size()) + 1;
    if (row >= WidthListSheet->RowCount()) WidthListSheet->SetRowCount(row + 1);
    WidthListSheet->SetCells(0, row, text);
    WidthListSheet->SetCells(1, row, QString());
    WidthListSheet->SetCells(2, row, QString());
    WidthListSheet->AddCheckBox(0, row, ticked);
    return row;
  };
  const TColumnSettingList& columns = layout.columns;
  const auto found = FindKind(columns, kind);
  const bool present = found != columns.end();
  bool addonsFollow = false;
  bool locked = false;
  if (kind != ctGraphTests) {
    // A kind that the layout has no column for still gets its row, unticked and with empty width
    // and space cells.
    const int row = appendRow(caption, present && found->show);
    if (present) {
      WidthListSheet->SetCells(1, row, MillimetreText(found->width));
      WidthListSheet->SetCells(2, row, MillimetreText(found->space));
    }
    // The scale, depth, pattern and layer name columns cannot be switched on or off, and in the
    // old landslide list no listed column can. The lock covers the tick, not the width and space
    // cells.
    locked = kind == ctScale || kind == ctDepth || kind == ctLog || kind == ctLayerName || layout.log_type == ltSlideOld;
    addonsFollow = present;
  } else {
    const TGraphTestsSetting& g = layout.graph_tests;
    // A graph counts as ticked only if the in-situ test column itself is shown, whatever its own
    // flag says.
    const bool shown = present && found->show;
    bool ticked = false;
    std::int32_t width = 0;
    if (caption == kSptCaption) {
      // The combine flags win over the single graphs. With combine_spt_lugeon set, the composite
      // row is ticked and the rows of its two parts are not, even if their show flags are set, so
      // no width is counted twice.
      ticked = shown && g.spt.show && !g.combine_spt_lugeon && !g.combine_spt_ps;
      width = g.spt.width;
    } else if (caption == kSptLugeonCaption) {
      ticked = shown && g.combine_spt_lugeon;
      // A composite has no width of its own in the layout; it is read from the SPT block, and
      // ApplyToSetting writes it back there.
      width = g.spt.width;
    } else if (caption == kSptPsCaption) {
      ticked = shown && g.combine_spt_ps;
      width = g.spt.width;
    } else if (caption == kLugeonCaption) {
      ticked = shown && g.lugeon.show && !g.combine_spt_lugeon;
      width = g.lugeon.width;
    } else if (caption == kGroundwaterCaption) {
      ticked = shown && g.groundwater.show;
      width = g.groundwater.width;
    } else if (caption == kPsCaption) {
      ticked = shown && g.ps.show && !g.combine_spt_ps;
      width = g.ps.width;
    } else if (caption == kBlank1Caption) {
      ticked = shown && g.blank1.show;
      width = g.blank1.width;
    } else if (caption == kBlank2Caption) {
      ticked = shown && g.blank2.show;
      width = g.blank2.width;
    }
    const int row = appendRow(caption, ticked);
    // Graph rows have a width but no space, so the third column stays empty.
    if (present) WidthListSheet->SetCells(1, row, MillimetreText(width));
    // The eight graph rows stand for one column. Its add-ons are listed once, behind the last
    // graph row.
    addonsFollow = present && caption == kBlank2Caption;
  }
  // An ordinary or graph row has offset 0. It is entered before the add-on rows, because appendRow
  // counts the entries.
  ItemRows.push_back({kind, 0, locked, reorderable});
  if (!addonsFollow) return;
  // The distance counts list positions, not rows. If the first of two add-on columns has no add-on
  // data, it gets no row, and the second is still stored with offset 2, which leads ApplyToSetting
  // to the right column.
  std::int32_t distance = 1;
  for (auto it = found + 1; it != columns.end() && it->column_type == ctAddon; ++it, ++distance) {
    if (!it->addon) continue;
    const int row = appendRow(it->addon->name, it->show);
    WidthListSheet->SetCells(1, row, MillimetreText(it->width));
    ItemRows.push_back({ctAddon, distance, false, false});
  }
}

// --- the width total ---

void TColumnSettingDialog2::UpdateWidthTotal() {
  // Summed in 64 bits, since many large cells together can exceed 32 bits.
  std::int64_t sum = 0;
  int articleRow = -1;
  for (int i = 0; i < static_cast<int>(ItemRows.size()); ++i) {
    const int row = i + 1;
    if (!Ticked(row)) continue;
    const std::int32_t kind = ItemRows[static_cast<std::size_t>(i)].Kind;
    if (kind == ctObservedArticle) {
      // The 記事 column takes what the others leave over, so only its space counts here. Adding its
      // own width would make the total depend on the result of the previous run.
      sum += CellWidth(2, row);
      articleRow = row;
    } else if (kind == ctGraphTests || kind == ctAddon) {
      sum += CellWidth(1, row);
    } else {
      // The cast makes the addition itself 64 bits wide, not just its result.
      sum += std::int64_t(CellWidth(1, row)) + CellWidth(2, row);
    }
  }
  const std::int64_t remainder = PrintWidth - sum;
  QString message;
  // A total equal to the print width is refused too, as nothing would be left for 記事. On A4 a sum
  // of 15000 leaves 4000 and the 記事 cell shows "40.00"; a sum of 19000 leaves 0 and disables the
  // buttons.
  if (remainder <= 0) {
    message = u"幅の合計が印刷幅以上です("_s + MillimetreText(sum) + u") "_s;
    if (articleRow >= 0) WidthListSheet->SetCells(1, articleRow, u"0.00"_s);
    ApplyButton->setEnabled(false);
  } else {
    // If 記事 is not ticked, articleRow is still -1 and no cell is written; the limit holds all the
    // same.
    if (articleRow >= 0) WidthListSheet->SetCells(1, articleRow, MillimetreText(remainder));
    ApplyButton->setEnabled(true);
  }
  if (Reordered) message += u"並替あり"_s;
  InformationPanels[4]->setText(message);
  PreviewButton->setEnabled(ApplyButton->isEnabled());
}

// --- writing back ---

void TColumnSettingDialog2::ApplyToSetting(TLogViewerSettingData& target) {
  // The whole working copy goes over first, including what has no row here, such as the column
  // order and the page width. The cells are then written on top. For a preview the target is
  // Setting itself and there is nothing to copy.
  if (&target != &Setting) target = Setting;
  TGraphTestsSetting& g = target.graph_tests;
  const bool hasGraphColumn = target.FindColumn(ctGraphTests) != nullptr;
  const std::int32_t limit = Blank1GraphLimit(Setting.log_type, Setting.page_width);
  // The inner widths follow a new whole width: the difference goes into the graph part.
  const auto takeWidth = [](auto& block, std::int32_t cell) {
    // The block's width is brought up to date first, so that the difference is taken against its
    // current parts. With a width of 3000, a graph part of 2000 and a cell of 3500, the graph part
    // becomes 2500 and the other parts stay.
    block.UpdateWidth();
    if (cell != block.width) {
      block.graph_width = LayoutWidthOf(std::int64_t(block.graph_width) + cell - block.width);
      block.UpdateWidth();
    }
  };
  std::int64_t graphSum = 0;
  for (int i = 0; i < static_cast<int>(ItemRows.size()); ++i) {
    const TColumnItemRow& item = ItemRows[static_cast<std::size_t>(i)];
    const int row = i + 1;
    const bool ticked = Ticked(row);
    const std::int32_t cell = CellWidth(1, row);
    if (item.Kind == ctAddon) {
      // The anchor is the nearest ordinary row above the add-on rows.
      int anchor = i - 1;
      while (anchor >= 0 && ItemRows[static_cast<std::size_t>(anchor)].Kind == ctAddon) --anchor;
      // Without an ordinary or graph row above it there is no column to count from, so the row is
      // skipped.
      if (anchor < 0) continue;
      TColumnSettingList& columns = target.columns;
      const auto found = FindKind(columns, ItemRows[static_cast<std::size_t>(anchor)].Kind);
      if (found == columns.end()) continue;
      // The column is looked up afresh, since a reordering can have changed the list after the
      // rows were built. The range and kind checks below keep the values from being written into a
      // column that is not an add-on.
      const auto place = (found - columns.begin()) + item.AddonOffset;
      if (place >= static_cast<std::ptrdiff_t>(columns.size())) continue;
      TColumnSetting& column = columns[static_cast<std::size_t>(place)];
      if (column.column_type != ctAddon) continue;
      column.show = ticked;
      column.width = cell;
    } else if (item.Kind == ctGraphTests) {
      // A layout without the in-situ test column has no place for these graphs, so their settings
      // are left as they were copied.
      if (!hasGraphColumn) continue;
      const QString caption = WidthListSheet->Cells(0, row);
      if (caption == kSptCaption) {
        // Ticking a composite unticks this row, so show becomes false then. That loses nothing,
        // because AddItemRow reads a composite from its combine flag and not from spt.show.
        g.spt.show = ticked;
        // An unticked graph keeps its stored width and adds nothing to the sum. The other graph
        // branches do the same.
        if (!ticked) continue;
        g.spt.width = cell;
        g.spt.UpdateGraphWidth(g.spt.type != sdtNormal || target.log_type == ltRockOldJacic ||
                               target.log_type == ltSoilOldJacic || target.log_type == ltSlideOld);
        graphSum += g.spt.width;
      } else if (caption == kSptLugeonCaption) {
        g.combine_spt_lugeon = ticked;
        if (!ticked) continue;
        // The composite works with the simple SPT display, the change that
        // WidthListSheetCheckBoxCanToggle asks the user to accept.
        g.spt.type = sdtSimple;
        g.spt.width = cell;
        g.spt.UpdateGraphWidth(true);
        // The Lugeon graph has to fill the whole composite: with a cell of 4000 and a value part
        // of 1000 its graph part becomes 3000. Only the SPT width enters the sum, as both share
        // the one cell.
        g.lugeon.graph_width = LayoutWidthOf(std::int64_t(cell) - g.lugeon.value_width);
        g.lugeon.UpdateWidth();
        graphSum += g.spt.width;
      } else if (caption == kSptPsCaption) {
        g.combine_spt_ps = ticked;
        if (!ticked) continue;
        g.spt.type = sdtSimple;
        g.spt.width = cell;
        g.spt.UpdateGraphWidth(true);
        // Read after UpdateGraphWidth, so that the PS graph gets the graph part that belongs to
        // the new width and not the previous one.
        g.ps.width = g.spt.graph_width;
        graphSum += g.spt.width;
      } else if (caption == kLugeonCaption) {
        g.lugeon.show = ticked;
        if (!ticked) continue;
        takeWidth(g.lugeon, cell);
        graphSum += g.lugeon.width;
      } else if (caption == kGroundwaterCaption) {
        g.groundwater.show = ticked;
        if (!ticked) continue;
        takeWidth(g.groundwater, cell);
        graphSum += g.groundwater.width;
      } else if (caption == kPsCaption) {
        g.ps.show = ticked;
        if (!ticked) continue;
        g.ps.width = cell;
        graphSum += cell;
      } else if (caption == kBlank1Caption) {
        g.blank1.show = ticked;
        if (!ticked) continue;
        // With the tests in the depth part, the graph part stops at the limit and the rest goes to
        // the tests. For a 2015 log on A4 a cell of 2500 gives 1600 and 900. Up to the limit the
        // graph part takes the whole change and the depth part stays.
        if (g.show_tests_in_blank1 && cell > limit) {
          g.blank1.graph_width = limit;
          g.blank1.depth_width = cell - limit;
          g.blank1.UpdateWidth();
        } else {
          takeWidth(g.blank1, cell);
        }
        graphSum += g.blank1.width;
      } else if (caption == kBlank2Caption) {
        g.blank2.show = ticked;
        if (!ticked) continue;
        takeWidth(g.blank2, cell);
        graphSum += g.blank2.width;
      }
    } else if (TColumnSetting* column = target.FindColumn(item.Kind)) {
      // For 記事 the width cell holds the remainder that UpdateWidthTotal wrote, so the stored width
      // matches the last total. A kind without a column in the target is passed over.
      column->show = ticked;
      column->width = cell;
      column->space = CellWidth(2, row);
    }
  }
  // The in-situ column has no row of its own. It is shown when the ticked graphs add up to at
  // least 0.01 mm, with their sum as its width; otherwise it is hidden and keeps its old width.
  if (TColumnSetting* graphs = target.FindColumn(ctGraphTests)) {
    if (graphSum >= 1) {
      graphs->show = true;
      graphs->width = LayoutWidthOf(graphSum);
    } else {
      graphs->show = false;
    }
  }
  // Runs last, when the ticks and widths of all columns are settled.
  target.LayoutColumns();
}

// --- grid events ---

std::int32_t TColumnSettingDialog2::CellBackground(int row, int col) const {
  if (row <= WidthListSheet->FixedRows()) return clBtnFace;
  const std::size_t i = static_cast<std::size_t>(row - 1);
  // AddItemRow adds a grid row before its ItemRows entry, so the grid can ask about a row that has
  // no entry yet.
  if (i >= ItemRows.size()) return clWindow;
  if (col == 0 && ItemRows[i].Locked) return clBtnFace;
  return Ticked(row) ? clWindow : kUnTickedColor;
}

void TColumnSettingDialog2::WidthListSheetGetCellColor(QObject*, int row, int col, QBrush& brush, TGridCellFont& font) {
  brush = QBrush(ZrColorToQColor(CellBackground(row, col)));
  if (row <= WidthListSheet->FixedRows()) return;
  const std::size_t i = static_cast<std::size_t>(row - 1);
  if (i >= ItemRows.size()) return;
  // A locked caption is grey. Other captions stay black even when unticked, so that they remain
  // readable as choices, while the numbers of an unticked row turn grey.
  if (col == 0 && ItemRows[i].Locked)
    font.Color = ZrColorToQColor(kGray);
  else if (Ticked(row) || col == 0)
    font.Color = ZrColorToQColor(clBlack);
  else
    font.Color = ZrColorToQColor(kGray);
}

void TColumnSettingDialog2::WidthListSheetGetCellGradient(QObject*, int row, int col, std::int32_t& color,
                                                          std::int32_t& colorTo, std::int32_t& colorMirror,
                                                          std::int32_t& colorMirrorTo) {
  // Four equal colours make the gradient a flat fill that agrees with the brush from
  // WidthListSheetGetCellColor.
  color = colorTo = colorMirror = colorMirrorTo = ZrColorToRGB(CellBackground(row, col));
}

void TColumnSettingDialog2::WidthListSheetIsFixedCell(QObject*, int row, int col, bool& isFixed) {
  const std::size_t i = static_cast<std::size_t>(row - 1);
  // For the heading row the subtraction wraps to a huge index, which the row and size tests reject
  // before ItemRows is read.
  isFixed = col == 0 && row >= 1 && i < ItemRows.size() && ItemRows[i].Locked;
}

void TColumnSettingDialog2::WidthListSheetGetEditorType(QObject*, int col, int, TEditorType& editor) {
  // Column 0 holds the ticks; the width and space columns take numbers.
  editor = col == 0 ? edCheckBox : edPositiveFloat;
}

void TColumnSettingDialog2::WidthListSheetCheckBoxCanToggle(QObject*, int, int row, bool& canToggle) {
  const std::size_t i = static_cast<std::size_t>(row - 1);
  canToggle = row >= 1 && i < ItemRows.size() && !ItemRows[i].Locked;
  if (!canToggle) return;
  const QString caption = WidthListSheet->Cells(0, row);
  // The question comes up only while the SPT display is not the simple one, and any answer but Yes
  // leaves the box as it is. The type itself is changed later, in ApplyToSetting.
  if ((caption == kSptLugeonCaption || caption == kSptPsCaption) && Setting.graph_tests.spt.type != sdtSimple) {
    canToggle = ShowPlatformMessage(caption + u"では、標準貫入試験の表示方法は簡易版に変更されます"_s, QString(),
                                    TZrMsgButtons::YesNo, TZrMsgIcon::Question) == ZrMsgYes;
  }
}

void TColumnSettingDialog2::WidthListSheetCheckBoxClick(QObject*, int, int row, bool) {
  // The conflicting rows are cleared before the total is made, so that a composite and its parts
  // are not both counted.
  const QStringList conflicting = ConflictingCaptions(WidthListSheet->Cells(0, row));
  for (int r = 1; r <= static_cast<int>(ItemRows.size()); ++r)
    if (r != row && conflicting.contains(WidthListSheet->Cells(0, r))) WidthListSheet->SetCheckBoxState(0, r, false);
  UpdateWidthTotal();
  WidthListSheet->viewport()->update();
}

void TColumnSettingDialog2::WidthListSheetCellValidate(QObject*, int col, int row, QString& value, bool& valid) {
  // The caption column holds no number and is accepted unchecked.
  if (col != 1 && col != 2) return;
  TFixFloat number(2);
  try {
    number = value;
  } catch (const EZrConvertError&) {
    valid = false;
    return;
  }
  // An empty cell and a negative number are refused, and the total is left as it was. Zero is
  // allowed.
  if (number.IsNoValue() || number.GetValue() < 0) {
    valid = false;
    return;
  }
  // The cell takes the value before the total is made, so that the total counts it; the 記事
  // width that the total writes is what the cell keeps.
  value = number.GetText();
  WidthListSheet->SetCells(col, row, value);
  UpdateWidthTotal();
  value = WidthListSheet->Cells(col, row);
  valid = true;
}

// --- buttons ---

void TColumnSettingDialog2::PreviewButtonClick() {
  // The edits go into the working copy, so cancelling after a preview still leaves the caller's
  // layout unchanged.
  ApplyToSetting(Setting);
  ShowLayoutOnMainForm(&Setting);
}

void TColumnSettingDialog2::ResetButtonClick() {
  // Starts from the working copy, and cell edits not yet applied to it are dropped when the rows
  // are rebuilt. The page width is set after the log type, so the page stays the one the dialog
  // was working with.
  TLogViewerSettingData reset = Setting;
  reset.SetLogType(InitialLogType, true);
  reset.SetPageWidth(PrintWidth == 19000 ? pwA4 : pwA3);
  // -2 is neither a width nor the -1 for a missing photo, so the photo panel keeps its text.
  SetSetting(reset, -2);
}

void TColumnSettingDialog2::ReplaceColumnButtonClick() {
  auto names = std::make_unique<QStringList>();
  std::vector<std::int32_t> kinds;
  for (int i = 0; i < static_cast<int>(ItemRows.size()); ++i) {
    if (!ItemRows[static_cast<std::size_t>(i)].Reorderable) continue;
    // The name and the kind are added together: the two lists must stay parallel, since an entry
    // is identified by its position.
    names->append(WidthListSheet->Cells(0, i + 1));
    kinds.push_back(ItemRows[static_cast<std::size_t>(i)].Kind);
  }
  std::vector<std::int32_t> order;
  // The current order is read from the layout, not from the grid, whose rows keep their fixed
  // order. Offered kinds that have no column in the layout are missing from it.
  for (const TColumnSetting& column : Setting.columns)
    if (std::find(kinds.begin(), kinds.end(), column.column_type) != kinds.end()) order.push_back(column.column_type);
  // A cancelled dialog returns before anything in Setting has changed.
  if (!ExecuteReplaceColumnDialog(this, names, kinds, order)) return;
  // The columns are moved first. ApplyToSetting then finds each one by its kind, so the ticks and
  // widths follow their columns to the new places.
  Setting.ReorderColumns(kinds, order);
  Reordered = true;
  // Called for the message panel, which now has to show 並替あり as well.
  UpdateWidthTotal();
  ApplyToSetting(Setting);
  ShowLayoutOnMainForm(&Setting);
}

bool ShowColumnSettingDialog(QWidget* owner, TLogViewerSettingData& layout, std::int32_t coreImageWidth) {
  auto dialog = std::make_unique<TColumnSettingDialog2>(owner);
  ShownDialog = dialog.get();
  dialog->SetSetting(layout, coreImageWidth);
  // Restored after the dialog is filled and before it is shown.
  FormPos().Restore(dialog.get(), true, owner ? owner->window() : nullptr);
  const bool confirmed = RunModalDialog(*dialog, TColumnSettingDialog2::ModalHook);
  // The rows are read from the grid, so this has to happen while the dialog still exists. After a
  // cancel the layout is not touched.
  if (confirmed) dialog->ApplyToSetting(layout);
  ShownDialog = nullptr;
  return confirmed;
}

// A fresh keeper replaces the static one, and with it goes the place saved by the last FormClose.
void ForgetColumnSettingDialogPlace() { FormPos() = varen::TFormPosControl(); }
