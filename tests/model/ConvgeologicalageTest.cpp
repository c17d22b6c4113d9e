// The geological time table: every conversion between the code lists of the exchange
// versions, against the rows of the reference fixture and on the worked cases.

#include "Convgeologicalage.h"

#include "ReferenceFixture.h"
#include "Varennumutil.h"

#include <gtest/gtest.h>

#include <QString>

#include <ostream>

namespace {

// One unit of the time table with its code in each list: code for versions from 400, code300 for
// 300 to 399, oldCode for 200 to 299 and epochKind for version 110. Neither code nor oldCode is a
// unique key, so row order matters in the lookups below.
struct TimeUnitRow {
    int no;
    std::int32_t code;
    QString name;
    std::int32_t epochKind;
    std::int32_t oldCode;
    std::int32_t code300;
};

std::vector<TimeUnitRow> ReadTimeUnits()
{
    std::vector<TimeUnitRow> units;
    // Fields are taken by position, so the column order of the fixture is fixed. toInt() yields 0
    // for text that is not a number, so a damaged cell arrives as code 0 and not as an error.
    for (const QStringList& r : ReadReferenceFixture(QStringLiteral("geological-time.tsv")))
        units.push_back({r.at(0).toInt(), r.at(1).toInt(), r.at(2), r.at(3).toInt(),
                         r.at(4).toInt(), r.at(5).toInt()});
    return units;
}

// A marker that tells a name left alone by a conversion from one that was overwritten.
const QString kKeep = QStringLiteral(u"元の名称");

} // namespace

TEST(GeologicalAge, EveryRowIsValidInTheListOfEachVersion)
{
    const auto units = ReadTimeUnits();
    // Without the count, an empty fixture would let the loop pass with nothing checked.
    ASSERT_EQ(units.size(), 194u);
    for (const TimeUnitRow& u : units) {
        SCOPED_TRACE(u.no);
        EXPECT_TRUE(IsValidGeologicalAgeCode(u.code, 400));
        // 401, 399 and 299 show that the version selects a list by range and not by exact match.
        EXPECT_TRUE(IsValidGeologicalAgeCode(u.code, 401));
        EXPECT_TRUE(IsValidGeologicalAgeCode(u.code300, 300));
        EXPECT_TRUE(IsValidGeologicalAgeCode(u.code300, 399));
        EXPECT_TRUE(IsValidGeologicalAgeCode(u.oldCode, 200));
        EXPECT_TRUE(IsValidGeologicalAgeCode(u.oldCode, 299));
        EXPECT_TRUE(IsValidGeologicalAgeCode(u.epochKind, 110));
    }
}

// Several units can share one old code, and the earliest row wins. 111023100 converts to 11230,
// but 11230 converts back to 111023000, so a finer division is lost on the way through an old
// file.
TEST(GeologicalAge, OldCodesConvertToTheFirstRowHoldingThem)
{
    const auto units = ReadTimeUnits();
    for (const TimeUnitRow& u : units) {
        SCOPED_TRACE(u.no);
        std::int32_t expected = 0;
        // 99999 stands for a unit without an old code of its own, so it must give 0 although table
        // rows hold it.
        if (u.oldCode != 99999) {
            for (const TimeUnitRow& first : units) {
                if (first.oldCode == u.oldCode) {
                    expected = first.code;
                    break;
                }
            }
        }
        EXPECT_EQ(GeologicalAgeFromOldCode(u.oldCode), expected);
    }
}

