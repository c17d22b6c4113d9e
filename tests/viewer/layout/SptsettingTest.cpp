// The SPT column block and its N-value graph setting: current and older forms.
#include "Sptgraphsetting.h"
#include "Varennumutil.h"
#include "Viewersptsetting.h"

#include "LayoutTestSupport.h"

namespace {

// The whole dump is compared as one string, so a changed default, an extra key or another key
// order fails here. A default graph has no pitch, yet the key is still written, with the number
// -2147483640 that stands for no value.
TEST(SptGraphSetting, DefaultsWriteInReadingOrder) {
  EXPECT_EQ(Written(TSPTGraphSetting()),
            u"{color=0,round_conversion=false,show_conversion=true,always_show_denominator=false,omit_value=500,"
            u"show_sucide=false,show_no_length=true,sixty_line=\"strike50_is_50\",over_fifty=\"normal\","
            u"arrow=\"inside\",fix_pitch=-2147483640,circle_size=50}"_s);
}

// The three word settings and the scalars follow different rules when a key is absent. A missing
// or unknown word falls back to its default, while a missing colour, flag, number or pitch keeps
// what the object held before the read.
TEST(SptGraphSetting, WordsResetOnEveryReadScalarsKeep) {
  // The three words start away from their defaults, since a reset could otherwise not be told from
  // a word left alone.
  TSPTGraphSetting changed;
  changed.color = 0x123456;
  changed.show_conversion = false;
  changed.omit_value = 300;
  changed.sixty_line = slMax50;
  changed.over_fifty = ofLimit;
  changed.arrow = saOutside;
  changed.fix_pitch = 250;
  const struct {
    // Words are matched with their case: "Max_60" is unknown and gives slStrike50Is50, while
    // "max_60" gives slMax60. An unknown word does not make the read fail.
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
    // Only the three words are replaced in the expected graph, so colour 0x123456, omit_value 300
    // and pitch 250 must come through each read untouched.
    TSPTGraphSetting expected = changed;
    expected.sixty_line = c.sixty;
    expected.over_fifty = c.over;
    expected.arrow = c.arrow;
    EXPECT_EQ(graph, expected) << c.json;
  }
}

// A pitch of -300 is an ordinary value that survives the round trip; being negative does not make
// it "no value".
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
  for (const TSPTGraphSetting& graph : {TSPTGraphSetting(), withPitch}) {
    TZrJsonObject json;
    ASSERT_TRUE(graph.WriteJson(&json));
    // The target starts with the changed fields, so reading the default graph has to overwrite
    // them. Pitch 1 differs from both written pitches, -2147483640 and -300, so a pitch that was
    // not read shows up in either pass.
    TSPTGraphSetting read = withPitch;
    read.fix_pitch = 1;
    ASSERT_TRUE(read.ReadJson(&json));
    EXPECT_EQ(read, graph) << Dump(json).toStdString();
  }
  EXPECT_TRUE(IsNoValueInt(TSPTGraphSetting().fix_pitch));
}

// Numbers outside the enumerations do not stop the writer, but they are not treated alike:
// sixty_line 4 becomes an empty word, while over_fifty 7 and arrow -1 are written as their default
// words.
TEST(SptGraphSetting, SixtyLineOutsideItsListWritesEmptyWord) {
  TSPTGraphSetting graph;
  graph.sixty_line = 4;
  graph.over_fifty = 7;
  graph.arrow = -1;
  const QString written = Written(graph);
  EXPECT_TRUE(written.contains(u"sixty_line=\"\",over_fifty=\"normal\",arrow=\"inside\""_s)) << written.toStdString();
}

TEST(SptGraphSetting, NoObjectChangesNothing) {
  TSPTGraphSetting graph;
  graph.sixty_line = slMax60;
  EXPECT_FALSE(graph.ReadJson(nullptr));
  EXPECT_FALSE(graph.WriteJson(nullptr));
  EXPECT_EQ(graph.sixty_line, slMax60);
}

// The nested part is taken from the graph's own dump, so a change to the graph defaults needs an
// edit in the graph test only. The block's own defaults are spelled out here.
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
  // 60 is chosen because the reader accepts it; a missing max_n, or one of 55, is read as 50.
  spt.max_n = 60;
  spt.width = 7000;
  spt.type = sdtForceOld;
  spt.unit_type = sutCm;
  spt.line_text = sltNValDetail;
  spt.depth_text_size = sdsSmall2;
  return spt;
}

