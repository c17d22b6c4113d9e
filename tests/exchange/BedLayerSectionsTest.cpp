// The layer sections in their four forms: which section and element names each version reads
// and writes, the values taken and written, incomplete elements, repeated empty layers, rock
// groups with their OWNER tags, and the correction of metamorphic rock codes.
#include <gtest/gtest.h>

#include "BedSectionTestSupport.h"
#include "Bedioreaddata_layers.h"
#include "Bediowritedata.h"
#include "Bediowritedata_layers.h"
#include "Boriohelper.h"
#include "Rocksoil.h"
#include "ZrTestSupport.h"
#include "Zrerror.h"
#include "Zrxmldata.h"

using namespace Qt::StringLiterals;

namespace {

using TLayerReader = bool (*)(TBedSectionContext& context, TBorElementReader& data);

// Builds one 1.10 layer with the first classification alone. The second name and code are left
// out, which the 1.10 reader accepts without a warning. The arguments go into the markup
// unescaped, so they must not hold characters such as < or &.
QString GeologicalDivision(const QString& depth, const QString& name, const QString& code) {
  return u"<地質区分><地質区分_深度>"_s + depth + u"</地質区分_深度><地質区分_地質名称1>"_s + name +
         u"</地質区分_地質名称1><地質区分_地質コード1>"_s + code + u"</地質区分_地質コード1></地質区分>"_s;
}

// Builds one 2.x layer. The second classification is present but empty, because version 2.00 warns
// about each of those three elements when it is missing. With them in place the same text reads
// without warnings under every 2.x version.
QString SoilRockType(const QString& depth, const QString& name, const QString& symbol, const QString& code) {
  return u"<土質岩種区分><土質岩種区分_下端深度>"_s + depth +
         u"</土質岩種区分_下端深度><土質岩種区分_土質岩種区分1>"_s + name +
         u"</土質岩種区分_土質岩種区分1><土質岩種区分_土質岩種記号1>"_s + symbol +
         u"</土質岩種区分_土質岩種記号1><土質岩種区分_分類コード1>"_s + code +
         u"</土質岩種区分_分類コード1><土質岩種区分_土質岩種区分2></土質岩種区分_土質岩種区分2>"
         u"<土質岩種区分_土質岩種記号2></土質岩種区分_土質岩種記号2><土質岩種区分_分類コード2></"
         u"土質岩種区分_分類コード2>"
         u"</土質岩種区分>"_s;
}

// A layer of the 3.00 form (prefix 岩石土区分) or the 4.00 form, with one rock group of one
// entry whose rock code is given.
QString RockSoilLayer(bool v400, const QString& depth, const QString& name, const QString& rock) {
  // The forms differ in the prefix and in the name element. In 3.00 the name is 岩石土区分_岩石土名, while
  // in 4.00 the section name is repeated after the underscore: 工学的地質区分名現場土質名_工学的地質区分名現場土質名. The
  // other children share their suffixes, so one builder serves both.
  const QString s = v400 ? u"工学的地質区分名現場土質名"_s : u"岩石土区分"_s;
  const QString p = s + u'_';
  const QString nameElement = v400 ? p + s : p + u"岩石土名"_s;
  auto element = [](const QString& n, const QString& text) { return u'<' + n + u'>' + text + u"</"_s + n + u'>'; };
  // The symbol element and the other three code elements of the entry are left out; the readers
  // take such a layer as complete. Callers that cut a child out again match the exact text built
  // here, value included.
  return u'<' + s + u'>' + element(p + u"下端深度"_s, depth) + element(nameElement, name) +
         element(p + u"岩石群"_s, element(p + u"岩石群コード"_s, u"1"_s) +
                                      element(p + u"岩石土コード"_s, element(p + u"岩石"_s, rock))) +
         u"</"_s + s + u'>';
}

// One layer of every form, at 1, 2, 3 and 4 m.
QString AllLayerForms() {
  // Each form has its own depth, so the depth of the layer that was read tells which form the
  // reader took.
  return GeologicalDivision(u"1.00"_s, u"砂"_s, u"00010"_s) + SoilRockType(u"2.00"_s, u"砂"_s, u"S"_s, u"02100"_s) +
         RockSoilLayer(false, u"3.00"_s, u"砂岩"_s, u"532100000"_s) +
         RockSoilLayer(true, u"4.00"_s, u"砂岩"_s, u"532100000"_s);
}

// Depths are integers of 100000 to the metre, so 123456 is 1.23456 m. The name goes to the layer
// itself, not to Division, which stays at its defaults. With no entries the layer still carries
// one empty list, which is not the same as having no list: a layer without lists is written
// without a group element.
TRockSoil LayerWithList(int depth, const QString& name, int kind, std::vector<TRockClassEntry> entries) {
  TRockSoil layer;
  layer.Depth = TDepth(depth);
  layer.Name = name;
  TRockClassList list;
  list.Kind = kind;
  for (const TRockClassEntry& entry : entries) list.AddEntry(entry);
  layer.AddRockClassList(list);
  return layer;
}

// The one tag applies to the four codes that hold a value. Zero counts as a value and keeps the
// tag; an argument of kNoValueInt gives an unset code tagged kTagOther, whatever tag was passed.
TRockClassEntry Entry(int rockForm, int rock, int metamorphicForm, int metamorphic, int tag = kTagUser) {
  TRockClassEntry entry;
  auto code = [tag](int value) {
    return value == kNoValueInt ? TTaggedInt(kNoValueInt, kTagOther) : TTaggedInt(value, tag);
  };
  entry.RockForm = code(rockForm);
  entry.Rock = code(rock);
  entry.MetamorphicRockForm = code(metamorphicForm);
  entry.MetamorphicRock = code(metamorphic);
  return entry;
}

// Writes the layer list through the frame and gives the compact texts of コア情報's children.
QStringList WrittenLayers(std::vector<TRockSoil> layers, int version, bool extended) {
  // The layers are taken by value and moved into the lists, because writing sorts and prunes the
  // list it is given. Callers can therefore pass the same layer again for the next version.
  TBoringLogDataLists lists;
  lists.RockSoils = std::move(layers);
  TZrXmlNode root;
  WriteBedData(&root, lists, SectionVersion(version), extended);
  QStringList written;
  const QStringList forms = {u"地質区分("_s, u"土質岩種区分("_s, u"岩石土区分("_s, u"工学的地質区分名現場土質名("_s};
  // The frame puts one element under the root, and the sections are its children, so the first
  // child is the one to list.
  for (const QString& text : CompactChildren(root.Children.front().get())) {
    // The opening bracket is part of the pattern: it follows the complete element name, so a
    // longer name that merely starts the same way does not match. Elements of other sections,
    // which the frame may also write, are dropped here.
    for (const QString& form : forms) {
      if (text.startsWith(form)) written << text;
    }
  }
  return written;
}

}  // namespace

