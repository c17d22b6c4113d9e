#include "Varenformposcontrol.h"

#include <QScreen>
#include <QWidget>

namespace varen {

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
  const QRect mainFrame = main->frameGeometry();
  int left = mainFrame.left() + mainFrame.width();
  const int width = form->frameGeometry().width();
  if (const QScreen* screen = main->screen()) {
    const QRect monitor = screen->geometry();
    const int right = monitor.left() + monitor.width();
    if (left + width > right) left = right - width;
  }
  form->move(left, mainFrame.top() + 20);
}

}  // namespace varen
