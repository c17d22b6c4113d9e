// The printer back end: resolution from the page device, conversion to dots, margins and clip
// regions. The page device is fixed by the tests; print jobs go to PDF files.

#include "ZrDrawIF.h"
#include "ZrDrawPrinter.h"
#include "ZrDrawTestPage.h"
#include "ZrTestSupport.h"

#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct TFixedDevice {
  explicit TFixedDevice(const TZrPageDevice& device) { ZrSetPageDeviceOverride(device); }
  ~TFixedDevice() { ZrSetPageDeviceOverride(std::nullopt); }
};

TZrPageDevice Quality(int dpi) {
  TZrPageDevice device;
  device.PrintQuality = dpi;
  return device;
}

TEST(DrawPrinter, ConvertsWithTwelveHundredDotsBeforeAnyJob) {
  TZrDrawPrinter printer;
  EXPECT_EQ(printer.ToDevice(1000, 0), QPoint(472, 0));
  EXPECT_EQ(printer.ToDevice(2540, 0), QPoint(1199, 0));
  EXPECT_EQ(printer.ToDevice(0, 2540), QPoint(0, 1199));
}

TEST(DrawPrinter, SnapsResolutionsWorkedOutFromThePageSize) {
  const std::pair<unsigned, unsigned> cases[] = {{73, 72}, {91, 96}, {85, 85}, {119, 120},
                                                 {599, 600}, {600, 600}, {0, 96}, {68, 72},
                                                 {67, 67}, {101, 101}, {98, 96}};
  for (auto [d, snapped] : cases) EXPECT_EQ(ZrSnapResolution(d), snapped) << d;
}

TEST(DrawPrinter, ReadsTheResolutionFromThePageDevice) {
  struct TCase {
    const char* Name;
    TZrPageDevice Device;
    unsigned X, Y;
  };
  TZrPageDevice yres = Quality(600);
  yres.Fields = kDmYResolution;
  yres.YResolution = 300;
  TZrPageDevice yresUnflagged = Quality(600);
  yresUnflagged.YResolution = 300;
  TZrPageDevice a4;
  a4.PrintQuality = -4;
  a4.Fields = kDmPaperWidth | kDmPaperLength;
  a4.PaperWidth = 2100;
  a4.PaperLength = 2970;
  a4.PageWidth = 4958;
  a4.PageHeight = 7015;
  TZrPageDevice landscape = a4;
  landscape.Fields |= kDmOrientation;
  landscape.Orientation = 2;
  landscape.PageWidth = 7015;
  landscape.PageHeight = 4958;
  TZrPageDevice noSize = a4;
  noSize.Fields = kDmPaperWidth;
  const TCase cases[] = {
      {"print quality alone", Quality(600), 600, 600},
      {"own y resolution", yres, 600, 300},
      {"y resolution without its flag", yresUnflagged, 600, 600},
      {"from an A4 page", a4, 600, 600},
      {"from a landscape A4 page", landscape, 600, 600},
      {"no paper size", noSize, 600, 600},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    unsigned x = 0, y = 0;
    ZrReadPrinterResolution(c.Device, x, y);
    EXPECT_EQ(x, c.X);
    EXPECT_EQ(y, c.Y);
  }
}

TEST(DrawPrinter, ClipRegionHasTheConvertedCorners) {
  TFixedDevice fixed(Quality(600));
  TZrDrawPrinter printer;
  printer.ResetResolution();
  EXPECT_DOUBLE_EQ(printer.DotsPerUnitY(), 600 / 2540.0);
  const auto region = printer.CreateClipRegion(0, 0, 21000, 29700);
  ASSERT_NE(region, nullptr);
  EXPECT_EQ(region->boundingRect(), QRect(0, 0, 4960, 7015));
  printer.SetLineWidth(5);
  EXPECT_EQ(printer.LineWidth(), 11);
}

