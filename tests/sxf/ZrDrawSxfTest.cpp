// The SXF back end's collected sheet (no file) and the drawing facade with the SXF type.

#include "ZrDrawSxf.h"
#include "ZrDrawSxfIF.h"

#include "ZrDrawDxf.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"
#include "ZrTextCodec.h"

#include <gtest/gtest.h>

#include <string>

#include <QFile>

#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// Record fields are char arrays in Shift_JIS, read up to the first NUL, so names are compared as
// QString after decoding instead of byte by byte.
QString FieldText(const char* field) {
  QString text;
  ZrDecodeText(QByteArray(field), TZrTextEncoding::ShiftJis, text, TZrCodecMode::Strict);
  return text;
}

// The name of a colour, line type or font entry (by its table kind); "rgb(r,g,b)" for a
// user-defined colour.
QString NameOf(const TBasicSxfTableObject* entry) {
  // The table kind selects the class for the static_cast, so a kind must match the object's real
  // type. Any other kind gives "?", which fails a name comparison instead of reading through a
  // wrong cast. The entry is dereferenced at once and must not be null.
  switch (entry->TableKind()) {
    case 2: return FieldText(static_cast<const TSxfPredefinedColor*>(entry)->Record().name);
    case 3: {
      const auto& r = static_cast<const TSxfUserdefinedColor*>(entry)->Record();
      return u"rgb(%1,%2,%3)"_qs.arg(r.red).arg(r.green).arg(r.blue);
    }
    case 4: return FieldText(static_cast<const TSxfPredefinedLineType*>(entry)->Record().name);
    case 7: return FieldText(static_cast<const TSxfTextFont*>(entry)->Record().name);
    default: return u"?"_qs;
  }
}

// The cast to a reference throws std::bad_cast when the feature is not a polyline, which fails the
// test. The x and y arrays run in parallel, and the count of x serves for both.
std::vector<std::pair<double, double>> PointsOf(const TBasicSxfFeatureObject& feature) {
  const auto& r = dynamic_cast<const TSxfPolyline&>(feature).Record();
  std::vector<std::pair<double, double>> points;
  for (int i = 0; i < r.x.Count; ++i) points.emplace_back(r.x.Data[i], r.y.Data[i]);
  return points;
}

// A wrong index throws from at() and a wrong feature type throws from the cast, so a test can use
// the result without checking it first.
template <typename T>
const T& Member(const TZrDrawSxf& d, std::size_t index) {
  return dynamic_cast<const T&>(*d.Sheet().Members.at(index));
}

// A back end ready to draw on an A4 page.
struct TA4 {
  TZrDrawSxf D;
  // The page size comes before BeginDraw, which builds the sheet from it. Paper units are 1/100 mm
  // with y growing downwards. On this page both offsets are 0, so a paper point (X, Y) lands at (X
  // / 100, 297 - Y / 100) on the sheet.
  TA4() {
    D.SetPageSize(21000, 29700);
    D.BeginDraw();
  }
};

}  // namespace

TEST(SxfBackEnd, PageSizesGiveSheetNameSizeOffsetsAndOrigin) {
  // A page that fits into A4 is centred on it: 20000 x 29000 leaves (21000 - 20000) / 2 = 500 and
  // (29700 - 29000) / 2 = 350, so paper (0, 0) is at (5, 297 - 3.5). A side longer than A4
  // enlarges the sheet and changes name and code. The landscape page gets width 297 but keeps
  // height 297, with 4350 above and below.
  struct TCase {
    int W, H;
    QString Name;
    int Code, XOff, YOff, SheetW, SheetH;
    double X0, Y0;  // the sheet point of the paper point (0, 0)
  } cases[] = {
      {21000, 29700, u"A4"_qs, 4, 0, 0, 210, 297, 0, 297},
      {20000, 29000, u"A4"_qs, 4, 500, 350, 210, 297, 5, 293.5},
      {21000, 30000, u"A4変形"_qs, 9, 0, 0, 210, 300, 0, 300},
      {29700, 21000, u"A4変形"_qs, 9, 0, 4350, 297, 297, 0, 253.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.W) + " x " + std::to_string(c.H));
    TZrDrawSxf d;
    d.SetPageSize(c.W, c.H);
    d.BeginDraw();
    const Sheet_StructDF& sheet = d.Sheet().Assembly->Record();
    EXPECT_EQ(FieldText(sheet.name), c.Name);
    EXPECT_EQ(sheet.type, c.Code);
    // The orientation stays 0 for the landscape page too, whose sheet is a square of 297 mm.
    EXPECT_EQ(sheet.orient, 0);
    EXPECT_EQ(sheet.x, c.SheetW);
    EXPECT_EQ(sheet.y, c.SheetH);
    EXPECT_EQ(d.XOffset(), c.XOff);
    EXPECT_EQ(d.YOffset(), c.YOff);
    EXPECT_DOUBLE_EQ(d.SheetX(0), c.X0);
    EXPECT_DOUBLE_EQ(d.SheetY(0), c.Y0);
  }
  // Before any page size: A4 with offsets 0, and the tables are there.
  TZrDrawSxf fresh;
  EXPECT_EQ(FieldText(fresh.Sheet().Assembly->Record().name), u"A4"_qs);
  EXPECT_DOUBLE_EQ(fresh.SheetY(0), 297);
  EXPECT_EQ(fresh.Layers().size(), 1u);
}

