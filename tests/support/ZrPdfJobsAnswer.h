#pragma once
// A print of several jobs into PDF files answered without windows: the printer layer without a
// printer (put in place for the object's life), the folder question answered with a folder and
// counted, and, when asked, the progress cancelled as the job of a given number starts. What
// the folder then holds is read from the disk.

#include "Logviewerprinter.h"
#include "ZrFileDialogs.h"

#include <QApplication>
#include <QDir>
#include <QProgressDialog>
#include <QStringList>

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
        if (auto* progress = qobject_cast<QProgressDialog*>(widget); progress && progress->isVisible()) progress->cancel();
    TLogViewerPrinter::SetOutputFileName(path);
  }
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
