/*
 * Checks how the log viewer's settings travel between the registry key, the last-setting file, the
 * data folder and the caller's layout. The fixture builds a temporary home and a program folder
 * with one shipped hatch set; a test then plants registry values or files, constructs a
 * TLogViewerSetting and looks at what Load, Save or the constructor did. The constructor runs the
 * copy step, so files meant for it must be in place before the object is made. The low-accuracy
 * flag lives outside the setting object and outlasts a test, so tests that check it set it first.
 */
#include "Basicboringlogappsetting.h"
#include "Boringhachdata.h"
#include "HachTestSupport.h"
#include "Logviewersetting.h"
#include "Logviewersettingdata.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrRegistry.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"
#include "Zrsavebytempfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <variant>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kKey = u"\\Software\\VarenSoftware\\Drillsuite\\LogViewer"_s;

// With a single rock entry, a rock list of size 1 holding this name shows that a layout received
// the shipped set.
TBoringHachData ShippedHatchSet() {
  TBoringHachData set;
  set.maker_id = 7;
  set.rock = {HachItem(hctRock, 531111000, u"礫"_s)};
  return set;
}

// A temporary home with a program folder that ships a standard hatch set, and the suite store.
class ViewerSetting : public ::testing::Test {
 protected:
  void SetUp() override {
    FProgram = FHome.Root() + u"/program"_s;
    // Org() is built from FProgram, so the program path has to be set before this call.
    QDir().mkpath(Org());
    ZrSetProgramFolder(FProgram);
    FStore = std::make_unique<TBoringLogSetting>();
    const QString shipped = Org() + u"/default.vbhach"_s;
    ASSERT_TRUE(ShippedHatchSet().SaveToFile(shipped));
    // Saving may leave a backup beside the file; it is removed so that the folder holds just the
    // shipped set.
    QFile::remove(TSaveByTempFile::BackupNameOf(shipped));
    FStore = std::make_unique<TBoringLogSetting>();  // a start that finds the shipped set
  }
  void TearDown() override {
    // The store goes before the program folder is reset and, as FHome is declared first and
    // destroyed last, while the temporary home still exists.
    FStore.reset();
    ZrSetProgramFolder(QString());
  }
  QString Org() const { return FProgram + u"/org/Drillsuite"_s; }
  QString DefaultFolder() const { return FHome.Home() + u"/.local/share/VarenSoftware/Drillsuite/LogViewer"_s; }
  QString DataFolder() const { return FHome.Home() + u"/Documents/VarenSoftware/Drillsuite/LogViewer"_s; }
  QString OldFolder() const { return FHome.Home() + u"/Documents/Drillsuite/LogViewer"_s; }

  // Puts values under the viewer's key: an int, a text, or nothing (the value removed).
  using TValue = std::variant<std::monostate, int, QString>;
  // A failed ASSERT in here leaves only this helper; the calling test runs on.
  void Put(const QString& name, const TValue& value) {
    TZrRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kKey, true));
    // The old value is deleted first, so the empty variant means absent and a value can change
    // type between cases.
    reg.DeleteValue(name);
    if (const int* n = std::get_if<int>(&value)) {
      ASSERT_TRUE(reg.WriteInteger(name, *n));
    }
    if (const QString* s = std::get_if<QString>(&value)) {
      ASSERT_TRUE(reg.WriteString(name, *s));
    }
  }
  // Integers come back as decimal text, so 345 reads as "345". The two bracketed markers keep a
  // key that doesn't open apart from a value that is missing or not a string.
  QString Stored(const QString& name) const {
    TZrRegistry reg(TZrRootKey::CurrentUser, true);
    if (!reg.OpenKey(kKey, false)) return u"<no key>"_s;
    if (reg.GetDataType(name) == TZrRegDataType::Integer) return QString::number(reg.ReadIntegerOr(name, -1));
    return reg.ReadStringOr(name, u"<not a string>"_s);
  }

  TZrTempHome FHome;
  QString FProgram;
  std::unique_ptr<TBoringLogSetting> FStore;
  TZrMessageRecorder FMessages;
};

