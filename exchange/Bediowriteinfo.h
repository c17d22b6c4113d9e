#pragma once
// Writing the header of an exchange document: 基礎情報 (from format 3.00 on) and 標題情報, whose
// groups the group writers of the header units add in the fixed order of the format.
//
// Each group writer registers itself in BedHeaderWriters(); a group whose writer is not
// registered is left out and the others are written as usual.

#include "Boringloginfo.h"

class TZrXmlNode;

// A group writer: the 標題情報 element, the header record (the survey-site writer recomputes
// the grid-square codes in it), the target version, the extended-form flag and the
// degree-padding flag (used by the longitude/latitude writer only). Writers never fail.
using TBedGroupWriter = bool (*)(TZrXmlNode* title, TBoringLogInfo& info, const TBoringVersion& version,
                                 bool extended, bool padDegrees);

// The group writers, in the order the frame calls them. Null entries are skipped.
struct TBedHeaderWriters {
  TBedGroupWriter WriteSurveyBasics = nullptr;      // 調査基本情報
  TBedGroupWriter WriteLongLatInfos = nullptr;      // 経度緯度情報
  TBedGroupWriter WriteLocalCoordinates = nullptr;  // ローカル座標
  TBedGroupWriter WriteSurveySite = nullptr;        // 調査位置
  TBedGroupWriter WriteOrderingAgency = nullptr;    // 発注機関
  TBedGroupWriter WriteSurveyPeriod = nullptr;      // 調査期間
  TBedGroupWriter WriteSurveyCompany = nullptr;     // 調査会社
  TBedGroupWriter WriteBoringBasics = nullptr;      // ボーリング基本情報
  TBedGroupWriter WriteBoringMachine = nullptr;     // 試錐機
  TBedGroupWriter WriteEngine = nullptr;            // エンジン (the frame picks its place)
  TBedGroupWriter WriteHammerDevice = nullptr;      // ハンマー落下用具
  TBedGroupWriter WriteNValueRecorder = nullptr;    // N値記録用具
  TBedGroupWriter WritePump = nullptr;              // ポンプ
  TBedGroupWriter WriteRigType = nullptr;           // 港湾局指定コード / 櫓種類
  TBedGroupWriter WriteMakerExtension = nullptr;    // ヴァレンソフトウェア拡張
};

// The process-wide table; registered like BedHeaderReaders().
TBedHeaderWriters& BedHeaderWriters();

// Appends 基礎情報 (when the version has it) and 標題情報 to the root and calls the group
// writers. Always true.
bool WriteBedHeader(TZrXmlNode* root, TBoringLogInfo& info, const TBoringVersion& version, bool extended,
                    bool padDegrees);
// Appends 基礎情報: nothing below version 300; the two standards of the version; 公開フラグ for
// version 400 and above 399 generally, or the extended form.
bool WriteBaseInformation(TZrXmlNode* root, const TBoringLogInfo& info, const TBoringVersion& version,
                          bool extended);
