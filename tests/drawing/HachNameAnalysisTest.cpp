// Layer name analysis: admixture marks from `arrange`, soil-code digits, code ranges and the
// words before 混/まじり and 質; the weathering degree; pumice; tuffaceous names.

#include "Borhachif.h"
#include "HachDrawTestSupport.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

// Runs the name analysis of a TBorHachIF painter over tables of layer names, rock codes and
// settings, and compares the marks, degree or flag it gives back. Each table row gets a painter of
// its own, so no setting carries over to the next row. Output variables are filled before the
// call, so that a routine has to write its result and not merely leave a cleared one alone.
// SetPositions turns a set of marks into its indexes in ascending order, which lets a failed
// comparison show the positions that differ.
QList<int> SetPositions(const THachMarkFlags& flags) {
  QList<int> positions;
  for (int i = 0; i < THachMarkFlags::kCount; ++i)
    if (flags[i]) positions << i;
  return positions;
}

// The two lists are compared with the output of SetPositions, so their indexes must stand in
// ascending order: {4, 2} would fail even with the right marks set.
struct TAdmixtureCase {
  const char16_t* name;
  std::int32_t rock;
  std::int32_t arrange;
  bool expand;
  QList<int> first;
  QList<int> second;
};

// Words count only with expansion on: 礫混じり砂 with the code 531122045 and expansion off gives {5} in
// the second set, not the 1 of its word. The codes 531122045 and 521122045 give the same first set
// {2, 4}, but the second one adds 0 to {5}. With 112500000 the word is ignored although expansion
// is on, and only the mark 2 of arrange 3 is left.
TEST(HachNameAnalysis, AdmixturesComeFromArrangeCodesAndTheWordsBeforeTheirMarkers) {
  const TAdmixtureCase cases[] = {
      // 混/まじり: the second set; 質: the first.
      {u"砂礫混じりシルト", kUnset, 0, true, {}, {1, 2}},
      {u"礫混じり砂", kUnset, 0, true, {}, {1}},
      {u"砂質シルト", kUnset, 0, true, {2}, {}},
      {u"シルト混じり砂質粘土", kUnset, 0, true, {2}, {3}},
      {u"砂質シルト混じり粘土", kUnset, 0, true, {}, {3}},
      {u"礫混じり砂まじり粘土", kUnset, 0, true, {}, {1, 2}},
      {u"礫まじり砂混じり粘土", kUnset, 0, true, {}, {2}},
      {u"有機質粘土混じり砂", kUnset, 0, true, {}, {4, 5}},
      {u"有機質粘土質砂", kUnset, 0, true, {4}, {}},
      {u"腐植物混じり粘土", kUnset, 0, true, {}, {5}},
      {u"貝殻混じり砂", kUnset, 0, true, {}, {7}},
      {u"玉石混じり砂礫", kUnset, 0, true, {}, {0}},
      {u"泥炭混り粘土", kUnset, 0, true, {}, {5}},
      {u"混じり砂", kUnset, 0, true, {}, {}},
      {u"", kUnset, 0, true, {}, {}},
      // Rows of the 質 branch: no peat; 火山灰 skipped for some codes.
      {u"泥炭質粘土", kUnset, 0, true, {}, {}},
      {u"火山灰質砂", 531000000, 0, true, {6}, {}},
      {u"火山灰質砂", 532350000, 0, true, {}, {}},
      // Codes: tens and units digits, ranges, 52x codes treated as 53x with cobbles.
      {u"礫混じり砂", 531122045, 0, false, {2, 4}, {5}},
      {u"礫混じり砂", 521122045, 0, false, {2, 4}, {0, 5}},
      {u"", 531112000, 0, false, {}, {2}},
      {u"", 531233000, 0, false, {1}, {}},
      {u"", 599100001, 0, false, {}, {}},
      {u"", 599100011, 0, false, {1}, {1}},
      {u"", 531000078, 0, false, {}, {8}},
      {u"礫混じり砂", 112500000, 3, true, {2}, {}},
      // arrange: muddy, silty, sandy, gravely, tuffecious.
      {u"", kUnset, 1, false, {4}, {}},
      {u"", kUnset, 2, false, {3}, {}},
      {u"", kUnset, 3, false, {2}, {}},
      {u"", kUnset, 4, false, {1}, {}},
      {u"", kUnset, 5, false, {10}, {}},
  };
  for (const TAdmixtureCase& c : cases) {
    const QString name = QString::fromUtf16(c.name);
    // Several rows have an empty name, so the code and the arrange value are needed to tell which
    // row failed.
    SCOPED_TRACE(testing::Message() << name.toStdString() << " " << c.rock << " arrange " << c.arrange);
    TBorHachIF painter;
    painter.SetExpandDecoration(c.expand);
    THachMarkFlags first;
    THachMarkFlags second;
    first.Flags.fill(true);  // cleared by the analysis
    second.Flags.fill(true);
    painter.AnalyzeAdmixtures(c.arrange, HClass(c.rock), name, first, second);
    EXPECT_EQ(SetPositions(first), c.first);
    EXPECT_EQ(SetPositions(second), c.second);
  }
}

