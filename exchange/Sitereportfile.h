#pragma once
// The programs' side of the site-report library Reportbridge: one handle that loads the
// library from the program's folder by its full path and frees it again, the reading of a
// site daily report (".srd") as a borehole document, and the date-wise import of the editor
// (the report's names, its work days with their depths, the parts of chosen dates merged into
// a document).

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QLibrary;
class TBoringLogData;

// The library's file in the program's folder.
inline constexpr char16_t kReportbridgeLibrary[] = u"libReportbridge.so";

// The loaded library, or nothing. Every use of the library goes through one of these: it is
// loaded only from ZrProgramFolder() by the absolute path of kReportbridgeLibrary, and
// released with flush_xml_text before it is unloaded (the destructor does so too). The library
// is loaded once per process, so freeing any handle also releases the texts and the kept
// report that another handle was using: one command at a time holds a handle.
class TSiteReportHandle {
 public:
  TSiteReportHandle();
  TSiteReportHandle(const TSiteReportHandle&) = delete;
  TSiteReportHandle& operator=(const TSiteReportHandle&) = delete;
  ~TSiteReportHandle();

  // Loads the library when the handle is empty; true when it is loaded afterwards. False, the
  // handle empty, when no file is there or it does not load.
  bool Load();
  bool IsLoaded() const;
  // The export of that name; null when the handle is empty or the library lacks it.
  void* Resolve(const char* name) const;
  // Calls flush_xml_text when the library has it, unloads it and empties the handle; nothing
  // when it is empty.
  void Free();

 private:
  std::unique_ptr<QLibrary> FLibrary;
};

// Converts the report with `conv_srd_to_bld` through a handle of its own, copies the text,
// frees the library (flush_xml_text first, after a failed conversion too), then reads the text
// with ReadBedText. False when the report, the library or one of the two exports is missing,
// or when the conversion or the reading fails; the document is then as it was.
bool ReadSiteReportFile(const QString& path, TBoringLogData& data);

// Loads the library into the handle when it is empty and lets it read and keep the report
// (`load_for_import`). False when the library or the export is missing or the report cannot be
// read.
bool SiteReportLoadForImport(TSiteReportHandle& handle, const QString& path);
// The kept report's survey name (調査名) and boring name (ボーリング名), by `get_srd_info`.
// False, both unchanged, when the library or the export is missing or the call fails.
bool SiteReportGetInfo(TSiteReportHandle& handle, QString& survey, QString& boring);
// The work days of the kept report, by `get_date_depths`: their dates as date values (whole
// days; "1899/12/30" is 0) and, parallel to them, their depth texts. False, both unchanged,
// when the library or the export is missing, the call fails or a line is no date.
bool SiteReportGetDateDepths(TSiteReportHandle& handle, std::vector<double>& dates, QStringList& depths);
// For each date in list order: the part of that date (`import_srd_date` with the date as
// "yyyy/mm/dd") merged into the document with ApplyPartXml. True when every date was merged (an
// empty list too); false at the first date that fails, the dates before it staying merged.
bool SiteReportImportDate(TSiteReportHandle& handle, const std::vector<double>& dates, TBoringLogData& data);
// Reads the part (exchange XML of one date's daily records) into a fresh document; in both
// daily lists of `data` (drilling progress and water levels) the records of every date the part
// holds are replaced by the part's records, records of other dates stay, and the lists are put
// in date order. False, the document unchanged, when the part cannot be read.
bool ApplyPartXml(const QString& part, TBoringLogData& data);
// Frees the library of the handle (flush_xml_text first) and empties it; always true.
bool ReleaseSiteReportLibrary(TSiteReportHandle& handle);
// The same at the end of an import command.
void FreeSiteReportHandle(TSiteReportHandle& handle);
