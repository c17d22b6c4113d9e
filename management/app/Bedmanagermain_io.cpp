#include "Bedmanagermain_io.h"

#include "Bedmanagermain.h"
#include "Bedmanagertableupdate.h"
#include "Bedmanagerboring.h"
#include "Bedioreadfile.h"
#include "Bediowritefile.h"
#include "Bmdioboring.h"
#include "Bmdiofile.h"
#include "Direditorsetting.h"
#include "Varenwaitcursor.h"
#include "ZrFileDialogs.h"
#include "ZrMessage.h"
#include "Zrerror.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFileInfo>

#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

using varen::TWaitCursor;

// `defaultButton`: 0 はい, 1 いいえ (for a question whose はい loses data).
bool AskYesNo(const QString& text, int defaultButton = 0) {
  QApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
  TZrPlatformMessage message;
  message.Text = text;
  message.Buttons = TZrMsgButtons::YesNo;
  message.Icon = TZrMsgIcon::Question;
  message.DefaultButton = defaultButton;
  const bool yes = ShowPlatformMessage(message) == ZrMsgYes;
  QApplication::restoreOverrideCursor();
  return yes;
}

void Tell(const QString& text) {
  QApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
  ShowPlatformMessage(text);
  QApplication::restoreOverrideCursor();
}

// The boring's own values into the header: what SetBoringManagerDataFromBed takes from it, the
// other way round, with the first position entry's coordinates computed from their texts.
void PutBoringIntoHeader(const TBedManagerBoring& entry, TBoringLogInfo& info) {
  info.BoringName = entry.name;
  info.SurveyPurpose = entry.purpose;
  info.SurveyTarget = entry.target;
  info.SurveyStart = entry.period_start;
  info.SurveyEnd = entry.period_end;
  info.LogStyle = entry.log_style;
  info.SurveyAddress = entry.address;
  // A read document without a position entry gets one, as the geodetic system's setter does.
  if (info.LongLatInfos.empty()) info.LongLatInfos.emplace_back();
  TLongLatInfo& first = info.LongLatInfos.front();
  first.AcquisitionMethod = entry.acquisition_method;
  first.AcquisitionMethodDescription = entry.acquisition_description;
  first.ReadingPrecision = entry.reading_accuracy;
  first.Latitude.SetDegreeText(entry.latitude_degree);
  first.Latitude.SetMinuteText(entry.latitude_minute);
  first.Latitude.SetSecondText(entry.latitude_second);
  first.Latitude.SetFromTexts();  // texts that do not convert leave the coordinate unset
  first.Longitude.SetDegreeText(entry.longitude_degree);
  first.Longitude.SetMinuteText(entry.longitude_minute);
  first.Longitude.SetSecondText(entry.longitude_second);
  first.Longitude.SetFromTexts();
  info.CollarElevation = entry.elevation;
  info.Height = entry.height;
  info.TotalLength = entry.total_length;
  info.Angle = entry.angle;
  info.Bearing = entry.azimuth;
  info.GroundSlope = entry.ground_slope;
  info.ChiefEngineerName = entry.chief_engineer;
  info.SiteAgentName = entry.site_agent;
  info.CoreAppraiserName = entry.core_appraiser;
  info.BoringManagerName = entry.boring_manager;
  info.DeliveryManagerName = entry.delivery_manager;
  info.ChiefEngineerNumber = entry.chief_engineer_number;
  info.SiteAgentNumber = entry.site_agent_number;
  info.CoreAppraiserNumber = entry.core_appraiser_number;
  info.BoringManagerNumber = entry.boring_manager_number;
  info.DeliveryManagerNumber = entry.delivery_manager_number;
  info.HammerDropToolCode = entry.hammer_tool_code;
  info.HammerDropToolName = entry.hammer_tool_name;
  info.NValueRecorderCode = entry.spt_recorder_code;
  info.NValueRecorderName = entry.spt_recorder_name;
  info.MachineName = entry.machine_name;
  info.MachineCapacity = entry.machine_capacity;
  info.DrillingMethod = entry.machine_method;
  info.EngineName = entry.engine_name;
  info.EnginePower = entry.engine_capacity;
  info.EnginePowerUnit = entry.engine_unit;
  info.PumpName = entry.pump_name;
  info.PumpPower = entry.pump_capacity;
  info.PumpPowerUnit = entry.pump_unit;
  info.ScaffoldTypeCode = entry.tower_type;
}

