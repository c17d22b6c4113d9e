#include "Legendsetting.h"

#include "LayoutTestSupport.h"

namespace {

TEST(LegendSetting, NewBlockIsOffWithTwentyOneItemsOn) {
  const TLegendSetting legend;
  EXPECT_FALSE(legend.show);
  EXPECT_FALSE(legend.to_other_page);
  ASSERT_EQ(legend.items.size(), 21u);
  for (std::size_t i = 0; i < legend.items.size(); ++i) {
    EXPECT_EQ(legend.items[i].kind, static_cast<std::int32_t>(i));
    EXPECT_TRUE(legend.items[i].show);
  }
  EXPECT_EQ(legend.items[0].caption, u"地質・土質図模様"_s);
  EXPECT_EQ(legend.items[1].caption, u"  拡張分類"_s);
  EXPECT_EQ(legend.items[1].caption.left(2), u"  "_s);  // two ordinary blanks
  EXPECT_EQ(legend.items[12].caption, u"コアチューブ・ビット"_s);
  EXPECT_EQ(legend.items[20].caption, u"削孔水"_s);
}

TEST(LegendSetting, ResetItemsTurnsEveryItemOnAgainWithoutGrowing) {
  TLegendSetting legend;
  legend.items[3].show = false;
  legend.items[20].show = false;
  legend.items.push_back({21, false, u"extra"_s});
  legend.ResetItems();
  legend.ResetItems();
  EXPECT_EQ(legend.items, TLegendSetting().items);
}

TEST(LegendSetting, ItemFlagIsTheFirstItemOfTheKind) {
  TLegendSetting legend;
  EXPECT_TRUE(IsLegendItemOn(legend, 4));
  EXPECT_TRUE(IsLegendItemOn(legend, 0));
  EXPECT_FALSE(IsLegendItemOn(legend, 21));
  EXPECT_FALSE(IsLegendItemOn(legend, -1));
  legend.items[4].show = false;
  EXPECT_FALSE(IsLegendItemOn(legend, 4));
  legend.items.push_back({4, true, u"again"_s});
  EXPECT_FALSE(IsLegendItemOn(legend, 4));
}

TEST(LegendSetting, ReadTakesTheTwoFlagsOverTheCurrentValues) {
  const struct {
    const char* json;
    bool show, toOtherPage;
  } cases[] = {
      {R"({"show": true})", true, false},
      {R"({"to_other_page": true})", false, true},
      {R"({"show": 1, "to_other_page": "TRUE"})", true, true},
      {"{}", false, false},
  };
  for (const auto& c : cases) {
    TLegendSetting legend;
    legend.items[5].show = false;
    ASSERT_TRUE(ReadFrom(legend, c.json));
    EXPECT_EQ(legend.show, c.show) << c.json;
    EXPECT_EQ(legend.to_other_page, c.toOtherPage) << c.json;
    EXPECT_FALSE(legend.items[5].show);  // items are not read
  }
  TLegendSetting legend;
  legend.show = true;
  EXPECT_TRUE(legend.ReadJson(nullptr));
  EXPECT_TRUE(legend.show);
}

TEST(LegendSetting, WriteGivesTheTwoFlagsOnly) {
  TLegendSetting legend;
  legend.items[0].show = false;
  EXPECT_EQ(Written(legend), u"{show=false,to_other_page=false}"_s);
  legend.to_other_page = true;
  EXPECT_EQ(Written(legend), u"{show=false,to_other_page=true}"_s);
  EXPECT_FALSE(legend.WriteJson(nullptr));
}

}  // namespace
