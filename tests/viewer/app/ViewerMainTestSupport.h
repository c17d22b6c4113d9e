#pragma once
// A temporary home with a program folder that ships the standard hatch set, the suite store,
// a message recorder and a main form built on them (not shown yet: FormShow runs the start-up).

#include "Basicboringlogappsetting.h"
#include "Logviewermain.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTabBar>

#include <gtest/gtest.h>

#include <memory>

inline QString SamplePath(const QString& name) { return ZrTestDataPath(QStringLiteral("boring-xml/") + name); }
inline const QString kLongSample = QStringLiteral("BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml");
// A log whose vertical layer name "粘土混り砂礫" stands across the first sheet's bottom on log
// type 8, A4.
inline const QString kSheetBreakSample = QStringLiteral("BOREHOLE_FUKUI_18000230751502402-BED0001.xml");

class ViewerMain : public ::testing::Test {
 protected:
  void SetUp() override {
    FProgram = FHome.Root() + QStringLiteral("/program");
    const QString org = FProgram + QStringLiteral("/org/Drillsuite");
    QDir().mkpath(org);
    QFile::copy(ZrTestBinDir() + QStringLiteral("/org/Drillsuite/default.vbhach"), org + QStringLiteral("/default.vbhach"));
    ZrSetProgramFolder(FProgram);
    FStore = std::make_unique<TBoringLogSetting>();
    Messages = std::make_unique<TZrMessageRecorder>(ZrMsgYes);
    LastWheelTime() = 0;
  }
  void TearDown() override {
    Form.reset();
    Messages.reset();
    FStore.reset();
    ZrSetProgramFolder(QString());
  }
  // A form for the command line; its first show runs at once (offscreen, 96 dpi).
  TLogViewerMainForm& Start(const QStringList& arguments, const QStringList& previousFiles = {}) {
    Form = std::make_unique<TLogViewerMainForm>(arguments);
    Form->SetScreenDpi(96);
    Form->Layout.log_files.files = previousFiles;
    Form->FormShow();
    return *Form;
  }
  QString Temp(const QString& name) const { return FHome.Root() + QStringLiteral("/") + name; }
  QStringList Tabs() const {
    QStringList tabs;
    for (int i = 0; i < Form->BoringTab->count(); ++i) tabs << Form->BoringTab->tabText(i);
    return tabs;
  }

  TZrTempHome FHome;
  QString FProgram;
  std::unique_ptr<TBoringLogSetting> FStore;
  std::unique_ptr<TZrMessageRecorder> Messages;
  std::unique_ptr<TLogViewerMainForm> Form;
};
