// The facade over the recording back end: origin, clipping and pass-through rules.

#include "ZrDrawDisp.h"
#include "ZrDrawDxf.h"
#include "ZrDrawIF.h"
#include "ZrDrawMetafile.h"
#include "ZrDrawPrinter.h"
#include "ZrDrawRecorder.h"
#include "ZrTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Drives the drawing facade over a recording back end and compares the log of forwarded calls, as
// text, with what the rules for origin, clipping and back end choice let through. The fixture
// hands the recorder to the facade and keeps a bare pointer for reading the log; that pointer is
// good only while the facade holds this back end, so tests using it never change the type. They
// set up state, clear the log where the setup would show in it, then draw. The type code tests use
// real back ends instead and tell them apart by class.
struct TFacade {
  TZrDrawRecorder* Rec;
  std::unique_ptr<TZrDrawIF> Draw;
  TFacade() {
    auto rec = std::make_unique<TZrDrawRecorder>();
    // Taken before the move below, which leaves the local pointer empty.
    Rec = rec.get();
    Draw = std::make_unique<TZrDrawIF>(std::move(rec), 1);
  }
  // Clip rectangle (0, 0, 1000, 1000), origin (0, 0), clipping on, calls so far forgotten.
  void Clip() {
    Draw->SetClipRect({0, 0, 1000, 1000});
    Draw->SetClipping(true);
    Rec->Clear();
  }
};

// The steps run in order on one facade, and Expected is the whole log, so a surplus call fails as
// much as a missing one. An empty list means that nothing reached the back end.
struct TSegmentCase {
  const char* Name;
  std::vector<std::pair<char, QPoint>> Steps;  // 'M' MoveTo, 'L' LineTo
  QStringList Expected;
};

// With clipping on, MoveTo sends nothing and only sets the remembered pen; LineTo then sends the
// visible piece as its own MoveTo and LineTo pair. A segment lying along a border counts as
// outside, while one that merely starts at a corner, such as (0,0) to (100,100), is drawn.
TEST(DrawFacade, ClipsSegmentsAgainstTheClipRectangle) {
  // Two cases worked through: after the rejected line to (2000,2000) the pen is there, so the line
  // to (500,500) enters at (1000,1000). From (-1,0) to (2,10) the left border is met after 10 * 1
  // / 3 = 3.33 units of height, kept as 3.
  const TSegmentCase cases[] = {
      {"left cut", {{'M', {-500, 500}}, {'L', {500, 500}}}, {"MoveTo(0,500)", "LineTo(500,500)"}},
      {"left border", {{'M', {0, 100}}, {'L', {0, 900}}}, {}},
      {"right border", {{'M', {1000, 100}}, {'L', {1000, 900}}}, {}},
      {"top border", {{'M', {100, 0}}, {'L', {900, 0}}}, {}},
      {"bottom border", {{'M', {100, 1000}}, {'L', {900, 1000}}}, {}},
      {"cut at top and bottom", {{'M', {500, -100}}, {'L', {500, 1100}}},
       {"MoveTo(500,0)", "LineTo(500,1000)"}},
      {"rejected segment still moves the pen",
       {{'M', {1500, 1500}}, {'L', {2000, 2000}}, {'L', {500, 500}}},
       {"MoveTo(1000,1000)", "LineTo(500,500)"}},
      {"crosses both border extensions outside", {{'M', {-100, 50}}, {'L', {100, -400}}}, {}},
      {"start at the origin after clipping on", {{'L', {100, 100}}},
       {"MoveTo(0,0)", "LineTo(100,100)"}},
      {"drawn from the right keeps its direction", {{'M', {1200, 500}}, {'L', {500, 500}}},
       {"MoveTo(1000,500)", "LineTo(500,500)"}},
      {"diagonal cut on all sides", {{'M', {-100, -100}}, {'L', {1100, 1100}}},
       {"MoveTo(0,0)", "LineTo(1000,1000)"}},
      {"cut quotient truncates", {{'M', {-1, 0}}, {'L', {2, 10}}},
       {"MoveTo(0,3)", "LineTo(2,10)"}},
  };
  for (const TSegmentCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // A fresh facade for each case, so that no remembered pen carries over from the case before.
    TFacade f;
    f.Clip();
    for (const auto& [op, p] : c.Steps) {
      if (op == 'M') f.Draw->MoveTo(p.x(), p.y());
      else f.Draw->LineTo(p.x(), p.y());
    }
    EXPECT_EQ(f.Rec->CallTexts(), c.Expected);
  }
}

