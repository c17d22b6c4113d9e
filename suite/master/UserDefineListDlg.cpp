/*
 * Lets the user edit a list of rock codes in a grid and writes it back as a whole.
 * EditUserRockFormList drives the order: LoadList fills the grid, the modal run lets the buttons
 * change it, and SaveList builds a new list from its rows after the dialog was accepted. Between
 * load and save the grid alone holds the entries, so cancelling leaves the file as it was. A
 * successful save also refreshes the user entries of the rock form tree.
 */
#include "UserDefineListDlg.h"

#include "AddSoilCodeDlg.h"
#include "Modaldlgutil.h"
#include "Rockformdata.h"
#include "Userrockform.h"
#include "Varennumutil.h"
#include "ZrAdvStringGrid.h"
#include "ZrMessage.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <charconv>
#include <string>

using namespace Qt::Literals::StringLiterals;

std::function<void(TUserDefineListDialog&)> TUserDefineListDialog::ModalHook;
TUserDefineListDialog* UserDefineListDialog = nullptr;

namespace {
// Column 0 is the fixed one, so data starts at 1. These numbers must agree with the column count
// and the widths set in the constructor.
constexpr int kNameCol = 1;
constexpr int kCodeCol = 2;
constexpr int kKindCol = 3;
constexpr int kEnabledCol = 4;

// The whole text must be a number: "12a" stops at the "a" and fails, as do "", "+5", a leading
// blank and a value too large for int. Use the value only on true, since "12a" has already stored
// 12.
bool ReadInt(const QString& text, int& value) {
  const std::string s = text.toStdString();
  if (s.empty()) return false;
  const char* end = s.data() + s.size();
  const auto [ptr, ec] = std::from_chars(s.data(), end, value);
  return ec == std::errc() && ptr == end;
}
}  // namespace

void ReloadRockFormTreeUserEntries() {
  TUserRockFormDatas fresh;
  // The entries are gathered in a local object, so a failed personal read returns before the tree
  // is touched.
  if (!fresh.Load(false)) return;
  (void)fresh.LoadShared(true);
  GetRockFormDatas()->UserRockForms = fresh;
}

TUserDefineListDialog::TUserDefineListDialog(QWidget* owner) : QDialog(owner) {
  setWindowTitle(u"岩石・岩相コードのユーザー設定"_s);
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFont(ModalDialogFont());
  resize(575, 300);
  // The order is the code type: index 0 is type 1, index 3 is type 4. Reordering the texts would
  // change the type that SaveList stores for a row.
  FKinds = {u"岩石"_s, u"岩相"_s, u"変成岩"_s, u"変成岩相"_s};

  auto* body = new QHBoxLayout(this);
  body->setContentsMargins(0, 0, 0, 0);
  body->setSpacing(0);
  CodeList = new TAdvStringGrid(this);
  CodeList->setObjectName(u"CodeList"_s);
  body->addWidget(CodeList, 1);
  CommandPanel = new QWidget(this);
  CommandPanel->setObjectName(u"CommandPanel"_s);
  CommandPanel->setFixedWidth(94);
  auto* commands = new QVBoxLayout(CommandPanel);
  commands->setContentsMargins(8, 8, 8, 8);
  OkButton = new QPushButton(u"設定"_s, CommandPanel);
  OkButton->setObjectName(u"OkButton"_s);
  CancelButton = new QPushButton(u"キャンセル"_s, CommandPanel);
  CancelButton->setObjectName(u"CancelButton"_s);
  AddButton = new QPushButton(u"追加"_s, CommandPanel);
  AddButton->setObjectName(u"AddButton"_s);
  EditButton = new QPushButton(u"変更"_s, CommandPanel);
  EditButton->setObjectName(u"EditButton"_s);
  EraseButton = new QPushButton(u"削除"_s, CommandPanel);
  EraseButton->setObjectName(u"EraseButton"_s);
  commands->addWidget(OkButton);
  commands->addWidget(CancelButton);
  commands->addSpacing(16);
  commands->addWidget(AddButton);
  commands->addWidget(EditButton);
  commands->addWidget(EraseButton);
  commands->addStretch(1);
  body->addWidget(CommandPanel);
  connect(OkButton, &QPushButton::clicked, this, [this] { OkButtonClick(); });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(AddButton, &QPushButton::clicked, this, [this] { AddButtonClick(); });
  connect(EditButton, &QPushButton::clicked, this, [this] { EditButtonClick(); });
  connect(EraseButton, &QPushButton::clicked, this, [this] { EraseButtonClick(); });

  TAdvStringGrid* grid = CodeList;
  grid->SetColCount(5);
  grid->SetFixedRows(1);
  grid->SetFixedCols(1);
  grid->SetRowCount(2);
  grid->SetDefaultRowHeight(22);
  const int widths[] = {20, 201, 93, 71, 68};
  for (int c = 0; c < 5; ++c) grid->SetColWidth(c, widths[c]);
  grid->SetCells(kNameCol, 0, u"岩石・岩相名称"_s);
  grid->SetCells(kCodeCol, 0, u"コード"_s);
  grid->SetCells(kKindCol, 0, u"コード区分"_s);
  grid->SetCells(kEnabledCol, 0, u"有効・無効"_s);
  grid->FloatFormatter = [](const QString& pattern, double value) { return FormatFloatPattern(pattern, value); };
  // Only the box of column 4 changes in place; the rest through "追加" and "変更".
  grid->OnGetEditorType = [](QObject*, int c, int, TEditorType& editor) {
    editor = c == kEnabledCol ? edComboList : edNone;
  };
  grid->OnGetEditorProp = [](QObject*, int, int) {};
  grid->OnGetFloatFormat = [](QObject*, int c, int, bool& isFloat, QString& format) {
    isFloat = c == kCodeCol;
    // As many zeros as a valid code has digits; see the range in CodeListCellValidate.
    if (isFloat) format = u"000000000"_s;
  };
  grid->OnCellValidate = [this](QObject*, int c, int r, QString& v, bool& ok) { CodeListCellValidate(c, r, v, ok); };
}

