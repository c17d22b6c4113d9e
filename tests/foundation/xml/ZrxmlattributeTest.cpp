/*
 * Checks how a node's attributes are read and changed while they stay one raw string, and how the
 * five predefined XML entities are escaped and unescaped. GetValue looks an item up in that string
 * and unescapes its value, SetValue escapes a value and writes it into the string, and GetItems
 * cuts the string into items. The tests are mostly tables that set the text directly, so malformed
 * text reaches the code unaltered.
 */
#include "Zrxmldata.h"
#include "ZrTestSupport.h"

#include <gtest/gtest.h>

namespace {
TZrXmlAttribute AttributeOf(const QString& text) {
  TZrXmlAttribute a;
  a.Text = text;
  return a;
}
}  // namespace

TEST(XmlAttribute, GetValueFindsTheFirstCandidateItem) {
  // An empty expected value covers a missing name, a malformed item and an item that really is
  // empty; GetValue does not tell them apart.
  struct Case {
    const char16_t* text;
    const char16_t* name;
    const char16_t* value;
  } cases[] = {
      {u"a='1' b='2'", u"b", u"2"},
      {u"a='x b=1' b='2'", u"b", u"2"},   // a blank inside a quoted value starts no candidate
      {u"a b='1'", u"a", u""},            // no equals sign after the name
      {u"a=1 b='2'", u"a", u""},          // unquoted value
      {u"a=1 b='2'", u"b", u"2"},
      {u"a \t= \t\"v\"", u"a", u"v"},     // blanks and tabs around the equals sign
      {u"x='1'\tb=\"2\"", u"b", u"2"},    // a tab separates items too
      {u"ab='1' b='2'", u"b", u"2"},      // a longer name is not a match
      {u"b='1' b='2'", u"b", u"1"},       // the first item decides
      {u"a='1", u"a", u""},               // no closing quote
      {u"a=", u"a", u""},                 // the text ends after the equals sign
      {u"a='say \"hi\"'", u"a", u"say \"hi\""},
      {u"a=''", u"a", u""},
      {u"a='x&lt;y&amp;z'", u"a", u"x<y&z"},  // values come back unescaped
      {u"A='1'", u"a", u""},              // names compare exactly
      {u"a", u"a", u""},
      {u"", u"a", u""},
      {u"p='it\\'s b=3' b='4'", u"b", u"4"},  // an escaped quote does not close the value
  };
  for (const Case& c : cases) {
    const TZrXmlAttribute a = AttributeOf(QString::fromUtf16(c.text));
    EXPECT_EQ(a.GetValue(QString::fromUtf16(c.name)), QString::fromUtf16(c.value))
        << "text " << a.Text.toStdString() << ", name " << QString::fromUtf16(c.name).toStdString();
  }
}

TEST(XmlAttribute, SetValueReplacesBetweenTheQuotesOrAppends) {
  // A quoted item keeps its own quotes and spacing. Without a quoted value to replace, a new item
  // in double quotes is added at the end, after one blank unless the text was empty.
  struct Case {
    const char16_t* text;
    const char16_t* name;
    const char16_t* value;
    const char16_t* result;
  } cases[] = {
      {u"a='1' b='2'", u"b", u"x<y", u"a='1' b='x&lt;y'"},  // the single quotes stay
      {u"", u"a", u"1", u"a=\"1\""},
      {u"a='1'", u"c", u"2", u"a='1' c=\"2\""},
      {u"a b='1'", u"a", u"9", u"a b='1' a=\"9\""},
      {u"a  =  '1'  z='0'", u"a", u"", u"a  =  ''  z='0'"},  // spacing untouched
      {u"a=\"\"", u"a", u"&'\"", u"a=\"&amp;&apos;&quot;\""},
      {u"a=1", u"a", u"2", u"a=1 a=\"2\""},
  };
  for (const Case& c : cases) {
    TZrXmlAttribute a = AttributeOf(QString::fromUtf16(c.text));
    a.SetValue(QString::fromUtf16(c.name), QString::fromUtf16(c.value));
    EXPECT_EQ(a.Text, QString::fromUtf16(c.result)) << QString::fromUtf16(c.text).toStdString();
  }
}

