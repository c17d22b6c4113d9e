// The summary window over the four sample logs of tests/support/TakeoffFixture and over small
// hand-built count trees: the three tables cell by cell, their merges, and the window itself.
#include "Accumulatesumsheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTabWidget>

#include "Accumulatetestsamplingtree.h"
#include "Advpreviewdialog.h"
#include "TableReadBack.h"
#include "TakeoffFixture.h"
#include "ZrAdvStringGrid.h"
#include "ZrFileDialogs.h"
#include "Loadaccumulatedata.h"
#include "ZrDrawPrinter.h"
#include "ZrMessage.h"
#include "ZrTestSupport.h"
#include "ZrTextCodec.h"
#include "ZrTempHome.h"

using namespace Qt::Literals::StringLiterals;

namespace {

struct Cell {
  int Col, Row;
  QString Text;
};
struct Merge {
  int Col, Row, Width, Height;
};

void ExpectCells(const TAdvStringGrid& grid, std::initializer_list<Cell> cells) {
  for (const Cell& c : cells)
    EXPECT_EQ(grid.Cells(c.Col, c.Row), c.Text) << "cell (" << c.Col << ", " << c.Row << ")";
}
void ExpectMerges(const TAdvStringGrid& grid, std::initializer_list<Merge> merges) {
  for (const Merge& m : merges) {
    SCOPED_TRACE(testing::Message() << "merge at (" << m.Col << ", " << m.Row << ")");
    EXPECT_TRUE(m.Width * m.Height == 1 || grid.IsBaseCell(m.Col, m.Row));
    EXPECT_EQ(grid.CellSpanX(m.Col, m.Row) + 1, m.Width);
    EXPECT_EQ(grid.CellSpanY(m.Col, m.Row) + 1, m.Height);
  }
}

class AccumulateSum : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(FDocument.datas.size(), 4u); }
  void Build() { BuildAccumulateSumTables(FForm); }
  // The laboratory-test names come from the take-off data folder: none of the user's.
  TZrTempHome FHome;
  TBedAccumulateSettingData FDocument = MakeTakeoffFixture();
  TAccumulateSumForm FForm{nullptr, &FDocument};
};

TEST_F(AccumulateSum, BoringTableOfTheSamples) {
  Build();
  const TAdvStringGrid& g = *FForm.BoringSumSheet;
  ASSERT_EQ(g.ColCount(), 14);
  ASSERT_EQ(g.RowCount(), 11);
  ExpectCells(g, {
      {1, 1, u"ボーリング名"_s}, {2, 1, u"本孔・別孔"_s}, {3, 1, u"深度区分"_s},
      {4, 1, u"土質ボーリング(m)"_s}, {4, 2, u"ノンコア"_s}, {4, 3, u"φ66mm"_s}, {4, 4, u"区分不明"_s},
      {5, 4, u"粘土・シルト"_s}, {6, 4, u"礫混じり土砂"_s}, {7, 2, u"小計"_s},
      {8, 1, u"岩盤ボーリング(m)"_s}, {8, 2, u"オールコア"_s}, {8, 3, u"φ66mm"_s}, {8, 4, u"区分不明"_s},
      {9, 3, u"φ86mm"_s}, {9, 4, u"区分不明"_s}, {10, 4, u"粘土・シルト"_s}, {11, 2, u"小計"_s},
      {12, 1, u"角度"_s}, {13, 1, u"足場種類"_s},
      // Hole rows: name, hole, band, soil classes and subtotal, rock classes and subtotal, angle.
      {1, 5, u"No.1"_s}, {2, 5, u"本孔"_s}, {3, 5, u"0～50m以下"_s}, {4, 5, u""_s}, {5, 5, u"13.60"_s},
      {6, 5, u"6.84"_s}, {7, 5, u"20.44"_s}, {8, 5, u""_s}, {11, 5, u"0.00"_s}, {12, 5, u"鉛直下方"_s},
      {1, 6, u"Br.5"_s}, {2, 6, u"本孔"_s}, {3, 6, u"0～50m以下"_s}, {4, 6, u"8.64"_s}, {5, 6, u"11.40"_s},
      {6, 6, u"0.30"_s}, {7, 6, u"20.34"_s}, {11, 6, u"0.00"_s},
      {1, 7, u"Br5"_s}, {2, 7, u"本孔"_s}, {7, 7, u"0.00"_s}, {8, 7, u"3.40"_s}, {9, 7, u"2.60"_s},
      {10, 7, u""_s}, {11, 7, u"6.00"_s},
      {1, 8, u"BH-1"_s}, {2, 8, u"本孔"_s}, {3, 8, u"80～120m以下"_s}, {8, 8, u"83.60"_s}, {9, 8, u"35.65"_s},
      {10, 8, u"0.75"_s}, {11, 8, u"120.00"_s}, {12, 8, u"水平"_s},
      // Band totals; subtotal columns stay empty there.
      {1, 9, u"計"_s}, {3, 9, u"0～50m以下"_s}, {4, 9, u"8.64"_s}, {5, 9, u"25.00"_s}, {6, 9, u"7.14"_s},
      {7, 9, u""_s}, {8, 9, u"3.40"_s}, {9, 9, u"2.60"_s}, {11, 9, u""_s},
      {3, 10, u"80～120m以下"_s}, {4, 10, u""_s}, {8, 10, u"83.60"_s}, {9, 10, u"35.65"_s}, {10, 10, u"0.75"_s},
  });
  EXPECT_EQ(g.columnWidth(0), 15);
  EXPECT_EQ(g.rowHeight(0), 15);
  EXPECT_EQ(g.columnWidth(7), 64);  // "小計" and the subtotals fit the default
  EXPECT_GT(g.columnWidth(3), g.fontMetrics().horizontalAdvance(u"80～120m以下"_s));
  EXPECT_EQ(g.rowHeight(5), 22);
  ExpectMerges(g, {{0, 1, 1, 4}, {1, 1, 1, 4}, {3, 1, 1, 4}, {4, 1, 4, 1}, {4, 2, 3, 1}, {7, 2, 1, 3},
                   {8, 1, 4, 1}, {9, 3, 2, 1}, {11, 2, 1, 3}, {12, 1, 1, 4}, {13, 1, 1, 4}, {1, 9, 2, 2}});
  EXPECT_EQ(FForm.CurrentGroundType, 1);  // the last kind written
}

