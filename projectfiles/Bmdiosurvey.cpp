/*
 * Reads and writes the children of the root that describe the survey as a whole. Most of them
 * belong to the project form, and their routines return at once for a delivery file; software
 * information and guideline depend on the BRG version, and comments go into both forms. The
 * guideline text also carries data: BRG version 150 stands for two exchange versions, and the
 * reader uses this text to choose between them. ReadBmdBasicInfo must therefore run after the
 * exchange version has been set from the BRG version and before code that depends on it.
 */
#include "Bmdiosurvey.h"

#include "Bmdioboring.h"
#include "Boriohelper.h"
#include "Varennumutil.h"
#include "Zrxmldata.h"

using namespace Qt::StringLiterals;

namespace {

// The maker's contact text of ソフトウェア情報.
const QString kMakerName = u"ヴァレンソフトウェア株式会社"_s;
const QString kMakerContact = u"〒000-0000 support@example.invalid"_s;

// Gives the current value back when the element is absent, so the assignments in
// ReadBmdSurveyElements leave such a field unchanged.
QString TextOf(TBorElementReader& reader, const QString& name, const QString& current) {
  return reader.Find(name) ? reader.Text() : current;
}

}  // namespace

// For the two single ministries the text follows the edition, and below BRG version 150 it is
// empty. Any other agency, the combined one included, gets the last text whatever the version.
QString BmdGuidelineText(std::int32_t agencyKind, std::int32_t brgVersion, std::int32_t exchangeVersion) {
  if (agencyKind == kAgencyMoA || agencyKind == kAgencyMlit) {
    const bool moa = agencyKind == kAgencyMoA;
    if (brgVersion >= 200) return moa ? u"農村振興土木201903-01"_s : u"土木201610-01"_s;
    if (brgVersion >= 150) {
      // BRG version 150 covers exchange versions 210 and 300, so the exchange version has to pick
      // the text here. ReadBmdBasicInfo compares against these same strings; a change to one needs
      // the same change there.
      if (exchangeVersion == 300) return moa ? u"農村振興土木201204-01"_s : u"土木200812-01"_s;
      return moa ? u"農村振興土木200504-01"_s : u"土木200406-01"_s;
    }
    return QString();
  }
  return u"土木201610-01"_s;
}

void ReadBmdBasicInfo(TBmdReadContext& context, TZrXmlNode* basicInfo) {
  // Below BRG version 150 the exchange version already follows from the BRG version alone, and
  // nothing is taken from this element.
  if (context.BrgVersion < 150) return;
  TBorElementReader reader(basicInfo);
  if (reader.Find(u"適用要領基準"_s) && context.BrgVersion == 150) {
    // Both texts the writer gives edition 300 (land and agriculture ministry) read back as 300.
    const QString text = reader.Text();
    // Replaces the 210 that ReadBmdFile derived from 150. "土木200812-01" gives 300, while
    // "土木200406-01" or any unknown text gives 210.
    context.Record.ExchangeVersion = (text == u"土木200812-01"_s || text == u"農村振興土木201204-01"_s) ? 300 : 210;
  }
  if (context.ProjectForm && reader.Find(u"公開フラグ"_s)) {
    TBorElementReader flag(reader.Current());
    // Only code 1 means published; any other number or an unusable text reads as not published.
    if (flag.Find(u"公開フラグ_コード"_s)) context.Record.Published = flag.GetInt(kNoValueInt) == 1;
    if (flag.Find(u"公開フラグ_備考"_s)) context.Record.PublishRemarks = flag.Text();
  }
}

void ReadBmdSurveyElements(TBmdReadContext& context, TZrXmlNode* root) {
  if (!context.ProjectForm) return;
  TBedManagerData& record = context.Record;
  TBorElementReader top(root);
  if (top.Find(u"調査基本情報"_s)) {
    TBorElementReader survey(top.Current());
    record.ProjectName = TextOf(survey, u"事業工事名"_s, record.ProjectName);
    record.SurveyName = TextOf(survey, u"調査名"_s, record.SurveyName);
    // Unlike the texts around it, the count does not keep its former value: without the element it
    // becomes 0. The flag on the next line likewise falls back to false.
    record.TotalBorings = survey.Find(u"ボーリング総数"_s) ? survey.GetInt(kNoValueInt) : 0;
    record.TotalSetByUser = survey.Find(u"総数はユーザー設定"_s) && survey.Text() == u"true"_s;
  }
  if (top.Find(u"発注機関"_s)) {
    TBorElementReader agency(top.Current());
    record.AgencyName = TextOf(agency, u"発注機関名称"_s, record.AgencyName);
    if (agency.Find(u"テクリスコード"_s)) {
      std::int32_t code = 0;
      // Text that is no integer is stored as no value, not as 0. Leading zeros are harmless:
      // "00012345" gives 12345, which the writer pads to eight digits again.
      record.TecrisCode.SetValue(ParseBorInt(agency.Text().trimmed(), code) ? code : kNoValueInt);
    }
  }
  if (top.Find(u"調査会社"_s)) {
    TBorElementReader company(top.Current());
    record.CompanyName = TextOf(company, u"調査会社_名称"_s, record.CompanyName);
    record.CompanyTel = TextOf(company, u"調査会社_TEL"_s, record.CompanyTel);
  }
  if (top.Find(u"ボーリング基本情報"_s)) {
    TBorElementReader basics(top.Current());
    if (basics.Find(u"基準標高"_s)) record.ReferenceElevation = basics.GetMeter();
    record.ReferenceElevationName = TextOf(basics, u"基準標高名"_s, record.ReferenceElevationName);
  }
}

