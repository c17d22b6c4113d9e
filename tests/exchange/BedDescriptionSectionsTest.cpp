// The description sections beside the layers: colour tones in both forms, observation remarks
// and frame lines, geological ages with their codes per version, formations, remarks and
// free information, read and written.
#include <gtest/gtest.h>

#include "BedSectionTestSupport.h"
#include "Bedioreaddata_descriptions.h"
#include "Bediowritedata.h"
#include "Bediowritedata_descriptions.h"
#include "Boriohelper.h"
#include "ZrTestSupport.h"
#include "Zrerror.h"
#include "Zrxmldata.h"

using namespace Qt::StringLiterals;

namespace {

// The text is not escaped, so it must not hold markup characters. An empty text still gives an
// element, which the readers treat differently from a missing one.
QString Element(const QString& name, const QString& text) { return u'<' + name + u'>' + text + u"</"_s + name + u'>'; }

// A section element of leaf children given as name=text pairs ("name" alone: no such child).
QString Section(const QString& name, std::initializer_list<std::pair<QString, QString>> children) {
  // The children keep the order given. Leaving a pair out tests a missing child, while a pair with
  // an empty text tests a child that is present but has no value.
  QString inner;
  for (const auto& [child, text] : children) inner += Element(child, text);
  return Element(name, inner);
}

// Writes all four children, even for empty texts. A remark that lacks one has to be built with
// Section.
QString Remark(const QString& title, const QString& upper, const QString& lower, const QString& content) {
  return Section(u"備考"_s, {{u"備考_タイトル"_s, title},
                             {u"備考_上端深度"_s, upper},
                             {u"備考_下端深度"_s, lower},
                             {u"備考_備考内容"_s, content}});
}

// Depths are given as stored integers with five decimal places: 350000 is written as 3.50.
TRangeDepthTextObject Range(int upper, int lower, const QString& text) {
  TRangeDepthTextObject item;
  item.UpperDepth = TDepth(upper);
  item.Depth = TDepth(lower);
  item.Text = text;
  return item;
}

// Runs one section writer over the lists and gives the compact texts of what it wrote.
template <typename Writer>
QStringList Written(Writer writer, TBoringLogDataLists& lists, int version, bool extended = false) {
  // The writer is called directly, without the version gates of WriteBedData, so the caller must
  // pick the writer that suits the version. It works on the caller's own lists, which is how the
  // tests can see the order it leaves them in.
  const TBoringVersion target = SectionVersion(version);
  TBedSectionContext context{lists, target, extended};
  TZrXmlNode data;
  writer(context, &data);
  return CompactChildren(&data);
}

// Only the upper formation limit is set. The lower one and both metamorphic limits keep their
// unset default, which the 3.00 case of the writing test sees as empty elements.
TGeologicalAge Age(int upper, int lower, int oldCode, const QString& name, int formationUpper) {
  TGeologicalAge age;
  age.UpperDepth = TDepth(upper);
  age.Depth = TDepth(lower);
  age.OldCode = oldCode;
  age.Name = name;
  age.FormationAgeUpper = formationUpper;
  return age;
}

}  // namespace

// ---- colour tones ------------------------------------------------------------------------------

TEST(BedColourTones, Version110CodeAddsTheNumbersOfTheFirstFourCharacters) {
  struct Case {
    const char16_t* Text;
    const char16_t* Code;
  };
  // The code holds two digits for each of the first four characters, 00 where a character has no
  // number or is absent. 帯緑灰 gives 24, 05, 08 and 00. In 明るい灰 the first three have no number, so
  // only the fourth place is filled, with 08. 黒褐赤黄緑 stops at 04, as its fifth character is beyond
  // the code.
  const Case cases[] = {
      {u"暗灰", u"22080000"},       {u"帯緑灰", u"24050800"},   {u"明るい灰", u"00000008"},     {u"", u"00000000"},
      {u"黒褐赤黄緑", u"01020304"}, {u"斑雑濃淡", u"26252321"}, {u"茶橙桃白紫青", u"10111209"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.Text).toStdString());
    TBoringLogDataLists lists;
    TDepthTextObject tone;
    // Stored 7.255 is written with two decimals and rounds up to 7.26.
    tone.Depth = TDepth(725500);
    tone.Text = QString::fromUtf16(c.Text);
    lists.ColorTones = {tone};
    EXPECT_EQ(Written(&WriteColourTones110, lists, 110),
              QStringList{u"色調(色調_下端深度=7.26,色調_状態="_s + tone.Text + u",色調_コード="_s +
                          QString::fromUtf16(c.Code) + u')'});
  }
  TBoringLogDataLists lists;
  TDepthTextObject tone;
  tone.Text = u"暗灰"_s;  // unset depth: an empty element
  lists.ColorTones = {tone};
  // The later form writes the text as 色調_色調名 and has no code element.
  EXPECT_EQ(Written(&WriteColourTones, lists, 210), QStringList{u"色調(色調_下端深度=,色調_色調名=暗灰)"_s});
}