TEST(GeologicalAge, CurrentCodesConvertBackByTheFirstRowHoldingThem)
{
    const auto units = ReadTimeUnits();
    for (const TimeUnitRow& u : units) {
        SCOPED_TRACE(u.no);
        const TimeUnitRow* first = nullptr;
        // The first row with the code supplies the expected old code and name, so a later row with
        // the same code is measured against that one.
        for (const TimeUnitRow& f : units) {
            if (f.code == u.code) {
                first = &f;
                break;
            }
        }
        ASSERT_NE(first, nullptr);

        // The name is passed by reference and may be replaced, so it is set again before each
        // conversion.
        QString name = kKeep;
        const std::int32_t old = GeologicalAgeToOldCode(u.code, name);
        // Code 0 has no unit whose name could be written, so the caller's name stays.
        if (u.code == 0) {
            EXPECT_EQ(old, 99999);
            EXPECT_EQ(name, kKeep);
        } else if (first->oldCode != 99999) {
            EXPECT_EQ(old, first->oldCode);
            EXPECT_EQ(name, kKeep);
        } else {
            // When no old code exists, the name has to carry the unit: 200000000 becomes 99999
            // with the name 原生代.
            EXPECT_EQ(old, 99999);
            EXPECT_EQ(name, first->name);
        }

        name = kKeep;
        const std::int32_t kind = GeologicalAgeToEpochKind(u.code, name);
        // Version 1.10 has an exact kind for these two codes only. Others become 999 plus the
        // unit's name, even a division of one of the two: 111010010 gives 999 and 完新世後期.
        if (u.code == 111010000 || u.code == 111020000) {
            EXPECT_EQ(kind, u.code == 111010000 ? 1 : 2);
            EXPECT_EQ(name, kKeep);
        } else {
            EXPECT_EQ(kind, 999);
            EXPECT_EQ(name, u.code == 0 ? kKeep : first->name);
        }
    }
}

namespace {

// The order is tied to the texts in PrintTo, which are indexed by the enumerator's value.
enum class Op { FromEpochKind, FromOldCode, ToEpochKind, ToOldCode };

// The two From conversions take no name, so their cases have equal nameIn and nameOut.
struct AgeCase {
    Op op;
    std::int32_t value;
    const char16_t* nameIn;
    std::int32_t result;
    const char16_t* nameOut;
};
// A case by its conversion and inputs in test names and failures (not as the bytes of the case).
void PrintTo(const AgeCase& c, std::ostream* os)
{
    static const char* const kOps[] = {"from epoch kind", "from old code", "to epoch kind", "to old code"};
    *os << kOps[static_cast<int>(c.op)] << ' ' << c.value;
    // The null test must come first, as the second operand reads the first character.
    if (c.nameIn && *c.nameIn)
        *os << ' ' << QString::fromUtf16(c.nameIn).toStdString();
}

// An unknown code falls back on the name. 123456789 with 先第三紀 gives 12040 and empties the name,
// because the code now says it. 先原生代, a bare 先, or a name without the prefix gives 99999 and keeps
// the name. Code 0 does not take this path: with the same 先第三紀 it yields 99999 and the name stays.
const AgeCase kAgeCases[] = {
    // The no-value mark passes every conversion untouched.
    {Op::FromEpochKind, kNoValueInt, u"", kNoValueInt, u""},
    {Op::FromOldCode, kNoValueInt, u"", kNoValueInt, u""},
    {Op::ToEpochKind, kNoValueInt, u"先第三紀", kNoValueInt, u"先第三紀"},
    {Op::ToOldCode, kNoValueInt, u"先第三紀", kNoValueInt, u"先第三紀"},
    // Version 1.10 kinds.
    {Op::FromEpochKind, 1, u"", 111010000, u""},
    {Op::FromEpochKind, 2, u"", 111020000, u""},
    {Op::FromEpochKind, 999, u"", 0, u""},
    {Op::FromEpochKind, 0, u"", 0, u""},
    {Op::FromEpochKind, 3, u"", 0, u""},
    {Op::ToEpochKind, 111010010, u"x", 999, u"完新世後期"},
    {Op::ToEpochKind, 111023000, u"x", 999, u"前期更新世"},
    {Op::ToEpochKind, 0, u"x", 999, u"x"},
    {Op::ToEpochKind, 123456789, u"x", 999, u"x"},
    // Version 2.xx codes.
    {Op::FromOldCode, 99999, u"", 0, u""},
    {Op::FromOldCode, 12000, u"", 0, u""},
    {Op::FromOldCode, 12345, u"", 0, u""},
    {Op::FromOldCode, 11210, u"", 111021000, u""},
    {Op::FromOldCode, 32020, u"", 132120000, u""},
    {Op::FromOldCode, 11230, u"", 111023000, u""},
    {Op::ToOldCode, 111023100, u"x", 11230, u"x"},
    {Op::ToOldCode, 113011000, u"x", 12110, u"x"},
    {Op::ToOldCode, 200000000, u"x", 99999, u"原生代"},
    {Op::ToOldCode, 112341200, u"x", 12510, u"x"},
    {Op::ToOldCode, 0, u"先第三紀", 99999, u"先第三紀"},
    // The "先" (pre-) form of a unit for a code the table does not hold.
    {Op::ToOldCode, 123456789, u"先第三紀", 12040, u""},
    {Op::ToOldCode, 123456789, u"先白亜紀", 21040, u""},
    {Op::ToOldCode, 123456789, u"先原生代", 99999, u"先原生代"},
    {Op::ToOldCode, 123456789, u"先", 99999, u"先"},
    {Op::ToOldCode, 123456789, u"第三紀", 99999, u"第三紀"},
    {Op::ToOldCode, 123456789, u"", 99999, u""},
    {Op::ToOldCode, 123456789, u"先未知の時代", 99999, u"先未知の時代"},
};

class GeologicalAgeCases : public ::testing::TestWithParam<AgeCase> {};

} // namespace

