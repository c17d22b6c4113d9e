// One boring document's judgement tables and items brought in line with the project's: every
// case of the update as one table, the method asked once per document through the dialog's
// hook, and the dialog itself.
#include "Bedmanagertableupdate.h"

#include "Bedmanagerdata.h"
#include "Judgementtable.h"
#include "Varennumutil.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

std::vector<TBoringLogTable> BuiltIn(int kind, int number) {
  TBoringLogTableList rows;
  QString title;
  EXPECT_TRUE(BuildJudgementTable(400, 2, kind, number, rows, title, 1));
  return {rows.begin(), rows.end()};
}

std::vector<TBoringLogTable> Edited(std::vector<TBoringLogTable> table, const QString& description) {
  table.front().Description = description;
  return table;
}

std::vector<TDepthIntObject> Items(const std::vector<std::int32_t>& codes) {
  std::vector<TDepthIntObject> items;
  int depth = 100;
  for (const std::int32_t code : codes) {
    TDepthIntObject item;
    item.Depth = TDepth(depth += 100);
    item.Value = code;
    items.push_back(item);
  }
  return items;
}

std::vector<std::int32_t> Codes(const std::vector<TDepthIntObject>& items) {
  std::vector<std::int32_t> codes;
  for (const TDepthIntObject& item : items) codes.push_back(item.Value);
  return codes;
}

TBoringLogData Document() {
  TBoringLogData document;
  document.Version = TBoringVersion(400);
  document.Version.Agency = 2;
  return document;
}

TExtraTable RockTable(const QStringList& symbols) {
  TExtraTable table;
  table.ItemNames = {u"硬さ"_s, u"割れ目"_s};
  int code = 1;
  for (const QString& symbol : symbols) {
    TExtraTableRow row;
    row.Code = code++;
    row.Symbol = symbol;
    row.Descriptions = {symbol + u"の硬さ"_s, symbol + u"の割れ目"_s};
    table.Rows.append(row);
  }
  return table;
}

class BedManagerTableUpdateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetTableUpdateMethodHook([this](TSelTableUpdateMethodDialog& dialog) {
      ++Asked;
      if (AnswerByCode) dialog.ByCodeRadio->setChecked(true);
      dialog.OkButton->click();
    });
  }
  void TearDown() override { SetTableUpdateMethodHook({}); }

  int Asked = 0;
  bool AnswerByCode = false;
};

struct TUpdateCase {
  const char* Name;
  std::function<void(TBoringLogData&, TBedManagerData&)> Prepare;
  bool ByCode;
  int Dialogs;
  std::function<void(const TBoringLogData&, const TBedManagerData&)> Check;
};

