// The element reader, the value conversions, the OWNER attribute, the character checks and the
// section names.
#include "Boriohelper.h"
#include "Zrerror.h"
#include "ZrTestSupport.h"
#include "Zrxmldata.h"

#include <gtest/gtest.h>

#include <charconv>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// Takes the whole shared warning list in the order the warnings were raised, so a test that
// compares it has to call ClearErrors first.
QStringList WarningTexts() {
  QStringList texts;
  for (int i = 0; i < GetWarningCount(); ++i) texts << GetWarning(i).Message;
  return texts;
}

// A parent with one child per (name, text).
TZrXmlNode* AddParent(TZrXmlNode& document, const QString& name, const QList<std::pair<QString, QString>>& children) {
  TZrXmlNode* parent = document.AddChild(name);
  for (const auto& [childName, text] : children) parent->AddChild(childName)->Text = text;
  return parent;
}

}  // namespace

TEST(BorElementReader, FindNextVisitsEveryChildOfANameOnceInOrder) {
  TZrXmlNode document;
  TZrXmlNode* data = AddParent(document, u"コア情報"_s,
                               {{u"標準貫入試験"_s, u"1"_s}, {u"ルジオン試験"_s, u"x"_s}, {u"標準貫入試験"_s, u"2"_s}});
  TBorElementReader reader(data);
  ASSERT_TRUE(reader.FindNext(u"標準貫入試験"_s));
  EXPECT_EQ(reader.Text(), u"1"_s);
  ASSERT_TRUE(reader.FindNext(u"標準貫入試験"_s));
  EXPECT_EQ(reader.Text(), u"2"_s);
  EXPECT_FALSE(reader.FindNext(u"標準貫入試験"_s));
  EXPECT_EQ(reader.Text(), u"2"_s);  // a failed lookup keeps the current element

  // Find restarts the series; so does a lookup of another name.
  ASSERT_TRUE(reader.Find(u"標準貫入試験"_s));
  // Find does not count as the first step of a series: the FindNext after it gives 1 again, not 2.
  // A caller can therefore probe with Find and still visit every child with FindNext.
  EXPECT_EQ(reader.Text(), u"1"_s);
  ASSERT_TRUE(reader.FindNext(u"標準貫入試験"_s));
  EXPECT_EQ(reader.Text(), u"1"_s);
  // Asking for another name ends the running series, so the next lookup of 標準貫入試験 starts over at 1
  // instead of going on to 2.
  ASSERT_TRUE(reader.FindNext(u"ルジオン試験"_s));
  ASSERT_TRUE(reader.FindNext(u"標準貫入試験"_s));
  EXPECT_EQ(reader.Text(), u"1"_s);

  // Next walks in document order; after a failed lookup it returns the current element once.
  TBorElementReader walker(data);
  // The new reader starts at the first child, although the reader before it has already moved the
  // iteration of the same parent.
  EXPECT_EQ(walker.Next()->Text, u"1"_s);
  EXPECT_EQ(walker.Next()->Text, u"x"_s);
  EXPECT_FALSE(walker.Find(u"なし"_s));
  EXPECT_EQ(walker.Next()->Text, u"x"_s);
  // The failed lookup restarted the parent's iteration.
  EXPECT_EQ(walker.Next()->Text, u"1"_s);
  EXPECT_TRUE(walker.CheckNoExtra());
}

TEST(BorElementReader, WarningsNameTheElementAskedFor) {
  ClearErrors();
  TZrXmlNode document;
  TZrXmlNode* group = AddParent(document, u"調査期間"_s, {{u"調査期間_開始年月日"_s, u"2020-01-01"_s}});
  TZrXmlNode* empty = document.AddChild(u"発注機関"_s);
  TBorElementReader reader(group);
  EXPECT_TRUE(reader.Begin(u"調査期間"_s));
  EXPECT_TRUE(reader.Find(u"調査期間_開始年月日"_s));
  EXPECT_FALSE(reader.FindNext(u"調査期間_終了年月日"_s));
  // Both reports name 調査期間_終了年月日, the name last asked for, although the failed lookup left
  // 調査期間_開始年月日 as the current element.
  EXPECT_FALSE(reader.ReportRequired());
  EXPECT_FALSE(reader.ReportUndefined());
  // Begin fails for an element of another name, for one without children and for a null one. The
  // first and the last give the same wording, while the element without children has a message of
  // its own.
  EXPECT_FALSE(TBorElementReader(group).Begin(u"調査会社"_s));
  EXPECT_FALSE(TBorElementReader(empty).Begin(u"発注機関"_s));
  EXPECT_FALSE(TBorElementReader(nullptr).Begin(u"標題情報"_s));
  // A matching name adds no warning, so the list below ends with the one from the null element.
  EXPECT_TRUE(CheckElementName(group, u"調査期間"_s));
  EXPECT_EQ(WarningTexts(), QStringList({u"調査期間_終了年月日は必須です"_s,
                                         u"このバージョンにおいて調査期間_終了年月日は定義されていません"_s,
                                         u"調査会社がありません"_s, u"発注機関中にデータが存在しません"_s,
                                         u"標題情報がありません"_s}));
  EXPECT_EQ(GetWarning(0).Place, QString());
  EXPECT_EQ(GetWarning(0).Value, QString());
  EXPECT_EQ(GetErrorCount(), 0);
}