// ---- version gates ---------------------------------------------------------------------------

TEST(BedLayerSections, EachVersionReadsOnlyItsOwnLayerForm) {
  struct Case {
    int Version;
    int Depth;  // the form's layer depth, 0 for none
  };
  // 1.20 stands for a version without a layer form: reading still succeeds and leaves the list
  // empty. For the others the depth names the form, so 2.01 and 2.10 must give the 2 m layer just
  // as 2.00 does.
  const Case cases[] = {{110, 100000}, {200, 200000}, {201, 200000}, {210, 200000},
                        {300, 300000}, {400, 400000}, {120, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Version);
    TDataSnippet snippet(AllLayerForms());
    ASSERT_TRUE(snippet.Ok());
    TBoringLogDataLists lists;
    // The snippet holds the layers of every form at once, so success here also shows that elements
    // of another version's form are skipped and do not count as errors.
    EXPECT_TRUE(ReadBedData(snippet.Data(), lists, SectionVersion(c.Version), false));
    if (c.Depth == 0) {
      EXPECT_TRUE(lists.RockSoils.empty());
    } else {
      ASSERT_EQ(lists.RockSoils.size(), 1u);
      EXPECT_EQ(lists.RockSoils[0].Depth.GetValue(), c.Depth);
    }
  }
}

TEST(BedLayerSections, EachVersionWritesItsOwnLayerFormWithEveryElement) {
  // The layer is filled twice over because the forms draw on different fields: 1.10 and 2.x write
  // Division, while 3.00 and 4.00 write Name, Symbol and the rock-class list. The depth of 1.23456
  // m comes out as 1.23 in each of them.
  TRockSoil layer = LayerWithList(123456, u"砂岩"_s, 1, {Entry(kNoValueInt, 532100000, kNoValueInt, kNoValueInt)});
  layer.Symbol = u"Ss"_s;
  layer.Division.Name[0] = u"砂岩"_s;
  layer.Division.Symbol[0] = u"Ss"_s;
  // Classification codes are padded to five digits, so 123 is written as 00123; the rock codes of
  // the later forms have nine. The user tag does not show in the expected texts, since OWNER is
  // written in the extended form only.
  layer.Division.Code[0] = TTaggedInt(123, kTagUser);
  struct Case {
    int Version;
    const char16_t* Expected;
  };
  // Unset values are not skipped: the empty second classification and the three unset codes of the
  // entry appear as empty elements, in the fixed order of the form.
  const Case cases[] = {
      {110,
       u"地質区分(地質区分_深度=1.23,地質区分_地質名称1=砂岩,地質区分_地質コード1=00123,地質区分_地質名称2=,"
       u"地質区分_地質コード2=)"},
      {200,
       u"土質岩種区分(土質岩種区分_下端深度=1.23,土質岩種区分_土質岩種区分1=砂岩,土質岩種区分_土質岩種記号1=Ss,"
       u"土質岩種区分_分類コード1=00123,土質岩種区分_土質岩種区分2=,土質岩種区分_土質岩種記号2=,"
       u"土質岩種区分_分類コード2=)"},
      {300,
       u"岩石土区分(岩石土区分_下端深度=1.23,岩石土区分_岩石土名=砂岩,岩石土区分_岩石土記号=Ss,"
       u"岩石土区分_岩石群(岩石土区分_岩石群コード=1,岩石土区分_岩石土コード(岩石土区分_岩相=,"
       u"岩石土区分_岩石=532100000,岩石土区分_変成岩岩相=,岩石土区分_変成岩岩石=)))"},
      {400,
       u"工学的地質区分名現場土質名(工学的地質区分名現場土質名_下端深度=1.23,"
       u"工学的地質区分名現場土質名_工学的地質区分名現場土質名=砂岩,"
       u"工学的地質区分名現場土質名_工学的地質区分名現場土質名記号=Ss,"
       u"工学的地質区分名現場土質名_岩石群(工学的地質区分名現場土質名_岩石群コード=1,"
       u"工学的地質区分名現場土質名_岩石土コード(工学的地質区分名現場土質名_岩相=,"
       u"工学的地質区分名現場土質名_岩石=532100000,工学的地質区分名現場土質名_変成岩岩相=,"
       u"工学的地質区分名現場土質名_変成岩岩石=)))"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Version);
    EXPECT_EQ(WrittenLayers({layer}, c.Version, false), QStringList{QString::fromUtf16(c.Expected)});
  }
  // 2.01 and 2.10 write the 2.00 form; a version without a layer form writes none.
  EXPECT_EQ(WrittenLayers({layer}, 201, false), WrittenLayers({layer}, 200, false));
  EXPECT_EQ(WrittenLayers({layer}, 210, false), WrittenLayers({layer}, 200, false));
  EXPECT_TRUE(WrittenLayers({layer}, 120, false).isEmpty());
}

