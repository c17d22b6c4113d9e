// The entry steps shared by the four master-list dialogs, list by list: what Cancel and OK do to
// the caller's list and to the list files of both sources, and a failed save.
#include "MasterDialogTestSupport.h"

#include <QLineEdit>
#include <QTabBar>

namespace {

// Joins name and owner tag into one string, so a single list comparison checks both. The personal
// "自分A" becomes "自分A#0", while a shared entry of the same name becomes "自分A#1".
template <class TEntry>
QStringList NamesOf(const std::vector<TEntry>& items) {
  QStringList names;
  for (const auto& entry : items) names << entry.name + u'#' + QString::number(entry.OwnerTag);
  return names;
}

// One of four adapters with the same static interface (List, Add, Names, Edit), through which the
// typed tests below are written once and run per list kind.
struct AgencyLists {
  using List = TAgencys;
  static void Add(List& list, const QString& name, std::int32_t tag) {
    TAgencyData entry;
    entry.name = name;
    entry.code_400 = 7;
    entry.OwnerTag = tag;
    list.Items.push_back(entry);
  }
  static QStringList Names(const List& list) { return NamesOf(list.Items); }
  // The hook stands in for the user. It captures accept and change by value, because it stays
  // installed after Edit returns. The result is whatever the entry function returned.
  static bool Edit(List& list, std::int32_t owner, bool accept, bool change) {
    TAgencyDialog::ModalHook = [=](TAgencyDialog& d) {
      // Row 2 of column 1 is the name of the first listed entry: the shared-list test expects
      // "変更後#1" at the front.
      if (change) d.AgencySheet->SetCells(1, 2, u"変更後"_s);
      accept ? d.accept() : d.reject();
    };
    return EditAgencyList(list, 3, true, owner);
  }
};

struct CompanyLists {
  using List = TCompanys;
  static void Add(List& list, const QString& name, std::int32_t tag) {
    TCompanyData entry;
    entry.name = name;
    entry.telephone = u"03-0000"_s;
    entry.OwnerTag = tag;
    list.Items.push_back(entry);
  }
  static QStringList Names(const List& list) { return NamesOf(list.Items); }
  static bool Edit(List& list, std::int32_t owner, bool accept, bool change) {
    TCompanyListDialog::ModalHook = [=](TCompanyListDialog& d) {
      // No exit handler is called here, so OK itself has to take the text still standing in the
      // edit.
      if (change) d.NameEdit->setText(u"変更後"_s);
      accept ? d.accept() : d.reject();
    };
    return EditCompanyList(list, owner);
  }
};

struct EngineerLists {
  using List = TEngineers;
  static void Add(List& list, const QString& name, std::int32_t tag) {
    TEngineerData entry;
    entry.name = name;
    entry.engineer_number = u"123"_s;
    entry.OwnerTag = tag;
    list.Items.push_back(entry);
  }
  static QStringList Names(const List& list) { return NamesOf(list.Items); }
  static bool Edit(List& list, std::int32_t owner, bool accept, bool change) {
    TEngineerListDialog::ModalHook = [=](TEngineerListDialog& d) {
      if (change) {
        d.NameEdit->setText(u"変更後"_s);
        // setText moves no focus, so the exit step is run by hand before the dialog closes.
        d.NameEditExit();
      }
      accept ? d.accept() : d.reject();
    };
    return EditEngineerList(list, owner);
  }
};

struct MachineLists {
  using List = TMachines;
  // Fills both vectors with one call. The suffix is added after the first push, so the machine
  // keeps the plain name and the pump gets the longer one.
  static void Add(List& list, const QString& name, std::int32_t tag) {
    TMachineData entry;
    entry.name = name;
    entry.ability = 5;
    entry.OwnerTag = tag;
    list.Machines.push_back(entry);
    entry.name += u"用ポンプ"_s;
    list.Pumps.push_back(entry);
  }
  // Machines come first and pumps after them, so the tests compare the first names with mid() and
  // accept a longer list.
  static QStringList Names(const List& list) {
    return NamesOf(list.Machines) + NamesOf(list.Pumps);
  }
  static bool Edit(List& list, std::int32_t owner, bool accept, bool change) {
    TMachineListDialog::ModalHook = [=](TMachineListDialog& d) {
      if (change) {
        d.NameEdit->setText(u"変更後"_s);
        d.MachineTab->setCurrentIndex(2);  // the tab change takes the edit
      }
      accept ? d.accept() : d.reject();
    };
    return EditMachineList(list, owner);
  }
};

template <class TLists>
class MasterListEntry : public MasterDialogs {
 protected:
  using List = typename TLists::List;
  // Both files are written from throwaway lists first, because Caller must start from what a load
  // gives. The personal load comes before the shared one is added to the same list.
  void SetUp() override {
    MasterDialogs::SetUp();
    List personal;
    TLists::Add(personal, u"自分A"_s, kOwnerPersonal);
    TLists::Add(personal, u"自分B"_s, kOwnerPersonal);
    ASSERT_TRUE(personal.SaveToFile(kOwnerPersonal));
    List shared;
    TLists::Add(shared, u"共有S"_s, kOwnerShared);
    TLists::Add(shared, u"自分A"_s, kOwnerShared);  // a name the user's list has too
    ASSERT_TRUE(shared.SaveToFile(kOwnerShared));
    // The flag picks the source, so one list can name both files.
    PersonalPath = personal.GetFileName(false);
    SharedPath = personal.GetFileName(true);
    ASSERT_TRUE(Caller.LoadFromFile(false));
    ASSERT_TRUE(Caller.LoadShared(true));
  }
  QString PersonalPath;
  QString SharedPath;
  List Caller;
};

using AllLists = ::testing::Types<AgencyLists, CompanyLists, EngineerLists, MachineLists>;
TYPED_TEST_SUITE(MasterListEntry, AllLists);

}  // namespace

