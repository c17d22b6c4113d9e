// The calculation drawing page: the column table with and without laboratory tests, the hole
// sub-columns, the scale ladder, the title block by boring kind and drilling angle, and the
// refused draws.
#include "Drawaccumulate.h"

#include "Borhachif.h"
#include "DrawAccumulateTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(DrawAccumulatePage, ColumnTableHasTwelveColumnsWithLaboratoryTestsAndElevenWithout) {
  struct TCase {
    bool Labo;
    int Count, HoleWidth, SptLeft;
  };
  for (const TCase c : {TCase{true, 12, 6400, 12500}, TCase{false, 11, 8400, 14500}}) {
    SCOPED_TRACE(c.Labo);
    TAccDrawing t;
    t.Setting->show_labo_test = c.Labo;
    t.Drawing->Setup(t.Setting.get(), nullptr);
    const auto& cols = t.Drawing->Columns;
    ASSERT_EQ(static_cast<int>(cols.size()), c.Count);
    EXPECT_EQ(cols[acHoles].Width, c.HoleWidth);
    EXPECT_EQ(cols[acHoles].Center, 6100 + c.HoleWidth / 2);
    EXPECT_EQ(cols[acSpt].Left, c.SptLeft);
    EXPECT_EQ(cols.back().Left + cols.back().Width, 18000);
    EXPECT_EQ(cols[acScale].Title, u"標     尺"_s);
    EXPECT_EQ(cols[acRockClass].Title, u"岩級区分 "_s);
    EXPECT_TRUE(cols[acHoles].Title.isEmpty());
    EXPECT_EQ(cols.back().Title, c.Labo ? u"室内試験"_s : u"サンプリング"_s);
    const int offsets[5] = {100, 1500, 1600, 3500, 3400};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(t.Drawing->LayerTextOffsets[i], offsets[i]);
  }
  // Setup: page size, painter, inverse scale.
  TAccDrawing t;
  t.Recorder->Clear();
  t.Drawing->Setup(t.Setting.get(), nullptr);
  EXPECT_TRUE(t.Has(u"SetPageSize(21000,29700)"_s));
  EXPECT_DOUBLE_EQ(t.Drawing->InverseScale, 0.01);
  EXPECT_EQ(t.Drawing->HachPainter->GetColumnWidth(), 900);
}

TEST(DrawAccumulatePage, HoleSubColumnsShareTheHoleColumnFromThreeHoles) {
  struct TCase {
    bool Labo;
    int Holes, Width;
  };
  const TCase cases[] = {{true, 2, 2000}, {true, 3, 2133}, {false, 3, 2000}, {false, 4, 2100}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Holes);
    TAccDrawing t;
    t.Setting->show_labo_test = c.Labo;
    t.Data().rock_soils.push_back(AccLayer("0", "10", {{"10", u"粘土・シルト"_s}}));
    for (int i = 0; i < c.Holes; ++i) t.Data().borings.push_back(AccHole("10"));
    ASSERT_TRUE(t.Draw());
    EXPECT_EQ(t.Drawing->HoleColumnWidth, c.Width);
    const int area = t.Drawing->ColumnAreaHeight;
    // Separators after each hole left of the SPT column, from the header row's top (y 2900).
    for (int i = 0; i < c.Holes; ++i) {
      const int r = 6100 + (i + 1) * c.Width;
      const bool drawn = r < t.Drawing->Columns[acSpt].Left;
      // Where a separator would stand on the SPT column's own line, that line alone is drawn.
      const int lines = drawn ? 1 : (r == t.Drawing->Columns[acSpt].Left ? 1 : 0);
      EXPECT_EQ(t.Count(QStringLiteral("MoveTo(%1,2900)").arg(2000 + r)), lines) << i;
      EXPECT_TRUE(lines == 0 || t.HasLine(2000 + r, 2900, 2000 + r, 2900 + area)) << i;
      EXPECT_TRUE(t.Has(QStringLiteral("DrawStringFit(%1,3700,%2,18,\"%3\")")
                            .arg(2000 + r - c.Width / 2)
                            .arg(c.Width)
                            .arg(i == 0 ? u"本孔"_s : u"別孔"_s + QString::number(i))));
    }
  }
  // Two holes with laboratory tests: the second separator at 10100 < 12500.
  TAccDrawing t;
  t.Setting->show_labo_test = true;
  t.Data().borings = {AccHole("10", 66, true), AccHole("8.5")};
  ASSERT_TRUE(t.Draw());
  EXPECT_TRUE(t.HasLine(12100, 2900, 12100, 2900 + t.Drawing->ColumnAreaHeight));
  EXPECT_TRUE(t.Has(u"DrawStringFit(9100,4900,2000,18,\"オールコア\")"_s));
  EXPECT_TRUE(t.Has(u"DrawStringFit(11100,4900,2000,18,\"ノンコア\")"_s));
  EXPECT_TRUE(t.Has(u"DrawStringFit(11100,5400,2000,18,\"L=8.50m\")"_s));
  EXPECT_TRUE(t.Has(u"SetFontColor(255)"_s));
}

