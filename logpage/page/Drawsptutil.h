#pragma once
// The short texts printed beside a standard penetration test: the N value (converted, or blows
// over penetration, with the words for a test without penetration and for self-sinking), the
// blow counts of the three 10 cm intervals and the per-blow detail. Free functions of the
// test, a millimetre flag and the SPT graph settings; nothing here draws, so the N-value graph,
// the SPT column and the simplified log program share them.

#include <QString>

#include <cstdint>

class TSPT;
class TSPTDetail;
class TSPTGraphSetting;

// The N value text of the test. A total blow count or total penetration without a value gives
// the empty text, except that blows with a missing penetration still read "貫入不能" when the
// setting asks for it.
QString NValueText(const TSPT& spt, bool mm, const TSPTGraphSetting& setting);
// The blow counts of the three intervals, each over its penetration when that is not 100 mm
// (300 mm when only the first interval is set) or always with alwaysDenominator. A penetration
// without a value writes neither "/" nor a number.
QString TimesText(const TSPT& spt, bool mm, bool alwaysDenominator);
// Appends the blow records with a blow number and a penetration: "," between records, the blow
// number, and "/" with the penetration when it differs from standardPenetration (mm) or
// always with alwaysDenominator.
void DetailText(QString& text, const TSPTDetail& detail, bool mm, bool alwaysDenominator,
                std::int32_t standardPenetration);
