/*
 * Moves rock and soil codes between a vector of layers and an editable grid, in one of two column
 * layouts picked by the version. EditRockFormCodes builds the form, SetLayers fills the sheet, the
 * dialog runs, and GetLayers writes the cells back on acceptance. Whether a code was derived or
 * entered by hand is held in the grid as a cell comment, which the Set and Get cell methods
 * translate from and to the tag of the value. FLayers points at the caller's vector while the form
 * is open, so CellValidate can compare typed codes with stored ones. FVersion must be set before
 * InitSheet, because the column positions depend on it.
 */
#include "RockFormFrm.h"

#include "AddSoilCodeDlg.h"
#include "Basicaccessorydata.h"
#include "Cellvalidate.h"
#include "ColorSelectorSettingDlg.h"
#include "ZrImeMode.h"
#include "Modaldlgutil.h"
#include "Rocksoilnameanalysis.h"
#include "SelRockClassDlg.h"
#include "Sheeteditactions.h"
#include "UserDefineListDlg.h"
#include "UserSoilCodeDlg.h"
#include "Varenadvstringgridhelper.h"
#include "ZrAdvStringGrid.h"
#include "ZrMessage.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

QStringList RockGroupKindList;
TRockFormForm* RockFormForm = nullptr;
std::function<void(TRockFormForm&)> TRockFormForm::ModalHook;

namespace {
// Two header rows, so layer i sits in row 2 + i; the row arithmetic in both directions goes
// through this constant.
constexpr int kFixedRows = 2;
// Columns 0 to 4 are the row head, depth, name, symbol and kind; 5 to 8 hold the first group's
// four codes and 9 to 12 the second's.
constexpr int kRockGroupCols = 13;
// Here the kind is in column 3, and name, symbol and code follow in 4 to 6 for the first division
// and 7 to 9 for the second.
constexpr int kTypeCols = 10;
// These comment texts are data, not decoration: GetCodeCell and GetTypeCodeCell compare the cell
// comment with kUser to recover the tag.
const QString kUser = u"user"_s;
const QString kAuto = u"auto"_s;

// Pads with zeros on the left, so 12 becomes "00012" at width 5 and "000000012" at width 9. The
// width is a minimum; a longer number is not cut.
QString CodeText(std::int32_t value, int width) {
  return u"%1"_s.arg(static_cast<qlonglong>(value), width, 10, QChar(u'0'));
}

// Zero counts as no code in the rock-group layout, the same as the no-value marker.
bool HasCode(const TTaggedInt& code) { return !code.IsNoValue() && code.GetValue() != 0; }

// The index order matches the four code columns of a group, so column 5 + k or 9 + k belongs to
// index k. Anything outside 0 to 2 falls to the fourth code.
const TTaggedInt& EntryCode(const TRockClassEntry& entry, int index) {
  switch (index) {
    case 0: return entry.Rock;
    case 1: return entry.RockForm;
    case 2: return entry.MetamorphicRock;
    default: return entry.MetamorphicRockForm;
  }
}
TTaggedInt& EntryCode(TRockClassEntry& entry, int index) {
  // Reuses the const lookup to keep one column order; the cast only drops the const added here, as
  // the caller's entry is itself non-const.
  return const_cast<TTaggedInt&>(EntryCode(static_cast<const TRockClassEntry&>(entry), index));
}
}  // namespace

// Kinds other than 2 and 3 show as the first text. The size test covers a call made before
// InitSheet has filled the list, which gives an empty string.
QString RockGroupKindText(int kind) {
  const int index = kind == 3 ? 2 : kind == 2 ? 1 : 0;
  return index < RockGroupKindList.size() ? RockGroupKindList[index] : QString();
}

// Reverses RockGroupKindText by the leading digit alone, so the texts filled in InitSheet must
// keep starting with their kind number.
int RockGroupKindOfText(const QString& text) {
  if (text.startsWith(u'2')) return 2;
  if (text.startsWith(u'3')) return 3;
  return 1;
}

