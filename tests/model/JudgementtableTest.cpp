// The built-in judgement tables: every kind, table number, version and language against the
// reference fixtures, and the append / title contract of the individual builders.

#include "Judgementalteration.h"
#include "Judgementcrack.h"
#include "Judgementhardcore.h"
#include "Judgementtable.h"
#include "Judgementweathering.h"

#include "ReferenceFixture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <ostream>
#include <tuple>

namespace {

using TableKey = std::tuple<int, int, int, int, int>; // kind, table, version, agency, language

// The first five columns form the key and the rest is one table row. Rows are appended in file
// order, which matters because the comparison goes index by index.
std::map<TableKey, std::vector<QStringList>> ReadExpectedRows()
{
    std::map<TableKey, std::vector<QStringList>> rows;
    for (const QStringList& r : ReadReferenceFixture(QStringLiteral("judgement-rows.tsv"))) {
        const TableKey key{r.at(0).toInt(), r.at(1).toInt(), r.at(2).toInt(), r.at(3).toInt(),
                           r.at(4).toInt()};
        rows[key].push_back(r.mid(5));
    }
    return rows;
}

// A single row with code 99 stands for old contents, so a test can tell whether a call cleared the
// list or appended to it.
TBoringLogTableList StaleRows()
{
    return {TBoringLogTable(99, QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("x"))};
}

} // namespace

TEST(JudgementTable, EveryBuiltInTableMatchesTheReferenceRowsAndTitle)
{
    const auto expectedRows = ReadExpectedRows();
    const auto cases = ReadReferenceFixture(QStringLiteral("judgement-titles.tsv"));
    // With no cases the loop below would pass without checking anything.
    ASSERT_FALSE(cases.empty());
    int builtTables = 0;
    for (const QStringList& c : cases) {
        const int kind = c.at(0).toInt();
        const int table = c.at(1).toInt();
        const int version = c.at(2).toInt();
        const int agency = c.at(3).toInt();
        const int language = c.at(4).toInt();
        SCOPED_TRACE(c.mid(0, 5).join(u' ').toStdString());

        TBoringLogTableList rows = StaleRows();
        QString title = QStringLiteral("stale");
        // The fixture lists kind, table, version, agency, but the call takes version, agency,
        // kind, table. All of them are plain integers, so a swap would compile.
        const bool result = BuildJudgementTable(version, agency, kind, table, rows, title, language);
        EXPECT_EQ(result, c.at(5) == u"true");
        ASSERT_EQ(rows.size(), c.at(6).toInt());
        EXPECT_EQ(title, c.at(7));
        // Cases that build no rows have been checked in full by now; the row fixture is consulted
        // just for tables with rows.
        if (rows.isEmpty())
            continue;

        // The rows of version 200 core shape tables do not depend on the agency.
        const int rowAgency = (kind == 2 && version == 200 && agency == 3) ? 3 : -1;
        const auto it = expectedRows.find({kind, table, version, rowAgency, language});
        ASSERT_NE(it, expectedRows.end());
        ASSERT_EQ(static_cast<std::size_t>(rows.size()), it->second.size());
        for (qsizetype i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(i);
            const QStringList& want = it->second[static_cast<std::size_t>(i)];
            EXPECT_EQ(rows[i].Code, want.at(0).toInt());
            // A row code is ten times the table number plus a position: code 21 belongs to table
            // 2.
            EXPECT_EQ(rows[i].Code / 10, table);
            EXPECT_EQ(rows[i].Symbol, want.at(1));
            EXPECT_EQ(rows[i].ClassName, want.at(2));
            EXPECT_EQ(rows[i].Description, want.at(3));
        }
        ++builtTables;
    }
    // Guards against a run in which every case expects an empty table.
    EXPECT_GT(builtTables, 0);
}

namespace {

using Builder = bool (*)(TBoringLogTableList&, QString&, int version, int table, int language);

// This and the next four functions give the builders one common signature, so that a single
// parameterised test can call them all through a pointer.
bool Hardness(TBoringLogTableList& r, QString& t, int v, int n, int l)
{
    return BuildHardnessTable(v, n, r, t, l);
}
bool CoreShape(TBoringLogTableList& r, QString& t, int v, int n, int l)
{
    // The core shape builder also takes an agency; it is fixed at -1 here.
    return BuildCoreShapeTable(v, -1, n, r, t, l);
}
bool Crack(TBoringLogTableList& r, QString& t, int v, int n, int l)
{
    return BuildCrackTable(v, n, r, t, l);
}
bool Weathering(TBoringLogTableList& r, QString& t, int v, int n, int l)
{
    return BuildWeatheringTable(v, n, r, t, l);
}
bool Alteration(TBoringLogTableList& r, QString& t, int v, int n, int l)
{
    return BuildAlterationTable(v, n, r, t, l);
}

struct BuilderCase {
    const char* name;
    Builder build;
    int version;
    int table;
    int language;
    // The return value and the rows are separate: hardness table 1 in language 2 returns true but
    // adds nothing, so true alone doesn't mean that rows were built.
    bool result;
    int addedRows; // rows one call appends
};
// A case by its name in test names and failures (not as the bytes of the struct).
void PrintTo(const BuilderCase& c, std::ostream* os) { *os << c.name; }

// The same table number can be valid at one version and refused at another: core shape 3 fails at
// 200 and gives six rows at 210. An unknown language mostly returns true without rows, but crack
// at 300 returns false.
const BuilderCase kBuilderCases[] = {
    {"hardness 1", Hardness, 400, 1, 1, true, 5},
    {"hardness 7", Hardness, 400, 7, 1, false, 0},
    {"hardness 0", Hardness, 300, 0, 0, false, 0},
    {"hardness language 2", Hardness, 400, 1, 2, true, 0},
    {"core shape 3 at 200", CoreShape, 200, 3, 1, false, 0},
    {"core shape 3 at 210", CoreShape, 210, 3, 0, true, 6},
    {"crack 1 at 300", Crack, 300, 1, 1, true, 4},
    {"crack 2 at 300", Crack, 300, 2, 1, false, 0},
    {"crack 8 at 400", Crack, 400, 8, 0, false, 0},
    {"crack language 2 at 400", Crack, 400, 9, 2, true, 0},
    {"crack language -1 at 300", Crack, 300, 1, -1, false, 0},
    {"weathering 4 at 400", Weathering, 400, 4, 1, false, 0},
    {"weathering 6 at 300", Weathering, 300, 6, 1, false, 0},
    {"weathering 5 at 300", Weathering, 300, 5, 0, true, 6},
    {"weathering language -1", Weathering, 300, 4, -1, true, 0},
    {"alteration 3 at 210", Alteration, 210, 3, 1, false, 0},
    {"alteration 3 at 400", Alteration, 400, 3, 1, true, 4},
    {"alteration language 5", Alteration, 400, 1, 5, true, 0},
};

class JudgementBuilders : public ::testing::TestWithParam<BuilderCase> {};

} // namespace

