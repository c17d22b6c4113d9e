/*
 * Runs a modal dialog that edits five judgement tables, one tab each, where a table is either a
 * built-in one picked by radio button or the user's own rows. SetupTables splits the caller's set
 * into one state per kind, and the single grid displays the state of the current kind. Grid text
 * goes back into that state through StoreCurrentTable, which therefore has to run before the kind
 * or the chosen item changes. On OK the open table is checked, and EditJudgementTable then has
 * GetEditedTables write all five kinds back; on cancel the caller's set stays as it was.
 */
#include "TableEditFrm.h"

#include "Cellvalidate.h"
#include "Gevsavebytempfile.h"
#include "Judgementtable.h"
#include "Modaldlgutil.h"
#include "Sheeteditactions.h"
#include "Tablefiles.h"
#include "Varenadvstringgridhelper.h"
#include "Varennumutil.h"
#include "ZrAdvStringGrid.h"
#include "ZrImeMode.h"
#include "ZrMessage.h"
#include "Zrjson.h"

#include <QAction>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabBar>
#include <QVBoxLayout>

#include <set>

using namespace Qt::Literals::StringLiterals;

std::function<void(TTableEditsForm&)> TTableEditsForm::ModalHook;
// Borrowed pointer to the form of a running EditJudgementTable, which owns the form and sets this
// back to null before returning.
TTableEditsForm* TableEditsForm = nullptr;

namespace {
constexpr int kFixedRows = 1;
constexpr int kCodeCol = 1;
constexpr int kSymbolCol = 2;
constexpr int kNameCol = 3;
constexpr int kDescriptionCol = 4;
// Kinds are numbered from 1 to 5 while the arrays and tabs start at 0, so kind k is found at index
// k - 1.
constexpr int kKinds = 5;

// Each entry holds the caption, the variant handed to BuildJudgementTable, the lowest edition that
// offers it, and the tens part of its first row's code, by which SetupTables recognises a stored
// table. The first entry has -1, which matches no code: it is not searched for. The order of the
// entries is the order of the radio buttons.
constexpr TJudgementTableChoice kHardness[] = {
    {u"硬軟区分判定表", 1, 0, -1},
    {u"硬軟区分判定表(花崗岩)", 2, 0, 2},
    {u"一軸圧縮強度による区分例(Bieniawshki(1974)による区分)", 3, 0, 3},
    {u"一軸圧縮強度による区分例(I.A.E.G.による区分)", 4, 0, 4},
    {u"一軸圧縮強さによる硬軟の区分基準の例", 5, 400, 5},
    {u"硬軟の区分と一軸圧縮強さの関係の例", 6, 400, 6},
};
constexpr TJudgementTableChoice kCoreShape[] = {
    {u"コア形状区分判定表", 1, 0, -1},
    {u"コア形状区分判定表(花崗岩)", 2, 0, 2},
    {u"不連続面の間隔の区分基準の例", 3, 400, 3},
};
constexpr TJudgementTableChoice kCracks[] = {
    {u"割れ目状態判定表", 1, 0, -1},
    {u"割れ目の開口幅の区分基準の例(ISRM)", 2, 400, 2},
    {u"割れ目の開口幅の区分基準の例(JGS3811)", 3, 400, 3},
    {u"不連続面の粗さの区分基準の例(ISRM)", 4, 400, 4},
    {u"不連続面の粗さのカテゴリーの代表断面(IAEG)", 5, 400, 5},
    {u"不連続面の粗さの区分の例", 6, 400, 6},
    {u"不連続面の粗さの区分の例(ISO)", 7, 400, 7},
};
// Table 4 of the weathering tables is not offered.
constexpr TJudgementTableChoice kWeathering[] = {
    {u"風化区分表(花崗岩)", 1, 0, -1},
    {u"風化区分表(火山岩)", 2, 0, 2},
    {u"風化区分表(泥質岩)", 3, 0, 3},
    {u"風化区分基準(IAEG)", 5, 0, 5},
    {u"鉱物の変質の割合による風化の程度の区分の目安", 6, 400, 6},
    {u"風化の程度の区分基準(JGS3811)", 7, 400, 7},
    {u"風化と変質の区分基準の例(ISO)", 8, 400, 8},
};
constexpr TJudgementTableChoice kAlteration[] = {
    {u"変質区分判定表", 1, 0, -1},
    {u"モンモリロナイトを含んだ変質岩のメチレンブルーによる区分例", 2, 0, 2},
    {u"風化と変質の区分基準の例(ISO)", 3, 400, 3},
};

const char16_t* const kFileTitles[kKinds] = {u"硬軟区分判定表", u"コア形状判定表", u"割れ目区分判定表", u"風化区分判定表",
                                              u"変質区分判定表"};
// The extension differs by kind, so the file dialogs of one tab list the files of that kind by
// default.
const char16_t* const kFileExtensions[kKinds] = {u"vbhstbl", u"vbcstbl", u"vbcttbl", u"vbwetbl", u"vbaltbl"};
const char16_t* const kTabCaptions[kKinds] = {u"硬軟", u"コア形状", u"割れ目", u"風化", u"変質"};

bool IsKind(std::int32_t kind) { return kind >= 1 && kind <= kKinds; }
// For core shape, cracks and weathering the 区分 column is locked even in a user table; for hardness
// and alteration it can be edited.
bool NameColumnFixed(std::int32_t kind) { return kind >= 2 && kind <= 4; }

void ShowText(const QString& text) { ShowPlatformMessage(text); }
}  // namespace

