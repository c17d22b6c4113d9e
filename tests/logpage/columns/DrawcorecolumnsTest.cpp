// The core columns on the recorder: recovery texts between run boundaries, the RQD bars and
// labels, the point lines of the maximum core length and the recovery with their markers and
// arrows, the one-metre cut, and what the two entries leave behind.
#include "ColumnRecorderPage.h"
#include "Drawcorecolumns.h"
#include "Drawlogparts.h"
#include "Textink.h"
#include "ZrDrawIF.h"
#include "ZrTextFace.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

struct TItem {
  double Metres;
  int Value;
};

TBoringLogData CoreDocument(std::initializer_list<TItem> rqd, std::initializer_list<TItem> maxLength = {},
                            std::initializer_list<TItem> recovery = {}) {
  TBoringLogData doc;
  for (const TItem& i : rqd) {
    TCoreLengthInfo c;
    c.Depth = Metres(i.Metres);
    c.RQD = i.Value;
    doc.DataLists.CoreLengthInfos.push_back(c);
  }
  for (const TItem& i : maxLength) {
    TCoreLengthInfo c;
    c.Depth = Metres(i.Metres);
    c.MaxCoreLength = i.Value;
    doc.DataLists.CoreLengthInfos.push_back(c);
  }
  for (const TItem& i : recovery) {
    TDrillingCoreInfo d;
    d.Depth = Metres(i.Metres);
    d.CoreRecovery = i.Value;
    doc.DataLists.DrillingCoreInfos.push_back(d);
  }
  return doc;
}

const QStringList kLines{u"MoveTo"_s, u"LineTo"_s};

// The two labels of values beyond 100 at one depth y of a column w wide (8 points at 80 %):
// apart, clear of both arrows at the right edge (the shaft 2 mm long, the head 0.5 mm back,
// the line's half width round them), inside the column's clip (x 11 to w - 11) and on the left
// and at the top by the 0.3 mm more the lines keep beside a label (right-aligned 20 inside the
// edge a label keeps its arrow's place). The calls with those labels' texts become "DrawString(<text>)", so that the
// other calls can be compared as they are.
void ExpectArrowLabelsApart(QStringList& calls, const QList<TZrDrawCall>& recorded, int w, int y,
                            const QStringList& texts) {
  std::vector<QRect> inks;
  for (const TZrDrawCall& c : recorded)
    if (c.Name == u"DrawString" && texts.contains(c.Text)) {
      const QRect ink = TextInkBox({1, 8, 80}, c.Args[0], c.Args[1], c.Args[2], c.Text);
      const QRect arrow(QPoint(w - 207, y - 57), QPoint(w + 7, y + 7));
      EXPECT_FALSE(ink.intersects(arrow)) << c.Text.toStdString() << " over the arrows at " << c.Args[0] << ","
                                          << c.Args[1];
      EXPECT_GE(ink.left(), 41) << c.Text.toStdString();
      EXPECT_GE(ink.top(), 41) << c.Text.toStdString();
      EXPECT_LE(ink.right(), w - 11) << c.Text.toStdString();
      inks.push_back(ink);
    }
  ASSERT_EQ(inks.size(), 2u);
  EXPECT_FALSE(inks[0].intersects(inks[1])) << "the two labels over each other";
  for (QString& call : calls)
    for (const QString& text : texts)
      if (call.startsWith(u"DrawString("_s) && call.endsWith(u",\""_s + text + u"\")"_s))
        call = u"DrawString("_s + text + u")"_s;
}

TEST(CoreRecoveryColumn, RatesBetweenRunBoundariesAndTheFirstRunBelowTheLogEndsIt) {
  TColumnRecorderPage p(ctCoreAquisitionRate1, 600);
  const TBoringLogData doc = CoreDocument({}, {}, {{2, 90}, {4, kNoValueInt}, {6, 85}, {25, 70}, {30, 60}});
  DrawCoreRecoveryColumn(*p.Log, p.Column, doc.DataLists.DrillingCoreInfos);
  EXPECT_EQ(p.Calls(), (QStringList{u"DrawStringFit(300,1000,600,18,\"90\")"_s, u"MoveTo(0,2000)"_s,
                                    u"LineTo(600,2000)"_s, u"DrawStringFit(300,4000,600,18,\"85\")"_s,
                                    u"MoveTo(0,6000)"_s, u"LineTo(600,6000)"_s,
                                    u"DrawStringFit(300,13000,600,18,\"70\")"_s}));
  p.Recorder->Clear();
  DrawCoreRecoveryColumn(*p.Log, p.Column, {});
  EXPECT_TRUE(p.Calls().isEmpty());
}

