// The column header band's framework and the block headers all styles share, through a test
// style whose own operations draw nothing, on the recorder.
#include "Boringlogdata.h"
#include "Drawcolumnframe.h"
#include "Drawcolumnheader.h"
#include "Drawlog.h"
#include "Drawlogparts.h"
#include "Logviewersettingdata.h"
#include "Logviewertextresource.h"
#include "StyleHeaderFixture.h"
#include "Varennumutil.h"
#include "ZrDrawIF.h"
#include "ZrDrawRecorder.h"
#include "ZrMetafile.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A style whose own operations draw nothing and only note that they were called.
class TTestHeader : public TBasicDrawColumnHeaderSub {
 public:
  using TBasicDrawColumnHeaderSub::TBasicDrawColumnHeaderSub;
  QStringList Called;
  void PrepareColumn(const TColumnSetting& column) override {
    Title = u"title %1"_s.arg(column.column_type);
  }
  void DrawSptHeader(const TColumnSetting&, const TViewerSptSetting& spt, int& x) override {
    Called << u"spt@%1"_s.arg(x);
    x += spt.width;
  }
  void DrawBlankGraphHeader(const TColumnSetting&, const TViewerBlankSetting& blank,
                            int& x) override {
    Called << u"blank@%1"_s.arg(x);
    x += blank.width;
  }
  void DrawSptLugeonHeader(const TColumnSetting& c, const TViewerSptSetting& spt,
                           const TViewerLugeonSetting& lugeon, int& x) override {
    Called << u"spt-lugeon@%1"_s.arg(x);
    if (Real) TBasicDrawColumnHeaderSub::DrawSptLugeonHeader(c, spt, lugeon, x);
    else x += spt.width + lugeon.width;
  }
  void DrawSptPsHeader(const TColumnSetting& c, const TViewerSptSetting& spt,
                       const TViewerPsSetting& ps, int& x) override {
    Called << u"spt-ps@%1"_s.arg(x);
    if (Real) TBasicDrawColumnHeaderSub::DrawSptPsHeader(c, spt, ps, x);
    else x += spt.width + ps.width;
  }
  void DrawLugeonHeader(const TColumnSetting& c, const TViewerLugeonSetting& l, int& x) override {
    Called << u"lugeon@%1"_s.arg(x);
    if (Real) TBasicDrawColumnHeaderSub::DrawLugeonHeader(c, l, x); else x += l.width;
  }
  void DrawPsHeader(const TColumnSetting& c, const TViewerPsSetting& ps, int& x) override {
    Called << u"ps@%1"_s.arg(x);
    if (Real) TBasicDrawColumnHeaderSub::DrawPsHeader(c, ps, x); else x += ps.width;
  }
  void DrawGroundwaterHeader(const TColumnSetting& c, const TViewerGroundwaterSetting& g,
                             int& x) override {
    Called << u"groundwater@%1"_s.arg(x);
    if (Real) TBasicDrawColumnHeaderSub::DrawGroundwaterHeader(c, g, x); else x += g.width;
  }
  void DrawDrillingInfoHeader(const TColumnSetting&, const TDrillingInfoColumnSetting&) override {}
  void DrawDatesWaterHeader(const TColumnSetting&, const TDatesWaterColumnSetting&) override {}
  void DrawPoreProtectionHeader(const TColumnSetting&,
                                const TPoreProtectionColumnSetting&) override {}
  void DrawColumnHeader(const TColumnSetting& column, const TLogViewerSettingData&) override {
    Called << u"column %1 %2"_s.arg(column.column_type).arg(Title);
  }
  bool Real = true;  // the base's blocks draw; false: they only advance x
};

// A header on a recorder: band 3600 high over a log of 20000, page 210.
struct THeaderFixture {
  explicit THeaderFixture(int language = olJapanese, int pageWidth = pwA4,
                          const TBoringLogData* doc = nullptr, int logType = ltRock2015) {
    auto back = std::make_unique<TZrDrawRecorder>();
    Recorder = back.get();
    Draw = std::make_unique<TZrDrawIF>(std::move(back), 1);
    Setting.output_lang = language;
    Setting.page_width = pageWidth;
    Setting.log_type = logType;
    SetOutputLanguage(language);
    Header = std::make_unique<TTestHeader>(nullptr, Draw.get(), Setting,
                                           pageWidth == pwA4 ? 3600 : 4400, 20000, doc, &Lines);
    Header->Setup();
  }
  ~THeaderFixture() { SetOutputLanguage(olJapanese); }
  QStringList Calls(const QStringList& only = {}) const { return Recorder->CallTexts(only); }
  QStringList Texts() const {
    return Calls({u"DrawString"_s, u"DrawStringFit"_s});
  }
  TLogViewerSettingData Setting;
  TZrDrawRecorder* Recorder = nullptr;
  std::unique_ptr<TZrDrawIF> Draw;
  std::vector<TColumnLine> Lines;
  std::unique_ptr<TTestHeader> Header;
};

TColumnSetting Column(int x, int width, int type = 32) {
  return StyleColumn(type, x, width);
}

}  // namespace

