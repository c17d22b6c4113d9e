// The extra judgement table editor on its real widgets: layout, cell checks, OK's checks, the
// row commands, the sample, read-only mode and the file commands.
#include "Sheeteditactions.h"
#include "TableEditorsTestSupport.h"
#include "Tablefiles.h"

#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QGuiApplication>
#include <QProcess>
#include <QPushButton>

namespace {

// Opens the table editor through EditExtraJudgementTable and works its real grid and buttons from
// a modal hook. Table and Row build the input list, Run shows the form and returns whether it was
// accepted, and the tests then compare the list with what the hook left in the grid. In the grid,
// rows 0 to 2 are the header with the item names in row 2, and the data starts at row 3; column 1
// is the code, column 2 the symbol, and the descriptions start at column 3. File names are queued
// in Answers before a button asks for one, and messages are read back through Texts.
class ExtTableEditor : public TableEditors {
 protected:
  static TExtraTable Table(const QStringList& names, const QList<TExtraTableRow>& rows) {
    TExtraTable table;
    table.ItemNames = names;
    table.Rows = rows;
    return table;
  }
  static TExtraTableRow Row(std::int32_t code, const QString& symbol, const QStringList& descriptions) {
    TExtraTableRow row;
    row.Code = code;
    row.Symbol = symbol;
    row.Descriptions = descriptions;
    return row;
  }
  // Runs the editor on the list with the hook; the result of the entry function.
  static bool Run(QList<TExtraTable>& list, const std::function<void(TExtraTableEditForm&)>& hook,
                  std::int32_t kind = 0, bool readOnly = false) {
    TExtraTableEditForm::ModalHook = [hook](TExtraTableEditForm& form) {
      form.activateWindow();
      (void)QTest::qWaitForWindowActive(&form);
      // Puts the focus on the grid so that the hook's key presses and edit commands start from
      // there.
      form.TableGrid->setFocus();
      QApplication::processEvents();
      hook(form);
      // A hook may leave the form open, for example after a refused OK; rejecting it here ends the
      // modal run and makes the result false.
      if (form.isVisible()) form.reject();
    };
    return EditExtraJudgementTable(kind, readOnly, list, TVarenAdvStringGridSetting());
  }
};

TEST_F(ExtTableEditor, EmptyListShowsTheEmptyLayoutAndOkAsksForADescription) {
  QList<TExtraTable> list;
  const bool accepted = Run(list, [this](TExtraTableEditForm& form) {
    TAdvStringGrid* grid = form.TableGrid;
    EXPECT_EQ(form.windowTitle(), u"破砕度判定表"_s);
    // Six columns are the fixed one, code, symbol and three descriptions; four rows are the three
    // header rows and one empty data row.
    EXPECT_EQ(grid->ColCount(), 6);
    EXPECT_EQ(grid->RowCount(), 4);
    EXPECT_EQ(grid->Cells(1, 0), u"コード"_s);
    EXPECT_EQ(grid->Cells(2, 0), u"区分"_s);
    EXPECT_EQ(grid->Cells(3, 0), u"説明"_s);
    // The span counts the cells beyond the first: 2 means that the heading covers columns 3 to 5.
    // In the same way the first three columns are merged over rows 0 to 2.
    EXPECT_EQ(grid->CellSpanX(3, 0), 2);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(grid->CellSpanY(c, 0), 2) << c;
    EXPECT_EQ((QStringList{grid->Cells(3, 1), grid->Cells(4, 1), grid->Cells(5, 1)}),
              (QStringList{u"説明1"_s, u"説明2"_s, u"説明3"_s}));
    // Cell (1, 2) belongs to the merged code heading and is fixed, while (3, 2) takes an item name
    // and must stay editable.
    EXPECT_TRUE(grid->IsCellFixed(1, 2));
    EXPECT_FALSE(grid->IsCellFixed(3, 2));
    EXPECT_EQ(form.OpenDataDialog.Filter, u"破砕度判定表(*.vbcdtbl)|*.vbcdtbl|すべてのファイル(*.*)|*.*"_s);
    EXPECT_EQ(form.SaveDataDialog.DefaultExt, u".vbcdtbl"_s);
    // No item name has been entered, so OK refuses and the form stays open.
    form.OkButton->click();
    EXPECT_EQ(Texts(), QStringList{u"説明は最低1つ必要です"_s});
    EXPECT_TRUE(form.isVisible());
  });
  EXPECT_FALSE(accepted);
  EXPECT_TRUE(list.isEmpty());
}

TEST_F(ExtTableEditor, LoadedCodesShowInThreeDigitsAndPassOkUnchecked) {
  // Both codes lie outside the 900s, one item name has blanks around it, and the second row has
  // one description for two items.
  QList<TExtraTable> list{Table({u"項目"_s, u" 空白 "_s}, {Row(5, u"X"_s, {u"a"_s, u"b"_s}), Row(1500, u"Y"_s, {u"c"_s})})};
  const bool accepted = Run(
      list,
      [](TExtraTableEditForm& form) {
        EXPECT_EQ(form.windowTitle(), u"岩級区分判定表"_s);
        EXPECT_EQ(form.TableGrid->DisplayText(1, 3), u"005"_s);
        // The three digits are a minimum width: 5 is padded to 005, but 1500 is shown in full.
        EXPECT_EQ(form.TableGrid->DisplayText(1, 4), u"1500"_s);
        EXPECT_EQ(form.TableGrid->Row(), 3);
        EXPECT_EQ(form.TableGrid->Col(), 1);
        // The 900s rule applies to typed codes only; OK must let loaded ones pass, or older values
        // could not be kept.
        form.OkButton->click();
        EXPECT_FALSE(form.isVisible());
      },
      1);
  ASSERT_TRUE(accepted);
  ASSERT_EQ(list.size(), 1);
  EXPECT_EQ(list[0].ItemNames, (QStringList{u"項目"_s, u"空白"_s}));
  ASSERT_EQ(list[0].Rows.size(), 2);
  EXPECT_EQ(list[0].Rows[0].Code, 5);
  EXPECT_EQ(list[0].Rows[1].Code, 1500);
  // The missing description comes back as an empty string, so each row has as many descriptions as
  // there are item names.
  EXPECT_EQ(list[0].Rows[1].Descriptions, (QStringList{u"c"_s, QString()}));
}

// What OK says about rows, one case per fault.
TEST_F(ExtTableEditor, OkReportsTheFirstFaultyRow) {
  struct Case {
    QList<QStringList> rows;  // code, symbol, description per grid row from row 3
    QString message;          // empty: accepted
  };
  const Case cases[] = {
      {{{u""_s, u""_s, u"説明だけ"_s}}, u"2行目: コードあるいは記号のどちらかが入力されていません"_s},
      {{{u"910"_s, u"A"_s, u""_s}, {u""_s, u""_s, u""_s}, {u"920"_s, u""_s, u""_s}},
       u"4行目: コードあるいは記号のどちらかが入力されていません"_s},
      {{{u"910"_s, u"A"_s, u""_s}, {u"920"_s, u"A"_s, u""_s}}, QString()},
      {{{u"910"_s, u"A"_s, u""_s}, {u"910"_s, u"B"_s, u""_s}}, u"コードの重複は許されません"_s},
  };
  for (const Case& c : cases) {
    // The recorder is shared by the cases, so messages of the previous one must go first.
    Recorder().Clear();
    QList<TExtraTable> list;
    const bool accepted = Run(list, [&c](TExtraTableEditForm& form) {
      TAdvStringGrid* grid = form.TableGrid;
      // One item name is needed to get past the check for at least one description and reach the
      // row checks.
      grid->SetCells(3, 2, u"項目"_s);
      // Three header rows plus the case's rows: three rows give a row count of 6, with the data in
      // rows 3 to 5.
      grid->SetRowCount(3 + static_cast<int>(c.rows.size()));
      for (int r = 0; r < c.rows.size(); ++r)
        for (int i = 0; i < 3; ++i) grid->SetCells(1 + i, 3 + r, c.rows[r][i]);
      form.OkButton->click();
    });
    EXPECT_EQ(accepted, c.message.isEmpty()) << c.message.toStdString();
    EXPECT_EQ(Texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
  }
}

TEST_F(ExtTableEditor, UnnamedColumnsAndEmptyRowsAreLeftOutOfTheTable) {
  QList<TExtraTable> list;
  ASSERT_TRUE(Run(list, [](TExtraTableEditForm& form) {
    TAdvStringGrid* grid = form.TableGrid;
    form.AddDescriptionButton->click();
    EXPECT_EQ(grid->Cells(6, 1), u"説明4"_s);
    // The heading grows with the new column: a span of 3 covers columns 3 to 6.
    EXPECT_EQ(grid->CellSpanX(3, 0), 3);
    grid->SetCells(3, 2, u" 一 "_s);
    // A name of blanks only counts as unnamed, as does the untouched column 5, so columns 3 and 6
    // remain.
    grid->SetCells(4, 2, u"  "_s);
    grid->SetCells(6, 2, u"四"_s);
    // Makes data rows 3 to 5; row 4 is left empty on purpose and must not become a table row.
    grid->SetRowCount(6);
    const QStringList row3{u"910"_s, u"A"_s, u" x "_s, u"y"_s, u""_s, u"w"_s};
    for (int i = 0; i < row3.size(); ++i) grid->SetCells(1 + i, 3, row3[i]);
    grid->SetCells(1, 5, u"920"_s);
    grid->SetCells(2, 5, u"B"_s);
    form.OkButton->click();
  }));
  ASSERT_EQ(list.size(), 1);
  EXPECT_EQ(list[0].ItemNames, (QStringList{u"一"_s, u"四"_s}));
  ASSERT_EQ(list[0].Rows.size(), 2);
  // The values come from columns 3 and 6; "y" goes with its unnamed column. Item names are
  // trimmed, but " x " shows that descriptions are not.
  EXPECT_EQ(list[0].Rows[0].Descriptions, (QStringList{u" x "_s, u"w"_s}));
  EXPECT_EQ(list[0].Rows[1].Code, 920);
  EXPECT_EQ(list[0].Rows[1].Descriptions, (QStringList{QString(), QString()}));
}

TEST_F(ExtTableEditor, CellEditorOpensAsSoonAsACellBecomesCurrent) {
  QList<TExtraTable> list{Table({u"項目"_s}, {Row(950, u"A"_s, {u"a"_s}), Row(960, u"B"_s, {u"b"_s})})};
  Run(list, [](TExtraTableEditForm& form) {
    TAdvStringGrid* grid = form.TableGrid;
    // A plain arrow key is enough: the move from row 3 to row 4 opens the editor with the new
    // cell's text.
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid->Row(), 4);
    EXPECT_TRUE(grid->EditMode());
    auto* line = qobject_cast<QLineEdit*>(grid->InplaceEditor());
    // A failed ASSERT leaves only the hook, and Run then closes the form.
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), u"960"_s);
  });
}

