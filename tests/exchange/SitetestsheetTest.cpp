// The public in-situ test data sheets: the DOCTYPE's kind and version, the title part against a
// borehole's header, the depth range and the readers of each kind.
#include "Sitetestsheet.h"

#include "ZrTestSupport.h"
#include "ZrTextCodec.h"
#include "Zrxmldata.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// A sheet's text: the declaration, the DOCTYPE naming `dtd`, the root with its title part and
// its "試験情報".
QByteArray SheetText(const QString& dtd, const QString& root, const QString& title, const QString& info,
                     bool shiftJis = false) {
  // The title part is written even when its content is empty, but a null `info` leaves out 試験情報
  // altogether. The root says DTD_version 4.00 whatever version `dtd` names, so a test of versions
  // has to vary the DOCTYPE.
  const QString text = u"<?xml version=\"1.0\" encoding=\""_s + (shiftJis ? u"Shift_JIS"_s : u"UTF-8"_s) +
                       u"\"?>\r\n<!DOCTYPE "_s + root + u" SYSTEM \""_s + dtd + u"\">\r\n<"_s + root +
                       u" DTD_version=\"4.00\">\r\n<標題情報>"_s + title + u"</標題情報>\r\n"_s +
                       (info.isNull() ? QString() : u"<試験情報>"_s + info + u"</試験情報>\r\n"_s) + u"</"_s + root +
                       u">\r\n"_s;
  // UTF-8 with its byte-order mark: a short text of few kanji reads as Shift_JIS as well.
  if (!shiftJis) return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
  QByteArray bytes;
  ZrEncodeText(text, TZrTextEncoding::ShiftJis, bytes);
  return bytes;
}

// Wraps its content for use inside the title part, where the readers look for the site name and
// the depth range.
QString Position(const QString& inner) { return u"<位置情報>"_s + inner + u"</位置情報>"_s; }
// The same pair of depth elements serves under 位置情報 in the title and under 試験区間 in the test
// information.
QString Range(const char16_t* top, const char16_t* bottom) {
  return u"<上端深度>"_s + QString::fromUtf16(top) + u"</上端深度><下端深度>"_s + QString::fromUtf16(bottom) +
         u"</下端深度>"_s;
}

// Collects what the loader writes through its reference parameters, starting from zeros.
struct TLoaded {
  bool Ok = false;
  int Group = 0, Kind = 0, Version = 0;
  short Letter = 0;
};

// The document stays with the caller because the sheet readers walk it after loading.
TLoaded Load(const QByteArray& bytes, TZrXmlNode& document) {
  TLoaded l;
  l.Ok = LoadSiteTestSheetBytes(bytes, l.Group, l.Letter, l.Kind, l.Version, document);
  return l;
}

const QString kPerm1314 = u"単孔を利用した透水試験データシート情報"_s;
const QString kLugeonRoot = u"ルジオン試験データシート情報"_s;

