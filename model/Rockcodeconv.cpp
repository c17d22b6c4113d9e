/*
 * Converts between the nine-digit rock codes of a TRockClassEntry and the short geology or
 * classification numbers in a TRockSoil's Division. Inward, a number is looked up whole or split
 * into a hundreds group and two lower digits, and the result goes to the member chosen by its
 * kind. Outward, fixed codes are matched first and digit arithmetic covers the rest. ApplyDivision
 * runs the inward direction for up to two slots and UpdateDivision the outward one from the
 * layer's first list; both take the converter as a parameter. The directions are not exact
 * inverses, because several numbers can share one rock code.
 */
#include "Rockcodeconv.h"

#include <QStringList>

#include <iterator>

namespace {

// Searched front to back; the first match wins where a rock code occurs twice.
const RockCodeTableRow GeologyGroupTable[] = {
    {2, 531100000, 1}, {1, 531111000, 1}, {4, 531200000, 1}, {3, 531211000, 1}, {6, 532100000, 1},
    {5, 532110000, 1}, {7, 532200000, 1}, {8, 532300000, 1}, {9, 533100000, 1},
};

// Numbers below 100 are looked up whole here instead of being split into group and digits. Rows 1
// and 0 have kind 2, so they fill RockForm and leave Rock as it was.
const RockCodeTableRow GeologyCodeTable[] = {
    {2, 534110100, 1},  {1, 599200002, 2},  {0, 599200003, 2},  {10, 540130000, 1}, {20, 540131000, 1},
    {30, 540140000, 1}, {40, 540120000, 1}, {50, 540121000, 1}, {60, 540122000, 1}, {70, 540111000, 1},
    {91, 999010002, 1}, {92, 999010003, 1}, {93, 999010004, 1}, {94, 510000010, 1},
};

// Keyed by a classification code divided by 100, and searched the other way by rock code and kind.
// Groups 98 and 99 share 599100002, so that rock comes back as 9800.
const RockCodeTableRow ClassGroupTable[] = {
    {10, 531100000, 1}, {11, 531111000, 1}, {12, 531111100, 1}, {13, 531111200, 1}, {14, 531111300, 1},
    {15, 531120000, 1}, {20, 531200000, 1}, {21, 531211000, 1}, {22, 531211100, 1}, {23, 531211200, 1},
    {24, 531211300, 1}, {30, 532100000, 1}, {31, 532110000, 1}, {32, 532120000, 1}, {40, 532200000, 1},
    {50, 532300000, 1}, {60, 533100000, 1}, {61, 533101000, 1}, {62, 533102000, 1}, {71, 999010002, 1},
    {72, 999010003, 1}, {73, 999010004, 1}, {74, 510000010, 1}, {81, 540130000, 1}, {82, 540131000, 1},
    {83, 540140000, 1}, {84, 540120000, 1}, {85, 540121000, 1}, {86, 540122000, 1}, {87, 540111000, 1},
    {91, 534110100, 1}, {92, 534120100, 1}, {93, 534110200, 1}, {94, 599200001, 2}, {95, 599200002, 2},
    {96, 599200003, 2}, {97, 999010001, 1}, {98, 599100002, 1}, {99, 599100002, 1},
};

// The first two rows must stay first: RockClassToClassCode recognises them by index when its flag
// is set. Rows with 999999999 are known numbers without a rock code, so IsValidClassCode accepts
// 20170 while ClassCodeToRockClass returns false for it. Row order also settles shared rock codes:
// 221151000 stands under 31010 and 31030 and comes back as 31010.
const RockCodeTableRow ClassCodeTable[] = {
    {1100, 531111000, 1},  {11020, 532100000, 1}, {12010, 210000000, 2}, {12020, 221010400, 2}, {12030, 221010500, 2},
    {12040, 221016500, 2}, {13010, 599200004, 2}, {13020, 111000000, 2}, {13030, 100000400, 2}, {13040, 126100000, 2},
    {13050, 126300000, 2}, {13060, 121000000, 2}, {13070, 128000000, 2}, {13080, 100064000, 2}, {13090, 100063000, 2},
    {14010, 222100030, 2}, {14020, 222100330, 2}, {14030, 222104030, 2}, {14040, 222105030, 2}, {14050, 222103030, 2},
    {14060, 221100010, 2}, {14070, 221100310, 2}, {14080, 221104410, 2}, {14090, 221105410, 2}, {20010, 111101002, 1},
    {20020, 111200002, 1}, {20030, 111400002, 1}, {20040, 111300002, 1}, {20050, 111300012, 1}, {20060, 312010000, 3},
    {20070, 111102002, 1}, {20080, 199100001, 1}, {20090, 199100002, 1}, {20100, 114200002, 1}, {20110, 199100003, 1},
    {20120, 199100004, 1}, {20130, 121100002, 1}, {20140, 121500002, 1}, {20150, 131000002, 1}, {20160, 172300002, 1},
    {20170, 999999999, 1}, {31010, 221151000, 1}, {31020, 221225300, 1}, {31030, 221151000, 1}, {31040, 221174000, 1},
    {31050, 221141000, 1}, {31060, 221225500, 1}, {31070, 221227101, 1}, {31080, 221121000, 1}, {31090, 221135000, 1},
    {31100, 221161000, 1}, {31110, 221112000, 1}, {31120, 312023000, 3}, {31130, 999999999, 3}, {32010, 219125500, 1},
    {32020, 219111000, 1}, {32030, 219112000, 1}, {32040, 219113000, 1}, {32050, 219111100, 1}, {32060, 312140000, 3},
    {32070, 219124500, 1}, {32080, 219124400, 1}, {32090, 219122600, 1}, {32100, 219122500, 1}, {32110, 219122200, 1},
    {32120, 219123500, 1}, {33010, 219125503, 1}, {33020, 219125503, 1}, {33030, 299100008, 1}, {33040, 299100002, 1},
    {33050, 299100003, 1}, {33060, 299100004, 1}, {33070, 299100010, 1}, {34010, 299100005, 1}, {34020, 299100009, 1},
    {41010, 240100030, 2}, {41020, 240100020, 2}, {41030, 240100010, 2}, {41040, 240100034, 2}, {41050, 240200013, 2},
    {41060, 240100003, 2}, {41070, 240100035, 2}, {41080, 240100025, 2}, {41090, 999999999, 2}, {41100, 999999999, 2},
    {42010, 220020000, 2}, {42020, 220020000, 2}, {42030, 221020300, 2}, {42040, 222020400, 2}, {42050, 221020400, 2},
    {42060, 222020600, 2}, {42070, 210020600, 2}, {42080, 220006000, 2}, {42090, 220035000, 2}, {42100, 222020600, 2},
    {42110, 221024300, 2}, {42120, 221025300, 2}, {42130, 240210035, 2}, {50010, 312030000, 3}, {50020, 312020000, 3},
    {50030, 311010000, 3}, {50040, 312060000, 3}, {50050, 311010000, 3}, {50060, 312070000, 3}, {50070, 312050000, 3},
    {50080, 311010000, 3}, {50090, 312080000, 3}, {50100, 311020000, 3}, {50110, 312120000, 3}, {60010, 999030002, 1},
    {60020, 999030005, 1}, {60030, 999030003, 1}, {99999, 999999999, 1},
};

// The array is taken by reference so that its length comes from the type. The result points into
// the constant table, so it stays valid; null means that no row has the number.
template <std::size_t N>
const RockCodeTableRow* FindNumber(const RockCodeTableRow (&table)[N], std::int32_t number) {
  for (const RockCodeTableRow& row : table)
    if (row.number == number) return &row;
  return nullptr;
}

// The kind has to match as well as the code, since a code is only meaningful together with the
// member that holds it.
template <std::size_t N>
const RockCodeTableRow* FindCode(const RockCodeTableRow (&table)[N], std::int32_t code, std::int32_t kind) {
  for (const RockCodeTableRow& row : table)
    if (row.rockCode == code && row.kind == kind) return &row;
  return nullptr;
}

// Kinds outside 2 to 4 fall to Rock, so the result always refers to a member of the entry and
// lives no longer than the entry does.
TTaggedInt& Member(TRockClassEntry& entry, std::int32_t kind) {
  switch (kind) {
    case 2: return entry.RockForm;
    case 3: return entry.MetamorphicRock;
    case 4: return entry.MetamorphicRockForm;
    default: return entry.Rock;
  }
}

// The cast only lets both overloads share one switch. Nothing is written here and the result is
// const again.
const TTaggedInt& Member(const TRockClassEntry& entry, std::int32_t kind) {
  return Member(const_cast<TRockClassEntry&>(entry), kind);
}

// An unset member matches no code.
bool Holds(const TTaggedInt& member, std::int32_t code) { return !member.IsNoValue() && member.GetValue() == code; }

// The no-code value is refused before the member is touched, which is what keeps the entry
// unchanged when a conversion fails.
bool StoreRockCode(TRockClassEntry& entry, std::int32_t code, std::int32_t kind) {
  if (code == kNoRockCode) return false;
  Member(entry, kind) = code;
  return true;
}

bool InRange(std::int32_t v, std::int32_t low, std::int32_t high) { return low <= v && v <= high; }

// Builds the 10xx to 15xx numbers. B is the rock code with its last two digits cleared, t the tens
// (0 to 60), d the last digit of the result and H the hundreds (0 to 3). Tens of 10 and a digit of
// 2 are folded to 0 first, so 531111011 gives 1100, the same as 531111000.
std::int32_t ClassCodeFor5311(std::int32_t B, std::int32_t t, std::int32_t d, std::int32_t H) {
  const std::int32_t t1 = t == 10 ? 0 : t;
  const std::int32_t d1 = d == 2 ? 0 : d;
  const std::int32_t o = B - 531100000;
  if (o <= 9999) return 1000 + t1 + d1;
  if (o <= 19999) {
    const std::int32_t e = B - 531110000;
    const std::int32_t base = 1100 + 100 * H;
    if (e < 1000) return base;
    if (e < 2000) return base + t1 + d1;
    // In this thousand the digit is carried by the rock code's thousands place: 531112000 gives
    // 1103, the value ClassCodeToRockCode started from.
    if (e <= 2999) return base + t1 + (d1 == 1 ? 1 : 3);
    if (e <= 4999) return base + t1 + ((d1 == 1 || d1 > 2) ? d1 : 0);
    return base + t1 + d1;
  }
  if (o <= 29999) {
    // The thousands place here stands for tens of 20, so t is not added: 531121000 gives 1120 and,
    // with H = 1, 531121100 gives 1220.
    if (InRange(B, 531121000, 531123000)) return 1120 + 100 * H + d1;
    return 1500 + 100 * H + t1 + d1;
  }
  // Only tens of 30 and more are kept in this range. 531131030 gives 1130, and 531132030 gives
  // 1133 because its thousands place stands for digit 3.
  if (o <= 39999) return 1100 + 100 * H + (t1 > 29 ? t1 : 0) + (InRange(B, 531132000, 531132999) ? 3 : d1);
  return 1100 + 100 * H;
}

// Builds the 20xx to 24xx numbers from the same four values as ClassCodeFor5311, but without
// folding tens of 10 or digit 2. The extra thousand means digit 2 here, not 3: 531212000 gives
// 2102.
std::int32_t ClassCodeFor5312(std::int32_t B, std::int32_t t, std::int32_t d, std::int32_t H) {
  const std::int32_t o = B - 531200000;
  if (o <= 9999) return 2000 + t + d;
  std::int32_t x = 0;
  std::int32_t v = 0;
  if (o <= 19999) {
    const std::int32_t e = B - 531210000;
    if (e < 1000) {
      x = 0;
      v = 0;
    } else if (e < 2000) {
      x = t;
      v = d;
    } else if (e <= 2999) {
      x = t;
      v = d == 1 ? 1 : 2;
    } else if (e <= 4999) {
      x = t;
      v = (d == 1 || d > 2) ? d : 0;
    } else {
      x = t;
      v = d;
    }
  } else if (o <= 29999) {
    // This ten-thousand range stands for tens of 10, whatever t is: 531221002 arrives with d = 3
    // and gives 2113.
    x = 10;
    v = d;
  } else if (o <= 39999) {
    x = t > 29 ? t : 0;
    v = InRange(B, 531232000, 531232999) ? 2 : d;
  }
  const std::int32_t w = (v == 0 && d == 1) ? 1 : v;
  return 2100 + 100 * H + x + w;
}

}  // namespace

