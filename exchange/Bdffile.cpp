/*
 * Reads and writes a container file holding compressed generations of a document. It starts with a
 * 16-byte header giving the data offset, followed by a fixed-width UTF-16 index and records of a
 * tag and a zlib stream. Open loads only the index and keeps the file open, and ReadEntry fetches
 * and inflates one record on demand. AddEntry compresses into a memory buffer, and Save builds a
 * complete new image from the dated old records and the added ones. In Entries, the first
 * StoredCount items belong to the file and the rest to that buffer, a split the other methods
 * depend on.
 */
#include "Bdffile.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTime>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <limits>
#include <new>
#include <string>

#include <zlib.h>

#include "Boriohelper.h"
#include "Gevsavebytempfile.h"
#include "ZrDateTime.h"

using namespace Qt::StringLiterals;

namespace {

// Eight UTF-16 characters of two bytes. The tag before each record has four.
constexpr qint64 kHeaderSize = 16;
constexpr qint64 kTagSize = 8;
constexpr qint64 kVersionLineBytes = 12;  // "0100" CR LF
// The widths are 4 + 8 + 8 + 19 + 1 + 4 * 10 + 100 = 180 characters, and nine commas make 189.
// With CR LF that is 191 characters of two bytes, 382. FormatIndexLine must keep to this sum,
// because Save computes the data offset from it.
constexpr qint64 kIndexLineBytes = 382;   // 189 characters and CR LF
constexpr int kNameWidth = 100;

// Variables rather than the constants themselves, so that tests can reach the limits with small
// files.
int gMaxEntries = TBdfFile::kMaxEntries;
std::int64_t gMaxFileSize = TBdfFile::kMaxFileSize;
std::int64_t gMaxGenerationBytes = TBdfFile::kMaxGenerationBytes;

// Accepts plain digits only, with no sign or blank. Nine digits at most keep the value within an
// int, so the multiplication cannot overflow.
bool ParseNumber(QStringView text, int& value) {
  if (text.isEmpty() || text.size() > 9) return false;
  value = 0;
  for (const QChar c : text) {
    if (c < u'0' || c > u'9') return false;
    value = value * 10 + (c.unicode() - u'0');
  }
  return true;
}

// "yyyy/mm/dd", the number of digits free.
bool ParseDatePart(QStringView text, QDate& date) {
  const QList<QStringView> parts = text.split(u'/');
  if (parts.size() != 3) return false;
  int y = 0, m = 0, d = 0;
  if (!ParseNumber(parts[0], y) || !ParseNumber(parts[1], m) || !ParseNumber(parts[2], d)) return false;
  // QDate itself turns down impossible days: 2023/2/30 has three readable numbers but gives an
  // invalid date.
  date = QDate(y, m, d);
  return date.isValid();
}

// On failure `value` is left as it was, so the caller has to set its own fallback.
bool ParseDate(const QString& text, double& value) {
  QDate date;
  if (!ParseDatePart(QStringView(text).trimmed(), date)) return false;
  value = ZrDateTimeValue(date, QTime(0, 0));
  return true;
}

// "yyyy/mm/dd hh:nn:ss"; the time may be left out, the seconds too.
bool ParseDateTime(const QString& text, double& value) {
  const QString trimmed = text.trimmed();
  const qsizetype blank = trimmed.indexOf(u' ');
  QDate date;
  // Without a blank the whole text is the date and the time stays 00:00:00.
  if (!ParseDatePart(QStringView(trimmed).left(blank < 0 ? trimmed.size() : blank), date)) return false;
  QTime time(0, 0);
  if (blank >= 0) {
    // Trimmed again after the first blank, so several blanks between date and time are accepted.
    const QList<QStringView> parts = QStringView(trimmed).sliced(blank + 1).trimmed().split(u':');
    if (parts.size() < 2 || parts.size() > 3) return false;
    int h = 0, m = 0, s = 0;
    if (!ParseNumber(parts[0], h) || !ParseNumber(parts[1], m)) return false;
    if (parts.size() == 3 && !ParseNumber(parts[2], s)) return false;
    // Hours, minutes and seconds out of range, such as 24:00, make the QTime invalid and the text
    // is refused.
    time = QTime(h, m, s);
    if (!time.isValid()) return false;
  }
  value = ZrDateTimeValue(date, time);
  return true;
}

QString FormatDate(double value) {
  QDate date;
  QTime time;
  ZrSplitDateTimeValue(value, date, time);
  return u"%1/%2/%3"_s.arg(date.year(), 4, 10, QChar(u'0')).arg(date.month(), 2, 10, QChar(u'0')).arg(date.day(), 2, 10, QChar(u'0'));
}

QString FormatDateTime(double value) {
  QDate date;
  QTime time;
  ZrSplitDateTimeValue(value, date, time);
  return FormatDate(value) + u' ' +
         u"%1:%2:%3"_s.arg(time.hour(), 2, 10, QChar(u'0')).arg(time.minute(), 2, 10, QChar(u'0')).arg(time.second(), 2, 10, QChar(u'0'));
}

double Now() {
  const QDateTime now = QDateTime::currentDateTime();
  return ZrDateTimeValue(now.date(), now.time());
}

// Decimal text; -1 when it is not a number.
std::int64_t DecimalOrMinusOne(const QString& text) {
  std::int32_t value = 0;
  return ParseBorInt(text, value) ? value : -1;
}

// Hexadecimal text (digits only); -1 when it is not one or does not fit.
std::int64_t HexOrMinusOne(const QString& text) {
  // Sixteen digits are the most that fit in 64 bits. "0000017E" gives 382.
  if (text.isEmpty() || text.size() > 16) return -1;
  std::string digits;
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    const bool hex = (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
    if (!hex) return -1;
    digits.push_back(static_cast<char>(u));
  }
  std::uint64_t value = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
  if (ec != std::errc() || end != digits.data() + digits.size()) return -1;
  // Offsets and sizes are signed, so the upper half of the unsigned range is refused instead of
  // turning negative.
  if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return -1;
  return static_cast<std::int64_t>(value);
}

// Removes the padding that FormatIndexLine puts after a name, along with control characters at
// either end. Blanks inside the text stay, and a text of blanks alone becomes empty.
QString TrimBlanksAndControls(const QString& text) {
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && text[first].unicode() <= u' ') ++first;
  while (last > first && text[last - 1].unicode() <= u' ') --last;
  return text.mid(first, last - first);
}

