/*
 * Checks TVarenCopyZip by copying small archives onto their own path and then looking at the
 * folder. A copy runs as Open, then ReadNext and Write in turn until ReadNext returns false, then
 * Finish, which puts the result at the path and leaves the previous file beside it as .bak. Abort
 * ends a copy the other way: the temporary file goes and the source stays. WriteArchive builds the
 * inputs with TZipFile, and the results are examined by other means than the copier itself.
 */
#include "Varencopyziputil.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "Coreimagezip.h"
#include "ZrCorePhotoFixture.h"
#include "ZrTestSupport.h"
#include "ZrZipFile.h"

using namespace Qt::Literals::StringLiterals;

namespace {

class VarenCopyZip : public ::testing::Test {
 protected:
  QString PathOf(const QString& name) const { return QDir(dir.path()).filePath(name); }
  QStringList Files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

  void WriteArchive(const QString& path, const QList<QPair<QString, QByteArray>>& entries) {
    TZipFile zip;
    ASSERT_TRUE(zip.Open(path, TZipFile::zmWrite));
    // Storing without compression lets a test tell the source from the deflated copy and find an
    // entry's text in the raw file. A failed ASSERT returns from this helper alone; the calling
    // test goes on.
    for (const auto& [name, bytes] : entries) ASSERT_TRUE(zip.Add(bytes, name, 0));  // stored
    ASSERT_TRUE(zip.Close());
  }

  // Copies every entry of path onto itself as read.
  bool CopyOntoItself(const QString& path) {
    TVarenCopyZip copier;
    if (!copier.Open(path, path)) {
      copier.Abort();
      return false;
    }
    QByteArray data;
    QString name;
    while (copier.ReadNext(data, name)) {
      if (!copier.Write(data, name, 8)) {
        copier.Abort();
        return false;
      }
    }
    return copier.Finish();
  }

  QTemporaryDir dir;
};

TEST_F(VarenCopyZip, CopyKeepsNamesAndOrderDeflatesEveryEntryAndKeepsTheOldFileAsBak) {
  const QString path = PathOf(u"box.cpd"_s);
  WriteArchive(path, {{u"version"_s, "10100000"}, {u"org/写真1.jpg"_s, CorePhotoJpeg(16, 8)}, {u"a/b"_s, QByteArray()}});
  const QByteArray old = ZrReadFileBytes(path);
  ASSERT_TRUE(CopyOntoItself(path));
  EXPECT_EQ(ZrReadFileBytes(PathOf(u"box.bak"_s)), old);
  EXPECT_EQ(Files(), (QStringList{u"box.bak"_s, u"box.cpd"_s}));
  QList<TZipListingEntry> entries;
  ASSERT_TRUE(ListZipWithPython(path, entries));
  ASSERT_EQ(entries.size(), 3);
  EXPECT_EQ(entries[0].name, u"version"_s);
  EXPECT_EQ(entries[1].name, u"org/写真1.jpg"_s);
  EXPECT_EQ(entries[2].name, u"a/b"_s);
  for (const TZipListingEntry& e : entries) EXPECT_EQ(e.method, 8) << e.name.toStdString();
  // Bit 11 (0x800) of the flags marks a UTF-8 entry name, which the Japanese one needs.
  EXPECT_NE(entries[1].flags & 0x800, 0);
}

TEST_F(VarenCopyZip, EmptySourceEndsAtOnceAndGivesAnEmptyArchive) {
  const QString path = PathOf(u"empty.cpd"_s);
  WriteArchive(path, {});
  TVarenCopyZip copier;
  ASSERT_TRUE(copier.Open(path, path));
  QByteArray data("x");
  QString name(u"y"_s);
  EXPECT_FALSE(copier.ReadNext(data, name));
  // At the end ReadNext leaves the caller's name as it was.
  EXPECT_EQ(name, u"y"_s);
  ASSERT_TRUE(copier.Finish());
  TZipFile zip;
  ASSERT_TRUE(zip.Open(path, TZipFile::zmRead));
  EXPECT_EQ(zip.FileCount(), 0);
  EXPECT_TRUE(QFile::exists(PathOf(u"empty.bak"_s)));
}

TEST_F(VarenCopyZip, UnreadableEntryIsAnErrorNotTheEndAndAbortLeavesTheFileAsItWas) {
  const QString path = PathOf(u"bad.cpd"_s);
  WriteArchive(path, {{u"first"_s, "good"}, {u"second"_s, "damaged bytes"}, {u"third"_s, "good"}});
  QByteArray bytes = ZrReadFileBytes(path);
  const qsizetype at = bytes.indexOf("damaged bytes");
  ASSERT_GT(at, 0);
  // Changing d to D keeps the length, so the offsets and sizes in the archive still hold and the
  // checksum alone fails.
  bytes[at] = 'D';  // the stored CRC no longer matches
  ASSERT_TRUE(ZrWriteFileBytes(path, bytes));

  TVarenCopyZip copier;
  ASSERT_TRUE(copier.Open(path, path));
  EXPECT_TRUE(copier.TempName().contains(u"QZ~"_s));
  QByteArray data;
  QString name;
  ASSERT_TRUE(copier.ReadNext(data, name));
  EXPECT_EQ(name, u"first"_s);
  // The damage has to throw: false would look like the end, and a copy loop would then Finish an
  // archive without the later entries. The name is set before the data fails, so the caller can
  // tell which entry it was.
  EXPECT_THROW(copier.ReadNext(data, name), EVarenCopyZipError);
  EXPECT_EQ(name, u"second"_s);
  ASSERT_TRUE(copier.ReadNext(data, name));  // the position moved past the bad entry
  EXPECT_EQ(name, u"third"_s);
  copier.Abort();
  EXPECT_EQ(Files(), QStringList{u"bad.cpd"_s});
  EXPECT_EQ(ZrReadFileBytes(path), bytes);
}

TEST_F(VarenCopyZip, OpenFailsOnAFileThatIsNoArchive) {
  const QString path = PathOf(u"plain.cpd"_s);
  ASSERT_TRUE(ZrWriteFileBytes(path, "not a zip archive"));
  TVarenCopyZip copier;
  EXPECT_FALSE(copier.Open(path, path));
  QByteArray data;
  QString name;
  EXPECT_FALSE(copier.ReadNext(data, name));
  EXPECT_FALSE(copier.Write("x", u"x"_s, 8));
  copier.Abort();
  EXPECT_EQ(Files(), QStringList{u"plain.cpd"_s});
}

}  // namespace