QString GetRockFormColumnHint(int version, int col) {
  if (col == 1) return u"土質・地盤情報で入力された下端深度(GL-m)\n"_s;
  if (col == 2) return u"土質・地盤情報で入力された工学的地質区分名・現場土質名"_s;
  // Both hint tables start at column 3, hence col - 3: column 9 reads entry 6, the second group's
  // first code. Columns outside the table give an empty hint.
  if (version >= 211) {
    static const QString hints[] = {
        u"工学的地質区分名・現場土質名に対応した記号を入力してください。"_s,
        u"岩石群コードを選択してください。"_s,
        u"1つめの岩石コードを入力してください。"_s,
        u"1つめの岩相コードを入力してください。"_s,
        u"1つめの変成岩石コードを入力してください。"_s,
        u"1つめの変成岩相コードを入力してください。"_s,
        u"互層・混在層の場合、2つめの岩石コードを入力してください。"_s,
        u"互層・混在層の場合、2つめの岩相コードを入力してください。"_s,
        u"互層・混在層の場合、2つめの変成岩石コードを入力してください。"_s,
        u"互層・混在層の場合、2つめの変成岩相コードを入力してください。"_s};
    return col >= 3 && col <= 12 ? hints[col - 3] : QString();
  }
  static const QString hints[] = {u"単一層・互層を選択してください。"_s,
                                  u"土質・岩種区分を入力してください。"_s,
                                  u"土質・岩種記号を入力してください。"_s,
                                  u"分類コードを入力してください。"_s,
                                  u"互層の場合、2つめの土質・岩種区分を入力してください。"_s,
                                  u"互層の場合、2つめの土質・岩種記号を入力してください。"_s,
                                  u"互層の場合、2つめの分類コードを入力してください。"_s};
  return col >= 3 && col <= 9 ? hints[col - 3] : QString();
}