// `kind` is written even when the conversion fails, so it says something about the entry only when
// the result is true. Numbers without a row, negative ones included, return false.
bool GeologyCodeToRockClass(TRockClassEntry& entry, std::int32_t code, std::int32_t& kind) {
  kind = 1;
  std::int32_t c = 0;
  if (InRange(code, -99, 99)) {
    const RockCodeTableRow* row = FindNumber(GeologyCodeTable, code);
    if (!row) return false;
    c = row->rockCode;
    kind = row->kind;
  } else {
    const RockCodeTableRow* row = FindNumber(GeologyGroupTable, code / 100);
    if (!row) return false;
    const std::int32_t base = row->rockCode;
    const std::int32_t digit = code % 10;
    if (digit == 1) {
      // A last digit of 1 ignores the tens: 101, 111 and 121 all become 521111000, while 201
      // becomes the plain base 531100000.
      c = InRange(code, 100, 199) ? 521111000 : base;
    } else {
      const std::int32_t rest = code % 100;
      // The last digit is stored one lower, and tens from 2 upwards are stored one higher, so tens
      // of 2 never appear in the rock code. 112 gives 531111011, and 123 gives 531111000 + 2 + 30
      // = 531111032.
      c = base + digit - 1 + 10 * (rest / 10 + (rest > 19 ? 1 : 0));
    }
  }
  return StoreRockCode(entry, c, kind);
}

