#pragma once
// Quicklog's main window "電子簡略柱状図": on the right one tab per opened borehole log with the
// simplified log drawn at a zoom, on the left the scale bar and fifteen collapsible panels over
// the layout setting. It owns for the whole run the layout setting, the renderer, the open
// documents (one record per tab), the hatch lookup, the drop target, the quiet-interval trigger
// and the zoom of the view; it starts up from the settings kept between runs and saves them at
// close.

#include "Drawslog2.h"
#include "Hachcorrection.h"
#include "Simpleboringlogsettingdata.h"
#include "Varendelayevaluation.h"
#include "Varendrop.h"
#include "Varenscrollboxctrl.h"
#include "ZrFileDialogs.h"
#include "ZrRadioGroup.h"

#include <QGroupBox>
#include <QMainWindow>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QAction;
class QButtonGroup;
class QCheckBox;
class QKeyEvent;
class QMouseEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QSplitter;
class QStatusBar;
class QTabBar;
class QToolButton;
class TBoringLogData;
class TCategoryPanel;
class TCategoryPanelGroup;
class TZrMetafile;

namespace quicklog {

// The log image: the renderer's metafile replayed at the image's size, only where exposed, so a
// long log at a high zoom never needs one whole bitmap. The view keeps its own copy of the
// recording: an export switches the renderer's back end and frees its metafile, and until the
// next redraw the view keeps showing its last image.
class TSLogView : public QWidget {
  Q_OBJECT