TYPED_TEST(MasterListEntry, CancelLeavesTheCallersListItsFlagAndBothFiles) {
  // Set beforehand, so that a cancel which reset the flag would be noticed.
  this->Caller.Modified = true;
  const QStringList before = TypeParam::Names(this->Caller);
  const QByteArray personal = ZrReadFileBytes(this->PersonalPath);
  const QByteArray shared = ZrReadFileBytes(this->SharedPath);
  // A missing file could compare equal before and after, so the test insists on real contents
  // first.
  ASSERT_FALSE(personal.isEmpty());
  ASSERT_FALSE(shared.isEmpty());
  // The second round reuses the same Caller and must still match the state taken before the first.
  // Each round makes a real change and then cancels it.
  for (std::int32_t owner : {kOwnerPersonal, kOwnerShared}) {
    EXPECT_FALSE(TypeParam::Edit(this->Caller, owner, false, true));
    EXPECT_EQ(TypeParam::Names(this->Caller), before);
    EXPECT_TRUE(this->Caller.Modified);
    EXPECT_EQ(ZrReadFileBytes(this->PersonalPath), personal);
    EXPECT_EQ(ZrReadFileBytes(this->SharedPath), shared);
  }
}

TYPED_TEST(MasterListEntry, OkOnTheUsersListRewritesItsFileAndMergesTheSharedNames) {
  // With the file gone, the reload below can succeed only if this OK wrote it, even though nothing
  // was edited.
  ASSERT_TRUE(QFile::remove(this->PersonalPath));
  EXPECT_TRUE(TypeParam::Edit(this->Caller, kOwnerPersonal, true, false));
  typename TypeParam::List reread;
  ASSERT_TRUE(reread.LoadFromFile(false)) << "the personal file is written again";
  QStringList own = TypeParam::Names(reread);
  EXPECT_EQ(own.filter(u"共有"_s), QStringList());
  // The user's entries in dialog order, then the shared ones whose names the user has not.
  const QStringList names = TypeParam::Names(this->Caller);
  // Four-entry machine results and three-entry results both pass: the check covers the two
  // personal names and the one shared name that does not clash.
  ASSERT_GE(names.size(), 3);
  EXPECT_EQ(names.mid(0, 3), (QStringList{u"自分A#0"_s, u"自分B#0"_s, u"共有S#1"_s}));
  EXPECT_EQ(names.filter(u"自分A#1"_s), QStringList()) << "a shared entry of a user's name does not come back";
  EXPECT_EQ(own.mid(0, 2), (QStringList{u"自分A#0"_s, u"自分B#0"_s}));
}

