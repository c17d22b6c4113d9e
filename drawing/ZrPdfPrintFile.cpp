#include "ZrPdfPrintFile.h"

#include "ZrMessage.h"
#include "ZrPdfTextMap.h"
#include "Zrsavebytempfile.h"

#include <QDir>
#include <QTemporaryFile>

using namespace Qt::Literals::StringLiterals;

namespace {

long long& WrittenCount() {
  static long long count = 0;
  return count;
}

// The reason the system gives for not writing into the folder of `path`, after a step that
// told none of its own; empty when it gives none.
QString RefusalOf(const QString& path) {
  const int error = ZrWriteRefusalOf(path);
  return error != 0 ? u": "_s + ZrSystemErrorText(error) : QString();
}

// The system's temporary folder as the user knows it (TMPDIR where it is set).
QString TempFolder() { return QDir::toNativeSeparators(QDir::tempPath()); }

}  // namespace

long long ZrPdfFilesWritten() { return WrittenCount(); }

TZrPdfPrintFile::TZrPdfPrintFile() = default;

TZrPdfPrintFile::~TZrPdfPrintFile() { Discard(); }

void TZrPdfPrintFile::Fail(const QString& reason, bool atStart, const QString& path) {
  FError = reason + u": "_s + (path.isEmpty() ? FTarget : path);
  FErrorNamesTarget = path.isEmpty();
  FFailedAtStart = atStart;
  Discard();
}

bool TZrPdfPrintFile::Begin(const QString& target) {
  Discard();
  FTarget = target;
  FError.clear();
  FSave = std::make_unique<TSaveByTempFile>();
  // The backup name of a PDF file may be another program's file.
  FSave->MakeBackup = false;
  if (!FSave->Prepare(target)) {
    Fail(FSave->LastError(), true);
    return false;
  }
  FPrint = std::make_unique<QTemporaryFile>(QDir(QDir::tempPath()).filePath(u"zrprint-XXXXXX.pdf"_s));
  if (!FPrint->open()) {
    // The temporary folder refused, not the target's: the reason names that folder.
    Fail(u"印刷用の一時ファイルを作成できません"_s + RefusalOf(FPrint->fileTemplate()), true, TempFolder());
    return false;
  }
  // The printer opens the file by its name; it is removed when the object goes.
  FPrint->close();
  return true;
}

QString TZrPdfPrintFile::PrintName() const { return FPrint ? FPrint->fileName() : QString(); }

bool TZrPdfPrintFile::Finish(const TZrShownGlyphs& shown) {
  if (!FSave || !FPrint) {
    Fail(u"印刷が始まっていません"_s, false);
    return false;
  }
  QByteArray bytes;
  if (!ZrReadPrintedPdf(FPrint->fileName(), shown, bytes)) {
    // A file cut short where the temporary folder had no room left (or could not be written)
    // says why, naming that folder: the target's disk may have room enough.
    const QString refusal = RefusalOf(FPrint->fileName());
    Fail(u"印刷したPDFファイルが完全ではありません"_s + refusal, false, refusal.isEmpty() ? QString() : TempFolder());
    return false;
  }
  FPrint.reset();
  if (!FSave->WriteTempFile(bytes) || !FSave->Commit()) {
    Fail(FSave->LastError(), false);
    return false;
  }
  FSave.reset();
  FError.clear();
  ++WrittenCount();
  return true;
}

void TZrPdfPrintFile::Discard() {
  FPrint.reset();
  if (FSave) FSave->DeleteTempFile();
  FSave.reset();
}

QString TZrPdfPrintFile::FailureText() const {
  // The target is named in the first line unless the reason's line names it.
  QString first = QDir::toNativeSeparators(FTarget) + u"の保存に失敗しました"_s;
  if (FFailedAtStart)
    first = FErrorNamesTarget || FError.isEmpty() ? u"印刷を開始できませんでした"_s
                                                  : QDir::toNativeSeparators(FTarget) + u"の印刷を開始できませんでした"_s;
  return FError.isEmpty() ? first : first + u'\n' + FError;
}
