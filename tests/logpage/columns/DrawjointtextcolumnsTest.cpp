// The joint layer-text columns on the recorder: pushed boundaries drawn as brackets across
// neighbouring columns, groups split by other columns, cell merging, measuring below the page
// bottom, English line cutting, the density and consistency texts of both editions, geological
// age gaps, the rock-class colour modes and the description boxes with their font reduction.
#include "Boringlogdata.h"
#include "ColumnRecorderPage.h"
#include "Columncatalogue.h"
#include "Drawdescriptioncolumn.h"
#include "Drawjointtextcolumns.h"
#include "Drawlog.h"
#include "Drawlogparts.h"
#include "Layertextcells.h"
#include "Logviewersettingdata.h"
#include "Rockformdata.h"
#include "ZrDrawIF.h"
#include "ZrDrawRecorder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TDepth Metres(const char* text) { return TDepth(QString::fromLatin1(text)); }

struct TPlace {
  int Kind;
  int X;
  int Width;
};

// The 297 mm page at 1:100 (standard text 8 pt, layer names 10 pt), the log area at the page
// origin, log bottom at 20 m; only the given columns shown, where given.
struct TTextPage : TRecorderLog {
  explicit TTextPage(std::initializer_list<TPlace> places, int logType = ltRock2015) {
    Setting.page_width = pwA3;
    Setting.log_type = logType;
    for (TColumnSetting& c : Setting.columns) c.show = false;
    // The layout's own order decides the groups: put the given kinds first, in order.
    TColumnSettingList ordered;
    for (const TPlace& p : places) {
      TColumnSetting c = *Setting.FindColumn(p.Kind);
      c.show = true;
      c.x0 = p.X;
      c.width = p.Width;
      ordered.push_back(c);
    }
    for (const TColumnSetting& c : Setting.columns) ordered.push_back(c);
    Setting.columns = ordered;
    OpenLog(Metres("20"), 20000);
  }
};

const QStringList kLinesAndTexts{u"MoveTo"_s, u"LineTo"_s, u"DrawString"_s, u"DrawStringFit"_s, u"SetStandardFont"_s,
                                 u"SetFontWidthRatio"_s};

void AddLayer(TBoringLogData& doc, const char* depth, const QString& name) {
  TRockSoil layer;
  layer.Depth = Metres(depth);
  layer.Name = name;
  doc.DataLists.RockSoils.push_back(layer);
}

void AddColour(TBoringLogData& doc, const char* depth, const QString& text) {
  TDepthTextObject item;
  item.Depth = Metres(depth);
  item.Text = text;
  doc.DataLists.ColorTones.push_back(item);
}

// A name of 20 characters at 2 m needs four lines of 3.25 mm in a column of five characters.
TBoringLogData PushedNames() {
  TBoringLogData doc;
  AddLayer(doc, "1", u"砂"_s);
  AddLayer(doc, "2", u"シルト混じり細砂と粗砂の互層状の砂礫層"_s);
  AddLayer(doc, "10", u"粘土"_s);
  AddColour(doc, "1", u"茶"_s);
  AddColour(doc, "2", u"灰"_s);
  AddColour(doc, "10", u"黒"_s);
  return doc;
}

QStringList PushedNameCells(int nameX) {
  const int c = nameX + 500;
  return {u"SetStandardFont(3)"_s,
          QString(u"DrawString(%1,500,18,\"砂\")"_s).arg(c),
          u"SetStandardFont(1)"_s,
          QString(u"DrawString(%1,1000,10,\"シルト混じ\")"_s).arg(c),
          QString(u"DrawString(%1,1325,10,\"り細砂と粗\")"_s).arg(c),
          QString(u"DrawString(%1,1650,10,\"砂の互層状\")"_s).arg(c),
          QString(u"DrawString(%1,1975,10,\"の砂礫層\")"_s).arg(c)};
}

TEST(JointTextLayout, APushedNameBracketsTheBoundaryAcrossItsNeighbourAndMovesBothDown) {
  TTextPage page({{ctLayerName, 0, 1000}, {ctColor, 1000, 1000}});
  const TBoringLogData doc = PushedNames();
  EXPECT_EQ(DrawJointTextColumns(*page.Log, doc, 0), 2625);
  const QStringList names = PushedNameCells(0);
  const QStringList expected{
      u"MoveTo(0,1000)"_s, u"LineTo(2000,1000)"_s, names[0], names[1], names[2],
      u"DrawStringFit(1500,500,1000,18,\"茶\")"_s,
      // The name needs 1000 + 4 × 325: the boundary at 2 m goes down to 23 mm on both.
      u"MoveTo(0,2000)"_s, u"LineTo(75,2300)"_s, u"LineTo(1925,2300)"_s, u"LineTo(2000,2000)"_s, names[3], names[4],
      names[5], names[6], u"DrawStringFit(1500,1650,1000,18,\"灰\")"_s,
      // Both next cells start at the pushed bottom.
      u"MoveTo(0,10000)"_s, u"LineTo(2000,10000)"_s, u"SetStandardFont(3)"_s, u"DrawString(500,6150,18,\"粘土\")"_s,
      u"SetStandardFont(1)"_s, u"DrawStringFit(1500,6150,1000,18,\"黒\")"_s};
  EXPECT_EQ(page.Calls(kLinesAndTexts).join(u'\n').toStdString(), expected.join(u'\n').toStdString());
}

