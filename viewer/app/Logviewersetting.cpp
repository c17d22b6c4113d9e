/*
 * Restores and saves the viewer's zoom, preview accuracy, window placement and layout, using the
 * per-user registry and a layout file together. The single settings object fills gaps in the data
 * folder while it is being built, so the folder is ready before Load looks for a file there. Load
 * takes the registry values first, because they can redirect it to another layout file, and falls
 * back to a standard hatch set. Save writes both stores and reports one combined result, which
 * SaveAtClose turns into a message.
 */
#include "Logviewersetting.h"

#include "Boringhachdata.h"
#include "Logviewersettingdata.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrRegistry.h"
#include "Zrerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdint>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kViewScale = u"view_scale"_s;
const QString kLastSetting = u"last_setting"_s;
const QString kAccuracy = u"accuracy"_s;
const QString kLow = u"low"_s;
const QString kFine = u"fine"_s;

constexpr int kDefaultViewScale = 200;

// The ordinary files of a folder (no folders, no hidden files), in name order.
QStringList OrdinaryFiles(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace

// The one program-wide value is the layout model's preview accuracy (0 fine, 1 low).
bool IsLowAccuracy() { return TLogViewerSettingData::GetPreviewAccuracy() == 1; }
void SetLowAccuracy(bool low) { TLogViewerSettingData::SetPreviewAccuracy(low ? 1 : 0); }

void CopyMissingSettingFile(const QString& fileName, const QString& destFolder, const QString& sourceFolder) {
  const QString suffix = QFileInfo(fileName).suffix().toLower();
  // The extension is compared in lower case, so "OLD.BAK" is skipped just like "old.bak".
  if (suffix == u"bak"_s || suffix == u"vblset"_s) return;
  const QString destination = QDir(destFolder).filePath(fileName);
  // A file the user already has wins over the default one. It also makes the order of the calls
  // matter: the first source folder to supply a name keeps it.
  if (QFileInfo::exists(destination)) return;
  QFile::copy(QDir(sourceFolder).filePath(fileName), destination);  // a failed copy is skipped
}

TLogViewerSetting::TLogViewerSetting() : TBasicBoringLogAppSetting(u"LogViewer"_s, u"last_setting.vblset"_s) {
  SetLowAccuracy(false);
  CopySettingFiles();
}

TLogViewerSetting::~TLogViewerSetting() = default;

TLogViewerSetting& TLogViewerSetting::StaticObject() {
  // A function-local static is built on the first call, so the folder copying in the constructor
  // runs at that moment and only once.
  static TLogViewerSetting setting;
  return setting;
}

QString TLogViewerSetting::OldDocumentsFolder() {
  return ZrDocumentsFolder() + u"/Drillsuite/LogViewer"_s;
}

void TLogViewerSetting::CopySettingFiles() {
  const QString dataFolder = GetDataFolder();
  QDir().mkpath(dataFolder);
  const QString defaultFolder = GetDefaultFolder();
  // Canonical paths resolve links and "..", so two spellings of one folder compare equal and the
  // copying is left out.
  if (QFileInfo(dataFolder).canonicalFilePath() != QFileInfo(defaultFolder).canonicalFilePath())
    for (const QString& name : OrdinaryFiles(defaultFolder)) CopyMissingSettingFile(name, dataFolder, defaultFolder);
  const QString oldParent = ZrDocumentsFolder() + u"/Drillsuite"_s;
  // Without a documents folder the path would shrink to "/Drillsuite" at the root, so the empty
  // case is tested as well as the missing folder.
  if (ZrDocumentsFolder().isEmpty() || !QFileInfo(oldParent).isDir()) return;
  const QString oldFolder = OldDocumentsFolder();
  // The default folder was handled first, so an old document is copied only if neither the user
  // nor the defaults supplied that name.
  for (const QString& name : OrdinaryFiles(oldFolder)) CopyMissingSettingFile(name, dataFolder, oldFolder);
}

bool TLogViewerSetting::Load(QWidget* mainWindow, int& viewScale, TLogViewerSettingData& layoutData) {
  QString file = GetDataFilePath();
  TZrRegistry registry(TZrRootKey::CurrentUser);
  if (registry.OpenKey(GetRegistryKey(), true)) {
    std::int32_t scale = 0;
    if (registry.ReadInteger(kViewScale, scale)) {
      // Zooms from 10 to 800 are kept and others are replaced: 800 stays 800, while 801 or 9
      // becomes 200.
      viewScale = (scale < 10 || scale > 800) ? kDefaultViewScale : scale;
      QString last;
      // The stored path replaces the default only while it still names a file. It is consulted
      // only when a zoom value was read.
      if (registry.ReadString(kLastSetting, last) && !last.isEmpty() && QFileInfo(last).isFile()) file = last;
    } else {
      viewScale = kDefaultViewScale;
    }
    QString accuracy;
    // A missing value, or text other than "low", selects fine accuracy.
    SetLowAccuracy(registry.ReadString(kAccuracy, accuracy) && accuracy == kLow);
    LoadWindowPlacement(mainWindow, registry);
  }
  if (QFileInfo(file).isFile()) {
    // Read into a layout of its own: a file that does not read leaves the caller's layout as
    // it was and goes on as if there were no file, so the layout still gets a hatch set.
    TLogViewerSettingData read;
    if (read.ReadJson(file)) {
      layoutData = read;
      return true;
    }
  }
  // Reached when there is no file or it did not read. The language comes from the caller's layout,
  // which is still unchanged here, and the hatch set's result becomes the result of Load.
  return layoutData.hach_data.LoadStandard(layoutData.output_lang == olEnglish);
}

bool TLogViewerSetting::Save(QWidget* mainWindow, int viewScale, TLogViewerSettingData& layoutData) {
  const QString file = GetDataFilePath();
  bool ok = true;
  TZrRegistry registry(TZrRootKey::CurrentUser);
  if (registry.OpenKey(GetRegistryKey(), true)) {
    // The chain stops at the first write that fails, so the values after it keep what the registry
    // held before.
    ok = registry.WriteInteger(kViewScale, viewScale) && registry.WriteString(kLastSetting, file) &&
         registry.WriteString(kAccuracy, IsLowAccuracy() ? kLow : kFine) && SaveWindowPlacement(mainWindow, registry);
  }
  QDir().mkpath(QFileInfo(file).absolutePath());
  // Written into its own variable before the results are joined, so a registry failure does not
  // keep the layout from being saved.
  const bool written = layoutData.WriteJson(file);
  return ok && written;
}

bool TLogViewerSetting::SaveAtClose(QWidget* mainWindow, int viewScale, TLogViewerSettingData& layoutData) {
  ClearErrors();  // the saves record their reasons there
  const bool saved = Save(mainWindow, viewScale, layoutData);
  // The reason and the file below the line.
  if (!saved)
    ShowPlatformMessage(WithFirstErrorReason(u"設定の保存に失敗しました"_s), QString(), TZrMsgButtons::Ok,
                        TZrMsgIcon::Error);
  return saved;
}
