#include "Rocksoil.h"

#include <utility>

#include "ZrMessage.h"

TRockClassEntry::TRockClassEntry()
    : Rock(kNoValueInt, kTagOther),
      RockForm(kNoValueInt, kTagOther),
      MetamorphicRock(kNoValueInt, kTagOther),
      MetamorphicRockForm(kNoValueInt, kTagOther) {}

TRockClassEntry* TRockClassList::GetEntry(int index) {
  if (index < 0 || index >= GetCount()) {
    ShowPlatformMessage(QStringLiteral("error rockclass access"));
    return nullptr;
  }
  return &FEntries[static_cast<size_t>(index)];
}

const TRockClassEntry* TRockClassList::GetEntry(int index) const {
  return const_cast<TRockClassList*>(this)->GetEntry(index);
}

void TRockClassList::AddEntry(const TRockClassEntry& entry) {
  const TRockClassEntry copy(entry);  // the entry may live in this list and move on growth
  FEntries.push_back(copy);
}

TRockSoilDivision::TRockSoilDivision() { Clear(); }

void TRockSoilDivision::Clear() {
  for (int i = 0; i < 2; ++i) {
    Name[i].clear();
    Symbol[i].clear();
    Code[i] = TTaggedInt(kNoValueInt, kTagAuto);
  }
}

TRockClassList* TRockSoil::GetRockClassList(int index) {
  if (index == 0 && FRockClassLists.empty()) FRockClassLists.emplace_back();
  if (index < 0 || index >= GetRockClassListCount()) return nullptr;
  return &FRockClassLists[static_cast<size_t>(index)];
}

void TRockSoil::AddRockClassList(const TRockClassList& list) {
  TRockClassList copy(list);  // the list may live in this layer and move on growth
  FRockClassLists.push_back(std::move(copy));
}

const TRockClassList* TRockSoil::GetRockClassList(int index) const {
  if (index < 0 || index >= GetRockClassListCount()) return nullptr;
  return &FRockClassLists[static_cast<size_t>(index)];
}
