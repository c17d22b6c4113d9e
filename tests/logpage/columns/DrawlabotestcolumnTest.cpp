// The laboratory-test column on the recorder: block placement and drawing, the three name
// modes, line joining against a measured width, the double style and the used marks the
// legend reads.
#include "ColumnRecorderPage.h"
#include "Drawlabotestcolumn.h"
#include "Drawlogparts.h"
#include "Labotestcolumnsetting.h"
#include "Templabotestdata.h"
#include "ZrDrawIF.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Every character 100 units wide: a text fits at 100 %, else at width / its width.
class TLengthRecorder : public TZrDrawRecorder {
 public:
  int CalcTextWidthRatio(int width, QString text) override {
    TZrDrawRecorder::CalcTextWidthRatio(width, text);
    const int needed = static_cast<int>(text.size()) * 100;
    return needed <= width ? 100 : width * 100 / needed;
  }
};

TColumnRecorderPage LaboPage(int width = 1020) {
  return TColumnRecorderPage(ctLaboratoryTests, width, 100, std::make_unique<TLengthRecorder>());
}

TSampling Sample(double top, double bottom, QStringList names, int code = 100) {
  TSampling s;
  s.UpperDepth = Metres(top);
  s.Depth = Metres(bottom);
  s.MethodCode = code;
  s.TestNames = std::move(names);
  return s;
}

const QStringList kDrawing{u"MoveTo"_s, u"LineTo"_s, u"DrawStringFit"_s};

TEST(LaboTestBlock, PlacedAGapBelowThePreviousEndAndGrownForItsLines) {
  struct TCase {
    const char* Name;
    int Top, Bottom, Lines, PreviousEnd;
    int PlacedTop, PlacedBottom, End;
  };
  const TCase cases[] = {
      {"first block a gap below the log top", 0, 500, 1, 0, 320, 670, 990},
      {"zero thickness", 1000, 1000, 1, 0, 1000, 1350, 1670},
      {"lines fit the depth span", 1000, 3000, 2, 0, 1000, 3000, 3320},
      {"pushed below the previous end", 1000, 1200, 1, 900, 1220, 1570, 1890},
      {"exactly a gap below", 1220, 1300, 0, 900, 1220, 1300, 1620},
  };
  for (const TCase& t : cases) {
    TTempLaboTestData block(t.Top, t.Bottom, u"a"_s, u"b"_s);
    for (int i = 0; i < t.Lines; ++i) block.Lines->append(u"x"_s);
    EXPECT_EQ(block.Place(t.PreviousEnd, 350, 320), t.End) << t.Name;
    EXPECT_EQ(block.PlacedTop, t.PlacedTop) << t.Name;
    EXPECT_EQ(block.PlacedBottom, t.PlacedBottom) << t.Name;
    EXPECT_EQ(block.DepthTop, t.Top) << t.Name;
  }
}

TEST(LaboTestBlock, CopiesShareTheLineListAndAMoveHandsItOver) {
  TTempLaboTestData block(0, 100, u"0.00"_s, u"1.00"_s);
  TTempLaboTestData copy = block;
  copy.Lines->append(u"粒度"_s);
  EXPECT_EQ(*block.Lines, QStringList{u"粒度"_s});
  copy.PlacedTop = 50;
  EXPECT_EQ(block.PlacedTop, 0);
  TTempLaboTestData moved = std::move(copy);
  moved.Lines->append(u"液塑性"_s);
  EXPECT_EQ(block.Lines->size(), 2);
  EXPECT_EQ(block.Lines.use_count(), 2);
}

