/*
 * Checks the default tabs and columns of each log type, the lookup from type to index, and the
 * functions that copy flags between settings. Defaults come from the V constructor for tabs and
 * from SetDefaultSoilEditColumns for columns. The flags are listed once as member pointers, and
 * the tests loop over these lists, so a flag missing from a list goes unchecked in the loops. The
 * copy tests fill source and destination with opposite values, so each result shows which side it
 * came from.
 */
#include "Soileditviewsetting.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

using V = TSoilEditViewSetting;
using C = TSoilEditColumns;

// The tab flags alone. auto_ime, auto_combo, enter_mode, hide_unused_tab and
// core_aquisition_rate_indipended are left out, because the copies must not touch them. The size
// has to match the entries: a larger one would leave null member pointers that the loops then use.
constexpr std::array<bool V::*, 20> kTabs = {
    &V::basic_info,   &V::info_dates,    &V::rock_soil,     &V::fault,         &V::formation_rock_era,
    &V::spt,          &V::site_test,     &V::permeability,  &V::loading,       &V::ps_wave,
    &V::lugeon,       &V::ground_water,  &V::other_test,    &V::sampling,      &V::core_mass,
    &V::drilling_data, &V::max_core_rqd, &V::pore_protection, &V::protection_measurement, &V::remark_free};
// The tabs that the per-type copy always switches on.
constexpr std::array<bool V::*, 9> kForcedTabs = {&V::basic_info, &V::info_dates, &V::rock_soil,
                                                  &V::permeability, &V::loading, &V::ps_wave,
                                                  &V::lugeon, &V::ground_water, &V::other_test};

// The column flags alone; the three options show_command_panel, force_show_inputed_column and
// auto_line_edge are set and checked by name.
constexpr std::array<bool C::*, 18> kColumns = {
    &C::depth,       &C::rock_name,     &C::enh_depth,   &C::eng_class,   &C::color,
    &C::weather,     &C::altaration,    &C::crush,       &C::hard_sediment, &C::core_shape,
    &C::crack_state, &C::dencity,       &C::consistency, &C::rock_class,  &C::observed_article,
    &C::observed_upper_depth, &C::observed_lower_depth, &C::observed_line};
// The columns that the per-type copy switches on. enh_depth is not one of them, although the
// defaults have it on for type 0.
constexpr std::array<bool C::*, 5> kForcedColumns = {&C::depth, &C::rock_name, &C::observed_article,
                                                     &C::observed_upper_depth, &C::observed_lower_depth};

// Compares member pointers, not flag values, so it tells whether a flag is listed whatever any
// object holds.
template <class R, size_t N>
bool Contains(const std::array<bool R::*, N>& list, bool R::*member) {
  for (bool R::*m : list)
    if (m == member) return true;
  return false;
}

// Members outside kTabs keep the defaults of type 0, such as auto_ime on and enter_mode 3.
V AllTabs(bool on) {
  V v(0);
  for (bool V::*m : kTabs) v.*m = on;
  return v;
}

// Unlike AllTabs, this also sets the three options, so a test that needs other values must set
// them afterwards.
C AllColumns(bool on) {
  C c;
  for (bool C::*m : kColumns) c.*m = on;
  c.show_command_panel = c.force_show_inputed_column = c.auto_line_edge = on;
  return c;
}

// Returns the defaults by value, so that two types can be compared in one expression.
C ColumnsOf(std::int32_t logType) {
  C c;
  SetDefaultSoilEditColumns(c, logType);
  return c;
}

// Type 0 together with the eight single flags.
constexpr std::array<std::int32_t, 9> kAllTypes = {0, 1, 2, 4, 8, 16, 32, 64, 128};

}  // namespace

// The index is the position of the one set bit, from 1 at 0 to 128 at 7. Two bits, as in 3 = 1 +
// 2, give -1, and so does a single bit above 128, as in 256 or INT32_MIN.
TEST(LogTypes, OnlyTheEightSingleFlagsHaveAnIndex) {
  const struct {
    std::int32_t type;
    int index;
  } cases[] = {{1, 0}, {2, 1}, {4, 2}, {8, 3}, {16, 4}, {32, 5}, {64, 6}, {128, 7}, {0, -1}, {3, -1},
               {5, -1}, {0x1002, -1}, {256, -1}, {-1, -1}, {INT32_MIN, -1}, {0x7fffffff, -1}};
  for (const auto& c : cases) EXPECT_EQ(LogTypeIndex(c.type), c.index) << c.type;
  EXPECT_EQ(LogTypeName(0), QStringLiteral("jacic_rock"));
  // The argument is the index, not the flag: 7 is the index of type 128.
  EXPECT_EQ(LogTypeName(7), QStringLiteral("slide_spt_2015"));
  EXPECT_EQ(LogTypeSetName(2), QStringLiteral("old_slide"));
  EXPECT_EQ(LogTypeSetName(4), QStringLiteral("soil_all_2015"));
}

