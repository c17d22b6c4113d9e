#include "Slogtestsettings.h"

#include "SlogSettingTestSupport.h"

TEST(SlogTestSettings, LoadingValueType) {
  struct Row {
    const char* json;
    std::int32_t expected;
  };
  const Row rows[] = {
      {R"({})", lvExp},
      {R"({"pore_loading_value_type": "float"})", lvFloat},
      {R"({"pore_loading_value_type": "exp"})", lvExp},
      {R"({"pore_loading_value_type": "Float"})", lvExp},
      {R"({"pore_loading_value_type": 0})", lvExp},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.json);
    const TZrJsonObject json = ParseJson(row.json);
    TTestAndSamplingSetting tests;
    tests.pore_loading_value_type = lvFloat;
    ASSERT_TRUE(tests.ReadJson(&json));
    EXPECT_EQ(tests.pore_loading_value_type, row.expected);
  }
  TTestAndSamplingSetting tests;
  tests.pore_loading_value_type = 5;
  EXPECT_EQ(WriteGroup(tests).ReadString(u"pore_loading_value_type"_s, QString()), u"exp"_s);
  tests.pore_loading_value_type = lvFloat;
  EXPECT_EQ(WriteGroup(tests).ReadString(u"pore_loading_value_type"_s, QString()), u"float"_s);
}

namespace {

TBoringLogTableColorSetting TwoColors() {
  TBoringLogTableColorSetting colors;
  colors.Items = {{1, u"CH"_s, 0x00FF00}, {2, u"CM"_s, 0x0000FF}};
  return colors;
}

}  // namespace

TEST(SlogTestSettings, ColorTableKeptWithoutAnObject) {
  for (const char* text : {R"({"coloring": true})", R"({"coloring": true, "color_setting": [1, 2]})",
                           R"({"coloring": true, "color_setting": "sets"})"}) {
    SCOPED_TRACE(text);
    const TZrJsonObject json = ParseJson(text);
    TClassificationSetting classification(ckRockClass);
    classification.color_setting = TwoColors();
    ASSERT_TRUE(classification.ReadJson(&json));
    EXPECT_TRUE(classification.coloring);
    EXPECT_TRUE(classification.color_setting == TwoColors());
  }
}

TEST(SlogTestSettings, FailingColorTableReaderFailsAfterTheOtherFields) {
  // An object without "sets": the table's reader gives false.
  const TZrJsonObject json =
      ParseJson(R"({"show": true, "x0": 11, "y0": 12, "caption_y0": 13, "width": 14, "coloring": true,
                    "color_setting": {"other": []}})");
  TClassificationSetting classification(ckRockClass);
  classification.color_setting = TwoColors();
  EXPECT_FALSE(classification.ReadJson(&json));
  EXPECT_TRUE(classification.show);
  EXPECT_EQ(classification.x0, 11);
  EXPECT_EQ(classification.y0, 12);
  EXPECT_EQ(classification.caption_y0, 13);
  EXPECT_EQ(classification.width, 14);
  EXPECT_TRUE(classification.coloring);
}

TEST(SlogTestSettings, ColorTableWrittenAndRead) {
  TClassificationSetting classification(ckRockClass);
  classification.color_setting = TwoColors();
  const TZrJsonObject json = WriteGroup(classification);
  EXPECT_EQ(MemberKeys(json), (kBaseKeys + QStringList{u"coloring"_s, u"color_setting"_s}));
  const TZrJsonObject* colors = json.ReadObject(u"color_setting"_s);
  ASSERT_NE(colors, nullptr);
  EXPECT_EQ(MemberKeys(*colors), (QStringList{u"sets"_s}));

  TClassificationSetting read(ckRockClass);
  ASSERT_TRUE(read.ReadJson(&json));
  EXPECT_TRUE(read.color_setting == TwoColors());
}

TEST(SlogTestSettings, KindIsNeverReadNorWritten) {
  const TZrJsonObject json = ParseJson(R"({"kind": 1, "Kind": 9, "coloring": true})");
  for (const std::int32_t kind : {ckWeathering, ckAlteration, ckRockClass}) {
    SCOPED_TRACE(kind);
    TClassificationSetting classification(kind);
    ASSERT_TRUE(classification.ReadJson(&json));
    EXPECT_EQ(classification.kind, kind);
    const TZrJsonObject written = WriteGroup(classification);
    EXPECT_EQ(written.FindMember(u"kind"_s), nullptr);
    EXPECT_EQ(MemberKeys(written).size(), 7);
    TClassificationSetting other(kind == ckRockClass ? ckWeathering : ckRockClass);
    ASSERT_TRUE(other.ReadJson(&written));
    EXPECT_NE(other.kind, kind);
  }
}

TEST(SlogTestSettings, MemberOrder) {
  EXPECT_EQ(MemberKeys(WriteGroup(TTestAndSamplingSetting())),
            (kBaseKeys + QStringList{u"show_test"_s, u"show_sampling"_s, u"show_text"_s, u"text_width"_s,
                                    u"pore_loading_value_type"_s}));
  EXPECT_EQ(MemberKeys(WriteGroup(TLugeonSetting())),
            (kBaseKeys + QStringList{u"show_subdecimals"_s, u"fixed_width"_s, u"minimam_width"_s}));
}

TEST(SlogTestSettings, RoundTripOffDefaults) {
  TTestAndSamplingSetting tests;
  tests.show = false;
  tests.x0 = 1;
  tests.y0 = 2;
  tests.caption_y0 = 3;
  tests.width = 4;
  tests.show_test = false;
  tests.show_sampling = false;
  tests.show_text = true;
  tests.text_width = 650;
  tests.pore_loading_value_type = lvFloat;
  ExpectRoundTrip(tests);

  TClassificationSetting classification(ckAlteration);
  classification.show = true;
  classification.x0 = -1;
  classification.y0 = -2;
  classification.caption_y0 = -3;
  classification.width = 420;
  classification.coloring = true;
  classification.color_setting = TwoColors();
  ExpectRoundTrip(classification, TClassificationSetting(ckAlteration));

  TLugeonSetting lugeon;
  lugeon.show = true;
  lugeon.x0 = 9;
  lugeon.y0 = 8;
  lugeon.caption_y0 = 7;
  lugeon.width = 600;
  lugeon.show_subdecimals = true;
  lugeon.fixed_width = true;
  lugeon.minimam_width = true;
  ExpectRoundTrip(lugeon);
  TLugeonSetting correct;
  const TZrJsonObject json = ParseJson(R"({"minimum_width": true})");
  ASSERT_TRUE(correct.ReadJson(&json));
  EXPECT_FALSE(correct.minimam_width);
}
