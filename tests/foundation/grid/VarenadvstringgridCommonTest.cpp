/*
 * Drives a real grid with simulated keys, mouse and clipboard text, then checks the current cell,
 * row count, cell texts and selection. The tests build a TZrGridTestForm, whose handlers pass the
 * grid's events to form.Common, and put settings such as EnterMode in place before the key that
 * depends on them. Other checks call the commands and free helpers directly, with the grid, an
 * editor or the button as the sender. Cells are written column first, so {2, 1} is column 2 of row
 * 1. The clipboard outlives a single form, so tests fill it before they read or paste it.
 */
#include "Varenadvstringgrid_common.h"
#include "Varenadvstringgridhelper.h"
#include "ZrGridTestForm.h"
#include "ZrTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

using TCell = std::pair<int, int>;

// --- Enter modes, driven by key events on a real grid (7 columns, 4 rows, 1 fixed each) ---

namespace {
// One Enter press from Start and its outcome. ExpectResult is the value the form stored from
// Common's key handler, not whether the cell moved: several cases move and still expect false.
struct TEnterCase {
  const char* Name;
  int Mode;
  bool Append;
  std::set<int> FixedCols;  // columns OnIsFixedCell reports; empty: no handler
  TCell Start;
  int StartCol;  // preset start column; -2 leaves what the focus gave
  Qt::KeyboardModifiers Mods;
  TCell Expect;
  int ExpectRows;
  bool ExpectResult;
};
}  // namespace

TEST(GridEnterModes, EnterMovesAsItsModeSays) {
  const Qt::KeyboardModifiers none = Qt::NoModifier;
  const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
  // Data columns are 1 to 6 and data rows 1 to 3. With column 1 fixed, mode 1 at {6, 3} wraps to
  // the start of a row and skips column 1: with appending it lands on {2, 4} in the new row,
  // without it on {2, 3} in the same row. True is expected for the downward moves of modes 2 and 3
  // and for the appending cases.
  const TEnterCase cases[] = {
      {"mode 0 does nothing", 0, true, {}, {2, 1}, -2, none, {2, 1}, 4, false},
      {"unknown mode does nothing", 7, true, {}, {2, 1}, -2, none, {2, 1}, 4, false},
      {"mode 2 goes down", 2, false, {}, {2, 1}, -2, none, {2, 2}, 4, true},
      {"mode 2 last row appends", 2, true, {}, {2, 3}, -2, none, {2, 4}, 5, true},
      {"mode 2 last row stays", 2, false, {}, {2, 3}, -2, none, {2, 3}, 4, false},
      {"mode 2 shift goes up", 2, false, {}, {2, 3}, -2, shift, {2, 2}, 4, false},
      {"mode 2 shift first row stays", 2, false, {}, {2, 1}, -2, shift, {2, 1}, 4, false},
      {"mode 3 shift first row stays", 3, false, {}, {2, 1}, -2, shift, {2, 1}, 4, false},
      {"mode 2 shift skips fixed rows of the column", 2, false, {}, {2, 3}, -2, shift, {2, 2}, 4, false},
      {"mode 3 goes to the start column", 3, false, {}, {5, 1}, 3, none, {3, 2}, 4, true},
      {"mode 3 no start column keeps column", 3, false, {}, {5, 1}, -1, none, {5, 2}, 4, true},
      {"mode 3 start column beyond grid", 3, false, {}, {5, 1}, 9, none, {5, 2}, 4, true},
      {"mode 3 start column fixed", 3, false, {}, {5, 1}, 0, none, {5, 2}, 4, true},
      {"mode 1 skips a fixed column", 1, false, {4}, {3, 1}, -2, none, {5, 1}, 4, false},
      {"mode 1 shift skips back", 1, false, {4}, {5, 1}, -2, shift, {3, 1}, 4, false},
      {"mode 1 shift first data column", 1, false, {4}, {1, 1}, -2, shift, {1, 1}, 4, false},
      {"mode 1 row end goes to next row", 1, false, {1}, {6, 1}, -2, none, {2, 2}, 4, false},
      {"mode 1 last row end appends", 1, true, {1}, {6, 3}, -2, none, {2, 4}, 5, true},
      {"mode 1 last row end without append", 1, false, {1}, {6, 3}, -2, none, {2, 3}, 4, false},
  };
  for (const TEnterCase& tc : cases) {
    SCOPED_TRACE(tc.Name);
    TZrGridTestForm form;
    form.Common.EnterMode = tc.Mode;
    form.Grid->Navigation.AppendOnArrowDown = tc.Append;
    if (!tc.FixedCols.empty()) form.SetFixedColumns(tc.FixedCols);
    form.Grid->SetColRow(tc.Start.first, tc.Start.second);
    // Written after the move, so the preset is the value in force when Enter arrives.
    if (tc.StartCol != -2) form.Common.StartCol = tc.StartCol;
    // Starts from the opposite of the expected value, so a handler that was not called cannot pass
    // by leaving the old result.
    form.LastKeyResult = !tc.ExpectResult;
    form.Key(Qt::Key_Return, tc.Mods);
    EXPECT_EQ(form.Cell(), tc.Expect);
    EXPECT_EQ(form.Grid->RowCount(), tc.ExpectRows);
    EXPECT_EQ(form.LastKeyResult, tc.ExpectResult);
    // Growth must be announced once with the new total, so going from 4 to 5 rows records {5};
    // without growth nothing may be recorded.
    if (tc.ExpectRows > 4) EXPECT_EQ(form.AutoAddCounts, std::vector<int>{tc.ExpectRows});
    else EXPECT_TRUE(form.AutoAddCounts.empty());
  }
}

