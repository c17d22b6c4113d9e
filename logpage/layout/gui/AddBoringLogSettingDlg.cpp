/*
 * Lets the user name the current layout and store it, either in the setting folder with an entry
 * in the list or at a freely chosen path without one. The execute function passes in the layout,
 * fills the boxes and runs the dialog. Leaving the file name box checks the name and alone decides
 * whether the list button is enabled. Both save paths copy the title and description into the
 * caller's layout before writing it.
 */
#include "AddBoringLogSettingDlg.h"

#include "Boringlogsettingdatabase.h"
#include "Boringlogsettinglistmanager.h"
#include "Modaldlgutil.h"
#include "Settinglistdlgutil.h"
#include "ZrFileDialogs.h"
#include "ZrMessage.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

// Static, so a hook that is set applies to every later execute until it is cleared.
std::function<void(TAddBoringLogSettingDialog&)> TAddBoringLogSettingDialog::ModalHook;

TAddBoringLogSettingDialog::TAddBoringLogSettingDialog(QWidget* owner)
    : QDialog(owner), Manager(&GetBoringLogSettingListManager()), SaveAsDialog(std::make_unique<TSaveDialog>(this)) {
  setWindowTitle(u"リストへ設定を追加"_s);
  setFont(ModalDialogFont());
  setFixedSize(577, 148);
  FileNameLabel = new QLabel(u"ファイル名 : "_s, this);
  FileNameLabel->move(8, 19);
  TitleLabel = new QLabel(u"タイトル : "_s, this);
  TitleLabel->move(8, 51);
  DescriptionLabel = new QLabel(u"説明    : "_s, this);
  DescriptionLabel->move(8, 83);
  FileNameBox = new QLineEdit(this);
  FileNameBox->setGeometry(92, 16, 190, 22);
  // Turns off input method composition for the file name; the title and description boxes keep it
  // for Japanese text.
  FileNameBox->setAttribute(Qt::WA_InputMethodEnabled, false);
  FileNameBox->installEventFilter(this);
  TitleBox = new QLineEdit(this);
  TitleBox->setGeometry(92, 48, 190, 22);
  DescriptionBox = new QLineEdit(this);
  DescriptionBox->setGeometry(92, 80, 478, 22);
  ApplyButton = new QPushButton(u"リストに追加"_s, this);
  ApplyButton->setGeometry(216, 112, 113, 28);
  // The name box starts empty, so the button waits for FileNameBoxExit to accept a name.
  ApplyButton->setEnabled(false);
  SaveAsButton = new QPushButton(u"名前をつけて保存"_s, this);
  SaveAsButton->setGeometry(336, 112, 113, 28);
  CancelButton = new QPushButton(u"キャンセル"_s, this);
  CancelButton->setGeometry(456, 112, 110, 28);
  connect(ApplyButton, &QPushButton::clicked, this, [this] { ApplyButtonClick(); });
  connect(SaveAsButton, &QPushButton::clicked, this, [this] {
    SaveAsButtonClick();
    accept();  // the button's modal result: the dialog closes whatever the outcome
  });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here because the unique_ptr member needs the complete TSaveDialog to delete it, and the
// header only declares that class.
TAddBoringLogSettingDialog::~TAddBoringLogSettingDialog() = default;

bool TAddBoringLogSettingDialog::eventFilter(QObject* watched, QEvent* event) {
  // Leaving the box within the dialog; a switch to another window or the dialog closing is no exit.
  if (watched == FileNameBox && event->type() == QEvent::FocusOut && isVisible()) {
    // Opening the box's context menu, for instance, takes the focus with the popup reason, and the
    // name is still being edited then.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) FileNameBoxExit();
  }
  return QDialog::eventFilter(watched, event);
}

void TAddBoringLogSettingDialog::FileNameBoxExit() {
  const QString name = FileNameBox->text();
  if (name.isEmpty()) {
    ApplyButton->setEnabled(false);
    return;
  }
  // Only a plain name keeps the file in the setting folder and visible in the list.
  if (!IsPlainSettingFileName(name)) {
    ShowPlatformMessage(BadSettingFileNameText());
    ApplyButton->setEnabled(false);
    return;
  }
  // A name already taken in the folder is refused here, before the button can be used to write to
  // that path.
  if (QFileInfo::exists(Manager->SettingFolder + u'/' + name + Manager->Extension)) {
    ShowPlatformMessage(u"同名のファイルがすでに存在します"_s);
    ApplyButton->setEnabled(false);
  } else {
    ApplyButton->setEnabled(true);
  }
}

// The file is written first and the list entry added second, so a failed write adds no entry. The
// dialog closes only when both succeed; otherwise it stays open with the texts still in the boxes.
void TAddBoringLogSettingDialog::ApplyButtonClick() {
  const QString name = FileNameBox->text();
  if (!IsPlainSettingFileName(name)) return;  // the box was changed without leaving it
  Setting->title = TitleBox->text();
  Setting->description = DescriptionBox->text();
  if (!Setting->WriteTitle(Manager->SettingFolder + u'/' + name + Manager->Extension)) {
    ShowPlatformMessage(u"設定の保存に失敗しました"_s);
    return;
  }
  if (Manager->AddEntry(name, Setting->title, Setting->description))
    accept();
  else
    ShowPlatformMessage(u"設定リストの更新に失敗しました"_s);
}

void TAddBoringLogSettingDialog::SaveAsButtonClick() {
  SaveAsDialog->FileName = FileNameBox->text();
  SaveAsDialog->DefaultExt = Manager->Extension;
  SaveAsDialog->Filter = Manager->Filter;
  // A cancelled save dialog returns before the layout's title and description are touched.
  if (!SaveAsDialog->Execute()) return;
  Setting->title = TitleBox->text();
  Setting->description = DescriptionBox->text();
  if (!Setting->WriteTitle(SaveAsDialog->FileName)) ShowPlatformMessage(u"設定の保存に失敗しました"_s);
}

void ExecuteAddBoringLogSettingDialog(TBoringLogSettingDataBase* Setting) {
  if (!Setting) {
    ShowPlatformMessage(u"内部データが正しく設定されていません。\n処理を中断します"_s);
    return;
  }
  auto* dialog = new TAddBoringLogSettingDialog(QApplication::activeWindow());
  // Must be set before the dialog runs, as both save handlers use the pointer without testing it.
  // The layout stays the caller's; the dialog only borrows it.
  dialog->Setting = Setting;
  dialog->TitleBox->setText(Setting->title);
  dialog->DescriptionBox->setText(Setting->description);
  RunModalDialog(*dialog, TAddBoringLogSettingDialog::ModalHook);
  delete dialog;
}
