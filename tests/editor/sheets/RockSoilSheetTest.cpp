// The layer sheet's groundwork: the working records and their line map, the classification
// lists over the layer rows and back (also over a sample's 40 layers), the judgement tables and
// choice lists, the code texts, and on the real main window the column layout, the side list
// and the article underlines.
#include "Basicboringlogappsetting.h"
#include "Bedioreadfile.h"
#include "DensityConsistencyTextDlg.h"
#include "Judgementtable.h"
#include "Shelldialogs.h"
#include "Soileditfrm.h"
#include "Soileditfrm_rocksoil_class.h"
#include "Soileditfrm_rocksoilsheet.h"
#include "ZrAdvStringGrid.h"
#include "ZrKnownFolders.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QSplitter>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// The double parameter matters: even D(2) reaches the constructor that counts in metres. The
// catch-all row further down passes the integer 2000000000 for 20000 m, so the integer constructor
// counts in steps of 0.01 mm, and a bare TDepth(2) would be far from two metres.
TDepth D(double metres) { return TDepth(metres); }

// Gives layer rows that have a bottom depth and nothing else, so a sub-line found in them later
// was put there by the function under test. The bottoms are given in ascending order, as the
// distribution functions walk the rows downwards.
TTempRockSoilRows Rows(std::initializer_list<double> bottoms) {
  TTempRockSoilRows rows;
  for (double bottom : bottoms) {
    TTempRockSoilEdit row;
    row.Depth = D(bottom);
    rows.push_back(row);
  }
  return rows;
}

// A row's sub-lines as (depth in metres, value) in their order; unset depths as -999.
template <class Value>
std::vector<std::pair<double, Value>> Subs(const TTempRockSoilEdit& row, std::function<Value(const TTempRockSoilSub&)> get) {
  // The value type cannot be deduced from a lambda passed as std::function, so callers name it, as
  // in Subs<int>. The result is a plain vector of pairs, which lets a test compare a whole row,
  // order and number of sub-lines included, in one expectation.
  std::vector<std::pair<double, Value>> out;
  for (const TTempRockSoilSub& sub : row.Subs)
    out.emplace_back(sub.Depth.IsNoValue() ? -999.0 : sub.Depth.GetDouble(), get(sub));
  return out;
}
std::vector<std::pair<double, QString>> TextSubs(const TTempRockSoilEdit& row, int kind) {
  return Subs<QString>(row, [kind](const TTempRockSoilSub& s) { return s.GetText(kind); });
}
std::vector<std::pair<double, int>> CodeSubs(const TTempRockSoilEdit& row, int kind) {
  return Subs<int>(row, [kind](const TTempRockSoilSub& s) { return s.GetCode(kind); });
}

TDepthTextObject TextItem(double depth, const QString& text) {
  TDepthTextObject item;
  item.Depth = D(depth);
  item.Text = text;
  return item;
}
TDepthIntObject CodeItem(double depth, int code) {
  TDepthIntObject item;
  item.Depth = D(depth);
  item.Value = code;
  return item;
}
TRangeDepthIntObject RangeItem(double upper, double lower, int code) {
  TRangeDepthIntObject item;
  item.UpperDepth = D(upper);
  item.Depth = D(lower);
  item.Value = code;
  return item;
}
// An end that is left out keeps what a new article has: the upper end stays at depth 0, while the
// lower end stays unset. Article(std::nullopt, 3.0) therefore runs from 0 to 3 m.
TTempObservedData Article(std::optional<double> upper, std::optional<double> lower, int underline = 0) {
  TTempObservedData article;
  if (upper) article.UpperDepth = D(*upper);
  if (lower) article.Depth = D(*lower);
  article.Underline = underline;
  return article;
}

// --- working records ---

TEST(RockSoilRecords, NewRecordsAndTheirKindedValues) {
  const TTempRockSoilSub sub;
  EXPECT_TRUE(sub.Depth.IsNoValue());
  // Kinds are the sheet's column kinds, and a sub-line answers for them through one pair of
  // getters and setters. Codes exist for 6 to 14 and texts for 4, 5, 12 and 13, so 12 and 13 have
  // both. Setting a value on a kind that lacks it is ignored, and reading it gives the unset
  // value.
  for (int kind = 3; kind <= 18; ++kind) {
    SCOPED_TRACE(kind);
    const bool coded = kind >= 6 && kind <= 14;
    EXPECT_EQ(sub.GetCode(kind), kNoValueInt);
    EXPECT_EQ(sub.GetText(kind), QString());
    TTempRockSoilSub set;
    set.SetCode(kind, 7);
    EXPECT_EQ(set.GetCode(kind), coded ? 7 : kNoValueInt);
    set.SetText(kind, u"x"_s);
    const bool texted = kind == 4 || kind == 5 || kind == 12 || kind == 13;
    EXPECT_EQ(set.GetText(kind), texted ? u"x"_s : QString());
  }
  TTempRockSoilSub empty;
  // The same empty text is stored in two ways: kind 4 turns it into "-", while kind 5 keeps it
  // empty. The distribution and collection of empty texts below depend on this difference.
  empty.SetText(4, QString());
  empty.SetText(5, QString());
  EXPECT_EQ(empty.EngClass, u"-"_s);
  EXPECT_EQ(empty.Color, QString());
  // Density and consistency texts and codes are apart.
  TTempRockSoilSub dc;
  dc.SetText(12, u"緩い"_s);
  dc.SetCode(12, 20);
  EXPECT_EQ(dc.DensityText, u"緩い"_s);
  EXPECT_EQ(dc.DensityCode, 20);
  EXPECT_EQ(dc.ConsistencyCode, kNoValueInt);

  const TTempObservedData article;
  // The two ends of a new article start differently. Depth 0 is a real value, the ground surface,
  // so the upper end counts as set, and the missing lower end is what marks the article as
  // unfinished.
  EXPECT_EQ(article.UpperDepth, TDepth(0));
  EXPECT_FALSE(article.UpperDepth.IsNoValue());
  EXPECT_TRUE(article.Depth.IsNoValue());
  EXPECT_FALSE(article.HasContent());
}

TEST(RockSoilRecords, AnArticleHasContentByItsTextOrAnUnderlineAtASetEnd) {
  struct Case {
    const char* Name;
    QString Text;
    int Underline;
    bool LowerSet;
    bool Want;
  } cases[] = {
      {"underline at a set end", {}, 1, true, true},
      {"underline without an end", {}, 1, false, false},
      {"no underline", {}, 2, true, false},
      {"nothing chosen", {}, 0, true, false},
      {"text alone", u"a"_s, 0, false, true},
      {"text with no underline", u"a"_s, 2, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // The upper end is left at its default of 0 in all the cases, so the "set end" that an
    // underline needs is the lower one. Underline 1 counts as content there, while 0 and 2 do not.
    TTempObservedData article = Article(std::nullopt, c.LowerSet ? std::optional<double>(3.0) : std::nullopt, c.Underline);
    article.Text = c.Text;
    EXPECT_EQ(article.HasContent(), c.Want);
  }
}

TEST(RockSoilRecords, ArticleTextsBetweenTheSheetAndTheDocument) {
  // The document form writes a line break as two characters, a backslash and an n, which C++
  // source spells "\\n". Breaks at the end are dropped: "a", CR LF, CR LF becomes "a", and a text
  // of nothing but breaks becomes empty.
  struct Case {
    QString Sheet;
    QString Document;
  } cases[] = {
      {u"a\r\nb"_s, u"a\\nb"_s},
      {u"a\r\n\r\n"_s, u"a"_s},
      {u"\r\n\n\r"_s, QString()},
      {u"a\\n"_s, u"a"_s},          // the user's own trailing backslash-n goes too
      {u"a\nb\rc"_s, u"a\\nb\\nc"_s},  // lone line feeds and carriage returns
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Sheet.toStdString());
    TTempObservedData article;
    article.Text = c.Sheet;
    EXPECT_EQ(article.GetDocumentText(), c.Document);
  }
  TTempObservedData article;
  // The way back writes CR LF for a break mark. A lone line feed or carriage return therefore does
  // not survive a round trip as itself: it goes out as the same mark as CR LF and returns as CR
  // LF.
  article.SetDocumentText(u"a\\nb"_s);
  EXPECT_EQ(article.Text, u"a\r\nb"_s);
  TTempObservedData built;
  // The break goes in front of the added line, and only when there is text already. The first line
  // gets none, so the built text has neither a leading nor a trailing break.
  built.AppendLine(u"x"_s);
  EXPECT_EQ(built.Text, u"x"_s);
  built.AppendLine(u"y"_s);
  EXPECT_EQ(built.Text, u"x\r\ny"_s);
  built.Clear();
  EXPECT_TRUE(built.Text.isEmpty());
  EXPECT_EQ(built.UpperDepth, TDepth(0));
}

