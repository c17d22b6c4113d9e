/*
 * Checks the undo history and the recorder base class with a control that holds a single number.
 * To record, a recorder copies the current state with MakeStep and lets StoreState fill the copy
 * from the control or decline; to undo or redo, the history has ApplyStep write a saved number
 * back. The fixture's SetUp saves the control's starting value, 0, and Edit then changes the
 * control before recording, because StoreState reads the new value from it. Several recorders may
 * put their steps into one history.
 */
#include "Zrundoredo.h"
#include "ZrTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A control with one number; a state that saves it; a recorder that copies it.
class TNumberControl : public QObject {
 public:
  int Value = 0;
};

class TNumberState : public TZrBasicUndoRedoObject {
 public:
  int Value = 0;
};

// Differs from TNumberState in type alone, which is enough for MakeStep to refuse it.
class TOtherState : public TZrBasicUndoRedoObject {};

class TNumberRecorder : public TZrBasicUndoRedoObjectManager {
 public:
  using TZrBasicUndoRedoObjectManager::TZrBasicUndoRedoObjectManager;
  // The copy keeps the new state apart from the one that an earlier step refers to. A null source
  // fails the cast as well and ends in the same exception.
  TZrUndoStatePtr MakeStep(const TZrUndoStatePtr& source) override {
    auto* s = dynamic_cast<TNumberState*>(source.get());
    if (!s) throw EZrUndoStateKind("not a number state");
    return std::make_shared<TNumberState>(*s);
  }
  // Returning false declines the change, and then no step is recorded. Without a number state in
  // step.Before there is nothing to compare with, and the control's value is stored.
  bool StoreState(QObject* target, TZrUndoStatePtr& state, TZrUndoRedoStep& step) override {
    auto* control = dynamic_cast<TNumberControl*>(target);
    auto* s = dynamic_cast<TNumberState*>(state.get());
    auto* before = dynamic_cast<TNumberState*>(step.Before.get());
    if (!control || !s) return false;
    if (before && before->Value == control->Value) return false;  // nothing changed
    s->Value = control->Value;
    return true;
  }
  // A target or state of another type is passed over silently, leaving the control as it was.
  void ApplyStep(QObject* target, TZrBasicUndoRedoObject* state) override {
    auto* control = dynamic_cast<TNumberControl*>(target);
    auto* s = dynamic_cast<TNumberState*>(state);
    if (control && s) control->Value = s->Value;
  }
  void Register(TNumberControl* control) {
    auto s = std::make_unique<TNumberState>();
    s->Value = control->Value;
    AddTarget(std::move(s), control);
  }
  // The value held at this moment becomes the state that undoing the first later edit returns to.
  // States saved earlier are dropped.
  void Restart(TNumberControl* control) {
    auto s = std::make_unique<TNumberState>();
    s->Value = control->Value;
    Reset(std::move(s), control);
  }
};

struct TUndoFixture : ::testing::Test {
  TZrUndoRedoHistory history;
  TNumberControl control;
  // The recorder keeps the history's address, so the history is declared first and destroyed after
  // it.
  TNumberRecorder recorder{&history};
  void SetUp() override { recorder.Restart(&control); }
  // The value must differ from the present one, or StoreState declines and the assertion fails. A
  // failed ASSERT_TRUE leaves this helper only; the calling test runs on.
  void Edit(int value) {
    control.Value = value;
    ASSERT_TRUE(recorder.RecordChange(&control));
  }
};

}  // namespace

TEST_F(TUndoFixture, UndoAndRedoWalkOneStepEachWay) {
  TZrUndoRedoHistory fresh;
  EXPECT_FALSE(fresh.Undo());
  EXPECT_FALSE(fresh.Redo());

  Edit(5);
  EXPECT_TRUE(history.Undo());
  EXPECT_EQ(control.Value, 0);
  EXPECT_FALSE(history.Undo());
  EXPECT_TRUE(history.Redo());
  EXPECT_EQ(control.Value, 5);
  EXPECT_FALSE(history.Redo());
}

