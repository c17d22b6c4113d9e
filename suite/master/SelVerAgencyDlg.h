#pragma once
// "準拠する規格の選択": the guideline edition (agency and DTD version) the borehole follows and
// a log style that fits it. Ten editions in one radio group; below them one of two style
// groups, the 2015 styles for the two 4.00 editions and the old styles for the others.
//
// The three values: the target version (DTD version times 100: 400, 300, 210, 201, 200), the
// target agency (2 国土交通省, 3 農林水産省) and the log type (1, 2, 4 the old rock, soil and
// landslide styles; 8, 16, 32, 64, 128 the 2015 rock, soil all-core, soil SPT, landslide
// all-core and landslide SPT styles; 4098 any other).

#include <QDialog>
#include <QPointer>

#include <functional>

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QWidget;

class TSelectVersionAgencyDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TSelectVersionAgencyDialog(QWidget* owner = nullptr);

  QWidget* MainPanel;
  // "適用規格・バージョン": items 0 to 9, as VerAgencyButtons ids.
  QGroupBox* VerAgencyRadio;
  QButtonGroup* VerAgencyButtons;
  QWidget* LogPanel;
  // "柱状図様式", the 2015 styles (items 0 to 4) and the old styles (items 0 to 2); exactly
  // one of them shows once the dialog is set up.
  QGroupBox* Log2015RadioGroup;
  QButtonGroup* Log2015Buttons;
  QGroupBox* LogOldRadioGroup;
  QButtonGroup* LogOldButtons;
  QWidget* CommandPanel;
  QPushButton* OkButton;      // "設定"
  QPushButton* CancelButton;  // "キャンセル"

  // Chooses the edition item from agency and version and the style item from the log type.
  void SetupVersionAgency(int version, int agency, int logType);
  // The chosen values; nothing at all is written while no edition item is chosen.
  void GetVersionAgency(int& version, int& agency, int& logType) const;
  // A choice of edition item (by the user or by setup): shows the style group of its family and,
  // when the family changed, carries the chosen style over to it.
  void VerAgencyRadioClick();

  // The chosen item of each radio group, -1 for none; setting the edition item runs
  // VerAgencyRadioClick as the user's click does.
  int VerAgencyIndex() const;
  void SetVerAgencyIndex(int index);
  int Log2015Index() const;
  int LogOldIndex() const;

  // Tests: instead of running modally, SelectVersionAgency shows the dialog and hands it here.
  static std::function<void(TSelectVersionAgencyDialog& dialog)> ModalHook;
};

// The dialog of the running SelectVersionAgency, null otherwise.
extern QPointer<TSelectVersionAgencyDialog> SelectVersionAgencyDialog;

// Lets the user choose edition and log style; true when the dialog was closed with "設定",
// and only then are the three values overwritten.
bool SelectVersionAgency(int& version, int& agency, int& logType);

// The same dialog with its log-style part hidden: the edition alone. True when closed with
// "設定", and only then are version and agency overwritten.
bool SelectGuidelineEdition(int& version, int& agency);
