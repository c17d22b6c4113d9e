// The drilling information column on the recorder: sub-column order, the band walk, merging of
// equal neighbours, dates, pressures and their units, the flushing-water and drain volumes
// (also as the stand-alone columns) and the hole protection and core tube texts in both styles.
#include "Boringlogdata.h"
#include "ColumnRecorderPage.h"
#include "Columncatalogue.h"
#include "Drawdrillinginfocolumn.h"
#include "Drawholetubecolumns.h"
#include "Drawlog.h"
#include "Drawlogparts.h"
#include "Logviewersettingdata.h"
#include "Logviewertextresource.h"
#include "ZrDrawIF.h"
#include "ZrDrawRecorder.h"
#include "ZrTestSupport.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// Call lists compared as one text a call a line, so that a failure shows them readably.
std::string Joined(const QStringList& calls) { return calls.join(u'\n').toStdString(); }
#define EXPECT_CALLS(actual, expected) EXPECT_EQ(Joined(actual), Joined(expected))

TDepth Metres(const char* text) { return TDepth(QString::fromLatin1(text)); }

const QStringList kShapes{u"MoveTo"_s, u"LineTo"_s, u"DrawString"_s, u"DrawStringFit"_s, u"SetStandardFont"_s};

// The 297 mm page at 1:100 (line pitch 350), the log area at the page origin, the log bottom
// at 20 m; one column of the kind shown at x 0, and every drilling sub-column off.
struct TDrillingPage : TRecorderLog {
  explicit TDrillingPage(int kind = ctDrillingInfo2, int logType = ltRock2015, int width = 400) {
    Setting.page_width = pwA3;
    Setting.log_type = logType;
    for (TColumnSetting& c : Setting.columns) c.show = false;
    TColumnSetting* c = Setting.FindColumn(kind);
    c->show = true;
    c->x0 = 0;
    c->width = width;
    TDrillingInfoColumnSetting& d = Setting.drilling_info;
    d.show_date = d.show_speed = d.show_pore_size_protection = d.show_tube_and_bit = false;
    d.show_pressure = d.show_rotation = d.show_source_pressure = d.show_source_volumne = false;
    d.show_drai_volume = false;
    d.use_short_name = true;
    d.drilling_unit = duMPa;
    d.column_width = 400;
    OpenLog(Metres("20"), 20000);
    Recorder->Clear();
  }
  QStringList Draw(const TBoringLogData& doc, const QStringList& only = kShapes) {
    Recorder->Clear();
    DrawDrillingInfoColumns(*Log, doc);
    return Recorder->CallTexts(only);
  }
};

QString Line(int x, int y, int w) { return u"MoveTo(%1,%2)|LineTo(%3,%2)"_s.arg(x).arg(y).arg(x + w); }
QString Fit(int x, int y, int align, const QString& text, int w = 400) {
  return u"DrawStringFit(%1,%2,%3,%4,\"%5\")"_s.arg(x).arg(y).arg(w).arg(align).arg(text);
}
QString Str(int x, int y, int align, const QString& text) {
  return u"DrawString(%1,%2,%3,\"%4\")"_s.arg(x).arg(y).arg(align).arg(text);
}
QString Font(int n) { return u"SetStandardFont(%1)"_s.arg(n); }
// Expected calls, lines split into their two calls.
QStringList Calls(const QStringList& parts) { return parts.join(u'|').split(u'|', Qt::SkipEmptyParts); }

TDepthIntObject DepthInt(const char* depth, int value) {
  TDepthIntObject i;
  i.Depth = depth ? Metres(depth) : TDepth();
  i.Value = value;
  return i;
}

TWaterSupply Supply(const char* depth, int volume, int code, const QString& kind = QString(), int drain = kNoValueInt) {
  TWaterSupply s;
  s.Depth = Metres(depth);
  s.SupplyVolume = volume;
  s.WaterKindCode = code;
  s.WaterKind = kind;
  s.DrainVolume = drain;
  return s;
}

