#include "Zrexeca.h"
#include "ZrKnownFolders.h"
#include "Zrrandom.h"
#include "Zrtextutil.h"
#include "ZrTestSupport.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <random>
#include <set>

TEST(TextChecks, AlphaNumTextAllowsOnlyLettersDigitsAndTheGivenSigns) {
  struct Case {
    const char16_t* text;
    const char16_t* signs;
    bool ok;
  } cases[] = {
      {u"", u"", true},          {u"   \t\r\n", u"", true}, {u"A-1_b", u"-_", true},  {u" Ab9 ", u"", true},
      {u"A-1", u"", false},      {u"A 1", u"", false},      {u"Ａ1", u"-_", false},  {u"漢1", u"-_", false},
      {u"漢1", u"漢", true},     {u"\tAB\x01", u"", true},  {u"ab\x7f", u"", false}, {u"a.b", u"-_", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsAlphaNumText(QString::fromUtf16(c.text), QString::fromUtf16(c.signs)), c.ok)
        << QString::fromUtf16(c.text).toStdString();
}

TEST(TextChecks, DeleteLineBreaksDropsEveryCarriageReturnAndLineFeed) {
  EXPECT_EQ(DeleteLineBreaks(u"地層\r\n"_qs), u"地層"_qs);
  EXPECT_EQ(DeleteLineBreaks(u"a\rb\nc\r\nd"_qs), u"abcd"_qs);
  EXPECT_EQ(DeleteLineBreaks(u"no breaks\t "_qs), u"no breaks\t "_qs);
}

TEST(Random, LimitsAreIncludedAndZeroDrawsNothing) {
  SeedRandom(5489);
  std::mt19937 reference;  // the standard default state
  EXPECT_EQ(RandomUpTo(0xFFFFFFFFu), reference());
  EXPECT_EQ(RandomUpTo(0), 0u);  // leaves the engine where it was
  EXPECT_EQ(RandomUpTo(0xFFFFFFFFu), reference());
  std::set<std::uint32_t> seen;
  for (int i = 0; i < 20000; ++i) {
    const std::uint32_t v = RandomUpTo(256);
    ASSERT_LE(v, 256u);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 257u);
  // Outputs in the incomplete last block are drawn again: with the limit 0x80000000 every
  // output of 0x80000001 and above is rejected, so values match the engine's low outputs.
  SeedRandom(1);
  std::mt19937 again(1);
  for (int i = 0; i < 50; ++i) {
    std::uint32_t expected;
    do expected = again(); while (expected > 0x80000000u);
    EXPECT_EQ(RandomUpTo(0x80000000u), expected);
  }
}

TEST(Random, ReseedingFromTheTickCountLeavesTheDefaultSequence) {
  SeedRandom(5489);
  const std::uint32_t first = RandomUpTo(0xFFFFFFFFu);
  SeedRandomFromTickCount();
  SeedRandom(5489);
  EXPECT_EQ(RandomUpTo(0xFFFFFFFFu), first);
}

namespace {
bool WaitForFile(const QString& path) {
  QDeadlineTimer deadline(60000);
  while (!deadline.hasExpired()) {
    if (QFileInfo(path).size() > 0) return true;
    QThread::msleep(20);
  }
  return false;
}
}  // namespace

TEST(ShellExecute, ProgramsStartWithTheirArgumentsAndNoShell) {
  QTemporaryDir dir;
  const QString marker = dir.filePath(u"out.txt"_qs);
  const QString script = dir.filePath(u"prog.sh"_qs);
  ASSERT_TRUE(ZrWriteFileBytes(script, "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]' \"$a\"; done > \"$ZR_MARKER.tmp\"\n"
                                       "mv \"$ZR_MARKER.tmp\" \"$ZR_MARKER\"\n"));
  QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  qputenv("ZR_MARKER", marker.toLocal8Bit());
  // Shell syntax in the parameters stays plain text: nothing is expanded, run or redirected.
  const QString params = uR"(one "two words" $HOME;touch\ x `id` > y)"_qs;
  qint64 pid = -1;
  ASSERT_TRUE(ShellExecuteFile(script, false, &pid, &params));
  EXPECT_GT(pid, 0);
  ASSERT_TRUE(WaitForFile(marker));
  EXPECT_EQ(ZrReadFileBytes(marker), QByteArray("[one][two words][$HOME;touch\\][x][`id`][>][y]"));
  EXPECT_FALSE(QFile::exists(dir.filePath(u"y"_qs)));
  qunsetenv("ZR_MARKER");
}

TEST(ShellExecute, ManualWithoutFolderIsTakenFromTheProgramFolder) {
  QTemporaryDir dir;
  const QString marker = dir.filePath(u"opened.txt"_qs);
  // A stand-in opener: the "manual" is a script, so that the plain path it was started by shows.
  const QString manual = dir.filePath(u"ZV柱状図ハッチエディター マニュアル.pdf"_qs);
  ASSERT_TRUE(ZrWriteFileBytes(manual, "#!/bin/sh\nprintf '%s' \"$0\" > \"$ZR_MARKER.tmp\"\nmv \"$ZR_MARKER.tmp\" \"$ZR_MARKER\"\n"));
  QFile::setPermissions(manual, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  qputenv("ZR_MARKER", marker.toLocal8Bit());
  ZrSetProgramFolder(dir.path());
  ExecManual(u"ZV柱状図ハッチエディター マニュアル.pdf"_qs);
  ZrSetProgramFolder(QString());
  ASSERT_TRUE(WaitForFile(marker));
  EXPECT_EQ(QString::fromLocal8Bit(ZrReadFileBytes(marker)), QFileInfo(manual).absoluteFilePath());
  ExecManual(dir.filePath(u"missing.pdf"_qs));  // no message, nothing started
  qunsetenv("ZR_MARKER");
}

TEST(ShellExecute, FailuresAreReportedNotHidden) {
  QTemporaryDir dir;
  qint64 pid = -1;
  EXPECT_FALSE(ShellExecuteFile(dir.filePath(u"missing.pdf"_qs), false, &pid, nullptr));
  EXPECT_EQ(pid, 0);
  EXPECT_FALSE(ShellExecuteFile(QString(), false, nullptr, nullptr));
  const QString doc = dir.filePath(u"a.txt"_qs);
  ASSERT_TRUE(ZrWriteFileBytes(doc, "x"));
  EXPECT_FALSE(ShellExecuteFile(doc, true, nullptr, nullptr));  // no properties view here
  // An executable that cannot run.
  const QString broken = dir.filePath(u"broken"_qs);
  ASSERT_TRUE(ZrWriteFileBytes(broken, "#!/nonexistent/interpreter\n"));
  QFile::setPermissions(broken, QFile::ReadOwner | QFile::ExeOwner);
  EXPECT_FALSE(ShellExecuteFile(broken, false, &pid, nullptr));
  EXPECT_EQ(pid, 0);
}

TEST(ShellExecute, OnlyExecutableBinariesAndScriptsStartAsPrograms) {
  QTemporaryDir dir;
  struct Case {
    const char* Name;
    QByteArray Content;
    bool Executable;
    bool Program;
  };
  const Case cases[] = {
      {"report.pdf", "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n", true, false},  // a document on a stick
      {"notes.txt", "text, then #!/bin/sh\n", true, false},
      {"empty", "", true, false},
      {"short", "\x7F" "EL", true, false},
      {"tool", QByteArray("\x7F" "ELF\x02\x01\x01", 7), true, true},
      {"tool-noexec", QByteArray("\x7F" "ELF\x02\x01\x01", 7), false, false},
      {"run.sh", "#!/bin/sh\nexit 0\n", true, true},
      {"run-noexec.sh", "#!/bin/sh\nexit 0\n", false, false},
  };
  for (const Case& c : cases) {
    const QString path = dir.filePath(QString::fromLatin1(c.Name));
    ASSERT_TRUE(ZrWriteFileBytes(path, c.Content));
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (c.Executable) permissions |= QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(path, permissions));
    EXPECT_EQ(ZrIsStartableProgram(path), c.Program) << c.Name;
  }
  EXPECT_FALSE(ZrIsStartableProgram(dir.path()));  // a folder is opened, never started
  EXPECT_TRUE(ZrIsStartableProgram(u"/bin/sh"_qs));
}

TEST(Manual, BareNameIsTakenFromTheProgramFolder) {
  QTemporaryDir dir;
  ZrSetProgramFolder(dir.path());
  const QString name = u"ZV柱状図表示-印刷 マニュアル.pdf"_qs;
  EXPECT_EQ(ManualFilePath(name), dir.path() + u'/' + name);
  EXPECT_EQ(ManualFilePath(u"/opt/manual.pdf"_qs), u"/opt/manual.pdf"_qs);
  EXPECT_FALSE(ExecManual(name));  // missing: false, and no message
  EXPECT_FALSE(ExecManual(QString()));
  ZrSetProgramFolder(QString());
}
