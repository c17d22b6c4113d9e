/*
 * Drives a column setting through JSON text and compares the result with settings built field by
 * field. A built-in kind is plain data, while an add-on column may also hold a shared descriptor,
 * which comes from complete add-on data or from SetAddon. Fake add-ons, installed for the length
 * of a block, show which answer wins when the file and a loaded add-on disagree. The last test
 * covers the order in which descriptors sort.
 */
#include "Columncatalogue.h"
#include "Columnsetting.h"
#include "FakeAddons.h"
#include "LayoutTestSupport.h"

#include <algorithm>

namespace {

// Sets no descriptor, so tests that need one call SetAddon on the result.
TColumnSetting Column(std::int32_t type, bool show, std::int32_t width, std::int32_t space, std::int32_t x0) {
  TColumnSetting column;
  column.column_type = type;
  column.show = show;
  column.width = width;
  column.space = space;
  column.x0 = x0;
  return column;
}

// The parsed object ends with this call, so the column has to own whatever it takes from it.
bool ReadText(TColumnSetting& column, const char* text) {
  const TZrJsonObject json = JsonOf(text);
  return column.ReadJson(&json);
}

QString Written(const TColumnSetting& column) {
  TZrJsonObject json;
  // EXPECT rather than ASSERT, because GoogleTest's fatal assertions return void and cannot be
  // used in a function that returns a value.
  EXPECT_TRUE(column.WriteJson(&json));
  return Dump(json);
}

TEST(ColumnSetting, BuiltInKindKeepsTheFieldsTheObjectLacks) {
  TColumnSetting column = Column(ctScale, true, 700, 20, 300);
  ASSERT_TRUE(ReadText(column, R"({"column_type": "remark"})"));
  EXPECT_EQ(column, Column(ctRemark, true, 700, 20, 300));

  // Reads into the same column again, this time with every key present, so nothing of the first
  // read may remain.
  ASSERT_TRUE(ReadText(column, R"({"column_type": "depth", "show": false, "width": 9, "space": 8, "x0": 7})"));
  EXPECT_EQ(column, Column(ctDepth, false, 9, 8, 7));
}

// The kind has to be accepted before any other field is stored: the width of 1 beside an unknown
// kind must not reach the column.
TEST(ColumnSetting, UnknownOrMissingKindFailsAndChangesNothing) {
  const TColumnSetting before = Column(ctScale, true, 700, 20, 300);
  for (const char* text : {R"({"show": false})", R"({"column_type": "Remark", "width": 1})",
                           R"({"column_type": "", "width": 1})"}) {
    TColumnSetting column = before;
    EXPECT_FALSE(ReadText(column, text)) << text;
    EXPECT_EQ(column, before) << text;
  }
  TColumnSetting column;
  EXPECT_FALSE(column.ReadJson(nullptr));
  EXPECT_FALSE(column.WriteJson(nullptr));
}

// A descriptor needs add-on data that is an object, is enabled, has a name that is not empty and
// an insert position of 0 or more. Failing one of these does not fail the read, so an add-on
// column without a descriptor is a valid state that callers must expect.
TEST(ColumnSetting, AddonDataDecidesWhetherADescriptorIsBuilt) {
  const struct {
    const char* text;
    bool descriptor;
  } cases[] = {
      {R"({"column_type": "addon", "show": true, "width": 900})", false},
      {R"({"column_type": "addon", "addon_data": 5})", false},
      {R"({"column_type": "addon", "addon_data": {"enabled": false, "name": "a", "insert_pos": 0}})", false},
      {R"({"column_type": "addon", "addon_data": {"enabled": true, "name": "a"}})", false},
      {R"({"column_type": "addon", "addon_data": {"enabled": true, "name": "a", "insert_pos": -1}})", false},
      {R"({"column_type": "addon", "addon_data": {"enabled": true, "name": "", "insert_pos": 0}})", false},
      {R"({"column_type": "addon", "addon_data": {"enabled": true, "name": "a", "insert_pos": 0}})", true},
  };
  for (const auto& c : cases) {
    TColumnSetting column;
    ASSERT_TRUE(ReadText(column, c.text)) << c.text;
    EXPECT_EQ(column.column_type, ctAddon) << c.text;
    EXPECT_EQ(column.addon != nullptr, c.descriptor) << c.text;
  }
  TColumnSetting column;
  // The common fields are read even when no descriptor is built.
  ASSERT_TRUE(ReadText(column, R"({"column_type": "addon", "show": true, "width": 900})"));
  EXPECT_TRUE(column.show);
  EXPECT_EQ(column.width, 900);

  // Defaults of a descriptor read without its keys.
  ASSERT_TRUE(ReadText(column, R"({"column_type": "addon", "addon_data": {"enabled": true, "name": "a", "insert_pos": 0}})"));
  ASSERT_TRUE(column.addon);
  // The arguments are insert position, add-on name, column name, id, the widths for 210 and 297,
  // and the depth text flag. Missing keys thus give id 0, widths 1000 and 1500, and false.
  EXPECT_EQ(*column.addon, TAddonColumn(0, QString(), u"a"_s, 0, 1000, 1500, false));
}

TEST(ColumnSetting, DepthTextFlagIsTheLoadedAddonsAnswerElseTheFiles) {
  const char* text = R"({"column_type": "addon", "addon_data": {"enabled": true, "insert_pos": 3,
      "addon_name": "Logger", "name": "Temp", "id": 513, "width_210": 800, "width_297": 1100,
      "depth_text_col": true}})";
  {
    // No fake is installed in this block, so the flag stays as the file has it.
    TColumnSetting column;
    ASSERT_TRUE(ReadText(column, text));
    ASSERT_TRUE(column.addon);
    EXPECT_EQ(*column.addon, TAddonColumn(3, u"Logger"_s, u"Temp"_s, 513, 800, 1100, true));
  }
  {
    // Loaded with base 512; its column 1 answers false.
    TFakeAddons addons({MakeFakeAddon<512>(u"Logger"_s, {{0, u"A"_s, 1, 1, true}, {3, u"Temp"_s, 800, 1100, false}})});
    // The fakes split id 513 into base 512 and index 1, which is the column "Temp". Its answer,
    // false, overrides the true in the file.
    TColumnSetting column;
    ASSERT_TRUE(ReadText(column, text));
    ASSERT_TRUE(column.addon);
    EXPECT_FALSE(column.addon->depth_text_col);
    // Both fake column functions log the id they get, so a single entry shows that the flag was
    // asked for once and the column's record was not fetched.
    EXPECT_EQ(FakeAddonCalls(), std::vector<std::int32_t>{513});
  }
}

