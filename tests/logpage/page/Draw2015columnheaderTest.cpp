// The column header band of the 2015 styles on the recorder, and a soil SPT page's band
// replayed from its metafile into a picture and exported to DXF.
#include "Boringlogdata.h"
#include "Columncatalogue.h"
#include "Draw2015columnheader.h"
#include "Drawcolumnframe.h"
#include "Drawlog.h"
#include "Drawlogparts.h"
#include "Logviewersettingdata.h"
#include "Logviewertextresource.h"
#include "StyleHeaderFixture.h"
#include "ZrDrawIF.h"
#include "ZrDrawRecorder.h"
#include "ZrMetafile.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// A 2015 header on a recorder: band 3600 (210 mm) or 4400 (297 mm) high over a log of 20000.
struct T2015Fixture {
  // The defaults give a Japanese soil SPT header on A4 without a document. The language and
  // English style are set before the header is built and before Setup runs, so the whole header is
  // prepared under the settings of the case.
  explicit T2015Fixture(int logType = ltSoilSpt2015, int language = olJapanese,
                        int pageWidth = pwA4, const TBoringLogData* doc = nullptr,
                        int englishStyle = 0) {
    auto back = std::make_unique<TZrDrawRecorder>();
    // The raw pointer is taken before the recorder is moved into Draw, which owns it from then on.
    // It stays valid as long as Draw lives and must not be deleted here.
    Recorder = back.get();
    Draw = std::make_unique<TZrDrawIF>(std::move(back), 1);
    Setting.output_lang = language;
    Setting.page_width = pageWidth;
    Setting.log_type = logType;
    SetEnglishStyle(englishStyle);
    SetOutputLanguage(language);
    // The header is handed pointers to Draw and Lines. Both are declared before Header in the
    // struct, so on destruction the header goes first and never outlives what it points to.
    Header = std::make_unique<TDraw2015ColumnHeader>(nullptr, Draw.get(), Setting, H(), 20000,
                                                     doc, &Lines);
    Header->Setup();
  }
  // Style and language are set through free functions, outside this object, and would leak into
  // the next test. Every fixture therefore puts back style 0 and Japanese. Where two fixtures live
  // side by side, each one must do its drawing before the next is constructed if they differ in
  // language.
  ~T2015Fixture() {
    SetEnglishStyle(0);
    SetOutputLanguage(olJapanese);
  }
  // The height follows the page width alone: pwA4 gives 3600, any other value 4400. Expected
  // positions such as H() - 20 for a unit are then 3580 or 4380.
  int H() const { return Setting.page_width == pwA4 ? 3600 : 4400; }
  // One column's cell as DrawColumns draws it.
  void Cell(const TColumnSetting& column) {
    // The size pushed here is not popped by this helper, so several cells on one fixture push it
    // several times. Tests that call a block's draw method directly push a size themselves when
    // they need one underneath.
    Header->PushFontSize(Setting.page_width == pwA4 ? 8 : 10);
    Header->PrepareColumn(column);
    Header->DrawColumnHeader(column, Setting);
  }
  QStringList Calls(const QStringList& only = {}) const { return Recorder->CallTexts(only); }
  // Keeps the recorded order, so comparing against a full list also checks which text is drawn
  // first. The later checks with contains give up that order on purpose where many sub-columns are
  // drawn.
  QStringList Texts() const { return Calls({u"DrawString"_s, u"DrawStringFit"_s}); }
  QList<int> SeparatorXs() const {
    QList<int> xs;
    for (const TColumnLine& l : Lines) xs << l.X;
    return xs;
  }
  TLogViewerSettingData Setting;
  TZrDrawRecorder* Recorder = nullptr;
  std::unique_ptr<TZrDrawIF> Draw;
  std::vector<TColumnLine> Lines;
  std::unique_ptr<TDraw2015ColumnHeader> Header;
};

// The argument order differs from StyleColumn: here position and width come first and the type
// last. Swapping them compiles, as all three are ints.
TColumnSetting Column(int x, int width, int type) {
  return StyleColumn(type, x, width);
}
// The product is cut to an integer, not rounded: 8 points give 236 (from 236.8) and 6 points give
// 177 (from 177.6).
QString Font(double points) {
  return u"SetFontHeight(%1)"_s.arg(static_cast<int>(points * 29.6));
}

// The sub-column widths add up to 2000 + 500 + 600 + 3 * 500 + 700 + 400 + 450 = 6150, while width
// is 7000. The difference lets the tests tell the two apart: x advances by the sum, the block's
// title is centred on width. The N value and blow count flags are left at their defaults, which
// the tests below rely on being on.
TViewerSptSetting Spt() {
  TViewerSptSetting spt;
  spt.show = true;
  spt.graph_width = 2000;
  spt.n_value_width = 500;
  spt.depth_width = 600;
  spt.times_width = 500;
  spt.total_width = 700;
  spt.fifty_times_width = 400;
  spt.free_times_width = 450;
  spt.show_fifty_times = true;
  spt.show_free_times = true;
  spt.width = 7000;
  spt.graph_setting.color = 0x0000ff;
  return spt;
}

}  // namespace

// --- column titles ---
TEST(Header2015, PatternAndClassificationTitlesByLogTypeInJapanese) {
  const TColumnSetting pattern = Column(1000, 900, ctLog);
  const TColumnSetting name = Column(1900, 1200, ctLayerName);
  struct TCase {
    int LogType;
    QStringList Expected;
  };
  // The composed titles stand in two vertical lines at 30% and 70% of the column. For the pattern
  // column from 1000 to 1900 that is 1270 and 1630, for the name column from 1900 to 3100 it is
  // 2260 and 2740. The pattern mark goes separately to the centre, 1450, at 20 above the band's
  // bottom.
  const QStringList composed{Str(1270, 100, 10, u"／現 場 土 質 名"_s),
                             Str(1630, 100, 10, u"工学的地質区分名"_s),
                             Str(1450, 3580, 34, u"(模様)"_s),
                             Str(2260, 100, 10, u"／現 場 土 質 名"_s),
                             Str(2740, 100, 10, u"工学的地質区分名"_s)};
  const TCase cases[] = {
      {ltRock2015,
       {Str(1450, 100, 10, u"工学的地質区分名(模様)"_s), Str(2500, 100, 10, u"工学的地質区分名"_s)}},
      {ltSoilAll2015,
       {Str(1450, 100, 10, u"現 場 土 質 名　(模様)"_s), Str(2500, 100, 10, u"現 場 土 質 名"_s)}},
      {ltSoilSpt2015,
       {Str(1450, 100, 10, u"現 場 土 質 名　(模様)"_s), Str(2500, 100, 10, u"現 場 土 質 名"_s)}},
      {ltSlideAll2015, composed},
      {ltSlideSpt2015, composed},
  };
  for (const TCase& t : cases) {
    // A new fixture for each case starts an empty recording, so the texts compared are those of
    // the two cells just drawn.
    T2015Fixture f(t.LogType);
    f.Cell(pattern);
    f.Cell(name);
    EXPECT_EQ(f.Texts(), t.Expected) << t.LogType;
    // A single column's title cell adds no separator. Separators come from the blocks that divide
    // a column into sub-columns.
    EXPECT_TRUE(f.Lines.empty());
  }
}