// --- TBoringLogTableSet ---

TBoringLogTableList& TBoringLogTableSet::TableOf(std::int32_t kind) {
  // Kind 1 and every number outside 2 to 5 give the hardness table. The result is a reference into
  // the set, which GetEditedTables assigns through.
  switch (kind) {
    case 2: return CoreShapeTable;
    case 3: return CrackTable;
    case 4: return WeatheringTable;
    case 5: return AlterationTable;
    default: return HardnessTable;
  }
}
const TBoringLogTableList& TBoringLogTableSet::TableOf(std::int32_t kind) const {
  // Reuses the mapping of the other overload so the two cannot drift apart; that overload merely
  // selects a member, and the result is handed out as const again.
  return const_cast<TBoringLogTableSet*>(this)->TableOf(kind);
}
bool& TBoringLogTableSet::UserFlagOf(std::int32_t kind) {
  // Must map kinds the same way as TableOf, since a table and its flag are read and written as a
  // pair.
  switch (kind) {
    case 2: return CoreShapeUser;
    case 3: return CrackUser;
    case 4: return WeatheringUser;
    case 5: return AlterationUser;
    default: return HardnessUser;
  }
}
bool TBoringLogTableSet::UserFlagOf(std::int32_t kind) const {
  return const_cast<TBoringLogTableSet*>(this)->UserFlagOf(kind);
}

// --- TTableEditsForm ---

QList<TJudgementTableChoice> TTableEditsForm::ChoicesOf(std::int32_t kind, std::int32_t edition) {
  // The result keeps the table order but drops entries that need a later edition: for hardness,
  // edition 300 leaves the first four of six. An item index is a position in this filtered list,
  // so it means something only together with the same edition. An unknown kind gives an empty
  // list.
  QList<TJudgementTableChoice> all;
  const auto take = [&all](const auto& table) {
    for (const TJudgementTableChoice& choice : table) all << choice;
  };
  switch (kind) {
    case 1: take(kHardness); break;
    case 2: take(kCoreShape); break;
    case 3: take(kCracks); break;
    case 4: take(kWeathering); break;
    case 5: take(kAlteration); break;
    default: break;
  }
  QList<TJudgementTableChoice> offered;
  for (const TJudgementTableChoice& choice : all)
    if (edition >= choice.FromEdition) offered << choice;
  return offered;
}

