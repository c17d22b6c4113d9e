// The take-off record: what a new record and its items hold, that copies share nothing, the
// thickness rule, the split and join of sub-layers, and the sorts.
#include "Accumulatedata.h"

#include "ZrTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// A depth comes from decimal text, not a double, so 12.34567 reaches the code under test with each
// digit as typed, down to hundredths of a millimetre.
TDepth Metres(const char* text) { return TDepth(QString::fromLatin1(text)); }

// Bottoms and thicknesses of the sub-layers as texts ("12.50"), in order.
std::vector<QString> Bottoms(const TAccumulateSoil& soil) {
  std::vector<QString> texts;
  for (const TAccumulateSoilSub& sub : soil.subs) texts.push_back(sub.Depth.GetText());
  return texts;
}
// Thicknesses as raw counts of centimetres: a length has two places, so 2.50 m comes out as 250.
// Unset lengths are not filtered out, so a test compares this list once its lengths have been
// filled.
std::vector<int> Lengths(const TAccumulateSoil& soil) {
  std::vector<int> centimetres;
  for (const TAccumulateSoilSub& sub : soil.subs) centimetres.push_back(sub.length.GetValue());
  return centimetres;
}

// Sets the two boundaries and leaves the sub-layer list empty, so the first split of such a layer
// has to make both parts itself.
TAccumulateSoil Layer(const char* upper, const char* lower) {
  TAccumulateSoil soil;
  soil.SetRange(Metres(upper), Metres(lower));
  return soil;
}

// A code counts as unset when it has no value and also carries kTagOther. The tag is checked too
// because a code read from a file carries tag 0, so a wrong default tag would not show in the
// value alone.
bool IsUnsetClass(const TRockClassEntry& entry) {
  for (const TTaggedInt* code : {&entry.Rock, &entry.RockForm, &entry.MetamorphicRock, &entry.MetamorphicRockForm})
    if (!code->IsNoValue() || code->GetTag() != kTagOther) return false;
  return true;
}

}  // namespace

TEST(AccumulateRecord, ANewRecordAndItsItemsHoldTheirDefaults) {
  const TAccumulateData data;
  // A new record already holds one hole, number 0, with no bottom. The size is asserted because
  // the next line indexes the list; an empty one would be undefined behaviour rather than a failed
  // test.
  ASSERT_EQ(data.borings.size(), 1u);
  const TAccumulateBoring& hole = data.borings[0];
  EXPECT_EQ(hole.Value, 0);
  EXPECT_TRUE(hole.Depth.IsNoValue());
  EXPECT_FALSE(hole.is_all_core);
  EXPECT_TRUE(hole.pore_sizes.empty());
  EXPECT_TRUE(data.rock_soils.empty());
  EXPECT_TRUE(data.spts.empty());
  EXPECT_TRUE(data.site_tests.empty());
  EXPECT_TRUE(data.samplings.empty());
  EXPECT_TRUE(data.fault_fracture.empty());
  EXPECT_EQ(data.accumulate_type, kAccumulateTypeSoil);
  EXPECT_EQ(data.date_time_stump, 0.0);
  EXPECT_EQ(data.angle, 0);
  EXPECT_TRUE(data.org_file.isEmpty() && data.survey.isEmpty() && data.boring.isEmpty() &&
              data.address.isEmpty() && data.base_type.isEmpty());

  const TAccumulateSoil soil;
  EXPECT_EQ(soil.group_code, 1);
  // The top starts at a real depth of 0 while the bottom starts unset. The two states differ: 0 is
  // a depth like others, and no value is what marks a layer without a bottom.
  EXPECT_FALSE(soil.UpperDepth.IsNoValue());
  EXPECT_EQ(soil.UpperDepth.GetValue(), 0);
  EXPECT_TRUE(soil.Depth.IsNoValue());
  EXPECT_TRUE(soil.org_depth.IsNoValue());
  EXPECT_TRUE(IsUnsetClass(soil.class1));
  EXPECT_TRUE(IsUnsetClass(soil.class2));
  EXPECT_TRUE(soil.subs.empty());

  const TAccumulateSoilSub sub;
  EXPECT_EQ(sub.type1_per, 100);
  EXPECT_TRUE(sub.length.IsNoValue());
  // Even an unset length has its two places, so that a count put in later is taken as centimetres.
  EXPECT_EQ(sub.length.GetPlaces(), 2);
  EXPECT_TRUE(sub.Depth.IsNoValue());

  const TAccumulateSampling sampling;
  EXPECT_TRUE(sampling.record);
  EXPECT_TRUE(sampling.tests.empty());
  EXPECT_EQ(TAccumulateSampleTest().particle_size_test_type, kParticleSizeNotSet);
  EXPECT_EQ(TAccumulateSPT().UpperDepth.GetValue(), 0);
  EXPECT_TRUE(TAccumulateSiteTest().Depth.IsNoValue());
}

