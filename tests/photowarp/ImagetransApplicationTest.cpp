// Photowarp on the programs' application object: what a handler throws is shown in a message
// box and the program goes on taking events; Qt's standard dialogs and buttons speak Japanese
// when Qt's catalogue is installed, and the program starts without it.

#include "Imagetransmainfrm.h"
#include "Warningdlg.h"
#include "ZrApplication.h"
#include "ZrHandlerThrows.h"
#include "ZrMessage.h"
#include "ZrMessageBox.h"
#include "ZrTestSupport.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdio>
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

namespace {

QString QtCatalogueFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

QString StandardCancelText() {
  QDialogButtonBox box(QDialogButtonBox::Cancel);
  return box.button(QDialogButtonBox::Cancel)->text();
}

}  // namespace

TEST_F(ImageTransApplication, StandardDialogTextsAreJapaneseAfterStartUp) {
  ASSERT_TRUE(QFile::exists(QDir(QtCatalogueFolder()).filePath(u"qtbase_ja.qm"_s)))
      << "Qt's catalogue is missing (package qt6-translations-l10n) in " << QtCatalogueFolder().toStdString();
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Open"), u"開く(&O)"_s);
  EXPECT_EQ(StandardCancelText(), u"キャンセル"_s);
}

// Run here and, by StartsWithTheCatalogueFolderEmptied, in a copy of this program whose Qt
// catalogue folder is empty: the texts follow the folder and the main window is up either way.
TEST_F(ImageTransApplication, StandardTextsFollowTheCatalogueFolder) {
  std::printf("catalogue folder: %s\n", qPrintable(QtCatalogueFolder()));
  const bool catalogue = QFile::exists(QDir(QtCatalogueFolder()).filePath(u"qtbase_ja.qm"_s));
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Open") == u"&Open"_s, !catalogue);
  EXPECT_EQ(StandardCancelText() == u"Cancel"_s, !catalogue);
  EXPECT_TRUE(Form->isVisible());
}

TEST(ImageTransStart, StartsWithTheCatalogueFolderEmptied) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString empty = folder.filePath(u"translations"_s);
  ASSERT_TRUE(QDir().mkpath(empty));
  // A copy of this program beside a qt.conf that keeps Qt's plug-ins and points its catalogue
  // folder at the empty one.
  const QString program = folder.filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
  ASSERT_TRUE(QFile::copy(QCoreApplication::applicationFilePath(), program));
  QFile conf(folder.filePath(u"qt.conf"_s));
  ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
  conf.write("[Paths]\nPrefix=" + QLibraryInfo::path(QLibraryInfo::PrefixPath).toUtf8() +
             "\nPlugins=" + QLibraryInfo::path(QLibraryInfo::PluginsPath).toUtf8() +
             "\nTranslations=" + empty.toUtf8() + "\n");
  conf.close();

  QProcess child;
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(program, {u"--gtest_filter=ImageTransApplication.StandardTextsFollowTheCatalogueFolder"_s});
  ASSERT_TRUE(child.waitForFinished(60000));
  const QString output = QString::fromLocal8Bit(child.readAll());
  EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output.toStdString();
  EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
  EXPECT_TRUE(output.contains(u"catalogue folder: "_s + empty)) << output.toStdString();
  EXPECT_TRUE(output.contains(u"[  PASSED  ] 1 test"_s)) << output.toStdString();
}

// With ZR_SCREENSHOT_DIR set (scripts/screenshot.sh photowarp-standard-dialogs): the program's
// open dialog and its message box with a standard button, both real and on the screen, each
// kept as a picture and held there for ZR_SCREENSHOT_HOLD_MS.
TEST_F(ImageTransApplication, StandardDialogsAreShownOnTheScreen) {
  const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
  if (shots.isEmpty()) GTEST_SKIP() << "ZR_SCREENSHOT_DIR not set";
  const int hold = qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS");
  QImage picture(400, 300, QImage::Format_RGB888);
  picture.fill(QColor(90, 120, 90));
  const QString photograph = Folder.filePath(u"box.jpg"_s);
  ASSERT_TRUE(picture.save(photograph, "JPEG"));
  const QStringList answer{photograph};
  int dialogs = 0;
  SetImageFileDialogHook([&](QFileDialog& dialog) {
    if (dialogs++ > 0) return answer;  // the save dialog: answered unseen
    dialog.setDirectory(Folder.path());
    dialog.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::qWait(hold);
    dialog.grab().save(QDir(shots).filePath(u"photowarp-open-dialog.png"_s));
    dialog.hide();
    return answer;
  });
  Form->mfOpenClick();  // the photograph opens
  // Saving under the photograph's own name is refused with a box of the standard "OK" button.
  TZrMessageHandler previousHook = SetPlatformMessageHook(nullptr);
  InstallWidgetMessageBox();
  QTimer::singleShot(300, [&] {
    QWidget* box = QApplication::activeModalWidget();
    QTest::qWait(hold);
    if (!box) return;
    box->grab().save(QDir(shots).filePath(u"photowarp-message-box.png"_s));
    box->close();
  });
  Form->SaveButtonClick();
  SetPlatformMessageHandler(nullptr);
  SetPlatformMessageHook(std::move(previousHook));
  EXPECT_TRUE(QFile::exists(QDir(shots).filePath(u"photowarp-message-box.png"_s)));
}
