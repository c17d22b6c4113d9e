/*
 * Drives the grid through its setters, its events and simulated mouse and keyboard input, then
 * checks cell texts, selection, editors and painted pixels. Tests that need focus, clicks or
 * pixels build a visible window first, while those about data, merging or pasting work on a bare
 * grid. Handlers set on the grid choose editors and colours or record what it reports into local
 * variables, so they must be in place before the action under test. The setters address a cell by
 * column and then row, but several events pass the row first, so a handler's argument order has to
 * follow its own event.
 */
#include "ZrAdvStringGrid.h"
#include "ZrTestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <tuple>

using namespace Qt::Literals::StringLiterals;

namespace {
// A grid in a shown and activated window, since key presses, clicks and grabbed pictures depend on
// real focus and layout. Window is the parent of Grid and deletes it. The counts passed in include
// the fixed row and column.
struct TShownGrid {
  QWidget Window;
  TAdvStringGrid* Grid;
  TShownGrid(int cols, int rows) {
    Window.resize(520, 260);
    auto* layout = new QVBoxLayout(&Window);
    Grid = new TAdvStringGrid(&Window);
    layout->addWidget(Grid);
    Grid->SetColCount(cols);
    Grid->SetRowCount(rows);
    Window.show();
    Window.activateWindow();
    (void)QTest::qWaitForWindowActive(&Window);
    Grid->setFocus();
    QApplication::processEvents();
  }
  // An open editor takes the focus from the grid, so keys must go to whichever widget has it now.
  // Call this again for each key, because the key before may have opened or closed the editor.
  // With no focused widget it falls back to the grid.
  QWidget* Focused() const { return QApplication::focusWidget() ? QApplication::focusWidget() : Grid; }
  // CellRect() is in viewport coordinates, which is what the mouse helpers expect when given the
  // viewport.
  QPoint Centre(int col, int row) const { return Grid->CellRect(col, row).center(); }
};
}  // namespace

TEST(GridStandIn, FixedCellsAreInsideTheIndexSpaceButNeverCurrent) {
  TShownGrid g(5, 4);
  g.Grid->SetFixedRows(2);
  g.Grid->SetCells(0, 0, QStringLiteral("見出し"));
  EXPECT_EQ(g.Grid->Cells(0, 0), QStringLiteral("見出し"));
  // The second fixed row pushes the current cell down from row 1 to row 2, the first data row.
  EXPECT_EQ(g.Grid->Row(), 2);
  g.Grid->SetColRow(0, 0);
  // A request for a fixed cell is moved to the nearest data cell: (0, 0) becomes column 1, row 2.
  EXPECT_EQ(g.Grid->Col(), 1);
  EXPECT_EQ(g.Grid->Row(), 2);
  g.Grid->SetColRow(3, 3);
  // One click lands on a header row and one on the fixed column; the current cell must stay at (3,
  // 3) after both.
  QTest::mouseClick(g.Grid->viewport(), Qt::LeftButton, {}, g.Centre(2, 0));
  QTest::mouseClick(g.Grid->viewport(), Qt::LeftButton, {}, g.Centre(0, 3));
  EXPECT_EQ(g.Grid->Col(), 3);
  EXPECT_EQ(g.Grid->Row(), 3);
  g.Grid->SetSelection({0, 0, 4, 3});
  // The rectangle reads left, top, right, bottom. Its left and top edges are pulled in to the
  // first data cell, while the right and bottom ones already fit.
  EXPECT_EQ(g.Grid->Selection(), (TGridRect{1, 2, 4, 3}));

  // The counts never reach the fixed ones.
  g.Grid->SetRowCount(1);
  // One data row remains beside the two fixed ones, and below one data column beside the fixed
  // one, so the results are 3 and 2 whatever smaller count is asked for.
  EXPECT_EQ(g.Grid->RowCount(), 3);
  g.Grid->SetColCount(0);
  EXPECT_EQ(g.Grid->ColCount(), 2);
  int col = 0;
  int row = 0;
  // A point outside the cells gives -1 for both, not the nearest cell.
  g.Grid->MouseToCell(-5, -5, col, row);
  EXPECT_EQ(col, -1);
  EXPECT_EQ(row, -1);
}

