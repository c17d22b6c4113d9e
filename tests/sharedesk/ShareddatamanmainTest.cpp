// Sharedesk's main window on its real widgets and the programs' application object, in a
// temporary home with a shared folder: which commands the folder enables, that every command
// changing shared files holds the edit lock exactly while its dialog is open, and that the lock
// keeps out another process, survives a killed holder until the forced release and never
// outlives a command, also one whose dialog throws.
#include "Shareddatamanmain.h"

#include "AgencyDlg.h"
#include "Agencydata.h"
#include "Basicboringlogappsetting.h"
#include "CompanyListDlg.h"
#include "Companydata.h"
#include "EngineerListDlg.h"
#include "Engineerdata.h"
#include "MachineListDlg.h"
#include "Machinedata.h"
#include "Movedatafiledlg.h"
#include "Setupsharedfolderdlg.h"
#include "Sharedfolderman.h"
#include "Sharemansetting.h"
#include "UserDefineListDlg.h"
#include "Userrockform.h"
#include "ZrAdvStringGrid.h"
#include "ZrFileDialogs.h"
#include "ZrHandlerThrows.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"
#include "Zrerror.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kRefused = u"別のユーザーが編集中のため、作業が行えません"_s;
const QString kMissingFolder = u"設定された共有フォルダーが見つかりません"_s;

// Every file under a folder with its bytes, by path relative to it.
std::map<QString, QByteArray> FilesUnder(const QString& folder) {
  std::map<QString, QByteArray> files;
  QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    files[QDir(folder).relativeFilePath(path)] = ZrReadFileBytes(path);
  }
  return files;
}

// What a command's dialog hook is handed: the dialog, shown, to look at and close.
using TDialogBody = std::function<void(QDialog&)>;

// One command that changes shared files: its button and how to reach its dialog.
struct TLockingCommand {
  const char* what;
  QPushButton* TSharedDataManagerMain::*button;
  std::function<void(TDialogBody)> hook;  // sets the dialog's modal hook to run the body
};

template <class TDialog>
std::function<void(TDialogBody)> HookOf(std::function<void(TDialog&)>& modalHook) {
  return [&modalHook](TDialogBody body) {
    if (!body) {
      modalHook = {};
      return;
    }
    modalHook = [body](TDialog& d) { body(d); };
  };
}

std::vector<TLockingCommand> LockingCommands() {
  return {
      {"データの移動", &TSharedDataManagerMain::MoveDataButton, HookOf(TMoveDataFileDialog::ModalHook)},
      {"発注機関", &TSharedDataManagerMain::AgencyButton, HookOf(TAgencyDialog::ModalHook)},
      {"会社名", &TSharedDataManagerMain::CompanyButton, HookOf(TCompanyListDialog::ModalHook)},
      {"技術者", &TSharedDataManagerMain::EngineerButton, HookOf(TEngineerListDialog::ModalHook)},
      {"ボーリング機材", &TSharedDataManagerMain::MachineButton, HookOf(TMachineListDialog::ModalHook)},
      {"岩石・岩相名", &TSharedDataManagerMain::RockFormButton, HookOf(TUserDefineListDialog::ModalHook)},
  };
}

class SharedDataManagerMain : public ::testing::Test {
 protected:
  void SetUp() override {
    FProgram = FHome.Root() + u"/program"_s;
    QDir().mkpath(FProgram + u"/org/Drillsuite"_s);
    ZrSetProgramFolder(FProgram);
    FStore = std::make_unique<TBoringLogSetting>();
    FShared = FHome.Root() + u"/shared"_s;
    QDir().mkpath(FShared);
    ResetSharedFolderForTests();
    ClearErrors();
  }
  void TearDown() override {
    for (const TLockingCommand& c : LockingCommands()) c.hook(nullptr);
    TSetupSharedFolderDialog::ModalHook = {};
    SetFolderBrowserHook({});
    FForm.reset();
    ResetSharedFolderForTests();
    FStore.reset();
    ZrSetProgramFolder(QString());
    ClearErrors();
  }

