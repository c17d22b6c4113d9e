// The engineer list dialog: boxes written on focus-out, check boxes on click, the provisional
// "新規ユーザー", the delete question and the digits-only number boxes.
#include "MasterDialogTestSupport.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Opens the engineer list dialog through EditEngineerList and works its widgets from a modal hook
// while it is open. Run installs the hook and returns the dialog's result, true for an accepted
// dialog and false for a cancelled one. Inside the hook the tests look at the widgets and the
// dialog's own list; after Run they look at the caller's list, which shows what was really handed
// back. Focus matters throughout: a typed text is taken over when its box loses the focus, so the
// tests click real buttons wherever that step counts.
class EngineerDialog : public MasterDialogs {
 protected:
  // The stored hook refers to Run's own arguments, so it is valid only during this call; TearDown
  // of the base fixture empties it.
  bool Run(TEngineers& list, const std::function<void(TEngineerListDialog&)>& hook) {
    TEngineerListDialog::ModalHook = [&](TEngineerListDialog& d) {
      Activate(d);
      hook(d);
    };
    return EditEngineerList(list, kOwnerPersonal);
  }
  // Gives each entry the number 100 and a spare text, so that a test can tell whether values it
  // never edits come back unchanged.
  static TEngineers Engineers(std::initializer_list<const char16_t*> names) {
    TEngineers list;
    for (const char16_t* name : names) {
      TEngineerData entry;
      entry.name = QString::fromUtf16(name);
      entry.engineer_number = u"100"_s;
      entry.spare_text = u"予備"_s;
      list.Items.push_back(entry);
    }
    return list;
  }
  static QStringList Names(const TEngineers& list) {
    QStringList names;
    for (const TEngineerData& entry : list.Items) names << entry.name;
    return names;
  }
  static QStringList Rows(const TEngineerListDialog& d) {
    QStringList rows;
    for (int i = 0; i < d.EngineerList->count(); ++i) rows << d.EngineerList->item(i)->text();
    return rows;
  }
  // Types into a box that has the focus, as the user does.
  static void TypeInto(QLineEdit* edit, const QString& text) {
    // The click gives the box the focus, without which there would be no focus-out to write the
    // text; selecting all makes the typing replace the old text.
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    TypeText(edit, text);
  }
};

}  // namespace

TEST_F(EngineerDialog, AnEmptySourceOpensWithANewUserAndOkStoresNothing) {
  TEngineers list;
  EXPECT_TRUE(Run(list, [](TEngineerListDialog& d) {
    EXPECT_EQ(d.windowTitle(), u"技術者リスト"_s);
    EXPECT_EQ(Rows(d), QStringList{u"新規ユーザー"_s});
    EXPECT_EQ(d.EngineerList->currentRow(), 0);
    EXPECT_TRUE(d.EngineerDataGroup->isEnabled());
    EXPECT_EQ(d.NameEdit->text(), u"新規ユーザー"_s);
    // Accepting with the provisional row untouched must drop it, so the result is true although
    // the list stays empty.
    d.accept();
  }));
  EXPECT_TRUE(list.Items.empty());
  // A second list read from the file shows that the provisional user did not reach the disk
  // either.
  TEngineers reread;
  ASSERT_TRUE(reread.LoadFromFile(false));
  EXPECT_TRUE(reread.Items.empty());
}

TEST_F(EngineerDialog, AddSelectsAPendingNewUserAndARenamedOneIsStored) {
  TEngineers list;
  EXPECT_TRUE(Run(list, [](TEngineerListDialog& d) {
    // The dialog already opened with a provisional row, and Add on that row must not make a second
    // one.
    QTest::mouseClick(d.AddButton, Qt::LeftButton);
    EXPECT_EQ(Rows(d), QStringList{u"新規ユーザー"_s});
    TypeInto(d.NameEdit, u"山田"_s);
    QTest::mouseClick(d.AddButton, Qt::LeftButton);  // the name box loses the focus first
    EXPECT_EQ(Rows(d), (QStringList{u"山田"_s, u"新規ユーザー"_s}));
    EXPECT_EQ(d.EngineerList->currentRow(), 1);
    d.accept();
  }));
  EXPECT_EQ(Names(list), QStringList{u"山田"_s});
}

TEST_F(EngineerDialog, ANameTypedAndConfirmedWithOkIsStored) {
  TEngineers list = Engineers({u"佐藤"});
  EXPECT_TRUE(Run(list, [](TEngineerListDialog& d) {
    TypeInto(d.NameEdit, u"佐藤一郎"_s);
    // A real click instead of accept(): it moves the focus out of the name box, which writes the
    // text before the dialog closes.
    QTest::mouseClick(d.OkButton, Qt::LeftButton);
  }));
  EXPECT_EQ(Names(list), QStringList{u"佐藤一郎"_s});
  EXPECT_EQ(list.Items[0].spare_text, u"予備"_s) << "the fourth text is carried unchanged";
}