// Every LineTo remembers the end point it was given, not the point where the clip rectangle cut
// the line. Otherwise the next segment would start from the border instead of from where the
// caller's line really ended.
TEST(DrawFacade, RememberedPenIsTheUncutPoint) {
  TFacade f;
  f.Clip();
  f.Draw->MoveTo(-500, 500);
  f.Draw->LineTo(500, 500);
  // The cut at x = 0 lies 500/600 of the way along: 500 - 450 * 500 / 600 = 125.
  f.Draw->LineTo(-100, 50);  // leaves through the left border
  // From (-100,50) the line comes back in halfway: 50 + 150 * 100 / 200 = 125.
  f.Draw->LineTo(100, 200);  // starts again from the uncut point
  EXPECT_EQ(f.Rec->CallTexts(),
            (QStringList{"MoveTo(0,500)", "LineTo(500,500)", "MoveTo(500,500)", "LineTo(0,125)",
                         "MoveTo(0,125)", "LineTo(100,200)"}));
}

// Shapes are not cut as lines are: the facade forwards the call unchanged or drops it. Circles,
// arcs and triangles are tested by their extent with the borders counted as inside; fills,
// pictures and texts pass without a test.
TEST(DrawFacade, ShapesAreDrawnWholeOrNotAtAll) {
  struct TShapeCase {
    const char* Name;
    std::function<void(TZrDrawIF&)> Call;
    bool Drawn;
  };
  // The limits in numbers: a circle of radius 100 at x = 100 reaches 0 and is kept, at x = 99 it
  // reaches -1 and is dropped. The second triangle's apex is at 500 - 501 = -1. The rectangle at x
  // = 1 ends at 1001 and is dropped, yet one that reaches past both top and bottom is kept;
  // vertically it is dropped when it lies wholly below. An arc's box decides, not its rays.
  const TShapeCase cases[] = {
      {"circle touching the left border", [](TZrDrawIF& d) { d.Circle(100, 500, 100, false); }, true},
      {"circle over the left border", [](TZrDrawIF& d) { d.Circle(99, 500, 100, false); }, false},
      {"circle over the bottom", [](TZrDrawIF& d) { d.Circle(500, 950, 100, true); }, false},
      {"arc box inside, rays outside", [](TZrDrawIF& d) { d.Arc(0, 0, 1000, 1000, -5000, 0, 0, 5000); }, true},
      {"arc box over the right border", [](TZrDrawIF& d) { d.Arc(500, 0, 1001, 100, 0, 0, 0, 0); }, false},
      {"triangle with its apex on the top", [](TZrDrawIF& d) { d.Triangle(0, 1000, 1000, 1000, false); }, true},
      {"triangle with its apex above", [](TZrDrawIF& d) { d.Triangle(0, 500, 100, 501, false); }, false},
      {"rectangle inside", [](TZrDrawIF& d) { d.Rectangle(0, 0, 1000, 1000, false); }, true},
      {"rectangle over the right", [](TZrDrawIF& d) { d.Rectangle(1, 0, 1000, 10, false); }, false},
      {"rectangle reaching over top and bottom", [](TZrDrawIF& d) { d.Rectangle(0, -50, 100, 2000, false); }, true},
      {"rectangle below the bottom", [](TZrDrawIF& d) { d.Rectangle(0, 1001, 100, 10, false); }, false},
      {"fill outside the clip rectangle", [](TZrDrawIF& d) { d.FillRect({2000, 2000, 3000, 3000}); }, true},
      {"picture outside the clip rectangle", [](TZrDrawIF& d) { d.DrawPicture(-500, -500, 10, 10, nullptr, 1, 1, "a.png"); }, true},
      {"text outside the clip rectangle", [](TZrDrawIF& d) { d.DrawString(5000, 5000, 9, "A"); }, true},
  };
  for (const TShapeCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TFacade f;
    f.Clip();
    c.Call(*f.Draw);
    // A kept shape is exactly one call on the back end, so the size of the log tells whether it
    // was drawn.
    EXPECT_EQ(f.Rec->Calls().size(), c.Drawn ? 1u : 0u);
  }
}