TEST(Header2015, EnglishPatternTitlesFollowTheStyleNotTheLogType) {
  const TColumnSetting pattern = Column(1000, 900, ctLog);
  const TColumnSetting name = Column(1900, 1200, ctLayerName);
  // The third number of a Fit is the room the text may take. For these vertical titles it is the
  // band height, 3600. The split lines stand at the same 30% and 70% as the Japanese ones, and the
  // one-line titles of style 1 at the column centres, 1450 and 2500.
  const QStringList style0{
      Fit(1270, 100, 3600, 10, u"on engineering properties(sym.)"_s),
      Fit(1630, 100, 3600, 10, u"Geological classifications based"_s),
      Fit(2260, 100, 3600, 10, u"on engineering properties"_s),
      Fit(2740, 100, 3600, 10, u"Geological classifications based"_s)};
  const QStringList style1{Fit(1450, 100, 3600, 10, u"S y m b o l"_s),
                           Fit(2500, 100, 3600, 10, u"Geological classifications"_s)};
  for (int logType : {ltRock2015, ltSoilAll2015, ltSoilSpt2015, ltSlideAll2015, ltSlideSpt2015}) {
    for (int style : {0, 1}) {
      T2015Fixture f(logType, olEnglish, pwA4, nullptr, style);
      f.Cell(pattern);
      f.Cell(name);
      EXPECT_EQ(f.Texts(), style == 1 ? style1 : style0) << logType << " style " << style;
    }
  }
}

TEST(Header2015, UnitsSitOnTheBandBottomOfTheirColumnsOnly) {
  struct TCase {
    int Type;
    QString Unit;
  };
  // An empty unit means that the title must be the cell's sole text. The comparison below is of
  // the whole list, so a stray unit on one of these types fails the test.
  const TCase cases[] = {
      {ctScale, u"(m)"_s},      {ctElevation, u"(m)"_s},
      {ctThickness, u"(m)"_s},  {ctDepth, u"(m)"_s},
      {ctCoreAquisitionRate1, u"(%)"_s}, {ctCoreAquisitionRate2, u"(%)"_s},
      {ctCoreMass, u"(kg)"_s},  {ctEngineer, QString()},
      {ctColor, QString()},     {ctObservedArticle, QString()},
      {ctSimpleSpt, QString()}, {ctRemark, QString()},
      {ctDate, QString()},      {ctTests, QString()},
  };
  for (int page : {pwA4, pwA3}) {
    for (const TCase& t : cases) {
      T2015Fixture f(ltRock2015, olJapanese, page);
      // The column runs from 2000 to 2700, so title and unit are both centred on 2350. The unit's
      // room is the column width, 700, because it is written across the column.
      f.Cell(Column(2000, 700, t.Type));
      QStringList expected{Str(2350, 100, 10, Get2015ColumnCaption(t.Type, ltRock2015))};
      if (!t.Unit.isEmpty()) expected << Fit(2350, f.H() - 20, 700, 34, t.Unit);
      EXPECT_EQ(f.Texts(), expected) << t.Type;
      if (!t.Unit.isEmpty()) {
        // Written horizontally, then back to the vertical face.
        EXPECT_EQ(f.Calls({u"SetStandardFont"_s}).mid(0, 2),
                  (QStringList{u"SetStandardFont(1)"_s, u"SetStandardFont(3)"_s}));
      }
    }
  }
}

TEST(Header2015, EnglishTitlesCondenseToTheBandJapaneseOnesDoNot) {
  // The same column is drawn in both languages, and the first text is compared because a unit
  // follows the title. In Japanese the title is a plain DrawString, in English a DrawStringFit
  // limited to the band height, here 4400.
  T2015Fixture ja(ltSoilSpt2015);
  ja.Cell(Column(0, 700, ctScale));
  EXPECT_EQ(ja.Texts().first(), Str(350, 100, 10, u"標　　　　　　　尺"_s));
  T2015Fixture en(ltSoilSpt2015, olEnglish, pwA3);
  en.Cell(Column(0, 700, ctScale));
  EXPECT_EQ(en.Texts().first(), Fit(350, 100, 4400, 10, u"Scale mark"_s));
}

TEST(Header2015, AgeColumnTitledOnlyWhenIndependentDivisionNever) {
  for (bool independent : {false, true}) {
    T2015Fixture f;
    // The flag is changed after Setup has run but before the cells are drawn, and must still
    // decide the title. The second cell leaves no text in either case, so a title on the division
    // column would show up as an extra entry.
    f.Setting.geological_age_indipended = independent;
    f.Cell(Column(0, 800, ctGeologicalAge));
    f.Cell(Column(800, 800, ctStrumRockDivision));
    EXPECT_EQ(f.Texts(), independent ? QStringList{Str(400, 100, 10, u"地　質　時　代　区　分"_s)}
                                     : QStringList{});
  }
}

// The y of the water level title's metre mark among the recorded calls (0 when none).
int MetreMarkY(const QList<TZrDrawCall>& calls) {
  // The first match is taken. Args holds the call's numbers in the order they are printed, x
  // first, so index 1 is the y.
  for (const TZrDrawCall& c : calls)
    if (c.Name == u"DrawStringFit" && c.Text == u"(m)") return c.Args[1];
  return 0;
}

TEST(Header2015, WaterLevelTitleHoldsTheMetreMarkInJapaneseOnly) {
  for (int page : {pwA4, pwA3}) {
    T2015Fixture ja(ltSoilSpt2015, olJapanese, page);
    ja.Cell(Column(1000, 600, ctWaterLevel));
    // The mark stands in the title's blank as the face sets the title: above 14 or 17 mm,
    // where the blank lies with the faces the spacing was made for, and below the title's
    // first four characters.
    const QStringList texts = ja.Texts();
    // Stops the test here when the count is wrong, since the next lines index both texts.
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0], Str(1300, 100, 10, u"孔内水位　 ／測定月日"_s));
    const int y = MetreMarkY(ja.Recorder->Calls());
    // The measured y goes into the expected text, so this line checks everything but the height:
    // the centre 1300, the width 600 and the text. The two bounds that follow check the height.
    EXPECT_EQ(texts[1], Fit(1300, y, 600, 18, u"(m)"_s));
    const int partY = page == pwA4 ? 1400 : 1700;
    EXPECT_LT(y, partY);
    // On A4 the lower bound is 100 + 1300 * 3 / 4 = 1075, on A3 it is 100 + 1600 * 3 / 4 = 1300.
    // The mark may move between these and 1400 or 1700, which leaves room for fonts of different
    // metrics.
    EXPECT_GT(y, 100 + (partY - 100) * 3 / 4);
    T2015Fixture en(ltSoilSpt2015, olEnglish, page);
    en.Cell(Column(1000, 600, ctWaterLevel));
    EXPECT_EQ(en.Texts(), (QStringList{Fit(1300, 100, en.H(), 10,
                                           u"Ground water level / Measurement date"_s)}));
  }
}

