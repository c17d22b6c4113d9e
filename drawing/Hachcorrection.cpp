/*
 * Resolves the classification codes of a soil or rock layer to hatch entries and gathers the
 * distinct entries a set of layers uses. Setup must come first, since it indexes the hatch set in
 * one tree per category and resets the three built-in entries. Collecting passes each chosen layer
 * entry through FindCorrected, which tries the built-ins and then Find in priority order, and
 * files the result by category. The collected pointers refer to entries of the hatch set or to
 * this object's own built-ins, so both must outlive their use. ClearUsed starts a new collection;
 * without it, results accumulate over calls.
 */
#include "Hachcorrection.h"

#include "Boringlogdata.h"
#include "Rockformdata.h"
#include "Rocksoil.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// Both ends are included.
bool InRange(std::int32_t value, std::int32_t from, std::int32_t to) { return value >= from && value <= to; }

void ResetBuiltin(TBoringHachItem& item, const QString& name, std::int32_t codeType, std::int32_t code) {
  item.name = name;
  item.code_type = codeType;
  item.code = code;
}

}  // namespace

// An unknown category yields 0, which Find treats as no code.
std::int32_t HachEntryCode(const TRockClassEntry& entry, std::int32_t category) {
  switch (category) {
    case hctRock: return entry.Rock.GetValue();
    case hctForm: return entry.RockForm.GetValue();
    case hctMRock: return entry.MetamorphicRock.GetValue();
    case hctMForm: return entry.MetamorphicRockForm.GetValue();
    default: return 0;
  }
}

THachCorrection::THachCorrection() = default;

void THachCorrection::Setup(const TBoringHachData* hachData, const std::vector<std::int32_t>& priority) {
  FHachData = hachData;
  FPriority = priority;
  for (std::int32_t type = hctRock; type <= hctMForm; ++type) {
    const TBoringHachList* list = hachData ? hachData->GetList(type) : nullptr;
    FTrees[static_cast<std::size_t>(type - 1)] = list ? TBoringHachTree::Build(*list) : TBoringHachTree();
  }
  // The artificial entry starts without a name because FindCorrected builds it from the materials
  // it meets.
  ResetBuiltin(FFill, u"盛土・埋土"_s, hctForm, kHachCodeFill);
  ResetBuiltin(FTopsoil, u"表土"_s, hctForm, kHachCodeTopsoil);
  ResetBuiltin(FArtificial, QString(), hctRock, kHachCodeArtificial);
  // The choice is made here, so a table placed in FRockForms takes effect only at the next Setup.
  FRockFormsInUse = FRockForms ? FRockForms : GetRockFormDatas();
}

const TBoringHachTree* THachCorrection::TreeOf(std::int32_t category) const {
  if (category < hctRock || category > hctMForm) return nullptr;
  return &FTrees[static_cast<std::size_t>(category - 1)];
}

// Tries an exact code, then a folded code through the counterpart range, the form names and
// finally the tree. The mark is left untouched when the code is 0 or the category has no list, and
// may be set even when nothing is found, so read it only with a non-null result.
const TBoringHachItem* THachCorrection::Find(std::int32_t category, std::int32_t code, bool& mark) const {
  if (code == 0 || !FHachData) return nullptr;
  const TBoringHachList* list = FHachData->GetList(category);
  if (!list) return nullptr;
  const bool rock = category == hctRock;
  mark = false;
  std::int32_t direct = code;
  if (rock) {
    if (InRange(code, 531000000, 533999999)) {
      // The last two digits are dropped for the exact search: 531111203 looks for 531111200 and
      // sets the mark.
      if (code % 100 != 0) {
        mark = true;
        direct = code - code % 100;
      } else if (InRange(code, 531111000, 531239999)) {
        mark = true;
      }
    } else if (InRange(code, 540000000, 599999999)) {
      mark = true;
    }
  }
  for (const TBoringHachItem& item : *list)
    if (item.code == direct) return &item;

  // Folding starts from the full code, not the shortened one, so the last two digits survive.
  // 531112300 becomes 531111300, and 531145300 becomes 531111000 + 300, the same entry.
  std::int32_t folded = code;
  if (rock) {
    if (InRange(code, 531112000, 531112999))
      folded = code - 1000;
    else if (InRange(code, 531113000, 531199999))
      folded = 531111000 + code % 1000;
    else if (InRange(code, 531212000, 531212999))
      folded = code - 1000;
    else if (InRange(code, 531213000, 531299999))
      folded = 531211000 + code % 1000;
  }
  // Codes from 521110000 to 523999999 borrow the entry ten million higher, so 521111200 is looked
  // up as 531111200. A miss falls through to the names and the tree.
  if (rock && InRange(folded, 521110000, 523999999)) {
    if (const TBoringHachTree* node = FTrees[0].Find(folded + 10000000)) {
      mark = true;
      return node->entry;
    }
  }
  if (FRockFormsInUse) {
    TRockFormData form;
    if (FRockFormsInUse->FindByCode(category, folded, &form)) {
      // The order of the form's names decides before the order of the list.
      for (const QString& name : form.Names)
        for (const TBoringHachItem& item : *list)
          if (item.name == name) return &item;
    }
  }
  const TBoringHachTree* node = TreeOf(category)->Find(folded);
  if (!node) return nullptr;
  if (rock && (InRange(folded, 521110000, 521111299) || (InRange(folded, 531000000, 533999999) && folded % 100 != 0)))
    mark = true;
  return node->entry;
}