// Names stand in the placed span (pushed below the block before), never over the depths.
TEST(LaboTestBlock, RightSideDepthTextsAndLinesInThePlacedSpan) {
  TColumnRecorderPage p = LaboPage();
  TTempLaboTestData block(2000, 2200, u"2.00"_s, u"2.20"_s);
  block.Lines->append({u"A"_s, u"B"_s});
  block.Place(2020, 350, 320);
  block.DrawRange(*p.Log->Facade, 1000, lsRight);
  block.DrawLinesPlaced(*p.Log->Facade, 1000, 350);
  EXPECT_EQ(p.Calls(kDrawing), (QStringList{u"MoveTo(0,2000)"_s, u"LineTo(20,2340)"_s, u"LineTo(980,2340)"_s,
                                            u"LineTo(1000,2000)"_s, u"MoveTo(0,2200)"_s, u"LineTo(20,3040)"_s,
                                            u"LineTo(980,3040)"_s, u"LineTo(1000,2200)"_s,
                                            u"DrawStringFit(990,2320,980,36,\"2.00\")"_s,
                                            u"DrawStringFit(990,3060,980,12,\"2.20\")"_s,
                                            u"DrawStringFit(20,2515,1000,17,\"A\")"_s,
                                            u"DrawStringFit(20,2865,1000,17,\"B\")"_s}));
}

TEST(LaboTestNames, ShortNamesMarkTheFirstEntryOnly) {
  TLaboShortTextList table{TLaboShortText(u"粒"_s, u"粒度"_s), TLaboShortText(u"粒2"_s, u"粒度"_s)};
  EXPECT_EQ(ShortLaboTestName(table, u"粒度"_s), u"粒"_s);
  EXPECT_EQ(ShortLaboTestName(table, u"未知"_s), u"未知"_s);
  EXPECT_EQ(ShortLaboTestName(table, QString()), QString());
  EXPECT_TRUE(table[0].used);
  EXPECT_FALSE(table[1].used);
}

TLaboCombineText Combination(QStringList originals, const QString& name) {
  TLaboCombineText c;
  c.originals = std::move(originals);
  c.combine_name = name;
  return c;
}

TEST(LaboTestNames, CombinationsApplyOnlyWhenEveryTestMatchesExactlyOnce) {
  struct TCase {
    const char* Name;
    QStringList Tests;
    QStringList Result;
    bool AbUsed;
  };
  const TCase cases[] = {
      {"A+B against B, C, A", {u"B"_s, u"C"_s, u"A"_s}, {u"AB"_s, u"C"_s}, true},
      {"A, A, B: counted three times", {u"A"_s, u"A"_s, u"B"_s}, {u"A"_s, u"A"_s, u"B"_s}, false},
      {"table order first", {u"A"_s, u"B"_s, u"D"_s}, {u"D1"_s, u"AB"_s}, true},
      {"none", {u"E"_s}, {u"E"_s}, false},
  };
  for (const TCase& t : cases) {
    TLaboCombineTextList table{Combination({u"D"_s}, u"D1"_s), Combination({u"A"_s, u"B"_s}, u"AB"_s),
                               Combination({}, u"空"_s)};
    TSampling sample = Sample(1, 2, t.Tests);
    EXPECT_EQ(CombineLaboTestNames(table, sample), t.Result) << t.Name;
    EXPECT_EQ(table[1].used, t.AbUsed) << t.Name;
    EXPECT_FALSE(table[2].used) << t.Name;
  }
}

TEST(LaboTestNames, JoiningBreaksAt59AndFlushesAt65Percent) {
  // Width 1000: 10 characters fit; 16 need 62 %, 17 need 58 %.
  struct TCase {
    const char* Name;
    QStringList Texts;
    QStringList Lines;
  };
  const TCase cases[] = {
      {"three short names on one line", {u"AB"_s, u"CD"_s, u"EF"_s}, {u"AB,CD,EF"_s}},
      {"a name too wide alone gets its own line", {u"XXXXXXXXXXXXXXXXX"_s, u"AB"_s}, {u"XXXXXXXXXXXXXXXXX"_s, u"AB"_s}},
      {"a name that would need 59 % starts a new line", {u"AAAAAAAAAA"_s, u"BBBBBBB"_s}, {u"AAAAAAAAAA"_s, u"BBBBBBB"_s}},
      {"a line at 65 % or less is closed", {u"AAAAAAA"_s, u"BBBBBBBB"_s, u"CC"_s}, {u"AAAAAAA,BBBBBBBB"_s, u"CC"_s}},
      {"nothing", {}, {}},
  };
  for (const TCase& t : cases) {
    TColumnRecorderPage p = LaboPage();
    QStringList texts = t.Texts;
    JoinLaboTestLines(*p.Log, texts, 1000);
    EXPECT_EQ(texts, t.Lines) << t.Name;
  }
}