TEST_F(AccumulateSum, TestAndSamplingTableOfTheSamples) {
  Build();
  const TAdvStringGrid& g = *FForm.TestSamplingSumSheet;
  ASSERT_EQ(g.ColCount(), 8);
  ASSERT_EQ(g.RowCount(), 10);
  ExpectCells(g, {
      {1, 1, u"ボーリング名"_s}, {2, 1, u"サウンディング及び原位置試験(回)"_s}, {7, 1, u"試料採取(箇所)"_s},
      {2, 2, u"標準貫入試験"_s}, {2, 3, u"区分不明"_s}, {3, 3, u"粘土・シルト"_s}, {4, 3, u"礫混じり土砂"_s},
      {5, 3, u"小計"_s}, {6, 2, u"不明"_s}, {7, 2, u"不明"_s},
      {1, 5, u"No.1"_s}, {1, 6, u"Br.5"_s}, {1, 7, u"Br5"_s}, {1, 8, u"BH-1"_s}, {1, 9, u"計"_s},
      {5, 5, u"20"_s}, {5, 6, u"21"_s}, {5, 7, u"6"_s}, {5, 8, u"0"_s}, {5, 9, u"47"_s},
      {2, 8, u""_s}, {3, 6, u"11"_s}, {4, 6, u""_s},
      {6, 5, u"1"_s}, {6, 6, u""_s}, {6, 9, u"1"_s},
      {7, 5, u"2"_s}, {7, 8, u"4"_s}, {7, 7, u""_s}, {7, 9, u"6"_s},
  });
  ExpectMerges(g, {{1, 1, 1, 4}, {2, 1, 5, 1}, {2, 2, 4, 1}, {2, 3, 1, 2}, {5, 3, 1, 2}, {6, 2, 1, 3}, {7, 2, 1, 3}});
}

TEST_F(AccumulateSum, LaboTestTableWithoutTestsInUse) {
  // BH-1's "岩石" names no definition: no test is in use.
  ASSERT_TRUE(FDocument.labo_test_store.TestsInUse.empty());
  Build();
  const TAdvStringGrid& g = *FForm.LaboTestSumSheet;
  EXPECT_EQ(g.ColCount(), 2);
  EXPECT_EQ(g.RowCount(), 7);
  ExpectCells(g, {{1, 1, u"ボーリング"_s}, {1, 2, u"No.1"_s}, {1, 5, u"BH-1"_s}, {1, 6, u"合計"_s}});
}

TEST_F(AccumulateSum, LaboTestTableCountsAndTotals) {
  ASSERT_GE(FDocument.datas[0].samplings.size(), 2u);
  ASSERT_GE(FDocument.datas[3].samplings.size(), 1u);
  FDocument.datas[0].samplings[0].tests = {{u"w"_s, u"土の含水比試験"_s, kParticleSizeNotSet}};
  FDocument.datas[0].samplings[1].tests = {{u"w"_s, u"土の含水比試験"_s, kParticleSizeNotSet}};
  FDocument.datas[3].samplings[0].tests = {{u"rho"_s, u"土粒子の密度試験"_s, kParticleSizeNotSet}};
  FDocument.labo_test_store.TestsInUse.clear();
  FDocument.labo_test_store.AddTestInUse(u"土の含水比試験"_s, u"含水比"_s, QString());
  FDocument.labo_test_store.AddTestInUse(u"土粒子の密度試験"_s, QString(), QString());
  Build();
  const TAdvStringGrid& g = *FForm.LaboTestSumSheet;
  ASSERT_EQ(g.ColCount(), 4);
  ExpectCells(g, {{2, 1, u"含水比"_s}, {3, 1, u"土粒子の密度試験"_s},
                  {2, 2, u"2"_s}, {3, 2, u"0"_s}, {2, 3, u"0"_s}, {3, 3, u"0"_s},
                  {2, 5, u"0"_s}, {3, 5, u"1"_s}, {1, 6, u"合計"_s}, {2, 6, u"2"_s}, {3, 6, u"1"_s}});
}

// --- the totals rows add up to the hole rows ---

// A record of one layer from 0 to `bottom`, its upper half clay, its lower half sand, with
// one hole per bottom in `holes` (86 mm to that bottom).
TAccumulateData SumRecord(const QString& name, int type, const char* bottom, std::vector<const char*> holes) {
  TAccumulateData data;
  data.boring = name;
  data.accumulate_type = type;
  data.org_file = u"/nowhere/"_s + name + u".xml"_s;
  TAccumulateSoil soil;
  const TDepth lower(QString::fromLatin1(bottom));
  const TDepth middle(lower.GetValue() / 2 / 100000.0);
  soil.SetRange(TDepth(0), lower);
  for (const auto& [depth, upper, type1] :
       {std::tuple{middle, TDepth(0), u"粘土・シルト"_s}, std::tuple{lower, middle, u"砂・砂質土"_s}}) {
    TAccumulateSoilSub sub;
    sub.Depth = depth;
    sub.length = AccumulateThickness(upper, depth);
    sub.type1 = type1;
    soil.subs.push_back(sub);
  }
  data.rock_soils.push_back(soil);
  data.borings.clear();
  for (const char* end : holes) {
    TAccumulateBoring hole;
    hole.Depth = TDepth(QString::fromLatin1(end));
    TDepthIntObject pore;
    pore.Depth = hole.Depth;
    pore.Value = 86;
    hole.pore_sizes.push_back(pore);
    data.borings.push_back(hole);
  }
  return data;
}

// The boring table as rows of texts, however it is read: the window's grid or a saved file.
using TTableText = std::function<QString(int col, int row)>;

