#pragma once
// The entry dialog "ユーザー定義追加" of the user rock form list: a name, a nine-digit code and
// its code type, checked against the other rows of the open list dialog (UserDefineListDlg).
// EditUserRockFormEntry runs it.

#include <QDialog>
#include <QString>

#include <functional>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

class TAddSoilCodeDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TAddSoilCodeDialog(QWidget* owner = nullptr);
  ~TAddSoilCodeDialog() override;

  QLabel* MsgLabel;
  QLabel* TextLabel;
  QLineEdit* TextEdit;
  QLabel* CodeLabel;
  QLineEdit* CodeEdit;
  QGroupBox* TypeRadio;
  QButtonGroup* TypeButtons;  // the four radio buttons of TypeRadio, ids 0 to 3
  QPushButton* OkButton;
  QPushButton* CancelButton;

  int FExceptRow = -1;
  bool FTextValid = false;
  bool FCodeValid = false;

  void SetEntry(const QString& name, const QString& code, int kind, int exceptRow);
  void GetEntry(QString& name, QString& code, int& kind) const;

  void TextEditExit();
  void CodeEditChange();
  void CodeEditExit();
  void OkButtonClick();

  // Tests: instead of running modally, EditUserRockFormEntry shows the dialog and hands it here.
  static std::function<void(TAddSoilCodeDialog& dialog)> ModalHook;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void UpdateOkButton();
};

// The dialog of the running call; null between calls.
extern TAddSoilCodeDialog* AddSoilCodeDialog;

// Enters or changes one entry (exceptRow -1: a new one). True, and the three values written
// back, when the user pressed "Ok".
bool EditUserRockFormEntry(QWidget* owner, QString& name, QString& code, int& kind, int exceptRow);

// A code text the entry dialog takes: nine characters, an integer from `lowest` to 999999999.
bool IsNineDigitCode(const QString& text, int lowest);
