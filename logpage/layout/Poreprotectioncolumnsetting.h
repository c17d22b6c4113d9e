#pragma once
// The hole-diameter and wall-protection column ("pore_protection"): hole diameter, protection
// method and reason sub-columns. Stored as the object "pore_protection" of the layout file.

#include <cstdint>

class TZrJsonObject;

class TPoreProtectionColumnSetting {
 public:
  std::int32_t width = 0;
  std::int32_t pore_width = 600;
  std::int32_t protection_method_width = 600;
  std::int32_t reason_width = 800;

  // The four widths over the current values (an absent key keeps its value); false, changing
  // nothing, without an object. A member of the wrong kind throws the JSON model's exception
  // and leaves the setting as it was.
  bool ReadJson(const TZrJsonObject* json);
  // "width", "pore_width", "protection_method_width", "reason_width"; false without an object.
  bool WriteJson(TZrJsonObject* json) const;

  // width := newWidth; the reason takes what the two other sub-columns leave, negative
  // included.
  void SetWidth(std::int32_t newWidth);
  // width := the sum of the three sub-widths.
  void UpdateWidth();

  bool operator==(const TPoreProtectionColumnSetting&) const = default;
};
