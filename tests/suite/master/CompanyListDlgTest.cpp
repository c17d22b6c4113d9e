// The company list dialog: the list-and-detail editing with its edit buffer.
#include "MasterDialogTestSupport.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

class CompanyDialog : public MasterDialogs {
 protected:
  // The list is both input and output: the dialog is filled from it, and after an OK the tests
  // read the result there.
  bool Run(TCompanys& list, const std::function<void(TCompanyListDialog&)>& hook) {
    TCompanyListDialog::ModalHook = [&](TCompanyListDialog& d) {
      Activate(d);
      hook(d);
    };
    return EditCompanyList(list, kOwnerPersonal);
  }
  // Sets name and telephone alone; the other fields keep their defaults.
  static TCompanys Companies(std::initializer_list<std::pair<const char16_t*, const char16_t*>> entries) {
    TCompanys list;
    for (const auto& [name, telephone] : entries) {
      TCompanyData entry;
      entry.name = QString::fromUtf16(name);
      entry.telephone = QString::fromUtf16(telephone);
      list.Items.push_back(entry);
    }
    return list;
  }
  // The texts as the user sees them, so the placeholder of a nameless row is included.
  static QStringList Rows(const TCompanyListDialog& d) {
    QStringList rows;
    for (int i = 0; i < d.CompanyList->count(); ++i) rows << d.CompanyList->item(i)->text();
    return rows;
  }
  // One text per company as name|telephone; a company without a name but with the number 3 reads
  // "|3".
  static QStringList Stored(const TCompanys& list) {
    QStringList stored;
    for (const TCompanyData& entry : list.Items) stored << entry.name + u'|' + entry.telephone;
    return stored;
  }
};

}  // namespace

TEST_F(CompanyDialog, AnEmptySourceOpensWithOneNamelessRowAndStoresWhatIsTyped) {
  TCompanys list;
  EXPECT_TRUE(Run(list, [](TCompanyListDialog& d) {
    EXPECT_EQ(d.windowTitle(), u"会社リスト"_s);
    EXPECT_EQ(Rows(d), QStringList{u"(名称無し)"_s});
    // The text goes into the edit buffer of the open row, and accepting the dialog is what stores
    // it.
    d.NameEdit->setText(u"新会社"_s);
    d.accept();
  }));
  EXPECT_EQ(Stored(list), QStringList{u"新会社|"_s});
}

TEST_F(CompanyDialog, OkWithoutTouchingKeepsTheCompaniesInOrder) {
  // The names are not in sorted order and one is empty, so any sorting or dropping on the way
  // through would show.
  TCompanys list = Companies({{u"乙社", u"1"}, {u"甲社", u"2"}, {u"", u"3"}});
  EXPECT_TRUE(Run(list, [](TCompanyListDialog& d) {
    EXPECT_EQ(Rows(d), (QStringList{u"乙社"_s, u"甲社"_s, QString()})) << "an empty name shows as it is";
    EXPECT_EQ(d.NameEdit->text(), u"乙社"_s);
    d.accept();
  }));
  EXPECT_EQ(Stored(list), (QStringList{u"乙社|1"_s, u"甲社|2"_s, u"|3"_s}));
  // The list's file keeps the named companies (its reader passes over a company without a name).
  TCompanys reread;
  // The file is read into a fresh list, which shows that OK wrote it as well as changing the
  // caller's list.
  ASSERT_TRUE(reread.LoadFromFile(false));
  EXPECT_EQ(Stored(reread), Stored(list).mid(0, 2));
}

TEST_F(CompanyDialog, AddTwiceGivesOneRowAndAnUntouchedRowNoCompany) {
  TCompanys list = Companies({{u"乙社", u"1"}});
  EXPECT_TRUE(Run(list, [](TCompanyListDialog& d) {
    QTest::mouseClick(d.AddButton, Qt::LeftButton);
    // The open row is new and nothing was typed in it, so a second press must not add another.
    QTest::mouseClick(d.AddButton, Qt::LeftButton);
    EXPECT_EQ(Rows(d), (QStringList{u"乙社"_s, u"(名称無し)"_s}));
    EXPECT_EQ(d.NameEdit->text(), QString());
    ClickRow(d.CompanyList, 0);
    // A new row is not a company yet: leaving it untouched adds nothing to the dialog's own list.
    EXPECT_EQ(d.Companys.Items.size(), 1u);
    EXPECT_EQ(d.NameEdit->text(), u"乙社"_s);
    d.accept();
  }));
  EXPECT_EQ(Stored(list), QStringList{u"乙社|1"_s});
}

