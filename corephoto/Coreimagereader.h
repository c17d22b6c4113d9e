#pragma once
// The reader of one core-photo container (.cpd) that Siteboard and Stratview share
// (TCoreImageReader). Open keeps the ZIP archive open and reads the core boxes and their
// photographs into sequences of TCoreImageInfo records; single photographs are then decoded on
// demand: the photograph as taken ("org/..."), its stored cut-out ("cutoff/..."), a cut-out made
// from the photograph as taken with the record's core-box range, or the photograph as taken
// copied to a file. ReadAdoptedPhotos and UpdateShootingInfo open a container themselves:
// Siteboard's photo information editor reads the adopted photographs and writes their shooting
// information back, every other entry of the container copied over unchanged.
//
// Entry names are compared exactly, letter case included, both with the archive's names and
// with the two lists of "file_list.json"; an entry missing from its list is never used, and no
// entry name ever becomes a file path. Every operation reports failure as false and shows no
// message itself (prolog faults of the data entry are shown by ParseBorXml). Main thread only.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

#include "Basicdataobject.h"
#include "Coreimage.h"
#include "Coreimageinfo.h"

class TZipFile;
class TZrXmlNode;
class TVarenGdiBitmap;

// Photograph kinds of the core-photo data ("コア写真_属性").
enum TCorePhotoKind : std::int32_t {
  cpkAdopted = 1,  // "採用"
  cpkOther = 2,    // "その他"
  cpkSpecial = 3,  // "特別"
};

class TCoreImageReader {
 public:
  TCoreImageReader();
  virtual ~TCoreImageReader();
  TCoreImageReader(const TCoreImageReader&) = delete;
  TCoreImageReader& operator=(const TCoreImageReader&) = delete;

  // Closes, then opens the container: "version" (3 or 8 bytes, an integer) and
  // "file_list.json" are required; the data entry fills the sequences (adopted photographs
  // always, special and other ones when asked, the connected photograph of each box when
  // collectConnected is on). A missing, unparsable or empty data entry opens with no
  // photographs and both depths without value. False, the reader closed, when the file is no
  // ZIP archive, "version" or the file list is unusable, or a date or time cannot be read.
  bool Open(const QString& path, bool includeSpecial = false, bool includeOther = false,
            bool collectConnected = false);
  // Closes the archive, clears both depths and the four sequences; always true. The entry
  // lists, imageWidth and depthTabVisible keep their values.
  bool Close();

  // The photograph as taken of record `index` of the sequence of `kind` (1, 2, 3), written to
  // the destination file as stored. False, nothing written, for another kind, an index out of
  // range, an entry not listed, missing or unreadable, or a file that cannot be written (the
  // file then stays as it was and `reason`, when given, says why; empty for the others).
  bool ExtractOriginalPhoto(const QString& destinationPath, std::int32_t index, std::int32_t kind,
                            QString* reason = nullptr);
  // The whole photograph as taken; false for an unlisted entry, an invalid core-box range or
  // data that is no JPEG. The bitmap is replaced only on success.
  bool ReadOrgImage(TVarenGdiBitmap& bitmap, const TCoreImageInfo& photo);
  // The stored cut-out when listed (whatever the range); otherwise, with fallbackToOrg, the
  // core-box range cut out of the photograph as taken (rangeWidth x rangeHeight, 24 bits).
  bool ReadCutoffImage(TVarenGdiBitmap& bitmap, const TCoreImageInfo& photo, bool fallbackToOrg);

  // Record `index` of the sequence of `kind` (1, 2, 3) through ReadCutoffImage. False, the
  // bitmap untouched, for another kind, an index out of range or a cut-out that cannot be read.
  bool GetImage(std::int32_t kind, std::int32_t index, TVarenGdiBitmap& bitmap, bool fallbackToOrg);
  // The rectangle left..right x top..bottom of the stored cut-out of record `index` of the
  // sequence of `kind` into the held bitmap (ReadZipJpegRect). False, the bitmap untouched, for
  // another kind, an index out of range, a cut-out not listed or one that cannot be read. With
  // a shown size, the cut-out is decoded reduced as far as that size allows (ReadZipJpegRect).
  // After a false, LastOverPixelCap tells whether the cut-out was refused for its pixel count.
  bool GetCutImage(std::int32_t kind, std::int32_t index, const TSharedBitmap& bitmap, std::int32_t left,
                   std::int32_t top, std::int32_t right, std::int32_t bottom, int shownWidth = 0,
                   int shownHeight = 0);
  bool LastOverPixelCap() const { return lastOverPixelCap; }

  // Replaces `photos` by the adopted photographs of the container (file list not read). False
  // for a file that is no ZIP archive or without a usable "version" or data entry. A date or
  // time that cannot be read throws EZrDateConvertError, the archive closed.
  bool ReadAdoptedPhotos(const QString& path, std::vector<TCoreImageInfo>& photos);
  // Writes the shooting date, time, place, weather and comment of each record into the adopted
  // photograph it was read from (the records in ReadAdoptedPhotos's order) and rewrites the
  // container, every other entry copied as read, in the old order, all deflated; the previous
  // container is kept as ".bak". False, the container left as it was, on any failure.
  bool UpdateShootingInfo(const QString& path, const std::vector<TCoreImageInfo>& photos);

  // Steps shared by the operations above.
  bool OpenArchive(const QString& path, bool includeSpecial, bool includeOther, bool collectConnected);
  // "data.zvcorepic" parsed into the document; true when it passed the prolog checks and has
  // a "data" element.
  bool ReadDataXml(TZrXmlNode& document);
  bool ReadData(bool includeSpecial, bool includeOther, bool collectConnected);

  // The "data" element (Coreimagereader_data.cpp).
  bool ReadDataElement(TZrXmlNode* data, bool includeSpecial, bool includeOther, bool collectConnected);
  void ReadBoxes(TZrXmlNode* boxSet, bool includeSpecial, bool includeOther, bool collectConnected);
  bool ReadPhoto(TZrXmlNode* photoElement, TCoreImageInfo& info, bool includeSpecial, bool includeOther,
                 bool connected);
  bool WriteShootingInfo(TZrXmlNode* data, const std::vector<TCoreImageInfo>& photos);
  // The sequence of a kind; none for another kind.
  const std::vector<TCoreImageInfo>* PhotosOfKind(std::int32_t kind) const;

  std::unique_ptr<TZipFile> zipFile;
  QStringList orgEntries;     // "core_boxs" of the file list: "org/..." names
  QStringList cutoffEntries;  // "cutoffs": "cutoff/..." names
  TDepth topDepth;            // smallest top depth of the adopted photographs
  TDepth bottomDepth;         // largest bottom depth of the adopted photographs
  std::int32_t imageWidth = kNoValueInt;  // "コア箱写真_画像幅"
  bool depthTabVisible = false;           // "深度タブ表示"
  std::vector<TCoreImageInfo> adoptedPhotos;
  std::vector<TCoreImageInfo> specialPhotos;
  std::vector<TCoreImageInfo> otherPhotos;
  std::vector<TCoreImageInfo> connectedPhotos;

 private:
  bool lastOverPixelCap = false;
};
