#include "Zrerror.h"

#include "ZrMessage.h"
#include "ZrRegistry.h"

#include <vector>

namespace {
std::vector<ErrorRecord>& Errors() {
  static std::vector<ErrorRecord> list;
  return list;
}
std::vector<ErrorRecord>& Warnings() {
  static std::vector<ErrorRecord> list;
  return list;
}
bool& ShowSwitch() {
  static bool on = true;
  return on;
}

// What the registry could not do reaches the error list of every program that links this
// library: the message, the store file as the place and the system's reason as the value.
const bool kRegistryReportsErrors = [] {
  SetRegistryErrorSink([](const QString& message, const QString& file, const QString& reason) {
    AddError(message, file, reason);
  });
  return true;
}();

ErrorRecord& RecordAt(std::vector<ErrorRecord>& list, int index) {
  const auto i = static_cast<unsigned int>(index);  // a negative index becomes too large
  if (i >= list.size()) throw false;
  return list[i];
}
}  // namespace

void AddError(QString message, QString place, QString value) {
  Errors().push_back(ErrorRecord{std::move(message), std::move(value), std::move(place)});
}

void AddWarning(QString message, QString place, QString value) {
  Warnings().push_back(ErrorRecord{std::move(message), std::move(value), std::move(place)});
}

int GetErrorCount() { return static_cast<int>(Errors().size()); }
int GetWarningCount() { return static_cast<int>(Warnings().size()); }

ErrorRecord& GetError(int index) { return RecordAt(Errors(), index); }
ErrorRecord& GetWarning(int index) { return RecordAt(Warnings(), index); }

void ClearErrors() {
  Errors().clear();
  Warnings().clear();
}

QString WithFirstErrorReason(const QString& text) {
  // A refusal with no error recorded is explained by its first warning (a reader that found
  // no header, say, warns that it is missing and fails).
  const std::vector<ErrorRecord>& reasons = Errors().empty() ? Warnings() : Errors();
  if (reasons.empty() || reasons.front().Message.isEmpty()) return text;
  return text + u'\n' + reasons.front().Message;
}

bool RecordFileRefusal(int from, const QString& path, const QString& reason) {
  std::vector<ErrorRecord>& list = Errors();
  const auto first = static_cast<std::size_t>(from < 0 ? 0 : from);
  if (first >= list.size()) {
    AddError(reason + QStringLiteral(": ") + path, path, QString());
    return false;
  }
  ErrorRecord& record = list[first];
  if (!path.isEmpty() && record.Message.contains(path)) return false;  // said already
  const QString where = !path.isEmpty() && record.Place.startsWith(path) ? record.Place : path;
  if (!record.Value.isEmpty() && !record.Message.contains(record.Value)) record.Message += u'(' + record.Value + u')';
  record.Message += QStringLiteral(": ") + where;
  if (record.Place.isEmpty()) record.Place = path;
  return false;
}

void SetShowErrorMessage(bool on) { ShowSwitch() = on; }

bool ShowErrorMessage(QString text) {
  if (!ShowSwitch()) return false;
  ShowPlatformMessage(text, QString(), TZrMsgButtons::Ok, TZrMsgIcon::None);
  return true;
}
