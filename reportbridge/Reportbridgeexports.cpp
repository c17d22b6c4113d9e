#include "Reportbridgeexports.h"

#include <QString>
#include <QStringList>

#include <exception>
#include <list>
#include <memory>

#include "Basicdataobject.h"
#include "Sitereportconvert.h"
#include "Sitereportdata.h"
#include "Sitereportdatepart.h"
#include "Sitereportreadfile.h"
#include "Sitereporttakeoff.h"

using namespace Qt::Literals::StringLiterals;

namespace reportbridge {

namespace {

// What the library holds between calls: the texts it handed out (a list, so that no text moves
// while others are added) and the report kept for the import.
struct TLibraryState {
  std::list<QString> Texts;
  std::unique_ptr<TSiteReportData> Report;
};

TLibraryState& State() {
  static TLibraryState state;
  return state;
}

constexpr char16_t kEmptyText[] = u"";

// Keeps the text until the flush and gives its characters.
const char16_t* Hold(const QString& text) {
  State().Texts.push_back(text);
  return reinterpret_cast<const char16_t*>(State().Texts.back().utf16());
}

void SetEmpty(const char16_t** out) {
  if (out != nullptr) *out = kEmptyText;
}

// A report read afresh from the file; null when it cannot be read.
std::unique_ptr<TSiteReportData> ReadReport(const char16_t* path) {
  if (path == nullptr) return nullptr;
  auto report = std::make_unique<TSiteReportData>();
  if (!ReadSiteReportDocument(QString::fromUtf16(path), *report)) return nullptr;
  return report;
}

// Runs one export's body; whatever the reading and writing raise ends in 0 here.
template <class TBody>
std::int32_t Guarded(TBody&& body) {
  try {
    return body() ? 1 : 0;
  } catch (const EZrConvertError&) {
    return 0;
  } catch (bool) {
    return 0;
  } catch (const std::exception&) {
    return 0;
  }
}

QString LinesText(const QStringList& lines) {
  QString text;
  for (const QString& line : lines) text += line + u"\r\n"_s;
  return text;
}

}  // namespace

}  // namespace reportbridge

using namespace reportbridge;

std::int32_t conv_srd_to_bld(const char16_t* path, const char16_t** bed) {
  SetEmpty(bed);
  if (bed == nullptr) return 0;
  return Guarded([&] {
    const std::unique_ptr<TSiteReportData> report = ReadReport(path);
    QString text;
    if (!report || !WriteSiteReportBedText(*report, text)) return false;
    *bed = Hold(text);
    return true;
  });
}

std::int32_t conv_srd_to_acc(const char16_t* path, const char16_t** bed, const char16_t** takeoff) {
  SetEmpty(bed);
  SetEmpty(takeoff);
  if (bed == nullptr || takeoff == nullptr) return 0;
  return Guarded([&] {
    const std::unique_ptr<TSiteReportData> report = ReadReport(path);
    QString bedText;
    QString takeoffText;
    if (!report || !WriteSiteReportBedText(*report, bedText) || !WriteTakeoffText(*report, takeoffText)) return false;
    *bed = Hold(bedText);
    *takeoff = Hold(takeoffText);
    return true;
  });
}

std::int32_t load_for_import(const char16_t* path) {
  State().Report.reset();
  return Guarded([&] {
    State().Report = ReadReport(path);
    return State().Report != nullptr;
  });
}

std::int32_t get_srd_info(const char16_t** survey, const char16_t** boring) {
  SetEmpty(survey);
  SetEmpty(boring);
  if (survey == nullptr || boring == nullptr || !State().Report) return 0;
  return Guarded([&] {
    const TSiteReportData& report = *State().Report;
    *survey = Hold(report.Info.SurveyName);
    *boring = Hold(report.Info.BoringName);
    return true;
  });
}

std::int32_t get_date_depths(const char16_t** dates, const char16_t** depths) {
  SetEmpty(dates);
  SetEmpty(depths);
  if (dates == nullptr || depths == nullptr || !State().Report) return 0;
  return Guarded([&] {
    QStringList dateLines;
    QStringList depthLines;
    GetWorkDayDateDepths(*State().Report, dateLines, depthLines);
    *dates = Hold(LinesText(dateLines));
    *depths = Hold(LinesText(depthLines));
    return true;
  });
}

std::int32_t import_srd_date(const char16_t* date, const char16_t** part) {
  SetEmpty(part);
  if (date == nullptr || part == nullptr || !State().Report) return 0;
  return Guarded([&] {
    QString text;
    if (!WriteDatePartText(*State().Report, QString::fromUtf16(date), text)) return false;
    *part = Hold(text);
    return true;
  });
}

void flush_xml_text() {
  State().Texts.clear();
  State().Report.reset();
}