// Every quantity column's totals rows add up to its hole rows; the sum of all of them in
// hundredths. The table is found by its own texts: "角度" ends the quantity columns, "小計"
// marks the subtotal columns (no totals), "計" starts the totals rows.
long long ExpectTotalsAddUp(const TTableText& cell, int cols, int rows, int first) {
  int angle = -1, totals = -1;
  for (int c = first; c < cols; ++c)
    if (cell(c, first) == u"角度"_s) angle = c;
  for (int r = first; r < rows; ++r)
    if (cell(first, r) == u"計"_s) totals = r;
  EXPECT_GT(angle, first + 3);
  EXPECT_GT(totals, first + 4);
  long long all = 0;
  for (int c = first + 3; c < angle; ++c) {
    if (cell(c, first + 1) == u"小計"_s) continue;
    long long holes = 0, sums = 0;
    for (int r = first + 4; r < rows; ++r) {
      bool ok = false;
      const long long value = AccumulateCellHundredths(cell(c, r), ok);
      if (ok) (r < totals ? holes : sums) += value;
    }
    EXPECT_EQ(sums, holes) << "column " << c;
    all += sums;
  }
  return all;
}

class AccumulateSumTotals : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(FDir.isValid()); }
  // The setting data with standard or own bands and the borings of the kinds.
  TBedAccumulateSettingData Document(bool bands, const std::vector<int>& types) {
    TZrMessageRecorder quiet(ZrMsgOk);
    TBedAccumulateSettingData document;
    if (!bands) document.soil_type.SetKind = kItemListOther;
    int n = 0;
    for (int type : types) {
      // One shallow boring with a further hole and one deep one, of each kind.
      const QString name = u"B"_s + QString::number(type) + u'-';
      document.datas.push_back(SumRecord(name + QString::number(++n), type, "12.00", {"12.00", "6.50"}));
      document.datas.push_back(SumRecord(name + QString::number(++n), type, "95.40", {"95.40"}));
    }
    return document;
  }
  // The boring table saved as CSV and read back outside our code.
  QJsonArray SavedCsv(TAccumulateSumForm& form) {
    const QString path = FDir.filePath(u"sum.csv"_s);
    QFile::remove(path);
    const TZrFileDialogHook previous = SetFileDialogHook([&](const TZrFileDialogRequest&, QString& name) {
      name = path;
      return true;
    });
    form.SumTab->setCurrentIndex(0);
    TZrMessageRecorder messages(ZrMsgOk);
    form.mfSaveClick();
    SetFileDialogHook(previous);
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(u'|').toStdString();
    return ReadBack(kReadCsv, path);
  }
  QTemporaryDir FDir;
  TZrTempHome FHome;
};

TEST_F(AccumulateSumTotals, TotalsRowsAddUpInTheWindowAndTheCsv) {
  struct TCase {
    const char* Label;
    std::vector<int> Types;
    bool Other;  // a その他 totals row
  } cases[] = {
      {"Soil", {kAccumulateTypeSoil}, false},
      {"Rock", {kAccumulateTypeRock}, false},
      {"Other", {kAccumulateTypeOther}, true},
      {"EveryKind", {kAccumulateTypeSoil, kAccumulateTypeRock, kAccumulateTypeOther}, true},
  };
  for (const TCase& c : cases) {
    for (const bool bands : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.Label << (bands ? " with the standard bands" : " without bands"));
      TBedAccumulateSettingData document = Document(bands, c.Types);
      TAccumulateSumForm form(nullptr, &document);
      BuildAccumulateSumTables(form);
      const TAdvStringGrid& g = *form.BoringSumSheet;
      const long long window = ExpectTotalsAddUp([&g](int col, int row) { return g.Cells(col, row); },
                                                 g.ColCount(), g.RowCount(), 1);
      // Everything counted is in the totals: 12 + 6.5 + 95.4 m a kind.
      EXPECT_EQ(window, 11390LL * static_cast<long long>(c.Types.size()));
      EXPECT_EQ(window, form.BoringTree.value.GetValue());
      // The その他 row only with bands and borings of another kind; the last totals row then.
      EXPECT_EQ(g.Cells(3, g.RowCount() - 1) == u"その他"_s, bands && c.Other);
      if (!bands) {
        EXPECT_EQ(g.Cells(3, g.RowCount() - 1), u"-"_s);
      }

      const QJsonArray csv = SavedCsv(form);
      ASSERT_EQ(csv.size(), g.RowCount() - 1);
      const TTableText fromCsv = [&csv](int col, int row) {
        return row < csv.size() ? csv[row].toArray()[col].toString() : QString();
      };
      EXPECT_EQ(ExpectTotalsAddUp(fromCsv, g.ColCount() - 1, g.RowCount() - 1, 0), window);
    }
  }
}

TEST_F(AccumulateSumTotals, OtherBoringsInTheirOwnRowWithTheirBands) {
  TBedAccumulateSettingData document = Document(true, {kAccumulateTypeSoil, kAccumulateTypeOther});
  TAccumulateSumForm form(nullptr, &document);
  BuildAccumulateSumTables(form);
  const TAdvStringGrid& g = *form.BoringSumSheet;
  // Header: soil columns 4 to 6 (clay, sand, subtotal), other columns 7 to 9.
  ExpectCells(g, {{4, 1, u"土質ボーリング(m)"_s}, {7, 1, u"ボーリング(m)"_s}, {9, 2, u"小計"_s},
                  {7, 4, u"粘土・シルト"_s}, {8, 4, u"砂・砂質土"_s}});
  // Hole rows 5 to 10; then the bands 0-50 m and the third one (80-100 m for soil, 80-120 m
  // for the others), and その他.
  ASSERT_EQ(g.RowCount(), 14);
  ExpectCells(g, {{1, 8, u"B9-3"_s}, {3, 8, u"0～50m以下"_s}, {7, 8, u"6.00"_s}, {8, 8, u"6.00"_s},
                  {9, 8, u"12.00"_s}, {9, 9, u"6.50"_s},
                  {1, 11, u"計"_s}, {3, 11, u"0～50m以下"_s}, {4, 11, u"12.00"_s}, {5, 11, u"6.50"_s}, {7, 11, u""_s},
                  {3, 12, u"80～100(120)m以下"_s}, {4, 12, u"47.70"_s}, {7, 12, u""_s},
                  {3, 13, u"その他"_s}, {4, 13, u""_s}, {7, 13, u"59.70"_s}, {8, 13, u"54.20"_s}, {9, 13, u""_s}});
  ExpectMerges(g, {{1, 11, 2, 3}});
}