// Takes CR LF, a lone CR or a lone LF as a line end. An end at the very close of the text adds no
// empty line, so "0100", CR LF, "A", CR LF gives two lines. An empty line in between is kept, and
// Open then refuses it for its missing fields.
QStringList SplitIndexLines(const QString& text) {
  QStringList lines;
  qsizetype start = 0;
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    if (text[i] == u'\r' || text[i] == u'\n') {
      lines.append(text.mid(start, i - start));
      if (text[i] == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
      start = i + 1;
    }
  }
  if (start < n) lines.append(text.mid(start));
  return lines;
}

// Writes the low byte first by hand, so the file is the same whatever the byte order of the
// machine. No byte order mark is added, as the fixed offsets leave no room for one.
QByteArray Utf16Bytes(const QString& text) {
  QByteArray bytes;
  bytes.reserve(text.size() * 2);
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    bytes.append(static_cast<char>(u & 0xFF));
    bytes.append(static_cast<char>(u >> 8));
  }
  return bytes;
}

QString Utf16Text(const QByteArray& bytes) {
  QString text;
  const qsizetype n = bytes.size() / 2;
  text.reserve(n);
  for (qsizetype i = 0; i < n; ++i) {
    // The cast to an unsigned byte matters: a negative char would be sign-extended and overwrite
    // the high byte. A single odd byte at the end is ignored.
    const auto lo = static_cast<std::uint8_t>(bytes[2 * i]);
    const auto hi = static_cast<std::uint8_t>(bytes[2 * i + 1]);
    text.append(QChar(static_cast<char16_t>(lo | (hi << 8))));
  }
  return text;
}

// The width is a minimum, and a longer number is not cut. 410 in width 8 and base 10 gives
// "00000410".
QString Padded(std::int64_t value, int width, int base) {
  return QString::number(value, base).toUpper().rightJustified(width, u'0');
}

