/*
 * Offers the layouts of a personal folder and of a shared folder in two grids and hands back the
 * path of one of them. Showing the dialog fills both grids; from then on data row r of a grid
 * belongs to entry r - 1 of that grid's file list, and the handlers rely on this pairing. Load and
 * the file picker set FileName and Loaded before they accept, while erase, import and the folder
 * set-up change files or settings and refill a tab. The execute function at the end reads FileName
 * and Loaded once the modal run is over.
 */
#include "SelectBoringLogSettingListDlg2.h"

#include "Boringlogsettinglistmanager.h"
#include "Modaldlgutil.h"
#include "Settinglistdlgutil.h"
#include "ZrAdvStringGrid.h"
#include "ZrFileDialogs.h"
#include "ZrMessage.h"
#include "Zrjson.h"

#include <QApplication>

#include <algorithm>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

std::function<void(TSelectBoringLogSettingDialog2&)> TSelectBoringLogSettingDialog2::ModalHook;

TSelectBoringLogSettingDialog2::TSelectBoringLogSettingDialog2(QWidget* owner)
    : QDialog(owner),
      LocalFileList(std::make_shared<QStringList>()),
      PublicFileList(std::make_shared<QStringList>()),
      Manager(&GetBoringLogSettingListManager()),
      OpenFileDialog(std::make_unique<TOpenDialog>(this)) {
  setWindowTitle(u"設定リスト"_s);
  setFont(ModalDialogFont());
  resize(728, 310);

  SheetPage = new QTabWidget(this);
  LocalTab = new QWidget;
  PublicTab = new QWidget;
  LocalSettingList = new TAdvStringGrid(LocalTab);
  PublicSettingList = new TAdvStringGrid(PublicTab);
  for (auto [tab, grid] : {std::pair{LocalTab, LocalSettingList}, std::pair{PublicTab, PublicSettingList}}) {
    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(grid);
    SetupSettingListGrid(grid);
  }
  SheetPage->addTab(LocalTab, u"個人"_s);
  SheetPage->addTab(PublicTab, u"共有"_s);
  SheetPage->setCurrentWidget(LocalTab);

  const auto button = [this](const QString& caption, int top) {
    auto* b = new QPushButton(caption, this);
    // Of this geometry just the top survives: the loop below reads it back through y() and
    // replaces the left edge and the width.
    b->setGeometry(728 - 152, top, 144, 28);
    return b;
  };
  LoadButton = button(u"読み込み"_s, 24);
  CancelButton = button(u"キャンセル"_s, 60);
  LoadOtherButton = button(u"別フォルダーのファイルを使う"_s, 132);
  ImportOtherButton = button(u"設定ファイルの取り込み"_s, 168);
  EraseButton = button(u"選択した項目を削除"_s, 204);
  SetupPublicButton = button(u"共有フォルダの指定"_s, 268);
  // The right margin is 160, or wider when the longest caption needs it.
  int buttonWidth = 144;
  for (QPushButton* b : {LoadButton, CancelButton, LoadOtherButton, ImportOtherButton, EraseButton, SetupPublicButton})
    buttonWidth = std::max(buttonWidth, b->sizeHint().width());
  // The 16 is a gap of 8 on either side of the buttons. With a widest caption of 180 the margin is
  // 196, so the dialog becomes 764 wide and the buttons reach from 576 to 756.
  const int margin = buttonWidth + 16;
  resize(728 - 160 + margin, 310);
  SheetPage->setGeometry(0, 0, 728 - 160, 310);
  for (QPushButton* b : {LoadButton, CancelButton, LoadOtherButton, ImportOtherButton, EraseButton, SetupPublicButton})
    b->setGeometry(728 - 160 + 8, b->y(), buttonWidth, 28);
  connect(LoadButton, &QPushButton::clicked, this, [this] { LoadButtonClick(); });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(LoadOtherButton, &QPushButton::clicked, this, [this] { LoadOtherButtonClick(); });
  connect(ImportOtherButton, &QPushButton::clicked, this, [this] { ImportOtherButtonClick(); });
  connect(EraseButton, &QPushButton::clicked, this, [this] { EraseButtonClick(); });
  connect(SetupPublicButton, &QPushButton::clicked, this, [this] { SetupPublicButtonClick(); });
}

TSelectBoringLogSettingDialog2::~TSelectBoringLogSettingDialog2() = default;

