// The classification columns of the simplified log on the recording back end: class texts,
// boxes only round cells with a class, the drawn flag and the rock-class colours.

#include "SLogPageFixture.h"
#include "Boringlogtablecode.h"
#include "ZrDrawPrinter.h"
#include "ZrTempHome.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;

namespace {

// The depth is the lower end of the cell; its top is the end of the cell before, or 0 for the
// first one.
TDepthIntObject Cell(TDepth depth, std::int32_t code) {
  TDepthIntObject item;
  item.Depth = depth;
  item.Value = code;
  return item;
}

TDepth M(double metres) { return TDepth(metres); }

// Only codes 1 and 2 have an entry, so a cell with another code, such as 7, finds no symbol.
std::vector<TExtraTable> RockTable() {
  TExtraTable table;
  for (auto [code, symbol] : {std::pair{1, u"CH"_s}, std::pair{2, u"CM"_s}}) {
    TExtraTableRow row;
    row.Code = code;
    row.Symbol = symbol;
    table.Rows << row;
  }
  return {table};
}

// Draws the rock-class column alone, without a layout of the page: the cells are put into the log
// directly. The width of 500 puts the centred texts at x = 250.
struct TRock {
  TSLogTestLog t;
  TBoringLogData doc;
  TRock() {
    t.Setting.rock_classification.show = true;
    t.Setting.rock_classification.width = 500;
    doc.DataLists.RockClassTables = RockTable();
  }
  QStringList Draw(std::vector<TDepthIntObject> cells, bool& drawn, const QStringList& only) {
    // Handed over on each draw because the tests change t.Setting between two draws.
    t.Log->SetSetting(&t.Setting, &t.Correction);
    t.Log->RockClassCells = std::move(cells);
    // Drops the calls recorded so far, so the returned list holds this draw only.
    t.Recorder->Clear();
    t.Log->DrawRockClass(doc, true, drawn);
    return t.Calls(only);
  }
};

// Names are matched whole: DrawStringFit, which writes the heading, is not caught by DrawString
// and is asked for separately.
const QStringList kBoxAndText{u"MoveTo"_s, u"LineTo"_s, u"DrawString"_s};

TEST(SLogClassColumns, OnlyCellsWithAClassAreBoxed) {
  TRock r;
  // True on entry means a column already stands beside this one, so the boxes also get their inner
  // edge, the closing LineTo at x = 0.
  bool drawn = true;
  // 0-1 CH, 1-2 no entry, 2-3 "-" (code -1), unset depth, 3-4 CM, 4-5 CH.
  const QStringList calls = r.Draw({Cell(M(1), 1), Cell(M(2), 7), Cell(M(3), -1), Cell(TDepth(), 1),
                                    Cell(M(4), 2), Cell(M(5), 1)},
                                   drawn, kBoxAndText);
  // One metre is 1000 units, so the cell from 0 to 1 m has its text at 500. Code 7 and code -1
  // draw nothing but still move the top on to 3000. The cell of unset depth is passed over without
  // moving it, so CM starts at 3000.
  EXPECT_EQ(calls, (QStringList{
                       u"DrawString(250,500,18,\"CH\")"_s, u"MoveTo(0,0)"_s, u"LineTo(500,0)"_s,
                       u"LineTo(500,1000)"_s, u"LineTo(0,1000)"_s, u"LineTo(0,0)"_s,
                       // the box after the open cells draws its own top edge
                       u"DrawString(250,3500,18,\"CM\")"_s, u"MoveTo(0,3000)"_s, u"LineTo(500,3000)"_s,
                       u"LineTo(500,4000)"_s, u"LineTo(0,4000)"_s, u"LineTo(0,3000)"_s,
                       u"DrawString(250,4500,18,\"CH\")"_s, u"MoveTo(0,4000)"_s, u"LineTo(500,4000)"_s,
                       u"LineTo(500,5000)"_s, u"LineTo(0,5000)"_s, u"LineTo(0,4000)"_s}));
  EXPECT_EQ(r.t.Calls({u"DrawStringFit"_s}), QStringList{u"DrawStringFit(250,-100,350,34,\"岩級区分\")"_s});
  EXPECT_EQ(r.t.Log->XCursor, 500);
}

TEST(SLogClassColumns, BesideTheLogColumnTheInnerEdgeIsLeftOut) {
  TRock r;
  bool drawn = false;
  // With drawn false the fourth line, back up at x = 0, is missing. The column then sets the flag
  // for the next one.
  EXPECT_EQ(r.Draw({Cell(M(1), 1)}, drawn, {u"LineTo"_s}),
            (QStringList{u"LineTo(500,0)"_s, u"LineTo(500,1000)"_s, u"LineTo(0,1000)"_s}));
  EXPECT_TRUE(drawn);
  r.t.Setting.rock_classification.show = false;
  // The first draw has set the flag, so it is cleared again to show that a hidden column leaves it
  // alone.
  drawn = false;
  EXPECT_TRUE(r.Draw({Cell(M(1), 1)}, drawn, {}).isEmpty());
  EXPECT_FALSE(drawn);
}

TEST(SLogClassColumns, RockClassColoursFillClassCellsOnly) {
  TRock r;
  r.t.Setting.rock_classification.coloring = true;
  TBoringLogTableColorItem ch;
  ch.symbol = u"CH"_s;
  ch.color = 0x0000FF;
  TBoringLogTableColorItem cm;
  cm.symbol = u"CM"_s;  // white: left unpainted
  r.t.Setting.rock_classification.color_setting.Items = {ch, cm};
  bool drawn = true;
  // Only the two CH cells are filled, the second from 3000 with a height of 1000. The brush is set
  // anew before each fill, and the last call puts it back to white (16777215).
  EXPECT_EQ(r.Draw({Cell(M(1), 1), Cell(TDepth(), 1), Cell(M(2), -1), Cell(M(3), 2), Cell(M(4), 1)}, drawn,
                   {u"SetBrushColor"_s, u"Rectangle"_s}),
            (QStringList{u"SetBrushColor(255)"_s, u"Rectangle(0,0,500,1000,1)"_s, u"SetBrushColor(255)"_s,
                         u"Rectangle(0,3000,500,1000,1)"_s, u"SetBrushColor(16777215)"_s}));
}

TEST(SLogClassColumns, WeatheringAndAlterationTextsByTheCodeVersion) {
  TSLogTestLog t;
  t.Setting.weather.show = true;
  t.Setting.alteration.show = true;
  t.Log->SetSetting(&t.Setting, &t.Correction);
  const std::vector<TBoringLogTable> none;
  const std::vector<TDepthIntObject> cells{Cell(M(1), 1)};
  struct TCase {
    int version;
    const TClassificationSetting* block;
    QString text;
  };
  // The expected texts come from the lookup functions themselves, the weathering ones from
  // GetCodeSymbolText and the alteration one from GetTableCodeText, so no symbol is spelled out
  // here.
  const TCase cases[] = {
      {400, &t.Setting.weather, GetCodeSymbolText(cells[0], none, 400)},
      {300, &t.Setting.weather, GetCodeSymbolText(cells[0], none, 300)},
      {400, &t.Setting.alteration, GetTableCodeText(cells[0], none, 400)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.version);
    ASSERT_FALSE(c.text.isEmpty());
    // Set by hand, as no document is laid out in this test.
    t.Log->CodeVersion = c.version;
    t.Recorder->Clear();
    bool drawn = true;
    // The alteration case gets the same heading; that does no harm because only DrawString calls
    // are compared.
    t.Log->DrawClassification(cells, none, *c.block, true, drawn, u"風化"_s);
    EXPECT_EQ(t.Calls({u"DrawString"_s}), QStringList{u"DrawString(250,500,18,\"%1\")"_s.arg(c.text)});
  }
  // If both versions gave the same text, the first two cases could not tell whether CodeVersion is
  // used at all.
  EXPECT_NE(cases[0].text, cases[1].text);
}

}  // namespace

