#pragma once
// Small helpers of the project-file tests: files written from XML texts, a parsed tree of a
// written file, and the setting store the exchange reader and the safe save need.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include "Basicboringlogappsetting.h"
#include "Bedmanagerdata.h"
#include "ZrMessage.h"
#include "ZrTempHome.h"

class TZrXmlNode;

// A test with a temporary home, the setting object, a folder for files and a message recorder.
class BmdFileTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  QString PathOf(const QString& name) const { return Dir.filePath(name); }

  TZrTempHome Home;
  // The test's own store in the temporary home: the store of an earlier test in the process is
  // gone with that test's home.
  std::unique_ptr<TBoringLogSetting> Store;
  QTemporaryDir Dir;
  TZrMessageRecorder Messages;
};

// Writes the text as a UTF-8 file (the text declares encoding="utf-8").
bool WriteUtf8File(const QString& path, const QString& text);
// Stores the text as a new generation of the container at path.
bool WriteContainerText(const QString& path, const QString& text);
// A BORING document text: the prolog with the DTD name, the root's attributes and its content.
QString BoringText(const QString& dtdFile, const QString& rootAttributes, const QString& content);
// Loads a written file (plain or the container's newest generation) as a tree; false on failure.
bool LoadWritten(const QString& path, TZrXmlNode& document);
// The root element BORING of a loaded tree (null when absent).
TZrXmlNode* BoringRoot(TZrXmlNode& document);
// The text of the element at a "/"-separated path of element names under `from` (each step the
// first child of that name); `found` tells whether it exists.
QString TextAt(TZrXmlNode* from, const QString& path, bool* found = nullptr);
// The names of the element children of `from`, in order.
QStringList ChildNames(TZrXmlNode* from);
// The written text: a ".xml" file decoded as Shift_JIS, else the container's newest generation
// decoded as UTF-16 (byte-order mark dropped). Empty when it cannot be read.
QString WrittenText(const QString& path);
// The number of generations of the container at path (-1 when it does not open).
int GenerationCount(const QString& path);
// The decoded text of one generation of the container.
QString GenerationText(const QString& path, int position);
