#pragma once
// The stores of the sheets not built yet. Each keeps a copy of the document lists its sheet
// will show and hands them back unchanged when the window collects the document, so a document
// passes through the editor whole while the pages show empty grids. A sheet that lands takes
// its steps out of this unit into its own.

#include "Basictabstoredata.h"
#include "Boringlogdata.h"

#include <functional>

// One sheet's store: a header copy (the basic information page) or the sheet's lists, the
// rest of both left empty.
class TStandInSheetData : public TBasicTabStoreData {
 public:
  void Clear() override;

  TBoringLogInfo Info;
  TBoringLogDataLists Lists;
  // The Lugeon lower grid and the groundwater detail and result grids have flags of their own.
  bool DetailChanged = false;
  bool ResultChanged = false;
  // The layer sheet: rows without a lower depth left out by the last collection (cleared by the
  // set-up), and a step its collection runs after copying the lists out (tests record warnings
  // and left-out rows through it).
  bool RowsLeftOut = false;
  std::function<void(TStandInSheetData& store, TBoringLogDataLists& lists)> CollectSeam;
};

// The sheets with a stand-in store, in the order the window collects them.
enum class TStandInSheet : int {
  BasicInfo, DateDrillingInfo, DateWaterInfo, RockSoil, Fault, FormationRock, FormationEra, SPT,
  Permeability, Loading, PSWave, Lugeon, Groundwater, OtherTest, Sampling, CoreMass, DrillingData,
  CoreAquisitionRate, MaxCoreRQD, PoreProtection, Protection, Measurement, Remark, Free,
};
inline constexpr int kStandInSheetCount = 24;

// The store of a sheet; it lives as long as the program, as each sheet's store does.
TStandInSheetData& StandInSheetStore(TStandInSheet sheet);
// Every store that tells this messenger stops telling it (the window it belongs to goes).
void DetachStandInSheetStores(const TModifyMessenger* messenger);
