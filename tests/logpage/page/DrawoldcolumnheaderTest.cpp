// The column header band of the old rock and soil logs on the recorder: titles and units by
// column type, the method ring, the drilling-condition, blank-test, water-level-by-date and
// wall-protection headers, the style choice of the drawer, and a whole sample page.
#include "Boringlogdata.h"
#include "Columncatalogue.h"
#include "Drawlog.h"
#include "Drawoldcolumnheader.h"
#include "Logviewersettingdata.h"
#include "StyleHeaderFixture.h"
#include "ZrDrawRecorder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using TOld = TStyleFixture<TDrawOldColumnHeader>;

// Expected heights further down follow from these two values. A unit at the foot of the band
// stands 20 above its lower edge, so it is expected at 3380 on A4 and at 3980 on the other page.
int OldHeight(int page) { return page == pwA4 ? 3400 : 4000; }

TOld Old(int logType = ltSoilOldJacic, int language = olJapanese, int page = pwA4,
         const TBoringLogData* doc = nullptr, int englishStyle = 0) {
  // The fixed 20000 comes back as the last number of each expected TColumnLine, for example {1400,
  // 3400, 20000}: a rule that takes over at the band's lower edge, 3400, and runs on down to
  // 20000.
  return TOld(logType, language, page, OldHeight(page), doc, 20000, englishStyle);
}

// Column types whose header is a block or has a rule of its own.
bool IsSpecialType(int type) {
  // The unit test loops over every type number and skips those listed here. A new type whose
  // header does not follow the plain title-and-unit pattern has to be added, or that loop will
  // hold it to the plain rule.
  switch (type) {
    case ctCoreAndRqd: case ctGeologicalAge: case ctStrumRockDivision: case ctCoreAndRqd2:
    case ctWaterLevel: case ctGraphTests: case ctSampling: case ctDrillingInfo1:
    case ctDatesWaterInfo: case ctPoreProtection: case ctGroungWaterMethod: case ctDrillingInfo2:
      return true;
    default: return false;
  }
}

}  // namespace

// --- titles, units, method ring ---
TEST(OldColumnHeader, TitlesByLogTypeLanguageAndEnglishStyle) {
  // Expected is the full text of one recorded call. Str stands for a title drawn at natural
  // length; Fit carries one more number, the length the title may take, which for these titles is
  // the band height.
  struct TCase {
    int LogType, Language, Style, Page, Type;
    QString Expected;
  };
  // The strings are compared character by character, so the blanks between letters and the exact
  // spelling are part of what is checked. Changing a title in the drawing code means changing it
  // here too.
  const TCase cases[] = {
      {ltRockOldJacic, olJapanese, 0, pwA4, ctLayerName, Str(500, 100, 10, u"岩　 種 　区 　分"_s)},
      {ltSoilOldJacic, olJapanese, 0, pwA4, ctLayerName, Str(500, 100, 10, u"土 　質 　区 　分"_s)},
      {ltRockOldJacic, olEnglish, 0, pwA4, ctLayerName, Fit(500, 100, 3400, 10, u"Geoligical classification"_s)},
      {ltRockOldJacic, olEnglish, 1, pwA3, ctLayerName, Fit(500, 100, 4000, 10, u"Geoligical classification"_s)},
      {ltSoilOldJacic, olEnglish, 1, pwA4, ctLayerName, Fit(500, 100, 3400, 10, u"Soil classification"_s)},
      // Japanese at natural length however long, English condensed to the band.
      {ltSoilOldJacic, olJapanese, 0, pwA3, ctEngineer, Str(500, 100, 10, u"地盤材料の工学的分類"_s)},
      {ltSoilOldJacic, olEnglish, 1, pwA3, ctEngineer, Fit(500, 100, 4000, 10, u"Classification of geomaterials"_s)},
      {ltSoilOldJacic, olEnglish, 1, pwA4, ctLog, Fit(500, 100, 3400, 10, u"S  y  m  b  o  l"_s)},
      {ltSoilOldJacic, olEnglish, 0, pwA4, ctLog, Fit(500, 100, 3400, 10, u"Columner Log"_s)},
      {ltSoilOldJacic, olJapanese, 0, pwA4, ctRemark, Str(500, 100, 10, u"備             考"_s)},
  };
  for (const TCase& t : cases) {
    // A new fixture for each case keeps the recorder empty at the start, so no call from an
    // earlier case can slip into the comparison.
    TOld f = Old(t.LogType, t.Language, t.Page, nullptr, t.Style);
    f.DrawColumn(StyleColumn(t.Type));
    // Comparing against a list of one also proves that nothing else was written: a stray unit mark
    // under the title would fail the case.
    EXPECT_EQ(f.Texts(), QStringList{t.Expected}) << t.Expected.toStdString();
  }
}

