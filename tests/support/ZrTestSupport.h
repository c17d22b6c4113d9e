#pragma once
// Helpers shared by the test programs: fixture paths and temporary folders.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// tests/data (or $ZR_TEST_DATA).
QString ZrTestDataDir();
// A file under tests/data.
QString ZrTestDataPath(const QString& relative);
// The build's bin folder (programs and org/Drillsuite).
QString ZrTestBinDir();
// Whole file as bytes; empty when unreadable.
QByteArray ZrReadFileBytes(const QString& path);
bool ZrWriteFileBytes(const QString& path, const QByteArray& bytes);

#include <ostream>
#include <QStringList>
// Readable failure output for Qt texts in gtest assertions.
void PrintTo(const QString& text, std::ostream* os);
void PrintTo(const QStringList& list, std::ostream* os);
void PrintTo(const QByteArray& bytes, std::ostream* os);
