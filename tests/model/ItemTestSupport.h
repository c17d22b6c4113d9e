#pragma once
// Helpers of the item tests: probing the value members that an item builds, and assignment of
// an item to itself through an alias (so that no compiler sees a plain x = x).

#include <QString>

// What a value member of a freshly built item shows: whether it starts without a value, and
// the text it gives for `input` after the item has gone through a copy and an assignment (so
// the text shows the decimal places and exponent format that the copy kept).
struct TValueProbe {
  const char* Field;
  bool StartsUnset;
  QString Text;
  QString Expected;
};

template <class Item, class Value>
TValueProbe ProbeValue(const char* field, Value Item::*member, const QString& input,
                       const QString& expected) {
  Item original;
  const bool unset = (original.*member).IsNoValue();
  (original.*member).SetText(input);
  const Item copy(original);
  Item assigned;
  assigned = copy;
  return {field, unset, (assigned.*member).GetText(), expected};
}

template <class T>
void AssignToItself(T& item) {
  T& alias = item;
  item = alias;
}

// One integer member of a freshly built item against the value it must start with.
struct TIntDefault {
  const char* Field;
  int Actual;
  int Expected;
};
