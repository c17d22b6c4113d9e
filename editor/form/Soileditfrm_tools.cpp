/*
 * Runs the window's commands that hand the borehole to other parts of the program. The import, the
 * data check and the SPT commands collect the sheets into a local working document and pass that
 * on, so a cancelled or failed step ends by dropping the copy. Results come back through
 * LoadDocumentToSheets; the import then also assigns FCurrentData, the check does not. The list
 * commands run a group's exit handler, edit the form's own list and refill the combo boxes. The
 * view settings command needs the old and the new setting in turn, to read the sheets under one
 * and fill them under the other.
 */
#include "Soileditfrm_tools.h"

#include "AgencyDlg.h"
#include "Bedlogdatacheck.h"
#include "Boriohelper.h"
#include "CheckDlg.h"
#include "CompanyListDlg.h"
#include "EngineerListDlg.h"
#include "MachineListDlg.h"
#include "SelImportDateDlg.h"
#include "Soileditfrm.h"
#include "Soileditsheetsettingdlg.h"
#include "Sptoutputcsvdlg.h"
#include "Sptstrikinglogprintdlg.h"
#include "Varenadvstringgrid_common.h"
#include "Varenadvstringgridundo.h"
#include "ZrAdvStringGrid.h"
#include "ZrControlTag.h"
#include "ZrMessage.h"
#include "Zrerror.h"
#include "Zrexeca.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// ClearSheetOf finds its row by comparing the grid pointer, so a grid without a row here is left
// alone by the clear command. The three groundwater rows name the same reset, so choosing any of
// those grids runs the same set-up. The maximum core length row has a second step, which resets
// the core acquisition rate sheet along with it.
const TSheetClearRow kSheetClearRows[] = {
    {&TSoilEditForm::DateDrillingInfoSheet, u"掘進情報シート", &TSoilEditForm::InitDateDrillingInfoSheet, nullptr},
    {&TSoilEditForm::DateWaterInfoSheet, u"孔内水位情報シート", &TSoilEditForm::InitDateWaterInfoSheet, nullptr},
    {&TSoilEditForm::RockSoilEditSheet, u"層情報シート", &TSoilEditForm::InitRockSoilSheet, nullptr},
    {&TSoilEditForm::FaultSheet, u"断層・破砕帯シート", &TSoilEditForm::InitFaultSheet, nullptr},
    {&TSoilEditForm::FormationRockSheet, u"地層・岩体区分シート", &TSoilEditForm::InitFormationRockSheet, nullptr},
    {&TSoilEditForm::FormationEraSheet, u"地質時代シート", &TSoilEditForm::InitFormationEraSheet, nullptr},
    {&TSoilEditForm::SPTSheet, u"標準貫入試験シート", &TSoilEditForm::InitSPTSheet, nullptr},
    {&TSoilEditForm::PermeabilitySheet, u"透水試験シート", &TSoilEditForm::InitPermeabilitySheet, nullptr},
    {&TSoilEditForm::LoadingSheet, u"孔内載荷試験シート", &TSoilEditForm::InitLoadingSheet, nullptr},
    // The two PS grids share one set-up: each is emptied on its own.
    {&TSoilEditForm::PWaveSheet, u"P波シート", &TSoilEditForm::ClearPWaveSheet, nullptr},
    {&TSoilEditForm::SWaveSheet, u"S波シート", &TSoilEditForm::ClearSWaveSheet, nullptr},
    {&TSoilEditForm::LugeonMainSheet, u"ルジオン試験結果シート", &TSoilEditForm::ClearLugeonMainSheet, nullptr},
    {&TSoilEditForm::LugeonDetailSheet, u"ルジオン試験詳細シート", &TSoilEditForm::ClearLugeonDetailSheet, nullptr},
    {&TSoilEditForm::GroundwaterMainSheet, u"地下水検層試験結果シート", &TSoilEditForm::InitGroundwaterSheet, nullptr},
    {&TSoilEditForm::GroundwaterDetailSheet, u"地下水検層詳細シート", &TSoilEditForm::InitGroundwaterSheet, nullptr},
    {&TSoilEditForm::GroundwaterResultSheet, u"地下水検層判定シート", &TSoilEditForm::InitGroundwaterSheet, nullptr},
    {&TSoilEditForm::OtherTestSheet, u"その他原位置試験シート", &TSoilEditForm::InitOtherTestSheet, nullptr},
    {&TSoilEditForm::SamplingSheet, u"試料採取・室内試験シート", &TSoilEditForm::InitSamplingSheet, nullptr},
    {&TSoilEditForm::CoreMassSheet, u"コア質量シート", &TSoilEditForm::InitCoreMassSheet, nullptr},
    {&TSoilEditForm::DrillingDataSheet, u"削孔・送水情報シート", &TSoilEditForm::InitDrillingDataSheet, nullptr},
    {&TSoilEditForm::MaxCoreRQDSheet, u"最大コア長・RQDシート", &TSoilEditForm::InitMaxCoreRQDSheet,
     &TSoilEditForm::InitCoreAquisitionRateSheet},
    {&TSoilEditForm::PoreProtectionSheet, u"孔径・孔壁保護シート", &TSoilEditForm::InitPoreProtectionSheet, nullptr},
    {&TSoilEditForm::ProtectionSheet, u"保孔管シート", &TSoilEditForm::InitProtectionSheet, nullptr},
    {&TSoilEditForm::MeasurementSheet, u"機器設置シート", &TSoilEditForm::InitMeasurementSheet, nullptr},
    {&TSoilEditForm::RemarkSheet, u"備考シート", &TSoilEditForm::InitRemarkSheet, nullptr},
    {&TSoilEditForm::FreeSheet, u"フリー情報シート", &TSoilEditForm::InitFreeSheet, nullptr},
};

