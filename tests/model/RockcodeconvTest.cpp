// Conversion between the rock-class lists and the division codes of the exchange versions 1.10
// (geology codes) and 2.x (classification codes), and the layer operations built on it.

#include "Rockcodeconv.h"

#include "ZrMessage.h"
#include "ZrTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// An argument of kNoValueInt skips the assignment, so the member keeps the value and the tag of a
// new entry. Assigning the mark could change the tag, which IsFresh also looks at.
TRockClassEntry Entry(std::int32_t rock, std::int32_t form = kNoValueInt,
                      std::int32_t metamorphic = kNoValueInt)
{
    TRockClassEntry e;
    if (rock != kNoValueInt)
        e.Rock = rock;
    if (form != kNoValueInt)
        e.RockForm = form;
    if (metamorphic != kNoValueInt)
        e.MetamorphicRock = metamorphic;
    return e;
}

// Maps the member numbers that the conversions report: 1 is Rock, 2 RockForm, 3 MetamorphicRock
// and 4 MetamorphicRockForm. Anything outside 2 to 4 falls back to Rock.
const TTaggedInt& MemberOf(const TRockClassEntry& e, int kind)
{
    switch (kind) {
    case 2: return e.RockForm;
    case 3: return e.MetamorphicRock;
    case 4: return e.MetamorphicRockForm;
    default: return e.Rock;
    }
}

// Checks the tags as well as the values, so a conversion that wrote a member and then took the
// value back would still be noticed.
bool IsFresh(const TRockClassEntry& e)
{
    for (int kind = 1; kind <= 4; ++kind)
        if (!MemberOf(e, kind).IsNoValue() || MemberOf(e, kind).GetTag() != kTagOther)
            return false;
    return true;
}

// The list kind follows the numbers used in the tests below: 1 for a single rock, 2 for an
// alternation of two and 3 for a mixed layer. The division stays unset, as the update functions
// are there to fill it.
TRockSoil Layer(const QString& name, const QString& symbol, int listKind,
                std::vector<TRockClassEntry> entries)
{
    TRockSoil layer;
    layer.Name = name;
    layer.Symbol = symbol;
    TRockClassList list;
    list.Kind = listKind;
    for (const auto& e : entries)
        list.AddEntry(e);
    layer.AddRockClassList(list);
    return layer;
}

// ---- old code -> entry member ----

enum class Old { Geology, Class };

// An old code by its kind and value in test names and failures (not as the bytes of a case).
void PrintOldCode(Old from, std::int32_t code, std::ostream* os)
{
    *os << (from == Old::Geology ? "geology " : "class ") << code;
}

struct ToEntryCase {
    Old from;
    std::int32_t code;
    bool ok;
    // The member number the conversion must report, on failure too: class code 31130 gives no rock
    // code but still reports 3.
    std::int32_t kind;
    // Compared for successful cases alone; the failing rows carry 0 as a filler.
    std::int32_t rockCode;
};
// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// ToEntryCase.
void PrintTo(const ToEntryCase& c, std::ostream* os) { PrintOldCode(c.from, c.code, os); }

// The geology rows 200, 201 and 215 fit 531100000 + (code - 201): 215 gives 531100014, and 200
// gives 531099999, one below the block. The forms 599200002 and 599200003 belong to the codes 1
// and 0, so 0 is a real geology code and does not mean "unset".
const ToEntryCase kToEntryCases[] = {
    {Old::Geology, 10, true, 1, 540130000},
    {Old::Geology, 1, true, 2, 599200002},
    {Old::Geology, 0, true, 2, 599200003},
    {Old::Geology, 101, true, 1, 521111000},
    {Old::Geology, 201, true, 1, 531100000},
    {Old::Geology, 215, true, 1, 531100014},
    {Old::Geology, 200, true, 1, 531099999},
    {Old::Geology, 95, false, 1, 0},
    {Old::Geology, 1000, false, 1, 0},
    {Old::Geology, -250, false, 1, 0},
    {Old::Class, 1100, true, 1, 531111000},
    {Old::Class, 1101, true, 1, 521111000},
    {Old::Class, 1234, true, 1, 531131133},
    {Old::Class, 1523, true, 1, 531121002},
    {Old::Class, 2215, true, 1, 531222104},
    {Old::Class, 5000, true, 1, 532300000},
    {Old::Class, 9400, true, 2, 599200001},
    {Old::Class, 12010, true, 2, 210000000},
    {Old::Class, 20060, true, 3, 312010000},
    {Old::Class, 20170, false, 1, 0},
    {Old::Class, 31130, false, 3, 0},
    {Old::Class, 41090, false, 2, 0},
    {Old::Class, 41100, false, 2, 0},
    {Old::Class, 99999, false, 1, 0},
    {Old::Class, 6300, false, 1, 0},
    {Old::Class, 1600, false, 1, 0},
    {Old::Class, 12345, false, 1, 0},
};

