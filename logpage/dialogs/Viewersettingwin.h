#pragma once
// The detailed settings window "詳細設定": a modeless tool window, at most one, that edits a
// working copy of the main window's layout on eighteen pages and has the main window draw every
// change at once. "設定の確定" hands the working copy to the main window, "元に戻す" returns to
// the layout the window was opened with, and closing without confirming returns to the last
// confirmed state. The plain check boxes, radio buttons, radio groups and combo boxes are
// bound to their layout fields through one table; the numeric edits are evaluated quietly
// 800 ms after the last keystroke and loudly when they are left.

#include "Boringlogtable.h"
#include "Logviewersettingdata.h"
#include "Varendelayevaluation.h"
#include "ZrFileDialogs.h"

#include <QGroupBox>
#include <QMainWindow>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QTabWidget;
class QVBoxLayout;
class TLogViewerCoreImageManager;

// A titled group of radio buttons with one selected item (-1: none).
class TRadioGroupBox : public QGroupBox {
  Q_OBJECT

 public:
  TRadioGroupBox(const QString& caption, const QStringList& items, QWidget* parent = nullptr);
  int ItemIndex() const;
  void SetItemIndex(int index);
  QRadioButton* Item(int index) const;
  int Count() const { return static_cast<int>(FItems.size()); }

 signals:
  // The user clicked an item.
  void Clicked(int index);

 private:
  QButtonGroup* FGroup;
  std::vector<QRadioButton*> FItems;
};

// One row of the binding table: a control, the layout field it edits (read and written as a
// whole number) and the values it stores. A check box stores Stored[0] unchecked and Stored[1]
// checked and shows Fallback (0 or 1) for any other value. Radio buttons of one field, a radio
// group or a combo box store Stored[i] for item i and show the item whose value the field
// holds, else the item of an alias, else Fallback (-1: none).
struct TSettingBinding {
  enum TKind { bkCheck, bkRadios, bkGroup, bkCombo };
  TKind Kind = bkCheck;
  std::vector<QWidget*> Controls;
  std::function<std::int32_t(const TLogViewerSettingData&)> Get;
  std::function<void(TLogViewerSettingData&, std::int32_t)> Set;
  std::vector<std::int32_t> Stored;
  int Fallback = -1;
  std::vector<std::pair<std::int32_t, int>> Aliases;  // value, item shown for it
  // Runs after the value is stored, before the buttons and the page (widths, water levels).
  std::function<void()> After;
  // Filled from the layout by the table, but stored by a named handler of the form.
  bool Named = false;
};

class TViewerSettingWinForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TViewerSettingWinForm(QWidget* owner = nullptr);
  ~TViewerSettingWinForm() override;

  // --- operations ---
  void SetSetting(const TLogViewerSettingData& layout, TLogViewerCoreImageManager* link);
  void SettingToForm();
  void SetLogType(int code);
  void SetPageWidth(int flag);
  void OnDelayEvaluate(QWidget* edit);
  // The edit's evaluation (its leaving): loud shows the message and puts the last valid value
  // back; quiet only stores a valid value. True when the text was accepted.
  bool EvaluateEdit(QLineEdit* edit, bool loud);

  // --- handlers ---
  void FormShow();
  bool FormCloseQuery();
  void FormClose();
  void EditChange(QLineEdit* edit);
  // Enter moves to the next control; true when the key is swallowed.
  bool EditKeyPress(QKeyEvent* key);
  // Only Backspace, "." and the digits pass (Enter moves on); true when the key is swallowed.
  bool EditFloatKeyPress(QKeyEvent* key);
  void UpdateButtonClick();
  void ResetButtonClick();
  void mfInitSettingClick();
  void mfOpenSettingClick();
  void mfSaveSettingClick();
  void mfSaveAsSettingClick();
  void mfCloseClick();
  void LogTypeRadioClick(QAbstractButton* sender);
  void PageWidthClick(QAbstractButton* sender);
  void PageTypeClick(QAbstractButton* sender);
  void OutputLanguageComboChange(int index);
  void ShowWidthButtonClick();
  void HachSizeBoxExit();
  void HachSizeUpDownClick();
  void PriorityButtonClick();
  void FontSizeEditChange(QLineEdit* edit);
  void ColorButtonClick(QPushButton* button);
  void RockClassColorCheckClick();
  void RockClassColorSetupButtonClick();
  void ResetRockClassTableButtonClick();
  void WaterLevelRadioClick(QRadioButton* sender);
  void ShowSelectedWLRadioClick();
  void SelWLButtonClick();
  void SPTTypeNormalRadioClick();
  void SPTTypeForceOldRadioClick();
  void SPTTypeSimpleRadioClick();
  void LegendShowListClickCheck(int index);
  void SamplingSymbolButtonClick();
  void MeasuringEquipmentSymbolButtonClick();
  void ShortNameButtonClick();
  void CombineNameButtonClick();

  // Steps 3 and 4 of the change step: the buttons enabled, the page drawn with the working copy.
  void Changed();
  // A page by its caption; null for an unknown caption.
  QWidget* Page(const QString& caption) const;
  // The binding row of a control; null when the control is not in the table.
  const TSettingBinding* BindingOf(const QWidget* control) const;
  const std::vector<TSettingBinding>& Bindings() const { return FBindings; }
  // The colour label beside a colour button.
  QLabel* ColorLabelOf(const QPushButton* button) const;

  TLogViewerSettingData WorkSetting;
  TLogViewerSettingData OriginalSetting;
  TLogViewerSettingData ConfirmedSetting;
  TLogViewerCoreImageManager* CoreImageLink = nullptr;
  varen::TDelayEvaluation DelayEvaluation;
  bool Filling = false;

  // Commands and pages.
  QPushButton* UpdateButton;
  QPushButton* ResetButton;
  QTabWidget* SettingPageControl;
  // "表示形式"
  QRadioButton *Rock2015Radio, *Soil2015AllRadio, *Soil2015SPTRadio, *Slide2015AllRadio, *Slide2015SPTRadio;
  QRadioButton *RockOldRadio, *SoilOldRadio, *SlideOldRadio;
  QPushButton* ShowWidthButton;
  QComboBox* OutputLanguageCombo;
  QCheckBox* EnglishStyleCheck;
  // "ページ設定"
  QRadioButton *Width210Radio, *Width297Radio, *RolePaperRadio, *SinglePaperRadio;
  QLineEdit* ScaleEdit;
  QRadioButton *AutoBottomRadio, *LogMarginBottomRadio, *BottomManualRadio;
  QLineEdit *LogMarginBottomEdit, *BottomEdit;
  QCheckBox *ShowBelowBottomCheck, *ShowPageNoCheck;
  // "ヘッダー"
  QCheckBox* UserTitleCheck;
  QLineEdit* TitleEdit;
  QCheckBox *OtherIsBlankCheck, *DamIsOnlyDamCheck, *ShowGeodeticSystemCheck, *ShowOnlyOldJapanCheck, *GengoCheck;
  TRadioGroupBox *ChiefNameRadioGroup, *AgentNameRadioGroup;
  QRadioButton *TokyoPaleRadio, *ElevationUserRadio, *ElevationReferRadio;
  QLineEdit *ElevationReferEdit, *ElevationCorrectEdit;
  QCheckBox *ShowElevationEqualCheck, *ShowTPCheck, *ColorModeCheck, *ShowSelfNumberBoxCheck;
  // "標高・深度"
  QLineEdit* MinDepFontPointEdit;
  QSpinBox* MinDepFontPointUpDown;
  QCheckBox *ShowSubDepthLineCheck, *HideSubDepthLineOnSoilCheck, *AllowDepthBottomDownCheck;
  // "柱状図"
  QRadioButton *HachColorNoneRadio, *HachColorRockFormRadio, *HachColorDivisionRadio;
  QRadioButton *BorTextNoneRadio, *BorTextRockSoilRadio, *BorTextEngineerRadio, *BorTextDivisionRadio;
  QRadioButton *ExpandDecorectionNoRadio, *ExpandDecorectionYesRadio;
  TRadioGroupBox* WeatherLineTypeRadioGroup;
  QCheckBox* AddTuffeciousByTuffClayCheck;
  QLineEdit* HachSizeBox;
  QSpinBox* HachSizeUpDown;
  QPushButton* PriorityButton;
  // "細区分(硬軟等)"
  QCheckBox* CombineVoidCellsCheck;
  TRadioGroupBox* CombineSameCellsRadio;
  QRadioButton *VoidCellVoidRadio, *VoidCellHyphenRadio;
  QCheckBox* RockClassColorCheck;
  QRadioButton *RockClassBandColorRadio, *RockClassPartialColorRadio;
  QLineEdit* RockClassColorBandwidthEdit;
  QPushButton *RockClassColorSetupButton, *ResetRockClassTableButton;
  QRadioButton *ConsistencyConvertAsTextsRadio, *ConsistencyConvertAsDataRadio;
  // "コア採取率・最大コア長・RQD"
  QCheckBox *ShowCoreAquisitionCheck, *ShowMaxCoreLengthCheck, *ShowRQDCheck, *Force1mCheck;
  QPushButton *CoreAquisitionColorButton, *MaxCoreLengthColorButton, *RQDColorButton, *CoreRQDGridColorButton;
  // "観察記事"
  QRadioButton *AlignTopRadio, *AlignCenterRadio, *CombinationLineRadio, *StandaloneLineRadio;
  QCheckBox *UserArticleFontSizeCheck, *EnableArticleFontSizeCheck, *GeologicalAgeDependedCheck;
  QLineEdit *DefaultArticleFontSizeEdit, *MinArticleFontSizeEdit;
  QSpinBox *DefaultArticleFontSizeUpDown, *MinArticleFontSizeUpDown;
  // "地下水位"
  QRadioButton *ShowAllWLRadio, *ShowFirstWaterRadio, *ShowSelectedWLRadio;
  QPushButton* SelWLButton;
  QCheckBox *ShowDateCheck, *ColoringCheck;
  // "標準貫入試験"
  QRadioButton *SPTTypeNormalRadio, *SPTTypeForceOldRadio, *SPTTypeSimpleRadio;
  TRadioGroupBox *UnitTypeRadioGroup, *SptDepthTextSizeRadios, *MaxNValueRadios, *SixtyLineRadios;
  QRadioButton *ConversionValueRadio, *ConversionFixRadio, *LimitValueRadio;
  QLineEdit* FixPitchEdit;
  QRadioButton *HideArrowRadio, *ArrowInsideRadio, *ArrowOutsideRadio;
  QComboBox* SPTGraphTextCombo;
  QLineEdit *OmitValueEdit, *CircleSizeEdit;
  QCheckBox *ShowNValueCheck, *ShowSubGaugeCheck, *ConversionCheck, *RoundConversionCheck;
  QCheckBox *AlwaysShowDenominatorCheck, *ShowTimesCheck, *ShowNoLengthCheck, *ShowSucideCheck;
  QCheckBox *Show50TimesCheck, *ShowFreeCheck;
  QPushButton *SelNColorButton, *SelectGridColorButton;
  // "ルジオン試験"
  QRadioButton *LugeonViewDefaultRadio, *LugeonViewOriginal1Radio;
  QCheckBox* LugeonPcEmptyCheck;
  QRadioButton *LugeonRangeAsDataRadio, *LugeonRangeAsDataMaxRadio, *LugeonRangeAsDefinedRadio;
  QLineEdit *LugeonPMaxEdit, *LugeonQMaxEdit;
  // "地下水検層"
  QLineEdit *MinOhmBox, *MaxOhmBox;
  QPushButton* GroundwaterGridColorButton;
  // "PS検層"
  QCheckBox *ShowPWaveCheck, *ShowSWaveCheck;
  QPushButton *SelPColorButton, *SelSColorButton, *PSGridColorButton;
  QLineEdit *MinSpeedBox, *MaxSpeedBox;
  // "原位置"
  QRadioButton *PoreLoadingValueExpRadio, *PoreLoadingValueFloatRadio;
  QRadioButton *PermeabilityUnitDefaultRadio, *PermeabilityUnitCMRadio, *PermeabilityUnitMRadio;
  QCheckBox* ShowTestInBlank1Check;
  QPushButton *SiteTestGraph1GridColorButton, *SiteTestGraph2GridColorButton;
  // "試料採取・室内試験"
  QPushButton *SamplingSymbolButton, *ShortNameButton, *CombineNameButton;
  QRadioButton *OriginalNameRadio, *ShortNameRadio, *CombineNameRadio;
  QCheckBox *ShowRangeCheck, *DoubleColumnCheck;
  // "削孔情報"
  QCheckBox *UseShortNameCheck, *AllowDrillingBottomDownCheck;
  QRadioButton *PressureUnitMPaRadio, *PressureUnitKPaRadio, *PressureKNRadio, *PressureUnitKgfRadio;
  // "凡例"
  QCheckBox *ShowLegendCheck, *LegendOtherCheck;
  QListWidget* LegendShowList;
  // "その他"
  QCheckBox* FitCoreImageColumnCheck;
  QPushButton* MeasuringEquipmentSymbolButton;

  // The file dialogs; the open dialog remembers the last file opened or saved here.
  TOpenDialog OpenSettingDialog;
  TSaveDialog SaveSettingDialog;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct TColorBinding {
    QPushButton* Button;
    QLabel* Label;
    std::function<std::int32_t&(TLogViewerSettingData&)> Field;
  };
  // A font-size edit with its up-down, the layout field it edits and the size an empty or
  // unusable text stands for.
  struct TFontSizeField {
    QLineEdit* Edit;
    QSpinBox* UpDown;
    TFixFloat TLogViewerSettingData::*Field;
    int Default;
  };
  // The depth font and the two article font sizes.
  std::array<TFontSizeField, 3> FontSizeFields() const;
  void BuildMenu();
  void BuildPages();
  void BuildPageButtons();
  void BuildBindings();
  void ConnectBindings();
  void StoreBinding(const TSettingBinding& row, int item);
  void ShowBinding(const TSettingBinding& row);
  void ShowColors();
  void ShowEdits();
  void ShowLegendList();
  void WatchEdit(QLineEdit* edit, bool floatKeys, bool enterKeys);
  // The rock-class judgement table of the leftmost open log that has one with rows.
  const TExtraTable* FindRockClassTable() const;
  bool RebuildRockClassColors();
  void SptTypeClick(std::int32_t type);

  QWidget* FPageButtons = nullptr;
  std::vector<TSettingBinding> FBindings;
  std::vector<TColorBinding> FColors;
  std::vector<QLineEdit*> FDelayedEdits;
  std::vector<QLineEdit*> FFloatEdits;
  std::vector<QLineEdit*> FEnterEdits;
  std::vector<QLineEdit*> FIntegerEdits;
  bool FShown = false;
};

// --- the one window ---
// Creates the window for the layout and the link when there is none (owned by `owner`, placed
// where it was last closed or beside the owner), else only shows it again.
void ShowSettingWindow(const TLogViewerSettingData& layout, TLogViewerCoreImageManager* link, QWidget* owner);
bool IsSettingWindowOpen();
void SetSettingWindowLogType(int code);
void SetSettingWindowPageWidth(int flag);
// The open window's working copy; null without a window.
TLogViewerSettingData* GetSettingWindowLayout();
// The open window; null without one.
TViewerSettingWinForm* SettingWindow();
// Forgets the remembered placement (a new run of the program).
void ForgetSettingWindowPlacement();
