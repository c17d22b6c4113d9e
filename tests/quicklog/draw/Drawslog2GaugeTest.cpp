// The gauge side of the simplified log on the recording back end: depth and elevation marks,
// the strainer line and the groundwater level marks.

#include "SLogPageFixture.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

TDepth M(double metres) { return TDepth(metres); }

TRockSoil Layer(double bottom) {
  TRockSoil layer;
  layer.Depth = M(bottom);
  return layer;
}

// The calls of one drawer, the setting bound first.
template <typename Drawer>
QStringList DrawnCalls(TSLogTestLog& t, Drawer draw, const QStringList& only = {}) {
  t.Log->SetSetting(&t.Setting, &t.Correction);
  t.Recorder->Clear();
  draw();
  return t.Calls(only);
}

const QStringList kLinesAndTexts{u"MoveTo"_s, u"LineTo"_s, u"DrawString"_s};

// --- depth gauge ---

TEST(SLogDepthGauge, LayerModeMarksEveryBoundaryWithRepeats) {
  TSLogTestLog t;
  TBoringLogData doc;
  doc.DataLists.RockSoils = {Layer(2), Layer(5), Layer(5)};
  const QStringList calls = DrawnCalls(t, [&] { t.Log->DrawDepthGauge(doc, true); });
  EXPECT_EQ(calls, (QStringList{u"SetFontHeight(250)"_s, u"SetFontWidthRatio(75)"_s, u"MoveTo(0,2000)"_s,
                                u"LineTo(-100,2000)"_s, u"DrawString(-130,2000,20,\"2.00\")"_s, u"MoveTo(0,5000)"_s,
                                u"LineTo(-100,5000)"_s, u"DrawString(-130,5000,20,\"5.00\")"_s, u"MoveTo(0,5000)"_s,
                                u"LineTo(-100,5000)"_s, u"DrawString(-130,5000,20,\"5.00\")"_s,
                                u"SetFontWidthRatio(100)"_s}));
  // The left arrangement mirrors the tick and aligns the text to its left end.
  EXPECT_EQ(DrawnCalls(t, [&] { t.Log->DrawDepthGauge(doc, false); }, kLinesAndTexts).mid(0, 3),
            (QStringList{u"MoveTo(0,2000)"_s, u"LineTo(100,2000)"_s, u"DrawString(130,2000,17,\"2.00\")"_s}));
  // Hidden: nothing at all.
  t.Setting.depth_gauge.show = false;
  EXPECT_TRUE(DrawnCalls(t, [&] { t.Log->DrawDepthGauge(doc, true); }).isEmpty());
}

TEST(SLogDepthGauge, ClassificationBoundariesAddOnlyNewDepths) {
  TSLogTestLog t;
  t.Setting.depth_gauge.show_classfication = true;
  t.Setting.weather.show = true;
  TBoringLogData doc;
  doc.DataLists.RockSoils = {Layer(2), Layer(5)};
  TDepthIntObject at5;
  at5.Depth = M(5);
  at5.Value = 1;
  TDepthIntObject at35 = at5;
  at35.Depth = M(3.5);
  doc.DataLists.WeatheringClasses = {at5, at35};
  doc.DataLists.AlterationClasses = {at35};  // its column hidden: 3.50 still comes once
  t.Log->SetSetting(&t.Setting, &t.Correction);
  t.Log->BuildClassificationCells(doc);
  EXPECT_EQ(DrawnCalls(t, [&] { t.Log->DrawDepthGauge(doc, true); }, {u"DrawString"_s}),
            (QStringList{u"DrawString(-130,2000,20,\"2.00\")"_s, u"DrawString(-130,5000,20,\"5.00\")"_s,
                         u"DrawString(-130,3500,20,\"3.50\")"_s}));
}