TEST_F(AccumulateSumTotals, PrintedTableCarriesTheTotalsAndTheUncountedNote) {
  if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty()) GTEST_SKIP() << "poppler-utils missing";
  ASSERT_EQ(ZrPrinter()->outputFormat(), QPrinter::PdfFormat);
  TBedAccumulateSettingData document = Document(true, {kAccumulateTypeRock, kAccumulateTypeOther});
  // B9-4's hole stops 2.40 m above its bottom.
  document.datas[3].borings[0].Depth = TDepth(u"93.00"_s);
  document.datas[3].borings[0].pore_sizes[0].Depth = TDepth(u"93.00"_s);
  TAccumulateSumForm form(nullptr, &document);
  BuildAccumulateSumTables(form);
  const TAdvStringGrid& g = *form.BoringSumSheet;
  ExpectTotalsAddUp([&g](int col, int row) { return g.Cells(col, row); }, g.ColCount(), g.RowCount(), 1);
  const QString line = u"4. B9-4（B9-4.xml） 2.40m"_s;
  EXPECT_EQ(form.BoringUncountedNote->text(), u"孔径記録より下（数量に含まず） 1本"_s);
  ASSERT_EQ(form.BoringUncountedList->count(), 1);
  EXPECT_EQ(form.BoringUncountedList->item(0)->text(), line);
  EXPECT_FALSE(form.BoringUncountedPane->isHidden());
  EXPECT_EQ(form.BoringPreviewDialog->PrintSettings.NoteLines,
            (QStringList{u"孔径記録より下（数量に含まず） 1本"_s, line}));
  const QString otherTotal = g.Cells(7, g.RowCount() - 1);
  EXPECT_EQ(otherTotal, u"59.70"_s);

  const QString pdf = FDir.filePath(u"sum.pdf"_s);
  const TZrFileDialogHook previousFile = SetFileDialogHook([&](const TZrFileDialogRequest&, QString& name) {
    name = pdf;
    return true;
  });
  const TAdvPreviewDialogHook previous =
      SetAdvPreviewDialogHook([](TAdvPreviewDialog& dialog) { EXPECT_TRUE(dialog.PrintButtonClick()); });
  form.SumTab->setCurrentIndex(0);
  form.mfPrintClick();
  SetAdvPreviewDialogHook(previous);
  SetFileDialogHook(previousFile);
  const QString text = RunTool(u"pdftotext"_s, {pdf, u"-"_s}).remove(u' ');
  const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
  if (!shots.isEmpty()) QFile::copy(pdf, QDir(shots).filePath(u"takeoff-summary-totals-print.pdf"_s));
  for (const QString& word : {u"計"_s, u"その他"_s, otherTotal, u"孔径記録より下"_s, u"B9-4（B9-4.xml）2.40m"_s})
    EXPECT_TRUE(text.contains(word)) << word.toStdString() << "\n" << text.toStdString();
  // The CSV keeps its layout: the note is no row of it.
  const QJsonArray csv = SavedCsv(form);
  EXPECT_EQ(csv.size(), g.RowCount() - 1);
  EXPECT_FALSE(QJsonDocument(csv).toJson().contains("孔径記録"));
}

// A take-off of the sample logs, saved and opened again, gives the summary it had, file for
// file. One sample is given a sampling of a code outside the tables whose own text names the
// SPT sampler (what real logs write), so the sampling item must read back as it was loaded.
TEST_F(AccumulateSumTotals, SavedTakeoffReopensWithTheSameSummaryFiles) {
  const QString first = ZrTestDataPath(u"boring-xml/BOREHOLE_FUKUI_18000230751502402-BED0001.xml"_s);
  QString text;
  ASSERT_TRUE(ZrDecodeText(ZrReadFileBytes(first), TZrTextEncoding::ShiftJis, text).Ok);
  const QString own = u"<試料採取_採取方法コード>500</試料採取_採取方法コード>\r\n\t\t\t<試料採取_採取方法>T</試料採取_採取方法>"_s;
  ASSERT_EQ(text.count(own), 2);
  text.replace(text.lastIndexOf(own), own.size(),
               u"<試料採取_採取方法コード>999</試料採取_採取方法コード>\r\n\t\t\t<試料採取_採取方法>標準貫入試験</試料採取_採取方法>"_s);
  QByteArray bytes;
  ASSERT_TRUE(ZrEncodeText(text, TZrTextEncoding::ShiftJis, bytes).Ok);
  const QString changed = FDir.filePath(u"spt-named.xml"_s);
  ASSERT_TRUE(ZrWriteFileBytes(changed, bytes));

  TZrMessageRecorder quiet(ZrMsgOk);
  TBedAccumulateSettingData taken;
  QStringList files{changed};
  for (const QString& name : QDir(ZrTestDataPath(u"boring-xml"_s)).entryList({u"*.xml"_s}, QDir::Files))
    files.append(ZrTestDataPath(u"boring-xml/"_s + name));
  for (const QString& path : files) {
    TAccumulateData data;
    ASSERT_TRUE(LoadAccumulateDataFromFile(path, data, taken)) << path.toStdString();
    taken.datas.push_back(std::move(data));
  }
  ASSERT_EQ(taken.datas.front().samplings.size(), 2u);
  EXPECT_EQ(taken.datas.front().samplings[1].accumulate_test, u"標準貫入試験"_s);
  const QString saved = FDir.filePath(u"samples.vbalset"_s);
  ASSERT_TRUE(taken.WriteJson(saved));
  TBedAccumulateSettingData reopened;
  ASSERT_TRUE(reopened.ReadJson(saved));
  ASSERT_EQ(reopened.datas.size(), taken.datas.size());

  // Each page of both summaries saved as CSV.
  const auto summaryFiles = [this](TBedAccumulateSettingData& document, const QString& tag) {
    TAccumulateSumForm form(nullptr, &document);
    BuildAccumulateSumTables(form);
    std::vector<QByteArray> pages;
    for (int page = 0; page < 3; ++page) {
      const QString path = FDir.filePath(tag + QString::number(page) + u".csv"_s);
      const TZrFileDialogHook previous = SetFileDialogHook([&](const TZrFileDialogRequest&, QString& name) {
        name = path;
        return true;
      });
      form.SumTab->setCurrentIndex(page);
      form.mfSaveClick();
      SetFileDialogHook(previous);
      pages.push_back(ZrReadFileBytes(path));
      EXPECT_FALSE(pages.back().isEmpty());
    }
    return pages;
  };
  const std::vector<QByteArray> before = summaryFiles(taken, u"taken"_s);
  const std::vector<QByteArray> after = summaryFiles(reopened, u"reopened"_s);
  for (int page = 0; page < 3; ++page) EXPECT_EQ(after[page], before[page]) << "page " << page;
}

