#pragma once
// The confirmation "土質コードをユーザー定義に追加する設定" of a soil name registered from the
// soil code builder: as it is, or under an edited name without its "～質" and "～混じり"
// digits. ConfirmSoilUserDefine runs it.

#include <QDialog>
#include <QString>

#include <cstdint>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TUserRockFormData;

class TAddSoilUserDefineDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TAddSoilUserDefineDialog(QWidget* owner = nullptr);
  ~TAddSoilUserDefineDialog() override;

  QCheckBox* WithoutMajSitCheck;
  QLabel* SoilNameLabel;
  QLineEdit* SoilNameEdit;
  QPushButton* OkButton;
  QPushButton* CancelButton;

  QString FOrgName;

  void SetName(const QString& name);
  // Ticked: the edited name and the code without its last two digits; else both as they are.
  void GetResult(QString& name, std::int32_t& code) const;
  void WithoutMajSitCheckClick();
  void OkButtonClick();

  // Tests: instead of running modally, ConfirmSoilUserDefine shows the dialog and hands it here.
  static std::function<void(TAddSoilUserDefineDialog& dialog)> ModalHook;
};

// The dialog of the running call; null between calls.
extern TAddSoilUserDefineDialog* AddSoilUserDefineDialog;

// Asks how the entry is registered; true, and its text and code updated, on "登録".
bool ConfirmSoilUserDefine(QWidget* owner, TUserRockFormData& entry);