TEST(SLogDepthGauge, StepModeDrawsTextsAndTicksAsTwoSeries) {
  TSLogTestLog t;
  t.Setting.depth_gauge.depth_step = dsStep;
  t.Setting.depth_gauge.step = 2000;
  t.Setting.depth_gauge.line_step = 500;
  t.Setting.depth_gauge.elevation = true;  // no effect in this mode
  TBoringLogData doc;
  doc.Info.TotalLength = M(10);
  doc.Info.CollarElevation = TMeter(1234000);
  QStringList texts = DrawnCalls(t, [&] { t.Log->DrawDepthGauge(doc, true); }, {u"DrawString"_s});
  EXPECT_EQ(texts, (QStringList{u"DrawString(-130,0,20,\"0.00\")"_s, u"DrawString(-130,2000,20,\"2.00\")"_s,
                                u"DrawString(-130,4000,20,\"4.00\")"_s, u"DrawString(-130,6000,20,\"6.00\")"_s,
                                u"DrawString(-130,8000,20,\"8.00\")"_s, u"DrawString(-130,10000,20,\"10.00\")"_s}));
  QStringList ticks = t.Calls({u"MoveTo"_s});
  ASSERT_EQ(ticks.size(), 21);
  EXPECT_EQ(ticks.front(), u"MoveTo(0,0)"_s);
  EXPECT_EQ(ticks[1], u"MoveTo(0,500)"_s);
  EXPECT_EQ(ticks.back(), u"MoveTo(0,10000)"_s);
  // A deeper last layer sets the bottom; step 0 leaves the ticks only.
  doc.DataLists.RockSoils = {Layer(11)};
  t.Setting.depth_gauge.step = 0;
  EXPECT_TRUE(DrawnCalls(t, [&] { t.Log->DrawDepthGauge(doc, true); }, {u"DrawString"_s}).isEmpty());
  EXPECT_EQ(t.Calls({u"MoveTo"_s}).size(), 23);
}

struct TElevationCase {
  const char* name;
  int angleRaw;
  bool collar;
  QStringList texts;
};

TEST(SLogDepthGauge, ElevationsFollowTheHoleAngle) {
  const QString caption = u"DrawString(-130,-100,20,\"T.P.(m)\")"_s;
  const TElevationCase cases[] = {
      {"vertical", 0, true, {caption, u"DrawString(-130,2000,20,\"10.34\")"_s}},
      {"60 degrees", 6000, true, {caption, u"DrawString(-130,2000,20,\"11.34\")"_s}},
      {"180 degrees", 18000, true, {caption, u"DrawString(-130,2000,20,\"10.34\")"_s}},
      {"no elevation", 6000, false, {caption}},
  };
  for (const TElevationCase& c : cases) {
    SCOPED_TRACE(c.name);
    TSLogTestLog t;
    t.Setting.depth_gauge.elevation = true;
    TBoringLogData doc;
    doc.DataLists.RockSoils = {Layer(2)};
    doc.Info.Angle = TFixFloat(2, c.angleRaw);
    if (c.collar) doc.Info.CollarElevation = TMeter(1234000);
    EXPECT_EQ(DrawnCalls(t, [&] { t.Log->DrawDepthGauge(doc, true); }, {u"DrawString"_s}), c.texts);
    EXPECT_EQ(t.Calls({u"MoveTo"_s}), QStringList{u"MoveTo(0,2000)"_s});
  }
}

// --- strainer ---

TProtectionTube Tube(TDepth depth, int code) {
  TProtectionTube t;
  t.Depth = depth;
  t.PipeTypeCode = code;
  return t;
}

TEST(SLogStrainer, SectionsDrawByTheirCodes) {
  TSLogTestLog t;
  t.Setting.strainer.show = true;
  TBoringLogData doc;
  doc.DataLists.ProtectionTubes = {Tube(M(3), 3), Tube(M(6), 2), Tube(M(7), 4)};
  const QStringList calls =
      DrawnCalls(t, [&] { t.Log->DrawStrainer(doc); }, {u"MoveTo"_s, u"LineTo"_s, u"SetLineWidth"_s});
  ASSERT_EQ(calls.size(), 2 + 60 + 4 + 1);
  EXPECT_EQ(calls.mid(0, 4),
            (QStringList{u"MoveTo(0,0)"_s, u"LineTo(0,3000)"_s, u"MoveTo(0,3000)"_s, u"LineTo(0,3070)"_s}));
  EXPECT_EQ(calls.mid(60, 7), (QStringList{u"MoveTo(0,5900)"_s, u"LineTo(0,5970)"_s, u"SetLineWidth(3)"_s,
                                           u"MoveTo(0,6000)"_s, u"LineTo(0,7000)"_s, u"SetLineWidth(1)"_s,
                                           u"SetLineWidth(1)"_s}));
}

