#pragma once
// Stratedit's main window "ボーリング情報詳細入力": fourteen pages of data sheets (six in-situ
// test pages on page 6), the menus, the file dialogs and the window's life: the first show that
// opens or creates the first document, the tabs that follow the log type, the document state
// with its caption, the file commands and the close query.
//
// The sheets keep their data in stores of their own; the window pushes a document into them
// (LoadDocumentToSheets) and pulls one out of them (CollectDocument). Every pass over all sheets
// (set-up, load, collect, the modified flags, the stores' listener) walks one table of the
// sheets' steps with its two orders, beside the passes in Soileditfrm.cpp.

#include "Agencydata.h"
#include "Basictabstoredata.h"
#include "Bededitsettingdata.h"
#include "Boringlogdata.h"
#include "Companydata.h"
#include "Edit_combo_undo.h"
#include "Engineerdata.h"
#include "Gevpipesender.h"
#include "Machinedata.h"
#include "Rockformdata.h"
#include "Sitereportfile.h"
#include "Varenadvstringgrid_common.h"
#include "Varenadvstringgridundo.h"
#include "ZrFileDialogs.h"
#include "Zrundoredo.h"

#include <QMainWindow>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QRadioButton;
class QScrollArea;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSplitter;
class QStatusBar;
class QToolButton;
class TAdvStringGrid;
class TSoilEditForm;
class TSheetEditActions;
namespace soil_edit_sheet {
struct TSheetHost;
}
class TTaggedInt;
class TTempObservedData;
class TRockSoilSheetObjects;
class QPainter;
class QCheckBox;
class QSplitter;

// A tab bar that the window may draw itself: while OwnerDraw is on, each tab's frame is drawn
// by the style and its caption by DrawTab (painter, tab index, active, the tab's rectangle).
class TSheetTabBar : public QTabBar {
  Q_OBJECT
 public:
  explicit TSheetTabBar(QWidget* parent = nullptr);
  bool OwnerDraw = false;
  std::function<void(QPainter& painter, int index, bool active, const QRect& rect)> DrawTab;

 protected:
  void paintEvent(QPaintEvent* event) override;
  // Bold captions need the room of their bold form.
  QSize tabSizeHint(int index) const override;
};

// A page control with the drawable tab bar.
class TSheetPageControl : public QTabWidget {
  Q_OBJECT
 public:
  explicit TSheetPageControl(QWidget* parent = nullptr);
  TSheetTabBar* SheetTabBar() const { return FTabBar; }
  void SetOwnerDraw(bool on);
  bool OwnerDraw() const { return FTabBar->OwnerDraw; }

 private:
  TSheetTabBar* FTabBar;
};

// The window's modification messenger: the first change after a clear marks the window.
class TSoilEditModifyMessenger : public TModifyMessenger {
 public:
  explicit TSoilEditModifyMessenger(TSoilEditForm* form) : FForm(form) {}
  void Notify() override;

 private:
  TSoilEditForm* FForm;
};

// Turns on the page flags of the pages whose data the lists hold; true when a flag was off.
bool ShowTabsWithData(TSoilEditViewSetting& setting, const TBoringLogDataLists& lists);
// The texts of StandardEdit and LogFormatEdit.
QString StandardText(int version, int agency);
QString LogFormatText(int logType);
// Gives every widget below the control, recursively, the control's enabled state; a widget
// with the property kKeepsOwnEnabledProperty set keeps its own.
void PropagateEnabled(QWidget* control);
inline constexpr char kKeepsOwnEnabledProperty[] = "zrKeepsOwnEnabled";

class TSoilEditForm : public QMainWindow {
  Q_OBJECT
 public:
  // arguments: the command-line parameters after the program's name.
  explicit TSoilEditForm(const QStringList& arguments = {}, QWidget* owner = nullptr);
  ~TSoilEditForm() override;

  // --- components ---
  QToolButton* ReloadButton;
  TSheetPageControl* SheetPageControls;
  QWidget* BasicInfoTab;
  QWidget* InfoDatesTab;
  QWidget* RockSoilTab;
  QWidget* FaultTab;
  QWidget* FormationRockEraTab;
  QWidget* SPTTab;
  QWidget* SiteTestTab;
  QWidget* SamplingTab;
  QWidget* CoreMassTab;
  QWidget* DrillingDataTab;
  QWidget* MaxCoreRQDTab;
  QWidget* PoreProtectionTab;
  QWidget* ProtectionMeasurementTab;
  QWidget* RemarkFreeTab;
  TSheetPageControl* SiteTestPageControls;
  QWidget* PermeabilityTab;
  QWidget* LoadingTab;
  QWidget* PSWaveTab;
  QWidget* LugeonTab;
  QWidget* GroundwaterTab;
  QWidget* OtherTestTab;

