// The test sections of コア情報: SPT in both interval forms with blow records, Lugeon tests and
// steps, density and consistency, in-situ tests, samples, engineering classification and
// groundwater logging, read and written through the data-section frame.
#include "Bedioreaddata.h"
#include "Bedioreadtests.h"
#include "Bediowritedata.h"
#include "Bediowritetests.h"
#include "Boriohelper.h"
#include "ZrTestSupport.h"
#include "Zrerror.h"
#include "Zrxmldata.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Returns the messages of the global warning list in the order they were raised. The TRead
// constructor clears that list, so the result covers the most recent TRead, and a test has to
// check it before constructing the next one.
QStringList Warnings() {
  QStringList texts;
  for (int i = 0; i < GetWarningCount(); ++i) texts << GetWarning(i).Message;
  return texts;
}

// Readers and writers both get their version from here with the same Agency value, so two cases in
// a test differ by the version number alone.
TBoringVersion V(int version) {
  TBoringVersion v(version);
  v.Agency = 2;
  return v;
}

// Reads a data element given as XML text (the children of コア情報) with a fresh warning list.
class TRead {
 public:
  // Parses, runs the section readers and sorts, all in the constructor, so a test can look at
  // Lists straight away. ClearErrors must come first, or warnings of an earlier read would show up
  // in this one's Warnings().
  TRead(const QString& children, int version, bool extended = false) {
    ClearErrors();
    Document = std::make_unique<TZrXmlNode>();
    // The children are wrapped in a root element because XML allows a single root. EXPECT is used
    // since the fatal ASSERT macros return from the function, which a constructor does not allow,
    // so a failed parse is recorded and the code carries on.
    const bool parsed = Document->LoadFromText(u"<コア情報>"_s + children + u"</コア情報>"_s, 1);
    EXPECT_TRUE(parsed);
    // The loader hangs the parsed root below Document instead of filling that node itself, hence
    // the step down to its last child. Nothing loaded gives a null data element.
    TZrXmlNode* data = Document->Children.empty() ? nullptr : Document->Children.back().get();
    const TBoringVersion v = V(version);
    // The fourth member, the document version passed by TWrite, is left at its default, as only
    // writing needs it.
    TBedSectionContext context{Lists, v, extended};
    TBorElementReader reader(data);
    // The test sections in the order of the data-section frame.
    ReadSPTTests(context, reader);
    ReadSPTDetails(context, reader);
    ReadLugeonTests(context, reader);
    ReadLugeonDetails(context, reader);
    ReadDensityConsistencies(context, reader);
    ReadLoadingTests(context, reader);
    ReadPermeabilityTests(context, reader);
    // One reader serves both wave types; the section name selects the elements and the list
    // argument decides where they go.
    ReadPSWaveTests(context, reader, u"P波試験"_s, Lists.PWaves);
    ReadPSWaveTests(context, reader, u"S波試験"_s, Lists.SWaves);
    ReadOtherSiteTests(context, reader);
    ReadSamplings(context, reader);
    // Soil test results can stand among the samples in 1.10 alone, so only that version passes
    // over them.
    if (version == 110) SkipSoilTestResults(context, reader);
    ReadGroundClassifications(context, reader);
    // The logging sections start with 2.00. The details keep their older element names up to 3.00
    // and take the tracer names in the versions after it.
    if (version >= 200) {
      ReadGroundwaterLoggings(context, reader);
      if (version > 300) {
        ReadTracerLoggingDetails(context, reader);
      } else {
        ReadGroundwaterLoggingDetails(context, reader);
      }
      ReadGroundwaterLoggingResults(context, reader);
    }
    // Tests index the lists in depth order, not in the order of the XML: SPT elements given at
    // 5.00 and then 2.00 end up as items 0 = 2.00 and 1 = 5.00.
    Lists.SortByDepth();
  }
  std::unique_ptr<TZrXmlNode> Document;
  TBoringLogDataLists Lists;
};

// Writes the lists and keeps the written コア情報.
class TWrite {
 public:
  // Takes the lists by non-const reference because writing sorts them in place; tests that write
  // the same data twice therefore copy the lists first. documentVersion is the version the logging
  // readings were read in, and its default 0 leaves those readings unscaled.
  TWrite(TBoringLogDataLists& lists, int version, bool extended = false, int documentVersion = 0) {
    Root = std::make_unique<TZrXmlNode>();
    Root->Name = u"ボーリング情報"_s;
    Data = Root->AddChild(u"コア情報"_s);
    const TBoringVersion v = V(version);
    TBedSectionContext context{lists, v, extended, documentVersion};
    // The test sections in the order of the data-section frame, with its SPT sort.
    std::sort(lists.SPTs.begin(), lists.SPTs.end());
    // Versions up to 3.00 name the SPT intervals in centimetres (0_10), later ones in millimetres
    // (0_100). The lists hold millimetres in both cases.
    if (version <= 300) {
      WriteSPTTests10cm(context, Data);
    } else {
      WriteSPTTests100mm(context, Data);
    }
    WriteSPTDetails(context, Data);
    WriteLugeonTests(context, Data);
    WriteLugeonDetails(context, Data);
    WriteDensityConsistencies(context, Data);
    WriteLoadingTests(context, Data);
    WritePermeabilityTests(context, Data);
    WritePSWaveTests(context, Data, u"P波試験"_s, lists.PWaves);
    WritePSWaveTests(context, Data, u"S波試験"_s, lists.SWaves);
    WriteOtherSiteTests(context, Data);
    WriteSamplings(context, Data);
    WriteGroundClassifications(context, Data);
    if (version >= 200) {
      WriteGroundwaterLoggings(context, Data);
      // Logging details are sorted here, before either form is written, because the section order
      // is the caller's job for them as it is for the SPTs. Other writers, such as those of the
      // SPT details and the Lugeon steps, sort their own lists.
      std::sort(lists.GroundwaterFlowDetails.begin(), lists.GroundwaterFlowDetails.end());
      if (version <= 399) {
        WriteGroundwaterLoggingDetails(context, Data);
      } else {
        WriteTracerLoggingDetails(context, Data);
      }
      WriteGroundwaterLoggingResults(context, Data);
    }
  }
  // The elements of that name below the data element, in order.
  std::vector<TZrXmlNode*> All(const QString& name) const { return Below(Data, name); }
  // Looks at direct children only and keeps document order. The pointers are borrowed from the
  // tree, so they are valid as long as its root lives, and parent must not be null.
  static std::vector<TZrXmlNode*> Below(TZrXmlNode* parent, const QString& name) {
    std::vector<TZrXmlNode*> found;
    for (const auto& child : parent->Children)
      if (child->Name == name) found.push_back(child.get());
    return found;
  }
  // Text of the child `child` of the n-th element `section`; "<none>" when absent.
  QString Text(const QString& section, const QString& child, size_t n = 0) const {
    const auto sections = All(section);
    if (n >= sections.size()) return u"<none>"_s;
    const auto children = Below(sections[n], child);
    return children.empty() ? u"<none>"_s : children.front()->Text;
  }
  TZrXmlNode* Child(const QString& section, const QString& child, size_t n = 0) const {
    const auto sections = All(section);
    if (n >= sections.size()) return nullptr;
    const auto children = Below(sections[n], child);
    return children.empty() ? nullptr : children.front();
  }
  // Collects a repeated child, such as test names or measuring times, in order. A missing section
  // and a section without such children both give an empty list.
  QStringList Texts(const QString& section, const QString& child, size_t n = 0) const {
    QStringList texts;
    const auto sections = All(section);
    if (n < sections.size())
      for (TZrXmlNode* c : Below(sections[n], child)) texts << c->Text;
    return texts;
  }
  std::unique_ptr<TZrXmlNode> Root;
  // Borrowed from Root, which owns the node; Root has to stay alive as long as Data or any node
  // found through it is in use.
  TZrXmlNode* Data = nullptr;
};

// Pastes the text in without escaping, so it must not contain '<' or '&'. An empty text still
// produces the element, which the readers treat differently from a missing one.
QString E(const QString& name, const QString& text) { return u"<"_s + name + u'>' + text + u"</"_s + name + u'>'; }

// One SPT element of the 10 cm form.
QString Spt10(const QString& start, const QString& b1, const QString& p1, const QString& totalBlows,
              const QString& totalPen, const QString& extra = QString()) {
  // Only the first interval is given, so the other two are read as unset. extra lands between the
  // first interval and the totals, the place for further optional children.
  return u"<標準貫入試験>"_s + E(u"標準貫入試験_開始深度"_s, start) + E(u"標準貫入試験_0_10打撃回数"_s, b1) +
         E(u"標準貫入試験_0_10貫入量"_s, p1) + extra + E(u"標準貫入試験_合計打撃回数"_s, totalBlows) +
         E(u"標準貫入試験_合計貫入量"_s, totalPen) + u"</標準貫入試験>"_s;
}

// remarkAttr is pasted directly behind the element name in the start tag, so it must begin with a
// space, as in " reject=\"yes\"".
QString Blow(const QString& count, const QString& pen, const QString& cum, const QString& remarkAttr = QString()) {
  return u"<標準貫入試験詳細データ_打撃>"_s + E(u"標準貫入試験詳細データ_打撃回数"_s, count) +
         E(u"標準貫入試験詳細データ_貫入量"_s, pen) + E(u"標準貫入試験詳細データ_累積貫入量"_s, cum) +
         u"<標準貫入試験詳細データ_備考"_s + remarkAttr + u"></標準貫入試験詳細データ_備考>"_s +
         u"</標準貫入試験詳細データ_打撃>"_s;
}

// blows may be empty, which gives a detail with a start depth and no blow records; the reader
// accepts that.
QString Detail(const QString& start, const QString& blows) {
  return u"<標準貫入試験詳細データ>"_s + E(u"標準貫入試験詳細データ_開始深度"_s, start) + blows +
         u"</標準貫入試験詳細データ>"_s;
}

// ---- standard penetration tests -------------------------------------------------------------