TEST(LaboTestColumn, SingleColumnPushesCloseBlocksWithLeadersAndSkipsWhatHasNoPlace) {
  TBoringLogData doc;
  doc.DataLists.Samplings = {Sample(19.8, 25, {u"D"_s}), Sample(2, 2.2, {u"C"_s}), Sample(1, 1.5, {u"A"_s, u"B"_s}),
                             Sample(5, 6, {}), Sample(22, 23, {u"E"_s})};
  TColumnRecorderPage p = LaboPage(1000);
  p.Setting.laboratory_test.show_range = true;
  DrawLaboTestColumn(*p.Log, doc);
  EXPECT_EQ(p.Calls({u"SetFontHeight"_s, u"SetFontWidthRatio"_s}),
            (QStringList{u"SetFontWidthRatio(100)"_s, u"SetFontHeight(236)"_s, u"SetFontHeight(266)"_s}));
  EXPECT_EQ(p.Calls(kDrawing).join(u'\n').toStdString(),
            QStringList({u"MoveTo(0,1000)"_s, u"LineTo(1000,1000)"_s, u"MoveTo(0,1500)"_s, u"LineTo(20,1700)"_s,
                         u"LineTo(980,1700)"_s, u"LineTo(1000,1500)"_s, u"DrawStringFit(10,980,980,33,\"1.00\")"_s,
                         u"DrawStringFit(10,1720,980,9,\"1.50\")"_s,
                         // Pushed below the first block: leaders at both ends.
                         u"MoveTo(0,2000)"_s, u"LineTo(20,2340)"_s, u"LineTo(980,2340)"_s, u"LineTo(1000,2000)"_s,
                         u"MoveTo(0,2200)"_s, u"LineTo(20,2690)"_s, u"LineTo(980,2690)"_s, u"LineTo(1000,2200)"_s,
                         u"DrawStringFit(10,2320,980,33,\"2.00\")"_s, u"DrawStringFit(10,2710,980,9,\"2.20\")"_s,
                         // Across the log bottom: the bottom clipped to it, and the block lifted so
                         // that its line ends at the frame: a leader up to its top, its bottom
                         // straight along the log bottom.
                         u"MoveTo(0,19800)"_s, u"LineTo(20,19650)"_s, u"LineTo(980,19650)"_s, u"LineTo(1000,19800)"_s,
                         u"MoveTo(0,20000)"_s, u"LineTo(1000,20000)"_s, u"DrawStringFit(10,19630,980,33,\"19.80\")"_s,
                         u"DrawStringFit(10,20020,980,9,\"25.00\")"_s,
                         u"DrawStringFit(20,1175,1000,17,\"A\")"_s, u"DrawStringFit(20,1525,1000,17,\"B\")"_s,
                         u"DrawStringFit(20,2515,1000,17,\"C\")"_s, u"DrawStringFit(20,19825,1000,17,\"D\")"_s})
                .join(u'\n')
                .toStdString());

  // Without the range the names stand where the range would place them too: clear of the
  // block before and inside the log, never on the samples' own depths (where "C" would stand
  // 0.4 mm from "B" and "D" past the log bottom).
  TColumnRecorderPage plain = LaboPage(1000);
  DrawLaboTestColumn(*plain.Log, doc);
  EXPECT_EQ(plain.Calls(kDrawing), (QStringList{u"DrawStringFit(20,1175,1000,17,\"A\")"_s,
                                                u"DrawStringFit(20,1525,1000,17,\"B\")"_s,
                                                u"DrawStringFit(20,2515,1000,17,\"C\")"_s,
                                                u"DrawStringFit(20,19825,1000,17,\"D\")"_s}));
}

