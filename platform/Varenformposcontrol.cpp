#include "Varenformposcontrol.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace varen {

namespace {

// The width of the form with its frame. At its first show the window system may not have
// framed it yet, its margins reading 0; the main window's, which it has framed, stand in for
// them then.
int FramedWidth(const QWidget* form, const QWidget* main, bool atShow) {
  const int framed = form->frameGeometry().width();
  if (!atShow || framed != form->width() || (form->windowFlags() & Qt::FramelessWindowHint)) return framed;
  return framed + main->frameGeometry().width() - main->width();
}

// Beside the main window, 20 pixels below its top, pulled left to end at the right edge of the
// main window's screen.
void PlaceBeside(QWidget* form, const QWidget* main, bool atShow) {
  const QRect mainFrame = main->frameGeometry();
  int left = mainFrame.left() + mainFrame.width();
  const int width = FramedWidth(form, main, atShow);
  const QScreen* screen = QGuiApplication::screenAt(mainFrame.center());
  if (!screen) screen = main->screen();
  if (screen) {
    const QRect monitor = screen->geometry();
    const int right = monitor.left() + monitor.width();
    if (left + width > right) left = right - width;
  }
  form->move(left, mainFrame.top() + 20);
}

// Places the form beside the main window again when it is first shown: only then does it have
// its frame and the width its layout takes, which the placing before the show could not know.
class TPlaceBesideAtShow : public QObject {
 public:
  TPlaceBesideAtShow(QWidget* form, const QWidget* main) : QObject(form), Main(main) { form->installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == parent() && event->type() == QEvent::Show) {
      watched->removeEventFilter(this);
      if (Main) PlaceBeside(static_cast<QWidget*>(watched), Main, true);
      deleteLater();
    }
    return false;
  }
  QPointer<const QWidget> Main;
};

}  // namespace

void TFormPosControl::Save(const QWidget* form) {
  if (!form) return;
  FLeft = form->x();
  FTop = form->y();
  FState = form->windowState();
}

void TFormPosControl::Restore(QWidget* form, bool besideMain, const QWidget* mainWindow) const {
  if (!form) return;
  if (IsStored()) {
    form->move(FLeft, FTop);
    form->setWindowState(FState);
    return;
  }
  if (!besideMain) return;
  const QWidget* main = mainWindow ? mainWindow : (form->parentWidget() ? form->parentWidget()->window() : nullptr);
  if (!main) return;
  PlaceBeside(form, main, false);
  if (form->isVisible()) return;
  for (QObject* child : form->children()) {
    if (auto* pending = dynamic_cast<TPlaceBesideAtShow*>(child)) {
      pending->Main = main;  // asked again before the show
      return;
    }
  }
  new TPlaceBesideAtShow(form, main);
}

}  // namespace varen