class OldCodeToEntry : public ::testing::TestWithParam<ToEntryCase> {};

TEST_P(OldCodeToEntry, StoresTheRockCodeInItsMember)
{
    const ToEntryCase& c = GetParam();
    TRockClassEntry entry;
    // No case expects -1, so the check below also proves that the conversion sets the kind when it
    // fails.
    std::int32_t kind = -1;
    const bool ok = c.from == Old::Geology ? GeologyCodeToRockClass(entry, c.code, kind)
                                           : ClassCodeToRockClass(entry, c.code, kind);
    EXPECT_EQ(ok, c.ok) << c.code;
    EXPECT_EQ(kind, c.kind) << c.code;
    if (!c.ok) {
        // A failed conversion must leave the entry untouched, because callers may go on using it.
        EXPECT_TRUE(IsFresh(entry));
        return;
    }
    // Exactly one member may be filled. Its tag must be kTagAuto, which marks the value as derived
    // and not as entered by the user.
    for (int member = 1; member <= 4; ++member) {
        const TTaggedInt& m = MemberOf(entry, member);
        if (member == c.kind) {
            EXPECT_EQ(m.GetValue(), c.rockCode) << c.code;
            EXPECT_EQ(m.GetTag(), kTagAuto);
        } else {
            EXPECT_TRUE(m.IsNoValue());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Codes, OldCodeToEntry, ::testing::ValuesIn(kToEntryCases));

// Calls the number conversion without an entry; it returns the rock code together with the member
// number. 6300 has four digits but fits no rule, so it gives kNoRockCode, still paired with 1.
TEST(RockCodeConversion, FourDigitClassCodesFollowTheDigitRules)
{
    EXPECT_EQ(ClassCodeToRockCode(1100), std::make_pair(531111000, 1));
    EXPECT_EQ(ClassCodeToRockCode(1234), std::make_pair(531131133, 1));
    EXPECT_EQ(ClassCodeToRockCode(1523), std::make_pair(531121002, 1));
    EXPECT_EQ(ClassCodeToRockCode(2215), std::make_pair(531222104, 1));
    EXPECT_EQ(ClassCodeToRockCode(6300), std::make_pair(kNoRockCode, 1));
}

// ---- entry -> old code ----

struct FromEntryCase {
    TRockClassEntry entry;
    std::int32_t geology;
    // The class code with the flag off; the next member is the one with the flag on. They differ
    // in one row: 532100000 gives 11020 without the flag and 3000 with it.
    std::int32_t classCode;
    std::int32_t classCodeFlagged;
};
// A case by the entry's members (unset ones empty) in test names and failures.
void PrintTo(const FromEntryCase& c, std::ostream* os)
{
    *os << "rock " << c.entry.Rock.GetText().toStdString() << " form " << c.entry.RockForm.GetText().toStdString()
        << " metamorphic " << c.entry.MetamorphicRock.GetText().toStdString();
}

class EntryToOldCode : public ::testing::TestWithParam<FromEntryCase> {};

TEST_P(EntryToOldCode, GivesTheGeologyAndClassificationCodes)
{
    const FromEntryCase& c = GetParam();
    EXPECT_EQ(RockClassToGeologyCode(c.entry), c.geology);
    EXPECT_EQ(RockClassToClassCode(c.entry, false), c.classCode);
    EXPECT_EQ(RockClassToClassCode(c.entry, true), c.classCodeFlagged);
}

// Three geology results are not plain rock numbers. 99 comes from an entry without a rock, as in
// the last row, and 98 from a rock that has no geology number, such as 515000000. The forms
// 599200003 and 599200002 give 0 and 1, and the form goes before the rock: 531100000 alone gives
// 2, but with 599200003 it gives 0. A class code that cannot be found is 99999.
INSTANTIATE_TEST_SUITE_P(
    Entries, EntryToOldCode,
    ::testing::Values(
        FromEntryCase{Entry(531100000), 2, 1000, 1000},
        FromEntryCase{Entry(531111000), 1, 1100, 1100},
        FromEntryCase{Entry(531100014), 7, 1005, 1005},
        FromEntryCase{Entry(540131000), 20, 8200, 8200},
        FromEntryCase{Entry(521111000), 101, 1101, 1101},
        // The special value 2 belongs to the block 534011000, not to 534110000.
        FromEntryCase{Entry(534110100), 98, 99999, 99999},
        FromEntryCase{Entry(534011000), 2, 99999, 99999},
        FromEntryCase{Entry(532100000), 6, 11020, 3000},
        FromEntryCase{Entry(531121055), 98, 1126, 1126},
        FromEntryCase{Entry(531100000, 599200003), 0, 9600, 9600},
        FromEntryCase{Entry(kNoValueInt, 599200002), 1, 9500, 9500},
        FromEntryCase{Entry(kNoValueInt, 210000000), 99, 12010, 12010},
        FromEntryCase{Entry(kNoValueInt, kNoValueInt, 312010000), 99, 20060, 20060},
        FromEntryCase{Entry(515000000), 98, 7400, 7400},
        FromEntryCase{TRockClassEntry(), 99, 99999, 99999}));

TEST(RockCodeConversion, ClassCodeValidity)
{
    // A valid code need not be convertible: 20170 and 99999 pass here, yet both fail to give an
    // entry in the table above. The four-digit limits are narrow, with 1168 valid and 1169 and
    // 1170 not.
    const std::pair<std::int32_t, bool> cases[] = {
        {1100, true},  {1179, false}, {1170, false}, {1168, true},  {1169, false},  {11020, true},
        {99999, true}, {20170, true}, {-1, false},   {6300, false}, {12345, false},
        {0, false},    {9999, false}, {9968, true},
    };
    for (const auto& [code, valid] : cases)
        EXPECT_EQ(IsValidClassCode(code), valid) << code;
}

// ---- round trip: old code -> entry -> old code ----

struct RoundTripCase {
    Old from;
    std::int32_t code;
    std::int32_t back; // what the reverse map gives; differs from `code` where the maps do not invert
};
void PrintTo(const RoundTripCase& c, std::ostream* os) { PrintOldCode(c.from, c.code, os); }

// The rows with two different numbers are the specified behaviour, not a tolerance. 1523 becomes
// 531121002, which the reverse map reads as 1123; 201 becomes 531100000, which it reads as 2.
// Reordering rows that share a rock code would change which old code gets written.
const RoundTripCase kRoundTrips[] = {
    {Old::Geology, 10, 10},   {Old::Geology, 1, 1},       {Old::Geology, 0, 0},
    {Old::Geology, 101, 101}, {Old::Geology, 94, 94},     {Old::Geology, 91, 91},
    {Old::Geology, 2, 98},    // 534110100 is outside the block the reverse map names 2
    {Old::Geology, 201, 2},   // a group's first code gives the group number
    {Old::Geology, 215, 7},   // three-digit codes come back as small numbers
    {Old::Geology, 200, 98},
    {Old::Class, 1100, 1100}, {Old::Class, 1101, 1101},   {Old::Class, 1234, 1234},
    {Old::Class, 2215, 2215}, {Old::Class, 8200, 8200},   {Old::Class, 12010, 12010},
    {Old::Class, 11020, 11020},
    {Old::Class, 1523, 1123},   // the 15xx rule and its reverse disagree
    {Old::Class, 31030, 31010}, // two rows share 221151000; the first wins
    {Old::Class, 33020, 33010}, // 219125503 twice
    {Old::Class, 42020, 42010}, // 220020000 twice
    {Old::Class, 50050, 50030}, // 311010000 three times
};

class RockCodeRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(RockCodeRoundTrip, ComesBackAsSpecified)
{
    const RoundTripCase& c = GetParam();
    TRockClassEntry entry;
    std::int32_t kind = 0;
    if (c.from == Old::Geology) {
        // Has to stop the test: an entry left empty would convert to 99, or to 99999 for class
        // codes, and the failure would point at the wrong map.
        ASSERT_TRUE(GeologyCodeToRockClass(entry, c.code, kind));
        EXPECT_EQ(RockClassToGeologyCode(entry), c.back);
    } else {
        ASSERT_TRUE(ClassCodeToRockClass(entry, c.code, kind));
        // The flag is off for these rows; with it on, the rock 532100000 would give 3000 in place
        // of 11020.
        EXPECT_EQ(RockClassToClassCode(entry, false), c.back);
    }
}

INSTANTIATE_TEST_SUITE_P(Codes, RockCodeRoundTrip, ::testing::ValuesIn(kRoundTrips));

} // namespace

// ---- layer operations ----

TEST(RockSoilClassification, GeologyDivisionOfTwoRocksBecomesAnAlternation)
{
    TRockSoil layer;
    layer.Division.Name[0] = QStringLiteral(u"砂岩");
    layer.Division.Name[1] = QStringLiteral(u"泥岩");
    layer.Division.Symbol[0] = QStringLiteral("Ss");
    layer.Division.Symbol[1] = QStringLiteral("Ms");
    // Both codes fill the Rock member, 10 with 540130000 and 20 with 540131000. They cannot share
    // an entry, so the result is one list of kind 2 with two entries in slot order. The names are
    // joined with "・" and get the suffix 互層; the symbols are joined without one.
    layer.Division.Code[0] = 10;
    layer.Division.Code[1] = 20;
    ASSERT_TRUE(layer.ApplyGeologyClassification());
    EXPECT_EQ(layer.Name, QStringLiteral(u"砂岩・泥岩互層"));
    EXPECT_EQ(layer.Symbol, QStringLiteral(u"Ss・Ms"));
    ASSERT_EQ(layer.GetRockClassListCount(), 1);
    const TRockClassList& list = *layer.GetRockClassList(0);
    EXPECT_EQ(list.Kind, 2);
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetEntry(0)->Rock.GetValue(), 540130000);
    EXPECT_EQ(list.GetEntry(1)->Rock.GetValue(), 540131000);
}

