#pragma once
// Borehole exchange files cut short, one for each exchange version: a real log written whole
// at that version by the exchange writer, then its bytes kept only up to the line break nearest
// to the middle (the file a full disc or a broken copy leaves). The whole file opens; the cut
// one keeps its prolog and its root's start tag but never closes the root.

#include "Bedioreadfile.h"
#include "Bediowritefile.h"
#include "Boringlogdata.h"
#include "ZrTestSupport.h"

#include <QDir>
#include <QString>

#include <vector>

struct TZrCutBorehole {
  int Version = 0;  // the exchange version, 110 for 1.10
  QString Whole;    // the file as written
  QString Cut;      // the same file cut in the middle
};

inline const std::vector<int>& ZrExchangeVersions() {
  static const std::vector<int> versions{110, 200, 201, 210, 300, 400};
  return versions;
}

// Writes a whole and a cut file of each version into the folder; an empty list when the
// sample cannot be read or written (the caller's assertion says so).
inline std::vector<TZrCutBorehole> ZrWriteCutBoreholes(const QString& folder) {
  std::vector<TZrCutBorehole> files;
  TBoringLogData sample;
  if (!ReadBedFile(ZrTestDataPath(QStringLiteral("boring-xml/BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml")),
                   sample, false))
    return {};
  QDir().mkpath(folder);
  for (const int version : ZrExchangeVersions()) {
    TZrCutBorehole file;
    file.Version = version;
    file.Whole = folder + QStringLiteral("/whole-%1.xml").arg(version);
    file.Cut = folder + QStringLiteral("/cut-%1.xml").arg(version);
    TBoringLogData copy = sample;
    TBoringVersion target(version);
    target.Agency = sample.Version.Agency;
    if (!WriteBedFile(file.Whole, copy, target, nullptr)) return {};
    const QByteArray bytes = ZrReadFileBytes(file.Whole);
    const qsizetype lineEnd = bytes.indexOf('\n', bytes.size() / 2);
    if (lineEnd < 0 || !ZrWriteFileBytes(file.Cut, bytes.left(lineEnd + 1))) return {};
    files.push_back(file);
  }
  return files;
}
