#pragma once
// The part of the page drawer that every page part and column renderer reads: the scale, the
// page-size flag, where the log area lies on the page, how large the page is, where the log
// ends, and the conversion of a depth into a paper y (0.01 mm from the log top).

#include "Basicdataobject.h"

#include <QString>

class TZrDrawIF;

class TDrawLogCommon {
 public:
  TDrawLogCommon() = default;
  TDrawLogCommon(const TDrawLogCommon&) = delete;
  TDrawLogCommon& operator=(const TDrawLogCommon&) = delete;
  virtual ~TDrawLogCommon() = default;

  // The y of a depth from the log top: raw value / Scale, truncated toward zero. With clip on,
  // a depth below BottomDepth (or any depth while BottomDepth is unset) gives LogBottomY.
  // Undefined for an unset depth: callers test it first.
  virtual int DepthToY(const TDepth& depth, bool clip);
  // The same division without the clip test.
  virtual int DivByScale(const TDepth& depth);
  // y at or below the log bottom.
  virtual bool IsBelowLogBottom(int y);
  // A length in 0.00001 m on paper.
  virtual int ToPaper(int length);
  // The value for the 210 mm page (PageSize 1) first, that for the 297 mm page second.
  virtual int PickBySize(int small, int large);
  // Empty for -1 and the unset mark, else the decimal text.
  virtual QString IntText(int value);
  // Empty when the raw value is -1 or unset, else the value with the given decimals.
  virtual QString NumberText(int decimals, const TFixFloat& value);

  int Scale = 100;
  int PageSize = 2;                // 1: 210 mm wide, 2: 297 mm wide
  TZrDrawIF* DrawIF = nullptr;     // the drawer's facade; not owned here
  int DataBottomY = 0;
  TDepth BottomDepth;              // unset until the depth range is computed
  int LogLeft = 0;
  int LogTop = 0;
  int LogWidth = 0;
  int PageWidth = 29700;
  int PageHeight = 41000;
  int LogBottomY = 0;
  int HeaderHeight = 0;
  int HeaderTop = 0;
  int LegendHeight = 0;
  int LegendLayout = 0;
};
