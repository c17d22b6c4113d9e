// The groundwater flow logging sheet's store, reading sets and the integer cell reader.

#include "Soileditfrm_groundwater_class.h"

#include <QByteArray>

#include <algorithm>
#include <charconv>

TTempGroundwaterFlowDetails::~TTempGroundwaterFlowDetails() = default;

void TGroundwaterSheetData::Clear() {
  Tests.clear();
  Details.clear();
  Results.clear();
  DetailChanged = false;
  ResultChanged = false;
}

bool ReadGroundwaterCellInt(const QString& text, std::int32_t& value) {
  const QString trimmed = text.trimmed();
  if (trimmed == u"-") {
    value = 0;
    return true;
  }
  if (trimmed.isEmpty()) return false;
  for (qsizetype i = 0; i < trimmed.size(); ++i) {
    const QChar c = trimmed.at(i);
    if (!(c >= u'0' && c <= u'9') && !(i == 0 && c == u'-')) return false;
  }
  // ASCII only from here: the Latin-1 bytes are the text itself.
  const QByteArray bytes = trimmed.toLatin1();
  std::int32_t parsed = 0;
  const auto [end, ec] = std::from_chars(bytes.constData(), bytes.constData() + bytes.size(), parsed);
  if (ec != std::errc() || end != bytes.constData() + bytes.size()) return false;
  value = parsed;
  return true;
}

TTempGroundwaterFlowDetails* FindGroundwaterDetails(std::vector<TTempGroundwaterFlowDetails>& sets,
                                                    std::int32_t number) {
  const auto it = std::find_if(sets.begin(), sets.end(),
                               [number](const TTempGroundwaterFlowDetails& s) { return s.LoggingNo == number; });
  return it == sets.end() ? nullptr : &*it;
}

const TTempGroundwaterFlowDetails* FindGroundwaterDetails(const std::vector<TTempGroundwaterFlowDetails>& sets,
                                                          std::int32_t number) {
  return FindGroundwaterDetails(const_cast<std::vector<TTempGroundwaterFlowDetails>&>(sets), number);
}

QList<std::int32_t> GroundwaterTimesOf(const std::vector<TTempGroundwaterFlowDetails>& sets, std::int32_t number) {
  const TTempGroundwaterFlowDetails* set = FindGroundwaterDetails(sets, number);
  return set ? set->MeasuringTimes : QList<std::int32_t>();
}

std::vector<TTempGroundwaterFlowDetails> MakeGroundwaterDetailSets(const std::vector<TGroundwaterFlow>& tests,
                                                                   const std::vector<TGroundwaterFlowDetail>& details) {
  std::vector<TTempGroundwaterFlowDetails> sets;
  sets.reserve(tests.size());
  for (const TGroundwaterFlow& test : tests) {
    TTempGroundwaterFlowDetails set;
    set.LoggingNo = test.LoggingNo;
    set.MeasuringTimes = test.MeasuringTimes;
    sets.push_back(std::move(set));
  }
  for (const TGroundwaterFlowDetail& detail : details) {
    for (TTempGroundwaterFlowDetails& set : sets) {
      if (set.LoggingNo != detail.LoggingNo) continue;
      TGroundwaterFlowDetailData reading;
      reading.Depth = detail.Depth;
      reading.Readings = detail.Readings;
      set.Rows.append(reading);
    }
  }
  return sets;
}

std::vector<TGroundwaterFlowDetail> GroundwaterDetailItems(const std::vector<TTempGroundwaterFlowDetails>& sets) {
  std::vector<TGroundwaterFlowDetail> items;
  for (const TTempGroundwaterFlowDetails& set : sets) {
    for (const TGroundwaterFlowDetailData& reading : set.Rows) {
      TGroundwaterFlowDetail item;
      item.Depth = reading.Depth;
      item.LoggingNo = set.LoggingNo;
      item.Readings = reading.Readings;
      items.push_back(std::move(item));
    }
  }
  return items;
}