// A sheet's region made at the first sheet's offset and selected on a later sheet: its bounds
// are the sheet's printed band in page units (within two dots), without the millimetre the
// visible rectangle adds for ink reaching in; nothing without a selected region.
TEST(DrawPrinter, SheetBoundsAreTheSelectedBandInPageUnits) {
  QTemporaryDir dir;
  TFixedDevice fixed(Quality(600));
  ZrPrinter()->setOutputFormat(QPrinter::PdfFormat);
  ZrPrinter()->setOutputFileName(dir.filePath("sheet.pdf"));
  TZrDrawPrinter printer;
  ASSERT_TRUE(printer.BeginPrint());
  TZrRect sheet{}, visible{};
  EXPECT_FALSE(printer.SheetBounds(sheet));
  printer.SetPrintOffset(0, 0);
  const auto region = printer.CreateClipRegion(0, 2000, 21000, 27000);
  printer.SetPrintOffset(0, -25000);
  printer.SelectClipRegion(region.get());
  ASSERT_TRUE(printer.SheetBounds(sheet));
  ASSERT_TRUE(printer.VisibleBounds(visible));
  const double dot = 2 * 2540.0 / 600;  // the region and the bounds each truncate
  EXPECT_NEAR(sheet.Top, 27000, dot);
  EXPECT_NEAR(sheet.Bottom, 52000, dot);
  EXPECT_NEAR(sheet.Left, 0, dot);
  EXPECT_NEAR(sheet.Right, 21000, dot);
  EXPECT_LE(visible.Top, sheet.Top - 100);
  EXPECT_GE(visible.Bottom, sheet.Bottom + 100);
  printer.ClearClipRegion();
  EXPECT_FALSE(printer.SheetBounds(sheet));
  printer.EndPrint();
}

TEST(DrawPrinter, PrintJobTakesMarginsAndConvertsFontsToDots) {
  QTemporaryDir dir;
  TZrPageDevice device = Quality(600);
  device.PhysicalOffsetX = 100;
  device.PhysicalOffsetY = 50;
  device.LogPixelsX = 600;
  device.LogPixelsY = 600;
  TFixedDevice fixed(device);
  ZrPrinter()->setOutputFormat(QPrinter::PdfFormat);
  ZrPrinter()->setOutputFileName(dir.filePath("job.pdf"));
  TZrDrawPrinter printer;
  ASSERT_TRUE(printer.BeginPrint());
  EXPECT_EQ(printer.LeftMargin(), 423);
  EXPECT_EQ(printer.TopMargin(), 211);
  EXPECT_EQ(printer.PrintOffsetX(), -423);
  EXPECT_EQ(printer.PrintOffsetY(), -211);
  printer.SetPrintOffset(0, -29700);
  EXPECT_EQ(printer.PrintOffsetX(), -423);
  EXPECT_EQ(printer.PrintOffsetY(), -29700 - 211);
  printer.SetPrintOffset(0, 0);
  printer.BeginDraw();
  printer.SetFontHeight(250);
  EXPECT_EQ(printer.CurrentFont().Height, 66);
  printer.SetLineType(2, 0);
  printer.EndDraw();
  // Styled pens survive the page.
  EXPECT_EQ(printer.StyledPenCount(), 1);
  printer.EndPrint();
  EXPECT_TRUE(QFileInfo::exists(dir.filePath("job.pdf")));
}

TEST(DrawPrinter, VerticalTextKeepsItsCharactersInThePdf) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "no pdftotext";
  QTemporaryDir dir;
  TFixedDevice fixed(Quality(300));
  ZrPrinter()->setOutputFormat(QPrinter::PdfFormat);
  ZrPrinter()->setOutputFileName(dir.filePath("vertical.pdf"));
  TZrDrawPrinter printer;
  ASSERT_TRUE(printer.BeginPrint());
  printer.BeginDraw();
  printer.SetFontHeight(300);
  printer.SetStandardFont(3);
  printer.DrawString(2000, 2000, 10, QStringLiteral(u"清水"));
  printer.SetStandardFont(4);
  printer.DrawString(4000, 2000, 10, QStringLiteral(u"泥水"));
  printer.EndDraw();
  printer.EndPrint();
  QProcess tool;
  tool.start(QStringLiteral("pdftotext"), {dir.filePath("vertical.pdf"), QStringLiteral("-")});
  tool.waitForFinished(30000);
  // The embedded faces map some ideographs to their radical look-alikes: folded back here.
  const QString text = QString::fromUtf8(tool.readAllStandardOutput())
                           .remove(u'\n')
                           .remove(u' ')
                           .normalized(QString::NormalizationForm_KC);
  EXPECT_TRUE(text.contains(QStringLiteral(u"清水"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral(u"泥水"))) << text.toStdString();
}

