#include "Slogcolumnsetting.h"
#include "Slogdepthsettings.h"
#include "Slogresultsettings.h"
#include "Slogsettingbase.h"
#include "Slogtestsettings.h"

#include "SlogSettingTestSupport.h"

TEST(SlogSettingBase, EveryGroupRefusesANullObject) {
  ExpectNullObjectRefused(TWaterLevelSetting());
  ExpectNullObjectRefused(TStrainerSetting());
  ExpectNullObjectRefused(TDepthGaugeSetting());
  ExpectNullObjectRefused(TLogSetting());
  ExpectNullObjectRefused(TTestAndSamplingSetting());
  ExpectNullObjectRefused(TClassificationSetting(ckRockClass));
  ExpectNullObjectRefused(TLugeonSetting());
  ExpectNullObjectRefused(TBasicSLogGroupSetting());
  ExpectNullObjectRefused(TSPTSetting());
  ExpectNullObjectRefused(TPSWaveSetting());
  ExpectNullObjectRefused(TRQDSetting());
  ExpectNullObjectRefused(TPermeabilitySetting());
}

TEST(SlogSettingBase, EmptyObjectKeepsPlainFieldsAndGivesDefaultWords) {
  const TZrJsonObject empty;

  TDepthGaugeSetting gauge;
  gauge.x0 = -250;
  gauge.step = 500;
  gauge.depth_step = dsLayer;
  ASSERT_TRUE(gauge.ReadJson(&empty));
  EXPECT_EQ(gauge.x0, -250);
  EXPECT_EQ(gauge.step, 500);
  EXPECT_EQ(gauge.depth_step, dsStep);  // the default word "step", not the constructor's layer

  TLogSetting column;
  column.hach_size = 20;
  column.priority = {htForm};
  column.weather_line_type = wlType2;
  ASSERT_TRUE(column.ReadJson(&empty));
  EXPECT_EQ(column.hach_size, 20);
  EXPECT_EQ(column.hach_color, hcRockForm);
  EXPECT_EQ(column.priority, TLogSetting::DefaultPriority());
  EXPECT_EQ(column.weather_line_type, wlType1);

  TTestAndSamplingSetting tests;
  tests.pore_loading_value_type = lvFloat;
  ASSERT_TRUE(tests.ReadJson(&empty));
  EXPECT_EQ(tests.pore_loading_value_type, lvExp);

  TPermeabilitySetting permeability;
  permeability.permeability_unit = puM;
  permeability.min_exp = -5;
  ASSERT_TRUE(permeability.ReadJson(&empty));
  EXPECT_EQ(permeability.permeability_unit, puDefault);
  EXPECT_EQ(permeability.min_exp, -5);

  TSPTSetting spt;
  spt.max_n = 60;
  ASSERT_TRUE(spt.ReadJson(&empty));
  EXPECT_EQ(spt.max_n, 50);

  TWaterLevelSetting water;
  water.size = 99;
  water.show = false;
  const TWaterLevelSetting before = water;
  ASSERT_TRUE(water.ReadJson(&empty));
  EXPECT_TRUE(water == before);
}

TEST(SlogSettingBase, ScalarsOfAnotherKindConvert) {
  const TZrJsonObject json = ParseJson(R"({"show": 1, "width": true, "x0": false, "y0": "-30"})");
  TStrainerSetting strainer;
  ASSERT_FALSE(strainer.show);
  ASSERT_TRUE(strainer.ReadJson(&json));
  EXPECT_TRUE(strainer.show);
  EXPECT_EQ(strainer.width, 1);
  EXPECT_EQ(strainer.x0, 0);
  EXPECT_EQ(strainer.y0, -30);
}

TEST(SlogSettingBase, TextWhereAnIntegerStandsIsLeftToTheDocument) {
  const TZrJsonObject json = ParseJson(R"({"width": "wide"})");
  TStrainerSetting strainer;
  EXPECT_THROW(strainer.ReadJson(&json), EZrJsonConvertError);
}

TEST(SlogSettingBase, FirstOfTwoMembersWithOneKeyCounts) {
  const TZrJsonObject json = ParseJson(R"({"width": 30, "width": 40, "Width": 50})");
  TStrainerSetting strainer;
  ASSERT_TRUE(strainer.ReadJson(&json));
  EXPECT_EQ(strainer.width, 30);
}

TEST(SlogSettingBase, DefaultsOfTheGroups) {
  struct Row {
    const char* name;
    const TBasicSLogSetting& group;
    bool show;
    std::int32_t width;
  };
  const TWaterLevelSetting water;
  const TStrainerSetting strainer;
  const TDepthGaugeSetting gauge;
  const TLogSetting column;
  const TTestAndSamplingSetting tests;
  const TClassificationSetting classification(ckAlteration);
  const TLugeonSetting lugeon;
  const TSPTSetting spt;
  const TPSWaveSetting ps;
  const TRQDSetting rqd;
  const TPermeabilitySetting permeability;
  const Row rows[] = {
      {"water", water, true, 1000},      {"strainer", strainer, false, 20},
      {"gauge", gauge, true, 100},       {"column", column, true, 600},
      {"tests", tests, true, 100},       {"classification", classification, false, 500},
      {"lugeon", lugeon, false, 800},    {"spt", spt, true, 1500},
      {"ps", ps, false, 1500},           {"rqd", rqd, false, 1500},
      {"permeability", permeability, false, 1500},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.group.show, row.show);
    EXPECT_EQ(row.group.width, row.width);
    EXPECT_EQ(row.group.x0, 0);
    EXPECT_EQ(row.group.y0, 0);
    EXPECT_EQ(row.group.caption_y0, 0);
    const TZrJsonObject json = WriteGroup(row.group);
    EXPECT_EQ(MemberKeys(json).mid(0, 5), kBaseKeys);
  }
}
