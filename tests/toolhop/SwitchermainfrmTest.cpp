// The launcher's real window, offscreen, in a temporary home whose program folder holds
// stand-in programs: small shell scripts that write their arguments and working folder to a
// log file named after themselves.
#include "Switchermainfrm.h"

#include "Basicboringlogappsetting.h"
#include "Switchersetting.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrRegistry.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// Records what would be handed to the desktop's opener instead of opening it.
class TOpenedUrls : public QObject {
  Q_OBJECT
 public:
  std::vector<QUrl> Urls;
 public slots:
  void Open(const QUrl& url) { Urls.push_back(url); }
};

class Toolhop : public ::testing::Test {
 public:
  void SetUp() override {
    FStore = std::make_unique<TBoringLogSetting>();
    Programs = FHome.Root() + u"/programs"_s;
    Logs = FHome.Root() + u"/logs"_s;
    ASSERT_TRUE(QDir().mkpath(Programs));
    ASSERT_TRUE(QDir().mkpath(Logs));
    ZrSetProgramFolder(Programs);
    // The test runs from a working folder that holds no program.
    FOldWorkingFolder = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(FElsewhere.path()));
    QDesktopServices::setUrlHandler(u"file"_s, &FOpened, "Open");
  }
  void TearDown() override {
    QDesktopServices::unsetUrlHandler(u"file"_s);
    QFile::remove(Logs + u"/release"_s);
    QDir::setCurrent(FOldWorkingFolder);
    ZrSetProgramFolder(QString());
    FForm.reset();
    FStore.reset();
  }

  // A stand-in program at path that logs to <Logs>/<log>.log; with `hold` it then waits until
  // <Logs>/release exists (at most about 20 s) and logs "done".
  void WriteStandIn(const QString& path, const QString& log, bool hold = false) const {
    const QString logFile = Logs + u'/' + log + u".log"_s;
    QString script = u"#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do echo \"[$a]\"; done; pwd; } > '%1.tmp'\n"
                     u"mv '%1.tmp' '%1'\n"_s.arg(logFile);
    if (hold)
      script += u"i=0; while [ ! -e '%1/release' ] && [ $i -lt 200 ]; do sleep 0.1; i=$((i+1)); done\n"
                u"echo done > '%2.done'\n"_s.arg(Logs, logFile);
    ASSERT_TRUE(ZrWriteFileBytes(path, script.toUtf8()));
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  }
  void WriteProgram(const QString& name, bool hold = false) const { WriteStandIn(Programs + u'/' + name, name, hold); }

  // The log lines of a stand-in once it has written them: argument count, arguments, folder.
  QStringList WaitForLog(const QString& log) const {
    const QString file = Logs + u'/' + log + u".log"_s;
    if (!QTest::qWaitFor([&] { return QFileInfo::exists(file); }, 20000)) return {};
    return QString::fromUtf8(ZrReadFileBytes(file)).split(u'\n', Qt::SkipEmptyParts);
  }
  QStringList LogFiles() const { return QDir(Logs).entryList(QDir::Files); }

  TSwitcherMainForm& ShowForm() {
    FForm = std::make_unique<TSwitcherMainForm>(FSetting);
    FForm->show();
    QApplication::processEvents();
    return *FForm;
  }

  TZrTempHome FHome;
  QTemporaryDir FElsewhere;
  QString FOldWorkingFolder;
  std::unique_ptr<TBoringLogSetting> FStore;
  TSwitcherSetting FSetting;
  std::unique_ptr<TSwitcherMainForm> FForm;
  TOpenedUrls FOpened;
  QString Programs;
  QString Logs;
};

struct TProgramButton {
  QPushButton* TSwitcherMainForm::*Button;
  const char16_t* File;
};

const TProgramButton kProgramButtons[] = {
    {&TSwitcherMainForm::DirIvazavButton, u"stratedit"},
    {&TSwitcherMainForm::BedManButton, u"siteboard"},
    {&TSwitcherMainForm::LogViewerButton, u"stratview"},
    {&TSwitcherMainForm::BedAccumulateButton, u"stratsum"},
    {&TSwitcherMainForm::SBorLogEditorButton, u"quicklog"},
    {&TSwitcherMainForm::HachEditorButton, u"hatchsmith"},
    {&TSwitcherMainForm::GroundWaterButton, u"wellgauge"},
    {&TSwitcherMainForm::ShareManButton, u"sharedesk"},
    {&TSwitcherMainForm::CoreImageManButton, u"coreshelf"},
    {&TSwitcherMainForm::ImageTransButton, u"photowarp"},
};

