// The core photograph column: the pieces the printer path draws for a fixture container, the
// strip of the screen path and its size, the PDF of the printed column, and the JPEG pictures
// and references of the DXF export.
#include "Drawcorephotocolumn.h"

#include "Bedioreadfile.h"

#include "Columncatalogue.h"
#include "CorePhotoBoxes.h"
#include "Drawlog.h"
#include "Drawlogparts.h"
#include "Logviewercoreimagemanager.h"
#include "Logviewersettingdata.h"
#include "ZrDrawIF.h"
#include "ZrDrawRecorder.h"
#include "ZrDxfTestSupport.h"
#include "ZrDrawPrinter.h"
#include "ZrLogPageFixture.h"
#include "ZrTestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

std::string Joined(const QStringList& calls) { return calls.join(u'\n').toStdString(); }
#define EXPECT_CALLS(actual, expected) EXPECT_EQ(Joined(actual), Joined(expected))

TCorePhotoBoxSpec Box(const char* top, const char* bottom, const char* start, int meters, int width, int height,
                      QColor colour, bool cutoff = true) {
  TCorePhotoBoxSpec b{QString::fromLatin1(top), QString::fromLatin1(bottom), meters, width, height};
  b.start = QString::fromLatin1(start);
  b.left = b.right = colour;
  b.cutoff = cutoff;
  return b;
}

// Two 5-metre boxes sharing metre 14, a box ending above the previous one, two 4-metre boxes,
// a box whose cut-out cannot be read and one after it. The 5-metre cut-outs are 500 x 250
// (rows of 50 pixels), the 4-metre ones 400 x 200: W 500, p 50.
const QList<TCorePhotoBoxSpec> kBoxes = {
    Box("10.00", "14.40", "10.00", 5, 500, 250, Qt::red),
    Box("14.40", "19.00", "14.00", 5, 500, 250, Qt::green),
    Box("15.00", "18.00", "15.00", 5, 500, 250, Qt::yellow),
    Box("20.00", "24.00", "20.00", 4, 400, 200, Qt::blue),
    Box("24.00", "28.00", "24.00", 4, 400, 200, Qt::cyan),
    Box("28.00", "33.00", "28.00", 5, 500, 250, Qt::magenta, false),
    Box("33.00", "38.00", "33.00", 5, 500, 250, Qt::darkGreen),
};

// A page of the one core photograph column at x 0 (the log area at the page origin), on the
// recorder reporting the given back-end type, at 1:500, the log bottom at 40 m.
struct TCorePhotoPage {
  explicit TCorePhotoPage(const QList<TCorePhotoBoxSpec>& boxes, int type = 3, int scale = 500) {
    EXPECT_TRUE(WriteCorePhotoBoxes(Path(u"core.cpd"_s), boxes));
    Link.AddFile(Path(u"core.cpd"_s));
    for (TColumnSetting& c : Setting.columns) c.show = false;
    Column(ctCoreImages, true, 0, 3000);
    Setting.scale = scale;
    auto back = std::make_unique<TZrDrawRecorder>();
    Recorder = back.get();
    Log = std::make_unique<TDrawLog>(std::move(back), type);
    Prepare(*Log);
  }
  void Prepare(TDrawLog& log) {
    log.SetSetting(&Setting, nullptr);
    log.SetCoreImageManager(&Link);
    log.LogLeft = log.LogTop = 0;
    log.BottomDepth = TDepth(u"40"_s);
    log.LogBottomY = log.DepthToY(log.BottomDepth, false);
    Link.SetPrintBand(0, 100000);
  }
  void Column(int kind, bool show, int x, int width) {
    TColumnSetting* c = Setting.FindColumn(kind);
    c->show = show;
    c->x0 = x;
    c->width = width;
  }
  QString Path(const QString& name) const { return QDir(Dir.path()).filePath(name); }
  QStringList Pictures() {
    Recorder->Clear();
    DrawCorePhotoColumn(*Log, 0);
    return Recorder->CallTexts({u"DrawPicture"_s});
  }
  QTemporaryDir Dir;
  TLogViewerCoreImageManager Link;
  TLogViewerSettingData Setting;
  TZrDrawRecorder* Recorder = nullptr;
  std::unique_ptr<TDrawLog> Log;
};