TEST(RockSoilClassification, ShortAlternationNamesGetNoSuffix)
{
    TRockSoil layer;
    // The names have one character each, and the joined name stays "礫・泥". The two-character names
    // in the test before do get the suffix.
    layer.Division.Name[0] = QStringLiteral(u"礫");
    layer.Division.Name[1] = QStringLiteral(u"泥");
    layer.Division.Code[0] = 10;
    layer.Division.Code[1] = 20;
    ASSERT_TRUE(layer.ApplyGeologyClassification());
    EXPECT_EQ(layer.Name, QStringLiteral(u"礫・泥"));
}

TEST(RockSoilClassification, RockAndFormMakeOneEntry)
{
    // 1.10: the name stays that of slot 1.
    TRockSoil geology;
    geology.Division.Name[0] = QStringLiteral(u"凝灰岩");
    geology.Division.Name[1] = QStringLiteral(u"岩相");
    // Code 10 fills Rock and code 1 fills RockForm. The two do not compete for a member, so they
    // make a single entry of kind 1 and no alternation.
    geology.Division.Code[0] = 10;
    geology.Division.Code[1] = 1;
    ASSERT_TRUE(geology.ApplyGeologyClassification());
    EXPECT_EQ(geology.Name, QStringLiteral(u"凝灰岩"));

    // 2.x: the names are joined, the symbol stays.
    TRockSoil layer;
    layer.Division.Name[0] = QStringLiteral(u"礫");
    layer.Division.Name[1] = QStringLiteral(u"火山砕屑物");
    layer.Division.Symbol[0] = QStringLiteral("G");
    layer.Division.Symbol[1] = QStringLiteral("Vc");
    // 1100 gives a rock and 12010 the form 210000000, so this pair shares one entry as well.
    // Unlike the 1.10 case above, both names go into the layer's name.
    layer.Division.Code[0] = 1100;
    layer.Division.Code[1] = 12010;
    ASSERT_TRUE(layer.ApplyClassification());
    EXPECT_EQ(layer.Name, QStringLiteral(u"礫・火山砕屑物"));
    EXPECT_EQ(layer.Symbol, QStringLiteral("G"));

    for (const TRockSoil* l : {&geology, &layer}) {
        TRockSoil copy = *l;
        const TRockClassList& list = *copy.GetRockClassList(0);
        EXPECT_EQ(list.Kind, 1);
        ASSERT_EQ(list.GetCount(), 1);
        EXPECT_FALSE(list.GetEntry(0)->Rock.IsNoValue());
        EXPECT_FALSE(list.GetEntry(0)->RockForm.IsNoValue());
    }
    EXPECT_EQ(layer.GetRockClassList(0)->GetEntry(0)->RockForm.GetValue(), 210000000);
}

