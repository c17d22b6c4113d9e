#pragma once
// A print of several jobs into PDF files answered without windows: the printer layer without a
// printer (put in place for the object's life), the folder question answered with a folder and
// counted, and, when asked, the progress cancelled as the job of a given number starts (its
// picture written into ZR_SCREENSHOT_DIR when that is set). What the folder then holds is read
// from the disk.

#include "Logviewerprinter.h"
#include "ZrFileDialogs.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QProgressDialog>
#include <QStringList>

#include <gtest/gtest.h>

class TPdfJobsAnswer : public TLogViewerPrinter {
 public:
  // `cancelAtJob` counts from 1; 0 never cancels. An empty folder cancels the question.
  explicit TPdfJobsAnswer(QString folder, int cancelAtJob = 0) : FFolder(std::move(folder)), FCancelAt(cancelAtJob) {
    FPreviousPrinter = SetLogViewerPrinter(this);
    FPreviousHook = SetFolderBrowserHook([this](const QString&, QString& chosen) {
      ++FolderQuestions;
      Proposed = chosen;
      if (FFolder.isEmpty()) return false;
      chosen = FFolder;
      return true;
    });
  }
  ~TPdfJobsAnswer() override {
    SetFolderBrowserHook(FPreviousHook);
    SetLogViewerPrinter(FPreviousPrinter);
  }
  bool HasPrinter() const override { return false; }
  void SetOutputFileName(const QString& path) override {
    ++Jobs;
    Paths << path;
    if (Jobs == FCancelAt)
      for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* progress = qobject_cast<QProgressDialog*>(widget); progress && progress->isVisible()) {
          if (const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !shots.isEmpty())
            progress->grab().save(QDir(shots).filePath(QStringLiteral("pdf-jobs-progress.png")));
          progress->cancel();
        }
    TLogViewerPrinter::SetOutputFileName(path);
  }
  const QString& Folder() const { return FFolder; }
  // The files of the folder by name.
  QStringList Files() const { return QDir(FFolder).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

  int FolderQuestions = 0;
  QString Proposed;  // the folder the question proposed
  int Jobs = 0;      // the files set on the printer layer
  QStringList Paths;

 private:
  QString FFolder;
  int FCancelAt = 0;
  TLogViewerPrinter* FPreviousPrinter = nullptr;
  TZrFolderBrowserHook FPreviousHook;
};

// After a run of the jobs whose files are `expected` (in job order), cancelled as job `cancelAt`
// started (0: never): one folder question, the folder holding exactly the files of the jobs
// written (the cancelled one finished), each a PDF that pdfinfo reads, and the closing message
// alone among `messages`.
inline void ExpectPdfJobsLeft(const TPdfJobsAnswer& answer, const QStringList& expected, int cancelAt,
                              const QStringList& messages) {
  EXPECT_EQ(answer.FolderQuestions, 1);
  const int written = cancelAt == 0 ? static_cast<int>(expected.size()) : cancelAt;
  QStringList names = expected.mid(0, written);
  names.sort();
  EXPECT_EQ(answer.Files(), names);
  for (const QString& name : answer.Files()) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {QDir(answer.Folder()).filePath(name)});
    info.waitForFinished(60000);
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QStringLiteral("Pages:"))) << name.toStdString();
  }
  const QString closing =
      QString::number(written) + QStringLiteral("個のPDFファイルを") + answer.Folder() + QStringLiteral("に保存しました");
  EXPECT_EQ(messages, QStringList{cancelAt == 0 ? closing : QStringLiteral("印刷を中止しました。\n") + closing});
}

// The sources of twelve jobs, `prefix`01.xml to `prefix`11.xml and, in "other/", `prefix`01.xml
// again (relative paths), and in job order the PDF files they print to, the last one numbered.
inline void TwelveJobSources(const QString& prefix, QStringList& sources, QStringList& pdfs) {
  for (int i = 0; i < 12; ++i) {
    const QString name = prefix + QString::number(i == 11 ? 1 : i + 1).rightJustified(2, u'0');
    sources << (i == 11 ? QStringLiteral("other/") : QString()) + name + QStringLiteral(".xml");
    pdfs << name + (i == 11 ? QStringLiteral(" (2).pdf") : QStringLiteral(".pdf"));
  }
}
