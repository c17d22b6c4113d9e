/*
 * Drives the handling of the standard hatch set at program start through three copies of one file:
 * the shipped one below the program folder, the standard copy in the default data folder and the
 * working copy in the documents folder. The tests place sets with chosen maker ids and file times,
 * call the path, load and prepare functions, then compare bytes, times, names and recorded
 * messages. File times decide whether the standard copy is renewed from the shipped file; a higher
 * maker id decides whether its entries are merged into the working copy. The merge tests at the
 * end work on lists in memory, without files.
 */
#include "Boringhachstandard.h"
#include "HachTestSupport.h"
#include "ZrMessage.h"

#include <gtest/gtest.h>

namespace {

const QString kNoStandardFile =
    u"標準ハッチデータファイルが見つかりません。アプリケーションを再度インストールしてみてください"_s;

// The tag is appended to every name, so a check can tell which set an entry came from: with "*"
// the gravel is 礫*. The mform list stays empty, which lets an update bring entries for a list that
// had none.
TBoringHachData ShippedSet(std::int32_t makerId, const QString& tag = QString()) {
  TBoringHachData set;
  set.maker_id = makerId;
  set.rock = {HachItem(hctRock, 531111000, u"礫"_s + tag), HachItem(hctRock, 531211000, u"砂"_s + tag)};
  set.form = {HachItem(hctForm, 599200001, u"盛土"_s + tag)};
  set.mrock = {HachItem(hctMRock, 311020000, u"片麻岩"_s + tag)};
  return set;
}

class StandardHach : public HachHome {
 protected:
  QString Shipped(const QString& name = u"default.vbhach"_s) const { return Org() + u'/' + name; }
  QString StandardCopy(const QString& name = u"default.vbhach"_s) const { return Defaults() + u'/' + name; }
  QString Working(const QString& name = u"default.vbhach"_s) const { return Documents() + u'/' + name; }