// An assignment that emptied its lists before copying from the source would lose everything here.
// The checks go down to the tests within a sampling, so a loss in a nested list shows as well.
TEST(AccumulateRecord, SelfAssignmentChangesNothing) {
  TAccumulateData data;
  data.boring = u"No.1"_s;
  data.rock_soils.push_back(Layer("0.00", "3.20"));
  data.rock_soils[0].Text = u"粘土"_s;
  data.samplings.emplace_back();
  data.samplings[0].tests.push_back({u"粒度"_s, u"土の粒度試験"_s, kParticleSizeSieve});
  // The reference makes both sides the same object while keeping the statement from reading as
  // data = data, which compilers may warn about.
  TAccumulateData& alias = data;
  data = alias;
  EXPECT_EQ(data.boring, u"No.1"_s);
  ASSERT_EQ(data.rock_soils.size(), 1u);
  EXPECT_EQ(data.rock_soils[0].Text, u"粘土"_s);
  EXPECT_EQ(data.rock_soils[0].Depth.GetText(), u"3.20"_s);
  ASSERT_EQ(data.samplings.size(), 1u);
  EXPECT_EQ(data.samplings[0].tests[0].particle_size_test_type, kParticleSizeSieve);
  EXPECT_EQ(data.borings.size(), 1u);
}

TEST(AccumulateRecord, ASplitOnACopyLeavesTheSourceUntouched) {
  TAccumulateData source;
  source.rock_soils.push_back(Layer("10.00", "20.00"));
  // The source is split before it is copied, so that the copies start with filled sub-layer lists;
  // with empty ones, sharing could go unnoticed.
  ASSERT_EQ(SplitAccumulateSoilAt(source.rock_soils[0], Metres("12.50")), 0);
  source.rock_soils[0].subs[1].type1 = u"砂・砂質土"_s;

  TAccumulateData copy(source);
  ASSERT_EQ(SplitAccumulateSoilAt(copy.rock_soils[0], Metres("15.00")), 1);
  copy.rock_soils[0].subs[0].type1 = u"軟岩"_s;
  TAccumulateData assigned;
  // Declared first and assigned afterwards, so this goes through copy assignment, while the copy
  // above went through the copy constructor. The join then removes the 12.50 m boundary from the
  // assigned record, and the source must still have it.
  assigned = source;
  MergeAccumulateSoilAt(assigned.rock_soils[0], 0);
  assigned.borings[0].pore_sizes.emplace_back();

  EXPECT_EQ(Bottoms(source.rock_soils[0]), (std::vector<QString>{u"12.50"_s, u"20.00"_s}));
  EXPECT_EQ(Lengths(source.rock_soils[0]), (std::vector<int>{250, 750}));
  EXPECT_TRUE(source.rock_soils[0].subs[0].type1.isEmpty());
  EXPECT_EQ(source.rock_soils[0].subs[1].type1, u"砂・砂質土"_s);
  EXPECT_TRUE(source.borings[0].pore_sizes.empty());
}

TEST(AccumulateThickness, CutsEachBoundaryToMillimetresThenTheDifferenceToCentimetres) {
  struct Case {
    const char* upper;
    const char* lower;
    int centimetres;
  };
  // The last pair has its lower boundary above its upper one: 4995 mm - 5000 mm = -5 mm. Cut
  // toward zero that is 0 cm, where rounding down would give -1.
  const Case cases[] = {
      {"10.00", "12.34567", 234},  // 12345 mm - 10000 mm = 2345 mm: 234 cm, not 235
      {"10.00", "20.00", 1000},
      {"0.00999", "0.01999", 1},   // 9 mm to 19 mm
      {"0.00", "0.00999", 0},      // 9 mm is no whole centimetre
      {"5.00", "4.995", 0},        // -5 mm: toward zero, never rounded down
  };
  for (const Case& c : cases) {
    const TFixFloat length = AccumulateThickness(Metres(c.upper), Metres(c.lower));
    EXPECT_EQ(length.GetValue(), c.centimetres) << c.upper << " to " << c.lower;
    EXPECT_EQ(length.GetPlaces(), 2);
  }
}

