#pragma once
// The drilled lengths of a take-off: a tree over the records of all borings or of one, by
// boring kind, all-core drilling, hole diameter, ground class, depth band, boring and hole.
// Every table and calculation drawing of the quantities reads it and never changes it.
//
// Every hole of a boring runs over the boring's layers cut at its own diameter changes; a
// sub-layer of two ground classes is shared by its percentage, rounded to the document's unit
// when one is set. A hole falls into one depth band by its whole length: no layer is cut at a
// band limit. Lengths are whole centimetres in two-decimal TFixFloats; a distance between two
// depths is taken from whole millimetres of each. Totals are integer sums that skip rows
// without a length.
//
// Levels (kind, key):
//   0 the whole tree (key no value)
//   1 boring kind: accumulate_type 0 or 1, any other value 2
//   2 all-core: 0 all-core, 1 not
//   3 hole diameter: pore_size (no value when the log gives none: "孔径不明")
//   4 ground class: position in soil_type's Names, -1 when missing
//   5 depth band of the hole (ClassifyDepth), 0 without bands
//   6 boring: index in datas
//   7 hole: index in the boring's borings; holds the row indices
//
// Children are owned by their parent through shared pointers; while building, a node with many
// children finds them through an index by key, so a build is linear in borings. They keep the
// order they were added in and are sorted by key only when positions are numbered. Rows live by value
// in the tree's `rows`; nodes refer to them by index.

#include <QString>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Basicdataobject.h"

class TBedAccumulateSettingData;
class TAccumulateSoilSub;

// One quantity: a sub-layer, or the part of it inside one diameter section, in one ground class.
struct TAccumulateBoringRow {
  int boring_index = 0;
  int entry_index = -1;
  bool is_all_core = false;
  int pore_size = 0;       // diameter of the section the piece lies in
  int class_index = -1;    // the kind-4 key
  TFixFloat quantity{2};   // centimetres
  QString rock_class;
  int band_index = -1;     // the hole's depth band
  // True on the first-class part of a shared sub-layer; its second part follows with false.
  bool continued = false;
  TDepth lower_depth;      // the piece's bottom or the diameter change it was cut at
  int position = -1;       // table position of its ground-class node (NumberRows with rows)
};

// One hole of a boring on the quantity table.
struct TAccumulateEntry {
  int row = 0;             // the list's first_row plus the hole's index
  QString band_label;      // the label ClassifyDepth gave the hole's length
};

// One boring added: the table row its holes start on and one entry per hole.
struct TAccumulateEntryList {
  int first_row = 0;
  std::vector<TAccumulateEntry> entries;
};

// One band of a depth-band list; `limit` is a scaled depth (1 = 0.00001 m), inclusive.
struct TAccumulateDepthBand {
  int limit = 0;
  bool used = false;
  int column = -1;
};

inline constexpr int kAccumulateTotalBandLimit = 1000000000;

// The depth bands of soil borings and of every other kind, and the total column. Both lists
// hold four bands with the standard ground-class list, none with a user-defined one.
class TAccumulateDepthClass {
 public:
  TAccumulateDepthClass();

  // Standard bands for setKind 0, none otherwise; nothing used, no column numbered.
  void Reset(std::int32_t setKind);
  // The band of a hole of the given length for boring-kind key typeKey, marked used; its label
  // into `label`. -1 and "-" when every limit is shallower; 0 and "-" without bands.
  int ClassifyDepth(int typeKey, const TDepth& length, QString& label);
  // Numbers the used bands (a soil and a rock band of one index share a column), then the
  // total when used; without bands the total alone. The number of columns given.
  int NumberColumns(int firstColumn);
  // Numbers the その他 total of key-2 borings after the others when bands exist and a key-2
  // hole was classified; the number of columns added (0 or 1). Only a table that writes key-2
  // totals asks for it; without it they have no column, as before.
  int NumberOtherColumn(int column);
  // The column of a band of the kind's list; the total column without bands; for key 2 with
  // bands the その他 column (-1 unless numbered).
  int ColumnOf(int typeKey, int bandIndex) const;
  // The header of a column: the soil band numbered with it, with the rock band's figures in
  // brackets where they differ; "その他" for the その他 column; "-" for any other column.
  QString DepthClassLabel(int column) const;
  // The label of a band of the kind's list; "-" without bands.
  QString BandLabel(int typeKey, int bandIndex) const;