// Walks through all plain column types on both page sizes, so a type added to the enumeration is
// covered without touching the test. Titles are ignored here; only the mark at the foot of the
// band counts.
TEST(OldColumnHeader, UnitsOnlyForDepthsRecoveryAndMass) {
  for (int page : {pwA4, pwA3}) {
    const int h = OldHeight(page);
    for (int type = 0; type < kColumnTypeCount; ++type) {
      if (IsSpecialType(type)) continue;
      TOld f = Old(ltSoilOldJacic, olJapanese, page);
      // The column starts at 2000 and is 800 wide, so its centre is 2400. Both numbers return in
      // the expected unit call.
      f.DrawColumn(StyleColumn(type, 2000, 800));
      QString unit;
      // This leans on the order of the enumeration: every plain type from 0 up to ctDepth is
      // expected to show metres. A type inserted before ctDepth would be expected to show them as
      // well.
      if (type <= ctDepth) unit = u"(m)"_s;
      if (type == ctCoreAquisitionRate1 || type == ctCoreAquisitionRate2) unit = u"(%)"_s;
      if (type == ctCoreMass) unit = u"(kg)"_s;
      QStringList units;
      // Units are picked out by the start of the call: centre, height, width and the 34 that
      // follows. On A4 the prefix reads DrawStringFit(2400,3380,800,34, and a title does not match
      // it because it begins at another height.
      for (const QString& text : f.Texts())
        if (text.startsWith(u"DrawStringFit(2400,%1,800,34,"_s.arg(h - 20))) units << text;
      // Both directions are checked: a type with a unit must show it exactly once, and a type
      // without one must leave the list empty.
      EXPECT_EQ(units, unit.isEmpty() ? QStringList() : QStringList{Fit(2400, h - 20, 800, 34, unit)})
          << type;
      // The header must end with font 3 selected whatever the type, so that a column drawn next
      // does not inherit a font from this one.
      EXPECT_EQ(f.LastFont(), 3) << type;
    }
  }
}

TEST(OldColumnHeader, AgeTitledOnlyWhenIndependentStratumNever) {
  for (bool independent : {false, true}) {
    TOld f = Old();
    // The flag is set after the fixture is built but before drawing, so the header has to read the
    // setting at drawing time.
    f.Setting.geological_age_indipended = independent;
    f.DrawColumn(StyleColumn(ctGeologicalAge));
    EXPECT_EQ(f.Texts(), independent ? QStringList{Str(500, 100, 10, u" 地 質 時 代 区 分"_s)}
                                     : QStringList());
    // Without clearing, the age title from the first half would still be in the recorder and the
    // check for no calls could not hold. The stratum column must stay empty with the flag on as
    // well as off.
    f.Recorder->Clear();
    f.DrawColumn(StyleColumn(ctStrumRockDivision));
    EXPECT_TRUE(f.Calls().isEmpty());
  }
}

TEST(OldColumnHeader, WaterLevelMetreMarkInJapaneseOnly) {
  // Expected holds one entry for the title alone, or two when a metre mark follows. The second
  // entry is a placeholder, replaced once the height of the mark is known.
  struct TCase {
    int Language, Page;
    QStringList Expected;
  };
  const QString title = u"孔内水位　／測定月日"_s;
  const TCase cases[] = {
      {olJapanese, pwA4, {Str(500, 100, 10, title), u"(m)"_s}},
      {olJapanese, pwA3, {Str(500, 100, 10, title), u"(m)"_s}},
      {olEnglish, pwA4, {Fit(500, 100, 3400, 10, u"Ground water level/ Measurement date"_s)}},
  };
  for (const TCase& t : cases) {
    TOld f = Old(ltSoilOldJacic, t.Language, t.Page);
    f.DrawColumn(StyleColumn(ctWaterLevel));
    QStringList expected = t.Expected;
    // The height of the mark depends on the metrics of the installed face, so it is read back from
    // the recorder and checked against a range instead of a fixed number.
    if (expected.size() == 2) {
      // The mark stands in the title's blank as the face sets the title: above 14 or 17 mm,
      // where the blank lies with the faces the spacing was made for, and below the title's
      // first four characters.
      int y = 0;
      for (const TZrDrawCall& c : f.Recorder->Calls())
        if (c.Text == u"(m)") y = c.Args[1];
      // On A4 the limits work out as 100 + 1300 * 3 / 4 = 1075 and 1400; on A3 as 100 + 1600 * 3 /
      // 4 = 1300 and 1700. If no mark was drawn, y stays 0 and the lower limit fails.
      const int partY = t.Page == pwA4 ? 1400 : 1700;
      EXPECT_LT(y, partY);
      EXPECT_GT(y, 100 + (partY - 100) * 3 / 4);
      // The measured height goes into the expected call, so the comparison below still pins the
      // centre, the width, the text and the order after the title.
      expected[1] = Fit(500, y, 1000, 18, u"(m)"_s);
    }
    EXPECT_EQ(f.Texts(), expected);
    EXPECT_EQ(f.LastFont(), 3);
  }
}

