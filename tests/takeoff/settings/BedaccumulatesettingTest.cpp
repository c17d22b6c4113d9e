// Stratsum's settings between runs and its file history, in a temporary home with an
// offscreen main window.
#include "Bedaccumulatesetting.h"

#include "Basicboringlogappsetting.h"
#include "Bedaccumulatesettingdata.h"
#include "Boringhachdata.h"
#include "HachTestSupport.h"
#include "Labotestdefinition.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrRegistry.h"
#include "ZrTempHome.h"
#include "Zrjson.h"
#include "Zrsavebytempfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kKey = u"\\Software\\VarenSoftware\\Drillsuite\\BedAccumulate"_s;

// A temporary home whose program folder ships a standard hatch set, and the suite store.
class TakeoffSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString program = FHome.Root() + u"/program"_s;
    const QString org = program + u"/org/Drillsuite"_s;
    QDir().mkpath(org);
    ZrSetProgramFolder(program);
    FStore = std::make_unique<TBoringLogSetting>();
    TBoringHachData shipped;
    shipped.rock = {HachItem(hctRock, 531111000, u"礫"_s)};
    ASSERT_TRUE(shipped.SaveToFile(org + u"/default.vbhach"_s));
    QFile::remove(TSaveByTempFile::BackupNameOf(org + u"/default.vbhach"_s));
    FStore = std::make_unique<TBoringLogSetting>();  // a start that finds the shipped set
    ASSERT_TRUE(WriteLaboTestFile(GetDefaultLaboTestFilePath(), {{u"土の粒度試験"_s, u"粒度"_s, u"粒"_s}}));
    FMessages.Clear();
  }
  void TearDown() override {
    FStore.reset();
    ZrSetProgramFolder(QString());
  }
  QString Stored(const QString& name) const {
    TZrRegistry reg(TZrRootKey::CurrentUser, true);
    if (!reg.OpenKey(kKey, false)) return u"<no key>"_s;
    if (reg.GetDataType(name) == TZrRegDataType::Integer) return QString::number(reg.ReadIntegerOr(name, -1));
    return reg.ReadStringOr(name, u"<not a string>"_s);
  }
  QString Touch(const QString& name) const {
    const QString path = FHome.Root() + u'/' + name;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    return path;
  }
  bool WriteText(const QString& path, const QByteArray& text) const {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
  }

  TZrMessageRecorder FMessages;
  TZrTempHome FHome;
  std::unique_ptr<TBoringLogSetting> FStore;
};

TEST_F(TakeoffSettings, TheFilesLiveInThePerUserTakeoffFolder) {
  TBedAccumulateSetting setting;
  EXPECT_EQ(setting.GetRegistryKey(), kKey);
  const QString folder = setting.GetDefaultFolder();
  EXPECT_TRUE(folder.endsWith(u"VarenSoftware/Drillsuite/BedAccumulate"_s)) << folder.toStdString();
  EXPECT_EQ(QFileInfo(GetHistoryFilePath()).absoluteFilePath(),
            QFileInfo(folder + u"/bed_accumulate_hist.json"_s).absoluteFilePath());
  EXPECT_TRUE(QFileInfo(folder).isDir());
  EXPECT_EQ(QFileInfo(setting.GetDataFilePath()).fileName(), u"last_setting.baset"_s);
}

TEST_F(TakeoffSettings, AFirstStartLeavesTheWindowAndLoadsTheStandardHatchSet) {
  TBedAccumulateSetting setting;
  QWidget window;
  window.setGeometry(50, 60, 700, 500);
  TBedAccumulateSettingData data;
  EXPECT_TRUE(setting.Load(&window, data));
  EXPECT_EQ(window.geometry(), QRect(50, 60, 700, 500));
  ASSERT_EQ(data.hach_data.rock.size(), 1u);
  TBedAccumulateFileHistory history;
  EXPECT_FALSE(history.LoadFromFile(GetHistoryFilePath()));
  history.SetCurrentFile(QString());
  EXPECT_TRUE(history.Files.isEmpty());
  EXPECT_EQ(FMessages.Count(), 0);
}

TEST_F(TakeoffSettings, SetCurrentFileMovesToTheFrontAndComparesExactly) {
  TBedAccumulateFileHistory history;
  history.SetCurrentFile(u"/a/One.vbalset"_s);
  history.SetCurrentFile(u"/a/two.vbalset"_s);
  history.SetCurrentFile(u"/a/one.vbalset"_s);  // differs only in case: a third entry
  history.SetCurrentFile(u"/a/One.vbalset"_s);
  EXPECT_EQ(history.Files, (QStringList{u"/a/One.vbalset"_s, u"/a/one.vbalset"_s, u"/a/two.vbalset"_s}));
  history.SetCurrentFile(QString());
  EXPECT_TRUE(history.CurrentFile.isEmpty());
  EXPECT_EQ(history.Files.size(), 3);
}

