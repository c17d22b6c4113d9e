// Exchange file bytes to a borehole: the file loading with encoding detection and the prolog
// checks, then the whole document reader with every section. A document that reads must also
// write again as exchange text of its own version.
#include "Basicboringlogappsetting.h"
#include "Bedioreadfile.h"
#include "Bediowritefile.h"
#include "Boringlogdata.h"
#include "Zrerror.h"

#include <QByteArray>
#include <QDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = [] {
    // A private home, so that the reader's settings and add-on lookups never touch the user's.
    const QString home = FuzzScratchParent().filePath(QStringLiteral("zrfuzz-home-%1").arg(getpid()));
    QDir().mkpath(home);
    setenv("HOME", home.toLocal8Bit().constData(), 1);
    setenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toLocal8Bit().constData(), 1);
    setenv("XDG_DATA_HOME", (home + QStringLiteral("/.local/share")).toLocal8Bit().constData(), 1);
    setenv("ZR_REGISTRY_HKLM", (home + QStringLiteral("/hklm")).toLocal8Bit().constData(), 1);
    TBoringLogSetting::StaticObject();
    return true;
  }();
  (void)ready;
  SetShowErrorMessage(false);
  ClearErrors();
  const QString path = FuzzScratchFile(QStringLiteral("input.xml"), data, size);
  TBoringLogData doc;
  if (ReadBedFile(path, doc, false)) {
    QString text;
    TBoringLogData copy = doc;
    WriteBedText(text, copy, doc.Version);
  }
  ClearErrors();
  return 0;
}
