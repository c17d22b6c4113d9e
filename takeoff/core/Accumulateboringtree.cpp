/*
 * Cuts the sub-layers of a boring at each hole's diameter changes, shares two-class pieces between
 * their ground classes, and files the resulting rows in a tree of totals. Build clears the earlier
 * content, lets AddBoring pass each piece through AddPiece to AddRow, and sums from the root once
 * all rows exist. The leaves hold only indices into the common row list, so that list must not be
 * reordered or shortened while the tree is in use. Classifying holes marks the depth bands as
 * used, so columns can be numbered only after a build. Row positions are likewise given by a
 * separate later call, which sorts the nodes.
 */
#include "Accumulateboringtree.h"

#include <algorithm>
#include <cstdint>

#include "Accumulatedata.h"
#include "Bedaccumulatesettingdata.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kScaledPerMetre = 100000;

// The standard band limits, in scaled depths.
constexpr int kSoilLimits[] = {5000000, 8000000, 10000000, kAccumulateTotalBandLimit};
// Only the third limit differs from soil: 120 m instead of 100 m. Columns pair the two lists by
// index, so both need the same number of bands.
constexpr int kRockLimits[] = {5000000, 8000000, 12000000, kAccumulateTotalBandLimit};

const std::vector<TAccumulateDepthBand>& BandsOf(const TAccumulateDepthClass& depthClass, int typeKey) {
  return typeKey == 0 ? depthClass.soil_bands : depthClass.rock_bands;
}

// Whole metres of the limit below band `index` (0 for the first band) and of its own limit.
int LowerMetres(const std::vector<TAccumulateDepthBand>& bands, std::size_t index) {
  return index == 0 ? 0 : bands[index - 1].limit / kScaledPerMetre;
}
int UpperMetres(const std::vector<TAccumulateDepthBand>& bands, std::size_t index) {
  return bands[index].limit / kScaledPerMetre;
}

// The last band has no upper figure. For soil, index 1 gives "50～80m以下" and index 3 gives "100～".
QString BandText(const std::vector<TAccumulateDepthBand>& bands, std::size_t index) {
  QString label = QString::number(LowerMetres(bands, index)) + u"～"_s;
  if (index + 1 < bands.size()) label += QString::number(UpperMetres(bands, index)) + u"m以下"_s;
  return label;
}

// A name that is not listed gives -1, which then serves as a class key of its own in the tree.
int IndexOfName(const TAccumulateItemList& list, const QString& name) {
  return static_cast<int>(list.Names.indexOf(name));
}

}  // namespace

int AccumulateTypeKey(std::int32_t accumulateType) {
  return accumulateType == kAccumulateTypeSoil || accumulateType == kAccumulateTypeRock ? accumulateType : 2;
}

QString AccumulatePoreSizeLabel(int poreSize) {
  if (poreSize == kNoValueInt) return QStringLiteral(u"孔径不明");
  return QStringLiteral(u"φ") + QString::number(poreSize) + QStringLiteral(u"mm");
}

// The remainder below a centimetre is cut off: 1.234 m to 2.345 m is 1111 mm and gives 111.
TFixFloat AccumulateDistance(const TDepth& upper, const TDepth& lower) {
  if (upper.IsNoValue() || lower.IsNoValue()) return NewAccumulateLength();
  const std::int64_t mm = std::int64_t(lower.GetMillimetres()) - upper.GetMillimetres();
  return NewAccumulateLength(static_cast<std::int32_t>(mm / 10));
}

TAccumulateShare ShareAccumulateLength(int length, int firstPercent, int firstClass, int secondClass,
                                       int roundNum, int roundType) {
  TAccumulateShare share;
  // Only the second part is computed from the percentage; the first takes the rest, including the
  // fraction cut off here. A length of 253 at 70 percent gives 7590 / 100 = 75 and 178.
  share.second = static_cast<int>(std::int64_t(100 - firstPercent) * length / 100);
  share.first = length - share.second;
  const int n = roundNum;
  // The test for a unit below 2 must stand before the remainder, since a unit of 0 would divide by
  // zero.
  if (roundType == kRoundNone || n < 2 || share.first % n == 0) return share;
  bool firstHasPriority = false;
  switch (roundType) {
    // Integer division would make half of 5 equal 2, so that unit gets 3 as its threshold.
    case kRoundHalfUp: firstHasPriority = share.first % n >= (n == 5 ? 3 : n / 2); break;
    // A smaller position is higher in the class list, and equal positions favour the first part. A
    // class missing from the list (-1) counts as the highest.
    case kRoundUpperFirst: firstHasPriority = secondClass >= firstClass; break;
    case kRoundLowerFirst: firstHasPriority = secondClass <= firstClass; break;
    case kRoundFirstClass: firstHasPriority = true; break;
    default: return share;  // the reader admits no other method
  }
  int& priority = firstHasPriority ? share.first : share.second;
  int& other = firstHasPriority ? share.second : share.first;
  // The priority part goes up to the next multiple when the two remainders fill a unit, else
  // down to its own multiple; the other part keeps the rest, so the two add up to the length.
  const bool up = share.first % n + share.second % n >= n;
  // With 178 and 75 in units of 10, the remainders 8 and 5 fill a unit: priority on the first part
  // gives 180 and 73, on the second 173 and 80. Going up takes no more than the other part's
  // remainder, so non-negative parts stay non-negative.
  priority = (priority / n + (up ? 1 : 0)) * n;
  other = length - priority;
  return share;
}

