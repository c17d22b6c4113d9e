#pragma once
// Reading the five sections of one hole's work day (作業日_孔): casings, re-drilling, water
// levels, geology and drilling runs, each looked up among the children of the 作業日_孔
// element by the reading conventions of Sitereportreadbody.

#include <vector>

class TZrXmlNode;

namespace reportbridge {

class TDateCasing;
class TDateRedrilling;
class TDateSubBoring;
class TDateWaterLevel;
struct TSiteReportReadContext;

// Empties the casings, then reads 孔_ケーシング情報 when there is one: each ケーシング in
// document order, or for format version 100 in the layout of that format. Always true.
bool ReadCasings(const TSiteReportReadContext& context, TZrXmlNode* work, std::vector<TDateCasing>& casings);
// Format 1.00: the casings by depth without repeats, a run of one diameter taken as one
// casing down to the run's deepest bottom.
bool ReadCasingsVersion100(TZrXmlNode* section, std::vector<TDateCasing>& casings);
// True when the first casing's bottom lies above the second's (no value above any depth).
bool CompareCasingDepth(const TDateCasing& a, const TDateCasing& b);
// 孔_再掘削 into the re-drilling when present. Always true.
bool ReadRedrilling(TZrXmlNode* work, TDateRedrilling& redrilling);
// Each 水位_観測データ of 孔_水位情報 appended (the list is not emptied). Always true.
bool ReadWaterLevels(TZrXmlNode* work, std::vector<TDateWaterLevel>& levels);
// Each 地質土質 of 孔_地質土質 appended to RockSoils. Always true.
bool ReadRockSoils(TZrXmlNode* work, TDateSubBoring& record);
// Each 削孔情報 of 孔_削孔情報 appended to Drillings; false at a run without
// 削孔情報_下端深度 (the runs before it stay). A run without 削孔情報_掘進時間 gets its
// minutes from its times: EZrConvertError for a time text that is no time of day.
bool ReadDrillings(TZrXmlNode* work, TDateSubBoring& record);

}  // namespace reportbridge
