/*
 * Checks the list of machines, engines and pumps: adding entries, saving and loading the JSON
 * file, and merging a shared file into the list. The tests run on a fixture that gives them a
 * temporary personal folder and, on request, a shared one, and they look at the files as well as
 * at the lists. The Modified flag links the steps: an add that changes something sets it, a
 * successful save clears it, and a failed save leaves it set. The add functions return that flag,
 * so their result depends on earlier calls on the same list.
 */
#include "Machinedata.h"

#include "MasterTestSupport.h"
#include "ZrMessage.h"
#include "Zrjson.h"

namespace {

class MachineList : public MasterFolders {};

// Fills an entry directly, without the trimming and completing of the add functions and without
// marking the list as modified. Passing kNoValueInt gives an entry without a figure.
TMachineData Equipment(const QString& name, int ability, const QString& unit, std::int32_t tag = kOwnerPersonal) {
  TMachineData entry;
  entry.name = name;
  entry.ability = ability;
  entry.unit = unit;
  entry.OwnerTag = tag;
  return entry;
}

// Puts the arrays behind a valid header, so a test that leaves one out fails for that reason
// alone. The argument holds the arrays without the outer braces.
QByteArray MachineFile(const QByteArray& arrays) {
  return R"({"file_type": "VB_MACHINE_DATA_SET", "file_version": 100, )" + arrays + "}";
}

}  // namespace

TEST_F(MachineList, AddEquipmentRegistersCompletesAndGivesBackValues) {
  // Ability and unit are passed by reference and may be rewritten; the "After" members are what
  // the caller then sees. A null storedUnit marks a case where nothing may be stored. In
  // storedTag, 0 is personal and 1 is shared.
  struct Case {
    const char16_t* name;
    const char16_t* ability;
    const char16_t* unit;
    bool result;
    const char16_t* abilityAfter;
    const char16_t* unitAfter;
    int storedAbility;
    const char16_t* storedUnit;
    std::int32_t storedTag;
  };
  // The list holds the shared engines E1 (30 kW) and E2 (no figure, no unit).
  const Case cases[] = {
      {u"  ", u"5", u"kW", false, u"5", u"kW", 0, nullptr, 0},
      {u" 新 ", u"12", u"PS ", true, u"12", u"PS ", 12, u"PS ", 0},  // the unit as typed
      {u"新2", u"", u"", true, u"", u"", kNoValueInt, u"", 0},
      {u"新3", u"多い", u"", true, u"多い", u"", kNoValueInt, u"", 0},
      {u"E1", u" 99 ", u" rpm ", false, u"30", u"kW", 30, u"kW", 1},  // stored values win
      {u"E2", u" 7 ", u"", true, u"7", u"", 7, u"", 0},
      {u"E2", u"", u" L/min ", true, u"", u"L/min", kNoValueInt, u"L/min", 0},
      {u"E2", u"", u"", false, u"", u"", kNoValueInt, u"", 1},
  };
  // Adding the known E2 with " 7 " fills its missing figure with 7, hands back the trimmed "7" and
  // turns the shared entry personal. Adding it with nothing new leaves it shared and returns
  // false. E1 is complete, so the typed 99 and rpm are replaced by 30 and kW.
  for (const Case& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.name).toStdString());
    // A new list for each case, because a Modified flag left from the case before would make the
    // result true.
    TMachines list;
    list.Engines = {Equipment(u"E1"_s, 30, u"kW"_s, kOwnerShared), Equipment(u"E2"_s, kNoValueInt, QString(), kOwnerShared)};
    QString ability = QString::fromUtf16(c.ability);
    QString unit = QString::fromUtf16(c.unit);
    EXPECT_EQ(list.AddEngine(QString::fromUtf16(c.name), ability, unit, kOwnerPersonal), c.result);
    EXPECT_EQ(ability, QString::fromUtf16(c.abilityAfter));
    EXPECT_EQ(unit, QString::fromUtf16(c.unitAfter));
    if (!c.storedUnit) {
      EXPECT_EQ(list.Engines.size(), 2u);
      continue;
    }
    // Names are stored trimmed, so the entry for " 新 " is found as "新".
    const QString name = QString::fromUtf16(c.name).trimmed();
    const auto it = std::find_if(list.Engines.begin(), list.Engines.end(),
                                 [&](const TMachineData& e) { return e.name == name; });
    ASSERT_NE(it, list.Engines.end());
    EXPECT_EQ(it->ability.GetValue(), c.storedAbility);
    EXPECT_EQ(it->unit, QString::fromUtf16(c.storedUnit));
    EXPECT_EQ(it->OwnerTag, c.storedTag);
    EXPECT_TRUE(list.Machines.empty() && list.Pumps.empty());
  }
}

