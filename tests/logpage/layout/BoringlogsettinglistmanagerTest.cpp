/*
 * Runs the setting list manager against real files in a personal folder and compares the list file
 * it writes. The fixture initialises the manager with its names, filter and layout check, and the
 * helpers put layouts or raw text into the folder. UpdateList scans the folder and rewrites the
 * list, while AddEntry and SetPublicPath edit the existing file and fall back to a rebuild when it
 * cannot be read. The shared path lives both in PublicPath and in the list file, so many cases
 * depend on which of the two is present.
 */
#include "Boringlogsettinglistmanager.h"
#include "HachTestSupport.h"
#include "LayoutTestSupport.h"
#include "Logviewersettingdata.h"

#include <QFile>

namespace {

const QString kFilter = u"ボーリング柱状図設定ファイル(*.bls)|*.bls"_s;

// A failed ASSERT leaves only this helper, and the calling test goes on. The file is closed when
// the function returns, so the manager then sees the full content.
void PutText(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  file.write(bytes);
}

class SettingList : public HachHome {
 protected:
  void SetUp() override {
    // The base fixture goes first, because Init settles on a folder below Documents().
    HachHome::SetUp();
    FManager.Init(u"LogViewer"_s, u"setting_list.vblset"_s, u".bls"_s, kFilter, &TLogViewerSettingData::IsLayoutFile);
  }
  QString Folder() const { return FManager.SettingFolder; }
  QString In(const QString& name) const { return Folder() + u'/' + name; }
  // A saved layout with title and description.
  void PutLayout(const QString& name, const QString& title, const QString& description) {
    TLogViewerSettingData layout;
    layout.title = title;
    layout.description = description;
    layout.hach_data.rock = {HachItem(hctRock, 531111000, u"礫"_s)};
    ASSERT_TRUE(layout.WriteTitle(In(name)));
    // Removes a backup that saving may leave, so that the folder holds just the files a test asked
    // for. The result is ignored, as there may be none.
    QFile::remove(In(name) + u".bak"_s);
  }
  QString ListDump() const {
    TZrJsonObject json;
    // "(none)" keeps a missing or unreadable list file apart from one with an empty list.
    return json.LoadFromFile(FManager.ListFilePath) ? Dump(json) : u"(none)"_s;
  }
  // The date is fixed, so a file has to be stamped with Date before the manager lists it, or the
  // comparison fails.
  static QString Entry(const QString& title, const QString& description, const QString& name) {
    return u"{title=\""_s + title + u"\",description=\""_s + description + u"\",date=\"2024/03/05\",file_name=\""_s +
           name + u"\"}"_s;
  }
  void Date(const QString& name) { SetFileTime(In(name), QDateTime(QDate(2024, 3, 5), QTime(23, 59, 0))); }

