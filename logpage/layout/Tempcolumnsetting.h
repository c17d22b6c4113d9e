#pragma once
// One built-in column of a column list with the add-on columns drawn directly after it: the
// working entry with which a saved column list is regrouped around its built-in columns.

#include "Columnsetting.h"

#include <cstdint>
#include <vector>

// Add-on ids at or above this mark are never appended.
inline constexpr std::int32_t kAddonColumnIdLimit = 251658239;

class TTempColumnSetting {
 public:
  // A copy of the built-in column, no add-on columns yet.
  explicit TTempColumnSetting(const TColumnSetting& builtIn) : column(builtIn) {}
  TTempColumnSetting(const TTempColumnSetting&) = default;
  TTempColumnSetting& operator=(const TTempColumnSetting&) = default;
  virtual ~TTempColumnSetting() = default;

  TColumnSetting column;
  std::vector<TColumnSetting> addon_columns;  // each holds its descriptor

  // True when an add-on column of the id is held already.
  bool HoldsAddon(std::int32_t id) const;
  // Appends the built-in column, then its add-on columns in strictly ascending id order below
  // kAddonColumnIdLimit; of two columns with one id only the first goes.
  void AppendColumns(std::vector<TColumnSetting>& destination) const;
};
