/*
 * Checks how the log column group turns words, numbers and the priority list into its fields and
 * back. Fields are set to other values before a read, which shows whether a missing or unknown
 * member falls back to a fixed value or keeps what was there. Writing is checked through key
 * order, through the stored text of the list and through a complete round trip.
 */
#include "Slogcolumnsetting.h"

#include "SlogSettingTestSupport.h"

// A text without hach_color does not give the value of a new group: a new group holds hcNone and
// writes none, but the missing member reads as hcRockForm. The word must therefore always be
// written, or hcNone would be lost on reading.
TEST(SlogColumnSetting, HachColorMissingReadsRockFormWhileANewGroupWritesNone) {
  const TZrJsonObject json = ParseJson(R"({"hach_size": 20})");
  TLogSetting column;
  ASSERT_EQ(column.hach_color, hcNone);
  EXPECT_EQ(WriteGroup(column).ReadString(u"hach_color"_s, QString()), u"none"_s);
  ASSERT_TRUE(column.ReadJson(&json));
  EXPECT_EQ(column.hach_color, hcRockForm);
}

// Words are matched with their exact case, so NONE reads as hcRockForm and Type2 as wlType1. The
// last row also leaves out the width and gives a number where a word belongs, and both end at the
// fallback.
TEST(SlogColumnSetting, WordOptions) {
  struct Row {
    const char* json;
    std::int32_t hachColor, text, width, weather;
  };
  const Row rows[] = {
      {R"({"hach_color": "none", "show_boring_log_text": "rock_soil", "boring_log_width": "soil",
           "weather_line_type": "type2"})",
       hcNone, ctRockSoil, cwSoil, wlType2},
      {R"({"hach_color": "division", "show_boring_log_text": "engineer", "boring_log_width": "spt",
           "weather_line_type": "type1"})",
       hcDivision, ctEngineer, cwSpt, wlType1},
      {R"({"hach_color": "rock", "show_boring_log_text": "division", "boring_log_width": "fixed",
           "weather_line_type": "Type2"})",
       hcRockForm, ctDivision, cwFix, wlType1},
      {R"({"hach_color": "NONE", "show_boring_log_text": "other", "weather_line_type": 1})", hcRockForm, ctNone,
       cwFix, wlType1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.json);
    const TZrJsonObject json = ParseJson(row.json);
    TLogSetting column;
    // The fields start away from their fallbacks, so a read that merely skipped an unknown word
    // would be noticed.
    column.hach_color = hcDivision;
    column.show_boring_log_text = ctEngineer;
    column.boring_log_width = cwSpt;
    column.weather_line_type = wlType2;
    ASSERT_TRUE(column.ReadJson(&json));
    EXPECT_EQ(column.hach_color, row.hachColor);
    EXPECT_EQ(column.show_boring_log_text, row.text);
    EXPECT_EQ(column.boring_log_width, row.width);
    EXPECT_EQ(column.weather_line_type, row.weather);
  }
}

// The list follows the order of the members in the text, not the numbers in their keys: priority_2
// before priority_1 still reads as 2, 1.
TEST(SlogColumnSetting, PriorityRead) {
  using List = QList<std::int32_t>;
  struct Row {
    const char* json;
    List expected;
  };
  // A missing priority, or one that is not an object, gives 1, 3, 2, 4, while an empty object
  // gives an empty list. Inside an object, repeated keys are kept, and unknown words and values
  // that are not strings are skipped.
  const Row rows[] = {
      {R"({})", {1, 3, 2, 4}},
      {R"({"priority": ["form", "rock"]})", {1, 3, 2, 4}},
      {R"({"priority": "form"})", {1, 3, 2, 4}},
      {R"({"priority": 2})", {1, 3, 2, 4}},
      {R"({"priority": {}})", {}},
      {R"({"priority": {"priority_1": "form", "priority_2": "rock"}})", {2, 1}},
      {R"({"priority": {"b": "form", "a": "rock"}})", {2, 1}},
      {R"({"priority": {"priority_2": "form", "priority_1": "rock"}})", {2, 1}},
      {R"({"priority": {"x": "mform", "x": "mform", "y": "mrock"}})", {4, 4, 3}},
      {R"({"priority": {"a": "ROCK", "b": "form", "c": ""}})", {2}},
      {R"({"priority": {"a": 1, "b": true, "c": {}, "d": ["rock"], "e": "mrock"}})", {3}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.json);
    const TZrJsonObject json = ParseJson(row.json);
    TLogSetting column;
    // No row expects this list, so each result must come from the read.
    column.priority = {4};
    ASSERT_TRUE(column.ReadJson(&json));
    EXPECT_EQ(column.priority, row.expected);
  }
}

