/*
 * Checks the free functions that read and write the parts of a photograph container: its version,
 * its file list, its pictures, and entries copied out to disk. The tests build an archive, reopen
 * it for reading and check the return value together with what became of the caller's output
 * arguments on failure. The second group feeds highly compressed entries, whose sizes are stated
 * truly or too low, and measures time and memory in a child process, so that a size limit has to
 * act before or during inflation rather than after it.
 */
#include "Coreimagezip.h"

#include <QDir>
#include <optional>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "Varengdipvcl.h"
#include "ZrCorePhotoFixture.h"
#include "ZrTestSupport.h"
#include "ZrZipFile.h"
#include "Zrerror.h"

using namespace Qt::Literals::StringLiterals;

namespace {

class CoreImageZip : public ::testing::Test {
 protected:
  QString PathOf(const QString& name) const { return QDir(dir.path()).filePath(name); }

  // Writes an archive with the entries and opens it for reading.
  void OpenArchive(const QList<QPair<QString, QByteArray>>& entries) {
    // The path is the same for each call, so a test that loops replaces the previous archive and
    // reopens zip on the new one.
    const QString path = PathOf(u"a.cpd"_s);
    TZipFile writer;
    ASSERT_TRUE(writer.Open(path, TZipFile::zmWrite));
    for (const auto& [name, bytes] : entries) ASSERT_TRUE(WriteZipEntry(writer, name, bytes));
    ASSERT_TRUE(writer.Close());
    ASSERT_TRUE(zip.Open(path, TZipFile::zmRead));
  }