TEST(JointTextLayout, AnSptColumnBetweenSplitsTheGroupsAndAnEmptyDensityColumnDoesNot) {
  const TBoringLogData doc = PushedNames();
  // An SPT column between: the name is pushed alone, the colour keeps its own boundary.
  TTextPage split({{ctLayerName, 0, 1000}, {ctSimpleSpt, 1000, 600}, {ctColor, 1600, 1000}});
  DrawJointTextColumns(*split.Log, doc, 0);
  const QStringList lines = split.Calls({u"MoveTo"_s, u"LineTo"_s});
  EXPECT_EQ(lines, (QStringList{u"MoveTo(0,1000)"_s, u"LineTo(1000,1000)"_s, u"MoveTo(0,2000)"_s, u"LineTo(75,2300)"_s,
                                u"LineTo(925,2300)"_s, u"LineTo(1000,2000)"_s, u"MoveTo(0,10000)"_s,
                                u"LineTo(1000,10000)"_s, u"MoveTo(1600,1000)"_s, u"LineTo(2600,1000)"_s,
                                u"MoveTo(1600,2000)"_s, u"LineTo(2600,2000)"_s, u"MoveTo(1600,10000)"_s,
                                u"LineTo(2600,10000)"_s}));
  EXPECT_TRUE(split.Calls({u"DrawStringFit"_s}).contains(u"DrawStringFit(2100,1500,1000,18,\"灰\")"_s));
  // A density column without data leaves no gap: the bracket runs across to the colour.
  TTextPage joined({{ctLayerName, 0, 1000}, {ctDensity, 1000, 600}, {ctColor, 1600, 1000}});
  DrawJointTextColumns(*joined.Log, doc, 0);
  const QStringList bracket = joined.Calls({u"MoveTo"_s, u"LineTo"_s}).mid(2, 4);
  EXPECT_EQ(bracket, (QStringList{u"MoveTo(0,2000)"_s, u"LineTo(75,2300)"_s, u"LineTo(2525,2300)"_s,
                                  u"LineTo(2600,2000)"_s}));
}

TEST(JointTextLayout, MeasuringDrawsNothingAndFollowsTheTextsBelowThePageBottom) {
  TBoringLogData doc;
  AddLayer(doc, "10", u"砂"_s);
  AddLayer(doc, "25", u"礫"_s);
  AddLayer(doc, "30", u"岩"_s);
  TTextPage page({{ctLayerName, 0, 1000}});
  // Drawing stops after the first layer below the 20 m bottom; measuring takes all of them,
  // each row below the bottom one pitch lower.
  EXPECT_EQ(DrawJointTextColumns(*page.Log, doc, 0), 10325);
  page.Recorder->Clear();
  EXPECT_EQ(DrawJointTextColumns(*page.Log, doc, 1), 20325);
  EXPECT_TRUE(page.Calls({u"MoveTo"_s, u"LineTo"_s, u"DrawString"_s, u"DrawStringFit"_s, u"FillRect"_s}).isEmpty());
}

TEST(JointTextLayout, MeasureAndDrawAgreeAndTheLogLengthensOnlyWithoutAFixedBottom) {
  TBoringLogData doc;
  AddLayer(doc, "5", u"砂"_s);
  AddLayer(doc, "10", u"粘土"_s);
  TRangeDepthTextObject note;
  note.UpperDepth = Metres("9");
  note.Depth = Metres("10");
  note.Text = QString(u"観察記事\\n"_s).repeated(30);
  doc.DataLists.ObservationNotes.push_back(note);
  for (int mode : {lbAutomatic, lbUserMargin, lbFixDepth}) {
    TTextPage page({{ctLayerName, 0, 1000}, {ctObservedArticle, 1000, 4000}});
    page.Setting.log_bottom = mode;
    page.Setting.bottom = Metres("15");
    page.Log->CalcDepthRange(&doc);
    const int logBottom = page.Log->LogBottomY;
    // Where the page bottom lies below all data, both passes reach the same y.
    page.Log->LogBottomY = 1000000;
    page.Log->BottomDepth = Metres("1000");
    const int measured = DrawJointTextColumns(*page.Log, doc, 1);
    EXPECT_EQ(DrawJointTextColumns(*page.Log, doc, 0), measured);
    EXPECT_GT(measured, 10200);
    if (mode == lbFixDepth)
      EXPECT_EQ(logBottom, 15000);
    else
      EXPECT_EQ(logBottom, measured + 100) << mode;
  }
}

