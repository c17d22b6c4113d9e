// The window placement calls over QWidget geometry and the screens of the application.
#include "ZrWindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QMetaObject>
#include <QObject>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace {

constexpr std::int32_t kShowNormal = 1, kShowMinimized = 2, kShowMaximized = 3, kMinimize = 6,
                       kShowMinNoActive = 7, kForceMinimize = 11;
constexpr std::int32_t kRestoreToMaximized = 2;

// The screen that holds the point, else the one nearest to it; null when there is none.
QScreen* NearestScreen(const QPoint& point) {
  QScreen* best = nullptr;
  qint64 bestDistance = std::numeric_limits<qint64>::max();
  for (QScreen* screen : QGuiApplication::screens()) {
    const QRect g = screen->geometry();
    if (g.contains(point)) return screen;
    const qint64 dx = point.x() < g.left() ? g.left() - point.x() : point.x() > g.right() ? point.x() - g.right() : 0;
    const qint64 dy = point.y() < g.top() ? g.top() - point.y() : point.y() > g.bottom() ? point.y() - g.bottom() : 0;
    const qint64 d = dx * dx + dy * dy;
    if (d < bestDistance) {
      bestDistance = d;
      best = screen;
    }
  }
  return best;
}

// The squared distance between two rectangles (0 when they meet).
qint64 RectDistance(const QRect& a, const QRect& b) {
  const qint64 dx = a.right() < b.left() ? qint64(b.left()) - a.right() : b.right() < a.left() ? qint64(a.left()) - b.right() : 0;
  const qint64 dy = a.bottom() < b.top() ? qint64(b.top()) - a.bottom() : b.bottom() < a.top() ? qint64(a.top()) - b.bottom() : 0;
  return dx * dx + dy * dy;
}

// The margins a window's frame adds around its client area: the title bar and the borders, as
// the window system drew them (none before it framed the window, or for a window without one).
QMargins FrameMargins(const QWidget* window) {
  const QRect frame = window->frameGeometry(), client = window->geometry();
  return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                  frame.bottom() - client.bottom());
}

// The available areas of every screen of the application.
QList<QRect> AvailableAreas() {
  QList<QRect> areas;
  for (const QScreen* screen : QGuiApplication::screens()) areas.append(screen->availableGeometry());
  return areas;
}

// A window placed before the window system framed it measured no frame: once the frame stands,
// its title bar and borders are kept on the screens as the frame really is, once; the watcher
// then goes. A window manager may frame the window around its client area without moving or
// resizing it, so the frame is looked for at the window's first paint and activation too, and
// the window is placed after that event, not inside it. A window never framed keeps it
// watching, at no cost but a look at each of those events.
class TKeepFrameOnceFramed : public QObject {
 public:
  static constexpr const char* kName = "ZrKeepFrameOnceFramed";
  explicit TKeepFrameOnceFramed(QWidget* window) : QObject(window), FWindow(window) {
    setObjectName(QString::fromLatin1(kName));
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != FWindow) return false;
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Paint:
      case QEvent::WindowActivate: break;
      default: return false;
    }
    const QMargins frame = FrameMargins(FWindow);
    if (frame.isNull()) return false;
    FWindow->removeEventFilter(this);
    QMetaObject::invokeMethod(
        this,
        [this, frame] {
          Keep(frame);
          deleteLater();
        },
        Qt::QueuedConnection);
    return false;
  }

 private:
  void Keep(const QMargins& frame) {
    if (FWindow->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    const QRect client = FWindow->geometry();
    const QRect kept = ZrKeepFrameOnScreens(client, frame, FWindow->minimumSize(), AvailableAreas());
    if (kept != client) FWindow->setGeometry(kept);
  }

 private:
  QWidget* FWindow;
};

}  // namespace

QRect ZrKeepRectOnScreens(const QRect& rect, const QList<QRect>& availableAreas) {
  const QRect* nearest = nullptr;
  qint64 best = std::numeric_limits<qint64>::max();
  for (const QRect& area : availableAreas) {
    if (area.isEmpty()) continue;
    if (area.intersects(rect)) return rect;
    const qint64 d = RectDistance(rect, area);
    if (d < best) {
      best = d;
      nearest = &area;
    }
  }
  if (!nearest) return rect;
  const int width = std::min(rect.width(), nearest->width());
  const int height = std::min(rect.height(), nearest->height());
  const int left = std::clamp(rect.left(), nearest->left(), nearest->left() + nearest->width() - std::max(width, 0));
  const int top = std::clamp(rect.top(), nearest->top(), nearest->top() + nearest->height() - std::max(height, 0));
  return QRect(left, top, width, height);
}

bool ZrMonitorNearestTo(const QPoint& point, QRect& bounds) {
  QScreen* screen = NearestScreen(point);
  if (!screen) return false;
  bounds = screen->geometry();
  return true;
}