  QLineEdit* SurveyEdit;
  // The basic information page (Soileditfrm_basicinfo), built on its scroll box.
  QScrollArea* BasicInfoScrollBox;
  QWidget* PubliciationPanel;
  QRadioButton* PubliciationYesRadio;
  QRadioButton* PubliciationNoRadio;
  QLineEdit* PubliciationRemarkEdit;
  QLineEdit* ProjectEdit;
  QComboBox* ObjectivesCombo;
  QComboBox* TargetCombo;
  QLineEdit* BoringEdit;
  QLineEdit* BoringNumEdit;
  QLineEdit* TotBorEdit;
  QLineEdit* DateFromEdit;
  QLineEdit* DateToEdit;
  QLineEdit* AddressEdit;
  QComboBox* LatitudeDirCombo;
  QLineEdit* LatitudeDegEdit;
  QLineEdit* LatitudeMinEdit;
  QLineEdit* LatitudeSecEdit;
  QComboBox* LongitudeDirCombo;
  QLineEdit* LongitudeDegEdit;
  QLineEdit* LongitudeMinEdit;
  QLineEdit* LongitudeSecEdit;
  QComboBox* AcquisitionMethodCombo;
  QLineEdit* AcquisitionTextEdit;
  QComboBox* AccuracyCombo;
  QComboBox* GeodeticSystemCombo;
  QGroupBox* DrillingInfoGroup;
  QLineEdit* ElevationEdit;
  QLineEdit* HeightEdit;
  QLineEdit* HeightDiffEdit;
  QLineEdit* HeightNameEdit;
  QLabel* LengthLabel;
  QLineEdit* LengthEdit;
  QCheckBox* CalcLengthFromDaysDrillingInfoCheck;
  QLabel* AngleLabel;
  QLineEdit* AngleEdit;
  QLabel* DirLabel;
  QLineEdit* DirEdit;
  QLineEdit* SlopeEdit;
  QLabel* AgencyLabel;
  QComboBox* AgencyCombo;
  QLabel* TecrisLabel;
  QLineEdit* TecrisEdit;
  QComboBox* CompanyCombo;
  QLineEdit* TelephoneEdit;
  QComboBox* ChiefCombo;
  QComboBox* AgentCombo;
  QComboBox* CoreAppraiserCombo;
  QComboBox* BoringManCombo;
  QComboBox* InfoManCombo;
  QLineEdit* ChiefNumEdit;
  QLineEdit* AgentNumEdit;
  QLineEdit* CoreAppraiserNumEdit;
  QLineEdit* BoringManNumEdit;
  QLineEdit* InfoManNumEdit;
  QGroupBox* SPTInfoGroup;
  QComboBox* SPTMethodCombo;
  QComboBox* SPTRecordCombo;
  QComboBox* MachineCombo;
  QLineEdit* MachineAbilityEdit;
  QComboBox* DrillingMethodCombo;
  QComboBox* EngineCombo;
  QLineEdit* EnginePowerEdit;
  QComboBox* EngineUnitCombo;
  QComboBox* PumpCombo;
  QLineEdit* PumpPowerEdit;
  QComboBox* PumpUnitCombo;
  QGroupBox* OarInfoGroup;
  QComboBox* OarTypeCombo;
  QCheckBox* PortAuthorityCheck;
  QLineEdit* SelfNumberEdit;
  QLabel* StandardEdit;
  QLabel* LogFormatEdit;
  QPushButton* SelectFormatButton;
  TAdvStringGrid* LocalCoodinateSheet;
  TAdvStringGrid* DateDrillingInfoSheet;
  TAdvStringGrid* DateWaterInfoSheet;
  TAdvStringGrid* RockSoilEditSheet;
  TAdvStringGrid* SoilReferSheet;
  // The layer tab's panels and buttons around its two grids.
  QWidget* RockSoilCommandPanel2;
  QPushButton* SetupRockSoilColumnButton;
  QCheckBox* AutoLineEdgeCheck;
  QPushButton* SelectRockFormButton;
  QSplitter* RockSoilSplitter;
  QWidget* RockSoilCommandPanel;
  QWidget* RockSoilCmdSubPanel;
  QPushButton* OpenCloseButton;
  TAdvStringGrid* FaultSheet;
  TAdvStringGrid* FormationRockSheet;
  TAdvStringGrid* FormationEraSheet;
  TAdvStringGrid* SPTSheet;
  TAdvStringGrid* PermeabilitySheet;
  TAdvStringGrid* LoadingSheet;
  TAdvStringGrid* PWaveSheet;
  TAdvStringGrid* SWaveSheet;
  TAdvStringGrid* LugeonMainSheet;
  TAdvStringGrid* LugeonDetailSheet;
  TAdvStringGrid* GroundwaterMainSheet;
  TAdvStringGrid* GroundwaterDetailSheet;
  TAdvStringGrid* GroundwaterResultSheet;
  TAdvStringGrid* OtherTestSheet;
  TAdvStringGrid* SamplingSheet;
  TAdvStringGrid* CoreMassSheet;
  TAdvStringGrid* DrillingDataSheet;
  TAdvStringGrid* MaxCoreRQDSheet;
  TAdvStringGrid* CoreAquisitionRateSheet;
  TAdvStringGrid* PoreProtectionSheet;
  TAdvStringGrid* ProtectionSheet;
  TAdvStringGrid* MeasurementSheet;
  // "保孔管・機器設置": the pipe panel left of the splitter, the equipment panel right of it.
  QSplitter* ProtectionMeasurementSplitter;
  QWidget* ProtectionPanel;
  QWidget* MeasurementPanel;
  // "試料採取・室内試験": the panel above the grid with the button adding a test column.
  QWidget* SamplingCommandPanel;
  QPushButton* AddTestColButton;
  TAdvStringGrid* RemarkSheet;
  TAdvStringGrid* FreeSheet;

  QStatusBar* SoilEditStatusBar;
  QLabel* StatusPanel0;  // the first panel, 50 pixels, written by the sheets

  QMenuBar* SoilEditMainMenu;
  // Every menu and item by its name ("mFile", "mfNew", ...).
  QAction* MenuItem(const QString& name) const;
  QMenu* Menu(const QString& name) const;
  QAction* mfHists;
  QMenu* mfHistsMenu;

  TOpenDialog OpenDataDialog;
  TSaveDialog SaveDataDialog;
  TOpenDialog OpenCoreImageDialog;
  TOpenDialog OpenSrdDialog;

  // --- handlers ---
  void FormShow();
  bool FormCloseQuery();
  void FormClose();
  bool OpenCommandLineFile();
  bool RunStartupSelection();
  void PrepareSaveDialog();

  void mfNewClick();
  void mfOpenClick();
  void mfHistsClick(QAction* sender);
  void mfExitClick();
  // "原位置試験結果のインポート(&I)...": the sheets collected into a working document, the import run
  // on it, and on its true the sheets reopened from it (Sitetestimportdlg).
  void mfImportSiteTestClick();

