#include "Shareddatamanmain.h"

#include "AgencyDlg.h"
#include "Agencydata.h"
#include "Basicaccessorydata.h"
#include "CompanyListDlg.h"
#include "Companydata.h"
#include "EngineerListDlg.h"
#include "Engineerdata.h"
#include "MachineListDlg.h"
#include "Machinedata.h"
#include "Modaldlgutil.h"
#include "Movedatafiledlg.h"
#include "Setupsharedfolderdlg.h"
#include "Sharedfolderman.h"
#include "Unreadlistfile.h"
#include "UserDefineListDlg.h"
#include "Userrockform.h"
#include "Varenadvstringgrid_common.h"
#include "ZrMessage.h"
#include "Zrerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kClientWidth = 376;
constexpr int kClientHeight = 273;
// The group of the edit commands, aligned right inside these margins.
constexpr int kGroupWidth = 177;
constexpr int kGroupTop = 20;
constexpr int kGroupRight = 10;
constexpr int kGroupBottom = 10;
// Inside the group: the buttons aligned top with these margins.
constexpr int kGroupButtonSide = 10;
constexpr int kGroupButtonTop = 5;
constexpr int kRockFormButtonTop = 15;  // stands apart from the four master lists

// The agency dialog's Enter mode and its switch of the input method.
constexpr int kAgencyEnterMode = gemFirstTabDown;
constexpr bool kAgencyImeSwitch = true;

const QString kLockFileName = u"Sharedesk.lock"_s;

QPushButton* NewButton(QWidget* parent, const QString& name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  return button;
}

// Whether a list whose shared file was just loaded may be edited. A missing file is an empty
// list; a file that is there and was refused is told, with the reasons its load recorded from
// `errorsBefore` on, and nothing is offered for editing: an empty list in its place would look
// like a shared list without entries and lose what the user types.
bool SharedListEditable(bool loaded, const QString& path, int errorsBefore, const QString& caption) {
  if (loaded || !QFileInfo::exists(path)) return true;
  const QString statement = caption + u"のファイルを読み込めません"_s;
  const QStringList reasons = UnreadListFileReasons(path, errorsBefore);
  ShowPlatformMessage(u"共有フォルダーの"_s + statement + u"。編集できません。ファイルは変更しません。\n"_s +
                          QDir::toNativeSeparators(path) + u'\n' + reasons.join(u'\n'),
                      QString(), TZrMsgButtons::Ok, TZrMsgIcon::Warning);
  return false;
}

// Loads the shared folder's file of one master list into `list`; false when it is there and
// cannot be read (told to the user).
template <class TList>
bool LoadSharedListFile(TList& list, const QString& caption) {
  const int before = GetErrorCount();
  const bool loaded = list.LoadFromFile(true);
  return SharedListEditable(loaded, list.GetFileName(true), before, caption);
}

}  // namespace

