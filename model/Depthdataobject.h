#pragma once
// Items of a borehole log positioned by depth: at one depth, or over a range whose lower end
// (the bottom depth) is the inherited depth and whose upper end (the top depth) is added.
// Lists sort ascending by the depth (by the bottom for ranges); an item without a depth sorts
// before every item with one.

#include <QString>

#include <cstdint>

#include "Basicdataobject.h"

class TBasicDepthDataObject {
 public:
  TBasicDepthDataObject() = default;
  TBasicDepthDataObject(const TBasicDepthDataObject&) = default;
  TBasicDepthDataObject& operator=(const TBasicDepthDataObject&) = default;
  virtual ~TBasicDepthDataObject() = default;

  // Depth order (TFixFloat::Compare on the depths).
  bool operator<(const TBasicDepthDataObject& other) const { return Depth < other.Depth; }
  // Same depth by value.
  bool operator==(const TBasicDepthDataObject& other) const { return Depth == other.Depth; }

  TDepth Depth;  // no value after construction
};

class TDepthTextObject : public TBasicDepthDataObject {
 public:
  TDepthTextObject() = default;
  TDepthTextObject(const TDepthTextObject&) = default;
  TDepthTextObject& operator=(const TDepthTextObject&) = default;
  TDepthTextObject(TDepthTextObject&&) = default;
  TDepthTextObject& operator=(TDepthTextObject&&) = default;
  ~TDepthTextObject() override = default;

  QString Text;
};

class TDepthIntObject : public TBasicDepthDataObject {
 public:
  TDepthIntObject() = default;
  TDepthIntObject(const TDepthIntObject&) = default;
  TDepthIntObject& operator=(const TDepthIntObject&) = default;
  ~TDepthIntObject() override = default;

  std::int32_t Value = 0;
};

class TBasicRangeDepthDataObject : public TBasicDepthDataObject {
 public:
  TBasicRangeDepthDataObject() = default;
  TBasicRangeDepthDataObject(const TBasicRangeDepthDataObject&) = default;
  TBasicRangeDepthDataObject& operator=(const TBasicRangeDepthDataObject&) = default;
  ~TBasicRangeDepthDataObject() override = default;

  // The inherited Depth is the lower end (bottom) of the range; this is the upper end (top),
  // 0.00000 m after construction.
  TDepth UpperDepth{0};
};

class TRangeDepthTextObject : public TBasicRangeDepthDataObject {
 public:
  TRangeDepthTextObject() = default;
  TRangeDepthTextObject(const TRangeDepthTextObject&) = default;
  TRangeDepthTextObject& operator=(const TRangeDepthTextObject&) = default;
  TRangeDepthTextObject(TRangeDepthTextObject&&) = default;
  TRangeDepthTextObject& operator=(TRangeDepthTextObject&&) = default;
  ~TRangeDepthTextObject() override = default;

  QString Text;
};

class TRangeDepthIntObject : public TBasicRangeDepthDataObject {
 public:
  TRangeDepthIntObject() = default;
  TRangeDepthIntObject(const TRangeDepthIntObject&) = default;
  TRangeDepthIntObject& operator=(const TRangeDepthIntObject&) = default;
  ~TRangeDepthIntObject() override = default;

  std::int32_t Value = 0;
};
