#include "ZrKnownFolders.h"
#include "ZrRegistry.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace {
const QString kSuiteKey = QStringLiteral("\\Software\\VarenSoftware\\Drillsuite");
}

TEST(ZrRegistry, TypedValuesRoundTripThroughTheStoreFile) {
  TZrTempHome home;
  {
    TZrRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kSuiteKey, true));
    EXPECT_EQ(reg.CurrentPath(), kSuiteKey);
    EXPECT_TRUE(reg.WriteString(u"SettingDataFolder"_qs, u"/データ/\"引用\"\\x\n2行"_qs));
    EXPECT_TRUE(reg.WriteInteger(u"BackFileHidden"_qs, 1));
    EXPECT_TRUE(reg.WriteInteger(u"wp_norm_pos_left"_qs, -2147483647 - 1));
    EXPECT_TRUE(reg.WriteBinary(u"Blob"_qs, QByteArray("\x00\xff\x10", 3)));
    EXPECT_TRUE(reg.WriteString(u"Empty"_qs, QString()));
  }
  EXPECT_TRUE(QFile::exists(home.Hkcu()));
  TZrRegistry reg(TZrRootKey::CurrentUser, true);
  ASSERT_TRUE(reg.OpenKeyReadOnly(u"\\software\\varensoftware\\DRILLSUITE"_qs));  // names ignore case
  QString text;
  ASSERT_TRUE(reg.ReadString(u"SettingDataFolder"_qs, text));
  EXPECT_EQ(text, u"/データ/\"引用\"\\x\n2行"_qs);
  std::int32_t n = 0;
  ASSERT_TRUE(reg.ReadInteger(u"backfilehidden"_qs, n));
  EXPECT_EQ(n, 1);
  ASSERT_TRUE(reg.ReadInteger(u"wp_norm_pos_left"_qs, n));
  EXPECT_EQ(n, -2147483647 - 1);
  QByteArray bytes;
  ASSERT_TRUE(reg.ReadBinary(u"Blob"_qs, bytes));
  EXPECT_EQ(bytes, QByteArray("\x00\xff\x10", 3));
  EXPECT_TRUE(reg.ValueExists(u"Empty"_qs));
  EXPECT_EQ(reg.GetDataType(u"Empty"_qs), TZrRegDataType::String);
  EXPECT_EQ(reg.GetValueNames(),
            (QStringList{u"SettingDataFolder"_qs, u"BackFileHidden"_qs, u"wp_norm_pos_left"_qs, u"Blob"_qs, u"Empty"_qs}));
  // Parents were created with the key; sub-keys are listed by name.
  ASSERT_TRUE(reg.OpenKeyReadOnly(u"\\Software"_qs));
  EXPECT_EQ(reg.GetKeyNames(), QStringList{u"VarenSoftware"_qs});
}

TEST(ZrRegistry, MissingKeysAndValuesAndWrongTypesReadAsTheRegistryClassDoes) {
  TZrTempHome home;
  TZrRegistry reg;
  // Opening without create neither succeeds nor creates anything.
  EXPECT_FALSE(reg.OpenKey(kSuiteKey, false));
  EXPECT_FALSE(reg.KeyExists(kSuiteKey));
  EXPECT_FALSE(QFile::exists(home.Hkcu()));
  EXPECT_FALSE(reg.WriteString(u"x"_qs, u"y"_qs));  // no key open

  ASSERT_TRUE(reg.OpenKey(kSuiteKey, true));
  ASSERT_TRUE(reg.WriteString(u"Text"_qs, u"1"_qs));
  ASSERT_TRUE(reg.WriteInteger(u"Number"_qs, 7));
  QString s = u"unchanged"_qs;
  std::int32_t n = 99;
  QByteArray b;
  EXPECT_TRUE(reg.ReadString(u"Missing"_qs, s));  // a missing string reads as empty
  EXPECT_TRUE(s.isEmpty());
  EXPECT_FALSE(reg.ReadString(u"Number"_qs, s));  // another type is an error
  EXPECT_FALSE(reg.ReadInteger(u"Missing"_qs, n));
  EXPECT_FALSE(reg.ReadInteger(u"Text"_qs, n));
  EXPECT_EQ(n, 99);
  EXPECT_FALSE(reg.ReadBinary(u"Number"_qs, b));
  EXPECT_EQ(reg.GetDataType(u"Missing"_qs), TZrRegDataType::None);
  EXPECT_EQ(reg.ReadIntegerOr(u"Text"_qs, -1), -1);
  EXPECT_EQ(reg.ReadStringOr(u"Number"_qs, u"d"_qs), u"d"_qs);
  // A write of another type replaces the value.
  ASSERT_TRUE(reg.WriteString(u"Number"_qs, u"now text"_qs));
  EXPECT_EQ(reg.GetDataType(u"Number"_qs), TZrRegDataType::String);

  // Relative paths open below the open key.
  ASSERT_TRUE(reg.OpenKey(u"Stratview"_qs, true));
  EXPECT_EQ(reg.CurrentPath(), kSuiteKey + u"\\Stratview"_qs);
  ASSERT_TRUE(reg.OpenKey(kSuiteKey, false));
  EXPECT_EQ(reg.GetKeyNames(), QStringList{u"Stratview"_qs});

  // Delete value and key.
  EXPECT_TRUE(reg.DeleteValue(u"Text"_qs));
  EXPECT_FALSE(reg.DeleteValue(u"Text"_qs));
  EXPECT_FALSE(reg.ValueExists(u"Text"_qs));
  EXPECT_TRUE(reg.DeleteKey(kSuiteKey));
  EXPECT_FALSE(reg.KeyExists(kSuiteKey));
  EXPECT_FALSE(reg.HasCurrentKey());
  EXPECT_TRUE(reg.KeyExists(u"\\Software\\VarenSoftware"_qs));
}