TEST(SxfBackEnd, BeginDrawBuildsTheTablesInWritingOrder) {
  TA4 a;
  // This first drawing leaves a user colour, an added width and two pending points behind, so that
  // the checks below can tell a full reset from a partial one.
  a.D.SetLineColor(0x123456);
  a.D.SetLineWidth(8);
  a.D.MoveTo(0, 0);
  a.D.LineTo(10, 10);
  // No EndDraw comes before this call, so the unfinished line is discarded: both the sheet members
  // and the pending points are empty afterwards.
  a.D.BeginDraw();  // the next drawing starts from scratch
  const TZrDrawSxf& d = a.D;
  ASSERT_EQ(d.Layers().size(), 1u);
  EXPECT_EQ(FieldText(d.Layers()[0]->Record().name), u"S-BGD-BRG"_qs);
  EXPECT_EQ(d.Layers()[0]->Record().lflag, 1);
  QStringList colours, types, fonts;
  for (const auto& c : d.PredefinedColors()) colours << NameOf(c.get());
  for (const auto& t : d.LineTypes()) types << NameOf(t.get());
  for (const auto& f : d.Fonts()) fonts << NameOf(f.get());
  // Comparing whole lists fixes the order as well as the content, and shows that no entry is left
  // over from the first drawing.
  EXPECT_EQ(colours, (QStringList{u"white"_qs, u"red"_qs, u"green"_qs, u"blue"_qs, u"yellow"_qs, u"magenta"_qs,
                                  u"cyan"_qs}));
  EXPECT_EQ(types, (QStringList{u"continuous"_qs, u"dashed"_qs, u"dotted"_qs, u"dashed dotted"_qs}));
  EXPECT_EQ(fonts, (QStringList{u"ＭＳ 明朝"_qs, u"ＭＳ ゴシック"_qs, u"@ＭＳ 明朝"_qs, u"@ＭＳ ゴシック"_qs}));
  std::vector<double> widths;
  for (const auto& w : d.LineWidths()) widths.push_back(w->Record().width);
  EXPECT_EQ(widths, (std::vector<double>{0.09, 0.13, 0.18, 0.25, 0.35, 0.5}));
  EXPECT_TRUE(d.UserColors().empty());
  EXPECT_TRUE(d.Sheet().Members.empty());
  EXPECT_TRUE(d.PendingPoints().empty());
  EXPECT_EQ(NameOf(d.LineColor()), u"white"_qs);
  EXPECT_EQ(NameOf(d.TextColor()), u"white"_qs);
  EXPECT_EQ(NameOf(d.FillColor()), u"white"_qs);
  // The starting width is the second table entry, not the first.
  EXPECT_EQ(d.CurrentLineWidth()->Record().width, 0.13);
  EXPECT_EQ(NameOf(d.CurrentFont()), u"ＭＳ 明朝"_qs);
}