TEST(OldColumnHeader, MethodRingByCodeLanguageAndPage) {
  struct TCase {
    int Language, Page, Code;
    QString Ring;  // empty: no ring
  };
  // The ring keeps its centre on the column, 500, while its height changes with code, language and
  // page. The radius depends on the page alone, 150 on A4 and 190 on A3. Codes 9 and -1 stand for
  // values that match neither method and must leave the title unringed.
  const TCase cases[] = {
      {olJapanese, pwA4, 1, u"Circle(500,2290,150,0)"_s}, {olJapanese, pwA4, 2, u"Circle(500,2840,150,0)"_s},
      {olJapanese, pwA3, 1, u"Circle(500,2730,190,0)"_s}, {olJapanese, pwA3, 2, u"Circle(500,3380,190,0)"_s},
      {olEnglish, pwA4, 1, u"Circle(500,2450,150,0)"_s},  {olEnglish, pwA4, 2, u"Circle(500,2900,150,0)"_s},
      {olEnglish, pwA3, 1, u"Circle(500,3020,190,0)"_s},  {olEnglish, pwA3, 2, u"Circle(500,3570,190,0)"_s},
      {olJapanese, pwA4, 9, QString()},                   {olJapanese, pwA4, -1, QString()},
  };
  for (const TCase& t : cases) {
    // The document is declared ahead of the fixture, which receives its address, so it outlives
    // the fixture at the end of each pass.
    TBoringLogData doc;
    TGroundwaterFlow flow;
    flow.MethodCode = t.Code;
    // push_back stores a copy, so the method code has to be set before this line.
    doc.DataLists.GroundwaterFlows.push_back(flow);
    TOld f = Old(ltSoilOldJacic, t.Language, t.Page, &doc);
    f.DrawColumn(StyleColumn(ctGroungWaterMethod));
    EXPECT_EQ(f.Calls({u"Circle"_s}), t.Ring.isEmpty() ? QStringList() : QStringList{t.Ring}) << t.Code;
    EXPECT_EQ(f.Texts().size(), 1);  // the title
  }
  // Without a document or without tests: the title alone.
  TBoringLogData empty;
  // The casts give both list entries the same type. A bare nullptr next to an address would leave
  // the loop's list without a single type to deduce.
  for (const TBoringLogData* doc : {static_cast<const TBoringLogData*>(nullptr), static_cast<const TBoringLogData*>(&empty)}) {
    TOld f = Old(ltSoilOldJacic, olJapanese, pwA4, doc);
    f.DrawColumn(StyleColumn(ctGroungWaterMethod));
    EXPECT_EQ(f.Texts(), QStringList{Str(500, 100, 10, u"地下水検層方法(自・汲)"_s)});
    EXPECT_TRUE(f.Calls({u"Circle"_s}).isEmpty());
  }
}

// The expected drawing is not spelled out: a second fixture calls the block routine directly, and
// both recordings must agree. This tests the choice between the two routines, not the look of
// either.
TEST(OldColumnHeader, SptBlockSimpleOnlyForTheSimpleType) {
  for (int type : {sdtNormal, sdtForceOld, sdtSimple}) {
    TOld f = Old();
    TOld reference = Old();
    TViewerSptSetting spt;
    spt.type = type;
    spt.SetWidth(7200);
    // Both positions start at the same place because the routines take x by reference and move it
    // on. They must also end at the same place, or the next block would begin at a different edge.
    int x = 300, xr = 300;
    f.Header->DrawSptHeader(StyleColumn(ctGraphTests, 0, 9000), spt, x);
    if (type == sdtSimple)
      reference.Header->DrawSptBlockSimple(spt, xr);
    else
      reference.Header->DrawSptBlockNormal(spt, xr);
    EXPECT_EQ(f.Calls(), reference.Calls()) << type;
    EXPECT_EQ(x, xr);
    // Guards against an empty match: two routines that left x alone would satisfy the equality
    // above.
    EXPECT_GT(x, 300);
  }
}
// --- end titles, units, method ring ---