// The grid is a child widget, deleted by the base class after this class's own members are gone.
// Clearing the handler keeps a late validation from calling into a partly destroyed dialog.
TUserDefineListDialog::~TUserDefineListDialog() { CodeList->OnCellValidate = {}; }

void TUserDefineListDialog::LoadList(bool shared) {
  FShared = shared;
  CodeList->ComboItems() = FKinds;
  TUserRockFormDatas list;
  FLoadFailed = !list.Load(shared);
  const int fixed = CodeList->FixedRows();
  // At least one data row is kept: no entries give one empty placeholder row under the header,
  // three entries give three rows.
  CodeList->SetRowCount(fixed + std::max<int>(1, static_cast<int>(list.Items.size())));
  CodeList->ClearNormalCells();
  for (int i = 0; i < static_cast<int>(list.Items.size()); ++i) {
    const TUserRockFormData& entry = list.Items[static_cast<std::size_t>(i)];
    const int row = fixed + i;
    CodeList->SetCells(kNameCol, row, entry.text);
    CodeList->SetCells(kCodeCol, row, QString::number(entry.code));
    // The range test keeps the index within the four texts: type 4 takes index 3, while type 0 or
    // 5 leaves the cell blank, which RowKind then gives as 1.
    CodeList->SetCells(kKindCol, row, entry.type >= 1 && entry.type <= 4 ? FKinds.at(entry.type - 1) : QString());
    // Rows filled from the file get a box and the placeholder does not; EditButtonClick relies on
    // this to tell them apart.
    CodeList->AddCheckBox(kEnabledCol, row, entry.enabled);
  }
  if (FLoadFailed) {
    // "設定" would write the grid over entries it never showed.
    OkButton->setEnabled(false);
    ShowPlatformMessage(u"ユーザー定義リストを読み込めませんでした。このファイルは変更しません。\n"_s +
                            list.GetFileName(shared),
                        QString(), TZrMsgButtons::Ok, TZrMsgIcon::Warning);
  }
}

int TUserDefineListDialog::RowKind(int row) const {
  const int i = static_cast<int>(FKinds.indexOf(CodeList->Cells(kKindCol, row)));
  return i < 0 ? 1 : i + 1;
}