  // The shared folder in the setting file, as Sharedesk finds it at its start.
  static void StartWith(const QString& folder) {
    QString cache;
    ASSERT_TRUE(WriteSharedFolder(cache, folder));
    ResetSharedFolderForTests();
  }
  // The main window, shown as the program shows it.
  TSharedDataManagerMain& Show() {
    FForm = std::make_unique<TSharedDataManagerMain>();
    FForm->show();
    QApplication::processEvents();
    return *FForm;
  }
  QString LockFile() const { return FShared + u"/Sharedesk.lock"_s; }
  static void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
  // The eight controls that follow the shared folder.
  static std::vector<QWidget*> Dependents(TSharedDataManagerMain& f) {
    return {f.MoveDataButton,  f.EditSharedDataGroup, f.AgencyButton,   f.CompanyButton,
            f.EngineerButton, f.MachineButton,       f.RockFormButton, f.ForceUnlockButton};
  }
  static void ExpectCommands(TSharedDataManagerMain& f, bool enabled) {
    for (QWidget* w : Dependents(f)) EXPECT_EQ(w->isEnabled(), enabled) << w->objectName().toStdString();
    EXPECT_TRUE(f.SetupFolderPathButton->isEnabled());
    EXPECT_TRUE(f.CloseButton->isEnabled());
  }

  // One shared and one personal record of every list, written by the lists' own saves.
  void WriteLists() {
    TAgencys agencys;
    TCompanys companys;
    TEngineers engineers;
    TMachines machines;
    TUserRockFormDatas rocks;
    for (std::int32_t tag : {kOwnerPersonal, kOwnerShared}) {
      const QString side = tag == kOwnerShared ? u"共有"_s : u"個人"_s;
      TAgencyData agency;
      agency.name = side + u"発注機関"_s;
      agency.OwnerTag = tag;
      agencys.Items.push_back(agency);
      TCompanyData company;
      company.name = side + u"調査会社"_s;
      company.OwnerTag = tag;
      companys.Items.push_back(company);
      TEngineerData engineer;
      engineer.name = side + u"技術者"_s;
      engineer.OwnerTag = tag;
      engineers.Items.push_back(engineer);
      TMachineData machine;
      machine.name = side + u"YBM-05"_s;
      machine.OwnerTag = tag;
      machines.Machines.push_back(machine);
      TUserRockFormData rock;
      rock.text = side + u"砂岩"_s;
      rock.code = tag == kOwnerShared ? 900000002 : 900000001;
      rock.type = kRockFormKindRock;
      rock.OwnerTag = tag;
      rocks.Items.push_back(rock);
    }
    for (std::int32_t tag : {kOwnerPersonal, kOwnerShared}) {
      ASSERT_TRUE(agencys.SaveToFile(tag));
      ASSERT_TRUE(companys.SaveToFile(tag));
      ASSERT_TRUE(engineers.SaveToFile(tag));
      ASSERT_TRUE(machines.SaveToFile(tag));
      ASSERT_TRUE(rocks.Save(tag));
    }
  }

  // The lock-taking stand-in beside this test program.
  static QString LockLoopProgram() { return QCoreApplication::applicationDirPath() + u"/sharedesk_lock_loop"_s; }

  TZrTempHome FHome;
  QString FProgram;
  QString FShared;
  std::unique_ptr<TBoringLogSetting> FStore;
  std::unique_ptr<TSharedDataManagerMain> FForm;
};

