// Taking a boring off a small built borehole document: the ground-class table, the log styles,
// layers with their first sub-layer, rock mass classes cut into sub-layers, the main hole's
// diameters, the SPT walk, the in-situ tests, samplings and laboratory tests.

#include <gtest/gtest.h>

#include <optional>

#include "Accumulatedata.h"
#include "Accumulatedatafile.h"
#include "Accumulatesitetests.h"
#include "Bedaccumulatesettingdata.h"
#include "Boringlogdata.h"
#include "Loadaccumulatedata.h"
#include "Zrjson.h"

using namespace Qt::Literals::StringLiterals;

namespace {

TDepth M(double metres) { return TDepth(metres); }

// An argument left out leaves its member without a value, which differs from any number. So
// std::nullopt tests a missing rock code, while -5 is a code that is present but matches nothing.
TRockClassEntry Entry(std::optional<int> rock, int form = kNoValueInt) {
  TRockClassEntry entry;
  if (rock) entry.Rock = *rock;
  if (form != kNoValueInt) entry.RockForm = form;
  return entry;
}

// Sets the bottom alone, since the build takes a layer's top from the layer above. Without rock
// codes the layer gets no class list at all, rather than an empty one. The kind says whether one
// or two classes are meant.
TRockSoil Layer(double bottom, const QString& name, std::vector<int> rocks = {}, int kind = 1) {
  TRockSoil layer;
  layer.Depth = M(bottom);
  layer.Name = name;
  if (!rocks.empty()) {
    TRockClassList list;
    list.Kind = kind;
    for (int rock : rocks) list.AddEntry(Entry(rock));
    layer.AddRockClassList(list);
  }
  return layer;
}

// The blow and penetration totals are filled in because a test without them is not taken over;
// cases that need one missing clear it afterwards.
TSPT Spt(double upper, double lower) {
  TSPT spt;
  spt.UpperDepth = M(upper);
  spt.Depth = M(lower);
  spt.TotalBlows = 10;
  spt.TotalPenetration = 300;
  return spt;
}

// Starts from an empty record on each call, so results of two builds do not mix. The default
// setting uses the standard item lists, on which the named sub-layers and sampling items depend.
TAccumulateData Build(const TBoringLogData& log, const TBedAccumulateSettingData& setting = {}) {
  TAccumulateData data;
  BuildAccumulateData(data, log, setting);
  return data;
}

// By the table below these codes fall into classes 0, 1 and 6. Clay and sand lie inside code
// ranges, while the rock code is matched as a single value.
constexpr int kClay = 532500000;      // 粘土・シルト
constexpr int kSand = 531500000;      // 砂・砂質土
constexpr int kMediumRock = 999010003;

}  // namespace

// The range rows sit on both sides of each limit: 500000000 to 529999999 gives 3, up to 531199999
// gives 2, up to 531999999 gives 1 and up to 533999999 gives 0. Codes just outside give no class.
// The first two rows have no rock code, so the rock form decides: one form gives 9, the other
// nothing.
TEST(GroundClassOf, EachLineOfTheTable) {
  struct TCase {
    std::optional<int> Rock;
    int Form;
    std::optional<int> Index;
  } cases[] = {
      {std::nullopt, 999010001, 9}, {std::nullopt, 999010002, std::nullopt},
      {599100001, kNoValueInt, 4},  {599100002, kNoValueInt, 4},
      {999010001, kNoValueInt, 10}, {999010003, kNoValueInt, 6},
      {999010002, kNoValueInt, 7},  {999040005, kNoValueInt, 1},
      {999040006, kNoValueInt, 1},  {999040002, kNoValueInt, 1},
      {999040004, kNoValueInt, 2},  {999040003, kNoValueInt, 4},
      {999040007, kNoValueInt, 4},  {999040009, kNoValueInt, 4},
      {999040008, kNoValueInt, 0},  {999040010, kNoValueInt, 0},
      {499999999, kNoValueInt, std::nullopt}, {-5, kNoValueInt, std::nullopt},
      {500000000, kNoValueInt, 3},  {520000000, kNoValueInt, 3},
      {529999999, kNoValueInt, 3},  {530000000, kNoValueInt, 2},
      {531199999, kNoValueInt, 2},  {531200000, kNoValueInt, 1},
      {531999999, kNoValueInt, 1},  {532000000, kNoValueInt, 0},
      {533999999, kNoValueInt, 0},  {534000000, kNoValueInt, std::nullopt},
      {999040011, kNoValueInt, std::nullopt}, {599100003, kNoValueInt, std::nullopt},
  };
  for (const TCase& c : cases) {
    // The two cases without a rock code both show as -1 in the trace; the index in the failure
    // text tells them apart.
    SCOPED_TRACE(c.Rock.value_or(-1));
    EXPECT_EQ(GroundClassOf(Entry(c.Rock, c.Form)), c.Index);
  }
}

