#pragma once
// Siteboard's main window "ボーリング管理": the common information panel over six pages of one
// row per boring (basic information, position, local coordinates, drilling, company,
// machines), the menus, the status bar, and the window's life: the start that reads the
// settings, restores the placement, loads the master lists and takes the command line; the
// caption with the current file and the changed mark; the close query.
//
// Each page (and the panel) keeps a working store, a grid undo set and an edit-and-combo undo
// set for the whole run; the form calls the page operations in one fixed order (common
// information, basic information, position, local coordinates, drilling, company, machines),
// every pass over all tabs walking the one table of the tabs (BedManagerTabs).
// The grid editing pattern all pages share lives in Bedmanagermain_grid.cpp.

#include "Agencydata.h"
#include "Bedmanagerdata.h"
#include "Bedmanagersettingdata.h"
#include "Bedmanagertabdata.h"
#include "Companydata.h"
#include "Edit_combo_undo.h"
#include "Engineerdata.h"
#include "Machinedata.h"
#include "Varenadvstringgrid_common.h"
#include "Varenadvstringgridundo.h"

#include <QMainWindow>
#include <QStringList>

#include <functional>
#include <span>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QRadioButton;
class QPushButton;
class QStatusBar;
class QTabWidget;
class TAdvStringGrid;
class TBedManagerMainForm;
class TCoodinate;
class TFixFloat;
class TSheetEditActions;
class QBrush;
struct TGridCellFont;

// The form's change listener: the first change after a clear marks the form.
class TBedManagerModifyMessenger : public TModifyMessenger {
 public:
  explicit TBedManagerModifyMessenger(TBedManagerMainForm* form) : Form(form) {}
  void Notify() override;
  TBedManagerMainForm* Form;  // not owned
};

// The version and ministry code of StandardCombo's items 0 to 9.
int StandardItemVersion(int index);
int StandardItemAgencyKind(int index);
// The text of StandardCombo's item; empty for an index outside 0 to 9.
QString StandardItemText(int index);

class TBedManagerMainForm : public QMainWindow {
  Q_OBJECT
 public:
  // arguments: the command-line parameters after the program's name; settingPath: where the
  // settings file is kept (GetBedManagerSettingPath when empty).
  explicit TBedManagerMainForm(const QStringList& arguments = {}, const QString& settingPath = QString(),
                               QWidget* owner = nullptr);
  ~TBedManagerMainForm() override;

  // --- components ---
  QWidget* CommonInfoPanel;
  QComboBox* StandardCombo;
  QGroupBox* SurveyProjectGroup;
  QLineEdit* SurveyEdit;
  QLineEdit* ProjectEdit;
  QGroupBox* AgencyGroup;
  QComboBox* AgencyCombo;
  QLineEdit* TecrisEdit;
  QPushButton* SelAgencyButton;
  QGroupBox* PubliciationGroup;
  QRadioButton* PubliciationYesRadio;
  QRadioButton* PubliciationNoRadio;
  QLineEdit* PubliciationRemarkEdit;

  QTabWidget* InfoPageControl;
  QWidget* BasicInfoTab;
  QWidget* CoodinateTab;
  QWidget* LocalCoodinateTab;
  QWidget* DrillingInfoTab;
  QWidget* CompanyTab;
  QWidget* MachineTab;
  QWidget* TotalBoringsPanel;
  QLineEdit* TotalBoringsEdit;
  QPushButton* SortButton;
  QCheckBox* TotalUserInputCheck;
  QWidget* BasicInfoPanel;
  QWidget* CoodinateCommandPanel;
  QComboBox* GeodeticSystemCombo;
  QWidget* LocalCoodinateInfoPanel;
  QPushButton* AddLocalButton;
  QWidget* DrillingCommandPanel;
  QLineEdit* HeightNameEdit;
  QLineEdit* HeightDiffEdit;
  QWidget* DrillingInfoPanel;
  QWidget* CompanyTopPanel;
  QComboBox* CompanyCombo;
  QLineEdit* TelephoneEdit;
  QWidget* ChiefPanel;
  QComboBox* ChiefCombo;
  QLineEdit* ChiefNumEdit;
  QWidget* CompanyPanel;
  QWidget* MachinePanel;
  TAdvStringGrid* BasicInfoSheet;
  TAdvStringGrid* CoodinateSheet;
  TAdvStringGrid* LocalCoodinateSheet;
  TAdvStringGrid* DrillingSheet;
  TAdvStringGrid* CompanySheet;
  TAdvStringGrid* MachineSheet;