// The layer 10.00 to 20.00 m split and joined step by step; each step starts from the layer
// the step before left.
TEST(AccumulateSplit, SplitsAndJoinsKeepEveryThicknessDerived) {
  TAccumulateSoil soil = Layer("10.00", "20.00");

  // The result is the index of the sub-layer that now ends at the new boundary. A layer without
  // sub-layers gains two here: 10.00 to 12.50 m at index 0 and the rest down to the layer's
  // bottom.
  ASSERT_EQ(SplitAccumulateSoilAt(soil, Metres("12.50")), 0);
  EXPECT_EQ(Bottoms(soil), (std::vector<QString>{u"12.50"_s, u"20.00"_s}));
  EXPECT_EQ(Lengths(soil), (std::vector<int>{250, 750}));
  for (const TAccumulateSoilSub& sub : soil.subs) {
    EXPECT_TRUE(sub.type1.isEmpty() && sub.type2.isEmpty() && sub.rock_class.isEmpty());
    EXPECT_EQ(sub.type1_per, 100);
  }

  // The sub-layer from 12.50 m down carries two classes at 70 %.
  soil.subs[1].type1 = u"砂・砂質土"_s;
  soil.subs[1].type2 = u"礫混じり土砂"_s;
  soil.subs[1].type1_per = 70;
  soil.subs[1].rock_class = u"CL"_s;
  // 15.00 m falls in the sub-layer from 12.50 to 20.00 m. The upper piece is inserted at index 1
  // and the one cut from moves to index 2, keeping its bottom and shrinking from 750 to 500 cm.
  ASSERT_EQ(SplitAccumulateSoilAt(soil, Metres("15.00")), 1);
  EXPECT_EQ(Bottoms(soil), (std::vector<QString>{u"12.50"_s, u"15.00"_s, u"20.00"_s}));
  EXPECT_EQ(Lengths(soil), (std::vector<int>{250, 250, 500}));
  // The reference points into the sub-layer list, so it must not be read after a later split or
  // join, which may move the elements.
  const TAccumulateSoilSub& made = soil.subs[1];
  EXPECT_EQ(made.type1, u"砂・砂質土"_s);
  EXPECT_EQ(made.type2, u"礫混じり土砂"_s);
  EXPECT_EQ(made.rock_class, u"CL"_s);
  // The upper piece takes over both classes and the rock class but not the share: it starts at 100
  // although the sub-layer it was cut from has 70.
  EXPECT_EQ(made.type1_per, 100);
  EXPECT_EQ(soil.subs[2].type1_per, 70);  // the sub-layer cut from keeps its share

  // Refusals change nothing.
  struct Refusal {
    const char* depth;
    int result;
  };
  // -2 means the boundary is there already, -1 that the depth does not lie strictly between top
  // and bottom. 20.00 is both the layer's bottom and the last sub-layer's boundary and gives -1,
  // so the range decides before the duplicate does.
  const Refusal refusals[] = {{"12.50", -2}, {"15.00", -2}, {"10.00", -1}, {"20.00", -1}, {"9.99", -1}, {"20.01", -1}};
  for (const Refusal& r : refusals) {
    EXPECT_EQ(SplitAccumulateSoilAt(soil, Metres(r.depth)), r.result) << r.depth;
    EXPECT_EQ(Bottoms(soil), (std::vector<QString>{u"12.50"_s, u"15.00"_s, u"20.00"_s})) << r.depth;
  }
  // An unset depth is refused like one outside the layer.
  EXPECT_EQ(SplitAccumulateSoilAt(soil, TDepth()), -1);

  // Joining index 0: 15.00 m survives with its own classes over 5.00 m.
  TAccumulateSoil joined = soil;
  // The sub-layer about to go gets a class of its own, so the check on type1 below can tell which
  // of the two survived.
  joined.subs[0].type1 = u"粘土・シルト"_s;
  MergeAccumulateSoilAt(joined, 0);
  EXPECT_EQ(Bottoms(joined), (std::vector<QString>{u"15.00"_s, u"20.00"_s}));
  // With nothing above it, the survivor is measured from the layer's top: 15.00 - 10.00 m = 500
  // cm. The one below keeps its 500.
  EXPECT_EQ(Lengths(joined), (std::vector<int>{500, 500}));
  EXPECT_EQ(joined.subs[0].type1, u"砂・砂質土"_s);
  EXPECT_EQ(joined.subs[0].type1_per, 100);

  // Joining the last index drops the bottom sub-layer and recomputes nothing.
  TAccumulateSoil last = soil;
  // 999 is planted as a wrong thickness; 12.50 to 15.00 m would be 250. Had the join recomputed
  // the remaining sub-layers, the 999 would be gone.
  last.subs[1].length = NewAccumulateLength(999);
  MergeAccumulateSoilAt(last, 2);
  EXPECT_EQ(Bottoms(last), (std::vector<QString>{u"12.50"_s, u"15.00"_s}));
  EXPECT_EQ(Lengths(last), (std::vector<int>{250, 999}));

  // Outside the list nothing happens.
  for (int index : {-1, 3}) {
    TAccumulateSoil outside = soil;
    MergeAccumulateSoilAt(outside, index);
    EXPECT_EQ(Bottoms(outside), Bottoms(soil)) << index;
    EXPECT_EQ(Lengths(outside), Lengths(soil)) << index;
  }

  // A join in the middle measures the survivor from the sub-layer above it.
  TAccumulateSoil middle = soil;
  // The 15.00 m boundary goes, and the sub-layer ending at 20.00 m now starts at 12.50 m: 250 +
  // 500 = 750 cm.
  MergeAccumulateSoilAt(middle, 1);
  EXPECT_EQ(Bottoms(middle), (std::vector<QString>{u"12.50"_s, u"20.00"_s}));
  EXPECT_EQ(Lengths(middle), (std::vector<int>{250, 750}));
}