TRockFormForm::TRockFormForm(QWidget* owner) : QDialog(owner) {
  setWindowTitle(u"岩石・岩相の設定"_s);
  setFont(ModalDialogFont());
  resize(1024, 711);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);

  SearchPanel = new QWidget(this);
  auto* top = new QHBoxLayout(SearchPanel);
  FindEdit = new QLineEdit(SearchPanel);
  FindEdit->setObjectName(u"FindEdit"_s);
  FindEdit->setPlaceholderText(u"検索するには任意の岩石群のセルをクリックしてください"_s);
  FindEdit->setEnabled(false);
  FindEdit->setMinimumWidth(360);
  FindButton = new QPushButton(u"検索"_s, SearchPanel);
  SetSoilCodeButton = new QPushButton(u"土質コード設定"_s, SearchPanel);
  SetSoilCodeButton->setEnabled(false);
  ReanalyzeButton = new QPushButton(u"コードの再解析"_s, SearchPanel);
  UserDefineListButton = new QPushButton(u"ユーザー定義リスト"_s, SearchPanel);
  top->addWidget(FindEdit);
  top->addWidget(FindButton);
  top->addWidget(SetSoilCodeButton);
  top->addStretch(1);
  top->addWidget(ReanalyzeButton);
  top->addWidget(UserDefineListButton);
  // A QDialog lets Enter press an auto-default button. With that off, Enter in FindEdit starts the
  // search without also triggering a button.
  for (QPushButton* b : {FindButton, SetSoilCodeButton, ReanalyzeButton, UserDefineListButton}) b->setAutoDefault(false);
  outer->addWidget(SearchPanel);

  auto* middle = new QHBoxLayout;
  RockFormSheet = new TAdvStringGrid(this);
  RockFormSheet->setObjectName(u"RockFormSheet"_s);
  RockFormSheet->SetColCount(kRockGroupCols);
  RockFormSheet->SetFixedRows(kFixedRows);
  RockFormSheet->SetFixedCols(1);
  RockFormSheet->SetRowCount(kFixedRows + 1);
  RockFormSheet->SetDefaultRowHeight(22);
  RockFormSheet->Sizing.Cols = true;
  RockFormSheet->setWordWrap(false);
  middle->addWidget(RockFormSheet, 1);
  CommandPanel = new QWidget(this);
  auto* right = new QVBoxLayout(CommandPanel);
  ApplyButton = new QPushButton(u"設定"_s, CommandPanel);
  ApplyButton->setObjectName(u"ApplyButton"_s);
  CancelButton = new QPushButton(u"キャンセル"_s, CommandPanel);
  CancelButton->setObjectName(u"CancelButton"_s);
  for (QPushButton* b : {ApplyButton, CancelButton}) b->setAutoDefault(false);
  right->addWidget(ApplyButton);
  right->addWidget(CancelButton);
  right->addStretch(1);
  middle->addWidget(CommandPanel);
  outer->addLayout(middle, 1);
  RockFormStatusBar = new QStatusBar(this);
  outer->addWidget(RockFormStatusBar);

  connect(ApplyButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(FindButton, &QPushButton::clicked, this, &TRockFormForm::FindButtonClick);
  connect(FindEdit, &QLineEdit::returnPressed, this, &TRockFormForm::FindButtonClick);
  connect(ReanalyzeButton, &QPushButton::clicked, this, &TRockFormForm::ReanalyzeButtonClick);
  connect(SetSoilCodeButton, &QPushButton::clicked, this, &TRockFormForm::SetSoilCodeButtonClick);
  connect(UserDefineListButton, &QPushButton::clicked, this, &TRockFormForm::UserDefineListButtonClick);

  // Created before ConnectChoiceGrid, which takes it as an argument together with the shared
  // editing state and the undo set.
  Actions = new TSheetEditActions(this, GridCommon);
  RockFormPopup = ConnectChoiceGrid(RockFormSheet, GridCommon, UndoSet, Actions);
  TAdvStringGrid* grid = RockFormSheet;
  // The form's own reaction follows only when GridCommon.SelectCell returns true.
  grid->OnSelectCell = [this](QObject* s, int c, int r, bool&) {
    if (GridCommon.SelectCell(s, c, r)) SelectCell(c, r);
  };
  grid->OnExit = [this](QObject* s) {
    RockFormStatusBar->clearMessage();
    GridCommon.GridExit(s);
  };
  grid->OnGridHint = [this](QObject*, int c, int, QString& hint) { hint = GetRockFormColumnHint(FVersion, c); };
  // This handler gets the row before the column, as do the alignment, colour and gradient
  // handlers; the select, hint, editor, format and validate handlers get the column first. Mixing
  // them up compiles without complaint.
  grid->OnIsFixedCell = [](QObject*, int, int c, bool& fixed) {
    if (c == 1 || c == 2) fixed = true;
  };
  grid->OnGetAlignment = [this](QObject* s, int r, int c, TAlignment& h, TVAlignment& v) {
    // The shared alignment runs first and supplies the vertical part; the horizontal part is then
    // overridden with centring, so the order matters.
    GridCommon.GetAlignment(s, r, c, h, v);
    h = taCenter;
  };
  grid->OnGetCellColor = [this](QObject* s, int r, int c, QBrush& brush, TGridCellFont&) {
    if (c == 0) return;
    // The first and second code groups get different stripe colours, and their column ranges move
    // with the layout. Column 3 of the group layout, the symbol, shares the first group's colour.
    const bool group = IsRockGroupLayout();
    if (c == 1) SetStripeBrushColor(s, r, brush, 0xD0E8F0, 0xF8FEFF);
    else if (c == 2) SetStripeBrushColor(s, r, brush, 0xE0E0E0, 0xF0F0F0);
    else if (group ? (c == 3 || (c >= 5 && c <= 8)) : (c >= 4 && c <= 6)) SetStripeBrushColor(s, r, brush, 0xE8F8F8, 0xF8FFFF);
    else if (group ? (c >= 9 && c <= 12) : (c >= 7 && c <= 9)) SetStripeBrushColor(s, r, brush, 0xF0F0B0, 0xF9F9E0);
    else SetStripeBrushColor(s, r, brush, 0xF8F8F8, 0xFEFEFE);
  };
  // Columns 1 and 2 are declared fixed above, and here all four gradient colours are set equal so
  // they come out flat. The pairs repeat those of OnGetCellColor. Rows count from the first layer:
  // row 2 is even and takes the first colour, row 3 the second.
  grid->OnGetCellGradient = [](QObject*, int r, int c, std::int32_t& color, std::int32_t& colorTo,
                               std::int32_t& mirror, std::int32_t& mirrorTo) {
    if (r < kFixedRows || (c != 1 && c != 2)) return;
    const bool even = (r - kFixedRows) % 2 == 0;
    const std::int32_t flat = c == 1 ? (even ? 0xD0E8F0 : 0xF8FEFF) : (even ? 0xE0E0E0 : 0xF0F0F0);
    color = colorTo = mirror = mirrorTo = flat;
  };
  grid->OnGetEditorType = [this](QObject*, int c, int, TEditorType& editor) {
    // The depth and the name are not edited here, so the editor type stays as the grid passed it.
    if (c <= 2) return;
    if (IsRockGroupLayout()) editor = c == 3 ? edValidChars : c == 4 ? edComboList : edPositiveNumeric;
    else editor = c == 3 ? edComboList : (c == 4 || c == 7) ? edNormal : (c == 5 || c == 8) ? edValidChars : edPositiveNumeric;
  };
  grid->OnGetEditorProp = [this](QObject*, int c, int) {
    // The kind column is 4 with rock groups and 3 with divisions; only that column uses the combo
    // list.
    if (c == (IsRockGroupLayout() ? 4 : 3)) SetGridComboItems(RockFormSheet, RockGroupKindList);
  };
  grid->OnGetFloatFormat = [this](QObject*, int c, int, bool& isFloat, QString& format) {
    if (c == 0) return;
    // Number formatting is switched off first, then on again for the depth and the code columns.
    // The zeros in the formats match the widths given to CodeText, 9 for rock groups and 5 for
    // divisions.
    isFloat = false;
    if (c == 1) { isFloat = true; format = u"0.00"_s; }
    else if (IsRockGroupLayout() && c >= 5 && c <= 12) { isFloat = true; format = u"000000000"_s; }
    else if (!IsRockGroupLayout() && (c == 6 || c == 9)) { isFloat = true; format = u"00000"_s; }
  };
  grid->OnCellValidate = [this](QObject*, int c, int r, QString& value, bool& valid) { CellValidate(c, r, value, valid); };
  // Applies to the columns edited as edValidChars: the symbol in column 3 of the group layout, and
  // the symbols in 5 and 8 of the other.
  grid->ValidChars = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_"_s;
}

