// The groups of 標題情報 in both directions: what each reader takes from its elements and
// what each writer emits for a version and form.
#include <gtest/gtest.h>

#include "BedTestHelpers.h"
#include "Bedioreadfile.h"
#include "Bedioreadinfogroups.h"
#include "Bediowritefile.h"
#include "Bediowriteinfogroups.h"
#include "Zrerror.h"
#include "ZrTestSupport.h"
#include "Zrxmldata.h"

using namespace Qt::StringLiterals;

namespace {

// A parsed snippet; Element() is its first element.
struct TSnippet {
  // Ok keeps the parse result, since a constructor cannot return it. Tests that assert it stop
  // there instead of failing later on a null element.
  explicit TSnippet(const QString& xml) { Ok = Document.LoadFromText(xml, 1); }
  // The pointer belongs to Document, so it is valid as long as the snippet lives. It is null when
  // parsing left no child.
  TZrXmlNode* Element() { return Document.Children.empty() ? nullptr : Document.Children.front().get(); }
  TZrXmlNode Document;
  bool Ok = false;
};

// The text of the child of that name, or "<none>".
QString ChildText(TZrXmlNode* element, const char16_t* name) {
  // A child that is missing and a child that is empty give different results, so a test can tell
  // "not written" from "written with no text".
  TZrXmlNode* child = FindPath(element, {name});
  return child != nullptr ? child->Text : u"<none>"_s;
}

// Writes the full header of the target and reads it back as a document.
struct TWrittenDocument {
  // Data is filled before the build because the document is made from it. Both the header and the
  // document are made for the same target, so the header's contents suit the version being
  // written.
  TWrittenDocument(const TBoringVersion& target, bool extended) : Data() {
    Data.Info = FullHeader(target);
    BuildBedDocument(Document, Data, target, extended);
  }
  bool Read(TBoringLogData& into) {
    // The reader reports through this variable which form it met. The result is dropped here, so a
    // test that needs the form has to call ReadBedDocument itself.
    bool extended = false;
    return ReadBedDocument(Document, into, false, extended);
  }
  // Returns a node inside Document, not a copy. A test can alter it and then call Read, which sees
  // the change.
  TZrXmlNode* Title() { return FindPath(RootOf(Document), {u"標題情報"}); }
  TBoringLogData Data;
  TZrXmlNode Document;
};

}  // namespace

// ---- survey basics and agency ----------------------------------------------------------------

TEST(BedSurveyBasics, PurposeCodeDecidesTheAgencyOfPublicFilesOnly) {
  // Agency is what the document's version says before the read, AgencyAfter what the reader leaves
  // in it. Purpose is the element's text and StoredPurpose the number kept in the header.
  struct Case {
    int Version;
    int Agency;
    bool Extended;
    const char16_t* Purpose;
    bool Attribute;
    int StoredPurpose;
    int AgencyAfter;
  };
  // In the 2.00 MAFF rows "01" is stored as 1 + 50 = 51, but 99 is not shifted. In the public 3.00
  // and 4.00 rows the purpose then picks the agency: 55 and 60 give MoA, 5 and an empty text give
  // Mlit, and 120 leaves the joint agency as it was. The 1.10 row shows no such choice for the
  // same 55.
  const Case cases[] = {
      {200, kAgencyMoA, false, u"01", false, 51, kAgencyMoA},   // old MAFF numbering moves up by 50
      {200, kAgencyMoA, false, u"99", false, 99, kAgencyMoA},
      {200, kAgencyMoA, false, u"", false, kNoValueInt, kAgencyMoA},
      {300, kAgencyMlitAndMoA, false, u"55", false, 55, kAgencyMoA},
      {300, kAgencyMlitAndMoA, false, u"05", false, 5, kAgencyMlit},
      {300, kAgencyMlitAndMoA, false, u"", false, kNoValueInt, kAgencyMlit},
      {300, kAgencyMlitAndMoA, false, u"120", false, 120, kAgencyMlitAndMoA},
      {300, kAgencyMlitAndMoA, false, u"55", true, 55, kAgencyMlitAndMoA},  // an attribute stops the guess
      {400, kAgencyMlit, false, u"60", false, 60, kAgencyMoA},
      {110, kAgencyMlitAndMoA, false, u"55", false, 55, kAgencyMlitAndMoA},
      // The extended form keeps the agency its root names.
      {400, kAgencyMlit, true, u"60", false, 60, kAgencyMlit},
      {300, kAgencyMoA, true, u"05", false, 5, kAgencyMoA},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Version << " agency " << c.Agency << " purpose "
                                    << QString::fromUtf16(c.Purpose).toStdString() << " ext " << c.Extended);
    // The text starts with a space because it is put straight behind the element name in the tag.
    const QString attribute = c.Attribute ? u" code=\"x\""_s : QString();
    TSnippet snippet(u"<調査基本情報><調査名>s</調査名><調査目的"_s + attribute + u">"_s + QString::fromUtf16(c.Purpose) +
                     u"</調査目的><調査対象>04</調査対象><ボーリング名>B</ボーリング名><ボーリング総数>2</ボーリング総数>"
                     u"<ボーリング連番>0001</ボーリング連番></調査基本情報>"_s);
    ASSERT_TRUE(snippet.Ok);
    TBoringLogInfo info;
    // The version is a fresh variable for each case because the reader may change its agency. A
    // shared one would carry the result of one row into the next.
    TBoringVersion version = MakeVersion(c.Version, c.Agency);
    EXPECT_TRUE(ReadSurveyBasics(snippet.Element(), info, version, c.Extended));
    EXPECT_EQ(info.SurveyPurpose.GetValue(), c.StoredPurpose);
    EXPECT_EQ(version.Agency, c.AgencyAfter);
    // The snippet holds "0001"; the leading zeros are lost on reading, and the writer adds them
    // again for the versions that want them.
    EXPECT_EQ(info.BoringSerialNumber, 1);
  }
}

// The group is read in a fixed order, and a missing required element ends it with false. What was
// read before that point stays in the header: the purpose is stored, the boring name behind the
// gap is not.
TEST(BedSurveyBasics, MissingProjectNameWarnsOnlyUpToVersion200AndRequiredElementsStopTheGroup) {
  const QString xml = u"<調査基本情報><調査名>s</調査名><調査目的>05</調査目的><ボーリング名>B</ボーリング名>"
                      u"</調査基本情報>"_s;
  // 200 and 201 lie on either side of the limit for the project name warning; the same snippet is
  // used for both.
  for (const int version : {200, 201}) {
    // Warnings pile up outside the test, so without this the pass for 201 would still find the one
    // raised for 200.
    ClearErrors();
    TSnippet snippet(xml);
    TBoringLogInfo info;
    // A marker value: if the reader went on past the missing element, "B" from the snippet would
    // replace it.
    info.BoringName = u"before"_s;
    TBoringVersion v = MakeVersion(version, kAgencyMlit);
    EXPECT_FALSE(ReadSurveyBasics(snippet.Element(), info, v, false));  // 調査対象 is missing
    EXPECT_EQ(info.SurveyPurpose.GetValue(), 5);
    EXPECT_EQ(info.BoringName, u"before"_s);  // after the missing element nothing is read
    EXPECT_EQ(WarningTexts(), version == 200 ? QStringList{u"事業工事名がありません"_s} : QStringList{});
  }
}

