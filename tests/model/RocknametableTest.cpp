// The rock name table against the rows written in the reference fixture, in order.

#include "Rocknametable.h"

#include "ReferenceFixture.h"

#include <gtest/gtest.h>

TEST(RockNameTable, MatchesTheReferenceRowsInOrder)
{
    const auto rows = ReadReferenceFixture(QStringLiteral("rock-names.tsv"));
    // The size check has to be fatal, because the loop indexes the rows by the table's size and
    // would run past the end of a shorter fixture.
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(kRockNameTableSize));
    for (int i = 0; i < kRockNameTableSize; ++i) {
        SCOPED_TRACE(i);
        const TRockNameEntry& entry = RockNameTable[i];
        // toInt gives 0 for text that is no number, so a malformed cell can only match a code of
        // 0.
        EXPECT_EQ(entry.Code, rows[i].at(0).toInt());
        EXPECT_EQ(entry.Name, rows[i].at(1));
        EXPECT_EQ(QString::fromUtf16(entry.Symbol), rows[i].at(2));
    }
}

TEST(RockNameTable, OnlyTheClosingRowCarriesTheEndCode)
{
    // The bound i + 1 leaves out the closing row, which is checked by itself below.
    for (int i = 0; i + 1 < kRockNameTableSize; ++i)
        EXPECT_NE(RockNameTable[i].Code, kRockNameTableEndCode) << i;
    const TRockNameEntry& last = RockNameTable[kRockNameTableSize - 1];
    EXPECT_EQ(last.Code, kRockNameTableEndCode);
    EXPECT_EQ(last.Name, QStringLiteral(u"その他"));
    EXPECT_TRUE(QString::fromUtf16(last.Symbol).isEmpty());
}