// The grid calls into neither the editing state nor the undo set once the form goes.
TRockFormForm::~TRockFormForm() {
  // The grid is a child widget, so the QDialog base destroys it after UndoSet and GridCommon are
  // already gone. Handlers left in place could reach those dead members.
  RockFormSheet->Tag = 0;
  RockFormSheet->OnEnter = {};
  RockFormSheet->OnExit = {};
  RockFormSheet->OnSelectCell = {};
  RockFormSheet->OnCellValidate = {};
}

// Lays out headers, merges and widths for the current FVersion. It can run again on the same grid,
// so it first closes the editor and splits old merges, which span different columns in the two
// layouts.
void TRockFormForm::InitSheet() {
  TAdvStringGrid* g = RockFormSheet;
  g->HideInplaceEdit();
  g->SplitAllCells();
  // Versions below 200 leave the whole sheet disabled.
  g->setEnabled(FVersion >= 200);
  const int widths[] = {20, 60, 158, 59, 65};
  if (IsRockGroupLayout()) {
    g->SetColCount(kRockGroupCols);
    const QString top[] = {QString(), u"下端深度"_s, u"現場土質名"_s, u"記号"_s, u"区分"_s};
    for (int c = 0; c < 5; ++c) {
      g->SetCells(c, 0, top[c]);
      g->SetCells(c, 1, QString());
      // The arguments are column, row, column span and row span: these captions cover both header
      // rows, while the group captions further down span several columns of the top row.
      g->MergeCells(c, 0, 1, 2);
    }
    const QString sub[] = {u"岩石"_s, u"岩相"_s, u"変成岩石"_s, u"変成岩相"_s};
    for (int c = 5; c < 13; ++c) {
      g->SetCells(c, 0, c == 5 ? u"岩石群1"_s : c == 9 ? u"岩石群2"_s : QString());
      // The four sub-captions repeat for each group: column 10 gives (10 - 5) % 4 = 1, the second
      // caption.
      g->SetCells(c, 1, sub[(c - 5) % 4]);
    }
    g->MergeCells(5, 0, 4, 1);
    g->MergeCells(9, 0, 4, 1);
  } else {
    g->SetColCount(kTypeCols);
    const QString top[] = {QString(), u"下端深度"_s, u"現場土質名"_s, u"区分"_s};
    for (int c = 0; c < 4; ++c) {
      g->SetCells(c, 0, top[c]);
      g->SetCells(c, 1, QString());
      g->MergeCells(c, 0, 1, 2);
    }
    const QString sub[] = {u"土質・岩種"_s, u"記号"_s, u"コード"_s};
    for (int c = 4; c < 10; ++c) {
      g->SetCells(c, 0, c == 4 ? u"土質・岩種1"_s : c == 7 ? u"土質・岩種2"_s : QString());
      // The same scheme with three captions: column 8 gives (8 - 4) % 3 = 1, the symbol.
      g->SetCells(c, 1, sub[(c - 4) % 3]);
    }
    g->MergeCells(4, 0, 3, 1);
    g->MergeCells(7, 0, 3, 1);
  }
  // The first five widths serve both layouts and the rest get 70, for a total of 362 + 8 * 70 =
  // 922 with 13 columns, or 362 + 5 * 70 = 712 with 10.
  for (int c = 0; c < g->ColCount(); ++c) g->SetColWidth(c, c < 5 ? widths[c] : 70);
  RockGroupKindList = {u"1 単一"_s, u"2 互層"_s, u"3 混在層"_s};
}

