/*
 * Reads photographs and their records out of a ZIP container and writes edited shooting
 * information back. Open loads the two entry lists and the photograph sequences and leaves the
 * archive open; the extraction and image methods look an entry name up in those lists before they
 * read the archive, so they need an earlier successful Open. ReadAdoptedPhotos and
 * UpdateShootingInfo open the path themselves through the same zipFile object and close it again.
 */
#include "Coreimagereader.h"

#include "Borxmlio.h"
#include "Coreimagezip.h"
#include "Varencopyziputil.h"
#include "Varengdipvcl.h"
#include "ZrZipFile.h"
#include "Zrgengo.h"
#include "Zrxmldata.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kDataEntry = u"data.zvcorepic"_s;
const QString kDataElement = u"data"_s;
// The records hold names without a folder; these prefixes make the entry name, so "a.jpg" is
// looked up as "org/a.jpg" or "cutoff/a.jpg".
const QString kOrgFolder = u"org/"_s;
const QString kCutoffFolder = u"cutoff/"_s;

// The raw bounds the adopted photographs' depths are compared from.
constexpr std::int32_t kTopDepthStart = 1000000000;
// Lies below the depths to be compared, so that the first photograph's bottom depth replaces it;
// the top starts high for the same reason.
constexpr std::int32_t kBottomDepthStart = -1000000000;

// 0 <= left < right and 0 <= top < bottom.
bool IsValidRange(const TCoreImageInfo& photo) {
  return 0 <= photo.rangeLeft && photo.rangeLeft < photo.rangeRight && 0 <= photo.rangeTop &&
         photo.rangeTop < photo.rangeBottom;
}

// Closes the archive when the scope is left, however it is left.
class TZipCloser {
 public:
  explicit TZipCloser(TZipFile& zip) : FZip(zip) {}
  // Runs during stack unwinding too, which is how ReadAdoptedPhotos leaves the archive closed when
  // a date error passes through it.
  ~TZipCloser() { FZip.Close(); }
  TZipCloser(const TZipCloser&) = delete;
  TZipCloser& operator=(const TZipCloser&) = delete;

 private:
  TZipFile& FZip;
};

// Abandons a copy that was not finished, however the scope is left.
class TCopyGuard {
 public:
  explicit TCopyGuard(TVarenCopyZip& copier) : FCopier(copier) {}
  ~TCopyGuard() {
    // Covers early returns and exceptions alike; only a call of Done beforehand keeps the copy.
    if (!FDone) FCopier.Abort();
  }
  void Done() { FDone = true; }
  TCopyGuard(const TCopyGuard&) = delete;
  TCopyGuard& operator=(const TCopyGuard&) = delete;

 private:
  TVarenCopyZip& FCopier;
  bool FDone = false;
};

}  // namespace

// The object is created once and kept for the reader's lifetime, so the other methods use it
// without a null test.
TCoreImageReader::TCoreImageReader() : zipFile(std::make_unique<TZipFile>()) {}

TCoreImageReader::~TCoreImageReader() { Close(); }

bool TCoreImageReader::Open(const QString& path, bool includeSpecial, bool includeOther, bool collectConnected) {
  Close();
  if (!OpenArchive(path, includeSpecial, includeOther, collectConnected)) {
    // OpenArchive can fail after the archive is open or some sequences are filled; closing again
    // removes such partial state.
    Close();
    return false;
  }
  return true;
}

bool TCoreImageReader::Close() {
  if (zipFile->IsOpen()) zipFile->Close();
  topDepth.SetNoValue();
  bottomDepth.SetNoValue();
  adoptedPhotos.clear();
  specialPhotos.clear();
  otherPhotos.clear();
  connectedPhotos.clear();
  return true;
}

