// TSBorLogEditorMainForm: the setting files, the saved-setting list, the hatch sets and the
// width dialog of the File and Settings menus; the DXF and SXF exports.

#include "Sborlogeditormain.h"

#include "AddBoringLogSettingDlg.h"
#include "Boringhachstandard.h"
#include "Boringlogdata.h"
#include "SelectBoringLogSettingListDlg2.h"
#include "Setwidthandtextsizedlg.h"
#include "Slogdrawif.h"
#include "ZrMessage.h"
#include "Zrerror.h"

#include <QFileInfo>
#include <QTabBar>

#include <algorithm>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace quicklog {

namespace {

const QString kMsgSettingReadFailed = u"設定の読み込みに失敗しました"_s;
const QString kMsgSettingSaveFailed = u"設定の保存に失敗しました"_s;
// Starts with a particle and so must follow a file name, as in LoadHachFile; the setting messages
// above stand alone.
const QString kMsgFileReadFailed = u"の読み込みに失敗しました"_s;
const QString kMsgStandardHachFailed = u"標準ハッチの読み込みに失敗しました"_s;
const QString kAskResetSetting = u"標準設定に戻します"_s;
const QString kAskResetHach = u"標準ハッチセットに変更しますか?"_s;
const QString kMsgConvertFailed = u"変換に失敗しました"_s;
// Appended to the path in SaveDxf, for the same reason.
const QString kMsgSaveFailed = u"の保存に失敗しました"_s;
const QString kDxf = u".dxf"_s;
const QString kP21 = u".p21"_s;
const QString kSfc = u".sfc"_s;
constexpr int kDxfType = 2;
constexpr int kSxfType = 4;

// Gives the folder without the file name; a relative path is resolved against the working
// directory.
QString FolderOf(const QString& path) { return QFileInfo(path).absolutePath(); }

}  // namespace

// --- setting files ---

void TSBorLogEditorMainForm::mfNewSettingClick() {
  FSetting.Initialize();
  SaveSettingDialog.FileName.clear();
  // Initialize comes first, so the standard hatches are loaded into the fresh setting and not
  // wiped by it.
  const bool loaded = FSetting.hach_data.LoadStandard(false);
  // The hatch lookup points into the hatch set just replaced: built again before any redraw.
  RebuildHachCorrection();
  if (!loaded) {
    ShowPlatformMessage(QString::fromUtf16(kMsgNoStandardHach));
    return;
  }
  UpdateControlsFromSetting();
  UpdateLogView();
}

void TSBorLogEditorMainForm::mfOpenSettingClick() {
  if (OpenSettingDialog.Execute()) LoadSettingFile(OpenSettingDialog.FileName);
}

// Replaces the whole setting, log list included, and then reloads the documents from it. On
// failure FSetting, the documents and the view stay as they were, and the user has seen the
// reason. The move empties the local setting, so its file name has to be filled in before.
bool TSBorLogEditorMainForm::LoadSettingFile(const QString& path) {
  // A file that parses but is no setting, or fails half-way, must not leave a reset setting
  // without its logs: the read goes into a setting of its own.
  TSimpleBoringLogSettingData read;
  ClearErrors();  // the read records why and where it refuses the file
  if (!read.ReadJson(path)) {
    ShowPlatformMessage(WithFirstErrorReason(kMsgSettingReadFailed));
    return false;
  }
  read.file_name = path;
  FSetting = std::move(read);
  RebuildDocuments();
  UpdateControlsFromSetting();
  UpdateLogView();
  return true;
}

// Without a file name there is nothing to overwrite, so the command turns into Save As.
void TSBorLogEditorMainForm::mfSaveSettingClick() {
  if (FSetting.file_name.isEmpty()) {
    mfSaveAsSettingClick();
    return;
  }
  WriteSettingFile(FSetting.file_name);
}

// Reports its own failure, so callers just stop on false. The file name of the setting is left
// alone here; earlier errors are cleared so that the reason shown belongs to this write.
bool TSBorLogEditorMainForm::WriteSettingFile(const QString& path) {
  ClearErrors();
  if (FSetting.WriteJson(path, true)) return true;
  // The system's reason and the file on the second line.
  ShowPlatformMessage(WithFirstErrorReason(kMsgSettingSaveFailed));
  return false;
}

