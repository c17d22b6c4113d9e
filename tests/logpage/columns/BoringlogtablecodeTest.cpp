// The classification symbols: the document's tables first, the built-in sets of both editions,
// the extra tables and ReplaceFirst.
#include "Boringlogtablecode.h"

#include "Bedioreadfile.h"
#include "Boringlogdata.h"
#include "Boringlogtable.h"
#include "Depthdataobject.h"
#include "ZrTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

using TBasicText = QString (*)(const TDepthIntObject&, const std::vector<TBoringLogTable>&,
                               std::int32_t);

// Only the code is set, since the symbol functions are tested on nothing else.
TDepthIntObject Item(std::int32_t code) {
  TDepthIntObject item;
  item.Value = code;
  return item;
}

// One code with the symbol expected from each edition; an empty QString means that there is no
// symbol.
struct TBuiltInCase {
  const char* kind;
  TBasicText text;
  // The units digit is the class and the digits above it are the group, so 23 is class 3 of group
  // 2.
  std::int32_t code;
  QString old;     // edition 300
  QString edition2015;  // edition 400
};

TEST(BuiltInSymbols, FollowTheKindGroupClassAndEdition) {
  const TBasicText w = GetCodeSymbolText, a = GetTableCodeText, h = GetHardnessCodeText,
                   s = GetCoreShapeCodeText, c = GetCrackCodeText;
  // The class picks the symbol and the group can change the set. Alteration 13 and 23 both give 3
  // in the old edition, but h3 and hm3 in the new one. Hardness 21 gives A and 57 gives G, while
  // group 6 turns this round, with 61 giving G and 67 giving A. Crack state 22 is b in the old
  // edition and a2 in the new one, while group 1 keeps its letters in both. Classes past the end
  // of a set, such as weathering 17, have no symbol.
  const TBuiltInCase cases[] = {
      // Weathering: Greek letters up to 300 (single characters U+03B1..U+03B5), w1..w6 above.
      {"weathering", w, 11, u"\u03B1"_s, u"w1"_s},
      {"weathering", w, 12, u"β"_s, u"w2"_s},
      {"weathering", w, 14, u"δ"_s, u"w4"_s},
      {"weathering", w, 25, u"\u03B5"_s, u"w5"_s},
      {"weathering", w, 16, QString(), u"w6"_s},
      {"weathering", w, 17, QString(), QString()},
      {"weathering", w, 10, QString(), QString()},
      // Alteration: the digit up to 300; h, or hm for the 20s, above.
      {"alteration", a, 11, u"1"_s, u"h1"_s},
      {"alteration", a, 13, u"3"_s, u"h3"_s},
      {"alteration", a, 23, u"3"_s, u"hm3"_s},
      {"alteration", a, 34, u"4"_s, u"h4"_s},
      {"alteration", a, 25, QString(), QString()},
      {"alteration", a, 9, QString(), QString()},
      // Hardness: the same in both editions; the 60s run backwards.
      {"hardness", h, 31, u"VH"_s, u"VH"_s},
      {"hardness", h, 35, u"VL"_s, u"VL"_s},
      {"hardness", h, 36, QString(), QString()},
      {"hardness", h, 41, u"ES"_s, u"ES"_s},
      {"hardness", h, 44, u"MS"_s, u"MS"_s},
      {"hardness", h, 45, u"W"_s, u"W"_s},
      {"hardness", h, 46, QString(), QString()},
      {"hardness", h, 61, u"G"_s, u"G"_s},
      {"hardness", h, 67, u"A"_s, u"A"_s},
      {"hardness", h, 68, QString(), QString()},
      {"hardness", h, 21, u"A"_s, u"A"_s},
      {"hardness", h, 13, u"C"_s, u"C"_s},
      {"hardness", h, 57, u"G"_s, u"G"_s},
      {"hardness", h, 898, QString(), QString()},
      {"hardness", h, 897, u"G"_s, u"G"_s},
      // Core shape: Roman numeral characters U+2160..U+2167.
      {"core shape", s, 11, u"\u2160"_s, u"\u2160"_s},
      {"core shape", s, 17, u"Ⅶ"_s, u"Ⅶ"_s},
      {"core shape", s, 18, u"\u2167"_s, u"\u2167"_s},
      {"core shape", s, 19, QString(), QString()},
      // Crack state: a..d up to 300; by group above.
      {"crack", c, 12, u"b"_s, u"b"_s},
      {"crack", c, 14, u"d"_s, u"d"_s},
      {"crack", c, 15, QString(), QString()},
      {"crack", c, 25, QString(), u"a5"_s},
      {"crack", c, 22, u"b"_s, u"a2"_s},
      {"crack", c, 39, QString(), u"a9"_s},
      {"crack", c, 47, QString(), u"r7"_s},
      {"crack", c, 71, u"a"_s, u"r1"_s},
      {"crack", c, 58, QString(), u"Ⅷ"_s},
      {"crack", c, 59, QString(), u"\u2168"_s},
      {"crack", c, 61, u"a"_s, u"rsr"_s},
      {"crack", c, 69, QString(), u"rps"_s},
      {"crack", c, 80, QString(), QString()},
      {"crack", c, 81, u"a"_s, QString()},
      {"crack", c, 3, u"c"_s, QString()},
  };
  // A table without rows leaves the choice to the built-in sets.
  const std::vector<TBoringLogTable> empty;
  for (const TBuiltInCase& k : cases) {
    // The checks below are shared by all the rows, so a failure needs the kind and the code to be
    // traced to its case.
    SCOPED_TRACE(std::string(k.kind) + " " + std::to_string(k.code));
    EXPECT_EQ(k.text(Item(k.code), empty, 300), k.old);
    EXPECT_EQ(k.text(Item(k.code), empty, 400), k.edition2015);
    // The editions are ranges: up to 300 old, above it 2015.
    EXPECT_EQ(k.text(Item(k.code), empty, 0), k.old);
    EXPECT_EQ(k.text(Item(k.code), empty, 301), k.edition2015);
  }
}

