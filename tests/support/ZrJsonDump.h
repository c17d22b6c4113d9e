#pragma once
// A compact picture of a JSON tree for test expectations.

#include "Zrjson.h"

#include <QString>

// Members in order as key=value, strings quoted, containers by their members.
inline QString Dump(const TZrBasicJsonObject& node) {
  using namespace Qt::Literals::StringLiterals;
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