  QStatusBar* BedManagerStatusBar;
  QLabel* StatusPanel0;  // the first panel, 50 pixels

  QMenuBar* BedManagerMainMenu;
  QAction* mfHists;
  QMenu* mfHistsMenu;
  // Every menu and item by its name ("mFile", "mfNew", ...).
  QAction* MenuItem(const QString& name) const;
  QMenu* Menu(const QString& name) const;

  // The edit actions (category "編集").
  QAction* BedManagerDelete;
  QAction* BedManagerCut;
  QAction* BedManagerCopy;
  QAction* BedManagerPaste;
  QAction* BedManagerUndo;
  QAction* BedManagerRedo;
  QAction* BedManagerInsertRow;
  QAction* BedManagerDeleteRow;
  QAction* BedManagerCopyRow;
  QAction* BedManagerInsertPasteRow;

  // --- life of the form ---
  void FormShow();
  bool FormCloseQuery();
  void CoodinateTabShow();
  void LocalCoodinateTabShow();
  void DrillingInfoTabShow();
  void CompanyTabShow();
  void MachineTabShow();
  void CompanyTabHide();
  void ReadBasicInfoSheet(TAdvStringGrid* grid);

  void UpdateCaption();
  bool IsModified();
  void ClearModified();
  void ResetTabs();
  void RecordUndoStates();
  void ApplySettings();
  void AddRecentFile(const QString& path);
  // The project to the pages: one row per boring, serials and names, histories restarted at
  // the shown contents, nothing modified.
  void ShowProject(const TBedManagerData& project);
  // --- projects opened and saved (Bedmanagermain_io.cpp) ---
  // The pages into `target`: guideline, borings and tables; may set the modified flag.
  void CollectProject(TBedManagerData& target);
  // The borings as the basic information and position pages hold them.
  void CollectBoringList(TBedManagerData& target);
  // True when the file was read and shown; else a message and the project is kept.
  bool OpenProject(const QString& path);
  // True when written; else a message, the project and its modified flag are kept.
  bool SaveProject(const QString& path);
  void mfOpenClick();
  void mfSaveClick();
  void mfSaveAsClick();
  // The folder of the current file; empty without one.
  QString CurrentFolder() const;
  void mfExportBedFilesClick();
  void mfImportBedFilesClick();

  // --- the common information panel (Bedmanagermain_commoninfo.cpp) ---
  bool ShowCommonInfoTab(const TBedManagerData& project);
  void ReadCommonInfoPanel();
  bool ApplyCommonInfoTab(TBedManagerData& project, bool& modified);
  void SetAgencyComboItems();
  void StandardComboSelect();
  void TecrisEditExit();
  void AgencyComboExit();
  void AgencyComboSelect();
  void AgencyGroupExit();
  void SelAgencyButtonClick();
  void PubliciationYesRadioClick();
  void PubliciationNoRadioClick();
  // The user's own agencies written to their file; a failed write is reported with its path.
  bool SaveAgencyList();
  // A master list's save result, a failure shown with the list's file: unnoticed, what was
  // learned into the list would be gone at the next start.
  static bool ReportListSaved(bool saved, const QString& path);