bool TCoreImageReader::OpenArchive(const QString& path, bool includeSpecial, bool includeOther,
                                   bool collectConnected) {
  try {
    if (!zipFile->Open(path, TZipFile::zmRead)) return false;
    if (ReadZipVersion(*zipFile) == -1) return false;
    // Close keeps these lists, so they are emptied here; names left from the previous container
    // would otherwise pass the lookups.
    orgEntries.clear();
    cutoffEntries.clear();
    if (!ReadZipFileList(*zipFile, orgEntries, cutoffEntries)) return false;
    // The result decides only whether the depths are set. On false they keep the no-value state
    // from Close, and the container still counts as open.
    if (ReadData(includeSpecial, includeOther, collectConnected)) {
      std::int32_t top = kTopDepthStart;
      std::int32_t bottom = kBottomDepthStart;
      for (const TCoreImageInfo& photo : adoptedPhotos) {
        // Raw values are compared and stored back raw, so nothing is rounded: boxes of 10 to 15 m
        // and 15 to 20 m give 10 and 20.
        top = std::min(top, photo.topDepth.GetValue());
        bottom = std::max(bottom, photo.bottomDepth.GetValue());
      }
      topDepth.SetRawValue(top);
      bottomDepth.SetRawValue(bottom);
    }
    return true;
  } catch (const EZrDateConvertError&) {
    return false;
  }
}

bool TCoreImageReader::ReadDataXml(TZrXmlNode& document) {
  QByteArray stream;
  if (!ReadZipEntry(*zipFile, kDataEntry, stream)) return false;
  if (!ParseBorXml(stream, document)) return false;
  return document.FindFirst(kDataElement) != nullptr;
}

bool TCoreImageReader::ReadData(bool includeSpecial, bool includeOther, bool collectConnected) {
  TZrXmlNode document;
  if (!ReadDataXml(document)) return false;
  TZrXmlNode* data = document.FindFirst(kDataElement);
  if (data == nullptr) return false;
  return ReadDataElement(data, includeSpecial, includeOther, collectConnected);
}

// The result points at a member sequence, whose records are cleared by the next Open or Close.
// Callers have to test for null, which stands for an unknown kind.
const std::vector<TCoreImageInfo>* TCoreImageReader::PhotosOfKind(std::int32_t kind) const {
  switch (kind) {
    case cpkAdopted: return &adoptedPhotos;
    case cpkOther: return &otherPhotos;
    case cpkSpecial: return &specialPhotos;
    default: return nullptr;
  }
}

bool TCoreImageReader::ExtractOriginalPhoto(const QString& destinationPath, std::int32_t index, std::int32_t kind,
                                            QString* reason) {
  // Cleared before the checks, so that a refusal here leaves it empty and only the extraction
  // itself can fill it.
  if (reason) reason->clear();
  const std::vector<TCoreImageInfo>* photos = PhotosOfKind(kind);
  if (photos == nullptr) return false;
  if (index < 0 || static_cast<std::size_t>(index) >= photos->size()) return false;
  const QString entryName = kOrgFolder + (*photos)[static_cast<std::size_t>(index)].fileName;
  if (!StringListHasText(orgEntries, entryName)) return false;
  return ExtractZipEntryToFile(*zipFile, destinationPath, entryName, reason);
}

bool TCoreImageReader::ReadOrgImage(TVarenGdiBitmap& bitmap, const TCoreImageInfo& photo) {
  const QString entryName = kOrgFolder + photo.fileName;
  if (!StringListHasText(orgEntries, entryName)) return false;
  // The range is required although the whole photograph is decoded, not just that part.
  if (!IsValidRange(photo)) return false;
  QByteArray stream;
  return ReadZipImage(*zipFile, entryName, stream, bitmap);
}

bool TCoreImageReader::ReadCutoffImage(TVarenGdiBitmap& bitmap, const TCoreImageInfo& photo, bool fallbackToOrg) {
  const QString cutoffName = kCutoffFolder + photo.fileName;
  // A listed cut-out settles the matter: when it cannot be read the result is false, without a try
  // at the original photograph.
  if (StringListHasText(cutoffEntries, cutoffName)) {
    QByteArray stream;
    return ReadZipImage(*zipFile, cutoffName, stream, bitmap);
  }
  if (!fallbackToOrg) return false;
  const QString orgName = kOrgFolder + photo.fileName;
  if (!StringListHasText(orgEntries, orgName) || !IsValidRange(photo)) return false;
  // Decodes into a holder of its own, so the caller's bitmap is replaced only after success.
  const TSharedBitmap holder = NewSharedBitmap();
  QByteArray stream;
  if (!ReadZipJpegRect(*zipFile, orgName, stream, holder, photo.rangeLeft, photo.rangeTop, photo.rangeRight,
                       photo.rangeBottom)) {
    return false;
  }
  bitmap.SetBitmap(holder);
  return true;
}

