// Value types: parsing, text forms, rounding and carry, ordering, no-value marks.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Basicdataobject.h"
#include "ZrMessage.h"
#include "ZrTestSupport.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kNone = kNoValueInt;

}  // namespace

// ---- integers ----

TEST(IntegerValues, TextConversionGivesNoValueForAnythingButAnInteger) {
  struct Case {
    const char16_t* text;
    int expected;
  } cases[] = {
      {u"12", 12},       {u"-7", -7},          {u"+5", 5},
      {u"  42", 42},     {u"", kNone},         {u"12 ", kNone},
      {u"1.5", kNone},   {u"abc", kNone},      {u"-", kNone},
      {u"2147483647", 2147483647},             {u"2147483648", kNone},
      {u"-2147483648", -2147483647 - 1},       {u"-2147483649", kNone},
  };
  for (const auto& c : cases) {
    TaInt a(99);
    a = QString::fromUtf16(c.text);
    EXPECT_EQ(a.GetValue(), c.expected) << QString::fromUtf16(c.text).toStdString();
    TTaggedInt t(99, kTagUser);
    t.SetText(QString::fromUtf16(c.text));
    EXPECT_EQ(t.GetValue(), c.expected);
  }
}

TEST(IntegerValues, TextShowsEmptyWithoutValueAndSignForNegatives) {
  EXPECT_EQ(TaInt().GetText(), QString());
  EXPECT_EQ(TaInt(-12).GetText(), u"-12");
  EXPECT_EQ(TaInt(0).GetText(), u"0");
  EXPECT_EQ(TTaggedInt(305, kTagUser).GetText(), u"305");
  EXPECT_EQ(TaInt(7).FormatText(u"0000"_s), u"0007");
  EXPECT_EQ(TaInt().FormatText(u"0000"_s), QString());
  EXPECT_EQ(TaInt(7).GetKind(), 0x102);
  EXPECT_EQ(TTaggedInt().GetKind(), 0x103);
}

TEST(IntegerValues, TaggedIntAssignmentResetsTagToAutomatic) {
  TTaggedInt t(5, kTagUser);
  t = 300;
  EXPECT_EQ(t.GetValue(), 300);
  EXPECT_EQ(t.GetTag(), kTagAuto);
  t.SetTag(kTagUser);
  t = kNone;
  EXPECT_TRUE(t.IsNoValue());
  EXPECT_EQ(t.GetTag(), kTagAuto);
  t.SetTag(kTagOther);
  t = u"17"_s;
  EXPECT_EQ(t.GetValue(), 17);
  EXPECT_EQ(t.GetTag(), kTagAuto);
  // Copy keeps the tag.
  t.SetTag(kTagUser);
  TTaggedInt copy(t);
  EXPECT_EQ(copy.GetTag(), kTagUser);
  EXPECT_EQ(copy.GetValue(), 17);
}

// ---- fixed point ----

TEST(FixFloatText, DepthTextsParseWithHalfUpRounding) {
  struct Case {
    const char16_t* text;
    int expected;
  } cases[] = {
      {u" 12.345 ", 1234500},  {u"12.3456789", 1234568}, {u"-0.000004", 0},
      {u".5", 50000},          {u"+3", 300000},          {u"", kNone},
      {u"\t\r\n", kNone},      {u"-1.5", -150000},       {u"0.999995", 100000},
      {u"9.999999", 1000000},  {u"-9.999995", -1000000}, {u"1.", 100000},
      {u"21474.83647", 2147483647},                      {u"-0", 0},
      {u"-21474.83648", -2147483647 - 1},
  };
  for (const auto& c : cases) {
    TDepth d(123);
    d.SetText(QString::fromUtf16(c.text));
    EXPECT_EQ(d.GetValue(), c.expected) << QString::fromUtf16(c.text).toStdString();
  }
}

