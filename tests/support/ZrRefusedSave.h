#pragma once
// A save into a folder that refuses it (a full disk or a read-only file system of its own),
// with an old file of the same name in place: the old file must stay byte for byte and nothing
// else may be left there.

#include "ZrTestSupport.h"

#include <QDir>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

// Mounts the place at `folder` with a 60,000-byte old file `name` in it, runs `save` on the
// file's path and checks what is left. False (nothing run) when no file system can be mounted.
inline bool ZrSaveOverOldFile(const TZrRefusingPlace& place, const QString& folder, const QString& name,
                              const std::function<void(const QString& path)>& save) {
  const QByteArray old(60000, 'o');
  TZrTestMount mount(folder, place.Kind, [&](const QString& at) { ZrWriteFileBytes(at + u'/' + name, old); });
  if (!mount.Mounted()) return false;
  const QString path = folder + u'/' + name;
  save(path);
  EXPECT_EQ(ZrReadFileBytes(path), old);
  const QStringList left =
      place.Kind == TZrTestMount::Full ? QStringList{QStringLiteral(".filler"), name} : QStringList{name};
  EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System), left);
  return true;
}