TEST_F(BedManagerTableUpdateTest, TablesAndItemsFollowTheProjectCaseByCase) {
  const std::vector<TBoringLogTable> hard1 = BuiltIn(1, 1);  // 11..15, A..E
  const std::vector<TBoringLogTable> hard2 = BuiltIn(1, 2);  // 21..25, A..E
  const std::vector<TBoringLogTable> own1 = Edited(hard1, u"現場で定めた区分"_s);
  const std::vector<TUpdateCase> cases = {
      {"equal tables and items: nothing changes, no dialog",
       [&](TBoringLogData& d, TBedManagerData& p) {
         d.DataLists.HardnessTable = own1;
         d.DataLists.HardnessClasses = Items({11, 12});
         p.HardnessTable = own1;
       },
       false, 0,
       [&](const TBoringLogData& d, const TBedManagerData&) {
         EXPECT_EQ(d.DataLists.HardnessTable.size(), own1.size());
         EXPECT_EQ(d.DataLists.HardnessTable.front().Description, u"現場で定めた区分"_s);
         EXPECT_EQ(Codes(d.DataLists.HardnessClasses), (std::vector<std::int32_t>{11, 12}));
       }},
      {"a text differs: the project's table replaces the document's, codes kept",
       [&](TBoringLogData& d, TBedManagerData& p) {
         d.DataLists.HardnessTable = own1;
         d.DataLists.HardnessClasses = Items({11, 13});
         p.HardnessTable = Edited(hard1, u"別の説明"_s);
       },
       false, 0,
       [&](const TBoringLogData& d, const TBedManagerData&) {
         ASSERT_EQ(d.DataLists.HardnessTable.size(), hard1.size());
         EXPECT_EQ(d.DataLists.HardnessTable.front().Description, u"別の説明"_s);
         EXPECT_EQ(Codes(d.DataLists.HardnessClasses), (std::vector<std::int32_t>{11, 13}));
       }},
      {"the project's table is the built-in one: the document's own table is removed",
       [&](TBoringLogData& d, TBedManagerData& p) {
         d.DataLists.HardnessTable = own1;
         d.DataLists.HardnessClasses = Items({14});
         p.HardnessTable = hard1;
       },
       false, 0,
       [&](const TBoringLogData& d, const TBedManagerData&) {
         EXPECT_TRUE(d.DataLists.HardnessTable.empty());
         EXPECT_EQ(Codes(d.DataLists.HardnessClasses), (std::vector<std::int32_t>{14}));
       }},
      {"family 1 against 2: asked, by symbol; unmatched, -1 and no-value",
       [&](TBoringLogData& d, TBedManagerData& p) {
         // No table of its own: the codes mean the built-in table 1 (codes without a family
         // before the first one are passed over). Code 19 has no row there.
         d.DataLists.HardnessClasses = Items({-1, kNoValueInt, 11, 13, 19});
         p.HardnessTable = hard2;
       },
       false, 1,
       [&](const TBoringLogData& d, const TBedManagerData&) {
         EXPECT_TRUE(d.DataLists.HardnessTable.empty());  // table 2 is built in too
         EXPECT_EQ(Codes(d.DataLists.HardnessClasses),
                   (std::vector<std::int32_t>{-1, kNoValueInt, 21, 23, kNoValueInt}));
         EXPECT_EQ(d.DataLists.HardnessClasses[4].Depth.GetValue(), 600);  // depths kept in order
       }},
      {"items of no one family and no table: the project's table taken, no dialog",
       [&](TBoringLogData& d, TBedManagerData& p) {
         d.DataLists.HardnessClasses = Items({11, -1, 21});
         p.HardnessTable = Edited(hard2, u"現場"_s);
       },
       false, 0,
       [&](const TBoringLogData& d, const TBedManagerData&) {
         EXPECT_EQ(d.DataLists.HardnessTable.size(), hard2.size());
         EXPECT_EQ(Codes(d.DataLists.HardnessClasses), (std::vector<std::int32_t>{11, -1, 21}));
       }},
      {"family 1 against a project's own table of family 2: a symbol it lacks has no value",
       [&](TBoringLogData& d, TBedManagerData& p) {
         d.DataLists.HardnessClasses = Items({11, 12});
         std::vector<TBoringLogTable> custom = {TBoringLogTable(21, u"A"_s, u"硬"_s, QString()),
                                                TBoringLogTable(22, u"X"_s, u"軟"_s, QString())};
         p.HardnessTable = custom;
       },
       false, 1,
       [&](const TBoringLogData& d, const TBedManagerData& p) {
         ASSERT_EQ(d.DataLists.HardnessTable.size(), 2u);
         EXPECT_EQ(d.DataLists.HardnessTable[1].Symbol, p.HardnessTable[1].Symbol);
         EXPECT_EQ(Codes(d.DataLists.HardnessClasses), (std::vector<std::int32_t>{21, kNoValueInt}));
       }},
      {"family 1 against 2 by code: only the table changes",
       [&](TBoringLogData& d, TBedManagerData& p) {
         d.DataLists.HardnessTable = own1;
         d.DataLists.HardnessClasses = Items({11, 12});
         p.HardnessTable = hard2;
       },
       true, 1,
       [&](const TBoringLogData& d, const TBedManagerData&) {
         EXPECT_TRUE(d.DataLists.HardnessTable.empty());
         EXPECT_EQ(Codes(d.DataLists.HardnessClasses), (std::vector<std::int32_t>{11, 12}));
       }},
      {"two tables needing the method ask once for the document",
       [&](TBoringLogData& d, TBedManagerData& p) {
         d.DataLists.HardnessClasses = Items({11});
         d.DataLists.WeatheringClasses = Items({12});
         p.HardnessTable = hard2;
         p.WeatheringTable = BuiltIn(4, 2);
       },
       false, 1,
       [&](const TBoringLogData& d, const TBedManagerData&) {
         EXPECT_EQ(Codes(d.DataLists.HardnessClasses), (std::vector<std::int32_t>{21}));
         EXPECT_EQ(Codes(d.DataLists.WeatheringClasses), (std::vector<std::int32_t>{22}));
       }},
      {"an empty project table leaves the document's table and items",
       [&](TBoringLogData& d, TBedManagerData&) {
         d.DataLists.HardnessTable = own1;
         d.DataLists.HardnessClasses = Items({15});
       },
       false, 0,
       [&](const TBoringLogData& d, const TBedManagerData&) {
         EXPECT_EQ(d.DataLists.HardnessTable.front().Description, u"現場で定めた区分"_s);
         EXPECT_EQ(Codes(d.DataLists.HardnessClasses), (std::vector<std::int32_t>{15}));
       }},
      {"no rock class table in the document: a copy of the project's, no dialog",
       [&](TBoringLogData& d, TBedManagerData& p) {
         d.DataLists.RockClasses = Items({1, 2});
         p.RockClassTables = {RockTable({u"CH"_s, u"CM"_s})};
       },
       false, 0,
       [&](const TBoringLogData& d, const TBedManagerData&) {
         ASSERT_EQ(d.DataLists.RockClassTables.size(), 1u);
         EXPECT_EQ(d.DataLists.RockClassTables.front().Rows.value(1).Symbol, u"CM"_s);
         EXPECT_EQ(Codes(d.DataLists.RockClasses), (std::vector<std::int32_t>{1, 2}));
       }},
      {"rock class rows moved: asked, items follow their symbols",
       [&](TBoringLogData& d, TBedManagerData& p) {
         d.DataLists.RockClassTables = {RockTable({u"CH"_s, u"CM"_s})};
         d.DataLists.RockClasses = Items({1, 2, -1});
         p.RockClassTables = {RockTable({u"B"_s, u"CM"_s, u"CH"_s})};
       },
       false, 1,
       [&](const TBoringLogData& d, const TBedManagerData&) {
         EXPECT_EQ(d.DataLists.RockClassTables.front().Rows.size(), 3);
         EXPECT_EQ(Codes(d.DataLists.RockClasses), (std::vector<std::int32_t>{3, 2, -1}));
       }},
      {"row counts differ in one family: replaced without a dialog, codes kept",
       [&](TBoringLogData& d, TBedManagerData& p) {
         d.DataLists.HardnessTable = own1;
         d.DataLists.HardnessClasses = Items({12});
         std::vector<TBoringLogTable> shorter = own1;
         shorter.pop_back();
         p.HardnessTable = shorter;
       },
       false, 0,
       [&](const TBoringLogData& d, const TBedManagerData&) {
         EXPECT_EQ(d.DataLists.HardnessTable.size(), own1.size() - 1);
         EXPECT_EQ(Codes(d.DataLists.HardnessClasses), (std::vector<std::int32_t>{12}));
       }},
      {"row counts differ and the project's is built in: the document's table is removed",
       [&](TBoringLogData& d, TBedManagerData& p) {
         std::vector<TBoringLogTable> longer = own1;
         longer.push_back(TBoringLogTable(16, u"F"_s, u"追加"_s, QString()));
         d.DataLists.HardnessTable = longer;
         d.DataLists.HardnessClasses = Items({16});
         p.HardnessTable = hard1;
       },
       false, 0,
       [&](const TBoringLogData& d, const TBedManagerData&) {
         EXPECT_TRUE(d.DataLists.HardnessTable.empty());
         EXPECT_EQ(Codes(d.DataLists.HardnessClasses), (std::vector<std::int32_t>{16}));
       }},
  };
  for (const TUpdateCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TBoringLogData document = Document();
    TBedManagerData project;
    c.Prepare(document, project);
    Asked = 0;
    AnswerByCode = c.ByCode;
    EXPECT_TRUE(UpdateBoringTables(nullptr, u"/site/BED0001.XML"_s, document, project));
    EXPECT_EQ(Asked, c.Dialogs);
    c.Check(document, project);
  }
}