// Creates missing parent folders first, so tests can name files in folders that don't exist yet.
void Write(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  ASSERT_TRUE(ZrWriteFileBytes(path, bytes)) << path.toStdString();
}

}  // namespace

TEST_F(ViewerSetting, NamesKeyAndLastSettingFile) {
  TLogViewerSetting setting;
  EXPECT_EQ(setting.GetRegistryKey(), kKey);
  EXPECT_EQ(setting.GetDataFilePath(), DefaultFolder() + u"/last_setting.vblset"_s);
  EXPECT_EQ(setting.GetDataFolder(), DataFolder());
  EXPECT_EQ(TLogViewerSetting::OldDocumentsFolder(), OldFolder());
}

TEST_F(ViewerSetting, StoredZoomIsTakenOnlyWithinTenToEightHundred) {
  struct Case {
    TValue stored;
    int expected;
  };
  // Both limits are inclusive: 10 and 800 are kept, while 9 and 801 give 200. The text "150" isn't
  // converted and also gives 200, as does an absent value.
  const Case cases[] = {{9, 200},  {10, 10},   {800, 800}, {801, 200}, {-5, 200}, {std::monostate{}, 200},
                        {u"150"_s, 200}};
  for (const Case& c : cases) {
    Put(u"view_scale"_s, c.stored);
    TLogViewerSetting setting;
    TLogViewerSettingData layout;
    // Starting from 120, which no case expects, shows that Load assigned the zoom even where it
    // falls back to 200.
    int scale = 120;
    setting.Load(nullptr, scale, layout);
    EXPECT_EQ(scale, c.expected) << c.stored.index() << " " << c.expected;
  }
}

TEST_F(ViewerSetting, OnlyTheExactTextLowGivesLowAccuracy) {
  struct Case {
    TValue stored;
    bool low;
  };
  const Case cases[] = {{u"low"_s, true}, {u"LOW"_s, false}, {u"Low"_s, false},
                        {u"fine"_s, false}, {std::monostate{}, false}, {3, false}};
  for (const Case& c : cases) {
    Put(u"accuracy"_s, c.stored);
    TLogViewerSetting setting;
    // The flag starts as the opposite of the expected result, so a Load that left it alone would
    // fail in every case.
    SetLowAccuracy(!c.low);
    TLogViewerSettingData layout;
    int scale = 120;
    setting.Load(nullptr, scale, layout);
    EXPECT_EQ(IsLowAccuracy(), c.low) << c.stored.index();
  }
}

TEST_F(ViewerSetting, UnopenableKeyKeepsZoomAndFlagAndStillGivesTheHatchSet) {
  // The object is made while the store is still usable; only Load meets the broken one.
  TLogViewerSetting setting;
  QFile::remove(FHome.Hkcu());
  QDir().mkpath(FHome.Hkcu());  // the store is a folder: no key opens
  SetLowAccuracy(true);
  TLogViewerSettingData layout;
  int scale = 120;
  EXPECT_TRUE(setting.Load(nullptr, scale, layout));
  // The zoom stays at the caller's 120 and does not become 200: that fallback is for a key that
  // opens but holds no usable value.
  EXPECT_EQ(scale, 120);
  EXPECT_TRUE(IsLowAccuracy());
  EXPECT_EQ(layout.hach_data.rock.size(), 1u);
}

TEST_F(ViewerSetting, MissingLastSettingFilesGiveTheCallersLayoutTheStandardHatchSet) {
  // The second path lies in the temporary root, but no file is ever created there.
  const QString cases[] = {u""_s, FHome.Root() + u"/deleted.vblset"_s};
  for (const QString& last : cases) {
    Put(u"view_scale"_s, 100);
    Put(u"last_setting"_s, last);
    TLogViewerSetting setting;
    TLogViewerSettingData layout;
    layout.scale = 250;
    int scale = 120;
    EXPECT_TRUE(setting.Load(nullptr, scale, layout)) << last.toStdString();
    // The layout's own scale is separate from the view zoom: the stored 100 goes to the zoom and
    // leaves this 250 alone.
    EXPECT_EQ(layout.scale, 250);
    ASSERT_EQ(layout.hach_data.rock.size(), 1u);
    EXPECT_EQ(layout.hach_data.rock[0].name, u"礫"_s);
  }
}