void TSelectBoringLogSettingDialog2::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

// indexOf gives -1 once the tab has been taken out of the page control.
bool TSelectBoringLogSettingDialog2::PublicTabShown() const { return SheetPage->indexOf(PublicTab) >= 0; }
// False as well while the tab is taken out, so the handlers then work on the personal list.
bool TSelectBoringLogSettingDialog2::PublicTabActive() const { return SheetPage->currentWidget() == PublicTab; }

void TSelectBoringLogSettingDialog2::FormShow() {
  if (!QFileInfo(Manager->SettingFolder).isDir()) {
    ShowPlatformMessage(u"リストのあるフォルダーが見つかりませんでした"_s);
    // QDialog::exec shows the dialog before it enters its event loop. A direct reject from inside
    // the show event would find no loop to end, so it is queued until events are processed.
    QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
    return;
  }
  FillLocalSettingList();
  FillPublicSettingList();
}

void TSelectBoringLogSettingDialog2::FillLocalSettingList() {
  TZrJsonObject json;
  // When the list file cannot be loaded, the grid and LocalFileList both keep what they had and so
  // still match.
  if (!Manager->LoadList(json)) return;
  FillGridFromList(LocalSettingList, *LocalFileList, json);
}

// Reads every listed file to get its title and description, so the cost grows with the folder.
// PublicPath is taken afresh on each call, which lets the folder set-up call this again after a
// change.
void TSelectBoringLogSettingDialog2::FillPublicSettingList() {
  QStringList names;
  const QString folder = Manager->PublicPath;
  if (!Manager->ListSettingFiles(folder, names)) {
    // Qt's tabs cannot be hidden one by one everywhere, so the tab leaves the page control.
    if (PublicTabShown()) SheetPage->removeTab(SheetPage->indexOf(PublicTab));
    // removeTab does not delete the page, so PublicTab and its grid stay valid and the same page
    // can be added again. The file list keeps old entries here, but PublicTabActive is false
    // without the tab, so they are not used.
    return;
  }
  if (!PublicTabShown()) SheetPage->addTab(PublicTab, u"共有"_s);
  PublicFileList->clear();
  // One header row plus at least one data row: 5 names give 6 rows, no names give 2.
  PublicSettingList->SetRowCount(std::max<int>(names.size(), 1) + 1);
  PublicSettingList->ClearNormalCells();
  int row = 1;
  for (const QString& name : names) {
    const QString path = folder + u'/' + name;
    TZrJsonObject json;
    // A skipped file does not advance row, which keeps row r paired with entry r - 1. With three
    // names of which the second fails, rows 1 and 2 are filled and row 3 stays blank at the end.
    if (!json.LoadFromFile(path) || !Manager->CheckSettingFile(json)) continue;
    PublicSettingList->SetCells(0, row, json.ReadString(u"title"_s, QString()));
    PublicSettingList->SetCells(1, row, json.ReadString(u"description"_s, QString()));
    // The date here is the file's last modification, whereas the personal tab shows the date
    // stored in the list file.
    PublicSettingList->SetCells(2, row, QFileInfo(path).lastModified().toString(u"yyyy/MM/dd"_s));
    *PublicFileList << path;
    ++row;
  }
  PublicSettingList->SetRow(1);
}

// Also stores the result in FileName, replacing an earlier choice even when nothing is selected.
QString TSelectBoringLogSettingDialog2::GetSelectedFileName() {
  const bool shared = PublicTabActive();
  const TAdvStringGrid* grid = shared ? PublicSettingList : LocalSettingList;
  const QStringList& list = shared ? *PublicFileList : *LocalFileList;
  const int r = grid->Row();
  QString result;
  // The personal list holds names relative to SettingFolder, the shared list full paths. The
  // header row and the blank rows past the end of the list give an empty result.
  if (r >= 1 && r <= list.size()) result = shared ? list[r - 1] : Manager->SettingFolder + u'/' + list[r - 1];
  FileName = result;
  return result;
}

void TSelectBoringLogSettingDialog2::LoadButtonClick() {
  if (!GetSelectedFileName().isEmpty()) {
    // Loaded, not the dialog's result code, tells the execute function that a file was chosen, so
    // it is set before accept.
    Loaded = true;
    accept();
  } else {
    ShowPlatformMessage(u"ファイルが選択されていません"_s);
  }
}

