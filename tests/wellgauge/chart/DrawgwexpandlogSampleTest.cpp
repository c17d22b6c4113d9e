// The detailed chart of real boreholes: on the recorder, printed into a PDF, written as DXF and
// replayed from the metafile into a picture (kept under ZR_DRAWING_DUMP when set).
#include "Bedioreadfile.h"
#include "Boringhachdata.h"
#include "Drawgwexpandlog.h"
#include "GWChartFixture.h"
#include "Groundwaterlogsettingdata.h"
#include "Hachcorrection.h"
#include "ZrDrawPrinter.h"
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


using namespace wellgauge;

namespace {

const QString kSample55m = QStringLiteral("BOREHOLE_FUKUI_18000234650901407-BED0001.xml");
const QString kSample52m = QStringLiteral("BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml");

TBoringLogData Sample(const QString& file) {
  TBoringLogData doc;
  EXPECT_TRUE(ReadBedFile(ZrTestDataPath(QStringLiteral("boring-xml/") + file), doc, false)) << file.toStdString();
  return doc;
}

QString StandardHachFile() {
  const QString installed = ZrTestBinDir() + QStringLiteral("/org/Drillsuite/default.vbhach");
  if (QFileInfo::exists(installed)) return installed;
  return ZrTestDataDir() + QStringLiteral("/../../drawing/hatch/data/default.vbhach");
}

// The setting with the log column, the gauge and the strainer, the standard hatch set and a
// drawer on its own back ends.
struct TSampleChart {
  explicit TSampleChart(std::unique_ptr<TZrDrawSxfIF> facade = nullptr) {
    EXPECT_TRUE(Hach.LoadFromFile(StandardHachFile()));
    Setting.mode = 1;
    auto& o = Setting.expand_mode;
    o.log.show = true;
    o.depth_gauge.show = true;
    o.depth_gauge.depth_step = 0;
    o.strainer.show = true;
    o.strainer.simple = true;
    o.show_angle_dir = true;
    Drawer = facade ? std::make_unique<TDrawGWExpandLog>(std::move(facade)) : std::make_unique<TDrawGWExpandLog>();
  }
  void Apply() {
    Correction.Setup(&Hach, Setting.expand_mode.log.priority);
    Drawer->SetSetting(&Setting, &Correction);
  }
  QList<int> Page(const TBoringLogData& doc) {
    std::int32_t l = 0, t = 0, r = 0, b = 0;
    EXPECT_TRUE(Drawer->CalcPageRect(&doc, l, t, r, b, 0));
    return {l, t, r, b};
  }
  TBoringHachData Hach;
  THachCorrection Correction;
  TGroundwaterLogSettingData Setting;
  std::unique_ptr<TDrawGWExpandLog> Drawer;
};

void KeepDrawing(const QString& file) {
  const QString folder = qEnvironmentVariable("ZR_DRAWING_DUMP");
  if (folder.isEmpty()) return;
  const QString kept = QDir(folder).filePath(QFileInfo(file).fileName());
  QFile::remove(kept);
  QFile::copy(file, kept);
}

// The horizontal segments of a DXF at the given height (metres), as "count longest".
QString DxfGroundLines(const QString& dxf, double y) {
  QProcess audit;
  audit.start(QStringLiteral("/usr/bin/python3"),
              {QStringLiteral("-c"),
               QStringLiteral("import sys, ezdxf\n"
                              "d = ezdxf.readfile(sys.argv[1])\n"
                              "a = d.audit()\n"
                              "y = float(sys.argv[2])\n"
                              "n, best = 0, 0.0\n"
                              "def segments(e):\n"
                              "  if e.dxftype() == 'LINE': return [(e.dxf.start, e.dxf.end)]\n"
                              "  if e.dxftype() == 'POLYLINE':\n"
                              "    p = [v.dxf.location for v in e.vertices]\n"
                              "    return list(zip(p, p[1:]))\n"
                              "  return []\n"
                              "for e in d.modelspace():\n"
                              "  for s, t in segments(e):\n"
                              "    if abs(s[1] - y) < 0.005 and abs(t[1] - y) < 0.005:\n"
                              "      n += 1; best = max(best, abs(t[0] - s[0]))\n"
                              "print(len(a.errors), n, round(best, 2))\n"
                              "sys.exit(1 if a.has_errors else 0)"),
               dxf, QString::number(y, 'f', 2)});
  EXPECT_TRUE(audit.waitForFinished(60000));
  EXPECT_EQ(audit.exitCode(), 0) << audit.readAllStandardError().toStdString();
  return QString::fromUtf8(audit.readAllStandardOutput()).trimmed();
}

}  // namespace