TEST_F(SharedDataManagerMain, MainWindowIsShownOnTheScreen) {
  StartWith(FShared);
  TZrMessageRecorder messages;
  TSharedDataManagerMain& f = Show();
  EXPECT_EQ(ShareManSetting.GetSettingName(), u"ShareMan"_s);
  EXPECT_EQ(ShareManSetting.GetSettingFileName(), u"share_man_setting.vheset"_s);
  EXPECT_FALSE(QFileInfo::exists(ShareManSetting.GetDataFilePath())) << "the setting file is never made";

  EXPECT_EQ(f.objectName(), u"SharedDataManagerMain"_s);
  EXPECT_EQ(f.windowTitle(), u"共有データの管理"_s);
  EXPECT_EQ(f.size(), QSize(376, 273));
  EXPECT_EQ(f.minimumSize(), f.maximumSize()) << "not resizable";
  EXPECT_EQ(f.font().family(), u"IPAexGothic"_s);
  EXPECT_EQ(f.font().pixelSize(), 13);
  const struct {
    QWidget* control;
    const char16_t* caption;
    QRect place;  // in the client area
  } buttons[] = {
      {f.SetupFolderPathButton, u"共有フォルダーの設定", {16, 20, 145, 33}},
      {f.MoveDataButton, u"データの移動", {16, 73, 145, 33}},
      {f.ForceUnlockButton, u"編集状態の強制解除", {16, 143, 145, 33}},
      {f.CloseButton, u"閉じる", {16, 221, 81, 33}},
  };
  for (const auto& b : buttons) {
    EXPECT_EQ(static_cast<QPushButton*>(b.control)->text(), QString::fromUtf16(b.caption));
    EXPECT_EQ(b.control->geometry(), b.place) << b.control->objectName().toStdString();
  }
  EXPECT_EQ(f.EditSharedDataGroup->title(), u"共有データの編集"_s);
  EXPECT_EQ(f.EditSharedDataGroup->geometry(), QRect(189, 20, 177, 243)) << "aligned right inside its margins";
  // The group's buttons, top to bottom: 10 from either side, 5 apart, the rock forms 15 below.
  const struct {
    QPushButton* button;
    const char16_t* caption;
    int height;
    int gapAbove;
  } group[] = {
      {f.AgencyButton, u"発注機関", 33, 5},         {f.CompanyButton, u"会社名", 34, 5},
      {f.EngineerButton, u"技術者", 34, 5},         {f.MachineButton, u"ボーリング機材", 34, 5},
      {f.RockFormButton, u"岩石・岩相名", 34, 15},
  };
  const QRect inside = f.EditSharedDataGroup->contentsRect();  // below the caption, inside the frame
  int bottom = inside.top();
  for (const auto& b : group) {
    EXPECT_EQ(b.button->text(), QString::fromUtf16(b.caption));
    EXPECT_EQ(b.button->parentWidget(), f.EditSharedDataGroup);
    const QRect place = b.button->geometry();
    EXPECT_EQ(place.height(), b.height) << b.button->objectName().toStdString();
    EXPECT_EQ(place.left(), inside.left() + 10);
    EXPECT_EQ(place.width(), inside.width() - 20);
    EXPECT_EQ(place.top() - bottom, b.gapAbove) << b.button->objectName().toStdString();
    bottom = place.bottom() + 1;
  }
  // Tab order: the three commands on the left, the group's five, closing.
  const std::vector<QWidget*> order = {f.SetupFolderPathButton, f.MoveDataButton, f.ForceUnlockButton,
                                       f.AgencyButton,          f.CompanyButton,  f.EngineerButton,
                                       f.MachineButton,         f.RockFormButton, f.CloseButton};
  for (std::size_t i = 0; i + 1 < order.size(); ++i)
    EXPECT_EQ(order[i]->nextInFocusChain(), order[i + 1]) << order[i]->objectName().toStdString();
  ExpectCommands(f, true);
  EXPECT_EQ(messages.Count(), 0);

  if (const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !shots.isEmpty()) {
    f.activateWindow();
    QApplication::processEvents();
    f.grab().save(shots + u"/sharedesk-main.png"_s);
    QTest::qWait(qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS"));
  }
}

// What the window shows at its start for each state of the setting; a missing folder set anew
// through the setup dialog enables the commands, a cleared one disables them again.
TEST_F(SharedDataManagerMain, CommandsFollowTheSharedFolder) {
  const struct {
    const char* what;
    bool set;
    bool exists;
    bool enabled;
    QStringList messages;
  } cases[] = {
      {"no folder set", false, false, false, {}},
      {"the folder was deleted", true, false, false, {kMissingFolder}},
      {"the folder exists", true, true, true, {}},
  };
  const QString gone = FHome.Root() + u"/gone"_s;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QFile::remove(GetSharedFolderFilePath());
    if (c.set) {
      ASSERT_TRUE(QDir().mkpath(gone));
      StartWith(c.exists ? FShared : gone);
      ASSERT_TRUE(QDir(gone).removeRecursively());
    }
    ResetSharedFolderForTests();
    TZrMessageRecorder messages;
    ExpectCommands(Show(), c.enabled);
    EXPECT_EQ(messages.Texts(), c.messages);
  }

  // Deleted folder at the start, then a valid one picked and confirmed: the commands come on.
  ASSERT_TRUE(QDir().mkpath(gone));
  StartWith(gone);
  ASSERT_TRUE(QDir(gone).removeRecursively());
  TZrMessageRecorder messages(ZrMsgYes);
  TSharedDataManagerMain& f = Show();
  ExpectCommands(f, false);
  SetFolderBrowserHook([this](const QString&, QString& folder) {
    folder = FShared;
    return true;
  });
  const struct {
    const char* what;
    QPushButton* TSetupSharedFolderDialog::*step;
    bool apply;
    bool enabled;
  } setups[] = {
      {"a folder picked, then キャンセル", &TSetupSharedFolderDialog::SelectFolderButton, false, false},
      {"a folder picked, then 設定", &TSetupSharedFolderDialog::SelectFolderButton, true, true},
      {"cleared, then 設定", &TSetupSharedFolderDialog::ResetFolderButton, true, false},
  };
  for (const auto& s : setups) {
    SCOPED_TRACE(s.what);
    messages.Clear();
    TSetupSharedFolderDialog::ModalHook = [&s](TSetupSharedFolderDialog& d) {
      Click(d.*s.step);
      Click(s.apply ? d.ApplyButton : d.CancelButton);
    };
    Click(f.SetupFolderPathButton);
    ExpectCommands(f, s.enabled);
    // Only the clearing asks; no missing-folder message once the folder exists or is cleared.
    EXPECT_FALSE(messages.Texts().contains(kMissingFolder));
  }
}

