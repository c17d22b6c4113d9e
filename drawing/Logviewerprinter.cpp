/*
 * Puts printer settings, the paper checks and PDF output behind one replaceable printer object.
 * LogViewerPrinter() hands out the object given to SetLogViewerPrinter or, while none is set, a
 * standard one that works on ZrPrinter(). The two paper checks change only the TZrPageDevice
 * record they are given; the caller reads it and writes it back. For PDF output TPdfJobs first
 * settles the file names in Ask, then Print sets one of them on the printer object before each job
 * and counts a file only when ZrPdfFilesWritten() has grown.
 */
#include "Logviewerprinter.h"

#include "ZrFileDialogs.h"
#include "ZrMessage.h"
#include "ZrPdfPrintFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

TLogViewerPrinter*& Current() {
  static TLogViewerPrinter* printer = nullptr;
  return printer;
}

int NeededWidth(int pageWidthFlag) { return pageWidthFlag == 1 ? 21000 : 29700; }

// The horizontal paper size in 0.1 mm.
int HorizontalSize(const TZrPageDevice& mode) {
  return mode.Orientation == 2 ? mode.PaperLength : mode.PaperWidth;
}

// Paper sizes are in 0.1 mm but needed is in 0.01 mm: 21000 gives 2100 wide and 2970 long, 29700
// gives 2970 by 4200. The form name is left to the caller.
void SetStandardPaper(TZrPageDevice& mode, int needed) {
  mode.Orientation = 1;
  mode.PaperNumber = needed == 21000 ? 9 : 8;
  mode.PaperLength = needed == 21000 ? 2970 : 4200;
  mode.PaperWidth = needed / 10;
}

}  // namespace

bool TLogViewerPrinter::HasPrinter() const { return ZrPrinter()->outputFormat() == QPrinter::NativeFormat; }

QString TLogViewerPrinter::PrinterName() const {
  const QString name = ZrPrinter()->printerName();
  return name.isEmpty() ? QStringLiteral("PDF") : name;
}

TZrPageDevice TLogViewerPrinter::DeviceMode() const { return ZrPageDeviceOf(*ZrPrinter()); }