TEST_F(AccumulateSumTotals, SummaryWithItsTotalsIsShownOnTheScreen) {
  const QString dir = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
  if (dir.isEmpty()) GTEST_SKIP() << "ZR_SCREENSHOT_DIR is not set";
  TBedAccumulateSettingData document =
      Document(true, {kAccumulateTypeSoil, kAccumulateTypeRock, kAccumulateTypeOther});
  document.datas[5].borings[0].Depth = TDepth(u"93.00"_s);
  document.datas[5].borings[0].pore_sizes[0].Depth = TDepth(u"93.00"_s);
  const TAccumulateSumHook previous = SetAccumulateSumHook([&](TAccumulateSumForm& form) {
    form.resize(1180, 560);
    form.move(10, 10);
    QApplication::processEvents();
    form.grab().save(QDir(dir).filePath(u"takeoff-summary-totals.png"_s));
  });
  EXPECT_TRUE(ShowAccumulateSum(&document));
  SetAccumulateSumHook(previous);
}

// The ten sample logs taken off, under their own file names.
std::vector<TAccumulateData> TakenOffSamples(const TBedAccumulateSettingData& document) {
  TZrMessageRecorder quiet(ZrMsgOk);
  std::vector<TAccumulateData> samples;
  for (const QString& name : QDir(ZrTestDataPath(u"boring-xml"_s)).entryList({u"*.xml"_s}, QDir::Files)) {
    TAccumulateData data;
    EXPECT_TRUE(LoadAccumulateDataFromFile(ZrTestDataPath(u"boring-xml/"_s + name), data, document));
    samples.push_back(std::move(data));
  }
  return samples;
}

// Every hole with diameter records cut `metres` short (not above 0.50 m), its last record with
// it: the layers below are then drilled below the last diameter record.
void CutHolesShort(TAccumulateData& data, double metres) {
  for (TAccumulateBoring& hole : data.borings) {
    if (hole.Depth.IsNoValue() || hole.pore_sizes.empty()) continue;
    hole.Depth = TDepth(std::max(0.5, hole.Depth.GetValue() / 100000.0 - metres));
    hole.pore_sizes.back().Depth = hole.Depth;
  }
}

// About 200 borings made from the ten sample logs under new names, some of one name, a third
// of them with their last diameter record cut short; the lines those give, in list order.
TBedAccumulateSettingData ManyMarkedBorings(QStringList& lines) {
  TBedAccumulateSettingData document;
  const std::vector<TAccumulateData> samples = TakenOffSamples(document);
  for (int i = 0; i < 204 && !samples.empty(); ++i) {
    TAccumulateData data = samples[static_cast<std::size_t>(i) % samples.size()];
    const QString number = QString::number(i + 1).rightJustified(3, u'0');
    data.org_file = u"/survey/site-"_s + QString::number(i / 50) + u"/B-"_s + number + u".xml"_s;
    // Every seventh boring is named "B-共通"; the others keep their sample's name with a number.
    data.boring = i % 7 == 3 ? u"B-共通"_s : data.boring + u'-' + number;
    if (i % 3 == 0) CutHolesShort(data, 0.5 + (i % 5) * 0.25);
    document.datas.push_back(std::move(data));
  }
  document.SortDatas();
  for (std::size_t i = 0; i < document.datas.size(); ++i) {
    const QString line = AccumulateUncountedLine(document.datas[i], static_cast<int>(i) + 1);
    if (!line.isEmpty()) lines.append(line);
  }
  return document;
}

