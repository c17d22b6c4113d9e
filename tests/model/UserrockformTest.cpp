/*
 * Checks the list of user rock forms and its two files, one personal and one in a shared folder.
 * Load fills the list from one file, LoadShared adds the shared entries to the personal ones, and
 * Save writes back only the entries of one owner. The owner tag, 0 for personal and 1 for shared,
 * keeps the two sets apart inside the single list, and the lookups search that list in order. The
 * fixture points the shared folder at a temporary one and deletes the personal files around each
 * test.
 */
#include "Userrockform.h"
#include "RockformTestSupport.h"
#include "ZrMessage.h"

#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;

namespace {

// Each test gets an empty personal list file and its own shared folder.
class UserRockForms : public ::testing::Test {
 protected:
  // The data folder is not temporary, so files left by an interrupted run are removed here as well
  // as in TearDown. GetSharedFolder returns a reference to the program's setting, which is why the
  // old value is kept and put back.
  void SetUp() override {
    RemoveListFiles();
    FSavedShared = GetSharedFolder();
    GetSharedFolder() = FShared.path();
  }
  void TearDown() override {
    RemoveListFiles();
    GetSharedFolder() = FSavedShared;
  }
  // Besides the list itself, LoadShared leaves a .shared copy and Save leaves a .bak file; either
  // one would leak into the next test.
  static void RemoveListFiles() {
    for (const QString& name : {u"UserRockForm.json"_s, u"UserRockForm.json.shared"_s, u"UserRockForm.bak"_s})
      QFile::remove(TRockFormEnvironment::DataFolder() + u'/' + name);
  }
  static QString Personal() { return TRockFormEnvironment::DataFolder() + u"/UserRockForm.json"_s; }
  QString Shared() const { return FShared.path() + u"/UserRockForm.json"_s; }
  static QByteArray Rocks(const char* members) { return QByteArray("{\"rocks\": [") + members + "]}"; }
  // Writes each entry as text and owner, so "B/1" is the shared B. One comparison then covers
  // order, text and origin.
  static std::vector<QString> Texts(const TUserRockFormDatas& list) {
    std::vector<QString> texts;
    for (const TUserRockFormData& e : list.Items) texts.push_back(e.text + u'/' + QString::number(e.OwnerTag));
    return texts;
  }
  // The defaults describe an enabled personal entry of type 1, so a test names only what matters
  // to it.
  static TUserRockFormData Entry(const QString& text, int code, int type = 1, bool enabled = true, int owner = 0) {
    TUserRockFormData e;
    e.text = text;
    e.code = code;
    e.type = type;
    e.enabled = enabled;
    e.OwnerTag = owner;
    return e;
  }

