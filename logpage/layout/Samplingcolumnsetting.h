#pragma once
// The sampling column: the widths of its depth, sample-number and method sub-columns and the
// symbol printed for each sampling method. Stored in the layout file as the object "sampling".
// Widths in 0.01 mm.

#include "Boringsymbol.h"

#include <cstdint>

class TZrJsonObject;

class TSamplingColumnSetting {
 public:
  std::int32_t depth_width = 800;
  std::int32_t sample_no_width = 900;
  std::int32_t sampleing_method_width = 700;
  TBoringSymbolList symbols = DefaultSamplingMethodSymbols();

  // The widths over the current values (an absent key keeps its value); the symbols anew from
  // the objects of "symbols", the five defaults when none was read. False, changing nothing,
  // without an object. A member of the wrong kind throws the JSON model's exception and
  // leaves the block as it was.
  bool ReadJson(const TZrJsonObject* json);
  // The three widths, then "symbols" (an array, also when empty); false without an object.
  bool WriteJson(TZrJsonObject* json) const;
  // The symbols become the five default sampling methods.
  void SetDefaultSymbols();

  bool operator==(const TSamplingColumnSetting&) const = default;
};