TEST(SxfBackEnd, PendingPolylineIsCompletedByTheOperationsThatEndIt) {
  using TPoints = std::vector<std::pair<double, double>>;
  {  // one repeated point: a polyline of one point (the binding skips it)
    TA4 a;
    a.D.MoveTo(100, 200);
    a.D.LineTo(100, 200);
    a.D.EndDraw();
    ASSERT_EQ(a.D.Sheet().Members.size(), 1u);
    // Paper (100, 200) becomes x = 100 / 100 = 1 and y = 297 - 200 / 100 = 295.
    EXPECT_EQ(PointsOf(*a.D.Sheet().Members[0]), (TPoints{{1, 295}}));
  }
  {  // MoveTo after MoveTo: the first point alone is not written
    TA4 a;
    a.D.MoveTo(0, 0);
    a.D.MoveTo(100, 100);
    a.D.LineTo(200, 100);
    a.D.EndDraw();
    ASSERT_EQ(a.D.Sheet().Members.size(), 1u);
    EXPECT_EQ(PointsOf(*a.D.Sheet().Members[0]), (TPoints{{1, 296}, {2, 296}}));
    EXPECT_TRUE(a.D.PendingPoints().empty());
  }
  {  // a colour change ends p-q in the old colour; r alone is pending and dropped
    TA4 a;
    a.D.MoveTo(0, 0);
    a.D.LineTo(100, 0);
    a.D.SetLineColor(0x0000FF);
    // The colour change has emptied the pending points and the old end point is not carried over,
    // so this LineTo starts a new run with (200, 0) alone. The MoveTo after it drops that point,
    // and EndDraw drops (300, 0) in the same way. To go on from the old end in a new colour, a
    // caller has to repeat the MoveTo.
    a.D.LineTo(200, 0);
    a.D.MoveTo(300, 0);
    a.D.EndDraw();
    ASSERT_EQ(a.D.Sheet().Members.size(), 1u);
    EXPECT_EQ(PointsOf(*a.D.Sheet().Members[0]), (TPoints{{0, 297}, {1, 297}}));
    a.D.Sheet().Members[0]->PrepareStruct();
    EXPECT_EQ(NameOf(a.D.LineColor()), u"red"_qs);
  }
  {  // fill and font setters leave the pending points alone
    TA4 a;
    a.D.MoveTo(0, 0);
    a.D.SetBrushColor(0x0000FF);
    a.D.SetFontColor(0x0000FF);
    a.D.SetFontHeight(300);
    // Measuring a text draws nothing, so it does not end the polyline either.
    a.D.CalcTextWidthRatio(10, u"AB"_qs);
    a.D.LineTo(100, 0);
    EXPECT_EQ(a.D.PendingPoints().size(), 2u);
    // The boxed text writes no text feature in this back end, yet the call still completes the
    // pending polyline. The member count of 1 below depends on both.
    a.D.DrawStringBox(0, 0, 1000, 9, u"wrapped"_qs);
    EXPECT_TRUE(a.D.PendingPoints().empty());
    EXPECT_EQ(a.D.Sheet().Members.size(), 1u);  // the polyline, no text
  }
}

TEST(SxfBackEnd, ColoursMapToPredefinedOrUserEntries) {
  TA4 a;
  // TColor holds its bytes as 0xBBGGRR, so 0x0000FF is red. Black and white both give the "white"
  // entry, and the dark blue 0x800000 gives "cyan". Full green and full cyan match no predefined
  // entry and become user colours, although the table has entries named green and cyan.
  struct TCase {
    TColor Value;
    QString Entry;
  } cases[] = {
      {0x000000, u"white"_qs},        {0xFFFFFF, u"white"_qs},       {0x0000FF, u"red"_qs},
      {0x008000, u"green"_qs},        {0x800000, u"cyan"_qs},        {0x00FFFF, u"yellow"_qs},
      {0x00FF00, u"rgb(0,255,0)"_qs}, {0x00FF00, u"rgb(0,255,0)"_qs}, {0xFFFF00, u"rgb(0,255,255)"_qs},
  };
  for (const auto& c : cases) {
    a.D.SetLineColor(c.Value);
    EXPECT_EQ(NameOf(a.D.LineColor()), c.Entry) << std::hex << c.Value;
  }
  // This count stands before the system colour is set, because that colour may add an entry of its
  // own.
  EXPECT_EQ(a.D.UserColors().size(), 2u);  // green twice is one entry
  const TColor system = ZrColorToRGB(clWindowText);
  a.D.SetBrushColor(clWindowText);
  // NameOf gives the rgb form for a user-defined entry alone, so this also shows that the system
  // colour was resolved and put among the user colours. The expected channels are computed here
  // because the test does not fix the value of a system colour.
  EXPECT_EQ(NameOf(a.D.FillColor()), u"rgb(%1,%2,%3)"_qs.arg(ZrColorRed(system)).arg(ZrColorGreen(system)).arg(
                                         ZrColorBlue(system)));
  a.D.SetFontColor(0x800000);
  EXPECT_EQ(NameOf(a.D.TextColor()), u"cyan"_qs);
  // The font keeps the colour value it was given, while TextColor is the table entry chosen for
  // it.
  EXPECT_EQ(a.D.Font().Color, 0x800000);
}