// The clip rectangle is shifted by the origin in force when it is set and kept in shifted form.
// Moving the origin afterwards leaves it alone: set at origin 1000, the range 0 to 500 reads back
// as 1000 to 1500 at origin 0.
TEST(DrawFacade, OriginShiftsPointsAndTheClipRectangle) {
  TFacade f;
  f.Draw->SetOrigin(1000, 0);
  f.Draw->SetClipRect({0, 0, 500, 500});
  f.Draw->SetOrigin(0, 0);
  TZrRect clip;
  f.Draw->GetClipRect(clip);
  EXPECT_EQ(clip, (TZrRect{1000, 0, 1500, 500}));

  f.Draw->SetOrigin(100, 200);
  // Replaces x alone; the y of 200 set before must survive.
  f.Draw->SetOriginX(300);
  int x = 0, y = 0;
  f.Draw->GetOrigin(x, y);
  EXPECT_EQ(x, 300);
  EXPECT_EQ(y, 200);
  f.Rec->Clear();
  // Positions gain (300,200), while lengths, radii and picture sizes do not. HLine has no call of
  // its own on the back end: (10,20) with length 5 becomes a move to (310,220) and a line to
  // (315,220). SetExtents goes through unshifted.
  f.Draw->MoveTo(1, 2);
  f.Draw->HLine(10, 20, 5);
  f.Draw->Circle(0, 0, 7, true);
  f.Draw->Arc(0, 0, 10, 10, 1, 1, 2, 2);
  f.Draw->FillRect({0, 0, 10, 10});
  f.Draw->DrawStringBox(0, 0, 400, 9, QStringLiteral(u"地層"));
  f.Draw->DrawPicture(1, 1, 50, 60, nullptr, 320, 240, "core.jpg");
  f.Draw->SetExtents(0, 0, 10, 10);
  EXPECT_EQ(f.Rec->CallTexts(),
            (QStringList{"MoveTo(301,202)", "MoveTo(310,220)", "LineTo(315,220)",
                         "Circle(300,200,7,1)", "Arc(300,200,310,210,301,201,302,202)",
                         "FillRect(300,200,310,210)", QStringLiteral(u"DrawStringBox(300,200,400,9,\"地層\")"),
                         "DrawPicture(301,201,50,60,320,240,\"core.jpg\")", "SetExtents(0,0,10,10)"}));
}

// BeginDraw drops clipping, so a caller who wants it must turn it on again after each start. The
// clip rectangle itself need not be set again here.
TEST(DrawFacade, ClippingStateFollowsBeginDrawAndSetClipping) {
  TFacade f;
  f.Draw->SetClipRect({0, 0, 1000, 1000});
  f.Draw->SetClipping(true);
  f.Draw->BeginDraw();  // turns clipping off
  EXPECT_FALSE(f.Draw->IsClipping());
  f.Rec->Clear();
  // Without clipping the line goes straight through, with no MoveTo put before it.
  f.Draw->LineTo(-500, -500);
  EXPECT_EQ(f.Rec->CallTexts(), QStringList{"LineTo(-500,-500)"});
  // Turning clipping on puts the remembered pen at the origin.
  f.Draw->SetOrigin(10, 10);
  f.Draw->SetClipping(true);
  f.Rec->Clear();
  f.Draw->LineTo(20, 0);
  EXPECT_EQ(f.Rec->CallTexts(), (QStringList{"MoveTo(10,10)", "LineTo(30,10)"}));
}

