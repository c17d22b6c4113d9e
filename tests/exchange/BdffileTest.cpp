// The document container: layout of a new file, generations kept and dropped at a save (one per
// save, dated ones kept, a full index), the newest generation, and files that are refused.
#include "Basicboringlogappsetting.h"
#include "Bdffile.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>
#include <cstdint>

using namespace Qt::StringLiterals;

namespace {

// Writes the low byte of each UTF-16 unit first, so the bytes are little-endian whatever the host:
// "0" becomes 30 00. One character takes two bytes, which is why byte positions in these tests are
// twice the character positions. No byte order mark is added.
QByteArray Utf16(const QString& text) {
  QByteArray bytes;
  for (const QChar c : text) {
    bytes.append(static_cast<char>(c.unicode() & 0xFF));
    bytes.append(static_cast<char>(c.unicode() >> 8));
  }
  return bytes;
}

// Copies the units out of the buffer, so a temporary such as bytes.mid() may be passed. The units
// are taken in the order of the host, which matches Utf16() on a little-endian machine. An odd
// last byte is dropped by the division.
QString FromUtf16(const QByteArray& bytes) {
  return QString(reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / 2);
}

QByteArray Compress(const QByteArray& input) {
  // In and out value: it goes in as the room available, the worst case for this input, and
  // compress2 sets it to the bytes really written. Without the truncate below, the record would
  // carry uninitialized bytes at its end.
  uLongf length = compressBound(static_cast<uLong>(input.size()));
  QByteArray out(static_cast<qsizetype>(length), Qt::Uninitialized);
  compress2(reinterpret_cast<Bytef*>(out.data()), &length, reinterpret_cast<const Bytef*>(input.constData()),
            static_cast<uLong>(input.size()), Z_DEFAULT_COMPRESSION);
  out.truncate(static_cast<qsizetype>(length));
  return out;
}

// One generation of a container built by hand.
struct THandEntry {
  // The fields below stay text, not numbers or dates, so that a test can store values the
  // container has to refuse or read leniently. An entry with nothing but its content set is an
  // undated generation saved on 2024/04/01.
  explicit THandEntry(const QByteArray& content) : Content(content) {}
  QByteArray Content;
  QString Saved = u"2024/04/01 10:00:00"_s;
  QString Kind = u"2"_s;
  // Day zero, which stands for "no date". A test makes a generation dated by putting a day here
  // that differs from the day in Saved.
  QString Date1 = u"1899/12/30"_s;
  QString Name;
};

// A container image laid out field by field, records from the last index line to the first.
QByteArray BuildContainer(const std::vector<THandEntry>& entries) {
  const int n = static_cast<int>(entries.size());
  // Where the records start: 16 bytes of header, 12 bytes for the version line and 382 bytes for
  // each index line. One generation gives 28 + 382 = 410, two give 792.
  const qint64 data = 28 + 382 * n;
  std::vector<QByteArray> compressed;
  for (const THandEntry& e : entries) compressed.push_back(Compress(e.Content));
  std::vector<qint64> offsets(n);
  qint64 end = data;
  // The last generation gets the first place behind the index. The loop that appends the records
  // at the end must run in the same direction, or the offsets would point at the wrong records.
  for (int i = n - 1; i >= 0; --i) {
    offsets[i] = end;
    // The 8 bytes are the id tag of four characters in front of the compressed data. The offset
    // points at the tag, while the size field counts the compressed bytes alone.
    end += 8 + compressed[i].size();
  }
  QString index = u"0100\r\n"_s;
  for (int i = 0; i < n; ++i) {
    const THandEntry& e = entries[i];
    // A line is 189 characters: 180 in ten fields (4, 8, 8, 19, 1, four dates of 10, and 100) and
    // nine commas. With the line end that makes 191 characters or 382 bytes. Offset and size are
    // hexadecimal, the id is decimal. A Kind or date of another width would shift what follows and
    // break the computed offsets.
    index += u"%1,%2,%3,%4,%5,%6,1899/12/30,1899/12/30,1899/12/30,%7\r\n"_s.arg(i + 1, 4, 10, QChar(u'0'))
                 .arg(QString::number(offsets[i], 16).toUpper().rightJustified(8, u'0'))
                 .arg(QString::number(compressed[i].size(), 16).toUpper().rightJustified(8, u'0'))
                 .arg(e.Saved, e.Kind, e.Date1, e.Name.leftJustified(100, u' '));
  }
  // The header holds the start of the records as eight decimal digits, unlike the hexadecimal
  // offsets in the index.
  QByteArray image = Utf16(QString::number(data).rightJustified(8, u'0')) + Utf16(index);
  for (int i = n - 1; i >= 0; --i) image += Utf16(QString::number(i + 1).rightJustified(4, u'0')) + compressed[i];
  return image;
}

class TBdfFileTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Being static, the home is built once, before the store is requested on the next line, and it
    // outlives the single tests.
    static TZrTempHome home;  // lives as long as the setting store
    TBoringLogSetting::StaticObject();
  }
  QString PathOf(const QString& name) const { return FDir.filePath(name); }
  // googletest builds a new fixture for each test, so each one starts in an empty folder that is
  // removed together with its files.
  QTemporaryDir FDir;
};