  QTemporaryDir FShared;
  QString FSavedShared;
};

TEST_F(UserRockForms, FileNamesLieInThePersonalAndTheSharedFolder) {
  const TUserRockFormDatas list;
  EXPECT_EQ(list.GetFileName(false), Personal());
  EXPECT_EQ(list.GetFileName(true), Shared());
  EXPECT_FALSE(TRockFormEnvironment::DataFolder().endsWith(u'/'));
}

// A missing file is the normal state before the first save: it counts as success and does not
// empty the list.
TEST_F(UserRockForms, LoadWithoutFileKeepsTheList) {
  TUserRockFormDatas list;
  list.Items.push_back(Entry(u"既存"_s, 1));
  EXPECT_TRUE(list.Load(false));
  EXPECT_EQ(Texts(list), (std::vector<QString>{u"既存/0"_s}));
}

TEST_F(UserRockForms, LoadReadsValidEntriesAndSkipsTheOthers) {
  // Three of the seven elements survive. Type names are matched with their case, so "Rock" is
  // skipped, as are an entry without a code, one with an empty text and an element that is no
  // object. The enabled text is read in any case: "False" disables and "TRUE" enables.
  PutFile(Personal(), Rocks(R"(
    {"type": "rock", "text": "海砂", "code": 531211000},
    {"type": "Rock", "text": "大文字", "code": 1},
    {"type": "form", "text": "コード無し"},
    {"type": "form", "text": "", "code": 5},
    {"type": "mrock", "text": "緑泥片岩", "code": 312030000, "enabled": "False"},
    {"type": "mform", "text": "大文字真", "code": 4, "enabled": "TRUE"},
    "not an object"
  )"));
  TUserRockFormDatas list;
  list.Modified = true;
  ASSERT_TRUE(list.Load(false));
  ASSERT_EQ(Texts(list), (std::vector<QString>{u"海砂/0"_s, u"緑泥片岩/0"_s, u"大文字真/0"_s}));
  EXPECT_TRUE(list.Items[0].enabled);  // no "enabled": enabled
  EXPECT_FALSE(list.Items[1].enabled);
  EXPECT_EQ(list.Items[1].type, 3);
  EXPECT_TRUE(list.Items[2].enabled);
  EXPECT_TRUE(list.Modified);  // loading leaves the flag alone
}

// A file that cannot be read never raises into the caller and never half-fills the list.
TEST_F(UserRockForms, UnreadableFileGivesFalseAndKeepsTheList) {
  struct Case {
    const char* what;
    QByteArray bytes;
    bool result;
    size_t count;
  };
  // A value of the wrong kind fails the whole file, unlike an incomplete entry, which is just
  // skipped. In the "code is no number" case the first entry is valid, yet the list keeps its old
  // content, so nothing is taken over before the file has been read to its end. An empty rocks
  // array is valid and does clear the list.
  const Case cases[] = {
      {"not JSON", "{\"rocks\": [{\"type\": \"rock\",", false, 1},
      {"no rocks array", "{\"rock\": []}", false, 1},
      {"code is no number", Rocks(R"({"type": "rock", "text": "a", "code": 7}, {"type": "rock", "text": "b", "code": "x"})"), false, 1},
      {"text is an object", Rocks(R"({"type": "rock", "text": {"a": 1}, "code": 7})"), false, 1},
      {"empty rocks array", Rocks(""), true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PutFile(Personal(), c.bytes);
    TUserRockFormDatas list;
    list.Items.push_back(Entry(u"既存"_s, 1));
    // Starts as the opposite of the expected result, so a call that throws cannot pass by chance.
    bool result = !c.result;
    EXPECT_NO_THROW(result = list.Load(false));
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(list.Items.size(), c.count);
  }
}

TEST_F(UserRockForms, SharedEntriesMergeByTextAndStayOutOfThePersonalFile) {
  PutFile(Personal(), Rocks(R"({"type": "rock", "text": "A", "code": 1}, {"type": "rock", "text": "B", "code": 2})"));
  PutFile(Shared(), Rocks(R"({"type": "rock", "text": "B", "code": 3}, {"type": "form", "text": "C", "code": 4},
                            {"type": "form", "text": "C", "code": 5})"));
  TUserRockFormDatas merged;
  ASSERT_TRUE(merged.Load(false));
  merged.Modified = true;
  // With true, a shared entry is left out when its text is already among the personal ones, so the
  // shared B goes. The two C entries both stay, because shared entries are not compared with one
  // another.
  ASSERT_TRUE(merged.LoadShared(true));
  EXPECT_EQ(Texts(merged), (std::vector<QString>{u"A/0"_s, u"B/0"_s, u"C/1"_s, u"C/1"_s}));
  // Unlike Load, LoadShared resets the flag that was set just above.
  EXPECT_FALSE(merged.Modified);
  EXPECT_TRUE(QFileInfo::exists(Personal() + u".shared"_s));

  TUserRockFormDatas all;
  ASSERT_TRUE(all.Load(false));
  ASSERT_TRUE(all.LoadShared(false));
  // With false nothing is left out: B appears twice, told apart only by its owner.
  EXPECT_EQ(Texts(all), (std::vector<QString>{u"A/0"_s, u"B/0"_s, u"B/1"_s, u"C/1"_s, u"C/1"_s}));

  // The list now holds shared entries as well; saving for owner 0 must not carry them into the
  // personal file.
  ASSERT_TRUE(merged.Save(0));
  TUserRockFormDatas reread;
  ASSERT_TRUE(reread.Load(false));
  EXPECT_EQ(Texts(reread), (std::vector<QString>{u"A/0"_s, u"B/0"_s}));
}

TEST_F(UserRockForms, LoadSharedWithoutSharedFolderGivesFalse) {
  // An empty folder setting means that sharing is not in use.
  GetSharedFolder().clear();
  TUserRockFormDatas list;
  list.Items.push_back(Entry(u"A"_s, 1));
  EXPECT_FALSE(list.LoadShared(true));
  EXPECT_EQ(list.Items.size(), 1u);
  // Nowhere to write the shared entries either.
  list.Items[0].OwnerTag = 1;
  EXPECT_TRUE(list.GetFileName(true).isEmpty());
  EXPECT_FALSE(list.Save(1));
  // With no shared file name, Load behaves as for a missing file and returns true, while Save has
  // to report that it wrote nothing.
  EXPECT_TRUE(list.Load(true));
}

TEST_F(UserRockForms, SaveWritesTheEntriesOfOneOwnerInTheFileLayout) {
  TUserRockFormDatas list;
  // Type 7 has no name in the file, so its entry is dropped while the save still succeeds. The
  // last entry belongs to owner 1 and must not appear in the personal file.
  list.Items = {Entry(u"海砂"_s, 531211000, 1, true), Entry(u"緑泥片岩"_s, 312030000, 3, false),
                Entry(u"種類外"_s, 9, 7), Entry(u"共有"_s, 8, 2, true, 1)};
  ASSERT_TRUE(list.Save(0));
  const QString text = QString::fromUtf8(ZrReadFileBytes(Personal()));
  EXPECT_FALSE(text.contains(u"種類外"_s));
  EXPECT_FALSE(text.contains(u"共有"_s));
  EXPECT_FALSE(text.contains(u"file_type"_s));
  EXPECT_TRUE(text.contains(u"\r\n"_s));
  const qsizetype type = text.indexOf(u"\"type\": \"mrock\""_s);
  const qsizetype name = text.indexOf(u"\"text\": \"緑泥片岩\""_s);
  const qsizetype code = text.indexOf(u"\"code\": 312030000"_s);
  const qsizetype enabled = text.indexOf(u"\"enabled\": \"false\""_s);
  // indexOf gives -1 for a text that is not found. Testing the first position against 0 is enough,
  // since each later one must be greater than the one before.
  EXPECT_TRUE(type >= 0 && type < name && name < code && code < enabled) << text.toStdString();
  EXPECT_TRUE(text.contains(u"\"enabled\": \"true\""_s));

  // The shared entries go to the shared folder's file itself.
  ASSERT_TRUE(list.Save(1));
  TUserRockFormDatas shared;
  ASSERT_TRUE(shared.Load(true));
  // The file layout has no owner member in these cases; the tag 1 comes from loading the file as
  // the shared one.
  EXPECT_EQ(Texts(shared), (std::vector<QString>{u"共有/1"_s}));
}

TEST_F(UserRockForms, SaveWithoutSettingStoreGivesFalseAndKeepsFileAndBackup) {
  TUserRockFormDatas list;
  list.Items = {Entry(u"海砂"_s, 1), Entry(u"共有"_s, 2, 1, true, 1)};
  ASSERT_TRUE(list.Save(0));
  list.Items.front().code = 2;
  // The second save is what produces the backup, since the first one had no earlier file to keep.
  ASSERT_TRUE(list.Save(0));
  const QString backup = TRockFormEnvironment::DataFolder() + u"/UserRockForm.bak"_s;
  const QByteArray fileBefore = ZrReadFileBytes(Personal()), backupBefore = ZrReadFileBytes(backup);
  ASSERT_FALSE(backupBefore.isEmpty());
  // A changed code makes an unwanted write visible: it would alter the file or the backup compared
  // below.
  list.Items.front().code = 3;
  // Records messages during the failing saves; the failure is to be told by the return value
  // alone.
  TZrMessageRecorder messages;
  TRockFormEnvironment::WithoutStore([&] {
    for (const int owner : {0, 1}) {
      bool saved = true;
      EXPECT_NO_THROW(saved = list.Save(owner));
      EXPECT_FALSE(saved) << owner;
    }
  });
  EXPECT_EQ(messages.Count(), 0);
  EXPECT_EQ(ZrReadFileBytes(Personal()), fileBefore);
  EXPECT_EQ(ZrReadFileBytes(backup), backupBefore);
}

// A user form added, saved, merged with a shared one and found by the lookups.
TEST_F(UserRockForms, AddedFormIsSavedMergedAndFound) {
  TUserRockFormDatas editor;
  editor.Items.push_back(Entry(u"緑岩"_s, 312070000, 3));
  ASSERT_TRUE(editor.Save(0));
  // The shared 緑岩 has another code than the personal one, so the lookup below shows which of them
  // won. The value "no" disables the third entry.
  PutFile(Shared(), Rocks(R"({"type": "rock", "text": "片麻岩", "code": 311020000},
                            {"type": "rock", "text": "緑岩", "code": 1}, {"type": "rock", "text": "無効", "code": 2, "enabled": "no"})"));

  TUserRockFormDatas list;
  ASSERT_TRUE(list.Load(false));
  ASSERT_TRUE(list.LoadShared(true));
  EXPECT_EQ(Texts(list), (std::vector<QString>{u"緑岩/0"_s, u"片麻岩/1"_s, u"無効/1"_s}));

  TUserRockFormData found;
  ASSERT_TRUE(list.Find(u"緑岩"_s, &found));
  // The personal code is found and not the 1 of the shared entry, which was left out in the merge.
  EXPECT_EQ(found.code, 312070000);
  EXPECT_EQ(found.OwnerTag, 0);
  EXPECT_EQ(list.IndexOf(u"片麻岩"_s), 1);
  // The ending lookup takes the first enabled entry that ends the text, disabled ones never.
  ASSERT_TRUE(list.FindAtEnd(u"花崗閃緑岩"_s, &found));
  EXPECT_EQ(found.text, u"緑岩"_s);
  ASSERT_TRUE(list.FindAtEnd(u"花崗片麻岩"_s, &found));
  EXPECT_EQ(found.OwnerTag, 1);
  // The exact lookup ignores the enabled flag, and only the ending lookup passes over a disabled
  // entry.
  EXPECT_TRUE(list.Find(u"無効"_s, &found));
  EXPECT_FALSE(list.FindAtEnd(u"無効"_s, &found));
  EXPECT_FALSE(list.FindAtEnd(u"岩"_s, &found));  // no entry is shorter than one character
}

TEST_F(UserRockForms, EmptyTextMatchesNoEntryExactly) {
  TUserRockFormDatas list;
  // The first entry has an empty text on purpose: a plain comparison would find it at index 0.
  list.Items = {Entry(QString(), 1), Entry(u"片麻岩"_s, 2), Entry(u"緑岩"_s, 3)};
  EXPECT_EQ(list.IndexOf(QString()), -1);
  // Find may be called without a place for the result when only the answer matters.
  EXPECT_FALSE(list.Find(QString(), nullptr));
  // The beginning of an entry's text is no match; the whole text has to be equal.
  EXPECT_EQ(list.IndexOf(u"片麻"_s), -1);
}

}  // namespace