TEST(CoreRecoveryColumn, BothPlacesDrawnIndependentlyInTheSmallFont) {
  TColumnRecorderPage p(ctCoreAquisitionRate1, 600);
  TColumnSetting* second = p.Setting.FindColumn(ctCoreAquisitionRate2);
  second->show = true;
  second->x0 = 5000;
  second->width = 400;
  DrawCoreRecoveryColumns(*p.Log, CoreDocument({}, {}, {{2, 90}}));
  EXPECT_EQ(p.Calls({u"DrawStringFit"_s, u"SetFontHeight"_s, u"SetFontWidthRatio"_s}),
            (QStringList{u"SetFontHeight(236)"_s, u"SetFontWidthRatio(100)"_s, u"DrawStringFit(300,1000,600,18,\"90\")"_s,
                         u"DrawStringFit(5200,1000,400,18,\"90\")"_s}));
}

TEST(CoreGraphColumn, RQDBarsAndLabels) {
  struct TCase {
    const char* Name;
    std::vector<TItem> Items;
    bool Force1m;
    int Scale;
    QStringList Outline;
    QStringList Labels;
  };
  const TCase cases[] = {
      {"50/50/80 one run",
       {{1, 50}, {2, 50}, {3, 80}},
       false,
       100,
       {u"MoveTo(0,0)"_s, u"MoveTo(0,0)"_s, u"LineTo(500,0)"_s, u"LineTo(500,1000)"_s, u"LineTo(500,2000)"_s,
        u"LineTo(800,2000)"_s, u"LineTo(800,3000)"_s, u"LineTo(0,3000)"_s},
       {u"DrawString(600,500,9,\"[50]\")"_s, u"DrawString(600,1500,9,\"[50]\")"_s, u"DrawString(700,2500,12,\"[80]\")"_s}},
      {"-1 and unset end a run",
       {{1, 50}, {2, -1}, {3, 70}, {4, kNoValueInt}, {5, 40}},
       false,
       100,
       {u"MoveTo(0,0)"_s, u"MoveTo(0,0)"_s, u"LineTo(500,0)"_s, u"LineTo(500,1000)"_s, u"LineTo(0,1000)"_s,
        u"MoveTo(0,2000)"_s, u"LineTo(700,2000)"_s, u"LineTo(700,3000)"_s, u"LineTo(0,3000)"_s, u"MoveTo(0,4000)"_s,
        u"LineTo(400,4000)"_s, u"LineTo(400,5000)"_s, u"LineTo(0,5000)"_s},
       {u"DrawString(600,500,9,\"[50]\")"_s, u"DrawString(600,2500,12,\"[70]\")"_s, u"DrawString(500,4500,9,\"[40]\")"_s}},
      {"force_1m bars over 1-2 m and 4-5 m",
       {{2, 60}, {5, 40}},
       true,
       100,
       {u"MoveTo(0,0)"_s, u"MoveTo(0,1000)"_s, u"LineTo(600,1000)"_s, u"LineTo(600,2000)"_s, u"LineTo(0,2000)"_s,
        u"MoveTo(0,4000)"_s, u"LineTo(400,4000)"_s, u"LineTo(400,5000)"_s, u"LineTo(0,5000)"_s},
       {u"DrawString(500,1500,12,\"[60]\")"_s, u"DrawString(500,4500,9,\"[40]\")"_s}},
      {"bar cut at the log bottom, label flipped left",
       {{19, 30}, {25, 90}, {30, 10}},
       false,
       100,
       {u"MoveTo(0,0)"_s, u"MoveTo(0,0)"_s, u"LineTo(300,0)"_s, u"LineTo(300,19000)"_s, u"LineTo(900,19000)"_s,
        u"LineTo(900,20000)"_s, u"LineTo(0,20000)"_s},
       {u"DrawString(400,9500,9,\"[30]\")"_s, u"DrawString(800,19500,12,\"[90]\")"_s}},
      {"gap of more than 1 m of paper",
       {{5, 50}, {30, 60}},
       false,
       10,
       {u"MoveTo(0,0)"_s, u"MoveTo(0,0)"_s, u"LineTo(500,0)"_s, u"LineTo(500,50000)"_s, u"LineTo(0,50000)"_s,
        u"MoveTo(0,200000)"_s, u"LineTo(600,200000)"_s, u"LineTo(600,300000)"_s, u"LineTo(0,300000)"_s},
       {u"DrawString(600,25000,9,\"[50]\")"_s, u"DrawString(500,250000,12,\"[60]\")"_s}},
  };
  for (const TCase& t : cases) {
    TColumnRecorderPage p(ctCoreAndRqd, 1000, t.Scale);
    p.Setting.core_and_rqd.force_1m = t.Force1m;
    p.Setting.core_and_rqd.show_max_core_length = p.Setting.core_and_rqd.show_core_aquisition = false;
    TBoringLogData doc;
    for (const TItem& i : t.Items) {
      TCoreLengthInfo c;
      c.Depth = Metres(i.Metres);
      c.RQD = i.Value;
      doc.DataLists.CoreLengthInfos.push_back(c);
    }
    if (t.Scale != 100) {
      p.Log->BottomDepth = Metres(40);
      p.Log->LogBottomY = 400000;
    }
    DrawCoreLengthRQDColumn(*p.Log, p.Column, doc.DataLists);
    EXPECT_EQ(p.CallsBetween(u"SetLineWidth(3)"_s, u"SetFontColor"_s, kLines), t.Outline) << t.Name;
    EXPECT_EQ(p.CallsBetween(u"SetFontColor(255)"_s, u"SetLineWidth"_s, {u"DrawString"_s}), t.Labels) << t.Name;
  }
}