TEST(Header2015, MethodRingMarksTheFirstTestsMethod) {
  struct TCase {
    int Language;
    int Method;
    int Page;
    QString Ring;  // empty: none
  };
  // The ring is centred on the column, at 500 of 1000, with a radius of 150 on A4 and 190 on A3.
  // Its y depends on language, page and method, since it has to meet a part of the title. Methods
  // 3 and -1 stand for codes without a ring.
  const TCase cases[] = {
      {olJapanese, 1, pwA4, u"Circle(500,2290,150,0)"_s},
      {olJapanese, 1, pwA3, u"Circle(500,2730,190,0)"_s},
      {olJapanese, 2, pwA4, u"Circle(500,2840,150,0)"_s},
      {olJapanese, 2, pwA3, u"Circle(500,3380,190,0)"_s},
      {olEnglish, 1, pwA4, u"Circle(500,2450,150,0)"_s},
      {olEnglish, 1, pwA3, u"Circle(500,3020,190,0)"_s},
      {olEnglish, 2, pwA4, u"Circle(500,2900,150,0)"_s},
      {olEnglish, 2, pwA3, u"Circle(500,3570,190,0)"_s},
      {olJapanese, 3, pwA3, QString()},
      {olJapanese, -1, pwA4, QString()},
  };
  for (const TCase& t : cases) {
    TBoringLogData doc;
    TGroundwaterFlow first;
    first.MethodCode = t.Method;
    // The second test has method 1, which would draw a ring of its own. With 3 or -1 in the first
    // test, a header that looked past the first entry would draw one and fail the case.
    TGroundwaterFlow second;
    second.MethodCode = 1;
    doc.DataLists.GroundwaterFlows = {first, second};
    T2015Fixture f(ltSoilSpt2015, t.Language, t.Page, &doc);
    f.Cell(Column(0, 1000, ctGroungWaterMethod));
    EXPECT_EQ(f.Calls({u"Circle"_s}), t.Ring.isEmpty() ? QStringList{} : QStringList{t.Ring})
        << t.Method;
    EXPECT_EQ(f.Texts().size(), 1);
  }
  // No document and a document with an empty list must behave alike: title drawn, no ring. The
  // casts give both entries of the braced list one type, which the range-for needs to deduce it.
  TBoringLogData none;
  for (const TBoringLogData* doc : {static_cast<const TBoringLogData*>(nullptr),
                                    static_cast<const TBoringLogData*>(&none)}) {
    T2015Fixture f(ltSoilSpt2015, olJapanese, pwA3, doc);
    f.Cell(Column(0, 1000, ctGroungWaterMethod));
    EXPECT_TRUE(f.Calls({u"Circle"_s}).isEmpty());
    EXPECT_EQ(f.Texts(), (QStringList{Str(500, 100, 10, u"地下水検層方法(自・汲)"_s)}));
  }
}

TEST(Header2015, ScaleRowOfTheCombinedBlocksSitsLower) {
  // The row is not at a fixed distance from the band's bottom: it is 400 above it on A4 (3600 -
  // 3200) and 700 on A3 (4400 - 3700). The temporary fixture lives until the end of the statement,
  // so reading through Header is valid.
  EXPECT_EQ(T2015Fixture(ltSoilSpt2015, olJapanese, pwA4).Header->ScaleRowY, 3200);
  EXPECT_EQ(T2015Fixture(ltSoilSpt2015, olJapanese, pwA3).Header->ScaleRowY, 3700);
}
// --- end column titles ---

// --- SPT block ---
TEST(Header2015Spt, ScaleLabelsUpToFiftyOrSixty) {
  struct TCase {
    int MaxN;
    QStringList Labels;
  };
  // The inner tens are drawn first, then 0 and the maximum. A maximum of 55 is neither 50 nor 60
  // and gets the scale up to 50.
  const TCase cases[] = {
      {50, {u"10"_s, u"20"_s, u"30"_s, u"40"_s, u"0"_s, u"50"_s}},
      {60, {u"10"_s, u"20"_s, u"30"_s, u"40"_s, u"50"_s, u"0"_s, u"60"_s}},
      {55, {u"10"_s, u"20"_s, u"30"_s, u"40"_s, u"0"_s, u"50"_s}},
  };
  for (const TCase& t : cases) {
    T2015Fixture f;
    TViewerSptSetting spt = Spt();
    spt.max_n = t.MaxN;
    int x = 1000;
    // x is both input and output: the block starts at it and leaves it at its own right end, where
    // a following block would begin.
    f.Header->DrawSptHeader(Column(1000, 9000, ctGraphTests), spt, x);
    QStringList labels;
    // The scale labels are told from the block's other texts by their y alone, 3590, which is 10
    // above the band's bottom.
    for (const TZrDrawCall& c : f.Recorder->Calls())
      if (c.Name == u"DrawString"_s && c.Args.value(1) == 3590) labels << c.Text;
    EXPECT_EQ(labels, t.Labels) << t.MaxN;
    const int maxN = t.MaxN == 60 ? 60 : 50;
    // The label's x is the graph's left edge plus its share of the width, in integer arithmetic:
    // 1000 + 20 * 2000 / 50 = 1800, and with a maximum of 60 it is 1666. The maximum itself stands
    // on the graph's right edge, 3000, with another alignment value, 36 in place of 34.
    EXPECT_TRUE(f.Texts().contains(Str(1000 + 20 * 2000 / maxN, 3590, 34, u"20"_s)));
    EXPECT_TRUE(f.Texts().contains(Str(3000, 3590, 36, QString::number(maxN))));
  }
}

TEST(Header2015Spt, ForceOldAndSimpleTypesDrawTheSharedBlocksOnly) {
  for (int type : {sdtForceOld, sdtSimple}) {
    TViewerSptSetting spt = Spt();
    spt.type = type;
    // One fixture goes through DrawSptHeader, the other calls the shared block directly from the
    // same start. Equal calls, end positions and separators show that the 2015 header adds nothing
    // of its own for these types.
    T2015Fixture mine;
    int x = 1000;
    mine.Header->DrawSptHeader(Column(1000, 9000, ctGraphTests), spt, x);
    T2015Fixture shared;
    int y = 1000;
    if (type == sdtForceOld)
      shared.Header->DrawSptBlockNormal(spt, y);
    else
      shared.Header->DrawSptBlockSimple(spt, y);
    EXPECT_EQ(mine.Calls(), shared.Calls()) << type;
    EXPECT_EQ(x, y);
    EXPECT_EQ(mine.Lines, shared.Lines);
  }
}

TEST(Header2015Spt, WithEveryShowFlagOffDepthAndPenetrationFollowTheGraph) {
  TViewerSptSetting spt = Spt();
  spt.show_nvalue = spt.show_times = spt.show_fifty_times = spt.show_free_times = false;
  T2015Fixture f;
  int x = 1000;
  f.Header->DrawSptHeader(Column(1000, 9000, ctGraphTests), spt, x);
  // The graph, depth and penetration widths are all that is added, ending at 4300. The separators
  // stand at 3000 and 3600 between the three parts, and there is none at the block's own end.
  EXPECT_EQ(x, 1000 + 2000 + 600 + 700);
  EXPECT_EQ(f.SeparatorXs(), (QList<int>{3000, 3600}));
  const QStringList texts = f.Texts();
  // The main title is centred on the configured width, 1000 + 7000 / 2 = 4500, even though the
  // sub-columns drawn end at 4300. The graph's title is centred on the graph, at 2000.
  EXPECT_EQ(texts.mid(0, 2), (QStringList{Fit(4500, 400, 7000, 18, u"標準貫入試験"_s),
                                          Fit(2000, 1800, 2000, 18, u"深度 - N値　図"_s)}));
  EXPECT_TRUE(texts.contains(Str(3300, 900, 10, u"深　　　　　度"_s)));
  EXPECT_TRUE(texts.contains(Fit(3300, 3580, 600, 34, u"(m)"_s)));
  EXPECT_EQ(texts.last(), Str(3950, 900, 10, u"打撃ごとの貫入量"_s));
  EXPECT_TRUE(f.Calls().contains(u"MoveTo(1000,800)"_s));
}

