#include "Coreimagezip.h"

#include <QBuffer>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <string>

#include "Varengdipvcl.h"
#include "Zrwritewholefile.h"
#include "ZrZipFile.h"
#include "Zrjson.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kVersionEntry = u"version"_s;
const QString kFileListEntry = u"file_list.json"_s;
const QString kCoreBoxesKey = u"core_boxs"_s;
const QString kCutoffsKey = u"cutoffs"_s;

// The container version this system writes, and the width of its text.
constexpr std::int32_t kContainerVersion = 101;
constexpr qsizetype kVersionTextLength = 8;

// The index of the entry of that name, -1 when there is none.
int EntryIndex(const TZipFile& zip, const QString& entryName) {
  const QStringList& names = zip.FileNames();
  for (qsizetype i = 0; i < names.size(); ++i) {
    if (names[i] == entryName) return static_cast<int>(i);
  }
  return -1;
}

// Blanks and control characters, as the version text is trimmed of them.
bool IsTrimmed(char c) { return static_cast<unsigned char>(c) <= 0x20; }

// A decimal integer with an optional sign and nothing else.
bool ParseDecimal(const std::string& text, std::int32_t& value) {
  if (text.empty()) return false;
  const char* first = text.data();
  const char* last = first + text.size();
  if (*first == '+') ++first;
  if (first == last || *first == '+') return false;
  std::int32_t parsed = 0;
  const auto [end, ec] = std::from_chars(first, last, parsed);
  if (ec != std::errc() || end != last) return false;
  value = parsed;
  return true;
}

// Appends the text of every item of the array member to the list. Throws the bool false for an
// item that is itself a container.
void AppendArrayTexts(const TZrJsonObject& object, const QString& key, QStringList& list) {
  const TZrJsonArray* array = object.ReadArray(key);
  if (array == nullptr) return;
  for (const TZrJsonNodePtr& item : array->Members) list.append(item->GetString());
}

}  // namespace

bool ZipHasEntry(const TZipFile& zip, const QString& entryName) { return EntryIndex(zip, entryName) >= 0; }

qint64 ZipEntryLimit(const QString& entryName) {
  return entryName.startsWith(u"org/"_s) || entryName.startsWith(u"cutoff/"_s) ? kZipPhotoLimit
                                                                               : kZipDocumentLimit;
}

bool ReadZipEntry(TZipFile& zip, const QString& entryName, QByteArray& stream) {
  const int index = EntryIndex(zip, entryName);
  if (index < 0) return false;
  QByteArray content;
  if (!zip.Read(index, content, ZipEntryLimit(entryName))) return false;
  stream = std::move(content);
  return true;
}

bool WriteZipEntry(TZipFile& zip, const QString& entryName, const QByteArray& stream) {
  return zip.Add(stream, entryName, 8);
}

std::int32_t ReadZipVersion(TZipFile& zip) {
  QByteArray stream;
  if (!ReadZipEntry(zip, kVersionEntry, stream)) return -1;
  if (stream.size() != 3 && stream.size() != kVersionTextLength) return -1;
  std::string text = stream.toStdString();
  while (!text.empty() && IsTrimmed(text.back())) text.pop_back();
  std::size_t first = 0;
  while (first < text.size() && IsTrimmed(text[first])) ++first;
  std::int32_t version = -1;
  if (!ParseDecimal(text.substr(first), version)) return -1;
  return version;
}

bool WriteZipVersion(TZipFile& zip) {
  const QByteArray text = (QByteArray::number(kContainerVersion) + "00000000").left(kVersionTextLength);
  return WriteZipEntry(zip, kVersionEntry, text);
}

bool ReadZipFileList(TZipFile& zip, QStringList& coreBoxes, QStringList& cutoffs) {
  QByteArray stream;
  if (!ReadZipEntry(zip, kFileListEntry, stream)) return false;
  TZrJsonObject object;
  if (!object.LoadFromStream(stream)) return false;
  coreBoxes.clear();
  cutoffs.clear();
  try {
    AppendArrayTexts(object, kCoreBoxesKey, coreBoxes);
    AppendArrayTexts(object, kCutoffsKey, cutoffs);
  } catch (bool) {
    return false;
  }
  return true;
}

