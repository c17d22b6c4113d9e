/*
 * Maps raw depths and lengths to paper units by integer division by Scale, which must therefore
 * never be 0, and turns values into text that stays empty for the no-value marks.
 */
#include "Drawlogcommon.h"

#include "Varennumutil.h"

int TDrawLogCommon::DepthToY(const TDepth& depth, bool clip) {
  // TFixFloat's order counts an unset left side as less than anything.
  if (clip && (BottomDepth.IsNoValue() || BottomDepth < depth)) return LogBottomY;
  // At Scale 100 a raw depth of 12345 gives y 123; the remainder is dropped.
  return depth.GetValue() / Scale;
}

int TDrawLogCommon::DivByScale(const TDepth& depth) { return depth.GetValue() / Scale; }

bool TDrawLogCommon::IsBelowLogBottom(int y) { return y >= LogBottomY; }

int TDrawLogCommon::ToPaper(int length) { return length / Scale; }

int TDrawLogCommon::PickBySize(int small, int large) { return PageSize == 1 ? small : large; }

QString TDrawLogCommon::IntText(int value) {
  if (value == -1 || value == kNoValueInt) return QString();
  return QString::number(value);
}

QString TDrawLogCommon::NumberText(int decimals, const TFixFloat& value) {
  if (value.GetValue() == -1) return QString();
  return value.FormatDecimals(decimals);
}