// --- drilling condition ---
TEST(OldDrillingHeader, NoSubColumnLeavesTitleAndLine) {
  TOld f = Old();
  TDrillingInfoColumnSetting& info = f.Setting.drilling_info;
  info = TDrillingInfoColumnSetting();
  // These three flags are cleared by hand after the reset to default values; with them off, no
  // sub-column is left to draw. The later tests that reset the settings start the same way.
  info.show_tube_and_bit = info.show_source_volumne = info.show_drai_volume = false;
  f.DrawColumn(StyleColumn(ctDrillingInfo2, 1000, 3000));
  // Title and rule still cover the whole column: it runs from 1000 to 4000, so the title is
  // centred on 2500 and the rule below it lies at 800 over the full width.
  EXPECT_EQ(f.Calls({u"DrawString"_s, u"DrawStringFit"_s, u"MoveTo"_s, u"LineTo"_s}),
            (QStringList{Fit(2500, 400, 3000, 18, u"掘進状況"_s), u"MoveTo(1000,800)"_s,
                         u"LineTo(4000,800)"_s}));
  // With no sub-columns there is no inner edge, so nothing may be passed to the frame to continue
  // below the band.
  EXPECT_TRUE(f.Lines.empty());
  EXPECT_EQ(f.LastFont(), 3);
}

TEST(OldDrillingHeader, ReturnedVolumeTakesTheNextPlaceAfterTheFirstWithoutRule) {
  TOld f = Old();
  TDrillingInfoColumnSetting& info = f.Setting.drilling_info;
  info = TDrillingInfoColumnSetting();
  info.show_tube_and_bit = info.show_source_volumne = false;
  info.show_date = info.show_drai_volume = true;
  // Two sub-columns of 400 starting at 1000 have their centres at 1200 and 1600 and share the edge
  // 1400. A hidden sub-column takes no room, so the returned volume follows the date directly.
  info.column_width = 400;
  f.DrawColumn(StyleColumn(ctDrillingInfo1, 1000, 800));
  // The same helper is applied to both sides, so whatever it removes from the unit marks is not
  // compared here. The texts and their order still are.
  EXPECT_EQ(WithoutUnitMarkHeights(f.Texts()), WithoutUnitMarkHeights(QStringList{Fit(1400, 400, 800, 18, u"掘進状況"_s),
                                    Str(1200, 900, 10, u"掘　進　月　日"_s),
                                    Str(1600, 900, 10, u"排 水 量"_s),
                                    Str(1600, 3380, 34, u"(　／　)"_s),
                                    Fit(1600, 2750, 400, 18, u"L"_s),
                                    Fit(1600, 3150, 400, 18, u"分"_s)}));
  // One rule, at the second sub-column: inside the band, then handed to the frame.
  EXPECT_EQ(f.Calls({u"MoveTo"_s, u"LineTo"_s}),
            (QStringList{u"MoveTo(1000,800)"_s, u"LineTo(1800,800)"_s, u"MoveTo(1400,800)"_s,
                         u"LineTo(1400,3400)"_s}));
  // The frame line starts at 3400, where the rule inside the band stops, so the two join into one
  // line down the page.
  EXPECT_EQ(f.Lines, (std::vector<TColumnLine>{{1400, 3400, 20000}}));
  // Sizes set for a while are kept on a stack. One entry left means that each size pushed during
  // drawing was popped again.
  EXPECT_EQ(f.Header->FontSizes.size(), 1);
}

