#pragma once
// The group writers of 標題情報, the counterparts of the group readers: each appends its group
// to 標題情報 in the element order of the target version and form. Writers never fail: a value
// the format cannot carry is written empty or left out.
//
// WriteBedHeader calls them in the fixed order of the format.

#include <QString>

#include "Boringloginfo.h"

class TZrXmlNode;

// 調査基本情報.
bool WriteSurveyBasics(TZrXmlNode* title, TBoringLogInfo& info, const TBoringVersion& version);
// 経度緯度情報: the first record (public form) or every record (extended form, each with its
// agency and version attributes), each under the rules of the version it was recorded for.
bool WriteLongLatInfos(TZrXmlNode* title, TBoringLogInfo& info, const TBoringVersion& version, bool extended,
                       bool padDegrees);
bool WriteLongLatRecord(TZrXmlNode* element, const TLongLatInfo& record, const TBoringVersion& version,
                        bool padDegrees);
// Degrees: the magnitude with its sign, zero-padded to the pattern's width with padding.
QString FormatDmsDegrees(int degrees, bool negative, bool padDegrees, const QString& pattern);
// Seconds with exactly four decimals; with padding a leading zero below 10.
QString FormatDmsSeconds(const TFixFloat& seconds, bool padDegrees);
// ローカル座標.
bool WriteLocalCoordinates(TZrXmlNode* title, TBoringLogInfo& info, const TBoringVersion& version);
void WriteLocalAxis(TZrXmlNode* element, const TLocalCoordinate* entry, const QString& axis);
// 調査位置, with the grid-square codes recomputed from the first position record when both of
// its angles are set (codes the user typed for a record without angles stay).
bool WriteSurveySite(TZrXmlNode* title, TBoringLogInfo& info);

// 発注機関, 調査期間, 調査会社.
bool WriteOrderingAgency(TZrXmlNode* title, TBoringLogInfo& info, const TBoringVersion& version);
bool WriteSurveyPeriod(TZrXmlNode* title, TBoringLogInfo& info, const TBoringVersion& version, bool extended);
// One date of the period, always written: a valid y-m-d date in the version's form, any other
// text as stored; false when the text is not empty and not a valid date.
bool WritePeriodDate(TZrXmlNode* period, const QString& date, const TBoringVersion& version, bool extended,
                     const QString& word);
bool WriteSurveyCompany(TZrXmlNode* title, TBoringLogInfo& info, const TBoringVersion& version);

// ボーリング基本情報 and the equipment groups.
bool WriteBoringBasics(TZrXmlNode* title, TBoringLogInfo& info, const TBoringVersion& version, bool extended);
QString LogStyleToBedCode(int logStyle, bool extended, const TBoringVersion& version);
bool WriteBoringMachine(TZrXmlNode* title, TBoringLogInfo& info, const TBoringVersion& version, bool extended);
bool WriteEngine(TZrXmlNode* title, TBoringLogInfo& info, const TBoringVersion& version, bool extended);
bool WriteHammerDevice(TZrXmlNode* title, TBoringLogInfo& info, const TBoringVersion& version, bool extended);
bool WriteNValueRecorder(TZrXmlNode* title, TBoringLogInfo& info, const TBoringVersion& version, bool extended);
bool WritePump(TZrXmlNode* title, TBoringLogInfo& info, const TBoringVersion& version, bool extended);
bool WriteRigType(TZrXmlNode* title, TBoringLogInfo& info, const TBoringVersion& version, bool extended);
bool WriteMakerExtension(TZrXmlNode* title, TBoringLogInfo& info, bool extended);