// Many marked borings are listed in a pane of their own beside the table, each once by its
// number and file; printed, they follow the table whole on further pages, never over it, and
// the PDF gives back every one of them once and "～" as U+FF5E.
TEST_F(AccumulateSumTotals, ManyMarkedBoringsAreListedBesideTheTableAndPrintedAfterIt) {
  QStringList lines;
  TBedAccumulateSettingData document = ManyMarkedBorings(lines);
  ASSERT_GE(document.datas.size(), 200u);
  ASSERT_GE(lines.size(), 60);
  TAccumulateSumForm form(nullptr, &document);
  BuildAccumulateSumTables(form);
  const TAdvStringGrid& g = *form.BoringSumSheet;
  ASSERT_EQ(form.BoringUncountedList->count(), lines.size());
  for (int i = 0; i < lines.size(); ++i) EXPECT_EQ(form.BoringUncountedList->item(i)->text(), lines[i]);
  EXPECT_EQ(form.BoringUncountedNote->text(), AccumulateUncountedHeading(static_cast<int>(lines.size())));
  EXPECT_EQ(form.BoringUncountedList->parentWidget(), form.BoringUncountedPane);
  EXPECT_NE(form.BoringUncountedPane->parentWidget(), &g);

  // Shown: the table keeps its room beside the pane.
  const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
  form.resize(1180, 620);
  form.show();
  QApplication::processEvents();
  EXPECT_GT(g.height(), 400);
  EXPECT_GT(g.width(), form.BoringUncountedPane->width());
  if (!shots.isEmpty()) form.grab().save(QDir(shots).filePath(u"takeoff-summary-many-marked.png"_s));

  // On the pages: the notes after the table's last row, within the cells' room.
  const TAdvPreviewDialog& preview = *form.BoringPreviewDialog;
  const TGridPrintLayout layout = LayoutGridPrint(g, preview.PrintedCells(), preview.PrintSettings, QSize(3508, 2480), 300);
  ASSERT_GT(layout.PageCount(), layout.TablePageCount());
  int printed = 0;
  for (std::size_t page = 0; page < layout.NoteSpans.size(); ++page) {
    const TGridPrintLayout::TNoteSpan& span = layout.NoteSpans[page];
    if (span.Count == 0) continue;
    EXPECT_EQ(span.First, printed);
    printed += span.Count;
    if (static_cast<int>(page) + 1 == layout.TablePageCount()) {
      double tableBottom = layout.Area.top();
      for (int r = layout.PageTops.back(); r <= preview.PrintedCells().Bottom; ++r) tableBottom += g.rowHeight(r) * layout.Scale;
      EXPECT_GE(span.Top, tableBottom);
    }
    EXPECT_GE(span.Top, layout.Area.top());
    EXPECT_LE(span.Top + span.Count * layout.LineHeight, layout.Area.top() + layout.Area.height());
    EXPECT_GE(static_cast<int>(page) + 1, layout.TablePageCount());
  }
  EXPECT_EQ(printed, lines.size() + 1);

  if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty()) GTEST_SKIP() << "poppler-utils missing";
  const QString pdf = FDir.filePath(u"many.pdf"_s);
  const TZrFileDialogHook previousFile = SetFileDialogHook([&](const TZrFileDialogRequest&, QString& name) {
    name = pdf;
    return true;
  });
  const TAdvPreviewDialogHook previous =
      SetAdvPreviewDialogHook([](TAdvPreviewDialog& dialog) { EXPECT_TRUE(dialog.PrintButtonClick()); });
  form.SumTab->setCurrentIndex(0);
  form.mfPrintClick();
  SetAdvPreviewDialogHook(previous);
  SetFileDialogHook(previousFile);
  if (!shots.isEmpty()) QFile::copy(pdf, QDir(shots).filePath(u"takeoff-summary-many-marked-print.pdf"_s));
  // Blanks as the extractor places them are left out on both sides; a line ends each entry.
  QString text = RunTool(u"pdftotext"_s, {pdf, u"-"_s}).remove(u' ');
  for (const QString& line : lines)
    EXPECT_EQ(text.count(QString(line).remove(u' ') + u'\n'), 1) << line.toStdString();
  EXPECT_TRUE(text.contains(u"0\uFF5E50m以下"_s)) << text.left(2000).toStdString();
  EXPECT_FALSE(text.contains(QChar(0x301C)));
}

// 200 marked borings under the samples' own file names (44 characters): at 1580 x 1000 every
// line of the pane, the metres included, lies inside the pane's visible width, measured with
// the list's own font, and nothing scrolls sideways. With ZR_SCREENSHOT_DIR set, the window is
// written there.
TEST_F(AccumulateSumTotals, MarkedBoringsOfLongFileNamesShowTheirMetresInsideThePane) {
  TBedAccumulateSettingData document;
  const std::vector<TAccumulateData> samples = TakenOffSamples(document);
  ASSERT_FALSE(samples.empty());
  int longNames = 0;
  for (int i = 0; i < 200; ++i) {
    TAccumulateData data = samples[static_cast<std::size_t>(i) % samples.size()];
    longNames += QFileInfo(data.org_file).fileName().size() >= 44 ? 1 : 0;
    data.boring += u'-' + QString::number(i + 1);
    CutHolesShort(data, 0.75);
    document.datas.push_back(std::move(data));
  }
  ASSERT_GE(longNames, 100);
  TAccumulateSumForm form(nullptr, &document);
  BuildAccumulateSumTables(form);
  form.resize(1580, 1000);
  form.show();
  QApplication::processEvents();
  QListWidget& list = *form.BoringUncountedList;
  ASSERT_GE(list.count(), 150);
  EXPECT_EQ(list.horizontalScrollBar()->maximum(), 0);
  const QFontMetrics metrics = list.fontMetrics();
  const int visible = list.viewport()->width();
  int wrapped = 0;
  for (int i = 0; i < list.count(); ++i) {
    const QListWidgetItem* item = list.item(i);
    const QStringList lines = item->text().split(u'\n');
    SCOPED_TRACE(item->toolTip().toStdString());
    // The printed line (the tip) shown whole: its metres on a line of the item, the rest of it
    // in order around them.
    const QString metres = item->toolTip().section(u' ', -1);
    ASSERT_TRUE(metres.endsWith(u'm'));
    EXPECT_EQ(QString(item->text()).remove(u'\n').remove(u' ').remove(metres),
              QString(item->toolTip()).remove(u' ').remove(metres));
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.endsWith(metres); }));
    list.scrollToItem(item);
    const QRect place = list.visualItemRect(item);
    EXPECT_GE(place.left(), 0);
    EXPECT_LE(place.right(), visible);
    EXPECT_GE(place.height(), lines.size() * metrics.lineSpacing());
    for (const QString& line : lines) EXPECT_LE(place.left() + metrics.horizontalAdvance(line), visible) << line.toStdString();
    wrapped += lines.size() > 1 ? 1 : 0;
  }
  EXPECT_GT(wrapped, 0);
  list.scrollToTop();
  if (const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !shots.isEmpty())
    form.grab().save(QDir(shots).filePath(u"takeoff-summary-long-file-names.png"_s));
}