TEST_F(MachineList, OneNameMayStandInEveryKindAndTheResultIsTheListsFlag) {
  TMachines list;
  QString ability = u"100"_s;
  QString unit;
  EXPECT_TRUE(list.AddMachine(u"X-1"_s, ability, kOwnerPersonal));
  ability = u"3"_s;
  unit = u"kW"_s;
  EXPECT_TRUE(list.AddPump(u"X-1"_s, ability, unit, kOwnerPersonal));
  EXPECT_EQ(list.Machines.size(), 1u);
  EXPECT_EQ(list.Pumps.size(), 1u);
  EXPECT_EQ(list.Machines[0].unit, QString());
  ability.clear();
  // This call changes nothing, as the machine X-1 already has the figure 100. It still returns
  // true because the first add was not saved, and the empty argument is filled from the stored
  // entry.
  EXPECT_TRUE(list.AddMachine(u"X-1"_s, ability, kOwnerPersonal)) << "an earlier unsaved change";
  EXPECT_EQ(ability, u"100"_s);
}

TEST_F(MachineList, SaveAndLoadRoundTripWithTheNoValueMark) {
  TMachines list;
  list.Machines = {Equipment(u"試錐機A"_s, 150, QString()), Equipment(u"能力なし"_s, kNoValueInt, QString())};
  list.Engines = {Equipment(u"E"_s, 5, u"kW"_s), Equipment(u"共有E"_s, 6, u"PS"_s, kOwnerShared)};
  list.Modified = true;
  ASSERT_TRUE(list.SaveToFile(kOwnerPersonal));
  EXPECT_FALSE(list.Modified);
  const QString text = QString::fromUtf8(ZrReadFileBytes(Personal(u"GEV_Machine.dat"_s)));
  // A missing figure is written as a number and not left out; loading must turn it back into "no
  // value", which is checked below.
  EXPECT_TRUE(text.contains(u"\"ability\": -2147483640"_s)) << text.toStdString();
  EXPECT_TRUE(text.contains(u"\"pump_list\": []"_s)) << "empty arrays are written";
  // The order in the file is fixed. Keys sorted by name would put engine_list first.
  EXPECT_LT(text.indexOf(u"machine_list"_s), text.indexOf(u"engine_list"_s));
  EXPECT_FALSE(text.contains(u"共有E"_s));

  TMachines read;
  ASSERT_TRUE(read.LoadFromFile(false));
  EXPECT_FALSE(read.Modified);
  ASSERT_EQ(read.Machines.size(), 2u);
  EXPECT_EQ(read.Machines[0].ability.GetValue(), 150);
  EXPECT_TRUE(read.Machines[1].ability.IsNoValue());
  ASSERT_EQ(read.Engines.size(), 1u);
  EXPECT_EQ(read.Engines[0].unit, u"kW"_s);
  EXPECT_TRUE(read.Pumps.empty());
}

