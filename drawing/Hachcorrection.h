#pragma once
// Which hatch entry draws a layer. A layer's rock-class entry carries one code per category
// (1 rock, 2 form, 3 mrock, 4 mform); a code is looked up in the hatch set with corrections:
// certain soil codes drop or fold their last digits, 521110000-523999999 answer with the
// entries ten million higher, the names of the rock form tree are matched, and the code tree
// falls back to the nearest coarser code. Some blocks of soil codes raise a mark flag, on which
// the painter adds admixture marks. Fill and buried soil, topsoil and artificial materials get
// built-in entries, drawn as fixed figures.
//
// It also collects, over borehole documents, the distinct entries their layers use, one list
// per category. The trees and used lists point into the hatch set: Setup again (and collect
// again) whenever the set changes.

#include "Boringhachdata.h"
#include "Boringhachtree.h"

#include <array>
#include <cstdint>
#include <vector>

class TBoringLogData;
class TRockClassEntry;
class TRockFormDatas;
class TRockSoil;

// The code of a category (1 rock, 2 form, 3 mrock, 4 mform) as stored (an unset code gives the
// no-value mark); 0 for any other category.
std::int32_t HachEntryCode(const TRockClassEntry& entry, std::int32_t category);
// Rock-category codes of soils.
inline bool IsHachSoilCode(std::int32_t code) { return code >= 500000000 && code <= 599999999; }

class THachCorrection {
 public:
  THachCorrection();
  THachCorrection(const THachCorrection&) = delete;
  THachCorrection& operator=(const THachCorrection&) = delete;

  // Keeps the set and a copy of the priority list, builds the four trees and resets the three
  // built-in entries. The used lists and the soil flag stay.
  void Setup(const TBoringHachData* hachData, const std::vector<std::int32_t>& priority);
  // The rock form tree whose names are matched; null (the default) is the process-wide tree,
  // fetched by Setup.
  void SetRockFormDatas(const TRockFormDatas* rockForms) { FRockForms = rockForms; }

  // The lookup with corrections; null when nothing answers. The mark flag is written only once
  // the code is not 0 and the category has a list.
  const TBoringHachItem* Find(std::int32_t category, std::int32_t code, bool& mark) const;
  // Find for each category of the priority list with the entry's code of that category.
  const TBoringHachItem* FindByPriority(const TRockClassEntry& entry, std::int32_t& category, bool& mark) const;
  // As FindByPriority, but fill, topsoil and artificial materials give the built-in entries
  // (the artificial-material entry gathers the names of the materials met).
  const TBoringHachItem* FindCorrected(const TRockClassEntry& entry, std::int32_t& category, bool& mark);
  const TBoringHachData* GetHachData() const { return FHachData; }

  void ClearUsed();
  void CollectDocument(const TBoringLogData& document);
  void CollectLayers(const std::vector<TRockSoil>& layers);
  void CollectLayer(const TRockSoil& layer);
  void AddUsed(std::int32_t category, const TBoringHachItem* entry);

  // The entries collected per category (1 to 4), each at most once; null for other categories.
  const std::vector<const TBoringHachItem*>* GetUsed(std::int32_t category) const;
  bool HasSoil() const { return FSoil; }
  const std::vector<std::int32_t>& GetPriority() const { return FPriority; }
  const TBoringHachItem& FillEntry() const { return FFill; }
  const TBoringHachItem& TopsoilEntry() const { return FTopsoil; }
  const TBoringHachItem& ArtificialEntry() const { return FArtificial; }

 private:
  const TBoringHachTree* TreeOf(std::int32_t category) const;

  const TBoringHachData* FHachData = nullptr;
  std::array<TBoringHachTree, 4> FTrees;  // rock, form, mrock, mform
  TBoringHachItem FFill;
  TBoringHachItem FTopsoil;
  TBoringHachItem FArtificial;
  std::vector<std::int32_t> FPriority;
  bool FSoil = false;
  std::array<std::vector<const TBoringHachItem*>, 4> FUsed;
  const TRockFormDatas* FRockForms = nullptr;        // given by the owner
  const TRockFormDatas* FRockFormsInUse = nullptr;   // the one Setup chose
};