TEST(GridStandIn, PasteLargerThanTheGridIsClipped) {
  // The grid has 5 columns and 4 rows, and the paste starts at Col, Row. In "too wide" four texts
  // start at column 3, so a and b land in columns 3 and 4 and the rest is dropped. With one right
  // fixed column, column 4 is out of reach and the paste ends at 3. A line break at the end of the
  // text adds no row.
  struct Case {
    const char* Name;
    int Col, Row, RightFixed;
    const char16_t* Text;
    TGridRect Expect;
  } cases[] = {
      {"fits", 1, 1, 0, u"a\tb\r\nc\td", {1, 1, 2, 2}},
      {"too wide", 3, 1, 0, u"a\tb\tc\td", {3, 1, 4, 1}},
      {"too tall", 1, 2, 0, u"a\nb\nc\nd\n", {1, 2, 1, 3}},
      {"both from the last cell", 4, 3, 0, u"a\tb\r\nc\td\r\n", {4, 3, 4, 3}},
      {"stops before a right fixed column", 2, 1, 1, u"a\tb\tc", {2, 1, 3, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TAdvStringGrid grid;
    grid.SetColCount(5);
    grid.SetRowCount(4);
    grid.SetFixedRightCols(c.RightFixed);
    // No real paste gives these values, so an event that does not fire fails the comparison.
    TGridRect done{-1, -1, -1, -1};
    grid.OnClipboardPasteDone = [&](QObject*, const TGridRect& r) { done = r; };
    QGuiApplication::clipboard()->setText(QString::fromUtf16(c.Text));
    // The paste starts at the top left of the selection, so a single selected cell is enough to
    // place a larger block.
    grid.SetSelection({c.Col, c.Row, c.Col, c.Row});
    grid.PasteSelectionFromClipboard();
    EXPECT_EQ(done, c.Expect);
    EXPECT_EQ(grid.RowCount(), 4);
    EXPECT_EQ(grid.ColCount(), 5);
    EXPECT_EQ(grid.Cells(c.Col, c.Row), QStringLiteral("a"));
    if (c.RightFixed) {
      EXPECT_EQ(grid.Cells(4, 1), QString());
    }
  }
}

// A selection copied and pasted elsewhere gives every cell back whole, line breaks, tabs and
// quotes included; a pasted cell's line breaks stay (as CR LF) only where the cell takes them.
TEST(GridStandIn, CopiedCellsPasteBackWholeAndLineBreaksFollowTheCell) {
  // Indexed by row, then column. The texts hold the characters that also separate cells and rows
  // on the clipboard, so copying has to quote them for a paste to tell the two apart.
  const QString cells[2][2] = {{u"one\r\ntwo\r\nthree"_s, u"say \"hi\""_s}, {u"tab\there"_s, u"\"A\"層"_s}};
  for (const bool takes : {true, false}) {
    SCOPED_TRACE(takes);
    TAdvStringGrid grid;
    grid.SetColCount(5);
    grid.SetRowCount(6);
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 2; ++c) grid.SetCells(1 + c, 1 + r, cells[r][c]);
    // Column 3 alone may take line breaks, and of the two cells pasted there the upper one has
    // some. That cell is therefore the one whose result depends on the loop variable.
    grid.OnCellTakesLineBreaks = [takes](int col, int) { return takes && col == 3; };
    grid.SetSelection({1, 1, 2, 2});
    grid.CopySelectionToClipboard();
    TGridRect done{-1, -1, -1, -1};
    grid.OnClipboardPasteDone = [&](QObject*, const TGridRect& r) { done = r; };
    grid.SetSelection({3, 3, 3, 3});
    grid.PasteSelectionFromClipboard();
    EXPECT_EQ(done, (TGridRect{3, 3, 4, 4})) << "two rows of two cells";
    // Where breaks are not allowed they are removed and nothing is put in their place, so the
    // words run together.
    EXPECT_EQ(grid.Cells(3, 3), takes ? cells[0][0] : u"onetwothree"_s);
    EXPECT_EQ(grid.Cells(4, 3), cells[0][1]);
    EXPECT_EQ(grid.Cells(3, 4), cells[1][0]);
    EXPECT_EQ(grid.Cells(4, 4), cells[1][1]);
    // Had the two breaks inside the first cell been read as row ends, text would have spilled down
    // to this row.
    EXPECT_EQ(grid.Cells(3, 5), QString()) << "no row from a line break";
  }
  // A spreadsheet's bare line feeds inside a quoted cell become the cell's CR LF.
  TAdvStringGrid grid;
  grid.SetColCount(3);
  grid.SetRowCount(4);
  grid.OnCellTakesLineBreaks = [](int, int) { return true; };
  TGridRect pasted;
  // PasteText() takes the text directly, without the clipboard, and hands back the filled
  // rectangle through its last argument.
  ASSERT_TRUE(grid.PasteText(u"\"a\nb\"\tc\n"_s, 1, 1, pasted));
  EXPECT_EQ(pasted, (TGridRect{1, 1, 2, 1}));
  EXPECT_EQ(grid.Cells(1, 1), u"a\r\nb"_s);
}

TEST(GridStandIn, RowsCarryTheirTextsCommentsAndMerges) {
  TAdvStringGrid grid;
  grid.SetColCount(4);
  grid.SetRowCount(6);
  // Each data row is labelled with its own number, so a text found later tells which row it came
  // from.
  for (int r = 1; r < 6; ++r) grid.SetCells(1, r, QString::number(r));
  grid.AddComment(2, 3, QStringLiteral("注"), 0x00FF00);
  grid.MergeCells(1, 4, 2, 2);
  // Two empty rows go in before row 2, so whatever was at row 2 or below moves down by two: the
  // comment from row 3 to 5 and the merged block from row 4 to 6.
  grid.InsertRows(2, 2);
  EXPECT_EQ(grid.RowCount(), 8);
  EXPECT_EQ(grid.Cells(1, 2), QString());
  EXPECT_EQ(grid.Cells(1, 5), QStringLiteral("3"));
  QString comment;
  EXPECT_TRUE(grid.IsComment(2, 5, comment));
  EXPECT_FALSE(grid.IsComment(2, 3, comment));
  EXPECT_TRUE(grid.IsBaseCell(1, 6));
  // The spans count the cells beyond the base cell, so a block of two by two reports 1 and 1.
  EXPECT_EQ(grid.CellSpanX(1, 6), 1);
  EXPECT_EQ(grid.CellSpanY(1, 6), 1);
  int bc = -1;
  int br = -1;
  // Any cell of a block leads back to its top left one: (2, 7) is the lower right cell of the
  // block that now starts at (1, 6).
  EXPECT_TRUE(grid.BaseCell(2, 7, bc, br));
  EXPECT_EQ(bc, 1);
  EXPECT_EQ(br, 6);

  grid.RemoveRows(7, 1);  // the block loses its second row
  EXPECT_EQ(grid.CellSpanX(1, 6), 1);
  // A vertical span of 0 means the block is one row high. It is still merged across two columns.
  EXPECT_EQ(grid.CellSpanY(1, 6), 0);
  grid.RemoveRows(6, 1);  // and with its base row, the block
  EXPECT_FALSE(grid.IsMergedCell(1, 6));
  EXPECT_FALSE(grid.IsMergedCell(2, 6));
  grid.RemoveRows(1, 100);  // one data row always stays
  // The request for 100 rows is cut short, leaving the fixed row and one data row.
  EXPECT_EQ(grid.RowCount(), 2);
  grid.RemoveRows(0, 1);  // the fixed row is not a data row
  EXPECT_EQ(grid.RowCount(), 2);
}

TEST(GridStandIn, KeysOfTheEditorReachTheGridsEvents) {
  TShownGrid g(5, 4);
  std::vector<std::pair<QObject*, int>> keys;
  // The key is passed by reference; this handler just notes it and lets the grid go on.
  g.Grid->OnKeyDown = [&](QObject* s, int& k, Qt::KeyboardModifiers) { keys.emplace_back(s, k); };
  g.Grid->SetColRow(2, 1);
  // A printable key on a closed cell opens the editor and becomes its first character.
  QTest::keyClick(g.Focused(), 'k');
  ASSERT_TRUE(g.Grid->EditMode());
  // With the editor open, Left moves inside the text, so editing goes on. Tab then stores the text
  // and moves to the next column.
  QTest::keyClick(g.Focused(), Qt::Key_Left);
  QTest::keyClick(g.Focused(), Qt::Key_Tab);
  EXPECT_FALSE(g.Grid->EditMode());
  EXPECT_EQ(g.Grid->Cells(2, 1), QStringLiteral("k"));
  EXPECT_EQ(g.Grid->Col(), 3);
  ASSERT_EQ(keys.size(), 3u);
  // The sender is the grid even for the keys that were pressed while the editor had the focus.
  for (const auto& k : keys) EXPECT_EQ(k.first, g.Grid);
  EXPECT_EQ(keys[1].second, Qt::Key_Left);
  EXPECT_EQ(keys[2].second, Qt::Key_Tab);

  // Escape drops what was typed.
  QTest::keyClick(g.Focused(), 'z');
  QTest::keyClick(g.Focused(), Qt::Key_Escape);
  EXPECT_FALSE(g.Grid->EditMode());
  // The cell was empty before the letter was typed, and Escape leaves it so.
  EXPECT_EQ(g.Grid->Cells(3, 1), QString());
}

TEST(GridStandIn, DownOnTheLastRowAppendsOnlyWhenAsked) {
  TShownGrid g(4, 3);
  std::vector<int> added;
  g.Grid->OnAutoAddRow = [&](QObject*, int count) { added.push_back(count); };
  // Row 2 is the last of three rows, so Down has nowhere to go unless a row is appended.
  g.Grid->SetColRow(1, 2);
  QTest::keyClick(g.Focused(), Qt::Key_Down);
  EXPECT_EQ(g.Grid->RowCount(), 3);
  g.Grid->Navigation.AppendOnArrowDown = true;
  QTest::keyClick(g.Focused(), Qt::Key_Down);
  EXPECT_EQ(g.Grid->RowCount(), 4);
  EXPECT_EQ(g.Grid->Row(), 3);
  // The event reports the new row count, 4, and not the number of rows added. A single entry also
  // shows that the first key press, before the switch was on, raised no event.
  EXPECT_EQ(added, std::vector<int>{4});
}

TEST(GridStandIn, SelectCellCanRefuseTheMove) {
  TShownGrid g(5, 4);
  g.Grid->SetColRow(1, 1);
  // The handler is asked about the target cell, and it answers for column 3 with no. The first
  // click therefore leaves the current cell at column 1.
  g.Grid->OnSelectCell = [](QObject*, int col, int, bool& can) { can = col != 3; };
  QTest::mouseClick(g.Grid->viewport(), Qt::LeftButton, {}, g.Centre(3, 2));
  EXPECT_EQ(g.Grid->Col(), 1);
  QTest::mouseClick(g.Grid->viewport(), Qt::LeftButton, {}, g.Centre(2, 2));
  EXPECT_EQ(g.Grid->Col(), 2);
  EXPECT_EQ(g.Grid->Row(), 2);
}

TEST(GridStandIn, DirectComboDropOpensTheListOnTheFirstClick) {
  TShownGrid g(5, 4);
  g.Grid->OnGetEditorType = [](QObject*, int col, int, TEditorType& t) {
    if (col == 2) t = edComboList;
  };
  int props = 0;
  // The grid asks for the list when it opens the editor, so the items are filled in here and not
  // in advance.
  g.Grid->OnGetEditorProp = [&](QObject* s, int, int) {
    ++props;
    static_cast<TAdvStringGrid*>(s)->ComboItems() = {QStringLiteral("有"), QStringLiteral("無")};
  };
  g.Grid->MouseActions.DirectComboDrop = true;
  QTest::mouseClick(g.Grid->viewport(), Qt::LeftButton, {}, g.Centre(2, 1));
  // Lets pending events run, so that the list has opened before it is looked at.
  QApplication::processEvents();
  auto* combo = qobject_cast<TGridCombo*>(g.Grid->InplaceEditor());
  ASSERT_NE(combo, nullptr);
  // This has to be checked before ComboIndex() is called below, because that call asks the
  // property handler too.
  EXPECT_EQ(props, 1);
  EXPECT_EQ(combo->count(), 2);
  EXPECT_TRUE(combo->view()->isVisible());
  // The popup is closed first and the choice then made in the combo itself; hiding the editor
  // stores the chosen text in the cell.
  combo->hidePopup();
  combo->setCurrentIndex(1);
  g.Grid->HideInplaceEdit();
  EXPECT_EQ(g.Grid->Cells(2, 1), QStringLiteral("無"));
  EXPECT_EQ(g.Grid->ComboIndex(2, 1), 1);
  // Column 1 has no drop-down, so it has no index, whatever text it holds.
  EXPECT_EQ(g.Grid->ComboIndex(1, 1), -1);
}

// The look of a sheet: two fixed header rows with a merged caption, a drop-down cell, a comment.
// With ZR_GRID_SHOT set the picture is written there for a look by eye.
TEST(GridStandIn, SheetShowsFixedRowsComboAndComment) {
  TShownGrid g(6, 7);
  g.Window.resize(560, 240);
  g.Grid->SetFixedRows(2);
  g.Grid->SetColWidth(0, 40);
  g.Grid->SetCells(1, 0, QStringLiteral("深度"));
  // The last two arguments are the block's width and height in cells, so the caption covers
  // columns 1 and 2 of the first row.
  g.Grid->MergeCells(1, 0, 2, 1);
  g.Grid->SetCells(1, 1, QStringLiteral("上端"));
  g.Grid->SetCells(2, 1, QStringLiteral("下端"));
  g.Grid->SetCells(3, 0, QStringLiteral("土質"));
  g.Grid->SetCells(3, 1, QStringLiteral("区分"));
  g.Grid->SetCells(4, 0, QStringLiteral("備考"));
  g.Grid->SetCells(4, 1, QStringLiteral("記事"));
  // Numbering starts at the first data row: row 2 shows 1 and row 6 shows 5.
  for (int r = 2; r < 7; ++r) g.Grid->SetCells(0, r, QString::number(r - 1));
  g.Grid->SetCells(1, 2, QStringLiteral("0.00"));
  g.Grid->SetCells(2, 2, QStringLiteral("1.20"));
  g.Grid->SetCells(3, 2, QStringLiteral("砂"));
  g.Grid->SetCells(4, 2, QStringLiteral("湧水あり"));
  g.Grid->AddComment(4, 2, QStringLiteral("孔内水位を確認"), 0x0000FF);
  // This event passes the row before the column, the reverse of OnGetEditorType below; swapping
  // them would centre two columns instead of the header rows.
  g.Grid->OnGetAlignment = [](QObject*, int row, int, TAlignment& h, TVAlignment& v) {
    if (row < 2) {
      h = taCenter;
      v = vtaCenter;
    }
  };
  g.Grid->OnGetEditorType = [](QObject*, int col, int, TEditorType& t) {
    if (col == 3) t = edComboList;
  };
  g.Grid->ComboItems() = {QStringLiteral("砂"), QStringLiteral("粘土"), QStringLiteral("礫")};
  g.Grid->SetColRow(3, 3);
  // Opened before the grab, so the picture includes the drop-down editor.
  g.Grid->SetEditMode(true);
  QApplication::processEvents();
  ASSERT_NE(qobject_cast<TGridCombo*>(g.Grid->InplaceEditor()), nullptr);

  const QImage shot = g.Window.grab().toImage();
  if (const char* path = std::getenv("ZR_GRID_SHOT")) shot.save(QString::fromLocal8Bit(path));
  // The comment mark sits in the cell's top right corner in the comment's colour (red).
  const QRect cell = g.Grid->CellRect(4, 2);
  // The cell rectangle is relative to the viewport but the picture is of the whole window, so the
  // point must be mapped. One pixel inwards from the corner lands within the mark.
  const QPoint mark = g.Grid->viewport()->mapTo(&g.Window, QPoint(cell.right() - 1, cell.top() + 1));
  // The grabbed picture counts device pixels while widget positions are logical ones. At a ratio
  // of 2 the point (100, 50) is pixel (200, 100) of the picture.
  const qreal dpr = shot.devicePixelRatio();
  const QColor pixel = shot.pixelColor(QPoint(int(mark.x() * dpr), int(mark.y() * dpr)));
  // The limits leave room for blending at the edge of the mark but still rule out white and grey,
  // which have a high green value.
  EXPECT_GT(pixel.red(), 200);
  EXPECT_LT(pixel.green(), 80);
  // A fixed cell is grey, a data cell white.
  const QPoint fixed = g.Grid->viewport()->mapTo(&g.Window, g.Grid->CellRect(0, 4).topLeft() + QPoint(3, 3));
  // Three pixels in from the corner keeps the sample off the border lines.
  const QPoint data = g.Grid->viewport()->mapTo(&g.Window, g.Grid->CellRect(5, 4).topLeft() + QPoint(3, 3));
  EXPECT_LT(shot.pixelColor(QPoint(int(fixed.x() * dpr), int(fixed.y() * dpr))).lightness(), 240);
  EXPECT_EQ(shot.pixelColor(QPoint(int(data.x() * dpr), int(data.y() * dpr))), QColor(Qt::white));
  // The variable's value is a time in milliseconds for which the window stays open.
  if (std::getenv("ZR_GRID_SHOT_HOLD")) QTest::qWait(std::atoi(std::getenv("ZR_GRID_SHOT_HOLD")));
}

// A sheet wider and longer than its window: the fixed header rows and the row-number column
// stay where they are while the cells scroll under them, and the mouse still finds them.
TEST(GridStandIn, FixedRowsAndColumnsStayInViewWhileTheGridScrolls) {
  // The columns add up to 40 + 11 * 90 = 1030 pixels in a window 520 wide, so there is room to
  // scroll sideways, and 40 rows do the same downwards.
  TShownGrid g(12, 40);
  g.Grid->SetFixedRows(2);
  g.Grid->SetColWidth(0, 40);
  for (int c = 1; c < 12; ++c) g.Grid->SetColWidth(c, 90);
  g.Grid->SetCells(1, 0, QStringLiteral("深度"));
  g.Grid->MergeCells(1, 0, 2, 1);
  for (int r = 2; r < 40; ++r) g.Grid->SetCells(0, r, QString::number(r - 1));
  g.Grid->MouseActions.RowSelect = true;
  QApplication::processEvents();
  EXPECT_EQ(g.Grid->FixedWidth(), 40);
  EXPECT_EQ(g.Grid->FixedHeight(), 44);

  // These rectangles are taken before scrolling, as the reference for the comparisons after it.
  const QRect corner = g.Grid->CellRect(0, 1);
  const QRect caption = g.Grid->CellRect(1, 0);
  const QRect rowHead = g.Grid->CellRect(0, 3);
  g.Grid->horizontalScrollBar()->setValue(g.Grid->horizontalScrollBar()->maximum());
  g.Grid->verticalScrollBar()->setValue(g.Grid->verticalScrollBar()->maximum());
  QApplication::processEvents();
  // The comparisons below would mean nothing if the grid had not scrolled, so the test stops here
  // in that case.
  ASSERT_GT(g.Grid->horizontalScrollBar()->value(), 0);
  ASSERT_GT(g.Grid->verticalScrollBar()->value(), 0);

  // The corner does not move; the header rows move only sideways, the fixed column only up.
  EXPECT_EQ(g.Grid->CellRect(0, 1), corner);
  EXPECT_EQ(g.Grid->CellRect(1, 0).top(), caption.top());
  EXPECT_LT(g.Grid->CellRect(1, 0).left(), caption.left());
  EXPECT_EQ(g.Grid->CellRect(0, 3).left(), rowHead.left());
  EXPECT_LT(g.Grid->CellRect(0, 3).top(), rowHead.top());

  // The mouse over the fixed bands finds the fixed cells, whatever lies scrolled beneath.
  const int lastRow = g.Grid->RowCount() - 1;
  // Taken after scrolling, because a row number moves up with its row and was out of view before.
  const QRect last = g.Grid->CellRect(0, lastRow);
  struct Probe {
    const char* Name;
    QPoint At;
    int Col, Row;
  } probes[] = {
      {"corner", corner.center(), 0, 1},
      {"row number of the last row", last.center(), 0, lastRow},
      {"header over the last column", QPoint(g.Grid->CellRect(11, 2).center().x(), caption.center().y()), 11, 0},
  };
  for (const auto& p : probes) {
    SCOPED_TRACE(p.Name);
    int col = -1;
    int row = -1;
    // Both values start at -1, which is also the answer for no cell, so a hit has to be written by
    // the call.
    g.Grid->MouseToCell(p.At.x(), p.At.y(), col, row);
    EXPECT_EQ(col, p.Col);
    EXPECT_EQ(row, p.Row);
    // A real click there reaches the cell area, not the view that shows the fixed cells.
    EXPECT_EQ(QApplication::widgetAt(g.Grid->viewport()->mapToGlobal(p.At)), g.Grid->viewport());
  }
  // On screen the fixed bands are grey, not the white data cells scrolled beneath them.
  const QImage shot = g.Window.grab().toImage();
  const qreal dpr = shot.devicePixelRatio();
  // Maps a viewport point into the window picture and scales it by the device pixel ratio.
  // Brightness is enough here, since white gives 255 and the grey of the fixed cells less than
  // 240.
  const auto lightness = [&](QPoint p) {
    const QPoint w = g.Grid->viewport()->mapTo(&g.Window, p);
    return shot.pixelColor(QPoint(int(w.x() * dpr), int(w.y() * dpr))).lightness();
  };
  EXPECT_LT(lightness(last.topLeft() + QPoint(3, 3)), 240);
  EXPECT_LT(lightness(QPoint(g.Grid->CellRect(11, 2).center().x(), corner.top() + 3)), 240);
  EXPECT_EQ(lightness(g.Grid->CellRect(11, lastRow).topLeft() + QPoint(3, 3)), 255);

  // A click on a row number still selects its row.
  QTest::mouseClick(g.Grid->viewport(), Qt::LeftButton, {}, last.center());
  // With row selection on, the selection runs from the first data column to the last; the fixed
  // column that was clicked is not part of it.
  EXPECT_EQ(g.Grid->Selection(), (TGridRect{1, lastRow, 11, lastRow}));


  // Moving the current cell to the first data column or row scrolls it out from under the bands.
  g.Grid->SetColRow(1, lastRow);
  QApplication::processEvents();
  // A cell can be inside the viewport and still be hidden by a fixed band, so being visible means
  // starting beyond the band's width, and for rows beyond its height.
  EXPECT_GE(g.Grid->CellRect(1, lastRow).left(), g.Grid->FixedWidth());
  g.Grid->SetColRow(5, 2);
  QApplication::processEvents();
  EXPECT_GE(g.Grid->CellRect(5, 2).top(), g.Grid->FixedHeight());
  int col = -1;
  int row = -1;
  const QPoint first = g.Grid->CellRect(5, 2).center();
  // The cell's centre must also lead back to the cell itself and not to a fixed cell drawn over
  // it.
  g.Grid->MouseToCell(first.x(), first.y(), col, row);
  EXPECT_EQ(col, 5);
  EXPECT_EQ(row, 2);
}

// A click on a row header selects its row; Shift+click and a drag from the header extend the
// whole-row selection from the row clicked first, as the item views' headers do.
TEST(GridStandIn, RowHeaderSelectionExtendsByShiftClickAndDrag) {
  TShownGrid g(4, 8);
  g.Grid->SetColWidth(0, 30);
  g.Grid->MouseActions.RowSelect = true;
  QApplication::processEvents();
  QWidget* area = g.Grid->viewport();
  // The position is worked out when the action runs, not when the table of cases is built.
  const auto header = [&g](int row) { return g.Grid->CellRect(0, row).center(); };
  // Four columns with one fixed leave 1..3 as the full width of a selected row.
  const auto rows = [](int top, int bottom) { return TGridRect{1, top, 3, bottom}; };
  // The cases share one grid and build on each other, so their order matters. The first click sets
  // row 2 as the anchor. Shift+click at 5 gives 2..5, and Shift+click at 1 gives 1..2 because the
  // anchor is still 2 and the earlier range is dropped.
  struct Case {
    const char* what;
    std::function<void()> act;
    TGridRect selected;
  } cases[] = {
      {"a click", [&] { QTest::mouseClick(area, Qt::LeftButton, {}, header(2)); }, rows(2, 2)},
      {"Shift+click below", [&] { QTest::mouseClick(area, Qt::LeftButton, Qt::ShiftModifier, header(5)); }, rows(2, 5)},
      {"Shift+click above the first row clicked",
       [&] { QTest::mouseClick(area, Qt::LeftButton, Qt::ShiftModifier, header(1)); }, rows(1, 2)},
      {"a drag up from a header",
       [&] {
         // The press makes row 6 the new anchor, so dragging up to row 3 selects 3..6 with the
         // edges in ascending order.
         QTest::mousePress(area, Qt::LeftButton, {}, header(6));
         QTest::mouseMove(area, header(3));
         QTest::mouseRelease(area, Qt::LeftButton, {}, header(3));
       },
       rows(3, 6)},
      {"a drag over the cells and past the last row",
       [&] {
         QTest::mousePress(area, Qt::LeftButton, {}, header(4));
         // A drag that began on a header goes on selecting whole rows after the pointer has moved
         // over the data cells.
         QTest::mouseMove(area, g.Grid->CellRect(2, 6).center());
         // Below the last row there is no cell under the pointer, and the selection ends at row 7.
         QTest::mouseMove(area, QPoint(header(7).x(), area->height() - 2));
         QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(header(7).x(), area->height() - 2));
       },
       rows(4, 7)},
      {"Shift+click after a cell click extends from the cell's row",
       [&] {
         // A click on a plain data cell moves the anchor as well, here back to row 2.
         QTest::mouseClick(area, Qt::LeftButton, {}, g.Centre(2, 2));
         QTest::mouseClick(area, Qt::LeftButton, Qt::ShiftModifier, header(4));
       },
       rows(2, 4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.act();
    EXPECT_EQ(g.Grid->Selection(), c.selected);
  }
  // A move with the button up after a header click selects nothing more.
  QTest::mouseClick(area, Qt::LeftButton, {}, header(3));
  QTest::mouseMove(area, header(6));
  // The button was released by the click, so the move that follows is no drag and the selection
  // stays at one row.
  EXPECT_EQ(g.Grid->Selection(), rows(3, 3));
}

TEST(GridStandIn, ReadOnlyRowSelectionSelectsWholeRowsAndEditsNothing) {
  TShownGrid g(4, 4);
  // Without fixed columns the data starts at column 0, so the selected row runs from 0 to 3.
  g.Grid->SetFixedCols(0);
  g.Grid->SetRowSelectReadOnly(true);
  g.Grid->SetCells(1, 2, u"a"_s);
  // A double click and typed text are two separate ways into the editor, and both have to be
  // refused while the click still makes the row current.
  QTest::mouseDClick(g.Grid->viewport(), Qt::LeftButton, {}, g.Centre(1, 2));
  QTest::keyClicks(g.Focused(), u"x"_s);
  EXPECT_FALSE(g.Grid->EditMode());
  EXPECT_EQ(g.Grid->Cells(1, 2), u"a"_s);
  EXPECT_EQ(g.Grid->Row(), 2);
  EXPECT_EQ(g.Grid->Selection(), (TGridRect{0, 2, 3, 2}));
  EXPECT_EQ(g.Grid->EditorTypeOf(1, 2), edNone);
}

TEST(GridStandIn, CheckBoxesFlipOnlyByTheUserInCellsThatTakeThem) {
  TShownGrid g(4, 4);
  // Whether a cell shows a box and whether the user may flip it are separate: AddCheckBox() puts
  // one at (2, 2), but row 2 gets no check-box editor.
  g.Grid->OnGetEditorType = [](QObject*, int, int row, TEditorType& editor) {
    editor = row == 1 ? edCheckBox : edNone;
  };
  std::vector<std::tuple<int, int, bool>> changes;
  g.Grid->OnCheckBoxChange = [&](QObject*, int col, int row, bool state) { changes.emplace_back(col, row, state); };
  g.Grid->AddCheckBox(1, 1, false);
  g.Grid->AddCheckBox(2, 2, false);
  g.Grid->AddCheckBox(2, 1, true);
  bool state = false;
  // The return value tells whether the cell has a box, while the state comes back through the
  // argument. Setting the state of a cell without a box fails as well.
  EXPECT_FALSE(g.Grid->GetCheckBoxState(3, 1, state));
  EXPECT_FALSE(g.Grid->SetCheckBoxState(3, 1, true));
  EXPECT_TRUE(g.Grid->SetCheckBoxState(2, 1, false));  // from code: no event
  EXPECT_TRUE(changes.empty());

  QTest::mouseClick(g.Grid->viewport(), Qt::LeftButton, {}, g.Centre(1, 1));
  QTest::mouseClick(g.Grid->viewport(), Qt::LeftButton, {}, g.Centre(2, 2));  // no check-box editor
  // Two clicks but one change: the box at (2, 2) ignored its click.
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0], std::make_tuple(1, 1, true));
  // The left side runs first and fills in state, so the right side reads the new value.
  EXPECT_TRUE(g.Grid->GetCheckBoxState(1, 1, state) && state);
  EXPECT_TRUE(g.Grid->GetCheckBoxState(2, 2, state) && !state);
  EXPECT_FALSE(g.Grid->EditMode());

  g.Grid->SetColRow(1, 1);
  // Space flips the box of the current cell, back to false after the click had set it.
  QTest::keyClick(g.Grid, Qt::Key_Space);
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[1], std::make_tuple(1, 1, false));
  g.Grid->RemoveCheckBox(1, 1);
  EXPECT_FALSE(g.Grid->HasCheckBox(1, 1));
}