// This is the reverse of the shift made on reading. The header holds 51 whatever the version; for
// MAFF 2.00 and 2.01 it is written as 51 - 50 = "01", for 3.00 as "51". 99 is outside the shift,
// and no value gives an empty element rather than a number.
TEST(BedSurveyBasics, MaffPurposeIsWrittenInTheNumberingOfTheTargetVersion) {
  struct Case {
    int Version;
    int Purpose;
    const char16_t* Written;
  };
  const Case cases[] = {{200, 51, u"01"}, {201, 51, u"01"}, {300, 51, u"51"}, {200, 99, u"99"},
                        {200, kNoValueInt, u""}};
  for (const Case& c : cases) {
    TZrXmlNode title;
    TBoringLogInfo info;
    info.SurveyPurpose = c.Purpose;
    WriteSurveyBasics(&title, info, MakeVersion(c.Version, kAgencyMoA));
    EXPECT_EQ(ChildText(FindPath(&title, {u"調査基本情報"}), u"調査目的"), QString::fromUtf16(c.Written)) << c.Version;
  }
  // Serial numbers: four digits below 202 and for MAFF 3.00.
  for (const auto& [version, agency, text] : {std::tuple{201, kAgencyMlit, u"0007"}, std::tuple{300, kAgencyMoA, u"0007"},
                                              std::tuple{300, kAgencyMlit, u"7"}, std::tuple{400, kAgencyMoA, u"7"}}) {
    // A new title for each case, because the writer appends its group to the node it gets and
    // FindPath would otherwise look into an earlier case's group.
    TZrXmlNode title;
    TBoringLogInfo info;
    // One number serves all four rows: 7 becomes "0007" where four digits are wanted and "7"
    // elsewhere. MAFF 3.00 still pads while Mlit 3.00 does not, so the version alone does not
    // decide the width.
    info.BoringSerialNumber = 7;
    WriteSurveyBasics(&title, info, MakeVersion(version, agency));
    EXPECT_EQ(ChildText(FindPath(&title, {u"調査基本情報"}), u"ボーリング連番"), QString::fromUtf16(text)) << version;
  }
}

// ---- longitude and latitude -----------------------------------------------------------------

TEST(BedLongLat, ExtendedFormKeepsEveryRecordAndPublicFormWritesTheFirst) {
  TBoringVersion target = MakeVersion(400, kAgencyMlit);
  TBoringLogData data;
  data.Info = FullHeader(target);
  // Starting from a copy of a complete record keeps every part of both angles filled, which the
  // reader needs to accept a record.
  TLongLatInfo second = data.Info.LongLatInfos.front();
  // A record's version number packs version and agency as version * 10000 + agency, so 3.00 for
  // MoA, whose number is 3, is 3000003.
  second.VersionNumber = MakeVersion(300, kAgencyMoA).GetNumber();
  second.Longitude.SetDegreeText(u"136"_s);
  // Setting a text does not by itself update the angle's value. SetFromTexts derives it from the
  // three texts and therefore has to follow the last change.
  second.Longitude.SetFromTexts();
  // Copied after the change above, so the third record also has 136 degrees and differs from the
  // second in its version number only.
  TLongLatInfo third = second;
  third.VersionNumber = MakeVersion(210, kAgencyMlit).GetNumber();
  data.Info.LongLatInfos.push_back(second);
  data.Info.LongLatInfos.push_back(third);

  QString text;
  // The writer gets a copy, so data still holds the three records exactly as set up when the
  // public form is written from it below.
  TBoringLogData copy = data;
  ASSERT_TRUE(WriteBedText(text, copy, target));
  TBoringLogData read;
  // A new header already contains one record. With the list emptied first, the three found
  // afterwards can come from nowhere but the text.
  read.Info.LongLatInfos.clear();
  ASSERT_TRUE(ReadBedText(text, read));
  ASSERT_EQ(read.Info.LongLatInfos.size(), 3u);
  EXPECT_EQ(read.Info.LongLatInfos[1].Longitude.GetDegreeText(), u"136"_s);
  // Each record is read back under the version and agency its attributes carry.
  EXPECT_EQ(read.Info.LongLatInfos[0].VersionNumber, target.GetNumber());
  // 3000003 comes back although the document itself is 4.00 for Mlit. The document's version would
  // have given 4000002 for every record.
  EXPECT_EQ(read.Info.LongLatInfos[1].VersionNumber, MakeVersion(300, kAgencyMoA).GetNumber());
  EXPECT_EQ(read.Info.LongLatInfos[2].VersionNumber, MakeVersion(210, kAgencyMlit).GetNumber());
  TZrXmlNode document;
  ASSERT_TRUE(document.LoadFromText(text, 1));
  // The attributes are collected in document order, so the comparison covers the order of the
  // records as well as the text of each.
  QStringList attributes;
  for (const TZrXmlNodePtr& child : FindPath(RootOf(document), {u"標題情報"})->Children) {
    if (child->Name == u"経度緯度情報"_s) attributes << child->Attribute.Text;
  }
  // The packed number is taken apart again for writing: 3000003 becomes agency "MoA" and version
  // "300".
  EXPECT_EQ(attributes, (QStringList{u"agency=\"Mlit\" version=\"400\""_s, u"agency=\"MoA\" version=\"300\""_s,
                                     u"agency=\"Mlit\" version=\"210\""_s}));

  // The public form writes the first record only; reading it replaces what the header held.
  TBoringLogData pub = data;
  TZrXmlNode publicDocument;
  BuildBedDocument(publicDocument, pub, target, false);
  EXPECT_EQ(ChildNames(FindPath(RootOf(publicDocument), {u"標題情報"})).count(u"経度緯度情報"_s), 1);
  TBoringLogData reread;
  reread.Info = data.Info;  // three records before the read
  // Starts as true, so the check for false below proves that the reader sets it.
  bool extended = true;
  ASSERT_TRUE(ReadBedDocument(publicDocument, reread, false, extended));
  EXPECT_FALSE(extended);
  EXPECT_EQ(reread.Info.LongLatInfos.size(), 1u);
}

