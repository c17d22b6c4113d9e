// A real borehole's drilling record and groundwater through the page drawer: the 55 m Fukui
// hole with its drilling days, water level readings, speeds, pressures, rotations, water
// supply, tubes and bits, in a 2015 rock layout with every drilling sub-column shown and in an
// old rock layout; drawn on the metafile (replayed into a picture, saved under
// ZR_DRAWING_DUMP) and printed into a PDF whose text is read back.
#include "Bedioreadfile.h"
#include "Boringhachdata.h"
#include "Boringlogdata.h"
#include "Columncatalogue.h"
#include "Drawlog.h"
#include "Drawlogparts.h"
#include "Hachcorrection.h"
#include "Logviewersettingdata.h"
#include "ZrLogPageFixture.h"
#include "ZrDrawIF.h"
#include "ZrDrawPrinter.h"
#include "ZrDrawRecorder.h"
#include "ZrMetafile.h"
#include "ZrTestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Call lists compared as one text a call a line, so that a failure shows them readably.
std::string Joined(const QStringList& calls) { return calls.join(u'\n').toStdString(); }
#define EXPECT_CALLS(actual, expected) EXPECT_EQ(Joined(actual), Joined(expected))

const QString kFukui = u"boring-xml/BOREHOLE_FUKUI_18000234650901407-BED0001.xml"_s;

// The given log type's defaults with the depth columns, the log, both groundwater columns and
// the drilling column of the style shown, every drilling sub-column on, on the 297 mm page.
void SetDrillingLayout(TLogViewerSettingData& setting, int logType) {
  setting.page_width = pwA3;
  setting.SetLogType(logType, true);
  setting.log_bottom = lbFixDepth;
  setting.bottom = TDepth(2000000);
  for (TColumnSetting& c : setting.columns) c.show = false;
  const int drilling = logType == ltRockOldJacic ? ctDrillingInfo1 : ctDrillingInfo2;
  for (int kind : {int(ctScale), int(ctDepth), int(ctLog), int(ctObservedArticle), int(ctWaterLevel), drilling,
                   int(ctDatesWaterInfo)})
    setting.FindColumn(kind)->show = true;
  TDrillingInfoColumnSetting& d = setting.drilling_info;
  d.show_date = d.show_speed = d.show_pore_size_protection = d.show_tube_and_bit = true;
  d.show_pressure = d.show_rotation = d.show_source_pressure = d.show_source_volumne = true;
  d.show_drai_volume = true;
  d.column_width = 500;
  setting.UpdateColumnWidths();
}

// Replayed at 0.1 mm a pixel, printed on A3.
struct TPage : TRealLogPage {
  explicit TPage(int logType) {
    Scale = 10;
    Sheet = psA3;
    SetDrillingLayout(Setting, logType);
    Apply();
  }
};

TBoringLogData Fukui() {
  TBoringLogData doc;
  EXPECT_TRUE(ReadBedFile(ZrTestDataPath(kFukui), doc, false));
  return doc;
}

TEST(DrillingWaterPage, RealSpeedsFormThreeBandsDownTo20Metres) {
  const TBoringLogData doc = Fukui();
  ASSERT_EQ(doc.DataLists.DrillingCoreInfos.size() >= 14, true);
  TLogViewerSettingData setting;
  SetDrillingLayout(setting, ltRock2015);
  TDrillingInfoColumnSetting& d = setting.drilling_info;
  d.show_date = d.show_pore_size_protection = d.show_tube_and_bit = d.show_pressure = d.show_rotation = false;
  d.show_source_pressure = d.show_source_volumne = d.show_drai_volume = false;
  auto back = std::make_unique<TZrDrawRecorder>();
  TZrDrawRecorder* recorder = back.get();
  TDrawLog log(std::move(back), 1);
  log.SetSetting(&setting, nullptr);
  log.LogLeft = log.LogTop = 0;
  log.BottomDepth = TDepth(2000000);
  log.LogBottomY = 20000;
  setting.FindColumn(ctDrillingInfo2)->x0 = 0;
  DrawDrillingInfoColumns(log, doc);
  EXPECT_CALLS(recorder->CallTexts({u"DrawStringFit"_s, u"MoveTo"_s}),
            (QStringList{u"DrawStringFit(250,500,500,18,\"200\")"_s, u"MoveTo(0,1000)"_s,
                         u"DrawStringFit(250,7600,500,18,\"100\")"_s, u"MoveTo(0,14200)"_s,
                         u"DrawStringFit(250,17100,500,18,\"120\")"_s}));
}