TEST(AccumulateSumValues, AngleClasses) {
  const std::pair<int, const char16_t*> cases[] = {
      {-5, u"鉛直下方"}, {0, u"鉛直下方"}, {10, u"鉛直下方"}, {11, u"斜め下方"}, {79, u"斜め下方"},
      {80, u"水平"}, {100, u"水平"}, {109, u"水平"}, {110, u"斜め上方"}, {169, u"斜め上方"},
      {170, u"鉛直上方"}, {180, u"鉛直上方"}};
  for (const auto& [angle, text] : cases) EXPECT_EQ(AccumulateAngleClass(angle), QString::fromUtf16(text)) << angle;
}

TEST(AccumulateSumValues, SubtotalCellsReadAsHundredths) {
  const std::tuple<const char16_t*, bool, long long> cases[] = {
      {u"1.25", true, 125}, {u"2.50", true, 250}, {u"120.00", true, 12000}, {u"7", true, 700},
      {u"0.5", true, 50}, {u"-3.40", true, -340}, {u"", false, 0}, {u"-", false, 0}, {u"1.234", false, 0},
      {u"abc", false, 0}, {u"１.00", false, 0}};
  for (const auto& [text, ok, value] : cases) {
    bool read = false;
    const long long got = AccumulateCellHundredths(QString::fromUtf16(text), read);
    EXPECT_EQ(read, ok) << QString::fromUtf16(text).toStdString();
    if (ok) {
      EXPECT_EQ(got, value) << QString::fromUtf16(text).toStdString();
    }
  }
}

TEST_F(AccumulateSum, WithoutBandsOneTotalRowTakesEveryKind) {
  FDocument.soil_type.SetKind = kItemListOther;  // a user list has no depth bands
  FDocument.datas[1].accumulate_type = 7;        // an other kind
  Build();
  const TAdvStringGrid& g = *FForm.BoringSumSheet;
  ASSERT_EQ(g.RowCount(), 10);  // rows 5 to 8, then the one total row
  ExpectCells(g, {{1, 9, u"計"_s}, {3, 9, u"-"_s}, {3, 5, u"-"_s}});
  ExpectMerges(g, {{1, 9, 2, 1}});
  // Kinds in key order: soil (No.1), rock (Br5, BH-1), other (Br.5).
  QStringList kinds;
  for (int c = 4; c < g.ColCount(); ++c)
    if (!g.Cells(c, 1).isEmpty()) kinds << g.Cells(c, 1);
  EXPECT_EQ(kinds, (QStringList{u"土質ボーリング(m)"_s, u"岩盤ボーリング(m)"_s, u"ボーリング(m)"_s, u"角度"_s,
                                u"足場種類"_s}));
  const int other = g.ColCount() - 2 - 1 - 3;  // its three classes before its subtotal
  EXPECT_EQ(g.Cells(other, 1), u"ボーリング(m)"_s);
  EXPECT_EQ(g.Cells(other + 1, 9), u"11.40"_s);
  EXPECT_EQ(g.Cells(other + 3, 6), u"20.34"_s);
  EXPECT_EQ(g.Cells(other + 3, 5), u"0.00"_s);
}

// A boring of another kind has no bands of its own: its totals go into the その他 row after
// the bands, which stay empty in its columns; its subtotal column has no total.
TEST_F(AccumulateSum, OtherKindWithBandsTotalsInTheOtherRow) {
  FDocument.datas[1].accumulate_type = 7;
  Build();
  const TAdvStringGrid& g = *FForm.BoringSumSheet;
  const int other = g.ColCount() - 2 - 4;
  ASSERT_EQ(g.Cells(other, 1), u"ボーリング(m)"_s);
  EXPECT_EQ(g.Cells(other + 3, 6), u"20.34"_s);
  ASSERT_EQ(g.RowCount(), 12);
  EXPECT_EQ(g.Cells(1, 9), u"計"_s);
  ExpectMerges(g, {{1, 9, 2, 3}});
  for (int r = 9; r < g.RowCount() - 1; ++r)
    for (int c = other; c < other + 4; ++c) EXPECT_EQ(g.Cells(c, r), QString()) << c << ", " << r;
  EXPECT_EQ(g.Cells(3, 11), u"その他"_s);
  for (int c = other; c < other + 3; ++c) EXPECT_EQ(g.Cells(c, 11), g.Cells(c, 6)) << c;
  EXPECT_EQ(g.Cells(other, 11), u"8.64"_s);
  EXPECT_EQ(g.Cells(other + 3, 11), QString());
}

// A count tree built by hand: (key, kind) paths to counts of borings.
void AddCount(TAccumulateTestSamplingTreeNode& root, std::initializer_list<std::pair<int, int>> path, int boring,
              int count) {
  TAccumulateTestSamplingTreeNode* node = &root;
  for (const auto& [key, kind] : path) node = node->FindOrAddChild(key, kind, true);
  node->FindOrAddChild(boring, 6, true)->value += count;
}

TEST_F(AccumulateSum, SiteTestHeadersOfTheStandardList) {
  auto& tree = FForm.TestSamplingTree;
  AddCount(tree, {{0, 1}, {0, 2}, {0, 3}}, 0, 2);  // lateral load test, 普通載荷
  AddCount(tree, {{0, 1}, {3, 2}, {3, 3}, {1, 5}}, 1, 1);  // auger deeper than 10 m
  for (int band : {0, 2, 4, 5}) AddCount(tree, {{0, 1}, {3, 2}, {4, 3}, {band, 5}}, 2, band + 1);
  AddCount(tree, {{0, 1}, {3, 2}, {5, 3}, {2, 5}}, 3, 1);
  tree.Total();
  FForm.BuildTestSamplingTable(5);
  const TAdvStringGrid& g = *FForm.TestSamplingSumSheet;
  ExpectCells(g, {{2, 2, u"孔内水平載荷試験"_s}, {2, 3, u"普通載荷"_s}, {2, 5, u"2"_s}, {2, 9, u"2"_s},
                  {3, 2, u"現場透水試験"_s}, {3, 3, u"オーガー法"_s}, {3, 4, u"10m～"_s}, {3, 6, u"1"_s},
                  {4, 3, u"ケーシング法"_s}, {4, 4, u"0～10m以下"_s}, {5, 4, u"20～30m以下"_s},
                  {6, 4, u"40～50m以下"_s}, {7, 4, u"50m～"_s}, {7, 7, u"6"_s}, {7, 9, u"6"_s},
                  {8, 3, u"一重管法"_s}, {8, 4, u"40m～"_s}, {8, 8, u"1"_s}});
  ExpectMerges(g, {{2, 3, 1, 2}, {3, 2, 6, 1}, {4, 3, 4, 1}});
}