// Each of the six commands: the lock file exists while its dialog is open and is gone after the
// dialog is cancelled; no shared file and no personal file changes by a byte (only the fetched
// copies of the shared lists may be renewed, by the move dialog). The master lists come from
// the shared folder's own files, with the values Sharedesk passes.
TEST_F(SharedDataManagerMain, EachCommandHoldsTheLockOnlyWhileItsDialogIsOpen) {
  StartWith(FShared);
  WriteLists();
  const QString personal = QFileInfo(GetSharedFolderFilePath()).absolutePath();
  const auto sharedBefore = FilesUnder(FShared);
  const auto personalBefore = FilesUnder(personal);
  TZrMessageRecorder messages;
  TSharedDataManagerMain& f = Show();
  for (const TLockingCommand& c : LockingCommands()) {
    SCOPED_TRACE(c.what);
    int calls = 0;
    bool lockedInDialog = false;
    QStringList shownNames;
    c.hook([&](QDialog& d) {
      ++calls;
      lockedInDialog = QFileInfo::exists(LockFile());
      if (auto* agency = qobject_cast<TAgencyDialog*>(&d)) {
        for (int row = 0; row < agency->AgencySheet->RowCount(); ++row) shownNames << agency->AgencySheet->Cells(1, row);
        EXPECT_EQ(agency->GridCommon.EnterMode, 3);
        EXPECT_TRUE(agency->ImeSwitch);
      }
      if (auto* rocks = qobject_cast<TUserDefineListDialog*>(&d)) {
        EXPECT_TRUE(rocks->FShared);
      }
      d.reject();
    });
    Click(f.*c.button);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(lockedInDialog);
    EXPECT_FALSE(QFileInfo::exists(LockFile())) << "released after the dialog";
    if (!shownNames.isEmpty()) {
      EXPECT_TRUE(shownNames.contains(u"共有発注機関"_s));
      EXPECT_FALSE(shownNames.contains(u"個人発注機関"_s));
    }
    EXPECT_TRUE(FilesUnder(FShared) == sharedBefore) << "a cancelled dialog changes no shared file";
    const auto personalAfter = FilesUnder(personal);
    for (const auto& [name, bytes] : personalAfter) {
      if (name.endsWith(GetSharedCopyExtension())) continue;  // the fetched copies follow the shared files
      if (!personalBefore.contains(name) || personalBefore.at(name) != bytes)
        ADD_FAILURE() << "a personal file changed: " << name.toStdString();
    }
    c.hook(nullptr);
  }
  EXPECT_EQ(messages.Count(), 0) << messages.Texts().join(u'|').toStdString();
}