TEST(BuiltInSymbols, HaveNoneForClassZeroLargeOrNegativeCodes) {
  const std::vector<TBoringLogTable> empty;
  for (TBasicText text : {GetCodeSymbolText, GetTableCodeText, GetHardnessCodeText,
                          GetCoreShapeCodeText, GetCrackCodeText}) {
    for (std::int32_t edition : {300, 400}) {
      // -1 is the one negative code with a text of its own, a dash, whatever the kind or edition.
      EXPECT_EQ(text(Item(-1), empty, edition), u"-"_s);
      // 905 and 911 end in digits that have symbols in lower groups, so a function that looked at
      // the units digit alone would fail here. The bound is close: hardness 897 still gives G. For
      // negative codes the remainder is negative in C++, as with -21 % 10 = -1, so it must not be
      // used to index a set.
      for (std::int32_t code : {0, 10, 900, 905, 911, -2, -11, -21, kNoValueInt}) {
        EXPECT_EQ(text(Item(code), empty, edition), QString()) << code << " " << edition;
      }
    }
  }
}

TEST(DocumentTables, DecideWheneverTheyHaveRows) {
  // The rows are chosen to clash with the other rules: -1 has a symbol that the dash must beat, 12
  // appears twice, and 905 has no built-in symbol. Code 14 is left out on purpose, because
  // weathering and crack state do have built-in symbols for it, δ and d in the old edition.
  const std::vector<TBoringLogTable> table{
      {-1, u"minus"_s, {}, {}},
      {12, u"first"_s, {}, {}},
      {12, u"second"_s, {}, {}},
      {905, u"X"_s, {}, {}},
  };
  for (TBasicText text : {GetCodeSymbolText, GetTableCodeText, GetHardnessCodeText,
                          GetCoreShapeCodeText, GetCrackCodeText}) {
    for (std::int32_t edition : {300, 400}) {
      EXPECT_EQ(text(Item(-1), table, edition), u"-"_s);
      // Of two rows with the same code the earlier one counts.
      EXPECT_EQ(text(Item(12), table, edition), u"first"_s);
      EXPECT_EQ(text(Item(905), table, edition), u"X"_s);
      // Missing from the table: no built-in symbol either.
      EXPECT_EQ(text(Item(14), table, edition), QString());
      EXPECT_EQ(text(Item(0), table, edition), QString());
    }
  }
}

