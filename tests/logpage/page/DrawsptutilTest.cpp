// The SPT value texts: N value, interval blow counts and per-blow detail, in cm and in mm.
#include "Drawsptutil.h"

#include "Bedioreadfile.h"
#include "Boringlogdata.h"
#include "Sptdata.h"
#include "Sptgraphsetting.h"
#include "Varennumutil.h"
#include "ZrTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The no-value mark is kept apart from 0: zero blows over 300 mm print "0", while missing blows
// print no number.
constexpr std::int32_t kNone = kNoValueInt;

// The switches of the N text; the rest of the setting keeps its defaults.
struct TNSwitches {
  // The test constants fill these five flags by position. All are bool, so reordering the fields
  // would still compile but switch the wrong options.
  bool conversion = true;
  // Matters for converted values: 1 blow over 200 mm is 1.5 and prints "2", and 3 over 400 mm is
  // 2.25 and also prints "2".
  bool round = false;
  // Chooses the word for a test that did not penetrate. With it off, 30 blows over 0 mm give an
  // empty text when converted and "30/0" in raw form.
  bool noLength = true;
  bool sucide = false;
  // Shows in the raw form, where 50 blows over 300 mm become "50/30" instead of "50". A converted
  // value stays without a denominator.
  bool always = false;
};

TSPTGraphSetting MakeSetting(const TNSwitches& s) {
  TSPTGraphSetting setting;
  setting.show_conversion = s.conversion;
  setting.round_conversion = s.round;
  setting.show_no_length = s.noLength;
  setting.show_sucide = s.sucide;
  setting.always_show_denominator = s.always;
  return setting;
}

// Sets just the totals and the remark. The interval fields keep their defaults, so the expected N
// texts must come from the totals.
TSPT MakeTotals(std::int32_t blows, std::int32_t penetration, const QString& remark = {}) {
  TSPT spt;
  spt.TotalBlows = blows;
  spt.TotalPenetration = penetration;
  spt.Remark = remark;
  return spt;
}

// One input with its text in both units. The mm form pads to three digits and the cm form cuts the
// fraction, so 55 mm reads "055" and "5".
struct TNCase {
  const char* what;
  std::int32_t blows;
  std::int32_t penetration;  // mm
  QString remark;
  TNSwitches switches;
  QString cm;
  QString mm;
};

