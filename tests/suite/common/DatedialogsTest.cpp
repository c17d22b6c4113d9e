// The calendar date dialog and the day list of the site-report import, run through their entry
// functions with the tests' hooks answering them.
#include "SelImportDateDlg.h"
#include "ZrDateTime.h"
#include "ZrMessage.h"
#include "ZrSelectDateDlg.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// Does nothing unless ZR_SCREENSHOT_DIR is set, so an ordinary run neither pumps extra events nor
// writes a file. With it set, pending events are handled first so that the picture shows the
// finished layout. An unset ZR_SCREENSHOT_HOLD_MS reads as 0, which means no hold.
void KeepShot(QWidget& widget, const QString& name) {
  const QString folder = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
  if (folder.isEmpty()) return;
  QApplication::processEvents();
  widget.grab().save(QDir(folder).filePath(name + u".png"_s));
  QTest::qWait(qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS"));
}

// The centre of a day cell of the calendar's day table showing `day` of the month shown.
bool DayCell(QCalendarWidget* calendar, int day, QWidget*& viewport, QPoint& centre) {
  auto* view = calendar->findChild<QTableView*>();
  if (!view) return false;
  const QString text = QString::number(day);
  // Row 0 holds the weekday names, so the search starts below it. The match is on the shown text
  // and the first hit wins, so the day asked for must not also appear earlier as a leading day of
  // the previous month; 20 appears once for March 2020.
  for (int row = 1; row < view->model()->rowCount(); ++row) {
    for (int col = 0; col < view->model()->columnCount(); ++col) {
      const QModelIndex index = view->model()->index(row, col);
      if (view->model()->data(index).toString() != text) continue;
      viewport = view->viewport();
      // visualRect gives viewport coordinates, so the click has to be sent to the viewport and not
      // to the table view itself.
      centre = view->visualRect(index).center();
      return true;
    }
  }
  // viewport and centre are left as they were when no cell matches, so the caller must check the
  // result before clicking.
  return false;
}

class SelectDateDialogTest : public ::testing::Test {
 protected:
  // ModalHook is static and outlives the test, while the lambdas put in it hold references to
  // locals. Clearing it keeps a later test from calling into a finished one.
  void TearDown() override { TZrSelectDateDialog::ModalHook = nullptr; }
};

TEST_F(SelectDateDialogTest, DoubleClickOnADayPicksIt) {
  QDate date(2020, 3, 15);
  bool opened = false;
  TZrSelectDateDialog::ModalHook = [&](TZrSelectDateDialog& d) {
    EXPECT_EQ(d.windowTitle(), u"日付の選択"_s);
    EXPECT_TRUE(d.windowFlags().testFlag(Qt::Tool));
    EXPECT_EQ(d.ZrMonthCalendar->yearShown(), 2020);
    EXPECT_EQ(d.ZrMonthCalendar->monthShown(), 3);
    EXPECT_EQ(d.ZrMonthCalendar->selectedDate(), QDate(2020, 3, 15));
    EXPECT_FALSE(d.Chosen);
    QWidget* viewport = nullptr;
    QPoint centre;
    // ASSERT_TRUE inside a lambda leaves only the lambda. The test then goes on with opened still
    // false, and the expectations after the call fail as well.
    ASSERT_TRUE(DayCell(d.ZrMonthCalendar, 20, viewport, centre));
    KeepShot(d, u"select-date-dialog"_s);
    opened = true;
    // A double click: the first click selects the day, the second press is the double click.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, centre);
    EXPECT_FALSE(d.Chosen);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, centre);
  };
  EXPECT_TRUE(SelectDateByCalendar(date));
  // Without this check a hook that was not called would skip its expectations unnoticed.
  EXPECT_TRUE(opened);
  EXPECT_EQ(date, QDate(2020, 3, 20));
}

