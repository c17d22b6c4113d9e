/*
 * Runs the main window's menu commands. The commands that change the boring list fill a separate
 * project, let a dialog edit it and return on cancel before FProject is touched. Once accepted
 * they share one order: reset the pages, record the undo states, show the new project, store it in
 * FProject, refresh the map and mark the project modified where needed. The judgement-table
 * commands instead copy tables out of FProject into the editor's own types and write them back on
 * acceptance.
 */
#include "Bedmanagermain_menu.h"

#include "AgencyDlg.h"
#include "Basicaccessorydata.h"
#include "Bedmanagermain.h"
#include "Bedmanagermaplink.h"
#include "Bedmanagersetting.h"
#include "Bedmanagersettingdlg.h"
#include "CalsFrm2.h"
#include "Drillsuiteapprun.h"
#include "ExtTableEditFrm.h"
#include "Filemanagementfrm.h"
#include "Judgementtable.h"
#include "Newboringdlg.h"
#include "TableEditFrm.h"
#include "Varenadvstringgrid_common.h"
#include "Varenwaitcursor.h"
#include "ZrAdvStringGrid.h"
#include "ZrMessage.h"
#include "Zrexeca.h"

#include <QApplication>
#include <QCursor>

using namespace Qt::Literals::StringLiterals;

namespace {

using varen::TWaitCursor;

bool AskYes(const QString& text) {
  // Only an explicit Yes counts; closing the message in another way is taken as No, so nothing is
  // discarded by accident.
  return ShowPlatformMessage(text, QString(), TZrMsgButtons::YesNo, TZrMsgIcon::Question) == ZrMsgYes;
}

// Copies element by element into the container the table editor works on, so its edits do not
// reach the project until VectorOf brings them back.
TBoringLogTableList ListOf(const std::vector<TBoringLogTable>& table) {
  return TBoringLogTableList(table.begin(), table.end());
}

std::vector<TBoringLogTable> VectorOf(const TBoringLogTableList& list) {
  return std::vector<TBoringLogTable>(list.begin(), list.end());
}

// The index of the program started on a boring's document.
constexpr int kLogEditorProgram = 3;

}  // namespace

TBoringLogTableSet JudgementTableEditRecord(const TBedManagerData& project, const TBedManagerSettingData& setting) {
  TBoringLogTableSet record;
  record.WeatheringTable = ListOf(project.WeatheringTable);
  record.AlterationTable = ListOf(project.AlterationTable);
  record.HardnessTable = ListOf(project.HardnessTable);
  record.CoreShapeTable = ListOf(project.CoreShapeTable);
  record.CrackTable = ListOf(project.CrackStateTable);
  record.GridSetting.auto_ime = setting.auto_ime;
  record.GridSetting.enter_mode = setting.enter_mode;
  // The kind numbers are those of the menu commands: 1 hardness, 2 core shape, 3 crack state, 4
  // weathering, 5 alteration. The calls below do not follow that order, so each number has to be
  // matched to its own table.
  auto user = [&project](std::int32_t kind, const std::vector<TBoringLogTable>& table) {
    return !IsBuiltInJudgementTable(project.ExchangeVersion, project.AgencyKind, kind, -1, table, 0);
  };
  record.WeatheringUser = user(4, project.WeatheringTable);
  record.AlterationUser = user(5, project.AlterationTable);
  record.HardnessUser = user(1, project.HardnessTable);
  record.CoreShapeUser = user(2, project.CoreShapeTable);
  record.CrackUser = user(3, project.CrackStateTable);
  return record;
}

// Only the tables travel back; the user flags and grid settings of the record serve the editor
// alone. The record's CrackTable corresponds to the project's CrackStateTable.
void TakeJudgementTables(const TBoringLogTableSet& record, TBedManagerData& project) {
  project.HardnessTable = VectorOf(record.HardnessTable);
  project.CoreShapeTable = VectorOf(record.CoreShapeTable);
  project.CrackStateTable = VectorOf(record.CrackTable);
  project.WeatheringTable = VectorOf(record.WeatheringTable);
  project.AlterationTable = VectorOf(record.AlterationTable);
}

