/*
 * Drives the test-selection, group-name and short-name dialogs without a user. A case installs a
 * TModalRun hook and then calls SelectLaboTests, EditLaboCombineTexts or EditLaboShortTexts; the
 * hook runs inside that call, works the dialog's own controls and ends it with Apply or Cancel.
 * The call returns true for Apply and false for Cancel, and the checks after it look at what was
 * written back to the caller's list or setting. TDialogAnswers and TZrMessageRecorder answer the
 * file dialogs, input boxes and messages met on the way, so they must be alive before the call.
 * Two fixtures add a temporary folder for loading and saving set files.
 */
#include "CombineNameDlg.h"
#include "DialogTestSupport.h"
#include "LaboTestSelectDlg.h"
#include "ShortNameDlg.h"
#include "ZrMessage.h"
#include "ZrTestSupport.h"
#include "ZrValueListEditor.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// The standard laboratory tests in their fixed order.
const QStringList kBuiltInTests{
    u"土粒子の密度試験"_s,
    u"土の含水比試験"_s,
    u"土の粒度試験"_s,
    u"石分を含む地盤材料の粒度試験"_s,
    u"土の細粒分含有率試験"_s,
    u"土の液性限界・塑性限界試験"_s,
    u"フォールコーンを用いた土の液性限界試験"_s,
    u"土の湿潤密度試験"_s,
    u"土の収縮定数試験"_s,
    u"土の保水性試験"_s,
    u"砂の最小密度・最大密度試験"_s,
    u"礫の最小密度・最大密度試験"_s,
    u"岩石の密度試験"_s,
    u"岩石の含水比試験"_s,
    u"パルス透過法による岩石の超音波速度測定"_s,
    u"岩石の吸水膨張試験"_s,
    u"岩石のスレーキング試験"_s,
    u"岩石の促進スレーキング試験"_s,
    u"凍上量予測のための土の凍上試験"_s,
    u"凍上性判定のための土の凍上試験"_s,
    u"土懸濁液のpH試験"_s,
    u"土懸濁液の電気伝導率試験"_s,
    u"土の強熱減量試験"_s,
    u"土の有機炭素含有量試験"_s,
    u"土の水溶性成分試験"_s,
    u"土の陽イオン交換容量(CEC)の試験"_s,
    u"過酸化水素水による土及び岩石の酸性化可能性試験"_s,
    u"地盤材料の工学的分類"_s,
    u"土の透水試験"_s,
    u"土の段階載荷による圧密試験"_s,
    u"土の定ひずみ速度載荷による圧密試験"_s,
    u"土の一軸圧縮試験"_s,
    u"土の非圧密非排水(UU)三軸圧縮試験"_s,
    u"土の圧密非排水(CU)三軸圧縮試験"_s,
    u"土の圧密非排水(CUb)三軸圧縮試験"_s,
    u"土の圧密排水(CD)三軸圧縮試験"_s,
    u"土のK0圧密非排水三軸圧縮(K0CUbC)試験"_s,
    u"土のK0圧密非排水三軸伸張(K0CUbE)試験"_s,
    u"不飽和土の三軸圧縮試験"_s,
    u"土の繰り返し非排水三軸試験"_s,
    u"地盤材料の変形特性を求めるための繰り返し三軸試験"_s,
    u"土の変形特性を求めるための中空円筒供試体による繰返しねじりせん断試験"_s,
    u"ベンダーエレメント法による土のせん断波速度測定"_s,
    u"土の中空円筒供試体によるねじりせん断試験"_s,
    u"土の圧密定体積一面せん断試験"_s,
    u"土の圧密定圧一面せん断試験"_s,
    u"岩石の一軸圧縮試験"_s,
    u"岩石の非圧密非排水(UU)三軸圧縮試験"_s,
    u"軟岩の圧密非排水(CU)三軸圧縮試験"_s,
    u"軟岩の圧密非排水(CUb)三軸圧縮試験"_s,
    u"岩石の圧密排水(CD)三軸圧縮試験"_s,
    u"岩盤不連続面の一面せん断試験"_s,
    u"圧裂による岩石の引張り強さ試験"_s,
    u"岩石の一軸引張り試験"_s,
    u"岩石の多段階繰返し非排水三軸圧縮試験"_s,
    u"岩石の疲労特性を求めるための繰返し非排水三軸圧縮試験"_s,
    u"突き固めによる土の締固め試験"_s,
    u"締め固めた土のコーン指数試験"_s,
    u"CBR試験"_s,
    u"ジオテキスタイルの開孔径試験"_s,
    u"ジオテキスタイル及びその関連製品の垂直方向透水性能試験"_s,
    u"ジオテキスタイル及びその関連製品の面内方向通水性能試験"_s,
    u"土とジオシンセティックスの一面せん断試験"_s,
    u"ジオシンセティックスの土中引抜き試験"_s,
};