TEST(DrillingInfoColumn, HiddenDrawsNothingAndSubColumnsAdvanceForEveryShownFlag) {
  TBoringLogData doc;
  doc.DataLists.RotationSpeeds = {DepthInt("2", 100)};
  TDrillingPage hidden;
  TDrillingInfoColumnSetting& all = hidden.Setting.drilling_info;
  all.show_date = all.show_speed = all.show_pore_size_protection = all.show_tube_and_bit = true;
  all.show_pressure = all.show_rotation = all.show_source_pressure = all.show_source_volumne = true;
  all.show_drai_volume = true;
  hidden.Setting.FindColumn(ctDrillingInfo2)->show = false;
  EXPECT_TRUE(hidden.Draw(doc, {}).isEmpty());

  TDrillingPage only;
  only.Setting.drilling_info.show_rotation = true;
  EXPECT_CALLS(only.Draw(doc, {}), Calls({u"SetFontWidthRatio(100)"_s, u"SetFontHeight(266)"_s, Fit(200, 1000, 18, u"100"_s),
                                       Line(0, 2000, 400)}));
  // The date sub-column takes its place without any drilling progress record.
  TDrillingPage withDate;
  withDate.Setting.drilling_info.show_date = withDate.Setting.drilling_info.show_rotation = true;
  EXPECT_CALLS(withDate.Draw(doc), Calls({Fit(600, 1000, 18, u"100"_s), Line(400, 2000, 400)}));
  // The old column (kind 36) draws the same way at its own x; 7 pt on the 210 mm page.
  TDrillingPage old(ctDrillingInfo1, ltRockOldJacic);
  old.Setting.page_width = pwA4;
  old.Log->PageSize = 1;
  old.Setting.FindColumn(ctDrillingInfo1)->x0 = 1000;
  old.Setting.drilling_info.show_rotation = true;
  EXPECT_CALLS(old.Draw(doc, {u"SetFontHeight"_s, u"DrawStringFit"_s}),
            (QStringList{u"SetFontHeight(207)"_s, Fit(1200, 1000, 18, u"100"_s)}));
}

TEST(DrillingInfoColumn, BandsMergeEqualNeighboursAndStopAtTheLogBottom) {
  TBoringLogData doc;
  for (auto [depth, speed] : {std::pair{"1", 30}, std::pair{"2", 30}, std::pair{"3", 40}}) {
    TDrillingCoreInfo run;
    run.Depth = Metres(depth);
    run.DrillingSpeed = TTaggedInt(speed, 99);
    doc.DataLists.DrillingCoreInfos.push_back(run);
  }
  TDrillingCoreInfo noSpeed;
  noSpeed.Depth = Metres("4");
  doc.DataLists.DrillingCoreInfos.push_back(noSpeed);
  TDrillingPage speeds;
  speeds.Setting.drilling_info.show_speed = true;
  EXPECT_CALLS(speeds.Draw(doc), Calls({Fit(200, 1000, 18, u"30"_s), Line(0, 2000, 400), Fit(200, 2500, 18, u"40"_s),
                                     Line(0, 3000, 400)}));

  // An unset depth is skipped without moving the boundary, -1 gives an empty band with its
  // line, a band below the log bottom ends at it without a line and ends the walk.
  doc.DataLists.RotationSpeeds = {DepthInt("2", 100), DepthInt(nullptr, 150), DepthInt("4", -1),
                                  DepthInt("5", kNoValueInt), DepthInt("25", 120), DepthInt("26", 130)};
  TDrillingPage rotations;
  rotations.Setting.drilling_info.show_rotation = true;
  EXPECT_CALLS(rotations.Draw(doc), Calls({Fit(200, 1000, 18, u"100"_s), Line(0, 2000, 400), Line(0, 4000, 400),
                                        Line(0, 5000, 400), Fit(200, 12500, 18, u"120"_s)}));
  // The document's list keeps its order.
  ASSERT_EQ(doc.DataLists.RotationSpeeds.size(), 6u);
  EXPECT_TRUE(doc.DataLists.RotationSpeeds[1].Depth.IsNoValue());
}