TEST(AccumulateSplit, ASplitBelowAWholeBoundaryDropsTheMillimetresBelowACentimetre) {
  TAccumulateSoil soil = Layer("10.00", "20.00");
  // The boundary is cut to 12345 mm, which leaves 2345 mm above and 20000 - 12345 = 7655 mm below.
  // Each part drops its last 5 mm, so the lengths add up to 999 cm for a layer of 1000; nothing
  // may rely on the sum.
  ASSERT_EQ(SplitAccumulateSoilAt(soil, Metres("12.34567")), 0);
  EXPECT_EQ(Lengths(soil), (std::vector<int>{234, 765}));  // 2345 mm and 7654 mm
}

TEST(AccumulateSplit, ALayerWithoutABottomIsNeverSplit) {
  TAccumulateSoil soil;
  // The top is set and 2.00 m lies below it, so the missing bottom alone is the reason for the
  // refusal.
  soil.UpperDepth = Metres("1.00");
  EXPECT_EQ(SplitAccumulateSoilAt(soil, Metres("2.00")), -1);
  EXPECT_TRUE(soil.subs.empty());
}

TEST(AccumulateSplit, SubLayersStoppingShortOfTheBottomAreContinuedFromTheirLastBoundary) {
  TAccumulateSoil soil = Layer("10.00", "20.00");
  // The list is filled by hand to end at 12.50 m, 7.50 m above the layer's bottom. The split then
  // adds two sub-layers, 12.50 to 15.00 m and 15.00 to 20.00 m, and returns the index of the upper
  // one, 1.
  soil.subs.emplace_back();
  soil.subs[0].Depth = Metres("12.50");
  soil.subs[0].length = NewAccumulateLength(250);
  EXPECT_EQ(SplitAccumulateSoilAt(soil, Metres("15.00")), 1);
  EXPECT_EQ(Bottoms(soil), (std::vector<QString>{u"12.50"_s, u"15.00"_s, u"20.00"_s}));
  EXPECT_EQ(Lengths(soil), (std::vector<int>{250, 250, 500}));
}

TEST(AccumulateSort, LayersSubLayersAndDiametersComeInDepthOrder) {
  TAccumulateData data;
  for (const char* bottom : {"30.00", "10.00", "20.00"}) {
    data.rock_soils.push_back(Layer("0.00", bottom));
    data.rock_soils.back().Text = QString::fromLatin1(bottom);
  }
  // A layer without a bottom is added last and must come first: an unset depth sorts before the
  // set ones.
  data.rock_soils.emplace_back();  // no bottom
  data.rock_soils.back().Text = u"unset"_s;
  // Taken after the last layer is added, since growing the list could leave the reference
  // dangling. It is the layer ending at 30.00 m, which the sort moves to index 3, where its
  // sub-layers are checked.
  TAccumulateSoil& first = data.rock_soils[0];
  for (const char* bottom : {"30.00", "12.00"}) {
    first.subs.emplace_back();
    first.subs.back().Depth = Metres(bottom);
  }
  for (const char* bottom : {"20.00", "5.00"}) {
    TDepthIntObject diameter;
    diameter.Depth = Metres(bottom);
    // The diameter is picked by the first character, 66 for 20.00 m and 86 for 5.00 m, so the
    // checks show that each value moves together with its depth.
    diameter.Value = bottom[0] == '2' ? 66 : 86;
    data.borings[0].pore_sizes.push_back(diameter);
  }
  data.spts.resize(2);
  // The two entries are out of depth order on purpose, to show that Sort leaves this list alone.
  data.spts[0].Depth = Metres("9.00");
  data.spts[1].Depth = Metres("1.00");

  data.Sort();
  std::vector<QString> names;
  for (const TAccumulateSoil& soil : data.rock_soils) names.push_back(soil.Text);
  EXPECT_EQ(names, (std::vector<QString>{u"unset"_s, u"10.00"_s, u"20.00"_s, u"30.00"_s}));
  EXPECT_EQ(Bottoms(data.rock_soils[3]), (std::vector<QString>{u"12.00"_s, u"30.00"_s}));
  const auto& diameters = data.borings[0].pore_sizes;
  ASSERT_EQ(diameters.size(), 2u);
  EXPECT_EQ(diameters[0].Depth.GetText(), u"5.00"_s);
  EXPECT_EQ(diameters[0].Value, 86);
  EXPECT_EQ(diameters[1].Depth.GetText(), u"20.00"_s);
  EXPECT_EQ(data.spts[0].Depth.GetText(), u"9.00"_s);  // the other lists keep their order
}

