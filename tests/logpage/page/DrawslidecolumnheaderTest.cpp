// The column header band of the old landslide log on the recorder: titles 7 mm down and their
// limits, units, two-line titles, the method rings, the SPT, water-level-by-date and
// wall-protection headers with separators from the log top, the style choice of the drawer,
// and a whole sample page.
#include "Boringlogdata.h"
#include "Columncatalogue.h"
#include "Drawlog.h"
#include "Drawslidecolumnheader.h"
#include "Logviewersettingdata.h"
#include "StyleHeaderFixture.h"
#include "Viewerblanksetting.h"
#include "Viewerlugeonsetting.h"
#include "Viewersptsetting.h"
#include "ZrDrawRecorder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using TSlide = TStyleFixture<TDrawSlideColumnHeader>;

// Fixes the old landslide type and a header height of 2500, so 2500 in the expectations below is
// the bottom of the band. The default log length 20000 comes back as the third number of the
// separators. The last two parameters are in the opposite order to the fixture's own.
TSlide Slide(int language = olJapanese, int page = pwA4, const TBoringLogData* doc = nullptr,
             int englishStyle = 0, int logLength = 20000) {
  return TSlide(ltSlideOld, language, page, 2500, doc, logLength, englishStyle);
}

}  // namespace

// --- titles, units, two-line titles, method rings ---
TEST(SlideColumnHeader, TitlesUnitsAndLimitsByColumnType) {
  struct TCase {
    int Language, Style, Type;
    QStringList Expected;
  };
  // Units are centred on the column, 20 above the bottom of the band, and condensed when longer
  // than 1000.
  const QString metre = Fit(500, 2480, 1000, 34, u"(m)"_s);
  const QString percent = Fit(500, 2480, 1000, 34, u"(%)"_s);
  // Fit marks a text with a length limit and Str one without. The limit 1800 is the room from 700
  // down to 2500; the English scale title keeps that limit though it starts at 100. An empty list
  // means the column gets no text in that language: the second core image column has a title in
  // English but none in Japanese.
  const TCase cases[] = {
      // The scale from 1 mm down but still limited; the others 7 mm down.
      {olJapanese, 0, ctScale, {Str(500, 100, 10, u"標　　尺"_s), metre}},
      {olEnglish, 1, ctScale, {Fit(500, 100, 1800, 10, u"S c a l e"_s), metre}},
      {olEnglish, 0, ctScale, {Fit(500, 100, 1800, 10, u"Scale mark"_s), metre}},
      {olJapanese, 0, ctElevation, {Str(500, 700, 10, u"標　高"_s), metre}},
      {olEnglish, 0, ctDepth, {Fit(500, 700, 1800, 10, u"Depth"_s), metre}},
      {olJapanese, 0, ctEngineer, {Str(500, 700, 10, u"地盤材料の工学的分類"_s)}},
      {olEnglish, 0, ctEngineer, {Fit(500, 700, 1800, 10, u"Classification of geomaterials"_s)}},
      {olJapanese, 0, ctCoreMass, {Str(500, 700, 10, u"コア質量"_s), Fit(500, 2480, 1000, 34, u"(kg)"_s)}},
      // From 1 mm down, never condensed.
      {olEnglish, 0, ctProtectionTube, {Str(500, 100, 10, u"Screen pipe"_s)}},
      {olEnglish, 0, ctMesuringEquipment, {Str(500, 100, 10, u"Equipment"_s)}},
      {olJapanese, 0, ctRemark, {Str(500, 100, 10, u"備    考"_s)}},
      // Core recovery in two lines, uncondensed, with its unit in both languages.
      {olJapanese, 0, ctCoreAquisitionRate1, {Str(300, 700, 10, u"採取率"_s), Str(700, 700, 10, u"コ　ア"_s), percent}},
      {olEnglish, 0, ctCoreAquisitionRate2, {Str(300, 700, 10, u"Recovery"_s), Str(700, 700, 10, u"Core"_s), percent}},
      // Water volumes by the column-header texts, "(L/分)" in Japanese only.
      {olJapanese, 0, ctSourceVolume, {Str(500, 700, 10, u"送水量"_s), Fit(500, 2480, 1000, 34, u"(L/分)"_s)}},
      {olJapanese, 0, ctDrainVolume, {Str(500, 700, 10, u"排水量"_s), Fit(500, 2480, 1000, 34, u"(L/分)"_s)}},
      {olEnglish, 0, ctDrainVolume, {Fit(500, 700, 1800, 10, u"Returned water rate(L/min)"_s)}},
      // Block columns of the other styles are plain columns here.
      {olJapanese, 0, ctSampling, {Str(500, 700, 10, u"試料採取"_s)}},
      {olJapanese, 0, ctDrillingInfo1, {Str(500, 700, 10, u"掘進状況"_s)}},
      {olEnglish, 1, ctDrillingInfo2, {Fit(500, 700, 1800, 10, u"Cond. of drilling"_s)}},
      {olJapanese, 0, ctGraphTests, {}},
      {olEnglish, 0, ctGraphTests, {}},
      {olJapanese, 0, ctCoreAndRqd, {}},
      {olEnglish, 0, ctCoreAndRqd2, {}},
      {olJapanese, 0, ctGeologicalAge, {}},
      {olEnglish, 0, ctGeologicalAge, {}},
      {olJapanese, 0, ctStrumRockDivision, {}},
      {olJapanese, 0, ctCoreImages2, {}},
      {olEnglish, 0, ctCoreImages2, {Fit(500, 700, 1800, 10, u"Core image"_s)}},
  };
  for (const TCase& t : cases) {
    // A new fixture for each case, because the recorder collects calls and one column's texts
    // would otherwise show up in the next comparison.
    TSlide f = Slide(t.Language, pwA4, nullptr, t.Style);
    f.DrawColumn(StyleColumn(t.Type));
    EXPECT_EQ(f.Texts(), t.Expected) << t.Type << " lang " << t.Language;
    // The sizes form a stack whose bottom entry is the column's own. One entry left means that
    // each size pushed while drawing was popped again, also for columns that draw nothing.
    EXPECT_EQ(f.Header->FontSizes.size(), 1) << t.Type;
    // Columns without text may never set a font, so the last font is checked just where one was
    // set.
    if (!f.Calls({u"SetStandardFont"_s}).isEmpty()) {
      EXPECT_EQ(f.LastFont(), 3) << t.Type;
    }
    EXPECT_TRUE(f.Calls({u"MoveTo"_s, u"LineTo"_s, u"Circle"_s}).isEmpty()) << t.Type;
  }
}

