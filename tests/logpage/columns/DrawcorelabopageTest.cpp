// The core, sampling and laboratory-test columns of real boreholes through the whole page
// drawer: drawn on the metafile (replayed into a picture, saved under ZR_DRAWING_DUMP) and
// printed into a PDF whose text is read back.
#include "Bedioreadfile.h"
#include "Columncatalogue.h"
#include "ZrLogPageFixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The rock log's defaults with only the given columns shown, fitted to the page (the soil and
// rock log among them: it draws whether shown or not, so it gets its own place).
struct TCorePage : TRealLogPage {
  explicit TCorePage(std::initializer_list<int> kinds) {
    Setting.SetLogType(ltRock2015, true);
    for (TColumnSetting& c : Setting.columns) c.show = false;
    for (int kind : kinds) Setting.FindColumn(kind)->show = true;
  }
  void Prepare() {
    Setting.LayoutColumns();
    Apply();
  }
  QImage Picture(const TBoringLogData& doc, const QString& name) {
    Prepare();
    return TRealLogPage::Picture(doc, name);
  }
  // The printed PDF's text; the PDF is written under ZR_DRAWING_DUMP when set.
  QString PrintedText(const TBoringLogData& doc, const QString& name) {
    Prepare();
    QTemporaryDir dir;
    const QString folder = qEnvironmentVariable("ZR_DRAWING_DUMP");
    return TRealLogPage::PrintedText(doc, folder.isEmpty() ? dir.filePath(name) : QDir(folder).filePath(name));
  }
  // Pixels of a colour near the x of a value (0 to 100) of a graph column at a depth.
  int InkNear(const QImage& image, int kind, int value, double metres, QRgb colour) {
    const TColumnSetting* c = Setting.FindColumn(kind);
    const int x = (Log.LogLeft + c->x0 + static_cast<int>(c->width / 100.0 * value)) / 20;
    const int y = (Log.GetLogTop() + Log.DepthToY(TDepth(metres), false)) / 20;
    int count = 0;
    for (int dx = -2; dx <= 2; ++dx) {
      const QRgb p = image.pixel(x + dx, y);
      if (std::abs(qRed(p) - qRed(colour)) < 90 && std::abs(qGreen(p) - qGreen(colour)) < 90 &&
          std::abs(qBlue(p) - qBlue(colour)) < 90)
        ++count;
    }
    return count;
  }
};

TEST(CoreLaboPage, SamplesOfARealBoreholeInTheSingleAndTheDoubleStyle) {
  TBoringLogData doc;
  ASSERT_TRUE(ReadBedFile(ZrTestDataPath(u"boring-xml/BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml"_s), doc, false));
  ASSERT_EQ(doc.DataLists.Samplings.size(), 21u);
  for (bool twoHalves : {false, true}) {
    TCorePage page({ctScale, ctDepth, ctLog, ctSampling, ctLaboratoryTests});
    page.Setting.laboratory_test.double_column = twoHalves;
    page.Setting.laboratory_test.show_range = twoHalves;
    page.Setting.FindColumn(ctLaboratoryTests)->width = 3000;
    const QString name = twoHalves ? u"labo-double"_s : u"labo-single"_s;
    const QImage image = page.Picture(doc, name + u".png"_s);
    EXPECT_FALSE(image.isNull());
    if (!HasPdfText()) continue;
    const QString text = page.PrintedText(doc, name + u".pdf"_s);
    for (const QString& s : {u"No.2-T-1"_s, u"No.2-P-4"_s, u"粒度"_s, u"液塑性"_s, u"三軸"_s, u"2.10"_s, u"2.90"_s, u"Tr"_s})
      EXPECT_TRUE(text.contains(s)) << s.toStdString() << " " << twoHalves;
  }
}

TEST(CoreLaboPage, RecoveryAndRQDOfARealBorehole) {
  TBoringLogData doc;
  ASSERT_TRUE(ReadBedFile(ZrTestDataPath(u"boring-xml/BOREHOLE_FUKUI_18000234650901407-BED0001.xml"_s), doc, false));
  ASSERT_EQ(doc.DataLists.CoreLengthInfos.size(), 55u);
  TCorePage page({ctScale, ctDepth, ctLog, ctCoreAquisitionRate1, ctCoreAndRqd});
  const QImage image = page.Picture(doc, u"core-rqd.png"_s);
  const QRgb red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255);
  // The RQD bar sides on their metres: 75 % over 7-8 m, 65 % over 8-9 m, 70 % over 52-53 m
  // (looked at off the labels, where the outline is left out: the recovery's "(100)" reaches
  // left across 75 % above the middle of 7-8 m).
  EXPECT_GT(page.InkNear(image, ctCoreAndRqd, 75, 7.8, red), 0);
  EXPECT_EQ(page.InkNear(image, ctCoreAndRqd, 75, 4.2, red), 0);
  EXPECT_GT(page.InkNear(image, ctCoreAndRqd, 65, 8.8, red), 0);
  EXPECT_GT(page.InkNear(image, ctCoreAndRqd, 70, 52.8, red), 0);
  // Recovery 100 % everywhere: its crosses stand on the right edge in the middle of each metre.
  EXPECT_GT(page.InkNear(image, ctCoreAndRqd, 100, 30.5, blue), 0);
  EXPECT_EQ(page.InkNear(image, ctCoreAndRqd, 100, 30.9, blue), 0);

  if (!HasPdfText()) GTEST_SKIP() << "pdftotext is not available";
  const QString text = page.PrintedText(doc, u"core-rqd.pdf"_s);
  // The printed sheet holds the first 18 m.
  for (const QString& s : {u"[75]"_s, u"[65]"_s, u"[0]"_s, u"[10]"_s, u"(100)"_s, u"100"_s, u"55"_s})
    EXPECT_TRUE(text.contains(s)) << s.toStdString();
}

}  // namespace
