#pragma once
// Reading the tests and samplings of one work day: the SPTs of 作業日_標準貫入試験, the in-situ
// tests of 作業日_原位置試験 and the samplings of 作業日_試料採取, each entry into the report's
// list of its kind and into the day, by the reading conventions of Sitereportreadbody.

class TZrXmlNode;

namespace reportbridge {

class TDateWorkData;
struct TSiteReportReadContext;

// Each 標準貫入試験: a new SPT of the day, its start, its steps and its step penetration, then
// the totals and the end depth. False at an SPT without 標準貫入試験_開始深度 or a step without
// its blow count or penetration; that SPT stays as far as it was read, without totals.
bool ReadSPTs(const TSiteReportReadContext& context, TZrXmlNode* section, TDateWorkData& day);
// Each 原位置試験 with a test name, with its depths, comment and photographs. Always true.
bool ReadSiteTests(const TSiteReportReadContext& context, TZrXmlNode* section, TDateWorkData& day);
// Each 試料採取 with a method, with its depths, sample number, comment and photographs.
// Always true.
bool ReadSamplings(const TSiteReportReadContext& context, TZrXmlNode* section, TDateWorkData& day);

}  // namespace reportbridge
