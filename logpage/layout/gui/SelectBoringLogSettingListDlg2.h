#pragma once
// The saved-layout selection with two tabs: "個人", the personal setting folder read through
// the list file, and "共有", a shared folder read by scanning it; sets or removes the shared
// folder.

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QPushButton;
class QTabWidget;
class QWidget;
class TAdvStringGrid;
class TBoringLogSettingListManager;
class TOpenDialog;

class TSelectBoringLogSettingDialog2 : public QDialog {
  Q_OBJECT
 public:
  explicit TSelectBoringLogSettingDialog2(QWidget* owner = nullptr);
  ~TSelectBoringLogSettingDialog2() override;

  std::shared_ptr<QStringList> LocalFileList;
  std::shared_ptr<QStringList> PublicFileList;
  QString FileName;
  TBoringLogSettingListManager* Manager;
  bool Loaded = false;

  QTabWidget* SheetPage;
  QWidget* LocalTab;
  QWidget* PublicTab;
  TAdvStringGrid* LocalSettingList;
  TAdvStringGrid* PublicSettingList;
  QPushButton* LoadButton;
  QPushButton* CancelButton;
  QPushButton* LoadOtherButton;
  QPushButton* ImportOtherButton;
  QPushButton* EraseButton;
  QPushButton* SetupPublicButton;
  std::unique_ptr<TOpenDialog> OpenFileDialog;

  void FormShow();
  void LoadButtonClick();
  void LoadOtherButtonClick();
  void ImportOtherButtonClick();
  void EraseButtonClick();
  void SetupPublicButtonClick();

  QString GetSelectedFileName();
  void FillLocalSettingList();
  void FillPublicSettingList();
  // True while the "共有" tab is in the page control.
  bool PublicTabShown() const;
  bool PublicTabActive() const;

  // Tests: instead of running modally, the execute shows the dialog and hands it to the hook.
  static std::function<void(TSelectBoringLogSettingDialog2& dialog)> ModalHook;

 protected:
  void showEvent(QShowEvent* event) override;
};

// Shows the dialog; true with the full path of the chosen, existing file.
bool ExecuteSelectBoringLogSettingDialog2(QString& FileName);
