/*
 * Checks how XML tree nodes are built, walked, copied and shared. AddChild and AppendChild put a
 * node into its parent's list, AddCopyOf builds new nodes for a whole subtree, and assignment
 * makes two nodes share the same children. Each node has one position among its children, which
 * NextChild, FindFirst, FindNext and ResetIteration all use and move, so the order of these calls
 * decides the result. Expected trees are written as DumpTree text, one line per node, indented by
 * depth.
 */
#include "XmlTestHelpers.h"
#include "Zrxmldata.h"
#include "ZrTestSupport.h"

#include <gtest/gtest.h>

namespace {
// A root with children of the given names.
void AddChildren(TZrXmlNode& node, std::initializer_list<const char16_t*> names) {
  for (const char16_t* name : names) node.AddChild(QString::fromUtf16(name));
}
// Gives a null result a printable name, so the tables can expect the end of the children like any
// other step.
QString NameOf(const TZrXmlNode* node) { return node ? node->Name : u"(null)"_qs; }
}  // namespace

TEST(XmlNode, ConstructorsMakeEmptyElementsAndRootsCarryDefaults) {
  TZrXmlNode root;
  EXPECT_EQ(root.Kind, xkElement);
  EXPECT_EQ(root.Parent, nullptr);
  EXPECT_TRUE(root.Name.isEmpty() && root.Text.isEmpty() && root.Attribute.Text.isEmpty());
  EXPECT_TRUE(root.IndentUnit.isEmpty());
  EXPECT_EQ(root.Encoding, 1);
  EXPECT_EQ(root.NextChild(), nullptr);

  // Passing a parent sets the back pointer alone; the parent's list does not gain the node.
  // AddChild below does both.
  TZrXmlNode detached(&root);
  EXPECT_EQ(detached.Parent, &root);
  EXPECT_TRUE(root.Children.empty());

  TZrXmlNode* child = root.AddChild(u"a"_qs);
  EXPECT_EQ(child->Kind, xkElement);
  EXPECT_EQ(child->Name, u"a"_qs);
  EXPECT_EQ(child->Parent, &root);
  ASSERT_EQ(root.Children.size(), 1u);
  EXPECT_EQ(root.Children[0].get(), child);
}

// Each step: an operation on a node with children (a, b, c) and the expected result name.
TEST(XmlNode, IterationFollowsTheStateTable) {
  // arg is read for F alone. A null expected value, used with R, means that there is no result to
  // compare.
  struct Step {
    char op;  // N NextChild, F FindFirst(arg), X FindNext, R ResetIteration
    const char16_t* arg;
    const char16_t* expected;
  };
  struct Case {
    const char* title;
    std::initializer_list<const char16_t*> children;
    std::vector<Step> steps;
  };
  // Example for a, b, c: F finds a at index 0. X finds no second a, returns null and yet moves on
  // to index 1, so the following N gives c and not b.
  const Case cases[] = {
      {"next walks in order and stays at the end", {u"a", u"b", u"c"},
       {{'N', nullptr, u"a"}, {'N', nullptr, u"b"}, {'N', nullptr, u"c"}, {'N', nullptr, u"(null)"},
        {'N', nullptr, u"(null)"}, {'R', nullptr, nullptr}, {'N', nullptr, u"a"}}},
      {"no children", {}, {{'N', nullptr, u"(null)"}, {'F', u"a", u"(null)"}, {'N', nullptr, u"(null)"}}},
      {"find next without a found child", {u"a", u"b"}, {{'R', nullptr, nullptr}, {'X', nullptr, u"(null)"},
                                                        {'N', nullptr, u"a"}}},
      {"find next moves on by one when nothing follows", {u"a", u"b", u"c"},
       {{'F', u"a", u"a"}, {'X', nullptr, u"(null)"}, {'N', nullptr, u"c"}}},
      {"find next finds repeated names", {u"a", u"b", u"a"},
       {{'F', u"a", u"a"}, {'X', nullptr, u"a"}, {'X', nullptr, u"(null)"}, {'N', nullptr, u"(null)"},
        {'X', nullptr, u"(null)"}}},
      {"find first restarts from the start", {u"a", u"b", u"a"},
       {{'N', nullptr, u"a"}, {'N', nullptr, u"b"}, {'F', u"a", u"a"}, {'N', nullptr, u"b"}}},
      {"find first of a missing name restarts", {u"a", u"b"},
       {{'N', nullptr, u"a"}, {'F', u"z", u"(null)"}, {'N', nullptr, u"a"}}},
      {"names compare exactly", {u"A", u"a"}, {{'F', u"a", u"a"}, {'F', u"A", u"A"}, {'X', nullptr, u"(null)"}}},
      {"find next from the last child ends", {u"a", u"b"},
       {{'F', u"b", u"b"}, {'X', nullptr, u"(null)"}, {'N', nullptr, u"(null)"}}},
  };
  for (const Case& c : cases) {
    // A fresh root for each case, so no position carries over from the one before.
    TZrXmlNode root;
    AddChildren(root, c.children);
    int index = 0;
    for (const Step& s : c.steps) {
      TZrXmlNode* got = nullptr;
      switch (s.op) {
        case 'N': got = root.NextChild(); break;
        case 'F': got = root.FindFirst(QString::fromUtf16(s.arg)); break;
        case 'X': got = root.FindNext(); break;
        default: root.ResetIteration(); break;
      }
      if (s.expected) {
        EXPECT_EQ(NameOf(got), QString::fromUtf16(s.expected)) << c.title << ", step " << index;
      }
      ++index;
    }
  }
}

