// The test and sampling column of the simplified log on the recording back end: the hatched
// range marks, their labels and which tests and samples are marked.

#include "SLogPageFixture.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {

TDepth M(double metres) { return TDepth(metres); }

QStringList BoxCalls(TSLogTestLog& t, int x, double top, double bottom, int width) {
  t.Log->SetSetting(&t.Setting, &t.Correction);
  t.Recorder->Clear();
  t.Log->DrawRangeBox(x, M(top), M(bottom), width);
  return t.Calls();
}

TEST(SLogRangeBox, HatchRunsAt45DegreesInsideTheBox) {
  TSLogTestLog t;
  const int x = 1000;
  const QStringList calls = BoxCalls(t, x, 0, 0.5, 100);
  // Lines from the left side (j 1..9), then from the bottom side (j 10, 11).
  ASSERT_EQ(calls.size(), 2 * 11 + 1);
  EXPECT_EQ(calls.mid(0, 4), (QStringList{u"MoveTo(1000,50)"_s, u"LineTo(1050,0)"_s, u"MoveTo(1000,100)"_s,
                                          u"LineTo(1088,12)"_s}));
  EXPECT_EQ(calls.mid(16, 2), (QStringList{u"MoveTo(1000,450)"_s, u"LineTo(1088,362)"_s}));
  EXPECT_EQ(calls.mid(18, 5), (QStringList{u"MoveTo(1000,500)"_s, u"LineTo(1088,412)"_s, u"MoveTo(1050,500)"_s,
                                           u"LineTo(1088,462)"_s, u"Rectangle(1000,0,100,500,0)"_s}));
  // 0.5 mm or less on paper: the outline only.
  EXPECT_EQ(BoxCalls(t, 0, 1, 1.005, 100), QStringList{u"Rectangle(0,1000,100,5,0)"_s});
}

TEST(SLogRangeBox, LowBoxKeepsEveryLineInside) {
  TSLogTestLog t;
  // 1 mm high, 3 mm wide: hatch width 288, lines clipped at the bottom and at the right.
  const QStringList calls = BoxCalls(t, 0, 0, 0.1, 300);
  ASSERT_FALSE(calls.isEmpty());
  for (qsizetype i = 0; i + 1 < calls.size(); i += 2) {
    SCOPED_TRACE(calls[i].toStdString());
    const QStringList from = calls[i].section(u'(', 1).chopped(1).split(u',');
    const QStringList to = calls[i + 1].section(u'(', 1).chopped(1).split(u',');
    const int x1 = from[0].toInt(), y1 = from[1].toInt(), x2 = to[0].toInt(), y2 = to[1].toInt();
    EXPECT_EQ(x2 - x1, y1 - y2);  // 45°
    EXPECT_TRUE(x1 >= 0 && x2 <= 288 && y2 >= 0 && y1 <= 100);
  }
  EXPECT_EQ(calls[calls.size() - 3], u"MoveTo(250,100)"_s);
  EXPECT_EQ(calls[calls.size() - 2], u"LineTo(288,62)"_s);
  // DXF hatches the full width.
  TSLogTestLog dxf(2);
  dxf.Log->SetSetting(&dxf.Setting, &dxf.Correction);
  dxf.Log->SetDrawType(2);
  dxf.Recorder->Clear();
  dxf.Log->DrawRangeBox(0, M(0), M(0.5), 100);
  EXPECT_EQ(dxf.Calls()[3], u"LineTo(10000,0)"_s);
}

TEST(SLogRangeBox, TextAtTheMiddleOnlyWhenShown) {
  TSLogTestLog t;
  t.Log->SetSetting(&t.Setting, &t.Correction);
  t.Log->DrawRangeText(100, M(3), M(3.45), 500, u"試料"_s);
  EXPECT_TRUE(t.Calls().isEmpty());
  t.Setting.test_sampling.show_text = true;
  t.Log->DrawRangeText(100, M(3), M(3.45), 500, u"試料"_s);
  EXPECT_EQ(t.Calls(), QStringList{u"DrawStringFit(100,3225,500,17,\"試料\")"_s});
}

// --- the column ---

template <typename T>
T Range(TDepth top, TDepth bottom) {
  T item;
  item.UpperDepth = top;
  item.Depth = bottom;
  return item;
}

QStringList ColumnCalls(TSLogTestLog& t, const TBoringLogData& doc, bool& drawn, const QStringList& only) {
  t.Log->SetSetting(&t.Setting, &t.Correction);
  t.Recorder->Clear();
  t.Log->DrawTestAndSampling(doc, true, drawn);
  return t.Calls(only);
}

TEST(SLogTestAndSampling, MarksLabelsAndUnsetDepths) {
  TSLogTestLog t;
  t.Setting.test_sampling.show_text = true;
  t.Setting.test_sampling.x0 = 0;
  TBoringLogData doc;
  TSampling sample = Range<TSampling>(M(1), M(1.5));
  sample.SampleNo = u"T-1"_s;
  doc.DataLists.Samplings = {sample, Range<TSampling>(TDepth(), M(2)), Range<TSampling>(M(2), TDepth())};
  TPoreLoading loading;
  loading.Depth = M(0.1);
  doc.DataLists.PoreLoadings = {loading};
  bool drawn = false;
  const QStringList calls =
      ColumnCalls(t, doc, drawn, {u"Rectangle"_s, u"DrawStringFit"_s, u"SetBrushColor"_s});
  EXPECT_EQ(calls, (QStringList{u"SetBrushColor(0)"_s, u"Rectangle(0,1000,100,500,1)"_s,
                                u"SetBrushColor(16777215)"_s, u"DrawStringFit(100,1250,500,17,\"T-1\")"_s,
                                u"Rectangle(0,-200,100,600,0)"_s,
                                u"DrawStringFit(100,100,500,17,\"孔内載荷試験\")"_s}));
  EXPECT_TRUE(drawn);
  EXPECT_EQ(t.Log->XCursor, 100);
  // Without texts: marks only.
  t.Setting.test_sampling.show_text = false;
  EXPECT_TRUE(ColumnCalls(t, doc, drawn, {u"DrawStringFit"_s}).isEmpty());
  // Hidden: nothing, and the flag untouched.
  t.Setting.test_sampling.show = false;
  drawn = false;
  EXPECT_TRUE(ColumnCalls(t, doc, drawn, {}).isEmpty());
  EXPECT_FALSE(drawn);
}

TEST(SLogTestAndSampling, TestsWithTheirOwnGraphAreLeftOut) {
  TSLogTestLog t;
  t.Setting.test_sampling.show_sampling = false;
  TBoringLogData doc;
  TSPT spt = Range<TSPT>(M(1), M(1.3));
  doc.DataLists.SPTs = {spt};
  bool drawn = false;
  t.Setting.n_value.show = true;
  EXPECT_TRUE(ColumnCalls(t, doc, drawn, {u"Rectangle"_s}).isEmpty());
  t.Setting.n_value.show = false;
  // No penetration recorded: still marked, with an empty range.
  EXPECT_EQ(ColumnCalls(t, doc, drawn, {u"Rectangle"_s}), QStringList{u"Rectangle(0,1000,100,0,0)"_s});
}

}  // namespace
