/*
 * Turns the bytes of a report file into the report model in stages: size check, decoding to lines,
 * XML parsing, root check, header, body. The path overload only loads the bytes and hands them to
 * the other one. The section readers get the shared context and the body element, look up their
 * own section there and keep no state between calls. Job definitions and photo lists go through
 * ReadSiteJobElement, which the test and sampling readers use too. A false result does not undo
 * what is already in the report.
 */
#include "Sitereportreadfile.h"

#include <QFile>
#include <QStringList>

#include <cstdint>
#include <limits>

#include "Bedioreadfile.h"
#include "Bedioreadinfo.h"
#include "Boriohelper.h"
#include "Borxmlio.h"
#include "Sitereportdata.h"
#include "Sitereportreadbody.h"
#include "Zrxmldata.h"

using namespace Qt::Literals::StringLiterals;

namespace reportbridge {

namespace {

// The next element child of the node in its iteration, or null.
TZrXmlNode* NextElement(TZrXmlNode& node) {
  // The position is kept in the node itself, so successive calls go on from the last child taken,
  // and text or comment nodes between elements are stepped over. The caller resets the iteration
  // before the first call.
  TZrXmlNode* child = node.NextChild();
  while (child != nullptr && child->Kind != xkElement) child = node.NextChild();
  return child;
}

// The first element child of the document, which must be the report's root.
TZrXmlNode* FindReportRoot(TZrXmlNode& document) {
  for (const TZrXmlNodePtr& child : document.Children) {
    if (child->Kind == xkElement) return child->Name == u"ボーリング情報"_s ? child.get() : nullptr;
  }
  return nullptr;
}

// A part of the version text as an integer, 0 when it is none.
std::int64_t VersionPart(const QString& text) {
  std::int32_t value = 0;
  // The result is widened to 64 bits so that the caller can multiply it by 100 without overflow:
  // 2147483647 becomes 214748364700.
  return ParseBorInt(text, value) ? value : 0;
}

// Codes of 設定_画面タイプ; any other text leaves the setting.
void ReadScreenType(TBorElementReader& reader, std::int32_t& target) {
  if (!reader.Find(u"設定_画面タイプ"_s)) return;
  const QString text = reader.Text();
  if (text == u"simple_soil"_s) {
    target = 1;
  } else if (text == u"simple_rock"_s) {
    target = 2;
  }
}

// One photo job of a hole, only when its element is there.
void ReadHolePhotoJob(TBorElementReader& reader, const QString& name, TSiteJobData& job) {
  if (reader.Find(name)) ReadSiteJobElement(reader.Current(), job);
}

// The fields of one 孔 (the name was given when the hole was added).
void ReadHoleFields(TZrXmlNode* element, TSubBoring& hole) {
  TBorElementReader reader(element);
  ReadDepthElement(reader, u"孔_下端深度"_s, hole.BottomDepth);
  ReadDepthElement(reader, u"孔_計画削孔長"_s, hole.PlannedLength);
  ReadTextElement(reader, u"孔_計画"_s, hole.Plan);
  ReadTextElement(reader, u"孔_掘り止め基準"_s, hole.StopCriterion);
  ReadFlagElement(reader, u"孔_掘り止め"_s, hole.Stopped);
  ReadTextElement(reader, u"孔_掘り止め理由"_s, hole.StopReason);
  ReadDateElement(reader, u"孔_掘り止め日"_s, hole.StopDate);
  ReadFlagElement(reader, u"孔_検尺"_s, hole.RodChecked);
  ReadDepthElement(reader, u"孔_検尺深度"_s, hole.RodCheckDepth);
  ReadNonNegativeIntElement(reader, u"孔_立ち会い"_s, 0, hole.SelfCheck);
  ReadTextElement(reader, u"孔_立会人"_s, hole.Witness);
  ReadDateElement(reader, u"孔_検尺実施日"_s, hole.RodCheckDate);
  ReadHolePhotoJob(reader, u"孔_検尺写真"_s, hole.RodCheckPhotos);
  ReadHolePhotoJob(reader, u"孔_残尺写真"_s, hole.RemainingRodPhotos);
  ReadFlagElement(reader, u"孔_作業完了"_s, hole.Completed);
  ReadDateElement(reader, u"孔_作業完了日"_s, hole.CompletionDate);
  ReadTextElement(reader, u"孔_完了処理"_s, hole.CompletionProcess);
  if (reader.Find(u"孔_作業定義"_s)) {
    TBorElementReader jobs(reader.Current());
    while (jobs.FindNext(u"作業"_s)) {
      // A new job for each element keeps values of the previous one from showing where an element
      // is absent. The result is not tested: a 作業 without a name is still appended, with its
      // default fields.
      TSiteJobData job;
      ReadSiteJobElement(jobs.Current(), job);
      hole.Jobs.Jobs.push_back(std::move(job));
    }
  }
}

}  // namespace

// 100 x the text without its last three characters + its last two characters, each part 0
// when it is no integer. A value beyond 32 bits is no version either: 0.
TSiteReportReadContext::TSiteReportReadContext(TSiteReportData& report, const QString& dtdVersion)
    : Report(&report) {
  // Dropping three characters removes the point and the two digits after it: "1.01" splits into
  // "1" and "01" and gives 100 * 1 + 1 = 101. A text of three characters or fewer has no major
  // part, so "100" gives 0, from its last two characters.
  const qsizetype n = dtdVersion.size();
  const std::int64_t major = n > 3 ? VersionPart(dtdVersion.left(n - 3)) : 0;
  const std::int64_t minor = VersionPart(n > 2 ? dtdVersion.right(2) : dtdVersion);
  const std::int64_t version = 100 * major + minor;
  // The cast would change a number that does not fit: "21474837.00" gives 2147483700, just above
  // the 32-bit limit, and so becomes 0.
  const bool fits = version >= std::numeric_limits<std::int32_t>::min() && version <= std::numeric_limits<std::int32_t>::max();
  Version = fits ? static_cast<std::int32_t>(version) : 0;
}

bool ReadSiteReportDocument(const QString& path, TSiteReportData& report) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  // Tested before reading, so that an oversized file is not loaded into memory.
  if (file.size() > ZrXmlMaxInputBytes) return false;
  const QByteArray bytes = file.readAll();
  // readAll gives whatever it got before a failure, so this test is what keeps a partly read file
  // from being parsed.
  if (file.error() != QFileDevice::NoError) return false;
  file.close();
  return ReadSiteReportDocument(bytes, report);
}