TEST(RockSoilClassification, FailedConversionLeavesOneFreshEntry)
{
    // Even a failed conversion leaves a list with one empty entry behind, so code that reads entry
    // 0 of list 0 finds something there.
    TRockSoil fresh; // code 1 unset
    EXPECT_FALSE(fresh.ApplyClassification());
    ASSERT_EQ(fresh.GetRockClassListCount(), 1);
    EXPECT_EQ(fresh.GetRockClassList(0)->Kind, 1);
    ASSERT_EQ(fresh.GetRockClassList(0)->GetCount(), 1);
    EXPECT_TRUE(IsFresh(*fresh.GetRockClassList(0)->GetEntry(0)));

    // A failing second slot drops the new list; an existing empty list 0 gets one entry.
    TRockSoil layer;
    layer.AddRockClassList(TRockClassList());
    layer.Division.Code[0] = 1100;
    // 1100 converts and 20170 does not. The half-built list must not stay: the count remains 1,
    // and the entry in the old list is empty and does not hold the rock of 1100.
    layer.Division.Code[1] = 20170;
    EXPECT_FALSE(layer.ApplyClassification());
    ASSERT_EQ(layer.GetRockClassListCount(), 1);
    ASSERT_EQ(layer.GetRockClassList(0)->GetCount(), 1);
    EXPECT_TRUE(IsFresh(*layer.GetRockClassList(0)->GetEntry(0)));

    // A successful conversion appends behind the existing lists.
    TRockSoil more = Layer(QStringLiteral(u"砂"), QString(), 1, {Entry(531211000)});
    more.Division.Code[0] = 1100;
    EXPECT_TRUE(more.ApplyClassification());
    EXPECT_EQ(more.GetRockClassListCount(), 2);
}

