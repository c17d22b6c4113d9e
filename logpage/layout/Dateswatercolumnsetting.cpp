/*
 * Reads, writes and rescales the widths of a column made of three parts side by side. Total and
 * parts are separate fields that ReadJson fills independently, so they can disagree until SetWidth
 * splits a total into parts or UpdateWidth sums the parts into the total.
 */
#include "Dateswatercolumnsetting.h"

#include "Layoutwidth.h"
#include "Zrjson.h"

using namespace Qt::Literals::StringLiterals;

bool TDatesWaterColumnSetting::ReadJson(const TZrJsonObject* json) {
  if (!json) return false;
  // Values are gathered in a copy, so an exception part way through leaves this object untouched.
  TDatesWaterColumnSetting read = *this;
  read.width = ReadLayoutLength(*json, u"width"_s, read.width);
  read.date_width = ReadLayoutLength(*json, u"date_width"_s, read.date_width);
  read.water_level_width = ReadLayoutLength(*json, u"water_level_width"_s, read.water_level_width);
  read.casing_width = ReadLayoutLength(*json, u"casing_width"_s, read.casing_width);
  *this = read;
  return true;
}

bool TDatesWaterColumnSetting::WriteJson(TZrJsonObject* json) const {
  if (!json) return false;
  json->Add(NewJsonInteger(u"width"_s, width));
  json->Add(NewJsonInteger(u"date_width"_s, date_width));
  json->Add(NewJsonInteger(u"water_level_width"_s, water_level_width));
  json->Add(NewJsonInteger(u"casing_width"_s, casing_width));
  return true;
}

void TDatesWaterColumnSetting::SetWidth(std::int32_t newWidth) {
  width = newWidth;
  date_width = water_level_width = newWidth / 3;
  // The casing takes the rounding rest: 1000 gives 333, 333 and 334.
  casing_width = LayoutWidthOf(newWidth - 2 * std::int64_t(newWidth / 3));
}

void TDatesWaterColumnSetting::UpdateWidth() {
  width = LayoutWidthOf(std::int64_t(date_width) + water_level_width + casing_width);
}