QString Picture(int x, int y, int w, int h, int pw, int ph, bool picture = true, const QString& file = QString()) {
  TZrDrawCall call{u"DrawPicture"_s, {x, y, w, h, pw, ph}, file, picture};
  return call.ToString();
}

TEST(CorePhotoColumn, PrinterPiecesOfTheFixtureContainer) {
  TCorePhotoPage page(kBoxes);
  // 1:500: a metre is 200 paper units, s = 200 / 50 = 4, a 5-metre box 2000 wide.
  EXPECT_CALLS(page.Pictures(), (QStringList{
                                    Picture(0, 2000, 2000, 1000, 500, 250),     // first box whole, metres 10-14
                                    Picture(800, 2800, 1200, 200, 1200, 200),   // head of the second from 0.40
                                    Picture(0, 3000, 2000, 800, 2000, 800),     // its body, metres 15-18
                                    Picture(0, 4000, 1600, 800, 400, 200),      // 4-metre boxes whole
                                    Picture(0, 4800, 1600, 800, 400, 200),
                                    Picture(0, 6600, 2000, 1000, 500, 250),     // after the unreadable one
                                }));
  EXPECT_FALSE(page.Link.IsOpen());
}

// Every picture drawn lies inside the column (x0 .. x0 + width) and the log (0 .. bottom y).
void ExpectInsideColumn(const TZrDrawRecorder& recorder, int x0, int width, int bottomY) {
  for (const TZrDrawCall& call : recorder.Calls()) {
    if (call.Name != u"DrawPicture"_s) continue;
    const int x = call.Args[0], y = call.Args[1], w = call.Args[2], h = call.Args[3];
    EXPECT_GE(x, x0) << call.ToString().toStdString();
    EXPECT_LE(x + w, x0 + width) << call.ToString().toStdString();
    EXPECT_GE(y, 0) << call.ToString().toStdString();
    EXPECT_LE(y + h, bottomY) << call.ToString().toStdString();
  }
}

TEST(CorePhotoColumn, PhotographsAtTheirNaturalWidthStayInsideANarrowColumn) {
  // A column of 1000 at x 5000 between neighbours; the 5-metre boxes are 2000 wide at 1:500.
  for (int type : {0, 1, 2, 3}) {
    SCOPED_TRACE(type);
    TCorePhotoPage page(kBoxes, type);
    page.Column(ctCoreImages, true, 5000, 1000);
    page.Link.SetDxfPath(page.Path(u"log.dxf"_s));
    const QStringList pictures = page.Pictures();
    EXPECT_FALSE(pictures.isEmpty());
    ExpectInsideColumn(*page.Recorder, 5000, 1000, page.Log->LogBottomY);
    if (type == 3) {
      // The left part of each piece, in whole pixels: half of a 2000-wide box, the 200 of the
      // head that lie left of the edge, five eighths of a 4-metre box.
      EXPECT_CALLS(pictures, (QStringList{
                                 Picture(5000, 2000, 1000, 1000, 250, 250),
                                 Picture(5800, 2800, 200, 200, 200, 200),
                                 Picture(5000, 3000, 1000, 800, 1000, 800),
                                 Picture(5000, 4000, 1000, 800, 250, 200),
                                 Picture(5000, 4800, 1000, 800, 250, 200),
                                 Picture(5000, 6600, 1000, 1000, 250, 250),
                             }));
    }
    if (type == 2) {
      // The JPEG written holds only the part inside, at the pixel size the reference gives.
      for (const TZrDrawCall& call : page.Recorder->Calls()) {
        if (call.Name != u"DrawPicture"_s) continue;
        EXPECT_EQ(QImage(call.Text).size(), QSize(call.Args[4], call.Args[5])) << call.Text.toStdString();
        EXPECT_EQ(call.Args[4], 250) << call.Text.toStdString();
      }
    }
    // A log ending inside the first box (12 m, y 2400): the box is cut at the log's bottom.
    page.Log->BottomDepth = TDepth(u"12"_s);
    page.Log->LogBottomY = page.Log->DepthToY(page.Log->BottomDepth, false);
    EXPECT_FALSE(page.Pictures().isEmpty());
    ExpectInsideColumn(*page.Recorder, 5000, 1000, page.Log->LogBottomY);
  }
}