// Empty texts stop at the facade. A width of 0 gives the ratio 100 without asking the back end;
// from 1 upwards the back end's answer is returned, here the 55 planted in the recorder.
TEST(DrawFacade, TextsAndConversionsFollowTheFacadeRules) {
  TFacade f;
  f.Rec->SetWidthRatioAnswer(55);
  f.Draw->DrawString(0, 0, 9, QString());
  f.Draw->DrawStringFit(0, 0, 10, 9, QString());
  f.Draw->DrawStringBox(0, 0, 10, 9, QString());
  EXPECT_TRUE(f.Rec->Calls().isEmpty());
  EXPECT_EQ(f.Draw->CalcTextWidthRatio(0, "abc"), 100);
  EXPECT_TRUE(f.Rec->Calls().isEmpty());
  EXPECT_EQ(f.Draw->CalcTextWidthRatio(1, "abc"), 55);
  f.Rec->Clear();
  // The back end gets no call in points: the facade turns the size, which may be fractional, into
  // a whole font height.
  f.Draw->SetFontSizePt(7);
  f.Draw->SetFontSizePt(10.5);
  f.Draw->SetFontAngle(270);
  EXPECT_EQ(f.Rec->CallTexts(),
            (QStringList{"SetFontHeight(207)", "SetFontHeight(310)", "SetFontAngle(270)"}));
}

// Operations that belong to one kind of back end must stay harmless on the others: a null pointer,
// false or 0.0 comes back. The recorder is none of those kinds, although the facade was told type
// 1.
TEST(DrawFacade, PassThroughsGiveNeutralValuesOnOtherBackEnds) {
  TFacade f;
  EXPECT_EQ(f.Draw->GetMetafile(), nullptr);
  EXPECT_FALSE(f.Draw->SaveDxf("x.dxf"));
  EXPECT_EQ(f.Draw->GetPrinterDotsPerUnitY(), 0.0);
  EXPECT_EQ(f.Draw->CreatePrintClipRegion(0, 0, 10, 10), nullptr);
  EXPECT_FALSE(f.Draw->BeginPrint());
  // Type 1 reported but no metafile back end: a new mode cannot be taken.
  EXPECT_FALSE(f.Draw->SetMetafileMode(1));
  EXPECT_TRUE(f.Draw->SetMetafileMode(1));  // the stored mode already
  f.Draw->SetEnglishMode(true);
  EXPECT_TRUE(f.Draw->IsEnglishMode());
}

// Asking for the type in use keeps the same back end object, and an unknown code changes nothing.
// A real change makes a new back end with its own defaults, so settings such as scale and English
// mode must be applied again after it.
TEST(DrawFacade, SetTypeReplacesTheBackEndOnlyForANewKnownType) {
  TZrDrawIF draw;
  TZrDrawBase* first = draw.BackEnd();
  EXPECT_EQ(draw.GetType(), 1);
  EXPECT_TRUE(draw.SetType(1));
  EXPECT_EQ(draw.BackEnd(), first);
  EXPECT_NE(draw.GetMetafile(), nullptr);
  EXPECT_FALSE(draw.SetType(7));
  EXPECT_EQ(draw.BackEnd(), first);
  EXPECT_EQ(draw.GetType(), 1);

  draw.SetEnglishMode(true);
  draw.SetScale(200);
  ASSERT_TRUE(draw.SetType(3));
  EXPECT_FALSE(draw.IsEnglishMode());
  EXPECT_EQ(draw.BackEnd()->GetScale(), 1);
  EXPECT_EQ(draw.GetMetafile(), nullptr);
  // 1200 dots per inch over 2540 units per inch, a unit being 0.01 mm: about 0.47 dots per unit.
  EXPECT_DOUBLE_EQ(draw.GetPrinterDotsPerUnitY(), 1200.0 / 2540.0);
  EXPECT_NE(draw.CreatePrintClipRegion(0, 0, 10, 10), nullptr);

  // The stored metafile mode reaches the next metafile back end.
  EXPECT_TRUE(draw.SetMetafileMode(1));
  ASSERT_TRUE(draw.SetType(1));
  draw.SetPageSize(100, 100);
  draw.BeginDraw();
  draw.EndDraw();
  ASSERT_NE(draw.GetMetafile(), nullptr);
}

