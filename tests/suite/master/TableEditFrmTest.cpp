// The basic judgement table editor on its real widgets: the choice of tables when tables come
// in, what goes back on OK, the user rows across choices and tabs, the checks and the file.
#include "Judgementtable.h"
#include "TableEditorsTestSupport.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QTabBar>

namespace {

// Takes the expected rows from the table builder itself, so the tests hold no copy of the texts.
// Variants count from 1 and items from 0: item 2 is compared with variant 3.
TBoringLogTableList BuiltIn(std::int32_t edition, std::int32_t kind, std::int32_t variant) {
  TBoringLogTableList rows;
  QString title;
  BuildJudgementTable(edition, -1, kind, variant, rows, title, 1);
  return rows;
}

// Compares the size and the four fields that the editor shows in its columns.
bool SameRows(const TBoringLogTableList& a, const TBoringLogTableList& b) {
  if (a.size() != b.size()) return false;
  for (int i = 0; i < a.size(); ++i)
    if (a[i].Code != b[i].Code || a[i].Symbol != b[i].Symbol || a[i].ClassName != b[i].ClassName ||
        a[i].Description != b[i].Description)
      return false;
  return true;
}

// Code 901 gives symbol "S901", name "N" and description "D". With both code and symbol filled,
// such rows pass the check made on OK.
TBoringLogTableList Rows(std::initializer_list<std::int32_t> codes) {
  TBoringLogTableList rows;
  for (std::int32_t code : codes) rows << TBoringLogTable(code, u"S%1"_s.arg(code), u"N"_s, u"D"_s);
  return rows;
}

class TableEditor : public TableEditors {
 protected:
  // Opens the editor, lets it become active and then hands it to the hook. A hook that presses no
  // button, or leaves early on a failed ASSERT, does not block the run: a form still visible is
  // rejected and the result is then false.
  static bool Run(std::int32_t edition, std::int32_t kind, TBoringLogTableSet& set,
                  const std::function<void(TTableEditsForm&)>& hook) {
    TTableEditsForm::ModalHook = [hook](TTableEditsForm& form) {
      form.activateWindow();
      (void)QTest::qWaitForWindowActive(&form);
      QApplication::processEvents();
      hook(form);
      if (form.isVisible()) form.reject();
    };
    return EditJudgementTable(edition, kind, set);
  }
  // Items are button ids counted from 0 within the current tab, so the same number means another
  // table after a tab change.
  static void Choose(TTableEditsForm& form, int item) {
    QAbstractButton* radio = form.SelectTableButtons->button(item);
    ASSERT_NE(radio, nullptr) << item;
    radio->click();
  }
  static QStringList Choices(const TTableEditsForm& form) {
    QStringList captions;
    for (QAbstractButton* b : form.SelectTableButtons->buttons()) captions << b->text();
    return captions;
  }
};

TEST_F(TableEditor, EmptyListsComeBackAsTheFirstBuiltInTables) {
  TBoringLogTableSet set;
  set.CrackUser = false;
  // Kind 1 opens the first tab, since the tab index is the kind less one. No other tab is visited,
  // yet OK must fill all five tables and leave their user flags off.
  ASSERT_TRUE(Run(400, 1, set, [](TTableEditsForm& form) {
    EXPECT_EQ(form.TableTabControl->currentIndex(), 0);
    EXPECT_EQ(form.SelectedItem(), 0);
    EXPECT_FALSE(form.TableGrid->isEnabled());
    EXPECT_FALSE(form.LoadButton->isEnabled());
    EXPECT_FALSE(form.SaveButton->isEnabled());
    form.OkButton->click();
  }));
  for (std::int32_t kind = 1; kind <= 5; ++kind) {
    EXPECT_FALSE(set.UserFlagOf(kind)) << kind;
    EXPECT_TRUE(SameRows(set.TableOf(kind), BuiltIn(400, kind, 1))) << kind;
    EXPECT_FALSE(set.TableOf(kind).isEmpty()) << kind;
  }
}

// Which item an incoming table opens on, by its first code, flag and the edition.
TEST_F(TableEditor, IncomingTablesOpenOnTheirItem) {
  // Code 55 opens item 4 for kind 1 at edition 400, but item 0 at 300, where that table is not
  // offered. Code 901 opens the last item, the user's own, whose index depends on kind and
  // edition: 7 for kind 3 at 400, and 1 at 300. A set flag leads there too, even with no rows,
  // except for kind 5.
  const struct {
    std::int32_t edition, kind;
    TBoringLogTableList rows;
    bool flag;
    int item;
    bool user;
  } cases[] = {
      {400, 1, Rows({55}), false, 4, false},
      {300, 1, Rows({55}), false, 0, false},
      {400, 4, Rows({45}), false, 0, false},
      {400, 4, Rows({52}), false, 3, false},
      {400, 2, Rows({-5}), false, 0, false},
      {400, 1, Rows({901, 902}), false, 6, true},
      {400, 2, Rows({901}), false, 3, true},
      {400, 3, Rows({901}), false, 7, true},
      {300, 3, Rows({901}), false, 1, true},
      {400, 4, Rows({901}), false, 7, true},
      {400, 5, Rows({901}), false, 3, true},
      {400, 1, Rows({}), true, 6, true},
      {400, 3, Rows({21}), true, 7, true},
      {400, 5, Rows({21}), true, 1, false},  // alteration: the first code alone counts
  };
  for (const auto& c : cases) {
    TBoringLogTableSet set;
    set.TableOf(c.kind) = c.rows;
    set.UserFlagOf(c.kind) = c.flag;
    // The result is ignored because the hook only looks; Run then rejects the form.
    Run(c.edition, c.kind, set, [&c](TTableEditsForm& form) {
      EXPECT_EQ(form.TableTabControl->currentIndex(), c.kind - 1);
      EXPECT_EQ(form.SelectedItem(), c.item) << c.kind << " " << c.edition;
      EXPECT_EQ(form.TableGrid->isEnabled(), c.user) << c.kind;
      // An empty user table has no code to compare. Otherwise the first data row shows the code
      // padded with zeros to three digits.
      if (c.user && !c.rows.isEmpty()) {
        EXPECT_EQ(form.TableGrid->DisplayText(1, 1), u"%1"_s.arg(c.rows[0].Code, 3, 10, QChar(u'0')));
      }
    });
  }
}

TEST_F(TableEditor, AtEdition300OkReturnsTheFirstTableForAnUnofferedDecade) {
  TBoringLogTableSet set;
  // The hardness table comes in while the editor opens on kind 3, so its replacement on OK happens
  // without its tab ever being shown.
  set.HardnessTable = Rows({55});
  ASSERT_TRUE(Run(300, 3, set, [](TTableEditsForm& form) {
    EXPECT_EQ(Choices(form), (QStringList{u"割れ目状態判定表"_s, u"ユーザー設定"_s}));
    form.OkButton->click();
  }));
  EXPECT_TRUE(SameRows(set.HardnessTable, BuiltIn(300, 1, 1)));
}

TEST_F(TableEditor, CrackChoicesAtEdition400EndWithTheRoughnessExample) {
  TBoringLogTableSet set;
  Run(400, 3, set, [](TTableEditsForm& form) {
    const QStringList captions = Choices(form);
    // Eight choices make item 7 the user's own and item 6 the last built-in one. Its first symbol,
    // r1, shows that the grid follows the choice.
    ASSERT_EQ(captions.size(), 8);
    EXPECT_EQ(captions[6], u"不連続面の粗さの区分の例(ISO)"_s);
    Choose(form, 6);
    EXPECT_EQ(form.TableGrid->Cells(2, 1), u"r1"_s);
  });
}

TEST_F(TableEditor, TypedRowsStayAcrossItemsAndTabsAndOkOnABuiltInItemReturnsIt) {
  TBoringLogTableSet set;
  ASSERT_TRUE(Run(400, 4, set, [this](TTableEditsForm& form) {
    TAdvStringGrid* grid = form.TableGrid;
    Choose(form, 7);  // ユーザー設定
    EXPECT_TRUE(grid->isEnabled());
    EXPECT_TRUE(form.SaveButton->isEnabled());
    // A user table without rows shows the header and one empty row to type into.
    EXPECT_EQ(grid->RowCount(), 2);
    EXPECT_TRUE(grid->IsCellFixed(3, 1));  // "区分" on "風化"
    // Rows typed as checked input and cells set directly are both used here. The cell entry
    // reports whether the editor took the text.
    EXPECT_TRUE(TypeIntoCell(grid, 1, 1, u"905"_s));
    grid->SetCells(2, 1, u"W"_s);
    Choose(form, 1);
    EXPECT_FALSE(grid->isEnabled());
    // All tabs share one grid, so the name column that is fixed on 風化 must open again here and the
    // user rows must be put aside and restored.
    form.TableTabControl->setCurrentIndex(0);  // 硬軟
    EXPECT_FALSE(grid->IsCellFixed(3, 1));
    form.TableTabControl->setCurrentIndex(3);
    // Each visited tab keeps its own choice: item 1 was selected before leaving.
    EXPECT_EQ(form.SelectedItem(), 1);
    Choose(form, 7);
    EXPECT_EQ(grid->DisplayText(1, 1), u"905"_s);
    EXPECT_EQ(grid->Cells(2, 1), u"W"_s);
    // OK goes by the selected item, not by the typed rows: item 2 returns variant 3 with the user
    // flag off, although code 905 is still held for this tab.
    Choose(form, 2);
    Recorder().Clear();
    form.OkButton->click();
    EXPECT_TRUE(Texts().isEmpty());
  }));
  EXPECT_FALSE(set.WeatheringUser);
  EXPECT_TRUE(SameRows(set.WeatheringTable, BuiltIn(400, 4, 3)));
}

TEST_F(TableEditor, UserRowsAreStoredWithoutEmptyRowsAndChecked) {
  // Rows are numbered after empty ones are dropped: in the second case the incomplete row stands
  // third in the grid but is reported as row 2. A row with only a description is not empty. Codes
  // may not repeat, while the accepted case uses symbol A twice.
  const struct {
    QList<QStringList> rows;  // code, symbol, name, description per grid row
    QString message;
  } cases[] = {
      {{{u""_s, u""_s, u""_s, u"説明だけ"_s}}, u"1行目: コードあるいは記号のどちらかが入力されていません"_s},
      {{{u"901"_s, u"A"_s, u""_s, u""_s}, {u""_s, u""_s, u""_s, u""_s}, {u"902"_s, u""_s, u""_s, u""_s}},
       u"2行目: コードあるいは記号のどちらかが入力されていません"_s},
      {{{u"901"_s, u"A"_s, u""_s, u""_s}, {u"901"_s, u"B"_s, u""_s, u""_s}}, u"コードの重複は許されません"_s},
      {{{u"901"_s, u"A"_s, u""_s, u""_s}, {u""_s, u""_s, u""_s, u""_s}, {u"902"_s, u"A"_s, u"n"_s, u"d"_s}}, QString()},
  };
  for (const auto& c : cases) {
    Recorder().Clear();
    TBoringLogTableSet set;
    set.HardnessUser = true;
    const bool accepted = Run(400, 1, set, [&c](TTableEditsForm& form) {
      TAdvStringGrid* grid = form.TableGrid;
      // One more than the data, because row 0 is the header. Likewise the four fields start at
      // column 1.
      grid->SetRowCount(1 + static_cast<int>(c.rows.size()));
      for (int r = 0; r < c.rows.size(); ++r)
        for (int i = 0; i < 4; ++i) grid->SetCells(1 + i, 1 + r, c.rows[r][i]);
      form.OkButton->click();
    });
    EXPECT_EQ(accepted, c.message.isEmpty());
    EXPECT_EQ(Texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
    if (accepted) {
      EXPECT_TRUE(set.HardnessUser);
      // Three grid rows give two stored ones: the empty middle row is gone and 902 follows 901
      // directly.
      ASSERT_EQ(set.HardnessTable.size(), 2);
      EXPECT_EQ(set.HardnessTable[1].Code, 902);
      EXPECT_EQ(set.HardnessTable[1].Description, u"d"_s);
    }
  }
}

TEST_F(TableEditor, TypedCodesMustLieFrom901To999) {
  TBoringLogTableSet set;
  set.AlterationTable = Rows({950});
  Run(400, 5, set, [this](TTableEditsForm& form) {
    TAdvStringGrid* grid = form.TableGrid;
    // Just below, just above and empty: each is refused with the message, and the cell goes back
    // to 950, so the next value starts from the same state.
    for (const QString& typed : {u"900"_s, u"1000"_s, u""_s}) {
      Recorder().Clear();
      EXPECT_FALSE(TypeIntoCell(grid, 1, 1, typed));
      EXPECT_EQ(Texts(), QStringList{u"コードは901\uFF5E999で無ければなりません"_s});
      EXPECT_EQ(grid->Cells(1, 1), u"950"_s);
    }
    Recorder().Clear();
    // A negative entry is refused as well, but without the message; 999 is the highest code
    // accepted.
    EXPECT_FALSE(TypeIntoCell(grid, 1, 1, u"-901"_s));
    EXPECT_TRUE(Texts().isEmpty());
    EXPECT_TRUE(TypeIntoCell(grid, 1, 1, u"999"_s));
  });
}

TEST_F(TableEditor, FileSavedOnOneTabLoadsOnAnother) {
  const QString path = PathOf(u"hard.vbhstbl"_s);
  TBoringLogTableSet set;
  set.HardnessTable = {TBoringLogTable(901, u"a"_s, u"A"_s, QString()), TBoringLogTable(902, u"b"_s, u"名"_s, u"説"_s)};
  // Opens the weathering tab on its user item, where loading is enabled.
  set.WeatheringUser = true;
  Run(400, 1, set, [&, this](TTableEditsForm& form) {
    TAdvStringGrid* grid = form.TableGrid;
    // a gap row between the two
    grid->InsertRows(2, 1);
    // Answers feeds the file requests, so the path has to be queued before the button is pressed.
    Answers.push_back(path);
    form.SaveButton->click();
    ASSERT_EQ(Requests.size(), 1u);
    EXPECT_EQ(Requests[0].Filter, u"硬軟区分判定表(*.vbhstbl)|*.vbhstbl|すべてのファイル(*.*)|*.*"_s);
    form.TableTabControl->setCurrentIndex(3);  // 風化
    Answers.push_back(path);
    form.LoadButton->click();
    EXPECT_EQ(Requests.back().Filter, u"風化区分判定表(*.vbwetbl)|*.vbwetbl|すべてのファイル(*.*)|*.*"_s);
    EXPECT_TRUE(Texts().isEmpty()) << Texts().join(u'\n').toStdString();
    // Header plus two rows: the gap row was left out when saving.
    EXPECT_EQ(grid->RowCount(), 3);
    EXPECT_EQ(grid->Cells(2, 2), u"b"_s);  // adjacent now
    EXPECT_EQ(grid->Cells(3, 1), QString());
    // The name column is fixed on this tab. The first row had a name and no description, so its
    // name moves over; the second had both and keeps them apart.
    EXPECT_EQ(grid->Cells(4, 1), u"A"_s);  // the name moved to the description
    EXPECT_EQ(grid->Cells(3, 2), u"名"_s);
  });
}

TEST_F(TableEditor, LoadedRowsShowAsReadAndFaultyFilesKeepThePreviousRows) {
  const QString empty = WriteFile(u"empty.vbcttbl"_s, R"({"file_type":"VB_TABLE_DATA","file_version":100,"tables":[]})");
  const QString nocode = WriteFile(u"nocode.vbcttbl"_s, R"({"file_type":"VB_TABLE_DATA","file_version":100,"tables":[{"symbol":"x"}]})");
  // The first entry is valid and the second is not an object. The load must refuse the whole file
  // and not keep the valid half.
  const QString bad =
      WriteFile(u"bad.vbcttbl"_s, R"({"file_type":"VB_TABLE_DATA","file_version":100,"tables":[{"code":901,"symbol":"n"},"x"]})");
  TBoringLogTableSet set;
  set.CrackTable = Rows({901});
  ASSERT_TRUE(Run(400, 3, set, [&, this](TTableEditsForm& form) {
    TAdvStringGrid* grid = form.TableGrid;
    Answers.push_back(bad);
    form.LoadButton->click();
    EXPECT_EQ(Texts(), QStringList{u"フォーマットが異常です"_s});
    EXPECT_EQ(grid->Cells(2, 1), u"S901"_s);
    Answers.push_back(empty);
    form.LoadButton->click();
    // An empty list is a valid file: it replaces the previous rows with one blank row.
    EXPECT_EQ(grid->RowCount(), 2);
    EXPECT_TRUE(grid->Cells(2, 1).isEmpty());
    Answers.push_back(nocode);
    form.LoadButton->click();
    // A row without a code reads as -1, which the three-digit padding shows as "-001".
    EXPECT_EQ(grid->DisplayText(1, 1), u"-001"_s);
    Recorder().Clear();
    // The range 901 to 999 applies to typing. On OK the loaded row passes with code -1, because
    // its symbol is filled and no code repeats.
    form.OkButton->click();
    EXPECT_TRUE(Texts().isEmpty());
  }));
  ASSERT_EQ(set.CrackTable.size(), 1);
  EXPECT_EQ(set.CrackTable[0].Code, -1);
}

TEST_F(TableEditor, MissingSymbolStopsTheSaveBeforeTheDialog) {
  TBoringLogTableSet set;
  set.HardnessTable = {TBoringLogTable(901, QString(), u"n"_s, QString())};
  Run(400, 1, set, [this](TTableEditsForm& form) {
    // An answer is queued although none should be used, so an empty request list proves that the
    // row check stopped the save first.
    Answers.push_back(PathOf(u"never.vbhstbl"_s));
    form.SaveButton->click();
    EXPECT_EQ(Texts(), QStringList{u"1行目: コードあるいは記号のどちらかが入力されていません"_s});
    EXPECT_TRUE(Requests.empty());
  });
}

}  // namespace