TEST(JointTextLayout, EqualAndEmptyCellsMergeByTheLayoutsRules) {
  TBoringLogData doc;
  AddLayer(doc, "5", u"A"_s);
  AddLayer(doc, "10", u"B"_s);
  struct TCase {
    int CombineSame;
    bool CombineVoid;
    std::vector<std::pair<const char*, QString>> Cells;
    QStringList Expected;  // text@metres
  };
  const TCase cases[] = {
      {cscLayer, false, {{"1", u"CM"_s}, {"2", u"CM"_s}, {"3", u"CM"_s}}, {u"CM@3"_s}},
      {cscLayer, false, {{"1", u"CM"_s}, {"6", u"CM"_s}, {"7", u"CM"_s}}, {u"CM@1"_s, u"CM@7"_s}},
      {cscAll, false, {{"1", u"CM"_s}, {"6", u"CM"_s}, {"7", u"CM"_s}}, {u"CM@7"_s}},
      {cscNone, false, {{"1", u"CM"_s}, {"2", u"CM"_s}}, {u"CM@1"_s, u"CM@2"_s}},
      {cscAll, false, {{"1", u"CM"_s}, {"2", u"CH"_s}, {"3", u"CM"_s}}, {u"CM@1"_s, u"CH@2"_s, u"CM@3"_s}},
      // A run of empty and "-" cells becomes one, with the first one's text.
      {cscNone, true, {{"1", u"CM"_s}, {"2", u"-"_s}, {"3", QString()}, {"4", u"-"_s}, {"6", u"CH"_s}},
       {u"CM@1"_s, u"-@4"_s, u"CH@6"_s}},
      {cscNone, false, {{"1", u"-"_s}, {"2", QString()}}, {u"-@1"_s, u"@2"_s}},
      // Line breaks go before the texts are compared.
      {cscAll, false, {{"1", u"C\nM"_s}, {"2", u"CM"_s}}, {u"CM@2"_s}},
  };
  for (const TCase& t : cases) {
    TTextGroup group(2);
    group[0].kind = ctRockClassification1;
    group[1].kind = ctLayerName;
    for (const auto& [depth, text] : t.Cells) {
      group[0].cells.push_back(MakeTextCell(text, Metres(depth), 8));
      group[1].cells.push_back(MakeTextCell(text, Metres(depth), 8));
    }
    MergeTextCells(group, doc, t.CombineVoid, t.CombineSame);
    QStringList merged;
    for (const TTextCell& c : group[0].cells) merged << c.text + u'@' + c.depth.FormatDecimals(0);
    EXPECT_EQ(merged, t.Expected) << t.Expected.join(u' ').toStdString();
    // Layer names keep their cells.
    EXPECT_EQ(group[1].cells.size(), t.Cells.size());
  }
}

TEST(JointTextLayout, EnglishWordsWrapAtBlanksAndLoseTheirSuffixOntoALineOfTheirOwn) {
  struct TCase {
    QString Text;
    int CharsPerLine;
    int Kind;
    QStringList Lines;
  };
  const TCase cases[] = {
      {u"MUDSTONE"_s, 4, ctLayerName, {u"MUD-"_s, u"STONE"_s}},
      {u"LANDSLIDE"_s, 4, ctLayerName, {u"LAND-"_s, u"SLIDE"_s}},
      {u"GRANODIORITE"_s, 4, ctLayerName, {u"GRANODIORITE"_s}},
      {u"FINE SAND WITH GRAVEL"_s, 6, ctLayerName, {u"FINE SAND"_s, u"WITH"_s, u"GRAVEL"_s}},
      {u"REDDISH"_s, 3, ctColor, {u"REDD-"_s, u"ISH"_s}},
      {u"DARKNESS"_s, 3, ctColor, {u"DARK-"_s, u"NESS"_s}},
      {u"SANDSTONE"_s, 3, ctColor, {u"SANDSTONE"_s}},
      {u"A SANDSTONE"_s, 4, ctLayerName, {u"A"_s, u"SANDSTONE"_s}},
  };
  for (const TCase& t : cases) {
    TTextCell cell;
    WrapEnglishText(t.Text, t.CharsPerLine, t.Kind, cell);
    EXPECT_EQ(cell.lines, t.Lines) << t.Text.toStdString();
  }
  // In the layout: a layer name of one long word in English output is drawn as two lines.
  TBoringLogData doc;
  AddLayer(doc, "1", u"SANDSTONE"_s);
  TTextPage page({{ctLayerName, 0, 800}});
  page.Setting.output_lang = olEnglish;
  DrawJointTextColumns(*page.Log, doc, 0);
  EXPECT_EQ(page.Calls({u"DrawString"_s, u"SetEnglishMode"_s}),
            (QStringList{u"DrawString(400,175,10,\"SAND-\")"_s, u"DrawString(400,500,10,\"STONE\")"_s}));
}

TDensityConsistency Item(int densityCode, const QString& density, int consistencyCode, const QString& consistency) {
  TDensityConsistency item;
  item.Depth = Metres("1");
  item.DensityCode = densityCode;
  item.DensityState = density;
  item.ConsistencyCode = consistencyCode;
  item.ConsistencyState = consistency;
  return item;
}

