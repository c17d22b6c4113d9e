/*
 * Covers the colour list for rock class symbols: filling it from a table, giving standard colours
 * to a known run of symbols, looking up a colour, and the JSON form. ResetFromTable has to come
 * before SetDefaultRockClassColors, which colours the items already in the list. W serves
 * throughout as the colour of an item or symbol that has none of its own.
 */
#include "Boringlogtable.h"
#include "Boringlogtablecolorsetting.h"
#include "LayoutTestSupport.h"

namespace {

// Codes are numbered from 1 in symbol order, so the second symbol is expected with code 2.
TExtraTable TableOf(const QStringList& symbols) {
  TExtraTable table;
  for (int i = 0; i < symbols.size(); ++i) {
    TExtraTableRow row;
    row.Code = i + 1;
    row.Symbol = symbols[i];
    table.Rows.append(row);
  }
  return table;
}

std::vector<std::uint32_t> Colours(const TBoringLogTableColorSetting& setting) {
  std::vector<std::uint32_t> colours;
  for (const TBoringLogTableColorItem& item : setting.Items) colours.push_back(item.color);
  return colours;
}

constexpr std::uint32_t W = 0xFFFFFF;

TEST(RockClassColours, StandardColoursGoToTheExpectedRunOnly) {
  // The colours depend on B, CH, CM, CL standing together in this order and in upper case. One or
  // two A rows may come before the run, but with three nothing is coloured. A D right after the
  // run gets 0xBF00FF, while an E there stays W. An incomplete run colours nothing, not even the
  // symbols that match.
  const struct {
    QStringList symbols;
    std::vector<std::uint32_t> colours;
  } cases[] = {
      {{u"A"_s, u"B"_s, u"CH"_s, u"CM"_s, u"CL"_s, u"D"_s}, {W, 0xFF3F00, 0x3FFF00, 0x00FFFF, 0x00BFFF, 0xBF00FF}},
      {{u"B"_s, u"CH"_s, u"CM"_s, u"CL"_s}, {0xFF3F00, 0x3FFF00, 0x00FFFF, 0x00BFFF}},
      {{u"A"_s, u"A"_s, u"B"_s, u"CH"_s, u"CM"_s, u"CL"_s}, {W, W, 0xFF3F00, 0x3FFF00, 0x00FFFF, 0x00BFFF}},
      {{u"B"_s, u"CH"_s, u"CM"_s, u"CL"_s, u"E"_s}, {0xFF3F00, 0x3FFF00, 0x00FFFF, 0x00BFFF, W}},
      {{u"A"_s, u"B"_s, u"CH"_s, u"CM"_s}, {W, W, W, W}},
      {{u"A"_s, u"B"_s, u"C"_s, u"D"_s}, {W, W, W, W}},
      {{u"B"_s, u"CM"_s, u"CH"_s, u"CL"_s}, {W, W, W, W}},
      {{u"b"_s, u"ch"_s, u"cm"_s, u"cl"_s}, {W, W, W, W}},
      {{u"A"_s, u"A"_s, u"A"_s, u"B"_s, u"CH"_s, u"CM"_s, u"CL"_s}, {W, W, W, W, W, W, W}},
      {{u"B"_s, u"CH"_s}, {W, W}},
  };
  for (const auto& c : cases) {
    TBoringLogTableColorSetting setting;
    ASSERT_TRUE(setting.ResetFromTable({TableOf(c.symbols)}));
    setting.SetDefaultRockClassColors();
    EXPECT_EQ(Colours(setting), c.colours) << c.symbols.join(u',').toStdString();
  }
}

TEST(RockClassColours, OnlyTheFirstTableIsTaken) {
  TBoringLogTableColorSetting setting;
  ASSERT_TRUE(setting.ResetFromTable({TableOf({u"X"_s, u"Y"_s}), TableOf({u"B"_s})}));
  ASSERT_EQ(setting.Items.size(), 2);
  EXPECT_EQ(setting.Items[1], (TBoringLogTableColorItem{2, u"Y"_s, W}));

  EXPECT_TRUE(setting.ResetFromTable({TExtraTable()}));
  EXPECT_TRUE(setting.Items.isEmpty());
  setting.Items.append({1, u"A"_s, 5});
  // Having no table at all is a failure, unlike an empty table, yet the old items are cleared in
  // both cases.
  EXPECT_FALSE(setting.ResetFromTable({}));
  EXPECT_TRUE(setting.Items.isEmpty());
}

TEST(RockClassColours, FindColorTakesTheFirstExactSymbol) {
  TBoringLogTableColorSetting setting;
  setting.Items = {{1, u"CH"_s, 10}, {2, u"CH"_s, 20}, {3, u"CM"_s, 30}};
  EXPECT_EQ(setting.FindColor(u"CH"_s), 10u);
  EXPECT_EQ(setting.FindColor(u"CM"_s), 30u);
  EXPECT_EQ(setting.FindColor(u"ch"_s), W);
  EXPECT_EQ(setting.FindColor(u"C"_s), W);
}

TEST(RockClassColours, ReadsTheSetsArray) {
  // An entry without a code is dropped, while a missing symbol or colour gets a default. Elements
  // that are not objects are skipped without failing the read.
  const struct {
    const char* text;
    bool result;
    std::vector<TBoringLogTableColorItem> items;
  } cases[] = {
      {R"({"sets": []})", true, {}},
      {R"({"other": 1})", false, {}},
      {R"({"sets": 5})", false, {}},
      {R"({"sets": [{"symbol": "B", "color": 255}, {"code": 3}]})", true, {{3, u""_s, W}}},
      {R"({"sets": [{"code": -2147483640, "symbol": "B"}, 7, [1], {"code": 1, "symbol": "CH", "color": 65535}]})",
       true,
       {{1, u"CH"_s, 65535}}},
  };
  for (const auto& c : cases) {
    TBoringLogTableColorSetting setting;
    // The leftover item shows that the list is emptied even when the read fails. Only a null
    // object, tested below, leaves it in place.
    setting.Items = {{9, u"Z"_s, 1}};
    const TZrJsonObject json = JsonOf(c.text);
    EXPECT_EQ(setting.ReadJson(&json), c.result) << c.text;
    EXPECT_EQ(std::vector<TBoringLogTableColorItem>(setting.Items.begin(), setting.Items.end()), c.items)
        << c.text;
  }
  TBoringLogTableColorSetting setting;
  setting.Items = {{9, u"Z"_s, 1}};
  EXPECT_FALSE(setting.ReadJson(nullptr));
  EXPECT_EQ(setting.Items.size(), 1);
  EXPECT_FALSE(setting.WriteJson(nullptr));
}

TEST(RockClassColours, WrittenListReadsBackWithoutNoValueCodes) {
  TBoringLogTableColorSetting setting;
  // 0x80000008 as a signed number is -2147483648 + 8 = -2147483640. Writing keeps that item and
  // reading drops it, so three items go out and two come back.
  setting.Items = {{1, u"B"_s, 0xFF3F00}, {static_cast<std::int32_t>(0x80000008u), u"X"_s, 1}, {3, u"Ⅳ"_s, W}};
  TZrJsonObject json;
  ASSERT_TRUE(setting.WriteJson(&json));
  EXPECT_EQ(Dump(json), u"{sets=[{code=1,symbol=\"B\",color=16727808},{code=-2147483640,symbol=\"X\",color=1},"
                        u"{code=3,symbol=\"Ⅳ\",color=16777215}]}"_s);
  TBoringLogTableColorSetting read;
  ASSERT_TRUE(read.ReadJson(&json));
  EXPECT_EQ(read.Items, (QList<TBoringLogTableColorItem>{{1, u"B"_s, 0xFF3F00}, {3, u"Ⅳ"_s, W}}));

  TZrJsonObject empty;
  ASSERT_TRUE(TBoringLogTableColorSetting().WriteJson(&empty));
  EXPECT_EQ(Dump(empty), u"{sets=[]}"_s);
}

}  // namespace
