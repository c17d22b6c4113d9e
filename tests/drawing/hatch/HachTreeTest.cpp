/*
 * Checks the tree that finds the hatch entry for a code or, failing that, for its nearest ancestor
 * with an entry. Build turns a flat list into nodes, one level per leading digit, and Find
 * searches them; the tests see the result through one helper that gives the answering code and one
 * that prints the whole walk. Nodes point at the entries of the list passed to Build, so that list
 * must outlive the tree and must not be reordered while entries are read through it.
 */
#include "Boringhachtree.h"
#include "HachTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

TBoringHachList ListOf(std::initializer_list<std::int32_t> codes) {
  TBoringHachList list;
  for (std::int32_t code : codes) list.push_back(HachItem(hctRock, code, QString::number(code)));
  return list;
}

// The code of the entry that answers, or 0 for none.
std::int32_t Answer(const TBoringHachTree& root, std::int32_t code) {
  const TBoringHachTree* node = root.Find(code);
  if (!node) return 0;
  // Find must not hand out a bare prefix node. The -1 keeps such a result apart from 0, which
  // stands for no answer.
  EXPECT_NE(node->entry, nullptr);
  return node->entry ? node->entry->code : -1;
}

// "level:code" of every node on the walk, depth first; '*' marks a node with an entry.
QStringList Walk(const TBoringHachTree& root) {
  QStringList out;
  // A std::function is used because the lambda calls itself by name. The root is not printed, and
  // siblings appear in stored order, so comparing two walks compares that order too.
  std::function<void(const TBoringHachTree&)> visit = [&](const TBoringHachTree& node) {
    for (const auto& child : node.children) {
      out << u"%1:%2%3"_s.arg(child->level).arg(child->code).arg(child->entry ? u"*"_s : QString());
      visit(*child);
    }
  };
  visit(root);
  return out;
}

TEST(HachTree, LevelIsThePositionOfTheLastSignificantDigit) {
  // Codes are unsigned here, as 3000000000 does not fit a signed 32-bit number. Levels count
  // within the last nine digits: 531111300 ends its significant digits at the seventh, while
  // 1000000000 has nine zeros there and gets 0.
  const struct {
    std::uint32_t code;
    std::int32_t level;
  } cases[] = {
      {500000000, 1}, {531000000, 3}, {531110000, 5}, {531111300, 7}, {599200001, 9},
      {1000000000, 0}, {3000000000u, 0}, {0x80000008u, 9},
  };
  for (const auto& c : cases) EXPECT_EQ(TBoringHachTree::LevelOf(c.code), c.level) << c.code;
  EXPECT_EQ(TBoringHachTree::PrefixOf(531111300, 5), 531110000u);
  // Keeping four digits of 533101000 gives 5331 and keeping five gives 53310; filled up with zeros
  // both are 533100000, so a number alone does not identify a node.
  EXPECT_EQ(TBoringHachTree::PrefixOf(533101000, 4), 533100000u);
  EXPECT_EQ(TBoringHachTree::PrefixOf(533101000, 5), 533100000u);
}

TEST(HachTree, FindAnswersTheCodeOrItsNearestAncestorWithAnEntry) {
  // With entries 531000000 and 531111300, the query 531111342 shares seven digits with the member
  // and gets it. 531110000 lies on the path to the member but has no entry of its own, so the
  // group 531000000 answers. 532000000 has no ancestor with an entry and gets 0.
  const struct {
    const char* what;
    TBoringHachList list;
    std::vector<std::pair<std::int32_t, std::int32_t>> queries;  // code, answering code (0 none)
  } cases[] = {
      {"empty list", {}, {{531000000, 0}, {0, 0}}},
      {"only zero codes", ListOf({0, 0}), {{531000000, 0}, {0, 0}}},
      {"group and member",
       ListOf({531000000, 531111300}),
       {{531111300, 531111300},
        {531111342, 531111300},
        {531232000, 531000000},
        {531110000, 531000000},
        {531000000, 531000000},
        {532000000, 0},
        {500000000, 0},
        {731000000, 0},
        {0, 0}}},
      {"member alone: its prefixes answer nothing", ListOf({531111300}),
       {{531100000, 0}, {531111000, 0}, {531111399, 531111300}}},
      {"several levels",
       ListOf({500000000, 531000000, 531200000, 531211000, 531211300, 532000000}),
       {{531211350, 531211300},
        {531211200, 531211000},
        {531213003, 531200000},
        {531120000, 531000000},
        {532120001, 532000000},
        {534110100, 500000000},
        {599200001, 500000000}}},
      {"later deeper prefix", ListOf({533101000, 533100000}),
       {{533102000, 533100000}, {533101000, 533101000}, {533101999, 533101000}, {533000000, 0}}},
      {"unset mark as a code", ListOf({static_cast<std::int32_t>(0x80000008u), 531000000}),
       {{static_cast<std::int32_t>(0x80000008u), static_cast<std::int32_t>(0x80000008u)},
        {static_cast<std::int32_t>(0x80000009u), 0},
        {531000001, 531000000}}},
  };
  for (const auto& c : cases) {
    const TBoringHachTree root = TBoringHachTree::Build(c.list);
    for (const auto& [code, expected] : c.queries) EXPECT_EQ(Answer(root, code), expected) << c.what << ": " << code;
  }
}

