#include "XmlTestHelpers.h"
#include "Zrerror.h"
#include "ZrTextCodec.h"
#include "Zrxmldata.h"
#include "ZrTestSupport.h"

#include <gtest/gtest.h>

#include <thread>
#include <utility>

namespace {
struct ParseResult {
  bool Ok = false;
  QString Tree;
  QStringList Errors;
};

ParseResult Parse(const QString& text, int encoding = 1) {
  ClearErrors();
  TZrXmlNode doc;
  ParseResult r;
  r.Ok = doc.LoadFromText(text, encoding);
  r.Tree = DumpTree(doc);
  for (int i = 0; i < GetErrorCount(); ++i) {
    const ErrorRecord& e = GetError(i);
    EXPECT_TRUE(e.Place.isEmpty());
    EXPECT_TRUE(e.Value.isEmpty());
    r.Errors << e.Message;
  }
  ClearErrors();
  return r;
}

// The same of UTF-8 bytes read from `from` on.
ParseResult ParseUtf8(const QByteArray& bytes, qsizetype from = 0, int encoding = 3) {
  ClearErrors();
  TZrXmlNode doc;
  ParseResult r;
  r.Ok = doc.LoadFromUtf8(bytes, from, encoding);
  EXPECT_EQ(doc.Encoding, encoding);
  r.Tree = DumpTree(doc);
  for (int i = 0; i < GetErrorCount(); ++i) r.Errors << GetError(i).Message;
  ClearErrors();
  return r;
}

// The text parsed as it stands and from its UTF-8 bytes must give the same.
ParseResult ParseBoth(const QString& text, const char* title) {
  const ParseResult r = Parse(text);
  const ParseResult bytes = ParseUtf8(text.toUtf8());
  EXPECT_EQ(bytes.Ok, r.Ok) << title;
  EXPECT_EQ(bytes.Tree, r.Tree) << title;
  EXPECT_EQ(bytes.Errors, r.Errors) << title;
  return r;
}

const QString kNotClosed = u"タグが閉じていません"_qs;
const QString kStray = u"予期しない位置に>が存在します"_qs;
const QString kNesting = u"XMLのネスト構造が異常です"_qs;
QString Mismatch(const QString& name) { return u"終了タグが一致しません("_qs + name + u')'; }
}  // namespace

