#include "Zrwritewholefile.h"

#include "Zrsavebytempfile.h"

bool ZrWriteWholeFile(const QString& path, const QByteArray& bytes, QString* reason) {
  if (reason) reason->clear();
  // A file of the suite's own replaced in place: no ".bak" beside it (the old writer made
  // none, and the name may belong to another program's file).
  TSaveByTempFile save;
  save.MakeBackup = false;
  if (save.Prepare(path) && save.WriteTempFile(bytes) && save.Commit()) return true;
  if (reason) *reason = save.LastError();
  save.DeleteTempFile();
  return false;
}