TEST(ColumnSetting, WritesFiveKeysAndTheAddonDataOfAnAddonColumn) {
  EXPECT_EQ(Written(Column(ctCoreImages2, true, 1400, 10, 200)),
            u"{column_type=\"core_images2\",show=true,width=1400,space=10,x0=200}"_s);
  // A number outside the catalogue is written with an empty key, which a later read refuses as an
  // unknown kind.
  EXPECT_EQ(Written(Column(99, false, 0, 0, 0)), u"{column_type=\"\",show=false,width=0,space=0,x0=0}"_s);

  TColumnSetting addon = Column(ctAddon, false, 900, 0, 50);
  EXPECT_EQ(Written(addon),
            u"{column_type=\"addon\",show=false,width=900,space=0,x0=50,addon_data={enabled=false}}"_s);
  addon.SetAddon(TAddonColumn(2, u"Logger"_s, u"Temp"_s, 770, 800, 1100, true));
  // This mark is not written to the file. It is set here so that the read below can show it comes
  // back false.
  addon.addon->placed = true;
  EXPECT_EQ(Written(addon), u"{column_type=\"addon\",show=false,width=900,space=0,x0=50,addon_data={enabled=true,"
                            u"insert_pos=2,addon_name=\"Logger\",name=\"Temp\",id=770,width_210=800,"
                            u"width_297=1100,depth_text_col=true}}"_s);

  TColumnSetting read;
  TZrJsonObject json;
  ASSERT_TRUE(addon.WriteJson(&json));
  ASSERT_TRUE(read.ReadJson(&json));
  ASSERT_TRUE(read.addon);
  EXPECT_FALSE(read.addon->placed);
  // Put back by hand, since the file does not carry it, before the whole settings are compared.
  read.addon->placed = true;
  EXPECT_EQ(read, addon);
}

// Copying a setting copies the pointer, not the descriptor, so a change made through one copy is
// seen by all. SetAddon has to install a new descriptor instead of writing into the shared one.
TEST(ColumnSetting, CopiesShareTheDescriptorUntilOneIsGivenANewOne) {
  TColumnSetting first = Column(ctAddon, true, 900, 0, 0);
  first.SetAddon(TAddonColumn(1, u"Logger"_s, u"Temp"_s, 513, 800, 1100, false));
  TColumnSetting second = first;
  TColumnSetting third;
  third = first;
  EXPECT_EQ(second.addon.get(), first.addon.get());
  EXPECT_EQ(third.addon.get(), first.addon.get());
  EXPECT_EQ(first.addon.use_count(), 3);

  const TAddonColumn* shared = first.addon.get();
  second.SetAddon(TAddonColumn(5, u"Other"_s, u"Rain"_s, 1024, 1, 2, true));
  EXPECT_EQ(first.addon.get(), shared);
  EXPECT_EQ(first.addon->name, u"Temp"_s);
  EXPECT_EQ(second.addon->name, u"Rain"_s);
  EXPECT_EQ(second.column_type, ctAddon);
  // The first and third settings still share the old descriptor; the second has let go of it.
  EXPECT_EQ(first.addon.use_count(), 2);
}

// Position decides first, so id 1026 at position 1 precedes 513 at position 2. Within position 2
// the ids ascend.
TEST(AddonColumn, SortsByInsertPositionThenIdKeepingEqualOnesInOrder) {
  std::vector<TAddonColumn> list = {
      TAddonColumn(2, u"x"_s, u"first"_s, 770, 0, 0, false), TAddonColumn(1, u"x"_s, u"b"_s, 1026, 0, 0, false),
      TAddonColumn(2, u"x"_s, u"c"_s, 513, 0, 0, false), TAddonColumn(2, u"x"_s, u"second"_s, 770, 0, 0, false)};
  // The two entries with position 2 and id 770 compare as equal, and only a stable sort promises
  // to keep "first" before "second".
  std::stable_sort(list.begin(), list.end());
  std::vector<std::pair<std::int32_t, QString>> order;
  for (const TAddonColumn& column : list) order.emplace_back(column.id, column.name);
  EXPECT_EQ(order, (std::vector<std::pair<std::int32_t, QString>>{
                       {1026, u"b"_s}, {513, u"c"_s}, {770, u"first"_s}, {770, u"second"_s}}));
}

}  // namespace