std::int32_t RockClassToGeologyCode(const TRockClassEntry& entry) {
  // The two forms are tested before Rock because codes 0 and 1 are stored in RockForm alone, and
  // such an entry may have no Rock; the next test would turn it into 99.
  if (Holds(entry.RockForm, 599200003)) return 0;
  if (Holds(entry.RockForm, 599200002)) return 1;
  if (entry.Rock.IsNoValue()) return 99;
  const std::int32_t R = entry.Rock.GetValue();
  switch (R) {
    case 510000010: return 94;
    case 521111000: return 101;
    case 540111000: return 70;
    case 540120000: return 40;
    case 540121000: return 50;
    case 540122000: return 60;
    case 540130000: return 10;
    case 540131000: return 20;
    case 540140000: return 30;
    case 999010002: return 91;
    case 999010003: return 92;
    case 999010004: return 93;
    default: break;
  }
  if (InRange(R, 500000000, 599999999)) {
    const std::int32_t B = (R / 1000) * 1000;
    if (B == 534011000) return 2;
    const RockCodeTableRow* row = FindCode(GeologyGroupTable, B, 1);
    if (!row) return 98;
    const std::int32_t d1 = (R / 10) % 10;
    const std::int32_t d0 = R % 10;
    return row->number + 10 * (d1 - (d1 > 0 ? 1 : 0)) + d0 + (d0 > 0 ? 1 : 0);
  }
  return 99;
}