// --- real pages printed ---

namespace {

// The page printed into a PDF and its text without blanks.
QString PrintedText(TSLogTestLog& print, const TBoringLogData& doc, const QString& copy) {
  // The folder goes away on return, so the PDF is copied to the screenshots folder before that.
  QTemporaryDir dir;
  const QString pdf = dir.filePath(u"slog.pdf"_s);
  QPrinter* printer = ZrPrinter();
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(pdf);
  EXPECT_TRUE(print.Layout(doc));
  // Layout has to come first because it yields the page bounds. They are in 0.01 mm: 21000 / 100.0
  // is 210 mm. The size must also be set before printing begins.
  printer->setPageSize(QPageSize(QSizeF(print.Page.Right / 100.0, print.Page.Bottom / 100.0), QPageSize::Millimeter));
  printer->setResolution(300);
  EXPECT_TRUE(print.Surface().BeginPrint());
  EXPECT_TRUE(print.Log->Draw(&doc, 0, true));
  print.Surface().EndPrint();
  const QString shots = ZrTestBinDir() + u"/../screenshots"_s;
  QDir().mkpath(shots);
  // QFile::copy does not overwrite, so a copy left by an earlier run would otherwise stay.
  QFile::remove(shots + copy);
  QFile::copy(pdf, shots + copy);
  QProcess tool;
  tool.start(u"pdftotext"_s, {pdf, u"-"_s});
  tool.waitForFinished(30000);
  QString text = QString::fromUtf8(tool.readAllStandardOutput());
  // pdftotext may put blanks or line breaks inside a word, depending on how the glyphs are placed.
  // With them removed a plain search finds it, but the texts searched for must have no blanks
  // either.
  return text.remove(u' ').remove(u'\n').remove(u'\f');
}

TEST(SLogClassColumnsPage, SamplesPrintClassesAndReadingDates) {
  if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty()) GTEST_SKIP() << "no pdftotext";
  TZrTempHome home;
  {
    const TBoringLogData doc = SLogSample(u"BOREHOLE_FUKUI_18000234650901407-BED0001.xml"_s);
    TSLogTestLog print(3, false);
    for (TClassificationSetting* b : {&print.Setting.weather, &print.Setting.alteration,
                                      &print.Setting.rock_classification})
      b->show = true;
    print.Setting.rock_classification.coloring = true;
    TBoringLogTableColorSetting& colours = print.Setting.rock_classification.color_setting;
    // ResetFromTable is given a QList, so the document's tables are copied into one.
    const QList<TExtraTable> tables(doc.DataLists.RockClassTables.begin(), doc.DataLists.RockClassTables.end());
    // The classes of its own judgement table, coloured as the setting dialog resets them.
    ASSERT_TRUE(colours.ResetFromTable(tables));
    // Comes after the reset, which fills in the classes that are to get their colours.
    colours.SetDefaultRockClassColors();
    // White would leave the class unpainted, so CL must have another colour.
    EXPECT_NE(colours.FindColor(u"CL"_s), 0xFFFFFFu);
    const QString text = PrintedText(print, doc, u"/quicklog_slog_classes.pdf"_s);
    for (const QString& expected : {u"風化"_s, u"変質"_s, u"岩級区分"_s, u"CL"_s, u"CH"_s})
      EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " in " << text.toStdString();
  }
  {
    const TBoringLogData doc = SLogSample(QString::fromUtf16(kSLogSample52m));
    TSLogTestLog print(3, false);
    EXPECT_TRUE(PrintedText(print, doc, u"/quicklog_slog_52m_levels.pdf"_s).contains(u"2020/05/27"_s));
    TSLogTestLog noYear(3, false);
    noYear.Setting.water_level.show_year = false;
    const QString text = PrintedText(noYear, doc, u"/quicklog_slog_52m_noyear.pdf"_s);
    // "2020/05/27" contains "5/27" as well, so only this check together with the next one shows
    // that the year is gone.
    EXPECT_TRUE(text.contains(u"5/27"_s));
    EXPECT_FALSE(text.contains(u"2020/05/27"_s));
  }
}