TEST(SoilEditDefaults, TypeZeroAndEveryOtherValueGetColumnZero) {
  V zero(0);
  // Column 0 of the tab table: the always-shown tabs and the in-situ sub-sheets only.
  for (bool V::*m : kTabs) EXPECT_EQ(zero.*m, Contains(kForcedTabs, m));
  EXPECT_TRUE(zero.auto_ime);
  EXPECT_FALSE(zero.auto_combo);
  EXPECT_EQ(zero.enter_mode, 3);
  EXPECT_FALSE(zero.hide_unused_tab);
  EXPECT_FALSE(zero.core_aquisition_rate_indipended);
  const C columns = ColumnsOf(0);
  // Type 0 shows the forced columns plus enh_depth and color; the others must be off.
  for (bool C::*m : kColumns)
    EXPECT_EQ(columns.*m, Contains(kForcedColumns, m) || m == &C::enh_depth || m == &C::color);
  EXPECT_TRUE(columns.show_command_panel && columns.force_show_inputed_column && columns.auto_line_edge);

  // 0x1002 contains the flag 2 but must not get the defaults of type 2: the whole value has to
  // match a known type.
  for (std::int32_t type : {3, 5, 0x1002, 256, -8}) {
    EXPECT_EQ(V(type), zero) << type;
    EXPECT_EQ(ColumnsOf(type), columns) << type;
  }
}

// Tabs and columns are paired differently. Types 2 and 32 share their tabs but not their columns,
// while 16 and 32 share their columns but not their tabs.
TEST(SoilEditDefaults, TypesShareTheirDefaultsInPairs) {
  EXPECT_EQ(V(1), V(8));
  EXPECT_EQ(V(2), V(32));
  EXPECT_EQ(V(4), V(64));
  EXPECT_EQ(ColumnsOf(1), ColumnsOf(8));
  EXPECT_EQ(ColumnsOf(16), ColumnsOf(32));
  EXPECT_EQ(ColumnsOf(64), ColumnsOf(128));
  // And no other pair: every other type has a set of its own.
  for (std::int32_t a : kAllTypes)
    for (std::int32_t b : kAllTypes) {
      // Takes each pair once and skips a type paired with itself.
      if (a >= b) continue;
      const bool tabPair = (a == 1 && b == 8) || (a == 2 && b == 32) || (a == 4 && b == 64);
      const bool columnPair = (a == 1 && b == 8) || (a == 16 && b == 32) || (a == 64 && b == 128);
      // Compares both ways, so a pair that is equal by accident fails just like a listed pair that
      // differs.
      EXPECT_EQ(V(a) == V(b), tabPair) << a << " " << b;
      EXPECT_EQ(ColumnsOf(a) == ColumnsOf(b), columnPair) << a << " " << b;
    }
}

TEST(SoilEditDefaults, TypeSpecificValuesFollowTheTables) {
  // Samples of the tab table. Several flags appear with both results, such as pore_protection, on
  // for 64 and off for 128, so a constant value would not pass.
  const struct {
    std::int32_t type;
    bool V::*tab;
    bool on;
  } tabs[] = {{4, &V::fault, true},          {8, &V::fault, false},          {128, &V::spt, true},
              {16, &V::spt, false},          {1, &V::site_test, true},       {16, &V::sampling, true},
              {128, &V::sampling, false},    {16, &V::drilling_data, true},  {16, &V::max_core_rqd, false},
              {128, &V::pore_protection, false}, {64, &V::pore_protection, true}, {128, &V::protection_measurement, true},
              {8, &V::protection_measurement, false}};
  for (const auto& c : tabs) EXPECT_EQ(V(c.type).*c.tab, c.on) << c.type;
  const struct {
    std::int32_t type;
    bool C::*column;
    bool on;
  } columns[] = {{16, &C::eng_class, true},    {8, &C::eng_class, false},   {64, &C::crush, true},
                 {8, &C::crush, false},        {1, &C::crack_state, true},  {4, &C::crack_state, false},
                 {2, &C::dencity, true},       {64, &C::dencity, false},    {128, &C::consistency, true},
                 {4, &C::consistency, false},  {8, &C::rock_class, true},   {2, &C::weather, false},
                 {1, &C::observed_line, true}, {0, &C::observed_line, false}};
  for (const auto& c : columns) EXPECT_EQ(ColumnsOf(c.type).*c.column, c.on) << c.type;
}