TEST(XmlParser, ReadsDocumentsIntoTheExpectedTree) {
  struct Case {
    const char* title;
    const char16_t* text;
    const char16_t* tree;
  } cases[] = {
      {"prolog and root",
       u"<?xml version=\"1.0\" encoding=\"shift_jis\"?>\r\n<!DOCTYPE ボーリング情報 SYSTEM \"BED0400.DTD\">\r\n"
       u"<ボーリング情報 DTD_version=\"4.00\">\r\n  <標題情報>\r\n    <調査名>調査 A</調査名>\r\n  </標題情報>\r\n"
       u"</ボーリング情報>\r\n",
       u"1 xml [version=\"1.0\" encoding=\"shift_jis\"] {}\n"
       u"2 DOCTYPE [ボーリング情報 SYSTEM \"BED0400.DTD\"] {}\n"
       u"0 ボーリング情報 [DTD_version=\"4.00\"] {}\n"
       u"  0 標題情報 [] {}\n"
       u"    0 調査名 [] {調査 A}\n"},
      {"text before, between and after children joins trimmed",
       u"<a>  one <b/>\r\n two\t<c></c> three </a>", u"0 a [] {onetwothree}\n  0 b [] {}\n  0 c [] {}\n"},
      {"entities are unescaped, numeric references kept", u"<a>a&lt;b &amp;&#38; &quot;q&apos;</a>",
       u"0 a [] {a<b &&#38; \"q'}\n"},
      {"runs of blanks and tabs become their first character, line ends stay",
       u"<a>x \t y\t  z\r\nw</a>", u"0 a [] {x y\tz\r\nw}\n"},
      {"a > inside a quoted attribute value", u"<a x='1>2' y=\"<\">t</a>", u"0 a [x='1>2' y=\"<\"] {t}\n"},
      {"quotes of either kind hold the other kind and >",
       u"<r><a x=\"it's>\" y='\"q\"' z=''>t</a><b x='>'/></r>",
       u"0 r [] {}\n  0 a [x=\"it's>\" y='\"q\"' z=''] {t}\n  0 b [x='>'] {}\n"},
      {"self-closing forms", u"<r><a/><a x='1'/><a /><a\tx=\"2\" /></r>",
       u"0 r [] {}\n  0 a [] {}\n  0 a [x='1'] {}\n  0 a [] {}\n  0 a [x=\"2\"] {}\n"},
      {"declaration with a blank before ?>", u"<?xml version=\"1.0\" ?>", u"1 xml [version=\"1.0\"] {}\n"},
      {"declaration without any blank", u"<?xml?>", u"1 xml? [] {}\n"},
      {"comments make no node", u"<a><!-- note --><!----><!-- x='y' -->t</a><!-->",
       u"0 a [] {t}\n"},
      {"a comment with a quote ends at -->", u"<a><!-- don't --></a>", u"0 a [] {}\n"},
      {"text ends inside open elements", u"<a><b>text</b><c>tail", u"0 a [] {}\n  0 b [] {text}\n  0 c [] {}\n"},
      {"character data after the last tag is dropped", u"<a/>tail", u"0 a [] {}\n"},
      {"a name followed by a line end keeps it", u"<a\r\nx='1'></a\r\nx='1'>", u"0 a\r\nx='1' [] {}\n"},
      {"CDATA is split like any other tag", u"<a><![CDATA[x]]></a>", u"0 a [] {}\n  2 [CDATA[x]] [] {}\n"},
      {"an ideographic space is data", u"<a>\u3000x\u3000</a>", u"0 a [] {\u3000x\u3000}\n"},
      {"empty text", u"", u""},
  };
  for (const Case& c : cases) {
    const ParseResult r = ParseBoth(QString::fromUtf16(c.text), c.title);
    EXPECT_TRUE(r.Ok) << c.title;
    EXPECT_TRUE(r.Errors.isEmpty()) << c.title;
    EXPECT_EQ(r.Tree, QString::fromUtf16(c.tree)) << c.title;
  }
}

TEST(XmlParser, ReportsEachErrorOnceAndKeepsTheNodesReadSoFar) {
  struct Case {
    const char* title;
    const char16_t* text;
    QString error;
    const char16_t* tree;
  } cases[] = {
      {"> in character data", u"<a>a > b</a>", kStray, u"0 a [] {}\n"},
      {"> at the top level", u"<a/>>", kStray, u"0 a [] {}\n"},
      {"tag without its >", u"<a><b x='1'", kNotClosed, u"0 a [] {}\n"},
      {"unterminated quote runs to the end", u"<a x='1>text</a>", kNotClosed, u""},
      {"end tag of another element", u"<a><b></a></b>", Mismatch(u"a"_qs), u"0 a [] {}\n  0 b [] {}\n"},
      {"end tag with no element open", u"</a>", Mismatch(u"a"_qs), u""},
      {"end tag with the document's empty name", u"<a></a></>", kNesting, u"0 a [] {}\n"},
      {"comment holding a > outside quotes", u"<a><!-- a > b --></a>", kStray, u"0 a [] {}\n"},
      {"end tags compare case and all", u"<a></A>", Mismatch(u"A"_qs), u"0 a [] {}\n"},
  };
  for (const Case& c : cases) {
    const ParseResult r = ParseBoth(QString::fromUtf16(c.text), c.title);
    EXPECT_FALSE(r.Ok) << c.title;
    EXPECT_EQ(r.Errors, QStringList{c.error}) << c.title;
    EXPECT_EQ(r.Tree, QString::fromUtf16(c.tree)) << c.title;
  }
}