// After the blocks are pushed down one after another, each list is lifted from the log
// bottom (20 m here, the pitch 3.5 mm, the gap 3.2 mm): the last block's lines end at the
// frame, the blocks above keep two gaps between them and move up the least, a block clear of
// the bottom stays, and a list taller than the log starts a gap below the log top and runs
// down with its spacing, past the frame.
TEST(LaboTestColumn, ListsAreLiftedFromTheLogBottom) {
  using TSpans = std::vector<std::pair<int, int>>;
  struct TCase {
    const char* Name;
    std::vector<TSampling> Samples;
    bool Double;
    TSpans Left, Right;
  };
  std::vector<TSampling> tall;
  for (int m = 1; m <= 12; ++m)
    tall.push_back(Sample(m, m + 0.2, {u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"F"_s}));
  TSpans tallSpans;
  for (int i = 0; i < 12; ++i) tallSpans.emplace_back(320 + i * 2740, 320 + i * 2740 + 2100);
  const QStringList three{u"C"_s, u"D"_s, u"E"_s};
  const TCase cases[] = {
      {"last two near the bottom", {Sample(19, 19.2, {u"A"_s, u"B"_s}), Sample(19.6, 19.9, three)}, false,
       {{17610, 18310}, {18950, 20000}}, {}},
      {"clear of the bottom", {Sample(10, 12, {u"A"_s}), Sample(19.6, 19.9, {u"B"_s})}, false,
       {{10000, 12000}, {19600, 19950}}, {}},
      {"per list where doubled", {Sample(19.6, 19.9, {u"A"_s}), Sample(19.6, 19.9, three, 200)}, true,
       {{19600, 19950}}, {{18950, 20000}}},
      {"taller than the log", tall, false, tallSpans, {}},
  };
  for (const TCase& t : cases) {
    TColumnRecorderPage p = LaboPage(2000);
    p.Setting.laboratory_test.double_column = t.Double;
    int width = 2000;
    TTempLaboTestList left, right;
    LayoutLaboTestBlocks(*p.Log, t.Samples, 350, width, left, right);
    const auto spans = [](const TTempLaboTestList& list) {
      TSpans out;
      for (const TTempLaboTestData& b : list) out.emplace_back(b.PlacedTop, b.PlacedBottom);
      return out;
    };
    EXPECT_EQ(spans(left), t.Left) << t.Name;
    EXPECT_EQ(spans(right), t.Right) << t.Name;
  }
}

TEST(LaboTestColumn, HiddenOrWithoutSamplesDrawsNothing) {
  TBoringLogData doc;
  TColumnRecorderPage empty = LaboPage();
  empty.Setting.laboratory_test.double_column = true;
  DrawLaboTestColumn(*empty.Log, doc);
  EXPECT_TRUE(empty.Calls(kDrawing).isEmpty());
  doc.DataLists.Samplings = {Sample(1, 2, {u"A"_s}, 200)};
  TColumnRecorderPage hidden = LaboPage();
  hidden.Column->show = false;
  DrawLaboTestColumn(*hidden.Log, doc);
  EXPECT_TRUE(hidden.Calls().isEmpty());
}