// Proposes the present name and folder, or an empty name for a setting not yet saved. The new name
// is adopted, and shown in the caption, after the write has succeeded; a failed or cancelled
// attempt leaves later saves going to the old file.
void TSBorLogEditorMainForm::mfSaveAsSettingClick() {
  if (!FSetting.file_name.isEmpty()) {
    const QFileInfo file(FSetting.file_name);
    SaveSettingDialog.FileName = file.fileName();
    SaveSettingDialog.InitialDir = file.absolutePath();
  } else {
    SaveSettingDialog.FileName.clear();
  }
  if (!SaveSettingDialog.Execute()) return;
  const QString path = SaveSettingDialog.FileName;
  if (!WriteSettingFile(path)) return;
  FSetting.file_name = path;
  UpdateCaption();
}

// --- the saved-setting list ---

void TSBorLogEditorMainForm::mfLoadFromListClick() {
  QString chosen;
  if (!ExecuteSelectBoringLogSettingDialog2(chosen)) return;
  // Read first: a listed file that fails leaves the setting and its logs as they were.
  TSimpleBoringLogSettingData read;
  ClearErrors();  // the read records why and where it refuses the file
  if (!read.ReadTitle(chosen)) {
    ShowPlatformMessage(WithFirstErrorReason(kMsgSettingReadFailed));
    return;
  }
  // The open logs are kept and everything else comes from the listed setting. The snapshot must be
  // taken before the assignment below, which replaces the log list too.
  TSLogFileSnapshot snapshot = ResetSettingKeepingLogFiles();
  FSetting = std::move(read);
  // Needed a second time: ResetSettingKeepingLogFiles built the lookup for the standard hatches,
  // and the assignment has just replaced that set.
  RebuildHachCorrection();
  RestoreLogFiles(std::move(snapshot));
  UpdateControlsFromSetting();
  UpdateLogView();
}

void TSBorLogEditorMainForm::mfAddListClick() { ExecuteAddBoringLogSettingDialog(&FSetting); }

// Puts the setting back to its defaults with the standard hatches and returns the log list it
// held. The caller must pass the result to RestoreLogFiles, or the setting ends up without its
// logs. Missing standard hatches bring a message but do not stop the reset.
TSLogFileSnapshot TSBorLogEditorMainForm::ResetSettingKeepingLogFiles() {
  TSLogFileSnapshot snapshot;
  snapshot.Files = FSetting.log_files.files;
  // Changed in the copy, so after the restore the logs all count as right-arranged: the exports
  // test side != 0.
  for (TSimpleLogFile& file : snapshot.Files) file.side = 1;
  snapshot.WaterLevelCopies = FSetting.log_files.water_level_copies;
  snapshot.SelectedWaterLevel = FSetting.log_files.selected_water_level;
  FSetting.Initialize();
  if (!FSetting.hach_data.LoadStandard(false)) ShowPlatformMessage(QString::fromUtf16(kMsgNoStandardHach));
  RebuildHachCorrection();
  return snapshot;
}

// Puts back the three parts the snapshot holds; the rest of the setting keeps what the reset or
// the listed file gave it. Neither controls nor view are refreshed, which is left to the callers.
void TSBorLogEditorMainForm::RestoreLogFiles(TSLogFileSnapshot snapshot) {
  FSetting.log_files.files = std::move(snapshot.Files);
  FSetting.log_files.water_level_copies = std::move(snapshot.WaterLevelCopies);
  FSetting.log_files.selected_water_level = snapshot.SelectedWaterLevel;
}

void TSBorLogEditorMainForm::msResetSettingClick() {
  if (ShowPlatformMessage(kAskResetSetting, QString(), TZrMsgButtons::YesNo, TZrMsgIcon::Information) != ZrMsgYes)
    return;
  RestoreLogFiles(ResetSettingKeepingLogFiles());
  UpdateControlsFromSetting();
  UpdateLogView();
}

void TSBorLogEditorMainForm::msWidthAndTextSizeClick() {
  if (ExecuteWidthAndTextSizeDialog(FSetting, this)) UpdateLogView();
}

// --- hatch sets ---

void TSBorLogEditorMainForm::mfLoadHachClick() {
  if (OpenHachDialog.Execute()) LoadHachFile(OpenHachDialog.FileName);
}

// The file is read into a set of its own, so a failed read leaves the current hatches and the
// lookup into them intact. The message names the file without its folder.
void TSBorLogEditorMainForm::LoadHachFile(const QString& path) {
  TBoringHachData read;
  if (!read.LoadFromFile(path)) {
    ShowPlatformMessage(QFileInfo(path).fileName() + kMsgFileReadFailed);
    return;
  }
  FSetting.hach_data = std::move(read);
  ApplyHachSetToDocuments();
}

