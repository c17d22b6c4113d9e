// The quantity tree: sub-layers cut at the diameter changes of each hole, the sharing of a
// sub-layer between two ground classes with its rounding, the depth bands and their columns
// and labels, and the numbering of table positions.
#include "Accumulateboringtree.h"

#include "Accumulatedata.h"
#include "Bedaccumulatesettingdata.h"
#include "ZrMessage.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// Depths are given as text so that values such as 50.00001, just past a limit, reach TDepth
// without passing through a double.
TDepth Metres(const char* text) { return TDepth(QString::fromLatin1(text)); }

// The depth is the lower end of the piece; its upper end is the lower end of the piece before it,
// or 0 for the first. The stored length is set separately and may differ from the depths. The
// percentage is the share of type1, and the rest goes to type2.
TAccumulateSoilSub Piece(const char* lower, int centimetres, const QString& type1 = u"粘土・シルト"_s,
                         const QString& type2 = QString(), int per = 100, const QString& rock = QString()) {
  TAccumulateSoilSub sub;
  sub.Depth = Metres(lower);
  sub.length = NewAccumulateLength(centimetres);
  sub.type1 = type1;
  sub.type2 = type2;
  sub.type1_per = per;
  sub.rock_class = rock;
  return sub;
}

// Each pair gives the lower end of a section and its diameter, from the top down. The hole's own
// length is separate from these, and a hole may have no sections at all.
TAccumulateBoring Hole(const char* length, std::initializer_list<std::pair<const char*, int>> diameters,
                       bool allCore = false) {
  TAccumulateBoring hole;
  hole.Depth = Metres(length);
  hole.is_all_core = allCore;
  for (const auto& [depth, size] : diameters) {
    TDepthIntObject pore;
    pore.Depth = Metres(depth);
    pore.Value = size;
    hole.pore_sizes.push_back(pore);
  }
  return hole;
}

// A record of one layer holding the pieces, with the holes.
TAccumulateData Record(std::vector<TAccumulateSoilSub> pieces, std::vector<TAccumulateBoring> holes,
                       int type = kAccumulateTypeSoil) {
  // The layer is added even when there are no pieces, so an empty list gives a record with one
  // empty layer.
  TAccumulateData data;
  data.accumulate_type = type;
  TAccumulateSoil soil;
  soil.subs = std::move(pieces);
  data.rock_soils.push_back(soil);
  data.borings = std::move(holes);
  return data;
}

// The node at the end of a path of (key, kind) from the node, or null.
const TAccumulateBoringTreeNode* At(const TAccumulateBoringTreeNode& from, std::initializer_list<std::pair<int, int>> path) {
  // Each step has to match key and kind together, which is stricter than FindOrAddChild, where the
  // key alone decides. The first step without a match ends the search with null.
  const TAccumulateBoringTreeNode* node = &from;
  for (const auto& [key, kind] : path) {
    const TAccumulateBoringTreeNode* next = nullptr;
    for (const auto& child : node->children)
      if (child->key == key && child->kind == kind) next = child.get();
    if (next == nullptr) return nullptr;
    node = next;
  }
  return node;
}

class BoringTree : public ::testing::Test {
 protected:
  BoringTree() {
    // The recorder is a local object, so it covers the creation of the settings and nothing that a
    // test does later.
    TZrMessageRecorder quiet(ZrMsgOk);
    FSetting = std::make_unique<TBedAccumulateSettingData>();
  }
  // Index -1 builds all the records. Build advances the counter it is given, so tests read
  // FCounter afterwards to see how many positions were taken. The tree is a member, so a second
  // call shows whether the earlier result is cleared.
  bool Build(int counter = 0, int index = -1) {
    FCounter = counter;
    return FTree.Build(*FSetting, FCounter, index);
  }
  std::unique_ptr<TBedAccumulateSettingData> FSetting;
  TAccumulateBoringTree FTree;
  int FCounter = 0;
};

TEST_F(BoringTree, NewTreeIsAnEmptyRootWithTheTotalBandOnly) {
  EXPECT_EQ(FTree.kind, 0);
  EXPECT_EQ(FTree.key, kNoValueInt);
  EXPECT_TRUE(FTree.value.IsNoValue());
  EXPECT_EQ(FTree.parent, nullptr);
  EXPECT_TRUE(FTree.children.empty() && FTree.rows.empty() && FTree.entry_lists.empty());
  EXPECT_TRUE(FTree.depth_class.soil_bands.empty() && FTree.depth_class.rock_bands.empty());
  EXPECT_EQ(FTree.depth_class.total.limit, 1000000000);
  EXPECT_FALSE(FTree.depth_class.total.used);
  // A column of -1 means that the band has not been given one yet.
  EXPECT_EQ(FTree.depth_class.total.column, -1);
}

