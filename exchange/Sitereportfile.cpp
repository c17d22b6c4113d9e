/*
 * Reads site reports through a library loaded at run time, whose functions are looked up by name
 * and hand back UTF-16 texts that are copied at once. One path converts a whole report to XML text
 * and parses it as a document, with a handle of its own. The other works by date on the caller's
 * handle: SiteReportLoadForImport comes first, since it alone of these steps loads the library,
 * then the info and the dates can be read and chosen dates merged into a document. The handle owns
 * the library, and freeing it ends the use of every function taken from it.
 */
#include "Sitereportfile.h"

#include "Bedioreadfile.h"
#include "ZrDateTime.h"
#include "ZrKnownFolders.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QSet>
#include <QTime>

#include <algorithm>
#include <charconv>
#include <cstdint>

using namespace Qt::Literals::StringLiterals;

namespace {

using TConvSrdToBld = std::int32_t (*)(const char16_t* path, const char16_t** text);
using TLoadForImport = std::int32_t (*)(const char16_t* path);
using TGetSrdInfo = std::int32_t (*)(const char16_t** survey, const char16_t** boring);
using TGetDateDepths = std::int32_t (*)(const char16_t** dates, const char16_t** depths);
using TImportSrdDate = std::int32_t (*)(const char16_t* date, const char16_t** part);
using TFlushXmlText = void (*)();

// Gives null when the library is not loaded or lacks the name, so callers test the result before
// the call. The cast checks nothing: TFunction has to match the exported function's real
// signature.
template <class TFunction>
TFunction Export(const TSiteReportHandle& handle, const char* name) {
  return reinterpret_cast<TFunction>(handle.Resolve(name));
}

// The pointer belongs to the QString and holds only while that text lives unchanged, which is why
// callers keep the path in a named variable during the call.
const char16_t* Utf16(const QString& text) { return reinterpret_cast<const char16_t*>(text.utf16()); }

// A text the library handed out, copied (null gives the empty text).
QString Copy(const char16_t* text) { return text ? QString::fromUtf16(text) : QString(); }

// The lines of a text the library handed out: ended by CR LF, no empty line after the last.
QStringList Lines(const QString& text) {
  QStringList lines = text.split(u"\r\n"_s);
  // Removes just one empty line, so an empty entry in last place survives: "a", CR LF, CR LF gives
  // "a" and "". An empty text gives no lines at all.
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
  return lines;
}

// Tests for digits first because from_chars would accept a minus sign; a number too large for an
// int is refused by the error check.
bool ParseNumber(QStringView text, int& value) {
  if (text.isEmpty()) return false;
  const QByteArray digits = text.toLatin1();
  for (const char c : digits) {
    if (c < '0' || c > '9') return false;
  }
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return error == std::errc() && end == digits.data() + digits.size();
}

// "yyyy/mm/dd" as the date value of that day; false when the text is no such date.
bool ParseSlashDate(const QString& text, double& value) {
  const QStringList parts = text.split(u'/');
  int year = 0;
  int month = 0;
  int day = 0;
  // The widths of the parts are not checked, so "2024/3/5" is read as well as "2024/03/05".
  if (parts.size() != 3 || !ParseNumber(parts[0], year) || !ParseNumber(parts[1], month) ||
      !ParseNumber(parts[2], day)) {
    return false;
  }
  const QDate date(year, month, day);
  if (!date.isValid()) return false;
  value = ZrDateTimeValue(date, QTime(0, 0));
  return true;
}

QString Digits(int value, int width) { return QString::number(value).rightJustified(width, u'0'); }

// The day of a date value as "yyyy/mm/dd"; empty when the value is no date.
QString SlashDateText(double value) {
  QDate date;
  QTime time;
  // The time of day is split off and dropped, so values within the same day give the same text.
  ZrSplitDateTimeValue(value, date, time);
  if (!date.isValid()) return QString();
  return Digits(date.year(), 4) + u'/' + Digits(date.month(), 2) + u'/' + Digits(date.day(), 2);
}

// Replaces the list's records of the dates by the part's records and sorts by date.
template <class TRecord>
void MergeDaily(std::vector<TRecord>& list, const std::vector<TRecord>& part, const QSet<QString>& dates) {
  // Must run before the insert, or it would remove the new records too. The dates come from both
  // lists of the part, so a date with only drilling records in the part also clears the water
  // records of that date.
  list.erase(std::remove_if(list.begin(), list.end(), [&](const TRecord& r) { return dates.contains(r.Date); }),
             list.end());
  list.insert(list.end(), part.begin(), part.end());
  // A stable sort keeps records that compare equal in the order they had in the part.
  std::stable_sort(list.begin(), list.end());
}

}  // namespace

// ---- the handle ------------------------------------------------------------------------------

TSiteReportHandle::TSiteReportHandle() = default;

// Lets the early returns in ReadSiteReportFile leave without freeing the library themselves.
TSiteReportHandle::~TSiteReportHandle() { Free(); }

bool TSiteReportHandle::Load() {
  if (FLibrary) return true;
  const QString folder = ZrProgramFolder();
  if (folder.isEmpty()) return false;
  // The full path in the program folder is used, so the system's library search does not decide
  // which file is loaded.
  const QFileInfo file(QDir(folder).filePath(QString::fromUtf16(kReportbridgeLibrary)));
  if (!file.isAbsolute() || !file.isFile()) return false;
  auto library = std::make_unique<QLibrary>(file.absoluteFilePath());
  if (!library->load()) return false;
  // Stored only after a successful load, so a set FLibrary means a loaded library; Load, Resolve
  // and Free all rest on that.
  FLibrary = std::move(library);
  return true;
}

