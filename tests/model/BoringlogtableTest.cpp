/*
 * Checks the rows and tables of the judgement tables and the density item: how symbols are spelled
 * in ASCII, what new objects hold, and whether copies stand alone. The symbol tests build a
 * one-field row and compare its converted symbol. The copy tests change a copy and then compare
 * the source with a second table built by the same helper, because the source cannot serve as its
 * own reference.
 */
#include <gtest/gtest.h>

#include "Boringlogtable.h"
#include "ItemTestSupport.h"
#include "ZrTestSupport.h"

using namespace Qt::StringLiterals;

namespace {

TBoringLogTable RowWithSymbol(const QString& symbol) {
  TBoringLogTable row;
  row.Symbol = symbol;
  return row;
}

// Every cell differs from its neighbours, so a mixed-up row or column is noticed. Row index 1 has
// code 12, the numeral two as symbol, and the descriptions 説明1-1 and 説明1-2.
TExtraTable TwoItemsThreeRows() {
  TExtraTable table;
  table.ItemNames = {u"コアの状態"_s, u"割れ目の状態"_s};
  for (int i = 0; i < 3; ++i) {
    TExtraTableRow row;
    row.Code = 11 + i;
    row.Symbol = QString(QChar(0x2160 + i));
    row.Descriptions = {u"説明%1-1"_s.arg(i), u"説明%1-2"_s.arg(i)};
    table.Rows.append(row);
  }
  return table;
}

}  // namespace

TEST(JudgementTableItems, AsciiSymbolSpellsEachCapitalRomanNumeral) {
  const char16_t* const expected[] = {u"I",   u"II",   u"III", u"IV", u"V",  u"VI",
                                      u"VII", u"VIII", u"IX",  u"X",  u"XI", u"XII"};
  // The numerals one to twelve are consecutive code points from U+2160 to U+216B, so the index
  // selects both the symbol and its spelling; index 3 is U+2163 and must give IV.
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(RowWithSymbol(QString(QChar(0x2160 + i))).GetAsciiSymbol(),
              QString::fromUtf16(expected[i]));
  }
}

TEST(JudgementTableItems, AsciiSymbolLeavesEverythingElseAlone) {
  // Conversion applies only when the whole symbol is one capital numeral from one to twelve. Two
  // numerals in a row, or a numeral beside a letter, come back as they were.
  const QString unchanged[] = {
      QString(),
      u"A"_s,
      u"CH"_s,
      QString(QChar(0x215F)),                // just below the capital numerals
      QString(QChar(0x216C)),                // the numeral fifty, just above them
      QString(QChar(0x2170)),                // the small numeral one
      QString(QChar(0x2163)) + u"a"_s,       // a numeral followed by a letter
      u"a"_s + QString(QChar(0x2163)),
      QString(QChar(0x2160)) + QChar(0x2160),
  };
  for (const QString& symbol : unchanged) {
    SCOPED_TRACE(symbol.toStdString());
    EXPECT_EQ(RowWithSymbol(symbol).GetAsciiSymbol(), symbol);
  }
}

TEST(JudgementTableItems, NewRowsTablesAndDensityItemsHoldNoValues) {
  const TBoringLogTable row;
  EXPECT_EQ(row.Code, kNoValueInt);
  EXPECT_TRUE(row.Symbol.isEmpty());
  EXPECT_TRUE(row.ClassName.isEmpty());
  EXPECT_TRUE(row.Description.isEmpty());

  const TExtraTableRow extraRow;
  EXPECT_EQ(extraRow.Code, kNoValueInt);
  EXPECT_TRUE(extraRow.Symbol.isEmpty());
  EXPECT_TRUE(extraRow.Descriptions.isEmpty());

  const TExtraTable table;
  EXPECT_TRUE(table.ItemNames.isEmpty());
  EXPECT_TRUE(table.Rows.isEmpty());

  const TDensityConsistency density;
  EXPECT_TRUE(density.DensityCode.IsNoValue());
  EXPECT_TRUE(density.ConsistencyCode.IsNoValue());
  EXPECT_TRUE(density.DensityState.isEmpty());
  EXPECT_TRUE(density.ConsistencyState.isEmpty());
}

TEST(JudgementTableItems, CopiedExtraTableIsIndependentOfItsSource) {
  const TExtraTable source = TwoItemsThreeRows();

  TExtraTable copy(source);
  // Changes are made at three depths: a text inside a row's own list, a field of a row, and the
  // table's list of names. A copy that shared data at one of these levels would alter the source.
  copy.Rows[1].Descriptions[0] = u"変更"_s;
  copy.Rows[2].Symbol = u"X"_s;
  copy.ItemNames.append(u"追加"_s);

  TExtraTable assigned;
  assigned = source;
  assigned.Rows.removeFirst();

  const TExtraTable fresh = TwoItemsThreeRows();
  EXPECT_EQ(source.ItemNames, fresh.ItemNames);
  // The loop indexes three rows, so a wrong size has to end the test here.
  ASSERT_EQ(source.Rows.size(), 3);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(source.Rows[i].Code, fresh.Rows[i].Code);
    EXPECT_EQ(source.Rows[i].Symbol, fresh.Rows[i].Symbol);
    EXPECT_EQ(source.Rows[i].Descriptions, fresh.Rows[i].Descriptions);
  }
  EXPECT_EQ(copy.Rows[1].Descriptions[0], u"変更"_s);
  EXPECT_EQ(assigned.Rows.size(), 2);
}

TEST(JudgementTableItems, SelfAssignmentLeavesTablesAndItemsUnchanged) {
  TExtraTable table = TwoItemsThreeRows();
  // An assignment that cleared its own lists before reading the right-hand side would lose the
  // rows, as both sides are the same object.
  AssignToItself(table);
  const TExtraTable fresh = TwoItemsThreeRows();
  EXPECT_EQ(table.ItemNames, fresh.ItemNames);
  ASSERT_EQ(table.Rows.size(), 3);
  EXPECT_EQ(table.Rows[2].Descriptions, fresh.Rows[2].Descriptions);

  TBoringLogTable row(13, QString(QChar(0x2162)), u"中硬"_s, u"ハンマーで容易に割れる"_s);
  AssignToItself(row);
  EXPECT_EQ(row.Code, 13);
  EXPECT_EQ(row.GetAsciiSymbol(), u"III"_s);
  EXPECT_EQ(row.Description, u"ハンマーで容易に割れる"_s);

  TDensityConsistency density;
  // Only the density half is filled; the consistency half must still be unset after the
  // assignment.
  density.DensityCode = 3;
  density.DensityState = u"緩い"_s;
  AssignToItself(density);
  EXPECT_EQ(density.DensityCode.GetValue(), 3);
  EXPECT_EQ(density.DensityState, u"緩い"_s);
  EXPECT_TRUE(density.ConsistencyCode.IsNoValue());
}
