// The two user choice-list dialogs on their real widgets: the list in and out (replaced only
// when something differs), the standard colour tones, and the undo of the edit actions.
#include "ColorSelectorSettingDlg.h"
#include "LayerDialogTestSupport.h"
#include "RockSoilCodeSelectorSettingDlg.h"
#include "Sheeteditactions.h"
#include "Varenselectsubsheet.h"
#include "ZrAdvStringGrid.h"
#include "ZrImeMode.h"
#include "ZrMessage.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace {


// Entries are numbered from 1, so index i carries i + 1: Numbered(u"色"_s, 23) ends with 色23 at
// index 22.
QStringList Numbered(const QString& stem, int count) {
  QStringList list;
  for (int i = 1; i <= count; ++i) list << stem + QString::number(i);
  return list;
}

// The grid runs ten entries to a row, so list index 37 lands in column 7, row 3. The text goes
// straight into the cell without the editor.
void SetColor(TColorSelectorSettingDialog& d, int k, const QString& text) { d.SelList->SetCells(k % 10, k / 10, text); }

class ChoiceListDialogs : public ::testing::Test {
 protected:
  // The hooks are static and outlive a test, while their lambdas often hold references to its
  // locals. Clearing them keeps a later dialog from calling into a finished test.
  void TearDown() override {
    TColorSelectorSettingDialog::ModalHook = {};
    TRockSoilCodeSelectorSettingDialog::ModalHook = {};
  }
};

// GetList's rule on the colour grid, as the table of cases.
TEST_F(ChoiceListDialogs, ColourListIsReplacedOnlyWhenACellDiffers) {
  // 120 entries are more than the 100 cells of the grid. An unedited OK must give all 120 back,
  // while a single edit rebuilds the list from the cells and so keeps only the first 100.
  const QStringList hundredTwenty = Numbered(u"色"_s, 120);
  QStringList oneEdited = hundredTwenty.mid(0, 100);
  oneEdited[37] = u"赤褐色"_s;
  while (!oneEdited.isEmpty() && oneEdited.last().isEmpty()) oneEdited.removeLast();
  // changed is what EditColorSelectorList returns and result is the list afterwards. The two blank
  // cases fix the order of trimming: cells are trimmed first and then compared with the raw list.
  // A stored entry with blanks therefore counts as a difference, but blanks typed around an equal
  // entry do not.
  const struct {
    const char* name;
    QStringList list;
    std::function<void(TColorSelectorSettingDialog&)> edit;
    bool changed;
    QStringList result;
  } cases[] = {
      {"no edit, 120 entries", hundredTwenty, [](TColorSelectorSettingDialog&) {}, false, hundredTwenty},
      {"one edit", hundredTwenty, [](TColorSelectorSettingDialog& d) { SetColor(d, 37, u"赤褐色"_s); }, true, oneEdited},
      {"all emptied", Numbered(u"色"_s, 12),
       [](TColorSelectorSettingDialog& d) {
         // All 100 cells are cleared although only 12 were filled. Empty cells at the end are
         // dropped, so the outcome is an empty list and not a hundred blanks.
         for (int k = 0; k < 100; ++k) SetColor(d, k, QString());
       },
       true, QStringList{}},
      {"text, empty, text", {},
       [](TColorSelectorSettingDialog& d) {
         // Indexes 0 and 2 are filled and 1 stays empty. Such a gap is kept as an empty string,
         // since only empties after the last text are dropped.
         SetColor(d, 0, u"灰色"_s);
         SetColor(d, 2, u"黒色"_s);
       },
       true, QStringList{u"灰色"_s, QString(), u"黒色"_s}},
      {"blanks around an entry", {u"灰色"_s, u" 黒色　"_s}, [](TColorSelectorSettingDialog&) {}, true,
       QStringList{u"灰色"_s, u"黒色"_s}},
      {"blanks typed around an entry", {u"灰色"_s, u"黒色"_s},
       [](TColorSelectorSettingDialog& d) { SetColor(d, 1, u" 黒色 "_s); }, false, QStringList{u"灰色"_s, u"黒色"_s}},
      {"the last ones emptied", {u"灰色"_s, u"黒色"_s, u"白色"_s},
       [](TColorSelectorSettingDialog& d) { SetColor(d, 2, QString()); }, true, QStringList{u"灰色"_s, u"黒色"_s}},
  };
  for (const auto& c : cases) {
    QStringList list = c.list;
    // The hook runs while EditColorSelectorList is still on the stack, so capturing the loop's
    // locals by reference holds. It plays the user: edit, then OK.
    TColorSelectorSettingDialog::ModalHook = [&](TColorSelectorSettingDialog& d) {
      c.edit(d);
      QTest::mouseClick(d.OkButton, Qt::LeftButton);
    };
    // OK is pressed in every case, so a false here comes from the comparison and not from a
    // cancelled dialog.
    EXPECT_EQ(EditColorSelectorList(nullptr, list), c.changed) << c.name;
    EXPECT_EQ(list, c.result) << c.name;
  }
}