TEST(FixFloatText, TextThatIsNoNumberOrDoesNotFitRaisesAndKeepsOldValue) {
  const char16_t* bad[] = {u"abc", u"-",       u".",        u"1.2x",     u"1.23456x",  u"--5",
                           u"1e5", u"1,5",     u"30000",    u"-30000.5", u"21474.83648",
                           u"1 2", u"12345678901234567890", u"-21474.8364"};
  for (const char16_t* text : bad) {
    TDepth d(4200);
    EXPECT_THROW(d.SetText(QString::fromUtf16(text)), EZrConvertError) << QString::fromUtf16(text).toStdString();
    EXPECT_EQ(d.GetValue(), 4200);
  }
  // The two-place type reaches further before it overflows.
  TFixFloat f(2, 1);
  f = u"30000"_s;
  EXPECT_EQ(f.GetValue(), 3000000);
  EXPECT_THROW(f = u"30000000"_s, EZrConvertError);
  EXPECT_EQ(f.GetValue(), 3000000);
}

TEST(FixFloatText, FormatDecimalsRoundsHalfUpWithCarryAndKeepsNegativeZero) {
  struct Case {
    int places;
    int value;
    int n;
    const char16_t* expected;
  } cases[] = {
      {5, 1234567, 2, u"12.35"},   {5, -995, 2, u"-0.01"},      {5, 99999, 2, u"1.00"},
      {5, 150000, 7, u"1.5000000"}, {5, 1234567, 0, u"12"},      {3, -996, 2, u"-1.00"},
      {3, -4, 2, u"-0.00"},         {1, 27, 0, u"2"},            {1, -5, 0, u"-0"},
      {5, -1234567, 2, u"-12.35"},  {2, 150, 2, u"1.50"},        {2, -99950, 1, u"-999.5"},
      {2, 99995, 1, u"1000.0"},     {2, -99995, 1, u"-1000.0"},  {2, 12, 16, u"0.1200000000000000"},
      {8, 5, 3, u"0.000"},          {3, 1999, 2, u"2.00"},       {5, 0, 2, u"0.00"},
  };
  for (const auto& c : cases) {
    const TFixFloat f(static_cast<unsigned short>(c.places), c.value);
    EXPECT_EQ(f.FormatDecimals(c.n), QString::fromUtf16(c.expected)) << c.places << " " << c.value << " " << c.n;
  }
  EXPECT_EQ(TFixFloat(2).FormatDecimals(2), QString());
  EXPECT_EQ(TFixFloat(2, -150).GetText(), u"-1.50");
}

TEST(FixFloatText, FormatDecimalsOutsideRangeWarnsAndStillFormats) {
  TZrMessageRecorder recorder;
  const TFixFloat f(2, 125);
  EXPECT_EQ(f.FormatDecimals(-1), u"1");
  EXPECT_EQ(f.FormatDecimals(17), u"1.2500000000000000");
  ASSERT_EQ(recorder.Count(), 2);
  EXPECT_EQ(recorder.Texts()[0], u"浮動小数点文字列の指定桁数が異常です.弊社までご連絡ください");
}

TEST(FixFloatText, DepthTextCutsToTwoDecimalsWithoutRounding) {
  struct Case {
    int value;
    const char16_t* text;
  } cases[] = {{1234567, u"12.34"}, {-50000, u"-0.50"}, {99999, u"0.99"}, {0, u"0.00"},
               {-1, u"-0.00"},      {kNone, u""},       {-1234567, u"-12.34"}};
  for (const auto& c : cases) EXPECT_EQ(TDepth(c.value).GetText(), QString::fromUtf16(c.text)) << c.value;
  EXPECT_EQ(TDepth(1234567).FormatDecimals(2), u"12.35");
}

TEST(FixFloatText, RoundTripOfDepthTextsIsExact) {
  for (const char16_t* text : {u"0.00", u"-0.50", u"12.34", u"21474.83", u"-21474.83", u"3.10"}) {
    const TDepth d{QString::fromUtf16(text)};
    EXPECT_EQ(d.GetText(), QString::fromUtf16(text));
  }
}