TEST_F(ExtTableEditor, TypedCodesMustLieInTheNineHundreds) {
  QList<TExtraTable> list{Table({u"項目"_s}, {Row(950, u"A"_s, {u"a"_s})})};
  Run(list, [this](TExtraTableEditForm& form) {
    TAdvStringGrid* grid = form.TableGrid;
    grid->SetColRow(2, 3);
    // The values just outside 900 to 999 and an empty text are refused with a message, and the
    // cell keeps 950.
    for (const QString& typed : {u"899"_s, u"1000"_s, u""_s}) {
      Recorder().Clear();
      EXPECT_FALSE(TypeIntoCell(grid, 1, 3, typed)) << typed.toStdString();
      EXPECT_EQ(Texts(), QStringList{u"コードは900番台で無ければなりません"_s});
      EXPECT_EQ(grid->Cells(1, 3), u"950"_s);
    }
    Recorder().Clear();
    // Letters are refused as well, but without a message, unlike a number out of range.
    EXPECT_FALSE(TypeIntoCell(grid, 1, 3, u"abc"_s));
    EXPECT_TRUE(Texts().isEmpty());
    EXPECT_EQ(grid->Cells(1, 3), u"950"_s);
    // Blanks and a leading zero are accepted and normalised, so the cell holds 960.
    EXPECT_TRUE(TypeIntoCell(grid, 1, 3, u" 0960 "_s));
    EXPECT_EQ(grid->Cells(1, 3), u"960"_s);
    EXPECT_TRUE(Texts().isEmpty());
  });
}