// One redraw on the log's own back ends, as the exports run it.
bool DrawOnType(TSLogTestLog& t, const TBoringLogData& doc, int type) {
  // The type is set before Layout and the drawing, replacing the one the log was constructed with.
  t.Type = type;
  if (!t.Layout(doc)) return false;
  // These two types are given the extents of the page, known only after Layout, before drawing
  // begins.
  if (type == 2 || type == 4) t.Log->SetExtents(t.Page.Left, t.Page.Top, t.Page.Right, t.Page.Bottom);
  t.Log->BeginDraw();
  // Kept in a variable so that EndDraw runs even when Draw fails.
  const bool drawn = t.Log->Draw(&doc, 0, true);
  t.Log->EndDraw();
  return drawn;
}

// The DXF audited by ezdxf: "errors entities" on one line.
QString AuditedDxf(const QString& dxf) {
  QProcess p;
  p.start(u"/usr/bin/python3"_s, {u"-c"_s,
                                 u"import sys, ezdxf\n"
                                 u"d = ezdxf.readfile(sys.argv[1])\n"
                                 u"a = d.audit()\n"
                                 u"print(len(a.errors), len(d.modelspace()))\n"
                                 u"sys.exit(1 if a.has_errors else 0)"_s,
                                 dxf});
  p.waitForFinished(120000);
  // The script exits with 1 when the audit finds errors. EXPECT lets the test go on, and the
  // caller still gets whatever was printed, for example "0 350".
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// No sample has a strainer or a loading test: the 52 m hole with both added.
TBoringLogData WithStrainerAndLoading(TBoringLogData doc) {
  // The document is taken by value, so the caller's sample stays as it was; both lists are
  // replaced, not extended.
  const auto tube = [](double metres, int code) {
    TProtectionTube t;
    t.Depth = TDepth(metres);
    t.PipeTypeCode = code;
    return t;
  };
  doc.DataLists.ProtectionTubes = {tube(3, 3), tube(6, 2), tube(7, 4)};
  TPoreLoading loading;
  loading.Depth = TDepth(10.0);
  doc.DataLists.PoreLoadings = {loading};
  return doc;
}

}  // namespace