// --- framework ---
TEST(ColumnHeaderBand, GeometryFollowsLogTypeAndPageWidth) {
  struct TCase {
    int LogType;
    int Gap;
    int Height210;
    int Height297;
    int BodyGap;
  };
  const TCase cases[] = {
      {1, 500, 3400, 4000, 0},  {2, 500, 3400, 4000, 0},  {4, 100, 2500, 2500, 100},
      {8, 500, 3600, 4400, 0},  {16, 500, 3600, 4400, 0}, {32, 500, 3600, 4400, 0},
      {64, 500, 3600, 4400, 0}, {128, 500, 3600, 4400, 0},
  };
  for (const TCase& t : cases) {
    for (int flag : {1, 2, 0, 297}) {
      TLogViewerSettingData setting;
      setting.log_type = t.LogType;
      setting.page_width = flag;
      TDrawLog log(std::make_unique<TZrDrawRecorder>(), 1);
      log.SetSetting(&setting, nullptr);
      const int height = flag == 1 ? t.Height210 : t.Height297;
      EXPECT_EQ(log.GetHeaderTop(), GetTitleHeight(log) + t.Gap) << t.LogType;
      EXPECT_EQ(log.GetHeaderHeight(), height) << t.LogType << " flag " << flag;
      int top = 0, h = 0;
      log.GetHeaderArea(top, h);
      EXPECT_EQ(top, log.GetHeaderTop());
      EXPECT_EQ(h, height);
      EXPECT_EQ(log.GetLogTop(), top + height + t.BodyGap) << t.LogType;
    }
  }
}

TEST(ColumnHeaderBand, DrawerPlacesBandAndEndsOnFontOne) {
  TLogViewerSettingData setting;
  setting.log_type = 4;
  auto back = std::make_unique<TZrDrawRecorder>();
  TZrDrawRecorder* rec = back.get();
  TDrawLog log(std::move(back), 1);
  log.SetSetting(&setting, nullptr);
  log.LogLeft = 1500;
  std::vector<TColumnLine> lines;
  log.DrawColumnHeader(nullptr, lines);
  EXPECT_EQ(log.HeaderTop, log.GetHeaderTop());
  EXPECT_EQ(log.HeaderHeight, 2500);
  int ox = 0, oy = 0;
  log.Facade->GetOrigin(ox, oy);
  EXPECT_EQ(ox, 1500);
  EXPECT_EQ(oy, log.HeaderTop);
  EXPECT_EQ(rec->CallTexts({u"SetStandardFont"_s}).last(), u"SetStandardFont(1)"_s);
  EXPECT_TRUE(lines.empty());
}

TEST(ColumnHeaderBand, SeparatorDrawsInsideBandAndHandsOnTheRest) {
  THeaderFixture f;
  auto& h = *f.Header;
  h.AddSeparator(100, 0, h.TotalHeight);   // full height
  h.AddSeparator(200, 800, 3600);          // ends at the band bottom: nothing handed on
  h.AddSeparator(300, 4000, 9000);         // below the band: nothing drawn now
  h.AddSeparator(400, 800, 3000);          // ends inside the band: negative rest
  h.AddSeparator(500, 4000, 4000);         // zero length
  EXPECT_EQ(f.Calls({u"MoveTo"_s, u"LineTo"_s}),
            (QStringList{u"MoveTo(100,0)"_s, u"LineTo(100,3600)"_s, u"MoveTo(200,800)"_s,
                         u"LineTo(200,3600)"_s, u"MoveTo(400,800)"_s, u"LineTo(400,3600)"_s}));
  EXPECT_EQ(f.Lines, (std::vector<TColumnLine>{{100, 3600, 20000}, {300, 4000, 5000}}));
}

TEST(ColumnHeaderBand, FontStackSelectsThePreviousSize) {
  THeaderFixture f;
  auto& h = *f.Header;
  h.PopFontSize();  // empty: nothing
  h.PushFontSize(8);
  h.PushFontSize(6);
  h.PopFontSize();
  h.PopFontSize();  // one entry: dropped, nothing selected
  EXPECT_EQ(f.Calls({u"SetFontHeight"_s}),
            (QStringList{u"SetFontHeight(236)"_s, u"SetFontHeight(177)"_s,
                         u"SetFontHeight(236)"_s}));
  EXPECT_TRUE(h.FontSizes.isEmpty());
}

TEST(ColumnHeaderBand, TitleTextCondensesOnlyEnglishWithALimit) {
  {
    THeaderFixture f(olJapanese);
    f.Header->DrawTitleText(10, 20, 900, 10, u"深度"_s);
    EXPECT_EQ(f.Texts(), QStringList{Str(10, 20, 10, u"深度"_s)});
  }
  THeaderFixture f(olEnglish);
  f.Header->DrawTitleText(10, 20, 900, 10, u"Depth"_s);
  f.Header->DrawTitleText(10, 20, kNoValueInt, 10, u"Depth"_s);
  EXPECT_EQ(f.Texts(), (QStringList{Fit(10, 20, 900, 10, u"Depth"_s), Str(10, 20, 10, u"Depth"_s)}));
}