// One snippet is read at 2.01 and at 2.10 to show where 取得方法説明 becomes defined. It also holds two
// special angles: a negative one with zero degrees, and one with minutes out of range.
TEST(BedLongLat, RecordTextsAndValuesAsRead) {
  TSnippet snippet(u"<経度緯度情報><経度_度>-0</経度_度><経度_分>30</経度_分><経度_秒>0</経度_秒>"
                   u"<緯度_度>35</緯度_度><緯度_分>60</緯度_分><緯度_秒>1.5</緯度_秒><取得方法コード>02</取得方法コード>"
                   u"<取得方法説明>GPS</取得方法説明><読取精度コード>1</読取精度コード><測地系>00</測地系></経度緯度情報>"_s);
  for (const int version : {201, 210}) {
    ClearErrors();
    TBoringLogInfo info;
    ASSERT_TRUE(ReadLongLatInfo(snippet.Element(), info, MakeVersion(version, kAgencyMlit)));
    ASSERT_EQ(info.LongLatInfos.size(), 1u);
    const TLongLatInfo& record = info.LongLatInfos.front();
    // Values are counted in 1/10000 second: 30 minutes are 1800 seconds, hence 18000000. The sign
    // has to come from the text "-0", because the number 0 cannot carry one.
    EXPECT_EQ(record.Longitude.GetValue(), -18000000);
    EXPECT_TRUE(record.Latitude.IsNoValue());  // 60 minutes: unset, the texts stay
    // An angle that cannot be turned into a value does not make the record fail. The text as read
    // is kept, so what the file said is still there to show.
    EXPECT_EQ(record.Latitude.GetMinuteText(), u"60"_s);
    EXPECT_EQ(record.AcquisitionMethod, 2);
    EXPECT_EQ(record.GeodeticSystem, 0);
    // For 2.01 and Mlit this is 201 * 10000 + 2 = 2010002.
    EXPECT_EQ(record.VersionNumber, version * 10000 + kAgencyMlit);
    // An element the version does not define is reported and its text dropped, but the read still
    // returns true.
    if (version == 201) {
      EXPECT_TRUE(record.AcquisitionMethodDescription.isEmpty());
      EXPECT_EQ(WarningTexts(), QStringList{u"このバージョンにおいて取得方法説明は定義されていません"_s});
    } else {
      EXPECT_EQ(record.AcquisitionMethodDescription, u"GPS"_s);
      EXPECT_TRUE(WarningTexts().isEmpty());
    }
  }
  // A record missing a part of an angle is dropped.
  TSnippet broken(u"<経度緯度情報><経度_度>135</経度_度><経度_分>0</経度_分></経度緯度情報>"_s);
  TBoringLogInfo info;
  EXPECT_FALSE(ReadLongLatInfo(broken.Element(), info, MakeVersion(300, kAgencyMlit)));
  EXPECT_EQ(info.LongLatInfos.size(), 1u);  // the record's default entry is left as it was
}

// In the extended form a record may come from another version than its document. Its attributes
// then decide both the number stored and which elements count as defined. In the public form the
// same attributes have no effect.
TEST(BedLongLat, ExtendedRecordIsReadUnderItsOwnAttributes) {
  struct Case {
    const char16_t* Attributes;
    int DocumentVersion;
    int DocumentAgency;
    bool Extended;
    int Number;              // the record's version number after the read
    bool KeepsDescription;   // 取得方法説明 read without a warning
  };
  // The first row reads a 3.00 MoA record inside a 4.00 Mlit document and stores 300 * 10000 + 3 =
  // 3000003. In the fourth row a 1.10 record in a 3.00 document loses its description, since the
  // record's own version does not define it.
  const Case cases[] = {
      {u" agency=\"MoA\" version=\"300\"", 400, kAgencyMlit, true, 3000003, true},
      {u" agency=\"Mlit\" version=\"210\"", 201, kAgencyMlit, true, 2100002, true},
      {u" agency=\"Mlit\" version=\"400\"", 200, kAgencyMoA, true, 4000002, true},
      {u" agency=\"MlitAndMoA\" version=\"110\"", 300, kAgencyMlit, true, 1100001, false},
      // "Other" stands for every agency outside the ministries': the document's own when it is one.
      {u" agency=\"Other\" version=\"210\"", 300, kAgencyProgram, true, 2100000 + kAgencyProgram, true},
      {u" agency=\"Other\" version=\"210\"", 300, kAgencyMlit, true, 2100000 + kAgencyOther, true},
      // Without usable attributes, and in the public form, the document's version holds.
      {u"", 201, kAgencyMlit, true, 2010002, false},
      {u" agency=\"Mlit\" version=\"0\"", 210, kAgencyMlit, true, 2100002, true},
      {u" agency=\"Mlit\" version=\"abc\"", 210, kAgencyMlit, true, 2100002, true},
      {u" agency=\"MoA\" version=\"400\"", 201, kAgencyMlit, false, 2010002, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.Attributes).toStdString());
    // The child elements are the same in every case, so any difference in the result comes from
    // the attributes, the document's version or the form.
    TSnippet snippet(u"<経度緯度情報"_s + QString::fromUtf16(c.Attributes) +
                     u"><経度_度>135</経度_度><経度_分>0</経度_分><経度_秒>5.5</経度_秒><緯度_度>35</緯度_度>"
                     u"<緯度_分>0</緯度_分><緯度_秒>1</緯度_秒><取得方法コード>02</取得方法コード>"
                     u"<取得方法説明>GPS</取得方法説明><読取精度コード>1</読取精度コード><測地系>01</測地系></経度緯度情報>"_s);
    ASSERT_TRUE(snippet.Ok);
    ClearErrors();
    TBoringLogInfo info;
    ASSERT_TRUE(ReadLongLatInfo(snippet.Element(), info, MakeVersion(c.DocumentVersion, c.DocumentAgency), c.Extended));
    ASSERT_EQ(info.LongLatInfos.size(), 1u);
    EXPECT_EQ(info.LongLatInfos.front().VersionNumber, c.Number);
    EXPECT_EQ(info.LongLatInfos.front().AcquisitionMethodDescription.isEmpty(), !c.KeepsDescription);
    // The warning and the dropped description belong together: either the text is stored silently,
    // or it is left out and reported.
    EXPECT_EQ(WarningTexts().isEmpty(), c.KeepsDescription);
  }
}

TEST(BedRigType, ExtendedFormReadsBothSetsOfTexts) {
  // The element holds the texts of the older versions (建設局 to 調査者) and the later 櫓種類名称 at once, so
  // each read shows which of them the version and form take.
  TSnippet rig(u"<櫓種類><櫓種類コード>1</櫓種類コード><建設局>近畿</建設局><都道府県>福井県</都道府県>"
               u"<港名>小浜港</港名><調査者>調査者</調査者><櫓種類名称>三脚</櫓種類名称></櫓種類>"_s);
  ASSERT_TRUE(rig.Ok);
  for (const int version : {110, 200, 201, 210, 300, 400}) {
    for (const bool extended : {false, true}) {
      SCOPED_TRACE(testing::Message() << version << (extended ? " extended" : " public"));
      // A new header for each read; texts kept from an earlier pass would hide that an element was
      // skipped.
      TBoringLogInfo info;
      ASSERT_TRUE(ReadRigType(rig.Element(), info, MakeVersion(version, kAgencyMlit), extended));
      EXPECT_EQ(info.ScaffoldTypeCode, 1);
      // In the public form the old texts are read at 2.01 but no longer at 2.10, where the name of
      // the rig type takes their place. The extended form takes both sets at every version tried
      // here.
      EXPECT_EQ(info.Investigator, extended || version < 202 ? u"調査者"_s : QString());
      EXPECT_EQ(info.ConstructionBureau, extended || version < 202 ? u"近畿"_s : QString());
      EXPECT_EQ(info.ScaffoldTypeName, extended || version >= 210 ? u"三脚"_s : QString());
    }
  }
}