TEST(BedColourTones, EachFormReadsItsTextAndReportsAMissingChild) {
  // The first tone is complete, the second lacks its code element, and the third has an unreadable
  // depth and an empty code. Only the missing element costs a tone its place: the code's content
  // is not checked, and the bad depth is kept as an unset one.
  const QString v110 =
      Section(u"色調"_s, {{u"色調_下端深度"_s, u"1.00"_s}, {u"色調_状態"_s, u"暗灰"_s}, {u"色調_コード"_s, u"any"_s}}) +
      Section(u"色調"_s, {{u"色調_下端深度"_s, u"2.00"_s}, {u"色調_状態"_s, u"灰"_s}}) +
      Section(u"色調"_s, {{u"色調_下端深度"_s, u"x"_s}, {u"色調_状態"_s, u"白"_s}, {u"色調_コード"_s, u""_s}});
  TBoringLogDataLists lists;
  // False tells that at least one tone was passed over, although the others were read.
  EXPECT_FALSE(ReadSection(&ReadColourTones110, v110, lists, 110));
  ASSERT_EQ(lists.ColorTones.size(), 2u);
  EXPECT_EQ(lists.ColorTones[0].Text, u"暗灰"_s);
  EXPECT_EQ(lists.ColorTones[0].Depth.GetValue(), 100000);
  EXPECT_EQ(lists.ColorTones[1].Text, u"白"_s);
  EXPECT_TRUE(lists.ColorTones[1].Depth.IsNoValue());
  EXPECT_EQ(SectionWarnings(), QStringList{u"色調_コードは必須です"_s});

  // After 1.10 the colour name is the text; a state alone is not enough.
  lists = {};
  // The first tone carries only the 1.10 child 色調_状態, so in this form it counts as having no name
  // and is dropped.
  const QString v210 = Section(u"色調"_s, {{u"色調_下端深度"_s, u"1.00"_s}, {u"色調_状態"_s, u"暗灰"_s}}) +
                       Section(u"色調"_s, {{u"色調_下端深度"_s, u"3.00"_s}, {u"色調_色調名"_s, u"淡緑灰"_s}});
  EXPECT_FALSE(ReadSection(&ReadColourTones, v210, lists, 210));
  ASSERT_EQ(lists.ColorTones.size(), 1u);
  EXPECT_EQ(lists.ColorTones[0].Text, u"淡緑灰"_s);
  // Only the warning of the second read is expected, without the one from the 1.10 read above.
  EXPECT_EQ(SectionWarnings(), QStringList{u"色調_色調名は必須です"_s});
}

// ---- observation remarks and frame lines --------------------------------------------------------

TEST(BedObservationRemarks, TheRemarkTextIsRequiredUpTo201Only) {
  // The first remark has no text element, the second is complete.
  const QString remarks =
      Section(u"観察記事"_s, {{u"観察記事_上端深度"_s, u"0.00"_s}, {u"観察記事_下端深度"_s, u"3.50"_s}}) +
      Section(
          u"観察記事"_s,
          {{u"観察記事_上端深度"_s, u"3.50"_s}, {u"観察記事_下端深度"_s, u"5.00"_s}, {u"観察記事_記事"_s, u"砂"_s}});
  // 201 and 210 stand on either side of the change: 2.01 is the last version here that warns about
  // the missing text.
  for (const int version : {110, 200, 201, 210, 300, 400}) {
    SCOPED_TRACE(version);
    TBoringLogDataLists lists;
    // The read succeeds in each version: a missing text gives at most a warning and the remark is
    // kept, unlike a missing depth, which drops it.
    EXPECT_TRUE(ReadSection(&ReadObservationRemarks, remarks, lists, version));
    ASSERT_EQ(lists.ObservationNotes.size(), 2u);
    // The text 0.00 is a real depth of 0, not an unset one.
    EXPECT_EQ(lists.ObservationNotes[0].UpperDepth.GetValue(), 0);
    EXPECT_EQ(lists.ObservationNotes[0].Depth.GetValue(), 350000);
    EXPECT_TRUE(lists.ObservationNotes[0].Text.isEmpty());
    EXPECT_EQ(lists.ObservationNotes[1].Text, u"砂"_s);
    EXPECT_EQ(SectionWarnings(), version <= 201 ? QStringList{u"観察記事_記事は必須です"_s} : QStringList{});
  }
  // A remark without its depth is reported and passed over.
  TBoringLogDataLists lists;
  // At version 3.00 the remark without text causes no warning, so the only one expected is that
  // for the missing upper depth.
  EXPECT_FALSE(
      ReadSection(&ReadObservationRemarks,
                  Section(u"観察記事"_s, {{u"観察記事_下端深度"_s, u"3.50"_s}, {u"観察記事_記事"_s, u"a"_s}}) + remarks,
                  lists, 300));
  EXPECT_EQ(lists.ObservationNotes.size(), 2u);
  EXPECT_EQ(SectionWarnings(), QStringList{u"観察記事_上端深度は必須です"_s});
}

