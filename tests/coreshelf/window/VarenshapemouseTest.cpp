// The frame mouse on a shape: the zone under the cursor and its cursor, drags of each kind
// from the press point, and the picture fit.
#include "Varendrawutil.h"
#include "Varenshapemouse.h"

#include "ZrShape.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A 200 x 100 shape at (100, 100), hovered at (x, y), pressed at the screen point (500, 500),
// then moved by (dx, dy): its bounds afterwards.
QRect DragFrom(int x, int y, int dx, int dy) {
  QWidget parent;
  TShape shape(&parent);
  shape.setGeometry(100, 100, 200, 100);
  TVarenShapeMouse mouse(&parent);
  // Hovers first, as a real mouse does, so the zone under (x, y) is already set when the button
  // goes down; before a move it is -1.
  mouse.ShapeMouseMove(&shape, {}, x, y, QPoint());
  mouse.ShapeMouseDown(&shape, Qt::LeftButton, {}, x, y, QPoint(500, 500));
  mouse.ShapeMouseMove(&shape, {}, x + dx, y + dy, QPoint(500 + dx, 500 + dy));
  mouse.ShapeMouseUp();
  return shape.geometry();
}

}  // namespace

TEST(VarenShapeMouse, ZonesSplitAtTheGrip) {
  // Zones count row by row: 0 to 2 along the top, 3 to 5 in the middle, 6 to 8 along the bottom.
  // On this 200 x 100 shape the left grip covers x 0 to 7, while the right one starts at 193,
  // because 200 - 8 = 192 still belongs to the middle.
  struct Case {
    int x, y, zone;
    Qt::CursorShape cursor;
  } cases[] = {
      {7, 50, 3, Qt::SizeHorCursor},   {8, 50, 4, Qt::SizeAllCursor},   {0, 0, 0, Qt::SizeFDiagCursor},
      {100, 7, 1, Qt::SizeVerCursor},  {199, 0, 2, Qt::SizeBDiagCursor}, {192, 50, 4, Qt::SizeAllCursor},
      {193, 50, 5, Qt::SizeHorCursor}, {0, 99, 6, Qt::SizeBDiagCursor}, {100, 93, 7, Qt::SizeVerCursor},
      {199, 99, 8, Qt::SizeFDiagCursor},
  };
  QWidget parent;
  TShape shape(&parent);
  shape.setGeometry(0, 0, 200, 100);
  TVarenShapeMouse mouse(&parent);
  EXPECT_EQ(mouse.Zone(), -1);
  for (const Case& c : cases) {
    mouse.ShapeMouseMove(&shape, {}, c.x, c.y, QPoint());
    EXPECT_EQ(mouse.Zone(), c.zone) << c.x << "," << c.y;
    EXPECT_EQ(shape.cursor().shape(), c.cursor) << c.x << "," << c.y;
  }
  // A shape narrower than twice the grip: the left column is tested first.
  EXPECT_EQ(mouse.ZoneAt(10, 100, 7, 50), 3);
}

TEST(VarenShapeMouse, DragsChangeTheBoundsFromThePress) {
  // The delta goes onto the edges that the pressed zone holds: the top-left corner moved by (20,
  // 10) gives 120, 110 and leaves 180 x 90. A side may shrink to 0, but a drag that would make it
  // negative is refused whole: 150 down from the top would leave 100 - 150 = -50, so the old
  // bounds stay.
  struct Case {
    const char* what;
    int x, y, dx, dy;
    QRect after;
  } cases[] = {
      {"move keeps the size", 100, 50, 30, -20, QRect(130, 80, 200, 100)},
      {"top edge down", 100, 2, 0, 99, QRect(100, 199, 200, 1)},
      {"top edge past the bottom stops", 100, 2, 0, 150, QRect(100, 100, 200, 100)},
      {"bottom edge up to nothing", 100, 98, 0, -100, QRect(100, 100, 200, 0)},
      {"right edge past the left stops", 198, 50, -250, 0, QRect(100, 100, 200, 100)},
      {"right edge to nothing", 198, 50, -200, 0, QRect(100, 100, 0, 100)},
      {"left edge", 2, 50, -10, 0, QRect(90, 100, 210, 100)},
      {"bottom-right corner", 198, 98, 20, 10, QRect(100, 100, 220, 110)},
      {"top-left corner", 2, 2, 20, 10, QRect(120, 110, 180, 90)},
  };
  for (const Case& c : cases) EXPECT_EQ(DragFrom(c.x, c.y, c.dx, c.dy), c.after) << c.what;
}

TEST(VarenShapeMouse, ReleaseEndsTheDrag) {
  QWidget parent;
  TShape shape(&parent);
  shape.setGeometry(100, 100, 200, 100);
  TVarenShapeMouse mouse(&parent);
  mouse.ShapeMouseMove(&shape, {}, 100, 50, QPoint());
  mouse.ShapeMouseDown(&shape, Qt::LeftButton, {}, 100, 50, QPoint(500, 500));
  EXPECT_EQ(mouse.Shape(), &shape);
  mouse.ShapeMouseUp();
  EXPECT_EQ(mouse.Shape(), nullptr);
  mouse.ShapeMouseMove(&shape, {}, 150, 50, QPoint(550, 500));  // hovering again: no move
  // A drag still running would have moved the left edge from 100 to 150.
  EXPECT_EQ(shape.geometry(), QRect(100, 100, 200, 100));
}

TEST(FitGraphic, SmallerRatioWins) {
  // 400 x 300 in 200 x 200 has the ratios 0.5 and 0.67; the smaller one gives 200 x 150.
  struct Case {
    int w, h, boxW, boxH;
    double scale;
    int fitW, fitH;
  } cases[] = {
      {400, 300, 200, 200, 0.5, 200, 150},
      {300, 400, 200, 200, 0.5, 150, 200},
      {0, 300, 200, 200, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // Starting at -1 shows that both sizes are written even for an image without width, where they
    // must become 0.
    int w = -1, h = -1;
    EXPECT_DOUBLE_EQ(FitGraphic(w, h, QImage(c.w, c.h, QImage::Format_RGB888), c.boxW, c.boxH), c.scale);
    EXPECT_EQ(w, c.fitW);
    EXPECT_EQ(h, c.fitH);
  }
}