TEST(SxfBackEnd, LineTypesAndWidthCodes) {
  TA4 a;
  // Types 2 to 4 pick a pattern. The others tried here, 0, 1 and 5, give a continuous line.
  for (const auto& [type, name] : {std::pair{0, u"continuous"_qs}, std::pair{1, u"continuous"_qs},
                                   std::pair{5, u"continuous"_qs}, std::pair{2, u"dashed"_qs},
                                   std::pair{3, u"dotted"_qs}, std::pair{4, u"dashed dotted"_qs}}) {
    a.D.SetLineType(type, 0);
    EXPECT_EQ(NameOf(a.D.CurrentLineType()), name) << type;
  }
  // Codes 0 and 5 reach the first and the last of the six widths built by BeginDraw, and the codes
  // -1 and 12 fall back to 0.13. Code 7 comes twice to show that an added width is found again: 6
  // + 2 = 8 entries.
  for (const auto& [code, mm] : {std::pair{12, 0.13}, std::pair{-1, 0.13}, std::pair{0, 0.09}, std::pair{5, 0.5},
                                 std::pair{7, 1.0}, std::pair{9, 2.0}, std::pair{7, 1.0}}) {
    a.D.SetLineWidth(code);
    EXPECT_EQ(a.D.CurrentLineWidth()->Record().width, mm) << code;
  }
  EXPECT_EQ(a.D.LineWidths().size(), 8u);  // 1.0 and 2.0 added once each
}

TEST(SxfBackEnd, ArcAnglesAndCircles) {
  TA4 a;
  // The box 0 to 200 has its centre at (100, 100), which is (1, 296) on the sheet, and a radius of
  // 1 mm. The start point (200, 100) lies to the right of the centre, at 0 degrees, and the end
  // point (100, 0) above it, at 90.
  a.D.Arc(0, 0, 200, 200, 200, 100, 100, 0);
  const Arc_StructDF& arc = Member<TSxfArc>(a.D, 0).Record();
  EXPECT_DOUBLE_EQ(arc.center_x, 1);
  EXPECT_DOUBLE_EQ(arc.center_y, 296);
  EXPECT_DOUBLE_EQ(arc.radius, 1);
  EXPECT_EQ(arc.direction, 1);
  EXPECT_EQ(arc.start_angle, 0);
  EXPECT_EQ(arc.end_angle, 90);

  // Angles run counter-clockwise as seen on the page, although paper y grows downwards: (200, 0)
  // is up and to the right, at 45. Results are rounded to five decimals, so atan(1 / 100) gives
  // 0.57294. The last point lies a hair below the axis, where rounding would reach 360, and the
  // result has to be 0.
  struct TAngle {
    int Px, Py;
    double Degrees;
  } angles[] = {{200, 0, 45}, {0, 0, 135}, {0, 200, 225}, {200, 200, 315}, {100, 100, 270},
                {100, 0, 90}, {0, 100, 180}, {100, 200, 270}, {200, 99, 0.57294}, {100000000, 101, 0}};
  for (const auto& c : angles)
    EXPECT_DOUBLE_EQ(TZrDrawSxf::CalcPointAngle(100, 100, c.Px, c.Py), c.Degrees) << c.Px << "," << c.Py;

  a.D.Circle(1000, 2000, 500, false);
  const Circle_StructDF& circle = Member<TSxfCircle>(a.D, 1).Record();
  EXPECT_DOUBLE_EQ(circle.center_x, 10);
  EXPECT_DOUBLE_EQ(circle.center_y, 277);
  EXPECT_DOUBLE_EQ(circle.radius, 5);
  EXPECT_TRUE(a.D.Curves().empty());

  // A filled circle becomes a composite curve of two half arcs, 0 to 180 and 180 to 0, and a fill
  // area on the sheet. No separate circle feature is written, hence three members in all: arc,
  // circle, fill area.
  a.D.Circle(1000, 2000, 500, true);
  ASSERT_EQ(a.D.Curves().size(), 1u);
  const auto& curve = *a.D.Curves()[0];
  EXPECT_EQ(curve.Assembly->Record().flag, 1);
  ASSERT_EQ(curve.Members.size(), 2u);
  const Arc_StructDF& upper = dynamic_cast<const TSxfArc&>(*curve.Members[0]).Record();
  const Arc_StructDF& lower = dynamic_cast<const TSxfArc&>(*curve.Members[1]).Record();
  EXPECT_EQ((std::vector<double>{upper.start_angle, upper.end_angle, lower.start_angle, lower.end_angle}),
            (std::vector<double>{0, 180, 180, 0}));
  EXPECT_EQ(upper.direction, 0);
  EXPECT_DOUBLE_EQ(lower.radius, 5);
  ASSERT_EQ(a.D.Sheet().Members.size(), 3u);
  EXPECT_NO_THROW((void)Member<TSxfFillArea>(a.D, 2));
}

