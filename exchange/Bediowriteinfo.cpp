#include "Bediowriteinfo.h"

#include "Boriohelper.h"
#include "Zrxmldata.h"

using namespace Qt::StringLiterals;

namespace {

constinit TBedHeaderWriters gHeaderWriters{};

void WriteGroup(TBedGroupWriter writer, TZrXmlNode* title, TBoringLogInfo& info, const TBoringVersion& version,
                bool extended, bool padDegrees) {
  if (writer != nullptr) writer(title, info, version, extended, padDegrees);
}

}  // namespace

TBedHeaderWriters& BedHeaderWriters() { return gHeaderWriters; }

bool WriteBaseInformation(TZrXmlNode* root, const TBoringLogInfo& info, const TBoringVersion& version,
                          bool extended) {
  if (version.Version < 300) return true;
  TZrXmlNode* base = root->AddChild(u"基礎情報"_s);
  if (version.Version == 300) {
    AddTextElement(base, u"適用規格"_s, u"JIS A 0205-2008"_s);
    AddTextElement(base, u"適用規格"_s, u"JIS A 0206-2008"_s);
  } else {
    AddTextElement(base, u"適用規格"_s, u"JIS A 0205-2012"_s);
    AddTextElement(base, u"適用規格"_s, u"JIS A 0206-2013"_s);
  }
  if (version.Version > 399 || extended) {
    TZrXmlNode* flag = base->AddChild(u"公開フラグ"_s);
    AddTextElement(flag, u"公開フラグ_コード"_s, info.PublicFlagCode == 1 ? u"1"_s : u"0"_s);
    AddTextElement(flag, u"公開フラグ_備考"_s, info.PublicFlagRemark);
  }
  return true;
}

bool WriteBedHeader(TZrXmlNode* root, TBoringLogInfo& info, const TBoringVersion& version, bool extended,
                    bool padDegrees) {
  const TBedHeaderWriters& w = gHeaderWriters;
  WriteBaseInformation(root, info, version, extended);
  TZrXmlNode* title = root->AddChild(u"標題情報"_s);
  const bool public110 = !extended && version.Version == 110;

  WriteGroup(w.WriteSurveyBasics, title, info, version, extended, padDegrees);
  WriteGroup(w.WriteLongLatInfos, title, info, version, extended, padDegrees);
  WriteGroup(w.WriteLocalCoordinates, title, info, version, extended, padDegrees);
  WriteGroup(w.WriteSurveySite, title, info, version, extended, padDegrees);
  WriteGroup(w.WriteOrderingAgency, title, info, version, extended, padDegrees);
  WriteGroup(w.WriteSurveyPeriod, title, info, version, extended, padDegrees);
  WriteGroup(w.WriteSurveyCompany, title, info, version, extended, padDegrees);
  WriteGroup(w.WriteBoringBasics, title, info, version, extended, padDegrees);
  WriteGroup(w.WriteBoringMachine, title, info, version, extended, padDegrees);
  if (!public110) WriteGroup(w.WriteEngine, title, info, version, extended, padDegrees);
  WriteGroup(w.WriteHammerDevice, title, info, version, extended, padDegrees);
  WriteGroup(w.WriteNValueRecorder, title, info, version, extended, padDegrees);
  if (public110) WriteGroup(w.WriteEngine, title, info, version, extended, padDegrees);
  WriteGroup(w.WritePump, title, info, version, extended, padDegrees);
  WriteGroup(w.WriteRigType, title, info, version, extended, padDegrees);
  WriteGroup(w.WriteMakerExtension, title, info, version, extended, padDegrees);
  return true;
}
