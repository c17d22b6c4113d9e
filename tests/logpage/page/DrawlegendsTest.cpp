// The legend table engines on the recorder: both passes advance alike, the wrapped rows, the
// class column left out, the extra table's header, colours and item columns.
#include "Boringlogdata.h"
#include "Boringlogtable.h"
#include "LegendRecorder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

std::vector<TBoringLogTable> Rows() {
  return {TBoringLogTable(1, u"A"_s, u"硬"_s, QString()),
          // 20 full-width characters: 13 a line on the small page, 9 on the larger one
          TBoringLogTable(2, u"B"_s, u"中"_s, u"あいうえおかきくけこさしすせそたちつてと"_s),
          TBoringLogTable(3, u"C"_s, u"軟"_s, u"短い"_s)};
}

TEST(DrawLegends, JudgementTableCentresSymbolOnWrappedRowsAndMeasuresAlike) {
  for (int size : {1, 2}) {
    TLegendRecorder r(size);
    const int rowH = size == 1 ? 250 : 350;
    auto [measured, drawn] = r.BothPasses([&](const TDrawLegends& l, int& y) {
      DrawJudgementTable(l, 100, y, Rows(), 300, 300, 2000, u"注1"_s, QString());
    });
    EXPECT_EQ(measured, drawn) << size;
    EXPECT_LE(r.LowestY(), drawn) << size;
    const int half = rowH / 2;
    const int chars = static_cast<int>(2000 / (rowH * 0.6));
    QStringList texts = r.Calls({u"DrawStringFit"_s});
    // Row 1: an empty description still takes one line.
    const int m1 = 1000 + half + rowH;
    EXPECT_TRUE(texts.contains(u"DrawStringFit(250,%1,300,18,\"A\")"_s.arg(m1))) << size;
    // Row 2 wraps: with 3 lines the symbol and class sit on the middle line.
    const int m2 = m1 + rowH;
    const int lines = (20 + chars - 1) / chars;
    EXPECT_EQ(lines, size == 1 ? 2 : 3);
    const int mid = lines < 2 ? m2 : m2 + ((lines - 1) * rowH) / 2;
    EXPECT_TRUE(texts.contains(u"DrawStringFit(250,%1,300,18,\"B\")"_s.arg(mid))) << size;
    EXPECT_TRUE(texts.contains(u"DrawStringFit(550,%1,300,18,\"中\")"_s.arg(mid))) << size;
    const int m3 = m2 + lines * rowH;
    // Row 3, then the note one row lower and the gap.
    EXPECT_TRUE(texts.contains(u"DrawStringFit(700,%1,2000,17,\"短い\")"_s.arg(m3))) << size;
    EXPECT_EQ(drawn, m3 + rowH + (size == 1 ? 200 : 300)) << size;
  }
}

TEST(DrawLegends, JudgementTableThreeLinesCentreOnTheMiddleLine) {
  TLegendRecorder r(1);
  // 2000 / 150 = 13 full-width characters a line: 30 make three lines.
  std::vector<TBoringLogTable> rows{TBoringLogTable(
      1, u"S"_s, u"K"_s, u"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほ"_s)};
  int y = 0;
  DrawJudgementTable(r.Legends, 0, y, rows, 300, 300, 2000, QString(), QString());
  QStringList texts = r.Calls({u"DrawStringFit"_s});
  const int m = 125 + 250;
  EXPECT_TRUE(texts.contains(u"DrawStringFit(150,%1,300,18,\"S\")"_s.arg(m + 250)));
  EXPECT_EQ(texts.filter(u",2000,17,"_s).size(), 3);
  EXPECT_EQ(y, m + 2 * 250 + 200);
}

TEST(DrawLegends, JudgementTableWithoutClassWidthLeavesTheClassColumnOut) {
  TLegendRecorder r(1);
  int y = 0;
  DrawJudgementTable(r.Legends, 0, y, Rows(), 300, 0, 2000, QString(), QString());
  const QStringList all = r.Calls();
  EXPECT_TRUE(all.filter(u"区分"_s).isEmpty());
  EXPECT_TRUE(all.filter(u"\"硬\""_s).isEmpty());
  EXPECT_TRUE(all.filter(u"\"記号\""_s).size() == 1);
  // Only the three frame lines at x 0, 300 and 2300 are vertical.
  int verticals = 0;
  for (qsizetype i = 1; i < r.Recorder->Calls().size(); ++i) {
    const TZrDrawCall& prev = r.Recorder->Calls()[i - 1];
    const TZrDrawCall& c = r.Recorder->Calls()[i];
    if (c.Name == u"LineTo" && prev.Name == u"MoveTo" && prev.Args[0] == c.Args[0]) {
      ++verticals;
      EXPECT_TRUE(c.Args[0] == 0 || c.Args[0] == 300 || c.Args[0] == 2300) << c.Args[0];
    }
  }
  EXPECT_EQ(verticals, 3);
}