void TBedManagerMainForm::mfNewClick() {
  if (IsModified() && !AskYes(u"現在編集中のデータを廃棄して新規に作成しますか?"_s)) return;
  TBedManagerData fresh;
  // The dialog fills a project of its own, so cancelling leaves the open one as it was, even after
  // the question was answered with Yes.
  if (!EditBoringFileList(fresh)) return;
  TWaitCursor wait;
  ClearModified();
  AddRecentFile(QString());
  ResetTabs();
  RecordUndoStates();
  ShowProject(fresh);
  FProject = fresh;
  RefreshPositionMap(FProject);
  // A new project with borings holds work no file keeps yet: leaving it asks first. An empty
  // one holds nothing to lose.
  if (!FProject.Borings.empty()) {
    FModified = true;
    UpdateCaption();
  }
}

void TBedManagerMainForm::mfBoringClick() {
  // The dialog works on the project as collected from the window, because the pages are reset and
  // filled again from this copy afterwards.
  TBedManagerData working;
  CollectProject(working);
  if (!EditBoringFileList(working)) return;
  TWaitCursor wait;
  ResetTabs();
  RecordUndoStates();
  ShowProject(working);
  FProject = working;
  RefreshPositionMap(FProject);
  // The list changed in the dialog: leaving without saving asks first.
  FModified = true;
  UpdateCaption();
}

void TBedManagerMainForm::mfNewBoringClick() {
  TBedManagerData working;
  CollectProject(working);
  const std::vector<TBedManagerBoring> borings = working.Borings;
  QString name;
  QString path;
  bool edit = true;
  if (!ShowNewBoringDialog(borings, name, path, edit)) return;
  {
    TWaitCursor wait;
    TBedManagerBoring entry;
    // The file is created before the list changes. If that fails, only the local copy is dropped
    // and the open project stays unchanged.
    if (!CreateBoringFile(working, name, path, entry)) return;
    working.Borings.push_back(entry);
    ResetTabs();
    RecordUndoStates();
    ShowProject(working);
    FProject = working;
    RefreshPositionMap(FProject);
    FModified = true;  // the project lists a boring its file does not hold yet
    UpdateCaption();
  }
  // Placed after the inner block so that the wait cursor has ended and the project already lists
  // the boring when the editor starts on its file.
  if (edit) bedmanager::RunSuiteProgram(kLogEditorProgram, path);
}

void TBedManagerMainForm::mfExitClick() {
  if (IsModified() && !AskYes(u"現在編集中のデータを廃棄して終了しますか?"_s)) return;
  FClosingAsked = true;  // the close query does not ask again
  // close() asks the window's close handler before it returns, so the flag must be set beforehand.
  // If the window stays open the flag is taken back, and a later attempt to close asks again.
  if (!close()) FClosingAsked = false;
}

void TBedManagerMainForm::mfCheckPositionClick() {
  TBedManagerData working;
  CollectProject(working);
  // Entries not yet saved are taken over first, so the map shows the positions as they stand on
  // the pages.
  FProject = working;
  ShowPositionMap(this, FProject);
}

void TBedManagerMainForm::mfCALS2Click() {
  TBedManagerData working;
  CollectProject(working);
  // Remembered before the window opens, since it receives the settings and may change this switch.
  const bool addZero = FSetting.add_zero;
  if (!ShowCALSForm2(BedManagerSetting, FSetting, working)) return;
  // The window may have found moved files or taken new ones: the project changed with them.
  bool changed = working.Borings.size() != FProject.Borings.size();
  // The loop runs only while the counts are equal, so the shared index fits both lists. With five
  // borings against four, `changed` is already true and nothing is indexed. FProject must still
  // hold the old state here and is replaced only afterwards.
  for (std::size_t i = 0; !changed && i < working.Borings.size(); ++i) {
    const TBedManagerBoring& now = working.Borings[i];
    const TBedManagerBoring& before = FProject.Borings[i];
    changed = now.log_file_name != before.log_file_name || now.simple_log_file_name != before.simple_log_file_name ||
              now.core_photo_file_name != before.core_photo_file_name;
  }
  FProject = working;
  if (changed) {
    FModified = true;
    UpdateCaption();
  }
  // The settings file is written only when the switch really differs, independently of whether the
  // project changed.
  if (FSetting.add_zero != addZero) FSetting.SaveToFile(FSettingPath);
}

