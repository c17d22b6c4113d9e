// The judgement-table check of a document just read: renumbering on one question, the items
// following their rows, names moved into empty descriptions.
#include "Checktable.h"
#include "Bedioreadfile.h"
#include "ZrMessage.h"
#include "ZrTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {
using TTable = std::vector<TBoringLogTable>;
using TItems = std::vector<TDepthIntObject>;
using TCodes = std::vector<std::int32_t>;

// Compared with the box text as a whole, so a change of wording in the check has to be made here
// too.
const QString kQuestion = u"判定表のコード範囲が901～999の範囲にありません。判定表のコードを自動調整しても宜しいですか"_s;

// Rows with these codes, each with its own symbol, name and description.
TTable Table(std::initializer_list<std::int32_t> codes) {
  // The texts are numbered by position and not by code: Table({5, 910}) gives S1 and S2. Rows that
  // changed places or lost a text therefore show up in TextsOf.
  TTable table;
  int i = 0;
  for (const std::int32_t code : codes) {
    ++i;
    table.emplace_back(code, u"S%1"_s.arg(i), u"名称%1"_s.arg(i), u"説明%1"_s.arg(i));
  }
  return table;
}
TItems Items(std::initializer_list<std::int32_t> codes) {
  TItems items;
  for (const std::int32_t code : codes) {
    TDepthIntObject item;
    // Only the code is set, as the expectations compare nothing else of an item.
    item.Value = code;
    items.push_back(item);
  }
  return items;
}
TCodes CodesOf(const TTable& table) {
  TCodes codes;
  for (const TBoringLogTable& row : table) codes.push_back(row.Code);
  return codes;
}
TCodes CodesOf(const TItems& items) {
  TCodes codes;
  for (const TDepthIntObject& item : items) codes.push_back(item.Value);
  return codes;
}
// CodeRun(910, 10, 3) gives 910, 920, 930.
TCodes CodeRun(std::int32_t first, std::int32_t step, int count) {
  TCodes codes;
  for (int i = 0; i < count; ++i) codes.push_back(first + step * i);
  return codes;
}
// Symbol, name and description of every row, in order.
QStringList TextsOf(const TTable& table) {
  // A flat list with three strings to a row, so row r starts at index 3 * r.
  QStringList texts;
  for (const TBoringLogTable& row : table) texts << row.Symbol << row.ClassName << row.Description;
  return texts;
}

// The five tables and item lists of a document, in the order of the check.
std::vector<TTable*> TablesOf(TBoringLogDataLists& l) {
  // The pointers lead into the given lists, which must outlive them. Index i here, in ItemsOf and
  // in the expected codes of a case means the same table.
  return {&l.HardnessTable, &l.CoreShapeTable, &l.CrackTable, &l.WeatheringTable, &l.AlterationTable};
}
std::vector<TItems*> ItemsOf(TBoringLogDataLists& l) {
  return {&l.HardnessClasses, &l.CoreShapeClasses, &l.CrackClasses, &l.WeatheringClasses, &l.AlterationClasses};
}
}  // namespace

