#pragma once
// The group readers of 標題情報: survey basics, longitude/latitude records, local coordinates
// and survey site; ordering agency, survey period and company; boring basics, equipment, rig
// type and the maker extension. Each fills fields of the header record from one group element
// and reports into the warning list; a missing required element ends the group silently with
// false and leaves the fields from that element on as they were.
//
// ReadBedHeader calls them in the fixed order of the format.

#include <QString>

#include "Boringloginfo.h"

class TBorElementReader;
class TCoodinate;
class TZrXmlNode;

// 調査基本情報. The public form decides the agency of the version record from 調査目的 (a code
// up to 50 gives the land ministry, 51 to 99 the agriculture ministry); the extended form
// keeps the agency its root names.
bool ReadSurveyBasics(TZrXmlNode* group, TBoringLogInfo& info, TBoringVersion& version, bool extended);
// Starts a new header read for the longitude/latitude records: the next record read replaces
// the list. ReadBedHeader calls it before the survey basics.
void ForgetLongLatRecords();
// One 経度緯度情報. The first record of a header read replaces the list; further ones (extended
// form) are appended. In the extended form each record is read under the version and agency
// of its own attributes.
bool ReadLongLatInfo(TZrXmlNode* group, TBoringLogInfo& info, const TBoringVersion& version, bool extended = false);
// <prefix>_度, <prefix>_分, <prefix>_秒 into the coordinate's texts, then its value.
bool ReadDmsTexts(TBorElementReader& reader, TCoodinate& coordinate, const QString& prefix);
// One ローカル座標, appended to the local-coordinate list.
bool ReadLocalCoordinate(TZrXmlNode* group, TBoringLogInfo& info, const TBoringVersion& version);
// 調査位置.
bool ReadSurveySite(TZrXmlNode* group, TBoringLogInfo& info);

// 発注機関, 調査期間, 調査会社.
bool ReadOrderingAgency(TZrXmlNode* group, TBoringLogInfo& info, const TBoringVersion& version);
// 1.10 public files carry the dates in six parts; the extended form as two whole dates.
bool ReadSurveyPeriod(TZrXmlNode* group, TBoringLogInfo& info, const TBoringVersion& version, bool extended);
bool ReadSurveyCompany(TZrXmlNode* group, TBoringLogInfo& info, const TBoringVersion& version);

// ボーリング基本情報 and the equipment groups.
bool ReadBoringBasics(TZrXmlNode* group, TBoringLogInfo& info, const TBoringVersion& version);
// The method, hammer and N-value codes: in the extended form an empty code element is "no
// code" (-1), as the suite writes it; in a public file it is an unset code.
bool ReadBoringMachine(TZrXmlNode* group, TBoringLogInfo& info, const TBoringVersion& version, bool extended);
bool ReadEngine(TZrXmlNode* group, TBoringLogInfo& info);
bool ReadHammerDevice(TZrXmlNode* group, TBoringLogInfo& info, const TBoringVersion& version, bool extended);
bool ReadNValueRecorder(TZrXmlNode* group, TBoringLogInfo& info, const TBoringVersion& version, bool extended);
bool ReadPump(TZrXmlNode* group, TBoringLogInfo& info);
// 港湾局指定コード or 櫓種類 as found by the header reader (its name is not checked). The
// extended form carries the texts of every version, and all of them are read back.
bool ReadRigType(TZrXmlNode* group, TBoringLogInfo& info, const TBoringVersion& version, bool extended = false);
// ヴァレンソフトウェア拡張: the reference number (empty when the element lacks it).
bool ReadMakerExtension(TZrXmlNode* group, TBoringLogInfo& info);

// The log style value of a 柱状図様式 code as read under the version (0 for unknown codes).
int BedCodeToLogStyle(int code, const TBoringVersion& version);