TEST(XmlAttribute, SetThenGetGivesTheValueBack) {
  TZrXmlAttribute a;
  // The literal &amp; at the end must be escaped again, to &amp;amp;, or reading it back would
  // give a bare ampersand.
  const QString awkward = u"a<b>&c \"d\" 'e' &amp;"_qs;
  a.SetValue(u"x"_qs, awkward);
  a.SetValue(u"y"_qs, u"日本語"_qs);
  EXPECT_EQ(a.GetValue(u"x"_qs), awkward);
  EXPECT_EQ(a.GetValue(u"y"_qs), u"日本語"_qs);
  // The new value is shorter than the old one, so the rest of the string moves up; y must still be
  // found whole.
  a.SetValue(u"x"_qs, u"short"_qs);
  EXPECT_EQ(a.GetValue(u"x"_qs), u"short"_qs);
  EXPECT_EQ(a.GetValue(u"y"_qs), u"日本語"_qs);
}

TEST(XmlAttribute, GetItemsSplitsAtBlanksOutsideQuotesAndKeepsTheList) {
  struct Case {
    const char16_t* text;
    QStringList items;
  } cases[] = {
      {u"a='x y' b='2'", {u"a='x y'"_qs, u"b='2'"_qs}},
      {u"a='1'  b='2'", {u"a='1'"_qs, u"b='2'"_qs}},
      {u"ボーリング情報 SYSTEM \"BED0400.DTD\"", {u"ボーリング情報"_qs, u"SYSTEM"_qs, u"\"BED0400.DTD\""_qs}},
      {u"  lead and trail  ", {u"lead"_qs, u"and"_qs, u"trail"_qs}},
      {u"a='1'\tb='2'", {u"a='1'\tb='2'"_qs}},  // a tab does not split
      {u"x=\"a b\" y='c \" d'", {u"x=\"a b\""_qs, u"y='c \" d'"_qs}},
      {u"", {}},
  };
  for (const Case& c : cases) {
    // The list starts with an entry of its own to show that GetItems appends and does not clear.
    // Even empty text leaves "kept" in place.
    QStringList list{u"kept"_qs};
    AttributeOf(QString::fromUtf16(c.text)).GetItems(list);
    EXPECT_EQ(list, QStringList{u"kept"_qs} + c.items) << QString::fromUtf16(c.text).toStdString();
  }
}

TEST(XmlEscaping, UnescapeReplacesOnlyTheFivePredefinedEntities) {
  // The semicolon is optional, but something must follow the name: &ampx gives &x, while a&amp at
  // the end stays. One semicolon at most is taken, so &amp;; leaves one behind. Replaced text is
  // not read again: &amp;lt; becomes &lt; and not a less-than sign.
  struct Case {
    const char16_t* in;
    const char16_t* out;
  } cases[] = {
      {u"&amp;lt;", u"&lt;"},
      {u"&ampx", u"&x"},
      {u"&amp;;", u"&;"},
      {u"a&amp", u"a&amp"},  // the name ends the text
      {u"&#38;", u"&#38;"},
      {u"&AMP;", u"&AMP;"},
      {u"&apos;&quot;&gt;", u"'\">"},
      {u"&lt;&gt;", u"<>"},
      {u"&", u"&"},
      {u"&&amp;", u"&&"},
      {u"&aposX", u"'X"},
      {u"&quo;", u"&quo;"},
      {u"a &x; b", u"a &x; b"},
      {u"", u""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(XmlUnescape(QString::fromUtf16(c.in)), QString::fromUtf16(c.out)) << QString::fromUtf16(c.in).toStdString();
}

TEST(XmlEscaping, EscapeReplacesTheFiveCharactersAndRoundTrips) {
  EXPECT_EQ(XmlEscape(u"&<>\"'"_qs), u"&amp;&lt;&gt;&quot;&apos;"_qs);
  EXPECT_EQ(XmlEscape(u"plain 日本語"_qs), u"plain 日本語"_qs);
  EXPECT_EQ(XmlEscape(QString()), QString());
  // "tail&" is the case at the end of the text: it is escaped to tail&amp; with its semicolon, so
  // the entity is complete and turns back.
  for (const QString& s : {u"a&b"_qs, u"&amp;"_qs, u"x<y>z"_qs, u"'\"'"_qs, u"&#38;"_qs, u"tail&"_qs})
    EXPECT_EQ(XmlUnescape(XmlEscape(s)), s) << s.toStdString();
}