TEST_F(BoringTree, BoringWithoutHolesKeepsItsKindNodeAndTheRowCounter) {
  FSetting->datas.push_back(Record({Piece("3.0", 300)}, {}));
  ASSERT_TRUE(Build(10));
  EXPECT_EQ(FCounter, 10);
  ASSERT_EQ(FTree.children.size(), 1u);
  const TAccumulateBoringTreeNode& kindNode = *FTree.children[0];
  EXPECT_EQ(kindNode.kind, 1);
  // Totalling gives 0 even where there was nothing to add, unlike the fresh root above, which has
  // no value.
  EXPECT_EQ(kindNode.value, NewAccumulateLength(0));
  EXPECT_TRUE(FTree.rows.empty());
  ASSERT_EQ(FTree.entry_lists.size(), 1u);
  // The entry list records the counter as it stood when its boring began, even though no hole
  // follows to advance it.
  EXPECT_EQ(FTree.entry_lists[0].first_row, 10);
  EXPECT_TRUE(FTree.entry_lists[0].entries.empty());
  // One position of its own and the trailing subtotal.
  EXPECT_EQ(FTree.NumberRows(0), 2);
  EXPECT_EQ(kindNode.first_row, 0);
  EXPECT_EQ(kindNode.row_count, 2);
}

TEST_F(BoringTree, HoleWithoutDiametersCountsNothingButGetsItsBand) {
  // The first hole is cored throughout and the second is not. That flag is the key of the kind 2
  // nodes: 0 for all core, 1 otherwise. The other tests leave the flag out, which is why their
  // paths go through {1, 2}.
  FSetting->datas.push_back(Record({Piece("3.0", 300)}, {Hole("3.0", {}, true), Hole("60.0", {})}));
  ASSERT_TRUE(Build(4));
  // Each hole takes one position from the counter, with or without rows: 4 + 2 = 6.
  EXPECT_EQ(FCounter, 6);
  ASSERT_NE(At(FTree, {{0, 1}, {0, 2}}), nullptr);
  ASSERT_NE(At(FTree, {{0, 1}, {1, 2}}), nullptr);
  EXPECT_TRUE(At(FTree, {{0, 1}, {0, 2}})->children.empty());
  EXPECT_TRUE(FTree.rows.empty());
  EXPECT_EQ(FTree.value, NewAccumulateLength(0));
  const TAccumulateEntryList& list = FTree.entry_lists.at(0);
  ASSERT_EQ(list.entries.size(), 2u);
  EXPECT_EQ(list.entries[0].row, 4);
  EXPECT_EQ(list.entries[1].row, 5);
  EXPECT_EQ(list.entries[0].band_label, u"0～50m以下"_s);
  // The band comes from the hole's own length, so 60 m finds 50 to 80 m although no diameter is
  // recorded.
  EXPECT_EQ(list.entries[1].band_label, u"50～80m以下"_s);
}

