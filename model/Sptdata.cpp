/*
 * Turns the blow records of a test into the figures of its result item. TSPTDetail adds the
 * penetrations up to cumulative ones, and SetFromDetail uses these to cut the blows into at most
 * three intervals near 100 and 200 mm. Sums run in 64 bits; an interval or total that does not fit
 * the store becomes no value. SetFromDetail leaves the item's own depths alone, so UpdateEndDepth
 * belongs after it.
 */
#include "Sptdata.h"

#include <limits>

namespace {

bool FitsStore(std::int64_t v) {
  return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max() &&
         v != kNoValueInt;
}

std::int32_t StoreOrNoValue(std::int64_t v) { return FitsStore(v) ? static_cast<std::int32_t>(v) : kNoValueInt; }

}  // namespace

// ---- TSPTDetail ----

void TSPTDetail::AddData(const TSPTDetailData& data) {
  const TSPTDetailData copy(data);
  Data.push_back(copy);
}

void TSPTDetail::UpdateDepths() {
  std::int64_t sum = 0;
  for (TSPTDetailData& d : Data) {
    if (d.Penetration.IsNoValue()) continue;
    sum += d.Penetration.GetValue();
    d.CumulativePenetration = StoreOrNoValue(sum);
  }
  if (UpperDepth.IsNoValue()) {
    Depth.SetNoValue();
    return;
  }
  // Millimetres times 100 are depth units: a start of 1000000 and 300 mm end at 1030000. Out of
  // range gives no value here, not the start as in TSPT::UpdateEndDepth.
  Depth.SetRawValue(StoreOrNoValue(static_cast<std::int64_t>(UpperDepth.GetValue()) + sum * 100));
}

// ---- TSPT ----

TSPT::TSPT() { Clear(); }

void TSPT::Clear() {
  Flag = false;
  for (int i = 0; i < 3; ++i) {
    Blows[i] = TTaggedInt(kNoValueInt, kTagAuto);
    Penetration[i] = TTaggedInt(kNoValueInt, kTagAuto);
  }
  TotalBlows = TTaggedInt(kNoValueInt, kTagAuto);
  TotalPenetration = TTaggedInt(kNoValueInt, kTagAuto);
  Remark.clear();
  CountedBlows = kNoValueInt;
  CountedPenetration = kNoValueInt;
}

void TSPT::UpdateEndDepth() {
  if (UpperDepth.IsNoValue()) {
    Depth.SetNoValue();
    return;
  }
  Depth = UpperDepth;
  if (TotalPenetration.IsNoValue()) return;
  const std::int64_t end =
      static_cast<std::int64_t>(UpperDepth.GetValue()) + std::int64_t{TotalPenetration.GetValue()} * 100;
  if (FitsStore(end)) Depth.SetRawValue(static_cast<std::int32_t>(end));
}