TEST(SptSections, TenCentimetreFormReadsCentimetresAsMillimetresAndWritesEitherForm) {
  TRead read(Spt10(u"5.00"_s, u"3"_s, u"10"_s, u"3"_s, u"30"_s), 300);
  ASSERT_EQ(read.Lists.SPTs.size(), 1u);
  const TSPT& spt = read.Lists.SPTs[0];
  // The 3.00 form gives centimetres, so 10 is held as 100 mm and the total of 30 as 300 mm. The
  // end depth is derived from start and total: 5.00 m + 300 mm = 5.30 m.
  EXPECT_EQ(spt.Penetration[0].GetValue(), 100);
  EXPECT_EQ(spt.TotalPenetration.GetValue(), 300);
  EXPECT_EQ(spt.UpperDepth.FormatDecimals(2), u"5.00"_s);
  EXPECT_EQ(spt.Depth.FormatDecimals(2), u"5.30"_s);
  // Unwritten intervals stay unset with tag 0.
  EXPECT_TRUE(spt.Blows[1].IsNoValue());
  EXPECT_EQ(spt.Blows[1].GetTag(), 0);

  TBoringLogDataLists same = read.Lists;
  TWrite as300(same, 300);
  EXPECT_EQ(as300.Text(u"標準貫入試験"_s, u"標準貫入試験_0_10貫入量"_s), u"10"_s);
  EXPECT_EQ(as300.Text(u"標準貫入試験"_s, u"標準貫入試験_10_20打撃回数"_s), u""_s);
  TBoringLogDataLists other = read.Lists;
  TWrite as400(other, 400);
  EXPECT_EQ(as400.Text(u"標準貫入試験"_s, u"標準貫入試験_0_100貫入量"_s), u"100"_s);
  EXPECT_EQ(as400.Text(u"標準貫入試験"_s, u"標準貫入試験_0_10貫入量"_s), u"<none>"_s);
  EXPECT_EQ(as400.Text(u"標準貫入試験"_s, u"標準貫入試験_合計貫入量"_s), u"300"_s);
  // All ten children, in order.
  EXPECT_EQ(as400.All(u"標準貫入試験"_s)[0]->Children.size(), 10u);
}

// The 10 cm form has no room for single millimetres: 15 mm is written as 1 cm, and reading that
// back gives 10 mm. Saving in the older form and reopening thus loses 5 mm here.
TEST(SptSections, MillimetresWrittenInTheTenCentimetreFormTruncate) {
  TRead read(u"<標準貫入試験>"_s + E(u"標準貫入試験_開始深度"_s, u"1.00"_s) + E(u"標準貫入試験_0_100貫入量"_s, u"15"_s) +
                 E(u"標準貫入試験_0_10貫入量"_s, u"99"_s) + E(u"標準貫入試験_合計打撃回数"_s, u"50"_s) +
                 E(u"標準貫入試験_合計貫入量"_s, u"15"_s) + u"</標準貫入試験>"_s,
             400);
  ASSERT_EQ(read.Lists.SPTs.size(), 1u);
  EXPECT_EQ(read.Lists.SPTs[0].Penetration[0].GetValue(), 15);  // the 10 cm name is not read in 4.00
  TWrite as300(read.Lists, 300);
  EXPECT_EQ(as300.Text(u"標準貫入試験"_s, u"標準貫入試験_0_10貫入量"_s), u"1"_s);
  TRead back(u"<標準貫入試験>"_s + E(u"標準貫入試験_開始深度"_s, u"1.00"_s) +
                 E(u"標準貫入試験_0_10貫入量"_s, as300.Text(u"標準貫入試験"_s, u"標準貫入試験_0_10貫入量"_s)) +
                 E(u"標準貫入試験_合計打撃回数"_s, u"50"_s) + E(u"標準貫入試験_合計貫入量"_s, u"1"_s) +
                 u"</標準貫入試験>"_s,
             300);
  EXPECT_EQ(back.Lists.SPTs[0].Penetration[0].GetValue(), 10);
}

TEST(SptSections, TotalsEqualToTheirSumsAreMarkedDerived) {
  // With the first interval's 10 blows, the sum is 10 + 12 + 15 = 37.
  const QString extended = u"<標準貫入試験_10_20打撃回数 OWNER=\"USER\">12</標準貫入試験_10_20打撃回数>"_s
                           u"<標準貫入試験_20_30打撃回数>15</標準貫入試験_20_30打撃回数>"_s;
  // A total of 37 matches the sum and gets tag 0 even though its OWNER is USER. A total of 36 does
  // not match, so the tag follows the attribute: 1 for USER, 0 for AUTO. An empty total stays
  // unset with tag 99 and is not compared.
  struct Case {
    QString total;
    int tag;
  } cases[] = {{u"<標準貫入試験_合計打撃回数 OWNER=\"USER\">37</標準貫入試験_合計打撃回数>"_s, 0},
               {u"<標準貫入試験_合計打撃回数 OWNER=\"USER\">36</標準貫入試験_合計打撃回数>"_s, 1},
               {u"<標準貫入試験_合計打撃回数 OWNER=\"AUTO\">36</標準貫入試験_合計打撃回数>"_s, 0},
               {u"<標準貫入試験_合計打撃回数></標準貫入試験_合計打撃回数>"_s, 99}};
  for (const Case& c : cases) {
    TRead read(u"<標準貫入試験>"_s + E(u"標準貫入試験_開始深度"_s, u"2.00"_s) + E(u"標準貫入試験_0_10打撃回数"_s, u"10"_s) +
                   extended + c.total + E(u"標準貫入試験_合計貫入量"_s, u""_s) + u"</標準貫入試験>"_s,
               300, true);
    ASSERT_EQ(read.Lists.SPTs.size(), 1u) << c.total.toStdString();
    const TSPT& spt = read.Lists.SPTs[0];
    EXPECT_EQ(spt.TotalBlows.GetTag(), c.tag) << c.total.toStdString();
    EXPECT_EQ(spt.Blows[1].GetTag(), 1);
    // An empty element is unset with tag 99, and the end depth falls on the start.
    EXPECT_TRUE(spt.TotalPenetration.IsNoValue());
    EXPECT_EQ(spt.TotalPenetration.GetTag(), 99);
    // An unset total penetration adds nothing to the start depth, so both ends of the range are
    // equal.
    EXPECT_EQ(spt.Depth, spt.UpperDepth);
  }
}

TEST(SptSections, OwnerTagsAreWrittenInTheExtendedFormOnly) {
  TRead read(Spt10(u"1.00"_s, u"5"_s, u"10"_s, u"5"_s, u"10"_s), 300, true);
  ASSERT_EQ(read.Lists.SPTs.size(), 1u);
  // Tag 0 is what the extended form writes as OWNER="AUTO". It is set by hand, so that the check
  // does not depend on how the reader tags a value without an attribute.
  read.Lists.SPTs[0].Blows[0].SetTag(0);
  // Copied after the tag change, so that the public write below starts from the same tag and its
  // missing attribute is due to the form alone.
  TBoringLogDataLists copy = read.Lists;
  TWrite ext(read.Lists, 300, true);
  TZrXmlNode* blow = ext.Child(u"標準貫入試験"_s, u"標準貫入試験_0_10打撃回数"_s);
  ASSERT_NE(blow, nullptr);
  EXPECT_EQ(blow->Attribute.GetValue(u"OWNER"_s), u"AUTO"_s);
  // An unset value gives an empty element without attribute.
  EXPECT_EQ(ext.Child(u"標準貫入試験"_s, u"標準貫入試験_10_20打撃回数"_s)->Attribute.GetValue(u"OWNER"_s), u""_s);
  TWrite pub(copy, 300, false);
  EXPECT_EQ(pub.Child(u"標準貫入試験"_s, u"標準貫入試験_0_10打撃回数"_s)->Attribute.GetValue(u"OWNER"_s), u""_s);
}

TEST(SptSections, AnElementLackingARequiredChildIsSkippedWithAWarning) {
  // Has the start depth and the total penetration but not the required total blow count, so the
  // whole element is dropped. The elements at 1.00 and 3.00 around it must still be read.
  const QString broken = u"<標準貫入試験>"_s + E(u"標準貫入試験_開始深度"_s, u"2.00"_s) +
                         E(u"標準貫入試験_合計貫入量"_s, u"30"_s) + u"</標準貫入試験>"_s;
  TRead read(Spt10(u"1.00"_s, u"1"_s, u"10"_s, u"1"_s, u"10"_s) + broken +
                 Spt10(u"3.00"_s, u"4"_s, u"10"_s, u"4"_s, u"10"_s, E(u"標準貫入試験_備考"_s, u"自沈"_s)),
             300);
  ASSERT_EQ(read.Lists.SPTs.size(), 2u);
  EXPECT_EQ(read.Lists.SPTs[1].UpperDepth.FormatDecimals(2), u"3.00"_s);
  EXPECT_EQ(read.Lists.SPTs[1].Remark, u"自沈"_s);
  // The derived-total marking still covers the item after the skipped one.
  EXPECT_EQ(read.Lists.SPTs[1].TotalBlows.GetTag(), 0);
  EXPECT_EQ(Warnings(), QStringList{u"標準貫入試験_合計打撃回数は必須です"_s});
}

