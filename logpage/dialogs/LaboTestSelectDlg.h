#pragma once
// The laboratory test selection "室内試験の選択": the 64 built-in test names, then the caller's
// own and typed names, each with a check box; gives back the checked names in item order.

#include <QDialog>
#include <QStringList>

#include <functional>

class QListWidget;
class QPushButton;

class TLaboTestSelectDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TLaboTestSelectDialog(QWidget* owner = nullptr);

  QListWidget* TestList;
  QPushButton* ApplyButton;
  QPushButton* CancelButton;
  QPushButton* AddTestButton;
  QPushButton* ResetAllButton;

  // The built-in names in order, unchecked.
  void FillTestList();
  // Checks the caller's names, appending those that are no item yet.
  void SetCheckedTests(const QStringList& tests);
  // The checked names in item order.
  QStringList GetCheckedTests() const;
  void AddTestButtonClick();
  void ResetAllButtonClick();

  // Tests: instead of running modally, SelectLaboTests shows the dialog and hands it here.
  static std::function<void(TLaboTestSelectDialog& dialog)> ModalHook;

 private:
  // The first item with exactly this text; -1 when none.
  int FindItem(const QString& name) const;
  void AppendChecked(const QString& name);
};

// The dialog of the running call; null between calls.
extern TLaboTestSelectDialog* LaboTestSelectDialog;

// Lets the user choose the tests of a group; on "設定" the list becomes the checked names and
// the result is true, otherwise the list is left as it was.
bool SelectLaboTests(QStringList& tests);