TYPED_TEST(MasterListEntry, OkOnTheSharedListKeepsOnlyTheSharedEntries) {
  ASSERT_TRUE(QFile::remove(this->SharedPath));
  EXPECT_TRUE(TypeParam::Edit(this->Caller, kOwnerShared, true, true));
  EXPECT_TRUE(QFileInfo::exists(this->SharedPath));
  const QStringList names = TypeParam::Names(this->Caller);
  // After the shared list was edited, no entry with the personal tag may be left in the caller's
  // list, although SetUp loaded both sources.
  EXPECT_EQ(names.filter(u"#0"_s), QStringList());
  EXPECT_EQ(names.mid(0, 1), QStringList{u"変更後#1"_s});
  typename TypeParam::List reread;
  ASSERT_TRUE(reread.LoadFromFile(true));
  // Comparing two names proves that the renamed first entry and the untouched second one reached
  // the file in the same order as in memory.
  EXPECT_EQ(TypeParam::Names(reread).mid(0, 2), names.mid(0, 2));
  EXPECT_EQ(this->Recorder().Count(), 0);
}

TYPED_TEST(MasterListEntry, AFailedSaveIsShownAndTheEditsStayForTheRun) {
  // This has to follow SetUp, whose own saves must succeed.
  this->FailSaves();
  const QByteArray personal = ZrReadFileBytes(this->PersonalPath);
  // The entry function still returns true: OK was pressed and the caller's list took the edit,
  // whatever became of the file.
  EXPECT_TRUE(TypeParam::Edit(this->Caller, kOwnerPersonal, true, true));
  ASSERT_EQ(this->Recorder().Count(), 1);
  const QStringList lines = this->Recorder().Texts()[0].split(u'\n');
  ASSERT_GE(lines.size(), 2);
  EXPECT_EQ(lines[0], u"データの保存に失敗しました"_s);
  EXPECT_EQ(lines[1], this->PersonalPath);
  // Then the record the safe save left, naming the file and the step that failed.
  ASSERT_EQ(lines.size(), 3) << this->Recorder().Texts()[0].toStdString();
  EXPECT_TRUE(lines[2].contains(u"保存できません"_s) && lines[2].contains(this->PersonalPath)) << lines[2].toStdString();
  EXPECT_TRUE(TypeParam::Names(this->Caller).contains(u"変更後#0"_s)) << TypeParam::Names(this->Caller).join(u' ').toStdString();
  EXPECT_EQ(ZrReadFileBytes(this->PersonalPath), personal);
}

TYPED_TEST(MasterListEntry, AFileRefusedAtItsLoadIsNotOverwrittenAndItsRecordIsShown) {
  // The text is no list file, so the load fails and marks the personal source as refused. A fresh
  // list is needed because the fixture's Caller has already loaded the good file.
  this->Put(this->PersonalPath, "kein Verzeichnis");
  typename TypeParam::List caller;
  ASSERT_FALSE(caller.LoadFromFile(false));
  ASSERT_TRUE(caller.IsFileRefused(false));
  // OK without a change still reports the refusal, once and in three lines, and leaves the bytes
  // as they were.
  EXPECT_TRUE(TypeParam::Edit(caller, kOwnerPersonal, true, false));
  ASSERT_EQ(this->Recorder().Count(), 1);
  const QStringList lines = this->Recorder().Texts()[0].split(u'\n');
  ASSERT_EQ(lines.size(), 3) << this->Recorder().Texts()[0].toStdString();
  EXPECT_EQ(lines[1], this->PersonalPath);
  EXPECT_EQ(ZrReadFileBytes(this->PersonalPath), QByteArray("kein Verzeichnis"));
}