TEST_F(MachineList, MissingPumpArrayFailsAfterTheMachinesAndEnginesWereRead) {
  // The bare 7 among the machines is skipped without failing the load, and "M" without an ability
  // gets no value. The missing pump_list is what makes the load fail.
  Put(Personal(u"GEV_Machine.dat"_s),
      MachineFile(R"("machine_list": [{"name": "M"}, 7], "engine_list": [{"name": "E", "ability": 3, "unit": "kW"}])"));
  TMachines list;
  list.Pumps = {Equipment(u"古いポンプ"_s, 1, QString())};
  EXPECT_FALSE(list.LoadFromFile(false));
  ASSERT_EQ(list.Machines.size(), 1u);
  EXPECT_TRUE(list.Machines[0].ability.IsNoValue());
  ASSERT_EQ(list.Engines.size(), 1u);
  // The old pump is gone although the load failed, so a caller cannot count on the former content
  // after a false result.
  EXPECT_TRUE(list.Pumps.empty());
  EXPECT_TRUE(list.Modified);
  EXPECT_GE(GetErrorCount(), 1);
}

TEST_F(MachineList, SharedEntriesMergeWithinTheirKindAndSaveToTheSharedFile) {
  UseSharedFolder();
  Put(Shared(u"GEV_Machine.dat"_s), MachineFile(R"("machine_list": [{"name": "M"}, {"name": "P"}],
      "engine_list": [], "pump_list": [{"name": "P", "ability": 2, "unit": "kW"}, {"name": "M"}])"));
  TMachines list;
  list.Machines = {Equipment(u"M"_s, 1, QString())};
  list.Pumps = {Equipment(u"P"_s, 1, QString())};
  // Names are matched within one kind: the shared machine "M" and pump "P" are already there,
  // while machine "P" and pump "M" are added. Each list grows from one entry to two.
  ASSERT_TRUE(list.LoadShared(true));
  ASSERT_EQ(list.Machines.size(), 2u);
  EXPECT_EQ(list.Machines[1].name, u"P"_s);
  ASSERT_EQ(list.Pumps.size(), 2u);
  EXPECT_EQ(list.Pumps[1].name, u"M"_s);
  EXPECT_EQ(list.Pumps[1].OwnerTag, kOwnerShared);

  ASSERT_TRUE(list.SaveToFile(kOwnerShared));
  TMachines shared;
  ASSERT_TRUE(shared.LoadFromFile(true));
  // The own "M" kept its personal tag, so it is not written. The shared file now holds the machine
  // "P" alone, where it had two machines before.
  EXPECT_EQ(shared.Machines.size(), 1u);
  EXPECT_TRUE(shared.Engines.empty());
  ASSERT_EQ(shared.Pumps.size(), 1u);
  EXPECT_EQ(shared.Pumps[0].name, u"M"_s);
}

TEST_F(MachineList, FailedSaveKeepsTheChangesMarked) {
  TMachines list;
  QString ability = u"1"_s;
  list.AddMachine(u"M"_s, ability, kOwnerPersonal);
  // The hook stops the save at its last rename, after the add has marked the list. No file existed
  // before, so none may exist afterwards.
  FailSaves();
  EXPECT_FALSE(list.SaveToFile(kOwnerPersonal));
  EXPECT_TRUE(list.Modified);
  EXPECT_FALSE(QFileInfo::exists(Personal(u"GEV_Machine.dat"_s)));
}

TEST_F(MachineList, AnUnknownListKindIsReportedAndHasNoKey) {
  TZrMessageRecorder recorder;
  // 2 is the last valid kind and must pass without a message; 3 gives one message and an empty
  // key.
  EXPECT_EQ(GetListKey(2), u"pump_list"_s);
  EXPECT_EQ(recorder.Count(), 0);
  EXPECT_EQ(GetListKey(3), QString());
  ASSERT_EQ(recorder.Count(), 1);
  EXPECT_EQ(recorder.Texts().at(0), u"定義外のボーリングリスト指定です"_s);
  TMachines list;
  TZrJsonObject document;
  EXPECT_FALSE(ReadMachineList(list, document, -1, kOwnerPersonal));
}