TEST(DrawAccumulatePage, ScaleLadderFitsTheDeepestDepthIntoTheAxis) {
  struct TCase {
    const char* Name;
    const char* Depth;  // the hole's length
    int Axis;           // depth-axis height v
    int Scale;
  };
  const TCase cases[] = {
      {"100 m on 15000: 1:800", "100", 15000, 800},
      {"shorter than the axis", "100", 100001, 100},
      {"equal to the axis", "15", 15000, 100},
      {"a remainder rounds up", "15.00001", 15000, 200},
      {"2v", "30", 15000, 200},
      {"4v", "60", 15000, 400},
      {"5v", "75", 15000, 500},
      {"6v", "90", 15000, 600},
      {"48v", "720", 15000, 4800},
      {"beyond 48v: 100 u / v", "800", 15000, 5333},
      {"no depth axis: as one unit", "100", -1000, 10000000},
      {"an axis of zero", "1", 0, 100000},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TAccDrawing t;
    t.Data().borings.push_back(AccHole(c.Depth));
    t.Drawing->Setup(t.Setting.get(), nullptr);
    t.Drawing->CurrentData = &t.Data();
    t.Drawing->ColumnAreaHeight = c.Axis + 3000;
    EXPECT_EQ(t.Drawing->ChooseScale(), c.Scale);
    EXPECT_EQ(t.Drawing->DepthAxisHeight, c.Axis);
  }
  // Layers count as well as holes; depths without a value never do; nothing is 1:100.
  TAccDrawing t;
  t.Data().rock_soils.push_back(AccLayer("0", "100", {{"100", u"粘土・シルト"_s}}));
  t.Data().borings = {AccHole("20"), TAccumulateBoring()};
  t.Drawing->Setup(t.Setting.get(), nullptr);
  t.Drawing->CurrentData = &t.Data();
  t.Drawing->ColumnAreaHeight = 18000;
  EXPECT_EQ(t.Drawing->ChooseScale(), 800);
  t.Data().rock_soils.clear();
  t.Data().borings.clear();
  EXPECT_EQ(t.Drawing->ChooseScale(), 100);
  // The page stores the scale, its inverse and the painter's divisor.
  TAccDrawing deep;
  deep.Data().borings.push_back(AccHole("100"));
  ASSERT_TRUE(deep.Draw());
  // Column area 25000 - (200 + 400 x 5 rows), axis 19800: 5v is short, 6v fits.
  EXPECT_EQ(deep.Drawing->ColumnAreaHeight, 22800);
  EXPECT_EQ(deep.Drawing->Scale, 600);
  EXPECT_DOUBLE_EQ(deep.Drawing->InverseScale, 1.0 / 600);
  EXPECT_EQ(deep.Drawing->HachPainter->GetDepthDivisor(), 600);
  EXPECT_EQ(deep.Drawing->DepthToY(AccMetres("100")), 16666);
}

