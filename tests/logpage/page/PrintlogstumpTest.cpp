// Print stamps painted on preview images (checked pixel by pixel) and on the printer sheet
// (a PDF through the printer back end with a fixed page device, read back with poppler's tools).
#include "Printlogstump.h"

#include "Logstump.h"
#include "ZrDrawPrinter.h"
#include "ZrTestSupport.h"
#include "ZrTextFace.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;

// A white preview at 96 dots per inch, the resolution of a desktop screen.
QImage Preview(int width = 400, int height = 200) {
  QImage image(width, height, QImage::Format_RGB32);
  image.setDotsPerMeterX(3780);
  image.setDotsPerMeterY(3780);
  image.fill(Qt::white);
  return image;
}

// Saves the image to $ZR_DRAWING_DUMP/<name> when that folder is set, to look at it.
void Dump(const QImage& image, const QString& name) {
  const QString folder = qEnvironmentVariable("ZR_DRAWING_DUMP");
  if (!folder.isEmpty()) image.save(QDir(folder).filePath(name));
}

bool IsInk(const QImage& image, int x, int y) {
  return image.pixel(x, y) != kWhite;
}

// Bounding box of every non-white pixel (null when blank).
QRect InkBox(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (IsInk(image, x, y)) box |= QRect(x, y, 1, 1);
  return box;
}

// The first rows of the runs of rows that hold ink between the columns left..right and the
// rows top..bottom.
std::vector<int> InkRowStarts(const QImage& image, int left, int right, int top, int bottom) {
  std::vector<int> starts;
  bool previous = false;
  for (int y = top; y <= bottom; ++y) {
    bool ink = false;
    for (int x = left; x <= right && !ink; ++x) ink = IsInk(image, x, y);
    if (ink && !previous) starts.push_back(y);
    previous = ink;
  }
  return starts;
}

class StumpPainting : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!ZrFontsAvailable()) GTEST_SKIP() << "the Japanese font files are not installed";
  }
};

TEST_F(StumpPainting, FramedEmptyStampDrawsTheStandardFrameOnly) {
  QImage image = Preview(200, 200);
  QPainter painter(&image);
  const TLogStump stamp(QString(), clRed, true, 12);
  QStringList lines;
  QSize size;
  int pitch = -1;
  MeasureStump(&painter, stamp, lines, size, pitch);
  EXPECT_TRUE(lines.isEmpty());
  EXPECT_EQ(size, QSize(100, 100));
  EXPECT_TRUE(PaintStump(stamp, &painter));
  // The stamp's colour stays the pen's.
  EXPECT_EQ(painter.pen().color(), QColor(255, 0, 0));
  painter.end();
  Dump(image, u"stamp-empty-framed.png"_s);
  // The frame from (5, 5) to (115, 115), right and bottom edges one pixel inside.
  EXPECT_EQ(InkBox(image), QRect(QPoint(5, 5), QPoint(114, 114)));
  for (int i = 5; i <= 114; ++i) {
    for (const QPoint p : {QPoint(5, i), QPoint(114, i), QPoint(i, 5), QPoint(i, 114)})
      ASSERT_EQ(image.pixel(p), qRgb(255, 0, 0)) << p.x() << "," << p.y();
  }
  // No text ink inside.
  EXPECT_TRUE(InkBox(image.copy(6, 6, 108, 108)).isNull());
}

TEST_F(StumpPainting, ThreeLineStampGivesThreeInkRowsOnePitchApart) {
  const TLogStump stamp = TLogStumpSetting().Stumps[2];
  QImage image = Preview(600, 120);
  QPainter painter(&image);
  QStringList lines;
  QSize size;
  int pitch = 0;
  MeasureStump(&painter, stamp, lines, size, pitch);
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(lines[1], u"土質区分等の再考察後に修正をする可能性がございます。"_s);
  // 8 points at 96 dpi: an em of 11 pixels.
  EXPECT_EQ(painter.font().pixelSize(), 11);
  const int first = size.height() - 2 * pitch;
  EXPECT_EQ(pitch, static_cast<int>(first * 1.1));
  EXPECT_GT(pitch, first);
  ASSERT_TRUE(PaintStump(stamp, &painter));
  painter.end();
  Dump(image, u"stamp-three-lines.png"_s);
  const int right = size.width() + 15, bottom = size.height() + 15;
  EXPECT_EQ(InkBox(image), QRect(QPoint(5, 5), QPoint(right - 1, bottom - 1)));
  const std::vector<int> rows = InkRowStarts(image, 6, right - 2, 6, bottom - 2);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_GE(rows[0], 10);
  EXPECT_NEAR(rows[1] - rows[0], pitch, 1);
  EXPECT_NEAR(rows[2] - rows[1], pitch, 1);
  // The text in black, the frame too.
  EXPECT_EQ(image.pixel(5, 5), qRgb(0, 0, 0));
}