TEST(GridEnterModes, ShiftEnterSkipsRowsWhoseCellIsFixed) {
  TZrGridTestForm form;
  form.Common.EnterMode = 2;
  // The handler gets the row before the column, the reverse of SetColRow and TCell. With just (2,
  // 2) fixed, Shift+Enter from row 3 passes over row 2 and stops on row 1.
  form.Grid->OnIsFixedCell = [](QObject*, int row, int col, bool& fixed) { fixed = col == 2 && row == 2; };
  form.Grid->SetColRow(2, 3);
  form.Key(Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(form.Cell(), TCell(2, 1));
  form.Grid->OnIsFixedCell = [](QObject*, int row, int col, bool& fixed) { fixed = col == 2 && row < 3; };
  form.Grid->SetColRow(2, 3);
  form.Key(Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(form.Cell(), TCell(2, 3));  // every row above is fixed: the cell stays
}

TEST(GridEnterModes, EnterWhileEditingCommitsTheTextAndMoves) {
  TZrGridTestForm form;
  form.Common.EnterMode = 2;
  form.Grid->SetColRow(2, 1);
  form.Type(QStringLiteral("12.5"));
  ASSERT_TRUE(form.Grid->EditMode());
  // One press has to do three things: close the editor, store its text in (2, 1) and move down a
  // row.
  form.Key(Qt::Key_Return);
  EXPECT_FALSE(form.Grid->EditMode());
  EXPECT_EQ(form.Grid->Cells(2, 1), QStringLiteral("12.5"));
  EXPECT_EQ(form.Cell(), TCell(2, 2));
}

TEST(GridEnterModes, CtrlEnterWhileEditingIsTheEditorsOnlyWhenAllowed) {
  for (bool allow : {true, false}) {
    SCOPED_TRACE(allow);
    for (int mode : {1, 2, 3}) {
      TZrGridTestForm form;
      form.Common.EnterMode = mode;
      form.Grid->Navigation.AllowCtrlEnter = allow;
      form.Grid->SetColRow(2, 1);
      form.Common.StartCol = 2;
      form.Type(QStringLiteral("x"));
      ASSERT_TRUE(form.Grid->EditMode());
      form.Key(Qt::Key_Return, Qt::ControlModifier);
      if (allow) {
        EXPECT_EQ(form.Cell(), TCell(2, 1)) << mode;
        EXPECT_TRUE(form.Grid->EditMode()) << mode;
      } else {
        // Checks just that the cell was left, since the target depends on the mode: mode 1 goes
        // right, modes 2 and 3 go down.
        EXPECT_NE(form.Cell(), TCell(2, 1)) << mode;
        EXPECT_EQ(form.Grid->Cells(2, 1), QStringLiteral("x"));
      }
    }
  }
}

// An article cell: Ctrl+Enter breaks the line in the text being typed, the editor stays and
// the cell keeps the text with CR LF breaks once Enter accepts it; not allowed, Ctrl+Enter is Enter.
TEST(GridEnterModes, CtrlEnterBreaksTheLineOfTheCellTextWhenAllowed) {
  struct Case {
    const char* Name;
    bool Allow;
    const char16_t* Text;  // the cell's text, the editor opened on it; none: an empty cell typed into
    const char16_t* Expect;
    TCell ExpectCell;
  } cases[] = {
      {"allowed, typed", true, nullptr, u"ab\r\ncd", {2, 2}},
      {"allowed, into a text that has a break", true, u"x\r\ny", u"x\r\ny\r\ncd", {2, 2}},
      {"not allowed", false, nullptr, u"ab", {2, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TZrGridTestForm form;
    form.Common.EnterMode = 2;
    form.Grid->Navigation.AllowCtrlEnter = c.Allow;
    form.Grid->SetColRow(2, 1);
    if (c.Text) {
      form.Grid->SetCells(2, 1, QString::fromUtf16(c.Text));
      form.Grid->SetEditMode(true);
      ASSERT_TRUE(form.Grid->EditMode());
      auto* memo = qobject_cast<QPlainTextEdit*>(form.Grid->InplaceEditor());
      ASSERT_NE(memo, nullptr);
      // The CR LF in the cell is one break for the editor, so "x\r\ny" opens as two blocks.
      EXPECT_EQ(memo->blockCount(), 2);
      // The expected text ends in the new line, so the cursor has to stand behind the y before the
      // break is typed.
      memo->moveCursor(QTextCursor::End);
    } else {
      form.Type(QStringLiteral("ab"));
      ASSERT_TRUE(form.Grid->EditMode());
    }
    // Taken before Ctrl+Enter, so that the later comparison shows the editor growing. In the case
    // that is not allowed the key closes the editor and no height is compared.
    const int closedHeight = form.Grid->InplaceEditor()->height();
    form.Key(Qt::Key_Return, Qt::ControlModifier);
    // When not allowed, the Ctrl+Enter above has already accepted the text and moved to {2, 2}; a
    // further Enter would move the cell past it.
    if (c.Allow) {
      ASSERT_TRUE(form.Grid->EditMode());
      EXPECT_GT(form.Grid->InplaceEditor()->height(), closedHeight);  // the new line shows
      form.Type(QStringLiteral("cd"));
      form.Key(Qt::Key_Return);
    }
    EXPECT_FALSE(form.Grid->EditMode());
    EXPECT_EQ(form.Grid->Cells(2, 1), QString::fromUtf16(c.Expect));
    EXPECT_EQ(form.Cell(), c.ExpectCell);
  }
}

// The edit commands act on the text of the multi-line editor as on the one-line editor's.
TEST(GridEnterModes, EditCommandsReachTheMultiLineEditor) {
  TZrGridTestForm form;
  form.Grid->Navigation.AllowCtrlEnter = true;
  form.Grid->SetColRow(2, 1);
  form.Type(QStringLiteral("ab"));
  form.Key(Qt::Key_Return, Qt::ControlModifier);
  form.Type(QStringLiteral("c"));
  QWidget* editor = QApplication::focusWidget();
  auto* memo = qobject_cast<QPlainTextEdit*>(editor);
  ASSERT_NE(memo, nullptr);
  EXPECT_EQ(GetGridOfControl(editor), form.Grid);
  memo->selectAll();
  form.Common.CopySelection(editor);
  // The editor's text is copied with a bare LF, while the cell holds CR LF once the text has been
  // accepted at the end of this test.
  EXPECT_EQ(TZrGridTestForm::Clipboard(), QStringLiteral("ab\nc"));
  form.Common.DeleteSelection(editor);
  EXPECT_EQ(memo->toPlainText(), QString());
  // The clipboard still has the copied text because deleting leaves it alone, so the paste refills
  // the emptied editor.
  form.Common.PasteSelection(editor);
  // Closes the editor without a key, and the text must still reach the cell.
  form.Grid->HideInplaceEdit();
  EXPECT_EQ(form.Grid->Cells(2, 1), QStringLiteral("ab\r\nc"));
}

TEST(GridEnterModes, EnterAfterTheComboListClosesMovesOn) {
  TZrGridTestForm form;
  form.Common.EnterMode = 2;
  form.Grid->OnGetEditorType = [](QObject*, int col, int, TEditorType& type) {
    if (col == 3) type = edComboList;
  };
  form.Grid->ComboItems() = {QStringLiteral("砂"), QStringLiteral("粘土"), QStringLiteral("礫")};
  form.Grid->SetColRow(3, 1);
  form.Grid->SetEditMode(true);
  auto* combo = qobject_cast<TGridCombo*>(form.Grid->InplaceEditor());
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(GetGridOfControl(combo), form.Grid);
  combo->setCurrentIndex(1);
  form.Key(Qt::Key_Return);
  EXPECT_EQ(form.Grid->Cells(3, 1), QStringLiteral("粘土"));
  EXPECT_EQ(form.Cell(), TCell(3, 2));
  EXPECT_TRUE(form.LastKeyResult);

  // A combo still showing, or another key, is not the Enter move.
  TGridCombo shown(form.Grid, form.Grid->viewport());
  shown.show();
  QChar enter = u'\r';
  EXPECT_FALSE(form.Common.KeyPress(&shown, enter));
  shown.hide();
  QChar other = u'a';
  EXPECT_FALSE(form.Common.KeyPress(&shown, other));
  // The sender counts as well: the same Enter coming from the grid is refused, and the cell is
  // still (3, 2) after all three calls.
  EXPECT_FALSE(form.Common.KeyPress(form.Grid, enter));
  EXPECT_EQ(form.Cell(), TCell(3, 2));
}

TEST(GridEnterModes, EnterInTheOpenListChoosesAndMovesOn) {
  TZrGridTestForm form;
  form.Common.EnterMode = 2;
  form.Grid->OnGetEditorType = [](QObject*, int, int, TEditorType& type) { type = edComboList; };
  form.Grid->ComboItems() = {QStringLiteral("有"), QStringLiteral("無")};
  form.Grid->SetColRow(2, 1);
  form.Grid->SetEditMode(true);
  auto* combo = qobject_cast<TGridCombo*>(form.Grid->InplaceEditor());
  ASSERT_NE(combo, nullptr);
  combo->showPopup();
  // Lets the popup finish opening before its view is checked and receives the key.
  QApplication::processEvents();
  ASSERT_TRUE(combo->view()->isVisible());
  // Moves the highlight to the second item without choosing it; the Enter sent to the view makes
  // the choice.
  combo->view()->setCurrentIndex(combo->model()->index(1, 0));
  QTest::keyClick(combo->view(), Qt::Key_Return);
  // The closing popup hands the choice over through the event loop.
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return form.Grid->Cells(2, 1) == QStringLiteral("無") && !form.Grid->EditMode(); }, 10000));
  EXPECT_EQ(form.Grid->Cells(2, 1), QStringLiteral("無"));
  EXPECT_EQ(form.Cell(), TCell(2, 2));
  EXPECT_FALSE(form.Grid->EditMode());
}

// --- the start column ---

TEST(GridStartColumn, ClickSetsItAndTabDoesNotMoveIt) {
  TZrGridTestForm form;
  form.Common.EnterMode = 3;
  form.Click(3, 1);
  EXPECT_EQ(form.Common.StartCol, 3);
  // Two Tabs lead from column 3 to 5. The Enter then goes to column 3 of the next row, which it
  // could not do if Tab had changed StartCol.
  form.Key(Qt::Key_Tab);
  form.Key(Qt::Key_Tab);
  EXPECT_EQ(form.Cell(), TCell(5, 1));
  form.Key(Qt::Key_Return);
  EXPECT_EQ(form.Cell(), TCell(3, 2));
}

TEST(GridStartColumn, RegainingTheFocusOnAnotherCellStartsThere) {
  TZrGridTestForm form;
  form.Common.EnterMode = 3;
  form.Click(3, 1);
  form.Key(Qt::Key_Tab);
  form.Button->setFocus();
  QApplication::processEvents();
  // Losing the focus resets StartCol to -1, while PrevCol keeps the column that was left: 4, since
  // the Tab had moved on from the clicked column 3.
  EXPECT_EQ(form.Common.StartCol, -1);
  EXPECT_EQ(form.Common.PrevCol, 4);
  form.Click(2, 2);  // focus comes back with a click on another cell
  EXPECT_EQ(form.Common.StartCol, 2);
  // Tab moves on to column 3, so an Enter that lands on column 2 shows that the start column came
  // from the click.
  form.Key(Qt::Key_Tab);
  form.Key(Qt::Key_Return);
  EXPECT_EQ(form.Cell(), TCell(2, 3));

  // Back by the keyboard focus: the current cell's column.
  form.Button->setFocus();
  QApplication::processEvents();
  form.Grid->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(form.Common.StartCol, 2);
}

TEST(GridStartColumn, ArrowsKeepItOnTheWorkingColumn) {
  struct Case {
    const char* Name;
    TCell Start;
    int Key;
    std::set<int> Fixed;
    int Expect;
  } cases[] = {
      {"up takes the column", {4, 2}, Qt::Key_Up, {}, 4},
      {"down takes the column", {4, 2}, Qt::Key_Down, {}, 4},
      {"right follows", {3, 2}, Qt::Key_Right, {}, 4},
      {"left follows", {3, 2}, Qt::Key_Left, {}, 2},
      {"right onto a fixed cell stays", {3, 2}, Qt::Key_Right, {4}, 9},
      {"right in the last data column stays", {6, 2}, Qt::Key_Right, {}, 9},
      {"left in the first data column stays", {1, 2}, Qt::Key_Left, {}, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TZrGridTestForm form;
    if (!c.Fixed.empty()) form.SetFixedColumns(c.Fixed);
    form.Grid->SetColRow(c.Start.first, c.Start.second);
    // The grid has columns 0 to 6, so 9 cannot come from a key. A 9 afterwards means that the key
    // left StartCol alone; it is set after SetColRow so that the move cannot replace it.
    form.Common.StartCol = 9;
    form.Key(c.Key);
    EXPECT_EQ(form.Common.StartCol, c.Expect);
  }
  // A right fixed column counts as the end.
  TZrGridTestForm form;
  form.Grid->SetFixedRightCols(1);
  // With column 6 fixed on the right, column 5 is the last data column and Right has nowhere to
  // go.
  form.Grid->SetColRow(5, 2);
  form.Common.StartCol = 9;
  form.Key(Qt::Key_Right);
  EXPECT_EQ(form.Common.StartCol, 9);
}

// --- Tab and rows appended ---

TEST(GridTab, TabOnTheLastCellAppendsARow) {
  TZrGridTestForm form;
  form.Grid->Navigation.AppendOnArrowDown = true;
  // (6, 3) is the last cell of the 7 by 4 grid. The appended row gets index 4, the count becomes
  // 5, and the cell wraps to the first data column.
  form.Grid->SetColRow(6, 3);
  form.Key(Qt::Key_Tab);
  EXPECT_EQ(form.Grid->RowCount(), 5);
  EXPECT_EQ(form.AutoAddCounts, std::vector<int>{5});
  EXPECT_EQ(form.Cell(), TCell(1, 4));
  EXPECT_TRUE(form.LastKeyResult);

  // Elsewhere, or without the setting, Tab only moves.
  form.Key(Qt::Key_Tab);
  EXPECT_EQ(form.Cell(), TCell(2, 4));
  form.Grid->Navigation.AppendOnArrowDown = false;
  // The row appended above is now the last one, so (6, 4) is the end of the grid; without the
  // setting Tab neither adds a row nor moves.
  form.Grid->SetColRow(6, 4);
  form.Key(Qt::Key_Tab);
  EXPECT_EQ(form.Grid->RowCount(), 5);
  EXPECT_EQ(form.Cell(), TCell(6, 4));
}

TEST(GridTab, TabSkipsCellsTheFixedCellHandlerReports) {
  TZrGridTestForm form;
  // Columns 3 and 4 are reported fixed in every row, so Tab goes from column 2 straight to 5 and
  // Shift+Tab comes back the same way.
  form.SetFixedColumns({3, 4});
  form.Grid->SetColRow(2, 1);
  form.Key(Qt::Key_Tab);
  EXPECT_EQ(form.Cell(), TCell(5, 1));
  form.Key(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(form.Cell(), TCell(2, 1));
  form.Grid->SetColRow(3, 2);  // a fixed-reported cell takes no editor
  form.Grid->SetEditMode(true);
  EXPECT_FALSE(form.Grid->EditMode());
}

// --- mouse: row headers, alignment ---

TEST(GridMouse, RowHeadersOfferRowSelection) {
  TZrGridTestForm form;
  // Column 0 holds the row headers. Hovering there already turns RowSelect on, so a press that
  // follows finds it set and selects columns 1 to 6 of the row, without the header.
  form.MoveMouse(0, 2);
  EXPECT_TRUE(form.Common.RowHeaderHover);
  EXPECT_EQ(form.Common.MouseRow, 2);
  EXPECT_TRUE(form.Grid->MouseActions.RowSelect);
  // The first click over the header selects the row, though no release over a header came before.
  QTest::mouseClick(form.Grid->viewport(), Qt::LeftButton, {}, form.CellCentre(0, 2));
  EXPECT_EQ(form.Grid->Selection(), (TGridRect{1, 2, 6, 2}));

  // Away from the headers row selection has to go off again, or the click would select all of row
  // 1 instead of the single cell.
  form.MoveMouse(3, 1);
  EXPECT_FALSE(form.Common.RowHeaderHover);
  form.Click(3, 1);
  EXPECT_FALSE(form.Grid->MouseActions.RowSelect);
  EXPECT_EQ(form.Grid->Selection(), (TGridRect{3, 1, 3, 1}));
}

TEST(GridMouse, HeaderRowsAreCentredOthersLeftAsGiven) {
  TZrGridTestForm form;
  // Starts from values that differ from the centred ones, so row 0 must visibly change both and
  // row 1 must keep both.
  TAlignment h = taRightJustify;
  TVAlignment v = vtaTop;
  form.Common.GetAlignment(form.Grid, 0, 2, h, v);
  EXPECT_EQ(h, taCenter);
  EXPECT_EQ(v, vtaCenter);
  h = taRightJustify;
  v = vtaTop;
  form.Common.GetAlignment(form.Grid, 1, 2, h, v);
  EXPECT_EQ(h, taRightJustify);
  EXPECT_EQ(v, vtaTop);
}

// --- clipboard ---

TEST(GridClipboard, CopyAndPasteABlock) {
  TZrGridTestForm form(7, 8);
  form.Fill();
  // A rectangle is given as left, top, right, bottom: here columns 2 to 3 of rows 1 to 2, which
  // Fill has named b1, c1, b2 and c2. The copy puts a tab between columns and CR LF between rows,
  // with no break after the last row.
  form.Grid->SetSelection({2, 1, 3, 2});
  form.Common.CopySelection(form.Grid);
  EXPECT_EQ(TZrGridTestForm::Clipboard(), QStringLiteral("b1\tc1\r\nb2\tc2"));
  // A single selected cell is enough as the top left corner: the 2 by 2 block reaches (5, 6), and
  // (6, 5) just beside it keeps its f5.
  form.Grid->SetSelection({4, 5, 4, 5});
  ASSERT_EQ(form.Common.PasteSelection(form.Grid), form.Grid);
  EXPECT_EQ(form.Grid->Cells(4, 5), QStringLiteral("b1"));
  EXPECT_EQ(form.Grid->Cells(5, 6), QStringLiteral("c2"));
  EXPECT_EQ(form.Grid->Cells(6, 5), QStringLiteral("f5"));

  form.Grid->SetSelection({1, 1, 2, 1});
  form.Common.CutSelection(form.Grid);
  EXPECT_EQ(TZrGridTestForm::Clipboard(), QStringLiteral("a1\tb1"));
  EXPECT_EQ(form.Grid->Cells(1, 1), QString());
  form.Grid->SetSelection({1, 2, 2, 3});
  form.Common.DeleteSelection(form.Grid);
  // RangeHasText takes the row, then the first and last column. Columns 1 and 2 of row 2 were
  // deleted, while column 3 lies outside the selection and still has c2.
  EXPECT_FALSE(RangeHasText(form.Grid, 2, 1, 2));
  EXPECT_TRUE(RangeHasText(form.Grid, 2, 3, 3));
}

TEST(GridClipboard, PasteRepeatsDownASelectionTheBlockDivides) {
  // The clipboard block has two rows. Six selected rows hold 6 / 2 = 3 copies and four hold 2;
  // five is no multiple of two, so the block is pasted once, as it is for two.
  struct Case {
    int SelectRows;
    int Copies;
  } cases[] = {{6, 3}, {5, 1}, {2, 1}, {4, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.SelectRows);
    TZrGridTestForm form(7, 10);
    form.Fill();
    TZrGridTestForm::SetClipboard(QStringLiteral("x1\ty1\r\nx2\ty2\r\n"));
    // Selects a single column, yet columns 2 and 3 are both filled: the width comes from the
    // block, and the height of the selection decides the repeats.
    form.Grid->SetSelection({2, 2, 2, 2 + c.SelectRows - 1});
    form.Common.PasteSelection(form.Grid);
    for (int r = 2; r < 10; ++r) {
      // k is the copy that row r would belong to. For r = 5, k is 1 and the block row is (5 - 2) %
      // 2 + 1 = 2, so with three copies column 2 must read x2. Rows from copy c.Copies onward keep
      // the text from Fill.
      const int k = (r - 2) / 2;
      const bool pasted = k < c.Copies;
      const QString row = QString::number((r - 2) % 2 + 1);
      EXPECT_EQ(form.Grid->Cells(2, r), pasted ? QStringLiteral("x") + row : QStringLiteral("b%1").arg(r)) << r;
      EXPECT_EQ(form.Grid->Cells(3, r), pasted ? QStringLiteral("y") + row : QStringLiteral("c%1").arg(r)) << r;
      EXPECT_EQ(form.Grid->Cells(4, r), QStringLiteral("d%1").arg(r)) << r;
    }
  }
}

TEST(GridClipboard, RepetitionNeverWritesBelowTheGrid) {
  TZrGridTestForm form(4, 6);
  form.Grid->SetSelection({1, 3, 1, 5});
  form.Common.ClipboardPasteDone(form.Grid, {1, 3, 1, 3});  // a selection that ran past the end
  // The pasted row is already the last one, row 5 of 0 to 5, so a further copy would need a row 6;
  // the count must stay at 6.
  form.Common.ClipboardPasteDone(form.Grid, {1, 5, 1, 5});
  EXPECT_EQ(form.Grid->RowCount(), 6);
}

TEST(GridClipboard, LineCountIgnoresAFinalBreak) {
  // A lone break is one empty line, and an empty line in the middle counts, so "a\n\nb\n" gives 3.
  // A quote that is not closed does not join lines: "\"open\nb" gives 2.
  struct Case {
    const char16_t* Text;
    int Lines;
  } cases[] = {{u"", 0},          {u"a", 1},         {u"a\r\n", 1}, {u"a\r\nb\r\n", 2},
               {u"a\nb", 2},      {u"a\tb\nc\td", 2}, {u"\n", 1},   {u"a\n\nb\n", 3},
               // a quoted cell's line breaks belong to its row
               {u"\"a\nb\"\tc\r\n", 1}, {u"\"a\r\nb\"\r\n\"c\nd\"", 2}, {u"\"open\nb", 2}};
  for (const auto& c : cases) {
    const QString text = QString::fromUtf16(c.Text);
    TZrGridTestForm::SetClipboard(text);
    EXPECT_EQ(ClipboardLineCount(), c.Lines) << text.toStdString();
  }
}

// Rows copied with a multi-line cell come back as as many rows, the cell whole, also where the
// paste is repeated down the selection.
TEST(GridRows, CopiedRowsWithMultiLineCellsInsertAndRepeatAsRows) {
  TZrGridTestForm form(4, 6);
  form.Fill();
  form.Grid->Navigation.AllowCtrlEnter = true;  // its cells take line breaks
  const QString lines = QStringLiteral("x\r\ny");
  form.Grid->SetCells(2, 1, lines);
  form.Grid->SelectRows(1, 1);
  form.Grid->CopySelectionToClipboard();
  form.Grid->SetColRow(1, 3);
  TGridRect rows;
  // The clipboard holds one row although its text spans two lines, so one row is inserted at row
  // 3. The count goes from 6 to 7 and the old row 3, with a3, moves to row 4.
  ASSERT_EQ(form.Common.InsertPasteRows(form.Grid, rows), form.Grid);
  EXPECT_EQ(rows, (TGridRect{1, 3, 3, 3}));
  EXPECT_EQ(form.Grid->RowCount(), 7);
  EXPECT_EQ(form.Grid->Cells(2, 3), lines);
  EXPECT_EQ(form.Grid->Cells(1, 4), QStringLiteral("a3"));
  // The one-row block into a three-row selection: three copies.
  form.Grid->SetSelection({1, 4, 3, 6});
  form.Grid->PasteSelectionFromClipboard();
  for (int r = 4; r <= 6; ++r) EXPECT_EQ(form.Grid->Cells(2, r), lines) << r;
}

TEST(GridRows, InsertPasteRowsInsertsOneRowPerClipboardLine) {
  struct Case {
    const char16_t* Text;
    int Rows;
  } cases[] = {{u"p\tq\r\nr\ts\r\n", 2}, {u"p\tq\nr\ts", 2}, {u"p\tq", 1}};
  for (const auto& c : cases) {
    const QString text = QString::fromUtf16(c.Text);
    SCOPED_TRACE(text.toStdString());
    TZrGridTestForm form(4, 4);
    form.Fill();
    form.Grid->SetColRow(2, 2);
    TZrGridTestForm::SetClipboard(text);
    TGridRect rows;
    ASSERT_EQ(form.Common.InsertPasteRows(form.Grid, rows), form.Grid);
    // The rows go in at the current row 2. The rectangle covers all data columns, 1 to 3, although
    // the text has at most two; two lines give {1, 2, 3, 3} and leave column 3 empty.
    EXPECT_EQ(rows, (TGridRect{1, 2, 3, 2 + c.Rows - 1}));
    EXPECT_EQ(form.Grid->RowCount(), 4 + c.Rows);
    EXPECT_EQ(form.Grid->Cells(1, 2), QStringLiteral("p"));
    EXPECT_EQ(form.Grid->Cells(2, 2), QStringLiteral("q"));
    EXPECT_EQ(form.Grid->Cells(3, 2), QString());
    EXPECT_EQ(form.Grid->Cells(1, 2 + c.Rows), QStringLiteral("a2"));  // the old row moved down
    EXPECT_EQ(form.Grid->Cells(1, 1), QStringLiteral("a1"));
  }
  TZrGridTestForm form(4, 4);
  TZrGridTestForm::SetClipboard(QString());
  // The sevens make a write to the rectangle visible: with an empty clipboard the result is null,
  // the rectangle is left as it was and no row is added.
  TGridRect untouched{7, 7, 7, 7};
  EXPECT_EQ(form.Common.InsertPasteRows(form.Grid, untouched), nullptr);
  EXPECT_EQ(untouched, (TGridRect{7, 7, 7, 7}));
  EXPECT_EQ(form.Grid->RowCount(), 4);
}

TEST(GridRows, CopiedRowsInsertAsTheSameRows) {
  TZrGridTestForm form(4, 6);
  form.Fill();
  // SelectRows takes the first row and a row count, so this selects rows 2 and 3.
  form.Grid->SelectRows(2, 2);
  TGridRect rows;
  ASSERT_EQ(form.Common.CopyRows(form.Grid, rows), form.Grid);
  EXPECT_EQ(rows, (TGridRect{1, 2, 3, 3}));
  EXPECT_EQ(form.Grid->Selection(), (TGridRect{1, 2, 3, 3}));
  form.Grid->SetColRow(2, 5);
  ASSERT_EQ(form.Common.InsertPasteRows(form.Grid, rows), form.Grid);
  EXPECT_EQ(form.Grid->RowCount(), 8);
  // The copies of rows 2 and 3 go in at row 5, so a2 and a3 take rows 5 and 6 and the old row 5
  // ends up at 7.
  const QStringList expect = {"a1", "a2", "a3", "a4", "a2", "a3", "a5"};
  for (int r = 1; r < 8; ++r) EXPECT_EQ(form.Grid->Cells(1, r), expect[r - 1]) << r;
  EXPECT_EQ(form.Grid->Cells(3, 6), QStringLiteral("c3"));
}

TEST(GridRows, InsertAndDeleteRowsByTheSelection) {
  TZrGridTestForm form(4, 6);
  form.Fill();
  form.Grid->SetSelection({2, 2, 3, 4});  // not whole rows: only the top row counts
  TGridRect rows;
  form.Common.InsertRows(form.Grid, rows);
  // The rectangle keeps the selected columns 2 to 3 but shrinks to the one inserted row.
  EXPECT_EQ(rows, (TGridRect{2, 2, 3, 2}));
  EXPECT_EQ(form.Grid->RowCount(), 7);
  EXPECT_FALSE(RowHasText(form.Grid, 2));
  EXPECT_EQ(form.Grid->Cells(1, 3), QStringLiteral("a2"));

  // Two whole rows are selected, so two are inserted above them: 7 rows become 9, and a2 moves
  // from row 3 to row 5.
  form.Grid->SelectRows(3, 2);
  form.Common.InsertRows(form.Grid, rows);
  EXPECT_EQ(form.Grid->RowCount(), 9);
  EXPECT_EQ(form.Grid->Cells(1, 5), QStringLiteral("a2"));

  // A single cell stands for its row: row 5 with a2 goes, and a3 moves up from row 6 into its
  // place.
  form.Grid->SetColRow(1, 5);
  form.Common.DeleteRows(form.Grid, rows);
  EXPECT_EQ(form.Grid->RowCount(), 8);
  EXPECT_EQ(form.Grid->Cells(1, 5), QStringLiteral("a3"));
  EXPECT_EQ(form.Grid->Col(), 1);

  // Selects all the data rows, 1 to 7. The rectangle reports all seven as deleted, yet the count
  // stops at 2, so one empty data row stays below the fixed row.
  form.Grid->SelectRows(1, form.Grid->RowCount() - 1);
  form.Common.DeleteRows(form.Grid, rows);
  EXPECT_EQ(rows, (TGridRect{1, 1, 3, 7}));
  EXPECT_EQ(form.Grid->RowCount(), 2);
  EXPECT_FALSE(RowHasText(form.Grid, 1));
  EXPECT_EQ(form.Grid->Cells(1, 0), QString());
}

TEST(GridRows, CommandsFindTheGridOfTheFocusedEditorOrNone) {
  TZrGridTestForm form;
  TGridRect rows;
  // The button leads to no grid, so the command returns null, as it does for a null sender.
  EXPECT_EQ(form.Common.InsertRows(form.Button, rows), nullptr);
  EXPECT_EQ(form.Common.CopySelection(nullptr), nullptr);
  EXPECT_EQ(GetGridOfControl(form.Button), nullptr);
  form.Grid->SetColRow(2, 1);
  form.Type(QStringLiteral("abc"));
  QWidget* editor = QApplication::focusWidget();
  ASSERT_NE(editor, form.Grid);
  EXPECT_EQ(GetGridOfControl(editor), form.Grid);
  EXPECT_TRUE(TVarenAdvStringGridCommon::IsEditMode(form.Grid));
  // In the editor the commands edit the editor's text, not the cells.
  TZrGridTestForm::SetClipboard(QStringLiteral("zz"));
  qobject_cast<QLineEdit*>(editor)->selectAll();
  EXPECT_EQ(form.Common.CopySelection(editor), form.Grid);
  EXPECT_EQ(TZrGridTestForm::Clipboard(), QStringLiteral("abc"));
  // The clipboard now has the abc copied from the editor in place of zz. The editor's text is
  // still selected, so the paste replaces it with itself instead of doubling it.
  form.Common.PasteSelection(editor);
  EXPECT_EQ(qobject_cast<QLineEdit*>(editor)->text(), QStringLiteral("abc"));
  qobject_cast<QLineEdit*>(editor)->selectAll();
  form.Common.DeleteSelection(editor);
  EXPECT_EQ(qobject_cast<QLineEdit*>(editor)->text(), QString());
  // The typed text has lived in the editor alone; it was not accepted, so the cell is still empty.
  EXPECT_EQ(form.Grid->Cells(2, 1), QString());
}

// --- helpers ---

TEST(GridHelpers, FindComboIndexMatchesAfterANumber) {
  TZrGridTestForm form;
  form.Grid->SetCells(2, 1, QStringLiteral("砂質土"));
  const QStringList list = {QStringLiteral("粘性土"), QStringLiteral("12 砂質土"), QStringLiteral("砂質土")};
  // The item at index 1 matches once its leading number is passed over, and it comes before the
  // exact match at index 2.
  EXPECT_EQ(FindComboIndex(form.Grid, 2, 1, list), 1);
  form.Grid->SetCells(2, 1, QStringLiteral("12"));
  EXPECT_EQ(FindComboIndex(form.Grid, 2, 1, {QStringLiteral("123"), QStringLiteral("12")}), 1);
  // The number of an item is not itself compared: behind the 12 stands x, which is not the cell's
  // text.
  EXPECT_EQ(FindComboIndex(form.Grid, 2, 1, {QStringLiteral("12 x")}), -1);
  // The grid's own drop-down index comes first.
  form.Grid->OnGetEditorType = [](QObject*, int, int, TEditorType& t) { t = edComboList; };
  // The grid's own list has 12 at index 1 and the list passed below has it at 0, so the result 1
  // must come from the grid.
  SetGridComboItems(form.Grid, {QStringLiteral("a"), QStringLiteral("12")});
  EXPECT_EQ(FindComboIndex(form.Grid, 2, 1, {QStringLiteral("12")}), 1);

  // An item matches when it starts with digits and the rest, without the white space around it,
  // equals the text. It fails without a number, with a letter before the digits or with more text
  // behind; an empty text does not match a bare number.
  struct Case {
    const char16_t* Item;
    const char16_t* Text;
    bool Match;
  } cases[] = {{u"3 礫", u"礫", true},    {u"03\t礫 \r", u"礫", true}, {u"3礫", u"礫", true},
               {u"礫", u"礫", false},     {u"33", u"", false},         {u"a3 礫", u"礫", false},
               {u"3 礫混じり", u"礫", false}};
  for (const auto& c : cases)
    EXPECT_EQ(ItemMatchesAfterNumber(QString::fromUtf16(c.Item), QString::fromUtf16(c.Text)), c.Match)
        << QString::fromUtf16(c.Item).toStdString();
}

TEST(GridHelpers, StripesAlternateOnDataRowsOnly) {
  TZrGridTestForm form;
  const QBrush untouched(Qt::black);
  QBrush b0 = untouched, b1 = untouched, b2 = untouched;
  SetStripeBrushColor(form.Grid, 0, b0, 0x0000FF, 0xFF0000);
  SetStripeBrushColor(form.Grid, 1, b1, 0x0000FF, 0xFF0000);
  SetStripeBrushColor(form.Grid, 2, b2, 0x0000FF, 0xFF0000);
  // Row 0 is a fixed row and keeps its brush; the first data row takes the first colour and the
  // second data row the other.
  EXPECT_EQ(b0, untouched);
  EXPECT_EQ(b1.color(), QColor(255, 0, 0));  // 0x00BBGGRR: 0x0000FF is red
  EXPECT_EQ(b2.color(), QColor(0, 0, 255));
  QBrush other = untouched;
  // A sender that is not a grid must leave the brush as it was.
  SetStripeBrushColor(form.Button, 1, other, 0x0000FF, 0xFF0000);
  EXPECT_EQ(other, untouched);
}

TEST(GridHelpers, RowCountResetsEmptyTheRows) {
  TZrGridTestForm form(4, 6);
  form.Fill();
  // Fill leaves the fixed column empty, so the last row gets a header text here. ClearLastRow must
  // keep it, and RowHasText does not count it.
  form.Grid->SetCells(0, 5, QStringLiteral("5"));
  ClearLastRow(form.Grid);
  EXPECT_FALSE(RowHasText(form.Grid, 5));
  EXPECT_EQ(form.Grid->Cells(0, 5), QStringLiteral("5"));
  SetRowCountClearing(form.Grid, 3);
  EXPECT_EQ(form.Grid->RowCount(), 3);
  // Growing back to 6 rows shows that the rows cut off have lost their texts, header included,
  // while row 2 was kept and still has its own.
  form.Grid->SetRowCount(6);
  EXPECT_EQ(form.Grid->Cells(0, 5), QString());
  EXPECT_FALSE(RowHasText(form.Grid, 4));
  EXPECT_TRUE(RowHasText(form.Grid, 2));
  // This count leaves out the fixed row, unlike SetRowCountClearing: 2 gives a RowCount of 3. The
  // rows that remain are emptied as well.
  ResetRowCount(form.Grid, 2);
  EXPECT_EQ(form.Grid->RowCount(), 3);
  EXPECT_FALSE(RowHasText(form.Grid, 1));
  EXPECT_FALSE(RowHasText(form.Grid, 2));
  EXPECT_FALSE(RangeHasText(form.Grid, 1, 3, 1));
}

TEST(GridHelpers, HideGridComboClosesTheFocusedCombo) {
  TZrGridTestForm form;
  form.Grid->OnGetEditorType = [](QObject*, int, int, TEditorType& t) { t = edComboList; };
  form.Grid->SetColRow(2, 1);
  form.Grid->SetEditMode(true);
  QApplication::processEvents();
  ASSERT_TRUE(form.Grid->EditMode());
  // Is given just the window, neither the grid nor its combo, and closing the combo has to end the
  // edit mode too.
  HideGridCombo(&form.Window);
  EXPECT_FALSE(form.Grid->EditMode());
}

TEST(GridKeyDownEx, TabRestoresTheRememberedTextAndShiftReachesTheCombo) {
  TZrGridTestForm form;
  // Takes the place of the form's own key handler, so the keys below go through KeyDownEx instead
  // of KeyDown.
  form.Grid->OnKeyDown = [&form](QObject* s, int& k, Qt::KeyboardModifiers m) {
    form.LastKeyResult = form.Common.KeyDownEx(s, k, m, true);
  };
  form.Grid->SetCells(2, 1, QStringLiteral("砂"));
  form.Grid->SetColRow(2, 1);  // remembered as the cell's text before editing
  // A third text, so that the result tells which one was put back: the one remembered on entering
  // is 砂 and the one in the cell will be 粘土.
  form.Common.TabRestoreText = QStringLiteral("礫");
  form.Grid->SetCells(2, 1, QStringLiteral("粘土"));  // changed by the sheet, e.g. a completion
  form.Key(Qt::Key_Tab);
  EXPECT_EQ(form.Grid->Cells(2, 1), QStringLiteral("礫"));
  // After the Tab has put 礫 into the cell, the text remembered on entering it, 砂, becomes the next
  // one to restore.
  EXPECT_EQ(form.Common.TabRestoreText, QStringLiteral("砂"));
  EXPECT_EQ(form.Cell(), TCell(3, 1));

  // A text equal to the remembered one stays.
  form.Grid->SetCells(3, 1, QStringLiteral("x"));
  // Leaves the cell and enters it again, so that x becomes its remembered text and Shift+Tab finds
  // no change.
  form.Grid->SetColRow(4, 1);
  form.Grid->SetColRow(3, 1);
  form.Key(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(form.Grid->Cells(3, 1), QStringLiteral("x"));

  // The Shift of the last KeyDownEx goes with the combo's Enter.
  form.Common.EnterMode = 2;
  form.Grid->SetColRow(2, 3);
  // Shift alone moves nothing, but its modifier is kept. KeyPress is given no modifiers, so its
  // Enter can go up from row 3 to row 2 just because of this call.
  int key = Qt::Key_Shift;
  form.Common.KeyDownEx(form.Grid, key, Qt::ShiftModifier, true);
  TGridCombo closed(form.Grid, form.Grid->viewport());
  closed.hide();
  QChar enter = u'\r';
  form.Common.KeyPress(&closed, enter);
  EXPECT_EQ(form.Cell(), TCell(2, 2));
}