TEST(FixFloatNumbers, DoubleAndIntegerConversions) {
  TFixFloat f(2);
  f = 0.125;  // exactly 12.5 hundredths: half away from zero
  EXPECT_EQ(f.GetValue(), 13);
  f = -0.125;
  EXPECT_EQ(f.GetValue(), -13);
  f = -2.5;
  EXPECT_EQ(f.GetValue(), -250);
  f.SetDouble(-0.005);
  EXPECT_EQ(f.GetValue(), -1);  // half away from zero
  f.SetDouble(kNoValueDouble);
  EXPECT_TRUE(f.IsNoValue());
  f.SetDouble(1e12);  // far outside the store
  EXPECT_TRUE(f.IsNoValue());
  f.SetInt(-3);
  EXPECT_EQ(f.GetValue(), -300);
  f.SetInt(kNone);
  EXPECT_TRUE(f.IsNoValue());
  TDepth d;
  d.SetInt(30000);  // 3e9 units does not fit
  EXPECT_TRUE(d.IsNoValue());

  const TFixFloat g(3, -1250);
  EXPECT_DOUBLE_EQ(g.GetDouble(), -1.25);
  EXPECT_EQ(g.GetIntPart(), -1);
  EXPECT_EQ(g.GetFracPart(), 250);
  EXPECT_TRUE(IsNoValueDouble(TFixFloat(3).GetDouble()));

  TMeter m;
  m.SetMillimetres(1234);
  EXPECT_EQ(m.GetValue(), 123400);
  EXPECT_EQ(TMeter(-12399).GetMillimetres(), -123);
  EXPECT_EQ(TMeter().GetMillimetres(), kNone);
}

TEST(FixFloatNumbers, ConstructorRejectsPlacesOutsideOneToEight) {
  EXPECT_THROW(TFixFloat(0), bool);
  EXPECT_THROW(TFixFloat(9), bool);
  EXPECT_THROW(TExponential(0), bool);
  EXPECT_NO_THROW(TFixFloat(8));
  EXPECT_EQ(TDepth().GetKind(), 0x11202);
  EXPECT_EQ(TDepth(u"1"_s).GetKind(), 0x1202);
  EXPECT_EQ(TMeter().GetPlaces(), 5);
}

TEST(FixFloatNumbers, AssignmentTakesOverTheOtherScale) {
  TFixFloat a(2, 150);
  const TFixFloat b(5, 123456, 0x1202);
  a = b;
  EXPECT_EQ(a.GetPlaces(), 5);
  EXPECT_EQ(a.GetValue(), 123456);
  EXPECT_EQ(a.GetKind(), 0x1202);
}

// ---- ordering ----

TEST(FixFloatOrder, AllComparisonsAgreeAcrossDifferentPlaces) {
  // {places, value} pairs with the expected sign of a - b.
  struct Case {
    int pa, va, pb, vb, order;
  } cases[] = {
      {1, 15, 2, 150, 0},      // 1.5 vs 1.50
      {2, 150, 1, 15, 0},      // 1.50 vs 1.5
      {1, -15, 2, -150, 0},    // -1.5 vs -1.50
      {1, 15, 2, 15, 1},       // 1.5 vs 0.15
      {1, 14, 2, 149, -1},     // 1.4 vs 1.49
      {2, -149, 1, -14, -1},   // -1.49 vs -1.4
      {1, 0, 2, -1, 1},        // 0 vs -0.01
      {5, 250000, 2, 250, 0},  // 2.50000 vs 2.50
      {2, 250, 5, 250, 1},     // 2.50 vs 0.00250 (same stored integer)
      {8, 1, 1, 0, 1},         // 0.00000001 vs 0
      {1, kNone, 2, -99999, -1},
      {2, 5, 1, kNone, 1},
      {1, kNone, 5, kNone, 0},
  };
  for (const auto& c : cases) {
    const TFixFloat a(static_cast<unsigned short>(c.pa), c.va), b(static_cast<unsigned short>(c.pb), c.vb);
    SCOPED_TRACE(::testing::Message() << c.pa << "/" << c.va << " vs " << c.pb << "/" << c.vb);
    EXPECT_EQ(TFixFloat::Compare(a, b), c.order);
    EXPECT_EQ(a < b, c.order < 0);
    EXPECT_EQ(a > b, c.order > 0);
    EXPECT_EQ(a <= b, c.order <= 0);
    EXPECT_EQ(a >= b, c.order >= 0);
    EXPECT_EQ(b < a, c.order > 0);
  }
}