TEST_F(StumpPainting, UnframedStampDrawsNoRectangleAndKeepsThePen) {
  QImage image = Preview(200, 100);
  QPainter painter(&image);
  const QPen pen(QColor(0, 0, 255), 3);
  painter.setPen(pen);
  const TLogStump stamp(u"速報"_s, clRed, false, 14);
  QStringList lines;
  QSize size;
  int pitch = 0;
  MeasureStump(&painter, stamp, lines, size, pitch);
  painter.setPen(pen);
  ASSERT_TRUE(PaintStump(stamp, &painter));
  EXPECT_EQ(painter.pen(), pen);
  painter.end();
  Dump(image, u"stamp-unframed.png"_s);
  const QRect ink = InkBox(image);
  ASSERT_FALSE(ink.isNull());
  // Red text inside its block from (5, 5); nothing where a frame would run.
  EXPECT_TRUE(QRect(5, 5, size.width(), size.height()).contains(ink)) << ink.x() << "," << ink.y();
  for (int y = 0; y < image.height(); ++y) EXPECT_FALSE(IsInk(image, size.width() + 14, y)) << y;
  for (int x = 0; x < image.width(); ++x) EXPECT_FALSE(IsInk(image, x, size.height() + 14)) << x;
  bool red = false;
  for (int y = ink.top(); y <= ink.bottom() && !red; ++y)
    for (int x = ink.left(); x <= ink.right() && !red; ++x) red = image.pixel(x, y) == qRgb(255, 0, 0);
  EXPECT_TRUE(red);
}

QString RunTool(const QString& program, const QStringList& args) {
  if (QStandardPaths::findExecutable(program).isEmpty()) return QString();
  QProcess process;
  process.start(program, args);
  if (!process.waitForFinished(60000) || process.exitCode() != 0) {
    ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
    return QString();
  }
  const QString out = QString::fromUtf8(process.readAllStandardOutput());
  return out.isNull() ? u""_s : out;
}

struct TWordBox {
  QString Text;
  double Left = 0, Top = 0, Right = 0, Bottom = 0;  // points from the sheet's top left corner
};

// The words that pdftotext -bbox finds on the first page.
std::vector<TWordBox> WordsOf(const QString& pdf) {
  std::vector<TWordBox> words;
  const QString html = RunTool(u"pdftotext"_s, {u"-bbox"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, pdf, u"-"_s});
  static const QRegularExpression word(
      uR"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re"_s);
  for (auto it = word.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    words.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                     m.captured(3).toDouble(), m.captured(4).toDouble()});
  }
  return words;
}

// A4 portrait at 600 dpi with an unprintable margin all round.
TZrPageDevice FixedA4(int marginDots) {
  TZrPageDevice device;
  device.Fields = kDmOrientation | kDmPaperLength | kDmPaperWidth | kDmYResolution;
  device.PaperWidth = 2100;
  device.PaperLength = 2970;
  device.PrintQuality = 600;
  device.YResolution = 600;
  device.LogPixelsX = 600;
  device.LogPixelsY = 600;
  device.PhysicalOffsetX = marginDots;
  device.PhysicalOffsetY = marginDots;
  device.PageWidth = 4960 - 2 * marginDots;
  device.PageHeight = 7015 - 2 * marginDots;
  return device;
}

