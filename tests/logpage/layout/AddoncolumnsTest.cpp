/*
 * Builds lists of built-in and add-on columns, runs one layout call on them and compares the text
 * that Picture makes of the result. The merge and place cases first construct a TFakeAddons, which
 * the layout is never handed, so the object has to exist before the call and outlive it. Merging
 * places columns by counting the built-in ones, while placing looks for a column kind. The last
 * test covers the preview accuracy, a value shared by all layouts that outlives a single test.
 */
#include "FakeAddons.h"
#include "LayoutTestSupport.h"
#include "Logviewersettingdata.h"
#include "Tempcolumnsetting.h"

namespace {

TColumnSetting BuiltIn(std::int32_t kind, bool show, std::int32_t width, std::int32_t x0 = 0) {
  TColumnSetting column;
  column.column_type = kind;
  column.show = show;
  column.width = width;
  column.x0 = x0;
  return column;
}

// Width goes into the column and twice into the descriptor, so an expected width is the same
// whichever of them the code reads.
TColumnSetting Addon(std::int32_t id, bool show = false, std::int32_t width = 100, std::int32_t x0 = 0) {
  TColumnSetting column = BuiltIn(ctAddon, show, width, x0);
  column.SetAddon(TAddonColumn(0, u"Fake"_s, u"列"_s, id, width, width, false));
  return column;
}

// Kinds, add-on columns as their ids with '+' shown and '-' hidden, then width and x0.
QStringList Picture(const TColumnSettingList& columns) {
  QStringList out;
  for (const TColumnSetting& column : columns) {
    // Only add-on columns carry a sign. A hidden built-in column looks like a shown one: kind 3,
    // width 100 at 0 gives "3:100@0" either way. The descriptor is read for ctAddon alone, as
    // built-in columns get none here.
    const QString name = column.column_type == ctAddon
                             ? (column.show ? u"+"_s : u"-"_s) + QString::number(column.addon->id)
                             : QString::number(column.column_type);
    out << name + u':' + QString::number(column.width) + u'@' + QString::number(column.x0);
  }
  return out;
}

TEST(TempColumnSetting, AppendsAddonColumnsInStrictlyAscendingIds) {
  struct TCase {
    std::vector<std::int32_t> ids;
    QStringList expected;
  };
  // The built-in column comes first even when hidden. Ids 770, 513, 514 come out sorted, a
  // repeated 513 is appended once, and 251658239 is dropped although it is larger than 600.
  const TCase cases[] = {
      {{770, 513, 514}, {u"3:100@0"_s, u"-513:100@0"_s, u"-514:100@0"_s, u"-770:100@0"_s}},
      {{513, 513}, {u"3:100@0"_s, u"-513:100@0"_s}},
      {{251658239, 600}, {u"3:100@0"_s, u"-600:100@0"_s}},
      {{}, {u"3:100@0"_s}},
  };
  for (const TCase& item : cases) {
    TTempColumnSetting entry(BuiltIn(3, false, 100));
    for (std::int32_t id : item.ids) entry.addon_columns.push_back(Addon(id));
    TColumnSettingList out;
    entry.AppendColumns(out);
    EXPECT_EQ(Picture(out), item.expected);
  }
  // Copies share the descriptors.
  TTempColumnSetting entry(BuiltIn(3, false, 100));
  entry.addon_columns.push_back(Addon(513));
  const TTempColumnSetting copy = entry;
  EXPECT_EQ(copy.addon_columns[0].addon.get(), entry.addon_columns[0].addon.get());
}

class AddonColumns : public ::testing::Test {
 protected:
  // Built-in columns A (1), B (2), C (3).
  static TColumnSettingList Abc() {
    // Each x0 is the sum of the widths before it: 0, then 1000, then 1000 + 2000 = 3000.
    return {BuiltIn(1, true, 1000, 0), BuiltIn(2, true, 2000, 1000), BuiltIn(3, true, 500, 3000)};
  }
};

TEST_F(AddonColumns, MergePutsOneHiddenColumnBehindTheCountedBuiltInColumn) {
  struct TCase {
    const char* name;
    std::vector<TFakeAddonColumn> offered;
    std::int32_t pageWidth;
    TColumnSettingList list;
    QStringList expected;
  };
  // An offered position counts built-in columns from 0, so 1 means behind B. The new column starts
  // where B ends, 1000 + 2000 = 3000, and C stays at 3000 because a hidden column takes no room.
  // Width 210 is used for pwA4 only; pwA3 and the flag 7 both give 297. An existing add-on column
  // is dropped first, so its shown state and width 999 are lost, while B keeps x0 1999: merging
  // does not lay out the built-in columns again.
  const TCase cases[] = {
      {"position 1", {{1, u"x"_s, 210, 297}}, pwA4, Abc(),
       {u"1:1000@0"_s, u"2:2000@1000"_s, u"-512:210@3000"_s, u"3:500@3000"_s}},
      {"297 mm page", {{1, u"x"_s, 210, 297}}, pwA3, Abc(),
       {u"1:1000@0"_s, u"2:2000@1000"_s, u"-512:297@3000"_s, u"3:500@3000"_s}},
      {"other flag", {{1, u"x"_s, 210, 297}}, 7, Abc(),
       {u"1:1000@0"_s, u"2:2000@1000"_s, u"-512:297@3000"_s, u"3:500@3000"_s}},
      {"ties at 0 in id order", {{0, u"x"_s, 10, 10}, {0, u"y"_s, 20, 20}}, pwA4, Abc(),
       {u"1:1000@0"_s, u"-512:10@1000"_s, u"-513:20@1000"_s, u"2:2000@1000"_s, u"3:500@3000"_s}},
      {"beyond the built-in columns", {{3, u"x"_s, 10, 10}}, pwA4, Abc(),
       {u"1:1000@0"_s, u"2:2000@1000"_s, u"3:500@3000"_s}},
      {"shown column replaced", {{0, u"x"_s, 40, 50}}, pwA4,
       {BuiltIn(1, true, 1000, 0), Addon(512, true, 999, 1000), BuiltIn(2, true, 2000, 1999)},
       {u"1:1000@0"_s, u"-512:40@1000"_s, u"2:2000@1999"_s}},
      {"column no longer offered", {{-1, u"x"_s, 40, 50}}, pwA4,
       {BuiltIn(1, true, 1000, 0), Addon(512, true, 999, 1000), BuiltIn(2, true, 2000, 1999)},
       {u"1:1000@0"_s, u"2:2000@1999"_s}},
  };
  for (const TCase& item : cases) {
    SCOPED_TRACE(item.name);
    // The template argument is the first id; further offered columns count up from it, which gives
    // 513 for the second.
    TFakeAddons addons({MakeFakeAddon<512>(u"Fake"_s, item.offered)});
    TLogViewerSettingData layout;
    layout.page_width = item.pageWidth;
    layout.columns = item.list;
    layout.MergeAddonColumns();
    EXPECT_EQ(Picture(layout.columns), item.expected);
  }
}

TEST_F(AddonColumns, MergeWithoutAddonsRemovesEveryAddonColumn) {
  TLogViewerSettingData layout;
  layout.columns = {BuiltIn(1, true, 1000), Addon(512, true), BuiltIn(2, true, 100)};
  layout.MergeAddonColumns();
  EXPECT_EQ(Picture(layout.columns), (QStringList{u"1:1000@0"_s, u"2:100@0"_s}));
}

TEST_F(AddonColumns, PlaceMovesTheColumnBehindTheReportedKind) {
  struct TCase {
    const char* name;
    int index;
    std::int32_t id;
    // The number the fake add-on reports as its position. PlaceAddonColumn matches it against
    // column_type, not against a count, so 3 means behind the column of kind 3.
    std::int32_t reported;
    bool shown;
    QStringList expected;
  };
  // List: 1 (shown 1000), +/-512 (300), 2 (hidden 700, x0 55), 3 (shown 500).
  const TCase cases[] = {
      {"hidden moved", 0, 512, 3, false,
       {u"1:1000@0"_s, u"2:700@55"_s, u"3:500@1000"_s, u"-512:300@77"_s}},
      {"shown moved", 0, 512, 2, true,
       {u"1:1000@0"_s, u"2:700@55"_s, u"+512:300@1000"_s, u"3:500@1300"_s}},
      {"unknown kind removes it", 0, 512, 40, true, {u"1:1000@0"_s, u"2:700@55"_s, u"3:500@1000"_s}},
      {"negative position removes it", 0, 512, -1, true, {u"1:1000@0"_s, u"2:700@55"_s, u"3:500@1000"_s}},
      {"unknown id only places", 0, 999, 3, true,
       {u"1:1000@0"_s, u"+512:300@1000"_s, u"2:700@55"_s, u"3:500@1300"_s}},
      {"index -1", -1, 512, 3, true, {u"1:1000@9"_s, u"+512:300@77"_s, u"2:700@55"_s, u"3:500@66"_s}},
      {"index of the count", 1, 512, 3, true, {u"1:1000@9"_s, u"+512:300@77"_s, u"2:700@55"_s, u"3:500@66"_s}},
  };
  for (const TCase& item : cases) {
    SCOPED_TRACE(item.name);
    TFakeAddons addons({MakeFakeAddon<512>(u"Fake"_s, {{item.reported, u"x"_s, 300, 400}})});
    TLogViewerSettingData layout;
    // The x0 values 9 and 66 do not fit the widths on purpose. A layout pass turns them into
    // running sums of the shown widths, and hidden columns keep 55 and 77. If 9 and 66 survive, as
    // with an index outside the add-on list, the call changed nothing.
    layout.columns = {BuiltIn(1, true, 1000, 9), Addon(512, item.shown, 300, 77), BuiltIn(2, false, 700, 55),
                      BuiltIn(3, true, 500, 66)};
    // Taken before the call to show that a moved column keeps its descriptor object. The pointer
    // is only compared, never dereferenced, since removing the column may release the descriptor.
    const TAddonColumn* record = layout.columns[1].addon.get();
    layout.PlaceAddonColumn(item.index, item.id);
    EXPECT_EQ(Picture(layout.columns), item.expected);
    for (const TColumnSetting& column : layout.columns) {
      if (column.column_type == ctAddon) {
        EXPECT_EQ(column.addon.get(), record);
      }
    }
  }
}

TEST(PreviewAccuracy, OneValueForEveryLayout) {
  EXPECT_EQ(TLogViewerSettingData::GetPreviewAccuracy(), 0);
  TLogViewerSettingData first;
  TLogViewerSettingData second;
  first.SetPreviewAccuracy(1);
  EXPECT_EQ(second.GetPreviewAccuracy(), 1);
  second.SetPreviewAccuracy(7);
  EXPECT_EQ(first.GetPreviewAccuracy(), 7);
  first.Initialize();
  EXPECT_EQ(first.GetPreviewAccuracy(), 7);
  // Puts back the 0 that the first check of this test expects, because neither a new layout nor
  // Initialize resets the shared value.
  TLogViewerSettingData::SetPreviewAccuracy(0);
}

}  // namespace