TEST(RockSoilClassification, UpdateWithLogStyleSplitsAnAlternation)
{
    TRockSoil layer = Layer(QStringLiteral(u"砂岩・泥岩互層"), QStringLiteral(u"Ss・Ms"), 2,
                            {Entry(111200002), Entry(111300002)});
    // Works the other way round, from the lists to the division. The name is split at "・" and
    // loses its suffix 互層, and the two rocks give the codes 20020 and 20040, tagged as derived.
    ASSERT_TRUE(layer.UpdateClassification(32));
    EXPECT_EQ(layer.Division.Name[0], QStringLiteral(u"砂岩"));
    EXPECT_EQ(layer.Division.Name[1], QStringLiteral(u"泥岩"));
    EXPECT_EQ(layer.Division.Symbol[0], QStringLiteral("Ss"));
    EXPECT_EQ(layer.Division.Symbol[1], QStringLiteral("Ms"));
    EXPECT_EQ(layer.Division.Code[0].GetValue(), 20020);
    EXPECT_EQ(layer.Division.Code[1].GetValue(), 20040);
    EXPECT_EQ(layer.Division.Code[0].GetTag(), kTagAuto);

    TRockSoil geology = Layer(QStringLiteral(u"砂岩・泥岩互層"), QString(), 2,
                              {Entry(540130000), Entry(540131000)});
    // Without an argument the update writes the 1.10 geology codes, so 540130000 and 540131000
    // come back as 10 and 20.
    ASSERT_TRUE(geology.UpdateClassification());
    EXPECT_EQ(geology.Division.Name[1], QStringLiteral(u"泥岩"));
    EXPECT_EQ(geology.Division.Code[0].GetValue(), 10);
    EXPECT_EQ(geology.Division.Code[1].GetValue(), 20);
}

TEST(RockSoilClassification, UpdateWithLogStyleRefusesAOnePartName)
{
    TRockSoil layer = Layer(QStringLiteral(u"砂岩"), QString(), 2,
                            {Entry(111200002), Entry(111300002)});
    layer.Division.Name[0] = QStringLiteral(u"前の名前");
    layer.Division.Code[0] = 1100;
    // The name has no "・", so it cannot supply two parts. The refusal comes before anything is
    // written, and the former name and code stay as they were.
    EXPECT_FALSE(layer.UpdateClassification(32));
    EXPECT_EQ(layer.Division.Name[0], QStringLiteral(u"前の名前"));
    EXPECT_EQ(layer.Division.Code[0].GetValue(), 1100);
}

