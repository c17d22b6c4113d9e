#pragma once
// The owner-drawn cell grid of the windows: equal cells of a default width and height, each
// painted by the owner through the DrawCell signal, one current cell chosen with the mouse or
// the arrow keys (announced by SelectCell, which may refuse it), and scrolling by whole rows
// and columns. It has no fixed rows or columns and no cell texts of its own.
//
// Cells are addressed column first. A cell rectangle excludes the one-pixel grid lines right
// and below it; rectangles and mouse points are those of the cell area (the viewport). While
// DrawCell runs, Canvas() is the painter of the cell area; the handler paints the whole cell.
// Colours are 0x00BBGGRR values.

#include "ZrColor.h"

#include <QAbstractScrollArea>
#include <QRect>

class QPainter;

// The state flags DrawCell passes: the current cell is selected, and focused while the grid has
// the keyboard focus.
enum TGridDrawStateFlag : int {
  gdSelected = 1,
  gdFocused = 2,
};

class TDrawGrid : public QAbstractScrollArea {
  Q_OBJECT
 public:
  explicit TDrawGrid(QWidget* parent = nullptr);

  int ColCount() const { return FColCount; }
  int RowCount() const { return FRowCount; }
  // At least one column and one row stay; the current cell moves inside the new bounds.
  void SetColCount(int count);
  void SetRowCount(int count);
  int DefaultColWidth() const { return FColWidth; }
  int DefaultRowHeight() const { return FRowHeight; }
  void SetDefaultColWidth(int width);
  void SetDefaultRowHeight(int height);
  static constexpr int GridLineWidth() { return 1; }

  // The current (selected) cell; 0, 0 at start.
  int Col() const { return FCol; }
  int Row() const { return FRow; }
  // Makes the cell current without a SelectCell event (as a program sets Col and Row).
  void SetCurrent(int col, int row);
  // What a click on the cell does: SelectCell, then, unless refused, the cell becomes current.
  // False for a cell outside the grid or a refused one.
  bool ChooseCell(int col, int row);

  int TopRow() const { return FTopRow; }
  int LeftCol() const { return FLeftCol; }
  // Colour of the area outside the cells (clWindow unless set).
  TColor Color() const { return FColor; }
  void SetColor(TColor color);

  // The cell's rectangle in the cell area; empty for a cell outside the grid or scrolled away.
  QRect CellRect(int col, int row) const;
  // The cell under a point of the cell area; false outside every cell.
  bool MouseToCell(const QPoint& point, int& col, int& row) const;
  // The painter of the cell area while DrawCell runs; null otherwise.
  QPainter* Canvas() const { return FCanvas; }
  // Paints the cell area again.
  void Repaint();

 signals:
  void DrawCell(int col, int row, const QRect& rect, int state);
  void SelectCell(int col, int row, bool* canSelect);
  void DblClick();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  int VisibleCols() const;
  int VisibleRows() const;
  void UpdateScrollBars();
  void ScrollIntoView(int col, int row);

  int FColCount = 5;
  int FRowCount = 5;
  int FColWidth = 64;
  int FRowHeight = 24;
  int FCol = 0;
  int FRow = 0;
  int FTopRow = 0;
  int FLeftCol = 0;
  TColor FColor = clWindow;
  QPainter* FCanvas = nullptr;
};
