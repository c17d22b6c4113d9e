/*
 * Builds small trees in code and compares the text written from them with exact expected strings,
 * line ends and indents included. Save writes a tree with a chosen indent unit and form of empty
 * elements; RoundTrip parses that text into a fresh document and returns its dump, which a test
 * compares with the source tree or with a literal where reading changes the text.
 */
#include "XmlTestHelpers.h"
#include "Zrerror.h"
#include "Zrxmldata.h"
#include "ZrTestSupport.h"

#include <gtest/gtest.h>

namespace {
QString Save(TZrXmlNode& doc, const QString& unit = u"  "_qs, bool shortEmpty = true) {
  // Starts non-empty so that a write which appended to the string, or left it alone for an empty
  // document, would fail the comparison.
  QString out = u"stale"_qs;
  EXPECT_TRUE(doc.SaveToText(out, unit, shortEmpty));
  return out;
}

// Writes the tree and reads it back into a fresh document.
QString RoundTrip(TZrXmlNode& doc) {
  TZrXmlNode back;
  ClearErrors();
  EXPECT_TRUE(back.LoadFromText(Save(doc), doc.Encoding));
  EXPECT_EQ(GetErrorCount(), 0);
  return DumpTree(back);
}
}  // namespace

TEST(XmlWriter, WritesTheDocumentLineByLine) {
  TZrXmlNode doc;
  doc.InitDocument(1, 0, 1);
  TZrXmlNode* r = doc.AddChild(u"r"_qs);
  r->Attribute.SetValue(u"x"_qs, u"1"_qs);
  r->AddChild(u"a"_qs)->Text = u"t"_qs;
  r->AddChild(u"b"_qs);
  EXPECT_EQ(Save(doc), u"<?xml version=\"1.0\" encoding=\"utf-16\"?>\r\n"
                       u"<r x=\"1\">\r\n"
                       u"  <a>t</a>\r\n"
                       u"  <b />\r\n"
                       u"</r>\r\n"_qs);
  // Saving stores its indent unit and empty-element form in the document, which is why Save takes
  // it by non-const reference.
  EXPECT_EQ(doc.IndentUnit, u"  "_qs);
  EXPECT_TRUE(doc.ShortEmptyElements);
  EXPECT_EQ(Save(doc, u"\t"_qs, false), u"<?xml version=\"1.0\" encoding=\"utf-16\"?>\r\n"
                                        u"<r x=\"1\">\r\n"
                                        u"\t<a>t</a>\r\n"
                                        u"\t<b></b>\r\n"
                                        u"</r>\r\n"_qs);
  EXPECT_FALSE(doc.ShortEmptyElements);
}

TEST(XmlWriter, WritesTextOfAnElementWithChildrenOnItsOwnLine) {
  TZrXmlNode doc;
  TZrXmlNode* r = doc.AddChild(u"r"_qs);
  r->Text = u"a & b < c"_qs;
  TZrXmlNode* inner = r->AddChild(u"inner"_qs);
  // Text beside children goes on a line of its own at the children's depth, here two units or four
  // blanks. The reader trims those blanks and line ends, so the round trip still matches.
  inner->Text = u"x>y"_qs;
  inner->AddChild(u"leaf"_qs)->Text = u"'q' \"d\""_qs;
  EXPECT_EQ(Save(doc), u"<r>\r\n"
                       u"  a &amp; b &lt; c\r\n"
                       u"  <inner>\r\n"
                       u"    x&gt;y\r\n"
                       u"    <leaf>&apos;q&apos; &quot;d&quot;</leaf>\r\n"
                       u"  </inner>\r\n"
                       u"</r>\r\n"_qs);
  EXPECT_EQ(RoundTrip(doc), DumpTree(doc));
}