TEST(RockSoilClassification, MixedAndSingleLayers)
{
    TRockSoil mixed = Layer(QStringLiteral(u"混在岩"), QStringLiteral("X"), 3, {Entry(531111000)});
    ASSERT_TRUE(mixed.UpdateClassification(32));
    // A mixed layer gets this code and the symbol "Mx" whatever its entries hold; the rock
    // 531111000 in a single layer would give 1100.
    EXPECT_EQ(mixed.Division.Code[0].GetValue(), 20170);
    EXPECT_EQ(mixed.Division.Symbol[0], QStringLiteral("Mx"));
    EXPECT_EQ(mixed.Division.Name[0], QStringLiteral(u"混在岩"));
    EXPECT_TRUE(mixed.Division.Code[1].IsNoValue());
    // The second update starts from the layer again, not from the division just written. The
    // symbol therefore returns to the layer's own "X", and the geology code is 98.
    ASSERT_TRUE(mixed.UpdateClassification());
    EXPECT_EQ(mixed.Division.Code[0].GetValue(), 98);
    EXPECT_EQ(mixed.Division.Symbol[0], QStringLiteral("X"));

    TRockSoil single = Layer(QStringLiteral(u"粘性土"), QStringLiteral("C"), 1, {Entry(532100000)});
    // The style decides between the two codes of 532100000: 32 gives 3000, and 1 gives 11020.
    ASSERT_TRUE(single.UpdateClassification(32));
    EXPECT_EQ(single.Division.Code[0].GetValue(), 3000);
    ASSERT_TRUE(single.UpdateClassification(1));
    EXPECT_EQ(single.Division.Code[0].GetValue(), 11020);
}

// A kind-2 name or a symbol without "・" used to abort the export with an index error.
TEST(RockSoilClassification, MissingSecondPartsAreEmpty)
{
    TRockSoil layer = Layer(QStringLiteral(u"砂岩"), QStringLiteral("Ss"), 2,
                            {Entry(540130000), Entry(540131000)});
    // The 1.10 update accepts a one-part name that style 32 refuses. The first part takes the
    // whole text, the second is empty, and both codes still come from the entries.
    ASSERT_TRUE(layer.UpdateClassification());
    EXPECT_EQ(layer.Division.Name[0], QStringLiteral(u"砂岩"));
    EXPECT_TRUE(layer.Division.Name[1].isEmpty());
    EXPECT_EQ(layer.Division.Symbol[0], QStringLiteral("Ss"));
    EXPECT_TRUE(layer.Division.Symbol[1].isEmpty());
    EXPECT_EQ(layer.Division.Code[1].GetValue(), 20);

    // Under style 32 the name must have two parts, but the symbol need not: "Ss" goes into the
    // first slot and the second stays empty.
    TRockSoil styled = Layer(QStringLiteral(u"砂岩・泥岩互層"), QStringLiteral("Ss"), 2,
                             {Entry(111200002), Entry(111300002)});
    ASSERT_TRUE(styled.UpdateClassification(32));
    EXPECT_EQ(styled.Division.Symbol[0], QStringLiteral("Ss"));
    EXPECT_TRUE(styled.Division.Symbol[1].isEmpty());
}

TEST(RockSoilClassification, MissingEntryIsReportedAndNotRead)
{
    TZrMessageRecorder recorder;
    // An alternation expects two entries and this list has one. The absent entry is reported and
    // then read as an empty one, which gives 99 here and 99999 under style 32. The update itself
    // still succeeds.
    TRockSoil layer = Layer(QStringLiteral(u"砂岩・泥岩互層"), QString(), 2, {Entry(540130000)});
    ASSERT_TRUE(layer.UpdateClassification());
    // Compared before the second update, which reads the absent entry again.
    EXPECT_EQ(recorder.Texts(), QStringList{QStringLiteral("error rockclass access")});
    EXPECT_EQ(layer.Division.Code[0].GetValue(), 10);
    EXPECT_EQ(layer.Division.Code[1].GetValue(), 99);
    ASSERT_TRUE(layer.UpdateClassification(32));
    EXPECT_EQ(layer.Division.Code[1].GetValue(), 99999);

    // A layer without lists is read as one empty list and gains none.
    recorder.Clear();
    TRockSoil bare;
    bare.Name = QStringLiteral(u"砂");
    // Returns true although there is no list to read. The message and the code 99 are the signs
    // that the rock was unknown.
    ASSERT_TRUE(bare.UpdateClassification());
    EXPECT_EQ(recorder.Count(), 1);
    EXPECT_EQ(bare.Division.Code[0].GetValue(), 99);
    EXPECT_EQ(bare.GetRockClassListCount(), 0);
}