// The cumulative value is a running sum of the penetrations, whatever the file says: 2, then 2 + 3
// = 5. The third blow has no penetration, so it keeps its written 7 and adds nothing to the sum;
// the fourth is therefore 5 + 4 = 9, not 11.
TEST(SptSections, DetailsRecomputeCumulativePenetrationAndWarnBefore210) {
  const QString details =
      Detail(u"10.00"_s, Blow(u"1"_s, u"2"_s, u"0"_s) + Blow(u"2"_s, u"3"_s, u"0"_s) + Blow(u"3"_s, u""_s, u"7"_s) +
                             Blow(u"4"_s, u"4"_s, u"0"_s)) +
      Detail(u"11.00"_s, QString());
  for (int version : {200, 201, 210, 300, 400}) {
    TRead read(details, version);
    ASSERT_EQ(read.Lists.SPTDetails.size(), 2u) << version;
    const TSPTDetail& d = read.Lists.SPTDetails[0];
    ASSERT_EQ(d.Data.size(), 4u);
    EXPECT_EQ(d.Data[0].CumulativePenetration.GetValue(), 2);
    EXPECT_EQ(d.Data[1].CumulativePenetration.GetValue(), 5);
    EXPECT_EQ(d.Data[2].CumulativePenetration.GetValue(), 7);
    EXPECT_EQ(d.Data[3].CumulativePenetration.GetValue(), 9);
    // The end depth is the start plus the last sum: 10.00 m + 9 mm = 10.009 m.
    EXPECT_EQ(d.Depth.GetText(), TDepth(u"10.009"_s).GetText());
    // Up to 2.01 the section is not defined, but its data is still read. The warning comes once
    // for the section, not once for each of the two details.
    const QStringList expected =
        version <= 201 ? QStringList{u"このバージョンにおいて標準貫入試験詳細データは定義されていません"_s} : QStringList{};
    EXPECT_EQ(Warnings(), expected) << version;
  }
}

TEST(SptSections, ABlowLackingAChildIsSkippedAndItsDetailKept) {
  // Lacks the penetration. Only this blow is dropped, and the running sum goes on over it: 5, then
  // 5 + 6 = 11.
  const QString badBlow = u"<標準貫入試験詳細データ_打撃>"_s + E(u"標準貫入試験詳細データ_打撃回数"_s, u"2"_s) +
                          E(u"標準貫入試験詳細データ_累積貫入量"_s, u"0"_s) + u"</標準貫入試験詳細データ_打撃>"_s;
  // The second detail has no start depth, which costs the whole detail and not just a blow. The
  // next one at 2.00 must still arrive, and the warnings follow the order of the elements.
  TRead read(Detail(u"1.00"_s, Blow(u"1"_s, u"5"_s, u"5"_s) + badBlow + Blow(u"3"_s, u"6"_s, u"0"_s)) +
                 u"<標準貫入試験詳細データ>"_s + Blow(u"1"_s, u"1"_s, u"1"_s) + u"</標準貫入試験詳細データ>"_s +
                 Detail(u"2.00"_s, Blow(u"1"_s, u"1"_s, u"1"_s)),
             300);
  ASSERT_EQ(read.Lists.SPTDetails.size(), 2u);
  ASSERT_EQ(read.Lists.SPTDetails[0].Data.size(), 2u);
  EXPECT_EQ(read.Lists.SPTDetails[0].Data[1].CumulativePenetration.GetValue(), 11);
  EXPECT_EQ(read.Lists.SPTDetails[1].UpperDepth.FormatDecimals(2), u"2.00"_s);
  EXPECT_EQ(Warnings(), (QStringList{u"標準貫入試験詳細データ_貫入量は必須です"_s,
                                     u"標準貫入試験詳細データ_開始深度は必須です"_s}));
}

TEST(SptSections, RejectedBlowsSurviveAnExtendedSaveAndReopen) {
  // Three inputs for the flag: "yes", no attribute and "no". Only "yes" marks a blow as rejected.
  TRead read(Detail(u"1.00"_s, Blow(u"1"_s, u"5"_s, u"5"_s, u" reject=\"yes\""_s) + Blow(u"2"_s, u"6"_s, u"11"_s) +
                                   Blow(u"3"_s, u"6"_s, u"17"_s, u" reject=\"no\""_s)),
             400, true);
  ASSERT_EQ(read.Lists.SPTDetails.size(), 1u);
  const auto& data = read.Lists.SPTDetails[0].Data;
  ASSERT_EQ(data.size(), 3u);
  EXPECT_TRUE(data[0].Rejected);
  EXPECT_FALSE(data[1].Rejected);
  EXPECT_FALSE(data[2].Rejected);

  TBoringLogDataLists copy = read.Lists;
  TWrite ext(read.Lists, 400, true);
  auto blows = TWrite::Below(ext.All(u"標準貫入試験詳細データ"_s)[0], u"標準貫入試験詳細データ_打撃"_s);
  ASSERT_EQ(blows.size(), 3u);
  EXPECT_EQ(TWrite::Below(blows[0], u"標準貫入試験詳細データ_備考"_s)[0]->Attribute.GetValue(u"reject"_s), u"yes"_s);
  // A blow that is not rejected gets no attribute at all; "no" is accepted on reading but not
  // written.
  EXPECT_EQ(TWrite::Below(blows[1], u"標準貫入試験詳細データ_備考"_s)[0]->Attribute.GetValue(u"reject"_s), u""_s);
  QString text;
  TZrXmlNode doc;
  // The written element is copied below an empty node, matching the way a loaded document holds
  // its root, so that it can be saved by itself.
  doc.AddCopyOf(ext.Data);
  ASSERT_TRUE(doc.SaveToText(text, u" "_s, false));
  // Cuts out what lies between the コア情報 tags, since TRead adds its own. For "<コア情報>X</コア情報>" the
  // first '>' is at 5 and the end tag at 7, so one character is kept from position 6. The first
  // '>' must close the コア情報 start tag, so nothing may be saved in front of it.
  TRead back(text.mid(text.indexOf(u'>') + 1).left(text.lastIndexOf(u"</コア情報>"_s) - text.indexOf(u'>') - 1), 400,
             true);
  ASSERT_EQ(back.Lists.SPTDetails.size(), 1u);
  EXPECT_TRUE(back.Lists.SPTDetails[0].Data[0].Rejected);
  EXPECT_FALSE(back.Lists.SPTDetails[0].Data[1].Rejected);

  // The public form carries no flag, and its reader takes none.
  TWrite pub(copy, 400, false);
  auto pubBlows = TWrite::Below(pub.All(u"標準貫入試験詳細データ"_s)[0], u"標準貫入試験詳細データ_打撃"_s);
  EXPECT_EQ(TWrite::Below(pubBlows[0], u"標準貫入試験詳細データ_備考"_s)[0]->Attribute.GetValue(u"reject"_s), u""_s);
  TRead pubRead(Detail(u"1.00"_s, Blow(u"1"_s, u"5"_s, u"5"_s, u" reject=\"yes\""_s)), 400, false);
  EXPECT_FALSE(pubRead.Lists.SPTDetails[0].Data[0].Rejected);
}

TEST(SptSections, WritingSortsTestsAndDetailsByEndDepth) {
  TRead read(Spt10(u"5.00"_s, u"1"_s, u"10"_s, u"1"_s, u"10"_s) + Spt10(u"2.00"_s, u"1"_s, u"10"_s, u"1"_s, u"10"_s) +
                 Detail(u"7.00"_s, Blow(u"1"_s, u"1"_s, u"1"_s)) + Detail(u"3.00"_s, Blow(u"1"_s, u"1"_s, u"1"_s)),
             300);
  // Reading already sorts; put them out of order by hand.
  std::swap(read.Lists.SPTs[0], read.Lists.SPTs[1]);
  // TWrite itself sorts only the SPTs before calling the writers, so this swap shows that
  // WriteSPTDetails orders its own list.
  std::swap(read.Lists.SPTDetails[0], read.Lists.SPTDetails[1]);
  TWrite w(read.Lists, 300);
  EXPECT_EQ(w.Text(u"標準貫入試験"_s, u"標準貫入試験_開始深度"_s, 0), u"2.00"_s);
  EXPECT_EQ(w.Text(u"標準貫入試験詳細データ"_s, u"標準貫入試験詳細データ_開始深度"_s, 0), u"3.00"_s);
  // The lists of the document are reordered too, not just the output. Callers must not hold on to
  // item positions across a write.
  EXPECT_EQ(read.Lists.SPTs[0].UpperDepth.FormatDecimals(2), u"2.00"_s);
  EXPECT_EQ(read.Lists.SPTDetails[0].UpperDepth.FormatDecimals(2), u"3.00"_s);
}

// ---- Lugeon ---------------------------------------------------------------------------------

QString Lugeon(const QString& number, const QString& control, const QString& kind, const QString& extra = QString(),
               const QString& critical = u"0.500"_s) {
  // extra goes between the pressure control code and the scales, the place of the loss head
  // corrections. critical is a parameter because its text may be empty, negative or unreadable in
  // the cases.
  const QString p = u"ルジオン試験_"_s;
  return u"<ルジオン試験>"_s + E(p + u"試験番号"_s, number) + E(p + u"上端深度"_s, u"10.00"_s) +
         E(p + u"下端深度"_s, u"15.00"_s) + E(p + u"圧力管理方法コード"_s, control) + extra +
         E(p + u"圧力最大スケール"_s, u"2"_s) + E(p + u"注入量最大スケール"_s, u"20"_s) +
         E(p + u"圧力開始点"_s, u"0.000"_s) + E(p + u"注入量開始点"_s, u"0.00"_s) + E(p + u"ルジオン値区分"_s, kind) +
         E(p + u"ルジオン値"_s, u"5.20"_s) + E(p + u"限界圧力"_s, critical) + u"</ルジオン試験>"_s;
}

// pressureWord names the pressure child, as versions differ between 注入圧力 and 有効圧力. The flow is the
// same in each step, since no test checks it.
QString Step(const QString& number, const QString& pressureWord, const QString& pressure) {
  const QString p = u"ルジオン試験詳細データ_"_s;
  return u"<ルジオン試験詳細データ>"_s + E(p + u"試験番号"_s, number) + E(p + pressureWord, pressure) +
         E(p + u"注入量"_s, u"1.25"_s) + u"</ルジオン試験詳細データ>"_s;
}