// Row order is kept, so comparing the result with a list checks order and count as well as the
// texts.
QStringList ItemTexts(const QListWidget* list) {
  QStringList texts;
  for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
  return texts;
}

// The order is that of the rows, not the order in which they were checked. A partially checked
// item would not be listed.
QStringList CheckedTexts(const QListWidget* list) {
  QStringList texts;
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->checkState() == Qt::Checked) texts << list->item(i)->text();
  return texts;
}

// ---- selection ----

TEST(LaboTestSelectDialog, EmptyListGivesTheBuiltInTestsUnchecked) {
  QStringList tests;
  // The expectations sit inside the hook, so they would pass unnoticed if the hook did not run;
  // the counter proves one run.
  int shown = 0;
  TModalRun<TLaboTestSelectDialog> run([&](TLaboTestSelectDialog& d) {
    ++shown;
    // The global pointer names the running dialog during the modal run and must be null again once
    // the call has returned.
    EXPECT_EQ(LaboTestSelectDialog, &d);
    EXPECT_EQ(d.windowTitle(), u"室内試験の選択"_s);
    EXPECT_EQ(ItemTexts(d.TestList), kBuiltInTests);
    EXPECT_TRUE(CheckedTexts(d.TestList).isEmpty());
    d.ApplyButton->click();
  });
  // Apply counts as accepted even when nothing is checked, so the result is true with an empty
  // list.
  EXPECT_TRUE(SelectLaboTests(tests));
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(tests.isEmpty());
  EXPECT_EQ(LaboTestSelectDialog, nullptr);
}

// The returned order comes from the rows and not from the caller's list, so a round trip through
// the dialog can reorder the names.
TEST(LaboTestSelectDialog, CheckedTestsComeBackInItemOrder) {
  struct Case {
    QStringList given;
    QStringList returned;
    // Expected row count: the 64 built-in tests plus one row for each different name that is not
    // among them.
    int items;
  };
  const Case cases[] = {
      // Built-in tests in an order of their own come back in the fixed order.
      {{u"土の透水試験"_s, u"土粒子の密度試験"_s}, {u"土粒子の密度試験"_s, u"土の透水試験"_s}, 64},
      // A user's test is appended and returned after the built-in ones.
      {{u"自前の試験"_s, u"土の含水比試験"_s}, {u"土の含水比試験"_s, u"自前の試験"_s}, 65},
      // A name given twice is one item, returned once.
      {{u"自前の試験"_s, u"自前の試験"_s}, {u"自前の試験"_s}, 65},
  };
  for (const Case& c : cases) {
    QStringList tests = c.given;
    // Installed again in each pass, because the object's end clears the dialog's static hook. It
    // captures the current case by reference and is used within the same pass.
    TModalRun<TLaboTestSelectDialog> run([&](TLaboTestSelectDialog& d) {
      EXPECT_EQ(d.TestList->count(), c.items);
      d.ApplyButton->click();
    });
    EXPECT_TRUE(SelectLaboTests(tests));
    EXPECT_EQ(tests, c.returned);
  }
}

// Five inputs meet 64 rows: two exact matches are refused, the blank-led and the full-width names
// are added, and the last is a cancel, giving 64 + 2 = 66. No trimming or width folding takes
// place before the comparison.
TEST(LaboTestSelectDialog, TypedNamesAreComparedAsWholeTexts) {
  TDialogAnswers answers;
  TZrMessageRecorder messages;
  QStringList tests{u"土の粒度試験"_s};
  answers.Inputs = {u"土の粒度試験"_s, u"CBR試験"_s, u" 土の粒度試験"_s, u"ＣＢＲ試験"_s, QString()};
  TModalRun<TLaboTestSelectDialog> run([&](TLaboTestSelectDialog& d) {
    // Row 2 is the one test given as checked. Clearing it first shows that typing its name again
    // does not check it: it is missing from the result below.
    d.TestList->item(2)->setCheckState(Qt::Unchecked);
    d.AddTestButton->click();  // a built-in name typed again
    d.AddTestButton->click();  // another built-in name: its check is not touched
    EXPECT_EQ(d.TestList->count(), 64);
    // Row 58 is CBR試験, counted from 0 in the fixed list.
    EXPECT_EQ(d.TestList->item(58)->checkState(), Qt::Unchecked);
    d.AddTestButton->click();  // a leading blank
    d.AddTestButton->click();  // full-width letters
    d.AddTestButton->click();  // cancelled
    EXPECT_EQ(d.TestList->count(), 66);
    KeepShot(d, u"labo-test-select.png"_s);
    d.ApplyButton->click();
  });
  EXPECT_TRUE(SelectLaboTests(tests));
  // value(0) yields a default string when no box was shown, so a missing request fails the
  // comparison instead of indexing past the end.
  EXPECT_EQ(answers.InputCaptions.value(0), u"新しい試験名を入力してください"_s);
  EXPECT_EQ(answers.InputPrompts.value(0), QString());
  EXPECT_EQ(messages.Texts(), (QStringList{u"\"土の粒度試験\"はすでに存在します"_s, u"\"CBR試験\"はすでに存在します"_s}));
  // The two added names come back although the hook did not check them, so a typed test starts out
  // checked.
  EXPECT_EQ(tests, (QStringList{u" 土の粒度試験"_s, u"ＣＢＲ試験"_s}));
}