TEST(ColumnHeaderBand, ColumnsWalkSkipsHiddenAndAddonColumns) {
  THeaderFixture f;
  f.Setting.columns = {Column(0, 100, 1), Column(100, 100, 2), Column(200, 100, -1),
                       Column(300, 100, 4)};
  f.Setting.columns[1].show = false;
  f.Header->DrawColumns(f.Setting);
  EXPECT_EQ(f.Header->Called, (QStringList{u"column 1 title 1"_s, u"column 4 title 4"_s}));
  EXPECT_EQ(f.Header->FontSizes.size(), 4);  // one push per column walked
  EXPECT_EQ(f.Header->ScaleRowY, 3050);
}

TEST(ColumnHeaderBand, GraphTestsBlocksInTheirThreeOrders) {
  TGraphTestsSetting tests;
  tests.spt.width = 1000;
  tests.lugeon.width = 2000;
  tests.ps.width = 3000;
  tests.groundwater.width = 400;
  tests.blank1.width = 50;
  tests.blank2.width = 60;
  tests.lugeon.show = tests.ps.show = tests.groundwater.show = true;
  tests.blank1.show = tests.blank2.show = true;
  tests.spt.show = false;  // the combined blocks do not ask
  struct TCase {
    bool Lugeon;
    bool Ps;
    QStringList Order;
  };
  const TCase cases[] = {
      {true, false,
       {u"spt-lugeon@500"_s, u"ps@3500"_s, u"groundwater@6500"_s, u"blank@6900"_s,
        u"blank@6950"_s}},
      {false, true,
       {u"spt-ps@500"_s, u"lugeon@4500"_s, u"groundwater@6500"_s, u"blank@6900"_s,
        u"blank@6950"_s}},
      {false, false,
       {u"lugeon@500"_s, u"ps@2500"_s, u"groundwater@5500"_s, u"blank@5900"_s,
        u"blank@5950"_s}},
  };
  for (const TCase& t : cases) {
    THeaderFixture f;
    f.Header->Real = false;
    tests.combine_spt_lugeon = t.Lugeon;
    tests.combine_spt_ps = t.Ps;
    f.Header->DrawGraphTestsHeader(Column(500, 7010), tests);
    EXPECT_EQ(f.Header->Called, t.Order);
  }
  THeaderFixture f;
  f.Header->Real = false;
  tests.combine_spt_lugeon = tests.combine_spt_ps = false;
  tests.spt.show = true;
  tests.lugeon.show = tests.groundwater.show = tests.blank1.show = tests.blank2.show = false;
  f.Header->DrawGraphTestsHeader(Column(500, 4000), tests);
  EXPECT_EQ(f.Header->Called, (QStringList{u"spt@500"_s, u"ps@1500"_s}));
}

TEST(ColumnHeaderBand, OnlyALaterBlockGetsABlockSeparator) {
  THeaderFixture f;
  TGraphTestsSetting tests;
  tests.lugeon.show = tests.ps.show = true;
  tests.lugeon.value_width = 500;
  tests.lugeon.graph_width = 4500;
  tests.lugeon.width = 5000;
  tests.ps.width = 3000;
  f.Header->DrawGraphTestsHeader(Column(1000, 8000), tests);
  // The Lugeon block's value sub-column rule at 1500, then the PS block's separator at 6000.
  EXPECT_EQ(f.Lines, (std::vector<TColumnLine>{{1500, 3600, 20000}, {6000, 3600, 20000}}));
  EXPECT_TRUE(f.Calls().contains(u"MoveTo(6000,0)"_s));
  EXPECT_FALSE(f.Calls().contains(u"MoveTo(1000,0)"_s));
}
// --- end framework ---

// --- core recovery, RQD and sampling ---
TEST(CoreRqdHeader, ScaleLabelsFollowColumnWidth) {
  struct TCase {
    int Width;
    QStringList Labels;
  };
  const TCase cases[] = {
      {799, {}},
      {800, {Str(400, 3600, 34, u"50"_s)}},
      {1500, {Str(300, 3600, 34, u"20"_s), Str(600, 3600, 34, u"40"_s),
              Str(900, 3600, 34, u"60"_s), Str(1200, 3600, 34, u"80"_s)}},
  };
  for (const TCase& t : cases) {
    THeaderFixture f;
    TViewerCoreRqdSetting core;
    core.show_core_aquisition = core.show_max_core_length = core.show_rqd = false;
    f.Header->DrawCoreRqdHeader(Column(0, t.Width, 21), core);
    QStringList want = t.Labels;
    want << Str(0, 3600, 33, u"0"_s) << Str(t.Width, 3600, 36, u"100"_s);
    EXPECT_EQ(f.Texts(), want) << t.Width;
  }
}

