#pragma once
// The borehole document container (.bdf): generations of one borehole, each a zlib-compressed
// byte stream, behind a 16-byte header and a UTF-16LE index. The container knows nothing of
// XML and shows no messages: every failure is a false result for the caller to report.
//
// Layout, all text UTF-16LE without a byte-order mark:
//   0   16 bytes   D, the offset of the data area, as eight decimal digits
//   16  D - 16     index text: "0100" CR LF, then one line a generation, each ended by CR LF:
//                  id (4), offset (8 hex), size (8 hex), saved "yyyy/mm/dd hh:nn:ss", kind (1),
//                  four dates "yyyy/mm/dd", name (100, blank-padded), joined by ","
//   D   ...        records: a tag (the id as four digits, 8 bytes), then the compressed bytes
// D = 28 + 382 x n. The records stand from the last index line to the first.
//
// Usage: Open (also for a file that does not exist yet), then ReadEntry(Newest) to read, or
// AddEntry and Save to write. After a save the file is no longer open.

#include <QByteArray>
#include <QString>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

class QFile;

// One index line. Dates are days since 1899-12-30 in local time (0 = no date).
struct TBdfEntry {
  std::int32_t Id = 0;       // position in the saved index from 1; 0 when added since; -1 unreadable
  std::int64_t Offset = -1;  // of the record in the file, or of the bytes in the pending stream
  std::int64_t Size = -1;    // of the compressed stream, tag not included
  double Saved = 0;
  std::int32_t Kind = -1;    // 1 first entry of a new container, 2 added later; -1 unreadable
  double Date1 = 0;
  double Date2 = 0;
  double Date3 = 0;
  double Date4 = 0;
  QString Name;

  bool HasDate() const { return Date1 != 0 || Date2 != 0 || Date3 != 0 || Date4 != 0; }
  // Kept at a save: a generation with a date, unless its only date is the first one and that
  // is the day it was saved (how earlier builds stamped every generation they wrote; nothing
  // sets dates on purpose, so such a generation counts as undated).
  bool IsDated() const {
    if (Date2 != 0 || Date3 != 0 || Date4 != 0) return true;
    return Date1 != 0 && Date1 != std::floor(Saved);
  }
};

class TBdfFile {
 public:
  TBdfFile();
  ~TBdfFile();
  TBdfFile(const TBdfFile&) = delete;
  TBdfFile& operator=(const TBdfFile&) = delete;

  // Reads the container's header and index and keeps the file open; true also when no file
  // exists at the path (an empty container that Save creates). False for a file that cannot be
  // read, a header outside the file, a bad version line, an index line with fewer than ten
  // fields or an unreadable saved time.
  bool Open(const QString& path);
  // Why the last Open refused its file: None after one that opened, Unreadable for a file the
  // system would not open for reading (OpenSystemError() then holds the system's error number),
  // NotContainer for a file that opened but is no container.
  enum class TOpenError { None, Unreadable, NotContainer };
  TOpenError OpenError() const { return FOpenError; }
  int OpenSystemError() const { return FOpenSystemError; }
  // Inflates the generation at the position and appends it to the output. False without an open
  // file, for a position outside the list, a record outside the file, a tag that differs from
  // the id, data that does not inflate, or a generation that would inflate to more than
  // kMaxGenerationBytes, or the bound a test set (inflating stops there; a stored size that
  // cannot inflate to less is refused before anything is read). ReadError() then tells which.
  bool ReadEntry(int position, QByteArray& output);
  enum class TReadError { None, NoFile, Position, Record, Inflate, TooLarge };
  TReadError ReadError() const { return FReadError; }
  // The reason of a refused read for the user (empty for None).
  static QString ReadErrorMessage(TReadError error);
  // Compresses the input as a new generation, kept in memory until Save. It carries no dates,
  // so the save after the next one finds it only in the backup file.
  bool AddEntry(const QByteArray& input);
  // Writes the container through the safe save: the generations read from the file that are
  // dated (IsDated), then every generation added since. When that would not fit the index
  // (more than kMaxEntries generations, or a file beyond kMaxFileSize bytes) the oldest
  // undated generations are left out first; when the dated ones alone still do not fit, the
  // save is refused and SaveError() tells why. False also when a stored record cannot be
  // copied or the safe save fails; the previous file then stays.
  bool Save();
  enum class TSaveError { None, TooManyGenerations, TooLarge };
  TSaveError SaveError() const { return FSaveError; }
  // The reason of a refused save for the user (empty for None).
  static QString SaveErrorMessage(TSaveError error);

  // One index line (189 characters, without CR LF).
  static QString FormatIndexLine(const TBdfEntry& entry);

  // The largest generation that is inflated: the bound of the XML text it holds (the XML
  // loaders' own input bound). Real generations stay far below it.
  static constexpr std::int64_t kMaxGenerationBytes = 64 * 1024 * 1024;

  // What the fixed-width index can describe.
  static constexpr int kMaxEntries = 9999;
  static constexpr std::int64_t kMaxFileSize = 0xFFFFFFFFLL;
  // Tests lower the limits to reach them with small files; defaults: the two above.
  static void SetLimitsForTest(int maxEntries, std::int64_t maxFileSize);
  // The same for the bound of an inflated generation (default kMaxGenerationBytes): the fuzz
  // target lowers it, so that an input inflating past it costs milliseconds, not a second.
  static void SetGenerationLimitForTest(std::int64_t maxGenerationBytes);

  std::int32_t Version = 100;
  QString Path;
  std::vector<TBdfEntry> Entries;
  std::int32_t StoredCount = 0;
  std::int32_t Newest = -1;

 private:
  void Clear();
  // Mode 0 reading, 2 reading and writing, 1 writing.
  bool OpenStream(int mode);
  void ReleaseFile();
  // Reads `size` bytes at `offset` of the open file when they lie inside it.
  bool ReadFileBytes(std::int64_t offset, std::int64_t size, QByteArray& bytes);

  std::shared_ptr<QFile> FFile;
  std::shared_ptr<QByteArray> FPending;
  TReadError FReadError = TReadError::None;
  TSaveError FSaveError = TSaveError::None;
  TOpenError FOpenError = TOpenError::None;
  int FOpenSystemError = 0;
};
