#pragma once
// The working box: a small window without buttons that stays on top of the main window while a
// long piece of work runs on the main thread (importing photographs, reading or saving a core
// photo file). At most one is shown at a time; the program closes it when the work is done.

#include <QDialog>

class QLabel;
class QString;

class TVarenWaitingDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TVarenWaitingDialog(QWidget* owner = nullptr);

  QLabel* Label1;  // the one line of text, centred
};

// Lets pending events run, shows a new box with the caption and the text over the main window
// and lets events run again so that it paints before the caller goes on.
void ShowWorkingBox(const QString& caption, const QString& text);
// Closes and frees the box shown; nothing when none is shown.
void CloseWorkingBox();
// The box shown now, or none.
TVarenWaitingDialog* ShownWorkingBox();