// Each side of the point is read as a 32-bit integer of its own. So 2147483648 fails by overflow,
// and -2147483640 fails on either side because it is the number that marks an unset value.
TEST(BorValueText, IsDecimalTextAcceptsIntegersAndOnePoint) {
  const struct {
    QString Text;
    bool Expected;
  } cases[] = {
      {u"7"_s, true},      {u"-12.50"_s, true},  {u"12.50"_s, true},        {u"-0.5"_s, true},
      {u"+3"_s, true},     {QString(), false},   {u".5"_s, true},           {u"5."_s, true},
      {u"-.5"_s, true},    {u"."_s, false},      {u"-."_s, false},          {u"+."_s, false},
      {u"1.2.3"_s, false}, {u"1,5"_s, false},    {u"abc"_s, false},         {u"2147483648"_s, false},
      {u" 5"_s, false},    {u"1e3"_s, false},    {u"-2147483640"_s, false}, {u"1.-2147483640"_s, false},
      {u"5.."_s, false},   {u"..5"_s, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text.toStdString());
    EXPECT_EQ(IsDecimalText(c.Text), c.Expected);
  }
}

TEST(BorValueText, GettersConvertTheCurrentElementText) {
  TZrXmlNode document;
  TZrXmlNode* parent = document.AddChild(u"p"_s);
  TZrXmlNode* element = parent->AddChild(u"v"_s);
  TBorElementReader reader(parent);
  ASSERT_TRUE(reader.Find(u"v"_s));

  const struct {
    QString Text;
    QString FixFloat2;  // GetFixFloat(2) text, empty when unset
    QString Exponential;
    std::int32_t Int;  // GetInt(99)
  } cases[] = {
      {u"1.25"_s, u"1.25"_s, u"1.25E+00"_s, 99},
      {u"abc"_s, QString(), QString(), 99},
      {QString(), QString(), QString(), 99},
      {u"-3"_s, u"-3.00"_s, u"-3.00E+00"_s, -3},
      {u"x"_s, QString(), QString(), 99},
      {u"1.5E-03"_s, QString(), u"1.50E-03"_s, 99},
      {u"1.5e+3"_s, QString(), u"1.50E+03"_s, 99},
      {u"12"_s, u"12.00"_s, u"1.20E+01"_s, 12},
      {u"1.5E100"_s, QString(), QString(), 99},
      {u"1.5E"_s, QString(), QString(), 99},
      {u"E5"_s, QString(), QString(), 99},
      {u"30000000.5"_s, QString(), u"3.00E+07"_s, 99},  // beyond the scaled store of two places
      // Real files write integers with a zero fraction and decimals with a bare point.
      {u"80.00"_s, u"80.00"_s, u"8.00E+01"_s, 80},
      {u"-2.0"_s, u"-2.00"_s, u"-2.00E+00"_s, -2},
      {u"1.6"_s, u"1.60"_s, u"1.60E+00"_s, 99},
      {u".70"_s, u"0.70"_s, u"0.70E+00"_s, 99},  // as the text 0.70 gives it
      {u"54."_s, u"54.00"_s, u"5.40E+01"_s, 54},
      {u"."_s, QString(), QString(), 99},
      {u".5E-03"_s, QString(), u"0.50E-03"_s, 99},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text.toStdString());
    // The reader holds the node and not a copy of its text, so the one Find above serves every
    // case.
    element->Text = c.Text;
    EXPECT_EQ(reader.GetFixFloat(2).GetText(), c.FixFloat2);
    EXPECT_EQ(reader.GetExponential().GetText(), c.Exponential);
    EXPECT_EQ(reader.GetInt(99), c.Int);
  }
  element->Text = u"12.345"_s;
  // Depths and metres are stored in units of 0.00001, so 12.345 becomes 12.345 x 100000 = 1234500.
  EXPECT_EQ(reader.GetDepth().GetValue(), 1234500);
  EXPECT_EQ(reader.GetMeter().GetValue(), 1234500);
  element->Text = u".70"_s;
  EXPECT_EQ(reader.GetDepth().GetValue(), 70000);
  EXPECT_EQ(reader.GetMeter().GetValue(), 70000);
  element->Text = u"1.2.3"_s;
  // A text that is no number gives an unset value, not zero and not the value read before.
  EXPECT_TRUE(reader.GetDepth().IsNoValue());
  EXPECT_TRUE(reader.GetMeter().IsNoValue());
}