TEST(SlideColumnHeader, EnglishLayerNameSplitsAtTheDash) {
  struct TCase {
    int Language, Style;
    QStringList Expected;
  };
  const TCase cases[] = {
      {olJapanese, 0, {Str(5500, 700, 10, u"地質区分"_s)}},
      {olEnglish, 0, {Fit(5300, 700, 1800, 10, u"classification"_s), Fit(5700, 700, 1800, 10, u"Geological"_s)}},
      {olEnglish, 1, {Fit(5300, 700, 1800, 10, u"classification"_s), Fit(5700, 700, 1800, 10, u"Geological"_s)}},
  };
  for (const TCase& t : cases) {
    TSlide f = Slide(t.Language, pwA3, nullptr, t.Style);
    f.DrawColumn(StyleColumn(ctLayerName, 5000, 1000));
    EXPECT_EQ(f.Texts(), t.Expected);
  }
}

TEST(SlideColumnHeader, MethodTextsCondensedInBothLanguagesAndRingsOnTheLeftLine) {
  struct TCase {
    int Language, Page, Code;
    QString Ring;
  };
  // Code 1 rings the upper word and code 2 the lower one. The places depend on language and page
  // because the words differ in length and size: in Japanese the step down is 400 on A4 and 530 on
  // A3, in English 430 and 450. Other codes, such as 9 and -1, draw no ring and leave the two
  // texts as they are.
  const TCase cases[] = {
      {olJapanese, pwA4, 1, u"Circle(5330,1200,150,0)"_s}, {olJapanese, pwA4, 2, u"Circle(5330,1600,150,0)"_s},
      {olJapanese, pwA3, 1, u"Circle(5300,1420,180,0)"_s}, {olJapanese, pwA3, 2, u"Circle(5300,1950,180,0)"_s},
      {olEnglish, pwA4, 1, u"Circle(5330,1650,150,0)"_s},  {olEnglish, pwA4, 2, u"Circle(5330,2080,150,0)"_s},
      {olEnglish, pwA3, 1, u"Circle(5300,1650,180,0)"_s},  {olEnglish, pwA3, 2, u"Circle(5300,2100,180,0)"_s},
      {olJapanese, pwA3, 9, QString()},                    {olEnglish, pwA4, -1, QString()},
  };
  for (const TCase& t : cases) {
    TBoringLogData doc;
    TGroundwaterFlow flow;
    flow.MethodCode = t.Code;
    doc.DataLists.GroundwaterFlows.push_back(flow);
    TSlide f = Slide(t.Language, t.Page, &doc);
    f.DrawColumn(StyleColumn(ctGroungWaterMethod, 5000, 1000));
    const bool japanese = t.Language == olJapanese;
    // The limit 1900 is the room from 600 down to the band's bottom at 2500. The ring has the same
    // x as the left line on A3 and stands 30 to its right on A4.
    EXPECT_EQ(f.Texts(),
              (QStringList{Fit(5300, 600, 1900, 10, japanese ? u"方法(自・汲)"_s : u"method ( a / p )"_s),
                           Fit(5700, 600, 1900, 10, japanese ? u"地下水検層"_s : u"Groundwater prospecting"_s)}));
    EXPECT_EQ(f.Calls({u"Circle"_s}), t.Ring.isEmpty() ? QStringList() : QStringList{t.Ring}) << t.Code;
    // The texts are set 2 smaller than the column's size, and the second call goes back to it: 6
    // then 8 on A4, 8 then 10 on A3.
    EXPECT_EQ(f.Calls({u"SetFontHeight"_s}), t.Page == pwA4 ? FontHeights({6, 8}) : FontHeights({8, 10}));
    EXPECT_EQ(f.Header->FontSizes.size(), 1);
  }
  TBoringLogData empty;
  // No document and a document without flow records must both give the texts without a ring. The
  // casts are needed because the elements of the braced list must share one type.
  for (const TBoringLogData* doc : {static_cast<const TBoringLogData*>(nullptr), static_cast<const TBoringLogData*>(&empty)}) {
    TSlide f = Slide(olJapanese, pwA4, doc);
    f.DrawColumn(StyleColumn(ctGroungWaterMethod, 5000, 1000));
    EXPECT_EQ(f.Texts().size(), 2);
    EXPECT_TRUE(f.Calls({u"Circle"_s}).isEmpty());
  }
}