TEST(LaboTestColumn, DoubleColumnSplitsByTheSPTSampler) {
  TBoringLogData doc;
  doc.DataLists.Samplings = {Sample(1, 1.5, {u"A"_s}, 100), Sample(1, 1.5, {u"B"_s}, 200),
                             Sample(3, 3.5, {u"C"_s}, -1)};
  TColumnRecorderPage p = LaboPage(2000);
  p.Setting.laboratory_test.double_column = true;
  p.Setting.laboratory_test.show_range = true;
  p.Column->x0 = 1000;
  DrawLaboTestColumn(*p.Log, doc);
  const QStringList calls = p.Calls(kDrawing);
  // The dividing line down to the data end, then the left half, then the right half.
  ASSERT_GE(calls.size(), 2);
  EXPECT_EQ(calls.mid(0, 2), (QStringList{u"MoveTo(2000,0)"_s, u"LineTo(2000,20000)"_s}));
  EXPECT_TRUE(calls.contains(u"DrawStringFit(1010,980,980,33,\"1.00\")"_s));
  EXPECT_TRUE(calls.contains(u"DrawStringFit(1020,1250,1000,17,\"A\")"_s));
  // Samples of other codes and without a code on the right, stacked on their own.
  EXPECT_TRUE(calls.contains(u"DrawStringFit(2990,980,980,36,\"1.00\")"_s));
  EXPECT_TRUE(calls.contains(u"DrawStringFit(2020,1250,1000,17,\"B\")"_s));
  EXPECT_TRUE(calls.contains(u"DrawStringFit(2020,3250,1000,17,\"C\")"_s));

  // Only code 100: no dividing line, the left half still half wide.
  doc.DataLists.Samplings.resize(1);
  TColumnRecorderPage left = LaboPage(2000);
  left.Setting.laboratory_test.double_column = true;
  DrawLaboTestColumn(*left.Log, doc);
  EXPECT_EQ(left.Calls(kDrawing), QStringList{u"DrawStringFit(20,1250,1000,17,\"A\")"_s});
}

TEST(LaboTestColumn, TextModesAndTheUsedMarksOfAPage) {
  struct TCase {
    int Method;
    QStringList Lines;
  };
  const TCase cases[] = {
      {0, {u"B"_s, u"C"_s, u"A"_s}},
      {1, {u"b,c,a"_s}},
      {2, {u"AB,C"_s}},
      {7, {u"B"_s, u"C"_s, u"A"_s}},
  };
  for (const TCase& t : cases) {
    TBoringLogData doc;
    doc.DataLists.Samplings = {Sample(1, 3, {u"B"_s, u"C"_s, u"A"_s}), Sample(25, 26, {u"D"_s, u"E"_s})};
    TColumnRecorderPage p = LaboPage();
    TLaboTestColumnSetting& s = p.Setting.laboratory_test;
    s.text_method = t.Method;
    s.short_texts = {TLaboShortText(u"a"_s, u"A"_s), TLaboShortText(u"b"_s, u"B"_s), TLaboShortText(u"c"_s, u"C"_s),
                     TLaboShortText(u"d"_s, u"D"_s)};
    s.combine_texts = {Combination({u"A"_s, u"B"_s}, u"AB"_s), Combination({u"D"_s, u"E"_s}, u"DE"_s)};
    DrawLaboTestColumn(*p.Log, doc);
    QStringList lines;
    for (const TZrDrawCall& c : p.Recorder->Calls())
      if (c.Name == u"DrawStringFit"_s) lines << c.Text;
    EXPECT_EQ(lines, t.Lines) << t.Method;
    // The page marks exactly the names it shows; the sample below the log marks nothing.
    std::vector<bool> shortUsed, combineUsed;
    for (const TLaboShortText& e : s.short_texts) shortUsed.push_back(e.used);
    for (const TLaboCombineText& e : s.combine_texts) combineUsed.push_back(e.used);
    EXPECT_EQ(shortUsed, (std::vector<bool>{t.Method == 1, t.Method == 1, t.Method == 1, false})) << t.Method;
    EXPECT_EQ(combineUsed, (std::vector<bool>{t.Method == 2, false})) << t.Method;

    // The legend's markers walk all of the document's samples.
    s.ClearUsedMarks();
    MarkUsedLaboShortTexts(*p.Log, doc);
    shortUsed.clear();
    for (const TLaboShortText& e : s.short_texts) shortUsed.push_back(e.used);
    EXPECT_EQ(shortUsed, (std::vector<bool>{true, true, true, true}));
    EXPECT_FALSE(s.combine_texts[0].used);
    s.ClearUsedMarks();
    MarkUsedLaboCombineTexts(*p.Log, doc);
    EXPECT_TRUE(s.combine_texts[0].used && s.combine_texts[1].used);
    EXPECT_FALSE(s.short_texts[0].used);
  }
}

}  // namespace