namespace {

// The conversions as they were first written, over QString copies and the model's text setters:
// the reference for the reader's getters.
bool RefParseInt(const QString& text, std::int32_t& value) {
  // Reads an optional sign and then ASCII digits only. The target is written only on success, and
  // callers rely on this to see that a failed read changed nothing.
  if (text.isEmpty()) return false;
  std::string digits;
  qsizetype i = 0;
  if (text[0] == u'+' || text[0] == u'-') {
    // Only the minus is passed on, because std::from_chars does not accept a leading plus.
    if (text[0] == u'-') digits.push_back('-');
    i = 1;
  }
  // A sign with nothing after it is no number.
  if (i >= text.size()) return false;
  for (; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    // This also turns away full-width digits such as １２, and it makes the cast to char below
    // exact.
    if (c < u'0' || c > u'9') return false;
    digits.push_back(static_cast<char>(c));
  }
  std::int32_t parsed = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
  // Overflow shows up here: 2147483648 is out of range, while -2147483648 still fits. Leading
  // zeros do no harm, so a 20-digit text ending in 12 gives 12.
  if (ec != std::errc() || end != digits.data() + digits.size()) return false;
  value = parsed;
  return true;
}

// Completes a number with a bare point so that both sides can be read as integers: "54." becomes
// "54", ".5" becomes "0.5" and "-.5" becomes "-0.5". A lone "." comes back as it is, and "-."
// becomes "-", which the integer parser then refuses.
QString RefWhole(const QString& text) {
  const qsizetype point = text.indexOf(u'.');
  if (point < 0 || text.size() < 2) return text;
  if (point == text.size() - 1) return text.left(point);
  const bool signedStart = point == 1 && (text[0] == u'+' || text[0] == u'-');
  if (point == 0 || signedStart) return text.left(point) + u'0' + text.mid(point);
  return text;
}

// Accepts a text when the parts before and after the point are both integers that fit 32 bits and
// differ from the unset mark. The size of the fraction counts by its digits: 1.2147483647 passes
// and 1.2147483648 does not.
bool RefIsDecimal(const QString& text) {
  if (text.isEmpty()) return false;
  std::int32_t value = 0;
  const QString whole = RefWhole(text);
  const qsizetype point = whole.indexOf(u'.');
  if (point < 0) return RefParseInt(whole, value) && value != kNoValueInt;
  if (!RefParseInt(whole.left(point), value) || value == kNoValueInt) return false;
  return RefParseInt(whole.mid(point + 1), value) && value != kNoValueInt;
}

std::int32_t RefGetInt(const QString& text, std::int32_t def) {
  if (text.isEmpty()) return def;
  std::int32_t value = 0;
  // A plain integer is taken before any decimal rule applies. That is why "-2147483640" comes back
  // as this number, while "-2147483640.0" goes through RefIsDecimal and ends in the default.
  if (RefParseInt(text, value)) return value;
  const QString whole = RefWhole(text);
  const qsizetype point = whole.indexOf(u'.');
  if (point < 0) return RefParseInt(whole, value) ? value : def;
  // After RefWhole a point at the very start is left only for the text ".".
  if (point == 0 || !RefIsDecimal(whole)) return def;
  for (qsizetype i = point + 1; i < whole.size(); ++i) {
    // A fraction is accepted only when it is all zeros, and nothing is rounded: 80.00 gives 80,
    // but 1.6 and 80.0001 give the default.
    if (whole[i] != u'0') return def;
  }
  return RefParseInt(whole.left(point), value) ? value : def;
}

// The value comes in by copy and brings its scale with it, so the caller passes TFixFloat(places)
// to choose the number of places. Text that is no decimal returns it untouched, hence callers pass
// an unset one.
template <typename Value>
Value RefScaled(Value value, const QString& text) {
  if (RefIsDecimal(text)) {
    try {
      value = RefWhole(text);
    } catch (const EZrConvertError&) {
      // A decimal can pass the text check and still be too large for the scaled store, as
      // 30000000.5 is with two places. Such a text ends as an unset value and not as an exception.
      value.SetNoValue();
    }
  }
  return value;
}

// A conversion that throws falls through to the same unset depth that a text without a number
// gets.
TDepth RefDepth(const QString& text) {
  if (RefIsDecimal(text)) {
    try {
      return TDepth(RefWhole(text));
    } catch (const EZrConvertError&) {
    }
  }
  return TDepth();
}

// Every text of up to four characters of digits, signs, points and a stray letter, and longer
// numbers at the edges of the 32-bit store, of the scaled stores and of rounding.
QStringList ConversionTexts() {
  QStringList texts{QString()};
  const QString alphabet = u"0159.-+x "_s;
  QStringList level{QString()};
  for (int length = 1; length <= 4; ++length) {
    QStringList next;
    // Each round adds every character of the alphabet to every text of the round before. Nine
    // characters give 9 + 81 + 729 + 6561 = 7380 texts, besides the empty one.
    for (const QString& stem : level)
      for (const QChar c : alphabet) next << stem + c;
    texts << next;
    level = next;
  }
  // Several of these sit on the limit of one scale. With five places 21474.83647 becomes
  // 2147483647, the largest 32-bit number, and 21474.83648 is one too many, while -21474.83640
  // lands exactly on the unset mark.
  texts << u"2147483647"_s << u"2147483648"_s << u"-2147483648"_s << u"-2147483649"_s << u"+2147483647"_s
        << u"-2147483640"_s << u"-2147483641"_s << u"00000000000000000012"_s << u"1.2147483647"_s
        << u"1.2147483648"_s << u"1.-2147483640"_s << u"21474.83647"_s << u"21474.83648"_s
        << u"-21474.83648"_s << u"-21474.83640"_s << u"-21474.836405"_s << u"21474.836465"_s
        << u"21474.836475"_s << u"0.999995"_s << u"-0.999995"_s << u"9.999999999"_s << u"-.000005"_s
        << u".000004"_s << u"12.345678"_s << u"80.00"_s << u"80.0001"_s << u"-0.00"_s << u"214748364.7"_s
        << u"214748.3647"_s << u"2147.4836475"_s << u"1.5E-03"_s << u"1.5e+3"_s << u".5E-03"_s
        << u"-.5e99"_s << u"5.E1"_s << u"1E100"_s << u"１２"_s << u"1.２"_s << u"12345678901"_s
        << u"-2147483648.0"_s << u"2147483647.000"_s << u"-2147483640.0"_s << u"-2147483640."_s;
  return texts;
}

}  // namespace

