#include "Boringhachstandard.h"

#include "Varenbasiclogsetting.h"
#include "ZrMessage.h"
#include "Zrjson.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <exception>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kMsgNoStandardFile =
    u"標準ハッチデータファイルが見つかりません。アプリケーションを再度インストールしてみてください"_s;
const QString kMsgReadFailed = u"更新されたハッチデータの読み込みに失敗しました"_s;
const QString kMsgMergeFailed = u"ハッチデータの更新に失敗しました"_s;
const QString kMsgSaveFailed = u"ハッチデータの更新保存に失敗しました"_s;

void ShowHachMessage(const QString& text) { ShowPlatformMessage(text); }

// The folder as the file system resolves it (links, "..", doubled separators), so that two
// spellings of one folder compare equal.
QString CanonicalFolder(const QString& folder) {
  const QString canonical = QFileInfo(folder).canonicalFilePath();
  return canonical.isEmpty() ? QDir::cleanPath(QDir(folder).absolutePath()) : canonical;
}

QDateTime ModifiedOf(const QString& path) { return QFileInfo(path).lastModified(); }

// A copy that keeps the source's modification time and replaces the destination.
bool CopyHachFile(const QString& source, const QString& destination) {
  if (ZrCopyFileKeepTime(source, destination)) return true;
  ShowHachMessage(u"ハッチデータファイルをコピーできませんでした。\n"_s + QDir::toNativeSeparators(source) +
                  u"\n→ "_s + QDir::toNativeSeparators(destination));
  return false;
}

// The data folder is the default data folder, so the standard copy is the working copy: a newer
// shipped set is merged into it by code, keeping the user's own entries. A working copy or a
// shipped file that does not load is left alone (the load of the working copy reports it); a
// merge or a save that fails is reported and leaves the file as it was.
void MergeShippedIntoWorking(const QString& shipped, const QString& working) {
  TBoringHachData current;
  if (!current.LoadFromFile(working)) return;
  TBoringHachData update;
  TZrJsonObject object;
  if (!update.ReadFileHeader(object, shipped)) return;
  if (current.maker_id >= update.maker_id) return;
  if (!update.ReadJson(&object)) {
    ShowHachMessage(kMsgReadFailed);
    return;
  }
  if (!current.Merge(update, true, true)) {
    ShowHachMessage(kMsgMergeFailed);
    return;
  }
  current.maker_id = update.maker_id;
  if (!current.SaveToFile(working)) ShowHachMessage(kMsgSaveFailed);
}

}  // namespace

QString StandardHachFileName(bool english) {
  return english ? u"default_e.vbhach"_s : u"default.vbhach"_s;
}

bool GetStandardHachPaths(QString& workingPath, QString& standardPath, bool english, bool force) {
  TVarenBasicLogSetting* store = nullptr;
  try {
    store = TVarenBasicLogSetting::GetInstance();
  } catch (bool) {  // no setting store: GetInstance has said so
    return false;
  }
  const QString name = StandardHachFileName(english);

  const QString defaultFolder = store->GetDefaultDataFolder();
  QDir().mkpath(defaultFolder);
  standardPath = QDir(defaultFolder).filePath(name);
  const QString shipped = QDir(store->GetOrgFolder()).filePath(name);

  const bool shippedExists = QFileInfo::exists(shipped);
  const bool refresh = !QFileInfo::exists(standardPath) ||
                       (shippedExists && ModifiedOf(shipped) > ModifiedOf(standardPath));

  const QString dataFolder = store->GetDataFolder();
  QDir().mkpath(dataFolder);
  workingPath = QDir(dataFolder).filePath(name);
  const bool oneFile = CanonicalFolder(defaultFolder) == CanonicalFolder(dataFolder);

  if (QFileInfo::exists(workingPath)) {
    if (refresh && shippedExists) {
      if (oneFile) MergeShippedIntoWorking(shipped, workingPath);
      else if (!CopyHachFile(shipped, standardPath)) return false;
    }
    if (force && !oneFile && QFileInfo::exists(standardPath) &&
        ModifiedOf(standardPath) > ModifiedOf(workingPath)) {
      if (!CopyHachFile(standardPath, workingPath)) return false;
    }
    return true;
  }

  if (refresh) {
    if (!shippedExists) {
      ShowHachMessage(kMsgNoStandardFile);
      return false;
    }
    if (!CopyHachFile(shipped, standardPath)) return false;
  }
  if (!QFileInfo::exists(workingPath) && !CopyHachFile(standardPath, workingPath)) return false;
  standardPath.clear();
  return true;
}

bool PrepareStandardHachFile(bool english, bool force) {
  QString working;
  QString standard;
  return GetStandardHachPaths(working, standard, english, force);
}

bool TBoringHachData::LoadStandard(bool english) {
  QString working;
  QString standard;
  if (!GetStandardHachPaths(working, standard, english, false)) return false;
  if (!LoadFromFile(working)) return false;
  if (standard.isEmpty()) return true;

  TBoringHachData update;
  TZrJsonObject object;
  if (!update.ReadFileHeader(object, standard)) return false;
  if (maker_id >= update.maker_id) return true;  // nothing new in the standard copy
  if (!update.ReadJson(&object)) {
    ShowHachMessage(kMsgReadFailed);
    return false;
  }
  if (!Merge(update, true, true)) {
    ShowHachMessage(kMsgMergeFailed);
    return false;
  }
  maker_id = update.maker_id;
  if (!SaveToFile(working)) {
    ShowHachMessage(kMsgSaveFailed);
    return false;
  }
  return true;
}

bool MergeList(TBoringHachList& target, const TBoringHachList& source, bool replace, bool replaceName) {
  for (const TBoringHachItem& item : source) {
    TBoringHachItem* found = nullptr;
    for (TBoringHachItem& candidate : target) {
      if (candidate.code == item.code) {
        found = &candidate;
        break;
      }
    }
    if (!found) {
      target.push_back(item);
    } else if (replace) {
      const QString ownName = found->name;
      *found = item;
      if (!replaceName) found->name = ownName;
    }
  }
  return true;
}

bool TBoringHachData::Merge(const TBoringHachData& other, bool replace, bool replaceName) {
  // Merged into a copy: should memory run out on the way, this set stays as it was.
  TBoringHachData merged = *this;
  for (std::int32_t type = hctRock; type <= hctMForm; ++type)
    if (!MergeList(*merged.GetList(type), *other.GetList(type), replace, replaceName)) return false;
  rock = std::move(merged.rock);
  form = std::move(merged.form);
  mrock = std::move(merged.mrock);
  mform = std::move(merged.mform);
  return true;
}

bool TBoringHachData::MergeFromFile(const QString& path, bool replace, bool replaceName) {
  TBoringHachData read;
  if (!read.LoadFromFile(path)) return false;
  return Merge(read, replace, replaceName);
}
