// Real SPT blocks through the page drawer: two borehole files drawn with the SPT block of the
// graph-test column in the standard and the old layout, and with the SPT column, on the
// metafile (replayed into a picture) and on the printer (a PDF whose text is read back), and
// the same page on the recorder for the markers and circles of the graph.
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
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

using namespace Qt::StringLiterals;

namespace {

const QString kFukui = u"boring-xml/BOREHOLE_FUKUI_18000230751502402-BED0001.xml"_s;
const QString kFukuiVer4 = u"boring-xml/BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml"_s;

TBoringLogData Read(const QString& file) {
  TBoringLogData doc;
  EXPECT_TRUE(ReadBedFile(ZrTestDataPath(file), doc, false)) << file.toStdString();
  return doc;
}

// The soil log with SPT of 2015 with the scale, log, depth and the given columns shown; in the
// graph-test column the SPT block alone, of the given style and label mode.
void MakeLayout(TLogViewerSettingData& s, std::initializer_list<int> kinds, int type, int lineText) {
  s.SetLogType(ltSoilSpt2015, true);
  for (TColumnSetting& c : s.columns) c.show = false;
  for (int kind : {0, 3, 4}) s.FindColumn(kind)->show = true;
  for (int kind : kinds) s.FindColumn(kind)->show = true;
  TGraphTestsSetting& g = s.graph_tests;
  g.lugeon.show = g.groundwater.show = g.ps.show = false;
  g.blank1.show = g.blank2.show = false;
  g.spt.show = true;
  g.spt.type = type;
  g.spt.line_text = lineText;
  g.spt.UpdateGraphWidth(type != sdtNormal);
  s.FindColumn(ctGraphTests)->width = g.spt.width;
  s.LayoutColumns();
}

// Printed on a sheet as long as the page, so that the deepest tests are printed too.
struct TPage : TRealLogPage {
  TPage(std::initializer_list<int> kinds, int type, int lineText) {
    Sheet = psWholePage;
    MakeLayout(Setting, kinds, type, lineText);
    Apply();
  }
  // Whether the picture has dark or coloured ink within 2 pixels of a page point.
  static bool InkNear(const QImage& image, int pageX, int pageY) {
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx) {
        const QRgb p = image.pixel(pageX / 20 + dx, pageY / 20 + dy);
        if (qRed(p) < 160 || qGreen(p) < 160 || qBlue(p) < 160) return true;
      }
    return false;
  }
};

// The same layout's graph-test column on the recorder, the log area at the origin.
struct TRecordedBlock {
  TRecordedBlock(const TBoringLogData& doc, int type, int lineText) {
    MakeLayout(Setting, {ctGraphTests}, type, lineText);
    auto back = std::make_unique<TZrDrawRecorder>();
    Recorder = back.get();
    Log = std::make_unique<TDrawLog>(std::move(back), 1);
    Log->SetSetting(&Setting, nullptr);
    Log->CalcDepthRange(&doc);
    Log->LogLeft = Log->LogTop = 0;
    Recorder->Clear();
    Log->DrawGraphBlock(&doc);
  }
  TLogViewerSettingData Setting;
  TZrDrawRecorder* Recorder = nullptr;
  std::unique_ptr<TDrawLog> Log;
};

TEST(SPTPage, OldFileInTheStandardLayoutLabelsInMillimetres) {
  const TBoringLogData doc = Read(kFukui);
  ASSERT_EQ(doc.DataLists.SPTs.size(), 20u);
  TPage page({ctGraphTests}, sdtNormal, sltConvTimes);
  const QImage image = page.Picture(doc, u"spt-standard-fukui.png"_s);
  // The circles on their depths: ink at the middle of every test the graph plots inside.
  const TColumnSetting* column = page.Setting.FindColumn(ctGraphTests);
  const TViewerSptSetting& spt = page.Setting.graph_tests.spt;
  int inked = 0, inside = 0;
  for (const TSPT& t : doc.DataLists.SPTs) {
    const double n = t.TotalBlows.GetValue() * 300.0 / t.TotalPenetration.GetValue();
    if (n > 50) continue;
    ++inside;
    const int x = page.Log.LogLeft + column->x0 + static_cast<int>(static_cast<int>(n) * spt.graph_width / 50.0);
    const int y = page.Log.GetLogTop() + (t.UpperDepth.GetValue() + t.Depth.GetValue()) / 2 / 100;
    if (TPage::InkNear(image, x, y)) ++inked;
  }
  EXPECT_GT(inside, 10);
  EXPECT_EQ(inked, inside);
  if (!HasPdfText()) GTEST_SKIP() << "pdftotext is not available";
  QTemporaryDir dir;
  const QString text = page.PrintedText(doc, dir.filePath(u"spt-standard-fukui.pdf"_s));
  for (const QString& s : {u"138(48,12/030)"_s, u"62(17,20,23/090)"_s, u"17.15"_s, u"17.28"_s})
    EXPECT_TRUE(text.contains(s)) << s.toStdString() << "\n" << text.toStdString();
}

