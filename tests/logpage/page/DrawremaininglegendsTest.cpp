// The legends of the second group: the judgement tables, water level, tubes and bits,
// sampling and laboratory tests, borehole equipment, wall protection and drilling fluids, each
// in both passes on a recorder.
#include "Boringlogdata.h"
#include "Columncatalogue.h"
#include "Drawequipmentlegend.h"
#include "Drawjudgementlegends.h"
#include "Drawlegends.h"
#include "Drawsamplinglegend.h"
#include "Drawwallprotectionlegend.h"
#include "Drawwatertubelegend.h"
#include "Judgementtable.h"
#include "LegendRecorder.h"
#include "Logviewersettingdata.h"
#include "Logviewertextresource.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Only the given column types shown; a type the layout does not list is appended.
void ShowOnly(TLogViewerSettingData& setting, std::initializer_list<int> types) {
  // Hiding comes first, so a type in the list ends up shown whatever the layout said. An empty
  // list leaves the page with no visible column.
  for (TColumnSetting& c : setting.columns) c.show = false;
  for (int type : types) {
    if (!setting.FindColumn(type)) {
      TColumnSetting column;
      column.column_type = type;
      setting.columns.push_back(column);
    }
    // Looked up again instead of keeping a pointer from the check above, because push_back may
    // have moved the columns.
    setting.FindColumn(type)->show = true;
  }
}

// Fills Value and leaves the other fields at their defaults. The order and duplicates of the
// arguments are kept, which the hardness test needs for its repeated 12.
std::vector<TDepthIntObject> Codes(std::initializer_list<int> values) {
  std::vector<TDepthIntObject> codes;
  for (int v : values) {
    TDepthIntObject c;
    c.Value = v;
    codes.push_back(c);
  }
  return codes;
}

// A recorder with a document, the 2015 rock layout and the given page size.
struct TDocLegends : TLegendRecorder {
  explicit TDocLegends(int pageSize = 1) : TLegendRecorder(pageSize) {
    Setting.SetLogType(ltRock2015, true);
    Setting.page_width = pageSize == 1 ? pwA4 : pwA3;
    // Document and Lists are separate pointers into this object's own Doc. A test that wants the
    // state without a document has to clear both.
    Legends.Document = &Doc;
    Legends.Lists = &Doc.DataLists;
  }
  QStringList Texts() const { return Calls({u"DrawString"_s, u"DrawStringFit"_s}); }
  TBoringLogData Doc;
};

// The notes under judgement tables: fitted texts at x 0 in the note width.
QStringList Notes(const TLegendRecorder& r, int noteWidth) {
  // Collects the texts in drawing order. The name is tested before the arguments, since the third
  // argument is a width in DrawStringFit but not in DrawString.
  QStringList notes;
  for (const TZrDrawCall& c : r.Recorder->Calls())
    if (c.Name == u"DrawStringFit" && c.Args[0] == 0 && c.Args[2] == noteWidth) notes << c.Text;
  return notes;
}

