/*
 * Shows a colour list in a two-column grid and hands back an edited copy. SetColorTable stores the
 * list and fills the grid, the user's choices then live only in the grid cells, and GetColorTable
 * merges them into a copy of the stored list. Grid row and list index stay tied by the fixed row
 * count, so both directions must use the same offset.
 */
#include "Boringlogtablecolorsettingdlg.h"

#include "Colorpickerpalette.h"
#include "Modaldlgutil.h"
#include "Namevaluesetdlg.h"

#include <QApplication>
#include <QHBoxLayout>

using namespace Qt::Literals::StringLiterals;

std::function<void(TBoringLogTableColorSettingDialog&)> TBoringLogTableColorSettingDialog::ModalHook;

TBoringLogTableColorSettingDialog::TBoringLogTableColorSettingDialog(QWidget* owner) : QDialog(owner) {
  setWindowTitle(u"色の設定"_s);
  setFixedSize(299, 232);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  ColorSheet = new TAdvStringGrid(this);
  ColorSheet->SetFixedCols(0);
  ColorSheet->SetFixedRows(1);
  ColorSheet->SetColCount(2);
  ColorSheet->SetRowCount(2);
  ColorSheet->SetDefaultRowHeight(22);
  ColorSheet->SetCells(0, 0, u"記号"_s);
  ColorSheet->SetCells(1, 0, u"色"_s);
  ColorSheet->SetColWidth(0, 74);
  ColorSheet->SetColWidth(1, 79);
  // The grid asks this for a cell's editor, so the answer follows the current FTable even though
  // the handler is set before any list is loaded.
  ColorSheet->OnGetEditorType = [this](QObject* s, int col, int row, TEditorType& e) {
    ColorSheetGetEditorType(s, col, row, e);
  };
  SetColorPickerDiscrete(ColorSheet);
  FillColorPickerPalette(ColorSheet);
  layout->addWidget(ColorSheet, 1);
  CommandPanel = new QWidget(this);
  CommandPanel->setFixedWidth(99);
  FillApplyCancelPanel(*this, CommandPanel, OkButton, CancelButton);
  layout->addWidget(CommandPanel);
}

void TBoringLogTableColorSettingDialog::SetColorTable(const TBoringLogTableColorSetting& table) {
  FTable = table;
  const int fixed = ColorSheet->FixedRows();
  // Keeps at least one row below the header: three items give 4 rows, an empty list gives 2.
  ColorSheet->SetRowCount(fixed + std::max<int>(1, static_cast<int>(FTable.Items.size())));
  for (int i = 0; i < static_cast<int>(FTable.Items.size()); ++i) {
    ColorSheet->SetCells(0, fixed + i, FTable.Items[i].symbol);
    ColorSheet->SetCellColor(1, fixed + i, static_cast<std::int32_t>(FTable.Items[i].color));
  }
}

TBoringLogTableColorSetting TBoringLogTableColorSettingDialog::GetColorTable() const {
  // Starting from the stored list keeps the symbols as they were loaded; only the colours are read
  // back, so text in column 0 never reaches the result.
  TBoringLogTableColorSetting table = FTable;
  const int fixed = ColorSheet->FixedRows();
  for (int i = 0; i < static_cast<int>(table.Items.size()); ++i)
    table.Items[i].color = static_cast<std::uint32_t>(ColorSheet->CellColor(1, fixed + i));
  return table;
}

void TBoringLogTableColorSettingDialog::ColorSheetGetEditorType(QObject*, int col, int row, TEditorType& editor) {
  // The empty row that stands for an empty list has no colour to choose.
  const int entry = row - ColorSheet->FixedRows();
  editor = col == 1 && entry >= 0 && entry < static_cast<int>(FTable.Items.size()) ? edColorPickerDropDown : edNone;
}

bool ShowBoringLogTableColorSettingDialog(QWidget* owner, TBoringLogTableColorSetting& table) {
  auto* dialog = new TBoringLogTableColorSettingDialog(owner ? owner : QApplication::activeWindow());
  dialog->SetColorTable(table);
  const bool result = RunModalDialog(*dialog, TBoringLogTableColorSettingDialog::ModalHook);
  // The colours are read from the grid, which belongs to the dialog, so this must come before the
  // delete. On a false result the caller's table is left untouched.
  if (result) table = dialog->GetColorTable();
  delete dialog;
  return result;
}
