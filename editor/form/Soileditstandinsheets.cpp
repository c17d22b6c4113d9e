// The stand-in stores and the steps of the sheets not built yet, as the window calls them:
// set-up empties the store and attaches the window's messenger, load copies the sheet's lists
// in, commit has no grid to read, collect copies the lists out and reports the modified flag.

#include "Soileditstandinsheets.h"

#include "Soileditfrm.h"

#include <array>

void TStandInSheetData::Clear() {
  Info = TBoringLogInfo();
  Lists = TBoringLogDataLists();
}

TStandInSheetData& StandInSheetStore(TStandInSheet sheet) {
  static std::array<TStandInSheetData, kStandInSheetCount> stores;
  return stores[static_cast<std::size_t>(sheet)];
}

void DetachStandInSheetStores(const TModifyMessenger* messenger) {
  for (int i = 0; i < kStandInSheetCount; ++i) {
    TStandInSheetData& store = StandInSheetStore(static_cast<TStandInSheet>(i));
    if (store.ChangeListener == messenger) store.ChangeListener = nullptr;
  }
}

namespace {

// Set-up: the window's messenger listens, the store is empty, no flag is set (directly, so
// nothing is notified).
void InitStandInStore(TStandInSheetData& store, TModifyMessenger* messenger) {
  store.ChangeListener = messenger;
  store.Clear();
  store.Modified = false;
  store.GridChanged = false;
  store.DetailChanged = false;
  store.ResultChanged = false;
  store.RowsLeftOut = false;
}

// Copies the named lists of one document into another.
template <auto... Lists>
void CopySheetLists(TBoringLogDataLists& to, const TBoringLogDataLists& from) {
  ((to.*Lists = from.*Lists), ...);
}

using L = TBoringLogDataLists;

}  // namespace

// One sheet's steps over its stand-in store and its lists. The names are the sheet's own, as
// the window calls them; only the Lugeon and groundwater sheets mark their flags differently.
#define ZR_STANDIN_SHEET_STEPS(SHEET, INIT, LOAD, COMMIT, COLLECT, ISMOD, ...)                 \
  void TSoilEditForm::INIT() { InitStandInStore(StandInSheetStore(TStandInSheet::SHEET), &FModifyMessenger); } \
  bool TSoilEditForm::LOAD(const TBoringLogDataLists& lists) {                                \
    INIT();                                                                                  \
    CopySheetLists<__VA_ARGS__>(StandInSheetStore(TStandInSheet::SHEET).Lists, lists);        \
    return true;                                                                             \
  }                                                                                          \
  void TSoilEditForm::COMMIT() { StandInSheetStore(TStandInSheet::SHEET).GridChanged = false; } \
  bool TSoilEditForm::COLLECT(TBoringLogDataLists& lists, bool& changed) {                    \
    COMMIT();                                                                                \
    TStandInSheetData& store = StandInSheetStore(TStandInSheet::SHEET);                       \
    CopySheetLists<__VA_ARGS__>(lists, store.Lists);                                          \
    if (store.CollectSeam) store.CollectSeam(store, lists);                                   \
    if (store.Modified) changed = true;                                                      \
    return true;                                                                             \
  }                                                                                          \
  void TSoilEditForm::ISMOD(bool& flag) {                                                    \
    if (StandInSheetStore(TStandInSheet::SHEET).Modified) flag = true;                        \
  }

#define ZR_STANDIN_SET_MODIFIED(SHEET, SETMOD) \
  void TSoilEditForm::SETMOD(bool value) { StandInSheetStore(TStandInSheet::SHEET).SetModified(value); }

// (The basic information page has its own unit.)

// (The daily sheets and the fault sheet have their own units.)

// (The layer sheet has its own unit.)

// (The formation and geological age sheets have their own units.)

// --- SPT and the in-situ tests ---

// (The SPT sheet has its own unit.)

// (The permeability, PS logging and other in-situ test sheets have their own units.)
// (The borehole loading and Lugeon test sheets have their own units.)

// (The groundwater flow logging sheet has its own unit.)

// (The sampling, core mass, drilling data, core recovery, maximum core length, hole protection,
// protection pipe, equipment, remarks and free sheets have their own units.)

// The recalculations of the sheets with computed cells; nothing until those sheets are built.
