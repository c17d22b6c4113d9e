// Every number of a layout setting file at -1, 0 and 10^9, read and drawn on the screen's
// metafile and on DXF: the reading keeps the page drawable (no overflow, no page beyond what a
// printer takes), whatever the number. Run under the sanitizer build, no row may give a report.
#include "Bedioreadfile.h"
#include "Boringlogdata.h"
#include "Columncatalogue.h"
#include "Drawlog.h"
#include "HachTestSupport.h"
#include "Logviewersettingdata.h"
#include "ZrDrawIF.h"
#include "ZrJsonNumbers.h"
#include "ZrMessage.h"
#include "ZrTestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The tallest page a printer takes on a roll: 100 m of paper, in 0.01 mm.
constexpr int kTallestPage = 10000000;

// The table's keys are spread over this many cases (key i in case i % kShards), so that a run
// takes them side by side; every key is in one case.
constexpr int kShards = 24;

// On a scratch home with its setting store, as the viewer runs; the parameter is the case's
// share of the keys.
class DrawLogHostileSettings : public HachHome, public testing::WithParamInterface<int> {};

TEST_P(DrawLogHostileSettings, EveryNumberOfALayoutFileReadsIntoADrawablePage) {
  const int shard = GetParam();
  TBoringLogData doc;
  ASSERT_TRUE(ReadBedFile(ZrTestDataPath(u"boring-xml/BOREHOLE_FUKUI_18000230751502402-BED0001.xml"_s), doc, false));
  QTemporaryDir dir;
  const QString path = dir.filePath(u"layout.vblset"_s);
  TLogViewerSettingData defaults;
  defaults.SetLogType(ltSoilSpt2015, true);
  // The bottom below the deepest data by the margin: the mode that reads "margin_bottom".
  defaults.log_bottom = lbUserMargin;
  for (TColumnSetting& column : defaults.columns) column.show = true;
  QString hach = ZrTestBinDir() + u"/org/Drillsuite/default.vbhach"_s;
  if (!QFileInfo::exists(hach)) hach = ZrTestDataDir() + u"/../../drawing/hatch/data/default.vbhach"_s;
  ASSERT_TRUE(defaults.hach_data.LoadFromFile(hach));
  ASSERT_TRUE(defaults.WriteJson(path));
  const QJsonObject file = QJsonDocument::fromJson(ZrReadFileBytes(path)).object();
  QStringList paths;
  ZrCollectJsonNumbers(file, QString(), paths);
  // The version decides whether the file is read at all; the hatch set has its own bounds.
  paths.removeIf([](const QString& p) {
    return p == u"file_version" || p.startsWith(u"hach_data/") || p.startsWith(u"log_files/");
  });
  ASSERT_GT(paths.size(), 100);
  TZrMessageRecorder messages;
  QStringList refused;  // the rows the reader turns down, as "path = number"
  for (qsizetype i = shard; i < paths.size(); i += kShards) {
    const QString& at = paths[i];
    for (const double number : kZrHostileNumbers) {
      const QString row = at + u" = "_s + QString::number(static_cast<long long>(number));
      SCOPED_TRACE(row.toStdString());
      const QJsonObject hostile = ZrJsonWithNumber(file, at.split(u'/'), number).toObject();
      ASSERT_TRUE(ZrWriteFileBytes(path, QJsonDocument(hostile).toJson()));
      TLogViewerSettingData setting;
      if (!setting.ReadJson(path)) refused << row;
      for (const int type : {1, 2}) {
        TDrawLog log;
        log.SetSetting(&setting, nullptr);
        log.SetDrawType(type);
        const int height = log.CalcPageSize(&doc);
        EXPECT_GT(height, 0);
        EXPECT_LT(height, kTallestPage);
        EXPECT_TRUE(log.Draw(&doc, 0, false, false));
      }
    }
  }
  // Every row is read, so that each draws the number it names, not the defaults.
  EXPECT_EQ(refused, QStringList());
}

INSTANTIATE_TEST_SUITE_P(Keys, DrawLogHostileSettings, testing::Range(0, kShards));

}  // namespace