TEST(DensityConsistencyTexts, CodesAndTextsByEditionAndDocumentVersion) {
  struct TDensityCase {
    int Code;
    QString Text;
    int Edition;
    QString Expected;
  };
  const TDensityCase density[] = {
      {10, {}, 300, u"非常に緩い"_s},  {2, {}, 300, u"緩い"_s},         {50, {}, 300, u"非常に密な"_s},
      {3, {}, 400, u"rd3"_s},          {40, {}, 400, u"rd4"_s},          {6, u"rd2～rd3"_s, 300, u"緩い～中ぐらい"_s},
      {kNoValueInt, u"rd1"_s, 300, u"非常に緩い"_s},
      {0, u"非常にゆるい"_s, 400, u"rd1"_s}, {0, u"緩い"_s, 400, u"rd2"_s},
      // "非常に密な" goes before "密な"; the inserted "rd5" is not searched again.
      {0, u"非常に密な"_s, 400, u"rd5"_s},  {0, u"中位～密な"_s, 400, u"rd3～rd4"_s},
      {0, u"中くらい"_s, 400, u"rd3"_s},    {0, QString(), 400, QString()},
  };
  for (const TDensityCase& t : density)
    EXPECT_EQ(DensityText(Item(t.Code, t.Text, 0, {}), t.Edition), t.Expected) << t.Code << t.Text.toStdString();

  struct TConsistencyCase {
    int Code;
    QString Text;
    int Edition;
    int Version;
    QString Expected;
  };
  const TConsistencyCase consistency[] = {
      {1, {}, 300, 400, u"軟らかい"_s},  {20, {}, 300, 300, u"中位"_s},   {5, {}, 300, 300, u"固結した"_s},
      {1, {}, 400, 300, u"rc1"_s},       {40, {}, 400, 400, u"rc4"_s},
      {0, u"非常にやわらかい"_s, 400, 400, u"rc1"_s},
      // Edition 300 reads a 400 document's words: the inserted B[0] is not replaced again.
      {0, u"非常にやわらかい"_s, 300, 400, u"軟らかい"_s},
      {0, u"軟らかい"_s, 300, 400, u"中位"_s},
      {0, u"rc1"_s, 300, 400, u"軟らかい"_s},
      {0, u"rc2"_s, 300, 300, u"中位"_s},
      {0, u"非常に硬い"_s, 300, 400, u"固結した"_s},
      {0, u"締まった"_s, 300, 400, u"硬い"_s},
      {0, u"軟らかい"_s, 300, 300, u"軟らかい"_s},
      // Edition 400 reads the old words of a 300 document first.
      {0, u"軟らかい"_s, 400, 300, u"rc1"_s},
      {0, u"中位"_s, 400, 300, u"rc2"_s},
      {0, u"硬い"_s, 400, 300, u"rc3"_s},
      {0, u"非常に硬い"_s, 400, 300, u"rc4"_s},
      {0, u"固結した"_s, 400, 300, u"rc5"_s},
      {0, u"軟らかい"_s, 400, 400, u"rc2"_s},
      {0, u"締まった"_s, 400, 400, u"rc3"_s},
      {0, u"非常に硬い"_s, 400, 400, u"rc5"_s},
      {0, u"固い"_s, 400, 400, u"rc4"_s},
  };
  for (const TConsistencyCase& t : consistency)
    EXPECT_EQ(ConsistencyText(Item(0, {}, t.Code, t.Text), t.Edition, t.Version), t.Expected)
        << t.Code << t.Text.toStdString() << t.Edition << " " << t.Version;

  struct TAsTextCase {
    int Code;
    QString Text;
    int Edition;
    QString Expected;
  };
  const TAsTextCase asTexts[] = {
      {1, {}, 300, u"軟らかい"_s}, {5, {}, 300, u"固結した"_s}, {10, {}, 300, u"非常に軟らかい"_s},
      {30, {}, 300, u"締まった"_s}, {1, {}, 400, u"rc2"_s}, {4, {}, 400, u"rc5"_s}, {5, {}, 400, u"固結した"_s},
      {10, {}, 400, u"rc1"_s}, {50, {}, 400, u"rc5"_s},
      {0, u"rc3"_s, 300, u"締まった"_s}, {0, u"非常に柔らかい"_s, 400, u"rc1"_s}, {0, u"中ぐらい"_s, 400, u"rc3"_s},
      {0, u"非常にかたい"_s, 400, u"rc5"_s}, {0, u"堅い"_s, 400, u"rc4"_s},
  };
  for (const TAsTextCase& t : asTexts)
    EXPECT_EQ(ConsistencyAsText(Item(0, {}, t.Code, t.Text), t.Edition), t.Expected) << t.Code << t.Text.toStdString();
}

TEST(JointTextLayout, HardnessAndConsistencyPutsTheConsistencyFirstAtTheSameDepth) {
  TBoringLogData doc;
  doc.Version = TBoringVersion(400);
  for (auto [depth, code] : {std::pair{"2", 1}, std::pair{"4", 2}}) {
    TDensityConsistency item = Item(0, {}, code, {});
    item.Depth = Metres(depth);
    doc.DataLists.DensityConsistencies.push_back(item);
  }
  for (auto [depth, code] : {std::pair{"2", 34}, std::pair{"3", 31}}) {
    TDepthIntObject item;
    item.Depth = Metres(depth);
    item.Value = code;
    doc.DataLists.HardnessClasses.push_back(item);
  }
  TTextGroup group;
  TTextColumnPlace place{ctHardAndConsistency, 0, 600, Metres("20"), 400, 8, 10};
  TLogViewerSettingData setting;
  ASSERT_TRUE(BuildLayerTextColumn(place, doc, setting, group));
  QStringList cells;
  for (const TTextCell& c : group[0].cells) cells << c.text + u'@' + c.depth.FormatDecimals(0) + u'/' + QString::number(c.font);
  EXPECT_EQ(cells, (QStringList{u"rc1@2/8"_s, u"L@2/8"_s, u"VH@3/8"_s, u"rc2@4/8"_s}));
}