TEST(BedObservationRemarks, WritersSortTheDocumentListsByDepth) {
  TBoringLogDataLists lists;
  // The deeper remark comes first so that the sort has something to do. The empty text must still
  // be written as an element.
  lists.ObservationNotes = {Range(1000000, 1200000, u"下"_s), Range(0, 350000, u""_s)};
  EXPECT_EQ(Written(&WriteObservationRemarks, lists, 300),
            (QStringList{u"観察記事(観察記事_上端深度=0.00,観察記事_下端深度=3.50,観察記事_記事=)"_s,
                         u"観察記事(観察記事_上端深度=10.00,観察記事_下端深度=12.00,観察記事_記事=下)"_s}));
  // The writer sorts the caller's list itself, not a copy. Code that holds indexes into the list
  // across a write must allow for that.
  EXPECT_EQ(lists.ObservationNotes[0].Depth.GetValue(), 350000);

  // Frame lines carry a single depth, which is also what they are sorted by.
  TBasicDepthDataObject deep, shallow;
  deep.Depth = TDepth(725500);
  shallow.Depth = TDepth(100000);
  lists.ObservationLines = {deep, shallow};
  EXPECT_EQ(
      Written(&WriteObservationFrameLines, lists, 210),
      (QStringList{u"観察記事枠線(観察記事枠線_下端深度=1.00)"_s, u"観察記事枠線(観察記事枠線_下端深度=7.26)"_s}));
  EXPECT_EQ(lists.ObservationLines[0].Depth.GetValue(), 100000);

  // Frame lines read back; one without its depth is reported.
  TBoringLogDataLists read;
  EXPECT_FALSE(ReadSection(
      &ReadObservationFrameLines,
      Element(u"観察記事枠線"_s, QString()) + Section(u"観察記事枠線"_s, {{u"観察記事枠線_下端深度"_s, u"7.26"_s}}),
      read, 210));
  ASSERT_EQ(read.ObservationLines.size(), 1u);
  // The file's two decimals give 726000. The 725500 written above therefore does not come back
  // unchanged.
  EXPECT_EQ(read.ObservationLines[0].Depth.GetValue(), 726000);
  EXPECT_EQ(SectionWarnings(), QStringList{u"観察記事枠線_下端深度は必須です"_s});
}

// ---- geological ages ---------------------------------------------------------------------------

TEST(BedGeologicalAges, OlderCodesGiveBothFormationLimits) {
  struct Case {
    int Version;
    const char16_t* Code;  // nullptr: no code element
    int OldCode;
    int Limit;
  };
  // A code of a known unit sets both limits: 1 in version 1.10 and 11100 in 2.10 both give
  // 111010000. Other codes, such as 5 or 12000, are kept with limits of 0. A missing code element
  // gives 0 for code and limits, while an empty one leaves all three unset.
  const Case cases[] = {
      {110, u"1", 1, 111010000}, {110, u"2", 2, 111020000},
      {110, u"999", 999, 0},     {110, u"5", 5, 0},
      {110, nullptr, 0, 0},      {110, u"", kNoValueInt, kNoValueInt},
      {210, u"99999", 99999, 0}, {210, u"11100", 11100, 111010000},
      {210, u"55555", 55555, 0}, {200, u"12000", 12000, 0},
      {201, nullptr, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Version) + " " + (c.Code ? QString::fromUtf16(c.Code).toStdString() : "-"));
    QString inner = Element(u"地質時代_上端深度"_s, u"0.00"_s) + Element(u"地質時代_下端深度"_s, u"5.00"_s) +
                    Element(u"地質時代_時代名"_s, u"名"_s);
    // A null code leaves the element out, while an empty string still adds an empty element. The
    // two cases expect different results.
    if (c.Code != nullptr) inner += Element(u"地質時代_コード"_s, QString::fromUtf16(c.Code));
    TBoringLogDataLists lists;
    EXPECT_TRUE(ReadSection(&ReadGeologicalAges, Element(u"地質時代"_s, inner), lists, c.Version));
    ASSERT_EQ(lists.GeologicalAges.size(), 1u);
    const TGeologicalAge& age = lists.GeologicalAges[0];
    EXPECT_EQ(age.OldCode, c.OldCode);
    EXPECT_EQ(age.FormationAgeUpper, c.Limit);
    EXPECT_EQ(age.FormationAgeLower, c.Limit);
    EXPECT_EQ(age.Name, u"名"_s);
    // The code sets formation limits only. The metamorphic ones stay unset even where the
    // formation limits become 0.
    EXPECT_TRUE(IsNoValueInt(age.MetamorphicAgeUpper));
    // A missing or unknown code is accepted without a warning.
    EXPECT_TRUE(SectionWarnings().isEmpty());
  }
}