TEST(JudgementLegends, HardnessPrintsTheUsedVariantsOrTheDocumentTableOnly) {
  for (int pageSize : {1, 2}) {
    TDocLegends r(pageSize);
    ShowOnly(r.Setting, {ctHartSediment});
    // The tens digit selects the table variant: 12 gives variant 1, 33 variant 3 and 71 variant 7.
    // The repeated 12 must not print variant 1 twice, which the list of notes below proves by
    // holding source1 once.
    r.Doc.DataLists.HardnessClasses = Codes({12, 33, 12, 71});
    const auto [measured, drawn] = r.BothPasses(DrawHardnessLegend);
    EXPECT_EQ(measured, drawn);
    const QStringList texts = r.Texts();
    EXPECT_EQ(texts.first(), u"DrawString(0,1000,9,\"硬軟区分判定表\")"_s);
    TBoringLogTableList v1, v3;
    QString source1, source3;
    // The expected rows and sources come from the same builder the legend's data comes from, so
    // the test checks which variants are printed and where, not the wording of the tables.
    ASSERT_TRUE(BuildJudgementTable(400, r.Doc.Version.Agency, 1, 1, v1, source1, 1));
    ASSERT_TRUE(BuildJudgementTable(400, r.Doc.Version.Agency, 1, 3, v3, source3, 1));
    // Variant 1 with its source note, variant 3 with the qc/qp note and its source; 7 is not
    // printed.
    EXPECT_EQ(Notes(r, r.Legends.Pick(5300, 8000)),
              (QStringList{source1, GetJudgementLegendText(5), source3}));
    EXPECT_TRUE(texts.filter(v3.first().Description.left(4)).size() > 0);
    // The variant 3 widths: the class header fitted in 2100 / 3200 at 500 + 2100 / 2.
    EXPECT_EQ(texts.filter(u"DrawStringFit(%1,"_s.arg(r.Legends.Pick(1550, 2300)))
                  .filter(u",%1,18,\"%2\")"_s.arg(r.Legends.Pick(2100, 3200)).arg(GetJudgementLegendText(1)))
                  .size(),
              1);

    // A document table of any content: that table only, no notes.
    TDocLegends t(pageSize);
    ShowOnly(t.Setting, {ctHardAndConsistency});
    // The same variants 1 and 3 are used as above, but one row in HardnessTable replaces both: X1
    // appears once, and the start of variant 1's first description is not found. A different
    // column type is shown here, so it is also proved to bring up the hardness legend.
    t.Doc.DataLists.HardnessClasses = Codes({12, 33});
    TBoringLogTable row;
    row.Symbol = u"X1"_s;
    row.Description = u"own row"_s;
    t.Doc.DataLists.HardnessTable = {row};
    const auto [m2, d2] = t.BothPasses(DrawHardnessLegend);
    EXPECT_EQ(m2, d2);
    EXPECT_TRUE(Notes(t, t.Legends.Pick(5300, 8000)).isEmpty());
    EXPECT_EQ(t.Texts().filter(u"\"X1\""_s).size(), 1);
    EXPECT_EQ(t.Texts().filter(v1.first().Description.left(4)).size(), 0);
  }
}