// UTF-8 read from its bytes gives what its text gives, ill-formed bytes (each one U+FFFD)
// included: in names, texts, values and markup, at the end of a text, and in names whose bytes
// differ only where they do not decode.
TEST(XmlParser, Utf8BytesParseAsTheTextTheyDecodeTo) {
  struct Case {
    const char* title;
    QByteArray bytes;
  } cases[] = {
      {"Japanese names, texts and values",
       "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<!DOCTYPE \xE3\x83\x9C SYSTEM \"B.DTD\">\r\n"
       "<\xE3\x83\x9C v=\"\xE5\x80\xA4\"><\xE5\x90\x8D>\xE6\x96\x87 \xE5\xAD\x97</\xE5\x90\x8D></\xE3\x83\x9C>"},
      {"characters of four bytes", "<a\xF0\x9F\x98\x80>\xF0\xA0\x80\x8B x</a\xF0\x9F\x98\x80>"},
      {"long texts of mixed characters",
       "<a>" + QByteArray(40, 'x') + QByteArray("\xE6\x96\x87").repeated(30) + QByteArray(70, '7') + "</a>"},
      {"entities and blank runs beside Japanese", "<a>\xE6\x96\x87 &amp;  \xE5\xAD\x97<b/>\t\t&lt;</a>"},
      {"a bad byte in a text", "<a>x\xFFy</a>"},
      {"a cut character before the end tag", "<a>\xE6\x96</a>"},
      {"a cut character in a value and a name", "<a\xE6 k='\xE6\x96'/><b\xC3>t</b\xC3>"},
      {"names differing only in bad bytes match", "<a\xE3>x</a\xE4>"},
      {"a bad byte closing a name that differs", "<a\xE3>x</b\xE3>"},
      {"a surrogate and an overlong form", "<a>\xED\xA0\x80\xC0\xAF</a>"},
      {"bad bytes at the very end", "<a>x</a>\xE6\x96"},
      {"a cut character in an end tag of the document", "<a></a></\xE6>"},
      {"a declaration and markup with bad bytes", "<?x\xFF a='\xFE'?><!D\xFF \xFE>"},
      {"a NUL and controls", QByteArray("<a>\x01x\0y</a>", 11)},
  };
  for (const Case& c : cases) {
    QString text;
    ZrDecodeText(c.bytes, TZrTextEncoding::Utf8, text, TZrCodecMode::Replace);
    const ParseResult expected = Parse(text, 3);
    const ParseResult r = ParseUtf8(c.bytes);
    EXPECT_EQ(r.Ok, expected.Ok) << c.title;
    EXPECT_EQ(r.Tree, expected.Tree) << c.title;
    EXPECT_EQ(r.Errors, expected.Errors) << c.title;
  }
  // Read from an offset (past a byte-order mark), from bytes that need not end in a NUL, and
  // over a tree read before.
  const QByteArray marked = "\xEF\xBB\xBF<a>\xE6\x96\x87</a>";
  EXPECT_EQ(ParseUtf8(marked, 3).Tree, u"0 a [] {文}\n"_qs);
  const QByteArray raw = QByteArray::fromRawData("<a>x</a><b>yz", 12);  // cut inside <b>'s text
  EXPECT_EQ(ParseUtf8(raw).Tree, u"0 a [] {x}\n0 b [] {}\n"_qs);
  TZrXmlNode doc;
  doc.AddChild(u"old"_qs);
  EXPECT_TRUE(doc.LoadFromUtf8(QByteArray(), 0, 3));
  EXPECT_TRUE(doc.Children.empty());
}