TEST(JointTextLayout, AnIndependentAgeColumnFillsTheGapAboveAnAgeWithAnEmptyCell) {
  TBoringLogData doc;
  for (auto [top, bottom, name] : {std::tuple{"2", "5", u"完新世"_s}, std::tuple{"5", "9", u"更新世"_s},
                                   std::tuple{"12", "30", u"新第三紀"_s}, std::tuple{"30", "40", u"外"_s}}) {
    TGeologicalAge age;
    age.UpperDepth = Metres(top);
    age.Depth = Metres(bottom);
    age.Name = name;
    doc.DataLists.GeologicalAges.push_back(age);
  }
  TTextGroup group;
  TTextColumnPlace place{ctGeologicalAge, 0, 600, Metres("20"), 400, 8, 10};
  TLogViewerSettingData setting;
  BuildLayerTextColumn(place, doc, setting, group);
  QStringList cells;
  for (const TTextCell& c : group[0].cells) cells << c.text + u'@' + c.depth.FormatDecimals(0);
  EXPECT_EQ(cells, (QStringList{u"@2"_s, u"完新世@5"_s, u"更新世@9"_s, u"@12"_s, u"新第三紀@30"_s}));
  // With the column not independent it is no text column and closes the group.
  TTextPage page({{ctLayerName, 0, 1000}, {ctGeologicalAge, 1000, 600}, {ctColor, 1600, 1000}});
  DrawJointTextColumns(*page.Log, PushedNames(), 0);
  EXPECT_TRUE(page.Calls({u"LineTo"_s}).contains(u"LineTo(925,2300)"_s));
}

TBoringLogData RockClasses() {
  TBoringLogData doc;
  TExtraTable table;
  for (auto [code, symbol] : {std::pair{1, u"CM"_s}, std::pair{2, u"CH"_s}}) {
    TExtraTableRow row;
    row.Code = code;
    row.Symbol = symbol;
    table.Rows.append(row);
  }
  doc.DataLists.RockClassTables.push_back(table);
  for (auto [depth, code] : {std::pair{"2", 1}, std::pair{"4", -1}, std::pair{"6", 2}, std::pair{"9", 1}}) {
    TDepthIntObject item;
    item.Depth = Metres(depth);
    item.Value = code;
    doc.DataLists.RockClasses.push_back(item);
  }
  return doc;
}

void SetRockClassColours(TLogViewerSettingData& setting) {
  setting.rock_class_color_setting.Items = {{1, u"CM"_s, 0x0000FF}, {2, u"CH"_s, 0xFFFFFF}};
}