TEST(CoreRqdHeader, EntriesStackFromTheTop) {
  {
    THeaderFixture f;
    TViewerCoreRqdSetting core;
    core.show_core_aquisition = core.show_max_core_length = false;
    f.Header->DrawCoreRqdHeader(Column(1000, 1600, 21), core);
    // cx 1800, q 200, xa 1600: the line from 1400, 400 long.
    EXPECT_EQ(f.Texts().mid(0, 2), (QStringList{Fit(1800, 600, 1600, 18, u"R Q D"_s),
                                                Str(1900, 1100, 17, u"[%]"_s)}));
    EXPECT_TRUE(f.Calls().contains(u"MoveTo(1400,1100)"_s));
    EXPECT_TRUE(f.Calls().contains(u"LineTo(1800,1100)"_s));
  }
  THeaderFixture f(olEnglish);
  TViewerCoreRqdSetting core;
  f.Header->DrawCoreRqdHeader(Column(0, 1600, 21), core);
  EXPECT_EQ(f.Texts().mid(0, 7),
            (QStringList{Fit(800, 600, 1600, 18, u"Core recovery"_s), Str(900, 1100, 17, u"(%)"_s),
                         Fit(800, 1600, 1600, 18, u"Max length of"_s),
                         Fit(800, 1850, 1600, 18, u"core pieces"_s), Str(900, 2100, 17, u"cm"_s),
                         Fit(800, 2600, 1600, 18, u"R Q D"_s), Str(900, 3100, 17, u"[%]"_s)}));
  EXPECT_TRUE(f.Calls().contains(u"Circle(600,2100,50,0)"_s));
}

TEST(SamplingHeader, TitlesAndTwoInnerSeparators) {
  THeaderFixture f;
  TSamplingColumnSetting s;  // 800, 900, 700
  f.Header->DrawSamplingHeader(Column(100, 2400, 34), s);
  EXPECT_EQ(f.Texts(), (QStringList{Fit(1300, 400, 2400, 18, u"試料採取"_s),
                                    Fit(500, 3580, 800, 34, u"(m)"_s),
                                    Str(500, 900, 10, u"深　　　度"_s),
                                    Str(1350, 900, 10, u"試 料 番 号"_s),
                                    Str(2150, 900, 10, u"採 取 方 法"_s)}));
  EXPECT_EQ(f.Lines, (std::vector<TColumnLine>{{900, 3600, 20000}, {1800, 3600, 20000}}));
}
// --- end core recovery, RQD and sampling ---

// --- PS logging, groundwater logging, Lugeon ---
TEST(PsHeader, NeitherWaveLeavesTitleUnitAndEmptyEnds) {
  // Unset ends are empty texts, which the facade does not draw.
  THeaderFixture f;
  TViewerPsSetting ps;
  ps.width = 3000;
  ps.show_p_wave = ps.show_s_wave = false;
  ps.min_value = ps.max_value = kNoValueInt;
  int x = 0;
  f.Header->DrawPsHeader(Column(0, 3000), ps, x);
  EXPECT_EQ(x, 3000);
  EXPECT_EQ(f.Texts(), (QStringList{Fit(1500, 400, 3000, 18, u"PS検層"_s),
                                    Str(1500, 3000, 18, u"(m/sec)"_s)}));
  EXPECT_EQ(f.Calls({u"MoveTo"_s, u"LineTo"_s}),
            (QStringList{u"MoveTo(0,800)"_s, u"LineTo(3000,800)"_s}));
}

TEST(PsHeader, WaveSamplesSitByLanguage) {
  THeaderFixture f(olEnglish);
  TViewerPsSetting ps;
  ps.width = 3000;
  int x = 0;
  f.Header->DrawPsHeader(Column(0, 3000), ps, x);
  const QStringList calls = f.Calls();
  EXPECT_TRUE(calls.contains(Fit(500, 1500, 2000, 17, u"P wave"_s)));
  EXPECT_TRUE(calls.contains(Fit(500, 1900, 2000, 17, u"S wave"_s)));
  EXPECT_TRUE(calls.contains(u"MoveTo(1500,1900)"_s));
  EXPECT_TRUE(calls.contains(Str(3000, 3600, 36, u"2000"_s)));
}

namespace {
struct TScaleCase {
  int Min;
  int Max;
  QStringList Labels;  // minimum label first, then the ticks as "text@x"
};

QStringList ScaleLabels(const THeaderFixture& f) {
  QStringList out;
  for (const TZrDrawCall& c : f.Recorder->Calls())
    if (c.Name == u"DrawString"_s && c.Args.value(1) == 3600)
      out << (c.Args.value(2) == 33 ? c.Text : c.Text + u'@' + QString::number(c.Args[0]));
  return out;
}
}  // namespace

TEST(GroundwaterHeader, LogarithmicScaleLabels) {
  const TScaleCase cases[] = {
      {100, 10000,
       {u"0.1"_s, u"10@3000"_s, u"5@2548"_s, u"2@1951"_s, u"1@1500"_s, u"0.5@1048"_s,
        u"0.2@451"_s}},
      {100, 3000, {u"0.1"_s, u"2@2642"_s, u"1@2030"_s, u"0.5@1419"_s, u"0.2@611"_s}},
      {5, 25000, {u"0.005"_s, u"20@2921"_s, u"10@2677"_s, u"5@2433"_s, u"2@2110"_s, u"1@1866"_s,
                  u"0.5@1622"_s}},
      {2000, 9999, {u"2"_s, u"5@1708"_s}},
      {0, 10000, {}},
      {-5, 10000, {}},
      {500, 500, {}},
      {500, 0, {}},
  };
  for (const TScaleCase& t : cases) {
    THeaderFixture f;
    TViewerGroundwaterSetting gw;
    gw.graph_width = 3000;
    gw.range_width = 800;
    gw.width = 3800;
    gw.min_value = t.Min;
    gw.max_value = t.Max;
    int x = 0;
    f.Header->DrawGroundwaterHeader(Column(0, 3800), gw, x);
    EXPECT_EQ(ScaleLabels(f), t.Labels) << t.Min << ".." << t.Max;
    EXPECT_EQ(x, 3800);
    // The rest of the block stays.
    EXPECT_TRUE(f.Texts().contains(Str(3400, 1500, 10, u"検 出 区 間"_s)));
    EXPECT_EQ(f.Lines, (std::vector<TColumnLine>{{3000, 3600, 20000}}));
    EXPECT_TRUE(f.Header->FontSizes.isEmpty());
  }
}