TEST(Header2015Spt, BlowCountLimitsPer100mmByPageWidth) {
  struct TCase {
    int Page;
    int Lower, Upper, Tilde;
  };
  for (const TCase& t : {TCase{pwA4, 1900, 3300, 2700}, TCase{pwA3, 2400, 3600, 3000}}) {
    T2015Fixture f(ltSoilSpt2015, olJapanese, t.Page);
    int x = 1000;
    f.Header->DrawSptHeader(Column(1000, 9000, ctGraphTests), Spt(), x);
    // Graph 2000, N value 500, depth 600: the blow counts start at 4100.
    const QStringList texts = f.Texts();
    EXPECT_TRUE(texts.contains(Fit(4850, 1000, 1500, 18, u"100mmごと"_s)));
    EXPECT_TRUE(texts.contains(Fit(4850, 1400, 1500, 18, u"の打撃回数"_s)));
    // Each of the three count columns is 500 wide and shows a range: 0 to 100 at 4350, 100 to 200
    // at 4850 and 200 to 300 at 5350. The lower limit is above the tilde and the upper one below
    // it, as their y values show.
    for (int i = 0; i < 3; ++i) {
      const int xi = 4100 + 250 + 500 * i;
      EXPECT_TRUE(texts.contains(Fit(xi, t.Lower, 500, 18, QString::number(100 * i))));
      EXPECT_TRUE(texts.contains(Fit(xi, t.Upper, 500, 18, QString::number(100 * (i + 1)))));
      EXPECT_TRUE(texts.contains(Fit(xi, t.Tilde, 500, 18, u"～"_s)));
    }
    // Traced from 1000: graph to 3000, N value to 3500, depth to 4100, three counts to 4600, 5100
    // and 5600, total to 6300, fifty blows to 6700. 4100 occurs twice and both entries are
    // expected. The last sub-column ends at 7150 and adds no separator.
    EXPECT_EQ(f.SeparatorXs(),
              (QList<int>{3000, 3500, 4100, 4100, 4600, 5100, 5600, 6300, 6700}));
    EXPECT_EQ(x, 7150);
  }
}

TEST(Header2015Spt, EnglishDropsTheKanjiPartsAndCondensesTitles) {
  T2015Fixture en(ltSoilSpt2015, olEnglish);
  int x = 1000;
  en.Header->DrawSptHeader(Column(1000, 9000, ctGraphTests), Spt(), x);
  const QStringList texts = en.Texts();
  EXPECT_TRUE(texts.contains(Str(3250, 900, 10, u"N"_s)));
  EXPECT_FALSE(texts.contains(Fit(6500, 920, 600, 10, u"50"_s)));
  // Searches the recorded text for the position and alignment at which Japanese draws the kanji
  // after N. The search is by place and not by character, so anything drawn there in English
  // fails.
  for (const QString& t : texts) EXPECT_FALSE(t.contains(u",3200,34,"_s)) << t.toStdString();
  EXPECT_TRUE(texts.contains(Fit(4850, 950, 1500, 18, u"Number of"_s)));
  EXPECT_TRUE(texts.contains(Fit(4850, 1450, 1500, 18, u"each 100mm"_s)));
  // The room for a sub-column title is 3600 - 900 = 2700, the band below its starting y. The
  // centres follow from the widths: 5600 + 350, 6300 + 200 and 6700 + 225.
  EXPECT_TRUE(texts.contains(Fit(5950, 900, 2700, 10, u"Penetration for each blow"_s)));
  EXPECT_TRUE(texts.contains(Fit(6500, 900, 2700, 10, u"Penetration at 50 times blows"_s)));
  EXPECT_TRUE(
      texts.contains(Fit(6925, 900, 2700, 10, u"Penetration when SPT sampler was settled"_s)));

  T2015Fixture ja;
  // The first call moved x to the block's end, so it is set back before the Japanese header is
  // drawn from the same start.
  x = 1000;
  ja.Header->DrawSptHeader(Column(1000, 9000, ctGraphTests), Spt(), x);
  const QStringList jaTexts = ja.Texts();
  EXPECT_TRUE(jaTexts.contains(Str(3250, 900, 10, u"N"_s)));
  EXPECT_TRUE(jaTexts.contains(Str(3250, 3200, 34, u"値"_s)));
  // The Japanese title begins with a blank, and the number 50 is drawn as a text of its own 20
  // lower, at 920. Changing the spacing of the title or that offset affects how the two meet.
  EXPECT_TRUE(jaTexts.contains(Str(6500, 900, 10, u"　 回  の 貫入量"_s)));
  EXPECT_TRUE(jaTexts.contains(Fit(6500, 920, 600, 10, u"50"_s)));
}

TEST(Header2015Spt, LegendSampleSitsLeftOfTheGraphCentre) {
  T2015Fixture f;
  int x = 1000;
  f.Header->DrawSptHeader(Column(1000, 9000, ctGraphTests), Spt(), x);
  // q = 230, xa = 1000 + 1000 + 460.
  const QStringList calls = f.Calls();
  const int label = calls.indexOf(Str(1930, 3000, 20, u"N値"_s));
  // indexOf gives -1 when the label is missing. Stopping here keeps the lookups around the label
  // from reading the wrong calls.
  ASSERT_GE(label, 0);
  // The sample line reaches q to each side of xa, from 2230 to 2690, and the circle sits on its
  // middle at 2460. The colour 255 is the 0x0000ff that Spt() sets for the graph, used for both
  // line and brush.
  EXPECT_EQ(calls.mid(label + 1, 4),
            (QStringList{u"SetLineColor(255)"_s, u"SetBrushColor(255)"_s, u"MoveTo(2230,3000)"_s,
                         u"LineTo(2690,3000)"_s}));
  EXPECT_TRUE(calls.contains(u"Circle(2460,3000,50,1)"_s));
  EXPECT_EQ(calls[label - 1], Font(8));
  // The legend's size stays pushed; the scale's is popped again.
  EXPECT_EQ(f.Header->FontSizes, (QList<int>{8}));
}
// --- end SPT block ---

// --- drilling conditions ---
TEST(Header2015Drilling, TwoLineEnglishTitleOnlyForTheLandslideSptType) {
  for (int logType : {ltRock2015, ltSoilSpt2015, ltSlideAll2015, ltSlideSpt2015}) {
    for (int language : {olJapanese, olEnglish}) {
      T2015Fixture f(logType, language);
      TDrillingInfoColumnSetting info;
      // With these three off no sub-column is left, so the block's title is all the text there is
      // and no separator is added.
      info.show_tube_and_bit = info.show_source_volumne = info.show_drai_volume = false;
      f.Header->DrawDrillingInfoHeader(Column(1000, 2000, ctDrillingInfo2), info);
      QStringList expected;
      // The two-line form puts its lines at 250 and 550, around the 400 of the one-line form. It
      // needs both conditions: the landslide SPT type in Japanese, and the other types in English,
      // keep one line.
      if (language == olEnglish && logType == ltSlideSpt2015)
        expected = {Fit(2000, 250, 2000, 18, u"Conditions"_s),
                    Fit(2000, 550, 2000, 18, u"of drilling"_s)};
      else
        expected = {Fit(2000, 400, 2000, 18,
                        language == olJapanese ? u"削孔状況"_s : u"Conditions of drilling"_s)};
      EXPECT_EQ(f.Texts(), expected) << logType << " " << language;
      EXPECT_TRUE(f.Lines.empty());
    }
  }
}

