// The SPT column block and its N-value graph setting: current and older forms.
#include "Sptgraphsetting.h"
#include "Varennumutil.h"
#include "Viewersptsetting.h"

#include "LayoutTestSupport.h"

namespace {

// Pins the key order as well as the values, because the whole text is compared. A pitch that was
// never set is written as the number -2147483640 and not left out.
TEST(SptGraphSetting, DefaultsWriteInReadingOrder) {
  EXPECT_EQ(Written(TSPTGraphSetting()),
            u"{color=0,round_conversion=false,show_conversion=true,always_show_denominator=false,omit_value=500,"
            u"show_sucide=false,show_no_length=true,sixty_line=\"strike50_is_50\",over_fifty=\"normal\","
            u"arrow=\"inside\",fix_pitch=-2147483640,circle_size=50}"_s);
}

// The three words go back to their defaults whenever they are absent or not recognised, while an
// absent number or flag keeps what the setting held. Words are matched by case: "max_60" is taken,
// "Max_60" falls back to the default.
TEST(SptGraphSetting, WordsResetOnEveryReadScalarsKeep) {
  TSPTGraphSetting changed;
  changed.color = 0x123456;
  changed.show_conversion = false;
  changed.omit_value = 300;
  // These three differ from the defaults, so a word that was merely kept would be told apart from
  // one that was reset.
  changed.sixty_line = slMax50;
  changed.over_fifty = ofLimit;
  changed.arrow = saOutside;
  changed.fix_pitch = 250;
  const struct {
    const char* json;
    std::int32_t sixty, over, arrow;
  } cases[] = {
      {"{}", slStrike50Is50, ofNormal, saInside},
      {R"({"sixty_line": "Max_60", "over_fifty": "Fixed", "arrow": "None"})", slStrike50Is50, ofNormal, saInside},
      {R"({"sixty_line": "max_60", "over_fifty": "fixed", "arrow": "none"})", slMax60, ofFixed, saNone},
      {R"({"sixty_line": "under30cm_is_50", "over_fifty": "limit", "arrow": "outside"})", slUnder30cmIs50, ofLimit,
       saOutside},
  };
  for (const auto& c : cases) {
    TSPTGraphSetting graph = changed;
    ASSERT_TRUE(ReadFrom(graph, c.json));
    // Starts from the changed setting, so the comparison also proves that color, show_conversion,
    // omit_value and fix_pitch survive a text that does not mention them.
    TSPTGraphSetting expected = changed;
    expected.sixty_line = c.sixty;
    expected.over_fifty = c.over;
    expected.arrow = c.arrow;
    EXPECT_EQ(graph, expected) << c.json;
  }
}

TEST(SptGraphSetting, WrittenSettingReadsBackWithAndWithoutPitch) {
  TSPTGraphSetting withPitch;
  withPitch.color = 0x0000FF;
  withPitch.round_conversion = true;
  withPitch.always_show_denominator = true;
  withPitch.show_sucide = true;
  withPitch.show_no_length = false;
  withPitch.sixty_line = slUnder30cmIs50;
  withPitch.over_fifty = ofFixed;
  withPitch.arrow = saNone;
  withPitch.fix_pitch = -300;
  withPitch.circle_size = 80;
  // The pair covers a pitch without value and a negative pitch of -300, which has to come back as
  // an ordinary number.
  for (const TSPTGraphSetting& graph : {TSPTGraphSetting(), withPitch}) {
    TZrJsonObject json;
    ASSERT_TRUE(graph.WriteJson(&json));
    TSPTGraphSetting read = withPitch;
    // A pitch that neither written setting holds. Reading the default one must replace this 1 with
    // the no-value number, so skipping that number as if the key were absent would fail here.
    read.fix_pitch = 1;
    ASSERT_TRUE(read.ReadJson(&json));
    EXPECT_EQ(read, graph) << Dump(json).toStdString();
  }
  EXPECT_TRUE(IsNoValueInt(TSPTGraphSetting().fix_pitch));
}

// The radius is read within 0.01 to 10.00 mm whatever the setting held before: outside it, the
// default 0.50 mm; an absent key keeps the current radius.
TEST(SptGraphSetting, RadiusIsReadWithinItsRangeElseTheDefault) {
  // The rows stand on both sides of each limit: 1 and 1000 are accepted, 0 and 1001 are not. The
  // largest and smallest numbers show that the check also holds far outside the range.
  const struct {
    const char* json;
    std::int32_t radius;
  } cases[] = {
      {R"({"circle_size": 1})", 1},           {R"({"circle_size": 1000})", 1000},
      {R"({"circle_size": 37})", 37},         {R"({"circle_size": 1001})", 50},
      {R"({"circle_size": 100000})", 50},     {R"({"circle_size": 1000000000})", 50},
      {R"({"circle_size": 0})", 50},          {R"({"circle_size": -1})", 50},
      {R"({"circle_size": -2147483648})", 50}, {"{}", 80},
  };
  for (const auto& c : cases) {
    TSPTGraphSetting graph;
    // 80 is neither the default nor a radius in the table, so a result of 50 means that the value
    // was refused and 80 that the key was absent.
    graph.circle_size = 80;
    ASSERT_TRUE(ReadFrom(graph, c.json));
    EXPECT_EQ(graph.circle_size, c.radius) << c.json;
  }
}

// The three enumerations treat a number outside their list differently on writing: sixty_line
// gives an empty word, over_fifty and arrow give the word of their default.
TEST(SptGraphSetting, SixtyLineOutsideItsListWritesEmptyWord) {
  TSPTGraphSetting graph;
  graph.sixty_line = 4;
  graph.over_fifty = 7;
  graph.arrow = -1;
  const QString written = Written(graph);
  EXPECT_TRUE(written.contains(u"sixty_line=\"\",over_fifty=\"normal\",arrow=\"inside\""_s)) << written.toStdString();
}

// Both calls report a null object by returning false and do not throw.
TEST(SptGraphSetting, NoObjectChangesNothing) {
  TSPTGraphSetting graph;
  graph.sixty_line = slMax60;
  EXPECT_FALSE(graph.ReadJson(nullptr));
  EXPECT_FALSE(graph.WriteJson(nullptr));
  EXPECT_EQ(graph.sixty_line, slMax60);
}

// The graph setting is nested as the last key. Its text comes from the graph setting itself, so a
// changed graph default needs a new expected text in one test only. The width is 0 although the
// sub-widths are not: a new block has no total yet.
TEST(SptSetting, DefaultsWriteInReadingOrderWithGraphObject) {
  EXPECT_EQ(Written(TViewerSptSetting()),
            u"{show=false,max_n=50,show_sub_gauge=false,grid_color=0,show_fifty_times=false,show_free_times=false,"
            u"width=0,depth_width=600,times_width=500,total_width=600,n_value_width=500,graph_width=5000,"
            u"fifty_times_width=500,free_times_width=500,show_times=true,show_nvalue=true,type=\"normal\","
            u"unit_type=\"auto\",line_text=\"none\",depth_text_size=\"normal\",graph_setting="_s +
                Written(TSPTGraphSetting()) + u"}"_s);
}

// A block that differs from the defaults in every enumeration, its style old JACIC.
TViewerSptSetting ChangedSpt() {
  TViewerSptSetting spt;
  // Not an enumeration, but reset like one: with max_n absent, or with 55, the read gives 50 and
  // does not keep this 60.
  spt.max_n = 60;
  // Has no key in the read cases, so it has to survive them.
  spt.width = 7000;
  spt.type = sdtForceOld;
  spt.unit_type = sutCm;
  spt.line_text = sltNValDetail;
  spt.depth_text_size = sdsSmall2;
  return spt;
}

// The style comes from "type" if that key is present, even when its word is unknown: "Simple"
// gives normal. The flag force_old_version decides only without it, so the flag together with
// "simple" gives simple. In the older form a pitch with a value also switches over_fifty to fixed,
// while 0 counts as no pitch and leaves over_fifty alone.
TEST(SptSetting, ReadingSetsEveryEnumerationAnewAndMapsTheOlderForm) {
  // From a block that differs from the defaults in every word, its graph's sixty_line max_50.
  // Cases without a "graph_setting" object are of the older form, whose graph keys stood in the
  // block itself: there show_sucide follows show_no_length (true).
  constexpr std::int32_t nv = kNoValueInt;
  const struct {
    const char* json;
    // The expected values in the order of the columns. A plain 0 stands for the default of type,
    // unit, line text and text size.
    std::int32_t maxN, type, unit, line, size, pitch, over, sixty;
    bool sucide;
  } cases[] = {
      {R"({"max_n": 55, "graph_setting": {}})", 50, 0, 0, 0, 0, nv, ofNormal, slStrike50Is50, false},
      {R"({"max_n": 60, "graph_setting": {}})", 60, 0, 0, 0, 0, nv, ofNormal, slStrike50Is50, false},
      {R"({"graph_setting": {}})", 50, 0, 0, 0, 0, nv, ofNormal, slStrike50Is50, false},
      {R"({"force_old_version": true, "unit_type": "mm", "graph_setting": {}})", 50, sdtForceOld, sutMm, 0, 0, nv,
       ofNormal, slStrike50Is50, false},
      {R"({"force_old_version": true, "type": "simple", "graph_setting": {}})", 50, sdtSimple, 0, 0, 0, nv, ofNormal,
       slStrike50Is50, false},
      {R"({"type": "normal", "line_text": "conv_times", "graph_setting": {}})", 50, sdtNormal, 0, sltConvTimes, 0, nv,
       ofNormal, slStrike50Is50, false},
      {R"({"type": "force_old", "unit_type": "inch", "line_text": "Conversion", "graph_setting": {}})", 50,
       sdtForceOld, sutAuto, sltNone, 0, nv, ofNormal, slStrike50Is50, false},
      {R"({"type": "Simple", "unit_type": "cm", "line_text": "none", "depth_text_size": "small1",
           "graph_setting": {}})",
       50, sdtNormal, sutCm, sltNone, sdsSmall1, nv, ofNormal, slStrike50Is50, false},
      {R"({"fix_pitch": 0})", 50, 0, 0, 0, 0, nv, ofNormal, slStrike50Is50, true},
      {R"({"fix_pitch": 300})", 50, 0, 0, 0, 0, 300, ofFixed, slStrike50Is50, true},
      // Without the key the pitch stays without value, and such a pitch is no fixed one.
      {"{}", 50, 0, 0, 0, 0, nv, ofNormal, slStrike50Is50, true},
      {R"({"fix_pitch": -2147483640})", 50, 0, 0, 0, 0, nv, ofNormal, slStrike50Is50, true},
      {R"({"sixty_line": "max_60"})", 50, 0, 0, 0, 0, nv, ofNormal, slMax60, true},
      {R"({"sixty_line": "strike50_is_50"})", 50, 0, 0, 0, 0, nv, ofNormal, slStrike50Is50, true},
      {R"({"sixty_line": "under30cm_is_50"})", 50, 0, 0, 0, 0, nv, ofNormal, slUnder30cmIs50, true},
      {R"({"sixty_line": "max_50"})", 50, 0, 0, 0, 0, nv, ofNormal, slMax50, true},
      {R"({"sixty_line": "MAX_50"})", 50, 0, 0, 0, 0, nv, ofNormal, slStrike50Is50, true},
      // A "graph_setting" that is no object: still the older form.
      {R"({"graph_setting": [], "fix_pitch": 150})", 50, 0, 0, 0, 0, 150, ofFixed, slStrike50Is50, true},
  };
  for (const auto& c : cases) {
    TViewerSptSetting start = ChangedSpt();
    // Differs from the default strike50_is_50, so a sixty_line that was kept by mistake shows up
    // in both forms.
    start.graph_setting.sixty_line = slMax50;
    TViewerSptSetting spt = start;
    ASSERT_TRUE(ReadFrom(spt, c.json));
    // Copied from the starting block, so whatever is not set below is expected to be kept, the
    // width of 7000 among it.
    TViewerSptSetting expected = start;
    expected.max_n = c.maxN;
    expected.type = c.type;
    expected.unit_type = c.unit;
    expected.line_text = c.line;
    expected.depth_text_size = c.size;
    expected.graph_setting.fix_pitch = c.pitch;
    expected.graph_setting.over_fifty = c.over;
    expected.graph_setting.sixty_line = c.sixty;
    expected.graph_setting.show_sucide = c.sucide;
    EXPECT_EQ(spt, expected) << c.json;
  }
}

