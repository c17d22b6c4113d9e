/*
 * Builds the shared-folder dialog at fixed pixel positions and runs it from the cached folder to
 * the saved setting. Both folder buttons change only the label's text, and the text left there
 * when the dialog is accepted is what gets written. The folder is tested when it is picked and
 * again after acceptance, since it can disappear in between. The returned bool tells the main
 * window whether to refresh its command buttons.
 */
#include "Setupsharedfolderdlg.h"

#include "Modaldlgutil.h"
#include "Sharedfolderman.h"
#include "ZrFileDialogs.h"
#include "ZrMessage.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <memory>

using namespace Qt::Literals::StringLiterals;

std::function<void(TSetupSharedFolderDialog& dialog)> TSetupSharedFolderDialog::ModalHook;

TSetupSharedFolderDialog::TSetupSharedFolderDialog(QWidget* owner) : QDialog(owner) {
  setObjectName(u"SetupSharedFolderDialog"_s);
  setWindowTitle(u"共有フォルダーの設定"_s);
  setFont(ModalDialogFont());
  setFixedSize(613, 145);  // a dialog border: not resizable

  // The group is aligned to the top inside margins of 3 pixels.
  SharedFolderGroup = new QGroupBox(u"共有フォルダー"_s, this);
  SharedFolderGroup->setObjectName(u"SharedFolderGroup"_s);
  SharedFolderGroup->setGeometry(3, 3, 607, 96);
  SharedFolderLabel = new QLabel(SharedFolderGroup);
  SharedFolderLabel->setObjectName(u"SharedFolderLabel"_s);
  // Without this the label would guess the format, and a folder name that looks like markup would
  // be rendered instead of shown literally.
  SharedFolderLabel->setTextFormat(Qt::PlainText);
  SharedFolderLabel->move(24, 27);
  SetFolderCaption(QString());
  SelectFolderButton = new QPushButton(u"フォルダーの指定"_s, SharedFolderGroup);
  SelectFolderButton->setObjectName(u"SelectFolderButton"_s);
  SelectFolderButton->setGeometry(16, 56, 129, 33);
  ResetFolderButton = new QPushButton(u"フォルダーの指定解除"_s, SharedFolderGroup);
  ResetFolderButton->setObjectName(u"ResetFolderButton"_s);
  ResetFolderButton->setGeometry(168, 56, 161, 33);

  ApplyButton = new QPushButton(u"設定"_s, this);
  ApplyButton->setObjectName(u"ApplyButton"_s);
  ApplyButton->setGeometry(8, 105, 81, 33);
  CancelButton = new QPushButton(u"キャンセル"_s, this);
  CancelButton->setObjectName(u"CancelButton"_s);
  CancelButton->setGeometry(104, 105, 83, 33);

  setTabOrder(SelectFolderButton, ResetFolderButton);
  setTabOrder(ResetFolderButton, ApplyButton);
  setTabOrder(ApplyButton, CancelButton);

  connect(SelectFolderButton, &QPushButton::clicked, this, &TSetupSharedFolderDialog::SelectFolderButtonClick);
  connect(ResetFolderButton, &QPushButton::clicked, this, &TSetupSharedFolderDialog::ResetFolderButtonClick);
  connect(ApplyButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TSetupSharedFolderDialog::SetFolderCaption(const QString& folder) {
  SharedFolderLabel->setText(folder);
  // No layout manages the label, so it has to be resized with each new text or a longer path would
  // be cut off.
  SharedFolderLabel->adjustSize();
}

void TSetupSharedFolderDialog::SelectFolderButtonClick() {
  QString folder = SharedFolderLabel->text();  // the picker starts here
  // `folder` goes in as the starting point and comes back as the choice; on cancel the caption is
  // left alone.
  if (!ZrBrowseForFolder(this, u"共有フォルダーを指定してください"_s, folder)) return;
  if (!QFileInfo(folder).isDir()) {
    ShowPlatformMessage(u"指定されたフォルダーが見つかりません"_s);
    return;
  }
  SetFolderCaption(folder);
}

void TSetupSharedFolderDialog::ResetFolderButtonClick() {
  if (ShowPlatformMessage(u"共有フォルダーの設定を解除しますか?"_s, QString(), TZrMsgButtons::YesNo,
                          TZrMsgIcon::Question) == ZrMsgYes)
    SetFolderCaption(QString());
}

bool ExecuteSetupSharedFolderDialog(QWidget* owner) {
  auto dialog = std::make_unique<TSetupSharedFolderDialog>(owner);
  // The cached folder is shown untested, so a configured folder that is now missing still appears
  // and can be replaced or cleared.
  dialog->SetFolderCaption(GetSharedFolder());
  if (!RunModalDialog(*dialog, TSetupSharedFolderDialog::ModalHook)) return false;
  // The dialog is closed but still owned here, so its label can be read.
  const QString folder = dialog->SharedFolderLabel->text();
  // A folder removed while the dialog was open is not written, and that is no failure: the main
  // window reports the missing folder.
  const bool vanished = !folder.isEmpty() && !QFileInfo(folder).isDir();
  // The write is tried first; `vanished` only excuses its failure. An empty folder never counts as
  // vanished, so clearing the setting and failing to save it is reported.
  if (WriteSharedFolder(GetSharedFolder(), folder) || vanished) return true;
  ShowPlatformMessage(u"共有フォルダーの設定を保存できませんでした。\n"_s + GetSharedFolderFilePath(), QString(),
                      TZrMsgButtons::Ok, TZrMsgIcon::Error);
  return false;
}
