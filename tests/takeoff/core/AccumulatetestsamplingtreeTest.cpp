// The count tree: SPT rows by class, in-situ tests by family, item and depth band, samplings by
// method, per boring; the numbering of positions and the lookup with and without creating.
#include "Accumulatetestsamplingtree.h"

#include "Accumulatedata.h"
#include "Bedaccumulatesettingdata.h"
#include "ZrMessage.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

using TNode = TAccumulateTestSamplingTreeNode;

// The depth goes in as decimal text, so a limit such as 10.00001 reaches TDepth without a detour
// through a floating-point literal.
TDepth Metres(const char* text) { return TDepth(QString::fromLatin1(text)); }

TAccumulateSPT Spt(const QString& soil) {
  TAccumulateSPT spt;
  spt.accumulate_soil = soil;
  return spt;
}

// The name picks the item and the top picks the depth band.
TAccumulateSiteTest SiteTest(const QString& name, const char* top) {
  TAccumulateSiteTest test;
  test.accumulate_test = name;
  test.UpperDepth = Metres(top);
  return test;
}

TAccumulateSampling Sampling(const QString& method) {
  TAccumulateSampling sampling;
  sampling.accumulate_test = method;
  return sampling;
}

// The node at the end of a path of (key, kind), or null.
const TNode* At(const TNode& from, std::initializer_list<std::pair<int, int>> path) {
  const TNode* node = &from;
  // Key and kind are matched together because one level can mix kinds: below the tests group,
  // families (2) sit beside single items (3). An empty path returns the start node.
  for (const auto& [key, kind] : path) {
    const TNode* next = nullptr;
    for (const auto& child : node->children)
      if (child->key == key && child->kind == kind) next = child.get();
    if (next == nullptr) return nullptr;
    node = next;
  }
  return node;
}

bool AnyNodeOfKind(const TNode& node, int kind) {
  if (node.kind == kind) return true;
  for (const auto& child : node.children)
    if (AnyNodeOfKind(*child, kind)) return true;
  return false;
}

// Fixture with one document and one tree. Tests append records, build the tree for one record
// index or for all of them with -1, then read the counts through At.
class CountTree : public ::testing::Test {
 protected:
  // The document is made in the body so that its construction falls within the life of the local
  // recorder; a plain member would be constructed before the recorder exists.
  CountTree() {
    TZrMessageRecorder quiet(ZrMsgOk);
    FSetting = std::make_unique<TBedAccumulateSettingData>();
  }
  // Callers use the returned reference within the same statement, so a later append that moves the
  // records leaves none dangling.
  TAccumulateData& AddRecord() { return FSetting->datas.emplace_back(); }

  std::unique_ptr<TBedAccumulateSettingData> FSetting;
  TNode FTree;
};

TEST_F(CountTree, BoringWithoutEntriesAddsNothing) {
  AddRecord();
  ASSERT_TRUE(FTree.Build(*FSetting, -1));
  EXPECT_TRUE(FTree.children.empty());
  EXPECT_EQ(FTree.value, 0);
  EXPECT_EQ(FTree.key, kNoValueInt);
}

// The path kinds here are 1 group, 3 item, 4 soil class and 6 boring, whose key is the record
// index. The class key is the position in the SPT soil list, clay 0 and sand 1; a name the list
// lacks counts under -1. Totals add up from below: 2 + 1 from the first boring and 1 from the
// second make 4.
TEST_F(CountTree, SptRowsCountPerClassAndBoring) {
  AddRecord().spts = {Spt(u"粘土・シルト"_s), Spt(u"粘土・シルト"_s), Spt(u"無い区分"_s)};
  AddRecord().spts = {Spt(u"砂・砂質土"_s)};
  ASSERT_TRUE(FTree.Build(*FSetting, -1));
  const TNode* clay = At(FTree, {{0, 1}, {kAccumulateSptItemKey, 3}, {0, 4}});
  ASSERT_NE(clay, nullptr);
  ASSERT_EQ(clay->children.size(), 1u);
  EXPECT_EQ(clay->children[0]->kind, 6);
  EXPECT_EQ(clay->children[0]->key, 0);
  EXPECT_EQ(clay->children[0]->value, 2);
  EXPECT_EQ(At(FTree, {{0, 1}, {-2, 3}, {-1, 4}, {0, 6}})->value, 1);
  EXPECT_EQ(At(FTree, {{0, 1}, {-2, 3}, {1, 4}, {1, 6}})->value, 1);
  EXPECT_EQ(At(FTree, {{0, 1}, {-2, 3}})->value, 4);
  EXPECT_EQ(FTree.value, 4);
  // One boring alone.
  ASSERT_TRUE(FTree.Build(*FSetting, 1));
  // The second Build replaces the first result: the total is 1, not 5, and the clay class is gone.
  EXPECT_EQ(FTree.value, 1);
  EXPECT_EQ(At(FTree, {{0, 1}, {-2, 3}, {0, 4}}), nullptr);
}

