#pragma once
// The fixed table of rock, deposit and vein names that the layer-name analysis recognises,
// each with a five-digit rock code and a short letter symbol. The order is part of the data:
// a scan stops at the first row that matches, and the row 99999 "その他" closes the table.

#include <QString>
#include <cstdint>

struct TRockNameEntry {
  std::int32_t Code;       // five digits; 99999 only for the closing row
  QString Name;            // compared exactly
  const char16_t* Symbol;  // shared between some rows; empty for the closing row
};

inline constexpr int kRockNameTableSize = 113;
inline constexpr std::int32_t kRockNameTableEndCode = 99999;

// Read-only, in table order; the last row has the code kRockNameTableEndCode.
extern const TRockNameEntry RockNameTable[kRockNameTableSize];
