/*
 * Builds the head of the document tree: the base information goes under the root first, then the
 * title element is added and handed to one group writer after another. Elements are appended as
 * the calls run, so the order of the calls is the order of the elements in the file. The header
 * data are passed on as changeable because the survey site writer recomputes grid codes in them.
 */
#include "Bediowriteinfo.h"

#include "Bediowriteinfogroups.h"
#include "Boriohelper.h"
#include "Zrxmldata.h"

using namespace Qt::StringLiterals;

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
    // Any code other than 1 is written as 0, so this element is never empty.
    AddTextElement(flag, u"公開フラグ_コード"_s, info.PublicFlagCode == 1 ? u"1"_s : u"0"_s);
    AddTextElement(flag, u"公開フラグ_備考"_s, info.PublicFlagRemark);
  }
  return true;
}

bool WriteBedHeader(TZrXmlNode* root, TBoringLogInfo& info, const TBoringVersion& version, bool extended,
                    bool padDegrees) {
  WriteBaseInformation(root, info, version, extended);
  TZrXmlNode* title = root->AddChild(u"標題情報"_s);
  const bool public110 = !extended && version.Version == 110;

  WriteSurveyBasics(title, info, version);
  WriteLongLatInfos(title, info, version, extended, padDegrees);
  WriteLocalCoordinates(title, info, version);
  WriteSurveySite(title, info);
  WriteOrderingAgency(title, info, version);
  WriteSurveyPeriod(title, info, version, extended);
  WriteSurveyCompany(title, info, version);
  WriteBoringBasics(title, info, version, extended);
  WriteBoringMachine(title, info, version, extended);
  // Public 1.10 is the one form with the engine after the hammer device and the N-value recorder.
  // The two conditions exclude each other, so the group is written exactly once.
  if (!public110) WriteEngine(title, info, version, extended);
  WriteHammerDevice(title, info, version, extended);
  WriteNValueRecorder(title, info, version, extended);
  if (public110) WriteEngine(title, info, version, extended);
  WritePump(title, info, version, extended);
  WriteRigType(title, info, version, extended);
  WriteMakerExtension(title, info, extended);
  return true;
}
