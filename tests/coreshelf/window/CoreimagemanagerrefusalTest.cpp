// A core-photo file the reader refuses: Coreshelf's box says why on its second line (an entry
// over its bound), and the box as the user sees it.
#include "Coreimagemanagermain.h"

#include "Basicboringlogappsetting.h"
#include "ZrCorePhotoFixture.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrMessageBoxShot.h"
#include "ZrTempHome.h"

#include <QApplication>
#include <QDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

class CoreImageManagerRefusal : public ::testing::Test {
 protected:
  void SetUp() override {
    ZrSetProgramFolder(FHome.Root());
    FStore = std::make_unique<TBoringLogSetting>();
    FForm = std::make_unique<TCoreImageManagerMainForm>();
    FForm->show();
    QApplication::processEvents();
  }
  void TearDown() override {
    FForm.reset();
    FStore.reset();
    ZrSetProgramFolder(QString());
  }
  // A container whose data document inflates past the 16 MB bound of a document entry.
  QString CappedFile() {
    TCorePhotoFixture fixture;
    fixture.dataBytes = QByteArray(17 * 1024 * 1024, ' ');
    const QString path = FHome.Root() + u"/capped.cpd"_s;
    EXPECT_TRUE(fixture.Write(path));
    return path;
  }
  static QString Expected() {
    return u"ファイルの読み込みに失敗しました\n「data.zvcorepic」は展開すると上限の 16777216 バイトを超えるため、読み込みません。"_s;
  }
  TZrTempHome FHome;
  std::unique_ptr<TBoringLogSetting> FStore;
  std::unique_ptr<TCoreImageManagerMainForm> FForm;
};

}  // namespace

TEST_F(CoreImageManagerRefusal, TheBoxOfARefusedOpenNamesTheEntryOverItsBound) {
  TZrMessageRecorder messages;
  EXPECT_FALSE(FForm->LoadDataFile(CappedFile()));
  EXPECT_EQ(messages.Texts(), QStringList{Expected()});
}

TEST_F(CoreImageManagerRefusal, ScreenshotOfTheRefusalBox) {
  const QString dir = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
  if (dir.isEmpty()) GTEST_SKIP() << "ZR_SCREENSHOT_DIR not set";
  const QString path = CappedFile();
  const QString text = ZrGrabMessageBoxOf(QDir(dir).filePath(u"coreshelf-refusal.png"_s),
                                          [&] { FForm->LoadDataFile(path); });
  EXPECT_EQ(text, Expected());
}