TEST(CoreGraphColumn, GridClippedToTheColumnThenSeriesInTheirColours) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  TColumnRecorderPage p(ctCoreAndRqd, 1000);
  p.Log->LogBottomY = 1600;
  TViewerCoreRqdSetting& s = p.Setting.core_and_rqd;
  s.grid_color = 0x808080;
  DrawCoreLengthRQDColumn(*p.Log, p.Column, CoreDocument({{1, 50}}, {{1, 80}}, {{1, 90}}).DataLists);
  const QStringList calls = p.Calls({u"SetLineColor"_s, u"SetFontColor"_s, u"SetLineWidth"_s});
  EXPECT_EQ(calls, (QStringList{u"SetLineColor(8421504)"_s, u"SetLineColor(0)"_s, u"SetLineColor(255)"_s,
                                u"SetLineWidth(3)"_s, u"SetFontColor(255)"_s, u"SetLineWidth(1)"_s,
                                u"SetLineColor(0)"_s, u"SetFontColor(0)"_s, u"SetLineColor(16711680)"_s,
                                u"SetFontColor(16711680)"_s, u"SetLineColor(0)"_s, u"SetFontColor(0)"_s}));
  // "[50]" would hang from 5 mm 1 mm right of its bar side, under the cross of the recovery 90
  // at 9 mm: it goes to the bar's other side, right-aligned 1 mm left of it.
  EXPECT_EQ(p.Calls({u"DrawString"_s}), (QStringList{u"DrawString(400,500,12,\"[50]\")"_s, u"DrawString(700,1000,20,\"80\")"_s,
                                                     u"DrawString(800,500,36,\"(90)\")"_s}));
  // Nine verticals and the 5 mm lines above the bottom, inside x 11..989 and y 11..1583, in
  // pieces around the three labels' ink and 0.3 mm beside it (8 points at 80 %): "[50]" at
  // x 151..390, y 533..750, "80" at x 560..689, y 904..1077, "(90)" at x 465..785, y 265..488.
  const QStringList grid = p.CallsBetween(u"SetLineColor(8421504)"_s, u"SetLineColor(0)"_s, kLines);
  EXPECT_EQ(grid.join(u' ').toStdString(),
            QStringList({u"MoveTo(100,11)"_s,   u"LineTo(100,503)"_s,  u"MoveTo(100,780)"_s,  u"LineTo(100,1583)"_s,
                         u"MoveTo(200,11)"_s,   u"LineTo(200,503)"_s,  u"MoveTo(200,780)"_s,  u"LineTo(200,1583)"_s,
                         u"MoveTo(300,11)"_s,   u"LineTo(300,503)"_s,  u"MoveTo(300,780)"_s,  u"LineTo(300,1583)"_s,
                         u"MoveTo(400,11)"_s,   u"LineTo(400,503)"_s,  u"MoveTo(400,780)"_s,  u"LineTo(400,1583)"_s,
                         u"MoveTo(500,11)"_s,   u"LineTo(500,235)"_s,  u"MoveTo(500,518)"_s,  u"LineTo(500,874)"_s,
                         u"MoveTo(500,1107)"_s, u"LineTo(500,1583)"_s, u"MoveTo(600,11)"_s,   u"LineTo(600,235)"_s,
                         u"MoveTo(600,518)"_s,  u"LineTo(600,874)"_s,  u"MoveTo(600,1107)"_s, u"LineTo(600,1583)"_s,
                         u"MoveTo(700,11)"_s,   u"LineTo(700,235)"_s,  u"MoveTo(700,518)"_s,  u"LineTo(700,874)"_s,
                         u"MoveTo(700,1107)"_s, u"LineTo(700,1583)"_s, u"MoveTo(800,11)"_s,   u"LineTo(800,235)"_s,
                         u"MoveTo(800,518)"_s,  u"LineTo(800,1583)"_s, u"MoveTo(900,11)"_s,   u"LineTo(900,1583)"_s,
                         u"MoveTo(11,500)"_s,   u"LineTo(435,500)"_s,  u"MoveTo(815,500)"_s,  u"LineTo(989,500)"_s,
                         u"MoveTo(11,1000)"_s,  u"LineTo(461,1000)"_s, u"MoveTo(719,1000)"_s, u"LineTo(989,1000)"_s,
                         u"MoveTo(11,1500)"_s,  u"LineTo(989,1500)"_s})
                .join(u' ')
                .toStdString());
  EXPECT_FALSE(p.Log->Facade->IsClipping());
}

