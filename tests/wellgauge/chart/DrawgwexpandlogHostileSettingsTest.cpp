// Every number of a Wellgauge setting file at -1, 0 and 10^9, read and drawn as the detailed
// chart on the screen's metafile, on DXF and on SXF: the reading keeps the chart drawable,
// whatever the number. Run under the sanitizer build, no row may give a report.
#include "Basicboringlogappsetting.h"
#include "Bedioreadfile.h"
#include "Drawgwexpandlog.h"
#include "Groundwaterlogsettingdata.h"
#include "Hachcorrection.h"
#include "ZrJsonNumbers.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wellgauge;
using namespace Qt::Literals::StringLiterals;

namespace {

TEST(GWExpandHostileSettings, EveryNumberOfASettingFileReadsIntoADrawableChart) {
  TBoringLogData doc;
  ASSERT_TRUE(ReadBedFile(ZrTestDataPath(u"boring-xml/BOREHOLE_FUKUI_18000234650901407-BED0001.xml"_s), doc, false));
  QString hach = ZrTestBinDir() + u"/org/Drillsuite/default.vbhach"_s;
  if (!QFileInfo::exists(hach)) hach = ZrTestDataDir() + u"/../../drawing/hatch/data/default.vbhach"_s;
  TZrTempHome home;
  ZrSetProgramFolder(home.Root() + u"/program"_s);
  TBoringLogSetting store;  // the setting store the safe save reaches
  QTemporaryDir dir;
  const QString path = dir.filePath(u"setting.vbgwset"_s);
  {
    TGroundwaterLogSettingData defaults;
    ASSERT_TRUE(defaults.hach_data.LoadFromFile(hach));
    defaults.mode = 1;
    defaults.expand_mode.log.show = defaults.expand_mode.depth_gauge.show = defaults.expand_mode.strainer.show = true;
    ASSERT_TRUE(defaults.WriteJson(path, false));
  }
  const QJsonObject file = QJsonDocument::fromJson(ZrReadFileBytes(path)).object();
  QStringList paths;
  ZrCollectJsonNumbers(file, QString(), paths);
  // The version decides whether the file is read at all; the hatch set has its own bounds.
  paths.removeIf([](const QString& p) {
    return p == u"file_version" || p == u"data_version" || p.startsWith(u"hach_data/");
  });
  ASSERT_GT(paths.size(), 20);
  TZrMessageRecorder messages;
  QStringList refused;  // the rows the reader turns down, as "path = number"
  for (const QString& at : paths) {
    for (const double number : kZrHostileNumbers) {
      const QString row = at + u" = "_s + QString::number(static_cast<long long>(number));
      SCOPED_TRACE(row.toStdString());
      ASSERT_TRUE(ZrWriteFileBytes(path, QJsonDocument(ZrJsonWithNumber(file, at.split(u'/'), number).toObject()).toJson()));
      TGroundwaterLogSettingData setting;
      if (!setting.ReadJson(path)) refused << row;
      if (setting.hach_data.rock.empty()) {
        ASSERT_TRUE(setting.hach_data.LoadFromFile(hach));
      }
      THachCorrection correction;
      correction.Setup(&setting.hach_data, setting.expand_mode.log.priority);
      for (const int type : {1, 2, 4}) {
        TDrawGWExpandLog drawer;
        drawer.SetSetting(&setting, &correction);
        ASSERT_TRUE(drawer.SetDrawType(type));
        std::int32_t l = 0, t = 0, r = 0, b = 0;
        drawer.CalcPageRect(&doc, l, t, r, b, 0);
        drawer.BeginDraw();
        EXPECT_TRUE(drawer.DrawPage(&doc, 1));
        drawer.EndDraw();
      }
    }
  }
  // Every row is read, so that each draws the number it names, not the defaults.
  EXPECT_EQ(refused, QStringList());
  ZrSetProgramFolder(QString());
}

}  // namespace