TEST(ZrRegistry, MachineRootIsReadOnly) {
  TZrTempHome home;
  {
    TZrRegistry prepare(home.Hklm());  // an installer's view of the machine-wide store
    ASSERT_TRUE(prepare.OpenKey(u"\\Software\\VarenSoftware\\Drillsuite\\Stratview\\AddOns\\One"_qs, true));
    ASSERT_TRUE(prepare.WriteString(u"DllName"_qs, u"one.so"_qs));
  }
  const QByteArray before = ZrReadFileBytes(home.Hklm());
  TZrRegistry reg(TZrRootKey::LocalMachine);
  EXPECT_TRUE(reg.IsReadOnly());
  EXPECT_FALSE(reg.OpenKey(u"\\Software\\New"_qs, true));
  ASSERT_TRUE(reg.OpenKey(u"\\Software\\VarenSoftware\\Drillsuite\\Stratview\\AddOns"_qs, true));
  EXPECT_EQ(reg.GetKeyNames(), QStringList{u"One"_qs});
  ASSERT_TRUE(reg.OpenKey(u"One"_qs, false));
  EXPECT_EQ(reg.ReadStringOr(u"DllName"_qs), u"one.so"_qs);
  EXPECT_FALSE(reg.WriteString(u"DllName"_qs, u"other.so"_qs));
  EXPECT_FALSE(reg.DeleteValue(u"DllName"_qs));
  EXPECT_FALSE(reg.DeleteKey(u"\\Software"_qs));
  EXPECT_EQ(ZrReadFileBytes(home.Hklm()), before);
  // The user's root does not see the machine's keys.
  EXPECT_FALSE(TZrRegistry().KeyExists(u"\\Software\\VarenSoftware\\Drillsuite\\Stratview"_qs));
}

TEST(ZrRegistry, DamagedLinesCostOnlyThemselvesAndNoTemporaryFileStays) {
  TZrTempHome home;
  QDir().mkpath(QFileInfo(home.Hkcu()).absolutePath());
  ASSERT_TRUE(ZrWriteFileBytes(home.Hkcu(),
                               "[Software\\A]\n\"good\"=dword:5\n\"bad\"=dword:five\ngarbage\n"
                               "\"half\"=sz:\"no end\n\"bin\"=hex:0g\n\"s\"=sz:\"ok\"\n"));
  TZrRegistry reg;
  ASSERT_TRUE(reg.OpenKey(u"\\Software\\A"_qs, false));
  EXPECT_EQ(reg.GetValueNames(), (QStringList{u"good"_qs, u"s"_qs}));
  ASSERT_TRUE(reg.WriteInteger(u"more"_qs, 1));
  const QStringList left = QDir(QFileInfo(home.Hkcu()).absolutePath()).entryList(QDir::Files);
  EXPECT_EQ(left, (QStringList{u"registry.txt"_qs, u"registry.txt.lock"_qs}));
}

TEST(ZrRegistry, TwoProcessesWritingAtOnceLoseNothing) {
  TZrTempHome home;
  {
    TZrRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kSuiteKey, true));
  }
  constexpr int kWriters = 2, kValues = 40;
  std::vector<pid_t> children;
  for (int w = 0; w < kWriters; ++w) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      TZrRegistry reg;
      int failures = 0;
      if (!reg.OpenKey(kSuiteKey, false)) _exit(2);
      for (int i = 0; i < kValues; ++i)
        if (!reg.WriteInteger(QStringLiteral("w%1_%2").arg(w).arg(i), i)) ++failures;
      _exit(failures == 0 ? 0 : 1);
    }
    children.push_back(pid);
  }
  for (pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  TZrRegistry reg;
  ASSERT_TRUE(reg.OpenKey(kSuiteKey, false));
  EXPECT_EQ(reg.GetValueNames().size(), kWriters * kValues);
  for (int w = 0; w < kWriters; ++w)
    for (int i = 0; i < kValues; ++i)
      EXPECT_EQ(reg.ReadIntegerOr(QStringLiteral("w%1_%2").arg(w).arg(i), -1), i);
}

TEST(ZrKnownFolders, FoldersFollowTheHomeAndTheProgramFolder) {
  TZrTempHome home;
  EXPECT_EQ(ZrDocumentsFolder(), home.Home() + u"/Documents"_qs);
  EXPECT_EQ(ZrAppDataFolder(), home.Home() + u"/.local/share"_qs);
  EXPECT_EQ(ZrOrgFolder(), ZrProgramFolder() + u"/org/Drillsuite"_qs);
  EXPECT_EQ(ZrProgramFolder(), QDir::cleanPath(ZrTestBinDir() + u"/../tests"_qs));
  ZrSetProgramFolder(home.Root());
  EXPECT_EQ(ZrOrgFolder(), home.Root() + u"/org/Drillsuite"_qs);
  ZrSetProgramFolder(QString());
  EXPECT_NE(ZrProgramFolder(), home.Root());
}
