// Choice lists of the header fields and the editable choice-list files.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include "Boringcombolist.h"
#include "Varenbasiclogsetting.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrTestSupport.h"
#include "ZrTextCodec.h"
#include "Zrerror.h"
#include "Zrsavebytempfile.h"

using namespace Qt::Literals::StringLiterals;

TEST(ChoiceLists, EntriesDependOnVersionAndAgency) {
  // The old entry shows that the setter replaces the contents instead of appending; the same list
  // is then reused for the later calls.
  QStringList list{u"古い項目"_s};
  SetObjectivesItems(400, 2, list);
  ASSERT_EQ(list.size(), 19);
  EXPECT_EQ(list.front(), u"道路");
  EXPECT_EQ(list[16], u"資源備蓄・廃棄物貯蔵");
  EXPECT_EQ(list[17], u"ダム");
  EXPECT_EQ(list[18], u"その他");
  SetObjectivesItems(300, -1, list);
  ASSERT_EQ(list.size(), 36);
  EXPECT_EQ(list.front(), u"測量");
  EXPECT_EQ(list[34], u"水文・水利");
  EXPECT_EQ(list.back(), u"その他");
  // Version alone does not decide the list: 400 gives 19 entries with agency 2 and 37 with agency
  // 3.
  SetObjectivesItems(400, 3, list);
  EXPECT_EQ(list.size(), 37);

  SetTargetItems(300, 2, list);
  ASSERT_EQ(list.size(), 21);
  EXPECT_EQ(list.front(), u"構造物基礎");
  EXPECT_EQ(list[19], u"岩石(土)材料調査");
  // One entry more than version 300 gives for the same agency, with 自然斜面 in the last place but
  // one.
  SetTargetItems(400, 2, list);
  ASSERT_EQ(list.size(), 22);
  EXPECT_EQ(list[20], u"自然斜面");

  SetGeodeticSystemItems(300, 3, list);
  EXPECT_EQ(list, QStringList{u"世界測地系(JGD2000)"_s});
  SetGeodeticSystemItems(300, 2, list);
  EXPECT_EQ(list, (QStringList{u"日本測地系(旧測地系)"_s, u"世界測地系(JGD2000)"_s}));
  // Agency 3 gets the single JGD2000 entry at version 300, yet two entries at 201 and three at
  // 400.
  SetGeodeticSystemItems(201, 3, list);
  EXPECT_EQ(list.size(), 2);
  SetGeodeticSystemItems(400, 3, list);
  ASSERT_EQ(list.size(), 3);
  EXPECT_EQ(list[2], u"世界測地系(JGD2011)");

  SetAcquisitionMethodItems(201, -1, list);
  EXPECT_EQ(list.size(), 3);
  SetAcquisitionMethodItems(210, -1, list);
  ASSERT_EQ(list.size(), 4);
  EXPECT_EQ(list[2], u"単独測位GPSシステム");
}

TEST(ChoiceLists, FixedLists) {
  QStringList list;
  SetAccuracyItems(list);
  EXPECT_EQ(list.size(), 5);
  EXPECT_EQ(list[1], u"1/10秒(約3m)まで");
  SetDrillingMethodItems(list);
  EXPECT_EQ(list, (QStringList{u"ケーシング方式"_s, u"コアチューブ方式"_s, u"両者併用"_s, u"その他"_s}));
  SetSPTMethodItems(list);
  EXPECT_EQ(list.size(), 5);
  EXPECT_EQ(list[3], u"コーンプーリー法");
  SetSPTRecordItems(list);
  EXPECT_EQ(list, (QStringList{u"自動記録装置"_s, u"野帳"_s, u"その他・不明"_s}));
  SetOarTypeItems(list);
  EXPECT_EQ(list.size(), 5);
  EXPECT_EQ(list[3], u"台船");
}