TEST(Header2015Drilling, OnlyLaterSubColumnsGetASeparator) {
  T2015Fixture f;
  TDrillingInfoColumnSetting info;
  info.show_date = info.show_speed = info.show_pressure = true;
  info.show_tube_and_bit = info.show_source_volumne = info.show_drai_volume = false;
  info.column_width = 400;
  f.Header->DrawDrillingInfoHeader(Column(1000, 1200, ctDrillingInfo2), info);
  // Three sub-columns of 400 fill 1000 to 2200. The inner edges 1400 and 1800 get a separator,
  // while the left edge 1000 and the right edge 2200 get none.
  EXPECT_EQ(f.SeparatorXs(), (QList<int>{1400, 1800}));
  const QStringList texts = WithoutUnitMarkHeights(f.Texts());
  EXPECT_TRUE(texts.contains(Str(1200, 900, 10, u"削　孔　月　日"_s)));
  EXPECT_TRUE(texts.contains(Str(1600, 900, 10, u"削孔速度"_s)));
  // The rate mark: cm over h in the fraction bracket.
  EXPECT_TRUE(texts.contains(Str(1600, 3580, 34, u"(　／　)"_s)));
  EXPECT_TRUE(texts.contains(WithoutUnitMarkHeight(Fit(1600, 2700, 400, 18, u"cm"_s))));
  EXPECT_TRUE(texts.contains(WithoutUnitMarkHeight(Fit(1600, 3300, 400, 18, u"h"_s))));
  EXPECT_TRUE(texts.contains(Str(2000, 900, 10, u"給　　　圧"_s)));
  EXPECT_TRUE(texts.contains(Str(2000, 3580, 34, u"(　)"_s)));
  EXPECT_TRUE(texts.contains(WithoutUnitMarkHeight(Fit(2000, 3250, 400, 18, u"MPa"_s))));
}

TEST(Header2015Drilling, ReturnedVolumeTakesTheInjectedPlaceWithItsOwnTitleAndSize) {
  TDrillingInfoColumnSetting info;
  info.show_tube_and_bit = false;
  info.column_width = 500;
  // info is captured by reference, so the two flags are set anew on each call and nothing carries
  // over from the last one. The fixture pushes size 8 first, and mid(1) drops the font call that
  // this records.
  const auto volumeCell = [&](bool injected, bool returned) {
    info.show_source_volumne = injected;
    info.show_drai_volume = returned;
    T2015Fixture f;
    f.Header->PushFontSize(8);
    f.Header->DrawDrillingInfoHeader(Column(1000, 500, ctDrillingInfo2), info);
    return f.Calls({u"SetFontHeight"_s, u"DrawString"_s, u"DrawStringFit"_s}).mid(1);
  };
  // For the returned volume the title is drawn in the column's size 8 and the size falls to 6 just
  // for the unit mark. The closing Font(8) is the pop.
  EXPECT_EQ(WithoutUnitMarkHeights(volumeCell(false, true)),
            WithoutUnitMarkHeights(QStringList{Fit(1250, 400, 500, 18, u"削孔状況"_s), Str(1250, 900, 10, u"排　水　量"_s),
                         Font(6), Str(1250, 3580, 34, u"(　／　)"_s),
                         Fit(1250, 2950, 500, 18, u"L"_s), Fit(1250, 3350, 500, 18, u"min"_s),
                         Font(8)}));
  // For the injected water the size falls to 6 before the title, so title and unit mark are both
  // small. The order of Font(6) and the title is the difference this test guards, so the font
  // calls stay in the list.
  EXPECT_EQ(WithoutUnitMarkHeights(volumeCell(true, false)),
            WithoutUnitMarkHeights(QStringList{Fit(1250, 400, 500, 18, u"削孔状況"_s), Font(6),
                         Str(1250, 900, 10, u"削孔水・送水量"_s), Str(1250, 3580, 34, u"(　／　)"_s),
                         Fit(1250, 2950, 500, 18, u"L"_s), Fit(1250, 3350, 500, 18, u"min"_s),
                         Font(8)}));
}

TEST(Header2015Drilling, EnglishHasNoUnitMarksAndCondensesAllButDateAndRate) {
  T2015Fixture f(ltSoilSpt2015, olEnglish);
  TDrillingInfoColumnSetting info;
  info.show_date = info.show_speed = info.show_pore_size_protection = info.show_tube_and_bit =
      info.show_pressure = info.show_rotation = info.show_source_pressure =
          info.show_source_volumne = info.show_drai_volume = true;
  info.column_width = 400;
  info.drilling_unit = duKgf;
  f.Header->DrawDrillingInfoHeader(Column(0, 3600, ctDrillingInfo2), info);
  // Nine sub-columns of 400 have their centres at 200, 600 and so on up to 3400. Date and rate are
  // plain strings, the other seven are fitted into 2700. As the whole list is compared, a unit
  // mark drawn in English would fail here.
  EXPECT_EQ(f.Texts(),
            (QStringList{Fit(1800, 400, 3600, 18, u"Conditions of drilling"_s),
                         Str(200, 900, 10, u"Drilling date"_s), Str(600, 900, 10, u"Drilling rate"_s),
                         Fit(1000, 900, 2700, 10, u"Bor.diameter(mm)/Bor.wall stabilizing"_s),
                         Fit(1400, 900, 2700, 10, u"Sample tube/Drill bit"_s),
                         Fit(1800, 900, 2700, 10, u"Supply pressure(MPa)"_s),
                         Fit(2200, 900, 2700, 10, u"Revolution speed(rpm)"_s),
                         Fit(2600, 900, 2700, 10, u"Injected water pressure(MPa)"_s),
                         Fit(3000, 900, 2700, 10, u"Drilling fluids/flow rate(MPa)"_s),
                         Fit(3400, 900, 2700, 10, u"Returned water rate(L/min)"_s)}));
  EXPECT_EQ(f.SeparatorXs(), (QList<int>{400, 800, 1200, 1600, 2000, 2400, 2800, 3200}));
  // The diameter title in the English small size, every push popped again.
  EXPECT_EQ(f.Calls({u"SetFontHeight"_s}).first(), Font(6));
  EXPECT_TRUE(f.Header->FontSizes.isEmpty());
}

TEST(Header2015Drilling, PressureUnitsByDrillingUnit) {
  struct TCase {
    int Unit;
    int Page;
    QStringList Pressure;  // the feed pressure's unit mark with the sizes around it
  };
  // The units written as a fraction, duKgf and duKN, need a bracket with two parts and a smaller
  // size, hence the Font entries around them. kPa and MPa fit a plain bracket in the current size,
  // so no font call is expected.
  const TCase cases[] = {
      {duKgf, pwA4,
       {Font(6), Str(200, 3580, 34, u"(　／　)"_s), Fit(200, 2950, 400, 18, u"kgf"_s),
        Fit(200, 3350, 400, 18, u"c㎡"_s), Font(8)}},
      {duKgf, pwA3,
       {Font(8), Str(200, 4380, 34, u"(　／　)"_s), Fit(200, 3500, 400, 18, u"kgf"_s),
        Fit(200, 4020, 400, 18, u"c㎡"_s), Font(10)}},
      {duKN, pwA4,
       {Font(6), Str(200, 3580, 34, u"(　／　)"_s), Fit(200, 2950, 400, 18, u"kN"_s),
        Fit(200, 3350, 400, 18, u"㎡"_s), Font(8)}},
      {duKPa, pwA4, {Str(200, 3580, 34, u"(　)"_s), Fit(200, 3250, 400, 18, u"kPa"_s)}},
      {duMPa, pwA3, {Str(200, 4380, 34, u"(　)"_s), Fit(200, 4000, 400, 18, u"MPa"_s)}},
  };
  for (const TCase& t : cases) {
    T2015Fixture f(ltSoilSpt2015, olJapanese, t.Page);
    TDrillingInfoColumnSetting info;
    info.show_tube_and_bit = info.show_source_volumne = info.show_drai_volume = false;
    info.show_pressure = true;
    info.drilling_unit = t.Unit;
    f.Header->PushFontSize(t.Page == pwA4 ? 8 : 10);
    f.Header->DrawDrillingInfoHeader(Column(0, 400, ctDrillingInfo2), info);
    const QStringList calls = f.Calls({u"SetFontHeight"_s, u"DrawString"_s, u"DrawStringFit"_s});
    // mid(3) skips the font call of the pushed size, the block's title and the sub-column's title,
    // leaving the unit mark with its font changes.
    EXPECT_EQ(WithoutUnitMarkHeights(calls.mid(3)), WithoutUnitMarkHeights(t.Pressure)) << t.Unit;
  }
}

