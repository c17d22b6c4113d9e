// Photowarp on the programs' application object: what a handler throws is shown in a message
// box and the program goes on taking events.

#include "Imagetransmainfrm.h"
#include "Warningdlg.h"
#include "ZrApplication.h"
#include "ZrHandlerThrows.h"
#include "ZrMessage.h"
#include "ZrTestSupport.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {

// The main window with its disclaimer accepted and its open dialog answered by Throw while it
// is set, its window placement kept in a registry of its own.
class ImageTransApplication : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(dynamic_cast<TZrApplication*>(QCoreApplication::instance()), nullptr);
    ASSERT_TRUE(Folder.isValid());
    qputenv("ZR_REGISTRY_HKCU", Folder.filePath("registry").toLocal8Bit());
    FPreviousWarning = SetWarningDialogHook([](TWarningDialog&) { return int(QDialog::Accepted); });
    FPreviousFiles = SetImageFileDialogHook([this](QFileDialog&) {
      ++DialogCalls;
      if (Throw) Throw();
      return QStringList();
    });
    Form = std::make_unique<TImageTransMainForm>();
    Form->TransData.LibraryFolder = ZrTestBinDir();
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    QCoreApplication::processEvents();  // the disclaimer comes once the window is shown
  }
  void TearDown() override {
    Form.reset();
    SetWarningDialogHook(std::move(FPreviousWarning));
    SetImageFileDialogHook(std::move(FPreviousFiles));
  }
  // "開く(&O)..." chosen the way the event loop delivers it: as a queued call.
  void ChooseOpen() {
    QMetaObject::invokeMethod(Form->mfOpen, &QAction::trigger, Qt::QueuedConnection);
    QCoreApplication::processEvents();
  }

  QTemporaryDir Folder;
  std::unique_ptr<TImageTransMainForm> Form;
  std::function<void()> Throw;
  int DialogCalls = 0;

 private:
  TWarningDialogHook FPreviousWarning;
  TImageFileDialogHook FPreviousFiles;
};

}  // namespace

TEST_F(ImageTransApplication, WhatAHandlerThrowsIsShownAndTheProgramGoesOn) {
  ZrExpectHandlerThrowsShownAndWindowGoesOn(Throw, [this] { ChooseOpen(); }, DialogCalls, *Form,
                                            u"the photograph cannot be read"_s);
}