TEST(BedLongLat, WriterFormatsAnglesAndCodesByTheRecordsVersion) {
  struct Case {
    const char16_t* Degrees;
    const char16_t* Minutes;
    const char16_t* Seconds;
    bool Pad;
    const char16_t* LonDeg;
    const char16_t* LatDeg;
    const char16_t* Min;
    const char16_t* Sec;
  };
  // With padding, degrees take three digits for longitude and two for latitude, minutes and whole
  // seconds two each. 35, 0 and 5.5 become "035" or "35", "00" and "05.5000". A minus sign is not
  // counted in the width, so "-0" gives "-000" and "-00". Seconds have four decimals with or
  // without padding.
  const Case angles[] = {
      {u"35", u"0", u"5.5", true, u"035", u"35", u"00", u"05.5000"},
      {u"35", u"0", u"5.5", false, u"35", u"35", u"0", u"5.5000"},
      {u"-0", u"30", u"0", true, u"-000", u"-00", u"30", u"00.0000"},
      {u"-0", u"30", u"0", false, u"-0", u"-0", u"30", u"0.0000"},
      {u"-45", u"1", u"12.3456", true, u"-045", u"-45", u"01", u"12.3456"},
      {u"35", u"60", u"0", true, u"", u"", u"", u""},  // out of range: unset, written empty
  };
  for (const Case& c : angles) {
    TLongLatInfo record;
    record.Longitude.SetDegreeText(QString::fromUtf16(c.Degrees));
    record.Longitude.SetMinuteText(QString::fromUtf16(c.Minutes));
    record.Longitude.SetSecondText(QString::fromUtf16(c.Seconds));
    record.Longitude.SetFromTexts();
    // The same angle serves for both, so one input shows the two different widths for degrees.
    // That is also why checking minutes on one angle and seconds on the other is enough.
    record.Latitude = record.Longitude;
    TZrXmlNode element;
    WriteLongLatRecord(&element, record, MakeVersion(400, kAgencyMlit), c.Pad);
    SCOPED_TRACE(QString::fromUtf16(c.Degrees).toStdString());
    EXPECT_EQ(ChildText(&element, u"経度_度"), QString::fromUtf16(c.LonDeg));
    EXPECT_EQ(ChildText(&element, u"緯度_度"), QString::fromUtf16(c.LatDeg));
    EXPECT_EQ(ChildText(&element, u"経度_分"), QString::fromUtf16(c.Min));
    EXPECT_EQ(ChildText(&element, u"緯度_秒"), QString::fromUtf16(c.Sec));
  }

  struct Codes {
    int RecordVersion;
    int Method;
    int Geodetic;
    const char16_t* MethodText;
    const char16_t* GeodeticText;
    bool HasNote;
  };
  // A method that cannot be written as it is becomes a catch-all: "09" in the 3.00 and 4.00 rows,
  // "03" in the 1.10 rows, where even 9 becomes "03". For the geodetic system it is "99". -1 gives
  // an empty element, whereas kNoValueInt gives the catch-all, so the two must not be mixed up.
  // The geodetic code has two digits at 4.00 ("01") and one at 3.00 ("1").
  const Codes codes[] = {
      {400, 0, 1, u"09", u"01", true},      {300, 9, 1, u"09", u"1", true},
      {110, 9, 5, u"03", u"99", false},     {400, 5, 5, u"09", u"99", true},
      {201, -1, -1, u"", u"", false},       {300, kNoValueInt, kNoValueInt, u"09", u"99", true},
      {110, kNoValueInt, 0, u"03", u"0", false}, {400, 3, 2, u"03", u"02", true},
  };
  for (const Codes& c : codes) {
    TLongLatInfo record;
    record.AcquisitionMethod = c.Method;
    record.GeodeticSystem = c.Geodetic;
    TZrXmlNode element;
    WriteLongLatRecord(&element, record, MakeVersion(c.RecordVersion, kAgencyMlit), false);
    SCOPED_TRACE(testing::Message() << c.RecordVersion << " " << c.Method << " " << c.Geodetic);
    EXPECT_EQ(ChildText(&element, u"取得方法コード"), QString::fromUtf16(c.MethodText));
    EXPECT_EQ(ChildText(&element, u"測地系"), QString::fromUtf16(c.GeodeticText));
    // The note element is written for 3.00 and 4.00 even though the record's note was never set;
    // for 1.10 and 2.01 it is left out altogether.
    EXPECT_EQ(FindPath(&element, {u"取得方法説明"}) != nullptr, c.HasNote);
  }
}

// ---- local coordinates and survey site --------------------------------------------------------

TEST(BedLocalCoordinates, ReadAndWrittenByVersion) {
  // 2.01: optional axes; a coordinate without its definition is named after its element.
  TSnippet only(u"<ローカル座標><Y座標>12.5</Y座標></ローカル座標>"_s);
  TBoringLogInfo info;
  ASSERT_TRUE(ReadLocalCoordinate(only.Element(), info, MakeVersion(201, kAgencyMlit)));
  // One entry per axis in the order X, Y, Z, including axes the element lacks. The position in the
  // list is what tells the axis, so the lone Y has to be entry 1.
  ASSERT_EQ(info.LocalCoordinates.size(), 3u);
  EXPECT_TRUE(info.LocalCoordinates[0].Definition.isEmpty() && info.LocalCoordinates[0].Coordinate.isEmpty());
  EXPECT_EQ(info.LocalCoordinates[1].Definition, u"Y座標"_s);
  EXPECT_EQ(info.LocalCoordinates[1].Coordinate, u"12.5"_s);

  // 2.00: all six required; a missing one keeps the pairs before it.
  TSnippet partial(u"<ローカル座標><X座標定義>東</X座標定義><X座標>1</X座標><Y座標定義>北</Y座標定義></ローカル座標>"_s);
  TBoringLogInfo old;
  EXPECT_FALSE(ReadLocalCoordinate(partial.Element(), old, MakeVersion(200, kAgencyMlit)));
  // X is complete and stored. Y has a definition but no coordinate, so the reader stops there and
  // stores no half pair.
  ASSERT_EQ(old.LocalCoordinates.size(), 1u);
  EXPECT_EQ(old.LocalCoordinates[0].Definition, u"東"_s);

  struct Case {
    int Version;
    int Entries;
    QStringList Elements;  // names of the written ローカル座標 elements' children, joined per element
  };
  // 2.00 needs all three axes: missing entries are filled with the axis name and 0, and a fourth
  // entry is dropped. 2.01 writes the axes it has into a single element, which stays empty for an
  // empty list, while 3.00 then writes no element at all. 2.10 uses one element per entry.
  const Case cases[] = {
      {200, 0, {u"X座標定義=X,X座標=0,Y座標定義=Y,Y座標=0,Z座標定義=Z,Z座標=0"_s}},
      {200, 4, {u"X座標定義=d0,X座標=c0,Y座標定義=d1,Y座標=c1,Z座標定義=d2,Z座標=c2"_s}},
      {201, 2, {u"X座標定義=d0,X座標=c0,Y座標定義=d1,Y座標=c1"_s}},
      {201, 0, {u""_s}},
      {300, 0, {}},
      {210, 2, {u"座標定義=d0,座標=c0"_s, u"座標定義=d1,座標=c1"_s}},
  };
  for (const Case& c : cases) {
    TBoringLogInfo header;
    for (int i = 0; i < c.Entries; ++i)
      header.LocalCoordinates.push_back({u"d"_s + QString::number(i), u"c"_s + QString::number(i)});
    TZrXmlNode title;
    WriteLocalCoordinates(&title, header, MakeVersion(c.Version, kAgencyMlit));
    // One text per element. An element without children adds an empty text, which differs from an
    // empty list, so the 2.01 and 3.00 rows without entries can be told apart.
    QStringList written;
    for (const TZrXmlNodePtr& element : title.Children) {
      QStringList pairs;
      for (const TZrXmlNodePtr& child : element->Children) pairs << child->Name + u'=' + child->Text;
      written << pairs.join(u',');
    }
    EXPECT_EQ(written, c.Elements) << c.Version << " with " << c.Entries;
  }
}

