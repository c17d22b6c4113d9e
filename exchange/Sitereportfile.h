#pragma once
// Reading a site daily report (".srd") through the site-report library Reportbridge, which
// turns it into boring exchange XML; the text is then read like any exchange document.

#include <QString>

class TBoringLogData;

// The library's file in the program's folder.
inline constexpr char16_t kReportbridgeLibrary[] = u"libReportbridge.so";

// Loads libReportbridge.so from the program's folder by its full path, converts the report
// with `conv_srd_to_bld`, copies the text, releases it with `flush_xml_text` (after a failed
// conversion too) and frees the library, then reads the text with ReadBedText. False when the
// report, the library or one of the two exports is missing, or when the conversion or the
// reading fails.
bool ReadSiteReportFile(const QString& path, TBoringLogData& data);
