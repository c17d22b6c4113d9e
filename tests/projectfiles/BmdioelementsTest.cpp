// The elements of the BORING management XML: survey level, the boring element, the judgement
// tables and the project-form boring groups, each through a written file and its reading.
#include <QDir>

#include <gtest/gtest.h>

#include "BmdTestHelpers.h"
#include "Bmdioboring.h"
#include "Bmdiofile.h"
#include "Bmdioprojectgroups.h"
#include "Bediowritefile.h"
#include "Zrxmldata.h"

using namespace Qt::StringLiterals;

namespace {

// Takes a record through a real file in each test: Write saves it and exposes the XML tree,
// RoundTrip or ReadBmdFile gives back the record. The file name matters as much as the record,
// because BORING.XML produces the delivery form and a .bmf name the project form, with different
// elements.
class BmdElements : public BmdFileTest {
 protected:
  // Writes the record to `name` and loads the written tree; the root is returned.
  TZrXmlNode* Write(const TBedManagerData& record, const QString& name, const TBasicBedState* state = nullptr) {
    // Replaces the tree of the previous call, so a root returned earlier dangles after the next
    // Write. Tests that write several times must take the new root each time.
    Document = std::make_unique<TZrXmlNode>();
    // A failed write or load gives null, the same result as a tree without a BORING root.
    if (!WriteBmdFile(PathOf(name), record, state) || !LoadWritten(PathOf(name), *Document)) return nullptr;
    return BoringRoot(*Document);
  }
  // Writes and reads back.
  bool RoundTrip(const TBedManagerData& record, const QString& name, TBedManagerData& read) {
    return WriteBmdFile(PathOf(name), record, nullptr) && ReadBmdFile(PathOf(name), read);
  }
  // Makes a record whose borings are all newly constructed, so elements found in the output come
  // from defaults or from what the test sets afterwards. With borings = 0 the record has survey
  // data alone.
  TBedManagerData Project(std::int32_t agency, std::int32_t edition, int borings = 1) {
    TBedManagerData record;
    record.AgencyKind = agency;
    record.ExchangeVersion = edition;
    record.Borings.resize(static_cast<std::size_t>(borings));
    return record;
  }
  std::unique_ptr<TZrXmlNode> Document;
};

// ---- survey level ------------------------------------------------------------------------

struct TGuidelineCase {
  std::int32_t Agency;
  std::int32_t Edition;
  const char16_t* File;
  bool SoftwareInfo;
  bool BasicInfo;
  const char16_t* Guideline;
  // The expected agency and edition after reading are columns of their own, since they do not
  // always equal what was written: agency 2 with edition 300 comes back from BORING.XML as agency
  // 1.
  std::int32_t ReadAgency;
  std::int32_t ReadEdition;
};

// Pins which of the two information groups each form and edition writes, the guideline text chosen
// for agency and edition, and what reading makes of it. Agency 3 with edition 300 writes the same
// guideline text to both forms, yet reads back as 3 from the .bmf file and as 1 from BORING.XML.
TEST_F(BmdElements, GuidelineTextSoftwareInfoAndEditionReadBack) {
  const TGuidelineCase cases[] = {
      {2, 110, u"BORING.XML", true, false, u"", 1, 110},
      {2, 110, u"a.bmf", true, true, u"", 2, 110},
      {1, 110, u"BORING.XML", true, true, u"土木201610-01", 1, 110},
      {1, 110, u"b.bmf", true, true, u"土木201610-01", 1, 110},
      {2, 300, u"BORING.XML", false, true, u"土木200812-01", 1, 300},
      {2, 210, u"BORING.XML", false, true, u"土木200406-01", 1, 210},
      // Edition 300 of the agriculture ministry and of other agencies reads back as 300.
      {3, 300, u"c.bmf", false, true, u"農村振興土木201204-01", 3, 300},
      {3, 300, u"BORING.XML", false, true, u"農村振興土木201204-01", 1, 300},
      {3, 210, u"d.bmf", false, true, u"農村振興土木200504-01", 3, 210},
      {9999, 300, u"e.bmf", false, true, u"土木201610-01", 9999, 210},
      {3, 400, u"BORING.XML", false, true, u"農村振興土木201903-01", 2, 400},
      {2, 400, u"f.bmf", false, true, u"土木201610-01", 2, 400},
  };
  for (const TGuidelineCase& c : cases) {
    const QString file = QString::fromUtf16(c.File);
    SCOPED_TRACE(QString(QString::number(c.Agency) + u' ' + QString::number(c.Edition) + u' ' + file).toStdString());
    TZrXmlNode* root = Write(Project(c.Agency, c.Edition), file);
    ASSERT_NE(root, nullptr);
    bool found = false;
    TextAt(root, u"ソフトウェア情報/ソフトウェア名"_s, &found);
    EXPECT_EQ(found, c.SoftwareInfo);
    const QString guideline = TextAt(root, u"基礎情報/適用要領基準"_s, &found);
    // Presence is checked apart from the text: for agency 2, edition 110 in a.bmf the guideline
    // element exists but is empty, while in BORING.XML it is absent. The text alone would be empty
    // in both.
    EXPECT_EQ(found, c.BasicInfo);
    EXPECT_EQ(guideline, QString::fromUtf16(c.Guideline));
    // The publication flag belongs to the project form, so it must be missing from each
    // BORING.XML.
    TextAt(root, u"基礎情報/公開フラグ/公開フラグ_コード"_s, &found);
    EXPECT_EQ(found, file.endsWith(u".bmf"_s));
    TBedManagerData read;
    ASSERT_TRUE(ReadBmdFile(PathOf(file), read));
    EXPECT_EQ(read.AgencyKind, c.ReadAgency);
    EXPECT_EQ(read.ExchangeVersion, c.ReadEdition);
  }
}

// Covers values whose written text differs from the stored one: the Tecris code 1234 is filled to
// eight digits as 00001234, and the elevation 12.5 gets five decimals. The elevation reads back as
// the longer text 12.50000, so it is compared as text.
TEST_F(BmdElements, SurveyValuesOfTheProjectForm) {
  TBedManagerData record = Project(2, 400);
  record.Published = false;
  record.PublishRemarks = u"非公開"_s;
  // No value is written as an empty element and read back as no value. A missing element is
  // another case and reads as 0, as the next test checks.
  record.TotalBorings = kNoValueInt;
  record.TecrisCode.SetValue(1234);
  record.ReferenceElevation = u"12.5"_s;
  record.ReferenceElevationName = u"A.P."_s;
  record.CompanyName = u"社"_s;
  TZrXmlNode* root = Write(record, u"p.bmf"_s);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(TextAt(root, u"基礎情報/公開フラグ/公開フラグ_コード"_s), u"0"_s);
  EXPECT_EQ(TextAt(root, u"発注機関/テクリスコード"_s), u"00001234"_s);
  EXPECT_EQ(TextAt(root, u"調査基本情報/ボーリング総数"_s), QString());
  EXPECT_EQ(TextAt(root, u"ボーリング基本情報/基準標高"_s), u"12.50000"_s);
  bool found = false;
  // The coordinate definition element is written even though this record defines no coordinates.
  TextAt(root, u"ローカル座標定義"_s, &found);
  EXPECT_TRUE(found);
  TBedManagerData read;
  ASSERT_TRUE(ReadBmdFile(PathOf(u"p.bmf"_s), read));
  EXPECT_FALSE(read.Published);
  EXPECT_EQ(read.PublishRemarks, u"非公開"_s);
  EXPECT_EQ(read.TotalBorings, kNoValueInt);
  EXPECT_EQ(read.TecrisCode.GetValue(), 1234);
  EXPECT_EQ(read.ReferenceElevation.GetText(), u"12.50000"_s);
  EXPECT_EQ(read.ReferenceElevationName, u"A.P."_s);
  EXPECT_EQ(read.CompanyName, u"社"_s);
}

struct TFlagCase {
  const char16_t* Content;  // inside 基礎情報
  bool Published;
};

// Code 1 means published; 2 and an empty code do not. When the code element itself is missing, a
// fresh record stays published, so an empty element and a missing one have opposite results.
TEST_F(BmdElements, PublicationFlagAndTotalReadFromProjectFiles) {
  const TFlagCase cases[] = {
      {u"<公開フラグ><公開フラグ_コード>2</公開フラグ_コード></公開フラグ>", false},
      {u"<公開フラグ><公開フラグ_コード></公開フラグ_コード></公開フラグ>", false},
      {u"<公開フラグ><公開フラグ_備考>x</公開フラグ_備考></公開フラグ>", true},
      {u"<公開フラグ><公開フラグ_コード>1</公開フラグ_コード></公開フラグ>", true},
  };
  for (const TFlagCase& c : cases) {
    SCOPED_TRACE(QString(QString::fromUtf16(c.Content)).toStdString());
    // The DTD name ZRBRG0100.DTD marks the text as the project form although the file is plain
    // XML, so the form does not depend on the container.
    const QString text = BoringText(u"ZRBRG0100.DTD"_s, u"DTD_version=\"1.00\" expand=\"true\" version=\"200\""_s,
                                    u"<基礎情報>"_s + QString::fromUtf16(c.Content) +
                                        u"</基礎情報><調査基本情報><調査名>s</調査名></調査基本情報>"_s);
    ASSERT_TRUE(WriteUtf8File(PathOf(u"P.XML"_s), text));
    TBedManagerData read;
    // A value other than 0 beforehand shows that reading resets the total and does not just leave
    // the default in place.
    read.TotalBorings = 5;
    ASSERT_TRUE(ReadBmdFile(PathOf(u"P.XML"_s), read));
    EXPECT_EQ(read.Published, c.Published);
    EXPECT_EQ(read.TotalBorings, 0);  // 調査基本情報 without ボーリング総数
  }
}

// The comments are separated by a boring element on purpose: reading must collect all three in
// document order, not stop at the first run of neighbours.
TEST_F(BmdElements, DeliveryCommentsReadInOrder) {
  const QString text = BoringText(u"BRG0200.DTD"_s, u"DTD_version=\"2.00\""_s,
                                  u"<コメント>一</コメント><ボーリング情報/><コメント>二</コメント><コメント>三</コメント>"_s);
  ASSERT_TRUE(WriteUtf8File(PathOf(u"BORING.XML"_s), text));
  TBedManagerData read;
  ASSERT_TRUE(ReadBmdFile(PathOf(u"BORING.XML"_s), read));
  EXPECT_EQ(read.Comments, (QStringList{u"一"_s, u"二"_s, u"三"_s}));
  EXPECT_EQ(read.Borings.size(), 1u);
}

// ---- the boring element -----------------------------------------------------------------

struct TTextFormatCase {
  const char16_t* Text;
  // The zeros before the point give the width used when padding, those after it the number of
  // decimals: 2.5 with 00.0000 becomes 02.5000 padded and 2.5000 unpadded.
  const char16_t* Pattern;
  bool Padding;
  bool Decimal;  // FormatBmdDecText, else FormatBmdIntText
  const char16_t* Expected;
};

// Surrounding blanks are ignored and the sign is kept outside the padded width, so -5 gives -005,
// four characters, and -0 keeps its minus. Bad input is treated differently by the two functions:
// x5 as an integer gives an empty text, abc as a decimal gives 0.0000. Blank text is empty in
// both.
TEST(BmdBoringTexts, DegreeMinuteAndSecondTexts) {
  const TTextFormatCase cases[] = {
      {u"135", u"000", true, false, u"135"}, {u"5", u"000", true, false, u"005"},
      {u"5", u"000", false, false, u"5"},    {u"3", u"00", true, false, u"03"},
      {u" -0 ", u"000", true, false, u"-000"}, {u"-0", u"00", false, false, u"-0"},
      {u"-5", u"000", true, false, u"-005"}, {u"x5", u"000", true, false, u""},
      {u"", u"000", true, false, u""},       {u"2.5", u"00.0000", true, true, u"02.5000"},
      {u"2.5", u"00.0000", false, true, u"2.5000"}, {u"abc", u"00.0000", false, true, u"0.0000"},
      {u"  ", u"00.0000", true, true, u""},  {u"18", u"00.0000", false, true, u"18.0000"},
  };
  for (const TTextFormatCase& c : cases) {
    const QString text = QString::fromUtf16(c.Text);
    const QString pattern = QString::fromUtf16(c.Pattern);
    SCOPED_TRACE(QString(text + u' ' + pattern + (c.Padding ? u" pad"_s : QString())).toStdString());
    EXPECT_EQ(c.Decimal ? FormatBmdDecText(text, pattern, c.Padding) : FormatBmdIntText(text, pattern, c.Padding),
              QString::fromUtf16(c.Expected));
  }
}

struct TSplitCase {
  const char16_t* Text;
  bool Splits;
  const char16_t* Degrees;
  const char16_t* Minutes;
  const char16_t* Seconds;
};

// Degrees and minutes are cut toward zero and the rest goes on to the next unit: 135.505 leaves
// 0.505 * 60 = 30.3 minutes, and 0.3 * 60 = 18 seconds. With -0.5 the degrees are a plain 0, so
// the minutes carry the sign as -30. An exponent form or an empty text is refused.
TEST(BmdBoringTexts, DecimalDegreesSplitTowardZero) {
  // In the 179.99999999 row the seconds are about 59.99996, which rounds to 60.0000 in the text.
  // The rounding is not carried into the minutes, so 59 minutes and 60 seconds is the expected
  // result.
  const TSplitCase cases[] = {
      {u"135.50500000", true, u"135", u"30", u"18.0000"},
      {u"35.42933333", true, u"35", u"25", u"45.6000"},
      {u"-0.5", true, u"0", u"-30", u"0.0000"},
      {u"179.99999999", true, u"179", u"59", u"60.0000"},
      {u"135", true, u"135", u"0", u"0.0000"},
      {u"1.5e2", false, u"", u"", u""},
      {u"", false, u"", u"", u""},
  };
  for (const TSplitCase& c : cases) {
    SCOPED_TRACE(QString(QString::fromUtf16(c.Text)).toStdString());
    // Fresh strings for each case, so the rows that do not split also check that the outputs stay
    // empty.
    QString d, m, s;
    EXPECT_EQ(SplitBmdDecimalDegrees(QString::fromUtf16(c.Text), d, m, s), c.Splits);
    EXPECT_EQ(d, QString::fromUtf16(c.Degrees));
    EXPECT_EQ(m, QString::fromUtf16(c.Minutes));
    EXPECT_EQ(s, QString::fromUtf16(c.Seconds));
  }
}

// The same position is written in two shapes: edition 200 uses one decimal number, edition 210 one
// group with separate degree, minute and second elements. One record is changed step by step and
// rewritten under the same name, so each part depends on the edition set just before it.
TEST_F(BmdElements, PositionFormsByEdition) {
  TBedManagerData record = Project(2, 200);
  TBedManagerBoring& b = record.Borings[0];
  b.name = u"B-1"_s;
  b.longitude_degree = u"135"_s;
  b.longitude_minute = u"30"_s;
  b.longitude_second = u"18"_s;
  b.latitude_degree = u"5"_s;
  b.latitude_minute = u"3"_s;
  b.latitude_second = u"2.5"_s;
  TZrXmlNode* root = Write(record, u"BORING.XML"_s);
  ASSERT_NE(root, nullptr);
  // 135 + 30/60 + 18/3600 = 135.505, written with eight decimals. Reading splits it again, which
  // is why the seconds come back as 18.0000 and not as the entered 18.
  EXPECT_EQ(TextAt(root, u"ボーリング情報/経度"_s), u"135.50500000"_s);
  TBedManagerData read;
  ASSERT_TRUE(ReadBmdFile(PathOf(u"BORING.XML"_s), read));
  EXPECT_EQ(read.Borings[0].longitude_degree, u"135"_s);
  EXPECT_EQ(read.Borings[0].longitude_minute, u"30"_s);
  EXPECT_EQ(read.Borings[0].longitude_second, u"18.0000"_s);

  record.ExchangeVersion = 210;  // BRG 150, groups
  record.Borings[0].longitude_degree = u"5"_s;
  record.Borings[0].longitude_minute = u"3"_s;
  record.Borings[0].longitude_second = u"2.5"_s;
  root = Write(record, u"BORING.XML"_s);
  EXPECT_EQ(TextAt(root, u"ボーリング情報/経度/経度_度"_s), u"5"_s);
  EXPECT_EQ(TextAt(root, u"ボーリング情報/経度/経度_分"_s), u"3"_s);
  EXPECT_EQ(TextAt(root, u"ボーリング情報/経度/経度_秒"_s), u"2.5000"_s);
  TBedState100 padded;
  // Leading zeros are an option of the state passed to the writer, not of the record. Without a
  // state the parts are written unpadded.
  padded.LeadingZeros = true;
  root = Write(record, u"BORING.XML"_s, &padded);
  EXPECT_EQ(TextAt(root, u"ボーリング情報/経度/経度_度"_s), u"005"_s);
  EXPECT_EQ(TextAt(root, u"ボーリング情報/経度/経度_分"_s), u"03"_s);
  EXPECT_EQ(TextAt(root, u"ボーリング情報/経度/経度_秒"_s), u"02.5000"_s);
  // Latitude degrees are padded to two digits, longitude degrees to three, so the same 5 becomes
  // 05 here and 005 above.
  EXPECT_EQ(TextAt(root, u"ボーリング情報/緯度/緯度_度"_s), u"05"_s);

  record.ExchangeVersion = 110;  // BRG 120: ボーリング番号
  root = Write(record, u"BORING.XML"_s);
  bool found = true;
  TextAt(root, u"ボーリング情報/ボーリング名"_s, &found);
  EXPECT_FALSE(found);
  EXPECT_EQ(TextAt(root, u"ボーリング情報/ボーリング番号"_s), u"B-1"_s);
  // The assignment inside the call empties the record left from the earlier read and passes that
  // same object on, so the name checked next must come from the new file.
  ASSERT_TRUE(ReadBmdFile(PathOf(u"BORING.XML"_s), read = TBedManagerData()));
  EXPECT_EQ(read.Borings[0].name, u"B-1"_s);
}

struct TGeodeticCase {
  std::int32_t Code;
  std::int32_t Edition;
  const char16_t* File;
  // Tells whether the element exists at all. It is needed beside Text because code -1 writes an
  // element that is present and empty.
  bool Written;
  const char16_t* Text;
};

// Codes not in the list, such as 5 or no value, become 99, while -1, not chosen, becomes an empty
// element. Edition 400 writes two digits and edition 201 one. Edition 200 leaves the element out
// of BORING.XML but writes it to the .bmf file.
TEST_F(BmdElements, GeodeticSystemCodes) {
  const TGeodeticCase cases[] = {
      {1, 400, u"BORING.XML", true, u"01"}, {5, 400, u"BORING.XML", true, u"99"},
      {kNoValueInt, 400, u"BORING.XML", true, u"99"}, {-1, 400, u"BORING.XML", true, u""},
      {2, 201, u"BORING.XML", true, u"2"},  {1, 200, u"BORING.XML", false, u""},
      {1, 200, u"a.bmf", true, u"1"},
  };
  for (const TGeodeticCase& c : cases) {
    SCOPED_TRACE(QString(QString::number(c.Code) + u' ' + QString::number(c.Edition)).toStdString());
    TBedManagerData record = Project(2, c.Edition, 2);
    record.GeodeticSystem = c.Code;
    TZrXmlNode* root = Write(record, QString::fromUtf16(c.File));
    ASSERT_NE(root, nullptr);
    bool found = false;
    EXPECT_EQ(TextAt(root, u"ボーリング情報/測地系"_s, &found), QString::fromUtf16(c.Text));
    EXPECT_EQ(found, c.Written);
  }
}

// Reading is not the exact reverse of writing: a stored 5 is written as 99 and comes back as 99.
// The empty text must give -1 and not kNoValueInt, or an unchosen system would be written as 99 on
// the next save.
TEST_F(BmdElements, GeodeticSystemReadBack) {
  struct TCase {
    const char16_t* Text;
    std::int32_t Read;
  };
  // An empty element is the system not set, as the writer writes -1; 99 and other texts stay.
  const TCase cases[] = {{u"01", 1}, {u"99", 99}, {u"", -1}, {u"x", kNoValueInt}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.Text).toStdString());
    const QString text = BoringText(u"BRG0200.DTD"_s, u"DTD_version=\"2.00\""_s,
                                    u"<ボーリング情報><測地系>"_s + QString::fromUtf16(c.Text) + u"</測地系></ボーリング情報>"_s);
    ASSERT_TRUE(WriteUtf8File(PathOf(u"BORING.XML"_s), text));
    TBedManagerData read;
    ASSERT_TRUE(ReadBmdFile(PathOf(u"BORING.XML"_s), read));
    EXPECT_EQ(read.GeodeticSystem, c.Read);
  }
}

