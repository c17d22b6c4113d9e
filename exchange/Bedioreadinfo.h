#pragma once
// Reading the header of an exchange document: 基礎情報 (from format 3.00 on) and 標題情報 with
// its groups, in the fixed order of the format, with the version and form gates and the few
// structural faults that make a header read fail.
//
// The groups inside 標題情報 are read by the group readers of the header units. Each registers
// itself in the table BedHeaderReaders() (see TBedHeaderReaders); a group whose reader is not
// registered is passed over and the other groups are read as usual.

#include <QString>

#include "Boringloginfo.h"

class TZrXmlNode;

// A group reader: the group element (null when a lookup by Find found none; the reader then
// reports "<group>がありません"), the header record, the version record (its agency may be
// changed) and the extended-form flag. The result is not examined by the frame.
using TBedGroupReader = bool (*)(TZrXmlNode* group, TBoringLogInfo& info, TBoringVersion& version, bool extended);

// The group readers, in the order the frame calls them. Null entries are skipped.
struct TBedHeaderReaders {
  TBedGroupReader ReadSurveyBasics = nullptr;     // 調査基本情報
  TBedGroupReader ReadLongLatInfo = nullptr;      // 経度緯度情報, once per element read
  TBedGroupReader ReadLocalCoordinate = nullptr;  // ローカル座標, once per element read
  TBedGroupReader ReadSurveySite = nullptr;       // 調査位置
  TBedGroupReader ReadOrderingAgency = nullptr;   // 発注機関
  TBedGroupReader ReadSurveyPeriod = nullptr;     // 調査期間
  TBedGroupReader ReadSurveyCompany = nullptr;    // 調査会社
  TBedGroupReader ReadBoringBasics = nullptr;     // ボーリング基本情報
  TBedGroupReader ReadBoringMachine = nullptr;    // 試錐機
  TBedGroupReader ReadEngine = nullptr;           // エンジン
  TBedGroupReader ReadHammerDevice = nullptr;     // ハンマー落下用具 (or ハンマ落下用具 as found)
  TBedGroupReader ReadNValueRecorder = nullptr;   // N値記録用具
  TBedGroupReader ReadPump = nullptr;             // ポンプ
  TBedGroupReader ReadRigType = nullptr;          // 港湾局指定コード / 櫓種類
  TBedGroupReader ReadMakerExtension = nullptr;   // ヴァレンソフトウェア拡張
};

// The process-wide table. Units register their readers from a static initialiser of their own,
// before main runs, for example:
//   const bool kRegistered = [] { BedHeaderReaders().ReadPump = &ReadPumpGroup; return true; }();
TBedHeaderReaders& BedHeaderReaders();

// Reads the header from the root's first child. From version 300 that child must be 基礎情報
// and the root's iteration is moved on to 標題情報, so that the caller's next NextChild on the
// root gives the data element. False only for the structural faults of the format (see the
// source); every other finding is a warning.
bool ReadBedHeader(TZrXmlNode* node, TBoringLogInfo& info, TBoringVersion& version, bool extended,
                   bool headerOnly);
// Reads 基礎情報: at least one 適用規格 (the texts are not kept) and, for version 400 or the
// extended form, 公開フラグ with 公開フラグ_コード and the optional 公開フラグ_備考.
bool ReadBaseInformation(TZrXmlNode* node, TBoringLogInfo& info, const TBoringVersion& version, bool extended);