TEST(GroundwaterHeader, MethodRingByLanguageAndPage) {
  struct TCase {
    int Language;
    int Page;
    int Method;
    QString Ring;  // empty: none
  };
  const TCase cases[] = {
      {olJapanese, pwA4, 1, u"Circle(1830,1100,150,0)"_s},
      {olJapanese, pwA4, 2, u"Circle(2270,1100,150,0)"_s},
      {olJapanese, pwA3, 1, u"Circle(2550,1100,190,0)"_s},
      {olJapanese, pwA3, 2, u"Circle(3100,1100,190,0)"_s},
      {olEnglish, pwA4, 1, u"Circle(1980,1100,150,0)"_s},
      {olEnglish, pwA4, 2, u"Circle(2430,1100,150,0)"_s},
      {olEnglish, pwA3, 1, u"Circle(2760,1100,190,0)"_s},
      {olEnglish, pwA3, 2, u"Circle(3280,1100,190,0)"_s},
      {olJapanese, pwA4, 3, QString()},
      {olJapanese, pwA4, 0, QString()},  // 0: no records
  };
  for (const TCase& t : cases) {
    TBoringLogData doc;
    if (t.Method != 0) {
      TGroundwaterFlow flow;
      flow.MethodCode = t.Method;
      doc.DataLists.GroundwaterFlows.push_back(flow);
      flow.MethodCode = 1;  // only the first record counts
      doc.DataLists.GroundwaterFlows.push_back(flow);
    }
    THeaderFixture f(t.Language, t.Page, &doc);
    TViewerGroundwaterSetting gw;
    gw.UpdateWidth();
    int x = 0;
    f.Header->DrawGroundwaterHeader(Column(0, gw.width), gw, x);
    const QStringList rings = f.Calls({u"Circle"_s});
    EXPECT_EQ(rings, t.Ring.isEmpty() ? QStringList{} : QStringList{t.Ring})
        << t.Language << " " << t.Page << " " << t.Method;
  }
  THeaderFixture f;  // no document at all
  TViewerGroundwaterSetting gw;
  int x = 0;
  f.Header->DrawGroundwaterHeader(Column(0, 4500), gw, x);
  EXPECT_TRUE(f.Calls({u"Circle"_s}).isEmpty());
}

TEST(LugeonHeader, InsetAndNotesByViewType) {
  struct TCase {
    int ViewType;
    int Value;
    int Graph;
    int Inset;
    QStringList Notes;
  };
  const TCase cases[] = {
      {0, 500, 3800, 500, {u"2700: ( ) : 換算ルジオン値"_s, u"3000:(( )): 限　界　圧　力"_s}},
      {0, 500, 3801, 600, {u"2700: ( ) : 換算ルジオン値"_s, u"3000:(( )): 限　界　圧　力"_s}},
      {1, 500, 3300, 500,
       {u"2600:Lu/Lu' : ルジオン値 / 換算ルジオン値"_s, u"2900:Lu': 換算ルジオン値"_s,
        u"3200:Pc : 限界圧力(MPa)"_s}},
  };
  for (const TCase& t : cases) {
    THeaderFixture f;
    TViewerLugeonSetting l;
    l.view_type = t.ViewType;
    l.value_width = t.Value;
    l.graph_width = t.Graph;
    l.UpdateWidth();
    int x = 1000;
    f.Header->DrawLugeonHeader(Column(1000, l.width), l, x);
    EXPECT_EQ(x, 1000 + l.width);
    const int gx = t.ViewType == 0 ? 1500 : 1000;
    const int lx = gx + t.Inset;
    QStringList notes;
    bool valueTitle = false;
    for (const TZrDrawCall& c : f.Recorder->Calls()) {
      if (c.Name == u"DrawStringFit"_s && c.Args.value(0) == lx && c.Args.value(1) >= 2600)
        notes << QString::number(c.Args[1]) + u':' + c.Text;
      if (c.Name == u"DrawString"_s && c.Text == u"ル ジ オ ン 値"_s) valueTitle = true;
    }
    EXPECT_EQ(notes, t.Notes) << t.ViewType << " " << t.Graph;
    EXPECT_EQ(valueTitle, t.ViewType == 0);
    EXPECT_EQ(f.Lines.size(), t.ViewType == 0 ? 1u : 0u);
    EXPECT_TRUE(f.Calls().contains(u"Circle(%1,2050,50,1)"_s.arg(lx + 100)));
  }
}
// --- end PS logging, groundwater logging, Lugeon ---

