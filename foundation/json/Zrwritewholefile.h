#pragma once
// Writing a file whole.
//
// ZrWriteWholeFile replaces the file at `path` with `bytes` through a file beside it that takes
// its name only once every byte is written: the path holds the old content or the new one,
// never a part. False when the file cannot be made, written or put in place (the old content,
// if any, then stays).

#include <QByteArray>
#include <QString>

bool ZrWriteWholeFile(const QString& path, const QByteArray& bytes);
