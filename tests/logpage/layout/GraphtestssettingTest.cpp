// The Lugeon, groundwater, PS and in-situ graph blocks and the graph-test block that holds them
// with the SPT block.
#include "Graphtestssetting.h"

#include "LayoutTestSupport.h"

#include <type_traits>

namespace {

// Pins the defaults and key order of each block by itself. The SPT block is not listed here; the
// graph-test block further down only compares it with its own output.
TEST(GraphBlocks, DefaultsWriteInReadingOrder) {
  const struct {
    QString written, expected;
  } cases[] = {
      {Written(TViewerLugeonSetting()),
       u"{show=false,width=0,value_width=500,graph_width=6300,view_type=\"default\",pc_empty=\"hyphen\","
       u"graph_size=\"auto\",pressure_max_scale=2,injection_max_scale=30}"_s},
      {Written(TViewerGroundwaterSetting()),
       u"{show=false,width=0,graph_width=3700,range_width=800,min_value=10,max_value=25000,grid_color=8421504}"_s},
      {Written(TViewerPsSetting()),
       u"{show=false,width=0,show_p_wave=true,show_s_wave=true,min_value=0,max_value=2000,p_color=16711680,"
       u"s_color=255,grid_color=8421504}"_s},
      {Written(TViewerBlankSetting()), u"{show=false,width=0,depth_width=700,graph_width=5300,grid_color=8421504}"_s},
  };
  for (const auto& c : cases) EXPECT_EQ(c.written, c.expected);
}

// The minimum must lie strictly below the maximum after a read, otherwise both go back to their
// defaults, even if only one was in the object. A minimum of 3000 is fine for groundwater, whose
// maximum stays 25000, but not for PS with its maximum of 2000, which returns to 0 and 2000. Equal
// values such as 500 and 500 fail as well.
TEST(GraphBlocks, RangeRepairedAfterEveryRead) {
  const struct {
    const char* json;
    std::int32_t groundMin, groundMax, psMin, psMax;
  } cases[] = {
      {R"({"min_value": 500, "max_value": 500})", 10, 25000, 0, 2000},
      {R"({"min_value": 0, "max_value": 100})", 0, 100, 0, 100},
      {R"({"min_value": 3000})", 3000, 25000, 0, 2000},
      {R"({"min_value": -5, "max_value": -6})", 10, 25000, 0, 2000},
      {R"({"max_value": -1})", 10, 25000, 0, 2000},
      {"{}", 10, 25000, 0, 2000},
  };
  for (const auto& c : cases) {
    // Both blocks read the same text, so each row shows how the different defaults change the
    // outcome.
    TViewerGroundwaterSetting ground;
    TViewerPsSetting ps;
    ASSERT_TRUE(ReadFrom(ground, c.json));
    ASSERT_TRUE(ReadFrom(ps, c.json));
    EXPECT_EQ(ground.min_value, c.groundMin) << c.json;
    EXPECT_EQ(ground.max_value, c.groundMax) << c.json;
    EXPECT_EQ(ps.min_value, c.psMin) << c.json;
    EXPECT_EQ(ps.max_value, c.psMax) << c.json;
  }
  // A range that was out of step before the read is repaired too, even by an empty object.
  TViewerPsSetting ps;
  // Equal to the default maximum, which already counts as out of step.
  ps.min_value = 2000;
  ASSERT_TRUE(ReadFrom(ps, "{}"));
  EXPECT_EQ(ps.min_value, 0);
  EXPECT_EQ(ps.max_value, 2000);
}

// The three word settings fall back to their defaults when the word is missing or unknown,
// whatever the block held before. Case matters, so "Defined" gives lgsAuto while "defined" gives
// lgsDefined.
TEST(GraphBlocks, LugeonWordsResetOnEveryRead) {
  const struct {
    const char* json;
    std::int32_t view, pc, size;
  } cases[] = {
      {"{}", lvtDefault, lpeHyphen, lgsAuto},
      {R"({"view_type": "Original1", "pc_empty": "PM", "graph_size": "Defined"})", lvtDefault, lpeHyphen, lgsAuto},
      {R"({"view_type": "original1", "pc_empty": "pm", "graph_size": "all_max"})", lvtOriginal1, lpePm, lgsAllMax},
      {R"({"graph_size": "defined"})", lvtDefault, lpeHyphen, lgsDefined},
  };
  for (const auto& c : cases) {
    TViewerLugeonSetting lugeon;
    // All three words start away from their defaults, so a value that was merely kept would be
    // noticed.
    lugeon.view_type = lvtOriginal1;
    lugeon.pc_empty = lpePm;
    lugeon.graph_size = lgsDefined;
    lugeon.pressure_max_scale = 5;
    ASSERT_TRUE(ReadFrom(lugeon, c.json));
    EXPECT_EQ(lugeon.view_type, c.view) << c.json;
    EXPECT_EQ(lugeon.pc_empty, c.pc) << c.json;
    EXPECT_EQ(lugeon.graph_size, c.size) << c.json;
    // Numbers follow the other rule: without a key, the 5 set above stays.
    EXPECT_EQ(lugeon.pressure_max_scale, 5) << c.json;
  }
}

// A graph-test block whose every member differs from a new one.
TGraphTestsSetting ChangedTests() {
  // Both combine flags keep their default, false. With either of them true, a read would turn the
  // SPT type into sdtSimple, so tests that want this set the flag themselves.
  TGraphTestsSetting tests;
  tests.spt.show = true;
  tests.spt.type = sdtForceOld;
  tests.spt.width = 8200;
  tests.lugeon.show = true;
  tests.lugeon.graph_size = lgsDefined;
  tests.lugeon.injection_max_scale = 50;
  // Still below the default maximum of 25000. A value that broke the range would be repaired by
  // the first read, and the tests that expect the block unchanged would fail.
  tests.groundwater.min_value = 100;
  tests.groundwater.grid_color = 0;
  tests.ps.show_s_wave = false;
  tests.ps.max_value = 4000;
  tests.blank1.width = 6000;
  tests.blank2.show = true;
  tests.blank2.depth_width = 900;
  tests.permeability_unit = puM;
  tests.pore_loading_exp = false;
  tests.show_tests_in_blank1 = true;
  return tests;
}

// The nested parts are built from each block's own output, so this test fixes only their order,
// their keys and the plain settings at the end. A changed default inside the Lugeon, groundwater,
// PS or blank block shows up in the block test above instead.
TEST(GraphTestsSetting, DefaultsWriteInReadingOrder) {
  EXPECT_EQ(Written(TGraphTestsSetting()),
            u"{spt_setting="_s + Written(TViewerSptSetting()) + u",lugeon_setting="_s + Written(TViewerLugeonSetting()) +
                u",groundwater_setting="_s + Written(TViewerGroundwaterSetting()) + u",ps_setting="_s +
                Written(TViewerPsSetting()) + u",blank_setting1="_s + Written(TViewerBlankSetting()) +
                u",blank_setting2="_s + Written(TViewerBlankSetting()) +
                u",combine_spt_lugeon=false,combine_spt_ps=false,permeability_unit=\"default\","
                u"pore_loading_value_type=\"exp\",show_tests_in_blank1=false}"_s);
}

// Nested blocks keep what they had when their key is missing or holds something other than an
// object, such as an array or the number 5. The unit and the loading value type are instead set on
// every read, which is why rows that want to keep puM and float have to name them.
TEST(GraphTestsSetting, ReadingSetsTheWordsAndKeepsTheBlocks) {
  const struct {
    const char* json;
    // Edits a copy of the changed block into the expected result, so each row states only what the
    // read should alter. The lambdas capture nothing and therefore convert to a plain function
    // pointer.
    void (*expect)(TGraphTestsSetting&);
  } cases[] = {
      {R"({"combine_spt_ps": true})",
       [](TGraphTestsSetting& t) {
         t.combine_spt_ps = true;
         // Combining forces the simple type even though the object has no SPT block: sdtForceOld
         // from before the read is replaced.
         t.spt.type = sdtSimple;
         t.permeability_unit = puDefault;
         t.pore_loading_exp = true;
       }},
      {R"({"combine_spt_lugeon": true, "spt_setting": {"type": "normal", "graph_setting": {}},
           "permeability_unit": "cm", "pore_loading_value_type": "float"})",
       [](TGraphTestsSetting& t) {
         t.combine_spt_lugeon = true;
         // Show and width stay as they were because the nested object does not name them. Its type
         // "normal" is overruled by combine_spt_lugeon, so the result is again sdtSimple.
         t.spt = TViewerSptSetting();
         t.spt.show = true;
         t.spt.width = 8200;
         t.spt.type = sdtSimple;
         t.permeability_unit = puCm;
       }},
      {R"({"permeability_unit": "CM", "pore_loading_value_type": "Float"})",
       [](TGraphTestsSetting& t) {
         // Unknown words do not keep the old values puM and false; they select the defaults.
         t.permeability_unit = puDefault;
         t.pore_loading_exp = true;
       }},
      {R"({"permeability_unit": "m", "pore_loading_value_type": "float", "lugeon_setting": [{"show": false}],
           "ps_setting": 5, "show_tests_in_blank1": false})",
       [](TGraphTestsSetting& t) { t.show_tests_in_blank1 = false; }},
      {R"({"groundwater_setting": {"min_value": 30000}, "blank_setting2": {"show": false},
           "permeability_unit": "m", "pore_loading_value_type": "float"})",
       [](TGraphTestsSetting& t) {
         // The new minimum of 30000 is above the kept maximum of 25000, so the nested read
         // restores both defaults and the earlier minimum of 100 is lost too.
         t.groundwater.min_value = 10;
         t.groundwater.max_value = 25000;
         t.blank2.show = false;
       }},
  };
  for (const auto& c : cases) {
    TGraphTestsSetting tests = ChangedTests();
    ASSERT_TRUE(ReadFrom(tests, c.json));
    TGraphTestsSetting expected = ChangedTests();
    c.expect(expected);
    EXPECT_EQ(tests, expected) << c.json;
  }
}