// A text across an edge of the sheet's clip: the glyphs wholly outside it are left out of the
// sheet one by one, so that its text holds what it shows, and those kept read back as the
// characters they were drawn for (the glyph "〜" and "～" share stands for each where it was
// drawn). A horizontal line across the clip's left edge and a vertical name across its bottom,
// each placed so that the edge runs through the middle of a character: the one beyond it starts
// (or ends) half a character outside.
TEST(DrawPrinter, TextAcrossTheClipKeepsOnlyTheGlyphsItShows) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "no pdftotext";
  struct TCase {
    const char* Name;
    int Font;
    QString Text;
    int Before;  // characters before the one the edge runs through
    QString Shown;
  } cases[] = {
      {"horizontal across the left edge", 1, QStringLiteral(u"粘土〜～砂"), 2, QStringLiteral(u"〜～砂")},
      {"vertical across the bottom", 3, QStringLiteral(u"粘土混り砂礫"), 3, QStringLiteral(u"粘土混り")},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    QTemporaryDir dir;
    TFixedDevice fixed(Quality(300));
    ZrPrinter()->setOutputFormat(QPrinter::PdfFormat);
    ZrPrinter()->setOutputFileName(dir.filePath("clip.pdf"));
    TZrDrawPrinter printer;
    ASSERT_TRUE(printer.BeginPrint());
    printer.BeginDraw();
    const auto region = printer.CreateClipRegion(5000, 5000, 16000, 20000);
    printer.SelectClipRegion(region.get());
    printer.SetFontHeight(300);
    printer.SetStandardFont(c.Font);
    const bool vertical = c.Font == 3;
    // Where along the text the edge runs, in page units from the text's start.
    const auto along = [&](int characters) {
      const QSize size = printer.MeasureText(c.Text.left(characters));
      return (vertical ? size.height() : size.width()) / printer.DotsPerUnitX();
    };
    const int edge = static_cast<int>((along(c.Before) + along(c.Before + 1)) / 2);
    if (vertical)
      printer.DrawString(8000, 20000 - edge, 1 + 8, c.Text);
    else
      printer.DrawString(5000 - edge, 10000, 1 + 8, c.Text);
    printer.ClearClipRegion();
    printer.EndDraw();
    ASSERT_TRUE(printer.EndPrint());
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {dir.filePath("clip.pdf"), QStringLiteral("-")});
    tool.waitForFinished(30000);
    const QString text = QString::fromUtf8(tool.readAllStandardOutput()).remove(u'\n').remove(u' ').remove(u'\f');
    EXPECT_EQ(text, c.Shown) << text.toStdString();
  }
}

// The printer back end on a sheet of our own instead of a print job.
struct TSheetPrinter : TZrDrawPrinter {
  using TZrDrawGDI::SetCanvas;
};

