// The joint layer-text columns on real pages: a rock boring with five classifications, rock
// classes coloured by band and forty observation notes in frame boxes, and a soil boring with
// its density and consistency columns in the 2015 and the old layouts. Each page is replayed
// from the metafile into a picture (saved under ZR_DRAWING_DUMP) and printed into a PDF whose
// text is read back.
#include "Bedioreadfile.h"
#include "Boringhachdata.h"
#include "Boringlogdata.h"
#include "Columncatalogue.h"
#include "Drawjointtextcolumns.h"
#include "Drawlog.h"
#include "Hachcorrection.h"
#include "Layertextcells.h"
#include "Logviewersettingdata.h"
#include "ZrLogPageFixture.h"
#include "ZrDrawIF.h"
#include "ZrDrawPrinter.h"
#include "ZrDrawRecorder.h"
#include "Drawlogparts.h"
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

TBoringLogData ReadSample(const QString& name) {
  TBoringLogData doc;
  EXPECT_TRUE(ReadBedFile(ZrTestDataPath(u"boring-xml/"_s + name), doc, false));
  return doc;
}

// A log type's default layout on the 297 mm page, its default columns shown; printed into a
// PDF of the page's own size.
struct TLayerTextPage : TRealLogPage {
  explicit TLayerTextPage(int logType) {
    Sheet = psWholePage;
    Setting.SetLogType(logType, true);
    Setting.SetPageWidth(pwA3);
    Setting.LayoutColumns();
  }
};

// Dark pixels in a strip of the log area, in page units.
int Ink(const QImage& image, const TDrawLog& log, int x, int width, int top, int bottom) {
  int ink = 0;
  for (int y = (log.LogTop + top) / 20; y < (log.LogTop + bottom) / 20; ++y)
    for (int px = (log.LogLeft + x) / 20 + 2; px < (log.LogLeft + x + width) / 20 - 2; ++px)
      if (qGray(image.pixel(px, y)) < 160) ++ink;
  return ink;
}

TEST(JointTextPage, RockBoringWithBandColouredRockClassesAndNotesInFrameBoxes) {
  const TBoringLogData doc = ReadSample(u"BOREHOLE_FUKUI_18000231551203996-BED0003.xml"_s);
  TLayerTextPage page(ltRock2015);
  page.Setting.rock_class_mode = rcmBandColor;
  TBoringLogTableColorSetting& colours = page.Setting.rock_class_color_setting;
  ASSERT_TRUE(colours.ResetFromTable(QList<TExtraTable>(doc.DataLists.RockClassTables.begin(),
                                                        doc.DataLists.RockClassTables.end())));
  colours.SetDefaultRockClassColors();
  for (int kind : {ctWeathering1, ctHartSediment, ctCrackState, ctCoreShape, ctRockClassification1,
                   ctObservedArticle, ctLayerName, ctColor})
    ASSERT_NE(page.Setting.FindColumn(kind), nullptr) << kind;
  page.Apply();
  const QImage image = page.Picture(doc, u"joint-text-rock.png"_s);
  // The rock-class band is filled somewhere along the page.
  const TColumnSetting* rock = page.Setting.FindColumn(ctRockClassification1);
  int coloured = 0;
  for (int y = page.Log.LogTop / 20; y < (page.Log.LogTop + page.Log.LogBottomY) / 20; ++y) {
    const QRgb p = image.pixel((page.Log.LogLeft + rock->x0 + rock->width / 2) / 20, y);
    if (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p)) ++coloured;
  }
  EXPECT_GT(coloured, 100);
  const TColumnSetting* notes = page.Setting.FindColumn(ctObservedArticle);
  EXPECT_GT(Ink(image, page.Log, notes->x0, notes->width, 0, 10000), 500);

  if (!HasPdfText()) GTEST_SKIP() << "pdftotext is not available";
  QTemporaryDir dir;
  const QString text = page.PrintedText(doc, dir.filePath(u"joint-text-rock.pdf"_s));
  for (const QString& s : {u"粘性土"_s, u"玉石混り砂礫"_s, u"かんらん岩"_s, u"含水量湿潤"_s, u"短柱状コア"_s,
                           u"CM"_s, u"CL"_s, u"DH"_s})
    EXPECT_TRUE(text.contains(s.normalized(QString::NormalizationForm_KC))) << s.toStdString();
}

