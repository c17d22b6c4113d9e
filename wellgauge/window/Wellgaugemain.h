#pragma once
// Wellgauge's main window "水位観測": on the left the options of the chart kind on show (the
// simple A4 chart or the expanded CAD chart) in collapsible category panels, on the right one
// tab per borehole file with the chart of the current tab at a zoom, paged when the simple
// chart runs over several pages. It owns for the whole run the chart setting document, the
// chart facade, the open documents (one record per tab), the hatch lookup, the drop target,
// the quiet-interval trigger and the zoom of the view; it starts from what the last run kept
// and keeps it again at close.

#include "Drawgwlog.h"
#include "Groundwaterlogsettingdata.h"
#include "Hachcorrection.h"
#include "Varendelayevaluation.h"
#include "Varendrop.h"
#include "Varenscrollboxctrl.h"
#include "ZrFileDialogs.h"
#include "ZrImageControl.h"
#include "ZrMetafile.h"
#include "ZrRadioGroup.h"

#include <QGroupBox>
#include <QMainWindow>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QAction;
class QButtonGroup;
class QKeyEvent;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QStatusBar;
class QTabBar;
class QToolButton;
class TBoringLogData;
class TCategoryPanel;
class TCategoryPanelGroup;

namespace wellgauge {

// The chart image: a white 24-bit picture the chart metafile is replayed into. A picture that
// would take more than 100 MB is not kept: the metafile is then replayed only where exposed.
class TGWLogView : public TZrImageControl {
  Q_OBJECT

 public:
  explicit TGWLogView(QWidget* parent = nullptr) : TZrImageControl(parent) {}
  static constexpr qint64 kMaxPictureBytes = 100LL * 1024 * 1024;
  // Sizes the control and shows the metafile in it (an empty metafile shows white).
  void ShowMetafile(const TZrMetafile& metafile, int width, int height);
  // True while the control paints from the metafile instead of a picture.
  bool PaintsExposedOnly() const { return FExposedOnly; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TZrMetafile FMetafile;  // shares the recording
  bool FExposedOnly = false;
};

// A captioned group of radio buttons with an item index (-1: none checked).
using TGWRadioGroup = TZrRadioGroup;

// The print dialog of the chart: the page range it offers and the pages chosen, over the
// printer layer's printer. Execute asks the hook first, so tests answer it without a window.
class TGWPrintDialog {
 public:
  bool PageRangeEnabled = false;  // the page-range choice offered
  bool PageRangeChosen = false;   // the user chose pages (else all)
  int MinPage = 1;
  int MaxPage = 1;
  int FromPage = 1;
  int ToPage = 1;
  // Without a printer: the PDF file the dialog proposes; after OK the file chosen there.
  QString OutputFileName;
  // True on OK with the chosen pages in FromPage and ToPage (all pages: MinPage to MaxPage).
  bool Execute(QWidget* owner);
};
using TGWPrintDialogHook = std::function<bool(TGWPrintDialog& dialog)>;
// Installs the hook of every print dialog of the window (empty: the real dialog); returns the
// previous one.
TGWPrintDialogHook SetGWPrintDialogHook(TGWPrintDialogHook hook);

// The printer setup dialog: the printer layer's own.
class TGWPrinterSetupDialog {
 public:
  bool Execute(QWidget* owner);
};

// One tab: the path of its borehole file (empty for the sample) and its document (null when
// the file could not be read).
struct TGWLogDocument {
  QString Path;
  std::shared_ptr<TBoringLogData> Document;
};

class TGWLogEditorMainForm : public QMainWindow {
  Q_OBJECT

 public:
  // The command line without the program name.
  explicit TGWLogEditorMainForm(const QStringList& arguments = QStringList(), QWidget* parent = nullptr);
  ~TGWLogEditorMainForm() override;

  // --- start-up and closing ---
  void FormCreate();
  void FormShow();
  // Saves the state of the run once the first show has run; never refuses.
  bool FormCloseQuery();
  void FormResize();

