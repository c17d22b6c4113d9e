#include "Varenadvanceddroputil.h"

#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QWidget>

TVarenDropFile::~TVarenDropFile() = default;

void TVarenDropFile::Register(QWidget* window, bool accept) {
  FData = nullptr;
  if (window && window == Window()) {
    FAccept = accept;
    return;
  }
  FAccept = false;
  FStoredEffect = {};
  varen::TDrop::Register(window, {}, {});
  FAccept = Window() != nullptr;
}

void TVarenDropFile::SetHandlers(TDropFileHandler onDragEnter, TDropFileHandler onDragOver,
                                 TDropFileHandler onDrop, TDropLeaveHandler onDragLeave) {
  FOnDragEnter = std::move(onDragEnter);
  FOnDragOver = std::move(onDragOver);
  FOnDrop = std::move(onDrop);
  FOnDragLeave = std::move(onDragLeave);
}

int TVarenDropFile::GetDroppedFiles(QStringList& list) const {
  if (FData.isNull()) return 0;
  const QStringList paths = DroppedPaths(FData.data());
  if (paths.isEmpty()) return -1;
  list << paths;
  return static_cast<int>(list.size());
}

TDropKeyState TVarenDropFile::KeysOf(const QDropEvent* event) const {
  return {event->buttons(), event->modifiers()};
}

QPoint TVarenDropFile::ScreenPointOf(const QDropEvent* event) const {
  const QPoint local = event->position().toPoint();
  return Window() ? Window()->mapToGlobal(local) : local;
}

void TVarenDropFile::Answer(QDropEvent* event, Qt::DropActions effect) {
  const Qt::DropActions offered = effect & event->possibleActions();
  Qt::DropAction action = Qt::IgnoreAction;
  if (offered.testFlag(event->proposedAction())) {
    action = event->proposedAction();
  } else {
    for (Qt::DropAction candidate : {Qt::CopyAction, Qt::LinkAction, Qt::MoveAction})
      if (offered.testFlag(candidate)) {
        action = candidate;
        break;
      }
  }
  if (action == Qt::IgnoreAction) {
    event->ignore();
    return;
  }
  event->setDropAction(action);
  event->accept();
}

void TVarenDropFile::DragEnter(QDragEnterEvent* event) {
  if (!FAccept || DroppedPaths(event->mimeData()).isEmpty()) {
    FStoredEffect = {};
    event->ignore();
    return;
  }
  FStoredEffect = kFileEffect;
  FData = const_cast<QMimeData*>(event->mimeData());
  Qt::DropActions effect = FStoredEffect;
  if (FOnDragEnter) {
    const QPoint p = ScreenPointOf(event);
    if (!FOnDragEnter(KeysOf(event), p.x(), p.y(), effect)) {
      event->ignore();
      return;
    }
  }
  Answer(event, effect);
}

void TVarenDropFile::DragMove(QDragMoveEvent* event) {
  Qt::DropActions effect = FStoredEffect;
  if (FOnDragOver) {
    const QPoint p = ScreenPointOf(event);
    if (!FOnDragOver(KeysOf(event), p.x(), p.y(), effect)) {
      event->ignore();
      return;
    }
  }
  Answer(event, effect);
}

void TVarenDropFile::DragLeave(QDragLeaveEvent*) {
  FData = nullptr;
  if (FOnDragLeave) FOnDragLeave();
}

void TVarenDropFile::Drop(QDropEvent* event) {
  // A drag refused when it entered never drops.
  if (!FAccept || FStoredEffect == Qt::DropActions() || DroppedPaths(event->mimeData()).isEmpty()) {
    FData = nullptr;
    event->ignore();
    return;
  }
  Qt::DropActions effect = FStoredEffect;
  FData = const_cast<QMimeData*>(event->mimeData());
  bool done = true;
  if (FOnDrop) {
    const QPoint p = ScreenPointOf(event);
    done = FOnDrop(KeysOf(event), p.x(), p.y(), effect);
  }
  FData = nullptr;
  if (done)
    Answer(event, FStoredEffect);
  else
    event->ignore();
}