TEST(GridStandIn, DropDownListOnACheckBoxCellNeverCoversTheBox) {
  TShownGrid g(3, 3);
  g.Grid->ComboItems() = {u"a"_s, u"b"_s};
  g.Grid->MouseActions.DirectComboDrop = true;
  g.Grid->OnGetEditorType = [](QObject*, int col, int, TEditorType& editor) {
    if (col == 1) editor = edComboList;
  };
  std::vector<bool> changes;
  g.Grid->OnCheckBoxChange = [&](QObject*, int, int, bool state) { changes.push_back(state); };
  g.Grid->AddCheckBox(1, 1, false);
  bool state = false;
  // DirectComboDrop would open a list on the first click of such a cell. The box takes precedence,
  // so the click flips it instead, and so does the next one when the cell is already current.
  QTest::mouseClick(g.Grid->viewport(), Qt::LeftButton, {}, g.Centre(1, 1));
  QTest::mouseClick(g.Grid->viewport(), Qt::LeftButton, {}, g.Centre(1, 1));  // current now
  EXPECT_FALSE(g.Grid->EditMode());
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
  g.Grid->SetColRow(1, 1);
  // The third flip leaves the box ticked. The attempt to open the editor from code that follows
  // must change neither the box nor the edit mode.
  QTest::keyClick(g.Grid, Qt::Key_Space);
  g.Grid->SetEditMode(true);
  EXPECT_FALSE(g.Grid->EditMode());
  EXPECT_TRUE(g.Grid->GetCheckBoxState(1, 1, state) && state);
  // A list cell without a box keeps its drop-down.
  g.Grid->SetColRow(1, 2);
  g.Grid->SetEditMode(true);
  EXPECT_TRUE(g.Grid->EditMode());
  EXPECT_NE(qobject_cast<TGridCombo*>(g.Grid->InplaceEditor()), nullptr);
}