// The grid codes follow from longitude and latitude. They are computed afresh when both angles
// have values; otherwise the codes in the header are the best there is and must not be
// overwritten.
TEST(BedSurveySite, WriterRecomputesGridCodesOnlyFromACompletePosition) {
  const TBoringVersion target = MakeVersion(300, kAgencyMlit);
  TBoringLogInfo set = FullHeader(target);
  // Deliberately wrong, to show that the written code is computed and not taken from the header.
  set.LocationCode1 = 1;
  TZrXmlNode title;
  WriteSurveySite(&title, set);
  TZrXmlNode* site = FindPath(&title, {u"調査位置"});
  // 5335 is the first-order grid square from 35°20' to 36° north and from 135° to 136° east: 53 is
  // the latitude times 1.5, and 35 the longitude less 100, both rounded down.
  EXPECT_EQ(ChildText(site, u"コード1次"), u"5335"_s);
  EXPECT_EQ(ChildText(site, u"コード2次"), u"14"_s);

  // No angles to compute from: the codes entered by hand are written as they are.
  for (const bool emptyList : {true, false}) {
    // Two ways to lack a position: no record at all, or a record with a latitude but no longitude.
    // Half a position must count as none.
    TBoringLogInfo typed;
    if (emptyList) typed.LongLatInfos.clear();
    else typed.LongLatInfos.front().Latitude = set.LongLatInfos.front().Latitude;  // longitude unset
    typed.LocationCode1 = 5336;
    typed.LocationCode2 = 11;
    typed.LocationCode3 = 51;
    TZrXmlNode out;
    WriteSurveySite(&out, typed);
    TZrXmlNode* written = FindPath(&out, {u"調査位置"});
    EXPECT_EQ(ChildText(written, u"コード1次"), u"5336"_s);
    EXPECT_EQ(ChildText(written, u"コード3次"), u"51"_s);
    // Looks at the header rather than the output: writing must not clear or change the typed code
    // either.
    EXPECT_EQ(typed.LocationCode2, 11);
  }
}

// ---- ordering agency, period, company -------------------------------------------------------

TEST(BedOrderingAgency, ElementNamesFollowAgencyAndVersion) {
  struct Case {
    int Version;
    int Agency;
    const char16_t* Name;
    const char16_t* Code;
  };
  // For MAFF the two names change at different versions: the name element between 2.00 and 2.01,
  // the code element between 2.01 and 2.10. Mlit has the later pair already at 2.00, so both
  // agency and version are needed to pick them.
  const Case cases[] = {{200, kAgencyMoA, u"発注者機関事務所名", u"発注者機関コード"},
                        {201, kAgencyMoA, u"発注機関名称", u"発注者機関コード"},
                        {210, kAgencyMoA, u"発注機関名称", u"テクリスコード"},
                        {200, kAgencyMlit, u"発注機関名称", u"テクリスコード"}};
  for (const Case& c : cases) {
    const TBoringVersion version = MakeVersion(c.Version, c.Agency);
    TBoringLogInfo info;
    info.AgencyName = u"事務所"_s;
    info.AgencyCode = 1234;
    TZrXmlNode title;
    WriteOrderingAgency(&title, info, version);
    TZrXmlNode* group = FindPath(&title, {u"発注機関"});
    EXPECT_EQ(ChildNames(group), (QStringList{QString::fromUtf16(c.Name), QString::fromUtf16(c.Code)}));
    // The code is padded to eight digits on writing, so 1234 becomes "00001234"; the reader gets
    // the plain number back.
    EXPECT_EQ(group->Children[1]->Text, u"00001234"_s);
    TBoringLogInfo read;
    // Read with the version it was written for, because the reader looks for the element names of
    // that version. An agreed change to a name has to be made on both sides.
    ASSERT_TRUE(ReadOrderingAgency(group, read, version));
    EXPECT_EQ(read.AgencyName, u"事務所"_s);
    EXPECT_EQ(read.AgencyCode.GetValue(), 1234);
  }
}

TEST(BedSurveyPeriod, DatesReadAsStoredAndBothAlwaysWritten) {
  // The end has a year but neither month nor day, so the group is incomplete and the read returns
  // false, yet what is there is still stored.
  TSnippet old(u"<調査期間><調査期間_開始年>2003</調査期間_開始年><調査期間_開始月>4</調査期間_開始月>"
               u"<調査期間_開始日>01</調査期間_開始日><調査期間_終了年>2003</調査期間_終了年></調査期間>"_s);
  TBoringLogInfo info;
  info.SurveyEnd = u"kept"_s;
  EXPECT_FALSE(ReadSurveyPeriod(old.Element(), info, MakeVersion(110, kAgencyMlitAndMoA), false));
  // The three parts are joined with "-" as they stand: "4" is not padded and "01" keeps its zero.
  EXPECT_EQ(info.SurveyStart, u"2003-4-01"_s);
  // Each element present is read, missing parts empty.
  EXPECT_EQ(info.SurveyEnd, u"2003--"_s);
  // A missing start no longer hides the end.
  TSnippet endOnly(u"<調査期間><調査期間_終了年月日>2023-06-12</調査期間_終了年月日></調査期間>"_s);
  // Starts from a new header, so that the start date read from the first snippet cannot be taken
  // for a result of this one.
  info = TBoringLogInfo();
  EXPECT_FALSE(ReadSurveyPeriod(endOnly.Element(), info, MakeVersion(300, kAgencyMlit), false));
  EXPECT_EQ(info.SurveyStart, QString());
  EXPECT_EQ(info.SurveyEnd, u"2023-06-12"_s);

  struct Case {
    const char16_t* Start;
    const char16_t* End;
    int Version;
    bool Extended;
    const char16_t* Written;
  };
  // Whole dates are padded on writing, so "2003-4-1" becomes "2003-04-01", but the six parts of
  // 1.10 keep the stored digits, "4" and "1". The extended form uses whole dates even for 1.10.
  // Texts with slashes, month 13 or day 00 are passed on unchanged instead of being emptied or
  // corrected.
  const Case cases[] = {
      {u"2003-4-1", u"2003-5-2", 110, false, u"調査期間_開始年=2003,調査期間_開始月=4,調査期間_開始日=1,調査期間_終了年=2003,調査期間_終了月=5,調査期間_終了日=2"},
      {u"2003-4-1", u"2003-5-2", 110, true, u"調査期間_開始年月日=2003-04-01,調査期間_終了年月日=2003-05-02"},
      // Both dates are always written: an empty one empty, one that is not a full valid date
      // as stored (the header check reports it).
      {u"2003-4-1", u"", 210, false, u"調査期間_開始年月日=2003-04-01,調査期間_終了年月日="},
      {u"2003/04/01", u"2003-05-02", 210, false, u"調査期間_開始年月日=2003/04/01,調査期間_終了年月日=2003-05-02"},
      {u"", u"2003-05-02", 400, false, u"調査期間_開始年月日=,調査期間_終了年月日=2003-05-02"},
      {u"2003-13-01", u"2003-05-02", 400, false, u"調査期間_開始年月日=2003-13-01,調査期間_終了年月日=2003-05-02"},
      {u"2003-04-00", u"2003-05-02", 400, false, u"調査期間_開始年月日=2003-04-00,調査期間_終了年月日=2003-05-02"},
      {u"", u"", 300, false, u"調査期間_開始年月日=,調査期間_終了年月日="},
      // 1.10 writes the parts the text has, missing parts empty.
      {u"2023-06", u"", 110, false, u"調査期間_開始年=2023,調査期間_開始月=06,調査期間_開始日=,調査期間_終了年=,調査期間_終了月=,調査期間_終了日="},
      {u"0000-00-00", u"2003-5-2", 110, false, u"調査期間_開始年=0000,調査期間_開始月=00,調査期間_開始日=00,調査期間_終了年=2003,調査期間_終了月=5,調査期間_終了日=2"},
  };
  for (const Case& c : cases) {
    TBoringLogInfo header;
    header.SurveyStart = QString::fromUtf16(c.Start);
    header.SurveyEnd = QString::fromUtf16(c.End);
    TZrXmlNode title;
    WriteSurveyPeriod(&title, header, MakeVersion(c.Version, kAgencyMlit), c.Extended);
    QStringList pairs;
    // Names and texts are joined in document order, so a swapped, missing or extra element fails
    // just as a wrong value does.
    for (const TZrXmlNodePtr& child : FindPath(&title, {u"調査期間"})->Children) pairs << child->Name + u'=' + child->Text;
    EXPECT_EQ(pairs.join(u','), QString::fromUtf16(c.Written)) << QString::fromUtf16(c.Start).toStdString();
  }
}

