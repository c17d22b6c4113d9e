#pragma once
// The system's window placement record and the three calls around it, over QWidget geometry and
// the application's screens: which monitor lies nearest a point, what a window's placement is,
// and putting a window into a placement. The stored values and the fitting rule belong to the
// program settings (foundation/settings/Basicboringlogappsetting).

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstdint>

class QWidget;

// The ten stored members of a window's placement, in their stored order (pixels). The normal
// rectangle's right and bottom are exclusive, as in the stored values.
struct TZrWindowPlacement {
  std::int32_t Flags = 0;    // "wp_flags": 2 = restore to maximised
  std::int32_t ShowCmd = 1;  // "wp_show_cmd": 1 normal, 2 minimised, 3 maximised
  std::int32_t MinPosX = -1, MinPosY = -1;
  std::int32_t MaxPosX = -1, MaxPosY = -1;
  std::int32_t NormLeft = 0, NormTop = 0, NormRight = 0, NormBottom = 0;

  bool operator==(const TZrWindowPlacement&) const = default;
};

// The full bounds of the screen that holds the point, else of the one nearest to it; false when
// there is no screen.
bool ZrMonitorNearestTo(const QPoint& point, QRect& bounds);
// The window's placement: its normal rectangle and whether it is minimised or maximised; false
// (nothing filled) when there is no top-level window to ask.
bool ZrGetWindowPlacement(const QWidget* window, TZrWindowPlacement& placement);
// Puts the window at the normal rectangle and into the stored show state (the minimised and
// maximised positions are the window system's own).
void ZrSetWindowPlacement(QWidget* window, const TZrWindowPlacement& placement);

// A program's rule for a stored placement on a monitor's full bounds (the suite's fitting, or
// none); gives the placement to apply.
using TZrPlacementFit = TZrWindowPlacement (*)(const TZrWindowPlacement& placement, const QRect& monitor);
// The window system's keep-visible rule of its set-placement call: a rectangle that meets no
// screen's available area is moved into the nearest one (by the distance between the two
// rectangles; the first listed on a tie), its size kept where it fits and cut to the area where it
// does not. A rectangle that meets any area, and any rectangle when there are no areas, is kept.
QRect ZrKeepRectOnScreens(const QRect& rect, const QList<QRect>& availableAreas);
// A window's title bar kept within the mouse's reach: `client` is the window's client area,
// `frame` the margins its frame adds (title bar and borders), `minimum` the least client size the
// window takes. In the available area that holds the frame's top-left corner (else the nearest
// one), a frame whose corner lies in it and which is no larger than it keeps its place and size.
// Otherwise, side by side: a frame longer than the area is cut to it (not below the minimum) and
// starts where the area does, one starting before the area starts with it, and one starting past
// it ends with it. Gives the client area; with no areas, `client` as it is.
QRect ZrKeepFrameOnScreens(const QRect& client, const QMargins& frame, const QSize& minimum,
                           const QList<QRect>& availableAreas);
// The one apply step of a stored placement: on the screen nearest the normal rectangle's
// top-left corner, the placement through `fit` (null: as stored) is put on the window, its
// normal rectangle kept on the screens' available areas by ZrKeepRectOnScreens and then its
// frame, as the window has it at the call, by ZrKeepFrameOnScreens; the show state as stored (a
// maximised window keeps that rectangle as its normal one). A window not framed yet at the call
// (a window manager frames it after the first show) is kept on the screens once more when its
// frame first stands. Nothing happens without a window or a screen.
void ZrApplyWindowPlacement(QWidget* window, const TZrWindowPlacement& stored, TZrPlacementFit fit);
// A window's first place on a screen smaller than the window: its frame is cut to the available
// area of the window's screen (the primary one where it has none yet) and moved into it; a
// window that fits keeps its size and place. Nothing happens without a window or a screen.
void ZrBoundWindowToScreen(QWidget* window);