// The texts of a UTF-8 read are views of one buffer of decoded units: each ends in a NUL, and a
// text taken out of the tree outlives it; a change to it leaves the others alone.
TEST(XmlParser, TextsOfAUtf8ReadStandAlone) {
  QString first, value, last;
  {
    TZrXmlNode doc;
    ASSERT_TRUE(doc.LoadFromUtf8("<r k=\"\xE5\x80\xA4\"><v>\xE6\x96\x87</v><v>two</v></r>", 0, 3));
    TZrXmlNode* r = doc.Children[0].get();
    value = r->Attribute.Text;
    first = r->Children[0]->Text;
    last = r->Children[1]->Text;
  }
  for (const QString* text : {&value, &first, &last}) EXPECT_EQ(text->utf16()[text->size()], 0);
  first.append(u"!"_qs);
  EXPECT_EQ(first, u"文!"_qs);
  EXPECT_EQ(value, u"k=\"値\""_qs);
  EXPECT_EQ(last, u"two"_qs);
}

TEST(XmlParser, LoadReplacesTheChildrenAndRecordsTheEncoding) {
  TZrXmlNode doc;
  doc.Name = u"keep"_qs;
  ASSERT_TRUE(doc.LoadFromText(u"<a/><b/>"_qs, 5));
  EXPECT_EQ(doc.Encoding, 5);
  EXPECT_EQ(ChildNames(doc), u"a,b"_qs);
  ASSERT_TRUE(doc.LoadFromText(u"<c/>"_qs, 3));
  EXPECT_EQ(ChildNames(doc), u"c"_qs);
  EXPECT_EQ(doc.Encoding, 3);
  EXPECT_EQ(doc.Name, u"keep"_qs);  // the root's own fields stay

  ClearErrors();
  EXPECT_FALSE(doc.LoadFromText(u"<d>>"_qs, 7));
  EXPECT_EQ(doc.Encoding, 7);
  EXPECT_EQ(ChildNames(doc), u"d"_qs);
  EXPECT_EQ(GetErrorCount(), 1);
  ClearErrors();

  ASSERT_TRUE(doc.LoadFromText(QString(), 1));
  EXPECT_TRUE(doc.Children.empty());
  EXPECT_EQ(doc.NextChild(), nullptr);
}

TEST(XmlParser, EqualTextsOfTwoNodesChangeApart) {
  TZrXmlNode doc;
  ASSERT_TRUE(doc.LoadFromText(u"<r><a>0</a><b>0</b><a>0</a></r>"_qs, 1));
  TZrXmlNode* r = doc.Children[0].get();
  r->Children[0]->Text.append(u'1');
  r->Children[1]->Name.append(u'2');
  EXPECT_EQ(r->Children[0]->Text, u"01"_qs);
  EXPECT_EQ(r->Children[1]->Text, u"0"_qs);
  EXPECT_EQ(r->Children[1]->Name, u"b2"_qs);
  EXPECT_EQ(r->Children[2]->Name, u"a"_qs);
  EXPECT_EQ(r->Children[2]->Text, u"0"_qs);
}

// Texts beside child elements join a text the node already shares with others: the shared text
// stays as it was for every other node, during the read and after it (the sanitizer build also
// sees that nothing shared is released early), and the document is released cleanly.
TEST(XmlParser, TextBesideChildrenJoinsWithoutChangingSharedTexts) {
  TZrXmlNode doc;
  ASSERT_TRUE(doc.LoadFromText(
      u"<r><c>1</c><a>1<b/>2<b/>&amp;</a><c>1</c><a>1<b/>1</a><c>1</c>1<d/>x</r>"_qs, 1));
  TZrXmlNode* r = doc.Children[0].get();
  QStringList texts;
  for (const TZrXmlNodePtr& child : r->Children) texts << child->Name + u'=' + child->Text;
  EXPECT_EQ(texts.join(u' '), u"c=1 a=12& c=1 a=11 c=1 d="_qs);
  EXPECT_EQ(r->Text, u"1x"_qs);
  TZrXmlNode copy;
  copy = *r;  // shares the children; both go in either order
  doc.Children.clear();
  EXPECT_EQ(copy.Children[4]->Text, u"1"_qs);
}

