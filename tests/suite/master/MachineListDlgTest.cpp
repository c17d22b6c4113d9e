// The equipment list dialog: the tab per kind, the capacity box and the hidden unit of the
// drilling machines.
#include "MasterDialogTestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

namespace {

// Opens the equipment list dialog through EditMachineList and edits it from a modal hook, mostly
// on the list that Standard builds: two drilling machines, one engine and no pump. Run returns
// true when the hook accepts the dialog. The three tabs share the same boxes, so each change of
// tab or row must first store what the boxes hold and then fill them from the new item. The tests
// check this in the dialog's own list while it is open and in the caller's list afterwards.
class MachineDialog : public MasterDialogs {
 protected:
  bool Run(TMachines& list, const std::function<void(TMachineListDialog&)>& hook) {
    TMachineListDialog::ModalHook = [&](TMachineListDialog& d) {
      Activate(d);
      hook(d);
    };
    return EditMachineList(list, kOwnerPersonal);
  }
  static TMachineData Item(const char16_t* name, int ability, const char16_t* unit) {
    TMachineData entry;
    entry.name = QString::fromUtf16(name);
    // kNoValueInt means that the capacity is left unset rather than assigned.
    if (ability != kNoValueInt) entry.ability = ability;
    entry.unit = QString::fromUtf16(unit);
    return entry;
  }
  static QStringList Rows(const TMachineListDialog& d) {
    QStringList rows;
    for (int i = 0; i < d.MachineList->count(); ++i) rows << d.MachineList->item(i)->text();
    return rows;
  }
  TMachines Standard() {
    TMachines list;
    // The first machine has a unit although its tab hides the unit box, to show that an edit there
    // does not lose it.
    list.Machines = {Item(u"試錐機A", 150, u"kW"), Item(u"試錐機B", 100, u"")};
    list.Engines = {Item(u"エンジンA", 10, u"PS")};
    return list;
  }
};

}  // namespace

TEST_F(MachineDialog, SwitchingTabsTakesTheEditsFirstAndShowsTheUnitForEnginesAndPumps) {
  TMachines list = Standard();
  EXPECT_TRUE(Run(list, [](TMachineListDialog& d) {
    EXPECT_EQ(d.windowTitle(), u"機材リスト"_s);
    EXPECT_EQ(d.MachineTab->currentIndex(), 0);
    EXPECT_FALSE(d.UnitEdit->isVisible());
    EXPECT_FALSE(d.UnitLabel->isVisible());
    EXPECT_EQ(Rows(d), (QStringList{u"試錐機A"_s, u"試錐機B"_s}));
    // setText does not move the focus, so the tab change itself has to take over the name.
    d.NameEdit->setText(u"試錐機A改"_s);
    d.MachineTab->setCurrentIndex(1);
    // This is the dialog's own list, already changed before OK.
    EXPECT_EQ(d.Machines.Machines[0].name, u"試錐機A改"_s);
    EXPECT_TRUE(d.UnitEdit->isVisible());
    EXPECT_EQ(Rows(d), QStringList{u"エンジンA"_s});
    EXPECT_EQ(d.UnitEdit->text(), u"PS"_s);
    d.MachineTab->setCurrentIndex(2);
    // There is no pump yet, so the tab offers a provisional row whose boxes can be filled at once.
    EXPECT_EQ(Rows(d), QStringList{u"(名称無し)"_s});
    d.NameEdit->setText(u"ポンプ1"_s);
    d.AbilityEdit->setText(u"5"_s);
    d.UnitEdit->setText(u"L/min"_s);
    d.accept();
  }));
  ASSERT_EQ(list.Pumps.size(), 1u);
  EXPECT_EQ(list.Pumps[0].name, u"ポンプ1"_s);
  EXPECT_EQ(list.Pumps[0].ability.GetValue(), 5);
  EXPECT_EQ(list.Pumps[0].unit, u"L/min"_s);
  // The drilling machine's unit survived the edit of its name on the tab that hides it.
  EXPECT_EQ(list.Machines[0].unit, u"kW"_s);
  EXPECT_EQ(list.Machines[0].ability.GetValue(), 150);
}