// The writers keep a layer's division whole while it still derives the layer.
TEST(RockSoilClassification, DivisionDerivesTheLayerUntilTheLayerIsEdited)
{
    TRockSoil fill; // 埋土 (a form) over its material (a soil): one entry of kind 1
    fill.Division.Name[0] = QStringLiteral(u"埋土");
    fill.Division.Name[1] = QStringLiteral(u"砂混り礫質土");
    fill.Division.Symbol[0] = QStringLiteral("FI");
    fill.Division.Symbol[1] = QStringLiteral("GF-S");
    // The codes carry the user tag, while the conversion tags what it writes into the entry as
    // derived. The comparison between division and layer has to work across that difference.
    fill.Division.Code[0] = TTaggedInt(9500, kTagUser);
    fill.Division.Code[1] = TTaggedInt(1003, kTagUser);
    ASSERT_TRUE(fill.ApplyClassification());
    ASSERT_EQ(fill.GetRockClassList(0)->Kind, 1);
    EXPECT_TRUE(fill.DivisionDerivesLayer(false));
    EXPECT_FALSE(fill.DivisionDerivesLayer(true)); // not a 1.10 division

    // Each copy below differs from the derived layer in one point: name, symbol, rock, list kind,
    // the lists themselves or a division code. One such difference is enough to break the link
    // between division and layer.
    TRockSoil renamed = fill;
    renamed.Name = QStringLiteral(u"埋土");
    TRockSoil resymbolled = fill;
    resymbolled.Symbol = QStringLiteral("B");
    TRockSoil recoded = fill;
    recoded.GetRockClassList(0)->GetEntry(0)->Rock = TTaggedInt(532100000, kTagUser);
    TRockSoil regrouped = fill;
    regrouped.GetRockClassList(0)->Kind = 3;
    TRockSoil unlisted = fill;
    unlisted.ClearRockClassLists();
    TRockSoil unknown = fill; // a code the tables do not know derives nothing
    unknown.Division.Code[1] = TTaggedInt(20170, kTagUser);
    for (const TRockSoil* edited : {&renamed, &resymbolled, &recoded, &regrouped, &unlisted, &unknown})
        EXPECT_FALSE(edited->DivisionDerivesLayer(false));

    // The origin tags of the codes do not matter.
    TRockSoil retagged = fill;
    retagged.GetRockClassList(0)->GetEntry(0)->Rock.SetTag(kTagUser);
    EXPECT_TRUE(retagged.DivisionDerivesLayer(false));

    // A 1.10 rock and its form, and an alternation of two rocks.
    TRockSoil geology;
    geology.Division.Name[0] = QStringLiteral(u"凝灰岩");
    geology.Division.Name[1] = QStringLiteral(u"岩相");
    geology.Division.Code[0] = 10;
    geology.Division.Code[1] = 1;
    ASSERT_TRUE(geology.ApplyGeologyClassification());
    EXPECT_TRUE(geology.DivisionDerivesLayer(true));
    TRockSoil alternation;
    alternation.Division.Name[0] = QStringLiteral(u"砂岩");
    alternation.Division.Name[1] = QStringLiteral(u"泥岩");
    alternation.Division.Code[0] = 10;
    alternation.Division.Code[1] = 20;
    ASSERT_TRUE(alternation.ApplyGeologyClassification());
    EXPECT_TRUE(alternation.DivisionDerivesLayer(true));
    // The second rock changes from 540131000, the one that code 20 gives, to that of code 10.
    // Name, list kind and entry count still fit, so the entries must be compared one by one,
    // beyond the first.
    alternation.GetRockClassList(0)->GetEntry(1)->Rock = TTaggedInt(540130000, kTagAuto);
    EXPECT_FALSE(alternation.DivisionDerivesLayer(true));
}