// The record has one system for the whole project although each boring element carries its own.
// The first one counts, so the 00 of the second boring must not replace the 2.
TEST_F(BmdElements, GeodeticSystemComesFromTheFirstBoring) {
  const QString text = BoringText(u"BRG0200.DTD"_s, u"DTD_version=\"2.00\""_s,
                                  u"<ボーリング情報><測地系>02</測地系></ボーリング情報>"
                                  u"<ボーリング情報><測地系>00</測地系></ボーリング情報>"_s);
  ASSERT_TRUE(WriteUtf8File(PathOf(u"BORING.XML"_s), text));
  TBedManagerData read;
  ASSERT_TRUE(ReadBmdFile(PathOf(u"BORING.XML"_s), read));
  EXPECT_EQ(read.GeodeticSystem, 2);
}

TEST_F(BmdElements, LengthsWithTwoDecimalsUnderTheEditionsName) {
  for (const std::int32_t edition : {210, 400}) {
    TBedManagerData record = Project(2, edition);
    record.Borings[0].total_length = TDepth(25.456);
    // The binary double nearest to 3.005 lies slightly below it, and plain two-decimal formatting
    // of that double gives 3.00. The expected 3.01 requires rounding on the decimal digits.
    record.Borings[0].elevation = u"3.005"_s;
    TZrXmlNode* root = Write(record, u"BORING.XML"_s);
    // The length element has another name in edition 400 than in 210; looking under the wrong one
    // would give an empty text.
    EXPECT_EQ(TextAt(root, edition == 400 ? u"ボーリング情報/総削孔長"_s : u"ボーリング情報/掘進長"_s), u"25.46"_s);
    EXPECT_EQ(TextAt(root, u"ボーリング情報/孔口標高"_s), u"3.01"_s);
  }
}