TEST(OldDrillingHeader, EnglishHasNoUnitMarksAndCondensesAllButDateAndRate) {
  TOld f = Old(ltSoilOldJacic, olEnglish);
  TDrillingInfoColumnSetting& info = f.Setting.drilling_info;
  // All nine flags are set outright because this test does not reset the settings first. The nine
  // sub-columns of 400 fill the column width of 3600.
  info.show_date = info.show_speed = info.show_pore_size_protection = info.show_tube_and_bit =
      info.show_pressure = info.show_rotation = info.show_source_pressure =
          info.show_source_volumne = info.show_drai_volume = true;
  info.drilling_unit = duKN;
  info.column_width = 400;
  f.DrawColumn(StyleColumn(ctDrillingInfo1, 0, 3600));
  // Centre of sub-column k, counted from 0: k = 2 gives 2 * 400 + 200 = 1000. The titles have to
  // appear in this order whatever order the flags were set in.
  auto cx = [](int k) { return k * 400 + 200; };
  EXPECT_EQ(f.Texts(), (QStringList{Fit(1800, 400, 3600, 18, u"Condition of drilling"_s),
                                    Str(cx(0), 900, 10, u"Drilling date"_s),
                                    Str(cx(1), 900, 10, u"Drilling rate"_s),
                                    Fit(cx(2), 900, 2500, 10, u"Bor.diameter(mm)/Bor.wall stabilizing"_s),
                                    Fit(cx(3), 800, 2500, 10, u"Sample tube/Drill bit"_s),
                                    Fit(cx(4), 900, 2500, 10, u"Supply pressure(MPa)"_s),
                                    Fit(cx(5), 900, 2500, 10, u"Revolution speed(rpm)"_s),
                                    Fit(cx(6), 900, 2500, 10, u"Injected water pressure(MPa)"_s),
                                    Fit(cx(7), 900, 2500, 10, u"Drilling flow rate(L/min)"_s),
                                    Fit(cx(8), 900, 2500, 10, u"Returned water rate(L/min)"_s)}));
  // An assertion rather than an expectation, because the loop below indexes eight entries and must
  // not run on a shorter list. Nine sub-columns have eight inner edges, at 400 to 3200.
  ASSERT_EQ(f.Lines.size(), 8u);
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(f.Lines[k - 1], (TColumnLine{k * 400, 3400, 20000}));
  // The diameter and tube titles in the small size, each popped again.
  EXPECT_EQ(f.Calls({u"SetFontHeight"_s}), FontHeights({6, 8, 6, 8}));
}

TEST(OldDrillingHeader, JapaneseUnitMarksByPressureUnitAndPage) {
  struct TCase {
    int Page, Unit;
    QStringList Pressure;     // marks of the feed-pressure sub-column centred on 200
    QList<double> Sizes;      // sizes selected while both pressure sub-columns are drawn
  };
  // A unit with a divisor needs two marks around the slash, set in a smaller size: 6 and back to 8
  // on A4, 8 and back to 10 on A3. The pair appears twice because two sub-columns are drawn. A
  // single unit fits one mark and changes no size.
  const TCase cases[] = {
      {pwA4, duKN, {Str(200, 3380, 34, u"(　／　)"_s), Fit(200, 2750, 400, 18, u"kN"_s), Fit(200, 3150, 400, 18, u"㎡"_s)}, {6, 8, 6, 8}},
      {pwA4, duKPa, {Str(200, 3380, 34, u"(　)"_s), Fit(200, 3050, 400, 18, u"kPa"_s)}, {}},
      {pwA4, duMPa, {Str(200, 3380, 34, u"(　)"_s), Fit(200, 3050, 400, 18, u"MPa"_s)}, {}},
      {pwA3, duKgf, {Str(200, 3980, 34, u"(　／　)"_s), Fit(200, 3100, 400, 18, u"kgf"_s), Fit(200, 3620, 400, 18, u"c㎡"_s)}, {8, 10, 8, 10}},
      {pwA3, duMPa, {Str(200, 3980, 34, u"(　)"_s), Fit(200, 3600, 400, 18, u"MPa"_s)}, {}},
  };
  for (const TCase& t : cases) {
    TOld f = Old(ltSoilOldJacic, olJapanese, t.Page);
    TDrillingInfoColumnSetting& info = f.Setting.drilling_info;
    info = TDrillingInfoColumnSetting();
    info.show_tube_and_bit = info.show_source_volumne = info.show_drai_volume = false;
    info.show_pressure = info.show_source_pressure = true;
    info.drilling_unit = t.Unit;
    info.column_width = 400;
    f.DrawColumn(StyleColumn(ctDrillingInfo1, 0, 800));
    QStringList second = t.Pressure;
    // Both pressure sub-columns carry the same marks, so the second set is made by moving the
    // centre from 200 to 600, one sub-column width further. The bracket and the comma in the
    // pattern keep other numbers from being changed.
    second.replaceInStrings(u"(200,"_s, u"(600,"_s);
    const QString title = Str(200, 900, 10, u"給　　圧"_s);
    const QString title2 = Str(600, 900, 10, u"送 水 圧"_s);
    EXPECT_EQ(WithoutUnitMarkHeights(f.Texts()),
              WithoutUnitMarkHeights(QStringList{Fit(400, 400, 800, 18, u"掘進状況"_s)} + QStringList{title} +
                                     t.Pressure + QStringList{title2} + second))
        << t.Unit;
    EXPECT_EQ(f.Calls({u"SetFontHeight"_s}), FontHeights(t.Sizes)) << t.Unit;
    EXPECT_EQ(f.LastFont(), 3);
  }
}

