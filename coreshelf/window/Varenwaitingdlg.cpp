/*
 * Shows a small message window while the main thread is busy, and removes it afterwards.
 * ShowWorkingBox stores the window in ShownBox, from which the other two functions work; events
 * are pumped by hand because the caller's work keeps the event loop from running.
 */
#include "Varenwaitingdlg.h"

#include "Modaldlgutil.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {
// Becomes null by itself if the box is destroyed along with its owner, so CloseWorkingBox does not
// free it twice.
QPointer<TVarenWaitingDialog> ShownBox;

// The application's main window: the top-level main window shown, else none.
QWidget* MainForm() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->inherits("QMainWindow") && w->isVisible()) return w;
  return nullptr;
}
}  // namespace

TVarenWaitingDialog::TVarenWaitingDialog(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
  setWindowTitle(u"作業中"_s);
  setFont(ModalDialogFont());
  setFixedSize(277, 38);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 10, 0, 0);
  Label1 = new QLabel(u"画像ファイルの読み込み中"_s, this);
  Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  layout->addWidget(Label1);
}

void ShowWorkingBox(const QString& caption, const QString& text) {
  QApplication::processEvents();
  QWidget* owner = MainForm();
  auto* box = new TVarenWaitingDialog(owner);
  ShownBox = box;
  box->setWindowTitle(caption);
  box->Label1->setText(text);
  if (owner) box->move(owner->geometry().center() - QPoint(box->width() / 2, box->height() / 2));
  box->show();
  QApplication::processEvents();
}

void CloseWorkingBox() {
  if (!ShownBox) return;
  TVarenWaitingDialog* box = ShownBox;
  // Cleared before closing, so that ShownWorkingBox no longer reports a box on its way out.
  ShownBox = nullptr;
  box->close();
  delete box;
}

TVarenWaitingDialog* ShownWorkingBox() { return ShownBox; }
