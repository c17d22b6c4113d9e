// The quantity and count trees of four sample logs, against the lengths and counts reckoned by
// hand from the files: soil borings No.1 and Br.5 without all-core drilling in 66 mm, rock
// borings Br5 and BH-1 all-core in 86 mm and then 66 mm.
#include "Accumulateboringtree.h"
#include "Accumulatetestsamplingtree.h"
#include "TakeoffFixture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

template <class Node>
const Node* At(const Node& from, std::initializer_list<std::pair<int, int>> path) {
  const Node* node = &from;
  for (const auto& [key, kind] : path) {
    const Node* next = nullptr;
    for (const auto& child : node->children)
      if (child->key == key && child->kind == kind) next = child.get();
    if (next == nullptr) return nullptr;
    node = next;
  }
  return node;
}
const TAccumulateBoringTreeNode* At(const TAccumulateBoringTree& tree, std::initializer_list<std::pair<int, int>> path) {
  return At<TAccumulateBoringTreeNode>(tree, path);
}

// Centimetres of a node, or -1 when the node is missing.
int Cm(const TAccumulateBoringTreeNode* node) { return node != nullptr ? node->value.GetValue() : -1; }
int Count(const TAccumulateTestSamplingTreeNode* node) { return node != nullptr ? node->value : -1; }

class TakeoffTrees : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(FSetting.datas.size(), 4u); }
  TBedAccumulateSettingData FSetting = MakeTakeoffFixture();
};

TEST_F(TakeoffTrees, FixtureHoldsTheFourSamplesInOrder) {
  const QString names[] = {u"No.1"_s, u"Br.5"_s, u"Br5"_s, u"BH-1"_s};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(FSetting.datas[i].boring, names[i]);
}

TEST_F(TakeoffTrees, DrilledLengthsByKindCoreDiameterClassAndBand) {
  TAccumulateBoringTree tree;
  int counter = 0;
  ASSERT_TRUE(tree.Build(FSetting, counter, -1));
  EXPECT_EQ(counter, 4);
  const TAccumulateBoringTreeNode& soil66 = *At(tree, {{0, 1}, {1, 2}, {66, 3}});
  EXPECT_EQ(At(tree, {{0, 1}})->children.size(), 1u);
  EXPECT_EQ(Cm(At(soil66, {{-1, 4}})), 864);
  EXPECT_EQ(Cm(At(soil66, {{0, 4}})), 2500);
  EXPECT_EQ(Cm(At(soil66, {{0, 4}, {0, 5}, {0, 6}})), 1360);
  EXPECT_EQ(Cm(At(soil66, {{0, 4}, {0, 5}, {1, 6}})), 1140);
  EXPECT_EQ(Cm(At(soil66, {{2, 4}})), 714);
  EXPECT_EQ(Cm(At(soil66, {{2, 4}, {0, 5}, {0, 6}})), 684);
  EXPECT_EQ(Cm(At(soil66, {{2, 4}, {0, 5}, {1, 6}})), 30);

  const TAccumulateBoringTreeNode& rock = *At(tree, {{1, 1}});
  ASSERT_EQ(rock.children.size(), 1u);
  EXPECT_EQ(rock.children[0]->key, 0);  // all-core
  const TAccumulateBoringTreeNode& rock66 = *At(rock, {{0, 2}, {66, 3}, {-1, 4}});
  EXPECT_EQ(rock66.BandValue(0), NewAccumulateLength(340));
  EXPECT_EQ(rock66.BandValue(2), NewAccumulateLength(8360));
  EXPECT_EQ(Cm(At(rock66, {{0, 5}, {2, 6}})), 340);
  EXPECT_EQ(Cm(At(rock66, {{2, 5}, {3, 6}})), 8360);
  const TAccumulateBoringTreeNode& rock86 = *At(rock, {{0, 2}, {86, 3}});
  EXPECT_EQ(rock86.BandValue(0), TFixFloat(2));  // not a ground-class node
  EXPECT_EQ(At(rock86, {{-1, 4}})->BandValue(0), NewAccumulateLength(260));
  EXPECT_EQ(At(rock86, {{-1, 4}})->BandValue(2), NewAccumulateLength(3565));
  EXPECT_EQ(At(rock86, {{0, 4}})->BandValue(2), NewAccumulateLength(75));
  EXPECT_EQ(Cm(&tree), 864 + 2500 + 714 + 340 + 8360 + 260 + 3565 + 75);

  EXPECT_EQ(tree.depth_class.NumberColumns(0), 2);
  EXPECT_EQ(tree.depth_class.DepthClassLabel(0), u"0～50m以下"_s);
  EXPECT_EQ(tree.depth_class.DepthClassLabel(1), u"80～120m以下"_s);
  EXPECT_EQ(tree.depth_class.ColumnOf(1, 2), 1);
  ASSERT_EQ(tree.entry_lists.size(), 4u);
  EXPECT_EQ(tree.entry_lists[3].first_row, 3);
  EXPECT_EQ(tree.entry_lists[3].entries.at(0).band_label, u"80～120m以下"_s);
  EXPECT_EQ(tree.entry_lists[0].entries.at(0).band_label, u"0～50m以下"_s);

  // Soil: three classes and the subtotal; rock: 86 mm with two classes, 66 mm with one.
  EXPECT_EQ(tree.NumberRows(0), 4 + 4);
  for (const TAccumulateBoringRow& row : tree.rows) EXPECT_EQ(row.position, -1);
  EXPECT_EQ(tree.NumberRows(0, &tree.rows), 6);
  for (const TAccumulateBoringRow& row : tree.rows) EXPECT_GE(row.position, 0);
}

TEST_F(TakeoffTrees, TestAndSamplingCountsPerBoring) {
  TAccumulateTestSamplingTreeNode tree;
  ASSERT_TRUE(tree.Build(FSetting, -1));
  const TAccumulateTestSamplingTreeNode& spt = *At(tree, {{0, 1}, {kAccumulateSptItemKey, 3}});
  int perBoring[4] = {0, 0, 0, 0};
  for (const auto& soilClass : spt.children)
    for (const auto& boring : soilClass->children) perBoring[boring->key] += boring->value;
  EXPECT_EQ(perBoring[0], 20);
  EXPECT_EQ(perBoring[1], 21);
  EXPECT_EQ(perBoring[2], 6);
  EXPECT_EQ(perBoring[3], 0);
  EXPECT_EQ(spt.value, 47);
  const TAccumulateTestSamplingTreeNode* unlisted = At(tree, {{1, 1}, {-1, 3}});
  ASSERT_NE(unlisted, nullptr);
  EXPECT_EQ(unlisted->children.size(), 2u);
  EXPECT_EQ(Count(At(*unlisted, {{0, 6}})), 2);
  EXPECT_EQ(Count(At(*unlisted, {{3, 6}})), 4);
  EXPECT_GT(tree.NumberRows(0), 0);
  EXPECT_EQ(tree.FindOrAddChild(1, 1, false), At(tree, {{1, 1}}));
}

}  // namespace