void PutSurveyIntoHeader(const TBedManagerData& project, TBoringLogInfo& info) {
  if (!project.SurveyName.isEmpty()) info.SurveyName = project.SurveyName;
  if (!project.ProjectName.isEmpty()) info.ProjectName = project.ProjectName;
  if (!project.AgencyName.isEmpty()) info.AgencyName = project.AgencyName;
  if (!project.TecrisCode.IsNoValue()) info.AgencyCode = project.TecrisCode;
  if (project.ExchangeVersion > 399) {
    info.PublicFlagCode = project.Published ? 1 : 0;
    info.PublicFlagRemark = project.PublishRemarks;
  }
  if (project.GeodeticSystem != -1) info.SetGeodeticSystem(project.GeodeticSystem);
  info.TPCorrection = project.ReferenceElevation;
  info.HeightDatum = project.ReferenceElevationName;
  if (!project.CompanyName.isEmpty()) info.CompanyName = project.CompanyName;
  if (!project.CompanyTel.isEmpty()) info.CompanyTel = project.CompanyTel;
}

// A text value of the project: taken from the document while the project has none, else a
// message when the two differ.
void PullText(QString& value, const QString& fromDocument, const QString& label) {
  if (value.isEmpty())
    value = fromDocument;
  else if (value != fromDocument)
    Tell(label + u"が異なるファイルがあります"_s);
}

template <class Numeric>
void PullNumber(Numeric& value, const Numeric& fromDocument, const QString& label) {
  if (value.IsNoValue())
    value = fromDocument;
  else if (value.GetValue() != fromDocument.GetValue())
    Tell(label + u"が異なるファイルがあります"_s);
}

// The one message after a loop over the boring files, when some could not be done.
// Behind a failed document save: the reason the writer recorded last, the system's where it
// refused the file (" (一時ファイルに書き込めません: ディスクの空き容量が足りません)"); empty when it
// recorded none.
QString SaveFailureReason() {
  if (GetErrorCount() == 0) return QString();
  const ErrorRecord& record = GetError(GetErrorCount() - 1);
  const QString reason = record.Value.isEmpty() ? record.Message : record.Value;
  return reason.isEmpty() ? QString() : u" ("_s + reason + u')';
}

void TellFailures(const QString& heading, const QStringList& lines) {
  if (lines.isEmpty()) return;
  Tell(heading + u"\n"_s + lines.join(u'\n'));
}

// True when none of the files is newer than the version, or the user agrees to have them
// rewritten in it.
bool ConfirmPushOfNewerFiles(const QStringList& paths, std::int32_t version) {
  const std::vector<TNewerBoringFile> newer = NewerBoringFiles(paths, version);
  if (newer.empty()) return true;
  QStringList lines;
  for (const TNewerBoringFile& file : newer) lines << file.Path + u" ("_s + ExchangeVersionText(file.Version) + u')';
  const QString text = ExchangeVersionText(version);
  // The warning and the question come first, so that a box too tall for its screen keeps them in
  // view above the scrolled list; はい loses data, so いいえ is the default.
  return AskYesNo(u"次のボーリングファイルはプロジェクトの適用規格のバージョン("_s + text +
                      u")より新しいバージョンです。\nこれらはバージョン"_s + text +
                      u"で書き直され、古いバージョンで持てないデータは失われます。\n反映しますか?\n\n"_s +
                      lines.join(u'\n'),
                  1);
}

}  // namespace

QString BedManagerOpenFilter() {
  return u"ボーリング管理ファイル(*.bmf)|*.bmf|CALSボーリング管理(BORING.xml)|BORING.XML|すべてのファイル(*.*)|*.*"_s;
}

QString BedManagerSaveFilter() { return u"ボーリング管理ファイル(*.bmf)|*.bmf|すべてのファイル(*.*)|*.*"_s; }

bool IsDeliveryBoringList(const QString& path) {
  return QFileInfo(path).fileName().toUpper() == u"BORING.XML"_s;
}

int StandardItemOf(int agencyKind, int version) {
  for (int i = 0; StandardItemVersion(i) != 0; ++i) {
    if (StandardItemVersion(i) != version) continue;
    const int kind = StandardItemAgencyKind(i);
    if (kind == agencyKind || (agencyKind == 1 && kind == 2)) return i;
  }
  return -1;
}