TEST(FixFloatOrder, ComparisonWithWholeNumber) {
  struct Case {
    int places, value, n;
    bool less;
  } cases[] = {
      {1, -5, 0, true},    {1, -15, -1, true},  {1, 15, 1, false}, {1, 10, 1, false},
      {1, -15, -2, false}, {2, 199, 2, true},   {1, -10, -1, false}, {1, kNone, -5, true},
      {1, 0, kNone, false}, {1, kNone, kNone, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TFixFloat(static_cast<unsigned short>(c.places), c.value) < c.n, c.less)
        << c.places << " " << c.value << " " << c.n;
}

TEST(FixFloatOrder, DepthEqualityFollowsTheOrder) {
  TFixFloat two(2, 250);
  TDepth a(250000), b(250000), c(250001);
  EXPECT_TRUE(a == b);
  EXPECT_TRUE(a != c);
  TDepth scaled;
  static_cast<TFixFloat&>(scaled) = two;  // 2.50 held with two places
  EXPECT_TRUE(scaled == a);
  EXPECT_TRUE(TDepth() == TDepth());
  EXPECT_TRUE(TDepth() != TDepth(0));
}

TEST(FixFloatOrder, SortingUnsetDepthsKeepsEveryElementAndPutsThemFirst) {
  std::vector<TDepth> depths;
  for (int i = 0; i < 40; ++i) depths.emplace_back();
  std::sort(depths.begin(), depths.end());
  EXPECT_EQ(depths.size(), 40u);
  depths.emplace_back(500);
  depths.emplace_back(-100);
  depths.emplace_back();
  std::sort(depths.begin(), depths.end());
  ASSERT_EQ(depths.size(), 43u);
  for (int i = 0; i < 41; ++i) EXPECT_TRUE(depths[i].IsNoValue());
  EXPECT_EQ(depths[41].GetValue(), -100);
  EXPECT_EQ(depths[42].GetValue(), 500);
}

// ---- exponential ----

TEST(ExponentialText, ParseNormalisesToOneDigitBeforeThePoint) {
  struct Case {
    const char16_t* text;
    int mantissa;
    int exponent;
    const char16_t* shown;
  } cases[] = {
      {u"1.2e-5", 120, -5, u"1.20E-05"},   {u"125", 125, 2, u"1.25E+02"},
      {u"12.5", 125, 1, u"1.25E+01"},      {u"0.05", 5, 0, u"0.05E+00"},
      {u"0.001", 100, -3, u"1.00E-03"},    {u"0.0012345", 123, -3, u"1.23E-03"},
      {u"0.009", 900, -3, u"9.00E-03"},    {u".001", 100, -3, u"1.00E-03"},
      {u"0.125", 125, -1, u"1.25E-01"},    {u"0.5", 50, 0, u"0.50E+00"},
      {u"-3.456E+2", -346, 2, u"-3.46E+02"}, {u" 7 ", 700, 0, u"7.00E+00"},
      {u"1234.5e-10", 123, -7, u"1.23E-07"}, {u"0", 0, 0, u"0.00E+00"},
      {u"9.999", 1000, 0, u"10.00E+00"},   {u"-0.001", -100, -3, u"-1.00E-03"},
      {u"00.001", 100, -3, u"1.00E-03"},   {u"2e3", 200, 3, u"2.00E+03"},
  };
  for (const auto& c : cases) {
    TExponential e(2);
    e.SetText(QString::fromUtf16(c.text));
    SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
    EXPECT_EQ(e.GetValue(), c.mantissa);
    EXPECT_EQ(e.GetExponent(), c.exponent);
    EXPECT_EQ(e.GetText(), QString::fromUtf16(c.shown));
  }
}

TEST(ExponentialText, EmptyMantissaGivesNoValueAndBadTextRaises) {
  TExponential e(2, 0, 123);
  e.SetExponent(4);
  e = u""_s;
  EXPECT_TRUE(e.IsNoValue());
  EXPECT_EQ(e.GetText(), QString());
  EXPECT_TRUE(IsNoValueDouble(e.GetDouble()));

  for (const char16_t* bad : {u"abc", u"1.2E", u"1.2Ex", u"-", u"1..2", u"--1", u"1.5E99999999999"}) {
    TExponential f(2, 0, 150);
    f.SetExponent(3);
    EXPECT_THROW(f.SetText(QString::fromUtf16(bad)), EZrConvertError) << QString::fromUtf16(bad).toStdString();
    EXPECT_EQ(f.GetValue(), 150);
    EXPECT_EQ(f.GetExponent(), 3);
  }
}

TEST(ExponentialText, ExponentFormats) {
  TExponential e(2, 0, 123);
  e.SetExponent(-5);
  EXPECT_EQ(e.GetText(), u"1.23E-05");
  e.SetExponent(3);
  EXPECT_EQ(e.GetText(), u"1.23E+03");
  e.SetExponentFormat(-1);
  EXPECT_EQ(e.GetText(), u"1.23E+3");
  e.SetExponent(-12);
  EXPECT_EQ(e.GetText(), u"1.23E-12");
  EXPECT_DOUBLE_EQ(e.GetDouble(), 1.23e-12);
  e.SetExponentFormat(0);
  e.SetExponent(123);
  EXPECT_EQ(e.GetText(), u"1.23E+123");
}

TEST(ExponentialText, MantissaAccess) {
  TExponential e(3, 0, 4567);
  e.SetExponent(-2);
  const TFixFloat m = e.GetMantissa();
  EXPECT_EQ(m.GetPlaces(), 3);
  EXPECT_EQ(m.GetValue(), 4567);
  EXPECT_EQ(m.GetKind(), 0x2202);
  TExponential f(2);
  f.Set(TFixFloat(1, 15), 7);
  EXPECT_EQ(f.GetText(), u"1.5E+07");
}

// ---- coordinates ----

TEST(Coordinate, SetFromTexts) {
  struct Case {
    const char16_t *deg, *min, *sec;
    bool ok;
    qint64 value;
  } cases[] = {
      {u"-0", u"30", u"0", true, -18000000},
      {u"135", u"30", u"12.5", true, ((135LL * 60 + 30) * 60) * 10000 + 125000},
      {u"-135", u"30", u"12.5", true, -(((135LL * 60 + 30) * 60) * 10000 + 125000)},
      {u"35", u"40", u"59.9999", true, ((35LL * 60 + 40) * 60) * 10000 + 599999},
      {u"0", u"0", u"0", true, 0},
      {u"180", u"0", u"0", true, 180LL * 3600 * 10000},
      {u"35", u"60", u"0", false, 0},
      {u"35", u"-1", u"0", false, 0},
      {u"181", u"0", u"0", false, 0},
      {u"", u"0", u"0", false, 0},
      {u"35", u"0", u"60", false, 0},
      {u"35", u"0", u"59.99996", false, 0},
      {u"35", u"0", u"-1", false, 0},
      {u"35", u"0", u"", false, 0},
      {u"35", u"0", u"abc", false, 0},
  };
  for (const auto& c : cases) {
    TCoodinate p;
    p.SetValue(77);
    p.SetDegreeText(QString::fromUtf16(c.deg));
    p.SetMinuteText(QString::fromUtf16(c.min));
    p.SetSecondText(QString::fromUtf16(c.sec));
    SCOPED_TRACE(QString::fromUtf16(c.deg).toStdString() + " " + QString::fromUtf16(c.min).toStdString() + " " +
                 QString::fromUtf16(c.sec).toStdString());
    EXPECT_EQ(p.SetFromTexts(), c.ok);
    if (c.ok) EXPECT_EQ(p.GetValue(), c.value);
    else EXPECT_TRUE(p.IsNoValue());
  }
}

TEST(Coordinate, DmsTextAndSplitIgnoreTheSign) {
  TCoodinate p;
  EXPECT_EQ(p.GetText(), QString());
  EXPECT_EQ(p.GetKind(), 4);
  int d = 1, m = 1;
  bool negative = true;
  TFixFloat s(4, 1);
  p.GetDms(d, m, s, negative);
  EXPECT_EQ(d, kNone);
  EXPECT_EQ(m, kNone);
  EXPECT_TRUE(s.IsNoValue());
  EXPECT_TRUE(negative);  // left as it was

  p.SetValue(-(((135LL * 60 + 30) * 60) * 10000 + 125000));
  EXPECT_EQ(p.FormatDms(1), u"135°30′12.5″");
  EXPECT_EQ(p.FormatDms(0), u"135°30′12″");
  EXPECT_EQ(p.FormatDms(9), u"135°30′12.5000″");
  p.SetSecondDecimals(2);
  EXPECT_EQ(p.GetText(), u"135°30′12.50″");
  p.GetDms(d, m, s, negative);
  EXPECT_EQ(d, 135);
  EXPECT_EQ(m, 30);
  EXPECT_EQ(s.GetValue(), 125000);
  EXPECT_TRUE(negative);
}

// ---- the viewer's operations on the value types ----

TEST(ViewerValueOperations, FixFloatEqualityAcrossDecimalPlaces) {
  struct Case {
    unsigned short placesA;
    int valueA;
    unsigned short placesB;
    int valueB;
    bool equal;
  };
  const Case cases[] = {
      {1, 20, 5, 200000, true},    // 2 and 2.00000 (one place is the fewest a TFixFloat has)
      {1, -12, 2, -120, true},     // -1.2 and -1.20
      {1, -10, 2, 100, false},     // -1 and 1
      {1, 0, 2, -1, false},        // 0 and -0.01
      {1, 15, 3, 1500, true},      // 1.5 and 1.500
      {1, 15, 3, 1505, false},     // 1.5 and 1.505
      {3, 1505, 1, 15, false},     // the same the other way round
      {3, 1500, 1, 15, true},
      {2, 250, 2, 250, true},
      {2, kNoValueInt, 2, kNoValueInt, true},
  };
  for (const Case& c : cases) {
    const TFixFloat a(c.placesA, c.valueA), b(c.placesB, c.valueB);
    EXPECT_EQ(a == b, c.equal) << c.valueA << "/" << c.placesA << " " << c.valueB << "/" << c.placesB;
  }
}

TEST(ViewerValueOperations, StoredIntegerComparisons) {
  TaInt n(5);
  EXPECT_TRUE(n == 5);
  EXPECT_FALSE(n == 6);
  EXPECT_TRUE(n < 6);
  EXPECT_FALSE(n < 5);
  TaInt none;
  EXPECT_TRUE(none < 0);  // the mark compares as its (negative) integer
  EXPECT_TRUE(none == kNoValueInt);
  const TBasicNumeric& base = none;
  EXPECT_TRUE(base < -2147483639);
  EXPECT_FALSE(base < -2147483640);
}

TEST(ViewerValueOperations, DepthFromMetresRoundsHalfAwayFromZero) {
  struct Case {
    double metres;
    std::int32_t stored;
  };
  for (const Case c : {Case{1.000005, 100001}, Case{-1.000005, -100001}, Case{2.5, 250000}, Case{0.0, 0},
                       Case{kNoValueDouble, kNoValueInt}}) {
    const TDepth depth(c.metres);
    EXPECT_EQ(depth.GetValue(), c.stored) << c.metres;
    EXPECT_EQ(depth.GetKind(), kKindTDepth);
    EXPECT_EQ(depth.GetPlaces(), 5);
  }
}