TEST_F(TUndoFixture, EditsAreUndoneAndRedoneInOrder) {
  for (int v : {1, 2, 3}) Edit(v);
  EXPECT_TRUE(history.Undo());
  EXPECT_EQ(control.Value, 2);
  EXPECT_TRUE(history.Undo());
  EXPECT_EQ(control.Value, 1);
  EXPECT_TRUE(history.Redo());
  EXPECT_EQ(control.Value, 2);
  EXPECT_TRUE(history.Redo());
  EXPECT_EQ(control.Value, 3);
}

TEST_F(TUndoFixture, CanUndoAndCanRedoFollowTheCurrentIndex) {
  // The index names the last step in effect, and -1 means that none is.
  EXPECT_EQ(history.CurrentIndex(), -1);
  EXPECT_FALSE(history.CanUndo());
  EXPECT_FALSE(history.CanRedo());

  for (int v : {1, 2, 3}) Edit(v);
  // Three edits have the indexes 0 to 2. The rows must stay in falling order, because the loop
  // below reaches each index by undoing.
  const struct {
    int index;
    bool canUndo;
    bool canRedo;
  } cases[] = {{2, true, false}, {1, true, true}, {0, true, true}, {-1, false, true}};
  for (const auto& c : cases) {
    while (history.CurrentIndex() > c.index) ASSERT_TRUE(history.Undo());
    EXPECT_EQ(history.CanUndo(), c.canUndo) << c.index;
    EXPECT_EQ(history.CanRedo(), c.canRedo) << c.index;
  }
  while (history.Redo()) {}
  EXPECT_EQ(history.CurrentIndex(), 2);
  EXPECT_FALSE(history.CanRedo());
}

TEST_F(TUndoFixture, HistoryKeepsTheNewestStepsUpToItsMaximum) {
  // Eleven edits against a maximum of ten: the steps 1 to 2 up to 10 to 11 remain, with indexes 0
  // to 9.
  for (int v = 1; v <= 11; ++v) Edit(v);
  EXPECT_EQ(history.Count(), 10);
  EXPECT_EQ(history.CurrentIndex(), 9);
  int undone = 0;
  while (history.Undo()) ++undone;
  EXPECT_EQ(undone, 10);
  EXPECT_EQ(control.Value, 1);  // the step from 0 to 1 was dropped

  // A smaller maximum trims only at the next Add.
  while (history.Redo()) {}
  history.SetMaxCount(3);
  EXPECT_EQ(history.Count(), 10);
  // The eleventh step triggers the trim to three: 9 to 10, 10 to 11 and 11 to 12. The last has
  // index 2, and undoing it gives 11.
  Edit(12);
  EXPECT_EQ(history.Count(), 3);
  EXPECT_EQ(history.CurrentIndex(), 2);
  EXPECT_TRUE(history.Undo());
  EXPECT_EQ(control.Value, 11);
}

TEST_F(TUndoFixture, MaximumOfZeroKeepsNoStep) {
  history.SetMaxCount(0);
  // Edit asserts that RecordChange returns true, so a change counts as recorded even when the
  // history keeps no step for it.
  Edit(1);
  EXPECT_EQ(history.Count(), 0);
  EXPECT_EQ(history.CurrentIndex(), -1);
  EXPECT_FALSE(history.Undo());
}

TEST_F(TUndoFixture, NewEditAfterUndoDropsTheRedoSteps) {
  Edit(1);
  Edit(2);
  ASSERT_TRUE(history.Undo());
  // The undone step from 1 to 2 gives way to one from 1 to 7, so the count stays 2.
  Edit(7);
  EXPECT_EQ(history.Count(), 2);
  EXPECT_FALSE(history.Redo());
  ASSERT_TRUE(history.Undo());
  EXPECT_EQ(control.Value, 1);  // the edit after Undo started from the undone-to value

  // Every step undone, then a new edit: that one step alone.
  ASSERT_TRUE(history.Undo());
  Edit(9);
  EXPECT_EQ(history.Count(), 1);
  EXPECT_TRUE(history.Undo());
  EXPECT_EQ(control.Value, 0);
  EXPECT_FALSE(history.Undo());
}

