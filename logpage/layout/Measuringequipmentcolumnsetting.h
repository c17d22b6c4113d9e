#pragma once
// The measuring-equipment column ("mesuring_equipment"): the one-character symbols printed for
// the instruments. Stored as the object "measureing_equipment" of the layout file.

#include "Boringsymbol.h"

class TZrJsonObject;

class TMeasuringEquipmentColumnSetting {
 public:
  TBoringSymbolList symbols = DefaultMeasuringEquipmentSymbols();

  // The list from the objects of the array "symbols", in order (members that are no objects
  // skipped). It is not refilled: a missing or empty array leaves it empty. False, changing
  // nothing, without an object; an entry member of the wrong kind throws the JSON model's
  // exception and leaves the list as it was.
  bool ReadJson(const TZrJsonObject* json);
  // The array "symbols", one object per entry, also when empty; false without an object.
  bool WriteJson(TZrJsonObject* json) const;

  bool operator==(const TMeasuringEquipmentColumnSetting&) const = default;
};
