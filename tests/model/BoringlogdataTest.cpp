/*
 * Checks the boring log document: its defaults, copying, sorting, clearing, add-on data and the
 * depth series drawn from its lists. ForEachList numbers the item lists and hands each to a
 * generic callable. FillEveryList uses it with MakeItem to put known items in, and Contents uses
 * it with KeyOf to turn them back into texts, so a test compares texts from before and after an
 * operation. The fixture supplies a temporary registry, so add-ons come from what a test writes
 * there.
 */
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <type_traits>
#include <vector>

#include "Additionaldatamanager.h"
#include "Boringlogdata.h"
#include "ZrRegistry.h"
#include "ItemTestSupport.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"

namespace {

// Every item list of a document with its number, in member order (the texts of list 49 apart).
template <class Lists, class F>
void ForEachList(Lists& l, F&& f) {
  // The lists have different element types, so f must be a generic callable. The numbers matter:
  // IsUnsortedList picks lists by them and FillEveryList derives its tags from them. A list added
  // to the document belongs here too, with kListCount raised, and in IsUnsortedList if it is not
  // sorted.
  f(0, l.RockSoils), f(1, l.ColorTones), f(2, l.ObservationNotes), f(3, l.ObservationLines), f(4, l.SPTs);
  f(5, l.SPTDetails), f(6, l.Lugeons), f(7, l.LugeonSteps), f(8, l.DensityConsistencies), f(9, l.HardnessTable);
  f(10, l.CoreShapeTable), f(11, l.CrackTable), f(12, l.WeatheringTable), f(13, l.AlterationTable);
  f(14, l.CrushingDegreeTables), f(15, l.RockClassTables), f(16, l.HardnessClasses), f(17, l.CoreShapeClasses);
  f(18, l.CrackClasses), f(19, l.WeatheringClasses), f(20, l.AlterationClasses), f(21, l.CrushingDegrees);
  f(22, l.RockClasses), f(23, l.PoreLoadings), f(24, l.Permeabilities), f(25, l.PWaves), f(26, l.SWaves);
  f(27, l.SiteTests), f(28, l.Samplings), f(29, l.GroundClassifications), f(30, l.GeologicalAges);
  f(31, l.Formations), f(32, l.DateWaterInfos), f(33, l.DateDrillingInfos), f(34, l.PoreSizeProtections);
  f(35, l.DrillingCoreInfos), f(36, l.TubeBits), f(37, l.PressingConditions), f(38, l.RotationSpeeds);
  f(39, l.WaterSupplies), f(40, l.FaultFractureClasses), f(41, l.CoreLengthInfos), f(42, l.CoreMasses);
  f(43, l.ProtectionTubes), f(44, l.MeasuringEquipments), f(45, l.GroundwaterFlows), f(46, l.GroundwaterFlowDetails);
  f(47, l.GroundwaterFlowResults), f(48, l.Remarks);
}

// Counts the numbers 0 to 48. Contents adds the free texts as entry 49, outside this count.
constexpr int kListCount = 49;
// The lists that keep the order in which their items were added.
bool IsUnsortedList(int index) { return index == 7 || (index >= 9 && index <= 15); }

// A date text that orders like the depth key (no key: the empty date, first of all).
QString DateOfKey(int key) { return IsNoValueInt(key) ? QString() : QStringLiteral("2024-%1-01").arg(key / 100000, 2, 10, QChar(u'0')); }

// An item of the list's kind whose sort key stands for `key` (a depth in 1/100000 m), with
// `tag` in a member that the sort does not look at.
template <class T>
T MakeItem(int key, int tag) {
  T item;
  // The branches must be if constexpr: each names members that exist only in some item types, and
  // a plain if would not compile for the others.
  if constexpr (std::is_base_of_v<TBasicDepthDataObject, T>) {
    item.Depth = TDepth(key);
    // For range items the tag goes into the top, which the sort must ignore; their key is the
    // bottom alone.
    if constexpr (std::is_base_of_v<TBasicRangeDepthDataObject, T>) item.UpperDepth = TDepth(tag);
  } else if constexpr (std::is_same_v<T, TDateWaterInfo> || std::is_same_v<T, TDateDrillingInfo>) {
    // Key 500000 becomes 2024-05-01 and 200000 becomes 2024-02-01. Text order matches depth order
    // because the month is padded to two digits.
    item.Date = DateOfKey(key);
  } else if constexpr (std::is_same_v<T, TLugeonStep>) {
    item.TestNo = key;
  } else if constexpr (std::is_same_v<T, TBoringLogTable>) {
    item.Code = key;
  } else if constexpr (std::is_same_v<T, TExtraTable>) {
    item.ItemNames << QString::number(key);
  }
  if constexpr (std::is_same_v<T, TRockSoil>) item.Name = QStringLiteral("層%1").arg(tag);
  // The tag can only show as a length here: tags 50, 51 and 52 of list 5 give 1, 2 and 3 elements.
  if constexpr (std::is_same_v<T, TSPTDetail>) item.Data.resize(static_cast<size_t>(tag % 5 + 1));
  if constexpr (std::is_same_v<T, TPSWave>) item.Velocity = tag;
  if constexpr (std::is_same_v<T, TDateWaterInfo>) item.DrillingState = QString::number(tag);
  return item;
}

template <class T>
QString KeyOf(const T& item) {
  // Reads back what MakeItem wrote, key first and then the tag: a TDateWaterInfo made with key
  // 200000 and tag 322 gives 2024-02-01/322. A member set there but left out here would escape the
  // copy and sort tests.
  if constexpr (std::is_base_of_v<TBasicDepthDataObject, T>) {
    QString key = QString::number(item.Depth.GetValue());
    if constexpr (std::is_base_of_v<TBasicRangeDepthDataObject, T>) key += u'/' + QString::number(item.UpperDepth.GetValue());
    if constexpr (std::is_same_v<T, TRockSoil>) key += u'/' + item.Name;
    if constexpr (std::is_same_v<T, TSPTDetail>) key += u'/' + QString::number(item.Data.size());
    if constexpr (std::is_same_v<T, TPSWave>) key += u'/' + QString::number(item.Velocity);
    return key;
  } else if constexpr (std::is_same_v<T, TDateWaterInfo>) {
    return item.Date + u'/' + item.DrillingState;
  } else if constexpr (std::is_same_v<T, TDateDrillingInfo>) {
    return item.Date;
  } else if constexpr (std::is_same_v<T, TLugeonStep>) {
    return QString::number(item.TestNo);
  } else if constexpr (std::is_same_v<T, TBoringLogTable>) {
    return QString::number(item.Code);
  } else {
    return item.ItemNames.join(u',');
  }
}

// The contents of every list as texts, list by list.
QStringList Contents(const TBoringLogDataLists& lists) {
  QStringList out;
  ForEachList(lists, [&](int index, const auto& list) {
    QStringList keys;
    for (const auto& item : list) keys << KeyOf(item);
    // One text per list, such as "7:" followed by its keys. Keys must hold no spaces, since the
    // sort test splits on them.
    out << QStringLiteral("%1:").arg(index) + keys.join(u' ');
  });
  out << QStringLiteral("49:") + lists.FreeInfos.join(u'|');
  return out;
}

// Three items in every list, keyed 5.00, unset and 2.00; each list gets its own tags so that
// items of two lists never look alike.
void FillEveryList(TBoringLogDataLists& lists) {
  // This order is chosen so that sorting to unset, 2.00, 5.00 moves all three items; a list that
  // was left unsorted cannot pass by chance.
  const int keys[3] = {500000, kNoValueInt, 200000};
  ForEachList(lists, [&](int index, auto& list) {
    using T = typename std::decay_t<decltype(list)>::value_type;
    for (int i = 0; i < 3; ++i) list.push_back(MakeItem<T>(keys[i], index * 10 + i));
  });
  lists.FreeInfos << QStringLiteral("自由1") << QStringLiteral("free 2");
}

class BoringLogDocument : public ::testing::Test {
 protected:
  TZrTempHome Home;  // an empty machine-wide registry: no data add-ons
};

TEST_F(BoringLogDocument, NewDocumentIsEmpty) {
  const TBoringLogData doc;
  EXPECT_EQ(doc.Version.Version, 0);
  EXPECT_EQ(doc.Version.Agency, -1);
  EXPECT_EQ(doc.Info.PublicFlagCode, 1);
  EXPECT_TRUE(doc.Info.BoringName.isEmpty());
  // A new document is not blank throughout: the agency is -1, the public flag code is 1, and one
  // position entry already exists.
  EXPECT_EQ(doc.Info.LongLatInfos.size(), 1u);
  int lists = 0;
  ForEachList(doc.DataLists, [&](int index, const auto& list) {
    ++lists;
    EXPECT_TRUE(list.empty()) << index;
  });
  // Ties kListCount to ForEachList, so that the loop in the sort test covers each numbered list.
  EXPECT_EQ(lists, kListCount);
  EXPECT_TRUE(doc.DataLists.FreeInfos.isEmpty());
  EXPECT_TRUE(doc.AdditionalData.Items.empty());
  EXPECT_TRUE(doc.AdditionalData.UnclaimedNode.Children.empty());
  EXPECT_TRUE(doc.CoreDataFile.isEmpty());
}

TEST_F(BoringLogDocument, CopyHoldsEqualItemsInEveryListAndStaysApartFromTheOriginal) {
  TBoringLogData doc;
  doc.Version.SetNumber(4000002);
  doc.Info.BoringName = QStringLiteral("B-1");
  doc.CoreDataFile = QStringLiteral("core.cpd");
  FillEveryList(doc.DataLists);
  const QStringList original = Contents(doc.DataLists);

  const TBoringLogData constructed(doc);
  TBoringLogData assigned;
  assigned.DataLists.SPTs.resize(5);
  assigned = doc;
  // The cast gives both pointers one type, which the braced list needs: constructed is const and
  // assigned is not.
  for (const TBoringLogData* copy : {&constructed, static_cast<const TBoringLogData*>(&assigned)}) {
    EXPECT_EQ(copy->Version.GetNumber(), 4000002);
    EXPECT_EQ(copy->Info.BoringName, QStringLiteral("B-1"));
    EXPECT_EQ(copy->CoreDataFile, QStringLiteral("core.cpd"));
    EXPECT_EQ(Contents(copy->DataLists), original);
  }
  // Three SPT items assigned over five leave exactly three.
  EXPECT_EQ(assigned.DataLists.SPTs.size(), 3u);

  // Changes a member of an item, a vector inside an item and the text list, so sharing at any of
  // these levels would show in the original.
  assigned.DataLists.RockSoils[0].Name = QStringLiteral("changed");
  assigned.DataLists.SPTDetails[0].Data.clear();
  assigned.DataLists.FreeInfos.clear();
  EXPECT_EQ(Contents(doc.DataLists), original);

  // Self-assignment must not empty the lists before reading from them.
  AssignToItself(doc);
  EXPECT_EQ(Contents(doc.DataLists), original);
  EXPECT_EQ(doc.Info.BoringName, QStringLiteral("B-1"));
}

TEST_F(BoringLogDocument, SortByDepthOrdersTheDepthAndDateListsAndKeepsTheOthers) {
  TBoringLogDataLists lists;
  FillEveryList(lists);
  const TBoringLogDataLists before = lists;
  lists.SortByDepth();
  // List by list: the sorted ones read unset, 2.00, 5.00 (the items added second, third, first).
  const QStringList sorted = Contents(lists);
  const QStringList added = Contents(before);
  for (int i = 0; i < kListCount; ++i) {
    // Drops the number before the colon and splits the rest. An unset TDateDrillingInfo has an
    // empty key, leaving two spaces in a row; split keeps the empty part, so the count is still 3.
    const QStringList was = added[i].section(u':', 1).split(u' ');
    const QStringList now = sorted[i].section(u':', 1).split(u' ');
    // The size check comes first because was[0] to was[2] are read below.
    ASSERT_EQ(was.size(), 3) << i;
    if (IsUnsortedList(i)) EXPECT_EQ(now, was) << "list " << i;
    else EXPECT_EQ(now, QStringList({was[1], was[2], was[0]})) << "list " << i;
  }
  EXPECT_EQ(sorted[49], added[49]);
}

TEST_F(BoringLogDocument, RangeItemsSortByTheirBottomsWhateverTheirTops) {
  TBoringLogDataLists lists;
  auto note = [](int top, int bottom, const char* text) {
    TRangeDepthTextObject item;
    item.UpperDepth = TDepth(top);
    item.Depth = TDepth(bottom);
    item.Text = QString::fromUtf8(text);
    return item;
  };
  // Ordered by tops these would read a, b, d, c. By bottoms they are d (unset), b (3.00), c
  // (4.50), a (5.00).
  lists.ObservationNotes = {note(0, 500000, "a"), note(100000, 300000, "b"), note(400000, 450000, "c"),
                            note(200000, kNoValueInt, "d")};
  lists.SortByDepth();
  QStringList order;
  for (const auto& item : lists.ObservationNotes) order << item.Text;
  EXPECT_EQ(order, QStringList({"d", "b", "c", "a"}));
}

TEST_F(BoringLogDocument, ClearEmptiesEveryList) {
  TBoringLogDataLists lists;
  FillEveryList(lists);
  lists.Clear();
  ForEachList(lists, [&](int index, const auto& list) { EXPECT_TRUE(list.empty()) << index; });
  EXPECT_TRUE(lists.FreeInfos.isEmpty());
}

TEST_F(BoringLogDocument, EveryDocumentCarriesTheDataOfTheLoadedAddOnsAndCopiesShareIt) {
  {
    // The block closes the registry object before LoadAddOns reads the same keys.
    TZrRegistry machine(Home.Hklm(), false);
    machine.OpenKey(TAdditionalDataManager::ProgramKey() + QStringLiteral("\\AddOns\\test"), true);
    machine.WriteString(QStringLiteral("Name"), QStringLiteral("ZrTestAddOn"));
    machine.WriteString(QStringLiteral("DllName"), QString::fromUtf8(ZR_TESTADDON_GOOD));
  }
  TAdditionalDataManager::GetInstance()->LoadAddOns();
  {
    // The inner scope ends before the add-ons are loaded again, so neither document still holds an
    // add-on item at that point.
    TBoringLogData doc;
    ASSERT_EQ(doc.AdditionalData.Items.size(), 2u);
    EXPECT_EQ(doc.AdditionalData.Items[0]->GetName(), QStringLiteral("ZrTestKindA"));
    TBoringLogData copy;
    copy = doc;
    // Compares pointers, not contents: both documents refer to the same object, so a change made
    // through one is seen through the other.
    EXPECT_EQ(copy.AdditionalData.Items[1], doc.AdditionalData.Items[1]);
    EXPECT_EQ(copy.AdditionalData.FindById(0x1201), doc.AdditionalData.Items[1].get());
  }
  // The manager is a single instance that outlives the test. Removing the keys and loading again
  // empties it; otherwise later documents in this process would still carry the test items.
  TZrRegistry(Home.Hklm(), false).DeleteKey(QStringLiteral("\\Software"));
  TAdditionalDataManager::GetInstance()->LoadAddOns();
  EXPECT_TRUE(TBoringLogData().AdditionalData.Items.empty());
}

TEST(BoringLogDataLists, DrillingSpeedsLeaveOutUnsetSpeedsAndUnsetDepthsOnlyWhenAsked) {
  TBoringLogDataLists lists;
  for (auto [depth, speed] : {std::pair{100000, 30}, std::pair{kNoValueInt, 40}, std::pair{300000, kNoValueInt},
                              std::pair{400000, -1}}) {
    TDrillingCoreInfo run;
    run.Depth = TDepth(depth);
    // Only the value 30, 40 or -1 may reach the series; the tag 99 must not appear in it.
    run.DrillingSpeed = TTaggedInt(speed, 99);
    lists.DrillingCoreInfos.push_back(run);
  }
  // Starts with three stale entries, so a getter that appended without emptying the list first
  // would return too many.
  std::vector<TDepthIntObject> speeds(3);
  auto pairs = [&speeds] {
    std::vector<std::pair<int, int>> result;
    for (const TDepthIntObject& s : speeds) result.emplace_back(s.Depth.GetValue(), s.Value);
    return result;
  };
  // With true, the row without a depth is dropped as well as the one without a speed. The -1
  // stays: only kNoValueInt counts as unset.
  lists.GetDrillingSpeeds(speeds, true);
  EXPECT_EQ(pairs(), (std::vector<std::pair<int, int>>{{100000, 30}, {400000, -1}}));
  lists.GetDrillingSpeeds(speeds, false);
  EXPECT_EQ(pairs(), (std::vector<std::pair<int, int>>{{100000, 30}, {kNoValueInt, 40}, {400000, -1}}));
}

TEST(CoreGraphSeries, ValuesCopiedUnchangedAndUnsetRecoveriesAlwaysLeftOut) {
  TBoringLogDataLists lists;
  struct TRow {
    int Depth, Rqd, MaxLength, Recovery;
  };
  // Each row goes into both lists: RQD and maximum length into CoreLengthInfos, recovery into
  // DrillingCoreInfos.
  for (const TRow& r : {TRow{100000, 50, 120, 90}, TRow{kNoValueInt, -1, kNoValueInt, 80},
                        TRow{300000, kNoValueInt, -1, kNoValueInt}}) {
    TCoreLengthInfo c;
    c.Depth = TDepth(r.Depth);
    c.RQD = r.Rqd;
    c.MaxCoreLength = r.MaxLength;
    lists.CoreLengthInfos.push_back(c);
    TDrillingCoreInfo d;
    d.Depth = TDepth(r.Depth);
    d.CoreRecovery = r.Recovery;
    lists.DrillingCoreInfos.push_back(d);
  }
  auto pairs = [](const std::vector<TDepthIntObject>& list) {
    std::vector<std::pair<int, int>> out;
    for (const TDepthIntObject& o : list) out.emplace_back(o.Depth.GetValue(), o.Value);
    return out;
  };
  using TPairs = std::vector<std::pair<int, int>>;
  std::vector<TDepthIntObject> list(3);
  lists.GetRQDs(list, true);
  // The flag looks at depths alone. The unset RQD at 3.00 stays in the series, where an unset
  // drilling speed would be dropped.
  EXPECT_EQ(pairs(list), (TPairs{{100000, 50}, {300000, kNoValueInt}}));
  lists.GetRQDs(list, false);
  EXPECT_EQ(pairs(list), (TPairs{{100000, 50}, {kNoValueInt, -1}, {300000, kNoValueInt}}));
  lists.GetMaxCoreLengths(list, true);
  EXPECT_EQ(pairs(list), (TPairs{{100000, 120}, {300000, -1}}));
  lists.GetCoreRecoveryRates(list, false);
  // Even with false the row at 3.00 is missing, because its recovery is unset; the flag only
  // decides about the 80 without a depth.
  EXPECT_EQ(pairs(list), (TPairs{{100000, 90}, {kNoValueInt, 80}}));
  lists.GetCoreRecoveryRates(list, true);
  EXPECT_EQ(pairs(list), (TPairs{{100000, 90}}));
}

}  // namespace
