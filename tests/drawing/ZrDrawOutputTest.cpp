// The same page through the metafile, its SVG and the printer's PDF: true sizes, the two ways
// of recording, embedded fonts, and text ink that lands where the screen bitmap puts it.

#include "ZrDrawDisp.h"
#include "ZrDrawIF.h"
#include "ZrDrawMetafile.h"
#include "ZrDrawPrinter.h"
#include "ZrDrawTestPage.h"
#include "ZrMetafile.h"
#include "ZrReferenceDevice.h"
#include "ZrTestSupport.h"
#include "ZrTextFace.h"

#include <QDir>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <limits>

namespace {

// Draws pages through the metafile and printer back ends and checks sizes, fill borders, files and
// text positions, using the screen bitmap as the yardstick for text. This guard sets a
// process-wide reference device, which decides a metafile's pixel size, and clears it when the
// scope ends so that one test's screen does not leak into the next. The page tests draw one common
// test page per output, turn it back into an image and compare the ink of each text region. Checks
// that need an outside tool are skipped when it is missing.
struct TFixedScreen {
  explicit TFixedScreen(TZrReferenceDevice device) { ZrSetReferenceDevice(device); }
  ~TFixedScreen() { ZrSetReferenceDevice(std::nullopt); }
};

// Runs a tool; its standard output, or a null text when it is missing or fails.
QString RunTool(const QString& program, const QStringList& args) {
  // A missing tool is no failure: the null text lets the caller skip. A tool that runs and fails
  // also gives null, but records a failure first.
  if (QStandardPaths::findExecutable(program).isEmpty()) return QString();
  QProcess process;
  process.start(program, args);
  if (!process.waitForFinished(60000) || process.exitCode() != 0) {
    ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
    return QString();
  }
  QString out = QString::fromUtf8(process.readAllStandardOutput());
  // A tool that succeeds without printing, as a converter writing to a file may, must not look
  // like a missing one, so its result is empty but not null.
  return out.isNull() ? QStringLiteral("") : out;
}

// Mode 1 records straight into the result; mode 0 records into a work metafile measured in page
// units and makes the result from it. Both must end with the same true size and the same pixel
// frame.
TEST(DrawMetafile, RecordsTheTruePageSizeInBothWays) {
  // Millimetres and pixels across, then down. The frame truncates: 210 mm * 1920 / 531 = 759.3
  // gives 759, and 297 mm * 1080 / 299 = 1072.8 gives 1072.
  TFixedScreen screen({531, 1920, 299, 1080});
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    TZrDrawMetafile metafile(mode);
    metafile.SetPageSize(21000, 29700);
    metafile.BeginDraw();
    EXPECT_EQ(metafile.ResultInUse(), mode == 1);
    metafile.MoveTo(0, 0);
    metafile.LineTo(21000, 29700);
    metafile.EndDraw();
    const TZrMetafile* result = metafile.GetMetafile();
    EXPECT_EQ(result->MMWidth(), 21000);
    EXPECT_EQ(result->MMHeight(), 29700);
    EXPECT_EQ(result->Size(), QSize(759, 1072));
    EXPECT_FALSE(result->IsEmpty());
    if (mode == 0) {
      EXPECT_EQ(metafile.WorkMetafile().Size(), QSize(21000, 29700));
    }
  }
}

TEST(DrawMetafile, LongPagesKeepTheirFrameWithinRange) {
  // 20 m of paper at 1080 pixels over 286 mm: 1080 x 2,000,000 is past the range of an int.
  TFixedScreen screen({508, 1920, 286, 1080});
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    TZrDrawMetafile metafile(mode);
    metafile.SetPageSize(29700, 2000000);
    metafile.BeginDraw();
    metafile.MoveTo(0, 0);
    metafile.LineTo(29700, 2000000);
    metafile.EndDraw();
    // 297 mm * 1920 / 508 = 1122.5 and 20000 mm * 1080 / 286 = 75524.5, both truncated.
    EXPECT_EQ(metafile.GetMetafile()->Size(), QSize(1122, 75524));
    EXPECT_EQ(metafile.GetMetafile()->MMHeight(), 2000000);
  }
  // A frame past the range of an int is held at its end.
  TFixedScreen tiny({1, 100000, 1, 100000});
  TZrDrawMetafile metafile(0);
  metafile.SetPageSize(21000, 3000000);
  metafile.BeginDraw();
  metafile.EndDraw();
  EXPECT_EQ(metafile.GetMetafile()->Size(), QSize(21000000, std::numeric_limits<int>::max()));
}