  // --- the live preview in the viewer ---
  void StartPreview(const QStringList& switches);
  void ResetPreviewMenus();
  void HandlePreviewMessage(std::uint32_t code);
  void mpStartClick();
  void mpStartJacicRock2015Click();
  void mpStartJacicSoilAll2015Click();
  void mpStartJacicSoilSPT2015Click();
  void mpStartJacicSlideAll2015Click();
  void mpStartJacicSlideSPT2015Click();
  void mpStartJacicRockClick();
  void mpStartJacicSoilClick();
  void mpStartSlideClick();
  void mpStopClick();
  void mpUpdateClick();
  void ReloadButtonClick();

  // --- add-ons: their menus and the document handed to them (Dirivazavadditionalmanager) ---
  // Appends an item to one of the add-on menus, clicked through the handler of that menu.
  std::int32_t AddAddonMenuItem(QMenu* parent, QAction** item);
  // The document the sheets hold now, as the editor document (kind 0).
  std::int32_t AddonDataAccessor(std::int32_t kind, TBoringLogData** data);
  void AddAddonMenus();
  void mfAddonClick(QObject* sender);
  void maAddonClick(QObject* sender);
  void msAddonClick(QObject* sender);

  // --- log type and tabs ---
  void ApplyLogType();
  void ChooseTabSetting(int mode, const TBoringLogData& document);
  void ApplyTabVisibility(const TSoilEditViewSetting& setting);
  void ResetUndo();
  void SheetPageControlsChanging();
  void SheetPageControlsChange();
  void SiteTestPageControlsChange();
  void SheetPageControlsDrawTab(QPainter& painter, int index, bool active, const QRect& rect);
  void SiteTestPageControlsDrawTab(QPainter& painter, int index, bool active, const QRect& rect);

  void BasicInfoTabShow();
  void BasicInfoTabHide();
  void InfoDatesTabHide();
  void RockSoilTabHide();
  void FaultTabHide();
  void FormationRockEraTabHide();
  void SPTTabHide();
  void PermeabilityTabHide();
  void LoadingTabHide();
  void PSWaveTabHide();
  void LugeonTabHide();
  void GroundwaterTabHide();
  void OtherTestTabHide();
  void SamplingTabHide();
  void CoreMassTabHide();
  void DrillingDataTabHide();
  void MaxCoreRQDTabHide();
  void PoreProtectionTabHide();
  void ProtectionMeasurementTabHide();
  void RemarkFreeTabHide();

  // --- document state and file routines ---
  void CollectDocument(TBoringLogData& target, bool force);
  // The edit still being typed, committed as leaving it would: the focused grid's cell editor
  // closed with its text, or the focused box of the basic information page checked and
  // recorded. Runs before the close, New, Open and the preview update ask or collect.
  void CommitFocusedEdit();
  // The close's registration of the basic information page's names in the master lists: the
  // exits of the agency, company and machine groups.
  void RegisterBasicInfoNames();
  void UpdateCaption();
  bool OpenDocumentFile(const QString& path, int mode);
  void LoadDocumentToSheets(const TBoringLogData& document);
  void SetCurrentFileName(const QString& path);
  bool IsDocumentModified();
  void ClearModified();

  // --- the basic information page (Soileditfrm_basicinfo) ---
  void BuildBasicInfoPage();
  void UpdateInputColors(QWidget* container);
  void FillAgencyCombo();
  void FillCompanyCombo();
  void FillEngineerCombos();
  void FillMachineCombos();
  void UpdateLengthFromDateDrillingInfo();
  // Entry on the page: every box's enter, key, exit and select handler and the page's buttons
  // and grid events, bound once when the page is built.
  QGroupBox* AgencyGroup = nullptr;
  QPushButton* SelAgencyButton = nullptr;
  QPushButton* DateFromButton = nullptr;
  QPushButton* DateToButton = nullptr;
  QPushButton* InsertDateFromDaysDrillingInfoButton = nullptr;
  void BindBasicInfoPage();
  void BasicInfoDataEnter(QObject* sender);
  // True when the key was consumed.
  bool BasicEditBoxKeyDown(QObject* sender, int key);
  // `key` becomes a null character when it is discarded.
  void BasicFloatBoxKeyPress(QObject* sender, QChar& key);
  void BasicEditBoxExit(QObject* sender);
  void BasicComboExit(QObject* sender);
  void NumberBoxExit(QObject* sender);
  void CoodinateIntEditExit(QObject* sender);
  void CoodinateFloatEditExit(QObject* sender);
  void BasicFloatBoxExit(QObject* sender);
  void BasicDateExit(QObject* sender);
  void TecrisEditExit(QObject* sender);
  void ElevationEditExit(QObject* sender);
  void HeightEditExit(QObject* sender);
  void HeightDiffEditExit(QObject* sender);
  void PubliciationYesRadioClick(QObject* sender);
  void PubliciationNoRadioClick(QObject* sender);
  void PortAuthorityCheckClick(QObject* sender);
  void AgencyComboSelect(QObject* sender);
  void AgencyComboExit(QObject* sender);
  void SelAgencyButtonClick(QObject* sender);
  void AgencyGroupExit(QObject* sender);
  void CompanyComboSelect(QObject* sender);
  void CompanyComboExit(QObject* sender);
  void EngineerComboSelect(QObject* sender);
  void EngineerComboExit(QObject* sender);
  void CompanyInfoExit(QObject* sender);
  void MachineComboSelect(QObject* sender);
  void MachineComboExit(QObject* sender);
  void EngineComboSelect(QObject* sender);
  void EngineComboExit(QObject* sender);
  void PumpComboSelect(QObject* sender);
  void PumpComboExit(QObject* sender);
  void MachineInfoGroupExit(QObject* sender);
  void DateFromButtonClick(QObject* sender);
  void DateToButtonClick(QObject* sender);
  void InsertDateFromDaysDrillingInfoButtonClick(QObject* sender);
  void CalcLengthFromDaysDrillingInfoCheckClick(QObject* sender);
  void LocalCoodinateSheetCellValidate(QObject* sender, int col, int row, QString& value, bool& valid);
  void LocalCoodinateSheetSelectCell(QObject* sender, int col, int row, bool& canSelect);
  // The exit check of the page's box that holds the focused widget, as leaving it runs it.
  void CommitBasicInfoBox(QWidget* focused);
  void FillEngineerNumber(const QString& name, QLineEdit* numberBox, int role);
  void RegisterEngineer(int role, const QString& name, const QString& number);

