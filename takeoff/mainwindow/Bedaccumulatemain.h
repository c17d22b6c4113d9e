#pragma once
// Stratsum's main window: one take-off document for the whole run, one tab per boring of it,
// the current boring's record shown in the panel and input sheets and written back from them
// only when the tab is left, the document saved or an output or import begins. The file menu
// opens, saves and starts take-off files and keeps the recent ones; the other menus hand the
// document to the output windows, the item settings and the boring list, and import a
// boring's further holes, tests and samplings from its site daily report.
//
// The title is "積算ツール - " with the file in brackets or "<新規作成>", and " *変更あり*" while
// the document holds unsaved edits. Closing the window with such edits asks first, as
// "終了(&X)" does; the program settings and the document as the last settings are written at
// every close.

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

#include "Bedaccumulatesetting.h"
#include "Bedaccumulatesettingdata.h"
#include "Boringtabbar.h"
#include "Varenadvstringgrid_common.h"
#include "Zrundoredo.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSplitter;
class QStatusBar;
class QTabWidget;
class QToolButton;
class QWidget;
class TAccumulateData;
class TAdvStringGrid;
class TComboUndoManager;
class TEditUndoManager;
class TOpenDialog;
class TSaveDialog;
class TSheetEditActions;
class TVarenAdvStringGridUndoSet;

namespace stratsum {

class TBedAccumulateForm : public QMainWindow {
  Q_OBJECT
 public:
  // `arguments` are the command line's arguments after the program name.
  explicit TBedAccumulateForm(const QStringList& arguments = QStringList(), QWidget* parent = nullptr);
  ~TBedAccumulateForm() override;

  // --- the members, in their order ---
  TZrUndoRedoHistory UndoHistory;
  std::shared_ptr<TEditUndoManager> EditUndoManager;
  std::shared_ptr<TComboUndoManager> ComboUndoManager;
  TVarenAdvStringGridCommon GridCommon;
  bool Modified = false;
  TBedAccumulateSettingData SettingData;
  TAccumulateData* CurrentData = nullptr;  // element BoringTabs->currentIndex() of SettingData.datas
  TBedAccumulateFileHistory FileHistory;

  // --- the window's controls ---
  QStatusBar* BedAccumulateStatusBar;
  QWidget* CommandPanel;
  TBoringTabBar* BoringTabs;
  QWidget* InfoPanel;
  QWidget* BoringDataPanel;
  // the basic-data panel (Bedaccumulatemain_basic)
  QLabel* AddressLabel;
  QLineEdit* AddressEdit;
  QLabel* AngleLabel;
  QLineEdit* AngleEdit;
  QLabel* BaseLabel;
  QComboBox* BaseCombo;
  QLabel* Label1;
  QComboBox* AccumulateTypeCombo;
  QPushButton* UpdateFromBoring;  // "ボーリングの再読み込み"
  QLabel* SoilsLabelPanel;
  TAdvStringGrid* SoilSheet;
  QSplitter* DataSplitter;
  QWidget* DataPanel;
  QWidget* BoringsPanel;
  QSplitter* TestsSplitter;
  QTabWidget* TestsPageControl;
  QWidget* SPTTab;
  QWidget* SiteTestTab;
  QWidget* SamplingTab;
  QWidget* LaboTestTab;
  TAdvStringGrid* SPTSheet;
  TAdvStringGrid* SiteTestSheet;
  TAdvStringGrid* SamplingSheet;
  TAdvStringGrid* LaboTestSheet;
  QPushButton* AddLaboTestButton;         // "試験名(正式名称)の追加"
  QPushButton* ParticleSizeSplitButton;   // "粒度試験仕分け"
  std::unique_ptr<TOpenDialog> OpenSettingDialog;
  std::unique_ptr<TSaveDialog> SaveSettingDialog;
  std::unique_ptr<TOpenDialog> OpenHachDialog;
  std::unique_ptr<TOpenDialog> OpenSrdDialog;
  std::unique_ptr<TOpenDialog> OpenBoringDialog;

  // --- the menu items (object name = item name) ---
  QMenu* mFile;
  QAction* mfNew;
  QAction* mfOpen;
  QAction* mfSave;
  QAction* mfSaveAs;
  QMenu* mfHists;
  QAction* mfSelectBoring;
  QAction* mfLoadFromList;
  QAction* mfSaveToList;
  QMenu* mfImport;
  QAction* mfiImportFromSrd;
  QAction* mfSelectHach;
  QAction* mfClose;
  QMenu* mEdit;
  QMenu* mOutput;
  QAction* moSheet;
  QAction* moPreview;
  QAction* moSpecificationSheet;
  QAction* moLaboTest;
  QMenu* mSetting;
  QAction* meResetHach;
  QAction* msSetup;
  QMenu* mHelp;
  QAction* mhManual;
  TSheetEditActions* EditActions;