// Inflates the whole zlib stream, stopping as soon as it would give more than `limit` bytes
// (`tooLarge` then true): nothing beyond the limit is ever held in memory.
bool Inflate(const QByteArray& input, QByteArray& output, qsizetype limit, bool& tooLarge) {
  tooLarge = false;
  // zlib counts its input in a uInt, so a larger size would be cut short in the conversion below.
  if (static_cast<std::uint64_t>(input.size()) > std::numeric_limits<uInt>::max()) return false;
  z_stream zs{};
  if (inflateInit2(&zs, 15) != Z_OK) return false;
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.constData()));
  zs.avail_in = static_cast<uInt>(input.size());
  // The data gathers here and reaches `output` only when the stream is complete, so a damaged
  // stream leaves the caller's bytes unchanged.
  QByteArray inflated;
  char buffer[64 * 1024];
  int status = Z_OK;
  while (status == Z_OK) {
    zs.next_out = reinterpret_cast<Bytef*>(buffer);
    zs.avail_out = sizeof buffer;
    status = inflate(&zs, Z_NO_FLUSH);
    if (status != Z_OK && status != Z_STREAM_END) break;
    const auto produced = static_cast<qsizetype>(sizeof buffer - zs.avail_out);
    // Compared as a remainder so that no sum can overflow. With a limit of 100 and 90 bytes held,
    // 10 more are accepted and 11 are not.
    if (produced > limit - inflated.size()) {
      tooLarge = true;
      // The excess may arrive in the same call that reports the end of the stream. Overwriting the
      // status keeps the check after the loop from taking it for a success.
      status = Z_BUF_ERROR;
      break;
    }
    inflated.append(buffer, produced);
    // The input is used up and the buffer still has room, so inflate has nothing left to give. A
    // full buffer is different: more output may be waiting, and the loop goes round again.
    if (status == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) {
      status = Z_BUF_ERROR;  // the stream stops before its end
      break;
    }
  }
  inflateEnd(&zs);
  if (status != Z_STREAM_END) return false;
  output.append(inflated);
  return true;
}

bool Deflate(const QByteArray& input, QByteArray& output) {
  // compressBound is the largest size the result can have, so one call is enough. `length` goes in
  // as the room available and comes out as the real size, to which the buffer is then cut.
  uLongf length = compressBound(static_cast<uLong>(input.size()));
  QByteArray compressed(static_cast<qsizetype>(length), Qt::Uninitialized);
  if (compress2(reinterpret_cast<Bytef*>(compressed.data()), &length,
                reinterpret_cast<const Bytef*>(input.constData()), static_cast<uLong>(input.size()),
                Z_DEFAULT_COMPRESSION) != Z_OK)
    return false;
  compressed.truncate(static_cast<qsizetype>(length));
  output = compressed;
  return true;
}

}  // namespace

TBdfFile::TBdfFile() : FPending(std::make_shared<QByteArray>()) {}

TBdfFile::~TBdfFile() = default;

// The limits are shared by all objects of the process, so a test that lowers them has to put them
// back.
void TBdfFile::SetLimitsForTest(int maxEntries, std::int64_t maxFileSize) {
  gMaxEntries = maxEntries;
  gMaxFileSize = maxFileSize;
}

void TBdfFile::SetGenerationLimitForTest(std::int64_t maxGenerationBytes) { gMaxGenerationBytes = maxGenerationBytes; }

// Forgets the entries, the open file and the added data, but not Path or the last errors. The
// buffer is replaced rather than emptied, so another holder of the old pointer keeps its bytes.
void TBdfFile::Clear() {
  Entries.clear();
  StoredCount = 0;
  Newest = -1;
  ReleaseFile();
  FPending = std::make_shared<QByteArray>();
}

// The QFile closes when its last shared owner lets go.
void TBdfFile::ReleaseFile() { FFile.reset(); }

