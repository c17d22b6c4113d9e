/*
 * Edits a real grid on a test form and checks that the recorded tables come back through undo and
 * redo. The form keeps its undo set's address in the grid's Tag; the validate handler finds the
 * set there and records accepted typing, and the history puts saved tables back into the grid.
 * Record takes the starting table, so the tests call it after preparing the grid and before the
 * edits they mean to undo. Row operations, pastes and direct cell writes do not pass the handler's
 * recording, so the tests hand those to the recorder themselves.
 */
#include "Varenadvstringgridundo.h"
#include "ZrGridTestForm.h"
#include "ZrTestSupport.h"

#include <gtest/gtest.h>

namespace {
// A form's grid with its undo set in the Tag; accepted cell edits are recorded as a form does.
struct TUndoForm : TZrGridTestForm {
  // The grid's Tag holds this member's address and the handler captures the form, so the form has
  // to stay where it was built.
  TVarenAdvStringGridUndoSet Set;
  int Recorded = 0;
  explicit TUndoForm(TZrUndoRedoHistory* shared = nullptr, int cols = 5, int rows = 4)
      : TZrGridTestForm(cols, rows), Set(shared) {
    Common.EnterMode = 2;
    Grid->Tag = TVarenAdvStringGridUndoSet::ToTag(&Set);
    // Testing valid first keeps a rejected value away from the recorder. Recorder() is null until
    // Set.Record has run, so that call has to come before the first typed edit.
    Grid->OnCellValidate = [this](QObject* s, int c, int r, QString& value, bool& valid) {
      auto* grid = qobject_cast<TAdvStringGrid*>(s);
      if (valid && TVarenAdvStringGridUndoSet::FromTag(grid->Tag)->Recorder()->RecordCellChange(grid, c, r, value))
        ++Recorded;
    };
  }
  // Return ends the edit, which brings the text to the validate handler and so into the history.
  void TypeInto(int col, int row, const QString& text) {
    Grid->SetColRow(col, row);
    Type(text);
    Key(Qt::Key_Return);
  }
  TZrUndoRedoHistory& History() { return *TVarenAdvStringGridUndoSet::FromTag(Grid->Tag)->History(); }
};
}  // namespace

TEST(GridUndo, TypedEditsAreUndoneAndRedoneInOrder) {
  TUndoForm form;
  form.Grid->SetCells(2, 2, QStringLiteral("old"));
  // "old" is written before this call and so belongs to the starting table. Undoing "new" brings
  // it back, and no step exists that could remove it.
  form.Set.Record(form.Grid);
  form.TypeInto(1, 1, QStringLiteral("砂"));
  form.TypeInto(2, 2, QStringLiteral("new"));
  EXPECT_EQ(form.Recorded, 2);
  EXPECT_EQ(form.Grid->Cells(1, 1), QStringLiteral("砂"));

  ASSERT_TRUE(form.History().Undo());
  EXPECT_EQ(form.Grid->Cells(2, 2), QStringLiteral("old"));
  EXPECT_EQ(form.Grid->Cells(1, 1), QStringLiteral("砂"));
  ASSERT_TRUE(form.History().Undo());
  EXPECT_EQ(form.Grid->Cells(1, 1), QString());
  EXPECT_FALSE(form.History().Undo());

  ASSERT_TRUE(form.History().Redo());
  EXPECT_EQ(form.Grid->Cells(1, 1), QStringLiteral("砂"));
  EXPECT_EQ(form.Grid->Cells(2, 2), QStringLiteral("old"));
  ASSERT_TRUE(form.History().Redo());
  EXPECT_EQ(form.Grid->Cells(2, 2), QStringLiteral("new"));
  EXPECT_FALSE(form.History().Redo());
}

TEST(GridUndo, NewEditAfterUndoDropsRedoAndStartsFromTheUndoneTable) {
  TUndoForm form;
  form.Set.Record(form.Grid);
  form.TypeInto(1, 1, QStringLiteral("a"));
  form.TypeInto(2, 1, QStringLiteral("b"));
  ASSERT_TRUE(form.History().Undo());
  // The history held a and b, with b undone. Recording c drops b and leaves a and c, so the count
  // is 2 again and one undo shows a alone.
  form.TypeInto(3, 1, QStringLiteral("c"));
  EXPECT_FALSE(form.History().Redo());
  EXPECT_EQ(form.History().Count(), 2);
  ASSERT_TRUE(form.History().Undo());
  EXPECT_EQ(form.Grid->Cells(1, 1), QStringLiteral("a"));
  EXPECT_EQ(form.Grid->Cells(2, 1), QString());
  EXPECT_EQ(form.Grid->Cells(3, 1), QString());
}

