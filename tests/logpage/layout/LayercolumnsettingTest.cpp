// The layer column block and its hatch-tree priority.
#include "Layercolumnsetting.h"

#include "LayoutTestSupport.h"

namespace {

using TPriority = std::vector<std::int32_t>;

TEST(LayerColumnSetting, NewBlockWritesTheDefaultsInReadingOrder) {
  EXPECT_EQ(Written(TLayerColumnSetting()),
            uR"({hach_size=12,hach_color="rock_form",show_boring_log_text="none",boring_log_width="fix",)"
            uR"(priority={priority_1="mrock",priority_2="mform",priority_3="rock",priority_4="form"},)"
            uR"(expand_decoration=true,tuffecious_by_tuff_clay=false,weather_line_type="type1"})"_s);
}

TEST(LayerColumnSetting, PriorityComesFromTheStringsOfAnObjectInStoredOrder) {
  const struct {
    const char* json;
    TPriority priority;
  } cases[] = {
      {"{}", {1, 3, 2, 4}},
      {R"({"priority": {"priority_4": "form", "x": 3, "priority_1": "rock", "priority_1": "stone"}})", {2, 1}},
      {R"({"priority": {"a": "mform", "b": {"c": "rock"}, "c": ["form"], "a": "mform"}})", {4, 4}},
      {R"({"priority": {}})", {}},
      {R"({"priority": ["rock", "form"]})", {1, 3, 2, 4}},
      {R"({"priority": "rock"})", {1, 3, 2, 4}},
  };
  for (const auto& c : cases) {
    TLayerColumnSetting block;
    block.priority = {4};
    ASSERT_TRUE(ReadFrom(block, c.json)) << c.json;
    EXPECT_EQ(block.priority, c.priority) << c.json;
  }
  TLayerColumnSetting empty;
  empty.priority.clear();
  EXPECT_TRUE(Written(empty).contains(u",priority={},"_s));
}

TEST(LayerColumnSetting, CodedMembersTakeTheDefaultWordForAMissingOrUnknownOne) {
  const struct {
    const char* json;
    std::int32_t hachColor, text, width, weather;
  } cases[] = {
      {R"({"hach_color": "RockForm"})", 1, 0, 0, 0},
      {R"({"hach_color": "none", "show_boring_log_text": "Engineer", "boring_log_width": "spt"})", 0, 0, 2, 0},
      {R"({"hach_color": "division", "show_boring_log_text": "engineer", "weather_line_type": "type2"})", 2, 2, 0, 1},
      {R"({"show_boring_log_text": "division", "boring_log_width": "soil", "weather_line_type": "type3"})", 1, 3, 1, 0},
      {R"({"show_boring_log_text": "rock_soil", "boring_log_width": "Fix"})", 1, 1, 0, 0},
  };
  for (const auto& c : cases) {
    TLayerColumnSetting block;
    block.hach_color = 0;
    block.show_boring_log_text = 3;
    block.boring_log_width = 1;
    block.weather_line_type = 1;
    block.hach_size = 20;
    ASSERT_TRUE(ReadFrom(block, c.json)) << c.json;
    EXPECT_EQ(block.hach_color, c.hachColor) << c.json;
    EXPECT_EQ(block.show_boring_log_text, c.text) << c.json;
    EXPECT_EQ(block.boring_log_width, c.width) << c.json;
    EXPECT_EQ(block.weather_line_type, c.weather) << c.json;
    EXPECT_EQ(block.hach_size, 20) << c.json;
  }
  TLayerColumnSetting block;
  ASSERT_TRUE(ReadFrom(block, R"({"weather_line_type": "type3"})"));
  EXPECT_TRUE(Written(block).endsWith(uR"(weather_line_type="type1"})"_s));
}

TEST(LayerColumnSetting, WrittenBlockReadsBackWithItsOrder) {
  TLayerColumnSetting block;
  block.hach_size = 30;
  block.hach_color = 2;
  block.show_boring_log_text = 2;
  block.boring_log_width = 2;
  block.priority = {4, 2, 1, 3, 2};
  block.expand_decoration = false;
  block.tuffecious_by_tuff_clay = true;
  block.weather_line_type = 1;
  TZrJsonObject json;
  ASSERT_TRUE(block.WriteJson(&json));
  TLayerColumnSetting read;
  ASSERT_TRUE(read.ReadJson(&json));
  EXPECT_EQ(read, block);
}

TEST(LayerColumnSetting, UnknownTreeCodeSkipsItsNumber) {
  TLayerColumnSetting block;
  block.priority = {2, 7, 1};
  EXPECT_TRUE(Written(block).contains(uR"(priority={priority_1="form",priority_3="rock"})"_s));
}

TEST(LayerColumnSetting, NoObjectOrAContainerChangesNothing) {
  TLayerColumnSetting block;
  block.priority = {2};
  EXPECT_FALSE(block.ReadJson(nullptr));
  EXPECT_FALSE(block.WriteJson(nullptr));
  EXPECT_THROW(ReadFrom(block, R"({"hach_color": "none", "weather_line_type": []})"), bool);
  EXPECT_EQ(block.priority, TPriority{2});
  EXPECT_EQ(block.hach_color, 1);
}

}  // namespace
