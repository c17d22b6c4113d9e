// Layer-name parts: the soil name analysis and the rock name lookups on one case table.

#include "Rocknametable.h"
#include "Soilnameanalysis.h"

#include "ZrTestSupport.h"

#include <gtest/gtest.h>

#include <QString>

#include <ostream>

namespace {

// The first row whose name equals the text, scanning up to the closing row.
const TRockNameEntry* FindRockByName(const QString& name)
{
    for (const TRockNameEntry& entry : RockNameTable) {
        if (entry.Name == name)
            return &entry;
        if (entry.Code == kRockNameTableEndCode)
            break;
    }
    return nullptr;
}

// The first row whose name occurs inside the text (the scan a longer text meets first).
const TRockNameEntry* FindRockInside(const QString& text)
{
    for (const TRockNameEntry& entry : RockNameTable) {
        if (entry.Code == kRockNameTableEndCode)
            return &entry;
        if (text.contains(entry.Name))
            return &entry;
    }
    return nullptr;
}

enum class Lookup { Soil, RockName, RockInside };

struct NameCase {
    Lookup lookup;
    const char16_t* text;
    bool ok;                  // soil: the result; rock: a row was found
    std::int32_t kind;        // soil: the kind afterwards (the initial value is -1)
    std::int32_t initialCode; // soil: the code passed in
    std::int32_t code;        // soil: the code when ok; rock: the row's code
    const char16_t* symbol;   // rock only
};
// A case by its lookup, text and the code passed in, in test names and failures (not as the
// bytes of the case).
void PrintTo(const NameCase& c, std::ostream* os)
{
    static const char* const kLookups[] = {"soil", "rock name", "rock inside"};
    *os << kLookups[static_cast<int>(c.lookup)] << ' ' << QString::fromUtf16(c.text).toStdString();
    if (c.lookup == Lookup::Soil)
        *os << " from " << c.initialCode;
}

const NameCase kNameCases[] = {
    // Soils: groups, admixtures ("混じり"), qualifiers ("質"), grain size and plasticity.
    {Lookup::Soil, u"砂", true, 1, 0, 531211000, nullptr},
    {Lookup::Soil, u"礫", true, 1, 0, 531111000, nullptr},
    {Lookup::Soil, u"砂礫", true, 1, 0, 531120000, nullptr},
    {Lookup::Soil, u"礫混じり砂", true, 1, 0, 531212000, nullptr},
    {Lookup::Soil, u"礫まじり砂", true, 1, 0, 531212000, nullptr},
    {Lookup::Soil, u"礫質砂", true, 1, 0, 531221000, nullptr},
    {Lookup::Soil, u"シルト質砂", true, 1, 0, 531231030, nullptr},
    {Lookup::Soil, u"細粒分混じり礫質砂", true, 1, 0, 531222000, nullptr},
    {Lookup::Soil, u"中砂", true, 1, 0, 531211200, nullptr},
    {Lookup::Soil, u"シルト", true, 1, 0, 532110000, nullptr},
    {Lookup::Soil, u"砂混じりシルト", true, 1, 0, 532110002, nullptr},
    {Lookup::Soil, u"砂質粘土", true, 1, 0, 532120020, nullptr},
    {Lookup::Soil, u"有機質粘土", true, 1, 0, 532120050, nullptr},
    {Lookup::Soil, u"シルト（高液性限界）", true, 1, 0, 532112000, nullptr},
    {Lookup::Soil, u"火山灰質粘性土（Ⅱ型）", true, 1, 0, 532303000, nullptr},
    {Lookup::Soil, u"火山灰質粘性土（II型）", true, 1, 0, 532303000, nullptr},
    {Lookup::Soil, u"火山灰", true, 1, 0, 540120000, nullptr},
    {Lookup::Soil, u"亜円礫", true, 1, 0, 531111000, nullptr},
    {Lookup::Soil, u"玉石混じり砂礫", true, 1, 0, 521120000, nullptr},
    // Stones: size word and roundness; the pieces are not looked at.
    {Lookup::Soil, u"巨石", true, 1, 0, 510000100, nullptr},
    {Lookup::Soil, u"玉石", true, 1, 0, 510000010, nullptr},
    {Lookup::Soil, u"亜角巨石", true, 1, 0, 510000130, nullptr},
    {Lookup::Soil, u"亜円石", true, 1, 0, 510000020, nullptr},
    {Lookup::Soil, u"石", true, 1, 0, 510000000, nullptr},
    // Refusals: a fine soil neither silt nor clay, a rock, no main word.
    {Lookup::Soil, u"粘性土", false, 1, 0, 0, nullptr},
    {Lookup::Soil, u"花崗岩", false, 1, 0, 0, nullptr},
    {Lookup::Soil, u"", false, -1, 0, 0, nullptr},
    {Lookup::Soil, u"砂混じり", false, -1, 0, 0, nullptr},
    // An unlisted first character keeps the code passed in and qualifies it.
    {Lookup::Soil, u"ローム", false, 1, 0, 0, nullptr},
    {Lookup::Soil, u"ローム", true, 1, 531200000, 531211000, nullptr},
    // Rock names: shared symbols, names inside one another, the closing row.
    {Lookup::RockName, u"パホイホイ溶岩", true, 0, 0, 41030, u"Plv"},
    {Lookup::RockName, u"枕状溶岩", true, 0, 0, 41050, u"Plv"},
    {Lookup::RockName, u"火山礫", true, 0, 0, 12020, u"Lp"},
    {Lookup::RockName, u"火山礫岩", true, 0, 0, 42050, u"Lp"},
    {Lookup::RockName, u"石炭", true, 0, 0, 20160, u"C"},
    {Lookup::RockName, u"角礫", true, 0, 0, 11010, u"Ag"},
    {Lookup::RockName, u"角礫岩", true, 0, 0, 20070, u"Br"},
    {Lookup::RockName, u"その他", true, 0, 0, 99999, u""},
    {Lookup::RockName, u"ローム", false, 0, 0, 0, nullptr},
    {Lookup::RockInside, u"角礫岩", true, 0, 0, 11010, u"Ag"},
    {Lookup::RockInside, u"火山礫凝灰岩", true, 0, 0, 12020, u"Lp"},
    {Lookup::RockInside, u"ローム", true, 0, 0, 99999, u""},
};

class NameAnalysisCases : public ::testing::TestWithParam<NameCase> {};

} // namespace