TEST(XmlNode, AddingChildrenHoldsTheIterationByIndex) {
  TZrXmlNode root;
  AddChildren(root, {u"a", u"b"});
  EXPECT_EQ(NameOf(root.NextChild()), u"a"_qs);
  // The position is an index, here 0, so a child added at the end does not disturb it and is
  // reached in its turn after b.
  root.AddChild(u"c"_qs);  // while on a
  EXPECT_EQ(NameOf(root.NextChild()), u"b"_qs);
  EXPECT_EQ(NameOf(root.NextChild()), u"c"_qs);
  // This null result puts the position at the end, which the next addition depends on.
  EXPECT_EQ(root.NextChild(), nullptr);
  // At the end: adding restarts, the next NextChild returns the first child again.
  root.AppendChild(new TZrXmlNode(nullptr));
  EXPECT_EQ(NameOf(root.NextChild()), u"a"_qs);

  TZrXmlNode source;
  source.AddChild(u"s"_qs);
  TZrXmlNode other;
  AddChildren(other, {u"x", u"y"});
  other.FindFirst(u"x"_qs);
  other.AddCopyOf(source.Children[0].get());
  EXPECT_EQ(NameOf(other.NextChild()), u"y"_qs);
  EXPECT_EQ(NameOf(other.NextChild()), u"s"_qs);
  EXPECT_EQ(NameOf(other.NextChild()), u"(null)"_qs);
  // The walk over x, y and s has ended, so adding a copy starts it again from x, just as
  // AppendChild did above.
  other.AddCopyOf(source.Children[0].get());
  EXPECT_EQ(NameOf(other.NextChild()), u"x"_qs);
}

TEST(XmlNode, AppendChildAdoptsADetachedSubtree) {
  TZrXmlNode root;
  // The node is created with new and handed over: once AppendChild has taken it, the root's list
  // owns it and the test must not delete it.
  auto* built = new TZrXmlNode(nullptr);
  built->Name = u"data"_qs;
  built->AddChild(u"item"_qs)->Text = u"1"_qs;
  TZrXmlNode* added = root.AppendChild(built);
  EXPECT_EQ(added, built);
  EXPECT_EQ(built->Parent, &root);
  EXPECT_EQ(root.FindFirst(u"data"_qs), built);
  EXPECT_EQ(built->FindFirst(u"item"_qs)->Text, u"1"_qs);
}

TEST(XmlNode, AddCopyOfMakesADeepCopyOfKindElement) {
  TZrXmlNode doc;
  doc.InitDocument(1, 0, 5);
  doc.AddDocType(u"BED0400.DTD"_qs, u"ボーリング情報"_qs);
  TZrXmlNode* root = doc.AddChild(u"r"_qs);
  root->Attribute.SetValue(u"x"_qs, u"1"_qs);
  root->Text = u"t"_qs;
  TZrXmlNode* inner = root->AddChild(u"a"_qs);
  inner->Text = u"deep"_qs;
  inner->AddChild(u"b"_qs);
  root->AddChild(u"c"_qs);

  TZrXmlNode copy;
  // Children[1] is the document type, as InitDocument has already put in a first child. The copy
  // becomes an element whatever the source's kind was, while name and attribute text carry over.
  TZrXmlNode* docType = copy.AddCopyOf(doc.Children[1].get());
  EXPECT_EQ(docType->Kind, xkElement);
  EXPECT_EQ(docType->Name, u"DOCTYPE"_qs);
  EXPECT_EQ(docType->Attribute.Text, u"ボーリング情報 SYSTEM \"BED0400.DTD\""_qs);

  TZrXmlNode* r = copy.AddCopyOf(root);
  EXPECT_EQ(r->Parent, &copy);
  // The number that starts each entry is the node's kind, 0 for an element. The DOCTYPE kept from
  // the first copy shows that a second one is added after it.
  EXPECT_EQ(DumpTree(copy), u"0 DOCTYPE [ボーリング情報 SYSTEM \"BED0400.DTD\"] {}\n"
                            u"0 r [x=\"1\"] {t}\n"
                            u"  0 a [] {deep}\n"
                            u"    0 b [] {}\n"
                            u"  0 c [] {}\n"_qs);
  // No node is shared with the source.
  r->Children[0]->Text = u"changed"_qs;
  EXPECT_EQ(inner->Text, u"deep"_qs);
  EXPECT_EQ(r->Children[0]->Parent, r);
  EXPECT_NE(r->Children[0].get(), root->Children[0].get());
}