void TLogViewerPrinter::SetDeviceMode(const TZrPageDevice& mode) {
  QPrinter* printer = ZrPrinter();
  QPageSize size = QPageSize(QPageSize::id(mode.PaperNumber));
  // Number 0, or a number Qt has no paper for, falls back to the sizes, which are in 0.1 mm: 2100
  // by 2970 becomes 210 by 297 mm.
  if (mode.PaperNumber == 0 || !size.isValid())
    size = QPageSize(QSizeF(mode.PaperWidth / 10.0, mode.PaperLength / 10.0), QPageSize::Millimeter);
  printer->setPageSize(size);
  printer->setPageOrientation(mode.Orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
}

int TLogViewerPrinter::Copies() const { return ZrPrinter()->copyCount(); }
void TLogViewerPrinter::SetCopies(int copies) { ZrPrinter()->setCopyCount(copies); }
bool TLogViewerPrinter::Collate() const { return ZrPrinter()->collateCopies(); }
void TLogViewerPrinter::SetCollate(bool collate) { ZrPrinter()->setCollateCopies(collate); }
void TLogViewerPrinter::SetTitle(const QString& title) { ZrPrinter()->setDocName(title); }
void TLogViewerPrinter::SetOutputFileName(const QString& path) { ZrPrinter()->setOutputFileName(path); }

bool TLogViewerPrinter::ExecuteSetupDialog(QWidget* owner) {
  QPrintDialog dialog(ZrPrinter(), owner);
  return dialog.exec() == QDialog::Accepted;
}

TLogViewerPrinter& LogViewerPrinter() {
  static TLogViewerPrinter standard;
  return Current() ? *Current() : standard;
}

// Ownership does not pass: the caller keeps the printer alive while it is set, and can put back
// the returned pointer, where null stands for the standard one.
TLogViewerPrinter* SetLogViewerPrinter(TLogViewerPrinter* printer) {
  TLogViewerPrinter* previous = Current();
  Current() = printer;
  return previous;
}

bool MatchPrinterPaperMode(TZrPageDevice& mode, int pageWidthFlag) {
  const int needed = NeededWidth(pageWidthFlag);
  const int current = HorizontalSize(mode) * 10;
  if (current == needed) return false;
  // A width of 2970 is met by A3 portrait and by A4 landscape alike, so for flag 1 both become A4
  // portrait, while a paper 2570 wide is merely wider than needed and stays.
  if (current < needed || (needed == 21000 && HorizontalSize(mode) == 2970)) {
    SetStandardPaper(mode, needed);
    return true;
  }
  return false;
}

bool MatchDialogPaperMode(TZrPageDevice& mode, int pageWidthFlag) {
  const int needed = NeededWidth(pageWidthFlag);
  const int x = HorizontalSize(mode);
  int found = x * 10;
  for (const TZrPaperInfo& paper : mode.Papers) {
    if (paper.Number != mode.PaperNumber) continue;
    // A listed paper that disagrees in name or width sets found to 0, which equals neither 21000
    // nor 29700 and so forces the standard paper below.
    if (paper.Name != mode.FormName || paper.Width != x) found = 0;
    break;
  }
  if (found == needed) return false;
  SetStandardPaper(mode, needed);
  // SetStandardPaper has changed the paper number, so this second search finds the name of the new
  // paper, not of the old one.
  for (const TZrPaperInfo& paper : mode.Papers) {
    if (paper.Number != mode.PaperNumber) continue;
    mode.FormName = paper.Name.left(32);
    break;
  }
  return true;
}

QString ProposedPdfName(const QString& title) {
  const QFileInfo info(title);
  QString name = info.fileName();
  const int dot = name.lastIndexOf(u'.');
  // A dot at the very start belongs to the name: "Log.1.txt" gives "Log.1.pdf", but ".log" gives
  // ".log.pdf".
  if (dot > 0) name = name.left(dot);
  name += u".pdf"_s;
  if (!title.contains(u'/')) return name;
  return QDir(info.path()).filePath(name);
}

bool AskPdfFile(const QString& title) {
  TSaveDialog dialog;
  dialog.DefaultExt = u"pdf"_s;
  dialog.Filter = u"PDFファイル(*.pdf)|*.pdf|すべてのファイル(*.*)|*.*"_s;
  dialog.FileName = ProposedPdfName(title);
  // The dialog's own overwrite question is switched off because the one below asks it; with both
  // on the user would answer twice.
  dialog.ConfirmOverwrite = false;
  if (!dialog.Execute()) return false;
  if (QFileInfo::exists(dialog.FileName) &&
      ShowPlatformMessage(dialog.FileName + u"は既に存在します。\n上書きしますか?"_s, QString(), TZrMsgButtons::YesNo,
                          TZrMsgIcon::Question) != ZrMsgYes)
    return false;
  LogViewerPrinter().SetOutputFileName(dialog.FileName);
  return true;
}

namespace {

// The folder the last print of several jobs went to, proposed again in the same run.
QString& LastPdfFolder() {
  static QString folder;
  return folder;
}

}  // namespace

void ForgetLastPdfFolder() { LastPdfFolder().clear(); }

namespace {

// "name.pdf" with " (n)" before the extension.
QString NumberedPdfName(const QString& name, int number) {
  const qsizetype dot = name.lastIndexOf(u'.');
  const QString stem = dot > 0 ? name.left(dot) : name;
  const QString extension = dot > 0 ? name.mid(dot) : QString();
  return stem + u" ("_s + QString::number(number) + u')' + extension;
}

// The files of the jobs in the folder: each title's name, numbered where an earlier job took it
// or, with `keep`, where a file of that name is there.
QStringList PdfFileNames(const QStringList& titles, const QDir& folder, bool keep) {
  QStringList names;
  QSet<QString> taken;
  for (const QString& title : titles) {
    const QString name = QFileInfo(ProposedPdfName(title)).fileName();
    QString chosen = name;
    // The number is added to the plain name each time, so numbers do not pile up. Two titles "A"
    // give "A.pdf" and "A (2).pdf"; with keep and those two files present they give "A (3).pdf"
    // and "A (4).pdf".
    for (int number = 2; taken.contains(chosen) || (keep && QFileInfo::exists(folder.filePath(chosen))); ++number)
      chosen = NumberedPdfName(name, number);
    taken.insert(chosen);
    names.append(chosen);
  }
  return names;
}

}  // namespace

TPdfJobs::TPdfJobs(QStringList titles, QWidget* owner) : FTitles(std::move(titles)), FOwner(owner) {}

bool TPdfJobs::Ask() {
  if (FTitles.isEmpty()) return true;
  // A single job leaves FFolder and FNames empty; Print has its own branch for it and does not
  // read them.
  if (FTitles.size() == 1) return AskPdfFile(FTitles.front());
  QString folder = LastPdfFolder();
  if (folder.isEmpty() && FTitles.front().contains(u'/')) folder = QFileInfo(FTitles.front()).path();
  if (folder.isEmpty()) folder = QDir::homePath();
  if (!ZrBrowseForFolder(FOwner, u"PDFファイルの保存先フォルダを選択してください"_s, folder)) return false;
  LastPdfFolder() = folder;
  const QDir dir(folder);
  QStringList names = PdfFileNames(FTitles, dir, false);
  int existing = 0;
  for (const QString& name : names) existing += QFileInfo::exists(dir.filePath(name)) ? 1 : 0;
  if (existing > 0) {
    const int answer = ShowPlatformMessage(
        QDir::toNativeSeparators(folder) + u"には同じ名前のファイルが"_s + QString::number(existing) +
            u"個あります。\n上書きしますか?\n（いいえ: 番号を付けた名前で保存します）"_s,
        QString(), TZrMsgButtons::YesNoCancel, TZrMsgIcon::Question);
    if (answer == ZrMsgCancel) return false;
    // On No the names are worked out again from the titles, this time stepping past the files in
    // the folder as well as past each other.
    if (answer != ZrMsgYes) names = PdfFileNames(FTitles, dir, true);
  }
  FFolder = folder;
  FNames = names;
  return true;
}

int TPdfJobs::Print(const std::function<bool(int)>& printJob) {
  if (FTitles.isEmpty()) return 0;
  // A job writes its file through the printer back end, whole or not at all, and says itself
  // why it could not; a job that returns true with no file written had nothing to print.
  if (FTitles.size() == 1) {
    const long long before = ZrPdfFilesWritten();
    return printJob(0) && ZrPdfFilesWritten() > before ? 1 : 0;
  }
  const QDir dir(FFolder);
  const int total = static_cast<int>(FTitles.size());
  QProgressDialog progress(u"PDFファイルを書き出しています"_s, u"キャンセル"_s, 0, total, FOwner);
  progress.setObjectName(u"PdfJobsProgress"_s);
  progress.setWindowTitle(u"印刷"_s);
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(0);
  progress.setAutoClose(false);
  progress.setAutoReset(false);
  int written = 0;
  bool failed = false;
  for (int i = 0; i < total; ++i) {
    progress.setLabelText(u"PDFファイルを書き出しています ("_s + QString::number(i + 1) + u" / "_s +
                          QString::number(total) + u")\n"_s + FNames[i]);
    // setValue lets a modal progress dialog process events, so a click on cancel is seen by the
    // test just below. A job already running is not interrupted.
    progress.setValue(i);
    if (progress.wasCanceled()) break;
    LogViewerPrinter().SetOutputFileName(dir.filePath(FNames[i]));
    const long long before = ZrPdfFilesWritten();
    if (!printJob(i)) {
      failed = true;
      break;
    }
    if (ZrPdfFilesWritten() > before) ++written;
  }
  // Read before close(), since closing a QProgressDialog also counts as cancelling and would make
  // a complete run look stopped.
  const bool cancelled = progress.wasCanceled();
  progress.setValue(total);
  progress.close();
  QString message = QString::number(written) + u"個のPDFファイルを"_s + QDir::toNativeSeparators(FFolder) +
                    u"に保存しました"_s;
  if (cancelled)
    message = u"印刷を中止しました。\n"_s + message;
  else if (failed)
    message = u"印刷を途中で終了しました。\n"_s + message;
  ShowPlatformMessage(message, QString(), TZrMsgButtons::Ok, failed ? TZrMsgIcon::Warning : TZrMsgIcon::Information);
  return written;
}

int PrintJobsToPdfFiles(const QStringList& titles, const std::function<bool(int)>& printJob, QWidget* owner) {
  TPdfJobs jobs(titles, owner);
  if (!jobs.Ask()) return -1;
  return jobs.Print(printJob);
}
