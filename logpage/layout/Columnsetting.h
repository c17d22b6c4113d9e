#pragma once
// One column of a log page: its kind, whether it is drawn, its width, the gap after it and its
// left edge, and for an add-on column (kind -1) the descriptor naming the add-on, the column
// and its widths. One element of the layout file's "columns" array.

#include <QString>

#include <cstdint>
#include <memory>

class TZrJsonObject;

// An add-on column as its add-on describes it. Shared by every copy of a column and never
// changed once shared.
class TAddonColumn {
 public:
  TAddonColumn(std::int32_t insertPos, const QString& addonName, const QString& name, std::int32_t id,
               std::int32_t width210, std::int32_t width297, bool depthTextCol);
  TAddonColumn(const TAddonColumn&) = default;
  TAddonColumn& operator=(const TAddonColumn&) = default;
  virtual ~TAddonColumn() = default;

  bool placed = false;          // run-time mark while a saved list is matched; never stored
  std::int32_t insert_pos;      // ordinal among the built-in columns of the one it follows; -1 none
  QString addon_name;
  QString name;
  std::int32_t id;              // the add-on's id base plus the column's index
  std::int32_t width_210;
  std::int32_t width_297;
  bool depth_text_col;

  // By insert position, then by id.
  bool operator<(const TAddonColumn& other) const;
  bool operator==(const TAddonColumn&) const = default;
};

class TColumnSetting {
 public:
  TColumnSetting() = default;
  // Copies share the descriptor.
  TColumnSetting(const TColumnSetting&) = default;
  TColumnSetting& operator=(const TColumnSetting&) = default;
  virtual ~TColumnSetting() = default;

  std::int32_t column_type = 0;  // TColumnType; -1 for an add-on column
  bool show = false;
  std::int32_t width = 0;
  std::int32_t space = 0;        // gap after a shown column
  std::int32_t x0 = 0;           // left edge within the column area
  std::shared_ptr<TAddonColumn> addon;

  // False without an object or for a "column_type" that is no key (nothing changes). The
  // kind, then "show", "width", "space" and "x0" over the current values. For an add-on
  // column an enabled "addon_data" with a name and an insert position gives a new descriptor;
  // its depth-text flag is the loaded add-on's answer, the file's when that add-on is not
  // loaded. Any other "addon_data" leaves the descriptor as it was.
  bool ReadJson(const TZrJsonObject* json);
  // "column_type" (the kind's key), "show", "width", "space", "x0", and for an add-on column
  // "addon_data" ({"enabled": false} without a descriptor); false without an object.
  bool WriteJson(TZrJsonObject* json) const;
  // A new shared copy of the descriptor in place of the column's; the kind is not touched.
  void SetAddon(const TAddonColumn& descriptor);

  // Descriptors compare by their contents.
  bool operator==(const TColumnSetting& other) const;
};
