// The dialog of the added water levels on its real widgets: loading and storing tabs, the cell
// checks as typed, apply and cancel, rows that cannot be stored, undo, the grid's look and
// prompts, the popup menu, the edit actions and the applied list in the setting file.
#include "GWAdditionalDataSheetFrm.h"

#include "Groundwaterlogsettingdata.h"
#include "HachTestSupport.h"
#include "ZrAdvStringGrid.h"
#include "ZrMessage.h"
#include "Zrundoredo.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <string>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace wellgauge;

namespace {

using TForm = TGWAdditionalDataSheetForm;

TGWAdditionalWaterLevel Level(const QString& date, const QString& upper, const QString& lower, const QString& level) {
  TGWAdditionalWaterLevel wl;
  wl.date = date;
  wl.UpperDepth = TDepth(upper);
  wl.Depth = TDepth(lower);
  wl.water_level = TDepth(level);
  return wl;
}

// A home of its own (the setting file's writer reads the program's settings).
class AdditionalDataSheet : public HachHome {
 protected:
  void SetUp() override {
    HachHome::SetUp();
    Messages.emplace(ZrMsgYes);
    QGuiApplication::clipboard()->clear();
  }
  void TearDown() override {
    TForm::ModalHook = {};
    Messages.reset();
    HachHome::TearDown();
  }

  // Two boreholes: A with three observations, B with one.
  static std::vector<TGWLogFileItem> TwoBoreholes() {
    TGWLogFileItem a;
    a.boring = u"No.1"_s;
    a.file_name = u"/data/no1.xml"_s;
    a.additional_wl = {Level(u"2024-03-01"_s, u"1.5"_s, u"3"_s, u"2.25"_s),
                       Level(u"2024-03-05"_s, u""_s, u""_s, u"-0.5"_s),
                       Level(u"2024-02-20"_s, u"0"_s, u"10"_s, u""_s)};
    TGWLogFileItem b;
    b.boring = u"No.2"_s;
    b.file_name = u"/data/no2.xml"_s;
    b.additional_wl = {Level(u"2023-12-24"_s, u"2"_s, u"4"_s, u"3"_s)};
    return {a, b};
  }

  // Runs the entry point with the hook; the dialog is active before the hook runs.
  static bool Run(std::vector<TGWLogFileItem>& list, const std::function<void(TForm&)>& hook) {
    TForm::ModalHook = [&](TForm& form) {
      form.activateWindow();
      (void)QTest::qWaitForWindowActive(&form);
      QApplication::processEvents();
      hook(form);
    };
    return EditAdditionalWaterLevels(list);
  }

  // Types into a cell through its in-place editor and confirms with Enter. Characters beyond
  // ASCII go in as input-method text would.
  static void Type(TAdvStringGrid* grid, int col, int row, const QString& text) {
    grid->setFocus();
    grid->SetColRow(col, row);
    grid->SetEditMode(true);
    auto* edit = qobject_cast<QLineEdit*>(grid->InplaceEditor());
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    for (QChar c : text) {
      if (c.unicode() < 0x80) {
        QTest::keyClicks(edit, QString(c));
      } else {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &key);
      }
    }
    QTest::keyClick(edit, Qt::Key_Return);
  }
  // Puts a text into a cell's editor as a paste would (the editor's key filter left aside).
  static void Enter(TAdvStringGrid* grid, int col, int row, const QString& text) {
    grid->setFocus();
    grid->SetColRow(col, row);
    grid->SetEditMode(true);
    auto* edit = qobject_cast<QLineEdit*>(grid->InplaceEditor());
    ASSERT_NE(edit, nullptr);
    edit->setText(text);
    grid->HideInplaceEdit();
  }
  static QStringList Row(const TAdvStringGrid* grid, int row) {
    QStringList cells;
    for (int col = 1; col < TForm::kColCount; ++col) cells << grid->Cells(col, row);
    return cells;
  }
  static QStringList Texts(const TGWAdditionalWaterLevel& wl) {
    return {wl.date, wl.UpperDepth.GetText(), wl.Depth.GetText(), wl.water_level.GetText()};
  }

  std::optional<TZrMessageRecorder> Messages;
};

}  // namespace

