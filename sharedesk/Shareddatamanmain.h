#pragma once
// "共有データの管理", Sharedesk's main window: set the shared folder, edit the shared master
// lists with the suite's master-data dialogs, move records between the personal and the shared
// lists, and force the release of a forgotten edit lock. The window keeps no data: the shared
// folder is asked of Sharedfolderman each time.
//
// The edit lock is the empty file "Sharedesk.lock" directly in the shared folder. It is made
// exclusively (the one creation that succeeds holds it), so of two Sharedesks that try at once
// only one edits; the other is refused. Every command that changes shared files holds it
// through TSharedDataLock, which removes it again on every way out of the command.

#include <QMainWindow>
#include <QString>

class QGroupBox;
class QPushButton;
class QShowEvent;

class TSharedDataManagerMain : public QMainWindow {
  Q_OBJECT
 public:
  explicit TSharedDataManagerMain(QWidget* parent = nullptr);
  ~TSharedDataManagerMain() override;

  QPushButton* SetupFolderPathButton;  // "共有フォルダーの設定"
  QPushButton* MoveDataButton;         // "データの移動"
  QPushButton* ForceUnlockButton;      // "編集状態の強制解除"
  QPushButton* CloseButton;            // "閉じる"
  QGroupBox* EditSharedDataGroup;      // "共有データの編集", the five edit commands
  QPushButton* AgencyButton;           // "発注機関"
  QPushButton* CompanyButton;          // "会社名"
  QPushButton* EngineerButton;         // "技術者"
  QPushButton* MachineButton;          // "ボーリング機材"
  QPushButton* RockFormButton;         // "岩石・岩相名"

  // The commands follow the shared folder (UpdateCommandButtons).
  void FormShow();
  // The setup dialog; after "設定" the commands follow the folder chosen.
  void SetupFolderPathButtonClick();
  // Under the lock: the move dialog.
  void MoveDataButtonClick();
  // After a Yes to the question, any lock file is removed and "解除しました" is told, also when
  // there was none.
  void ForceUnlockButtonClick();
  // Under the lock: the shared folder's own list file in its master-data dialog, which writes
  // it back on "設定" only. The user rock forms: the shared folder's "UserRockForm.json".
  void AgencyButtonClick();
  void CompanyButtonClick();
  void EngineerButtonClick();
  void MachineButtonClick();
  void RockFormButtonClick();
  void CloseButtonClick();

 protected:
  void showEvent(QShowEvent* event) override;
};

// Enables the shared-data commands when the shared folder is set and exists; when it is set
// but missing, says "設定された共有フォルダーが見つかりません" and disables them; when it is
// not set, disables them silently.
void UpdateCommandButtons(TSharedDataManagerMain& form);

// The lock file's path in the shared folder; empty when no shared folder is set.
QString GetSharedDataLockPath();

// Takes the edit lock: creates the lock file, failing when it exists already. True when this
// call created it. A lock file that exists gives "別のユーザーが編集中のため、作業が行えません";
// any other failure (no right to write, the folder gone) is told with the system's reason.
// False without a message when no shared folder is set.
bool LockSharedData();

// Removes the lock file, whoever made it. True when there is none afterwards (also when there
// was none); "編集状態の解除に失敗しました" and false when it could not be removed.
bool UnlockSharedData();

// The edit lock of one command: taken on construction, released on destruction when it was
// taken, so that neither a return nor an exception out of the command leaves it behind.
class TSharedDataLock {
 public:
  TSharedDataLock();
  ~TSharedDataLock();
  TSharedDataLock(const TSharedDataLock&) = delete;
  TSharedDataLock& operator=(const TSharedDataLock&) = delete;

  bool Held() const { return FHeld; }

 private:
  bool FHeld;
};