// Builds the widgets and connects the handlers once; the form holds no tables until SetupTables is
// called.
TTableEditsForm::TTableEditsForm(QWidget* owner) : QDialog(owner), OpenDataDialog(this), SaveDataDialog(this) {
  setWindowTitle(u"表の編集"_s);
  setFont(ModalDialogFont());
  resize(628, 459);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  auto* body = new QHBoxLayout;
  body->setSpacing(0);
  outer->addLayout(body, 1);

  auto* tabs = new QWidget(this);
  auto* tabsLayout = new QVBoxLayout(tabs);
  tabsLayout->setContentsMargins(4, 4, 0, 0);
  tabsLayout->setSpacing(0);
  TableTabControl = new QTabBar(tabs);
  TableTabControl->setObjectName(u"TableTabControl"_s);
  TableTabControl->setExpanding(false);
  TableTabControl->setDrawBase(true);
  for (const char16_t* caption : kTabCaptions) TableTabControl->addTab(QString::fromUtf16(caption));
  tabsLayout->addWidget(TableTabControl);
  TablePage = new QWidget(tabs);
  TablePage->setObjectName(u"TablePage"_s);
  auto* page = new QVBoxLayout(TablePage);
  page->setContentsMargins(4, 4, 4, 4);
  SelectTableRadio = new QGroupBox(u"テーブルの選択"_s, TablePage);
  SelectTableRadio->setObjectName(u"SelectTableRadio"_s);
  SelectTableRadio->setFixedHeight(176);
  // The layout attaches itself to the group box; SetTableChoices later reaches it through layout()
  // to add the radio buttons.
  new QVBoxLayout(SelectTableRadio);
  SelectTableButtons = new QButtonGroup(this);
  page->addWidget(SelectTableRadio);
  TableGrid = new TAdvStringGrid(TablePage);
  TableGrid->setObjectName(u"TableGrid"_s);
  page->addWidget(TableGrid, 1);
  tabsLayout->addWidget(TablePage, 1);
  body->addWidget(tabs, 1);

  CommandPanel = new QWidget(this);
  CommandPanel->setObjectName(u"CommandPanel"_s);
  CommandPanel->setFixedWidth(115);
  auto* commands = new QVBoxLayout(CommandPanel);
  commands->setContentsMargins(8, 8, 8, 8);
  const auto button = [this](const QString& caption, const char* name) {
    auto* b = new QPushButton(caption, CommandPanel);
    b->setObjectName(QString::fromLatin1(name));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
    // one of them while the user works in the grid.
    b->setAutoDefault(false);
    return b;
  };
  OkButton = button(u"設定"_s, "OkButton");
  CancelButton = button(u"キャンセル"_s, "CancelButton");
  LoadButton = button(u"表の読み込み"_s, "LoadButton");
  SaveButton = button(u"表の保存"_s, "SaveButton");
  commands->addWidget(OkButton);
  commands->addWidget(CancelButton);
  commands->addStretch(1);
  commands->addWidget(LoadButton);
  commands->addWidget(SaveButton);
  body->addWidget(CommandPanel);

  TableEditStatusBar = new QStatusBar(this);
  TableEditStatusBar->setObjectName(u"TableEditStatusBar"_s);
  TableEditStatusBar->setSizeGripEnabled(false);
  outer->addWidget(TableEditStatusBar);

  SaveDataDialog.ConfirmOverwrite = true;

  connect(OkButton, &QPushButton::clicked, this, [this] { OkButtonClick(); });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(LoadButton, &QPushButton::clicked, this, [this] { LoadButtonClick(); });
  connect(SaveButton, &QPushButton::clicked, this, [this] { SaveButtonClick(); });
  // Connected after the tabs were added, because adding the first tab already emits currentChanged
  // and the handler would run before the grid is set up.
  connect(TableTabControl, &QTabBar::currentChanged, this, [this](int) { TableTabControlChange(); });
  // idClicked comes from the user's click and not from setChecked, so ShowCurrentTable can check a
  // button without coming back here.
  connect(SelectTableButtons, &QButtonGroup::idClicked, this, [this](int id) { SelectTableRadioClick(id); });

  TAdvStringGrid* grid = TableGrid;
  grid->SetColCount(5);
  grid->SetFixedRows(kFixedRows);
  grid->SetFixedCols(1);
  grid->SetRowCount(kFixedRows + 1);
  grid->SetDefaultRowHeight(22);
  const int widths[] = {20, 64, 64, 64, 271};
  for (int c = 0; c < 5; ++c) grid->SetColWidth(c, widths[c]);
  grid->Navigation.AppendOnArrowDown = true;
  grid->Navigation.AlwaysEdit = true;
  grid->Sizing.Cols = true;
  // The tag carries the address of this form's undo set, so it must not outlive the form; the
  // destructor resets it.
  grid->Tag = TVarenAdvStringGridUndoSet::ToTag(&UndoSet);
  grid->SetCells(kCodeCol, 0, u"コード"_s);
  grid->SetCells(kSymbolCol, 0, u"記号"_s);
  grid->SetCells(kNameCol, 0, u"区分"_s);
  grid->SetCells(kDescriptionCol, 0, u"説明"_s);
  grid->FloatFormatter = [](const QString& pattern, double value) { return FormatFloatPattern(pattern, value); };

  grid->OnSelectCell = [this](QObject* s, int c, int r, bool& can) { TableGridSelectCell(s, c, r, can); };
  grid->OnGridHint = [](QObject*, int c, int, QString& hint) { hint = GetColumnHint(c); };
  grid->OnCellValidate = [this](QObject* s, int c, int r, QString& v, bool& ok) { TableGridCellValidate(s, c, r, v, ok); };
  grid->OnGetEditorType = [](QObject*, int c, int, TEditorType& editor) {
    editor = c == kCodeCol ? edPositiveNumeric : edNormal;
  };
  grid->OnGetFloatFormat = [](QObject*, int c, int r, bool& isFloat, QString& format) {
    isFloat = c == kCodeCol && r >= kFixedRows;
    if (isFloat) format = u"000"_s;
  };
  // This event and OnGetAlignment pass the row before the column, the reverse of OnSelectCell and
  // OnCellValidate.
  grid->OnIsFixedCell = [this](QObject*, int, int c, bool& fixed) {
    fixed = c == kNameCol && NameColumnFixed(CurrentKind);
  };
  // The shared handler runs first and its alignment is then overwritten, so every cell is centred.
  grid->OnGetAlignment = [this](QObject* s, int r, int c, TAlignment& h, TVAlignment& v) {
    GridCommon.GetAlignment(s, r, c, h, v);
    h = taCenter;
    v = vtaCenter;
  };
  grid->OnAutoAddRow = [this](QObject*, int) {
    if (UndoSet.Recorder()) UndoSet.Recorder()->RecordChange(TableGrid);
  };
  grid->OnExit = [this](QObject* s) { TableGridExit(s); };
  grid->OnEnter = [this](QObject* s) { GridCommon.GridEnter(s); };
  grid->OnKeyDown = [this](QObject* s, int& key, Qt::KeyboardModifiers shift) { GridCommon.KeyDown(s, key, shift); };
  grid->OnMouseDown = [this](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
    GridCommon.MouseDown(s, b, m, x, y);
  };
  grid->OnMouseMove = [this](QObject* s, Qt::KeyboardModifiers m, int x, int y) { TableGridMouseMove(s, m, x, y); };
  grid->OnMouseUp = [this](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
    GridCommon.MouseUp(s, b, m, x, y);
  };
  grid->OnClipboardPasteDone = [this](QObject* s, const TGridRect& pasted) { GridCommon.ClipboardPasteDone(s, pasted); };

  TableEditActionManager = new TSheetEditActions(this, GridCommon);
  TableEditActionManager->setObjectName(u"TableEditActionManager"_s);
  // This form's undo caption carries a doubled bracket.
  TableEditActionManager->RockSoilEditUndo->setText(u"元に戻す((&U)"_s);
  TableEditActionManager->RockSoilEditRedo->setShortcut(QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Z));
  TableEditActionManager->RockSoilEditRedo->setToolTip(u"直前の元に戻すをやり直しします"_s);
  // The entry name spmSep1 is used again in TableGridMouseMove to tell the row items from the
  // rest; rename both together.
  SheetPopupMenu = TableEditActionManager->MakePopupMenu(
      grid, {{"spmCut", TableEditActionManager->RockSoilEditCut},
             {"spmCopy", TableEditActionManager->RockSoilEditCopy},
             {"spmPaste", TableEditActionManager->RockSoilEditPaste},
             {"spmInsertRow", TableEditActionManager->RockSoilEditInsertRow},
             {"spmDeleteRow", TableEditActionManager->RockSoilEditDeleteRow},
             {"spmSep1", nullptr},
             {"spmUndo", TableEditActionManager->RockSoilEditUndo}});
}