TEST(GridStandIn, CanToggleKeepsTheBoxAndClickFollowsEachFlip) {
  TShownGrid g(3, 3);
  g.Grid->OnGetEditorType = [](QObject*, int col, int, TEditorType& editor) {
    editor = col == 1 ? edCheckBox : edNormal;
  };
  bool allow = false;
  std::vector<QString> events;
  // The handler reads allow at the time of the call, so the test can change the answer without
  // setting a new handler.
  g.Grid->OnCheckBoxCanToggle = [&](QObject*, int col, int row, bool& canToggle) {
    events.push_back(u"can %1,%2"_s.arg(col).arg(row));
    canToggle = allow;
  };
  g.Grid->OnCheckBoxChange = [&](QObject*, int, int, bool state) { events.push_back(u"change %1"_s.arg(state)); };
  g.Grid->OnCheckBoxClick = [&](QObject*, int, int, bool state) { events.push_back(u"click %1"_s.arg(state)); };
  g.Grid->AddCheckBox(1, 1, false);
  // Starts as true, so the first check for an unticked box passes only if the call really wrote
  // the state.
  bool state = true;

  QTest::mouseClick(g.Grid->viewport(), Qt::LeftButton, {}, g.Centre(1, 1));
  // After a refusal neither the change nor the click event follows the question.
  EXPECT_EQ(events, (std::vector<QString>{u"can 1,1"_s}));
  EXPECT_TRUE(g.Grid->GetCheckBoxState(1, 1, state) && !state);

  allow = true;
  events.clear();
  QTest::keyClick(g.Grid, Qt::Key_Space);
  // For a permitted flip the order is the question, the change and then the click. The last two
  // carry the new state, where 1 stands for true.
  EXPECT_EQ(events, (std::vector<QString>{u"can 1,1"_s, u"change 1"_s, u"click 1"_s}));
  EXPECT_TRUE(g.Grid->GetCheckBoxState(1, 1, state) && state);

  // A cell the form calls fixed keeps its box, whatever can-toggle would say.
  g.Grid->OnIsFixedCell = [](QObject*, int row, int col, bool& fixed) { fixed = row == 1 && col == 1; };
  events.clear();
  QTest::mouseClick(g.Grid->viewport(), Qt::LeftButton, {}, g.Centre(1, 1));
  // The fixed check comes first, so the can-toggle handler is not even asked.
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(g.Grid->GetCheckBoxState(1, 1, state) && state);
  EXPECT_EQ(g.Grid->EditorTypeOf(1, 1), edNone);
}

