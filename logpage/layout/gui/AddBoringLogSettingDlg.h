#pragma once
// Saves the layout in use as a new file of the saved-layout list, or anywhere through a save
// dialog.

#include <QDialog>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TBoringLogSettingDataBase;
class TBoringLogSettingListManager;
class TSaveDialog;

class TAddBoringLogSettingDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TAddBoringLogSettingDialog(QWidget* owner = nullptr);
  ~TAddBoringLogSettingDialog() override;

  TBoringLogSettingDataBase* Setting = nullptr;
  TBoringLogSettingListManager* Manager;

  QLabel* FileNameLabel;
  QLabel* TitleLabel;
  QLabel* DescriptionLabel;
  QLineEdit* FileNameBox;
  QLineEdit* TitleBox;
  QLineEdit* DescriptionBox;
  QPushButton* ApplyButton;
  QPushButton* SaveAsButton;
  QPushButton* CancelButton;
  std::unique_ptr<TSaveDialog> SaveAsDialog;

  void FileNameBoxExit();
  void ApplyButtonClick();
  void SaveAsButtonClick();

  // Tests: instead of running modally, the execute shows the dialog and hands it to the hook.
  static std::function<void(TAddBoringLogSettingDialog& dialog)> ModalHook;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

void ExecuteAddBoringLogSettingDialog(TBoringLogSettingDataBase* Setting);