// Writes the text and the tag comment together, so the two never drift apart. An absent or zero
// code clears both, and a tag other than kTagUser shows as auto.
void TRockFormForm::SetCodeCell(int col, int row, const TTaggedInt& code) {
  if (!HasCode(code)) {
    RockFormSheet->SetCells(col, row, QString());
    RockFormSheet->RemoveComment(col, row);
    return;
  }
  RockFormSheet->SetCells(col, row, CodeText(code.GetValue(), 9));
  if (code.GetTag() == kTagUser) RockFormSheet->AddComment(col, row, kUser, kRockCodeUserColor);
  else RockFormSheet->AddComment(col, row, kAuto, kRockCodeAutoColor);
}

// Differs from SetCodeCell in its treatment of zero: only the no-value marker empties the cell
// here, and a code of 0 is written as "00000".
void TRockFormForm::SetTypeCodeCell(int col, int row, const TTaggedInt& code) {
  if (code.IsNoValue()) {
    RockFormSheet->SetCells(col, row, QString());
    RockFormSheet->RemoveComment(col, row);
    return;
  }
  RockFormSheet->SetCells(col, row, CodeText(code.GetValue(), 5));
  if (code.GetTag() == kTagUser) RockFormSheet->AddComment(col, row, kUser, kRockCodeUserColor);
  else RockFormSheet->AddComment(col, row, kAuto, kRockCodeAutoColor);
}

// A cell without a code is tagged kTagOther whatever its comment says. Otherwise only the exact
// "user" comment gives kTagUser, and a missing comment reads as auto.
void TRockFormForm::GetCodeCell(int col, int row, TTaggedInt& code) const {
  code = RockFormSheet->Cells(col, row);
  QString comment;
  if (!HasCode(code)) code.SetTag(kTagOther);
  else code.SetTag(RockFormSheet->IsComment(col, row, comment) && comment == kUser ? kTagUser : kTagAuto);
}

// Text that is not a number becomes kNoValueInt. The tag still comes from the comment, so an empty
// cell without one reads as auto.
void TRockFormForm::GetTypeCodeCell(int col, int row, TTaggedInt& code) const {
  int value = 0;
  code = CellTextToInt(RockFormSheet->Cells(col, row), value) ? value : kNoValueInt;
  QString comment;
  code.SetTag(RockFormSheet->IsComment(col, row, comment) && comment == kUser ? kTagUser : kTagAuto);
}

void TRockFormForm::SetCodeGroup(int startCol, int row, const TRockClassEntry* entry) {
  bool any = false;
  if (entry)
    for (int i = 0; i < 4; ++i) any = any || HasCode(EntryCode(*entry, i));
  for (int i = 0; i < 4; ++i) {
    // True only for a non-null entry, which is what makes the dereference below valid.
    if (any) {
      SetCodeCell(startCol + i, row, EntryCode(*entry, i));
    } else {
      RockFormSheet->SetCells(startCol + i, row, QString());
      RockFormSheet->RemoveComment(startCol + i, row);
    }
  }
}