TEST(DrillingInfoColumn, MergeEqualRunsSortsFirstAndKeepsTheFirstItemOfEachRun) {
  std::vector<TTubeBit> list;
  for (auto [depth, name] : {std::pair{"4", "A"}, std::pair{"1", "A"}, std::pair{"3", "B"}, std::pair{"2", "A"}}) {
    TTubeBit t;
    t.Depth = Metres(depth);
    t.CoreTubeName = QString::fromLatin1(name);
    t.BitName = u"first"_s;
    list.push_back(t);
  }
  list[1].BitName = u"kept"_s;  // the run's first item after sorting
  list[3].BitName = u"kept"_s;
  MergeEqualRuns(list, [](const TTubeBit& a, const TTubeBit& b) { return a.CoreTubeName == b.CoreTubeName; });
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].CoreTubeName, u"A"_s);
  EXPECT_EQ(list[0].BitName, u"kept"_s);
  EXPECT_EQ(list[0].Depth.GetValue(), 200000);
  EXPECT_EQ(list[1].CoreTubeName, u"B"_s);
  EXPECT_EQ(list[2].Depth.GetValue(), 400000);
  // Unset depths sort first and merge like any other item.
  std::vector<TDepthIntObject> ints{DepthInt("1", 5), DepthInt(nullptr, 5), DepthInt("2", 6)};
  MergeEqualRuns(ints, [](const TDepthIntObject& a, const TDepthIntObject& b) { return a.Value == b.Value; });
  ASSERT_EQ(ints.size(), 2u);
  EXPECT_EQ(ints[0].Depth.GetValue(), 100000);
  EXPECT_EQ(ints[1].Value, 6);
}

TEST(DrillingInfoColumn, DatesStandAboveTheirOwnLinesDownToTheLogBottom) {
  TBoringLogData doc;
  for (auto [date, depth] : {std::pair{"2019-04-05", "3.5"}, std::pair{"2019/04/05", "4"}, std::pair{"2019-4", "5"},
                             std::pair{"", "6"}, std::pair{"2019-04-07", "20"}, std::pair{"2019-04-08", "20.01"}}) {
    TDateDrillingInfo day;
    day.Date = QString::fromLatin1(date);
    day.DrilledDepth = Metres(depth);
    doc.DataLists.DateDrillingInfos.push_back(day);
  }
  TDrillingPage page;
  page.Setting.drilling_info.show_date = true;
  EXPECT_CALLS(page.Draw(doc), Calls({Line(0, 3500, 400), Fit(200, 3480, 34, u"04/05"_s), Line(0, 20000, 400),
                                   Fit(200, 19980, 34, u"04/07"_s)}));
  page.Log->BottomDepth = TDepth();  // an unset bottom hides every date
  EXPECT_TRUE(page.Draw(doc).isEmpty());
}

TEST(DrillingInfoColumn, PressureTextsByUnit) {
  struct TCase {
    int Raw;  // 4 decimals, MPa
    int Unit;
    const char* Text;
  };
  const TCase cases[] = {{12500, duMPa, "1.3"},   {12500, duKPa, "1250"}, {12500, duKN, "1250"},
                         {12500, duKgf, "13"},    {500, duKgf, "1"},       {400, duKgf, "0"},
                         {-500, duKgf, "-1"},     {-1, duMPa, ""},         {kNoValueInt, duKPa, ""}};
  for (const TCase& t : cases) {
    const int decimals = t.Unit == duMPa ? 1 : 0;
    EXPECT_EQ(FormatPressureText(TFixFloat(4, t.Raw), PressureUnitFactor(t.Unit, duMPa), decimals),
              QString::fromLatin1(t.Text))
        << t.Raw << " " << t.Unit;
  }
  // A factor other than 1 with decimals goes through a fixed-point value of that many places.
  EXPECT_EQ(FormatPressureText(TFixFloat(4, 12500), 1000.0, 1), u"1250.0"_s);
}