// 2 opens for reading and writing, 1 for writing, and other numbers for reading. FFile changes
// only after a successful open, so a failure keeps the previous one.
bool TBdfFile::OpenStream(int mode) {
  auto file = std::make_shared<QFile>(Path);
  QIODevice::OpenMode openMode = QIODevice::ReadOnly;
  if (mode == 2) openMode = QIODevice::ReadWrite;
  else if (mode == 1) openMode = QIODevice::WriteOnly;
  if (!file->open(openMode)) return false;
  FFile = std::move(file);
  return true;
}

bool TBdfFile::ReadFileBytes(std::int64_t offset, std::int64_t size, QByteArray& bytes) {
  if (!FFile || offset < 0 || size < 0) return false;
  // The range is checked against the real file size before anything is allocated, so a damaged
  // index cannot ask for a huge block. The subtraction avoids the overflow that offset + size
  // could give.
  const std::int64_t fileSize = FFile->size();
  if (offset > fileSize || size > fileSize - offset) return false;
  if (!FFile->seek(offset)) return false;
  try {
    bytes = FFile->read(size);
  } catch (const std::bad_alloc&) {
    return false;
  }
  // A short read counts as a failure, so callers do not see partial data.
  return bytes.size() == size;
}

bool TBdfFile::Open(const QString& path) {
  Clear();
  Path = path;
  FOpenError = TOpenError::None;
  FOpenSystemError = 0;
  const QFileInfo info(path);
  // A path that does not exist yet is a success with no entries and no open file. AddEntry and
  // Save can then create it.
  if (!info.exists()) return true;
  // Cleared so that an error number left by an earlier call is not reported as the reason.
  errno = 0;
  if (!OpenStream(0)) {
    // A folder opens and is then turned down by Qt, with no error number of the system's.
    FOpenError = TOpenError::Unreadable;
    FOpenSystemError = errno != 0 ? errno : info.isDir() ? EISDIR : EIO;
    return false;
  }
  FOpenError = TOpenError::NotContainer;  // until the index has been read

  QByteArray header;
  if (!ReadFileBytes(0, kHeaderSize, header)) return false;
  const std::int64_t dataOffset = DecimalOrMinusOne(Utf16Text(header));
  // Covers two cases: an offset inside the header, and the -1 of a header that is not a number.
  if (dataOffset - kHeaderSize < 0) return false;
  // The index must lie inside the file: nothing is read on the word of a bogus header.
  QByteArray indexBytes;
  if (!ReadFileBytes(kHeaderSize, dataOffset - kHeaderSize, indexBytes)) return false;
  const QStringList lines = SplitIndexLines(Utf16Text(indexBytes));
  // The first index line is the format version, "0100", and other numbers are refused.
  if (lines.isEmpty() || DecimalOrMinusOne(lines[0]) != 100) return false;

  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QStringList fields = lines[i].split(u',');
    TBdfEntry entry;
    // Too few fields or an unreadable save time rejects the whole file, since the save time
    // decides which generation is the newest. Unreadable values in the other fields only get a
    // fallback.
    if (fields.size() < 10 || !ParseDateTime(fields[3], entry.Saved)) {
      ReleaseFile();
      Entries.clear();
      return false;
    }
    entry.Id = static_cast<std::int32_t>(DecimalOrMinusOne(fields[0]));
    entry.Offset = HexOrMinusOne(fields[1]);
    entry.Size = HexOrMinusOne(fields[2]);
    const std::int64_t kind = DecimalOrMinusOne(fields[4]);
    entry.Kind = (kind >= 1 && kind <= 3) ? static_cast<std::int32_t>(kind) : -1;
    double* dates[] = {&entry.Date1, &entry.Date2, &entry.Date3, &entry.Date4};
    for (int d = 0; d < 4; ++d) {
      // A date that does not read becomes 0, so one bad date does not cost the generation.
      if (!ParseDate(fields[5 + d], *dates[d])) *dates[d] = 0;
    }
    entry.Name = TrimBlanksAndControls(fields[9]);
    Entries.push_back(entry);
  }

  StoredCount = static_cast<std::int32_t>(Entries.size());
  Newest = -1;
  double newest = 0.0;
  for (size_t i = 0; i < Entries.size(); ++i) {
    // Strictly greater, so of equal times the earlier line wins. AddEntry avoids such ties for
    // this reason. Newest stays -1 when there is no entry with a time above zero.
    if (Entries[i].Saved > newest) {
      newest = Entries[i].Saved;
      Newest = static_cast<std::int32_t>(i);
    }
  }
  FOpenError = TOpenError::None;
  return true;
}