  // --- the edit actions (category "編集") and the grids' popups (Bedaccumulatemain_common) ---
  QAction* BedAccumulateEditDelete;
  QAction* BedAccumulateEditCut;
  QAction* BedAccumulateEditCopy;
  QAction* BedAccumulateEditPaste;
  QAction* BedAccumulateEditUndo;
  QAction* BedAccumulateEditRedo;
  QAction* BedAccumulateEditInsertRow;
  QAction* BedAccumulateEditDeleteRow;
  QLabel* BedAccumulateStatusPanel0;  // panel 0 of the status bar
  // spmCut, spmCopy, spmPaste, spmInsertRow, spmDeleteRow, spmSep1, spmUndo, spmRedo: the
  // hole-diameter and sampling sheets, with the row rule.
  QMenu* BedAccumulatePopupMenu;
  // psmCut, psmCopy, psmPaste, psmInsertRow and psmDeleteRow (hidden), psmUndo, psmRedo,
  // psmSplit, spmJoin: the layer sheet.
  QMenu* SoilSheetPopupMenu;
  QAction* psmSplit;  // "層の分割(&S)"
  QAction* spmJoin;   // "細層の結合(&J)"
  // tsmCut, tsmCopy, tsmPaste, tsmInserRow and tsmDeleteRow (hidden), tsmUndo, tsmRedo: the
  // site-test sheet and the test pages.
  QMenu* TestPopupMenu;

  // --- the document and the window ---
  void UpdateCaption();
  void SetModified();
  void ClearData();
  void LoadStandardHach();
  void ResetUndo();
  void ShowBoring();
  // ShowBoring's sheet steps alone: the six input sheets filled from CurrentData in order.
  void ShowBoringSheets();
  void StoreBoring();
  void RebuildBoringTabs();
  bool OpenFile(const QString& path);
  bool SaveFile(const QString& path);
  void AddFileHistory(const QString& path);
  // The caption of a record's tab: its boring name, else its file's name without extension.
  static QString BoringTabCaption(const TAccumulateData& data);

  // --- handlers ---
  void FormShow();
  // False keeps the window open.
  bool FormCloseQuery();
  void BoringTabsChanging();
  void BoringTabsChange();
  void mfNewClick();
  void mfOpenClick();
  void mfSaveClick();
  void mfSaveAsClick();
  void mfHistsClick(QAction* item);
  void mfSelectBoringClick();
  void mfLoadFromListClick();
  void mfSaveToListClick();
  void mfCloseClick();
  void moSheetClick();
  void moPreviewClick();
  void moSpecificationSheetClick();
  void moLaboTestClick();
  void msSetupClick();
  void mfSelectHachClick();
  void meResetHachClick();
  void mhManualClick();
  void mfiImportFromSrdClick();

  // --- shared handlers of the input grids (Bedaccumulatemain_common) ---
  void OnSheetClick(QObject* sender);
  void OnSheetEnter(QObject* sender);
  void OnSheetExit(QObject* sender);
  void OnSheetGetAlignment(QObject* sender, int row, int col, TAlignment& hAlign, TVAlignment& vAlign);
  void OnKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
  void OnMouseMove(QObject* sender, Qt::KeyboardModifiers shift, int x, int y);
  void OnMouseUp(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  // The edit actions, on the window's active control.
  void BedAccumulateEditDeleteExecute();
  void BedAccumulateEditCutExecute();
  void BedAccumulateEditCopyExecute();
  void BedAccumulateEditPasteExecute();
  void BedAccumulateEditUndoExecute();
  void BedAccumulateEditRedoExecute();
  void BedAccumulateEditInsertRowExecute();
  void BedAccumulateEditDeleteRowExecute();
  // --- the basic-data boxes (Bedaccumulatemain_basic) ---
  void BasicEnter(QObject* sender);
  void BasicEditExit(QObject* sender);
  void AngleEditExit(QObject* sender);
  void BaseComboExit(QObject* sender);
  void BasicEditKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);

  // --- the layer sheet (Bedaccumulatemain_soil) ---
  QStringList SoilTypeChoices;  // the document's ground-class names, the sheet's drop-down items
  void psmSplitClick();
  void spmJoinClick();
  void UpdateFromBoringClick();

  // The window's active control: the focused widget, null for none.
  QWidget* ActiveControl() const;
  // Delete, cut and paste on the grid outside cell edit mode: one undo step and the mark (a
  // grid with no undo set: neither).
  void RecordSheetChange(TAdvStringGrid* grid);

