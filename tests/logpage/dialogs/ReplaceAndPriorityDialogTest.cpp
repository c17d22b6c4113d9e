/*
 * Drives two modal list-ordering dialogs, one for columns and one for hatch categories, and checks
 * both the rows shown and the ids or codes handed back. RunReplace and RunPriority arm a TModalRun
 * with a body first, then make the call that shows the dialog; the body presses the buttons while
 * that call is still running. The call's result tells Apply (true) from Cancel or closing (false),
 * and a cancelled run must leave the caller's vector as it was. In the column tests a
 * TZrMessageRecorder has to exist before the run, since it supplies the answers to the questions
 * that Reset and Apply ask.
 */
#include "DialogTestSupport.h"
#include "PrioritySelectDlg.h"
#include "ReplaceColumnDlg.h"
#include "ZrMessage.h"
#include "ZrTestSupport.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// Reads the texts from the widget itself, top row first, so a row that moved without its id shows
// up against CurrentOrder or the returned vector.
QStringList Entries(const QListWidget* list) {
  QStringList texts;
  for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
  return texts;
}

// Runs the reordering on A, B, C (ids 10, 20, 30) with the order, the body driving the dialog.
bool RunReplace(std::vector<std::int32_t>& order, const std::function<void(TReplaceColumnDialog&)>& body,
                QStringList names = {u"A"_s, u"B"_s, u"C"_s}, std::vector<std::int32_t> ids = {10, 20, 30}) {
  // Has to be in place before the call below, which returns once the dialog is closed; a body must
  // therefore end by pressing a button that closes it.
  TModalRun<TReplaceColumnDialog> run(body);
  auto list = std::make_unique<QStringList>(names);
  const bool result = ExecuteReplaceColumnDialog(nullptr, list, ids, order);
  // The pointer is passed without std::move, so the call takes it by reference to null it. EXPECT
  // is used because gtest's ASSERT macros cannot return from a function with a bool result.
  EXPECT_EQ(list, nullptr);  // taken over
  return result;
}

TEST(ReplaceColumnDialog, ListsTheOrderAndHandsBackTheMovedIds) {
  TZrMessageRecorder messages(ZrMsgYes);
  std::vector<std::int32_t> order = {30, 10};
  const bool result = RunReplace(order, [](TReplaceColumnDialog& d) {
    EXPECT_EQ(d.windowTitle(), u"項目の並べ替え"_s);
    EXPECT_EQ(Entries(d.ItemList), (QStringList{u"C"_s, u"A"_s}));
    EXPECT_EQ(d.ItemList->currentRow(), 0);
    EXPECT_FALSE(d.UpButton->isEnabled());
    d.ItemList->setCurrentRow(1);
    // Setting the row from code emits no click signal, so the handler is called by hand to bring
    // the buttons in line with row 1.
    d.ItemListClick();
    EXPECT_TRUE(d.UpButton->isEnabled());
    EXPECT_FALSE(d.DownButton->isEnabled());
    d.UpButton->click();
    EXPECT_EQ(Entries(d.ItemList), (QStringList{u"A"_s, u"C"_s}));
    EXPECT_FALSE(d.UpButton->isEnabled());
    EXPECT_TRUE(d.DownButton->isEnabled());
    // click() on a disabled button does nothing; calling the handler directly reaches its own
    // check for the top row.
    d.UpButtonClick();  // at the top: nothing
    EXPECT_EQ(Entries(d.ItemList), (QStringList{u"A"_s, u"C"_s}));
    d.ApplyButton->click();
  });
  EXPECT_TRUE(result);
  EXPECT_EQ(order, (std::vector<std::int32_t>{10, 30}));
  EXPECT_EQ(messages.Texts(), QStringList{u"設定を反映します"_s});
}

