// Site report bytes to the site report model: the encoding detection and decoding, the XML
// parse, the root and the borehole header, then the body with its holes, work days, hole
// sections, tests and samplings, each input into a fresh report.
#include "Basicdataobject.h"
#include "Sitereportdata.h"
#include "Sitereportreadfile.h"
#include "Zrerror.h"

#include <QByteArray>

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
    reportbridge::ReadSiteReportDocument(bytes, report);
  } catch (const EZrConvertError&) {
    // A drilling time that is no time of day: the library's entry points report a failed read.
  }
  ClearErrors();
  return 0;
}
