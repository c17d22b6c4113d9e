#pragma once
// "共有フォルダーの設定": the shared folder of the suite, shown in a label; "フォルダーの指定"
// picks an existing folder, "フォルダーの指定解除" clears it after a Yes/No question, and only
// "設定" writes the choice to the setting file (Sharedfolderman). The folder being edited lives
// in the label's caption alone.

#include <QDialog>

#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

class TSetupSharedFolderDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TSetupSharedFolderDialog(QWidget* owner = nullptr);

  QGroupBox* SharedFolderGroup;      // "共有フォルダー"
  QLabel* SharedFolderLabel;         // the folder path, empty when none
  QPushButton* SelectFolderButton;   // "フォルダーの指定"
  QPushButton* ResetFolderButton;    // "フォルダーの指定解除"
  QPushButton* ApplyButton;          // "設定": closes accepted
  QPushButton* CancelButton;         // "キャンセル": closes rejected

  // The label's caption, the label sized to it.
  void SetFolderCaption(const QString& folder);

  // The folder picker, started at the label's folder; an existing folder becomes the caption,
  // one that does not exist is refused with a message and the caption stays.
  void SelectFolderButtonClick();
  // On Yes to the question the caption becomes empty; the file is not touched.
  void ResetFolderButtonClick();

  // Tests: instead of running modally, ExecuteSetupSharedFolderDialog shows the dialog and hands
  // it here.
  static std::function<void(TSetupSharedFolderDialog& dialog)> ModalHook;
};

// Shows the dialog over `owner` with the cached shared folder. After "設定" the label's folder
// is written (WriteSharedFolder) and the result is true, also when the folder has vanished
// meanwhile and nothing was written; when the setting file cannot be saved the user is told
// so, the cached folder stays and the result is false. Any other close: false, nothing written.
bool ExecuteSetupSharedFolderDialog(QWidget* owner);