bool WriteZipFileList(TZipFile& zip, const QStringList& coreBoxes, const QStringList& cutoffs) {
  TZrJsonObject object;
  for (const auto& [key, list] : {std::pair{kCoreBoxesKey, &coreBoxes}, std::pair{kCutoffsKey, &cutoffs}}) {
    auto array = std::make_shared<TZrJsonArray>(key);
    for (const QString& item : *list) array->Add(NewJsonString(QString(), item));
    object.Add(array);
  }
  QByteArray stream;
  if (!object.SaveToStream(stream)) return false;
  return WriteZipEntry(zip, kFileListEntry, stream);
}

bool StringListHasText(const QStringList& list, const QString& text) {
  for (const QString& item : list) {
    if (item == text) return true;
  }
  return false;
}

bool ReadZipImage(TZipFile& zip, const QString& entryName, QByteArray& stream, TVarenGdiBitmap& bitmap) {
  stream.clear();
  if (!ReadZipEntry(zip, entryName, stream)) return false;
  QBuffer buffer(&stream);
  if (!buffer.open(QIODevice::ReadOnly)) return false;
  return LoadJpegToGdiBitmap(buffer, bitmap);
}

bool ReadZipJpegRect(TZipFile& zip, const QString& entryName, QByteArray& stream, const TSharedBitmap& holder,
                     std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom, int shownWidth,
                     int shownHeight) {
  stream.clear();
  if (!holder) return false;
  if (!ReadZipEntry(zip, entryName, stream)) return false;
  std::int64_t width = std::int64_t{right} - left;
  std::int64_t height = std::int64_t{bottom} - top;
  if (width <= 0 || height <= 0 || width > std::numeric_limits<std::int32_t>::max() || height > std::numeric_limits<std::int32_t>::max()) return false;
  // The smallest decoding that still gives the rectangle at its shown size; the rectangle is
  // then taken from it in its pixels.
  int denominator = 1;
  if (shownWidth > 0 && shownHeight > 0) {
    for (const int d : {8, 4, 2}) {
      if (width / d >= shownWidth && height / d >= shownHeight) {
        denominator = d;
        break;
      }
    }
  }
  QBuffer buffer(&stream);
  if (!buffer.open(QIODevice::ReadOnly)) return false;
  const TSharedBitmap photo = std::make_shared<TBitmap>();
  if (!LoadJpegToBitmapReduced(buffer, photo, denominator)) return false;
  left /= denominator;
  top /= denominator;
  width /= denominator;
  height /= denominator;
  // A new bitmap is all zero bytes; the photograph is placed at (-left, -top) on it. It is never
  // larger than the photograph itself, whatever rectangle a record asks for: a cut-out holds at
  // most the photograph's pixels, with the zero margin where the rectangle leaves it.
  const std::int64_t cutWidth = std::min<std::int64_t>(width, photo->width());
  const std::int64_t cutHeight = std::min<std::int64_t>(height, photo->height());
  if (cutWidth <= 0 || cutHeight <= 0) return false;
  // The whole photograph: it is the cut-out, without a second copy of its pixels.
  if (left == 0 && top == 0 && cutWidth == photo->width() && cutHeight == photo->height()) {
    *holder = std::move(*photo);
    return true;
  }
  TBitmap cut(static_cast<int>(cutWidth), static_cast<int>(cutHeight), QImage::Format_RGB888);
  if (cut.isNull()) return false;
  cut.fill(0);
  const QRect source = QRect(0, 0, photo->width(), photo->height()) &
                       QRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(cutWidth), static_cast<int>(cutHeight));
  const qsizetype pixelBytes = 3;
  for (int y = source.top(); y <= source.bottom() && !source.isEmpty(); ++y) {
    const uchar* from = photo->constScanLine(y) + source.left() * pixelBytes;
    uchar* to = cut.scanLine(static_cast<int>(y - top)) + (source.left() - left) * pixelBytes;
    std::memcpy(to, from, static_cast<std::size_t>(source.width() * pixelBytes));
  }
  *holder = std::move(cut);
  return true;
}

bool ExtractZipEntryToFile(TZipFile& zip, const QString& destinationPath, const QString& entryName, QString* reason) {
  if (reason) reason->clear();
  QByteArray stream;
  if (!ReadZipEntry(zip, entryName, stream)) return false;
  return ZrWriteWholeFile(destinationPath, stream, reason);
}