TEST_F(TakeoffSettings, TheHistoryFileKeepsOnlyFilesThatStillExist) {
  const QString kept = Touch(u"kept.vbalset"_s);
  const QString gone = Touch(u"gone.vbalset"_s);
  TBedAccumulateFileHistory history;
  history.SetCurrentFile(gone);
  history.SetCurrentFile(kept);
  const QString path = GetHistoryFilePath();
  ASSERT_TRUE(history.SaveToFile(path));
  ASSERT_TRUE(QFile::remove(gone));
  TBedAccumulateFileHistory read;
  read.CurrentFile = u"x"_s;
  EXPECT_TRUE(read.LoadFromFile(path));
  EXPECT_EQ(read.Files, QStringList{kept});
  EXPECT_TRUE(read.CurrentFile.isEmpty());
  TZrJsonObject root;
  ASSERT_TRUE(root.LoadFromFile(path));
  EXPECT_EQ(root.ReadString(u"file_type"_s, QString()), u"VB_BED_ACCUMULATE_SET"_s);
  EXPECT_EQ(root.ReadInteger(u"file_version"_s, 0), 101);
}

TEST_F(TakeoffSettings, AHistoryOfAnotherTypeOrVersionIsEmpty) {
  const QString kept = Touch(u"kept.vbalset"_s);
  const QByteArray files = "\"files\":[\"" + kept.toUtf8() + "\"]}";
  const struct {
    const char* what;
    QByteArray text;
    bool read;
  } cases[] = {
      {"version 101", "{\"file_type\":\"VB_BED_ACCUMULATE_SET\",\"file_version\":101," + files, true},
      {"version 100 as version", "{\"file_type\":\"VB_BED_ACCUMULATE_SET\",\"version\":100," + files, true},
      {"version 102", "{\"file_type\":\"VB_BED_ACCUMULATE_SET\",\"file_version\":102," + files, false},
      {"another file type", "{\"file_type\":\"VB_LOG_VIEWER_SET\",\"file_version\":101," + files, false},
      {"files no array", "{\"file_type\":\"VB_BED_ACCUMULATE_SET\",\"file_version\":101,\"files\":\"x\"}", false},
      {"an entry that is no text", "{\"file_type\":\"VB_BED_ACCUMULATE_SET\",\"file_version\":101,\"files\":[[1]]}",
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString path = FHome.Root() + u"/hist.json"_s;
    ASSERT_TRUE(WriteText(path, c.text));
    TBedAccumulateFileHistory history;
    history.Files = {u"/old"_s};
    EXPECT_EQ(history.LoadFromFile(path), c.read);
    EXPECT_EQ(history.Files, c.read ? QStringList{kept} : QStringList());
  }
  TBedAccumulateFileHistory history;
  history.Files = {u"/old"_s};
  EXPECT_FALSE(history.LoadFromFile(FHome.Root() + u"/missing.json"_s));
  EXPECT_EQ(history.Files, QStringList{u"/old"_s});  // nothing read: the history stays
}

TEST_F(TakeoffSettings, SaveWritesTheKeyThePlacementAndATakeoffFileWithNothingOpened) {
  TBedAccumulateSetting setting;
  QWidget window;
  window.setGeometry(40, 50, 640, 480);
  window.show();
  TBedAccumulateSettingData data;
  ASSERT_TRUE(setting.Save(&window, data));
  EXPECT_EQ(Stored(u"last_setting"_s), setting.GetDataFilePath());
  EXPECT_NE(Stored(u"wp_flags"_s), u"<not a string>"_s);
  EXPECT_NE(Stored(u"wp_norm_pos_bottom"_s), u"<not a string>"_s);
  TBedAccumulateSettingData read;
  EXPECT_TRUE(read.ReadJson(setting.GetDataFilePath()));
  EXPECT_TRUE(read.datas.empty());
  EXPECT_EQ(FMessages.Count(), 0);
}

TEST_F(TakeoffSettings, AFailingRegistryWriteGivesFalse) {
  TBedAccumulateSetting setting;
  TBedAccumulateSettingData data;
  ASSERT_TRUE(setting.Save(nullptr, data));  // the key and its store exist
  // A folder where the store writes its temporary copy: every write of this process fails.
  const QString blocker = FHome.Hkcu() + u".tmp"_s + QString::number(QCoreApplication::applicationPid());
  ASSERT_TRUE(QDir().mkpath(blocker + u"/inside"_s));
  QFile::remove(setting.GetDataFilePath());
  EXPECT_FALSE(setting.Save(nullptr, data));
  EXPECT_FALSE(QFileInfo::exists(setting.GetDataFilePath()));  // nothing further written
}

}  // namespace