TEST(BedSurveyCompany, EngineerElementsByVersion) {
  const TBoringVersion v400 = MakeVersion(400, kAgencyMlit);
  // The header is filled for 3.00 but written as 4.00, so the elements follow the target version
  // and not the one the header was made for.
  TBoringLogInfo header = FullHeader(MakeVersion(300, kAgencyMlit));
  TZrXmlNode title;
  WriteSurveyCompany(&title, header, v400);
  TZrXmlNode* group = FindPath(&title, {u"調査会社"});
  EXPECT_EQ(ChildText(group, u"調査会社_主任技師_氏名"), u"山田太郎"_s);
  // The element is there with no text, unlike the manager's name below, which is left out when
  // empty. Which of the two applies is settled for each element separately.
  EXPECT_EQ(ChildText(group, u"調査会社_主任技師_地質調査技士登録番号"), u""_s);
  EXPECT_EQ(ChildText(group, u"調査会社_電子納品管理者_氏名"), u"<none>"_s);  // empty: not written

  // A missing required name leaves the later engineers unread.
  RemoveChild(group, u"調査会社_現場代理人_氏名"_s);
  TBoringLogInfo read;
  // Shows whether the reader went on after the gap. The chief engineer comes before the removed
  // name and is stored; the core appraiser comes after it and must keep this text.
  read.CoreAppraiserName = u"before"_s;
  EXPECT_FALSE(ReadSurveyCompany(group, read, v400));
  EXPECT_EQ(read.ChiefEngineerName, u"山田太郎"_s);
  EXPECT_EQ(read.CoreAppraiserName, u"before"_s);
}

// ---- boring basics and equipment --------------------------------------------------------------

TEST(BedBoringBasics, LogStyleCodesReadAndWrittenPerVersionAndForm) {
  struct ReadCase {
    int Code;
    int Version;
    int Style;
  };
  // The same code stands for different styles by version: 1 and 12 both give 2 at 3.00 but 32 at
  // 4.00. A code without a style, such as 7 at 4.00, and no value both give 0.
  const ReadCase reads[] = {{12, 300, 2}, {12, 400, 32}, {1, 400, 32}, {1, 300, 2}, {21, 400, 8},
                            {2, 300, 1},  {31, 400, 64}, {9, 300, 4098}, {7, 400, 0}, {kNoValueInt, 300, 0}};
  for (const ReadCase& c : reads)
    EXPECT_EQ(BedCodeToLogStyle(c.Code, MakeVersion(c.Version, kAgencyMlit)), c.Style) << c.Code << "@" << c.Version;

  struct WriteCase {
    int Style;
    int Version;
    bool Extended;
    const char16_t* Text;
  };
  // Writing is not the exact reverse of reading. Style 2 is written as "12" for 4.00, which reads
  // back as 32, and style 8 is written as "2" for public 3.00, which reads back as 1. The extended
  // form keeps the finer code "21" for style 8 even at 3.00. Style 0 gives an empty text.
  const WriteCase writes[] = {{2, 400, false, u"12"}, {2, 300, false, u"1"},  {8, 300, false, u"2"},
                              {8, 300, true, u"21"},  {1, 400, false, u"21"}, {4098, 300, false, u"9"},
                              {4098, 400, false, u"99"}, {0, 400, false, u""}, {128, 210, false, u"3"}};
  for (const WriteCase& c : writes)
    EXPECT_EQ(LogStyleToBedCode(c.Style, c.Extended, MakeVersion(c.Version, kAgencyMlit)), QString::fromUtf16(c.Text))
        << c.Style << "@" << c.Version;
}

TEST(BedBoringBasics, ElementNamesValuesAndAutomaticLengthFlag) {
  struct Case {
    int Version;
    bool Extended;
    QStringList Names;
  };
  // The same values go under names that change with the version, for example 掘進方位 at 1.10, 掘進方向 at
  // 3.00 and 方位 at 4.00. The extended form adds its own elements between them without renaming
  // any.
  const Case cases[] = {
      {110, false, {u"孔口標高"_s, u"総掘進長"_s, u"地質柱状図様式"_s, u"掘進角度"_s, u"掘進方位"_s, u"地盤勾配"_s}},
      {300, false, {u"孔口標高"_s, u"総掘進長"_s, u"柱状図様式"_s, u"掘進角度"_s, u"掘進方向"_s, u"地盤勾配"_s}},
      {400, false, {u"孔口標高"_s, u"総削孔長"_s, u"柱状図様式"_s, u"角度"_s, u"方位"_s, u"地盤勾配"_s}},
      {400, true, {u"孔口標高"_s, u"高さ"_s, u"TPへの補正量"_s, u"高さ基準"_s, u"総削孔長"_s, u"削孔長の自動計算"_s,
                   u"柱状図様式"_s, u"角度"_s, u"方位"_s, u"地盤勾配"_s}},
  };
  for (const Case& c : cases) {
    const TBoringVersion version = MakeVersion(c.Version, kAgencyMlit);
    TBoringLogInfo header = FullHeader(version);
    header.CollarElevation = u"12.345"_s;
    TZrXmlNode title;
    WriteBoringBasics(&title, header, version, c.Extended);
    TZrXmlNode* group = FindPath(&title, {u"ボーリング基本情報"});
    EXPECT_EQ(ChildNames(group), c.Names) << c.Version;
    // Metres are written with two decimals, so the third digit is rounded away: 12.345 gives
    // "12.35".
    EXPECT_EQ(ChildText(group, u"孔口標高"), u"12.35"_s);

    TBoringLogInfo read;
    // The reader is not told which form it has. It must accept the additional elements of the
    // extended form and do without them in the public one.
    ASSERT_TRUE(ReadBoringBasics(group, read, version));
    EXPECT_EQ(read.TotalLength.GetValue(), header.TotalLength.GetValue());
    EXPECT_EQ(read.Bearing.GetValue(), 1600);
    EXPECT_FALSE(read.AutoTotalLength);  // the extended form wrote false, the public form nothing
  }
  // Rounding of metres: half away from zero at the first dropped digit.
  for (const auto& [stored, written] : {std::pair{u"-12.345", u"-12.35"}, std::pair{u"12.344", u"12.34"}}) {
    // -12.345 becomes -12.35, away from zero rather than up to -12.34. 12.344 becomes 12.34
    // because the first dropped digit is 4.
    TBoringLogInfo header;
    header.CollarElevation = QString::fromUtf16(stored);
    TZrXmlNode title;
    WriteBoringBasics(&title, header, MakeVersion(400, kAgencyMlit), false);
    EXPECT_EQ(ChildText(FindPath(&title, {u"ボーリング基本情報"}), u"孔口標高"), QString::fromUtf16(written));
  }
  // 2.00 without 地盤勾配: a warning, the slope keeps its value, the group is read.
  ClearErrors();
  // Angle and direction are missing here too, but the single warning expected below concerns the
  // slope alone.
  TSnippet snippet(u"<ボーリング基本情報><孔口標高>1.00</孔口標高><総掘進長>5.00</総掘進長><柱状図様式>1</柱状図様式>"
                   u"</ボーリング基本情報>"_s);
  TBoringLogInfo read;
  read.GroundSlope = u"3.00"_s;
  EXPECT_TRUE(ReadBoringBasics(snippet.Element(), read, MakeVersion(200, kAgencyMlit)));
  // The text "3.00" is held as a whole number of hundredths, hence 300.
  EXPECT_EQ(read.GroundSlope.GetValue(), 300);
  // Code 1 gives style 2 at 2.00, as it does at 3.00.
  EXPECT_EQ(read.LogStyle, 2);
  EXPECT_EQ(WarningTexts(), QStringList{u"地盤勾配は必須です"_s});
}

