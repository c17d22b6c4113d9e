#pragma once
// The disclaimer shown at every start of Photowarp.

#include <QDialog>

#include <functional>

class QPlainTextEdit;
class QPushButton;

class TWarningDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TWarningDialog(QWidget* parent = nullptr);

  QPlainTextEdit* Memo1 = nullptr;
  QPushButton* OKButton = nullptr;
};

// The dialog's modal run: the hook's answer when one is set (tests), else exec(). Both give a
// QDialog result code.
using TWarningDialogHook = std::function<int(TWarningDialog& dialog)>;
// Returns the previous hook.
TWarningDialogHook SetWarningDialogHook(TWarningDialogHook hook);
int ExecuteWarningDialog(TWarningDialog& dialog);
