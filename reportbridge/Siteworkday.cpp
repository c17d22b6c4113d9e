#include "Siteworkday.h"

#include <limits>

#include "Sitephotorepository.h"
#include "Sitereportdata.h"

using namespace Qt::Literals::StringLiterals;

namespace reportbridge {

namespace {

// The 64-bit sum as a 32-bit value, the no-value mark when it does not fit.
std::int32_t Fit32(std::int64_t value) {
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
    return kNoValueInt;
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace

TSPTData* TDateWorkData::AddSPT() {
  auto spt = std::make_shared<TSPTData>(this);
  Report->SPTs.Items.push_back(spt);
  SPTs.push_back(spt.get());
  return spt.get();
}

void TDateWorkData::AddSiteTest(const TRepSiteTest& test) {
  auto copy = std::make_shared<TRepSiteTest>(test);
  copy->WorkDay = this;
  Report->SiteTests.push_back(copy);
  SiteTests.push_back(copy.get());
}

void TDateWorkData::AddSampling(const TRepSampling& sampling) {
  auto copy = std::make_shared<TRepSampling>(sampling);
  copy->WorkDay = this;
  Report->Samplings.push_back(copy);
  Samplings.push_back(copy.get());
}

void TSPTData::Calc() {
  const std::size_t steps = Blows.size();
  std::int64_t blows = 0;
  std::int64_t penetration = 0;
  for (std::size_t i = 0; i < steps; ++i) {
    blows += Blows[i];
    // A step the penetration list lacks counts as a step without a value.
    const std::int32_t step = i < Penetrations.size() ? Penetrations[i] : kNoValueInt;
    if (step == kNoValueInt) {
      penetration += steps == 1 ? 30 : StepPenetration;
    } else {
      penetration += step;
    }
  }
  TotalBlows = Fit32(blows);
  TotalPenetration = Fit32(penetration);

  TDepth end;
  if (!UpperDepth.IsNoValue() && TotalPenetration != kNoValueInt) {
    end.SetRawValue(Fit32(std::int64_t{UpperDepth.GetValue()} + std::int64_t{TotalPenetration} * 1000));
  }
  Depth = end;
}

TRepSPTs::TRepSPTs() : Photo(u"標準貫入試験"_s) {
  if (!Photo.LoadDefinition(jcSiteTest)) Photo.Photos.emplace_back(u"試験状況"_s);
}

void TRepSPTs::SetStepPenetration(std::int32_t value) {
  if (value == StepPenetration) return;
  StepPenetration = value;
  for (const std::shared_ptr<TSPTData>& spt : Items) spt->StepPenetration = value;
}

}  // namespace reportbridge
