// Whole simplified-log pages of the shared samples on the real back ends: every sample on every
// back end, every sample written as SXF in both forms (checked and read back), and the 52 m
// sample pictured, printed into a PDF, written as DXF and as SXF.

#include "SLogPageFixture.h"

#include "ZrDrawPrinter.h"
#include "ZrKnownFolders.h"
#include "ZrMetafile.h"
#include "ZrSxfCheck.h"
#include "ZrTempHome.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

QString Sample52m() { return QString::fromUtf16(kSLogSample52m); }

// One redraw on the log's own back ends, as the main window and the exports run it.
bool DrawPage(TSLogTestLog& t, const TBoringLogData& doc, int type) {
  t.Type = type;
  if (!t.Layout(doc)) return false;
  if (type == 2 || type == 4) t.Log->SetExtents(t.Page.Left, t.Page.Top, t.Page.Right, t.Page.Bottom);
  t.Log->BeginDraw();
  const bool drawn = t.Log->Draw(&doc, 0, true);
  t.Log->EndDraw();
  return drawn;
}

QString RunPython(const QStringList& args) {
  QProcess p;
  p.start(u"/usr/bin/python3"_s, args);
  p.waitForFinished(120000);
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The samples of tests/data/boring-xml; the page cases below take one sample each (the
// parameter is its place in name order), so that a run takes them side by side.
constexpr int kSamples = 10;

class SLogPageBackEnd : public testing::TestWithParam<int> {};

TEST_P(SLogPageBackEnd, EverySampleDrawsOnEveryBackEnd) {
  TZrTempHome home;
  const QStringList names =
      QDir(ZrTestDataPath(u"boring-xml"_s)).entryList({u"*.xml"_s}, QDir::Files, QDir::Name);
  ASSERT_EQ(names.size(), kSamples);
  const QString& name = names[GetParam()];
  SCOPED_TRACE(name.toStdString());
  const TBoringLogData doc = SLogSample(name);
  for (const int type : {0, 1, 2, 4}) {
    SCOPED_TRACE(type);
    TSLogTestLog t(type, false);
    ASSERT_TRUE(DrawPage(t, doc, type));
    EXPECT_GT(t.Page.Right, 1000);
    EXPECT_GT(t.Page.Bottom - t.Page.Top, 800);
  }
}

INSTANTIATE_TEST_SUITE_P(Samples, SLogPageBackEnd, testing::Range(0, kSamples));

// Every sample as the export writes it, in both forms: each file passes the shared checker, and
// both read back as the same drawing, with the texts and circles the surface drew. One case a
// sample, since reading back and checking each file runs the Python readers.
class SLogPageSxf : public testing::TestWithParam<int> {};

TEST_P(SLogPageSxf, EverySampleSxfPassesTheCheckerAndReadsBackAsDrawn) {
  TZrTempHome home;
  ASSERT_TRUE(QDir().mkpath(ZrDocumentsFolder()));
  ZrSetProgramFolder(ZrTestBinDir());
  QTemporaryDir dir;
  QStringList written;
  const QStringList names =
      QDir(ZrTestDataPath(u"boring-xml"_s)).entryList({u"*.xml"_s}, QDir::Files, QDir::Name);
  ASSERT_EQ(names.size(), kSamples);
  const QString& name = names[GetParam()];
  SCOPED_TRACE(name.toStdString());
  const TBoringLogData doc = SLogSample(name);
  TSLogTestLog recorded(4, true);
  ASSERT_TRUE(DrawPage(recorded, doc, 4));
  TSLogTestLog sxf(4, false);
  ASSERT_TRUE(DrawPage(sxf, doc, 4));
  QStringList drawnTexts;
  int circles = 0;
  int arcs = 0;
  for (const TZrDrawCall& c : recorded.Recorder->Calls()) {
    if (c.Name == u"DrawString"_s && !c.Text.isEmpty()) drawnTexts << c.Text;
    if (c.Name == u"Circle"_s && c.Args[3] == 0) ++circles;
    if (c.Name == u"Arc"_s) ++arcs;
  }
  std::sort(drawnTexts.begin(), drawnTexts.end());
  QJsonArray forms[2];
  for (int form = 0; form < 2; ++form) {
    const QString path = dir.filePath(QFileInfo(name).completeBaseName() + (form == 0 ? u".sfc"_s : u".p21"_s));
    ASSERT_TRUE(sxf.Log->SaveToSxfFile(path));
    written << path;
    const QJsonObject file =
        QJsonDocument::fromJson(RunPython({QStringLiteral(ZR_P21_READER), path}).toUtf8()).object();
    const QJsonObject counts = file[u"counts"_s].toObject();
    EXPECT_EQ(counts[u"TEXT"_s].toInt(), drawnTexts.size());
    EXPECT_EQ(counts[u"CIRCLE"_s].toInt(), circles);
    EXPECT_GE(counts[u"ARC"_s].toInt(), arcs);
    EXPECT_EQ(counts[u"LAYER"_s].toInt(), 1);
    QStringList texts;
    QJsonArray sheet;
    forms[form] = file[u"instances"_s].toArray();
    for (const QJsonValue& i : forms[form]) {
      if (i[u"name"_s].toString() == u"TEXT"_s) texts << i[u"params"_s].toArray().at(3)[u"str"_s].toString();
      if (i[u"name"_s].toString() == u"SHEET"_s) sheet = i[u"params"_s].toArray();
    }
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, drawnTexts);
    ASSERT_EQ(sheet.size(), 5);
    EXPECT_EQ(sheet.at(3).toInt(), std::max(recorded.Page.Right, 21000) / 100);
    EXPECT_EQ(sheet.at(4).toInt(), std::max(recorded.Page.Bottom, 29700) / 100);
  }
  // Record for record, coordinates to the format's precision.
  EXPECT_TRUE(ZrSxfSameAsRead(forms[1], forms[0]));
  ZrSetProgramFolder(QString());
  if (ZrSxfCheckerPath().isEmpty()) GTEST_SKIP() << "sxfcheck.py is not beside the repository";
  EXPECT_EQ(ZrSxfCheck(written), QString());
}

INSTANTIATE_TEST_SUITE_P(Samples, SLogPageSxf, testing::Range(0, kSamples));

TEST(SLogPage, SamplePictureAndPrintedText) {
  TZrTempHome home;
  const TBoringLogData doc = SLogSample(Sample52m());
  ASSERT_EQ(doc.Info.TotalLength.GetValue(), 5221000);

  // The metafile replayed at 0.1 mm a pixel.
  TSLogTestLog screen(1, false);
  ASSERT_TRUE(DrawPage(screen, doc, 1));
  TZrMetafile* metafile = nullptr;
  ASSERT_TRUE(screen.Log->GetMetafile(metafile));
  ASSERT_NE(metafile, nullptr);
  QImage image(QSize(screen.Page.Right, screen.Page.Bottom) / 10, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    metafile->Play(&painter, QRectF(image.rect()));
  }
  const QString shots = ZrTestBinDir() + u"/../screenshots"_s;
  QDir().mkpath(shots);
  EXPECT_TRUE(image.save(shots + u"/quicklog_slog_52m.png"_s));
  int ink = 0;
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2) ink += image.pixel(x, y) != qRgb(255, 255, 255);
  EXPECT_GT(ink, 1000);

  // The printer back end into a PDF as large as the page.
  if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty()) GTEST_SKIP() << "no pdftotext";
  QTemporaryDir dir;
  const QString pdf = dir.filePath(u"slog.pdf"_s);
  TSLogTestLog print(3, false);
  QPrinter* printer = ZrPrinter();
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(pdf);
  ASSERT_TRUE(print.Layout(doc));
  printer->setPageSize(QPageSize(QSizeF(print.Page.Right / 100.0, print.Page.Bottom / 100.0), QPageSize::Millimeter));
  printer->setResolution(300);
  ASSERT_TRUE(print.Surface().BeginPrint());
  ASSERT_TRUE(print.Log->Draw(&doc, 0, true));
  print.Surface().EndPrint();
  QFile::copy(pdf, shots + u"/quicklog_slog_52m.pdf"_s);
  QProcess tool;
  tool.start(u"pdftotext"_s, {pdf, u"-"_s});
  tool.waitForFinished(30000);
  QString text = QString::fromUtf8(tool.readAllStandardOutput());
  text.remove(u' ').remove(u'\n').remove(u'\f');
  for (const QString& expected : {u"TrmBrNo.2"_s, u"T.P.6.44m"_s, u"Dep.=52.21m"_s})
    EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " in " << text.toStdString();
  QProcess fonts;
  fonts.start(u"pdffonts"_s, {pdf});
  fonts.waitForFinished(30000);
  EXPECT_TRUE(QString::fromUtf8(fonts.readAllStandardOutput()).contains(u"IPAex"_s));
}