TEST(LaboTestSelectDialog, CancelLeavesTheListAndResetUnchecksAll) {
  TDialogAnswers answers;
  const QStringList given{u"土の透水試験"_s, u"自前の試験"_s};
  QStringList tests = given;
  answers.Inputs = {u"新しい試験"_s};
  TModalRun<TLaboTestSelectDialog> cancel([&](TLaboTestSelectDialog& d) {
    // Makes two kinds of change, a new row and a new check, so that Cancel has both to throw away.
    d.AddTestButton->click();
    d.TestList->item(0)->setCheckState(Qt::Checked);
    d.CancelButton->click();
  });
  EXPECT_FALSE(SelectLaboTests(tests));
  EXPECT_EQ(tests, given);
  // Takes the place of the first hook while that object is still in scope. This works because both
  // destructors merely set the static hook to nullptr at the end of the test.
  TModalRun<TLaboTestSelectDialog> reset([&](TLaboTestSelectDialog& d) {
    // 64 built-in rows plus 自前の試験 from the caller's list make 65; a kept 新しい試験 would make 66.
    EXPECT_EQ(d.TestList->count(), 65);  // the typed name is gone
    // Reset clears the checks but keeps the rows, the user's own one included. That name is lost
    // only through Apply, which returns just the checked rows.
    d.ResetAllButton->click();
    EXPECT_EQ(d.TestList->count(), 65);
    d.ApplyButton->click();
  });
  EXPECT_TRUE(SelectLaboTests(tests));
  EXPECT_TRUE(tests.isEmpty());
}

// ---- groups ----

TLaboCombineText Group(const QString& name, const QStringList& tests) {
  TLaboCombineText group;
  group.combine_name = name;
  group.originals = tests;
  return group;
}

QStringList GroupNames(const TLaboCombineTextList& groups) {
  QStringList names;
  for (const TLaboCombineText& g : groups) names << g.combine_name;
  return names;
}

TLaboTestColumnSetting SettingWith(const TLaboCombineTextList& groups) {
  TLaboTestColumnSetting setting;
  setting.combine_texts = groups;
  return setting;
}

TEST(CombineNameDialog, WithoutGroupsNothingIsShownOrMoved) {
  // Yes is the answer so that a delete question, if one came, would be confirmed and counted. The
  // count of 0 below shows that nothing is asked without a group.
  TZrMessageRecorder messages(ZrMsgYes);
  TLaboTestColumnSetting setting = SettingWith({});
  TModalRun<TCombineNameDialog> run([&](TCombineNameDialog& d) {
    EXPECT_EQ(d.windowTitle(), u"室内試験のグループ名称の設定"_s);
    EXPECT_TRUE(d.NameListBox->selectedItems().isEmpty());
    EXPECT_FALSE(d.CombineNameEdit->isEnabled());
    EXPECT_TRUE(d.CombineNameEdit->text().isEmpty());
    EXPECT_FALSE(d.SelectTestButton->isEnabled());
    // With no row to act on, all three buttons must leave the empty list alone and raise no
    // message.
    d.UpButton->click();
    d.DownButton->click();
    d.DeleteCombineButton->click();
    EXPECT_EQ(d.NameListBox->count(), 0);
    d.ApplyButton->click();
  });
  EXPECT_TRUE(EditLaboCombineTexts(setting));
  EXPECT_TRUE(setting.combine_texts.empty());
  EXPECT_EQ(messages.Count(), 0);
  EXPECT_EQ(CombineNameDialog, nullptr);
}