// The caller's vector must outlive the form's use of it, since only its address is kept. The
// version is stored before InitSheet, and UndoSet.Record comes last so the history starts from the
// filled sheet.
void TRockFormForm::SetLayers(int version, const QString& agency, std::vector<TRockSoil>& layers,
                              const TRockFormEditSettings& settings) {
  Q_UNUSED(agency);
  FVersion = version;
  FLayers = &layers;
  InitSheet();
  TAdvStringGrid* g = RockFormSheet;
  g->ClearNormalCells();
  // Comments are removed separately from the texts, over the old row count; one left behind would
  // mark a later code with the wrong tag.
  for (int r = kFixedRows; r < g->RowCount(); ++r)
    for (int c = 0; c < g->ColCount(); ++c) g->RemoveComment(c, r);
  // Set before the row count, because an empty layer list leaves only the two header rows.
  g->AllowNoDataRows = true;
  g->SetRowCount(kFixedRows + static_cast<int>(layers.size()));
  for (int i = 0; i < static_cast<int>(layers.size()); ++i) {
    TRockSoil& layer = layers[static_cast<std::size_t>(i)];
    const int r = kFixedRows + i;
    g->SetCells(1, r, layer.Depth.GetText());
    g->SetCells(2, r, layer.Name);
    TRockClassList* list = layer.GetRockClassList(0);
    if (IsRockGroupLayout()) {
      g->SetCells(3, r, layer.Symbol);
      g->SetCells(4, r, RockGroupKindText(list->Kind));
      if (list->GetCount() > 0) {
        const TRockClassEntry* e = list->GetEntry(0);
        for (int k = 0; k < 4; ++k) SetCodeCell(5 + k, r, EntryCode(*e, k));
      }
      // The second group appears only for kinds 2 and 3 with a second entry present; otherwise its
      // cells stay blank.
      if (list->Kind != 1 && list->GetCount() > 1) {
        const TRockClassEntry* e = list->GetEntry(1);
        for (int k = 0; k < 4; ++k) SetCodeCell(9 + k, r, EntryCode(*e, k));
      }
    } else {
      // A layer without a first division code is classified before display. The list is fetched
      // again afterwards, so the kind shown is the one in force after that call.
      if (layer.Division.Code[0].IsNoValue()) layer.UpdateClassification(32);
      list = layer.GetRockClassList(0);
      g->SetCells(3, r, RockGroupKindText(list->Kind));
      g->SetCells(4, r, layer.Division.Name[0]);
      g->SetCells(5, r, layer.Division.Symbol[0]);
      SetTypeCodeCell(6, r, layer.Division.Code[0]);
      // Only a list of exactly one entry, or kind 1, hides the second division; an empty list
      // still shows it.
      if (list->Kind != 1 && list->GetCount() != 1) {
        g->SetCells(7, r, layer.Division.Name[1]);
        g->SetCells(8, r, layer.Division.Symbol[1]);
        SetTypeCodeCell(9, r, layer.Division.Code[1]);
      }
    }
  }
  const bool group = IsRockGroupLayout();
  // These three work on rock-group codes and are hidden in the division layout.
  SetSoilCodeButton->setVisible(group);
  ReanalyzeButton->setVisible(group);
  UserDefineListButton->setVisible(group);
  GridCommon.EnterMode = settings.EnterMode;
  FAutoIme = settings.AutoIme;
  UndoSet.Record(g);
}

// The combo and the in-place editor are closed first, so no cell is read while still being edited.
// Rows are matched to layers by position, and rows beyond the vector are ignored.
void TRockFormForm::GetLayers(std::vector<TRockSoil>& layers) {
  HideGridCombo(this);
  TAdvStringGrid* g = RockFormSheet;
  g->HideInplaceEdit();
  for (int r = kFixedRows; r < g->RowCount(); ++r) {
    const auto index = static_cast<std::size_t>(r - kFixedRows);
    if (index >= layers.size()) break;
    TRockSoil& layer = layers[index];
    TRockClassList* list = layer.GetRockClassList(0);
    if (IsRockGroupLayout()) {
      layer.Symbol = g->Cells(3, r);
      list->Kind = RockGroupKindOfText(g->Cells(4, r));
      list->Clear();
      // Kind 1 writes one entry and drops whatever columns 9 to 12 hold; kinds 2 and 3 write two,
      // even when the codes are blank. For group 1 and k = 2 the column is 5 + 4 + 2 = 11.
      for (int group = 0; group < (list->Kind == 1 ? 1 : 2); ++group) {
        TRockClassEntry entry;
        for (int k = 0; k < 4; ++k) GetCodeCell(5 + 4 * group + k, r, EntryCode(entry, k));
        list->AddEntry(entry);
      }
    } else {
      list->Kind = RockGroupKindOfText(g->Cells(3, r));
      layer.Division.Name[0] = g->Cells(4, r);
      layer.Division.Symbol[0] = g->Cells(5, r);
      GetTypeCodeCell(6, r, layer.Division.Code[0]);
      // A single layer gets its second division emptied, so values from an earlier kind do not
      // survive in the layer.
      if (list->Kind == 1) {
        layer.Division.Name[1].clear();
        layer.Division.Symbol[1].clear();
        layer.Division.Code[1] = TTaggedInt(kNoValueInt, kTagAuto);
      } else {
        layer.Division.Name[1] = g->Cells(7, r);
        layer.Division.Symbol[1] = g->Cells(8, r);
        GetTypeCodeCell(9, r, layer.Division.Code[1]);
      }
      // Runs after the kind and both divisions have taken the sheet's values.
      layer.ApplyClassification();
    }
  }
}