// Both cases move the calendar's selection away from 15 March before closing, so an unchanged date
// shows that the selection alone is not taken as the answer.
TEST_F(SelectDateDialogTest, EnterOrTheCloseBoxPicksNothing) {
  struct TCase {
    const char* Name;
    std::function<void(TZrSelectDateDialog&)> Act;
  };
  const TCase cases[] = {
      {"close after paging",
       [](TZrSelectDateDialog& d) {
         d.ZrMonthCalendar->showNextMonth();
         d.ZrMonthCalendar->setSelectedDate(QDate(2020, 4, 2));
         d.close();
       }},
      {"enter on a day",
       [](TZrSelectDateDialog& d) {
         auto* view = d.ZrMonthCalendar->findChild<QTableView*>();
         view->setFocus();
         QTest::keyClick(view, Qt::Key_Right);
         // QCalendarWidget emits activated for Enter as well as for a double click, so a dialog
         // that accepted on that signal alone would pick the day here.
         QTest::keyClick(view, Qt::Key_Return);
         EXPECT_FALSE(d.Chosen);
         d.close();
       }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    QDate date(2020, 3, 15);
    TZrSelectDateDialog::ModalHook = c.Act;
    EXPECT_FALSE(SelectDateByCalendar(date));
    EXPECT_EQ(date, QDate(2020, 3, 15));
  }
}

TEST_F(SelectDateDialogTest, OpensWithItsTopLeftAtThePointer) {
  if (QGuiApplication::platformName() == u"offscreen"_s) GTEST_SKIP() << "the pointer is placed under Xvfb";
  const QPoint pointer(300, 200);
  QCursor::setPos(pointer);
  QApplication::processEvents();
  QDate date(2020, 3, 15);
  QPoint shown;
  TZrSelectDateDialog::ModalHook = [&](TZrSelectDateDialog& d) {
    // The position is read inside the hook, while the dialog is open; the dialog is out of reach
    // once SelectDateByCalendar has returned.
    shown = d.pos();
    d.close();
  };
  SelectDateByCalendar(date);
  EXPECT_EQ(shown, pointer);
}

TEST_F(SelectDateDialogTest, FormShowMovesToThePointer) {
  TZrSelectDateDialog dialog;
  // Set to true beforehand so that the reset done by FormShow can be seen; a new dialog could hold
  // false anyway.
  dialog.Chosen = true;
  dialog.FormShow();
  EXPECT_FALSE(dialog.Chosen);
  EXPECT_EQ(dialog.pos(), QCursor::pos());
}

// --- the import day list ---

double Day(int y, int m, int d) { return ZrDateTimeValue(QDate(y, m, d), QTime(0, 0)); }

// gtest builds a new fixture object for each test, so each one has its own recorder, and the hook
// is cleared after it just as for the calendar dialog.
class SelImportDateDialogTest : public ::testing::Test {
 protected:
  void TearDown() override { TSelImportDateDialog::ModalHook = nullptr; }
  TZrMessageRecorder Messages{ZrMsgOk};
};

// Gathers the rows from top to bottom so that one comparison covers their number, order and text.
QStringList Lines(const QListWidget* list) {
  QStringList lines;
  for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
  return lines;
}

// days and texts are parallel lists, changed in place. Ticking rows 0 and 2 of three drops index 1
// from both, so 1 May keeps 0.00-3.00 and 10 May keeps 6.50-10.00.
TEST_F(SelImportDateDialogTest, TickedDaysAreKeptInTheirOrder) {
  std::vector<double> days{Day(2023, 5, 1), Day(2023, 5, 2), Day(2023, 5, 10)};
  QStringList texts{u"0.00-3.00"_s, u"3.00-6.50"_s, u"6.50-10.00"_s};
  TSelImportDateDialog::ModalHook = [](TSelImportDateDialog& d) {
    EXPECT_EQ(d.windowTitle(), u"インポートする日の選択"_s);
    EXPECT_EQ(d.MsgLabel->text(), u"インポートする日をチェックしてください"_s);
    EXPECT_EQ(Lines(d.SelectList),
              (QStringList{u"2023/05/01 : 0.00-3.00"_s, u"2023/05/02 : 3.00-6.50"_s, u"2023/05/10 : 6.50-10.00"_s}));
    d.SelectList->item(0)->setCheckState(Qt::Checked);
    d.SelectList->item(2)->setCheckState(Qt::Checked);
    KeepShot(d, u"import-date-dialog"_s);
    QTest::mouseClick(d.ImportButton, Qt::LeftButton);
  };
  EXPECT_TRUE(SelectImportDates(nullptr, days, texts));
  EXPECT_EQ(days, (std::vector<double>{Day(2023, 5, 1), Day(2023, 5, 10)}));
  EXPECT_EQ(texts, (QStringList{u"0.00-3.00"_s, u"6.50-10.00"_s}));
  EXPECT_EQ(Messages.Count(), 0);
}

TEST_F(SelImportDateDialogTest, TheUndatedDayIsShownAsSuchAndKeptAsDayZero) {
  // A day value of 0.0 means no date: the row gets a label instead of a formatted date, and the
  // same 0.0 comes back in the result.
  std::vector<double> days{Day(2024, 4, 1), 0.0};
  QStringList texts{u"0.00m～10.00m"_s, u"10.00m～15.00m"_s};
  TSelImportDateDialog::ModalHook = [](TSelImportDateDialog& d) {
    EXPECT_EQ(Lines(d.SelectList), (QStringList{u"2024/04/01 : 0.00m～10.00m"_s, u"日付なし : 10.00m～15.00m"_s}));
    d.SelectList->item(1)->setCheckState(Qt::Checked);
    KeepShot(d, u"import-date-dialog-undated"_s);
    QTest::mouseClick(d.ImportButton, Qt::LeftButton);
  };
  EXPECT_TRUE(SelectImportDates(nullptr, days, texts));
  EXPECT_EQ(days, std::vector<double>{0.0});
  EXPECT_EQ(texts, QStringList{u"10.00m～15.00m"_s});
}

TEST_F(SelImportDateDialogTest, NothingTickedIsRefusedAndTheDialogStays) {
  std::vector<double> days{Day(2023, 5, 1), Day(2023, 5, 2)};
  QStringList texts{u"a"_s, u"b"_s};
  TSelImportDateDialog::ModalHook = [&](TSelImportDateDialog& d) {
    QTest::mouseClick(d.ImportButton, Qt::LeftButton);
    EXPECT_EQ(Messages.Texts(), QStringList{u"一つも選択されていません"_s});
    // Still being visible shows that the refusal did not close the dialog. The second click, with
    // one row ticked, shows that it can be accepted afterwards.
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Rejected);
    d.SelectList->item(1)->setCheckState(Qt::Checked);
    QTest::mouseClick(d.ImportButton, Qt::LeftButton);
  };
  EXPECT_TRUE(SelectImportDates(nullptr, days, texts));
  EXPECT_EQ(days, std::vector<double>{Day(2023, 5, 2)});
  EXPECT_EQ(texts, QStringList{u"b"_s});
}