TEST(GWExpandSample, LossSectionsOfTheFiftyFiveMetreHole) {
  auto facade = std::make_unique<TGWRecordingFacade>(1);
  TZrDrawRecorder* recorder = facade->Recorder;
  TSampleChart chart(std::move(facade));
  chart.Apply();
  const TBoringLogData doc = Sample(kSample55m);
  ASSERT_EQ(doc.DataLists.WaterSupplies.size(), 14u);
  chart.Page(doc);
  chart.Drawer->Facade().SetOrigin(0, 0);
  recorder->Clear();
  chart.Drawer->DrawWaterLevels(doc);
  // A bracket MoveTo(X, c) LineTo(X - 50, c + 50) LineTo(X - 50, y - 50) LineTo(X, y), then its
  // arrow MoveTo(X - 100, a) LineTo(X - 100, b) LineTo(X - 170, ...), pointing down when b > a.
  const QList<TZrDrawCall>& calls = recorder->Calls();
  QList<int> down, up;
  for (qsizetype i = 0; i + 6 < calls.size(); ++i) {
    const auto at = [&](qsizetype k, const char* name) { return calls[i + k].Name == QLatin1String(name); };
    if (!at(0, "MoveTo") || !at(1, "LineTo") || !at(2, "LineTo") || !at(3, "LineTo") || !at(4, "MoveTo")) continue;
    const int X = calls[i].Args[0], c = calls[i].Args[1];
    if (calls[i + 1].Args != QList<int>{X - 50, c + 50} || calls[i + 3].Args[0] != X) continue;
    if (calls[i + 4].Args[0] != X - 100 || calls[i + 6].Args[0] != X - 170) continue;
    (calls[i + 5].Args[1] > calls[i + 4].Args[1] ? down : up) << calls[i + 3].Args[1];
  }
  EXPECT_EQ(down, QList<int>({17000, 30000, 35000, 44200, 50000, 55000}));
  EXPECT_TRUE(up.isEmpty());
}

TEST(GWExpandSample, PrintedAtOneToTwoHundredFifty) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "no pdftotext";
  TSampleChart chart;
  chart.Setting.expand_mode.scale = 250;
  chart.Apply();
  ASSERT_TRUE(chart.Drawer->SetDrawType(3));
  const TBoringLogData doc = Sample(kSample55m);
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("wellgauge_expand_55m.pdf"));
  QPrinter* printer = ZrPrinter();
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(pdf);
  printer->setPageSize(QPageSize(QPageSize::A4));
  printer->setResolution(300);
  const QList<int> page = chart.Page(doc);
  EXPECT_LT(page[2], 21000);
  EXPECT_LT(page[3], 29700);
  chart.Drawer->BeginDraw();
  ASSERT_TRUE(chart.Drawer->DrawPage(&doc, 1));
  chart.Drawer->EndDraw();
  EXPECT_EQ(printer->pageLayout().pageSize().id(), QPageSize::A4);  // the printer keeps its paper
  KeepDrawing(pdf);
  QProcess tool;
  tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
  tool.waitForFinished(30000);
  QString text = QString::fromUtf8(tool.readAllStandardOutput());
  text.remove(u' ').remove(u'\n').remove(u'\f');
  text = text.normalized(QString::NormalizationForm_KC);
  for (const QString& expected : {QStringLiteral("21-B-89"), QStringLiteral("T.P.162.01m"), QStringLiteral("Dep.=55.00m"),
                                  QStringLiteral("方向=N0°"), QStringLiteral("角度=30.00°"), QStringLiteral("34.10"),
                                  QStringLiteral("凡例"), QStringLiteral("06/29"), QStringLiteral("07/08")})
    EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " in " << text.toStdString();
}

