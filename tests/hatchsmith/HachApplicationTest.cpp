// The hatch editor on the programs' application object: what a handler throws is shown in a
// message box and the editor goes on taking events.

#include "Basicboringlogappsetting.h"
#include "Hacheditordata.h"
#include "Hacheditormain.h"
#include "ZrApplication.h"
#include "ZrKnownFolders.h"
#include "ZrHandlerThrows.h"
#include "ZrMessage.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {

// The main window on a temporary home with the shipped standard set, its open dialog answered
// by Throw while it is set.
class HachApplication : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(dynamic_cast<TZrApplication*>(QCoreApplication::instance()), nullptr);
    const QString program = FHome.Root() + u"/program"_s;
    QDir().mkpath(program + u"/org/Drillsuite"_s);
    ASSERT_TRUE(QFile::copy(ZrTestBinDir() + u"/org/Drillsuite/default.vbhach"_s,
                            program + u"/org/Drillsuite/default.vbhach"_s));
    ZrSetProgramFolder(program);
    FStore = std::make_unique<TBoringLogSetting>();
    ClearWorkData();
    SetHachFileDialogHook([this](bool, QString&, const QString&) {
      ++DialogCalls;
      if (Throw) Throw();
      return false;
    });
    Form = std::make_unique<THachEditorMainForm>(QStringList());
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
  }
  void TearDown() override {
    Form.reset();
    SetHachFileDialogHook({});
    ClearWorkData();
    FStore.reset();
    ZrSetProgramFolder(QString());
  }
  // "開く(&O)..." chosen the way the event loop delivers it: as a queued call.
  void ChooseOpen() {
    QMetaObject::invokeMethod(Form->mfOpen, &QAction::trigger, Qt::QueuedConnection);
    QCoreApplication::processEvents();
  }

  TZrTempHome FHome;
  std::unique_ptr<TBoringLogSetting> FStore;
  std::unique_ptr<THachEditorMainForm> Form;
  std::function<void()> Throw;
  int DialogCalls = 0;
};

}  // namespace

TEST_F(HachApplication, WhatAHandlerThrowsIsShownAndTheEditorGoesOn) {
  ZrExpectHandlerThrowsShownAndWindowGoesOn(Throw, [this] { ChooseOpen(); }, DialogCalls, *Form,
                                            u"the hatch file cannot be read"_s);
}
