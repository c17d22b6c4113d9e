#include "Slogresultsettings.h"

#include "SlogSettingTestSupport.h"

TEST(SlogResultSettings, MaxNReadAsAWord) {
  struct Row {
    const char* json;
    std::int32_t expected;
  };
  const Row rows[] = {
      {R"({"max_n": 60})", 60}, {R"({"max_n": "60"})", 60},  {R"({"max_n": 55})", 50},
      {R"({"max_n": "060"})", 50}, {R"({"max_n": 50})", 50}, {R"({})", 50},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.json);
    const TZrJsonObject json = ParseJson(row.json);
    TSPTSetting spt;
    spt.max_n = 60;
    ASSERT_TRUE(spt.ReadJson(&json));
    EXPECT_EQ(spt.max_n, row.expected);
  }
}

TEST(SlogResultSettings, MaxNWrittenAsFiftyOrSixty) {
  for (const auto& [field, written] : {std::pair{50, 50}, {60, 60}, {55, 60}, {0, 60}}) {
    TSPTSetting spt;
    spt.max_n = field;
    const TZrJsonObject json = WriteGroup(spt);
    EXPECT_EQ(json.FindMember(u"max_n"_s)->Kind, jkInteger);
    EXPECT_EQ(json.ReadInteger(u"max_n"_s, -1), written) << field;
  }
}

TEST(SlogResultSettings, GraphSettingObjectWinsOverFlatKeys) {
  const TZrJsonObject json = ParseJson(R"({"ShowConversion": false, "color": 255, "show_no_length": false,
      "sixty_line": "max_50", "round_conversion": true, "show_sucide": true,
      "graph_setting": {"color": 16711680, "sixty_line": "max_60"}})");
  TSPTSetting spt;
  ASSERT_TRUE(spt.ReadJson(&json));
  TSPTGraphSetting expected;
  expected.color = 0xFF0000;
  expected.sixty_line = slMax60;
  EXPECT_TRUE(spt.graph_setting == expected);
}

TEST(SlogResultSettings, FlatFormFillsTheGraphSetting) {
  struct Row {
    const char* json;
    bool noLength, sucide;
    std::int32_t sixty;
  };
  const Row rows[] = {
      {R"({"show_no_length": true})", true, true, slStrike50Is50},
      {R"({"show_no_length": false})", false, false, slStrike50Is50},
      {R"({"show_no_length": true, "show_sucide": false, "sixty_line": "max_60"})", true, false, slMax60},
      {R"({"show_no_length": false, "show_sucide": true, "sixty_line": "under30cm_is_50"})", false, true,
       slUnder30cmIs50},
      {R"({"sixty_line": "max_50"})", true, true, slMax50},
      {R"({"sixty_line": "MAX_50"})", true, true, slStrike50Is50},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.json);
    const TZrJsonObject json = ParseJson(row.json);
    TSPTSetting spt;
    spt.graph_setting.show_sucide = false;
    spt.graph_setting.show_no_length = true;
    spt.graph_setting.sixty_line = slMax50;
    ASSERT_TRUE(spt.ReadJson(&json));
    EXPECT_EQ(spt.graph_setting.show_no_length, row.noLength);
    EXPECT_EQ(spt.graph_setting.show_sucide, row.sucide);
    EXPECT_EQ(spt.graph_setting.sixty_line, row.sixty);
  }

  const TZrJsonObject flat =
      ParseJson(R"({"ShowConversion": false, "color": 128, "round_conversion": true, "ShowText": false})");
  TSPTSetting spt;
  ASSERT_TRUE(spt.ReadJson(&flat));
  EXPECT_FALSE(spt.graph_setting.show_conversion);
  EXPECT_EQ(spt.graph_setting.color, 128);
  EXPECT_TRUE(spt.graph_setting.round_conversion);
  EXPECT_FALSE(spt.ShowText);
}

TEST(SlogResultSettings, GraphSettingWrittenNeverTheFlatKeys) {
  TSPTSetting spt;
  spt.graph_setting.color = 0x123456;
  const TZrJsonObject json = WriteGroup(spt);
  EXPECT_EQ(MemberKeys(json),
            (kBaseKeys + QStringList{u"group"_s, u"index"_s, u"max_n"_s, u"ShowText"_s, u"graph_setting"_s}));
  const TZrJsonObject* graph = json.ReadObject(u"graph_setting"_s);
  ASSERT_NE(graph, nullptr);
  TSPTGraphSetting read;
  ASSERT_TRUE(read.ReadJson(graph));
  EXPECT_TRUE(read == spt.graph_setting);
}

TEST(SlogResultSettings, TextInTheGraphSettingIsLeftToTheDocument) {
  const TZrJsonObject json = ParseJson(R"({"graph_setting": {"circle_size": "big"}})");
  TSPTSetting spt;
  EXPECT_THROW(spt.ReadJson(&json), EZrJsonConvertError);
}