TEST_F(SelImportDateDialogTest, DaysBeyondTheTextsAreNeitherShownNorKept) {
  std::vector<double> days{Day(2023, 5, 1), Day(2023, 5, 2), Day(2023, 5, 3), Day(2023, 5, 4)};
  QStringList texts{u"a"_s, u"b"_s, u"c"_s};
  TSelImportDateDialog::ModalHook = [](TSelImportDateDialog& d) {
    // Stops the hook if the count is wrong, since item(i) returns null beyond the last row and the
    // loop below would dereference it.
    ASSERT_EQ(d.SelectList->count(), 3);
    for (int i = 0; i < 3; ++i) d.SelectList->item(i)->setCheckState(Qt::Checked);
    d.ImportButtonClick();
  };
  EXPECT_TRUE(SelectImportDates(nullptr, days, texts));
  // Four days meet three texts, so only the first three pairs exist; 4 May is dropped even though
  // every row is ticked.
  EXPECT_EQ(days, (std::vector<double>{Day(2023, 5, 1), Day(2023, 5, 2), Day(2023, 5, 3)}));
  EXPECT_EQ(texts, (QStringList{u"a"_s, u"b"_s, u"c"_s}));
}

TEST_F(SelImportDateDialogTest, CancelOrAnEmptyListLeavesTheListsAlone) {
  struct TCase {
    const char* Name;
    std::vector<double> Days;
    QStringList Texts;
  };
  const TCase cases[] = {
      {"cancel", {Day(2023, 5, 1), Day(2023, 5, 2)}, {u"a"_s, u"b"_s}},
      {"empty", {}, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<double> days = c.Days;
    QStringList texts = c.Texts;
    TSelImportDateDialog::ModalHook = [&](TSelImportDateDialog& d) {
      EXPECT_EQ(d.SelectList->count(), static_cast<int>(c.Days.size()));
      // A row is ticked before cancelling, so the case shows that ticks are discarded and not
      // merely that nothing was chosen.
      if (!c.Days.empty()) d.SelectList->item(0)->setCheckState(Qt::Checked);
      else {
        // With no rows nothing can be ticked, so importing is refused and the dialog stays open
        // until it is cancelled.
        d.ImportButtonClick();
        EXPECT_TRUE(d.isVisible());
      }
      EXPECT_EQ(d.CancelButton->text(), u"取りやめ"_s);
      QTest::mouseClick(d.CancelButton, Qt::LeftButton);
    };
    EXPECT_FALSE(SelectImportDates(nullptr, days, texts));
    EXPECT_EQ(days, c.Days);
    EXPECT_EQ(texts, c.Texts);
  }
}

}  // namespace