TEST(DrawAccumulatePage, TitleNamesTheBoringKind) {
  const std::pair<int, QString> cases[] = {{kAccumulateTypeSoil, u"土質ボーリング数量計算図"_s},
                                           {kAccumulateTypeRock, u"岩盤ボーリング数量計算図"_s},
                                           {kAccumulateTypeOther, u"ボーリング数量計算図"_s}};
  for (const auto& [kind, title] : cases) {
    TAccDrawing t;
    t.Data().accumulate_type = kind;
    t.Data().boring = u"B-1"_s;
    t.Data().address = u"長浜市"_s;
    t.Data().base_type = u"平坦地足場"_s;
    ASSERT_TRUE(t.Draw());
    EXPECT_TRUE(t.Has(u"DrawString(11000,1000,10,\""_s + title + u"\")"_s)) << kind;
    EXPECT_TRUE(t.Has(u"DrawString(4200,1900,17,\"B-1\")"_s));
    EXPECT_TRUE(t.Has(u"DrawString(4200,2500,17,\"長浜市\")"_s));
    EXPECT_TRUE(t.Has(u"DrawString(10700,1900,17,\"平坦地足場\")"_s));
    EXPECT_TRUE(t.Has(u"Rectangle(2000,1600,18000,1200,0)"_s));
  }
}

TEST(DrawAccumulatePage, AngleGivesItsTextDirectionAndNeedle) {
  struct TCase {
    int Angle;
    QString Text, Direction;
    int TipX, TipY;  // relative to the symbol's centre (19200, 2200)
  };
  // Truncated toward zero: sin 30 degrees is a hair below 0.5.
  const TCase cases[] = {
      {0, u"0度"_s, u"(鉛直下方)"_s, 0, 500},     {30, u"30度"_s, u"(斜め下方)"_s, 249, 433},
      {90, u"90度"_s, u"(水平)"_s, 500, 0},       {120, u"120度"_s, u"(斜め上方)"_s, 433, -249},
      {170, u"170度"_s, u"(鉛直上方)"_s, 86, -492}, {10, u"10度"_s, u"(鉛直下方)"_s, 86, 492},
      {80, u"80度"_s, u"(水平)"_s, 492, 86},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Angle);
    TAccDrawing t;
    t.Data().angle = c.Angle;
    ASSERT_TRUE(t.Draw());
    EXPECT_TRUE(t.Has(u"DrawString(16900,2000,17,\""_s + c.Text + u"\")"_s));
    EXPECT_TRUE(t.Has(u"DrawString(16900,2400,17,\""_s + c.Direction + u"\")"_s));
    EXPECT_TRUE(t.HasLine(19200, 2200, 19200 + c.TipX, 2200 + c.TipY));
    EXPECT_TRUE(t.Has(u"SetLineColor(255)"_s));
  }
  // The arrow head of the horizontal needle; the half circle.
  TAccDrawing t;
  t.Data().angle = 90;
  ASSERT_TRUE(t.Draw());
  // (40 cos a + 400 sin a, 400 cos a - 40 sin a) truncated: cos 90 degrees is not quite 0.
  EXPECT_TRUE(t.HasLine(19600, 2161, 19700, 2200));
  EXPECT_TRUE(t.Has(u"LineTo(19600,2240)"_s));
  EXPECT_TRUE(t.Has(u"Arc(18800,1800,19600,2600,19200,2600,19200,1800)"_s));
  // An unset angle: no number, the direction of the rules, no needle.
  TAccDrawing unset;
  unset.Data().angle = kNoValueInt;
  ASSERT_TRUE(unset.Draw());
  EXPECT_TRUE(unset.Has(u"DrawString(16900,2000,17,\"度\")"_s));
  EXPECT_TRUE(unset.Has(u"DrawString(16900,2400,17,\"(鉛直下方)\")"_s));
  EXPECT_FALSE(unset.Has(u"SetLineColor(255)"_s));
}

