#pragma once
// The process-wide error and warning lists. Readers and checkers append records here and
// show nothing themselves; the window that started the work reads both lists afterwards.
// Failures of the registry stand-in (a store that cannot be read or written) are added here too.
// Main thread only: nothing is locked.

#include <QString>

struct ErrorRecord {
  QString Message;  // what is wrong, in the user's language
  QString Value;    // the offending value as text, or empty
  QString Place;    // where the fault lies, as the caller words it, or empty
};

// Note the argument order: message, place, value (the record keeps message, value, place).
void AddError(QString message, QString place, QString value);
void AddWarning(QString message, QString place, QString value);

int GetErrorCount();
int GetWarningCount();

// The record at `index`; an index not below the count (a negative one included) throws the
// bool value false.
ErrorRecord& GetError(int index);
ErrorRecord& GetWarning(int index);

// Empties both lists together.
void ClearErrors();

// A refusal for the user: `text`, and on a second line the first reason in the error list when
// there is one (what a reader recorded when it refused a file), else the first warning.
QString WithFirstErrorReason(const QString& text);

// A reader refusing the file at `path` says why and where, "reason: path", in the first error
// recorded from index `from` on (the count when the reading began): that record gets the file
// after its message (its value, a system's reason say, in brackets before it; a place that
// already names the file with a line stays as it is). When nothing was recorded since `from`,
// `reason` is recorded so. Always false, for `return RecordFileRefusal(...)`.
bool RecordFileRefusal(int from, const QString& path, const QString& reason);

// The switch for ShowErrorMessage; on at program start.
void SetShowErrorMessage(bool on);
// With the switch on, shows `text` in a plain box (default caption, OK only) and returns true;
// with it off, shows nothing and returns false.
bool ShowErrorMessage(QString text);
