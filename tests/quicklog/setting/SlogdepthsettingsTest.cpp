#include "Slogdepthsettings.h"

#include "SlogSettingTestSupport.h"

TEST(SlogDepthSettings, DepthStepWords) {
  struct Row {
    const char* json;
    std::int32_t expected;
  };
  const Row rows[] = {
      {R"({})", dsStep},  // missing: "step", although a new group starts with layer
      {R"({"depth_step": "layer"})", dsLayer},
      {R"({"depth_step": "Layer"})", dsStep},
      {R"({"depth_step": "step"})", dsStep},
      {R"({"depth_step": 1})", dsStep},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.json);
    const TZrJsonObject json = ParseJson(row.json);
    TDepthGaugeSetting gauge;
    ASSERT_TRUE(gauge.ReadJson(&json));
    EXPECT_EQ(gauge.depth_step, row.expected);
  }
}

TEST(SlogDepthSettings, DepthStepWrittenAsItsWord) {
  struct Row {
    std::int32_t field;
    const char* word;
  };
  const Row rows[] = {{dsStep, "step"}, {dsLayer, "layer"}, {2, "step"}, {-1, "step"}};
  for (const Row& row : rows) {
    TDepthGaugeSetting gauge;
    gauge.depth_step = row.field;
    const TZrJsonObject json = WriteGroup(gauge);
    EXPECT_EQ(json.ReadString(u"depth_step"_s, QString()), QString::fromLatin1(row.word)) << row.field;
  }
}

TEST(SlogDepthSettings, OnlyTheMisspeltClassificationKeyIsRead) {
  const TZrJsonObject correct = ParseJson(R"({"show_classification": true})");
  TDepthGaugeSetting gauge;
  ASSERT_TRUE(gauge.ReadJson(&correct));
  EXPECT_FALSE(gauge.show_classfication);

  const TZrJsonObject misspelt = ParseJson(R"({"show_classfication": true})");
  ASSERT_TRUE(gauge.ReadJson(&misspelt));
  EXPECT_TRUE(gauge.show_classfication);
  EXPECT_TRUE(WriteGroup(gauge).ReadBoolean(u"show_classfication"_s, false));
}

TEST(SlogDepthSettings, WaterLevelKeepsZeroLeaderAndItsFlags) {
  TWaterLevelSetting water;
  water.pullout_width = 0;
  water.choose_wl = true;
  water.ranged_wl = true;
  const TZrJsonObject json = WriteGroup(water);
  EXPECT_EQ(json.ReadInteger(u"pullout_width"_s, -1), 0);
  TWaterLevelSetting read;
  ASSERT_TRUE(read.ReadJson(&json));
  EXPECT_EQ(read.pullout_width, 0);
  EXPECT_TRUE(read.choose_wl);
  EXPECT_TRUE(read.ranged_wl);
}

TEST(SlogDepthSettings, MemberOrder) {
  EXPECT_EQ(MemberKeys(WriteGroup(TWaterLevelSetting())),
            (kBaseKeys + QStringList{u"show_only_first"_s, u"show_date"_s, u"show_year"_s, u"show_wl_text"_s,
                                    u"size"_s, u"coloring"_s, u"pullout_width"_s, u"choose_wl"_s,
                                    u"ranged_wl"_s}));
  EXPECT_EQ(MemberKeys(WriteGroup(TStrainerSetting())), kBaseKeys);
  EXPECT_EQ(MemberKeys(WriteGroup(TDepthGaugeSetting())),
            (kBaseKeys + QStringList{u"depth_step"_s, u"step"_s, u"line_step"_s, u"subdecimals"_s,
                                    u"show_classfication"_s, u"elevation"_s}));
}

TEST(SlogDepthSettings, RoundTripOffDefaults) {
  TWaterLevelSetting water;
  water.show = false;
  water.x0 = -120;
  water.y0 = 40;
  water.caption_y0 = -300;
  water.width = 900;
  water.show_only_first = true;
  water.show_date = false;
  water.show_year = false;
  water.show_wl_text = true;
  water.size = 200;
  water.coloring = true;
  water.pullout_width = 0;
  water.choose_wl = true;
  water.ranged_wl = true;
  ExpectRoundTrip(water);

  TStrainerSetting strainer;
  strainer.show = true;
  strainer.x0 = 10;
  strainer.y0 = 20;
  strainer.caption_y0 = -30;
  strainer.width = 40;
  ExpectRoundTrip(strainer);

  TDepthGaugeSetting gauge;
  gauge.show = false;
  gauge.x0 = 5;
  gauge.y0 = 6;
  gauge.caption_y0 = 7;
  gauge.width = 150;
  gauge.depth_step = dsStep;
  gauge.step = 500;
  gauge.subdecimals = 3;
  gauge.line_step = 250;
  gauge.show_classfication = true;
  gauge.elevation = true;
  ExpectRoundTrip(gauge);
}
