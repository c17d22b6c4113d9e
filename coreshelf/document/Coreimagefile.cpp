#include "Coreimagefile.h"

#include "Borxmlio.h"
#include "Coreimagedepthdata.h"
#include "Coreimagexml.h"
#include "Coreimagezip.h"
#include "Gevsavebytempfile.h"
#include "Varengdipvcl.h"
#include "Zrerror.h"
#include "Zrgengo.h"
#include "ZrMessage.h"
#include "ZrZipFile.h"
#include "Zrxmldata.h"

#include <QBuffer>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kDataEntry = u"data.zvcorepic"_s;
const QString kRootName = u"data"_s;
const QString kOrgFolder = u"org/"_s;
const QString kCutoffFolder = u"cutoff/"_s;

// True when the wrapper holds a picture: a bitmap, or a second image that decoded (or waits to
// be decoded: nothing here decodes it).
bool HoldsPicture(const TVarenGdiBitmap& image) { return image.GetBitmap() || image.HoldsGpPicture(); }

// Reads, parses and fills the list from the data document.
bool ReadCoreImageDataEntry(TZipFile& zip, TCoreImageDepthList& list, std::int32_t version) {
  QByteArray stream;
  if (!ReadZipEntry(zip, kDataEntry, stream)) return false;
  TZrXmlNode document;
  if (!ParseBorXml(stream, document)) return false;
  TZrXmlNode* root = document.FindFirst(kRootName);
  if (root == nullptr) return false;
  return ReadCoreImageDataXml(root, list, version);
}

bool WriteCoreImageDataEntry(TZipFile& zip, const TCoreImageDepthList& list) {
  TZrXmlNode document;
  document.InitDocument(1, 0, 1);
  document.AddDocType(u"ZVCOREPIC0100.DTD"_s, kRootName);
  TZrXmlNode* root = document.AddChild(kRootName);
  if (root == nullptr) return false;
  root->Attribute.SetValue(u"DTD_version"_s, u"1.00"_s);
  if (!WriteCoreImageDataXml(root, list)) return false;
  QByteArray stream;
  if (!SaveBorXmlStream(stream, document, true)) return false;
  return WriteZipEntry(zip, kDataEntry, stream);
}

// The linked log file: kept when it exists, else the file of its name beside the container,
// else dropped with a message. Windows paths ("D:\old\B-1.bdf") name their file after the last
// backslash.
void RepairLogFileName(const QString& containerPath, TCoreImageDepthList& list) {
  if (list.LogFileName.isEmpty() || QFileInfo(list.LogFileName).isFile()) return;
  const qsizetype cut = std::max(list.LogFileName.lastIndexOf(u'/'), list.LogFileName.lastIndexOf(u'\\'));
  const QString name = list.LogFileName.mid(cut + 1);
  const QString beside = QFileInfo(containerPath).absolutePath() + u'/' + name;
  if (!name.isEmpty() && QFileInfo(beside).isFile()) {
    list.LogFileName = beside;
    return;
  }
  ShowErrorMessage(u"関連付けされたデータファイルが見つかりません"_s);
  list.LogFileName.clear();
}

// Reads the photographs and cut-outs of every photograph that names its entries. A photograph
// keeps the bytes of an entry that was read even when they do not decode.
void ReadCoreImageFiles(TZipFile& zip, TCoreImageDepthList& list, const QStringList& photos,
                        const QStringList& cutoffs) {
  bool failed = false;
  QStringList overPixelCap;  // the entries refused for their pixel count, in reading order
  QString archiveReason;  // what the archive said of the first entry it refused (a capped one)
  const auto noteArchive = [&zip, &archiveReason] {
    if (archiveReason.isEmpty()) archiveReason = zip.ErrorText();
  };
  QByteArray work;
  for (TCoreImageDepthData& box : list.Boxes) {
    for (TCoreImageData& photo : box.Images) {
      if (photo.FileName.isEmpty()) continue;
      const QString org = kOrgFolder + photo.FileName;
      auto bytes = std::make_shared<QByteArray>();
      if (!StringListHasText(photos, org) || !ReadZipEntry(zip, org, *bytes)) {
        failed = true;
        noteArchive();
      } else if (!photo.LoadFromStream(bytes)) {
        photo.ImageStream = bytes;
        photo.ImageIsJpeg = false;
        failed = true;
      } else if (photo.Image.GpStatus() != 0) {
        failed = true;
        if (PictureExceedsPixelCap(*bytes)) overPixelCap << org;
      }
      const QString cutoff = kCutoffFolder + photo.FileName;
      if (StringListHasText(cutoffs, cutoff)) {
        if (ReadZipImage(zip, cutoff, work, photo.CutoffImage)) {
          photo.SetCutoffStream(std::make_shared<QByteArray>(work));
        } else {
          failed = true;
          if (PictureExceedsPixelCap(work)) overPixelCap << cutoff;
          noteArchive();
        }
      }
    }
  }
  // A photograph refused for its pixel count says so on a second line and the first few such
  // entries on a third (then how many more); an entry the archive refused (over its size cap)
  // gives the archive's reason.
  if (failed) {
    QString reason = archiveReason;
    if (!overPixelCap.isEmpty()) {
      constexpr qsizetype kNamed = 3;
      reason = PhotoPixelCapMessage() + u'\n';
      for (qsizetype i = 0; i < std::min(kNamed, overPixelCap.size()); ++i) reason += u"「"_s + overPixelCap[i] + u"」"_s;
      if (overPixelCap.size() > kNamed) reason += u"ほか"_s + QString::number(overPixelCap.size() - kNamed) + u"件"_s;
    }
    ShowErrorMessage(u"いくつかの画像ファイルの読み込みに失敗しました"_s + (reason.isEmpty() ? QString() : u'\n' + reason));
  }
}