// Prints the stamp on one sheet; the PDF's path, empty when the job did not start.
QString PrintStamp(const QTemporaryDir& dir, const QString& name, const TZrPageDevice& device,
                   const TLogStump& stamp, int* pitch = nullptr) {
  const QString pdf = dir.filePath(name);
  QPrinter* printer = ZrPrinter();
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(pdf);
  printer->setPageSize(QPageSize(QPageSize::A4));
  printer->setPageOrientation(QPageLayout::Portrait);
  printer->setResolution(600);
  // The sheet's dots start at the paper corner; the fixed device tells the unprintable margin.
  printer->setFullPage(true);
  printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
  ZrSetPageDeviceOverride(device);
  TZrDrawPrinter back;
  EXPECT_FALSE(PaintStumpOnPrinter(stamp, back));
  if (!back.BeginPrint()) {
    ZrSetPageDeviceOverride(std::nullopt);
    return QString();
  }
  EXPECT_TRUE(PaintStumpOnPrinter(stamp, back));
  EXPECT_EQ(back.Painter()->pen().color(), QColor(Qt::black));
  if (pitch) {
    QStringList lines;
    QSize size;
    MeasureStump(back.Painter(), stamp, lines, size, *pitch);
  }
  back.EndPrint();
  ZrSetPageDeviceOverride(std::nullopt);
  const QString folder = qEnvironmentVariable("ZR_DRAWING_DUMP");
  if (!folder.isEmpty()) {
    QFile::remove(QDir(folder).filePath(name));
    QFile::copy(pdf, QDir(folder).filePath(name));
  }
  return pdf;
}

constexpr double kPointsPerDot = 72.0 / 600;

TEST_F(StumpPainting, PrintedStampSitsInsideThePaperAndPrintableArea) {
  QTemporaryDir dir;
  const TLogStump stamp = TLogStumpSetting().Stumps[0];
  ASSERT_FALSE(stamp.Flame);
  for (const double marginMm : {0.0, 8.0}) {
    const int margin = static_cast<int>(marginMm * 600 / 25.4);
    const TZrPageDevice device = FixedA4(margin);
    const QString pdf = PrintStamp(dir, u"stamp-%1.pdf"_s.arg(marginMm), device, stamp);
    ASSERT_FALSE(pdf.isEmpty());
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty()) GTEST_SKIP() << "pdftotext is not available";
    const std::vector<TWordBox> words = WordsOf(pdf);
    ASSERT_EQ(words.size(), 1u) << marginMm;
    EXPECT_EQ(words[0].Text, u"速報"_s);
    const double paperLess5 = (4960 - 118) * kPointsPerDot;
    const double printable = device.PageWidth * kPointsPerDot;
    EXPECT_LE(words[0].Right, paperLess5 + 0.5) << marginMm;
    EXPECT_LE(words[0].Right, printable + 0.5) << marginMm;
    EXPECT_NEAR(words[0].Right, std::min(paperLess5, printable), 1.5) << marginMm;
    const double top = std::max(118, margin) * kPointsPerDot;
    EXPECT_NEAR(words[0].Top, top, 1.5) << marginMm;
    // 14 points high.
    EXPECT_NEAR(words[0].Bottom - words[0].Top, 14, 2.5) << marginMm;
    if (marginMm == 0.0) {
      const QString fonts = RunTool(u"pdffonts"_s, {pdf});
      const QStringList rows = fonts.split(u'\n');
      const auto it = std::find_if(rows.begin(), rows.end(), [](const QString& r) { return r.contains(u"IPAexMincho"_s); });
      ASSERT_NE(it, rows.end()) << fonts.toStdString();
      EXPECT_TRUE(it->contains(QRegularExpression(u"\\byes\\b"_s))) << it->toStdString();
    }
  }
}

TEST_F(StumpPainting, PrintedThreeLineStampHasItsLinesOnePitchApart) {
  QTemporaryDir dir;
  const TLogStump stamp = TLogStumpSetting().Stumps[2];
  int pitch = 0;
  const QString pdf = PrintStamp(dir, u"stamp-three.pdf"_s, FixedA4(0), stamp, &pitch);
  ASSERT_FALSE(pdf.isEmpty());
  if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty()) GTEST_SKIP() << "pdftotext is not available";
  const std::vector<TWordBox> words = WordsOf(pdf);
  ASSERT_EQ(words.size(), 3u);
  EXPECT_TRUE(words[0].Text.startsWith(u"このボーリング"_s));
  EXPECT_TRUE(words[2].Text.startsWith(u"参考として"_s));
  // The frame moves the text 2 mm down from the 5 mm top.
  EXPECT_NEAR(words[0].Top, (118 + 47) * kPointsPerDot, 1.5);
  EXPECT_NEAR(words[1].Top - words[0].Top, pitch * kPointsPerDot, 0.2);
  EXPECT_NEAR(words[2].Top - words[1].Top, pitch * kPointsPerDot, 0.2);
  // Right-aligned 2 mm further in, at the widest line.
  double right = 0;
  for (const TWordBox& w : words) right = std::max(right, w.Right);
  EXPECT_NEAR(right, (4960 - 118 - 47) * kPointsPerDot, 1.5);
}

}  // namespace
