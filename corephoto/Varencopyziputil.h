#pragma once
// Rewriting a ZIP archive entry by entry (TVarenCopyZip): every entry of the source is read in
// turn and the caller adds each one, changed or as read, to a new archive written under a
// temporary name ("QZ~....TMP") in the destination's folder; Finish puts it in the
// destination's place and keeps the previous file as ".bak", Abort throws it away. Source and
// destination may name the same file.
//
// Calling order: Open, then ReadNext and Write in turn until ReadNext reports the end, then
// Finish; on any failure Abort. One copier serves one copy.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <stdexcept>

#include "Zrsavebytempfile.h"

class TZipFile;

// An entry of the source that cannot be read (damaged, an unsupported method, a read error):
// thrown by ReadNext, so that it cannot be taken for the end of the archive.
class EVarenCopyZipError : public std::runtime_error {
 public:
  explicit EVarenCopyZipError(const QString& entryName);
  const QString& EntryName() const { return FEntryName; }

 private:
  QString FEntryName;
};

class TVarenCopyZip {
 public:
  TVarenCopyZip();
  ~TVarenCopyZip();  // closes what is open; deletes no file
  TVarenCopyZip(const TVarenCopyZip&) = delete;
  TVarenCopyZip& operator=(const TVarenCopyZip&) = delete;

  // Opens the source for reading and a new archive on a new temporary file beside the
  // destination. False when the source is no readable ZIP archive or no temporary file can be
  // made or opened; a temporary file already made is left for Abort.
  bool Open(const QString& destination, const QString& source);
  // The next source entry (inflated) into `data` and its name into `name`, the reading position
  // advancing; false at the end of the archive or without a source. Throws EVarenCopyZipError
  // for an entry that cannot be read (the position still moves past it).
  bool ReadNext(QByteArray& data, QString& name);
  // Adds the whole of `data` as a new entry `name` with the compression method (8 deflate);
  // nothing of the source entry's header is carried over. False when it cannot be added.
  bool Write(const QByteArray& data, const QString& name, std::uint16_t method);
  // Closes both archives and puts the new one in the destination's place, the previous file
  // becoming its ".bak". False when the new archive cannot be written or moved into place; the
  // destination then keeps its previous content and the temporary file is removed.
  bool Finish();
  // Closes both archives and deletes the temporary file; the destination stays as it was.
  void Abort();

  // The temporary file's name once Open has made it (empty before).
  const QString& TempName() const { return saveByTempFile.TempName; }

 private:
  void CloseArchives();

  std::unique_ptr<TZipFile> sourceZip;
  std::unique_ptr<TZipFile> destinationZip;
  std::int32_t readIndex = 0;
  TSaveByTempFile saveByTempFile;
};
