#pragma once
// Reading the body of a site daily report (作業日報) into the site report model: the top level
// of the body in its fixed order, the sampling photo definitions, the work days and the work of
// each hole on each day. The hole sections of a day are read by Sitereportreadholes, the
// tests and samplings by Sitereporttests, settings, holes and the other photo definitions by
// Sitereportreadfile.
//
// Reading conventions of every body reader: children are looked up by name through a
// TBorElementReader (their order does not matter, others are ignored), a repeated element is
// every child of that name in document order, an absent optional element leaves its target
// as it was, an absent required one makes the reader give false and what was read before
// stays in the model. Nothing goes to the error lists and nothing is shown. Exceptions of the
// model (EZrConvertError for a drilling time that is no time of day) pass out uncaught.

#include <QString>

#include <cstdint>

#include "Basicdataobject.h"

class TBorElementReader;
class TZrXmlNode;

namespace reportbridge {

class TDateWorkData;
class TSiteReportData;

// What every section reader of one body gets: the report being filled and the format version
// number of the DTD_version text (built by the rule in Sitereportreadfile.cpp).
struct TSiteReportReadContext {
  // "1.00" gives 100, "1.01" 101, the empty text 0.
  TSiteReportReadContext(TSiteReportData& report, const QString& dtdVersion);

  TSiteReportData* Report;   // not owning
  std::int32_t Version = 0;  // 100 selects the casing layout of format 1.00
};

// The entry: builds the context and reads the body element (null gives false).
bool ReadSiteReportBody(TZrXmlNode* element, TSiteReportData& report, const QString& dtdVersion);
// The 作業日報 element: false for another name, a failed hole section or failed work days.
bool ReadDailyReport(TSiteReportReadContext& context, TZrXmlNode* element);
// 試料採取 / 試料採取_試料採取写真定義 / each 試料採取写真定義 into SamplingJobs; always true.
bool ReadSamplingPhotoDefinitions(TSiteReportReadContext& context, TZrXmlNode* body);
// 日別作業 / each 作業日, a new work day each, in document order.
bool ReadWorkDays(TSiteReportReadContext& context, TZrXmlNode* body);
// The n-th 作業日_孔 into the n-th day record of the day; those beyond the holes are ignored.
bool ReadHoleWorks(TSiteReportReadContext& context, TZrXmlNode* element, TDateWorkData& day);

// ---- values by kind, shared by the body readers ---------------------------------------------
// Each looks the first child of that name up; when there is one it sets the target and gives
// true, otherwise the target stays and the result is false.

bool ReadTextElement(TBorElementReader& reader, const QString& name, QString& target);
// An integer; empty or no integer gives `def`.
bool ReadIntElement(TBorElementReader& reader, const QString& name, std::int32_t def, std::int32_t& target);
// As ReadIntElement, a negative value gives `def` too.
bool ReadNonNegativeIntElement(TBorElementReader& reader, const QString& name, std::int32_t def,
                               std::int32_t& target);
// A non-negative integer, true when it is not 0 (no integer or a negative one gives false).
bool ReadFlagElement(TBorElementReader& reader, const QString& name, bool& target);
// A plain decimal number of metres; anything else gives the no-value mark.
bool ReadDepthElement(TBorElementReader& reader, const QString& name, TDepth& target);
// A Western or Japanese-era date (days since 1899-12-30); a text that is no date leaves the
// target, and the result is then false too.
bool ReadDateElement(TBorElementReader& reader, const QString& name, double& target);
// The date value of a Western or Japanese-era date text; false, `value` untouched, for none.
bool SiteDateValue(const QString& text, double& value);

}  // namespace reportbridge