TEST(OldDrillingHeader, RateMarkOnBothPages) {
  for (int page : {pwA4, pwA3}) {
    TOld f = Old(ltSoilOldJacic, olJapanese, page);
    TDrillingInfoColumnSetting& info = f.Setting.drilling_info;
    info = TDrillingInfoColumnSetting();
    info.show_tube_and_bit = info.show_source_volumne = info.show_drai_volume = false;
    // The flags are set in a different order from the one expected below. The sub-columns come out
    // as rate, diameter, rotation, with centres 250, 750 and 1250.
    info.show_speed = info.show_rotation = info.show_pore_size_protection = true;
    info.column_width = 500;
    f.DrawColumn(StyleColumn(ctDrillingInfo1, 0, 1500));
    const int h = OldHeight(page);
    const bool small = page == pwA4;
    // The first text is the title of the whole block and is dropped. Most marks are measured up
    // from the band's lower edge, so they follow the page height, but mm goes by a height from the
    // top, 1500 or 1750, because it belongs in the brackets inside its title.
    EXPECT_EQ(WithoutUnitMarkHeights(f.Texts().mid(1)),
              WithoutUnitMarkHeights(QStringList{Str(250, 900, 10, u"掘進速度"_s), Str(250, h - 20, 34, u"(　／　)"_s),
                           Fit(250, h - (small ? 900 : 1050), 500, 18, u"cm"_s),
                           Fit(250, h - (small ? 300 : 400), 500, 18, u"時"_s),
                           Str(750, 900, 10, u"孔径(　)・孔壁保護"_s),
                           Fit(750, small ? 1500 : 1750, 500, 18, u"mm"_s),
                           Str(1250, 900, 10, u"回 転 数"_s), Str(1250, h - 20, 34, u"(　)"_s),
                           Fit(1250, h - (small ? 350 : 400), 500, 18, u"rpm"_s)}));
  }
}
// --- end drilling condition ---

// --- blank test, water level by date, wall protection ---
TEST(OldSubColumnHeaders, RockBlankBlockHasTitleAndDepthRuleOnly) {
  // The rock log gets the bare block: no depth title, no unit, no test name and no brackets, which
  // the soil log in the next test does get.
  TOld f = Old(ltRockOldJacic);
  TViewerBlankSetting blank;
  blank.UpdateWidth();
  // x is the left edge on entry and the right edge on return. Starting at 0, the block has no
  // neighbour on its left, so no rule is expected at that edge.
  int x = 0;
  f.Header->DrawBlankGraphHeader(StyleColumn(ctGraphTests, 0, 6000), blank, x);
  EXPECT_EQ(x, 6000);
  EXPECT_EQ(f.Texts(), QStringList{Fit(3000, 400, 6000, 18, u"(      )試験"_s)});
  EXPECT_EQ(f.Calls({u"MoveTo"_s, u"LineTo"_s}),
            (QStringList{u"MoveTo(0,800)"_s, u"LineTo(6000,800)"_s, u"MoveTo(700,800)"_s,
                         u"LineTo(700,3400)"_s}));
  EXPECT_EQ(f.Lines, (std::vector<TColumnLine>{{700, 3400, 20000}}));
  EXPECT_EQ(f.LastFont(), 3);
}

TEST(OldSubColumnHeaders, SoilBlankBlockAfterAnotherBlock) {
  TOld f = Old(ltSoilOldJacic);
  TViewerBlankSetting blank;
  blank.UpdateWidth();
  // Starting at 1000 means another block stands to the left, so a rule now separates them over the
  // full band height and is handed to the frame with the depth rule. The depth part runs from 1000
  // to 1700, centre 1350; the rest, 5300 wide, has its centre at 4350.
  int x = 1000;
  f.Header->DrawBlankGraphHeader(StyleColumn(ctGraphTests, 0, 7000), blank, x);
  EXPECT_EQ(x, 7000);
  EXPECT_EQ(f.Texts(), (QStringList{Fit(4000, 400, 6000, 18, u"原位置試験"_s),
                                    Str(1350, 900, 10, u"深　　度"_s),
                                    Fit(1350, 3380, 700, 34, u"(m)"_s),
                                    Fit(4350, 1200, 5300, 18, u"試　験　名"_s),
                                    Fit(4350, 1600, 5300, 18, u"及 び 結 果"_s)}));
  // The block rule from the band top, the depth rule, then the two brackets 2 and 3 mm in.
  EXPECT_EQ(f.Calls({u"MoveTo"_s, u"LineTo"_s}),
            (QStringList{u"MoveTo(1000,0)"_s, u"LineTo(1000,3400)"_s, u"MoveTo(1000,800)"_s,
                         u"LineTo(7000,800)"_s, u"MoveTo(1700,800)"_s, u"LineTo(1700,3400)"_s,
                         u"MoveTo(2000,1900)"_s, u"LineTo(1900,2000)"_s, u"LineTo(1900,3200)"_s,
                         u"LineTo(2000,3300)"_s, u"MoveTo(6700,1900)"_s, u"LineTo(6800,2000)"_s,
                         u"LineTo(6800,3200)"_s, u"LineTo(6700,3300)"_s}));
  EXPECT_EQ(f.Lines, (std::vector<TColumnLine>{{1000, 3400, 20000}, {1700, 3400, 20000}}));
}