TEST(DrillingInfoColumn, FlushingPressuresMergeAsTextsAndBitPressuresAsValues) {
  TBoringLogData doc;
  for (auto [depth, raw] : {std::pair{"1", 5100}, std::pair{"2", 5400}}) {
    TPressingCondition p;
    p.Depth = Metres(depth);
    p.FeedPressure = TFixFloat(4, raw);
    doc.DataLists.PressingConditions.push_back(p);
    TWaterSupply s;
    s.Depth = p.Depth;
    s.WaterPressure = TFixFloat(4, raw);
    doc.DataLists.WaterSupplies.push_back(s);
  }
  TDrillingPage page;
  page.Setting.drilling_info.show_pressure = page.Setting.drilling_info.show_source_pressure = true;
  EXPECT_CALLS(page.Draw(doc), Calls({Fit(200, 500, 18, u"0.5"_s), Line(0, 1000, 400), Fit(200, 1500, 18, u"0.5"_s),
                                   Line(0, 2000, 400), Fit(600, 1000, 18, u"0.5"_s), Line(400, 2000, 400)}));
  // 0.5 and 0.50 are one bit pressure.
  doc.DataLists.PressingConditions[0].FeedPressure = TFixFloat(1, 5);
  doc.DataLists.PressingConditions[1].FeedPressure = TFixFloat(2, 50);
  page.Setting.drilling_info.show_source_pressure = false;
  page.Setting.drilling_info.drilling_unit = duKPa;
  EXPECT_CALLS(page.Draw(doc), Calls({Fit(200, 1000, 18, u"500"_s), Line(0, 2000, 400)}));
}

// The flushing-water volume in the stand-alone column (kind 37, 400 wide, centre 200).
QStringList DrawSource(const std::vector<TWaterSupply>& supplies, int logType, int language = olJapanese) {
  TDrillingPage page(ctSourceVolume, logType);
  page.Setting.output_lang = language;
  page.Log->SetSetting(&page.Setting, nullptr);
  TBoringLogData doc;
  doc.DataLists.WaterSupplies = supplies;
  page.Recorder->Clear();
  DrawWaterSourceColumn(*page.Log, doc);
  SetOutputLanguage(olJapanese);
  return page.Recorder->CallTexts(kShapes);
}

TEST(WaterSourceVolume, TypeAndVolumeByStyle) {
  const std::vector<TWaterSupply> mud{Supply("2", 50, 3)};
  // Old: 泥水／ vertically from mid - 2 x 350, 50 right below it.
  EXPECT_CALLS(DrawSource(mud, ltRockOldJacic),
            Calls({Font(3), Str(200, 300, 10, u"泥水／"_s), Font(1), Fit(200, 1350, 10, u"50"_s), Line(0, 2000, 400)}));
  // Its 11 lines would start 9.25 mm above the log top: the block starts at the top.
  EXPECT_EQ(DrawSource(mud, ltRockOldJacic, olEnglish).at(1), Str(200, 0, 10, u"Mud water／"_s));
  const QStringList w3 = Calls({Font(1), Fit(200, 475, 10, u"W3"_s), Font(3), Str(200, 1000, 18, u"／"_s), Font(1),
                                Fit(200, 1175, 10, u"50"_s), Line(0, 2000, 400)});
  EXPECT_CALLS(DrawSource(mud, ltRock2015), w3);
  QStringList english = w3;
  english[3] = Str(200, 1000, 18, u"/"_s);
  EXPECT_CALLS(DrawSource(mud, ltRock2015, olEnglish), english);

  // No water: the type alone, its line even at the log bottom, and the walk goes on; the text
  // of the empty band at the bottom line stands just above it, inside the frame and its text
  // height 0.3 mm clear of the line.
  const std::vector<TWaterSupply> none{Supply("25", 80, 1), Supply("30", 70, -1)};
  EXPECT_CALLS(DrawSource(none, ltRockOldJacic),
            Calls({Font(3), Str(200, 10000, 18, u"無水"_s), Font(1), Line(0, 20000, 400), Font(1), Fit(200, 19821, 18, u"70"_s)}));
  EXPECT_CALLS(DrawSource(none, ltSoilAll2015),
            Calls({Font(1), Fit(200, 10000, 18, u"W1"_s), Line(0, 20000, 400), Font(1), Fit(200, 19821, 18, u"70"_s)}));
  // No type (-1 or unset): the volume alone.
  EXPECT_CALLS(DrawSource({Supply("2", 80, kNoValueInt)}, ltRockOldJacic),
            Calls({Font(1), Fit(200, 1000, 18, u"80"_s), Line(0, 2000, 400)}));
  // Another code: the record's own type text, vertical in the old style.
  const std::vector<TWaterSupply> foam{Supply("2", kNoValueInt, 7, u"気泡"_s)};
  EXPECT_CALLS(DrawSource(foam, ltSlideOld), Calls({Font(3), Str(200, 1000, 18, u"気泡"_s), Font(1), Line(0, 2000, 400)}));
  EXPECT_CALLS(DrawSource(foam, ltRock2015), Calls({Font(1), Fit(200, 1000, 18, u"気泡"_s), Line(0, 2000, 400)}));
  // An empty type text of another code: the volume alone.
  EXPECT_CALLS(DrawSource({Supply("2", 60, 7)}, ltRock2015), Calls({Font(1), Fit(200, 1000, 18, u"60"_s), Line(0, 2000, 400)}));
}