TEST(SLogClassColumnsPage, RealPagesAsDxfAuditClean) {
  if (!QFileInfo::exists(u"/usr/bin/python3"_s)) GTEST_SKIP() << "no python";
  TZrTempHome home;
  struct TCase {
    QString file;
    bool classes;
  };
  for (const TCase& c : {TCase{u"BOREHOLE_FUKUI_18000234650901407-BED0001.xml"_s, true},
                         TCase{QString::fromUtf16(kSLogSample52m), false}}) {
    SCOPED_TRACE(c.file.toStdString());
    const TBoringLogData doc = SLogSample(c.file);
    TSLogTestLog t(2, false);
    // The flags are assigned both ways, so the second sample is drawn with the three columns
    // switched off.
    for (TClassificationSetting* b : {&t.Setting.weather, &t.Setting.alteration, &t.Setting.rock_classification})
      b->show = c.classes;
    ASSERT_TRUE(DrawOnType(t, doc, 2));
    QTemporaryDir dir;
    const QString dxf = dir.filePath(u"slog.dxf"_s);
    ASSERT_TRUE(t.Log->SaveToFile(dxf));
    const QStringList v = AuditedDxf(dxf).split(u' ');
    // Without output the split gives a single empty entry, and v[1] below would be out of range.
    ASSERT_EQ(v.size(), 2);
    EXPECT_EQ(v[0], u"0"_s);
    // An empty drawing also audits with 0 errors; the entity count shows that the log was really
    // written.
    EXPECT_GT(v[1].toInt(), 100);
  }
}

TEST(SLogClassColumnsPage, StrainerAndLoadingTestOnARealPage) {
  if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty()) GTEST_SKIP() << "no pdftotext";
  TZrTempHome home;
  const TBoringLogData doc = WithStrainerAndLoading(SLogSample(QString::fromUtf16(kSLogSample52m)));
  TSLogTestLog print(3, false);
  print.Setting.strainer.show = true;
  print.Setting.test_sampling.show = true;
  print.Setting.test_sampling.show_text = true;
  EXPECT_TRUE(PrintedText(print, doc, u"/quicklog_slog_strainer.pdf"_s).contains(u"孔内載荷試験"_s));
  // A plain return, not a skip: the printed half has already been checked and its result should
  // count.
  if (!QFileInfo::exists(u"/usr/bin/python3"_s)) return;
  TSLogTestLog t(2, false);
  t.Setting.strainer.show = true;
  t.Setting.test_sampling.show = true;
  ASSERT_TRUE(DrawOnType(t, doc, 2));
  QTemporaryDir dir;
  const QString dxf = dir.filePath(u"slog.dxf"_s);
  ASSERT_TRUE(t.Log->SaveToFile(dxf));
  // The blank after the 0 ends the error count, so this asks for exactly no errors, whatever the
  // number of entities.
  EXPECT_TRUE(AuditedDxf(dxf).startsWith(u"0 "_s));
}