TEST(SlideColumnHeader, BlockOperationsOfTheOtherStylesDrawNothing) {
  TSlide f = Slide();
  const TColumnSetting column = StyleColumn(ctGraphTests, 0, 9000);
  // Passed by reference to the three graph headers. It has to stay at 100: a header that moved it
  // without drawing would leave a hole before the next block.
  int x = 100;
  TViewerSptSetting spt;
  // The settings get real widths first, so an empty result cannot come from a block that is zero
  // wide.
  spt.SetWidth(7200);
  f.Header->DrawSptHeader(column, spt, x);
  TViewerLugeonSetting lugeon;
  lugeon.UpdateWidth();
  f.Header->DrawLugeonHeader(column, lugeon, x);
  TViewerBlankSetting blank;
  blank.UpdateWidth();
  f.Header->DrawBlankGraphHeader(column, blank, x);
  f.Header->DrawDrillingInfoHeader(column, f.Setting.drilling_info);
  EXPECT_EQ(x, 100);
  EXPECT_TRUE(f.Calls().isEmpty());
  EXPECT_TRUE(f.Lines.empty());
}
// --- end titles, units, two-line titles, method rings ---

// --- SPT, water level by date, wall protection ---
TEST(SlideSubColumnHeaders, SptColumnRangeAndNValue) {
  struct TCase {
    int Language, Page;
    QStringList Texts;
    QList<double> Sizes;
  };
  // The column is divided at 1400: the range title is centred at 700 and the N value at 1400 + 300
  // = 1700. The 900 limit of the English N value is the room from 1600 to 2500, while the range
  // title has no limit in either language.
  const TCase cases[] = {
      {olJapanese, pwA4,
       {Fit(1000, 750, 2000, 18, u"標　　準"_s), Fit(1000, 1200, 2000, 18, u"貫入試験"_s),
        Str(700, 1600, 10, u"区間"_s), Str(1700, 1600, 10, u"Ｎ値"_s)},
       {7, 8}},
      {olEnglish, pwA3,
       {Fit(1000, 750, 2000, 18, u"Standard "_s), Fit(1000, 1200, 2000, 18, u"Penetraion test"_s),
        Str(700, 1600, 10, u"Range"_s), Fit(1700, 1600, 900, 10, u"N value"_s)},
       {9, 10}},
  };
  for (const TCase& t : cases) {
    TSlide f = Slide(t.Language, t.Page);
    f.DrawColumn(StyleColumn(ctSimpleSpt, 0, 2000));
    EXPECT_EQ(f.Texts(), t.Texts);
    EXPECT_EQ(f.Calls({u"MoveTo"_s, u"LineTo"_s}),
              (QStringList{u"MoveTo(0,1500)"_s, u"LineTo(2000,1500)"_s, u"MoveTo(1400,1500)"_s,
                           u"LineTo(1400,2500)"_s}));
    // The header does not draw the line through the log itself; it hands it on. It starts at 2600,
    // 100 below the band, and ends at the log length.
    EXPECT_EQ(f.Lines, (std::vector<TColumnLine>{{1400, 2600, 20000}}));
    EXPECT_EQ(f.Calls({u"SetFontHeight"_s}), FontHeights(t.Sizes));
    EXPECT_EQ(f.Header->FontSizes.size(), 1);
    EXPECT_EQ(f.LastFont(), 3);
  }
}

