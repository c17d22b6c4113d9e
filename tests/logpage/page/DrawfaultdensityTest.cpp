// The fault-zone and the density and consistency legends on the recorder: when they show,
// what they advance in both passes and where their cells and tables stand.
#include "Boringlogdata.h"
#include "Columncatalogue.h"
#include "Drawdensitylegend.h"
#include "Drawfaultzonelegend.h"
#include "Drawhachif.h"
#include "LegendRecorder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Runs each legend function through a measuring and a drawing pass on a call recorder and compares
// the two resulting y values and the recorded calls with worked-out positions. Both fixtures place
// one default record in the document's lists and point Legends at the document, so a legend shows
// unless a test takes away one of its conditions. The fault legend also needs the hatch drawer,
// which is set up on the recorder's facade and keeps the range it drew last. Legends holds plain
// pointers into the fixture, so they are valid only while the fixture lives.
struct TFaultFixture : TLegendRecorder {
  explicit TFaultFixture(int size) : TLegendRecorder(size) {
    Hach.Setup(Facade.get(), nullptr);
    Legends.HachDrawer = &Hach;
    Doc.DataLists.FaultFractureClasses.resize(1);
    Legends.Document = &Doc;
    Legends.Lists = &Doc.DataLists;
  }
  TDrawHachIF Hach;
  TBoringLogData Doc;
};

TEST(DrawFaultZoneLegend, AdvancesByTheFixedHeightOnBothPages) {
  for (int size : {1, 2}) {
    TFaultFixture r(size);
    auto [measured, drawn] = r.BothPasses(DrawFaultZoneLegend);
    // BothPasses starts at y 1000 here, so the small page ends at 3420 and the larger one at 4200.
    EXPECT_EQ(measured, 1000 + (size == 1 ? 2420 : 3200)) << size;
    // The larger page draws 50 more than it measures, below its last cell.
    EXPECT_EQ(drawn, 1000 + (size == 1 ? 2420 : 3250)) << size;
    // Compared with the measured end even on the larger page: the extra 50 of the drawing pass is
    // empty space and no content may reach into it.
    EXPECT_LE(r.LowestY(), measured) << size;
  }
}

TEST(DrawFaultZoneLegend, ShowsNothingWithoutRecordsOrItem) {
  TFaultFixture r(1);
  r.Doc.DataLists.FaultFractureClasses.clear();
  EXPECT_EQ(r.BothPasses(DrawFaultZoneLegend), std::make_pair(1000, 1000));
  r.Doc.DataLists.FaultFractureClasses.resize(1);
  // Item 2 is the switch for this legend. The record list is filled again first, so only the
  // switch can hide it.
  r.Setting.legend_setting.items[2].show = false;
  EXPECT_EQ(r.BothPasses(DrawFaultZoneLegend), std::make_pair(1000, 1000));
  // Back on, so the last case depends on the missing document alone.
  r.Setting.legend_setting.items[2].show = true;
  r.Legends.Document = nullptr;
  r.Legends.Lists = nullptr;
  EXPECT_EQ(r.BothPasses(DrawFaultZoneLegend), std::make_pair(1000, 1000));
  EXPECT_TRUE(r.Calls().isEmpty());
}

TEST(DrawFaultZoneLegend, SevenEqualCellsTwoHundredApartWithTheirPatterns) {
  TFaultFixture r(1);
  int y = 0;
  DrawFaultZoneLegend(r.Legends, 100, y);
  // Frames: MoveTo(left, top) followed by four LineTo.
  const QList<TZrDrawCall>& calls = r.Recorder->Calls();
  QList<QPair<int, int>> tops;  // left, top
  // The bound keeps calls[i + 4] in range, as a frame takes five calls in a row.
  for (qsizetype i = 0; i + 4 < calls.size(); ++i) {
    if (calls[i].Name != u"MoveTo" || calls[i + 4].Name != u"LineTo") continue;
    const QList<int>& a = calls[i].Args;
    // A frame counts only if the fourth LineTo returns to the MoveTo point; open pattern lines are
    // passed over.
    if (calls[i + 1].Name == u"LineTo" && calls[i + 2].Name == u"LineTo" &&
        calls[i + 3].Name == u"LineTo" && calls[i + 4].Args == a) {
      EXPECT_EQ(calls[i + 1].Args, (QList<int>{a[0] + 600, a[1]}));
      EXPECT_EQ(calls[i + 2].Args, (QList<int>{a[0] + 600, a[1] + 330}));
      tops.append({a[0], a[1]});
    }
  }
  // Cells are 330 high with a gap of 200, so tops are 530 apart from 250 on: 250, 780, 1310, 1840.
  // Three cells stand on the left and four on the right.
  EXPECT_EQ(tops, (QList<QPair<int, int>>{{100, 250}, {100, 780}, {100, 1310}, {3600, 250},
                                         {3600, 780}, {3600, 1310}, {3600, 1840}}));
  const QStringList texts = r.Calls({u"DrawString"_s});
  EXPECT_TRUE(texts.contains(u"DrawString(100,0,9,\"断層・破砕帯・変質帯\")"_s));
  // The name stands 100 right of the last cell, 3600 + 600 + 100, at its middle height, 1840 +
  // 165.
  EXPECT_TRUE(texts.contains(u"DrawString(4300,2005,17,\"破砕帯\")"_s));
  // The hatch drawer holds the last cell's range only, and drew more than the frames.
  ASSERT_EQ(r.Hach.Ranges().size(), 1u);
  EXPECT_EQ(r.Hach.Ranges()[0].kind, 7);
  // Seven frames alone give 28 LineTo calls; anything above that comes from the hatch patterns.
  EXPECT_GT(r.Calls({u"LineTo"_s}).size(), 7 * 4);
}