// Reading and saving a file that has "CM" changes its unit to "default", because the unknown word
// is not remembered.
TEST(GraphTestsSetting, UpperCaseUnitWritesDefault) {
  TGraphTestsSetting tests = ChangedTests();
  ASSERT_TRUE(ReadFrom(tests, R"({"permeability_unit": "CM"})"));
  TZrJsonObject json;
  ASSERT_TRUE(tests.WriteJson(&json));
  EXPECT_EQ(json.ReadString(u"permeability_unit"_s, QString()), u"default"_s);
}

TEST(GraphTestsSetting, WrittenSettingReadsBack) {
  // Covers no combination and each one alone; both flags together are not tried.
  const struct {
    bool lugeon, ps;
  } combines[] = {{false, false}, {true, false}, {false, true}};
  for (const auto& c : combines) {
    TGraphTestsSetting tests = ChangedTests();
    tests.combine_spt_lugeon = c.lugeon;
    tests.combine_spt_ps = c.ps;
    for (std::int32_t unit : {puDefault, puCm, puM}) {
      tests.permeability_unit = unit;
      // False for puCm and true for the other two units, so both words of the loading value type
      // make the trip.
      tests.pore_loading_exp = unit != puCm;
      TZrJsonObject json;
      ASSERT_TRUE(tests.WriteJson(&json));
      TGraphTestsSetting read;
      ASSERT_TRUE(read.ReadJson(&json));
      // The comparison needs an adjusted copy, since the SPT type sdtForceOld does not survive the
      // trip when a column is combined. Everything else must.
      TGraphTestsSetting expected = tests;
      if (c.lugeon || c.ps) expected.spt.type = sdtSimple;  // a combined SPT column is drawn simple
      EXPECT_EQ(read, expected) << c.lugeon << c.ps << unit;
    }
  }
}