void TBedManagerMainForm::CollectProject(TBedManagerData& target) {
  // The form's project is the base: what no page shows (files, comments, tables) stays as read.
  target = FProject;
  target.AgencyKind = GetStandardAgencyKind();
  target.ExchangeVersion = GetStandardVersion();
  bool changed = false;
  for (const auto& tab : bedmanager::BedManagerTabs()) (this->*tab.Apply)(target, changed);
  if (!FModified) FModified = changed;
  UpdateCaption();
}

void TBedManagerMainForm::CollectBoringList(TBedManagerData& target) {
  target.Borings = FProject.Borings;
  bool changed = false;
  ApplyBasicInfoTab(target, changed);
  ApplyCoodinateTab(target, changed);
  if (!FModified) FModified = changed;
}

bool TBedManagerMainForm::OpenProject(const QString& path) {
  TBedManagerData read;
  ClearErrors();
  if (!ReadBmdFile(path, read)) {
    Tell(WithFirstErrorReason(u"ファイルの読み込みに失敗しました"_s));
    return false;
  }
  AddRecentFile(path);
  ClearModified();
  ResetTabs();
  RecordUndoStates();
  ShowProject(read);
  FProject = read;
  if (IsDeliveryBoringList(path)) {
    RefreshMap();
    if (AskYesNo(u"ボーリング交換ファイルの情報も読み込みしますか?"_s)) {
      TWaitCursor wait;
      PullFromBoringFiles(FProject, QDir(QFileInfo(path).path()).filePath(u"DATA"_s));
      ShowProject(FProject);
    }
  }
  return true;
}

bool TBedManagerMainForm::SaveProject(const QString& path) {
  TWaitCursor wait;
  TBedManagerData collected;
  CollectProject(collected);
  if (!WriteBmdFile(path, collected, nullptr)) {
    Tell(WithFirstErrorReason(u"ファイルの保存に失敗しました"_s));
    return false;
  }
  FProject = collected;
  ClearModified();
  return true;
}

void TBedManagerMainForm::mfOpenClick() {
  if (IsModified() && !AskYesNo(u"現在編集中のデータを廃棄して別のファイルを読み込みしますか?"_s)) return;
  TOpenDialog dialog(this);
  dialog.DefaultExt = u".bmf"_s;
  dialog.Filter = BedManagerOpenFilter();
  if (!dialog.Execute()) return;
  TWaitCursor wait;
  OpenProject(dialog.FileName);
}

void TBedManagerMainForm::mfSaveClick() {
  if (!FSetting.last_file.isEmpty()) {
    SaveProject(FSetting.last_file);
    return;
  }
  mfSaveAsClick();
}

void TBedManagerMainForm::mfSaveAsClick() {
  TSaveDialog dialog(this);
  dialog.DefaultExt = u".bmf"_s;
  dialog.Filter = BedManagerSaveFilter();
  dialog.FileName = FSetting.last_file;  // name and folder of the current file, or empty
  if (!dialog.Execute()) return;
  if (SaveProject(dialog.FileName)) AddRecentFile(dialog.FileName);
}

void TBedManagerMainForm::mfHistsClick(QAction* sender) {
  if (!sender) return;
  bool ok = false;
  const int index = sender->data().toInt(&ok);
  if (!ok || index < 0 || index >= FSetting.hists.size()) return;
  if (IsModified() && !AskYesNo(u"現在編集中のデータを廃棄して別のファイルを読み込みしますか?"_s)) return;
  const QString path = FSetting.hists.at(index);
  TWaitCursor wait;
  OpenProject(path);
}

QString LocateBoringFile(const QString& stored, const QString& folder, bool& exists) {
  exists = QFileInfo(stored).isFile();
  if (exists) return stored;
  if (QFileInfo(stored).fileName() != stored) return stored;
  const QString joined = folder.isEmpty() ? stored : QDir(folder).filePath(stored);
  exists = QFileInfo(joined).isFile();
  return joined;
}

