#include "Accumulatetestsamplingtree.h"

#include <algorithm>

#include "Accumulatedata.h"
#include "Bedaccumulatesettingdata.h"

namespace {

// Positions of the standard in-situ test list.
constexpr int kLateralLoadFirst = 0;   // "孔内水平載荷試験(普通載荷)" .. "(高圧載荷)"
constexpr int kLateralLoadLast = 2;
constexpr int kPermeabilityAuger = 3;  // "現場透水試験(オーガー法)"
constexpr int kPermeabilityCasing = 4; // "現場透水試験(ケーシング法)"
constexpr int kPermeabilityLast = 7;   // single tube, double tube, pumping: 5 to 7

constexpr int kScaled10m = 1000000;
constexpr int kScaled20m = 2000000;
constexpr int kScaled40m = 4000000;
constexpr int kScaled50m = 5000000;

int IndexOfName(const TAccumulateItemList& list, const QString& name) {
  return static_cast<int>(list.Names.indexOf(name));
}

}  // namespace

int PermeabilityBandOf(int item, const TDepth& upperDepth) {
  // A depth without a value carries the most negative mark, so it falls into the first band.
  const int d = upperDepth.GetValue();
  switch (item) {
    case kPermeabilityAuger: return d <= kScaled10m ? 0 : -1;
    case kPermeabilityCasing:
      if (d <= kScaled10m) return 0;
      if (d > kScaled50m) return 5;
      return (d - 1) / kScaled10m;
    default:
      if (item > kPermeabilityCasing && item <= kPermeabilityLast) {
        if (d <= kScaled20m) return 0;
        return d <= kScaled40m ? 1 : 2;
      }
      return 0;
  }
}

TAccumulateTestSamplingTreeNode::TAccumulateTestSamplingTreeNode(int nodeKind, int nodeKey,
                                                                 TAccumulateTestSamplingTreeNode* nodeParent)
    : kind(nodeKind), key(nodeKey), parent(nodeParent) {}

TAccumulateTestSamplingTreeNode* TAccumulateTestSamplingTreeNode::FindOrAddChild(int childKey, int childKind,
                                                                                 bool create) {
  // A few children are scanned; past that the index answers, so the item nodes with a child per
  // boring cost the same per boring however many there are.
  constexpr std::size_t kIndexFrom = 16;
  TAccumulateTestSamplingTreeNode* found = nullptr;
  if (children.size() < kIndexFrom) {
    child_index_.clear();
    for (const auto& child : children) {
      if (child->key == childKey) {
        found = child.get();
        break;
      }
    }
  } else {
    if (child_index_.size() != children.size()) {
      // Keys are unique among the children this adds; should one come twice, the first wins.
      child_index_.clear();
      for (const auto& child : children) child_index_.try_emplace(child->key, child.get());
    }
    if (const auto entry = child_index_.find(childKey); entry != child_index_.end()) found = entry->second;
  }
  if (found != nullptr) return !create || found->kind == childKind ? found : nullptr;
  if (!create) return nullptr;
  children.push_back(std::make_shared<TAccumulateTestSamplingTreeNode>(childKind, childKey, this));
  TAccumulateTestSamplingTreeNode* added = children.back().get();
  if (!child_index_.empty()) child_index_.emplace(childKey, added);
  return added;
}

bool TAccumulateTestSamplingTreeNode::Build(const TBedAccumulateSettingData& setting, int boringIndex) {
  children.clear();
  child_index_.clear();
  value = 0;
  const int count = static_cast<int>(setting.datas.size());
  if (boringIndex == -1) {
    for (int i = 0; i < count; ++i) AddBoring(setting, i);
  } else if (boringIndex >= 0 && boringIndex < count) {
    AddBoring(setting, boringIndex);
  } else {
    return false;
  }
  Total();
  return true;
}

void TAccumulateTestSamplingTreeNode::AddBoring(const TBedAccumulateSettingData& setting, int boringIndex) {
  const TAccumulateData& data = setting.datas[static_cast<std::size_t>(boringIndex)];
  // Every lookup below creates; a key is only ever asked for with one kind, so none fails.
  for (const TAccumulateSPT& spt : data.spts) {
    const int soilClass = IndexOfName(setting.soil_type_spt, spt.accumulate_soil);
    FindOrAddChild(0, 1, true)
        ->FindOrAddChild(kAccumulateSptItemKey, 3, true)
        ->FindOrAddChild(soilClass, 4, true)
        ->FindOrAddChild(boringIndex, 6, true)
        ->value += 1;
  }
  for (const TAccumulateSiteTest& test : data.site_tests)
    AddSiteTest(setting, boringIndex, test.accumulate_test, test.UpperDepth);
  for (const TAccumulateSampling& sampling : data.samplings) {
    const int method = IndexOfName(setting.sampling, sampling.accumulate_test);
    FindOrAddChild(1, 1, true)->FindOrAddChild(method, 3, true)->FindOrAddChild(boringIndex, 6, true)->value += 1;
  }
}

void TAccumulateTestSamplingTreeNode::AddSiteTest(const TBedAccumulateSettingData& setting, int boringIndex,
                                                  const QString& name, const TDepth& upperDepth) {
  const int item = IndexOfName(setting.site_test, name);
  TAccumulateTestSamplingTreeNode* node = FindOrAddChild(0, 1, true);
  if (setting.site_test.SetKind != kItemListStandard) {
    node = node->FindOrAddChild(item, 3, true);
  } else if (item >= kLateralLoadFirst && item <= kLateralLoadLast) {
    node = node->FindOrAddChild(kLateralLoadFirst, 2, true)->FindOrAddChild(item, 3, true);
  } else if (item >= kPermeabilityAuger && item <= kPermeabilityLast) {
    node = node->FindOrAddChild(kPermeabilityAuger, 2, true)
               ->FindOrAddChild(item, 3, true)
               ->FindOrAddChild(PermeabilityBandOf(item, upperDepth), 5, true);
  } else {
    node = node->FindOrAddChild(item, 3, true);
  }
  node->FindOrAddChild(boringIndex, 6, true)->value += 1;
}

int TAccumulateTestSamplingTreeNode::Total() {
  if (children.empty()) return value;
  int sum = 0;
  for (const auto& child : children) sum += child->Total();
  value = sum;
  return value;
}

int TAccumulateTestSamplingTreeNode::NumberRows(int firstRow) {
  first_row = firstRow;
  if (kind == 6) {
    row_count = 0;
    return 0;
  }
  int position = firstRow;
  std::sort(children.begin(), children.end(), [](const auto& a, const auto& b) { return a->key < b->key; });
  for (const auto& child : children) position += child->NumberRows(position);
  if (position == first_row) ++position;
  if (kind == 3 && key == kAccumulateSptItemKey) ++position;
  row_count = position - first_row;
  return row_count;
}
