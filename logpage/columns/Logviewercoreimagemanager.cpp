/*
 * Keeps one container reader per file entry and lends it to the manager while that entry is open.
 * Open compares the file's stamp with the one from the last reading and reads again only on a
 * difference; Close gives up the manager's share and leaves the entry's reader in place. The
 * photograph methods go through FReader and answer with a failure value or 0 while nothing is
 * open, so a successful Open has to come first. Sizes and column widths are worked out from the
 * cut-out rectangles alone, without decoding a picture.
 */
#include "Logviewercoreimagemanager.h"

#include "Varengdipvcl.h"
#include "ZrMessage.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRect>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

TCoreImageFileStamp StampOf(const QString& path) {
  const QFileInfo info(path);
  TCoreImageFileStamp stamp;
  stamp.Exists = info.exists();
  // A missing file keeps zeros in the other fields, so two stamps of a missing file are equal and
  // Open does not try it again until it appears.
  if (!stamp.Exists) return stamp;
  stamp.Size = info.size();
  stamp.Modified = info.lastModified().toMSecsSinceEpoch();
  stamp.Changed = info.metadataChangeTime().toMSecsSinceEpoch();
  return stamp;
}

}  // namespace

// Clearing FRead is enough to force a new reading; the old stamp may stay, as Open does not look
// at it then.
void TCoreImageFile::SetPath(const QString& path) {
  if (path == FPath) return;
  FPath = path;
  FReader.reset();
  FRead = false;
}

TLogViewerCoreImageManager::TLogViewerCoreImageManager() = default;

TLogViewerCoreImageManager::~TLogViewerCoreImageManager() { Close(); }

void TLogViewerCoreImageManager::Clear() {
  Close();
  FFiles.clear();
}

void TLogViewerCoreImageManager::AddFile(const QString& path) { FFiles.emplace_back(path); }

void TLogViewerCoreImageManager::SetFilePath(int index, const QString& path) {
  if (TCoreImageFile* file = GetFile(index)) file->SetPath(path);
}

QString TLogViewerCoreImageManager::GetFilePath(int index) const {
  if (index < 0 || index >= Count()) return QString();
  return FFiles[static_cast<std::size_t>(index)].GetPath();
}

// The pointer goes into the vector, so it must not be kept across AddFile or Clear.
TCoreImageFile* TLogViewerCoreImageManager::GetFile(int index) {
  if (index < 0 || index >= Count()) return nullptr;
  return &FFiles[static_cast<std::size_t>(index)];
}

// Closes before it looks at the entry, so a failed call leaves nothing open, while CurrentIndex
// still names the last file that did open.
bool TLogViewerCoreImageManager::Open(int index) {
  if (index < 0 || index >= Count()) return false;
  Close();
  TCoreImageFile& file = FFiles[static_cast<std::size_t>(index)];
  if (file.FPath.isEmpty()) return false;
  // Taken before the reading: a file rewritten meanwhile then differs from the kept stamp and is
  // read again next time.
  const TCoreImageFileStamp stamp = StampOf(file.FPath);
  if (!file.FRead || !(file.FStamp == stamp)) {
    // A reading that fails is kept too: the same file is not tried again until it changes.
    auto reader = std::make_shared<TCoreImageReader>();
    ++FReadCount;
    file.FReader = reader->Open(file.FPath, false, false, false) ? std::move(reader) : nullptr;
    file.FRead = true;
    file.FStamp = stamp;
    file.FPixelCapTold = false;
  }
  if (!file.FReader) return false;
  FReader = file.FReader;
  FOpened = true;
  FCurrentIndex = index;
  return true;
}

bool TLogViewerCoreImageManager::Close() {
  // The reader stays with its entry, open, for the next drawing.
  FOpened = false;
  FReader.reset();
  return true;
}

int TLogViewerCoreImageManager::GetImageCount() const {
  return FOpened ? static_cast<int>(FReader->adoptedPhotos.size()) : 0;
}

// The record belongs to the reader's list, so the pointer is good only as long as that reader
// lives.
const TCoreImageInfo* TLogViewerCoreImageManager::Photo(int index) const {
  if (!FOpened || index < 0 || index >= GetImageCount()) return nullptr;
  return &FReader->adoptedPhotos[static_cast<std::size_t>(index)];
}

bool TLogViewerCoreImageManager::GetImageInfo(int index, TCoreImageInfo& info, TCoreImageRect& rect) const {
  const TCoreImageInfo* photo = Photo(index);
  if (!photo) return false;
  info = *photo;
  photo->GetCutRect(rect);
  return true;
}

