#pragma once
// The exports of the shared library libReportbridge.so, the only symbols it shows. The calling
// programs bind them by name.
//
// Texts are NUL-terminated UTF-16. Every text handed out is owned by the library and stays
// valid until flush_xml_text; a text pointer handed out is never null (an empty text at worst,
// after a failure too). Results are 1 for success, 0 for failure. Nothing is thrown out of the
// library: each export catches what the reading and writing may raise and gives 0. One thread
// at a time.

#include <cstdint>

#define ZR_REPORTBRIDGE_EXPORT extern "C" __attribute__((visibility("default")))

// The report at `path` as extended exchange XML.
ZR_REPORTBRIDGE_EXPORT std::int32_t conv_srd_to_bld(const char16_t* path, const char16_t** bed);
// The report as exchange XML and as take-off XML; on failure neither text is kept.
ZR_REPORTBRIDGE_EXPORT std::int32_t conv_srd_to_acc(const char16_t* path, const char16_t** bed,
                                                    const char16_t** takeoff);
// Reads the report and keeps it for the three calls below (a failed read keeps none).
ZR_REPORTBRIDGE_EXPORT std::int32_t load_for_import(const char16_t* path);
// The kept report's survey name (調査名) and boring name (ボーリング名).
ZR_REPORTBRIDGE_EXPORT std::int32_t get_srd_info(const char16_t** survey, const char16_t** boring);
// One "yyyy/mm/dd" line and one depth line ("0.00m～5.20m") per work day of the kept report,
// in work-day order, each line ended by CR LF; the date 0 is "1899/12/30".
ZR_REPORTBRIDGE_EXPORT std::int32_t get_date_depths(const char16_t** dates, const char16_t** depths);
// The part of the kept report for the date "yyyy/mm/dd" as extended exchange XML; 0 when no
// work day has that date.
ZR_REPORTBRIDGE_EXPORT std::int32_t import_srd_date(const char16_t* date, const char16_t** part);
// Releases every text handed out and the kept report.
ZR_REPORTBRIDGE_EXPORT void flush_xml_text();
