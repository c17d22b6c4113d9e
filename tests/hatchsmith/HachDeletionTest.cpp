// Deleting an entry that others refer to: the references found, the dialog's offer, the two
// resolutions, and stopping.

#include "Choosemergemethoddlg.h"
#include "Hacheditordata.h"
#include "HachsmithTestSupport.h"
#include "ZrMessage.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <chrono>

namespace {

// The values are spaced so that kZ + 1, that is 401, belongs to no entry. The dialog shows a code
// padded to nine digits, so kT appears as 000000100.
enum : std::int32_t { kT = 100, kX = 200, kY = 300, kZ = 400 };

THachPattern Dots() { return Drawn(0, 40, 40, {Command(hckCircle, 0, 0, 5)}); }

// T is the entry to delete (two patterns of its own); X and Y refer to it.
TBoringHachList TwoReferrers() {
  // The order matters, because the tests address entries by position: X is 0, T is 1, Y is 2 and Z
  // is 3. Each call builds a new list, so a fresh one can serve as the expected value for a list
  // that must not have changed.
  return {Entry(kX, u"X"_s, {Crosses(), Refer(kT)}), Entry(kT, u"T"_s, {Dots(), Crosses()}),
          Entry(kY, u"Y"_s, {Refer(kT), Refer(kZ)}), Entry(kZ, u"Z"_s, {Dots()})};
}

class HachDeletion : public ::testing::Test {
 protected:
  // The hook outlives the test and its function captures this fixture, so it has to be emptied
  // before the fixture is destroyed.
  void TearDown() override { SetDeletionSelectorModalHook({}); }
  // The dialog is driven by the function; its result stands for the modal one.
  void Drive(std::function<void(TDeletionSelectorDialog&)> drive) {
    // Counting starts again with each call, so a test that loops over cases can expect exactly one
    // dialog per case.
    Shown = 0;
    // The function is captured by value: Drive returns at once, and the hook runs later, inside
    // the THachDeletion constructor.
    SetDeletionSelectorModalHook([this, drive](TDeletionSelectorDialog& dialog) {
      ++Shown;
      drive(dialog);
      // The texts are taken after the driver has acted, and copied into the fixture because the
      // tests look at them only once the constructor has returned.
      Lines.clear();
      for (int i = 0; i < dialog.SelCheckList->count(); ++i) Lines << dialog.SelCheckList->item(i)->text();
      Message = dialog.MsgLabel->text();
      ReReferEnabled = dialog.ReReferRadio->isEnabled();
      // A driver that closes nothing leaves the result at 0, which equals QDialog::Rejected, so
      // the deletion then counts as stopped.
      return dialog.result();
    });
  }
  static void Check(TDeletionSelectorDialog& dialog, int line) {
    dialog.SelCheckList->item(line)->setCheckState(Qt::Checked);
  }
  int Shown = 0;
  QStringList Lines;
  QString Message;
  // Starts as true so that a test expecting false can pass only if the hook has run and read the
  // radio button.
  bool ReReferEnabled = true;
  TZrMessageRecorder Messages;
};

TEST_F(HachDeletion, EntryReferredToByNobodyGoesWithoutDialog) {
  TBoringHachList list = TwoReferrers();
  // This driver fails the test as soon as a dialog appears, in addition to the count of shown
  // dialogs checked at the end.
  Drive([](TDeletionSelectorDialog&) { ADD_FAILURE() << "no dialog expected"; });
  EXPECT_EQ(THachDeletion(list, kZ + 1).TargetIndex(), -1);  // no such code
  list[2].patterns.pop_back();                               // Y no longer refers to Z
  // Y was the only entry referring to Z. With that reference gone, Z is found at position 3
  // without a question being asked.
  EXPECT_EQ(THachDeletion(list, kZ).TargetIndex(), 3);
  EXPECT_EQ(Shown, 0);
}

TEST_F(HachDeletion, RepeatedCodeTargetsTheLastEntry) {
  // The code stands at positions 0 and 2, and the expected target is 2: with repeated codes the
  // last entry wins.
  TBoringHachList list = {Entry(kT, u"T1"_s, {}), Entry(kX, u"X"_s, {}), Entry(kT, u"T2"_s, {})};
  THachDeletion deletion(list, kT);
  ASSERT_EQ(deletion.TargetIndex(), 2);
  EXPECT_EQ(deletion.Target()->name, u"T2"_s);
}

// X starts as a reference to T followed by its own crosses. The reference is taken out and T's two
// patterns are appended, which gives crosses, dots, crosses: three patterns, with X's own drawn
// first.
TEST_F(HachDeletion, OneReferrerOffersOnlyTheCopyAndDrawsTheDeletedPatternsLast) {
  TBoringHachList list = {Entry(kX, u"X"_s, {Refer(kT), Crosses()}), Entry(kT, u"T"_s, {Dots(), Crosses()})};
  Drive([](TDeletionSelectorDialog& dialog) {
    EXPECT_TRUE(dialog.CopyRadio->isChecked());
    EXPECT_FALSE(dialog.SelCheckList->isEnabled());
    dialog.GoButton->click();
  });
  // The constructor does the whole job: it finds the target, asks through the dialog and rewrites
  // the referrers in the list. The hook must therefore be set before this line.
  THachDeletion deletion(list, kT);
  EXPECT_EQ(Shown, 1);
  EXPECT_EQ(Message, u"名称:T、コード:000000100は他のハッチから参照されています"_s);
  EXPECT_FALSE(ReReferEnabled);
  EXPECT_TRUE(Lines.isEmpty());
  ASSERT_EQ(deletion.TargetIndex(), 1);
  ASSERT_EQ(list[0].GetPatternCount(), 3);
  EXPECT_EQ(list[0].GetPattern(0), Crosses());
  EXPECT_EQ(list[0].GetPattern(1), Dots());
  EXPECT_EQ(list[0].GetPattern(2), Crosses());
}

TEST_F(HachDeletion, ReReferringToTheSecondGivesItThePatternsAndTheFirstItsCode) {
  TBoringHachList list = TwoReferrers();
  Drive([](TDeletionSelectorDialog& dialog) {
    dialog.ReReferRadio->setChecked(true);
    Check(dialog, 1);
    dialog.GoButtonClick();
  });
  THachDeletion deletion(list, kT);
  EXPECT_EQ(Message, u"名称:T、コード:000000100は複数のハッチから参照されています"_s);
  EXPECT_EQ(Lines, (QStringList{u"X: 000000200"_s, u"Y: 000000300"_s}));
  // The target index is still T's own position, and Y is still found at 2 below: resolving the
  // references does not take T out of the list.
  ASSERT_EQ(deletion.TargetIndex(), 1);
  // Y: its reference to T replaced by T's patterns at the end.
  EXPECT_EQ(list[2].patterns, (std::vector<THachPattern>{Refer(kZ), Dots(), Crosses()}));
  // X: now refers to Y.
  EXPECT_EQ(list[0].patterns, (std::vector<THachPattern>{Crosses(), Refer(kY)}));
  EXPECT_EQ(Messages.Count(), 0);
}

// One dialog line and one referrer index stand for one reference, not for one entry. X refers to T
// twice and so gives 0, 0, and Y gives 2.
TEST_F(HachDeletion, CopyResolvesEveryReferrerAndADoubleReferrerTwice) {
  TBoringHachList list = {Entry(kX, u"X"_s, {Refer(kT), Refer(kT)}), Entry(kT, u"T"_s, {Dots()}),
                          Entry(kY, u"Y"_s, {Refer(kT)})};
  Drive([](TDeletionSelectorDialog& dialog) { dialog.GoButtonClick(); });
  THachDeletion deletion(list, kT);
  EXPECT_EQ(Lines, (QStringList{u"X: 000000200"_s, u"X: 000000200"_s, u"Y: 000000300"_s}));
  EXPECT_EQ(deletion.Referrers(), (std::vector<int>{0, 0, 2}));
  // Each of the two references is replaced by T's single pattern, so X ends with the dots twice.
  EXPECT_EQ(list[0].patterns, (std::vector<THachPattern>{Dots(), Dots()}));
  EXPECT_EQ(list[2].patterns, (std::vector<THachPattern>{Dots()}));
}

TEST_F(HachDeletion, ReReferToADoubleReferrerKeepsItsSecondReference) {
  TBoringHachList list = {Entry(kX, u"X"_s, {Refer(kT), Refer(kT)}), Entry(kT, u"T"_s, {Dots()}),
                          Entry(kY, u"Y"_s, {Refer(kT)})};
  Drive([](TDeletionSelectorDialog& dialog) {
    dialog.ReReferRadio->setChecked(true);
    Check(dialog, 0);
    dialog.GoButtonClick();
  });
  THachDeletion deletion(list, kT);
  EXPECT_EQ(list[0].patterns, (std::vector<THachPattern>{Refer(kT), Dots()}));
  // Y was not the line checked, so its reference moves from T to the chosen X.
  EXPECT_EQ(list[2].patterns, (std::vector<THachPattern>{Refer(kX)}));
}

TEST_F(HachDeletion, StoppingLeavesTheListAsItWas) {
  struct TCase {
    const char* what;
    std::function<void(TDeletionSelectorDialog&)> drive;
  } cases[] = {
      {"削除をやめる", [](TDeletionSelectorDialog& dialog) { dialog.CancelButton->click(); }},
      {"close box", [](TDeletionSelectorDialog& dialog) { dialog.reject(); }},
  };
  // Both ways out must give the same outcome: one dialog, no target, and a list equal to a newly
  // built one.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    TBoringHachList list = TwoReferrers();
    Drive(c.drive);
    THachDeletion deletion(list, kT);
    EXPECT_EQ(Shown, 1);
    EXPECT_EQ(deletion.TargetIndex(), -1);
    EXPECT_EQ(deletion.Target(), nullptr);
    EXPECT_EQ(list, TwoReferrers());
  }
}