TEST(XmlParser, LoadedChildrenIterateFromTheStart) {
  TZrXmlNode doc;
  doc.AddChild(u"old"_qs);
  doc.NextChild();
  ASSERT_TRUE(doc.LoadFromText(u"<a><x/><y/></a>"_qs, 1));
  TZrXmlNode* a = doc.NextChild();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Name, u"a"_qs);
  EXPECT_EQ(a->NextChild()->Name, u"x"_qs);
  EXPECT_EQ(a->Children[1]->Parent, a);
}

TEST(XmlParser, EndTagCannotClimbAboveADetachedDocumentNode) {
  TZrXmlNode outer;
  TZrXmlNode* holder = outer.AddChild(u"holder"_qs);
  TZrXmlNode part(holder);
  part.Name = u"part"_qs;
  ClearErrors();
  EXPECT_FALSE(part.LoadFromText(u"</part><stray/>"_qs, 1));
  EXPECT_EQ(GetErrorCount(), 1);
  EXPECT_EQ(GetError(0).Message, kNesting);
  EXPECT_TRUE(holder->Children.empty());
  ClearErrors();
}

TEST(XmlParser, LoadsATextHeldByANodeItReleases) {
  TZrXmlNode doc;
  doc.AddChild(u"holder"_qs)->Text = u"<a><b/></a>"_qs;
  const QString& held = doc.Children[0]->Text;
  ASSERT_TRUE(doc.LoadFromText(held, 1));
  EXPECT_EQ(DumpTree(doc), u"0 a [] {}\n  0 b [] {}\n"_qs);
}

// Reduced from a fuzzer find: a declaration closed by > without its ?, followed on the next
// line by a DOCTYPE whose quoted name the declaration swallows. Removing the last character
// regardless took the closing quote, and the written document no longer parsed.
TEST(XmlParser, DeclarationWithoutQuestionMarkKeepsItsTextAndWritesBackReadably) {
  const QString text = u"<?xml version=\"1.0\" a=\"b\">\r\n<r/>"_qs;
  TZrXmlNode doc;
  ASSERT_TRUE(doc.LoadFromText(text, 1));
  ASSERT_FALSE(doc.Children.empty());
  EXPECT_EQ(doc.Children.front()->Attribute.Text, u"version=\"1.0\" a=\"b\""_qs);
  QString written;
  ASSERT_TRUE(doc.SaveToText(written, u"  "_qs, true));
  TZrXmlNode again;
  EXPECT_TRUE(again.LoadFromText(written, 1));
  EXPECT_EQ(DumpTree(again), DumpTree(doc));
  // The usual form is unchanged: the ? goes, the rest stays.
  ASSERT_TRUE(doc.LoadFromText(u"<?xml version=\"1.0\"?><r/>"_qs, 1));
  EXPECT_EQ(doc.Children.front()->Attribute.Text, u"version=\"1.0\""_qs);
}

// Reduced from a fuzzer find: a quote right after the < was taken into the element's name, and
// the written end tag </"> opened a quoted part that never closed.
// "<a/ >" opens an element named "a/", "<g h/ >" one with the attributes "h/": written back,
// with children or a text and in either form of empty elements, they must not become the empty
// elements "<a/>" and "<g h/>".
TEST(XmlParser, TagEndingInASlashReadsBackFromTheWrittenDocument) {
  const QString text =
      u"<r><a/ ><b/></a/><c/ >x</c/><d/ ></d/><e/ f=\"1\"></e/><g h/ >y</g><i j=\"/\"\0/\0></i></r>"_qs;
  TZrXmlNode doc;
  ASSERT_TRUE(doc.LoadFromText(text, 1));
  EXPECT_EQ(doc.Children.front()->Children.front()->Name, u"a/"_qs);
  for (const bool shortEmpty : {true, false}) {
    QString written;
    ASSERT_TRUE(doc.SaveToText(written, u"  "_qs, shortEmpty));
    TZrXmlNode again;
    ClearErrors();
    EXPECT_TRUE(again.LoadFromText(written, 1)) << written.toStdString();
    EXPECT_EQ(DumpTree(again), DumpTree(doc)) << written.toStdString();
    ClearErrors();
  }
}