  // Uses EXPECT because ASSERT cannot be used in a function that returns a value; after a failed
  // load the caller still gets the set and runs on.
  TBoringHachData Load(const QString& path) {
    TBoringHachData set;
    EXPECT_TRUE(set.LoadFromFile(path)) << path.toStdString();
    return set;
  }
  // A first start: the copies are made from the shipped set.
  void FirstStart(const TBoringHachData& shipped) {
    PutSet(shipped, Shipped(), kHachInstalled);
    TBoringHachData set;
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_TRUE(set.LoadStandard(false));
  }
  // googletest builds a new fixture for each test, so the recorder starts without messages and the
  // counts below cover one test.
  TZrMessageRecorder FMessages;
};

TEST_F(StandardHach, FirstStartInstallsTheShippedSet) {
  PutSet(ShippedSet(5), Shipped(), kHachInstalled);
  QString working, standard;
  ASSERT_TRUE(GetStandardHachPaths(working, standard, false, false));
  EXPECT_EQ(working, Working());
  EXPECT_TRUE(standard.isEmpty());  // a working copy made now is not merged in the same call
  EXPECT_EQ(ZrReadFileBytes(StandardCopy()), ZrReadFileBytes(Shipped()));
  EXPECT_EQ(ZrReadFileBytes(Working()), ZrReadFileBytes(Shipped()));
  EXPECT_EQ(FileTime(StandardCopy()), kHachInstalled);  // copies keep the time of their source
  EXPECT_EQ(FileTime(Working()), kHachInstalled);

  TBoringHachData set;
  // Both copies exist by now, so this load does compare them; with maker id 5 on both sides it
  // finds nothing to take over.
  ASSERT_TRUE(set.LoadStandard(false));
  EXPECT_EQ(set.maker_id, 5);
  EXPECT_EQ(NamesOf(set.rock), (QStringList{u"礫"_s, u"砂"_s}));
  EXPECT_EQ(FileTime(Working()), kHachInstalled);  // nothing to merge: not saved again
  ASSERT_TRUE(GetStandardHachPaths(working, standard, false, false));
  EXPECT_EQ(standard, StandardCopy());
  EXPECT_EQ(FMessages.Count(), 0);
}

TEST_F(StandardHach, NewerShippedSetMergesByCodeAndKeepsTheUsersEntries) {
  FirstStart(ShippedSet(5));
  // The user adds an entry of their own and renames a standard one.
  TBoringHachData mine = Load(Working());
  // This code is also in the shipped set, so the merge below overwrites the user's name with 砂*.
  // The entry added next has a code that the shipped set lacks, and it survives.
  mine.rock[1].name = u"私の砂"_s;
  mine.rock.insert(mine.rock.begin() + 1, HachItem(hctRock, 999999990, u"私の土"_s));
  PutSet(mine, Working(), kHachInstalled.addDays(10));

  // An update ships a changed gravel, a new clay and a new maker id.
  TBoringHachData update = ShippedSet(6, u"*"_s);
  // The builder gives moveX 50; 77 shows that the merge takes over the patterns and not just the
  // name.
  update.rock[0].patterns[0].moveX = 77;
  update.rock.push_back(HachItem(hctRock, 532120000, u"粘土"_s));
  update.mform = {HachItem(hctMForm, 111200000, u"砂岩"_s)};
  PutSet(update, Shipped(), kHachNew);

  TBoringHachData set;
  ASSERT_TRUE(set.LoadStandard(false));
  EXPECT_EQ(FileTime(StandardCopy()), kHachNew);
  EXPECT_EQ(set.maker_id, 6);
  // Replaced entries keep their place in the working copy, so the user's entry stays second; the
  // clay, whose code is new, goes to the end.
  EXPECT_EQ(NamesOf(set.rock), (QStringList{u"礫*"_s, u"私の土"_s, u"砂*"_s, u"粘土"_s}));
  EXPECT_EQ(set.rock[0].patterns[0].moveX, 77);
  EXPECT_EQ(NamesOf(set.mform), QStringList{u"砂岩"_s});
  const TBoringHachData saved = Load(Working());
  EXPECT_EQ(saved.maker_id, 6);
  EXPECT_EQ(saved.rock, set.rock);

  // The next start has nothing to merge and leaves the working copy alone.
  SetFileTime(Working(), kHachNew.addDays(1));
  const QByteArray merged = ZrReadFileBytes(Working());
  TBoringHachData again;
  ASSERT_TRUE(again.LoadStandard(false));
  EXPECT_EQ(ZrReadFileBytes(Working()), merged);
  // Equal bytes would also result from saving the same contents again; the unchanged time shows
  // that the file was not written.
  EXPECT_EQ(FileTime(Working()), kHachNew.addDays(1));
  EXPECT_EQ(FMessages.Count(), 0);
}

TEST_F(StandardHach, NewerShippedFileWithoutAHigherMakerIdOnlyRefreshesTheStandardCopy) {
  // An equal id and a lower one must behave alike: the working copy has 5, and a merge needs more
  // than that.
  for (std::int32_t makerId : {5, 4}) {
    SCOPED_TRACE(makerId);
    FirstStart(ShippedSet(5));
    const QByteArray working = ZrReadFileBytes(Working());
    PutSet(ShippedSet(makerId, u"+"_s), Shipped(), kHachNew);
    TBoringHachData set;
    ASSERT_TRUE(set.LoadStandard(false));
    // The standard copy follows the file time alone, so it is refreshed even from a set with the
    // lower id 4.
    EXPECT_EQ(ZrReadFileBytes(StandardCopy()), ZrReadFileBytes(Shipped()));
    EXPECT_EQ(ZrReadFileBytes(Working()), working);
    EXPECT_EQ(NamesOf(set.rock), (QStringList{u"礫"_s, u"砂"_s}));
    // The next round needs both copies gone: the standard copy now has the time kHachNew, and a
    // shipped file put back to kHachInstalled would be too old to replace it.
    QFile::remove(Working());
    QFile::remove(StandardCopy());
  }
}

TEST_F(StandardHach, MissingWorkingCopyIsMadeAgainFromTheStandardCopyWithoutMerge) {
  FirstStart(ShippedSet(5));
  // Id 8 and the "+" names tell this copy from the shipped set with id 5, so the checks can show
  // which file the new working copy came from.
  PutSet(ShippedSet(8, u"+"_s), StandardCopy(), kHachNew);  // newer than the shipped file
  QFile::remove(Working());
  QString working, standard;
  ASSERT_TRUE(GetStandardHachPaths(working, standard, false, false));
  EXPECT_TRUE(standard.isEmpty());
  EXPECT_EQ(ZrReadFileBytes(Working()), ZrReadFileBytes(StandardCopy()));
  EXPECT_EQ(Load(StandardCopy()).maker_id, 8);  // not refreshed from the older shipped file
}

TEST_F(StandardHach, ForcedUpdateReplacesOnlyAnOlderWorkingCopy) {
  // The standard copy has the time kHachInstalled. A working copy from 2001 is older and gets
  // replaced, one from 2024 is newer and stays, and one of the same time stays too, so the
  // comparison is strict.
  const struct {
    QDateTime working;
    bool replaced;
  } cases[] = {{kHachOld, true}, {kHachNew, false}, {kHachInstalled, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.working.toString().toStdString());
    FirstStart(ShippedSet(5));
    TBoringHachData mine = Load(Working());
    // Without an edit both files would have the same bytes, and the comparison after the forced
    // update could not tell a copy from no copy.
    mine.rock[0].name = u"edited"_s;
    PutSet(mine, Working(), c.working);
    const QByteArray edited = ZrReadFileBytes(Working());
    ASSERT_TRUE(PrepareStandardHachFile(false, false));
    EXPECT_EQ(ZrReadFileBytes(Working()), edited);  // only the forced update copies
    ASSERT_TRUE(PrepareStandardHachFile(false, true));
    EXPECT_EQ(ZrReadFileBytes(Working()) == ZrReadFileBytes(StandardCopy()), c.replaced);
    // With the working copy gone, FirstStart makes it again from the standard copy, so the next
    // case does not begin with this case's file.
    QFile::remove(Working());
  }
}

TEST_F(StandardHach, NothingToStartFromIsReported) {
  TBoringHachData set;
  EXPECT_FALSE(set.LoadStandard(false));
  EXPECT_FALSE(PrepareStandardHachFile(false, false));
  // Each of the two failed calls reports once. This is an ASSERT because the checks below index
  // into the messages.
  ASSERT_EQ(FMessages.Count(), 2);
  EXPECT_EQ(FMessages.Messages()[0].Text, kNoStandardFile);
  EXPECT_TRUE(FMessages.Messages()[0].Caption.isEmpty());
  EXPECT_EQ(FMessages.Messages()[0].Buttons, TZrMsgButtons::Ok);

  // A working copy alone is used as it is; with no standard copy to compare the load fails quietly.
  FMessages.Clear();
  PutSet(ShippedSet(5), Working(), kHachInstalled);
  EXPECT_TRUE(PrepareStandardHachFile(false, false));
  EXPECT_FALSE(set.LoadStandard(false));
  EXPECT_EQ(FMessages.Count(), 0);
  EXPECT_EQ(set.maker_id, 5);  // the working copy stays loaded
}

TEST_F(StandardHach, UnreadableStandardEntriesAreReportedAndTheWorkingCopyStays) {
  FirstStart(ShippedSet(5));
  const QByteArray working = ZrReadFileBytes(Working());
  // The header is valid and maker id 9 is above 5, which calls for a merge, but the entry lists
  // are absent, so reading the entries fails.
  ASSERT_TRUE(ZrWriteFileBytes(Shipped(), R"({"file_type": "VB_HACH_SET", "file_version": 102, "maker_id": 9})"));
  SetFileTime(Shipped(), kHachNew);
  TBoringHachData set;
  EXPECT_FALSE(set.LoadStandard(false));
  EXPECT_EQ(FMessages.Texts(), QStringList{u"更新されたハッチデータの読み込みに失敗しました"_s});
  // The load returns false, yet the set holds the working copy's contents and not a half-merged
  // mixture.
  EXPECT_EQ(set.maker_id, 5);
  EXPECT_EQ(NamesOf(set.rock), (QStringList{u"礫"_s, u"砂"_s}));
  EXPECT_EQ(ZrReadFileBytes(Working()), working);
}

TEST_F(StandardHach, EnglishSetLivesInItsOwnFiles) {
  PutSet(ShippedSet(5), Shipped(), kHachInstalled);
  PutSet(ShippedSet(5, u" (en)"_s), Shipped(u"default_e.vbhach"_s), kHachInstalled);
  TBoringHachData english;
  ASSERT_TRUE(english.LoadStandard(true));
  EXPECT_EQ(NamesOf(english.rock), (QStringList{u"礫 (en)"_s, u"砂 (en)"_s}));
  EXPECT_TRUE(QFile::exists(Working(u"default_e.vbhach"_s)));
  EXPECT_TRUE(QFile::exists(StandardCopy(u"default_e.vbhach"_s)));
  // The Japanese file is shipped as well, so its missing working copy shows that an English load
  // touches only the English files.
  EXPECT_FALSE(QFile::exists(Working()));
  TBoringHachData japanese;
  ASSERT_TRUE(japanese.LoadStandard(false));
  EXPECT_EQ(NamesOf(japanese.rock), (QStringList{u"礫"_s, u"砂"_s}));
}

// The data folder is the default data folder: the working copy is the standard copy.
TEST_F(StandardHach, SharedFolderMergesANewerSetIntoTheWorkingCopyInsteadOfReplacingIt) {
  // Another spelling of the same folder, so that only a canonical comparison sees one file.
  QDir().mkpath(Defaults());
  // Defaults() ends in Drillsuite, so going up one folder and down again leads back to the same
  // place.
  FStore->SetDataFolder(Defaults() + u"/../Drillsuite/"_s);
  Start();
  // The setting must survive the rebuilt store in this spelling; if it came back equal to
  // Defaults(), comparing plain strings would be enough to pass.
  ASSERT_NE(FStore->GetDataFolder(), Defaults());
  PutSet(ShippedSet(5), Shipped(), kHachInstalled);
  TBoringHachData first;
  ASSERT_TRUE(first.LoadStandard(false));
  EXPECT_EQ(first.maker_id, 5);

  TBoringHachData mine = first;
  mine.rock.push_back(HachItem(hctRock, 999999990, u"私の土"_s));
  // Three days after the installation is still older than kHachNew, so a rule based on file times
  // alone would overwrite the user's entry with the update.
  PutSet(mine, StandardCopy(), kHachInstalled.addDays(3));
  const QByteArray edited = ZrReadFileBytes(StandardCopy());

  // An update with the same maker id leaves the user's file alone, at start-up and after.
  PutSet(ShippedSet(5, u"+"_s), Shipped(), kHachNew);
  ASSERT_TRUE(ZrWriteFileBytes(Org() + u"/other.dat"_s, "other"));
  Start();
  EXPECT_EQ(ZrReadFileBytes(StandardCopy()), edited);
  EXPECT_EQ(ZrReadFileBytes(Defaults() + u"/other.dat"_s), QByteArray("other"));  // the rest still merges
  TBoringHachData same;
  ASSERT_TRUE(same.LoadStandard(false));
  EXPECT_EQ(ZrReadFileBytes(StandardCopy()), edited);
  EXPECT_EQ(NamesOf(same.rock), (QStringList{u"礫"_s, u"砂"_s, u"私の土"_s}));

  // A higher maker id is merged into it by code.
  PutSet(ShippedSet(6, u"*"_s), Shipped(), kHachNew.addDays(1));
  Start();
  // Building the store does not merge the hatch file even for a higher maker id; that is left to
  // LoadStandard below.
  EXPECT_EQ(ZrReadFileBytes(StandardCopy()), edited);
  TBoringHachData merged;
  ASSERT_TRUE(merged.LoadStandard(false));
  EXPECT_EQ(merged.maker_id, 6);
  EXPECT_EQ(NamesOf(merged.rock), (QStringList{u"礫*"_s, u"砂*"_s, u"私の土"_s}));
  EXPECT_EQ(Load(StandardCopy()).rock, merged.rock);
  EXPECT_EQ(ZrReadFileBytes(Defaults() + u"/default.bak"_s), edited);  // the user's file before the merge

  // A forced update has nothing to copy onto itself.
  ASSERT_TRUE(PrepareStandardHachFile(false, true));
  EXPECT_EQ(Load(StandardCopy()).rock, merged.rock);
  EXPECT_EQ(FMessages.Count(), 0);
}

TEST(HachMerge, MergeListAppendsNewCodesAndReplacesTheFirstOfAKnownOne) {
  const TBoringHachList target = {HachItem(hctRock, 1, u"t1"_s), HachItem(hctRock, 2, u"t2"_s),
                                  HachItem(hctRock, 2, u"t2b"_s)};
  TBoringHachList source = {HachItem(hctRock, 2, u"s2"_s, 90), HachItem(hctRock, 3, u"s3"_s),
                            HachItem(hctRock, 3, u"s3b"_s, 70)};
  source[0].symbol = u"S"_s;
  // Code 3 occurs twice in the source. Its first entry is appended as s3 with moveX 50, and the
  // second then meets a known code: without replace it is dropped, with replace its moveX 70 is
  // taken over, and the name becomes s3b only if replaceName is set as well.
  const struct {
    bool replace, replaceName;
    QStringList names;
    QString symbolOf2;
    std::int32_t moveXOf3;
  } cases[] = {
      {false, false, {u"t1"_s, u"t2"_s, u"t2b"_s, u"s3"_s}, QString(), 50},
      {true, false, {u"t1"_s, u"t2"_s, u"t2b"_s, u"s3"_s}, u"S"_s, 70},
      {true, true, {u"t1"_s, u"s2"_s, u"t2b"_s, u"s3b"_s}, u"S"_s, 70},
  };
  for (const auto& c : cases) {
    TBoringHachList merged = target;
    ASSERT_TRUE(MergeList(merged, source, c.replace, c.replaceName));
    EXPECT_EQ(NamesOf(merged), c.names) << c.replace << c.replaceName;
    EXPECT_EQ(merged[1].symbol, c.symbolOf2) << c.replace << c.replaceName;
    EXPECT_EQ(merged[3].patterns[0].moveX, c.moveXOf3) << c.replace << c.replaceName;
    if (c.replace) {
      EXPECT_EQ(merged[1].patterns, source[0].patterns);
    }
    // Code 2 occurs twice in the target, at indexes 1 and 2; the source entry goes to index 1.
    EXPECT_EQ(merged[2], target[2]);  // a second target entry of a code is never touched
  }
}

TEST(HachMerge, MergeWorksListByListAndKeepsTheMakerId) {
  TBoringHachData set;
  set.maker_id = 3;
  set.rock = {HachItem(hctRock, 1, u"r"_s)};
  TBoringHachData other;
  other.maker_id = 9;
  other.rock = {HachItem(hctRock, 1, u"R"_s)};
  // Code 1 is used in several lists on purpose: codes are matched within one list, so this entry
  // is added although rock already has a 1.
  other.form = {HachItem(hctForm, 1, u"F"_s)};
  other.mform = {HachItem(hctMForm, 1, u"MF"_s)};
  ASSERT_TRUE(set.Merge(other, true, true));
  // Merge leaves the id as it was. In the tests above it is the standard load that ends with the
  // higher id, both in memory and in the saved file.
  EXPECT_EQ(set.maker_id, 3);
  EXPECT_EQ(NamesOf(set.rock), QStringList{u"R"_s});
  EXPECT_EQ(NamesOf(set.form), QStringList{u"F"_s});
  EXPECT_TRUE(set.mrock.empty());
  EXPECT_EQ(NamesOf(set.mform), QStringList{u"MF"_s});
}

}  // namespace