TEST(GridUndo, HistoryKeepsTenEdits) {
  TUndoForm form(nullptr, 5, 8);
  form.Set.Record(form.Grid);
  // Eleven edits go to eleven different cells: i = 0 to (1, 1), i = 3 to (4, 1), i = 4 to (1, 2),
  // i = 10 to (3, 3). With ten steps kept, the edit of (1, 1) stays and that of (2, 1) is the
  // oldest one undone.
  for (int i = 0; i < 11; ++i) form.TypeInto(1 + i % 4, 1 + i / 4, QString::number(i));
  EXPECT_EQ(form.History().Count(), 10);
  while (form.History().Undo()) {}
  EXPECT_EQ(form.Grid->Cells(1, 1), QStringLiteral("0"));  // the first edit can no longer be undone
  EXPECT_EQ(form.Grid->Cells(2, 1), QString());
}

TEST(GridUndo, RowInsertsAndDeletesAreUndoneAndRedone) {
  TUndoForm form(nullptr, 4, 5);
  form.Fill();
  form.Set.Record(form.Grid);
  TGridRect rows;
  form.Grid->SetColRow(1, 2);
  // The rows variable carries the affected range from the form's call to the recorder, so
  // RowsInserted has to follow it directly. Column 1 now reads a1, blank, a2, a3, a4.
  TAdvStringGrid* grid = form.Common.InsertRows(form.Grid, rows);
  ASSERT_TRUE(form.Set.Recorder()->RowsInserted(grid, rows));
  form.TypeInto(1, 2, QStringLiteral("ins"));
  // Two rows from row 4 are a3 and a4. Deleting them takes the count from 6 to 4 and leaves a1,
  // ins, a2, which is what the three redos must reach again.
  form.Grid->SelectRows(4, 2);
  grid = form.Common.DeleteRows(form.Grid, rows);
  ASSERT_TRUE(form.Set.Recorder()->RowsDeleted(grid, rows));
  EXPECT_EQ(form.Grid->RowCount(), 4);

  ASSERT_TRUE(form.History().Undo());
  EXPECT_EQ(form.Grid->RowCount(), 6);
  EXPECT_EQ(form.Grid->Cells(1, 4), QStringLiteral("a3"));
  ASSERT_TRUE(form.History().Undo());
  EXPECT_EQ(form.Grid->Cells(1, 2), QString());
  ASSERT_TRUE(form.History().Undo());
  EXPECT_EQ(form.Grid->RowCount(), 5);
  for (int r = 1; r < 5; ++r) EXPECT_EQ(form.Grid->Cells(1, r), QStringLiteral("a%1").arg(r));

  ASSERT_TRUE(form.History().Redo());
  ASSERT_TRUE(form.History().Redo());
  ASSERT_TRUE(form.History().Redo());
  EXPECT_EQ(form.Grid->RowCount(), 4);
  EXPECT_EQ(form.Grid->Cells(1, 2), QStringLiteral("ins"));
  EXPECT_EQ(form.Grid->Cells(1, 3), QStringLiteral("a2"));
}

TEST(GridUndo, PastesAreRecordedAsWholeTables) {
  TUndoForm form(nullptr, 4, 6);
  form.Set.Record(form.Grid);
  TZrGridTestForm::SetClipboard(QStringLiteral("p\r\nq"));
  // The selection is four rows high and the clipboard has two lines, so they repeat as p, q, p, q
  // and row 4 shows q.
  form.Grid->SetSelection({1, 1, 1, 4});
  TAdvStringGrid* grid = form.Common.PasteSelection(form.Grid);
  ASSERT_TRUE(form.Set.Recorder()->RecordChange(grid));
  EXPECT_EQ(form.Grid->Cells(1, 4), QStringLiteral("q"));
  ASSERT_TRUE(form.History().Undo());
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(form.Grid->Cells(1, r), QString());
}