  TBoringLogSettingListManager FManager;
};

TEST_F(SettingList, InitTakesTheDataFolder) {
  EXPECT_EQ(Folder(), Documents() + u"/LogViewer"_s);
  EXPECT_TRUE(QFileInfo(Folder()).isDir());
  EXPECT_EQ(FManager.ListFilePath, Folder() + u"/setting_list.vblset"_s);
  EXPECT_EQ(FManager.Filter, kFilter);
  EXPECT_TRUE(FManager.PublicPath.isEmpty());
  EXPECT_EQ(&GetBoringLogSettingListManager(), &GetBoringLogSettingListManager());
  // A manager that was never initialised has no layout check and accepts no document.
  EXPECT_FALSE(TBoringLogSettingListManager().CheckSettingFile(TZrJsonObject()));
}

TEST_F(SettingList, UpdateListsTheLayoutsOfThePersonalFolder) {
  // Each file tests one filter. The extension counts without regard to case, so D.BLS is taken,
  // while the text file, the hidden file and the folder are left out.
  PutLayout(u"a.bls"_s, u"標準"_s, u"説明"_s);
  PutLayout(u"b.lvs"_s, u"旧形式"_s, QString());
  PutLayout(u"c.txt"_s, u"文書"_s, QString());
  PutLayout(u".hidden.bls"_s, u"隠し"_s, QString());
  PutLayout(u"D.BLS"_s, u"大文字"_s, QString());
  QDir().mkpath(In(u"folder.bls"_s));
  PutText(In(u"broken.bls"_s), "{\"file_type\": ");
  PutText(In(u"other.bls"_s), "{\"file_type\": \"VB_HACH_SET\", \"file_version\": 102, \"title\": \"x\"}");
  PutText(In(u"objtitle.bls"_s), "{\"file_type\": \"VB_LOG_VIEWER_SET\", \"file_version\": 102, \"title\": {}}");
  PutText(In(u"notitle.bls"_s), "{\"file_type\": \"VB_LOG_VIEWER_SET\", \"file_version\": 101}");
  for (const QString& name : {u"a.bls"_s, u"b.lvs"_s, u"D.BLS"_s, u"notitle.bls"_s}) Date(name);

  QStringList names;
  EXPECT_TRUE(FManager.ListSettingFiles(Folder(), names));
  // This step looks at names only, so the broken and foreign files are still included. The .bls
  // files come before the .lvs one, and upper case sorts first within them.
  EXPECT_EQ(names, (QStringList{u"D.BLS"_s, u"a.bls"_s, u"broken.bls"_s, u"notitle.bls"_s, u"objtitle.bls"_s,
                                u"other.bls"_s, u"b.lvs"_s}));
  QStringList none;
  EXPECT_FALSE(FManager.ListSettingFiles(In(u"missing"_s), none));
  EXPECT_FALSE(FManager.ListSettingFiles(QString(), none));
  EXPECT_TRUE(none.isEmpty());

  FManager.UpdateList();
  // Contents are checked here: truncated JSON, another file_type and a title that is an object
  // drop out. A missing title does not, and gives empty texts.
  EXPECT_EQ(ListDump(), u"{list=["_s + Entry(u"大文字"_s, QString(), u"D.BLS"_s) + u","_s +
                            Entry(u"標準"_s, u"説明"_s, u"a.bls"_s) + u","_s +
                            Entry(QString(), QString(), u"notitle.bls"_s) + u","_s +
                            Entry(u"旧形式"_s, QString(), u"b.lvs"_s) + u"],public_path=\"\"}"_s);
  KeepFuzzSeed(FManager.ListFilePath, 5, u"list-file.seed"_s);
  // The file itself has no header.
  QFile file(FManager.ListFilePath);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_FALSE(file.readAll().contains("file_type"));
}

TEST_F(SettingList, UnreadableTimeGivesAnEmptyDate) {
  TZrJsonArray list;
  // The file does not exist. The entry is still appended with the texts passed in, and only the
  // date stays empty.
  FManager.AppendEntry(Folder(), u"gone.bls"_s, list, u"t"_s, u"d"_s);
  EXPECT_EQ(Dump(list), u"[{title=\"t\",description=\"d\",date=\"\",file_name=\"gone.bls\"}]"_s);
}

TEST_F(SettingList, SharedFolderIsKeptAndStored) {
  PutLayout(u"a.bls"_s, u"標準"_s, QString());
  Date(u"a.bls"_s);
  // UpdateList has to read the stored path before it overwrites the file, otherwise the shared
  // folder would be lost with each rebuild.
  PutText(FManager.ListFilePath, "{\"list\": [], \"public_path\": \"/srv/共有\"}");
  FManager.UpdateList();
  EXPECT_EQ(FManager.PublicPath, u"/srv/共有"_s);
  EXPECT_TRUE(ListDump().endsWith(u"public_path=\"/srv/共有\"}"_s));

  // Replaced in place, appended when absent, stopped by another type.
  FManager.SetPublicPath(u"/mnt/layouts"_s);
  EXPECT_EQ(ListDump(), u"{list=["_s + Entry(u"標準"_s, QString(), u"a.bls"_s) + u"],public_path=\"/mnt/layouts\"}"_s);
  PutText(FManager.ListFilePath, "{\"list\": [], \"extra\": 1}");
  FManager.SetPublicPath(u"/mnt/b"_s);
  // The list is still empty although a.bls exists: setting the path edits that one key and does
  // not scan the folder.
  EXPECT_EQ(ListDump(), u"{list=[],extra=1,public_path=\"/mnt/b\"}"_s);
  PutText(FManager.ListFilePath, "{\"public_path\": 5, \"list\": []}");
  FManager.SetPublicPath(u"/mnt/c"_s);
  // With a number under public_path the file stays as it was, but the path in memory changes all
  // the same.
  EXPECT_EQ(FManager.PublicPath, u"/mnt/c"_s);
  EXPECT_EQ(ListDump(), u"{public_path=5,list=[]}"_s);

  // Without a list file, the rebuild stores the new path.
  QFile::remove(FManager.ListFilePath);
  FManager.SetPublicPath(u"/mnt/d"_s);
  EXPECT_TRUE(ListDump().endsWith(u"public_path=\"/mnt/d\"}"_s));
  // The manager never writes into the shared folder.
  EXPECT_FALSE(QFileInfo::exists(u"/mnt/d/setting_list.vblset"_s));
}

TEST_F(SettingList, AddEntryAppendsAndTheNextUpdateLeavesOne) {
  PutLayout(u"a.bls"_s, u"標準"_s, QString());
  Date(u"a.bls"_s);
  FManager.UpdateList();
  // The name is given without extension, and ".bls" is added. Duplicates are not checked, so one
  // scanned entry plus two additions makes three, until the next scan starts from the folder
  // again.
  EXPECT_TRUE(FManager.AddEntry(u"a"_s, u"標準"_s, QString()));
  EXPECT_TRUE(FManager.AddEntry(u"a"_s, u"標準"_s, QString()));
  const QString one = Entry(u"標準"_s, QString(), u"a.bls"_s);
  EXPECT_EQ(ListDump(), u"{list=["_s + one + u","_s + one + u","_s + one + u"],public_path=\"\"}"_s);
  FManager.UpdateList();
  EXPECT_EQ(ListDump(), u"{list=["_s + one + u"],public_path=\"\"}"_s);

  PutText(FManager.ListFilePath, "{\"public_path\": \"\"}");
  // Valid JSON without a list array is refused rather than rebuilt.
  EXPECT_FALSE(FManager.AddEntry(u"a"_s, u"x"_s, QString()));
  // An unreadable list file is rebuilt instead.
  PutText(FManager.ListFilePath, "[broken");
  EXPECT_TRUE(FManager.AddEntry(u"a"_s, u"x"_s, QString()));
  // The rebuild takes the title from the layout file, so the passed "x" does not appear.
  EXPECT_EQ(ListDump(), u"{list=["_s + one + u"],public_path=\"\"}"_s);
}

TEST_F(SettingList, LoadListRebuildsAMissingOrBrokenListFile) {
  PutLayout(u"a.bls"_s, u"標準"_s, QString());
  Date(u"a.bls"_s);
  const QString one = Entry(u"標準"_s, QString(), u"a.bls"_s);
  {
    TZrJsonObject json;
    EXPECT_TRUE(FManager.LoadList(json));  // no list file yet
    EXPECT_EQ(Dump(json), u"{list=["_s + one + u"],public_path=\"\"}"_s);
  }
  // The path is now in memory too, which is what lets the rebuild below restore it after the list
  // file is damaged.
  FManager.SetPublicPath(u"/srv/shared"_s);
  PutText(FManager.ListFilePath, "{\"list\": [");
  {
    TZrJsonObject json;
    EXPECT_TRUE(FManager.LoadList(json));
    EXPECT_EQ(Dump(json), u"{list=["_s + one + u"],public_path=\"/srv/shared\"}"_s);
  }
  QFile::remove(FManager.ListFilePath);
  // With the file gone and the field cleared, no source for the path is left, so it stays empty.
  FManager.PublicPath.clear();
  {
    TZrJsonObject json;
    EXPECT_TRUE(FManager.LoadList(json));
    EXPECT_EQ(FManager.PublicPath, QString());
  }
  // Without the personal folder nothing is written and the load fails.
  QDir(Folder()).removeRecursively();
  TZrJsonObject json;
  EXPECT_FALSE(FManager.LoadList(json));
  EXPECT_FALSE(QFileInfo::exists(FManager.ListFilePath));
}

TEST_F(SettingList, DateIsTheLocalDateOfTheLastChange) {
  PutLayout(u"a.bls"_s, u"t"_s, QString());
  QFile file(In(u"a.bls"_s));
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  // Half past midnight separates local from UTC dates: in a zone ahead of UTC by an hour or more,
  // the UTC date would be 2019/12/30.
  ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2019, 12, 31), QTime(0, 30, 0)), QFileDevice::FileModificationTime));
  file.close();
  TZrJsonArray list;
  FManager.AppendEntry(Folder(), u"a.bls"_s, list, QString(), QString());
  EXPECT_EQ(Dump(list), u"[{title=\"\",description=\"\",date=\"2019/12/31\",file_name=\"a.bls\"}]"_s);
}

}  // namespace