TEST(DrawAccumulatePage, RefusesAMissingDocumentOrBoringAndDrawsNothing) {
  TAccDrawing t;
  t.Data();
  t.Drawing->Setup(nullptr, nullptr);
  t.Recorder->Clear();
  EXPECT_FALSE(t.Drawing->Draw(0, 1));
  t.Drawing->Setup(t.Setting.get(), nullptr);
  t.Recorder->Clear();
  EXPECT_FALSE(t.Drawing->Draw(-1, 1));
  EXPECT_FALSE(t.Drawing->Draw(1, 1));
  EXPECT_TRUE(t.Recorder->Calls().isEmpty());
  EXPECT_EQ(t.Drawing->BoringIndex, -1);
  // Kind 3 draws nothing between the brackets; kind 0 the drawing page, and the laboratory-test
  // page only for a boring with a laboratory test (this one has none); kind 2 that page alone.
  EXPECT_TRUE(t.Drawing->Draw(0, 3));
  EXPECT_EQ(t.Recorder->CallTexts(), (QStringList{u"BeginDraw()"_s, u"EndDraw()"_s}));
  t.Recorder->Clear();
  EXPECT_TRUE(t.Drawing->Draw(0, 0));
  EXPECT_TRUE(t.Has(u"DrawString(11000,1000,10,\"土質ボーリング数量計算図\")"_s));
  EXPECT_FALSE(t.Has(u"DrawString(2000,2000,9,\"室内土質試験数量表\")"_s));
  EXPECT_FALSE(t.Recorder->CallTexts().contains(u"NewPage()"_s));
  t.Recorder->Clear();
  EXPECT_TRUE(t.Drawing->Draw(0, 2));
  EXPECT_TRUE(t.Has(u"DrawString(2000,2000,9,\"室内土質試験数量表\")"_s));
}

TEST(DrawAccumulatePage, FrameClosesTheColumnGridBelowTheHeaderRow) {
  TAccDrawing t;
  t.Data().borings.push_back(AccHole("12.34"));
  ASSERT_TRUE(t.Draw());
  const int area = t.Drawing->ColumnAreaHeight;
  EXPECT_TRUE(t.HasLine(2000, 5700, 20000, 5700));
  EXPECT_TRUE(t.HasLine(2000, 2900, 20000, 2900));
  EXPECT_TRUE(t.HasLine(2000, 2900 + area, 20000, 2900 + area));
  EXPECT_TRUE(t.HasLine(20000, 2900, 20000, 2900 + area));
  for (const TAccumulateColumn& c : t.Drawing->Columns) EXPECT_TRUE(t.HasLine(2000 + c.Left, 2900, 2000 + c.Left, 2900 + area));
  EXPECT_TRUE(t.Has(u"SetStandardFont(4)"_s));
  EXPECT_TRUE(t.Has(u"DrawString(2700,3100,10,\"深    度\")"_s));
  EXPECT_TRUE(t.Has(u"DrawString(2150,3300,10,\"標     尺\")"_s));
  EXPECT_TRUE(t.Has(u"DrawStringFit(2700,5500,800,18,\"(GL-m)\")"_s));
  EXPECT_TRUE(t.Has(u"DrawStringFit(3400,5500,600,18,\"(m)\")"_s));
  EXPECT_TRUE(t.Has(u"DrawStringFit(9100,5400,2000,18,\"L=12.34m\")"_s));
  // The page ends with the frame in the thin pen.
  EXPECT_EQ(t.Recorder->CallTexts().mid(t.Recorder->Calls().size() - 2),
            (QStringList{u"SetLineWidth(1)"_s, u"EndDraw()"_s}));
}

}  // namespace
