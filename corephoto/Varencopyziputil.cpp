/*
 * Copies a ZIP archive by way of a temporary file that replaces the destination only at the end.
 * Reading and writing are independent steps on two archives, joined only by the caller, who passes
 * each entry on. The reading position is not reset by Open, which is why an object serves a single
 * copy.
 */
#include "Varencopyziputil.h"

#include "ZrZipFile.h"

using namespace Qt::Literals::StringLiterals;

EVarenCopyZipError::EVarenCopyZipError(const QString& entryName)
    : std::runtime_error("unreadable ZIP entry: " + entryName.toStdString()), FEntryName(entryName) {}

TVarenCopyZip::TVarenCopyZip() {
  saveByTempFile.Prefix = u"QZ~"_s;
  saveByTempFile.HideBackup = false;
}

TVarenCopyZip::~TVarenCopyZip() { CloseArchives(); }

void TVarenCopyZip::CloseArchives() {
  // Nothing of an unfinished new archive is written.
  if (sourceZip) sourceZip->Discard();
  if (destinationZip) destinationZip->Discard();
}

bool TVarenCopyZip::Open(const QString& destination, const QString& source) {
  CloseArchives();
  sourceZip = std::make_unique<TZipFile>();
  destinationZip = std::make_unique<TZipFile>();
  // The order matters: no temporary file is prepared for an unreadable source, and its name is
  // used only once Prepare has succeeded.
  if (sourceZip->Open(source, TZipFile::zmRead) && saveByTempFile.Prepare(destination) &&
      destinationZip->Open(saveByTempFile.TempName, TZipFile::zmWrite)) {
    return true;
  }
  CloseArchives();
  sourceZip.reset();
  destinationZip.reset();
  return false;
}

bool TVarenCopyZip::ReadNext(QByteArray& data, QString& name) {
  if (!sourceZip || !sourceZip->IsOpen() || readIndex >= sourceZip->FileCount()) return false;
  const std::int32_t index = readIndex++;
  name = sourceZip->FileNames()[index];
  QByteArray content;
  // Reading into a local buffer leaves the caller's data untouched on a throw, while the name is
  // already set.
  if (!sourceZip->Read(index, content)) throw EVarenCopyZipError(name);
  data = std::move(content);
  return true;
}

bool TVarenCopyZip::Write(const QByteArray& data, const QString& name, std::uint16_t method) {
  if (!destinationZip || !destinationZip->IsOpen()) return false;
  return destinationZip->Add(data, name, method);
}

bool TVarenCopyZip::Finish() {
  // The source is closed before Commit because it may be the very file being replaced.
  if (sourceZip) sourceZip->Close();
  const bool written = destinationZip && destinationZip->IsOpen() && destinationZip->Close();
  if (written && saveByTempFile.Commit()) return true;
  saveByTempFile.DeleteTempFile();
  return false;
}

void TVarenCopyZip::Abort() {
  CloseArchives();
  saveByTempFile.DeleteTempFile();
}
