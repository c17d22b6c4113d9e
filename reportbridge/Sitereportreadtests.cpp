/*
 * Reads the test and sampling entries of a work day and hands them to the day object. An SPT is
 * created in the day first and filled in place, so one that fails remains there; in-situ tests and
 * samplings are built as local values and added once complete. Only the SPT reader can give false,
 * the other two pass over entries without a name or method.
 */
#include "Sitereportreadtests.h"

#include "Boriohelper.h"
#include "Sitereportreadbody.h"
#include "Sitereportreadfile.h"
#include "Siteworkday.h"
#include "Zrxmldata.h"

using namespace Qt::Literals::StringLiterals;

namespace reportbridge {

namespace {

// The photographs of a test or a sampling, when the element is there.
void ReadEntryPhoto(TBorElementReader& reader, const QString& name, TSiteJobData& photo) {
  if (!reader.Find(name)) return;
  // A new job replaces the old one as a whole; read in place, a nameless element would leave the
  // old name, flags and date.
  TSiteJobData job;
  ReadSiteJobElement(reader.Current(), job);
  photo = std::move(job);
}

}  // namespace

bool ReadSPTs(const TSiteReportReadContext&, TZrXmlNode* section, TDateWorkData& day) {
  TBorElementReader reader(section);
  while (reader.FindNext(u"標準貫入試験"_s)) {
    TSPTData* spt = day.AddSPT();
    TBorElementReader fields(reader.Current());
    if (!fields.Find(u"標準貫入試験_開始深度"_s)) return false;
    spt->UpperDepth = fields.GetDepth();
    while (fields.FindNext(u"標準貫入試験_打撃回"_s)) {
      TBorElementReader step(fields.Current());
      if (!step.Find(u"標準貫入試験_打撃回数"_s)) return false;
      const std::int32_t blows = step.GetNonNegativeInt(0);
      if (!step.Find(u"標準貫入試験_貫入量"_s)) return false;
      const std::int32_t penetration = step.GetNonNegativeInt(0);
      // Both numbers are read before either is stored, so a step without its penetration cannot
      // leave the two lists with different lengths.
      spt->Blows.push_back(blows);
      spt->Penetrations.push_back(penetration);
    }
    // 10 is for a negative value or a text that is no integer; an absent element keeps the value
    // the new SPT came with.
    ReadNonNegativeIntElement(fields, u"標準貫入試験_標準貫入量"_s, 10, spt->StepPenetration);
    // Runs once the steps and the step penetration are in; the early returns above skip it.
    spt->Calc();
  }
  return true;
}

bool ReadSiteTests(const TSiteReportReadContext&, TZrXmlNode* section, TDateWorkData& day) {
  TBorElementReader reader(section);
  while (reader.FindNext(u"原位置試験"_s)) {
    TBorElementReader fields(reader.Current());
    if (!fields.Find(u"原位置試験_試験名"_s) || fields.Text().isEmpty()) continue;
    TRepSiteTest test;
    test.Name = fields.Text();
    ReadDepthElement(fields, u"原位置試験_上端深度"_s, test.UpperDepth);
    ReadDepthElement(fields, u"原位置試験_下端深度"_s, test.Depth);
    ReadTextElement(fields, u"原位置試験_コメント"_s, test.Comment);
    ReadEntryPhoto(fields, u"原位置試験_写真"_s, test.Photo);
    day.AddSiteTest(test);
  }
  return true;
}

bool ReadSamplings(const TSiteReportReadContext&, TZrXmlNode* section, TDateWorkData& day) {
  TBorElementReader reader(section);
  while (reader.FindNext(u"試料採取"_s)) {
    TBorElementReader fields(reader.Current());
    if (!fields.Find(u"試料採取_採取方法"_s) || fields.Text().isEmpty()) continue;
    TRepSampling sampling;
    sampling.Method = fields.Text();
    ReadDepthElement(fields, u"試料採取_上端深度"_s, sampling.UpperDepth);
    ReadDepthElement(fields, u"試料採取_下端深度"_s, sampling.Depth);
    ReadTextElement(fields, u"試料採取_試料番号"_s, sampling.SampleNo);
    ReadTextElement(fields, u"試料採取_コメント"_s, sampling.Comment);
    ReadEntryPhoto(fields, u"試料採取_写真"_s, sampling.Photo);
    day.AddSampling(sampling);
  }
  return true;
}

}  // namespace reportbridge