TEST(BedLayerSections, AnEmptySectionGivesTheWarningOfItsVersion) {
  struct Case {
    int Version;
    const char16_t* Warning;
  };
  // The wording belongs to the reader, not to the element name: the 3.00 reader looks for 岩石土区分
  // but reports with the same text as the 2.x reader.
  const Case cases[] = {{110, u"地質区分がありません"},
                        {200, u"土質岩種区分がありません"},
                        {210, u"土質岩種区分がありません"},
                        {300, u"土質岩種区分がありません"},
                        {400, u"工学的地質区分名現場土質名がありません"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Version);
    TBoringLogDataLists lists;
    // The readers are called directly, without the version dispatch of ReadBedData, so the choice
    // made here has to agree with the version given to the section.
    TLayerReader reader = c.Version == 110   ? &ReadGeologicalDivisions
                               : c.Version < 300  ? &ReadSoilRockTypes
                               : c.Version == 300 ? &ReadRockSoilDivisions
                                                  : &ReadEngineeringGeologyNames;
    // The section holds only an element of another kind. Finding no layer is a warning and not a
    // failure, so the reader still returns true.
    EXPECT_TRUE(ReadSection(reader, u"<色調/>"_s, lists, c.Version));
    EXPECT_TRUE(lists.RockSoils.empty());
    EXPECT_EQ(SectionWarnings(), QStringList{QString::fromUtf16(c.Warning)});
  }
}

// ---- 1.10 and 2.x ------------------------------------------------------------------------

TEST(BedLayerSections, OlderFormsReadTheDivisionAsTheFileHoldsIt) {
  TBoringLogDataLists lists;
  // No second classification; a code that is not an integer is unset and keeps its tag.
  EXPECT_TRUE(ReadSection(&ReadGeologicalDivisions, GeologicalDivision(u"2.5"_s, u"砂"_s, u"12a"_s), lists, 110));
  ASSERT_EQ(lists.RockSoils.size(), 1u);
  // This reference points into the list and is dead once lists is reset below; the second half of
  // the test binds a new one.
  const TRockSoilDivision& d110 = lists.RockSoils[0].Division;
  EXPECT_EQ(lists.RockSoils[0].Depth.GetValue(), 250000);
  EXPECT_EQ(d110.Name[0], u"砂"_s);
  EXPECT_TRUE(d110.Code[0].IsNoValue());
  EXPECT_TRUE(d110.Name[1].isEmpty());
  EXPECT_TRUE(d110.Code[1].IsNoValue());
  // Without an OWNER attribute a classification code is tagged kTagAuto, even when its text cannot
  // be read as a number. The codes of the rock groups follow another rule, where a missing OWNER
  // gives kTagUser.
  EXPECT_EQ(d110.Code[0].GetTag(), kTagAuto);

  lists = {};
  // An alternation with both classifications filled. The leading zeros of the codes carry no
  // meaning for the number: 09500 is read as decimal 9500 and 01003 as 1003.
  const QString alternation =
      u"<土質岩種区分><土質岩種区分_下端深度>3.2</土質岩種区分_下端深度><土質岩種区分_土質岩種区分1>埋土</"
      u"土質岩種区分_土質岩種区分1>"
      u"<土質岩種区分_土質岩種記号1>FI</土質岩種区分_土質岩種記号1><土質岩種区分_分類コード1 "
      u"OWNER=\"USER\">09500</土質岩種区分_分類コード1>"
      u"<土質岩種区分_土質岩種区分2>砂混り礫質土</土質岩種区分_土質岩種区分2><土質岩種区分_土質岩種記号2>GF-S</"
      u"土質岩種区分_土質岩種記号2>"
      u"<土質岩種区分_分類コード2>01003</土質岩種区分_分類コード2></土質岩種区分>"_s;
  EXPECT_TRUE(ReadSection(&ReadSoilRockTypes, alternation, lists, 210));
  ASSERT_EQ(lists.RockSoils.size(), 1u);
  const TRockSoilDivision& d210 = lists.RockSoils[0].Division;
  EXPECT_EQ(lists.RockSoils[0].Depth.GetValue(), 320000);
  EXPECT_EQ(d210.Name[0], u"埋土"_s);
  EXPECT_EQ(d210.Symbol[0], u"FI"_s);
  EXPECT_EQ(d210.Code[0].GetValue(), 9500);
  EXPECT_EQ(d210.Name[1], u"砂混り礫質土"_s);
  EXPECT_EQ(d210.Symbol[1], u"GF-S"_s);
  EXPECT_EQ(d210.Code[1].GetValue(), 1003);
  EXPECT_TRUE(SectionWarnings().isEmpty());
}

TEST(BedLayerSections, Version200WarnsMissingOptionalChildrenAndStillReadsTheLayer) {
  // Holds just the depth, the first name and the first code. The four children left out are the
  // optional ones, which version 2.00 alone reports.
  const QString bare =
      u"<土質岩種区分><土質岩種区分_下端深度>5.00</土質岩種区分_下端深度><土質岩種区分_土質岩種区分1>砂</"
      u"土質岩種区分_土質岩種区分1>"
      u"<土質岩種区分_分類コード1>02100</土質岩種区分_分類コード1></土質岩種区分>"_s;
  // The order is that of the elements in the form, not of severity or name, and the comparison
  // below depends on it.
  const QStringList v200Warnings = {u"土質岩種区分_土質岩種記号1は必須です"_s,
                                    u"土質岩種区分_土質岩種区分2は必須です"_s,
                                    u"土質岩種区分_土質岩種記号2は必須です"_s, u"土質岩種区分_分類コード2は必須です"_s};
  for (const int version : {200, 201, 210}) {
    SCOPED_TRACE(version);
    TBoringLogDataLists lists;
    // The second layer gets a depth of its own so that two distinct layers are read. Under 2.00
    // each layer reports its own four missing children, giving eight warnings; under 2.01 and 2.10
    // there are none. The result is true in either case, as these warnings do not make a layer
    // incomplete.
    QString deeper = bare;
    deeper.replace(u"5.00"_s, u"6.00"_s);
    EXPECT_TRUE(ReadSection(&ReadSoilRockTypes, bare + deeper, lists, version));
    EXPECT_EQ(lists.RockSoils.size(), 2u);
    EXPECT_EQ(SectionWarnings(), version == 200 ? v200Warnings + v200Warnings : QStringList{});
  }
}