// --- SPT block ---
namespace {
// The texts drawn at one anchor, in order.
QStringList TextsAt(const THeaderFixture& f, int x) {
  QStringList out;
  for (const TZrDrawCall& c : f.Recorder->Calls())
    if ((c.Name == u"DrawString"_s || c.Name == u"DrawStringFit"_s) && c.Args.value(0) == x)
      out << QString::number(c.Args[1]) + u':' + c.Text;
  return out;
}

// A block with round widths: depth 600, times 3 x 500, penetration 600, N value 500,
// graph 4000 (q 500).
TViewerSptSetting Spt() {
  TViewerSptSetting spt;
  spt.depth_width = 600;
  spt.times_width = 500;
  spt.total_width = 600;
  spt.n_value_width = 500;
  spt.graph_width = 4000;
  spt.width = 7200;
  spt.graph_setting.color = 0x0000ff;
  return spt;
}
}  // namespace

TEST(SptHeader, NotesByLineTextMode) {
  struct TCase {
    int Mode;
    bool Mm;
    QStringList Notes;
    int EndY;
  };
  const TCase cases[] = {
      {0, false, {}, 3000},
      {3, false, {u"3000:表示:(100mm毎)"_s}, 2650},
      {7, false, {u"3100:省略詳細貫入量:50cm"_s, u"2850:表示:換算N値(貫入量詳細)"_s}, 2500},
      {8, true, {u"3100:省略詳細貫入量:500mm"_s, u"2850:表示:N値(貫入量詳細)"_s}, 2500},
      {5, false, {u"3000:表示:N値(100mm毎)"_s}, 2650},
  };
  for (const TCase& t : cases) {
    THeaderFixture f;
    TViewerSptSetting spt = Spt();
    spt.line_text = t.Mode;
    int y = 3000;
    f.Header->DrawSptNotes(spt, 700, y, t.Mm);
    EXPECT_EQ(TextsAt(f, 700), t.Notes) << t.Mode;
    EXPECT_EQ(y, t.EndY) << t.Mode;
  }
}

TEST(SptHeader, ScaleLabelsForFiftyAndSixty) {
  struct TCase {
    int MaxN;
    QStringList Labels;
  };
  const TCase cases[] = {
      {60, {u"10@666"_s, u"20@1333"_s, u"30@2000"_s, u"40@2666"_s, u"50@3333"_s, u"0@0"_s,
            u"60@4000"_s}},
      {55, {u"10@800"_s, u"20@1600"_s, u"30@2400"_s, u"40@3200"_s, u"0@0"_s, u"50@4000"_s}},
  };
  for (const TCase& t : cases) {
    THeaderFixture f;
    TViewerSptSetting spt = Spt();
    spt.max_n = t.MaxN;
    spt.show_times = false;
    spt.show_nvalue = false;
    int x = -1200;  // the graph then starts at 0 (depth 600 + penetration 600)
    f.Header->DrawSptBlockNormal(spt, x);
    EXPECT_EQ(x, 4000);
    QStringList labels;
    for (const TZrDrawCall& c : f.Recorder->Calls())
      if (c.Name == u"DrawString"_s && c.Args.value(1) == 3590)
        labels << c.Text + u'@' + QString::number(c.Args[0]);
    EXPECT_EQ(labels, t.Labels) << t.MaxN;
  }
}

TEST(SptHeader, NormalBlockSubColumns) {
  THeaderFixture f(olJapanese, pwA4, nullptr, ltSoilOldJacic);
  TViewerSptSetting spt = Spt();
  int x = 1000;
  f.Header->DrawSptBlockNormal(spt, x);
  EXPECT_EQ(x, 1000 + 600 + 1500 + 600 + 500 + 4000);
  // Rules: block edge, after depth, the three interval rules, after penetration.
  std::vector<int> xs;
  for (const TColumnLine& l : f.Lines) xs.push_back(l.X);
  EXPECT_EQ(xs, (std::vector<int>{1000, 1600, 1600, 2100, 2600, 3100, 3700}));
  EXPECT_EQ(TextsAt(f, 1850), (QStringList{u"2000:0"_s, u"3000:10"_s, u"2500:～"_s}));
  // Graph from 4200, q 500: xa 4200 + 2000 + 1000 = 7200, xb 6400; old type: no "(cm)".
  EXPECT_EQ(TextsAt(f, 6400), QStringList{u"3000:N値"_s});
  EXPECT_TRUE(f.Calls().contains(u"MoveTo(6700,3000)"_s));
  EXPECT_TRUE(f.Calls().contains(u"Circle(7200,3000,50,1)"_s));

  THeaderFixture g;  // a 2015 type puts "(cm)" above
  x = 1000;
  g.Header->DrawSptBlockNormal(spt, x);
  EXPECT_EQ(TextsAt(g, 6400), (QStringList{u"3000:(cm)"_s, u"2750:N値"_s}));
}