TEST(Header2015Drilling, DiameterTitleInItsOwnSizeWithMillimetresInTheBracket) {
  for (int page : {pwA4, pwA3}) {
    T2015Fixture f(ltSoilSpt2015, olJapanese, page);
    TDrillingInfoColumnSetting info;
    info.show_tube_and_bit = info.show_source_volumne = info.show_drai_volume = false;
    info.show_pore_size_protection = true;
    f.Header->PushFontSize(page == pwA4 ? 8 : 10);
    f.Header->DrawDrillingInfoHeader(Column(0, 400, ctDrillingInfo2), info);
    // mid(2) skips the font call of the pushed size and the block's title. The list then opens
    // with the title's own size, one point below the column's, and closes with the return to the
    // column's size.
    EXPECT_EQ(WithoutUnitMarkHeights(f.Calls({u"SetFontHeight"_s, u"DrawString"_s, u"DrawStringFit"_s}).mid(2)),
              WithoutUnitMarkHeights(QStringList{Font(page == pwA4 ? 7 : 9), Str(200, 900, 10, u"孔径(　)・孔壁保護"_s),
                           Fit(200, page == pwA4 ? 1500 : 1750, 400, 18, u"mm"_s),
                           Font(page == pwA4 ? 8 : 10)}));
  }
}
// --- end drilling conditions ---

// --- blank test, water level by date, wall protection ---
TEST(Header2015SubColumns, BlankBlockInEveryLogType) {
  TViewerBlankSetting blank;
  blank.depth_width = 700;
  blank.graph_width = 2000;
  blank.width = 2700;
  for (int logType : {ltRock2015, ltSoilAll2015, ltSoilSpt2015, ltSlideAll2015, ltSlideSpt2015}) {
    T2015Fixture f(logType);
    // The column is exactly two blocks wide, 2 * 2700 = 5400, so that the second block ends on the
    // column's right edge at 6400.
    const TColumnSetting tests = Column(1000, 5400, ctGraphTests);
    int x = 1000;
    f.Header->DrawBlankGraphHeader(tests, blank, x);
    EXPECT_EQ(x, 3700);
    f.Header->DrawBlankGraphHeader(tests, blank, x);
    EXPECT_EQ(x, 6400);
    // Both blocks are on the recording by now. The first five texts belong to the first block,
    // which runs from 1000 to 3700 with its graph part from 1700.
    EXPECT_EQ(f.Texts().mid(0, 5),
              (QStringList{Fit(2350, 400, 2700, 18, u"原位置試験"_s),
                           Str(1350, 900, 10, u"深　　度"_s), Fit(1350, 3580, 700, 34, u"(m)"_s),
                           Fit(2700, 1200, 2000, 18, u"試　験　名"_s),
                           Fit(2700, 1600, 2000, 18, u"及 び 結 果"_s)}));
    const QStringList lines = f.Calls({u"MoveTo"_s, u"LineTo"_s});
    // The strokes of the first block in order: the rule under the title, the line between depth
    // and graph, the left and right brackets, and the closing line over the full band height. The
    // brackets stand 200 inside the graph part, at 1900 and 3500, with corners cut by 100.
    EXPECT_EQ(lines.mid(0, 14),
              (QStringList{u"MoveTo(1000,800)"_s, u"LineTo(3700,800)"_s, u"MoveTo(1700,800)"_s,
                           u"LineTo(1700,3600)"_s, u"MoveTo(2000,1900)"_s, u"LineTo(1900,2000)"_s,
                           u"LineTo(1900,3400)"_s, u"LineTo(2000,3500)"_s, u"MoveTo(3400,1900)"_s,
                           u"LineTo(3500,2000)"_s, u"LineTo(3500,3400)"_s, u"LineTo(3400,3500)"_s,
                           u"MoveTo(3700,0)"_s, u"LineTo(3700,3600)"_s}))
        << logType;
    // 1700 and 4400 divide depth from graph in each block, and 3700 parts the two blocks. The
    // second block ends at 6400, the column's own edge, and adds no separator there.
    EXPECT_EQ(f.SeparatorXs(), (QList<int>{1700, 3700, 4400}));
  }
}

TEST(Header2015SubColumns, DatesWaterPositionsByPageWidth) {
  struct TCase {
    int Page;
    int Before, Line, After, Bottom;
  };
  for (const TCase& t : {TCase{pwA4, 2700, 2900, 3100, 3580}, TCase{pwA3, 3300, 3500, 3800, 4380}}) {
    T2015Fixture f(ltSoilSpt2015, olJapanese, t.Page);
    TDatesWaterColumnSetting dates;
    dates.date_width = 800;
    dates.water_level_width = 900;
    dates.casing_width = 1000;
    f.Header->DrawDatesWaterHeader(Column(1000, 2700, ctDatesWaterInfo), dates);
    // The sub-columns run from 1000 to 1800, 2700 and 3700. The casing title takes two lines at
    // 30% and 70% of its width, 3000 and 3400, while its unit stays on the centre, 3200. The whole
    // list is compared, so the date column must have no unit.
    EXPECT_EQ(f.Texts(),
              (QStringList{Fit(2350, 400, 2700, 18, u"作業日ごとの孔内水位"_s),
                           Str(1400, 900, 10, u"削　孔　月　日"_s), Str(2250, 900, 10, u"孔内水位"_s),
                           Fit(2250, t.Before, 900, 18, u"作業前"_s),
                           Fit(2250, t.After, 900, 18, u"作業後"_s),
                           Fit(2250, t.Bottom, 900, 34, u"(m)"_s), Str(3000, 900, 10, u"下 端 深 度"_s),
                           Str(3400, 900, 10, u"ケーシング"_s), Fit(3200, t.Bottom, 1000, 34, u"(m)"_s)}));
    // The line between the readings before and after work stops 50 short of each edge of the water
    // level sub-column, 1800 + 50 and 2700 - 50. Its height depends on the page.
    EXPECT_TRUE(f.Calls().contains(u"MoveTo(1850,%1)"_s.arg(t.Line)));
    EXPECT_TRUE(f.Calls().contains(u"LineTo(2650,%1)"_s.arg(t.Line)));
    EXPECT_EQ(f.SeparatorXs(), (QList<int>{1800, 2700}));
  }
}