TEST(SlogResultSettings, PermeabilityUnitWords) {
  struct Row {
    const char* json;
    std::int32_t expected;
  };
  const Row rows[] = {
      {R"({"permeability_unit": "cm"})", puCm}, {R"({"permeability_unit": "m"})", puM},
      {R"({"permeability_unit": "CM"})", puDefault}, {R"({"permeability_unit": "default"})", puDefault},
      {R"({})", puDefault},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.json);
    const TZrJsonObject json = ParseJson(row.json);
    TPermeabilitySetting permeability;
    permeability.permeability_unit = puM;
    ASSERT_TRUE(permeability.ReadJson(&json));
    EXPECT_EQ(permeability.permeability_unit, row.expected);
  }
  for (const auto& [field, word] : {std::pair{1, "cm"}, {2, "m"}, {0, "default"}, {3, "default"}}) {
    TPermeabilitySetting permeability;
    permeability.permeability_unit = field;
    EXPECT_EQ(WriteGroup(permeability).ReadString(u"permeability_unit"_s, QString()), QString::fromLatin1(word));
  }
}

TEST(SlogResultSettings, GroupAndIndexKeptOutsideTheirRange) {
  const TZrJsonObject json = ParseJson(R"({"group": 5, "index": -1})");
  TRQDSetting rqd;
  ASSERT_TRUE(rqd.ReadJson(&json));
  EXPECT_EQ(rqd.group, 5);
  EXPECT_EQ(rqd.index, -1);
  const TZrJsonObject written = WriteGroup(rqd);
  EXPECT_EQ(written.ReadInteger(u"group"_s, 0), 5);
  EXPECT_EQ(written.ReadInteger(u"index"_s, 0), -1);
}

TEST(SlogResultSettings, SlotCopyTakesTheBaseFieldsAndTheSlot) {
  TPSWaveSetting ps;
  ps.show = true;
  ps.x0 = 70;
  ps.width = 1200;
  ps.group = 0;
  ps.index = 1;
  ps.max_value = 4000;
  const TBasicSLogGroupSetting slot(ps);
  EXPECT_TRUE(slot.show);
  EXPECT_EQ(slot.x0, 70);
  EXPECT_EQ(slot.width, 1200);
  EXPECT_EQ(slot.group, 0);
  EXPECT_EQ(slot.index, 1);
  EXPECT_EQ(MemberKeys(WriteGroup(slot)), (kBaseKeys + QStringList{u"group"_s, u"index"_s}));
}

TEST(SlogResultSettings, MemberOrder) {
  const QStringList slot = (kBaseKeys + QStringList{u"group"_s, u"index"_s});
  EXPECT_EQ(MemberKeys(WriteGroup(TPSWaveSetting())),
            (slot + QStringList{u"show_p_wave"_s, u"show_s_wave"_s, u"min_value"_s, u"max_value"_s, u"p_color"_s,
                               u"s_color"_s}));
  EXPECT_EQ(MemberKeys(WriteGroup(TRQDSetting())), (slot + QStringList{u"show_text"_s, u"color"_s}));
  EXPECT_EQ(MemberKeys(WriteGroup(TPermeabilitySetting())),
            (kBaseKeys + QStringList{u"min_exp"_s, u"max_exp"_s, u"show_text"_s, u"color"_s, u"permeability_unit"_s}));
}

TEST(SlogResultSettings, RoundTripOffDefaults) {
  TSPTSetting spt;
  spt.show = false;
  spt.x0 = 1000;
  spt.y0 = 5;
  spt.caption_y0 = -400;
  spt.width = 1800;
  spt.group = 2;
  spt.index = 1;
  spt.max_n = 60;
  spt.ShowText = false;
  spt.graph_setting.color = 0x00FF00;
  spt.graph_setting.round_conversion = true;
  spt.graph_setting.show_sucide = true;
  spt.graph_setting.show_no_length = false;
  spt.graph_setting.sixty_line = slMax50;
  spt.graph_setting.circle_size = 70;
  ExpectRoundTrip(spt);

  TPSWaveSetting ps;
  ps.show = true;
  ps.x0 = 3;
  ps.y0 = 4;
  ps.caption_y0 = -200;
  ps.width = 1000;
  ps.group = 0;
  ps.index = 0;
  ps.show_p_wave = false;
  ps.show_s_wave = false;
  ps.min_value = 100;
  ps.max_value = 3000;
  ps.p_color = 0x00FF00;
  ps.s_color = 0x808080;
  ExpectRoundTrip(ps);

  TRQDSetting rqd;
  rqd.show = true;
  rqd.x0 = 6;
  rqd.y0 = 7;
  rqd.caption_y0 = -8;
  rqd.width = 900;
  rqd.group = 2;
  rqd.index = 0;
  rqd.show_text = true;
  rqd.color = 0x00FFFF;
  ExpectRoundTrip(rqd);

  TPermeabilitySetting permeability;
  permeability.show = true;
  permeability.x0 = 11;
  permeability.y0 = 12;
  permeability.caption_y0 = 13;
  permeability.width = 1400;
  permeability.min_exp = -10;
  permeability.max_exp = 0;
  permeability.show_text = true;
  permeability.color = 0x0000FF;
  permeability.permeability_unit = puCm;
  ExpectRoundTrip(permeability);
  const TPermeabilitySetting copy(permeability);
  EXPECT_TRUE(copy == permeability);
}