// Keeps the rows in the order given, which matters because lookups take the first match. An empty
// list makes a table without rows.
TExtraTable ExtraTable(std::initializer_list<std::pair<std::int32_t, QString>> rows) {
  TExtraTable table;
  for (const auto& [code, symbol] : rows) {
    TExtraTableRow row;
    row.Code = code;
    row.Symbol = symbol;
    table.Rows.append(row);
  }
  return table;
}

TEST(ExtraTables, FindTheFirstRowOverTheTablesInOrder) {
  // Code 2 stands in the first and the third table, so the order of the tables decides and gives
  // CM. The empty table between them must not end the search, or 940 would not be found.
  const std::vector<TExtraTable> tables{ExtraTable({{1, u"CH"_s}, {2, u"CM"_s}, {-1, u"m"_s}}),
                                        ExtraTable({}),
                                        ExtraTable({{2, u"later"_s}, {940, u"CL"_s}})};
  // The dash for -1 beats the row that gives it the symbol m, and it needs no table at all.
  EXPECT_EQ(FindExtraTableSymbol(-1, tables), u"-"_s);
  EXPECT_EQ(FindExtraTableSymbol(2, tables), u"CM"_s);
  EXPECT_EQ(FindExtraTableSymbol(940, tables), u"CL"_s);
  EXPECT_EQ(FindExtraTableSymbol(3, tables), QString());
  EXPECT_EQ(FindExtraTableSymbol(12, tables), QString());  // no built-in set

  const std::vector<TExtraTable> none;
  for (std::int32_t code : {0, 1, 12, 905}) EXPECT_EQ(FindExtraTableSymbol(code, none), QString());
  EXPECT_EQ(FindExtraTableSymbol(-1, none), u"-"_s);

  // An item with a depth range goes through the same lookup as a plain one: 940 gives CL from the
  // last table, and -1 gives the dash.
  TRangeDepthIntObject range;
  range.Value = 940;
  EXPECT_EQ(GetRangeItemTableCodeText(range, tables), u"CL"_s);
  range.Value = -1;
  EXPECT_EQ(GetRangeItemTableCodeText(range, none), u"-"_s);
  EXPECT_EQ(GetItemTableCodeText(Item(1), tables), u"CH"_s);
  EXPECT_EQ(GetItemTableCodeText(Item(1), none), QString());
}

TEST(ReplaceFirst, ChangesOnlyTheFirstOccurrence) {
  // An empty replacement deletes the match: abcabc without its first bc is aabc. An empty search
  // text changes nothing, although an ordinary search would find it at position 0.
  const struct {
    QString text;
    QString find;
    QString replacement;
    QString result;
  } cases[] = {
      {u"緩い・緩い"_s, u"緩い"_s, u"ゆるい"_s, u"ゆるい・緩い"_s},
      {u"abcabc"_s, u"bc"_s, QString(), u"aabc"_s},
      {u"abc"_s, u"ABC"_s, u"x"_s, u"abc"_s},  // case-sensitive
      {u"abc"_s, QString(), u"x"_s, u"abc"_s},
      {u"abc"_s, u"z"_s, u"x"_s, u"abc"_s},
      {QString(), u"a"_s, u"x"_s, QString()},
      {u"abc"_s, u"abc"_s, u"xyz"_s, u"xyz"_s},
  };
  for (const auto& c : cases) {
    // ReplaceFirst changes its argument in place, so it works on a copy of the constant case.
    QString text = c.text;
    ReplaceFirst(text, c.find, c.replacement);
    EXPECT_EQ(text, c.result);
  }
}