TEST(SlideSubColumnHeaders, DatesWaterSizesLabelsAndUnits) {
  struct TCase {
    int Page;
    QList<double> Sizes;
  };
  // Band, water level, before/after, back, casing, back, and the two pops to the column's.
  const TCase cases[] = {{pwA4, {6, 6, 4, 6, 5, 6, 6, 8}}, {pwA3, {8, 8, 6, 8, 7, 8, 8, 10}}};
  for (int language : {olJapanese, olEnglish}) {
    for (const TCase& t : cases) {
      TSlide f = Slide(language, t.Page);
      // Widths of 800, 900 and 900 put the borders at 800 and 1700 and the middles at 400, 1250
      // and 2150. The two lines of the casing title stand 180 to either side of 2150, at 1970 and
      // 2330.
      f.Setting.dates_water = TDatesWaterColumnSetting();  // 8, 9 and 9 mm
      f.DrawColumn(StyleColumn(ctDatesWaterInfo, 0, 2600));
      const bool japanese = language == olJapanese;
      // Picks the wording by language while places and limits are written once, so the list below
      // also proves that the layout is the same in both.
      auto text = [&](const char16_t* ja, const char16_t* en) {
        return QString::fromUtf16(japanese ? ja : en);
      };
      EXPECT_EQ(f.Texts(),
                (QStringList{Fit(1300, 750, 2600, 18, text(u"作業日ごとの孔内水位", u"Ground water level for each drilling date")),
                             Str(400, 1100, 10, text(u"掘進月日", u"Drilling date")),
                             Fit(1250, 1200, 900, 18, text(u"孔内", u"Ground water")),
                             Fit(1250, 1500, 900, 18, text(u"水位", u"level")),
                             Fit(1250, 1800, 900, 18, text(u"作業前", u"Before")),
                             Fit(1250, 2100, 900, 18, text(u"作業後", u"After")),
                             Fit(1250, 2480, 900, 34, u"(m)"_s),
                             Str(1970, 1050, 10, text(u"下端深度", u"Bottom depth")),
                             Str(2330, 1050, 10, text(u"ケーシング", u"Depth of")),
                             Fit(2150, 2480, 900, 34, u"(m)  "_s)}));
      EXPECT_EQ(f.Calls({u"SetFontHeight"_s}), FontHeights(t.Sizes));
      // The short line at 1950 parts before from after, and is held 50 clear of the borders at 800
      // and 1700. The lines at the borders themselves go down to the bottom of the band at 2500.
      EXPECT_EQ(f.Calls({u"MoveTo"_s, u"LineTo"_s}),
                (QStringList{u"MoveTo(0,1000)"_s, u"LineTo(2600,1000)"_s, u"MoveTo(800,1000)"_s,
                             u"LineTo(800,2500)"_s, u"MoveTo(850,1950)"_s, u"LineTo(1650,1950)"_s,
                             u"MoveTo(1700,1000)"_s, u"LineTo(1700,2500)"_s}));
      EXPECT_EQ(f.Lines, (std::vector<TColumnLine>{{800, 2600, 20000}, {1700, 2600, 20000}}));
      EXPECT_EQ(f.Header->FontSizes.size(), 1);
      EXPECT_EQ(f.LastFont(), 3);
    }
  }
}