TEST(GridStandIn, PositiveFloatEditorTakesDigitsAndOnePointOnly) {
  TShownGrid g(3, 3);
  g.Grid->OnGetEditorType = [](QObject*, int, int, TEditorType& editor) { editor = edPositiveFloat; };
  std::vector<QString> validated;
  // Stands in for a form's own check: it records the text offered and accepts anything but an
  // empty one.
  g.Grid->OnCellValidate = [&](QObject*, int, int, QString& value, bool& valid) {
    validated.push_back(value);
    valid = !value.isEmpty();
  };
  g.Grid->SetCells(1, 1, u"3.00"_s);
  g.Grid->SetColRow(1, 1);
  g.Grid->SetEditMode(true);
  auto* edit = qobject_cast<QLineEdit*>(g.Grid->InplaceEditor());
  ASSERT_NE(edit, nullptr);
  edit->selectAll();
  // The minus, the second point and the letter are refused one by one, which leaves 1.25.
  QTest::keyClicks(edit, u"-1.2.5x"_s);
  EXPECT_EQ(edit->text(), u"1.25"_s);
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(g.Grid->Cells(1, 1), u"1.25"_s);

  // A refused value is not stored.
  g.Grid->SetEditMode(true);
  // The pointer is fetched again because the earlier Return ended that edit.
  edit = qobject_cast<QLineEdit*>(g.Grid->InplaceEditor());
  ASSERT_NE(edit, nullptr);
  edit->clear();
  QTest::keyClick(edit, Qt::Key_Return);
  // The empty text did reach the handler, so it was the refusal that kept 1.25 in the cell.
  EXPECT_EQ(validated, (std::vector<QString>{u"1.25"_s, QString()}));
  EXPECT_EQ(g.Grid->Cells(1, 1), u"1.25"_s);
}

