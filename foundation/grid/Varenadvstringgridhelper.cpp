/*
 * Answers questions about a grid's cell texts and makes small bulk changes to its rows, colours
 * and drop-down editor, keeping no state between calls. Where a grid is passed, null is accepted:
 * tests give false, the look-up gives -1 and changes do nothing. Row numbers and counts include
 * the fixed rows, except in ResetRowCount, which counts data rows only.
 */
#include "Varenadvstringgridhelper.h"

#include <QColor>
#include <QComboBox>

void ClearLastRow(TAdvStringGrid* grid) {
  if (!grid) return;
  grid->ClearNormalRows(grid->RowCount() - 1, 1);
}

bool RowHasText(const TAdvStringGrid* grid, int row) {
  if (!grid) return false;
  return RangeHasText(grid, row, grid->FixedCols(), grid->ColCount() - 1);
}

bool RangeHasText(const TAdvStringGrid* grid, int row, int firstCol, int lastCol) {
  if (!grid || firstCol > lastCol) return false;
  for (int c = firstCol; c <= lastCol; ++c)
    if (!grid->Cells(c, row).isEmpty()) return true;
  return false;
}

bool ItemMatchesAfterNumber(const QString& item, const QString& text) {
  qsizetype i = 0;
  while (i < item.size() && item[i] >= u'0' && item[i] <= u'9') ++i;
  // Needs both a number and something after it: "12 Sand" matches "Sand", while "12" and "Sand"
  // alone match nothing.
  if (i == 0 || i == item.size()) return false;
  // Blanks and control characters are trimmed from both ends of the rest.
  qsizetype first = i;
  qsizetype last = item.size();
  while (first < last && item[first].unicode() <= 0x20) ++first;
  while (last > first && item[last - 1].unicode() <= 0x20) --last;
  return QStringView(item).mid(first, last - first) == text;
}

int FindComboIndex(const TAdvStringGrid* grid, int col, int row, const QStringList& list) {
  if (!grid) return -1;
  // An index held by the grid wins over any comparison of texts.
  const int own = grid->ComboIndex(col, row);
  if (own != -1) return own;
  const QString text = grid->Cells(col, row);
  for (int i = 0; i < list.size(); ++i)
    if (list[i] == text || ItemMatchesAfterNumber(list[i], text)) return i;
  return -1;
}

void ResetRowCount(TAdvStringGrid* grid, int count) {
  if (!grid) return;
  grid->ClearNormalCells();
  grid->SetRowCount(grid->FixedRows() + count);
}

void SetRowCountClearing(TAdvStringGrid* grid, int count) {
  if (!grid) return;
  // Rows are emptied while they still exist: going from 10 rows to 7 clears rows 9, 8 and 7. A
  // larger count clears nothing.
  for (int r = grid->RowCount() - 1; r >= count; --r)
    for (int c = 0; c < grid->ColCount(); ++c) grid->SetCells(c, r, QString());
  grid->SetRowCount(count);
}

void SetStripeBrushColor(QObject* sender, int row, QBrush& brush, std::uint32_t firstColor,
                         std::uint32_t secondColor) {
  auto* grid = qobject_cast<TAdvStringGrid*>(sender);
  if (!grid || row < grid->FixedRows() || row >= grid->RowCount()) return;
  // Counted from the first data row, so that row gets firstColor however many header rows there
  // are.
  const bool even = (row - grid->FixedRows()) % 2 == 0;
  brush = QBrush(GridColorToQColor(even ? firstColor : secondColor));
}

void SetGridComboItems(TAdvStringGrid* grid, const QStringList& items) {
  if (!grid) return;
  grid->ComboItems() = items;
  if (auto* combo = qobject_cast<TGridCombo*>(grid->InplaceEditor())) {
    // Kept because clear() drops it. If the new items lack this text, findText gives -1 and
    // nothing is selected.
    const QString text = combo->currentText();
    combo->clear();
    combo->addItems(items);
    combo->setCurrentIndex(combo->findText(text));
  }
}

void HideGridCombo(QWidget* form) {
  if (!form) return;
  QWidget* focused = form->focusWidget();
  // Walks up from the focused widget, as the focus may sit in a child of the combo, and goes no
  // further than the form.
  for (QWidget* w = focused; w; w = w->parentWidget()) {
    if (auto* combo = qobject_cast<TGridCombo*>(w)) {
      // A combo that is the grid's current editor is closed through the grid, so that the grid
      // ends its own editing; any other is just hidden.
      if (combo->Grid() && combo->Grid()->InplaceEditor() == combo)
        combo->Grid()->HideInplaceEdit();
      else
        combo->hide();
      return;
    }
    if (w == form) return;
  }
}