TEST_F(BedManagerTableUpdateTest, EachDocumentIsAskedAgain) {
  TBedManagerData project;
  project.HardnessTable = BuiltIn(1, 2);
  for (int n = 0; n < 2; ++n) {
    TBoringLogData document = Document();
    document.DataLists.HardnessClasses = Items({11});
    UpdateBoringTables(nullptr, u"B.xml"_s, document, project);
  }
  EXPECT_EQ(Asked, 2);
}

TEST(BedManagerTableUpdateFamilies, TheFamilyOfCodesAndLists) {
  EXPECT_EQ(JudgementCodeFamily(10), -1);
  EXPECT_EQ(JudgementCodeFamily(11), 1);
  EXPECT_EQ(JudgementCodeFamily(29), 2);
  EXPECT_EQ(JudgementCodeFamily(900), 90);
  EXPECT_EQ(JudgementCodeFamily(901), 90);
  EXPECT_EQ(JudgementCodeFamily(kNoValueInt), -1);
  EXPECT_EQ(JudgementCodesFamily({-1, kNoValueInt, 12, 15}), 1);  // leading codes without one passed over
  EXPECT_EQ(JudgementCodesFamily({12, -1}), -1);                  // a later code without one
  EXPECT_EQ(JudgementCodesFamily({12, 21}), -1);
  EXPECT_EQ(JudgementCodesFamily({-1, 5}), -1);
  EXPECT_EQ(JudgementCodesFamily({}), -1);
}