// Splits the number into its table group (a / 100), tens T and last digit. The digit is stored one
// lower as U, and digit 1 instead lowers the whole code by 10000000: 1101 finds 531111000 and ends
// as 521111000. Numbers from -99 to 99 have group 0, which has no row, so they give kNoRockCode.
std::pair<std::int32_t, std::int32_t> ClassCodeToRockCode(std::int32_t a) {
  const RockCodeTableRow* row = FindNumber(ClassGroupTable, a / 100);
  if (!row) return {kNoRockCode, 1};
  const std::int32_t base = row->rockCode;
  const std::int32_t kind = row->kind;
  const std::int32_t E = a % 100;
  const std::int32_t T = E / 10;
  const std::int32_t digit = a % 10;
  const bool lowered = digit == 1;
  const std::int32_t U = lowered ? 0 : (digit > 0 ? digit - 1 : 0);
  const bool e2x = InRange(E, 20, 29);
  std::int32_t r = base;
  // Some tens and digits are written into the higher places of the rock code, and the order of the
  // tests decides which. 1120 gives 531121000 and 1133 gives 531132030; 1103 gives 531112000,
  // while 1123 simply adds 22 and gives 531111022. Group 10 is kept out of the first test, so 1020
  // gives 531100020. ClassCodeFor5311 reads these places back, so the two must change together.
  if (a <= 1499) {
    if (!InRange(a, 1000, 1099) && e2x && U == 0) r = base + 10000;
    else if (E >= 30) r = base + 20000 + 10 * T + (U == 2 ? 1000 : U);
    else if (!e2x && U == 2) r = base + 1000 + 10 * T;
    else if (U >= 3) r = e2x ? base + 11000 + U : base + 2000 + 10 * T + U;
    else r = base + 10 * T + U;
  } else if (a <= 1599) {
    // Tens of 20 move into the thousands place: 1520 gives 531121000 and 1524 gives 531122003.
    r = e2x ? base + U + (U > 2 ? 2000 : 1000) : base + 10 * T + U;
  } else if (a <= 2499) {
    // Here tens of 10, not 20, move up, and U = 1 becomes a thousand: 2110 gives 531221000, 2102
    // gives 531212000 and 2132 gives 531232030. ClassCodeFor5312 is the counterpart.
    if (InRange(E, 10, 19)) r = base + U + (U > 2 ? 11000 : 10000);
    else if (E >= 30) r = base + 20000 + 10 * T + (U == 1 ? 1000 : U);
    else if (U >= 3) r = base + 2000 + 10 * T + U;
    else r = base + 10 * T + (U == 1 ? 1000 : U);
  } else if (a <= 6299) {
    r = base + 10 * T + U;
  }
  if (lowered) r -= 10000000;
  return {r, kind};
}

