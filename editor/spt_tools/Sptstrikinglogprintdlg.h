#pragma once
// "打撃貫入曲線図の印刷": prints the blow-penetration curves of the borehole's standard
// penetration tests, ten charts to an A4 portrait page, on the printer or, without one, into a
// PDF file. Shows the printer, switches it to A4 portrait when the dialog opens, and offers the
// page range, the penetration unit and the treatment of tests that cross a layer boundary.

#include "Sptdata.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TBedEditSettingData;
class TBoringLogData;
class TSoilEditRadioGroup;

class TSPTStrikingLogPrintDialog : public QDialog {
  Q_OBJECT
 public:
  // The document is not owned; it must outlive the dialog.
  explicit TSPTStrikingLogPrintDialog(const TBoringLogData* document, QWidget* owner = nullptr);
  ~TSPTStrikingLogPrintDialog() override = default;

  QLabel* MessagePanel;
  QGroupBox* PrinterInfoGroup;
  QLabel* PrinterNameLabel;
  QLabel* PrinterNameBox;
  QLabel* PaperSizeLabel;
  QLabel* PaperSizeBox;
  QLabel* OrientationLabel;
  QLabel* OrientationBox;
  QPushButton* PrinterSetupButton;
  QGroupBox* PrintRangeGroup;
  QRadioButton* PrintAllRadio;
  QRadioButton* PrintSelectPageRadio;
  QLineEdit* PageFromEdit;
  QLabel* PageFromLabel;
  QLineEdit* PageToEdit;
  QLabel* PageToLabel;
  QLabel* PageRangeLabel;
  QGroupBox* PrintNumGroup;
  QLabel* CopiesLabel;
  // The copies' edit box and up-down in one.
  QSpinBox* CopiesUpDown;
  QCheckBox* CollateCheck;
  TSoilEditRadioGroup* UnitRadio;
  QGroupBox* MultiLayerGroup;
  QRadioButton* ShowEachRadio;
  QCheckBox* RejectOverlapStrikeCheck;
  QRadioButton* ShowOnlyRadio;
  QPushButton* OkButton;
  QPushButton* CancelButton;

  // Shows the three options of the settings and builds the working list: the document's
  // detail items that have records, or, when there is none, one item per SPT from its 10 cm
  // intervals. True when the list is not empty.
  bool SetData(const TBedEditSettingData& settings);
  // The options back into the settings.
  void StoreOptions(TBedEditSettingData& settings) const;

  // The page count, then the A4 portrait check of the printer, the copies and the printer
  // information.
  void FormShow();
  void PrinterSetupButtonClick();
  void PrintAllRadioClick();
  void PrintSelectPageRadioClick();
  // Checks the page range, then prints it and closes.
  void OkButtonClick();
  void UpdatePrinterInfo();

  const std::vector<TSPTDetail>& Tests() const { return FTests; }
  int PageCount() const { return FPageCount; }

  // Tests: instead of running modally, PrintSPTStrikingLog shows the dialog and hands it here.
  static std::function<void(TSPTStrikingLogPrintDialog& dialog)> ModalHook;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildControls();
  // The printer's job: false when it could not start (a message was shown).
  bool PrintPages(int firstPage, int lastPage);

  const TBoringLogData* FDocument;
  std::vector<TSPTDetail> FTests;
  int FPageCount = 0;
  bool FShown = false;
  // The document in the editor (settings' current path), for the proposed PDF file.
  QString FDocumentPath;
};

// The editor's curve print: nothing without a document; a message instead of the dialog when
// there is nothing to print; else the dialog, modally, its options written back into the
// settings however it closes.
void PrintSPTStrikingLog(const TBoringLogData* document, TBedEditSettingData& settings);
