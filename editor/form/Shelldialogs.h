#pragma once
// The editor shell's small modal dialogs and the calls that run them: what to work on at
// start-up ("作業の選択"), what to do with unsaved work on closing ("確認"), whether to save
// although data kinds have emptied ("データの消失確認"), and which sheet tabs to show after the
// log type changed ("表示するタブの処理"). Each call makes its dialog, runs it modally and frees
// it again; in tests the run hands the shown dialog to the dialog's ModalHook instead.

#include "ZrFileDialogs.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// The address to which users report a data loss, shown in "データの消失確認".
inline constexpr char16_t SupportMailAddress[] = u"support@drillsuite.example";

// "作業の選択": a new document, a recently used file or a file picked in the open dialog.
class TFirstSelectDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TFirstSelectDialog(QWidget* owner = nullptr);

  QWidget* TopPanel;
  QLabel* MessageLabel;
  QPushButton* CloseButton;
  QGroupBox* NewGroup;
  QPushButton* NewButton;
  QGroupBox* OpenHistGroup;
  QListWidget* HistoryList;
  QPushButton* OpenHistBurron;
  QGroupBox* OpenGroup;
  QPushButton* OpenButton;
  TOpenDialog OpenDataDialog;

  // The chosen file; empty for a new document.
  QString FileName;
  // Set once the user made a choice that ends the dialog with a result.
  bool Chosen = false;

  // Clears the choice and lists the recent files in order, the first selected; an empty list
  // disables the whole recent-file group.
  void SetHistory(const QStringList& history);

  void NewButtonClick();
  void OpenHistBurronClick();
  void HistoryListDblClick();
  void OpenButtonClick();

  static std::function<void(TFirstSelectDialog& dialog)> ModalHook;
};

// "確認" on closing with unsaved work; Choice is one of the codes below.
class TFormCloseQueryDialog : public QDialog {
  Q_OBJECT
 public:
  enum : std::int32_t { SaveAndClose = 0, SaveAsAndClose = 1, DiscardAndClose = 2, CancelClose = 3 };

  explicit TFormCloseQueryDialog(QWidget* owner = nullptr);

  QWidget* InfoPanel;
  QWidget* InfoShape;
  QLabel* InfoLabel;
  QLabel* MsgLabel;
  QWidget* CommandPanel;
  QPushButton* SaveAndCloseButton;
  QPushButton* SaveAsAndCloseButton;
  QPushButton* CloseButton;
  QPushButton* CancelButton;

  std::int32_t Choice = SaveAndClose;

  void SaveAndCloseButtonClick();
  void SaveAsAndCloseButtonClick();
  void CloseButtonClick();
  void CancelButtonClick();
  // Esc, the close box and Alt+F4 cancel the close, as "キャンセル(&C)" does.
  void reject() override;

  static std::function<void(TFormCloseQueryDialog& dialog)> ModalHook;
};

// "データの消失確認": the data kinds that have emptied since the last save; "保存する" after a
// confirmation accepts, "保存しない" and the close box reject.
class TDisappearanceDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TDisappearanceDialog(QWidget* owner = nullptr);

  QLabel* WarningLabel1;
  QLabel* WarningLabel2;
  QLabel* WarningLabel3;
  QLabel* AddrLabel;
  QPlainTextEdit* ErrList;
  QLabel* RecommendActionLabel;
  QPlainTextEdit* RecommendMemo;
  QWidget* CommandPanel;
  QPushButton* ForceSaveButton;
  QPushButton* CancelButton;
  QPushButton* CopyButton;

  void ForceSaveButtonClick();
  void CopyButtonClick();

  static std::function<void(TDisappearanceDialog& dialog)> ModalHook;
};

// "表示するタブの処理": each button stores its own Tag (0, 1 or 2) in Choice and accepts.
class TShowTabVisibleSelectDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TShowTabVisibleSelectDialog(QWidget* owner = nullptr);

  QLabel* MsgLabel;
  QWidget* CommandPanel;
  QPushButton* LeaveItAsItIsButton;
  QPushButton* SelStandardButton;
  QPushButton* SelAllButton;

  std::int32_t Choice = 0;

  void LeaveItAsItIsButtonClick();
  void SelStandardButtonClick();
  void SelAllButtonClick();

  static std::function<void(TShowTabVisibleSelectDialog& dialog)> ModalHook;
};

// False when the user closed the dialog (fileName untouched); true with an empty fileName for
// a new document, true with a path to open that file.
bool ExecuteFirstSelectDialog(QString& fileName, const QStringList& history);
// The close query's code: 0 save, 1 save under a new name, 2 discard, each then closing; 3 do
// not close.
std::int32_t ExecuteFormCloseQueryDialog(QWidget* owner);
// Not shown for no lines: false, doNotSave untouched. Shown: true, doNotSave false only when
// the user chose to save anyway.
bool ExecuteDisappearanceDialog(QWidget* owner, const QStringList& lines, bool& doNotSave);
// Asks which tabs to show and sets the flags the caller decides by: "様式のタブ設定" clears
// styleAndData and currentAndData, "データのあるタブを全て表示" clears useStyle, "今のままにする"
// and the close box clear all three. "今のままにする" is offered only with keepVisible,
// "様式のタブ設定" only when useStyle is set on entry.
void ExecuteShowTabVisibleSelectDialog(QWidget* owner, bool& useStyle, bool& styleAndData, bool& currentAndData,
                                       bool keepVisible);
