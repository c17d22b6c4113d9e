// Project files from bytes: the input as a delivery BORING.XML (plain file, encoding detection
// and prolog checks) and as the newest generation of a ".bmf" container, each read into a fresh
// project; a project that reads must also write again in its own form.
#include "Basicboringlogappsetting.h"
#include "Bdffile.h"
#include "Bedmanagerdata.h"
#include "Bmdiofile.h"
#include "Zrerror.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = [] {
    // A private home: the safe save and the settings never touch the user's.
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

  const QString plain = FuzzScratchFile(QStringLiteral("BORING.XML"), data, size);
  TBedManagerData delivered;
  if (ReadBmdFile(plain, delivered)) WriteBmdFile(plain, delivered, nullptr);

  // The same bytes as the one generation of a fresh container.
  const QString project = QFileInfo(plain).dir().filePath(QStringLiteral("input.bmf"));
  QFile::remove(project);
  TBdfFile container;
  if (container.Open(project) &&
      container.AddEntry(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))) &&
      container.Save()) {
    TBedManagerData read;
    if (ReadBmdFile(project, read)) WriteBmdFile(project, read, nullptr);
  }
  ClearErrors();
  return 0;
}