TEST(BedEquipment, CodesWrittenByVersionAndForm) {
  struct Case {
    int Version;
    bool Extended;
    int Method;
    int Hammer;
    int NValue;
    int Tower;
    const char16_t* MethodText;
    const char16_t* HammerText;
    const char16_t* NValueText;
    const char16_t* TowerText;
  };
  // Codes a version lacks fall back to its catch-all: method 9 is written "4" at 2.00 but "9" at
  // 2.10, and N-value recorder 3 becomes "9". For hammer and recorder, -1 gives an empty element
  // while kNoValueInt gives "9". The rig type has no catch-all for 0 or 5, which are written
  // empty, and it has two digits at 2.00 and 2.01 ("04", "03") but one at 2.10.
  const Case cases[] = {
      {200, false, 9, 0, 3, 9, u"4", u"9", u"9", u"04"},
      {210, false, 9, 4, 2, 9, u"9", u"4", u"2", u"9"},
      {210, false, 0, kNoValueInt, kNoValueInt, 5, u"9", u"9", u"9", u""},
      {200, false, 0, -1, -1, -1, u"4", u"", u"", u""},
      {201, true, 9, 2, 1, 3, u"9", u"2", u"1", u"03"},
      {300, false, kNoValueInt, 9, 9, 0, u"9", u"9", u"9", u""},
  };
  for (const Case& c : cases) {
    const TBoringVersion version = MakeVersion(c.Version, kAgencyMlit);
    TBoringLogInfo info;
    info.DrillingMethod = c.Method;
    info.HammerDropToolCode = c.Hammer;
    info.NValueRecorderCode = c.NValue;
    info.ScaffoldTypeCode = c.Tower;
    TZrXmlNode title;
    WriteBoringMachine(&title, info, version, c.Extended);
    WriteHammerDevice(&title, info, version, c.Extended);
    WriteNValueRecorder(&title, info, version, c.Extended);
    WriteRigType(&title, info, version, c.Extended);
    SCOPED_TRACE(testing::Message() << c.Version << (c.Extended ? " extended" : " public"));
    EXPECT_EQ(ChildText(FindPath(&title, {u"試錐機"}), u"試錐機_方法"), QString::fromUtf16(c.MethodText));
    EXPECT_EQ(ChildText(FindPath(&title, {u"ハンマー落下用具"}), u"ハンマー落下用具_コード"), QString::fromUtf16(c.HammerText));
    EXPECT_EQ(ChildText(FindPath(&title, {u"N値記録用具"}), u"N値記録用具_コード"), QString::fromUtf16(c.NValueText));
    // The name of the rig group depends on the version, so it is found by position instead. This
    // works because WriteRigType is called last.
    TZrXmlNode* rig = title.Children.back().get();
    EXPECT_EQ(ChildText(rig, u"櫓種類コード"), QString::fromUtf16(c.TowerText));
  }
}

TEST(BedEquipment, GroupsPresentPerVersionAgencyAndForm) {
  struct Case {
    int Version;
    int Agency;
    bool Extended;
    QStringList Groups;
    QStringList RigChildren;
  };
  const QStringList oldRig{u"櫓種類コード"_s, u"建設局"_s, u"都道府県"_s, u"港名"_s, u"調査者"_s};
  // The rig group is called 港湾局指定コード at 2.01 and 櫓種類 from the 3.00 rows on. The extended 3.00 form
  // uses the new group name but writes the old children followed by the new one. Public 4.00 has
  // no hammer or N-value group, and MAFF 2.10 has no rig group.
  const Case cases[] = {
      {201, kAgencyMlit, false, {u"試錐機"_s, u"エンジン"_s, u"ハンマー落下用具"_s, u"N値記録用具"_s, u"ポンプ"_s, u"港湾局指定コード"_s}, oldRig},
      {300, kAgencyMlit, false, {u"試錐機"_s, u"エンジン"_s, u"ハンマー落下用具"_s, u"N値記録用具"_s, u"ポンプ"_s, u"櫓種類"_s}, {u"櫓種類コード"_s, u"櫓種類名称"_s}},
      {300, kAgencyMlit, true, {u"試錐機"_s, u"エンジン"_s, u"ハンマー落下用具"_s, u"N値記録用具"_s, u"ポンプ"_s, u"櫓種類"_s},
       oldRig + QStringList{u"櫓種類名称"_s}},
      {400, kAgencyMlit, false, {u"試錐機"_s, u"エンジン"_s, u"ポンプ"_s, u"櫓種類"_s}, {u"櫓種類コード"_s, u"櫓種類名称"_s}},
      {210, kAgencyMoA, false, {u"試錐機"_s, u"エンジン"_s, u"ハンマー落下用具"_s, u"N値記録用具"_s, u"ポンプ"_s}, {}},
  };
  for (const Case& c : cases) {
    const TBoringVersion version = MakeVersion(c.Version, c.Agency);
    TBoringLogInfo info = FullHeader(version);
    TZrXmlNode title;
    WriteBoringMachine(&title, info, version, c.Extended);
    WriteEngine(&title, info, version, c.Extended);
    WriteHammerDevice(&title, info, version, c.Extended);
    WriteNValueRecorder(&title, info, version, c.Extended);
    WritePump(&title, info, version, c.Extended);
    WriteRigType(&title, info, version, c.Extended);
    SCOPED_TRACE(testing::Message() << c.Version << " agency " << c.Agency << (c.Extended ? " extended" : ""));
    EXPECT_EQ(ChildNames(&title), c.Groups);
    // An empty list marks the case without a rig group. The last child is then the pump, and
    // comparing its children would be meaningless.
    if (!c.RigChildren.isEmpty()) {
      EXPECT_EQ(ChildNames(title.Children.back().get()), c.RigChildren);
    }
  }
  // Engine capacity 0: left out in the public form, empty in the extended form.
  TBoringLogInfo info;
  info.EnginePower = 0;
  for (const bool extended : {false, true}) {
    TZrXmlNode title;
    WriteEngine(&title, info, MakeVersion(300, kAgencyMlit), extended);
    // The unit depends on the capacity: in the public form both disappear together, so no unit is
    // left without a number.
    EXPECT_EQ(ChildNames(title.Children.front().get()),
              extended ? (QStringList{u"エンジン_名称"_s, u"エンジン_能力"_s, u"エンジン_単位"_s}) : QStringList{u"エンジン_名称"_s});
  }
}

