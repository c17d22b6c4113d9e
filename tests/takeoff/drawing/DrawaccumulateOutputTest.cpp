// The calculation drawings of two sample logs (Br5, BH-1 of the take-off fixture) on the real
// back ends: printed to PDF (both pages, fitted to the printable area), written as DXF and
// replayed from the metafile into a picture.
#include "Drawaccumulate.h"

#include "Bedaccumulatesettingdata.h"
#include "Hachcorrection.h"
#include "TakeoffFixture.h"
#include "ZrDrawIF.h"
#include "ZrDrawPrinter.h"
#include "ZrMetafile.h"
#include "ZrTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QString StandardHachFile() {
  const QString installed = ZrTestBinDir() + u"/org/Drillsuite/default.vbhach"_s;
  if (QFileInfo::exists(installed)) return installed;
  return ZrTestDataDir() + u"/../../drawing/hatch/data/default.vbhach"_s;
}

constexpr int kBr5 = 2;
constexpr int kBh1 = 3;

QString RunTool(const QString& program, const QStringList& args) {
  QProcess tool;
  tool.start(program, args);
  tool.waitForFinished(60000);
  return QString::fromUtf8(tool.readAllStandardOutput());
}

// The text of one page (all pages for 0), without blanks and line breaks.
QString PdfText(const QString& pdf, int page = 0) {
  QStringList args;
  if (page > 0) args << u"-f"_s << QString::number(page) << u"-l"_s << QString::number(page);
  QString text = RunTool(u"pdftotext"_s, args << pdf << u"-"_s);
  text.remove(u' ').remove(u'\n').remove(u'\f');
  // The face draws "～" and the wave dash with one glyph, which the extractor reads back as
  // the wave dash.
  text.replace(QChar(0x301C), QChar(0xFF5E));
  return text;
}

class DrawAccumulateOutput : public ::testing::Test {
 protected:
  void SetUp() override {
    Setting = MakeTakeoffFixture();
    Setting.CollectLaboTests();
    EXPECT_TRUE(Setting.hach_data.LoadFromFile(StandardHachFile()));
    Correction.Setup(&Setting.hach_data, {3, 4, 1, 2});
  }
  // Both pages of a boring printed into a PDF file, as the preview prints one.
  bool PrintToPdf(int index, const QString& pdf) {
    QPrinter* printer = ZrPrinter();
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdf);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageOrientation(QPageLayout::Portrait);
    TDrawAccumulate drawing;
    if (!drawing.SetType(3)) return false;
    drawing.Setup(&Setting, &Correction);
    if (!drawing.Facade->BeginPrint()) return false;
    const bool drawn = drawing.Draw(index, 0);
    drawing.Facade->EndPrint();
    printer->setOutputFileName(QString());
    Scale = drawing.Scale;
    return drawn;
  }
  // The drawing page replayed from the metafile onto an A4 image at 100 dots an inch, kept
  // among the screenshots; the share of inked pixels in a sample of the log column.
  QImage Picture(int index, const QString& file, int* scale = nullptr) {
    TDrawAccumulate drawing;
    drawing.SetType(1);
    drawing.Setup(&Setting, &Correction);
    EXPECT_TRUE(drawing.Draw(index, 1));
    if (scale) *scale = drawing.Scale;
    TZrMetafile* metafile = nullptr;
    drawing.GetMetafile(metafile);
    QImage image(827, 1169, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (metafile) {
      QPainter painter(&image);
      metafile->Play(&painter, QRectF(image.rect()));
    }
    const QString shots = ZrTestBinDir() + u"/../screenshots"_s;
    QDir().mkpath(shots);
    EXPECT_TRUE(image.save(shots + u'/' + file));
    return image;
  }
  TBedAccumulateSettingData Setting;
  THachCorrection Correction;
  int Scale = 0;
};

// Inked pixels inside a rectangle of the image.
int InkedPixels(const QImage& image, const QRect& rect) {
  int n = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x) n += image.pixel(x, y) != qRgb(255, 255, 255);
  return n;
}