// An incomplete section element is reported and passed over; the elements after it are read
// and the end of the section is reached (its warning when nothing was read).
TEST(BedLayerSections, AnIncompleteElementIsReportedAndTheRestOfTheSectionIsRead) {
  struct Case {
    int Version;
    QString Good1, Broken, Good2;
    const char16_t* Warning;
  };
  // Each broken element is a complete one with a single required child cut out. The replaced text
  // must match the builder's output exactly; otherwise nothing is removed, the element stays
  // complete and the case fails with three layers.
  QString brokenRockSoil = RockSoilLayer(false, u"2.00"_s, u"泥岩"_s, u"532100000"_s);
  brokenRockSoil.replace(u"<岩石土区分_岩石土名>泥岩</岩石土区分_岩石土名>"_s, QString());
  QString brokenEngineering = RockSoilLayer(true, u"2.00"_s, u"泥岩"_s, u"532100000"_s);
  brokenEngineering.replace(u"<工学的地質区分名現場土質名_下端深度>2.00</工学的地質区分名現場土質名_下端深度>"_s,
                            QString());
  QString broken210 = SoilRockType(u"2.00"_s, u"泥"_s, u"M"_s, u"02100"_s);
  broken210.replace(u"<土質岩種区分_下端深度>2.00</土質岩種区分_下端深度>"_s, QString());
  QString broken110 = GeologicalDivision(u"2.00"_s, u"泥"_s, u"00010"_s);
  broken110.replace(u"<地質区分_地質コード1>00010</地質区分_地質コード1>"_s, QString());
  // The broken element stands between two good ones at 1 m and 3 m, so a reader that stops at the
  // fault gives one layer, and one that keeps the faulty element gives three.
  const Case cases[] = {
      {110, GeologicalDivision(u"1.00"_s, u"砂"_s, u"00010"_s), broken110,
       GeologicalDivision(u"3.00"_s, u"礫"_s, u"00020"_s), u"地質区分_地質コード1は必須です"},
      {210, SoilRockType(u"1.00"_s, u"砂"_s, u"S"_s, u"02100"_s), broken210,
       SoilRockType(u"3.00"_s, u"礫"_s, u"G"_s, u"01100"_s), u"土質岩種区分_下端深度は必須です"},
      {300, RockSoilLayer(false, u"1.00"_s, u"砂岩"_s, u"532100000"_s), brokenRockSoil,
       RockSoilLayer(false, u"3.00"_s, u"礫岩"_s, u"532100000"_s), u"岩石土区分_岩石土名は必須です"},
      {400, RockSoilLayer(true, u"1.00"_s, u"砂岩"_s, u"532100000"_s), brokenEngineering,
       RockSoilLayer(true, u"3.00"_s, u"礫岩"_s, u"532100000"_s), u"工学的地質区分名現場土質名_下端深度は必須です"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Version);
    TDataSnippet snippet(c.Good1 + c.Broken + c.Good2);
    TBoringLogDataLists lists;
    const TBoringVersion version = SectionVersion(c.Version);
    // The context refers to the lists and holds no copy: what the reader adds appears in lists,
    // and the same context can be used again after the list is emptied.
    TBedSectionContext context{lists, version, false};
    TBorElementReader data(snippet.Data());
    TLayerReader reader = c.Version == 110   ? &ReadGeologicalDivisions
                               : c.Version == 210 ? &ReadSoilRockTypes
                               : c.Version == 300 ? &ReadRockSoilDivisions
                                                  : &ReadEngineeringGeologyNames;
    // False says that at least one element was incomplete, not that nothing was read; the two good
    // layers are in the list all the same.
    EXPECT_FALSE(reader(context, data));
    ASSERT_EQ(lists.RockSoils.size(), 2u);
    EXPECT_EQ(lists.RockSoils[0].Depth.GetValue(), 100000);
    EXPECT_EQ(lists.RockSoils[1].Depth.GetValue(), 300000);
    EXPECT_EQ(SectionWarnings(), QStringList{QString::fromUtf16(c.Warning)});

    // Alone, the incomplete element leaves the list empty and the section's warning follows.
    lists = {};
    // A fresh snippet and a fresh element reader are needed, since the first reader has already
    // run to the end of its section.
    TDataSnippet alone(c.Broken);
    TBorElementReader aloneData(alone.Data());
    EXPECT_FALSE(reader(context, aloneData));
    EXPECT_TRUE(lists.RockSoils.empty());
    // Two messages in a fixed order: first the missing child, then the section's own warning,
    // because no layer was left after the incomplete one was passed over.
    ASSERT_EQ(SectionWarnings().size(), 2);
    EXPECT_EQ(SectionWarnings()[0], QString::fromUtf16(c.Warning));
    EXPECT_TRUE(SectionWarnings()[1].endsWith(u"がありません"_s));
  }
}

TEST(BedLayerSections, AnUnnamedLayerAtTheDepthOfThePreviousOneIsDropped) {
  TBoringLogDataLists lists;
  // An unnamed layer is dropped only if its depth equals that of the layer before it. The second
  // element repeats 5.00 without a name and goes; the third has no name either but lies at 6.00
  // and stays, so two layers remain.
  EXPECT_TRUE(ReadSection(&ReadSoilRockTypes,
                          SoilRockType(u"5.00"_s, u"砂"_s, u"S"_s, u"02100"_s) +
                              SoilRockType(u"5.00"_s, u""_s, u""_s, u""_s) +
                              SoilRockType(u"6.00"_s, u""_s, u""_s, u""_s),
                          lists, 210));
  ASSERT_EQ(lists.RockSoils.size(), 2u);
  EXPECT_EQ(lists.RockSoils[0].Division.Name[0], u"砂"_s);
  EXPECT_EQ(lists.RockSoils[1].Depth.GetValue(), 600000);

  lists = {};
  // In this form the name is the layer's own and not the one in Division. The rock code of the
  // second element does not save it: with no name and a repeated depth it is dropped together with
  // its group.
  EXPECT_TRUE(ReadSection(&ReadRockSoilDivisions,
                          RockSoilLayer(false, u"5.00"_s, u"砂岩"_s, u"532100000"_s) +
                              RockSoilLayer(false, u"5.00"_s, u""_s, u"532100000"_s),
                          lists, 300));
  ASSERT_EQ(lists.RockSoils.size(), 1u);
  EXPECT_EQ(lists.RockSoils[0].Name, u"砂岩"_s);
}

