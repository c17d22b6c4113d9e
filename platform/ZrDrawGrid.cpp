/*
 * Maps between cells and viewport pixels from the top left visible cell and one fixed step per
 * column and row, the cell size plus its line. The scroll bars count cells, not pixels;
 * UpdateScrollBars fits their ranges to the counts and the viewport, and scrollContentsBy copies
 * their values back. Clicks and keys go through ChooseCell, which asks the owner, then SetCurrent,
 * which scrolls the cell into view and requests a repaint. Painting walks the visible cells and
 * hands each to the owner.
 */
#include "ZrDrawGrid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {

// The colour of the grid lines.
constexpr TColor kGridLineColor = 0xC0C0C0;

}  // namespace

TDrawGrid::TDrawGrid(QWidget* parent) : QAbstractScrollArea(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  viewport()->setAutoFillBackground(false);
  UpdateScrollBars();
}

void TDrawGrid::SetColCount(int count) {
  FColCount = std::max(1, count);
  // Going from 5 columns to 3 moves current column 4 to 2, without a SelectCell signal.
  FCol = std::min(FCol, FColCount - 1);
  UpdateScrollBars();
  Repaint();
}

void TDrawGrid::SetRowCount(int count) {
  FRowCount = std::max(1, count);
  FRow = std::min(FRow, FRowCount - 1);
  UpdateScrollBars();
  Repaint();
}

void TDrawGrid::SetDefaultColWidth(int width) {
  FColWidth = std::max(1, width);
  UpdateScrollBars();
  Repaint();
}

void TDrawGrid::SetDefaultRowHeight(int height) {
  FRowHeight = std::max(1, height);
  UpdateScrollBars();
  Repaint();
}

void TDrawGrid::SetColor(TColor color) {
  FColor = color;
  Repaint();
}

void TDrawGrid::SetCurrent(int col, int row) {
  if (col < 0 || col >= FColCount || row < 0 || row >= FRowCount) return;
  FCol = col;
  FRow = row;
  ScrollIntoView(col, row);
  Repaint();
}

bool TDrawGrid::ChooseCell(int col, int row) {
  if (col < 0 || col >= FColCount || row < 0 || row >= FRowCount) return false;
  bool canSelect = true;
  // The answer lives in a local variable that starts as true: without a handler the cell is
  // accepted, and a handler must answer before emit returns, so a queued connection would not do.
  emit SelectCell(col, row, &canSelect);
  if (!canSelect) return false;
  SetCurrent(col, row);
  return true;
}

void TDrawGrid::Repaint() { viewport()->update(); }

int TDrawGrid::VisibleCols() const {
  // Counts whole cells: 200 pixels at a step of 65 give 3. The minimum of 1 keeps paging and
  // scrolling moving in a tiny viewport.
  return std::max(1, viewport()->width() / (FColWidth + GridLineWidth()));
}

int TDrawGrid::VisibleRows() const {
  return std::max(1, viewport()->height() / (FRowHeight + GridLineWidth()));
}

void TDrawGrid::UpdateScrollBars() {
  // With 10 columns and 3 visible the last position is 7, showing columns 7 to 9.
  const int maxLeft = std::max(0, FColCount - VisibleCols());
  const int maxTop = std::max(0, FRowCount - VisibleRows());
  // Changing a bar scrolls (scrollContentsBy), so the wanted places are kept aside first.
  const int left = std::clamp(FLeftCol, 0, maxLeft);
  const int top = std::clamp(FTopRow, 0, maxTop);
  horizontalScrollBar()->setRange(0, maxLeft);
  horizontalScrollBar()->setPageStep(VisibleCols());
  horizontalScrollBar()->setValue(left);
  verticalScrollBar()->setRange(0, maxTop);
  verticalScrollBar()->setPageStep(VisibleRows());
  verticalScrollBar()->setValue(top);
  // A change of the horizontal bar also makes scrollContentsBy read the vertical bar's old value
  // into FTopRow, so both members are set again at the end.
  FLeftCol = left;
  FTopRow = top;
}

void TDrawGrid::ScrollIntoView(int col, int row) {
  // Scrolls no further than needed: with 3 columns visible from 0, column 5 moves the left column
  // to 3.
  if (col < FLeftCol) FLeftCol = col;
  else if (col >= FLeftCol + VisibleCols()) FLeftCol = col - VisibleCols() + 1;
  if (row < FTopRow) FTopRow = row;
  else if (row >= FTopRow + VisibleRows()) FTopRow = row - VisibleRows() + 1;
  UpdateScrollBars();
}