// Conversion scales the blows to 300 mm: 50 over 150 mm gives 50 * 300 / 150 = 100. Whether a
// decimal is shown is decided before rounding, so 83 over 2500 mm, which is 9.96 and still below
// 10, prints "10.0", whereas an exact 3 loses its ".0".
TEST(NValueText, FollowsTheConversionDenominatorAndWordRules) {
  const TNSwitches conv;                                      // conversion, decimals below 10
  const TNSwitches rounded{true, true, true, false, false};   // conversion, whole numbers
  const TNSwitches convNoWord{true, false, false, false, false};
  // The raw form leaves out the denominator at the full 300 mm. With the word switched on, 9 mm
  // already prints the word, since it makes no whole centimetre.
  const TNSwitches raw{false, false, true, false, false};     // blows over penetration
  const TNSwitches rawNoWord{false, false, false, false, false};
  const TNSwitches rawAlways{false, false, true, false, true};
  // A self-sinking word follows the number after "・". When a total is missing the word stands
  // alone, but zero blows over zero mm stay empty when converted, even with a word in the remark.
  const TNSwitches convSink{true, false, true, true, false};
  const TNSwitches rawSink{false, false, true, true, false};
  const TNCase cases[] = {
      {"50 over 300", 50, 300, {}, conv, u"50"_s, u"50"_s},
      {"50 over 150", 50, 150, {}, conv, u"100"_s, u"100"_s},
      {"3 over 300 drops .0", 3, 300, {}, conv, u"3"_s, u"3"_s},
      {"1 over 200", 1, 200, {}, conv, u"1.5"_s, u"1.5"_s},
      {"9.96 keeps its decimal", 83, 2500, {}, conv, u"10.0"_s, u"10.0"_s},
      {"no blows", 0, 300, {}, conv, u"0"_s, u"0"_s},
      {"rounded 1.5", 1, 200, {}, rounded, u"2"_s, u"2"_s},
      {"rounded 2.25", 3, 400, {}, rounded, u"2"_s, u"2"_s},
      {"the denominator is not shown converted", 50, 300, {}, TNSwitches{true, false, true, false, true},
       u"50"_s, u"50"_s},
      {"no penetration", 30, 0, {}, conv, u"貫入不能"_s, u"貫入不能"_s},
      {"no penetration, word off", 30, 0, {}, convNoWord, QString(), QString()},
      {"9 mm", 30, 9, {}, raw, u"貫入不能"_s, u"貫入不能"_s},
      {"5 mm converted, word off", 30, 5, {}, convNoWord, u"1800"_s, u"1800"_s},
      {"no blows, no penetration", 0, 0, {}, conv, QString(), QString()},
      {"raw 50 over 300", 50, 300, {}, raw, u"50"_s, u"50"_s},
      {"raw 50 over 120", 50, 120, {}, raw, u"50/12"_s, u"50/120"_s},
      {"raw truncates cm", 50, 55, {}, raw, u"50/5"_s, u"50/055"_s},
      {"raw always", 50, 300, {}, rawAlways, u"50/30"_s, u"50/300"_s},
      {"raw zero mm, word off", 30, 0, {}, rawNoWord, u"30/0"_s, u"30/000"_s},
      // Self-sinking: the last of the three words in the searched order wins.
      {"both words", 0, 450, u"モンケン自沈、ロッド自沈"_s, convSink, u"0・ロッド自沈"_s,
       u"0・ロッド自沈"_s},
      {"order of search, not of the remark", 0, 450, u"ロッド自沈・モンケン自沈"_s, convSink,
       u"0・ロッド自沈"_s, u"0・ロッド自沈"_s},
      {"raw with word", 0, 450, u"ハンマー自沈"_s, rawSink, u"0/45・ハンマー自沈"_s,
       u"0/450・ハンマー自沈"_s},
      {"words off", 0, 450, u"ロッド自沈"_s, conv, u"0"_s, u"0"_s},
      {"other remark", 0, 450, u"自沈"_s, convSink, u"0"_s, u"0"_s},
      {"nothing after an empty converted text", 0, 0, u"ロッド自沈"_s, convSink, QString(),
       QString()},
      // Totals without a value: no number is made of the mark.
      {"blows missing, converted", kNone, 300, {}, conv, QString(), QString()},
      {"blows missing, raw", kNone, 300, {}, rawAlways, QString(), QString()},
      {"penetration missing, word", 10, kNone, {}, conv, u"貫入不能"_s, u"貫入不能"_s},
      {"penetration missing, converted", 10, kNone, {}, convNoWord, QString(), QString()},
      {"penetration missing, raw", 10, kNone, {}, rawNoWord, QString(), QString()},
      {"penetration missing, no blows", 0, kNone, {}, raw, QString(), QString()},
      // ... but a self-sinking word in the remark is still written, alone.
      {"missing with a word", kNone, 450, u"ロッド自沈"_s, rawSink, u"ロッド自沈"_s, u"ロッド自沈"_s},
      {"sunk without total penetration, converted", 0, kNone, u"モンケン自沈"_s, convSink,
       u"モンケン自沈"_s, u"モンケン自沈"_s},
      {"sunk without total penetration, raw", 0, kNone, u"ハンマー自沈"_s, rawSink,
       u"ハンマー自沈"_s, u"ハンマー自沈"_s},
      {"sunk without totals, words off", kNone, kNone, u"ロッド自沈"_s, raw, QString(), QString()},
  };
  for (const TNCase& c : cases) {
    // The table shares one pair of expectations, so the trace is what names the failing row.
    SCOPED_TRACE(c.what);
    const TSPT spt = MakeTotals(c.blows, c.penetration, c.remark);
    const TSPTGraphSetting setting = MakeSetting(c.switches);
    EXPECT_EQ(NValueText(spt, false, setting), c.cm);
    EXPECT_EQ(NValueText(spt, true, setting), c.mm);
  }
}