  // --- the sheets' steps (each sheet's unit defines its own) ---
  void InitBasicInfoPage();
  void InitDateDrillingInfoSheet();
  void InitDateWaterInfoSheet();
  void InitRockSoilSheet();
  void InitFaultSheet();
  void InitFormationRockSheet();
  void InitFormationEraSheet();
  void InitSPTSheet();
  void InitPermeabilitySheet();
  void InitLoadingSheet();
  void InitPSWaveSheets();
  void InitLugeonSheet();
  void InitGroundwaterSheet();
  void InitOtherTestSheet();
  void InitSamplingSheet();
  void InitCoreMassSheet();
  void InitDrillingDataSheet();
  void InitMaxCoreRQDSheet();
  void InitCoreAquisitionRateSheet();
  void InitPoreProtectionSheet();
  void InitProtectionSheet();
  void InitMeasurementSheet();
  void InitRemarkSheet();
  void InitFreeSheet();

  bool LoadBasicInfoPage(const TBoringLogInfo& info);
  bool LoadDateDrillingInfoSheet(const TBoringLogDataLists& lists);
  bool LoadDateWaterInfoSheet(const TBoringLogDataLists& lists);
  bool LoadRockSoilSheet(const TBoringLogDataLists& lists);
  bool LoadFaultSheet(const TBoringLogDataLists& lists);
  bool LoadFormationRockSheet(const TBoringLogDataLists& lists);
  bool LoadFormationEraSheet(const TBoringLogDataLists& lists);
  bool LoadSPTSheet(const TBoringLogDataLists& lists);
  bool LoadPermeabilitySheet(const TBoringLogDataLists& lists);
  bool LoadLoadingSheet(const TBoringLogDataLists& lists);
  bool LoadPSWaveSheets(const TBoringLogDataLists& lists);
  bool LoadLugeonSheet(const TBoringLogDataLists& lists);
  bool LoadGroundwaterSheet(const TBoringLogDataLists& lists);
  bool LoadOtherTestSheet(const TBoringLogDataLists& lists);
  bool LoadSamplingSheet(const TBoringLogDataLists& lists);
  bool LoadCoreMassSheet(const TBoringLogDataLists& lists);
  bool LoadDrillingDataSheet(const TBoringLogDataLists& lists);
  bool LoadCoreAquisitionRateSheet(const TBoringLogDataLists& lists);
  bool LoadMaxCoreRQDSheet(const TBoringLogDataLists& lists);
  bool LoadPoreProtectionSheet(const TBoringLogDataLists& lists);
  bool LoadProtectionSheet(const TBoringLogDataLists& lists);
  bool LoadMeasurementSheet(const TBoringLogDataLists& lists);
  bool LoadRemarkSheet(const TBoringLogDataLists& lists);
  bool LoadFreeSheet(const TBoringLogDataLists& lists);

  void StoreBasicInfoPage();
  void StoreDateDrillingInfoSheet();
  void StoreDateWaterInfoSheet();
  void StoreRockSoilSheet();
  // After layer rows were deleted and recorded: the density and consistency records the store
  // ends at a remaining layer bottom in place of a deleted one, shown on that bottom's line in
  // the deletion's step.
  void ShowRockSoilDensitiesKeptByDeletion();
  void StoreFaultSheet();
  void CommitFormationRockSheet();
  void StoreFormationEraSheet();
  void StoreSPTSheet();
  void StorePermeabilitySheet();
  void StoreLoadingSheet();
  void StorePSWaveSheets();
  void StoreLugeonSheet();
  void StoreGroundwaterSheet();
  void StoreOtherTestSheet();
  void CommitSamplingSheet();
  void StoreCoreMassSheet();
  void StoreDrillingDataSheet();
  void CommitCoreAquisitionRateSheet();
  void CommitMaxCoreRQDSheet();
  void CommitPoreProtectionSheet();
  void CommitProtectionSheet();
  void CommitMeasurementSheet();
  void CommitRemarkSheet();
  void CommitFreeSheet();

  bool CollectBasicInfo(TBoringLogInfo& info, bool& changed);
  bool CollectDateDrillingInfo(TBoringLogDataLists& lists, bool& changed);
  bool CollectDateWaterInfo(TBoringLogDataLists& lists, bool& changed);
  bool SaveRockSoilSheet(TBoringLogDataLists& lists, bool& changed);
  bool CollectFault(TBoringLogDataLists& lists, bool& changed);
  bool CollectFormationRock(TBoringLogDataLists& lists, bool& changed);
  bool CollectFormationEra(TBoringLogDataLists& lists, bool& changed);
  bool CollectSPT(TBoringLogDataLists& lists, bool& changed);
  bool CollectPermeability(TBoringLogDataLists& lists, bool& changed);
  bool SaveLoadingSheet(TBoringLogDataLists& lists, bool& changed);
  bool CollectPSWave(TBoringLogDataLists& lists, bool& changed);
  bool SaveLugeonSheet(TBoringLogDataLists& lists, bool& changed);
  bool SaveGroundwaterSheet(TBoringLogDataLists& lists, bool& changed);
  bool CollectOtherTest(TBoringLogDataLists& lists, bool& changed);
  bool CollectSampling(TBoringLogDataLists& lists, bool& changed);
  bool CollectCoreMass(TBoringLogDataLists& lists, bool& changed);
  bool CollectDrillingData(TBoringLogDataLists& lists, bool& changed);
  bool CollectCoreAquisitionRate(TBoringLogDataLists& lists, bool& changed);
  bool CollectMaxCoreRQD(TBoringLogDataLists& lists, bool& changed);
  bool CollectPoreProtection(TBoringLogDataLists& lists, bool& changed);
  bool CollectProtection(TBoringLogDataLists& lists, bool& changed);
  bool CollectMeasurement(TBoringLogDataLists& lists, bool& changed);
  bool CollectRemark(TBoringLogDataLists& lists, bool& changed);
  bool CollectFree(TBoringLogDataLists& lists, bool& changed);

