#pragma once
// The display-settings dialog "表示設定" behind the editor's view-settings command: the grid
// behaviour and tabs of the current view setting, three editor-wide options, the standard
// tab sets of the rock, soil and landslide log styles as presets, and the button that makes
// the dialog's tab choice the standard of the current log style.

#include <QDialog>
#include <QGroupBox>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QKeyEvent;
class QPushButton;
class QRadioButton;
class TBedEditSettingData;
class TSoilEditViewSetting;

// A titled group of radio buttons in one or more columns, filled column by column; the item
// index is the chosen button's index, -1 when none is chosen.
class TSoilEditRadioGroup : public QGroupBox {
  Q_OBJECT
 public:
  TSoilEditRadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent);

  int ItemIndex() const;
  // Chooses the item (none for an index outside the items) without a click.
  void SetItemIndex(int index);
  int Count() const { return static_cast<int>(FItems.size()); }
  QRadioButton* Item(int index) const { return FItems.at(static_cast<size_t>(index)); }

 private:
  QButtonGroup* FGroup;
  std::vector<QRadioButton*> FItems;
};

class TSoilEditSheetSettingDialog : public QDialog {
  Q_OBJECT
 public:
  // The editor settings are not owned; they must outlive the dialog.
  TSoilEditSheetSettingDialog(QWidget* owner, TBedEditSettingData& settings);
  ~TSoilEditSheetSettingDialog() override;

  // Keeps the log style and shows the view setting and the editor settings. An Enter mode
  // outside 0 to 3 leaves its radio group as it is. The target version plays no part.
  void LoadControls(const TSoilEditViewSetting& setting, std::int32_t targetVersion, std::int32_t logType);
  // Writes the eleven tab boxes and the grid and display options into the view setting, and
  // the three editor-wide options straight into the editor settings.
  void StoreControls(TSoilEditViewSetting& setting);
  // Sets the eleven tab boxes from the standard tab set of a log style (nothing of the set for
  // a style that is none of the eight) and the core-recovery group to its first item.
  void ApplyTabPreset(std::int32_t logType);

  void InitRockTabButtonClick();
  void InitSoilTabButtonClick();
  void InitSlideTabButtonClick();
  // Asks, then makes the dialog's tab choice the standard of the current log style and saves
  // the settings file at once; the dialog stays open.
  void SetShowDefaultButtonClick();

  std::int32_t LogType() const { return FLogType; }

  QGroupBox* TabShowGroup;
  QCheckBox* BasicInfoCheck;
  QCheckBox* InfoDatesCheck;
  QCheckBox* RockSoilCheck;
  QCheckBox* FaultCheck;
  QCheckBox* FormationRockEraCheck;
  QCheckBox* SPTCheck;
  QCheckBox* SiteTestCheck;
  QCheckBox* SamplingCheck;
  QCheckBox* CoreMassCheck;
  QCheckBox* DrillingDataCheck;
  QCheckBox* MaxCoreRQDCheck;
  QCheckBox* PoreProtectionCheck;
  QCheckBox* ProtectionMeasurementCheck;
  QCheckBox* RemarkFreeCheck;

  QWidget* MainPanel;
  TSoilEditRadioGroup* EnterSettingRadio;
  QCheckBox* AutoIMECheck;
  TSoilEditRadioGroup* ComboSettingRadio;
  QCheckBox* AutoCollectSPTCheck;
  TSoilEditRadioGroup* CoreAquisitionRateRadios;
  TSoilEditRadioGroup* PoreLoadingValueTypeRadios;

  QWidget* CommandPanel;
  QPushButton* OkButton;
  QPushButton* CancelButton;
  QPushButton* InitRockTabButton;
  QPushButton* InitSoilTabButton;
  QPushButton* InitSlideTabButton;

  QCheckBox* HideUnusedTabCheck;
  QWidget* BottomPanel;
  QPushButton* SetShowDefaultButton;
  QGroupBox* SaveSettingGroup;
  QCheckBox* AddZeroCheck;

  // Tests: instead of running modally, ShowSheetSettingDialog shows the dialog and hands it here.
  static std::function<void(TSoilEditSheetSettingDialog& dialog)> ModalHook;

 protected:
  // Esc presses SetShowDefaultButton, the form's cancel button, instead of closing.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildControls();
  // The log style whose standard a preset button loads (0 rock, 1 soil, 2 landslide).
  std::int32_t PresetLogType(int preset) const;

  TBedEditSettingData& FSettings;
  std::int32_t FLogType = 0;
};

// Shows the dialog modally over the application's active window; on "設定" the dialog's values
// go into the view setting and the editor settings and the result is true. The caller saves
// and applies the settings afterwards.
bool ShowSheetSettingDialog(TSoilEditViewSetting& setting, std::int32_t targetVersion, std::int32_t logType,
                            TBedEditSettingData& settings);