TEST(Header2015SubColumns, EnglishTitlesTakeTwoLines) {
  T2015Fixture f(ltSoilSpt2015, olEnglish);
  TDatesWaterColumnSetting dates;
  // The sub-column widths are left at the defaults of the setting, so the expected positions below
  // change if those defaults do.
  f.Header->DrawDatesWaterHeader(Column(0, 2600, ctDatesWaterInfo), dates);
  TPoreProtectionColumnSetting pore;
  f.Header->DrawPoreProtectionHeader(Column(3000, 2000, ctPoreProtection), pore);
  const QStringList texts = f.Texts();
  EXPECT_EQ(texts.mid(0, 2), (QStringList{Fit(1300, 250, 2600, 18, u"Ground water level"_s),
                                          Fit(1300, 550, 2600, 18, u"for each drilling date"_s)}));
  // The water-level lines stand at the thirds of the sub-column (800, 900).
  EXPECT_TRUE(texts.contains(Str(1070, 900, 10, u"level"_s)));
  EXPECT_TRUE(texts.contains(Str(1430, 900, 10, u"Ground water"_s)));
  EXPECT_TRUE(texts.contains(Fit(4000, 250, 2000, 18, u"Borehole wall"_s)));
  EXPECT_TRUE(texts.contains(Fit(4000, 550, 2000, 18, u"stabilizing"_s)));
  // Sub-column titles are never condensed, and English has no "(mm)".
  EXPECT_TRUE(texts.contains(Str(3300, 900, 10, u"Borhole diamater(mm)"_s)));
  // The recorded text puts quotes around the string. Searching for the mark with its quotes finds
  // a separate unit text but not the same letters at the end of the diameter title.
  EXPECT_FALSE(texts.join(u'|').contains(u"\"(mm)\""_s));
}

TEST(Header2015SubColumns, PoreProtectionSubColumns) {
  T2015Fixture f(ltSoilSpt2015, olJapanese, pwA3);
  TPoreProtectionColumnSetting pore;
  pore.pore_width = 600;
  pore.protection_method_width = 700;
  pore.reason_width = 800;
  f.Header->DrawPoreProtectionHeader(Column(1000, 2100, ctPoreProtection), pore);
  // The centres follow from the widths: 1000 to 1600 gives 1300, 1600 to 2300 gives 1950 and 2300
  // to 3100 gives 2700. The diameter is the one sub-column with a unit, drawn right after its
  // title.
  EXPECT_EQ(f.Texts(), (QStringList{Fit(2050, 400, 2100, 18, u"孔壁保護"_s),
                                    Str(1300, 900, 10, u"孔　　　　　径"_s),
                                    Fit(1300, 4380, 600, 34, u"(mm)"_s),
                                    Str(1950, 900, 10, u"種　　　　　類"_s),
                                    Str(2700, 900, 10, u"実　施　理　由"_s)}));
  EXPECT_EQ(f.SeparatorXs(), (QList<int>{1600, 2300}));
}
// --- end blank test, water level by date, wall protection ---

// --- the page's band ---
// The drawer reaches the 2015 style for the 2015 types and for any value the other styles do
// not take; the band is what DrawHeader draws for the same layout.
TEST(Header2015Page, DrawerChoosesTheStyleForEveryOtherLogType) {
  for (int logType : {8, 16, 32, 64, 128, 0, 3, 256}) {
    TLogViewerSettingData setting;
    // 0, 3 and 256 borrow the layout of ltSoilSpt2015. The raw value is then written into
    // log_type, so the drawer has to choose a style for it while the columns are still filled.
    setting.SetLogType(logType == 0 || logType == 3 || logType == 256 ? ltSoilSpt2015 : logType,
                       true);
    setting.log_type = logType;
    auto back = std::make_unique<TZrDrawRecorder>();
    TZrDrawRecorder* rec = back.get();
    TDrawLog log(std::move(back), 1);
    log.SetSetting(&setting, nullptr);
    std::vector<TColumnLine> lines;
    // Drops whatever was recorded while the drawer was set up, so that the list starts with the
    // band itself.
    rec->Clear();
    log.DrawColumnHeader(nullptr, lines);

    auto direct = std::make_unique<TZrDrawRecorder>();
    TZrDrawRecorder* directRec = direct.get();
    TZrDrawIF draw(std::move(direct), 1);
    // The direct drawing has to start from the drawer's own origin, since the two recordings are
    // compared call by call.
    draw.SetOrigin(log.LogLeft, log.HeaderTop);
    std::vector<TColumnLine> directLines;
    TDraw2015ColumnHeader::DrawHeader(log, draw, setting, log.HeaderHeight, log.LogBottomY,
                                      nullptr, directLines);
    QStringList band = rec->CallTexts();
    band.removeLast();  // the drawer's closing font 1
    // Two empty recordings would also be equal. Requiring more than 50 calls makes sure that a
    // band was drawn at all.
    EXPECT_GT(band.size(), 50) << logType;
    EXPECT_EQ(band, directRec->CallTexts()) << logType;
    EXPECT_EQ(lines, directLines);
  }
}

namespace {

// The ink box of a picture in page units (the picture at 1/5 of the page), or an empty rect.
QRect InkBox(const QImage& image) {
  // The box starts inside out, so the first dark pixel sets all four sides. Without one, right
  // keeps -1, which is how an empty picture is recognised below.
  int left = image.width(), top = image.height(), right = -1, bottom = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 160) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  if (right < 0) return {};
  // Pixel p covers the page units 5p to 5p + 4, so pixel 3 stands for 15 to 19. The factor is
  // fixed and matches the default scale of PlayBand; a picture played at another scale would give
  // a wrong box.
  return QRect(QPoint(left * 5, top * 5), QPoint(right * 5 + 4, bottom * 5 + 4));
}

// The band of the layout on the drawer's metafile, played into a picture of the page's top.
QImage PlayBand(const TLogViewerSettingData& setting, int scale = 5) {
  // SetSetting gets a pointer to a setting that may be changed, so the caller's const one is
  // copied. The copy is declared before the drawer and therefore outlives it.
  TLogViewerSettingData copy = setting;
  TDrawLog log;
  log.SetSetting(&copy, nullptr);
  log.SetDrawType(1);
  log.Facade->SetMetafileMode(1);
  log.CalcPageSize(nullptr);
  log.Facade->BeginDraw();
  log.Facade->SetLineWidth(1);
  GetLogExtent(log, log.LogLeft, log.LogWidth);
  std::vector<TColumnLine> lines;
  log.DrawColumnHeader(nullptr, lines);
  log.Facade->EndDraw();
  // The picture ends 1000 page units below the band, so ink that runs out of the bottom still
  // shows and can be measured instead of being cut off at the edge.
  QImage image(QSize(log.PageWidth, log.HeaderTop + log.HeaderHeight + 1000) / scale,
               QImage::Format_RGB32);
  // A new QImage holds undefined pixels. Without the white ground InkBox could take leftovers for
  // ink.
  image.fill(Qt::white);
  QPainter painter(&image);
  // The target is the whole page at the chosen scale, not just the part in the picture, so the
  // band keeps its place and proportions. What falls below the image is clipped.
  log.GetMetafile()->Play(&painter,
                          QRectF(0, 0, log.PageWidth / double(scale), log.PageHeight / double(scale)));
  // Painting has to end before the image is handed back, as the painter still works on it until
  // then.
  painter.end();
  return image;
}

