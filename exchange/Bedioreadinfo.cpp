#include "Bedioreadinfo.h"

#include "Bedioreadinfogroups.h"
#include "Boriohelper.h"
#include "Zrerror.h"
#include "Zrxmldata.h"

using namespace Qt::StringLiterals;

namespace {

// The group element the latest lookup found, or null when it failed: a group reader reports
// the missing group itself.
TZrXmlNode* FoundGroup(bool found, const TBorElementReader& title) { return found ? title.Current() : nullptr; }

}  // namespace

bool ReadBaseInformation(TZrXmlNode* node, TBoringLogInfo& info, const TBoringVersion& version, bool extended) {
  TBorElementReader reader(node);
  if (!reader.Begin(u"基礎情報"_s)) return false;
  if (!reader.FindNext(u"適用規格"_s)) return false;
  // The writer always gives two standards; a file with one is still read, with a note.
  if (!reader.FindNext(u"適用規格"_s)) AddWarning(u"適用規格が足りません"_s, QString(), QString());

  if (version.Version > 399 || extended) {
    if (!reader.Find(u"公開フラグ"_s)) return false;
    TBorElementReader flag(reader.Current());
    if (!flag.Find(u"公開フラグ_コード"_s)) return false;
    info.PublicFlagCode = flag.GetInt(kNoValueInt);
    if (flag.Find(u"公開フラグ_備考"_s)) info.PublicFlagRemark = flag.Text();
  }
  return reader.CheckNoExtra();
}

bool ReadBedHeader(TZrXmlNode* node, TBoringLogInfo& info, TBoringVersion& version, bool extended,
                   bool headerOnly) {
  const int v = version.Version;

  // 1. 基礎情報 stands before 標題情報 from version 300 on.
  if (v >= 300) {
    if (headerOnly) {
      if (!CheckElementName(node, u"基礎情報"_s)) return false;  // warns that it is missing
    } else if (!ReadBaseInformation(node, info, version, extended)) {
      return false;
    }
    node = node->Parent != nullptr ? node->Parent->NextChild() : nullptr;
  }

  // 2. 標題情報 with children.
  TBorElementReader title(node);
  if (!title.Begin(u"標題情報"_s)) return false;

  // 3. Survey basics; every header read starts its own list of position records here.
  bool found = title.Find(u"調査基本情報"_s);
  ForgetLongLatRecords();
  ReadSurveyBasics(FoundGroup(found, title), info, version, extended);

  // 4. Longitude and latitude: every record in the extended form, the first in the public one.
  if (extended) {
    while (title.FindNext(u"経度緯度情報"_s)) ReadLongLatInfo(title.Current(), info, version, extended);
  } else {
    found = title.Find(u"経度緯度情報"_s);
    ReadLongLatInfo(FoundGroup(found, title), info, version, extended);
  }

  // 5. Local coordinates (optional; several from version 210).
  if (title.FindNext(u"ローカル座標"_s) && !headerOnly) {
    ReadLocalCoordinate(title.Current(), info, version);
    if (v >= 210) {
      while (title.FindNext(u"ローカル座標"_s)) ReadLocalCoordinate(title.Current(), info, version);
    }
  }

  // 6. Site, agency and period.
  found = title.Find(u"調査位置"_s);
  if (!headerOnly) ReadSurveySite(FoundGroup(found, title), info);
  found = title.Find(u"発注機関"_s);
  if (!headerOnly) ReadOrderingAgency(FoundGroup(found, title), info, version);
  found = title.Find(u"調査期間"_s);
  if (!headerOnly) ReadSurveyPeriod(FoundGroup(found, title), info, version, extended);

  // 7, 8. Company and boring basics, also for a header-only read, which ends here.
  found = title.Find(u"調査会社"_s);
  ReadSurveyCompany(FoundGroup(found, title), info, version);
  found = title.Find(u"ボーリング基本情報"_s);
  ReadBoringBasics(FoundGroup(found, title), info, version);
  if (headerOnly) return true;

  // 9. Machine, then the engine except in version 110.
  found = title.Find(u"試錐機"_s);
  ReadBoringMachine(FoundGroup(found, title), info, version, extended);
  if (v != 110) {
    found = title.Find(u"エンジン"_s);
    ReadEngine(FoundGroup(found, title), info);
  }

  // 10. Hammer drop device and N-value recorder (required below 202).
  if (extended || v < 400) {
    found = title.FindNext(u"ハンマー落下用具"_s);
    if (!found) found = title.FindNext(u"ハンマ落下用具"_s);
    if (found) {
      ReadHammerDevice(title.Current(), info, version, extended);
    } else if (v < 202) {
      AddWarning(u"標題情報でハンマー落下用具が存在しません"_s, QString(), QString());
      return false;
    }
    if (title.FindNext(u"N値記録用具"_s)) {
      ReadNValueRecorder(title.Current(), info, version, extended);
    } else if (v < 202) {
      AddWarning(u"標題情報でN値記録用具が存在しません"_s, QString(), QString());
      return false;
    }
  }

  // 11. The engine of version 110 stands here; the pump in every version.
  if (v == 110) {
    found = title.Find(u"エンジン"_s);
    ReadEngine(FoundGroup(found, title), info);
  }
  found = title.Find(u"ポンプ"_s);
  ReadPump(FoundGroup(found, title), info);

  // 12. Rig type; the agriculture ministry's 2.xx formats do not define it.
  const QString rigName = v < 202 ? u"港湾局指定コード"_s : u"櫓種類"_s;
  if (title.FindNext(rigName)) {
    if (version.Agency == kAgencyMoA && v >= 200 && v <= 210) {
      ShowErrorMessage(u"読み込みしたバージョンにおいて"_s + rigName + u"は定義されていません"_s);
      return false;
    }
    ReadRigType(title.Current(), info, version, extended);
  }

  // 13. The maker extension, in any form.
  if (title.Find(u"ヴァレンソフトウェア拡張"_s)) ReadMakerExtension(title.Current(), info);

  return title.CheckNoExtra();
}