TEST(RockSoilRecords, FindOrAddSubFindsByDepthValueAndSetRockSoilKeepsTheLines) {
  TTempRockSoilEdit row;
  // FindOrAddSub returns a reference into the row. It is used before the next call can add another
  // sub-line, so the test does not rely on references staying valid while Subs grows.
  TTempRockSoilSub& first = row.FindOrAddSub(D(2.0));
  first.Color = u"褐"_s;
  // 2.0 m written with other places is the same depth.
  EXPECT_EQ(row.FindOrAddSub(TDepth(u"2.000"_s)).Color, u"褐"_s);
  EXPECT_EQ(row.Subs.size(), 1u);
  // Two unset depths count as equal here. The second call finds the grey line instead of adding
  // another, which is why the row ends with two sub-lines: one at 2.0 m and one without a depth.
  row.FindOrAddSub(TDepth()).Color = u"灰"_s;
  EXPECT_EQ(row.FindOrAddSub(TDepth()).Color, u"灰"_s);
  EXPECT_EQ(row.Subs.size(), 2u);

  // The article and the two sub-lines are there to show what SetRockSoil leaves alone. It replaces
  // the layer's own data, taking the row's depth and soil name from it, and does not touch the
  // lines beneath.
  row.Articles.push_back(Article(1.0, 2.0));
  TRockSoil layer;
  layer.Depth = D(4.0);
  layer.Name = u"砂礫"_s;
  layer.Symbol = u"Gs"_s;
  row.SetRockSoil(layer);
  EXPECT_EQ(row.Depth, D(4.0));
  EXPECT_EQ(row.SoilName, u"砂礫"_s);
  EXPECT_EQ(row.RockSoil.Symbol, u"Gs"_s);
  EXPECT_EQ(row.Subs.size(), 2u);
  EXPECT_EQ(row.Articles.size(), 1u);
  TTempRockSoilEdit copy = row;
  row.Clear();
  EXPECT_TRUE(row.Subs.empty());
  EXPECT_TRUE(row.Depth.IsNoValue());
  EXPECT_EQ(copy.Subs.size(), 2u);  // a deep copy
}

