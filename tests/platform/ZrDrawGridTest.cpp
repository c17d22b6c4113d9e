// The owner-drawn cell grid: cell geometry, choosing cells, scrolling and what it asks its
// owner to paint.
#include "ZrDrawGrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct DrawGrid : ::testing::Test {
  void SetUp() override {
    grid.SetDefaultColWidth(100);
    grid.SetDefaultRowHeight(50);
    grid.SetColCount(3);
    grid.SetRowCount(10);
    grid.resize(400, 200);
    grid.show();
    QApplication::processEvents();
  }
  TDrawGrid grid;
};

TEST_F(DrawGrid, CellsSitSideBySideWithOnePixelLinesBetween) {
  EXPECT_EQ(grid.CellRect(0, 0), QRect(0, 0, 100, 50));
  EXPECT_EQ(grid.CellRect(2, 1), QRect(202, 51, 100, 50));
  EXPECT_TRUE(grid.CellRect(3, 0).isEmpty());   // no fourth column
  EXPECT_TRUE(grid.CellRect(0, 10).isEmpty());  // no eleventh row
  int col = -1;
  int row = -1;
  ASSERT_TRUE(grid.MouseToCell(QPoint(203, 52), col, row));
  EXPECT_EQ(col, 2);
  EXPECT_EQ(row, 1);
  EXPECT_FALSE(grid.MouseToCell(QPoint(350, 10), col, row));  // right of the last column
}

TEST_F(DrawGrid, ChosenCellBecomesCurrentUnlessTheOwnerRefuses) {
  std::vector<QPoint> asked;
  bool allow = true;
  QObject::connect(&grid, &TDrawGrid::SelectCell, [&](int col, int row, bool* canSelect) {
    asked.emplace_back(col, row);
    *canSelect = allow;
  });
  EXPECT_TRUE(grid.ChooseCell(1, 2));
  EXPECT_EQ(grid.Col(), 1);
  EXPECT_EQ(grid.Row(), 2);
  allow = false;
  EXPECT_FALSE(grid.ChooseCell(2, 3));
  EXPECT_EQ(grid.Col(), 1);
  EXPECT_EQ(grid.Row(), 2);
  EXPECT_FALSE(grid.ChooseCell(5, 0));  // outside: not even asked
  EXPECT_EQ(asked, (std::vector<QPoint>{{1, 2}, {2, 3}}));

  grid.SetRowCount(0);  // one row stays, the current cell moves into it
  EXPECT_EQ(grid.RowCount(), 1);
  EXPECT_EQ(grid.Row(), 0);
}

TEST_F(DrawGrid, ArrowKeysMoveTheCurrentCellAndScrollItIntoView) {
  grid.setFocus();
  for (int i = 0; i < 6; ++i) {
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(&grid, &down);
  }
  EXPECT_EQ(grid.Row(), 6);
  EXPECT_GT(grid.TopRow(), 0);
  EXPECT_FALSE(grid.CellRect(0, 6).isEmpty());
  EXPECT_TRUE(grid.CellRect(0, 0).isEmpty());  // scrolled away
}

TEST_F(DrawGrid, OwnerPaintsEveryVisibleCellWithTheCurrentOneSelected) {
  std::vector<QPoint> painted;
  std::vector<QPoint> selected;
  bool canvas = true;
  QObject::connect(&grid, &TDrawGrid::DrawCell, [&](int col, int row, const QRect&, int state) {
    painted.emplace_back(col, row);
    if (state & gdSelected) selected.emplace_back(col, row);
    canvas = canvas && grid.Canvas() != nullptr;
  });
  grid.SetCurrent(2, 1);
  grid.viewport()->grab();
  EXPECT_TRUE(canvas);
  EXPECT_EQ(selected, std::vector<QPoint>{QPoint(2, 1)});
  // Four rows are in view (one partly), three columns each.
  EXPECT_EQ(painted.size(), 12u);
  EXPECT_EQ(grid.Canvas(), nullptr);
}

}  // namespace