// The error is set to the cause of the next possible failure before each stage, so an early return
// already carries the right reason.
bool TBdfFile::ReadEntry(int position, QByteArray& output) {
  FReadError = TReadError::NoFile;
  if (!FFile) return false;
  // Only generations read from the file have a record in it.
  FReadError = TReadError::Position;
  if (position < 0 || position >= StoredCount || position >= static_cast<int>(Entries.size())) return false;
  const TBdfEntry& entry = Entries[static_cast<size_t>(position)];
  FReadError = TReadError::Record;
  QByteArray tag;
  if (!ReadFileBytes(entry.Offset, kTagSize, tag)) return false;
  // The tag repeats the entry's number. A mismatch shows that the offset does not lead to this
  // entry's record.
  if (DecimalOrMinusOne(Utf16Text(tag)) != entry.Id) return false;
  // A zlib stream longer than the bound of its deflated form cannot inflate to less than the
  // largest generation read: it is refused on its stored size.
  if (entry.Size > static_cast<std::int64_t>(compressBound(static_cast<uLong>(gMaxGenerationBytes)))) {
    FReadError = TReadError::TooLarge;
    return false;
  }
  QByteArray compressed;
  // The stored size excludes the 8-byte tag, so the data starts after it. A negative offset or
  // size from an unreadable field is refused by ReadFileBytes.
  if (!ReadFileBytes(entry.Offset + kTagSize, entry.Size, compressed)) return false;
  FReadError = TReadError::Inflate;
  try {
    bool tooLarge = false;
    // The result is appended to `output`, so a caller who wants only this generation must pass an
    // empty array.
    const bool inflated = Inflate(compressed, output, static_cast<qsizetype>(gMaxGenerationBytes), tooLarge);
    if (tooLarge) FReadError = TReadError::TooLarge;
    if (inflated) FReadError = TReadError::None;
    return inflated;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

// The text is empty for None and also for a value outside the enumeration.
QString TBdfFile::SaveErrorMessage(TSaveError error) {
  switch (error) {
    case TSaveError::None: return QString();
    case TSaveError::TooManyGenerations:
      return u"日付の付いた世代が多すぎるため、ボーリングデータファイルを保存できません(上限9999世代)"_s;
    case TSaveError::TooLarge:
      return u"日付の付いた世代が大きすぎるため、ボーリングデータファイルを保存できません(上限4GB)"_s;
  }
  return QString();
}

QString TBdfFile::ReadErrorMessage(TReadError error) {
  switch (error) {
    case TReadError::None: return QString();
    case TReadError::NoFile: return u"ボーリングデータファイルが開かれていません"_s;
    case TReadError::Position: return u"ボーリングデータファイルに読み込める世代がありません"_s;
    case TReadError::Record: return u"ボーリングデータファイルの世代が壊れています"_s;
    case TReadError::Inflate: return u"ボーリングデータファイルの世代を展開できません"_s;
    case TReadError::TooLarge: return u"ボーリングデータファイルの世代が大きすぎます(上限64MB)"_s;
  }
  return QString();
}

bool TBdfFile::AddEntry(const QByteArray& input) {
  // Counts only the generations added since the last load or save. Stored ones are left out,
  // because Save may still drop those without dates.
  if (static_cast<std::int64_t>(Entries.size()) - StoredCount >= gMaxEntries) return false;
  try {
    QByteArray compressed;
    if (!Deflate(input, compressed)) return false;
    // Data that is over the file limit on its own could not be saved, so it is refused before it
    // is queued.
    if (static_cast<std::int64_t>(compressed.size()) > gMaxFileSize) return false;
    TBdfEntry entry;
    entry.Saved = Now();
    // The index keeps whole seconds and a tie goes to the earlier line: a generation added
    // within the second of the newest one is stamped one second later, so it reads as newest.
    const auto writtenSecond = [](double value) { return std::llround(value * 86400000.0) / 1000; };
    // Times are in days, and 86400000 turns them into milliseconds. Rounding there before cutting
    // to seconds keeps a tiny error in the double from losing a whole second.
    double latest = 0.0;
    for (const TBdfEntry& other : Entries) latest = std::max(latest, other.Saved);
    // With the newest at 12:00:05, an addition at 12:00:05.4 is stamped 12:00:06. A clock that has
    // been set back gives the newest time plus one second as well.
    if (latest > 0.0 && writtenSecond(entry.Saved) <= writtenSecond(latest))
      entry.Saved = static_cast<double>(writtenSecond(latest) + 1) / 86400.0;
    // A new generation carries no dates: the next save drops it, leaving it in the backup.
    entry.Kind = Entries.empty() ? 1 : 2;
    entry.Id = 0;
    // A position in FPending, not in the file, until Save assigns the real one. The Id stays 0
    // until then too.
    entry.Offset = FPending->size();
    entry.Size = compressed.size();
    FPending->append(compressed);
    // The entry is listed last, after its bytes are stored. A failure before this leaves at most
    // unused bytes in the buffer, not an entry without data.
    Entries.push_back(entry);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

QString TBdfFile::FormatIndexLine(const TBdfEntry& entry) {
  // Every field keeps its width, so that the data offset follows from the number of lines;
  // a kind that did not read as 1 to 3 is written as 0 and reads back as unknown again.
  const std::int32_t kind = entry.Kind >= 0 && entry.Kind <= 9 ? entry.Kind : 0;
  // Longer names are cut and shorter ones filled with blanks, so the field has exactly 100
  // characters. Open removes the blanks again.
  QString name = entry.Name.left(kNameWidth);
  name = name.leftJustified(kNameWidth, u' ');
  const std::int32_t id = entry.Id >= 0 && entry.Id <= 9999 ? entry.Id : 0;
  QStringList fields{Padded(id, 4, 10),
                     Padded(entry.Offset, 8, 16),
                     Padded(entry.Size, 8, 16),
                     FormatDateTime(entry.Saved),
                     QString::number(kind),
                     FormatDate(entry.Date1),
                     FormatDate(entry.Date2),
                     FormatDate(entry.Date3),
                     FormatDate(entry.Date4),
                     name};
  return fields.join(u',');
}

// Works in stages: choose the entries to keep, fit them into the limits, lay out the offsets,
// build the image in memory and only then write it. Up to the write, a failure leaves the file on
// disk and the entry list as they were.
bool TBdfFile::Save() {
  // Entry is a copy that receives its new number and offset. Source keeps the old position of the
  // data, which would otherwise be lost once the offset is replaced.
  struct TKept {
    TBdfEntry Entry;
    bool FromFile;
    std::int64_t Source;
  };
  FSaveError = TSaveError::None;
  std::vector<TKept> kept;
  const std::int64_t fileSize = FFile ? FFile->size() : -1;
  for (size_t i = 0; i < Entries.size(); ++i) {
    const TBdfEntry& entry = Entries[i];
    const bool stored = static_cast<std::int32_t>(i) < StoredCount;
    // Stored generations without dates end here, whereas added ones are kept even without dates.
    if (stored && !entry.IsDated()) continue;
    // A stored record's data begins after its tag, while data in FPending has no tag.
    TKept k{entry, stored, stored ? entry.Offset + kTagSize : entry.Offset};
    // Every record to copy must lie inside its source before anything is allocated for it.
    if (entry.Size < 0 || k.Source < 0) return false;
    if (stored) {
      if (fileSize < 0 || entry.Offset < 0 || k.Source > fileSize || entry.Size > fileSize - k.Source) return false;
    } else if (k.Source > FPending->size() || entry.Size > FPending->size() - k.Source) {
      return false;
    }
    kept.push_back(k);
  }

  // What the fixed-width index can describe: at most gMaxEntries generations in a file of at
  // most gMaxFileSize bytes. When more are kept, the oldest undated generations go first (the
  // last one, the save's own, always stays); dated ones are never dropped.
  const auto fileEnd = [&kept] {
    std::int64_t end = kHeaderSize + kVersionLineBytes + kIndexLineBytes * static_cast<std::int64_t>(kept.size());
    for (const TKept& k : kept) end += kTagSize + k.Entry.Size;
    return end;
  };
  const auto fits = [&] { return static_cast<std::int64_t>(kept.size()) <= gMaxEntries && fileEnd() <= gMaxFileSize; };
  // After an erase the next entry moves into place i, so i advances only past dated ones. The
  // condition i + 1 < size protects the last entry.
  for (size_t i = 0; !fits() && i + 1 < kept.size();) {
    if (kept[i].Entry.IsDated()) {
      ++i;
    } else {
      kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  // Still too many after the loop means that only dated generations and the last one are left, so
  // saving is refused rather than dropping one of them.
  if (static_cast<std::int64_t>(kept.size()) > gMaxEntries) {
    FSaveError = TSaveError::TooManyGenerations;
    return false;
  }
  if (fileEnd() > gMaxFileSize) {
    FSaveError = TSaveError::TooLarge;
    return false;
  }
  const auto n = static_cast<std::int64_t>(kept.size());

  // For two entries this is 16 + 12 + 2 * 382 = 792.
  const std::int64_t dataOffset = kHeaderSize + kVersionLineBytes + kIndexLineBytes * n;
  for (std::int64_t i = 0; i < n; ++i) kept[static_cast<size_t>(i)].Entry.Id = static_cast<std::int32_t>(i + 1);
  std::int64_t end = dataOffset;
  // Records are laid out from the last entry to the first, so the latest lies directly after the
  // index. With two entries of 100 and 50 bytes, the second starts at 792 and the first at 792 + 8
  // + 50 = 850.
  for (std::int64_t i = n - 1; i >= 0; --i) {
    TBdfEntry& entry = kept[static_cast<size_t>(i)].Entry;
    entry.Offset = end;
    end += kTagSize + entry.Size;
  }

  QByteArray image;
  try {
    // The final size is known, so memory is claimed once. If there is not enough, the save fails
    // here, before the file is touched.
    image.reserve(static_cast<qsizetype>(end));
    image.append(Utf16Bytes(Padded(dataOffset, 8, 10)));
    QString index = Padded(Version, 4, 10) + u"\r\n"_s;
    for (const TKept& k : kept) index += FormatIndexLine(k.Entry) + u"\r\n"_s;
    image.append(Utf16Bytes(index));
    // Confirms that the fields kept their widths. A longer field would shift the data away from
    // the offsets just written into the index.
    if (image.size() != dataOffset) return false;
    // Must run in the same reverse order as the layout loop above, or the offsets would point to
    // the wrong records.
    for (std::int64_t i = n - 1; i >= 0; --i) {
      const TKept& k = kept[static_cast<size_t>(i)];
      image.append(Utf16Bytes(Padded(k.Entry.Id, 4, 10)));
      if (k.FromFile) {
        QByteArray bytes;
        // Old records are copied in compressed form from the file that is still open, which is why
        // it is released only after this loop.
        if (!ReadFileBytes(k.Source, k.Entry.Size, bytes)) return false;
        image.append(bytes);
      } else {
        image.append(FPending->constData() + k.Source, static_cast<qsizetype>(k.Entry.Size));
      }
    }
  } catch (const std::bad_alloc&) {
    return false;
  }

  // The image now holds all that is needed from the old file, so its handle is given up before
  // Path is rewritten.
  ReleaseFile();
  // False also without a setting store; nothing is written then.
  if (!SaveStreamFile(image, Path)) return false;

  // The list now mirrors the new file, with offsets in it instead of in FPending. No file is open
  // at this point, so ReadEntry answers NoFile until one is opened again.
  Entries.clear();
  for (const TKept& k : kept) Entries.push_back(k.Entry);
  StoredCount = static_cast<std::int32_t>(Entries.size());
  // The entry added last comes last in the list, and an empty list gives -1, the same "none" that
  // Open uses.
  Newest = StoredCount - 1;
  return true;
}