TEST(RockSoilRecords, LineMapPutsEachArticleOnTheSubLineBelowItsUpperEnd) {
  using L = TRockSoilLine;
  // A wanted line is {sub-line index, article index}, with -1 where that side is blank. With
  // sub-lines at 2, 4 and 6 m, the articles from 3.0 and 3.2 both belong to the one at 4 m. The
  // earlier takes a line of its own, {-1, 1}, and the later shares the sub-line's, {1, 2}; the 6 m
  // sub-line has no article and gives {2, -1}.
  struct Case {
    const char* Name;
    std::vector<double> Subs;
    std::vector<std::pair<double, double>> Articles;  // upper, lower
    std::vector<L> Want;
  } cases[] = {
      {"three articles over three sub-lines", {2.0, 4.0, 6.0}, {{1.0, 1.5}, {3.0, 3.1}, {3.2, 3.5}},
       {{0, 0}, {-1, 1}, {1, 2}, {2, -1}}},
      {"an upper end on a sub-line goes to the next one", {2.0, 4.0}, {{2.0, 3.0}}, {{0, -1}, {1, 0}}},
      {"an upper end at the deepest sub-line comes after it", {2.0, 4.0}, {{4.0, 5.0}}, {{0, -1}, {1, -1}, {-1, 0}}},
      {"below the deepest sub-line", {2.0}, {{3.0, 4.0}, {4.0, 5.0}}, {{0, -1}, {-1, 0}, {-1, 1}}},
      {"no sub-lines", {}, {{1.0, 2.0}, {2.0, 3.0}}, {{-1, 0}, {-1, 1}}},
      {"no articles", {2.0, 4.0}, {}, {{0, -1}, {1, -1}}},
      {"neither", {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TTempRockSoilEdit row;
    // Given out of order: the map sorts both.
    for (auto it = c.Subs.rbegin(); it != c.Subs.rend(); ++it) row.FindOrAddSub(D(*it));
    for (auto it = c.Articles.rbegin(); it != c.Articles.rend(); ++it)
      row.Articles.push_back(Article(it->first, it->second));
    // The indexes in the map refer to the sorted order, so sorting must change Subs and Articles
    // themselves. Sorting a copy would leave the lines pointing at the wrong entries. The loop
    // below checks this for the sub-lines.
    row.BuildLineMap();
    EXPECT_EQ(row.Lines, c.Want);
    for (std::size_t i = 1; i < row.Subs.size(); ++i) EXPECT_TRUE(row.Subs[i - 1].Depth < row.Subs[i].Depth);
  }
}

// --- the lists over the rows ---

TEST(RockSoilLists, PointListsRepeatAtLayerBottomsAndFailBelowTheLastRow) {
  {  // colour T at 5.0 m
    TTempRockSoilRows rows = Rows({2.0, 4.0, 6.0});
    // An item's depth is the lower end of the stretch it describes. T at 5.0 m thus holds from the
    // surface down, and the layers above each get a copy at their own bottom, 2.0 and 4.0. The
    // last row gets it at 5.0 and nothing at 6.0, since no item covers the rest.
    EXPECT_TRUE(DistributeTextItems(rows, {TextItem(5.0, u"T"_s)}, 5));
    EXPECT_EQ(TextSubs(rows[0], 5), (std::vector<std::pair<double, QString>>{{2.0, u"T"_s}}));
    EXPECT_EQ(TextSubs(rows[1], 5), (std::vector<std::pair<double, QString>>{{4.0, u"T"_s}}));
    EXPECT_EQ(TextSubs(rows[2], 5), (std::vector<std::pair<double, QString>>{{5.0, u"T"_s}}));
  }
  {  // an item on a bottom stays in that layer; the next starts at the next row
    TTempRockSoilRows rows = Rows({2.0, 4.0, 6.0});
    EXPECT_TRUE(DistributeCodeItems(rows, {CodeItem(4.0, 21), CodeItem(5.0, 22)}, 6));
    EXPECT_EQ(CodeSubs(rows[1], 6), (std::vector<std::pair<double, int>>{{4.0, 21}}));
    EXPECT_EQ(CodeSubs(rows[2], 6), (std::vector<std::pair<double, int>>{{5.0, 22}}));
  }
  {  // below the last row
    TTempRockSoilRows texts = Rows({2.0, 4.0});
    // A false result does not undo the work: the rows keep what was written before the item ran
    // past the last bottom. Callers that see false are left with rows that are filled as far as
    // they reach.
    EXPECT_FALSE(DistributeTextItems(texts, {TextItem(5.0, u"T"_s)}, 5));
    EXPECT_EQ(TextSubs(texts[1], 5), (std::vector<std::pair<double, QString>>{{4.0, u"T"_s}}));
    TTempRockSoilRows codes = Rows({2.0, 4.0});
    // Code 11 ends at 1.0 m, so 12 takes over for the rest of the first layer at 2.0 and for the
    // second at 4.0. Its own depth of 5.0 has no row, which makes the result false.
    EXPECT_FALSE(DistributeCodeItems(codes, {CodeItem(1.0, 11), CodeItem(5.0, 12)}, 9));
    EXPECT_EQ(CodeSubs(codes[0], 9), (std::vector<std::pair<double, int>>{{1.0, 11}, {2.0, 12}}));
    EXPECT_EQ(CodeSubs(codes[1], 9), (std::vector<std::pair<double, int>>{{4.0, 12}}));
    TTempRockSoilRows ranges = Rows({2.0, 4.0});
    // Ranges are treated more leniently than point items. One that starts below the last bottom,
    // 4.5 against 4.0, is passed over, adds no sub-lines and still gives true.
    EXPECT_TRUE(DistributeRangeCodeItems(ranges, {RangeItem(4.5, 5.0, 2)}, 8));
    EXPECT_TRUE(ranges[0].Subs.empty());
    EXPECT_TRUE(ranges[1].Subs.empty());
  }
  {  // empty lists change nothing
    TTempRockSoilRows rows = Rows({2.0});
    EXPECT_TRUE(DistributeTextItems(rows, {}, 4));
    EXPECT_TRUE(DistributeCodeItems(rows, {}, 6));
    EXPECT_TRUE(DistributeRangeCodeItems(rows, {}, 8));
    EXPECT_TRUE(rows[0].Subs.empty());
  }
}

TEST(RockSoilLists, EmptyTextsAndUnsetCodesOverTheRows) {
  TTempRockSoilRows rows = Rows({2.0, 4.0, 6.0});
  // An empty text ends up differently by kind. For 4 it shows as "-" at all three depths, because
  // storing it makes it so. For 5 the copies at the layer bottoms stay empty, and only the item's
  // own depth, 5.0, gets "-". An unset code is written as -1 throughout.
  ASSERT_TRUE(DistributeTextItems(rows, {TextItem(5.0, QString())}, 4));
  ASSERT_TRUE(DistributeTextItems(rows, {TextItem(5.0, QString())}, 5));
  ASSERT_TRUE(DistributeCodeItems(rows, {CodeItem(5.0, kNoValueInt)}, 10));
  const std::pair<double, QString> dash2{2.0, u"-"_s}, dash4{4.0, u"-"_s}, dash5{5.0, u"-"_s};
  EXPECT_EQ(TextSubs(rows[0], 4), (std::vector<std::pair<double, QString>>{dash2}));
  EXPECT_EQ(TextSubs(rows[1], 4), (std::vector<std::pair<double, QString>>{dash4}));
  EXPECT_EQ(TextSubs(rows[2], 4), (std::vector<std::pair<double, QString>>{dash5}));
  EXPECT_EQ(TextSubs(rows[0], 5), (std::vector<std::pair<double, QString>>{{2.0, QString()}}));
  EXPECT_EQ(TextSubs(rows[1], 5), (std::vector<std::pair<double, QString>>{{4.0, QString()}}));
  EXPECT_EQ(TextSubs(rows[2], 5), (std::vector<std::pair<double, QString>>{dash5}));
  for (const TTempRockSoilEdit& row : rows)
    for (const TTempRockSoilSub& sub : row.Subs) EXPECT_EQ(sub.CoreShape, -1);
}

TEST(RockSoilLists, CrushingRangesMarkTheirGapsExceptOnABottom) {
  {
    TTempRockSoilRows rows = Rows({2.0, 4.0});
    // The range is cut at the bottom it crosses: code 2 appears at 2.0 and again at 3.0. The
    // stretch above it, 0 to 1.0, gets a sub-line with -1, because without that mark the code
    // would seem to hold from the surface. Below 3.0 nothing is added.
    ASSERT_TRUE(DistributeRangeCodeItems(rows, {RangeItem(1.0, 3.0, 2)}, 8));
    EXPECT_EQ(CodeSubs(rows[0], 8), (std::vector<std::pair<double, int>>{{1.0, -1}, {2.0, 2}}));
    EXPECT_EQ(CodeSubs(rows[1], 8), (std::vector<std::pair<double, int>>{{3.0, 2}}));
    std::vector<TRangeDepthIntObject> back;
    // Sub-lines store no upper end, so collection takes it from the sub-line above, beginning at
    // 0. One range went in and three come back: the gap as -1 from 0 to 1.0, and the range in two
    // pieces that meet at 2.0.
    ASSERT_TRUE(CollectRangeCodeItems(rows, back, 8));
    ASSERT_EQ(back.size(), 3u);
    const std::tuple<double, double, int> want[] = {{0.0, 1.0, -1}, {1.0, 2.0, 2}, {2.0, 3.0, 2}};
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(back[i].UpperDepth, D(std::get<0>(want[i]))) << i;
      EXPECT_EQ(back[i].Depth, D(std::get<1>(want[i]))) << i;
      EXPECT_EQ(back[i].Value, std::get<2>(want[i])) << i;
    }
  }
  {  // after a gap, a range starting on a bottom gets no mark and is collected from that bottom
    TTempRockSoilRows rows = Rows({2.0, 4.0});
    // The gap from 1.0 to 2.0 ends on a layer bottom and leaves no sub-line. Collecting the second
    // range from the last sub-line would start it at 1.0 and swallow the gap; it starts at the
    // bottom of the row above, 2.0. The unset code is stored as -1.
    ASSERT_TRUE(DistributeRangeCodeItems(rows, {RangeItem(0.0, 1.0, 3), RangeItem(2.0, 3.0, kNoValueInt)}, 8));
    EXPECT_EQ(CodeSubs(rows[0], 8), (std::vector<std::pair<double, int>>{{1.0, 3}}));
    EXPECT_EQ(CodeSubs(rows[1], 8), (std::vector<std::pair<double, int>>{{3.0, -1}}));
    std::vector<TRangeDepthIntObject> back;
    CollectRangeCodeItems(rows, back, 8);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].UpperDepth, D(2.0));
    EXPECT_EQ(back[1].Depth, D(3.0));
  }
}

TEST(RockSoilLists, CollectionsKeepDashesAndSkipWhatHasNoValue) {
  TTempRockSoilRows rows = Rows({2.0, 4.0});
  TTempRockSoilSub& dash = rows[0].FindOrAddSub(D(1.0));
  dash.Color = u"-"_s;
  dash.Weather = -1;
  TTempRockSoilSub& empty = rows[0].FindOrAddSub(D(2.0));
  empty.Color = QString();
  empty.Weather = kNoValueInt;
  TTempRockSoilSub& noDepth = rows[1].FindOrAddSub(TDepth());
  noDepth.Color = u"褐"_s;
  noDepth.Weather = 21;
  // The target starts with an old item to show that collection replaces the list and does not
  // append to it.
  std::vector<TDepthTextObject> texts{TextItem(9.0, u"old"_s)};
  ASSERT_TRUE(CollectTextItems(rows, texts, 5));
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].Depth, D(1.0));
  // The dash is a mark of the sheet and goes back as an empty text. The item itself is kept,
  // because its depth still ends a stretch. A text that is really empty, like the one at 2.0 m,
  // makes no item.
  EXPECT_EQ(texts[0].Text, QString());
  EXPECT_TRUE(texts[1].Depth.IsNoValue());  // made even without a depth
  EXPECT_EQ(texts[1].Text, u"褐"_s);
  std::vector<TDepthIntObject> codes;
  ASSERT_TRUE(CollectCodeItems(rows, codes, 6));
  // Codes are stricter than texts: the sub-line without a depth is skipped although it has code
  // 21. The -1 at 1.0 m is a value in its own right and stays, while kNoValueInt is left out.
  ASSERT_EQ(codes.size(), 1u);
  EXPECT_EQ(codes[0].Value, -1);
  EXPECT_EQ(codes[0].Depth, D(1.0));
}

