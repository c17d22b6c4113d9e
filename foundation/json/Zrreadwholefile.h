#pragma once
// Reading a file whole under a bound.
//
// ZrReadWholeFile reads an open file from its current position to its end into `bytes`: as many
// bytes as the file says it holds, then on to the real end should it have grown meanwhile, but
// never more than bound + 1 bytes in all, so a caller tells a file over its bound by the size
// read. Nothing is allocated beyond what the file holds (a read of `bound + 1` at once would
// reserve the whole bound for every small file). False on a read error (`bytes` then holds what
// was read).

#include <QByteArray>

class QFileDevice;

bool ZrReadWholeFile(QFileDevice& file, qint64 bound, QByteArray& bytes);
