#pragma once
// The core-photo link of the viewer: one core-photo file path per open borehole, in tab order,
// the path of the DXF file being written and the band of the sheet being printed. Opening a
// file for the core-photo columns comes with the core-photo link itself; until then no file
// opens and the columns draw no photograph.

#include <QString>
#include <QStringList>

class TLogViewerCoreImageManager {
 public:
  // Forgets every path; nothing is open.
  void Clear();
  // Appends the core-photo file of the next borehole (empty: none).
  void AddFile(const QString& path);
  // The path of the borehole at the index; an index outside the list changes nothing.
  void SetFilePath(int index, const QString& path);
  // The path at the index; empty outside the list.
  QString GetFilePath(int index) const;
  int Count() const { return static_cast<int>(FFiles.size()); }

  // Opens the file of the borehole at the index for the columns: always false for now.
  bool Open(int index);
  void Close();
  bool IsOpen() const { return false; }

  // The DXF file being written: the core-photo columns name their pictures after it.
  void SetDxfPath(const QString& path) { FDxfPath = path; }
  const QString& GetDxfPath() const { return FDxfPath; }

  // The band of the log page the current sheet shows (top and height in 0.01 mm).
  void SetPrintBand(int top, int height);
  int PrintBandTop() const { return FBandTop; }
  int PrintBandHeight() const { return FBandHeight; }

 private:
  QStringList FFiles;
  QString FDxfPath;
  int FBandTop = 0;
  int FBandHeight = 0;
};