TEST(BuildAccumulateData, HeaderByLogStyleAndAngle) {
  // The type and the all-core flag have to be listed separately, as neither follows from the
  // other: style 16 is type 0 with all core, 128 is type 1 without. The value is compared whole,
  // not bit by bit: 4098 contains the bit of style 2 and still falls to type 9, as 0 does.
  struct TCase {
    int Style;
    int Type;
    bool AllCore;
  } cases[] = {{1, 1, true}, {2, 0, false}, {4, 1, true},  {8, 1, true},    {16, 0, true},
               {32, 0, false}, {64, 1, true}, {128, 1, false}, {4098, 9, true}, {0, 9, true}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Style);
    TBoringLogData log;
    log.Info.LogStyle = c.Style;
    const TAccumulateData data = Build(log);
    EXPECT_EQ(data.accumulate_type, c.Type);
    ASSERT_EQ(data.borings.size(), 1u);
    EXPECT_EQ(data.borings[0].is_all_core, c.AllCore);
  }
  TBoringLogData log;
  log.Info.SurveyName = u"調査"_s;
  log.Info.BoringName = u"B-1"_s;
  log.Info.SurveyAddress = u"住所"_s;
  // The fraction is cut off, not rounded: 45.9 becomes 45.
  log.Info.Angle = 45.9;
  TAccumulateData data = Build(log);
  EXPECT_EQ(data.angle, 45);
  EXPECT_EQ(data.survey, u"調査"_s);
  EXPECT_EQ(data.boring, u"B-1"_s);
  EXPECT_EQ(data.address, u"住所"_s);
  // A missing angle becomes 0, so the taken record holds a number in either case.
  log.Info.Angle.SetNoValue();
  EXPECT_EQ(Build(log).angle, 0);
}

TEST(BuildAccumulateData, LayersGetOneSubLayerUnderTheStandardListOnly) {
  TBoringLogData log;
  // The first layer starts at 0 and the second at 1.2, the bottom of the first. Sub-layer lengths
  // are whole centimetres with the rest cut off: 3.45678 less 1.2 is 2.25678 m, which gives 225
  // and not 226. The layer's own depth keeps its digits.
  log.DataLists.RockSoils = {Layer(1.2, u"粘土"_s, {kSand}), Layer(3.45678, u"礫"_s, {520000000})};
  TBedAccumulateSettingData setting;
  TAccumulateData data = Build(log, setting);
  ASSERT_EQ(data.rock_soils.size(), 2u);
  EXPECT_EQ(data.rock_soils[0].UpperDepth, M(0));
  EXPECT_EQ(data.rock_soils[1].UpperDepth, M(1.2));
  EXPECT_EQ(data.rock_soils[1].Depth, M(3.45678));
  EXPECT_EQ(data.rock_soils[1].org_depth, M(3.45678));
  ASSERT_EQ(data.rock_soils[1].subs.size(), 1u);
  EXPECT_EQ(data.rock_soils[0].subs[0].length.GetValue(), 120);
  EXPECT_EQ(data.rock_soils[1].subs[0].length.GetValue(), 225);
  EXPECT_EQ(data.rock_soils[0].subs[0].type1, u"砂・砂質土"_s);
  EXPECT_EQ(data.rock_soils[1].subs[0].type1, u"玉石混じり土砂"_s);
  EXPECT_EQ(data.rock_soils[1].subs[0].type1_per, 100);

  // With a list of the user's own the classes have no standard names to fill in, so the layers
  // come over without sub-layers. Code that reads the first sub-layer must check for this.
  setting.soil_type.SetKind = kItemListOther;
  data = Build(log, setting);
  ASSERT_EQ(data.rock_soils.size(), 2u);
  EXPECT_TRUE(data.rock_soils[0].subs.empty());
}

