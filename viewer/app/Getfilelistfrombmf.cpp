#include "Getfilelistfrombmf.h"

bool GetFileListFromBmf(const QString&, QStringList&) { return false; }