TEST(XmlNode, AddCopyOfIntoItsOwnSubtreeCopiesTheSubtreeAsItWas) {
  TZrXmlNode doc;
  TZrXmlNode* a = doc.AddChild(u"a"_qs);
  TZrXmlNode* b = a->AddChild(u"b"_qs);
  b->AddChild(u"c"_qs);
  // The copy has to be complete before it is attached under b. Otherwise the copying would meet
  // its own new nodes and find more to copy at each level.
  b->AddCopyOf(a);  // a's subtree holds b
  EXPECT_EQ(DumpTree(doc), u"0 a [] {}\n"
                           u"  0 b [] {}\n"
                           u"    0 c [] {}\n"
                           u"    0 a [] {}\n"
                           u"      0 b [] {}\n"
                           u"        0 c [] {}\n"_qs);
  // Here source and receiver are the same node. The copy holds b but not itself, so its list is b
  // while that of a becomes b, a.
  a->AddCopyOf(a);
  EXPECT_EQ(ChildNames(*a), u"b,a"_qs);
  EXPECT_EQ(ChildNames(*a->Children[1]), u"b"_qs);
}

TEST(XmlNode, AssignmentSharesChildrenAndKeepsTheirParent) {
  TZrXmlNode b;
  b.Kind = xkMarkup;
  b.Name = u"b"_qs;
  b.Text = u"text"_qs;
  b.Attribute.Text = u"k='v'"_qs;
  b.Encoding = 5;
  b.IndentUnit = u"\t"_qs;
  AddChildren(b, {u"x", u"y", u"z"});
  // Leaves b's position at index 1, so that the assignment has a position to carry over.
  b.FindFirst(u"y"_qs);

  TZrXmlNode a;
  a.AddChild(u"old"_qs);
  a = b;
  EXPECT_EQ(a.Kind, xkMarkup);
  EXPECT_EQ(a.Name, u"b"_qs);
  EXPECT_EQ(a.Text, u"text"_qs);
  EXPECT_EQ(a.Attribute.Text, u"k='v'"_qs);
  EXPECT_EQ(a.Encoding, 1);  // document settings are not copied
  EXPECT_TRUE(a.IndentUnit.isEmpty());
  EXPECT_EQ(ChildNames(a), u"x,y,z"_qs);
  b.Children[0]->Text = u"seen"_qs;
  EXPECT_EQ(a.Children[0]->Text, u"seen"_qs);
  // Shared children still name b as their parent, so going up from a child of a leads to b and not
  // to a.
  EXPECT_EQ(a.Children[0]->Parent, &b);
  EXPECT_EQ(NameOf(a.NextChild()), u"z"_qs);  // position taken over on y

  TZrXmlNode& same = a;
  // Children and position must both survive: the walk stood on z, the last child, so the next call
  // gives null.
  a = same;  // self-assignment changes nothing
  EXPECT_EQ(ChildNames(a), u"x,y,z"_qs);
  EXPECT_EQ(a.NextChild(), nullptr);

  TZrXmlNode c;
  c.AddChild(u"p"_qs);
  c.AddChild(u"q"_qs);
  c = b;  // b's position is on y (index 1), below the new count
  EXPECT_EQ(NameOf(c.NextChild()), u"z"_qs);
}

TEST(XmlNode, AssigningAChildToItsParentKeepsTheSharedNodesAlive) {
  TZrXmlNode root;
  TZrXmlNode* a = root.AddChild(u"a"_qs);
  a->AddChild(u"a1"_qs)->Text = u"kept"_qs;
  // The root's list is what keeps the source node alive, and assigning replaces that list. Name
  // and children have to be taken over before the old list is released; afterwards the pointer a
  // must not be used.
  root = *a;  // `a` is released by this assignment
  EXPECT_EQ(root.Name, u"a"_qs);
  ASSERT_EQ(ChildNames(root), u"a1"_qs);
  EXPECT_EQ(root.Children[0]->Text, u"kept"_qs);
}

TEST(XmlNode, SharedChildrenOutliveTheNodeTheyWereAssignedFrom) {
  // Declared outside the block so that it outlives the original. From then on its share alone
  // keeps the three nodes alive.
  TZrXmlNode copy;
  {
    TZrXmlNode original;
    TZrXmlNode* a = original.AddChild(u"a"_qs);
    a->AddChild(u"b"_qs)->AddChild(u"c"_qs);
    copy = original;
  }
  EXPECT_EQ(DumpTree(copy), u"0 a [] {}\n  0 b [] {}\n    0 c [] {}\n"_qs);
}