// A band's upper limit belongs to it. Item 4 steps by ten metres, so 10.0 gives 0, 10.00001 gives
// 1 and 50.00001 gives 5; items 5 to 7 step by twenty. Item 3 has band 0 at 10.0 and -1 at 12.0,
// and item 0 stays in band 0 even at 90.
TEST_F(CountTree, PermeabilityBandsByTheTestTop) {
  struct Case {
    int item;
    const char* top;
    int band;
  };
  const Case cases[] = {
      {3, "10.0", 0},      {3, "12.0", -1},     {4, "0.0", 0},       {4, "-1.0", 0},      {4, "10.0", 0},
      {4, "10.00001", 1},  {4, "20.0", 1},      {4, "40.00001", 4},  {4, "50.0", 4},      {4, "50.00001", 5},
      {5, "20.0", 0},      {6, "20.00001", 1},  {7, "40.0", 1},      {7, "40.00001", 2},  {0, "90.0", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(PermeabilityBandOf(c.item, Metres(c.top)), c.band) << c.item << " at " << c.top;
  // An unset depth falls into band 0, not -1.
  EXPECT_EQ(PermeabilityBandOf(4, TDepth()), 0);
  EXPECT_EQ(PermeabilityBandOf(5, TDepth()), 0);
}

// A family's key is the position of its first test in the standard list: 0 for lateral loading, 3
// for permeability. Permeability items get a band level (kind 5) between item and boring; the
// lateral item has none. "その他" (8) and an unlisted name (-1) hang directly under the group.
TEST_F(CountTree, StandardTestsFallIntoTheirFamiliesAndBands) {
  const QString casing = u"現場透水試験(ケーシング法)"_s;
  AddRecord().site_tests = {SiteTest(casing, "10.0"),    SiteTest(casing, "10.00001"),
                            SiteTest(casing, "50.00001"), SiteTest(u"現場透水試験(オーガー法)"_s, "12.0"),
                            SiteTest(u"孔内水平載荷試験(中圧載荷)"_s, "5.0"), SiteTest(u"その他"_s, "1.0"),
                            SiteTest(u"ルジオン試験"_s, "1.0"),  SiteTest(casing, "10.0")};
  ASSERT_TRUE(FTree.Build(*FSetting, -1));
  EXPECT_EQ(At(FTree, {{0, 1}, {3, 2}, {4, 3}, {0, 5}, {0, 6}})->value, 2);
  EXPECT_EQ(At(FTree, {{0, 1}, {3, 2}, {4, 3}, {1, 5}, {0, 6}})->value, 1);
  EXPECT_EQ(At(FTree, {{0, 1}, {3, 2}, {4, 3}, {5, 5}, {0, 6}})->value, 1);
  EXPECT_EQ(At(FTree, {{0, 1}, {3, 2}, {3, 3}, {-1, 5}, {0, 6}})->value, 1);
  EXPECT_EQ(At(FTree, {{0, 1}, {0, 2}, {1, 3}, {0, 6}})->value, 1);
  EXPECT_EQ(At(FTree, {{0, 1}, {8, 3}, {0, 6}})->value, 1);
  EXPECT_EQ(At(FTree, {{0, 1}, {-1, 3}, {0, 6}})->value, 1);
  EXPECT_EQ(At(FTree, {{0, 1}, {3, 2}})->value, 5);
  EXPECT_EQ(FTree.value, 8);

  // In key order: the unlisted test (-1), the lateral family, the auger's band -1 before the
  // casing bands 0, 1 and 5, and "その他"; each band one position.
  EXPECT_EQ(FTree.NumberRows(0), 7);
  EXPECT_EQ(At(FTree, {{0, 1}, {-1, 3}})->first_row, 0);
  EXPECT_EQ(At(FTree, {{0, 1}, {8, 3}})->first_row, 6);
  const TNode& permeability = *At(FTree, {{0, 1}, {3, 2}});
  // Access by position relies on key order: a casing test was counted first, yet the auger's key 3
  // stands before the casing's 4.
  const TNode& auger = *permeability.children.at(0);
  EXPECT_EQ(auger.key, 3);
  EXPECT_EQ(auger.children.at(0)->key, -1);
  const TNode& casingNode = *permeability.children.at(1);
  ASSERT_EQ(casingNode.children.size(), 3u);
  EXPECT_EQ(casingNode.children[0]->key, 0);
  EXPECT_EQ(casingNode.children[2]->key, 5);
  EXPECT_EQ(casingNode.children[2]->first_row, 5);
  EXPECT_EQ(casingNode.children[2]->row_count, 1);
  // A boring takes no position of its own: it repeats the first_row of its band and has a
  // row_count of 0.
  EXPECT_EQ(casingNode.children[2]->children.at(0)->first_row, 5);
  EXPECT_EQ(casingNode.children[2]->children.at(0)->row_count, 0);
}

TEST_F(CountTree, UserTestListHasNoFamiliesOrBands) {
  // The names stay the standard ones, so the keys are still 4 and 0; families and bands vanish
  // because of SetKind alone.
  FSetting->site_test.SetKind = kItemListOther;
  AddRecord().site_tests = {SiteTest(u"現場透水試験(ケーシング法)"_s, "30.0"),
                            SiteTest(u"孔内水平載荷試験(普通載荷)"_s, "5.0")};
  ASSERT_TRUE(FTree.Build(*FSetting, -1));
  EXPECT_FALSE(AnyNodeOfKind(FTree, 2));
  EXPECT_FALSE(AnyNodeOfKind(FTree, 5));
  EXPECT_EQ(At(FTree, {{0, 1}, {4, 3}, {0, 6}})->value, 1);
  EXPECT_EQ(At(FTree, {{0, 1}, {0, 3}, {0, 6}})->value, 1);
}

TEST_F(CountTree, SamplingsCountByMethod) {
  // The empty first record still occupies index 0, so the samplings below are found under boring
  // key 1.
  AddRecord();
  AddRecord().samplings = {Sampling(u"デニソン"_s), Sampling(QString()), Sampling(u"デニソン"_s)};
  ASSERT_TRUE(FTree.Build(*FSetting, -1));
  EXPECT_EQ(At(FTree, {{1, 1}, {1, 3}, {1, 6}})->value, 2);
  EXPECT_EQ(At(FTree, {{1, 1}, {-1, 3}, {1, 6}})->value, 1);
  EXPECT_EQ(At(FTree, {{0, 1}}), nullptr);
}

TEST_F(CountTree, NumbersSptClassesWithATrailingSubtotal) {
  AddRecord().spts = {Spt(u"砂・砂質土"_s), Spt(u"粘土・シルト"_s)};
  AddRecord().spts = {Spt(u"砂・砂質土"_s)};
  ASSERT_TRUE(FTree.Build(*FSetting, -1));
  // The argument is the first position to give out and the result is how many were given out. From
  // 3 on, clay takes 3, sand 4 and the subtotal 5, so the call returns 3 and not the next free
  // position, 6.
  EXPECT_EQ(FTree.NumberRows(3), 3);
  const TNode& spt = *At(FTree, {{0, 1}, {-2, 3}});
  EXPECT_EQ(spt.first_row, 3);
  EXPECT_EQ(spt.row_count, 3);
  ASSERT_EQ(spt.children.size(), 2u);
  EXPECT_EQ(spt.children[0]->key, 0);
  EXPECT_EQ(spt.children[0]->first_row, 3);
  EXPECT_EQ(spt.children[1]->first_row, 4);
  const TNode& boring = *spt.children[1]->children.at(1);
  EXPECT_EQ(boring.first_row, 4);
  EXPECT_EQ(boring.row_count, 0);
  EXPECT_EQ(FTree.first_row, 3);
  EXPECT_EQ(FTree.row_count, 3);
}

TEST_F(CountTree, IndexOutsideTheRecordsEmptiesTheTree) {
  AddRecord().spts = {Spt(u"砂・砂質土"_s)};
  // A filled tree comes first, so that the empty one afterwards shows a refused Build dropping the
  // old counts. Index 1 is just past the single record, and -2 lies below the -1 that means all
  // borings.
  ASSERT_TRUE(FTree.Build(*FSetting, 0));
  for (int index : {1, -2}) {
    EXPECT_FALSE(FTree.Build(*FSetting, index));
    EXPECT_TRUE(FTree.children.empty());
    EXPECT_EQ(FTree.value, 0);
  }
}

TEST_F(CountTree, FindOrAddChildWithAndWithoutCreating) {
  TNode root;
  EXPECT_EQ(root.FindOrAddChild(3, 2, false), nullptr);
  EXPECT_TRUE(root.children.empty());
  TNode* added = root.FindOrAddChild(3, 2, true);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->parent, &root);
  EXPECT_EQ(added->kind, 2);
  EXPECT_EQ(added->key, 3);
  EXPECT_EQ(added->value, 0);
  EXPECT_EQ(root.FindOrAddChild(3, 2, true), added);
  EXPECT_EQ(root.FindOrAddChild(3, 2, false), added);
  EXPECT_EQ(root.FindOrAddChild(3, 3, false), added);  // any kind without the flag
  EXPECT_EQ(root.FindOrAddChild(3, 3, true), nullptr); // another kind with it
  EXPECT_EQ(root.children.size(), 1u);
}

// Past a few children lookups go through the index by key: the children keep the order they
// were added in, each key is found again (also after the list was sorted or emptied from
// outside) and the kind check still holds.
TEST_F(CountTree, ManyChildrenKeepTheirOrderAndAreFoundByKey) {
  TNode root;
  std::vector<int> keys;
  // 61 is prime and i stays below it, so no remainder repeats; the keys begin -30, 7, -17 and lie
  // between -30 and 30.
  for (int i = 0; i < 60; ++i) keys.push_back((i * 37) % 61 - 30);  // distinct, out of order
  std::vector<TNode*> added;
  // The pointers are kept across later additions, so a growing child list must not move the nodes
  // themselves.
  for (int key : keys) added.push_back(root.FindOrAddChild(key, 6, true));
  ASSERT_EQ(root.children.size(), keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(root.children[i]->key, keys[i]);
    EXPECT_EQ(root.FindOrAddChild(keys[i], 6, true), added[i]);
    EXPECT_EQ(root.FindOrAddChild(keys[i], 4, false), added[i]);
    EXPECT_EQ(root.FindOrAddChild(keys[i], 4, true), nullptr);
  }
  EXPECT_EQ(root.FindOrAddChild(1000, 6, false), nullptr);
  EXPECT_EQ(root.children.size(), keys.size());
  root.NumberRows(0);  // sorts the children by key
  for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(root.FindOrAddChild(keys[i], 6, false), added[i]);
  // The list is emptied without telling the node; a lookup that relied on its old index entries
  // would return destroyed nodes. The pointers in added must not be followed from here on.
  root.children.clear();
  EXPECT_EQ(root.FindOrAddChild(keys[0], 6, false), nullptr);
  // Keys 0 to 30 existed before the clearing, so 40 children afterwards show that they were
  // created anew.
  for (int key = 0; key < 40; ++key) root.FindOrAddChild(key, 6, true);
  EXPECT_EQ(root.children.size(), 40u);
  EXPECT_EQ(root.FindOrAddChild(39, 6, false), root.children.back().get());
}

}  // namespace