TEST(BedLayerSections, OlderFormsWriteTheSecondClassificationForAnAlternationOnly) {
  // Both classifications are filled in both layers, so the written difference comes from the kind
  // of the rock-class list alone. Kind 2 marks an alternation; for kind 1 the second name, symbol
  // and code are written as empty elements although the layer holds them.
  TRockSoil layer;
  layer.Depth = TDepth(500000);
  layer.Division.Name[0] = u"砂岩"_s;
  layer.Division.Name[1] = u"泥岩"_s;
  layer.Division.Symbol[0] = u"Ss"_s;
  layer.Division.Symbol[1] = u"Ms"_s;
  layer.Division.Code[0] = TTaggedInt(20020, kTagAuto);
  layer.Division.Code[1] = TTaggedInt(20030, kTagUser);
  TRockSoil single = layer;  // no rock-class list: the writer adds one of kind 1
  TRockSoil alternation = layer;
  // No list was added to the layer, so this line relies on GetRockClassList(0) providing one.
  alternation.GetRockClassList(0)->Kind = 2;

  struct Case {
    const TRockSoil* Layer;
    int Version;
    bool Extended;
    const char16_t* Expected;
  };
  // The code elements carry OWNER only where Extended is set, as {AUTO} and {USER} show. The
  // second code of the single layer has no OWNER even then, because it is written empty.
  const Case cases[] = {
      {&single, 110, false,
       u"地質区分(地質区分_深度=5.00,地質区分_地質名称1=砂岩,地質区分_地質コード1=20020,地質区分_地質名称2=,地質区分_"
       u"地質コード2=)"},
      {&alternation, 110, false,
       u"地質区分(地質区分_深度=5.00,地質区分_地質名称1=砂岩,地質区分_地質コード1=20020,地質区分_地質名称2=泥岩,"
       u"地質区分_地質コード2=20030)"},
      {&single, 210, true,
       u"土質岩種区分(土質岩種区分_下端深度=5.00,土質岩種区分_土質岩種区分1=砂岩,土質岩種区分_土質岩種記号1=Ss,"
       u"土質岩種区分_分類コード1{AUTO}=20020,土質岩種区分_土質岩種区分2=,土質岩種区分_土質岩種記号2=,土質岩種区分_"
       u"分類コード2=)"},
      {&alternation, 210, true,
       u"土質岩種区分(土質岩種区分_下端深度=5.00,土質岩種区分_土質岩種区分1=砂岩,土質岩種区分_土質岩種記号1=Ss,"
       u"土質岩種区分_分類コード1{AUTO}=20020,土質岩種区分_土質岩種区分2=泥岩,土質岩種区分_土質岩種記号2=Ms,"
       u"土質岩種区分_分類コード2{USER}=20030)"},
      {&alternation, 210, false,
       u"土質岩種区分(土質岩種区分_下端深度=5.00,土質岩種区分_土質岩種区分1=砂岩,土質岩種区分_土質岩種記号1=Ss,"
       u"土質岩種区分_分類コード1=20020,土質岩種区分_土質岩種区分2=泥岩,土質岩種区分_土質岩種記号2=Ms,"
       u"土質岩種区分_分類コード2=20030)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.Expected).toStdString());
    TBoringLogDataLists lists;
    // The layer is copied into the lists, so whatever the writer does to them leaves the shared
    // originals unchanged for the following cases.
    lists.RockSoils = {*c.Layer};
    TZrXmlNode data;
    const TBoringVersion sectionVersion = SectionVersion(c.Version);
    TBedSectionContext context{lists, sectionVersion, c.Extended};
    if (c.Version == 110) {
      WriteGeologicalDivisions(context, &data, lists.RockSoils);
    } else {
      WriteSoilRockTypes(context, &data, lists.RockSoils);
    }
    EXPECT_EQ(CompactChildren(&data), QStringList{QString::fromUtf16(c.Expected)});
  }
  // An unset code is an empty element.
  TBoringLogDataLists lists;
  lists.RockSoils = {single};
  lists.RockSoils[0].Division.Code[0] = TTaggedInt(kNoValueInt, kTagAuto);
  TZrXmlNode data;
  const TBoringVersion sectionVersion = SectionVersion(110);
  TBedSectionContext context{lists, sectionVersion, false};
  WriteGeologicalDivisions(context, &data, lists.RockSoils);
  // The commas on both sides make the pattern match an empty value only; without the second one, a
  // code with digits would match as well.
  EXPECT_TRUE(CompactChildren(&data).front().contains(u",地質区分_地質コード1=,"_s));
}

TEST(BedLayerSections, WritingSortsTheLayersAndDropsRepeatedUnnamedOnesFromTheDocument) {
  TRockSoil unnamedHead;  // unset depth, no name: it repeats the unset start
  TRockSoil a = LayerWithList(500000, u"砂"_s, 1, {});
  TRockSoil aRepeat = LayerWithList(500000, QString(), 1, {});
  TRockSoil b = LayerWithList(300000, u"礫"_s, 1, {});
  TRockSoil unnamedOwnDepth = LayerWithList(700000, QString(), 1, {});
  for (const int version : {120, 300}) {
    SCOPED_TRACE(version);
    TBoringLogDataLists lists;
    // The order is deliberately mixed in depth: 5.00, 5.00 unnamed, unset, 3.00, 7.00. After
    // preparation 3.00, 5.00 and 7.00 remain. The unnamed layer at 7.00 stays because no other
    // layer has its depth.
    lists.RockSoils = {a, aRepeat, unnamedHead, b, unnamedOwnDepth};
    TZrXmlNode data;
    const TBoringVersion sectionVersion = SectionVersion(version);
    TBedSectionContext context{lists, sectionVersion, false};
    // A version without a layer form writes nothing, but the list is prepared all the same.
    EXPECT_EQ(WriteLayerSection(context, &data), version == 300);
    // Sorting and dropping act on the document's own list, not on a copy for output, so writing
    // changes what the caller holds afterwards.
    ASSERT_EQ(lists.RockSoils.size(), 3u);
    EXPECT_EQ(lists.RockSoils[0].Depth.GetValue(), 300000);
    EXPECT_EQ(lists.RockSoils[1].Name, u"砂"_s);
    EXPECT_EQ(lists.RockSoils[2].Depth.GetValue(), 700000);
    EXPECT_EQ(ChildNamesOf(&data).size(), version == 300 ? 3 : 0);
  }
}

// ---- 3.00 and 4.00 rock groups -----------------------------------------------------------------

TEST(BedLayerSections, RockGroupsReadTheirKindAndEntries) {
  // A null code leaves the code element out, while an empty one writes it without text. The
  // distinction needs isNull, as isEmpty is true for both. The index is appended as the ninth
  // digit of the rock code, giving 532100000, 532100001 and so on, so entries must stay below
  // eleven.
  auto group = [](const QString& code, int entries) {
    QString text = u"<岩石土区分_岩石群>"_s;
    if (!code.isNull()) text += u"<岩石土区分_岩石群コード>"_s + code + u"</岩石土区分_岩石群コード>"_s;
    for (int i = 0; i < entries; ++i) {
      text += u"<岩石土区分_岩石土コード><岩石土区分_岩石>53210000"_s + QString::number(i) +
              u"</岩石土区分_岩石></岩石土区分_岩石土コード>"_s;
    }
    return text + u"</岩石土区分_岩石群>"_s;
  };
  struct Case {
    QString Code;
    int Entries;
    bool Read;
    int Kind;
  };
  // The kind follows the code except that an alternation needs its entries: code 2 with two
  // entries is kind 2, but with a single entry it becomes kind 1. Code 3 is kept even without
  // entries. An empty code element is accepted and gives an unset kind; a missing one makes the
  // read fail.
  const Case cases[] = {
      {u"2"_s, 2, true, 2},          {u"2"_s, 1, true, 1},     {u"3"_s, 0, true, 3},
      {u""_s, 0, true, kNoValueInt}, {QString(), 1, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Code.toStdString() + "/" + std::to_string(c.Entries));
    TDataSnippet snippet(group(c.Code, c.Entries));
    ClearErrors();
    TRockClassList list;
    EXPECT_EQ(ReadRockGroup(snippet.Data()->Children.front().get(), list), c.Read);
    if (!c.Read) {
      EXPECT_EQ(SectionWarnings(), QStringList{u"岩石土区分_岩石群コードは必須です"_s});
      // After a failed read the list has no defined content to compare, so the Kind given in that
      // case is not used.
      continue;
    }
    EXPECT_EQ(list.Kind, c.Kind);
    ASSERT_EQ(list.GetCount(), c.Entries);
    for (int i = 0; i < c.Entries; ++i) EXPECT_EQ(list.GetEntry(i)->Rock.GetValue(), 532100000 + i);
  }
}

// A group without its code is left out with a warning; the layer and its other groups stay.
TEST(BedLayerSections, AGroupWithoutItsCodeIsLeftOutOfItsLayerOnly) {
  // The first group lacks its code element; the second is a complete alternation of two rocks. The
  // layer's required children are both there, so the fault lies in the group alone.
  const QString layer =
      u"<岩石土区分><岩石土区分_下端深度>4.00</岩石土区分_下端深度><岩石土区分_岩石土名>砂岩泥岩互層</"
      u"岩石土区分_岩石土名>"
      u"<岩石土区分_岩石群><岩石土区分_岩石土コード><岩石土区分_岩石>532100000</岩石土区分_岩石></"
      u"岩石土区分_岩石土コード></岩石土区分_岩石群>"
      u"<岩石土区分_岩石群><岩石土区分_岩石群コード>2</岩石土区分_岩石群コード>"
      u"<岩石土区分_岩石土コード><岩石土区分_岩石>532100000</岩石土区分_岩石></岩石土区分_岩石土コード>"
      u"<岩石土区分_岩石土コード><岩石土区分_岩石>532300000</岩石土区分_岩石></岩石土区分_岩石土コード></"
      u"岩石土区分_岩石群>"
      u"</岩石土区分>"_s;
  TBoringLogDataLists lists;
  // The missing group code makes the whole read return false, although both layers end up in the
  // list.
  EXPECT_FALSE(ReadSection(&ReadRockSoilDivisions, layer + RockSoilLayer(false, u"6.00"_s, u"礫岩"_s, u"532000000"_s),
                           lists, 300));
  ASSERT_EQ(lists.RockSoils.size(), 2u);
  const TRockSoil& read = lists.RockSoils[0];
  // The faulty group leaves no empty list behind, so the complete second group moves up to index
  // 0.
  ASSERT_EQ(read.GetRockClassListCount(), 1);
  EXPECT_EQ(read.GetRockClassList(0)->Kind, 2);
  ASSERT_EQ(read.GetRockClassList(0)->GetCount(), 2);
  EXPECT_EQ(read.GetRockClassList(0)->GetEntry(1)->Rock.GetValue(), 532300000);
  EXPECT_EQ(SectionWarnings(), QStringList{u"岩石土区分_岩石群コードは必須です"_s});
}

TEST(BedLayerSections, CodeEntriesCarryTheirOwnerTags) {
  // The four codes cover four tag cases: no OWNER gives kTagUser, OTHER gives kTagAuto, and USER
  // stays kTagUser. The text x is not a number, so that code is unset and tagged kTagOther in
  // spite of its AUTO attribute.
  const QString entry =
      u"<岩石土区分_岩石土コード><岩石土区分_岩相>12345</岩石土区分_岩相><岩石土区分_岩石 "
      u"OWNER=\"OTHER\">532100000</岩石土区分_岩石>"
      u"<岩石土区分_変成岩岩相 OWNER=\"AUTO\">x</岩石土区分_変成岩岩相><岩石土区分_変成岩岩石 "
      u"OWNER=\"USER\">312060000</岩石土区分_変成岩岩石>"
      u"</岩石土区分_岩石土コード>"_s;
  TDataSnippet snippet(entry);
  TRockClassEntry read;
  EXPECT_TRUE(ReadRockSoilCodeEntry(snippet.Data()->Children.front().get(), read));
  EXPECT_EQ(read.RockForm.GetValue(), 12345);
  EXPECT_EQ(read.RockForm.GetTag(), kTagUser);
  EXPECT_EQ(read.Rock.GetValue(), 532100000);
  EXPECT_EQ(read.Rock.GetTag(), kTagAuto);
  EXPECT_TRUE(read.MetamorphicRockForm.IsNoValue());
  EXPECT_EQ(read.MetamorphicRockForm.GetTag(), kTagOther);
  EXPECT_EQ(read.MetamorphicRock.GetTag(), kTagUser);

  // Written back: nine digits, OWNER in the extended form only, none on an unset code.
  for (const bool extended : {true, false}) {
    TBoringLogDataLists lists;
    const TBoringVersion sectionVersion = SectionVersion(300);
    TBedSectionContext context{lists, sectionVersion, extended};
    TZrXmlNode element;
    WriteRockSoilCodeEntry(context, &element, read);
    // The tags written are those assigned on reading, not the attributes of the source: the
    // untagged 12345 returns as USER, and the rock that came in as OTHER goes out as AUTO. The
    // shorter code is padded to 000012345.
    const QStringList expected =
        extended ? QStringList{u"岩石土区分_岩相{USER}=000012345"_s, u"岩石土区分_岩石{AUTO}=532100000"_s,
                               u"岩石土区分_変成岩岩相="_s, u"岩石土区分_変成岩岩石{USER}=312060000"_s}
                 : QStringList{u"岩石土区分_岩相=000012345"_s, u"岩石土区分_岩石=532100000"_s,
                               u"岩石土区分_変成岩岩相="_s, u"岩石土区分_変成岩岩石=312060000"_s};
    EXPECT_EQ(CompactChildren(&element), expected);
  }
}

TEST(BedLayerSections, GroupCodesAndOwnerTagsAreWrittenByTheirTables) {
  struct Case {
    int Kind;
    const char16_t* Code;
  };
  // Kinds 1 to 3 are written as themselves and -1 as an empty text; the other values tried, 0, 4
  // and unset, fall back to 1. The list has no entries, so the code is the group's only child.
  const Case kinds[] = {{-1, u""}, {0, u"1"}, {1, u"1"}, {2, u"2"}, {3, u"3"}, {4, u"1"}, {kNoValueInt, u"1"}};
  for (const Case& c : kinds) {
    TRockClassList list;
    list.Kind = c.Kind;
    TBoringLogDataLists lists;
    const TBoringVersion sectionVersion = SectionVersion(400);
    TBedSectionContext context{lists, sectionVersion, false};
    TZrXmlNode group;
    WriteEngineeringGeologyRockGroup(context, &group, list);
    EXPECT_EQ(CompactChildren(&group),
              QStringList{u"工学的地質区分名現場土質名_岩石群コード="_s + QString::fromUtf16(c.Code)})
        << c.Kind;
  }
  // OWNER by tag: 1 USER, 99 OTHER, anything else AUTO.
  const std::pair<int, const char16_t*> tags[] = {{0, u"AUTO"}, {1, u"USER"}, {99, u"OTHER"}, {7, u"AUTO"}};
  for (const auto& [tag, owner] : tags) {
    TZrXmlNode element;
    // The function takes the bare tag and no context, so it does not look at the extended flag;
    // leaving OWNER out of the plain form is up to its callers.
    WriteOwnerAttribute(&element, tag);
    EXPECT_EQ(element.Attribute.GetValue(u"OWNER"_s), QString::fromUtf16(owner)) << tag;
  }
  // A layer without rock-class lists gets no group element.
  TRockSoil bare;
  bare.Depth = TDepth(100000);
  bare.Name = u"砂"_s;
  EXPECT_EQ(WrittenLayers({bare}, 300, false),
            QStringList{u"岩石土区分(岩石土区分_下端深度=1.00,岩石土区分_岩石土名=砂,岩石土区分_岩石土記号=)"_s});
}

TEST(BedLayerSections, ScaledTaggedValuesAreWrittenTruncatedWithTheirOwner) {
  struct Case {
    TTaggedInt Value;
    int Divisor;
    bool Extended;
    const char16_t* Expected;
  };
  // Division truncates towards zero: 25 by 10 gives 2 and -25 by 10 gives -2, not -3. An unset
  // value is not divided at all; it is written as an empty element without OWNER, even in the
  // extended form.
  const Case cases[] = {
      {TTaggedInt(25, kTagUser), 10, true, u"N{USER}=2"},   {TTaggedInt(25, kTagUser), 10, false, u"N=2"},
      {TTaggedInt(-25, kTagAuto), 10, true, u"N{AUTO}=-2"}, {TTaggedInt(7, 99), 1, true, u"N{OTHER}=7"},
      {TTaggedInt(kNoValueInt, kTagUser), 10, true, u"N="},
  };
  for (const Case& c : cases) {
    TBoringLogDataLists lists;
    const TBoringVersion sectionVersion = SectionVersion(300);
    TBedSectionContext context{lists, sectionVersion, c.Extended};
    TZrXmlNode parent;
    WriteScaledTaggedIntElement(context, &parent, u"N"_s, c.Value, c.Divisor);
    EXPECT_EQ(CompactChildren(&parent), QStringList{QString::fromUtf16(c.Expected)});
  }
}

// ---- metamorphic rock codes --------------------------------------------------------------------

TEST(BedLayerSections, MetamorphicRockCodesFollowTheLayerName) {
  struct Case {
    const char16_t* Name;
    int Rock;
    int Metamorphic;
    int RockAfter;
    int MetamorphicAfter;
  };
  // The seam rows work on the rock code, the others on the metamorphic code. For a name containing
  // 粘土シーム the rock 999010005 becomes 999020005 and the metamorphic code is left as it is; 粘土 alone
  // is not enough.
  const int seam = 999010005;
  // A row applies when the layer name contains its rock and the code equals its old value, so
  // 風化角閃岩 matches as well. New codes of some rows are old codes of others: 312050000 becomes
  // 312150000, which the スカルン row would turn into 312140000. Running the replacement repeatedly or
  // without the name check would therefore corrupt codes.
  const Case cases[] = {
      {u"石英片岩", 0, 312050000, 0, 312150000},
      {u"黒色片岩", 0, 312060000, 0, 312160000},
      {u"緑色片岩", 0, 312070000, 0, 312050000},
      {u"風化角閃岩", 0, 312080000, 0, 312060000},
      {u"エクロジャイト", 0, 312090000, 0, 312070000},
      {u"グラニュライト", 0, 312100000, 0, 312080000},
      {u"石灰珪質岩", 0, 312110000, 0, 312090000},
      {u"大理石", 0, 312120000, 0, 312110000},
      {u"珪岩", 0, 312130000, 0, 312120000},
      {u"蛇紋岩", 0, 312140000, 0, 312130000},
      {u"スカルン", 0, 312150000, 0, 312140000},
      // The name must hold the row's rock; one row at most, the new code is not looked up again.
      {u"緑色片岩", 0, 312060000, 0, 312060000},
      {u"石英片岩スカルン", 0, 312150000, 0, 312140000},
      {u"粘土シーム", seam, 312050000, 999020005, 312050000},
      {u"粘土", seam, 0, seam, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.Name).toStdString());
    TRockSoil layer =
        LayerWithList(100000, QString::fromUtf16(c.Name), 1, {Entry(0, c.Rock, 0, c.Metamorphic, kTagUser)});
    FixMetamorphicRockCodes(layer);
    const TRockClassEntry* entry = layer.GetRockClassList(0)->GetEntry(0);
    EXPECT_EQ(entry->Rock.GetValue(), c.RockAfter);
    EXPECT_EQ(entry->MetamorphicRock.GetValue(), c.MetamorphicAfter);
    // The correction replaces the number only; the code keeps the tag it had.
    EXPECT_EQ(entry->MetamorphicRock.GetTag(), kTagUser);
  }
  // Only the first entry of the first list is looked at, and only on a named layer.
  TRockSoil second = LayerWithList(100000, u"黒色片岩"_s, 2, {Entry(0, 0, 0, 312010000), Entry(0, 0, 0, 312060000)});
  FixMetamorphicRockCodes(second);
  EXPECT_EQ(second.GetRockClassList(0)->GetEntry(1)->MetamorphicRock.GetValue(), 312060000);
  TRockSoil unnamed = LayerWithList(100000, QString(), 1, {Entry(0, 0, 0, 312060000)});
  FixMetamorphicRockCodes(unnamed);
  EXPECT_EQ(unnamed.GetRockClassList(0)->GetEntry(0)->MetamorphicRock.GetValue(), 312060000);
  TRockSoil empty = LayerWithList(100000, u"黒色片岩"_s, 1, {});
  FixMetamorphicRockCodes(empty);  // no entry: nothing to change, no message
  EXPECT_EQ(empty.GetRockClassList(0)->GetCount(), 0);
}

