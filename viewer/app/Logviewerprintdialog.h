#pragma once
// The print dialog "印刷": the printer with its paper and orientation, the page range of one
// log, copies and collation, the title-block items to leave blank or black out, and the print
// stamp with its preview.

#include "Drawlog.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TBoringLogData;
class TLogStumpSetting;
class TLogViewerPrint;
class TLogViewerSettingData;

class TLogViewerPrintDialog : public QDialog {
  Q_OBJECT

 public:
  // The job and the document are null when every log is printed.
  TLogViewerPrintDialog(QWidget* owner, TLogViewerPrint* job, TDrawLog* drawer, TLogViewerSettingData* layout,
                        const TBoringLogData* doc, TBlankOption* blank);

  void InitStumpControls();
  void FormShow();
  // The OK check; true when the dialog may close.
  bool FormCloseQuery();
  void PrinterSetupButtonClick();
  void PrintAllRadioClick();
  void PrintSelectPageRadioClick();
  void UseStumpCheckClick();
  void TextComboChange();
  void CorrectButtonClick();
  void UpdatePrinterInfo();
  void DrawStumpPreview();
  void ApplySetting();

  QGroupBox* PrinterInfoGroup;
  QLabel* PrinterNameBox;
  QLabel* PaperSizeBox;
  QLabel* OrientationBox;
  QPushButton* PrinterSetupButton;
  QGroupBox* PrintRangeGroup;
  QRadioButton* PrintAllRadio;
  QRadioButton* PrintSelectPageRadio;
  QLabel* PageRangeLabel;
  QLineEdit* PageFromEdit;
  QLineEdit* PageToEdit;
  QGroupBox* PrintNumGroup;
  QSpinBox* CopiesUpDown;
  QCheckBox* CollateCheck;
  QGroupBox* BlankAnyInfoGroup;
  QRadioButton* NoBlankRadio;
  QRadioButton* FillBlackRadio;
  QRadioButton* WhiteSpaceRadio;
  QCheckBox* BlankSurveyCheck;
  QCheckBox* BlankProjectCheck;
  QCheckBox* BlankBoringCheck;
  QCheckBox* BlankAddressCheck;
  QCheckBox* BlankCoodinateCheck;
  QCheckBox* BlankAgencyCheck;
  QCheckBox* BlankCompanyCheck;
  QCheckBox* BlankNamesCheck;
  QGroupBox* StumpGroup;
  QCheckBox* UseStumpCheck;
  QComboBox* TextCombo;
  QLabel* PreviewImage;
  QPushButton* CorrectButton;
  QPushButton* OkButton;
  QPushButton* CancelButton;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TLogStumpSetting& Stumps();
  void FillCombo();
  TLogViewerPrint* FJob;
  TDrawLog* FDrawer;
  TLogViewerSettingData* FLayout;
  const TBoringLogData* FDoc;
  TBlankOption* FBlank;
  bool FShown = false;
};

// Shows the dialog for the job (or every log); on OK applies it and returns true.
bool ExecuteLogViewerPrintDialog(QWidget* owner, TLogViewerPrint* job, TDrawLog* drawer,
                                 TLogViewerSettingData* layout, const TBoringLogData* doc, TBlankOption* blank);
// Tests: called with the shown dialog instead of running it modally; its result is the
// dialog's (true for OK, which still passes FormCloseQuery).
using TLogViewerPrintDialogHook = std::function<bool(TLogViewerPrintDialog& dialog)>;
TLogViewerPrintDialogHook SetLogViewerPrintDialogHook(TLogViewerPrintDialogHook hook);
