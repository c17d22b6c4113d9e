#pragma once
// Shared pieces of the layout tests: JSON objects from text and a compact picture of what a
// writer added.

#include "ZrTestSupport.h"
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

// Members in order as key=value, strings quoted, containers by their members.
inline QString Dump(const TZrBasicJsonObject& node) {
  QString out;
  if (!node.Key.isEmpty()) out += node.Key + u"="_s;
  switch (node.Kind) {
    case jkString: out += u"\""_s + static_cast<const TZrJsonString&>(node).Value + u"\""_s; break;
    case jkInteger: out += QString::number(static_cast<const TZrJsonInteger&>(node).Value); break;
    case jkBoolean: out += static_cast<const TZrJsonBoolean&>(node).Value ? u"true"_s : u"false"_s; break;
    case jkObject:
    case jkArray: {
      const auto& container = static_cast<const TZrBasicJsonArray&>(node);
      out += node.Kind == jkObject ? u"{"_s : u"["_s;
      for (int i = 0; i < container.Count(); ++i) {
        if (i > 0) out += u","_s;
        out += Dump(*container.Item(i));
      }
      out += node.Kind == jkObject ? u"}"_s : u"]"_s;
      break;
    }
  }
  return out;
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