// The getters give, for every text, the value, the kind and the unset state the first
// conversions over text copies gave.
TEST(BorValueText, GettersGiveWhatTheTextConversionsGive) {
  TZrXmlNode document;
  TZrXmlNode* parent = document.AddChild(u"p"_s);
  TZrXmlNode* element = parent->AddChild(u"v"_s);
  TBorElementReader reader(parent);
  ASSERT_TRUE(reader.Find(u"v"_s));
  for (const QString& text : ConversionTexts()) {
    SCOPED_TRACE(text.toStdString());
    element->Text = text;
    // Both targets start at 7, so comparing them also shows that a failed read leaves its target
    // alone.
    std::int32_t ours = 7, theirs = 7;
    ASSERT_EQ(ParseBorInt(text, ours), RefParseInt(text, theirs));
    ASSERT_EQ(ours, theirs);
    ASSERT_EQ(IsDecimalText(text), RefIsDecimal(text));
    ASSERT_EQ(reader.GetInt(99), RefGetInt(text, 99));
    // A second default separates a number from a fallback: the text 99 would give 99 in the line
    // above whether it was read or not.
    ASSERT_EQ(reader.GetInt(kNoValueInt), RefGetInt(text, kNoValueInt));
    const TDepth depth = reader.GetDepth(), refDepth = RefDepth(text);
    ASSERT_EQ(depth.GetValue(), refDepth.GetValue());
    ASSERT_EQ(depth.GetKind(), refDepth.GetKind());
    const TMeter meter = reader.GetMeter(), refMeter = RefScaled(TMeter(), text);
    ASSERT_EQ(meter.GetValue(), refMeter.GetValue());
    ASSERT_EQ(meter.GetKind(), refMeter.GetKind());
    // One text can fit one scale and overflow the next: 214748364.7 is 2147483647 with one place
    // and too large with two.
    for (const unsigned short places : {1, 2, 4, 8}) {
      const TFixFloat value = reader.GetFixFloat(places), refValue = RefScaled(TFixFloat(places), text);
      ASSERT_EQ(value.GetValue(), refValue.GetValue()) << places;
      ASSERT_EQ(value.GetPlaces(), refValue.GetPlaces());
      ASSERT_EQ(value.GetKind(), refValue.GetKind());
    }
    std::int32_t uintValue = 0;
    // The unsigned getter takes plain integers only. A negative number gives the default, and so
    // does 80.00, which GetInt reads as 80.
    const std::int32_t refUInt = !RefParseInt(text, uintValue) ? 5 : (uintValue < 0 ? 5 : uintValue);
    ASSERT_EQ(GetElementUIntDef(reader, 5), refUInt);
  }
}

