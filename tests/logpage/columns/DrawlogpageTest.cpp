// Real pages through the page drawer: a borehole file with the rock log's default layout drawn
// on the metafile (replayed into a picture) and on the printer (a PDF whose text is read back),
// and a small document for the columns no sample fills.
#include "Bedioreadfile.h"
#include "Columncatalogue.h"
#include "ZrLogPageFixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The rock log's defaults with only the given columns shown, fitted to the page.
struct TPage : TRealLogPage {
  TPage(std::initializer_list<int> kinds, int scale = 100) {
    Setting.SetLogType(ltRock2015, true);
    for (TColumnSetting& c : Setting.columns) c.show = false;
    for (int kind : kinds) Setting.FindColumn(kind)->show = true;
    Setting.scale = scale;
    Setting.LayoutColumns();
    Apply();
  }
};

TEST(LogPage, RealBoreholeShowsScaleDepthsProtectionDatesAndAFullLogColumn) {
  TBoringLogData doc;
  ASSERT_TRUE(ReadBedFile(ZrTestDataPath(u"boring-xml/BOREHOLE_SHIGA_VER4_201836404006-BED0005.xml"_s), doc, false));
  TPage page({0, 1, 2, 3, 4, 40, 45});
  const QImage image = page.Picture(doc, u"log-page-shiga.png"_s);
  // Ink across the log column's width in the middle of the first layer.
  const TColumnSetting* log = page.Setting.FindColumn(ctLog);
  const int top = (page.Log.GetLogTop() + page.Log.DepthToY(doc.DataLists.RockSoils.front().Depth, false) / 2) / 20;
  int thirds[3] = {0, 0, 0};
  for (int y = top - 10; y <= top + 10; ++y)
    for (int x = 0; x < log->width / 20 - 2; ++x) {
      const int px = (page.Log.LogLeft + log->x0) / 20 + 1 + x;
      if (qGray(image.pixel(px, y)) < 128) ++thirds[x * 3 / (log->width / 20 - 2)];
    }
  EXPECT_GT(thirds[0], 0);
  EXPECT_GT(thirds[1], 0);
  EXPECT_GT(thirds[2], 0);

  if (!HasPdfText()) GTEST_SKIP() << "pdftotext is not available";
  QTemporaryDir dir;
  const QString text = page.PrintedText(doc, dir.filePath(u"shiga.pdf"_s));
  for (const QString& s : {u"123.11"_s, u"119.71"_s, u"2.60"_s, u"3.40"_s, u"6.00"_s, u"B2"_s,
                           u"86"_s, u"66"_s, u"11/27"_s, u"11/28"_s})
    EXPECT_TRUE(text.contains(s)) << s.toStdString();
  // The second interval has no protection code: no code is printed for it.
  EXPECT_FALSE(text.contains(u"B4"_s));
  for (int metre = 1; metre <= 6; ++metre) EXPECT_TRUE(text.contains(QString::number(metre)));
}

TEST(LogPage, AgeAndDivisionBracketsOfARealBoreholeAt500) {
  if (!HasPdfText()) GTEST_SKIP() << "pdftotext is not available";
  TBoringLogData doc;
  ASSERT_TRUE(ReadBedFile(ZrTestDataPath(u"boring-xml/BOREHOLE_KIK-NET_BED10121000020005.xml"_s), doc, false));
  TPage page({0, 1, 2, 3, 4, 23, 24}, 500);
  page.Picture(doc, u"log-page-kiknet.png"_s);
  QTemporaryDir dir;
  const QString text = page.PrintedText(doc, dir.filePath(u"kiknet.pdf"_s));
  for (const QString& s : {u"中生代三畳紀・古生代ペルム紀"_s.normalized(QString::NormalizationForm_KC), u"洪積段丘層"_s, u"鳥帽子岳火山岩類"_s,
                           u"船津花崗岩類"_s})
    EXPECT_TRUE(text.contains(s)) << s.toStdString() << "\n" << text.toStdString();
}