TEST(JudgementLegends, CodesDecideWhetherTheLegendShows) {
  struct TCase {
    const char* Name;
    void (*Legend)(const TDrawLegends&, int, int&);
    int Column;
    // A pointer to member, so that one loop can fill the hardness, weathering, alteration, core
    // shape or crack list, whichever the case names.
    std::vector<TDepthIntObject> TBoringLogDataLists::*List;
    std::vector<int> Values;
    bool WithTable;
    int Advance;  // small page; -1 for "more than the title"
    int Title;
  };
  // Codes above 900 are user codes: 901 and 999 print the title alone. The limit itself, 900, does
  // not count, nor do 100, 500 or 10, so that case draws nothing. Below 100 the tens digit
  // decides: weathering 85 has a table for variant 8, while 95 has none and leaves the title with
  // its 250. A document table without any code does not bring up the legend either.
  const TCase cases[] = {
      {"user codes only", DrawHardnessLegend, ctHartSediment, &TBoringLogDataLists::HardnessClasses,
       {901, 999}, false, 250, 3},
      {"codes 100 to 900", DrawHardnessLegend, ctHartSediment, &TBoringLogDataLists::HardnessClasses,
       {100, 500, 900, 10}, false, 0, 3},
      {"empty codes, document table", DrawHardnessLegend, ctHartSediment,
       &TBoringLogDataLists::HardnessClasses, {}, true, 0, 3},
      {"weathering 85", DrawWeatheringDegreeLegend, ctWeathering2, &TBoringLogDataLists::WeatheringClasses,
       {85}, false, -1, 11},
      {"weathering 95", DrawWeatheringDegreeLegend, ctWeathering1, &TBoringLogDataLists::WeatheringClasses,
       {95}, false, 250, 11},
      {"altaration2 alone", DrawAlterationDegreeLegend, ctAltaration2, &TBoringLogDataLists::AlterationClasses,
       {11}, false, -1, 13},
      {"core shape", DrawCoreShapeLegend, ctCoreShape, &TBoringLogDataLists::CoreShapeClasses, {21}, false, -1, 7},
      {"crack state", DrawCrackStateLegend, ctCrackState, &TBoringLogDataLists::CrackClasses, {41}, false, -1, 9},
  };
  for (const TCase& c : cases) {
    TDocLegends r(1);
    ShowOnly(r.Setting, {c.Column});
    std::vector<TDepthIntObject> codes;
    // Codes takes an initializer list, which cannot be made from a vector at run time, so the
    // values go through it one at a time.
    for (int v : c.Values) codes.push_back(Codes({v}).front());
    // The member access c.List binds tighter than the .* operator, so this assigns to the list of
    // DataLists that the case selected.
    r.Doc.DataLists.*c.List = codes;
    if (c.WithTable) r.Doc.DataLists.HardnessTable.resize(2);
    const auto [measured, drawn] = r.BothPasses(c.Legend);
    EXPECT_EQ(measured, drawn) << c.Name;
    const QStringList texts = r.Texts();
    if (c.Advance == 0) {
      // BothPasses starts at y 1000 when no start is given, so 1000 means that the legend took no
      // room at all.
      EXPECT_EQ(drawn, 1000) << c.Name;
      EXPECT_TRUE(r.Calls().isEmpty()) << c.Name;
      // Leaves before the ASSERT below, which demands at least one text and would end the whole
      // test for a legend that is rightly empty.
      continue;
    }
    ASSERT_FALSE(texts.isEmpty()) << c.Name;
    EXPECT_EQ(texts.first(), u"DrawString(0,1000,9,\"%1\")"_s.arg(GetJudgementLegendText(c.Title))) << c.Name;
    if (c.Advance > 0) {
      EXPECT_EQ(drawn, 1000 + c.Advance) << c.Name;
      EXPECT_EQ(texts.size(), 1) << c.Name;
    } else {
      EXPECT_GT(drawn, 1000 + 250) << c.Name;
    }
  }
  // User codes alone on the larger page: the title and 300.
  TDocLegends user(2);
  ShowOnly(user.Setting, {ctHartSediment});
  user.Doc.DataLists.HardnessClasses = Codes({950});
  // 1000 + 300: the title takes 300 on the larger page where the small page takes 250.
  EXPECT_EQ(user.BothPasses(DrawHardnessLegend), std::make_pair(1300, 1300));
  EXPECT_EQ(user.Texts().size(), 1);
  // Variant 8 of the weathering table has the 500 class column: its header is fitted there.
  TDocLegends w(1);
  ShowOnly(w.Setting, {ctWeathering1});
  w.Doc.DataLists.WeatheringClasses = Codes({85});
  int y = 1000;
  DrawWeatheringDegreeLegend(w.Legends, 0, y);
  // 750 is 500 + 500 / 2, the middle of the 500 wide class column. 1375 lies 125 below the end of
  // the title at 1000 + 250.
  EXPECT_TRUE(w.Texts().contains(u"DrawStringFit(750,1375,500,18,\"%1\")"_s.arg(GetJudgementLegendText(1))))
      << w.Texts().join(u'\n').toStdString();
  // The legend item off, a hidden column or no document: nothing.
  for (int variant = 0; variant < 3; ++variant) {
    TDocLegends r(1);
    ShowOnly(r.Setting, {ctAltaration1});
    r.Doc.DataLists.AlterationClasses = Codes({11});
    if (variant == 0) r.Setting.legend_setting.items[8].show = false;
    if (variant == 1) ShowOnly(r.Setting, {ctWeathering2});
    // The comma makes both assignments one statement under the if. Clearing Document alone would
    // leave Lists still pointing at the codes.
    if (variant == 2) r.Legends.Document = nullptr, r.Legends.Lists = nullptr;
    const auto [measured, drawn] = r.BothPasses(DrawAlterationDegreeLegend);
    EXPECT_EQ(measured, 1000) << variant;
    EXPECT_EQ(drawn, 1000) << variant;
  }
}

TEST(JudgementLegends, ExtraTablesDrawTitleAndTheFirstTable) {
  TDocLegends r(2);
  ShowOnly(r.Setting, {ctRockClassification2});
  TExtraTable table;  // no item names: title and header, y at ty
  r.Doc.DataLists.RockClassTables = {table};
  const auto [measured, drawn] = r.BothPasses(DrawRockClassLegend);
  EXPECT_EQ(measured, 1300);
  EXPECT_EQ(drawn, 1300);
  EXPECT_EQ(r.Texts().first(), u"DrawString(0,1000,9,\"岩級区分判定表\")"_s);
  // Unlike the table without item names above, which still gives the title its 300, no table at
  // all leaves y at 1000 and takes no title room.
  TDocLegends none(2);
  ShowOnly(none.Setting, {ctCrushingDegree});
  EXPECT_EQ(none.BothPasses(DrawCrushingDegreeLegend), std::make_pair(1000, 1000));
}

