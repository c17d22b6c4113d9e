#include "Sitesubboring.h"

#include <algorithm>

#include "Sitephotorepository.h"
#include "Siteworkday.h"

using namespace Qt::Literals::StringLiterals;

namespace reportbridge {

namespace {

// The job's photos from its definition in the inspection category, else one photo named like
// the job; prescribed either way.
void LoadInspectionPhotos(TSiteJobData& job) {
  if (!job.LoadDefinition(jcInspection)) job.Photos.emplace_back(job.Name);
  job.PreSpecified = true;
}

}  // namespace

void TDateSubBoring::SetEndDepth(const TDepth& depth) {
  EndDepth = depth;
  if (!SubBoring) return;
  std::vector<std::shared_ptr<TDateSubBoring>>& dates = SubBoring->Dates;
  const auto self = std::find_if(dates.begin(), dates.end(),
                                 [this](const std::shared_ptr<TDateSubBoring>& d) { return d.get() == this; });
  if (self != dates.end() && self + 1 != dates.end()) (*(self + 1))->StartDepth = depth;
}

TSubBoring::TSubBoring(bool isMain)
    : IsMain(isMain), RodCheckPhotos(u"検尺"_s), RemainingRodPhotos(u"残尺"_s) {
  Jobs.TypeName = isMain ? u"本孔"_s : u"別孔"_s;
  LoadInspectionPhotos(RodCheckPhotos);
  LoadInspectionPhotos(RemainingRodPhotos);
  Jobs.LoadDefinition();
}

TSubBoring::~TSubBoring() {
  for (const std::shared_ptr<TDateSubBoring>& date : Dates) {
    TDateWorkData* day = date->WorkDay;
    if (!day) continue;
    std::vector<TDateSubBoring*>& records = day->SubBorings;
    const auto found = std::find(records.begin(), records.end(), date.get());
    if (found != records.end()) records.erase(found);
  }
}

}  // namespace reportbridge
