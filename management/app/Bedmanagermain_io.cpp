#include "Bedmanagermain_io.h"

#include "Bedmanagermain.h"
#include "Bmdiofile.h"
#include "ZrFileDialogs.h"
#include "ZrMessage.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace {

// The hourglass for the span of one command.
class TWaitCursor {
 public:
  TWaitCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
  ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
  TWaitCursor(const TWaitCursor&) = delete;
  TWaitCursor& operator=(const TWaitCursor&) = delete;
};

bool AskYesNo(const QString& text) {
  QApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
  const bool yes =
      ShowPlatformMessage(text, QString(), TZrMsgButtons::YesNo, TZrMsgIcon::Question) == ZrMsgYes;
  QApplication::restoreOverrideCursor();
  return yes;
}

void Tell(const QString& text) {
  QApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
  ShowPlatformMessage(text);
  QApplication::restoreOverrideCursor();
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
  // The pages that hold the survey-wide values fill them later; until then those values stay
  // as the form's project holds them, so a save never drops them.
  target = FProject;
  target.AgencyKind = GetStandardAgencyKind();
  target.ExchangeVersion = GetStandardVersion();
  bool changed = false;
  GetCommonInfoModified(changed);
  GetBasicInfoModified(changed);
  GetCoodinateModified(changed);
  GetLocalCoodinateModified(changed);
  GetDrillingModified(changed);
  GetCompanyModified(changed);
  GetMachineModified(changed);
  if (!FModified) FModified = changed;
  UpdateCaption();
}

void TBedManagerMainForm::CollectBoringList(TBedManagerData& target) {
  target.Borings = FProject.Borings;
  bool changed = false;
  GetBasicInfoModified(changed);
  GetCoodinateModified(changed);
  if (!FModified) FModified = changed;
}

bool TBedManagerMainForm::OpenProject(const QString& path) {
  TBedManagerData read;
  if (!ReadBmdFile(path, read)) {
    Tell(u"ファイルの読み込みに失敗しました"_s);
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
      // The boring documents of the delivery's DATA folder come with the boring-file
      // commands; the project shows the boring list's own values until then.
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
    Tell(u"ファイルの保存に失敗しました"_s);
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