// The back end kind a facade holds, by class.
const char* KindOf(const TZrDrawBase* backEnd) {
  // The first class that matches wins. A null pointer matches none and gives "other".
  if (dynamic_cast<const TZrDrawMetafile*>(backEnd)) return "metafile";
  if (dynamic_cast<const TZrDrawPrinter*>(backEnd)) return "printer";
  if (dynamic_cast<const TZrDrawDxf*>(backEnd)) return "dxf";
  if (dynamic_cast<const TZrDrawDisp*>(backEnd)) return "disp";
  return "other";
}

// The two tables disagree on codes 2 and 3: 2 is the DXF writer in the shared table and the
// printer in the editor's, where 3 is not a type at all.
TEST(DrawFacade, TypeTableChoosesTheBackEndOfEachCode) {
  struct TTypeCase {
    int Type;
    const char* Shared;  // nullptr: not a drawing type
    const char* Editor;
  } cases[] = {
      {0, "disp", "disp"},        {1, "metafile", "metafile"}, {2, "dxf", "printer"},
      {3, "printer", nullptr},    {4, nullptr, nullptr},       {-1, nullptr, nullptr},
  };
  for (const TTypeCase& c : cases) {
    SCOPED_TRACE(c.Type);
    TZrDrawIF shared;
    TZrDrawIF editor(kZrEditorDrawTypes);
    // Start from the screen type so that every code is a change.
    ASSERT_TRUE(shared.SetType(0));
    ASSERT_TRUE(editor.SetType(0));
    for (auto [draw, expected] : {std::pair{&shared, c.Shared}, std::pair{&editor, c.Editor}}) {
      // Type 0 is already in place, so setting it would not be a change.
      if (c.Type == 0) continue;
      const TZrDrawBase* before = draw->BackEnd();
      EXPECT_EQ(draw->SetType(c.Type), expected != nullptr);
      if (expected) {
        EXPECT_STREQ(KindOf(draw->BackEnd()), expected);
        EXPECT_EQ(draw->GetType(), c.Type);
      } else {
        // A refused code leaves both the back end and the reported type as they were.
        EXPECT_EQ(draw->BackEnd(), before);
        EXPECT_EQ(draw->GetType(), 0);
      }
    }
  }
}