TEST(ReplaceColumnDialog, ResetListsEveryNameInTheBaseOrder) {
  TZrMessageRecorder messages(ZrMsgNo);
  std::vector<std::int32_t> order = {30, 10};
  const bool result = RunReplace(order, [&](TReplaceColumnDialog& d) {
    d.ResetButton->click();  // No: nothing
    EXPECT_EQ(Entries(d.ItemList), (QStringList{u"C"_s, u"A"_s}));
    // The recorder is captured by reference, so its answer can change from No to Yes while the
    // dialog is open.
    messages.SetAnswer(ZrMsgYes);
    // Leaving row 0 first gives the later currentRow check its meaning: the reset itself has to
    // bring the selection back to the top.
    d.ItemList->setCurrentRow(1);
    d.ResetButton->click();
    EXPECT_EQ(Entries(d.ItemList), (QStringList{u"A"_s, u"B"_s, u"C"_s}));
    EXPECT_EQ(d.CurrentOrder(), (std::vector<std::int32_t>{10, 20, 30}));
    EXPECT_EQ(d.ItemList->currentRow(), 0);
    EXPECT_FALSE(d.UpButton->isEnabled());
    // Down to the last place disables Down and enables Up.
    d.DownButton->click();
    // The selection must travel with A (row 0 to 1 to 2). Had it stayed on row 0, this second
    // press would have swapped A back to the top instead of giving B, C, A.
    d.DownButton->click();
    EXPECT_EQ(Entries(d.ItemList), (QStringList{u"B"_s, u"C"_s, u"A"_s}));
    EXPECT_FALSE(d.DownButton->isEnabled());
    EXPECT_TRUE(d.UpButton->isEnabled());
    d.ApplyButton->click();
  });
  EXPECT_TRUE(result);
  EXPECT_EQ(order, (std::vector<std::int32_t>{20, 30, 10}));
  EXPECT_EQ(messages.Texts(), (QStringList{u"元の並びに戻します"_s, u"元の並びに戻します"_s, u"設定を反映します"_s}));
}

TEST(ReplaceColumnDialog, NoToTheQuestionStaysOpenAndCancelKeepsTheOrder) {
  TZrMessageRecorder messages(ZrMsgNo);
  std::vector<std::int32_t> order = {30, 10};
  const bool result = RunReplace(order, [](TReplaceColumnDialog& d) {
    d.ItemList->setCurrentRow(1);
    d.UpButtonClick();
    d.ApplyButton->click();
    EXPECT_TRUE(d.isVisible());
    // Answering No keeps the edited order inside the dialog, while the caller's vector still holds
    // 30, 10 after Cancel.
    EXPECT_EQ(d.CurrentOrder(), (std::vector<std::int32_t>{10, 30}));
    d.CancelButton->click();
  });
  EXPECT_FALSE(result);
  EXPECT_EQ(order, (std::vector<std::int32_t>{30, 10}));
}

TEST(ReplaceColumnDialog, SingleEntryAndUnknownIdsStayInStep) {
  TZrMessageRecorder messages(ZrMsgYes);
  std::vector<std::int32_t> single = {20};
  EXPECT_TRUE(RunReplace(single, [](TReplaceColumnDialog& d) {
    // Down is enabled here although row 0 is also the last row, so the press itself has to be
    // harmless.
    EXPECT_TRUE(d.DownButton->isEnabled());
    d.DownButton->click();
    EXPECT_EQ(Entries(d.ItemList), QStringList{u"B"_s});
    d.ApplyButton->click();
  }));
  EXPECT_EQ(single, std::vector<std::int32_t>{20});

  // An id without a name lists nothing and leaves the order, so a move keeps names and ids together.
  std::vector<std::int32_t> order = {99, 30, 10};
  // Were 99 kept among the ids, row 0 would show C but stand for 99, and Down would give 30, 99,
  // 10. With 99 dropped, C and A swap as 30 and 10.
  EXPECT_TRUE(RunReplace(order, [](TReplaceColumnDialog& d) {
    EXPECT_EQ(Entries(d.ItemList), (QStringList{u"C"_s, u"A"_s}));
    d.DownButton->click();
    d.ApplyButton->click();
  }));
  EXPECT_EQ(order, (std::vector<std::int32_t>{10, 30}));

  std::vector<std::int32_t> none;
  // Empty names and ids still open the dialog, and Apply still counts as success.
  EXPECT_TRUE(RunReplace(none, [](TReplaceColumnDialog& d) { d.ApplyButton->click(); }, {}, {}));
  EXPECT_TRUE(none.empty());
}

