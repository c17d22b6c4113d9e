#include "Getfilelistfrombmf.h"

#include <QFileInfo>

#include "Bedmanagerdata.h"
#include "Bmdiofile.h"

bool GetFileListFromBmf(const QString& path, QStringList& list) {
  TBedManagerData project;
  if (!ReadBmdFile(path, project)) return false;
  for (const TBedManagerBoring& boring : project.Borings)
    if (!boring.file_name.isEmpty() && QFileInfo(boring.file_name).isFile()) list.append(boring.file_name);
  return true;
}