// -------------------------------------------------------------------------------------------

TAccumulateDepthClass::TAccumulateDepthClass() {
  total.limit = kAccumulateTotalBandLimit;
  other.limit = kAccumulateTotalBandLimit;
}

void TAccumulateDepthClass::Reset(std::int32_t setKind) {
  soil_bands.clear();
  rock_bands.clear();
  // The other methods take an empty soil list as the sign that there are no bands and fall back to
  // the total column.
  if (setKind == kItemListStandard) {
    for (int limit : kSoilLimits) soil_bands.push_back({limit, false, -1});
    for (int limit : kRockLimits) rock_bands.push_back({limit, false, -1});
  }
  total = {kAccumulateTotalBandLimit, false, -1};
  other = {kAccumulateTotalBandLimit, false, -1};
}

int TAccumulateDepthClass::ClassifyDepth(int typeKey, const TDepth& length, QString& label) {
  if (soil_bands.empty()) {
    total.used = true;
    label = u"-"_s;
    return 0;
  }
  // Key 2 is noted for its own column but still searches the rock list below for its band and
  // label.
  if (typeKey == 2) other.used = true;
  std::vector<TAccumulateDepthBand>& bands = typeKey == 0 ? soil_bands : rock_bands;
  // The limits must ascend, because the first one that is deep enough wins. A limit belongs to its
  // own band: a soil hole of exactly 50 m falls into band 0, one of 110 m into band 3, while a
  // rock hole of 110 m stays in band 2.
  for (std::size_t i = 0; i < bands.size(); ++i) {
    if (bands[i].limit >= length.GetValue()) {
      bands[i].used = true;
      label = BandText(bands, i);
      return static_cast<int>(i);
    }
  }
  label = u"-"_s;
  return -1;
}

int TAccumulateDepthClass::NumberColumns(int firstColumn) {
  if (soil_bands.empty()) {
    total.column = firstColumn;
    return 1;
  }
  int column = firstColumn;
  // Unused pairs are skipped without leaving a gap. Starting at 3 with soil band 0 and rock band 2
  // used, pair 0 gets column 3, pair 2 gets column 4, and the result is 2.
  for (std::size_t i = 0; i < soil_bands.size() && i < rock_bands.size(); ++i) {
    if (soil_bands[i].used || rock_bands[i].used) {
      soil_bands[i].column = column;
      rock_bands[i].column = column;
      ++column;
    }
  }
  // ClassifyDepth marks the total only when there are no bands, so with bands this column appears
  // only if a caller has set the flag.
  if (total.used) total.column = column++;
  return column - firstColumn;
}

// Expects the column after those given by NumberColumns: two columns from 3 make it 5.
int TAccumulateDepthClass::NumberOtherColumn(int column) {
  if (soil_bands.empty() || !other.used) return 0;
  other.column = column;
  return 1;
}

int TAccumulateDepthClass::ColumnOf(int typeKey, int bandIndex) const {
  // Tested before the key, so without bands borings of key 2 land in the total column too.
  if (soil_bands.empty()) return total.column;
  if (typeKey == 2) return other.column;
  const std::vector<TAccumulateDepthBand>& bands = BandsOf(*this, typeKey);
  if (bandIndex < 0 || bandIndex >= static_cast<int>(bands.size())) return -1;
  return bands[static_cast<std::size_t>(bandIndex)].column;
}