struct TLogKindCase {
  std::int32_t Code;
  std::int32_t Edition;
  bool Agriculture;
  bool Switch;
  const char16_t* Text;
};

// Edition 400 adds a detail in brackets for the soil and landslide kinds, while 300 and 110 write
// the plain word. Brackets become full-width through the switch or through the agriculture form,
// either being enough. Code 0 and the unknown code 7 give an empty text.
TEST(BmdBoringTexts, LogKindTextsByEditionAndBrackets) {
  const TLogKindCase cases[] = {
      {16, 400, false, false, u"土質(オールコア用)"}, {16, 400, false, true, u"土質（オールコア用）"},
      {16, 400, true, false, u"土質（オールコア用）"}, {16, 300, false, true, u"土質"},
      {2, 400, false, false, u"土質(標準貫入試験用)"}, {4, 400, true, false, u"地すべり（オールコア用）"},
      {128, 110, false, false, u"地すべり"},         {8, 400, false, false, u"岩盤"},
      {1, 400, false, true, u"岩盤"},                {4098, 400, false, false, u"その他"},
      {0, 400, false, false, u""},                   {7, 200, false, false, u""},
  };
  for (const TLogKindCase& c : cases) {
    SCOPED_TRACE(QString(QString::number(c.Code) + u' ' + QString::number(c.Edition)).toStdString());
    SetBmdFullWidthBrackets(c.Switch);
    EXPECT_EQ(BmdLogKindText(c.Code, c.Edition, c.Agriculture), QString::fromUtf16(c.Text));
  }
  // The switch keeps its state between calls, so it is put back for the tests that follow.
  SetBmdFullWidthBrackets(false);
  // Whether a bracketed text is understood depends on the version passed: with 150 it is unknown
  // and gives 0, with 200 it gives 16. Both bracket styles are accepted.
  EXPECT_EQ(BmdLogKindCode(u"土質（オールコア用）"_s, 150), 0);
  EXPECT_EQ(BmdLogKindCode(u"土質（オールコア用）"_s, 200), 16);
  // Several codes share a text, so reading cannot restore each one: code 2 writes this text, but
  // it reads as 32. In the same way 4 can write the full-core landslide text, which reads as 64.
  EXPECT_EQ(BmdLogKindCode(u"土質(標準貫入試験用)"_s, 200), 32);
  EXPECT_EQ(BmdLogKindCode(u"地すべり(オールコア用)"_s, 200), 64);
  EXPECT_EQ(BmdLogKindCode(u"地すべり"_s, 199), 4);
  EXPECT_EQ(BmdLogKindCode(u"岩盤"_s, 200), 8);
  EXPECT_EQ(BmdLogKindCode(u"その他"_s, 130), 4098);
}