TEST(DrillingWaterPage, RealBoreholeIn2015AndOldRockLayouts) {
  const TBoringLogData doc = Fukui();
  TPage modern(ltRock2015);
  const QImage image = modern.Picture(doc, u"drilling-water-2015.png"_s);
  // Ink in the drilling column over the first 20 m.
  const TColumnSetting* drilling = modern.Setting.FindColumn(ctDrillingInfo2);
  int ink = 0;
  const int top = modern.Log.GetLogTop() / 10;
  for (int y = top + 5; y < top + 2000; ++y)
    for (int x = (modern.Log.LogLeft + drilling->x0) / 10 + 2; x < (modern.Log.LogLeft + drilling->x0 + drilling->width) / 10 - 2; ++x)
      if (qGray(image.pixel(x, y)) < 128) ++ink;
  EXPECT_GT(ink, 2000);
  TPage old(ltRockOldJacic);
  old.Picture(doc, u"drilling-water-old.png"_s);

  if (!HasPdfText()) GTEST_SKIP() << "pdftotext is not available";
  QTemporaryDir dir;
  const QString text = modern.PrintedText(doc, dir.filePath(u"drilling-water-2015.pdf"_s));
  for (const QString& s : {u"W2"_s, u"CPT"_s, u"DB"_s, u"B2"_s, u"116"_s, u"5.10"_s, u"4.10"_s, u"06/29"_s, u"07/01"_s})
    EXPECT_TRUE(text.contains(s)) << s.toStdString();
  const QString oldText = old.PrintedText(doc, dir.filePath(u"drilling-water-old.pdf"_s));
  // The vertical forms (the long vowel mark of ケーシング) have no text in the PDF.
  for (const QString& s : {u"清水"_s, u"シング"_s, u"CPT"_s, u"DB"_s, u"5.10"_s, u"06/29"_s})
    EXPECT_TRUE(oldText.contains(s)) << s.toStdString();
  EXPECT_FALSE(oldText.contains(u"W2"_s));
}

TEST(DrillingWaterPage, RenderersLeaveTheHorizontalFontAndBlackAndHiddenDrawNothing) {
  const TBoringLogData doc = Fukui();
  using TRenderer = void (*)(TDrawLog&, const TBoringLogData&);
  struct TCase {
    int Kind;
    TRenderer Draw;
  };
  const TCase cases[] = {{ctDrillingInfo1, DrawDrillingInfoColumns}, {ctDrillingInfo2, DrawDrillingInfoColumns},
                         {ctSourceVolume, DrawWaterSourceColumn},    {ctDrainVolume, DrawDrainColumn},
                         {ctWaterLevel, DrawWaterLevelColumn},       {ctDatesWaterInfo, DrawDatesWaterColumn}};
  for (int logType : {ltRockOldJacic, ltSlideOld, ltRock2015}) {
    for (bool shortNames : {true, false}) {
      for (const TCase& t : cases) {
        TLogViewerSettingData setting;
        SetDrillingLayout(setting, logType);
        setting.drilling_info.use_short_name = shortNames;
        for (TColumnSetting& c : setting.columns) c.show = c.column_type == t.Kind;
        auto back = std::make_unique<TZrDrawRecorder>();
        TZrDrawRecorder* recorder = back.get();
        TDrawLog log(std::move(back), 1);
        log.SetSetting(&setting, nullptr);
        log.BottomDepth = TDepth(2000000);
        log.LogBottomY = 20000;
        recorder->Clear();
        t.Draw(log, doc);
        const QStringList fonts = recorder->CallTexts({u"SetStandardFont"_s});
        if (!fonts.isEmpty()) {
          EXPECT_EQ(fonts.last(), u"SetStandardFont(1)"_s) << t.Kind << " " << logType;
        }
        for (const QString& colour : {u"SetLineColor"_s, u"SetFontColor"_s}) {
          const QStringList set = recorder->CallTexts({colour});
          if (!set.isEmpty()) {
            EXPECT_EQ(set.last(), colour + u"(0)"_s) << t.Kind;
          }
        }
        EXPECT_TRUE(recorder->CallTexts({u"SetFontAngle"_s, u"SetBrushColor"_s}).isEmpty()) << t.Kind;
        EXPECT_FALSE(log.Facade->IsClipping());
        EXPECT_FALSE(recorder->CallTexts({u"DrawString"_s, u"DrawStringFit"_s}).isEmpty()) << t.Kind << " " << logType;
        setting.FindColumn(t.Kind)->show = false;
        recorder->Clear();
        t.Draw(log, doc);
        EXPECT_TRUE(recorder->Calls().isEmpty()) << t.Kind;
      }
    }
  }
}

}  // namespace