// The pen that outlines filled rectangles is made at the first fill, not when the colour is set.
// Once it exists, a different brush colour makes it again at once, while the same colour keeps it.
TEST(DrawMetafile, FillPenIsMadeOnceAgainForANewBrushColourAndDrawsTheBorders) {
  TZrDrawMetafile metafile;
  metafile.SetPageSize(1000, 1000);
  metafile.BeginDraw();
  metafile.SetBrushColor(clRed);
  EXPECT_EQ(metafile.FillPenMakes(), 0);
  metafile.FillRect(0, 0, 100, 100);
  metafile.FillRect(200, 0, 300, 100);
  EXPECT_EQ(metafile.FillPenMakes(), 1);
  metafile.SetBrushColor(clRed);
  EXPECT_EQ(metafile.FillPenMakes(), 1);
  metafile.SetBrushColor(clBlue);
  // The count rises before any blue fill, because a pen was already there to replace.
  EXPECT_EQ(metafile.FillPenMakes(), 2);
  metafile.FillRect(500, 500, 800, 800);
  metafile.SetBrushColor(0x00FF00);
  metafile.FillRect(100, 500, 300, 800);
  metafile.EndDraw();

  // The borders carry the brush colour of their own rectangle, not the one before it.
  QImage page(1000, 1000, QImage::Format_RGB32);
  page.fill(Qt::white);
  QPainter painter(&page);
  // Page and image are both 1000 by 1000, so a recorded coordinate is also the pixel to look at.
  metafile.WorkMetafile().Play(&painter, QRectF(0, 0, 1000, 1000));
  painter.end();
  const struct {
    QPoint At;
    QColor Colour;
  } pixels[] = {
      {{0, 50}, Qt::red},     {{100, 50}, Qt::red},   {{50, 0}, Qt::red},     {{50, 100}, Qt::red},
      {{500, 650}, Qt::blue}, {{800, 650}, Qt::blue}, {{650, 500}, Qt::blue}, {{650, 800}, Qt::blue},
      {{100, 650}, Qt::green}, {{300, 650}, Qt::green}, {{200, 800}, Qt::green}, {{650, 650}, Qt::blue},
      {{802, 650}, Qt::white}, {{650, 498}, Qt::white},
  };
  for (const auto& p : pixels)
    EXPECT_EQ(page.pixelColor(p.At), p.Colour) << p.At.x() << "," << p.At.y();
}

// Holds the screen rendering that the other outputs are measured against. Without the fonts the
// skip in SetUp keeps the test bodies from running, since text positions would mean nothing.
struct TPages : ::testing::Test {
  void SetUp() override {
    if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
    ASSERT_TRUE(Dir.isValid());
    TZrDrawIF disp;
    ASSERT_TRUE(disp.SetType(0));
    ZrDrawTestPage(disp);
    // The cast relies on type 0 having been accepted above. The deep copy is needed because the
    // back end goes away with the facade at the end of SetUp.
    Screen = static_cast<TZrDrawDisp*>(disp.BackEnd())->Bitmap().copy();
  }
  // Text ink of another rendering lies within a few pixels of the screen bitmap's.
  void ExpectSameTextInk(const QImage& other, int tolerance) {
    // The text regions are in pixels of the screen bitmap, so they fit the other image only if it
    // has the same size.
    ASSERT_EQ(other.size(), Screen.size());
    for (const TZrPageText& t : ZrTestPageTexts()) {
      SCOPED_TRACE(t.Text.toStdString());
      const QRect a = ZrInkBox(Screen, t.Region), b = ZrInkBox(other, t.Region);
      ASSERT_FALSE(b.isNull());
      EXPECT_NEAR(a.left(), b.left(), tolerance);
      EXPECT_NEAR(a.top(), b.top(), tolerance);
      EXPECT_NEAR(a.right(), b.right(), tolerance);
      EXPECT_NEAR(a.bottom(), b.bottom(), tolerance);
    }
  }
  QTemporaryDir Dir;
  QImage Screen;
};

