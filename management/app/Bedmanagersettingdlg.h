#pragma once
// Siteboard's settings dialog "設定": the grids' Enter mode, the drop-down behaviour of choice
// cells, the input-method switch, and the suite-wide choice whether backup files are hidden.

#include <QDialog>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class TBedManagerSettingData;

class TBedManagerSettingDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TBedManagerSettingDialog(QWidget* owner = nullptr);

  // The controls from the settings; "BackFileHidden" from the suite's store.
  void SetControls(const TBedManagerSettingData& setting);

  QGroupBox* EnterSettingRadio;
  QButtonGroup* EnterSettingGroup;  // ids 0 to 3, the item index
  QGroupBox* ComboSettingRadio;
  QButtonGroup* ComboSettingGroup;  // ids 0 and 1
  QCheckBox* AutoIMECheck;
  QGroupBox* GevCommonSettingGroup;
  QCheckBox* BackfileIsHiddenCheck;
  QPushButton* OkButton;
  QPushButton* CancelButton;

  // The chosen item of a group, -1 for none.
  static int ItemIndex(const QButtonGroup* group);
  static void SetItemIndex(QButtonGroup* group, int index);

  // Tests: instead of running modally, ShowBedManagerSettingDialog shows the dialog and hands
  // it here.
  static std::function<void(TBedManagerSettingDialog& dialog)> ModalHook;
};

// The dialog of the running call; null between calls.
extern TBedManagerSettingDialog* BedManagerSettingDialog;

// Shows the dialog over the settings; on "設定" the settings take the controls and
// "BackFileHidden" is stored at once; true then. Cancel changes nothing. The settings file is
// the caller's to write.
bool ShowBedManagerSettingDialog(TBedManagerSettingData& setting);