// The grid is a child widget, deleted by the base class destructor after this class's own members
// are gone. Events raised during that time, such as a loss of focus, would otherwise call handlers
// that use the destroyed undo set and GridCommon.
TTableEditsForm::~TTableEditsForm() {
  TableGrid->Tag = 0;
  TableGrid->OnEnter = {};
  TableGrid->OnExit = {};
  TableGrid->OnSelectCell = {};
  TableGrid->OnCellValidate = {};
  TableGrid->OnAutoAddRow = {};
  TableGrid->OnIsFixedCell = {};
}

// Null when the current kind is outside 1 to 5, which callers use to do nothing when no table is
// open.
TTableEditsForm::TKindState* TTableEditsForm::Current() {
  return IsKind(CurrentKind) ? &Kinds[static_cast<std::size_t>(CurrentKind - 1)] : nullptr;
}

// Generates the rows of a built-in choice anew on each call. An index outside the offered choices,
// such as that of ユーザー設定, gives an empty list.
TBoringLogTableList TTableEditsForm::BuiltInRows(std::int32_t kind, int item) const {
  TBoringLogTableList rows;
  const QList<TJudgementTableChoice> choices = ChoicesOf(kind, Edition);
  if (item < 0 || item >= choices.size()) return rows;
  QString title;
  BuildJudgementTable(Edition, -1, kind, choices[item].Variant, rows, title, 1);
  return rows;
}

