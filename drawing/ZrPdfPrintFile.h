#pragma once
// A print into a PDF file that takes the file's name only when it is whole. The job is printed
// into a private file of the system's temporary folder; at its end the text maps are repaired
// there and the file is read back whole by the PDF library (ZrReadPrintedPdf), and only then
// are its bytes saved over the target through a temporary file beside it (TSaveByTempFile,
// renamed into place in one step, no backup). Whatever fails on the way, the target keeps its
// old content byte for byte, no temporary file is left, and Error() says what failed with the
// system's reason and the path it belongs to (the target's, or the temporary folder's). The printer back end prints every PDF job this way;
// a program that paints on the printer itself uses the same object around its painter.

#include "ZrTextFace.h"

#include <QString>

#include <memory>

class QTemporaryFile;
class TSaveByTempFile;

class TZrPdfPrintFile {
 public:
  TZrPdfPrintFile();
  // An unfinished job is dropped (Discard).
  ~TZrPdfPrintFile();
  TZrPdfPrintFile(const TZrPdfPrintFile&) = delete;
  TZrPdfPrintFile& operator=(const TZrPdfPrintFile&) = delete;

  // Starts a job for `target`: the save's temporary file is made beside the target first (so a
  // read-only or missing folder refuses the job before anything is printed), then the private
  // file the printer writes. False, with Error(), when either cannot be made.
  bool Begin(const QString& target);
  // While a job runs: the file the printer is to write into.
  QString PrintName() const;
  const QString& Target() const { return FTarget; }
  bool Active() const { return FSave != nullptr; }
  // Ends the job: the printed file is repaired, read back whole and saved over the target. True
  // when the target now holds the job whole; either way the temporary files are gone.
  bool Finish(const TZrShownGlyphs& shown = {});
  // Ends the job with nothing saved (a cancelled or failed print): the temporary files are
  // removed and the target is not touched.
  void Discard();

  // What the last failed Begin or Finish could not do: the reason, then the path it belongs to
  // ("一時ファイルに書き込めません: ディスクの空き容量が足りません: /path/a.pdf"): the target, or the
  // system's temporary folder where that refused the printed file ("印刷用の一時ファイルを作成
  // できません: 読み取り専用の場所には書き込めません: /tmp"); empty after success.
  const QString& Error() const { return FError; }
  // The message of that failure for the user: after Begin "印刷を開始できませんでした" (the
  // target's "…の印刷を開始できませんでした" when Error() names the temporary folder), after
  // Finish the target's "…の保存に失敗しました", with Error() on the line below.
  QString FailureText() const;

 private:
  // `path` is where the reason belongs; empty: the target.
  void Fail(const QString& reason, bool atStart, const QString& path = QString());

  QString FTarget;
  QString FError;
  bool FErrorNamesTarget = true;
  bool FFailedAtStart = false;
  std::unique_ptr<TSaveByTempFile> FSave;
  std::unique_ptr<QTemporaryFile> FPrint;
};

// How many PDF files prints have written whole in this process so far (TZrPdfPrintFile::Finish
// succeeding): a print of several jobs tells by it a job that wrote its file from one that had
// nothing to print.
long long ZrPdfFilesWritten();