// Plain numbers of every length up to and past the one-pass reading (nine digits on each side
// of the point), at the rounding digit of each scale and at the top of the stores, give the
// values and kinds of the first conversions.
TEST(BorValueText, LongPlainNumbersGiveWhatTheTextConversionsGive) {
  TZrXmlNode document;
  TZrXmlNode* parent = document.AddChild(u"p"_s);
  TZrXmlNode* element = parent->AddChild(u"v"_s);
  TBorElementReader reader(parent);
  ASSERT_TRUE(reader.Find(u"v"_s));
  QStringList texts;
  for (const QString& digits : {u"0"_s, u"9"_s, u"1"_s, u"4"_s, u"5"_s, u"21"_s}) {
    for (int wholeLength = 1; wholeLength <= 11; ++wholeLength) {
      // Repeating "21" gives two characters each time, so the text is cut to the wanted length:
      // for three, 212121 becomes 212.
      const QString whole = digits.repeated(wholeLength).left(wholeLength);
      texts << whole;
      for (int fractionLength = 1; fractionLength <= 11; ++fractionLength) {
        const QString fraction = digits.repeated(fractionLength).left(fractionLength);
        // Besides the plain fraction there is one with 5 as its last digit, which meets the
        // rounding digit of a scale as the length grows. The line after it puts only zeros before
        // the point, so the text gets long while the number stays small.
        texts << whole + u'.' + fraction << whole + u'.' + fraction.left(fractionLength - 1) + u'5'
              << u"0"_s.repeated(wholeLength) + u'.' + fraction;
      }
    }
  }
  // With two places 21474836.47 just fits and 21474836.48 does not. With three, 2147483.6475 lies
  // half a unit above the largest stored number and 2147483.6474 a little under that half, so the
  // result hangs on the rounding.
  texts << u"21474836.47"_s << u"21474836.48"_s << u"2147483.6475"_s << u"2147483.6474"_s << u"214.74836475"_s
        << u"21.474836475"_s << u"12.5x"_s << u"12..5"_s << u"1.2.3"_s << u"12 "_s << u" 12"_s;
  for (const QString& text : texts) {
    SCOPED_TRACE(text.toStdString());
    element->Text = text;
    const TDepth depth = reader.GetDepth(), refDepth = RefDepth(text);
    ASSERT_EQ(depth.GetValue(), refDepth.GetValue());
    ASSERT_EQ(depth.GetKind(), refDepth.GetKind());
    const TMeter meter = reader.GetMeter(), refMeter = RefScaled(TMeter(), text);
    ASSERT_EQ(meter.GetValue(), refMeter.GetValue());
    ASSERT_EQ(meter.GetKind(), refMeter.GetKind());
    for (const unsigned short places : {1, 2, 3, 4, 8}) {
      const TFixFloat value = reader.GetFixFloat(places), refValue = RefScaled(TFixFloat(places), text);
      ASSERT_EQ(value.GetValue(), refValue.GetValue()) << places;
      ASSERT_EQ(value.GetKind(), refValue.GetKind());
    }
  }
}