// Replays both ways of recording at the page's full size. The reference screen has just 10 pixels
// per millimetre, so text laid out on that coarse grid would show up here as shifted ink.
TEST_F(TPages, MetafileReplaysLikeTheScreenBitmap) {
  TFixedScreen screen({100, 1000, 100, 1000});
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    TZrDrawIF draw;
    // Set before the page is drawn, because the mode decides how the page is recorded.
    draw.SetMetafileMode(mode);
    ZrDrawTestPage(draw);
    QImage replay(kTestPageWidth, kTestPageHeight, QImage::Format_RGB32);
    replay.fill(Qt::white);
    QPainter painter(&replay);
    draw.GetMetafile()->Play(&painter, QRectF(0, 0, kTestPageWidth, kTestPageHeight));
    painter.end();
    ZrDumpImage(replay, QStringLiteral("metafile-%1.png").arg(mode));
    ExpectSameTextInk(replay, 3);
  }
}

// The size attributes are checked before the converter is called, so that part runs even where the
// tool is not installed.
TEST_F(TPages, SvgOfThePageRendersWithTheSameTextInk) {
  TFixedScreen screen({100, 1000, 100, 1000});
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    TZrDrawIF draw;
    draw.SetMetafileMode(mode);
    ZrDrawTestPage(draw);
    const QString svg = Dir.filePath(QStringLiteral("page-%1.svg").arg(mode));
    const QString png = Dir.filePath(QStringLiteral("page-%1.png").arg(mode));
    ASSERT_TRUE(draw.GetMetafile()->SaveToSvg(svg));
    const QByteArray bytes = ZrReadFileBytes(svg);
    EXPECT_TRUE(bytes.contains("width=\"20mm\"")) << bytes.left(600).constData();
    EXPECT_TRUE(bytes.contains("height=\"15mm\""));
    // The given width and height make the picture match the screen bitmap, and the white
    // background keeps transparent areas from counting as ink.
    if (RunTool("rsvg-convert", {"-w", QString::number(kTestPageWidth), "-h",
                                 QString::number(kTestPageHeight), "-b", "white", "-o", png, svg})
            .isNull())
      GTEST_SKIP() << "rsvg-convert is not available";
    const QImage rendered(png);
    ZrDumpImage(rendered, QStringLiteral("page-svg-%1.png").arg(mode));
    ZrDumpFile(svg);
    ExpectSameTextInk(rendered, 4);
  }
}