// Starts with over_fifty at limit and gives no pitch. Only a pitch with a value would set
// over_fifty to fixed, so the word in the text has no effect and limit remains.
TEST(SptSetting, OlderFormMapsItsOtherGraphKeys) {
  TViewerSptSetting spt;
  spt.graph_setting.over_fifty = ofLimit;
  ASSERT_TRUE(ReadFrom(spt, R"({"show_conversion": false, "color": 255, "round_conversion": true,
      "always_show_denominator": true, "show_no_length": false, "omit_value": 100, "arrow": "none",
      "circle_size": 10, "over_fifty": "normal"})"));
  // omit_value, arrow and circle_size stand in the text too, but are expected at their defaults of
  // 500, inside and 50: the older form does not read them from the block.
  TSPTGraphSetting expected;
  expected.show_conversion = false;
  expected.color = 255;
  expected.round_conversion = true;
  expected.always_show_denominator = true;
  expected.show_no_length = false;
  // Follows show_no_length, which is false here; with that key absent it would follow the default
  // true.
  expected.show_sucide = false;
  expected.over_fifty = ofLimit;  // not a key of the older form: kept
  EXPECT_EQ(spt.graph_setting, expected);
}

// As soon as "graph_setting" is an object, the graph keys in the block itself are ignored. The
// pitch stays without value, over_fifty does not turn to fixed, and the color is 16711680 =
// 0xFF0000 and not 255.
TEST(SptSetting, GraphObjectWinsOverOlderKeys) {
  TViewerSptSetting spt;
  ASSERT_TRUE(ReadFrom(spt, R"({"fix_pitch": 300, "color": 255, "graph_setting": {"color": 16711680}})"));
  TSPTGraphSetting expected;
  expected.color = 0xFF0000;
  EXPECT_EQ(spt.graph_setting, expected);
}

