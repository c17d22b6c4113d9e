#pragma once
// A picture shown in a scroll box: zoom steps, conversions between picture units and screen
// pixels, fitting, centring, and dragging the picture with the mouse. Not a control itself: a
// companion object that a window owns and feeds with its image control's mouse events.
//
// The scroll box is a QScrollArea whose widget is a plain sheet holding the image control;
// scroll positions are its scroll bars' values. Mouse positions are screen coordinates (the
// event's global position): local ones move with the view while it scrolls.

#include "Varenbasicmouse.h"

#include <cstdint>
#include <memory>
#include <vector>

class QObject;
class QScrollArea;
class TZrImageControl;

namespace varen {

// Dragging a scroll box's content with the mouse.
class TMoveScrollBox : public TVarenBasicMouse {
 public:
  explicit TMoveScrollBox(QWidget* control = nullptr);
  ~TMoveScrollBox() override;

  void SetScrollBox(QScrollArea* scrollBox) { FScrollBox = scrollBox; }
  QScrollArea* ScrollBox() const { return FScrollBox; }

  // x, y: the cursor in screen coordinates. Remembers the scroll positions at the press.
  void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) override;
  // While pressed, each scroll position becomes its value at the press plus the press
  // coordinate minus the current one (the scroll bars clamp to their range).
  void MouseMove(Qt::KeyboardModifiers shift, int x, int y) override;

  // Forwards the control's press, move and release events (with their global positions) to
  // MouseDown, MouseMove and MouseUp.
  void AttachMouse(QWidget* control);

  int HorizontalPositionAtPress() const { return FHorzPosition; }
  int VerticalPositionAtPress() const { return FVertPosition; }

 protected:
  QScrollArea* FScrollBox = nullptr;  // not owned
  std::int32_t FHorzPosition = 0;
  std::int32_t FVertPosition = 0;

 private:
  std::unique_ptr<QObject> FForwarder;
};

class TScrollBoxImageControl : public TMoveScrollBox {
 public:
  explicit TScrollBoxImageControl(QWidget* control = nullptr);

  // Zoom steps in percent, ascending.
  void ResetZoomLevels();
  void SetZoomLevels(const std::vector<std::int32_t>& levels) { FZoomLevels = levels; }
  const std::vector<std::int32_t>& ZoomLevels() const { return FZoomLevels; }
  // The zoom in percent; nothing is redrawn.
  void SetZoom(std::uint32_t zoom) { FZoom = zoom; }
  std::uint32_t Zoom() const { return FZoom; }
  // Screen pixels per picture unit at zoom 100 become x / 25.4 * 100.
  void SetScale(double x);
  double Scale() const { return FScale; }

  // The first step above the zoom, the last one below it; unchanged when there is none.
  void ZoomIn();
  void ZoomOut();
  // The largest whole zoom that fits the picture into the view. A picture without size
  // leaves the zoom as it is.
  void FitZoom(int pictureWidth, int pictureHeight, int viewWidth, int viewHeight);

  // Picture units to screen pixels at the zoom.
  void DisplaySize(int width, int height, int& displayWidth, int& displayHeight) const;
  void PictureToDisplay(int x, int y, int& displayX, int& displayY) const;
  // Screen pixels to picture units; at zoom 0 the outputs are left as they are.
  void DisplayToPicture(int x, int y, int& pictureX, int& pictureY) const;
  // The picture point under the mouse (view coordinates) at the given scroll positions; at
  // zoom 0 the outputs are left as they are.
  void PictureAt(int mouseX, int mouseY, int horizontalPosition, int verticalPosition,
                 int& pictureX, int& pictureY) const;
  // The scroll positions that bring the picture point under the mouse.
  void ScrollFor(int mouseX, int mouseY, int pictureX, int pictureY, int& horizontalPosition,
                 int& verticalPosition) const;

  // Sizes the image control's picture to the display size and places the control on the scroll
  // box's sheet: centred (with its scroll position at 0) on a side shorter than the view, at 0
  // on a longer one.
  void Place(TZrImageControl* image, int displayWidth, int displayHeight, QScrollArea* scrollBox);

 private:
  std::vector<std::int32_t> FZoomLevels;
  std::uint32_t FZoom = 100;
  double FScale = 0.03779527559055118;  // 96 dpi over 0.01 mm
};

}  // namespace varen