TEST(LugeonSections, CodesAndNumbersAreWrittenInTheirPatterns) {
  // Test numbers are padded to four digits, 7 becoming 0007. A control code that is filled but
  // unknown, such as 3 or x, is written as 9, and an unknown value kind as 1. The critical
  // pressure gets three decimals and may be negative, while empty or unreadable text leaves it
  // unset and is written empty.
  struct Case {
    QString number, control, kind, critical;
    QString writtenNumber, writtenControl, writtenKind, writtenCritical;
  } cases[] = {
      // Empty codes read as a new test holds them (-1) and are written back empty.
      {u"7"_s, u"3"_s, u""_s, u"-1"_s, u"0007"_s, u"9"_s, u""_s, u"-1.000"_s},
      {u""_s, u""_s, u"2"_s, u"0.5"_s, u""_s, u""_s, u"2"_s, u"0.500"_s},
      {u"3"_s, u"x"_s, u"x"_s, u"0.5"_s, u"0003"_s, u"9"_s, u"1"_s, u"0.500"_s},
      {u"12"_s, u"1"_s, u"5"_s, u""_s, u"0012"_s, u"1"_s, u"1"_s, u""_s},
      {u"1"_s, u"2"_s, u"1"_s, u"x"_s, u"0001"_s, u"2"_s, u"1"_s, u""_s},
  };
  for (const Case& c : cases) {
    TRead read(Lugeon(c.number, c.control, c.kind, QString(), c.critical), 300);
    ASSERT_EQ(read.Lists.Lugeons.size(), 1u);
    TWrite w(read.Lists, 300);
    const QString p = u"ルジオン試験_"_s;
    EXPECT_EQ(w.Text(u"ルジオン試験"_s, p + u"試験番号"_s), c.writtenNumber);
    EXPECT_EQ(w.Text(u"ルジオン試験"_s, p + u"圧力管理方法コード"_s), c.writtenControl);
    EXPECT_EQ(w.Text(u"ルジオン試験"_s, p + u"ルジオン値区分"_s), c.writtenKind);
    EXPECT_EQ(w.Text(u"ルジオン試験"_s, p + u"限界圧力"_s), c.writtenCritical);
  }
  // A new test (codes -1) gives empty code elements.
  TBoringLogDataLists lists;
  // Default constructed, so no reader has touched the codes.
  lists.Lugeons.emplace_back();
  TWrite w(lists, 400);
  EXPECT_EQ(w.Text(u"ルジオン試験"_s, u"ルジオン試験_圧力管理方法コード"_s), u""_s);
  EXPECT_EQ(w.Text(u"ルジオン試験"_s, u"ルジオン試験_ルジオン値区分"_s), u""_s);
}

TEST(LugeonSections, LossHeadCorrectionsBelong2xxOnly) {
  // Written without padding on purpose: the writer brings 1.5E-3 into its fixed pattern as
  // 1.50E-03, while the packer value is already in that pattern.
  const QString pipe = E(u"ルジオン試験_損失水頭補正値_注水管"_s, u"1.5E-3"_s);
  const QString packer = E(u"ルジオン試験_損失水頭補正値_パッカー"_s, u"2.00E+01"_s);
  TRead old(Lugeon(u"1"_s, u"1"_s, u"1"_s, pipe + packer), 200);
  ASSERT_EQ(old.Lists.Lugeons.size(), 1u);
  EXPECT_TRUE(Warnings().isEmpty());
  TBoringLogDataLists copy = old.Lists;
  TWrite as200(old.Lists, 200);
  EXPECT_EQ(as200.Text(u"ルジオン試験"_s, u"ルジオン試験_損失水頭補正値_注水管"_s), u"1.50E-03"_s);
  EXPECT_EQ(as200.Text(u"ルジオン試験"_s, u"ルジオン試験_損失水頭補正値_パッカー"_s), u"2.00E+01"_s);
  TWrite as300(copy, 300);
  // 3.00 leaves the element out altogether and does not write it empty, although the list still
  // holds the value.
  EXPECT_EQ(as300.Text(u"ルジオン試験"_s, u"ルジオン試験_損失水頭補正値_注水管"_s), u"<none>"_s);

  // A correction found in 3.00 costs a warning and its value, not the test: the test stays in the
  // list with the packer loss unset.
  TRead later(Lugeon(u"1"_s, u"1"_s, u"1"_s, packer), 300);
  ASSERT_EQ(later.Lists.Lugeons.size(), 1u);
  EXPECT_TRUE(later.Lists.Lugeons[0].HeadLossPacker.IsNoValue());
  EXPECT_EQ(Warnings(),
            QStringList{u"このバージョンにおいてルジオン試験_損失水頭補正値_パッカーは定義されていません"_s});
}

// Only the element name changes with the version; the value 0.300 passes through unchanged from
// 注入圧力 in 2.01 to 有効圧力 in 4.00.
TEST(LugeonSections, StepsUseThePressureNameOfTheVersion) {
  TRead old(Step(u"1"_s, u"注入圧力"_s, u"0.300"_s), 201);
  ASSERT_EQ(old.Lists.LugeonSteps.size(), 1u);
  TBoringLogDataLists copy = old.Lists;
  TWrite as201(old.Lists, 201);
  EXPECT_EQ(as201.Text(u"ルジオン試験詳細データ"_s, u"ルジオン試験詳細データ_注入圧力"_s), u"0.300"_s);
  TWrite as400(copy, 400);
  EXPECT_EQ(as400.Text(u"ルジオン試験詳細データ"_s, u"ルジオン試験詳細データ_有効圧力"_s), u"0.300"_s);
  EXPECT_EQ(as400.Text(u"ルジオン試験詳細データ"_s, u"ルジオン試験詳細データ_注入圧力"_s), u"<none>"_s);

  // A 4.00 step with the older name is left out with a warning; the next step is still read.
  TRead wrong(Step(u"1"_s, u"注入圧力"_s, u"0.300"_s) + Step(u"2"_s, u"有効圧力"_s, u"0.400"_s), 400);
  ASSERT_EQ(wrong.Lists.LugeonSteps.size(), 1u);
  EXPECT_EQ(wrong.Lists.LugeonSteps[0].TestNo, 2);
  EXPECT_EQ(Warnings(), QStringList{u"ルジオン試験詳細データ_有効圧力は必須です"_s});
}

TEST(LugeonSections, Version110KeepsWhatItReadsWithAWarningAndWritesStepsOnly) {
  // Reading and writing are not symmetric in 1.10. Both sections are undefined there and give a
  // warning each, and both are kept in the lists, but on writing the tests are dropped while the
  // steps are still written.
  TRead read(Lugeon(u"1"_s, u"1"_s, u"1"_s) + Step(u"1"_s, u"注入圧力"_s, u"0.300"_s), 110);
  EXPECT_EQ(read.Lists.Lugeons.size(), 1u);
  EXPECT_EQ(read.Lists.LugeonSteps.size(), 1u);
  EXPECT_EQ(Warnings(), (QStringList{u"このバージョンにおいてルジオン試験は定義されていません"_s,
                                     u"このバージョンにおいてルジオン試験詳細データは定義されていません"_s}));
  TWrite w(read.Lists, 110);
  EXPECT_TRUE(w.All(u"ルジオン試験"_s).empty());
  EXPECT_EQ(w.All(u"ルジオン試験詳細データ"_s).size(), 1u);
}

TEST(LugeonSections, StepsAreWrittenByTestNumberKeepingTheirOrder) {
  TBoringLogDataLists lists;
  // The pressures run 0.100, 0.200, 0.300, 0.400 over the numbers 2, 1, 2, 1, so each step can be
  // told apart. The sort must be stable: within test 1 the 0.200 has to stay ahead of the 0.400,
  // or the pressure sequence of a test would be mixed up.
  const int numbers[] = {2, 1, 2, 1};
  for (int i = 0; i < 4; ++i) {
    TLugeonStep step;
    step.TestNo = numbers[i];
    // The second argument counts thousandths because of the three decimals: 100 stands for 0.100.
    step.Pressure = TFixFloat(3, 100 * (i + 1));
    lists.LugeonSteps.push_back(step);
  }
  TWrite w(lists, 300);
  QStringList order;
  for (size_t i = 0; i < 4; ++i)
    order << w.Text(u"ルジオン試験詳細データ"_s, u"ルジオン試験詳細データ_試験番号"_s, i) + u':' +
                 w.Text(u"ルジオン試験詳細データ"_s, u"ルジオン試験詳細データ_有効圧力"_s, i);
  EXPECT_EQ(order, (QStringList{u"0001:0.200"_s, u"0001:0.400"_s, u"0002:0.100"_s, u"0002:0.300"_s}));
  EXPECT_EQ(lists.LugeonSteps[0].TestNo, 1);
}

// ---- density and consistency ----------------------------------------------------------------

TEST(DensityConsistency, CodesConvertBetweenTheOneAndTwoDigitSchemes) {
  // For 4.00 a one-digit code is multiplied by ten, 3 becoming 30, and for 3.00 a two-digit code
  // loses its last digit, 45 becoming 4. The exception is 9, which pairs with 99; 90 is also
  // written as 99 in 4.00. Codes that already fit, such as 80 for 4.00 or 8 for 3.00, stay as they
  // are.
  struct Case {
    int code, version, written;
  } cases[] = {{3, 400, 30}, {30, 300, 3}, {99, 300, 9}, {9, 400, 99}, {90, 400, 99}, {90, 300, 9},
               {5, 400, 50}, {0, 400, 0},  {0, 300, 0},  {45, 300, 4}, {8, 300, 8},  {80, 400, 80}};
  for (const Case& c : cases)
    EXPECT_EQ(DensityCodeForVersion(c.code, c.version), c.written) << c.code << " -> " << c.version;
  // The no-value marker must pass unscaled, or an unset code would turn into a number and be
  // written.
  EXPECT_EQ(DensityCodeForVersion(kNoValueInt, 400), kNoValueInt);

  TBoringLogDataLists lists;
  TDensityConsistency item;
  item.Depth = TDepth(u"2.00"_s);
  // Zero is a real code, not an unset one. It must come out as 00 or 0 by version, while the
  // consistency code, which is left unset, is written empty.
  item.DensityCode = 0;
  lists.DensityConsistencies.push_back(item);
  TBoringLogDataLists copy = lists;
  TWrite as400(lists, 400);
  EXPECT_EQ(as400.Text(u"相対密度稠度"_s, u"相対密度_コード"_s), u"00"_s);
  EXPECT_EQ(as400.Text(u"相対密度稠度"_s, u"相対稠度_コード"_s), u""_s);
  EXPECT_EQ(as400.Text(u"相対密度稠度"_s, u"相対稠度_状態"_s), u""_s);
  TWrite as300(copy, 300);
  EXPECT_EQ(as300.Text(u"相対密度稠度"_s, u"相対密度_コード"_s), u"0"_s);
}

