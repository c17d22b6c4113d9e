// The grid's sizing by the mouse on the borders of its fixed cells, and a grid of its fixed
// rows alone.
#include "ZrAdvStringGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {
struct TSizedGrid {
  QWidget Window;
  TAdvStringGrid* Grid;
  TSizedGrid() {
    Window.resize(420, 240);
    auto* layout = new QVBoxLayout(&Window);
    Grid = new TAdvStringGrid(&Window);
    layout->addWidget(Grid);
    Grid->SetColCount(8);
    Grid->SetRowCount(12);
    for (int c = 0; c < 8; ++c) Grid->SetColWidth(c, 60);
    Window.show();
    (void)QTest::qWaitForWindowExposed(&Window);
    QApplication::processEvents();
  }
  QWidget* Area() const { return Grid->viewport(); }
  void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), QPointF(Area()->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(Area(), &event);
  }
  void Drag(QPoint from, QPoint to) {
    Send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    Send(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    Send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    QApplication::processEvents();
  }
  // The border right of the column in a row, below the row in a column, where the user sees it.
  QPoint RightBorder(int col, int row) const {
    const QRect r = Grid->CellRect(col, row);
    return {r.right() + 1, r.center().y()};
  }
  QPoint BottomBorder(int col, int row) const {
    const QRect r = Grid->CellRect(col, row);
    return {r.center().x(), r.bottom() + 1};
  }
  // The frozen views over the fixed bands, which must show the new sizes too.
  QList<QTableView*> FrozenViews() const { return Grid->findChildren<QTableView*>(); }
};
}  // namespace