  // --- the basic information page (Bedmanagermain_basicinfo.cpp) ---
  void SetBasicInfoChoiceLists();
  bool ShowBasicInfoTab(const TBedManagerData& project);
  void ReadBasicInfoSheet();
  bool ApplyBasicInfoTab(TBedManagerData& project, bool& modified);
  QString GetBasicInfoHint(int col) const;
  void BasicInfoSheetGetCellColor(QObject* sender, int row, int col, QBrush& brush, TGridCellFont& font);
  void BasicInfoSheetGetEditorType(QObject* sender, int col, int row, TEditorType& editor);
  void BasicInfoSheetGetFloatFormat(QObject* sender, int col, int row, bool& isFloat, QString& format);
  void BasicInfoSheetGetEditorProp(QObject* sender, int col, int row);
  void BasicInfoSheetGridHint(QObject* sender, int col, int row, QString& hint);
  void BasicInfoSheetSelectCell(QObject* sender, int col, int row, bool& canSelect);
  void BasicInfoSheetCellValidate(QObject* sender, int col, int row, QString& value, bool& valid);
  void SortButtonClick();
  void TotalBoringsEditExit() {}
  void TotalUserInputCheckClick() {}
  QStringList FPurposeItems;
  QStringList FTargetItems;
  QStringList FLogStyleItems;

  // --- the position page (Bedmanagermain_coodinate.cpp) ---
  void SetCoodinateChoiceLists();
  bool ShowCoodinateTab(const TBedManagerData& project);
  void ReadCoodinateSheet();
  bool ApplyCoodinateTab(TBedManagerData& project, bool& modified);
  bool GetCoodinatePositions(std::vector<TCoodinate>& latitudes, std::vector<TCoodinate>& longitudes);
  QString GetCoodinateHint(int col) const;
  void CoodinateSheetGetCellColor(QObject* sender, int row, int col, QBrush& brush, TGridCellFont& font);
  void CoodinateSheetGetEditorType(QObject* sender, int col, int row, TEditorType& editor);
  void CoodinateSheetGetFloatFormat(QObject* sender, int col, int row, bool& isFloat, QString& format);
  void CoodinateSheetGetEditorProp(QObject* sender, int col, int row);
  void CoodinateSheetGridHint(QObject* sender, int col, int row, QString& hint);
  void CoodinateSheetSelectCell(QObject* sender, int col, int row, bool& canSelect);
  void CoodinateSheetCellValidate(QObject* sender, int col, int row, QString& value, bool& valid);
  // The acquisition-method and reading-precision items of the selected standard.
  QStringList FAcquisitionItems;
  QStringList FAccuracyItems;

  // --- the local coordinates page (Bedmanagermain_localcoodinate.cpp) ---
  bool ShowLocalCoodinateTab(const TBedManagerData& project);
  void ReadLocalCoodinateSheet();
  bool ApplyLocalCoodinateTab(TBedManagerData& project, bool& modified);
  bool GetLocalCoodinateXY(std::vector<TFixFloat>& xs, std::vector<TFixFloat>& ys);
  QString GetLocalCoodinateHint(int col, int row) const;
  void LocalCoodinateSheetGetCellColor(QObject* sender, int row, int col, QBrush& brush, TGridCellFont& font);
  void LocalCoodinateSheetIsFixedCell(QObject* sender, int row, int col, bool& isFixed);
  void LocalCoodinateSheetGetEditorType(QObject* sender, int col, int row, TEditorType& editor);
  void LocalCoodinateSheetGetFloatFormat(QObject* sender, int col, int row, bool& isFloat, QString& format);
  void LocalCoodinateSheetGridHint(QObject* sender, int col, int row, QString& hint);
  void LocalCoodinateSheetSelectCell(QObject* sender, int col, int row, bool& canSelect);
  void LocalCoodinateSheetCellValidate(QObject* sender, int col, int row, QString& value, bool& valid);
  void AddLocalButtonClick();
  // The first row of a page's grid that belongs to a boring (the local page has its
  // definitions row above it).
  int FirstBoringRow(const TAdvStringGrid* grid) const;