// A shared list file cut short: its command says at once that the file cannot be read and why,
// offers no empty list to edit and leaves the file as it was; a missing file still opens an
// empty list.
TEST_F(SharedDataManagerMain, AnUnreadableSharedListIsToldAtOpenAndNotOfferedEmpty) {
  StartWith(FShared);
  WriteLists();
  TZrMessageRecorder messages;
  TSharedDataManagerMain& f = Show();
  const QString jsonCut = u"JSONのテキストが途中で終わっています"_s;
  struct TList {
    QString path;
    QString caption;
    QString reason;
  };
  const std::map<QString, TList> lists = {
      {u"発注機関"_s, {TAgencys().GetFileName(true), u"発注機関リスト"_s, jsonCut}},
      {u"会社名"_s, {TCompanys().GetFileName(true), u"調査会社リスト"_s, jsonCut}},
      {u"技術者"_s, {TEngineers().GetFileName(true), u"技術者リスト"_s, u"ファイルの内容が壊れているか、途中で切れています"_s}},
      {u"ボーリング機材"_s, {TMachines().GetFileName(true), u"機材リスト"_s, jsonCut}},
      {u"岩石・岩相名"_s, {TUserRockFormDatas().GetFileName(true), u"ユーザー定義リスト"_s, jsonCut}},
  };
  for (const TLockingCommand& c : LockingCommands()) {
    const auto list = lists.find(QString::fromUtf8(c.what));
    if (list == lists.end()) continue;  // not a list
    SCOPED_TRACE(c.what);
    const auto& [path, caption, reason] = list->second;
    ASSERT_TRUE(path.startsWith(FShared)) << path.toStdString();
    const QByteArray whole = ZrReadFileBytes(path);
    ASSERT_GT(whole.size(), 20);
    qsizetype half = whole.size() / 2;
    while (half > 0 && static_cast<unsigned char>(whole[half - 1]) >= 0x80) --half;  // not inside a character
    const QByteArray cut = whole.left(half);
    ASSERT_TRUE(ZrWriteFileBytes(path, cut));
    int opened = 0;
    c.hook([&](QDialog& d) {
      ++opened;
      d.reject();
    });
    messages.Clear();
    Click(f.*c.button);
    EXPECT_EQ(opened, 0) << "an empty list was offered for editing";
    EXPECT_EQ(messages.Texts(), QStringList{u"共有フォルダーの"_s + caption +
                                            u"のファイルを読み込めません。編集できません。ファイルは変更しません。\n"_s +
                                            QDir::toNativeSeparators(path) + u'\n' + reason});
    EXPECT_EQ(ZrReadFileBytes(path), cut);
    EXPECT_FALSE(QFileInfo::exists(LockFile()));

    // Gone from the folder: an empty list to fill, as before.
    ASSERT_TRUE(QFile::remove(path));
    messages.Clear();
    Click(f.*c.button);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(messages.Count(), 0) << messages.Texts().join(u'|').toStdString();
    c.hook(nullptr);
  }
}