TEST(BedLayerSections, ReadingCorrectsTheMetamorphicCodeOfALayer) {
  QString layer = RockSoilLayer(true, u"8.00"_s, u"黒色片岩"_s, u"532100000"_s);
  // The builder can only write a 岩石 element, so it is exchanged for a 変成岩岩石 element with an
  // outdated code. The entry then has no rock at all, which the reader accepts.
  layer.replace(u"<工学的地質区分名現場土質名_岩石>532100000</工学的地質区分名現場土質名_岩石>"_s,
                u"<工学的地質区分名現場土質名_変成岩岩石>312060000</工学的地質区分名現場土質名_変成岩岩石>"_s);
  TBoringLogDataLists lists;
  EXPECT_TRUE(ReadSection(&ReadEngineeringGeologyNames, layer, lists, 400));
  ASSERT_EQ(lists.RockSoils.size(), 1u);
  ASSERT_GE(lists.RockSoils[0].GetRockClassListCount(), 1);
  EXPECT_EQ(lists.RockSoils[0].GetRockClassList(0)->GetEntry(0)->MetamorphicRock.GetValue(), 312160000);
}

// The extended form keeps the tags through a write and a read.
TEST(BedLayerSections, ExtendedRockSoilLayersRoundTripWithTheirCodes) {
  // The depth of 12.345 m has a third decimal, which the file form cannot hold. It is written as
  // 12.35 and read back as 1235000, so a depth survives the round trip only to the centimetre.
  TRockSoil layer = LayerWithList(1234500, u"砂岩泥岩互層"_s, 2,
                                  {Entry(kNoValueInt, 532100000, kNoValueInt, kNoValueInt, kTagUser),
                                   Entry(kNoValueInt, 532300000, kNoValueInt, kNoValueInt, kTagAuto)});
  layer.Symbol = u"Ss-Ms"_s;
  for (const int version : {300, 400}) {
    SCOPED_TRACE(version);
    TBoringLogDataLists lists;
    lists.RockSoils = {layer};
    TZrXmlNode root;
    WriteBedData(&root, lists, SectionVersion(version), true);
    TBoringLogDataLists read;
    ClearErrors();
    ReadBedData(root.Children.front().get(), read, SectionVersion(version), true);
    ASSERT_EQ(read.RockSoils.size(), 1u);
    const TRockSoil& back = read.RockSoils[0];
    EXPECT_EQ(back.Depth.GetValue(), 1235000);  // two decimals, half up
    EXPECT_EQ(back.Name, layer.Name);
    EXPECT_EQ(back.Symbol, layer.Symbol);
    ASSERT_EQ(back.GetRockClassListCount(), 1);
    // The kind survives because both entries are read back; an alternation left with one entry
    // would return as kind 1.
    EXPECT_EQ(back.GetRockClassList(0)->Kind, 2);
    ASSERT_EQ(back.GetRockClassList(0)->GetCount(), 2);
    EXPECT_EQ(back.GetRockClassList(0)->GetEntry(0)->Rock.GetValue(), 532100000);
    EXPECT_EQ(back.GetRockClassList(0)->GetEntry(1)->Rock.GetValue(), 532300000);
    // An unset code goes out as an empty element and must come back unset, not as zero, which
    // would count as a value.
    EXPECT_TRUE(back.GetRockClassList(0)->GetEntry(1)->MetamorphicRock.IsNoValue());
  }
}
