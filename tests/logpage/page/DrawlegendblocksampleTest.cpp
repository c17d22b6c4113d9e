// The legend block of a real document with the 2015 SPT soil layout and short laboratory-test
// names: every legend stays inside the block's frame on both page widths, the printed legend
// page carries the titles, and a picture of the block is kept under ZR_DRAWING_DUMP.
#include "Bedioreadfile.h"
#include "Boringlogdata.h"
#include "Columncatalogue.h"
#include "Drawlog.h"
#include "Drawlogparts.h"
#include "Hachcorrection.h"
#include "Logviewersettingdata.h"
#include "ZrDrawIF.h"
#include "ZrDrawPrinter.h"
#include "ZrDrawRecorder.h"
#include "ZrMetafile.h"
#include "ZrTestSupport.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Reads a real borehole document, lays it out and draws its legend block through three outputs:
// recorded calls, a printed PDF and a metafile painted to an image. Layout has to run before a
// drawer gets its settings, since it fills the settings and the hatch data that the drawer points
// to. CalcPageSize comes next, because it marks the used short names and works out the log's
// extent and LegendHeight, from which the tests derive the block's place. Tests that need
// something other than Layout's defaults change it after that call.
class LegendBlockSample : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ReadBedFile(
        ZrTestDataPath(u"boring-xml/BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml"_s), Doc, false));
  }
  // The soil_spt_2015 defaults on the page width, names "short", legends below the log.
  void Layout(int pageWidth) {
    // Comes first, since it puts the log type's defaults in place and the lines below adjust them.
    Setting.SetLogType(ltSoilSpt2015, true);
    Setting.SetPageWidth(pageWidth);
    Setting.laboratory_test.text_method = 1;
    Setting.legend_setting.show = true;
    Setting.legend_setting.to_other_page = false;
    ASSERT_TRUE(Setting.hach_data.LoadFromFile(ZrTestDataPath(u"../../drawing/hatch/data/default.vbhach"_s)));
    // Hach is given the address of the hatch data inside Setting, so the file is loaded before and
    // both stay members of the same fixture.
    Hach.Setup(&Setting.hach_data, Setting.log.priority);
    Hach.CollectDocument(Doc);
  }
  TBoringLogData Doc;
  TLogViewerSettingData Setting;
  THachCorrection Hach;
};

TEST_F(LegendBlockSample, NoLegendPassesTheBlocksFrameOnEitherWidth) {
  for (int pageWidth : {pwA4, pwA3}) {
    Layout(pageWidth);
    auto back = std::make_unique<TZrDrawRecorder>();
    TZrDrawRecorder* recorder = back.get();
    // The sample's tests bear short names already ("粒度"); one entry that stands for such a
    // name is marked by the measuring pass and listed by the key.
    Setting.laboratory_test.short_texts.emplace_back(u"Gr"_s, u"粒度"_s);
    TDrawLog log(std::move(back), 1);
    log.SetSetting(&Setting, &Hach);
    log.CalcPageSize(&Doc);
    // 1200 is the height of a block with only title and frame, so more means that legends were
    // measured.
    ASSERT_GT(log.LegendHeight, 1200);
    log.Draw(&Doc, 0, false, false);
    const int left = log.LogLeft, top = log.LogTop + log.LogBottomY + 300;
    const int right = left + log.LogWidth, bottom = top + log.LegendHeight;
    const QList<TZrDrawCall>& calls = recorder->Calls();
    qsizetype first = -1, frame = -1;
    // The last match wins for both. The frame closes the block, so the calls from the title up to
    // it are the block's content.
    for (qsizetype i = 0; i < calls.size(); ++i) {
      if (calls[i].Name == u"DrawString" && calls[i].Text == u"<凡例>"_s) first = i;
      if (calls[i].Name == u"Rectangle") frame = i;
    }
    ASSERT_GE(first, 0);
    ASSERT_GT(frame, first);
    EXPECT_EQ(calls[frame].Args, (QList<int>{left, top, log.LogWidth, log.LegendHeight, 0}));
    int checked = 0;
    QStringList texts;
    for (qsizetype i = first; i < frame; ++i) {
      const TZrDrawCall& c = calls[i];
      const QList<int>& a = c.Args;
      int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
      if (c.Name == u"MoveTo" || c.Name == u"LineTo" || c.Name == u"DrawString") {
        x0 = x1 = a[0];
        y0 = y1 = a[1];
      } else if (c.Name == u"DrawStringFit") {
        x0 = x1 = a[0];
        y0 = y1 = a[1];
        if ((a[3] & 7) == 1) x1 = a[0] + a[2];
        if ((a[3] & 7) == 2) x0 = a[0] - a[2] / 2, x1 = a[0] + a[2] / 2;
      } else if (c.Name == u"FillRect") {
        // Two corners, not a corner and a size.
        x0 = a[0], y0 = a[1], x1 = a[2], y1 = a[3];
      } else if (c.Name == u"Circle") {
        // Centre and radius, widened to the enclosing square.
        x0 = a[0] - a[2], y0 = a[1] - a[2], x1 = a[0] + a[2], y1 = a[1] + a[2];
      } else {
        // Calls without a position checked here are left out and not counted.
        continue;
      }
      ++checked;
      if (!c.Text.isEmpty()) texts << c.Text;
      EXPECT_TRUE(x0 >= left && x1 <= right && y0 >= top && y1 <= bottom)
          << pageWidth << " " << c.ToString().toStdString() << " block " << left << "," << top << " - "
          << right << "," << bottom;
    }
    // Keeps the test from passing because hardly anything was drawn.
    EXPECT_GT(checked, 200);
    const QString all = texts.join(u'|');
    for (const QString& title : {u"相対密度・稠度"_s, u"試料採取"_s, u"室内試験"_s})
      EXPECT_TRUE(all.contains(title)) << pageWidth << " " << title.toStdString();
    int marked = 0;
    for (const TLaboShortText& t : Setting.laboratory_test.short_texts) {
      if (!t.used) continue;
      ++marked;
      EXPECT_TRUE(texts.contains(t.short_name) || all.contains(t.short_name))
          << pageWidth << " " << t.short_name.toStdString();
    }
    // Without a marked name the loop above would check nothing; the entry added before measuring
    // has to be among them.
    EXPECT_GT(marked, 0) << pageWidth;
  }
}

