/*
 * Builds header records, walks and edits XML trees, and reads the error lists as strings for the
 * header and document tests. FullHeader fills a record to suit a version and agency, HeaderText
 * sends such a record through the header writer and returns the text, and FindPath, RootOf and
 * RemoveChild find or remove elements in a tree. The warning and error texts come from shared
 * lists that nothing here clears, so a test has to clear them before the step it checks.
 */
#include "BedTestHelpers.h"

#include "Bediowriteinfo.h"
#include "ZrTempHome.h"
#include "Zrerror.h"
#include "Zrxmldata.h"

using namespace Qt::StringLiterals;

namespace {

// No test of this program reads the user's own settings or add-on registry.
TZrTempHome gProcessHome;

}  // namespace

TBoringVersion MakeVersion(int version, int agency) {
  TBoringVersion v(version);
  v.Agency = agency;
  return v;
}

TBoringLogInfo FullHeader(const TBoringVersion& version) {
  TBoringLogInfo info;
  info.PublicFlagCode = 1;
  info.PublicFlagRemark = u"公開"_s;
  info.ProjectName = u"県道改良工事"_s;
  info.SurveyName = u"地質調査業務"_s;
  info.BoringName = u"No.1"_s;
  info.BoringSerialNumber = 1;
  info.BoringTotalCount = 3;
  // The purpose code depends on the agency: 55 goes with kAgencyMoA, 5 with any other.
  info.SurveyPurpose = version.Agency == kAgencyMoA ? 55 : 5;
  info.SurveyTarget = 4;

  TLongLatInfo position;
  position.GeodeticSystem = 1;
  position.Longitude.SetDegreeText(u"135"_s);
  position.Longitude.SetMinuteText(u"37"_s);
  position.Longitude.SetSecondText(u"13.4385"_s);
  // Works from the three texts set just above, so it has to come after them; here they are 135
  // degrees, 37 minutes and 13.4385 seconds.
  position.Longitude.SetFromTexts();
  position.Latitude.SetDegreeText(u"35"_s);
  position.Latitude.SetMinuteText(u"29"_s);
  position.Latitude.SetSecondText(u"49.1741"_s);
  position.Latitude.SetFromTexts();
  position.AcquisitionMethod = 1;
  position.AcquisitionMethodDescription = version.Version >= 210 ? u"地形図から読み取り"_s : QString();
  position.ReadingPrecision = 2;
  position.VersionNumber = version.GetNumber();
  info.LongLatInfos = {position};
  info.LocalCoordinates = {{u"X"_s, u"100.5"_s}, {u"Y"_s, u"200.5"_s}, {u"Z"_s, u"10.0"_s}};
  info.SurveyAddress = u"福井県大飯郡おおい町"_s;
  // Comes after LongLatInfos is filled, as it computes from that position.
  info.ComputeFromLongLat();
  info.AgencyName = u"土木事務所"_s;
  info.AgencyCode = 21801110;
  info.SurveyStart = u"2013-03-11"_s;
  info.SurveyEnd = u"2013-04-14"_s;
  info.CompanyName = u"地質株式会社"_s;
  info.CompanyTel = u"0776-00-0000"_s;
  info.ChiefEngineerName = u"山田太郎"_s;
  info.SiteAgentName = u"鈴木一郎"_s;
  info.CoreAppraiserName = u"佐藤花子"_s;
  info.BoringManagerName = u"高橋次郎"_s;
  if (version.Version >= 400) {
    info.ChiefEngineerNumber = u"12345"_s;
    info.DeliveryManagerName = u"田中三郎"_s;
    info.DeliveryManagerNumber = u"678"_s;
  }
  info.CollarElevation = u"24.40"_s;
  info.TotalLength = u"120.00"_s;
  info.AutoTotalLength = false;
  info.LogStyle = version.Version >= 400 ? 8 : 1;
  info.Angle = u"90.00"_s;
  info.Bearing = u"16.00"_s;
  info.GroundSlope = u"5.00"_s;
  info.MachineName = u"YBM-05"_s;
  info.MachineCapacity = u"100m"_s;
  info.DrillingMethod = 1;
  info.EngineName = u"NFD-9"_s;
  info.EnginePower = 9;
  info.EnginePowerUnit = u"PS"_s;
  info.HammerDropToolCode = 1;
  info.HammerDropToolName = u"半自動"_s;
  info.NValueRecorderCode = 1;
  info.NValueRecorderName = u"手書き"_s;
  info.PumpName = u"MG-15"_s;
  info.PumpPower = 5;
  info.PumpPowerUnit = u"kW"_s;
  info.ScaffoldTypeCode = 1;
  // Below 202 the record carries bureau, prefecture, port and investigator; from 202 on it carries
  // the scaffold type name instead.
  if (version.Version < 202) {
    info.ConstructionBureau = u"近畿"_s;
    info.Prefecture = u"福井県"_s;
    info.PortName = u"小浜港"_s;
    info.Investigator = u"調査者"_s;
  } else {
    info.ScaffoldTypeName = u"三脚"_s;
  }
  return info;
}

TZrXmlNode* FindPath(TZrXmlNode* from, std::initializer_list<const char16_t*> names) {
  TZrXmlNode* node = from;
  for (const char16_t* name : names) {
    // A name not found in the previous step left node null, so a broken path ends in null, while
    // an empty list of names gives back the starting node.
    if (node == nullptr) return nullptr;
    TZrXmlNode* next = nullptr;
    for (const TZrXmlNodePtr& child : node->Children) {
      if (child->Name == QString::fromUtf16(name)) {
        next = child.get();
        break;
      }
    }
    node = next;
  }
  return node;
}

TZrXmlNode* RootOf(TZrXmlNode& document) { return FindPath(&document, {u"ボーリング情報"}); }

bool RemoveChild(TZrXmlNode* parent, const QString& name) {
  for (auto it = parent->Children.begin(); it != parent->Children.end(); ++it) {
    if ((*it)->Name == name) {
      parent->Children.erase(it);
      // The erase moves the later siblings, so an iteration position kept by the parent has to
      // start afresh.
      parent->ResetIteration();
      return true;
    }
  }
  return false;
}

QStringList ChildNames(const TZrXmlNode* element) {
  QStringList names;
  if (element == nullptr) return names;
  for (const TZrXmlNodePtr& child : element->Children) names << child->Name;
  return names;
}

// The record is taken by value, so whatever the writer does to it leaves the caller's header as it
// was.
QString HeaderText(TBoringLogInfo info, const TBoringVersion& target, bool extended) {
  TZrXmlNode document;
  TZrXmlNode* root = document.AddChild(u"ボーリング情報"_s);
  WriteBedHeader(root, info, target, extended, false);
  QString text;
  document.SaveToText(text, u" "_s, true);
  return text;
}

QStringList WarningTexts() {
  QStringList texts;
  for (int i = 0; i < GetWarningCount(); ++i) texts << GetWarning(i).Message;
  return texts;
}

QStringList ErrorTexts() {
  QStringList texts;
  for (int i = 0; i < GetErrorCount(); ++i) {
    const ErrorRecord& e = GetError(i);
    texts << e.Message + u'|' + e.Place + u'|' + e.Value;
  }
  return texts;
}