TEST(BedManagerTableUpdateDialog, TheDialogNamesTheFileAndChoosesBySymbolFirst) {
  std::int32_t answer = 0;
  SetTableUpdateMethodHook([](TSelTableUpdateMethodDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), u"判定表によるデータの変換方法"_s);
    EXPECT_EQ(dialog.FileNameLabel->text(), u"ファイル名: BED0003"_s);
    EXPECT_EQ(dialog.MessageLabel->text(), u"判定表の変更によるデータの変更方法を選択してください"_s);
    EXPECT_EQ(dialog.ByCodeRadio->text(), u"判定表のコードにしたがう(判定表のみ変更)"_s);
    EXPECT_TRUE(dialog.BySymbolRadio->isChecked());
    EXPECT_EQ(dialog.OkButton->text(), u"設定"_s);
    EXPECT_EQ(dialog.size(), QSize(318, 167));
    // With ZR_SCREENSHOT_DIR set, keeps a picture of the dialog there.
    if (const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !shots.isEmpty()) {
      dialog.grab().save(shots + u"/siteboard-table-update-method.png"_s);
      QTest::qWait(qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS"));
    }
    dialog.reject();  // closed without the button: the radio buttons still answer
  });
  answer = SelectTableUpdateMethod(nullptr, u"/data/site/BED0003.XML"_s);
  EXPECT_EQ(answer, 2);
  SetTableUpdateMethodHook([](TSelTableUpdateMethodDialog& dialog) {
    dialog.ByCodeRadio->setChecked(true);
    dialog.OkButton->click();
  });
  EXPECT_EQ(SelectTableUpdateMethod(nullptr, u"x.bdf"_s), 1);
  SetTableUpdateMethodHook({});
}

}  // namespace