QString TAccumulateDepthClass::DepthClassLabel(int column) const {
  // An unnumbered column is also -1, so without the first test -1 would match it.
  if (column != -1 && column == other.column) return u"その他"_s;
  std::size_t i = 0;
  while (i < soil_bands.size() && soil_bands[i].column != column) ++i;
  if (i == soil_bands.size() || i >= rock_bands.size()) return u"-"_s;
  const bool last = i + 1 == soil_bands.size();
  // With both kinds in one column, the rock figure is added only where it differs: index 2 reads
  // "80～100(120)m以下" and index 3 "100(120)～".
  if (soil_bands[i].used && rock_bands[i].used) {
    const int lo1 = LowerMetres(soil_bands, i), lo2 = LowerMetres(rock_bands, i);
    QString label = QString::number(lo1);
    if (lo1 != lo2) label += u'(' + QString::number(lo2) + u')';
    label += u"～"_s;
    if (!last) {
      const int hi1 = UpperMetres(soil_bands, i), hi2 = UpperMetres(rock_bands, i);
      label += QString::number(hi1);
      if (hi1 != hi2) label += u'(' + QString::number(hi2) + u')';
      label += u"m以下"_s;
    }
    return label;
  }
  return BandText(soil_bands[i].used ? soil_bands : rock_bands, i);
}

QString TAccumulateDepthClass::BandLabel(int typeKey, int bandIndex) const {
  if (soil_bands.empty()) return u"-"_s;
  const std::vector<TAccumulateDepthBand>& bands = BandsOf(*this, typeKey);
  if (bandIndex < 0 || bandIndex >= static_cast<int>(bands.size())) return u"-"_s;
  return BandText(bands, static_cast<std::size_t>(bandIndex));
}

// -------------------------------------------------------------------------------------------

TAccumulateBoringTreeNode::TAccumulateBoringTreeNode(int nodeKind, int nodeKey, TAccumulateBoringTreeNode* nodeParent)
    : kind(nodeKind), key(nodeKey), parent(nodeParent) {}

// The returned pointer stays valid while more children are added or sorted, because the list moves
// shared pointers and not the nodes.
TAccumulateBoringTreeNode* TAccumulateBoringTreeNode::FindOrAddChild(int childKey, int childKind) {
  // A few children are scanned; past that the index answers, so a node with a child per boring
  // costs the same per boring however many there are.
  constexpr std::size_t kIndexFrom = 16;
  if (children.size() < kIndexFrom) {
    // Below the threshold the index is kept empty, so pointers from a longer, since cleared list
    // cannot be found later.
    child_index_.clear();
    for (const auto& child : children)
      if (child->key == childKey) return child.get();
  } else {
    if (child_index_.size() != children.size()) {
      // Keys are unique among the children this adds; should one come twice, the first wins.
      child_index_.clear();
      for (const auto& child : children) child_index_.try_emplace(child->key, child.get());
    }
    if (const auto found = child_index_.find(childKey); found != child_index_.end()) return found->second;
  }
  children.push_back(std::make_shared<TAccumulateBoringTreeNode>(childKind, childKey, this));
  TAccumulateBoringTreeNode* added = children.back().get();
  // The sixteenth child is still added with an empty index. The next lookup builds it over all
  // sixteen, and from then on each new child is entered here so that the two sizes keep agreeing.
  if (!child_index_.empty()) child_index_.emplace(childKey, added);
  return added;
}

TFixFloat TAccumulateBoringTreeNode::Total(const std::vector<TAccumulateBoringRow>& rows) {
  std::int64_t sum = 0;
  // A node with rows of its own ignores its children. On the other nodes the recursion stores each
  // child's total before the parent's, so one call on the root fills the whole tree.
  if (!row_indices.empty()) {
    for (int index : row_indices) {
      if (index < 0 || index >= static_cast<int>(rows.size())) continue;
      const TFixFloat& quantity = rows[static_cast<std::size_t>(index)].quantity;
      if (!quantity.IsNoValue()) sum += quantity.GetValue();
    }
  } else {
    for (const auto& child : children) {
      const TFixFloat childValue = child->Total(rows);
      if (!childValue.IsNoValue()) sum += childValue.GetValue();
    }
  }
  value = NewAccumulateLength(static_cast<std::int32_t>(sum));
  return value;
}

// A class missing from the list has key -1 and therefore comes before position 0.
void TAccumulateBoringTreeNode::SortChildren() {
  std::sort(children.begin(), children.end(), [](const auto& a, const auto& b) { return a->key < b->key; });
}

