#pragma once
// The laboratory-test column: how each test of a sample is named (full name, short name or
// group name), the short-name and group lists it names them from, and two layout flags.
// Stored in the layout file as the object "laboratory_test".

#include "Labotestutil.h"

#include <cstdint>

class TZrJsonObject;

class TLaboTestColumnSetting {
 public:
  // 0 the full test name ("original"), 1 the short name ("short"), 2 the group name ("combine").
  std::int32_t text_method = 0;
  TLaboShortTextList short_texts;      // the built-in short names in a new block
  TLaboCombineTextList combine_texts;  // the three default groups in a new block
  bool show_range = false;             // top and bottom depth of each sample
  bool double_column = false;          // the test names in two columns

  TLaboTestColumnSetting();

  // "text_method" set on every read (any word but "short" and "combine" gives 0); both lists
  // anew from the objects of their arrays, each refilled with its defaults when it came out
  // empty; the flags over the current values. The used marks of read entries are false.
  // False, changing nothing, without an object. A member of the wrong kind throws the JSON
  // model's exception and leaves the block as it was.
  bool ReadJson(const TZrJsonObject* json);
  // "text_method", "short_texts", "combine_texts" (arrays, also when empty), "show_range",
  // "double_column"; the used marks are not written. False without an object.
  bool WriteJson(TZrJsonObject* json) const;
  // Every used mark of both lists becomes false; nothing else changes.
  void ClearUsedMarks();

  bool operator==(const TLaboTestColumnSetting&) const = default;
};
