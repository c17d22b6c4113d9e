// Every number of a simplified-log setting file at -1, 0 and 10^9, read and drawn on the
// screen's metafile, on DXF and on SXF: the reading keeps the log drawable, whatever the number.
// Run under the sanitizer build, no row may give a report.
#include "SLogPageFixture.h"

#include "Basicboringlogappsetting.h"
#include "ZrJsonNumbers.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrTempHome.h"

#include <QJsonDocument>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;

namespace {

// The table's keys are spread over this many cases (key i in case i % kShards), so that a run
// takes them side by side; every key is in one case.
constexpr int kShards = 24;

// The parameter is the case's share of the keys.
class SLogHostileSettings : public testing::TestWithParam<int> {};

TEST_P(SLogHostileSettings, EveryNumberOfASettingFileReadsIntoADrawableLog) {
  const int shard = GetParam();
  TZrTempHome home;
  ZrSetProgramFolder(home.Root() + u"/program"_s);
  TBoringLogSetting store;  // the setting store the safe save reaches
  const TBoringLogData doc = SLogSample(u"BOREHOLE_FUKUI_18000230751502402-BED0001.xml"_s);
  QTemporaryDir dir;
  const QString path = dir.filePath(u"setting.vbslset"_s);
  {
    TSimpleBoringLogSettingData defaults;
    ASSERT_TRUE(defaults.hach_data.LoadFromFile(SLogStandardHachPath()));
    ASSERT_TRUE(defaults.WriteJson(path, 0));
  }
  const QJsonObject file = QJsonDocument::fromJson(ZrReadFileBytes(path)).object();
  QStringList paths;
  ZrCollectJsonNumbers(file, QString(), paths);
  // The version decides whether the file is read at all; the hatch set has its own bounds.
  paths.removeIf([](const QString& p) { return p == u"file_version" || p.startsWith(u"hach_data/"); });
  ASSERT_GT(paths.size(), 50);
  TZrMessageRecorder messages;
  QStringList refused;  // the rows the reader turns down, as "path = number"
  for (qsizetype i = shard; i < paths.size(); i += kShards) {
    const QString& at = paths[i];
    for (const double number : kZrHostileNumbers) {
      const QString row = at + u" = "_s + QString::number(static_cast<long long>(number));
      SCOPED_TRACE(row.toStdString());
      ASSERT_TRUE(ZrWriteFileBytes(path, QJsonDocument(ZrJsonWithNumber(file, at.split(u'/'), number).toObject()).toJson()));
      // Read once; each log type draws its own copy, as each window holds its own.
      TSimpleBoringLogSettingData setting;
      if (!setting.ReadJson(path)) refused << row;
      for (const int type : {1, 2, 4}) {
        TSLogTestLog t(type, false);
        t.Setting = setting;
        ASSERT_TRUE(t.Layout(doc));
        if (type != 1) t.Log->SetExtents(t.Page.Left, t.Page.Top, t.Page.Right, t.Page.Bottom);
        t.Log->BeginDraw();
        EXPECT_TRUE(t.Log->Draw(&doc, 0, true));
        t.Log->EndDraw();
      }
    }
  }
  // Every row is read, so that each draws the number it names, not the defaults.
  EXPECT_EQ(refused, QStringList());
  ZrSetProgramFolder(QString());
}

INSTANTIATE_TEST_SUITE_P(Keys, SLogHostileSettings, testing::Range(0, kShards));

}  // namespace