// Reads the older form and writes the current one: the flag becomes the word "force_old" and the
// pitch and sixty_line move into the graph object.
TEST(SptSetting, WrittenBlockHoldsGraphObjectNeverOlderKeys) {
  TViewerSptSetting spt;
  ASSERT_TRUE(ReadFrom(spt, R"({"force_old_version": true, "fix_pitch": 300, "sixty_line": "max_60"})"));
  TZrJsonObject json;
  ASSERT_TRUE(spt.WriteJson(&json));
  ASSERT_NE(json.ReadObject(u"graph_setting"_s), nullptr);
  EXPECT_EQ(json.FindMember(u"force_old_version"_s), nullptr);
  EXPECT_EQ(json.ReadString(u"type"_s, QString()), u"force_old"_s);
  // Looks only at the block's own level; the same names do occur inside "graph_setting".
  for (const char* key : {"fix_pitch", "sixty_line", "color", "show_conversion", "show_no_length"})
    EXPECT_EQ(json.FindMember(QString::fromLatin1(key)), nullptr) << key;
  // The second read takes the path of the current form, so equality shows that both forms lead to
  // the same block.
  TViewerSptSetting read;
  ASSERT_TRUE(read.ReadJson(&json));
  EXPECT_EQ(read, spt);
  EXPECT_EQ(read.graph_setting.fix_pitch, 300);
  EXPECT_EQ(read.graph_setting.over_fifty, ofFixed);
}