TEST(SptHeader, NormalBlockWithoutTimesJoinsPenetrationToDepth) {
  THeaderFixture f;
  TViewerSptSetting spt = Spt();
  spt.show_times = false;
  int x = 0;
  f.Header->DrawSptBlockNormal(spt, x);
  EXPECT_EQ(x, 600 + 600 + 500 + 4000);
  std::vector<int> xs;
  for (const TColumnLine& l : f.Lines) xs.push_back(l.X);
  EXPECT_EQ(xs, (std::vector<int>{0, 600, 1200}));
  EXPECT_EQ(TextsAt(f, 900).value(0), u"900:打撃回数／貫入量"_s);
}

TEST(SptHeader, SimpleBlockUnitByTypeAndLogType) {
  struct TCase {
    int LogType;
    int Unit;
    QString Label;
    QString Note;
  };
  const TCase cases[] = {
      {ltRock2015, sutCm, u"(cm)"_s, u"省略詳細貫入量:50cm"_s},
      {ltRock2015, sutAuto, u"(mm)"_s, u"省略詳細貫入量:500mm"_s},
      {ltSoilOldJacic, sutAuto, u"(cm)"_s, u"省略詳細貫入量:50cm"_s},
      {ltSoilOldJacic, sutMm, u"(mm)"_s, u"省略詳細貫入量:500mm"_s},
  };
  for (const TCase& t : cases) {
    THeaderFixture f(olJapanese, pwA4, nullptr, t.LogType);
    TViewerSptSetting spt = Spt();
    spt.unit_type = t.Unit;
    spt.line_text = sltDetail;
    int x = 0;
    f.Header->DrawSptBlockSimple(spt, x);
    EXPECT_EQ(x, 600 + 600 + 4000);
    // Graph from 1200: xa 1200 + 2000 + 1000 = 4200, xb 3400.
    EXPECT_EQ(TextsAt(f, 3400), (QStringList{u"3100:"_s + t.Note, u"2850:表示:(貫入量詳細)"_s,
                                             u"2500:"_s + t.Label, u"2200:N値"_s}))
        << t.LogType << " " << t.Unit;
    EXPECT_EQ(TextsAt(f, 300).value(0), u"900:打撃回数／貫入量"_s);
  }
}
// --- end SPT block ---

// --- combined SPT and Lugeon, SPT and PS blocks ---
TEST(CombinedSptHeader, LugeonSeparatorsEndAtTheBandPsOnesRunOn) {
  TViewerSptSetting spt = Spt();
  TViewerLugeonSetting lugeon;
  lugeon.width = 5000;
  TViewerPsSetting ps;
  ps.width = 3000;
  {
    THeaderFixture f;
    int x = 0;
    f.Header->DrawSptLugeonHeader(Column(0, 5200), spt, lugeon, x);
    EXPECT_EQ(x, 600 + 600 + 4000);
    EXPECT_TRUE(f.Lines.empty());
    EXPECT_TRUE(f.Calls().contains(u"LineTo(600,3600)"_s));
    EXPECT_TRUE(f.Calls().contains(u"LineTo(1200,3600)"_s));
    EXPECT_TRUE(f.Texts().contains(Fit(2500, 400, 5000, 18, u"標準貫入試験・ルジオン試験"_s)));
    EXPECT_TRUE(f.Calls().contains(u"LineTo(7200,800)"_s));  // top line as wide as the SPT block
  }
  THeaderFixture f;
  int x = 0;
  f.Header->DrawSptPsHeader(Column(0, 5200), spt, ps, x);
  EXPECT_EQ(x, 5200);
  EXPECT_EQ(f.Lines, (std::vector<TColumnLine>{{600, 3600, 20000}, {1200, 3600, 20000}}));
}

TEST(CombinedSptHeader, LugeonViewTypeMovesThePenetrationTitle) {
  TViewerSptSetting spt = Spt();
  TViewerLugeonSetting lugeon;
  lugeon.width = 5000;
  for (int view : {0, 1}) {
    THeaderFixture f;
    lugeon.view_type = view;
    int x = 0;
    f.Header->DrawSptLugeonHeader(Column(0, 5200), spt, lugeon, x);
    // Penetration 600 wide: the value title at 150, the penetration title at 450 beside it.
    EXPECT_EQ(TextsAt(f, 150), view == 0 ? QStringList{u"900:ル ジ オ ン 値"_s} : QStringList{});
    EXPECT_EQ(TextsAt(f, view == 0 ? 450 : 300).value(0), u"900:打撃回数／貫入量"_s) << view;
    // Notes: the second (critical pressure or Pc) one dy below the first.
    const QString last = view == 0 ? u"(( )): 限　界　圧　力"_s : u"Pc : 限界圧力(MPa)"_s;
    bool found = false;
    for (const TZrDrawCall& c : f.Recorder->Calls()) found = found || c.Text == last;
    EXPECT_TRUE(found) << view;
  }
}

