// The result graphs on whole pages of the shared samples: printed into PDFs whose text is read
// back, written as DXF files that ezdxf audits, and pictured from the metafile.

#include "SLogPageFixture.h"

#include "ZrDrawPrinter.h"
#include "ZrMetafile.h"
#include "Sitetestdata.h"
#include "ZrTempHome.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// The folder sits beside the test binaries' directory, and mkpath succeeds when it already exists,
// so PrintedText and Picture can build their paths from it directly.
QString Shots() {
  const QString shots = ZrTestBinDir() + u"/../screenshots"_s;
  QDir().mkpath(shots);
  return shots;
}

// Lays the page out, then draws it between BeginDraw and EndDraw. A failed layout returns false
// before any drawing is opened. Type 2, the DXF page, also needs its extents handed over first,
// which are known only after Layout has filled Page.
bool DrawOn(TSLogTestLog& t, const TBoringLogData& doc) {
  if (!t.Layout(doc)) return false;
  if (t.Type == 2) t.Log->SetExtents(t.Page.Left, t.Page.Top, t.Page.Right, t.Page.Bottom);
  t.Log->BeginDraw();
  const bool drawn = t.Log->Draw(&doc, 0, true);
  // EndDraw runs even when Draw returned false, so a begun drawing is closed on both paths.
  t.Log->EndDraw();
  return drawn;
}

// The printed page's text, without blanks; the PDF kept under the screenshots as name.pdf.
QString PrintedText(TSLogTestLog& print, const TBoringLogData& doc, const QString& name) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath(u"page.pdf"_s);
  QPrinter* printer = ZrPrinter();
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(pdf);
  EXPECT_TRUE(print.Layout(doc));
  // Page counts hundredths of a millimetre, so a right edge of 1000 becomes a sheet 10 mm wide.
  // The size can be set only after Layout has filled Page.
  printer->setPageSize(QPageSize(QSizeF(print.Page.Right / 100.0, print.Page.Bottom / 100.0), QPageSize::Millimeter));
  printer->setResolution(300);
  EXPECT_TRUE(print.Surface().BeginPrint());
  EXPECT_TRUE(print.Log->Draw(&doc, 0, true));
  // The PDF is complete only after the print job has ended, so copying it and starting pdftotext
  // must both come later.
  print.Surface().EndPrint();
  // QFile::copy does not overwrite, so a PDF kept from an earlier run has to go first or the old
  // one would remain.
  QFile::remove(Shots() + u'/' + name + u".pdf"_s);
  QFile::copy(pdf, Shots() + u'/' + name + u".pdf"_s);
  QProcess tool;
  // The output name "-" sends the text to standard output, where it is read below.
  tool.start(u"pdftotext"_s, {pdf, u"-"_s});
  tool.waitForFinished(30000);
  QString text = QString::fromUtf8(tool.readAllStandardOutput());
  // pdftotext may break a caption with blanks or line ends depending on its placing, so all of
  // them are dropped; expected texts must therefore be written without spaces.
  return text.remove(u' ').remove(u'\n').remove(u'\f');
}

// The number of audit errors ezdxf finds in the page written as DXF; -1 when it cannot tell.
int DxfAuditErrors(TSLogTestLog& dxf, const TBoringLogData& doc) {
  EXPECT_TRUE(DrawOn(dxf, doc));
  QTemporaryDir dir;
  const QString path = dir.filePath(u"page.dxf"_s);
  EXPECT_TRUE(dxf.Log->SaveToFile(path));
  QProcess p;
  // With -c, sys.argv[0] is "-c" itself, so the path arrives as argv[1].
  p.start(u"/usr/bin/python3"_s,
          {u"-c"_s, u"import sys, ezdxf\nprint(len(ezdxf.readfile(sys.argv[1]).audit().errors))"_s, path});
  p.waitForFinished(120000);
  // An import error or a file ezdxf cannot read ends Python with a non-zero code, and the -1 then
  // fails the caller's comparison with 0.
  if (p.exitCode() != 0) return -1;
  return QString::fromUtf8(p.readAllStandardOutput()).trimmed().toInt();
}

