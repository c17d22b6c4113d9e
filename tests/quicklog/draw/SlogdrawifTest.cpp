// The simplified log's drawing surface over a recording back end: each value converted once,
// depths divided by the scale (or passed through on DXF), paper units multiplied on DXF.

#include "Slogdrawif.h"

#include "Basicdataobject.h"
#include "ZrDrawRecorder.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {

// A surface over a recorder, reported as the given drawing type, at the given scale.
struct TRecordedSurface {
  explicit TRecordedSurface(int type, int scale = 100) {
    auto recorder = std::make_unique<TZrDrawRecorder>();
    Recorder = recorder.get();
    Surface = std::make_unique<TSLogDrawIF>(std::move(recorder), type);
    if (scale > 0) Surface->SetScale(scale);
  }
  QStringList Calls() const { return Recorder->CallTexts(); }
  TZrDrawRecorder* Recorder = nullptr;
  std::unique_ptr<TSLogDrawIF> Surface;
};

TDepth Raw(int raw) { return TDepth(raw); }

struct TLineCase {
  const char* name;
  int type;
  QStringList calls;
};

TEST(SLogDrawSurface, DepthLineLandsOnPaperOrGroundUnitsByType) {
  const TLineCase cases[] = {
      {"screen", 0, {u"MoveTo(0,1500)"_s, u"LineTo(500,1500)"_s}},
      {"metafile", 1, {u"MoveTo(0,1500)"_s, u"LineTo(500,1500)"_s}},
      {"sxf", 4, {u"MoveTo(0,1500)"_s, u"LineTo(500,1500)"_s}},
      {"dxf", 2, {u"MoveTo(0,150000)"_s, u"LineTo(50000,150000)"_s}},
  };
  for (const TLineCase& c : cases) {
    SCOPED_TRACE(c.name);
    TRecordedSurface s(c.type);
    s.Surface->HLine(0, Raw(150000), 500);
    EXPECT_EQ(s.Calls(), c.calls);
  }
}

TEST(SLogDrawSurface, IntegerOperationsAreConvertedOnce) {
  // The facade's own HLine and VLine move and draw through the virtual MoveTo and LineTo:
  // they must not multiply a second time.
  TRecordedSurface s(2);
  s.Surface->HLine(10, 20, 30);
  s.Surface->VLine(1, 2, 3);
  s.Surface->Rectangle(1, 2, 3, 4, true);
  s.Surface->VLine(5, Raw(100000), Raw(50000));
  s.Surface->Rectangle(1, Raw(200), 3, Raw(300), false);
  EXPECT_EQ(s.Calls(), (QStringList{u"MoveTo(1000,2000)"_s, u"LineTo(4000,2000)"_s, u"MoveTo(100,200)"_s,
                                    u"LineTo(100,500)"_s, u"Rectangle(100,200,300,400,1)"_s,
                                    u"MoveTo(500,100000)"_s, u"LineTo(500,150000)"_s,
                                    u"Rectangle(100,200,300,300,0)"_s}));
}

TEST(SLogDrawSurface, NegativeDepthsTruncateTowardsZero) {
  const std::pair<int, int> cases[] = {{-500, -5}, {-50, 0}, {-150, -1}, {150, 1}};
  for (const auto& [raw, y] : cases) {
    TRecordedSurface s(0);
    s.Surface->MoveTo(0, Raw(raw));
    EXPECT_EQ(s.Calls(), QStringList{u"MoveTo(0,%1)"_s.arg(y)}) << raw;
  }
}

TEST(SLogDrawSurface, FontSizeInPointsFollowsTheMultiplier) {
  TRecordedSurface screen(0);
  screen.Surface->SetFontSizePt(10);
  TRecordedSurface dxf(2);
  dxf.Surface->SetFontSizePt(10);
  dxf.Surface->SetFontHeight(250);
  EXPECT_EQ(screen.Calls(), QStringList{u"SetFontHeight(296)"_s});
  EXPECT_EQ(dxf.Calls(), (QStringList{u"SetFontHeight(29600)"_s, u"SetFontHeight(25000)"_s}));
}