// On the small page in language 1 the labels stand at 100 + width, then 600 + width further each
// time: width 400 gives 500, 1500, 2500 and width 0 gives 100, 700, 1300. Language 0 widens the
// last step to 1100 + width, so the third label moves from 2500 to 3000. The larger page uses 900
// and 1650 in place of 600 and 1100: 500, 1800, 3850.
TEST(WaterTubeLegends, WaterLevelMarksByColouringLanguageAndWidth) {
  struct TCase {
    int Language;
    int Width;
    int PageSize;
    std::vector<int> LabelXs;
  };
  const TCase cases[] = {
      {1, 400, 1, {500, 1500, 2500}},
      {0, 400, 1, {500, 1500, 3000}},
      {1, 0, 1, {100, 700, 1300}},
      {0, 400, 2, {500, 1800, 3850}},
  };
  for (const TCase& c : cases) {
    SetOutputLanguage(c.Language);
    TLegendRecorder r(c.PageSize);
    ShowOnly(r.Setting, {ctWaterLevel});
    r.Setting.FindColumn(ctWaterLevel)->width = c.Width;
    const auto [measured, drawn] = r.BothPasses(DrawGroundwaterLevelLegend);
    EXPECT_EQ(measured, 1000 + r.Legends.Pick(800, 1150));
    EXPECT_EQ(drawn, measured);
    const int ry = 1000 + r.Legends.Pick(350, 500);
    std::vector<int> xs;
    for (const TZrDrawCall& call : r.Recorder->Calls())
      if (call.Name == u"DrawString" && call.Args[2] == 17) {
        // The third argument 17 keeps the title out, so the list holds the labels beside the
        // signs.
        xs.push_back(call.Args[0]);
        EXPECT_EQ(call.Args[1], ry);
      }
    EXPECT_EQ(xs, c.LabelXs) << c.Language << " " << c.Width;
    const QStringList colours = r.Calls({u"SetLineColor"_s});
    // Each colour is followed by a return to 0. Without it the lines drawn next, here or in the
    // following legend, would take over the sign's colour.
    EXPECT_EQ(colours, (QStringList{u"SetLineColor(16711680)"_s, u"SetLineColor(0)"_s,
                                    u"SetLineColor(128)"_s, u"SetLineColor(0)"_s}));
    // The first sign's tip on ry at the column's middle.
    EXPECT_TRUE(r.Calls().contains(u"MoveTo(%1,%2)"_s.arg(c.Width / 2).arg(ry)));
  }
  // The last case leaves language 0 set. Going back to 1 keeps it from carrying over to what runs
  // next.
  SetOutputLanguage(1);
  TLegendRecorder off(1);
  ShowOnly(off.Setting, {ctWaterLevel});
  // The key explains the colours, so with colouring off it takes no room even though its column is
  // still shown.
  off.Setting.water_level.coloring = false;
  EXPECT_EQ(off.BothPasses(DrawGroundwaterLevelLegend), std::make_pair(1000, 1000));
  EXPECT_TRUE(off.Calls().isEmpty());
}

TEST(WaterTubeLegends, TubeBitKeyNeedsAShortNameColumnAndNoDocument) {
  for (int pageSize : {1, 2}) {
    TLegendRecorder r(pageSize);
    ShowOnly(r.Setting, {ctDrillingInfo1});
    const auto [measured, drawn] = r.BothPasses(DrawTubeBitLegend);
    EXPECT_EQ(measured, 1000 + r.Legends.Pick(1800, 2550));
    EXPECT_EQ(drawn, measured);
    const QStringList texts = r.Calls({u"DrawString"_s, u"DrawStringFit"_s});
    EXPECT_EQ(texts.size(), 15);
    // The texts run down from ry in steps of rowH. Text 9 stands five steps down: 1350 + 5 * 250 =
    // 2600 on the small page, 1500 + 5 * 350 = 3250 on the large one.
    const int ry = 1000 + r.Legends.Pick(350, 500), rowH = r.Legends.Pick(250, 350);
    EXPECT_TRUE(texts.contains(u"DrawStringFit(%1,%2,%3,17,\"%4\")"_s.arg(r.Legends.Pick(2000, 2800))
                                   .arg(ry + 5 * rowH)
                                   .arg(r.Legends.Pick(1500, 2000))
                                   .arg(GetTubeBitLegendText(9))));
    EXPECT_TRUE(r.Calls().contains(u"SetFontWidthRatio(80)"_s));
    // The narrowing to 80 has to be undone as the very last call, or the texts of the next legend
    // would be condensed as well.
    EXPECT_EQ(r.Calls().last(), u"SetFontWidthRatio(100)"_s);
  }
  TLegendRecorder longNames(1);
  ShowOnly(longNames.Setting, {ctDrillingInfo2});
  longNames.Setting.drilling_info.use_short_name = false;
  EXPECT_EQ(longNames.BothPasses(DrawTubeBitLegend), std::make_pair(1000, 1000));
  TLegendRecorder hidden(1);
  ShowOnly(hidden.Setting, {});
  EXPECT_EQ(hidden.BothPasses(DrawTubeBitLegend), std::make_pair(1000, 1000));
}