void TSBorLogEditorMainForm::msResetHachClick() {
  if (ShowPlatformMessage(kAskResetHach, QString(), TZrMsgButtons::YesNo, TZrMsgIcon::Question) == ZrMsgYes)
    ResetHachSet();
}

// The standard file is prepared before it is loaded. As in LoadHachFile, the current set is
// replaced after a successful load and not before.
void TSBorLogEditorMainForm::ResetHachSet() {
  PrepareStandardHachFile(false, true);
  TBoringHachData standard;
  if (!standard.LoadStandard(false)) {
    ShowPlatformMessage(kMsgStandardHachFailed);
    return;
  }
  FSetting.hach_data = std::move(standard);
  ApplyHachSetToDocuments();
}

void TSBorLogEditorMainForm::ApplyHachSetToDocuments() {
  // Also without documents: the lookup must not keep pointing into the set replaced.
  RebuildHachCorrection();
  UpdateLogView();
}

// --- drawing exports ---

void TSBorLogEditorMainForm::SuggestExportName(TOpenDialog& dialog, int index, const QString& extension) const {
  // An index without a listed file, such as -1 for no tab, leaves the dialog with the name and
  // folder it had.
  const auto& files = FSetting.log_files.files;
  if (index < 0 || index >= static_cast<int>(files.size())) return;
  const QFileInfo file(files[static_cast<std::size_t>(index)].file_name);
  // Only the last suffix is dropped, so dots in a log's name survive: B-1.2.xml becomes B-1.2.dxf.
  dialog.FileName = file.completeBaseName() + extension;
  dialog.InitialDir = file.absolutePath();
}

// On failure the message has the path on the first line and, if the surface gives a reason, the
// reason and the path again on a second.
bool TSBorLogEditorMainForm::SaveDxf(const QString& path) {
  if (FDrawer.SaveToFile(path)) return true;
  // The system's reason on a second line, as the other saves give it.
  const QString reason = FDrawer.GetSurface().DxfSaveError();
  ShowPlatformMessage(path + kMsgSaveFailed + (reason.isEmpty() ? QString() : u"\n"_s + reason + u": "_s + path));
  return false;
}

// Draws one log into a drawing of its own and saves it. False means the index has no document or
// no layout, and ends the series in the handlers that export all logs; a failed DXF save shows its
// message in SaveDxf and does not end it. The draw type must be set by the caller beforehand.
bool TSBorLogEditorMainForm::RenderLog(int index, bool rightArrangement, const QString& path, bool sxf) {
  if (index < 0 || index >= static_cast<int>(FDocuments.size())) return false;
  const TBoringLogData* document = FDocuments[static_cast<std::size_t>(index)].Document.get();
  if (!document) return false;
  TSLogPageRect page;
  std::int32_t left = 0;
  // Done before BeginDraw, so this return leaves no drawing open. The page it fills is needed for
  // the extents.
  if (!FDrawer.CalcLayout(document, index, rightArrangement, page, left)) return false;
  FDrawer.BeginDraw();
  const bool drawn = FDrawer.Draw(document, index, rightArrangement);
  FDrawer.EndDraw();
  // Set before the save, so that the file gets the extents of this page. The arguments run left,
  // bottom, right, top, unlike the order used when merging pages below.
  FDrawer.SetExtents(page.Left, page.Bottom, page.Right, page.Top);
  if (drawn) {
    if (sxf)
      FDrawer.SaveToSxfFile(path);
    else
      SaveDxf(path);
  }
  return true;
}

void TSBorLogEditorMainForm::mfdConvertDxfClick() {
  // May be -1; SuggestExportName and RenderLog both check the index, so it needs no test here.
  const int tab = BoringTab->currentIndex();
  SuggestExportName(ExportDxfDialog, tab, kDxf);
  if (!ExportDxfDialog.Execute()) return;
  FDrawer.SetDrawType(kDxfType);
  // A single export arranges the log by FPlacement, while the exports of all logs go by the side
  // stored with each file.
  RenderLog(tab, FPlacement != 0, ExportDxfDialog.FileName, false);
}

// Asks for a name for one log after the other. Cancelling ends the series, and files already
// written stay. With an empty list it falls back to the current tab.
void TSBorLogEditorMainForm::mfdConvertDxfAllClick() {
  const auto& files = FSetting.log_files.files;
  if (files.empty()) {
    mfdConvertDxfClick();
    return;
  }
  FDrawer.SetDrawType(kDxfType);
  ExportDxfDialog.InitialDir = FolderOf(files.front().file_name);
  for (int i = 0; i < static_cast<int>(files.size()); ++i) {
    SuggestExportName(ExportDxfDialog, i, kDxf);
    if (!ExportDxfDialog.Execute()) return;
    if (!RenderLog(i, files[static_cast<std::size_t>(i)].side != 0, ExportDxfDialog.FileName, false)) return;
  }
}

