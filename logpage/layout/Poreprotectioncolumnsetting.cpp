/*
 * Moves the four widths of the column between memory and JSON, and keeps total and sub-columns in
 * step: SetWidth works from the total inwards, UpdateWidth from the parts outwards.
 */
#include "Poreprotectioncolumnsetting.h"

#include "Layoutwidth.h"
#include "Zrjson.h"

using namespace Qt::Literals::StringLiterals;

bool TPoreProtectionColumnSetting::ReadJson(const TZrJsonObject* json) {
  if (!json) return false;
  // Reading goes into a copy, so an exception halfway leaves this object untouched.
  TPoreProtectionColumnSetting read = *this;
  read.width = ReadLayoutLength(*json, u"width"_s, read.width);
  read.pore_width = ReadLayoutLength(*json, u"pore_width"_s, read.pore_width);
  read.protection_method_width = ReadLayoutLength(*json, u"protection_method_width"_s, read.protection_method_width);
  read.reason_width = ReadLayoutLength(*json, u"reason_width"_s, read.reason_width);
  *this = read;
  return true;
}

bool TPoreProtectionColumnSetting::WriteJson(TZrJsonObject* json) const {
  if (!json) return false;
  json->Add(NewJsonInteger(u"width"_s, width));
  json->Add(NewJsonInteger(u"pore_width"_s, pore_width));
  json->Add(NewJsonInteger(u"protection_method_width"_s, protection_method_width));
  json->Add(NewJsonInteger(u"reason_width"_s, reason_width));
  return true;
}

void TPoreProtectionColumnSetting::SetWidth(std::int32_t newWidth) {
  width = newWidth;
  // The subtraction runs in 64 bits so extreme widths cannot overflow; with 600 and 600 taken, a
  // new width of 2000 leaves 800.
  reason_width = LayoutWidthOf(std::int64_t(newWidth) - pore_width - protection_method_width);
}

void TPoreProtectionColumnSetting::UpdateWidth() {
  width = LayoutWidthOf(std::int64_t(pore_width) + protection_method_width + reason_width);
}