// Passes the name of a step to ToolSeam when one is set; without it the call does nothing, so the
// commands must not depend on it for their result.
void Announce(const TSoilEditForm& form, const QString& step) {
  if (form.ToolSeam) form.ToolSeam(step);
}

}  // namespace

// The span points at a constant array of static storage, so a caller may keep it.
std::span<const TSheetClearRow> SheetClearTable() { return kSheetClearRows; }

// --- imports and the core photo link ---

void TSoilEditForm::mfImportFromSrdClick() {
  // A cancelled dialog returns before a handle has been loaded, so there is nothing to release on
  // this path.
  if (!OpenSrdDialog.Execute()) return;
  TSiteReportHandle handle;
  if (!SiteReportLoadForImport(handle, OpenSrdDialog.FileName)) {
    ShowPlatformMessage(u"ボーリング日報の読み込みに失敗しました"_s);
    FreeSiteReportHandle(handle);
    return;
  }
  // The import works on a collected copy: if it fails or the user stops it, neither the sheets nor
  // FCurrentData have received half-imported data.
  TBoringLogData working;
  CollectDocument(working, true);
  const bool imported = ImportFromSiteReport(this, handle, working);
  // Released before the result is looked at, so success and failure both give the library back.
  ReleaseSiteReportLibrary(handle);
  if (!imported) return;
  LoadDocumentToSheets(working);
  // The move comes last because the sheets are loaded from the same object, whose lists may be
  // empty once it has been moved from.
  FCurrentData = std::move(working);
}

// Checks the names, lets the user choose the dates and then imports into `working`. Each failing
// step shows its own message, while a cancelled date dialog returns without one. The handle stays
// the caller's to release, whatever the result.
bool TSoilEditForm::ImportFromSiteReport(QWidget* owner, TSiteReportHandle& handle, TBoringLogData& working) {
  QString survey;
  QString boring;
  if (!SiteReportGetInfo(handle, survey, boring)) {
    ShowPlatformMessage(u"ボーリング情報を得られませんでした"_s);
    return false;
  }
  // One differing name is enough to ask, but it does not forbid the import: answering Yes carries
  // on with the document's own names still in `working`.
  if (survey != working.Info.SurveyName || boring != working.Info.BoringName) {
    if (ShowPlatformMessage(u"調査名あるいはボーリング名が一致しません。インポートを続けますか?"_s, QString(),
                            TZrMsgButtons::YesNo, TZrMsgIcon::Question) != ZrMsgYes) {
      ShowPlatformMessage(u"インポートを中止しました"_s);
      return false;
    }
  }
  std::vector<double> dates;
  QStringList depths;
  if (!SiteReportGetDateDepths(handle, dates, depths)) {
    ShowPlatformMessage(u"日々の情報を得られませんでした"_s);
    return false;
  }
  // The same `dates` list goes through the dialog and then into the import, so the dialog has to
  // come between reading and importing.
  if (!SelectImportDates(owner, dates, depths)) return false;
  if (!SiteReportImportDate(handle, dates, working)) {
    ShowPlatformMessage(u"インポートに失敗しました"_s);
    return false;
  }
  return true;
}