TEST(SamplingLegend, KeysSideBySideAsTallAsTheLonger) {
  TLegendRecorder r(1);
  ShowOnly(r.Setting, {ctSampling, ctLaboratoryTests});
  TLaboTestColumnSetting& labo = r.Setting.laboratory_test;
  labo.text_method = 1;
  // Entries 0 and 2 are marked and entry 1 is skipped. The skipped one takes no row, so entry 2
  // follows directly at 1465 + 350 = 1815.
  for (std::size_t i : {std::size_t{0}, std::size_t{2}}) labo.short_texts[i].used = true;
  const auto [measured, drawn] = r.BothPasses(DrawSamplingLabTestLegend);
  // Five sampling symbols against two names.
  EXPECT_EQ(measured, 1000 + 300 + 5 * 350);
  EXPECT_EQ(drawn, measured);
  const QStringList texts = r.Calls({u"DrawStringFit"_s});
  EXPECT_TRUE(texts.contains(u"DrawStringFit(1600,1000,2000,9,\"室内試験\")"_s));
  EXPECT_TRUE(texts.contains(u"DrawStringFit(1600,1465,350,17,\"%1:\")"_s.arg(labo.short_texts[0].short_name)));
  EXPECT_TRUE(texts.contains(u"DrawStringFit(2050,1815,1150,17,\"%1\")"_s.arg(labo.short_texts[2].original)));
  EXPECT_EQ(r.Calls({u"Circle"_s}).first(), u"Circle(150,1465,150,0)"_s);

  // "original": no laboratory-test key; an empty symbol list: the sampling title alone.
  TLegendRecorder o(2);
  ShowOnly(o.Setting, {ctSampling, ctLaboratoryTests});
  o.Setting.laboratory_test.text_method = 0;
  o.Setting.sampling.symbols.clear();
  const auto [m2, d2] = o.BothPasses(DrawSamplingLabTestLegend);
  EXPECT_EQ(m2, 1400);
  EXPECT_EQ(d2, 1400);
  EXPECT_EQ(o.Calls({u"DrawStringFit"_s}),
            QStringList{u"DrawStringFit(0,1000,1900,9,\"%1\")"_s.arg(GetSamplingLegendText(0))});
}

TEST(SamplingLegend, CombinedEntryWithoutNamesSharesItsRow) {
  TLegendRecorder r(1);
  ShowOnly(r.Setting, {ctLaboratoryTests});
  TLaboTestColumnSetting& labo = r.Setting.laboratory_test;
  // Method 2 takes the names from combine_texts, where method 1 above takes them from short_texts.
  // The sampling column is hidden, so this key starts at x 0 instead of 1600.
  labo.text_method = 2;
  TLaboCombineText empty;
  empty.combine_name = u"空"_s;
  empty.used = true;
  TLaboCombineText two;
  two.combine_name = u"物"_s;
  two.originals = {u"A"_s, u"B"_s};
  two.used = true;
  // A copy with the same name and originals, so if the used flag were ignored its texts would turn
  // up in the list compared below.
  TLaboCombineText unused = two;
  unused.used = false;
  labo.combine_texts = {empty, two, unused};
  const auto [measured, drawn] = r.BothPasses(DrawSamplingLabTestLegend);
  // Rows are counted by originals: none for the first entry and two for the second, 1000 + 300 +
  // 700 = 2000. The first entry therefore does not move y, and both names are drawn at 1465.
  EXPECT_EQ(measured, 1000 + 300 + 2 * 350);
  EXPECT_EQ(drawn, measured);
  EXPECT_EQ(r.Calls({u"DrawStringFit"_s}).mid(1),
            (QStringList{u"DrawStringFit(0,1465,350,17,\"空:\")"_s, u"DrawStringFit(0,1465,350,17,\"物:\")"_s,
                         u"DrawStringFit(450,1465,1150,17,\"A\")"_s, u"DrawStringFit(450,1815,1150,17,\"B\")"_s}));
}

