#pragma once
// The BORING management XML at document level. One vocabulary (root `BORING`) serves two
// files: the delivery form, the management file "BORING.XML" of an electronic delivery (a
// plain Shift_JIS file, DOCTYPE "BRG" + four digits + ".DTD"), and the project form, a
// Siteboard project ".bmf" (UTF-16 text in a new generation of the document container,
// DOCTYPE "ZRBRG0100.DTD", root attributes expand, version and agency, and elements of its
// own). The file's extension decides the form on writing: ".xml" in any letter case is the
// delivery form.
//
// The element routines of the survey, boring, table and project-group units get the context
// of one read or write below. Main thread only.

#include <QString>
#include <QStringList>

#include <cstdint>

#include "Bedmanagerdata.h"

class TBasicBedState;

// What the element readers share during one read.
struct TBmdReadContext {
  TBedManagerData& Record;
  // 120, 130, 140, 150 or 200 (the project form may carry any number).
  std::int32_t BrgVersion;
  // "expand" is "true", or the file came from a container.
  bool ProjectForm;
};

// What the element writers share during one write.
struct TBmdWriteContext {
  const TBedManagerData& Record;
  std::int32_t BrgVersion;
  bool ProjectForm;
  // Pad the degree, minute and second texts of the positions with zeros.
  bool ZeroPadding;
  // The record's exchange version, or 400 for a project written before its edition was chosen.
  std::int32_t ExchangeVersion;
};

// The BRG version (times 100) of an exchange version: 110 gives 120, 200 130, 201 140, 210 and
// 300 150, 400 200; 0 for any other.
std::int32_t BmdBrgVersionOf(std::int32_t exchangeVersion);
// Back from a BRG version: 120 110, 130 200, 140 201, 150 210, 200 400; 0 for any other.
std::int32_t BmdExchangeVersionOf(std::int32_t brgVersion);

// Fills the record from a ".bmf" or a "BORING.XML". A refused file leaves the record as it was.
// Failures of the file itself are reported by the loader; "'BORING'がありません",
// "農林水産省のDTDバージョンとしては異常です" and "現在読み込み可能なバージョンではありません"
// through ShowErrorMessage. Project borings whose files were moved along with the project are
// relinked; borings whose files are found nowhere give one message box and the read succeeds.
bool ReadBmdFile(const QString& path, TBedManagerData& record);
// Reads the project and appends the borehole data file of each of its borings that exists
// (moved files are found beside the project), in the project's order, and with `names` the
// boring's name as the project lists it, entry for entry; true. False when the project cannot
// be read; nothing is appended then.
bool GetFileListFromBmf(const QString& path, QStringList& list, QStringList* names = nullptr);
// Writes the record in the form the extension asks for; true when saved. The delivery form of
// an exchange version outside the six editions is refused (false, nothing written).
// `keepBackup` as for SaveBedXml (off for a delivery folder's BORING.XML).
bool WriteBmdFile(const QString& path, const TBedManagerData& record, const TBasicBedState* state,
                  bool keepBackup = true);

// The process-wide full-width-bracket switch of the log kind texts of edition 400 (off at
// start); the delivery writer sets it before each write and it keeps its value afterwards.
void SetBmdFullWidthBrackets(bool on);
bool GetBmdFullWidthBrackets();