 public:
  explicit TSLogView(QWidget* parent = nullptr);
  ~TSLogView() override;
  // The metafile to replay (copied: the copy shares the finished recording); null shows white.
  void SetMetafile(const TZrMetafile* metafile);
  const TZrMetafile* Metafile() const { return FMetafile.get(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::unique_ptr<TZrMetafile> FMetafile;
};

// A captioned group of radio buttons with an item index (-1: none checked).
using TRadioGroupBox = TZrRadioGroup;

// One open borehole log: the path of its tab and its document (null when it failed to load).
struct TSLogDocument {
  QString Path;
  std::shared_ptr<TBoringLogData> Document;
};

// The logs of a setting carried across a reset: the listed files, all placed on the right, with
// their water-level choices and the flag that puts the choices to use.
struct TSLogFileSnapshot {
  std::vector<TSimpleLogFile> Files;
  std::vector<TWaterLevelCopyList> WaterLevelCopies;
  bool SelectedWaterLevel = false;
};

class TSBorLogEditorMainForm : public QMainWindow {
  Q_OBJECT

 public:
  // The command line without the program name.
  explicit TSBorLogEditorMainForm(const QStringList& arguments = QStringList(), QWidget* parent = nullptr);
  ~TSBorLogEditorMainForm() override;

  // --- start-up and closing ---
  void FormCreate();
  void FormShow();
  // Saves when started up; a failed save is shown and the window closes anyway. Always true.
  bool FormCloseQuery();
  void FormClose();
  void UpdateControlsFromSetting();
  void OnTypingPaused(QWidget* control);
  void UpdateCaption();

  // --- documents and tabs ---
  bool OpenFiles(const QStringList& paths, bool replace);
  bool AddLoadableFile(const QString& path, QStringList& list);
  bool AddLogFiles(const QStringList& list, bool append);
  bool ReadLogFile(const QString& path, std::shared_ptr<TBoringLogData>& document);
  void RebuildDocuments();
  void RebuildHachCorrection();
  void BoringTabChange();
  bool AcceptDroppedFiles(const QStringList& paths);
  bool DropFiles(const QStringList& paths);
  void SyncWaterLevelChoice(int tabIndex);

  // --- the view ---
  void UpdateLogView();
  void RefreshViewImage();
  // Pixels per inch of the window's screen (fixed by SetScreenDpi for tests).
  double ScreenDpi() const;
  void SetScreenDpi(double dpi) { FFixedDpi = dpi; }
  // Pixels of a paper length (0.01 mm) at a screen's pixels per inch and a zoom in percent:
  // ppi x zoom / 254000 pixels per unit, the product of the two integers formed first, the
  // result truncated.
  static int ViewPixels(int ppi, std::uint32_t zoom, std::int32_t paper);
  void meCopyClick();
  void meZoomUpClick();
  void me100Click();
  void meZoomDownClick();
  void mhManualClick();
  void mfExitClick();

  // --- setting files, the saved-setting list and hatch sets ---
  void mfNewSettingClick();
  void mfOpenSettingClick();
  void mfSaveSettingClick();
  void mfSaveAsSettingClick();
  // Writes the setting file; a failure is told with the system's reason and the file.
  bool WriteSettingFile(const QString& path);
  void mfLoadFromListClick();
  void mfAddListClick();
  void mfLoadHachClick();
  void msResetSettingClick();
  void msResetHachClick();
  void msWidthAndTextSizeClick();
  // Reads the file into a fresh setting and takes it only when the read succeeds; a failed
  // read shows its message and leaves setting, logs and view as they were.
  bool LoadSettingFile(const QString& path);
  // The logs of the setting (all placed right), then the setting reset with the standard
  // hatch set.
  TSLogFileSnapshot ResetSettingKeepingLogFiles();
  void RestoreLogFiles(TSLogFileSnapshot snapshot);
  void LoadHachFile(const QString& path);
  void ResetHachSet();
  void ApplyHachSetToDocuments();

  // --- drawing exports ---
  void mfdConvertDxfClick();
  void mfdConvertDxfAllClick();
  void mfdConvertDxfOneFileClick();
  void mfsConvertSxfClick();
  void mfsConvertSxfAllClick();
  void mfsConvertSfcClick();
  void mfsConvertSfcAllClick();
  void ExportCurrentSxf(TSaveDialog& dialog, const QString& extension);
  void ExportAllSxf(TSaveDialog& dialog, const QString& extension);

  // --- the add-on panel ---
  void BuildAddonPanel();
  void AddonShowCheckClick(QObject* sender);
  void AddonSetupButtonClick(QObject* sender);
  void CatAddonExpand(QObject* sender);
  void mAddonClick(QObject* sender);
  // The document of the current tab; null when none is open there.
  TBoringLogData* CurrentDocument() const;

  // --- the view's mouse, the wheel, reload ---
  // The view is dragged only while the image shows the size-all cursor.
  void SLogViewMouseDown(QMouseEvent* event);
  void SLogViewMouseMove(QMouseEvent* event);
  void SLogViewMouseUp(QMouseEvent* event);
  void ControlCategoryPanelMouseWheelUp();
  void ControlCategoryPanelMouseWheelDown();
  // A notch over the view: Ctrl zooms (a notch within 199 ms of the last handled one is
  // ignored), otherwise it scrolls. Always false: the notch counts as not handled.
  bool DoMouseWheel(Qt::KeyboardModifiers shift, int delta);
  void ReloadButtonClick();

  // --- log selection and the view style ---
  void mfSelectLogClick();
  void CheckViewStyleAfterOpen();
  void UpdatePermeabilityUnitLabels();

  // --- panel handlers of this window ---
  void LeftSideRadioClick();
  void RightSideRadioClick();
  // The exit handlers of the numeric and text boxes: with a sender they talk to the user,
  // without one (the apply after a pause in typing) they are silent.
  void ScaleBoxExit(QWidget* sender);
  void FlagHeightBoxExit(QWidget* sender);
  void FlagLengthBoxExit(QWidget* sender);
  void FlagAngleBoxExit(QWidget* sender);
  void ElevationReferBoxExit(QWidget* sender);
  void DepthLabelBoxExit(QWidget* sender);
  void PulloutWidthBoxExit(QWidget* sender);
  void ShowFlagCheckClick();
  void ShowWLCheckClick();
  void ShowStrainerCheckClick();
  void ShowDepthGaugeCheckClick();
  void ShowLogCheckClick();
  void ShowTestAndSamplingCheckClick();
  void ShowResultCheckClick();
  void ShowElevationCheckClick();
  void ShowDepthCheckClick();
  void ShowCoodinateCheckClick();
  void ShowAngleDirCheckClick();
  void ShowDateCheckClick();
  void ShowYearCheckClick();
  void ShowWLTextCheckClick();
  void ColoringCheckClick();
  void UseFirstFileFormatRadioClick();
  void UseFileFormatRadioClick();
  void JacicOldRadioClick();
  void Jacic2015RadioClick();
  void FlagLeftSideRadioClick();
  void FlagRightSideRadioClick();
  void ShowAllWLRadioClick();
  void ShowFirstWaterRadioClick();
  void ShowSelectedWLRadioClick();
  void SelWLButtonClick();
  void ElevationSetupButtonClick();
  void ChangeElevationReferCheckClick();
  void SelectCombinationButtonClick();
  // "簡略柱状図の設定", "深度ゲージの設定", "試験位置・サンプリングの設定" and "各種区分の設定"
  void HachColorRadiosClick();
  void ShowLogTextRadiosClick();
  void LogWidthRadiosClick();
  // Both store the up-down's position; the box text itself is never parsed.
  void HachSizeBoxExit(QWidget* sender);
  void HachSizeUpDownClick();
  void NoExpandRadioClick();
  void YesExpandRadioClick();
  void WeatherLineType1RadioClick();
  void WeatherLineType2RadioClick();
  void AddTuffeciousByTuffClayCheckClick();
  void PriorityButtonClick();
  void ShowByLayerRadioClick();
  void ShowByStepRadioClick();
  void ShowClassCheckClick();
  void CdShowElevationCheckClick();
  void DepthStepBoxExit(QWidget* sender);
  void GaugeDepthStepBoxExit(QWidget* sender);
  void SubdecimalBoxExit(QWidget* sender);
  void ShowTestCheckClick();
  void ShowSamplingCheckClick();
  void ShowTestSamplingTextCheckClick();
  void ShowWeatherCheckClick();
  void ShowAltarationCheckClick();
  void ShowRockClassCheckClick();
  void RockClassColoringCheckClick();
  void SetupRockClassColorButtonClick();
  void CombineSameCellsRadioClick();
  // Makes the rock-class colour table follow the first judgement table of the first open log
  // that has one with rows: kept when it matches row by row, rebuilt otherwise (a non-empty
  // table that differs is announced with messages). False, the table unchanged, when no open
  // log has such a table (announced with messages).
  bool AdoptRockClassTable(bool showMessages);
  // "試験結果の表示設定", "N値の設定", "ルジオン値の設定", "RQDの設定", "PS検層の設定", "透水試験の設定"
  void ShowLugeonCheckClick();
  void ShowNValueCheckClick();
  void ShowRQDCheckClick();
  void ShowPSCheckClick();
  void ShowPermeabilityCheckClick();
  void FixWidthCheckClick();
  void MinimamWidthCheckClick();
  void Max50RadioClick();
  void Max60RadioClick();
  void SixtyLineRadiosClick();
  void ConversionValueRadioClick();
  void ConversionFixRadioClick();
  void LimitValueRadioClick();
  void FixPitchEditExit(QWidget* sender);
  void HideArrowRadioClick();
  void ArrowInsideRadioClick();
  void ArrowOutsideRadioClick();
  void HideNValueRadioClick();
  void ShowNValueRadioClick();
  void ShowConversionRadioClick();
  void AlwaysShowDenominatorCheckClick();
  void RoundConversionCheckClick();
  void ShowNoLengthCheckClick();
  void ShowSucideCheckClick();
  void SelNColorButtonClick();
  void CircleSizeEditExit(QWidget* sender);
  void ShowRQDTextCheckClick();
  void SelRQDColorButtonClick();
  void ShowPWaveCheckClick();
  void ShowSWaveCheckClick();
  void MinSpeedBoxExit(QWidget* sender);
  void MaxSpeedBoxExit(QWidget* sender);
  void SelPColorButtonClick();
  void SelSColorButtonClick();
  void PermeabilityUnitRadioClick();
  void MinExpBoxExit(QWidget* sender);
  void MaxExpBoxExit(QWidget* sender);
  void ShowPermeabilityTextCheckClick();
  void SelPrColorButtonClick();
  // What the exponent boxes add to the stored exponents: 2 while the unit labels read "cm/sec".
  int PermeabilityExpOffset() const;
  // The key handlers of the boxes: true when the key is swallowed. Every accepted key restarts
  // the pause of the box; Enter moves the focus on (backwards with Shift in EditKeyDown).
  bool EnterFloatPlusPress(QLineEdit* box, QKeyEvent* event);
  bool EnterIntKeyPress(QLineEdit* box, QKeyEvent* event);
  bool EditKeyDown(QLineEdit* box, QKeyEvent* event, bool digitsOnly);

  // A menu item by its name; null for an unknown name.
  QAction* MenuItem(const QString& name) const;
  // The category panels, top to bottom.
  const std::vector<TCategoryPanel*>& CategoryPanels() const;
  QString StatusText() const;
  int CurrentTab() const;
  const std::vector<TSLogDocument>& Documents() const { return FDocuments; }
  bool Initialized() const { return FInitialized; }
  bool UpdatingControls() const { return FUpdatingControls; }
  std::int32_t PageWidth() const { return FPageWidth; }
  std::int32_t PageHeight() const { return FPageHeight; }
  // Counts the layouts and draws of the view (tests check what a command redraws).
  int LayoutCount() const { return FLayoutCount; }

  // --- controls (names as the window publishes them) ---
  QWidget* ControlPanel;
  QWidget* ScalePanel;
  QLineEdit* ScaleBox;
  QToolButton* ReloadButton;
  TCategoryPanelGroup* ControlCategoryPanel;
  QSplitter* MainSplitter;
  QTabBar* BoringTab;
  QWidget* CommandPanel;
  QRadioButton* LeftSideRadio;
  QRadioButton* RightSideRadio;
  QScrollArea* ViewBox;
  TSLogView* SLogView;
  QStatusBar* DataStatusBar;
  QLabel* DataStatusPanel;
  QMenuBar* SBorLogEditMainMenu;

  TCategoryPanel* CatViewStyle;
  TCategoryPanel* CatShow;
  TCategoryPanel* CatTestResult;
  TCategoryPanel* CatFlag;
  TCategoryPanel* CatWL;
  TCategoryPanel* CatLog;
  TCategoryPanel* CatDepth;
  TCategoryPanel* CatTestAndSampling;
  TCategoryPanel* CatClassification;
  TCategoryPanel* CatNValue;
  TCategoryPanel* CatLugeon;
  TCategoryPanel* CatRQD;
  TCategoryPanel* CatPS;
  TCategoryPanel* CatPermeability;
  TCategoryPanel* CatAddon;

  // "表示様式"
  QRadioButton* UseFirstFileFormatRadio;
  QRadioButton* UseFileFormatRadio;
  QRadioButton* JacicOldRadio;
  QRadioButton* Jacic2015Radio;
  // "表示設定"
  QCheckBox* ShowFlagCheck;
  QCheckBox* ShowWLCheck;
  QCheckBox* ShowStrainerCheck;
  QCheckBox* ShowDepthGaugeCheck;
  QCheckBox* ShowLogCheck;
  QCheckBox* ShowTestAndSamplingCheck;
  QCheckBox* ShowResultCheck;
  // "試験結果の表示設定"
  QCheckBox* ShowLugeonCheck;
  QCheckBox* ShowNValueCheck;
  QCheckBox* ShowRQDCheck;
  QCheckBox* ShowPSCheck;
  QCheckBox* ShowPermeabilityCheck;
  QPushButton* SelectCombinationButton;
  // "旗揚げの設定"
  QLineEdit* FlagHeightBox;
  QLineEdit* FlagLengthBox;
  QLineEdit* FlagAngleBox;
  QRadioButton* FlagLeftSideRadio;
  QRadioButton* FlagRightSideRadio;
  QCheckBox* ShowElevationCheck;
  QPushButton* ElevationSetupButton;
  QCheckBox* ChangeElevationReferCheck;
  QLineEdit* ElevationReferBox;
  QCheckBox* ShowDepthCheck;
  QLineEdit* DepthLabelBox;
  QCheckBox* ShowCoodinateCheck;
  QCheckBox* ShowAngleDirCheck;
  // "地下水位の設定"
  QCheckBox* ShowDateCheck;
  QCheckBox* ShowYearCheck;
  QCheckBox* ShowWLTextCheck;
  QCheckBox* ColoringCheck;
  QRadioButton* ShowAllWLRadio;
  QRadioButton* ShowFirstWaterRadio;
  QRadioButton* ShowSelectedWLRadio;
  QPushButton* SelWLButton;
  QLineEdit* PulloutWidthBox;
  // "簡略柱状図の設定"
  TRadioGroupBox* HachColorRadios;
  TRadioGroupBox* ShowLogTextRadios;
  TRadioGroupBox* LogWidthRadios;
  QLineEdit* HachSizeBox;
  QSpinBox* HachSizeUpDown;
  QRadioButton* NoExpandRadio;
  QRadioButton* YesExpandRadio;
  QRadioButton* WeatherLineType1Radio;
  QRadioButton* WeatherLineType2Radio;
  QCheckBox* AddTuffeciousByTuffClayCheck;
  QPushButton* PriorityButton;
  // "深度ゲージの設定"
  QRadioButton* ShowByLayerRadio;
  QRadioButton* ShowByStepRadio;
  QCheckBox* ShowClassCheck;
  QCheckBox* CdShowElevationCheck;
  QLineEdit* DepthStepBox;
  QLineEdit* GaugeDepthStepBox;
  QLineEdit* SubdecimalBox;
  // "試験位置・サンプリングの設定"
  QCheckBox* ShowTestCheck;
  QCheckBox* ShowSamplingCheck;
  QCheckBox* ShowTestSamplingTextCheck;
  // "各種区分の設定"
  QCheckBox* ShowWeatherCheck;
  QCheckBox* ShowAltarationCheck;
  QCheckBox* ShowRockClassCheck;
  QCheckBox* RockClassColoringCheck;
  QPushButton* SetupRockClassColorButton;
  TRadioGroupBox* CombineSameCellsRadio;
  // "N値の設定"
  QRadioButton* Max50Radio;
  QRadioButton* Max60Radio;
  TRadioGroupBox* SixtyLineRadios;
  QRadioButton* ConversionValueRadio;
  QRadioButton* ConversionFixRadio;
  QRadioButton* LimitValueRadio;
  QLineEdit* FixPitchEdit;
  QRadioButton* HideArrowRadio;
  QRadioButton* ArrowInsideRadio;
  QRadioButton* ArrowOutsideRadio;
  QRadioButton* HideNValueRadio;
  QRadioButton* ShowNValueRadio;
  QRadioButton* ShowConversionRadio;
  QCheckBox* AlwaysShowDenominatorCheck;
  QCheckBox* RoundConversionCheck;
  QCheckBox* ShowNoLengthCheck;
  QCheckBox* ShowSucideCheck;
  QLabel* SelNColorLabel;
  QPushButton* SelNColorButton;
  QLineEdit* CircleSizeEdit;
  // "ルジオン値の設定"
  QCheckBox* FixWidthCheck;
  QCheckBox* MinimamWidthCheck;
  // "RQDの設定"
  QCheckBox* ShowRQDTextCheck;
  QLabel* SelRQDColorLabel;
  QPushButton* SelRQDColorButton;
  // "PS検層の設定"
  QCheckBox* ShowPWaveCheck;
  QCheckBox* ShowSWaveCheck;
  QGroupBox* SpeedRangeGroup;
  QLineEdit* MinSpeedBox;
  QLineEdit* MaxSpeedBox;
  QLabel* SelPColorLabel;
  QPushButton* SelPColorButton;
  QLabel* SelSColorLabel;
  QPushButton* SelSColorButton;
  // "透水試験の設定"
  TRadioGroupBox* PermeabilityUnitRadio;
  QGroupBox* ExpRangeGroup;
  QLineEdit* MinExpBox;
  QLineEdit* MaxExpBox;
  QLabel* MinExpCmSecLabel;
  QLabel* MaxExpCmSecLabel;
  QCheckBox* ShowPermeabilityTextCheck;
  QLabel* SelPrColorLabel;
  QPushButton* SelPrColorButton;

  TOpenDialog OpenBoringDialog;
  TOpenDialog OpenSettingDialog;
  TSaveDialog SaveSettingDialog;
  TOpenDialog OpenHachDialog;
  TSaveDialog ExportDxfDialog;
  TSaveDialog ExportSxfDialog;
  TSaveDialog ExportSfcDialog;

  // --- state (in the order of construction; destroyed in reverse: the zoom control, the
  // hatch lookup, the documents, the quiet-interval trigger, the drop target, the renderer,
  // the setting) ---
  TSimpleBoringLogSettingData FSetting;
  int FPlacement = 1;
  TDrawSBorLog FDrawer;
  varen::TDrop FDrop;
  varen::TDelayEvaluation FDelayEvaluation;

 private:
  std::vector<TSLogDocument> FDocuments;

 public:
  THachCorrection FHachCorrection;
  varen::TScrollBoxImageControl FImageControl;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void BuildPanels();
  // The boxes of the panels with their key handler and exit handler, and the click handlers of
  // the check boxes and radio buttons; connected once at construction.
  void ConnectPanels();
  struct TBoxRow {
    QLineEdit* Box;
    int Keys;  // 0 EnterFloatPlusPress, 1 EnterIntKeyPress, 2 EditKeyDown, 3 EditKeyDown digits only
    void (TSBorLogEditorMainForm::*Exit)(QWidget* sender);
  };
  std::vector<TBoxRow> FBoxes;
  const TBoxRow* BoxRow(const QObject* box) const;
  // A colour button: the colour dialog preset with the field; a new colour is stored, given to
  // the label's font and drawn. Cancel or the same colour change nothing.
  void PickColor(QLabel* label, std::int32_t& field);
  void BuildMenu();
  void ConnectMenu();
  // Puts the suggested name of list entry `index` with the extension into the dialog.
  void SuggestExportName(TOpenDialog& dialog, int index, const QString& extension) const;
  // The rendering of one log on the file back end; false when it cannot be laid out (the
  // command ends). Saves through `save` when the log was drawn.
  bool RenderLog(int index, bool rightArrangement, const QString& path, bool sxf);
  bool SaveDxf(const QString& path);

  QStringList FArguments;
  std::map<QString, QAction*> FItems;
  bool FInitialized = false;
  bool FUpdatingControls = true;
  bool FShown = false;
  std::int32_t FPageWidth = 100;
  std::int32_t FPageHeight = 100;
  double FFixedDpi = 0;
  int FLayoutCount = 0;
};

// Fixes the pixels per inch every main window takes from its screen (tests); 0 asks the screen.
void SetDefaultScreenDpi(double dpi);
// The millisecond clock of the main windows' quiet-interval trigger and wheel (tests set their
// own; an empty one restores the system's).
void SetWindowClock(std::function<std::uint32_t()> clock);
std::uint32_t WindowTickCount();

}  // namespace quicklog