TEST(JointTextPage, BothPassesOverTheRockBoringReachTheSameBottomBelowAllData) {
  const TBoringLogData doc = ReadSample(u"BOREHOLE_FUKUI_18000231551203996-BED0003.xml"_s);
  TLogViewerSettingData setting;
  setting.SetLogType(ltRock2015, true);
  setting.SetPageWidth(pwA3);
  setting.LayoutColumns();
  TDrawLog log(std::make_unique<TZrDrawRecorder>(), 1);
  log.SetSetting(&setting, nullptr);
  log.CalcDepthRange(&doc);
  const int automatic = log.LogBottomY;
  log.LogBottomY = 1000000;
  log.BottomDepth = TDepth(1000000000);
  const int measured = DrawJointTextColumns(log, doc, 1);
  EXPECT_EQ(DrawJointTextColumns(log, doc, 0), measured);
  // The pushed notes end a little above the automatic bottom 2 mm below the 120 m: it stays.
  EXPECT_GT(measured, 119000);
  EXPECT_EQ(automatic, std::max(measured + 100, 120200));
}

TEST(JointTextPage, SoilBoringDensityAndConsistencyInTheNewAndTheOldLayout) {
  const TBoringLogData doc = ReadSample(u"BOREHOLE_FUKUI_18000231551801418-BED0002.xml"_s);
  struct TCase {
    int LogType;
    QStringList Words;
    QStringList Printed;
    QString Picture;
  };
  const TCase cases[] = {
      {ltSoilAll2015, {u"rd2"_s, u"rd3"_s, u"rc1"_s, u"rc2"_s}, {u"rd2"_s, u"rd3"_s, u"rc1"_s, u"rc2"_s, u"砂礫"_s, u"淡灰褐"_s},
       u"joint-text-soil-2015"_s},
      {ltSoilOldJacic, {u"緩い"_s, u"中ぐらい"_s, u"軟らかい"_s, u"中位"_s}, {u"緩い"_s, u"軟らか"_s, u"淡灰褐"_s},
       u"joint-text-soil-old"_s},
  };
  for (const TCase& t : cases) {
    TLayerTextPage page(t.LogType);
    page.Setting.consistency_convert_as_texts = false;
    for (int kind : {ctDensity, ctConsistency}) {
      TColumnSetting* column = page.Setting.FindColumn(kind);
      ASSERT_NE(column, nullptr) << kind;
      column->show = true;
    }
    page.Setting.LayoutColumns();
    page.Apply();
    page.Picture(doc, t.Picture + u".png"_s);
    // Every word is written; those standing upright in tall cells are glyph runs that the PDF
    // text does not give back, so the recorder tells.
    auto back = std::make_unique<TZrDrawRecorder>();
    TZrDrawRecorder* recorder = back.get();
    TDrawLog log(std::move(back), 1);
    log.SetSetting(&page.Setting, nullptr);
    log.CalcDepthRange(&doc);
    DrawJointTextColumns(log, doc, 0);
    QStringList written;
    for (const TZrDrawCall& call : recorder->Calls())
      if (call.Name.startsWith(u"DrawString"_s)) written << call.Text;
    for (const QString& s : t.Words) EXPECT_TRUE(written.contains(s)) << s.toStdString() << " " << t.LogType;
    if (!HasPdfText()) GTEST_SKIP() << "pdftotext is not available";
    QTemporaryDir dir;
    const QString text = page.PrintedText(doc, dir.filePath(t.Picture + u".pdf"_s));
    for (const QString& s : t.Printed) EXPECT_TRUE(text.contains(s)) << s.toStdString() << " " << t.LogType;
  }
}

TEST(JointTextPage, TheSoilBoringsSoftCellsMergeAcrossLayersOnlyWithAll) {
  const TBoringLogData doc = ReadSample(u"BOREHOLE_FUKUI_18000231551801418-BED0002.xml"_s);
  TLogViewerSettingData setting;
  setting.consistency_convert_as_texts = false;
  for (auto [mode, cells] : {std::pair{cscAll, 1}, std::pair{cscLayer, 4}, std::pair{cscNone, 4}}) {
    TTextGroup group;
    TTextColumnPlace place{ctConsistency, 0, 600, TDepth(2000000000), 400, 8, 10};
    ASSERT_TRUE(BuildLayerTextColumn(place, doc, setting, group));
    MergeTextCells(group, doc, false, mode);
    int soft = 0;
    for (const TTextCell& cell : group[0].cells)
      if (cell.depth.GetValue() <= 1095000) {
        EXPECT_EQ(cell.text, u"rc1"_s);
        ++soft;
      }
    EXPECT_EQ(soft, cells) << mode;
    EXPECT_EQ(group[0].cells.front().depth.FormatDecimals(2), mode == cscAll ? u"10.95"_s : u"1.50"_s);
  }
}

}  // namespace