TEST(SptSetting, EveryFieldReadsBack) {
  TViewerSptSetting spt = ChangedSpt();
  spt.show = true;
  spt.show_sub_gauge = true;
  spt.grid_color = 0x808080;
  spt.show_fifty_times = spt.show_free_times = true;
  spt.depth_width = 601; spt.times_width = 502; spt.total_width = 603; spt.n_value_width = 504;
  // A negative graph width is a legal stored value, as UpdateGraphWidth can produce one, and must
  // come back unclamped.
  spt.graph_width = -5; spt.fifty_times_width = 506; spt.free_times_width = 507;
  spt.show_times = spt.show_nvalue = false;
  spt.graph_setting.fix_pitch = 120;
  spt.graph_setting.arrow = saOutside;
  // Walks through every line text and lets the other enumerations cycle through 0, 1 and 2
  // alongside.
  for (std::int32_t line = sltNone; line <= sltNValDetail; ++line) {
    spt.line_text = line;
    spt.type = line % 3;
    spt.unit_type = line % 3;
    // Shifted by one against type and unit_type, so that the text size never equals them and a
    // mix-up of the fields would show.
    spt.depth_text_size = (line + 1) % 3;
    TZrJsonObject json;
    ASSERT_TRUE(spt.WriteJson(&json));
    TViewerSptSetting read;
    ASSERT_TRUE(read.ReadJson(&json));
    EXPECT_EQ(read, spt) << line;
  }
}

TEST(SptSetting, NoObjectOrAContainerChangesNothing) {
  TViewerSptSetting spt = ChangedSpt();
  EXPECT_FALSE(spt.ReadJson(nullptr));
  EXPECT_FALSE(spt.WriteJson(nullptr));
  // An object or array in place of a plain value is reported by throwing a bool, not by returning
  // false, so a caller has to handle both ways.
  EXPECT_THROW(ReadFrom(spt, R"({"show": true, "type": {}})"), bool);
  EXPECT_THROW(ReadFrom(spt, R"({"show": true, "graph_setting": {"color": []}})"), bool);
  // "show": true was valid in both texts and still has not reached the block: a read that throws,
  // even from inside the graph object, must leave no part of itself behind.
  EXPECT_EQ(spt, ChangedSpt());
}

}  // namespace