TEST(CoreGraphColumn, PointLinesClippedWithCirclesCrossesAndArrowsBeyond100) {
  const std::initializer_list<TItem> values{{1, 80}, {2, 120}, {3, kNoValueInt}, {4, 71}, {5, 70}};
  TColumnRecorderPage p(ctCoreAndRqd, 1000);
  p.Setting.core_and_rqd.show_rqd = false;
  DrawCoreLengthRQDColumn(*p.Log, p.Column, CoreDocument({}, values, values).DataLists);
  const QStringList only{u"MoveTo"_s, u"LineTo"_s, u"Circle"_s, u"DrawString"_s};
  // The line from 80 to 120 is cut at the right edge; the unset item breaks the line. The two
  // arrows at 1.5 m share their depth: their labels stand apart, clear of both arrows (see
  // ArrowLabelsStandClearOfTheirArrows).
  QStringList length = p.CallsBetween(u"SetLineWidth(1)"_s, u"SetLineColor(16711680)"_s, only);
  QStringList recovery = p.CallsBetween(u"SetLineColor(16711680)"_s, u"SetLineColor(0)"_s, only);
  ExpectArrowLabelsApart(length, p.Recorder->Calls(), 1000, 1500, {u"120"_s, u"(120)"_s});
  ExpectArrowLabelsApart(recovery, p.Recorder->Calls(), 1000, 1500, {u"120"_s, u"(120)"_s});
  EXPECT_EQ(CallLines(length),
            CallLines(QStringList{u"MoveTo(800,500)"_s, u"LineTo(1000,1000)"_s, u"MoveTo(710,3500)"_s, u"LineTo(700,4500)"_s,
                         u"Circle(800,500,50,1)"_s, u"DrawString(700,500,20,\"80\")"_s, u"MoveTo(800,1500)"_s,
                         u"LineTo(1000,1500)"_s, u"LineTo(950,1450)"_s, u"DrawString(120)"_s,
                         u"Circle(710,3500,50,1)"_s, u"DrawString(610,3500,20,\"71\")"_s, u"Circle(700,4500,50,1)"_s,
                         u"DrawString(800,4500,17,\"70\")"_s}));
  // The recovery list leaves the record without a rate out: 120 joins 71 directly. Its labels
  // above the middle of an interval whose maximum core length is labelled level with it end
  // half the 8 point text height (1.41 mm) higher, clear of that label.
  EXPECT_EQ(CallLines(recovery),
            CallLines(QStringList{u"MoveTo(800,500)"_s, u"LineTo(1000,1000)"_s, u"MoveTo(1000,2112)"_s, u"LineTo(710,3000)"_s,
                       u"MoveTo(710,3000)"_s, u"LineTo(700,4500)"_s, u"MoveTo(750,450)"_s, u"LineTo(850,550)"_s,
                       u"MoveTo(850,450)"_s, u"LineTo(750,550)"_s, u"DrawString(700,359,36,\"(80)\")"_s,
                       u"MoveTo(800,1500)"_s, u"LineTo(1000,1500)"_s, u"LineTo(950,1450)"_s,
                       u"DrawString((120))"_s, u"MoveTo(660,2950)"_s, u"LineTo(760,3050)"_s,
                       u"MoveTo(760,2950)"_s, u"LineTo(660,3050)"_s, u"DrawString(610,3000,36,\"(71)\")"_s,
                       u"MoveTo(650,4450)"_s, u"LineTo(750,4550)"_s, u"MoveTo(750,4450)"_s, u"LineTo(650,4550)"_s,
                       u"DrawString(600,4359,36,\"(70)\")"_s}));
}

