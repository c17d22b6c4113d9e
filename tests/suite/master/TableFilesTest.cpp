// The readers of the two table files on parsed documents: what is kept, what is dropped and
// which faults refuse the whole file.
#include "Tablefiles.h"
#include "Zrerror.h"
#include "Zrjson.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// A literal that doesn't parse is reported here with its text and the test carries on, because an
// ASSERT can't be used in a function that returns a value.
TZrJsonObject Parse(const QByteArray& text) {
  TZrJsonObject document;
  EXPECT_TRUE(document.LoadFromStream(text)) << text.toStdString();
  return document;
}

// Both arguments are pasted in as raw JSON, so a case can replace the whole header or put
// something other than an array under "tables".
QByteArray ExtraFile(const QByteArray& tables, const QByteArray& header = R"("file_type":"VB_EX_TABLE_DATA","file_version":100)") {
  return "{" + header + R"(,"tables":)" + tables + "}";
}

TEST(ExtraTableFile, RowsWithoutCodeOrSymbolAreDroppedAndOnlyTheirOwnTablesAreRead) {
  QList<TExtraTable> tables;
  QString message;
  // The first four rows fall out for a missing code, a code of -1, a missing symbol and an empty
  // symbol. Two of them have no descriptions and one has an object in their place, yet the file is
  // still accepted: a dropped row's descriptions don't count as a fault. In a row that has both
  // code and symbol the same faults refuse the file, as the next test shows.
  ASSERT_TRUE(ReadExtraTableFile(Parse(ExtraFile(R"([
      {"names":["a","b"],"criterias":[
        {"symbol":"X"},
        {"code":-1,"symbol":"Y","descriptions":[1]},
        {"code":910,"descriptions":{}},
        {"code":910,"symbol":""},
        {"code":920,"symbol":"A","descriptions":["d1","d2","d3"]}]},
      {"names":[],"criterias":[]}])")),
                                 tables, message));
  ASSERT_EQ(tables.size(), 2);  // the editor shows the first
  EXPECT_EQ(tables[0].ItemNames, (QStringList{u"a"_s, u"b"_s}));
  // Code 920 alone survives. Its three descriptions stay although the table has two names, so the
  // reader doesn't cut the list to the number of names.
  ASSERT_EQ(tables[0].Rows.size(), 1);
  EXPECT_EQ(tables[0].Rows[0].Code, 920);
  EXPECT_EQ(tables[0].Rows[0].Descriptions, (QStringList{u"d1"_s, u"d2"_s, u"d3"_s}));
  // A table with no names and no rows is still a table and keeps its place in the list.
  EXPECT_TRUE(tables[1].ItemNames.isEmpty());
}

// The first three cases fail on the header and give the wrong-type message; the others have a good
// header and fail on what stands under it, including a file with no "tables" at all. A single bad
// name, row or description is enough to refuse everything.
TEST(ExtraTableFile, HeaderAndStructuralFaultsRefuseTheWholeFile) {
  const struct {
    QByteArray text;
    const char16_t* message;
  } cases[] = {
      {ExtraFile("[]", R"("file_type":"VB_EX_TABLE_DATA","file_version":101)"), kTableFileWrongType},
      {ExtraFile("[]", R"("file_type":"VB_EX_TABLE_DATA")"), kTableFileWrongType},
      {ExtraFile("[]", R"("file_type":"VB_TABLE_DATA","file_version":100)"), kTableFileWrongType},
      {R"({"file_type":"VB_EX_TABLE_DATA","file_version":100})", kTableFileMalformed},
      {ExtraFile(R"([{"names":["a"],"criterias":[{"code":910,"symbol":"A"}]}])"), kTableFileMalformed},
      {ExtraFile(R"([{"names":["a"]}])"), kTableFileMalformed},
      {ExtraFile(R"([{"criterias":[]}])"), kTableFileMalformed},
      {ExtraFile(R"(["table"])"), kTableFileMalformed},
      {ExtraFile(R"([{"names":[5],"criterias":[]}])"), kTableFileMalformed},
      {ExtraFile(R"([{"names":["a"],"criterias":[[]]}])"), kTableFileMalformed},
      {ExtraFile(R"([{"names":["a"],"criterias":[{"code":910,"symbol":"A","descriptions":[{}]}]}])"), kTableFileMalformed},
      // the typed reads: a code that is no integer, a symbol that is a container
      {ExtraFile(R"([{"names":["a"],"criterias":[{"code":"x","symbol":"A","descriptions":[]}]}])"), kTableFileMalformed},
      {ExtraFile(R"([{"names":["a"],"criterias":[{"code":910,"symbol":["A"],"descriptions":[]}]}])"), kTableFileMalformed},
  };
  for (const auto& c : cases) {
    // The list starts with one default table, so a reader that cleared or filled it before finding
    // the fault would change the size checked below.
    QList<TExtraTable> tables(1);
    QString message;
    EXPECT_FALSE(ReadExtraTableFile(Parse(c.text), tables, message)) << c.text.toStdString();
    EXPECT_EQ(message, QString::fromUtf16(c.message)) << c.text.toStdString();
    EXPECT_EQ(tables.size(), 1);  // untouched
  }
}