TEST(GridSizing, DraggingAFixedBorderResizesThatColumnOrRowOnly) {
  struct Case {
    const char* Name;
    bool Cols, Rows;
    bool Scrolled;       // the cells scrolled sideways first
    bool ColumnBorder;   // true: right of column 2 in fixed row 0; false: below row 3 in column 0
    int Offset;          // where the press lands from the border (within the grip)
    bool InDataCell;     // the same border, pressed in a data row (or data column) instead
    int Grown;           // what the column or row gains; 0: nothing changes
  } cases[] = {
      {"column on the border", true, false, false, true, 0, false, 25},
      {"column just right of the border", true, false, false, true, 2, false, 25},
      {"column just left of the border", true, false, false, true, -2, false, 25},
      {"column after scrolling", true, false, true, true, 0, false, 25},
      {"row below the border", false, true, false, false, 1, false, 25},
      {"columns off", false, true, false, true, 0, false, 0},
      {"rows off", true, false, false, false, 0, false, 0},
      {"column border in a data row", true, true, false, true, 0, true, 0},
      {"row border in a data column", true, true, false, false, 0, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TSizedGrid g;
    g.Grid->Sizing.Cols = c.Cols;
    g.Grid->Sizing.Rows = c.Rows;
    if (c.Scrolled) g.Grid->SetLeftCol(2);
    QApplication::processEvents();
    const int section = c.ColumnBorder ? (c.Scrolled ? 3 : 2) : 3;
    const int before = c.ColumnBorder ? g.Grid->columnWidth(section) : g.Grid->rowHeight(section);
    QPoint at = c.ColumnBorder ? g.RightBorder(section, c.InDataCell ? 4 : 0) : g.BottomBorder(c.InDataCell ? 3 : 0, section);
    const QPoint shift = c.ColumnBorder ? QPoint(c.Offset, 0) : QPoint(0, c.Offset);
    at += shift;
    const QPoint by = c.ColumnBorder ? QPoint(25, 0) : QPoint(0, 25);
    g.Drag(at, at + by);
    const int after = c.ColumnBorder ? g.Grid->columnWidth(section) : g.Grid->rowHeight(section);
    EXPECT_EQ(after, before + c.Grown);
    // The neighbours keep their sizes, and the frozen views show what the cell area shows.
    EXPECT_EQ(c.ColumnBorder ? g.Grid->columnWidth(section + 1) : g.Grid->rowHeight(section + 1), before);
    for (QTableView* view : g.FrozenViews()) {
      const QHeaderView* header = c.ColumnBorder ? view->horizontalHeader() : view->verticalHeader();
      EXPECT_EQ(header->sectionSize(section), after);
    }
  }
}

TEST(GridSizing, ABorderShrinksToTheSmallestSectionAndShowsTheSplitCursor) {
  TSizedGrid g;
  g.Grid->Sizing.Cols = true;
  g.Grid->Sizing.Rows = true;
  const QPoint border = g.RightBorder(1, 0);
  g.Send(QEvent::MouseMove, border, Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(g.Area()->cursor().shape(), Qt::SplitHCursor);
  g.Send(QEvent::MouseMove, g.BottomBorder(0, 2), Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(g.Area()->cursor().shape(), Qt::SplitVCursor);
  g.Send(QEvent::MouseMove, g.Grid->CellRect(3, 4).center(), Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(g.Area()->cursor().shape(), Qt::ArrowCursor);

  const int current = g.Grid->Col();
  g.Drag(border, border - QPoint(200, 0));
  EXPECT_EQ(g.Grid->columnWidth(1), g.Grid->horizontalHeader()->minimumSectionSize());
  // A drag of a border is no click: the current cell stays.
  EXPECT_EQ(g.Grid->Col(), current);
}

TEST(GridSizing, AGridOfItsFixedRowsAloneHasNoCurrentCellAndNoSelectionText) {
  TSizedGrid g;
  g.Grid->SetCells(1, 0, u"項目"_s);
  g.Grid->SetCells(1, 3, u"古い行"_s);
  g.Grid->AllowNoDataRows = true;
  g.Grid->SetRowCount(0);
  EXPECT_EQ(g.Grid->RowCount(), 1);
  EXPECT_EQ(g.Grid->Row(), -1);
  EXPECT_EQ(g.Grid->Col(), -1);
  EXPECT_TRUE(g.Grid->selectedRanges().isEmpty());
  EXPECT_EQ(g.Grid->SelectionAsText(), QString());
  EXPECT_EQ(g.Grid->Cells(1, 0), u"項目"_s);

  // Keys, clicks and selections find no cell to move to.
  g.Grid->setFocus();
  for (const int key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Tab, Qt::Key_PageDown, Qt::Key_End})
    QTest::keyClick(g.Grid, static_cast<Qt::Key>(key));
  QTest::mouseClick(g.Area(), Qt::LeftButton, {}, g.Grid->CellRect(2, 0).center());
  QTest::mouseClick(g.Area(), Qt::LeftButton, {}, QPoint(100, 150));
  g.Grid->SetSelection({1, 1, 3, 2});
  g.Grid->SetColRow(1, 1);
  EXPECT_EQ(g.Grid->Row(), -1);
  EXPECT_EQ(g.Grid->RowCount(), 1);
  EXPECT_FALSE(g.Grid->EditMode());

  // Rows added again bring back a current cell, and the old row's text is gone.
  g.Grid->SetRowCount(5);
  EXPECT_EQ(g.Grid->Row(), 1);
  EXPECT_EQ(g.Grid->Col(), 1);
  EXPECT_EQ(g.Grid->Cells(1, 3), QString());

  // Without the switch a data row always stays.
  g.Grid->AllowNoDataRows = false;
  g.Grid->SetRowCount(1);
  EXPECT_EQ(g.Grid->RowCount(), 2);
}

// After an accepted edit the edited row alone is refit; other rows keep what they had, even
// where their texts would fit another height.
TEST(GridSizing, AnAcceptedEditRefitsItsOwnRowOnly) {
  TSizedGrid g;
  const int standard = g.Grid->verticalHeader()->defaultSectionSize();
  g.Grid->OnCellValidate = [](QObject*, int, int, QString& value, bool&) { value.replace(u'|', u'\n'); };
  g.Grid->SetCells(1, 2, u"二行の\nセル"_s);
  g.Grid->setRowHeight(3, 50);
  const auto type = [&g](int row, const QString& text) {
    g.Grid->SetColRow(1, row);
    g.Grid->SetEditMode(true);
    auto* edit = qobject_cast<QLineEdit*>(g.Grid->InplaceEditor());
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
    QApplication::processEvents();
  };
  type(1, u"a|b|c"_s);
  EXPECT_EQ(g.Grid->Cells(1, 1), u"a\nb\nc"_s);
  EXPECT_EQ(g.Grid->rowHeight(1), standard) << "refitting is off by default";

  g.Grid->AutoSizeEditedRow = true;
  type(1, u"a|b|c|d"_s);
  const int fourLines = g.Grid->rowHeight(1);
  EXPECT_GT(fourLines, standard);
  EXPECT_EQ(g.Grid->rowHeight(2), standard);
  EXPECT_EQ(g.Grid->rowHeight(3), 50);
  type(1, u"a|b"_s);
  EXPECT_GT(g.Grid->rowHeight(1), standard);
  EXPECT_LT(g.Grid->rowHeight(1), fourLines);
  type(1, u"one"_s);
  EXPECT_EQ(g.Grid->rowHeight(1), standard);
  // A refused edit changes no height.
  g.Grid->OnCellValidate = [](QObject*, int, int, QString&, bool& valid) { valid = false; };
  type(3, u"x"_s);
  EXPECT_EQ(g.Grid->rowHeight(3), 50);
}
