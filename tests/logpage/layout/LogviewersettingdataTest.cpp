/*
 * Checks how a log layout gets its columns: the defaults taken from the tables behind
 * DefaultColumnTable, their fitting to the page, and what a change of type, page width, order or
 * add-ons does to them. The tests build a TLogViewerSettingData, change it through its methods or
 * fields and compare kinds, left edges and widths with fixed numbers. One rule runs through them:
 * the shown columns follow one another up to 19000 on the 210 page or 27700 on the 297 page, and
 * the observed articles take the remainder. Fake add-ons have to exist before a layout is
 * constructed, because the constructor places their columns.
 */
#include "Columncatalogue.h"
#include "FakeAddons.h"
#include "LayoutTestSupport.h"
#include "Logviewerdefaultparam.h"
#include "Logviewersettingdata.h"

#include <utility>
#include <vector>

namespace {

// The same types as in the cases of EveryLogTypeFillsBothPagesWithItsTableColumns. A type added
// here has its block sums checked against its table, but needs an entry there as well to have its
// observed articles width checked.
const std::int32_t kLogTypes[] = {ltRockOldJacic, ltSoilOldJacic, ltSlideOld,    ltRock2015,
                                  ltSoilAll2015,  ltSoilSpt2015,  ltSlideAll2015, ltSlideSpt2015};

// A layout of the type on the page width with that type's untouched defaults.
TLogViewerSettingData DefaultLayout(std::int32_t logType, std::int32_t pageWidth) {
  // The page width goes first so that the defaults come straight from that page's table values.
  // The other way round, 210 mm values would be converted and truncated, and a 565 would arrive as
  // 799 instead of the table's 800. Forcing the type matters for ltRock2015: a new layout has that
  // type already, and an unforced call would leave the converted widths.
  TLogViewerSettingData layout;
  layout.SetPageWidth(pageWidth);
  layout.SetLogType(logType, true);
  return layout;
}

// Hidden columns are skipped, so an index into the result is not an index into layout.columns.
// ShownX skips the same ones, which lets the two results be read side by side.
std::vector<std::int32_t> ShownKinds(const TLogViewerSettingData& layout) {
  std::vector<std::int32_t> kinds;
  for (const TColumnSetting& column : layout.columns)
    if (column.show) kinds.push_back(column.column_type);
  return kinds;
}

std::vector<std::int32_t> ShownX(const TLogViewerSettingData& layout) {
  std::vector<std::int32_t> x;
  for (const TColumnSetting& column : layout.columns)
    if (column.show) x.push_back(column.x0);
  return x;
}

// Hidden columns are included, so the result shows the order of the whole list. Add-on columns
// appear as ctAddon and cannot be told apart here.
std::vector<std::int32_t> Kinds(const TLogViewerSettingData& layout) {
  std::vector<std::int32_t> kinds;
  for (const TColumnSetting& column : layout.columns) kinds.push_back(column.column_type);
  return kinds;
}

TEST(LayoutDefaults, NewLayoutIsARock2015LogOnA210Page) {
  // The constructor alone must give this state. Initialize and a forced SetLogType are compared
  // with such a fresh layout further down.
  const TLogViewerSettingData layout;
  EXPECT_EQ(layout.log_type, ltRock2015);
  EXPECT_EQ(layout.page_width, pwA4);
  EXPECT_EQ(layout.scale, 100);
  EXPECT_EQ(layout.output_lang, olJapanese);
  EXPECT_EQ(layout.log_bottom, lbAutomatic);
  EXPECT_EQ(layout.bottom.GetValue(), 2000000);
  EXPECT_EQ(layout.margin_bottom, 10);
  EXPECT_EQ(layout.page_type, ptSingle);
  EXPECT_TRUE(layout.page_no);
  EXPECT_EQ(layout.rock_class_color_bandwidth, 300);
  for (const TFixFloat* font : {&layout.minimam_depth_font_point, &layout.minimam_article_font_point,
                                &layout.default_article_font_point}) {
    // The kind is the same for the three fonts, but the texts differ: 8.0 for the default article
    // font and 5.0 for the two minimum ones. The address tells which font the loop has reached.
    EXPECT_EQ(font->GetKind(), kKindTFixFloat);
    EXPECT_EQ(font->GetText(), font == &layout.default_article_font_point ? u"8.0"_s : u"5.0"_s);
  }
  EXPECT_EQ(layout.stump_list.Stumps.size(), 3);
  EXPECT_EQ(layout.legend_setting.items.size(), std::size_t(kLegendItemCount));
  EXPECT_TRUE(layout.hach_data.rock.empty());
  EXPECT_TRUE(layout.rock_class_color_setting.Items.isEmpty());
  EXPECT_FALSE(layout.preview_mode);
  // Hidden columns count too: 48 are in the list, 19 of them shown.
  EXPECT_EQ(layout.columns.size(), std::size_t(48));
}

TEST(LayoutDefaults, Rock2015ColumnsOnA210PageStandWhereTheyBelong) {
  const TLogViewerSettingData layout;
  EXPECT_EQ(ShownKinds(layout),
            (std::vector<std::int32_t>{ctScale, ctElevation, ctDepth, ctLog, ctLayerName, ctColor, ctWeathering1,
                                       ctAltaration1, ctHartSediment, ctCoreShape, ctCrackState,
                                       ctRockClassification1, ctCoreAndRqd, ctObservedArticle, ctWaterLevel,
                                       ctGraphTests, ctTests, ctLaboratoryTests, ctDrillingInfo2}));
  // A left edge is the previous one plus that column's width. The observed articles start at 7470
  // and are 3420 wide, so the water level follows at 10890; the graph tests at 11310 with 4240 put
  // the tests column at 15550.
  EXPECT_EQ(ShownX(layout), (std::vector<std::int32_t>{0, 520, 1280, 1930, 2530, 3380, 3900, 4250, 4600, 4950,
                                                       5300, 5650, 6070, 7470, 10890, 11310, 15550, 15970,
                                                       16460}));
  EXPECT_EQ(layout.FindColumn(ctObservedArticle)->width, 3420);
  EXPECT_EQ(layout.FindColumn(ctGraphTests)->width, 4240);
  // 16460 + 2540 = 19000, the right limit of the columns on the 210 page.
  EXPECT_EQ(layout.FindColumn(ctDrillingInfo2)->x0 + layout.FindColumn(ctDrillingInfo2)->width, 19000);
}

TEST(LayoutDefaults, SoilSpt2015OnA297PageStandsWhereItBelongs) {
  TLogViewerSettingData layout;
  // An unforced SetLogType is enough after this, as the type really changes from ltRock2015. The
  // width is set beforehand so that the 297 values come from the table and not from a conversion.
  layout.SetPageWidth(pwA3);
  layout.SetLogType(ltSoilSpt2015, false);
  EXPECT_EQ(ShownKinds(layout),
            (std::vector<std::int32_t>{ctScale, ctElevation, ctDepth, ctLog, ctLayerName, ctEngineer, ctColor,
                                       ctDensity, ctConsistency, ctObservedArticle, ctWaterLevel, ctGraphTests,
                                       ctSampling, ctLaboratoryTests, ctDate}));
  EXPECT_EQ(ShownX(layout), (std::vector<std::int32_t>{0, 800, 1900, 2900, 3800, 5000, 5800, 6600, 7200, 7800,
                                                       13600, 14200, 22400, 24800, 26800}));
  // These widths agree with the edges above: 7800 + 5800 = 13600 for the water level and 14200 +
  // 8200 = 22400 for the sampling.
  EXPECT_EQ(layout.FindColumn(ctObservedArticle)->width, 5800);
  EXPECT_EQ(layout.FindColumn(ctGraphTests)->width, 8200);
}

// Every log type on both pages: the shown columns of the table in table order, at their table
// widths (the observed articles taking the rest), one after the other up to the page's edge.
TEST(LayoutDefaults, EveryLogTypeFillsBothPagesWithItsTableColumns) {
  // The fitted width of the observed articles cannot be read from the table, so it is given here,
  // the 297 page first. It is what remains of 27700 or 19000 once the other shown columns, and the
  // gap of the old slide type, have been taken off.
  const struct {
    std::int32_t logType;
    std::int32_t observed297, observed210;
  } cases[] = {
      {ltRockOldJacic, 5400, 3480}, {ltSoilOldJacic, 5100, 3270}, {ltSlideOld, 4800, 3670},
      {ltRock2015, 5300, 3420},     {ltSoilAll2015, 6300, 4180},  {ltSoilSpt2015, 5800, 3700},
      {ltSlideAll2015, 4200, 2680}, {ltSlideSpt2015, 5200, 3340},
  };
  for (const auto& c : cases) {
    for (std::int32_t pageWidth : {std::int32_t(pwA4), std::int32_t(pwA3)}) {
      SCOPED_TRACE(testing::Message() << "log type " << c.logType << ", page " << pageWidth);
      const TLogViewerSettingData layout = DefaultLayout(c.logType, pageWidth);
      const TDefaultColumnParam* table = DefaultColumnTable(c.logType);
      std::vector<std::int32_t> expectedKinds;
      // Walks along the page as the layout should have done and holds the expected left edge of
      // the next shown column.
      std::int32_t x = 0;
      std::size_t place = 0;
      // Without add-ons the list holds just the rows of the table, so the row i and the place in
      // the list run together. A wrong length ends the test before the list is indexed.
      ASSERT_EQ(layout.columns.size(), std::size_t(48));
      for (int i = 0; table[i].column_type != kDefaultColumnEnd; ++i, ++place) {
        const TColumnSetting& column = layout.columns[place];
        ASSERT_EQ(column.column_type, table[i].column_type);
        EXPECT_EQ(column.show, table[i].show);
        // The old slide type leaves 100 free in front of drilling_info1 although that column is
        // hidden, so the gap has to be added before hidden columns are skipped.
        if (c.logType == ltSlideOld && column.column_type == ctDrillingInfo1) x += 100;
        if (!column.show) continue;
        expectedKinds.push_back(column.column_type);
        const std::int32_t tableWidth = pageWidth == pwA3 ? table[i].width_297 : table[i].width_210;
        if (column.column_type == ctObservedArticle)
          EXPECT_EQ(column.width, pageWidth == pwA3 ? c.observed297 : c.observed210);
        else
          EXPECT_EQ(column.width, tableWidth) << column.column_type;
        EXPECT_EQ(column.x0, x) << column.column_type;
        x += column.width + column.space;
      }
      // The columns and the gap must fill the width exactly; even one unit lost to rounding would
      // show here.
      EXPECT_EQ(x, pageWidth == pwA3 ? 27700 : 19000);
      EXPECT_EQ(ShownKinds(layout), expectedKinds);
    }
  }
}

TEST(LayoutDefaults, SlideOldLeavesAGapBeforeTheHiddenDrillingRecord) {
  const TLogViewerSettingData layout = DefaultLayout(ltSlideOld, pwA4);
  const TColumnSetting* drilling = layout.FindColumn(ctDrillingInfo1);
  ASSERT_TRUE(drilling);
  EXPECT_FALSE(drilling->show);
  const TColumnSetting* laboratory = layout.FindColumn(ctLaboratoryTests);  // hidden; sampling hidden too
  ASSERT_TRUE(laboratory);
  // The shown column before the gap is the tests column, the one after it the source volume.
  const TColumnSetting* before = layout.FindColumn(ctGraphTests);
  const TColumnSetting* tests = layout.FindColumn(ctTests);
  const TColumnSetting* after = layout.FindColumn(ctSourceVolume);
  EXPECT_FALSE(before->show);
  EXPECT_FALSE(tests->show);
  ASSERT_TRUE(after->show);
  // With the graph tests and tests columns hidden in this type, this one becomes the left
  // neighbour of the gap, so the 100 is measured from its right edge.
  const TColumnSetting* simpleSpt = layout.FindColumn(ctSimpleSpt);
  ASSERT_TRUE(simpleSpt->show);
  // simple_spt is the last shown column ahead of drilling_info1.
  EXPECT_EQ(after->x0, simpleSpt->x0 + simpleSpt->width + 100);
}

TEST(LayoutDefaults, UnknownLogTypeTakesTheSoilSptTableWithSptShownAndSetC) {
  TLogViewerSettingData layout;
  // The number stays in log_type although the columns come from another type's table, so code that
  // reads log_type must cope with a value that has no table of its own.
  layout.SetLogType(3, false);
  EXPECT_EQ(layout.log_type, 3);
  const TLogViewerSettingData soil = DefaultLayout(ltSoilSpt2015, pwA4);
  EXPECT_EQ(layout.columns, soil.columns);
  const TViewerSptSetting& spt = layout.graph_tests.spt;
  EXPECT_TRUE(spt.show);
  EXPECT_FALSE(spt.show_sub_gauge);
  EXPECT_EQ(spt.width, 5800);
  EXPECT_EQ((std::vector<std::int32_t>{spt.depth_width, spt.times_width, spt.total_width, spt.n_value_width,
                                       spt.fifty_times_width, spt.free_times_width}),
            (std::vector<std::int32_t>{440, 350, 420, 350, 350, 350}));
}

TEST(LayoutDefaults, SptStyleSurvivesAndChoosesTheSubWidthSet) {
  // The widths depend on type and style together. With the normal style the 2015 slide type gets a
  // narrower set, for example 400 instead of 500 for times, while sdtForceOld gives it the same
  // widths and sub gauge as the old soil type.
  const struct {
    std::int32_t logType;
    std::int32_t style;
    bool subGauge;
    std::vector<std::int32_t> widths297;  // depth, times, total, n value, fifty, free
  } cases[] = {
      {ltSoilSpt2015, sdtNormal, false, {600, 500, 600, 500, 500, 500}},
      {ltSoilSpt2015, sdtSimple, true, {600, 500, 600, 500, 500, 500}},
      {ltSlideSpt2015, sdtNormal, false, {600, 400, 500, 500, 400, 400}},
      {ltSlideSpt2015, sdtForceOld, true, {600, 500, 600, 500, 500, 500}},
      {ltSoilOldJacic, sdtNormal, true, {600, 500, 600, 500, 500, 500}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "log type " << c.logType << ", style " << c.style);
    TLogViewerSettingData layout;
    layout.SetPageWidth(pwA3);
    // Set before the type because SetLogType reads the style to pick the widths. Assigned
    // afterwards, it would leave the widths chosen for the earlier style in place.
    layout.graph_tests.spt.type = c.style;
    layout.SetLogType(c.logType, true);
    const TViewerSptSetting& spt = layout.graph_tests.spt;
    EXPECT_EQ(spt.type, c.style);
    EXPECT_EQ(spt.show_sub_gauge, c.subGauge);
    EXPECT_EQ((std::vector<std::int32_t>{spt.depth_width, spt.times_width, spt.total_width, spt.n_value_width,
                                         spt.fifty_times_width, spt.free_times_width}),
              c.widths297);
  }
  // Set A on a 210 mm page differs from set C only in the total.
  TLogViewerSettingData old = DefaultLayout(ltSoilOldJacic, pwA4);
  EXPECT_EQ(old.graph_tests.spt.total_width, 430);
}

// The block defaults add up to the table widths of their columns.
TEST(LayoutDefaults, BlockDefaultsMatchTheTableWidthsOfTheirColumns) {
  for (std::int32_t logType : kLogTypes) {
    for (std::int32_t pageWidth : {std::int32_t(pwA4), std::int32_t(pwA3)}) {
      SCOPED_TRACE(testing::Message() << "log type " << logType << ", page " << pageWidth);
      TLogViewerSettingData layout = DefaultLayout(logType, pageWidth);
      // Recomputes the column widths from the block settings and overwrites the values taken from
      // the table, so the comparison below sets the blocks against the table.
      layout.UpdateColumnWidths();
      const TDefaultColumnParam* table = DefaultColumnTable(logType);
      for (int i = 0; table[i].column_type != kDefaultColumnEnd; ++i) {
        const std::int32_t kind = table[i].column_type;
        // The drilling record is not among these kinds because its items need not add up to the
        // table width: in rock_2015 nine items of 280 make 2520, where the table has 2540.
        if (kind != ctGraphTests && kind != ctDatesWaterInfo && kind != ctPoreProtection) continue;
        const TColumnSetting* column = layout.FindColumn(kind);
        ASSERT_TRUE(column);
        if (!column->show) continue;
        EXPECT_EQ(column->width, pageWidth == pwA3 ? table[i].width_297 : table[i].width_210) << kind;
      }
    }
  }
}

TEST(LayoutLogType, SameTypeKeepsUserChangesUnlessForced) {
  TLogViewerSettingData layout;
  layout.columns[0].width = 999;
  layout.graph_tests.lugeon.value_width = 1;
  // Unforced and with the current type, the call keeps the edits in columns and blocks alike. The
  // forced call below discards both, which makes it the way back to a type's defaults.
  layout.SetLogType(ltRock2015, false);
  EXPECT_EQ(layout.columns[0].width, 999);
  EXPECT_EQ(layout.graph_tests.lugeon.value_width, 1);
  layout.SetLogType(ltRock2015, true);
  EXPECT_EQ(layout, TLogViewerSettingData());
}

// Going from 297 to 210 divides by about 1.414 and cuts off the fraction: 800 gives about 565.7,
// stored as 565, and 1000 gives 707. On the way back 565 gives about 799.0 and 707 about 999.8, so
// both end one short. Switching the page back and forth therefore does not restore the widths.
TEST(LayoutPageWidth, RoundTripTruncatesEveryWidth) {
  TLogViewerSettingData layout = DefaultLayout(ltSoilSpt2015, pwA3);
  ASSERT_EQ(layout.FindColumn(ctScale)->width, 800);
  ASSERT_EQ(layout.FindColumn(ctDepth)->width, 1000);
  layout.SetPageWidth(pwA4);
  EXPECT_EQ(layout.page_width, pwA4);
  EXPECT_EQ(layout.FindColumn(ctScale)->width, 565);
  EXPECT_EQ(layout.FindColumn(ctDepth)->width, 707);
  EXPECT_EQ(layout.FindColumn(ctThickness)->x0, 0);  // hidden
  // After the loop this holds the right edge of the last shown column. The observed articles
  // absorb what truncation took from the others, so the page is still filled exactly.
  std::int32_t end = 0;
  for (const TColumnSetting& column : layout.columns)
    if (column.show) end = column.x0 + column.width + column.space;
  EXPECT_EQ(end, 19000);
  // Widths inside the blocks must be converted along with the columns, with the same loss: 565
  // here, 799 after the way back.
  EXPECT_EQ(layout.sampling.depth_width, 565);
  layout.SetPageWidth(pwA3);
  EXPECT_EQ(layout.FindColumn(ctScale)->width, 799);
  EXPECT_EQ(layout.FindColumn(ctDepth)->width, 999);
  EXPECT_EQ(layout.sampling.depth_width, 799);
}

TEST(LayoutPageWidth, CurrentWidthDoesNothingNotEvenARefit) {
  TLogViewerSettingData layout;
  layout.columns[0].width = 1234;  // a re-fit would narrow the observed articles
  // Copied after the edit. A re-fit would take the extra 714 from the observed articles, 3420
  // becoming 2706, and the layout would no longer match this copy.
  const TLogViewerSettingData before = layout;
  layout.SetPageWidth(pwA4);
  EXPECT_EQ(layout, before);
}

TEST(LayoutColumnOrder, SwappedColumnsAreNoticedAndRestored) {
  TLogViewerSettingData layout;
  const std::vector<std::int32_t> defaults = Kinds(layout);
  EXPECT_FALSE(layout.IsColumnOrderChanged());
  // Swapping entries by hand leaves their x0 values as they were. ResetColumnOrder must therefore
  // lay the columns out again as well, which the ShownX comparison with a fresh layout checks.
  std::swap(layout.columns[1], layout.columns[3]);
  EXPECT_TRUE(layout.IsColumnOrderChanged());
  EXPECT_TRUE(layout.ResetColumnOrder());
  EXPECT_EQ(Kinds(layout), defaults);
  EXPECT_FALSE(layout.IsColumnOrderChanged());
  EXPECT_EQ(ShownX(layout), ShownX(TLogViewerSettingData()));

  // A list that ends before the table does.
  layout.columns.pop_back();
  // A list one column short counts as changed even though the remaining columns stand in default
  // order.
  EXPECT_TRUE(layout.IsColumnOrderChanged());
}

TEST(LayoutColumnOrder, DuplicatedColumnMakesTheResetFailWithTheListUntouched) {
  TLogViewerSettingData layout;
  // A second entry of the same column makes 49, which do not fit the default order. The swap below
  // gives the reset something to do, so that work done before the refusal would show in the
  // comparison.
  layout.columns.push_back(layout.columns[4]);
  std::swap(layout.columns[1], layout.columns[2]);
  const TColumnSettingList before = layout.columns;
  EXPECT_FALSE(layout.ResetColumnOrder());
  EXPECT_EQ(layout.columns, before);
}

TEST(LayoutColumnOrder, ReorderPutsTheReplacementsInTheAnchorsPlaces) {
  TLogViewerSettingData layout;
  // The anchors name the places, 8, 9 and 10 in the default list, and the replacements fill them
  // in the order given. Both lists hold the same kinds here, so no column is lost.
  const std::vector<std::int32_t> anchors = {ctWeathering1, ctAltaration1, ctCrushingDegree};
  ASSERT_TRUE(layout.ReorderColumns(anchors, {ctCrushingDegree, ctWeathering1, ctAltaration1}));
  std::vector<std::int32_t> expected = Kinds(TLogViewerSettingData());
  expected[8] = ctCrushingDegree;
  expected[9] = ctWeathering1;
  expected[10] = ctAltaration1;
  EXPECT_EQ(Kinds(layout), expected);
  EXPECT_TRUE(layout.IsColumnOrderChanged());
  // Positions follow the new order: crushing degree is hidden, so weathering starts at its place.
  EXPECT_EQ(layout.columns[9].x0, 3900);
  // Weathering is 350 wide: 3900 + 350 = 4250.
  EXPECT_EQ(layout.columns[10].x0, 4250);

  // A replacement the list does not hold loses a column: refused.
  const TColumnSettingList before = layout.columns;
  EXPECT_FALSE(layout.ReorderColumns({ctScale}, {9999}));
  EXPECT_EQ(layout.columns, before);
  // Having nothing to move is a success and not an error.
  EXPECT_TRUE(layout.ReorderColumns({}, {}));
  EXPECT_EQ(layout.columns, before);
}

// For this type a reorder reports success and yet moves nothing, so a caller cannot take true as
// proof that the order has changed.
TEST(LayoutColumnOrder, SlideOldReorderSucceedsWithoutChange) {
  TLogViewerSettingData layout = DefaultLayout(ltSlideOld, pwA4);
  const TColumnSettingList before = layout.columns;
  EXPECT_TRUE(layout.ReorderColumns({ctWeathering1, ctAltaration1}, {ctAltaration1, ctWeathering1}));
  EXPECT_EQ(layout.columns, before);
}

TEST(LayoutColumnOrder, SwapColumnsExchangesTheLists) {
  TLogViewerSettingData rock;
  TLogViewerSettingData soil = DefaultLayout(ltSoilSpt2015, pwA3);
  const TColumnSettingList rockColumns = rock.columns;
  const TColumnSettingList soilColumns = soil.columns;
  // Just the column lists change hands. The log type stays with its layout, so rock now holds soil
  // columns under a rock type.
  rock.SwapColumns(soil);
  EXPECT_EQ(rock.columns, soilColumns);
  EXPECT_EQ(soil.columns, rockColumns);
  EXPECT_EQ(rock.log_type, ltRock2015);
  // A swap with itself must leave the list as it is, not empty it.
  rock.SwapColumns(rock);
  EXPECT_EQ(rock.columns, soilColumns);
}

TEST(LayoutColumnWidths, SimpleSptGraphLosesOnlyDepthAndTotal) {
  TLogViewerSettingData layout = DefaultLayout(ltSoilSpt2015, pwA3);
  TViewerSptSetting& spt = layout.graph_tests.spt;
  spt.type = sdtSimple;
  // Switched on to show that the simple style ignores it: its width is not among those taken off
  // the graph below.
  spt.show_fifty_times = true;
  layout.UpdateColumnWidths();
  EXPECT_EQ(spt.graph_width, spt.width - spt.depth_width - spt.total_width);
}

TEST(LayoutColumnWidths, OldLogTypesIgnoreTheFiftyBlowAndSelfSinkingColumns) {
  for (std::int32_t logType : {std::int32_t(ltSoilOldJacic), std::int32_t(ltSoilSpt2015)}) {
    TLogViewerSettingData layout = DefaultLayout(logType, pwA3);
    TViewerSptSetting& spt = layout.graph_tests.spt;
    spt.show_fifty_times = true;
    spt.show_free_times = true;
    layout.UpdateColumnWidths();
    // Both types have the same sub widths on the 297 page, so 600 + 600 + 500 + 3 * 500 = 3200
    // comes off the graph. The 2015 type also gives up 500 + 500 for the two columns switched on
    // here, 4200 in total.
    std::int32_t expected = spt.width - spt.depth_width - spt.total_width - spt.n_value_width - 3 * spt.times_width;
    if (logType == ltSoilSpt2015) expected -= spt.fifty_times_width + spt.free_times_width;
    EXPECT_EQ(spt.graph_width, expected) << logType;
  }
}

TEST(LayoutColumnWidths, HiddenLugeonIsRecomputedButNotCounted) {
  TLogViewerSettingData layout = DefaultLayout(ltSoilOldJacic, pwA3);
  TViewerLugeonSetting& lugeon = layout.graph_tests.lugeon;
  ASSERT_FALSE(lugeon.show);
  // Parts of 100 and 200 must give a block width of 300 even while the block is hidden, so that it
  // is right when the block is shown later. The column must not grow by it: with the 300 counted
  // it would be 11150 wide instead of 10850.
  lugeon.value_width = 100;
  lugeon.graph_width = 200;
  layout.graph_tests.blank1.graph_width += 50;
  layout.UpdateColumnWidths();
  EXPECT_EQ(lugeon.width, 300);
  EXPECT_EQ(layout.FindColumn(ctGraphTests)->width, 8200 + 700 + 1950);
  std::int32_t end = 0;
  for (const TColumnSetting& column : layout.columns)
    if (column.show) end = column.x0 + column.width + column.space;
  // UpdateColumnWidths fits the page again by itself; no separate LayoutColumns call is needed to
  // bring the last edge back to 27700.
  EXPECT_EQ(end, 27700);
}

TEST(LayoutColumnWidths, DrillingRecordAndMissingKindsAreHandled) {
  TLogViewerSettingData layout;  // rock_2015: all nine drilling items shown at 280
  layout.UpdateColumnWidths();
  // 2520 replaces the default 2540, so UpdateColumnWidths can change a layout that nobody has
  // edited.
  EXPECT_EQ(layout.FindColumn(ctDrillingInfo2)->width, 9 * 280);
  EXPECT_EQ(layout.FindColumn(ctDrillingInfo1)->width, 2540);  // hidden: left alone

  // Without those columns nothing breaks and the rest is still fitted.
  std::erase_if(layout.columns, [](const TColumnSetting& column) {
    return column.column_type == ctGraphTests || column.column_type == ctDatesWaterInfo ||
           column.column_type == ctDrillingInfo2;
  });
  // FindColumn now returns nullptr for a removed kind, and the width update has to expect that.
  layout.UpdateColumnWidths();
  EXPECT_EQ(layout.FindColumn(ctGraphTests), nullptr);
  std::int32_t end = 0;
  for (const TColumnSetting& column : layout.columns)
    if (column.show) end = column.x0 + column.width + column.space;
  EXPECT_EQ(end, 19000);
}

TEST(LayoutColumnWidths, FittingHasNoLowerLimit) {
  TLogViewerSettingData layout;
  layout.FindColumn(ctRemark)->show = true;
  // Asks for more room than the observed articles have. The remainder is stored as it comes, 3420
  // - 5000 = -1580, so code that uses the width must expect a negative value.
  layout.FindColumn(ctRemark)->width = 5000;
  layout.LayoutColumns();
  EXPECT_EQ(layout.FindColumn(ctObservedArticle)->width, 3420 - 5000);
}

TEST(LayoutAddons, AddonColumnsFollowTheRowOfTheirInsertPosition) {
  // The add-on with id 768 is listed before 256 and both have a column for row 5, so the tie shows
  // the rule: the lower id comes first, whatever the order in this list. Four of the six columns
  // get a place; row 48 lies behind the last row, 47, and -1 offers none.
  TFakeAddons addons({
      MakeFakeAddon<768>(u"Second"_s, {{5, u"tie-b"_s, 300, 400}}),
      MakeFakeAddon<256>(u"First"_s, {{0, u"after-scale"_s, 700, 1000},
                                      {47, u"after-remark"_s, 710, 1010, true},
                                      {48, u"nowhere"_s, 720, 1020},
                                      {-1, u"not-offered"_s, 730, 1030},
                                      {5, u"tie-a"_s, 740, 1040}}),
  });
  const TLogViewerSettingData layout;
  ASSERT_EQ(layout.columns.size(), std::size_t(48 + 4));
  std::vector<std::pair<std::size_t, QString>> placed;
  for (std::size_t i = 0; i < layout.columns.size(); ++i) {
    const TColumnSetting& column = layout.columns[i];
    if (column.column_type != ctAddon) continue;
    ASSERT_TRUE(column.addon);
    EXPECT_FALSE(column.show);
    placed.emplace_back(i, column.addon->name);
  }
  // Earlier insertions push later ones on. Row 0 puts its column at 1; row 5 then stands at 6 with
  // its two columns at 7 and 8; row 47 stands at 50 with its column at 51.
  EXPECT_EQ(placed, (std::vector<std::pair<std::size_t, QString>>{
                        {1, u"after-scale"_s}, {7, u"tie-a"_s}, {8, u"tie-b"_s}, {51, u"after-remark"_s}}));
  EXPECT_EQ(layout.columns[0].column_type, ctScale);
  EXPECT_EQ(layout.columns[6].column_type, ctLayerName);
  EXPECT_EQ(layout.columns[50].column_type, ctRemark);

  const TColumnSetting& first = layout.columns[1];
  EXPECT_EQ(first.width, 700);
  EXPECT_EQ(first.x0, 520);
  EXPECT_EQ(*first.addon, TAddonColumn(0, u"First"_s, u"after-scale"_s, 256, 700, 1000, false));
  EXPECT_TRUE(layout.columns[51].addon->depth_text_col);
  EXPECT_EQ(layout.columns[8].addon->id, 768);
  // Ids count through the add-on's own list, columns without a place included: tie-a is the fifth
  // entry of add-on 256, so 256 + 4 = 260.
  EXPECT_EQ(layout.columns[7].addon->id, 260);
  // Hidden add-on columns do not change the fitting.
  EXPECT_EQ(layout.FindColumn(ctObservedArticle)->width, 3420);

  // Add-on columns travel with the column before them and a shown one keeps the order.
  TLogViewerSettingData edited = layout;
  edited.columns[1].show = true;
  EXPECT_FALSE(edited.IsColumnOrderChanged());
  std::swap(edited.columns[2], edited.columns[3]);
  EXPECT_TRUE(edited.IsColumnOrderChanged());
  EXPECT_TRUE(edited.ResetColumnOrder());
  EXPECT_EQ(Kinds(edited), Kinds(layout));
  // The reset moves entries and does not rebuild them, so the same add-on object is still
  // attached.
  EXPECT_EQ(edited.columns[1].addon.get(), layout.columns[1].addon.get());
  EXPECT_EQ(edited.columns[1].x0, 520);
  EXPECT_EQ(edited.columns[2].x0, 1220);  // behind the now shown add-on column

  // An add-on column in front of every default group cannot be placed.
  std::rotate(edited.columns.begin(), edited.columns.begin() + 1, edited.columns.begin() + 2);
  EXPECT_EQ(edited.columns[0].column_type, ctAddon);
  const TColumnSettingList before = edited.columns;
  EXPECT_FALSE(edited.ResetColumnOrder());
  EXPECT_EQ(edited.columns, before);
}

TEST(LayoutAddons, PageWidthPicksTheAddonWidth) {
  TFakeAddons addons({MakeFakeAddon<512>(u"One"_s, {{3, u"c"_s, 600, 900}})});
  const TLogViewerSettingData layout = DefaultLayout(ltRock2015, pwA3);
  const TColumnSetting* column = layout.FindColumn(ctAddon);
  ASSERT_TRUE(column);
  // Of the two widths given, 600 and 900, the 297 page takes the second.
  EXPECT_EQ(column->width, 900);
  EXPECT_EQ(layout.columns[4].column_type, ctAddon);
}

TEST(LayoutCopy, SelfAssignmentChangesNothing) {
  TFakeAddons addons({MakeFakeAddon<512>(u"One"_s, {{3, u"c"_s, 600, 900}})});
  TLogViewerSettingData layout;
  layout.title = u"地すべり用"_s;
  layout.scale = 200;
  layout.columns[2].width = 77;
  const TLogViewerSettingData before = layout;
  TLogViewerSettingData& same = layout;
  // Source and target are one object here; an assignment that cleared its target first would lose
  // the columns.
  layout = same;
  EXPECT_EQ(layout, before);
  // Copies share the add-on object and do not clone it, so the pointers are equal.
  EXPECT_EQ(layout.FindColumn(ctAddon)->addon.get(), before.FindColumn(ctAddon)->addon.get());
}

TEST(LayoutCopy, InitializeGivesBackEveryDefault) {
  TLogViewerSettingData layout;
  layout.file_name = u"/tmp/a.vlvset"_s;
  layout.title = u"岩盤"_s;
  layout.description = u"説明"_s;
  layout.output_lang = olEnglish;
  layout.preview_mode = true;
  layout.header.title = u"地質柱状図"_s;
  layout.minimam_article_font_point = TFixFloat(1, 65);
  layout.stump_list.Use = true;
  layout.rock_class_color_setting.Items.append({1, u"B"_s, 0xFF3F00});
  layout.SetPageWidth(pwA3);
  layout.SetLogType(ltSlideOld, false);
  // Makes sure the edits took effect; otherwise the comparison after Initialize would prove
  // nothing.
  ASSERT_FALSE(layout == TLogViewerSettingData());
  layout.Initialize();
  EXPECT_EQ(layout, TLogViewerSettingData());
  // This member and preview_mode are checked by themselves too, so the result does not hang on
  // what operator== compares.
  EXPECT_TRUE(layout.file_name.isEmpty());
  EXPECT_FALSE(layout.preview_mode);
  EXPECT_EQ(layout.header.title, u"柱状図"_s);
}

TEST(LayoutFiles, LayoutFileIsRecognisedByKindAndVersion) {
  // Versions 100 to 102 pass, under file_version or the key version. A later version, no version,
  // no kind and a kind in lower case are refused.
  const struct {
    const char* text;
    bool layout;
  } cases[] = {
      {R"({"file_type": "VB_LOG_VIEWER_SET", "file_version": 100})", true},
      {R"({"file_type": "VB_LOG_VIEWER_SET", "file_version": 102})", true},
      {R"({"file_type": "VB_LOG_VIEWER_SET", "version": 101})", true},
      {R"({"file_type": "VB_LOG_VIEWER_SET", "file_version": 103})", false},
      {R"({"file_type": "VB_LOG_VIEWER_SET"})", false},
      {R"({"file_type": "vb_log_viewer_set", "file_version": 100})", false},
      {R"({"file_version": 100})", false},
  };
  for (const auto& c : cases) EXPECT_EQ(TLogViewerSettingData::IsLayoutFile(JsonOf(c.text)), c.layout) << c.text;
}

TEST(LayoutFiles, HeaderBlockIsReadAndWrittenThroughTheModel) {
  TLogViewerSettingData layout;
  // A null object is answered with false, for reading here and for writing at the end, and leaves
  // the layout usable.
  EXPECT_FALSE(layout.ReadHeaderSetting(nullptr));
  const TZrJsonObject json = JsonOf(R"({"title": "地質柱状図", "show_refer": "other"})");
  ASSERT_TRUE(layout.ReadHeaderSetting(&json));
  EXPECT_EQ(layout.header.title, u"地質柱状図"_s);
  EXPECT_EQ(layout.header.show_refer, erkOther);
  TZrJsonObject written;
  ASSERT_TRUE(layout.WriteHeaderSetting(&written));
  // A fresh header has the title 柱状図, so equality after the read shows that the changed title
  // really went through the written block.
  TLogViewerSettingData read;
  ASSERT_TRUE(read.ReadHeaderSetting(&written));
  EXPECT_EQ(read.header, layout.header);
  EXPECT_FALSE(layout.WriteHeaderSetting(nullptr));
}

}  // namespace