TEST(SPTPage, OldLayoutLabelsInCentimetres) {
  if (!HasPdfText()) GTEST_SKIP() << "pdftotext is not available";
  const TBoringLogData doc = Read(kFukui);
  TPage page({ctGraphTests}, sdtForceOld, sltConvTimes);
  page.Picture(doc, u"spt-old-fukui.png"_s);
  QTemporaryDir dir;
  const QString text = page.PrintedText(doc, dir.filePath(u"spt-old-fukui.pdf"_s));
  for (const QString& s : {u"138(48,12/3)"_s, u"62(17,20,23/9)"_s, u"20.15"_s})
    EXPECT_TRUE(text.contains(s)) << s.toStdString() << "\n" << text.toStdString();
  EXPECT_FALSE(text.contains(u"12/030"_s));
}

TEST(SPTPage, SptColumnWritesDepthsAndValues) {
  if (!HasPdfText()) GTEST_SKIP() << "pdftotext is not available";
  const TBoringLogData doc = Read(kFukui);
  TPage page({ctSimpleSpt}, sdtNormal, sltNone);
  page.Picture(doc, u"spt-column-fukui.png"_s);
  QTemporaryDir dir;
  const QString text = page.PrintedText(doc, dir.filePath(u"spt-column-fukui.pdf"_s));
  for (const QString& s : {u"1.00"_s, u"1.54"_s, u"17.15"_s, u"138"_s, u"62"_s})
    EXPECT_TRUE(text.contains(s)) << s.toStdString() << "\n" << text.toStdString();
}

TEST(SPTPage, VersionFourFileWithFiftyTwoTests) {
  const TBoringLogData doc = Read(kFukuiVer4);
  ASSERT_EQ(doc.DataLists.SPTs.size(), 52u);
  TPage page({ctGraphTests, ctSimpleSpt}, sdtNormal, sltConvTimes);
  page.Picture(doc, u"spt-standard-fukui4.png"_s);
  if (!HasPdfText()) GTEST_SKIP() << "pdftotext is not available";
  QTemporaryDir dir;
  const QString text = page.PrintedText(doc, dir.filePath(u"spt-standard-fukui4.pdf"_s));
  // Every test's upper depth is written (twice: block and column).
  for (const TSPT& t : doc.DataLists.SPTs)
    EXPECT_TRUE(text.contains(t.UpperDepth.FormatDecimals(2))) << t.UpperDepth.FormatDecimals(2).toStdString();
}

