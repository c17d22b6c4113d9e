#include "ShortNameDlg.h"

#include "Modaldlgutil.h"
#include "Namevaluesetdlg.h"
#include "ZrFileDialogs.h"
#include "ZrMessage.h"
#include "ZrValueListEditor.h"

#include <QApplication>
#include <QMenu>

using namespace Qt::Literals::StringLiterals;

std::function<void(TShortNameDialog&)> TShortNameDialog::ModalHook;
TShortNameDialog* ShortNameDialog = nullptr;

TShortNameDialog::TShortNameDialog(QWidget* owner)
    : QDialog(owner),
      LoadSettingDialog(std::make_unique<TOpenDialog>(this)),
      SaveSettingDialog(std::make_unique<TSaveDialog>(this)) {
  setWindowTitle(u"短縮名の設定"_s);
  setFont(ModalDialogFont());
  resize(684, 395);
  const TNameValueSetFrame frame = BuildNameValueSetFrame(*this, u"設定を保存(&S)"_s);
  ShortNameMenu = frame.Menu;
  mFile = frame.File;
  mfLoad = frame.Load;
  mfSave = frame.Save;
  NameListEditor = frame.Editor;
  ApplyButton = frame.Apply;
  CancelButton = frame.Cancel;
  NameListEditor->KeyOptions = keyEdit | keyAdd | keyDelete | keyUnique;
  NameListEditor->SetTitleCaptions(u"短縮名"_s, u"室内試験名"_s);
  NameListEditor->SetColWidths(87, 500);
  const QString filter = u"室内試験短縮名設定ファイル(*.vlvlsnset)|*.vlvlsnset|すべてのファイル(*.*)|*.*"_s;
  for (TOpenDialog* d : {LoadSettingDialog.get(), static_cast<TOpenDialog*>(SaveSettingDialog.get())}) {
    d->Filter = filter;
    d->DefaultExt = u".vlvlsnset"_s;
  }
  SaveSettingDialog->ConfirmOverwrite = false;  // a set file is replaced without a question
  connect(mfLoad, &QAction::triggered, this, [this] { mfLoadClick(); });
  connect(mfSave, &QAction::triggered, this, [this] { mfSaveClick(); });
}

TShortNameDialog::~TShortNameDialog() = default;

void TShortNameDialog::AddRows(const TLaboShortTextList& texts) {
  for (const TLaboShortText& text : texts) NameListEditor->InsertRow(text.short_name, text.original, true);
}

void TShortNameDialog::SetShortTexts(const TLaboShortTextList& texts) {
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
  if (!LoadLaboShortTextSet(LoadSettingDialog->FileName, loaded)) {
    ShowPlatformMessage(u"読み込みに失敗しました"_s);
    return;
  }
  PutLoadedNameValueSet(*NameListEditor, loaded, &TLaboShortText::short_name, &TLaboShortText::original,
                        TZrMsgIcon::Information);
}

void TShortNameDialog::mfSaveClick() {
  if (!SaveSettingDialog->Execute()) return;
  // The user must know when the set he saved is not there.
  if (!SaveLaboShortTextSet(SaveSettingDialog->FileName, GetShortTexts())) ShowPlatformMessage(u"保存に失敗しました"_s);
}

bool EditLaboShortTexts(TLaboShortTextList& texts) {
  auto* dialog = new TShortNameDialog(QApplication::activeWindow());
  ShortNameDialog = dialog;
  dialog->SetShortTexts(texts);
  const bool result = RunModalDialog(*dialog, TShortNameDialog::ModalHook);
  if (result) texts = dialog->GetShortTexts();
  ShortNameDialog = nullptr;
  delete dialog;
  return result;
}