// Holds for type 0 as well as for the eight styles, so a new style must keep these flags off and
// the forced ones on.
TEST(SoilEditDefaults, UserChosenTabsAreNeverOnByDefault) {
  for (std::int32_t type : kAllTypes) {
    const V v(type);
    EXPECT_FALSE(v.formation_rock_era || v.core_mass || v.remark_free) << type;
    EXPECT_FALSE(v.hide_unused_tab || v.core_aquisition_rate_indipended) << type;
    for (bool V::*m : kForcedTabs) EXPECT_TRUE(v.*m) << type;
    const C c = ColumnsOf(type);
    for (bool C::*m : kForcedColumns) EXPECT_TRUE(c.*m) << type;
  }
}

TEST(SoilEditCopies, UserTabCopyForcesTheFixedTabsAndKeepsTheDestinationsOwnMembers) {
  V dest = AllTabs(false);
  // The destination's own members differ from the source's: enter_mode is 1 here and 2 there, so a
  // member copied by mistake shows up.
  dest.auto_ime = false;
  dest.auto_combo = true;
  dest.enter_mode = 1;
  dest.hide_unused_tab = true;
  dest.core_aquisition_rate_indipended = true;
  V source = AllTabs(false);
  source.auto_ime = true;
  source.auto_combo = false;
  source.enter_mode = 2;
  CopyUserTabs(dest, source);
  // With each tab off on both sides, a tab that is on afterwards can have come from the forcing
  // alone.
  for (bool V::*m : kTabs) EXPECT_EQ(dest.*m, Contains(kForcedTabs, m));
  EXPECT_FALSE(dest.auto_ime);
  EXPECT_TRUE(dest.auto_combo);
  EXPECT_EQ(dest.enter_mode, 1);
  EXPECT_TRUE(dest.hide_unused_tab);
  EXPECT_TRUE(dest.core_aquisition_rate_indipended);

  // The second copy has each tab on in the source, which shows that the tabs outside the forced
  // list follow it.
  CopyUserTabs(dest, AllTabs(true));
  for (bool V::*m : kTabs) EXPECT_TRUE(dest.*m);

  // The plain tab copy takes every tab as it is, and nothing else.
  V plain = AllTabs(true);
  plain.enter_mode = 0;
  plain.hide_unused_tab = true;
  // The source has each tab off and enter_mode 2. The forced tabs must go off too, and enter_mode
  // must stay 0.
  CopyTabFlags(plain, source);
  for (bool V::*m : kTabs) EXPECT_FALSE(plain.*m);
  EXPECT_EQ(plain.enter_mode, 0);
  EXPECT_TRUE(plain.hide_unused_tab);
}

TEST(SoilEditCopies, UserColumnCopyForcesTheFixedColumnsAndKeepsTheDestinationsOptions) {
  C dest = AllColumns(false);
  // Each option is the reverse of the one in the source, so a copied option would flip.
  dest.show_command_panel = true;
  dest.force_show_inputed_column = false;
  dest.auto_line_edge = true;
  C source = AllColumns(false);
  source.show_command_panel = false;
  source.force_show_inputed_column = true;
  source.auto_line_edge = false;
  CopyUserColumns(dest, source);
  // Both sides start with the columns off, so just the five forced ones may be on.
  for (bool C::*m : kColumns) EXPECT_EQ(dest.*m, Contains(kForcedColumns, m));
  EXPECT_FALSE(dest.enh_depth);  // shown fixed in the setup dialog, stored as the source holds it
  EXPECT_TRUE(dest.show_command_panel);
  EXPECT_FALSE(dest.force_show_inputed_column);
  EXPECT_TRUE(dest.auto_line_edge);

  CopyUserColumns(dest, AllColumns(true));
  for (bool C::*m : kColumns) EXPECT_TRUE(dest.*m);

  C plain = AllColumns(true);
  // The source has its three options off as well, so their staying on shows that the plain copy
  // leaves them alone. The forced columns get no special treatment here and go off with the rest.
  CopyColumnFlags(plain, AllColumns(false));
  for (bool C::*m : kColumns) EXPECT_FALSE(plain.*m);
  EXPECT_TRUE(plain.show_command_panel && plain.force_show_inputed_column && plain.auto_line_edge);
}
