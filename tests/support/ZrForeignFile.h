#pragma once
// A save over a file of the name that is not the program's own, or over a folder: the save is
// refused with the reason and the file, and what stood there stays as it was.

#include "ZrTestSupport.h"
#include "Zrerror.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

// Puts `bytes` at `path` (a folder of the name where they are empty), runs `save(path)`, which
// must be refused with "reason: path" below the window's text, and checks that what stood there
// stays as it was and alone in its folder.
inline void ZrSaveOverForeignFile(const QString& path, const QByteArray& bytes, const QString& reason,
                                  const std::function<bool(const QString& path)>& save) {
  ASSERT_TRUE(QDir().mkpath(bytes.isEmpty() ? path : QFileInfo(path).path())) << path.toStdString();
  if (!bytes.isEmpty()) {
    ASSERT_TRUE(ZrWriteFileBytes(path, bytes)) << path.toStdString();
  }
  EXPECT_FALSE(save(path));
  const QString first = QStringLiteral("ファイルの保存に失敗しました");
  EXPECT_EQ(WithFirstErrorReason(first), first + u'\n' + reason + QStringLiteral(": ") + path);
  if (bytes.isEmpty()) {
    EXPECT_TRUE(QFileInfo(path).isDir());
  } else {
    EXPECT_EQ(ZrReadFileBytes(path), bytes);
  }
  EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{QFileInfo(path).fileName()});
}