// A label written right of its point where a recovery's cross of the same interval stands goes
// to the point's other side, right-aligned left of it, its ink (8 points at 80 %) kept inside
// the column's clip (x 11 to 989) by the 0.3 mm the lines keep beside a label, as near its
// point as that allows; where that is not left of the point, it stays where it was.
TEST(CoreGraphColumn, LabelUnderTheRecoveryCrossGoesToItsPointsOtherSideInsideTheColumn) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  struct TCase {
    const char* Name;
    int Rqd, MaxLength, Recovery;  // -1: the series is not shown
    bool Moved;
    QString Text;
  };
  const TCase cases[] = {
      // Circle at x 300, cross at 330..430 over "30" written from 400; 1 mm left of the circle
      // the text would start left of the column.
      {"length-label-near-the-left-edge", -1, 30, 38, true, u"30"_s},
      // Bar side at x 450, cross at 550..650 over "[45]" written from 550.
      {"rqd-label-near-the-left-edge", 45, -1, 60, true, u"[45]"_s},
      // Circle at x 20, cross at 50..150 over "2" written from 120; left of x 20 no room.
      {"no-room-left-of-the-point", -1, 2, 10, false, u"2"_s},
  };
  for (const TCase& t : cases) {
    TColumnRecorderPage p(ctCoreAndRqd, 1000);
    TViewerCoreRqdSetting& s = p.Setting.core_and_rqd;
    s.show_rqd = t.Rqd >= 0;
    s.show_max_core_length = t.MaxLength >= 0;
    TBoringLogData doc = CoreDocument({}, {}, {{1, t.Recovery}});
    TCoreLengthInfo c;
    c.Depth = Metres(1);
    if (t.Rqd >= 0) c.RQD = t.Rqd;
    if (t.MaxLength >= 0) c.MaxCoreLength = t.MaxLength;
    doc.DataLists.CoreLengthInfos.push_back(c);
    DrawCoreLengthRQDColumn(*p.Log, p.Column, doc.DataLists);
    const QList<TZrDrawCall> calls = p.Recorder->Calls();
    const auto label = std::find_if(calls.begin(), calls.end(), [&](const TZrDrawCall& c) {
      return c.Name == u"DrawString" && c.Text == t.Text;
    });
    ASSERT_NE(label, calls.end()) << t.Name;
    const int pointX = t.Rqd >= 0 ? t.Rqd * 10 : t.MaxLength * 10;
    const int align = label->Args[2];
    const QRect ink = TextInkBox({1, 8, 80}, label->Args[0], label->Args[1], align, label->Text);
    if (!t.Moved) {
      EXPECT_EQ(align & 7, 1) << t.Name;
      EXPECT_EQ(label->Args[0], pointX + 100) << t.Name;
      continue;
    }
    EXPECT_EQ(align & 7, 4) << t.Name;
    EXPECT_LT(label->Args[0], pointX) << t.Name;
    EXPECT_GE(ink.left(), 41) << t.Name;
    EXPECT_LE(ink.right(), 1000 - 41) << t.Name;
    // Clear of the cross (0.5 mm each side of the recovery's x at 5 mm, the line's half width
    // more) and no further right than the clip needs: 1 mm left of the point, or its ink at 41.
    const QRect cross(QPoint(t.Recovery * 10 - 57, 500 - 57), QPoint(t.Recovery * 10 + 57, 500 + 57));
    EXPECT_FALSE(ink.intersects(cross)) << t.Name;
    EXPECT_TRUE(label->Args[0] == pointX - 100 || ink.left() == 41) << t.Name << " at " << label->Args[0];
  }
}

