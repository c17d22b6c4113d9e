// The agency list dialog on its real grid: loading, the store rules, the code display, the grid's
// hints, stripes and input-method switching, and the edit actions with their undo.
#include "MasterDialogTestSupport.h"
#include "Sheeteditactions.h"
#include "ZrAdvStringGrid.h"
#include "ZrImeMode.h"
#include "Zrundoredo.h"

#include <QAction>
#include <QClipboard>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>

#include <stdexcept>

namespace {

// Fixture that opens the agency list dialog, drives it from a hook and then looks at what was
// stored. A test fills a TAgencys list and calls Run, and its hook works on the live grid and ends
// with accept or reject. After that the test checks the list it passed in, or reads the personal
// file back through WrittenList. Grid rows 0 and 1 are headers, so entry i of the list sits in row
// i + 2.
class AgencySheetDialog : public MasterDialogs {
 protected:
  // Runs the dialog on the list, personal source, with the hook; the result of the call.
  bool Run(TAgencys& list, const std::function<void(TAgencyDialog&)>& hook, bool imeSwitch = true) {
    // The lambda holds the test's hook by reference, so it may only be called while Run is on the
    // stack. It has to be set before EditAgencyList, which opens the dialog.
    TAgencyDialog::ModalHook = [&](TAgencyDialog& d) {
      Activate(d);
      hook(d);
    };
    return EditAgencyList(list, 3, imeSwitch, kOwnerPersonal);
  }
  // Types into a cell through its in-place editor and confirms with Enter.
  static void Type(TAdvStringGrid* grid, int col, int row, const QString& text) {
    // Goes through the real editor because SetCells would bypass its key filter and the accepting
    // of an edit. The ASSERT below leaves only this function, so after a failure the calling test
    // still runs on.
    grid->setFocus();
    grid->SetColRow(col, row);
    grid->SetEditMode(true);
    auto* edit = qobject_cast<QLineEdit*>(grid->InplaceEditor());
    ASSERT_NE(edit, nullptr);
    // With the old text selected, the first typed character replaces it instead of adding to it.
    edit->selectAll();
    TypeText(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
  }
  // The objects of the personal file's "list" as they are written.
  QJsonArray WrittenList() const {
    QByteArray bytes = ZrReadFileBytes(Personal(u"GEV_Agency.dat"_s));
    // Drops the three bytes of a UTF-8 byte order mark before parsing. Bytes that do not parse
    // also end as an empty array, so an empty result alone does not prove that a list was written.
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    return QJsonDocument::fromJson(bytes).object().value(u"list"_s).toArray();
  }
};

}  // namespace

TEST_F(AgencySheetDialog, AnEmptySourceOpensWithHeadersAndOneEmptyRow) {
  TAgencys list;
  EXPECT_TRUE(Run(list, [](TAgencyDialog& d) {
    TAdvStringGrid* g = d.AgencySheet;
    EXPECT_EQ(d.windowTitle(), u"発注機関リスト"_s);
    EXPECT_EQ(g->ColCount(), 4);
    // Two header rows and one empty row for input: an empty list gives 3 rows, and a list with one
    // entry gives 4.
    EXPECT_EQ(g->RowCount(), 3);
    EXPECT_EQ(g->Cells(1, 0), u"発注機関名"_s);
    EXPECT_EQ(g->Cells(2, 0), u"テクリスコード"_s);
    EXPECT_EQ(g->Cells(2, 1), u"Ver.3.0以前"_s);
    EXPECT_EQ(g->Cells(3, 1), u"Ver.4.0以降"_s);
    // A span counts the extra cells, so 1 means two cells joined. Columns 0 and 1 join both header
    // rows, while the code heading in column 2 joins column 3 and leaves row 1 for the two version
    // captions.
    EXPECT_EQ(g->CellSpanY(0, 0), 1);
    EXPECT_EQ(g->CellSpanY(1, 0), 1);
    EXPECT_EQ(g->CellSpanX(2, 0), 1);
    EXPECT_EQ(g->columnWidth(1), 400);
    d.accept();
  }));
  EXPECT_TRUE(list.Items.empty());
  // The empty input row reaches neither the list nor the file. The existence check that follows is
  // needed because a missing file could look like an empty list here.
  EXPECT_TRUE(WrittenList().isEmpty());
  EXPECT_TRUE(QFileInfo::exists(Personal(u"GEV_Agency.dat"_s)));
}

TEST_F(AgencySheetDialog, RowsAreStoredAsTypedAndNamelessRowsDropped) {
  TAgencys list;
  TAgencyData known;
  known.name = u"既存"_s;
  known.code_300 = 5;
  list.Items.push_back(known);
  EXPECT_TRUE(Run(list, [](TAgencyDialog& d) {
    TAdvStringGrid* g = d.AgencySheet;
    ASSERT_EQ(g->RowCount(), 4);
    // The zeros are display only: the cell keeps "5", and the eight digits exist just in
    // DisplayText.
    EXPECT_EQ(g->DisplayText(2, 2), u"00000005"_s);
    EXPECT_EQ(g->Cells(2, 2), u"5"_s);
    // Eight rows make indexes 2 to 7. The known entry holds row 2, the four cases go into rows 3
    // to 6, and row 7 stays empty and must be dropped as well.
    g->SetRowCount(8);
    struct Row {
      const char16_t *name, *code300, *code400;
    } rows[] = {
        {u"", u"1", u"2"},          // no name: dropped whatever its codes
        {u" 東局 ", u"", u""},      // blanks kept
        {u" 東局 ", u"", u"77"},    // a repeat stays a second entry
        {u"西局", u"", u""},
    };
    for (int i = 0; i < 4; ++i) {
      g->SetCells(1, 3 + i, QString::fromUtf16(rows[i].name));
      g->SetCells(2, 3 + i, QString::fromUtf16(rows[i].code300));
      g->SetCells(3, 3 + i, QString::fromUtf16(rows[i].code400));
    }
    // A code typed as 1234 shows eight digits and stays the plain number; letters do not go in.
    Type(g, 2, 6, u"12a34"_s);
    EXPECT_EQ(g->Cells(2, 6), u"1234"_s);
    EXPECT_EQ(g->DisplayText(2, 6), u"00001234"_s);
    // The grid was handed the foundation's pattern formatter.
    ASSERT_TRUE(g->FloatFormatter);
    // The sign stands in front of the padded digits: -1 with three zeros gives a minus and 001,
    // four characters in all.
    EXPECT_EQ(g->FloatFormatter(u"000"_s, -1), u"-001"_s);
    d.accept();
  }));
  // Five filled rows give four entries, because row 3 has codes but no name. The entries after it
  // close up, so grid rows 4, 5 and 6 become Items[1], Items[2] and Items[3].
  ASSERT_EQ(list.Items.size(), 4u);
  EXPECT_EQ(list.Items[0].name, u"既存"_s);
  EXPECT_EQ(list.Items[1].name, u" 東局 "_s);
  EXPECT_EQ(list.Items[2].name, u" 東局 "_s);
  EXPECT_EQ(list.Items[2].code_400.GetValue(), 77);
  EXPECT_EQ(list.Items[3].name, u"西局"_s);
  EXPECT_EQ(list.Items[3].code_300.GetValue(), 1234);
  // No value is a state of its own and not a zero, which is why the key is left out of the file
  // below.
  EXPECT_TRUE(list.Items[3].code_400.IsNoValue());
  const QJsonArray written = WrittenList();
  ASSERT_EQ(written.size(), 4);
  EXPECT_EQ(written[3].toObject().value(u"code_300"_s).toInt(), 1234);
  EXPECT_FALSE(written[3].toObject().contains(u"code_400"_s)) << "an empty code is written without its key";
  EXPECT_FALSE(written[1].toObject().contains(u"code_300"_s));
}

TEST_F(AgencySheetDialog, DownOnTheLastRowAppendsARowThatIsDroppedWithoutAName) {
  TAgencys list;
  EXPECT_TRUE(Run(list, [](TAgencyDialog& d) {
    TAdvStringGrid* g = d.AgencySheet;
    Type(g, 1, 2, u"南局"_s);
    g->SetColRow(1, g->RowCount() - 1);
    // The count is taken after the name was typed, so the check measures only what the Down key
    // adds.
    const int rows = g->RowCount();
    QTest::keyClick(g, Qt::Key_Down);
    EXPECT_EQ(g->RowCount(), rows + 1);
    // Rows count from zero, so the old row count is the index of the appended row: the cursor has
    // moved onto it.
    EXPECT_EQ(g->Row(), rows);
    d.accept();
  }));
  ASSERT_EQ(list.Items.size(), 1u);
  EXPECT_EQ(list.Items[0].name, u"南局"_s);
}

TEST_F(AgencySheetDialog, SelectingACellShowsItsHintAndSwitchesTheInputMethodOnlyWithTheFlag) {
  for (bool flag : {true, false}) {
    SCOPED_TRACE(flag);
    TAgencys list;
    Run(
        list,
        [flag](TAgencyDialog& d) {
          TAdvStringGrid* g = d.AgencySheet;
          g->setFocus();
          QApplication::processEvents();
          // Starts from Open so that a switch to Closed on the code column can be seen. With the
          // flag off the mode must stay as it was set here.
          ZrSetWidgetImeMode(g, TZrImeMode::Open);
          g->SetColRow(2, 2);
          EXPECT_EQ(d.AgencyListStatusBar->currentMessage(), u"Ver.3.00までのテクリスコードを入力してください"_s);
          EXPECT_EQ(ZrWidgetImeMode(g), flag ? TZrImeMode::Closed : TZrImeMode::Open);
          g->SetColRow(1, 2);
          EXPECT_EQ(d.AgencyListStatusBar->currentMessage(), u"発注機関名を正確に入力してください。"_s);
          // Holds for both flags, for different reasons: with the flag the name column opens the
          // input method again, without it the mode was never changed.
          EXPECT_EQ(ZrWidgetImeMode(g), TZrImeMode::Open);
          ZrSetWidgetImeMode(g, TZrImeMode::Closed);
          // The empty list gives three rows, so 3 < 3 fails and row 2 is taken; row 3 would be
          // outside the grid.
          g->SetColRow(1, 3 < g->RowCount() ? 3 : 2);
          g->SetColRow(3, 2);
          EXPECT_EQ(d.AgencyListStatusBar->currentMessage(), u"Ver.4.00以降のテクリスコードを入力してください"_s);
          EXPECT_EQ(ZrWidgetImeMode(g), TZrImeMode::Closed);
          // The hover hint is the column's input hint.
          QString hint;
          g->OnGridHint(g, 3, 2, hint);
          EXPECT_EQ(hint, TAgencyDialog::ColumnHint(3));
          // The same string still holds the hint of column 3, so the handler has to empty it for
          // column 0 and not just leave it alone.
          g->OnGridHint(g, 0, 2, hint);
          EXPECT_TRUE(hint.isEmpty());
          d.reject();
        },
        flag);
  }
}

TEST_F(AgencySheetDialog, DataRowsAreStripedByColumn) {
  TAgencys list;
  for (const char16_t* name : {u"一", u"二"}) {
    TAgencyData entry;
    entry.name = QString::fromUtf16(name);
    list.Items.push_back(entry);
  }
  Run(list, [](TAgencyDialog& d) {
    TAdvStringGrid* g = d.AgencySheet;
    // Two entries fill rows 2 and 3, and row 4 is the empty one. Parking the current cell there
    // keeps selection and focus colours out of the cells sampled below.
    g->SetColRow(3, 4);
    g->clearSelection();
    QApplication::processEvents();
    const QImage shot = g->viewport()->grab().toImage();
    // Right edge of a cell, clear of its text.
    const auto colour = [&](int col, int row) {
      // CellRect and the picture both start at the viewport's corner, so no frame width is added.
      const QRect r = g->CellRect(col, row);
      return shot.pixelColor(r.right() - 3, r.center().y());
    };
    EXPECT_EQ(colour(1, 2), QColor(0xF8, 0xF8, 0xE8));
    EXPECT_EQ(colour(1, 3), QColor(0xFF, 0xFF, 0xF8));
    EXPECT_EQ(colour(2, 2), QColor(0xF8, 0xF8, 0xF8));
    EXPECT_EQ(colour(2, 3), QColor(0xFE, 0xFE, 0xFE));
    EXPECT_EQ(colour(3, 3), QColor(0xFE, 0xFE, 0xFE));
    d.reject();
  });
}

TEST_F(AgencySheetDialog, EditActionsCarryTheirCaptionsShortcutsAndContextMenu) {
  TAgencys list;
  Run(list, [](TAgencyDialog& d) {
    TSheetEditActions* a = d.SheetActionManager;
    struct Case {
      QAction* action;
      const char* name;
      const char16_t* caption;
      // The order counts, since the whole list is compared and Qt treats the first shortcut as the
      // primary one. An empty list asserts that the action has no shortcut.
      QList<QKeySequence> keys;
    } cases[] = {
        {a->RockSoilEditDelete, "RockSoilEditDelete", u"削除(&D)", {QKeySequence(u"Del"_s)}},
        {a->RockSoilEditCut, "RockSoilEditCut", u"切り取り(&T)", {QKeySequence(u"Ctrl+X"_s)}},
        {a->RockSoilEditCopy, "RockSoilEditCopy", u"コピー(&C)", {QKeySequence(u"Ctrl+C"_s), QKeySequence(u"Ctrl+Ins"_s)}},
        {a->RockSoilEditPaste, "RockSoilEditPaste", u"貼り付け(&P)", {QKeySequence(u"Ctrl+V"_s), QKeySequence(u"Shift+Ins"_s)}},
        {a->RockSoilEditUndo, "RockSoilEditUndo", u"元に戻す(&U)", {QKeySequence(u"Ctrl+Z"_s)}},
        {a->RockSoilEditRedo, "RockSoilEditRedo", u"やり直し(&R)", {QKeySequence(u"Shift+Ctrl+Z"_s)}},
        {a->RockSoilEditInsertRow, "RockSoilEditInsertRow", u"行の挿入(&I)", {}},
        {a->RockSoilEditDeleteRow, "RockSoilEditDeleteRow", u"行の削除(&D)", {}},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      EXPECT_EQ(c.action->objectName(), QString::fromLatin1(c.name));
      EXPECT_EQ(c.action->text(), QString::fromUtf16(c.caption));
      EXPECT_EQ(c.action->shortcuts(), c.keys);
      EXPECT_EQ(c.action->property("Category").toString(), u"編集"_s);
    }
    EXPECT_EQ(a->RockSoilEditCut->statusTip(), u"選択部分を切り取ってクリップボードに入れます"_s);
    QStringList items;
    for (const QAction* item : d.SheetPopupMenu->actions()) items << item->objectName() + u'=' + item->text();
    // Compares the whole menu, so an added, removed or moved item fails here. The separator has a
    // name but no text and therefore ends at the equals sign.
    EXPECT_EQ(items, (QStringList{u"spmCut=切り取り(&T)"_s, u"spmCopy=コピー(&C)"_s, u"spmPaste=貼り付け(&P)"_s,
                                  u"spmInsertRow=行の挿入(&I)"_s, u"spmDeleteRow=行の削除(&D)"_s, u"spmSep1="_s,
                                  u"spmUndo=元に戻す(&U)"_s}));
    d.reject();
  });
}

TEST_F(AgencySheetDialog, FormTakesTheEditKeysFirstAndHandsThemToTheCellEditor) {
  TAgencys list;
  TAgencyData entry;
  entry.name = u"北局"_s;
  list.Items.push_back(entry);
  Run(list, [](TAgencyDialog& d) {
    TAdvStringGrid* g = d.AgencySheet;
    TZrUndoRedoHistory* history = d.UndoSet.History();
    g->setFocus();
    g->SetColRow(1, 2);
    QApplication::processEvents();
    // Outside cell edit mode: Ctrl+C copies the selection, Del empties it as one undo step.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(g, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"北局"_s);
    QTest::keyClick(g, Qt::Key_Delete);
    EXPECT_EQ(g->Cells(1, 2), QString());
    EXPECT_EQ(history->Count(), 1);
    QTest::keyClick(g, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(g->Cells(1, 2), u"北局"_s);

    // In cell edit mode the same keys work on the cell's text, and nothing is recorded.
    g->SetEditMode(true);
    auto* edit = qobject_cast<QLineEdit*>(g->InplaceEditor());
    ASSERT_NE(edit, nullptr);
    edit->setText(u"北局第二"_s);
    // Start 2, length 2 selects the last two of the four characters, which the cut then moves to
    // the clipboard.
    edit->setSelection(2, 2);
    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), u"北局"_s);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"第二"_s);
    edit->setCursorPosition(0);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), u"第二北局"_s);
    // QLineEdit's setText clears its undo history, so this takes back just the paste, not the cut,
    // whose result the paste started from.
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), u"北局"_s) << "the editor's own undo";
    // The one step is still the Del from above. The grid cell also keeps its text, because nothing
    // in the editor has been confirmed yet.
    EXPECT_EQ(history->Count(), 1);
    EXPECT_EQ(g->Cells(1, 2), u"北局"_s);
    // An accepted edit is recorded as a cell change and undone as one step.
    edit->setText(u"北局改"_s);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(g->Cells(1, 2), u"北局改"_s);
    EXPECT_TRUE(history->CanUndo());
    // Focus has to be on the grid again, or Ctrl+Z would go to a cell editor's own undo instead of
    // the history.
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(g->Cells(1, 2), u"北局"_s);
    QTest::keyClick(g, Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(g->Cells(1, 2), u"北局改"_s);
    QTest::keyRelease(g, Qt::Key_Shift);  // the shortcut took the key: the modifiers go up here
    d.reject();
  });
}