TEST_F(ViewerSetting, UnreadableLastLayoutGoesOnAsWithNoFile) {
  TLogViewerSetting setting;
  // The text is not valid JSON, so parsing fails although the file exists and can be read.
  Write(setting.GetDataFilePath(), "{ not a layout");
  TLogViewerSettingData layout;
  layout.scale = 250;
  int scale = 120;
  EXPECT_TRUE(setting.Load(nullptr, scale, layout));
  EXPECT_EQ(layout.scale, 250);  // the caller's layout, not a half-read one
  ASSERT_EQ(layout.hach_data.rock.size(), 1u);  // and it draws hatched
}

TEST_F(ViewerSetting, ReadableLastLayoutReplacesTheCallersLayout) {
  TLogViewerSetting setting;
  TLogViewerSettingData saved;
  // Three different scales tell the sources apart: 500 in the last-setting file, 200 in the other
  // file, and 100 as the stored zoom.
  saved.scale = 500;
  saved.hach_data = ShippedHatchSet();
  ASSERT_TRUE(saved.WriteJson(setting.GetDataFilePath()));
  const QString other = FHome.Root() + u"/other.vblset"_s;
  TLogViewerSettingData another;
  another.scale = 200;
  ASSERT_TRUE(another.WriteJson(other));

  Put(u"view_scale"_s, 100);
  Put(u"last_setting"_s, other);
  TLogViewerSettingData layout;
  int scale = 120;
  EXPECT_TRUE(setting.Load(nullptr, scale, layout));
  EXPECT_EQ(layout.scale, 200);  // the other layout
  // Save writes the loaded layout over the last-setting file and points last_setting at it. Had
  // the file not been overwritten, the next Load would give 500 instead of 200.
  EXPECT_TRUE(setting.Save(nullptr, scale, layout));
  EXPECT_EQ(Stored(u"last_setting"_s), setting.GetDataFilePath());
  TLogViewerSettingData again;
  EXPECT_TRUE(setting.Load(nullptr, scale, again));
  EXPECT_EQ(again.scale, 200);  // now from the last-setting file
}

TEST_F(ViewerSetting, SaveWritesTheValuesThatLoadReadsBack) {
  TLogViewerSetting setting;
  SetLowAccuracy(true);
  TLogViewerSettingData layout;
  // 345 lies within the accepted 10 to 800, so Load can hand it back unchanged.
  setting.Save(nullptr, 345, layout);
  EXPECT_EQ(Stored(u"view_scale"_s), u"345"_s);
  EXPECT_EQ(Stored(u"last_setting"_s), setting.GetDataFilePath());
  EXPECT_EQ(Stored(u"accuracy"_s), u"low"_s);
  // Clearing the flag makes sure that the true seen after Load comes from the stored "low".
  SetLowAccuracy(false);
  int scale = 120;
  setting.Load(nullptr, scale, layout);
  EXPECT_EQ(scale, 345);
  EXPECT_TRUE(IsLowAccuracy());
  setting.Save(nullptr, scale, layout);
  SetLowAccuracy(false);
  EXPECT_EQ(Stored(u"accuracy"_s), u"low"_s);
}

TEST_F(ViewerSetting, SaveReportsALayoutFileThatCannotBeWritten) {
  TLogViewerSetting setting;
  // A folder at that path makes the write fail whatever the user's permissions are.
  QDir().mkpath(setting.GetDataFilePath());  // a folder stands where the file goes
  TLogViewerSettingData layout;
  EXPECT_FALSE(setting.Save(nullptr, 100, layout));
  EXPECT_EQ(Stored(u"view_scale"_s), u"100"_s);  // the registry part was still written
  // Checked before SaveAtClose runs, so the single message expected below can only come from that
  // call.
  EXPECT_EQ(FMessages.Count(), 0);  // Save itself shows nothing
  EXPECT_FALSE(setting.SaveAtClose(nullptr, 100, layout));
  // The line, and below it the reason and the file.
  EXPECT_EQ(FMessages.Texts(),
            QStringList({u"設定の保存に失敗しました\nJSONファイルを保存できません(保存先がファイルではありません: "_s +
                         ZrSystemErrorText(EISDIR) + u"): "_s + setting.GetDataFilePath()}));
}

