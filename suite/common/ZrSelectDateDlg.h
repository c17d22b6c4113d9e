#pragma once
// "日付の選択": a small calendar that opens at the mouse pointer; a double click on a day picks
// it, the close box leaves without a choice.

#include <QDate>
#include <QDialog>

#include <functional>

class QCalendarWidget;

class TZrSelectDateDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TZrSelectDateDialog(QWidget* owner = nullptr);
  ~TZrSelectDateDialog() override = default;

  QCalendarWidget* ZrMonthCalendar;
  // Set once the user has picked a day in this showing.
  bool Chosen = false;

  // Puts the dialog's top left corner at the mouse pointer and clears the choice.
  void FormShow();
  // The choice, then the dialog closes.
  void ZrMonthCalendarDblClick();

  // Tests: instead of running modally, SelectDateByCalendar shows the dialog and hands it here.
  static std::function<void(TZrSelectDateDialog& dialog)> ModalHook;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A double click on the day table is under way (the calendar's activation then picks).
  bool FDoubleClicking = false;
};

// Shows the calendar on `date` (today when it is no valid date is the caller's choice); true,
// with the picked day in `date`, after a double click on a day; false, `date` unchanged, else.
bool SelectDateByCalendar(QDate& date);