TSharedDataManagerMain::TSharedDataManagerMain(QWidget* parent) : QMainWindow(parent) {
  setObjectName(u"SharedDataManagerMain"_s);
  setWindowTitle(u"共有データの管理"_s);
  setFont(ModalDialogFont());
  auto* client = new QWidget(this);
  client->setObjectName(u"ClientArea"_s);
  setCentralWidget(client);
  setFixedSize(kClientWidth, kClientHeight);  // a dialog border: not resizable

  SetupFolderPathButton = NewButton(client, u"SetupFolderPathButton"_s, u"共有フォルダーの設定"_s);
  SetupFolderPathButton->setGeometry(16, 20, 145, 33);
  MoveDataButton = NewButton(client, u"MoveDataButton"_s, u"データの移動"_s);
  MoveDataButton->setGeometry(16, 73, 145, 33);
  ForceUnlockButton = NewButton(client, u"ForceUnlockButton"_s, u"編集状態の強制解除"_s);
  ForceUnlockButton->setGeometry(16, 143, 145, 33);
  CloseButton = NewButton(client, u"CloseButton"_s, u"閉じる"_s);
  CloseButton->setGeometry(16, 221, 81, 33);  // the size is fixed, so its bottom anchor never moves it

  EditSharedDataGroup = new QGroupBox(u"共有データの編集"_s, client);
  EditSharedDataGroup->setObjectName(u"EditSharedDataGroup"_s);
  EditSharedDataGroup->setGeometry(kClientWidth - kGroupRight - kGroupWidth, kGroupTop, kGroupWidth,
                                   kClientHeight - kGroupTop - kGroupBottom);
  auto* column = new QVBoxLayout(EditSharedDataGroup);
  column->setContentsMargins(kGroupButtonSide, 0, kGroupButtonSide, 0);
  column->setSpacing(0);
  const struct {
    QPushButton*& button;
    const char16_t* name;
    const char16_t* caption;
    int height;
    int topMargin;
  } groupButtons[] = {
      {AgencyButton, u"AgencyButton", u"発注機関", 33, kGroupButtonTop},
      {CompanyButton, u"CompanyButton", u"会社名", 34, kGroupButtonTop},
      {EngineerButton, u"EngineerButton", u"技術者", 34, kGroupButtonTop},
      {MachineButton, u"MachineButton", u"ボーリング機材", 34, kGroupButtonTop},
      {RockFormButton, u"RockFormButton", u"岩石・岩相名", 34, kRockFormButtonTop},
  };
  for (const auto& b : groupButtons) {
    b.button = NewButton(EditSharedDataGroup, QString::fromUtf16(b.name), QString::fromUtf16(b.caption));
    b.button->setFixedHeight(b.height);
    column->addSpacing(b.topMargin);
    column->addWidget(b.button);
  }
  column->addStretch(1);

  // Until the shared folder is known to exist only the setup and closing are usable.
  for (QWidget* control : {static_cast<QWidget*>(MoveDataButton), static_cast<QWidget*>(ForceUnlockButton),
                           static_cast<QWidget*>(EditSharedDataGroup), static_cast<QWidget*>(AgencyButton),
                           static_cast<QWidget*>(CompanyButton), static_cast<QWidget*>(EngineerButton),
                           static_cast<QWidget*>(MachineButton), static_cast<QWidget*>(RockFormButton)})
    control->setEnabled(false);

  setTabOrder(SetupFolderPathButton, MoveDataButton);
  setTabOrder(MoveDataButton, ForceUnlockButton);
  setTabOrder(ForceUnlockButton, AgencyButton);
  setTabOrder(AgencyButton, CompanyButton);
  setTabOrder(CompanyButton, EngineerButton);
  setTabOrder(EngineerButton, MachineButton);
  setTabOrder(MachineButton, RockFormButton);
  setTabOrder(RockFormButton, CloseButton);

  connect(SetupFolderPathButton, &QPushButton::clicked, this, &TSharedDataManagerMain::SetupFolderPathButtonClick);
  connect(MoveDataButton, &QPushButton::clicked, this, &TSharedDataManagerMain::MoveDataButtonClick);
  connect(ForceUnlockButton, &QPushButton::clicked, this, &TSharedDataManagerMain::ForceUnlockButtonClick);
  connect(AgencyButton, &QPushButton::clicked, this, &TSharedDataManagerMain::AgencyButtonClick);
  connect(CompanyButton, &QPushButton::clicked, this, &TSharedDataManagerMain::CompanyButtonClick);
  connect(EngineerButton, &QPushButton::clicked, this, &TSharedDataManagerMain::EngineerButtonClick);
  connect(MachineButton, &QPushButton::clicked, this, &TSharedDataManagerMain::MachineButtonClick);
  connect(RockFormButton, &QPushButton::clicked, this, &TSharedDataManagerMain::RockFormButtonClick);
  connect(CloseButton, &QPushButton::clicked, this, &TSharedDataManagerMain::CloseButtonClick);

  // Centred on the screen.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame(QPoint(), size());
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
}

TSharedDataManagerMain::~TSharedDataManagerMain() = default;

void TSharedDataManagerMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!event->spontaneous()) FormShow();  // the window shown, not restored from the task bar
}

void TSharedDataManagerMain::FormShow() { UpdateCommandButtons(*this); }

void UpdateCommandButtons(TSharedDataManagerMain& form) {
  const QString& folder = GetSharedFolder();
  bool enabled = false;
  if (!folder.isEmpty()) {
    enabled = QFileInfo(folder).isDir();
    if (!enabled) ShowPlatformMessage(u"設定された共有フォルダーが見つかりません"_s);
  }
  for (QWidget* control :
       {static_cast<QWidget*>(form.MoveDataButton), static_cast<QWidget*>(form.EditSharedDataGroup),
        static_cast<QWidget*>(form.AgencyButton), static_cast<QWidget*>(form.CompanyButton),
        static_cast<QWidget*>(form.EngineerButton), static_cast<QWidget*>(form.MachineButton),
        static_cast<QWidget*>(form.RockFormButton), static_cast<QWidget*>(form.ForceUnlockButton)})
    control->setEnabled(enabled);
}

