#pragma once
// One core-box photograph of a core-photo container: the depth range of its box, where the
// core-box range lies in the photograph, the box frame and partitions, the rows of core, the
// brightness correction, the marks of the connected core-photo pages and the shooting
// information. A plain value; pixels are pixels of the photograph as taken.

#include <QString>

#include <cstdint>

#include "Basicdataobject.h"

// A rectangle of a photograph's pixels, as its four edges (right and bottom exclusive).
struct TCoreImageRect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  std::int32_t Width() const { return right - left; }
  std::int32_t Height() const { return bottom - top; }
};

class TCoreImageInfo {
 public:
  TCoreImageInfo();
  TCoreImageInfo(const TCoreImageInfo&) = default;
  TCoreImageInfo& operator=(const TCoreImageInfo&) = default;
  virtual ~TCoreImageInfo();

  // The derived row geometry from the range, frame, partition width and metres per box. An
  // inner height of 0 or less or a negative row width gives rowHeight and rowWidth 0 and keeps
  // the other derived fields. A metersPerBox of 0 or less gives rows of height 0. The sums wrap
  // in 32 bits (the no-value mark may stand in any of the fields).
  void CalcRowLayout();

  // The one-metre rows the box's depths take: whole metres of the bottom depth less those of
  // the top depth, one more when the bottom depth has a fraction, at most metersPerBox.
  std::int32_t GetRowCount() const;
  // The band of the cut-out that holds the rows: the whole range width, from half a partition
  // above the top frame margin (not above 0) to half a partition below the bottom frame margin
  // (not below the range height).
  void GetCutRect(TCoreImageRect& rect) const;

  QString fileName;  // entry name of the photograph in the container, without "org/"
  TDepth startDepth;
  TDepth topDepth;
  TDepth bottomDepth;
  std::int32_t rangeLeft = 0;
  std::int32_t rangeTop = 0;
  std::int32_t rangeRight = 0;
  std::int32_t rangeBottom = 0;
  std::int32_t rangeWidth = 0;   // rangeRight - rangeLeft
  std::int32_t rangeHeight = 0;  // rangeBottom - rangeTop
  std::int32_t frameLeft = 0;
  std::int32_t frameTop = 0;
  std::int32_t frameRight = 0;
  std::int32_t frameBottom = 0;
  std::int32_t partitionWidth = 0;
  std::int32_t metersPerBox = 5;  // rows of core, one metre each
  std::int32_t brightness = 0;    // percent
  // Derived by CalcRowLayout.
  std::int32_t rowHeight = 0;
  std::int32_t rowWidth = 0;
  std::int32_t firstRowShift = 0;
  std::int32_t leftShift = 0;
  std::int32_t rowPitch = 0;
  bool connectTop = false;  // the box starts a new connected page
  std::int32_t headingHeight = 0;
  double shotDateTime = 0.0;  // days since 30 December 1899
  QString shotPlace;
  QString weather;
  QString comment;
  double fileDateTime = 0.0;
};