  void IsBasicInfoModified(bool& flag);
  void IsDateDrillingInfoModified(bool& flag);
  void IsDateWaterInfoModified(bool& flag);
  void IsRockSoilModified(bool& flag);
  void IsFaultModified(bool& flag);
  void GetFormationRockModified(bool& flag);
  void IsFormationEraModified(bool& flag);
  void IsSPTModified(bool& flag);
  void IsPermeabilityModified(bool& flag);
  void IsLoadingModified(bool& flag);
  void IsPSWaveModified(bool& flag);
  void IsLugeonModified(bool& flag);
  void IsGroundwaterModified(bool& flag);
  void IsOtherTestModified(bool& flag);
  void GetSamplingModified(bool& flag);
  void IsCoreMassModified(bool& flag);
  void IsDrillingDataModified(bool& flag);
  void GetMaxCoreRQDModified(bool& flag);
  void GetCoreAquisitionRateModified(bool& flag);
  void GetPoreProtectionModified(bool& flag);
  void GetProtectionModified(bool& flag);
  void GetMeasurementModified(bool& flag);
  void GetRemarkModified(bool& flag);
  void GetFreeModified(bool& flag);

  void SetBasicInfoModified(bool value);
  void SetDateDrillingInfoModified(bool value);
  void SetDateWaterInfoModified(bool value);
  void SetRockSoilModified(bool value);
  void SetFaultModified(bool value);
  void SetFormationRockModified(bool value);
  void SetFormationEraModified(bool value);
  void SetSPTModified(bool value);
  void SetPermeabilityModified(bool value);
  void SetLoadingModified(bool value);
  void SetPSWaveModified(bool value);
  void SetLugeonModified(bool value, bool detail);
  void SetGroundwaterModified(bool value, int part);
  void SetOtherTestModified(bool value);
  void SetSamplingModified(bool value);
  void SetCoreMassModified(bool value);
  void SetDrillingDataModified(bool value);
  void SetMaxCoreRQDModified(bool value);
  void SetCoreAquisitionRateModified(bool value);
  void SetPoreProtectionModified(bool value);
  void SetProtectionModified(bool value);
  void SetMeasurementModified(bool value);
  void SetRemarkModified(bool value);
  void SetFreeModified(bool value);