// The delivered names come from the boring's position, counted from 1, and not from the source
// file names: the third boring gets BED0003.XML and BRG0003.PDF although the second has no such
// files. A missing source file gives an empty name, not a shift of the numbers.
TEST_F(BmdElements, FileLinksNameTheDeliveredFiles) {
  TBedManagerData record = Project(2, 110, 3);
  record.Borings[0].file_name = u"/d/a.bdf"_s;
  record.Borings[0].simple_log_file_name = u"/d/a.P21"_s;
  record.Borings[1].simple_log_file_name = u"/d/b.x"_s;
  record.Borings[2].file_name = u"/d/c.bdf"_s;
  record.Borings[2].log_file_name = u"/d/c.pdf"_s;
  record.Borings[2].simple_log_file_name = u"/d/c.Sfc"_s;
  TZrXmlNode* root = Write(record, u"BORING.XML"_s);
  ASSERT_NE(root, nullptr);
  QStringList exchange, logs, simple;
  for (const TZrXmlNodePtr& child : root->Children) {
    // The root has children of other kinds too; skipping them keeps the three lists aligned with
    // the borings.
    if (child->Name != u"ボーリング情報"_s) continue;
    exchange.append(TextAt(child.get(), u"ボーリング交換用データ/ボーリング交換用データファイル名"_s));
    logs.append(TextAt(child.get(), u"電子柱状図/電子柱状図ファイル名"_s));
    simple.append(TextAt(child.get(), u"電子簡略柱状図/電子簡略柱状図ファイル名"_s));
    // Software name and version are written for each boring, also for the two that have no log
    // file.
    EXPECT_EQ(TextAt(child.get(), u"電子柱状図/電子柱状図作成ソフトウェア名"_s), kBmdSoftwareName);
    EXPECT_EQ(TextAt(child.get(), u"電子柱状図/電子柱状図作成ソフトウェアバージョン"_s), u"1.00"_s);
  }
  EXPECT_EQ(exchange, (QStringList{u"BED0001.XML"_s, QString(), u"BED0003.XML"_s}));
  EXPECT_EQ(logs, (QStringList{QString(), QString(), u"BRG0003.PDF"_s}));
  // The extension is put in capitals, so .Sfc becomes SFC, and an unknown one such as .x falls
  // back to P21.
  EXPECT_EQ(simple, (QStringList{u"BRG0001.P21"_s, u"BRG0002.P21"_s, u"BRG0003.SFC"_s}));
}