TEST(GridUndo, MergesCommentsAndColoursSurvive) {
  TUndoForm form;
  form.Grid->SetCells(1, 1, QStringLiteral("merged"));
  form.Grid->SetCells(2, 1, QStringLiteral("hidden"));  // kept by the grid under the block
  form.Grid->MergeCells(1, 1, 2, 1);
  form.Grid->AddComment(3, 2, QStringLiteral("要確認"), 0x0000FF);
  form.Set.Record(form.Grid);
  // Three direct changes are recorded by one RecordChange below, so a single undo must bring back
  // the merge and the comment together and also drop "stray".
  form.Grid->SplitAllCells();
  form.Grid->RemoveComment(3, 2);
  form.Grid->SetCells(2, 1, QStringLiteral("stray"));
  ASSERT_TRUE(form.Set.Recorder()->RecordChange(form.Grid));

  ASSERT_TRUE(form.History().Undo());
  EXPECT_TRUE(form.Grid->IsBaseCell(1, 1));
  // The span counts the columns beyond the base cell: a block two columns wide reports 1.
  EXPECT_EQ(form.Grid->CellSpanX(1, 1), 1);
  EXPECT_TRUE(form.Grid->IsMergedCell(2, 1));
  EXPECT_EQ(form.Grid->Cells(2, 1), QString());  // a covered cell has no text of its own
  QString comment;
  std::uint32_t color = 0;
  ASSERT_TRUE(form.Grid->IsComment(3, 2, comment));
  EXPECT_EQ(comment, QStringLiteral("要確認"));
  EXPECT_TRUE(form.Grid->CommentColor(3, 2, color));
  EXPECT_EQ(color, 0x0000FFu);

  ASSERT_TRUE(form.History().Redo());
  EXPECT_FALSE(form.Grid->IsMergedCell(2, 1));
  EXPECT_FALSE(form.Grid->IsComment(3, 2, comment));
  // Undoing a second time shows that the redo left the saved earlier table intact.
  ASSERT_TRUE(form.History().Undo());
  EXPECT_TRUE(form.Grid->IsComment(3, 2, comment));
  EXPECT_TRUE(form.Grid->CommentColor(3, 2, color));
  EXPECT_EQ(color, 0x0000FFu);
}

TEST(GridUndo, FixedCellsKeepWhatTheyShow) {
  TUndoForm form;
  form.Grid->SetCells(1, 0, QStringLiteral("深度"));
  form.Set.Record(form.Grid);
  form.TypeInto(1, 1, QStringLiteral("1.00"));
  form.Grid->SetCells(1, 0, QStringLiteral("深さ"));
  form.Grid->SetCells(0, 1, QStringLiteral("1"));
  // The starting table was taken while the header read 深度. Undo still leaves the later header and
  // row number alone, because row 0 and column 0 are not put back.
  ASSERT_TRUE(form.History().Undo());
  EXPECT_EQ(form.Grid->Cells(1, 1), QString());
  EXPECT_EQ(form.Grid->Cells(1, 0), QStringLiteral("深さ"));
  EXPECT_EQ(form.Grid->Cells(0, 1), QStringLiteral("1"));
}

TEST(GridUndo, CellChangeGrowsTheTable) {
  TVarenAdvStringGridUndoObject table;
  table.Cells.assign(2, std::vector<TVarenAdvStringGridUndoCell>(3));
  table.Cells[0][0].Comment = QStringLiteral("c");
  // Arguments are column, then row, while Cells is indexed by row first. Column 4 widens both rows
  // from 3 to 5 cells, and the row count stays 2.
  table.ChangeCellText(4, 1, QStringLiteral("w"));
  ASSERT_EQ(table.RowCount(), 2);
  EXPECT_EQ(table.Cells[0].size(), 5u);
  EXPECT_EQ(table.Cells[1].size(), 5u);
  EXPECT_EQ(table.Cells[1][4].Text, QStringLiteral("w"));
  EXPECT_EQ(table.Cells[0][0].Comment, QStringLiteral("c"));

  TVarenAdvStringGridUndoObject narrow;
  narrow.Cells.assign(2, std::vector<TVarenAdvStringGridUndoCell>(3));
  // Row 3 lies past the two existing rows, so two are added, each as wide as the others.
  narrow.ChangeCellText(1, 3, QStringLiteral("h"));
  ASSERT_EQ(narrow.RowCount(), 4);
  for (const auto& row : narrow.Cells) EXPECT_EQ(row.size(), 3u);
  EXPECT_EQ(narrow.Cells[3][1].Text, QStringLiteral("h"));

  TVarenAdvStringGridUndoObject empty;
  empty.ChangeCellText(2, 1, QStringLiteral("e"));
  ASSERT_EQ(empty.RowCount(), 2);
  EXPECT_EQ(empty.ColCount(), 3);
  EXPECT_EQ(empty.Cells[1][2].Text, QStringLiteral("e"));
}