TEST(HachNameAnalysis, TrailingWordsMarkTheirChainFromTheEnd) {
  THachMarkFlags flags;
  EXPECT_TRUE(MarkTrailingWord(u"砂礫", flags, 1, u"礫"));
  EXPECT_EQ(SetPositions(flags), QList<int>({1, 2}));
  // The next two calls are expected to mark nothing, which can only be seen from empty flags.
  flags.Clear();
  // The word has to stand at the end: 礫砂 contains 礫 but ends in 砂, so nothing is marked, not even
  // the 砂.
  EXPECT_FALSE(MarkTrailingWord(u"礫砂", flags, 1, u"礫"));
  EXPECT_FALSE(MarkTrailingWord(u"礫", flags, 1, u"れき礫"));
  EXPECT_TRUE(SetPositions(flags).isEmpty());
  // Only indexes 0 to 8 are set by words.
  EXPECT_TRUE(MarkTrailingWord(u"軽石", flags, 9, u"軽石"));
  // The call above still returned true: the result tells that the word was found, not that a mark
  // was set.
  EXPECT_TRUE(SetPositions(flags).isEmpty());
  // Either word of the pair is enough for the mark; here it is the second one that ends the name.
  MarkTrailingWordPair(u"腐植物", flags, 5, u"有機物", u"腐植物");
  EXPECT_EQ(SetPositions(flags), QList<int>({5}));
  // A very long chain ends without exhausting the stack.
  flags.Clear();
  // However often 砂 is repeated before 礫, the result is the same as for 砂礫, the indexes 1 and 2.
  const QString chain = QString(200000, u'砂') + u"礫"_qs;
  EXPECT_TRUE(MarkTrailingWord(chain, flags, 1, u"礫"));
  EXPECT_EQ(SetPositions(flags), QList<int>({1, 2}));
}

// Used by two tests with different meanings of the expected number: the weathering degree from 0
// to 4, or for pumice 0 for no and 1 for yes.
struct TNameCase {
  const char16_t* name;
  std::int32_t rock;
  bool expand;
  int expected;
};