TEST(BuildAccumulateData, TwoClassLayerNamesBothOnlyWithTwoEntries) {
  TBoringLogData log;
  // Three layers for three outcomes. Kind 2 with two entries keeps both classes. Kind 2 with a
  // single entry falls back to group 1 with no second name. A layer without a class list still
  // gets a sub-layer, with an empty name.
  log.DataLists.RockSoils = {Layer(1, u"互層"_s, {kClay, kSand}, 2), Layer(2, u"単"_s, {kClay}, 2),
                             Layer(3, u"無"_s)};
  const TAccumulateData data = Build(log);
  ASSERT_EQ(data.rock_soils.size(), 3u);
  EXPECT_EQ(data.rock_soils[0].group_code, 2);
  EXPECT_EQ(data.rock_soils[0].class2.Rock.GetValue(), kSand);
  EXPECT_EQ(data.rock_soils[0].subs[0].type1, u"粘土・シルト"_s);
  EXPECT_EQ(data.rock_soils[0].subs[0].type2, u"砂・砂質土"_s);
  EXPECT_EQ(data.rock_soils[1].group_code, 1);
  EXPECT_TRUE(data.rock_soils[1].subs[0].type2.isEmpty());
  EXPECT_TRUE(data.rock_soils[2].class1.Rock.IsNoValue());
  EXPECT_TRUE(data.rock_soils[2].subs[0].type1.isEmpty());
}

TEST(BuildAccumulateData, RockClassRunsNameAndSplitSubLayers) {
  TBoringLogData log;
  log.DataLists.RockSoils = {Layer(4, u"A"_s, {kClay}), Layer(10, u"B"_s, {kClay})};
  auto rockClass = [](double depth, int code) {
    TDepthIntObject item;
    item.Depth = M(depth);
    item.Value = code;
    return item;
  };
  // The entries at 2 m and 5 m have the same class and join into one run that ends at 5 m, so
  // there is no cut at 2 m. The next run ends at 8 m.
  log.DataLists.RockClasses = {rockClass(2, 3), rockClass(5, 3), rockClass(8, 4)};
  // This table comes first and knows code 3 but gives it no name. The lookup has to pass over the
  // empty name and find CL in the second table.
  TExtraTable empty;
  empty.Rows.append({3, QString(), {}});
  TExtraTable table;
  table.Rows.append({3, u"CL"_s, {}});
  table.Rows.append({4, u"CM"_s, {}});
  log.DataLists.RockClassTables = {empty, table};
  const TAccumulateData data = Build(log);
  ASSERT_EQ(data.rock_soils.size(), 2u);
  // The first layer ends at 4 m, inside the run to 5 m, so it stays whole and takes that run's
  // class.
  EXPECT_EQ(data.rock_soils[0].subs[0].rock_class, u"CL"_s);
  // The second layer is cut at 5 m and at 8 m; below the last boundary nothing is named.
  const auto& subs = data.rock_soils[1].subs;
  // The layer from 4 m to 10 m becomes 4 to 5, 5 to 8 and 8 to 10 m. The lengths are in
  // centimetres, hence 100 for the first part and 200 for the last.
  ASSERT_EQ(subs.size(), 3u);
  EXPECT_EQ(subs[0].Depth, M(5));
  EXPECT_EQ(subs[0].rock_class, u"CL"_s);
  EXPECT_EQ(subs[0].length.GetValue(), 100);
  EXPECT_EQ(subs[1].Depth, M(8));
  EXPECT_EQ(subs[1].rock_class, u"CM"_s);
  EXPECT_TRUE(subs[2].rock_class.isEmpty());
  EXPECT_EQ(subs[2].length.GetValue(), 200);

  // One run: one boundary, every sub-layer down to it named; an entry without depth is skipped.
  log.DataLists.RockClasses = {rockClass(3, 5), rockClass(7, 5), TDepthIntObject()};
  table.Rows.append({5, u"D"_s, {}});
  // The log holds copies of the tables, so the row added above takes effect only with this
  // assignment.
  log.DataLists.RockClassTables = {table};
  log.DataLists.RockSoils = {Layer(4, u"A"_s, {kClay}), Layer(7, u"B"_s, {kClay}), Layer(9, u"C"_s, {kClay})};
  const TAccumulateData one = Build(log);
  EXPECT_EQ(one.rock_soils[0].subs[0].rock_class, u"D"_s);
  EXPECT_EQ(one.rock_soils[1].subs[0].rock_class, u"D"_s);
  EXPECT_TRUE(one.rock_soils[2].subs[0].rock_class.isEmpty());
}

