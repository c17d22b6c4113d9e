#pragma once
// A window that takes files dragged onto it from the file manager, with four handlers that see
// the key state, the mouse point in screen coordinates and the drop effect, and hand out the
// dropped paths while the drag lasts. Built on varen::TDrop's event filter.

#include "Varendrop.h"

#include <QMimeData>
#include <QPointer>
#include <QStringList>

#include <functional>

class QDropEvent;

// The mouse buttons and modifier keys held during a drag.
struct TDropKeyState {
  Qt::MouseButtons Buttons;
  Qt::KeyboardModifiers Modifiers;
};

// Drag enter, drag over and drop: the key state, the point in screen coordinates and the drop
// effect (in and out); true lets the drag go on, false refuses it.
using TDropFileHandler = std::function<bool(TDropKeyState keys, int x, int y, Qt::DropActions& effect)>;
// Drag leave: true lets it go on.
using TDropLeaveHandler = std::function<bool()>;

class TVarenDropFile : public varen::TDrop {
  Q_OBJECT
 public:
  // The effect of a drag of files: copy and link (5).
  static constexpr Qt::DropActions kFileEffect = Qt::DropActions(Qt::CopyAction | Qt::LinkAction);

  TVarenDropFile() = default;
  ~TVarenDropFile() override;

  // Registers the window; a new registration always starts accepting drags, and `accept`
  // switches drags on or off when the registered window is registered again.
  void Register(QWidget* window, bool accept);
  // Replaces the four handlers (an empty one is not called).
  void SetHandlers(TDropFileHandler onDragEnter, TDropFileHandler onDragOver, TDropFileHandler onDrop,
                   TDropLeaveHandler onDragLeave);
  // Appends the dragged files' paths to `list` and returns the strings it then holds, those it
  // held before included: 0 (list untouched) outside a drag, -1 (list untouched) when the
  // dragged data has no file list.
  int GetDroppedFiles(QStringList& list) const;

  bool Accepting() const { return FAccept; }
  // Whether a drag's data is held (from drag enter or drop until drag leave or the drop's end).
  bool HoldsData() const { return !FData.isNull(); }
  // The effect decided when the drag entered (none when refused).
  Qt::DropActions Effect() const { return FStoredEffect; }

 protected:
  void DragEnter(QDragEnterEvent* event) override;
  void DragMove(QDragMoveEvent* event) override;
  void DragLeave(QDragLeaveEvent* event) override;
  void Drop(QDropEvent* event) override;

 private:
  TDropKeyState KeysOf(const QDropEvent* event) const;
  QPoint ScreenPointOf(const QDropEvent* event) const;
  // Accepts the event with an action the effect allows and the source offers, or ignores it.
  static void Answer(QDropEvent* event, Qt::DropActions effect);

  bool FAccept = false;
  QPointer<QMimeData> FData;
  Qt::DropActions FStoredEffect;
  TDropFileHandler FOnDragEnter;
  TDropFileHandler FOnDragOver;
  TDropFileHandler FOnDrop;
  TDropLeaveHandler FOnDragLeave;
};