TEST_F(ChoiceListDialogs, ColourGridShowsTheListRowByRow) {
  QStringList list = Numbered(u"色"_s, 23);
  TColorSelectorSettingDialog::ModalHook = [](TColorSelectorSettingDialog& d) {
    EXPECT_EQ(d.windowTitle(), u"色調選択の設定"_s);
    // Entry 23 has index 22, hence column 2, row 2. Index 23 is the first one past the list, and
    // its cell (3, 2) must be empty.
    EXPECT_EQ(d.SelList->Cells(2, 2), u"色23"_s);
    EXPECT_EQ(d.SelList->Cells(9, 0), u"色10"_s);
    EXPECT_EQ(d.SelList->Cells(3, 2), QString());
    d.reject();
  };
  EXPECT_FALSE(EditColorSelectorList(nullptr, list));
  EXPECT_EQ(list, Numbered(u"色"_s, 23));
}

TEST_F(ChoiceListDialogs, StandardButtonAsksAndCancelKeepsTheCallersList) {
  QStringList standard;
  ASSERT_TRUE(LoadDefaultColorList(&standard));
  // The first standard entry is read below, so an empty list has to stop the test here.
  ASSERT_FALSE(standard.isEmpty());
  const QStringList mine{u"自分の色"_s};
  // The recorder answers the question with No on the first round and Yes on the second; only Yes
  // may change the grid.
  for (int answer : {ZrMsgNo, ZrMsgYes}) {
    QStringList list = mine;
    TZrMessageRecorder messages(answer);
    TColorSelectorSettingDialog::ModalHook = [&](TColorSelectorSettingDialog& d) {
      QTest::mouseClick(d.ResetButton, Qt::LeftButton);
      EXPECT_EQ(messages.Texts(), QStringList{u"標準設定に戻します"_s});
      EXPECT_EQ(d.SelList->Cells(0, 0), answer == ZrMsgYes ? standard[0] : mine[0]) << answer;
      if (answer == ZrMsgYes) {
        // The history starts again at the standard list.
        d.SelList->setFocus();
        // An undo that still reached behind the reset would bring back the caller's own colour in
        // this cell.
        d.Actions->RockSoilEditUndoExecute();
        EXPECT_EQ(d.SelList->Cells(0, 0), standard[0]);
      }
      QTest::mouseClick(d.CancelButton, Qt::LeftButton);
    };
    // Even after Yes the standard list has only reached the grid, so Cancel leaves the caller's
    // entry in place.
    EXPECT_FALSE(EditColorSelectorList(nullptr, list));
    EXPECT_EQ(list, mine);
  }
}