TEST_F(DrawAccumulateOutput, SamplesPrintTheirA4PagesWithTheirTablesAndTitles) {
  if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty()) GTEST_SKIP() << "no pdftotext";
  ASSERT_EQ(Setting.datas.size(), 4u);
  // BH-1's first sample has a laboratory test, which gives it its second page.
  ASSERT_FALSE(Setting.datas[kBh1].samplings.empty());
  Setting.datas[kBh1].samplings[0].tests.push_back({u"粒度"_s, u"土の粒度試験"_s, kParticleSizeIndiscriminate});
  Setting.CollectLaboTests();
  QTemporaryDir dir;
  const QString shots = ZrTestBinDir() + u"/../screenshots"_s;
  QDir().mkpath(shots);
  struct TCase {
    int Index;
    const char* File;
    QStringList Texts;
    int Pages;  // Br5 has no laboratory test: no page of empty counts
  };
  const TCase cases[] = {
      {kBr5, "takeoff_drawing_br5.pdf",
       {u"岩盤ボーリング数量計算図"_s, u"Br5"_s, u"滋賀県長浜市西浅井町菅浦"_s, u"(鉛直下方)"_s, u"φ86mm"_s, u"区分不明"_s,
        u"2.60"_s}, 1},
      {kBh1, "takeoff_drawing_bh1.pdf",
       {u"岩盤ボーリング数量計算図"_s, u"BH-1"_s, u"(水平)"_s, u"80～120m以下"_s, u"83.60"_s, u"サンプリング方法"_s}, 2},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.File);
    const QString pdf = dir.filePath(QString::fromLatin1(c.File));
    ASSERT_TRUE(PrintToPdf(c.Index, pdf));
    if (c.Index == kBh1) {
      EXPECT_EQ(Scale, 800);
    }
    QFile::remove(shots + u'/' + QString::fromLatin1(c.File));
    QFile::copy(pdf, shots + u'/' + QString::fromLatin1(c.File));
    const QString info = RunTool(u"pdfinfo"_s, {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(u"Pages:\\s+"_s + QString::number(c.Pages) + u"\\b"_s))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(u"Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"_s))) << info.toStdString();
    const QString first = PdfText(pdf, 1);
    for (const QString& text : c.Texts) EXPECT_TRUE(first.contains(text)) << text.toStdString() << " in " << first.toStdString();
    EXPECT_FALSE(first.contains(u"室内土質試験数量表"_s));
    if (c.Pages < 2) continue;
    const QString second = PdfText(pdf, 2);
    EXPECT_TRUE(second.contains(u"室内土質試験数量表"_s)) << second.toStdString();
    EXPECT_TRUE(second.contains(u"孔名:"_s + Setting.datas[static_cast<std::size_t>(c.Index)].boring));
  }
}

// BH-1 with its last diameter emptied: the section of 108.10-120.00 m is drawn and counted as
// "孔径不明" (孔径 over 不明 in the hole column), its 11.90 m printed, the unset mark never.
TEST_F(DrawAccumulateOutput, ASectionWithoutDiameterPrintsUnknownNeverTheUnsetMark) {
  if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty()) GTEST_SKIP() << "no pdftotext";
  QTemporaryDir dir;
  Setting = MakeDiameterlessFixture(dir.path());
  ASSERT_EQ(Setting.datas.size(), 1u);
  ASSERT_TRUE(Setting.hach_data.LoadFromFile(StandardHachFile()));
  Correction.Setup(&Setting.hach_data, {3, 4, 1, 2});
  const QString pdf = dir.filePath(u"diameterless.pdf"_s);
  ASSERT_TRUE(PrintToPdf(0, pdf));
  if (const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !shots.isEmpty()) {
    QFile::remove(QDir(shots).filePath(u"takeoff_drawing_diameterless.pdf"_s));
    QFile::copy(pdf, QDir(shots).filePath(u"takeoff_drawing_diameterless.pdf"_s));
  }
  const QString first = PdfText(pdf, 1);
  for (const QString& text : {u"孔径不明"_s, u"φ86mm"_s, u"φ66mm"_s, u"11.90"_s})
    EXPECT_TRUE(first.contains(text)) << text.toStdString() << " in " << first.toStdString();
  EXPECT_FALSE(first.contains(u"2147483640"_s)) << first.toStdString();
}

TEST_F(DrawAccumulateOutput, DrawingPageAsDxfAuditsClean) {
  if (!QFileInfo::exists(u"/usr/bin/python3"_s)) GTEST_SKIP() << "no python";
  QTemporaryDir dir;
  const QString dxf = dir.filePath(u"br5.dxf"_s);
  TDrawAccumulate drawing;
  ASSERT_TRUE(drawing.SetType(2));
  drawing.Setup(&Setting, nullptr);
  ASSERT_TRUE(drawing.Draw(kBr5, 1));
  ASSERT_TRUE(drawing.SaveDxf(dxf));
  const QString out = RunTool(u"/usr/bin/python3"_s,
                          {u"-c"_s,
                           u"import sys, ezdxf\n"
                           u"d = ezdxf.readfile(sys.argv[1])\n"
                           u"a = d.audit()\n"
                           u"texts = [e.dxf.text for e in d.modelspace() if e.dxftype() == 'TEXT']\n"
                           u"texts += [e.text for e in d.modelspace() if e.dxftype() == 'MTEXT']\n"
                           u"print(len(a.errors), int(any('岩盤ボーリング数量計算図' in t for t in texts)),"
                           u" int(any(t == 'Br5' for t in texts)))\n"_s,
                           dxf});
  EXPECT_EQ(out.trimmed(), u"0 1 1"_s) << out.toStdString();
  // Only the DXF back end saves.
  TDrawAccumulate metafile;
  metafile.Setup(&Setting, nullptr);
  EXPECT_FALSE(metafile.SaveDxf(dir.filePath(u"none.dxf"_s)));
}