TEST(OldSubColumnHeaders, DatesWaterJapaneseOnTheSmallPage) {
  TOld f = Old();
  // The widths put the inner edges at 800 and 1700 and the centres at 400, 1250 and 2150. A title
  // in two lines stands 180 to either side of its centre, so the last one is drawn at 1970 and
  // 2330.
  f.Setting.dates_water = TDatesWaterColumnSetting();  // 8, 9 and 9 mm
  f.DrawColumn(StyleColumn(ctDatesWaterInfo, 0, 2600));
  EXPECT_EQ(f.Texts(), (QStringList{Fit(1300, 400, 2600, 18, u"作業日ごとの孔内水位"_s),
                                    Str(400, 900, 10, u"掘　進　月　日"_s),
                                    Str(1250, 900, 10, u"孔内水位"_s),
                                    Fit(1250, 2700, 900, 18, u"作業前"_s),
                                    Fit(1250, 3000, 900, 18, u"作業後"_s),
                                    Fit(1250, 3380, 900, 34, u"(m)"_s),
                                    Str(1970, 900, 10, u"下 端 深 度"_s),
                                    Str(2330, 900, 10, u"ケーシング"_s),
                                    Fit(2150, 3380, 900, 34, u"(m)"_s)}));
  // The line between the before and after marks lies midway between their heights, 2700 and 3000,
  // and stops 50 short of the sub-column edges 800 and 1700.
  EXPECT_TRUE(f.Calls({u"MoveTo"_s}).contains(u"MoveTo(850,2850)"_s));
  EXPECT_TRUE(f.Calls({u"LineTo"_s}).contains(u"LineTo(1650,2850)"_s));
  EXPECT_EQ(f.Lines, (std::vector<TColumnLine>{{800, 3400, 20000}, {1700, 3400, 20000}}));
  // One change to the smaller size and back: of the titles here, the one set in two lines needs
  // it.
  EXPECT_EQ(f.Calls({u"SetFontHeight"_s}), FontHeights({6, 8}));
  EXPECT_EQ(f.LastFont(), 3);
}

TEST(OldSubColumnHeaders, DatesWaterEnglishTwoLineTitlesOnTheLargePage) {
  TOld f = Old(ltSoilOldJacic, olEnglish, pwA3);
  f.Setting.dates_water = TDatesWaterColumnSetting();  // 8, 9 and 9 mm
  f.DrawColumn(StyleColumn(ctDatesWaterInfo, 0, 2600));
  // In English the block title is split into two lines at 250 and 550 instead of one at 400. In
  // the water level title the right-hand line comes first in reading: Ground water at 1430, then
  // level at 1070.
  EXPECT_EQ(f.Texts(), (QStringList{Fit(1300, 250, 2600, 18, u"Ground water level"_s),
                                    Fit(1300, 550, 2600, 18, u"for each drilling date"_s),
                                    Str(400, 900, 10, u"Drilling date"_s),
                                    Str(1070, 900, 10, u"level"_s),
                                    Str(1430, 900, 10, u"Ground water"_s),
                                    Fit(1250, 3100, 900, 18, u"Before"_s),
                                    Fit(1250, 3500, 900, 18, u"After"_s),
                                    Fit(1250, 3980, 900, 34, u"(m)"_s),
                                    Str(1970, 900, 10, u"Bottom depth"_s),
                                    Str(2330, 900, 10, u"Depth of"_s),
                                    Fit(2150, 3980, 900, 34, u"(m)"_s)}));
  // The dividing line moves with the page: here the marks stand at 3100 and 3500, so it lies at
  // 3300.
  EXPECT_TRUE(f.Calls({u"MoveTo"_s}).contains(u"MoveTo(850,3300)"_s));
}

