#pragma once
// The summary window "集計": every boring's quantities of the take-off on three pages, the
// drilled lengths by boring kind, core, diameter, ground class and depth band with each kind's
// subtotal per hole ("ボーリング数量表"), the counts of soundings, site tests and samplings, and
// the counts of laboratory tests. The tables are written once before the window opens; the
// menu saves, prints or copies the table of the page shown.

#include <QDialog>
#include <QFontMetrics>

#include <functional>

#include "Accumulateboringtree.h"
#include "Accumulatesheetcommand.h"
#include "Accumulatetestsamplingtree.h"
#include "ZrFileDialogs.h"

class QLabel;
class QListWidget;
class QTabWidget;
class QWidget;
class TAccumulateData;
class TAdvPreviewDialog;
class TAdvStringGrid;
class TBedAccumulateSettingData;

class TAccumulateSumForm : public QDialog {
  Q_OBJECT
 public:
  // The document is not owned and must outlive the window.
  TAccumulateSumForm(QWidget* owner, TBedAccumulateSettingData* document);
  ~TAccumulateSumForm() override;

  // The boring table: hole rows from 5, the totals rows from firstTotalRow.
  void BuildBoringTable(int firstTotalRow);
  void WriteBoringHeaders(const TAccumulateBoringTreeNode& node, int row);
  void WriteBoringQuantities(const TAccumulateBoringTreeNode& node);
  // The borings whose holes end above their drilled length: listed beside the table and
  // printed after it.
  void WriteBoringUncountedNote();
  // The test and sampling table, boring rows from firstRow (counts always from row 5).
  void BuildTestSamplingTable(int firstRow);
  void WriteTestHeaders(const TAccumulateTestSamplingTreeNode& node, int row);
  void WriteSamplingHeaders(const TAccumulateTestSamplingTreeNode& node, int row);
  void WriteTestCounts(const TAccumulateTestSamplingTreeNode& node);
  void BuildLaboTestTable(const TBedAccumulateSettingData& document);
  void WriteLaboTestHeaders(const TBedAccumulateSettingData& document);

  // Handlers.
  void FormShow();
  void mfSaveClick();
  void mfPrintClick();
  void meCopyClick();
  void mfCloseClick();

  QTabWidget* SumTab = nullptr;
  QWidget* BoringTab = nullptr;
  QWidget* TestSamplingTab = nullptr;
  QWidget* LaboTestTab = nullptr;
  TAdvStringGrid* BoringSumSheet = nullptr;
  // Beside the boring table: the borings with drilling below their last diameter record, which
  // the table does not count, one line each in a list of their own under a heading with their
  // number; hidden when there is none. Printed after the table, not saved.
  QWidget* BoringUncountedPane = nullptr;
  QLabel* BoringUncountedNote = nullptr;
  QListWidget* BoringUncountedList = nullptr;
  TAdvStringGrid* TestSamplingSumSheet = nullptr;
  TAdvStringGrid* LaboTestSumSheet = nullptr;
  TAdvPreviewDialog* BoringPreviewDialog = nullptr;
  TAdvPreviewDialog* TestSamplingPreviewDialog = nullptr;
  TAdvPreviewDialog* LaboTestPreviewDialog = nullptr;
  TSaveDialog SaveSheetDialog;
  TTableWindowMenu AccumulateSumMainMenu;

  TBedAccumulateSettingData* Document = nullptr;
  TAccumulateBoringTree BoringTree;
  TAccumulateTestSamplingTreeNode TestSamplingTree;
  // The boring kind whose quantities are being written (chooses the band list of the totals).
  int CurrentGroundType = 2;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The grid and preview of the page shown; false, with the message, for a page without one.
  bool ActiveSheet(TAdvStringGrid*& grid, TAdvPreviewDialog*& preview);
  int BoringCount() const;
  // The pixels a line of the marked-boring list has inside the pane's fixed width.
  int UncountedTextWidth() const;
};

// The line of a boring drilled below its last diameter record, by its number in the list (from
// 1) and its file: "12. B-1（B-1.xml） 17.92m"; empty for a boring without.
QString AccumulateUncountedLine(const TAccumulateData& data, int number);
// The same line as the pane shows it in `width` pixels of `metrics`: whole when it fits, else the
// number with the metres first and the name below, broken into lines that fit, each indented.
QString AccumulateUncountedPaneText(const TAccumulateData& data, int number, const QFontMetrics& metrics, int width);
// The heading of those lines with their count: "孔径記録より下（数量に含まず） 3本".
QString AccumulateUncountedHeading(int count);

// The angle class of a drilling angle in degrees.
QString AccumulateAngleClass(int angle);
// The boring table's subtotal of cell texts: each read as a number of two decimals (cells
// without one are skipped), in hundredths.
long long AccumulateCellHundredths(const QString& text, bool& ok);

// Sorts the document's records, builds the three tables and shows the window modally (its hook
// in tests), owned by `owner` or else the active window. False, with nothing shown, when the
// document holds no boring.
bool ShowAccumulateSum(TBedAccumulateSettingData* document, QWidget* owner = nullptr);
using TAccumulateSumHook = std::function<void(TAccumulateSumForm&)>;
TAccumulateSumHook SetAccumulateSumHook(TAccumulateSumHook hook);
// The window with its tables built, not shown (the bench and the tests).
void BuildAccumulateSumTables(TAccumulateSumForm& form);