TEST(SxfBackEnd, TrianglesRectanglesAndFills) {
  using TPoints = std::vector<std::pair<double, double>>;
  TA4 a;
  // The first point is the lower left corner. The base runs 10 mm to the right, and the apex is 5
  // mm up at half the width. The first point is repeated at the end to close the outline.
  a.D.Triangle(0, 29700, 1000, 500, false);
  EXPECT_EQ(PointsOf(*a.D.Sheet().Members[0]), (TPoints{{0, 0}, {10, 0}, {5, 5}, {0, 0}}));
  // The point given is the upper left corner and the height goes down the page: 277 - 3 = 274.
  a.D.Rectangle(1000, 2000, 500, 300, false);
  EXPECT_EQ(PointsOf(*a.D.Sheet().Members[1]), (TPoints{{10, 277}, {15, 277}, {15, 274}, {10, 274}, {10, 277}}));
  EXPECT_TRUE(a.D.Curves().empty());

  a.D.SetBrushColor(0x0000FF);
  a.D.FillRect(0, 0, 1000, 500);
  a.D.Rectangle(0, 0, 1000, 500, true);
  a.D.Triangle(0, 29700, 1000, 500, true);
  ASSERT_EQ(a.D.Curves().size(), 3u);
  // FillRect gives its curve flag 0, while the filled rectangle and the filled triangle give 1.
  const int flags[] = {0, 1, 1};
  for (int i = 0; i < 3; ++i) {
    const auto& curve = *a.D.Curves()[static_cast<std::size_t>(i)];
    EXPECT_EQ(curve.Assembly->Record().flag, flags[i]);
    ASSERT_EQ(curve.Members.size(), 1u);
  }
  // FillRect starts at the lower left corner, unlike Rectangle, whose outline above starts at the
  // upper left.
  EXPECT_EQ(PointsOf(*a.D.Curves()[0]->Members[0]), (TPoints{{0, 292}, {10, 292}, {10, 297}, {0, 297}, {0, 292}}));
  EXPECT_EQ(PointsOf(*a.D.Curves()[2]->Members[0]), (TPoints{{0, 0}, {10, 0}, {5, 5}, {0, 0}}));
  EXPECT_EQ(a.D.Sheet().Members.size(), 5u);  // two polylines, three fill areas
}

TEST(SxfTexts, MeasureByTheCharacterRule) {
  // A full-width character is as wide as the font is high, 212 or 250, and a half-width one takes
  // half of that. The half-width kana with the ideographic space gives 125 + 250 = 375. The ratio
  // scales the width alone, and an empty text still has the font's height.
  struct TCase {
    int Font, Ratio;
    QString Text;
    int W, H;
  } cases[] = {
      {1, 100, u"AB"_qs, 212, 212},    {1, 100, u"あ"_qs, 212, 212},   {2, 100, u"AB"_qs, 250, 250},
      {2, 50, u"AB"_qs, 125, 250},     {1, 100, u"A"_qs, 106, 212},    {2, 100, u"ｱ　"_qs, 375, 250},
      {5, 100, u"AB"_qs, 212, 212},    {4, 100, u"地層"_qs, 500, 250}, {1, 100, QString(), 0, 212},
  };
  for (const auto& c : cases) {
    TA4 a;
    a.D.SetStandardFont(c.Font);
    a.D.SetFontWidthRatio(c.Ratio);
    EXPECT_EQ(a.D.MeasureText(c.Text), std::make_pair(c.W, c.H)) << c.Font << " " << c.Text.toStdString();
  }
}