  QTemporaryDir dir;
  TZipFile zip;
};

TEST_F(CoreImageZip, VersionEntryCountsOnlyWithThreeOrEightBytesOfDigits) {
  struct Case {
    std::optional<QByteArray> bytes;
    std::int32_t expected;
  };
  // Length and content both count: " 101" has four bytes and fails, while " 1234567" has eight and
  // passes, its leading space skipped. "1.0" has a valid length but is no whole number. Without
  // the entry the answer is -1 as well.
  const Case cases[] = {
      {QByteArray("10100000"), 10100000}, {QByteArray("100"), 100},       {QByteArray("101"), 101},
      {QByteArray("00000101"), 101},      {QByteArray(" 101"), -1},       {QByteArray("123456789"), -1},
      {QByteArray("1.0"), -1},            {QByteArray("abc"), -1},        {QByteArray(" 1234567"), 1234567},
      {std::nullopt, -1},
  };
  for (const Case& c : cases) {
    QList<QPair<QString, QByteArray>> entries;
    if (c.bytes) entries.append({u"version"_s, *c.bytes});
    OpenArchive(entries);
    EXPECT_EQ(ReadZipVersion(zip), c.expected) << (c.bytes ? c.bytes->constData() : "(none)");
  }
}

TEST_F(CoreImageZip, WrittenVersionReadsBackAsTheEightCharacters) {
  const QString path = PathOf(u"v.cpd"_s);
  TZipFile writer;
  ASSERT_TRUE(writer.Open(path, TZipFile::zmWrite));
  ASSERT_TRUE(WriteZipVersion(writer));
  ASSERT_TRUE(writer.Close());
  ASSERT_TRUE(zip.Open(path, TZipFile::zmRead));
  EXPECT_EQ(ReadZipVersion(zip), 10100000);
  // The number alone would not show the width, since "00000101" and "101" both read as 101, so the
  // raw bytes are compared too.
  QByteArray stream;
  ASSERT_TRUE(ReadZipEntry(zip, u"version"_s, stream));
  EXPECT_EQ(stream, QByteArray("10100000"));
}

TEST_F(CoreImageZip, FileListFillsBothListsOrLeavesThemAlone) {
  struct Case {
    const char* json;
    bool ok;
    QStringList org;
    QStringList cutoff;
  };
  const QStringList before{u"old"_s};
  // Text that is not valid JSON, or is no object, fails with the lists untouched. A missing array
  // gives an empty list and an unknown key is ignored. In the last case the object parses, but its
  // second item is no string: the result is false, with org holding the item before it and cutoff
  // already emptied.
  const Case cases[] = {
      {R"({"core_boxs":["org/P001_001.jpg","org/P001_002.jpg"],"cutoffs":["cutoff/P001_001.jpg"]})", true,
       {u"org/P001_001.jpg"_s, u"org/P001_002.jpg"_s}, {u"cutoff/P001_001.jpg"_s}},
      {R"({"core_boxs":["org/a.jpg"]})", true, {u"org/a.jpg"_s}, {}},
      {R"({})", true, {}, {}},
      {R"({"core_boxs":["org/a.jpg"],"kind":"x","cutoffs":[]})", true, {u"org/a.jpg"_s}, {}},
      {R"({"core_boxs":[)", false, before, before},
      {R"(["org/a.jpg"])", false, before, before},
      {R"({"core_boxs":["org/a.jpg",{"x":1}]})", false, {u"org/a.jpg"_s}, {}},
  };
  for (const Case& c : cases) {
    OpenArchive({{u"file_list.json"_s, QByteArray(c.json)}});
    QStringList org = before;
    QStringList cutoff = before;
    EXPECT_EQ(ReadZipFileList(zip, org, cutoff), c.ok) << c.json;
    EXPECT_EQ(org, c.org) << c.json;
    EXPECT_EQ(cutoff, c.cutoff) << c.json;
  }
  ClearErrors();
  OpenArchive({});
  QStringList org = before;
  QStringList cutoff = before;
  EXPECT_FALSE(ReadZipFileList(zip, org, cutoff));
  EXPECT_EQ(org, before);
}

TEST_F(CoreImageZip, WrittenFileListHoldsTheTwoArraysInOrder) {
  const QString path = PathOf(u"l.cpd"_s);
  TZipFile writer;
  ASSERT_TRUE(writer.Open(path, TZipFile::zmWrite));
  ASSERT_TRUE(WriteZipFileList(writer, {}, {}));
  ASSERT_TRUE(writer.Close());
  ASSERT_TRUE(zip.Open(path, TZipFile::zmRead));
  QByteArray stream;
  ASSERT_TRUE(ReadZipEntry(zip, u"file_list.json"_s, stream));
  const QByteArray compact = QByteArray(stream).replace(" ", "").replace("\r", "").replace("\n", "");
  EXPECT_EQ(compact, QByteArray(R"({"core_boxs":[],"cutoffs":[]})"));

  const QStringList org{u"org/P001_001.jpg"_s, u"org/写真.jpg"_s};
  const QStringList cutoff{u"cutoff/P001_001.jpg"_s};
  ASSERT_TRUE(writer.Open(path, TZipFile::zmWrite));
  ASSERT_TRUE(WriteZipFileList(writer, org, cutoff));
  ASSERT_TRUE(writer.Close());
  ASSERT_TRUE(zip.Open(path, TZipFile::zmRead));
  QStringList readOrg, readCutoff;
  ASSERT_TRUE(ReadZipFileList(zip, readOrg, readCutoff));
  EXPECT_EQ(readOrg, org);
  EXPECT_EQ(readCutoff, cutoff);
}

TEST_F(CoreImageZip, NamesMatchOnlyExactlyAndAnEmptyArchiveHasNone) {
  OpenArchive({});
  EXPECT_EQ(zip.FileCount(), 0);
  EXPECT_FALSE(ZipHasEntry(zip, u"version"_s));
  EXPECT_FALSE(ZipHasEntry(zip, QString()));
  EXPECT_EQ(ReadZipVersion(zip), -1);

  OpenArchive({{u"org/P001_001.jpg"_s, QByteArray("x")}});
  EXPECT_TRUE(ZipHasEntry(zip, u"org/P001_001.jpg"_s));
  EXPECT_FALSE(ZipHasEntry(zip, u"ORG/P001_001.jpg"_s));
  QByteArray stream("kept");
  EXPECT_FALSE(ReadZipEntry(zip, u"ORG/P001_001.jpg"_s, stream));
  EXPECT_EQ(stream, QByteArray("kept"));
  const QStringList list{u"org/P001_001.jpg"_s};
  EXPECT_TRUE(StringListHasText(list, u"org/P001_001.jpg"_s));
  EXPECT_FALSE(StringListHasText(list, u"ORG/P001_001.jpg"_s));
  EXPECT_FALSE(StringListHasText({}, u"org/P001_001.jpg"_s));
}

TEST_F(CoreImageZip, ImageEntryDecodesIntoTheWrapperOnlyWhenItIsAJpeg) {
  OpenArchive({{u"org/a.jpg"_s, CorePhotoJpeg(40, 30)}, {u"org/b.jpg"_s, QByteArray("no picture")}});
  TVarenGdiBitmap wrapper;
  QByteArray stream("work");
  ASSERT_TRUE(ReadZipImage(zip, u"org/a.jpg"_s, stream, wrapper));
  const TSharedBitmap first = wrapper.GetBitmap();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->size(), QSize(40, 30));
  EXPECT_FALSE(ReadZipImage(zip, u"org/b.jpg"_s, stream, wrapper));
  EXPECT_FALSE(ReadZipImage(zip, u"org/missing.jpg"_s, stream, wrapper));
  // Unlike ReadZipEntry, which keeps the caller's bytes when the name is missing, ReadZipImage
  // empties the work buffer, so the bytes of b.jpg do not linger.
  EXPECT_TRUE(stream.isEmpty());
  EXPECT_EQ(wrapper.GetBitmap(), first);
}