TEST(CombineNameDialog, DeleteSelectsTheFirstGroupAndMovesStopAtTheEnds) {
  TZrMessageRecorder messages;
  // A and E hold different tests and the middle groups none, so the right-hand list tells which
  // group is being shown.
  TLaboTestColumnSetting setting = SettingWith({Group(u"A"_s, {u"CBR試験"_s}), Group(u"B"_s, {}), Group(u"C"_s, {}),
                                                Group(u"D"_s, {}), Group(u"E"_s, {u"土の透水試験"_s})});
  TModalRun<TCombineNameDialog> run([&](TCombineNameDialog& d) {
    EXPECT_EQ(d.NameListBox->currentRow(), 0);
    EXPECT_EQ(d.CombineNameEdit->text(), u"A"_s);
    EXPECT_EQ(ItemTexts(d.OriginalList), QStringList{u"CBR試験"_s});
    d.UpButton->click();  // at the top: nothing
    EXPECT_EQ(GroupNames(d.CombineTexts()), (QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s}));
    d.NameListBox->setCurrentRow(4);
    // setCurrentRow emits no click signal, so the handler is called directly to show the chosen
    // group.
    d.NameListBoxClick();
    d.DownButton->click();  // at the bottom: nothing
    EXPECT_EQ(GroupNames(d.CombineTexts()), (QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s}));
    // Row 4 changes places with row 3: A B C D E becomes A B C E D, and the current row goes from
    // 4 to 3.
    d.UpButton->click();  // E moves up with the selection, the right side still shows it
    EXPECT_EQ(GroupNames(d.CombineTexts()), (QStringList{u"A"_s, u"B"_s, u"C"_s, u"E"_s, u"D"_s}));
    EXPECT_EQ(ItemTexts(d.NameListBox), GroupNames(d.CombineTexts()));
    EXPECT_EQ(d.NameListBox->currentRow(), 3);
    EXPECT_EQ(ItemTexts(d.OriginalList), QStringList{u"土の透水試験"_s});
    // No click handler is called here: changing the current row is enough for Delete to ask about
    // C.
    d.NameListBox->setCurrentRow(2);
    // The recorder's answer can change during the run. No must keep all five groups; the same
    // click answered Yes then removes C.
    messages.SetAnswer(ZrMsgNo);
    d.DeleteCombineButton->click();
    EXPECT_EQ(d.NameListBox->count(), 5);
    messages.SetAnswer(ZrMsgYes);
    d.DeleteCombineButton->click();
    EXPECT_EQ(GroupNames(d.CombineTexts()), (QStringList{u"A"_s, u"B"_s, u"E"_s, u"D"_s}));
    // After a delete the selection goes back to row 0, not to the neighbour of the removed row,
    // and the name edit follows it.
    EXPECT_EQ(d.NameListBox->currentRow(), 0);
    EXPECT_EQ(d.CombineNameEdit->text(), u"A"_s);
    KeepShot(d, u"combine-name.png"_s);
    d.ApplyButton->click();
  });
  EXPECT_TRUE(EditLaboCombineTexts(setting));
  // Two delete clicks give two questions; the refused move clicks add none. The assertion also
  // guards the front() calls that follow.
  ASSERT_EQ(messages.Count(), 2);
  EXPECT_EQ(messages.Texts().front(), u"グループ名:\"C\"を削除してもよいですか?"_s);
  EXPECT_EQ(messages.Messages().front().Buttons, TZrMsgButtons::YesNo);
  EXPECT_EQ(GroupNames(setting.combine_texts), (QStringList{u"A"_s, u"B"_s, u"E"_s, u"D"_s}));
}

TEST(CombineNameDialog, AddsTakeTheNameAsTypedAndRenamesTrimFirst) {
  TDialogAnswers answers;
  TZrMessageRecorder messages;
  TLaboTestColumnSetting setting = SettingWith({Group(u"物理"_s, {}), Group(u"力学"_s, {})});
  // One input for each Add click below: an exact duplicate, the same name with a leading blank,
  // and a cancel.
  answers.Inputs = {u"物理"_s, u" 物理"_s, QString()};
  // Setting the text from code does not emit editingFinished, so the exit handler is called by
  // hand to commit the name.
  const auto rename = [](TCombineNameDialog& d, const QString& text) {
    d.CombineNameEdit->setText(text);
    d.CombineNameEditExit();
  };
  TModalRun<TCombineNameDialog> run([&](TCombineNameDialog& d) {
    d.AddCombineButton->click();  // refused
    d.AddCombineButton->click();  // a leading blank: a new group, selected
    d.AddCombineButton->click();  // cancelled
    EXPECT_EQ(GroupNames(d.CombineTexts()), (QStringList{u"物理"_s, u"力学"_s, u" 物理"_s}));
    EXPECT_EQ(d.NameListBox->currentRow(), 2);
    EXPECT_TRUE(d.CombineNameEdit->isEnabled());
    // Renaming that group to the same text is trimmed first and refused.
    rename(d, u" 物理"_s);
    // Trimmed, the text is 物理, which is the name of row 0. The group therefore keeps its leading
    // blank and the edit is set back to the stored name.
    EXPECT_EQ(d.CombineTexts()[2].combine_name, u" 物理"_s);
    EXPECT_EQ(d.CombineNameEdit->text(), u" 物理"_s);
    // Its own name with blanks around it only loses the blanks.
    d.NameListBox->setCurrentRow(1);
    d.NameListBoxClick();
    rename(d, u"  力学 "_s);
    // A group's own name is not a duplicate of itself, so this rename goes through without a
    // message; the two messages expected below come from the earlier refusals.
    EXPECT_EQ(d.CombineNameEdit->text(), u"力学"_s);
    // A new name reaches the group and its line.
    rename(d, u" 力学2 "_s);
    EXPECT_EQ(d.CombineTexts()[1].combine_name, u"力学2"_s);
    EXPECT_EQ(d.NameListBox->item(1)->text(), u"力学2"_s);
    d.ApplyButton->click();
  });
  EXPECT_TRUE(EditLaboCombineTexts(setting));
  EXPECT_EQ(answers.InputCaptions.value(0), u"新しいグループ名を入力してください"_s);
  EXPECT_EQ(answers.InputPrompts.value(0), u"グループ名の入力"_s);
  // A refused add and a refused rename have different wording, and the rename message quotes the
  // trimmed name.
  EXPECT_EQ(messages.Texts(), (QStringList{u"グループ名:\"物理\"はすでに存在します"_s, u"物理はすでに使われています"_s}));
  EXPECT_EQ(GroupNames(setting.combine_texts), (QStringList{u"物理"_s, u"力学2"_s, u" 物理"_s}));
}