// Puts all listed logs into one drawing and one file. Nothing is saved unless every log could be
// laid out and drawn; each early return after BeginDraw therefore has to call EndDraw itself.
void TSBorLogEditorMainForm::mfdConvertDxfOneFileClick() {
  const auto& files = FSetting.log_files.files;
  if (files.empty()) {
    mfdConvertDxfClick();
    return;
  }
  ExportDxfDialog.FileName.clear();
  ExportDxfDialog.InitialDir = FolderOf(files.front().file_name);
  if (!ExportDxfDialog.Execute()) return;
  const QString path = ExportDxfDialog.FileName;
  FDrawer.SetDrawType(kDxfType);
  // Lives outside the loop, unlike in RenderLog, so one and the same variable goes through the
  // layout of all logs.
  std::int32_t left = 0;
  TSLogPageRect all;
  FDrawer.BeginDraw();
  for (int i = 0; i < static_cast<int>(files.size()); ++i) {
    const bool right = files[static_cast<std::size_t>(i)].side != 0;
    const TBoringLogData* document =
        i < static_cast<int>(FDocuments.size()) ? FDocuments[static_cast<std::size_t>(i)].Document.get() : nullptr;
    TSLogPageRect page;
    if (!document || !FDrawer.CalcLayout(document, i, right, page, left)) {
      ShowPlatformMessage(kMsgConvertFailed);
      FDrawer.EndDraw();
      return;
    }
    // The first page starts the union, so that no made-up rectangle takes part. Pages from 10 to
    // 210 and from 250 to 450 give 10 to 450; a start at 0 would stretch the left edge to 0.
    if (i == 0) {
      all = page;
    } else {
      // Top is the smaller value and Bottom the larger one, hence min for the one and max for the
      // other.
      all.Left = std::min(all.Left, page.Left);
      all.Top = std::min(all.Top, page.Top);
      all.Right = std::max(all.Right, page.Right);
      all.Bottom = std::max(all.Bottom, page.Bottom);
    }
    if (!FDrawer.Draw(document, i, right)) {
      ShowPlatformMessage(kMsgConvertFailed);
      FDrawer.EndDraw();
      return;
    }
  }
  FDrawer.EndDraw();
  FDrawer.SetExtents(all.Left, all.Bottom, all.Right, all.Top);
  SaveDxf(path);
}

// These four differ only in dialog and extension. Both extensions end in the same SaveToSxfFile
// call, which is told nothing but the path.
void TSBorLogEditorMainForm::mfsConvertSxfClick() { ExportCurrentSxf(ExportSxfDialog, kP21); }
void TSBorLogEditorMainForm::mfsConvertSxfAllClick() { ExportAllSxf(ExportSxfDialog, kP21); }
void TSBorLogEditorMainForm::mfsConvertSfcClick() { ExportCurrentSxf(ExportSfcDialog, kSfc); }
void TSBorLogEditorMainForm::mfsConvertSfcAllClick() { ExportAllSxf(ExportSfcDialog, kSfc); }

void TSBorLogEditorMainForm::ExportCurrentSxf(TSaveDialog& dialog, const QString& extension) {
  const int tab = BoringTab->currentIndex();
  SuggestExportName(dialog, tab, extension);
  if (!dialog.Execute()) return;
  FDrawer.SetDrawType(kSxfType);
  RenderLog(tab, FPlacement != 0, dialog.FileName, true);
}

// Follows the same course as mfdConvertDxfAllClick: one dialog per log, a cancel or a log without
// layout ends the series, and an empty list falls back to the current tab.
void TSBorLogEditorMainForm::ExportAllSxf(TSaveDialog& dialog, const QString& extension) {
  const auto& files = FSetting.log_files.files;
  if (files.empty()) {
    ExportCurrentSxf(dialog, extension);
    return;
  }
  dialog.InitialDir = FolderOf(files.front().file_name);
  FDrawer.SetDrawType(kSxfType);
  for (int i = 0; i < static_cast<int>(files.size()); ++i) {
    SuggestExportName(dialog, i, extension);
    if (!dialog.Execute()) return;
    if (!RenderLog(i, files[static_cast<std::size_t>(i)].side != 0, dialog.FileName, true)) return;
  }
}

}  // namespace quicklog