TEST(DensityConsistency, MissingChildrenWarnUpTo200AndAMissingDepthSkipsTheEntry) {
  // Lacks only the density state. 2.00 reports it and 2.01 does not; the entry is kept in 2.00
  // with an empty state.
  const QString noState = u"<相対密度稠度>"_s + E(u"相対密度稠度_下端深度"_s, u"3.00"_s) + E(u"相対密度_コード"_s, u"2"_s) +
                          E(u"相対稠度_コード"_s, u"1"_s) + E(u"相対稠度_状態"_s, u"硬い"_s) + u"</相対密度稠度>"_s;
  TRead r200(noState, 200);
  ASSERT_EQ(r200.Lists.DensityConsistencies.size(), 1u);
  EXPECT_EQ(r200.Lists.DensityConsistencies[0].DensityState, u""_s);
  EXPECT_EQ(Warnings(), QStringList{u"相対密度_状態は必須です"_s});
  TRead r201(noState, 201);
  EXPECT_TRUE(Warnings().isEmpty());

  const QString noConsistency = u"<相対密度稠度>"_s + E(u"相対密度稠度_下端深度"_s, u"4.00"_s) +
                                E(u"相対密度_コード"_s, u"2"_s) + E(u"相対密度_状態"_s, u"緩い"_s) + u"</相対密度稠度>"_s;
  // Each missing child gives its own warning, in the order of the elements, so two are expected.
  TRead two(noConsistency, 200);
  EXPECT_EQ(Warnings(), (QStringList{u"相対稠度_コードは必須です"_s, u"相対稠度_状態は必須です"_s}));

  // The lower depth is the one child an entry cannot do without here. In 3.00 its absence is the
  // only warning, although the second entry lacks both consistency children.
  TRead skipped(u"<相対密度稠度>"_s + E(u"相対密度_コード"_s, u"2"_s) + u"</相対密度稠度>"_s + noConsistency, 300);
  ASSERT_EQ(skipped.Lists.DensityConsistencies.size(), 1u);
  EXPECT_EQ(skipped.Lists.DensityConsistencies[0].DensityState, u"緩い"_s);
  EXPECT_EQ(Warnings(), QStringList{u"相対密度稠度_下端深度は必須です"_s});
}

// ---- in-situ tests --------------------------------------------------------------------------

QString Loading(const QString& section, const QString& depth, const QString& code, const QString& method,
                const QString& extra = QString()) {
  const QString p = section + u'_';
  // A null method leaves the 試験方法 element out, while an empty code still gives an empty element.
  // extra stands before the initial pressure, where the load pattern belongs.
  return u"<"_s + section + u'>' + E(p + u"試験深度"_s, depth) + E(p + u"試験方法コード"_s, code) +
         (method.isNull() ? QString() : E(p + u"試験方法"_s, method)) + extra + E(p + u"初期圧"_s, u"10.0"_s) +
         E(p + u"降伏圧"_s, u"200.0"_s) + E(p + u"変形係数"_s, u"1.23E+02"_s) + u"</"_s + section + u'>';
}

TEST(InSituTests, LoadingMethodCodesFollowTheVersion) {
  struct Case {
    // Which codes are valid depends on the version: 12 is kept in 4.00 but not in 3.00. What the
    // version does not know, and the no-value marker as well, becomes -1.
    int code, version, kept;
  } reads[] = {{1, 300, 1}, {3, 110, 3}, {12, 300, -1}, {12, 400, 12}, {2, 400, -1},
               {99, 110, 99}, {-1, 400, -1}, {kNoValueInt, 300, -1}, {4, 300, -1}};
  for (const Case& c : reads) EXPECT_EQ(LoadingTestMethodCodeRead(c.code, c.version), c.kept) << c.code;

  // A code the target version lacks becomes 99, and its name goes into the method text so that the
  // information survives. That happens only when the text is empty: 自前の方法 is not overwritten. For
  // -1 and the no-value marker there is no name to fill in.
  struct WriteCase {
    int code, version;
    QString method;
    int written;
    QString writtenMethod;
  } writes[] = {
      {12, 300, u""_s, 99, u"地盤の物性を評価するためのプレッシャーメータ試験方法"_s},
      {12, 400, u""_s, 12, u""_s},
      {2, 400, u"自前の方法"_s, 99, u"自前の方法"_s},
      {1, 400, u""_s, 99, u"A型(等分布荷重方式1室型)"_s},
      {-1, 300, u""_s, 99, u""_s},
      {kNoValueInt, 400, u""_s, 99, u""_s},
      {3, 300, u""_s, 3, u""_s},
  };
  for (const WriteCase& c : writes) {
    TBoringLogDataLists lists;
    const TBoringVersion version = V(c.version);
    TBedSectionContext context{lists, version, false};
    // The function may replace the method text through this argument, so it gets a copy that can
    // be compared afterwards.
    QString method = c.method;
    EXPECT_EQ(LoadingTestMethodCodeForVersion(context, c.code, method), c.written) << c.code << " " << c.version;
    EXPECT_EQ(method, c.writtenMethod);
  }

  // Through the section: a 3.00 code 12 is stored as -1 and written as 99 with the method read.
  TRead read(Loading(u"孔内水平載荷試験"_s, u"5.00"_s, u"12"_s, u"方法"_s, E(u"孔内水平載荷試験_載荷パターン"_s, u"段階載荷"_s)),
             300);
  ASSERT_EQ(read.Lists.PoreLoadings.size(), 1u);
  EXPECT_EQ(read.Lists.PoreLoadings[0].TestMethodCode.GetValue(), -1);
  TWrite w(read.Lists, 300);
  EXPECT_EQ(w.Text(u"孔内水平載荷試験"_s, u"孔内水平載荷試験_試験方法コード"_s), u"99"_s);
  EXPECT_EQ(w.Text(u"孔内水平載荷試験"_s, u"孔内水平載荷試験_試験方法"_s), u"方法"_s);

  // An empty code stays unset and is written back empty; a new test's unset code likewise.
  TRead empty(Loading(u"孔内水平載荷試験"_s, u"5.00"_s, QString(), QString(), QString()), 300);
  ASSERT_EQ(empty.Lists.PoreLoadings.size(), 1u);
  // An empty element differs from an unknown code: it stays unset instead of becoming -1, and the
  // section writer leaves it empty, although LoadingTestMethodCodeForVersion called directly turns
  // the no-value marker into 99.
  EXPECT_TRUE(empty.Lists.PoreLoadings[0].TestMethodCode.IsNoValue());
  TWrite emptyWritten(empty.Lists, 300);
  EXPECT_EQ(emptyWritten.Text(u"孔内水平載荷試験"_s, u"孔内水平載荷試験_試験方法コード"_s), QString());
}

TEST(InSituTests, LoadingTestsOfVersion110UseWholeNumbersAndNoLoadPattern) {
  const QString pattern = E(u"孔内水平載荷試験_載荷パターン"_s, u"段階載荷"_s);
  // Three decimals in the first depth let the public and extended forms be told apart below. The
  // load pattern is not defined in 1.10, so its text is dropped, with one warning for each of the
  // two elements.
  TRead r110(Loading(u"孔内水平載荷試験"_s, u"12.345"_s, u"1"_s, u"A"_s, pattern) +
                 Loading(u"孔内水平載荷試験"_s, u"13.00"_s, u"1"_s, u"A"_s, pattern),
             110);
  ASSERT_EQ(r110.Lists.PoreLoadings.size(), 2u);
  EXPECT_EQ(r110.Lists.PoreLoadings[0].LoadingPattern, u""_s);
  EXPECT_EQ(Warnings().size(), 2);
  EXPECT_EQ(Warnings().value(0), u"このバージョンにおいて孔内水平載荷試験_載荷パターンは定義されていません"_s);

  // From the other side: 2.00 expects the pattern and warns when it is missing, but still keeps
  // the test.
  TRead r200(Loading(u"孔内水平載荷試験"_s, u"1.00"_s, u"1"_s, u"A"_s), 200);
  EXPECT_EQ(r200.Lists.PoreLoadings.size(), 1u);
  EXPECT_EQ(Warnings(), QStringList{u"孔内水平載荷試験_載荷パターンは必須です"_s});

  TBoringLogDataLists copy = r110.Lists;
  // The public 1.10 form writes the depth with one decimal (12.345 gives 12.3) and the modulus as
  // a whole number (1.23E+02 gives 123), and has no secant modulus element. The extended form
  // keeps two decimals and the exponent, and writes the unset secant modulus as an empty element.
  TWrite pub(r110.Lists, 110, false);
  EXPECT_EQ(pub.Text(u"孔内水平載荷試験"_s, u"孔内水平載荷試験_試験深度"_s), u"12.3"_s);
  EXPECT_EQ(pub.Text(u"孔内水平載荷試験"_s, u"孔内水平載荷試験_変形係数"_s), u"123"_s);
  EXPECT_EQ(pub.Text(u"孔内水平載荷試験"_s, u"孔内水平載荷試験_割線弾性係数"_s), u"<none>"_s);
  EXPECT_EQ(pub.Text(u"孔内水平載荷試験"_s, u"孔内水平載荷試験_載荷パターン"_s), u"<none>"_s);
  TWrite ext(copy, 110, true);
  EXPECT_EQ(ext.Text(u"孔内水平載荷試験"_s, u"孔内水平載荷試験_試験深度"_s), u"12.35"_s);
  EXPECT_EQ(ext.Text(u"孔内水平載荷試験"_s, u"孔内水平載荷試験_変形係数"_s), u"1.23E+02"_s);
  EXPECT_EQ(ext.Text(u"孔内水平載荷試験"_s, u"孔内水平載荷試験_割線弾性係数"_s), u""_s);

  // The whole-number form truncates toward zero.
  struct Case {
    // Worked through: 2.55E+01 is 25.5 and becomes 25, -1.99 becomes -1 and not -2, and 3.00E-05
    // becomes 0.
    QString text, whole;
  } cases[] = {{u"1.50E+03"_s, u"1500"_s}, {u"2.55E+01"_s, u"25"_s}, {u"-1.99E+00"_s, u"-1"_s}, {u"3.00E-05"_s, u"0"_s}};
  for (const Case& c : cases) {
    TBoringLogDataLists lists;
    TPoreLoading item;
    item.Depth = TDepth(u"1.00"_s);
    item.DeformationModulus = c.text;
    lists.PoreLoadings.push_back(item);
    TWrite w(lists, 110, false);
    EXPECT_EQ(w.Text(u"孔内水平載荷試験"_s, u"孔内水平載荷試験_変形係数"_s), c.whole) << c.text.toStdString();
  }
}