// A lock file of another user: every command is refused and leaves it in place; the forced
// release asks, removes it on Yes only and says "解除しました", also when there is none; a lock
// that cannot be removed is told and stays.
TEST_F(SharedDataManagerMain, AnotherUsersLockRefusesEveryCommandUntilReleased) {
  StartWith(FShared);
  TSharedDataManagerMain& f = Show();
  {
    QFile other(LockFile());
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
  }
  TZrMessageRecorder messages;
  for (const TLockingCommand& c : LockingCommands()) {
    SCOPED_TRACE(c.what);
    int calls = 0;
    c.hook([&calls](QDialog& d) {
      ++calls;
      d.reject();
    });
    messages.Clear();
    Click(f.*c.button);
    EXPECT_EQ(calls, 0) << "the dialog does not open";
    EXPECT_EQ(messages.Texts(), QStringList{kRefused});
    EXPECT_TRUE(QFileInfo::exists(LockFile())) << "the other user's lock stays";
  }

  // What stands at the lock's place before the forced release.
  enum class TLock { None, File, Folder };
  const QString question = u"他の方の編集状態を強制解除します"_s;
  const struct {
    const char* what;
    TLock before;
    int answer;
    QStringList messages;
    bool lockAfter;
  } releases[] = {
      {"No keeps the lock", TLock::File, ZrMsgNo, {question}, true},
      {"Yes removes it", TLock::File, ZrMsgYes, {question, u"解除しました"_s}, false},
      {"Yes without a lock", TLock::None, ZrMsgYes, {question, u"解除しました"_s}, false},
      {"a lock that cannot be removed", TLock::Folder, ZrMsgYes, {question, u"編集状態の解除に失敗しました"_s}, true},
  };
  QFile::remove(LockFile());
  for (const auto& r : releases) {
    SCOPED_TRACE(r.what);
    if (r.before == TLock::File) {
      QFile other(LockFile());
      ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    }
    if (r.before == TLock::Folder) {
      ASSERT_TRUE(QDir().mkpath(LockFile() + u"/inside"_s));
    }
    messages.Clear();
    messages.SetAnswer(r.answer);
    Click(f.ForceUnlockButton);
    EXPECT_EQ(messages.Texts(), r.messages);
    ASSERT_GE(messages.Count(), 1);
    EXPECT_EQ(messages.Messages()[0].Buttons, TZrMsgButtons::YesNo);
    EXPECT_EQ(messages.Messages()[0].Icon, TZrMsgIcon::Question);
    EXPECT_EQ(QFileInfo::exists(LockFile()), r.lockAfter);
    if (r.before == TLock::Folder) QDir(LockFile()).removeRecursively();
    QFile::remove(LockFile());
  }
}