TEST(WaterSourceVolume, NeighboursMergeBySameVolumeAndType) {
  // Bands of 2 m, each taller than its texts: the lines are drawn whole.
  auto lines = [](const std::vector<TWaterSupply>& supplies) {
    return DrawSource(supplies, ltRock2015).filter(u"MoveTo"_s);
  };
  EXPECT_CALLS(lines({Supply("2", 50, 2), Supply("4", 50, 2)}), (QStringList{u"MoveTo(0,4000)"_s}));
  EXPECT_EQ(lines({Supply("2", 50, 2), Supply("4", 50, 3)}).size(), 2);
  EXPECT_EQ(lines({Supply("2", 50, 2), Supply("4", 60, 2)}).size(), 2);
  EXPECT_EQ(lines({Supply("2", 50, kNoValueInt, u"X"_s), Supply("4", 50, 9, u"X"_s)}).size(), 1);
  EXPECT_EQ(lines({Supply("2", 50, kNoValueInt, u"X"_s), Supply("4", 50, 9, u"Y"_s)}).size(), 2);
  // The flushing-water pressure plays no part.
  std::vector<TWaterSupply> pressures{Supply("2", 50, 2), Supply("4", 50, 2)};
  pressures[0].WaterPressure = TFixFloat(4, 1000);
  EXPECT_EQ(lines(pressures).size(), 1);
}

TEST(DrainVolume, MergesByDrainAloneAndDrawsHorizontallyAfterAVerticalType) {
  TBoringLogData doc;
  doc.DataLists.WaterSupplies = {Supply("1", 50, 2, QString(), 5), Supply("2", kNoValueInt, 7, u"泡"_s, 5),
                                 Supply("3", 60, 3, QString(), 7)};
  TDrillingPage drain(ctDrainVolume);
  drain.Recorder->Clear();
  DrawDrainColumn(*drain.Log, doc);
  EXPECT_CALLS(drain.Recorder->CallTexts(kShapes),
            Calls({Fit(200, 1000, 18, u"5"_s), Line(0, 2000, 400), Fit(200, 2500, 18, u"7"_s), Line(0, 3000, 400)}));
  // Inside the drilling column after the flushing water: standard font 1 for the drain.
  TDrillingPage both(ctDrillingInfo1, ltSlideOld);
  both.Setting.drilling_info.show_source_volumne = both.Setting.drilling_info.show_drai_volume = true;
  doc.DataLists.WaterSupplies.pop_back();
  const QStringList calls = both.Draw(doc);
  const int drainText = calls.indexOf(Fit(600, 1000, 18, u"5"_s));
  ASSERT_GT(drainText, 0);
  EXPECT_EQ(calls.mid(0, drainText).filter(u"SetStandardFont"_s).last(), Font(1));
  // An empty list draws nothing.
  TDrillingPage empty(ctDrainVolume);
  empty.Recorder->Clear();
  DrawDrainColumn(*empty.Log, TBoringLogData());
  EXPECT_TRUE(empty.Recorder->CallTexts(kShapes).isEmpty());
}