TEST_F(AgencySheetDialog, InsertAndDeleteRowsAreUndoneAsOneStepEach) {
  TAgencys list;
  for (const char16_t* name : {u"一", u"二"}) {
    TAgencyData entry;
    entry.name = QString::fromUtf16(name);
    list.Items.push_back(entry);
  }
  EXPECT_TRUE(Run(list, [](TAgencyDialog& d) {
    TAdvStringGrid* g = d.AgencySheet;
    g->setFocus();
    g->SetColRow(1, 3);
    d.SheetActionManager->RockSoilEditInsertRow->trigger();
    // The new row goes in at the current row and pushes the second entry from row 3 to row 4.
    EXPECT_EQ(g->Cells(1, 3), QString());
    EXPECT_EQ(g->Cells(1, 4), u"二"_s);
    g->SetColRow(1, 2);
    d.SheetActionManager->RockSoilEditDeleteRow->trigger();
    // The blank text is the inserted row, which moved up from row 3 when the first entry was
    // deleted.
    EXPECT_EQ(g->Cells(1, 2), QString());
    // One Undo takes back the deletion only, so the inserted row is still there. It has no name
    // and is dropped on accept, which leaves the two entries checked at the end.
    d.UndoSet.History()->Undo();
    EXPECT_EQ(g->Cells(1, 2), u"一"_s);
    d.accept();
  }));
  ASSERT_EQ(list.Items.size(), 2u);
}

TEST_F(AgencySheetDialog, ADialogThatRaisesLeavesNoPointerToItBehind) {
  TAgencys list;
  EXPECT_THROW(Run(list,
                   [](TAgencyDialog& d) {
                     // Shows that the global pointer was really set while the dialog ran; without
                     // this the null check at the end would prove nothing.
                     EXPECT_EQ(AgencyDialog, &d);
                     throw std::runtime_error("raised inside the dialog");
                   }),
               std::runtime_error);
  // The exception leaves through EditAgencyList and Run, so the pointer must be reset while the
  // stack unwinds and not only on the normal way out.
  EXPECT_EQ(AgencyDialog, nullptr);
}