// Numbers of up to four digits are computed from their group, longer ones must stand in
// ClassCodeTable. As with the geology codes, `kind` is set even when false is returned.
bool ClassCodeToRockClass(TRockClassEntry& entry, std::int32_t code, std::int32_t& kind) {
  kind = 1;
  std::int32_t c = 0;
  if (InRange(code, -9999, 9999)) {
    const auto converted = ClassCodeToRockCode(code);
    c = converted.first;
    kind = converted.second;
  } else {
    const RockCodeTableRow* row = FindNumber(ClassCodeTable, code);
    if (!row) return false;
    c = row->rockCode;
    kind = row->kind;
  }
  return StoreRockCode(entry, c, kind);
}

// The order of the steps is the priority: an exact row of ClassCodeTable for whichever member it
// names, then the fixed rock 521111000, then the three members other than Rock, and last the
// arithmetic on Rock. 99999 is the answer when nothing fits.
std::int32_t RockClassToClassCode(const TRockClassEntry& entry, bool flag) {
  for (std::size_t i = 0; i < std::size(ClassCodeTable); ++i) {
    const RockCodeTableRow& row = ClassCodeTable[i];
    if (!Holds(Member(entry, row.kind), row.rockCode)) continue;
    if (flag && i == 0) return 1100;
    if (flag && i == 1) return 3000;
    return row.number;
  }
  if (Holds(entry.Rock, 521111000)) return 1101;
  // A form or metamorphic code found in the group table wins over the rock beside it: RockForm
  // 599200001 gives 9400 whatever Rock holds, unless one of the earlier steps has matched.
  for (std::int32_t kind = 2; kind <= 4; ++kind) {
    const TTaggedInt& member = Member(entry, kind);
    if (member.IsNoValue()) continue;
    if (const RockCodeTableRow* row = FindCode(ClassGroupTable, member.GetValue(), kind)) return row->number * 100;
  }
  if (entry.Rock.IsNoValue()) return 99999;
  std::int32_t R = entry.Rock.GetValue();
  if (R < 510000000) return 99999;
  if (R < 520000000) return 7400;

  const std::int32_t M3 = R % 1000;
  const std::int32_t M2 = M3 % 100;
  // Values too large for a classification number are dropped to 0. With tens up to 60 and a stored
  // digit up to 7, which becomes 8 below, the last two digits stay within what IsValidClassCode
  // accepts. H is limited to 3 because the groups have four variants, such as 11 to 14.
  const std::int32_t t = M2 <= 69 ? (M2 / 10) * 10 : 0;
  const std::int32_t u = (M2 % 10 <= 7) ? M2 % 10 : 0;
  const std::int32_t H = M3 <= 399 ? M3 / 100 : 0;
  std::int32_t B = (R / 100) * 100;
  std::int32_t d = 0;
  // Codes below 530000000 are the lowered ones: they are moved up by 10000000 to share the ranges
  // below, and their own last digit gives way to 1. 521100020 becomes B = 531100000 with t = 20
  // and d = 1, which gives 1021.
  if (R <= 529999999) {
    B += 10000000;
    R += 10000000;
    d = 1;
  } else {
    d = u > 0 ? u + 1 : 0;
  }

  if (B < 531100000) return 99999;
  if (B <= 531199999) return ClassCodeFor5311(B, t, d, H);
  if (B <= 531299999) return ClassCodeFor5312(B, t, d, H);
  if (B <= 531999999) return 99999;
  if (B <= 532399999) {
    const std::int32_t c = B - 532000000;
    if (c < 100000) return 99999;
    if (c <= 199999) {
      const std::int32_t e = B - 532100000;
      if (e < 10000) return 3000;
      // Tens and digit are added directly in this range: 532110012 has t = 10 and d = 3 and gives
      // 3113, which ClassCodeToRockCode turns back into the same code.
      if (e <= 19999) return 3100 + t + d;
      if (e <= 29999) return 3200 + t + d;
      return 3000;
    }
    if (c <= 299999) {
      const std::int32_t e = B - 532200000;
      if (e <= 999) return 4000 + t + d;
      if (e <= 2999) return 3250 + d;
      return 4000 + t + d;
    }
    return 5000 + t + d;
  }
  if (B <= 532999999) return 99999;
  if (B <= 533102999) {
    if (const RockCodeTableRow* row = FindCode(ClassGroupTable, B - 1000 * H, 1)) return row->number * 100 + t + d;
    return 99999;
  }
  if (B <= 539999999) return 99999;
  if (const RockCodeTableRow* row = FindCode(ClassGroupTable, R, 1)) return row->number * 100;
  return 99999;
}