// ---- judgement tables -------------------------------------------------------------------

TEST_F(BmdElements, JudgementTablesRoundTripThroughTheProjectForm) {
  TBedManagerData record = Project(2, 400, 0);
  for (int code : {1, 2, 3}) record.HardnessTable.push_back(TBoringLogTable(code, u"S"_s + QString::number(code), u"c"_s, QString()));
  // A row without a code is written with an empty code element and must read back as kNoValueInt,
  // not as 0.
  record.AlterationTable.push_back(TBoringLogTable(kNoValueInt, u"N"_s, QString(), QString()));
  // Two tables of the same kind check that reading keeps the boundary between them. Their first
  // rows have the codes 1 and 2, so the code 2 expected below identifies the second table.
  for (int t = 0; t < 2; ++t) {
    TExtraTable table;
    table.ItemNames = {u"硬さ"_s, u"割れ目"_s};
    table.Rows.append(TExtraTableRow{t + 1, u"CH"_s, {u"a"_s, u"b"_s}});
    // This row has one description for two item names. It must come back with one, since reading
    // does not fill it up to the number of items.
    table.Rows.append(TExtraTableRow{10, u"CM"_s, {u"c"_s}});
    record.RockClassTables.push_back(table);
  }
  TZrXmlNode* root = Write(record, u"p.bmf"_s);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(TextAt(root, u"コア情報/硬軟区分判定表/硬軟区分判定表_コード"_s), u"001"_s);
  // TextAt gives an empty string for a missing element as well, so this line alone does not prove
  // that the row was written; the size check after reading does.
  EXPECT_EQ(TextAt(root, u"コア情報/熱水変質の程度区分判定表/熱水変質の程度区分判定表_コード"_s), QString());
  TBedManagerData read;
  ASSERT_TRUE(ReadBmdFile(PathOf(u"p.bmf"_s), read));
  ASSERT_EQ(read.HardnessTable.size(), 3u);
  EXPECT_EQ(read.HardnessTable[2].Code, 3);
  EXPECT_EQ(read.HardnessTable[2].Symbol, u"S3"_s);
  ASSERT_EQ(read.AlterationTable.size(), 1u);
  EXPECT_EQ(read.AlterationTable[0].Code, kNoValueInt);
  ASSERT_EQ(read.RockClassTables.size(), 2u);
  EXPECT_EQ(read.RockClassTables[1].ItemNames, (QStringList{u"硬さ"_s, u"割れ目"_s}));
  ASSERT_EQ(read.RockClassTables[1].Rows.size(), 2);
  EXPECT_EQ(read.RockClassTables[1].Rows[0].Code, 2);
  EXPECT_EQ(read.RockClassTables[1].Rows[1].Descriptions, QStringList{u"c"_s});  // not padded
}

