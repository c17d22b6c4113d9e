// A project file the reader refuses: Siteboard's box says why on its second line (the
// container's 64 MB bound), and the box as the user sees it.
#include "Bedmanagermain.h"

#include "Basicboringlogappsetting.h"
#include "Bdffile.h"
#include "ZrCorePhotoFixture.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrMessageBoxShot.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"

#include <QApplication>
#include <QDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

class BedManagerRefusal : public ::testing::Test {
 protected:
  void SetUp() override {
    ZrSetProgramFolder(FHome.Root());
    FStore = std::make_unique<TBoringLogSetting>();
    FForm = std::make_unique<TBedManagerMainForm>(QStringList());
    FForm->show();
    QApplication::processEvents();
  }
  void TearDown() override {
    FForm.reset();
    FStore.reset();
    ZrSetProgramFolder(QString());
  }
  // A project container whose one generation inflates past the 64 MB bound.
  QString CappedFile() {
    const QString path = FHome.Root() + u"/capped.bmf"_s;
    EXPECT_TRUE(ZrWriteFileBytes(path, ZrBdfContainerOf(ZrDeflatedZeros(TBdfFile::kMaxGenerationBytes + 1))));
    return path;
  }
  TZrTempHome FHome;
  std::unique_ptr<TBoringLogSetting> FStore;
  std::unique_ptr<TBedManagerMainForm> FForm;
};

const QString kExpected = u"ファイルの読み込みに失敗しました\nボーリングデータファイルの世代が大きすぎます(上限64MB)"_s;

}  // namespace

TEST_F(BedManagerRefusal, TheBoxOfARefusedOpenNamesTheReadersReason) {
  TZrMessageRecorder messages;
  EXPECT_FALSE(FForm->OpenProject(CappedFile()));
  EXPECT_EQ(messages.Texts(), QStringList{kExpected});
}

TEST_F(BedManagerRefusal, ScreenshotOfTheRefusalBox) {
  const QString dir = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
  if (dir.isEmpty()) GTEST_SKIP() << "ZR_SCREENSHOT_DIR not set";
  const QString path = CappedFile();
  const QString text = ZrGrabMessageBoxOf(QDir(dir).filePath(u"siteboard-refusal.png"_s),
                                          [&] { FForm->OpenProject(path); });
  EXPECT_EQ(text, kExpected);
}