TEST(OldSubColumnHeaders, PoreProtectionMillimetresInJapaneseOnly) {
  struct TCase {
    int Language;
    QStringList Expected;
  };
  // In Japanese the millimetres are a mark of their own at the foot of the band; in English they
  // are part of the title, so no separate mark may follow. The edges 600 and 1200 are the same in
  // both languages.
  const TCase cases[] = {
      {olJapanese, {Fit(1000, 400, 2000, 18, u"孔壁保護"_s), Str(300, 900, 10, u"孔　　　径"_s),
                    Fit(300, 3380, 600, 34, u"(mm)"_s), Str(900, 900, 10, u"種　　　類"_s),
                    Str(1600, 900, 10, u"実 施 理 由"_s)}},
      {olEnglish, {Fit(1000, 250, 2000, 18, u"Borehole wall"_s), Fit(1000, 550, 2000, 18, u"stabilizing"_s),
                   Str(300, 900, 10, u"Borhole diamater(mm)"_s), Str(900, 900, 10, u"Method"_s),
                   Str(1600, 900, 10, u"R e a s o n"_s)}},
  };
  for (const TCase& t : cases) {
    TOld f = Old(ltSoilOldJacic, t.Language);
    f.Setting.pore_protection = TPoreProtectionColumnSetting();  // 6, 6 and 8 mm
    f.DrawColumn(StyleColumn(ctPoreProtection, 0, 2000));
    EXPECT_EQ(f.Texts(), t.Expected);
    EXPECT_EQ(f.Lines, (std::vector<TColumnLine>{{600, 3400, 20000}, {1200, 3400, 20000}}));
    EXPECT_EQ(f.LastFont(), 3);
  }
}
// --- end blank test, water level by date, wall protection ---

// --- style choice and a whole page ---
TEST(OldColumnHeader, DrawerDrawsTheOldStyleForTypesOneAndTwo) {
  struct TCase {
    int LogType;
    QString LayerName;
  };
  const TCase cases[] = {{ltRockOldJacic, u"岩　 種 　区 　分"_s}, {ltSoilOldJacic, u"土 　質 　区 　分"_s}};
  for (const TCase& t : cases) {
    TLogViewerSettingData setting;
    setting.SetLogType(t.LogType, true);
    auto back = std::make_unique<TZrDrawRecorder>();
    // The plain pointer has to be taken before the move, since ownership then passes to the
    // drawer. It can be used as long as log exists.
    TZrDrawRecorder* recorder = back.get();
    TDrawLog log(std::move(back), 1);
    log.SetSetting(&setting, nullptr);
    std::vector<TColumnLine> lines;
    log.DrawColumnHeader(nullptr, lines);
    // Joining all texts into one string lets the checks look for a title anywhere in the header,
    // without fixing its position or the set of columns.
    const QString texts = recorder->CallTexts({u"DrawString"_s}).join(u'|');
    EXPECT_TRUE(texts.contains(u",10,\""_s + t.LayerName + u'"')) << t.LogType;
    EXPECT_TRUE(texts.contains(u"\"深　　　　　　　度\""_s)) << t.LogType;
    // After the whole header the drawer must have gone back to font 1, whereas a single column
    // ends on font 3. last() needs at least one such call in the recording.
    EXPECT_EQ(recorder->CallTexts({u"SetStandardFont"_s}).last(), u"SetStandardFont(1)"_s);
  }
}

TEST(OldColumnHeader, RockPageOfASampleReplaysAndExportsAValidDxf) {
  const TSamplePage page = DrawSamplePage(
      ltRockOldJacic, u"BOREHOLE_FUKUI_18000234650901407-BED0001.xml"_s, u"rock-old-page.png"_s);
  // Stops the test here if there is no picture, since the loop below reads its pixels.
  ASSERT_FALSE(page.Picture.isNull());
  EXPECT_EQ(page.HeaderHeight, 4000);
  // Ink in the band (at 1/20).
  int dark = 0;
  // The picture is 20 times smaller than the drawing units, so a band of 4000 covers 200 rows.
  // Pixels with a grey value below 160 count as ink, and more than 500 of them show that the band
  // is not blank.
  for (int y = page.HeaderTop / 20; y < (page.HeaderTop + page.HeaderHeight) / 20; ++y)
    for (int x = 0; x < page.Picture.width(); ++x) dark += qGray(page.Picture.pixel(x, y)) < 160;
  EXPECT_GT(dark, 500);
  EXPECT_EQ(page.DxfAudit, QString());
  // Placed last so that the picture checks above still run and can fail without the audit tool.
  // Skipping then reports that the DXF part was not checked instead of passing silently.
  if (!page.DxfChecked) GTEST_SKIP() << "python3 with ezdxf is not available: DXF not audited";
}
// --- end style choice and a whole page ---