QString FormatDateOf(double value) {
  // Counts whole days from 1899/12/30; the cast drops the time of day. 45417.0 gives 2024/05/05.
  return QDate(1899, 12, 30).addDays(static_cast<qint64>(value)).toString(u"yyyy/MM/dd"_s);
}

}  // namespace

TEST_F(TBdfFileTest, NewContainerHasTheFixedLayout) {
  const QString path = PathOf(u"new.bdf"_s);
  TBdfFile container;
  // Opening a path where no file exists succeeds and gives an empty container; the file itself
  // appears at Save().
  ASSERT_TRUE(container.Open(path));
  EXPECT_TRUE(container.Entries.empty());
  EXPECT_EQ(container.Newest, -1);
  const QByteArray xml = Utf16(u"<ボーリング情報/>"_s);
  ASSERT_TRUE(container.AddEntry(xml));
  // The first generation of an empty container is of kind 1. One added to a container that already
  // holds some gets kind 2, as the next test checks.
  EXPECT_EQ(container.Entries[0].Kind, 1);
  ASSERT_TRUE(container.Save());
  // There was no earlier file to put aside, so no backup appears.
  EXPECT_FALSE(QFile::exists(PathOf(u"new.bak"_s)));

  const QByteArray bytes = ZrReadFileBytes(path);
  ASSERT_GT(bytes.size(), 418);
  // The same position is written in two ways: 410 in decimal in the header, and 0000019A in the
  // index line, since 0x19A is 410.
  EXPECT_EQ(FromUtf16(bytes.left(16)), u"00000410"_s);
  const QString index = FromUtf16(bytes.mid(16, 410 - 16));
  ASSERT_TRUE(index.startsWith(u"0100\r\n0001,0000019A,"_s)) << index.toStdString();
  // Skips the six characters of the version line and cuts the line end off the single index line,
  // so the last field is the bare name of 100 characters.
  const QStringList line = index.mid(6).chopped(2).split(u',');
  ASSERT_EQ(line.size(), 10);
  EXPECT_EQ(index.mid(6).size(), 191);
  EXPECT_EQ(line[4], u"1"_s);
  for (int d = 5; d <= 8; ++d) EXPECT_EQ(line[d], u"1899/12/30"_s);  // a new generation carries no dates
  EXPECT_EQ(line[9], QString(100, u' '));
  EXPECT_EQ(FromUtf16(bytes.mid(410, 8)), u"0001"_s);
  // 410 bytes of header and index, 8 bytes of tag, then the compressed bytes counted by the
  // hexadecimal size field. Nothing follows the last record.
  EXPECT_EQ(bytes.size(), 418 + line[2].toInt(nullptr, 16));

  // The saved container is released; reading needs a new open.
  QByteArray out;
  EXPECT_FALSE(container.ReadEntry(0, out));
  TBdfFile again;
  ASSERT_TRUE(again.Open(path));
  EXPECT_EQ(again.Newest, 0);
  ASSERT_TRUE(again.ReadEntry(again.Newest, out));
  EXPECT_EQ(out, xml);
}

TEST_F(TBdfFileTest, SaveKeepsDatedGenerationsDropsUndatedOnesAndLeavesABackup) {
  const QString path = PathOf(u"boring.bdf"_s);
  THandEntry dated{"dated generation"};
  // Differs from the saved day 2024/03/01, which makes this generation a dated one that a save
  // must keep. The plain one has no date and is dropped, although it is the newest in the file.
  dated.Date1 = u"2024/03/31"_s;
  dated.Saved = u"2024/03/01 09:00:00"_s;
  THandEntry plain{"plain generation"};
  plain.Saved = u"2024/04/02 09:00:00"_s;
  const QByteArray old = BuildContainer({dated, plain});
  ASSERT_TRUE(ZrWriteFileBytes(path, old));

  TBdfFile container;
  ASSERT_TRUE(container.Open(path));
  ASSERT_EQ(container.Entries.size(), 2u);
  EXPECT_EQ(container.Newest, 1);
  QByteArray newest;
  ASSERT_TRUE(container.ReadEntry(container.Newest, newest));
  EXPECT_EQ(newest, "plain generation");
  ASSERT_TRUE(container.AddEntry("new generation"));
  EXPECT_EQ(container.Entries.back().Kind, 2);
  ASSERT_TRUE(container.Save());
  // The backup is the previous file byte for byte, so the generation dropped from the container
  // can still be found there.
  EXPECT_EQ(ZrReadFileBytes(PathOf(u"boring.bak"_s)), old);

  TBdfFile reopened;
  ASSERT_TRUE(reopened.Open(path));
  ASSERT_EQ(reopened.Entries.size(), 2u);
  // The ids are numbered anew from 1 without a gap: the new generation takes id 2, which the
  // dropped one had before.
  EXPECT_EQ(reopened.Entries[0].Id, 1);
  EXPECT_EQ(reopened.Entries[1].Id, 2);
  EXPECT_EQ(reopened.Entries[0].Kind, 2);
  EXPECT_NE(reopened.Entries[0].Date1, 0.0);
  EXPECT_EQ(reopened.Entries[1].Kind, 2);
  EXPECT_EQ(reopened.Newest, 1);  // saved just now
  QByteArray first, second;
  ASSERT_TRUE(reopened.ReadEntry(0, first));
  ASSERT_TRUE(reopened.ReadEntry(1, second));
  EXPECT_EQ(first, "dated generation");
  EXPECT_EQ(second, "new generation");
  // The kept generation's compressed bytes were copied, not compressed again.
  const QByteArray bytes = ZrReadFileBytes(path);
  EXPECT_TRUE(bytes.contains(Compress("dated generation")));
}