  // --- the drilling page (Bedmanagermain_drilling.cpp) ---
  bool ShowDrillingTab(const TBedManagerData& project);
  void ReadDrillingSheet();
  bool ApplyDrillingTab(TBedManagerData& project, bool& modified);
  QString GetDrillingHint(int col) const;
  void DrillingSheetGetCellColor(QObject* sender, int row, int col, QBrush& brush, TGridCellFont& font);
  void DrillingSheetGetEditorType(QObject* sender, int col, int row, TEditorType& editor);
  void DrillingSheetGetFloatFormat(QObject* sender, int col, int row, bool& isFloat, QString& format);
  void DrillingSheetGridHint(QObject* sender, int col, int row, QString& hint);
  void DrillingSheetSelectCell(QObject* sender, int col, int row, bool& canSelect);
  void DrillingSheetCellValidate(QObject* sender, int col, int row, QString& value, bool& valid);

  // --- the company page (Bedmanagermain_company.cpp) ---
  bool ShowCompanyTab(const TBedManagerData& project);
  void ReadCompanySheet();
  bool ApplyCompanyTab(TBedManagerData& project, bool& modified);
  void SetCompanyComboItems();
  void SetEngineerChoiceLists();
  QString GetCompanyHint(int col) const;
  // The name registered with the role (-2 chief engineer, 2 to 5 the grid's name columns);
  // the entry's index, -1 for an empty name.
  int RegisterEngineer(const QString& name, int role);
  bool CheckEngineerCell(QString& text, int col, int row);
  void UpdateAgentNumber(TEngineerData& entry, const QString& name, const QString& number, bool& changed);
  void UpdateBoringManagerNumber(TEngineerData& entry, const QString& name, const QString& number, bool& changed);
  void UpdateDeliveryManagerNumber(TEngineerData& entry, const QString& name, const QString& number, bool& changed);
  void CompanySheetGetCellColor(QObject* sender, int row, int col, QBrush& brush, TGridCellFont& font);
  void CompanySheetGetEditorType(QObject* sender, int col, int row, TEditorType& editor);
  void CompanySheetGetFloatFormat(QObject* sender, int col, int row, bool& isFloat, QString& format);
  void CompanySheetGetEditorProp(QObject* sender, int col, int row);
  void CompanySheetGridHint(QObject* sender, int col, int row, QString& hint);
  void CompanySheetSelectCell(QObject* sender, int col, int row, bool& canSelect);
  void CompanySheetCellValidate(QObject* sender, int col, int row, QString& value, bool& valid);
  void CompanySheetComboChange(QObject* sender, int col, int row, int itemIndex, const QString& selected);
  void CompanyComboExit();
  void CompanyComboSelect();
  void CompanyTopPanelExit();
  void ChiefComboExit();
  void ChiefComboSelect();
  void ChiefNumEditExit();
  void msCompanyListClick();
  void msEngineerListClick();
  // The user's own companies or engineers written to their file; a failed write is reported
  // with its path and the list in memory stays as it is.
  bool SaveCompanyList();
  bool SaveEngineerList();
  QStringList FSiteAgentItems;
  QStringList FCoreAppraiserItems;
  QStringList FBoringManagerItems;
  QStringList FDeliveryManagerItems;
  bool FEngineersChanged = false;

  // --- the machine page (Bedmanagermain_machine.cpp) ---
  void SetMachineChoiceLists();
  bool ShowMachineTab(const TBedManagerData& project);
  void ReadMachineSheet();
  bool ApplyMachineTab(TBedManagerData& project, bool& modified);
  QString GetMachineColumnHint(int col) const;
  void RegisterMachineName(QString& text, int col, int row);
  void MachineSheetGetCellColor(QObject* sender, int row, int col, QBrush& brush, TGridCellFont& font);
  void MachineSheetGetEditorType(QObject* sender, int col, int row, TEditorType& editor);
  void MachineSheetGetFloatFormat(QObject* sender, int col, int row, bool& isFloat, QString& format);
  void MachineSheetGetEditorProp(QObject* sender, int col, int row);
  void MachineSheetGridHint(QObject* sender, int col, int row, QString& hint);
  void MachineSheetSelectCell(QObject* sender, int col, int row, bool& canSelect);
  void MachineSheetCellValidate(QObject* sender, int col, int row, QString& value, bool& valid);
  void MachineSheetComboChange(QObject* sender, int col, int row, int itemIndex, const QString& selected);
  void msMachineListClick();
  // The user's own equipment written to its file; a failed write is reported with its path.
  bool SaveMachineList();
  QStringList FHammerToolItems;
  QStringList FRecorderItems;
  QStringList FDrillingMethodItems;
  QStringList FTowerTypeItems;
  QStringList FMachineNameItems;
  QStringList FEngineNameItems;
  QStringList FPumpNameItems;