TEST_F(BoringTree, HoleLengthPicksTheFirstBandThatReachesIt) {
  // Limits belong to the band they close: 50.0 is still in the first band and 50.00001 in the
  // second. Key 0 has limits 50, 80 and 100, the other keys 50, 80 and 120. A length of
  // 10000.00001 lies beyond even the last band and gives -1 with the label "-".
  struct Case {
    int typeKey;
    const char* length;
    int band;
    const char* label;
  };
  const Case cases[] = {
      {0, "50.0", 0, "0～50m以下"},       {0, "50.00001", 1, "50～80m以下"}, {0, "100.0", 2, "80～100m以下"},
      {0, "100.00001", 3, "100～"},       {1, "100.00001", 2, "80～120m以下"}, {2, "120.00001", 3, "120～"},
      {1, "10000.00001", -1, "-"},        {0, "0.0", 0, "0～50m以下"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    TAccumulateDepthClass depthClass;
    depthClass.Reset(kItemListStandard);
    // The label starts with a text that no case expects, so a call that left it untouched would
    // fail, also where no band is found.
    QString label = u"x"_s;
    EXPECT_EQ(depthClass.ClassifyDepth(c.typeKey, Metres(c.length), label), c.band);
    EXPECT_EQ(label, QString::fromUtf8(c.label));
    const auto& bands = c.typeKey == 0 ? depthClass.soil_bands : depthClass.rock_bands;
    // A band is marked as used when a length falls into it. For the case without a band, i ==
    // c.band holds for no i, so all four have to stay unused.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(bands[static_cast<std::size_t>(i)].used, i == c.band);
  }
  // The band goes to every row of the hole: the pieces are not cut at the band limit.
  FSetting->datas.push_back(Record({Piece("50.0", 5000), Piece("50.00001", 0)}, {Hole("50.00001", {{"60.0", 66}})}));
  ASSERT_TRUE(Build());
  ASSERT_EQ(FTree.rows.size(), 2u);
  // The first piece ends at 50.0, which taken alone would be band 0. The hole's length of 50.00001
  // decides for both rows.
  EXPECT_EQ(FTree.rows[0].band_index, 1);
  EXPECT_EQ(FTree.rows[1].band_index, 1);
}

TEST_F(BoringTree, PiecesAreCutAtTheDiameterChanges) {
  // 0-3 m and 3-7 m in 66 mm to 5 m and 86 mm to 10 m; a layer without sub-layers between,
  // and 7-12 m whose part below the last diameter is not counted.
  TAccumulateData data = Record({Piece("3.0", 300)}, {Hole("10.0", {{"5.0", 66}, {"10.0", 86}})});
  // A layer without pieces must not move the running depth: the next piece still starts at 3.0.
  data.rock_soils.push_back(TAccumulateSoil());
  TAccumulateSoil lower;
  lower.subs = {Piece("7.0", 400, u"軟岩"_s, QString(), 100, u"CL"_s), Piece("12.0", 500, u"硬岩"_s)};
  data.rock_soils.push_back(lower);
  FSetting->datas.push_back(data);
  ASSERT_TRUE(Build());
  struct Expected {
    int pore;
    int cm;
    const char* lower;
    const char* rock;
    int classIndex;
  };
  // The piece from 3 to 7 m is split at 5 m into 200 and 200 cm. The piece from 7 to 12 m counts
  // down to the last diameter at 10 m, which is 300 cm, and the remaining 2 m give no row.
  const Expected expected[] = {
      {66, 300, "3.0", "", 0}, {66, 200, "5.0", "CL", 5}, {86, 200, "7.0", "CL", 5}, {86, 300, "10.0", "", 7}};
  ASSERT_EQ(FTree.rows.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    const TAccumulateBoringRow& row = FTree.rows[i];
    EXPECT_EQ(row.pore_size, expected[i].pore);
    EXPECT_EQ(row.quantity, NewAccumulateLength(expected[i].cm));
    // The lower depth of a row is where the cut ends, so the first half of a split piece has the
    // depth of the diameter change and not that of the piece.
    EXPECT_EQ(row.lower_depth, Metres(expected[i].lower));
    EXPECT_EQ(row.rock_class, QString::fromLatin1(expected[i].rock));
    EXPECT_EQ(row.class_index, expected[i].classIndex);
    EXPECT_FALSE(row.continued);
    // Build leaves the positions at -1; they are given later by NumberRows.
    EXPECT_EQ(row.position, -1);
  }
  // 300 + 200 + 200 + 300 cm. The node for 66 mm holds the first two rows, 500 cm.
  EXPECT_EQ(FTree.value, NewAccumulateLength(1000));
  EXPECT_EQ(At(FTree, {{0, 1}, {1, 2}, {66, 3}})->value, NewAccumulateLength(500));
  // Rows hang on the nodes of kind 7, at the bottom of the path, as indices into the tree's rows.
  // Index 2 is the part from 5 to 7 m in 86 mm.
  EXPECT_EQ(At(FTree, {{0, 1}, {1, 2}, {86, 3}, {5, 4}, {0, 5}, {0, 6}, {0, 7}})->row_indices, std::vector<int>{2});
}

TEST_F(BoringTree, WholePieceCountsItsStoredLengthAndEveryHoleStartsAtTheTop) {
  // Stored 295 cm on 3 m of depths: a piece inside one section, from its top, is taken as stored.
  FSetting->datas.push_back(Record({Piece("3.0", 295), Piece("4.0", 100)},
                                   {Hole("4.0", {{"4.0", 66}}), Hole("2.0", {{"2.0", 116}})}));
  ASSERT_TRUE(Build());
  ASSERT_EQ(FTree.rows.size(), 3u);
  EXPECT_EQ(FTree.rows[0].quantity, NewAccumulateLength(295));
  EXPECT_EQ(FTree.rows[1].quantity, NewAccumulateLength(100));
  // The second hole goes through the same pieces again from depth 0; its rows follow those of the
  // first hole and carry its entry index.
  EXPECT_EQ(FTree.rows[2].entry_index, 1);
  EXPECT_EQ(FTree.rows[2].quantity, NewAccumulateLength(200));
  EXPECT_EQ(FTree.rows[2].lower_depth, Metres("2.0"));
}

TEST_F(BoringTree, DistanceIsTakenFromWholeMillimetres) {
  // Each depth is cut to whole millimetres before subtracting: 12345 - 10000 = 2345 mm, which is
  // cut again to 234 cm.
  EXPECT_EQ(AccumulateDistance(Metres("10.0"), Metres("12.34567")), NewAccumulateLength(234));
  // 1019 - 1000 = 19 mm, and the 9 mm short of the next centimetre are dropped.
  EXPECT_EQ(AccumulateDistance(Metres("1.00099"), Metres("1.01999")), NewAccumulateLength(1));
  // An empty depth is not read as 0; the distance then has no value.
  EXPECT_TRUE(AccumulateDistance(TDepth(), Metres("1.0")).IsNoValue());
}

TEST_F(BoringTree, SubLayerOfTwoClassesIsSharedByItsPercentage) {
  // Sharing needs both a second class and a percentage below 100. The first piece lacks the
  // percentage and the second lacks the class, so each stays one row of 100 cm. The other two are
  // split 70 to 30.
  FSetting->datas.push_back(Record({Piece("1.0", 100, u"粘土・シルト"_s, u"砂・砂質土"_s, 100),
                                    Piece("2.0", 100, u"粘土・シルト"_s, QString(), 70),
                                    Piece("3.0", 100, u"粘土・シルト"_s, u"礫混じり土砂"_s, 70),
                                    Piece("4.0", 100, u"無い区分"_s, u"礫混じり土砂"_s, 70)},
                                   {Hole("4.0", {{"4.0", 66}})}));
  ASSERT_TRUE(Build());
  struct Expected {
    int classIndex;
    int cm;
    bool continued;
  };
  // The first row of a shared pair is marked as continued and its partner follows directly. A
  // class name that is not in the list gets index -1, but the split still takes place and the
  // partner keeps its own class.
  const Expected expected[] = {{0, 100, false}, {0, 100, false}, {0, 70, true}, {2, 30, false}, {-1, 70, true}, {2, 30, false}};
  ASSERT_EQ(FTree.rows.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(FTree.rows[i].class_index, expected[i].classIndex);
    EXPECT_EQ(FTree.rows[i].quantity, NewAccumulateLength(expected[i].cm));
    EXPECT_EQ(FTree.rows[i].continued, expected[i].continued);
  }
  // Class 2 collects the second parts of both shared pieces, 30 + 30.
  EXPECT_EQ(At(FTree, {{0, 1}, {1, 2}, {66, 3}, {2, 4}})->value, NewAccumulateLength(60));
}

TEST_F(BoringTree, RoundingGivesThePriorityPartWholeUnitsAndTheOtherTheRest) {
  // The first part is computed rounded up to a whole centimetre: 57 cm at 30 % is 17.1, so 18,
  // leaving 39. The method then picks the part with priority, which goes to the nearest multiple
  // of n, and the other part takes the rest. With n 10 and the first part ahead, 18 becomes 20 and
  // 37 is left; with the second ahead, 39 becomes 40 and 17 is left.
  struct Case {
    int length, per, firstClass, secondClass, n, method, first, second;
  };
  // A smaller class index stands higher in the list, which the upper-first and lower-first methods
  // go by. For half up, 40 cm at 33 % gives 14; its remainder 4 is below 5, so the second part,
  // 26, goes to 30 and the first gets 10.
  const Case cases[] = {
      // No rounding: method 0, a unit below 2, or a first part already whole.
      {57, 30, 0, 2, 10, kRoundNone, 18, 39},
      {57, 30, 0, 2, 1, kRoundFirstClass, 18, 39},
      {59, 50, 0, 2, 10, kRoundFirstClass, 30, 29},
      // Half up: the first part when its remainder is at least N / 2 (at least 3 for N = 5).
      {57, 30, 0, 2, 10, kRoundHalfUp, 20, 37},
      {40, 33, 0, 2, 10, kRoundHalfUp, 10, 30},
      {57, 30, 0, 2, 5, kRoundHalfUp, 20, 37},
      {57, 21, 0, 2, 5, kRoundHalfUp, 12, 45},  // remainder 2: the second part has priority
      // Upper first: the first part unless the second class stands above it.
      {57, 30, 0, 2, 10, kRoundUpperFirst, 20, 37},
      {57, 30, 2, 0, 10, kRoundUpperFirst, 17, 40},
      // Lower first: the first part unless the second class stands below it.
      {57, 30, 0, 2, 10, kRoundLowerFirst, 17, 40},
      {57, 30, 2, 2, 10, kRoundLowerFirst, 20, 37},
      {57, 30, 0, 2, 5, kRoundFirstClass, 20, 37},
      // Remainders short of a unit: the priority part goes down to its multiple.
      {102, 70, 0, 2, 10, kRoundFirstClass, 70, 32},
      {102, 70, 0, 2, 5, kRoundFirstClass, 70, 32},
      {43, 70, 0, 2, 10, kRoundHalfUp, 33, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.length << " cm at " << c.per << " %, N " << c.n << ", method " << c.method
                                    << ", classes " << c.firstClass << "/" << c.secondClass);
    const TAccumulateShare share = ShareAccumulateLength(c.length, c.per, c.firstClass, c.secondClass, c.n, c.method);
    EXPECT_EQ(share.first, c.first);
    EXPECT_EQ(share.second, c.second);
    // Whatever the rounding, the two parts must add up to the length. Otherwise the totals in the
    // tree would drift from the measured depth.
    EXPECT_EQ(share.first + share.second, c.length);
    EXPECT_GE(share.second, 0);
  }
}

TEST_F(BoringTree, DocumentRoundingAppliesToEachSharedPiece) {
  // The rounding is read from the settings during Build, so it has to be set before.
  FSetting->round_num = 10;
  FSetting->round_type = kRoundHalfUp;
  FSetting->datas.push_back(Record({Piece("0.57", 57, u"粘土・シルト"_s, u"礫混じり土砂"_s, 30)},
                                   {Hole("1.0", {{"1.0", 66}})}));
  ASSERT_TRUE(Build());
  ASSERT_EQ(FTree.rows.size(), 2u);
  // 30 % of 57 cm is 18 after rounding up. Its remainder 8 is at least 5, so the first part
  // becomes 20 and 37 is left for the second.
  EXPECT_EQ(FTree.rows[0].quantity, NewAccumulateLength(20));
  EXPECT_EQ(FTree.rows[1].quantity, NewAccumulateLength(37));
}

TEST_F(BoringTree, PieceWithoutLengthGivesRowsWithoutQuantity) {
  // A piece without a length still gives its rows: one for the first piece and two for the shared
  // second, as the table has to show the classes. Sharing does not turn the missing length into a
  // number.
  FSetting->datas.push_back(Record({Piece("1.0", kNoValueInt), Piece("2.0", kNoValueInt, u"粘土・シルト"_s, u"軟岩"_s, 50),
                                    Piece("3.0", 100)},
                                   {Hole("3.0", {{"3.0", 66}})}));
  ASSERT_TRUE(Build());
  ASSERT_EQ(FTree.rows.size(), 4u);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(FTree.rows[static_cast<std::size_t>(i)].quantity.IsNoValue()) << i;
  EXPECT_EQ(FTree.rows[2].class_index, 5);
  // Rows without a quantity are skipped in the totals instead of making them empty.
  EXPECT_EQ(FTree.value, NewAccumulateLength(100));
  // The class 5 node has just the one row without a quantity, and its total is 0, not "no value".
  EXPECT_EQ(At(FTree, {{0, 1}, {1, 2}, {66, 3}, {5, 4}})->value, NewAccumulateLength(0));
}

TEST_F(BoringTree, BoringKindKeyFoldsEveryOtherTypeIntoTwo) {
  // The last two types share key 2, so four records give three kind nodes. The records have no
  // pieces, but their holes are still classified, and that marks the bands as used.
  for (int type : {kAccumulateTypeSoil, kAccumulateTypeRock, kAccumulateTypeOther, -1})
    FSetting->datas.push_back(Record({}, {Hole("1.0", {{"1.0", 66}})}, type));
  ASSERT_TRUE(Build());
  ASSERT_EQ(FTree.children.size(), 3u);
  EXPECT_EQ(FTree.children[0]->key, 0);
  EXPECT_EQ(FTree.children[1]->key, 1);
  EXPECT_EQ(FTree.children[2]->key, 2);
  // Kind 2 has no bands of its own: the total column, which is never used with bands.
  EXPECT_EQ(FTree.depth_class.NumberColumns(0), 1);
  EXPECT_EQ(FTree.depth_class.ColumnOf(2, 0), -1);
  EXPECT_EQ(FTree.depth_class.ColumnOf(1, 0), 0);
  // A table that writes their totals numbers the その他 column after the bands.
  EXPECT_EQ(FTree.depth_class.NumberOtherColumn(1), 1);
  EXPECT_EQ(FTree.depth_class.ColumnOf(2, 0), 1);
  EXPECT_EQ(FTree.depth_class.ColumnOf(2, 3), 1);
  EXPECT_EQ(FTree.depth_class.ColumnOf(1, 0), 0);
  EXPECT_EQ(FTree.depth_class.DepthClassLabel(0), u"0～50m以下"_s);
  EXPECT_EQ(FTree.depth_class.DepthClassLabel(1), u"その他"_s);
}

TEST_F(BoringTree, OtherColumnOnlyWithBandsAndAnOtherBoring) {
  FSetting->datas.push_back(Record({}, {Hole("1.0", {{"1.0", 66}})}, kAccumulateTypeRock));
  ASSERT_TRUE(Build());
  EXPECT_EQ(FTree.depth_class.NumberColumns(0), 1);
  EXPECT_EQ(FTree.depth_class.NumberOtherColumn(1), 0);  // no boring of another kind
  EXPECT_EQ(FTree.depth_class.DepthClassLabel(1), u"-"_s);

  // The rock record stays in the settings, so the second Build sees both kinds. The result 0 for
  // the other column then comes from the missing bands and not from a missing boring.
  FSetting->datas.push_back(Record({}, {Hole("1.0", {{"1.0", 66}})}, kAccumulateTypeOther));
  FSetting->soil_type.SetKind = kItemListOther;  // no bands: the one total serves every kind
  ASSERT_TRUE(Build());
  EXPECT_EQ(FTree.depth_class.NumberColumns(0), 1);
  EXPECT_EQ(FTree.depth_class.NumberOtherColumn(1), 0);
  // Without bands the total column answers for kind 2 as well, without a column of its own.
  EXPECT_EQ(FTree.depth_class.ColumnOf(2, 0), 0);
  EXPECT_EQ(FTree.depth_class.DepthClassLabel(0), u"-"_s);
}

TEST_F(BoringTree, OneBoringOrAnIndexOutsideTheRecords) {
  FSetting->datas.push_back(Record({Piece("1.0", 100)}, {Hole("1.0", {{"1.0", 66}})}));
  FSetting->datas.push_back(Record({Piece("2.0", 200)}, {Hole("2.0", {{"2.0", 66}}), Hole("2.0", {{"2.0", 66}})}));
  // The second record alone is built: its two holes give 200 cm each and advance the counter by
  // two.
  ASSERT_TRUE(Build(0, 1));
  EXPECT_EQ(FCounter, 2);
  EXPECT_EQ(FTree.value, NewAccumulateLength(400));
  ASSERT_EQ(FTree.rows.size(), 2u);
  // The row keeps the index of the boring among all the records, although it is the only one
  // built.
  EXPECT_EQ(FTree.rows[0].boring_index, 1);
  // 2 is one past the last record. -2 shows that -1 alone stands for all records and not any
  // negative index.
  for (int index : {2, -2}) {
    EXPECT_FALSE(Build(0, index));
    EXPECT_EQ(FCounter, 0);
    EXPECT_TRUE(FTree.children.empty() && FTree.rows.empty() && FTree.entry_lists.empty());
    // A refused Build clears the nodes, rows and lists but leaves the old total at the root, so
    // the return value has to be checked before the total is used.
    EXPECT_EQ(FTree.value, NewAccumulateLength(400));  // not totalled again
  }
}

TEST_F(BoringTree, UserGroundClassListHasOnlyTheTotalColumn) {
  FSetting->soil_type.SetKind = kItemListOther;
  // The hole of 200 m would fall into the last band of the standard list; here its length has no
  // effect.
  FSetting->datas.push_back(Record({Piece("1.0", 100)}, {Hole("200.0", {{"1.0", 66}})}));
  ASSERT_TRUE(Build());
  EXPECT_EQ(FTree.entry_lists.at(0).entries.at(0).band_label, u"-"_s);
  // The index is 0 although there are no bands. It stands for the single total column, while -1
  // would mean that no band was found.
  EXPECT_EQ(FTree.rows.at(0).band_index, 0);
  EXPECT_TRUE(FTree.depth_class.total.used);
  EXPECT_EQ(FTree.depth_class.NumberColumns(3), 1);
  EXPECT_EQ(FTree.depth_class.ColumnOf(0, 0), 3);
  EXPECT_EQ(FTree.depth_class.DepthClassLabel(3), u"-"_s);
  EXPECT_EQ(FTree.depth_class.BandLabel(0, 0), u"-"_s);
}

TEST_F(BoringTree, BandColumnsShareAnIndexAndLabelBothListsWhereTheyDiffer) {
  TAccumulateDepthClass depthClass;
  depthClass.Reset(kItemListStandard);
  QString label;
  // The two lists mark different bands as used: soil 2 and 3, rock 1, 2 and 3. A column belongs to
  // a band index and not to a list, so three columns starting at 2 hold them all.
  depthClass.ClassifyDepth(0, Metres("90.0"), label);   // soil band 2
  depthClass.ClassifyDepth(1, Metres("110.0"), label);  // rock band 2
  depthClass.ClassifyDepth(0, Metres("150.0"), label);  // soil band 3
  depthClass.ClassifyDepth(1, Metres("150.0"), label);  // rock band 3
  depthClass.ClassifyDepth(1, Metres("60.0"), label);   // rock band 1 only
  EXPECT_EQ(depthClass.NumberColumns(2), 3);
  // Neither list has used band 0, so it takes no column and band 1 gets the first one.
  EXPECT_EQ(depthClass.ColumnOf(0, 0), -1);
  // Soil has no hole in band 1, but rock has, and the column is shared, so the lookup succeeds for
  // soil too.
  EXPECT_EQ(depthClass.ColumnOf(0, 1), 2);
  EXPECT_EQ(depthClass.ColumnOf(1, 2), 3);
  EXPECT_EQ(depthClass.ColumnOf(0, 3), 4);
  EXPECT_EQ(depthClass.ColumnOf(1, -1), -1);
  EXPECT_EQ(depthClass.DepthClassLabel(2), u"50～80m以下"_s);
  // Where the limits differ, the heading gives the soil limit with the rock limit in brackets.
  // Band 1 ends at 80 m in both lists and needs one number.
  EXPECT_EQ(depthClass.DepthClassLabel(3), u"80～100(120)m以下"_s);
  EXPECT_EQ(depthClass.DepthClassLabel(4), u"100(120)～"_s);
  EXPECT_EQ(depthClass.DepthClassLabel(5), u"-"_s);
  // BandLabel gives the text of one list's band, whether or not the band is used or has a column,
  // and without merging the two lists.
  EXPECT_EQ(depthClass.BandLabel(0, 0), u"0～50m以下"_s);
  EXPECT_EQ(depthClass.BandLabel(1, 2), u"80～120m以下"_s);
  EXPECT_EQ(depthClass.BandLabel(2, 3), u"120～"_s);
  // Reset clears the used marks and the column numbers, so columns have to be numbered again
  // afterwards.
  depthClass.Reset(kItemListStandard);
  EXPECT_FALSE(depthClass.soil_bands[2].used);
  EXPECT_EQ(depthClass.soil_bands[2].column, -1);
}

TEST_F(BoringTree, NumbersGroundClassesInKeyOrderWithASubtotalPerKind) {
  // Class 2 is added before class 0: numbering sorts them.
  FSetting->datas.push_back(Record({Piece("1.0", 100, u"礫混じり土砂"_s), Piece("2.0", 100), Piece("3.0", 50, u"礫混じり土砂"_s)},
                                   {Hole("3.0", {{"3.0", 66}})}));
  ASSERT_TRUE(Build());
  // Two ground classes take positions 5 and 6, and the subtotal of the kind takes the third.
  EXPECT_EQ(FTree.NumberRows(5), 3);
  const TAccumulateBoringTreeNode& kindNode = *At(FTree, {{0, 1}});
  EXPECT_EQ(kindNode.first_row, 5);
  EXPECT_EQ(kindNode.row_count, 3);
  const TAccumulateBoringTreeNode& pore = *At(kindNode, {{1, 2}, {66, 3}});
  ASSERT_EQ(pore.children.size(), 2u);
  EXPECT_EQ(pore.children[0]->key, 0);
  EXPECT_EQ(pore.children[0]->first_row, 5);
  EXPECT_EQ(pore.children[1]->first_row, 6);
  EXPECT_EQ(pore.children[1]->row_count, 1);
  EXPECT_EQ(pore.row_count, 2);
  const TAccumulateBoringTreeNode& band = *pore.children[1]->children.at(0);
  // Numbering stops at the ground class. The nodes below it keep 0 and 0, so those values do not
  // mean position 0.
  EXPECT_EQ(band.first_row, 0);
  EXPECT_EQ(band.row_count, 0);
  // Class 2 occurs in two pieces, 100 + 50 cm. At a ground-class node a band without rows gives 0,
  // while a node of another kind, such as the diameter, gives no value.
  EXPECT_EQ(pore.children[1]->BandValue(0), NewAccumulateLength(150));
  EXPECT_EQ(pore.children[1]->BandValue(1), NewAccumulateLength(0));
  EXPECT_TRUE(pore.BandValue(0).IsNoValue());
  // Called without rows, NumberRows numbers the nodes and leaves the rows as they were.
  for (const TAccumulateBoringRow& row : FTree.rows) EXPECT_EQ(row.position, -1);

  // With the rows: no subtotal positions, every row at its ground-class node.
  EXPECT_EQ(FTree.NumberRows(5, &FTree.rows), 2);
  // The rows stay in depth order: class 2, class 0, class 2. Class 0 is numbered first, so they
  // get 6, 5 and 6, and two rows can share a position.
  const int positions[] = {6, 5, 6};
  for (std::size_t i = 0; i < FTree.rows.size(); ++i) EXPECT_EQ(FTree.rows[i].position, positions[i]) << i;
}

TEST_F(BoringTree, MarkRowsSkipsIndicesOutsideTheRows) {
  TAccumulateBoringTreeNode node(7, 0, nullptr);
  // With two rows, 3 lies past the end and -1 before the start. Both are passed over, and row 0 is
  // still marked.
  node.row_indices = {0, 3, -1};
  std::vector<TAccumulateBoringRow> rows(2);
  node.MarkRows(9, rows);
  EXPECT_EQ(rows[0].position, 9);
  EXPECT_EQ(rows[1].position, -1);
}

TEST_F(BoringTree, FindOrAddChildFindsByKeyWhateverTheKind) {
  TAccumulateBoringTreeNode root;
  TAccumulateBoringTreeNode* child = root.FindOrAddChild(4, 3);
  EXPECT_EQ(child->parent, &root);
  EXPECT_EQ(child->kind, 3);
  EXPECT_TRUE(child->value.IsNoValue());
  // The key alone decides, so the child comes back with its old kind 3 and the 5 is ignored.
  // Siblings of different kinds must therefore not share a key.
  EXPECT_EQ(root.FindOrAddChild(4, 5), child);
  EXPECT_EQ(root.children.size(), 1u);
}

// Past a few children lookups go through the index by key: the children keep the order they
// were added in and each key is found again, also after numbering sorted them.
TEST_F(BoringTree, ManyChildrenKeepTheirOrderAndAreFoundByKey) {
  TAccumulateBoringTreeNode root;
  std::vector<int> keys;
  // 61 is prime, so the products with 37 leave a different remainder for each i below 61. That
  // gives 60 distinct keys between -30 and 30, negative ones included.
  for (int i = 0; i < 60; ++i) keys.push_back((i * 37) % 61 - 30);  // distinct, out of order
  std::vector<TAccumulateBoringTreeNode*> added;
  for (int key : keys) added.push_back(root.FindOrAddChild(key, 6));
  ASSERT_EQ(root.children.size(), keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(root.children[i]->key, keys[i]);
    // Another kind is passed on purpose: the lookup has to return the node already there and not
    // add a second one.
    EXPECT_EQ(root.FindOrAddChild(keys[i], 3), added[i]);
  }
  EXPECT_EQ(root.children.size(), keys.size());
  root.NumberRows(0);
  EXPECT_EQ(root.children.front()->key, -30);
  // Sorting reorders the pointers held by the parent and does not move the nodes, so the addresses
  // noted before are still right. A lookup by key that relied on the old places would return
  // another node here or add a new one.
  for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(root.FindOrAddChild(keys[i], 6), added[i]);
  EXPECT_EQ(root.children.size(), keys.size());
}

}  // namespace