// The label of a value beyond 100 at the arrow on the right edge: right-aligned 1 mm left of the
// shaft's start (x 700 in a column 1000 wide), else below the shaft, right-aligned 20 inside the
// edge, its top just below the arrow's ink (y 1500 + 7 + 1), else above the arrow, its foot just
// above the ink, else left of the shaft a label's height above or below its line, whichever is
// first clear of the markers and the other labels; else where it was, over the shaft. Two
// arrows of one depth: the labels stand apart, clear of both arrows.
TEST(CoreGraphColumn, ArrowLabelsStandClearOfTheirArrows) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  struct TCase {
    const char* Name;
    int MaxLength, Recovery;  // at 2 m, after 80 at 1 m; -1: the series is not shown
    QStringList Labels;
  };
  const TCase cases[] = {
      {"length-120", 120, -1, {u"DrawString(700,1500,20,\"120\")"_s}},
      {"recovery-120", -1, 120, {u"DrawString(700,1500,20,\"(120)\")"_s}},
      // The recovery's 100 % cross at the edge, its label left of it and above the middle.
      {"length-580-recovery-100", 580, 100, {u"DrawString(700,1500,20,\"580\")"_s, u"DrawString(900,1359,36,\"(100)\")"_s}},
      // The circle at 350..450 where the label would stand left of the shaft: below it (and the
      // "40" that "(120)" stood over at first goes to its circle's other side).
      {"length-40-recovery-120", 40, 120, {u"DrawString(300,1500,20,\"40\")"_s, u"DrawString(980,1508,12,\"(120)\")"_s}},
      // Two arrows of one depth: apart, wherever that puts them.
      {"both-120", 120, 120, {}},
  };
  for (const TCase& t : cases) {
    TColumnRecorderPage p(ctCoreAndRqd, 1000);
    TViewerCoreRqdSetting& s = p.Setting.core_and_rqd;
    s.show_rqd = false;
    s.show_max_core_length = t.MaxLength >= 0;
    s.show_core_aquisition = t.Recovery >= 0;
    DrawCoreLengthRQDColumn(*p.Log, p.Column,
                            CoreDocument({}, {{1, 80}, {2, t.MaxLength}}, {{1, 80}, {2, t.Recovery}}).DataLists);
    if (t.Labels.isEmpty()) {
      QStringList calls = p.Calls({u"DrawString"_s});
      ExpectArrowLabelsApart(calls, p.Recorder->Calls(), 1000, 1500, {u"120"_s, u"(120)"_s});
      continue;
    }
    QStringList labels;
    for (const QString& call : p.Calls({u"DrawString"_s}))
      if (call.contains(u",1500,"_s) || call.contains(u",1508,"_s) || call.contains(u",1359,"_s)) labels << call;
    EXPECT_EQ(labels, t.Labels) << t.Name;
  }
  // The "60" beside its circle above the arrows blocks the place above them, and the "(120)" as
  // first drawn the other places of the "120", which stays; the "(120)" goes left of its shaft
  // below its line, and the second pass takes the "120" left of its shaft.
  TColumnRecorderPage p(ctCoreAndRqd, 1000);
  p.Setting.core_and_rqd.show_rqd = false;
  DrawCoreLengthRQDColumn(*p.Log, p.Column, CoreDocument({}, {{1.1, 80}, {1.3, 60}, {1.7, 120}}, {{1, 80}, {2, 120}}).DataLists);
  QStringList calls = p.Calls({u"DrawString"_s});
  ExpectArrowLabelsApart(calls, p.Recorder->Calls(), 1000, 1500, {u"120"_s, u"(120)"_s});
}

