/*
 * Edits pairs of symbol and method for a list whose second title and file extension the caller
 * chooses. EditSymbolSet calls Setup before the dialog runs, then copies the rows back only if it
 * was accepted. The menu commands exchange the rows with set files, and a load either fills,
 * merges with or replaces what is shown. Until the dialog closes, edits live only in the list
 * editor, and a test hook can stand in for the modal loop.
 */
#include "Symbolsettingdlg.h"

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

std::function<void(TSymbolSettingDialog&)> TSymbolSettingDialog::ModalHook;

namespace {
QFont DialogFont() {
  QFont face(u"IPAexGothic"_s);
  face.setPixelSize(13);
  return face;
}
}  // namespace

TSymbolSettingDialog::TSymbolSettingDialog(QWidget* owner)
    : QDialog(owner),
      LoadSettingDialog(std::make_unique<TOpenDialog>(this)),
      SaveSettingDialog(std::make_unique<TSaveDialog>(this)) {
  setWindowTitle(u"記号の設定"_s);
  setFont(DialogFont());
  resize(440, 300);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  SymbolMenu = new QMenuBar(this);
  mFile = SymbolMenu->addMenu(u"ファイル(&F)"_s);
  mfLoad = mFile->addAction(u"設定を読み込む(&L)"_s);
  mfSave = mFile->addAction(u"現在の設定を保存(&S)"_s);
  layout->setMenuBar(SymbolMenu);
  SymbolListEditor = new TValueListEditor(this);
  SymbolListEditor->KeyOptions = keyEdit | keyAdd | keyDelete;
  // The value title stays empty here because it depends on the kind of list; Setup supplies it.
  SymbolListEditor->SetTitleCaptions(u"記号"_s, QString());
  SymbolListEditor->SetColWidths(55, 278);
  layout->addWidget(SymbolListEditor, 1);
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
  LoadSettingDialog->Title = u"シンボル設定の読み込み"_s;
  SaveSettingDialog->Title = u"シンボル設定の保存"_s;
  // A starting extension, so that the file dialogs have a filter even before Setup gives the
  // caller's own.
  SetExtension(u"vlvsym"_s);
  connect(mfLoad, &QAction::triggered, this, [this] { mfLoadClick(); });
  connect(mfSave, &QAction::triggered, this, [this] { mfSaveClick(); });
  connect(ApplyButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined where the file dialog types are complete, so the unique_ptr members can delete them.
TSymbolSettingDialog::~TSymbolSettingDialog() = default;

void TSymbolSettingDialog::SetExtension(const QString& extension) {
  // The extension is passed without its dot. "vlvsym" gives the pattern "*.vlvsym", with all files
  // as the second choice, and the default extension ".vlvsym".
  const QString filter = u"シンボル設定ファイル(*."_s + extension + u")|*."_s + extension + u"|すべてのファイル(*.*)|*.*"_s;
  for (TOpenDialog* d : {LoadSettingDialog.get(), static_cast<TOpenDialog*>(SaveSettingDialog.get())}) {
    d->Filter = filter;
    d->DefaultExt = u"."_s + extension;
  }
}

void TSymbolSettingDialog::AddRows(const TBoringSymbolList& list) {
  for (const TBoringSymbol& pair : list) SymbolListEditor->InsertRow(pair.symbol, pair.method, true);
}

// The rows are added without clearing the editor, so this expects a newly built dialog.
void TSymbolSettingDialog::Setup(const TBoringSymbolList& list, const QString& valueTitle, const QString& extension) {
  SymbolListEditor->SetTitleCaptions(u"記号"_s, valueTitle);
  AddRows(list);
  SetExtension(extension);
}

// The caller's list is emptied first, so the result holds exactly the editor's rows in their
// order.
void TSymbolSettingDialog::GetSymbolList(TBoringSymbolList& list) const {
  // The two cells are kept apart, so a name holding "=" keeps all of it.
  list.clear();
  for (int r = 0; r < SymbolListEditor->RowCount(); ++r)
    list.emplace_back(SymbolListEditor->Keys(r), SymbolListEditor->Values(r));
}

void TSymbolSettingDialog::mfLoadClick() {
  if (!LoadSettingDialog->Execute()) return;
  TBoringSymbolList loaded;
  // Reading goes into a separate list, and a failure returns before any row has changed.
  if (!LoadBoringSymbolSet(LoadSettingDialog->FileName, loaded)) {
    ShowPlatformMessage(u"読み込みに失敗しました"_s);
    return;
  }
  // With no rows there is nothing to lose, so the question is skipped. Otherwise yes merges and
  // any other answer replaces.
  if (SymbolListEditor->RowCount() == 0) {
    AddRows(loaded);
  } else if (ShowPlatformMessage(u"現在のリストにマージしますか?"_s, QString(), TZrMsgButtons::YesNo,
                                 TZrMsgIcon::Question) == ZrMsgYes) {
    for (const TBoringSymbol& pair : loaded) {
      bool known = false;
      // A loaded pair is skipped when its method is already listed, whatever its symbol: with "S"
      // for method M in the list, a loaded "T" for M is ignored. Rows added earlier in this loop
      // count as well.
      for (int r = 0; r < SymbolListEditor->RowCount() && !known; ++r) known = SymbolListEditor->Values(r) == pair.method;
      if (!known) SymbolListEditor->InsertRow(pair.symbol, pair.method, true);
    }
  } else {
    // Clearing waits until the file has been read and the user has answered, so the old rows are
    // not lost to a failed load.
    SymbolListEditor->Clear();
    AddRows(loaded);
  }
}

void TSymbolSettingDialog::mfSaveClick() {
  if (!SaveSettingDialog->Execute()) return;
  // The rows are saved as they stand on screen, even though they have not been accepted yet;
  // cancelling the dialog later does not undo the file.
  TBoringSymbolList list;
  GetSymbolList(list);
  // The user must know when the set he saved is not there.
  if (!SaveBoringSymbolSet(SaveSettingDialog->FileName, list)) ShowPlatformMessage(u"保存に失敗しました"_s);
}

bool EditSymbolSet(TBoringSymbolList& list, const QString& valueTitle, const QString& extension) {
  auto* dialog = new TSymbolSettingDialog(QApplication::activeWindow());
  dialog->Setup(list, valueTitle, extension);
  if (TSymbolSettingDialog::ModalHook) {
    dialog->show();
    // Lets the shown dialog process its pending events before the hook works with it.
    QApplication::processEvents();
    TSymbolSettingDialog::ModalHook(*dialog);
  } else {
    dialog->exec();
  }
  // Both ways of running end here, so a hook has to accept the dialog for its edits to count.
  const bool result = dialog->result() == QDialog::Accepted;
  // Copied while the dialog still exists; a cancelled dialog leaves the caller's list as it was.
  if (result) dialog->GetSymbolList(list);
  delete dialog;
  return result;
}