TEST(GWExpandSample, DxfAtTheHoleMouthElevation) {
  if (!QFileInfo::exists(QStringLiteral("/usr/bin/python3"))) GTEST_SKIP() << "no python";
  struct TCase {
    QString file;
    double elevation;
    bool log;  // the 52 m hole's hatches would make a 4 MB drawing: its ground line is enough
  };
  for (const TCase& c : {TCase{kSample55m, 162.01, true}, TCase{kSample52m, 6.44, false}}) {
    TSampleChart chart;
    chart.Setting.expand_mode.log.show = c.log;
    chart.Apply();
    ASSERT_TRUE(chart.Drawer->SetDrawType(2));
    const TBoringLogData doc = Sample(c.file);
    chart.Page(doc);
    chart.Drawer->BeginDraw();
    ASSERT_TRUE(chart.Drawer->DrawPage(&doc, 1));
    chart.Drawer->EndDraw();
    QTemporaryDir dir;
    const QString dxf = dir.filePath(QStringLiteral("wellgauge_expand_%1.dxf").arg(c.elevation < 100 ? "52m" : "55m"));
    ASSERT_TRUE(chart.Drawer->SaveToFile(dxf));
    KeepDrawing(dxf);
    const QStringList found = DxfGroundLines(dxf, c.elevation).split(u' ');
    ASSERT_EQ(found.size(), 3) << c.file.toStdString();
    EXPECT_EQ(found[0], QStringLiteral("0"));
    EXPECT_GE(found[1].toInt(), 1) << c.file.toStdString();
    EXPECT_GT(found[2].toDouble(), 5.0) << c.file.toStdString();  // the ground line spans the date columns
  }
}

namespace {

// The chart of a sample drawn on the metafile and replayed at 0.1 mm a pixel (kept under
// ZR_DRAWING_DUMP as name); the origin and the log column's edges in pixels.
struct TReplayed {
  QImage Image;
  int OriginY = 0, Left = 0, Right = 0;
  int Ink(int xa, int xb, int ya, int yb) const {
    int n = 0;
    for (int y = ya; y < yb; ++y)
      for (int x = xa; x < xb; ++x) n += Image.pixel(x, y) != qRgb(255, 255, 255);
    return n;
  }
};

TReplayed Replayed(const QString& file, const QString& name) {
  TSampleChart chart;
  chart.Apply();
  const TBoringLogData doc = Sample(file);
  const QList<int> page = chart.Page(doc);
  int ox = 0, oy = 0;
  chart.Drawer->Facade().GetOrigin(ox, oy);
  chart.Drawer->BeginDraw();
  EXPECT_TRUE(chart.Drawer->DrawPage(&doc, 1));
  chart.Drawer->EndDraw();
  TReplayed r;
  r.Image = QImage(QSize(page[2], page[3]) / 10, QImage::Format_RGB32);
  r.Image.fill(Qt::white);
  TZrMetafile* metafile = nullptr;
  EXPECT_TRUE(chart.Drawer->GetMetafile(metafile));
  if (metafile) {
    QPainter painter(&r.Image);
    metafile->Play(&painter, QRectF(r.Image.rect()));
  }
  const QString folder = qEnvironmentVariable("ZR_DRAWING_DUMP");
  if (!folder.isEmpty()) r.Image.save(QDir(folder).filePath(name));
  const auto& log = chart.Setting.expand_mode.log;
  r.OriginY = oy / 10;
  r.Left = (ox + log.x0) / 10;
  r.Right = (ox + log.x0 + log.width) / 10;
  return r;
}

}  // namespace

TEST(GWExpandSample, MetafileShowsTheLogColumn) {
  // The 55 m hole: the hatch of its first layer (0 to 0.65 m) fills the column from edge to
  // edge and the frame runs down to 55 m (its second layer carries no rock codes, so no hatch).
  const TReplayed r = Replayed(kSample55m, QStringLiteral("wellgauge_expand_55m.png"));
  for (int x = r.Left + 2; x + 6 <= r.Right - 2; x += 6) EXPECT_GT(r.Ink(x, x + 6, r.OriginY + 3, r.OriginY + 60), 5) << x;
  for (int m = 0; m < 55; m += 5) {
    const int ya = r.OriginY + m * 100, yb = r.OriginY + (m + 5) * 100;
    EXPECT_GT(r.Ink(r.Left - 2, r.Left + 2, ya, yb), 400) << m;
    EXPECT_GT(r.Ink(r.Right - 2, r.Right + 2, ya, yb), 400) << m;
  }
  // The 52 m hole: hatches inside the column over its whole depth.
  const TReplayed h = Replayed(kSample52m, QStringLiteral("wellgauge_expand_52m.png"));
  for (int m = 0; m < 50; m += 5)
    EXPECT_GT(h.Ink(h.Left + 3, h.Right - 3, h.OriginY + m * 100, h.OriginY + (m + 5) * 100), 200) << m;
}