TEST(CoreGraphColumn, PointLineEndsAtTheLogBottom) {
  TColumnRecorderPage p(ctCoreAndRqd, 1000);
  p.Setting.core_and_rqd.show_rqd = p.Setting.core_and_rqd.show_core_aquisition = false;
  DrawCoreLengthRQDColumn(*p.Log, p.Column, CoreDocument({}, {{18, 50}, {24, 60}, {30, 70}}).DataLists);
  EXPECT_EQ(p.CallsBetween(u"SetLineWidth(1)"_s, QString(), {u"MoveTo"_s, u"LineTo"_s, u"Circle"_s}),
            (QStringList{u"MoveTo(500,9000)"_s, u"LineTo(600,19000)"_s, u"Circle(500,9000,50,1)"_s,
                         u"Circle(600,19000,50,1)"_s}));
}

TEST(CoreGraphColumn, OneMetreLimitInsertsUnsetItemsAboveLongRanges) {
  std::vector<TDepthIntObject> list;
  for (auto [raw, value] : {std::pair{50000, 1}, std::pair{250000, 2}, std::pair{350000, 3}, std::pair{450001, 4}}) {
    TDepthIntObject o;
    o.Depth = TDepth(raw);
    o.Value = value;
    list.push_back(o);
  }
  ApplyOneMetreLimit(list);
  std::vector<std::pair<int, int>> got;
  for (const TDepthIntObject& o : list) got.emplace_back(o.Depth.GetValue(), o.Value);
  EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{50000, 1}, {150000, kNoValueInt}, {250000, 2}, {350000, 3},
                                                   {350001, kNoValueInt}, {450001, 4}}));
}

TEST(CoreColumns, EntriesKeepTheirFontAndLeaveColoursAndClippingAndHiddenDrawNoContent) {
  const TBoringLogData doc = CoreDocument({{1, 50}, {30, 70}}, {{1, 80}}, {{1, 120}});
  for (int kind : {ctCoreAndRqd, ctCoreAndRqd2}) {
    TColumnRecorderPage p(kind, 1000);
    DrawCoreLengthRQDColumns(*p.Log, doc);
    EXPECT_EQ(p.Calls({u"SetFontHeight"_s, u"SetFontWidthRatio"_s}),
              (QStringList{u"SetFontHeight(236)"_s, u"SetFontWidthRatio(80)"_s}));
    EXPECT_EQ(p.Calls({u"SetLineColor"_s}).last(), u"SetLineColor(0)"_s);
    EXPECT_EQ(p.Calls({u"SetFontColor"_s}).last(), u"SetFontColor(0)"_s);
    EXPECT_EQ(p.Calls({u"SetLineWidth"_s}).last(), u"SetLineWidth(1)"_s);
    EXPECT_FALSE(p.Log->Facade->IsClipping());
    p.Column->show = false;
    p.Recorder->Clear();
    DrawCoreLengthRQDColumns(*p.Log, doc);
    DrawCoreRecoveryColumns(*p.Log, doc);
    EXPECT_EQ(p.Calls().size(), 4) << p.Calls().join(u' ').toStdString();
  }
}

}  // namespace