// A 2.x code that no unit holds but that is a unit's code plus 40 is the time before that unit;
// read with an empty name it is named so, the code is kept and the limits stay 0.
TEST(BedGeologicalAges, ACodeBeforeAUnitReadsBackItsName) {
  struct Case {
    const char16_t* Code;
    const char16_t* Name;
    const char16_t* NameAfter;
  };
  // 11140 less 40 is 11100, the unit 完新世, so the empty name becomes 先完新世. 55555 less 40 is 55515,
  // which no unit holds, so its name stays empty.
  const Case cases[] = {
      {u"11140", u"", u"先完新世"},      // 完新世 11100
      {u"12040", u"", u"先第三紀"},      // 第三紀 12000, a unit without a current code
      {u"11140", u"独自名", u"独自名"},  // a name of its own stays
      {u"11100", u"", u""},              // a unit's own code is no "before"
      {u"55555", u"", u""},              // neither
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.Code).toStdString());
    TBoringLogDataLists lists;
    EXPECT_TRUE(ReadSection(&ReadGeologicalAges,
                            Section(u"地質時代"_s, {{u"地質時代_上端深度"_s, u"0.00"_s},
                                                    {u"地質時代_下端深度"_s, u"5.00"_s},
                                                    {u"地質時代_コード"_s, QString::fromUtf16(c.Code)},
                                                    {u"地質時代_時代名"_s, QString::fromUtf16(c.Name)}}),
                            lists, 210));
    ASSERT_EQ(lists.GeologicalAges.size(), 1u);
    const TGeologicalAge& age = lists.GeologicalAges[0];
    EXPECT_EQ(age.Name, QString::fromUtf16(c.NameAfter));
    // Filling in the name must not change the code, which is written back as it was read.
    EXPECT_EQ(age.OldCode, QString::fromUtf16(c.Code).toInt());
    // 11100 is left out because it is a unit's own code and gets that unit's limits, as the test
    // above shows.
    if (age.OldCode != 11100) {
      EXPECT_EQ(age.FormationAgeUpper, 0);
    }
  }

  // What the writer makes of "先完新世" under a unit the table does not hold reads back as it was.
  TBoringLogDataLists lists;
  // The code is unset, so the writer has to derive one. The limit matches no unit, which leaves
  // the name as the only source.
  lists.GeologicalAges = {Age(0, 500000, kNoValueInt, u"先完新世"_s, 123456789)};
  const QStringList written = Written(&WriteGeologicalAges, lists, 210);
  // The name moves entirely into the code: 先 followed by 完新世 becomes 11100 plus 40, and the name
  // element is left empty.
  EXPECT_EQ(
      written,
      QStringList{u"地質時代(地質時代_上端深度=0.00,地質時代_下端深度=5.00,地質時代_コード=11140,地質時代_時代名=)"_s});
  TBoringLogDataLists read;
  const TBoringVersion v210 = SectionVersion(210);
  // Written returns only text, so the same list is written once more into a node that the reader
  // can walk.
  TBedSectionContext context{lists, v210, false};
  TZrXmlNode data;
  WriteGeologicalAges(context, &data);
  TBedSectionContext readContext{read, v210, false};
  TBorElementReader reader(&data);
  ReadGeologicalAges(readContext, reader);
  ASSERT_EQ(read.GeologicalAges.size(), 1u);
  // The name element was empty, so this name can only come from the code 11140.
  EXPECT_EQ(read.GeologicalAges[0].Name, u"先完新世"_s);
}

TEST(BedGeologicalAges, NewerVersionsReadTheLimitsAndReportTheOldElements) {
  // The section mixes the old code and short name with the newer limits. It leaves out the long
  // name and the lower metamorphic limit, and gives the lower formation limit an unreadable value.
  const QString age = Section(u"地質時代"_s, {{u"地質時代_上端深度"_s, u"1.00"_s},
                                              {u"地質時代_下端深度"_s, u"2.00"_s},
                                              {u"地質時代_コード"_s, u"11100"_s},
                                              {u"地質時代_時代名"_s, u"短い名"_s},
                                              {u"地質時代_形成年代上限"_s, u"111010000"_s},
                                              {u"地質時代_形成年代下限"_s, u"x"_s},
                                              {u"地質時代_変成年代上限"_s, u"000000000"_s}});
  for (const int version : {300, 400}) {
    SCOPED_TRACE(version);
    TBoringLogDataLists lists;
    EXPECT_TRUE(ReadSection(&ReadGeologicalAges, age, lists, version));
    ASSERT_EQ(lists.GeologicalAges.size(), 1u);
    const TGeologicalAge& read = lists.GeologicalAges[0];
    // The code element is reported and its value is not taken over, so 11100 does not show up
    // here.
    EXPECT_EQ(read.OldCode, 0);
    EXPECT_TRUE(read.Name.isEmpty());  // the short name element is not read here
    EXPECT_EQ(read.FormationAgeUpper, 111010000);
    // An unreadable limit becomes unset without a warning, just as the absent lower metamorphic
    // limit does. The nine zeros of the upper one are a real 0.
    EXPECT_TRUE(IsNoValueInt(read.FormationAgeLower));
    EXPECT_EQ(read.MetamorphicAgeUpper, 0);
    EXPECT_TRUE(IsNoValueInt(read.MetamorphicAgeLower));
    // Both warnings leave the age in the list. Their order matters to this comparison: first the
    // undefined code, then the missing long name.
    EXPECT_EQ(SectionWarnings(), (QStringList{u"このバージョンにおいて地質時代_コードは定義されていません"_s,
                                              u"地質時代_地質時代名は必須です"_s}));
  }
  // Up to 2.10 the long name is not read, and the short one is not required.
  TBoringLogDataLists lists;
  EXPECT_TRUE(ReadSection(&ReadGeologicalAges,
                          Section(u"地質時代"_s, {{u"地質時代_上端深度"_s, u"1.00"_s},
                                                  {u"地質時代_下端深度"_s, u"2.00"_s},
                                                  {u"地質時代_地質時代名"_s, u"長い名"_s}}),
                          lists, 210));
  // 2.10 takes the name from 地質時代_時代名 alone, so the long name has no effect and the name stays
  // empty without a warning.
  EXPECT_TRUE(lists.GeologicalAges[0].Name.isEmpty());
  EXPECT_TRUE(SectionWarnings().isEmpty());
}