// Short numbers need a known group, a last digit below 9 and a remainder below 70, so 1168 is
// valid while 1169 and 1170 are not. Being valid does not promise a rock code.
bool IsValidClassCode(std::int32_t code) {
  if (code < 0) return false;
  if (code < 10000) return FindNumber(ClassGroupTable, code / 100) && (code % 100) % 10 < 9 && code % 100 < 70;
  return FindNumber(ClassCodeTable, code) != nullptr;
}

// ---- TRockSoil: division <-> rock-class lists ----

namespace {

using TOldCodeToEntry = bool (*)(TRockClassEntry&, std::int32_t, std::int32_t&);

// Builds a new rock-class list from the division. Two rocks (or two forms) make an alternation
// of two entries; a rock and its form make one entry, which keeps name 1 under the 1.10 rules
// (`geology`) and joins both names under the 2.x rules.
bool ApplyDivision(TRockSoil& layer, TOldCodeToEntry convert, bool geology) {
  const TRockSoilDivision& division = layer.Division;
  TRockClassList list;
  list.Kind = 1;
  TRockClassEntry a;
  std::int32_t kindA = 1;
  const bool okA = convert(a, division.Code[0].GetValue(), kindA);
  // Name and symbol are replaced before the result of either conversion is looked at, so they have
  // changed even when the function returns false.
  layer.Name = division.Name[0];
  layer.Symbol = division.Symbol[0];
  bool okB = true;
  if (division.Code[1].IsNoValue()) {
    list.AddEntry(a);
  } else {
    TRockClassEntry b;
    std::int32_t kindB = 1;
    okB = convert(b, division.Code[1].GetValue(), kindB);
    if (kindA == kindB) {
      layer.Name = layer.Name + QStringLiteral(u"・") + division.Name[1];
      // The ending is added only to names longer than three characters that lack it: 砂・泥 stays as
      // it is, 砂岩・泥岩 becomes 砂岩・泥岩互層. UpdateDivision takes it off again.
      if (layer.Name.size() > 3 && !layer.Name.endsWith(u"互層")) layer.Name += QStringLiteral(u"互層");
      layer.Symbol = layer.Symbol + QStringLiteral(u"・") + division.Symbol[1];
      list.AddEntry(a);
      list.AddEntry(b);
      list.Kind = 2;
    } else {
      // The kinds differ, so b's code goes into a member that a's own conversion did not fill, and
      // one entry carries both.
      Member(a, kindB) = Member(b, kindB);
      if (!geology) layer.Name = division.Name[0] + QStringLiteral(u"・") + division.Name[1];
      list.AddEntry(a);
    }
  }
  if (okA && okB) {
    layer.AddRockClassList(list);
    return true;
  }
  // After a failed conversion the new list is discarded, but list 0 is still given at least one
  // entry. Entries that are already there are kept.
  if (layer.GetRockClassListCount() == 0) {
    TRockClassList fresh;
    fresh.AddEntry(TRockClassEntry());
    layer.AddRockClassList(fresh);
  } else if (TRockClassList* first = layer.GetRockClassList(0); first->GetCount() == 0) {
    first->AddEntry(TRockClassEntry());
  }
  return false;
}

// The part of a "・"-joined text at the index; empty when the text has no such part.
QString PartAt(const QStringList& parts, qsizetype index) { return index < parts.size() ? parts.at(index) : QString(); }

// The code of an entry of list 0. A missing entry has already been reported by GetEntry; the
// code is then that of an entry without any rock code.
template <typename ToCode>
std::int32_t EntryCode(const TRockClassList& list, int index, ToCode toCode) {
  const TRockClassEntry* entry = list.GetEntry(index);
  return toCode(entry ? *entry : TRockClassEntry());
}

// Fills a fresh division and assigns it in one step at the end, so the early false leaves the
// layer's old division untouched. Kind 3 gets one fixed code, kind 1 uses the first slot, and
// other kinds split name and symbol over both slots.
template <typename ToCode>
bool UpdateDivision(TRockSoil& layer, ToCode toCode, bool twoSlotStyle, bool classification) {
  // Work on a copy of list 0; a layer without lists is read as one empty list.
  const TRockClassList list = layer.GetRockClassListCount() > 0 ? *layer.GetRockClassList(0) : TRockClassList();
  TRockSoilDivision division;
  if (list.Kind == 3) {
    division.Code[0] = classification ? 20170 : 98;
    division.Name[0] = layer.Name;
    division.Symbol[0] = classification ? QStringLiteral(u"Mx") : layer.Symbol;
  } else if (list.Kind == 1) {
    division.Code[0] = EntryCode(list, 0, toCode);
    division.Name[0] = layer.Name;
    division.Symbol[0] = layer.Symbol;
  } else {
    // split returns at least one part even for an empty name, so names.at(0) is valid. A missing
    // second part is an error only with twoSlotStyle; otherwise the second name stays empty.
    const QStringList names = layer.Name.split(QStringLiteral(u"・"));
    if (twoSlotStyle && names.size() == 1) return false;
    division.Name[0] = names.at(0);
    division.Code[0] = EntryCode(list, 0, toCode);
    QString second = PartAt(names, 1);
    // The ending 互層 is two characters long, hence chop(2): 砂岩・泥岩互層 gives back 砂岩 and 泥岩.
    if (second.contains(QStringLiteral(u"互層"))) second.chop(2);
    division.Name[1] = second;
    division.Code[1] = EntryCode(list, 1, toCode);
    if (!layer.Symbol.isEmpty()) {
      const QStringList symbols = layer.Symbol.split(QStringLiteral(u"・"));
      division.Symbol[0] = symbols.at(0);
      division.Symbol[1] = PartAt(symbols, 1);
    }
  }
  layer.Division = division;
  return true;
}

}  // namespace

