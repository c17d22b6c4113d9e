// Reads every exchange file under a folder the way the programs read them, for the build's
// profile of the reading libraries (cmake/ZrReaderProfile.cmake): each file whole three times and
// its header once. Files that are no exchange file, or are damaged on purpose, are read too: a
// refusal is part of reading.
//
//   zr_reader_training DATA_FOLDER
//
// The settings and registry trees live in a temporary home while it reads. Exit code 0 once
// every file was read, whatever the reads gave; 1 when the folder holds no .xml file at all.

#include "Bedioreadfile.h"
#include "Boringlogdata.h"
#include "ZrMessage.h"
#include "ZrTempHome.h"

#include <QDirIterator>
#include <QFile>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: zr_reader_training DATA_FOLDER\n");
    return 2;
  }
  const TZrTempHome home;
  // What a reader would show goes nowhere.
  SetPlatformMessageHook([](const TZrPlatformMessage&) { return 0; });

  QStringList paths;
  QDirIterator it(QFile::decodeName(argv[1]), {QStringLiteral("*.xml"), QStringLiteral("*.XML")}, QDir::Files,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) paths.append(it.next());
  paths.sort();
  if (paths.isEmpty()) {
    std::fprintf(stderr, "zr_reader_training: no .xml file under %s\n", argv[1]);
    return 1;
  }
  int read = 0;
  for (const QString& path : paths) {
    bool ok = false;
    for (int round = 0; round < 3; ++round) {
      TBoringLogData data;
      ok = ReadBedFile(path, data, false);
    }
    TBoringLogData header;
    ReadBedFile(path, header, true);
    if (ok) ++read;
  }
  std::printf("zr_reader_training: %d of %lld files read\n", read, static_cast<long long>(paths.size()));
  return 0;
}