TEST(CorePhotoColumn, RealPageChangesNothingRightOfThePhotographColumn) {
  // A real borehole on the old rock style with コア写真1 ticked at its 14 mm beside 記事 and the
  // other columns; three wide 5-metre boxes (2000 x 250, natural width 400 mm at 1:100).
  TBoringLogData doc;
  ASSERT_TRUE(ReadBedFile(ZrTestDataPath(u"boring-xml/BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml"_s), doc,
                          false));
  QTemporaryDir dir;
  TLogViewerCoreImageManager link;
  const QString cpd = QDir(dir.path()).filePath(u"core.cpd"_s);
  ASSERT_TRUE(WriteCorePhotoBoxes(cpd, {Box("0", "5", "0", 5, 2000, 250, Qt::red),
                                        Box("5", "10", "5", 5, 2000, 250, Qt::green),
                                        Box("10", "15", "10", 5, 2000, 250, Qt::blue)}));
  link.AddFile(cpd);
  TRealLogPage page;
  page.Setting.SetLogType(ltRockOldJacic, true);
  page.Setting.FindColumn(ctCoreImages2)->show = true;
  page.Setting.LayoutColumns();
  page.Apply();
  const TColumnSetting* column = page.Setting.FindColumn(ctCoreImages2);
  ASSERT_GT(column->width, 0);
  const QImage without = page.Picture(doc, u"corephoto-page-without.png"_s);
  page.Log.SetCoreImageManager(&link);
  const QImage with = page.Picture(doc, u"corephoto-page.png"_s);
  ASSERT_EQ(with.size(), without.size());
  // Columns of the picture fully right of the photograph column, and the rows of the first 15 m.
  const int right = (page.Log.LogLeft + column->x0 + column->width) / page.Scale + 1;
  const int left = (page.Log.LogLeft + column->x0) / page.Scale + 1;
  const int top = page.Log.GetLogTop() / page.Scale;
  const int bottom = (page.Log.GetLogTop() + page.Log.DepthToY(TDepth(u"15"_s), false)) / page.Scale;
  int changedInside = 0;
  int changedRight = 0;
  for (int y = top; y < bottom && y < with.height(); ++y) {
    for (int x = left; x < right - 1; ++x) changedInside += with.pixel(x, y) != without.pixel(x, y);
    for (int x = right; x < with.width(); ++x) changedRight += with.pixel(x, y) != without.pixel(x, y);
  }
  EXPECT_GT(changedInside, (right - 1 - left) * (bottom - top) / 2) << "the photographs fill their column";
  EXPECT_EQ(changedRight, 0) << "pixels changed right of the column";
  if (!qEnvironmentVariable("ZR_DRAWING_DUMP").isEmpty()) {
    link.SetPrintBand(0, 10000000);  // the whole page on one sheet
    page.Sheet = psWholePage;
    page.PrintedText(doc, QDir(dir.path()).filePath(u"corephoto-page.pdf"_s));
  }
}

