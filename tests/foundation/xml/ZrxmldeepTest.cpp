#include "XmlTestHelpers.h"
#include "Zrerror.h"
#include "Zrxmldata.h"
#include "ZrTestSupport.h"

#include <gtest/gtest.h>

// A document nested far deeper than any stack could follow by recursion.
namespace {
constexpr int kDepth = 200000;

QString DeepText(int depth) {
  QString text;
  text.reserve(depth * 7 + 1);
  for (int i = 0; i < depth; ++i) text += u"<a>";
  text += u'x';
  for (int i = 0; i < depth; ++i) text += u"</a>";
  return text;
}

// Depth of the chain of first children and the text at its end.
int ChainDepth(const TZrXmlNode& root, QString* innermostText = nullptr) {
  int depth = 0;
  const TZrXmlNode* node = &root;
  while (!node->Children.empty()) {
    node = node->Children.front().get();
    ++depth;
  }
  if (innermostText) *innermostText = node->Text;
  return depth;
}
}  // namespace

TEST(XmlDeepDocument, ParseWriteCopyAndTeardownDoNotRecurse) {
  const QString text = DeepText(kDepth);
  ClearErrors();
  QString written;
  {
    TZrXmlNode doc;
    ASSERT_TRUE(doc.LoadFromText(text, 3));
    EXPECT_EQ(GetErrorCount(), 0);
    QString innermost;
    EXPECT_EQ(ChainDepth(doc, &innermost), kDepth);
    EXPECT_EQ(innermost, u"x"_qs);

    ASSERT_TRUE(doc.SaveToText(written, QString(), false));
    QString expected;
    for (int i = 1; i < kDepth; ++i) expected += u"<a>\r\n";
    expected += u"<a>x</a>\r\n";
    for (int i = 1; i < kDepth; ++i) expected += u"</a>\r\n";
    EXPECT_EQ(written, expected);

    TZrXmlNode copy;
    TZrXmlNode* top = copy.AddCopyOf(doc.Children.front().get());
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(ChainDepth(copy, &innermost), kDepth);
    EXPECT_EQ(innermost, u"x"_qs);

    // Reloading releases the old deep tree; assignment releases the old children too.
    ASSERT_TRUE(doc.LoadFromText(written, 3));
    EXPECT_EQ(ChainDepth(doc), kDepth);
    copy = doc;  // shares doc's chain, releases the copied chain
    EXPECT_EQ(ChainDepth(copy), kDepth);
  }  // both documents go: the shared chain is released once, by its last owner

  // A detached node held by value destroys its deep subtree too.
  {
    TZrXmlNode detached(nullptr);
    TZrXmlNode* node = &detached;
    for (int i = 0; i < kDepth; ++i) node = node->AddChild(u"n"_qs);
    EXPECT_EQ(ChainDepth(detached), kDepth);
  }

  // Unclosed deep nesting: the parse succeeds with everything open, then a mismatch fails.
  {
    TZrXmlNode doc;
    QString open = text.left(kDepth * 3);
    EXPECT_TRUE(doc.LoadFromText(open, 1));
    EXPECT_EQ(ChainDepth(doc), kDepth);
    EXPECT_FALSE(doc.LoadFromText(open + u"</b>"_qs, 1));
    EXPECT_EQ(GetErrorCount(), 1);
    ClearErrors();
  }
}