// Plain weathering gives 1, weak or light 2, middle 3, strong or heavy 4. The English word for
// weathering is found in any of the spellings here, but the degree word must be in small letters:
// "Strong weathered" gives 1, "strong weathered" 4. An English match also outranks the Japanese
// one, so 強風化 WEATHERED gives 1 and not 4. An unset code is treated like a rock code.
TEST(HachNameAnalysis, WeatheringDegreeFromJapaneseOrEnglishNamesButNotForSoils) {
  const TNameCase cases[] = {
      {u"強風化した泥岩", kUnset, true, 4},
      {u"強風化した泥岩", 111300000, true, 4},
      {u"弱風化花崗岩", kUnset, true, 2},
      {u"中風化花崗岩", kUnset, true, 3},
      {u"風化花崗岩", kUnset, true, 1},
      {u"花崗岩", kUnset, true, 0},
      {u"Weathered granite", kUnset, true, 1},
      {u"Strong weathered granite", kUnset, true, 1},
      {u"strong weathered granite", kUnset, true, 4},
      {u"heavy weathered granite", kUnset, true, 4},
      {u"weak weathered granite", kUnset, true, 2},
      {u"light weathered granite", kUnset, true, 2},
      {u"middle weathered granite", kUnset, true, 3},
      {u"強風化 WEATHERED", kUnset, true, 1},
      {u"強風化した泥岩", 531000000, true, 0},
      {u"強風化した泥岩", kUnset, false, 0},
  };
  for (const TNameCase& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.name).toStdString());
    TBorHachIF painter;
    painter.SetExpandDecoration(c.expand);
    // -1 is no degree, so a call that leaves the value alone fails in each row, those expecting 0
    // included.
    std::int32_t kind = -1;
    painter.GetWeatheringKind(HClass(c.rock), QString::fromUtf16(c.name), kind);
    EXPECT_EQ(kind, c.expected);
  }
}

// An unset code counts as no soil here, whereas the weathering test reads the name in that case.
// 軽石混じり alone gives no pumice because no main soil follows it, while the English form is accepted
// with the word at the end.
TEST(HachNameAnalysis, PumiceNeedsASoilCodeAndSomethingAfterTheAdmixturePhrase) {
  const TNameCase cases[] = {
      {u"軽石混り砂", 531000000, true, 1},
      {u"軽石混じり砂", 531000000, true, 1},
      {u"軽石まじり砂", 531000000, true, 1},
      {u"軽石混じり", 531000000, true, 0},
      {u"軽石を含む砂", 531000000, true, 0},
      {u"軽石を含む砂 with pumice", 531000000, true, 0},
      {u"Silt with Pumice", 531000000, true, 1},
      {u"軽石混じり砂", 111000000, true, 0},
      {u"軽石混じり砂", kUnset, true, 0},
      {u"軽石混じり砂", 531000000, false, 0},
  };
  for (const TNameCase& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.name).toStdString());
    TBorHachIF painter;
    painter.SetExpandDecoration(c.expand);
    // Starts as true, so the rows expecting 0 pass only when the call itself writes false.
    bool flag = true;
    painter.HasPumice(HClass(c.rock), QString::fromUtf16(c.name), flag);
    EXPECT_EQ(flag, c.expected != 0);
  }
}

// With the soil code the answer needs both 粘土 in the name and the setting: 凝灰質砂 stays false even
// with it on. With a rock code or an unset one the name alone decides and the setting has no part;
// capitals and the spelling with one F are accepted.
TEST(HachNameAnalysis, TuffaceousFromRockNamesAndFromTuffClayOnlyWhenSet) {
  struct TCase {
    const char16_t* name;
    std::int32_t rock;
    bool byTuffClay;
    bool expected;
  };
  const TCase cases[] = {
      {u"凝灰質粘土", 531000000, true, true},
      {u"凝灰質粘土", 531000000, false, false},
      {u"凝灰質砂", 531000000, true, false},
      {u"凝灰質砂岩", 111200000, false, true},
      {u"凝灰質砂岩", kUnset, false, true},
      {u"Tuffaceous sandstone", 111200000, false, true},
      {u"TUFACEOUS mudstone", 111300000, false, true},
      {u"砂岩", 111200000, true, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.name).toStdString());
    TBorHachIF painter;
    painter.SetExpandDecoration(true);
    painter.SetTuffeciousByTuffClay(c.byTuffClay);
    // Starts as the opposite of the expected value, so an untouched flag fails in each row.
    bool flag = !c.expected;
    painter.IsTuffaceous(HClass(c.rock), QString::fromUtf16(c.name), flag);
    EXPECT_EQ(flag, c.expected);
  }
  // The name and code are those of a row that gives true above; on a painter with nothing switched
  // on they give false.
  TBorHachIF off;
  bool flag = true;
  off.IsTuffaceous(HClass(111200000), u"凝灰質砂岩"_qs, flag);
  EXPECT_FALSE(flag);
}

}  // namespace