TEST(SlideSubColumnHeaders, PoreProtectionByLanguage) {
  struct TCase {
    int Language;
    QStringList Expected;
  };
  const TCase cases[] = {
      {olJapanese, {Fit(1000, 750, 2000, 18, u"孔壁保護"_s), Str(300, 1100, 10, u"孔 径"_s),
                    Fit(300, 2480, 600, 34, u"(mm)"_s), Str(900, 1100, 10, u"種 類"_s),
                    Fit(1600, 1300, 800, 18, u"実施"_s), Fit(1600, 1700, 800, 18, u"理由"_s)}},
      {olEnglish, {Fit(1000, 750, 2000, 18, u"Bor. wall stabilizing"_s),
                   Fit(300, 1100, 1400, 10, u"Borhole diam.(mm)"_s), Str(900, 1100, 10, u"Method"_s),
                   Str(1600, 1100, 10, u"R e a s o n"_s)}},
  };
  for (const TCase& t : cases) {
    TSlide f = Slide(t.Language);
    // Widths of 600, 600 and 800 give borders at 600 and 1200 and middles at 300, 900 and 1600.
    // The Japanese reason title is split into two limited texts, the English one is a single text
    // without a limit. The English diameter title contains its unit, so no separate unit is drawn
    // at 2480.
    f.Setting.pore_protection = TPoreProtectionColumnSetting();  // 6, 6 and 8 mm
    f.DrawColumn(StyleColumn(ctPoreProtection, 0, 2000));
    EXPECT_EQ(f.Texts(), t.Expected);
    EXPECT_EQ(f.Lines, (std::vector<TColumnLine>{{600, 2600, 20000}, {1200, 2600, 20000}}));
    EXPECT_EQ(f.Calls({u"SetFontHeight"_s}), FontHeights({7, 8}));
    EXPECT_EQ(f.Header->FontSizes.size(), 1);
    EXPECT_EQ(f.LastFont(), 3);
  }
}

TEST(SlideSubColumnHeaders, NoLogLengthHandsNoSeparatorsOn) {
  // A negative length counts as no log, just like zero; otherwise separators would be handed on
  // that end above their own start at 2600.
  for (int length : {0, -100}) {
    TSlide f = Slide(olJapanese, pwA4, nullptr, 0, length);
    f.DrawColumn(StyleColumn(ctSimpleSpt, 0, 2000));
    f.DrawColumn(StyleColumn(ctDatesWaterInfo, 2000, 2600));
    f.DrawColumn(StyleColumn(ctPoreProtection, 4600, 2000));
    EXPECT_TRUE(f.Lines.empty());
    // The lines inside the band are drawn all the same.
    EXPECT_EQ(f.Calls({u"LineTo"_s}).filter(u",2500)"_s).size(), 5);
  }
}
// --- end SPT, water level by date, wall protection ---

// --- style choice and a whole page ---
TEST(SlideColumnHeader, DrawerTakesThisStyleForTheOldLandslideTypeOnly) {
  for (int logType : {ltSlideOld, ltSlideAll2015, ltSlideSpt2015}) {
    TLogViewerSettingData setting;
    setting.SetLogType(logType, true);
    // The style is recognised below by the title of this column, so a layout without it would make
    // the check meaningless.
    ASSERT_NE(setting.FindColumn(ctLayerName), nullptr);
    auto back = std::make_unique<TZrDrawRecorder>();
    // The raw pointer is taken before the move. The drawer then owns the recorder, so the pointer
    // may be used as long as log lives.
    TZrDrawRecorder* recorder = back.get();
    TDrawLog log(std::move(back), 1);
    log.SetSetting(&setting, nullptr);
    std::vector<TColumnLine> lines;
    log.DrawColumnHeader(nullptr, lines);
    const bool slide = recorder->CallTexts({u"DrawString"_s}).join(u'|').contains(u"\"地質区分\""_s);
    EXPECT_EQ(slide, logType == ltSlideOld) << logType;
    // While a column is drawn the font is 3; after the whole header it has to be 1 again,
    // whichever style was chosen.
    EXPECT_EQ(recorder->CallTexts({u"SetStandardFont"_s}).last(), u"SetStandardFont(1)"_s);
  }
}

TEST(SlideColumnHeader, PageOfASampleReplaysAndExportsAValidDxf) {
  const TSamplePage page = DrawSamplePage(
      ltSlideOld, u"BOREHOLE_FUKUI_18000234650901407-BED0001.xml"_s, u"slide-old-page.png"_s);
  ASSERT_FALSE(page.Picture.isNull());
  EXPECT_EQ(page.HeaderHeight, 2500);
  EXPECT_EQ(page.LogTop, page.HeaderTop + 2600);
  int dark = 0;
  // One picture pixel stands for 20 drawing units, so the 2500 high band is 125 pixel rows.
  // Counting dark pixels proves that the header was really painted, without depending on the exact
  // shape of the glyphs.
  for (int y = page.HeaderTop / 20; y < (page.HeaderTop + page.HeaderHeight) / 20; ++y)
    for (int x = 0; x < page.Picture.width(); ++x) dark += qGray(page.Picture.pixel(x, y)) < 160;
  EXPECT_GT(dark, 500);
  EXPECT_EQ(page.DxfAudit, QString());
  // The skip comes last, so the checks of the picture and the page measures have already run where
  // the tool is not installed.
  if (!page.DxfChecked) GTEST_SKIP() << "python3 with ezdxf is not available: DXF not audited";
}
// --- end style choice and a whole page ---
