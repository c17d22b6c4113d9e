#pragma once
// What every modal dialog of the programs shares: its font, and the run that is modal for the
// user and, in tests, shows the dialog and hands it to the dialog's hook instead.

#include <QApplication>
#include <QDialog>
#include <QFont>

#include <functional>

// IPAex Gothic 13 px, the dialogs' font.
QFont ModalDialogFont();

// Runs `dialog` modally; with `hook` set, shows it, lets it lay out and hands it to the hook.
// True when the dialog ended accepted.
template <class Dialog>
bool RunModalDialog(Dialog& dialog, const std::function<void(Dialog&)>& hook) {
  if (hook) {
    dialog.show();
    QApplication::processEvents();
    hook(dialog);
  } else {
    dialog.exec();
  }
  return dialog.result() == QDialog::Accepted;
}
