#pragma once
// The take-off record of one boring log file: only what the quantities need (header values,
// layers with their sub-layers and ground classes, holes with their diameters, SPT rows,
// in-situ tests, samplings with their laboratory tests, fault zones), in a form the user
// corrects by hand. Field names are the keys of the take-off file.
//
// Every list is a vector of values: copying a record copies every element, and a copy shares
// nothing with its source. Items keep the depth bases of the model:
//   range items     Depth is lower_depth (orders the items), UpperDepth is upper_depth,
//                   Text is the item's text (rock_soil, site_test)
//   sub-layers      Depth is lower_depth
//   holes           Depth is length (the hole bottom), Value is number
//   diameters       Depth is lower_depth of a diameter section, Value its pore_size in mm
//
// Thickness of a sub-layer: whole centimetres between its two boundaries, each boundary cut
// to whole millimetres first and the difference divided by ten toward zero (12.34567 m below
// 10.00000 m is 2.34 m). It is always derived from the depths, never taken as stored.

#include <QString>

#include <cstdint>
#include <vector>

#include "Basicdataobject.h"
#include "Coreevaluationdata.h"
#include "Depthdataobject.h"
#include "Rocksoil.h"

// accumulate_type: the take-off class of a boring; any value but soil and rock counts as other.
inline constexpr std::int32_t kAccumulateTypeSoil = 0;
inline constexpr std::int32_t kAccumulateTypeRock = 1;
inline constexpr std::int32_t kAccumulateTypeOther = 9;

// particle_size_test_type of a laboratory test; only the particle-size test sets one.
inline constexpr std::int32_t kParticleSizeNotSet = 0;
inline constexpr std::int32_t kParticleSizeIndiscriminate = 1;
inline constexpr std::int32_t kParticleSizeSedimentation = 2;
inline constexpr std::int32_t kParticleSizeSieve = 3;
inline constexpr std::int32_t kParticleSizeTogether = 4;

// A thickness: two decimals, one unit one centimetre.
inline TFixFloat NewAccumulateLength(std::int32_t centimetres = kNoValueInt) {
  return TFixFloat(2, centimetres, kKindTFixFloat);
}

// The thickness from boundary `upper` down to boundary `lower`; both must have values.
TFixFloat AccumulateThickness(const TDepth& upper, const TDepth& lower);

// One sub-layer, from the boundary above it (the layer's top or the sub-layer before) down to
// its own Depth.
class TAccumulateSoilSub : public TBasicDepthDataObject {
 public:
  TAccumulateSoilSub();
  TAccumulateSoilSub(const TAccumulateSoilSub&) = default;
  TAccumulateSoilSub& operator=(const TAccumulateSoilSub&) = default;
  ~TAccumulateSoilSub() override;

  TFixFloat length = NewAccumulateLength();  // derived from the depths
  QString type1;                             // first ground class (a name of the ground-class list)
  QString type2;                             // second ground class; empty for one class
  std::int32_t type1_per = 100;              // share of type1 in per cent
  QString rock_class;                        // rock mass class
};

// One layer with its sub-layers; no sub-layers means the layer is not divided. When there are
// sub-layers they cover the layer: ordered by depth, the last one ending at the layer's Depth.
class TAccumulateSoil : public TRangeDepthTextObject {
 public:
  TAccumulateSoil();
  TAccumulateSoil(const TAccumulateSoil&) = default;
  TAccumulateSoil& operator=(const TAccumulateSoil&) = default;
  ~TAccumulateSoil() override;

  // UpperDepth := upper, Depth := lower; the sub-layers stay as they are.
  void SetRange(const TDepth& upper, const TDepth& lower);

  // 1 one classification, 2 and 3 two (the kind of the source layer's first rock-class list).
  std::int32_t group_code = 1;
  TRockClassEntry class1;
  TRockClassEntry class2;  // meaningful only with group_code 2 or 3
  std::vector<TAccumulateSoilSub> subs;
  TDepth org_depth;  // the source layer's bottom in the boring log when it was taken
};

// One hole: the first of a record is the main hole, the others additional holes.
class TAccumulateBoring : public TDepthIntObject {
 public:
  TAccumulateBoring();
  TAccumulateBoring(const TAccumulateBoring&) = default;
  TAccumulateBoring& operator=(const TAccumulateBoring&) = default;
  ~TAccumulateBoring() override;

  // pore_sizes by depth (unstable: equal depths in no defined order).
  void SortPoreSizes();

