#pragma once
// The cells of each layer-text column: which list of the document a column reads and how an
// item becomes its text (layer names, English rock names, classification symbols, density and
// consistency words or symbols, ages with their gaps, core masses), and the two colour modes
// of the rock-class column. Every builder appends one column to the group.

#include "Drawjointtextcolumns.h"

#include <QString>

#include <cstdint>
#include <vector>

class TBoringLogData;
class TDensityConsistency;
class TDrawLog;
class TLogViewerSettingData;
class TRockClassEntry;
class TRockFormDatas;
class TRockSoil;

// What every builder needs: where the column stands, how deep its texts go, the edition of
// the classification symbols (300 or 400) and the standard text size.
struct TTextColumnPlace {
  std::int32_t kind = 0;
  std::int32_t x = 0;
  std::int32_t width = 0;
  TDepth limit;
  std::int32_t edition = 400;
  std::int32_t font = 8;       // standard text size
  std::int32_t name_font = 10; // layer names
};

// Types 8/14, 9/15 and 19/27.
void BuildWeatheringColumn(const TTextColumnPlace& place, const TBoringLogData& doc, TTextGroup& group);
void BuildAlterationColumn(const TTextColumnPlace& place, const TBoringLogData& doc, TTextGroup& group);
void BuildRockClassColumn(const TTextColumnPlace& place, const TBoringLogData& doc, TTextGroup& group);
// Every other text column of types 5 to 18, 23 and 28 (the document's layers for 5, its
// ages for 23 and so on); false, nothing appended, for a density or consistency column of a
// document without such items.
bool BuildLayerTextColumn(const TTextColumnPlace& place, const TBoringLogData& doc,
                          const TLogViewerSettingData& setting, TTextGroup& group);

// An add-on depth-text column (type -1): the (depth, text) pairs of the data item the owning
// add-on names for the column id, from the data add-ons, one cell per pair with a set depth
// at the standard size, down to the first below the limit. False, nothing appended, when no
// loaded add-on owns the id or the data add-ons give no list.
bool BuildAddonTextColumn(const TTextColumnPlace& place, std::int32_t columnId, const TBoringLogData& doc,
                          TTextGroup& group);

// The consistency of the item as the log's edition writes it; version is the document's.
QString ConsistencyText(const TDensityConsistency& item, std::int32_t edition, std::int32_t version);
// The relative density of the item as the edition writes it.
QString DensityText(const TDensityConsistency& item, std::int32_t edition);
// Consistency written as words of the second list (edition 300) or symbols (400).
QString ConsistencyAsText(const TDensityConsistency& item, std::int32_t edition);
// The first name (after the first) starting with a Latin letter of the rock form of the
// entry's codes, tried by kind in the priority order (rock, mrock, form, mform when empty).
bool FindEnglishRockFormName(const TRockFormDatas& forms, const TRockClassEntry& entry,
                             const std::vector<std::int32_t>& priority, QString& name);
// The English name of a layer (with a second one joined by "・" for a layer of two kinds),
// or its own name.
QString EnglishLayerName(const TRockSoil& layer, const TRockFormDatas& forms,
                         const std::vector<std::int32_t>& priority);

// "band_color": the rock-class column alone, filled over its width at the cells' own depths,
// written and ruled; the group is emptied and lowest stays.
void DrawRockClassBandColumn(TDrawLog& log, TTextGroup& group, const TBoringLogData& doc, bool measure,
                             std::int32_t& lowest);
// "partial_color": the band right of the reduced column, filled at the cells' own depths.
void DrawRockClassPartialColours(TDrawLog& log, const TTextColumn& column);