TEST(SLogDrawSurface, OriginAndClipComeBackAsGiven) {
  TRecordedSurface s(2);
  s.Surface->SetOriginX(1200);
  int x = 0;
  int y = 0;
  s.Surface->GetOriginX(x);
  EXPECT_EQ(x, 1200);
  s.Surface->GetOrigin(x, y);
  EXPECT_EQ(x, 120000);

  s.Surface->SetClipRect({1234, -1234, 5000, 1});
  TZrRect clip;
  s.Surface->GetClipRect(clip);
  EXPECT_EQ(clip, (TZrRect{1234, -1234, 5000, 1}));

  // The depth origin is the raw value itself, not divided and not multiplied.
  s.Surface->SetOrigin(300, Raw(-644000));
  s.Surface->GetOrigin(x, y);
  EXPECT_EQ(x, 30000);
  EXPECT_EQ(y, -644000);
  s.Surface->GetOriginX(x);
  EXPECT_EQ(x, 300);
}

TEST(SLogDrawSurface, ChangingTheTypeKeepsTheConversionUntilSetScale) {
  TRecordedSurface s(0);
  ASSERT_TRUE(s.Surface->SetType(2));
  EXPECT_EQ(s.Surface->GetMultiplier(), 1);
  EXPECT_EQ(s.Surface->GetDepthDivisor(), 100);
  s.Surface->SetScale(200);
  EXPECT_EQ(s.Surface->GetMultiplier(), 200);
  EXPECT_EQ(s.Surface->GetDepthDivisor(), 1);
  EXPECT_FALSE(s.Surface->SetType(7));
  EXPECT_EQ(s.Surface->GetType(), 2);
}

TEST(SLogDrawSurface, ScaleBelowOneCountsAsOne) {
  for (const int scale : {0, -100}) {
    TRecordedSurface s(0, 0);
    s.Surface->SetScale(scale);
    EXPECT_EQ(s.Surface->GetDepthDivisor(), 1) << scale;
    s.Surface->MoveTo(0, Raw(1500));
    EXPECT_EQ(s.Calls(), QStringList{u"MoveTo(0,1500)"_s});
  }
}

TEST(SLogDrawSurface, ShapesAndTextsOfTheDepthOverloads) {
  TRecordedSurface s(2);
  s.Surface->SetOriginX(10);
  s.Surface->Circle(1, Raw(100), 2, true);
  s.Surface->Triangle(1, Raw(100), 2, 3, false);
  s.Surface->DrawString(1, Raw(100), 18, u"a"_s);
  s.Surface->DrawStringFit(1, Raw(100), 5, 33, u"b"_s);
  s.Surface->SetPageSize(2, 3);
  EXPECT_EQ(s.Calls(), (QStringList{u"Circle(1100,100,200,1)"_s, u"Triangle(1100,100,200,300,0)"_s,
                                    u"DrawString(1100,100,18,\"a\")"_s, u"DrawStringFit(1100,100,500,33,\"b\")"_s,
                                    u"SetPageSize(200,300)"_s}));
}

}  // namespace

// A setting length far off the page, multiplied on DXF, stays far off (held at the edge of the
// type) instead of wrapping round onto the page.
TEST(SLogDrawSurface, FarLengthsStayFarOnDxf) {
  TRecordedSurface s(2, 10000);
  s.Surface->MoveTo(1000002715, -1000002715);
  s.Surface->HLine(2147483000, 0, 2147483000);
  EXPECT_EQ(s.Calls(), (QStringList{u"MoveTo(2147483647,-2147483647)"_s, u"MoveTo(2147483647,0)"_s,
                                    u"LineTo(2147483647,0)"_s}));
}