TEST_F(LegendBlockSample, PrintedLegendPageCarriesTheTitles) {
  if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty()) GTEST_SKIP() << "pdftotext is not available";
  Layout(pwA4);
  // After Layout, which switches this off.
  Setting.legend_setting.to_other_page = true;
  QTemporaryDir dir;
  const QString pdf = dir.filePath(u"legend.pdf"_s);
  TDrawLog log;
  log.SetDrawType(3);
  log.SetSetting(&Setting, &Hach);
  log.CalcPageSize(&Doc);
  // The block is on its own page, so the log's page reserves nothing for it.
  EXPECT_EQ(log.LegendHeight, 0);
  GetLogExtent(log, log.LogLeft, log.LogWidth);
  // Format, file, page size and resolution have to be set before BeginPrint starts the job.
  QPrinter* printer = ZrPrinter();
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(pdf);
  printer->setPageSize(QPageSize(QPageSize::A4));
  printer->setResolution(300);
  ASSERT_TRUE(log.Facade->BeginPrint());
  EXPECT_TRUE(log.DrawLegendPage(&Doc));
  // Ends the job so that the PDF is complete before pdftotext opens it.
  log.Facade->EndPrint();
  QProcess tool;
  // The dash sends the text to standard output, where it is read below.
  tool.start(u"pdftotext"_s, {pdf, u"-"_s});
  ASSERT_TRUE(tool.waitForFinished(30000));
  const QString text = QString::fromUtf8(tool.readAllStandardOutput());
  for (const QString& title : {u"<凡例>"_s, u"相対密度・稠度"_s, u"試料採取"_s, u"室内試験"_s})
    EXPECT_TRUE(text.contains(title)) << title.toStdString() << "\n" << text.toStdString();
}

TEST_F(LegendBlockSample, BlockPaintsOnTheScreenMetafile) {
  for (int pageWidth : {pwA4, pwA3}) {
    Layout(pageWidth);
    TDrawLog log;
    log.SetSetting(&Setting, &Hach);
    log.SetDrawType(1);
    // Set before drawing, so that Draw records into the metafile fetched afterwards.
    log.Facade->SetMetafileMode(1);
    const int height = log.CalcPageSize(&Doc);
    ASSERT_TRUE(log.Draw(&Doc, 0, false, false));
    TZrMetafile* metafile = log.GetMetafile();
    ASSERT_NE(metafile, nullptr);
    // The whole page at 1/10, then the block cut out.
    QImage page(QSize(log.PageWidth, height) / 10, QImage::Format_RGB32);
    // A new QImage has undefined pixels, and the ink count takes everything that is not white as
    // drawn.
    page.fill(Qt::white);
    QPainter painter(&page);
    metafile->Play(&painter, QRectF(page.rect()));
    // Painting has to be finished before the image is copied and read.
    painter.end();
    const int top = (log.LogTop + log.LogBottomY + 300) / 10;
    // The two extra rows make up for the division by 10 rounding down, so the lower frame line is
    // not cut off.
    const QImage block = page.copy(0, top, page.width(), log.LegendHeight / 10 + 2);
    int ink = 0;
    // Counts the pixels that are not white. Format_RGB32 reads back with full alpha, so an
    // untouched pixel equals qRgb white.
    for (int yy = 0; yy < block.height(); ++yy)
      for (int xx = 0; xx < block.width(); ++xx) ink += block.pixel(xx, yy) != qRgb(255, 255, 255);
    EXPECT_GT(ink, 5000) << pageWidth;
    // The picture is written only if the variable names a folder; the page width in the file name
    // keeps the two pictures apart.
    const QString folder = qEnvironmentVariable("ZR_DRAWING_DUMP");
    if (!folder.isEmpty()) block.save(QDir(folder).filePath(u"legend-block-%1.png"_s.arg(pageWidth)));
  }
}

}  // namespace
