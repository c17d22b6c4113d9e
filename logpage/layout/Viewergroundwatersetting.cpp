/*
 * Stores the groundwater column's settings as JSON, repairs an unusable value range on reading,
 * and shares the column width between range part and graph.
 */
#include "Viewergroundwatersetting.h"

#include "Layoutwidth.h"
#include "Zrjson.h"

using namespace Qt::Literals::StringLiterals;

bool TViewerGroundwaterSetting::ReadJson(const TZrJsonObject* json) {
  if (!json) return false;
  TViewerGroundwaterSetting read = *this;
  read.show = json->ReadBoolean(u"show"_s, read.show);
  read.width = ReadLayoutLength(*json, u"width"_s, read.width);
  read.graph_width = ReadLayoutLength(*json, u"graph_width"_s, read.graph_width);
  read.range_width = ReadLayoutLength(*json, u"range_width"_s, read.range_width);
  read.min_value = json->ReadInteger(u"min_value"_s, read.min_value);
  read.max_value = json->ReadInteger(u"max_value"_s, read.max_value);
  read.grid_color = json->ReadInteger(u"grid_color"_s, read.grid_color);
  // The check waits until both limits are read, since one key alone can upset the pair: a stored
  // minimum of 30000 with no maximum meets the current 25000, and both are reset. Equal limits are
  // reset too.
  if (read.min_value >= read.max_value) {
    read.min_value = 10;
    read.max_value = 25000;
  }
  *this = read;
  return true;
}

bool TViewerGroundwaterSetting::WriteJson(TZrJsonObject* json) const {
  if (!json) return false;
  json->Add(NewJsonBoolean(u"show"_s, show));
  json->Add(NewJsonInteger(u"width"_s, width));
  json->Add(NewJsonInteger(u"graph_width"_s, graph_width));
  json->Add(NewJsonInteger(u"range_width"_s, range_width));
  json->Add(NewJsonInteger(u"min_value"_s, min_value));
  json->Add(NewJsonInteger(u"max_value"_s, max_value));
  json->Add(NewJsonInteger(u"grid_color"_s, grid_color));
  return true;
}

void TViewerGroundwaterSetting::Resize(std::int32_t newWidth) {
  const std::int32_t oldWidth = width;
  width = newWidth;
  // An old width of 0 gives no ratio and would divide by zero, so the range part then stays as it
  // is.
  if (oldWidth != 0) range_width = ScaleLayoutWidth(range_width, newWidth, oldWidth);
  // Going from 4500 to 9000, a range part of 800 becomes 1600 and the graph gets the remaining
  // 7400.
  graph_width = LayoutWidthOf(std::int64_t(newWidth) - range_width);
}

void TViewerGroundwaterSetting::UpdateWidth() { width = LayoutWidthOf(std::int64_t(range_width) + graph_width); }