TEST(RockClassColours, BandColourFillsAtTrueDepthsAndLeavesHyphenAndWhiteCellsUnfilled) {
  TTextPage page({{ctLayerName, 0, 1000}, {ctRockClassification1, 1000, 600}, {ctColor, 1600, 1000}});
  page.Setting.rock_class_mode = rcmBandColor;
  SetRockClassColours(page.Setting);
  DrawJointTextColumns(*page.Log, RockClasses(), 0);
  const QStringList calls = page.Calls({u"SetBrushColor"_s, u"FillRect"_s, u"DrawStringFit"_s, u"MoveTo"_s, u"LineTo"_s});
  const QStringList expected{
      u"SetBrushColor(255)"_s, u"FillRect(1000,0,1600,2000)"_s, u"SetBrushColor(255)"_s,
      u"FillRect(1000,6000,1600,9000)"_s, u"SetBrushColor(16777215)"_s,
      u"DrawStringFit(1300,1000,600,18,\"CM\")"_s, u"MoveTo(1000,2000)"_s, u"LineTo(1600,2000)"_s,
      // The hyphen cell: neither filled nor written, but ruled.
      u"MoveTo(1000,4000)"_s, u"LineTo(1600,4000)"_s, u"DrawStringFit(1300,5000,600,18,\"CH\")"_s,
      u"MoveTo(1000,6000)"_s, u"LineTo(1600,6000)"_s, u"DrawStringFit(1300,7500,600,18,\"CM\")"_s,
      u"MoveTo(1000,9000)"_s, u"LineTo(1600,9000)"_s};
  EXPECT_EQ(calls.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
  EXPECT_EQ(DrawJointTextColumns(*page.Log, RockClasses(), 1), 0);
}

TEST(RockClassColours, PartialColourFillsTheBandRightOfTheNarrowedColumnAndClosesTheGroup) {
  TTextPage page({{ctRockClassification2, 0, 900}, {ctColor, 900, 1000}});
  page.Setting.rock_class_mode = rcmPartialColor;
  page.Setting.rock_class_color_bandwidth = 300;
  SetRockClassColours(page.Setting);
  TBoringLogData doc = RockClasses();
  AddColour(doc, "2", u"灰"_s);
  DrawJointTextColumns(*page.Log, doc, 0);
  const QStringList calls = page.Calls({u"SetBrushColor"_s, u"FillRect"_s, u"DrawStringFit"_s, u"MoveTo"_s, u"LineTo"_s});
  const QStringList expected{
      u"SetBrushColor(255)"_s, u"FillRect(600,0,900,2000)"_s, u"SetBrushColor(255)"_s, u"FillRect(600,6000,900,9000)"_s,
      u"SetBrushColor(16777215)"_s, u"MoveTo(600,2000)"_s, u"LineTo(900,2000)"_s, u"MoveTo(600,4000)"_s,
      u"LineTo(900,4000)"_s, u"MoveTo(600,6000)"_s, u"LineTo(900,6000)"_s, u"MoveTo(600,9000)"_s, u"LineTo(900,9000)"_s,
      // Then the column of 6 mm as an ordinary text column, alone in its group.
      u"MoveTo(0,2000)"_s, u"LineTo(600,2000)"_s, u"DrawStringFit(300,1000,600,18,\"CM\")"_s, u"MoveTo(0,4000)"_s,
      u"LineTo(600,4000)"_s, u"MoveTo(0,6000)"_s, u"LineTo(600,6000)"_s, u"DrawStringFit(300,5000,600,18,\"CH\")"_s,
      u"MoveTo(0,9000)"_s, u"LineTo(600,9000)"_s, u"DrawStringFit(300,7500,600,18,\"CM\")"_s,
      u"MoveTo(900,2000)"_s, u"LineTo(1900,2000)"_s, u"DrawStringFit(1400,1000,1000,18,\"灰\")"_s};
  EXPECT_EQ(calls.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
}

// Two rock forms with English second names; a third whose names are all Japanese.
struct TRockForms {
  TRockForms() {
    Add(1, 111, {u"砂岩"_s, u"砂岩層"_s, u"sandstone"_s});
    Add(3, 222, {u"片麻岩"_s, u"Gneiss"_s});
    Add(1, 333, {u"泥岩"_s, u"頁岩"_s});
    Add(2, 444, {u"礫岩"_s, u"Conglomerate"_s});
  }
  void Add(int kind, int code, const QStringList& names) {
    TRockFormData* node = Forms.NewChild(names.front(), QString(), code);
    node->Kind = kind;
    node->Names = names;
    Forms.IndexNode(node, true);
  }
  TRockFormDatas Forms;
};

TRockClassEntry Entry(int rock, int form, int mrock) {
  TRockClassEntry entry;
  if (rock) entry.Rock.SetRawValue(rock);
  if (form) entry.RockForm.SetRawValue(form);
  if (mrock) entry.MetamorphicRock.SetRawValue(mrock);
  return entry;
}

TEST(EnglishLayerNames, TheFirstLatinNameOfTheRockFormsByPriorityJoinedForTwoKinds) {
  TRockForms forms;
  QString name;
  EXPECT_TRUE(FindEnglishRockFormName(forms.Forms, Entry(111, 0, 0), {}, name));
  EXPECT_EQ(name, u"sandstone"_s);
  // Rock first without a priority list; the layout's list decides otherwise.
  EXPECT_TRUE(FindEnglishRockFormName(forms.Forms, Entry(111, 0, 222), {}, name));
  EXPECT_EQ(name, u"sandstone"_s);
  EXPECT_TRUE(FindEnglishRockFormName(forms.Forms, Entry(111, 0, 222), {3, 1}, name));
  EXPECT_EQ(name, u"Gneiss"_s);
  // A kind without an English name passes on to the next.
  EXPECT_TRUE(FindEnglishRockFormName(forms.Forms, Entry(333, 444, 0), {1, 2}, name));
  EXPECT_EQ(name, u"Conglomerate"_s);
  EXPECT_FALSE(FindEnglishRockFormName(forms.Forms, Entry(333, 0, 0), {}, name));

  TRockSoil layer;
  layer.Name = u"砂岩泥岩互層"_s;
  TRockClassList list;
  list.Kind = 2;
  list.AddEntry(Entry(111, 0, 0));
  list.AddEntry(Entry(0, 444, 0));
  layer.AddRockClassList(list);
  EXPECT_EQ(EnglishLayerName(layer, forms.Forms, {1, 2}), u"sandstone・Conglomerate"_s);
  layer.GetRockClassList(0)->Kind = 1;
  EXPECT_EQ(EnglishLayerName(layer, forms.Forms, {1, 2}), u"sandstone"_s);
  layer.Name = u"Sandstone"_s;
  EXPECT_EQ(EnglishLayerName(layer, forms.Forms, {1, 2}), u"Sandstone"_s);
  TRockSoil bare;
  bare.Name = u"砂"_s;
  EXPECT_EQ(EnglishLayerName(bare, forms.Forms, {}), u"砂"_s);
}

TRangeDepthTextObject Note(const char* top, const char* bottom, const QString& text) {
  TRangeDepthTextObject note;
  note.UpperDepth = Metres(top);
  note.Depth = Metres(bottom);
  note.Text = text;
  return note;
}

void AddFrame(TBoringLogData& doc, const char* depth) {
  TBasicDepthDataObject line;
  line.Depth = Metres(depth);
  doc.DataLists.ObservationLines.push_back(line);
}

// The boxes as "depth: upper-lower ..." in metres.
QStringList Boxes(const TTextColumn& column) {
  QStringList boxes;
  for (const TTextCell& c : column.cells) {
    QString box = c.depth.FormatDecimals(5) + u':';
    for (const TRangeDepthTextObject& r : c.ranges)
      box += u' ' + r.UpperDepth.FormatDecimals(2) + u'-' + r.Depth.FormatDecimals(5);
    boxes << box;
  }
  return boxes;
}

TEST(DescriptionBoxes, FrameLinesCutTheRangesIntoBoxesUnlessTheColumnStandsAlone) {
  const TDepth limit = Metres("20");
  {
    TBoringLogData doc;
    doc.DataLists.ObservationNotes = {Note("1", "3", u"a"_s), Note("4", "6", u"b"_s)};
    EXPECT_EQ(Boxes(BuildDescriptionColumn(0, 4000, limit, 8, false, doc)),
              (QStringList{u"20.00000: 1.00-3.00000 4.00-6.00000"_s}));
  }
  TBoringLogData doc;
  doc.DataLists.ObservationNotes = {Note("1", "3", u"a"_s)};
  AddFrame(doc, "2");
  EXPECT_EQ(Boxes(BuildDescriptionColumn(0, 4000, limit, 8, false, doc)),
            (QStringList{u"2.00000: 1.00-2.00000"_s, u"20.00000: 1.00-3.00000"_s}));
  EXPECT_EQ(Boxes(BuildDescriptionColumn(0, 4000, limit, 8, true, doc)),
            (QStringList{u"1.00000:"_s, u"3.00000: 1.00-3.00000"_s}));
  // A range crossing a line after another range of the box starts below that one.
  doc.DataLists.ObservationNotes = {Note("0", "1.5", u"a"_s), Note("1", "3", u"b"_s)};
  EXPECT_EQ(Boxes(BuildDescriptionColumn(0, 4000, limit, 8, false, doc)),
            (QStringList{u"2.00000: 0.00-1.50000 1.50-2.00000"_s, u"20.00000: 1.00-3.00000"_s}));
  EXPECT_EQ(Boxes(BuildDescriptionColumn(0, 4000, limit, 8, true, doc)),
            (QStringList{u"1.50000: 0.00-1.50000"_s, u"2.00000:"_s, u"3.00000: 1.00-3.00000"_s}));
  // Zero-length notes on a layer boundary or a frame line move one raw unit down.
  AddLayer(doc, "5", u"砂"_s);
  AddLayer(doc, "8", u"礫"_s);
  AddFrame(doc, "7");
  doc.DataLists.ObservationNotes = {Note("5", "5", u"a"_s), Note("7", "7", u"b"_s), Note("6", "6", u"c"_s)};
  EXPECT_EQ(Boxes(BuildDescriptionColumn(0, 4000, limit, 8, false, doc)),
            (QStringList{u"2.00000:"_s, u"7.00000: 5.00-5.00001"_s, u"20.00000: 7.00-7.00001 6.00-6.00000"_s}));
  // No frame line read after the first one below the limit.
  TBoringLogData deep;
  AddFrame(deep, "10");
  AddFrame(deep, "30");
  AddFrame(deep, "40");
  deep.DataLists.ObservationNotes = {Note("35", "38", u"a"_s)};
  EXPECT_EQ(Boxes(BuildDescriptionColumn(0, 4000, limit, 8, false, deep)),
            (QStringList{u"10.00000:"_s, u"30.00000:"_s, u"20.00000: 35.00-38.00000"_s}));
}

TEST(DescriptionBoxes, TextsStartAtTheirRangeOrBelowTheTextBefore) {
  TBoringLogData doc;
  AddLayer(doc, "10", u"砂"_s);
  doc.DataLists.ObservationNotes = {Note("1", "3", u"上\\n\\n下\\n\\n"_s), Note("1", "5", u"次"_s)};
  AddFrame(doc, "2");
  TTextPage page({{ctObservedArticle, 0, 4000}});
  DrawJointTextColumns(*page.Log, doc, 0);
  // Lines of 6 pt (8 × 0.8) at a step of 1.7 × 195: the first box's text from 1 m with the
  // empty paragraph kept between and the trailing ones dropped; it needs 1000 + 100 + 3 × 331
  // - 30 and pushes the line at 2 m to 20.63 mm. The last box draws the crossing text again
  // from its top, and the next text 1 mm below where that one ran over its range.
  EXPECT_EQ(page.Calls(kLinesAndTexts).join(u'\n').toStdString(),
            QStringList({u"MoveTo(0,2000)"_s, u"LineTo(75,2063)"_s, u"LineTo(3925,2063)"_s, u"LineTo(4000,2000)"_s,
                         u"DrawString(100,1000,9,\"上\")"_s, u"DrawString(100,1662,9,\"下\")"_s,
                         u"MoveTo(0,20000)"_s, u"LineTo(4000,20000)"_s, u"DrawString(100,2113,9,\"上\")"_s,
                         u"DrawString(100,2775,9,\"下\")"_s, u"DrawString(100,3206,9,\"次\")"_s})
                .join(u'\n')
                .toStdString());
}

TEST(DescriptionBoxes, CentredTextsSitInTheMiddleOfTheirFreeRoom) {
  TBoringLogData doc;
  doc.DataLists.ObservationNotes = {Note("1", "3", u"一行目\\n二行目"_s), Note("3", "3.5", u"長\\n長\\n長\\n長"_s)};
  TTextPage page({{ctObservedArticle, 0, 4000}});
  page.Setting.observed_article_center = true;
  DrawJointTextColumns(*page.Log, doc, 0);
  // Two lines of 3.31 mm in 20 mm: 13.38 mm free, half of it above. Four lines do not fit
  // 5 mm: from the range's top.
  EXPECT_EQ(page.Calls({u"DrawString"_s}),
            (QStringList{u"DrawString(100,1669,9,\"一行目\")"_s, u"DrawString(100,2000,9,\"二行目\")"_s,
                         u"DrawString(100,3000,9,\"長\")"_s, u"DrawString(100,3331,9,\"長\")"_s,
                         u"DrawString(100,3662,9,\"長\")"_s, u"DrawString(100,3993,9,\"長\")"_s}));
}

TEST(DescriptionBoxes, AutomaticReductionStepsDownToTheMinimumAndNeverBelowOnePoint) {
  TBoringLogData doc;
  doc.DataLists.ObservationNotes = {Note("1", "1.5", QString(u"長い記事\\n"_s).repeated(12))};
  struct TCase {
    int Default;  // tenths of a point
    int Minimum;
    bool Enabled;
    int Font;
  };
  const TCase cases[] = {{80, 60, true, 6}, {80, 70, true, 7}, {80, 69, true, 6}, {80, 60, false, 8}, {80, 90, true, 8},
                         // A font below 1 pt is 1 pt; a minimum below 1 pt stops the reduction at 1.
                         {5, 0, true, 1}, {30, 0, true, 1}};
  for (const TCase& t : cases) {
    TTextPage page({{ctObservedArticle, 0, 4000}});
    page.Setting.user_article_font_size = true;
    page.Setting.enable_article_font_size = t.Enabled;
    page.Setting.default_article_font_point.SetRawValue(t.Default);
    page.Setting.minimam_article_font_point.SetRawValue(t.Minimum);
    TTextColumn column = BuildDescriptionColumn(0, 4000, Metres("20"), DescriptionFont(*page.Log), false, doc);
    ASSERT_EQ(column.cells.size(), 1u);
    MeasureDescriptionCell(*page.Log, column, column.cells[0]);
    EXPECT_EQ(column.cells[0].font, t.Font) << t.Default << " " << t.Minimum;
    EXPECT_EQ(column.chars_per_line, CharsPerLine(4000, t.Font));
    DrawJointTextColumns(*page.Log, doc, 0);
    // Drawn at the reduced size, then back to the standard one.
    const QStringList sizes = page.Calls({u"SetFontHeight"_s});
    if (t.Font != 8) {
      const QString reduced = QString(u"SetFontHeight(%1)"_s).arg(static_cast<int>(t.Font * 29.6));
      ASSERT_TRUE(sizes.contains(reduced)) << sizes.join(u' ').toStdString();
      EXPECT_EQ(sizes.mid(sizes.indexOf(reduced) + 1, 1), QStringList{u"SetFontHeight(236)"_s});
    }
  }
}

TEST(JointTextLayout, ColumnsNarrowerThanOneCharacterStillCutAndWrap) {
  TBoringLogData doc;
  AddLayer(doc, "0.5", u"砂礫"_s);
  AddColour(doc, "0.5", u"暗灰色"_s);
  doc.DataLists.ObservationNotes = {Note("1", "2", u"記事の文"_s)};
  // A description column widened below zero by the page fitting, and columns of 1 mm.
  TTextPage page({{ctLayerName, 0, 100}, {ctColor, 100, 100}, {ctObservedArticle, 200, -500}});
  EXPECT_GT(DrawJointTextColumns(*page.Log, doc, 1), 0);
  page.Recorder->Clear();
  DrawJointTextColumns(*page.Log, doc, 0);
  const QStringList strings = page.Calls({u"DrawString"_s});
  // One character a line: the colour's three lines push the boundary to 7.8 mm, where the
  // name's two lines leave room enough to stand upright; the description one character wide.
  for (const QString& s : {u"DrawString(50,390,18,\"砂礫\")"_s, u"DrawString(150,0,10,\"暗\")"_s,
                           u"DrawString(150,520,10,\"色\")"_s, u"DrawString(300,1000,9,\"記\")"_s,
                           u"DrawString(300,1331,9,\"事\")"_s})
    EXPECT_TRUE(strings.contains(s)) << s.toStdString() << "\n" << strings.join(u'\n').toStdString();
}

}  // namespace
