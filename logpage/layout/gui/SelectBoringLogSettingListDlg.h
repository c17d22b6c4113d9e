#pragma once
// The saved-layout selection with one list: the layouts of the program's setting folder.

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QPushButton;
class QWidget;
class TAdvStringGrid;
class TBoringLogSettingListManager;
class TOpenDialog;

class TSelectBoringLogSettingDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TSelectBoringLogSettingDialog(QWidget* owner = nullptr);
  ~TSelectBoringLogSettingDialog() override;

  std::shared_ptr<QStringList> FileList;
  QString FileName;
  TBoringLogSettingListManager* Manager;
  bool Loaded = false;

  TAdvStringGrid* SettingList;
  QWidget* CommandPanel;
  QPushButton* LoadButton;
  QPushButton* CancelButton;
  QPushButton* LoadOtherButton;
  QPushButton* ImportOtherButton;
  QPushButton* EraseButton;
  std::unique_ptr<TOpenDialog> OpenFileDialog;

  void FormShow();
  void LoadButtonClick();
  void LoadOtherButtonClick();
  void ImportOtherButtonClick();
  void EraseButtonClick();

  QString GetSelectedFileName();
  void FillSettingList();

  // Tests: instead of running modally, the execute shows the dialog and hands it to the hook.
  static std::function<void(TSelectBoringLogSettingDialog& dialog)> ModalHook;

 protected:
  void showEvent(QShowEvent* event) override;
};

// Shows the dialog; true with the full path of the chosen, existing file. A confirmed file that
// no longer exists comes back in FileName with false; a cancel leaves FileName as it was.
bool ExecuteSelectBoringLogSettingDialog(QString& FileName);