// Each shown column's header ink, drawn one column at a time so that its ink alone is on the
// picture, stays within its column and the band (0.1 mm of slack for the rules' own width).
// Gives the setting of the page, for a look at the whole band.
TLogViewerSettingData ExpectHeaderInkInsideItsColumns(int logType, int page, int minInked) {
  TLogViewerSettingData setting;
  setting.page_width = page;
  setting.SetLogType(logType, true);
  // The probe is there for the geometry alone: it supplies the left edge, header top and height
  // against which the ink is measured.
  TDrawLog probe(std::make_unique<TZrDrawRecorder>(), 1);
  probe.SetSetting(&setting, nullptr);
  GetLogExtent(probe, probe.LogLeft, probe.LogWidth);
  const int left = probe.LogLeft;
  const int top = probe.GetHeaderTop();
  const int height = probe.GetHeaderHeight();
  int inked = 0;
  for (std::size_t i = 0; i < setting.columns.size(); ++i) {
    const TColumnSetting& c = setting.columns[i];
    if (!c.show) continue;
    TLogViewerSettingData one = setting;
    // All columns stay in the list and just their show flags change. The cell is later taken from
    // the unchanged setting, so the check also needs a column to stay at its x0 when the others
    // are hidden.
    for (std::size_t j = 0; j < one.columns.size(); ++j) one.columns[j].show = j == i;
    const QRect ink = InkBox(PlayBand(one));
    if (ink.isEmpty()) continue;  // a column without a title of its own
    ++inked;
    // The cell grows by 10 page units on each side. That also takes up the 5 units by which a
    // pixel can blur the position of the ink.
    const QRect cell(left + c.x0 - 10, top - 10, c.width + 20, height + 20);
    EXPECT_TRUE(cell.contains(ink)) << "log type " << logType << " page " << page << " column " << c.column_type
                                    << " ink " << ink.left() - left << ".." << ink.right() - left << " x "
                                    << ink.top() - top << ".." << ink.bottom() - top << " cell " << c.x0 << ".."
                                    << c.x0 + c.width << " x 0.." << height;
  }
  // Columns without ink are skipped above, so a header that drew nothing would pass unnoticed. The
  // count has to exceed minInked: with 10, at least 11 columns must have ink.
  EXPECT_GT(inked, minInked) << "log type " << logType << " page " << page;
  return setting;
}

// The whole header band with a margin, as a picture in the folder ZR_DRAWING_DUMP names, if any.
void DumpHeaderBand(TLogViewerSettingData setting, const QString& fileName) {
  // The dump is a help for looking at the band and decides no test. With the variable unset or
  // empty nothing is drawn.
  const QString folder = qEnvironmentVariable("ZR_DRAWING_DUMP");
  if (folder.isEmpty()) return;
  TDrawLog probe(std::make_unique<TZrDrawRecorder>(), 1);
  probe.SetSetting(&setting, nullptr);
  const int top = probe.GetHeaderTop();
  const int height = probe.GetHeaderHeight();
  const QImage band = PlayBand(setting);
  // The cut adds 300 page units above and below the band, turned into pixels by the same 5 as the
  // default scale. An A4 band gives (3600 + 600) / 5 = 840 rows.
  band.copy(0, (top - 300) / 5, band.width(), (height + 600) / 5).save(QDir(folder).filePath(fileName));
}

}  // namespace

TEST(Header2015Page, SoilSptTitlesStayInsideTheirColumnsAndTheBand) {
  // No T2015Fixture is used here, so the output language has to be set by the test itself.
  SetOutputLanguage(olJapanese);
  for (int page : {pwA4, pwA3}) {
    TLogViewerSettingData setting = ExpectHeaderInkInsideItsColumns(ltSoilSpt2015, page, 10);
    DumpHeaderBand(setting, u"header-2015-soil-spt-%1.png"_s.arg(page == pwA4 ? 210 : 297));
  }
}

// Every built-in log type on both page widths, one case a log type and width so that the
// sixteen pages run side by side.
class HeaderInk : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(HeaderInk, EveryColumnsHeaderStaysInsideItsColumnAndTheBand) {
  SetOutputLanguage(olJapanese);
  const auto [logType, page] = GetParam();
  // The minimum is lower than for the soil SPT page because one value has to serve all the log
  // types, whose column sets differ.
  TLogViewerSettingData setting = ExpectHeaderInkInsideItsColumns(logType, page, 5);
  DumpHeaderBand(setting, u"header-%1-%2.png"_s.arg(logType).arg(page == pwA4 ? 210 : 297));
}

INSTANTIATE_TEST_SUITE_P(BuiltInLogTypes, HeaderInk,
                         ::testing::Combine(::testing::Values(ltRockOldJacic, ltSoilOldJacic, ltSlideOld, ltRock2015,
                                                              ltSoilAll2015, ltSoilSpt2015, ltSlideAll2015,
                                                              ltSlideSpt2015),
                                            ::testing::Values(pwA4, pwA3)),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
                           // The test framework accepts letters, digits and underscores in these
                           // names and needs each to be unique. Log type and page width together
                           // give that, in the form "type", the number, then "_A4" or "_A3".
                           return "type" + std::to_string(std::get<0>(info.param)) +
                                  (std::get<1>(info.param) == pwA4 ? "_A4" : "_A3");
                         });

TEST(Header2015Page, SoilSptPageExportsAValidDxf) {
  // Only a missing interpreter skips the test. The script also imports ezdxf, and without that
  // module it ends with an error and the exit code check fails.
  if (!QFileInfo::exists(u"/usr/bin/python3"_s)) GTEST_SKIP() << "no python";
  for (int page : {pwA4, pwA3}) {
    TLogViewerSettingData setting;
    setting.page_width = page;
    setting.SetLogType(ltSoilSpt2015, true);
    TDrawLog log;
    log.SetSetting(&setting, nullptr);
    log.SetDrawType(2);
    log.CalcPageSize(nullptr);
    ASSERT_TRUE(log.Draw(nullptr, 0, false, false));
    // The folder and the file in it are deleted at the end of each pass, so a copy to keep has to
    // be made within the loop.
    QTemporaryDir dir;
    const QString dxf = dir.filePath(u"band.dxf"_s);
    ASSERT_TRUE(log.SaveDxf(dxf));
    QProcess audit;
    // The script reads the file, prints the number of audit errors and the number of text
    // entities, and exits with 1 if there are errors. With -c, the argument after the script
    // arrives as sys.argv[1].
    audit.start(u"/usr/bin/python3"_s,
                {u"-c"_s,
                 u"import sys, ezdxf\nd = ezdxf.readfile(sys.argv[1])\na = d.audit()\n"
                 u"texts = [e for e in d.modelspace() if e.dxftype() in ('TEXT', 'MTEXT')]\n"
                 u"print(len(a.errors), len(texts))\nsys.exit(1 if a.has_errors else 0)"_s,
                 dxf});
    ASSERT_TRUE(audit.waitForFinished(60000));
    const QString out = QString::fromUtf8(audit.readAllStandardOutput());
    EXPECT_EQ(audit.exitCode(), 0) << audit.readAllStandardError().toStdString() << out.toStdString();
    // The output is two numbers and a line end, such as "0 35" with a newline. The split leaves
    // the newline on the second part, hence the trimmed call before the conversion.
    const QStringList counts = out.split(u' ');
    ASSERT_EQ(counts.size(), 2);
    EXPECT_GT(counts[1].trimmed().toInt(), 20) << "page " << page;  // the band's titles
    const QString folder = qEnvironmentVariable("ZR_DRAWING_DUMP");
    if (!folder.isEmpty()) {
      const QString target =
          QDir(folder).filePath(u"header-2015-soil-spt-%1.dxf"_s.arg(page == pwA4 ? 210 : 297));
      // QFile::copy does not overwrite an existing file, so the copy of an earlier run has to be
      // removed first.
      QFile::remove(target);
      QFile::copy(dxf, target);
    }
  }
}
// --- end the page's band ---