TEST_F(AccumulateSum, UserSiteTestListNamesItsItemsDownToRowFour) {
  FDocument.site_test.SetKind = kItemListOther;
  FDocument.site_test.Names = {u"揚水試験A"_s};
  FDocument.site_test.Symbols = {u"A"_s};
  auto& tree = FForm.TestSamplingTree;
  AddCount(tree, {{0, 1}, {0, 3}}, 0, 3);
  AddCount(tree, {{0, 1}, {5, 3}}, 1, 1);
  AddCount(tree, {{1, 1}, {0, 3}}, 3, 2);
  tree.Total();
  FForm.BuildTestSamplingTable(5);
  const TAdvStringGrid& g = *FForm.TestSamplingSumSheet;
  ExpectCells(g, {{2, 2, u"揚水試験A"_s}, {2, 5, u"3"_s}, {2, 9, u"3"_s}, {3, 2, u"不明"_s}, {3, 6, u"1"_s},
                  {4, 1, u"試料採取(箇所)"_s}, {4, 2, u"シンウォール"_s}, {4, 8, u"2"_s}, {4, 5, u""_s}});
  ExpectMerges(g, {{2, 2, 1, 3}, {3, 2, 1, 3}, {4, 2, 1, 3}});
}

TEST_F(AccumulateSum, MisplacedBandStopsItsOwnGroupOnly) {
  auto& tree = FForm.TestSamplingTree;
  // 中圧載荷 has no depth bands: its band gets no header and no counts.
  AddCount(tree, {{0, 1}, {3, 2}, {1, 3}, {0, 5}}, 0, 1);
  AddCount(tree, {{0, 1}, {3, 2}, {1, 3}, {1, 5}}, 0, 1);
  AddCount(tree, {{0, 1}, {3, 2}, {4, 3}, {0, 5}}, 1, 2);
  tree.Total();
  TZrMessageRecorder messages(ZrMsgOk);
  FForm.BuildTestSamplingTable(5);
  const TAdvStringGrid& g = *FForm.TestSamplingSumSheet;
  ExpectCells(g, {{2, 2, u"現場透水試験"_s}, {2, 3, u"中圧載荷"_s}, {2, 4, u""_s}, {3, 4, u""_s}, {2, 5, u""_s},
                  {4, 3, u"ケーシング法"_s}, {4, 4, u"0～10m以下"_s}, {4, 6, u"2"_s}, {4, 9, u"2"_s}});
  EXPECT_EQ(messages.Texts(), QStringList{u"system error"_s});
}

TEST_F(AccumulateSum, PageWithoutATableDefinitionIsRefused) {
  Build();
  FForm.SumTab->addTab(new QWidget, u"x"_s);
  FForm.SumTab->setCurrentIndex(3);
  QTemporaryDir dir;
  const QString path = dir.filePath(u"page.csv"_s);
  const TZrFileDialogHook previous = SetFileDialogHook([&](const TZrFileDialogRequest&, QString& fileName) {
    fileName = path;
    return true;
  });
  TZrMessageRecorder messages(ZrMsgOk);
  FForm.meCopyClick();
  FForm.mfPrintClick();
  FForm.mfSaveClick();
  SetFileDialogHook(previous);
  const QString refused = u"タブの出力定義がされていません"_s;
  EXPECT_EQ(messages.Texts(), (QStringList{refused, refused, refused}));
  EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(AccumulateSumWindow, EmptyDocumentOpensNothing) {
  TBedAccumulateSettingData empty;
  int shown = 0;
  const TAccumulateSumHook previous = SetAccumulateSumHook([&](TAccumulateSumForm&) { ++shown; });
  EXPECT_FALSE(ShowAccumulateSum(&empty));
  EXPECT_EQ(shown, 0);
  SetAccumulateSumHook(previous);
}

TEST(AccumulateSumWindow, SummaryWindowIsShownOnTheScreen) {
  TBedAccumulateSettingData document = MakeTakeoffFixture();
  int shown = 0;
  const TAccumulateSumHook previous = SetAccumulateSumHook([&](TAccumulateSumForm& form) {
    ++shown;
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.windowTitle(), u"集計"_s);
    EXPECT_EQ(form.SumTab->currentIndex(), 0);
    EXPECT_EQ(form.SumTab->tabText(1), u"サウンディング及び原位置試験・サンプリング数量表"_s);
    const QString dir = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
      form.resize(1000, 420);
      form.move(10, 10);
      QApplication::processEvents();
      form.grab().save(QDir(dir).filePath(u"takeoff-summary.png"_s));
      const QString others[] = {u"takeoff-summary-tests.png"_s, u"takeoff-summary-labo.png"_s};
      for (int page = 1; page <= 2; ++page) {
        form.SumTab->setCurrentIndex(page);
        QApplication::processEvents();
        form.grab().save(QDir(dir).filePath(others[page - 1]));
      }
      form.SumTab->setCurrentIndex(0);
      QElapsedTimer held;
      held.start();
      while (held.elapsed() < qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS")) QApplication::processEvents();
    }
  });
  EXPECT_TRUE(ShowAccumulateSum(&document));
  EXPECT_EQ(shown, 1);
  SetAccumulateSumHook(previous);
}

}  // namespace