TEST(BuildAccumulateData, MainHoleDiameters) {
  // Passing kNoValueInt as the diameter stands for a record without one, which the second case
  // needs.
  auto pore = [](double depth, int diameter) {
    TPoreSizeProtection item;
    item.Depth = M(depth);
    item.HoleDiameter = diameter;
    return item;
  };
  // Records of equal diameter in a row merge and keep the deeper end: 5 m and 10 m at 66 become
  // one entry at 10 m. Once there are diameter records the total length of 30 m is not used.
  // Without them a single entry of diameter 66 is made down to the total length, or failing that
  // to the drilled depth.
  struct TCase {
    const char* Label;
    std::vector<TPoreSizeProtection> Pores;
    double Total;  // < 0: none
    double Drilled;  // < 0: no progress records
    std::vector<std::pair<double, int>> Expected;
  } cases[] = {
      {"MergedRuns", {pore(5, 66), pore(10, 66), pore(20, 86)}, 30, -1, {{10, 66}, {20, 86}}},
      {"FirstWithoutValueSkipped", {pore(3, kNoValueInt), pore(8, 116)}, -1, -1, {{8, 116}}},
      {"TotalLength", {}, 15, 12, {{15, 66}}},
      {"DrillingProgress", {}, -1, 12, {{12, 66}}},
      {"Nothing", {}, -1, -1, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Label);
    TBoringLogData log;
    log.DataLists.PoreSizeProtections = c.Pores;
    if (c.Total >= 0) log.Info.TotalLength = M(c.Total);
    if (c.Drilled >= 0) {
      // Two progress records a metre apart show which one is used: the expected hole ends at 12 m,
      // the depth of the later record, and not at 11 m.
      TDateDrillingInfo info;
      info.DrilledDepth = M(c.Drilled - 1);
      TDateDrillingInfo last;
      last.DrilledDepth = M(c.Drilled);
      log.DataLists.DateDrillingInfos = {info, last};
    }
    // Copied by value, since Build returns a temporary and a reference into it would dangle after
    // this statement. The at() call throws if there is no boring instead of reading past the end.
    const TAccumulateBoring hole = Build(log).borings.at(0);
    ASSERT_EQ(hole.pore_sizes.size(), c.Expected.size());
    for (std::size_t k = 0; k < c.Expected.size(); ++k) {
      EXPECT_EQ(hole.pore_sizes[k].Depth, M(c.Expected[k].first));
      EXPECT_EQ(hole.pore_sizes[k].Value, c.Expected[k].second);
    }
    // The hole's own depth is that of its last diameter entry, and it has no value when there is
    // none.
    if (c.Expected.empty())
      EXPECT_TRUE(hole.Depth.IsNoValue());
    else
      EXPECT_EQ(hole.Depth, M(c.Expected.back().first));
  }
}

