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
// stored order; a sample that meets no other at its middle.
TEST(SamplingColumn, NumbersOfOverlappingRangesStandApart) {
  struct TCase {
    const char* What;
    std::vector<TSampling> Samples;
    std::vector<std::pair<QString, int>> Numbers;  // each number's y as drawn
  };
  const TCase cases[] = {
      // Middles 5.225 and 5.40 m: 1.75 mm apart, each moved 1.125 mm (rounded) away.
      {"distinct ranges", {Sample(5, 5.8, u"T2-1"_s, 200), Sample(5, 5.45, u"2-5"_s, 100), Sample(8, 8.5, u"2-8"_s, 100)},
       {{u"2-5"_s, 5113}, {u"T2-1"_s, 5513}, {u"2-8"_s, 8250}}},
      // One range twice: the first stored above.
      {"identical ranges", {Sample(10, 11, u"A"_s, 200), Sample(10, 11, u"B"_s, 300)}, {{u"A"_s, 10300}, {u"B"_s, 10700}}},
      // A number without a symbol is a text high (3.5 mm), and stands clear of the circle.
      {"no symbol", {Sample(3, 3.2, u"N"_s, 350), Sample(3.2, 3.4, u"M"_s, 100)}, {{u"N"_s, 3013}, {u"M"_s, 3388}}},
  };
  for (const TCase& c : cases) {
    TBoringLogData doc;
    doc.DataLists.Samplings = c.Samples;
    TColumnRecorderPage p(ctSampling);
    p.Setting.sampling.depth_width = 800;
    p.Setting.sampling.sample_no_width = 900;
    p.Setting.sampling.sampleing_method_width = 700;
    DrawSamplingColumn(*p.Log, doc);
    QStringList expected;
    for (const auto& [number, y] : c.Numbers) expected << u"DrawStringFit(1250,%1,900,18,\"%2\")"_s.arg(y).arg(number);
    QStringList numbers;
    for (const QString& call : p.Calls({u"DrawStringFit"_s}))
      if (call.startsWith(u"DrawStringFit(1250,"_s)) numbers << call;
    EXPECT_EQ(numbers, expected) << c.What;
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