TEST_F(EngineerDialog, QualificationsAndNumbersGoToTheirFields) {
  TEngineers list = Engineers({u"佐藤"});
  EXPECT_TRUE(Run(list, [](TEngineerListDialog& d) {
    EXPECT_EQ(d.AgentNumEdit->text(), u"100"_s);
    QTest::mouseClick(d.ChiefCheck, Qt::LeftButton);
    QTest::mouseClick(d.InfoManCheck, Qt::LeftButton);
    // The refusal works per key: "a" is dropped and "3" still arrives, so "12a3" ends as "123".
    TypeInto(d.AgentNumEdit, u"12a3"_s);
    EXPECT_EQ(d.AgentNumEdit->text(), u"123"_s) << "typed non-digits are refused";
    TypeInto(d.BoringManNumEdit, u"45"_s);
    TypeInto(d.InfoManNumEdit, u"6-7"_s);
    QTest::mouseClick(d.OkButton, Qt::LeftButton);
  }));
  ASSERT_EQ(list.Items.size(), 1u);
  const TEngineerData& e = list.Items[0];
  EXPECT_EQ(e.engineer_number, u"123"_s);
  EXPECT_EQ(e.boring_chief_number, u"45"_s);
  EXPECT_EQ(e.delivery_manager_number, u"67"_s);
  // The two clicked boxes are the first and the fifth flag; the three between them must stay
  // false.
  EXPECT_EQ(e.qualifications, (std::array<bool, kQualificationCount>{true, false, false, false, true}));
}

TEST_F(EngineerDialog, DeleteAsksAndTheLastOneLeavesTheGroupDisabled) {
  TEngineers list = Engineers({u"佐藤"});
  EXPECT_FALSE(Run(list, [this](TEngineerListDialog& d) {
    // The answer has to be set before the click, because the question is asked and answered while
    // the click is handled.
    Recorder().SetAnswer(ZrMsgNo);
    QTest::mouseClick(d.DeleteButton, Qt::LeftButton);
    EXPECT_EQ(Recorder().Texts(), QStringList{u"選択された技術者を削除しますか?"_s});
    EXPECT_EQ(Rows(d), QStringList{u"佐藤"_s});
    Recorder().SetAnswer(ZrMsgYes);
    QTest::mouseClick(d.DeleteButton, Qt::LeftButton);
    EXPECT_TRUE(Rows(d).isEmpty());
    // Deleting changes the dialog's own list at once; the caller's list still holds 佐藤 at the end
    // because the hook rejects.
    EXPECT_TRUE(d.Engineers.Items.empty());
    EXPECT_FALSE(d.EngineerDataGroup->isEnabled());
    QTest::mouseClick(d.AddButton, Qt::LeftButton);
    EXPECT_EQ(Rows(d), QStringList{u"新規ユーザー"_s});
    EXPECT_TRUE(d.EngineerDataGroup->isEnabled());
    d.reject();
  }));
  EXPECT_EQ(Names(list), QStringList{u"佐藤"_s});
}

TEST_F(EngineerDialog, ADeleteRightAfterTypingLeavesTheNextEngineerUnchanged) {
  TEngineers list = Engineers({u"佐藤", u"鈴木"});
  EXPECT_TRUE(Run(list, [](TEngineerListDialog& d) {
    TypeInto(d.NameEdit, u"書きかけ"_s);
    // The click takes the focus from the name box while 佐藤 is current, then deletes that row. The
    // half-typed name must vanish with it and not land on 鈴木, who moves into its place.
    QTest::mouseClick(d.DeleteButton, Qt::LeftButton);
    EXPECT_EQ(Rows(d), QStringList{u"鈴木"_s});
    EXPECT_EQ(d.NameEdit->text(), u"鈴木"_s);
    d.accept();
  }));
  EXPECT_EQ(Names(list), QStringList{u"鈴木"_s});
}

TEST_F(EngineerDialog, AListBoxOutOfStepClosesTheDialogAsCancelled) {
  TEngineers list = Engineers({u"佐藤"});
  const QByteArray before = ZrReadFileBytes(list.GetFileName(false));
  EXPECT_FALSE(Run(list, [](TEngineerListDialog& d) {
    // Adds a row behind the dialog's back, so the list box shows two rows for one engineer; the
    // next command notices the difference and closes the dialog.
    d.EngineerList->addItem(u"余分"_s);
    QTest::mouseClick(d.AddButton, Qt::LeftButton);
  }));
  EXPECT_EQ(Recorder().Texts(), QStringList{u"内部データに異常があります。ダイアログを閉じます"_s});
  EXPECT_EQ(ZrReadFileBytes(list.GetFileName(false)), before);
}