TEST_F(ExtTableEditor, PastedCodeThatIsNoNumberIsRefusedOnOk) {
  QList<TExtraTable> list{Table({u"項目"_s}, {Row(950, u"A"_s, {u"a"_s})})};
  const bool accepted = Run(list, [this](TExtraTableEditForm& form) {
    TAdvStringGrid* grid = form.TableGrid;
    grid->SetColRow(1, 3);
    QGuiApplication::clipboard()->setText(u"abc"_s);
    // Pasting does not go through the check of typed codes, so "abc" reaches the cell and OK has
    // to catch it.
    form.ExtTableEditActionManager->RockSoilEditPaste->trigger();
    EXPECT_EQ(grid->Cells(1, 3), u"abc"_s);
    form.OkButton->click();
    EXPECT_EQ(Texts(), QStringList{u"2行目: コードは整数で入力してください"_s});
    EXPECT_TRUE(form.isVisible());
  });
  EXPECT_FALSE(accepted);
  EXPECT_EQ(list[0].Rows[0].Code, 950);
}

TEST_F(ExtTableEditor, RowCommandsIdleOnTheItemNameRowAndKeepTheHeaders) {
  QList<TExtraTable> list{Table({u"項目"_s}, {Row(910, u"A"_s, {u"a"_s}), Row(920, u"B"_s, {u"b"_s})})};
  Run(list, [](TExtraTableEditForm& form) {
    TAdvStringGrid* grid = form.TableGrid;
    QAction* insert = form.ExtTableEditActionManager->RockSoilEditInsertRow;
    QAction* remove = form.ExtTableEditActionManager->RockSoilEditDeleteRow;
    // On the item name row both commands must do nothing, as inserting or deleting there would
    // break the header.
    grid->SetColRow(3, 2);
    insert->trigger();
    remove->trigger();
    EXPECT_EQ(grid->RowCount(), 5);
    EXPECT_EQ(grid->Cells(3, 2), u"項目"_s);
    grid->SetColRow(1, 3);
    insert->trigger();
    EXPECT_EQ(grid->RowCount(), 6);
    // The new row takes the place of the current one and pushes 910 from row 3 to row 4.
    EXPECT_TRUE(grid->Cells(1, 3).isEmpty());
    EXPECT_EQ(grid->Cells(1, 4), u"910"_s);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(grid->CellSpanY(c, 0), 2) << c;
    grid->SetColRow(1, 4);
    // Removes 910 from row 4, and 920 moves up from row 5.
    remove->trigger();
    EXPECT_EQ(grid->Cells(1, 4), u"920"_s);
    form.TableGrid->setFocus();
    form.ExtTableEditActionManager->RockSoilEditUndo->trigger();
    // One undo takes back the delete alone: with the insert undone too, 910 would be in row 3
    // again.
    EXPECT_EQ(grid->Cells(1, 4), u"910"_s);
  });
}