  // --- borehole files and tabs ---
  bool OpenFiles(const QStringList& names, bool replace);
  bool AddLogFileName(const QString& name, QStringList& list);
  void SetLogFileList(const QStringList& list, bool append);
  void LoadLogFiles();
  bool CanDropFiles(const QStringList& names);
  bool DropFiles(const QStringList& names);
  void mfSelectLogClick();
  void SettingsToControls();

  // --- the chart ---
  void Redraw();
  void UpdateView();
  void BoringTabChange();
  void SimpleUpButtonClick();
  void SimpleDownButtonClick();
  // One wheel step over the chart: Ctrl zooms (at most one level per 200 ms), else scrolls.
  void DoMouseWheel(Qt::KeyboardModifiers shift, int delta);
  void EditChange(QWidget* box);
  void EvaluateEdit(QWidget* box);

  // --- setting files and the saved-setting list ---
  void mfNewSettingClick();
  void mfOpenSettingClick();
  bool OpenSettingFile(const QString& path);
  void mfSaveSettingClick();
  void mfSaveAsSettingClick();
  // Writes the setting file; a failure is told with the system's reason and the file.
  bool WriteSettingFile(const QString& path);
  void mfLoadFromListClick();
  void mfAddListClick();
  void UpdateCaption();

  // --- the option panels ---
  // The exit handlers of the edit boxes: with a sender (the box was left) a refused value is
  // said and the stored one put back; without (the typing delay) a refused value is ignored.
  void ScaleBoxExit(QObject* sender);
  void FlagHeightBoxExit(QObject* sender);
  void FlagLengthBoxExit(QObject* sender);
  void FlagAngleBoxExit(QObject* sender);
  void ElevationReferBoxExit(QObject* sender);
  void ElevationCorrectBoxExit(QObject* sender);
  void DepthStepBoxExit(QObject* sender);
  void GaugeDepthStepBoxExit(QObject* sender);
  void SubdecimalBoxExit(QObject* sender);
  void SimpleElevationReferBoxExit(QObject* sender);
  void SimpleElevationCorrectBoxExit(QObject* sender);
  void UpperDepthEditExit(QObject* sender);
  void LowerDepthEditExit(QObject* sender);
  void HachSizeBoxExit();
  void HachSizeUpDownClick();
  void PriorityButtonClick();
  void SimplePrintA4OnePageCheckClick();
  void SetDepthRangeCheckClick();
  void HachColorRadiosClick();
  void ShowLogTextRadiosClick();

  // --- commands ---
  void meCopyClick();
  void meZoomUpClick();
  void me100Click();
  void meZoomDownClick();
  void maAddWaterLevelClick();
  void msSimpleModeClick();
  void msExpandModeClick();
  void msResetSettingClick();
  void msResetHachClick();
  void mfLoadHachClick();
  void mhManualClick();
  void mfExitClick();

  // --- export and printing ---
  void mfdExportDxfClick();
  void mfdExportDxfAllClick();
  void mfsExportP21Click();
  void mfsExportP21AllClick();
  void mfsExportSfcClick();
  void mfsExportSfcAllClick();
  // The current tab's chart as SXF (drawing type 4) through the dialog; the extension presets
  // the file name.
  void ExportChart(TSaveDialog& dialog, const QString& extension);
  // Every tab's chart as SXF, one dialog per tab.
  void ExportAllCharts(TSaveDialog& dialog, const QString& extension);
  void mfPrintClick();
  void mfPrintAllClick();
  void mfPrinterSettingClick();
  void LoadHatchSetFile(const QString& fileName);
  void LoadStandardHatchSet();
  void ApplyHatchSet();

  // Pixels per inch of the window's screen (a fixed value when set, for tests).
  double ScreenDpi() const;
  void SetScreenDpi(double dpi) { FFixedDpi = dpi; }
  // Pixels of a paper length (0.01 mm) at a zoom in percent and pixels per inch:
  // zoom x ppi / 254000 per unit, truncated.
  static int ViewPixels(std::uint32_t zoom, double ppi, std::int32_t paper);