TEST(RockSoilLists, RowCursorsStopWhereTheItemBelongs) {
  // The wanted rows all follow from the upper end: the cursor stops at the first row whose bottom
  // lies deeper than it. An article from 1.0 to 2.0 thus belongs to the first layer, and one with
  // both ends at 2.0 to the second. With both ends at 4.0 no row is left.
  struct Case {
    const char* Name;
    double Upper, Lower;
    int Want;  // row index, -1 for the end
  } cases[] = {
      {"inside the second layer", 2.5, 3.0, 1},
      {"both ends on the first bottom", 2.0, 2.0, 1},
      {"below the last row", 4.5, 5.0, -1},
      {"inside the first layer", 0.5, 1.0, 0},
      {"ending on the first bottom", 1.0, 2.0, 0},
      {"both ends on the last bottom", 4.0, 4.0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TTempRockSoilRows rows = Rows({2.0, 4.0});
    auto cursor = rows.begin();
    const bool found = AdvanceToArticle(D(c.Upper), D(c.Lower), cursor, rows.end());
    EXPECT_EQ(found, c.Want >= 0);
    EXPECT_EQ(cursor - rows.begin(), c.Want >= 0 ? c.Want : 2);
  }
  TTempRockSoilRows rows = Rows({2.0, 4.0});
  // One cursor serves all the calls, and without the start of the rows it can only move on, so
  // depths have to come in ascending order. A point on a bottom belongs to the layer above it: 2.0
  // stops at row 0, where an article starting at 2.0 would go to row 1.
  auto cursor = rows.begin();
  EXPECT_TRUE(AdvanceToDepth(D(2.0), cursor, rows.end()));
  EXPECT_EQ(cursor, rows.begin());
  EXPECT_TRUE(AdvanceToDepth(D(3.0), cursor, rows.end()));
  EXPECT_EQ(cursor, rows.begin() + 1);
  EXPECT_FALSE(AdvanceToDepth(D(4.5), cursor, rows.end()));
}

// The value in force at a depth: the first item at or below it; none below the last item.
template <class Item, class Value>
std::optional<Value> InForce(const std::vector<Item>& list, const TDepth& depth, Value (*value)(const Item&)) {
  for (const Item& item : list)
    if (!(item.Depth < depth)) return value(item);
  return std::nullopt;
}
QString TextOf(const TDepthTextObject& item) { return item.Text; }
// Distribution turns an unset code into -1, so the two count as the same here. Otherwise a source
// list with unset codes would differ from its round trip without any change in meaning.
int CodeOf(const TDepthIntObject& item) { return item.Value == kNoValueInt ? -1 : item.Value; }
// A range list's code at a depth (upper < depth <= lower); -1 where no range lies.
int RangeInForce(const std::vector<TRangeDepthIntObject>& list, const TDepth& depth) {
  // The upper end is excluded and the lower one included, so where two ranges meet the depth
  // belongs to the upper range. A gap gives -1, the same as the gap marks that distribution adds,
  // so lists with and without those marks compare equal.
  for (const TRangeDepthIntObject& item : list)
    if (item.UpperDepth < depth && !(item.Depth < depth)) return item.Value == kNoValueInt ? -1 : item.Value;
  return -1;
}

TEST(RockSoilLists, EverySampleListComesBackWithTheSameValuesInForce) {
  TBoringLogData doc;
  ASSERT_TRUE(ReadBedFile(ZrTestDataPath(u"boring-xml/BOREHOLE_FUKUI_18000231551203996-BED0003.xml"_s), doc, false));
  const TBoringLogDataLists& lists = doc.DataLists;
  ASSERT_EQ(lists.RockSoils.size(), 40u);
  TTempRockSoilRows rows;
  for (const TRockSoil& layer : lists.RockSoils) {
    TTempRockSoilEdit row;
    row.SetRockSoil(layer);
    rows.push_back(row);
  }
  // Distributing point items fails when one lies below the last row. This extra row is deep enough
  // to take in items beneath the last layer, so the assertions that follow can demand success.
  TTempRockSoilEdit catchAll;
  catchAll.Depth = TDepth(2000000000);  // 20000 m
  rows.push_back(catchAll);
  std::vector<TDepth> probes;
  // Layer bottoms are where distribution inserts its copies, so these depths are checked for all
  // the lists. The lists are compared by the value in force and not item by item, because the
  // copies make the returned list longer than its source.
  for (const TRockSoil& layer : lists.RockSoils) probes.push_back(layer.Depth);

  struct TextList {
    int Kind;
    const std::vector<TDepthTextObject>* List;
  } texts[] = {{4, &lists.GroundClassifications}, {5, &lists.ColorTones}};
  // Kind 8 is missing from these tables because its list holds ranges with two ends. It goes
  // through the range functions and is compared separately at the end.
  struct CodeList {
    int Kind;
    const std::vector<TDepthIntObject>* List;
  } codes[] = {{6, &lists.WeatheringClasses}, {7, &lists.AlterationClasses}, {9, &lists.HardnessClasses},
               {10, &lists.CoreShapeClasses},  {11, &lists.CrackClasses},      {14, &lists.RockClasses}};
  // Counts what goes in, so that the test cannot pass on nothing: with all lists empty, every
  // comparison below would agree.
  std::size_t items = 0;
  for (const TextList& t : texts) {
    ASSERT_TRUE(DistributeTextItems(rows, *t.List, t.Kind)) << t.Kind;
    items += t.List->size();
  }
  for (const CodeList& c : codes) {
    ASSERT_TRUE(DistributeCodeItems(rows, *c.List, c.Kind)) << c.Kind;
    items += c.List->size();
  }
  ASSERT_TRUE(DistributeRangeCodeItems(rows, lists.CrushingDegrees, 8));
  items += lists.CrushingDegrees.size();
  ASSERT_GT(items, 0u);  // the sample holds classification lists
  // The kinds share the rows and add their sub-lines one kind after another, so the sub-lines may
  // be out of depth order by now. Building the map sorts them. Collection has to follow it, since
  // a range takes its upper end from what lies above and the comparison needs ascending lists.
  for (TTempRockSoilEdit& row : rows) row.BuildLineMap();

  for (const TextList& t : texts) {
    SCOPED_TRACE(t.Kind);
    std::vector<TDepthTextObject> back;
    CollectTextItems(rows, back, t.Kind);
    // A source value can change only at an item's depth, so these depths are added to the layer
    // bottoms. Sub-lines made for another kind hold no value for this one and must not appear as
    // items, or they would cut a stretch with a false value.
    std::vector<TDepth> at = probes;
    for (const TDepthTextObject& item : *t.List) at.push_back(item.Depth);
    for (const TDepth& depth : at)
      EXPECT_EQ(InForce(back, depth, &TextOf), InForce(*t.List, depth, &TextOf)) << depth.GetText().toStdString();
  }
  for (const CodeList& c : codes) {
    SCOPED_TRACE(c.Kind);
    std::vector<TDepthIntObject> back;
    CollectCodeItems(rows, back, c.Kind);
    std::vector<TDepth> at = probes;
    for (const TDepthIntObject& item : *c.List) at.push_back(item.Depth);
    for (const TDepth& depth : at)
      EXPECT_EQ(InForce(back, depth, &CodeOf), InForce(*c.List, depth, &CodeOf)) << depth.GetText().toStdString();
  }
  std::vector<TRangeDepthIntObject> back;
  CollectRangeCodeItems(rows, back, 8);
  std::vector<TDepth> at = probes;
  for (const TRangeDepthIntObject& item : lists.CrushingDegrees) {
    // Both ends are probed. At its upper end a range is not yet in force, so that depth shows
    // whether the code has spread into the stretch above, and the lower end shows whether it
    // reaches far enough.
    at.push_back(item.Depth);
    at.push_back(item.UpperDepth);
  }
  for (const TDepth& depth : at)
    EXPECT_EQ(RangeInForce(back, depth), RangeInForce(lists.CrushingDegrees, depth)) << depth.GetText().toStdString();
}

// --- judgement tables, choice lists, code texts ---

std::vector<TBoringLogTable> BuiltIn(int version, int kind, int variant) {
  TBoringLogTableList rows;
  QString title;
  BuildJudgementTable(version, -1, kind, variant, rows, title, 1);
  return {rows.begin(), rows.end()};
}

bool SameRows(const std::vector<TBoringLogTable>& a, const std::vector<TBoringLogTable>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].Code != b[i].Code || a[i].Symbol != b[i].Symbol || a[i].Description != b[i].Description) return false;
  return true;
}