TEST(CorePhotoColumn, RedrawingReadsTheContainerOnceUntilTheFileChanges) {
  for (int type : {1, 3}) {
    SCOPED_TRACE(type);
    TCorePhotoPage page(kBoxes, type);
    const QStringList first = page.Pictures();
    EXPECT_FALSE(first.isEmpty());
    EXPECT_EQ(page.Link.ReadCount(), 1);
    for (int redraw = 0; redraw < 3; ++redraw) EXPECT_EQ(page.Pictures(), first);
    EXPECT_EQ(page.Link.ReadCount(), 1) << "redraws use what was read";
    EXPECT_FALSE(page.Link.IsOpen());
    // A container written anew under the same name is read again, and its photographs drawn.
    ASSERT_TRUE(WriteCorePhotoBoxes(page.Path(u"core.cpd"_s), {kBoxes.first()}));
    const QStringList changed = page.Pictures();
    EXPECT_EQ(page.Link.ReadCount(), 2);
    if (type == 3) {
      EXPECT_NE(changed, first);  // the screen strip is one picture either way
    }
    page.Pictures();
    EXPECT_EQ(page.Link.ReadCount(), 2);
    // So is a file gone: nothing drawn, and no reading while it stays away.
    ASSERT_TRUE(QFile::remove(page.Path(u"core.cpd"_s)));
    EXPECT_TRUE(page.Pictures().isEmpty());
    EXPECT_TRUE(page.Pictures().isEmpty());
    EXPECT_EQ(page.Link.ReadCount(), 3);
  }
}

TEST(CorePhotoColumn, PrinterSheetStartingAboveTheLogTopAndTheFitFlag) {
  TCorePhotoPage page(kBoxes);
  // The band begins 1000 above the log top and is 4000 high: 0 m to 15 m.
  page.Link.SetPrintBand(-1000, 4000);
  EXPECT_CALLS(page.Pictures(), (QStringList{Picture(0, 2000, 2000, 1000, 500, 250),
                                             Picture(800, 2800, 1200, 200, 1200, 200),
                                             Picture(0, 3000, 2000, 800, 2000, 800)}));
  // A sheet of 20 m to 25 m: the 4-metre boxes only (the second begins at 24 m).
  page.Link.SetPrintBand(4000, 1000);
  EXPECT_CALLS(page.Pictures(), (QStringList{Picture(0, 4000, 1600, 800, 400, 200),
                                             Picture(0, 4800, 1600, 800, 400, 200)}));
  // Fitted into a column of 1000: s = 1000 / 500 = 2.
  page.Link.SetPrintBand(0, 100000);
  page.Setting.fit_core_image_column_width = true;
  page.Column(ctCoreImages, true, 0, 1000);
  const QStringList fitted = page.Pictures();
  ASSERT_EQ(fitted.size(), 6);
  EXPECT_EQ(fitted[0], Picture(0, 2000, 1000, 1000, 500, 250));
  EXPECT_EQ(fitted[1], Picture(400, 2800, 600, 200, 600, 200));
  // A column wide enough leaves the scale alone.
  page.Column(ctCoreImages, true, 0, 5000);
  EXPECT_EQ(page.Pictures().at(0), Picture(0, 2000, 2000, 1000, 500, 250));
}

TEST(CorePhotoColumn, TypeThirtyOneFirstThenFortySevenAndNothingWithoutALink) {
  TCorePhotoPage page(kBoxes);
  page.Column(ctCoreImages2, true, 5000, 3000);
  EXPECT_EQ(page.Pictures().at(0), Picture(0, 2000, 2000, 1000, 500, 250));
  page.Column(ctCoreImages, false, 0, 3000);
  EXPECT_EQ(page.Pictures().at(0), Picture(5000, 2000, 2000, 1000, 500, 250));
  page.Column(ctCoreImages2, false, 5000, 3000);
  EXPECT_TRUE(page.Pictures().isEmpty());
  page.Column(ctCoreImages, true, 0, 3000);
  page.Log->SetCoreImageManager(nullptr);
  EXPECT_TRUE(page.Pictures().isEmpty());
  // A borehole without a readable file draws nothing either.
  page.Log->SetCoreImageManager(&page.Link);
  page.Link.SetFilePath(0, page.Path(u"missing.cpd"_s));
  EXPECT_TRUE(page.Pictures().isEmpty());
}