// The setting store on temporary folders: nothing of the user's own settings is touched.
class ChoiceListFiles : public ::testing::Test {
 protected:
  // Runs once for the suite. The environment and the program folder are set before the setting
  // object is built, so that paths it takes from them lie under Root.
  static void SetUpTestSuite() {
    Root = std::make_unique<QTemporaryDir>();
    const QString r = Root->path();
    for (const char* sub : {"home", "config", "data", "hkcu", "hklm", "prog", "personal"}) QDir(r).mkpath(sub);
    qputenv("HOME", QFile::encodeName(r + u"/home"_s));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(r + u"/config"_s));
    qputenv("XDG_DATA_HOME", QFile::encodeName(r + u"/data"_s));
    qputenv("ZR_REGISTRY_HKCU", QFile::encodeName(r + u"/hkcu"_s));
    qputenv("ZR_REGISTRY_HKLM", QFile::encodeName(r + u"/hklm"_s));
    ZrSetProgramFolder(r + u"/prog"_s);
    Setting = std::make_unique<TVarenBasicLogSetting>(u"ChoiceListTest"_s);
    Setting->SetDataFolder(r + u"/personal"_s);
  }
  static void TearDownTestSuite() {
    // The setting object goes before Root, since destroying the QTemporaryDir deletes the folders
    // it points into.
    Setting.reset();
    ZrSetProgramFolder(QString());
    Root.reset();
  }
  void SetUp() override {
    // The error list is shared by the whole process, and tests below expect exact counts, so each
    // test starts from zero.
    ClearErrors();
    QDir(Setting->GetDataFolder()).removeRecursively();
    QDir().mkpath(Setting->GetDataFolder());
    // The default folder is removed and not made again, so a test that does not call PutDefault
    // finds no default file to copy.
    QDir(Setting->GetDefaultDataFolder()).removeRecursively();
  }

  static void PutDefault(const QString& name, const QString& fixture) {
    const QString path = Setting->GetDefaultDataFolder(name);
    // Raw bytes are copied so that the fixture keeps its encoding and byte order mark. A failing
    // ASSERT leaves just this helper; the calling test goes on.
    ASSERT_TRUE(ZrWriteFileBytes(path, ZrReadFileBytes(ZrTestDataPath(u"model/"_s + fixture))));
  }
  static void PutPersonal(const QString& name, const QString& fixture) {
    const QString path = Setting->GetDataFolder(name);
    ASSERT_TRUE(ZrWriteFileBytes(path, ZrReadFileBytes(ZrTestDataPath(u"model/"_s + fixture))));
  }
  static QString Personal(const QString& name) { return Setting->GetDataFolder(name); }

  // Static because SetUpTestSuite runs without a fixture object, and held by pointer so that
  // TearDownTestSuite decides when they are destroyed.
  static inline std::unique_ptr<QTemporaryDir> Root;
  static inline std::unique_ptr<TVarenBasicLogSetting> Setting;
};

TEST_F(ChoiceListFiles, DefaultFileIsCopiedOnceAndTheCopyIsLoadedAfterwards) {
  PutDefault(u"DirIvazav\\density.dat"_s, u"choice-cp932.dat"_s);
  QStringList list;
  ASSERT_TRUE(LoadComboListFile(u"DirIvazav\\density.dat"_s, list));
  // The full-width tilde and the circled digit are places where CP932 differs from plain Shift_JIS
  // tables, so a wrong decoder shows up here.
  EXPECT_EQ(list, (QStringList{u"赤褐色"_s, u"暗灰色"_s, u"黄灰色～灰白色"_s, u"ｸﾞﾚｰ(半角)"_s, u"①丸数字"_s}));
  // The name was given with a backslash and is looked up here with a slash: both must lead to the
  // same file in a subfolder.
  const QString copy = Personal(u"DirIvazav/density.dat"_s);
  ASSERT_TRUE(QFile::exists(copy));

  // A changed default does not reach the user's copy.
  PutDefault(u"DirIvazav\\density.dat"_s, u"choice-utf8-bom.dat"_s);
  QStringList again;
  ASSERT_TRUE(LoadComboListFile(u"DirIvazav\\density.dat"_s, again));
  EXPECT_EQ(again, list);
}

TEST_F(ChoiceListFiles, MissingFileLeavesTheListUnchanged) {
  QStringList list{u"既存"_s};
  EXPECT_FALSE(LoadComboListFile(u"tests.dat"_s, list));
  EXPECT_EQ(list, QStringList{u"既存"_s});
  // A missing file returns false but is no error, unlike an undecodable one, which also returns
  // false and adds one entry to the error list.
  EXPECT_EQ(GetErrorCount(), 0);
}

TEST_F(ChoiceListFiles, ByteOrderMarkSelectsTheEncoding) {
  struct Case {
    const char16_t* fixture;
    // The empty string in the UTF-16 case is a blank line, which must stay as an entry so that the
    // ones after it keep their positions.
    QStringList expected;
  } cases[] = {
      {u"choice-utf8-bom.dat", {u"細粒砂"_s, u"𠀋 補助面の字"_s, u"末尾改行なし"_s}},
      {u"choice-utf16le-bom.dat", {u"中位"_s, u"密な"_s, QString(), u"非常に密な"_s}},
  };
  for (const auto& c : cases) {
    // Both rounds write to the same file name, so the bytes of the file are all that can select
    // the encoding.
    PutPersonal(u"rock_color.dat"_s, QString::fromUtf16(c.fixture));
    QStringList list;
    ASSERT_TRUE(LoadComboListFile(u"rock_color.dat"_s, list));
    EXPECT_EQ(list, c.expected);
  }
}

