/*
 * Converts between day counts and Qt dates by whole days from the zero date plus milliseconds
 * within the day.
 */
#include "ZrDateTime.h"

#include <cmath>

namespace {

const QDate& ZeroDate() {
  static const QDate zero(1899, 12, 30);
  return zero;
}

}  // namespace

double ZrDateTimeValue(const QDate& date, const QTime& time) {
  return static_cast<double>(ZeroDate().daysTo(date)) + time.msecsSinceStartOfDay() / 86400000.0;
}

void ZrSplitDateTimeValue(double value, QDate& date, QTime& time) {
  // Beyond a few thousand years (or not a number) there is no date: both come back invalid.
  if (!(std::abs(value) < 3e6)) {
    date = QDate();
    time = QTime();
    return;
  }
  // Rounding down keeps the time positive before the zero date: -1.25 is day -2 plus 0.75, 28
  // December 1899, 18:00.
  double days = std::floor(value);
  long long ms = std::llround((value - days) * 86400000.0);
  // Rounding can reach 24:00, which becomes the next day's midnight.
  if (ms >= 86400000LL) {
    days += 1;
    ms -= 86400000LL;
  }
  date = ZeroDate().addDays(static_cast<qint64>(days));
  time = QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms));
}

QDateTime ZrDateTimeToQDateTime(double value) {
  QDate date;
  QTime time;
  ZrSplitDateTimeValue(value, date, time);
  return QDateTime(date, time, Qt::LocalTime);
}
