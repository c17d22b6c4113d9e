#pragma once
// What the dialog tests share: a dialog's modal run handed to a hook, the file dialogs and input
// boxes answered from queues, and a picture of a dialog kept where ZR_SHOT_DIR says.

#include "ZrFileDialogs.h"

#include <QApplication>
#include <QDir>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

// Runs the hook as the dialog's modal run for the life of the object.
template <class D>
struct TModalRun {
  explicit TModalRun(std::function<void(D&)> hook) { D::ModalHook = std::move(hook); }
  ~TModalRun() { D::ModalHook = nullptr; }
};

// While alive, every file dialog takes the next queued path (an empty one cancels) and every
// input box the next queued text (an empty one is the box's Cancel); the requests are kept.
class TDialogAnswers {
 public:
  TDialogAnswers() {
    FPreviousFile = SetFileDialogHook([this](const TZrFileDialogRequest& request, QString& fileName) {
      Requests.push_back(request);
      if (Files.isEmpty()) return false;
      const QString next = Files.takeFirst();
      if (next.isEmpty()) return false;
      fileName = next;
      return true;
    });
    FPreviousInput = SetInputBoxHook([this](const QString& caption, const QString& prompt, QString& value) {
      InputCaptions << caption;
      InputPrompts << prompt;
      if (Inputs.isEmpty()) return false;
      value = Inputs.takeFirst();
      return !value.isEmpty();
    });
  }
  ~TDialogAnswers() {
    SetFileDialogHook(FPreviousFile);
    SetInputBoxHook(FPreviousInput);
  }
  TDialogAnswers(const TDialogAnswers&) = delete;
  TDialogAnswers& operator=(const TDialogAnswers&) = delete;

  QStringList Files;
  QStringList Inputs;
  std::vector<TZrFileDialogRequest> Requests;
  QStringList InputCaptions;
  QStringList InputPrompts;

 private:
  TZrFileDialogHook FPreviousFile;
  TZrInputBoxHook FPreviousInput;
};

// With ZR_SHOT_DIR set, keeps a picture of the window there under the name.
inline void KeepShot(QWidget& window, const QString& name) {
  const QString folder = qEnvironmentVariable("ZR_SHOT_DIR");
  if (folder.isEmpty()) return;
  QApplication::processEvents();
  window.grab().save(QDir(folder).filePath(name));
}
