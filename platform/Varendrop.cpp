#include "Varendrop.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace varen {

TDrop::~TDrop() { Unregister(); }

void TDrop::Register(QWidget* window, TAcceptTest accept, TDropHandler drop) {
  Unregister();
  if (!window) return;
  FWindow = window;
  FAccept = std::move(accept);
  FDrop = std::move(drop);
  window->setAcceptDrops(true);
  window->installEventFilter(this);
}

void TDrop::Unregister() {
  if (FWindow) {
    FWindow->removeEventFilter(this);
    FWindow->setAcceptDrops(false);
  }
  FWindow = nullptr;
  FEffect = Qt::IgnoreAction;
}

QStringList TDrop::DroppedPaths(const QMimeData* data) {
  QStringList paths;
  if (!data || !data->hasUrls()) return paths;
  for (const QUrl& url : data->urls())
    if (url.isLocalFile() && !url.toLocalFile().isEmpty()) paths << url.toLocalFile();
  return paths;
}

bool TDrop::eventFilter(QObject* watched, QEvent* event) {
  if (watched != FWindow.data()) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::DragEnter:
      DragEnter(static_cast<QDragEnterEvent*>(event));
      return true;
    case QEvent::DragMove:
      DragMove(static_cast<QDragMoveEvent*>(event));
      return true;
    case QEvent::DragLeave:
      DragLeave(static_cast<QDragLeaveEvent*>(event));
      return true;
    case QEvent::Drop:
      Drop(static_cast<QDropEvent*>(event));
      return true;
    default:
      return QObject::eventFilter(watched, event);
  }
}

void TDrop::DragEnter(QDragEnterEvent* drag) {
  const QStringList paths = DroppedPaths(drag->mimeData());
  FEffect = (!paths.isEmpty() && FAccept && FAccept(paths)) ? Qt::LinkAction : Qt::IgnoreAction;
  if (FEffect == Qt::LinkAction) {
    drag->setDropAction(Qt::LinkAction);
    drag->accept();
  } else {
    drag->ignore();
  }
}

void TDrop::DragMove(QDragMoveEvent* drag) {
  if (FEffect == Qt::LinkAction) {
    drag->setDropAction(Qt::LinkAction);
    drag->accept();
  } else {
    drag->ignore();
  }
}

void TDrop::DragLeave(QDragLeaveEvent*) {}

void TDrop::Drop(QDropEvent* drop) {
  const QStringList paths = DroppedPaths(drop->mimeData());
  if (paths.isEmpty()) {
    drop->ignore();
    return;
  }
  if (FDrop) FDrop(paths);
  drop->setDropAction(FEffect);
  drop->accept();
}

}  // namespace varen