TEST_F(AdditionalDataSheet, ATabShowsItsObservationsAndOneEmptyRowAndArrowDownAppends) {
  auto list = TwoBoreholes();
  const auto before = list;
  EXPECT_FALSE(Run(list, [](TForm& f) {
    TAdvStringGrid* g = f.DataSheet;
    EXPECT_EQ(f.windowTitle(), u"追加の地下水観測データ設定"_s);
    ASSERT_EQ(f.TabControl1->count(), 2);
    EXPECT_EQ(f.TabControl1->tabText(0), u"No.1"_s);
    EXPECT_EQ(f.TabControl1->tabText(1), u"No.2"_s);
    EXPECT_EQ(f.TabControl1->currentIndex(), 0);
    EXPECT_EQ(g->ColCount(), 5);
    EXPECT_EQ(g->FixedCols(), 1);
    EXPECT_EQ(g->FixedRows(), 1);
    const int widths[] = {20, 100, 100, 100, 100};
    for (int c = 0; c < 5; ++c) EXPECT_EQ(g->columnWidth(c), widths[c]) << c;
    EXPECT_EQ(Row(g, 0), (QStringList{u"日付"_s, u"上端深度"_s, u"下端深度"_s, u"水位(GL-m)"_s}));
    EXPECT_TRUE(g->Navigation.AlwaysEdit);
    EXPECT_FALSE(g->Navigation.AllowClipboardColGrow);
    ASSERT_EQ(g->RowCount(), 5);
    EXPECT_EQ(Row(g, 1), (QStringList{u"2024/03/01"_s, u"1.50"_s, u"3.00"_s, u"2.25"_s}));
    EXPECT_EQ(Row(g, 2), (QStringList{u"2024/03/05"_s, u""_s, u""_s, u"-0.50"_s}));
    EXPECT_EQ(Row(g, 3), (QStringList{u"2024/02/20"_s, u"0.00"_s, u"10.00"_s, u""_s}));
    EXPECT_EQ(Row(g, 4), (QStringList{u""_s, u""_s, u""_s, u""_s}));
    EXPECT_EQ(g->DisplayText(3, 3), u"10.00"_s);
    // Typing into the empty row and pressing arrow down there adds a row.
    Type(g, 1, 4, u"2024/3/9"_s);
    g->SetColRow(1, 4);
    QTest::keyClick(g->InplaceEditor() ? g->InplaceEditor() : static_cast<QWidget*>(g), Qt::Key_Down);
    EXPECT_EQ(g->RowCount(), 6);
    EXPECT_EQ(g->Row(), 5);
    EXPECT_EQ(g->Cells(1, 4), u"2024/03/09"_s);
    f.close();  // the close box: everything typed is dropped
  }));
  EXPECT_EQ(list, before);
  EXPECT_EQ(Messages->Count(), 0);
}

TEST_F(AdditionalDataSheet, TheDialogIsCentredOnTheMainWindowWithItsClientSize) {
  QMainWindow main;
  main.setGeometry(100, 80, 900, 700);
  main.show();
  auto list = TwoBoreholes();
  Run(list, [&](TForm& f) {
    EXPECT_EQ(f.parentWidget(), &main);
    EXPECT_EQ(f.width(), 453);
    EXPECT_EQ(f.height() - f.MainMenu->height(), 283);
    EXPECT_LE((f.frameGeometry().center() - main.frameGeometry().center()).manhattanLength(), 2);
    f.reject();
  });
}

TEST_F(AdditionalDataSheet, DatesInEitherCalendarAreShownWesternAndStoredWithHyphens) {
  auto list = TwoBoreholes();
  EXPECT_TRUE(Run(list, [](TForm& f) {
    TAdvStringGrid* g = f.DataSheet;
    Type(g, 1, 1, u"R6.3.10"_s);
    EXPECT_EQ(g->Cells(1, 1), u"2024/03/10"_s);
    Type(g, 1, 2, u"令和6年4月1日"_s);
    EXPECT_EQ(g->Cells(1, 2), u"2024/04/01"_s);
    Type(g, 1, 3, u"abc"_s);  // refused: the date before comes back
    EXPECT_EQ(g->Cells(1, 3), u"2024/02/20"_s);
    f.mApply->trigger();
  }));
  ASSERT_EQ(list[0].additional_wl.size(), 3u);
  EXPECT_EQ(list[0].additional_wl[0].date, u"2024-03-10"_s);
  EXPECT_EQ(list[0].additional_wl[1].date, u"2024-04-01"_s);
  EXPECT_EQ(list[0].additional_wl[2].date, u"2024-02-20"_s);
}

TEST_F(AdditionalDataSheet, NegativeDepthsAreRefusedAsIntervalEndsAndTakenAsLevels) {
  auto list = TwoBoreholes();
  Run(list, [](TForm& f) {
    TAdvStringGrid* g = f.DataSheet;
    struct Case {
      int col;
      const char16_t* typed;
      const char16_t* shown;
    } cases[] = {
        {2, u"-1.00", u"1.50"}, {3, u"-1.00", u"3.00"}, {4, u"-1.00", u"-1.00"},
        {2, u" 7.1 ", u"7.10"}, {4, u"x", u"-1.00"},    {3, u"", u""},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(QString::fromUtf16(c.typed).toStdString() + " in column " + std::to_string(c.col));
      Enter(g, c.col, 1, QString::fromUtf16(c.typed));
      EXPECT_EQ(g->Cells(c.col, 1), QString::fromUtf16(c.shown));
    }
    // Typed as keys, the minus sign reaches the check: a negative depth is refused and the
    // previous text comes back, never stored without its sign.
    Type(g, 2, 1, u"-1"_s);
    EXPECT_EQ(g->Cells(2, 1), u"7.10"_s);
    Type(g, 3, 2, u"-2"_s);
    EXPECT_EQ(g->Cells(3, 2), u""_s);
    Type(g, 4, 2, u"-2"_s);
    EXPECT_EQ(g->Cells(4, 2), u"-2.00"_s);
    f.reject();
  });
}