  std::vector<TAccumulateDepthBand> soil_bands;  // kind key 0
  std::vector<TAccumulateDepthBand> rock_bands;  // every other kind key
  TAccumulateDepthBand total;
  TAccumulateDepthBand other;  // used when a key-2 hole met bands
};

class TAccumulateBoringTreeNode {
 public:
  TAccumulateBoringTreeNode() = default;
  TAccumulateBoringTreeNode(int nodeKind, int nodeKey, TAccumulateBoringTreeNode* nodeParent);
  // Children point back at their parent: a node is never copied.
  TAccumulateBoringTreeNode(const TAccumulateBoringTreeNode&) = delete;
  TAccumulateBoringTreeNode& operator=(const TAccumulateBoringTreeNode&) = delete;
  virtual ~TAccumulateBoringTreeNode() = default;

  // The child with the key (whatever its kind), else a new child of that kind and key.
  TAccumulateBoringTreeNode* FindOrAddChild(int childKey, int childKind);
  // Sums the quantities of the row indices, or else the children's totals, skipping values
  // without one; the sum (0 when nothing was added) becomes `value` and is returned.
  TFixFloat Total(const std::vector<TAccumulateBoringRow>& rows);
  // Numbers the positions from `firstRow`: every ground-class node one position, the upper
  // nodes spanning their descendants, sorted by key. Given the rows, every row gets the position
  // of its ground-class node; without them every kind-1 node takes one trailing position. The
  // number of positions spanned.
  int NumberRows(int firstRow, std::vector<TAccumulateBoringRow>* rows = nullptr);
  // Gives the rows of the subtree the position (rows outside the list are passed over).
  void MarkRows(int position, std::vector<TAccumulateBoringRow>& rows);
  // On a ground-class node the total of its band child of that key (0 when none); no value on
  // any other node.
  TFixFloat BandValue(int bandKey) const;

  int kind = 0;
  int key = kNoValueInt;
  TFixFloat value{2};
  int row_count = 0;
  int first_row = 0;
  TAccumulateBoringTreeNode* parent = nullptr;
  std::vector<std::shared_ptr<TAccumulateBoringTreeNode>> children;
  std::vector<int> row_indices;  // kind 7 only

 private:
  void SortChildren();

  // The children by key, made once there are many of them and made again whenever `children`
  // was changed from outside (its size no longer agrees).
  std::unordered_map<int, TAccumulateBoringTreeNode*> child_index_;
};

// The tree a quantity sheet or the drawing owns: the root node with the rows, the depth bands
// and one entry list per boring added.
class TAccumulateBoringTree : public TAccumulateBoringTreeNode {
 public:
  TAccumulateBoringTree();

  // Rebuilds the tree over every boring (boringIndex -1) or the one at the index; rowCounter is
  // the first hole's table row and grows by one per hole added. The records must be sorted
  // (SortAccumulateDatas). False, the tree emptied and not totalled, for an index outside datas.
  bool Build(const TBedAccumulateSettingData& setting, int& rowCounter, int boringIndex);

  std::vector<TAccumulateBoringRow> rows;
  TAccumulateDepthClass depth_class;
  std::vector<TAccumulateEntryList> entry_lists;

 private:
  void AddBoring(const TBedAccumulateSettingData& setting, int& rowCounter, int boringIndex);
  void AddPiece(const TBedAccumulateSettingData& setting, TAccumulateBoringRow& working,
                TAccumulateBoringTreeNode& coreNode, const TAccumulateSoilSub& piece, const TFixFloat& length);
  void AddRow(TAccumulateBoringRow& working, TAccumulateBoringTreeNode& coreNode, bool continued,
              int classIndex, const TFixFloat& quantity);
};

// The boring-kind key of an accumulate_type: 0 soil, 1 rock, 2 any other value.
int AccumulateTypeKey(std::int32_t accumulateType);
// The heading of a hole-diameter key: "φ66mm", or "孔径不明" for a section whose log gives no
// diameter (its length was drilled and stays counted, under that heading).
QString AccumulatePoreSizeLabel(int poreSize);
// Whole centimetres from `upper` down to `lower`, each cut to whole millimetres first; no value
// when either depth has none.
TFixFloat AccumulateDistance(const TDepth& upper, const TDepth& lower);
// How a length is shared between two ground classes: the percentage of the first, the two
// class positions and the document's rounding (unit in centimetres, method 0 to 4). The two
// parts always add up to the length.
struct TAccumulateShare {
  int first = 0;
  int second = 0;
};
TAccumulateShare ShareAccumulateLength(int length, int firstPercent, int firstClass, int secondClass,
                                       int roundNum, int roundType);