TEST_F(DrawAccumulateOutput, MetafileReplaysTheDrawingPage) {
  TDrawAccumulate drawing;
  ASSERT_TRUE(drawing.SetType(1));
  drawing.Setup(&Setting, nullptr);
  ASSERT_TRUE(drawing.Draw(kBh1, 1));
  TZrMetafile* metafile = nullptr;
  ASSERT_TRUE(drawing.GetMetafile(metafile));
  ASSERT_NE(metafile, nullptr);
  // A4 at 100 dots an inch.
  QImage image(827, 1169, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    metafile->Play(&painter, QRectF(image.rect()));
  }
  const QString shots = ZrTestBinDir() + u"/../screenshots"_s;
  QDir().mkpath(shots);
  EXPECT_TRUE(image.save(shots + u"/takeoff_drawing_bh1.png"_s));
  int ink = 0;
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2) ink += image.pixel(x, y) != qRgb(255, 255, 255);
  EXPECT_GT(ink, 2000);
  // Other back ends have no metafile, and say so with true.
  TDrawAccumulate dxf;
  dxf.SetType(2);
  TZrMetafile* none = metafile;
  EXPECT_TRUE(dxf.GetMetafile(none));
  EXPECT_EQ(none, nullptr);
}

TEST_F(DrawAccumulateOutput, ColumnsOfTheSamplesShowHatchesDepthsClassesAndSegments) {
  if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty()) GTEST_SKIP() << "no pdftotext";
  QTemporaryDir dir;
  const QString pdf = dir.filePath(u"br5.pdf"_s);
  ASSERT_TRUE(PrintToPdf(kBr5, pdf));
  const QString shots = ZrTestBinDir() + u"/../screenshots"_s;
  QFile::remove(shots + u"/takeoff_drawing_br5_columns.pdf"_s);
  QFile::copy(pdf, shots + u"/takeoff_drawing_br5_columns.pdf"_s);
  const QString first = PdfText(pdf, 1);
  for (const QString& text : {u"崖錐"_s, u"緑色岩"_s, u"D"_s, u"CL"_s, u"φ"_s, u"86"_s, u"66"_s, u"2.60"_s, u"0.25"_s,
                              u"2.15"_s, u"1.00"_s, u"凡例"_s})
    EXPECT_TRUE(first.contains(text)) << text.toStdString() << " in " << first.toStdString();

  // The picture: hatches inside the log column (x 37 to 46 mm, at 100 dots an inch 146 to 181).
  const QImage br5 = Picture(kBr5, u"takeoff_drawing_br5_columns.png"_s);
  EXPECT_GT(InkedPixels(br5, QRect(150, 230, 28, 200)), 800);

  // BH-1: forty layers at 1:800.
  ASSERT_EQ(Setting.datas[kBh1].rock_soils.size(), 40u);
  int scale = 0;
  const QImage bh1 = Picture(kBh1, u"takeoff_drawing_bh1_columns.png"_s, &scale);
  EXPECT_EQ(scale, 800);
  EXPECT_GT(InkedPixels(bh1, QRect(150, 230, 28, 560)), 2400);

  // Three holes with parts of two classes each.
  TAccumulateData& three = Setting.datas[kBr5];
  three.borings.push_back(three.borings.front());
  three.borings.push_back(three.borings.front());
  three.borings.back().is_all_core = false;
  for (TAccumulateSoil& soil : three.rock_soils)
    for (TAccumulateSoilSub& part : soil.subs) {
      part.type2 = Setting.soil_type.Names[2];
      part.type1_per = 60;
    }
  const QImage holes = Picture(kBr5, u"takeoff_drawing_three_holes.png"_s);
  EXPECT_GT(InkedPixels(holes, QRect(150, 230, 28, 200)), 800);
}

}  // namespace