bool TUserDefineListDialog::SaveList() {
  // Needed besides the disabled button, because EditUserRockFormList calls this after any accepted
  // run, including one driven through ModalHook.
  if (FLoadFailed) return false;
  TUserRockFormDatas list;
  for (int row = CodeList->FixedRows(); row < CodeList->RowCount(); ++row) {
    TUserRockFormData entry;
    entry.OwnerTag = FShared ? 1 : 0;
    entry.text = CodeList->Cells(kNameCol, row).trimmed();
    // Skips the placeholder row as well as rows whose name is just blanks.
    if (entry.text.isEmpty()) continue;
    int code = 0;
    // A named row whose code cannot be read is kept under 999999999, the highest code that
    // CodeListCellValidate accepts.
    entry.code = ReadInt(CodeList->Cells(kCodeCol, row).trimmed(), code) ? code : 999999999;
    entry.type = RowKind(row);
    bool enabled = false;
    entry.enabled = CodeList->GetCheckBoxState(kEnabledCol, row, enabled) && enabled;
    list.Items.push_back(entry);
    list.Modified = true;
  }
  if (!list.Save(FShared ? 1 : 0)) {
    ShowPlatformMessage(u"データの保存に失敗しました"_s, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
    return false;
  }
  // Reads the files again instead of using the local list, because the tree combines personal and
  // shared entries and this dialog holds one of the two. Must follow the save, or the tree would
  // take the old entries.
  ReloadRockFormTreeUserEntries();
  return true;
}

// An exceptRow of -1 compares against every data row; a row's own index lets an entry keep its
// name. The cells are trimmed but the argument is not, so pass it trimmed.
bool TUserDefineListDialog::IsUniqueName(const QString& text, int exceptRow) const {
  for (int row = CodeList->FixedRows(); row < CodeList->RowCount(); ++row)
    if (row != exceptRow && CodeList->Cells(kNameCol, row).trimmed() == text) return false;
  return true;
}

// Codes are compared as text, not as numbers: "0100000001" and "100000001" count as different.
bool TUserDefineListDialog::IsUniqueCode(const QString& text, int exceptRow) const {
  for (int row = CodeList->FixedRows(); row < CodeList->RowCount(); ++row)
    if (row != exceptRow && CodeList->Cells(kCodeCol, row).trimmed() == text) return false;
  return true;
}

// Leaves the enabled box alone, so a changed entry keeps its state; the callers add a box where
// one is needed.
void TUserDefineListDialog::WriteRow(int row, const QString& name, const QString& code, int kind) {
  CodeList->SetCells(kNameCol, row, name);
  CodeList->SetCells(kCodeCol, row, code);
  CodeList->SetCells(kKindCol, row, kind >= 1 && kind <= 4 ? FKinds.at(kind - 1) : QString());
}

void TUserDefineListDialog::AddButtonClick() {
  QString name;
  QString code;
  int kind = 1;
  if (!EditUserRockFormEntry(this, name, code, kind, -1)) return;
  int row = CodeList->FixedRows();
  // An empty name in the first data row marks the placeholder, which is filled before the grid
  // grows. Otherwise the entry goes into a new last row.
  if (!CodeList->Cells(kNameCol, row).isEmpty()) {
    CodeList->AppendRow();
    row = CodeList->RowCount() - 1;
  }
  WriteRow(row, name, code, kind);
  CodeList->AddCheckBox(kEnabledCol, row, true);
}

void TUserDefineListDialog::EditButtonClick() {
  const int row = CodeList->Row();
  if (row < CodeList->FixedRows() || row >= CodeList->RowCount()) return;
  QString name = CodeList->Cells(kNameCol, row);
  QString code = CodeList->Cells(kCodeCol, row);
  int kind = RowKind(row);
  // The dialog works on copies of the cells, so cancelling it leaves the row as it was.
  if (!EditUserRockFormEntry(this, name, code, kind, row)) return;
  WriteRow(row, name, code, kind);
  // The placeholder row becomes an entry like an added one.
  if (!CodeList->HasCheckBox(kEnabledCol, row)) CodeList->AddCheckBox(kEnabledCol, row, true);
}

void TUserDefineListDialog::EraseButtonClick() {
  const int row = CodeList->Row();
  if (row < CodeList->FixedRows() || row >= CodeList->RowCount()) return;
  if (ShowPlatformMessage(CodeList->Cells(kNameCol, row) + u"を削除しても宜しいですか?"_s, QString(),
                          TZrMsgButtons::YesNo, TZrMsgIcon::Question) != ZrMsgYes)
    return;
  // The last data row is emptied, not removed, so that AddButtonClick still finds a first row to
  // fill. Its box goes too, which turns it back into a placeholder.
  if (CodeList->RowCount() - CodeList->FixedRows() == 1) {
    CodeList->ClearNormalRows(row, 1);
    CodeList->RemoveCheckBox(kEnabledCol, row);
  } else {
    CodeList->RemoveRows(row, 1);
  }
}

void TUserDefineListDialog::OkButtonClick() {
  // Accepting just ends the modal run; EditUserRockFormList does the writing afterwards.
  if (ShowPlatformMessage(u"設定を保存して画面を閉じます"_s, QString(), TZrMsgButtons::YesNo,
                          TZrMsgIcon::Question) == ZrMsgYes)
    accept();
}

void TUserDefineListDialog::CodeListCellValidate(int col, int, QString& value, bool& valid) {
  if (col != kCodeCol) return;
  value = value.trimmed();
  int code = 0;
  // ReadInt must come first, as it fills the code that the range test looks at. Both limits pass;
  // "99999999", with eight digits, fails.
  valid = ReadInt(value, code) && code >= 100000001 && code <= 999999999;
  if (!valid) ShowPlatformMessage(u"コードは9桁の整数でなければなりません"_s);
}

bool EditUserRockFormList(QWidget* owner, bool shared) {
  TUserDefineListDialog dialog(owner);
  UserDefineListDialog = &dialog;
  dialog.LoadList(shared);
  bool ok = RunModalDialog(dialog, TUserDefineListDialog::ModalHook);
  // The dialog is a local object, so its grid is still there to be read after the modal run. A
  // failed write turns the result to false although the user confirmed.
  if (ok) ok = dialog.SaveList();
  UserDefineListDialog = nullptr;
  return ok;
}