// Returns void because the ASSERT macros need it; a fatal failure leaves this function only, and
// the calling loop goes on with its next step.
void Picture(TSLogTestLog& screen, const TBoringLogData& doc, const QString& name) {
  ASSERT_TRUE(DrawOn(screen, doc));
  TZrMetafile* metafile = nullptr;
  ASSERT_TRUE(screen.Log->GetMetafile(metafile));
  // One pixel stands for ten page units, a tenth of a millimetre: a page 1000 wide gives 100
  // pixels.
  QImage image(QSize(screen.Page.Right, screen.Page.Bottom) / 10, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    // The inner block ends the painter before the image is saved.
    QPainter painter(&image);
    metafile->Play(&painter, QRectF(image.rect()));
  }
  EXPECT_TRUE(image.save(Shots() + u'/' + name + u".png"_s));
}

struct TSampleCase {
  const char16_t* file;
  const char16_t* name;
  std::function<void(TSimpleBoringLogSettingData&)> setup;
  QStringList texts;
  // The empty default lets a case leave this out when its sample already holds the data it prints.
  std::function<void(TBoringLogData&)> data = [](TBoringLogData&) {};
};

TEST(SLogResultsPage, SamplesPrintTheirResultGraphs) {
  if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty()) GTEST_SKIP() << "no pdftotext";
  TZrTempHome home;
  QStringList numbers;
  for (int n = 0; n <= 50; n += 10) numbers << QString::number(n);
  const TSampleCase cases[] = {
      {kSLogSample52m, u"quicklog_slog_nvalue", [](TSimpleBoringLogSettingData&) {},
       QStringList{u"N値"_s} + numbers},
      {u"BOREHOLE_FUKUI_18000234650901407-BED0001.xml", u"quicklog_slog_lugeon_rqd",
       [](TSimpleBoringLogSettingData& s) {
         s.lugeon.show = true;
         s.rqd.show = true;
         s.rqd.show_text = true;
       },
       {u"ルジオン"_s, u"(換算ルジオン値)"_s, u"RQD(%)"_s}},
      {u"BOREHOLE_K-NET_BED10118000010002.xml", u"quicklog_slog_ps",
       [](TSimpleBoringLogSettingData& s) { s.ps_wave.show = true; },
       {u"P波(m/sec)"_s, u"S波(m/sec)"_s}},
      {u"BOREHOLE_FUKUI_18000230751502402-BED0001.xml", u"quicklog_slog_permeability",
       [](TSimpleBoringLogSettingData& s) {
         s.permeability.show = true;
         s.permeability.show_text = true;
       },
       {u"透水係数(cm/sec)"_s, u"2.50E-03"_s},
       // The samples hold no permeability test: one of 2.5 x 10^-5 m/s over 5-6 m.
       [](TBoringLogData& doc) {
         TPermeability test;
         test.UpperDepth = TDepth(5.0);
         test.Depth = TDepth(6.0);
         // The same value in cm/s is a hundred times larger, 2.5E-03, which is why the expected
         // text reads 2.50E-03.
         test.Coefficient = u"2.5E-05"_s;
         doc.DataLists.Permeabilities = {test};
       }},
  };
  for (const TSampleCase& c : cases) {
    const QString file = QString::fromUtf16(c.file);
    const QString name = QString::fromUtf16(c.name);
    SCOPED_TRACE(file.toStdString());
    // Loaded afresh for each case, so what data() changes does not reach the next one.
    TBoringLogData doc = SLogSample(file);
    c.data(doc);
    // Printer, screen and DXF each get their own log and the same setup, because laying out writes
    // positions into the log's Setting.
    TSLogTestLog print(3, false);
    c.setup(print.Setting);
    const QString text = PrintedText(print, doc, name);
    for (const QString& expected : c.texts)
      EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " in " << text.toStdString();
    TSLogTestLog screen(1, false);
    c.setup(screen.Setting);
    Picture(screen, doc, name);
    // Without the interpreter only the audit is left out; the PDF check and the picture are done
    // by then.
    if (!QFileInfo::exists(u"/usr/bin/python3"_s)) continue;
    TSLogTestLog dxf(2, false);
    c.setup(dxf.Setting);
    EXPECT_EQ(DxfAuditErrors(dxf, doc), 0);
  }
}

}  // namespace