TEST(XmlWriter, WritesDeclarationsMarkupAndTheirChildren) {
  TZrXmlNode doc;
  doc.InitDocument(1, 0, 5);
  doc.AddDocType(u"BED0400.DTD"_qs, u"ボーリング情報"_qs);
  // Markup with children gets an end tag, while markup without them stays a single tag even when
  // short empty elements are off, as DOC shows below.
  TZrXmlNode* markup = doc.AddChild(u"DOCTYPE"_qs);
  markup->Kind = xkMarkup;
  markup->AddChild(u"inside"_qs);
  TZrXmlNode* bare = doc.AddChild(u"pi"_qs);
  bare->Kind = xkDeclaration;
  TZrXmlNode* empty = doc.AddChild(u"DOC"_qs);
  empty->Kind = xkMarkup;
  EXPECT_EQ(Save(doc, u"  "_qs, false), u"<?xml version=\"1.0\" encoding=\"shift_jis\"?>\r\n"
                                        u"<!DOCTYPE ボーリング情報 SYSTEM \"BED0400.DTD\">\r\n"
                                        u"<!DOCTYPE>\r\n"
                                        u"  <inside></inside>\r\n"
                                        u"</DOCTYPE>\r\n"
                                        u"<?pi?>\r\n"
                                        u"<!DOC>\r\n"_qs);
}

TEST(XmlWriter, InitDocumentNamesEachEncodingAndStartsOver) {
  const struct {
    int code;
    // Codes outside 1 to 7 are declared as utf-16, yet the document keeps the code it was given.
    const char16_t* name;
  } cases[] = {{1, u"utf-16"}, {2, u"utf-16be"}, {3, u"utf-8"}, {4, u"utf-7"}, {5, u"shift_jis"},
               {6, u"jis"},    {7, u"euc_jp"},   {0, u"utf-16"}, {9, u"utf-16"}, {-1, u"utf-16"}};
  for (const auto& c : cases) {
    TZrXmlNode doc;
    doc.AddChild(u"old"_qs)->AddChild(u"older"_qs);
    doc.InitDocument(2, 10, c.code);
    EXPECT_EQ(doc.Encoding, c.code);
    ASSERT_EQ(doc.Children.size(), 1u);
    const TZrXmlNode& decl = *doc.Children[0];
    EXPECT_EQ(decl.Kind, xkDeclaration);
    EXPECT_EQ(decl.Name, u"xml"_qs);
    // The minor version is written as a whole number: 2 and 10 give 2.10, not 2.1. The declaration
    // being the only child shows that the old subtree is gone.
    EXPECT_EQ(decl.Attribute.Text, u"version=\"2.10\" encoding=\""_qs + QString::fromUtf16(c.name) + u'"');
    EXPECT_EQ(decl.Parent, &doc);
  }
}

TEST(XmlWriter, EscapedAttributeTextIsWrittenUnchanged) {
  TZrXmlNode doc;
  TZrXmlNode* r = doc.AddChild(u"r"_qs);
  // SetValue escapes the value as it stores it and the writer copies the attribute text as it
  // stands. Escaping again on writing would turn &lt; into &amp;lt; and the value would not read
  // back.
  r->Attribute.SetValue(u"v"_qs, u"<&>"_qs);
  r->Attribute.Text += u" w='1'"_qs;
  EXPECT_EQ(Save(doc), u"<r v=\"&lt;&amp;&gt;\" w='1' />\r\n"_qs);
  TZrXmlNode back;
  ASSERT_TRUE(back.LoadFromText(Save(doc), 1));
  EXPECT_EQ(back.Children[0]->Attribute.GetValue(u"v"_qs), u"<&>"_qs);
}

TEST(XmlWriter, BlanksInTextReadBackCollapsedAndTrimmed) {
  TZrXmlNode doc;
  TZrXmlNode* r = doc.AddChild(u"r"_qs);
  r->AddChild(u"a"_qs)->Text = u"  lead   and\t\ttrail  "_qs;
  r->AddChild(u"b"_qs)->Text = u"line1\r\nline2"_qs;
  // Compared with a literal because the dump differs from the source tree: three blanks become
  // one, two tabs become one tab and the outer blanks go, while the line end inside b stays.
  EXPECT_EQ(RoundTrip(doc), u"0 r [] {}\n  0 a [] {lead and\ttrail}\n  0 b [] {line1\r\nline2}\n"_qs);
}

TEST(XmlWriter, EmptyDocumentWritesNothingAndTheRootIsNotWritten) {
  TZrXmlNode doc;
  doc.Name = u"root"_qs;
  doc.Text = u"root text"_qs;
  EXPECT_EQ(Save(doc), QString());
  doc.AddChild(u"a"_qs);
  EXPECT_EQ(Save(doc), u"<a />\r\n"_qs);
}
