#include "ZrValueListEditor.h"

#include "ZrMessage.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

using namespace Qt::Literals::StringLiterals;

namespace {

// Passes a typed key through the editor's uniqueness check before it reaches the cell.
class TValueListDelegate : public QStyledItemDelegate {
 public:
  explicit TValueListDelegate(TValueListEditor* editor) : QStyledItemDelegate(editor), FEditor(editor) {}
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    if (index.column() == 0) {
      if (auto* line = qobject_cast<QLineEdit*>(editor); line && !FEditor->AcceptTypedKey(index.row(), line->text()))
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
  }

 private:
  TValueListEditor* FEditor;
};

}  // namespace

TValueListEditor::TValueListEditor(QWidget* parent) : QTableWidget(0, 2, parent) {
  setItemDelegate(new TValueListDelegate(this));
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  horizontalHeader()->setStretchLastSection(true);
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setHighlightSections(false);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
  SetTitleCaptions(u"Key"_s, u"Value"_s);
}

void TValueListEditor::SetTitleCaptions(const QString& keyTitle, const QString& valueTitle) {
  setHorizontalHeaderLabels({keyTitle, valueTitle});
}

QString TValueListEditor::KeyTitle() const { return horizontalHeaderItem(0) ? horizontalHeaderItem(0)->text() : QString(); }
QString TValueListEditor::ValueTitle() const {
  return horizontalHeaderItem(1) ? horizontalHeaderItem(1)->text() : QString();
}

void TValueListEditor::SetColWidths(int keyWidth, int valueWidth) {
  setColumnWidth(0, keyWidth);
  setColumnWidth(1, valueWidth);
}

QStringList TValueListEditor::Strings() const {
  QStringList rows;
  for (int r = 0; r < rowCount(); ++r) rows << Keys(r) + u'=' + Values(r);
  return rows;
}

void TValueListEditor::SetStrings(const QStringList& rows) {
  Clear();
  for (const QString& text : rows) {
    const qsizetype at = text.indexOf(u'=');
    InsertRow(at < 0 ? text : text.left(at), at < 0 ? QString() : text.mid(at + 1), true);
  }
}

QString TValueListEditor::Keys(int row) const {
  const QTableWidgetItem* cell = item(row, 0);
  return cell ? cell->text() : QString();
}

QString TValueListEditor::Values(int row) const {
  const QTableWidgetItem* cell = item(row, 1);
  return cell ? cell->text() : QString();
}

void TValueListEditor::SetRow(int row, const QString& key, const QString& value) {
  setItem(row, 0, new QTableWidgetItem(key));
  setItem(row, 1, new QTableWidgetItem(value));
  ApplyKeyFlags(row);
}

void TValueListEditor::ApplyKeyFlags(int row) {
  if (QTableWidgetItem* cell = item(row, 0); cell && !(KeyOptions & keyEdit))
    cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
}

int TValueListEditor::InsertRow(const QString& key, const QString& value, bool append) {
  const int row = append || currentRow() < 0 ? rowCount() : currentRow();
  insertRow(row);
  if (FUserRow >= row) ++FUserRow;
  SetRow(row, key, value);
  return row;
}

void TValueListEditor::DeleteRow(int row) {
  if (row < 0 || row >= rowCount()) return;
  if (row == FUserRow)
    FUserRow = -1;
  else if (FUserRow > row)
    --FUserRow;
  removeRow(row);
}

void TValueListEditor::Clear() {
  FUserRow = -1;
  setRowCount(0);
}

int TValueListEditor::FindKey(const QString& key, int exceptRow) const {
  for (int r = 0; r < rowCount(); ++r)
    if (r != exceptRow && Keys(r) == key) return r;
  return -1;
}

bool TValueListEditor::AcceptTypedKey(int row, const QString& key) {
  if (!(KeyOptions & keyUnique) || FindKey(key, row) < 0) return true;
  // The box takes the focus from the cell editor, which commits once more: one box is enough.
  if (FRefusing) return false;
  FRefusing = true;
  ShowPlatformMessage(u"\""_s + key + u"\"はすでに存在します"_s);
  FRefusing = false;
  return false;
}

void TValueListEditor::AddUserRow(int row) {
  DropEmptyUserRow(-1);
  row = std::min(row, rowCount());
  insertRow(row);
  SetRow(row, QString(), QString());
  FUserRow = row;
  setCurrentCell(row, 0);
}

void TValueListEditor::DropEmptyUserRow(int currentRow) {
  if (FUserRow < 0 || FUserRow == currentRow || FUserRow >= rowCount()) return;
  const int row = FUserRow;
  FUserRow = -1;
  if (Keys(row).isEmpty() && Values(row).isEmpty()) removeRow(row);
}

void TValueListEditor::keyPressEvent(QKeyEvent* event) {
  if (state() != QAbstractItemView::EditingState) {
    const int key = event->key();
    if ((KeyOptions & keyAdd) && key == Qt::Key_Insert && event->modifiers() == Qt::NoModifier) {
      AddUserRow(currentRow() < 0 ? rowCount() : currentRow());
      return;
    }
    if ((KeyOptions & keyAdd) && key == Qt::Key_Down && event->modifiers() == Qt::NoModifier &&
        (rowCount() == 0 || currentRow() == rowCount() - 1) && FUserRow != currentRow()) {
      AddUserRow(rowCount());
      return;
    }
    if ((KeyOptions & keyDelete) && key == Qt::Key_Delete && event->modifiers() == Qt::ControlModifier) {
      const int row = currentRow();
      if (row >= 0) {
        DeleteRow(row);
        if (rowCount() > 0) setCurrentCell(std::min(row, rowCount() - 1), std::max(currentColumn(), 0));
      }
      return;
    }
  }
  QTableWidget::keyPressEvent(event);
}

void TValueListEditor::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableWidget::currentChanged(current, previous);
  if (current.isValid() && current.row() != FUserRow) DropEmptyUserRow(current.row());
}

void TValueListEditor::focusOutEvent(QFocusEvent* event) {
  QTableWidget::focusOutEvent(event);
  // The editor of a cell takes the focus without leaving the row.
  if (state() != QAbstractItemView::EditingState) DropEmptyUserRow(-1);
}