// An unreadable standard list (a folder in the file's place) leaves the grid as it was.
TEST_F(ChoiceListDialogs, UnreadableStandardListIsToldAndTheGridStays) {
  const QString standard = LayerDataFile(QString::fromUtf16(TVarenSelectSubSheet::kDefaultColorFile));
  // The file has to go first, because a folder cannot be created under a name that a file holds.
  QFile::remove(standard);
  ASSERT_TRUE(QDir().mkpath(standard));
  QStringList list{u"自分の色"_s};
  TZrMessageRecorder messages(ZrMsgYes);
  TColorSelectorSettingDialog::ModalHook = [](TColorSelectorSettingDialog& d) {
    QTest::mouseClick(d.ResetButton, Qt::LeftButton);
    EXPECT_EQ(d.SelList->Cells(0, 0), u"自分の色"_s);
    // Accepting still gives false below: the failed load left the cells equal to the list.
    d.accept();
  };
  EXPECT_FALSE(EditColorSelectorList(nullptr, list));
  // The temporary home lasts for the whole program. A folder left here would stand in the way of
  // the later test that needs LoadDefaultColorList to succeed.
  QDir(standard).removeRecursively();
  EXPECT_EQ(messages.Texts(), (QStringList{u"標準設定に戻します"_s, u"標準設定の読み込みに失敗しました"_s}));
  EXPECT_EQ(list, QStringList{u"自分の色"_s});
}

TEST_F(ChoiceListDialogs, RockSoilRowsCarryTheirCodesAndEmptiedTailIsDropped) {
  QStringList list = Numbered(u"土"_s, 5);
  TRockSoilCodeSelectorSettingDialog::ModalHook = [](TRockSoilCodeSelectorSettingDialog& d) {
    EXPECT_EQ(d.windowTitle(), u"地質・土質名 ユーザー選択肢設定"_s);
    // One heading row and twenty entries. The code column follows the row as 919 + row, so row 5
    // shows 924 and row 20 shows 939, whether or not the row has a name.
    EXPECT_EQ(d.SelList->RowCount(), 21);
    EXPECT_EQ(d.SelList->Cells(0, 0), u"コード"_s);
    EXPECT_EQ(d.SelList->Cells(1, 0), u"地質・土質名"_s);
    EXPECT_EQ(d.SelList->Cells(0, 5), u"924"_s);
    EXPECT_EQ(d.SelList->Cells(1, 5), u"土5"_s);
    EXPECT_EQ(d.SelList->Cells(0, 20), u"939"_s);
    for (int row = 3; row <= 20; ++row) d.SelList->SetCells(1, row, QString());
    QTest::mouseClick(d.OkButton, Qt::LeftButton);
  };
  EXPECT_TRUE(EditRockSoilSelectorList(nullptr, list));
  EXPECT_EQ(list, (QStringList{u"土1"_s, u"土2"_s}));
}