TEST(CheckJudgementTables, RenumbersOnOneQuestionAndTheItemsFollow) {
  struct Case {
    const char* Name;
    std::function<void(TBoringLogDataLists&)> Build;
    // Queued for the boxes in order. The recorder's own answer is No, so a box beyond these would
    // not pass as a second Yes.
    std::vector<int> Answers;
    // True in the cases answered Yes, false both after a No and when nothing was asked.
    bool Result;
    int Questions;
    // Expected codes of the five tables and the five item lists.
    std::vector<TCodes> Tables;
    std::vector<TCodes> Items;
  } cases[] = {
      {"hardness 5, 910, 3 on Yes",
       [](TBoringLogDataLists& l) {
         // One code inside the range does not spare the table: the three rows get 910, 920, 930 by
         // position, and the old 910 becomes 920.
         l.HardnessTable = Table({5, 910, 3});
         // Each item is translated once, from its old code. The 5 becomes 910 and must not go on
         // to 920 through the pair of the old 910. No row has 77, so that item stays.
         l.HardnessClasses = Items({3, 5, 910, 5, 77});
       },
       {ZrMsgYes}, true, 1,
       {{910, 920, 930}, {}, {}, {}, {}},
       {{930, 910, 920, 910, 77}, {}, {}, {}, {}}},
      {"twelve rows with one 1000 on Yes",
       [](TBoringLogDataLists& l) {
         // Twelve rows in tens from 910 would end at 1020, past 999, so the run expected is 901 to
         // 912 in ones. Only the eleventh row changes, from 1000 to 911.
         l.CrackTable = Table({901, 902, 903, 904, 905, 906, 907, 908, 909, 910, 1000, 912});
         l.CrackClasses = Items({1000, 912, 901});
       },
       {ZrMsgYes}, true, 1,
       {{}, {}, CodeRun(901, 1, 12), {}, {}},
       {{}, {}, {911, 912, 901}, {}, {}}},
      {"two tables out of range on No",
       [](TBoringLogDataLists& l) {
         l.HardnessTable = Table({1, 2});
         l.HardnessClasses = Items({1, 2});
         // The 0 puts this table outside as well, yet one box is expected: the No given for the
         // hardness table holds here too.
         l.AlterationTable = Table({901, 0});
         l.AlterationClasses = Items({0});
       },
       {ZrMsgNo}, false, 1,
       {{1, 2}, {}, {}, {}, {901, 0}},
       {{1, 2}, {}, {}, {}, {0}}},
      {"a Yes stands for the later tables",
       [](TBoringLogDataLists& l) {
         // Both ends of the range count as inside, so this table keeps its codes although a later
         // one is renumbered.
         l.CoreShapeTable = Table({901, 999});
         l.CrackTable = Table({1, 2});
         // 900 lies just below the range. The Yes given for the crack table renumbers this one
         // without a new box: 900 becomes 910, and 920 stays 920 as the second row.
         l.WeatheringTable = Table({900, 920});
         l.WeatheringClasses = Items({920, 900});
       },
       {ZrMsgYes}, true, 1,
       {{}, {901, 999}, {910, 920}, {910, 920}, {}},
       {{}, {}, {}, {920, 910}, {}}},
      {"the first of two rows with one old code decides",
       [](TBoringLogDataLists& l) {
         // The rows become 910, 920, 930. An item with 7 could mean either of the first two and
         // takes the first, 910.
         l.HardnessTable = Table({7, 7, 920});
         l.HardnessClasses = Items({7, 920});
       },
       {ZrMsgYes}, true, 1,
       {{910, 920, 930}, {}, {}, {}, {}},
       {{910, 930}, {}, {}, {}, {}}},
      {"the no-value code is outside",
       [](TBoringLogDataLists& l) { l.AlterationTable = Table({901, kNoValueInt}); },
       {ZrMsgYes}, true, 1,
       {{}, {}, {}, {}, {910, 920}},
       {{}, {}, {}, {}, {}}},
      {"every code inside and empty tables: no question",
       [](TBoringLogDataLists& l) {
         l.HardnessTable = Table({901, 999});
         // The item 1 has no row and lies outside the range, but only the codes of the tables lead
         // to the question.
         l.HardnessClasses = Items({1, 999});
         l.WeatheringTable = Table({950});
       },
       {}, false, 0,
       {{901, 999}, {}, {}, {950}, {}},
       {{1, 999}, {}, {}, {}, {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TBoringLogDataLists lists;
    c.Build(lists);
    std::vector<QStringList> texts;
    // Taken before the check runs, to be compared with the texts afterwards.
    for (TTable* table : TablesOf(lists)) texts.push_back(TextsOf(*table));
    TZrMessageRecorder messages(ZrMsgNo);
    messages.QueueAnswers(c.Answers);
    EXPECT_EQ(CheckDocumentJudgementTables(lists), c.Result);
    EXPECT_EQ(messages.Count(), c.Questions);
    for (const TZrPlatformMessage& m : messages.Messages()) {
      EXPECT_EQ(m.Text, kQuestion);
      EXPECT_EQ(m.Buttons, TZrMsgButtons::YesNo);
    }
    for (std::size_t i = 0; i < 5; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(CodesOf(*TablesOf(lists)[i]), c.Tables[i]);
      EXPECT_EQ(CodesOf(*ItemsOf(lists)[i]), c.Items[i]);
      // Renumbering keeps every row's texts (all rows here have a description).
      EXPECT_EQ(TextsOf(*TablesOf(lists)[i]), texts[i]);
    }
  }
}

TEST(CheckJudgementTables, NamesMoveIntoEmptyDescriptionsOfThreeTablesOnly) {
  TBoringLogDataLists lists;
  // One row with a name only, one with both texts and one with a description only. The codes are
  // inside the range, so no question interferes.
  const auto rows = [] {
    return TTable{TBoringLogTable(910, u"A"_s, u"名だけ"_s, QString()), TBoringLogTable(920, u"B"_s, u"名"_s, u"説明"_s),
                  TBoringLogTable(930, u"C"_s, QString(), u"説明だけ"_s)};
  };
  for (TTable* table : TablesOf(lists)) *table = rows();
  TZrMessageRecorder messages;
  // The result speaks of renumbering alone: it is false although texts in three tables have moved.
  EXPECT_FALSE(CheckDocumentJudgementTables(lists));
  EXPECT_EQ(messages.Count(), 0);
  // The name is moved and not copied: the first row ends with an empty name. The other two rows
  // have a description already and stay as they are.
  const QStringList moved = {u"A"_s, u""_s, u"名だけ"_s, u"B"_s, u"名"_s, u"説明"_s, u"C"_s, u""_s, u"説明だけ"_s};
  // The rows were built with QString(), which Qt compares as equal to an empty string.
  const QStringList kept = {u"A"_s, u"名だけ"_s, u""_s, u"B"_s, u"名"_s, u"説明"_s, u"C"_s, u""_s, u"説明だけ"_s};
  EXPECT_EQ(TextsOf(lists.HardnessTable), kept);
  EXPECT_EQ(TextsOf(lists.CoreShapeTable), moved);
  EXPECT_EQ(TextsOf(lists.CrackTable), moved);
  EXPECT_EQ(TextsOf(lists.WeatheringTable), moved);
  EXPECT_EQ(TextsOf(lists.AlterationTable), kept);
}

TEST(CheckJudgementTables, TheTableCheckKeepsItsFlagsAndPairs) {
  // A pair that belongs to no table, to show whether a call leaves the list alone or replaces it.
  std::vector<TJudgementCodePair> pairs = {{1, 2}};
  bool asked = false;
  bool yes = false;
  TZrMessageRecorder messages(ZrMsgYes);
  // An empty table is left alone, its pairs too.
  TTable empty;
  EXPECT_TRUE(CheckJudgementTableCodes(empty, pairs, asked, yes));
  EXPECT_EQ(pairs.size(), 1u);
  EXPECT_FALSE(asked);
  // A table inside the range gives its codes as pairs and asks nothing.
  TTable inside = Table({950, 960});
  // True means the table was left as it was, the reverse of the document check, which returns true
  // after renumbering.
  EXPECT_TRUE(CheckJudgementTableCodes(inside, pairs, asked, yes));
  // Two and not three: the old pair has been replaced, not added to. Codes that stay are listed as
  // pairs with themselves.
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[1].OldCode, 960);
  EXPECT_EQ(pairs[1].NewCode, 960);
  EXPECT_FALSE(asked);
  // Asked earlier with No: no box, nothing renumbered.
  asked = true;
  TTable outside = Table({1, 2});
  EXPECT_TRUE(CheckJudgementTableCodes(outside, pairs, asked, yes));
  // The parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(CodesOf(outside), (TCodes{1, 2}));
  EXPECT_EQ(messages.Count(), 0);
  // Asked now: Yes is recorded and the table renumbered.
  asked = false;
  // The table still has its codes 1 and 2 from the call before, so the question is due again now
  // that the flag is down.
  EXPECT_FALSE(CheckJudgementTableCodes(outside, pairs, asked, yes));
  EXPECT_TRUE(asked);
  EXPECT_TRUE(yes);
  EXPECT_EQ(messages.Count(), 1);
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[0].OldCode, 1);
  EXPECT_EQ(pairs[0].NewCode, 910);
  EXPECT_EQ(pairs[1].NewCode, 920);
}

TEST(CheckJudgementTables, ADocumentReadFromAFileIsRenumberedWhole) {
  TBoringLogData read;
  ASSERT_TRUE(ReadBedFile(ZrTestDataPath(u"boring-xml/BOREHOLE_FUKUI_18000234650901407-BED0001.xml"_s), read, false));
  // Rows per table in the order of TablesOf. The longest has eight, so numbering in tens ends at
  // 980, still inside the range.
  const std::vector<int> sizes = {5, 8, 4, 5, 4};
  for (std::size_t i = 0; i < 5; ++i) {
    const TTable& table = *TablesOf(read.DataLists)[i];
    ASSERT_EQ(static_cast<int>(table.size()), sizes[i]) << i;
    EXPECT_EQ(table.front().Code, 11) << i;
  }
  ASSERT_FALSE(read.DataLists.HardnessClasses.empty());
  EXPECT_EQ(read.DataLists.HardnessClasses.front().Value, 15);

  {
    SCOPED_TRACE("Yes");
    // Each block works on its own copy, so the document as read stays available for comparison.
    TBoringLogDataLists lists = read.DataLists;
    TZrMessageRecorder messages(ZrMsgYes);
    EXPECT_TRUE(CheckDocumentJudgementTables(lists));
    EXPECT_EQ(messages.Count(), 1);
    for (std::size_t i = 0; i < 5; ++i) {
      SCOPED_TRACE(i);
      const TTable& table = *TablesOf(lists)[i];
      EXPECT_EQ(CodesOf(table), CodeRun(910, 10, sizes[i]));
      // Every item names a row of its table, the row it named before.
      const TTable& before = *TablesOf(read.DataLists)[i];
      const TItems& items = *ItemsOf(lists)[i];
      const TItems& itemsBefore = *ItemsOf(read.DataLists)[i];
      ASSERT_EQ(items.size(), itemsBefore.size());
      // With no items the loop below would check nothing and still pass.
      EXPECT_FALSE(items.empty());
      for (std::size_t k = 0; k < items.size(); ++k) {
        // Looks for the first row with the item's old code. Renumbering keeps the order of the
        // rows, so the same index gives the new code in the renumbered table.
        std::size_t row = 0;
        while (row < before.size() && before[row].Code != itemsBefore[k].Value) ++row;
        // Stops the test before the index is used past the end of the table.
        ASSERT_LT(row, before.size()) << "item " << k << " of the file names no row";
        EXPECT_EQ(items[k].Value, table[row].Code) << "item " << k;
      }
    }
    // The first item had 15, which is the code of the fifth row: 910 + 4 * 10 = 950.
    EXPECT_EQ(lists.HardnessClasses.front().Value, 950);
  }
  {
    SCOPED_TRACE("No");
    TBoringLogDataLists lists = read.DataLists;
    TZrMessageRecorder messages(ZrMsgNo);
    EXPECT_FALSE(CheckDocumentJudgementTables(lists));
    // All five tables are outside the range, and the one No covers them all.
    EXPECT_EQ(messages.Count(), 1);
    for (std::size_t i = 0; i < 5; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(CodesOf(*TablesOf(lists)[i]), CodesOf(*TablesOf(read.DataLists)[i]));
      EXPECT_EQ(TextsOf(*TablesOf(lists)[i]), TextsOf(*TablesOf(read.DataLists)[i]));
      EXPECT_EQ(CodesOf(*ItemsOf(lists)[i]), CodesOf(*ItemsOf(read.DataLists)[i]));
    }
  }
}