TEST(CombinedSptHeader, PenetrationUnitFollowsNewStyleSwitch) {
  struct TCase {
    int LogType;
    int SptType;
    int Unit;
    bool Mm;
  };
  const TCase cases[] = {
      {ltSoilOldJacic, sdtNormal, sutMm, false}, {ltSoilOldJacic, sdtSimple, sutMm, true},
      {ltSoilOldJacic, sdtSimple, sutAuto, false}, {ltRock2015, sdtForceOld, sutMm, false},
      {ltRock2015, sdtNormal, sutCm, true},       {ltRock2015, sdtSimple, sutCm, false},
  };
  for (const TCase& t : cases) {
    THeaderFixture f(olJapanese, pwA4, nullptr, t.LogType);
    TViewerSptSetting spt = Spt();
    spt.type = t.SptType;
    spt.unit_type = t.Unit;
    TViewerPsSetting ps;
    int x = 0;
    f.Header->DrawSptPsHeader(Column(0, 5200), spt, ps, x);
    const QString unit = t.Mm ? u"(mm)"_s : u"(cm)"_s;
    EXPECT_TRUE(f.Texts().contains(Fit(300, 3580, 600, 34, unit)))
        << t.LogType << " " << t.SptType << " " << t.Unit;
    EXPECT_TRUE(f.Texts().contains(Str(3400, 3050, 20, u"N値 "_s + unit)));
  }
}

TEST(CombinedSptHeader, PsPartWithNeitherWave) {
  THeaderFixture f;
  TViewerSptSetting spt = Spt();
  TViewerPsSetting ps;
  ps.width = 3000;
  ps.show_p_wave = ps.show_s_wave = false;
  int x = 0;
  f.Header->DrawSptPsHeader(Column(0, 5200), spt, ps, x);
  const QStringList texts = f.Texts();
  EXPECT_TRUE(texts.contains(Str(3200, 1900, 18, u"(m/sec)"_s)));
  EXPECT_TRUE(texts.contains(Str(1200, 2300, 33, u"0"_s)));
  EXPECT_TRUE(texts.contains(Str(4200, 2300, 36, u"2000"_s)));
  EXPECT_TRUE(f.Calls().contains(u"LineTo(5200,2300)"_s));
  EXPECT_FALSE(texts.contains(Fit(1700, 1200, 2000, 17, u"P波"_s)));
}
// --- end combined SPT and Lugeon, SPT and PS blocks ---

// --- picture ---
// A band of shared blocks painted through a metafile: kept as a picture under ZR_DRAWING_DUMP.
TEST(ColumnHeaderBand, PaintsSharedBlocksIntoAPicture) {
  TLogViewerSettingData setting;
  setting.page_width = pwA3;
  SetOutputLanguage(olJapanese);
  TDrawLog log;
  log.SetSetting(&setting, nullptr);
  log.SetDrawType(1);
  log.Facade->SetMetafileMode(1);
  log.CalcPageSize(nullptr);
  TZrDrawIF& draw = *log.Facade;
  draw.BeginDraw();
  draw.SetLineWidth(1);
  draw.SetOrigin(500, 500);
  std::vector<TColumnLine> lines;
  TBoringLogData doc;
  TGroundwaterFlow flow;
  flow.MethodCode = 2;
  doc.DataLists.GroundwaterFlows.push_back(flow);
  TTestHeader h(&log, &draw, setting, 4400, 3000, &doc, &lines);
  h.PushFontSize(10);
  draw.SetStandardFont(3);
  h.Setup();
  TViewerCoreRqdSetting core;
  h.DrawCoreRqdHeader(Column(0, 1500, 21), core);
  h.DrawSamplingHeader(Column(1500, 2400, 34), TSamplingColumnSetting());
  TViewerSptSetting spt = Spt();
  spt.line_text = sltConvDetail;
  TViewerLugeonSetting lugeon;
  lugeon.graph_width = 4500;
  lugeon.UpdateWidth();
  TViewerGroundwaterSetting gw;
  gw.min_value = 100;
  gw.max_value = 10000;
  gw.UpdateWidth();
  TViewerPsSetting ps;
  ps.width = 3000;
  const TColumnSetting tests = Column(3900, 7200 + lugeon.width + gw.width + ps.width);
  int x = tests.x0;
  h.DrawSptBlockNormal(spt, x);
  h.DrawLugeonHeader(tests, lugeon, x);
  h.DrawGroundwaterHeader(tests, gw, x);
  h.DrawPsHeader(tests, ps, x);
  EXPECT_EQ(x, tests.x0 + tests.width);
  // The band's own frame and what the column frame would draw below it.
  draw.HLine(0, 0, x);
  draw.HLine(0, 4400, x);
  draw.HLine(0, 7400, x);
  for (int edge : {0, 1500, 3900, x}) draw.VLine(edge, 0, 7400);
  for (const TColumnLine& l : lines) draw.VLine(l.X, l.Y, l.Length);
  draw.EndDraw();

  TZrMetafile* metafile = log.GetMetafile();
  ASSERT_NE(metafile, nullptr);
  QImage image(QSize(x + 1000, 8400) / 5, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  metafile->Play(&painter, QRectF(0, 0, log.PageWidth / 5.0, log.PageHeight / 5.0));
  painter.end();
  int dark = 0;
  for (int yy = 0; yy < image.height(); ++yy)
    for (int xx = 0; xx < image.width(); ++xx) dark += qGray(image.pixel(xx, yy)) < 128;
  EXPECT_GT(dark, 1000);
  const QString folder = qEnvironmentVariable("ZR_DRAWING_DUMP");
  if (!folder.isEmpty()) image.save(QDir(folder).filePath(u"column-header-band.png"_s));
}
// --- end picture ---