// In "B1314_4.DTD" the kind is 1314 and the version 4. Versions are limited by kind: 1421 is taken
// at 3 but not at 4, and 1531 at 4 but not at 3. The rows share one root element, so the kind must
// come from the DOCTYPE. A name without a version, with a letter in the kind or without its
// extension is refused.
TEST(SiteTestSheet, TheDocTypeGivesKindVersionAndGroupOfTheHandledSheetsOnly) {
  const struct {
    const char16_t* Dtd;
    bool Ok;
    int Group, Kind, Version;
  } cases[] = {
      {u"B1314_4.DTD", true, 1, 1314, 4},  {u"B1321_3.DTD", true, 1, 1321, 3}, {u"B1322_10.DTD", true, 1, 1322, 10},
      {u"B1421_3.DTD", true, 2, 1421, 3},  {u"B1421_4.DTD", false, 0, 0, 0},  {u"B1531_4.DTD", true, 2, 1531, 4},
      {u"B1531_3.DTD", false, 0, 0, 0},    {u"B1323_2.DTD", true, 3, 1323, 2}, {u"B1317_4.DTD", true, 4, 1317, 4},
      {u"A1314_4.DTD", false, 0, 0, 0},    {u"B9999_4.DTD", false, 0, 0, 0},  {u"B1314_.DTD", false, 0, 0, 0},
      {u"B1314.DTD", false, 0, 0, 0},      {u"B13x4_4.DTD", false, 0, 0, 0},  {u"B1314_4", false, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.Dtd).toStdString());
    TZrXmlNode document;
    const TLoaded l = Load(SheetText(QString::fromUtf16(c.Dtd), kPerm1314, QString(), QString()), document);
    EXPECT_EQ(l.Ok, c.Ok);
    // The numbers are compared only for accepted sheets; a refused row checks the answer alone.
    if (c.Ok) {
      EXPECT_EQ(l.Group, c.Group);
      EXPECT_EQ(l.Kind, c.Kind);
      EXPECT_EQ(l.Version, c.Version);
      EXPECT_EQ(l.Letter, u'B');
    }
  }
  TZrXmlNode document;
  // The letter is given even for a sheet that is refused, so a caller can still tell an A sheet
  // from a B sheet.
  EXPECT_EQ(Load(SheetText(u"A1314_4.DTD"_s, kPerm1314, QString(), QString()), document).Letter, u'A');
  const TLoaded shiftJis = Load(SheetText(u"B1323_3.DTD"_s, kLugeonRoot, QString(), QString(), true), document);
  EXPECT_TRUE(shiftJis.Ok && shiftJis.Kind == 1323);
  // Four ways to fail: no bytes, no XML, tags that do not match, and a well-formed document
  // without a DOCTYPE.
  for (const QByteArray& bytes : {QByteArray(), QByteArray("not xml at all"), QByteArray("<a><b></a>"),
                                  QByteArray("<?xml version=\"1.0\"?>\r\n<a DTD_version=\"1\"/>\r\n")}) {
    TZrXmlNode none;
    EXPECT_FALSE(Load(bytes, none).Ok) << bytes.toStdString();
  }
  int group = 0, kind = 0, version = 0;
  short letter = 0;
  EXPECT_FALSE(LoadSiteTestSheet(u"/nonexistent/none.xml"_s, group, letter, kind, version, document));
}

TEST(SiteTestSheet, TheFixturesLoadInBothEncodings) {
  for (const char* name : {"perm1314.xml", "perm1321.xml", "tracer1317.xml", "lugeon1323.xml", "loading1531.xml"}) {
    SCOPED_TRACE(name);
    TZrXmlNode document;
    int group = 0, kind = 0, version = 0;
    short letter = 0;
    ASSERT_TRUE(LoadSiteTestSheet(ZrTestDataPath(u"sitetest/scan/"_s + QString::fromLatin1(name)), group, letter, kind,
                                  version, document));
    TBoringLogInfo header;
    // Only the borehole name is set, and the sheets must belong to B-1 with nothing reported as
    // different.
    header.BoringName = u"B-1"_s;
    QString mismatch;
    EXPECT_TRUE(ReadSiteTestSheetTitle(document, header, mismatch));
    EXPECT_TRUE(mismatch.isEmpty());
  }
}