TEST(XmlParser, QuoteEndsANameSoTheWrittenDocumentReadsBack) {
  const QString text = QStringLiteral("<\"\t\"><>");
  TZrXmlNode doc;
  ASSERT_TRUE(doc.LoadFromText(text, 1));
  ASSERT_EQ(doc.Children.size(), 1u);
  EXPECT_EQ(doc.Children.front()->Name, QString());
  EXPECT_EQ(doc.Children.front()->Attribute.Text, QStringLiteral("\"\t\""));
  QString written;
  ASSERT_TRUE(doc.SaveToText(written, u"  "_qs, true));
  TZrXmlNode again;
  ClearErrors();
  EXPECT_TRUE(again.LoadFromText(written, 1)) << written.toStdString();
  EXPECT_EQ(DumpTree(again), DumpTree(doc));
  ClearErrors();
}

// The texts of a parse are views of one buffer: the caller's text is never changed by the
// parse, a text taken out of the tree outlives it (whole, ending in a NUL), a change to one
// copy leaves the tree and the other texts alone, and an element name is one text shared by
// every tree, on any thread.
TEST(XmlParser, TextsTakenOutOfTheTreeStandAlone) {
  const QString source = u"<?xml version=\"1.0\"?><r a=\"1\" b=\"x y\"><v>first</v><w k=\"z\"/><v>second &amp; more</v></r>"_qs;
  const QString before = source;
  QString first, attributes, declaration, markedUp;
  {
    TZrXmlNode doc;
    ASSERT_TRUE(doc.LoadFromText(source, 1));
    EXPECT_EQ(source, before);
    EXPECT_EQ(source.constData()[source.size()], QChar(0));
    declaration = doc.Children[0]->Attribute.Text;
    TZrXmlNode* r = doc.Children[1].get();
    attributes = r->Attribute.Text;
    first = r->Children[0]->Text;
    markedUp = r->Children[2]->Text;
    QString changed = r->Children[0]->Text;
    changed.append(u"!"_qs);
    EXPECT_EQ(r->Children[0]->Text, u"first"_qs);
    EXPECT_EQ(r->Children[1]->Attribute.Text, u"k=\"z\""_qs);
    EXPECT_EQ(changed, u"first!"_qs);
  }
  EXPECT_EQ(declaration, u"version=\"1.0\""_qs);
  EXPECT_EQ(attributes, u"a=\"1\" b=\"x y\""_qs);
  EXPECT_EQ(first, u"first"_qs);
  EXPECT_EQ(markedUp, u"second & more"_qs);
  // Ends in a NUL where the document went on.
  for (const QString* text : {&declaration, &attributes, &first}) {
    const ushort* units = text->utf16();
    EXPECT_EQ(units[text->size()], 0) << text->toStdString();
  }
  // Appending to a text that shares the buffer copies it; one that alone holds it grows in it.
  first.append(u" and more"_qs);
  EXPECT_EQ(first, u"first and more"_qs);
  EXPECT_EQ(attributes, u"a=\"1\" b=\"x y\""_qs);
  QString last = attributes;
  attributes.clear();
  declaration.clear();
  last.append(u" c=\"2\""_qs);
  EXPECT_EQ(last, u"a=\"1\" b=\"x y\" c=\"2\""_qs);

  // A text no other shares is taken over: the parse gives the same tree.
  QString own = source;
  own.detach();
  TZrXmlNode again;
  ASSERT_TRUE(again.LoadFromText(std::move(own), 1));
  EXPECT_EQ(again.Children[1]->Children[2]->Text, u"second & more"_qs);

  // Names: one text for every tree, parsed on this thread or another.
  TZrXmlNode other;
  std::thread([&] { EXPECT_TRUE(other.LoadFromText(u"<r><v/></r>"_qs, 1)); }).join();
  EXPECT_EQ(other.Children[0]->Children[0]->Name.constData(), again.Children[1]->Children[0]->Name.constData());
}
