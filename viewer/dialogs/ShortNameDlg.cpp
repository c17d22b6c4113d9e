/*
 * Edits pairs of short name and laboratory test name in a two-column list, with menu commands to
 * read and write such sets as files. EditLaboShortTexts drives it: it fills the rows, runs the
 * dialog, and reads the rows back only on acceptance. The editor's rows are the only working
 * state, so loading a file changes the open dialog but not the caller's list. Tests can take the
 * place of the modal loop through ModalHook.
 */
#include "ShortNameDlg.h"

#include "ZrFileDialogs.h"
#include "ZrMessage.h"
#include "ZrValueListEditor.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

std::function<void(TShortNameDialog&)> TShortNameDialog::ModalHook;
TShortNameDialog* ShortNameDialog = nullptr;

namespace {
QFont DialogFont() {
  QFont face(u"IPAexGothic"_s);
  face.setPixelSize(13);
  return face;
}
}  // namespace

TShortNameDialog::TShortNameDialog(QWidget* owner)
    : QDialog(owner),
      LoadSettingDialog(std::make_unique<TOpenDialog>(this)),
      SaveSettingDialog(std::make_unique<TSaveDialog>(this)) {
  setWindowTitle(u"短縮名の設定"_s);
  setFont(DialogFont());
  resize(684, 395);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  ShortNameMenu = new QMenuBar(this);
  mFile = ShortNameMenu->addMenu(u"ファイル(&F)"_s);
  mfLoad = mFile->addAction(u"設定を読み込む(&L)"_s);
  mfSave = mFile->addAction(u"設定を保存(&S)"_s);
  layout->setMenuBar(ShortNameMenu);
  NameListEditor = new TValueListEditor(this);
  NameListEditor->KeyOptions = keyEdit | keyAdd | keyDelete | keyUnique;
  NameListEditor->SetTitleCaptions(u"短縮名"_s, u"室内試験名"_s);
  NameListEditor->SetColWidths(87, 500);
  layout->addWidget(NameListEditor, 1);
  auto* panel = new QWidget(this);
  panel->setFixedWidth(91);
  auto* buttons = new QVBoxLayout(panel);
  ApplyButton = new QPushButton(u"設定"_s, panel);
  CancelButton = new QPushButton(u"キャンセル"_s, panel);
  for (QPushButton* b : {ApplyButton, CancelButton}) {
    b->setFixedSize(75, 33);
    buttons->addWidget(b);
  }
  buttons->addStretch(1);
  layout->addWidget(panel);
  const QString filter = u"室内試験短縮名設定ファイル(*.vlvlsnset)|*.vlvlsnset|すべてのファイル(*.*)|*.*"_s;
  // The save dialog is cast to the open dialog's type so that one loop can give both the same
  // filter and extension.
  for (TOpenDialog* d : {LoadSettingDialog.get(), static_cast<TOpenDialog*>(SaveSettingDialog.get())}) {
    d->Filter = filter;
    d->DefaultExt = u".vlvlsnset"_s;
  }
  SaveSettingDialog->ConfirmOverwrite = false;  // a set file is replaced without a question
  connect(mfLoad, &QAction::triggered, this, [this] { mfLoadClick(); });
  connect(mfSave, &QAction::triggered, this, [this] { mfSaveClick(); });
  connect(ApplyButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here, where the file dialog types are complete, as the unique_ptr members need in order
// to delete them.
TShortNameDialog::~TShortNameDialog() = default;

void TShortNameDialog::AddRows(const TLaboShortTextList& texts) {
  for (const TLaboShortText& text : texts) NameListEditor->InsertRow(text.short_name, text.original, true);
}

void TShortNameDialog::SetShortTexts(const TLaboShortTextList& texts) {
  // AddRows does not clear, so replacing the list needs this step first.
  NameListEditor->Clear();
  AddRows(texts);
}

TLaboShortTextList TShortNameDialog::GetShortTexts() const {
  // The key and value cells are kept apart, so a name holding "=" keeps it.
  TLaboShortTextList texts;
  for (int r = 0; r < NameListEditor->RowCount(); ++r)
    texts.emplace_back(NameListEditor->Keys(r), NameListEditor->Values(r));
  return texts;
}

void TShortNameDialog::mfLoadClick() {
  if (!LoadSettingDialog->Execute()) return;
  TLaboShortTextList loaded;
  // The file is read into a list of its own, so a failed load leaves the rows on screen untouched.
  if (!LoadLaboShortTextSet(LoadSettingDialog->FileName, loaded)) {
    ShowPlatformMessage(u"読み込みに失敗しました"_s);
    return;
  }
  // An empty list is filled without asking. Otherwise yes merges and any other answer replaces the
  // current rows.
  if (NameListEditor->RowCount() == 0) {
    AddRows(loaded);
  } else if (ShowPlatformMessage(u"現在のリストにマージしますか?"_s, QString(), TZrMsgButtons::YesNo,
                                 TZrMsgIcon::Information) == ZrMsgYes) {
    for (const TLaboShortText& text : loaded) {
      bool known = false;
      // Rows match by test name, not short name, and the existing row wins: if the list pairs "a"
      // with X, a loaded "b" for X is dropped. The row count is read afresh each time, so rows
      // just merged are compared too and a test repeated in the file is added once.
      for (int r = 0; r < NameListEditor->RowCount() && !known; ++r) known = NameListEditor->Values(r) == text.original;
      if (!known) NameListEditor->InsertRow(text.short_name, text.original, true);
    }
  } else {
    SetShortTexts(loaded);
  }
}

void TShortNameDialog::mfSaveClick() {
  if (!SaveSettingDialog->Execute()) return;
  // The user must know when the set he saved is not there.
  if (!SaveLaboShortTextSet(SaveSettingDialog->FileName, GetShortTexts())) ShowPlatformMessage(u"保存に失敗しました"_s);
}

bool EditLaboShortTexts(TLaboShortTextList& texts) {
  auto* dialog = new TShortNameDialog(QApplication::activeWindow());
  // The global pointer is set only while this function runs and is cleared before the dialog is
  // deleted.
  ShortNameDialog = dialog;
  dialog->SetShortTexts(texts);
  if (TShortNameDialog::ModalHook) {
    dialog->show();
    // Pending events are handled first, so the hook meets a dialog that has been shown and laid
    // out.
    QApplication::processEvents();
    TShortNameDialog::ModalHook(*dialog);
  } else {
    dialog->exec();
  }
  const bool result = dialog->result() == QDialog::Accepted;
  // The rows must be read before the dialog is deleted. On cancel the caller's list is not
  // touched.
  if (result) texts = dialog->GetShortTexts();
  ShortNameDialog = nullptr;
  // Deleted explicitly, because a parent window would otherwise keep the closed dialog until its
  // own end.
  delete dialog;
  return result;
}