TEST(SLogStrainer, OtherCodesUnsetDepthsAndShortSections) {
  TSLogTestLog t;
  t.Setting.strainer.show = true;
  TBoringLogData doc;
  doc.DataLists.ProtectionTubes = {Tube(M(2), 9), Tube(M(3), 3), Tube(TDepth(), 3), Tube(M(3.05), 2)};
  EXPECT_EQ(DrawnCalls(t, [&] { t.Log->DrawStrainer(doc); }, {u"MoveTo"_s, u"LineTo"_s}),
            (QStringList{u"MoveTo(0,2000)"_s, u"LineTo(0,3000)"_s, u"MoveTo(0,3000)"_s, u"LineTo(0,3070)"_s}));
  doc.DataLists.ProtectionTubes.clear();
  EXPECT_EQ(DrawnCalls(t, [&] { t.Log->DrawStrainer(doc); }),
            (QStringList{u"SetLineWidth(1)"_s, u"SetLineColor(0)"_s}));
}

// --- water levels ---

TDateWaterInfo Reading(double metres, const QString& date, int code = 11, bool draw = true) {
  TDateWaterInfo r;
  r.WaterLevel = M(metres);
  r.Date = date;
  r.WaterLevelTypeCode = code;
  r.Draw = draw;
  return r;
}

TEST(SLogWaterLevels, SymbolPulloutAndLabels) {
  TSLogTestLog t;
  t.Setting.water_level.show_wl_text = true;
  t.Setting.log.x0 = 300;  // the pull-out runs to the column edge, 3 mm to the right
  TBoringLogData doc;
  doc.DataLists.DateWaterInfos = {Reading(2.5, u"2024-05-01"_s)};
  const QStringList calls = DrawnCalls(
      t, [&] { t.Log->DrawWaterLevels(doc, true); },
      {u"MoveTo"_s, u"LineTo"_s, u"Triangle"_s, u"DrawString"_s, u"SetLineColor"_s});
  EXPECT_EQ(calls, (QStringList{u"Triangle(-75,2410,150,-90,0)"_s, u"MoveTo(-75,2500)"_s, u"LineTo(75,2500)"_s,
                                u"MoveTo(-60,2530)"_s, u"LineTo(60,2530)"_s, u"MoveTo(-37,2560)"_s,
                                u"LineTo(38,2560)"_s, u"MoveTo(0,2500)"_s, u"LineTo(300,2500)"_s,
                                u"DrawString(0,2410,34,\"2.50m\")"_s, u"DrawString(0,2160,34,\"2024/05/01\")"_s,
                                u"SetLineColor(0)"_s}));
}

struct TDateCase {
  QString date;
  bool year;
  QString text;
};

TEST(SLogWaterLevels, DateTexts) {
  const TDateCase cases[] = {
      {u"2024-05-01"_s, true, u"2024/05/01"_s},
      {u"2024-05-01"_s, false, u"5/01"_s},
      {u"2024-12-05"_s, false, u"12/05"_s},  // only a leading zero goes
      {u"2024/05/01"_s, false, u"2024/05/01"_s},
  };
  for (const TDateCase& c : cases) {
    SCOPED_TRACE(c.date.toStdString());
    TSLogTestLog t;
    t.Setting.water_level.show_year = c.year;
    TBoringLogData doc;
    doc.DataLists.DateWaterInfos = {Reading(2.5, c.date)};
    EXPECT_EQ(DrawnCalls(t, [&] { t.Log->DrawWaterLevels(doc, true); }, {u"DrawString"_s}),
              QStringList{u"DrawString(0,2410,34,\"%1\")"_s.arg(c.text)});
  }
}