bool TCoreImageReader::GetImage(std::int32_t kind, std::int32_t index, TVarenGdiBitmap& bitmap, bool fallbackToOrg) {
  const std::vector<TCoreImageInfo>* photos = PhotosOfKind(kind);
  if (photos == nullptr || index < 0 || static_cast<std::size_t>(index) >= photos->size()) return false;
  return ReadCutoffImage(bitmap, (*photos)[static_cast<std::size_t>(index)], fallbackToOrg);
}

bool TCoreImageReader::GetCutImage(std::int32_t kind, std::int32_t index, const TSharedBitmap& bitmap,
                                   std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                                   int shownWidth, int shownHeight) {
  // Reset before the checks, so that a false for a bad kind, index or name does not repeat the
  // answer of an earlier call.
  lastOverPixelCap = false;
  const std::vector<TCoreImageInfo>* photos = PhotosOfKind(kind);
  if (photos == nullptr || index < 0 || static_cast<std::size_t>(index) >= photos->size()) return false;
  const QString entryName = kCutoffFolder + (*photos)[static_cast<std::size_t>(index)].fileName;
  if (!StringListHasText(cutoffEntries, entryName)) return false;
  QByteArray stream;
  if (ReadZipJpegRect(*zipFile, entryName, stream, bitmap, left, top, right, bottom, shownWidth, shownHeight))
    return true;
  // Asked only after a failed read, about the same bytes, to tell an image refused for its size
  // from other failures.
  lastOverPixelCap = JpegExceedsPixelCap(stream);
  return false;
}

bool TCoreImageReader::ReadAdoptedPhotos(const QString& path, std::vector<TCoreImageInfo>& photos) {
  if (!zipFile->Open(path, TZipFile::zmRead)) return false;
  const TZipCloser closer(*zipFile);
  if (ReadZipVersion(*zipFile) == -1) return false;
  if (!ReadData(false, false, false)) return false;
  // Assigned as the last step: on a false return or an exception the caller's records are as they
  // were.
  photos = adoptedPhotos;
  return true;
}

bool TCoreImageReader::UpdateShootingInfo(const QString& path, const std::vector<TCoreImageInfo>& photos) {
  TZrXmlNode document;
  {
    // The inner scope ends the reading before the copier opens the same path, so this reader no
    // longer holds the file while it is rewritten.
    if (!zipFile->Open(path, TZipFile::zmRead)) return false;
    const TZipCloser closer(*zipFile);
    if (ReadZipVersion(*zipFile) == -1 || !ReadDataXml(document)) return false;
  }
  TZrXmlNode* data = document.FindFirst(kDataElement);
  // The edit happens in the parsed document in memory, so a failure up to here has not touched the
  // container.
  if (data == nullptr || !WriteShootingInfo(data, photos)) return false;

  TVarenCopyZip copier;
  // Declared after the copier and therefore destroyed before it, so Abort still finds a living
  // object.
  TCopyGuard guard(copier);
  if (!copier.Open(path, path)) return false;
  try {
    QByteArray stream;
    QString name;
    while (copier.ReadNext(stream, name)) {
      // Only this entry gets new content, the edited document in place of the bytes just read; the
      // others pass through the loop as read.
      if (name == kDataEntry) {
        stream.clear();
        if (!SaveBorXmlStream(stream, document, false)) return false;
      }
      if (!copier.Write(stream, name, 8)) return false;
    }
  } catch (const EVarenCopyZipError&) {
    // This return leaves the guard armed, as do those inside the loop, so the unfinished copy is
    // abandoned.
    return false;
  }
  // From here the outcome belongs to Finish; the guard no longer aborts, even when Finish returns
  // false.
  guard.Done();
  return copier.Finish();
}