TEST(AccumulateSort, SortingAListSortsEachRecordAndKeepsTheirOrder) {
  std::vector<TAccumulateData> datas(2);
  // B stands before A, so a sort of the records by boring would be noticed.
  datas[0].boring = u"B"_s;
  datas[1].boring = u"A"_s;
  for (TAccumulateData& data : datas)
    for (const char* bottom : {"8.00", "3.00"}) data.rock_soils.push_back(Layer("0.00", bottom));
  SortAccumulateDatas(datas);
  EXPECT_EQ(datas[0].boring, u"B"_s);
  for (const TAccumulateData& data : datas) {
    EXPECT_EQ(data.rock_soils[0].Depth.GetText(), u"3.00"_s);
    EXPECT_EQ(data.rock_soils[1].Depth.GetText(), u"8.00"_s);
  }
}

// The metres below the last diameter record: from the deepest hole bottom to the deepest layer
// bottom of the record, whatever the order of either list.
TEST(AccumulateUncounted, FromTheDeepestHoleToTheDeepestLayer) {
  // Empty text leaves the hole's bottom unset, which is a different case from a record with no
  // hole.
  auto hole = [](const char* bottom) {
    TAccumulateBoring h;
    if (bottom[0]) h.Depth = Metres(bottom);
    return h;
  };
  // Two short holes at 6.00 and 8.00 m over layers down to 12.00 m give 12.00 - 8.00 = 4.00, not a
  // sum over the holes. A gap of 5 mm, from 11.995 to 12.00 m, is no whole centimetre and gives
  // none. Without a hole bottom there is nothing to measure from, so the answer is none rather
  // than the full depth.
  struct TCase {
    const char* Label;
    std::vector<const char*> Holes;
    std::vector<const char*> Layers;
    const char* Below;  // empty: none
  } cases[] = {
      {"HolesToTheBottom", {"12.00"}, {"5.00", "12.00"}, ""},
      {"ShortByOneCentimetre", {"11.99"}, {"5.00", "12.00"}, "0.01"},
      {"ShortByLessThanACentimetre", {"11.995"}, {"12.00"}, ""},
      {"NoHoleBottom", {""}, {"12.00"}, ""},
      {"NoHole", {}, {"12.00"}, ""},
      {"NoLayer", {"3.00"}, {}, ""},
      {"TwoHolesBothShort", {"6.00", "8.00"}, {"12.00", "4.00"}, "4.00"},
      {"AFurtherHoleToTheBottom", {"6.00", "12.00"}, {"12.00"}, ""},
      {"HolesBelowTheLayers", {"13.00"}, {"12.00"}, ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Label);
    TAccumulateData data;
    // A new record brings one hole of its own, which would turn the case without holes into one
    // with an unset hole.
    data.borings.clear();
    for (const char* bottom : c.Holes) data.borings.push_back(hole(bottom));
    for (const char* bottom : c.Layers) data.rock_soils.push_back(Layer("0.00", bottom));
    const TFixFloat below = AccumulateUncountedLength(data);
    // No gap has to come back as no value: a length of zero would read 0.00 and not match the
    // empty text.
    EXPECT_EQ(below.IsNoValue() ? QString() : below.GetText(), QString::fromLatin1(c.Below));
    // The note must be there exactly when there is a length to tell.
    EXPECT_EQ(AccumulateUncountedNote(data).isEmpty(), !c.Below[0]);
  }
}