void TBedManagerMainForm::msAgencyListClick() {
  if (EditAgencyList(FAgencys, FSetting.enter_mode, FSetting.auto_ime, kOwnerPersonal)) SetAgencyComboItems();
}

void TBedManagerMainForm::EditSimpleJudgementTable(int table) {
  TBoringLogTableSet record = JudgementTableEditRecord(FProject, FSetting);
  // The number selects the table to edit, but the record holds all five. On cancel it is dropped
  // and the project's tables stay.
  if (!EditJudgementTable(FProject.ExchangeVersion, table, record)) return;
  TakeJudgementTables(record, FProject);
}

void TBedManagerMainForm::msHardsedimentTableClick() { EditSimpleJudgementTable(1); }
void TBedManagerMainForm::msCoreShapeTableClick() { EditSimpleJudgementTable(2); }
void TBedManagerMainForm::msCrackStateTableClick() { EditSimpleJudgementTable(3); }
void TBedManagerMainForm::msWeatherTableClick() { EditSimpleJudgementTable(4); }
void TBedManagerMainForm::msAltarationTableClick() { EditSimpleJudgementTable(5); }

void TBedManagerMainForm::EditProjectExtraTable(int kind) {
  TVarenAdvStringGridSetting setting;
  setting.auto_ime = FSetting.auto_ime;
  setting.auto_combo = FSetting.auto_combo;
  setting.enter_mode = FSetting.enter_mode;
  // A reference, so the table set that is copied out is also the one written back. Kind 0 is the
  // crushing tables, any other kind the rock class tables.
  std::vector<TExtraTable>& tables = kind == 0 ? FProject.CrushingTables : FProject.RockClassTables;
  QList<TExtraTable> list(tables.begin(), tables.end());
  if (!EditExtraJudgementTable(kind, false, list, setting)) return;
  tables.assign(list.begin(), list.end());
}

void TBedManagerMainForm::msCrushingDegreeTableClick() { EditProjectExtraTable(0); }
void TBedManagerMainForm::msRockTableClick() { EditProjectExtraTable(1); }

void TBedManagerMainForm::msSettingClick() {
  // The grids keep their modes until the next start.
  if (ShowBedManagerSettingDialog(FSetting)) FSetting.SaveToFile(FSettingPath);
}

void TBedManagerMainForm::mhManualClick() { ExecManual(u"ZVボーリング管理 マニュアル.pdf"_s); }

void TBedManagerMainForm::spmGoEditClick() {
  // The command acts on the grid that has the focus; with the focus elsewhere it does nothing.
  TAdvStringGrid* grid = GetGridOfControl(ActiveControl());
  if (!grid) return;
  int index = grid->Row() - grid->FixedRows();
  // One more row precedes the borings on this sheet. With two fixed rows, grid row 3 gives 1 and
  // then 0, the first boring; the definitions row itself gives -1 and is turned away below.
  if (grid == LocalCoodinateSheet) --index;  // its definitions row
  if (index < 0 || index >= static_cast<int>(FProject.Borings.size())) return;
  const TBedManagerBoring& boring = FProject.Borings[static_cast<std::size_t>(index)];
  if (!AskYes(boring.name + u"を編集します"_s)) return;
  bedmanager::RunSuiteProgram(kLogEditorProgram, boring.file_name);
}