TEST(SptSetting, ReadingSetsEveryEnumerationAnew) {
  // Every case also holds a "graph_setting" object unless it is of the older form.
  const struct {
    // max_n is handled like the words although it is a number: 55 gives 50, and so does leaving it
    // out, even though the block started at 60. The width is a plain scalar: 8200 when given,
    // otherwise the 7000 it had.
    const char* json;
    // Each function edits a copy of ChangedSpt, so a field it does not name is expected to keep
    // that value. The "force_old" and "cm" cases leave out type and unit_type for this reason: the
    // starting block already holds the values read.
    void (*expect)(TViewerSptSetting&);
  } cases[] = {
      {R"({"max_n": 55, "graph_setting": {}})",
       [](TViewerSptSetting& s) { s.max_n = 50; s.type = 0; s.unit_type = 0; s.line_text = 0; s.depth_text_size = 0; }},
      {R"({"max_n": 60, "width": 8200, "graph_setting": {}})",
       [](TViewerSptSetting& s) { s.width = 8200; s.type = 0; s.unit_type = 0; s.line_text = 0; s.depth_text_size = 0; }},
      {R"({"show": true, "graph_setting": {}})",
       [](TViewerSptSetting& s) {
         // No max_n in the text, so the starting 60 must give way to 50. The older flag
         // force_old_version, used in the next cases, selects sdtForceOld only when there is no
         // "type"; with "type": "simple" beside it the word wins.
         s.show = true; s.max_n = 50; s.type = 0; s.unit_type = 0; s.line_text = 0; s.depth_text_size = 0;
       }},
      {R"({"force_old_version": true, "max_n": 60, "unit_type": "mm", "graph_setting": {}})",
       [](TViewerSptSetting& s) { s.type = sdtForceOld; s.unit_type = sutMm; s.line_text = 0; s.depth_text_size = 0; }},
      {R"({"force_old_version": true, "type": "simple", "max_n": 60, "graph_setting": {}})",
       [](TViewerSptSetting& s) { s.type = sdtSimple; s.unit_type = 0; s.line_text = 0; s.depth_text_size = 0; }},
      {R"({"type": "normal", "max_n": 60, "line_text": "conv_times", "graph_setting": {}})",
       [](TViewerSptSetting& s) { s.type = sdtNormal; s.unit_type = 0; s.line_text = sltConvTimes; s.depth_text_size = 0; }},
      {R"({"type": "force_old", "max_n": 60, "unit_type": "inch", "line_text": "Conversion", "graph_setting": {}})",
       [](TViewerSptSetting& s) { s.unit_type = sutAuto; s.line_text = sltNone; s.depth_text_size = 0; }},
      {R"({"type": "Simple", "max_n": 60, "unit_type": "cm", "line_text": "none", "depth_text_size": "small1",
           "graph_setting": {}})",
       [](TViewerSptSetting& s) { s.type = 0; s.line_text = sltNone; s.depth_text_size = sdsSmall1; }},
  };
  for (const auto& c : cases) {
    TViewerSptSetting spt = ChangedSpt();
    ASSERT_TRUE(ReadFrom(spt, c.json));
    TViewerSptSetting expected = ChangedSpt();
    c.expect(expected);
    EXPECT_EQ(spt, expected) << c.json;
  }
}

// In the older form a pitch also decides over_fifty: 300 gives that pitch together with ofFixed,
// whereas 0 leaves the pitch without value and over_fifty normal. show_sucide becomes true in
// every case but the one with show_no_length false and "max_60", where it stays false.
TEST(SptSetting, OlderFormMapsItsGraphKeys) {
  // The older form: no "graph_setting" object, its graph keys in the block itself.
  const struct {
    const char* json;
    void (*expect)(TSPTGraphSetting&);
  } cases[] = {
      {R"({"fix_pitch": 0})", [](TSPTGraphSetting& g) { g.show_sucide = true; }},
      {R"({"fix_pitch": 300})", [](TSPTGraphSetting& g) { g.fix_pitch = 300; g.over_fifty = ofFixed; g.show_sucide = true; }},
      // Without the key the pitch stays without value, and such a pitch is no fixed one.
      {"{}", [](TSPTGraphSetting& g) { g.show_sucide = true; }},
      {R"({"fix_pitch": -2147483640})", [](TSPTGraphSetting& g) { g.show_sucide = true; }},
      {R"({"show_no_length": false, "sixty_line": "max_60"})",
       [](TSPTGraphSetting& g) { g.show_no_length = false; g.sixty_line = slMax60; }},
      {R"({"sixty_line": "strike50_is_50"})", [](TSPTGraphSetting& g) { g.show_sucide = true; }},
      {R"({"sixty_line": "under30cm_is_50"})",
       [](TSPTGraphSetting& g) { g.sixty_line = slUnder30cmIs50; g.show_sucide = true; }},
      {R"({"sixty_line": "max_50"})", [](TSPTGraphSetting& g) { g.sixty_line = slMax50; g.show_sucide = true; }},
      {R"({"sixty_line": "MAX_50"})", [](TSPTGraphSetting& g) { g.show_sucide = true; }},
      {R"({"show_conversion": false, "color": 255, "round_conversion": true, "always_show_denominator": true,
           "omit_value": 100, "arrow": "none", "circle_size": 10})",
       [](TSPTGraphSetting& g) {
         // The text also gives omit_value 100, arrow "none" and circle_size 10, but none is set
         // here: the older form does not take them, and the defaults 500, inside and 50 are
         // expected.
         g.show_conversion = false; g.color = 255; g.round_conversion = true; g.always_show_denominator = true,
         g.show_sucide = true;
       }},
      // A "graph_setting" that is no object: still the older form.
      {R"({"graph_setting": [], "fix_pitch": 150})",
       [](TSPTGraphSetting& g) { g.fix_pitch = 150; g.over_fifty = ofFixed; g.show_sucide = true; }},
  };
  for (const auto& c : cases) {
    TViewerSptSetting spt;
    // A non-default start shows that the older form resets this word too: with no key, or with the
    // unknown "MAX_50", the result must be slStrike50Is50 and not the slMax50 set here.
    spt.graph_setting.sixty_line = slMax50;
    ASSERT_TRUE(ReadFrom(spt, c.json));
    TSPTGraphSetting expected;
    c.expect(expected);
    EXPECT_EQ(spt.graph_setting, expected) << c.json;
  }
}