int TAccumulateBoringTreeNode::NumberRows(int firstRow, std::vector<TAccumulateBoringRow>* rows) {
  // Band nodes take no position, so a ground-class node ends up with exactly one, and the position
  // passed down to its bands is its own.
  if (kind == 5) {
    if (rows != nullptr) MarkRows(firstRow, *rows);
    return 0;
  }
  first_row = firstRow;
  int position = firstRow;
  // Sorting has to come before numbering, since positions follow the order of the children.
  SortChildren();
  for (const auto& child : children) position += child->NumberRows(position, rows);
  // Gives a node whose children took no position one of its own. A diameter node starting at 10
  // with three classes puts them at 10, 11 and 12 and spans 3.
  if (position == first_row) ++position;
  // Two boring kinds with one class each, numbered from 0, start at 0 and 2 without rows, but at 0
  // and 1 with them.
  if (kind == 1 && rows == nullptr) ++position;
  row_count = position - first_row;
  return row_count;
}

void TAccumulateBoringTreeNode::MarkRows(int position, std::vector<TAccumulateBoringRow>& rows) {
  for (int index : row_indices)
    if (index >= 0 && index < static_cast<int>(rows.size())) rows[static_cast<std::size_t>(index)].position = position;
  // NumberRows does not descend below the bands, so the boring and hole levels are sorted only
  // here, when rows are given.
  SortChildren();
  for (const auto& child : children) child->MarkRows(position, rows);
}

// Reads the totals stored in the band nodes, so Total must have run after the last change to the
// rows.
TFixFloat TAccumulateBoringTreeNode::BandValue(int bandKey) const {
  if (kind != 4) return NewAccumulateLength();
  std::int64_t sum = 0;
  for (const auto& child : children)
    if (child->key == bandKey && !child->value.IsNoValue()) sum += child->value.GetValue();
  return NewAccumulateLength(static_cast<std::int32_t>(sum));
}

// -------------------------------------------------------------------------------------------

TAccumulateBoringTree::TAccumulateBoringTree() = default;

bool TAccumulateBoringTree::Build(const TBedAccumulateSettingData& setting, int& rowCounter, int boringIndex) {
  // Everything from an earlier build is emptied first, because row indices and band marks would
  // otherwise mix with the new ones. The caller's row counter is not reset, so successive builds
  // can continue one numbering.
  depth_class.Reset(setting.soil_type.SetKind);
  entry_lists.clear();
  rows.clear();
  children.clear();
  row_indices.clear();
  const int count = static_cast<int>(setting.datas.size());
  if (boringIndex == -1) {
    for (int i = 0; i < count; ++i) AddBoring(setting, rowCounter, i);
  } else if (boringIndex >= 0 && boringIndex < count) {
    AddBoring(setting, rowCounter, boringIndex);
  } else {
    return false;
  }
  // Summing waits until the last boring is in, since a node may receive rows from several borings.
  Total(rows);
  return true;
}