TEST_F(Toolhop, EveryProgramButtonStartsItsProgramFromTheProgramFolderWithoutArguments) {
  for (const TProgramButton& entry : kProgramButtons) WriteProgram(QString::fromUtf16(entry.File));
  TZrMessageRecorder messages;
  TSwitcherMainForm& form = ShowForm();
  for (const TProgramButton& entry : kProgramButtons) {
    const QString file = QString::fromUtf16(entry.File);
    QPushButton* button = form.*entry.Button;
    ASSERT_TRUE(button->isEnabled()) << file.toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
    const QStringList log = WaitForLog(file);
    ASSERT_EQ(log.size(), 2) << file.toStdString() << ": " << log.join(u" | "_s).toStdString();
    EXPECT_EQ(log[0], u"0"_s) << file.toStdString();  // no arguments
  }
  EXPECT_EQ(messages.Count(), 0) << messages.Texts().join(u" | "_s).toStdString();
  EXPECT_TRUE(form.isVisible());
}

TEST_F(Toolhop, StartedProgramRunsOnWhileTheLauncherGoesOn) {
  WriteProgram(u"stratedit"_s, true);
  WriteProgram(u"photowarp"_s);
  TSwitcherMainForm& form = ShowForm();
  QTest::mouseClick(form.DirIvazavButton, Qt::LeftButton);
  ASSERT_FALSE(WaitForLog(u"stratedit"_s).isEmpty());
  // The held program has not finished, yet the launcher answers the next click.
  EXPECT_FALSE(QFileInfo::exists(Logs + u"/stratedit.log.done"_s));
  QTest::mouseClick(form.ImageTransButton, Qt::LeftButton);
  EXPECT_FALSE(WaitForLog(u"photowarp"_s).isEmpty());
  EXPECT_TRUE(form.isVisible());
  ASSERT_TRUE(ZrWriteFileBytes(Logs + u"/release"_s, "go"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(Logs + u"/stratedit.log.done"_s); }, 20000));
}

// What is at <program folder>/stratedit, and what its button then does.
struct TStarteditCase {
  const char* What;
  std::function<void(const Toolhop&)> Prepare;
  const char16_t* Message;  // nullptr: the program starts
  friend void PrintTo(const TStarteditCase& c, std::ostream* os) { *os << c.What; }
};

class ToolhopStratedit : public Toolhop, public ::testing::WithParamInterface<TStarteditCase> {};