TEST(RockSoilJudgementTables, TakenFromTheDocumentOrBuiltByTheVariantTheCodesImply) {
  const std::vector<TBoringLogTable> own{TBoringLogTable(77, u"X"_s, u"x"_s, u"own"_s)};
  // A document table that has rows is taken as it is, and its codes are not looked at. Without
  // one, the first code of two digits decides: in -1, 3, 23, 31 that is 23, which gives variant 2,
  // and the later 31 has no say. Unset, negative and single-digit codes decide nothing and leave
  // the default, 1.
  struct Case {
    const char* Name;
    int Kind;
    std::vector<TBoringLogTable> DocumentTable;
    std::vector<int> Codes;
    std::vector<TBoringLogTable> Want;
    bool Flag;
  } cases[] = {
      {"first two-digit code gives variant 2", 4, {}, {kNoValueInt, -1, 3, 23, 31}, BuiltIn(400, 4, 2), false},
      {"the document's own table whatever its codes", 2, own, {31, 42}, own, true},
      {"single digits give the default", 4, {}, {kNoValueInt, -1, 3, 9}, BuiltIn(400, 4, 1), false},
      {"no codes give the default", 1, {}, {}, BuiltIn(400, 1, 1), false},
  };
  ASSERT_FALSE(BuiltIn(400, 4, 2).empty());
  // Variants 1 and 2 must really differ for this kind. If they were alike, the first case would
  // pass whichever of them was chosen.
  ASSERT_FALSE(SameRows(BuiltIn(400, 4, 1), BuiltIn(400, 4, 2)));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<TDepthIntObject> codes;
    double depth = 1.0;
    for (int code : c.Codes) codes.push_back(CodeItem(depth++, code));
    // Both outputs start wrong on purpose. The old row must be replaced, and the flag begins as
    // the opposite of the wanted value, so a call that leaves it unwritten fails in either
    // direction.
    std::vector<TBoringLogTable> store{TBoringLogTable(1, u"old"_s, u""_s, u""_s)};
    bool flag = !c.Flag;
    TakeJudgementTable(400, c.Kind, store, c.DocumentTable, codes, 1, flag);
    EXPECT_TRUE(SameRows(store, c.Want));
    EXPECT_EQ(flag, c.Flag);
  }
}

TEST(RockSoilChoiceLists, SymbolNoteAndExtraListsLineUpWithTheirTables) {
  const std::vector<TBoringLogTable> roman{TBoringLogTable(1, u"Ⅰ"_s, {}, u"一"_s),
                                           TBoringLogTable(2, u"Ⅱ"_s, {}, u"二"_s),
                                           TBoringLogTable(3, u"Ⅲ"_s, {}, u"三"_s)};
  QStringList list{u"stale"_s};
  // Entry 0 is the "no setting" choice, so table row i stands at list index i + 1, in the symbol
  // list and the note list alike. The symbols are stored as single Roman numeral characters and
  // listed in Latin letters: the third one becomes the three letters "III". An empty table still
  // leaves "-".
  FillSymbolList(list, roman);
  EXPECT_EQ(list, (QStringList{u"-"_s, u"I"_s, u"II"_s, u"III"_s}));
  FillNoteList(list, roman);
  EXPECT_EQ(list, (QStringList{u"設定無し"_s, u"一"_s, u"二"_s, u"三"_s}));
  FillSymbolList(list, {});
  EXPECT_EQ(list, QStringList{u"-"_s});
  // The extra list differs in three ways: without a table it is empty, without even the "-"; its
  // symbols stay as they are stored; and of several tables only the first is used, so "Z" from the
  // second does not appear.
  FillExtraSymbolList(list, {});
  EXPECT_TRUE(list.isEmpty());
  TExtraTable first, second;
  first.Rows.append({11, u"Ⅳ"_s, {}});  // extra symbols as stored
  first.Rows.append({12, u"B"_s, {}});
  second.Rows.append({21, u"Z"_s, {}});
  FillExtraSymbolList(list, {first, second});
  EXPECT_EQ(list, (QStringList{u"-"_s, u"Ⅳ"_s, u"B"_s}));
}

TEST(RockSoilCodeTexts, CodesAndCellTextsBothWays) {
  TRockSoilSheetObjects objects;
  SetDensityItems(objects.DensityNameList);
  SetConsistencyItems(400, objects.ConsistencyNameList);
  // Two rows share the symbol "A" to show which code a text gives back. Code 14 is stored as the
  // single Roman numeral character, which differs from the letters "IV" that the sheet shows and
  // reads.
  const std::vector<TBoringLogTable> hardness{TBoringLogTable(14, u"Ⅳ"_s, {}, {}), TBoringLogTable(15, u"A"_s, {}, {}),
                                              TBoringLogTable(16, u"A"_s, {}, {})};
  TExtraTable rockClass;
  rockClass.Rows.append({3, u"CM"_s, {}});
  const std::vector<TExtraTable> extra{rockClass};
  bool noTable = false;
  // code to text
  EXPECT_EQ(JudgementCodeToSymbol({}, -1), QString());
  EXPECT_EQ(ExtraCodeToSymbol({}, -1), u"-"_s);
  EXPECT_EQ(JudgementCodeToSymbol(hardness, 14), u"IV"_s);
  EXPECT_EQ(JudgementCodeToSymbol(hardness, -1), u"-"_s);
  EXPECT_EQ(JudgementCodeToSymbol(hardness, kNoValueInt), QString());
  EXPECT_EQ(ExtraCodeToSymbol(extra, 3), u"CM"_s);
  EXPECT_EQ(ExtraCodeToSymbol(extra, kNoValueInt), QString());
  // A code that its table lacks shows as its number, and that number gives it back.
  EXPECT_EQ(JudgementCodeToSymbol(hardness, 99), u"099"_s);
  EXPECT_EQ(JudgementCodeToSymbol(hardness, 0), u"000"_s);
  EXPECT_EQ(ExtraCodeToSymbol(extra, 7), u"007"_s);
  EXPECT_EQ(ExtraCodeToSymbol(extra, 1234), u"1234"_s);
  EXPECT_EQ(JudgementSymbolToCode(hardness, u"000"_s, noTable), 0);
  EXPECT_EQ(JudgementSymbolToCode(hardness, u" 099 "_s, noTable), 99);
  EXPECT_EQ(ExtraSymbolToCode(extra, u"1234"_s, noTable), 1234);
  EXPECT_EQ(JudgementSymbolToCode(hardness, u"0A"_s, noTable), kNoValueInt);
  EXPECT_EQ(ExtraSymbolToCode(extra, u"１"_s, noTable), kNoValueInt);  // a full-width digit is no number
  EXPECT_FALSE(noTable);
  // text to code
  struct Case {
    QString Text;
    int Judgement;
    int Extra;
    int Density300;
    int Density400;
  } cases[] = {
      {u"Ⅳ"_s, kNoValueInt, kNoValueInt, -1, -1},
      {u" Ⅳ\t"_s, kNoValueInt, kNoValueInt, -1, -1},
      {u"IV"_s, 14, kNoValueInt, -1, -1},
      {u" IV "_s, 14, kNoValueInt, -1, -1},
      {u"A"_s, 15, kNoValueInt, -1, -1},  // the first of two rows with one symbol
      {u"CM"_s, kNoValueInt, 3, -1, -1},
      {u"緩い"_s, kNoValueInt, kNoValueInt, 2, 20},
      {u" 非常に密な "_s, kNoValueInt, kNoValueInt, 5, 50},
      {u"その他"_s, kNoValueInt, kNoValueInt, -1, -1},
      {u"ゆるめ"_s, kNoValueInt, kNoValueInt, -1, -1},
      {u"   "_s, kNoValueInt, kNoValueInt, -1, -1},
      {QString(), kNoValueInt, kNoValueInt, kNoValueInt, kNoValueInt},
      {u"-"_s, -1, -1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text.toStdString());
    EXPECT_EQ(JudgementSymbolToCode(hardness, c.Text, noTable), c.Judgement);
    EXPECT_EQ(ExtraSymbolToCode(extra, c.Text, noTable), c.Extra);
    EXPECT_EQ(DensityTextToCode(c.Text, 300), c.Density300);
    EXPECT_EQ(DensityTextToCode(c.Text, 400), c.Density400);
  }
  EXPECT_FALSE(noTable);
  EXPECT_EQ(JudgementSymbolToCode({}, u"-"_s, noTable), -1);
  EXPECT_FALSE(noTable);  // "-" needs no table
  // The flag goes up when a text needs a lookup and there is no table to look in. Later successful
  // lookups leave it up, so a caller can convert many cells with one flag and ask once at the end
  // whether a table was missing.
  EXPECT_EQ(JudgementSymbolToCode({}, u"A"_s, noTable), kNoValueInt);
  EXPECT_TRUE(noTable);
  bool noExtra = false;
  EXPECT_EQ(ExtraSymbolToCode({}, u"CM"_s, noExtra), kNoValueInt);
  EXPECT_TRUE(noExtra);
  EXPECT_EQ(JudgementSymbolToCode(hardness, u"A"_s, noExtra), 15);
  EXPECT_TRUE(noExtra);  // never cleared
  // density and consistency codes to texts
  struct Shown {
    int Code;
    QString Free;
    QString Density;
    QString Consistency;
  } shown[] = {
      {2, {}, u"緩い"_s, u"軟らかい"_s},
      {20, {}, u"緩い"_s, u"軟らかい"_s},
      {3, u"ややゆるい"_s, u"ややゆるい"_s, u"ややゆるい"_s},
      {0, {}, u"-"_s, u"-"_s},
      {6, {}, {}, {}},
      {60, {}, {}, {}},
      {9, {}, {}, {}},
      {90, {}, {}, {}},
      {15, {}, {}, {}},
      {-1, {}, {}, {}},
      {kNoValueInt, {}, {}, {}},
  };
  for (const Shown& s : shown) {
    SCOPED_TRACE(s.Code);
    EXPECT_EQ(DensityCodeToText(s.Code, s.Free), s.Density);
    EXPECT_EQ(ConsistencyCodeToText(s.Code, s.Free), s.Consistency);
  }
  EXPECT_EQ(ConsistencyTextToCode(u"締まった"_s, 400), 30);
}

