#pragma once
// The name-value grid: a two-column table of keys and values under a title row, each row one
// "key=value" text. Rows the program adds are taken as they come; the user edits the cells,
// adds rows with Insert (before the current row) or Down on the last row, and deletes the
// current row with Ctrl+Delete. A row the user added and left without typing goes again when
// the cursor leaves it.

#include <QStringList>
#include <QTableWidget>

// What the user may do with the keys (values can always be edited).
enum TKeyOption : int {
  keyEdit = 1,    // key cells take input
  keyAdd = 2,     // Insert and Down on the last row add rows
  keyDelete = 4,  // Ctrl+Delete deletes the current row
  keyUnique = 8,  // a typed key that another row already has is refused
};

class TValueListEditor : public QTableWidget {
  Q_OBJECT
 public:
  explicit TValueListEditor(QWidget* parent = nullptr);

  int KeyOptions = keyEdit | keyAdd | keyDelete;

  // The column titles ("key" and "value" columns).
  void SetTitleCaptions(const QString& keyTitle, const QString& valueTitle);
  QString KeyTitle() const;
  QString ValueTitle() const;
  void SetColWidths(int keyWidth, int valueWidth);

  // The rows as "key=value" texts, in order.
  QStringList Strings() const;
  // The rows from "key=value" texts, each split at its first "=" (a text without one is a key
  // with an empty value).
  void SetStrings(const QStringList& rows);
  int RowCount() const { return rowCount(); }
  QString Keys(int row) const;
  QString Values(int row) const;
  // Adds a row after the last one (append) or before the current one; its index. Not checked
  // against the other keys.
  int InsertRow(const QString& key, const QString& value, bool append);
  void DeleteRow(int row);
  // Removes every row.
  void Clear();
  // The first row whose key equals the text exactly; -1 when none has it.
  int FindKey(const QString& key, int exceptRow = -1) const;

  // The typed-key check of keyUnique: false, with the refusal shown, when another row than
  // `row` already has the key. Called by the cell editor before it writes a key.
  bool AcceptTypedKey(int row, const QString& key);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void SetRow(int row, const QString& key, const QString& value);
  void ApplyKeyFlags(int row);
  // Adds an empty row for the user at `row` and moves there.
  void AddUserRow(int row);
  // Removes the row the user added when it is still empty and the cursor is not on it.
  void DropEmptyUserRow(int currentRow);
  int FUserRow = -1;
  bool FRefusing = false;
};