bool TSiteReportHandle::IsLoaded() const { return FLibrary != nullptr; }

void* TSiteReportHandle::Resolve(const char* name) const {
  return FLibrary ? reinterpret_cast<void*>(FLibrary->resolve(name)) : nullptr;
}

void TSiteReportHandle::Free() {
  if (!FLibrary) return;
  // The flush has to be called while the library is still loaded. A library without that function
  // is simply unloaded, and a second Free returns at the top.
  if (const auto flush = Export<TFlushXmlText>(*this, "flush_xml_text")) flush();
  FLibrary->unload();
  FLibrary.reset();
}

// ---- reading a report as a document ----------------------------------------------------------

bool ReadSiteReportFile(const QString& path, TBoringLogData& data) {
  if (!QFileInfo(path).isFile()) return false;
  TSiteReportHandle handle;
  if (!handle.Load()) return false;
  const auto convert = Export<TConvSrdToBld>(handle, "conv_srd_to_bld");
  const auto flush = Export<TFlushXmlText>(handle, "flush_xml_text");
  if (!convert || !flush) return false;
  const QString nativePath = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
  const char16_t* text = nullptr;
  const std::int32_t converted = convert(Utf16(nativePath), &text);
  // Copied before Free, because the text belongs to the library and must not be read once it has
  // been flushed and unloaded.
  const QString xml = (converted != 0 && text) ? Copy(text) : QString();
  handle.Free();
  // After Free the pointer is only compared with null, never followed.
  if (converted == 0 || !text) return false;
  return ReadBedText(xml, data);
}

// ---- the date-wise import --------------------------------------------------------------------

bool SiteReportLoadForImport(TSiteReportHandle& handle, const QString& path) {
  // An already loaded handle is used again, so several reports can be opened in turn through one
  // handle. The library stays loaded afterwards, on failure too, until the handle is freed.
  if (!handle.Load()) return false;
  const auto load = Export<TLoadForImport>(handle, "load_for_import");
  if (!load) return false;
  const QString nativePath = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
  return load(Utf16(nativePath)) != 0;
}

bool SiteReportGetInfo(TSiteReportHandle& handle, QString& survey, QString& boring) {
  const auto info = Export<TGetSrdInfo>(handle, "get_srd_info");
  if (!info) return false;
  const char16_t* surveyText = nullptr;
  const char16_t* boringText = nullptr;
  // Both outputs keep their old content on failure; after a success a null text becomes an empty
  // one.
  if (info(&surveyText, &boringText) == 0) return false;
  survey = Copy(surveyText);
  boring = Copy(boringText);
  return true;
}

bool SiteReportGetDateDepths(TSiteReportHandle& handle, std::vector<double>& dates, QStringList& depths) {
  const auto get = Export<TGetDateDepths>(handle, "get_date_depths");
  if (!get) return false;
  const char16_t* dateText = nullptr;
  const char16_t* depthText = nullptr;
  if (get(&dateText, &depthText) == 0) return false;
  const QStringList dateLines = Lines(Copy(dateText));
  const QStringList depthLines = Lines(Copy(depthText));
  // Date and depth belong together by position, so lists of different length cannot be paired and
  // are refused.
  if (dateLines.size() != depthLines.size()) return false;
  std::vector<double> values;
  for (const QString& line : dateLines) {
    double value = 0;
    if (!ParseSlashDate(line, value)) return false;
    values.push_back(value);
  }
  // Assigned only once every date has been read, so a bad line leaves both of the caller's lists
  // as they were.
  dates = std::move(values);
  depths = depthLines;
  return true;
}

bool SiteReportImportDate(TSiteReportHandle& handle, const std::vector<double>& dates, TBoringLogData& data) {
  const auto import = Export<TImportSrdDate>(handle, "import_srd_date");
  if (!import) return false;
  // Each date is merged before the next one is asked for. A failure stops the loop, and the dates
  // merged up to then stay in data.
  for (const double date : dates) {
    const QString text = SlashDateText(date);
    if (text.isEmpty()) return false;
    const char16_t* part = nullptr;
    if (import(Utf16(text), &part) == 0) return false;
    if (!ApplyPartXml(Copy(part), data)) return false;
  }
  return true;
}

bool ApplyPartXml(const QString& part, TBoringLogData& data) {
  // The part is read into a separate document, so one that cannot be read leaves data untouched.
  TBoringLogData fresh;
  if (!ReadBedText(part, fresh)) return false;
  const TBoringLogDataLists& from = fresh.DataLists;
  QSet<QString> dates;
  // The dates to replace are those found in the part itself, not the one asked for; a part without
  // daily records therefore removes nothing.
  for (const TDateDrillingInfo& record : from.DateDrillingInfos) dates.insert(record.Date);
  for (const TDateWaterInfo& record : from.DateWaterInfos) dates.insert(record.Date);
  MergeDaily(data.DataLists.DateDrillingInfos, from.DateDrillingInfos, dates);
  MergeDaily(data.DataLists.DateWaterInfos, from.DateWaterInfos, dates);
  return true;
}

// Freeing has no failure to report, so the answer is true even for a handle that was never loaded.
bool ReleaseSiteReportLibrary(TSiteReportHandle& handle) {
  handle.Free();
  return true;
}

void FreeSiteReportHandle(TSiteReportHandle& handle) { handle.Free(); }
