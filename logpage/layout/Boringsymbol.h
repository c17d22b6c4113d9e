#pragma once
// Symbols that stand for long names in a log column (a sampling method, an instrument), their
// JSON form, the two default tables and the symbol set file (".vlvsym",
// "VB_BORING_SYMBOL_SET", version 100) through which the symbol dialog saves and reloads a
// list.

#include <QString>

#include <vector>

class TZrJsonObject;

class TBoringSymbol {
 public:
  QString symbol;  // the mark drawn in the column ("-", "T", "Tr", "歪")
  QString method;  // the name it stands for

  explicit TBoringSymbol(const QString& symbol = QString(), const QString& method = QString())
      : symbol(symbol), method(method) {}

  // "symbol" and "method" over the current texts (an absent key keeps its text); false,
  // changing nothing, without an object. A member that is an object or an array throws the
  // JSON model's false and leaves the entry as it was.
  bool ReadJson(const TZrJsonObject* json);
  // "symbol" then "method"; false without an object.
  bool WriteJson(TZrJsonObject* json) const;

  bool operator==(const TBoringSymbol&) const = default;
};

// An ordered symbol list; duplicates and empty texts are allowed.
using TBoringSymbolList = std::vector<TBoringSymbol>;

// The default symbols of the sampling column and of the measuring-equipment column, five rows
// each. Constant data, ready on first use (before any layout exists) and never changed.
const TBoringSymbolList& DefaultSamplingMethodSymbols();
const TBoringSymbolList& DefaultMeasuringEquipmentSymbols();

inline constexpr const char16_t* kBoringSymbolSetFileType = u"VB_BORING_SYMBOL_SET";
inline constexpr int kBoringSymbolSetFileVersion = 100;

// Appends the entries of a symbol set file to the list (which is not emptied first). False,
// appending nothing, when the file is missing, unreadable or no JSON object, of another kind
// or version, or when an entry cannot be read (a "symbol" or "method" that is an object or an
// array): the entries are read into a list of their own and appended only when all were read.
// A missing "symbols" array is an empty set; array elements that are no objects are skipped.
bool LoadBoringSymbolSet(const QString& fileName, TBoringSymbolList& list);
// Writes the whole list as a symbol set file through the safe save; its result.
bool SaveBoringSymbolSet(const QString& fileName, const TBoringSymbolList& list);
