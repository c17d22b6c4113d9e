#pragma once
// A temporary home with a program folder that ships the standard hatch set and the sample log,
// the suite store, a message recorder, 96 pixels per inch and Quicklog's main window built on
// them (Start runs its first show at once, offscreen).

#include "Basicboringlogappsetting.h"
#include "Boringlogdata.h"
#include "Bedioreadfile.h"
#include "Sborlogeditormain.h"
#include "Simpleboringlogsetting.h"
#include "ZrKnownFolders.h"
#include "ZrFileDialogs.h"
#include "ZrMessage.h"
#include "ZrRegistry.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTabBar>

#include <gtest/gtest.h>

#include <memory>

inline QString QlSamplePath(const QString& name) { return ZrTestDataPath(QStringLiteral("boring-xml/") + name); }
inline const QString kQlLongSample = QStringLiteral("BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml");  // 4.00
inline const QString kQlKikNet = QStringLiteral("BOREHOLE_KIK-NET_BED10118000020002.xml");             // 2.10
inline const QString kQlShiga = QStringLiteral("BOREHOLE_SHIGA_VER4_201836404006-BED0005.xml");         // 4.00

class QuicklogMain : public ::testing::Test {
 protected:
  void SetUp() override {
    FProgram = FHome.Root() + QStringLiteral("/program");
    const QString org = FProgram + QStringLiteral("/org/Drillsuite");
    QDir().mkpath(org);
    for (const char* name : {"default.vbhach", "SLog_dummy.xml"})
      QFile::copy(ZrTestBinDir() + QStringLiteral("/org/Drillsuite/") + QLatin1String(name), org + u'/' + QLatin1String(name));
    ZrSetProgramFolder(FProgram);
    FStore = std::make_unique<TBoringLogSetting>();
    Messages = std::make_unique<TZrMessageRecorder>(ZrMsgYes);
    quicklog::SetDefaultScreenDpi(96);
  }
  void TearDown() override {
    Form.reset();
    Messages.reset();
    FStore.reset();
    quicklog::SetDefaultScreenDpi(0);
    ZrSetProgramFolder(QString());
  }
  quicklog::TSBorLogEditorMainForm& Start(const QStringList& arguments = {}) {
    Form = std::make_unique<quicklog::TSBorLogEditorMainForm>(arguments);
    Form->FormShow();
    return *Form;
  }
  // Closes the window as the user would and forgets it.
  void Close() {
    Form->close();
    Form.reset();
  }
  QString Temp(const QString& name) const { return FHome.Root() + QStringLiteral("/") + name; }
  QStringList Tabs() const {
    QStringList tabs;
    for (int i = 0; i < Form->BoringTab->count(); ++i) tabs << Form->BoringTab->tabText(i);
    return tabs;
  }
  static TSimpleBoringLogSetting& App() { return TSimpleBoringLogSetting::StaticObject(); }
  // A value of the program's registry key; false when it is missing.
  static bool RegistryInteger(const QString& name, std::int32_t& value) {
    TZrRegistry registry(TZrRootKey::CurrentUser);
    return registry.OpenKey(App().GetRegistryKey(), false) && registry.ReadInteger(name, value);
  }
  static void WriteRegistry(const QString& name, std::int32_t value) {
    TZrRegistry registry(TZrRootKey::CurrentUser);
    ASSERT_TRUE(registry.OpenKey(App().GetRegistryKey(), true));
    ASSERT_TRUE(registry.WriteInteger(name, value));
  }
  static void WriteRegistry(const QString& name, const QString& value) {
    TZrRegistry registry(TZrRootKey::CurrentUser);
    ASSERT_TRUE(registry.OpenKey(App().GetRegistryKey(), true));
    ASSERT_TRUE(registry.WriteString(name, value));
  }
  // A last setting file at the default path that lists the given logs.
  static void WriteLastSetting(const QStringList& logs, int scale = 100) {
    TSimpleBoringLogSettingData setting;
    ASSERT_TRUE(setting.hach_data.LoadStandard(false));
    setting.scale = scale;
    for (const QString& log : logs) setting.log_files.AddFile(log);
    QDir().mkpath(QFileInfo(App().GetDataFilePath()).absolutePath());
    ASSERT_TRUE(setting.WriteJson(App().GetDataFilePath(), 0));
  }

  TZrTempHome FHome;
  QString FProgram;
  std::unique_ptr<TBoringLogSetting> FStore;
  std::unique_ptr<TZrMessageRecorder> Messages;
  std::unique_ptr<quicklog::TSBorLogEditorMainForm> Form;
};

// Answers the file dialogs in order while alive and keeps what each one asked; an empty answer
// cancels, and so does every dialog after the answers run out.
class TQlFileDialogs {
 public:
  explicit TQlFileDialogs(QStringList answers = {}) : FAnswers(std::move(answers)) {
    FPrevious = SetFileDialogHook([this](const TZrFileDialogRequest& request, QString& fileName) {
      Requests.push_back(request);
      if (FAnswers.isEmpty()) return false;
      const QString answer = FAnswers.takeFirst();
      if (answer.isEmpty()) return false;
      fileName = answer;
      return true;
    });
  }
  ~TQlFileDialogs() { SetFileDialogHook(FPrevious); }
  TQlFileDialogs(const TQlFileDialogs&) = delete;
  TQlFileDialogs& operator=(const TQlFileDialogs&) = delete;
  std::vector<TZrFileDialogRequest> Requests;

 private:
  QStringList FAnswers;
  TZrFileDialogHook FPrevious;
};
