/*
 * Checks the catalogue that ties a column kind's number to its stored key, to the log types that
 * offer it and to its captions. The key tests go from number to key and back, then try numbers and
 * texts the catalogue must refuse. The offer and caption tests walk tables whose rows hold one
 * entry per log type, matched by position with the shared list of log types. No test changes state
 * that another one reads.
 */
#include "Columncatalogue.h"

#include "LayoutTestSupport.h"

#include <array>

namespace {

// The position here is the index into each eight-entry row below, so a change of order must be
// made in those rows too. Index 3, for example, is ltRock2015 and matches the fourth value of a
// row.
constexpr std::array<std::int32_t, 8> kLogTypes = {ltRockOldJacic, ltSoilOldJacic, ltSlideOld, ltRock2015,
                                                   ltSoilAll2015,  ltSoilSpt2015,  ltSlideAll2015, ltSlideSpt2015};

TEST(ColumnCatalogue, EveryKindGoesToItsKeyAndBack) {
  // Starts at -1 because that number is a kind as well: the offer table below lists it as the
  // add-on column.
  for (std::int32_t type = -1; type < kColumnTypeCount; ++type) {
    const QString key = ColumnTypeToKey(type);
    ASSERT_FALSE(key.isEmpty()) << type;
    // -99 is no kind, so a lookup that reports success without setting its result is caught by the
    // comparison below.
    std::int32_t back = -99;
    ASSERT_TRUE(ColumnTypeFromKey(key, back)) << key.toStdString();
    // This also proves that keys are distinct: if two kinds shared one, the lookup could return
    // only one of their numbers.
    EXPECT_EQ(back, type) << key.toStdString();
  }
  // The round trip would pass with any consistent spelling, so a few keys are pinned literally.
  EXPECT_EQ(ColumnTypeToKey(ctAddon), u"addon"_s);
  EXPECT_EQ(ColumnTypeToKey(ctScale), u"scale"_s);
  EXPECT_EQ(ColumnTypeToKey(ctMesuringEquipment), u"mesuring_equipment"_s);
  EXPECT_EQ(ColumnTypeToKey(ctRemark), u"remark"_s);
}

TEST(ColumnCatalogue, NumbersOutsideTheCatalogueHaveTheEmptyKey) {
  // 48 follows the highest kind used in these tests, 47, and -2 lies just below the add-on kind,
  // so both edges of the range are covered.
  for (std::int32_t type : {48, -2, 1000, INT32_MIN}) EXPECT_TRUE(ColumnTypeToKey(type).isEmpty()) << type;
}

TEST(ColumnCatalogue, OnlyExactKeysAreKinds) {
  // Matching does not fold case, trim blanks or accept corrected spellings.
  for (const QString& text : {u"Remark"_s, u" remark"_s, u"remark "_s, u"REMARK"_s, u""_s, u"alteration1"_s,
                              u"alteration2"_s, u"hard_sediment"_s, u"core_acquisition_rate1"_s,
                              u"strum_rock_divisions"_s, u"ground_water_method"_s, u"measuring_equipment"_s,
                              u"measureing_equipment"_s, u"Addon"_s}) {
    std::int32_t type = 12345;
    EXPECT_FALSE(ColumnTypeFromKey(text, type)) << text.toStdString();
    // A failed lookup must leave the caller's variable as it was.
    EXPECT_EQ(type, 12345);
  }
}

// Correcting a spelling in the catalogue would make settings stored under these keys unreadable.
// Several corrected forms are among the texts refused above.
TEST(ColumnCatalogue, MisspeltKeysStandAsWritten) {
  const struct {
    const char16_t* key;
    std::int32_t type;
  } cases[] = {
      {u"altaration1", 9},          {u"altaration2", 15},           {u"hart_sediment", 11},
      {u"core_aquisition_rate1", 20}, {u"core_aquisition_rate2", 25}, {u"strum_rock_division", 24},
      {u"groung_water_method", 41}, {u"mesuring_equipment", 43},
  };
  for (const auto& c : cases) {
    std::int32_t type = -99;
    EXPECT_TRUE(ColumnTypeFromKey(QString::fromUtf16(c.key), type));
    EXPECT_EQ(type, c.type);
  }
}

// Key and caption number cross over: core_images2 is kind 47 with caption 1, while core_images is
// kind 31 with caption 2. Making the digits agree would swap the two columns.
TEST(ColumnCatalogue, CorePhotoColumnsAreNumberedAgainstTheirCaptions) {
  std::int32_t type = -99;
  ASSERT_TRUE(ColumnTypeFromKey(u"core_images2"_s, type));
  EXPECT_EQ(type, 47);
  EXPECT_EQ(ColumnTypeCaption(47, ltRock2015), u"コア写真1"_s);
  ASSERT_TRUE(ColumnTypeFromKey(u"core_images"_s, type));
  EXPECT_EQ(type, 31);
  EXPECT_EQ(ColumnTypeCaption(31, ltSoilOldJacic), u"コア写真2"_s);
}

TEST(ColumnCatalogue, OfferOfKindsFollowsTheLogType) {
  // Columns: rock_old_jacic, soil_old_jacic, slide_old, rock_2015, soil_all_2015,
  // soil_spt_2015, slide_all_2015, slide_spt_2015.
  const struct {
    std::int32_t type;
    std::array<bool, 8> offered;
  } cases[] = {
      {2, {true, true, false, true, true, true, true, true}},      // thickness
      {8, {false, false, false, true, true, true, true, true}},    // weathering1
      {25, {false, false, true, false, false, false, false, false}},  // core_aquisition_rate2
      {39, {true, false, true, true, true, true, true, true}},     // dates_water_info
      {45, {false, true, false, false, false, true, false, false}},  // date
      {-1, {true, true, true, true, true, true, true, true}},      // addon
  };
  // Kind 45, for example, is true at indexes 1 and 5, so only ltSoilOldJacic and ltSoilSpt2015
  // offer it.
  for (const auto& c : cases)
    for (std::size_t i = 0; i < kLogTypes.size(); ++i)
      EXPECT_EQ(IsColumnTypeOffered(c.type, kLogTypes[i]), c.offered[i]) << c.type << " in " << kLogTypes[i];
  EXPECT_FALSE(IsColumnTypeOffered(0, 3));   // no single log type
  EXPECT_FALSE(IsColumnTypeOffered(48, ltRock2015));
}

TEST(ColumnCatalogue, CaptionsDependOnTheLogTypeWhereTheyDiffer) {
  const struct {
    std::int32_t type;
    std::array<const char16_t*, 8> captions;  // by log type as above; empty where none is given
  } cases[] = {
      {4,
       {u"模様", u"模様", u"模様", u"工学的地質区分名(模様)", u"現場土質名(模様)", u"現場土質名(模様)",
        u"工学的地質区分名・現場土質名(模様)", u"工学的地質区分名・現場土質名(模様)"}},
      {5,
       {u"岩種区分", u"土質区分", u"地質区分", u"工学的地質区分名", u"現場土質名", u"現場土質名",
        u"工学的地質区分名・現場土質名", u"工学的地質区分名・現場土質名"}},
      {13, {u"割れ目区分", u"割れ目区分", u"", u"割れ目の状態", u"割れ目の状態", u"割れ目の状態", u"割れ目の状態", u"割れ目の状態"}},
      {29, {u"地下水位", u"地下水位", u"", u"地下水位", u"孔内水位", u"孔内水位", u"孔内水位", u"孔内水位"}},
  };
  for (const auto& c : cases)
    for (std::size_t i = 0; i < kLogTypes.size(); ++i)
      EXPECT_EQ(ColumnTypeCaption(c.type, kLogTypes[i]), QString::fromUtf16(c.captions[i]))
          << c.type << " in " << kLogTypes[i];
}

TEST(ColumnCatalogue, GraphTestColumnIsCaptionedPerGraph) {
  // One kind serves several graphs, so the kind alone gives no caption and the graph's index has
  // to be used instead.
  EXPECT_TRUE(ColumnTypeCaption(ctGraphTests, ltRock2015).isEmpty());
  EXPECT_TRUE(ColumnTypeCaption(ctAddon, ltRock2015).isEmpty());
  EXPECT_EQ(GraphTestColumnCaption(0), u"標準貫入試験"_s);
  EXPECT_EQ(GraphTestColumnCaption(2), u"標準貫入試験-PS検層複合図"_s);
  EXPECT_EQ(GraphTestColumnCaption(7), u"原位置試験(グラフ)2"_s);
  // Index 7 above still has a caption, so 8 and -1 are the nearest indexes outside the range.
  EXPECT_TRUE(GraphTestColumnCaption(8).isEmpty());
  EXPECT_TRUE(GraphTestColumnCaption(-1).isEmpty());
}

}  // namespace