TEST_F(ChoiceListFiles, SaveKeepsTheEncodingReadWithCrLf) {
  struct Case {
    const char16_t* fixture;
    QByteArray bom;
    // The bytes after the mark. The UTF-16 body holds zero bytes, so it is built with an explicit
    // length: 8 code units (three characters, CR LF, one character, CR LF) make 16 bytes. Without
    // the length it would end at the first zero, after 7 bytes.
    QByteArray expectedBody;
  } cases[] = {
      {u"choice-cp932.dat", QByteArray(),
       QByteArray("\x90\xd4\x8a\x8c\x90\x46\r\n\x8d\x95\r\n")},  // 赤褐色, 黒 in CP932
      {u"choice-utf8-bom.dat", QByteArray("\xEF\xBB\xBF"), QByteArray("赤褐色\r\n黒\r\n")},
      {u"choice-utf16le-bom.dat", QByteArray("\xFF\xFE"),
       QByteArray("\x64\x8d\x10\x89\x72\x82\x0d\x00\x0a\x00\xd2\x9e\x0d\x00\x0a\x00", 16)},
  };
  const QStringList entries{u"赤褐色"_s, u"黒"_s};
  for (const auto& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.fixture).toStdString());
    // The fixture has to be in place before the save, because the save takes its encoding from the
    // file it replaces.
    PutPersonal(u"site_tests.dat"_s, QString::fromUtf16(c.fixture));
    ASSERT_TRUE(SaveComboListFile(u"site_tests.dat"_s, entries));
    EXPECT_EQ(ZrReadFileBytes(Personal(u"site_tests.dat"_s)), c.bom + c.expectedBody);
    QStringList back;
    ASSERT_TRUE(LoadComboListFile(u"site_tests.dat"_s, back));
    EXPECT_EQ(back, entries);
  }
}

TEST_F(ChoiceListFiles, NewFileIsCp932AndThePreviousFileIsKeptAsBackup) {
  const QStringList first{u"孔内水平載荷試験"_s, u"現場透水試験"_s};
  ASSERT_TRUE(SaveComboListFile(u"tests.dat"_s, first));
  const QByteArray firstBytes = ZrReadFileBytes(Personal(u"tests.dat"_s));
  QByteArray expected;
  // With no earlier file to follow, the save uses CP932. Each entry ends with CR LF, the last one
  // too.
  ASSERT_TRUE(ZrEncodeText(u"孔内水平載荷試験\r\n現場透水試験\r\n"_s, TZrTextEncoding::ShiftJis, expected).Ok);
  EXPECT_EQ(firstBytes, expected);

  ASSERT_TRUE(SaveComboListFile(u"tests.dat"_s, QStringList{u"一つだけ"_s}));
  // The backup takes the name with .bak in place of .dat and holds the bytes of the file just
  // replaced.
  EXPECT_EQ(ZrReadFileBytes(Personal(u"tests.bak"_s)), firstBytes);
  // An empty list writes an empty file.
  ASSERT_TRUE(SaveComboListFile(u"tests.dat"_s, QStringList()));
  EXPECT_TRUE(ZrReadFileBytes(Personal(u"tests.dat"_s)).isEmpty());
}

TEST_F(ChoiceListFiles, EntryThatCp932CannotHoldIsKeptAsUtf8) {
  PutPersonal(u"quake_source_p.dat"_s, u"choice-cp932.dat"_s);
  // The second character is U+2000B, which CP932 has no code for. One such entry moves the whole
  // file to UTF-8, and the mark at its start lets the next load read it correctly.
  const QStringList entries{u"板状"_s, u"𠀋"_s};
  ASSERT_TRUE(SaveComboListFile(u"quake_source_p.dat"_s, entries));
  EXPECT_TRUE(ZrReadFileBytes(Personal(u"quake_source_p.dat"_s)).startsWith("\xEF\xBB\xBF"));
  QStringList back;
  ASSERT_TRUE(LoadComboListFile(u"quake_source_p.dat"_s, back));
  EXPECT_EQ(back, entries);
}

TEST_F(ChoiceListFiles, UndecodableFileIsReportedAndLeavesTheListUnchanged) {
  PutPersonal(u"quake_source_s.dat"_s, u"choice-bad-cp932.dat"_s);
  QStringList list{u"既存"_s};
  EXPECT_FALSE(LoadComboListFile(u"quake_source_s.dat"_s, list));
  EXPECT_EQ(list, QStringList{u"既存"_s});
  ASSERT_EQ(GetErrorCount(), 1);
  EXPECT_EQ(GetError(0).Place, Personal(u"quake_source_s.dat"_s));
}

TEST_F(ChoiceListFiles, FailedSaveIsReportedAndKeepsTheOldFile) {
  PutPersonal(u"groundwater_judgement.dat"_s, u"choice-cp932.dat"_s);
  const QByteArray before = ZrReadFileBytes(Personal(u"groundwater_judgement.dat"_s));
  // Returning false makes that step fail; every other step passes. The hook is global, so the
  // previous one is put back straight after the save, and the check between them is an EXPECT,
  // which cannot leave the test early.
  const TZrSaveStepHook previous =
      SetSaveStepHook([](TZrSaveStep step) { return step != TZrSaveStep::RenameTempToTarget; });
  EXPECT_FALSE(SaveComboListFile(u"groundwater_judgement.dat"_s, QStringList{u"新しい"_s}));
  SetSaveStepHook(previous);
  EXPECT_EQ(ZrReadFileBytes(Personal(u"groundwater_judgement.dat"_s)), before);
  EXPECT_EQ(GetErrorCount(), 1);
}
