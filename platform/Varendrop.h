#pragma once
// The drop target of a window: files dragged onto it from the file manager arrive as a list of
// full local paths, in the order dropped. Items that are no local file are left out; a drag
// that carries no local file is refused.

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

class QDragEnterEvent;
class QDragLeaveEvent;
class QDragMoveEvent;
class QDropEvent;
class QMimeData;


namespace varen {

class TDrop : public QObject {
  Q_OBJECT
 public:
  // Whether the window takes these paths; true to accept the drag.
  using TAcceptTest = std::function<bool(const QStringList& paths)>;
  using TDropHandler = std::function<void(const QStringList& paths)>;

  TDrop() = default;
  // Ends the registration.
  ~TDrop() override;

  // Makes the window a drop target with the two callbacks (a previous registration ends).
  void Register(QWidget* window, TAcceptTest accept, TDropHandler drop);
  QWidget* Window() const { return FWindow.data(); }

  // The local file paths of dragged data (text/uri-list), in order; empty when there is none.
  static QStringList DroppedPaths(const QMimeData* data);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The steps of a drag over the registered window, called by the event filter. The plain
  // ones ask the two callbacks; a drop utility with its own handlers replaces them.
  virtual void DragEnter(QDragEnterEvent* event);
  virtual void DragMove(QDragMoveEvent* event);
  virtual void DragLeave(QDragLeaveEvent* event);
  virtual void Drop(QDropEvent* event);

 private:
  void Unregister();

  QPointer<QWidget> FWindow;
  TAcceptTest FAccept;
  TDropHandler FDrop;
  Qt::DropAction FEffect = Qt::IgnoreAction;  // chosen when the drag entered
};

}  // namespace varen
