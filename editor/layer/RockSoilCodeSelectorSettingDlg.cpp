/*
 * Edits a fixed set of twenty names in a two-column grid, each tied by its position to a code.
 * EditRockSoilSelectorList fills the grid through SetList, runs the dialog and, on acceptance,
 * collects the name column through GetList. The code column is only a label: the row alone links a
 * name to its code, so blank rows must be kept.
 */
#include "RockSoilCodeSelectorSettingDlg.h"

#include "ColorSelectorSettingDlg.h"
#include "Modaldlgutil.h"
#include "Sheeteditactions.h"
#include "Varenadvstringgridhelper.h"
#include "ZrAdvStringGrid.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

std::function<void(TRockSoilCodeSelectorSettingDialog&)> TRockSoilCodeSelectorSettingDialog::ModalHook;

namespace {
// Together with kFirstCode this fixes the range: row r stands for code 920 + r - 1, so the last
// row, 20, is code 939.
constexpr int kNames = 20;
constexpr int kFirstCode = 920;
constexpr int kNameCol = 1;
}  // namespace

TRockSoilCodeSelectorSettingDialog::TRockSoilCodeSelectorSettingDialog(QWidget* owner) : QDialog(owner) {
  setWindowTitle(u"地質・土質名 ユーザー選択肢設定"_s);
  setFont(ModalDialogFont());
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

  auto* outer = new QHBoxLayout(this);
  SelList = new TAdvStringGrid(this);
  SelList->setObjectName(u"SelList"_s);
  SelList->SetColCount(2);
  SelList->SetFixedRows(1);
  SelList->SetFixedCols(1);
  SelList->SetRowCount(1 + kNames);
  SelList->SetDefaultRowHeight(22);
  SelList->SetColWidth(0, 42);
  SelList->SetColWidth(kNameCol, 152);
  SelList->setWordWrap(false);
  // The height is based on twelve rows of 22 pixels, fewer than the 21 in the grid, so the list
  // scrolls.
  SelList->setFixedSize(42 + 152 + 4 + 18, 22 * 12 + 4);
  outer->addWidget(SelList);

  auto* right = new QVBoxLayout;
  OkButton = new QPushButton(u"設定"_s, this);
  OkButton->setObjectName(u"OkButton"_s);
  CancelButton = new QPushButton(u"キャンセル"_s, this);
  CancelButton->setObjectName(u"CancelButton"_s);
  for (QPushButton* b : {OkButton, CancelButton}) b->setAutoDefault(false);
  right->addWidget(OkButton);
  right->addWidget(CancelButton);
  right->addStretch(1);
  outer->addLayout(right);
  outer->setSizeConstraint(QLayout::SetFixedSize);
  connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

  Actions = new TSheetEditActions(this, GridCommon);
  SelListPopup = ConnectChoiceGrid(SelList, GridCommon, UndoSet, Actions);
  // Alternate rows banded.
  SelList->OnGetCellColor = [](QObject* s, int r, int c, QBrush& brush, TGridCellFont&) {
    if (c == kNameCol) SetStripeBrushColor(s, r, brush, 0xE8F8F8, 0xF8FFFF);
  };
}

// The grid calls into neither the editing state nor the undo set once the form goes.
TRockSoilCodeSelectorSettingDialog::~TRockSoilCodeSelectorSettingDialog() {
  // The child grid is destroyed by the QDialog base, after the members its handlers use, so they
  // are detached here.
  SelList->Tag = 0;
  SelList->OnEnter = {};
  SelList->OnExit = {};
  SelList->OnSelectCell = {};
}

void TRockSoilCodeSelectorSettingDialog::SetList(const QStringList& list) {
  SelList->HideInplaceEdit();
  SelList->SetRowCount(SelList->FixedRows() + kNames);
  // Clears header and names alike before refilling, so a shorter list leaves no earlier names
  // behind.
  for (int r = 0; r < SelList->RowCount(); ++r)
    for (int c = 0; c < SelList->ColCount(); ++c) SelList->SetCells(c, r, QString());
  SelList->SetCells(0, 0, u"コード"_s);
  SelList->SetCells(kNameCol, 0, u"地質・土質名"_s);
  for (int i = 0; i < kNames; ++i) {
    SelList->SetCells(0, i + 1, QString::number(kFirstCode + i));
    // Entries past the twentieth are not shown; rows past the end of the list stay blank.
    if (i < list.size()) SelList->SetCells(kNameCol, i + 1, list[i]);
  }
  UndoSet.Record(SelList);
}

// Collects all rows including blank ones, so entry 3 still means code 923 when entries before it
// are empty. The result is that of ReplaceChoiceList.
bool TRockSoilCodeSelectorSettingDialog::GetList(QStringList& list) const {
  SelList->HideInplaceEdit();
  QStringList texts;
  for (int r = SelList->FixedRows(); r < SelList->RowCount(); ++r) texts.append(SelList->Cells(kNameCol, r));
  return ReplaceChoiceList(texts, list);
}

bool EditRockSoilSelectorList(QWidget* owner, QStringList& list) {
  TRockSoilCodeSelectorSettingDialog dialog(owner);
  dialog.SetList(list);
  // Cancelling leaves the caller's list untouched.
  if (!RunModalDialog(dialog, TRockSoilCodeSelectorSettingDialog::ModalHook)) return false;
  return dialog.GetList(list);
}