void TSharedDataManagerMain::SetupFolderPathButtonClick() {
  if (ExecuteSetupSharedFolderDialog(this)) UpdateCommandButtons(*this);
}

void TSharedDataManagerMain::MoveDataButtonClick() {
  const TSharedDataLock lock;
  if (!lock.Held()) return;
  ExecuteMoveDataDialog(this);
}

void TSharedDataManagerMain::ForceUnlockButtonClick() {
  if (ShowPlatformMessage(u"他の方の編集状態を強制解除します"_s, QString(), TZrMsgButtons::YesNo,
                          TZrMsgIcon::Question) != ZrMsgYes)
    return;
  if (UnlockSharedData()) ShowPlatformMessage(u"解除しました"_s, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Information);
}

// Each list is made before the lock, so that it is freed after the release. Its shared file is
// read from the shared folder itself, not from the fetched copy; a missing file leaves it empty,
// one that cannot be read is told and not edited.
void TSharedDataManagerMain::AgencyButtonClick() {
  TAgencys list;
  const TSharedDataLock lock;
  if (!lock.Held()) return;
  if (!LoadSharedListFile(list, u"発注機関リスト"_s)) return;
  EditAgencyList(list, kAgencyEnterMode, kAgencyImeSwitch, kOwnerShared);
}

void TSharedDataManagerMain::CompanyButtonClick() {
  TCompanys list;
  const TSharedDataLock lock;
  if (!lock.Held()) return;
  if (!LoadSharedListFile(list, u"調査会社リスト"_s)) return;
  EditCompanyList(list, kOwnerShared);
}

void TSharedDataManagerMain::EngineerButtonClick() {
  TEngineers list;
  const TSharedDataLock lock;
  if (!lock.Held()) return;
  if (!LoadSharedListFile(list, u"技術者リスト"_s)) return;
  EditEngineerList(list, kOwnerShared);
}

void TSharedDataManagerMain::MachineButtonClick() {
  TMachines list;
  const TSharedDataLock lock;
  if (!lock.Held()) return;
  if (!LoadSharedListFile(list, u"機材リスト"_s)) return;
  EditMachineList(list, kOwnerShared);
}

void TSharedDataManagerMain::RockFormButtonClick() {
  const TSharedDataLock lock;
  if (!lock.Held()) return;
  // The dialog loads the list itself; a file it could not read is told here, before it opens.
  TUserRockFormDatas probe;
  const int before = GetErrorCount();
  const bool loaded = probe.Load(true);
  if (!SharedListEditable(loaded, probe.GetFileName(true), before, u"ユーザー定義リスト"_s))
    return;
  EditUserRockFormList(this, true);
}

void TSharedDataManagerMain::CloseButtonClick() { close(); }

QString GetSharedDataLockPath() {
  const QString& folder = GetSharedFolder();
  return folder.isEmpty() ? QString() : QDir(folder).filePath(kLockFileName);
}

bool LockSharedData() {
  const QString path = GetSharedDataLockPath();
  if (path.isEmpty()) return false;
  QFile file(path);
  // Test and creation in one step: of two Sharedesks creating it at once only one succeeds.
  if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
    file.close();
    return true;
  }
  const QFileInfo lock(path);
  if (lock.exists() || lock.isSymLink()) {
    ShowPlatformMessage(u"別のユーザーが編集中のため、作業が行えません"_s);
    return false;
  }
  ShowPlatformMessage(u"共有フォルダーに編集中の印を作成できないため、作業が行えません。\n"_s + path + u"\n"_s +
                          file.errorString(),
                      QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
  return false;
}

bool UnlockSharedData() {
  const QString path = GetSharedDataLockPath();
  if (path.isEmpty()) return true;
  const QFileInfo lock(path);
  if (!lock.exists() && !lock.isSymLink()) return true;
  if (!QFile::remove(path)) {
    ShowPlatformMessage(u"編集状態の解除に失敗しました"_s);
    return false;
  }
  return true;
}

TSharedDataLock::TSharedDataLock() : FHeld(LockSharedData()) {}

TSharedDataLock::~TSharedDataLock() {
  if (FHeld) UnlockSharedData();
}