// Loads all five kinds, not just the one to open, since GetEditedTables later writes all of them.
// Each state starts from a fresh TKindState, so nothing is left from an earlier setup.
void TTableEditsForm::SetupTables(std::int32_t edition, std::int32_t kind, const TBoringLogTableSet& tables) {
  Accepted = false;
  Edition = edition;
  CurrentKind = kind;
  OkButton->show();
  CancelButton->setText(u"キャンセル"_s);
  for (std::int32_t k = 1; k <= kKinds; ++k) {
    TKindState& state = Kinds[static_cast<std::size_t>(k - 1)];
    state = TKindState();
    const TBoringLogTableList& list = tables.TableOf(k);
    // The alteration table is told by its first code alone.
    const bool flag = k != 5 && tables.UserFlagOf(k);
    const QList<TJudgementTableChoice> choices = ChoicesOf(k, edition);
    // A first code above 99 marks user rows, as typed codes have to lie in 901 to 999. The user
    // item stands after the built-in ones, so its index equals their count: 6 for hardness at
    // edition 400, 4 at edition 300.
    if (flag || (!list.isEmpty() && list.front().Code > 99)) {
      state.UserRows = list;
      state.UserFlag = true;
      state.ItemIndex = static_cast<int>(choices.size());
    } else if (!list.isEmpty() && list.front().Code >= 0) {
      // A built-in table is found again by its first code. For weathering, 51 gives 5, which is
      // item 3, because the list has no table 4. If no offered choice has that tens part, the
      // index stays that of a fresh state.
      const std::int32_t decade = list.front().Code / 10;
      for (int i = 1; i < choices.size(); ++i)
        if (choices[i].FirstDecade == decade) state.ItemIndex = i;
    }
  }
  UndoSet.Record(TableGrid);
  GridCommon.EnterMode = tables.GridSetting.enter_mode;
  ImeSwitch = tables.GridSetting.auto_ime;
  {
    // Without the blocker, moving to another tab would run TableTabControlChange, which stores the
    // grid's old content into the state just loaded for the new kind.
    const QSignalBlocker quiet(TableTabControl);
    TableTabControl->setCurrentIndex(IsKind(kind) ? kind - 1 : 0);
  }
  SetTableChoices();
  ShowCurrentTable();
}

