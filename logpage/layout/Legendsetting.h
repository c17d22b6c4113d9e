#pragma once
// The legend block of a log: whether it is printed, whether on a page of its own, and which
// of its 21 items are printed. Only the two flags are stored (object "legend_setting"); the
// item flags live in memory.

#include <QString>

#include <cstdint>
#include <vector>

class TZrJsonObject;

class TLegendItem {
 public:
  std::int32_t kind = 0;  // the item number, 0 .. 20
  bool show = true;
  QString caption;

  bool operator==(const TLegendItem&) const = default;
};

// Number of legend items.
inline constexpr std::int32_t kLegendItemCount = 21;

class TLegendSetting {
 public:
  bool show = false;
  bool to_other_page = false;
  std::vector<TLegendItem> items;

  // Flags off, the 21 items all on.
  TLegendSetting();

  // The 21 items in kind order, all on, in place of whatever the list held.
  void ResetItems();
  // "show" then "to_other_page" over the current values; true, changing nothing, without an
  // object. The items are not touched. A member of the wrong kind throws the JSON model's
  // exception and leaves the block as it was.
  bool ReadJson(const TZrJsonObject* json);
  // "show" then "to_other_page"; false without an object. The items are not written.
  bool WriteJson(TZrJsonObject* json) const;

  bool operator==(const TLegendSetting&) const = default;
};

// The flag of the first item of that kind; false when no item has it.
bool IsLegendItemOn(const TLegendSetting& legend, std::int32_t kind);