void TSoilEditForm::mfRelCoreImageClick() {
  const QString current = FCurrentData.CoreDataFile;
  if (!current.isEmpty()) {
    // The file dialog opens in the file's folder with its name chosen.
    const QFileInfo info(current);
    OpenCoreImageDialog.FileName = QDir(info.path()).filePath(info.fileName());
  } else {
    // The dialog object is a member and keeps its last file name; without this, a document with no
    // photo file would be offered the one chosen earlier.
    OpenCoreImageDialog.FileName.clear();
  }
  if (!OpenCoreImageDialog.Execute()) return;
  // The link is stored straight in the current document, not in a sheet, so the form has to be
  // marked modified here by hand.
  FCurrentData.CoreDataFile = OpenCoreImageDialog.FileName;
  FModified = true;
}

// --- the sheet tools ---

void TSoilEditForm::meClearSheetClick() { ClearSheetOf(focusWidget()); }

// Empties the sheet that `control` belongs to, after a question. A control outside a grid, or a
// grid without a table row, ends the command silently.
void TSoilEditForm::ClearSheetOf(QWidget* control) {
  TAdvStringGrid* grid = GetGridOfControl(control);
  if (!grid) return;
  const TSheetClearRow* found = nullptr;
  for (const TSheetClearRow& row : kSheetClearRows)
    if (this->*row.Grid == grid) found = &row;
  if (!found) return;
  if (ShowPlatformMessage(QString::fromUtf16(found->Text) + u"のデータをクリアしますか?"_s, QString(),
                          TZrMsgButtons::YesNo, TZrMsgIcon::Question) != ZrMsgYes)
    return;
  // An open cell editor is closed before the reset, so it does not stay over a cell that is being
  // emptied.
  if (grid->EditMode()) grid->HideInplaceEdit();
  (this->*found->Reset)();
  if (found->ResetAlso) (this->*found->ResetAlso)();
  // The change is recorded after both resets, so the recorder sees the grid in its final state. A
  // grid without an undo set or recorder is reset without this step and without the modified mark.
  if (TVarenAdvStringGridUndoSet* set = TVarenAdvStringGridUndoSet::FromTag(ZrControlTag(grid)); set && set->Recorder()) {
    set->Recorder()->RecordChange(grid);
    SetSheetModified(grid);
  }
}

void TSoilEditForm::mzCheckDataClick() {
  TBoringLogData working;
  CollectDocument(working, true);
  ClearErrors();
  TBoringVersion target(0);
  target.Version = FSetting.target_version;
  target.Agency = FSetting.target_agency;
  // The check writes its corrections back into the working document; the switch is the
  // process's, so it is put back afterwards.
  const bool replacing = GetAvailableCharMode();
  SetAvailableCharMode(true, true);
  // The corrected flag is shared state outside this form; cleared here, WasCorrected below answers
  // for this run alone.
  ResetCorrectedFlag();
  CheckWholeBedLog(working, target, [this](const char* check) { Announce(*this, QString::fromLatin1(check)); });
  SetAvailableCharMode(replacing, replacing);
  ShowCheckDialog();
  // With no corrections there is nothing to bring back. Otherwise Yes loads the corrected copy
  // into the sheets, and No drops it, leaving the sheets as typed.
  if (!WasCorrected()) return;
  if (ShowPlatformMessage(u"修正結果を編集に反映しますか?"_s, QString(), TZrMsgButtons::YesNo, TZrMsgIcon::Question) ==
      ZrMsgYes)
    LoadDocumentToSheets(working);
}