  bool is_all_core = false;
  std::vector<TDepthIntObject> pore_sizes;  // by depth; the last one's depth is the hole's length
};

class TAccumulateSPT : public TRangeDepthTextObject {
 public:
  TAccumulateSPT();
  TAccumulateSPT(const TAccumulateSPT&) = default;
  TAccumulateSPT& operator=(const TAccumulateSPT&) = default;
  ~TAccumulateSPT() override;

  QString accumulate_soil;  // a name of the SPT ground-class list
};

class TAccumulateSiteTest : public TRangeDepthTextObject {
 public:
  TAccumulateSiteTest();
  TAccumulateSiteTest(const TAccumulateSiteTest&) = default;
  TAccumulateSiteTest& operator=(const TAccumulateSiteTest&) = default;
  ~TAccumulateSiteTest() override;

  QString accumulate_test;  // a name of the in-situ test list
};

// One laboratory test on a sample.
struct TAccumulateSampleTest {
  QString name;  // as the source gives it
  QString test;  // the standard name by which the laboratory-test store counts it
  std::int32_t particle_size_test_type = kParticleSizeNotSet;
};

class TAccumulateSampling : public TRangeDepthTextObject {
 public:
  TAccumulateSampling();
  TAccumulateSampling(const TAccumulateSampling&) = default;
  TAccumulateSampling& operator=(const TAccumulateSampling&) = default;
  ~TAccumulateSampling() override;

  QString accumulate_test;  // a name of the sampling list
  QString id;               // sample number
  bool record = true;
  std::vector<TAccumulateSampleTest> tests;
};

class TAccumulateData {
 public:
  // Every list empty but borings, which holds the main hole.
  TAccumulateData();
  TAccumulateData(const TAccumulateData&) = default;
  // Field by field; assigning a record to itself changes nothing.
  TAccumulateData& operator=(const TAccumulateData& other);
  ~TAccumulateData() = default;

  // rock_soils by lower depth, then every layer's sub-layers, then every hole's diameters;
  // the other lists keep their order.
  void Sort();

  QString org_file;               // full path of the boring log file
  double date_time_stump = 0;     // last write of that file when taken (days since 30 Dec 1899)
  std::int32_t accumulate_type = kAccumulateTypeSoil;
  QString survey;
  QString boring;
  QString address;
  std::int32_t angle = 0;         // whole degrees: 0 straight down, 180 straight up
  QString base_type;              // a name of the scaffolding list
  std::vector<TAccumulateSoil> rock_soils;
  std::vector<TAccumulateBoring> borings;
  std::vector<TAccumulateSPT> spts;
  std::vector<TAccumulateSiteTest> site_tests;
  std::vector<TAccumulateSampling> samplings;
  std::vector<TFaultFractureClass> fault_fracture;
};

// Splits the layer at the depth. The index of the sub-layer now ending at the depth (0 also
// when an undivided layer became two); -1 when the depth is not strictly inside the layer;
// -2 when a sub-layer already ends there. On -1 and -2 the layer is unchanged. The new
// sub-layer above the depth takes the classes and rock class of the one it is cut from, with
// share 100.
int SplitAccumulateSoilAt(TAccumulateSoil& soil, const TDepth& depth);
// Joins the sub-layer at the index with the one below it: the boundary at its bottom goes and
// the sub-layer below keeps its own classes, its thickness recomputed. Removing the last
// sub-layer recomputes nothing; an index outside the list does nothing.
void MergeAccumulateSoilAt(TAccumulateSoil& soil, int index);
// TAccumulateData::Sort on every record; the records keep their order.
void SortAccumulateDatas(std::vector<TAccumulateData>& datas);

// The drilled metres that lie below the last diameter record: from the deepest hole bottom of
// the record down to its deepest layer bottom, in whole centimetres as a thickness is. No value
// when the holes reach that far, or when the record has no hole bottom or no layer bottom. The
// quantities count no piece below a hole's last diameter record; this says how much that is.
TFixFloat AccumulateUncountedLength(const TAccumulateData& data);
// The note that marks such a record ("孔径記録より下 17.92m（数量に含まず）"); empty without one.
QString AccumulateUncountedNote(const TAccumulateData& data);

// The take-off item a sampling gets from its own text when it has none: the SPT sampler's
// name is its own item. Loading and reading a take-off apply this one rule, so a saved
// take-off reads back with the items it had.
void TakeSamplingItemFromText(TAccumulateSampling& sampling);