// An absent or empty OWNER gives tag 1, as USER does. A text without a number gives the unset
// value with tag 99, whatever OWNER says.
TEST(BorOwner, TaggedValuesCarryTheirOriginInOwner) {
  const struct {
    QString Text;
    QString Owner;  // "-" for no attribute
    std::int32_t Value;
    std::int32_t Tag;
  } cases[] = {
      {u"5"_s, u"AUTO"_s, 5, 0},           {u"5"_s, u"-"_s, 5, 1},       {u"5"_s, QString(), 5, 1},
      {u"5"_s, u"OTHER"_s, 5, 0},          {u"5"_s, u"USER"_s, 5, 1},    {QString(), u"USER"_s, kNoValueInt, 99},
      {u"x"_s, u"AUTO"_s, kNoValueInt, 99},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE((c.Text + u'/' + c.Owner).toStdString());
    TZrXmlNode document;
    TZrXmlNode* parent = document.AddChild(u"p"_s);
    TZrXmlNode* element = parent->AddChild(u"v"_s);
    element->Text = c.Text;
    // An empty Owner still sets the attribute, so that an empty attribute and an absent one are
    // separate cases.
    if (c.Owner != u"-"_s) element->Attribute.SetValue(u"OWNER"_s, c.Owner);
    TBorElementReader reader(parent);
    ASSERT_TRUE(reader.Find(u"v"_s));
    const TTaggedInt value = reader.GetTaggedInt(kNoValueInt, 1);
    EXPECT_EQ(value.GetValue(), c.Value);
    EXPECT_EQ(value.GetTag(), c.Tag);
  }
  EXPECT_EQ(GetOwnerTag(nullptr), 99);

  const struct {
    int Tag;
    // Tag 7 has no word of its own and is written as OTHER, like 99.
    const char16_t* Written;
  } written[] = {{0, u"AUTO"}, {1, u"USER"}, {99, u"OTHER"}, {7, u"OTHER"}};
  TZrXmlNode document;
  TZrXmlNode* parent = document.AddChild(u"p"_s);
  for (const auto& w : written) {
    TZrXmlNode* element = AddTaggedIntElement(parent, u"値"_s, TTaggedInt(3, w.Tag));
    EXPECT_EQ(element->Text, u"3"_s);
    EXPECT_EQ(element->Attribute.GetValue(u"OWNER"_s), QString::fromUtf16(w.Written));
    SetOwnerAttribute(element, w.Tag);  // replaces, never adds a second one
    EXPECT_EQ(element->Attribute.Text, u"OWNER=\""_s + QString::fromUtf16(w.Written) + u'"');
  }
  // An unset value still adds its element, with an empty text, so the parent ends with five
  // children: four from the loop and this one.
  EXPECT_EQ(AddTaggedIntElement(parent, u"空"_s, TTaggedInt(kNoValueInt, 99))->Text, QString());
  EXPECT_EQ(parent->Children.size(), 5u);
  // There is nothing to compare here: the call only has to return when there is no element.
  SetOwnerAttribute(nullptr, 1);
}

TEST(BorAgency, AgencyAttributesReplaceEveryEarlierAttribute) {
  const struct {
    int Agency;
    int Version;
    const char16_t* Expected;
  } cases[] = {
      {1, 300, u"agency=\"MlitAndMoA\" version=\"300\""},
      {2, 400, u"agency=\"Mlit\" version=\"400\""},
      {3, 201, u"agency=\"MoA\" version=\"201\""},
      {9998, 400, u"agency=\"Other\" version=\"400\""},
      {-1, 210, u"agency=\"Other\" version=\"210\""},
  };
  for (const auto& c : cases) {
    TZrXmlNode document;
    TZrXmlNode* element = document.AddChild(u"経度緯度情報"_s);
    // The OWNER attribute is put there first so that the checks below can show it is gone.
    SetOwnerAttribute(element, 1);
    TBoringVersion version(c.Version);
    // The agency is a field apart from the version number and has to be set after construction.
    // Both 9998 and -1 come out as Other.
    version.Agency = c.Agency;
    SetAgencyAttributes(element, version);
    // The whole text is compared, which also fixes the order, agency before version, and the
    // single space between them.
    EXPECT_EQ(element->Attribute.Text, QString::fromUtf16(c.Expected));
    EXPECT_EQ(element->Attribute.GetValue(u"OWNER"_s), QString());
  }
}