TEST(GridStandIn, CellColourTextColourAndGradientPaintTheCell) {
  TShownGrid g(3, 3);
  g.Grid->SetFixedCols(0);
  // Solid blocks give wide areas in the plain text colour, which thin glyphs with smoothed edges
  // might not.
  g.Grid->SetCells(0, 1, u"■■■■"_s);
  g.Grid->SetCells(1, 1, u"■■■■"_s);
  // Moves the current cell away from row 1, so its highlight does not tint the cells being
  // measured.
  g.Grid->SetColRow(2, 2);
  g.Grid->OnGetCellColor = [](QObject*, int row, int col, QBrush& brush, TGridCellFont& font) {
    if (row != 1) return;
    brush = QBrush(QColor(0xE4, 0xEA, 0xFC));
    // Column 1 leaves the font colour as it came, so the grey is expected in the first cell alone.
    if (col == 0) font.Color = QColor(0x80, 0x80, 0x80);
  };
  g.Grid->OnGetCellGradient = [](QObject*, int row, int col, std::int32_t& color, std::int32_t& colorTo,
                                 std::int32_t& colorMirror, std::int32_t& colorMirrorTo) {
    if (row == 1 && col == 1) {  // red at the top, blue at the bottom
      // The colours are written with blue in the high byte, so 0x0000FF is red. The first pair
      // fills the upper part and the mirror pair the lower one; with equal ends each part is a
      // single flat colour that can be compared exactly.
      color = colorTo = 0x0000FF;
      colorMirror = colorMirrorTo = 0xFF0000;
    }
  };
  QApplication::processEvents();
  const QImage shot = g.Grid->viewport()->grab().toImage();
  const QRect flat = g.Grid->CellRect(0, 1);
  const QRect graded = g.Grid->CellRect(1, 1);
  // The flat cell shows the brush at its edge and gray text; the other goes from red to blue.
  EXPECT_EQ(shot.pixelColor(flat.right() - 2, flat.top() + 2), QColor(0xE4, 0xEA, 0xFC));
  bool grayText = false;
  // Walks along the middle line of the cell until a pixel has exactly the text colour, since where
  // the blocks begin depends on the font.
  for (int x = flat.left(); x < flat.right() && !grayText; ++x)
    grayText = shot.pixelColor(x, flat.center().y()) == QColor(0x80, 0x80, 0x80);
  EXPECT_TRUE(grayText);
  // The samples lie near the right edge, clear of the text that starts at the left.
  EXPECT_EQ(shot.pixelColor(graded.right() - 2, graded.top() + 2), QColor(0xFF, 0, 0));
  EXPECT_EQ(shot.pixelColor(graded.right() - 2, graded.bottom() - 2), QColor(0, 0, 0xFF));
}