TEST(SLogWaterLevels, WhichReadingsAreDrawn) {
  TSLogTestLog t;
  t.Setting.water_level.show_date = false;
  t.Setting.water_level.pullout_width = 0;
  TBoringLogData doc;
  doc.DataLists.DateWaterInfos = {Reading(-99.99, u"2024-05-01"_s), Reading(1, u"2024-05-02"_s, 11, false),
                                  Reading(2, u"2024-05-03"_s)};
  auto apexes = [&] { return DrawnCalls(t, [&] { t.Log->DrawWaterLevels(doc, true); }, {u"Triangle"_s}); };
  // The document's readings whatever their flag, no pull-out lines.
  EXPECT_EQ(apexes(), (QStringList{u"Triangle(-75,910,150,-90,0)"_s, u"Triangle(-75,1910,150,-90,0)"_s}));
  EXPECT_EQ(t.Calls({u"MoveTo"_s}).size(), 6);
  t.Setting.water_level.show_only_first = true;
  EXPECT_EQ(apexes(), QStringList{u"Triangle(-75,910,150,-90,0)"_s});
  t.Setting.water_level.show_only_first = false;
  // A choice in use: an empty chosen list, or a tab beyond the files, keeps the document's.
  t.Setting.log_files.selected_water_level = true;
  t.Setting.log_files.files.resize(1);
  t.Setting.log_files.water_level_copies.resize(1);
  t.Log->TabIndex = 0;
  EXPECT_EQ(apexes().size(), 2);
  t.Setting.log_files.water_level_copies[0].water_levels = {Reading(3, u"x"_s, 11, false), Reading(4, u"y"_s)};
  t.Log->TabIndex = 1;
  EXPECT_EQ(apexes().size(), 2);
  // The tab's chosen readings, only those flagged.
  t.Log->TabIndex = 0;
  EXPECT_EQ(apexes(), QStringList{u"Triangle(-75,3910,150,-90,0)"_s});
}

TEST(SLogWaterLevels, ColouringAndTheDxfStep) {
  TSLogTestLog t;
  TBoringLogData doc;
  doc.DataLists.DateWaterInfos = {Reading(1, {}, 11), Reading(2, {}, 25), Reading(3, {}, -1)};
  EXPECT_EQ(DrawnCalls(t, [&] { t.Log->DrawWaterLevels(doc, true); }, {u"SetLineColor"_s}),
            QStringList{u"SetLineColor(0)"_s});
  t.Setting.water_level.coloring = true;
  EXPECT_EQ(DrawnCalls(t, [&] { t.Log->DrawWaterLevels(doc, true); }, {u"SetLineColor"_s}),
            (QStringList{u"SetLineColor(16711680)"_s, u"SetLineColor(8421504)"_s, u"SetLineColor(0)"_s,
                         u"SetLineColor(0)"_s}));
  // DXF: the date stands 1.2 text heights above the level text.
  TSLogTestLog dxf(2);
  dxf.Setting.water_level.show_wl_text = true;
  dxf.Log->SetDrawType(2);
  doc.DataLists.DateWaterInfos = {Reading(2.5, u"2024-05-01"_s)};
  EXPECT_EQ(DrawnCalls(dxf, [&] { dxf.Log->DrawWaterLevels(doc, true); }, {u"DrawString"_s}),
            (QStringList{u"DrawString(0,241000,34,\"2.50m\")"_s, u"DrawString(0,211000,34,\"2024/05/01\")"_s}));
}

// The bottom-aligned texts of a crowd of thirteen readings (from base cm down, 5 cm apart, in
// units of unit): one text height (the back end's) apart at the least, and each clear of every
// sign (the triangle's top, 0.9 mm above the level, to the lowest line, 0.6 mm below it) and
// below the log top.
void ExpectApartAndClearOfTheCrowdsSigns(std::vector<int> feet, int base, int unit) {
  const int height = (unit == 100 ? 300 : 250) * unit;
  std::sort(feet.begin(), feet.end());
  for (std::size_t i = 1; i < feet.size(); ++i) EXPECT_GE(feet[i] - feet[i - 1], height) << feet[i];
  for (int foot : feet) {
    EXPECT_GE(foot - height, 0) << foot;
    for (int day = 0; day < 13; ++day) {
      const int level = (base + 5 * day) * 10 * unit;
      EXPECT_FALSE(foot > level - 90 * unit && foot - height < level + 60 * unit) << foot << " on " << level;
    }
  }
}