TEST_P(JudgementBuilders, AppendWithoutClearingAndKeepTheTitleWhenNothingIsBuilt)
{
    const BuilderCase& c = GetParam();
    TBoringLogTableList rows = StaleRows();
    QString title = QStringLiteral("stale");
    EXPECT_EQ(c.build(rows, title, c.version, c.table, c.language), c.result);
    // The stale row stays in front, so a builder that adds 5 rows leaves 6.
    EXPECT_EQ(rows.size(), 1 + c.addedRows);
    EXPECT_EQ(rows.front().Code, 99);
    // When nothing is added the title must stay as it was, whether the call returned true or
    // false.
    if (c.addedRows == 0) {
        EXPECT_EQ(title, QStringLiteral("stale"));
        return;
    }
    EXPECT_NE(title, QStringLiteral("stale"));
    // A second call appends the same rows again.
    EXPECT_EQ(c.build(rows, title, c.version, c.table, c.language), c.result);
    // Two calls that add 5 rows each give 1 + 2 x 5 = 11. Index 0 is the stale row, so row 1 pairs
    // with row 6, and row 5 with row 10.
    ASSERT_EQ(rows.size(), 1 + 2 * c.addedRows);
    for (int i = 1; i <= c.addedRows; ++i) {
        EXPECT_EQ(rows[i].Code, rows[i + c.addedRows].Code);
        EXPECT_EQ(rows[i].Description, rows[i + c.addedRows].Description);
    }
}

INSTANTIATE_TEST_SUITE_P(Contract, JudgementBuilders, ::testing::ValuesIn(kBuilderCases),
                         [](const auto& info) {
                             std::string name;
                             // Test names may hold just letters, digits and underscores, so
                             // "hardness language 2" becomes "hardness_language_2". Case names
                             // have to stay distinct after this replacement.
                             for (const char ch : std::string(info.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

TEST(JudgementTable, DispatcherEmptiesTheListEvenForAnUnknownKind)
{
    TBoringLogTableList rows = StaleRows();
    QString title = QStringLiteral("stale");
    // Unlike the single builders, the dispatcher clears the list and the title before it looks at
    // the kind, so a refused call leaves no old contents behind.
    EXPECT_FALSE(BuildJudgementTable(400, -1, 6, 1, rows, title, 1));
    EXPECT_TRUE(rows.isEmpty());
    EXPECT_TRUE(title.isEmpty());

    // Two calls into one list hold one copy of the table.
    EXPECT_TRUE(BuildJudgementTable(400, -1, 5, 2, rows, title, 1));
    EXPECT_TRUE(BuildJudgementTable(400, -1, 5, 2, rows, title, 1));
    // Four rows and not eight, because the second call cleared what the first had added.
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].Code, 21);
    EXPECT_EQ(rows[0].Symbol, QStringLiteral("hm1"));
    EXPECT_TRUE(rows[0].ClassName.isEmpty());
}

TEST(JudgementTable, EditionTitlesSpellTheirSources)
{
    // The second argument is the language: 1 gives the Japanese title, 0 the English one. Versions
    // 300 and 301 name different editions.
    EXPECT_EQ(JudgementEditionTitle(300, 1),
              QStringLiteral(u"「ボーリング柱状図作成要領(案) 解説書」H1105版"));
    EXPECT_EQ(JudgementEditionTitle(301, 1),
              QStringLiteral(u"「ボーリング柱状図作成およびボーリングコア取り扱い・保管要領(案)・同解説」H2706版"));
    // The English titles open with a straight double quote that belongs to the text.
    EXPECT_EQ(JudgementEditionTitle(300, 0),
              QStringLiteral(u"\"Boring column diagram preparation procedure(draft)\"1999ver."));
    // The adjacent literals join into one string, so the blanks at the ends of the pieces are part
    // of the expected title.
    EXPECT_EQ(JudgementTitleMaff(0), QStringLiteral(u"\"Geological and soil survey results "
                                                     u"Electronic delivery guidelines(draft)\" "
                                                     u"MAFF 2019ver."));
    EXPECT_EQ(JudgementTitleMlit(1),
              QStringLiteral(u"「国土交通省 地質・土質調査成果電子納品要領」(H2810版)"));
}
