#pragma once
// "置換...": asks for the text to find in a sheet and the text to replace it by. The bulk
// replace runs it through ExecuteReplaceDialog, which makes a fresh dialog for every call.

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

class TBeReplaceDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TBeReplaceDialog(QWidget* owner = nullptr);

  QLabel* MsgLabel;
  QLabel* TextLabel;
  QLineEdit* TextEdit;
  QLabel* ReplaceLabel;
  QLineEdit* ReplaceEdit;
  QLabel* RemarkLabel;
  QPushButton* OkButton;
  QPushButton* CancelButton;

  // OK is offered exactly when the find text is not empty and differs from the replacement.
  void TextEditChange();
  void ReplaceEditChange();
  // False for an empty find text (outputs untouched); else both texts out, and false with a
  // message when they are equal.
  bool GetReplaceTexts(QString& findText, QString& replaceText);

  // Tests: the modal run hands the shown dialog here instead.
  static std::function<void(TBeReplaceDialog& dialog)> ModalHook;
};

// Runs a new dialog owned by `owner`; true with both texts when it closed with OK and its texts
// were taken. The dialog is gone when this returns.
bool ExecuteReplaceDialog(QWidget* owner, QString& findText, QString& replaceText);