TEST_F(TBdfFileTest, NewestIsTheLatestSavedTimeEarlierLineOnTies) {
  // The second case gives 0, so a later line must be strictly later to replace an earlier one. The
  // third gives -1: a saved time has to lie after the zero date to count, even when the index has
  // lines.
  const struct {
    const char* Name;
    QStringList Saved;
    int Newest;
  } cases[] = {
      {"latest wins", {u"2024/01/01 00:00:00"_s, u"2024/06/01 00:00:00"_s, u"2024/03/01 00:00:00"_s}, 1},
      {"tie goes to the earlier line", {u"2024/06/01 12:00:00"_s, u"2024/06/01 12:00:00"_s}, 0},
      {"nothing after the zero date", {u"1899/12/30 00:00:00"_s, u"1899/12/30 00:00:00"_s}, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<THandEntry> entries;
    for (const QString& saved : c.Saved) {
      THandEntry e{"x"};
      e.Saved = saved;
      entries.push_back(e);
    }
    const QString path = PathOf(u"newest.bdf"_s);
    ASSERT_TRUE(ZrWriteFileBytes(path, BuildContainer(entries)));
    TBdfFile container;
    ASSERT_TRUE(container.Open(path));
    EXPECT_EQ(container.Newest, c.Newest);
  }
}

TEST_F(TBdfFileTest, IndexFieldsReadLeniently) {
  THandEntry a{"a"};
  a.Kind = u"5"_s;
  a.Name = u"  名前  "_s;
  const QString path = PathOf(u"fields.bdf"_s);
  QByteArray image = BuildContainer({a});
  ASSERT_TRUE(ZrWriteFileBytes(path, image));
  TBdfFile container;
  ASSERT_TRUE(container.Open(path));
  ASSERT_EQ(container.Entries.size(), 1u);
  // A kind that is not known does not stop Open(); it reads as -1. When such an entry is written
  // again, the field becomes "0", as the last check of this test shows.
  EXPECT_EQ(container.Entries[0].Kind, -1);
  // The padding of the name field is stripped on both sides, so spaces that belonged to the stored
  // name are lost as well.
  EXPECT_EQ(container.Entries[0].Name, u"名前"_s);
  EXPECT_EQ(container.Entries[0].Date1, 0.0);

  // Whatever a stored field held, a written line keeps its fixed width.
  TBdfEntry entry = container.Entries[0];
  entry.Name = QString(120, u'名');
  // 189 characters, as the line end is not part of the result. A name of 120 characters is cut to
  // 100, and "abc" is padded with 97 spaces. Offsets count on this width, so a longer line would
  // move the records away from them.
  EXPECT_EQ(TBdfFile::FormatIndexLine(entry).size(), 189);
  EXPECT_TRUE(TBdfFile::FormatIndexLine(entry).endsWith(u',' + QString(100, u'名')));
  entry.Name = u"abc"_s;
  EXPECT_TRUE(TBdfFile::FormatIndexLine(entry).endsWith(u",abc"_s + QString(97, u' ')));
  EXPECT_EQ(TBdfFile::FormatIndexLine(entry).split(u',')[4], u"0"_s);
}

TEST_F(TBdfFileTest, DamagedContainersAreRefused) {
  THandEntry one{"content of the only generation"};
  const QByteArray good = BuildContainer({one});
  // The first index line starts at byte 28, after the header (16) and the version line "0100" with
  // its line end (12). Its 189 characters are the 378 bytes used below.
  const qsizetype lineStart = 16 + 12;
  // Replaces one field of the index line by a text of the same width.
  auto replaceField = [&](int field, const QString& text) {
    QStringList fields = FromUtf16(good.mid(lineStart, 378)).split(u',');
    // The new text must be as wide as the old one. Then nothing else in the image moves, and a
    // refusal can come from this field alone.
    fields[field] = text;
    QByteArray image = good;
    image.replace(lineStart, 378, Utf16(fields.join(u',')));
    return image;
  };
  // An eleventh field: the index grows by four bytes, the header and the offset follow.
  const QByteArray eleven = [&] {
    // The added ",x" is two characters or four bytes, so the record moves from 410 to 414: the
    // header says 414 and the offset becomes 0x19E. The remainder copied from the good image
    // begins with the line end of the index line.
    QStringList fields = FromUtf16(good.mid(lineStart, 378)).split(u',');
    fields[1] = QString::number(fields[1].toLongLong(nullptr, 16) + 4, 16).toUpper().rightJustified(8, u'0');
    fields << u"x"_s;
    return Utf16(u"00000414"_s) + Utf16(u"0100\r\n"_s) + Utf16(fields.join(u',')) + good.mid(lineStart + 378);
  }();
  // Opens and Reads separate two stages. Open() refuses a bad header, version or index line,
  // including a saved time that is no date. Damage to a record, or an offset or size that leads
  // outside the file, lets Open() succeed and shows up in ReadEntry(), so the other generations of
  // such a file stay within reach.
  const struct {
    const char* Name;
    QByteArray Image;
    bool Opens;
    bool Reads;
  } cases[] = {
      {"good", good, true, true},
      {"eleven fields", eleven, true, true},
      {"header 15", Utf16(u"00000015"_s) + good.mid(16), false, false},
      {"header not digits", Utf16(u"0000041X"_s) + good.mid(16), false, false},
      {"header beyond the file", Utf16(u"99999999"_s) + good.mid(16), false, false},
      {"version 0101", good.left(16) + Utf16(u"0101"_s) + good.mid(24), false, false},
      {"empty index", Utf16(u"00000016"_s), false, false},
      {"truncated record", good.left(good.size() - 5), true, false},
      {"truncated index", good.left(200), false, false},
      {"corrupted data", good.left(good.size() - 6) + QByteArray(6, '\x55'), true, false},
      {"tag differs from the id", [&] {
         // Byte 410 is the tag of the record. It says 0002 while the index line has id 0001, and
         // ReadEntry() refuses the mismatch.
         QByteArray image = good;
         image.replace(410, 8, Utf16(u"0002"_s));
         return image;
       }(), true, false},
      {"size far beyond the file", replaceField(2, u"FFFFFFFF"_s), true, false},
      {"offset far beyond the file", replaceField(1, u"7FFFFFFF"_s), true, false},
      {"offset not hexadecimal", replaceField(1, u"0000019G"_s), true, false},
      {"saved time unreadable", replaceField(3, u"2024/13/01 00:00:00"_s), false, false},
      {"nine fields", [&] {
         QString text = FromUtf16(good.mid(16, 394));
         // The last comma stands before the name. Turning it into a space leaves nine fields but
         // the same length, so it is the number of fields that gets refused: ten are required, and
         // an eleventh is tolerated.
         text.replace(text.lastIndexOf(u','), 1, u' ');
         return good.left(16) + Utf16(text) + good.mid(410);
       }(), false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const QString path = PathOf(u"damaged.bdf"_s);
    ASSERT_TRUE(ZrWriteFileBytes(path, c.Image));
    TBdfFile container;
    ASSERT_EQ(container.Open(path), c.Opens);
    if (!c.Opens) continue;
    QByteArray out;
    EXPECT_EQ(container.ReadEntry(0, out), c.Reads);
    if (c.Reads) {
      EXPECT_EQ(out, "content of the only generation");
    }
  }
  // A position outside the list reads nothing.
  ASSERT_TRUE(ZrWriteFileBytes(PathOf(u"damaged.bdf"_s), good));
  TBdfFile container;
  ASSERT_TRUE(container.Open(PathOf(u"damaged.bdf"_s)));
  QByteArray out;
  EXPECT_FALSE(container.ReadEntry(1, out));
  EXPECT_FALSE(container.ReadEntry(-1, out));
}

TEST_F(TBdfFileTest, StoredRecordOutsideTheFileFailsTheSaveAndKeepsTheFile) {
  THandEntry dated{"dated"};
  // Makes the generation a kept one, so Save() has to copy its stored bytes.
  dated.Date1 = u"2024/03/31"_s;
  QByteArray image = BuildContainer({dated});
  // Cuts into the compressed data. The index is intact, so Open() and AddEntry() still succeed and
  // the loss is noticed when Save() copies the record. It must fail before touching the file or
  // making a backup.
  image.chop(4);
  const QString path = PathOf(u"short.bdf"_s);
  ASSERT_TRUE(ZrWriteFileBytes(path, image));
  TBdfFile container;
  ASSERT_TRUE(container.Open(path));
  ASSERT_TRUE(container.AddEntry("new"));
  EXPECT_FALSE(container.Save());
  EXPECT_EQ(ZrReadFileBytes(path), image);
  EXPECT_FALSE(QFile::exists(PathOf(u"short.bak"_s)));
}

TEST_F(TBdfFileTest, ContainerBeyondTheIndexLimitsIsRefused) {
  struct TLimits {
    // The limits are shared by the whole class. Restoring them in a destructor also covers a
    // failed ASSERT, which returns from the test at once and would otherwise leave the low limits
    // to the tests that follow.
    ~TLimits() { TBdfFile::SetLimitsForTest(TBdfFile::kMaxEntries, TBdfFile::kMaxFileSize); }
  } restore;
  const QString path = PathOf(u"limits.bdf"_s);

  // Too many generations: the add is refused before the index could overflow.
  TBdfFile::SetLimitsForTest(2, TBdfFile::kMaxFileSize);
  {
    TBdfFile container;
    ASSERT_TRUE(container.Open(path));
    EXPECT_TRUE(container.AddEntry("1"));
    EXPECT_TRUE(container.AddEntry("2"));
    EXPECT_FALSE(container.AddEntry("3"));
    ASSERT_TRUE(container.Save());
  }
  // Stored dated generations count as well: two kept plus one new would be three.
  {
    THandEntry a{"a"}, b{"b"};
    a.Date1 = b.Date1 = u"2024/01/01"_s;
    ASSERT_TRUE(ZrWriteFileBytes(path, BuildContainer({a, b})));
    TBdfFile container;
    ASSERT_TRUE(container.Open(path));
    // The add passes with a limit of two although two generations are stored: AddEntry() counts
    // the added ones, and the stored ones that will be kept are counted at Save().
    ASSERT_TRUE(container.AddEntry("c"));
    EXPECT_FALSE(container.Save());
    EXPECT_EQ(container.SaveError(), TBdfFile::TSaveError::TooManyGenerations);
    EXPECT_EQ(ZrReadFileBytes(path), BuildContainer({a, b}));
  }
  // A file larger than the offsets can address.
  TBdfFile::SetLimitsForTest(TBdfFile::kMaxEntries, 500);
  {
    // Removes the two dated generations of the block above, so the size of the new file is the one
    // thing that can fail here.
    QFile::remove(path);
    TBdfFile container;
    ASSERT_TRUE(container.Open(path));
    QByteArray noise;
    // The factor and the prime 251 have no common divisor, so the first 251 bytes all differ and
    // deflate finds nothing to shorten in them. Header, index line and tag already take 418 bytes;
    // more than 82 compressed bytes pass the limit of 500.
    for (int i = 0; i < 400; ++i) noise.append(static_cast<char>((i * 7919) % 251));
    ASSERT_TRUE(container.AddEntry(noise));
    EXPECT_FALSE(container.Save());
    EXPECT_EQ(container.SaveError(), TBdfFile::TSaveError::TooLarge);
    EXPECT_FALSE(QFile::exists(path));
  }
}

TEST_F(TBdfFileTest, DefaultLimitIsNineThousandNineHundredNinetyNineGenerations) {
  TBdfFile container;
  ASSERT_TRUE(container.Open(PathOf(u"many.bdf"_s)));
  // Nothing is saved here; the limit applies to the additions in memory. 9999 is also the largest
  // id that fits the four digits of the index line and the tag.
  for (int i = 0; i < TBdfFile::kMaxEntries; ++i) ASSERT_TRUE(container.AddEntry(QByteArray(1, 'x')));
  EXPECT_EQ(TBdfFile::kMaxEntries, 9999);
  EXPECT_FALSE(container.AddEntry(QByteArray(1, 'x')));
}

TEST_F(TBdfFileTest, FailedSafeSaveReportsFalseAndLeavesNothing) {
  const QString path = PathOf(u"missing/folder/boring.bdf"_s);
  TBdfFile container;
  // Open() takes the missing folder for a new container, so the failure first shows at Save(),
  // which must not create the folder.
  ASSERT_TRUE(container.Open(path));
  ASSERT_TRUE(container.AddEntry("generation"));
  EXPECT_FALSE(container.Save());
  EXPECT_FALSE(QFileInfo::exists(PathOf(u"missing"_s)));
}

TEST_F(TBdfFileTest, GenerationThatInflatesPastTheXmlBoundIsRefusedWithItsOwnReason) {
  const qsizetype bound = static_cast<qsizetype>(TBdfFile::kMaxGenerationBytes);
  const struct {
    const char* Name;
    // The size is the one after inflating. Zero bytes shrink to about a thousandth, so the file on
    // disk is tiny and the check has to work on what comes out of the stream, not on the stored
    // size.
    qsizetype Inflated;
    bool Reads;
  } cases[] = {
      {"at the bound", bound, true},
      {"one byte past the bound", bound + 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const QString path = PathOf(u"large.bdf"_s);
    ASSERT_TRUE(ZrWriteFileBytes(path, BuildContainer({THandEntry{QByteArray(c.Inflated, '\0')}})));
    TBdfFile container;
    ASSERT_TRUE(container.Open(path));
    QByteArray out;
    EXPECT_EQ(container.ReadEntry(0, out), c.Reads);
    EXPECT_EQ(out.size(), c.Reads ? c.Inflated : 0);  // nothing of a refused generation is kept
    EXPECT_EQ(container.ReadError(), c.Reads ? TBdfFile::TReadError::None : TBdfFile::TReadError::TooLarge);
  }
  EXPECT_EQ(TBdfFile::ReadErrorMessage(TBdfFile::TReadError::TooLarge), u"ボーリングデータファイルの世代が大きすぎます(上限64MB)"_s);
}

TEST_F(TBdfFileTest, LoweredGenerationBoundRefusesWhatInflatesPastIt) {
  struct TLimit {
    // The bound is class-wide too and has to be put back on each way out of the test.
    ~TLimit() { TBdfFile::SetGenerationLimitForTest(TBdfFile::kMaxGenerationBytes); }
  } restore;
  constexpr qsizetype bound = 4096;
  TBdfFile::SetGenerationLimitForTest(bound);
  QByteArray noise;  // does not deflate: its stored size alone is past what the bound allows
  std::uint32_t state = 1;
  for (int i = 0; i < 2 * bound; ++i) {
    // Unsigned arithmetic wraps at 32 bits, which gives the same bytes in each run. The top byte
    // is taken because the low bits of such a generator repeat after a short period.
    state = state * 1103515245u + 12345u;
    noise.append(static_cast<char>(state >> 24));
  }
  // The first two contents deflate to a few bytes, so their inflated size decides. The noise has
  // 8192 bytes and stays about as long when stored, while 4096 bytes can deflate to 4110 at most,
  // so its stored size alone rules it out.
  const struct {
    const char* Name;
    QByteArray Content;
    bool Reads;
  } cases[] = {
      {"at the bound", QByteArray(bound, 'a'), true},
      {"one byte past the bound", QByteArray(bound + 1, 'a'), false},
      {"stored size past the bound's deflated bound", noise, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const QString path = PathOf(u"lowered.bdf"_s);
    ASSERT_TRUE(ZrWriteFileBytes(path, BuildContainer({THandEntry{c.Content}})));
    TBdfFile container;
    ASSERT_TRUE(container.Open(path));
    QByteArray out;
    EXPECT_EQ(container.ReadEntry(0, out), c.Reads);
    EXPECT_EQ(out.size(), c.Reads ? c.Content.size() : 0);  // nothing of a refused generation is kept
    EXPECT_TRUE(!c.Reads || out == c.Content);
    EXPECT_EQ(container.ReadError(), c.Reads ? TBdfFile::TReadError::None : TBdfFile::TReadError::TooLarge);
  }
}

TEST_F(TBdfFileTest, StoredSizeThatCannotInflateWithinTheBoundIsRefusedBeforeReading) {
  THandEntry one{"small"};
  const QByteArray good = BuildContainer({one});
  // The stored size of the record grows past what deflating the bound can give; the bytes
  // behind it are never read (the file is far smaller).
  QStringList fields = FromUtf16(good.mid(28, 378)).split(u',');
  // One more than the largest size the bound can deflate to. The file does not hold that many
  // bytes either, so the expected TooLarge, not Record, shows that this check comes before the one
  // against the end of the file.
  fields[2] = QString::number(compressBound(static_cast<uLong>(TBdfFile::kMaxGenerationBytes)) + 1, 16).toUpper().rightJustified(8, u'0');
  QByteArray image = good;
  image.replace(28, 378, Utf16(fields.join(u',')));
  const QString path = PathOf(u"stored.bdf"_s);
  ASSERT_TRUE(ZrWriteFileBytes(path, image));
  TBdfFile container;
  ASSERT_TRUE(container.Open(path));
  QByteArray out;
  EXPECT_FALSE(container.ReadEntry(0, out));
  EXPECT_EQ(container.ReadError(), TBdfFile::TReadError::TooLarge);
  // A damaged record tells that instead.
  image = good;
  image.replace(410, 8, Utf16(u"0002"_s));
  ASSERT_TRUE(ZrWriteFileBytes(path, image));
  TBdfFile damaged;
  ASSERT_TRUE(damaged.Open(path));
  EXPECT_FALSE(damaged.ReadEntry(0, out));
  EXPECT_EQ(damaged.ReadError(), TBdfFile::TReadError::Record);
}

namespace {

// The generations of a container file as their inflated contents, in index order.
std::vector<QByteArray> GenerationsOf(const QString& path) {
  std::vector<QByteArray> contents;
  TBdfFile container;
  // Open() also succeeds for a missing file, so existence is asked for first. A missing and a
  // refused file both give an empty list; the backup expected after a single save relies on the
  // first.
  if (!QFileInfo::exists(path) || !container.Open(path)) return contents;
  for (int i = 0; i < static_cast<int>(container.Entries.size()); ++i) {
    QByteArray out;
    // The placeholder keeps the positions in step with the index and makes a comparison fail
    // visibly where a generation cannot be read.
    contents.push_back(container.ReadEntry(i, out) ? out : QByteArray("<unreadable>"));
  }
  return contents;
}

// Opens, adds one generation and saves.
bool SaveOnce(const QString& path, const QByteArray& content) {
  // A new container for each save, since Save() releases the one it wrote. The chain stops at the
  // first step that fails.
  TBdfFile container;
  return container.Open(path) && container.AddEntry(content) && container.Save();
}

}  // namespace

TEST_F(TBdfFileTest, EverySaveLeavesOneGenerationAndThePreviousFileInTheBackup) {
  using G = std::vector<QByteArray>;
  const struct {
    const char* Name;
    G Saves;
    G Container;
    G Backup;
  } cases[] = {
      {"one save", {"one"}, {"one"}, {}},
      {"two saves", {"one", "two"}, {"two"}, {"one"}},
      {"three saves", {"one", "two", "three"}, {"three"}, {"two"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // A folder for each case, as a container or backup left by the case before would change what
    // the first save finds.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"boring.bdf"_s);
    for (const QByteArray& content : c.Saves) ASSERT_TRUE(SaveOnce(path, content));
    EXPECT_EQ(GenerationsOf(path), c.Container);
    // The backup goes back one save: after "one", "two", "three" it holds "two", and "one" is
    // gone.
    EXPECT_EQ(GenerationsOf(dir.filePath(u"boring.bak"_s)), c.Backup);
    TBdfFile reopened;
    ASSERT_TRUE(reopened.Open(path));
    EXPECT_EQ(reopened.Newest, 0);
    EXPECT_FALSE(reopened.Entries[0].HasDate());
  }
}

TEST_F(TBdfFileTest, DatedGenerationsOfAnotherProgramStayAndOwnDayStampsCountAsUndated) {
  // Written elsewhere: two generations with dates of their own, one without any, and one as
  // earlier builds of ours stamped theirs (the first date equal to its saved day).
  THandEntry dated{"dated"};
  dated.Saved = u"2024/03/01 09:00:00"_s;
  dated.Date1 = u"2024/03/31"_s;
  THandEntry laterDate{"fourth date"};
  laterDate.Saved = u"2024/03/02 09:00:00"_s;
  THandEntry plain{"plain"};
  plain.Saved = u"2024/03/03 09:00:00"_s;
  THandEntry stamped{"stamped"};
  stamped.Saved = u"2024/03/04 09:00:00"_s;
  // The same day as in Saved. HasDate() is true for it, but IsDated() is false, so a save drops it
  // like one without a date.
  stamped.Date1 = u"2024/03/04"_s;
  QByteArray image = BuildContainer({dated, laterDate, plain, stamped});
  // The second generation's date is its fourth one: dated too.
  QStringList fields = FromUtf16(image.mid(28 + 382, 378)).split(u',');
  // Fields 5 to 8 are the four dates. The builder writes the zero date into the last three, so the
  // line is patched: the second line starts at 28 + 382 = 410. A date in any of the four places
  // must be enough to keep a generation.
  fields[8] = u"2024/05/05"_s;
  image.replace(28 + 382, 378, Utf16(fields.join(u',')));
  const QString path = PathOf(u"foreign.bdf"_s);
  ASSERT_TRUE(ZrWriteFileBytes(path, image));

  TBdfFile container;
  ASSERT_TRUE(container.Open(path));
  ASSERT_EQ(container.Entries.size(), 4u);
  EXPECT_TRUE(container.Entries[0].IsDated());
  EXPECT_TRUE(container.Entries[1].IsDated());
  EXPECT_FALSE(container.Entries[2].IsDated());
  EXPECT_FALSE(container.Entries[3].IsDated());
  EXPECT_TRUE(container.Entries[3].HasDate());
  ASSERT_TRUE(container.AddEntry("new"));
  ASSERT_TRUE(container.Save());
  EXPECT_EQ(GenerationsOf(path), (std::vector<QByteArray>{"dated", "fourth date", "new"}));
  EXPECT_EQ(ZrReadFileBytes(PathOf(u"foreign.bak"_s)), image);
  TBdfFile reopened;
  ASSERT_TRUE(reopened.Open(path));
  EXPECT_EQ(reopened.Newest, 2);
  // The fourth date must survive the rewriting of the index line; if it were lost, the next save
  // would take the generation for an undated one and drop it.
  EXPECT_EQ(FormatDateOf(reopened.Entries[1].Date4), u"2024/05/05"_s);
  // The next save keeps the dated ones again and replaces the undated one.
  ASSERT_TRUE(SaveOnce(path, "newer"));
  EXPECT_EQ(GenerationsOf(path), (std::vector<QByteArray>{"dated", "fourth date", "newer"}));
}

TEST_F(TBdfFileTest, AFullIndexDropsTheOldestUndatedGenerationsFirstAndOtherwiseSaysWhy) {
  struct TLimits {
    ~TLimits() { TBdfFile::SetLimitsForTest(TBdfFile::kMaxEntries, TBdfFile::kMaxFileSize); }
  } restore;
  TBdfFile::SetLimitsForTest(3, TBdfFile::kMaxFileSize);
  THandEntry a{"a"}, b{"b"};
  a.Date1 = b.Date1 = u"2024/01/01"_s;
  const QString path = PathOf(u"full.bdf"_s);
  {
    // One dated generation and three added in one go: the two oldest added ones go.
    ASSERT_TRUE(ZrWriteFileBytes(path, BuildContainer({a})));
    TBdfFile container;
    ASSERT_TRUE(container.Open(path));
    // With the stored one that makes four generations for three places. The dated "a" stays, and
    // "x" goes as the oldest undated one.
    for (const char* text : {"x", "y", "z"}) ASSERT_TRUE(container.AddEntry(text));
    ASSERT_TRUE(container.Save());
    // Dropping undated generations to make room is a normal save, not an error.
    EXPECT_EQ(container.SaveError(), TBdfFile::TSaveError::None);
    EXPECT_EQ(GenerationsOf(path), (std::vector<QByteArray>{"a", "y", "z"}));
  }
  {
    // Three dated generations fill the index: the save is refused with its reason, the file stays.
    THandEntry c{"c"};
    c.Date1 = u"2024/01/01"_s;
    const QByteArray image = BuildContainer({a, b, c});
    ASSERT_TRUE(ZrWriteFileBytes(path, image));
    TBdfFile container;
    ASSERT_TRUE(container.Open(path));
    // Accepted at first: the three stored generations are weighed against the limit at Save(),
    // where no undated one is left that could make room.
    ASSERT_TRUE(container.AddEntry("new"));
    EXPECT_FALSE(container.Save());
    EXPECT_EQ(container.SaveError(), TBdfFile::TSaveError::TooManyGenerations);
    EXPECT_EQ(ZrReadFileBytes(path), image);
  }
  // The text is fixed and names 9999 even while the limit is lowered to 3.
  EXPECT_EQ(TBdfFile::SaveErrorMessage(TBdfFile::TSaveError::TooManyGenerations),
            u"日付の付いた世代が多すぎるため、ボーリングデータファイルを保存できません(上限9999世代)"_s);
  EXPECT_TRUE(TBdfFile::SaveErrorMessage(TBdfFile::TSaveError::None).isEmpty());
}

TEST_F(TBdfFileTest, NineThousandNineHundredNinetyNineGenerationsOpenAndSave) {
  const struct {
    const char* Name;
    QString Date1;  // of every generation, saved on 2024/04/01
    bool Saves;
  } cases[] = {
      {"undated", u"1899/12/30"_s, true},
      {"stamped with their saved day", u"2024/04/01"_s, true},
      {"dated by another program", u"2024/04/02"_s, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<THandEntry> entries;
    entries.reserve(9999);
    for (int i = 0; i < 9999; ++i) {
      // Each content is its own number, so reading "0" below proves that the first of the lines
      // with equal saved times was chosen.
      THandEntry entry{QByteArray::number(i)};
      entry.Date1 = c.Date1;
      entries.push_back(entry);
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(u"many.bdf"_s);
    // The index alone takes 28 + 382 * 9999 = 3819646 bytes, which still fits the eight digits of
    // the header.
    const QByteArray image = BuildContainer(entries);
    ASSERT_TRUE(ZrWriteFileBytes(path, image));
    TBdfFile container;
    ASSERT_TRUE(container.Open(path));
    ASSERT_EQ(container.Entries.size(), 9999u);
    QByteArray newest;
    ASSERT_TRUE(container.ReadEntry(container.Newest, newest));
    EXPECT_EQ(newest, "0");  // equal times: the earlier line
    ASSERT_TRUE(container.AddEntry("new"));
    // In the first two cases the 9999 stored generations count as undated and give way to the new
    // one. With 2024/04/02 they are dated, all must stay, and the new one would be number 10000.
    EXPECT_EQ(container.Save(), c.Saves);
    if (c.Saves) {
      EXPECT_EQ(GenerationsOf(path), std::vector<QByteArray>{"new"});
      EXPECT_EQ(ZrReadFileBytes(dir.filePath(u"many.bak"_s)), image);
    } else {
      EXPECT_EQ(container.SaveError(), TBdfFile::TSaveError::TooManyGenerations);
      EXPECT_EQ(ZrReadFileBytes(path), image);
    }
  }
}

TEST_F(TBdfFileTest, EachSaveReadsAsNewestWithinOneSecond) {
  // Saves within one second: the last one is the newest although the index keeps whole
  // seconds only (a dated generation stays beside them).
  const QString path = PathOf(u"saved-thrice.bdf"_s);
  THandEntry dated{"dated"};
  dated.Saved = QDateTime::currentDateTime().toString(u"yyyy/MM/dd HH:mm:ss"_s);
  dated.Date1 = u"2000/01/01"_s;
  ASSERT_TRUE(ZrWriteFileBytes(path, BuildContainer({dated})));
  // Each save drops the undated generation of the one before, so two entries are left in the end:
  // the dated one and "three".
  for (const char* text : {"one", "two", "three"}) ASSERT_TRUE(SaveOnce(path, text));
  TBdfFile reopened;
  ASSERT_TRUE(reopened.Open(path));
  ASSERT_EQ(reopened.Entries.size(), 2u);
  // Equal times would give 0, as the earlier line wins. A result of 1 therefore needs a written
  // time later than that of the kept generation, even if the clock still shows the same second.
  EXPECT_EQ(reopened.Newest, 1);
  QByteArray newest;
  ASSERT_TRUE(reopened.ReadEntry(reopened.Newest, newest));
  EXPECT_EQ(newest, "three");
}