TEST_F(TUndoFixture, UnregisteredOrDeclinedChangesRecordNothing) {
  TNumberControl stranger;
  stranger.Value = 3;
  EXPECT_FALSE(recorder.RecordChange(&stranger));
  EXPECT_EQ(history.Count(), 0);

  Edit(4);
  // Size and cursor are taken before the declined call to show that the copy made for it does not
  // stay in the recorder.
  const auto statesBefore = recorder.States().size();
  const int cursorBefore = recorder.Cursor();
  EXPECT_FALSE(recorder.RecordChange(&control));  // same value: the recorder declines
  EXPECT_EQ(recorder.States().size(), statesBefore);
  EXPECT_EQ(recorder.Cursor(), cursorBefore);
  EXPECT_EQ(history.Count(), 1);

  TNumberRecorder empty(&history);
  EXPECT_FALSE(empty.RecordChange(&control));
  EXPECT_EQ(empty.GetCurrent(), nullptr);
}

TEST_F(TUndoFixture, StateOfAnotherKindThrowsAndChangesNothing) {
  TNumberControl odd;
  // AddTarget takes any kind of state. The mismatch shows up at the first recording, and the
  // exception must leave the states and the history as they were.
  recorder.AddTarget(std::make_unique<TOtherState>(), &odd);
  const auto states = recorder.States().size();
  EXPECT_THROW(recorder.RecordChange(&odd), EZrUndoStateKind);
  EXPECT_EQ(recorder.States().size(), states);
  EXPECT_EQ(history.Count(), 0);
}

TEST_F(TUndoFixture, StepDroppedByResetKeepsFailingAtTheSameStep) {
  Edit(1);
  Edit(2);
  // The recorder's states are replaced, but the history still holds the two steps. Each undo now
  // fails and leaves the index at 1 rather than moving past a step it could not apply.
  recorder.Restart(&control);
  EXPECT_FALSE(history.Undo());
  EXPECT_EQ(history.CurrentIndex(), 1);
  EXPECT_FALSE(history.Undo());
  EXPECT_EQ(history.CurrentIndex(), 1);
  EXPECT_EQ(control.Value, 2);
}

TEST_F(TUndoFixture, SharedHistoryUndoesTheLatestEditOfAnyRecorder) {
  TNumberControl second;
  TNumberRecorder other(&history);
  other.Restart(&second);
  Edit(1);
  second.Value = 10;
  ASSERT_TRUE(other.RecordChange(&second));
  // The order in the history is control 0 to 1, second 0 to 10, control 1 to 2. Undo goes back
  // through it by time, whichever recorder a step came from.
  Edit(2);

  ASSERT_TRUE(history.Undo());
  EXPECT_EQ(control.Value, 1);
  EXPECT_EQ(second.Value, 10);
  ASSERT_TRUE(history.Undo());
  EXPECT_EQ(second.Value, 0);
  EXPECT_EQ(control.Value, 1);
  ASSERT_TRUE(history.Undo());
  EXPECT_EQ(control.Value, 0);
}

TEST_F(TUndoFixture, StepsOfADestroyedRecorderAreRefusedNotApplied) {
  TNumberControl second;
  auto other = std::make_unique<TNumberRecorder>(&history);
  other->Restart(&second);
  second.Value = 4;
  ASSERT_TRUE(other->RecordChange(&second));
  // The history still holds the step after its recorder is gone. Undo has to notice that and
  // return false, leaving the value at 4.
  other.reset();
  EXPECT_FALSE(history.Undo());
  EXPECT_EQ(second.Value, 4);
}

TEST_F(TUndoFixture, BusyIsSetOnlyWhileAStepIsApplied) {
  class TWatching : public TNumberRecorder {
   public:
    using TNumberRecorder::TNumberRecorder;
    bool SawBusy = false;
    void ApplyStep(QObject* target, TZrBasicUndoRedoObject* state) override {
      // Read from inside ApplyStep, the one point where the test can look while a step is under
      // way. SawBusy starts as false, so it also proves that this override ran.
      SawBusy = History()->IsBusy();
      TNumberRecorder::ApplyStep(target, state);
    }
  };
  TWatching watching(&history);
  watching.Restart(&control);
  control.Value = 3;
  ASSERT_TRUE(watching.RecordChange(&control));
  EXPECT_FALSE(history.IsBusy());
  ASSERT_TRUE(history.Undo());
  EXPECT_TRUE(watching.SawBusy);
  EXPECT_FALSE(history.IsBusy());
}