// The lock file cannot be made for another reason than a lock: the system's reason is told,
// the dialog does not open and no lock is left.
TEST_F(SharedDataManagerMain, ALockThatCannotBeMadeIsToldAndTheCommandDoesNotRun) {
  const struct {
    const char* what;
    bool fileInstead;  // else the folder is simply gone
  } cases[] = {
      {"the folder was removed", false},
      {"a file stands where the folder was", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(QDir().mkpath(FShared));
    StartWith(FShared);
    TSharedDataManagerMain& f = Show();
    ASSERT_TRUE(QDir(FShared).removeRecursively());
    if (c.fileInstead) {
      QFile file(FShared);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    int calls = 0;
    TMoveDataFileDialog::ModalHook = [&calls](TMoveDataFileDialog& d) {
      ++calls;
      d.reject();
    };
    TZrMessageRecorder messages;
    Click(f.MoveDataButton);
    EXPECT_EQ(calls, 0);
    ASSERT_EQ(messages.Count(), 1);
    const TZrPlatformMessage& m = messages.Messages()[0];
    EXPECT_NE(m.Text, kRefused);
    EXPECT_TRUE(m.Text.contains(LockFile())) << m.Text.toStdString();
    EXPECT_EQ(m.Text.split(u'\n').size(), 3) << "what, where and the system's reason";
    EXPECT_EQ(m.Icon, TZrMsgIcon::Error);
    EXPECT_FALSE(QFileInfo(LockFile()).exists());
    QFile::remove(FShared);
  }
}

// A dialog that throws: the application object shows the error once, the window goes on, and
// no lock is left behind, for every command.
TEST_F(SharedDataManagerMain, ADialogThatThrowsLeavesNoLock) {
  StartWith(FShared);
  TSharedDataManagerMain& f = Show();
  for (const TLockingCommand& c : LockingCommands()) {
    SCOPED_TRACE(c.what);
    std::function<void()> thrower;
    int calls = 0;
    bool lockedInDialog = true;
    c.hook([&](QDialog& d) {
      ++calls;
      lockedInDialog = lockedInDialog && QFileInfo::exists(LockFile());
      if (thrower) thrower();
      d.reject();
    });
    ZrExpectHandlerThrowsShownAndWindowGoesOn(
        thrower,
        [&] {
          Click(f.*c.button);
          EXPECT_FALSE(QFileInfo::exists(LockFile())) << "released on the way out";
        },
        calls, f, u"dialog failed"_s);
    EXPECT_TRUE(lockedInDialog);
    c.hook(nullptr);
  }
}

// Two Sharedesk stand-ins started together on one folder take and release the lock in a loop:
// their enter and leave lines never interleave, and each of them got the lock and was refused.
TEST_F(SharedDataManagerMain, TwoProcessesNeverHoldTheLockAtOnce) {
  StartWith(FShared);
  const QString log = FHome.Root() + u"/lock.log"_s;
  const QString go = FHome.Root() + u"/go"_s;
  QProcess first;
  QProcess second;
  for (QProcess* p : {&first, &second}) {
    p->start(LockLoopProgram(), {u"loop"_s, log, u"150"_s, go});
    ASSERT_TRUE(p->waitForStarted(60000)) << p->errorString().toStdString();
  }
  // Both wait for the go file before the first attempt, however slowly each of them started.
  for (QProcess* p : {&first, &second}) {
    for (QDeadlineTimer ready(120000); !p->canReadLine() && !ready.hasExpired();) p->waitForReadyRead(100);
    ASSERT_EQ(p->readLine().trimmed(), QByteArray("ready"));
  }
  {
    QFile start(go);
    ASSERT_TRUE(start.open(QIODevice::WriteOnly));
  }
  int held = 0;
  int refused = 0;
  for (QProcess* p : {&first, &second}) {
    ASSERT_TRUE(p->waitForFinished(60000));
    ASSERT_EQ(p->exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    const QStringList counts = QString::fromLatin1(p->readAllStandardOutput()).trimmed().split(u' ');
    ASSERT_EQ(counts.size(), 4);
    EXPECT_GT(counts[1].toInt(), 0) << "each process held the lock";
    held += counts[1].toInt();
    refused += counts[3].toInt();
  }
  EXPECT_GT(refused, 0) << "the two competed for it";

  QString holder;
  int enters = 0;
  for (const QString& line : QString::fromLatin1(ZrReadFileBytes(log)).split(u'\n', Qt::SkipEmptyParts)) {
    const QStringList parts = line.split(u' ');
    ASSERT_EQ(parts.size(), 2) << line.toStdString();
    if (parts[0] == u"enter") {
      ASSERT_TRUE(holder.isEmpty()) << "entered while " << holder.toStdString() << " held the lock";
      holder = parts[1];
      ++enters;
    } else {
      ASSERT_EQ(parts[1], holder) << "left without holding";
      holder.clear();
    }
  }
  EXPECT_TRUE(holder.isEmpty());
  EXPECT_EQ(enters, held);
  EXPECT_FALSE(QFileInfo::exists(LockFile()));
}

// A holder killed while it holds the lock leaves the file: the next command is refused, the
// forced release removes it and then the command runs.
TEST_F(SharedDataManagerMain, AKilledHoldersLockStaysUntilTheForcedRelease) {
  StartWith(FShared);
  QProcess holder;
  holder.start(LockLoopProgram(), {u"hold"_s});
  ASSERT_TRUE(holder.waitForStarted(60000));
  for (QDeadlineTimer held(120000); !holder.canReadLine() && !held.hasExpired();) holder.waitForReadyRead(100);
  ASSERT_EQ(holder.readLine().trimmed(), QByteArray("held"));
  holder.kill();  // SIGKILL: no chance to release
  ASSERT_TRUE(holder.waitForFinished(10000));
  ASSERT_TRUE(QFileInfo::exists(LockFile()));

  TSharedDataManagerMain& f = Show();
  int calls = 0;
  TMoveDataFileDialog::ModalHook = [&](TMoveDataFileDialog& d) {
    ++calls;
    EXPECT_TRUE(QFileInfo::exists(LockFile()));
    d.reject();
  };
  TZrMessageRecorder messages(ZrMsgYes);
  Click(f.MoveDataButton);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(messages.Texts(), QStringList{kRefused});

  messages.Clear();
  Click(f.ForceUnlockButton);
  EXPECT_EQ(messages.Texts(), (QStringList{u"他の方の編集状態を強制解除します"_s, u"解除しました"_s}));
  EXPECT_FALSE(QFileInfo::exists(LockFile()));

  messages.Clear();
  Click(f.MoveDataButton);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(messages.Count(), 0);
  EXPECT_FALSE(QFileInfo::exists(LockFile()));
}

}  // namespace