// The first item of the list with the code.
template <class TItem>
const TItem* FindCode(const std::vector<TItem>& items, std::int32_t code) {
  // The result points into the caller's vector and stays valid only while that vector is
  // unchanged. It is null when no item has the code, so the callers assert on it before they
  // dereference it.
  for (const TItem& item : items) {
    if (item.Value == code) return &item;
  }
  return nullptr;
}

TEST(ClassificationTextsOfAFile, UseTheBuiltInSetsAndTheRockClassTable) {
  TBoringLogData document;
  // A failed read stops the test here, since the later checks would only report an empty document.
  ASSERT_TRUE(ReadBedFile(
      ZrTestDataPath(u"boring-xml/BOREHOLE_FUKUI_18000231551203996-BED0003.xml"_s), document,
      false));
  const TBoringLogDataLists& data = document.DataLists;
  // These five tables must be empty for the checks below to mean anything: with rows in them the
  // document's symbols would replace the built-in ones.
  EXPECT_TRUE(data.WeatheringTable.empty());
  EXPECT_TRUE(data.HardnessTable.empty());
  EXPECT_TRUE(data.AlterationTable.empty());
  EXPECT_TRUE(data.CrackTable.empty());
  EXPECT_TRUE(data.CoreShapeTable.empty());
  // An assertion, because the last check takes its symbol from this table.
  ASSERT_EQ(data.RockClassTables.size(), 1u);

  const TDepthIntObject* weathering = FindCode(data.WeatheringClasses, 12);
  ASSERT_NE(weathering, nullptr);
  EXPECT_EQ(GetCodeSymbolText(*weathering, data.WeatheringTable, 300), u"β"_s);
  EXPECT_EQ(GetCodeSymbolText(*weathering, data.WeatheringTable, 400), u"w2"_s);
  const TDepthIntObject* hardness = FindCode(data.HardnessClasses, 13);
  ASSERT_NE(hardness, nullptr);
  EXPECT_EQ(GetHardnessCodeText(*hardness, data.HardnessTable, 400), u"C"_s);
  const TDepthIntObject* alteration = FindCode(data.AlterationClasses, 11);
  ASSERT_NE(alteration, nullptr);
  EXPECT_EQ(GetTableCodeText(*alteration, data.AlterationTable, 300), u"1"_s);
  EXPECT_EQ(GetTableCodeText(*alteration, data.AlterationTable, 400), u"h1"_s);
  const TDepthIntObject* crack = FindCode(data.CrackClasses, 12);
  ASSERT_NE(crack, nullptr);
  // Code 12 is in group 1, which keeps its letter in the new edition; the same class in group 2
  // would be a2.
  EXPECT_EQ(GetCrackCodeText(*crack, data.CrackTable, 400), u"b"_s);
  const TDepthIntObject* shape = FindCode(data.CoreShapeClasses, 17);
  ASSERT_NE(shape, nullptr);
  // The expected text is a single Roman numeral character, not the letters V and I: class 7 is
  // U+2160 + 6 = U+2166.
  EXPECT_EQ(GetCoreShapeCodeText(*shape, data.CoreShapeTable, 400), u"\u2166"_s);
  const TDepthIntObject* rock = FindCode(data.RockClasses, 940);
  ASSERT_NE(rock, nullptr);
  // Rock classes have no built-in set, so CM can come only from the table in the file. The code
  // has no fixed meaning: the hand-made tables in the ExtraTables test give 940 the symbol CL.
  EXPECT_EQ(GetItemTableCodeText(*rock, data.RockClassTables), u"CM"_s);
}

}  // namespace