  void RecordRockSoilUndo();
  // --- the layer sheet's column layout, side list and article underlines (its unit) ---
  // The column kinds of the setting and the log type, the grid's titles and widths, and the
  // five column positions.
  void SetRockSoilColumns(const TSoilEditColumns& setting);
  void SetRockSoilColumnTitles();
  // Shows (panel, then splitter) or hides (splitter, then panel) the side panel.
  void ShowRockSoilCommandPanel(bool show);
  // The side list of a column kind in SoilReferSheet.
  void ShowReferList(int kind);
  // Takes the underline marks at layer bottoms inside each article out and, when asked, puts
  // marks at its ends; the marks end sorted.
  void AdjustArticleUnderlines(TBoringLogDataLists& lists, const std::vector<TTempObservedData>& articles);
  // The start depth an article row shows while its "記事上端" cell is empty.
  QString GetArticleDefaultTop(int row);
  // --- the layer grid's editing and its side list (Soileditfrm_rocksoilsheet) ---
  // Binds the layer grid's and the side list's events, the fold and rock-form buttons and the
  // table and choice-list menu items.
  void BindRockSoilSheetEvents();
  // The column kind of a grid column; -1 outside the column map.
  int RockSoilKindOf(int col) const;
  // The article bottom a row shows while its "記事下端" cell is empty.
  QString GetArticleDefaultBottom(int row);
  void RockSoilEditSheetDrawCell(QObject* sender, int col, int row, const QRect& rect, bool selected, bool focused,
                                 bool fixed, QPainter& painter);
  void RockSoilEditSheetGetCellColor(QObject* sender, int row, int col, QBrush& brush, TGridCellFont& font);
  void RockSoilEditSheetGetAlignment(QObject* sender, int row, int col, TAlignment& hAlign, TVAlignment& vAlign);
  void RockSoilEditSheetGetEditorType(QObject* sender, int col, int row, TEditorType& editor);
  void RockSoilEditSheetGetFloatFormat(QObject* sender, int col, int row, bool& isFloat, QString& floatFormat);
  void RockSoilEditSheetGetEditorProp(QObject* sender, int col, int row);
  void RockSoilEditSheetGridHint(QObject* sender, int col, int row, QString& hintText);
  void RockSoilEditSheetSelectCell(QObject* sender, int col, int row, bool& canSelect);
  void RockSoilEditSheetKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
  void RockSoilEditSheetKeyPress(QObject* sender, QChar& key);
  void RockSoilEditSheetCellValidate(QObject* sender, int col, int row, QString& value, bool& valid);
  void RockSoilEditSheetClipboardPasteDone(QObject* sender, const TGridRect& pasted);
  // A typed "地質名": palette codes resolved, suffixes kept; false (name back to previous) when
  // the first part names nothing.
  bool NormalizeRockSoilName(QString& name, const QString& previous);
  void SoilReferSheetMouseUp(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void SoilReferSheetClickCell(QObject* sender, int row, int col);
  void SoilReferSheetGetCellColor(QObject* sender, int row, int col, QBrush& brush, TGridCellFont& font);
  void SoilReferSheetGetAlignment(QObject* sender, int row, int col, TAlignment& hAlign, TVAlignment& vAlign);
  void OpenCloseButtonClick();
  void SelectRockFormButtonClick();
  void msHardsedimentTableClick();
  void msCoreShapeTableClick();
  void msCrackShapeTableClick();
  void msWeatherTableClick();
  void msATableClick();
  void msCrushingDegreeTableClick();
  void msRockTableClick();
  void msRockSoilSelectorSettingClick();
  void msColorListClick();
  void msDensityConsistencyTextClick();
  // The basic judgement table `number` (1 hardness ... 5 alteration) through its editor.
  void EditBasicJudgementTable(int number);
  void EditExtraTable(int number);
  // The kind of each grid column; the columns of kinds 1, 3, 15, 16 and 17 (the no-value mark
  // when not shown).
  std::vector<int> RockSoilColumnKinds;
  int RockSoilDepthColumn = kNoValueInt;
  int RockSoilSubDepthColumn = kNoValueInt;
  int RockSoilArticleColumn = kNoValueInt;
  int RockSoilArticleTopColumn = kNoValueInt;
  int RockSoilArticleBottomColumn = kNoValueInt;
  // True when the layer sheet's last collection left out rows without a lower depth.
  bool RockSoilRowsLeftOut() const;
  // True when the layer sheet's last collection met the grid's layer depths out of depth order
  // (the working copy holds them sorted).
  bool RockSoilLayersUnsorted() const;
  // The layer sheet's fill and store between its working copy and the grid, and the column
  // setup button "表示項目の設定".
  bool FillRockSoilSheet();
  void SetupRockSoilColumnButtonClick();
  // Set by the store when a line with values outside the articles got no depth.
  bool RockSoilRowsWithoutDepth = false;
  // Set by the store when the grid gives the layers' depths out of depth order.
  bool RockSoilLayersOutOfOrder = false;
  // The layer sheet's objects the window makes for itself when none is alive.
  std::unique_ptr<TRockSoilSheetObjects> FOwnRockSoilObjects;

  // --- imports, the core photo link, the sheet tools and the setting menus (Soileditfrm_tools) ---
  void mfImportFromSrdClick();
  // Merges the chosen days of the report the handle keeps into the working document; true when
  // they were merged.
  bool ImportFromSiteReport(QWidget* owner, TSiteReportHandle& handle, TBoringLogData& working);
  void mfRelCoreImageClick();
  void meClearSheetClick();
  // The clear command on the grid of a control (the grid itself or one of its editors).
  void ClearSheetOf(QWidget* control);
  void mzCheckDataClick();
  void mzSPTStrikingPrintClick();
  void mzExportSPTClick();
  void msAgencyListClick();
  void msCompanyListClick();
  void msEngineerListClick();
  void msMachineListClick();
  void msViewSettingClick();
  void mhManualClick();
  // Tests: told of each master-list refill and sheet reload by the setting menus, by name.
  std::function<void(const QString& step)> ToolSeam;

  // --- saving and the change of standard (Soileditsave) ---
  bool SaveDocumentAs(const QString& path);
  void mfSaveClick();
  void mfSaveAsClick();
  void msSelFormatClick();

  // --- shared sheet-grid handlers, edit actions, find and replace (Soileditfrm_common) ---
  TSheetEditActions* SoilFormActionManager = nullptr;
  TSheetEditActions* SPTSheetActionManager = nullptr;
  QAction* RockSoilEditCopyRow = nullptr;
  QAction* RockSoilEditInsertPasteRow = nullptr;
  QMenu* SheetPopupMenu = nullptr;
  QAction* spmCut = nullptr;
  QAction* spmCopy = nullptr;
  QAction* spmPaste = nullptr;
  QAction* spmInsertRow = nullptr;
  QAction* spmDeleteRow = nullptr;
  QAction* spmCopyRow = nullptr;
  QAction* spmInsertCopyRow = nullptr;
  QAction* spmUndo = nullptr;
  // Builds both action managers, the edit menu's items, the popup menu and the grids' bindings.
  void BuildSheetEditing();

  void AdvStringGridClick(QObject* sender);
  void AdvStringGridEnter(QObject* sender);
  void AdvStringGridExit(QObject* sender);
  void AdvStringGridEditKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
  void AdvStringGridKeyPress(QObject* sender, QChar& key);
  void AdvStringGridMouseDown(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void AdvStringGridMouseUp(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void AdvStringGridMouseMove(QObject* sender, Qt::KeyboardModifiers shift, int x, int y);
  void AdvStringGridEditGetAlignment(QObject* sender, int row, int col, TAlignment& hAlign, TVAlignment& vAlign);
  void AdvStringGridClipboardPasteDone(QObject* sender, const TGridRect& pasted);
  void AdvStringGridAutoAddRow(QObject* sender, int newRowCount);

  void SheetEditDeleteExecute();
  void SheetEditCutExecute();
  void SheetEditCopyExecute();
  void SheetEditPasteExecute();
  void SheetEditUndoExecute();
  void SheetEditRedoExecute();
  void SheetEditInsertRowExecute();
  void SheetEditDeleteRowExecute();
  void SheetEditCopyRowExecute();
  void SheetEditInsertPasteRowExecute();

  void meFindClick();
  void meFindNextClick();
  void meFindBeforeClick();
  void meReplaceClick();

  void SetSheetModified(TAdvStringGrid* grid);
  void SetStatusText(const QString& text);
  void ClearStatusText();
  void SetFocusImeMode(int mode);
  // What the record sheets' frame needs of the window: its messenger, grid state, status bar
  // and input mode.
  soil_edit_sheet::TSheetHost SheetHost();
  // The hint and status text of a column of the water level and fault sheets (empty for others).
  QString GetDateWaterInfoHint(int col);
  QString GetFaultHint(int col);
  // The sampling grid's own alignment: the header centred, the texts from column 3 on left.
  void SamplingSheetGetAlignment(QObject* sender, int row, int col, TAlignment& hAlign, TVAlignment& vAlign);
  // "室内試験欄の追加": one more test column, 290 pixels, the sheet's state unchanged.
  void AddTestColButtonClick();

  bool IsManualCell(TAdvStringGrid* grid, int col, int row);
  void SetAutoCellText(TAdvStringGrid* grid, int col, int row, const QString& text);
  void SetCellText(TAdvStringGrid* grid, int col, int row, const QString& text);
  void SetCellTextByTag(TAdvStringGrid* grid, int col, int row, const QString& text, int tag);
  void SetTaggedIntCellBlank(TAdvStringGrid* grid, int col, int row, const TTaggedInt& value);
  void SetTaggedIntCell(TAdvStringGrid* grid, int col, int row, const TTaggedInt& value);
  TTaggedInt GetTaggedIntCell(TAdvStringGrid* grid, int col, int row);
  TTaggedInt GetTaggedIntCellDashUnset(TAdvStringGrid* grid, int col, int row);
  TTaggedInt GetTaggedIntCellDash(TAdvStringGrid* grid, int col, int row);
  int ParseFixFloat2(const QString& text);

  // The recalculations of the sheets with computed cells, all rows for -1 (each sheet's unit).
  void UpdateSPTTotals(int row);
  void RecalcDrillingDataRow(int row);
  void RecalcMaxCoreRQDRow(int row);
  void RecalcCoreAquisitionRateRow(int row);

  // --- the drilling data, maximum core length and core recovery sheets (editor/sheets) ---
  QPushButton* RecalcDrillingDataButton = nullptr;
  QComboBox* PressureUnitComboBox = nullptr;
  QComboBox* SourcePressureUnitComboBox = nullptr;
  QPushButton* RecalcMaxCoreRQDButton = nullptr;
  QPushButton* AddCoreLengthCell = nullptr;
  // The command panels of the two tabs, built once with the pages.
  void BuildDrillingDataPanel();
  void BuildMaxCoreRQDPanel();
  QString GetDrillingDataHint(int col, bool independent);
  void DrillingDataSheetCellValidate(int col, int row, QString& value, bool& valid);
  void RecalcDrillingDataButtonClick();
  void PressureUnitComboBoxChange();
  void SourcePressureUnitComboBoxChange();
  void ConvertPressureColumn(int col, int& index, int newIndex);
  void MaxCoreRQDSheetCellValidate(int col, int row, QString& value, bool& valid);
  void CoreAquisitionRateSheetCellValidate(int col, int row, QString& value, bool& valid);
  void RecalcMaxCoreRQDButtonClick();
  void AddCoreLengthCellClick();
  // The clear-sheet command on the maximum core length grid: both grids of its tab start anew.
  void ClearMaxCoreRQDSheets();
  // The "備考・フリー" tab: the remarks and free grids side by side in a splitter.
  void BuildRemarkFreePanels();
  // The "地層岩体・時代" tab: the formation and geological age grids side by side in a splitter.
  void BuildFormationRockEraPanels();

  // --- the in-situ test sheets: permeability, PS logging, other tests (editor/sheets) ---
  QLabel* PermeabilityUnitLabel = nullptr;
  QRadioButton* PermeabilityUnitMPSRadio = nullptr;
  QRadioButton* PermeabilityUnitCMPSRadio = nullptr;
  QWidget* PWavePanel = nullptr;
  QWidget* SWavePanel = nullptr;
  QSplitter* PSSplitter = nullptr;
  // The unit strip above the permeability grid, and the two PS panels under a splitter.
  void BuildPermeabilityPanel();
  void BuildPSWavePanels();
  QString GetPermeabilityHint(int col, bool centimetres);
  void PermeabilityUnitMPSRadioClick();
  void PermeabilityUnitCMPSRadioClick();
  void ConvertPermeabilityUnit(int steps);
  QString GetPSWaveHint(int col);
  // The clear-sheet command on one PS grid: its list and rows only.
  void ClearPWaveSheet();
  void ClearSWaveSheet();
  QString GetOtherTestHint(int col);

  // --- the SPT sheet (editor/sheets) ---
  QWidget* SPTCommandPanel = nullptr;
  QCheckBox* FirstInputCheck = nullptr;            // "打撃回数・貫入量で折り返しする"
  QLabel* SPTPanetraitUnitLabel = nullptr;         // "貫入量単位"
  QRadioButton* SPTPanetraitUnitMMRadio = nullptr;  // "mm"
  QRadioButton* SPTPanetraitUnitCMRadio = nullptr;  // "cm(小数1桁まで)"
  QPushButton* SPTDetailsButton = nullptr;         // "貫入データ詳細の入力"
  QMenu* SPTSheetPopupMenu = nullptr;
  QAction* SPTSheetEditCopyRow = nullptr;
  QAction* SPTSheetEditInsertPasteRow = nullptr;
  // The command panel above the grid, the sheet's own actions and popup, its grid events.
  void BuildSPTPanel();
  bool FillSPTSheet(const std::vector<TSPT>& tests);
  // Appends a pair when the cursor is in the last one; moves down past the current cell's
  // merge with `move`. True when a pair was appended.
  bool AdvanceSPTRow(TAdvStringGrid* grid, bool move);
  QString GetSPTHint(int col, int row) const;
  void SPTSheetKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
  void SPTSheetSelectCell(QObject* sender, int col, int row, bool& canSelect);
  void SPTSheetGridHint(QObject* sender, int col, int row, QString& hintText);
  void SPTSheetGetCellColor(QObject* sender, int row, int col, QBrush& brush, QFont& font);
  void SPTSheetGetEditorType(QObject* sender, int col, int row, TEditorType& editor);
  void SPTSheetGetFloatFormat(QObject* sender, int col, int row, bool& isFloat, QString& floatFormat);
  void SPTSheetCellValidate(QObject* sender, int col, int row, QString& value, bool& valid);
  void SPTSheetMouseMove(QObject* sender, Qt::KeyboardModifiers shift, int x, int y);
  void SPTSheetEditCopyExecute();
  void SPTSheetEditPasteExecute();
  void SPTSheetEditInsertRowExecute();
  void SPTSheetEditDeleteRowExecute();
  void SPTSheetEditCopyRowExecute();
  void SPTSheetEditInsertPasteRowExecute();
  void FirstInputCheckClick();
  void SPTPanetraitUnitMMRadioClick();
  void SPTPanetraitUnitCMRadioClick();
  void SPTDetailsButtonClick();

  // --- the borehole loading and Lugeon test sheets (editor/sheets) ---
  QWidget* LugeonMainPanel = nullptr;
  QWidget* LugeonDetailPanel = nullptr;
  QLabel* LugeonMainCaption = nullptr;
  QLabel* LugeonDetailCaption = nullptr;
  QSplitter* LugeonSplitter = nullptr;
  // The two Lugeon panels, each with its caption over its grid, under a splitter.
  void BuildLugeonPanels();
  // A modulus as the loading sheet shows it: its exponent form, or a plain number when the
  // setting "pore_loading_value_type" is "float"; empty when unset.
  QString FormatLoadingModulus(const TExponential& value) const;
  QString GetLoadingColumnHint(int col);
  // The setting "pore_loading_value_type" takes `type` (1 exponent form, 0 plain numbers): the
  // sheet is stored, shown again the new way and keeps its modified state.
  void ChangeLoadingValueType(std::int32_t type);
  void ClearLugeonMainSheet();
  void ClearLugeonDetailSheet();
  // Commits the lower grid into the point set of that test number.
  void StoreLugeonDetail(TAdvStringGrid* grid, int number);
  QString GetLugeonColumnHint(int col);
  void LugeonDetailSheetExit(QObject* sender);
  // The test whose points the lower grid shows; -1 when none.
  int LugeonCurrentTestNo() const;

  // --- the groundwater flow logging sheet (editor/sheets) ---
  QWidget* GroundwaterMainPanel = nullptr;
  QWidget* GroundwaterDetailPanel = nullptr;
  QWidget* GroundwaterResultPanel = nullptr;
  QLabel* GroundwaterMainCaption = nullptr;
  QLabel* GroundwaterDetailCaption = nullptr;
  QLabel* GroundwaterResultCaption = nullptr;
  QPushButton* AddTimeColButton = nullptr;
  QSplitter* GroundwaterSplitter = nullptr;
  QSplitter* GroundwaterLeftSplitter = nullptr;
  // The judgement panel right of a splitter; the test and detail panels left, one over the
  // other, the detail panel with "時間セルの追加" at its top right.
  void BuildGroundwaterPanels();
  void ClearGroundwaterMainSheet();
  void ClearGroundwaterDetailSheet();
  void ClearGroundwaterResultSheet();
  // The detail grid empty: 3 rows and 14 columns, no time titles past "投入直後".
  void ResetGroundwaterDetailSheet();
  // Reads the detail grid into the reading set of that test number while it holds edits.
  void StoreGroundwaterDetail(TAdvStringGrid* grid, int number);
  void GroundwaterDetailSheetExit(QObject* sender);
  void AddTimeColButtonClick();
  // The test whose readings the detail grid shows; -1 when none.
  int GroundwaterCurrentTestNo() const;
  // Recalculates the grid when it is one of those three sheets.
  void RecalcSheetGrid(TAdvStringGrid* grid);
  // Undoes (redoes) one step of the history; an applied step recalculates and marks the store
  // of the control it belongs to. False when no step was applied.
  bool StepSheetHistory(TZrUndoRedoHistory& history, bool redo);
  void StepOwnEditHistory(QLineEdit* edit, bool redo);
  // Tests: told of each recalculation with its grid.
  std::function<void(TAdvStringGrid* grid)> RecalcSeam;

  // --- members, in the order of construction (and destroyed in reverse) ---
  // The window's undo history (30 steps), shared by the edit boxes, the combo boxes and the
  // local-coordinate grid.
  TZrUndoRedoHistory FUndoHistory;
  std::shared_ptr<TEditUndoManager> FEditUndoManager;
  std::shared_ptr<TComboUndoManager> FComboUndoManager;
  TVarenAdvStringGridUndoSet FLocalCoodinateUndoSet{&FUndoHistory};
  bool FLoading = false;
  bool FModified = false;
  // While コピーした行の挿入 pastes into the rows it inserted: the rows' memos follow the insert.
  bool FPastingIntoInsertedRows = false;
  TSoilEditModifyMessenger FModifyMessenger{this};
  TBedEditSettingData FSetting;
  TVarenAdvStringGridCommon FGridCommon;
  int FLugeonState = 0;
  // The groundwater test whose readings the detail grid shows (-1 none).
  int FGroundwaterState = -1;
  int FFeedPressureUnit = 0;
  int FWaterPressureUnit = 0;
  std::vector<int> FRockSoilColumns;
  TRockFormDatas FRockForms;
  TAgencys FAgencys;
  TCompanys FCompanys;
  TEngineers FEngineers;
  TMachines FMachines;
  TBoringLogData FCurrentData;
  std::vector<bool> FTabStates;
  int FPreviousPage = -1;

  // The command-line parameters (injectable for tests).
  QStringList FArguments;
  // Where the settings file is kept (GetBedEditSettingPath unless a test says otherwise).
  QString FSettingPath;
  // Tests: called instead of closing the window when the first show ends without a document.
  std::function<void()> CloseHook;
  // The viewer started as the preview (the editor's folder joined with "stratview" unless a
  // test says otherwise) and the link to it.
  QString FPreviewProgram;
  TGevPipeSender FPreview;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  void BuildPages();
  void BuildRockSoilTab();
  void CloseMainWindow();
  QWidget* PageMainControl(int index) const;
  bool FShown = false;
  bool FDestroying = false;
  bool FRevertingPage = false;
  int FShownPage = 0;
  std::vector<std::pair<QWidget*, void (TSoilEditForm::*)()>> FHideHandlers;
};
