// A file replaced whole: the new bytes, or on failure the old ones, never a part.

#include "Zrwritewholefile.h"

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

}  // namespace
