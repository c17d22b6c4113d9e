/*
 * Carries the steps the master lists share: finding a file, reading it under a guard, reporting
 * why it was refused and clearing a path for saving. A read runs through ReadFile, which turns its
 * outcome into the refusal mark for the personal or the shared file. SavePath consults that mark
 * through CheckWritable, so a load decides whether a later save may replace the file.
 */
#include "Masterlistfile.h"

#include "Basicdataobject.h"
#include "Gevsavebytempfile.h"
#include "Zrerror.h"
#include "Zrjson.h"

#include <QByteArray>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

QString TrimListText(const QString& text) {
  // first and last bound a half-open range: " AB " gives 1 and 3, hence two characters from index
  // 1. In a text of blanks alone first runs up to last and the result is empty.
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && text.at(first).unicode() <= 0x20) ++first;
  while (last > first && text.at(last - 1).unicode() <= 0x20) --last;
  return text.mid(first, last - first);
}

QString MasterListPath(bool shared, const QString& fileName) {
  try {
    const QString folder = TBasicAccessoryDatas::GetDataFolder(shared);
    if (folder.isEmpty()) return QString();
    return folder + u'/' + fileName;
  } catch (bool) {
    // No setting store (it has shown its message): no file to read or write.
    return QString();
  }
}

void ReportMasterFile(const QString& caption, TMasterFileFault fault, const QString& path, const QString& value) {
  QString message;
  switch (fault) {
    case TMasterFileFault::Unreadable: message = u"%1のファイルを読み込めません"_s; break;
    case TMasterFileFault::OtherKind: message = u"%1のファイルではありません"_s; break;
    case TMasterFileFault::OtherVersion: message = u"%1のファイルの版に対応していません"_s; break;
    case TMasterFileFault::NoList: message = u"%1のファイルに必要な一覧がありません"_s; break;
    case TMasterFileFault::BadValue: message = u"%1のファイルに読めない値があります"_s; break;
    case TMasterFileFault::BadRecord: message = u"%1のファイルの記録が正しくありません"_s; break;
  }
  AddError(message.arg(caption), path, value);
}

void ReportRefusedJsonList(const QString& caption, const TZrJsonObject& document, const QString& fileType,
                           const QString& path) {
  // The version is looked at only once the kind matches, since the number in another kind of file
  // says nothing about this list.
  if (!document.IsFileType(fileType)) {
    ReportMasterFile(caption, TMasterFileFault::OtherKind, path);
  } else if (const std::int32_t version = document.GetFileVersion(); version != kMasterListVersion) {
    ReportMasterFile(caption, TMasterFileFault::OtherVersion, path, QString::number(version));
  } else {
    ReportMasterFile(caption, TMasterFileFault::NoList, path);
  }
}

bool IsMasterJsonDocument(const TZrJsonObject& document, const QString& fileType) {
  return document.IsFileType(fileType) && document.GetFileVersion() == kMasterListVersion;
}

bool TMasterFileGuard::CheckWritable(const QString& caption, bool shared, const QString& path) const {
  if (path.isEmpty()) {
    AddError(u"%1の保存先がありません"_s.arg(caption), QString(), QString());
    return false;
  }
  // Comes after the test for an empty path, so the existence check has a real path to look at.
  if (IsRefused(shared) && QFileInfo::exists(path)) {
    AddError(u"%1のファイルは読み込めなかったため上書きしません"_s.arg(caption), path, QString());
    return false;
  }
  return true;
}

bool TMasterFileGuard::ReadFile(const QString& caption, bool shared, const QString& path,
                                const std::function<bool()>& read) {
  // Starts as false so that a read ended by one of the caught exceptions counts as refused; other
  // exception types pass through and leave the mark unchanged.
  bool accepted = false;
  try {
    accepted = read();
  } catch (bool) {
    ReportMasterFile(caption, TMasterFileFault::Unreadable, path);
  } catch (const EZrJsonConvertError&) {
    ReportMasterFile(caption, TMasterFileFault::Unreadable, path);
  } catch (const EZrConvertError&) {
    ReportMasterFile(caption, TMasterFileFault::Unreadable, path);
  }
  // Set on success as well, which is how a good load lifts an earlier mark.
  SetRefused(shared, !accepted);
  return accepted;
}

bool TMasterFileGuard::ReadJsonFile(const QString& caption, const QString& fileType, bool shared,
                                    const QString& path, const std::function<bool(const TZrJsonObject&)>& read) {
  return ReadFile(caption, shared, path, [&] {
    TZrJsonObject document;
    if (!document.LoadFromFile(path)) {
      ReportMasterFile(caption, TMasterFileFault::Unreadable, path);
      return false;
    }
    // This inner try separates the causes: an error raised while taking values from a parsed
    // document is a bad value, while one thrown during the parse above reaches ReadFile and is
    // reported as unreadable.
    try {
      if (read(document)) return true;
      ReportRefusedJsonList(caption, document, fileType, path);
    } catch (bool) {
      ReportMasterFile(caption, TMasterFileFault::BadValue, path);
    } catch (const EZrJsonConvertError&) {
      ReportMasterFile(caption, TMasterFileFault::BadValue, path);
    } catch (const EZrConvertError&) {
      ReportMasterFile(caption, TMasterFileFault::BadValue, path);
    }
    return false;
  });
}

QString TMasterFileGuard::SavePath(const QString& caption, const TBasicAccessoryDatas& list,
                                   std::int32_t ownerTag) const {
  // Any tag other than the personal one selects the shared file, and the same flag picks both the
  // path and the mark to check.
  const bool shared = ownerTag != kOwnerPersonal;
  const QString path = list.GetFileName(shared);
  if (!CheckWritable(caption, shared, path)) return QString();
  return path;
}

bool SaveMasterJsonFile(const TZrJsonObject& document, const QString& path) {
  return SaveJsonFile(document, path);  // false without a setting store
}

bool SaveMasterStreamFile(const QByteArray& stream, const QString& path) {
  return SaveStreamFile(stream, path);  // false without a setting store
}

// A folder of that name does not count as a list file.
bool IsMasterListFile(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

QString FetchSharedListFile(const TBasicAccessoryDatas& list) {
  QString localPath;
  // The fetch must run first because it fills localPath, which the second test then reads.
  if (!list.FetchSharedFile(localPath) || !IsMasterListFile(localPath)) return QString();
  return localPath;
}