TEST(BorAvailableChars, OffendingCharactersAreReportedAndCorrected) {
  struct Case {
    const char* Name;
    bool Replace;
    bool Fold;
    QString Text;
    bool Result;
    QString Corrected;
    QStringList Messages;
  };
  const QString bad1 = QString(QChar(0x4E02));  // outside the repertoire, no substitute
  const QString bad2 = QString(QChar(0x00E9));
  // Positions count from 1 in the text as it was passed, not in the corrected one. In a?bc?d the
  // second bad character is number 5, though one has been removed before it, and the character
  // after ㎜ is number 4, though ㎜ has grown to mm.
  const Case cases[] = {
      {"available only", true, true, u"砂礫(粗粒)、φ20mm"_s, true, u"砂礫(粗粒)、φ20mm"_s, {}},
      {"empty text", false, false, QString(), true, QString(), {}},
      {"two removed", false, false, u"a"_s + bad1 + u"bc"_s + bad2 + u"d"_s, false, u"abcd"_s,
       {u"[2文字目]'"_s + bad1 + u"'は利用可能文字でありません"_s, u"[5文字目]'"_s + bad2 + u"'は利用可能文字でありません"_s}},
      {"replaced and removed", true, false, u"ab㎜"_s + bad1, false, u"abmm"_s,
       {u"[3文字目]'㎜'を修正しました"_s, u"[4文字目]'"_s + bad1 + u"'は利用可能文字でありません"_s}},
      {"replace off removes a substitutable one", false, false, u"ab㎜"_s, false, u"ab"_s,
       {u"[3文字目]'㎜'は利用可能文字でありません"_s}},
      {"fold alone changes nothing", true, true, u"（砂）"_s, true, u"（砂）"_s, {}},
      {"fold comes with a correction", true, true, u"（砂）"_s + bad1, false, u"(砂)"_s,
       {u"[4文字目]'"_s + bad1 + u"'は利用可能文字でありません"_s}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ClearErrors();
    SetAvailableCharMode(c.Replace, c.Fold);
    // The getter reports the replace switch alone; the fold switch does not show in it.
    EXPECT_EQ(GetAvailableCharMode(), c.Replace);
    // The check corrects its argument in place, so it works on a copy and the case keeps the
    // original for the comparison of Value below.
    QString text = c.Text;
    EXPECT_EQ(CheckAvailableChars(text, u"基本情報-公開の有無-備考"_s), c.Result);
    EXPECT_EQ(text, c.Corrected);
    ASSERT_EQ(GetErrorCount(), c.Messages.size());
    for (int i = 0; i < GetErrorCount(); ++i) {
      EXPECT_EQ(GetError(i).Message, c.Messages[i]);
      EXPECT_EQ(GetError(i).Place, u"基本情報-公開の有無-備考"_s);
      // Every error carries the full text from before the correction, also when several come from
      // one text.
      EXPECT_EQ(GetError(i).Value, c.Text);
    }
  }
  // The mode is shared by the whole test program, so it is switched off again for the tests that
  // follow.
  SetAvailableCharMode(false, false);
}

TEST(BorAvailableChars, RequiredTextMustNotBeEmpty) {
  ClearErrors();
  EXPECT_FALSE(CheckRequiredText(QString(), u"基本情報-調査名"_s));
  // A single space counts as filled: the text is not trimmed before the test.
  EXPECT_TRUE(CheckRequiredText(u" "_s, u"基本情報-調査名"_s));
  ASSERT_EQ(GetErrorCount(), 1);
  EXPECT_EQ(GetError(0).Message, u"データが設定されていません"_s);
  EXPECT_EQ(GetError(0).Place, u"基本情報-調査名"_s);
  EXPECT_EQ(GetError(0).Value, QString());
}

namespace {

TEST(BorElementUInt, NonNegativeIntegersOrTheDefault) {
  TZrXmlNode document;
  TZrXmlNode* parent = AddParent(document, u"p"_s,
                                 {{u"twelve"_s, u"12"_s}, {u"zero"_s, u"0"_s}, {u"negative"_s, u"-3"_s},
                                  {u"letter"_s, u"x"_s}, {u"empty"_s, QString()}, {u"point"_s, u"2.0"_s}});
  TBorElementReader reader(parent);
  // Without a current element the default is returned, so calling before any lookup is allowed.
  EXPECT_EQ(GetElementUIntDef(reader, 7), 7);  // no current element yet
  const std::pair<QString, std::int32_t> cases[] = {
      {u"twelve"_s, 12}, {u"zero"_s, 0}, {u"negative"_s, -1}, {u"letter"_s, -1}, {u"empty"_s, -1}, {u"point"_s, -1}};
  for (const auto& [name, expected] : cases) {
    ASSERT_TRUE(reader.Find(name));
    EXPECT_EQ(GetElementUIntDef(reader, -1), expected) << name.toStdString();
  }
}

}  // namespace

// A section's names join its stem (literal or made at run time, with either separator or none)
// and each suffix; a name asked again is the same text in the same place, past the first names
// kept in place as well.
TEST(BorPrefixedNames, EveryNameJoinsItsStemAndSuffix) {
  // The suffixes are static and stay where they are, so the second pass asks with the very same
  // strings as the first.
  static const QString kSuffixes[] = {u"上端深度"_s, u"下端深度"_s, u"コード"_s, u"記号"_s, u"区分"_s, u"説明"_s,
                                      u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s, u"g"_s, u"h"_s, u"i"_s,
                                      u"j"_s, u"k"_s, u"l"_s, u"m"_s, QString()};
  // Joined at run time, so this stem is not backed by a string literal as the other three are.
  const QString made = QString::number(7) + u"節"_s;
  const QString madeSuffix = QString::number(12);
  TBorPrefixedNames underscore(u"節"_s, u'_');
  TBorPrefixedNames point(u"節"_s, u'.');
  TBorPrefixedNames whole(u"節"_s);
  TBorPrefixedNames madeStem(made, u'_');
  const struct {
    const char* What;
    TBorPrefixedNames& Names;
    QString Prefix;
  } cases[] = {
      {"literal stem, _", underscore, u"節_"_s},
      {"literal stem, .", point, u"節."_s},
      {"literal prefix", whole, u"節"_s},
      {"stem made at run time", madeStem, u"7節_"_s},
  };
  // The second pass asks for the early names again after all the later ones have been made, which
  // would show a name that was lost or mixed up with another.
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.What);
      for (const QString& suffix : kSuffixes) {
        const QString& name = c.Names(suffix);
        EXPECT_EQ(name, c.Prefix + suffix);
        // Comparing addresses shows that asking again returns the stored name and does not build a
        // second one.
        EXPECT_EQ(&c.Names(suffix), &name);
      }
      EXPECT_EQ(c.Names(madeSuffix), c.Prefix + u"12"_s);
      EXPECT_EQ(c.Names(QString::number(5)), c.Prefix + u"5"_s);  // the same text elsewhere, anew
      EXPECT_EQ(c.Names.Prefix(), c.Prefix);
    }
  }
}

