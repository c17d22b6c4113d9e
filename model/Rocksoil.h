#pragma once
// The layer item of a borehole log: the bottom depth of a soil or rock layer with its name,
// symbol and classification, held in the current form (rock-class lists of nine-digit codes)
// and in the older two-slot division form.

#include <QString>

#include <vector>

#include "Basicdataobject.h"
#include "Depthdataobject.h"

// One rock or soil of a layer: four nine-digit codes (member kinds 1 to 4).
class TRockClassEntry {
 public:
  TRockClassEntry();

  TTaggedInt Rock;                 // kind 1
  TTaggedInt RockForm;             // kind 2
  TTaggedInt MetamorphicRock;      // kind 3
  TTaggedInt MetamorphicRockForm;  // kind 4
};

// The classification group of a layer.
class TRockClassList {
 public:
  TRockClassList() = default;

  // The entry at the index, or null (with the message "error rockclass access") when there is none.
  TRockClassEntry* GetEntry(int index);
  const TRockClassEntry* GetEntry(int index) const;
  int GetCount() const { return static_cast<int>(FEntries.size()); }
  // Appends a copy (also of an entry of this list).
  void AddEntry(const TRockClassEntry& entry);
  // Removes every entry; the kind stays.
  void Clear() { FEntries.clear(); }

  // 1 a single rock or soil, 2 alternating layers, 3 a mixed layer.
  int Kind = 1;

 private:
  std::vector<TRockClassEntry> FEntries;
};

// The two-slot division of the older exchange forms; slot 0 the main component.
class TRockSoilDivision {
 public:
  TRockSoilDivision();
  // Texts emptied, both codes without a value and with the tag 0.
  void Clear();

  QString Name[2];
  QString Symbol[2];
  TTaggedInt Code[2];
};

class TRockSoil : public TBasicDepthDataObject {
 public:
  TRockSoil() = default;
  TRockSoil(const TRockSoil&) = default;
  TRockSoil& operator=(const TRockSoil&) = default;
  // A moved layer hands over its texts and lists (the lists grow and are sorted by moves).
  TRockSoil(TRockSoil&&) noexcept = default;
  TRockSoil& operator=(TRockSoil&&) noexcept = default;
  ~TRockSoil() override = default;

  // The list at the index, or null. Index 0 on a layer without lists first adds an empty list
  // of kind 1, so list 0 exists once asked for.
  TRockClassList* GetRockClassList(int index);
  // The list at the index, or null (never adds a list).
  const TRockClassList* GetRockClassList(int index) const;
  int GetRockClassListCount() const { return static_cast<int>(FRockClassLists.size()); }
  void AddRockClassList(const TRockClassList& list);
  void ClearRockClassLists() { FRockClassLists.clear(); }

  // Conversions between the division and the rock-class lists, defined with the rock code
  // conversion tables.
  bool ApplyGeologyClassification();
  bool ApplyClassification();
  bool UpdateClassification();
  bool UpdateClassification(int logStyle);
  // True when the division still derives the layer: applying it (`geology`: the 1.10 codes, else
  // the 2.x codes) succeeds and gives the layer's name, symbol and first rock-class list (code
  // values compared). Such a layer is written with its division whole; an edited one is not.
  bool DivisionDerivesLayer(bool geology) const;

  QString Name;
  QString Symbol;
  TRockSoilDivision Division;

 private:
  std::vector<TRockClassList> FRockClassLists;
};