bool ReadSiteReportDocument(const QByteArray& bytes, TSiteReportData& report) {
  if (bytes.size() > ZrXmlMaxInputBytes) return false;
  // Decoding may re-code the bytes (JIS, EUC-JP): it works on a copy.
  QByteArray stream = bytes;
  QStringList lines;
  std::int32_t encoding = kBorEncodingNone;
  if (!DecodeXmlStream(stream, lines, encoding)) return false;
  stream.clear();
  QString text = lines.join(u"\r\n"_s);
  lines.clear();
  TZrXmlNode document;
  if (!document.LoadFromText(text, encoding)) return false;
  text.clear();

  TZrXmlNode* root = FindReportRoot(document);
  if (root == nullptr) return false;
  const TZrXmlAttribute& attributes = root->Attribute;
  std::int32_t version = 0;
  report.Version.Version = ParseBorInt(attributes.GetValue(u"version"_s), version) ? version : 400;
  const int agency = BedAgencyFromText(attributes.GetValue(u"agency"_s));
  if (agency != -1) report.Version.Agency = agency;

  // The header is taken as the root's first element child and the body as its second, by position
  // and not by name. Both calls below share the root's iteration, so their order is fixed.
  root->ResetIteration();
  if (!ReadBedHeader(NextElement(*root), report.Info, report.Version, true, false)) return false;
  return ReadSiteReportBody(NextElement(*root), report, attributes.GetValue(u"DTD_version"_s));
}

