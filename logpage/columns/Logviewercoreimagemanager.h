#pragma once
// The core-photo link of the viewer: one core-photo file (.cpd) per open borehole, in tab
// order, of which at most one is open at a time, through the link's own container reader
// (adopted photographs only). It gives the core-photo columns, printing, the DXF export and
// the width dialogs the photographs' records, their cut-outs cropped to the rows, the typical
// photo size and the column width that shows the photographs at the depth scale; it also
// holds the path of the DXF file being written and the band of the sheet being printed.
// Callers that open a file close it when they are done. Main thread only.

#include <QSize>
#include <QString>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Coreimage.h"
#include "Coreimageinfo.h"
#include "Coreimagereader.h"

// What identifies one version of a file on disk: rewriting or replacing it changes it.
struct TCoreImageFileStamp {
  bool Exists = false;
  qint64 Size = 0;
  qint64 Modified = 0;  // ms since the epoch
  qint64 Changed = 0;   // the metadata change time, ms since the epoch
  bool operator==(const TCoreImageFileStamp&) const = default;
};

// One entry of the link's file list: the core-photo file of one borehole (empty: none), with
// the container as the link read it last and the stamp of the file it was read from.
class TCoreImageFile {
 public:
  explicit TCoreImageFile(const QString& path = QString()) : FPath(path) {}
  // Takes the path when it differs from the entry's own (and forgets what was read); an equal
  // path changes nothing.
  void SetPath(const QString& path);
  const QString& GetPath() const { return FPath; }

 private:
  friend class TLogViewerCoreImageManager;
  QString FPath;
  // The reader of the last reading (null before it, or after a reading that failed), shared
  // so that entries stay copyable; FRead tells whether a reading was made at all.
  std::shared_ptr<TCoreImageReader> FReader;
  bool FRead = false;
  TCoreImageFileStamp FStamp;
  // A photograph of this reading was refused for its pixel count and the user was told.
  bool FPixelCapTold = false;
};

// (metres per box, average cut-out width in pixels), one pair per group in first-seen order.
using TCorePhotoWidthList = std::vector<std::pair<std::int32_t, std::int32_t>>;

class TLogViewerCoreImageManager {
 public:
  TLogViewerCoreImageManager();
  ~TLogViewerCoreImageManager();
  TLogViewerCoreImageManager(const TLogViewerCoreImageManager&) = delete;
  TLogViewerCoreImageManager& operator=(const TLogViewerCoreImageManager&) = delete;

  // Closes an open file and forgets every path; the current index keeps its value.
  void Clear();
  // Appends the core-photo file of the next borehole (empty: none).
  void AddFile(const QString& path);
  // The path of the borehole at the index; an index outside the list changes nothing.
  void SetFilePath(int index, const QString& path);
  // The path at the index; empty outside the list.
  QString GetFilePath(int index) const;
  // The entry at the index; null outside the list.
  TCoreImageFile* GetFile(int index);
  int Count() const { return static_cast<int>(FFiles.size()); }

  // Closes an open file, then opens the file of the entry (the reader's three options off).
  // True, with the current index set, when the path is not empty and the file opened; false
  // for an index outside the list, an empty path or a file that cannot be read (then closed).
  // The container is read once per entry and kept: it is read again only when the file on
  // disk changed since (or its path did), so redrawing a page costs no reading.
  bool Open(int index);
  // How many times a container was read from its file.
  int ReadCount() const { return FReadCount; }
  // Closes the open file, when there is one; always true.
  bool Close();
  bool IsOpen() const { return FOpened; }
  // The list index of the file opened last; -1 before the first opening.
  int CurrentIndex() const { return FCurrentIndex; }

  // The number of adopted photographs of the open file; 0 when closed.
  int GetImageCount() const;
  // The record of photograph `index` and its cut-out rectangle; false, both untouched, when
  // closed or for an index outside the photographs.
  bool GetImageInfo(int index, TCoreImageInfo& info, TCoreImageRect& rect) const;
  // The cut-out of photograph `index` cropped to its cut-out rectangle, as a new bitmap put into
  // the slot. False, the slot untouched, when closed, for an index outside the photographs or a
  // cut-out that cannot be read. With a shown size the cut-out is decoded reduced as far as
  // that size allows. A cut-out refused for its pixel count (kMaxPhotoPixels) is told once
  // per reading of the file, in a message shown after the drawing under way.
  bool GetImage(TSharedBitmap& slot, int index, int shownWidth = 0, int shownHeight = 0);
  // The cut-out of photograph `index` cropped to its cut-out rectangle, written as a JPEG
  // (24 bits, the encoder's default quality). False, and no file, when closed, for an index
  // outside, a cut-out that cannot be read or a file that cannot be written. A kept size
  // (pixels, each positive) keeps only that much of the cut-out from its top-left corner.
  bool SaveImageAsJpeg(int index, const QString& path, QSize kept = QSize());

  // The typical photo width in pixels: the average cut-out width of the group with the most
  // metres per box (groups of 0 or fewer metres take no part), with its row height (sum of
  // heights / (photos x metres)) in `rowHeight`; the list receives every group's average
  // width. -1, list and row height untouched, when closed or without photographs; 0 and a row
  // height of 0 when no group has a positive number of metres.
  int GetPhotoSize(TCorePhotoWidthList& list, int& rowHeight) const;
  // The column width in 0.01 mm at which one row of core spans one metre at 1:scale:
  // trunc(100000 / scale / row height x width). -1 when GetPhotoSize gives -1, and also when
  // the row height or the scale is not positive (nothing to divide by).
  int GetColumnWidth(int scale) const;

  // The DXF file being written: the core-photo columns name their pictures after it.
  void SetDxfPath(const QString& path) { FDxfPath = path; }
  const QString& GetDxfPath() const { return FDxfPath; }

  // The band of the log page the current sheet shows (top and height in 0.01 mm).
  void SetPrintBand(int top, int height);
  int PrintBandTop() const { return FBandTop; }
  int PrintBandHeight() const { return FBandHeight; }

 private:
  // The adopted photograph at the index when a file is open; null otherwise.
  const TCoreImageInfo* Photo(int index) const;

  bool FOpened = false;
  std::shared_ptr<TCoreImageReader> FReader;  // the open entry's, while open
  int FReadCount = 0;
  int FCurrentIndex = -1;
  std::vector<TCoreImageFile> FFiles;
  int FBandTop = 0;
  int FBandHeight = 0;
  QString FDxfPath;
};