// Reads the states and not the grid, so the open tab must have been stored first, as OkButtonClick
// does. Built-in choices are written out as full rows, which lets the next SetupTables recognise
// them by their first code.
void TTableEditsForm::GetEditedTables(TBoringLogTableSet& tables) const {
  for (std::int32_t k = 1; k <= kKinds; ++k) {
    const TKindState& state = Kinds[static_cast<std::size_t>(k - 1)];
    tables.UserFlagOf(k) = state.UserFlag;
    tables.TableOf(k) = state.UserFlag ? state.UserRows : BuiltInRows(k, state.ItemIndex);
  }
}

// Rebuilds the radio buttons for the current kind and edition. Button ids are the positions in
// ChoicesOf, followed by one more for ユーザー設定; none is checked until ShowCurrentTable does so.
void TTableEditsForm::SetTableChoices() {
  // buttons() returns a list of its own, so removing buttons from the group does not disturb the
  // loop.
  for (QAbstractButton* b : SelectTableButtons->buttons()) {
    SelectTableButtons->removeButton(b);
    delete b;
  }
  if (!IsKind(CurrentKind)) return;
  QStringList captions;
  for (const TJudgementTableChoice& choice : ChoicesOf(CurrentKind, Edition)) captions << QString::fromUtf16(choice.Caption);
  captions << u"ユーザー設定"_s;
  for (int i = 0; i < captions.size(); ++i) {
    auto* radio = new QRadioButton(captions[i], SelectTableRadio);
    radio->setObjectName(u"SelectTableItem%1"_s.arg(i));
    SelectTableRadio->layout()->addWidget(radio);
    SelectTableButtons->addButton(radio, i);
  }
}

int TTableEditsForm::SelectedItem() const { return SelectTableButtons->checkedId(); }

// Built-in tables are for viewing: the grid and both file buttons work only while the user item is
// chosen.
void TTableEditsForm::EnableUserTable(bool on) {
  TableGrid->setEnabled(on);
  LoadButton->setEnabled(on);
  SaveButton->setEnabled(on);
}

// Replaces the grid's content with the current state without saving what was there; callers that
// need the old text call StoreCurrentTable first.
void TTableEditsForm::ShowCurrentTable() {
  TKindState* state = Current();
  if (!state) return;
  const TBoringLogTableList rows = state->UserFlag ? state->UserRows : BuiltInRows(CurrentKind, state->ItemIndex);
  if (QAbstractButton* item = SelectTableButtons->button(state->ItemIndex)) {
    const QSignalBlocker quiet(SelectTableButtons);
    item->setChecked(true);
  }
  EnableUserTable(state->UserFlag);
  TAdvStringGrid* grid = TableGrid;
  grid->CancelInplaceEdit();
  grid->ClearNormalCells();
  // At least one data row remains, so an empty user table still offers a line to type in.
  grid->SetRowCount(kFixedRows + std::max(1, static_cast<int>(rows.size())));
  int r = kFixedRows;
  for (const TBoringLogTable& row : rows) {
    grid->SetCells(kCodeCol, r, IsNoValueInt(row.Code) ? QString() : QString::number(row.Code));
    grid->SetCells(kSymbolCol, r, row.Symbol);
    grid->SetCells(kNameCol, r, row.ClassName);
    grid->SetCells(kDescriptionCol, r, row.Description);
    ++r;
  }
  grid->viewport()->update();
  // Comes after the fill, so the undo set is given the grid with the new rows already in it.
  UndoSet.Record(grid);
}

// Copies the grid into the user rows of the current kind. While a built-in table is shown it does
// nothing, so the user's rows survive a look at the built-in ones.
void TTableEditsForm::StoreCurrentTable() {
  TKindState* state = Current();
  if (!state || !state->UserFlag) return;
  TAdvStringGrid* grid = TableGrid;
  grid->HideInplaceEdit();
  TBoringLogTableList rows;
  for (int r = kFixedRows; r < grid->RowCount(); ++r) {
    // Blank rows are dropped, including the placeholder line of an empty table, which is thus
    // stored as an empty list.
    if (!RowHasText(grid, r)) continue;
    TBoringLogTable row;
    int code = 0;
    // A code cell that is not a number leaves the code of a fresh row in place; CheckCurrentTable
    // looks for a missing code afterwards.
    if (CellTextToInt(grid->Cells(kCodeCol, r), code)) row.Code = code;
    row.Symbol = grid->Cells(kSymbolCol, r);
    row.ClassName = grid->Cells(kNameCol, r);
    row.Description = grid->Cells(kDescriptionCol, r);
    rows.append(row);
  }
  state->UserRows = rows;
}