TEST(DrawPrinter, PrintsPicturesThroughTheBitmapRoutine) {
  TFixedDevice fixed(Quality(254));  // one dot per 0.1 mm
  TSheetPrinter printer;
  printer.ResetResolution();
  QImage sheet(120, 120, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  QPainter painter(&sheet);
  printer.SetCanvas(&painter);
  QImage indexed(2, 2, QImage::Format_Indexed8);
  indexed.setColorTable({qRgb(250, 0, 0), qRgb(0, 0, 250)});
  indexed.setPixel(0, 0, 0);
  indexed.setPixel(1, 0, 1);
  indexed.setPixel(0, 1, 1);
  indexed.setPixel(1, 1, 0);
  // 1 mm to 9 mm: dots 10 to 90, each picture pixel 40 dots, unsmoothed.
  printer.DrawPicture(100, 100, 800, 800, &indexed, 2, 2, QStringLiteral("core.jpg"));
  const QImage unreadable;
  printer.DrawPicture(0, 0, 1000, 1000, &unreadable, 0, 0, QString());
  printer.SetCanvas(nullptr);
  painter.end();
  EXPECT_EQ(sheet.pixel(9, 9), qRgb(255, 255, 255));
  EXPECT_EQ(sheet.pixel(10, 10), qRgb(250, 0, 0));
  EXPECT_EQ(sheet.pixel(49, 10), qRgb(250, 0, 0));
  EXPECT_EQ(sheet.pixel(50, 10), qRgb(0, 0, 250));
  EXPECT_EQ(sheet.pixel(89, 89), qRgb(250, 0, 0));
  EXPECT_EQ(sheet.pixel(10, 89), qRgb(0, 0, 250));
  EXPECT_EQ(sheet.pixel(90, 90), qRgb(255, 255, 255));
}


// A text condensed into a narrow cell on the printer: its width shrinks, its height stays that
// of the same text drawn at full width (the 9 point kanji stand about 2.7 mm tall).
TEST(DrawPrinter, FittedTextKeepsItsHeightOnTheSheet) {
  TFixedDevice fixed(Quality(600));
  const QString name = QStringLiteral(u"標準貫入試験");
  auto inkOf = [&](int maxWidth) {
    TSheetPrinter printer;
    printer.ResetResolution();
    QImage sheet(1200, 400, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    printer.SetCanvas(&painter);
    printer.BeginDraw();
    printer.SetFontHeight(static_cast<int>(9 * 29.6));
    printer.SetFontWidthRatio(100);
    printer.DrawStringFit(2500, 800, maxWidth, 34, name);
    printer.EndDraw();
    printer.SetCanvas(nullptr);
    painter.end();
    return ZrInkBox(sheet, sheet.rect());
  };
  const QRect wide = inkOf(10000), narrow = inkOf(420);
  ASSERT_FALSE(wide.isEmpty());
  ASSERT_FALSE(narrow.isEmpty());
  EXPECT_LE(narrow.width(), 420 * 600 / 2540 + 2);
  EXPECT_GE(narrow.height(), wide.height() - 2);
}

// The same through a print job: the PDF's sheet rendered at 600 dpi.
TEST(DrawPrinter, FittedTextKeepsItsHeightInThePdf) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) GTEST_SKIP() << "no pdftoppm";
  QTemporaryDir dir;
  ZrPrinter()->setOutputFormat(QPrinter::PdfFormat);
  ZrPrinter()->setOutputFileName(dir.filePath("fit.pdf"));
  const int resolution = ZrPrinter()->resolution();
  ZrPrinter()->setResolution(300);
  const QString name = QStringLiteral(u"標準貫入試験");
  TZrDrawPrinter printer;
  ASSERT_TRUE(printer.BeginPrint());
  printer.SetPrintOffset(0, 0);
  printer.BeginDraw();
  printer.SetFontHeight(static_cast<int>(9 * 29.6));
  printer.SetFontWidthRatio(100);
  printer.DrawStringFit(3000, 1000, 10000, 34, name);
  printer.DrawStringFit(3000, 2000, 420, 34, name);
  printer.EndDraw();
  printer.EndPrint();
  ZrPrinter()->setResolution(resolution);
  QProcess tool;
  tool.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("600"), QStringLiteral("-png"),
                                          QStringLiteral("-singlefile"), QStringLiteral("-x"), QStringLiteral("0"),
                                          QStringLiteral("-y"), QStringLiteral("0"), QStringLiteral("-W"),
                                          QStringLiteral("1600"), QStringLiteral("-H"), QStringLiteral("600"),
                                          dir.filePath("fit.pdf"), dir.filePath("fit")});
  ASSERT_TRUE(tool.waitForFinished(60000));
  const QImage sheet(dir.filePath("fit.png"));
  ASSERT_FALSE(sheet.isNull());
  // 10 mm and 20 mm down: the texts' bottoms; the bands 0 to 15 mm and 15 to 25 mm hold one each.
  const QRect wide = ZrInkBox(sheet, QRect(0, 0, 1600, 354)), narrow = ZrInkBox(sheet, QRect(0, 354, 1600, 246));
  ASSERT_FALSE(wide.isEmpty());
  ASSERT_FALSE(narrow.isEmpty());
  EXPECT_LE(narrow.width(), 420 * 600 / 2540 + 2);
  EXPECT_GE(narrow.height(), wide.height() - 2);
}

// --- fit to the printable area ---
// A 600 dpi printer whose device context counts 254 dots an inch, so that dots become paper
// units by ten: a printable area of w x h units, margins of m units.
TZrPageDevice FitDevice(int w, int h, int left, int top) {
  TZrPageDevice device = Quality(600);
  device.LogPixelsX = device.LogPixelsY = 254;
  device.PageWidth = w / 10;
  device.PageHeight = h / 10;
  device.PhysicalOffsetX = left / 10;
  device.PhysicalOffsetY = top / 10;
  return device;
}