TEST(CorePhotoColumn, ScreenStripWidthFallsWithTheLogLength) {
  // One 5-metre box 4000 x 50: W 4000, p 10, so the strip is t wide and t / 400 high a metre.
  TCorePhotoPage page({Box("0", "5", "0", 5, 4000, 50, Qt::red)}, 1, 100);
  // Without the fit flag the strip is far wider than the column at its natural width: only its
  // left part is drawn, whole pixels that reach no further than the column's 3000.
  struct Case {
    const char* bottom;
    int width;
    int height;
    int keptPixels;
    int keptWidth;
  };
  for (const Case c : {Case{"80", 4000, 800, 30, 3000}, Case{"81", 2000, 405, 15, 3000},
                       Case{"20.50", 4000, 210, 30, 2928}}) {
    page.Log->BottomDepth = TDepth(QString::fromLatin1(c.bottom));
    const int v = page.Log->DepthToY(page.Log->BottomDepth, false);
    page.Setting.fit_core_image_column_width = false;
    EXPECT_EQ(page.Pictures(), QStringList{Picture(0, 0, c.keptWidth, v, c.keptPixels, c.height)}) << c.bottom;
    page.Setting.fit_core_image_column_width = true;
    EXPECT_EQ(page.Pictures(), QStringList{Picture(0, 0, 3000, v, c.width, c.height)}) << c.bottom;
  }
  EXPECT_EQ(CorePhotoStripWidth(160), 2000);
  EXPECT_EQ(CorePhotoStripWidth(161), 1000);
  EXPECT_EQ(CorePhotoStripWidth(320), 1000);
  EXPECT_EQ(CorePhotoStripWidth(640), 500);
  EXPECT_EQ(CorePhotoStripWidth(641), 250);
}

TEST(CorePhotoColumn, ComposedStripPutsTheRowsOnTheirMetres) {
  TCorePhotoPage page(kBoxes);
  ASSERT_TRUE(page.Link.Open(0));
  TCorePhotoWidthList widths;
  int pitch = 0;
  ASSERT_EQ(page.Link.GetPhotoSize(widths, pitch), 500);
  // 200 pixels for a 5-metre box, 20 pixels a metre, 40 m.
  TBitmap strip(200, 800, QImage::Format_RGB888);
  strip.fill(Qt::white);
  ComposeCorePhotos(*page.Log, &strip, 0.4, 20, TDepth(0), TDepth(u"40"_s), widths);
  EXPECT_FALSE(page.Link.IsOpen());
  const QString shot = QDir(ZrTestBinDir() + u"/.."_s).filePath(u"tests/corephoto-strip.png"_s);
  strip.save(shot);
  const auto colour = [&strip](int x, int metre) { return strip.pixelColor(x, metre * 20 + 10); };
  const auto near = [](const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 && std::abs(a.blue() - b.blue()) < 40;
  };
  struct Case {
    int x;
    int metre;
    QColor expected;
  };
  const Case cases[] = {
      {100, 9, Qt::white},   {100, 10, Qt::red},      {100, 13, Qt::red},      {40, 14, Qt::red},
      {120, 14, Qt::green},  {100, 15, Qt::green},    {100, 18, Qt::green},    {100, 19, Qt::white},
      {100, 20, Qt::blue},   {180, 20, Qt::white},    {100, 24, Qt::cyan},     {100, 27, Qt::cyan},
      {100, 28, Qt::white},  {100, 32, Qt::white},    {100, 33, Qt::darkGreen}, {100, 37, Qt::darkGreen},
  };
  for (const Case& c : cases)
    EXPECT_TRUE(near(colour(c.x, c.metre), c.expected))
        << c.x << " at metre " << c.metre << ": " << colour(c.x, c.metre).name().toStdString();
}