struct TTimesCase {
  const char* what;
  std::int32_t blows[3];
  std::int32_t penetrations[3];  // mm
  bool always;
  QString cm;
  QString mm;
};

// An interval counts as full at 100 mm and then drops its denominator, but a first interval
// standing alone is measured against 300 mm, so 50 over 100 mm reads "50/10". An unset first
// interval still leaves its comma (",12,8"), while an unset second one leaves no gap ("10,8").
TEST(TimesText, WritesTheSetIntervalsWithTheirPenetrations) {
  const TTimesCase cases[] = {
      {"three full intervals", {10, 12, 8}, {100, 100, 100}, false, u"10,12,8"_s,
       u"10,12,8"_s},
      {"always", {10, 12, 8}, {100, 100, 100}, true, u"10/10,12/10,8/10"_s,
       u"10/100,12/100,8/100"_s},
      {"second and third only", {kNone, 12, 8}, {kNone, 100, 100}, false, u",12,8"_s,
       u",12,8"_s},
      {"first and third only", {10, kNone, 8}, {100, kNone, 100}, false, u"10,8"_s, u"10,8"_s},
      {"short second", {48, 12, kNone}, {100, 30, kNone}, false, u"48,12/3"_s, u"48,12/030"_s},
      {"first alone over 300", {50, kNone, kNone}, {300, kNone, kNone}, false, u"50"_s, u"50"_s},
      {"first alone over 100", {50, kNone, kNone}, {100, kNone, kNone}, false, u"50/10"_s,
       u"50/100"_s},
      {"first alone always", {50, kNone, kNone}, {300, kNone, kNone}, true, u"50/30"_s,
       u"50/300"_s},
      {"first alone sinking", {0, kNone, kNone}, {540, kNone, kNone}, false, u"0/54"_s,
       u"0/540"_s},
      {"nothing set", {kNone, kNone, kNone}, {kNone, kNone, kNone}, true, QString(), QString()},
      // A penetration without a value writes neither "/" nor a number.
      {"first alone, penetration missing", {10, kNone, kNone}, {kNone, kNone, kNone}, true,
       u"10"_s, u"10"_s},
      {"interval penetration missing", {10, 5, kNone}, {kNone, 100, kNone}, false, u"10,5"_s,
       u"10,5"_s},
  };
  for (const TTimesCase& c : cases) {
    SCOPED_TRACE(c.what);
    TSPT spt;
    // The marks are copied too, so an unset interval holds the no-value mark explicitly and does
    // not depend on the defaults of a new TSPT.
    for (int i = 0; i < 3; ++i) {
      spt.Blows[i] = c.blows[i];
      spt.Penetration[i] = c.penetrations[i];
    }
    EXPECT_EQ(TimesText(spt, false, c.always), c.cm);
    EXPECT_EQ(TimesText(spt, true, c.always), c.mm);
  }
}

TSPTDetailData Record(std::int32_t blow, std::int32_t penetration) {
  TSPTDetailData record;
  record.BlowNumber = blow;
  record.Penetration = penetration;
  return record;
}

