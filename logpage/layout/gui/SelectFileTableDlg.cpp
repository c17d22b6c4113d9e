/*
 * Shows a grid whose row 1 holds check boxes and keeps at most one of them ticked. The grid's
 * callbacks make that row the editable one, and each change of a box clears the others and
 * switches the OK button, so OK can be pressed only while a column is ticked.
 */
#include "SelectFileTableDlg.h"

#include "Modaldlgutil.h"
#include "ZrAdvStringGrid.h"

#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

TSelectFileTableDialog::TSelectFileTableDialog(QWidget* owner) : QDialog(owner, Qt::Tool) {
  setWindowTitle(u"判定表の選択"_s);
  setFont(ModalDialogFont());
  resize(436, 297);
  Sheet = new TAdvStringGrid(this);
  Sheet->SetFixedRows(1);
  Sheet->SetFixedCols(1);
  Sheet->SetColCount(5);  // the fixed column and four tables
  Sheet->SetColWidth(0, 10);
  for (int c = 1; c < Sheet->ColCount(); ++c) Sheet->SetColWidth(c, 100);
  using namespace std::placeholders;
  Sheet->OnIsFixedCell = std::bind(&TSelectFileTableDialog::SheetIsFixedCell, this, _1, _2, _3, _4);
  Sheet->OnGetEditorType = std::bind(&TSelectFileTableDialog::SheetGetEditorType, this, _1, _2, _3, _4);
  Sheet->OnCheckBoxChange = std::bind(&TSelectFileTableDialog::SheetCheckBoxChange, this, _1, _2, _3, _4);
  OkButton = new QPushButton(u"選択"_s, this);
  OkButton->setEnabled(false);
  CancelButton = new QPushButton(u"キャンセル"_s, this);
  connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TSelectFileTableDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // The lower 50 are kept for the buttons: at a height of 297 the grid is 247 high and the buttons
  // span 259 to 287.
  Sheet->setGeometry(0, 0, width(), height() - 50);
  OkButton->setGeometry(16, height() - 38, 89, 28);
  CancelButton->setGeometry(112, height() - 38, 89, 28);
}

void TSelectFileTableDialog::SheetIsFixedCell(QObject*, int row, int, bool& isFixed) { isFixed = row != 1; }

void TSelectFileTableDialog::SheetGetEditorType(QObject*, int, int row, TEditorType& editor) {
  editor = row == 1 ? edCheckBox : edNone;
}

void TSelectFileTableDialog::SheetCheckBoxChange(QObject*, int col, int, bool state) {
  if (!state) {
    // With no more than one box ticked at a time, clearing it leaves no choice to confirm.
    OkButton->setEnabled(false);
    return;
  }
  for (int k = 1; k < Sheet->ColCount(); ++k) {
    bool ticked = false;
    if (k != col && Sheet->GetCheckBoxState(k, 1, ticked) && ticked) Sheet->SetCheckBoxState(k, 1, false);
  }
  // Comes after the loop, so OK ends up enabled even if clearing a box calls this handler again
  // with false.
  OkButton->setEnabled(true);
}