// --- on the real main window ---

class RockSoilFormTest : public ::testing::Test {
 protected:
  // The program folder is set before anything else is made, so that paths built on it point into
  // the temporary home. The form is not handed FObjects but shows what the tests put there, so the
  // objects have to exist before it.
  void SetUp() override {
    ZrSetProgramFolder(FHome.Root());
    FStore = std::make_unique<TBoringLogSetting>();
    FObjects = std::make_unique<TRockSoilSheetObjects>();
    FForm = std::make_unique<TSoilEditForm>();
  }
  void TearDown() override {
    // The form goes first because it works with the objects, and the rest follows in the reverse
    // order of SetUp. FHome is a member and outlives this function.
    FForm.reset();
    FObjects.reset();
    FStore.reset();
    ZrSetProgramFolder(QString());
  }
  static TSoilEditColumns AllColumns() {
    TSoilEditColumns c;
    // The flags stand in the order of their column kinds: depth is 1, rock_name 2, and so on to
    // observed_line, 18. A flag added to the structure must be added here too, or the "every flag"
    // cases will no longer cover it.
    for (bool* flag : {&c.depth, &c.rock_name, &c.enh_depth, &c.eng_class, &c.color, &c.weather, &c.altaration,
                       &c.crush, &c.hard_sediment, &c.core_shape, &c.crack_state, &c.dencity, &c.consistency,
                       &c.rock_class, &c.observed_article, &c.observed_upper_depth, &c.observed_lower_depth,
                       &c.observed_line})
      *flag = true;
    return c;
  }
  static TSoilEditColumns AlwaysOn() {
    TSoilEditColumns c;
    c.depth = c.rock_name = c.observed_article = c.observed_upper_depth = c.observed_lower_depth = true;
    return c;
  }
  QStringList Column(TAdvStringGrid* grid, int col) const {
    QStringList texts;
    // Row 0 is included, so the first text is the column title. Callers that compare with a list
    // of choices cut it off with mid(1).
    for (int row = 0; row < grid->RowCount(); ++row) texts.append(grid->Cells(col, row));
    return texts;
  }

  TZrTempHome FHome;
  std::unique_ptr<TBoringLogSetting> FStore;
  std::unique_ptr<TRockSoilSheetObjects> FObjects;
  std::unique_ptr<TSoilEditForm> FForm;
};

