/*
 * Shows the saved layouts in a grid and returns the path of the one to load, from the list or from
 * another folder. The execute function refreshes the list file, runs the dialog and reads the
 * result from two members, FileName and Loaded. Deleting and importing keep the dialog open: each
 * updates the list file and then refills the grid from it. FileList runs parallel to the grid rows
 * and turns a selected row into a file name.
 */
#include "SelectBoringLogSettingListDlg.h"

#include "Boringlogsettinglistmanager.h"
#include "Modaldlgutil.h"
#include "Settinglistdlgutil.h"
#include "ZrAdvStringGrid.h"
#include "ZrFileDialogs.h"
#include "ZrMessage.h"
#include "Zrjson.h"

#include <QApplication>

#include <algorithm>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

std::function<void(TSelectBoringLogSettingDialog&)> TSelectBoringLogSettingDialog::ModalHook;

TSelectBoringLogSettingDialog::TSelectBoringLogSettingDialog(QWidget* owner)
    : QDialog(owner),
      FileList(std::make_shared<QStringList>()),
      Manager(&GetBoringLogSettingListManager()),
      OpenFileDialog(std::make_unique<TOpenDialog>(this)) {
  setWindowTitle(u"設定リスト"_s);
  setFont(ModalDialogFont());
  resize(720, 253);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  SettingList = new TAdvStringGrid(this);
  SetupSettingListGrid(SettingList);
  layout->addWidget(SettingList, 1);
  CommandPanel = new QWidget(this);
  CommandPanel->setFixedWidth(163);
  layout->addWidget(CommandPanel);
  const auto button = [this](const QString& caption, int top) {
    auto* b = new QPushButton(caption, CommandPanel);
    b->setGeometry(8, top, 147, 28);
    return b;
  };
  LoadButton = button(u"読み込み"_s, 12);
  CancelButton = button(u"キャンセル"_s, 48);
  // Anchored to the bottom of the panel.
  LoadOtherButton = button(u"別フォルダーのファイルを使う"_s, 253 - 116);
  ImportOtherButton = button(u"設定ファイルの取り込み"_s, 253 - 80);
  EraseButton = button(u"選択した項目を削除"_s, 253 - 44);
  // The panel is 163 wide, or wider when the longest caption needs it.
  int buttonWidth = 147;
  // Font and caption decide the width needed, so the widest size hint is found first and then
  // given to all five buttons.
  for (QPushButton* b : {LoadButton, CancelButton, LoadOtherButton, ImportOtherButton, EraseButton})
    buttonWidth = std::max(buttonWidth, b->sizeHint().width());
  CommandPanel->setFixedWidth(buttonWidth + 16);
  // The window grows by as much as the panel, so the grid keeps its 557. With a widest button of
  // 180 the panel is 196 and the window 753; with 147 both stay at 163 and 720.
  resize(720 - 163 + buttonWidth + 16, 253);
  for (QPushButton* b : {LoadButton, CancelButton, LoadOtherButton, ImportOtherButton, EraseButton})
    b->setGeometry(8, b->y(), buttonWidth, 28);
  connect(LoadButton, &QPushButton::clicked, this, [this] { LoadButtonClick(); });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(LoadOtherButton, &QPushButton::clicked, this, [this] { LoadOtherButtonClick(); });
  connect(ImportOtherButton, &QPushButton::clicked, this, [this] { ImportOtherButtonClick(); });
  connect(EraseButton, &QPushButton::clicked, this, [this] { EraseButtonClick(); });
}

TSelectBoringLogSettingDialog::~TSelectBoringLogSettingDialog() = default;

// Runs on each show, so the grid is filled again whenever the dialog appears.
void TSelectBoringLogSettingDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

void TSelectBoringLogSettingDialog::FormShow() {
  if (!QFileInfo(Manager->SettingFolder).isDir()) {
    ShowPlatformMessage(u"リストのあるフォルダーが見つかりませんでした"_s);
    // Queued because the dialog is still in the middle of being shown; the rejection takes effect
    // once the event loop runs.
    QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
    return;
  }
  FillSettingList();
}

void TSelectBoringLogSettingDialog::FillSettingList() {
  TZrJsonObject json;
  if (!json.LoadFromFile(Manager->ListFilePath)) {
    Manager->UpdateList();
    // Starts again from an empty object so that nothing of the failed load is left in it. If the
    // second load fails too, the grid and FileList stay as they are.
    json = TZrJsonObject();
    if (!json.LoadFromFile(Manager->ListFilePath)) return;
  }
  FillGridFromList(SettingList, *FileList, json);
}

// Also stores the result in the FileName member, which the execute function reads later. Row 0 is
// the heading, so row 3 stands for FileList entry 2; a row outside the list gives an empty name.
QString TSelectBoringLogSettingDialog::GetSelectedFileName() {
  const int r = SettingList->Row();
  FileName = r >= 1 && r <= FileList->size() ? Manager->SettingFolder + u'/' + (*FileList)[r - 1] : QString();
  return FileName;
}

void TSelectBoringLogSettingDialog::LoadButtonClick() {
  if (!GetSelectedFileName().isEmpty()) {
    // The path is already in FileName through the call above. Loaded tells the execute function
    // that this was a choice and not a cancel.
    Loaded = true;
    accept();
  } else {
    ShowPlatformMessage(u"ファイルが選択されていません"_s);
  }
}

void TSelectBoringLogSettingDialog::LoadOtherButtonClick() {
  // The grid selection plays no part here; if no file is chosen the dialog stays open and Loaded
  // stays false.
  if (!ChooseOtherSettingFile(*OpenFileDialog, *Manager, FileName)) return;
  Loaded = true;
  accept();
}

void TSelectBoringLogSettingDialog::EraseButtonClick() {
  const int r = SettingList->Row();
  // Checked first because the row is used for the title in the question as well as for the path.
  if (r < 1 || r > FileList->size()) return;
  if (!ConfirmDeleteSettingFile(SettingList->Cells(0, r), GetSelectedFileName())) return;
  // The list file has to be updated before the refill, since FillSettingList reads that file and
  // not the folder.
  Manager->UpdateList();
  FillSettingList();
}

void TSelectBoringLogSettingDialog::ImportOtherButtonClick() {
  // The imported file only joins the list; loading it still takes a selection and the load button.
  if (!ImportSettingFile(this, *OpenFileDialog, *Manager, Manager->SettingFolder)) return;
  Manager->UpdateList();
  FillSettingList();
}

bool ExecuteSelectBoringLogSettingDialog(QString& FileName) {
  auto* dialog = new TSelectBoringLogSettingDialog(QApplication::activeWindow());
  // Done before the dialog runs, so that the first fill on showing reads an up-to-date list.
  dialog->Manager->UpdateList();
  dialog->FileName.clear();
  dialog->Loaded = false;
  RunModalDialog(*dialog, TSelectBoringLogSettingDialog::ModalHook);
  bool result = false;
  // A confirmed choice always reaches the caller, a file that has gone meanwhile with false;
  // a cancel leaves the caller's name as it was.
  if (dialog->Loaded) {
    FileName = dialog->FileName;
    result = !FileName.isEmpty() && QFileInfo::exists(FileName);
  }
  // The path has been copied to the caller by now, so nothing refers to the dialog's members any
  // more.
  delete dialog;
  return result;
}