QString Permeability(const QString& code, const QString& coefficient, bool withMethod = true) {
  // The coefficient element is present even when its text is empty; a test that needs it missing
  // has to build its own XML. withMethod set to false leaves out the method element.
  return u"<透水試験>"_s + E(u"透水試験_上端深度"_s, u"3.00"_s) + E(u"透水試験_下端深度"_s, u"4.00"_s) +
         E(u"透水試験_試験コード"_s, code) + (withMethod ? E(u"透水試験_試験方法"_s, u"回復法"_s) : QString()) +
         E(u"透水試験_透水係数"_s, coefficient) + u"</透水試験>"_s;
}

TEST(InSituTests, PermeabilityIsHeldInMetresPerSecond) {
  // The 2.00 file value is a hundred times the held one: 2.50E-04 is held as 2.50E-06 and
  // multiplied again when written in 2.00. In 4.00 the value is read and written unscaled.
  TRead read(Permeability(u"01"_s, u"2.50E-04"_s), 200);
  ASSERT_EQ(read.Lists.Permeabilities.size(), 1u);
  EXPECT_EQ(read.Lists.Permeabilities[0].Coefficient.GetText(), u"2.50E-06"_s);
  TBoringLogDataLists copy = read.Lists;
  TWrite as200(read.Lists, 200);
  EXPECT_EQ(as200.Text(u"透水試験"_s, u"透水試験_透水係数"_s), u"2.50E-04"_s);
  EXPECT_EQ(as200.Text(u"透水試験"_s, u"透水試験_試験コード"_s), u"01"_s);
  TWrite as400(copy, 400);
  EXPECT_EQ(as400.Text(u"透水試験"_s, u"透水試験_透水係数"_s), u"2.50E-06"_s);

  TRead v400(Permeability(u"10"_s, u"1.00E-07"_s), 400);
  EXPECT_EQ(v400.Lists.Permeabilities[0].Coefficient.GetText(), u"1.00E-07"_s);

  // No method element: an empty method; no coefficient: the element is left out with a warning.
  TRead partial(Permeability(u"1"_s, u""_s, false) +
                    u"<透水試験>"_s + E(u"透水試験_上端深度"_s, u"1.00"_s) + E(u"透水試験_下端深度"_s, u"2.00"_s) +
                    E(u"透水試験_試験コード"_s, u"1"_s) + u"</透水試験>"_s,
                300);
  ASSERT_EQ(partial.Lists.Permeabilities.size(), 1u);
  EXPECT_EQ(partial.Lists.Permeabilities[0].TestMethod, u""_s);
  // An empty coefficient element leaves the value unset and keeps the test, whereas a missing one
  // drops the test. Of the two inputs, only the second therefore gives a warning.
  EXPECT_TRUE(partial.Lists.Permeabilities[0].Coefficient.IsNoValue());
  EXPECT_EQ(Warnings(), QStringList{u"透水試験_透水係数は必須です"_s});
}

TEST(InSituTests, PermeabilityCodesByVersionAndForm) {
  // Code 20 is unknown in 1.10 but valid in 2.00. Unknown codes and the no-value marker are read
  // as -1.
  struct Case {
    int code, version;
    int kept;
  } reads[] = {{20, 110, -1}, {20, 200, 20}, {3, 110, 3}, {99, 400, 99}, {4, 300, -1}, {kNoValueInt, 300, -1}};
  for (const Case& c : reads) EXPECT_EQ(PermeabilityTestCodeRead(c.code, c.version), c.kept) << c.code;

  // On writing, -1 gives an empty element, while an unknown code such as 0 or 31 becomes 99. The
  // public 1.10 form also turns 20 into 99, but the extended form keeps it. Codes are padded to
  // two digits, 2 becoming 02.
  struct WriteCase {
    int code, version;
    bool extended;
    QString written;
  } writes[] = {{-1, 110, false, u""_s},  {20, 110, false, u"99"_s}, {20, 110, true, u"20"_s}, {2, 400, false, u"02"_s},
                {0, 300, false, u"99"_s}, {31, 300, false, u"99"_s}, {10, 300, false, u"10"_s}};
  for (const WriteCase& c : writes) {
    TBoringLogDataLists lists;
    TPermeability item;
    item.Depth = TDepth(u"1.00"_s);
    item.TestCode = c.code;
    lists.Permeabilities.push_back(item);
    TWrite w(lists, c.version, c.extended);
    EXPECT_EQ(w.Text(u"透水試験"_s, u"透水試験_試験コード"_s), c.written) << c.code << " " << c.version;
  }
}

TEST(InSituTests, WaveSectionsFillTheirOwnListsAndSourceTypeRulesHold) {
  // The lower depth is made by appending a digit to the text, not by adding: "1.0" + "1" gives
  // 1.01, just below the top. This works only while top is given with a decimal part.
  const auto wave = [](const QString& name, const QString& top, const QString& velocity, bool source) {
    return u"<"_s + name + u'>' + E(name + u"_上端深度"_s, top) + E(name + u"_下端深度"_s, top + u"1"_s) +
           (source ? E(name + u"_起振方式"_s, u"板たたき"_s) : QString()) + E(name + u"_速度"_s, velocity) + u"</"_s +
           name + u'>';
  };
  // The S element stands between two P elements on purpose: the sections are picked by name, so
  // the second P test must still be found, and neither list may receive the other's items.
  TRead read(wave(u"P波試験"_s, u"1.0"_s, u"500"_s, true) + wave(u"S波試験"_s, u"1.0"_s, u""_s, true) +
                 wave(u"P波試験"_s, u"2.0"_s, u"1500"_s, true),
             210);
  ASSERT_EQ(read.Lists.PWaves.size(), 2u);
  ASSERT_EQ(read.Lists.SWaves.size(), 1u);
  EXPECT_EQ(read.Lists.PWaves[1].Velocity, 1500);
  EXPECT_EQ(read.Lists.SWaves[0].Velocity, kNoValueInt);
  EXPECT_EQ(read.Lists.SWaves[0].ExcitationMethod, u"板たたき"_s);
  TWrite w(read.Lists, 210);
  EXPECT_EQ(w.Text(u"S波試験"_s, u"S波試験_速度"_s), u""_s);
  EXPECT_EQ(w.Text(u"P波試験"_s, u"P波試験_上端深度"_s, 1), u"2.00"_s);

  // The source type is required in 2.00, so its absence is reported. In 1.10 it is undefined: it
  // is reported when present, its text is dropped, and the element is not written.
  TRead r200(wave(u"S波試験"_s, u"1.0"_s, u"100"_s, false), 200);
  EXPECT_EQ(Warnings(), QStringList{u"S波試験_起振方式は必須です"_s});
  TRead r110(wave(u"P波試験"_s, u"1.0"_s, u"100"_s, true), 110);
  EXPECT_EQ(r110.Lists.PWaves[0].ExcitationMethod, u""_s);
  EXPECT_EQ(Warnings(), QStringList{u"このバージョンにおいてP波試験_起振方式は定義されていません"_s});
  TWrite pub110(r110.Lists, 110);
  EXPECT_EQ(pub110.Text(u"P波試験"_s, u"P波試験_起振方式"_s), u"<none>"_s);
}

TEST(InSituTests, OtherTestsNameTheirFirstChildByVersionAndWritersSort) {
  // In 1.10 the first child is 試験方法, from 2.00 on the same text is written as 試験名. It lands in
  // TestName either way.
  const QString t110 = u"<その他原位置試験>"_s + E(u"その他原位置試験_試験方法"_s, u"孔内観察"_s) +
                       E(u"その他原位置試験_上端深度"_s, u"5.00"_s) + E(u"その他原位置試験_下端深度"_s, u"6.00"_s) +
                       E(u"その他原位置試験_試験結果"_s, u"良好"_s) + u"</その他原位置試験>"_s;
  TRead read(t110, 110);
  ASSERT_EQ(read.Lists.SiteTests.size(), 1u);
  EXPECT_EQ(read.Lists.SiteTests[0].TestName, u"孔内観察"_s);
  TSiteTest unset;
  // An unset depth sorts ahead of all real depths, so this item is expected first although it was
  // added after the one at 5.00.
  unset.Depth = TDepth();
  unset.TestName = u"unset"_s;
  TSiteTest shallow;
  shallow.Depth = TDepth(u"2.00"_s);
  shallow.TestName = u"shallow"_s;
  read.Lists.SiteTests.push_back(unset);
  read.Lists.SiteTests.push_back(shallow);
  TWrite w(read.Lists, 200);
  EXPECT_EQ(w.Text(u"その他原位置試験"_s, u"その他原位置試験_試験名"_s, 0), u"unset"_s);
  EXPECT_EQ(w.Text(u"その他原位置試験"_s, u"その他原位置試験_試験名"_s, 1), u"shallow"_s);
  EXPECT_EQ(w.Text(u"その他原位置試験"_s, u"その他原位置試験_試験名"_s, 2), u"孔内観察"_s);
  // Shows that the list itself was sorted: the item read first is now the last of the three.
  EXPECT_EQ(read.Lists.SiteTests[2].TestName, u"孔内観察"_s);

  TRead r300(t110, 300);  // the 1.10 name is not the 3.00 one
  EXPECT_TRUE(r300.Lists.SiteTests.empty());
  EXPECT_EQ(Warnings(), QStringList{u"その他原位置試験_試験名は必須です"_s});
}