TEST(CorePhotoColumn, PrintedColumnHoldsEveryPieceAsAnImage) {
  if (QStandardPaths::findExecutable(u"pdfimages"_s).isEmpty()) GTEST_SKIP() << "pdfimages is not available";
  TCorePhotoPage page(kBoxes);
  TDrawLog log;
  page.Prepare(log);
  log.SetDrawType(3);
  const QString pdf = page.Path(u"column.pdf"_s);
  QPrinter* printer = ZrPrinter();
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(pdf);
  printer->setPageSize(QPageSize(QPageSize::A3));
  printer->setResolution(300);
  ASSERT_TRUE(log.Facade->BeginPrint());
  log.Facade->BeginDraw();
  DrawCorePhotoColumn(log, 0);
  log.Facade->EndPrint();
  QProcess tool;
  tool.start(u"pdfimages"_s, {u"-list"_s, pdf});
  ASSERT_TRUE(tool.waitForFinished(30000));
  QStringList lines = QString::fromUtf8(tool.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
  ASSERT_GE(lines.size(), 2);
  lines.remove(0, 2);  // the two heading lines
  QStringList sizes;
  for (const QString& line : lines) {
    const QStringList words = line.simplified().split(u' ');
    sizes << words.at(3) + u'x' + words.at(4);
  }
  EXPECT_EQ(sizes, (QStringList{u"500x250"_s, u"1200x200"_s, u"2000x800"_s, u"400x200"_s, u"400x200"_s,
                                u"500x250"_s}));
}

TEST(CorePhotoColumn, DxfExportWritesAJpegPerReadablePhotographAndRefersOnlyToThoseWritten) {
  TCorePhotoPage page(kBoxes, 2);
  TDrawLog log;
  page.Prepare(log);
  log.SetDrawType(2);
  log.CalcPageSize(nullptr);
  page.Prepare(log);
  const QString dxf = page.Path(u"log.dxf"_s);
  page.Link.SetDxfPath(dxf);
  log.Facade->BeginDraw();
  DrawCorePhotoColumn(log, 0);
  log.Facade->EndDraw();
  ASSERT_TRUE(log.SaveDxf(dxf));
  EXPECT_FALSE(page.Link.IsOpen());

  const QString stem = page.Path(u"log-"_s);
  QStringList expected;
  for (int i : {0, 1, 2, 3, 4, 6}) expected << stem + QStringLiteral("%1.jpg").arg(i, 4, 10, QLatin1Char('0'));
  EXPECT_FALSE(QFile::exists(stem + u"0005.jpg"_s));
  for (const QString& file : expected) {
    QProcess djpeg;
    djpeg.start(u"djpeg"_s, {file});
    ASSERT_TRUE(djpeg.waitForFinished(30000));
    EXPECT_EQ(djpeg.exitCode(), 0) << file.toStdString();
    EXPECT_FALSE(djpeg.readAllStandardOutput().isEmpty()) << file.toStdString();
  }
  READ_BACK_OR_SKIP(back, dxf);
  EXPECT_TRUE(back.Report[u"errors"_s].toArray().isEmpty());
  QStringList named;
  for (const QJsonValue& def : back.Report[u"imagedefs"_s].toObject()) named << def[u"filename"_s].toString();
  named.sort();
  EXPECT_EQ(named, expected);
  EXPECT_EQ(back.Report[u"images"_s].toArray().size(), 6);
}

TEST(CorePhotoColumn, PictureNamesReplaceTheExtensionOfTheDxfPath) {
  EXPECT_EQ(CorePhotoPictureName(u"/x/log.dxf"_s, 0), u"/x/log-0000.jpg"_s);
  EXPECT_EQ(CorePhotoPictureName(u"/x/log.dxf"_s, 12), u"/x/log-0012.jpg"_s);
  EXPECT_EQ(CorePhotoPictureName(u"/x.d/log"_s, 3), u"/x.d/log-0003.jpg"_s);
  EXPECT_EQ(CorePhotoPictureName(u"D:\\x\\log.dxf"_s, 1), u"D:\\x\\log-0001.jpg"_s);
}

}  // namespace