TEST(SPTPage, BeyondTestGetsTheMarkerAtTheRightEndAndCirclesLieOnTheirDepths) {
  const TBoringLogData doc = Read(kFukui);
  TRecordedBlock b(doc, sdtNormal, sltConvTimes);
  const int x0 = b.Setting.FindColumn(ctGraphTests)->x0;
  const int end = x0 + b.Setting.graph_tests.spt.graph_width;
  // 17.15 to 17.28 m: 60 blows over 130 mm, N 138, beyond 50: the inside arrow to the right end.
  const QStringList calls = b.Recorder->CallTexts({u"MoveTo"_s, u"LineTo"_s, u"DrawString"_s});
  const QString arrow = u"MoveTo(%1,17215)"_s.arg(end - 200);
  const qsizetype at = calls.indexOf(arrow);
  ASSERT_GE(at, 0) << calls.join(u'\n').toStdString();
  EXPECT_EQ(calls.mid(at, 4),
            (QStringList{arrow, u"LineTo(%1,17215)"_s.arg(end), u"LineTo(%1,17165)"_s.arg(end - 50),
                         u"DrawString(%1,17215,20,\"138(48,12/030)\")"_s.arg(end - 200)}));
  std::set<int> middles;
  for (const TSPT& t : doc.DataLists.SPTs) middles.insert((t.UpperDepth.GetValue() + t.Depth.GetValue()) / 2 / 100);
  const QList<TZrDrawCall>& all = b.Recorder->Calls();
  int circles = 0;
  for (const TZrDrawCall& c : all)
    if (c.Name == u"Circle"_s) {
      ++circles;
      EXPECT_TRUE(middles.count(c.Args[1])) << c.ToString().toStdString();
    }
  EXPECT_GT(circles, 10);
}

// A sheet of a 1000 m log on the old style, printed with and without leaving out what lies off
// it: the SPT block's grid hands the printer only the rows of the sheet's band (a sheet costs
// what it shows, not the whole log), with the same pixels.
TEST(SPTPage, OldLayoutGridOfADeepSheetHandsThePrinterOnlyItsRows) {
  if (QStandardPaths::findExecutable(u"pdftoppm"_s).isEmpty()) GTEST_SKIP() << "pdftoppm is not available";
  QTemporaryDir dir;
  QImage sheets[2];
  long long skipped[2] = {0, 0};
  for (int skip : {0, 1}) {
    SCOPED_TRACE(skip);
    TLogViewerSettingData setting;
    MakeLayout(setting, {ctGraphTests}, sdtForceOld, 0);
    setting.SetLogType(ltSoilOldJacic, false);
    setting.graph_tests.spt.show_sub_gauge = true;
    TDrawLog log;
    log.SetSetting(&setting, nullptr);
    log.SetDrawType(3);
    const QString pdf = dir.filePath(QStringLiteral("sheet%1.pdf").arg(skip));
    QPrinter* printer = ZrPrinter();
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdf);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setResolution(300);
    auto* back = dynamic_cast<TZrDrawPrinter*>(log.Facade->BackEnd());
    ASSERT_NE(back, nullptr);
    back->SetSkipOutsideClip(skip == 1);
    ASSERT_TRUE(log.Facade->BeginPrint());
    log.LogLeft = 1000;
    log.LogTop = 0;
    log.BottomDepth = TDepth(100000000);  // 1000 m: 1,000,000 paper units at 1:100
    log.LogBottomY = log.DepthToY(log.BottomDepth, false);
    // The sheet shows 500 m to 520 m of the page.
    const std::unique_ptr<QRegion> region = log.Facade->CreatePrintClipRegion(0, 0, 20000, 20000);
    log.Facade->SetPrintOffset(0, -500000);
    log.Facade->SelectPrintClipRegion(region.get());
    int x = 0;
    DrawSPTGraphBlock(log, TBoringLogData(), x, setting.graph_tests.spt, true);
    log.Facade->ClearPrintClipRegion();
    skipped[skip] = back->SkippedItems();
    log.Facade->EndPrint();
    QProcess tool;
    tool.start(u"pdftoppm"_s, {u"-r"_s, u"100"_s, u"-png"_s, u"-singlefile"_s, pdf, pdf});
    ASSERT_TRUE(tool.waitForFinished(60000));
    sheets[skip] = QImage(pdf + u".png"_s);
    ASSERT_FALSE(sheets[skip].isNull());
  }
  EXPECT_EQ(skipped[0], 0);
  // 10,000 rows of 10 cm down the log: those left out are a few beside the band, not the log's.
  EXPECT_LT(skipped[1], 100);
  EXPECT_TRUE(sheets[0] == sheets[1]) << "the sheet's pixels differ";
  int ink = 0;
  for (int y = 0; y < sheets[1].height(); ++y)
    for (int px = 0; px < sheets[1].width(); ++px) ink += qGray(sheets[1].pixel(px, y)) < 250;
  EXPECT_GT(ink, 1000) << "the grid is on the sheet";
}

}  // namespace
