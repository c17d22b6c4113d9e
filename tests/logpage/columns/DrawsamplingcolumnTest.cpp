// The sampling column on the recorder: the symbols of the method codes and texts, the depth
// lines and texts, numbers and circled symbols, samples cut by or below the log bottom.
#include "ColumnRecorderPage.h"
#include "Drawlogparts.h"
#include "Drawsamplingcolumn.h"
#include "Samplingcolumnsetting.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

TEST(SamplingMethodSymbol, CodesThenMethodTextAgainstTheSymbolTable) {
  const TSamplingColumnSetting defaults;
  struct TCase {
    int Code;
    QString Text;
    QString Symbol;
  };
  const TCase cases[] = {
      {100, {}, u"-"_s}, {200, {}, u"T"_s}, {250, {}, u"T"_s}, {300, {}, u"D"_s}, {400, {}, u"Tr"_s},
      {507, {}, u"F"_s}, {350, {}, {}}, {450, {}, {}}, {501, {}, {}}, {510, {}, {}},
      // Codes without words of their own search with the method text, both ways round.
      {-1, u"デニソン"_s, u"D"_s}, {-1, {}, {}}, {999, u"フォイルサンプラー"_s, u"F"_s},
      {-1, u"標準貫入試験によるサンプリング"_s, u"-"_s}, {200, u"デニソン"_s, u"T"_s}};
  for (const TCase& t : cases)
    EXPECT_EQ(SamplingMethodSymbol(t.Code, t.Text, defaults), t.Symbol) << t.Code << " " << t.Text.toStdString();

  // An empty method matches nothing; the first matching entry wins.
  TSamplingColumnSetting own;
  own.symbols = {TBoringSymbol(u"X"_s, QString()), TBoringSymbol(u"S1"_s, u"シンウォール"_s),
                 TBoringSymbol(u"S2"_s, u"シンウォールサンプラー"_s)};
  EXPECT_EQ(SamplingMethodSymbol(250, QString(), own), u"S1"_s);
  EXPECT_EQ(SamplingMethodSymbol(-1, u"その他"_s, own), QString());
}

TSampling Sample(double top, double bottom, const QString& number, int code, const QString& method = {}) {
  TSampling s;
  s.UpperDepth = Metres(top);
  s.Depth = Metres(bottom);
  s.SampleNo = number;
  s.MethodCode = code;
  s.Method = method;
  return s;
}

TEST(SamplingColumn, DepthLinesNumbersAndCircledSymbolsInDepthOrder) {
  TBoringLogData doc;
  // Stored out of depth order: the numbers and symbols are drawn down the column.
  doc.DataLists.Samplings = {Sample(2, 2.8, u"P-1"_s, 100), Sample(19.5, 21, u"D-1"_s, -1, u"デニソン"_s),
                             Sample(5, 5, u"T-1"_s, 200), Sample(10, 11, u"S-1"_s, 350),
                             Sample(22, 23, u"X-1"_s, 400)};
  TColumnRecorderPage p(ctSampling);
  p.Setting.sampling.depth_width = 800;
  p.Setting.sampling.sample_no_width = 900;
  p.Setting.sampling.sampleing_method_width = 700;
  p.Column->x0 = 3000;
  DrawSamplingColumn(*p.Log, doc);
  EXPECT_EQ(p.Calls().join(u'\n').toStdString(),
            QStringList({u"SetFontWidthRatio(100)"_s, u"SetFontHeight(236)"_s,
                         // The lines in the stored order, then the depths placed among them (none
                         // crowds here).
                         u"MoveTo(3000,2000)"_s, u"LineTo(3800,2000)"_s, u"MoveTo(3000,2800)"_s, u"LineTo(3800,2800)"_s,
                         // Across the log bottom: no bottom line or text.
                         u"MoveTo(3000,19500)"_s, u"LineTo(3800,19500)"_s,
                         // Zero thickness: both lines on one y, the depths above and below it.
                         u"MoveTo(3000,5000)"_s, u"LineTo(3800,5000)"_s, u"MoveTo(3000,5000)"_s, u"LineTo(3800,5000)"_s,
                         u"MoveTo(3000,10000)"_s, u"LineTo(3800,10000)"_s, u"MoveTo(3000,11000)"_s,
                         u"LineTo(3800,11000)"_s,
                         u"DrawStringFit(3780,1980,800,36,\"2.00\")"_s, u"DrawStringFit(3780,2820,800,12,\"2.80\")"_s,
                         u"DrawStringFit(3780,4980,800,36,\"5.00\")"_s, u"DrawStringFit(3780,5020,800,12,\"5.00\")"_s,
                         u"DrawStringFit(3780,9980,800,36,\"10.00\")"_s, u"DrawStringFit(3780,11020,800,12,\"11.00\")"_s,
                         u"DrawStringFit(3780,19480,800,36,\"19.50\")"_s,
                         u"SetFontHeight(266)"_s,
                         // The numbers and symbols down the column.
                         u"DrawStringFit(4250,2400,900,18,\"P-1\")"_s, u"Circle(5050,2400,200,0)"_s,
                         u"DrawStringFit(5050,2400,700,18,\"-\")"_s,
                         u"DrawStringFit(4250,5000,900,18,\"T-1\")"_s, u"Circle(5050,5000,200,0)"_s,
                         u"DrawStringFit(5050,5000,700,18,\"T\")"_s,
                         u"DrawStringFit(4250,10500,900,18,\"S-1\")"_s,
                         u"DrawStringFit(4250,19750,900,18,\"D-1\")"_s, u"Circle(5050,19750,200,0)"_s,
                         u"DrawStringFit(5050,19750,700,18,\"D\")"_s})
                .join(u'\n')
                .toStdString());
}