TEST(CombineNameDialog, EnterInTheNameEditCommitsTheRename) {
  TLaboTestColumnSetting setting = SettingWith({Group(u"物理"_s, {})});
  TModalRun<TCombineNameDialog> run([&](TCombineNameDialog& d) {
    d.activateWindow();
    // Keyboard focus needs an active window. A failed ASSERT inside the hook returns from the hook
    // alone, so the checks after the dialog call still run.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    d.CombineNameEdit->setFocus();
    // Lets pending focus events arrive before the text is changed and the key is sent.
    QApplication::processEvents();
    d.CombineNameEdit->setText(u"土質"_s);
    QTest::keyClick(d.CombineNameEdit, Qt::Key_Return);
    EXPECT_TRUE(d.isVisible());  // Enter moves on, it does not close the dialog
    EXPECT_EQ(d.NameListBox->item(0)->text(), u"土質"_s);
    d.ApplyButton->click();
  });
  EXPECT_TRUE(EditLaboCombineTexts(setting));
  EXPECT_EQ(GroupNames(setting.combine_texts), QStringList{u"土質"_s});
}

TEST(CombineNameDialog, SelectingTestsReplacesTheGroupsTests) {
  TLaboTestColumnSetting setting = SettingWith({Group(u"G"_s, {u"土の透水試験"_s, u"土粒子の密度試験"_s})});
  // This hook must be in place before the group dialog runs, because its select button opens the
  // selection dialog inside the outer modal run. Each dialog class has its own static hook, so the
  // two do not disturb each other.
  TModalRun<TLaboTestSelectDialog> select([&](TLaboTestSelectDialog& d) {
    // The group's tests arrive checked, in the fixed row order and not in the order the group
    // lists them.
    EXPECT_EQ(CheckedTexts(d.TestList), (QStringList{u"土粒子の密度試験"_s, u"土の透水試験"_s}));
    d.ResetAllButton->click();
    d.ApplyButton->click();
  });
  TModalRun<TCombineNameDialog> run([&](TCombineNameDialog& d) {
    d.SelectTestButton->click();
    EXPECT_EQ(d.OriginalList->count(), 0);
    d.ApplyButton->click();
  });
  EXPECT_TRUE(EditLaboCombineTexts(setting));
  ASSERT_EQ(setting.combine_texts.size(), 1u);  // the group stays, without tests
  EXPECT_TRUE(setting.combine_texts[0].originals.isEmpty());
}

// Google Test builds a new fixture object for each test, so each one has its own folder, which
// QTemporaryDir removes at the end.
class CombineSetFiles : public ::testing::Test {
 protected:
  QString Path(const QString& name) const { return FDir.filePath(name); }
  QString Write(const QString& name, const TLaboCombineTextList& groups) const {
    // EXPECT is used because a fatal ASSERT cannot stand in a function that returns a value.
    EXPECT_TRUE(SaveLaboCombineTextSet(Path(name), groups));
    return Path(name);
  }
  // Loads the file into the working list with the answer to the merge question.
  TLaboCombineTextList LoadInto(const TLaboCombineTextList& working, const QString& file, int answer,
                                QStringList* asked = nullptr) {
    // The answer queue and recorder are local, so a test can call this several times without
    // messages or paths carrying over.
    TDialogAnswers answers;
    TZrMessageRecorder messages(answer);
    answers.Files = {file};
    TLaboTestColumnSetting setting = SettingWith(working);
    TModalRun<TCombineNameDialog> run([&](TCombineNameDialog& d) {
      d.mfLoad->trigger();
      // Checked on each load, failed ones included: the visible lines must match the groups held
      // behind them.
      EXPECT_EQ(ItemTexts(d.NameListBox), GroupNames(d.CombineTexts()));
      d.ApplyButton->click();
    });
    EXPECT_TRUE(EditLaboCombineTexts(setting));
    // Holds all message texts of the run, so a failure report would show up here beside or instead
    // of the merge question.
    if (asked) *asked = messages.Texts();
    return setting.combine_texts;
  }
  QTemporaryDir FDir;
};