bool TRockSoil::ApplyGeologyClassification() { return ApplyDivision(*this, &GeologyCodeToRockClass, true); }

bool TRockSoil::ApplyClassification() { return ApplyDivision(*this, &ClassCodeToRockClass, false); }

namespace {

// Compares only what GetValue returns; tags and the no-value state are not looked at.
bool SameCodes(const TRockClassEntry& a, const TRockClassEntry& b) {
  return a.Rock.GetValue() == b.Rock.GetValue() && a.RockForm.GetValue() == b.RockForm.GetValue() &&
         a.MetamorphicRock.GetValue() == b.MetamorphicRock.GetValue() &&
         a.MetamorphicRockForm.GetValue() == b.MetamorphicRockForm.GetValue();
}

}  // namespace

// Applies a copy of the division to a scratch layer and compares the outcome with this one, which
// itself is not changed. Name, symbol, list kind and the codes of each entry must agree; lists
// after the first are ignored.
bool TRockSoil::DivisionDerivesLayer(bool geology) const {
  TRockSoil derived;
  derived.Division = Division;
  if (!ApplyDivision(derived, geology ? &GeologyCodeToRockClass : &ClassCodeToRockClass, geology)) return false;
  if (derived.Name != Name || derived.Symbol != Symbol || GetRockClassListCount() == 0) return false;
  // front() needs a non-empty container, which the list count test above has ensured.
  const TRockClassList& own = FRockClassLists.front();
  const TRockClassList& made = *derived.GetRockClassList(0);
  if (own.Kind != made.Kind || own.GetCount() != made.GetCount()) return false;
  for (int i = 0; i < own.GetCount(); ++i) {
    if (!SameCodes(*own.GetEntry(i), *made.GetEntry(i))) return false;
  }
  return true;
}

// This overload writes geology codes, the one with a log style classification codes. Here a
// two-entry layer whose name has no ・ is still accepted.
bool TRockSoil::UpdateClassification() {
  return UpdateDivision(
      *this, [](const TRockClassEntry& e) { return RockClassToGeologyCode(e); }, false, false);
}

bool TRockSoil::UpdateClassification(int logStyle) {
  const bool flag = logStyle == 2 || logStyle == 16 || logStyle == 32;
  return UpdateDivision(
      *this, [flag](const TRockClassEntry& e) { return RockClassToClassCode(e, flag); }, true, true);
}