TEST_F(AdditionalDataSheet, TypedValuesSurviveATabChangeAndApplyStoresBothTabs) {
  auto list = TwoBoreholes();
  EXPECT_TRUE(Run(list, [](TForm& f) {
    TAdvStringGrid* g = f.DataSheet;
    Type(g, 4, 1, u"9.5"_s);
    f.TabControl1->setCurrentIndex(1);
    EXPECT_EQ(f.ShownTab, 1);
    ASSERT_EQ(g->RowCount(), 3);
    EXPECT_EQ(Row(g, 1), (QStringList{u"2023/12/24"_s, u"2.00"_s, u"4.00"_s, u"3.00"_s}));
    Type(g, 1, 2, u"2024/1/7"_s);
    Type(g, 4, 2, u"1"_s);
    f.TabControl1->setCurrentIndex(0);
    EXPECT_EQ(g->Cells(4, 1), u"9.50"_s);
    f.TabControl1->setCurrentIndex(1);
    EXPECT_EQ(Row(g, 2), (QStringList{u"2024/01/07"_s, u""_s, u""_s, u"1.00"_s}));
    f.mApply->trigger();
  }));
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].additional_wl[0].water_level.GetText(), u"9.50"_s);
  ASSERT_EQ(list[1].additional_wl.size(), 2u);
  EXPECT_EQ(Texts(list[1].additional_wl[1]), (QStringList{u"2024-01-07"_s, u""_s, u""_s, u"1.00"_s}));
  EXPECT_EQ(list[1].file_name, u"/data/no2.xml"_s);
}

// A row typed left to right, each cell left with Tab as the keys go: the last Tab of the last
// row appends a row only after the typed level is the cell's; a refused value neither appends
// nor moves.
TEST_F(AdditionalDataSheet, ARowTypedWithTabInTheLastRowKeepsEveryValue) {
  auto list = TwoBoreholes();
  EXPECT_TRUE(Run(list, [](TForm& f) {
    TAdvStringGrid* g = f.DataSheet;
    const auto typeAndTab = [g](const QString& text) {
      // Key by key to the focus widget, as the user types: the grid opens the cell's editor on
      // the first key where none is open.
      const auto focused = [g] {
        QApplication::processEvents();
        QWidget* widget = QApplication::focusWidget();
        return widget ? widget : static_cast<QWidget*>(g);
      };
      if (auto* edit = qobject_cast<QLineEdit*>(focused())) edit->selectAll();
      for (const QChar c : text) QTest::keyClick(focused(), c.toLatin1());
      QTest::keyClick(focused(), Qt::Key_Tab);
      QApplication::processEvents();
    };
    ASSERT_EQ(g->RowCount(), 5);
    g->setFocus();
    g->SetColRow(1, 4);
    g->SetEditMode(true);
    // A refused depth stays in its cell, which keeps its earlier (empty) text.
    typeAndTab(u"2024/4/1"_s);
    typeAndTab(u"-1"_s);
    EXPECT_EQ(g->Col(), 2);
    EXPECT_EQ(g->Cells(2, 4), u""_s);
    for (const QString& text : {u"1"_s, u"2"_s}) typeAndTab(text);
    // A refused level in the last cell appends no row.
    typeAndTab(u"-"_s);
    EXPECT_EQ(g->RowCount(), 5);
    EXPECT_EQ(g->Col(), 4);
    EXPECT_EQ(g->Row(), 4);
    typeAndTab(u"0.75"_s);
    EXPECT_EQ(g->RowCount(), 6);
    EXPECT_EQ(g->Row(), 5);
    EXPECT_EQ(g->Col(), 1);
    EXPECT_EQ(Row(g, 4), (QStringList{u"2024/04/01"_s, u"1.00"_s, u"2.00"_s, u"0.75"_s}));
    f.mApply->trigger();
  }));
  ASSERT_EQ(list[0].additional_wl.size(), 4u);
  EXPECT_EQ(Texts(list[0].additional_wl[3]), (QStringList{u"2024-04-01"_s, u"1.00"_s, u"2.00"_s, u"0.75"_s}));
}