TEST(GridStandIn, FloatEditorTakesALeadingSignDigitsAndOnePoint) {
  TShownGrid g(3, 3);
  g.Grid->OnGetEditorType = [](QObject*, int, int, TEditorType& editor) { editor = edFloat; };
  g.Grid->SetColRow(1, 1);
  g.Grid->SetEditMode(true);
  auto* edit = qobject_cast<QLineEdit*>(g.Grid->InplaceEditor());
  ASSERT_NE(edit, nullptr);
  edit->selectAll();
  // The sign passes at the start but not in the middle, and a second point and the letter are
  // refused, so -99.999 remains.
  QTest::keyClicks(edit, u"-99.9-9.x9"_s);
  EXPECT_EQ(edit->text(), u"-99.999"_s);
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(g.Grid->Cells(1, 1), u"-99.999"_s);
}

TEST(GridStandIn, ComboIndexLooksTheTextUpInTheCellsOwnList) {
  TAdvStringGrid grid;
  grid.SetColCount(3);
  grid.SetRowCount(2);
  grid.OnGetEditorType = [](QObject*, int col, int, TEditorType& editor) { editor = col == 2 ? edComboEdit : edNormal; };
  grid.OnGetEditorProp = [&grid](QObject*, int col, int) {
    grid.ComboItems() = col == 2 ? QStringList{u"1 a"_s, u"2 b"_s} : QStringList{u"x"_s};
  };
  // Leaves a foreign list in the grid, so the right index can only be found if ComboIndex() first
  // asks the handler for the cell's own items.
  grid.ComboItems() = {u"stale"_s};
  grid.SetCells(2, 1, u"2 b"_s);
  EXPECT_EQ(grid.ComboIndex(2, 1), 1);
  grid.SetCells(1, 1, u"x"_s);
  EXPECT_EQ(grid.ComboIndex(1, 1), -1);  // no drop-down cell
}

