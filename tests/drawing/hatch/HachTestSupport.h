#pragma once
// Shared pieces of the hatch tests: small entry builders, file times, and a temporary home
// with a program folder, its org folder and the setting store.

#include "Basicboringlogappsetting.h"
#include "Boringhachdata.h"
#include "ZrKnownFolders.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"
#include "Zrsavebytempfile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

inline THachCommand HachCommand(std::int32_t kind, std::int32_t a = 0, std::int32_t b = 0, std::int32_t c = 0,
                                std::int32_t d = 0, std::int32_t e = 0) {
  THachCommand command(kind);
  command.Operands = {a, b, c, d, e};
  return command;
}

inline THachPattern DrawnPattern(std::int32_t moveX, std::vector<THachCommand> commands) {
  THachPattern pattern;
  pattern.moveX = moveX;
  pattern.moveY = moveX;
  pattern.commands = std::move(commands);
  return pattern;
}

inline THachPattern ReferPattern(std::int32_t code) {
  THachPattern pattern;
  pattern.isRefer = true;
  pattern.refer = code;
  return pattern;
}

inline TBoringHachItem HachItem(std::int32_t codeType, std::int32_t code, const QString& name,
                                std::int32_t moveX = 50) {
  TBoringHachItem item;
  item.code_type = codeType;
  item.code = code;
  item.name = name;
  if (!TBoringHachItem::IsFigureCode(codeType, code))
    item.patterns.push_back(DrawnPattern(moveX, {HachCommand(hckCircle, 0, 0, 8, 1)}));
  return item;
}

inline QStringList NamesOf(const TBoringHachList& list) {
  QStringList names;
  for (const TBoringHachItem& item : list) names << item.name;
  return names;
}

// Sets a file's modification time.
inline void SetFileTime(const QString& path, const QDateTime& when) {
  const qint64 ms = when.toMSecsSinceEpoch();
  const struct timespec times[2] = {{ms / 1000, (ms % 1000) * 1000000}, {ms / 1000, (ms % 1000) * 1000000}};
  ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0) << path.toStdString();
}

inline QDateTime FileTime(const QString& path) { return QFileInfo(path).lastModified(); }

inline const QDateTime kHachOld(QDate(2001, 2, 3), QTime(4, 5, 6));
inline const QDateTime kHachInstalled(QDate(2020, 6, 1), QTime(12, 0, 0));
inline const QDateTime kHachNew(QDate(2024, 1, 1), QTime(0, 0, 0));

// A temporary home, a program folder with its org folder, and the setting store built on it.
class HachHome : public ::testing::Test {
 protected:
  void SetUp() override {
    FProgram = FHome.Root() + u"/program"_s;
    QDir().mkpath(Org());
    ZrSetProgramFolder(FProgram);
    Start();
  }
  void TearDown() override {
    FStore.reset();
    ZrSetProgramFolder(QString());
  }
  // Builds the store again (a program start, with its org merge).
  TBoringLogSetting& Start() {
    FStore.reset();
    FStore = std::make_unique<TBoringLogSetting>();
    return *FStore;
  }
  QString Org() const { return FProgram + u"/org/Drillsuite"_s; }
  QString Documents() const { return FHome.Home() + u"/Documents/VarenSoftware/Drillsuite"_s; }
  QString Defaults() const { return FHome.Home() + u"/.local/share/VarenSoftware/Drillsuite"_s; }

  // Writes the set to the path and gives the file the time.
  void PutSet(const TBoringHachData& set, const QString& path, const QDateTime& when) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    ASSERT_TRUE(set.SaveToFile(path)) << path.toStdString();
    QFile::remove(TSaveByTempFile::BackupNameOf(path));
    SetFileTime(path, when);
  }

  TZrTempHome FHome;
  QString FProgram;
  std::unique_ptr<TBoringLogSetting> FStore;
};