// Keys typed as soon as the dialog is open go to its first date cell, which is current and open
// for typing (the grid is always in edit mode), whether that cell holds a date or is the empty
// row of a borehole without observations; nothing is clicked or tabbed first. A text that is no
// date gives the cell back its date, as in any cell entered.
TEST_F(AdditionalDataSheet, KeysTypedRightAfterOpeningLandInTheFirstDateCell) {
  struct TCase {
    const char* Name;
    bool Empty;  // the first borehole has no observations yet
    const char* Typed;
    QString Shown;   // the date cell afterwards
    QString Stored;  // the first observation's date after apply
  };
  const TCase cases[] = {
      {"a date over a date", false, "2024/5/1", u"2024/05/01"_s, u"2024-05-01"_s},
      {"a date into an empty borehole", true, "2024/5/1", u"2024/05/01"_s, u"2024-05-01"_s},
      {"no date over a date", false, "abc", u"2024/03/01"_s, u"2024-03-01"_s},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    auto list = TwoBoreholes();
    if (c.Empty) list[0].additional_wl.clear();
    EXPECT_TRUE(Run(list, [&c, &cases](TForm& f) {
      TAdvStringGrid* g = f.DataSheet;
      const auto focused = [&f] {
        QApplication::processEvents();
        QWidget* widget = QApplication::focusWidget();
        return widget ? widget : static_cast<QWidget*>(&f);
      };
      EXPECT_TRUE(g->isAncestorOf(focused()) || focused() == g) << focused()->metaObject()->className();
      EXPECT_EQ(g->Col(), TForm::kDateCol);
      EXPECT_EQ(g->Row(), 1);
      EXPECT_EQ(f.StatusText(), TForm::GetColumnHint(TForm::kDateCol));
      if (const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !shots.isEmpty() && &c == &cases[0])
        f.grab().save(shots + u"/wellgauge-additional-levels-opened.png"_s);
      for (const char key : std::string(c.Typed)) QTest::keyClick(focused(), key);
      QTest::keyClick(focused(), Qt::Key_Return);
      EXPECT_EQ(g->Cells(TForm::kDateCol, 1), c.Shown);
      f.mApply->trigger();
    }));
    ASSERT_FALSE(list[0].additional_wl.empty());
    EXPECT_EQ(list[0].additional_wl[0].date, c.Stored);
  }
}

TEST_F(AdditionalDataSheet, EmptyRowsAreDroppedAndTheGridOrderIsKept) {
  std::vector<TGWLogFileItem> list(1);
  list[0].boring = u"B-1"_s;
  EXPECT_TRUE(Run(list, [](TForm& f) {
    TAdvStringGrid* g = f.DataSheet;
    ASSERT_EQ(g->RowCount(), 2);
    g->SetRowCount(6);
    g->SetCells(1, 1, u"2024/05/02"_s);
    g->SetCells(2, 1, u"1.00"_s);
    g->SetCells(1, 3, u"2024/05/01"_s);  // earlier, but stays second
    g->SetCells(4, 3, u"abc"_s);         // pasted text that is no number: an unset level
    g->SetCells(1, 5, u"2024/04/30"_s);
    f.mApply->trigger();
  }));
  ASSERT_EQ(list[0].additional_wl.size(), 3u);
  EXPECT_EQ(Texts(list[0].additional_wl[0]), (QStringList{u"2024-05-02"_s, u"1.00"_s, u""_s, u""_s}));
  EXPECT_EQ(Texts(list[0].additional_wl[1]), (QStringList{u"2024-05-01"_s, u""_s, u""_s, u""_s}));
  EXPECT_EQ(list[0].additional_wl[2].date, u"2024-04-30"_s);
}

TEST_F(AdditionalDataSheet, CancelAsksFirstAndTheCloseBoxDiscards) {
  auto list = TwoBoreholes();
  const auto before = list;
  Messages->QueueAnswers({ZrMsgNo, ZrMsgYes});
  EXPECT_FALSE(Run(list, [this](TForm& f) {
    Type(f.DataSheet, 4, 1, u"8"_s);
    f.mCancel->trigger();
    ASSERT_EQ(Messages->Count(), 1);
    const TZrPlatformMessage& asked = Messages->Messages()[0];
    EXPECT_EQ(asked.Text, u"編集をキャンセルして画面を閉じます"_s);
    EXPECT_EQ(asked.Buttons, TZrMsgButtons::YesNo);
    EXPECT_EQ(asked.Icon, TZrMsgIcon::Information);
    EXPECT_TRUE(f.isVisible()) << "No keeps the dialog open";
    EXPECT_EQ(f.DataSheet->Cells(4, 1), u"8.00"_s);
    f.mCancel->trigger();
    EXPECT_FALSE(f.isVisible());
  }));
  EXPECT_EQ(list, before);
  // An empty list: the message and no dialog.
  std::vector<TGWLogFileItem> none;
  bool shown = false;
  EXPECT_FALSE(Run(none, [&](TForm&) { shown = true; }));
  EXPECT_FALSE(shown);
  EXPECT_EQ(Messages->Texts().last(), u"柱状図ファイルが一つも読み込まれていません"_s);
}

