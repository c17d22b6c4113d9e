// The storage of parsed nodes: nodes kept beyond their document, released on another thread,
// parses that outgrow the first block or make no node at all. Under the sanitizer build these
// also prove that no block is freed early or left behind.
#include "XmlTestHelpers.h"
#include "Zrerror.h"
#include "Zrxmldata.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {
QString Records(int count) {
  QString text = u"<?xml version=\"1.0\"?><r>"_qs;
  for (int i = 0; i < count; ++i) text += u"<e k=\"%1\"><v>%1</v><w>0</w></e>"_qs.arg(i);
  return text + u"</r>"_qs;
}
}  // namespace

TEST(XmlNodeStore, ParsedNodesKeptByAPointerOutliveTheirDocumentOnAnyThread) {
  std::vector<TZrXmlNodePtr> kept;
  for (int round = 0; round < 3; ++round) {  // later rounds reuse the spare block of the thread
    TZrXmlNode doc;
    ASSERT_TRUE(doc.LoadFromText(Records(200), 1));
    TZrXmlNode* root = doc.Children.back().get();
    ASSERT_EQ(root->Children.size(), 200u);
    kept.push_back(root->Children[static_cast<size_t>(50 + round)]);
    EXPECT_EQ(kept.back().use_count(), 2);
  }
  // The documents are gone; each kept node still holds its subtree and its texts.
  for (size_t i = 0; i < kept.size(); ++i) {
    const TZrXmlNode& e = *kept[i];
    EXPECT_EQ(kept[i].use_count(), 1);
    EXPECT_EQ(e.Attribute.GetValue(u"k"_qs), QString::number(50 + int(i)));
    EXPECT_EQ(ChildNames(e), u"v,w"_qs);
    EXPECT_EQ(e.Children[0]->Text, QString::number(50 + int(i)));
  }
  // A parsed node's child list grows after the parse (the heap takes over from the blocks).
  kept[0]->AddChild(u"added"_qs)->Text = u"x"_qs;
  EXPECT_EQ(ChildNames(*kept[0]), u"v,w,added"_qs);

  // Released on other threads while this one parses again.
  std::vector<std::thread> threads;
  for (TZrXmlNodePtr& node : kept) threads.emplace_back([held = std::move(node)]() mutable { held.reset(); });
  TZrXmlNode again;
  EXPECT_TRUE(again.LoadFromText(Records(50), 1));
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(again.Children.back()->Children.size(), 50u);
}

TEST(XmlNodeStore, ParsesBeyondTheFirstBlockAndWithoutNodesReadWhole) {
  // Far more nodes than the block guess of one node per sixteen units.
  QString dense;
  for (int i = 0; i < 40000; ++i) dense += u"<a/>"_qs;
  TZrXmlNode doc;
  ASSERT_TRUE(doc.LoadFromText(dense, 1));
  EXPECT_EQ(doc.Children.size(), 40000u);
  EXPECT_EQ(doc.Children.back()->Name, u"a"_qs);

  // Character data only, comments only: no node is made.
  EXPECT_TRUE(doc.LoadFromText(u"text without a tag"_qs, 1));
  EXPECT_TRUE(doc.Children.empty());
  EXPECT_TRUE(doc.LoadFromText(u"<!-- a --><!-- b -->"_qs, 1));
  EXPECT_TRUE(doc.Children.empty());

  // A failed parse keeps the nodes read so far in the tree.
  ClearErrors();
  EXPECT_FALSE(doc.LoadFromText(u"<a><b><c>1</c></x></a>"_qs, 1));
  ClearErrors();
  EXPECT_EQ(DumpTree(doc), u"0 a [] {}\n  0 b [] {}\n    0 c [] {1}\n"_qs);
}
