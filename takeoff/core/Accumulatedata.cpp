#include "Accumulatedata.h"

#include <algorithm>
#include <optional>

using namespace Qt::Literals::StringLiterals;

TFixFloat AccumulateThickness(const TDepth& upper, const TDepth& lower) {
  // Whole millimetres of each boundary, then whole centimetres of the difference; integer
  // division in C++ truncates toward zero.
  return NewAccumulateLength((lower.GetMillimetres() - upper.GetMillimetres()) / 10);
}

TAccumulateSoilSub::TAccumulateSoilSub() = default;
TAccumulateSoilSub::~TAccumulateSoilSub() = default;

TAccumulateSoil::TAccumulateSoil() = default;
TAccumulateSoil::~TAccumulateSoil() = default;

void TAccumulateSoil::SetRange(const TDepth& upper, const TDepth& lower) {
  UpperDepth = upper;
  Depth = lower;
}

TAccumulateBoring::TAccumulateBoring() = default;
TAccumulateBoring::~TAccumulateBoring() = default;

void TAccumulateBoring::SortPoreSizes() { std::sort(pore_sizes.begin(), pore_sizes.end()); }

TAccumulateSPT::TAccumulateSPT() = default;
TAccumulateSPT::~TAccumulateSPT() = default;

TAccumulateSiteTest::TAccumulateSiteTest() = default;
TAccumulateSiteTest::~TAccumulateSiteTest() = default;

TAccumulateSampling::TAccumulateSampling() = default;
TAccumulateSampling::~TAccumulateSampling() = default;

TAccumulateData::TAccumulateData() { borings.emplace_back(); }

TAccumulateData& TAccumulateData::operator=(const TAccumulateData& other) {
  if (this == &other) return *this;
  org_file = other.org_file;
  date_time_stump = other.date_time_stump;
  accumulate_type = other.accumulate_type;
  survey = other.survey;
  boring = other.boring;
  address = other.address;
  angle = other.angle;
  base_type = other.base_type;
  rock_soils = other.rock_soils;
  borings = other.borings;
  spts = other.spts;
  site_tests = other.site_tests;
  samplings = other.samplings;
  fault_fracture = other.fault_fracture;
  return *this;
}

void TAccumulateData::Sort() {
  // Layers by their bottom (the range item's order), sub-layers and diameters by their depth.
  std::sort(rock_soils.begin(), rock_soils.end());
  for (TAccumulateSoil& soil : rock_soils) std::sort(soil.subs.begin(), soil.subs.end());
  for (TAccumulateBoring& hole : borings) hole.SortPoreSizes();
}

int SplitAccumulateSoilAt(TAccumulateSoil& soil, const TDepth& depth) {
  // A depth without a value is at or above every boundary, so it is refused here too.
  if (depth <= soil.UpperDepth) return -1;
  if (soil.Depth <= depth) return -1;

  TDepth previous = soil.UpperDepth;
  for (std::size_t i = 0; i < soil.subs.size(); ++i) {
    TAccumulateSoilSub& containing = soil.subs[i];
    if (containing.Depth == depth) return -2;
    if (containing.Depth > depth) {
      TAccumulateSoilSub upper;
      upper.Depth = depth;
      upper.type1 = containing.type1;
      upper.type2 = containing.type2;
      upper.rock_class = containing.rock_class;
      upper.length = AccumulateThickness(previous, depth);
      // The share is not copied: the new sub-layer starts at 100.
      containing.length = AccumulateThickness(depth, containing.Depth);
      soil.subs.insert(soil.subs.begin() + static_cast<std::ptrdiff_t>(i), upper);
      return static_cast<int>(i);
    }
    previous = containing.Depth;
  }

  // No sub-layer ends below the depth: the layer was not divided (or, in a record edited by
  // hand, its sub-layers stop short of its bottom). Two sub-layers follow the last boundary: down
  // to the depth and on to the layer's bottom.
  const int index = static_cast<int>(soil.subs.size());
  TAccumulateSoilSub upper;
  upper.Depth = depth;
  upper.length = AccumulateThickness(previous, depth);
  TAccumulateSoilSub lower;
  lower.Depth = soil.Depth;
  lower.length = AccumulateThickness(depth, soil.Depth);
  soil.subs.push_back(upper);
  soil.subs.push_back(lower);
  return index;
}

void MergeAccumulateSoilAt(TAccumulateSoil& soil, int index) {
  if (index < 0 || index >= static_cast<int>(soil.subs.size())) return;
  soil.subs.erase(soil.subs.begin() + index);
  if (index >= static_cast<int>(soil.subs.size())) return;  // the last one went: nothing moved
  const TDepth& previous = index == 0 ? soil.UpperDepth : soil.subs[static_cast<std::size_t>(index) - 1].Depth;
  TAccumulateSoilSub& survivor = soil.subs[static_cast<std::size_t>(index)];
  survivor.length = AccumulateThickness(previous, survivor.Depth);
}

void SortAccumulateDatas(std::vector<TAccumulateData>& datas) {
  for (TAccumulateData& data : datas) data.Sort();
}

TFixFloat AccumulateUncountedLength(const TAccumulateData& data) {
  std::optional<TDepth> holes;
  for (const TAccumulateBoring& hole : data.borings)
    if (!hole.Depth.IsNoValue() && (!holes || *holes < hole.Depth)) holes = hole.Depth;
  std::optional<TDepth> layers;
  for (const TAccumulateSoil& soil : data.rock_soils)
    if (!soil.Depth.IsNoValue() && (!layers || *layers < soil.Depth)) layers = soil.Depth;
  if (!holes || !layers) return NewAccumulateLength();
  const TFixFloat below = AccumulateThickness(*holes, *layers);
  return below.GetValue() > 0 ? below : NewAccumulateLength();
}

QString AccumulateUncountedNote(const TAccumulateData& data) {
  const TFixFloat below = AccumulateUncountedLength(data);
  if (below.IsNoValue()) return QString();
  return u"孔径記録より下 "_s + below.FormatDecimals(2) + u"m（数量に含まず）"_s;
}

void TakeSamplingItemFromText(TAccumulateSampling& sampling) {
  if (sampling.accumulate_test.isEmpty() && sampling.Text == u"標準貫入試験"_s) sampling.accumulate_test = sampling.Text;
}