void TSelectBoringLogSettingDialog2::LoadOtherButtonClick() {
  if (!ChooseOtherSettingFile(*OpenFileDialog, *Manager, FileName)) return;
  Loaded = true;
  accept();
}

// The title and the path in the question come from the same grid row. Asking for the path also
// fills FileName; a cancel afterwards still returns nothing because Loaded stays false.
void TSelectBoringLogSettingDialog2::EraseButtonClick() {
  const bool shared = PublicTabActive();
  const TAdvStringGrid* grid = shared ? PublicSettingList : LocalSettingList;
  const QStringList& list = shared ? *PublicFileList : *LocalFileList;
  const int r = grid->Row();
  if (r < 1 || r > list.size()) return;
  if (!ConfirmDeleteSettingFile(grid->Cells(0, r), GetSelectedFileName())) return;
  if (shared) {
    FillPublicSettingList();
  } else {
    // The personal tab shows the list file and not the folder itself, so UpdateList has to run
    // before the refill. The shared tab scans its folder and needs no such step.
    Manager->UpdateList();
    FillLocalSettingList();
  }
}

void TSelectBoringLogSettingDialog2::ImportOtherButtonClick() {
  const bool shared = PublicTabActive();
  // The active tab decides the target folder, and the same tab is refilled below.
  if (!ImportSettingFile(this, *OpenFileDialog, *Manager, shared ? Manager->PublicPath : Manager->SettingFolder)) return;
  if (shared) {
    FillPublicSettingList();
  } else {
    Manager->UpdateList();
    FillLocalSettingList();
  }
}

// With a folder set, two questions follow: no to the first leaves everything as it is, yes to the
// second removes the folder, and no to the second goes on to choose another. Without a folder, one
// question leads straight to the choice.
void TSelectBoringLogSettingDialog2::SetupPublicButtonClick() {
  if (!Manager->PublicPath.isEmpty()) {
    if (ShowPlatformMessage(u"共有フォルダーを変更するか取り消ししますか?"_s, QString(), TZrMsgButtons::YesNo,
                            TZrMsgIcon::Question) != ZrMsgYes)
      return;
    if (ShowPlatformMessage(u"共有フォルダーを取り消しますか?"_s, QString(), TZrMsgButtons::YesNo,
                            TZrMsgIcon::Question) == ZrMsgYes) {
      // Stored too, or the list file would bring the folder back at its next reading.
      Manager->SetPublicPath(QString());
      Manager->PublicPath.clear();
      // The personal tab comes to the front first, as the refill may take the shared tab away.
      SheetPage->setCurrentWidget(LocalTab);
      FillPublicSettingList();
      return;
    }
  } else if (ShowPlatformMessage(u"共有フォルダーを設定しますか?"_s, QString(), TZrMsgButtons::YesNo,
                                 TZrMsgIcon::Question) != ZrMsgYes) {
    return;
  }
  // Qt's folder browser has no root text ("共有フォルダー"); the caption says it all.
  QString folder = Manager->PublicPath;
  if (!ZrBrowseForFolder(this, u"共有フォルダーを指定してください"_s, folder)) return;
  if (!QFileInfo(folder).isDir()) {
    ShowPlatformMessage(u"共有フォルダーの設定に失敗しました"_s);
    return;
  }
  Manager->SetPublicPath(folder);
  TZrJsonObject json;
  // The json is not used further. Loading shows that the list file can still be read after the
  // change, and the refill then works from the manager's PublicPath.
  if (Manager->LoadList(json))
    FillPublicSettingList();
  else
    ShowPlatformMessage(u"共有フォルダーの設定保存に失敗しました"_s);
}

bool ExecuteSelectBoringLogSettingDialog2(QString& FileName) {
  auto* dialog = new TSelectBoringLogSettingDialog2(QApplication::activeWindow());
  // Has to come before the dialog is shown, because the show event already reads the list.
  dialog->Manager->UpdateList();
  dialog->FileName.clear();
  dialog->Loaded = false;
  RunModalDialog(*dialog, TSelectBoringLogSettingDialog2::ModalHook);
  bool result = false;
  // A false result leaves the caller's name as it was.
  if (dialog->Loaded && !dialog->FileName.isEmpty() && QFileInfo::exists(dialog->FileName)) {
    FileName = dialog->FileName;
    result = true;
  }
  // The active window may be the parent and would otherwise keep the closed dialog alive until its
  // own end.
  delete dialog;
  return result;
}
