// The window placement calls over QWidget geometry and the screens of the application.
#include "ZrWindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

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

}  // namespace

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

void ZrApplyWindowPlacement(QWidget* window, const TZrWindowPlacement& stored, TZrPlacementFit fit) {
  QRect monitor;
  if (!window || !ZrMonitorNearestTo(QPoint(stored.NormLeft, stored.NormTop), monitor)) return;
  ZrSetWindowPlacement(window, fit ? fit(stored, monitor) : stored);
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