  // --- the tab family, each in the tab order ---
  void InitCommonInfoTab();
  void InitBasicInfoTab();
  void InitCoodinateTab();
  void InitLocalCoodinateTab();
  void InitDrillingTab();
  void InitCompanyTab();
  void InitMachineTab();
  void GetCommonInfoModified(bool& flag);
  void GetBasicInfoModified(bool& flag);
  void GetCoodinateModified(bool& flag);
  void GetLocalCoodinateModified(bool& flag);
  void GetDrillingModified(bool& flag);
  void GetCompanyModified(bool& flag);
  void GetMachineModified(bool& flag);
  void SetCommonInfoModified(bool value);
  void SetBasicInfoModified(bool value);
  void SetCoodinateModified(bool value);
  void SetLocalCoodinateModified(bool value);
  void SetDrillingModified(bool value);
  void SetCompanyModified(bool value);
  void SetMachineModified(bool value);

  // --- menu commands of this window (Bedmanagermain_menu.cpp) ---
  void mfNewClick();
  void mfHistsClick(QAction* sender);
  void mfBoringClick();
  void mfNewBoringClick();
  void mfExitClick();
  void mfCheckPositionClick();
  // "CALS(&C)": the delivery window over a working copy, taken back afterwards.
  void mfCALS2Click();
  void msAgencyListClick();
  // Tables 1 hardness, 2 core shape, 3 crack state, 4 weathering, 5 alteration.
  void EditSimpleJudgementTable(int table);
  void msHardsedimentTableClick();
  void msCoreShapeTableClick();
  void msCrackStateTableClick();
  void msWeatherTableClick();
  void msAltarationTableClick();
  // Kind 0 the crushing-degree tables, 1 the rock-class tables.
  void EditProjectExtraTable(int kind);
  void msCrushingDegreeTableClick();
  void msRockTableClick();
  void msSettingClick();
  void mhManualClick();
  // The popup's "選択中のボーリングファイルを編集する(&E)": the log editor on the current row's boring.
  void spmGoEditClick();