void ZrSetWindowPlacement(QWidget* window, const TZrWindowPlacement& p) {
  window->setGeometry(QRect(p.NormLeft, p.NormTop, p.NormRight - p.NormLeft, p.NormBottom - p.NormTop));
  Qt::WindowStates state = window->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen);
  switch (p.ShowCmd) {
    case kShowMinimized:
    case kMinimize:
    case kShowMinNoActive:
    case kForceMinimize:
      state |= Qt::WindowMinimized;
      if (p.Flags & kRestoreToMaximized) state |= Qt::WindowMaximized;
      break;
    case kShowMaximized: state |= Qt::WindowMaximized; break;
    default: break;
  }
  window->setWindowState(state);
}

QRect ZrKeepFrameOnScreens(const QRect& client, const QMargins& frame, const QSize& minimum,
                           const QList<QRect>& availableAreas) {
  const QRect framed = client.marginsAdded(frame);
  const QPoint corner = framed.topLeft();
  const QRect* area = nullptr;
  qint64 best = std::numeric_limits<qint64>::max();
  for (const QRect& candidate : availableAreas) {
    if (candidate.isEmpty()) continue;
    if (candidate.contains(corner)) {
      area = &candidate;
      break;
    }
    const qint64 d = RectDistance(QRect(corner, QSize(1, 1)), candidate);
    if (d < best) {
      best = d;
      area = &candidate;
    }
  }
  if (!area) return client;
  // One side of the frame along one edge of the area: longer than the area, it is cut to it (not
  // below the window's least) and starts where the area does; starting before the area, it starts
  // with it; starting inside it, it stays.
  const auto side = [](int start, int length, int least, int areaStart, int areaLength, int& placed, int& kept) {
    kept = length > areaLength ? std::max(areaLength, least) : length;
    if (kept != length || start < areaStart) placed = areaStart;
    else if (start >= areaStart + areaLength) placed = std::max(areaStart, areaStart + areaLength - kept);
    else placed = start;
  };
  const QSize least = minimum.grownBy(frame);
  int left = 0, width = 0, top = 0, height = 0;
  side(framed.left(), framed.width(), least.width(), area->left(), area->width(), left, width);
  side(framed.top(), framed.height(), least.height(), area->top(), area->height(), top, height);
  return QRect(left, top, width, height).marginsRemoved(frame);
}

void ZrApplyWindowPlacement(QWidget* window, const TZrWindowPlacement& stored, TZrPlacementFit fit) {
  QRect monitor;
  if (!window || !ZrMonitorNearestTo(QPoint(stored.NormLeft, stored.NormTop), monitor)) return;
  TZrWindowPlacement placement = fit ? fit(stored, monitor) : stored;
  const QList<QRect> areas = AvailableAreas();
  const QRect normal(placement.NormLeft, placement.NormTop, placement.NormRight - placement.NormLeft,
                     placement.NormBottom - placement.NormTop);
  // Onto a screen, then with the title bar in reach: the frame measured as the window has it now.
  const QMargins frame = FrameMargins(window);
  const QRect kept = ZrKeepFrameOnScreens(ZrKeepRectOnScreens(normal, areas), frame, window->minimumSize(), areas);
  if (kept != normal) {
    placement.NormLeft = kept.left();
    placement.NormTop = kept.top();
    placement.NormRight = kept.left() + kept.width();
    placement.NormBottom = kept.top() + kept.height();
  }
  ZrSetWindowPlacement(window, placement);
  // Not framed yet (a window system draws the title bar after the first show): kept again once
  // it is, unless a watcher of an earlier apply is still waiting for that.
  if (frame.isNull() && !window->findChild<QObject*>(QString::fromLatin1(TKeepFrameOnceFramed::kName),
                                                  Qt::FindDirectChildrenOnly))
    new TKeepFrameOnceFramed(window);
}

bool ZrGetWindowPlacement(const QWidget* window, TZrWindowPlacement& placement) {
  if (!window || !window->isWindow()) return false;
  TZrWindowPlacement p;
  const Qt::WindowStates state = window->windowState();
  const QRect normal = window->normalGeometry().isValid() ? window->normalGeometry() : window->geometry();
  p.NormLeft = normal.left();
  p.NormTop = normal.top();
  p.NormRight = normal.left() + normal.width();
  p.NormBottom = normal.top() + normal.height();
  if (state & Qt::WindowMinimized) {
    p.ShowCmd = kShowMinimized;
    if (state & Qt::WindowMaximized) p.Flags = kRestoreToMaximized;
  } else if (state & Qt::WindowMaximized) {
    p.ShowCmd = kShowMaximized;
  } else {
    p.ShowCmd = kShowNormal;
  }
  placement = p;
  return true;
}

void ZrBoundWindowToScreen(QWidget* window) {
  if (!window) return;
  const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  // The title bar and the border beside the client area (none before the window system drew them).
  const QSize frame = window->frameGeometry().size() - window->size();
  const QSize room(std::max(area.width() - frame.width(), 1), std::max(area.height() - frame.height(), 1));
  if (window->width() > room.width() || window->height() > room.height())
    window->resize(window->size().boundedTo(room));
  const QRect placed = window->frameGeometry();
  const int left = std::clamp(placed.left(), area.left(), std::max(area.left(), area.left() + area.width() - placed.width()));
  const int top = std::clamp(placed.top(), area.top(), std::max(area.top(), area.top() + area.height() - placed.height()));
  if (left != placed.left() || top != placed.top()) window->move(left, top);
}
