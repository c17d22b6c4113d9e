#include "Bedmanagerdata.h"

#include <utility>

TBedManagerData::TBedManagerData() = default;
TBedManagerData::~TBedManagerData() = default;

void TBedManagerData::CopyTables(const TBedManagerData& source) {
  if (&source == this) return;
  HardnessTable = source.HardnessTable;
  CoreShapeTable = source.CoreShapeTable;
  CrackStateTable = source.CrackStateTable;
  WeatheringTable = source.WeatheringTable;
  AlterationTable = source.AlterationTable;
  CrushingTables = source.CrushingTables;
  RockClassTables = source.RockClassTables;
}

bool TBedManagerData::SortBoringsBySerial() {
  std::vector<std::size_t> withSerial;
  std::vector<std::size_t> withoutSerial;
  for (std::size_t i = 0; i < Borings.size(); ++i)
    (IsNoValueInt(Borings[i].serial) ? withoutSerial : withSerial).push_back(i);
  // Selection with exchange: the first of several equal minima is taken.
  for (std::size_t p = 0; p + 1 < withSerial.size(); ++p) {
    std::size_t m = p;
    for (std::size_t q = p + 1; q < withSerial.size(); ++q)
      if (Borings[withSerial[q]].serial < Borings[withSerial[m]].serial) m = q;
    if (m != p) std::swap(withSerial[p], withSerial[m]);
  }
  std::vector<TBedManagerBoring> sorted;
  sorted.reserve(Borings.size());
  for (std::size_t i : withSerial) sorted.push_back(Borings[i]);
  for (std::size_t i : withoutSerial) sorted.push_back(Borings[i]);
  Borings.swap(sorted);
  return true;
}