TEST(DrawPrinter, FitsTheDrawingIntoThePrintableArea) {
  struct TCase {
    const char* Name;
    TZrPageDevice Device;
    int Left, Top, Right, Bottom;
    double Factor;  // drawing scale / resolution, both axes
    int OffsetX, OffsetY;
  };
  const TCase cases[] = {
      {"fits: nothing changes", FitDevice(20300, 29000, 350, 350), 2000, 1000, 20000, 28700, 1.0, -350, -350},
      {"too low: the height decides", FitDevice(20300, 27000, 350, 350), 2000, 1000, 20000, 28700,
       0.995 * 27000 / 27700, -350, -350},
      {"left margin inside the drawing's edge", FitDevice(20300, 29000, 2500, 350), 2000, 1000, 20000, 28700, 1.0,
       -2000, -350},
      {"top margin inside the drawing's edge", FitDevice(20300, 29000, 350, 1200), 2000, 1000, 20000, 28700, 1.0,
       -350, -1000},
      {"too wide and low: the width decides", FitDevice(15000, 29000, 350, 350), 2000, 1000, 20000, 5000,
       0.995 * 15000 / 18000, -350, -350},
      {"an empty extent is ignored", FitDevice(15000, 20000, 2500, 350), 2000, 1000, 2000, 28700, 1.0, -2500, -350},
      {"a reversed extent is ignored", FitDevice(15000, 20000, 2500, 350), 20000, 1000, 2000, 28700, 1.0, -2500, -350},
  };
  QTemporaryDir dir;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TFixedDevice fixed(c.Device);
    ZrPrinter()->setOutputFormat(QPrinter::PdfFormat);
    ZrPrinter()->setOutputFileName(dir.filePath("fit.pdf"));
    TZrDrawIF draw;
    ASSERT_TRUE(draw.SetType(3));
    auto* printer = dynamic_cast<TZrDrawPrinter*>(draw.BackEnd());
    ASSERT_NE(printer, nullptr);
    ASSERT_TRUE(draw.BeginPrint());
    EXPECT_EQ(printer->PrintableWidth(), c.Device.PageWidth * 10);
    draw.BeginDraw();
    draw.FitToPage(c.Left, c.Top, c.Right, c.Bottom);
    // Fitting twice does not compound.
    draw.FitToPage(c.Left, c.Top, c.Right, c.Bottom);
    EXPECT_NEAR(printer->DotsPerUnitX() / printer->ResolutionX(), c.Factor, 1e-12);
    EXPECT_NEAR(printer->DotsPerUnitY() / printer->ResolutionY(), c.Factor, 1e-12);
    EXPECT_DOUBLE_EQ(printer->ResolutionX(), 600 / 2540.0);
    EXPECT_EQ(printer->PrintOffsetX(), c.OffsetX);
    EXPECT_EQ(printer->PrintOffsetY(), c.OffsetY);
    // The next sheet keeps the fit; a new resolution read ends it.
    EXPECT_TRUE(draw.NewPage());
    EXPECT_NEAR(printer->DotsPerUnitY() / printer->ResolutionY(), c.Factor, 1e-12);
    EXPECT_EQ(printer->PrintOffsetX(), c.OffsetX);
    draw.ResetPrinterResolution();
    EXPECT_DOUBLE_EQ(printer->DotsPerUnitY(), printer->ResolutionY());
    draw.EndDraw();
    draw.EndPrint();
  }
  // The shrink of a 27700-wide drawing into a 27000-wide printable area: 0.995 of the tighter side.
  EXPECT_NEAR(0.995 * 27000 / 27700, 0.969856, 1e-6);
}

TEST(DrawPrinter, FitToPageDoesNothingOffThePrinter) {
  TFixedDevice fixed(FitDevice(15000, 20000, 2500, 350));
  for (int type : {0, 1, 2}) {
    TZrDrawIF draw;
    ASSERT_TRUE(draw.SetType(type));
    draw.FitToPage(2000, 1000, 20000, 28700);
    EXPECT_FALSE(draw.NewPage());
    EXPECT_EQ(draw.GetPrinterDotsPerUnitY(), 0.0);
  }
  // A printer back end outside a job keeps its defaults until a job reads the printer.
  TZrDrawPrinter printer;
  EXPECT_EQ(printer.PrintableWidth(), 210000);
  EXPECT_EQ(printer.PrintableHeight(), 297000);
  printer.FitToPage(2000, 1000, 20000, 28700);
  EXPECT_DOUBLE_EQ(printer.DotsPerUnitX(), 1200 / 2540.0);
}

}  // namespace