TEST_F(MachineDialog, TheCapacityBoxTakesDecimalIntegersOnly) {
  // A text that is no integer is not cut down: "12a" gives an unset capacity, not 12, and replaces
  // the 150 the machine had. An empty box unsets it too.
  struct Case {
    const char16_t* typed;
    int stored;  // kNoValueInt for unset
    const char16_t* shownAfter;
  } cases[] = {
      {u"12a", kNoValueInt, u""}, {u"", kNoValueInt, u""}, {u"75", 75, u"75"}, {u"150", 150, u"150"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.typed).toStdString());
    TMachines list = Standard();
    EXPECT_TRUE(Run(list, [&c](TMachineListDialog& d) {
      d.AbilityEdit->setText(QString::fromUtf16(c.typed));
      // Leaving row 0 stores the box, and coming back fills it again from the stored value.
      ClickRow(d.MachineList, 1);
      ClickRow(d.MachineList, 0);
      EXPECT_EQ(d.AbilityEdit->text(), QString::fromUtf16(c.shownAfter));
      d.accept();
    }));
    EXPECT_EQ(list.Machines[0].ability.GetValue(), c.stored);
    // The neighbour passed on the way keeps its 100.
    EXPECT_EQ(list.Machines[1].ability.GetValue(), 100);
  }
}

TEST_F(MachineDialog, AddTwiceAndDeleteAfterTypingTouchNoOtherItem) {
  TMachines list = Standard();
  EXPECT_TRUE(Run(list, [](TMachineListDialog& d) {
    QTest::mouseClick(d.AddButton, Qt::LeftButton);
    // Add on the untouched provisional row makes no further one: two clicks, three rows.
    QTest::mouseClick(d.AddButton, Qt::LeftButton);
    EXPECT_EQ(Rows(d), (QStringList{u"試錐機A"_s, u"試錐機B"_s, u"(名称無し)"_s}));
    ClickRow(d.MachineList, 0);
    // Leaving the provisional row untouched stores nothing, so there are still two machines.
    EXPECT_EQ(d.Machines.Machines.size(), 2u);
    d.NameEdit->setText(u"書きかけ"_s);
    d.AbilityEdit->clear();
    // The typed name and the emptied capacity belong to the deleted row; the next machine moves up
    // and must keep its own 100.
    QTest::mouseClick(d.DeleteButton, Qt::LeftButton);
    EXPECT_EQ(d.NameEdit->text(), u"試錐機B"_s);
    EXPECT_EQ(d.AbilityEdit->text(), u"100"_s);
    d.accept();
  }));
  ASSERT_EQ(list.Machines.size(), 1u);
  EXPECT_EQ(list.Machines[0].name, u"試錐機B"_s);
  EXPECT_EQ(list.Machines[0].ability.GetValue(), 100);
  EXPECT_EQ(list.Engines.size(), 1u);
}

TEST_F(MachineDialog, AddOnTheNewRowStoresWhatWasTypedOnEveryTab) {
  // The kinds follow the tabs: 0 drilling machines, 1 engines, 2 pumps.
  for (int kind = 0; kind < 3; ++kind) {
    SCOPED_TRACE(kind);
    TMachines list;
    EXPECT_TRUE(Run(list, [kind](TMachineListDialog& d) {
      d.MachineTab->setCurrentIndex(kind);
      d.NameEdit->setText(u"一台目"_s);
      d.AbilityEdit->setText(u"30"_s);
      // The provisional row has been renamed, so Add stores it with its 30 and opens a new one
      // with an empty capacity box.
      QTest::mouseClick(d.AddButton, Qt::LeftButton);
      EXPECT_EQ(Rows(d), (QStringList{u"一台目"_s, u"(名称無し)"_s}));
      EXPECT_EQ(d.AbilityEdit->text(), QString());
      d.NameEdit->setText(u"二台目"_s);
      d.accept();
    }));
    const std::vector<TMachineData>& stored = *list.List(kind);
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].name, u"一台目"_s);
    EXPECT_EQ(stored[0].ability.GetValue(), 30);
    EXPECT_EQ(stored[1].name, u"二台目"_s);
    // A name alone is enough to keep the row; its capacity stays unset instead of taking over the
    // 30.
    EXPECT_EQ(stored[1].ability.GetValue(), kNoValueInt);
  }
}