// The JPEG of the photograph: its held bytes while they stand for its picture or nothing was
// decoded from them, else its picture encoded anew. False when there is neither.
bool PhotoJpegBytes(TCoreImageData& photo, QByteArray& bytes) {
  if (photo.ImageStream && (photo.ImageMatchesStream() || !HoldsPicture(photo.Image))) {
    bytes = *photo.ImageStream;
    return !bytes.isEmpty();
  }
  if (!HoldsPicture(photo.Image)) return false;
  bytes.clear();
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly)) return false;
  if (photo.Image.GetGpBitmap()) return SaveGdiBitmapToStream(photo.Image, buffer);
  return SaveBitmapAsJpegToStream(buffer, photo.Image.GetBitmap());
}

bool WriteCutoffImageEntry(TZipFile& zip, QStringList& cutoffs, const QString& entryName, const TCoreImageData& photo,
                           QByteArray& work) {
  if (photo.CutoffMatchesStream()) {
    work = *photo.CutoffStream;
  } else {
    work.clear();
    QBuffer buffer(&work);
    if (!buffer.open(QIODevice::WriteOnly) || !SaveBitmapAsJpegToStream(buffer, photo.CutoffImage.GetBitmap())) {
      return false;
    }
  }
  if (!WriteZipEntry(zip, entryName, work)) return false;
  cutoffs.append(entryName);
  return true;
}

bool WriteCoreImageFiles(TZipFile& zip, TCoreImageDepthList& list, QStringList& photos, QStringList& cutoffs) {
  photos.clear();
  cutoffs.clear();
  QByteArray work;
  for (std::size_t b = 0; b < list.Boxes.size(); ++b) {
    const QString prefix = CoreBoxEntryPrefix(static_cast<std::int32_t>(b));
    std::vector<TCoreImageData>& images = list.Boxes[b].Images;
    for (std::size_t p = 0; p < images.size(); ++p) {
      TCoreImageData& photo = images[p];
      const QString name = CorePhotoEntryName(prefix, static_cast<std::int32_t>(p));
      photo.FileName = name;
      // A photograph without any bytes or picture gets no "org/" entry; its cut-out still
      // counts.
      if (PhotoJpegBytes(photo, work)) {
        if (!WriteZipEntry(zip, kOrgFolder + name, work)) return false;
        photos.append(kOrgFolder + name);
      } else if (HoldsPicture(photo.Image)) {
        return false;  // a picture that could not be encoded
      }
      if (photo.HasCutoffImage() && !WriteCutoffImageEntry(zip, cutoffs, kCutoffFolder + name, photo, work)) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace

bool LoadCoreImageFile(const QString& path, TCoreImageDepthList& list) {
  TZipFile zip;
  // What the archive says of a refused entry (a capped one) is the reason for the user; where
  // neither it nor a reader recorded one, the step that failed says what is wrong.
  const int errors = GetErrorCount();
  const auto refuse = [&zip, &path, errors](const QString& step) {
    if (!zip.ErrorText().isEmpty())
      AddError(zip.ErrorText(), path, QString());
    else if (GetErrorCount() == errors)
      AddError(step, path, QString());
    return false;
  };
  if (!QFileInfo(path).isFile()) return refuse(u"コア写真ファイルが見つかりません"_s);
  if (!zip.Open(path, TZipFile::zmRead))
    return refuse(u"コア写真ファイルの形式が正しくありません(ZIP形式でないか、途中で切れています)"_s);
  const std::int32_t version = ReadZipVersion(zip);
  if (version == -1) return refuse(u"コア写真ファイルではありません(バージョン情報がありません)"_s);
  QStringList photos;
  QStringList cutoffs;
  if (!ReadZipFileList(zip, photos, cutoffs)) return refuse(u"コア写真ファイルの写真一覧を読み込めません"_s);
  // Read into a copy: absent elements keep the current values, and a failed read leaves the
  // list as it was.
  TCoreImageDepthList read = list;
  try {
    if (!ReadCoreImageDataEntry(zip, read, version)) return refuse(u"コア写真ファイルのデータを読み込めません"_s);
  } catch (const EZrDateConvertError&) {
    return refuse(u"コア写真ファイルの日時が正しくありません"_s);
  }
  RepairLogFileName(path, read);
  ReadCoreImageFiles(zip, read, photos, cutoffs);
  list = std::move(read);
  return true;
}

bool SaveCoreImageFile(const QString& path, TCoreImageDepthList& list, QString* reason) {
  if (reason) reason->clear();
  try {
    TGevSaveByTempFile save;
    TZipFile zip;
    // The safe save's steps record the system's reason; for the archive's write the file's
    // folder is asked why it refused, and else the error the write met is the reason.
    const auto refused = [&](bool asked) {
      if (reason) *reason = asked ? ZrWriteRefusalLine(path, zip.CloseError()) : save.LastError() + u": "_s + path;
      return false;
    };
    if (!save.Prepare(path)) return refused(false);
    list.MakeMissingCutoffs();
    QStringList photos;
    QStringList cutoffs;
    const bool written = zip.Open(save.TempName, TZipFile::zmWrite) && WriteZipVersion(zip) &&
                         WriteCoreImageDataEntry(zip, list) && WriteCoreImageFiles(zip, list, photos, cutoffs) &&
                         WriteZipFileList(zip, photos, cutoffs) && zip.Close();
    if (!written) {
      zip.Discard();
      const bool failed = refused(true);
      save.DeleteTempFile();
      return failed;
    }
    return save.Commit() || refused(false);
  } catch (bool) {
    return false;  // no setting store: nothing was written
  }
}