TEST_F(ExtTableEditor, SampleReplacesTheGridOnlyWhenTheUserAgrees) {
  QList<TExtraTable> list{Table({u"項目"_s}, {Row(910, u"Z"_s, {u"a"_s})})};
  Run(
      list,
      [this](TExtraTableEditForm& form) {
        TAdvStringGrid* grid = form.TableGrid;
        // Answers No first, to show that the grid is still the user's own before the sample is
        // agreed to.
        Recorder().SetAnswer(ZrMsgNo);
        form.SetSampleButton->click();
        EXPECT_EQ(Texts(), QStringList{u"見本の設定を読み込みします"_s});
        EXPECT_EQ(grid->Cells(2, 3), u"Z"_s);
        Recorder().SetAnswer(ZrMsgYes);
        form.SetSampleButton->click();
        // Nine columns are the fixed one, code, symbol and six descriptions; ten rows are three
        // header rows and the sample's seven.
        EXPECT_EQ(grid->ColCount(), 9);
        EXPECT_EQ(grid->RowCount(), 10);
        EXPECT_EQ(grid->Cells(3, 2), u"色調"_s);
        EXPECT_EQ(grid->Cells(2, 9), u"D"_s);
        EXPECT_EQ(grid->Cells(8, 1), u"説明6"_s);
        // Codes 910 and 920 share "A": OK accepts.
        form.OkButton->click();
        EXPECT_FALSE(form.isVisible());
      },
      1);
  ASSERT_EQ(list.size(), 1);
  // The old row Z is gone: the sample replaced the table instead of being added to it.
  EXPECT_EQ(list[0].Rows.size(), 7);
}

TEST_F(ExtTableEditor, ReadOnlyEditorNeverWritesBack) {
  QList<TExtraTable> list{Table({u"項目"_s}, {Row(910, u"A"_s, {u"a"_s})})};
  const QList<TExtraTable> before = list;
  const bool accepted = Run(
      list,
      [](TExtraTableEditForm& form) {
        EXPECT_FALSE(form.OkButton->isVisible());
        EXPECT_EQ(form.CancelButton->text(), u"閉じる"_s);
        // Clicks the clear button too, so that the list is checked after an attempt to change the
        // grid.
        form.SheetClearButton->click();
        form.CancelButton->click();
      },
      0, true);
  EXPECT_FALSE(accepted);
  ASSERT_EQ(list.size(), 1);
  EXPECT_EQ(list[0].Rows[0].Symbol, before[0].Rows[0].Symbol);
}

