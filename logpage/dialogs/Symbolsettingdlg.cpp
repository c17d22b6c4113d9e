#include "Symbolsettingdlg.h"

#include "Modaldlgutil.h"
#include "Namevaluesetdlg.h"
#include "ZrFileDialogs.h"
#include "ZrMessage.h"
#include "ZrValueListEditor.h"

#include <QApplication>
#include <QMenu>

using namespace Qt::Literals::StringLiterals;

std::function<void(TSymbolSettingDialog&)> TSymbolSettingDialog::ModalHook;

TSymbolSettingDialog::TSymbolSettingDialog(QWidget* owner)
    : QDialog(owner),
      LoadSettingDialog(std::make_unique<TOpenDialog>(this)),
      SaveSettingDialog(std::make_unique<TSaveDialog>(this)) {
  setWindowTitle(u"記号の設定"_s);
  setFont(ModalDialogFont());
  resize(440, 300);
  const TNameValueSetFrame frame = BuildNameValueSetFrame(*this, u"現在の設定を保存(&S)"_s);
  SymbolMenu = frame.Menu;
  mFile = frame.File;
  mfLoad = frame.Load;
  mfSave = frame.Save;
  SymbolListEditor = frame.Editor;
  ApplyButton = frame.Apply;
  CancelButton = frame.Cancel;
  SymbolListEditor->KeyOptions = keyEdit | keyAdd | keyDelete;
  SymbolListEditor->SetTitleCaptions(u"記号"_s, QString());
  SymbolListEditor->SetColWidths(55, 278);
  LoadSettingDialog->Title = u"シンボル設定の読み込み"_s;
  SaveSettingDialog->Title = u"シンボル設定の保存"_s;
  SetExtension(u"vlvsym"_s);
  connect(mfLoad, &QAction::triggered, this, [this] { mfLoadClick(); });
  connect(mfSave, &QAction::triggered, this, [this] { mfSaveClick(); });
}

TSymbolSettingDialog::~TSymbolSettingDialog() = default;

void TSymbolSettingDialog::SetExtension(const QString& extension) {
  const QString filter = u"シンボル設定ファイル(*."_s + extension + u")|*."_s + extension + u"|すべてのファイル(*.*)|*.*"_s;
  for (TOpenDialog* d : {LoadSettingDialog.get(), static_cast<TOpenDialog*>(SaveSettingDialog.get())}) {
    d->Filter = filter;
    d->DefaultExt = u"."_s + extension;
  }
}

void TSymbolSettingDialog::AddRows(const TBoringSymbolList& list) {
  for (const TBoringSymbol& pair : list) SymbolListEditor->InsertRow(pair.symbol, pair.method, true);
}

void TSymbolSettingDialog::Setup(const TBoringSymbolList& list, const QString& valueTitle, const QString& extension) {
  SymbolListEditor->SetTitleCaptions(u"記号"_s, valueTitle);
  AddRows(list);
  SetExtension(extension);
}

void TSymbolSettingDialog::GetSymbolList(TBoringSymbolList& list) const {
  // The two cells are kept apart, so a name holding "=" keeps all of it.
  list.clear();
  for (int r = 0; r < SymbolListEditor->RowCount(); ++r)
    list.emplace_back(SymbolListEditor->Keys(r), SymbolListEditor->Values(r));
}

void TSymbolSettingDialog::mfLoadClick() {
  if (!LoadSettingDialog->Execute()) return;
  TBoringSymbolList loaded;
  if (!LoadBoringSymbolSet(LoadSettingDialog->FileName, loaded)) {
    ShowPlatformMessage(u"読み込みに失敗しました"_s);
    return;
  }
  PutLoadedNameValueSet(*SymbolListEditor, loaded, &TBoringSymbol::symbol, &TBoringSymbol::method,
                        TZrMsgIcon::Question);
}

void TSymbolSettingDialog::mfSaveClick() {
  if (!SaveSettingDialog->Execute()) return;
  TBoringSymbolList list;
  GetSymbolList(list);
  // The user must know when the set he saved is not there.
  if (!SaveBoringSymbolSet(SaveSettingDialog->FileName, list)) ShowPlatformMessage(u"保存に失敗しました"_s);
}

bool EditSymbolSet(TBoringSymbolList& list, const QString& valueTitle, const QString& extension) {
  auto* dialog = new TSymbolSettingDialog(QApplication::activeWindow());
  dialog->Setup(list, valueTitle, extension);
  const bool result = RunModalDialog(*dialog, TSymbolSettingDialog::ModalHook);
  if (result) dialog->GetSymbolList(list);
  delete dialog;
  return result;
}