TEST_F(CompanyDialog, AddOnTheNewRowStoresWhatWasTypedAndOpensAnotherRow) {
  TCompanys list;
  EXPECT_TRUE(Run(list, [](TCompanyListDialog& d) {
    d.NameEdit->setText(u"甲社"_s);
    d.TelephoneEdit->setText(u"03-1111"_s);
    // Add first stores the open row and then opens a new one; in the other order the typed text
    // would be lost.
    QTest::mouseClick(d.AddButton, Qt::LeftButton);
    EXPECT_EQ(Rows(d), (QStringList{u"甲社"_s, u"(名称無し)"_s})) << "the typed row is named at once";
    EXPECT_EQ(d.NameEdit->text(), QString());
    EXPECT_EQ(d.TelephoneEdit->text(), QString());
    d.NameEdit->setText(u"乙社"_s);
    QTest::mouseClick(d.AddButton, Qt::LeftButton);
    QTest::mouseClick(d.AddButton, Qt::LeftButton);  // nothing typed: still one new row
    EXPECT_EQ(Rows(d), (QStringList{u"甲社"_s, u"乙社"_s, u"(名称無し)"_s}));
    d.accept();
  }));
  EXPECT_EQ(Stored(list), (QStringList{u"甲社|03-1111"_s, u"乙社|"_s}));
}

TEST_F(CompanyDialog, AClearedNameKeepsTheEntryShownNameless) {
  TCompanys list = Companies({{u"乙社", u"03-1111"}, {u"甲社", u"2"}});
  EXPECT_TRUE(Run(list, [](TCompanyListDialog& d) {
    // The telephone number stays, so the entry is still a company and must not be taken for an
    // untouched new row.
    d.NameEdit->clear();
    // Moving to another row stores the edits of the one being left, so the placeholder shows at
    // once.
    ClickRow(d.CompanyList, 1);
    EXPECT_EQ(Rows(d), (QStringList{u"(名称無し)"_s, u"甲社"_s}));
    d.accept();
  }));
  EXPECT_EQ(Stored(list), (QStringList{u"|03-1111"_s, u"甲社|2"_s}));
}

TEST_F(CompanyDialog, DeletingTheOnlyCompanyLeavesANamelessRowAndAnEmptyFile) {
  TCompanys list = Companies({{u"乙社", u"1"}});
  EXPECT_TRUE(Run(list, [](TCompanyListDialog& d) {
    QTest::mouseClick(d.DeleteButton, Qt::LeftButton);
    // The list box is never left without a row to type in; the placeholder standing there is not
    // stored as a company.
    EXPECT_EQ(Rows(d), QStringList{u"(名称無し)"_s});
    EXPECT_EQ(d.NameEdit->text(), QString());
    d.accept();
  }));
  EXPECT_EQ(Recorder().Count(), 0) << "deleting asks nothing";
  EXPECT_TRUE(list.Items.empty());
  TCompanys reread;
  // An empty list still gives a file that loads, so a true result together with no entries is
  // expected.
  ASSERT_TRUE(reread.LoadFromFile(false));
  EXPECT_TRUE(reread.Items.empty());
}

TEST_F(CompanyDialog, ADeleteRightAfterTypingLeavesTheNextCompanyUnchanged) {
  TCompanys list = Companies({{u"乙社", u"1"}, {u"甲社", u"2"}, {u"丙社", u"3"}});
  EXPECT_TRUE(Run(list, [](TCompanyListDialog& d) {
    ClickRow(d.CompanyList, 1);
    d.NameEdit->setText(u"書きかけ"_s);
    d.TelephoneEdit->setText(u"999"_s);
    // Deleting must drop the typed text before another row is opened. Row 1 was 甲社 and is now 丙社;
    // storing the buffer after the removal would write 書きかけ and 999 over 丙社.
    QTest::mouseClick(d.DeleteButton, Qt::LeftButton);
    EXPECT_EQ(Rows(d), (QStringList{u"乙社"_s, u"丙社"_s}));
    EXPECT_EQ(d.NameEdit->text(), u"丙社"_s);
    EXPECT_EQ(d.TelephoneEdit->text(), u"3"_s);
    // The same for a new row never stored: what was typed goes with it.
    QTest::mouseClick(d.AddButton, Qt::LeftButton);
    d.NameEdit->setText(u"取り消す会社"_s);
    QTest::mouseClick(d.DeleteButton, Qt::LeftButton);
    EXPECT_EQ(d.NameEdit->text(), QString());
    // The deleted row had never been stored, so both companies remain and an empty nameless row is
    // open in its place.
    EXPECT_EQ(Rows(d), (QStringList{u"乙社"_s, u"丙社"_s, u"(名称無し)"_s}));
    ClickRow(d.CompanyList, 1);
    d.NameEdit->setText(u"書きかけ"_s);
    // This time 丙社 is the last company, so the row opened after it is the nameless one, and its
    // fields must be empty.
    QTest::mouseClick(d.DeleteButton, Qt::LeftButton);
    EXPECT_EQ(Rows(d), (QStringList{u"乙社"_s, u"(名称無し)"_s}));
    EXPECT_EQ(d.NameEdit->text(), QString());
    d.accept();
  }));
  // Neither the typed texts nor the nameless row reach the caller's list.
  EXPECT_EQ(Stored(list), QStringList{u"乙社|1"_s});
}