const TBoringHachItem* THachCorrection::FindByPriority(const TRockClassEntry& entry, std::int32_t& category,
                                                       bool& mark) const {
  // A failed category cannot leak its mark into a later success, because a successful Find has
  // reset it first.
  for (const std::int32_t c : FPriority) {
    if (const TBoringHachItem* found = Find(c, HachEntryCode(entry, c), mark)) {
      category = c;
      return found;
    }
  }
  return nullptr;
}

// Topsoil and fill win over the whole priority list, whereas artificial materials count only when
// the rock category's turn comes. The built-in results do not write the mark, so the caller must
// initialise it.
const TBoringHachItem* THachCorrection::FindCorrected(const TRockClassEntry& entry, std::int32_t& category,
                                                      bool& mark) {
  const std::int32_t form = entry.RockForm.GetValue();
  if (form == kHachCodeTopsoil) {
    category = hctForm;
    return &FTopsoil;
  }
  if (form == kHachCodeFill || form == kHachCodeBuried) {
    category = hctForm;
    return &FFill;
  }
  for (const std::int32_t c : FPriority) {
    const std::int32_t rockCode = entry.Rock.GetValue();
    if (c == hctRock && InRange(rockCode, 534000000, 534999999)) {
      QString material;
      switch (rockCode) {
        case 534120100: material = u"改良土"_s; break;
        case 534110200: material = u"瓦礫"_s; break;
        case 534110100: material = u"廃棄物"_s; break;
        default: material = u"人工材料"_s; break;
      }
      // One shared entry serves every artificial material, so its name grows: 534120100 followed
      // by 534110200 gives 改良土・瓦礫. Pointers handed out earlier see the longer name, and only Setup
      // empties it.
      if (FArtificial.name.isEmpty())
        FArtificial.name = material;
      else if (!FArtificial.name.contains(material))
        FArtificial.name += u"・"_s + material;
      category = hctRock;
      return &FArtificial;
    }
    if (const TBoringHachItem* found = Find(c, HachEntryCode(entry, c), mark)) {
      category = c;
      return found;
    }
  }
  return nullptr;
}

void THachCorrection::ClearUsed() {
  for (auto& used : FUsed) used.clear();
  FSoil = false;
}

void THachCorrection::CollectDocument(const TBoringLogData& document) { CollectLayers(document.DataLists.RockSoils); }

void THachCorrection::CollectLayers(const std::vector<TRockSoil>& layers) {
  for (const TRockSoil& layer : layers) CollectLayer(layer);
  // This waits until the layers are through, since a soil may follow the form entries it
  // displaces. At most one entry of each figure is removed.
  if (!FSoil) return;
  std::vector<const TBoringHachItem*>& forms = FUsed[hctForm - 1];
  for (const int figure : {1, 2}) {
    const auto found = std::find_if(forms.begin(), forms.end(),
                                    [figure](const TBoringHachItem* item) { return item->GetFigure() == figure; });
    if (found != forms.end()) forms.erase(found);
  }
}

// Only the first class list counts: kind 1 gives its first entry, kinds 2 and 3 up to two, other
// kinds none.
void THachCorrection::CollectLayer(const TRockSoil& layer) {
  if (layer.GetRockClassListCount() == 0) return;
  const TRockClassList* list = layer.GetRockClassList(0);
  if (!list) return;
  // The count is checked before every entry is read: an empty list contributes nothing and
  // never reaches the entry accessor (which would show its access error).
  int taken = 0;
  if (list->Kind == 1)
    taken = std::min(list->GetCount(), 1);
  else if (list->Kind == 2 || list->Kind == 3)
    taken = std::min(list->GetCount(), 2);
  for (int i = 0; i < taken; ++i) {
    const TRockClassEntry* entry = list->GetEntry(i);
    if (!entry) continue;
    std::int32_t category = 0;
    bool mark = false;
    if (const TBoringHachItem* found = FindCorrected(*entry, category, mark)) AddUsed(category, found);
  }
}

void THachCorrection::AddUsed(std::int32_t category, const TBoringHachItem* entry) {
  if (!entry || category < hctRock || category > hctMForm) return;
  // Soils in the rock category are reduced to one flag and are not listed.
  if (category == hctRock && IsHachSoilCode(entry->code)) {
    FSoil = true;
    return;
  }
  std::vector<const TBoringHachItem*>& used = FUsed[static_cast<std::size_t>(category - 1)];
  // Entries are compared by value, so equal entries at different addresses are kept once, in order
  // of first appearance.
  const bool known =
      std::any_of(used.begin(), used.end(), [entry](const TBoringHachItem* item) { return *item == *entry; });
  if (!known) used.push_back(entry);
}

const std::vector<const TBoringHachItem*>* THachCorrection::GetUsed(std::int32_t category) const {
  if (category < hctRock || category > hctMForm) return nullptr;
  return &FUsed[static_cast<std::size_t>(category - 1)];
}