TEST(BedEquipment, ReadersWarnAndKeepValuesAsTheFormatSays) {
  // MAFF 2.01 does not define 試錐機_方法: a warning, and the stored code stays.
  ClearErrors();
  TSnippet machine(u"<試錐機><試錐機_名称>M</試錐機_名称><試錐機_方法>2</試錐機_方法></試錐機>"_s);
  TBoringLogInfo info;
  // Differs from the 2 in the snippet, so the check below can tell a kept code from one that was
  // read.
  info.DrillingMethod = 3;
  EXPECT_TRUE(ReadBoringMachine(machine.Element(), info, MakeVersion(201, kAgencyMoA), false));
  EXPECT_EQ(info.DrillingMethod, 3);
  EXPECT_EQ(WarningTexts(), QStringList{u"このバージョンにおいて試錐機_方法は定義されていません"_s});
  // Without the element the method becomes "none".
  TSnippet bare(u"<試錐機><試錐機_名称>M</試錐機_名称></試錐機>"_s);
  EXPECT_TRUE(ReadBoringMachine(bare.Element(), info, MakeVersion(300, kAgencyMlit), false));
  // The same header is used again, so the 3 kept above has now been replaced. An absent element
  // resets the method, while one the version does not define leaves it alone.
  EXPECT_EQ(info.DrillingMethod, -1);

  // An empty code reads as no code (-1), as a new record holds it; a missing name warns below 201.
  ClearErrors();
  TSnippet tool(u"<N値記録用具><N値記録用具_コード></N値記録用具_コード></N値記録用具>"_s);
  EXPECT_TRUE(ReadNValueRecorder(tool.Element(), info, MakeVersion(200, kAgencyMlit), false));
  // An empty code gives -1 here, not kNoValueInt as an empty survey purpose does. The writers
  // treat the two differently: -1 goes out as an empty element again, kNoValueInt as the
  // catch-all.
  EXPECT_EQ(info.NValueRecorderCode, -1);
  EXPECT_EQ(WarningTexts(), QStringList{u"N値記録用具_名称は必須です"_s});

  // The rig type of 2.00: each missing child warns; an empty code leaves "none".
  ClearErrors();
  TSnippet rig(u"<港湾局指定コード><櫓種類コード></櫓種類コード><港名>P</港名></港湾局指定コード>"_s);
  // A real code beforehand shows that the empty element actively resets it to -1.
  info.ScaffoldTypeCode = 2;
  EXPECT_TRUE(ReadRigType(rig.Element(), info, MakeVersion(200, kAgencyMlit)));
  EXPECT_EQ(info.ScaffoldTypeCode, -1);
  EXPECT_EQ(info.PortName, u"P"_s);
  // One warning for each missing child, in the order in which they are looked for. 港名 is present
  // and gives none, and the missing ones do not make the read fail.
  EXPECT_EQ(WarningTexts(), (QStringList{u"建設局は必須です"_s, u"都道府県は必須です"_s, u"調査者は必須です"_s}));

  // The maker extension without 整理番号 empties the reference number.
  TSnippet maker(u"<ヴァレンソフトウェア拡張><other/></ヴァレンソフトウェア拡張>"_s);
  // Set beforehand to show that the reader clears a number left from earlier; otherwise the header
  // would keep a reference that the file does not contain.
  info.ReferenceNumber = u"R-1"_s;
  EXPECT_TRUE(ReadMakerExtension(maker.Element(), info));
  EXPECT_TRUE(info.ReferenceNumber.isEmpty());
}

// The document is written correctly first, and then one group is renamed to the spelling without
// the long vowel mark. At 2.00 that counts as a missing group: it is reported, the rest of the
// document is still read, and the header keeps its code.
TEST(BedEquipment, HammerGroupSpelledTheOldWayIsNotReadOutsideVersion110) {
  TWrittenDocument written(MakeVersion(200, kAgencyMlit), false);
  TZrXmlNode* hammer = FindPath(written.Title(), {u"ハンマー落下用具"});
  ASSERT_NE(hammer, nullptr);
  hammer->Name = u"ハンマ落下用具"_s;
  ClearErrors();
  TBoringLogData read;
  // Must still be there after the read. If the renamed group were accepted, its code would be
  // stored here instead.
  read.Info.HammerDropToolCode = 4;
  ASSERT_TRUE(written.Read(read));
  EXPECT_EQ(read.Info.HammerDropToolCode, 4);
  EXPECT_TRUE(WarningTexts().contains(u"ハンマー落下用具がありません"_s));
}

TEST(BedEquipment, NoCodeAndSurveyDatesSurviveBothForms) {
  // "No code" is an empty element and reads back as no code in both forms.
  for (const bool extended : {true, false}) {
    // 1.10 is the version whose public form differs most in the survey period, so one target
    // covers both the codes and the dates.
    const TBoringVersion target = MakeVersion(110, kAgencyMlitAndMoA);
    TBoringLogData data;
    data.Info = FullHeader(target);
    // -1 has to go out as an empty element. If it were written as a catch-all code, the read would
    // return a real code and "none" would be lost.
    data.Info.DrillingMethod = -1;
    data.Info.HammerDropToolCode = -1;
    data.Info.NValueRecorderCode = -1;
    TZrXmlNode document;
    BuildBedDocument(document, data, target, extended);
    TBoringLogData read;
    bool isExtended = false;
    ASSERT_TRUE(ReadBedDocument(document, read, false, isExtended));
    SCOPED_TRACE(extended ? "extended" : "public");
    EXPECT_EQ(read.Info.HammerDropToolCode, -1);
    EXPECT_EQ(read.Info.NValueRecorderCode, -1);
    EXPECT_EQ(read.Info.DrillingMethod, -1);
    // 1.10 writes the period in six parts publicly and as whole dates in the extended form.
    EXPECT_EQ(read.Info.SurveyStart, extended ? u"2013-03-11"_s : u"2013-3-11"_s);
    // The public form loses the zero of the month, "4" instead of "04", because the parts are
    // written without padding and joined again as they are. The same day therefore comes back in
    // two spellings, and comparing such dates as plain text would call them different.
    EXPECT_EQ(read.Info.SurveyEnd, extended ? u"2013-04-14"_s : u"2013-4-14"_s);
  }
}
