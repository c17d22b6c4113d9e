#pragma once
// ZIP archives: the archive class the core-photo containers are read and rewritten through.
//
// An archive is opened either for reading an existing file or for writing a new one. Reading
// lists the entries in the order of the central directory with their names as stored (UTF-8
// when the language-encoding flag says so, otherwise read as code page 437 unless they are
// valid UTF-8) and inflates an entry whole, checking its CRC. Writing adds entries with the
// compression method asked for, their names stored in UTF-8 (with general-purpose bit 11 for
// names beyond ASCII), without file attributes; Close writes the central directory. Names are
// never looked up here: the callers compare them with their own loop.
//
// No operation throws; failures are false results. Main thread only.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>

struct zip;

class TZipFile {
 public:
  enum TZipMode { zmClosed, zmRead, zmWrite };

  TZipFile();
  ~TZipFile();  // discards an archive still open for writing; touches no other file
  TZipFile(const TZipFile&) = delete;
  TZipFile& operator=(const TZipFile&) = delete;

  // Closes what is open, then opens the file: zmRead an existing ZIP archive, zmWrite a new,
  // empty archive replacing the file's content when Close succeeds. False leaves it closed.
  bool Open(const QString& path, TZipMode mode);
  // Reading: forgets the archive. Writing: writes the archive to its file (an archive without
  // entries is written as its bare end record); false when that fails. True when closed.
  bool Close();
  // The system's error (an errno value) that made the last Close fail, 0 when it told none or
  // Close succeeded: the library removes its file of a refused write, so the folder alone no
  // longer shows why (a disk that was full has room again).
  int CloseError() const { return FCloseError; }
  // Closes without writing anything.
  void Discard();

  TZipMode Mode() const { return FMode; }
  bool IsOpen() const { return FMode != zmClosed; }

  // The entry names in central-directory order (empty when closed).
  const QStringList& FileNames() const { return FNames; }
  int FileCount() const { return static_cast<int>(FNames.size()); }

  // The largest inflated entry Read takes unless told otherwise: one photograph.
  static constexpr qint64 kDefaultReadLimit = qint64{256} * 1024 * 1024;

  // The whole inflated content of entry `index`; false for an index out of range, an
  // encrypted entry, a method the reader lacks, damaged data or a wrong CRC, and for an entry
  // that inflates to more than `limit` bytes: its stored size is checked first, and since that
  // size may lie, inflating stops as soon as the content passes the limit. `data` is
  // untouched on failure.
  bool Read(int index, QByteArray& data, qint64 limit = kDefaultReadLimit);
  // Why the last Read refused an entry too large, naming the entry; empty after any other
  // outcome.
  const QString& ErrorText() const { return FErrorText; }
  // Adds an entry holding `data` under `name` with the method (0 stored, 8 deflate).
  bool Add(const QByteArray& data, const QString& name, std::uint16_t method = 8);

 private:
  zip* FArchive = nullptr;
  TZipMode FMode = zmClosed;
  QString FPath;
  QStringList FNames;
  QString FErrorText;
  int FCloseError = 0;
};