TEST_F(CoreImageZip, JpegRectPlacesTheRectangleAtTheOriginAndLeavesTheRestZero) {
  // Left half red, right half blue; the rectangle reaches past the right and bottom edges. It
  // asks for 70 x 50 pixels of an 80 x 40 photograph: the cut-out is at most 40 high.
  OpenArchive({{u"org/a.jpg"_s, CorePhotoJpeg(80, 40)}, {u"org/b.jpg"_s, QByteArray("no picture")}});
  const TSharedBitmap holder = NewSharedBitmap(3, 3);
  QByteArray stream;
  // The corners are (30, 10) and (100, 60). The photograph supplies columns 30 to 79, so columns
  // 50 to 69 of the cut-out stay black; its rows 10 to 39 fill rows 0 to 29, and rows 30 to 39
  // stay black. The 3 x 3 bitmap behind holder is changed in place, so the caller's pointer stays
  // the same.
  ASSERT_TRUE(ReadZipJpegRect(zip, u"org/a.jpg"_s, stream, holder, 30, 10, 100, 60));
  EXPECT_FALSE(stream.isEmpty());
  ASSERT_EQ(holder->size(), QSize(70, 40));
  EXPECT_EQ(holder->format(), QImage::Format_RGB888);
  EXPECT_GT(qRed(holder->pixel(2, 5)), 200);     // photograph (32, 15): red
  EXPECT_GT(qBlue(holder->pixel(20, 5)), 200);   // photograph (50, 15): blue
  EXPECT_EQ(holder->pixel(60, 5), qRgb(0, 0, 0));   // beyond the right edge
  EXPECT_EQ(holder->pixel(5, 35), qRgb(0, 0, 0));   // beyond the bottom edge

  const QImage before = *holder;
  EXPECT_FALSE(ReadZipJpegRect(zip, u"org/b.jpg"_s, stream, holder, 0, 0, 10, 10));
  EXPECT_FALSE(ReadZipJpegRect(zip, u"org/c.jpg"_s, stream, holder, 0, 0, 10, 10));
  EXPECT_EQ(*holder, before);
}