// A header with "version" in place of "file_version" passes too. The list starts with one table
// and must end empty, so a successful read replaces the caller's list and doesn't append to it.
TEST(ExtraTableFile, VersionAloneAndEmptyTablesAreAccepted) {
  QList<TExtraTable> tables(1);
  QString message;
  EXPECT_TRUE(ReadExtraTableFile(Parse(ExtraFile("[]", R"("file_type":"VB_EX_TABLE_DATA","version":100)")), tables, message));
  EXPECT_TRUE(tables.isEmpty());
}

// The spaces around "x" must survive both directions. The null description comes back as a text
// that compares equal to it, and it must keep its place so that later descriptions stay under
// their names.
TEST(ExtraTableFile, WrittenDocumentReadsBackTheSameTables) {
  TExtraTable table;
  table.ItemNames = {u"一"_s, u"二"_s};
  TExtraTableRow row;
  row.Code = 5;
  row.Symbol = u"A"_s;
  row.Descriptions = {u" x "_s, QString()};
  table.Rows = {row};
  TZrJsonObject document;
  WriteExtraTableFile({table}, document);
  QList<TExtraTable> back;
  QString message;
  ASSERT_TRUE(ReadExtraTableFile(document, back, message));
  ASSERT_EQ(back.size(), 1);
  EXPECT_EQ(back[0].ItemNames, table.ItemNames);
  ASSERT_EQ(back[0].Rows.size(), 1);
  EXPECT_EQ(back[0].Rows[0].Code, 5);
  EXPECT_EQ(back[0].Rows[0].Descriptions, row.Descriptions);
}

QByteArray BasicFile(const QByteArray& tables, const QByteArray& header = R"("file_type":"VB_TABLE_DATA","file_version":100)") {
  return "{" + header + R"(,"tables":)" + tables + "}";
}

// For kinds 2 to 4 a row that has a name but no description gets the name as its description, and
// its class name becomes empty. With kind 3, "A" ends up in Description; with kind 1 it stays in
// ClassName. Row "B" has its own description and keeps its name for each kind. The third row lacks
// a code and is kept with -1, where the extra table reader would drop it.
TEST(JudgementTableFile, NameWithoutDescriptionMovesOnTheTabsWhoseNameIsFixed) {
  for (std::int32_t kind = 1; kind <= 5; ++kind) {
    TBoringLogTableList rows;
    QString message;
    ASSERT_TRUE(ReadJudgementTableFile(Parse(BasicFile(R"([{"code":901,"symbol":"s","name":"A"},
        {"code":902,"symbol":"t","name":"B","description":"b"}, {"symbol":"u"}])")),
                                       kind, rows, message));
    ASSERT_EQ(rows.size(), 3);
    const bool moved = kind >= 2 && kind <= 4;
    EXPECT_EQ(rows[0].ClassName, moved ? QString() : u"A"_s) << kind;
    EXPECT_EQ(rows[0].Description, moved ? u"A"_s : QString()) << kind;
    EXPECT_EQ(rows[1].ClassName, u"B"_s);
    EXPECT_EQ(rows[2].Code, -1);  // no code
  }
}

// In the fourth case a good row comes before the bad one, and the caller's list still holds just
// its "keep" row, so rows read before a fault don't leak out. The last case has a valid document
// but a kind outside 1 to 5, which gets its own message.
TEST(JudgementTableFile, FaultsRefuseTheFileAndLeaveTheRows) {
  const struct {
    QByteArray text;
    std::int32_t kind;
    const char16_t* message;
  } cases[] = {
      {BasicFile("[]", R"("file_type":"VB_TABLE_DATA","file_version":101)"), 1, kTableFileWrongType},
      {BasicFile("[]", R"("file_type":"VB_EX_TABLE_DATA","file_version":100)"), 1, kTableFileWrongType},
      {R"({"file_type":"VB_TABLE_DATA","file_version":100,"tables":{}})", 1, kTableFileMalformed},
      {BasicFile(R"([{"code":901,"symbol":"a"},"row"])"), 1, kTableFileMalformed},
      {BasicFile(R"([{"code":"9x1","symbol":"a"}])"), 1, kTableFileMalformed},
      {BasicFile(R"([{"code":901,"description":{}}])"), 1, kTableFileMalformed},
      {BasicFile("[]"), 6, kTableFileNoKind},
  };
  for (const auto& c : cases) {
    TBoringLogTableList rows{TBoringLogTable(901, u"keep"_s, QString(), QString())};
    QString message;
    EXPECT_FALSE(ReadJudgementTableFile(Parse(c.text), c.kind, rows, message)) << c.text.toStdString();
    EXPECT_EQ(message, QString::fromUtf16(c.message)) << c.text.toStdString();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].Symbol, u"keep"_s);
  }
  TBoringLogTableList rows;
  QString message;
  EXPECT_TRUE(ReadJudgementTableFile(Parse(BasicFile("[]", R"("file_type":"VB_TABLE_DATA","version":100)")), 3, rows, message));
}

}  // namespace