// A row with text and no readable date would stop the store half way: the tab change is
// refused with the shown tab kept, the apply keeps the dialog open, and nothing is lost.
TEST_F(AdditionalDataSheet, ARowWithoutAReadableDateKeepsItsTabAndTheDialogOpen) {
  auto list = TwoBoreholes();
  EXPECT_TRUE(Run(list, [this](TForm& f) {
    TAdvStringGrid* g = f.DataSheet;
    Type(g, 2, 4, u"5"_s);  // the empty row: a depth, no date
    f.TabControl1->setCurrentIndex(1);
    ASSERT_EQ(Messages->Count(), 1);
    EXPECT_EQ(Messages->Texts()[0], u"「No.1」の4行目の日付が読み取れません。日付を入力してください"_s);
    EXPECT_EQ(f.TabControl1->currentIndex(), 0);
    EXPECT_EQ(f.ShownTab, 0);
    EXPECT_EQ(g->Cells(2, 4), u"5.00"_s);
    EXPECT_EQ(g->Cells(1, 1), u"2024/03/01"_s);
    g->SetCells(1, 2, u"2024/13/01"_s);  // pasted: no real date
    g->SetCells(1, 4, u"2024/03/09"_s);
    f.mApply->trigger();
    EXPECT_EQ(Messages->Count(), 2);
    EXPECT_EQ(Messages->Texts()[1], u"「No.1」の2行目の日付が読み取れません。日付を入力してください"_s);
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(f.Applied);
    EXPECT_EQ(f.FileList[0].additional_wl.size(), 3u) << "the entry is untouched";
    g->SetCells(1, 2, u"2024/03/05"_s);
    f.mApply->trigger();
    EXPECT_TRUE(f.Applied);
  }));
  ASSERT_EQ(list[0].additional_wl.size(), 4u);
  EXPECT_EQ(Texts(list[0].additional_wl[3]), (QStringList{u"2024-03-09"_s, u"5.00"_s, u""_s, u""_s}));
  EXPECT_EQ(list[1].additional_wl.size(), 1u);
}

TEST_F(AdditionalDataSheet, TypedCellsPastesAndRowCommandsAreUndoneWithinATab) {
  auto list = TwoBoreholes();
  Run(list, [](TForm& f) {
    TAdvStringGrid* g = f.DataSheet;
    TZrUndoRedoHistory* history = f.UndoSet.History();
    // A typed cell, undone and redone; the loaded rows stay.
    Type(g, 4, 1, u"7"_s);
    EXPECT_EQ(g->Cells(4, 1), u"7.00"_s);
    f.DataSheetEditUndo->trigger();
    EXPECT_EQ(g->Cells(4, 1), u"2.25"_s);
    EXPECT_EQ(g->Cells(1, 3), u"2024/02/20"_s);
    f.DataSheetEditRedo->trigger();
    EXPECT_EQ(g->Cells(4, 1), u"7.00"_s);

    // A block pasted over a range, undone in one step.
    QGuiApplication::clipboard()->setText(u"1.11\t2.22\r\n3.33\t4.44"_s);
    g->setFocus();
    g->SetSelection({2, 2, 3, 3});
    g->HideInplaceEdit();  // a range is pasted into outside cell edit mode
    f.DataSheetEditPaste->trigger();
    EXPECT_EQ(Row(g, 2).mid(1, 2), (QStringList{u"1.11"_s, u"2.22"_s}));
    EXPECT_EQ(Row(g, 3).mid(1, 2), (QStringList{u"3.33"_s, u"4.44"_s}));
    EXPECT_EQ(g->ColCount(), 5);
    EXPECT_TRUE(f.Changed);
    f.DataSheetEditUndo->trigger();
    EXPECT_EQ(Row(g, 2).mid(1, 2), (QStringList{u""_s, u""_s}));
    EXPECT_EQ(Row(g, 3).mid(1, 2), (QStringList{u"0.00"_s, u"10.00"_s}));

    // Row insert, row delete and the insertion of copied rows, each undone.
    const QStringList first = Row(g, 1);
    g->setFocus();
    g->SetColRow(1, 1);
    f.DataSheetEditInsertRow->trigger();
    EXPECT_EQ(g->RowCount(), 6);
    EXPECT_EQ(Row(g, 2), first);
    f.DataSheetEditUndo->trigger();
    EXPECT_EQ(g->RowCount(), 5);
    EXPECT_EQ(Row(g, 1), first);
    g->setFocus();
    g->SetColRow(1, 1);
    f.DataSheetEditDeleteRow->trigger();
    EXPECT_EQ(g->Cells(1, 1), u"2024/03/05"_s);
    f.DataSheetEditUndo->trigger();
    EXPECT_EQ(Row(g, 1), first);
    g->setFocus();
    g->SetColRow(1, 1);
    f.DataSheetEditCopyRow->trigger();
    g->SetColRow(1, 3);
    f.DataSheetEditInsertPasteRow->trigger();
    EXPECT_EQ(Row(g, 3), first);
    EXPECT_EQ(g->RowCount(), 6);
    f.DataSheetEditUndo->trigger();
    EXPECT_EQ(g->RowCount(), 5);
    EXPECT_EQ(g->Cells(1, 3), u"2024/02/20"_s);

    // A tab change starts the history afresh: nothing of tab A is undone in tab B.
    f.TabControl1->setCurrentIndex(1);
    EXPECT_FALSE(history->CanUndo());
    g->setFocus();
    f.DataSheetEditUndo->trigger();
    EXPECT_EQ(Row(g, 1), (QStringList{u"2023/12/24"_s, u"2.00"_s, u"4.00"_s, u"3.00"_s}));
    EXPECT_EQ(g->RowCount(), 3);
    f.reject();
  });
}