  // A menu item by its name; null for an unknown name.
  QAction* MenuItem(const QString& name) const;
  QString StatusText(int panel) const;
  const std::vector<TGWLogDocument>& Documents() const { return FDocuments; }
  bool StartedUp() const { return FStartedUp; }
  bool Updating() const { return FUpdating; }
  std::int32_t PageWidth() const { return FPageWidth; }
  std::int32_t PageHeight() const { return FPageHeight; }
  std::int32_t PageCount() const { return FPageCount; }
  std::int32_t CurrentPage() const { return FCurrentPage; }
  // Counts the charts drawn (tests check what a command redraws).
  int DrawCount() const { return FDrawCount; }

  // --- controls (names as the window publishes them) ---
  QWidget* ControlPanel;
  QWidget* ExpandModePanel;
  QWidget* SimpleModePanel;
  QWidget* ScalePanel;
  QLineEdit* ScaleBox;
  TCategoryPanelGroup* ControlCategoryPanel;
  TCategoryPanelGroup* CategoryPanelGroup1;
  TCategoryPanel* CatShow;
  TCategoryPanel* CatFlag;
  TCategoryPanel* CatGauge;
  TCategoryPanel* CatLog;
  TCategoryPanel* CatWL;
  TCategoryPanel* SCatPage;
  TCategoryPanel* SCatElevation;
  TCategoryPanel* SCatDepthRange;
  QTabBar* BoringTab;
  QScrollArea* ViewBox;
  TGWLogView* GWLogView;
  QStatusBar* DataStatusBar;
  QLabel* DataStatusPanel0;
  QLabel* DataStatusPanel1;
  QWidget* SimpleUpDownBasePanel;
  QToolButton* SimpleUpButton;
  QToolButton* SimpleDownButton;
  QMenuBar* GWLogEditorMainMenu;

  // "表示設定"
  QCheckBox* ShowFlagCheck;
  QCheckBox* ShowStrainerCheck;
  QCheckBox* ShowDepthGaugeCheck;
  QCheckBox* ShowLogCheck;
  QCheckBox* ShowLegendCheck;
  // "旗揚げの設定"
  QLineEdit* FlagHeightBox;
  QLineEdit* FlagLengthBox;
  QLineEdit* FlagAngleBox;
  QRadioButton* FlagLeftSideRadio;
  QRadioButton* FlagRightSideRadio;
  QCheckBox* ShowElevationCheck;
  QLineEdit* ElevationReferBox;
  QLineEdit* ElevationCorrectBox;
  QCheckBox* UseFileElevationCheck;
  QCheckBox* ShowDepthCheck;
  QCheckBox* ShowCoodinateCheck;
  QCheckBox* ShowAngleDirCheck;
  // "深度ゲージの設定"
  QRadioButton* ShowByLayerRadio;
  QRadioButton* ShowByStepRadio;
  QLineEdit* DepthStepBox;
  QLineEdit* GaugeDepthStepBox;
  QLineEdit* SubdecimalBox;
  // "簡略柱状図の設定"
  TGWRadioGroup* HachColorRadios;
  TGWRadioGroup* ShowLogTextRadios;
  QRadioButton* ExpandDecorationNoRadio;
  QRadioButton* ExpandDecorationYesRadio;
  QCheckBox* AddTuffeciousByTuffClayCheck;
  QLineEdit* HachSizeBox;  // the line edit of HachSizeUpDown
  QSpinBox* HachSizeUpDown;
  QPushButton* PriorityButton;
  // "水位観測結果の設定"
  QCheckBox* ShowCasingDepthCheck;
  QCheckBox* ShowBottomDepthCheck;
  QCheckBox* ShowWLLineCheck;
  QCheckBox* ShowFlowCheck;
  // "ページの設定"
  QCheckBox* SimplePrintA4OnePageCheck;
  QCheckBox* SimpleShowColorCheck;
  QCheckBox* SimpleShowLegendCheck;
  QRadioButton* SCatLegendAutoRadio;
  QRadioButton* SCatLegendLeftRadio;
  QRadioButton* SCatLegendRightRadio;
  // "標高の表示"
  QCheckBox* SimpleShowElevationCheck;
  QLineEdit* SimpleElevationReferBox;
  QLineEdit* SimpleElevationCorrectBox;
  QCheckBox* SimpleUseFileElevationCheck;
  // "深度範囲の指定"
  QCheckBox* SetDepthRangeCheck;
  QLineEdit* UpperDepthEdit;
  QLineEdit* LowerDepthEdit;

