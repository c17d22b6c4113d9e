// The core recovery and RQD block and the water-level display block.
#include "Viewercorerqdsetting.h"
#include "Viewerwaterlevelsetting.h"

#include "LayoutTestSupport.h"

namespace {

// Colours are stored as plain decimal numbers, so 0xFF0000 appears as 16711680.
TEST(CoreRqdSetting, DefaultsWriteInReadingOrder) {
  EXPECT_EQ(Written(TViewerCoreRqdSetting()),
            u"{show_core_aquisition=true,show_max_core_length=true,show_rqd=true,core_aquisition_color=16711680,"
            u"max_core_length_color=0,rqd_color=255,grid_color=0,force_1m=false}"_s);
}

TEST(CoreRqdSetting, PartialObjectKeepsTheRest) {
  TViewerCoreRqdSetting changed;
  // These three values differ from the defaults, so a read that reset fields missing from the
  // object would be noticed.
  changed.show_core_aquisition = false;
  changed.rqd_color = 0x00FF00;
  changed.force_1m = true;
  // Values are converted where possible: the number 0 reads as false and the text "128" as 128.
  const struct {
    const char* json;
    bool showRqd;
    std::int32_t gridColor;
  } cases[] = {
      {"{}", true, 0},
      {R"({"show_rqd": false})", false, 0},
      {R"({"grid_color": 8421504, "show_rqd": 0})", false, 8421504},
      {R"({"grid_color": "128"})", true, 128},
  };
  for (const auto& c : cases) {
    // Each row starts from a fresh copy, so one row's values cannot leak into the next.
    TViewerCoreRqdSetting block = changed;
    ASSERT_TRUE(ReadFrom(block, c.json));
    TViewerCoreRqdSetting expected = changed;
    expected.show_rqd = c.showRqd;
    expected.grid_color = c.gridColor;
    EXPECT_EQ(block, expected) << c.json;
  }
}

TEST(CoreRqdSetting, WrittenBlockReadsBack) {
  TViewerCoreRqdSetting block;
  block.show_max_core_length = false;
  block.core_aquisition_color = 0x123456;
  block.max_core_length_color = 0x0000FF;
  block.grid_color = 0x808080;
  block.force_1m = true;
  TZrJsonObject json;
  ASSERT_TRUE(block.WriteJson(&json));
  TViewerCoreRqdSetting read;
  ASSERT_TRUE(read.ReadJson(&json));
  EXPECT_EQ(read, block);
}

// A read takes effect as a whole or not at all.
TEST(CoreRqdSetting, NoObjectOrAContainerChangesNothing) {
  TViewerCoreRqdSetting block;
  block.show_rqd = false;
  EXPECT_FALSE(block.ReadJson(nullptr));
  EXPECT_FALSE(block.WriteJson(nullptr));
  // The flag is valid and comes before the colour, yet it must not be stored when the object given
  // as a colour makes the read throw a bool.
  EXPECT_THROW(ReadFrom(block, R"({"show_rqd": true, "rqd_color": {}})"), bool);
  EXPECT_EQ(block, [] {
    TViewerCoreRqdSetting expected;
    expected.show_rqd = false;
    return expected;
  }());
}

TEST(WaterLevelSetting, DefaultsWriteInReadingOrder) {
  EXPECT_EQ(Written(TViewerWaterLevelSetting()), u"{show_only_first=false,show_date=true,coloring=true}"_s);
}

TEST(WaterLevelSetting, PartialObjectKeepsTheRest) {
  const struct {
    const char* json;
    bool onlyFirst, date, coloring;
  } cases[] = {
      {R"({"coloring": false})", true, false, false},
      {R"({"show_date": true})", true, true, true},
      {"{}", true, false, true},
      {R"({"show_only_first": false, "show_date": true, "coloring": false})", false, true, false},
  };
  for (const auto& c : cases) {
    // Starts with the first two flags opposite to their defaults and coloring at its default,
    // true, so the empty object has to give true, false, true.
    TViewerWaterLevelSetting block;
    block.show_only_first = true;
    block.show_date = false;
    ASSERT_TRUE(ReadFrom(block, c.json));
    EXPECT_EQ(block.show_only_first, c.onlyFirst) << c.json;
    EXPECT_EQ(block.show_date, c.date) << c.json;
    EXPECT_EQ(block.coloring, c.coloring) << c.json;
  }
}

TEST(WaterLevelSetting, NoObjectChangesNothing) {
  TViewerWaterLevelSetting block;
  block.coloring = false;
  // Null is reported by the return value, unlike a value of the wrong shape, which throws.
  EXPECT_FALSE(block.ReadJson(nullptr));
  EXPECT_FALSE(block.coloring);
  EXPECT_FALSE(block.WriteJson(nullptr));
}

}  // namespace