TEST_F(AdditionalDataSheet, EachColumnPromptsInTheStatusPanelAndAsItsHint) {
  auto list = TwoBoreholes();
  Run(list, [](TForm& f) {
    TAdvStringGrid* g = f.DataSheet;
    const char16_t* prompts[] = {u"", u"日付を入力してください", u"観測区間上端深度を入力してください",
                                 u"観測区間下端深度を入力してください", u"水位を入力してください(GL-m)"};
    g->setFocus();
    for (int col : {1, 2, 3, 4}) {
      SCOPED_TRACE(col);
      g->SetColRow(col, 2);
      EXPECT_EQ(f.StatusText(), QString::fromUtf16(prompts[col]));
      QString hint;
      g->OnGridHint(g, col, 3, hint);
      EXPECT_EQ(hint, QString::fromUtf16(prompts[col]));
    }
    QString hint = u"x"_s;
    g->OnGridHint(g, 0, 3, hint);
    EXPECT_TRUE(hint.isEmpty());
    f.TabControl1->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(f.StatusText().isEmpty()) << "leaving the grid empties the panel";
    f.reject();
  });
}

TEST_F(AdditionalDataSheet, DataRowsAreStripedByColumnAndTheCurrentCellIsBold) {
  auto list = TwoBoreholes();
  Run(list, [](TForm& f) {
    TAdvStringGrid* g = f.DataSheet;
    f.TabControl1->setFocus();  // no editor over the cells
    g->SetColRow(1, 4);
    g->clearSelection();
    QApplication::processEvents();
    const QImage shot = g->viewport()->grab().toImage();
    const auto colour = [&](int col, int row) {
      const QRect r = g->CellRect(col, row);
      return shot.pixelColor(r.right() - 3, r.top() + 3);
    };
    struct Case {
      int col;
      QColor even, odd;  // rows 1 and 2
    } cases[] = {
        {1, QColor(0xF8, 0xF8, 0xE8), QColor(0xFF, 0xFF, 0xF8)},
        {2, QColor(0xF0, 0xE8, 0xD0), QColor(0xFF, 0xFE, 0xF8)},
        {3, QColor(0xF0, 0xE8, 0xD0), QColor(0xFF, 0xFE, 0xF8)},
        {4, QColor(0xB0, 0xF0, 0xF0), QColor(0xE0, 0xF9, 0xF9)},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.col);
      EXPECT_EQ(colour(c.col, 1), c.even);
      EXPECT_EQ(colour(c.col, 2), c.odd);
      EXPECT_EQ(colour(c.col, 3), c.even);
    }
    // The same text drawn in the current cell takes more ink than elsewhere.
    g->SetCells(2, 3, u"1.50"_s);
    const auto ink = [&](int col, int row) {
      const QImage cell = g->viewport()->grab(g->CellRect(col, row).adjusted(2, 2, -2, -2)).toImage();
      int dark = 0;
      for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x) dark += qGray(cell.pixel(x, y)) < 128;
      return dark;
    };
    g->SetColRow(2, 1);
    g->clearSelection();
    QApplication::processEvents();
    EXPECT_GT(ink(2, 1), ink(2, 3));
    f.reject();
  });
}

