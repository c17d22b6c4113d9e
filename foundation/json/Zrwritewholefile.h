#pragma once
// Writing a file whole.
//
// ZrWriteWholeFile replaces the file at `path` with `bytes` through the safe save
// (TSaveByTempFile, without a backup): the bytes go to a file beside it, are flushed to disk
// and only then take its name, so the path holds the old content or the new one, never a part.
// False when the file cannot be made, written, flushed or put in place; the old content, if
// any, then stays and no other file is left. `reason`, when given, is then what could not be
// done with the system's reason ("一時ファイルに書き込めません: ディスクの空き容量が足りません"),
// as TSaveByTempFile::LastError gives it; emptied on success.

#include <QByteArray>
#include <QString>

bool ZrWriteWholeFile(const QString& path, const QByteArray& bytes, QString* reason = nullptr);