// Checks the stored rows and not the grid, so StoreCurrentTable has to come first. It stops at the
// first problem and shows a message for it; an empty list passes.
bool TTableEditsForm::CheckCurrentTable() {
  TKindState* state = Current();
  if (!state) return false;
  std::set<std::int32_t> codes;
  int number = 0;
  for (const TBoringLogTable& row : state->UserRows) {
    ++number;
    if (IsNoValueInt(row.Code) || row.Symbol.isEmpty()) {
      ShowText(QString::number(number) + u"行目: コードあるいは記号のどちらかが入力されていません"_s);
      return false;
    }
    // insert reports false when the code is already in the set: with 901, 902, 901 the third row
    // is refused.
    if (!codes.insert(row.Code).second) {
      ShowText(u"コードの重複は許されません"_s);
      return false;
    }
  }
  return true;
}

// Accepts 901 to 999 inclusive. For a number outside, such as 900 or 1000, it shows the message
// and puts the previous text back into the caller's string.
bool TTableEditsForm::CheckTableCode(QString& text, const QString& previous) {
  if (!ValidateIntText(text, previous, false)) return false;
  // An empty cell keeps -1 and so fails the range test like a number that is too small.
  int value = -1;
  if (!text.isEmpty()) CellTextToInt(text, value);
  if (value >= 901 && value <= 999) return true;
  ShowText(u"コードは901\uFF5E999で無ければなりません"_s);
  text = previous;
  return false;
}

QString TTableEditsForm::GetColumnHint(int col) {
  switch (col) {
    case kCodeCol: return u"コードを入力してください。\nコードは901\uFF5E999の間です。"_s;
    case kSymbolCol: return u"記号を入力してください。"_s;
    case kNameCol: return u"区分を入力してください。"_s;
    case kDescriptionCol: return u"説明を入力してください。"_s;
    default: return QString();
  }
}

void TTableEditsForm::SetFileDialogs() {
  if (!IsKind(CurrentKind)) return;
  const QString title = QString::fromUtf16(kFileTitles[CurrentKind - 1]);
  const QString extension = QString::fromUtf16(kFileExtensions[CurrentKind - 1]);
  // Caption and pattern alternate, separated by bars. Kind 1 gives 硬軟区分判定表(*.vbhstbl)|*.vbhstbl
  // and then the entry for all files.
  const QString filter = title + u"(*."_s + extension + u")|*."_s + extension + u"|すべてのファイル(*.*)|*.*"_s;
  for (TOpenDialog* dialog : {static_cast<TOpenDialog*>(&OpenDataDialog), static_cast<TOpenDialog*>(&SaveDataDialog)}) {
    dialog->Filter = filter;
    dialog->DefaultExt = u"."_s + extension;
  }
}

// Stores and checks the open tab; the other tabs were stored when the user left them. A failed
// check keeps the dialog open.
void TTableEditsForm::OkButtonClick() {
  StoreCurrentTable();
  if (!CheckCurrentTable()) return;
  Accepted = true;
  accept();
}

void TTableEditsForm::TableTabControlChange() {
  // The tab bar has already moved, but CurrentKind still names the tab being left, so the grid is
  // stored under the right kind. Changing CurrentKind first would put these rows into the other
  // table.
  if (CurrentKind != 0) StoreCurrentTable();
  CurrentKind = TableTabControl->currentIndex() + 1;
  SetTableChoices();
  ShowCurrentTable();
}