TEST_F(AdditionalDataSheet, ThePopupShowsRowItemsOverTheRowHeadersAndCellItemsElsewhere) {
  auto list = TwoBoreholes();
  Run(list, [](TForm& f) {
    TAdvStringGrid* g = f.DataSheet;
    QStringList names;
    for (const QAction* item : f.DataSheetPopupMenu->actions()) names << item->objectName();
    EXPECT_EQ(names, (QStringList{u"pmCut"_s, u"pmCopy"_s, u"pmPaste"_s, u"pmInsertRow"_s, u"pmDeleteRow"_s,
                                  u"pmCopyRow"_s, u"pmInsertPasteRow"_s, u"pmSeparator"_s, u"pmUndo"_s, u"pmRedo"_s}));
    const auto visible = [&] {
      QStringList shown;
      for (const QAction* item : f.DataSheetPopupMenu->actions())
        if (item->isVisible() && !item->isSeparator()) shown << item->objectName();
      return shown;
    };
    const QRect header = g->CellRect(0, 2);
    QTest::mouseMove(g->viewport(), header.center());
    g->OnMouseMove(g, Qt::NoModifier, header.center().x(), header.center().y());
    EXPECT_EQ(visible(), (QStringList{u"pmInsertRow"_s, u"pmDeleteRow"_s, u"pmCopyRow"_s, u"pmInsertPasteRow"_s,
                                      u"pmRedo"_s}));
    const QRect cell = g->CellRect(2, 2);
    g->OnMouseMove(g, Qt::NoModifier, cell.center().x(), cell.center().y());
    EXPECT_EQ(visible(), (QStringList{u"pmCut"_s, u"pmCopy"_s, u"pmPaste"_s, u"pmUndo"_s, u"pmRedo"_s}));
    EXPECT_TRUE(f.DataSheetEditCut->isVisible()) << "the main menu's items stay";
    // The corner cell selects every data cell.
    const QRect corner = g->CellRect(0, 0);
    g->OnMouseUp(g, Qt::LeftButton, Qt::NoModifier, corner.center().x(), corner.center().y());
    EXPECT_EQ(g->Selection(), (TGridRect{1, 1, 4, 4}));
    f.reject();
  });
}

TEST_F(AdditionalDataSheet, EditActionsCarryTheirCaptionsHintsAndShortcuts) {
  auto list = TwoBoreholes();
  Run(list, [](TForm& f) {
    struct Case {
      QAction* action;
      const char* name;
      const char16_t* caption;
      const char16_t* tip;
      QList<QKeySequence> keys;
    } cases[] = {
        {f.DataSheetEditDelete, "DataSheetEditDelete", u"削除(&D)", u"選択部分を消去します", {QKeySequence(u"Del"_s)}},
        {f.DataSheetEditCut, "DataSheetEditCut", u"切り取り(&T)", u"選択部分を切り取ってクリップボードに入れます",
         {QKeySequence(u"Ctrl+X"_s)}},
        {f.DataSheetEditCopy, "DataSheetEditCopy", u"コピー(&C)", u"選択部分をコピーしてクリップボードに入れます",
         {QKeySequence(u"Ctrl+C"_s), QKeySequence(u"Ctrl+Ins"_s)}},
        {f.DataSheetEditPaste, "DataSheetEditPaste", u"貼り付け(&P)", u"クリップボードの内容を挿入します",
         {QKeySequence(u"Ctrl+V"_s), QKeySequence(u"Shift+Ins"_s)}},
        {f.DataSheetEditUndo, "DataSheetEditUndo", u"元に戻す(&U)", u"", {QKeySequence(u"Ctrl+Z"_s)}},
        {f.DataSheetEditRedo, "DataSheetEditRedo", u"やり直し(&R)", u"", {}},
        {f.DataSheetEditInsertRow, "DataSheetEditInsertRow", u"行の挿入(&I)", u"指定された位置に行を挿入します", {}},
        {f.DataSheetEditDeleteRow, "DataSheetEditDeleteRow", u"行の削除(&D)", u"指定された範囲の行を削除します", {}},
        {f.DataSheetEditCopyRow, "DataSheetEditCopyRow", u"行のコピー", u"指定された範囲をコピーします", {}},
        {f.DataSheetEditInsertPasteRow, "DataSheetEditInsertPasteRow", u"コピーした行の挿入",
         u"コピーデータをを行挿入します", {}},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      EXPECT_EQ(c.action->objectName(), QString::fromLatin1(c.name));
      EXPECT_EQ(c.action->text(), QString::fromUtf16(c.caption));
      EXPECT_EQ(c.action->statusTip(), QString::fromUtf16(c.tip));
      EXPECT_EQ(c.action->shortcuts(), c.keys);
      EXPECT_EQ(c.action->property("Category").toString(), u"編集"_s);
    }
    EXPECT_EQ(f.DataSheetEditCut->toolTip(), u"切り取り"_s);
    QStringList menu;
    for (const QAction* item : f.MainMenu->actions()) menu << item->text();
    EXPECT_EQ(menu, (QStringList{u"編集(&E)"_s, u"編集を終了する(&O)"_s, u"キャンセル(&C)"_s}));
    QStringList edit;
    for (const QAction* item : f.mEdit->actions()) edit << (item->isSeparator() ? u"-"_s : item->text());
    EXPECT_EQ(edit, (QStringList{u"切り取り(&T)"_s, u"コピー(&C)"_s, u"貼り付け(&P)"_s, u"-"_s, u"元に戻す(&U)"_s}));

    // Over the grid's cells (not being edited) the keys reach the actions.
    TAdvStringGrid* g = f.DataSheet;
    g->setFocus();
    g->SetSelection({1, 1, 2, 1});
    g->HideInplaceEdit();
    QTest::keyClick(g, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().trimmed(), u"2024/03/01\t1.50"_s);
    g->SetSelection({2, 1, 2, 1});
    g->HideInplaceEdit();
    f.DataSheetEditDelete->trigger();
    EXPECT_EQ(g->Cells(2, 1), QString());
    EXPECT_TRUE(f.Changed);
    // In a cell editor delete, cut, paste and copy act on its text.
    g->SetColRow(1, 2);
    g->SetEditMode(true);
    auto* edit2 = qobject_cast<QLineEdit*>(g->InplaceEditor());
    ASSERT_NE(edit2, nullptr);
    edit2->setFocus();
    edit2->setText(u"2024/03/05"_s);
    edit2->setSelection(0, 5);
    f.DataSheetEditCut->trigger();
    EXPECT_EQ(edit2->text(), u"03/05"_s);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"2024/"_s);
    edit2->setCursorPosition(5);
    f.DataSheetEditPaste->trigger();
    EXPECT_EQ(edit2->text(), u"03/052024/"_s);
    edit2->setSelection(0, 1);
    f.DataSheetEditDelete->trigger();
    EXPECT_EQ(edit2->text(), u"3/052024/"_s);
    EXPECT_EQ(g->Cells(1, 2), u"2024/03/05"_s) << "the cell takes the text only when the edit ends";
    f.reject();
  });
}

