#pragma once
// Date-times of the suite's files and records: a double counting days since 30 December 1899,
// local time, with the time of day as the fraction.

#include <QDate>
#include <QDateTime>
#include <QTime>

// The value of a date and a time of day.
double ZrDateTimeValue(const QDate& date, const QTime& time);
// Splits a value into the date and the time of day to the millisecond; a value beyond 3 million
// days either way (or not a number) gives an invalid date and time.
void ZrSplitDateTimeValue(double value, QDate& date, QTime& time);
// The value as a local QDateTime (invalid where the split gives no date).
QDateTime ZrDateTimeToQDateTime(double value);
