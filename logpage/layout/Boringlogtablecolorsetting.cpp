/*
 * Builds, stores and searches an ordered list that pairs a rock-class symbol with a fill colour.
 * The list comes either from the rows of the first table, where every entry starts white, or from
 * a JSON array; the default colours are then matched by symbol and position. White is also the
 * answer for an unknown symbol, so a lookup has no separate not-found result.
 */
#include "Boringlogtablecolorsetting.h"

#include "Varennumutil.h"
#include "Boringlogtable.h"
#include "Zrjson.h"

#include <memory>

using namespace Qt::Literals::StringLiterals;

bool TBoringLogTableColorSetting::ResetFromTable(const QList<TExtraTable>& tables) {
  Items.clear();
  if (tables.isEmpty()) return false;
  for (const TExtraTableRow& row : tables.first().Rows) Items.append({row.Code, row.Symbol, 0xFFFFFF});
  return true;
}

bool TBoringLogTableColorSetting::ReadJson(const TZrJsonObject* parent) {
  if (!parent) return false;
  const TZrJsonArray* sets = parent->ReadArray(u"sets"_s);
  if (!sets) {
    Items.clear();
    return false;
  }
  QList<TBoringLogTableColorItem> read;
  for (int i = 0; i < sets->Count(); ++i) {
    const TZrJsonObject* element = sets->ObjectAt(i);
    if (!element) continue;
    TBoringLogTableColorItem item;
    item.code = element->ReadInteger(u"code"_s, kNoValueInt);
    if (item.code == kNoValueInt) continue;
    item.symbol = element->ReadString(u"symbol"_s, QString());
    // JSON integers are signed here; WriteJson casts the other way, so the colour bits survive a
    // round trip.
    item.color = static_cast<std::uint32_t>(element->ReadInteger(u"color"_s, 0xFFFFFF));
    read.append(item);
  }
  Items = read;
  return true;
}

bool TBoringLogTableColorSetting::WriteJson(TZrJsonObject* parent) const {
  if (!parent) return false;
  auto sets = std::make_shared<TZrJsonArray>(u"sets"_s);
  for (const TBoringLogTableColorItem& item : Items) {
    TZrJsonObject* element = sets->AddObject(QString());
    element->Add(NewJsonInteger(u"code"_s, item.code));
    element->Add(NewJsonString(u"symbol"_s, item.symbol));
    element->Add(NewJsonInteger(u"color"_s, static_cast<std::int32_t>(item.color)));
  }
  parent->Add(sets);
  return true;
}

std::uint32_t TBoringLogTableColorSetting::FindColor(const QString& symbol) const {
  for (const TBoringLogTableColorItem& item : Items)
    if (item.symbol == symbol) return item.color;
  return 0xFFFFFF;
}

void TBoringLogTableColorSetting::SetDefaultRockClassColors() {
  if (Items.size() < 4) return;
  // k is the index where "B" must stand. For A, A, B, CH, CM, CL, D it is 2: entries 2 to 5 take
  // the four run colours and entry 6 the one for "D".
  qsizetype k = 0;
  if (Items[0].symbol == u"A"_s) {
    k = 1;
    if (Items[1].symbol == u"A"_s) k = 2;
  }
  static const QString kRun[4] = {u"B"_s, u"CH"_s, u"CM"_s, u"CL"_s};
  static const std::uint32_t kColors[4] = {0xFF3F00, 0x3FFF00, 0x00FFFF, 0x00BFFF};
  if (k + 4 > Items.size()) return;
  for (int i = 0; i < 4; ++i)
    if (Items[k + i].symbol != kRun[i]) return;
  // Colouring begins only after all four symbols matched, so a partial run changes nothing.
  for (int i = 0; i < 4; ++i) Items[k + i].color = kColors[i];
  if (k + 4 < Items.size() && Items[k + 4].symbol == u"D"_s) Items[k + 4].color = 0xBF00FF;
}