bool TSPT::SetFromDetail(TSPTDetail& detail) {
  const std::vector<TSPTDetailData>& records = detail.Data;
  if (records.empty()) return true;

  Clear();
  // The interval loop reads the cumulative penetrations, so they must be brought up to date first;
  // records refers to the same vector and sees them.
  detail.UpdateDepths();

  // Totals and counted values over the usable records.
  std::int64_t totalPen = 0, totalBlows = 0, countedBlows = 0, countedPen = 0;
  int lastUsable = -1;
  for (int i = 0; i < static_cast<int>(records.size()); ++i) {
    const TSPTDetailData& d = records[static_cast<size_t>(i)];
    if (!d.IsUsable()) continue;
    totalPen += d.Penetration.GetValue();
    // Blow numbers run on through the test, so the last usable one is the total: 1, 2, 3 give 3,
    // not 6.
    totalBlows = d.BlowNumber.GetValue();
    lastUsable = i;
    if (!d.Rejected) {
      if (d.BlowNumber.GetValue() > 0) ++countedBlows;
      countedPen += d.Penetration.GetValue();
    }
  }

  std::int64_t B[3] = {0, 0, 0};
  std::int64_t P[3] = {0, 0, 0};

  // One or two records are an interval each, whatever their length: numbers 1 and 3 with 120 and
  // 90 mm give 1 and 2 blows.
  if (records.size() < 3) {
    std::int64_t previousBlow = 0;
    for (int i = 0; i < static_cast<int>(records.size()); ++i) {
      const TSPTDetailData& d = records[static_cast<size_t>(i)];
      if (!d.IsUsable()) continue;
      B[i] = d.BlowNumber.GetValue() - previousBlow;
      P[i] = d.Penetration.GetValue();
      previousBlow = d.BlowNumber.GetValue();
    }
  } else {
    // The third boundary lies just beyond the last usable record, so only the first two are
    // closed inside the loop; a record that is not usable never sets a boundary.
    std::int64_t lastCum = 0;
    if (lastUsable >= 0) {
      const TaInt& c = records[static_cast<size_t>(lastUsable)].CumulativePenetration;
      lastCum = c.IsNoValue() ? 0 : c.GetValue();
    }
    const std::int64_t bounds[3] = {100, 200, lastCum + 1};
    int k = 0;   // current interval
    int bi = 0;  // current boundary
    std::int64_t b = 0, c = 0;
    std::int64_t previousCum = 0;
    int previous = -1;
    int lastClosing = -1;
    for (int i = 0; i < static_cast<int>(records.size()); ++i) {
      const TSPTDetailData& d = records[static_cast<size_t>(i)];
      if (!d.IsUsable() || d.CumulativePenetration.IsNoValue()) continue;
      const std::int64_t ci = d.CumulativePenetration.GetValue();
      if (k < 3 && bi < 3 && ci >= bounds[bi]) {
        const std::int64_t boundary = bounds[bi];
        int j = i;
        // The nearer record closes the interval, on a tie the current one: with records at 90 and
        // 120 mm, 100 is 10 from the first and 20 from the second, so it closes at 90. A record
        // that closed one interval cannot close the next.
        if (previous > lastClosing && boundary - previousCum < ci - boundary) j = previous;
        const TSPTDetailData& closing = records[static_cast<size_t>(j)];
        B[k] = closing.BlowNumber.GetValue() - b;
        P[k] = closing.CumulativePenetration.GetValue() - c;
        b = closing.BlowNumber.GetValue();
        c = closing.CumulativePenetration.GetValue();
        lastClosing = j;
        const int next = bi + 1;
        if (next < 3 && c < bounds[next]) {
          k += 1;
          bi = next;
        } else {
          // The closing record has passed the next boundary as well, so one slot is skipped and
          // stays zero: a first record at 250 mm fills the first slot and leads on to the third.
          k += 2;
          bi = next + 1;
        }
      }
      previousCum = ci;
      previous = i;
    }
    B[2] = totalBlows - b;
    P[2] = totalPen - c;
  }

  if (totalPen <= 100) {
    TotalBlows = StoreOrNoValue(totalBlows);
    TotalPenetration = StoreOrNoValue(totalPen);
    Blows[0] = StoreOrNoValue(totalBlows);
    Penetration[0] = StoreOrNoValue(totalPen);
    CountedBlows = StoreOrNoValue(countedBlows);
    CountedPenetration = StoreOrNoValue(countedPen);
    return true;
  }

  // With three or more records, the rest lands in the third slot. A test ending before 200 mm
  // leaves the second empty: records at 50, 100 and 150 mm give 100, 0, 50, moved here to 100, 50,
  // 0. Filling the second slot before the first lets a lone value reach the front.
  if (B[1] == 0 && P[1] == 0) {
    B[1] = B[2];
    P[1] = P[2];
    B[2] = P[2] = 0;
  }
  if (B[0] == 0 && P[0] == 0) {
    B[0] = B[1];
    P[0] = P[1];
    B[1] = P[1] = 0;
  }
  const std::int64_t sumB = B[0] + B[1] + B[2];
  const std::int64_t sumP = P[0] + P[1] + P[2];
  if (sumB != totalBlows || sumP != totalPen) return false;

  TotalBlows = StoreOrNoValue(totalBlows);
  TotalPenetration = StoreOrNoValue(totalPen);
  for (int i = 0; i < 3; ++i) {
    // Zero blows with some penetration stay a real zero; a slot with neither has no value.
    const bool empty = B[i] == 0 && P[i] == 0;
    Blows[i] = empty ? kNoValueInt : StoreOrNoValue(B[i]);
    Penetration[i] = empty ? kNoValueInt : StoreOrNoValue(P[i]);
  }
  CountedBlows = StoreOrNoValue(countedBlows);
  CountedPenetration = StoreOrNoValue(countedPen);
  return true;
}