TEST_F(CombineSetFiles, MergeDropsGroupsWithTheSameTestsUnderAnyName) {
  // Groups are matched by their set of tests, not by name or order. 別名 has the two tests of 物理 in
  // reverse and is dropped, the file's 力学 differs from the working one and is added, and 新規
  // repeats that added group and is dropped: 2 + 1 = 3.
  const TLaboCombineTextList working{Group(u"物理"_s, {u"土粒子の密度試験"_s, u"土の含水比試験"_s}),
                                     Group(u"力学"_s, {u"土の一軸圧縮試験"_s, u"CBR試験"_s})};
  const QString file = Write(u"set.vlvlcnset"_s,
                             {Group(u"別名"_s, {u"土の含水比試験"_s, u"土粒子の密度試験"_s}),
                              Group(u"力学"_s, {u"土の透水試験"_s, u"CBR試験"_s}),
                              Group(u"新規"_s, {u"土の透水試験"_s, u"CBR試験"_s})});
  QStringList asked;
  const TLaboCombineTextList merged = LoadInto(working, file, ZrMsgYes, &asked);
  EXPECT_EQ(asked, QStringList{u"現在のリストにマージしますか?"_s});
  // The same name with other tests comes in as a second group of that name; a later file group
  // with the tests of one merged before is dropped.
  EXPECT_EQ(GroupNames(merged), (QStringList{u"物理"_s, u"力学"_s, u"力学"_s}));
  EXPECT_EQ(merged[2].originals, (QStringList{u"土の透水試験"_s, u"CBR試験"_s}));
  // Answered No, the file's groups replace the list.
  EXPECT_EQ(GroupNames(LoadInto(working, file, ZrMsgNo)), (QStringList{u"別名"_s, u"力学"_s, u"新規"_s}));
}

TEST_F(CombineSetFiles, LoadingIntoAnEmptyListAsksNothingAndAnEmptySetEmptiesOnNo) {
  const TLaboCombineTextList groups{Group(u"物理"_s, {u"土粒子の密度試験"_s})};
  QStringList asked;
  // With nothing in the working list there is nothing to merge with, so the file's groups are
  // taken without a question.
  EXPECT_EQ(LoadInto({}, Write(u"one.vlvlcnset"_s, groups), ZrMsgYes, &asked), groups);
  EXPECT_TRUE(asked.isEmpty());
  const QString empty = Write(u"empty.vlvlcnset"_s, {});
  // The question comes up for a set without groups too, since the answer decides: No replaces the
  // list with nothing, Yes merges nothing and keeps it.
  EXPECT_TRUE(LoadInto(groups, empty, ZrMsgNo).empty());
  EXPECT_EQ(LoadInto(groups, empty, ZrMsgYes), groups);
}

TEST_F(CombineSetFiles, SavedSetReadsBackAndAFailedSaveIsReported) {
  // The second group has an empty name, which has to survive saving and loading like any other.
  const TLaboCombineTextList groups{Group(u"物理"_s, {u"土粒子の密度試験"_s, u"土の含水比試験"_s}),
                                    Group(QString(), {u"CBR試験"_s})};
  TDialogAnswers answers;
  TZrMessageRecorder messages;
  // One path for each save below. The second lies in a folder that does not exist, so that save
  // must fail.
  answers.Files = {Path(u"saved.vlvlcnset"_s), Path(u"missing/folder/saved.vlvlcnset"_s)};
  TLaboTestColumnSetting setting = SettingWith(groups);
  TModalRun<TCombineNameDialog> run([&](TCombineNameDialog& d) {
    d.mfSave->trigger();
    d.mfSave->trigger();
    d.CancelButton->click();  // the saved file stays saved
  });
  EXPECT_FALSE(EditLaboCombineTexts(setting));
  ASSERT_EQ(answers.Requests.size(), 2u);
  EXPECT_TRUE(answers.Requests[0].Save);
  EXPECT_EQ(answers.Requests[0].DefaultExt, u"vlvlcnset"_s);
  EXPECT_EQ(answers.Requests[0].Filter, u"室内試験まとめ名称設定ファイル(*.vlvlcnset)|*.vlvlcnset|すべてのファイル(*.*)|*.*"_s);
  // Two saves and a single message: the successful one is silent.
  EXPECT_EQ(messages.Texts(), QStringList{u"保存に失敗しました"_s});
  TLaboCombineTextList read;
  ASSERT_TRUE(LoadLaboCombineTextSet(Path(u"saved.vlvlcnset"_s), read));
  EXPECT_EQ(read, groups);
}