TEST(LogPage, SmallDocumentFillsTubeEquipmentAndRemarkColumns) {
  TBoringLogData doc;
  TRockSoil layer;
  layer.Depth = TDepth(600000);
  doc.DataLists.RockSoils.push_back(layer);
  TProtectionTube pipe;
  pipe.Depth = TDepth(300000);
  pipe.PipeTypeCode = 2;
  TProtectionTube blank = pipe;
  blank.Depth = TDepth(600000);
  blank.PipeTypeCode = 3;
  doc.DataLists.ProtectionTubes = {pipe, blank};
  TMeasuringEquipment gauge;
  gauge.UpperDepth = TDepth(100000);
  gauge.Depth = TDepth(500000);
  gauge.EquipmentKind = u"孔内傾斜計"_s;
  doc.DataLists.MeasuringEquipments = {gauge};
  TRemark remark;
  remark.UpperDepth = TDepth(200000);
  remark.Depth = TDepth(400000);
  remark.Content = u"湧水"_s;
  doc.DataLists.Remarks = {remark};
  TPage page({0, 1, 2, 3, 4, 42, 43, 46});
  const QImage image = page.Picture(doc, u"log-page-fixture.png"_s);
  // The perforated pipe's circles: ink in the tube column between 0 and 3 m.
  const TColumnSetting* tube = page.Setting.FindColumn(ctProtectionTube);
  int ink = 0;
  for (int y = (page.Log.GetLogTop() + 500) / 20; y < (page.Log.GetLogTop() + 2500) / 20; ++y)
    for (int x = (page.Log.LogLeft + tube->x0) / 20 + 3; x < (page.Log.LogLeft + tube->x0 + tube->width) / 20 - 3; ++x)
      if (qGray(image.pixel(x, y)) < 128) ++ink;
  EXPECT_GT(ink, 20);
  if (!HasPdfText()) GTEST_SKIP() << "pdftotext is not available";
  QTemporaryDir dir;
  const QString text = page.PrintedText(doc, dir.filePath(u"fixture.pdf"_s));
  EXPECT_TRUE(text.contains(u"傾"_s));
  EXPECT_TRUE(text.contains(u"湧水"_s));
}

// Every log type on both page widths, printed on its own paper: a layer name with vertical
// katakana and a "～", and a site address with a "～", come back from the PDF character for
// character (no folding: a lost vertical form or a "〜" for the "～" is a fault of the file).
TEST(LogPage, EveryLogTypePrintsItsLayerNameAndSiteAddressCharacterForCharacter) {
  if (!HasPdfText()) GTEST_SKIP() << "pdftotext is not available";
  const QString name = u"チャート～砂岩"_s;
  const QString address = u"福井市大味町～蒲生町"_s;
  TBoringLogData doc;
  doc.Info.SurveyAddress = address;
  for (const auto& [depth, text] : {std::pair{200000, name}, {500000, u"ローム"_s}}) {
    TRockSoil layer;
    layer.Depth = TDepth(depth);
    layer.Name = text;
    doc.DataLists.RockSoils.push_back(layer);
  }
  QTemporaryDir dir;
  for (int logType : {ltRockOldJacic, ltSoilOldJacic, ltSlideOld, ltRock2015, ltSoilAll2015, ltSoilSpt2015,
                      ltSlideAll2015, ltSlideSpt2015}) {
    for (int width : {pwA4, pwA3}) {
      SCOPED_TRACE(testing::Message() << "log type " << logType << ", page width " << width);
      TRealLogPage page;
      page.Setting.SetPageWidth(width);
      page.Setting.SetLogType(logType, true);
      page.Apply();
      const QString text = page.PrintedText(doc, dir.filePath(u"type%1-%2.pdf"_s.arg(logType).arg(width)));
      EXPECT_TRUE(text.contains(address)) << text.toStdString();
      // The narrow page breaks the name into lines that other columns' texts come between:
      // there, every character of it comes back.
      if (width == pwA3) {
        EXPECT_TRUE(text.contains(name)) << text.toStdString();
      } else {
        for (QChar c : name) EXPECT_GE(text.count(c), name.count(c)) << QString(c).toStdString() << " in " << text.toStdString();
      }
      EXPECT_FALSE(text.contains(u'〜')) << text.toStdString();
    }
  }
}

}  // namespace