TPoreSizeProtection Protection(int diameter, int code, const QString& method = QString()) {
  TPoreSizeProtection p;
  p.Depth = Metres("2");
  p.HoleDiameter = diameter;
  p.WallProtectionCode = code;
  p.WallProtectionMethod = method;
  return p;
}

TEST(HoleProtectionSubColumn, DiameterWithProtectionWordsOrCodes) {
  struct TCase {
    int LogType;
    int Language;
    TPoreSizeProtection Record;
    QStringList Calls;
  };
  const QString line = Line(0, 2000, 400);
  const TCase cases[] = {
      {ltRock2015, olJapanese, Protection(86, 1), {Fit(200, 649, 18, u"86"_s), Str(200, 1000, 18, u"・"_s), Fit(200, 1351, 18, u"B1"_s), line}},
      {ltRock2015, olJapanese, Protection(86, -1, u"X"_s), {Fit(200, 649, 18, u"86"_s), Str(200, 1000, 18, u"・"_s), Fit(200, 1351, 18, u"B4"_s), line}},
      {ltRock2015, olJapanese, Protection(86, kNoValueInt), {Fit(200, 1000, 18, u"86"_s), line}},
      // The block of 86 and ・ケーシング would start 4 mm above the log top: it starts at the top,
      // drawn smaller (0.92) as it stands past the reach, reaching past the band's line, which is
      // drawn in pieces either side of the vertical text (cut by that row alone, not by 86's
      // wider span above it).
      {ltRockOldJacic, olJapanese, Protection(86, 2),
       {Fit(200, 161, 18, u"86"_s), Font(3), Str(200, 483, 10, u"・ケーシング"_s), Font(1), Line(0, 2000, 33),
        Line(367, 2000, 33)}},
      {ltRockOldJacic, olJapanese, Protection(kNoValueInt, 5, u"薬液注入"_s), {Font(3), Str(200, 475, 10, u"薬液注入"_s), Font(1), line}},
      {ltSoilOldJacic, olJapanese, Protection(66, -1, u"X"_s), {Fit(200, 475, 18, u"66"_s), Font(3), Str(200, 825, 10, u"・X"_s), Font(1), line}},
      {ltSoilOldJacic, olJapanese, Protection(86, kNoValueInt), {Fit(200, 1000, 18, u"86"_s), line}},
      // A vertical text past the line: the line in pieces either side of it.
      {ltRockOldJacic, olEnglish, Protection(kNoValueInt, 1),
       {Font(3), Str(200, 0, 10, u"Mud water"_s), Font(1), Line(0, 2000, 32), Line(369, 2000, 31)}},
  };
  for (const TCase& t : cases) {
    TDrillingPage page(ctDrillingInfo2, t.LogType);
    page.Setting.output_lang = t.Language;
    page.Log->SetSetting(&page.Setting, nullptr);
    page.Setting.drilling_info.show_pore_size_protection = true;
    TBoringLogData doc;
    doc.DataLists.PoreSizeProtections = {t.Record};
    EXPECT_CALLS(page.Draw(doc), Calls(t.Calls)) << t.LogType << " " << t.Record.WallProtectionCode;
    SetOutputLanguage(olJapanese);
  }
  // Merged by diameter, code (unset as 9) and, for 9, the method text.
  TDrillingPage page;
  page.Setting.drilling_info.show_pore_size_protection = true;
  TBoringLogData doc;
  doc.DataLists.PoreSizeProtections = {Protection(86, 2), Protection(86, 2), Protection(66, 2),
                                       Protection(66, kNoValueInt, u"A"_s), Protection(66, 9, u"A"_s)};
  // Bands of 2 m, taller than their blocks.
  for (int i = 0; i < 5; ++i) doc.DataLists.PoreSizeProtections[i].Depth = TDepth(200000 * (i + 1));
  EXPECT_CALLS(page.Draw(doc).filter(u"MoveTo"_s), (QStringList{u"MoveTo(0,4000)"_s, u"MoveTo(0,6000)"_s, u"MoveTo(0,10000)"_s}));
}

