#pragma once
// A temporary machine-wide registry for add-on tests, the event log the test add-ons write,
// and a look into the process for whether a library is still loaded.

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QString>
#include <QStringList>

#include <dlfcn.h>

#include <cstdlib>

#include "ZrRegistry.h"
#include "ZrTempHome.h"

inline QString AddOnPath(const char* path) { return QString::fromUtf8(path); }

class TAddOnTestEnv {
 public:
  TAddOnTestEnv() {
    FLog = FHome.Root() + QStringLiteral("/addon-events.log");
    const char* old = std::getenv("ZR_TEST_ADDON_LOG");
    FHadLog = old != nullptr;
    if (old) FOldLog = old;
    setenv("ZR_TEST_ADDON_LOG", FLog.toLocal8Bit().constData(), 1);
  }
  ~TAddOnTestEnv() {
    if (FHadLog) setenv("ZR_TEST_ADDON_LOG", FOldLog.constData(), 1);
    else unsetenv("ZR_TEST_ADDON_LOG");
  }

  // Registers an add-on under <programKey>\AddOns\<subKey> of the machine-wide store.
  void Register(const QString& programKey, const QString& subKey, const QString& name, const QString& dll) {
    TZrRegistry registry(FHome.Hklm(), false);
    registry.OpenKey(programKey + QStringLiteral("\\AddOns\\") + subKey, true);
    registry.WriteString(QStringLiteral("Name"), name);
    registry.WriteString(QStringLiteral("DllName"), dll);
  }
  // A writable accessor on the machine-wide store, for values of other types.
  TZrRegistry Machine() const { return TZrRegistry(FHome.Hklm(), false); }
  void ClearRegistry() { TZrRegistry(FHome.Hklm(), false).DeleteKey(QStringLiteral("\\Software")); }

  // The lines the test add-ons appended ("<tag> <event>"), and forgetting them.
  QStringList Events() const {
    QFile file(FLog);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
  }
  qsizetype Count(const QString& event) const { return Events().count(event); }
  // The events one add-on logged from line `from` on, its tag taken off.
  QStringList EventsOf(const QString& tag, qsizetype from = 0) const {
    QStringList out;
    const QStringList lines = Events();
    for (qsizetype i = from; i < lines.size(); ++i)
      if (lines[i].startsWith(tag + u' ')) out << lines[i].mid(tag.size() + 1);
    return out;
  }
  void ClearEvents() { QFile::remove(FLog); }
  QString LogPath() const { return FLog; }
  QString Root() const { return FHome.Root(); }

 private:
  TZrTempHome FHome;
  QString FLog;
  bool FHadLog = false;
  QByteArray FOldLog;
};

// A fresh folder for copies of the test add-ons beside the built ones: add-ons load only from
// folders that nobody else can write to, all the way up, which the system's temporary folder
// is not.
class TAddOnFolder {
 public:
  TAddOnFolder() : FDir(QFileInfo(QString::fromUtf8(ZR_TESTADDON_GOOD)).absolutePath() + QStringLiteral("/tmp-XXXXXX")) {}
  bool IsValid() const { return FDir.isValid(); }
  QString Path() const { return FDir.path(); }
  QString FilePath(const QString& name) const { return FDir.filePath(name); }

 private:
  QTemporaryDir FDir;
};

// Whether the library at that path is mapped in this process.
inline bool IsLibraryLoaded(const QString& path) {
  void* handle = dlopen(path.toLocal8Bit().constData(), RTLD_LAZY | RTLD_NOLOAD);
  if (!handle) return false;
  dlclose(handle);
  return true;
}
