// The clipboard's tab text: what the grids write reads back cell for cell, a spreadsheet's
// quoted cells keep their tabs, quotes and line breaks, and plain text reads as lines of cells.
#include "ZrTabText.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

std::string Shown(const QList<QStringList>& rows) {
  QString out;
  for (const QStringList& row : rows) {
    QStringList cells;
    for (QString cell : row) cells << u'[' + cell.replace(u"\r"_s, u"\\r"_s).replace(u"\n"_s, u"\\n"_s) + u']';
    out += cells.join(u' ') + u'\n';
  }
  return out.toStdString();
}

}  // namespace

TEST(TabText, WrittenRowsReadBackCellForCell) {
  const QList<QList<QStringList>> cases = {
      {{u"a"_s, u"b"_s}, {u"c"_s, u"d"_s}},
      {{u"3.60"_s, u"砂礫"_s, u"全体に混入する。\r\nマトリックスは、砂主体である。\r\n3.6m付近にて、逸水する。"_s}},
      {{u"bare\nfeed"_s, u"x"_s}, {u"\r\n"_s, u""_s}},
      {{u"tab\tinside"_s, u"\t"_s}},
      {{u"say \"hi\""_s, u"\""_s, u"\"\""_s}},
      {{u"\"A\"層"_s, u"\"lead"_s, u"end\""_s}},
      {{u""_s, u""_s}, {u""_s, u"last"_s}},
      {{u"trailing\r\n"_s}, {u"\rcr"_s}},
      // A block ending in one empty cell, and empty cells alone.
      {{u"茶"_s}, {u""_s}},
      {{u""_s}},
      {{u""_s}, {u""_s}},
  };
  for (const QList<QStringList>& rows : cases) {
    const QString text = TabTextOfRows(rows);
    EXPECT_EQ(RowsOfTabText(text), rows) << Shown(rows);
    EXPECT_EQ(TabTextRowCount(text), rows.size()) << Shown(rows);
  }
}

TEST(TabText, CellsNeedingQuotesAreQuotedWithTheirQuotesDoubled) {
  EXPECT_EQ(TabTextOfRows({{u"a"_s, u"b\r\nc"_s}, {u"d\"e"_s, u"f\tg"_s}}),
            u"a\t\"b\r\nc\"\r\n\"d\"\"e\"\t\"f\tg\""_s);
  EXPECT_EQ(TabTextOfRows({{u"plain"_s, u"層"_s}}), u"plain\t層"_s);
  EXPECT_EQ(TabTextOfRows({{u"茶"_s}, {u"褐"_s}}), u"茶\r\n褐"_s);
  EXPECT_EQ(TabTextOfRows({{u"茶"_s, u""_s}}), u"茶\t"_s);
  EXPECT_EQ(TabTextOfRows({}), QString());
  EXPECT_EQ(QuotedCell(u"a,b"_s, u",\"\r\n"_s), u"\"a,b\""_s);
  EXPECT_EQ(QuotedCell(u"a\tb"_s, u",\"\r\n"_s), u"a\tb"_s);
}

// What a spreadsheet or an editor puts on the clipboard, read as the paste reads it.
TEST(TabText, ForeignTextReadsAsQuotedFieldsOnlyWhereTheQuoteClosesTheField) {
  struct Case {
    const char* Name;
    QString Text;
    QList<QStringList> Rows;
  } cases[] = {
      {"quoted multi-line cell", u"1.00\t\"line one\nline two\"\tz\r\n2.00\tb\tc\r\n"_s,
       {{u"1.00"_s, u"line one\nline two"_s, u"z"_s}, {u"2.00"_s, u"b"_s, u"c"_s}}},
      {"quoted cell with CR LF at the end", u"\"a\r\nb\""_s, {{u"a\r\nb"_s}}},
      {"doubled quotes", u"\"say \"\"hi\"\"\"\tx"_s, {{u"say \"hi\""_s, u"x"_s}}},
      {"quote inside a field", u"\"A\"層\tb"_s, {{u"\"A\"層"_s, u"b"_s}}},
      {"quote not at the start", u"a\"b\"\tc"_s, {{u"a\"b\""_s, u"c"_s}}},
      {"unclosed quote", u"\"open\tb\r\nc\td"_s, {{u"\"open"_s, u"b"_s}, {u"c"_s, u"d"_s}}},
      {"closing quote followed by text", u"\"a\"b\nc"_s, {{u"\"a\"b"_s}, {u"c"_s}}},
      {"quoted tab", u"\"a\tb\"\tc"_s, {{u"a\tb"_s, u"c"_s}}},
      {"empty quoted field", u"\"\"\tx"_s, {{u""_s, u"x"_s}}},
      {"bare line feeds", u"a\tb\nc\td"_s, {{u"a"_s, u"b"_s}, {u"c"_s, u"d"_s}}},
      {"empty lines", u"a\n\nb\n"_s, {{u"a"_s}, {u""_s}, {u"b"_s}}},
      {"lone line break", u"\r\n"_s, {{u""_s}}},
      {"carriage return inside a plain line", u"a\rb\r\nc"_s, {{u"a\rb"_s}, {u"c"_s}}},
      {"empty text", u""_s, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RowsOfTabText(c.Text), c.Rows) << c.Name << "\n" << Shown(RowsOfTabText(c.Text));
    EXPECT_EQ(TabTextRowCount(c.Text), c.Rows.size()) << c.Name;
  }
}

// Only a last row of one empty cell ends with a break: it is what keeps that row.
TEST(TabText, ALastRowOfOneEmptyCellEndsWithABreak) {
  EXPECT_EQ(TabTextOfRows({{u"茶"_s}, {u""_s}}), u"茶\r\n\r\n"_s);
  EXPECT_EQ(TabTextOfRows({{u""_s}}), u"\r\n"_s);
  EXPECT_EQ(TabTextOfRows({{u""_s}, {u""_s}}), u"\r\n\r\n"_s);
  EXPECT_EQ(TabTextRowCount(TabTextOfRows({{u""_s}})), 1);
}