// The text is built from the stored blow numbers, and a record lacking either value is passed over
// without leaving an empty place between commas. In cm both 15 and 12 mm are cut to 1.
TEST(DetailText, AppendsTheUsableRecordsWithTheirPenetrations) {
  TSPTDetail detail;
  detail.AddData(Record(1, 20));
  detail.AddData(Record(kNone, 30));  // skipped: no blow number
  detail.AddData(Record(2, 15));
  detail.AddData(Record(7, kNone));   // skipped: no penetration
  detail.AddData(Record(3, 12));
  struct {
    bool mm;
    bool always;
    // A record whose penetration equals this value is written without its denominator: with 15,
    // blow 2 reads "2" instead of "2/1". The always switch overrides that.
    std::int32_t standard;
    // Text already present is kept and joined to the first record by a comma. An empty start adds
    // no leading comma.
    QString start;
    QString text;
  } const cases[] = {
      {false, false, 500, QString(), u"1/2,2/1,3/1"_s},
      {false, false, 15, QString(), u"1/2,2,3/1"_s},
      {true, false, 15, QString(), u"1/020,2,3/012"_s},
      {false, true, 15, QString(), u"1/2,2/1,3/1"_s},
      {false, false, 15, u"x"_s, u"x,1/2,2,3/1"_s},
  };
  for (const auto& c : cases) {
    // DetailText changes its first argument, so each row works on a copy and the table can stay
    // const.
    QString text = c.start;
    DetailText(text, detail, c.mm, c.always, c.standard);
    EXPECT_EQ(text, c.text) << c.mm << c.always << c.standard;
  }
  // A detail without records must leave the caller's text as it was, with no trailing comma, even
  // when denominators are forced.
  QString untouched = u"keep"_s;
  DetailText(untouched, TSPTDetail(), false, true, 500);
  EXPECT_EQ(untouched, u"keep"_s);
}

// Returns the first test whose start depth matches as text, so "1.00" must be written with its
// decimals. The pointer refers into the list held by data and lasts only as long as that element;
// null means no match.
const TSPT* FindTest(const TBoringLogData& data, const QString& startDepth) {
  for (const TSPT& spt : data.DataLists.SPTs) {
    if (spt.UpperDepth.GetText() == startDepth) return &spt;
  }
  return nullptr;
}

TEST(SptTextsOfAFile, ReadAsTheLogPrintsThem) {
  TBoringLogData data;
  // The later lookups depend on the loaded tests, so a failed read ends the test here.
  ASSERT_TRUE(ReadBedFile(
      ZrTestDataPath(u"boring-xml/BOREHOLE_FUKUI_18000230751502402-BED0001.xml"_s), data, false));
  TSPTGraphSetting converted;
  converted.show_conversion = true;
  TSPTGraphSetting raw = converted;
  raw.show_conversion = false;
  const struct {
    QString depth;
    QString convertedText;
  } conversions[] = {{u"3.15"_s, u"1.6"_s}, {u"4.15"_s, u"1.8"_s}, {u"9.15"_s, u"3"_s},
                     {u"17.15"_s, u"138"_s}};
  for (const auto& c : conversions) {
    const TSPT* spt = FindTest(data, c.depth);
    // Stops before the dereference below if the file holds no test at this depth.
    ASSERT_NE(spt, nullptr) << c.depth.toStdString();
    EXPECT_EQ(NValueText(*spt, false, converted), c.convertedText) << c.depth.toStdString();
  }
  const TSPT* deep = FindTest(data, u"17.15"_s);
  ASSERT_NE(deep, nullptr);
  // The same test gives 138 when converted: 60 * 300 / 130 is 138.46, and from 10 upwards no
  // decimal is written. Its intervals, 48 over a full 100 mm and 12 over 30 mm, add up to these
  // totals.
  EXPECT_EQ(NValueText(*deep, false, raw), u"60/13"_s);
  EXPECT_EQ(NValueText(*deep, true, raw), u"60/130"_s);
  EXPECT_EQ(TimesText(*deep, false, false), u"48,12/3"_s);
  const TSPT* first = FindTest(data, u"1.00"_s);
  ASSERT_NE(first, nullptr);
  // Zero blows are a real count here: the denominator shows because 54 cm is not the 300 mm of a
  // full single interval.
  EXPECT_EQ(TimesText(*first, false, false), u"0/54"_s);
}

}  // namespace