// Delete records a step that undo takes back for that cell alone; typing records none.
TEST_F(ChoiceListDialogs, DeleteIsUndoneAndTypingRecordsNothing) {
  QStringList list = Numbered(u"土"_s, 4);
  TRockSoilCodeSelectorSettingDialog::ModalHook = [](TRockSoilCodeSelectorSettingDialog& d) {
    ActivateDialog(d);
    d.SelList->setFocus();
    d.SelList->SetSelection(TGridRect{1, 3, 1, 3});
    // The cell editor opens as soon as a cell is current, so it is closed and the focus returned
    // to the grid before the action runs on the cell.
    d.SelList->HideInplaceEdit();
    d.SelList->setFocus();
    d.Actions->RockSoilEditDeleteExecute();
    // A failed ASSERT inside a hook leaves only the hook; the test itself carries on after the
    // modal call.
    ASSERT_EQ(d.SelList->Cells(1, 3), QString());
    d.Actions->RockSoilEditUndoExecute();
    EXPECT_EQ(d.SelList->Cells(1, 3), u"土3"_s);
    for (int row : {1, 2, 4}) EXPECT_EQ(d.SelList->Cells(1, row), u"土"_s + QString::number(row)) << row;
    d.reject();
  };
  EXPECT_FALSE(EditRockSoilSelectorList(nullptr, list));
  // The first call was rejected, so this second dialog starts again from the same four entries.
  TRockSoilCodeSelectorSettingDialog::ModalHook = [](TRockSoilCodeSelectorSettingDialog& d) {
    ActivateDialog(d);
    d.SelList->setFocus();
    d.SelList->SetColRow(1, 2);
    auto* editor = qobject_cast<QLineEdit*>(d.SelList->InplaceEditor());
    ASSERT_NE(editor, nullptr) << "the cell editor opens as soon as the cell is current";
    EXPECT_EQ(ZrWidgetImeMode(editor), TZrImeMode::Open) << "Japanese input ready in the selected cell";
    // Selecting the old text makes the typed characters replace 土2 rather than join it.
    editor->selectAll();
    TypeText(editor, u"打った名"_s);
    // Closing the editor is what moves its text into the cell, as the next check shows.
    d.SelList->HideInplaceEdit();
    ASSERT_EQ(d.SelList->Cells(1, 2), u"打った名"_s);
    d.SelList->setFocus();
    d.Actions->RockSoilEditUndoExecute();
    EXPECT_EQ(d.SelList->Cells(1, 2), u"打った名"_s) << "typing left no step to undo";
    QTest::mouseClick(d.OkButton, Qt::LeftButton);
  };
  EXPECT_TRUE(EditRockSoilSelectorList(nullptr, list));
  // Row 2 is index 1, because row 0 holds the headings. value() gives an empty string for a
  // missing index, so a list that is too short fails the check without a crash.
  EXPECT_EQ(list.value(1), u"打った名"_s);
}

TEST_F(ChoiceListDialogs, EditActionsHaveTheirCaptionsAndBothShortcuts) {
  // The dialog is only constructed here and not run, so no hook is needed.
  TColorSelectorSettingDialog d;
  EXPECT_EQ(d.Actions->RockSoilEditCopy->text(), u"コピー(&C)"_s);
  EXPECT_EQ(d.Actions->RockSoilEditCopy->shortcuts(),
            (QList<QKeySequence>{QKeySequence(u"Ctrl+C"_s), QKeySequence(u"Ctrl+Ins"_s)}));
  EXPECT_EQ(d.Actions->RockSoilEditPaste->shortcuts(),
            (QList<QKeySequence>{QKeySequence(u"Ctrl+V"_s), QKeySequence(u"Shift+Ins"_s)}));
  ASSERT_NE(d.SelListPopup, nullptr);
  EXPECT_EQ(d.SelListPopup->actions().size(), 5);
}

TEST_F(ChoiceListDialogs, ColourDialogIsShownOnTheScreen) {
  QStringList list;
  ASSERT_TRUE(LoadDefaultColorList(&list));
  TColorSelectorSettingDialog::ModalHook = [](TColorSelectorSettingDialog& d) {
    ActivateDialog(d);
    d.SelList->setFocus();
    d.SelList->SetColRow(1, 0);
    KeepScreenshot(d, u"layer-colour-choices"_s);
    d.reject();
  };
  EditColorSelectorList(nullptr, list);
}

TEST_F(ChoiceListDialogs, RockSoilDialogIsShownOnTheScreen) {
  // The empty third entry puts a gap into the picture, between two filled rows.
  QStringList list{u"風化花崗岩"_s, u"崖錐堆積物"_s, QString(), u"埋土"_s};
  TRockSoilCodeSelectorSettingDialog::ModalHook = [](TRockSoilCodeSelectorSettingDialog& d) {
    ActivateDialog(d);
    d.SelList->setFocus();
    d.SelList->SetColRow(1, 2);
    KeepScreenshot(d, u"layer-rock-soil-choices"_s);
    d.reject();
  };
  EditRockSoilSelectorList(nullptr, list);
}

}  // namespace