  // --- the hole panels (Bedaccumulatemain_boring): the pilot hole's, and the further holes'
  // in OthersScrollBox, whose first is Other1Group; the later ones are built at run time ---
  QGroupBox* PilotGroup;
  QWidget* PilotInfoPanel;
  QRadioButton* PilotAllCoreRadio;
  QRadioButton* PilotNoneCoreRadio;
  TAdvStringGrid* PilotPoreSizeSheet;
  QWidget* PilotBottomPanel;
  QLabel* PilotLengthLabel;
  QLabel* PilotLengthBox;
  QScrollArea* OthersScrollBox;
  QGroupBox* Other1Group;
  QWidget* Other1InfoPanel;
  QRadioButton* Other1AllCoreRadio;
  QRadioButton* Other1NoneCoreRadio;
  TAdvStringGrid* Other1PoreSizeSheet;
  QWidget* Other1BottomPanel;
  QLabel* Other1LengthLabel;
  QLabel* Other1LengthBox;
  QPushButton* Other1DeleteButton;
  QToolButton* AddOtherButton;
  // Below the hole panels: the metres drilled below the last diameter record of the boring
  // shown, which the quantities do not count; hidden when the holes reach the bottom.
  QLabel* BoringUncountedLabel = nullptr;
  void AddOtherButtonClick();
  void Other1DeleteButtonClick(QObject* sender);
  void AllCoreRadioClick(QObject* sender);
  void NoneCoreRadioClick(QObject* sender);
  void PoreSizeSheetSelectCell(QObject* sender, int col, int row, bool& canSelect);
  void PoreSizeSheetGetCellColor(QObject* sender, int row, int col, QBrush& brush, TGridCellFont& font);
  void PoreSizeSheetGetEditorType(QObject* sender, int col, int row, TEditorType& editor);
  void PoreSizeSheetGetFloatFormat(QObject* sender, int col, int row, bool& isFloat, QString& floatFormat);
  void PoreSizeSheetGridHint(QObject* sender, int col, int row, QString& hint);
  void PoreSizeSheetCellValidate(QObject* sender, int col, int row, QString& value, bool& valid);
  void PoreSizeSheetAutoAddRow(QObject* sender, int newRowCount);
  void PoreSizeSheetClipboardPasteDone(QObject* sender, const TGridRect& pasted);

  // --- the SPT sheet (Bedaccumulatemain_spt) ---
  void FillSptSheet(TAccumulateData* data);
  void StoreSptSheet(TAccumulateData& data);
  void SPTSheetClipboardPasteDone(QObject* sender, const TGridRect& pasted);
  void SPTSheetGetCellColor(QObject* sender, int row, int col, QBrush& brush, TGridCellFont& font);
  void SPTSheetIsFixedCell(QObject* sender, int row, int col, bool& isFixed);
  void SPTSheetGetEditorType(QObject* sender, int col, int row, TEditorType& editor);
  void SPTSheetGetFloatFormat(QObject* sender, int col, int row, bool& isFloat, QString& floatFormat);
  void SPTSheetGetEditorProp(QObject* sender, int col, int row);
  void SPTSheetGridHint(QObject* sender, int col, int row, QString& hint);
  void SPTSheetSelectCell(QObject* sender, int col, int row, bool& canSelect);
  void SPTSheetCellValidate(QObject* sender, int col, int row, QString& value, bool& valid);

  // --- the site-test sheet (Bedaccumulatemain_sitetest) ---
  void SiteTestSheetIsFixedCell(QObject* sender, int row, int col, bool& isFixed);
  void SiteTestSheetGetEditorType(QObject* sender, int col, int row, TEditorType& editor);
  void SiteTestSheetGetEditorProp(QObject* sender, int col, int row);
  void SiteTestSheetGetFloatFormat(QObject* sender, int col, int row, bool& isFloat, QString& floatFormat);
  void SiteTestSheetGetCellColor(QObject* sender, int row, int col, QBrush& brush, TGridCellFont& font);
  void SiteTestSheetGridHint(QObject* sender, int col, int row, QString& hint);
  void SiteTestSheetSelectCell(QObject* sender, int col, int row, bool& canSelect);
  void SiteTestSheetCellValidate(QObject* sender, int col, int row, QString& value, bool& valid);
  void SiteTestSheetClipboardPasteDone(QObject* sender, const TGridRect& pasted);

  // The program's settings between runs.
  TBedAccumulateSetting& ProgramSetting() { return *FSetting; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void BuildMenus();
  // True when there is a current boring; else "データが設定されていません".
  bool HasCurrentBoring();
  // The current record from the selected tab (null when it has none).
  void TakeCurrentData();
  // Replaces every boring tab by one per caption, the first selected, without signals.
  void SetBoringTabCaptions(const QStringList& captions);

  // Undo and redo restored the layer sheet's rows: the layers follow them.
  void SoilSheetRestored();
  friend TVarenAdvStringGridUndoSet& BindSheetUndo(TBedAccumulateForm& form, TAdvStringGrid* grid);

  std::map<const TAdvStringGrid*, std::unique_ptr<TVarenAdvStringGridUndoSet>> FSheetUndoSets;
  std::unique_ptr<TBedAccumulateSetting> FSetting;
  QStringList FArguments;
  bool FShown = false;
  bool FCloseAsked = false;  // "終了(&X)" has asked about the unsaved edits
  int FShownTab = -1;        // the tab whose record the controls show
};

}  // namespace stratsum