// Rows are taken until one lacks its symbol. Row 2 has none, so row 3 is dropped although it is
// complete, and the hardness table keeps row A alone. The core shape table that follows must still
// be read, so the stop is limited to one table.
TEST_F(BmdElements, TableRowWithoutSymbolEndsItsTableOnly) {
  const QString rows =
      u"<コア情報>"
      u"<硬軟区分判定表><硬軟区分判定表_コード>1</硬軟区分判定表_コード><硬軟区分判定表_記号>A</硬軟区分判定表_記号>"
      u"<硬軟区分判定表_説明></硬軟区分判定表_説明></硬軟区分判定表>"
      u"<硬軟区分判定表><硬軟区分判定表_コード>2</硬軟区分判定表_コード></硬軟区分判定表>"
      u"<硬軟区分判定表><硬軟区分判定表_コード>3</硬軟区分判定表_コード><硬軟区分判定表_記号>C</硬軟区分判定表_記号></硬軟区分判定表>"
      u"<ボーリングコアの形状区分判定表><ボーリングコアの形状区分判定表_コード>7</ボーリングコアの形状区分判定表_コード>"
      u"<ボーリングコアの形状区分判定表_記号>I</ボーリングコアの形状区分判定表_記号></ボーリングコアの形状区分判定表>"
      u"</コア情報>"_s;
  ASSERT_TRUE(WriteUtf8File(PathOf(u"P.XML"_s),
                            BoringText(u"ZRBRG0100.DTD"_s, u"DTD_version=\"1.00\" expand=\"true\""_s, rows)));
  TBedManagerData read;
  ASSERT_TRUE(ReadBmdFile(PathOf(u"P.XML"_s), read));
  ASSERT_EQ(read.HardnessTable.size(), 1u);
  EXPECT_EQ(read.HardnessTable[0].Symbol, u"A"_s);
  // The first row has no class element and an empty description element; both end as empty
  // strings.
  EXPECT_TRUE(read.HardnessTable[0].ClassName.isEmpty() && read.HardnessTable[0].Description.isEmpty());
  ASSERT_EQ(read.CoreShapeTable.size(), 1u);
  EXPECT_EQ(read.CoreShapeTable[0].Code, 7);

  // The delivery form has no judgement tables.
  ASSERT_TRUE(WriteUtf8File(PathOf(u"BORING.XML"_s), BoringText(u"BRG0200.DTD"_s, u"DTD_version=\"2.00\""_s, rows)));
  TBedManagerData delivered;
  ASSERT_TRUE(ReadBmdFile(PathOf(u"BORING.XML"_s), delivered));
  EXPECT_TRUE(delivered.HardnessTable.empty() && delivered.CoreShapeTable.empty());
}