TEST(SLogPage, SampleDxfIsInMetresAtTheHoleMouthElevation) {
  TZrTempHome home;
  const TBoringLogData doc = SLogSample(Sample52m());
  TSLogTestLog t(2, false);
  ASSERT_TRUE(DrawPage(t, doc, 2));
  QTemporaryDir dir;
  const QString dxf = dir.filePath(u"slog.dxf"_s);
  ASSERT_TRUE(t.Log->SaveToFile(dxf));
  if (!QFileInfo::exists(u"/usr/bin/python3"_s)) GTEST_SKIP() << "no python";
  // Audit, then the vertical lines reaching from 6.44 (the hole mouth) down to 6.44 - 52.21.
  const QString out = RunPython(
      {u"-c"_s,
       u"import sys, ezdxf\n"
       u"d = ezdxf.readfile(sys.argv[1])\n"
       u"a = d.audit()\n"
       u"pts = []\n"
       u"for e in d.modelspace():\n"
       u"    if e.dxftype() == 'LINE': pts += [e.dxf.start, e.dxf.end]\n"
       u"    elif e.dxftype() == 'LWPOLYLINE': pts += [(p[0], p[1]) for p in e.get_points()]\n"
       u"    elif e.dxftype() == 'POLYLINE': pts += [v.dxf.location for v in e.vertices]\n"
       u"top = any(abs(p[1] - 6.44) < 1e-6 for p in pts)\n"
       u"bottom = any(abs(p[1] - (6.44 - 52.21)) < 1e-6 for p in pts)\n"
       u"width = max(p[0] for p in pts) - min(p[0] for p in pts)\n"
       u"print(len(a.errors), int(top), int(bottom), round(width, 3))\n"
       u"sys.exit(1 if a.has_errors else 0)"_s,
       dxf});
  const QStringList v = out.trimmed().split(u' ');
  ASSERT_EQ(v.size(), 4) << out.toStdString();
  EXPECT_EQ(v[0], u"0"_s);
  EXPECT_EQ(v[1], u"1"_s);  // the column's top at the elevation
  EXPECT_EQ(v[2], u"1"_s);  // its bottom 52.21 m below
  // In metres: the drawing spans some metres of the ground at 1:100 (not 0.01 mm units).
  const double width = v[3].toDouble();
  EXPECT_GT(width, 1.0);
  EXPECT_LT(width, 100.0);
}

