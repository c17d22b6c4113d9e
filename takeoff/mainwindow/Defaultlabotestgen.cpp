// Writes the installation's standard laboratory-test list DefaultLaboTest.dat: every test of the
// viewer's standard short-name table once, its short name as both abbreviations, then its full
// name (CP932, CR LF). Run by the build; not part of the library.
//   zr_write_default_labotest <output file>

#include "Labotestdefinition.h"
#include "Labotestutil.h"

#include <QCoreApplication>
#include <QSet>
#include <QString>

#include <cstdio>

int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: zr_write_default_labotest <output file>\n");
    return 2;
  }
  TLaboTestDefinitions list;
  QSet<QString> seen;
  for (const TLaboShortText& text : DefaultLaboShortTexts()) {
    // A comma would split the line; a name listed twice stays at its first place.
    if (text.original.contains(u',') || text.short_name.contains(u',') || seen.contains(text.original)) continue;
    seen.insert(text.original);
    list.push_back(TLaboTestDefinition{text.original, text.short_name, text.short_name});
  }
  if (!WriteLaboTestFile(QString::fromLocal8Bit(argv[1]), list)) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