void TSoilEditForm::mzSPTStrikingPrintClick() {
  TBoringLogData working;
  // Prints from a fresh collection of the sheets, so unsaved edits are in the log too. The export
  // below works the same way.
  CollectDocument(working, false);
  PrintSPTStrikingLog(&working, FSetting);
}

void TSoilEditForm::mzExportSPTClick() {
  TBoringLogData working;
  CollectDocument(working, false);
  ExportSPTData(FSetting.current_path, &working);
}

// --- the setting menus ---

void TSoilEditForm::msAgencyListClick() {
  // The exit handler runs as if the user had left the group, because a menu command can be chosen
  // while a box in it is still being edited. It has to come before the list changes and the combo
  // box is refilled.
  AgencyGroupExit(AgencyGroup);
  if (!EditAgencyList(FAgencys, FSetting.tabs.enter_mode, FSetting.tabs.auto_ime, kOwnerPersonal)) return;
  FillAgencyCombo();
  Announce(*this, u"FillAgencyCombo"_s);
}

void TSoilEditForm::msCompanyListClick() {
  CompanyInfoExit(nullptr);
  if (!EditCompanyList(FCompanys, kOwnerPersonal)) return;
  FillCompanyCombo();
  Announce(*this, u"FillCompanyCombo"_s);
}

void TSoilEditForm::msEngineerListClick() {
  CompanyInfoExit(nullptr);
  if (!EditEngineerList(FEngineers, kOwnerPersonal)) return;
  FillEngineerCombos();
  Announce(*this, u"FillEngineerCombos"_s);
}

void TSoilEditForm::msMachineListClick() {
  MachineInfoGroupExit(nullptr);
  if (!EditMachineList(FMachines, kOwnerPersonal)) return;
  FillMachineCombos();
  Announce(*this, u"FillMachineCombos"_s);
}

void TSoilEditForm::msViewSettingClick() {
  // The dialog writes into FSetting itself, so the old values must be kept before it opens;
  // afterwards they could no longer be compared or put back.
  const std::int32_t loadingType = FSetting.pore_loading_value_type;
  const bool independent = FSetting.tabs.core_aquisition_rate_indipended;
  if (!ShowSheetSettingDialog(FSetting.tabs, FSetting.target_version, FSetting.log_type, FSetting)) return;
  // Saved before the steps below put old values back into FSetting for a while, so the settings
  // file gets the user's new choice.
  SaveBedEditSetting(FSetting, FSettingPath);
  ApplyTabVisibility(FSetting.tabs);

  const bool newIndependent = FSetting.tabs.core_aquisition_rate_indipended;
  if (newIndependent != independent) {
    // What the two sheets show under the old setting goes into the document, and is read back
    // under the new one.
    FSetting.tabs.core_aquisition_rate_indipended = independent;
    bool changed = false;
    // Both sheets are collected before either is loaded, since the flag decides how their contents
    // are read. Loading one first would replace cells not yet taken into the document.
    CollectDrillingData(FCurrentData.DataLists, changed);
    CollectCoreAquisitionRate(FCurrentData.DataLists, changed);
    FSetting.tabs.core_aquisition_rate_indipended = newIndependent;
    LoadDrillingDataSheet(FCurrentData.DataLists);
    LoadCoreAquisitionRateSheet(FCurrentData.DataLists);
    Announce(*this, u"LoadDrillingDataSheet"_s);
    Announce(*this, u"LoadCoreAquisitionRateSheet"_s);
  }
  const std::int32_t newLoadingType = FSetting.pore_loading_value_type;
  if (newLoadingType != loadingType) {
    // The old type is put back first, so that ChangeLoadingValueType starts from the type the
    // sheet still shows and gets the new one as its argument.
    FSetting.pore_loading_value_type = loadingType;
    ChangeLoadingValueType(newLoadingType);
    Announce(*this, u"LoadLoadingSheet"_s);
  }
}

void TSoilEditForm::mhManualClick() { ExecManual(QString::fromUtf16(kEditorManualFile)); }
