#pragma once
// Shared pieces of the layout tests: JSON objects from text and a compact picture of what a
// writer added.

#include "ZrTestSupport.h"
#include "ZrJsonDump.h"
#include "Zrjson.h"

#include <QByteArray>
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
