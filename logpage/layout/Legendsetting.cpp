/*
 * Builds the legend's item list from a fixed caption table and moves its two flags to and from
 * JSON. The constructor fills the list through ResetItems, ReadJson and WriteJson pass the list
 * by, and IsLegendItemOn answers from whatever the list holds at the time.
 */
#include "Legendsetting.h"

#include "Zrjson.h"

#include <array>
#include <string_view>

using namespace Qt::Literals::StringLiterals;

namespace {

// The index is the item kind. The array takes its size from kLegendItemCount: a caption too many
// does not compile, one too few leaves an empty caption at the end.
constexpr std::array<std::u16string_view, kLegendItemCount> kLegendCaptions = {
    u"地質・土質図模様",         // 0
    u"  拡張分類",               // 1 (shown indented under item 0)
    u"断層・破砕帯",             // 2
    u"相対稠度・相対密度",       // 3
    u"硬軟区分判定表",           // 4
    u"コア形状区分判定表",       // 5
    u"割れ目の状態判定表",       // 6
    u"風化の程度判定表",         // 7
    u"変質の程度判定表",         // 8
    u"破砕度判定表",             // 9
    u"岩級区分判定表",           // 10
    u"地下水位",                 // 11
    u"コアチューブ・ビット",     // 12
    u"試料採取方法",             // 13
    u"室内試験",                 // 14
    u"孔径孔壁保護の種類",       // 15
    u"地下水検層",               // 16
    u"保孔管",                   // 17
    u"計測機器",                 // 18
    u"孔壁保護",                 // 19
    u"削孔水",                   // 20
};

}  // namespace

TLegendSetting::TLegendSetting() { ResetItems(); }

void TLegendSetting::ResetItems() {
  items.clear();
  items.reserve(kLegendCaptions.size());
  for (std::int32_t kind = 0; kind < kLegendItemCount; ++kind)
    items.push_back({kind, true, QStringView(kLegendCaptions[static_cast<std::size_t>(kind)]).toString()});
}

bool TLegendSetting::ReadJson(const TZrJsonObject* json) {
  if (!json) return true;
  // Both flags are read before either is stored, so a throw on the second leaves the first as it
  // was.
  const bool readShow = json->ReadBoolean(u"show"_s, show);
  const bool readToOtherPage = json->ReadBoolean(u"to_other_page"_s, to_other_page);
  show = readShow;
  to_other_page = readToOtherPage;
  return true;
}

bool TLegendSetting::WriteJson(TZrJsonObject* json) const {
  if (!json) return false;
  json->Add(NewJsonBoolean(u"show"_s, show));
  json->Add(NewJsonBoolean(u"to_other_page"_s, to_other_page));
  return true;
}

bool IsLegendItemOn(const TLegendSetting& legend, std::int32_t kind) {
  for (const TLegendItem& item : legend.items)
    if (item.kind == kind) return item.show;
  return false;
}
