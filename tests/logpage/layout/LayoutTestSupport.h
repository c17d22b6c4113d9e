#pragma once
// Shared pieces of the layout tests: JSON objects from text and a compact picture of what a
// writer added.

#include "ZrTestSupport.h"
#include "ZrJsonDump.h"
#include "Zrjson.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// The object of a JSON text; the test fails when the text is no object.
inline TZrJsonObject JsonOf(const char* text) {
  TZrJsonObject json;
  EXPECT_TRUE(json.LoadFromStream(QByteArray(text))) << text;
  return json;
}

// What a block's WriteJson adds to an empty object.
template <class TBlock>
QString Written(const TBlock& block) {
  TZrJsonObject json;
  EXPECT_TRUE(block.WriteJson(&json));
  return Dump(json);
}

// A block's ReadJson on the object of a JSON text.
template <class TBlock>
bool ReadFrom(TBlock& block, const char* text) {
  const TZrJsonObject json = JsonOf(text);
  return block.ReadJson(&json);
}

// With ZR_LAYOUT_SEED_DIR set, keeps a file a test wrote as a seed of the layout fuzz target:
// the reader's selector byte, then the file.
inline void KeepFuzzSeed(const QString& path, char selector, const QString& name) {
  const QByteArray folder = qgetenv("ZR_LAYOUT_SEED_DIR");
  if (folder.isEmpty()) return;
  QFile in(path);
  QFile out(QString::fromLocal8Bit(folder) + u'/' + name);
  if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  out.write(QByteArray(1, selector) + in.readAll());
}
