#pragma once
// The core boxes of a core photo document: each box a depth range of core with its rows of
// 1 m and the photographs taken of it; the box set with what applies to all boxes (standard
// metres, the connected pages' widths and paper, the borehole log and boring name). Boxes and
// photographs are values; copying a box copies its photographs, which share their pictures.

#include "Basicdataobject.h"
#include "Coreimagedata.h"
#include "Depthdataobject.h"

#include <QString>

#include <cstdint>
#include <vector>

class TCoreImageDepthData : public TBasicRangeDepthDataObject {
 public:
  TCoreImageDepthData() = default;
  TCoreImageDepthData(const TCoreImageDepthData&) = default;
  TCoreImageDepthData& operator=(const TCoreImageDepthData&) = default;
  ~TCoreImageDepthData() override = default;

  // Removes the photograph at the index; nothing for an index outside the list.
  void DeleteImage(std::int32_t index);
  // The index of the first adopted photograph; -1 when there is none.
  std::int32_t FindAdoptedImage() const;
  // The rows of 1 m the core takes (whole metres of the bottom less those of the top, one more
  // for a bottom with a fraction), at most MeterCount. Both depths must be set.
  std::int32_t GetRowCount() const;
  // The full-size cut-out of every photograph with a box range and no cut-out (or one of width
  // 0); photographs whose cut-out cannot be made stay without one.
  void MakeMissingCutoffs();

  bool ConnectTop = false;  // the box begins a new connected page
  std::int32_t HeadingHeight = kNoValueInt;
  std::int32_t ConnectImageNumber = kNoValueInt;
  std::int32_t MeterCount = 5;
  TDepth StartDepth;  // depth of the first 1 m row
  std::vector<TCoreImageData> Images;
};

class TCoreImageDepthList {
 public:
  TCoreImageDepthList() = default;
  TCoreImageDepthList(const TCoreImageDepthList&) = default;
  TCoreImageDepthList& operator=(const TCoreImageDepthList&) = default;
  virtual ~TCoreImageDepthList() = default;

  // Removes the box at the index; nothing for an index outside the list.
  void DeleteBox(std::int32_t index);
  // MakeMissingCutoffs of every box in order.
  void MakeMissingCutoffs();
  // Stable order by top depth, then bottom depth (an unset depth first).
  void SortBoxes();

  std::vector<TCoreImageDepthData> Boxes;
  std::int32_t StandardMeterCount = 5;
  std::int32_t ImageWidth = kNoValueInt;
  std::int32_t ReferenceWidth = kNoValueInt;  // unset: the automatic width
  std::int32_t PaperWidth = 1;                // 1 = 210 mm, 2 = 297 mm
  bool ShowDepthTab = false;
  bool TrimEnd = false;
  std::int32_t ConnectOverlap = kNoValueInt;
  QString LogFileName;
  QString BoringName;
};

// The depth as file names write it: whole metres with at least three digits, then, when it
// has a fraction, "." and its whole centimetres with two (12.34 m "012.34", 5 m "005").
QString DepthNameText(const TDepth& depth);
// The depth raised to whole metres away from zero (12.34 m gives 13 m, -1.5 m gives -2 m); a
// whole or unset depth unchanged.
TDepth CeilDepthToMeter(const TDepth& depth);
