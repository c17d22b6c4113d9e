#pragma once
// Answers a dialog's modal run in a test: while alive, the hook runs as the dialog's modal run of
// every dialog of type D (which has a static ModalHook), and a dialog the hook left open is closed
// as by its close box. Runs counts the dialogs answered.

#include <QDialog>

#include <functional>

template <class D>
struct TModalAnswer {
  explicit TModalAnswer(std::function<void(D&)> hook) {
    D::ModalHook = [hook = std::move(hook), this](D& dialog) {
      ++Runs;
      if (hook) hook(dialog);
      if (dialog.isVisible()) dialog.done(QDialog::Rejected);
    };
  }
  ~TModalAnswer() { D::ModalHook = nullptr; }
  TModalAnswer(const TModalAnswer&) = delete;
  TModalAnswer& operator=(const TModalAnswer&) = delete;
  int Runs = 0;
};
