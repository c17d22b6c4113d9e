// A file replaced whole: the new bytes, or on failure the old ones, never a part.

#include "Zrwritewholefile.h"

#include "ZrMessage.h"
#include "ZrRefusedSave.h"
#include "ZrTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using namespace Qt::StringLiterals;

QByteArray Content(const QString& path) {
  QFile in(path);
  return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("(none)");
}

TEST(WriteWholeFile, ReplacesTheFileOrLeavesItAsItWas) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"sheet.csv"_s);
  ASSERT_TRUE(ZrWriteWholeFile(path, "first"));
  EXPECT_EQ(Content(path), "first");
  ASSERT_TRUE(ZrWriteWholeFile(path, QByteArray(70'000, 'y')));
  EXPECT_EQ(Content(path), QByteArray(70'000, 'y'));
  // Places that take no file: refused, and nothing is left there.
  ASSERT_TRUE(QDir(dir.path()).mkdir(u"folder"_s));
  EXPECT_FALSE(ZrWriteWholeFile(dir.filePath(u"folder"_s), "x"));
  EXPECT_TRUE(QFileInfo(dir.filePath(u"folder"_s)).isDir());
  EXPECT_FALSE(ZrWriteWholeFile(dir.filePath(u"missing/sheet.csv"_s), "x"));
  QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
  left.sort();
  EXPECT_EQ(left, (QStringList{u"folder"_s, u"sheet.csv"_s}));
  EXPECT_EQ(Content(path), QByteArray(70'000, 'y'));
}

// A place that refuses the bytes (a full disk, a read-only folder) gives false with the
// system's reason, and the old file stays byte for byte with nothing left beside it: a few
// bytes (which wait in a buffer until the last moment) as well as many.
TEST(WriteWholeFile, ARefusedWriteKeepsTheOldFileAndSaysWhy) {
  QTemporaryDir dir;
  for (const TZrRefusingPlace& place : kZrRefusingPlaces) {
    for (const qsizetype size : {qsizetype{100}, qsizetype{20'000}}) {
      SCOPED_TRACE(std::string(place.Name) + " " + std::to_string(size));
      const bool mounted = ZrSaveOverOldFile(place, dir.filePath(u"mounted"_s), u"sheet.csv"_s, [&](const QString& path) {
        QString reason = u"(unset)"_s;
        EXPECT_FALSE(ZrWriteWholeFile(path, QByteArray(size, 'n'), &reason));
        EXPECT_TRUE(reason.endsWith(u": "_s + ZrSystemErrorText(place.Error))) << reason.toStdString();
      });
      if (!mounted) GTEST_SKIP() << "no file system of its own can be mounted here";
    }
  }
}

}  // namespace