TEST_F(HachDeletion, ReReferWithNoneOrTwoLinesCheckedKeepsTheDialogOpen) {
  // The two refusals differ only in the number of checked lines: none, or both 0 and 1. Exactly
  // one is needed to say which entry takes the patterns.
  struct TCase {
    std::vector<int> checked;
    QString message;
  } cases[] = {
      {{}, u"変更先が選択されていません"_s},
      {{0, 1}, u"複数のハッチが選択されています。一つにしてください"_s},
  };
  for (const TCase& c : cases) {
    TBoringHachList list = TwoReferrers();
    Messages.Clear();
    Drive([&c](TDeletionSelectorDialog& dialog) {
      dialog.ReReferRadio->setChecked(true);
      for (int line : c.checked) Check(dialog, line);
      dialog.GoButtonClick();
      EXPECT_EQ(dialog.result(), 0);  // still open
      EXPECT_FALSE(dialog.isHidden() && dialog.result() == QDialog::Accepted);
    });
    THachDeletion deletion(list, kT);
    EXPECT_EQ(Messages.Texts(), QStringList{c.message});
    EXPECT_EQ(deletion.TargetIndex(), -1);  // the hook then ends it unanswered
    EXPECT_EQ(list, TwoReferrers());
  }
}

// Both dialogs shown on the screen (and saved when ZR_SCREENSHOT_DIR is set, held for
// ZR_SCREENSHOT_HOLD_MS so that the screen can be taken).
TEST(HachDialogs, DeletionAndMergeDialogsAreShownOnTheScreen) {
  // The list is declared before the dialogs because Setup is given pointers to it and to its entry
  // T, and locals are destroyed in reverse order. The indices 0 and 2 are the referrers X and Y.
  TBoringHachList list = TwoReferrers();
  TDeletionSelectorDialog deletion;
  deletion.Setup(&list[1], &list, {0, 2});
  deletion.ReReferRadio->setChecked(true);
  deletion.SelCheckList->item(1)->setCheckState(Qt::Checked);
  deletion.move(20, 20);
  deletion.show();
  TChooseMergeMethodDialog merge;
  // Placed to the right of the first dialog, so that both can be seen in one picture.
  merge.move(440, 20);
  merge.show();
  QApplication::processEvents();
  EXPECT_EQ(deletion.SelCheckList->count(), 2);
  EXPECT_TRUE(merge.NoOverwriteRadio->isChecked());

  const QString folder = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
  if (!folder.isEmpty()) {
    QDir().mkpath(folder);
    EXPECT_TRUE(deletion.grab().save(QDir(folder).filePath(u"hatch-deletion.png"_s)));
    EXPECT_TRUE(merge.grab().save(QDir(folder).filePath(u"hatch-merge.png"_s)));
  }
  // An unset variable reads as 0, so the end time is already reached and the loop below finishes
  // at once. With a hold time, the loop keeps handling events so that the dialogs stay painted.
  const int hold = qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS");
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(hold);
  while (std::chrono::steady_clock::now() < until) QApplication::processEvents(QEventLoop::AllEvents, 50);
}

}  // namespace