// The holes end where the diameter records end, as before; what lies below them is said.
TEST(BuildAccumulateData, DrillingBelowTheLastDiameterRecordIsMarked) {
  // Depths are built from text here because the results are compared as text, down to the second
  // decimal.
  auto pore = [](const char* depth, int diameter) {
    TPoreSizeProtection item;
    item.Depth = TDepth(QString::fromLatin1(depth));
    item.HoleDiameter = diameter;
    return item;
  };
  // The mark is the total length less the hole's bottom: 19.32 less 1.40 gives 17.92. Without
  // diameter records the hole takes the total length itself, so nothing is left below it. With
  // neither there is no bottom to measure from and no mark, although the layers reach 10 m.
  struct TCase {
    const char* Label;
    const char* Total;  // empty: none
    std::vector<TPoreSizeProtection> Pores;
    const char* Bottom;  // the hole's bottom as taken; empty: none
    const char* Below;   // metres below it; empty: no mark
  } cases[] = {
      {"HolesToTheBottom", "10.00", {pore("10.00", 86)}, "10.00", ""},
      {"ShortByOneCentimetre", "10.00", {pore("9.99", 86)}, "9.99", "0.01"},
      {"NoDiameterRecord", "10.00", {}, "10.00", ""},
      {"NoDiameterRecordNorLength", "", {}, "", ""},
      {"TwoDiametersAboveTheBottom", "10.00", {pore("3.00", 86), pore("6.00", 66)}, "6.00", "4.00"},
      {"OneShortRecordOfALongBoring", "19.32", {pore("1.40", 86)}, "1.40", "17.92"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Label);
    TBoringLogData log;
    log.DataLists.RockSoils = {Layer(4, u"粘土"_s, {kClay}), Layer(10, u"砂"_s, {kSand})};
    if (c.Total[0]) {
      log.Info.TotalLength = TDepth(QString::fromLatin1(c.Total));
      // Moves the lowest layer's bottom to the total length, so that layers and total agree and
      // the diameter records are the one thing that falls short.
      log.DataLists.RockSoils.back().Depth = log.Info.TotalLength;
    }
    log.DataLists.PoreSizeProtections = c.Pores;
    const TAccumulateData data = Build(log);
    EXPECT_EQ(data.borings.at(0).Depth.GetText(), QString::fromLatin1(c.Bottom));
    const TFixFloat below = AccumulateUncountedLength(data);
    // A missing length is turned into an empty string, so "no mark" and a length can be compared
    // in the same way.
    EXPECT_EQ(below.IsNoValue() ? QString() : below.GetText(), QString::fromLatin1(c.Below));
    EXPECT_EQ(AccumulateUncountedNote(data),
              c.Below[0] ? u"孔径記録より下 "_s + QString::fromLatin1(c.Below) + u"m（数量に含まず）"_s : QString());
  }
}