// ---- samples and engineering classification -------------------------------------------------

TEST(Samplings, MethodCodesByVersion) {
  // Versions up to 2.01 use 500 where later ones use 999, and the list holds 999 for both. So 500
  // is read as 999 in 2.00 but rejected in 2.10, and 999 is rejected in 2.01. 503 and 450 exist in
  // 3.00 and 4.00 respectively, not in both. Rejected codes become -1.
  struct ReadCase {
    int code, version, kept;
  } reads[] = {{500, 200, 999}, {500, 210, -1}, {503, 400, -1}, {503, 300, 503}, {450, 300, -1}, {450, 400, 450},
               {999, 201, -1},  {999, 210, 999}, {100, 110, 100}, {0, 300, -1},  {kNoValueInt, 300, -1}};
  for (const ReadCase& c : reads) EXPECT_EQ(SamplingMethodCodeRead(c.code, c.version), c.kept) << c.code;

  // A code the version lacks becomes 999, or 500 up to 2.01, and its name fills an empty method
  // text. 503 gets its name even in 3.00, where the code is kept. The item's own method text wins
  // over the name. 0 and the no-value marker also become the catch-all code, but -1 is passed on
  // unchanged.
  struct WriteCase {
    int code, version;
    QString itemMethod;
    int written;
    QString method;
  } writes[] = {
      {999, 200, u""_s, 500, u""_s},
      {999, 210, u""_s, 999, u""_s},
      {503, 300, u""_s, 503, u"追い切りサンプラー"_s},
      {503, 400, u""_s, 999, u"追い切りサンプラー"_s},
      {503, 400, u"自前"_s, 999, u"自前"_s},
      {503, 300, u"自前"_s, 503, u"自前"_s},
      {450, 300, u""_s, 999, u"ロータリー式チューブサンプリング"_s},
      {450, 200, u""_s, 500, u"ロータリー式チューブサンプリング"_s},
      {0, 300, u""_s, 999, u""_s},
      {kNoValueInt, 201, u""_s, 500, u""_s},
      {-1, 400, u""_s, -1, u""_s},
      {350, 110, u""_s, 350, u""_s},
  };
  for (const WriteCase& c : writes) {
    // Receives the method text to write, either the item's own or the filled-in name; it starts
    // empty for each case so nothing carries over.
    QString method;
    EXPECT_EQ(SamplingMethodCodeForVersion(c.code, c.version, c.itemMethod, method), c.written)
        << c.code << " " << c.version;
    EXPECT_EQ(method, c.method);
  }
}

TEST(Samplings, SamplesKeepTestNamesAndVersion110PassesOverTestResults) {
  const QString s110 = u"<採取試料>"_s + E(u"採取試料_上端深度"_s, u"1.00"_s) + E(u"採取試料_下端深度"_s, u"1.80"_s) +
                       E(u"採取試料_試料番号"_s, u"T-1"_s) + E(u"採取試料_採取方法コード"_s, u"500"_s) +
                       E(u"採取試料_試験名"_s, u"粒度"_s) + E(u"採取試料_試験名"_s, u"含水比"_s) +
                       E(u"採取試料_試験名"_s, u"一軸圧縮"_s) + u"</採取試料>"_s;
  // The soil test result between the two samples must neither end the reading of samples nor reach
  // the lists. It is lost on saving, as the check for 土質試験結果 shows.
  TRead read(s110 + u"<土質試験結果><x>1</x></土質試験結果>"_s + s110, 110);
  ASSERT_EQ(read.Lists.Samplings.size(), 2u);
  EXPECT_EQ(read.Lists.Samplings[0].TestNames, (QStringList{u"粒度"_s, u"含水比"_s, u"一軸圧縮"_s}));
  EXPECT_EQ(read.Lists.Samplings[0].MethodCode, 999);
  TBoringLogDataLists copy = read.Lists;
  TWrite w(read.Lists, 110);
  EXPECT_EQ(w.All(u"採取試料"_s).size(), 2u);
  EXPECT_TRUE(w.All(u"土質試験結果"_s).empty());
  EXPECT_EQ(w.Texts(u"採取試料"_s, u"採取試料_試験名"_s), (QStringList{u"粒度"_s, u"含水比"_s, u"一軸圧縮"_s}));
  // The code makes the round trip 500 to 999 to 500 in 1.10. Written in 4.00 the same item gives
  // 999, under the section name 試料採取 in place of 採取試料.
  EXPECT_EQ(w.Text(u"採取試料"_s, u"採取試料_採取方法コード"_s), u"500"_s);
  TWrite w400(copy, 400);
  EXPECT_EQ(w400.Text(u"試料採取"_s, u"試料採取_採取方法コード"_s), u"999"_s);
  EXPECT_EQ(w400.Text(u"試料採取"_s, u"試料採取_採取方法"_s), u""_s);

  TBoringLogDataLists none;
  // A new sample has no test names, so no 試験名 element is written, not even an empty one. Its
  // method code comes out empty and not as 999.
  none.Samplings.emplace_back();
  TWrite empty(none, 300);
  EXPECT_TRUE(empty.Texts(u"試料採取"_s, u"試料採取_試験名"_s).isEmpty());
  EXPECT_EQ(empty.Text(u"試料採取"_s, u"試料採取_採取方法コード"_s), u""_s);
}

TEST(Samplings, EngineeringClassificationNamesAndWarnings) {
  // Has no classification symbol. 2.00 warns about that and 2.10 does not, and both keep the
  // entry.
  const QString entry = u"<地盤材料の工学的分類>"_s + E(u"地盤分類_下端深度"_s, u"2.50"_s) + u"</地盤材料の工学的分類>"_s;
  TRead r200(entry, 200);
  ASSERT_EQ(r200.Lists.GroundClassifications.size(), 1u);
  EXPECT_EQ(Warnings(), QStringList{u"地盤分類_工学的分類記号は必須です"_s});
  TRead r210(entry, 210);
  EXPECT_EQ(r210.Lists.GroundClassifications.size(), 1u);
  EXPECT_TRUE(Warnings().isEmpty());
  // 地盤分類 is the section name of 1.10. In 3.00 the element is not recognised and nothing is read.
  // The children keep the 地盤分類_ prefix under both section names, so only the outer name changes
  // between versions.
  TRead old(u"<地盤分類>"_s + E(u"地盤分類_下端深度"_s, u"2.50"_s) + E(u"地盤分類_工学的分類記号"_s, u"SM"_s) +
                u"</地盤分類>"_s,
            300);
  EXPECT_TRUE(old.Lists.GroundClassifications.empty());
  TRead r110(u"<地盤分類>"_s + E(u"地盤分類_下端深度"_s, u"2.50"_s) + E(u"地盤分類_工学的分類記号"_s, u"SM"_s) +
                 u"</地盤分類>"_s,
             110);
  ASSERT_EQ(r110.Lists.GroundClassifications.size(), 1u);
  TBoringLogDataLists copy = r110.Lists;
  TWrite w110(r110.Lists, 110);
  EXPECT_EQ(w110.Text(u"地盤分類"_s, u"地盤分類_工学的分類記号"_s), u"SM"_s);
  TWrite w400(copy, 400);
  EXPECT_EQ(w400.Text(u"地盤材料の工学的分類"_s, u"地盤分類_下端深度"_s), u"2.50"_s);
}

// ---- groundwater logging --------------------------------------------------------------------

QString Logging(const QString& number, const QString& method, const QString& times) {
  // times is ready-made XML, so the caller decides whether there is no measuring time element, one
  // with a comma list, or several.
  const QString p = u"地下水検層試験_"_s;
  return u"<地下水検層試験>"_s + E(p + u"試験番号"_s, number) + E(p + u"上端深度"_s, u"0.00"_s) +
         E(p + u"下端深度"_s, u"20.00"_s) + E(p + u"掘削深度"_s, u"20.00"_s) + E(p + u"孔内水位"_s, u"3.50"_s) +
         E(p + u"試験方法コード"_s, method) + E(p + u"電解質溶液濃度"_s, u"2.5"_s) + times + u"</地下水検層試験>"_s;
}

TEST(GroundwaterLogging, MeasuringTimesTravelInBothForms) {
  const QString p = u"地下水検層試験_"_s;
  // 2.01 packs the times into one comma-separated element, while 2.10 uses one element for each
  // time. The gap in "5,10,,30" is held as an unset entry and written as an empty element, so the
  // 30 stays in fourth place and the times keep their positions.
  TRead r201(Logging(u"0012"_s, u"1"_s, E(p + u"測定時間"_s, u"5,10,,30"_s)), 201);
  ASSERT_EQ(r201.Lists.GroundwaterFlows.size(), 1u);
  const TGroundwaterFlow& flow = r201.Lists.GroundwaterFlows[0];
  EXPECT_EQ(flow.LoggingNo, 12);
  EXPECT_EQ(flow.MeasuringTimes, (QList<std::int32_t>{5, 10, kNoValueInt, 30}));
  TBoringLogDataLists copy = r201.Lists;
  TWrite w201(r201.Lists, 201);
  EXPECT_EQ(w201.Texts(u"地下水検層試験"_s, p + u"測定時間"_s), QStringList{u"5,10,,30"_s});
  EXPECT_EQ(w201.Text(u"地下水検層試験"_s, p + u"試験番号"_s), u"0012"_s);
  TWrite w210(copy, 210);
  EXPECT_EQ(w210.Texts(u"地下水検層試験"_s, p + u"測定時間"_s), (QStringList{u"5"_s, u"10"_s, u""_s, u"30"_s}));

  TRead r300(Logging(u"1"_s, u"2"_s, E(p + u"測定時間"_s, u"1"_s) + E(p + u"測定時間"_s, u"2"_s) + E(p + u"測定時間"_s, u"5"_s)),
             300);
  TWrite w200(r300.Lists, 200);
  EXPECT_EQ(w200.Texts(u"地下水検層試験"_s, p + u"測定時間"_s), QStringList{u"1,2,5"_s});

  // 2.00 requires the element; 2.10 reads a record without it.
  TRead missing200(Logging(u"1"_s, u"1"_s, QString()) + Logging(u"2"_s, u"1"_s, E(p + u"測定時間"_s, u""_s)), 200);
  ASSERT_EQ(missing200.Lists.GroundwaterFlows.size(), 1u);
  EXPECT_EQ(missing200.Lists.GroundwaterFlows[0].LoggingNo, 2);
  EXPECT_TRUE(missing200.Lists.GroundwaterFlows[0].MeasuringTimes.isEmpty());
  EXPECT_EQ(Warnings(), QStringList{u"地下水検層試験_測定時間は必須です"_s});
  TRead missing210(Logging(u"1"_s, u"1"_s, QString()), 210);
  ASSERT_EQ(missing210.Lists.GroundwaterFlows.size(), 1u);
  EXPECT_TRUE(missing210.Lists.GroundwaterFlows[0].MeasuringTimes.isEmpty());
}