TEST(GridUndo, CellEditAfterAResizeReadsTheGrid) {
  TUndoForm form;
  form.Fill();
  form.Set.Record(form.Grid);
  form.Grid->InsertRows(1, 1);  // not recorded: the next cell edit must read the grid
  form.Grid->SetCells(1, 1, QStringLiteral("top"));
  // The saved table has 4 rows and the grid now has 5. Changing one cell of the old table would
  // put "top" over a1 and miss the shifted rows, so the whole grid has to be read.
  ASSERT_TRUE(form.Set.Recorder()->RecordCellChange(form.Grid, 1, 1, QStringLiteral("top")));
  auto* current = dynamic_cast<TVarenAdvStringGridUndoObject*>(form.Set.Recorder()->GetCurrent());
  ASSERT_NE(current, nullptr);
  ASSERT_EQ(current->RowCount(), 5);
  EXPECT_EQ(current->Cells[1][1].Text, QStringLiteral("top"));
  EXPECT_EQ(current->Cells[2][1].Text, QStringLiteral("a1"));
  EXPECT_EQ(current->Cells[4][1].Text, QStringLiteral("a3"));
  // The unrecorded insert is part of this step's difference, so it goes away together with the
  // edit.
  ASSERT_TRUE(form.History().Undo());
  EXPECT_EQ(form.Grid->RowCount(), 4);
  EXPECT_EQ(form.Grid->Cells(1, 1), QStringLiteral("a1"));
}

TEST(GridUndo, RecordOnASharedHistoryDropsEveryStep) {
  TZrUndoRedoHistory shared;
  TUndoForm form(&shared);
  EXPECT_TRUE(form.Set.IsShared());
  TVarenAdvStringGridUndoSet other(&shared);
  TAdvStringGrid second;
  // Both sets call Record before any edit, since Record empties the shared history.
  other.Record(&second);
  form.Set.Record(form.Grid);
  second.SetCells(1, 1, QStringLiteral("x"));
  ASSERT_TRUE(other.Recorder()->RecordChange(&second));
  form.TypeInto(1, 1, QStringLiteral("y"));
  EXPECT_EQ(shared.Count(), 2);
  // This drops the other grid's step as well as the form's own. Dropped steps are not applied, so
  // the second grid keeps "x".
  form.Set.Record(form.Grid);
  EXPECT_EQ(shared.Count(), 0);
  EXPECT_FALSE(shared.Undo());
  EXPECT_EQ(second.Cells(1, 1), QStringLiteral("x"));
}

TEST(GridUndo, NothingIsRecordedBeforeTheGridIsGiven) {
  TZrUndoRedoHistory history;
  TVarenAdvStringGridUndoManager recorder(&history);
  TAdvStringGrid grid;
  // Without a target the recorder answers false and leaves the history empty, whereas a state of
  // the wrong type makes MakeStep throw.
  EXPECT_FALSE(recorder.RecordCellChange(&grid, 1, 1, QStringLiteral("a")));
  EXPECT_FALSE(recorder.RowsInserted(&grid, {1, 1, 1, 1}));
  EXPECT_EQ(history.Count(), 0);
  EXPECT_THROW(recorder.MakeStep(std::make_shared<TZrBasicUndoRedoObject>()), EZrUndoStateKind);

  TVarenAdvStringGridUndoSet set;
  EXPECT_EQ(set.Recorder(), nullptr);
  EXPECT_FALSE(set.IsShared());
  EXPECT_EQ(TVarenAdvStringGridUndoSet::FromTag(0), nullptr);
  EXPECT_EQ(TVarenAdvStringGridUndoSet::FromTag(TVarenAdvStringGridUndoSet::ToTag(&set)), &set);
}