TEST(BuildAccumulateData, SptWalkOverTheLayers) {
  // A test starting at 2.00 m and ending at 2.30 m is walked down to 2.50 m, so a boundary at 2.2
  // m gives shares of 20 and 30 cm, not 20 and 10. The test from 1.30 to 1.60 m keeps its range.
  // The take-off soil is filled when the layers met share one class, and stays empty when they
  // differ. Below the last layer the text names that layer but the soil is empty.
  struct TCase {
    const char* Label;
    std::vector<TRockSoil> Layers;
    std::vector<TSPT> Tests;
    std::vector<std::pair<QString, QString>> Expected;  // rock_soil, accumulate_soil
  } cases[] = {
      {"WithinOneLayer", {Layer(3, u"砂質土"_s, {kSand})}, {Spt(1.15, 1.45)}, {{u"砂質土"_s, u"砂・砂質土"_s}}},
      {"OverTwoLayers",
       {Layer(2.2, u"砂質土"_s, {kSand}), Layer(4, u"粘土"_s, {kClay})},
       {Spt(2.00, 2.30)},
       {{u"砂質土(20.0cm), 粘土(30.0cm)"_s, QString()}}},
      {"SameClassTwice",
       {Layer(2.25, u"粘土"_s, {kClay}), Layer(4, u"シルト"_s, {kClay})},
       {Spt(2.00, 2.30)},
       {{u"粘土(25.0cm), シルト(25.0cm)"_s, u"粘土・シルト"_s}}},
      {"UnsnappedRangeStays",
       {Layer(1.5, u"A"_s, {kClay}), Layer(3, u"B"_s, {kClay})},
       {Spt(1.30, 1.60)},
       {{u"A(20.0cm), B(10.0cm)"_s, u"粘土・シルト"_s}}},
      {"BelowEveryLayer", {Layer(1, u"最下"_s, {kClay})}, {Spt(5, 5.3)}, {{u"最下"_s, QString()}}},
      {"MediumRockCountsSoft", {Layer(5, u"岩"_s, {kMediumRock})}, {Spt(1, 1.3)}, {{u"岩"_s, u"軟岩"_s}}},
      {"NoLayers", {}, {Spt(1, 1.3)}, {{QString(), QString()}}},
      {"CursorCarriesOn",
       {Layer(1.2, u"A"_s, {kClay}), Layer(3, u"B"_s, {kSand})},
       {Spt(1.0, 1.3), Spt(2.0, 2.3)},
       {{u"A(20.0cm), B(30.0cm)"_s, QString()}, {u"B"_s, u"砂・砂質土"_s}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Label);
    TBoringLogData log;
    // The second test of the last case relies on the walk going on from the layer where the first
    // one stopped. The tests and layers of each case are therefore given from the top down.
    log.DataLists.RockSoils = c.Layers;
    log.DataLists.SPTs = c.Tests;
    const TAccumulateData data = Build(log);
    ASSERT_EQ(data.spts.size(), c.Expected.size());
    for (std::size_t k = 0; k < c.Expected.size(); ++k) {
      EXPECT_EQ(data.spts[k].Text, c.Expected[k].first);
      EXPECT_EQ(data.spts[k].accumulate_soil, c.Expected[k].second);
      // The stretch to 2.50 m affects the shares in the text; the stored bottom remains 2.30 m.
      EXPECT_EQ(data.spts[k].UpperDepth, c.Tests[k].UpperDepth);  // the test's own depths
      EXPECT_EQ(data.spts[k].Depth, c.Tests[k].Depth);
    }
  }
}

TEST(BuildAccumulateData, SptWithoutTotalsOrDepthsIsNotTaken) {
  TBoringLogData log;
  log.DataLists.RockSoils = {Layer(5, u"A"_s, {kClay}), TRockSoil()};
  // Each of the first three tests lacks exactly one value, so each condition is tried by itself.
  // The fourth is complete, and its depth of 4 m shows below that it is the one taken.
  TSPT noBlows = Spt(1, 1.3);
  noBlows.TotalBlows.SetNoValue();
  TSPT noPenetration = Spt(2, 2.3);
  noPenetration.TotalPenetration.SetNoValue();
  TSPT noEnd = Spt(3, 3.3);
  noEnd.Depth.SetNoValue();
  log.DataLists.SPTs = {noBlows, noPenetration, noEnd, Spt(4, 4.3)};
  const TAccumulateData data = Build(log);
  ASSERT_EQ(data.rock_soils.size(), 1u);  // the layer without depth is skipped
  ASSERT_EQ(data.spts.size(), 1u);
  EXPECT_EQ(data.spts[0].UpperDepth, M(4));
}

TEST(BuildAccumulateData, SiteTestsInListOrderWithStandardNames) {
  TBoringLogData log;
  TLugeon lugeon;
  lugeon.UpperDepth = M(10);
  lugeon.Depth = M(15);
  TPoreLoading loading;
  // This kind of test has a single depth and no upper one. The build uses it for both ends, so the
  // taken range is 20 m to 20 m.
  loading.Depth = M(20);
  loading.TestMethodCode = 2;
  TPoreLoading own;
  // Code 5 has no standard method name. The record's own text is used if there is one; the entry
  // after it, without a text, ends as その他.
  own.TestMethodCode = 5;
  own.TestMethod = u"独自方式"_s;
  TPoreLoading unnamed;
  unnamed.TestMethodCode = 5;
  TPermeability permeability;
  permeability.UpperDepth = M(5);
  permeability.Depth = M(6);
  permeability.TestCode = 10;
  // Neither code nor depths are set, and the test is still taken, under その他. In contrast to the
  // SPT, missing values do not drop a site test.
  TPermeability noCode;
  TPSWave wave;
  TSiteTest other;
  other.TestName = u"孔内検層"_s;
  log.DataLists.Lugeons = {lugeon};
  log.DataLists.PoreLoadings = {loading, own, unnamed};
  log.DataLists.Permeabilities = {permeability, noCode};
  log.DataLists.PWaves = {wave};
  log.DataLists.SWaves = {wave};
  log.DataLists.SiteTests = {other};
  const TAccumulateData data = Build(log);
  // The order is that of the lists: Lugeon, loading, permeability, P wave, S wave, then the
  // others. It does not follow the depth: the loading test at 20 m stands before the permeability
  // test at 5 m.
  const QStringList expected{u"ルジオン試験"_s,          u"孔内水平載荷試験 B型(等分布荷重方式 3室型)"_s,
                             u"独自方式"_s,              u"孔内載荷試験 その他"_s,
                             u"現場透水試験 揚水試験法"_s, u"現場透水試験 その他"_s,
                             u"P波速度検層"_s,           u"S波速度検層"_s,
                             u"孔内検層"_s};
  ASSERT_EQ(data.site_tests.size(), static_cast<std::size_t>(expected.size()));
  for (qsizetype k = 0; k < expected.size(); ++k) {
    EXPECT_EQ(data.site_tests[k].Text, expected[k]);
    // The build leaves the take-off item of a site test empty, even where it has a standard name.
    EXPECT_TRUE(data.site_tests[k].accumulate_test.isEmpty());
  }
  EXPECT_EQ(data.site_tests[1].UpperDepth, M(20));
  EXPECT_EQ(data.site_tests[1].Depth, M(20));
  EXPECT_EQ(data.site_tests[0].UpperDepth, M(10));
}

TEST(BuildAccumulateData, SamplingsByCodeAndTheLaboratoryTestNames) {
  TBedAccumulateSettingData setting;
  TLaboTestDefinition grain;
  grain.FullName = u"土の粒度試験"_s;
  grain.ShortSheet = u"粒度"_s;
  TLaboTestDefinition water;
  water.FullName = u"土の含水比試験"_s;
  water.ShortSheet = u"含水比"_s;
  // The definitions are what turns a test name in the log into its full name, so they have to be
  // in the setting before the build.
  setting.labo_test_store.Definitions = {grain, water};
  // Several codes share one item: 200, 250 and 501 all give シンウォール. The record flag is separate
  // from the item: 509 and 510 have an item and no record, 350 has a record and no item. Code 0
  // uses the record's own text, or その他 if it has none.
  struct TCase {
    int Code;
    QString Method;
    QString Name;
    QString Item;
    bool Record;
  } cases[] = {
      {100, QString(), u"標準貫入試験"_s, u"標準貫入試験"_s, false},
      {200, QString(), u"固定ピストン式(水圧式)"_s, u"シンウォール"_s, true},
      {250, QString(), u"固定ピストン式(エクステンションロッド式)"_s, u"シンウォール"_s, true},
      {501, QString(), u"フリーピストン式シンウォールサンプラー"_s, u"シンウォール"_s, true},
      {300, QString(), u"ロータリー式二重管サンプラー(デニソン)"_s, u"デニソン"_s, true},
      {400, QString(), u"ロータリー式三重管サンプラー"_s, u"トリプル"_s, true},
      {509, QString(), u"コアバアレルによるサンプリング"_s, u"オーガー"_s, false},
      {510, QString(), u"オーガー"_s, u"オーガー"_s, false},
      {350, QString(), u"ロータリー式スリーブ内蔵二重管サンプラー"_s, QString(), true},
      {0, QString(), u"その他"_s, QString(), true},
      {0, u"T"_s, u"T"_s, QString(), true},
      // A code of no table whose own text names the SPT sampler: the item the reader gives it.
      {999, u"標準貫入試験"_s, u"標準貫入試験"_s, u"標準貫入試験"_s, true},
  };
  TBoringLogData log;
  // One sampling is added for each case, in order, so that the index of a result is also the index
  // of its case.
  for (const TCase& c : cases) {
    TSampling sampling;
    sampling.MethodCode = c.Code;
    sampling.Method = c.Method;
    sampling.SampleNo = u"S"_s + QString::number(c.Code);
    log.DataLists.Samplings.push_back(sampling);
  }
  // Set after the loop, when the first sampling exists. The three names stand for a match by full
  // name, a match by the sheet abbreviation, and no match.
  log.DataLists.Samplings[0].TestNames = {u"土の粒度試験"_s, u"含水比"_s, u"不明"_s};
  TAccumulateData data = Build(log, setting);
  ASSERT_EQ(data.samplings.size(), std::size(cases));
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    SCOPED_TRACE(cases[k].Code);
    EXPECT_EQ(data.samplings[k].Text, cases[k].Name);
    EXPECT_EQ(data.samplings[k].accumulate_test, cases[k].Item);
    EXPECT_EQ(data.samplings[k].record, cases[k].Record);
  }
  EXPECT_EQ(data.samplings[0].id, u"S100"_s);
  const auto& tests = data.samplings[0].tests;
  ASSERT_EQ(tests.size(), 3u);
  EXPECT_EQ(tests[0].test, u"土の粒度試験"_s);
  // A particle-size test starts as the type that makes no distinction; other tests have their type
  // not set.
  EXPECT_EQ(tests[0].particle_size_test_type, kParticleSizeIndiscriminate);
  EXPECT_EQ(tests[1].name, u"含水比"_s);
  EXPECT_EQ(tests[1].test, u"土の含水比試験"_s);
  EXPECT_EQ(tests[1].particle_size_test_type, kParticleSizeNotSet);
  // An unknown name keeps its entry, so the number of tests is unchanged, but its full name stays
  // empty.
  EXPECT_TRUE(tests[2].test.isEmpty());

  // An own sampling list: names still standard, counted; no take-off item from the code, only
  // the SPT sampler's from its name, as reading the take-off file gives it.
  setting.sampling.SetKind = kItemListOther;
  data = Build(log, setting);
  EXPECT_EQ(data.samplings[0].Text, u"標準貫入試験"_s);
  EXPECT_EQ(data.samplings[0].accumulate_test, u"標準貫入試験"_s);
  // Compare the first case above: with the standard list code 100 clears the record flag, with an
  // own list the flag is set. Code 200 loses its シンウォール item for the same reason.
  EXPECT_TRUE(data.samplings[0].record);
  EXPECT_TRUE(data.samplings[1].accumulate_test.isEmpty());
  EXPECT_TRUE(data.samplings[1].record);
}

