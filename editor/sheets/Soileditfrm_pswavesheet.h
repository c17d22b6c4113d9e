#pragma once
// The PS logging sheets ("原位置試験" / "PS検層"): the P-wave and the S-wave velocities over
// depth ranges with their wave source, in two grids that share one store and one pair of flags;
// each grid has its own list, undo set and source list.

#include "Sitetestdata.h"
#include "Soileditfrm_sheetframe.h"

// The sheets' store: the document's P-wave list, then its S-wave list.
class TPSWaveData : public TBasicTabStoreData {
 public:
  void Clear() override {
    PWaves.clear();
    SWaves.clear();
  }
  std::vector<TPSWave> PWaves;
  std::vector<TPSWave> SWaves;
};

// The sheets' run-long objects: the store, and per grid its frame and its source list.
struct TPSWaveSheetHolder {
  TPSWaveSheetHolder();
  TPSWaveData Store;
  std::shared_ptr<QStringList> PSources;
  std::shared_ptr<QStringList> SSources;
  soil_edit_sheet::TSheetFrame PFrame;
  soil_edit_sheet::TSheetFrame SFrame;
};
TPSWaveSheetHolder& PSWaveSheetHolder();
