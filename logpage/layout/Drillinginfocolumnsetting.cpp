/*
 * Keeps the switches, unit and widths of a column whose shown sub-columns all share one width.
 * ShownColumnCount links the switches to the widths: SetWidth divides a total by it and
 * UpdateWidth multiplies by it. Flipping a switch recomputes neither width, so one of the two has
 * to be called afterwards to bring them back into step.
 */
#include "Drillinginfocolumnsetting.h"

#include "Layoutwidth.h"
#include "Zrjson.h"

using namespace Qt::Literals::StringLiterals;

bool TDrillingInfoColumnSetting::ReadJson(const TZrJsonObject* json) {
  if (!json) return false;
  // The reads below can throw, so they fill a copy that replaces this object only after the last
  // one has succeeded.
  TDrillingInfoColumnSetting read = *this;
  read.show_date = json->ReadBoolean(u"show_date"_s, read.show_date);
  read.show_speed = json->ReadBoolean(u"show_speed"_s, read.show_speed);
  read.show_pore_size_protection = json->ReadBoolean(u"show_pore_size_protection"_s, read.show_pore_size_protection);
  read.show_tube_and_bit = json->ReadBoolean(u"show_tube_and_bit"_s, read.show_tube_and_bit);
  read.show_pressure = json->ReadBoolean(u"show_pressure"_s, read.show_pressure);
  read.show_rotation = json->ReadBoolean(u"show_rotation"_s, read.show_rotation);
  read.show_source_pressure = json->ReadBoolean(u"show_source_pressure"_s, read.show_source_pressure);
  read.show_source_volumne = json->ReadBoolean(u"show_source_volumne"_s, read.show_source_volumne);
  read.show_drai_volume = json->ReadBoolean(u"show_drai_volume"_s, read.show_drai_volume);
  read.use_short_name = json->ReadBoolean(u"use_short_name"_s, read.use_short_name);
  read.width = ReadLayoutLength(*json, u"width"_s, read.width);
  read.column_width = ReadLayoutLength(*json, u"column_width"_s, read.column_width);
  read.allow_bottom_down = json->ReadBoolean(u"allow_bottom_down"_s, read.allow_bottom_down);
  // Unlike the other members, the unit does not fall back to its current value: without the key
  // the default word is "MPa", so a setting that held duKPa ends up with duMPa.
  const QString unit = json->ReadString(u"drilling_unit"_s, u"MPa"_s);
  read.drilling_unit = unit == u"kPa"_s ? duKPa : unit == u"kN"_s ? duKN : unit == u"kgf"_s ? duKgf : duMPa;
  *this = read;
  return true;
}

bool TDrillingInfoColumnSetting::WriteJson(TZrJsonObject* json) const {
  if (!json) return false;
  json->Add(NewJsonBoolean(u"show_date"_s, show_date));
  json->Add(NewJsonBoolean(u"show_speed"_s, show_speed));
  json->Add(NewJsonBoolean(u"show_pore_size_protection"_s, show_pore_size_protection));
  json->Add(NewJsonBoolean(u"show_tube_and_bit"_s, show_tube_and_bit));
  json->Add(NewJsonBoolean(u"show_pressure"_s, show_pressure));
  json->Add(NewJsonBoolean(u"show_rotation"_s, show_rotation));
  json->Add(NewJsonBoolean(u"show_source_pressure"_s, show_source_pressure));
  json->Add(NewJsonBoolean(u"show_source_volumne"_s, show_source_volumne));
  json->Add(NewJsonBoolean(u"show_drai_volume"_s, show_drai_volume));
  json->Add(NewJsonBoolean(u"use_short_name"_s, use_short_name));
  json->Add(NewJsonInteger(u"width"_s, width));
  json->Add(NewJsonInteger(u"column_width"_s, column_width));
  json->Add(NewJsonBoolean(u"allow_bottom_down"_s, allow_bottom_down));
  // A value outside the enumeration is written as "MPa", so the file only ever gets a word that
  // ReadJson maps back to a unit.
  json->Add(NewJsonString(u"drilling_unit"_s, drilling_unit == duKPa ? u"kPa"_s
                                              : drilling_unit == duKN ? u"kN"_s
                                              : drilling_unit == duKgf ? u"kgf"_s
                                                                       : u"MPa"_s));
  return true;
}

std::int32_t TDrillingInfoColumnSetting::ShownColumnCount() const {
  std::int32_t count = 0;
  // A new sub-column switch has to be added to this list, or both width calculations ignore it.
  // use_short_name is left out because it takes up no room of its own.
  for (bool shown : {show_date, show_speed, show_pore_size_protection, show_tube_and_bit, show_pressure,
                     show_rotation, show_source_pressure, show_source_volumne, show_drai_volume})
    if (shown) ++count;
  return count;
}

void TDrillingInfoColumnSetting::SetWidth(std::int32_t newWidth) {
  const std::int32_t count = ShownColumnCount();
  width = newWidth;
  // The divisor 1 avoids a division by zero when nothing is shown; column_width then becomes the
  // whole newWidth. The truncation rest stays in width alone: with three sub-columns shown, 1000
  // gives a column_width of 333, and a later UpdateWidth turns the width into 999.
  column_width = newWidth / (count == 0 ? 1 : count);
}

void TDrillingInfoColumnSetting::UpdateWidth() {
  // Widening before the multiplication keeps the product from overflowing 32 bits.
  width = LayoutWidthOf(std::int64_t(column_width) * ShownColumnCount());
}