TEST(DrawLegends, ExtraTableWithNamesAndNoRowsTakesTwoHeaderRowsAndTheGap) {
  for (int size : {1, 2}) {
    TLegendRecorder r(size);
    std::vector<TExtraTable> tables(1);
    tables[0].ItemNames = {u"a"_s, u"b"_s};
    auto [measured, drawn] = r.BothPasses([&](const TDrawLegends& l, int& y) {
      DrawExtraJudgementTable(l, 0, y, tables, 500, 3000, u"表"_s);
    });
    const int expect = 1000 + 2 * (size == 1 ? 250 : 300) + (size == 1 ? 200 : 300);
    EXPECT_EQ(measured, expect);
    EXPECT_EQ(drawn, expect);
    EXPECT_LE(r.LowestY(), drawn);
  }
  // No table, or a table without item names: y stays.
  TLegendRecorder r(1);
  int y = 10;
  DrawExtraJudgementTable(r.Legends, 0, y, {}, 500, 3000, u"表"_s);
  EXPECT_EQ(y, 10);
  std::vector<TExtraTable> nameless(1);
  nameless[0].Rows.resize(2);
  DrawExtraJudgementTable(r.Legends, 0, y, nameless, 500, 3000, u"表"_s);
  EXPECT_EQ(y, 10);
  EXPECT_EQ(r.Calls({u"DrawStringFit"_s}).size(), 2);  // the header texts stay drawn
}

TEST(DrawLegends, ExtraTableColoursRockClassSymbolsOnlyAndShowsItemsUnderNames) {
  TLegendRecorder r(1);
  TBoringLogData doc;
  TExtraTable t;
  t.ItemNames = {u"n1"_s, u"n2"_s, u"n3"_s};
  TExtraTableRow known;
  known.Symbol = u"CH"_s;
  known.Descriptions = {u"d1"_s, u"d2"_s, u"d3"_s, u"d4"_s};
  TExtraTableRow unknown;
  unknown.Symbol = u"ZZ"_s;
  t.Rows = {known, unknown};
  doc.DataLists.RockClassTables = {t};
  doc.DataLists.CrushingDegreeTables = {t};
  r.Legends.Document = &doc;
  r.Legends.Lists = &doc.DataLists;
  r.Setting.rock_class_mode = 1;
  r.Setting.rock_class_color_setting.Items = {{1, u"CH"_s, 0x00FF00}};

  auto [measured, drawn] = r.BothPasses([&](const TDrawLegends& l, int& y) {
    DrawExtraJudgementTable(l, 0, y, doc.DataLists.RockClassTables, 500, 3000, u"岩級"_s);
  });
  EXPECT_EQ(measured, drawn);
  EXPECT_EQ(drawn, 1000 + 2 * 250 + 2 * 250 + 200);
  const QStringList calls = r.Calls();
  // One fill for the known symbol, before every row text and every row line.
  const QStringList fills = r.Calls({u"FillRect"_s});
  ASSERT_EQ(fills.size(), 1);
  EXPECT_EQ(fills[0], u"FillRect(0,1500,500,1750)"_s);
  const qsizetype fillAt = calls.indexOf(fills[0]);
  EXPECT_LT(fillAt, calls.indexOf(u"DrawStringFit(500,1625,1000,17,\"d1\")"_s));
  EXPECT_LT(fillAt, calls.indexOf(u"MoveTo(0,1500)"_s));
  // Four item texts under three names: the fourth is not shown.
  EXPECT_TRUE(calls.contains(u"DrawStringFit(2500,1625,1000,17,\"d3\")"_s));
  EXPECT_TRUE(calls.filter(u"d4"_s).isEmpty());

  // The same table from the crushing-degree list is never coloured.
  r.Recorder->Clear();
  int y = 0;
  DrawExtraJudgementTable(r.Legends, 0, y, doc.DataLists.CrushingDegreeTables, 500, 3000, u"破砕"_s);
  EXPECT_TRUE(r.Calls({u"FillRect"_s, u"SetBrushColor"_s}).isEmpty());
}

TEST(DrawLegends, LegendRowDrawsTwoTextsAndTheTopLine) {
  TLegendRecorder r(1);
  int y = 100;
  DrawLegendRow(r.Legends, 400, 1500, 0, y, 250, 125, 2300, u"rd1"_s, u"緩い"_s);
  EXPECT_EQ(y, 350);
  EXPECT_EQ(r.Calls(), (QStringList{u"DrawString(400,225,18,\"rd1\")"_s,
                                    u"DrawString(1500,225,18,\"緩い\")"_s, u"MoveTo(0,100)"_s,
                                    u"LineTo(2300,100)"_s}));
}

}  // namespace