QRect TDrawGrid::CellRect(int col, int row) const {
  if (col < FLeftCol || col >= FColCount || row < FTopRow || row >= FRowCount) return QRect();
  const int x = (col - FLeftCol) * (FColWidth + GridLineWidth());
  const int y = (row - FTopRow) * (FRowHeight + GridLineWidth());
  // A cell cut by the viewport's edge still gets its full rectangle.
  if (x >= viewport()->width() || y >= viewport()->height()) return QRect();
  return QRect(x, y, FColWidth, FRowHeight);
}

bool TDrawGrid::MouseToCell(const QPoint& point, int& col, int& row) const {
  // Division truncates toward zero, so without this check a point at -10 would hit the first
  // visible cell.
  if (point.x() < 0 || point.y() < 0) return false;
  // A grid line belongs to the cell before it: at width 64, x = 64 is still the first visible
  // column. On failure col and row stay untouched.
  const int c = FLeftCol + point.x() / (FColWidth + GridLineWidth());
  const int r = FTopRow + point.y() / (FRowHeight + GridLineWidth());
  if (c >= FColCount || r >= FRowCount) return false;
  col = c;
  row = r;
  return true;
}

void TDrawGrid::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  painter.fillRect(viewport()->rect(), ZrColorToQColor(FColor));
  const int w = viewport()->width();
  const int h = viewport()->height();
  FCanvas = &painter;
  for (int row = FTopRow; row < FRowCount; ++row) {
    const int y = (row - FTopRow) * (FRowHeight + GridLineWidth());
    if (y >= h) break;
    for (int col = FLeftCol; col < FColCount; ++col) {
      const int x = (col - FLeftCol) * (FColWidth + GridLineWidth());
      if (x >= w) break;
      const QRect rect(x, y, FColWidth, FRowHeight);
      int state = 0;
      if (col == FCol && row == FRow) state = gdSelected | (hasFocus() ? gdFocused : 0);
      // Clipping keeps the owner's drawing off the neighbours and lines; save and restore drop the
      // clip and whatever pen or font the handler set.
      painter.save();
      painter.setClipRect(rect);
      emit DrawCell(col, row, rect, state);
      painter.restore();
      // This line also covers the corner below the cell, so the horizontal one needs just the
      // cell's width.
      painter.fillRect(QRect(x + FColWidth, y, GridLineWidth(), FRowHeight + GridLineWidth()),
                       ZrColorToQColor(kGridLineColor));
      painter.fillRect(QRect(x, y + FRowHeight, FColWidth, GridLineWidth()), ZrColorToQColor(kGridLineColor));
      if (state & gdFocused) {
        QPen pen(Qt::black, 1, Qt::DotLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // Drawn after the owner's painting so that it stays visible. A one-pixel outline covers
        // one pixel more than the rectangle's size, hence the -1.
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
      }
    }
  }
  FCanvas = nullptr;
}

void TDrawGrid::mousePressEvent(QMouseEvent* event) {
  // Comes before the button test, so a press of any button takes the focus.
  setFocus(Qt::MouseFocusReason);
  if (event->button() != Qt::LeftButton) return;
  int col = 0;
  int row = 0;
  if (MouseToCell(event->position().toPoint(), col, row)) ChooseCell(col, row);
}

void TDrawGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  emit DblClick();
}

void TDrawGrid::keyPressEvent(QKeyEvent* event) {
  int col = FCol;
  int row = FRow;
  switch (event->key()) {
    case Qt::Key_Left: col = std::max(0, col - 1); break;
    case Qt::Key_Right: col = std::min(FColCount - 1, col + 1); break;
    case Qt::Key_Up: row = std::max(0, row - 1); break;
    case Qt::Key_Down: row = std::min(FRowCount - 1, row + 1); break;
    case Qt::Key_PageUp: row = std::max(0, row - VisibleRows()); break;
    case Qt::Key_PageDown: row = std::min(FRowCount - 1, row + VisibleRows()); break;
    case Qt::Key_Home: col = 0; break;
    case Qt::Key_End: col = FColCount - 1; break;
    default: QAbstractScrollArea::keyPressEvent(event); return;
  }
  // At an edge the clamped key changes nothing and SelectCell is not emitted, whereas a click on
  // the current cell does emit it.
  if (col != FCol || row != FRow) ChooseCell(col, row);
}

void TDrawGrid::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // The number of visible cells depends on the viewport, so ranges and page steps are worked out
  // again.
  UpdateScrollBars();
}

void TDrawGrid::scrollContentsBy(int, int) {
  // The bar values are cell indexes, so the pixel distances passed in are ignored and the whole
  // area is repainted.
  FLeftCol = horizontalScrollBar()->value();
  FTopRow = verticalScrollBar()->value();
  Repaint();
}
