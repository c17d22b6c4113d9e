/*
 * Stores one graph column's settings as JSON and divides its width between depth part and graph
 * area. ReadJson takes the three widths as they are stored; only Resize and UpdateWidth relate
 * them to each other.
 */
#include "Viewerblanksetting.h"

#include "Layoutwidth.h"
#include "Zrjson.h"

using namespace Qt::Literals::StringLiterals;

bool TViewerBlankSetting::ReadJson(const TZrJsonObject* json) {
  if (!json) return false;
  TViewerBlankSetting read = *this;
  read.show = json->ReadBoolean(u"show"_s, read.show);
  read.width = ReadLayoutLength(*json, u"width"_s, read.width);
  read.depth_width = ReadLayoutLength(*json, u"depth_width"_s, read.depth_width);
  read.graph_width = ReadLayoutLength(*json, u"graph_width"_s, read.graph_width);
  read.grid_color = json->ReadInteger(u"grid_color"_s, read.grid_color);
  *this = read;
  return true;
}

bool TViewerBlankSetting::WriteJson(TZrJsonObject* json) const {
  if (!json) return false;
  json->Add(NewJsonBoolean(u"show"_s, show));
  json->Add(NewJsonInteger(u"width"_s, width));
  json->Add(NewJsonInteger(u"depth_width"_s, depth_width));
  json->Add(NewJsonInteger(u"graph_width"_s, graph_width));
  json->Add(NewJsonInteger(u"grid_color"_s, grid_color));
  return true;
}

void TViewerBlankSetting::Resize(std::int32_t newWidth) {
  // The old width must be saved before it is overwritten, as it is the divisor of the scaling.
  const std::int32_t oldWidth = width;
  width = newWidth;
  if (oldWidth != 0) depth_width = ScaleLayoutWidth(depth_width, newWidth, oldWidth);
  // The graph takes the remainder, so truncation loses nothing: from 6000 to 3000, a depth part of
  // 700 becomes 350 and the graph 2650.
  graph_width = LayoutWidthOf(std::int64_t(newWidth) - depth_width);
}

void TViewerBlankSetting::UpdateWidth() { width = LayoutWidthOf(std::int64_t(depth_width) + graph_width); }