TEST(HachTree, ResultDoesNotDependOnTheEntryOrder) {
  TBoringHachList list = ListOf({531211300, 500000000, 531211000, 533101000, 531000000, 533100000, 599200001});
  const std::int32_t queries[] = {531211301, 531211100, 531300000, 533100500, 533102000, 599200001, 599200002, 611000000};
  const TBoringHachTree first = TBoringHachTree::Build(list);
  // The answers are collected before the list is reversed, because the nodes of the first tree
  // point into it and would see other codes afterwards.
  std::vector<std::int32_t> expected;
  for (std::int32_t code : queries) expected.push_back(Answer(first, code));
  std::reverse(list.begin(), list.end());
  const TBoringHachTree reversed = TBoringHachTree::Build(list);
  for (std::size_t i = 0; i < std::size(queries); ++i) EXPECT_EQ(Answer(reversed, queries[i]), expected[i]) << queries[i];
  // Walk reads the node's own level and code and whether an entry is set, not the entry's
  // contents, so the first tree can still be walked after the reversal.
  EXPECT_EQ(Walk(first), Walk(reversed));
}

TEST(HachTree, PrefixNodesJoinDeeperEntriesAndTakeTheirOwnEntryLater) {
  const TBoringHachList alone = ListOf({531111300});
  // One entry of level 7 creates a node for each level above it, without entries, so the star
  // appears only on the last.
  EXPECT_EQ(Walk(TBoringHachTree::Build(alone)),
            (QStringList{u"1:500000000"_s, u"2:530000000"_s, u"3:531000000"_s, u"4:531100000"_s, u"5:531110000"_s,
                         u"6:531111000"_s, u"7:531111300*"_s}));

  // The shorter code comes second: its level 5 node already exists as a prefix and receives the
  // entry, with no node added or moved.
  const TBoringHachList later = ListOf({531111300, 531110000});
  const TBoringHachTree root = TBoringHachTree::Build(later);
  EXPECT_EQ(Walk(root), (QStringList{u"1:500000000"_s, u"2:530000000"_s, u"3:531000000"_s, u"4:531100000"_s,
                                     u"5:531110000*"_s, u"6:531111000"_s, u"7:531111300*"_s}));
  ASSERT_NE(root.Find(531110500), nullptr);
  EXPECT_EQ(root.Find(531110500)->entry, &later[1]);

  // Consecutive levels may carry the same number; a later entry lands on its own level.
  const TBoringHachList same = ListOf({533101000, 533100000});
  // 533100000 has level 4, so the star belongs to that node and not to the level 5 node of the
  // same number, which is just a step towards 533101000.
  EXPECT_EQ(Walk(TBoringHachTree::Build(same)),
            (QStringList{u"1:500000000"_s, u"2:530000000"_s, u"3:533000000"_s, u"4:533100000*"_s, u"5:533100000"_s,
                         u"6:533101000*"_s}));
}

TEST(HachTree, FirstEntryOfACodeIsKept) {
  TBoringHachList list = ListOf({531100000, 531100000});
  const TBoringHachTree root = TBoringHachTree::Build(list);
  ASSERT_NE(root.Find(531100000), nullptr);
  // Both entries have the same code and name, so only the address shows which one was kept.
  EXPECT_EQ(root.Find(531100000)->entry, &list[0]);
  EXPECT_EQ(Walk(root), (QStringList{u"1:500000000"_s, u"2:530000000"_s, u"3:531000000"_s, u"4:531100000*"_s}));
}

TEST(HachTree, CodesThatAreMultiplesOfTenToTheNinthAreLeftOut) {
  const TBoringHachList list = ListOf({1000000000, 2000000000, static_cast<std::int32_t>(3000000000u),
                                       static_cast<std::int32_t>(4000000000u), 531000000});
  // These codes have level 0 and thus no place below the root; Build passes over them and still
  // takes the ordinary code that follows.
  const TBoringHachTree root = TBoringHachTree::Build(list);
  EXPECT_EQ(Walk(root), (QStringList{u"1:500000000"_s, u"2:530000000"_s, u"3:531000000*"_s}));
  EXPECT_EQ(Answer(root, 1000000000), 0);
  EXPECT_EQ(Answer(root, 2000000000), 0);
  EXPECT_EQ(Answer(root, 531000001), 531000000);
}

TEST(HachTree, CopiesShareTheirNodes) {
  const TBoringHachList list = ListOf({531111300});
  const TBoringHachTree root = TBoringHachTree::Build(list);
  TBoringHachTree copy;
  copy = root;
  // The node is changed through the copy and checked through the root, which works because
  // assignment copies the pointers to the children and not the nodes.
  TBoringHachTree* prefix = copy.children[0].get();  // 500000000 without an entry
  ASSERT_EQ(prefix->code, 500000000u);
  prefix->entry = &list[0];
  EXPECT_EQ(root.children[0]->entry, &list[0]);
  // 599000000 shares just its first digit with the tree. The level 1 node now has an entry, whose
  // own code is 531111300, and that is the code that comes back.
  EXPECT_EQ(Answer(root, 599000000), 531111300);
}

}  // namespace