// ---- project-form boring groups ---------------------------------------------------------

struct TPurposeCase {
  std::int32_t Agency;
  std::int32_t Edition;
  std::int32_t Purpose;
  const char16_t* Written;
};

// For agency 3 in editions 200 and 201 the written purpose is the stored one less 50: 51 becomes
// 01. The code 99 is left as it is, and so are other agencies and edition 400. Reading adds the 50
// back, so the stored value survives in each case.
TEST_F(BmdElements, AgricultureSurveyPurposeIsShiftedBy50) {
  const TPurposeCase cases[] = {
      {3, 200, 51, u"01"}, {3, 201, 99, u"99"}, {2, 200, 51, u"51"}, {3, 400, 51, u"51"},
      {3, 201, kNoValueInt, u""},
  };
  for (const TPurposeCase& c : cases) {
    SCOPED_TRACE(QString(QString::number(c.Agency) + u' ' + QString::number(c.Edition) + u' ' + QString::number(c.Purpose)).toStdString());
    TBedManagerData record = Project(c.Agency, c.Edition);
    record.Borings[0].purpose.SetValue(c.Purpose);
    TZrXmlNode* root = Write(record, u"p.bmf"_s);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(TextAt(root, u"ボーリング情報/調査基本情報/調査目的"_s), QString::fromUtf16(c.Written));
    TBedManagerData read;
    ASSERT_TRUE(ReadBmdFile(PathOf(u"p.bmf"_s), read));
    EXPECT_EQ(read.Borings[0].purpose.GetValue(), c.Purpose);
  }
}

struct TPeriodCase {
  const char16_t* Start;
  const char16_t* End;
  // Null stands for an element that is left out, which is a different result from an element with
  // empty text.
  const char16_t* WrittenStart;  // null: not written
  const char16_t* WrittenEnd;
};

// Month and day are filled to two digits, so 2023-4-1 is written as 2023-04-01. A month 13, a day
// 32, dots as separators or a year that is no number make the writer drop the element. Start and
// end are judged separately: one bad date does not remove the other.
TEST_F(BmdElements, PeriodDatesWrittenOnlyInTheNormalForm) {
  const TPeriodCase cases[] = {
      {u"2023-4-1", u"2023-13-01", u"2023-04-01", nullptr},
      {u"2023.04.01", u"2023-05-31", nullptr, nullptr},
      {u"", u"2023-5-31", nullptr, u"2023-05-31"},
      {u"2024-1-5", u"2024-01-32", u"2024-01-05", nullptr},
      {u"y-01-05", u"", nullptr, nullptr},
  };
  for (const TPeriodCase& c : cases) {
    SCOPED_TRACE(QString(QString::fromUtf16(c.Start) + u' ' + QString::fromUtf16(c.End)).toStdString());
    TBedManagerData record = Project(2, 400);
    record.Borings[0].period_start = QString::fromUtf16(c.Start);
    record.Borings[0].period_end = QString::fromUtf16(c.End);
    TZrXmlNode* root = Write(record, u"p.bmf"_s);
    ASSERT_NE(root, nullptr);
    bool found = false;
    const QString start = TextAt(root, u"ボーリング情報/調査期間/調査期間_開始年月日"_s, &found);
    EXPECT_EQ(found, c.WrittenStart != nullptr);
    // The text is compared only for an element that exists, since the expected pointer is null
    // otherwise.
    if (found) {
      EXPECT_EQ(start, QString::fromUtf16(c.WrittenStart));
    }
    const QString end = TextAt(root, u"ボーリング情報/調査期間/調査期間_終了年月日"_s, &found);
    EXPECT_EQ(found, c.WrittenEnd != nullptr);
    if (found) {
      EXPECT_EQ(end, QString::fromUtf16(c.WrittenEnd));
    }
  }
}

struct TCodeCase {
  std::int32_t Stored;
  const char16_t* Device;
  const char16_t* Recorder;
  const char16_t* Acquisition110;
  const char16_t* Acquisition400;
};