// The key number is the position in the list plus one, counted even for codes that have no word.
// The list 1, 7, 3 therefore writes priority_1 and priority_3 and leaves a gap.
TEST(SlogColumnSetting, PriorityWrittenByPosition) {
  using List = QList<std::int32_t>;
  struct Row {
    List list;
    const char* dump;
  };
  const Row rows[] = {
      {{1, 3, 2, 4},
       R"(priority={priority_1="rock",priority_2="mrock",priority_3="form",priority_4="mform"})"},
      {{1, 7, 3}, R"(priority={priority_1="rock",priority_3="mrock"})"},
      {{0, 4}, R"(priority={priority_2="mform"})"},
      {{}, "priority={}"},
  };
  for (const Row& row : rows) {
    TLogSetting column;
    column.priority = row.list;
    const TZrJsonObject json = WriteGroup(column);
    const TZrJsonObject* priority = json.ReadObject(u"priority"_s);
    ASSERT_NE(priority, nullptr);
    EXPECT_EQ(Dump(*priority), QString::fromLatin1(row.dump));
  }

  // An empty list has to be written as an empty object. If the member were left out, reading would
  // bring back the default order.
  TLogSetting empty;
  empty.priority.clear();
  const TZrJsonObject json = WriteGroup(empty);
  TLogSetting read;
  ASSERT_TRUE(read.ReadJson(&json));
  EXPECT_TRUE(read.priority.isEmpty());
}

// Numbers and booleans are both accepted: 5 reads as true and false as false. Writing always gives
// a boolean, so the 5 is not kept.
TEST(SlogColumnSetting, ExpandDecorationReadAsAnInteger) {
  const TZrJsonObject five = ParseJson(R"({"expand_decoration": 5})");
  TLogSetting column;
  column.expand_decoration = false;
  ASSERT_TRUE(column.ReadJson(&five));
  EXPECT_TRUE(column.expand_decoration);
  const TZrJsonObject written = WriteGroup(column);
  EXPECT_EQ(written.FindMember(u"expand_decoration"_s)->Kind, jkBoolean);
  EXPECT_TRUE(written.ReadBoolean(u"expand_decoration"_s, false));

  const TZrJsonObject zero = ParseJson(R"({"expand_decoration": false})");
  ASSERT_TRUE(column.ReadJson(&zero));
  EXPECT_FALSE(column.expand_decoration);
  const TZrJsonObject missing = ParseJson(R"({})");
  ASSERT_TRUE(column.ReadJson(&missing));
  EXPECT_FALSE(column.expand_decoration);
}

// The members shared by the setting groups come first, followed by those of this column.
TEST(SlogColumnSetting, MemberOrder) {
  EXPECT_EQ(MemberKeys(WriteGroup(TLogSetting())),
            (kBaseKeys + QStringList{u"hach_size"_s, u"hach_color"_s, u"show_boring_log_text"_s,
                                    u"boring_log_width"_s, u"priority"_s, u"expand_decoration"_s,
                                    u"tuffecious_by_tuff_clay"_s, u"weather_line_type"_s}));
}

// Includes a negative offset and a priority list with 2 twice, which survives because each
// position is stored under its own key.
TEST(SlogColumnSetting, RoundTripOffDefaults) {
  TLogSetting column;
  column.show = false;
  column.x0 = 300;
  column.y0 = -10;
  column.caption_y0 = 25;
  column.width = 450;
  column.hach_size = 30;
  column.hach_color = hcDivision;
  column.show_boring_log_text = ctEngineer;
  column.boring_log_width = cwSpt;
  column.priority = {4, 2, 2};
  column.expand_decoration = false;
  column.tuffecious_by_tuff_clay = true;
  column.weather_line_type = wlType2;
  ExpectRoundTrip(column);
}