// Thirteen daily readings within 0.6 m (10.70 to 11.30 m, 5 cm apart, out of depth order),
// each with its level and its date above its sign: on the screen (a text 2.5 mm high), in the
// DXF (1.2 times as high, the texts 100 times further apart in its units) and in the SXF, the
// signs stay at the levels, no two texts overlap and none lies on a sign: the crowd's texts
// stand one above the other over the shallowest sign, in the order of the levels.
TEST(SLogWaterLevels, CloseReadingsKeepTheirTextsApart) {
  // At 10.70 m the texts stand over the shallowest sign; at 0.70 m, with no room above it,
  // under the deepest.
  for (int base : {1070, 70})
    for (int type : {1, 2, 4}) {
      SCOPED_TRACE(type);
      SCOPED_TRACE(base);
      TBoringLogData doc;
      for (int i = 0; i < 13; ++i) {
        const int day = (i * 5) % 13;  // dates out of depth order
        doc.DataLists.DateWaterInfos.push_back(Reading(base / 100.0 + 0.05 * day, u"2012-01-%1"_s.arg(18 + i)));
      }
      TSLogTestLog t(type);
      t.Setting.water_level.show_wl_text = true;
      t.Log->SetDrawType(type);
      const QStringList calls =
          DrawnCalls(t, [&] { t.Log->DrawWaterLevels(doc, true); }, {u"Triangle"_s, u"DrawString"_s});
      std::vector<int> feet, apexes;
      for (const QString& c : calls) {
        const QStringList args = c.section(u'(', 1).chopped(1).split(u',');
        (c.startsWith(u"Triangle"_s) ? apexes : feet).push_back(args[1].toInt());
      }
      ASSERT_EQ(apexes.size(), 13u);
      ASSERT_EQ(feet.size(), 26u);
      // The readings' texts (each level's, then its date above it) read down in the order of
      // the levels.
      std::vector<int> levelFeet;
      for (std::size_t i = 0; i < feet.size(); i += 2) levelFeet.push_back(feet[i]);
      EXPECT_TRUE(std::is_sorted(levelFeet.begin(), levelFeet.end()));
      // The signs where the levels put them (the apex 0.9 mm above the level).
      const int unit = type == 2 ? 100 : 1;
      for (int day = 0; day < 13; ++day) {
        const int level = (base + 5 * day) * 10 * unit;
        EXPECT_NE(std::find(apexes.begin(), apexes.end(), level - 90 * unit), apexes.end()) << day;
      }
      ExpectApartAndClearOfTheCrowdsSigns(feet, base, unit);
    }
}

// The same crowd with only the dates shown and the shallowest reading's date, and every
// other one's, empty: those readings draw their signs without texts, and the texts of the
// others still keep clear of all thirteen signs.
TEST(SLogWaterLevels, TextsKeepClearOfTheSignsOfReadingsWithoutTexts) {
  for (int base : {1070, 70})
    for (int type : {1, 2, 4}) {
      SCOPED_TRACE(type);
      SCOPED_TRACE(base);
      TBoringLogData doc;
      QStringList dates;
      for (int day = 0; day < 13; ++day) {
        const QString date = day % 2 == 0 ? QString() : u"2012-01-%1"_s.arg(18 + day);
        doc.DataLists.DateWaterInfos.push_back(Reading(base / 100.0 + 0.05 * day, date));
        if (!date.isEmpty()) dates << u"2012/01/%1"_s.arg(18 + day);
      }
      TSLogTestLog t(type);
      t.Setting.water_level.show_wl_text = false;
      t.Setting.water_level.show_date = true;
      t.Log->SetDrawType(type);
      const QStringList calls =
          DrawnCalls(t, [&] { t.Log->DrawWaterLevels(doc, true); }, {u"Triangle"_s, u"DrawString"_s});
      std::vector<int> feet;
      QStringList texts;
      int apexes = 0;
      for (const QString& c : calls) {
        const QStringList args = c.section(u'(', 1).chopped(1).split(u',');
        if (c.startsWith(u"Triangle"_s)) {
          ++apexes;
        } else {
          feet.push_back(args[1].toInt());
          texts << args[3].mid(1).chopped(1);
        }
      }
      EXPECT_EQ(apexes, 13);
      // The texted readings' dates, read down in the order of the levels.
      EXPECT_EQ(texts, dates);
      const int unit = type == 2 ? 100 : 1;
      ExpectApartAndClearOfTheCrowdsSigns(feet, base, unit);
    }
}

}  // namespace