TEST_F(AdditionalDataSheet, TheAppliedListIsWrittenToTheSettingFileAndReadBack) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  auto list = TwoBoreholes();
  for (TGWLogFileItem& item : list) {
    item.file_name = dir.filePath(QFileInfo(item.file_name).fileName());
    QFile file(item.file_name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  EXPECT_TRUE(Run(list, [](TForm& f) {
    Type(f.DataSheet, 1, 4, u"令和6年3月10日"_s);
    Type(f.DataSheet, 2, 4, u"1.5"_s);
    Type(f.DataSheet, 4, 4, u"-1"_s);
    f.mApply->trigger();
  }));
  TGroundwaterLogSettingData data;
  data.log_files.items = list;
  const QString path = dir.filePath(u"added.vbgwset"_s);
  ASSERT_TRUE(data.WriteJson(path));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QByteArray bytes = file.readAll();
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
  const QJsonArray files =
      QJsonDocument::fromJson(bytes).object().value(u"log_files"_s).toObject().value(u"files"_s).toArray();
  ASSERT_EQ(files.size(), 2);
  const QJsonArray added = files[0].toObject().value(u"additional_wl"_s).toArray();
  ASSERT_EQ(added.size(), 4);
  const QJsonObject last = added[3].toObject();
  EXPECT_EQ(last.value(u"date"_s).toString(), u"2024-03-10"_s);
  EXPECT_EQ(last.value(u"upper_depth"_s).toString(), u"1.50"_s);
  EXPECT_EQ(last.value(u"lower_depth"_s).toString(), u""_s);
  EXPECT_EQ(last.value(u"water_level"_s).toString(), u"-1.00"_s);
  EXPECT_EQ(added[0].toObject().value(u"lower_depth"_s).toString(), u"3.00"_s);

  TGroundwaterLogSettingData read;
  ASSERT_TRUE(read.ReadJson(path));
  EXPECT_EQ(read.log_files.items, list);
}

TEST_F(AdditionalDataSheet, DialogWithTwoTabsIsShownOnTheScreen) {
  auto list = TwoBoreholes();
  list[1].additional_wl.push_back(Level(u"2024-01-15"_s, u"1"_s, u"2"_s, u"1.8"_s));
  list[1].additional_wl.push_back(Level(u"2024-02-01"_s, u"1"_s, u"2"_s, u"1.75"_s));
  Run(list, [](TForm& f) {
    f.TabControl1->setCurrentIndex(1);
    TAdvStringGrid* g = f.DataSheet;
    Type(g, 1, 2, u"令和6年1月20日"_s);
    g->setFocus();
    g->SetColRow(3, 2);
    QApplication::processEvents();
    EXPECT_EQ(g->Cells(1, 2), u"2024/01/20"_s);
    if (const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !shots.isEmpty()) {
      f.grab().save(shots + u"/wellgauge-additional-levels.png"_s);
      QTest::qWait(qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS"));
    }
    f.reject();
  });
}
