#pragma once
// The log viewer's add-ons: one entry per loaded add-on library with the slots of the exports
// the viewer calls, and the process-wide list of them. The layout settings ask the list for
// the columns the add-ons offer and hand the add-ons the "Addon" array of a layout file.
//
// Ids: every add-on reports an id base, a multiple of 256; its columns have the ids base + 0,
// base + 1, ... The owner of an id is the first add-on in list order whose base equals the id
// with its low eight bits cleared. An id below 256 is a bare column index: the base is added
// before it is handed to the add-on.
//
// Exports held here (C linkage; an empty slot is a missing export, answered as stated):
//   std::int32_t get_column_count()                                           0
//   void         get_column(std::int32_t id, TAddonColumnRecord* record)      record untouched
//   std::int32_t is_depth_text_column(std::int32_t id)                        false
//   std::int32_t get_setting(TZrJsonArray* addonArray)                        false
//   std::int32_t build_setting(TZrJsonArray* addonArray)                      false
//   std::int32_t get_data_id(std::int32_t id)                                 0
//   std::int32_t legend2(std::int32_t id, TDrawLog* log, std::int32_t x, std::int32_t y)   0
//   std::int32_t get_legend_size(std::int32_t id, TDrawLog* log, TAddonLegendSize* size) false
// Integer results count as true when they are not 0.

#include "Basicadditionalmanager.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class TDrawLog;
class TZrJsonArray;

// What an add-on tells of one of its columns. The caller owns the record.
struct TAddonColumnRecord {
  std::int32_t InsertPos = -1;  // ordinal of the built-in column it follows; below 0: not offered
  QString Name;                 // the column's caption in the layout dialogs
  std::int32_t Width210 = 0;    // width on a 210 mm page, 0.01 mm
  std::int32_t Width297 = 0;    // width on a 297 mm page, 0.01 mm
};

// The size an add-on gives of one of its legends, 0.01 mm. The caller owns the record.
struct TAddonLegendSize {
  std::int32_t Width = 0;
  std::int32_t Height = 0;
};

using TAddonGetColumnCountProc = std::int32_t (*)();
using TAddonGetColumnProc = void (*)(std::int32_t id, TAddonColumnRecord* record);
using TAddonIsDepthTextColumnProc = std::int32_t (*)(std::int32_t id);
using TAddonGetSettingProc = std::int32_t (*)(TZrJsonArray* addonArray);
using TAddonBuildSettingProc = std::int32_t (*)(TZrJsonArray* addonArray);
using TAddonGetDataIdProc = std::int32_t (*)(std::int32_t id);
using TAddonLegend2Proc = std::int32_t (*)(std::int32_t id, TDrawLog* log, std::int32_t x, std::int32_t y);
using TAddonGetLegendSizeProc = std::int32_t (*)(std::int32_t id, TDrawLog* log, TAddonLegendSize* size);

class TLogViewerAdditionalInfo : public TBasicAdditionalInfo {
 public:
  TLogViewerAdditionalInfo() = default;
  ~TLogViewerAdditionalInfo() override = default;

  // Export slots, empty until bound.
  TAddonGetSettingProc get_setting = nullptr;
  TAddonBuildSettingProc build_setting = nullptr;
  TAddonGetColumnProc get_column = nullptr;
  TAddonIsDepthTextColumnProc is_depth_text_column = nullptr;
  TAddonGetColumnCountProc get_column_count = nullptr;
  TAddonLegend2Proc legend2 = nullptr;
  TAddonGetLegendSizeProc get_legend_size = nullptr;
  TAddonGetDataIdProc get_data_id = nullptr;

  // The id handed to the add-on: the base added to an id below 256 (0 .. 255).
  std::int32_t AddonColumnId(std::int32_t id) const;
  // The number of columns the add-on offers; 0 without the export.
  std::int32_t GetColumnCount() const;
  // Lets the add-on fill the record for the column; 0, the record untouched, without the
  // export, else 1.
  std::int32_t GetColumn(std::int32_t id, TAddonColumnRecord& record) const;
  // The add-on's answer whether the column is a depth-text column; false without the export.
  bool IsDepthTextColumn(std::int32_t id) const;
  // The id of the add-on data item the column shows; 0 (none) without the export.
  std::int32_t GetDataId(std::int32_t id) const;
  // Lets the add-on draw the column's legend on the page drawer with its top-left corner at
  // (x, y); the height it took, 0 without the export.
  std::int32_t Legend2(std::int32_t id, TDrawLog* log, std::int32_t x, std::int32_t y) const;
  // Lets the add-on give the size of the column's legend; false, the record untouched,
  // without the export or when the add-on gives none.
  bool GetLegendSize(std::int32_t id, TDrawLog* log, TAddonLegendSize& size) const;
};

class TLogViewerAdditionalManager : public TBasicAdditionalManager {
 public:
  using TItemList = std::vector<std::shared_ptr<TLogViewerAdditionalInfo>>;

  // The one manager of the process, made on first use and destroyed at exit. Its list is
  // empty until the viewer's add-on host loads the registered add-ons into it.
  static TLogViewerAdditionalManager& Instance();

  std::unique_ptr<TBasicAdditionalInfo> CreateInfo() override;

  // The loaded add-ons in list order.
  int Count() const { return static_cast<int>(FItems.size()); }
  // The add-on at the index; no range check: callers keep below Count().
  TLogViewerAdditionalInfo* GetItem(int index) const { return FItems[static_cast<std::size_t>(index)].get(); }
  // The owner of the column id (see above); null when no add-on has that base.
  TLogViewerAdditionalInfo* FindByColumnId(std::int32_t id) const;

  // Hands the layout file's "Addon" array to every add-on's get_setting in list order; false
  // at the first add-on without the export or whose export answers false; true with no
  // add-ons.
  bool ReadSettings(TZrJsonArray* addonArray) const;
  // The same with build_setting: each add-on appends its members to the array.
  bool BuildSettings(TZrJsonArray* addonArray) const;

  // Test only: puts in-process add-ons (slots set to test functions) in place of the list of
  // the process-wide manager; returns the list held before.
  static TItemList ReplaceItemsForTest(TItemList items);

 protected:
  TItemList FItems;
};