// The answer and `mismatch` are separate. A different site name gives false and names the item,
// while a different survey name is reported but the sheet still belongs. Blanks around the name
// are ignored, but a full-width letter counts as a difference. When the sheet or the borehole has
// no name there is nothing to compare, and the sheet belongs.
TEST(SiteTestSheet, TheTitlePartMatchesTheBoreholeByItsSiteName) {
  const struct {
    const char* Name;
    QString Title;
    const char16_t* Boring;
    const char16_t* Survey;
    bool Belongs;
    const char16_t* Mismatch;
  } cases[] = {
      {"same name", u"<調査件名>調査A</調査件名>"_s + Position(u"<地点名> B-1 </地点名>"_s), u"B-1", u"調査A", true, u""},
      {"another borehole", Position(u"<地点名>B-2</地点名>"_s), u"B-1", u"", false, u"ボーリング名"},
      {"width differs", Position(u"<地点名>Ｂ-1</地点名>"_s), u"B-1", u"", false, u"ボーリング名"},
      {"no site name", Position(QString()), u"B-1", u"", true, u""},
      {"blank site name", Position(u"<地点名>   </地点名>"_s), u"B-1", u"", true, u""},
      {"no position", QString(), u"B-1", u"", true, u""},
      {"borehole without a name", Position(u"<地点名>B-9</地点名>"_s), u"", u"", true, u""},
      {"another survey", u"<調査件名>調査B</調査件名>"_s + Position(u"<地点名>B-1</地点名>"_s), u"B-1", u"調査A", true,
       u"調査件名"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TZrXmlNode document;
    ASSERT_TRUE(Load(SheetText(u"B1314_4.DTD"_s, kPerm1314, c.Title, QString()), document).Ok);
    TBoringLogInfo header;
    header.BoringName = QString::fromUtf16(c.Boring);
    header.SurveyName = QString::fromUtf16(c.Survey);
    QString mismatch;
    EXPECT_EQ(ReadSiteTestSheetTitle(document, header, mismatch), c.Belongs);
    EXPECT_EQ(mismatch, QString::fromUtf16(c.Mismatch));
  }
  // Without a root carrying DTD_version, or without the title part.
  TZrXmlNode bare;
  // The title part is present here, so the missing DTD_version alone makes both readers refuse.
  bare.LoadFromText(u"<?xml version=\"1.0\"?>\r\n<a><標題情報/></a>\r\n"_s, 3);
  TBoringLogInfo header;
  QString mismatch;
  EXPECT_FALSE(ReadSiteTestSheetTitle(bare, header, mismatch));
  TDepth top, bottom;
  EXPECT_FALSE(ReadSiteTestSheetRange(bare, top, bottom));
  TZrXmlNode untitled;
  // The reverse case: the root carries its version but has no title part.
  untitled.LoadFromText(u"<?xml version=\"1.0\"?>\r\n<a DTD_version=\"4.00\"><試験情報/></a>\r\n"_s, 3);
  EXPECT_FALSE(ReadSiteTestSheetTitle(untitled, header, mismatch));
}

// The answer tells whether 位置情報 is there, not whether it holds depths. An end that is missing or
// cannot be read stays unset by itself, and "1e3" is not taken as a depth. So a caller must check
// both ends even after true.
TEST(SiteTestSheet, TheRangeComesFromThePositionWithUnsetEndsWhereMissing) {
  const struct {
    QString Title;
    bool Ok;
    const char16_t* Top;
    const char16_t* Bottom;
  } cases[] = {
      {Position(Range(u"2.5", u"3.75")), true, u"2.50", u"3.75"},
      {Position(u"<下端深度>6</下端深度>"_s), true, u"", u"6.00"},
      {Position(QString()), true, u"", u""},
      {Position(Range(u"abc", u"1e3")), true, u"", u""},
      {QString(), false, u"", u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Title.toStdString());
    TZrXmlNode document;
    ASSERT_TRUE(Load(SheetText(u"B1314_4.DTD"_s, kPerm1314, c.Title, QString()), document).Ok);
    // Both ends start at 1000, so an end missing from the sheet must be cleared by the reader, not
    // merely skipped.
    TDepth top(1000), bottom(1000);
    EXPECT_EQ(ReadSiteTestSheetRange(document, top, bottom), c.Ok);
    if (c.Ok) {
      // Only the first four characters count, which is enough for depths such as "2.50"; an unset
      // depth must give empty text.
      EXPECT_EQ(top.GetText().left(4), QString::fromUtf16(c.Top).left(4));
      EXPECT_EQ(bottom.GetText().left(4), QString::fromUtf16(c.Bottom).left(4));
    }
  }
}

// The code depends on the method element and on the sign of the starting level difference: the
// linear method gives 1 for 0.30 and 2 for -0.30. In a 1314 sheet the curve method wins over the
// steady one even when it comes later in the text, and the steady method alone gives 3. The method
// may lie deeper, as below 評価. Depths in the title part go before those of the test section, so
// 1.00 wins over 4.00.
TEST(SiteTestSheet, PermeabilitySheetsGiveTheirMethodsCodeRangeAndCoefficient) {
  // %1 stands in both the opening and the closing tag; arg() fills both with the same name.
  const QString method = u"<%1><試験開始水位差>%2</試験開始水位差><試験区間>"_s + Range(u"4", u"5") +
                         u"</試験区間><試験結果><透水係数>2.50E-06</透水係数></試験結果></%1>"_s;
  const auto m = [&](const char16_t* name, const char16_t* difference) {
    return method.arg(QString::fromUtf16(name), QString::fromUtf16(difference));
  };
  const struct {
    const char* Name;
    int Kind;
    QString Title;
    QString Info;
    bool Ok;
    int Code;
    const char16_t* Upper;
  } cases[] = {
      {"1314 linear, level rising", 1314, QString(), m(u"直線勾配法", u"0.30"), true, 1, u"4.00"},
      {"1314 linear, negative start", 1314, QString(), m(u"直線勾配法", u"-0.30"), true, 2, u"4.00"},
      {"1314 curve before steady", 1314, QString(), m(u"定常法", u"0") + m(u"曲線一致法", u"-1"), true, 2, u"4.00"},
      {"1314 steady alone", 1314, QString(), m(u"定常法", u"-1"), true, 3, u"4.00"},
      {"1314 nested below an evaluation", 1314, Position(Range(u"1", u"2")),
       u"<評価>"_s + m(u"直線勾配法", u"1") + u"</評価>"_s, true, 1, u"1.00"},
      {"1314 without a method", 1314, QString(), u"<試験条件/>"_s, false, 0, u""},
      {"1321 curve", 1321, QString(), m(u"曲線一致法", u"-1"), true, 20, u"4.00"},
      {"1321 does not take the steady method", 1321, QString(), m(u"定常法", u"1"), false, 0, u""},
      {"1322", 1322, QString(),
       u"<試験条件><試験区間>"_s + Range(u"4", u"5") + u"</試験区間></試験条件><試験結果><透水係数>2.50E-06</透水係数></試験結果>"_s,
       true, 30, u"4.00"},
      {"no test information", 1314, QString(), QString(), false, 0, u""},
  };
  // Each kind has its own root element, and the reader refuses a document whose root does not fit
  // the kind it is given.
  const QString roots[] = {u"単孔を利用した透水試験データシート情報"_s, u"孔内水位回復法による岩盤の透水試験データシート情報"_s,
                           u"注水による岩盤の透水試験データシート情報"_s};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const QString root = roots[c.Kind == 1314 ? 0 : c.Kind == 1321 ? 1 : 2];
    TZrXmlNode document;
    ASSERT_TRUE(Load(SheetText(u"B"_s + QString::number(c.Kind) + u"_4.DTD"_s, root, c.Title, c.Info), document).Ok);
    TPermeability out;
    // A leftover value is planted here; the check for an empty method below shows that the reader
    // clears what the sheet does not supply.
    out.TestMethod = u"kept"_s;
    EXPECT_EQ(ReadPermeabilitySheet(document, c.Kind, 4, out), c.Ok);
    if (!c.Ok) continue;
    EXPECT_EQ(out.TestCode, c.Code);
    EXPECT_EQ(out.UpperDepth.GetText().left(4), QString::fromUtf16(c.Upper));
    EXPECT_EQ(out.Coefficient.GetText(), u"2.50E-06"_s);
    EXPECT_TRUE(out.TestMethod.isEmpty());
  }
  // A sheet read under another kind has no root of that kind.
  TZrXmlNode document;
  // One valid 1314 document is read under two wrong kinds: 1322 expects another root, and 1317 is
  // a tracer sheet, not a permeability sheet.
  ASSERT_TRUE(Load(SheetText(u"B1314_4.DTD"_s, roots[0], QString(), m(u"直線勾配法", u"1")), document).Ok);
  TPermeability out;
  EXPECT_FALSE(ReadPermeabilitySheet(document, 1322, 4, out));
  EXPECT_FALSE(ReadPermeabilitySheet(document, 1317, 4, out));
}

