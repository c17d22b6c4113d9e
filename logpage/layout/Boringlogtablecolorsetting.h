#pragma once
// The colours of the rock classes: one entry per row of the document's rock-class table with
// the row's code, its symbol and the fill colour of cells showing that symbol. Stored as the
// array "sets" inside the layout's "rock_class_color_setting" (and in Quicklog's settings).

#include <QList>
#include <QString>

#include <cstdint>

class TExtraTable;
class TZrJsonObject;

class TBoringLogTableColorItem {
 public:
  std::int32_t code = 0;
  QString symbol;
  std::uint32_t color = 0xFFFFFF;  // 0x00BBGGRR; white: the cell is not painted

  bool operator==(const TBoringLogTableColorItem&) const = default;
};

class TBoringLogTableColorSetting {
 public:
  QList<TBoringLogTableColorItem> Items;

  // The rows of the first table (code, symbol, white); false, the list empty, when there is no
  // table. A first table without rows gives an empty list and true.
  bool ResetFromTable(const QList<TExtraTable>& tables);
  // The entries of the parent's array "sets" in place of the list. False without a parent
  // (list unchanged) or without the array (list empty). Elements without a code (or with the
  // no-value mark) and elements that are no object are skipped. A member of the wrong kind
  // throws the JSON model's exception and leaves the list as it was.
  bool ReadJson(const TZrJsonObject* parent);
  // The array "sets", one object per entry ("code", "symbol", "color"); false without a parent.
  bool WriteJson(TZrJsonObject* parent) const;
  // The colour of the first entry with exactly that symbol; white when none has it.
  std::uint32_t FindColor(const QString& symbol) const;
  // The standard colours for a run "B", "CH", "CM", "CL" (and a "D" after it) behind at most
  // two leading "A" entries; any other list is left as it is.
  void SetDefaultRockClassColors();

  bool operator==(const TBoringLogTableColorSetting&) const = default;
};