// Reading a nested setting must be as complete or as void as reading a flat one, so results may be
// stored only after the last part has been read.
TEST(GraphTestsSetting, NoObjectOrAContainerChangesNothing) {
  TGraphTestsSetting tests = ChangedTests();
  EXPECT_FALSE(tests.ReadJson(nullptr));
  EXPECT_FALSE(tests.WriteJson(nullptr));
  // The SPT block is valid here and the failure comes later, at the unit, yet the SPT block must
  // stay unchanged.
  EXPECT_THROW(ReadFrom(tests, R"({"spt_setting": {"show": false}, "permeability_unit": []})"), bool);
  // Here the failure lies inside a nested block, and the combine flag before it must not stay set.
  EXPECT_THROW(ReadFrom(tests, R"({"combine_spt_ps": true, "blank_setting2": {"width": {}}})"), bool);
  EXPECT_EQ(tests, ChangedTests());

  TViewerLugeonSetting lugeon;
  TViewerGroundwaterSetting ground;
  TViewerPsSetting ps;
  TViewerBlankSetting blank;
  // A groundwater maximum of 2 is below the default minimum of 10. It has to stay, because a null
  // read returns without repairing the range.
  lugeon.graph_size = ground.max_value = ps.max_value = blank.depth_width = 2;
  EXPECT_FALSE(lugeon.ReadJson(nullptr) || ground.ReadJson(nullptr) || ps.ReadJson(nullptr) || blank.ReadJson(nullptr));
  EXPECT_FALSE(lugeon.WriteJson(nullptr) || ground.WriteJson(nullptr) || ps.WriteJson(nullptr) ||
               blank.WriteJson(nullptr));
  // Four values of 2 add up to 8, so this fails if any single one changed.
  EXPECT_EQ(lugeon.graph_size + ground.max_value + ps.max_value + blank.depth_width, 8);
}

