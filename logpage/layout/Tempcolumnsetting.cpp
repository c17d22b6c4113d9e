/*
 * Keeps a built-in column together with its add-on columns and writes them out as one ordered run.
 */
#include "Tempcolumnsetting.h"

bool TTempColumnSetting::HoldsAddon(std::int32_t id) const {
  for (const TColumnSetting& added : addon_columns)
    if (added.addon && added.addon->id == id) return true;
  return false;
}

void TTempColumnSetting::AppendColumns(std::vector<TColumnSetting>& destination) const {
  destination.push_back(column);
  std::int32_t previous = 0;
  // Each pass picks the smallest id above the previous one, so ids 7, 3, 7 give 3, then the first
  // 7. Starting from 0 leaves out ids of 0 or less.
  for (std::size_t pass = 0; pass < addon_columns.size(); ++pass) {
    const TColumnSetting* next = nullptr;
    for (const TColumnSetting& added : addon_columns) {
      if (!added.addon) continue;
      const std::int32_t id = added.addon->id;
      if (id <= previous || id >= kAddonColumnIdLimit) continue;
      if (next == nullptr || id < next->addon->id) next = &added;
    }
    if (next == nullptr) return;
    destination.push_back(*next);
    previous = next->addon->id;
  }
}