TTubeBit TubeBit(const char* depth, const QString& tube, const QString& bit) {
  TTubeBit t;
  t.Depth = Metres(depth);
  t.CoreTubeName = tube;
  t.BitName = bit;
  return t;
}

TEST(TubeBitSubColumn, ShortCodesOrVerticalFullNames) {
  EXPECT_EQ(GetCoreTubeShortName(u"ダブルコアチューブ"_s), u"D"_s);
  EXPECT_EQ(GetCoreTubeShortName(u"トリプルダブル"_s), u"D"_s);  // table order, not position
  EXPECT_EQ(GetCoreTubeShortName(u"CPT"_s), u"CPT"_s);
  EXPECT_EQ(GetCoreTubeShortName(u"-"_s), QString());
  EXPECT_EQ(GetBitShortName(u"ケーシングメタル"_s), u"MC"_s);
  EXPECT_EQ(GetBitShortName(u"ウィングビット"_s), u"WB"_s);

  TBoringLogData doc;
  doc.DataLists.TubeBits = {TubeBit("2", u"ダブルコアチューブ"_s, u"ダイヤモンドビット"_s),
                            TubeBit("4", u"-"_s, u"メタルクラウン"_s), TubeBit("6", u"シングル"_s, QString())};
  const QStringList shortCalls =
      Calls({Font(1), Fit(200, 650, 18, u"D"_s), Fit(200, 1350, 18, u"DB"_s), Font(3), Str(200, 1000, 18, u"／"_s),
             Line(0, 2000, 400), Font(1), Fit(200, 3000, 18, u"MC"_s), Line(0, 4000, 400), Font(1),
             Fit(200, 5000, 18, u"S"_s), Line(0, 6000, 400), Font(1)});
  TDrillingPage page;
  page.Setting.drilling_info.show_tube_and_bit = true;
  EXPECT_CALLS(page.Draw(doc), shortCalls);
  TDrillingPage english;
  english.Setting.output_lang = olEnglish;
  english.Log->SetSetting(&english.Setting, nullptr);
  english.Setting.drilling_info.show_tube_and_bit = true;
  QStringList englishCalls = shortCalls;
  englishCalls[4] = Str(200, 1000, 18, u"/"_s);
  EXPECT_CALLS(english.Draw(doc), englishCalls);

  // Full names: one vertical text centred on the band, the slash only between two names, and
  // "／" in English output too. The 19 characters of the first band would start 23 mm above
  // the log top and reach past the middle of the second: the first starts at the log top, and
  // each later text that would overprint the ones before moves down the least that clears them.
  // The four stand end to end far past their bands: a crowd, drawn at 0.7 (the least), its
  // lines in pieces either side of the texts that lie on them, as wide as they are drawn.
  doc.DataLists.TubeBits.push_back(TubeBit("8", QString(), u"ダイヤ"_s));
  english.Setting.drilling_info.use_short_name = false;
  const QString both = u"ダブルコアチューブ／ダイヤモンドビット"_s;
  const int first = 0, second = first + 19 * 245, third = second + 9 * 245;
  const auto cut = [](int y) { return Line(0, y, 66) + u'|' + Line(334, y, 66); };
  EXPECT_CALLS(english.Draw(doc),
            Calls({Font(3), Str(200, first, 10, both), cut(2000), Str(200, second, 10, u"-／メタルクラウン"_s), cut(4000),
                   Str(200, third, 10, u"シングル"_s), cut(6000), Str(200, third + 4 * 245, 10, u"ダイヤ"_s), cut(8000),
                   Font(1)}));
  SetOutputLanguage(olJapanese);

  // A, A, B, A give three bands (of 2 m, taller than their blocks).
  doc.DataLists.TubeBits = {TubeBit("2", u"A"_s, u"b"_s), TubeBit("4", u"A"_s, u"b"_s), TubeBit("6", u"B"_s, u"b"_s),
                            TubeBit("8", u"A"_s, u"b"_s)};
  EXPECT_CALLS(page.Draw(doc).filter(u"MoveTo"_s),
            (QStringList{u"MoveTo(0,4000)"_s, u"MoveTo(0,6000)"_s, u"MoveTo(0,8000)"_s}));
}

}  // namespace
