// A take-off file the reader refuses: Stratsum's box says why on its second line (the bound of
// a take-off file read whole), and the box as the user sees it.
#include "Bedaccumulatemain.h"

#include "Basicboringlogappsetting.h"
#include "Bedaccumulatesettingdata.h"
#include "Labotestdefinition.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrMessageBoxShot.h"
#include "ZrRefusedSettingFile.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"
#include "Zrjson.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using stratsum::TBedAccumulateForm;

namespace {

class StratsumRefusal : public ::testing::Test {
 protected:
  void SetUp() override {
    ZrSetProgramFolder(ZrTestBinDir());
    FStore = std::make_unique<TBoringLogSetting>();
    // The installed standard laboratory-test list in the data folder, as ./run leaves it.
    const QString labo = GetDefaultLaboTestFilePath();
    if (!QFileInfo::exists(labo)) {
      ASSERT_TRUE(QFile::copy(ZrTestBinDir() + u"/org/Drillsuite/BedAccumulate/DefaultLaboTest.dat"_s, labo));
    }
    FForm = std::make_unique<TBedAccumulateForm>(QStringList());
    FForm->show();
    QApplication::processEvents();
  }
  void TearDown() override {
    FForm.reset();
    FStore.reset();
    ZrSetProgramFolder(QString());
  }
  // A take-off file one byte over the bound (sparse: it costs no disk).
  QString CappedFile() {
    const QString path = FHome.Root() + u"/capped.vbalset"_s;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_TRUE(file.resize(kTakeoffFileMaxBytes + 1));
    return path;
  }
  TZrTempHome FHome;
  std::unique_ptr<TBoringLogSetting> FStore;
  std::unique_ptr<TBedAccumulateForm> FForm;
};

// The box of a refused open: the reason and the file below the message.
QString Expected(const QString& path) { return u"ファイルの読み込みに失敗しました\nJSONファイルが大きすぎます(上限200MB): "_s + path; }

}  // namespace

TEST_F(StratsumRefusal, TheBoxOfARefusedOpenNamesTheReadersReason) {
  TZrMessageRecorder messages{ZrMsgOk};
  const QString path = CappedFile();
  EXPECT_FALSE(FForm->OpenFile(path));
  EXPECT_EQ(messages.Texts(), QStringList{Expected(path)});
}

// Every refusal of a take-off file names its reason: another kind of JSON file, a version not
// read, a missing section, text that is no JSON.
TEST_F(StratsumRefusal, EveryRefusedOpenNamesItsReason) {
  const struct {
    const char* Text;
    QString Reason;
  } cases[] = {
      {R"({"file_type":"QuickLogSetting","file_version":101})",
       u"積算ツールのファイルではありません(種類: QuickLogSetting)"_s},
      {R"({"file_type":"VB_BED_ACCUMULATE_SET","file_version":102})", u"このファイルのバージョンには対応していません(102)"_s},
      {R"({"file_type":"VB_BED_ACCUMULATE_SET","file_version":101,"lists":{}})", u"項目リスト「base」がありません"_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    const QString path = FHome.Root() + u"/other.vbalset"_s;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(c.Text);
    file.close();
    TZrMessageRecorder messages{ZrMsgOk};
    EXPECT_FALSE(FForm->OpenFile(path));
    EXPECT_EQ(messages.Texts(), QStringList{u"ファイルの読み込みに失敗しました\n"_s + c.Reason + u": "_s + path});
  }
}

// A whole take-off file with a container, the text "NaN" or the literal NaN where a number
// stands is refused with the reason and the file below the message.
TEST_F(StratsumRefusal, ASpoiltNumberIsRefusedWithTheReasonAndTheFile) {
  const QString path = FHome.Root() + u"/spoilt.vbalset"_s;
  TBedAccumulateSettingData data;
  data.Clear(true);
  ASSERT_TRUE(data.WriteJson(path));
  const QByteArray saved = ZrReadFileBytes(path);
  ZrForEachRefusedSetting(path, saved, u"hach_size"_s, [&](const TZrRefusedSetting& c) {
    TZrMessageRecorder messages{ZrMsgOk};
    EXPECT_FALSE(FForm->OpenFile(path));
    ZrExpectRefusals(messages.Texts(), 1, u"ファイルの読み込みに失敗しました"_s, c, path);
  });
}

TEST_F(StratsumRefusal, ScreenshotOfTheRefusalBox) {
  const QString dir = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
  if (dir.isEmpty()) GTEST_SKIP() << "ZR_SCREENSHOT_DIR not set";
  const QString path = CappedFile();
  const QString text = ZrGrabMessageBoxOf(QDir(dir).filePath(u"stratsum-refusal.png"_s),
                                          [&] { FForm->OpenFile(path); });
  EXPECT_EQ(text, Expected(path));
}