TEST(SptSetting, GraphObjectWinsOverOlderKeys) {
  TViewerSptSetting spt;
  // Once the graph object is there, the block's own graph keys are ignored, not merged: colour
  // 16711680 (0xFF0000) beats 255, and pitch 300 sets neither fix_pitch nor over_fifty.
  ASSERT_TRUE(ReadFrom(spt, R"({"fix_pitch": 300, "color": 255, "graph_setting": {"color": 16711680}})"));
  TSPTGraphSetting expected;
  expected.color = 0xFF0000;
  EXPECT_EQ(spt.graph_setting, expected);
}

// Reading an older block and writing it again converts it: the flag force_old_version comes out as
// the type word "force_old", and the graph keys move into the graph object.
TEST(SptSetting, WrittenBlockHoldsGraphObjectNeverOlderKeys) {
  TViewerSptSetting spt;
  ASSERT_TRUE(ReadFrom(spt, R"({"force_old_version": true, "fix_pitch": 300, "sixty_line": "max_60"})"));
  TZrJsonObject json;
  ASSERT_TRUE(spt.WriteJson(&json));
  ASSERT_NE(json.ReadObject(u"graph_setting"_s), nullptr);
  EXPECT_EQ(json.FindMember(u"force_old_version"_s), nullptr);
  EXPECT_EQ(json.ReadString(u"type"_s, QString()), u"force_old"_s);
  // These keys may appear inside the graph object, but not beside it in the block.
  for (const char* key : {"fix_pitch", "sixty_line", "color", "show_conversion", "show_no_length"})
    EXPECT_EQ(json.FindMember(QString::fromLatin1(key)), nullptr) << key;
  TViewerSptSetting read;
  ASSERT_TRUE(read.ReadJson(&json));
  EXPECT_EQ(read, spt);
  // Equality alone would also hold if the first read had lost the pitch, so the converted values
  // are checked by number.
  EXPECT_EQ(read.graph_setting.fix_pitch, 300);
  EXPECT_EQ(read.graph_setting.over_fifty, ofFixed);
}

TEST(SptSetting, EveryFieldReadsBack) {
  TViewerSptSetting spt = ChangedSpt();
  spt.show = true;
  spt.show_sub_gauge = true;
  spt.grid_color = 0x808080;
  spt.show_fifty_times = spt.show_free_times = true;
  // The widths all differ, so two keys exchanged between reader and writer would be noticed. The
  // negative graph_width checks that widths are not clamped.
  spt.depth_width = 601; spt.times_width = 502; spt.total_width = 603; spt.n_value_width = 504;
  spt.graph_width = -5; spt.fifty_times_width = 506; spt.free_times_width = 507;
  spt.show_times = spt.show_nvalue = false;
  spt.graph_setting.fix_pitch = 120;
  spt.graph_setting.arrow = saOutside;
  for (std::int32_t line = sltNone; line <= sltNValDetail; ++line) {
    spt.line_text = line;
    spt.type = line % 3;
    spt.unit_type = line % 3;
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
  // An object or array where a plain value belongs makes the read throw a bool, also inside the
  // graph object. Both texts carry "show": true while the block has false, so a reader that
  // assigned fields before it met the container would fail the last comparison.
  EXPECT_THROW(ReadFrom(spt, R"({"show": true, "type": {}})"), bool);
  EXPECT_THROW(ReadFrom(spt, R"({"show": true, "graph_setting": {"color": []}})"), bool);
  EXPECT_EQ(spt, ChangedSpt());
}

}  // namespace