bool TLogViewerCoreImageManager::GetImage(TSharedBitmap& slot, int index, int shownWidth, int shownHeight) {
  const TCoreImageInfo* photo = Photo(index);
  if (!photo) return false;
  TCoreImageRect rect;
  photo->GetCutRect(rect);
  const TSharedBitmap bitmap = NewSharedBitmap();
  if (FReader->GetCutImage(cpkAdopted, index, bitmap, rect.left, rect.top, rect.right, rect.bottom, shownWidth,
                           shownHeight)) {
    slot = bitmap;
    return true;
  }
  TCoreImageFile& file = FFiles[static_cast<std::size_t>(FCurrentIndex)];
  if (FReader->LastOverPixelCap() && !file.FPixelCapTold) {
    // Set before the message is queued, so several refused photographs in one drawing, or later
    // redraws, lead to one box. A new reading in Open clears it.
    file.FPixelCapTold = true;
    // Not from inside the drawing: the box waits for the event loop.
    const QString text = file.FPath + u"の写真を表示できません\n"_s + PhotoPixelCapMessage();
    // The text is captured by value because the lambda runs after this function has returned.
    QTimer::singleShot(0, [text] { ShowPlatformMessage(text, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Warning); });
  }
  return false;
}

bool TLogViewerCoreImageManager::SaveImageAsJpeg(int index, const QString& path, QSize kept) {
  const TCoreImageInfo* photo = Photo(index);
  if (!photo) return false;
  try {
    TCoreImageRect rect;
    photo->GetCutRect(rect);
    if (rect.Width() <= 0 || rect.Height() <= 0) return false;
    TVarenGdiBitmap cutoff;
    if (!FReader->GetImage(cpkAdopted, index, cutoff, false)) return false;
    const TSharedBitmap source = cutoff.GetOrCreateBitmap();
    if (!source || source->isNull()) return false;
    // What lies outside the cut-out stays black, as in the rectangle reads of the container;
    // like those, the part is never larger than the picture it is cut from.
    int width = std::min(rect.Width(), source->width());
    int height = std::min(rect.Height(), source->height());
    // The default QSize() is invalid and keeps the whole cut-out, but a size of 0 x 0 counts as
    // valid and ends in false below. A cut-out of 3900 x 1000 with 2000 x 1500 kept gives 2000 x
    // 1000.
    if (kept.isValid()) {
      width = std::min(width, kept.width());
      height = std::min(height, kept.height());
    }
    if (width <= 0 || height <= 0) return false;
    auto part = std::make_unique<TBitmap>(
        source->copy(QRect(rect.left, rect.top, width, height)).convertToFormat(QImage::Format_RGB888));
    if (part->isNull()) return false;
    TVarenGdiBitmap out(std::move(part));
    return SaveGdiBitmapAsJpeg(path, out, -1);
  } catch (const std::exception&) {
    // Whatever the picture layer raises on the way, the picture is simply not written.
    return false;
  }
}

// The sums are 64-bit so that many large photographs cannot overflow them, and a group is created
// together with its first photograph, so no count is 0 when dividing. Two photographs of 4 metres,
// 1000 x 800 and 1040 x 840, give a width of 1020 and a row height of 1640 / (2 x 4) = 205.
int TLogViewerCoreImageManager::GetPhotoSize(TCorePhotoWidthList& list, int& rowHeight) const {
  if (!FOpened) return -1;
  struct TGroup {
    std::int32_t rows = 0;
    std::int64_t widths = 0;
    std::int64_t heights = 0;
    std::int64_t count = 0;
  };
  std::vector<TGroup> groups;
  for (const TCoreImageInfo& photo : FReader->adoptedPhotos) {
    TCoreImageRect rect;
    photo.GetCutRect(rect);
    auto it = groups.begin();
    while (it != groups.end() && it->rows != photo.metersPerBox) ++it;
    if (it == groups.end()) it = groups.insert(groups.end(), TGroup{photo.metersPerBox});
    it->widths += rect.Width();
    it->heights += rect.Height();
    ++it->count;
  }
  if (groups.empty()) return -1;
  const TGroup* chosen = nullptr;
  for (const TGroup& group : groups) {
    // Adds to the caller's list without emptying it, so a list used twice holds both results.
    list.emplace_back(group.rows, static_cast<std::int32_t>(group.widths / group.count));
    if (group.rows > 0 && (!chosen || group.rows > chosen->rows)) chosen = &group;
  }
  if (!chosen) {
    rowHeight = 0;
    return 0;
  }
  rowHeight = static_cast<int>(chosen->heights / (chosen->count * chosen->rows));
  return static_cast<int>(chosen->widths / chosen->count);
}

int TLogViewerCoreImageManager::GetColumnWidth(int scale) const {
  TCorePhotoWidthList list;
  int rowHeight = 0;
  const int width = GetPhotoSize(list, rowHeight);
  if (width == -1) return -1;
  // No row height (no box with a positive number of metres) leaves nothing to scale by.
  if (rowHeight <= 0 || scale <= 0) return -1;
  // At 1:100 a metre takes 1000 units; with a row height of 205 and a width of 1020 pixels that
  // gives 4975, or 49.75 mm. The leading double keeps the divisions from truncating before the
  // final cast.
  return static_cast<int>(100000.0 / scale / rowHeight * width);
}

void TLogViewerCoreImageManager::SetPrintBand(int top, int height) {
  FBandTop = top;
  FBandHeight = height;
}