TEST_P(ToolhopStratedit, ButtonStartsOnlyAProgramFile) {
  GetParam().Prepare(*this);
  TZrMessageRecorder messages;
  TSwitcherMainForm& form = ShowForm();
  QTest::mouseClick(form.DirIvazavButton, Qt::LeftButton);
  if (GetParam().Message) {
    QApplication::processEvents();
    EXPECT_EQ(messages.Texts(), QStringList{QString::fromUtf16(GetParam().Message)});
    EXPECT_TRUE(LogFiles().isEmpty()) << LogFiles().join(u" "_s).toStdString();
  } else {
    EXPECT_EQ(messages.Count(), 0) << messages.Texts().join(u" | "_s).toStdString();
    EXPECT_EQ(WaitForLog(u"target"_s).value(0), u"0"_s);
  }
  EXPECT_TRUE(FOpened.Urls.empty()) << FOpened.Urls.front().toString().toStdString();
  EXPECT_TRUE(form.isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ToolhopStratedit,
    ::testing::Values(
        TStarteditCase{"Missing", [](const Toolhop&) {}, u"Strateditが見つかりません"},
        TStarteditCase{"Folder",
                       [](const Toolhop& t) { ASSERT_TRUE(QDir().mkpath(t.Programs + u"/stratedit"_s)); },
                       u"Strateditが見つかりません"},
        TStarteditCase{"DanglingLink",
                       [](const Toolhop& t) {
                         ASSERT_TRUE(QFile::link(t.Programs + u"/gone"_s, t.Programs + u"/stratedit"_s));
                       },
                       u"Strateditが見つかりません"},
        // Only the lower-case file is the program; a look-alike name is not taken.
        TStarteditCase{"OtherCase",
                       [](const Toolhop& t) { t.WriteStandIn(t.Programs + u"/Stratedit.exe"_s, u"target"_s); },
                       u"Strateditが見つかりません"},
        TStarteditCase{"ScriptWithoutExecuteBit",
                       [](const Toolhop& t) {
                         t.WriteStandIn(t.Programs + u"/stratedit"_s, u"target"_s);
                         ASSERT_TRUE(QFile::setPermissions(t.Programs + u"/stratedit"_s,
                                                           QFile::ReadOwner | QFile::WriteOwner));
                       },
                       u"Strateditはプログラムではないため起動できません"},
        TStarteditCase{"ExecutableDocument",
                       [](const Toolhop& t) {
                         const QString path = t.Programs + u"/stratedit"_s;
                         ASSERT_TRUE(ZrWriteFileBytes(path, "plain text\n"));
                         ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner));
                       },
                       u"Strateditはプログラムではないため起動できません"},
        // A script whose interpreter is missing: the system refuses the start.
        TStarteditCase{"RefusedStart",
                       [](const Toolhop& t) {
                         const QString path = t.Programs + u"/stratedit"_s;
                         ASSERT_TRUE(ZrWriteFileBytes(path, "#!/nonexistent/interpreter\n"));
                         ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner));
                       },
                       u"Strateditを起動できませんでした"},
        TStarteditCase{"LinkToAProgram",
                       [](const Toolhop& t) {
                         QDir().mkpath(t.FHome.Root() + u"/elsewhere"_s);
                         t.WriteStandIn(t.FHome.Root() + u"/elsewhere/real-editor"_s, u"target"_s);
                         ASSERT_TRUE(QFile::link(t.FHome.Root() + u"/elsewhere/real-editor"_s,
                                                 t.Programs + u"/stratedit"_s));
                       },
                       nullptr}),
    [](const ::testing::TestParamInfo<TStarteditCase>& info) { return std::string(info.param.What); });

// A registration of the label program, and whether its button shows and which stand-in a click
// starts.
struct TLabelCase {
  const char* What;
  std::function<void(Toolhop&)> Register;
  const char16_t* Started;  // the stand-in's log; nullptr: the button stays hidden
  friend void PrintTo(const TLabelCase& c, std::ostream* os) { *os << c.What; }
};

class ToolhopLabel : public Toolhop, public ::testing::WithParamInterface<TLabelCase> {
 public:
  // A stand-in label program in a folder with a blank in its name.
  QString LabelProgram(const QString& log) const {
    const QString folder = FHome.Root() + u"/label maker"_s;
    QDir().mkpath(folder);
    const QString path = folder + u'/' + log;
    WriteStandIn(path, log);
    return path;
  }
  void Write(TZrRootKey root, const QString& key, const QString& name, const QString& value) const {
    TZrRegistry registry = root == TZrRootKey::LocalMachine ? TZrRegistry(FHome.Hklm()) : TZrRegistry(root);
    ASSERT_TRUE(registry.OpenKey(key, true));
    ASSERT_TRUE(registry.WriteString(name, value));
  }
  void WriteExec(const QString& value) const {
    Write(TZrRootKey::LocalMachine, u"\\SOFTWARE\\VarenSoftware\\Tagwright"_s, u"exec"_s, value);
  }
  void WriteClassCommand(TZrRootKey root, const QString& value) const {
    Write(root, u"\\Software\\Classes\\VarenTagwrightFile\\shell\\open\\command"_s, QString(), value);
  }
};

