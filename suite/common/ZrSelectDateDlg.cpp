/*
 * Runs a small calendar dialog modally and hands back the day that was double-clicked. An event
 * filter on the day table's viewport raises a flag for a double click, the calendar's activated
 * signal counts only while that flag is up, and a pick sets Chosen before closing.
 * SelectDateByCalendar goes by Chosen and reads the selected day after the modal run ends.
 */
#include "ZrSelectDateDlg.h"

#include "Modaldlgutil.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCursor>
#include <QEvent>
#include <QShowEvent>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::Literals::StringLiterals;

std::function<void(TZrSelectDateDialog& dialog)> TZrSelectDateDialog::ModalHook;

TZrSelectDateDialog::TZrSelectDateDialog(QWidget* owner) : QDialog(owner) {
  setObjectName(u"ZrSelectDateDialog"_s);
  setWindowTitle(u"日付の選択"_s);
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setSizeGripEnabled(true);
  setFont(ModalDialogFont());
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  ZrMonthCalendar = new QCalendarWidget(this);
  ZrMonthCalendar->setObjectName(u"ZrMonthCalendar"_s);
  ZrMonthCalendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  layout->addWidget(ZrMonthCalendar);
  // Only a double click on a day picks: the calendar's activation also answers Enter, so it
  // counts only while the day table handles a double click.
  if (auto* days = ZrMonthCalendar->findChild<QTableView*>()) days->viewport()->installEventFilter(this);
  connect(ZrMonthCalendar, &QCalendarWidget::activated, this, [this](QDate) {
    if (FDoubleClicking) ZrMonthCalendarDblClick();
  });
  resize(198, 160);
}

void TZrSelectDateDialog::FormShow() {
  move(QCursor::pos());
  Chosen = false;
}

// Closing a QDialog this way rejects it, so the dialog result cannot tell a pick from the close
// box; Chosen does.
void TZrSelectDateDialog::ZrMonthCalendarDblClick() {
  Chosen = true;
  close();
}

void TZrSelectDateDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, for instance on restoring a minimised
  // window; they must neither move the dialog nor clear Chosen.
  if (!event->spontaneous()) FormShow();
}

bool TZrSelectDateDialog::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    // The filter runs before the table handles the event, so the flag is already up when activated
    // fires.
    case QEvent::MouseButtonDblClick: FDoubleClicking = true; break;
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress: FDoubleClicking = false; break;
    default: break;
  }
  return QDialog::eventFilter(watched, event);
}

bool SelectDateByCalendar(QDate& date) {
  auto dialog = std::make_unique<TZrSelectDateDialog>(QApplication::activeWindow());
  dialog->ZrMonthCalendar->setSelectedDate(date);
  RunModalDialog<TZrSelectDateDialog>(*dialog, TZrSelectDateDialog::ModalHook);
  if (!dialog->Chosen) return false;
  date = dialog->ZrMonthCalendar->selectedDate();
  return true;
}