// An unknown code such as 3 is not carried over: it comes out as an empty element, the same as an
// empty input.
TEST(GroundwaterLogging, MethodCodesAndVersion400Names) {
  struct Case {
    QString read;
    QString written;
  } cases[] = {{u"3"_s, u""_s}, {u"1"_s, u"1"_s}, {u"2"_s, u"2"_s}, {u"9"_s, u"9"_s}, {u""_s, u""_s}};
  for (const Case& c : cases) {
    TRead read(Logging(u"1"_s, c.read, E(u"地下水検層試験_測定時間"_s, u"1"_s)), 300);
    ASSERT_EQ(read.Lists.GroundwaterFlows.size(), 1u);
    TWrite w(read.Lists, 300);
    EXPECT_EQ(w.Text(u"地下水検層試験"_s, u"地下水検層試験_試験方法コード"_s), c.written) << c.read.toStdString();
  }
  TBoringLogDataLists lists;
  TGroundwaterFlow zero;
  // A zero set in memory is written as 9, unlike the unknown 3 read from a file above, which is
  // written empty. The number and drilling depth of this new record are unset and therefore empty.
  zero.MethodCode = 0;
  lists.GroundwaterFlows.push_back(zero);
  TRangeDepthTextObject result;
  result.Depth = TDepth(u"5.00"_s);
  result.Text = u"流動層あり"_s;
  lists.GroundwaterFlowResults.push_back(result);
  TWrite w(lists, 400);
  const QString t = u"トレーサーによる地下水流動層検層"_s;
  EXPECT_EQ(w.Text(t, t + u"_検層方法コード"_s), u"9"_s);
  EXPECT_EQ(w.Text(t, t + u"_削孔深度"_s), u""_s);
  EXPECT_EQ(w.Text(t, t + u"_検層番号"_s), u""_s);
  EXPECT_EQ(w.Text(t + u"判定結果"_s, t + u"判定結果_地下水流動層検層結果"_s), u"流動層あり"_s);
  EXPECT_TRUE(w.All(u"地下水検層試験"_s).empty());

  // Read back in 4.00 with the same names.
  QString text;
  TZrXmlNode doc;
  doc.AddCopyOf(w.Data);
  ASSERT_TRUE(doc.SaveToText(text, QString(), false));
  // 6 is the length of "<コア情報>", so open points at the first character after the start tag.
  // Searching for the tag makes this work even if something is saved in front of it.
  const qsizetype open = text.indexOf(u"<コア情報>"_s) + 6;
  TRead back(text.mid(open, text.lastIndexOf(u"</コア情報>"_s) - open), 400);
  ASSERT_EQ(back.Lists.GroundwaterFlows.size(), 1u);
  EXPECT_EQ(back.Lists.GroundwaterFlows[0].MethodCode, 9);
  ASSERT_EQ(back.Lists.GroundwaterFlowResults.size(), 1u);
  EXPECT_EQ(back.Lists.GroundwaterFlowResults[0].Text, u"流動層あり"_s);
}

QString DetailOf(const QString& section, const QString& numberWord, const QStringList& readings) {
  // numberWord is a parameter because the number child is called 試験番号 in the older section and
  // 検層番号 in the tracer section.
  QString text = u"<"_s + section + u'>' + E(section + u'_' + numberWord, u"1"_s) + E(section + u"_測定深度"_s, u"4.00"_s);
  for (const QString& r : readings) text += E(section + u"_比抵抗値"_s, r);
  return text + u"</"_s + section + u'>';
}

TEST(GroundwaterLogging, ReadingsAreRescaledWhenTheFormChanges) {
  const QString oldDetail = u"地下水検層試験詳細データ"_s;
  const QString tracer = u"トレーサーによる地下水流動層検層詳細データ"_s;
  TRead r400(DetailOf(tracer, u"検層番号"_s, {u"12.34"_s, u"abc"_s, u"12.50"_s}), 400);
  ASSERT_EQ(r400.Lists.GroundwaterFlowDetails.size(), 1u);
  // 4.00 readings have two decimals and are held as hundredths, 12.34 as 1234. Older versions hold
  // whole numbers. The same integer thus means different values depending on the version it was
  // read in. Unreadable text keeps its place as an unset entry.
  EXPECT_EQ(r400.Lists.GroundwaterFlowDetails[0].Readings, (QList<std::int32_t>{1234, kNoValueInt, 1250}));
  struct Case {
    int target;
    bool extended;
    QStringList written;
  } from400[] = {{400, false, {u"12.34"_s, u""_s, u"12.50"_s}},
                 {400, true, {u"12.34"_s, u""_s, u"12.50"_s}},
                 {300, false, {u"12"_s, u""_s, u"13"_s}},
                 {210, true, {u"12"_s, u""_s, u"13"_s}}};
  for (const Case& c : from400) {
    TBoringLogDataLists lists = r400.Lists;
    // The last argument tells the writer that the readings are hundredths; without it they would
    // be written unscaled.
    TWrite w(lists, c.target, c.extended, 400);
    const QString section = c.target >= 400 ? tracer : oldDetail;
    EXPECT_EQ(w.Texts(section, section + u"_比抵抗値"_s), c.written) << c.target;
  }

  TRead r300(DetailOf(oldDetail, u"試験番号"_s, {u"250"_s, u"180"_s}), 300);
  ASSERT_EQ(r300.Lists.GroundwaterFlowDetails.size(), 1u);
  TBoringLogDataLists same = r300.Lists;
  TWrite w300(same, 300, false, 300);
  EXPECT_EQ(w300.Texts(oldDetail, oldDetail + u"_比抵抗値"_s), (QStringList{u"250"_s, u"180"_s}));
  TBoringLogDataLists up = r300.Lists;
  // Here the scaling goes the other way: 250 is multiplied by 100 for the two-decimal form and
  // appears as 250.00.
  TWrite w400(up, 400, false, 300);
  EXPECT_EQ(w400.Texts(tracer, tracer + u"_比抵抗値"_s), (QStringList{u"250.00"_s, u"180.00"_s}));
  EXPECT_EQ(w400.Text(tracer, tracer + u"_検層番号"_s), u"0001"_s);
  // The document's list is not rescaled by writing.
  EXPECT_EQ(up.GroundwaterFlowDetails[0].Readings, (QList<std::int32_t>{250, 180}));

  // Halves round away from zero, so 1250 gives 13 and -1250 gives -13, while 1249 gives 12. A
  // source version of 0 means unknown and leaves the reading alone, as does an equal version. The
  // no-value marker must not be scaled, or it would turn into a number.
  struct Scale {
    std::int32_t reading;
    int from, to;
    std::int32_t written;
  } scales[] = {{1249, 400, 300, 12}, {1250, 400, 300, 13}, {-1250, 400, 300, -13}, {7, 300, 400, 700},
                {7, 0, 400, 7},       {7, 400, 400, 7},     {kNoValueInt, 300, 400, kNoValueInt}};
  for (const Scale& s : scales)
    EXPECT_EQ(LoggingReadingForVersion(s.reading, s.from, s.to), s.written) << s.reading << " " << s.from;
}

TEST(GroundwaterLogging, Version110HasNoLoggingSections) {
  // TRead and TWrite call the logging functions from 2.00 on only, so in 1.10 the element is not
  // read, and a record put into the list by hand is not written.
  TRead read(Logging(u"1"_s, u"1"_s, E(u"地下水検層試験_測定時間"_s, u"1"_s)), 110);
  EXPECT_TRUE(read.Lists.GroundwaterFlows.empty());
  TGroundwaterFlow flow;
  read.Lists.GroundwaterFlows.push_back(flow);
  TWrite w(read.Lists, 110);
  EXPECT_TRUE(w.All(u"地下水検層試験"_s).empty());
}

TEST(GroundwaterLogging, RecordsAndResultsAreWrittenByLowerDepth) {
  TBoringLogDataLists lists;
  // Deeper item first, so the order in the output can only come from sorting.
  for (const char16_t* depth : {u"9.00", u"3.00"}) {
    TGroundwaterFlow flow;
    flow.Depth = TDepth(QString::fromUtf16(depth));
    lists.GroundwaterFlows.push_back(flow);
    TRangeDepthTextObject result;
    result.Depth = TDepth(QString::fromUtf16(depth));
    lists.GroundwaterFlowResults.push_back(result);
  }
  TWrite w(lists, 300);
  EXPECT_EQ(w.Text(u"地下水検層試験"_s, u"地下水検層試験_下端深度"_s, 0), u"3.00"_s);
  EXPECT_EQ(w.Text(u"地下水検層試験判定結果"_s, u"地下水検層試験判定結果_下端深度"_s, 0), u"3.00"_s);
  // The results list is reordered in place as well. TWrite does not sort it or the records
  // beforehand, so their writers do it.
  EXPECT_EQ(lists.GroundwaterFlowResults[0].Depth.FormatDecimals(2), u"3.00"_s);
}

}  // namespace
