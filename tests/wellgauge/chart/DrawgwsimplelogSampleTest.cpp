// The simple A4 chart of real boreholes: its marks on the recorder, its page printed into a PDF,
// written as DXF, written as SXF in both forms for every sample (checked and read back) and
// replayed from the metafile into a picture (kept under ZR_DRAWING_DUMP).
#include "Bedioreadfile.h"
#include "Drawgwsimplelog.h"
#include "GWChartFixture.h"
#include "Groundwaterlogsettingdata.h"
#include "ZrDrawPrinter.h"
#include "ZrKnownFolders.h"
#include "ZrMetafile.h"
#include "ZrSxfCheck.h"
#include "ZrTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

using namespace wellgauge;

namespace {

const QString kSample52m = QStringLiteral("BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml");
const QString kSampleInclined = QStringLiteral("BOREHOLE_FUKUI_18000234650901407-BED0001.xml");
const QString kSampleBr5 = QStringLiteral("BOREHOLE_FUKUI_18000231551801418-BED0002.xml");
// The reading of "no water" (水位なし) among the levels.
constexpr std::int32_t kNoWaterLevel = -9999000;
const QString kSampleOneDay = QStringLiteral("BOREHOLE_FUKUI_18000230751502402-BED0001.xml");

TBoringLogData Sample(const QString& file) {
  TBoringLogData doc;
  EXPECT_TRUE(ReadBedFile(ZrTestDataPath(QStringLiteral("boring-xml/") + file), doc, false)) << file.toStdString();
  return doc;
}

// A simple chart over the recorder, or on its own back ends when asked for a real type.
struct TSimpleSample {
  explicit TSimpleSample(bool recorded = true) {
    Setting.mode = 0;
    if (recorded) {
      auto facade = std::make_unique<TGWRecordingFacade>(1);
      Recorder = facade->Recorder;
      Drawer = std::make_unique<TDrawGWSimpleLog>(std::move(facade));
    } else {
      Drawer = std::make_unique<TDrawGWSimpleLog>();
    }
  }
  bool Draw(const TBoringLogData& doc, int page = 1) {
    Drawer->SetSetting(&Setting, nullptr);
    std::int32_t l = 0, t = 0, r = 0, b = 0;
    if (!Drawer->CalcPageRect(&doc, l, t, r, b, 0)) return false;
    Width = r - l;
    Height = b - t;
    if (Recorder) Recorder->Clear();
    Drawer->BeginDraw();
    const bool drawn = Drawer->DrawPage(&doc, page);
    Drawer->EndDraw();
    return drawn;
  }
  TGroundwaterLogSettingData Setting;
  TZrDrawRecorder* Recorder = nullptr;
  std::unique_ptr<TDrawGWSimpleLog> Drawer;
  int Width = 0, Height = 0;
};

void KeepDrawing(const QString& file) {
  const QString folder = qEnvironmentVariable("ZR_DRAWING_DUMP");
  if (folder.isEmpty()) return;
  const QString kept = QDir(folder).filePath(QFileInfo(file).fileName());
  QFile::remove(kept);
  QFile::copy(file, kept);
}

QString ToolOutput(const QString& tool, const QStringList& args) {
  QProcess process;
  process.start(tool, args);
  EXPECT_TRUE(process.waitForFinished(60000)) << tool.toStdString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The levels a page marks, in drawing order: each row's level before work, then after it
// (unset levels and the no-water mark draw no triangle).
QList<TDepth> MarkedLevels(TDrawGWSimpleLog& drawer, const TBoringLogData& doc) {
  TGWDailyWaterLevels rows;
  drawer.CollectWaterLevels(rows, &doc);
  QList<TDepth> levels;
  for (const TGWDailyWaterLevel& row : rows)
    for (const TDepth& level : {row.StartLevel, row.EndLevel})
      if (!level.IsNoValue() && level.GetValue() != kNoWaterLevel) levels << level;
  return levels;
}

}  // namespace

// Every level's triangle points at its own depth: the apex ends the level's pointer line and
// lies at DepthToPaper of the level, below one shared origin.
TEST(GWSimpleSample, LevelTrianglesPointAtTheirDepths) {
  for (const QString& file : {kSample52m, kSampleInclined, kSampleBr5, kSampleOneDay}) {
    TSimpleSample chart;
    const TBoringLogData doc = Sample(file);
    ASSERT_TRUE(chart.Draw(doc)) << file.toStdString();
    const QList<TDepth> levels = MarkedLevels(*chart.Drawer, doc);
    const QList<TZrDrawCall>& calls = chart.Recorder->Calls();
    QList<QPoint> apexes;
    for (qsizetype i = 0; i < calls.size(); ++i) {
      const TZrDrawCall& c = calls[i];
      if (c.Name != QLatin1String("Triangle") || c.Args[3] != -150) continue;
      const QPoint apex(c.Args[0] + c.Args[2] / 2, c.Args[1] - c.Args[3]);
      qsizetype k = i - 1;
      while (k >= 0 && calls[k].Name != QLatin1String("LineTo")) --k;
      ASSERT_GE(k, 0);
      EXPECT_EQ(QPoint(calls[k].Args[0], calls[k].Args[1]), apex) << file.toStdString();
      apexes << apex;
    }
    ASSERT_EQ(apexes.size(), levels.size()) << file.toStdString();
    const int origin = apexes[0].y() - chart.Drawer->DepthToPaper(levels[0]);
    for (qsizetype i = 0; i < levels.size(); ++i)
      EXPECT_EQ(apexes[i].y() - origin, chart.Drawer->DepthToPaper(levels[i]))
          << file.toStdString() << " level " << levels[i].GetText().toStdString();
  }
}

// Br.5's two muddy levels: grey line and text in colour; in black and white in brackets.
TEST(GWSimpleSample, MuddyLevelsOfBr5) {
  const TBoringLogData doc = Sample(kSampleBr5);
  for (const bool colour : {true, false}) {
    TSimpleSample chart;
    chart.Setting.simple_mode.show_color = colour;
    ASSERT_TRUE(chart.Draw(doc));
    const QList<TZrDrawCall>& calls = chart.Recorder->Calls();
    for (const QString& level : {QStringLiteral("0.53"), QStringLiteral("0.51")}) {
      const QString shown = colour ? level : u'(' + level + u')';
      qsizetype at = -1;
      for (qsizetype i = 0; i < calls.size(); ++i)
        if (calls[i].Name == QLatin1String("DrawString") && calls[i].Text == shown) at = i;
      ASSERT_GE(at, 0) << shown.toStdString();
      if (!colour) continue;
      int line = -1, font = -1;
      for (qsizetype k = at; k >= 0 && (line < 0 || font < 0); --k) {
        if (line < 0 && calls[k].Name == QLatin1String("SetLineColor")) line = calls[k].Args[0];
        if (font < 0 && calls[k].Name == QLatin1String("SetFontColor")) font = calls[k].Args[0];
      }
      EXPECT_EQ(line, 0x808080) << shown.toStdString();
      EXPECT_EQ(font, 0x808080) << shown.toStdString();
    }
  }
}

// The date columns of the graph: 1200 apart up to 12 rows a page, 15500 / rows beyond.
TEST(GWSimpleSample, DateColumnSpacingFollowsTheRowsOfAPage) {
  for (const auto& [dates, spacing] : {std::pair{12, 1200}, std::pair{14, 1107}}) {
    TBoringLogData doc;
    for (int i = 0; i < dates; ++i)
      doc.DataLists.DateWaterInfos.push_back(
          GWReading(QStringLiteral("2020-03-%1").arg(i + 1, 2, 10, QLatin1Char('0')), 1, 1.0 + i * 0.1));
    TSimpleSample chart;
    chart.Setting.simple_mode.show_legend = false;
    ASSERT_TRUE(chart.Draw(doc));
    QMap<int, QList<int>> slashesByHeight;
    for (const TZrDrawCall& c : chart.Recorder->Calls())
      if (c.Name == QLatin1String("DrawString") && c.Text == QStringLiteral("／")) slashesByHeight[c.Args[1]] << c.Args[0];
    QList<int> columns;
    for (const QList<int>& row : slashesByHeight)
      if (row.size() == dates) columns = row;
    ASSERT_EQ(columns.size(), dates) << dates;
    std::sort(columns.begin(), columns.end());
    for (qsizetype i = 1; i < columns.size(); ++i) EXPECT_EQ(columns[i] - columns[i - 1], spacing) << dates;
  }
}

TEST(GWSimpleSample, PrintedPagesHoldTheTableAndTheGraph) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "no pdftotext";
  struct TCase {
    QString file;
    QString pdf;
    QStringList texts;
  };
  const TCase cases[] = {
      {kSample52m, QStringLiteral("wellgauge_simple_52m.pdf"),
       {QStringLiteral("孔内水位観測表"), QStringLiteral("TrmBrNo.2"), QStringLiteral("T.P.=6.44m"),
        QStringLiteral("5月27日"), QStringLiteral("5月28日"), QStringLiteral("6月3日"), QStringLiteral("2.35"),
        QStringLiteral("7.98"), QStringLiteral("52.00"), QStringLiteral("1.28")}},
      // The 30° hole: its 10.00 m bottom of the first day beside its elevation.
      {kSampleInclined, QStringLiteral("wellgauge_simple_inclined.pdf"),
       {QStringLiteral("孔内水位観測表"), QStringLiteral("10.00"), QStringLiteral("153.35")}},
  };
  for (const TCase& c : cases) {
    TSimpleSample chart(false);
    ASSERT_TRUE(chart.Drawer->SetDrawType(3));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(c.pdf);
    QPrinter* printer = ZrPrinter();
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdf);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setResolution(300);
    const TBoringLogData doc = Sample(c.file);
    ASSERT_EQ(chart.Drawer->GetPageCount(&doc), 1) << c.file.toStdString();
    ASSERT_TRUE(chart.Draw(doc)) << c.file.toStdString();
    KeepDrawing(pdf);
    if (!QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) {
      EXPECT_TRUE(ToolOutput(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    }
    QString text = ToolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    text.remove(u' ').remove(u'\n').remove(u'\f');
    text = text.normalized(QString::NormalizationForm_KC);
    for (const QString& expected : c.texts)
      EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " in " << text.toStdString();
  }
}

TEST(GWSimpleSample, DxfPageAuditsClean) {
  if (!QFileInfo::exists(QStringLiteral("/usr/bin/python3"))) GTEST_SKIP() << "no python";
  TSimpleSample chart(false);
  ASSERT_TRUE(chart.Drawer->SetDrawType(2));
  ASSERT_TRUE(chart.Draw(Sample(kSampleInclined)));
  QTemporaryDir dir;
  const QString dxf = dir.filePath(QStringLiteral("wellgauge_simple_inclined.dxf"));
  ASSERT_TRUE(chart.Drawer->SaveToFile(dxf));
  KeepDrawing(dxf);
  QProcess audit;
  audit.start(QStringLiteral("/usr/bin/python3"),
              {QStringLiteral("-c"),
               QStringLiteral("import sys, ezdxf\n"
                              "d = ezdxf.readfile(sys.argv[1])\n"
                              "a = d.audit()\n"
                              "texts = [e.dxf.text for e in d.modelspace() if e.dxftype() == 'TEXT']\n"
                              "print(len(a.errors), len(texts), '153.35' in texts)\n"
                              "sys.exit(1 if a.has_errors else 0)"),
               dxf});
  ASSERT_TRUE(audit.waitForFinished(60000));
  EXPECT_EQ(audit.exitCode(), 0) << audit.readAllStandardError().toStdString();
  const QStringList found = QString::fromUtf8(audit.readAllStandardOutput()).trimmed().split(u' ');
  ASSERT_EQ(found.size(), 3);
  EXPECT_EQ(found[0], QStringLiteral("0"));
  EXPECT_GT(found[1].toInt(), 50);
  EXPECT_EQ(found[2], QStringLiteral("True"));
}

// Every sample's chart as the export writes it, in both forms: each file passes the shared
// checker, and both read back as the same drawing, with the texts the surface drew.
TEST(GWSimpleSample, EverySampleSxfPassesTheCheckerAndReadsBackAsDrawn) {
  if (!QFileInfo::exists(QStringLiteral("/usr/bin/python3"))) GTEST_SKIP() << "no python";
  ASSERT_TRUE(QDir().mkpath(ZrDocumentsFolder()));
  ZrSetProgramFolder(ZrTestBinDir());
  QTemporaryDir dir;
  QStringList written;
  const QStringList names = QDir(ZrTestDataPath(QStringLiteral("boring-xml")))
                                .entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
  ASSERT_EQ(names.size(), 10);
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    const TBoringLogData doc = Sample(name);
    TSimpleSample recorded;
    recorded.Drawer = std::make_unique<TDrawGWSimpleLog>(std::make_unique<TGWRecordingFacade>(4));
    recorded.Recorder = static_cast<TGWRecordingFacade&>(recorded.Drawer->Facade()).Recorder;
    ASSERT_TRUE(recorded.Draw(doc));
    QStringList drawn;
    for (const TZrDrawCall& c : recorded.Recorder->Calls())
      if (c.Name == QStringLiteral("DrawString") && !c.Text.isEmpty()) drawn << c.Text;
    std::sort(drawn.begin(), drawn.end());
    TSimpleSample chart(false);
    ASSERT_TRUE(chart.Drawer->SetDrawType(4));
    ASSERT_TRUE(chart.Draw(doc));
    QJsonArray forms[2];
    for (int form = 0; form < 2; ++form) {
      const QString path = dir.filePath(QFileInfo(name).completeBaseName() +
                                        (form == 0 ? QStringLiteral(".sfc") : QStringLiteral(".p21")));
      ASSERT_TRUE(chart.Drawer->SaveToFile(path));
      written << path;
      const QJsonObject file = QJsonDocument::fromJson(
                                   ToolOutput(QStringLiteral("/usr/bin/python3"), {QStringLiteral(ZR_P21_READER), path})
                                       .toUtf8())
                                   .object();
      forms[form] = file[QStringLiteral("instances")].toArray();
      ASSERT_FALSE(forms[form].isEmpty());
      QStringList texts;
      for (const QJsonValue& i : forms[form])
        if (i[QStringLiteral("name")].toString() == QStringLiteral("TEXT"))
          texts << i[QStringLiteral("params")].toArray().at(3)[QStringLiteral("str")].toString();
      std::sort(texts.begin(), texts.end());
      EXPECT_EQ(texts, drawn);
      EXPECT_EQ(file[QStringLiteral("counts")].toObject()[QStringLiteral("SHEET")].toInt(), 1);
    }
    // Record for record, coordinates to the format's precision.
    EXPECT_TRUE(ZrSxfSameAsRead(forms[1], forms[0]));
  }
  ZrSetProgramFolder(QString());
  if (ZrSxfCheckerPath().isEmpty()) GTEST_SKIP() << "sxfcheck.py is not beside the repository";
  EXPECT_EQ(ZrSxfCheck(written), QString());
}

// The page replayed from the metafile at 0.1 mm a pixel: the table on the upper part, the graph
// with its triangles below it, each with ink.
TEST(GWSimpleSample, MetafileReplaysThePage) {
  TSimpleSample chart(false);
  ASSERT_TRUE(chart.Draw(Sample(kSample52m)));
  TZrMetafile* metafile = nullptr;
  ASSERT_TRUE(chart.Drawer->GetMetafile(metafile));
  ASSERT_NE(metafile, nullptr);
  QImage image(QSize(chart.Width, chart.Height) / 10, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    metafile->Play(&painter, QRectF(image.rect()));
  }
  const QString folder = qEnvironmentVariable("ZR_DRAWING_DUMP");
  if (!folder.isEmpty()) image.save(QDir(folder).filePath(QStringLiteral("wellgauge_simple_52m.png")));
  const auto ink = [&image](int ya, int yb) {
    int n = 0;
    for (int y = ya; y < yb; ++y) {
      const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < image.width(); ++x) n += line[x] != qRgb(255, 255, 255);
    }
    return n;
  };
  const int h = image.height();
  EXPECT_GT(ink(0, h / 3), 5000);
  EXPECT_GT(ink(h / 3, h), 5000);
}