TEST(GraphBlocks, WrittenBlocksReadBack) {
  TViewerLugeonSetting lugeon;
  lugeon.show = true;
  lugeon.width = 7000; lugeon.value_width = 600; lugeon.graph_width = 6400;
  lugeon.view_type = lvtOriginal1; lugeon.pc_empty = lpePm; lugeon.graph_size = lgsAllMax;
  lugeon.pressure_max_scale = 3; lugeon.injection_max_scale = 40;
  TViewerGroundwaterSetting ground;
  ground.show = true;
  ground.width = 5000; ground.graph_width = 4000; ground.range_width = 1000;
  // A negative minimum is allowed as long as it is below the maximum, so -20 and 400 must come
  // back as they are.
  ground.min_value = -20; ground.max_value = 400; ground.grid_color = 0x00FF00;
  TViewerPsSetting ps;
  ps.show = true; ps.width = 2500; ps.show_p_wave = false; ps.min_value = 100; ps.max_value = 5000;
  ps.p_color = 1; ps.s_color = 2; ps.grid_color = 3;
  TViewerBlankSetting blank;
  blank.show = true; blank.width = 6500; blank.depth_width = 800; blank.graph_width = 5700; blank.grid_color = 0;
  for (std::int32_t size : {lgsAuto, lgsAllMax, lgsDefined}) {
    lugeon.graph_size = size;
    // Overrides the words set above: 1 for both in the first pass and 0 in the other two, so each
    // word is tested with both values.
    lugeon.view_type = lugeon.pc_empty = size == lgsAuto ? 1 : 0;
    TZrJsonObject json;
    ASSERT_TRUE(lugeon.WriteJson(&json));
    TViewerLugeonSetting read;
    ASSERT_TRUE(read.ReadJson(&json));
    EXPECT_EQ(read, lugeon) << size;
  }
  auto readBack = [](const auto& block) {
    TZrJsonObject json;
    EXPECT_TRUE(block.WriteJson(&json));
    // The parameter is a const reference, so both qualifiers have to be stripped to get a block
    // that can be created empty and read into.
    std::remove_cvref_t<decltype(block)> read;
    EXPECT_TRUE(read.ReadJson(&json));
    return read == block;
  };
  EXPECT_TRUE(readBack(ground));
  EXPECT_TRUE(readBack(ps));
  EXPECT_TRUE(readBack(blank));
}

}  // namespace