TEST_F(CombineSetFiles, AFileOfAnotherKindOrVersionChangesNothing) {
  ASSERT_TRUE(SaveLaboShortTextSet(Path(u"short.vlvlsnset"_s), {TLaboShortText(u"密度"_s, u"土粒子の密度試験"_s)}));
  Write(u"v.vlvlcnset"_s, {Group(u"x"_s, {u"CBR試験"_s})});
  QByteArray bytes = ZrReadFileBytes(Path(u"v.vlvlcnset"_s));
  // Replaces each 100 in the bytes, so the group was given texts without those digits. If nothing
  // matched, the file would load, group x would be merged in and the comparison below would fail.
  bytes.replace("100", "101");
  ASSERT_TRUE(ZrWriteFileBytes(Path(u"v101.vlvlcnset"_s), bytes));
  const TLaboCombineTextList working{Group(u"物理"_s, {u"土粒子の密度試験"_s})};
  // Three ways to fail: a file of the short-name kind, a changed number, and a file that does not
  // exist.
  for (const QString& name : {u"short.vlvlsnset"_s, u"v101.vlvlcnset"_s, u"none.vlvlcnset"_s}) {
    QStringList asked;
    EXPECT_EQ(LoadInto(working, Path(name), ZrMsgYes, &asked), working) << name.toStdString();
    // The failure text is the sole message although the working list has a group, so a bad file is
    // refused before the merge question.
    EXPECT_EQ(asked, QStringList{u"読み込みに失敗しました"_s});
  }
}

// ---- short names ----

class ShortSetFiles : public ::testing::Test {
 protected:
  QString Path(const QString& name) const { return FDir.filePath(name); }
  TLaboShortTextList LoadInto(const TLaboShortTextList& working, const QString& file, int answer,
                              QStringList* asked = nullptr) {
    TDialogAnswers answers;
    TZrMessageRecorder messages(answer);
    answers.Files = {file};
    // The dialog edits a copy, so the caller can reuse the same working list for the next load.
    TLaboShortTextList texts = working;
    TModalRun<TShortNameDialog> run([&](TShortNameDialog& d) {
      d.mfLoad->trigger();
      d.ApplyButton->click();
    });
    EXPECT_TRUE(EditLaboShortTexts(texts));
    if (asked) *asked = messages.Texts();
    return texts;
  }
  QTemporaryDir FDir;
};

TEST_F(ShortSetFiles, MergeKeepsTheRowOfATestAndAddsATestOnce) {
  // Rows are matched by test name. ρs names a test that already has a row and is dropped, 粒度 is
  // new and added, and 粒度2 repeats its test and is dropped: 2 + 1 = 3 rows.
  const TLaboShortTextList working{TLaboShortText(u"密度"_s, u"土粒子の密度試験"_s),
                                   TLaboShortText(u"含水"_s, u"土の含水比試験"_s)};
  ASSERT_TRUE(SaveLaboShortTextSet(Path(u"s.vlvlsnset"_s), {TLaboShortText(u"ρs"_s, u"土粒子の密度試験"_s),
                                                             TLaboShortText(u"粒度"_s, u"土の粒度試験"_s),
                                                             TLaboShortText(u"粒度2"_s, u"土の粒度試験"_s)}));
  QStringList asked;
  EXPECT_EQ(LoadInto(working, Path(u"s.vlvlsnset"_s), ZrMsgYes, &asked),
            (TLaboShortTextList{working[0], working[1], TLaboShortText(u"粒度"_s, u"土の粒度試験"_s)}));
  EXPECT_EQ(asked, QStringList{u"現在のリストにマージしますか?"_s});
  // Replacing does not remove repeats: the file's three rows all come in, both rows for 土の粒度試験
  // included.
  EXPECT_EQ(LoadInto(working, Path(u"s.vlvlsnset"_s), ZrMsgNo).size(), 3u);
  // Into an empty list the file's own ρs row is taken, as no earlier row for that test stands
  // against it.
  EXPECT_EQ(LoadInto({}, Path(u"s.vlvlsnset"_s), ZrMsgYes, &asked).front().short_name, u"ρs"_s);
  EXPECT_TRUE(asked.isEmpty());
  ASSERT_TRUE(SaveLaboShortTextSet(Path(u"empty.vlvlsnset"_s), {}));
  EXPECT_TRUE(LoadInto(working, Path(u"empty.vlvlsnset"_s), ZrMsgNo).empty());
  // Merging an empty set changes nothing, while the No answer above empties the list.
  EXPECT_EQ(LoadInto(working, Path(u"empty.vlvlsnset"_s), ZrMsgYes), working);
}