// On the small page the keys step right by 1600, 1400 and 1200. The old type has all four titles
// at 0, 1600, 3000 and 4200. With the 2015 type the 1600 step drops out, and with groundwater off
// the 1400 step does too, leaving 0 and 1200. A left-out key leaves no hole: those after it move
// left.
TEST(EquipmentLegend, KeysStepRightAndTheTallestDecides) {
  struct TCase {
    int LogType;
    bool Groundwater;
    std::vector<int> TitleXs;
    int PageSize;
  };
  const TCase cases[] = {
      {ltRockOldJacic, true, {0, 1600, 3000, 4200}, 1},
      {ltRockOldJacic, true, {0, 2100, 4000, 5700}, 2},
      {ltRock2015, true, {0, 1400, 2600}, 1},
      {ltRock2015, false, {0, 1200}, 1},
  };
  for (const TCase& c : cases) {
    TLegendRecorder r(c.PageSize);
    r.Setting.SetLogType(c.LogType, true);
    ShowOnly(r.Setting, {ctPoreProtection, ctGroungWaterMethod, ctProtectionTube, ctMesuringEquipment});
    r.Setting.graph_tests.groundwater.show = c.Groundwater;
    // Seven symbols make the equipment key the tallest, so the end is 1000 + 300 + 7 * 350 = 3750
    // on the small page and 1000 + 400 + 7 * 550 = 5250 on the large one.
    r.Setting.measureing_equipment.symbols.resize(7);
    const auto [measured, drawn] = r.BothPasses(DrawBoreholeEquipmentLegend);
    const int rh = r.Legends.Pick(350, 550);
    EXPECT_EQ(measured, 1000 + r.Legends.Pick(300, 400) + 7 * rh);
    EXPECT_EQ(drawn, measured);
    std::vector<int> xs;
    for (const TZrDrawCall& call : r.Recorder->Calls())
      if (call.Name == u"DrawStringFit" && call.Args[3] == 9) xs.push_back(call.Args[0]);
    EXPECT_EQ(xs, c.TitleXs) << c.LogType << " " << c.PageSize;
    // The keys change the brush, so the last call has to set it back to 0 for whatever is drawn
    // afterwards.
    EXPECT_EQ(r.Calls().last(), u"SetBrushColor(0)"_s);
  }
}

TEST(EquipmentLegend, PerforatedTubeHasOneBandOfHolesOnTheSmallPageAndTwoOnTheLarge) {
  for (int pageSize : {1, 2}) {
    TLegendRecorder r(pageSize);
    ShowOnly(r.Setting, {ctProtectionTube});
    int y = 0;
    DrawBoreholeEquipmentLegend(r.Legends, 0, y);
    EXPECT_EQ(y, r.Legends.Pick(300 + 3 * 350, 400 + 3 * 550));
    const QStringList holes = r.Calls({u"Circle"_s});
    // One band is a row of three holes and a row of two. The 250 wide tube gives 62.5, 125 and
    // 187.5, then 82.5 and 167.5, and the expected centres are cut down to whole numbers, not
    // rounded.
    EXPECT_EQ(holes.size(), pageSize == 1 ? 5 : 10);
    // Holes at 0.25, 0.5, 0.75 of the width, then 0.33 and 0.67 100 lower.
    if (pageSize == 1) {
      EXPECT_EQ(holes, (QStringList{u"Circle(62,400,40,0)"_s, u"Circle(125,400,40,0)"_s, u"Circle(187,400,40,0)"_s,
                                    u"Circle(82,500,40,0)"_s, u"Circle(167,500,40,0)"_s}));
    }
    // The filled part lies in the third row, which starts at 300 + 2 * 350 = 1000 on the small
    // page and 400 + 2 * 550 = 1500 on the large one.
    EXPECT_TRUE(r.Calls({u"FillRect"_s}).contains(
        u"FillRect(0,%1,%2,%3)"_s.arg(r.Legends.Pick(1000, 1500)).arg(r.Legends.Pick(250, 400)).arg(r.Legends.Pick(1330, 2000))));
  }
  TLegendRecorder none(1);
  ShowOnly(none.Setting, {ctMesuringEquipment});
  none.Setting.measureing_equipment.symbols.clear();
  // Without symbols the key has no rows, but its title still takes 300.
  EXPECT_EQ(none.BothPasses(DrawBoreholeEquipmentLegend), std::make_pair(1300, 1300));
}