// Samples whose ranges' middles lie nearer than a circle's diameter (4 mm here): each number
// with its circled symbol moved apart the least from its middle, by the middle and then in the
// stored order; a sample that meets no other at its middle. A sample recorded again (the same
// range, number and method symbol, anywhere in the list) is drawn once, and one with neither
// number nor symbol takes no room; a depth two samples share is written once on each side of
// its line, at its place (0.2 mm above an upper line, below a lower one).
TEST(SamplingColumn, NumbersOfOverlappingRangesStandApart) {
  struct TDepthText {
    QString Text;
    int Y;
    int Align;
  };
  struct TCase {
    const char* What;
    std::vector<TSampling> Samples;
    std::vector<std::pair<QString, int>> Numbers;  // each number's y as drawn
    std::vector<int> Circles;                      // each circle's y as drawn
    std::vector<TDepthText> Depths;                // by their lines
  };
  const TCase cases[] = {
      // Middles 5.225 and 5.40 m: 1.75 mm apart, each moved 1.125 mm (rounded) away.
      {"distinct ranges",
       {Sample(5, 5.8, u"T2-1"_s, 200), Sample(5, 5.45, u"2-5"_s, 100), Sample(8, 8.5, u"2-8"_s, 100)},
       {{u"2-5"_s, 5113}, {u"T2-1"_s, 5513}, {u"2-8"_s, 8250}},
       {5113, 5513, 8250},
       {{u"5.00"_s, 4980, 36}, {u"5.45"_s, 5470, 12}, {u"5.80"_s, 5820, 12}, {u"8.00"_s, 7980, 36},
        {u"8.50"_s, 8520, 12}}},
      // One range twice with other numbers: the first stored above.
      {"identical ranges",
       {Sample(10, 11, u"A"_s, 200), Sample(10, 11, u"B"_s, 300)},
       {{u"A"_s, 10300}, {u"B"_s, 10700}},
       {10300, 10700},
       {{u"10.00"_s, 9980, 36}, {u"11.00"_s, 11020, 12}}},
      // The same number with another symbol is another sample.
      {"one number, two symbols",
       {Sample(10, 11, u"P"_s, 100), Sample(10, 11, u"P"_s, 300)},
       {{u"P"_s, 10300}, {u"P"_s, 10700}},
       {10300, 10700},
       {{u"10.00"_s, 9980, 36}, {u"11.00"_s, 11020, 12}}},
      // A number without a symbol is a text high (3.5 mm), and stands clear of the circle. The
      // 3.20 m line between the ranges has a depth on either side, each 0.26 mm too near the
      // depth of the line 2 mm off (its 2.26 mm digits): each of the four moved 0.13 mm.
      {"no symbol",
       {Sample(3, 3.2, u"N"_s, 350), Sample(3.2, 3.4, u"M"_s, 100)},
       {{u"N"_s, 3013}, {u"M"_s, 3388}},
       {3388},
       {{u"3.00"_s, 2967, 36}, {u"3.20"_s, 3193, 36}, {u"3.20"_s, 3207, 12}, {u"3.40"_s, 3433, 12}}},
      // One sample recorded three times: one mark at its middle, each depth once.
      {"three copies",
       {Sample(5, 5.45, u"2-5"_s, 100), Sample(5, 5.45, u"2-5"_s, 100), Sample(5, 5.45, u"2-5"_s, 100)},
       {{u"2-5"_s, 5225}},
       {5225},
       {{u"5.00"_s, 4980, 36}, {u"5.45"_s, 5470, 12}}},
      // A copy stored after another sample is a copy all the same.
      {"a copy further on",
       {Sample(5, 5.45, u"2-5"_s, 100), Sample(8, 8.5, u"2-8"_s, 100), Sample(5, 5.45, u"2-5"_s, 100)},
       {{u"2-5"_s, 5225}, {u"2-8"_s, 8250}},
       {5225, 8250},
       {{u"5.00"_s, 4980, 36}, {u"5.45"_s, 5470, 12}, {u"8.00"_s, 7980, 36}, {u"8.50"_s, 8520, 12}}},
      // Codes 200 and 250 both draw "T": one sample.
      {"two codes of one symbol",
       {Sample(10, 11, u"T-1"_s, 200), Sample(10, 11, u"T-1"_s, 250)},
       {{u"T-1"_s, 10500}},
       {10500},
       {{u"10.00"_s, 9980, 36}, {u"11.00"_s, 11020, 12}}},
      // A record with no number and no symbol draws its depths only (once, where another has
      // them): the sample beside it stays at its middle.
      {"a record that draws nothing",
       {Sample(5, 5.45, u"2-5"_s, 100), Sample(5, 5.45, {}, 999), Sample(12, 12.5, {}, 999)},
       {{u"2-5"_s, 5225}},
       {5225},
       {{u"5.00"_s, 4980, 36}, {u"5.45"_s, 5470, 12}, {u"12.00"_s, 11980, 36}, {u"12.50"_s, 12520, 12}}},
      // A symbol without a number still takes its room.
      {"a symbol without a number",
       {Sample(10, 11, u"A"_s, 200), Sample(10, 11, {}, 300)},
       {{u"A"_s, 10300}},
       {10300, 10700},
       {{u"10.00"_s, 9980, 36}, {u"11.00"_s, 11020, 12}}},
  };
  for (const TCase& c : cases) {
    TBoringLogData doc;
    doc.DataLists.Samplings = c.Samples;
    TColumnRecorderPage p(ctSampling);
    p.Setting.sampling.depth_width = 800;
    p.Setting.sampling.sample_no_width = 900;
    p.Setting.sampling.sampleing_method_width = 700;
    DrawSamplingColumn(*p.Log, doc);
    QStringList expected, expectedDepths, expectedCircles;
    for (const auto& [number, y] : c.Numbers) expected << u"DrawStringFit(1250,%1,900,18,\"%2\")"_s.arg(y).arg(number);
    for (const TDepthText& d : c.Depths)
      expectedDepths << u"DrawStringFit(780,%1,800,%2,\"%3\")"_s.arg(d.Y).arg(d.Align).arg(d.Text);
    for (int y : c.Circles) expectedCircles << u"Circle(2050,%1,200,0)"_s.arg(y);
    QStringList numbers, depths;
    for (const QString& call : p.Calls({u"DrawStringFit"_s})) {
      if (call.startsWith(u"DrawStringFit(1250,"_s)) numbers << call;
      if (call.startsWith(u"DrawStringFit(780,"_s)) depths << call;
    }
    EXPECT_EQ(numbers, expected) << c.What;
    EXPECT_EQ(p.Calls({u"Circle"_s}), expectedCircles) << c.What;
    EXPECT_EQ(depths, expectedDepths) << c.What;
  }
}

TEST(SamplingColumn, SmallPageCircleAndFontsAndHiddenColumnDrawsNothing) {
  TBoringLogData doc;
  doc.DataLists.Samplings = {Sample(2, 3, u"1"_s, 400)};
  TColumnRecorderPage p(ctSampling);
  p.Setting.sampling.depth_width = 800;
  p.Setting.sampling.sample_no_width = 900;
  p.Setting.sampling.sampleing_method_width = 700;
  p.Log->PageSize = 1;
  DrawSamplingColumn(*p.Log, doc);
  EXPECT_EQ(p.Calls({u"SetFontHeight"_s, u"Circle"_s}),
            (QStringList{u"SetFontHeight(177)"_s, u"SetFontHeight(207)"_s, u"Circle(2050,2500,150,0)"_s}));
  p.Column->show = false;
  p.Recorder->Clear();
  DrawSamplingColumn(*p.Log, doc);
  EXPECT_TRUE(p.Calls().isEmpty());
}

}  // namespace