// The constructor copies from the default folder first, then from the old Documents folder, into
// the data folder. Backup and layout files in either letter case, hidden files and subfolders stay
// behind, and a name already present is not replaced. So c.txt comes from the default folder,
// d.txt keeps "mine", and only e.txt comes from the old folder.
TEST_F(ViewerSetting, CopyStepFillsInOnlyMissingOrdinaryFiles) {
  Write(DefaultFolder() + u"/a.BAK"_s, "a");
  Write(DefaultFolder() + u"/b.VBLSET"_s, "b");
  Write(DefaultFolder() + u"/c.txt"_s, "from default");
  Write(DefaultFolder() + u"/d.txt"_s, "from default");
  Write(DefaultFolder() + u"/.hidden"_s, "h");
  Write(DefaultFolder() + u"/sub/inner.txt"_s, "i");
  Write(DataFolder() + u"/d.txt"_s, "mine");
  Write(OldFolder() + u"/c.txt"_s, "from documents");
  Write(OldFolder() + u"/e.txt"_s, "from documents");
  Write(OldFolder() + u"/f.bak"_s, "f");
  TLogViewerSetting setting;
  // Hidden entries and folders are listed too, so one copied by mistake would show up here.
  QStringList names = QDir(DataFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
  EXPECT_EQ(names, QStringList({u"c.txt"_s, u"d.txt"_s, u"e.txt"_s}));
  EXPECT_EQ(ZrReadFileBytes(DataFolder() + u"/c.txt"_s), "from default");  // the default folder first
  EXPECT_EQ(ZrReadFileBytes(DataFolder() + u"/d.txt"_s), "mine");          // present: untouched
  EXPECT_EQ(ZrReadFileBytes(DataFolder() + u"/e.txt"_s), "from documents");
}

TEST_F(ViewerSetting, CopyStepPassesOverMissingOldDocumentsFolders) {
  Write(DefaultFolder() + u"/c.txt"_s, "c");
  {
    // Constructing the object is the whole step; the second one below runs the copy again with
    // c.txt already there.
    TLogViewerSetting setting;  // no Documents/Drillsuite
  }
  QDir().mkpath(FHome.Home() + u"/Documents/Drillsuite"_s);
  TLogViewerSetting setting;  // Drillsuite without LogViewer
  EXPECT_EQ(QDir(DataFolder()).entryList(QDir::Files), QStringList({u"c.txt"_s}));
}

// Calls the copy function directly, without the fixture, on two plain folders.
TEST(ViewerSettingCopy, ExtensionTestIgnoresCaseAndExistingFilesStay) {
  QTemporaryDir dir;
  const QString source = dir.filePath(u"src"_s), dest = dir.filePath(u"dest"_s);
  QDir().mkpath(source);
  QDir().mkpath(dest);
  for (const char* name : {"x.Bak", "y.vblSet", "z.dat"}) ZrWriteFileBytes(source + u'/' + QString::fromUtf8(name), "s");
  ZrWriteFileBytes(dest + u"/z.dat"_s, "d");
  // The destination comes before the source in the call. The two excluded extensions are skipped,
  // z.dat keeps its "d", and a name absent from the source creates nothing.
  for (const char* name : {"x.Bak", "y.vblSet", "z.dat", "missing.txt"})
    CopyMissingSettingFile(QString::fromUtf8(name), dest, source);
  EXPECT_EQ(QDir(dest).entryList(QDir::Files), QStringList({u"z.dat"_s}));
  EXPECT_EQ(ZrReadFileBytes(dest + u"/z.dat"_s), "d");
}