TEST_F(ShortSetFiles, OtherKindsFailAndSavesReadBack) {
  ASSERT_TRUE(SaveLaboCombineTextSet(Path(u"c.vlvlcnset"_s), {}));
  const TLaboShortTextList working{TLaboShortText(u"密度"_s, u"土粒子の密度試験"_s)};
  ASSERT_TRUE(SaveLaboShortTextSet(Path(u"v.vlvlsnset"_s), {TLaboShortText(u"粒度"_s, u"土の粒度試験"_s)}));
  QByteArray bytes = ZrReadFileBytes(Path(u"v.vlvlsnset"_s));
  // Here the number goes down, so a file marked with a lower one is refused as well.
  bytes.replace("100", "99");
  ASSERT_TRUE(ZrWriteFileBytes(Path(u"v99.vlvlsnset"_s), bytes));
  for (const QString& name : {u"c.vlvlcnset"_s, u"v99.vlvlsnset"_s, u"none.vlvlsnset"_s}) {
    QStringList asked;
    EXPECT_EQ(LoadInto(working, Path(name), ZrMsgYes, &asked), working);
    EXPECT_EQ(asked, QStringList{u"読み込みに失敗しました"_s});
  }
  TDialogAnswers answers;
  TZrMessageRecorder messages;
  const QString saved = Path(u"saved.vlvlsnset"_s);
  // The target already holds other bytes; reading the set back at the end shows that the save
  // replaced them.
  ASSERT_TRUE(ZrWriteFileBytes(saved, "old"));
  answers.Files = {saved, Path(u"no/such/folder.vlvlsnset"_s)};
  TLaboShortTextList texts = DefaultLaboShortTexts();
  TModalRun<TShortNameDialog> run([&](TShortNameDialog& d) {
    d.mfSave->trigger();
    d.mfSave->trigger();
    d.CancelButton->click();
  });
  EXPECT_FALSE(EditLaboShortTexts(texts));
  // Cancel leaves the caller's list as it was, while the file written before it stays on disk.
  EXPECT_EQ(texts, DefaultLaboShortTexts());
  ASSERT_EQ(answers.Requests.size(), 2u);
  EXPECT_EQ(answers.Requests[0].DefaultExt, u"vlvlsnset"_s);
  EXPECT_EQ(answers.Requests[0].Filter, u"室内試験短縮名設定ファイル(*.vlvlsnset)|*.vlvlsnset|すべてのファイル(*.*)|*.*"_s);
  EXPECT_EQ(messages.Texts(), QStringList{u"保存に失敗しました"_s});
  TLaboShortTextList read;
  ASSERT_TRUE(LoadLaboShortTextSet(saved, read));
  EXPECT_EQ(read, DefaultLaboShortTexts());
}

TEST(ShortNameDialog, EditedRowsComeBackInGridOrderAndTypedKeysStayUnique) {
  TZrMessageRecorder messages;
  TLaboShortTextList texts{TLaboShortText(u"密度"_s, u"土粒子の密度試験"_s), TLaboShortText(u"含水"_s, u"土の含水比試験"_s)};
  TModalRun<TShortNameDialog> run([&](TShortNameDialog& d) {
    EXPECT_EQ(d.windowTitle(), u"短縮名の設定"_s);
    EXPECT_EQ(d.NameListEditor->KeyTitle(), u"短縮名"_s);
    EXPECT_EQ(d.NameListEditor->ValueTitle(), u"室内試験名"_s);
    EXPECT_EQ(d.NameListEditor->Strings(), (QStringList{u"密度=土粒子の密度試験"_s, u"含水=土の含水比試験"_s}));
    KeepShot(d, u"short-name.png"_s);
    TValueListEditor* grid = d.NameListEditor;
    d.activateWindow();
    // The F2 key and focusWidget() below depend on this window having the keyboard focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    grid->setFocus();
    // Row 1, column 0 is the short name 含水: rows count from 0 and the key stands in the first
    // column.
    grid->setCurrentCell(1, 0);
    QTest::keyClick(grid, Qt::Key_F2);
    // F2 opens the cell editor and gives it the focus. The cast yields null if something else has
    // the focus, hence the check before use.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->setText(u"密度"_s);  // another row's short name: refused
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();  // the item view commits the editor's text queued
    EXPECT_EQ(grid->Keys(1), u"含水"_s);
    QTest::keyClick(grid, Qt::Key_F2);
    // Fetched again because the item view discards its editor when editing ends, so the earlier
    // pointer must not be reused.
    editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->clear();  // an empty short name is a name like any other
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();  // the item view commits the editor's text queued
    d.ApplyButton->click();
  });
  EXPECT_TRUE(EditLaboShortTexts(texts));
  // The one message comes from the duplicate 密度; clearing the name raised none.
  EXPECT_EQ(messages.Texts(), QStringList{u"\"密度\"はすでに存在します"_s});
  EXPECT_EQ(texts, (TLaboShortTextList{TLaboShortText(u"密度"_s, u"土粒子の密度試験"_s),
                                       TLaboShortText(QString(), u"土の含水比試験"_s)}));
  // An empty list stays empty in this dialog: no default rows are filled in, unlike the test
  // selection, which shows its built-in tests.
  TLaboShortTextList none;
  TModalRun<TShortNameDialog> empty([](TShortNameDialog& d) {
    EXPECT_EQ(d.NameListEditor->RowCount(), 0);
    d.ApplyButton->click();
  });
  EXPECT_TRUE(EditLaboShortTexts(none));
  EXPECT_TRUE(none.empty());
}

}  // namespace
