// A borehole file the readers refuse: the editor's box says why on its second line (the
// container's 64 MB bound, a cut file), and the box as the user sees it.
#include "Soileditfrm.h"

#include "Basicboringlogappsetting.h"
#include "Bdffile.h"
#include "Bedioreadfile.h"
#include "Bediowritefile.h"
#include "Shelldialogs.h"
#include "ZrCorePhotoFixture.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrMessageBoxShot.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"

#include <QDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

class SoilEditRefusal : public ::testing::Test {
 protected:
  void SetUp() override {
    ZrSetProgramFolder(FHome.Root());
    FStore = std::make_unique<TBoringLogSetting>();
    // The start-up choice is closed: the form stays without a document.
    TFirstSelectDialog::ModalHook = [](TFirstSelectDialog& dialog) { dialog.done(QDialog::Rejected); };
    FForm = std::make_unique<TSoilEditForm>(QStringList());
    FForm->CloseHook = [] {};
    FForm->show();
  }
  void TearDown() override {
    TFirstSelectDialog::ModalHook = nullptr;
    FForm.reset();
    FStore.reset();
    ZrSetProgramFolder(QString());
  }
  // A container whose one generation inflates past the 64 MB bound.
  QString CappedFile() {
    const QString path = FHome.Root() + u"/capped.bdf"_s;
    EXPECT_TRUE(ZrWriteFileBytes(path, ZrBdfContainerOf(ZrDeflatedZeros(TBdfFile::kMaxGenerationBytes + 1))));
    return path;
  }
  TZrTempHome FHome;
  std::unique_ptr<TBoringLogSetting> FStore;
  std::unique_ptr<TSoilEditForm> FForm;
};

}  // namespace

TEST_F(SoilEditRefusal, TheBoxOfARefusedOpenNamesTheReadersReason) {
  // A sample saved as a container and cut in half.
  TBoringLogData sample;
  ASSERT_TRUE(ReadBedFile(ZrTestDataPath(u"boring-xml/BOREHOLE_FUKUI_18000230751502402-BED0001.xml"_s), sample, false));
  const QString cut = FHome.Root() + u"/cut.bdf"_s;
  ASSERT_TRUE(WriteBedFile(cut, sample, sample.Version, nullptr));
  const QByteArray whole = ZrReadFileBytes(cut);
  ASSERT_TRUE(ZrWriteFileBytes(cut, whole.left(whole.size() / 2)));
  const struct {
    const char* Name;
    QString Path;
    QString Reason;
  } cases[] = {
      {"over the 64 MB bound", CappedFile(), u"ボーリングデータファイルの世代が大きすぎます(上限64MB)"_s},
      {"cut in half", cut, u"ボーリングデータファイルの世代が壊れています"_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TZrMessageRecorder messages;
    EXPECT_FALSE(FForm->OpenDocumentFile(c.Path, 2));
    EXPECT_EQ(messages.Texts(), QStringList{u"ファイルの読み込みに失敗しました\n"_s + c.Reason});
  }
}

TEST_F(SoilEditRefusal, ScreenshotOfTheRefusalBox) {
  const QString dir = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
  if (dir.isEmpty()) GTEST_SKIP() << "ZR_SCREENSHOT_DIR not set";
  const QString path = CappedFile();
  const QString text = ZrGrabMessageBoxOf(QDir(dir).filePath(u"stratedit-refusal.png"_s),
                                          [&] { FForm->OpenDocumentFile(path, 2); });
  EXPECT_EQ(text, u"ファイルの読み込みに失敗しました\nボーリングデータファイルの世代が大きすぎます(上限64MB)"_s);
}