// Whether a name in upper (or lower) case is a word: ASCII in any case, and outside ASCII as the
// case mapping has it (a ligature or a long s maps to plain letters, a full-width letter does not).
TEST(BorCaseMapped, NamesInAnyCaseAsTheMappingHasThem) {
  // Lower selects the mapping applied to the name, and Word is written in that case already.
  // Lengths cannot be compared beforehand: SYﬅEM has five characters but maps to the six of
  // SYSTEM. DOCTYP and DOCTYPES show that neither a shorter nor a longer name passes.
  const struct {
    QString Text;
    const char* Word;
    bool Lower;
    bool Is;
  } cases[] = {
      {u"DOCTYPE"_s, "DOCTYPE", false, true},   {u"doctype"_s, "DOCTYPE", false, true},
      {u"DocType"_s, "DOCTYPE", false, true},   {u"DOCTYP"_s, "DOCTYPE", false, false},
      {u"DOCTYPES"_s, "DOCTYPE", false, false}, {u"SYﬅEM"_s, "SYSTEM", false, true},
      {u"ſYSTEM"_s, "SYSTEM", false, true},     {u"ＳＹＳＴＥＭ"_s, "SYSTEM", false, false},
      {u"xml"_s, "xml", true, true},            {u"XmL"_s, "xml", true, true},
      {u"xm"_s, "xml", true, false},            {QString(), "xml", true, false},
      {u"x\u00e9l"_s, "xml", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text.toStdString());
    EXPECT_EQ(BorCaseMappedIs(c.Text, QLatin1StringView(c.Word), c.Lower), c.Is);
  }
}
