#pragma once
// The counts of a take-off: SPT rows by SPT ground class, in-situ tests by kind (permeability
// tests also by the depth of their top) and samplings by method, per boring, over the records
// of all borings or of one. The table of soundings, tests and samplings and the drawing's
// count table read it and never change it.
//
// Paths from the root to a count, as (key, kind); a boring node (kind 6) counts its entries:
//   SPT row                           (0,1) (-2,3) (class,4) (boring,6)
//   test 0 to 2 of the standard list  (0,1) (0,2) (item,3) (boring,6)
//   test 3 to 7 of the standard list  (0,1) (3,2) (item,3) (band,5) (boring,6)
//   any other test, or a user list    (0,1) (item,3) (boring,6)
//   sampling                          (1,1) (method,3) (boring,6)
// Classes, items and methods are positions in the document's lists, -1 for a missing name.
//
// Children are owned by their parent through shared pointers; while building, a node with many
// children finds them through an index by key (a boring node per boring under every item), so a
// build is linear in borings. They keep the order they were added in and are sorted by key only
// when positions are numbered.

#include <QString>

#include <memory>
#include <unordered_map>
#include <vector>

#include "Basicdataobject.h"

class TBedAccumulateSettingData;

// The item key of the SPT under the tests' group.
inline constexpr int kAccumulateSptItemKey = -2;

class TAccumulateTestSamplingTreeNode {
 public:
  TAccumulateTestSamplingTreeNode() = default;
  TAccumulateTestSamplingTreeNode(int nodeKind, int nodeKey, TAccumulateTestSamplingTreeNode* nodeParent);
  // Children point back at their parent: a node is never copied.
  TAccumulateTestSamplingTreeNode(const TAccumulateTestSamplingTreeNode&) = delete;
  TAccumulateTestSamplingTreeNode& operator=(const TAccumulateTestSamplingTreeNode&) = delete;
  virtual ~TAccumulateTestSamplingTreeNode() = default;

  // Rebuilds the counts over every boring (boringIndex -1) or the one at the index. False, the
  // tree emptied with value 0, for an index outside datas.
  bool Build(const TBedAccumulateSettingData& setting, int boringIndex);
  // Numbers the positions from `firstRow`: every SPT class, permeability band and other item one
  // position (its boring nodes share it), the SPT item one more for its subtotal, the groups
  // spanning their descendants, children sorted by key. The number of positions spanned.
  int NumberRows(int firstRow);
  // The child with the key. Without `create`: that child whatever its kind, or null. With it:
  // that child when it is of `childKind`, null when of another kind, a new child when none.
  TAccumulateTestSamplingTreeNode* FindOrAddChild(int childKey, int childKind, bool create);
  // A node with children takes the sum of their totals; one without keeps its count.
  int Total();

  int kind = 0;
  int key = kNoValueInt;
  int value = 0;
  int row_count = 0;
  int first_row = 0;
  TAccumulateTestSamplingTreeNode* parent = nullptr;
  std::vector<std::shared_ptr<TAccumulateTestSamplingTreeNode>> children;

 private:
  // The children by key, made once there are many of them and made again whenever `children`
  // was changed from outside (its size no longer agrees).
  std::unordered_map<int, TAccumulateTestSamplingTreeNode*> child_index_;

  void AddBoring(const TBedAccumulateSettingData& setting, int boringIndex);
  void AddSiteTest(const TBedAccumulateSettingData& setting, int boringIndex, const QString& name,
                   const TDepth& upperDepth);
};

// The band key of a permeability test of the standard list (items 3 to 7) by its top; 0 for
// any other item.
int PermeabilityBandOf(int item, const TDepth& upperDepth);