// Reads the code from the layer rather than the cell, for columns 5 to 12. Column 11 gives entry 1
// and index (11 - 5) % 4 = 2. A row above the data wraps to a huge index and is rejected like one
// past the end; that and a missing entry both return no value tagged auto.
TTaggedInt TRockFormForm::StoredCode(int col, int row) const {
  const auto index = static_cast<std::size_t>(row - kFixedRows);
  if (!FLayers || index >= FLayers->size()) return TTaggedInt(kNoValueInt, kTagAuto);
  const TRockClassList* list = static_cast<const TRockSoil&>((*FLayers)[index]).GetRockClassList(0);
  const int entry = col <= 8 ? 0 : 1;
  if (!list || entry >= list->GetCount()) return TTaggedInt(kNoValueInt, kTagAuto);
  return EntryCode(*list->GetEntry(entry), (col - 5) % 4);
}

// Settles the comment of a typed rock-group code, then completes list-based texts, then records
// the change. The comment matters because GetLayers later reads the tag from it.
void TRockFormForm::CellValidate(int col, int row, QString& value, bool& valid) {
  TAdvStringGrid* g = RockFormSheet;
  const auto index = static_cast<std::size_t>(row - kFixedRows);
  if (IsRockGroupLayout() && col >= 5 && col <= 12 && row >= kFixedRows && FLayers && index < FLayers->size()) {
    const TTaggedInt stored = StoredCode(col, row);
    if (value.trimmed().isEmpty()) {
      g->RemoveComment(col, row);
    } else if (stored.GetTag() != kTagAuto) {
      g->AddComment(col, row, kUser, kRockCodeUserColor);
    } else {
      int typed = 0;
      // With an auto code of 12 stored, typing 13 marks the cell user, and typing 12 again brings
      // auto back. The comparison is numeric, so leading zeros make no difference.
      const bool same = CellTextToInt(value, typed) && typed == stored.GetValue();
      if (same) g->AddComment(col, row, kAuto, kRockCodeAutoColor);
      else g->AddComment(col, row, kUser, kRockCodeUserColor);
    }
  }
  // Typed beginnings of the kind texts completed (the symbol, or the two names).
  const bool completes = IsRockGroupLayout() ? col == 3 : (col == 4 || col == 7);
  if (completes && !CompleteFromList(value, GridCommon.CellText, RockGroupKindList)) {
    // Rejected input leaves before the recorder, so the undo history holds no entry for it.
    valid = false;
    return;
  }
  valid = true;
  // Recorded after completion, so the history gets the completed text rather than the typed
  // beginning.
  if (UndoSet.Recorder()) UndoSet.Recorder()->RecordCellChange(g, col, row, value);
}

void TRockFormForm::SelectCell(int col, int row) {
  RockFormStatusBar->showMessage(GetRockFormColumnHint(FVersion, col));
  if (FAutoIme) ZrSetFocusImeMode(TZrImeMode::Closed);
  // Header rows still show their hint but leave the search box and the code button as they were.
  if (row < kFixedRows) return;
  if (IsRockGroupLayout()) {
    // Searching is offered only on code columns, because the current column decides which group
    // receives the result.
    FindEdit->setEnabled(col >= 5 && col <= 12);
    SetSoilCodeButton->setEnabled(col == 5 || col == 9);
  } else {
    FindEdit->setEnabled(col == 6 || col == 9);
  }
}

// Looks the text up and writes the result into the current row. The cells are set directly, so the
// user comment is added here as well; without it the code would be read back as auto.
void TRockFormForm::FindButtonClick() {
  TAdvStringGrid* g = RockFormSheet;
  const QString text = FindEdit->text();
  const int row = g->Row();
  const int col = g->Col();
  const QString notFound = u"\""_s + text + u"\"は見つかりませんでした"_s;
  if (IsRockGroupLayout()) {
    std::vector<TRockFormHit> hits;
    if (!FindRockFormHits(text, hits) || hits.empty()) {
      ShowPlatformMessage(notFound);
      return;
    }
    int chosen = 0;
    // A single hit is used without asking. With several, the chooser returns the index, and a
    // negative one ends the search with the sheet unchanged.
    if (hits.size() > 1) {
      chosen = SelectRockCode(hits, this);
      if (chosen < 0) return;
    }
    const TRockFormHit& hit = hits[static_cast<std::size_t>(chosen)];
    if (hit.Kind < 1 || hit.Kind > 4) return;
    // The hit's kind, 1 to 4, picks the column in the group: kind 3 goes to column 7, or to 4 + 3
    // + 4 = 11 when the cursor is in the second group. From any column outside 9 to 12 the first
    // group is filled.
    const int target = 4 + hit.Kind + (col >= 9 && col <= 12 ? 4 : 0);
    g->SetCells(target, row, CodeText(hit.Code, 9));
    g->AddComment(target, row, kUser, kRockCodeUserColor);
    return;
  }
  TRockSoilDivision division;
  if (!FindRockSoilDivision(text, division)) {
    ShowPlatformMessage(notFound);
    return;
  }
  // The find button stays enabled on every column, so a cursor outside both divisions ends here
  // with nothing written.
  const int start = col >= 4 && col <= 6 ? 4 : col >= 7 && col <= 9 ? 7 : -1;
  if (start < 0) return;
  g->SetCells(start, row, division.Name[0]);
  g->SetCells(start + 1, row, division.Symbol[0]);
  if (division.Code[0].IsNoValue()) g->SetCells(start + 2, row, QString());
  else g->SetCells(start + 2, row, CodeText(division.Code[0].GetValue(), 5));
  g->AddComment(start + 2, row, kUser, kRockCodeUserColor);
}