TEST(SxfTexts, DrawStringAnchorsAndWritesTheTextFeature) {
  TA4 a;
  a.D.SetStandardFont(2);
  a.D.SetFontColor(0x0000FF);
  // The feature is anchored at the lower left of the text. "AB" measures 250 x 250 here and the
  // alignment is right and top, so the anchor moves 250 to the left and 250 down, to (750, 2250).
  a.D.DrawString(1000, 2000, 8 + 4, u"AB"_qs);
  const Text_StructDF& t = Member<TSxfText>(a.D, 0).Record();
  EXPECT_EQ(FieldText(t.str), u"AB"_qs);
  EXPECT_DOUBLE_EQ(t.text_x, a.D.SheetX(750));
  EXPECT_DOUBLE_EQ(t.text_y, a.D.SheetY(2250));
  EXPECT_DOUBLE_EQ(t.height, 2.5);
  EXPECT_DOUBLE_EQ(t.width, 2.5);
  EXPECT_EQ((std::vector<double>{t.spc, t.angle, t.slant}), (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(t.b_pnt, 1);
  EXPECT_EQ(t.direct, 1);

  // Centre and middle (2 + 16) shift the horizontal text by half its size of 212: 1000 - 106 and
  // 2000 + 106. Fonts 3 and 4 are written at 270 degrees and run down the page, so top leaves y
  // alone, middle moves it up by half the length (125) and bottom by all of it (212).
  struct TCase {
    int Font, Align, X, Y;  // the anchored paper point of "AB" drawn at (1000, 2000)
    double Angle;
  } cases[] = {
      {1, 1 + 32, 1000, 2000, 0},  {1, 2 + 16, 894, 2106, 0},  {3, 1 + 8, 1106, 2000, 270},
      {3, 4 + 32, 894, 1788, 270}, {4, 2 + 16, 875, 1875, 270},
  };
  for (const auto& c : cases) {
    TA4 b;
    b.D.SetStandardFont(c.Font);
    b.D.DrawString(1000, 2000, c.Align, u"AB"_qs);
    const Text_StructDF& r = Member<TSxfText>(b.D, 0).Record();
    EXPECT_DOUBLE_EQ(r.text_x, b.D.SheetX(c.X)) << c.Font << "/" << c.Align;
    EXPECT_DOUBLE_EQ(r.text_y, b.D.SheetY(c.Y)) << c.Font << "/" << c.Align;
    EXPECT_EQ(r.angle, c.Angle);
  }
}

TEST(SxfTexts, FitAnglesFontsAndTextsThatWriteNothing) {
  TA4 a;
  a.D.SetStandardFont(2);
  a.D.DrawStringFit(0, 0, 125, 9, u"AB"_qs);  // condensed to 50 %
  EXPECT_DOUBLE_EQ(Member<TSxfText>(a.D, 0).Record().width, 1.25);
  // The condensed ratio lasts for the one text: 125 / 250 gives 50 %, and afterwards the font is
  // back at 100.
  EXPECT_EQ(a.D.Font().WidthRatio, 100);
  EXPECT_EQ(a.D.CalcTextWidthRatio(125, u"AB"_qs), 50);
  // The ratio stops at 100, so a text is condensed to fit but not stretched to fill a wider space.
  EXPECT_EQ(a.D.CalcTextWidthRatio(500, u"AB"_qs), 100);
  a.D.DrawStringFit(0, 0, 0, 9, u"AB"_qs);  // ratio 0: nothing
  a.D.DrawString(0, 0, 9, QString());
  EXPECT_EQ(a.D.Sheet().Members.size(), 1u);

  a.D.SetFontAngle(-90);
  a.D.DrawString(0, 0, 9, u"AB"_qs);
  // The record takes the angle brought into 0 to 360, while the font keeps -90 as it was set.
  EXPECT_EQ(Member<TSxfText>(a.D, 1).Record().angle, 270);
  EXPECT_EQ(a.D.Font().Angle, -90);

  a.D.SetStandardFont(5);  // keeps entry, face and angle; measured as horizontal Mincho
  EXPECT_EQ(NameOf(a.D.CurrentFont()), u"ＭＳ ゴシック"_qs);
  EXPECT_EQ(a.D.Font().Name, u"Gothic"_qs);
  EXPECT_EQ(a.D.GetStandardFont(), 5);
  // By the rule of the Gothic entry still selected, the width would be 250.
  EXPECT_EQ(a.D.MeasureText(u"AB"_qs).first, 212);
  a.D.SetStandardFont(3);
  EXPECT_EQ(a.D.Font().Name, u"Mincho-Tate"_qs);
  EXPECT_EQ(a.D.Font().Angle, 270);
  EXPECT_EQ(NameOf(a.D.CurrentFont()), u"@ＭＳ 明朝"_qs);
}

TEST(SxfFacade, SetTypeKnowsTheSxfTypeAndRefusesOthers) {
  TZrDrawSxfIF f;
  EXPECT_EQ(f.GetType(), 1);
  ASSERT_TRUE(f.SetType(4));
  TZrDrawBase* backEnd = f.BackEnd();
  ASSERT_NE(dynamic_cast<TZrDrawSxf*>(backEnd), nullptr);
  f.SetPageSize(21000, 29700);
  f.BeginDraw();
  f.MoveTo(0, 0);
  f.LineTo(100, 100);
  f.EndDraw();
  // Asking for the current type again succeeds but keeps the back end and its drawing. An unknown
  // type returns false and changes nothing.
  for (const int type : {4, 5, -1}) {
    EXPECT_EQ(f.SetType(type), type == 4) << type;
    EXPECT_EQ(f.GetType(), 4);
    EXPECT_EQ(f.BackEnd(), backEnd);
  }
  EXPECT_EQ(static_cast<TZrDrawSxf*>(backEnd)->Sheet().Members.size(), 1u);
  ASSERT_TRUE(f.SetType(2));
  EXPECT_NE(dynamic_cast<TZrDrawDxf*>(f.BackEnd()), nullptr);
  ASSERT_TRUE(f.SetType(0));
  EXPECT_EQ(f.GetType(), 0);
}

TEST(SxfFacade, SaveToFileWritesOnlyThroughAFileBackEnd) {
  TZrTempHome home;
  const QString none = home.Root() + u"/none.dxf"_qs;
  TZrDrawSxfIF fresh;
  // A fresh facade has type 1, which writes no file: the call returns false and leaves no empty
  // file behind.
  EXPECT_FALSE(fresh.SaveToFile(none));
  EXPECT_FALSE(QFile::exists(none));

  // Taking the base class lets the same calls draw through both facades, so any difference between
  // the files comes from the facade and not from the drawing.
  const auto draw = [](TZrDrawIF& f) {
    f.SetPageSize(21000, 29700);
    f.BeginDraw();
    f.SetLineColor(0x0000FF);
    f.MoveTo(100, 100);
    f.LineTo(5000, 7000);
    f.Circle(3000, 3000, 400, true);
    f.DrawString(1000, 1000, 9, u"地層"_qs);
    f.EndDraw();
  };
  TZrDrawIF plain;
  ASSERT_TRUE(plain.SetType(2));
  draw(plain);
  ASSERT_TRUE(plain.SaveDxf(home.Root() + u"/plain.dxf"_qs));
  TZrDrawSxfIF facade;
  ASSERT_TRUE(facade.SetType(2));
  draw(facade);
  ASSERT_TRUE(facade.SaveToFile(home.Root() + u"/facade.dxf"_qs));
  EXPECT_EQ(ZrReadFileBytes(home.Root() + u"/facade.dxf"_qs), ZrReadFileBytes(home.Root() + u"/plain.dxf"_qs));
  // Two empty results would compare equal above, so this makes sure that something was written.
  EXPECT_FALSE(ZrReadFileBytes(home.Root() + u"/plain.dxf"_qs).isEmpty());
}
