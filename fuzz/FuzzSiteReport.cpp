// Site report bytes to the site report model: the encoding detection and decoding, the XML
// parse, the root and the borehole header, then the body with its holes, work days, hole
// sections, tests and samplings, each input into a fresh report; a report that was read is
// then converted as the library's exports convert it (exchange XML, take-off XML, the work
// days and the part of the first day).
#include "Basicdataobject.h"
#include "Sitereportconvert.h"
#include "Sitereportdata.h"
#include "Sitereportdatepart.h"
#include "Sitereportreadfile.h"
#include "Sitereporttakeoff.h"
#include "Zrerror.h"

#include <QByteArray>
#include <QStringList>

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzQuiet();
  SetShowErrorMessage(false);
  ClearErrors();
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  reportbridge::TSiteReportData report;
  try {
    if (reportbridge::ReadSiteReportDocument(bytes, report)) {
      QString text;
      reportbridge::WriteSiteReportBedText(report, text);
      reportbridge::WriteTakeoffText(report, text);
      QStringList dates;
      QStringList depths;
      reportbridge::GetWorkDayDateDepths(report, dates, depths);
      if (!dates.isEmpty()) reportbridge::WriteDatePartText(report, dates.front(), text);
    }
  } catch (const EZrConvertError&) {
    // A drilling time that is no time of day: the library's entry points report a failed read.
  }
  ClearErrors();
  return 0;
}