void TTableEditsForm::SelectTableRadioClick(int index) {
  // Has to run before the flag changes: once UserFlag is false, StoreCurrentTable returns at once
  // and the edits in the grid would be lost on a switch to a built-in table.
  StoreCurrentTable();
  TKindState* state = Current();
  if (!state) return;
  // The id just past the built-in choices is the user item, matching how SetTableChoices numbers
  // the buttons.
  state->UserFlag = index == static_cast<int>(ChoicesOf(CurrentKind, Edition).size());
  EnableUserTable(state->UserFlag);
  state->ItemIndex = index;
  ShowCurrentTable();
}

// Rows are read into a local list and taken over only after both the file and its content were
// accepted; a cancelled dialog or a failed read leaves the table alone. The loaded rows replace
// the user's rows as a whole.
void TTableEditsForm::LoadButtonClick() {
  SetFileDialogs();
  if (!OpenDataDialog.Execute()) return;
  TZrJsonObject document;
  if (!document.LoadFromFile(OpenDataDialog.FileName)) {
    ShowText(QString::fromUtf16(kTableFileReadFailed));
    return;
  }
  TBoringLogTableList rows;
  QString message;
  if (!ReadJudgementTableFile(document, CurrentKind, rows, message)) {
    ShowText(message);
    return;
  }
  Current()->UserRows = rows;
  ShowCurrentTable();
}

void TTableEditsForm::SaveButtonClick() {
  SetFileDialogs();
  // Brings the grid's latest text into the rows that are written, and the check that follows comes
  // before the file dialog, so no name is asked for a table that cannot be saved.
  StoreCurrentTable();
  if (!CheckCurrentTable()) return;
  if (!SaveDataDialog.Execute()) return;
  TZrJsonObject document;
  WriteJudgementTableFile(Current()->UserRows, document);
  if (!SaveJsonFile(document, SaveDataDialog.FileName)) ShowText(QString::fromUtf16(kTableFileSaveFailed));
}

void TTableEditsForm::TableGridSelectCell(QObject* sender, int col, int row, bool& canSelect) {
  Q_UNUSED(canSelect);
  if (!GridCommon.SelectCell(sender, col, row)) return;
  TableEditStatusBar->showMessage(GetColumnHint(col));
  // With automatic switching on, the input method opens for the description column and closes for
  // the others.
  if (ImeSwitch) ZrSetFocusImeMode(col == kDescriptionCol ? TZrImeMode::Open : TZrImeMode::Closed);
}

// Runs when an edited cell is about to take its value. A refused code returns early, so the undo
// recorder gets accepted values only.
void TTableEditsForm::TableGridCellValidate(QObject* sender, int col, int row, QString& value, bool& valid) {
  valid = true;
  if (col == kCodeCol) {
    valid = CheckTableCode(value, GridCommon.CellText);
    if (!valid) return;
  }
  if (UndoSet.Recorder()) UndoSet.Recorder()->RecordCellChange(qobject_cast<TAdvStringGrid*>(sender), col, row, value);
}

void TTableEditsForm::TableGridMouseMove(QObject* sender, Qt::KeyboardModifiers shift, int x, int y) {
  GridCommon.MouseMove(sender, shift, x, y);
  TSheetEditActions::ShowRowItemsOnly(SheetPopupMenu, GridCommon.RowHeaderHover, u"spmSep1"_s);
}

void TTableEditsForm::TableGridExit(QObject* sender) {
  TableEditStatusBar->clearMessage();
  GridCommon.GridExit(sender);
}

// The caller's set is changed only when the form was accepted. The form's own Accepted flag
// decides this, set by OkButtonClick after the check has passed, and not the result of
// RunModalDialog.
bool EditJudgementTable(std::int32_t edition, std::int32_t kind, TBoringLogTableSet& tables) {
  auto form = std::make_unique<TTableEditsForm>(QApplication::activeWindow());
  TableEditsForm = form.get();
  form->SetupTables(edition, kind, tables);
  RunModalDialog<TTableEditsForm>(*form, TTableEditsForm::ModalHook);
  const bool accepted = form->Accepted;
  if (accepted) form->GetEditedTables(tables);
  TableEditsForm = nullptr;
  return accepted;
}