  TOpenDialog OpenBoringDialog;
  TOpenDialog OpenHachDialog;
  TOpenDialog OpenSettingDialog;
  TSaveDialog SaveSettingDialog;
  TSaveDialog ExportDxfDialog;
  TSaveDialog ExportSxfDialog;
  TSaveDialog ExportSfcDialog;
  TGWPrintDialog SheetPrintDialog;
  TGWPrinterSetupDialog SheetPrinterSetupDialog;

  // --- state (in the order of construction) ---
  TGroundwaterLogSettingData FSetting;
  TDrawGWLog FChart;
  THachCorrection FHachCorrection;
  varen::TScrollBoxImageControl FImageControl;
  varen::TDrop FDrop;
  varen::TDelayEvaluation FDelayEvaluation;

  // The clock of the typing delay of windows made afterwards (tests); empty: the system's.
  static void SetDelayClock(varen::TDelayEvaluation::TClock clock);
  // The tick counter of the wheel (tests); empty: the system's. Also forgets the last step.
  static void SetWheelTick(std::function<std::uint32_t()> tick);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void BuildExpandPanels();
  void BuildSimplePanels();
  void BuildMenu();
  void ConnectMenu();
  void ConnectEdits();
  void ConnectOptions();
  // The key filter of a box: Enter moves on to the next control; the number filters drop
  // every key but digits, Backspace and "." (and "-" at the caret's start for signed boxes).
  enum class TKeyFilter { Enter, FloatPlus, Float };
  bool FilterKey(QLineEdit* box, TKeyFilter filter, QKeyEvent* event);
  // Runs the exit handler of a box (null for a box without one).
  bool RunExitHandler(QObject* box, QObject* sender);
  // Loud mode: the message, then the box shows the stored value again.
  void Refuse(QObject* sender, QLineEdit* box, const QString& message, const QString& stored);
  // Loud and silent forms of the boxes' values.
  bool ReadPositiveMillimetres(QObject* sender, QLineEdit* box, std::int32_t& millimetres);
  void ShowModePanels(bool expand);
  void PlacePageButtons();
  TBoringLogData* CurrentDocument() const;
  bool ReadLogFile(const QString& path, std::shared_ptr<TBoringLogData>& document);
  void RebuildHachCorrection();
  // The export steps shared by DXF (type 2) and SXF (type 4).
  void ExportCurrentChart(TSaveDialog& dialog, const QString& extension, std::int32_t type);
  void ExportEveryChart(TSaveDialog& dialog, const QString& extension, std::int32_t type);
  // Presets the dialog from list entry `index`: its file name with the extension, in its folder.
  void PresetExportDialog(TSaveDialog& dialog, int index, const QString& extension) const;
  // Page 1 of a prepared document, the extents and the save; false when nothing was saved.
  struct TGWPageRect {
    std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  };
  bool ExportDocument(const TBoringLogData* document, const TGWPageRect& rect, const QString& fileName,
                      std::int32_t type);
  // The print job title of tab `index`: its file's path with ".pdf", else "水位観測図".
  QString PrintTitle(int index) const;
  // One print job of pages from..to of a prepared document; without a printer into the file
  // the printer layer has. False, with a message naming the file and the reason, when the job
  // did not start or its file was not written whole.
  bool PrintDocument(const TBoringLogData* document, int index, int from, int to);

  std::map<QObject*, TKeyFilter> FKeyFilters;
  bool FInExit = false;
  QStringList FArguments;
  std::map<QString, QAction*> FItems;
  std::vector<TGWLogDocument> FDocuments;
  bool FStartedUp = false;
  bool FUpdating = false;
  bool FFirstShowDone = false;
  std::int32_t FPageWidth = 100;
  std::int32_t FPageHeight = 100;
  std::int32_t FPageCount = 1;
  std::int32_t FCurrentPage = 1;
  double FFixedDpi = 0;
  int FDrawCount = 0;
};

// Fixes the pixels per inch every main window takes from its screen (tests); 0 asks the screen.
void SetDefaultScreenDpi(double dpi);

}  // namespace wellgauge