TEST(WallProtectionLegend, TablesByTheDocumentsRecordsAndItems) {
  struct TCase {
    const char* Name;
    int LogType;
    bool Protection, Drilling, ItemsOn;
    int Advance;  // small page
    bool ProtectionTable, FluidTable;
  };
  // The height follows the records, not what is printed: the fluids take 300 + 7 * 250 = 2050, the
  // protection 300 + 5 * 250 = 1550, and with both the larger counts. Switching the two items off
  // removes the drawing but keeps the 2050. The old type takes no room even with both kinds of
  // records.
  const TCase cases[] = {
      {"drilling only", ltRock2015, false, true, true, 300 + 7 * 250, false, true},
      {"protection only", ltRock2015, true, false, true, 300 + 5 * 250, true, false},
      {"both", ltRock2015, true, true, true, 300 + 7 * 250, true, true},
      {"items off", ltRock2015, true, true, false, 300 + 7 * 250, false, false},
      {"no records", ltRock2015, false, false, true, 0, false, false},
      {"old style", ltSoilOldJacic, true, true, true, 0, false, false},
  };
  for (const TCase& c : cases) {
    TDocLegends r(1);
    r.Setting.SetLogType(c.LogType, true);
    ShowOnly(r.Setting, {c.LogType == ltRock2015 ? ctDrillingInfo2 : ctPoreProtection});
    // Default records are enough, since their presence is what counts here and not their content.
    if (c.Protection) r.Doc.DataLists.PoreSizeProtections.resize(1);
    if (c.Drilling) r.Doc.DataLists.WaterSupplies.resize(2);
    r.Setting.legend_setting.items[19].show = c.ItemsOn;
    r.Setting.legend_setting.items[20].show = c.ItemsOn;
    const auto [measured, drawn] = r.BothPasses(DrawWallProtectionLegend);
    EXPECT_EQ(measured, 1000 + c.Advance) << c.Name;
    EXPECT_EQ(drawn, measured) << c.Name;
    const QStringList texts = r.Texts();
    EXPECT_EQ(texts.contains(u"DrawString(0,1050,9,\"%1\")"_s.arg(GetWallProtectionLegendText(0))),
              c.ProtectionTable)
        << c.Name;
    // The fluid table keeps its place at x 2700 when it is drawn alone; it does not move into the
    // free space on the left.
    EXPECT_EQ(texts.contains(u"DrawString(2700,1050,9,\"%1\")"_s.arg(GetWallProtectionLegendText(7))), c.FluidTable)
        << c.Name;
    if (c.FluidTable) {
      // Six rows under the header: the frame 7 rows high, the bottom line at the advanced y.
      EXPECT_TRUE(r.Calls().contains(u"LineTo(2700,%1)"_s.arg(1300 + 7 * 250)));
      // Row 6 is the last, with its text at the middle of the row: 1300 + 1500 + 125 = 2925. The
      // frame ends at 1300 + 7 * 250 = 3050, which is also the returned y.
      EXPECT_TRUE(texts.contains(u"DrawString(2950,%1,18,\"W9\")"_s.arg(1300 + 6 * 250 + 125)));
    }
    if (c.ProtectionTable) {
      EXPECT_TRUE(texts.contains(u"DrawString(250,%1,18,\"B4\")"_s.arg(1300 + 4 * 250 + 125)));
    }
    if (!c.ProtectionTable && !c.FluidTable) {
      EXPECT_TRUE(r.Calls().isEmpty()) << c.Name;
    }
  }
  // The larger page counts 400 for the titles while the tables start 450 below y.
  TDocLegends large(2);
  ShowOnly(large.Setting, {ctPoreProtection});
  large.Doc.DataLists.PoreSizeProtections.resize(1);
  const auto [m, d] = large.BothPasses(DrawWallProtectionLegend);
  EXPECT_EQ(m, 1000 + 400 + 5 * 350);
  EXPECT_EQ(d, m);
  // The last line is at 1000 + 450 + 5 * 350 = 3200, while the returned y is 3150.
  EXPECT_EQ(large.LowestY(), m + 50);
}

}  // namespace