  // --- grid editing pattern (Bedmanagermain_grid.cpp) ---
  void AdvStringGridClick(QObject* sender);
  void AdvStringGridEnter(QObject* sender);
  void AdvStringGridExit(QObject* sender);
  void AdvStringGridKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
  void AdvStringGridMouseDown(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void AdvStringGridMouseMove(QObject* sender, Qt::KeyboardModifiers shift, int x, int y);
  void AdvStringGridMouseUp(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void AdvStringGridGetAlignment(QObject* sender, int row, int col, TAlignment& hAlign, TVAlignment& vAlign);
  void AdvStringGridPasteDone(QObject* sender, const TGridRect& pasted);
  void EditComboEnter(QWidget* sender);
  void EditExit(QWidget* sender);
  void FloatExit(QWidget* sender);
  // false: the character is dropped; an Enter becomes a Tab.
  bool FloatKeyPress(QLineEdit* sender, QChar& key);
  bool EditKeyDown(QWidget* sender, int key);
  void ComboExit(QWidget* sender);

  void BedManagerDeleteExecute();
  void BedManagerCutExecute();
  void BedManagerCopyExecute();
  void BedManagerPasteExecute();
  void BedManagerUndoExecute();
  void BedManagerRedoExecute();
  void BedManagerInsertRowExecute();
  void BedManagerDeleteRowExecute();
  void BedManagerCopyRowExecute();
  void BedManagerInsertPasteRowExecute();

  void SetGridTabModified(TAdvStringGrid* grid);
  bool SetControlTabModified(QWidget* control);
  void SetSerialToSheets(int row, const QString& text);
  void SetNameToSheets(int row, const QString& text);
  void ShowSerialAndName(const TBedManagerData& project, TAdvStringGrid* grid);
  void ShowSerialsAndNames(const TBedManagerData& project);
  void SetStatusText(const QString& text);
  void SetImeModeOfFocus(int mode);
  int GetStandardVersion() const;
  int GetStandardAgencyKind() const;
  bool AddComboTextToItems(QComboBox* combo, QString& text);
  static bool AddTextToItems(const QString& text, QStringList& list);
  // The control the edit commands work on: the focused widget of the form, else none.
  QWidget* ActiveControl() const;
  void RefreshMap();

  // --- members, in the order of construction (destroyed in reverse) ---
  bool FModified = false;
  TBedManagerModifyMessenger FModifyMessenger{this};
  TBedManagerSettingData FSetting;
  TVarenAdvStringGridCommon FGridCommon;
  TAgencys FAgencys;
  TCompanys FCompanys;
  TEngineers FEngineers;
  TMachines FMachines;
  TBedManagerData FProject;

  // The pages' stores and undo sets, for the whole run.
  bedmanager::TCommonInfoData FCommonInfoData;
  bedmanager::TBasicInfoData FBasicInfoData;
  bedmanager::TCoodinateData FCoodinateData;
  bedmanager::TLocalCoodinateData FLocalCoodinateData;
  bedmanager::TDrillingData FDrillingData;
  bedmanager::TTempCompanyData FCompanyData;
  bedmanager::TTempMachineData FMachineData;
  TVarenAdvStringGridUndoSet FBasicInfoUndo;
  TVarenAdvStringGridUndoSet FCoodinateUndo;
  TVarenAdvStringGridUndoSet FLocalCoodinateUndo;
  TVarenAdvStringGridUndoSet FDrillingUndo;
  TVarenAdvStringGridUndoSet FCompanyUndo;
  TVarenAdvStringGridUndoSet FMachineUndo;
  TEditComboUndoSet FCommonInfoEditUndo;
  TEditComboUndoSet FBasicInfoEditUndo;
  TEditComboUndoSet FCoodinateEditUndo;
  TEditComboUndoSet FDrillingEditUndo;
  TEditComboUndoSet FCompanyEditUndo;

  QStringList FArguments;
  QString FSettingPath;
  // Tests: where a hint or IME switch went (the mode last asked of the focus, 0 for none).
  int LastImeMode = 0;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ChangeByClipboard(bool cut);
  void BuildCommonInfoPanel();
  void BuildPages();
  void BuildMenus();
  void BindGrid(TAdvStringGrid* grid, bool copyDone);
  void BindBox(QWidget* box);
  void BindCommonInfoPanel();
  void BindBasicInfoSheet();
  void BindCoodinateSheet();
  void BindLocalCoodinateSheet();
  void BindDrillingSheet();
  void BindCompanySheet();
  void BindMachineSheet();
  TBasicTabStoreData* StoreOfGrid(const TAdvStringGrid* grid);
  TEditComboUndoSet* EditUndoSetOf(const QObject* control) const;
  TSheetEditActions* FEditActions = nullptr;
  bool FShown = false;
  QWidget* FShownPage = nullptr;  // the page shown last, for the company page's hide
  bool FClosingAsked = false;
};

namespace bedmanager {

// One tab as the form calls it when it passes over all tabs: the tab family's operations and
// the tab's store.
struct TBedManagerTabSteps {
  void (TBedManagerMainForm::*Init)();
  bool (TBedManagerMainForm::*Show)(const TBedManagerData& project);
  bool (TBedManagerMainForm::*Apply)(TBedManagerData& project, bool& modified);
  void (TBedManagerMainForm::*GetModified)(bool& flag);
  void (TBedManagerMainForm::*SetModified)(bool value);
  TBasicTabStoreData* (*Store)(TBedManagerMainForm& form);
};

// The tabs in the tab order, the one order of every such pass.
std::span<const TBedManagerTabSteps> BedManagerTabs();

}  // namespace bedmanager
