#pragma once
// Reading a site daily report file (".srd") into the site report model, with the readers of
// the report's definitions that the body calls: settings, holes, the SPT and in-situ test
// photo definitions and the job elements every photo list is made of.
//
// The file is read like an exchange file (its size bounds, the encoding detection and decoding
// of Borxmlio, the XML parser) without the exchange prolog check: no DOCTYPE is required and no
// DTD or entity is ever fetched or expanded. Nothing goes to the error lists from the
// report's own readers and nothing is shown; the borehole header is read by the exchange
// header reader, whose findings go to the warning list as for any exchange file.

#include <QByteArray>
#include <QString>

class TZrXmlNode;

namespace reportbridge {

class TSiteJobData;
class TSiteReportData;
struct TSiteReportReadContext;

// The file (or its bytes) into the report: the root ボーリング情報 with its version attribute
// (400 when absent or no integer) and agency (kept when the text is none of the known ones),
// the borehole header in the extended form, then the body (ReadSiteReportBody) with the root's
// next element and the root's DTD_version. False when the file cannot be read, is over the
// size bounds, has no known encoding, does not parse, or any of these steps fails; what was
// read until then stays in the report. EZrConvertError (a drilling time that is no time of
// day) passes out.
bool ReadSiteReportDocument(const QString& path, TSiteReportData& report);
bool ReadSiteReportDocument(const QByteArray& bytes, TSiteReportData& report);

// 設定 into the report's settings; false without it.
bool ReadSiteReportSettings(TSiteReportReadContext& context, TZrXmlNode* body);
// 孔情報: its 孔 children, when there are any, replace the report's holes, one new hole each
// with its fields, photo jobs and job definitions. False without 孔情報.
bool ReadHoleInformation(TSiteReportReadContext& context, TZrXmlNode* body);
// 標準貫入試験: its 試験写真 into the SPT section's photo job and 規定の貫入量 as the section's
// step penetration. False without 標準貫入試験.
bool ReadSPTPhotoDefinition(TSiteReportReadContext& context, TZrXmlNode* body);
// 原位置試験 / 原位置試験_試験写真定義 / each 試験写真定義 into SiteTestJobs, emptied first
// when 原位置試験 is there; always true.
bool ReadSiteTestPhotoDefinitions(TSiteReportReadContext& context, TZrXmlNode* body);
// A job element: the photos are emptied, then 作業_作業名 (nothing more is read when it is
// missing or empty), the two flags, the date (unchanged when it is no date) and each
// 作業_写真 that has a 写真_写真名. Always true.
bool ReadSiteJobElement(TZrXmlNode* element, TSiteJobData& job);

}  // namespace reportbridge
