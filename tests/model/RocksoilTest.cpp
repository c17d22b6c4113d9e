// Layer items: rock-class lists, entries and the division, and deep copies.

#include <gtest/gtest.h>

#include "Rocksoil.h"
#include "ZrMessage.h"
#include "ZrTestSupport.h"

using namespace Qt::Literals::StringLiterals;

TEST(LayerItem, ListZeroIsCreatedOnDemandAndOnlyIt) {
  TZrMessageRecorder recorder;
  TRockSoil layer;
  EXPECT_TRUE(layer.Depth.IsNoValue());
  EXPECT_EQ(layer.GetRockClassListCount(), 0);
  // The const reference picks the overload that cannot create a list. It has to be asked first,
  // because the non-const call below creates list 0 for good.
  const TRockSoil& constLayer = layer;
  EXPECT_EQ(constLayer.GetRockClassList(0), nullptr);
  TRockClassList* first = layer.GetRockClassList(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Kind, 1);
  EXPECT_EQ(first->GetCount(), 0);
  // An equal pointer shows that the second call finds the list made by the first instead of
  // replacing it.
  EXPECT_EQ(layer.GetRockClassList(0), first);
  EXPECT_EQ(layer.GetRockClassList(1), nullptr);
  EXPECT_EQ(layer.GetRockClassList(-1), nullptr);
  EXPECT_EQ(layer.GetRockClassListCount(), 1);
  // A bad list index gives null silently, unlike a bad entry index, which records a message.
  EXPECT_EQ(recorder.Count(), 0);
}

TEST(LayerItem, NewEntryAndDivisionDefaults) {
  const TRockClassEntry e;
  for (const TTaggedInt* code : {&e.Rock, &e.RockForm, &e.MetamorphicRock, &e.MetamorphicRockForm}) {
    EXPECT_TRUE(code->IsNoValue());
    EXPECT_EQ(code->GetTag(), kTagOther);
  }
  TRockSoilDivision d;
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(d.Name[i].isEmpty() && d.Symbol[i].isEmpty());
    EXPECT_TRUE(d.Code[i].IsNoValue());
    EXPECT_EQ(d.Code[i].GetTag(), kTagAuto);
  }
  d.Name[0] = u"砂"_s;
  // The name is set in slot 0 and the code in slot 1, so Clear has to reach both slots, and it has
  // to restore the tag as well as the value.
  d.Code[1] = TTaggedInt(12, kTagUser);
  d.Clear();
  EXPECT_TRUE(d.Name[0].isEmpty());
  EXPECT_TRUE(d.Code[1].IsNoValue());
  EXPECT_EQ(d.Code[1].GetTag(), kTagAuto);
}

TEST(LayerItem, AddEntryCopiesAnEntryOfTheSameListWhileItGrows) {
  TRockClassList list;
  TRockClassEntry e;
  e.Rock = TTaggedInt(101010000, kTagAuto);
  list.AddEntry(e);
  // The argument refers to an entry held by the list itself. If AddEntry moved its storage before
  // taking the copy, it would read a dead entry. One entry plus 40 copies gives 41.
  for (int i = 0; i < 40; ++i) list.AddEntry(*list.GetEntry(0));
  ASSERT_EQ(list.GetCount(), 41);
  for (int i = 0; i < 41; ++i) EXPECT_EQ(list.GetEntry(i)->Rock.GetValue(), 101010000);
  list.Kind = 2;
  list.Clear();
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(list.Kind, 2);
}

TEST(LayerItem, BadEntryIndexShowsTheMessageAndGivesNull) {
  TZrMessageRecorder recorder;
  TRockClassList list;
  list.AddEntry(TRockClassEntry());
  EXPECT_EQ(list.GetEntry(-1), nullptr);
  EXPECT_EQ(list.GetEntry(1), nullptr);
  EXPECT_NE(list.GetEntry(0), nullptr);
  // Indexes -1 and 1 record one message each and the valid index 0 adds none, hence 2.
  ASSERT_EQ(recorder.Count(), 2);
  EXPECT_EQ(recorder.Texts()[0], u"error rockclass access");
}

TEST(LayerItem, CopiesAreDeep) {
  TRockSoil layer;
  layer.Depth = u"4.20"_s;
  layer.Name = u"砂礫"_s;
  layer.Symbol = u"G"_s;
  layer.Division.Name[0] = u"礫"_s;
  TRockClassEntry e;
  e.Rock = TTaggedInt(200000000, kTagAuto);
  TRockClassList list;
  list.Kind = 2;
  list.AddEntry(e);
  layer.AddRockClassList(list);

  TRockSoil copy(layer);
  // These writes go through pointers into the copy, so they would show up in the source if the two
  // layers shared their lists.
  copy.GetRockClassList(0)->GetEntry(0)->Rock = 300000000;
  copy.GetRockClassList(0)->Kind = 3;
  copy.Division.Name[0] = u"砂"_s;
  copy.Name += u"混り"_s;
  EXPECT_EQ(layer.GetRockClassList(0)->GetEntry(0)->Rock.GetValue(), 200000000);
  EXPECT_EQ(layer.GetRockClassList(0)->Kind, 2);
  EXPECT_EQ(layer.Division.Name[0], u"礫");
  EXPECT_EQ(layer.Name, u"砂礫");

  TRockSoil assigned;
  assigned = layer;
  // The reference names the same object, so the next line is a self-assignment. An operator that
  // emptied its target before copying would lose the list here.
  TRockSoil& self = assigned;
  assigned = self;
  // Depth reads back as a scaled integer: 4.20 times 100000 is 420000.
  EXPECT_EQ(assigned.Depth.GetValue(), 420000);
  EXPECT_EQ(assigned.GetRockClassListCount(), 1);
  EXPECT_EQ(assigned.GetRockClassList(0)->GetCount(), 1);
  assigned.ClearRockClassLists();
  EXPECT_EQ(assigned.GetRockClassListCount(), 0);
  EXPECT_EQ(layer.GetRockClassListCount(), 1);
}
