// The summary window over the four sample logs of tests/support/TakeoffFixture and over small
// hand-built count trees: the three tables cell by cell, their merges, and the window itself.
#include "Accumulatesumsheet.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTabWidget>

#include "Accumulatetestsamplingtree.h"
#include "TakeoffFixture.h"
#include "ZrAdvStringGrid.h"
#include "ZrFileDialogs.h"
#include "ZrMessage.h"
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

TEST_F(AccumulateSum, OtherKindWithBandsWritesNoTotals) {
  FDocument.datas[1].accumulate_type = 7;
  Build();
  const TAdvStringGrid& g = *FForm.BoringSumSheet;
  const int other = g.ColCount() - 2 - 4;
  ASSERT_EQ(g.Cells(other, 1), u"ボーリング(m)"_s);
  EXPECT_EQ(g.Cells(other + 3, 6), u"20.34"_s);
  for (int r = 9; r < g.RowCount(); ++r)
    for (int c = other; c < other + 4; ++c) EXPECT_EQ(g.Cells(c, r), QString()) << c << ", " << r;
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