TEST_F(TPages, MetafileFilesKeepTheHorizontalTextsAsText) {
  TFixedScreen screen({100, 1000, 100, 1000});
  TZrDrawIF draw;
  ZrDrawTestPage(draw);
  const TZrMetafile& page = *draw.GetMetafile();
  const QString emf = Dir.filePath(QStringLiteral("page.emf"));
  const QString wmf = Dir.filePath(QStringLiteral("page.wmf"));
  ASSERT_TRUE(page.SaveToEmf(emf));
  ASSERT_TRUE(page.SaveToWmf(wmf));
  // The enhanced metafile's header record with its signature; the Windows metafile's
  // placeable header.
  const QByteArray e = ZrReadFileBytes(emf);
  // The fixed part of the header alone is 88 bytes, so a longer file holds more than that.
  ASSERT_GT(e.size(), 88);
  // The length is given because the bytes include zeros, at which a plain string would end.
  EXPECT_EQ(e.mid(0, 4), QByteArray("\x01\x00\x00\x00", 4));
  EXPECT_EQ(e.mid(40, 4), QByteArray(" EMF"));
  EXPECT_EQ(ZrReadFileBytes(wmf).left(4), QByteArray("\xD7\xCD\xC6\x9A", 4));
  // Horizontal lines of text as characters, the vertical ones as outlines.
  if (!RunTool("emf2svg-conv", {"-i", emf, "-o", Dir.filePath(QStringLiteral("emf.svg"))}).isNull()) {
    const QString svg = QString::fromUtf8(ZrReadFileBytes(Dir.filePath(QStringLiteral("emf.svg"))));
    for (const TZrPageText& t : ZrTestPageTexts())
      EXPECT_EQ(svg.contains(t.Text), t.Font == 1 || t.Font == 2) << t.Text.toStdString();
  }
  // An empty page and a folder that is not there write nothing.
  EXPECT_FALSE(TZrMetafile().SaveToEmf(Dir.filePath(QStringLiteral("empty.emf"))));
  EXPECT_FALSE(page.SaveToWmf(Dir.filePath(QStringLiteral("missing/page.wmf"))));
  EXPECT_FALSE(page.SaveToEmf(Dir.filePath(QStringLiteral("missing/page.emf"))));
}

// Prints the test page twice into one PDF, with the paper size changed between the pages. The
// facade draws through the shared printer object, so output file, paper and orientation are set on
// it before BeginPrint.
TEST_F(TPages, PrinterWritesA4AndA3PagesWithEmbeddedJapaneseFonts) {
  const QString pdf = Dir.filePath("page.pdf");
  QPrinter* printer = ZrPrinter();
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(pdf);
  printer->setPageSize(QPageSize(QPageSize::A4));
  printer->setPageOrientation(QPageLayout::Portrait);
  TZrDrawIF draw;
  ASSERT_TRUE(draw.SetType(3));
  ASSERT_TRUE(draw.BeginPrint());
  draw.SetPrintOffset(0, 0);
  ZrDrawTestPage(draw);
  // The new size has to be set before newPage, as it applies from the next page on; the resolution
  // is reset only once that page is current.
  printer->setPageSize(QPageSize(QPageSize::A3));
  ASSERT_TRUE(printer->newPage());
  draw.ResetPrinterResolution();
  draw.SetPrintOffset(-1000, -1000);
  ZrDrawTestPage(draw);
  // Finishes the PDF; the tools below can read it only after this.
  draw.EndPrint();
  ASSERT_TRUE(QFileInfo::exists(pdf));
  ZrDumpFile(pdf);

  const QString info = RunTool("pdfinfo", {"-f", "1", "-l", "2", pdf});
  if (info.isNull()) GTEST_SKIP() << "pdfinfo is not available";
  // Sizes in points, 72 to the inch: A4 is about 595 x 842 and A3 about 842 x 1191. The patterns
  // allow one point less where rounding may fall either way.
  EXPECT_TRUE(info.contains(QRegularExpression("Page +1 size: +595[.0-9]* x 84[12][.0-9]* pts \\(A4\\)"))) << info.toStdString();
  EXPECT_TRUE(info.contains(QRegularExpression("Page +2 size: +84[12][.0-9]* x 119[01][.0-9]* pts \\(A3\\)"))) << info.toStdString();
  const QString fonts = RunTool("pdffonts", {pdf});
  // Not a skip: pdffonts comes with pdfinfo, which has just run.
  ASSERT_FALSE(fonts.isNull());
  const QStringList lines = fonts.split(u'\n');
  for (const char* face : {"IPAexMincho", "IPAexGothic"}) {
    // Searched as part of the line, because an embedded subset carries a prefix before the font's
    // name.
    const auto it = std::find_if(lines.begin(), lines.end(),
                                 [&](const QString& l) { return l.contains(QLatin1String(face)); });
    ASSERT_NE(it, lines.end()) << face << "\n" << fonts.toStdString();
    // The emb column reads yes.
    EXPECT_TRUE(it->contains(QRegularExpression("\\byes\\b"))) << it->toStdString();
  }
}

}  // namespace