// All three columns are always in the layout and only their show flags differ, so a hidden column
// is tested as switched off, not as absent.
struct TDensityFixture : TLegendRecorder {
  explicit TDensityFixture(int size, std::initializer_list<int> shown) : TLegendRecorder(size) {
    Setting.log_type = ltSoilAll2015;
    Setting.columns.clear();
    for (int kind : {ctHardAndConsistency, ctDensity, ctConsistency}) {
      TColumnSetting c;
      c.column_type = kind;
      c.show = std::find(shown.begin(), shown.end(), kind) != shown.end();
      Setting.columns.push_back(c);
    }
    Doc.DataLists.DensityConsistencies.resize(1);
    Legends.Document = &Doc;
    Legends.Lists = &Doc.DataLists;
  }
  TBoringLogData Doc;
};

TEST(DrawDensityConsistencyLegend, TitleAndTablesFollowTheShownColumns) {
  struct TCase {
    std::initializer_list<int> Shown;
    const char16_t* Title;
    bool Density;
    bool Consistency;
  };
  const TCase cases[] = {
      {{ctHardAndConsistency}, u"相対稠度", false, true},
      {{ctDensity, ctConsistency}, u"相対密度・稠度", true, true},
      {{ctDensity}, u"相対密度", true, false},
  };
  for (const TCase& c : cases) {
    for (int size : {1, 2}) {
      TDensityFixture r(size, c.Shown);
      // Starting at 0 makes both results plain heights.
      auto [measured, drawn] = r.BothPasses(DrawDensityConsistencyLegend, 0);
      EXPECT_EQ(measured, size == 1 ? 2200 : 3100);
      EXPECT_EQ(drawn, measured);
      EXPECT_LE(r.LowestY(), drawn);
      const QStringList texts = r.Calls({u"DrawString"_s, u"DrawStringFit"_s});
      EXPECT_TRUE(texts.contains(
          u"DrawString(0,%1,9,\"%2\")"_s.arg(size == 1 ? 150 : 200).arg(QString::fromUtf16(c.Title))))
          << texts.join(u' ').toStdString();
      // The quotes in the filter match the whole cell text, which appears exactly when its table
      // is drawn.
      EXPECT_EQ(!texts.filter(u"\"rd3\""_s).isEmpty(), c.Density);
      EXPECT_EQ(!texts.filter(u"\"rc3\""_s).isEmpty(), c.Consistency);
      if (c.Consistency) {
        // At xc whether or not the density table shows.
        const int xc = size == 1 ? 2500 : 3300;
        const int t = (size == 1 ? 150 + 250 : 200 + 350);
        const int rowH = size == 1 ? 250 : 350;
        // On the small page this is x 2500 + 400 = 2900 and y 400 + 250 + 125 = 775, the middle of
        // the row that starts one row height below t.
        EXPECT_TRUE(texts.contains(u"DrawString(%1,%2,18,\"rc1\")"_s.arg(xc + (size == 1 ? 400 : 500))
                                       .arg(t + rowH + rowH / 2)));
      }
    }
  }
}

TEST(DrawDensityConsistencyLegend, ShowsNothingForOldLogsColumnsOffOrNoRecords) {
  TDensityFixture old(1, {ctDensity});
  // Set after the constructor, which chose a 2015 soil log. The column and the record stay, so the
  // log type alone hides the legend.
  old.Setting.log_type = ltSoilOldJacic;
  EXPECT_EQ(old.BothPasses(DrawDensityConsistencyLegend), std::make_pair(1000, 1000));
  TDensityFixture none(1, {});
  EXPECT_EQ(none.BothPasses(DrawDensityConsistencyLegend), std::make_pair(1000, 1000));
  for (int type : {ltRock2015, ltSlideAll2015}) {
    TDensityFixture empty(1, {ctDensity});
    empty.Setting.log_type = type;
    // The density column stays on; the emptied record list leaves nothing to show.
    empty.Doc.DataLists.DensityConsistencies.clear();
    EXPECT_EQ(empty.BothPasses(DrawDensityConsistencyLegend), std::make_pair(1000, 1000));
    EXPECT_TRUE(empty.Calls().isEmpty());
  }
}

}  // namespace
