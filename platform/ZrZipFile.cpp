/*
 * Reads or writes one ZIP archive at a time through a libzip handle. Open sets the handle, mode,
 * path and name list together, and Read and Add test the mode before they touch the handle. In
 * write mode the name list doubles as the record of whether anything was added, which Close needs
 * to handle an empty archive. Added data is held in memory until Close has libzip write the file;
 * Discard, also run by Open and the destructor, drops it unwritten.
 */
#include "ZrZipFile.h"

#include <QFile>

#include <zip.h>

#include <cstdlib>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace {

// The end-of-central-directory record of an archive without entries.
QByteArray EmptyArchiveBytes() {
  // The record is 22 bytes long when it has no comment. After the four signature bytes all fields
  // stay zero: no entries, and a directory of size 0 at offset 0.
  QByteArray bytes(22, '\0');
  bytes[0] = 'P';
  bytes[1] = 'K';
  bytes[2] = 5;
  bytes[3] = 6;
  return bytes;
}

}  // namespace

TZipFile::TZipFile() = default;

TZipFile::~TZipFile() { Discard(); }

bool TZipFile::Open(const QString& path, TZipMode mode) {
  Discard();
  if (mode == zmClosed) return false;
  const QByteArray native = QFile::encodeName(path);
  int error = 0;
  const int flags = mode == zmRead ? ZIP_RDONLY : (ZIP_CREATE | ZIP_TRUNCATE);
  zip* archive = zip_open(native.constData(), flags, &error);
  if (archive == nullptr) return false;
  QStringList names;
  if (mode == zmRead) {
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0) {
      zip_discard(archive);
      return false;
    }
    names.reserve(static_cast<qsizetype>(count));
    for (zip_int64_t i = 0; i < count; ++i) {
      // A missing name still takes a place as an empty string, so that a position in FNames stays
      // equal to libzip's entry index, on which Read relies.
      const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
      names.append(name != nullptr ? QString::fromUtf8(name) : QString());
    }
  }
  FArchive = archive;
  FMode = mode;
  FPath = path;
  FNames = std::move(names);
  return true;
}

bool TZipFile::Close() {
  FCloseError = 0;
  if (FArchive == nullptr) return true;
  // The members are reset before the outcome is known, so the object is closed even when writing
  // fails. Hence the mode and emptiness are saved first.
  zip* archive = FArchive;
  const bool writing = FMode == zmWrite;
  const bool empty = FNames.isEmpty();
  FArchive = nullptr;
  FMode = zmClosed;
  FNames.clear();
  if (!writing) {
    zip_discard(archive);
    return true;
  }
  if (zip_close(archive) != 0) {
    // A failed zip_close leaves the handle allocated: its error must be read before zip_discard
    // frees it.
    const zip_error_t* error = zip_get_error(archive);
    if (zip_error_system_type(error) == ZIP_ET_SYS) FCloseError = zip_error_code_system(error);
    zip_discard(archive);
    return false;
  }
  // The library removes the file of an archive left without entries; it becomes a valid
  // empty archive instead.
  if (empty) {
    QFile file(FPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const QByteArray bytes = EmptyArchiveBytes();
    if (file.write(bytes) != bytes.size()) return false;
    if (!file.flush()) return false;
  }
  return true;
}

void TZipFile::Discard() {
  if (FArchive != nullptr) zip_discard(FArchive);
  FArchive = nullptr;
  FMode = zmClosed;
  FNames.clear();
}

bool TZipFile::Read(int index, QByteArray& data, qint64 limit) {
  FErrorText.clear();
  if (FMode != zmRead || index < 0 || index >= FileCount()) return false;
  const zip_uint64_t at = static_cast<zip_uint64_t>(index);
  auto refuse = [this, index, limit] {
    FErrorText = u"「%1」は展開すると上限の %2 バイトを超えるため、読み込みません。"_s.arg(
        FNames[index], QString::number(limit));
    return false;
  };
  zip_stat_t stat;
  zip_stat_init(&stat);
  qint64 expected = 0;
  if (zip_stat_index(FArchive, at, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) != 0) {
    if (stat.size > static_cast<zip_uint64_t>(limit)) return refuse();
    expected = static_cast<qint64>(stat.size);
  }
  zip_file_t* file = zip_fopen_index(FArchive, at, 0);
  if (file == nullptr) return false;
  QByteArray content;
  content.reserve(static_cast<qsizetype>(expected));
  char buffer[65536];
  bool ok = true;
  bool tooLarge = false;
  for (;;) {
    // With a limit of 100000 and 65536 bytes already held, a chunk above 34464 is refused before
    // it is appended.
    const zip_int64_t got = zip_fread(file, buffer, sizeof buffer);
    if (got < 0) {
      ok = false;
      break;
    }
    if (got == 0) break;
    // The stored size may lie: the running count keeps the limit all the same.
    if (got > limit - content.size()) {
      ok = false;
      tooLarge = true;
      break;
    }
    content.append(buffer, static_cast<qsizetype>(got));
  }
  if (zip_fclose(file) != 0) ok = false;
  // The refusal waits until here so that the entry is closed on this path too.
  if (tooLarge) return refuse();
  if (!ok) return false;
  data = std::move(content);
  return true;
}

bool TZipFile::Add(const QByteArray& data, const QString& name, std::uint16_t method) {
  if (FMode != zmWrite) return false;
  // The source copies the bytes, so the archive does not depend on `data` until Close.
  void* copy = nullptr;
  if (!data.isEmpty()) {
    copy = std::malloc(static_cast<std::size_t>(data.size()));
    if (copy == nullptr) return false;
    std::memcpy(copy, data.constData(), static_cast<std::size_t>(data.size()));
  }
  // The final 1 hands the copy to the source, which frees it; it is freed by hand only when no
  // source was made.
  zip_source_t* source = zip_source_buffer(FArchive, copy, static_cast<zip_uint64_t>(data.size()), 1);
  if (source == nullptr) {
    std::free(copy);
    return false;
  }
  const QByteArray utf8 = name.toUtf8();
  // On success the archive owns the source; on failure it is still ours to free, and the copy goes
  // with it.
  const zip_int64_t index = zip_file_add(FArchive, utf8.constData(), source, ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    zip_source_free(source);
    return false;
  }
  const zip_uint64_t at = static_cast<zip_uint64_t>(index);
  // Deflate at zlib's default level (6), as ZIP writers commonly do; libzip's own default
  // (flag 0) is the slowest, best level, which gains next to nothing on photographs.
  const zip_uint32_t level = method == ZIP_CM_DEFLATE ? 6 : 0;
  if (zip_set_file_compression(FArchive, at, method, level) != 0 ||
      zip_file_set_external_attributes(FArchive, at, 0, ZIP_OPSYS_DOS, 0) != 0) {
    // Without this, an entry whose Add reported failure would still be written by Close.
    zip_delete(FArchive, at);
    return false;
  }
  FNames.append(name);
  return true;
}