void TAccumulateBoringTree::AddBoring(const TBedAccumulateSettingData& setting, int& rowCounter, int boringIndex) {
  const TAccumulateData& data = setting.datas[static_cast<std::size_t>(boringIndex)];
  TAccumulateEntryList entryList;
  entryList.first_row = rowCounter;
  for (std::size_t i = 0; i < data.borings.size(); ++i)
    entryList.entries.push_back({entryList.first_row + static_cast<int>(i), QString()});
  rowCounter += static_cast<int>(data.borings.size());

  const int typeKey = AccumulateTypeKey(data.accumulate_type);
  TAccumulateBoringTreeNode& typeNode = *FindOrAddChild(typeKey, 1);

  // The sub-layers of all layers become one list from top to bottom, which every hole walks anew.
  // The pointers lead into the setting, which must not change during the call.
  std::vector<const TAccumulateSoilSub*> pieces;
  for (const TAccumulateSoil& soil : data.rock_soils)
    for (const TAccumulateSoilSub& sub : soil.subs) pieces.push_back(&sub);

  TAccumulateBoringRow working;
  working.boring_index = boringIndex;

  for (std::size_t e = 0; e < data.borings.size(); ++e) {
    const TAccumulateBoring& entry = data.borings[e];
    working.entry_index = static_cast<int>(e);
    working.is_all_core = entry.is_all_core;
    // The band is fixed once from the hole's full depth, so all rows of the hole share it whatever
    // their own depth.
    working.band_index = depth_class.ClassifyDepth(typeKey, entry.Depth, entryList.entries[e].band_label);
    TAccumulateBoringTreeNode& coreNode = *typeNode.FindOrAddChild(entry.is_all_core ? 0 : 1, 2);

    TDepth segmentTop(0);
    TDepth pieceTop(0);
    std::size_t cursor = 0;
    // Sections must come in order of depth. Layers below the last section give no row, and neither
    // does a hole without sections.
    for (const TDepthIntObject& diameter : entry.pore_sizes) {
      const TDepth& segmentBottom = diameter.Depth;
      working.pore_size = diameter.Value;
      // The cursor is not reset between sections. With layers ending at 5 m and 12 m and sections
      // ending at 8 m and 12 m, the first section takes the whole first layer and 300 cm of the
      // second, and the next section takes the remaining 400 cm.
      while (cursor < pieces.size()) {
        const TAccumulateSoilSub& piece = *pieces[cursor];
        working.rock_class = piece.rock_class;
        // A piece lying wholly in one section keeps its recorded length; only a cut piece is
        // measured from depths.
        if (piece.Depth <= segmentBottom) {
          // Ends inside the section: whole when it also began inside it.
          const TFixFloat length = pieceTop >= segmentTop ? piece.length : AccumulateDistance(segmentTop, piece.Depth);
          working.lower_depth = piece.Depth;
          AddPiece(setting, working, coreNode, piece, length);
          pieceTop = piece.Depth;
          ++cursor;
          continue;
        }
        // Reaches below the section: its part inside, if any; the rest falls to the next one.
        if (pieceTop < segmentBottom) {
          // The piece's top stays at its real start through several sections, so the deeper of the
          // two tops is where this part begins. A layer from 0 to 20 m in a section from 5 to 10 m
          // gives 500.
          const TFixFloat length = pieceTop < segmentTop ? AccumulateDistance(segmentTop, segmentBottom)
                                                         : AccumulateDistance(pieceTop, segmentBottom);
          working.lower_depth = segmentBottom;
          AddPiece(setting, working, coreNode, piece, length);
        }
        // Leaves the cursor on this piece, so the next section goes on with it.
        break;
      }
      segmentTop = segmentBottom;
    }
  }
  entry_lists.push_back(std::move(entryList));
}

void TAccumulateBoringTree::AddPiece(const TBedAccumulateSettingData& setting, TAccumulateBoringRow& working,
                                     TAccumulateBoringTreeNode& coreNode, const TAccumulateSoilSub& piece,
                                     const TFixFloat& length) {
  const int firstClass = IndexOfName(setting.soil_type, piece.type1);
  // A single class, or a first share of 100 percent or more, takes the whole length in one row
  // without rounding.
  if (piece.type2.isEmpty() || piece.type1_per > 99) {
    AddRow(working, coreNode, false, firstClass, length);
    return;
  }
  const int secondClass = IndexOfName(setting.soil_type, piece.type2);
  if (length.IsNoValue()) {
    // Nothing to share: both classes get a row without a length.
    AddRow(working, coreNode, true, firstClass, length);
    AddRow(working, coreNode, false, secondClass, length);
    return;
  }
  // Rounding applies to this piece alone, so a layer cut at a diameter change is shared and
  // rounded separately in each section.
  const TAccumulateShare share = ShareAccumulateLength(length.GetValue(), piece.type1_per, firstClass, secondClass,
                                                       setting.round_num, setting.round_type);
  AddRow(working, coreNode, true, firstClass, NewAccumulateLength(share.first));
  AddRow(working, coreNode, false, secondClass, NewAccumulateLength(share.second));
}

void TAccumulateBoringTree::AddRow(TAccumulateBoringRow& working, TAccumulateBoringTreeNode& coreNode, bool continued,
                                   int classIndex, const TFixFloat& quantity) {
  working.continued = continued;
  working.class_index = classIndex;
  working.quantity = quantity;
  // The list receives a copy, so the working row can be reused for the next piece. Its boring,
  // hole, diameter and depth fields must already be set by AddBoring.
  rows.push_back(working);
  // The keys are followed in the fixed order of levels 3 to 7; NumberRows and BandValue depend on
  // these kind numbers.
  TAccumulateBoringTreeNode* node = coreNode.FindOrAddChild(working.pore_size, 3);
  node = node->FindOrAddChild(classIndex, 4);
  node = node->FindOrAddChild(working.band_index, 5);
  node = node->FindOrAddChild(working.boring_index, 6);
  node = node->FindOrAddChild(working.entry_index, 7);
  // The index is taken after the row was appended. One leaf can collect several rows, since a hole
  // may meet the same class again at the same diameter.
  node->row_indices.push_back(static_cast<int>(rows.size()) - 1);
}
