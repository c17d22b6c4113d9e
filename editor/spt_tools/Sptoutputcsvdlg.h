#pragma once
// "標準貫入試験結果のエクスポート": writes the standard penetration tests of the borehole being
// edited to a comma-separated text file, one header line and one line per test, in the data
// organisation layout (depth range, optional 10 cm breakdown, N value, converted N value,
// remark), the data analysis layout (middle depth, converted N value, optional totals) or both
// side by side. CP932 without a byte-order mark, CR LF after every line.

#include "Sptdata.h"
#include "ZrFileDialogs.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <vector>

class QCheckBox;
class QGroupBox;
class QPushButton;
class TBoringLogData;
class TSoilEditRadioGroup;

// The converted N value of `blows` over `penetration` millimetres: "-" for no penetration;
// blows x 300 / penetration as a whole number from 10 up, else with one decimal, a ".0" dropped
// (7.0 gives 7, 9.96 gives 10.0).
QString ConvertedNText(int blows, int penetration);

class TSPTOutputCsvDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TSPTOutputCsvDialog(QWidget* owner = nullptr);
  ~TSPTOutputCsvDialog() override = default;

  QGroupBox* OutputForOrganizeGroup;
  QCheckBox* ForOrganizeCheck;
  QCheckBox* ExportBreakdownDataCheck;
  QCheckBox* LengthMustCheck;
  QCheckBox* ExportConvertedValueCheck;
  QGroupBox* OutputForAnalyzeGroup;
  QCheckBox* ForAnalyzeCheck;
  QCheckBox* ExportCountLengthCheck;
  TSoilEditRadioGroup* UnitRadio;
  QPushButton* ExportButton;
  QPushButton* CancelButton;
  TSaveDialog SaveCsvDialog;

  // Proposes "<document name>.txt" in the document's folder (nothing for an empty path) and
  // keeps the tests that have a start depth, a total blow count and a total penetration. True
  // when at least one is kept.
  bool SetData(const QString& path, const TBoringLogData* document);
  // Checks the layouts, asks for the file and writes it; the dialog closes on success only.
  void ExportButtonClick();

  // The organisation part of one line (depth range to remark).
  static QString MakeOrganizeLine(const TSPT& test, bool breakdown, bool lengthMust, bool converted, bool unitIsCm);
  // The analysis part of one line (middle depth, converted N value, optional totals).
  static QString MakeAnalyzeLine(const TSPT& test, bool countLength, bool unitIsCm);
  // The header line of the chosen layouts and options.
  static QString MakeHeaderLine(bool organize, bool breakdown, bool converted, bool analyze, bool countLength,
                                bool unitIsCm);

  const std::vector<TSPT>& Tests() const { return FTests; }

  // Tests: instead of running modally, ExportSPTData shows the dialog and hands it here.
  static std::function<void(TSPTOutputCsvDialog& dialog)> ModalHook;

 private:
  void BuildControls();
  // The whole file's bytes for the options shown.
  QByteArray FileBytes() const;

  std::vector<TSPT> FTests;
};

// The editor's SPT export: nothing without a document; a message instead of the dialog when
// no test can be exported; else the dialog, modally, for the document at `path`.
void ExportSPTData(const QString& path, const TBoringLogData* document);