bool RunPriority(std::vector<std::int32_t>& priority, const std::function<void(TPrioritySelectDialog&)>& body) {
  TModalRun<TPrioritySelectDialog> run(body);
  return EditHatchPriority(priority);
}

TEST(HatchPriorityDialog, ShowsTheCategoriesAndWritesTheNewOrderOnApply) {
  // The order 1, 3, 2, 4 against the rows below gives the codes: 1 岩石, 2 岩相, 3 変成岩石, 4 変成岩相.
  std::vector<std::int32_t> priority = {1, 3, 2, 4};
  EXPECT_TRUE(RunPriority(priority, [](TPrioritySelectDialog& d) {
    EXPECT_EQ(d.windowTitle(), u"岩石・岩相ハッチの優先順位"_s);
    EXPECT_EQ(Entries(d.PriorityList), (QStringList{u"岩石"_s, u"変成岩石"_s, u"岩相"_s, u"変成岩相"_s}));
    EXPECT_TRUE(d.PriorityList->selectedItems().isEmpty());
    d.UpButton->click();  // nothing selected: nothing moves
    d.DownButton->click();
    EXPECT_EQ(Entries(d.PriorityList), (QStringList{u"岩石"_s, u"変成岩石"_s, u"岩相"_s, u"変成岩相"_s}));
    // Row 2 holds code 2. Two presses take it to row 0, so 1, 3, 2, 4 becomes 2, 1, 3, 4.
    d.PriorityList->setCurrentRow(2);
    d.UpButton->click();
    d.UpButton->click();
    d.UpButton->click();  // at the top: nothing
    EXPECT_EQ(Entries(d.PriorityList), (QStringList{u"岩相"_s, u"岩石"_s, u"変成岩石"_s, u"変成岩相"_s}));
    d.ApplyButton->click();
  }));
  EXPECT_EQ(priority, (std::vector<std::int32_t>{2, 1, 3, 4}));
}

TEST(HatchPriorityDialog, UnknownCodesAreLostOnApplyAndKeptOnCancel) {
  // 0 and 5 have no category, so the dialog lists just 4 and 1. The same vector goes through three
  // runs, which works because the first two must leave it untouched.
  std::vector<std::int32_t> priority = {0, 4, 5, 1};
  EXPECT_FALSE(RunPriority(priority, [](TPrioritySelectDialog& d) {
    EXPECT_EQ(Entries(d.PriorityList), (QStringList{u"変成岩相"_s, u"岩石"_s}));
    d.PriorityList->setCurrentRow(1);
    d.UpButton->click();
    d.CancelButton->click();
  }));
  EXPECT_EQ(priority, (std::vector<std::int32_t>{0, 4, 5, 1}));
  // Closing the window without a button counts as Cancel.
  EXPECT_FALSE(RunPriority(priority, [](TPrioritySelectDialog& d) { d.close(); }));
  EXPECT_EQ(priority, (std::vector<std::int32_t>{0, 4, 5, 1}));
  // The move made in the cancelled run is gone too: the result is 4, 1 and not 1, 4.
  EXPECT_TRUE(RunPriority(priority, [](TPrioritySelectDialog& d) { d.ApplyButton->click(); }));
  EXPECT_EQ(priority, (std::vector<std::int32_t>{4, 1}));

  std::vector<std::int32_t> empty;
  EXPECT_TRUE(RunPriority(empty, [](TPrioritySelectDialog& d) {
    EXPECT_EQ(d.PriorityList->count(), 0);
    d.ApplyButton->click();
  }));
  EXPECT_TRUE(empty.empty());
}

}  // namespace
