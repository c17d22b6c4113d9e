#pragma once
// The suite's setting store on a per-process scratch home, for the targets whose readers or
// writers reach it (the safe save, the data folder of the master lists). Nothing of the user's
// own settings is read or touched.
#include "Varenbasiclogsetting.h"
#include "ZrKnownFolders.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <memory>
#include <unistd.h>

#include "FuzzSupport.h"

// Builds the store once; returns the scratch root (its "personal" folder is the data folder).
inline QString FuzzSettingStore() {
  static const QString root = [] {
    FuzzQuiet();
    const QString r = FuzzScratchParent().filePath(QStringLiteral("zrfuzz-store-%1").arg(getpid()));
    for (const char* sub : {"home", "config", "data", "hkcu", "hklm", "prog", "personal"}) QDir(r).mkpath(QString::fromLatin1(sub));
    qputenv("HOME", QFile::encodeName(r + QStringLiteral("/home")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(r + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(r + QStringLiteral("/data")));
    qputenv("ZR_REGISTRY_HKCU", QFile::encodeName(r + QStringLiteral("/hkcu")));
    qputenv("ZR_REGISTRY_HKLM", QFile::encodeName(r + QStringLiteral("/hklm")));
    ZrSetProgramFolder(r + QStringLiteral("/prog"));
    static std::unique_ptr<TVarenBasicLogSetting> store = std::make_unique<TVarenBasicLogSetting>(QStringLiteral("FuzzStore"));
    store->SetDataFolder(r + QStringLiteral("/personal"));
    return r;
  }();
  return root;
}