bool ReadSiteReportSettings(TSiteReportReadContext& context, TZrXmlNode* body) {
  TBorElementReader top(body);
  if (!top.Find(u"設定"_s)) return false;
  TSiteReportData& report = *context.Report;
  TBorElementReader reader(top.Current());
  ReadScreenType(reader, report.ScreenType);
  ReadFlagElement(reader, u"設定_作業時間"_s, report.SettingWorkTime);
  ReadFlagElement(reader, u"設定_助手数"_s, report.SettingAssistantCount);
  ReadFlagElement(reader, u"設定_助手名"_s, report.SettingAssistantNames);
  ReadFlagElement(reader, u"設定_標準貫入試験"_s, report.SettingSPT);
  ReadFlagElement(reader, u"設定_削孔情報"_s, report.SettingDrillingInfo);
  ReadFlagElement(reader, u"設定_休工表示"_s, report.SettingShowSuspension);
  ReadTextElement(reader, u"設定_取り込み定義ファイル"_s, report.ImportDefinitionFile);
  ReadTextElement(reader, u"設定_出力定義ファイル"_s, report.OutputDefinitionFile);
  return true;
}

bool ReadHoleInformation(TSiteReportReadContext& context, TZrXmlNode* body) {
  TBorElementReader top(body);
  if (!top.Find(u"孔情報"_s)) return false;
  TSiteReportData& report = *context.Report;
  TBorElementReader holes(top.Current());
  if (holes.Find(u"孔"_s)) report.SubBorings.Items.clear();
  while (holes.FindNext(u"孔"_s)) {
    TBorElementReader named(holes.Current());
    // A hole without 孔_孔名 is still added, under an empty name. Positions matter: ReadHoleWorks
    // pairs the entries of a day with the holes by number, so leaving one out would shift those
    // after it.
    QString name;
    ReadTextElement(named, u"孔_孔名"_s, name);
    ReadHoleFields(holes.Current(), *report.AddSubBoring(name));
  }
  return true;
}

bool ReadSPTPhotoDefinition(TSiteReportReadContext& context, TZrXmlNode* body) {
  TBorElementReader top(body);
  if (!top.Find(u"標準貫入試験"_s)) return false;
  TRepSPTs& spts = context.Report->SPTs;
  TBorElementReader reader(top.Current());
  if (reader.Find(u"試験写真"_s)) ReadSiteJobElement(reader.Current(), spts.Photo);
  // The 10 is handed in as the fallback for the element's text; an absent element does not reach
  // the setter, and the present step penetration stays.
  if (reader.Find(u"規定の貫入量"_s)) spts.SetStepPenetration(reader.GetNonNegativeInt(10));
  return true;
}

bool ReadSiteTestPhotoDefinitions(TSiteReportReadContext& context, TZrXmlNode* body) {
  TBorElementReader top(body);
  if (!top.Find(u"原位置試験"_s)) return true;
  std::vector<TSiteJobData>& jobs = context.Report->SiteTestJobs.Jobs;
  jobs.clear();
  TBorElementReader tests(top.Current());
  if (!tests.Find(u"原位置試験_試験写真定義"_s)) return true;
  TBorElementReader definitions(tests.Current());
  while (definitions.FindNext(u"試験写真定義"_s)) {
    TSiteJobData job;
    ReadSiteJobElement(definitions.Current(), job);
    jobs.push_back(std::move(job));
  }
  return true;
}

bool ReadSiteJobElement(TZrXmlNode* element, TSiteJobData& job) {
  // The photos go before the name is tested, so a nameless element still leaves the job without
  // photos, while its earlier name, flags and date stay.
  job.Photos.clear();
  TBorElementReader reader(element);
  if (!reader.Find(u"作業_作業名"_s) || reader.Text().isEmpty()) return true;
  job.Name = reader.Text();
  ReadFlagElement(reader, u"作業_事前指定"_s, job.PreSpecified);
  ReadFlagElement(reader, u"作業_作業実施"_s, job.Done);
  ReadDateElement(reader, u"作業_作業日"_s, job.Date);
  while (reader.FindNext(u"作業_写真"_s)) {
    TBorElementReader fields(reader.Current());
    TSitePhotoData photo;
    // This call both reads the name and tests for the element: a photo without 写真_写真名 is skipped,
    // one whose name is an empty text is kept.
    if (!ReadTextElement(fields, u"写真_写真名"_s, photo.Name)) continue;
    ReadFlagElement(fields, u"写真_撮影"_s, photo.Taken);
    ReadDateElement(fields, u"写真_撮影日"_s, photo.ShotDate);
    ReadTextElement(fields, u"写真_ファイル名"_s, photo.FileName);
    job.Photos.push_back(std::move(photo));
  }
  return true;
}

}  // namespace reportbridge