TEST_F(ExtTableEditor, SavedTableLoadsBackAndReadsAsPlainJson) {
  const QString path = PathOf(u"table.vbrctbl"_s);
  // The blanks around the first name and the empty second name test what saving does: the file
  // must hold one trimmed item, without the second column's "b".
  QList<TExtraTable> list{Table({u" 項目 "_s, u""_s}, {Row(5, u"A"_s, {u"a"_s, u"b"_s}), Row(920, u"B"_s, {u"c"_s})})};
  Run(
      list,
      [&, this](TExtraTableEditForm& form) {
        // The path must be queued before the click, which asks for the file name at once.
        Answers.push_back(path);
        form.SaveButton->click();
        ASSERT_EQ(Requests.size(), 1u);
        EXPECT_TRUE(Requests[0].Save);
        EXPECT_EQ(Requests[0].Filter, u"岩級区分判定表(*.vbrctbl)|*.vbrctbl|すべてのファイル(*.*)|*.*"_s);
        // Empties the grid first, so that the cells checked below can only come from the file.
        form.SheetClearButton->click();
        Answers.push_back(path);
        form.LoadButton->click();
        EXPECT_TRUE(Texts().isEmpty()) << Texts().join(u'\n').toStdString();
        TAdvStringGrid* grid = form.TableGrid;
        // Four columns: the fixed one, code, symbol and the single named item.
        EXPECT_EQ(grid->ColCount(), 4);
        EXPECT_EQ(grid->Cells(3, 2), u"項目"_s);
        // Code 5 comes back although it is outside the 900s, so loading does not apply the rule
        // for typed codes.
        EXPECT_EQ(grid->DisplayText(1, 3), u"005"_s);
        EXPECT_EQ(grid->Cells(3, 4), u"c"_s);
        EXPECT_EQ(grid->Row(), 3);
      },
      1);
  // Python's own JSON reader sees the file as the format says.
  QProcess python;
  // The script prints the keys with list(), which keeps the file's order, so the order of the keys
  // is checked along with their names. The path is passed as sys.argv[1].
  python.start(u"/usr/bin/python3"_s,
               {u"-c"_s, u"import json,sys\n"
                         "d=json.load(open(sys.argv[1],encoding='utf-8'))\n"
                         "t=d['tables']\n"
                         "print(list(d), d['file_type'], d['file_version'], len(t), list(t[0]), list(t[0]['criterias'][0]),"
                         " t[0]['names'], [c['code'] for c in t[0]['criterias']])"_s,
                path});
  ASSERT_TRUE(python.waitForFinished(10000));
  EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()).trimmed(),
            u"['file_type', 'file_version', 'tables'] VB_EX_TABLE_DATA 100 1 ['names', 'criterias'] "
            "['code', 'symbol', 'descriptions'] ['項目'] [5, 920]"_s)
      << python.readAllStandardError().toStdString();
}

TEST_F(ExtTableEditor, FailedLoadKeepsTheGridAndItsUndo) {
  // The one row has no "descriptions" key, which is enough to make the whole file a format error.
  const QString path = WriteFile(u"bad.vbcdtbl"_s, R"({"file_type":"VB_EX_TABLE_DATA","file_version":100,
      "tables":[{"names":["n"],"criterias":[{"code":910,"symbol":"A"}]}]})");
  QList<TExtraTable> list{Table({u"項目"_s}, {Row(910, u"A"_s, {u"a"_s})})};
  Run(list, [&, this](TExtraTableEditForm& form) {
    TAdvStringGrid* grid = form.TableGrid;
    // Makes one undoable edit, 910 to 930, before the load that fails.
    EXPECT_TRUE(TypeIntoCell(grid, 1, 3, u"930"_s));
    Answers.push_back(path);
    form.LoadButton->click();
    EXPECT_EQ(Texts(), QStringList{u"フォーマットが異常です"_s});
    EXPECT_EQ(grid->Cells(1, 3), u"930"_s);
    EXPECT_EQ(grid->Cells(3, 2), u"項目"_s);
    // The first undo brings back 910, so the failed load neither cleared the history nor put a
    // step of its own on top.
    EXPECT_TRUE(form.UndoSet.History()->Undo());
    EXPECT_EQ(grid->Cells(1, 3), u"910"_s);
  });
}

}  // namespace