TEST_P(GeologicalAgeCases, ConvertAsTheTableSays)
{
    const AgeCase& c = GetParam();
    // A local copy, because the To conversions may write to it while the case table is constant.
    QString name = QString::fromUtf16(c.nameIn);
    std::int32_t result = 0;
    switch (c.op) {
    case Op::FromEpochKind:
        result = GeologicalAgeFromEpochKind(c.value);
        break;
    case Op::FromOldCode:
        result = GeologicalAgeFromOldCode(c.value);
        break;
    case Op::ToEpochKind:
        result = GeologicalAgeToEpochKind(c.value, name);
        break;
    case Op::ToOldCode:
        result = GeologicalAgeToOldCode(c.value, name);
        break;
    }
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(name, QString::fromUtf16(c.nameOut));
}

INSTANTIATE_TEST_SUITE_P(Conversions, GeologicalAgeCases, ::testing::ValuesIn(kAgeCases));

namespace {

struct ValidityCase {
    std::int32_t value;
    std::int32_t version;
    bool valid;
};
// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the namespace
// of ValidityCase.
void PrintTo(const ValidityCase& c, std::ostream* os) { *os << c.value << " in version " << c.version; }

// The same number can be valid in one list and unknown in another: 112000000 belongs to 300 and
// 113000000 to 400. No value and 0 pass in each version family tried. 12040, which ToOldCode
// produces from a name, is still not valid for 210, so a converted code need not be a listed one.
const ValidityCase kValidityCases[] = {
    {kNoValueInt, 110, true}, {kNoValueInt, 210, true}, {kNoValueInt, 300, true},
    {kNoValueInt, 400, true}, {0, 110, true},           {0, 201, true},
    {0, 300, true},           {0, 400, true},
    // The 3.xx list has 第三紀 and its divisions; the current list does not.
    {112000000, 300, true},   {112000000, 400, false},  {113000000, 400, true},
    {113000000, 300, false},  {111023010, 300, true},   {111023010, 400, false},
    {111023100, 400, true},   {111023100, 300, false},
    // Version 1.10 knows only its three kinds.
    {2, 110, true},           {1, 199, true},           {999, 110, true},
    {111020000, 110, false},  {3, 110, false},
    // Versions 2.xx: the 5-digit codes, 99999 among them; the 先 codes are not in the table.
    {99999, 210, true},       {12000, 200, true},       {12040, 210, false},
    {111020000, 210, false},  {11200, 400, false},
};

class GeologicalAgeValidity : public ::testing::TestWithParam<ValidityCase> {};

} // namespace

// Each row of the case table runs as a test of its own, so one failing pair does not hide the
// others.
TEST_P(GeologicalAgeValidity, DependsOnTheVersionList)
{
    const ValidityCase& c = GetParam();
    EXPECT_EQ(IsValidGeologicalAgeCode(c.value, c.version), c.valid)
        << c.value << " @ " << c.version;
}

INSTANTIATE_TEST_SUITE_P(Versions, GeologicalAgeValidity, ::testing::ValuesIn(kValidityCases));
