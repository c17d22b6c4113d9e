/*
 * Reads and writes the sampling column's three widths and its symbol list, with the default
 * symbols standing in whenever a read yields none.
 */
#include "Samplingcolumnsetting.h"
#include "Layoutwidth.h"

#include "Zrjson.h"

#include <memory>

using namespace Qt::Literals::StringLiterals;

bool TSamplingColumnSetting::ReadJson(const TZrJsonObject* json) {
  if (!json) return false;
  TSamplingColumnSetting read = *this;
  read.depth_width = ReadLayoutLength(*json, u"depth_width"_s, read.depth_width);
  read.sample_no_width = ReadLayoutLength(*json, u"sample_no_width"_s, read.sample_no_width);
  read.sampleing_method_width = ReadLayoutLength(*json, u"sampleing_method_width"_s, read.sampleing_method_width);
  // The copy starts with the current symbols, which must go first or the file's symbols would be
  // appended to them.
  read.symbols.clear();
  if (const TZrJsonArray* elements = json->ReadArray(u"symbols"_s)) {
    for (int i = 0; i < elements->Count(); ++i) {
      TBoringSymbol symbol;
      // An element whose ReadJson returns false is skipped, and the rest keep their order.
      if (symbol.ReadJson(elements->ObjectAt(i))) read.symbols.push_back(std::move(symbol));
    }
  }
  // A stored empty array also ends here, so an empty list written out comes back as the defaults.
  if (read.symbols.empty()) read.SetDefaultSymbols();
  *this = std::move(read);
  return true;
}

bool TSamplingColumnSetting::WriteJson(TZrJsonObject* json) const {
  if (!json) return false;
  json->Add(NewJsonInteger(u"depth_width"_s, depth_width));
  json->Add(NewJsonInteger(u"sample_no_width"_s, sample_no_width));
  json->Add(NewJsonInteger(u"sampleing_method_width"_s, sampleing_method_width));
  auto elements = std::make_shared<TZrJsonArray>(u"symbols"_s);
  for (const TBoringSymbol& symbol : symbols) {
    auto element = std::make_shared<TZrJsonObject>();
    if (symbol.WriteJson(element.get())) elements->Add(element);
  }
  json->Add(elements);
  return true;
}

void TSamplingColumnSetting::SetDefaultSymbols() { symbols = DefaultSamplingMethodSymbols(); }
