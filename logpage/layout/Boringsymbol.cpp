/*
 * Keeps pairs of a short mark and the name it stands for, supplies two fixed default lists, and
 * moves whole lists to and from a symbol set file. Saving writes a header with file type and
 * version, then one object per entry; loading checks that same header before it looks at an entry.
 * Both directions go through the entry's own ReadJson and WriteJson, so the key names must agree
 * there.
 */
#include "Boringsymbol.h"

#include "Zrjson.h"

#include <memory>

using namespace Qt::Literals::StringLiterals;

bool TBoringSymbol::ReadJson(const TZrJsonObject* json) {
  if (!json) return false;
  // Both texts are read before either is assigned, so a throw on "method" cannot leave a new
  // symbol beside an old name.
  QString readSymbol = json->ReadString(u"symbol"_s, symbol);
  QString readMethod = json->ReadString(u"method"_s, method);
  symbol = std::move(readSymbol);
  method = std::move(readMethod);
  return true;
}

bool TBoringSymbol::WriteJson(TZrJsonObject* json) const {
  if (!json) return false;
  json->Add(NewJsonString(u"symbol"_s, symbol));
  json->Add(NewJsonString(u"method"_s, method));
  return true;
}

const TBoringSymbolList& DefaultSamplingMethodSymbols() {
  static const TBoringSymbolList symbols = {
      TBoringSymbol(u"-"_s, u"標準貫入試験による"_s),
      TBoringSymbol(u"T"_s, u"シンウォールサンプラーによる"_s),
      TBoringSymbol(u"D"_s, u"デニソンサンプラーによる"_s),
      TBoringSymbol(u"Tr"_s, u"トリプルサンプラーによる"_s),
      TBoringSymbol(u"F"_s, u"フォイルサンプラーによる"_s),
  };
  return symbols;
}

const TBoringSymbolList& DefaultMeasuringEquipmentSymbols() {
  static const TBoringSymbolList symbols = {
      TBoringSymbol(u"歪"_s, u"パイプひずみ計"_s),
      TBoringSymbol(u"傾"_s, u"孔内傾斜計"_s),
      TBoringSymbol(u"伸"_s, u"垂直伸縮計、多層移動量計"_s),
      TBoringSymbol(u"水"_s, u"地下水位計"_s),
      TBoringSymbol(u"間"_s, u"間隙水圧計"_s),
  };
  return symbols;
}

namespace {

// The entries of a loaded set file, or false when the file is no symbol set that can be read.
bool ReadSymbolSet(const TZrJsonObject& json, TBoringSymbolList& read) {
  if (!json.IsFileType(QString::fromUtf16(kBoringSymbolSetFileType))) return false;
  if (json.GetFileVersion() != kBoringSymbolSetFileVersion) return false;
  const TZrJsonArray* symbols = json.ReadArray(u"symbols"_s);
  if (!symbols) return true;
  for (int i = 0; i < symbols->Count(); ++i) {
    const TZrJsonObject* element = symbols->ObjectAt(i);
    if (!element) continue;
    // A fresh entry per element means an absent key yields an empty text, not the text of the
    // element before it.
    TBoringSymbol symbol;
    symbol.ReadJson(element);
    read.push_back(std::move(symbol));
  }
  return true;
}

}  // namespace

bool LoadBoringSymbolSet(const QString& fileName, TBoringSymbolList& list) {
  TZrJsonObject json;
  if (!json.LoadFromFile(fileName)) return false;
  // Collected apart from the caller's list because a later element can still fail: with a bad
  // third element, the two already read are dropped with this list.
  TBoringSymbolList read;
  try {
    if (!ReadSymbolSet(json, read)) return false;
  } catch (bool) {  // a "symbol" or "method" that is an object or an array
    return false;
  } catch (const EZrJsonConvertError&) {
    return false;
  }
  list.insert(list.end(), read.begin(), read.end());
  return true;
}

bool SaveBoringSymbolSet(const QString& fileName, const TBoringSymbolList& list) {
  TZrJsonObject root;
  root.WriteFileHeader(QString::fromUtf16(kBoringSymbolSetFileType), kBoringSymbolSetFileVersion);
  auto symbols = std::make_shared<TZrJsonArray>(u"symbols"_s);
  for (const TBoringSymbol& symbol : list) {
    auto element = std::make_shared<TZrJsonObject>();
    if (symbol.WriteJson(element.get())) symbols->Add(element);
  }
  root.Add(symbols);
  return root.SaveToFile(fileName);
}
