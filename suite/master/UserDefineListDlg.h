#pragma once
// The user rock and lithofacies code list "岩石・岩相コードのユーザー設定": the entries of the
// personal or the shared "UserRockForm.json" in a grid (name, nine-digit code, code type, an
// enabled box), entered and changed through the entry dialog (AddSoilCodeDlg), written back on
// "設定". EditUserRockFormList runs it.

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

class QPushButton;
class QWidget;
class TAdvStringGrid;

class TUserDefineListDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TUserDefineListDialog(QWidget* owner = nullptr);
  ~TUserDefineListDialog() override;

  TAdvStringGrid* CodeList;
  QWidget* CommandPanel;
  QPushButton* OkButton;
  QPushButton* CancelButton;
  QPushButton* AddButton;
  QPushButton* EraseButton;
  QPushButton* EditButton;

  bool FShared = false;
  // "岩石", "岩相", "変成岩", "変成岩相": the list's texts of code types 1 to 4.
  QStringList FKinds;
  // True when the file could not be read: the grid holds no entries of it and "設定" stays
  // off, so the unread file is never written over.
  bool FLoadFailed = false;

  // Fills the grid from the file of that folder; a file that cannot be read is shown as a
  // message naming it.
  void LoadList(bool shared);
  // Writes the named rows of the grid to the file of the dialog's folder; false when the write
  // failed (the message is shown).
  bool SaveList();
  // Whether no data row but `exceptRow` holds the text (trimmed, compared exactly).
  bool IsUniqueName(const QString& text, int exceptRow) const;
  bool IsUniqueCode(const QString& text, int exceptRow) const;

  void OkButtonClick();
  void AddButtonClick();
  void EditButtonClick();
  void EraseButtonClick();
  void CodeListCellValidate(int col, int row, QString& value, bool& valid);

  // The code type of a row: the position of its column-3 text among FKinds plus 1, else 1.
  int RowKind(int row) const;

  // Tests: instead of running modally, EditUserRockFormList shows the dialog and hands it here.
  static std::function<void(TUserDefineListDialog& dialog)> ModalHook;

 private:
  void WriteRow(int row, const QString& name, const QString& code, int kind);
};

// The dialog of the running call; null between calls.
extern TUserDefineListDialog* UserDefineListDialog;

// Edits the user rock form list of the folder (false: personal, true: shared). True when the
// user confirmed with "設定" and the list was written. After a write the process-wide rock form
// tree takes the new personal and shared entries.
bool EditUserRockFormList(QWidget* owner, bool shared);

// The process-wide rock form tree takes the user entries of the files as they are now: the
// personal ones, then the shared ones not yet named. Unreadable files leave the tree's as they were.
void ReloadRockFormTreeUserEntries();