TEST(GridStandIn, PasteGrowsRowsOrColumnsOnlyWhenAllowed) {
  // A block of two by two is pasted at the last cell of a grid of three by three. With no growth
  // just the first text fits. When rows may grow, the two texts of the left column land in rows 2
  // and 3, and when columns may grow, the two of the upper row land in columns 2 and 3.
  struct Case {
    const char* Name;
    bool Rows, Cols;
    int RowCount, ColCount;
    TGridRect Expect;
  } cases[] = {
      {"clipped", false, false, 3, 3, {2, 2, 2, 2}},
      {"rows grow", true, false, 4, 3, {2, 2, 2, 3}},
      {"columns grow", false, true, 3, 4, {2, 2, 3, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TAdvStringGrid grid;
    grid.SetColCount(3);
    grid.SetRowCount(3);
    grid.Navigation.AllowClipboardRowGrow = c.Rows;
    grid.Navigation.AllowClipboardColGrow = c.Cols;
    TGridRect pasted;
    ASSERT_TRUE(grid.PasteText(u"a\tb\r\nc\td\r\n"_s, 2, 2, pasted));
    EXPECT_EQ(pasted, c.Expect);
    EXPECT_EQ(grid.RowCount(), c.RowCount);
    EXPECT_EQ(grid.ColCount(), c.ColCount);
    EXPECT_EQ(grid.Cells(2, 2), u"a"_s);
  }
}

TEST(GridStandIn, DirectEditOpensTheEditorOnAClickUnlessOnlyDoubleClicksMay) {
  for (const bool dblClickOnly : {false, true}) {
    SCOPED_TRACE(dblClickOnly);
    TShownGrid g(3, 3);
    g.Grid->MouseActions.DirectEdit = true;
    g.Grid->MouseActions.EditOnDblClickOnly = dblClickOnly;
    // The cell is already current when it is clicked, so the click has no move to make and the
    // result depends on the two switches.
    g.Grid->SetColRow(1, 1);
    QTest::mouseClick(g.Grid->viewport(), Qt::LeftButton, {}, g.Centre(1, 1));
    EXPECT_EQ(g.Grid->EditMode(), !dblClickOnly);
  }
}

TEST(GridStandIn, ClickCellReportsTheLeftClickedCellFixedOnesToo) {
  TShownGrid g(4, 4);
  std::vector<std::pair<int, int>> clicked;  // (row, col)
  std::vector<int> order;
  g.Grid->OnClickCell = [&](QObject* sender, int row, int col) {
    EXPECT_EQ(sender, g.Grid);
    clicked.emplace_back(row, col);
    order.push_back(1);
  };
  // Marks a mouse-up as 2 beside the 1 of a cell click, so the list shows the order in which the
  // two events arrive.
  g.Grid->OnMouseUp = [&](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) { order.push_back(2); };
  QTest::mouseClick(g.Grid->viewport(), Qt::LeftButton, {}, g.Centre(2, 3));
  QTest::mouseClick(g.Grid->viewport(), Qt::LeftButton, {}, g.Centre(0, 0));
  QTest::mouseClick(g.Grid->viewport(), Qt::RightButton, {}, g.Centre(1, 1));
  // The pairs are row first: the click at column 2, row 3 is reported as {3, 2}. The fixed corner
  // is reported too, but the right click is not.
  EXPECT_EQ(clicked, (std::vector<std::pair<int, int>>{{3, 2}, {0, 0}}));
  // A left click gives the cell event and then the mouse-up, while the right click at the end
  // gives the mouse-up alone.
  EXPECT_EQ(order, (std::vector<int>{1, 2, 1, 2, 2}));
}

// Typing into an editable drop-down completes to the first item that begins with the text only
// while AutoComboSelect is on.
TEST(GridStandIn, AutoComboSelectCompletesTypedTextToTheFirstMatchingItem) {
  TShownGrid g(3, 3);
  g.Grid->OnGetEditorType = [](QObject*, int, int, TEditorType& t) { t = edComboEdit; };
  g.Grid->OnGetEditorProp = [](QObject* s, int, int) {
    static_cast<TAdvStringGrid*>(s)->ComboItems() = {u"apple"_s, u"apricot"_s, u"Banana"_s};
  };
  // Selected is the part the grid added. Being selected, it is replaced by the next key: "ap"
  // shows "apple", then "r" overwrites "ple", giving "apr", which completes to "apricot". Where
  // two items fit, the first in the list wins.
  struct TCase {
    bool On;
    QString Typed;
    QString Shown;
    QString Selected;
  };
  const TCase cases[] = {
      {false, u"ap"_s, u"ap"_s, u""_s},      {false, u"b"_s, u"b"_s, u""_s},
      {true, u"ap"_s, u"apple"_s, u"ple"_s}, {true, u"apr"_s, u"apricot"_s, u"icot"_s},
      {true, u"B"_s, u"Banana"_s, u"anana"_s}, {true, u"b"_s, u"b"_s, u""_s},  // case counts
      {true, u"x"_s, u"x"_s, u""_s},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Typed.toStdString() + (c.On ? " on" : " off"));
    g.Grid->Navigation.AutoComboSelect = c.On;
    g.Grid->SetColRow(1, 1);
    g.Grid->SetEditMode(true);
    auto* combo = qobject_cast<TGridCombo*>(g.Grid->InplaceEditor());
    ASSERT_NE(combo, nullptr);
    ASSERT_NE(combo->lineEdit(), nullptr);
    // The cell still holds the text of the case before, so the field is emptied before typing.
    combo->lineEdit()->clear();
    QTest::keyClicks(combo->lineEdit(), c.Typed);
    EXPECT_EQ(combo->lineEdit()->text(), c.Shown);
    EXPECT_EQ(combo->lineEdit()->selectedText(), c.Selected);
    g.Grid->HideInplaceEdit();
    // The stored text is the whole completed one, including the part that was merely selected.
    EXPECT_EQ(g.Grid->Cells(1, 1), c.Shown);
  }
}
