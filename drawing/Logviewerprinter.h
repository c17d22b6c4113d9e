#pragma once
// The printer as printing and its dialogs see it: device name, the paper with its number and
// orientation, the papers offered, copies, collation, the job title and, where no printer is
// set up, the PDF file a job writes. One layer over the program's printer (ZrPrinter()), so a
// test can put its own in place.

#include "ZrDrawPrinter.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

class TLogViewerPrinter {
 public:
  virtual ~TLogViewerPrinter() = default;

  // True when a real printer is set up; false when jobs are written to PDF files.
  virtual bool HasPrinter() const;
  virtual QString PrinterName() const;
  // Orientation, paper size and number, form name and the paper list.
  virtual TZrPageDevice DeviceMode() const;
  // Takes orientation and paper (by number when the printer knows it, else by size).
  virtual void SetDeviceMode(const TZrPageDevice& mode);
  virtual int Copies() const;
  virtual void SetCopies(int copies);
  virtual bool Collate() const;
  virtual void SetCollate(bool collate);
  virtual void SetTitle(const QString& title);
  // The PDF file of the next job (no printer set up).
  virtual void SetOutputFileName(const QString& path);
  // Reads the printer's state again (nothing to do over Qt's printer).
  virtual void Refresh() {}
  // The printer set-up dialog; true on OK.
  virtual bool ExecuteSetupDialog(QWidget* owner);
};

// The printer in use: the layer over ZrPrinter() unless a test set its own.
TLogViewerPrinter& LogViewerPrinter();
// Puts a printer in place (null: the layer over ZrPrinter()); returns the previous one.
TLogViewerPrinter* SetLogViewerPrinter(TLogViewerPrinter* printer);

// The paper check after the print dialog, on a device mode: the needed width is 21000 for page
// width flag 1, else 29700 (0.01 mm). A narrower paper becomes A4 (9) or A3 (8) portrait; a
// wider one only when it is A3-wide for a 210 mm page (then A4 portrait). True when the mode
// was changed.
bool MatchPrinterPaperMode(TZrPageDevice& mode, int pageWidthFlag);
// The print dialog's paper match: the paper list must confirm the current paper (same number,
// name and width); otherwise, or when the width is not the needed one, the mode becomes A4 or
// A3 portrait with the listed name of that paper. True when the mode was changed.
bool MatchDialogPaperMode(TZrPageDevice& mode, int pageWidthFlag);

// The PDF file proposed for a job title: its file name with the extension ".pdf", in the
// title's folder when it names one.
QString ProposedPdfName(const QString& title);
// Without a printer: asks for the PDF file of the next job (proposed from the title), with the
// overwrite question, and sets it on the printer layer. False when cancelled or not overwritten.
bool AskPdfFile(const QString& title);

// Without a printer, a print of several jobs into PDF files of one folder: asks once for the
// folder, names each file by its job's title (the name ProposedPdfName gives, " (2)", " (3)"
// added where two would collide), asks once whether files already there are replaced (else they
// are kept and the new ones numbered), shows the progress with a cancel button and ends with a
// message of how many files were written where. One job keeps its one file question
// (AskPdfFile). Each job prints its file through the printer back end, which gives it its name
// only when whole (TZrPdfPrintFile), so a cancel or a failure leaves no half-written file and
// the old file of that name as it was; the job itself says why it failed.
class TPdfJobs {
 public:
  explicit TPdfJobs(QStringList titles, QWidget* owner = nullptr);
  // The question: one job its file, several the folder. False when cancelled.
  bool Ask();
  // After Ask: prints each job with `printJob` (job index) onto the printer layer, whose file is
  // set: false when the job failed, which ends the run; true without a file written when the
  // job had nothing to print. The number of files written whole.
  int Print(const std::function<bool(int)>& printJob);

 private:
  QStringList FTitles;
  QWidget* FOwner;
  QString FFolder;
  QStringList FNames;
};
// Ask, then Print: the number of files written; -1 when the question was cancelled.
// The folder a print of several jobs proposes is the one the last such print went to; this
// forgets it, as a new run of the program would (tests).
void ForgetLastPdfFolder();
int PrintJobsToPdfFiles(const QStringList& titles, const std::function<bool(int)>& printJob, QWidget* owner = nullptr);