TEST(SLogPage, SampleSxfHoldsWhatTheSurfaceDrew) {
  TZrTempHome home;
  ASSERT_TRUE(QDir().mkpath(ZrDocumentsFolder()));
  ZrSetProgramFolder(ZrTestBinDir());
  const TBoringLogData doc = SLogSample(Sample52m());

  // The columns drawn after the log column hidden, so that its outline is drawn last.
  auto hideLater = [](TSLogTestLog& t) {
    t.Setting.depth_gauge.show = false;
    t.Setting.water_level.show = false;
    t.Setting.show_result = false;
  };
  TSLogTestLog recorded(4, true);
  hideLater(recorded);
  ASSERT_TRUE(DrawPage(recorded, doc, 4));
  TSLogTestLog sxf(4, false);
  hideLater(sxf);
  ASSERT_TRUE(DrawPage(sxf, doc, 4));
  QTemporaryDir dir;
  const QString p21 = dir.filePath(u"slog.p21"_s);
  ASSERT_TRUE(sxf.Log->SaveToSxfFile(p21));
  ZrSetProgramFolder(QString());

  const QJsonObject file = QJsonDocument::fromJson(RunPython({QStringLiteral(ZR_P21_READER), p21}).toUtf8()).object();
  const QJsonObject counts = file[u"counts"_s].toObject();
  QStringList drawnTexts;
  int circles = 0;
  int arcs = 0;
  for (const TZrDrawCall& c : recorded.Recorder->Calls()) {
    if (c.Name == u"DrawString"_s && !c.Text.isEmpty()) drawnTexts << c.Text;
    if (c.Name == u"Circle"_s && c.Args[3] == 0) ++circles;
    if (c.Name == u"Arc"_s) ++arcs;
  }
  EXPECT_EQ(counts[u"TEXT"_s].toInt(), drawnTexts.size());
  EXPECT_EQ(counts[u"CIRCLE"_s].toInt(), circles);
  EXPECT_EQ(counts[u"ARC"_s].toInt() >= arcs, true);
  QStringList written;
  const QJsonArray instances = file[u"instances"_s].toArray();
  for (const QJsonValue& i : instances)
    if (i[u"name"_s].toString() == u"TEXT"_s) written << i[u"params"_s].toArray().at(3)[u"str"_s].toString();
  std::sort(drawnTexts.begin(), drawnTexts.end());
  std::sort(written.begin(), written.end());
  EXPECT_EQ(written, drawnTexts);
  EXPECT_TRUE(written.contains(u"TrmBrNo.2"_s));

  // The column's outline, drawn last, in sheet millimetres (y up from the page's bottom).
  const QList<TZrDrawCall>& calls = recorded.Recorder->Calls();
  qsizetype move = calls.size() - 1;
  while (move >= 0 && calls[move].Name != u"MoveTo"_s) --move;
  ASSERT_GE(move, 0);
  // The sheet is at least A4 upright; a smaller page stands in its middle.
  const int width = recorded.Page.Right;
  const int height = recorded.Page.Bottom;
  const int sheetHeight = std::max(height, 29700);
  const int xOffset = width < 21000 ? 10500 - width / 2 : 0;
  const int yOffset = height < 29700 ? 14850 - height / 2 : 0;
  QJsonArray xs;
  QJsonArray ys;
  for (qsizetype i = move; i < calls.size(); ++i) {
    if (calls[i].Name != u"MoveTo"_s && calls[i].Name != u"LineTo"_s) continue;
    xs.append(QJsonObject{{u"real"_s, (calls[i].Args[0] + xOffset) * 0.01}});
    ys.append(QJsonObject{{u"real"_s, (sheetHeight - calls[i].Args[1] - yOffset) * 0.01}});
  }
  ASSERT_EQ(xs.size(), 5);
  QJsonArray lastPolyline;
  for (const QJsonValue& i : instances)
    if (i[u"name"_s].toString() == u"POLYLINE"_s) lastPolyline = i[u"params"_s].toArray();
  ASSERT_GE(lastPolyline.size(), 3);
  const QJsonArray tail{lastPolyline.at(lastPolyline.size() - 3), lastPolyline.at(lastPolyline.size() - 2),
                        lastPolyline.at(lastPolyline.size() - 1)};
  auto near = [](const QJsonArray& a, const QJsonArray& b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
      if (std::abs(a[i][u"real"_s].toDouble() - b[i][u"real"_s].toDouble()) > 1e-6) return false;
    return true;
  };
  EXPECT_EQ(tail.at(0).toInt(), 5);
  EXPECT_TRUE(near(tail.at(1).toArray(), xs)) << QJsonDocument(tail).toJson(QJsonDocument::Compact).toStdString()
                                              << QJsonDocument(xs).toJson(QJsonDocument::Compact).toStdString();
  EXPECT_TRUE(near(tail.at(2).toArray(), ys)) << QJsonDocument(ys).toJson(QJsonDocument::Compact).toStdString();
}

}  // namespace