// What loading gives a sampling is what a saved take-off reads back: one rule at both places.
TEST(BuildAccumulateData, SamplingItemsReadBackFromTheTakeoffFileAsLoaded) {
  TBoringLogData log;
  // The four samplings pair each way to the SPT item with its counterpart: by code, by text under
  // an unknown code, by text under code 0, and an unknown code with a text that means nothing
  // here.
  for (const auto& [code, method] : {std::pair{100, QString()}, std::pair{999, u"標準貫入試験"_s},
                                     std::pair{0, u"標準貫入試験"_s}, std::pair{999, u"T"_s}}) {
    TSampling sampling;
    sampling.MethodCode = code;
    sampling.Method = method;
    log.DataLists.Samplings.push_back(sampling);
  }
  // Both kinds are needed because code 100 gets a different record flag under each, and the round
  // trip must keep whichever was set.
  for (const std::int32_t kind : {kItemListStandard, kItemListOther}) {
    SCOPED_TRACE(kind);
    TBedAccumulateSettingData setting;
    setting.sampling.SetKind = kind;
    std::vector<TAccumulateData> loaded{Build(log, setting)};
    // The source file is placed in the same folder that is given to the reading call below.
    loaded.front().org_file = u"/nowhere/a.xml"_s;
    TZrJsonArray array(u"datas"_s);
    // Written to and read from a JSON array in memory, so no file is made. Asserting both results
    // keeps a failed step from looking like a difference in the samplings.
    ASSERT_TRUE(WriteAccumulateDatas(loaded, array));
    std::vector<TAccumulateData> read;
    ASSERT_TRUE(ReadAccumulateDatas(read, &array, u"/nowhere"_s, u"/nowhere/take.vbalset"_s));
    ASSERT_EQ(read.size(), 1u);
    // The sizes are asserted first because the loop indexes both lists with the same k.
    ASSERT_EQ(read.front().samplings.size(), loaded.front().samplings.size());
    for (std::size_t k = 0; k < read.front().samplings.size(); ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(read.front().samplings[k].accumulate_test, loaded.front().samplings[k].accumulate_test);
      EXPECT_EQ(read.front().samplings[k].record, loaded.front().samplings[k].record);
    }
  }
}

TEST(BuildAccumulateData, FaultZonesAreCopiedWhole) {
  TBoringLogData log;
  // Each member gets a value of its own, so that one left out or mixed up in the copy shows in the
  // comparisons below.
  TFaultFractureClass fault;
  fault.UpperDepth = M(3);
  fault.Depth = M(4);
  fault.CharacterCode = 2;
  fault.Character = u"破砕"_s;
  fault.Remark = u"備考"_s;
  log.DataLists.FaultFractureClasses = {fault};
  const TAccumulateData data = Build(log);
  ASSERT_EQ(data.fault_fracture.size(), 1u);
  EXPECT_EQ(data.fault_fracture[0].CharacterCode, 2);
  EXPECT_EQ(data.fault_fracture[0].Character, u"破砕"_s);
  EXPECT_EQ(data.fault_fracture[0].Remark, u"備考"_s);
  EXPECT_EQ(data.fault_fracture[0].UpperDepth, M(3));
}