TEST(BedGeologicalAges, AnAgeWithoutItsDepthIsReportedAndTheNextOneRead) {
  // The first age lacks its upper depth and the second is complete, which shows that the reader
  // goes on after a dropped item.
  const QString ages =
      Section(u"地質時代"_s, {{u"地質時代_下端深度"_s, u"2.00"_s}, {u"地質時代_地質時代名"_s, u"a"_s}}) +
      Section(u"地質時代"_s, {{u"地質時代_上端深度"_s, u"2.00"_s},
                              {u"地質時代_下端深度"_s, u"4.00"_s},
                              {u"地質時代_地質時代名"_s, u"b"_s}});
  TBoringLogDataLists lists;
  EXPECT_FALSE(ReadSection(&ReadGeologicalAges, ages, lists, 400));
  ASSERT_EQ(lists.GeologicalAges.size(), 1u);
  EXPECT_EQ(lists.GeologicalAges[0].Name, u"b"_s);
  EXPECT_EQ(SectionWarnings(), QStringList{u"地質時代_上端深度は必須です"_s});
}

TEST(BedGeologicalAges, EachVersionWritesItsCodeOrItsLimits) {
  struct Case {
    TGeologicalAge Item;
    int Version;
    const char16_t* Expected;
  };
  // Each case has the same depths, so the expected texts hold only what follows them.
  const QString head = u"地質時代(地質時代_上端深度=0.00,地質時代_下端深度=5.00,"_s;
  // For 1.10 the code comes from the upper limit: 111010000 gives 001, 111020000 gives 002, and
  // others give 999. With 111000000 the item's own name even gives way to 第四紀. In 2.x the code is
  // derived only when OldCode is unset, so 111010000 then gives 11100, while an OldCode of 0
  // counts as set and is written as 00000. For 3.00 the limits are written instead, 0 as nine
  // zeros and unset ones as empty elements.
  const Case cases[] = {
      {Age(0, 500000, 0, u"独自"_s, 0), 110, u"地質時代_コード=999,地質時代_時代名=独自)"},
      {Age(0, 500000, 0, u"独自"_s, 111010000), 110, u"地質時代_コード=001,地質時代_時代名=独自)"},
      {Age(0, 500000, 0, u"独自"_s, 111020000), 110, u"地質時代_コード=002,地質時代_時代名=独自)"},
      {Age(0, 500000, 0, u"独自"_s, 111000000), 110, u"地質時代_コード=999,地質時代_時代名=第四紀)"},
      // A code read from a 2.x file is written as read, whatever the limits say now.
      {Age(0, 500000, 11200, u"名"_s, 111010000), 210, u"地質時代_コード=11200,地質時代_時代名=名)"},
      {Age(0, 500000, kNoValueInt, u"名"_s, kNoValueInt), 210, u"地質時代_コード=,地質時代_時代名=名)"},
      {Age(0, 500000, kNoValueInt, u"名"_s, 111010000), 201, u"地質時代_コード=11100,地質時代_時代名=名)"},
      {Age(0, 500000, 0, u"名"_s, 111010000), 200, u"地質時代_コード=00000,地質時代_時代名=名)"},
      {Age(0, 500000, 0, u"名"_s, 0), 300,
       u"地質時代_地質時代名=名,地質時代_形成年代上限=000000000,地質時代_形成年代下限=,地質時代_変成年代上限=,"
       u"地質時代_変成年代下限=)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.Expected).toStdString());
    TBoringLogDataLists lists;
    lists.GeologicalAges = {c.Item};
    EXPECT_EQ(Written(&WriteGeologicalAges, lists, c.Version), QStringList{head + QString::fromUtf16(c.Expected)});
  }
  // Ages are written in depth order, and the document's list is left so.
  TBoringLogDataLists lists;
  // The deeper age comes first, so the order found after the write is the writer's work.
  lists.GeologicalAges = {Age(500000, 900000, 0, u"下"_s, 0), Age(0, 500000, 0, u"上"_s, 0)};
  const QStringList written = Written(&WriteGeologicalAges, lists, 400);
  ASSERT_EQ(written.size(), 2);
  // The comma ends the name element, so this matches the whole name and not part of a longer one.
  EXPECT_TRUE(written[0].contains(u"=上,"_s));
  EXPECT_EQ(lists.GeologicalAges[0].Name, u"上"_s);
}

// ---- formations ---------------------------------------------------------------------------------

TEST(BedFormations, TheNameIsRequiredUpTo201AndTheItemKeptWithoutIt) {
  struct Case {
    int Version;
    const char16_t* Section;
    const char16_t* NameElement;
    bool Warn;
  };
  // 1.10 has a section and name element of its own. The later versions share theirs and differ
  // only in whether a missing name is reported, with the change between 2.01 and 2.10.
  const Case cases[] = {{110, u"地層区分", u"地層区分_地層名", true},
                        {201, u"地層岩体区分", u"地層岩体区分_地層岩体名", true},
                        {210, u"地層岩体区分", u"地層岩体区分_地層岩体名", false},
                        {400, u"地層岩体区分", u"地層岩体区分_地層岩体名", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Version);
    const QString s = QString::fromUtf16(c.Section);
    // The first formation has no name element, the second is complete. The depth elements take the
    // section name as their prefix, so one expression serves all versions.
    const QString formations = Section(s, {{s + u"_上端深度"_s, u"0.00"_s}, {s + u"_下端深度"_s, u"2.15"_s}}) +
                               Section(s, {{s + u"_上端深度"_s, u"2.15"_s},
                                           {s + u"_下端深度"_s, u"26.50"_s},
                                           {QString::fromUtf16(c.NameElement), u"鳥帽子岳火山岩類"_s}}) +
                               // the other version's section name is not read
                               Section(c.Version == 110 ? u"地層岩体区分"_s : u"地層区分"_s, {});
    TBoringLogDataLists lists;
    // The last section has no children at all. Were it read, its missing depths would be reported
    // and the result would be false.
    EXPECT_TRUE(ReadSection(&ReadFormations, formations, lists, c.Version));
    ASSERT_EQ(lists.Formations.size(), 2u);
    // The nameless formation is kept with an empty text, also in the versions that warn about it.
    EXPECT_TRUE(lists.Formations[0].Text.isEmpty());
    EXPECT_EQ(lists.Formations[1].UpperDepth.GetValue(), 215000);
    EXPECT_EQ(lists.Formations[1].Depth.GetValue(), 2650000);
    EXPECT_EQ(lists.Formations[1].Text, u"鳥帽子岳火山岩類"_s);
    EXPECT_EQ(SectionWarnings(),
              c.Warn ? QStringList{QString::fromUtf16(c.NameElement) + u"は必須です"_s} : QStringList{});

    // Written back sorted by depth under the version's names.
    std::swap(lists.Formations[0], lists.Formations[1]);
    // The swap before this puts the deeper formation first, so the writer has to sort. The
    // formation without a name gets an empty name element, so when read again it no longer counts
    // as missing its name.
    EXPECT_EQ(Written(&WriteFormations, lists, c.Version),
              (QStringList{s + u'(' + s + u"_上端深度=0.00,"_s + s + u"_下端深度=2.15,"_s +
                               QString::fromUtf16(c.NameElement) + u"=)"_s,
                           s + u'(' + s + u"_上端深度=2.15,"_s + s + u"_下端深度=26.50,"_s +
                               QString::fromUtf16(c.NameElement) + u"=鳥帽子岳火山岩類)"_s}));
  }
  // A missing depth, unlike a missing name, drops the formation and makes the read return false.
  TBoringLogDataLists lists;
  EXPECT_FALSE(
      ReadSection(&ReadFormations, Section(u"地層岩体区分"_s, {{u"地層岩体区分_上端深度"_s, u"0.00"_s}}), lists, 300));
  EXPECT_TRUE(lists.Formations.empty());
  EXPECT_EQ(SectionWarnings(), QStringList{u"地層岩体区分_下端深度は必須です"_s});
}

// ---- remarks and free information ----------------------------------------------------------------

TEST(BedRemarks, AnIncompleteRemarkIsReportedAndTheFollowingOnesRead) {
  // The first remark has an empty title, the second no title element, and the third an unreadable
  // upper depth and an empty content. Only the second is incomplete, since the elements must be
  // present but may be empty.
  const QString remarks =
      Remark(u""_s, u"1.00"_s, u"2.00"_s, u"内容"_s) +
      Section(u"備考"_s,
              {{u"備考_上端深度"_s, u"2.00"_s}, {u"備考_下端深度"_s, u"3.00"_s}, {u"備考_備考内容"_s, u"x"_s}}) +
      Remark(u"題"_s, u"x"_s, u"4.00"_s, u""_s);
  TBoringLogDataLists lists;
  EXPECT_FALSE(ReadSection(&ReadRemarks, remarks, lists, 300));
  ASSERT_EQ(lists.Remarks.size(), 2u);
  EXPECT_TRUE(lists.Remarks[0].Title.isEmpty());
  EXPECT_EQ(lists.Remarks[0].Content, u"内容"_s);
  EXPECT_EQ(lists.Remarks[1].Title, u"題"_s);
  // The unreadable depth becomes an unset one and the remark stays in the list.
  EXPECT_TRUE(lists.Remarks[1].UpperDepth.IsNoValue());
  EXPECT_EQ(SectionWarnings(), QStringList{u"備考_タイトルは必須です"_s});

  // Written in depth order, the list left sorted, an unset depth as an empty element.
  EXPECT_EQ(Written(&WriteRemarks, lists, 300),
            (QStringList{u"備考(備考_タイトル=,備考_上端深度=1.00,備考_下端深度=2.00,備考_備考内容=内容)"_s,
                         u"備考(備考_タイトル=題,備考_上端深度=,備考_下端深度=4.00,備考_備考内容=)"_s}));
  std::swap(lists.Remarks[0], lists.Remarks[1]);
  // The text is not needed here. The call is made for its effect on the swapped list, which must
  // be back in depth order afterwards.
  Written(&WriteRemarks, lists, 300);
  EXPECT_EQ(lists.Remarks[0].Content, u"内容"_s);
}

TEST(BedRemarks, FreeInformationKeepsEveryTextInOrder) {
  TBoringLogDataLists lists;
  // The 色調 element between the free texts belongs to another section and must neither end the
  // reading nor add an entry. The empty free text does count as one.
  EXPECT_TRUE(ReadSection(&ReadFreeInfo,
                          Element(u"フリー情報"_s, u"[表示縮尺：100]"_s) + Element(u"フリー情報"_s, QString()) +
                              Element(u"色調"_s, QString()) + Element(u"フリー情報"_s, u"後"_s),
                          lists, 400));
  EXPECT_EQ(lists.FreeInfos, (QStringList{u"[表示縮尺：100]"_s, QString(), u"後"_s}));

  // The frame writes them last, one element each, the empty one included.
  lists.Remarks = {};
  TRemark remark;
  remark.Title = u"題"_s;
  lists.Remarks = {remark};
  TZrXmlNode root;
  // The order between sections is decided by the frame, so this goes through WriteBedData and not
  // through a single writer.
  WriteBedData(&root, lists, SectionVersion(400), false);
  const QStringList names = ChildNamesOf(root.Children.front().get());
  // Stops the test before the start index below could become negative.
  ASSERT_GE(names.size(), 4);
  // The list holds one remark and three free texts, so the last four names are fixed by its
  // content.
  EXPECT_EQ(names.mid(names.size() - 4), (QStringList{u"備考"_s, u"フリー情報"_s, u"フリー情報"_s, u"フリー情報"_s}));
}

// 1.10 has no remarks: they are neither read nor written, while free texts are.
TEST(BedRemarks, Version110LeavesRemarksOutAndKeepsFreeInformation) {
  TDataSnippet snippet(Remark(u"題"_s, u"1.00"_s, u"2.00"_s, u"内容"_s) + Element(u"フリー情報"_s, u"自由"_s));
  TBoringLogDataLists lists;
  ReadBedData(snippet.Data(), lists, SectionVersion(110), false);
  EXPECT_TRUE(lists.Remarks.empty());
  EXPECT_EQ(lists.FreeInfos, QStringList{u"自由"_s});

  TRemark remark;
  // The list gets a remark before writing, so its absence from the output is due to the version
  // and not to an empty list. The free text is still there from the read above.
  lists.Remarks = {remark};
  TZrXmlNode root;
  WriteBedData(&root, lists, SectionVersion(110), false);
  const QStringList names = ChildNamesOf(root.Children.front().get());
  EXPECT_FALSE(names.contains(u"備考"_s));
  EXPECT_TRUE(names.contains(u"フリー情報"_s));

  // 2.00 reads them through the frame.
  TDataSnippet v200(Remark(u"題"_s, u"1.00"_s, u"2.00"_s, u"内容"_s));
  TBoringLogDataLists read;
  // This is the same remark as in the 1.10 read, so the version alone makes the difference.
  ReadBedData(v200.Data(), read, SectionVersion(200), false);
  EXPECT_EQ(read.Remarks.size(), 1u);
}

// ---- version gates of the frame ------------------------------------------------------------------

// Which element names each version reads through the frame: the colour form, the age name and
// code, the formation section, remarks.
TEST(BedDescriptionGates, EachVersionReadsItsOwnElementNames) {
  // The fragment holds the element names of all versions side by side, each with a different text.
  // The value found in the lists therefore tells which element was read.
  const QString children = Section(u"色調"_s, {{u"色調_下端深度"_s, u"1.00"_s},
                                               {u"色調_状態"_s, u"状態"_s},
                                               {u"色調_コード"_s, u"1"_s},
                                               {u"色調_色調名"_s, u"色調名"_s}}) +
                           Section(u"地質時代"_s, {{u"地質時代_上端深度"_s, u"0.00"_s},
                                                   {u"地質時代_下端深度"_s, u"1.00"_s},
                                                   {u"地質時代_コード"_s, u"00001"_s},
                                                   {u"地質時代_時代名"_s, u"短"_s},
                                                   {u"地質時代_地質時代名"_s, u"長"_s},
                                                   {u"地質時代_形成年代上限"_s, u"111020000"_s}}) +
                           Section(u"地層区分"_s, {{u"地層区分_上端深度"_s, u"0.00"_s},
                                                   {u"地層区分_下端深度"_s, u"1.00"_s},
                                                   {u"地層区分_地層名"_s, u"旧"_s}}) +
                           Section(u"地層岩体区分"_s, {{u"地層岩体区分_上端深度"_s, u"0.00"_s},
                                                       {u"地層岩体区分_下端深度"_s, u"1.00"_s},
                                                       {u"地層岩体区分_地層岩体名"_s, u"新"_s}}) +
                           Remark(u"題"_s, u"0.00"_s, u"1.00"_s, u"内容"_s);
  struct Case {
    int Version;
    const char16_t* Colour;
    const char16_t* AgeName;
    int AgeLimit;
    const char16_t* Formation;
    size_t Remarks;
  };
  // The age limit shows its source. In 1.10 the code 00001 is read as 1 and gives 111010000. In
  // 2.x it matches no unit and leaves 0. From 3.00 on the value comes from the limit element,
  // 111020000.
  const Case cases[] = {
      {110, u"状態", u"短", 111010000, u"旧", 0},   {200, u"色調名", u"短", 0, u"新", 1},
      {201, u"色調名", u"短", 0, u"新", 1},         {210, u"色調名", u"短", 0, u"新", 1},
      {300, u"色調名", u"長", 111020000, u"新", 1}, {400, u"色調名", u"長", 111020000, u"新", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Version);
    TDataSnippet snippet(children);
    TBoringLogDataLists lists;
    ReadBedData(snippet.Data(), lists, SectionVersion(c.Version), false);
    ASSERT_EQ(lists.ColorTones.size(), 1u);
    EXPECT_EQ(lists.ColorTones[0].Text, QString::fromUtf16(c.Colour));
    ASSERT_EQ(lists.GeologicalAges.size(), 1u);
    EXPECT_EQ(lists.GeologicalAges[0].Name, QString::fromUtf16(c.AgeName));
    EXPECT_EQ(lists.GeologicalAges[0].FormationAgeUpper, c.AgeLimit);
    // Two formation sections are present, but each version reads only the one under its own name.
    ASSERT_EQ(lists.Formations.size(), 1u);
    EXPECT_EQ(lists.Formations[0].Text, QString::fromUtf16(c.Formation));
    EXPECT_EQ(lists.Remarks.size(), c.Remarks);
  }
}

// Which section and child names each version writes through the frame.
TEST(BedDescriptionGates, EachVersionWritesItsOwnElementNames) {
  struct Case {
    int Version;
    const char16_t* Expected;
  };
  // The texts hold names only, in the order written, so a section or child that moves, disappears
  // or is added makes the comparison fail. フリー情報 is a leaf, hence its empty brackets.
  const Case cases[] = {
      {110,
       u"色調(色調_下端深度,色調_状態,色調_コード) 観察記事(観察記事_上端深度,観察記事_下端深度,観察記事_記事) "
       u"観察記事枠線(観察記事枠線_下端深度) "
       u"地質時代(地質時代_上端深度,地質時代_下端深度,地質時代_コード,地質時代_時代名) "
       u"地層区分(地層区分_上端深度,地層区分_下端深度,地層区分_地層名) フリー情報()"},
      {200,
       u"色調(色調_下端深度,色調_色調名) 観察記事(観察記事_上端深度,観察記事_下端深度,観察記事_記事) "
       u"観察記事枠線(観察記事枠線_下端深度) "
       u"地質時代(地質時代_上端深度,地質時代_下端深度,地質時代_コード,地質時代_時代名) "
       u"地層岩体区分(地層岩体区分_上端深度,地層岩体区分_下端深度,地層岩体区分_地層岩体名) "
       u"備考(備考_タイトル,備考_上端深度,備考_下端深度,備考_備考内容) フリー情報()"},
      {300,
       u"色調(色調_下端深度,色調_色調名) 観察記事(観察記事_上端深度,観察記事_下端深度,観察記事_記事) "
       u"観察記事枠線(観察記事枠線_下端深度) 地質時代(地質時代_上端深度,地質時代_下端深度,地質時代_地質時代名,"
       u"地質時代_形成年代上限,地質時代_形成年代下限,地質時代_変成年代上限,地質時代_変成年代下限) "
       u"地層岩体区分(地層岩体区分_上端深度,地層岩体区分_下端深度,地層岩体区分_地層岩体名) "
       u"備考(備考_タイトル,備考_上端深度,備考_下端深度,備考_備考内容) フリー情報()"},
  };
  // The frame may write other sections too. Only these names are compared, so a new description
  // section has to be added here to be checked.
  const QStringList own = {u"色調"_s,     u"観察記事"_s,     u"観察記事枠線"_s, u"地質時代"_s,
                           u"地層区分"_s, u"地層岩体区分"_s, u"備考"_s,         u"フリー情報"_s};
  for (const Case& c : cases) {
    // Each case also runs for a later version with the same names: 2.10 with 2.00, and 4.00 with
    // 3.00. 1.10 has no such partner and is simply run again.
    for (const int version : {c.Version, c.Version == 200 ? 210 : c.Version == 300 ? 400 : 110}) {
      SCOPED_TRACE(version);
      TBoringLogDataLists lists;
      // Each list needs at least one item for its section to appear. Default items are enough,
      // because an unset value still gives its element and only names are compared.
      lists.ColorTones = {TDepthTextObject()};
      lists.ObservationNotes = {Range(0, 100000, u"a"_s)};
      lists.ObservationLines = {TBasicDepthDataObject()};
      lists.GeologicalAges = {TGeologicalAge()};
      lists.Formations = {Range(0, 100000, u"f"_s)};
      lists.Remarks = {TRemark()};
      lists.FreeInfos = {u"free"_s};
      TZrXmlNode root;
      WriteBedData(&root, lists, SectionVersion(version), false);
      QStringList written;
      for (const TZrXmlNodePtr& section : root.Children.front()->Children) {
        // ChildNamesOf gives the children in tree order, so the order inside a section is checked
        // as well.
        if (own.contains(section->Name))
          written << section->Name + u'(' + ChildNamesOf(section.get()).join(u',') + u')';
      }
      EXPECT_EQ(written.join(u' '), QString::fromUtf16(c.Expected));
    }
  }
}