namespace {

// The real path of a file that may not exist yet: its nearest existing folder with links
// resolved, then the rest of the path as written ("." and ".." already taken out).
QString RealPathOf(const QString& path) {
  QString rest;
  QString at = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  while (!QFileInfo::exists(at)) {
    const qsizetype cut = at.lastIndexOf(u'/');
    if (cut <= 0) return QString();
    rest = at.mid(cut) + rest;
    at = at.left(cut);
  }
  const QString real = QFileInfo(at).canonicalFilePath();
  return real.isEmpty() ? QString() : real + rest;
}

// True when the file lies inside the folder or one of its sub-folders.
bool LiesInsideFolder(const QString& path, const QString& folder) {
  const QString base = QFileInfo(folder.isEmpty() ? u"."_s : folder).canonicalFilePath();
  const QString real = RealPathOf(path);
  if (base.isEmpty() || real.isEmpty()) return false;
  return real.startsWith(base.endsWith(u'/') ? base : base + u'/');
}

// A boring's file name as a project file made on another machine holds it: "\" separates
// folders as "/" does.
QString PortableFileName(const QString& stored) {
  QString name = stored;
  name.replace(u'\\', u'/');
  return name;
}

// A name with a drive ("C:\old\x.bdf", "C:x.bdf") is absolute on the machine that wrote it and
// names nothing in any folder here.
bool HasDriveLetter(const QString& name) {
  return name.size() >= 2 && name[1] == u':' && name[0].isLetter() && name[0].unicode() < 0x80;
}

// Where a push writes the boring's document. Beyond LocateBoringFile, a relative name with
// folders that names no file as it stands is taken in the project's folder, where the project
// file that holds it lies.
QString PushTargetOf(const QString& written, const QString& folder, bool& exists) {
  const QString stored = PortableFileName(written);
  const QString path = LocateBoringFile(stored, folder, exists);
  if (exists || folder.isEmpty() || QFileInfo(stored).isAbsolute() || QFileInfo(stored).fileName() == stored)
    return path;
  const QString inFolder = QDir(folder).filePath(stored);
  exists = QFileInfo(inFolder).isFile();
  return inFolder;
}

}  // namespace

bool PushToBoringFiles(QWidget* owner, const TBedManagerData& project, const QString& folder) {
  TBoringVersion version(project.ExchangeVersion);
  version.Agency = project.AgencyKind;
  TBedState100 options;
  bool padding = false;
  if (ReadDirIvazavSetting(padding)) options.LeadingZeros = padding;
  const int total = static_cast<int>(project.Borings.size());
  QStringList failures;
  // The names come from a project file, which may have come from anywhere: a push creates
  // documents only inside the project's folder (the working folder without a project file)
  // and updates one outside it only when the user agrees, once for all of them.
  struct TTarget {
    QString Path;
    bool Exists = false;
    bool Write = false;
  };
  std::vector<TTarget> targets(static_cast<std::size_t>(total));
  QStringList outside;
  for (int i = 0; i < total; ++i) {
    const TBedManagerBoring& entry = project.Borings[static_cast<std::size_t>(i)];
    if (entry.file_name.isEmpty()) continue;
    TTarget& target = targets[static_cast<std::size_t>(i)];
    if (HasDriveLetter(entry.file_name)) {
      failures << u"フォルダー外のため作成せず: "_s + entry.file_name;
      continue;
    }
    target.Path = PushTargetOf(entry.file_name, folder, target.Exists);
    target.Write = LiesInsideFolder(target.Path, folder);
    if (target.Write) continue;
    if (target.Exists)
      outside << target.Path;
    else
      failures << u"フォルダー外のため作成せず: "_s + QDir::cleanPath(target.Path);
  }
  if (!outside.isEmpty() &&
      AskYesNo(u"次のボーリングファイルはプロジェクトのフォルダーの外にあります。更新しますか?\n"_s + outside.join(u'\n'))) {
    for (TTarget& target : targets)
      if (target.Exists && !target.Write && !target.Path.isEmpty()) target.Write = true;
  }
  // Every boring is written in the project's version: a file of a newer one loses what the
  // older cannot hold, in place. Asked before anything is written.
  QStringList rewritten;
  for (const TTarget& target : targets)
    if (target.Write && target.Exists) rewritten << target.Path;
  if (!ConfirmPushOfNewerFiles(rewritten, project.ExchangeVersion)) return true;
  for (int i = 0; i < total; ++i) {
    const TBedManagerBoring& entry = project.Borings[static_cast<std::size_t>(i)];
    const TTarget& target = targets[static_cast<std::size_t>(i)];
    if (entry.file_name.isEmpty() || !target.Write) continue;
    const bool exists = target.Exists;
    const QString& path = target.Path;
    TBoringLogData document;
    if (exists && !ReadBedFile(path, document, false)) {
      failures << u"読み込み失敗: "_s + path;
      continue;
    }
    TBoringLogInfo& info = document.Info;
    PutSurveyIntoHeader(project, info);
    PutBoringIntoHeader(entry, info);
    info.BoringSerialNumber = i + 1;
    info.BoringTotalCount = total;
    info.LocalCoordinates.clear();
    for (qsizetype k = 0; k < entry.local_coodinates.size(); ++k)
      info.LocalCoordinates.push_back({project.CoordinateDefinitions.value(k), entry.local_coodinates.at(k)});
    UpdateBoringTables(owner, path, document, project);
    if (!WriteBedFile(path, document, version, &options)) failures << u"保存失敗: "_s + path + SaveFailureReason();
  }
  TellFailures(u"次のボーリングファイルには反映できませんでした"_s, failures);
  return true;
}

