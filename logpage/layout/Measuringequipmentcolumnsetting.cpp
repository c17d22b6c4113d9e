/*
 * Moves the symbol list to and from a JSON array, leaving the fields of an entry to the symbol's
 * own ReadJson and WriteJson.
 */
#include "Measuringequipmentcolumnsetting.h"

#include "Zrjson.h"

#include <memory>

using namespace Qt::Literals::StringLiterals;

bool TMeasuringEquipmentColumnSetting::ReadJson(const TZrJsonObject* json) {
  if (!json) return false;
  TBoringSymbolList read;
  if (const TZrJsonArray* array = json->ReadArray(u"symbols"_s)) {
    for (int i = 0; i < array->Count(); ++i) {
      const TZrJsonObject* element = array->ObjectAt(i);
      if (!element) continue;
      TBoringSymbol symbol;
      // A symbol that reports false is dropped, so later ones move up.
      if (symbol.ReadJson(element)) read.push_back(std::move(symbol));
    }
  }
  // Replaced only after the whole loop, so an exception midway cannot leave a half-read list.
  symbols = std::move(read);
  return true;
}

bool TMeasuringEquipmentColumnSetting::WriteJson(TZrJsonObject* json) const {
  if (!json) return false;
  auto array = std::make_shared<TZrJsonArray>(u"symbols"_s);
  for (const TBoringSymbol& symbol : symbols) {
    auto element = std::make_shared<TZrJsonObject>();
    if (symbol.WriteJson(element.get())) array->Add(element);
  }
  json->Add(array);
  return true;
}