TEST_P(NameAnalysisCases, GiveTheExpectedCode)
{
    const NameCase& c = GetParam();
    const QString text = QString::fromUtf16(c.text);
    SCOPED_TRACE(text.toStdString());
    if (c.lookup == Lookup::Soil) {
        std::int32_t kind = -1;
        std::int32_t code = c.initialCode;
        EXPECT_EQ(AnalyzeSoilName(text, kind, code), c.ok);
        EXPECT_EQ(kind, c.kind);
        if (c.ok) {
            EXPECT_EQ(code, c.code);
        }
        return;
    }
    const TRockNameEntry* entry =
        c.lookup == Lookup::RockName ? FindRockByName(text) : FindRockInside(text);
    ASSERT_EQ(entry != nullptr, c.ok);
    if (!entry)
        return;
    EXPECT_EQ(entry->Code, c.code);
    EXPECT_EQ(QString::fromUtf16(entry->Symbol), QString::fromUtf16(c.symbol));
}

INSTANTIATE_TEST_SUITE_P(LayerNames, NameAnalysisCases, ::testing::ValuesIn(kNameCases));

TEST(SoilNameAnalysis, RefusedFineSoilKeepsItsGroupCode)
{
    // After false the code may be partly written: the group of 「粘性土」 stays.
    std::int32_t kind = 0;
    std::int32_t code = 0;
    EXPECT_FALSE(AnalyzeSoilName(QStringLiteral(u"粘性土"), kind, code));
    EXPECT_EQ(code, 532100000);
}

TEST(SoilNameAnalysis, PieceTakersConsumeOnePieceFromTheEnd)
{
    QStringList pieces{QStringLiteral(u"砂"), QStringLiteral(u"シルト"), QStringLiteral(u"粘土")};
    std::int32_t code = 532110000;
    EXPECT_TRUE(TakeMixedSoilKind(code, pieces, 0));
    EXPECT_EQ(code, 532110004); // the last piece, 粘土, kind 4
    EXPECT_EQ(pieces, (QStringList{QStringLiteral(u"砂"), QStringLiteral(u"シルト")}));
    // The units digit is now set: the next call is skipped.
    EXPECT_FALSE(TakeMixedSoilKind(code, pieces, 0));
    EXPECT_EQ(pieces.size(), 2);

    QStringList marks{QStringLiteral(u"礫"), QStringLiteral(u"小礫")};
    EXPECT_TRUE(TakePieceEndingWith(QStringLiteral(u"礫"), marks, true));
    EXPECT_EQ(marks, QStringList{QStringLiteral(u"小礫")});
    EXPECT_FALSE(TakePieceEndingWith(QStringLiteral(u"大礫石"), marks, true));
}