bool PullFromBoringFiles(TBedManagerData& project, const QString& folder) {
  project.CoordinateDefinitions.clear();
  const bool published = project.ExchangeVersion > 399;
  QStringList failures;
  for (std::size_t i = 0; i < project.Borings.size(); ++i) {
    TBedManagerBoring& entry = project.Borings[i];
    const QString stored = entry.file_name.isEmpty() ? entry.exchange_file_name : entry.file_name;
    if (stored.isEmpty()) continue;
    bool exists = false;
    const QString path = LocateBoringFile(stored, folder, exists);
    if (!exists) continue;
    TBoringLogData document;
    if (!ReadBedFile(path, document, false)) {
      failures << u"読み込み失敗: "_s + path;
      continue;
    }
    const TBoringLogInfo& info = document.Info;
    PullText(project.SurveyName, info.SurveyName, u"調査名"_s);
    PullText(project.ProjectName, info.ProjectName, u"工事・業務名"_s);
    PullText(project.AgencyName, info.AgencyName, u"発注機関名称"_s);
    PullNumber(project.TecrisCode, info.AgencyCode, u"テクリスコード"_s);
    if (published) {
      if (i == 0)
        project.Published = info.PublicFlagCode != 0;
      else if (project.Published != (info.PublicFlagCode != 0))
        Tell(u"公開の有無が異なるファイルがあります"_s);
      PullText(project.PublishRemarks, info.PublicFlagRemark, u"公開の有無_備考"_s);
    }
    const int geodetic = info.GetGeodeticSystem();
    if (project.GeodeticSystem == -1)
      project.GeodeticSystem = geodetic;
    else if (project.GeodeticSystem != geodetic)
      Tell(u"測地系が異なるファイルがあります"_s);
    PullNumber(project.ReferenceElevation, info.TPCorrection, u"基準標高"_s);
    PullText(project.ReferenceElevationName, info.HeightDatum, u"基準標高の名称"_s);
    PullText(project.CompanyName, info.CompanyName, u"調査会社名称"_s);
    PullText(project.CompanyTel, info.CompanyTel, u"調査会社電話"_s);
    SetBoringManagerDataFromBed(entry, document);
    // The log style in the project's edition, as adding the boring gives it.
    entry.log_style = BmdProjectLogStyle(entry.log_style, project);
    if (project.CoordinateDefinitions.isEmpty())
      for (const TLocalCoordinate& local : info.LocalCoordinates) project.CoordinateDefinitions.append(local.Definition);
  }
  TellFailures(u"次のボーリングファイルからは取り込めませんでした"_s, failures);
  return true;
}

QString TBedManagerMainForm::CurrentFolder() const {
  return FSetting.last_file.isEmpty() ? QString() : QFileInfo(FSetting.last_file).path();
}

void TBedManagerMainForm::mfExportBedFilesClick() {
  if (!AskYesNo(u"データを各ボーリングファイルに反映しますか?"_s)) return;
  TWaitCursor wait;
  TBedManagerData collected;
  CollectProject(collected);
  PushToBoringFiles(this, collected, CurrentFolder());
  FProject = collected;
}

void TBedManagerMainForm::mfImportBedFilesClick() {
  if (!AskYesNo(u"各ボーリングファイルからデータを収集しますか?"_s)) return;
  TWaitCursor wait;
  TBedManagerData collected;
  CollectProject(collected);
  PullFromBoringFiles(collected, CurrentFolder());
  ShowProject(collected);
  FProject = collected;
}