// The editor's table starts at type 1 too, but its printer has code 2, so code that looks for the
// printer by the number 3 would miss it here.
TEST(DrawFacade, EditorTypesKeepTheBackEndAndCarryTheMetafileMode) {
  TZrDrawIF draw(kZrEditorDrawTypes);
  EXPECT_EQ(draw.GetType(), 1);
  TZrDrawBase* first = draw.BackEnd();
  EXPECT_TRUE(draw.SetType(1));
  EXPECT_EQ(draw.BackEnd(), first);
  EXPECT_FALSE(draw.SetType(3));
  EXPECT_EQ(draw.BackEnd(), first);

  ASSERT_TRUE(draw.SetType(2));
  ASSERT_STREQ(KindOf(draw.BackEnd()), "printer");
  // The printer operations find the printer by its class under the editor's code.
  EXPECT_DOUBLE_EQ(draw.GetPrinterDotsPerUnitY(), 1200.0 / 2540.0);
  EXPECT_NE(draw.CreatePrintClipRegion(0, 0, 10, 10), nullptr);
  EXPECT_FALSE(draw.SaveDxf(QStringLiteral("/nonexistent/x.dxf")));

  // The mode set while printing reaches the metafile back end made on the way back.
  EXPECT_TRUE(draw.SetMetafileMode(2));
  ASSERT_TRUE(draw.SetType(1));
  // The facade hands out the base class; the cast both proves the kind and gives access to the
  // mode.
  const auto* metafile = dynamic_cast<const TZrDrawMetafile*>(draw.BackEnd());
  ASSERT_NE(metafile, nullptr);
  EXPECT_EQ(metafile->MetafileMode(), 2);
  // And a mode set on the metafile type goes to the current back end at once.
  EXPECT_TRUE(draw.SetMetafileMode(1));
  EXPECT_EQ(metafile->MetafileMode(), 1);
}

}  // namespace

// A coordinate at the edge of the type (a drawer's clamp of a far point) stays at the edge when
// the origin moves it, on every path through the facade, instead of wrapping round onto the page.
TEST(DrawFacade, FarCoordinatesStayFarWhenTheOriginMovesThem) {
  // The largest int. The lower limit used here is its negative, one above the smallest int, so the
  // two edges are symmetric.
  constexpr int kFar = 2147483647;
  const struct {
    const char* Name;
    int OriginX, OriginY;
    bool Clipping;
    QStringList Expected;
  } cases[] = {
      {"past the right edge", 2115, 0, false, {"MoveTo(2147483647,5)", "LineTo(2147483647,2147483647)"}},
      {"past the left edge", -2115, -7, false, {"MoveTo(-2147483647,-2)", "LineTo(-2147483647,-2147483647)"}},
      {"clipped away", 2115, 0, true, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TFacade f;
    // Clipping is set up at origin (0,0), so the clip rectangle stays at 0 to 1000 when the origin
    // moves next.
    if (c.Clipping) f.Clip();
    f.Draw->SetOrigin(c.OriginX, c.OriginY);
    f.Rec->Clear();
    const int far = c.OriginX > 0 ? kFar : -kFar;
    f.Draw->MoveTo(far, 5);
    f.Draw->LineTo(far, far);
    EXPECT_EQ(f.Rec->CallTexts(), c.Expected);
  }
  {
    // A line from one edge of the type to the other, cut by the clip rectangle: the cut on its
    // left edge is a quotient past an int.
    SCOPED_TRACE("cut between the edges");
    TFacade f;
    f.Clip();
    // The line climbs 4294967294 over 20000000, about 214.75 per unit of x. Reaching x = 0 takes
    // 10000001 units, a climb of 2147483861, which is past an int; added to the start it gives
    // 214. The bottom is crossed at about x = 3.66, and truncating the distance back from the end,
    // 9999995.34, gives 4.
    f.Draw->MoveTo(-10000001, -kFar);
    f.Draw->LineTo(9999999, kFar);
    EXPECT_EQ(f.Rec->CallTexts(), (QStringList{"MoveTo(0,214)", "LineTo(4,1000)"}));
  }
  TFacade f;
  f.Draw->SetOrigin(100, 100);
  f.Rec->Clear();
  // Both ends pass the limit once the origin is added, so both are held there and the line shrinks
  // to a point. The circle below has its centre held and its radius untouched.
  f.Draw->HLine(kFar - 10, 0, 1000);
  f.Draw->Circle(kFar, kFar, 10, false);
  EXPECT_EQ(f.Rec->CallTexts(), (QStringList{"MoveTo(2147483647,100)", "LineTo(2147483647,100)",
                                             "Circle(2147483647,2147483647,10,0)"}));
}