TEST_F(CoreImageZip, JpegRectShownSmallerIsDecodedReducedAsFarAsTheShownSizeAllows) {
  // An 800 x 400 photograph, left half red, right half blue; the rectangle 160..800 x 0..400.
  OpenArchive({{u"org/a.jpg"_s, CorePhotoJpeg(800, 400)}});
  // The reduction picked is the strongest of a half, a quarter and an eighth that still covers the
  // shown size. For 400 x 300 the half, 320 x 200, is too small, so all 640 x 400 pixels come; for
  // 150 x 100 the quarter, 160 x 100, covers it and an eighth, 80 x 50, would not. Zero for the
  // shown size means no reduction.
  const struct {
    const char* Name;
    int ShownWidth, ShownHeight;
    QSize Cut;
  } cases[] = {
      {"no shown size: every pixel", 0, 0, {640, 400}},
      {"shown at its size", 640, 400, {640, 400}},
      {"shown a little smaller: still whole", 400, 300, {640, 400}},
      {"shown at half", 320, 200, {320, 200}},
      {"shown at a quarter", 150, 100, {160, 100}},
      {"shown tiny: an eighth at most", 10, 10, {80, 50}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const TSharedBitmap holder = NewSharedBitmap(3, 3);
    QByteArray stream;
    ASSERT_TRUE(ReadZipJpegRect(zip, u"org/a.jpg"_s, stream, holder, 160, 0, 800, 400, c.ShownWidth, c.ShownHeight));
    ASSERT_EQ(holder->size(), c.Cut);
    // The rectangle's left quarter is red (photograph x 160..400), its right part blue.
    EXPECT_GT(qRed(holder->pixel(c.Cut.width() / 8, c.Cut.height() / 2)), 200);
    // The sample points are fractions of the cut-out, so they hit the same place at each scale:
    // one eighth lies at photograph x 240 and seven eighths at 720, on either side of the colour
    // change at 400.
    EXPECT_GT(qBlue(holder->pixel(c.Cut.width() * 7 / 8, c.Cut.height() / 2)), 200);
  }
}

TEST_F(CoreImageZip, EntryGoesToTheCallersFileAsStored) {
  const QByteArray jpeg = CorePhotoJpeg(20, 10);
  // The entry's name is just the key it is looked up by; the bytes go to the path the caller
  // gives, so the parent steps in the name have no effect on where the file lands.
  OpenArchive({{u"org/../../escape.jpg"_s, jpeg}});
  const QString destination = PathOf(u"out.jpg"_s);
  ASSERT_TRUE(ZrWriteFileBytes(destination, "old"));
  ASSERT_TRUE(ExtractZipEntryToFile(zip, destination, u"org/../../escape.jpg"_s));
  EXPECT_EQ(ZrReadFileBytes(destination), jpeg);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"a.cpd"_s} + QStringList{u"out.jpg"_s});

  const QString other = PathOf(u"other.jpg"_s);
  EXPECT_FALSE(ExtractZipEntryToFile(zip, other, u"org/missing.jpg"_s));
  EXPECT_FALSE(QFile::exists(other));
  EXPECT_FALSE(ExtractZipEntryToFile(zip, PathOf(u"no-such-folder/x.jpg"_s), u"org/../../escape.jpg"_s));
}

}  // namespace

