#include "Logviewerprinter.h"

#include "ZrFileDialogs.h"
#include "ZrMessage.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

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

TLogViewerPrinter* SetLogViewerPrinter(TLogViewerPrinter* printer) {
  TLogViewerPrinter* previous = Current();
  Current() = printer;
  return previous;
}

bool MatchPrinterPaperMode(TZrPageDevice& mode, int pageWidthFlag) {
  const int needed = NeededWidth(pageWidthFlag);
  const int current = HorizontalSize(mode) * 10;
  if (current == needed) return false;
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
    if (paper.Name != mode.FormName || paper.Width != x) found = 0;
    break;
  }
  if (found == needed) return false;
  SetStandardPaper(mode, needed);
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
  dialog.ConfirmOverwrite = false;
  if (!dialog.Execute()) return false;
  if (QFileInfo::exists(dialog.FileName) &&
      ShowPlatformMessage(dialog.FileName + u"は既に存在します。\n上書きしますか?"_s, QString(), TZrMsgButtons::YesNo,
                          TZrMsgIcon::Question) != ZrMsgYes)
    return false;
  LogViewerPrinter().SetOutputFileName(dialog.FileName);
  return true;
}