// The depth is the middle of the range, so 3.00 and 4.00 give 3.50; with one end missing the other
// is taken as it is. The accepted apparatus codes differ by sheet: 12 and 13 pass for 1531 and 3
// passes for 1421, while 2 for 1531, 11 for 1421 and text that is no number become 99. A missing
// element leaves the code unset, which is not the same as 99.
TEST(SiteTestSheet, LoadingSheetsTakeTheMiddleDepthAndTheApparatusCodeByVersion) {
  const struct {
    int Kind, Version;
    QString Title;
    const char16_t* Apparatus;  // null: no element
    bool Ok;
    const char16_t* Depth;
    int Code;  // kNoValueInt: unset
  } cases[] = {
      {1531, 4, Position(Range(u"3.00", u"4.00")), u"12", true, u"3.50", 12},
      {1531, 4, Position(Range(u"3.00", u"3.01")), u"13", true, u"3.00", 13},
      {1531, 4, Position(u"<下端深度>6</下端深度>"_s), u"2", true, u"6.00", 99},
      {1531, 4, Position(u"<上端深度>5</上端深度>"_s), nullptr, true, u"5.00", kNoValueInt},
      {1531, 4, Position(QString()), u"x", true, u"", 99},
      {1421, 3, Position(Range(u"1", u"2")), u"3", true, u"1.50", 3},
      {1421, 3, Position(Range(u"1", u"2")), u"11", true, u"1.50", 99},
      {1421, 2, QString(), u"1", true, u"", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.Kind) + " " + c.Title.toStdString());
    const QString root = c.Kind == 1531 ? u"孔内載荷試験データシート情報"_s : u"孔内水平載荷試験データシート情報"_s;
    // Without an apparatus the whole 試験情報 part is left out, so the row also covers a sheet that
    // has none.
    const QString info = c.Apparatus ? u"<測定器名>"_s + QString::fromUtf16(c.Apparatus) + u"</測定器名>"_s : QString();
    TZrXmlNode document;
    // The DOCTYPE names 1531 even for the 1421 rows. That does no harm, because the reader goes by
    // the root and by the kind and version passed to it.
    ASSERT_TRUE(Load(SheetText(u"B1531_4.DTD"_s, root, c.Title, info), document).Ok);
    TPoreLoading out;
    ASSERT_EQ(ReadLoadingSheet(document, c.Kind, c.Version, out), c.Ok);
    EXPECT_EQ(out.Depth.GetText().left(4), QString::fromUtf16(c.Depth));
    EXPECT_EQ(out.TestMethodCode.GetValue(), c.Code);
  }
  TZrXmlNode document;
  // The root is that of 1531, so reading it as 1421 fails, and 1314 is no loading sheet at all.
  ASSERT_TRUE(Load(SheetText(u"B1531_4.DTD"_s, u"孔内載荷試験データシート情報"_s, QString(), QString()), document).Ok);
  TPoreLoading out;
  EXPECT_FALSE(ReadLoadingSheet(document, 1421, 3, out));
  EXPECT_FALSE(ReadLoadingSheet(document, 1314, 4, out));
}