TEST_F(RockSoilFormTest, ColumnKindsFollowTheFlagsAndTheLogType) {
  // Kinds are listed in column order, and column 0 is the fixed one. For type 8 column and kind
  // agree. For 2 and 0, kinds 6 and 7 move behind 11, so column 6 shows kind 8 and column 10 shows
  // kind 6. For 6 those two are left out although their flags are set. Code that needs a column
  // must therefore ask the form and not use the kind.
  struct Case {
    const char* Name;
    int LogType;
    TSoilEditColumns Setting;
    std::vector<int> Kinds;
  } cases[] = {
      {"2015 rock, every flag", 8, AllColumns(), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
      {"old soil, every flag", 2, AllColumns(), {0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 6, 7, 12, 13, 14, 15, 16, 17, 18}},
      {"no log type, every flag", 0, AllColumns(), {0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 6, 7, 12, 13, 14, 15, 16, 17, 18}},
      {"no log type code, every flag", 6, AllColumns(), {0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
      {"the always-on flags", 8, AlwaysOn(), {0, 1, 2, 15, 16, 17}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    FForm->FSetting.log_type = c.LogType;
    FForm->SetRockSoilColumns(c.Setting);
    EXPECT_EQ(FForm->RockSoilColumnKinds, c.Kinds);
    EXPECT_EQ(FForm->RockSoilEditSheet->ColCount(), static_cast<int>(c.Kinds.size()));
  }
  // These values belong to the last case above, whose kinds are 0, 1, 2, 15, 16, 17. Kind 15 is
  // thus in column 3, 16 in 4 and 17 in 5. Kind 3 has no column, which is given as kNoValueInt. A
  // case added at the end of the table would change these expectations.
  EXPECT_EQ(FForm->RockSoilDepthColumn, 1);
  EXPECT_EQ(FForm->RockSoilSubDepthColumn, kNoValueInt);
  EXPECT_EQ(FForm->RockSoilArticleColumn, 3);
  EXPECT_EQ(FForm->RockSoilArticleTopColumn, 4);
  EXPECT_EQ(FForm->RockSoilArticleBottomColumn, 5);

  FForm->FSetting.log_type = 2;
  FForm->SetRockSoilColumns(AllColumns());
  EXPECT_EQ(FForm->RockSoilSubDepthColumn, 3);
  EXPECT_EQ(FForm->RockSoilArticleColumn, 15);
  const QStringList titles{u""_s,     u"下端深度"_s,   u"地質名"_s,   u"下端深度2"_s, u"工学的分類"_s,
                           u"色調"_s, u"破砕度"_s,     u"硬軟"_s,     u"コア形状"_s,  u"割れ目の状態"_s,
                           u"風化"_s, u"変質"_s,       u"相対密度"_s, u"相対稠度"_s,  u"岩級区分"_s,
                           u"観察記事"_s, u"記事上端"_s, u"記事下端"_s, u"下線"_s};
  // Titles and widths are listed by column for log type 2, not by kind. The 60 at index 14 belongs
  // to kind 14, which sits in its own place in this layout.
  const int widths[] = {20, 65, 180, 65, 80, 100, 100, 100, 100, 100, 100, 100, 100, 100, 60, 300, 65, 65, 65};
  TAdvStringGrid* grid = FForm->RockSoilEditSheet;
  for (int col = 0; col < grid->ColCount(); ++col) {
    EXPECT_EQ(grid->Cells(col, 0), titles[col]) << col;
    EXPECT_EQ(grid->columnWidth(col), widths[col]) << col;
  }
  // A kind past the last one gets the same as the fixed column: an empty title and a width of 20.
  EXPECT_EQ(RockSoilColumnTitle(19), QString());
  EXPECT_EQ(RockSoilColumnWidth(19), 20);
}

TEST_F(RockSoilFormTest, SidePanelShowsAndHidesAsAPair) {
  FForm->ShowRockSoilCommandPanel(false);
  // The form is not shown in this test, so isVisible would be false for all its parts. isVisibleTo
  // asks whether the panel would be visible once the tab is, which is what the command changes.
  // The splitter handle is checked with it, since a handle left behind could still be dragged.
  EXPECT_FALSE(FForm->RockSoilCommandPanel->isVisibleTo(FForm->RockSoilTab));
  EXPECT_FALSE(FForm->RockSoilSplitter->handle(1)->isVisibleTo(FForm->RockSoilTab));
  EXPECT_TRUE(FForm->RockSoilEditSheet->isVisibleTo(FForm->RockSoilTab));
  FForm->ShowRockSoilCommandPanel(true);
  EXPECT_TRUE(FForm->RockSoilCommandPanel->isVisibleTo(FForm->RockSoilTab));
  EXPECT_TRUE(FForm->RockSoilSplitter->handle(1)->isVisibleTo(FForm->RockSoilTab));
  EXPECT_TRUE(FForm->AutoLineEdgeCheck->isChecked());
  EXPECT_EQ(FForm->RockSoilEditSheet->FixedFontColor, QColor(0, 0, 128));
}

TEST_F(RockSoilFormTest, SideListShowsTheListOfTheColumnKind) {
  TRockSoilSheetObjects& o = *FObjects;
  // The order counts: Setup connects the side list with its two grids, the table is put in place,
  // and RefreshTableLists then makes the symbol and note lists from it. Changing the table
  // afterwards would leave the lists as they were.
  o.ReferSubSheet.Setup(FForm->RockSoilEditSheet, FForm->SoilReferSheet);
  o.RockSoilData.WeatherTable = BuiltIn(400, 4, 1);
  ASSERT_FALSE(o.RockSoilData.WeatherTable.empty());
  o.RefreshTableLists();
  SetDensityItems(o.DensityNameList);
  LoadDensityTexts(o.DensityNoteList);
  const QStringList* const densityList = o.DensityNameList.get();
  TAdvStringGrid* refer = FForm->SoilReferSheet;

  FForm->ShowReferList(12);
  EXPECT_EQ(o.ReferSubSheet.GetTableKind(), 12);
  EXPECT_TRUE(refer->isEnabled());
  // For density the first column shows the choice's number and not its place in the list: the
  // sixth row has 9. Other lists, such as weathering below, are simply counted from 1, with the
  // "-" entry as number 1.
  EXPECT_EQ(Column(refer, 0), (QStringList{u"No."_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"9"_s}));
  EXPECT_EQ(Column(refer, 1).mid(1), *o.DensityNameList);
  EXPECT_EQ(refer->Cells(1, 0), u"相対密度"_s);
  EXPECT_EQ(Column(refer, 2).mid(1), *o.DensityNoteList);
  // The non-fixed columns fit their widest text with the cell's margin, without padding.
  const QFontMetrics metrics(refer->font());
  for (int col = 1; col <= 2; ++col) {
    int widest = 0;
    // The title in row 0 is measured too, so a column is never narrower than its heading, even
    // when all its choices are shorter.
    for (const QString& text : Column(refer, col)) widest = std::max(widest, metrics.horizontalAdvance(text));
    EXPECT_EQ(refer->columnWidth(col), widest + refer->CellTextMargin()) << col;
  }
  EXPECT_EQ(o.DensityNameList.get(), densityList);  // the lists keep their identity

  FForm->ShowReferList(6);
  const int rows = static_cast<int>(o.WeatherSymbolList->size());
  QStringList numbers{u"No."_s};
  for (int i = 1; i <= rows; ++i) numbers.append(QString::number(i));
  EXPECT_EQ(Column(refer, 0), numbers);
  EXPECT_EQ(refer->Cells(1, 1), u"-"_s);
  EXPECT_EQ(refer->Cells(2, 1), u"設定無し"_s);
  EXPECT_EQ(refer->Cells(1, 0), u"記号"_s);

  for (int kind : {1, 3, 4, 15, 16, 17, 18}) {
    SCOPED_TRACE(kind);
    // The weathering list is shown first in each round, so the grid has something to lose. The
    // blank, disabled grid of 2 by 2 cells then proves that the old list was removed, which an
    // already empty grid would not.
    FForm->ShowReferList(6);
    FForm->ShowReferList(kind);
    EXPECT_FALSE(refer->isEnabled());
    EXPECT_EQ(refer->ColCount(), 2);
    EXPECT_EQ(refer->RowCount(), 2);
    for (int col = 0; col < 2; ++col)
      for (int row = 0; row < 2; ++row) EXPECT_TRUE(refer->Cells(col, row).isEmpty());
  }

  FForm->ShowReferList(14);  // no extra table
  // Kind 14 does have a list, but its table comes from the extra tables and there are none. The
  // grid is disabled and says so in its first cell, and the kind is still recorded as the current
  // one.
  EXPECT_FALSE(refer->isEnabled());
  EXPECT_EQ(refer->Cells(1, 1), u"テーブルが設定されていません"_s);
  EXPECT_EQ(o.ReferSubSheet.GetTableKind(), 14);

  FForm->ShowReferList(2);
  EXPECT_EQ(o.ReferSubSheet.GetTableKind(), 2);
  EXPECT_EQ(refer->Cells(1, 0), u"混じり"_s);
  FForm->ShowReferList(5);
  EXPECT_EQ(o.ReferSubSheet.GetTableKind(), 5);
  QStringList colours;
  o.ReferSubSheet.GetColorList(&colours);
  EXPECT_EQ(*o.ColorNameList, colours);
  // The side list shows all the colours, while the cell's drop-down takes the first ten of the
  // same list in the same order.
  EXPECT_EQ(*o.ColorDropDownList, colours.mid(0, 10));
}

struct TUnderlineCase {
  const char* Name;
  std::vector<double> Layers;
  std::vector<double> Marks;
  std::vector<TTempObservedData> Articles;
  bool Checked;
  std::vector<double> Want;
};

TEST_F(RockSoilFormTest, UnderlinesInsideArticlesGoAndTheirEndsAreMarked) {
  const std::vector<double> layers{2.0, 5.0, 8.0};
  // An article from 1.0 to 6.0 removes the marks strictly inside it, 2.0 and 5.0, and puts marks
  // at its ends, which gives 1.0, 6.0, 8.0. Underline 2 or an unchecked box stops the new marks
  // but not the removal, leaving 8.0. Marks that lie on an end stay and are not doubled. An
  // article without a lower end changes nothing.
  const TUnderlineCase cases[] = {
      {"an article over two bottoms", layers, {2.0, 5.0, 8.0}, {Article(1.0, 6.0)}, true, {1.0, 6.0, 8.0}},
      {"the user said no underline", layers, {2.0, 5.0, 8.0}, {Article(1.0, 6.0, 2)}, true, {8.0}},
      {"the box unchecked", layers, {2.0, 5.0, 8.0}, {Article(1.0, 6.0, 1)}, false, {8.0}},
      {"ends on bottoms, none inside", layers, {2.0, 5.0, 8.0}, {Article(2.0, 5.0)}, true, {2.0, 5.0, 8.0}},
      {"an end on an existing mark", layers, {5.0, 8.0}, {Article(1.0, 8.0)}, true, {1.0, 8.0}},
      {"no end depth", layers, {2.0, 5.0}, {Article(1.0, std::nullopt)}, true, {2.0, 5.0}},
      {"no articles only sorts", layers, {8.0, 2.0, 5.0}, {}, true, {2.0, 5.0, 8.0}},
  };
  for (const TUnderlineCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TBoringLogDataLists lists;
    for (double bottom : c.Layers) {
      TRockSoil layer;
      layer.Depth = D(bottom);
      lists.RockSoils.push_back(layer);
    }
    for (double mark : c.Marks) {
      TBasicDepthDataObject m;
      m.Depth = D(mark);
      lists.ObservationLines.push_back(m);
    }
    // One form serves all the cases, so the box is set for each of them and nothing carries over
    // from the case before.
    FForm->AutoLineEdgeCheck->setChecked(c.Checked);
    FForm->AdjustArticleUnderlines(lists, c.Articles);
    std::vector<double> got;
    for (const TBasicDepthDataObject& m : lists.ObservationLines) got.push_back(m.Depth.GetDouble());
    EXPECT_EQ(got, c.Want);
    EXPECT_EQ(lists.RockSoils.size(), c.Layers.size());
  }
}

TEST_F(RockSoilFormTest, AnEmptyArticleTopShowsTheDepthItWillGet) {
  FForm->FSetting.log_type = 8;
  FForm->SetRockSoilColumns(AllColumns());
  TSoilEditForm& f = *FForm;
  TAdvStringGrid* grid = f.RockSoilEditSheet;
  grid->SetRowCount(9);
  const int c1 = f.RockSoilDepthColumn, c3 = f.RockSoilSubDepthColumn, c15 = f.RockSoilArticleColumn;
  const int c16 = f.RockSoilArticleTopColumn, c17 = f.RockSoilArticleBottomColumn;
  // row 1: a layer to 2.00 with an article to 1.50; row 2: its continuation with an article;
  // row 3: a layer to 5.00 with an article; row 4: a sub-line to 4.00; row 5: an article
  // under it; row 6: a continuation under an article without an end; row 7: its own top.
  grid->SetCells(c1, 1, u"2.00"_s);
  grid->SetCells(c15, 1, u"砂礫"_s);
  grid->SetCells(c17, 1, u"1.50"_s);
  grid->SetCells(c15, 2, u"玉石混じり"_s);
  grid->SetCells(c1, 3, u"5.00"_s);
  grid->SetCells(c3, 4, u"4.00"_s);
  grid->SetCells(c15, 5, u"粘土"_s);
  grid->SetCells(c15, 6, u"湧水"_s);
  grid->SetCells(c15, 7, u"x"_s);
  grid->SetCells(c16, 7, u"4.60"_s);
  // An own top wins. Otherwise a layer row takes the bottom of the layer above, as row 3 takes
  // 2.00. A continuation looks upwards within its layer: row 2 takes the article end 1.50, and row
  // 5 the sub-line at 4.00. Row 6 stops at the article in row 5, which has no end, and stays
  // empty; it does not go on up to 4.00.
  struct Case {
    int Row;
    QString Want;
  } cases[] = {
      {1, u"0.00"_s},   // the first data row begins a layer
      {2, u"1.50"_s},   // under an article row: its end
      {3, u"2.00"_s},   // a layer: the bottom of the layer above
      {5, u"4.00"_s},   // the sub-line above within the layer
      {6, QString()},   // under an article without an end
      {7, u"4.60"_s},   // a top of its own
  };
  for (const Case& c : cases) EXPECT_EQ(f.GetArticleDefaultTop(c.Row), c.Want) << c.Row;
  // A continuation whose layer has no sub-line above gives the layer above's bottom.
  grid->SetCells(c3, 4, QString());
  EXPECT_EQ(f.GetArticleDefaultTop(5), u"2.00"_s);
}

// --- on the screen ---

void KeepShot(QWidget& widget, const QString& name) {
  // Pictures are made on request: without the folder variable the function returns before it draws
  // or waits, and the test runs at full speed. The waiting time also comes from the environment
  // and is 0 when it is not set.
  const QString folder = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
  if (folder.isEmpty()) return;
  // Pending layout and paint events are handled first, so that the picture shows the window as it
  // is after the last change.
  QApplication::processEvents();
  widget.grab().save(QDir(folder).filePath(name + u".png"_s));
  QTest::qWait(qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS"));
}

TEST_F(RockSoilFormTest, LayerTabWithTheSoilNameListIsShownOnTheScreen) {
  const QString sample = ZrTestDataPath(u"boring-xml/BOREHOLE_FUKUI_18000231551203996-BED0003.xml"_s);
  TBoringLogData doc;
  // The sample is read here as well as by the window, because the test needs the layers itself to
  // fill the grid further down.
  ASSERT_TRUE(ReadBedFile(sample, doc, false));
  // The window opened on the sample as the command line does, the tab question answered "all".
  TShowTabVisibleSelectDialog::ModalHook = [](TShowTabVisibleSelectDialog& d) {
    d.SelAllButtonClick();
    if (d.isVisible()) d.done(QDialog::Rejected);
  };
  // The new window is fully built before the assignment destroys the one from SetUp, so two forms
  // exist for a moment. References to the old form or its grids are invalid afterwards, which is
  // why f is taken after this line.
  FForm = std::make_unique<TSoilEditForm>(QStringList{sample});
  FForm->CloseHook = [] {};
  TSoilEditForm& f = *FForm;
  f.resize(1000, 700);
  f.show();
  // The hook is static and would outlive the test. It is taken away once the window has been
  // shown, so that later dialogs of this type do not get the automatic answer.
  TShowTabVisibleSelectDialog::ModalHook = nullptr;
  f.SheetPageControls->setCurrentWidget(f.RockSoilTab);
  f.RockSoilTab->setEnabled(true);
  f.RockSoilEditSheet->setEnabled(true);
  f.FSetting.log_type = 8;
  TSoilEditColumns columns = AllColumns();
  // Two flags are off, so the columns after them move to the left. Kinds 1 and 2 lead in every
  // layout tested above, which is why the soil name can be written to column 2 directly below.
  columns.crush = columns.eng_class = false;
  f.SetRockSoilColumns(columns);
  f.ShowRockSoilCommandPanel(true);
  TAdvStringGrid* grid = f.RockSoilEditSheet;
  // At most twelve layers are shown, fewer if the sample has fewer. The grid gets one more row for
  // the titles, and layer i stands in row i + 1.
  const int shown = std::min<int>(12, static_cast<int>(doc.DataLists.RockSoils.size()));
  grid->SetRowCount(shown + 1);
  for (int i = 0; i < shown; ++i) {
    const TRockSoil& layer = doc.DataLists.RockSoils[static_cast<std::size_t>(i)];
    grid->SetCells(f.RockSoilDepthColumn, i + 1, layer.Depth.GetText());
    grid->SetCells(2, i + 1, layer.Name);
  }
  // The side list must be connected with the grids of the window just opened. FObjects is still
  // the one from SetUp, while the grids of the first form are gone.
  FObjects->ReferSubSheet.Setup(grid, f.SoilReferSheet);
  f.ShowReferList(2);
  grid->setFocus();
  grid->SetColRow(2, 1);
  QApplication::processEvents();
  EXPECT_TRUE(f.SoilReferSheet->isVisible());
  EXPECT_EQ(f.SoilReferSheet->Cells(3, 0), u"土質"_s);
  KeepShot(f, u"stratedit-layer-sheet"_s);
}

}  // namespace