TEST_P(ToolhopLabel, RegisteredCommandShowsTheButtonAndStartsTheProgram) {
  GetParam().Register(*this);
  TZrMessageRecorder messages;
  TSwitcherMainForm& form = ShowForm();
  if (!GetParam().Started) {
    EXPECT_FALSE(form.TagwrightButton->isVisible());
    EXPECT_TRUE(form.TagwrightCommand().isEmpty()) << form.TagwrightCommand().toStdString();
    EXPECT_EQ(messages.Count(), 0);
    return;
  }
  ASSERT_TRUE(form.TagwrightButton->isVisible());
  QTest::mouseClick(form.TagwrightButton, Qt::LeftButton);
  EXPECT_EQ(WaitForLog(QString::fromUtf16(GetParam().Started)).value(0), u"0"_s);  // no arguments
  EXPECT_EQ(messages.Count(), 0) << messages.Texts().join(u" | "_s).toStdString();
  EXPECT_TRUE(FOpened.Urls.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ToolhopLabel,
    ::testing::Values(
        TLabelCase{"ExecValue", [](Toolhop& t) {
                     auto& l = static_cast<ToolhopLabel&>(t);
                     l.WriteExec(l.LabelProgram(u"tagwright"_s));
                   },
                   u"tagwright"},
        // The open command of the file class less its ` "%1"`; the quotes around the path go,
        // the blank inside it stays.
        TLabelCase{"EmptyExecAndClassCommand", [](Toolhop& t) {
                     auto& l = static_cast<ToolhopLabel&>(t);
                     l.WriteExec(QString());
                     l.WriteClassCommand(TZrRootKey::LocalMachine,
                                         u'"' + l.LabelProgram(u"tagwright"_s) + u"\" \"%1\""_s);
                   },
                   u"tagwright"},
        TLabelCase{"FourCharacterClassCommand", [](Toolhop& t) {
                     static_cast<ToolhopLabel&>(t).WriteClassCommand(TZrRootKey::LocalMachine, u"abcd"_s);
                   },
                   nullptr},
        TLabelCase{"FiveCharacterClassCommand", [](Toolhop& t) {
                     static_cast<ToolhopLabel&>(t).WriteClassCommand(TZrRootKey::CurrentUser, u" \"%1\""_s);
                   },
                   nullptr},
        TLabelCase{"NothingRegistered", [](Toolhop&) {}, nullptr},
        TLabelCase{"PerUserClassBesideMachineWide", [](Toolhop& t) {
                     auto& l = static_cast<ToolhopLabel&>(t);
                     l.WriteClassCommand(TZrRootKey::LocalMachine,
                                         u'"' + l.LabelProgram(u"machine-wide"_s) + u"\" \"%1\""_s);
                     l.WriteClassCommand(TZrRootKey::CurrentUser,
                                         u'"' + l.LabelProgram(u"per-user"_s) + u"\" \"%1\""_s);
                   },
                   u"per-user"}),
    [](const ::testing::TestParamInfo<TLabelCase>& info) { return std::string(info.param.What); });

TEST_F(Toolhop, RegisteredLabelProgramThatIsGoneIsReportedByItsPath) {
  const QString path = FHome.Root() + u"/label maker/tagwright"_s;
  TZrRegistry machine(FHome.Hklm());
  ASSERT_TRUE(machine.OpenKey(u"\\SOFTWARE\\VarenSoftware\\Tagwright"_s, true));
  ASSERT_TRUE(machine.WriteString(u"exec"_s, u'"' + path + u'"'));
  TZrMessageRecorder messages;
  TSwitcherMainForm& form = ShowForm();
  ASSERT_TRUE(form.TagwrightButton->isVisible());
  QTest::mouseClick(form.TagwrightButton, Qt::LeftButton);
  EXPECT_EQ(messages.Texts(), QStringList{path + u"が見つかりません"_s});
  EXPECT_TRUE(FOpened.Urls.empty());
}

TEST_F(Toolhop, ShowMakesTheSettingFolderAndLeavesTheRegistryAsItWas) {
  const QString folder = ZrAppDataFolder() + u"/VarenSoftware/Drillsuite/Switcher"_s;
  ASSERT_FALSE(QFileInfo::exists(folder));
  const QByteArray userStore = ZrReadFileBytes(FHome.Hkcu());
  const QByteArray machineStore = ZrReadFileBytes(FHome.Hklm());
  TSwitcherMainForm& form = ShowForm();
  EXPECT_TRUE(QFileInfo(folder).isDir());
  QTest::mouseClick(form.CloseButton, Qt::LeftButton);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(ZrReadFileBytes(FHome.Hkcu()), userStore);
  EXPECT_EQ(ZrReadFileBytes(FHome.Hklm()), machineStore);
  EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

}  // namespace

#include "SwitchermainfrmTest.moc"