// Each table keeps the codes it knows and maps the others to its code for "other". The device
// table keeps 1 to 4 and the recorder table 1 and 2, both with 9 for the rest. Acquisition keeps 1
// and 2 under edition 110 with 03 for the rest, but 1 to 3 under 400 with 09. In all of them -1
// gives an empty text, while kNoValueInt counts as "other".
TEST(BmdProjectCodes, CodeTablesOfTheWriter) {
  const TCodeCase cases[] = {
      {-1, u"", u"", u"", u""},         {0, u"9", u"9", u"03", u"09"}, {1, u"1", u"1", u"01", u"01"},
      {2, u"2", u"2", u"02", u"02"},    {3, u"3", u"9", u"03", u"03"}, {4, u"4", u"9", u"03", u"09"},
      {kNoValueInt, u"9", u"9", u"03", u"09"},
  };
  for (const TCodeCase& c : cases) {
    SCOPED_TRACE(c.Stored);
    EXPECT_EQ(BmdDeviceCodeText(c.Stored), QString::fromUtf16(c.Device));
    EXPECT_EQ(BmdRecorderCodeText(c.Stored), QString::fromUtf16(c.Recorder));
    EXPECT_EQ(BmdAcquisitionCodeText(c.Stored, 110), QString::fromUtf16(c.Acquisition110));
    EXPECT_EQ(BmdAcquisitionCodeText(c.Stored, 400), QString::fromUtf16(c.Acquisition400));
  }
}

// Runs one boring through four editions to separate what depends on the edition from what does
// not: the acquisition description appears from 210 on, while height and the tool codes are
// written alike in all four.
TEST_F(BmdElements, ProjectGroupsOfOneBoring) {
  for (const std::int32_t edition : {200, 201, 210, 400}) {
    SCOPED_TRACE(edition);
    TBedManagerData record = Project(2, edition);
    TBedManagerBoring& b = record.Borings[0];
    b.acquisition_description = u"GPS"_s;
    b.height = u"2.345"_s;
    b.spt_recorder_code = 3;
    b.hammer_tool_code = 3;
    TZrXmlNode* root = Write(record, u"p.bmf"_s);
    ASSERT_NE(root, nullptr);
    bool found = false;
    TextAt(root, u"ボーリング情報/経度緯度情報/取得方法説明"_s, &found);
    EXPECT_EQ(found, edition >= 210);
    // This boring has no capacity set, and no capacity element may be written for it in any of the
    // four editions.
    TextAt(root, u"ボーリング情報/試錐機/試錐機_能力"_s, &found);
    EXPECT_FALSE(found);
    EXPECT_EQ(TextAt(root, u"ボーリング情報/ボーリング基本情報/高さ"_s), u"2.35"_s);
    // The same stored 3 is written as 9 for the recorder but as 3 for the hammer tool, because the
    // two lists know different codes.
    EXPECT_EQ(TextAt(root, u"ボーリング情報/N値記録用具/N値記録用具_コード"_s), u"9"_s);
    EXPECT_EQ(TextAt(root, u"ボーリング情報/ハンマー落下用具/ハンマー落下用具_コード"_s), u"3"_s);
    TBedManagerData read;
    ASSERT_TRUE(ReadBmdFile(PathOf(u"p.bmf"_s), read));
    // Writing rounds 2.345 to 2.35 and reading shows five decimals. The third decimal is lost, so
    // a height does not survive a save unchanged.
    EXPECT_EQ(read.Borings[0].height.GetText(), u"2.35000"_s);
  }
}

TEST_F(BmdElements, EmptyListCodesReadAsNotChosen) {
  // A boring whose five list codes were never chosen keeps them unchosen over two saves.
  TBedManagerData record = Project(2, 400);
  const QString path = PathOf(u"p.bmf"_s);
  ASSERT_TRUE(WriteBmdFile(path, record, nullptr));
  // Keeps the text of the first save, because the second save goes to the same path and
  // WrittenText returns the newest generation.
  const QString firstText = WrittenText(path);
  TBedManagerData first;
  ASSERT_TRUE(ReadBmdFile(path, first));
  ASSERT_TRUE(WriteBmdFile(path, first, nullptr));
  TBedManagerData second;
  ASSERT_TRUE(ReadBmdFile(path, second));
  // Both reads are checked: a code that changed from -1 to kNoValueInt on the first read would be
  // written as "other" on the second save.
  for (const TBedManagerData* read : {&first, &second}) {
    const TBedManagerBoring& b = read->Borings[0];
    EXPECT_EQ(b.hammer_tool_code, -1);
    EXPECT_EQ(b.spt_recorder_code, -1);
    EXPECT_EQ(b.machine_method, -1);
    EXPECT_EQ(b.tower_type, -1);
    EXPECT_EQ(b.acquisition_method, -1);
  }
  // Saving what was read must reproduce the text exactly, so opening and saving a project adds no
  // values of its own.
  EXPECT_EQ(WrittenText(path), firstText);

  // A group without its code element reads as not chosen; a code that is no number has no value.
  const QString text = BoringText(u"ZRBRG0100.DTD"_s, u"DTD_version=\"1.00\" expand=\"true\""_s,
                                  u"<ボーリング情報><ハンマー落下用具><ハンマー落下用具_名称>n</ハンマー落下用具_名称>"
                                  u"</ハンマー落下用具><試錐機><試錐機_方法>x</試錐機_方法></試錐機></ボーリング情報>"_s);
  ASSERT_TRUE(WriteUtf8File(PathOf(u"P.XML"_s), text));
  TBedManagerData read;
  ASSERT_TRUE(ReadBmdFile(PathOf(u"P.XML"_s), read));
  // The group exists because of its name element, so the missing code must be judged by the code
  // element itself and not by the group.
  EXPECT_EQ(read.Borings[0].hammer_tool_code, -1);
  EXPECT_EQ(read.Borings[0].hammer_tool_name, u"n"_s);
  EXPECT_EQ(read.Borings[0].machine_method, kNoValueInt);
}

}  // namespace