// After confirmation, derives kind and codes of each row again from the name in column 2,
// discarding codes entered by hand.
void TRockFormForm::ReanalyzeButtonClick() {
  if (ShowPlatformMessage(u"現在設定されている岩石・岩相コードをクリアして、コードを再設定しますか?"_s, QString(),
                          TZrMsgButtons::YesNo, TZrMsgIcon::Information) != ZrMsgYes)
    return;
  TAdvStringGrid* g = RockFormSheet;
  for (int r = kFixedRows; r < g->RowCount(); ++r) {
    TRockClassList list;
    std::vector<TRockSoilNamePart> parts;
    const auto index = static_cast<std::size_t>(r - kFixedRows);
    if (AnalyzeRockSoilName(g->Cells(2, r), list, parts)) {
      // The layer's list is replaced along with the cells, since StoredCode reads it when
      // CellValidate decides between auto and user.
      if (FLayers && index < FLayers->size()) {
        (*FLayers)[index].ClearRockClassLists();
        (*FLayers)[index].AddRockClassList(list);
      }
      SetCodeGroup(5, r, list.GetCount() > 0 ? list.GetEntry(0) : nullptr);
      int kind = list.Kind;
      if (kind == 1) {
        SetCodeGroup(9, r, nullptr);
      } else {
        SetCodeGroup(9, r, list.GetCount() > 1 ? list.GetEntry(1) : nullptr);
        // An alternating or mixed kind with fewer than two entries is shown as single, as there is
        // no second group to display.
        if (list.GetCount() < 2) kind = 1;
      }
      g->SetCells(4, r, RockGroupKindText(kind));
    } else {
      // A name that cannot be analysed becomes single with both groups emptied, so no old code
      // remains in the row.
      g->SetCells(4, r, RockGroupKindText(1));
      SetCodeGroup(5, r, nullptr);
      SetCodeGroup(9, r, nullptr);
    }
  }
}

// Works on the current cell; SelectCell enables the button for columns 5 and 9, the first code of
// each group. A cell without a number passes kNoValueInt, and the cell changes only when the
// editor returns true.
void TRockFormForm::SetSoilCodeButtonClick() {
  TAdvStringGrid* g = RockFormSheet;
  const int row = g->Row();
  const int col = g->Col();
  int value = 0;
  std::int32_t code = CellTextToInt(g->Cells(col, row), value) ? value : kNoValueInt;
  if (EditSoilCode(this, g->Cells(2, row), code, kOwnerPersonal)) g->SetCells(col, row, QString::number(code));
}

void TRockFormForm::UserDefineListButtonClick() { EditUserRockFormList(this, false); }

// The layers take the sheet's values only on acceptance. RockFormForm is set before the sheet is
// filled and reset before the local form is destroyed, so it does not keep pointing at a dead
// object.
bool EditRockFormCodes(int version, const QString& agency, std::vector<TRockSoil>& layers,
                       const TRockFormEditSettings& settings, QWidget* owner) {
  if (!owner) owner = QApplication::activeWindow();
  TRockFormForm form(owner);
  RockFormForm = &form;
  form.SetLayers(version, agency, layers, settings);
  const bool ok = RunModalDialog(form, TRockFormForm::ModalHook);
  if (ok) form.GetLayers(layers);
  RockFormForm = nullptr;
  return ok;
}

bool EditRockForms(int version, const QString& agency, std::vector<TRockSoil>& layers,
                   const TRockFormEditSettings& settings, QWidget* owner) {
  return EditRockFormCodes(version, agency, layers, settings, owner);
}
