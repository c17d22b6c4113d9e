/*
 * Keeps core-photo paths by index, with checked access, and a print band for the page; opening is
 * a stub that reports failure.
 */
#include "Logviewercoreimagemanager.h"

// Only the path list is emptied; the DXF path and the print band keep their values.
void TLogViewerCoreImageManager::Clear() { FFiles.clear(); }

void TLogViewerCoreImageManager::AddFile(const QString& path) { FFiles.append(path); }

void TLogViewerCoreImageManager::SetFilePath(int index, const QString& path) {
  if (index < 0 || index >= FFiles.size()) return;
  FFiles[index] = path;
}

QString TLogViewerCoreImageManager::GetFilePath(int index) const {
  if (index < 0 || index >= FFiles.size()) return QString();
  return FFiles.at(index);
}

bool TLogViewerCoreImageManager::Open(int) { return false; }

void TLogViewerCoreImageManager::Close() {}

void TLogViewerCoreImageManager::SetPrintBand(int top, int height) {
  FBandTop = top;
  FBandHeight = height;
}