// The maxima are the greatest readings raised to whole numbers: 1.5 gives 2 and 12.01 gives 13,
// while 2.000 and 3.00 stay 2 and 3. A greatest value of zero or below gives no maximum. The class
// tells where the value came from: 1 for ルジオン値, 2 for 換算ルジオン値 and -1 for neither; when both are
// present the first wins, so 5.2 is kept and 9 ignored.
TEST(SiteTestSheet, LugeonSheetsGiveTheirPointsMaximaValueClassAndCriticalPressure) {
  // The pressure element's name is a parameter because a record may give 有効注水圧力 or 有効注水圧力水頭, and
  // both land in the same list of points.
  const auto record = [](const char16_t* pressureName, const char16_t* p, const char16_t* q) {
    const QString name = QString::fromUtf16(pressureName);
    return u"<試験記録><"_s + name + u">"_s + QString::fromUtf16(p) + u"</"_s + name +
           u"><単位長さ当たりの注水流量>"_s + QString::fromUtf16(q) + u"</単位長さ当たりの注水流量></試験記録>"_s;
  };
  const struct {
    const char* Name;
    QString Title;
    QString Info;
    const char16_t* Points;
    int Pmax, Qmax, Class;
    const char16_t* Value;
    const char16_t* Critical;
  } cases[] = {
      {"values, then the converted value ignored",
       QString(),
       u"<試験区間>"_s + Range(u"20", u"25") + u"</試験区間>"_s + record(u"有効注水圧力", u"0.196", u"1.20") +
           record(u"有効注水圧力水頭", u"1.5", u"12.01") + record(u"有効注水圧力", u"0.5", u"2") +
           u"<試験結果><ルジオン値>5.2</ルジオン値><換算ルジオン値>9</換算ルジオン値><限界圧力>0.5</限界圧力></試験結果>"_s,
       u"0.196/1.20 1.500/12.01 0.500/2.00", 2, 13, 1, u"5.20", u"0.500"},
      {"converted value, whole maxima stay",
       Position(Range(u"1", u"2")),
       record(u"有効注水圧力", u"2.000", u"3.00") + u"<換算ルジオン値>1.25</換算ルジオン値>"_s,
       u"2.000/3.00", 2, 3, 2, u"1.25", u""},
      {"no records, no value",
       QString(), u"<試験区間/>"_s, u"", kNoValueInt, kNoValueInt, -1, u"", u""},
      {"a zero and a negative greatest give no maxima",
       QString(), record(u"有効注水圧力", u"0", u"-1") + record(u"有効注水圧力", u"abc", u""),
       u"0.000/-1.00 /", kNoValueInt, kNoValueInt, -1, u"", u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TZrXmlNode document;
    ASSERT_TRUE(Load(SheetText(u"B1323_4.DTD"_s, kLugeonRoot, c.Title, c.Info), document).Ok);
    TLugeon out;
    TLugeonCurve points;
    // The number belongs to the caller, and the reader must leave it alone; it is checked again
    // after the read.
    points.TestNo = 7;
    ASSERT_TRUE(ReadLugeonSheet(document, 4, out, points));
    QStringList shown;
    // Pressures and injections are paired by index, so a record that cannot be read must still add
    // an unset entry to both lists. The last row shows this: "abc" with an empty flow appears as a
    // bare "/".
    for (qsizetype i = 0; i < points.Pressures.size(); ++i)
      shown << points.Pressures.at(i).GetText() + u'/' + points.Injections.at(i).GetText();
    EXPECT_EQ(shown.join(u' '), QString::fromUtf16(c.Points));
    EXPECT_EQ(out.PressureMaxScale, c.Pmax);
    EXPECT_EQ(out.InjectionMaxScale, c.Qmax);
    EXPECT_EQ(out.LugeonValueClass, c.Class);
    EXPECT_EQ(out.LugeonValue.GetText(), QString::fromUtf16(c.Value));
    EXPECT_EQ(out.CriticalPressure.GetText(), QString::fromUtf16(c.Critical));
    EXPECT_EQ(out.TestNo, kNoValueInt);
    EXPECT_EQ(points.TestNo, 7);
    EXPECT_EQ(out.PressureControlCode, -1);
  }
  TZrXmlNode document;
  // Both places carry a range, 1 to 2 in the title part and 8 to 9 in the test section, to show
  // which one counts.
  ASSERT_TRUE(Load(SheetText(u"B1323_4.DTD"_s, kLugeonRoot, Position(Range(u"1", u"2")), u"<試験区間>"_s +
                                 Range(u"8", u"9") + u"</試験区間>"_s),
                   document)
                  .Ok);
  TLugeon out;
  TLugeonCurve points;
  ASSERT_TRUE(ReadLugeonSheet(document, 4, out, points));
  EXPECT_EQ(out.UpperDepth, TDepth(1.0));  // the title part first
  // Depth holds the lower end of the range, beside UpperDepth.
  EXPECT_EQ(out.Depth, TDepth(2.0));
  TZrXmlNode noInfo;
  ASSERT_TRUE(Load(SheetText(u"B1323_4.DTD"_s, kLugeonRoot, QString(), QString()), noInfo).Ok);
  // Missing test information is refused, whereas a sheet with just an empty 試験区間 is read and
  // leaves its values unset.
  EXPECT_FALSE(ReadLugeonSheet(noInfo, 4, out, points));
}

// For a Lugeon sheet each end falls back on its own: a title part with only a top of 1 and a
// section of 8 to 9 give 1 to 9. The fallback still needs 位置情報 to exist; without it the answer is
// false even though the section has both ends. The last sheet has no method element, so its reader
// would refuse it, yet its range still comes from the position.
TEST(SiteTestSheet, TheTestRangeIsWhereTheReaderWritesTheTest) {
  const QString section = u"<試験区間>"_s + Range(u"8", u"9") + u"</試験区間>"_s;
  const struct {
    const char* Name;
    QString Dtd, Root, Title, Info;
    int Kind;
    bool Ok;
    TDepth Top, Bottom;
  } cases[] = {
      {"Lugeon, empty position: the section", u"B1323_4.DTD"_s, kLugeonRoot, Position(QString()), section, 1323, true,
       TDepth(8.0), TDepth(9.0)},
      {"Lugeon, position first", u"B1323_4.DTD"_s, kLugeonRoot, Position(Range(u"1", u"2")), section, 1323, true,
       TDepth(1.0), TDepth(2.0)},
      {"Lugeon, only the position's top", u"B1323_4.DTD"_s, kLugeonRoot, Position(u"<上端深度>1</上端深度>"_s), section,
       1323, true, TDepth(1.0), TDepth(9.0)},
      {"Lugeon without 位置情報", u"B1323_4.DTD"_s, kLugeonRoot, QString(), section, 1323, false, TDepth(), TDepth()},
      {"a permeability sheet its reader refuses: the position", u"B1314_4.DTD"_s, kPerm1314,
       Position(Range(u"3", u"4")), section, 1314, true, TDepth(3.0), TDepth(4.0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TZrXmlNode document;
    const TLoaded loaded = Load(SheetText(c.Dtd, c.Root, c.Title, c.Info), document);
    ASSERT_TRUE(loaded.Ok);
    // The preset depths differ from every expected one, so a range the reader fails to write
    // cannot pass.
    TDepth top(1000), bottom(1000);
    EXPECT_EQ(ReadSiteTestSheetTestRange(document, c.Kind, loaded.Version, top, bottom), c.Ok);
    if (!c.Ok) continue;
    EXPECT_EQ(top, c.Top);
    EXPECT_EQ(bottom, c.Bottom);
  }
}

// Reads a stored sheet and checks the header depths, the measuring times and the rows. A row may
// hold more readings than there are measuring times, here four against two, so code must not use
// one count to index the other.
TEST(SiteTestSheet, TracerSheetsGiveTheirFieldsTimesAndReadings) {
  TZrXmlNode document;
  int group = 0, kind = 0, version = 0;
  short letter = 0;
  ASSERT_TRUE(LoadSiteTestSheet(ZrTestDataPath(u"sitetest/scan/tracer1317.xml"_s), group, letter, kind, version,
                                document));
  EXPECT_EQ(kind, 1317);
  TGroundwaterFlow out;
  TGroundwaterFlowDetails readings;
  // As with the Lugeon points, the number set by the caller must survive the read, while the one
  // in `out` is left unset.
  readings.LoggingNo = 3;
  ASSERT_TRUE(ReadTracerLoggingSheet(document, version, out, readings));
  EXPECT_EQ(out.DrilledDepth, TDepth(30.0));
  EXPECT_EQ(out.UpperDepth, TDepth(5.0));
  EXPECT_EQ(out.Depth, TDepth(25.0));
  EXPECT_EQ(out.WaterLevel, TDepth(2.35));
  EXPECT_EQ(out.Concentration.GetText(), u"3.0"_s);
  EXPECT_EQ(out.MeasuringTimes, (QList<std::int32_t>{10, 30}));
  EXPECT_EQ(out.LoggingNo, kNoValueInt);
  EXPECT_EQ(out.MethodCode, -1);
  EXPECT_EQ(readings.LoggingNo, 3);
  // The rows are indexed just below, so a wrong count has to stop the test here.
  ASSERT_EQ(readings.Rows.size(), 2);
  EXPECT_EQ(readings.Rows[0].Depth, TDepth(6.0));
  EXPECT_EQ(readings.Rows[0].Readings, (QList<std::int32_t>{1200, 800, 900, 1000}));
  EXPECT_EQ(readings.Rows[1].Readings, (QList<std::int32_t>{1150, 700, 850, 950}));
  TZrXmlNode empty;
  // An empty 電気抵抗測定 element is enough for the sheet to be accepted. Success therefore does not
  // promise any data: depths stay unset and both lists stay empty.
  ASSERT_TRUE(Load(SheetText(u"B1317_4.DTD"_s, u"トレーサーによる地下水流動層検層データシート情報"_s, QString(),
                             u"<電気抵抗測定/>"_s),
                   empty)
                  .Ok);
  TGroundwaterFlow bare;
  TGroundwaterFlowDetails none;
  ASSERT_TRUE(ReadTracerLoggingSheet(empty, 4, bare, none));
  EXPECT_TRUE(bare.DrilledDepth.IsNoValue() && bare.MeasuringTimes.isEmpty() && none.Rows.isEmpty());
}

}  // namespace