namespace {

// A container of 2 GiB of zeros in about 2 MB under `name`, beside a usable "version"
// unless it is the version itself.
QString BombContainer(const QString& folder, const QString& name) {
  const QString path = QDir(folder).filePath(u"bomb.cpd"_s);
  QList<TZrRawZipEntry> entries;
  if (name != u"version"_s) entries.append(ZrDeflatedEntry(u"version"_s, "10100000"));
  // ZrZeroEntry counts in MiB, so 2048 gives the 2 GiB. The write is checked with EXPECT because
  // ASSERT cannot return from a function that has a result.
  entries.append(ZrZeroEntry(name, 2048));
  EXPECT_TRUE(ZrWriteRawZip(path, entries));
  return path;
}

TEST(CoreImageZipLimits, EntryInflatingToGigabytesIsRefusedByItsSizeAtOnce) {
  QTemporaryDir dir;
  for (const QString& name : {u"version"_s, u"file_list.json"_s, u"data.zvcorepic"_s, u"org/a.jpg"_s}) {
    SCOPED_TRACE(name.toStdString());
    const QString path = BombContainer(dir.path(), name);
    EXPECT_LT(QFileInfo(path).size(), 3 * 1024 * 1024);
    // The child keeps the peak memory of this read apart from the parent's earlier allocations.
    // Whatever fails inside shows up as a false Result alone, since the lambda folds the
    // conditions into one answer.
    const TZrChildRun run = ZrRunInChild([&] {
      TZipFile zip;
      if (!zip.Open(path, TZipFile::zmRead)) return false;
      QByteArray stream("kept");
      const bool read = ReadZipEntry(zip, name, stream);
      return !read && stream == "kept" && zip.ErrorText().contains(name);
    });
    ASSERT_TRUE(run.Finished);
    EXPECT_TRUE(run.Result) << "refused with a message naming the entry";
    EXPECT_LT(run.Seconds, 1.0);
    EXPECT_LT(run.PeakGrowthKb, 300 * 1024);
  }
}

TEST(CoreImageZipLimits, LyingSizeStopsAtTheLimitAndHonestEntriesUpToItRead) {
  QTemporaryDir dir;
  // Stored sizes of 8 bytes and 100 bytes; the entries inflate to 64 MiB and 300 MiB.
  TZrRawZipEntry document = ZrZeroEntry(u"data.zvcorepic"_s, 64);
  // The understated size passes a check made before inflation, so the limit has to be applied to
  // the bytes that come out as well.
  document.storedSize = 8;
  TZrRawZipEntry photo = ZrZeroEntry(u"org/a.jpg"_s, 300);
  photo.storedSize = 100;
  const TZrRawZipEntry largest = ZrZeroEntry(u"file_list.json"_s, 16);
  const QString path = QDir(dir.path()).filePath(u"lying.cpd"_s);
  ASSERT_TRUE(ZrWriteRawZip(path, {document, photo, largest}));
  for (const QString& name : {u"data.zvcorepic"_s, u"org/a.jpg"_s}) {
    SCOPED_TRACE(name.toStdString());
    const TZrChildRun run = ZrRunInChild([&] {
      TZipFile zip;
      if (!zip.Open(path, TZipFile::zmRead)) return false;
      QByteArray stream;
      // The library inflates past a lying size; the running count stops it at the limit.
      return !ReadZipEntry(zip, name, stream) && stream.isEmpty() && zip.ErrorText().contains(name);
    });
    ASSERT_TRUE(run.Finished);
    // The memory bound below takes the limit in bytes, and >> 10 turns it into KiB. For
    // data.zvcorepic, 16 MiB gives 16384 * 3 + 65536 = 114688 KiB, or 112 MiB; the factor leaves
    // room for an old and a new buffer living side by side while one grows.
    EXPECT_TRUE(run.Result);
    // The buffer grows to the limit, never past it (room left for its growth steps).
    EXPECT_LT(run.PeakGrowthKb, (ZipEntryLimit(name) >> 10) * 3 + 64 * 1024);
  }
  // Exactly at the document limit: read whole.
  TZipFile zip;
  ASSERT_TRUE(zip.Open(path, TZipFile::zmRead));
  QByteArray stream;
  EXPECT_TRUE(ReadZipEntry(zip, u"file_list.json"_s, stream));
  EXPECT_EQ(stream.size(), kZipDocumentLimit);
  EXPECT_TRUE(zip.ErrorText().isEmpty());
  // The limit is inclusive: 16 MiB passed above under a limit of 16 MiB, and the same entry, index
  // 2 in the archive, is refused once the limit is a byte lower.
  EXPECT_FALSE(zip.Read(2, stream, kZipDocumentLimit - 1));
  EXPECT_TRUE(zip.ErrorText().contains(u"file_list.json"_s));
}

TEST(CoreImageZipLimits, ExtractingAnEntryBeyondTheLimitWritesNothing) {
  QTemporaryDir dir;
  const QString path = BombContainer(dir.path(), u"org/a.jpg"_s);
  TZipFile zip;
  ASSERT_TRUE(zip.Open(path, TZipFile::zmRead));
  const QString destination = QDir(dir.path()).filePath(u"a.jpg"_s);
  EXPECT_FALSE(ExtractZipEntryToFile(zip, destination, u"org/a.jpg"_s));
  EXPECT_FALSE(QFileInfo::exists(destination));
  EXPECT_TRUE(zip.ErrorText().contains(u"org/a.jpg"_s));
}

}  // namespace