void ReadBmdCoordinateDefinitions(TBmdReadContext& context, TZrXmlNode* definitions) {
  if (!context.ProjectForm) return;
  TBorElementReader reader(definitions);
  while (reader.FindNext(u"座標定義"_s)) context.Record.CoordinateDefinitions.append(reader.Text());
}

// Has no test of the form, since delivery files carry comments too. They lie directly under the
// root, so the root itself is scanned.
void ReadBmdComments(TBmdReadContext& context, TZrXmlNode* root) {
  TBorElementReader reader(root);
  while (reader.FindNext(u"コメント"_s)) context.Record.Comments.append(reader.Text());
}

void WriteBmdSoftwareInfo(const TBmdWriteContext& context, TZrXmlNode* root) {
  // Only editions below BRG version 150 carry the software element, in either form.
  if (context.BrgVersion > 149) return;
  TZrXmlNode* info = root->AddChild(u"ソフトウェア情報"_s);
  AddTextElement(info, u"ソフトウェア名"_s, kBmdSoftwareName);
  AddTextElement(info, u"バージョン情報"_s, u"1.00"_s);
  AddTextElement(info, u"メーカー名"_s, kMakerName);
  AddTextElement(info, u"メーカー連絡先"_s, kMakerContact);
}

void WriteBmdBasicInfo(const TBmdWriteContext& context, TZrXmlNode* root) {
  const TBedManagerData& record = context.Record;
  const QString guideline = BmdGuidelineText(record.AgencyKind, context.BrgVersion, context.ExchangeVersion);
  // A delivery without a guideline text, such as a land-ministry one of BRG version 140, gets no
  // element at all. A project still needs it as the parent of the publication flag.
  if (guideline.isEmpty() && !context.ProjectForm) return;
  TZrXmlNode* basic = root->AddChild(u"基礎情報"_s);
  AddTextElement(basic, u"適用要領基準"_s, guideline);
  if (!context.ProjectForm) return;
  TZrXmlNode* flag = basic->AddChild(u"公開フラグ"_s);
  AddTextElement(flag, u"公開フラグ_コード"_s, record.Published ? u"1"_s : u"0"_s);
  AddTextElement(flag, u"公開フラグ_備考"_s, record.PublishRemarks);
}

void WriteBmdSurveyElements(const TBmdWriteContext& context, TZrXmlNode* root) {
  if (!context.ProjectForm) return;
  const TBedManagerData& record = context.Record;
  TZrXmlNode* survey = root->AddChild(u"調査基本情報"_s);
  AddTextElement(survey, u"事業工事名"_s, record.ProjectName);
  AddTextElement(survey, u"調査名"_s, record.SurveyName);
  AddTextElement(survey, u"ボーリング総数"_s, IntToTextOrEmpty(record.TotalBorings));
  // False is passed as empty text and not as "false"; the reader accepts only "true", so both an
  // empty and an absent element read back as false.
  AddTextElement(survey, u"総数はユーザー設定"_s, record.TotalSetByUser ? u"true"_s : QString());
  TZrXmlNode* agency = root->AddChild(u"発注機関"_s);
  AddTextElement(agency, u"発注機関名称"_s, record.AgencyName);
  AddTextElement(agency, u"テクリスコード"_s, FormatIntOrEmpty(u"00000000"_s, record.TecrisCode.GetValue()));
  TZrXmlNode* company = root->AddChild(u"調査会社"_s);
  AddTextElement(company, u"調査会社_名称"_s, record.CompanyName);
  AddTextElement(company, u"調査会社_TEL"_s, record.CompanyTel);
  TZrXmlNode* basics = root->AddChild(u"ボーリング基本情報"_s);
  AddTextElement(basics, u"基準標高"_s, record.ReferenceElevation.GetText());
  AddTextElement(basics, u"基準標高名"_s, record.ReferenceElevationName);
}

void WriteBmdCoordinateDefinitions(const TBmdWriteContext& context, TZrXmlNode* root) {
  if (!context.ProjectForm) return;
  // The enclosing element is added even when there are no definitions, and the reader then finds
  // nothing to append.
  TZrXmlNode* definitions = root->AddChild(u"ローカル座標定義"_s);
  for (const QString& name : context.Record.CoordinateDefinitions) AddTextElement(definitions, u"座標定義"_s, name);
}

void WriteBmdComments(const TBmdWriteContext& context, TZrXmlNode* root) {
  for (const QString& comment : context.Record.Comments) AddTextElement(root, u"コメント"_s, comment);
}
