/*
 * Checks that the text of edit boxes, memos and combo boxes can be recorded, undone, redone and
 * reverted, and that their background colour follows the rules. PushText saves a box's present
 * text as its state without adding a step. RecordChange then adds a step to the history only if
 * the text differs from that state, so a box has to be pushed before its changes can be recorded.
 * The two managers of TUndoForm write into one history, which is why steps of different kinds of
 * box are undone in the reverse of the order they were recorded.
 */
#include "Edit_combo_undo.h"
#include "ZrColor.h"
#include "ZrControlTag.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The box's base colour as a TColor.
TColor BaseOf(const QWidget& box) { return ZrColorFromQColor(box.palette().color(QPalette::Base)); }
// The application's palette for this class of widget ignores a palette set on the widget itself,
// so it still gives the default colour after a test has painted the box.
TColor WindowOf(const QWidget& box) { return ZrColorFromQColor(QApplication::palette(&box).color(QPalette::Base)); }

constexpr TColor kSilver = 0xC0C0C0;
// Red is the low byte and blue the high one, so kPaleRed is red FF with green and blue DD. In the
// tests pale cyan marks a filled box with tag 1, pale red an empty one.
constexpr TColor kPaleCyan = 0xEEEECC;
constexpr TColor kPaleRed = 0xDDDDFF;

// A form with two edit boxes, a memo and an editable combo box, recorded by one manager each
// into one history, as the editor's main window does.
struct TUndoForm {
  // The member initialisers run before this body, so both managers are built while Form has no
  // boxes yet. Form owns the boxes as their parent and deletes them.
  TUndoForm() {
    First = new QLineEdit(&Form);
    Second = new QLineEdit(&Form);
    Memo = new QPlainTextEdit(&Form);
    Combo = new QComboBox(&Form);
    Combo->setEditable(true);
    Combo->addItems({u"標準貫入試験"_s, u"孔内水平載荷試験"_s});
    // An empty combo box selects the first item added to it, so the edit text is cleared to make
    // the tests start from an empty box.
    Combo->setEditText(QString());
  }
  // The states the manager holds for control.
  static int StatesOf(const TZrBasicUndoRedoObjectManager& manager, const QObject* control) {
    int n = 0;
    for (const TZrUndoStatePtr& s : manager.States()) n += s->Target == control;
    return n;
  }

  QWidget Form;
  QLineEdit* First;
  QLineEdit* Second;
  QPlainTextEdit* Memo;
  QComboBox* Combo;
  // Declared before the managers, which keep its address, and after Form. Destruction runs
  // backwards: the managers go first, then the history, then the form with its boxes.
  TZrUndoRedoHistory History;
  TEditUndoManager Edits{&History, &Form};
  TComboUndoManager Combos{&History, &Form};
};

TEST(EditComboUndo, TypedTextIsRecordedOnceThenUndoneAndRedone) {
  TUndoForm f;
  f.First->setText(u"A"_s);
  f.Edits.PushText(f.First);
  EXPECT_EQ(f.History.Count(), 0);

  f.First->setText(u"B"_s);
  EXPECT_TRUE(f.Edits.RecordChange(f.First));
  // The first call moved the saved state on to B, so a second call finds no difference and adds no
  // step.
  EXPECT_FALSE(f.Edits.RecordChange(f.First));
  EXPECT_EQ(f.History.Count(), 1);

  ASSERT_TRUE(f.History.Undo());
  EXPECT_EQ(f.First->text(), u"A"_s);
  ASSERT_TRUE(f.History.Redo());
  EXPECT_EQ(f.First->text(), u"B"_s);
}

TEST(EditComboUndo, MemoAndComboBoxTakePartInTheSameHistory) {
  TUndoForm f;
  f.Memo->setPlainText(u"一行目"_s);
  f.Edits.PushText(f.Memo);
  f.Combos.PushText(f.Combo);

  f.Memo->setPlainText(u"一行目\n二行目"_s);
  EXPECT_TRUE(f.Edits.RecordChange(f.Memo));
  f.Combo->setEditText(u"孔内水平載荷試験"_s);
  EXPECT_TRUE(f.Combos.RecordChange(f.Combo));
  f.Combo->setEditText(u"自由入力"_s);
  EXPECT_TRUE(f.Combos.RecordChange(f.Combo));
  // One memo step and two combo steps. Undo takes them back as combo to the list item, combo to
  // empty, memo to one line; a fourth undo has nothing left and returns false.
  ASSERT_EQ(f.History.Count(), 3);

  ASSERT_TRUE(f.History.Undo());
  EXPECT_EQ(f.Combo->currentText(), u"孔内水平載荷試験"_s);
  ASSERT_TRUE(f.History.Undo());
  EXPECT_EQ(f.Combo->currentText(), QString());
  ASSERT_TRUE(f.History.Undo());
  EXPECT_EQ(f.Memo->toPlainText(), u"一行目"_s);
  EXPECT_FALSE(f.History.Undo());

  ASSERT_TRUE(f.History.Redo());
  ASSERT_TRUE(f.History.Redo());
  ASSERT_TRUE(f.History.Redo());
  EXPECT_EQ(f.Memo->toPlainText(), u"一行目\n二行目"_s);
  EXPECT_EQ(f.Combo->currentText(), u"自由入力"_s);
}

TEST(EditComboUndo, PushTextKeepsOneStatePerBoxAndTheOtherBoxes) {
  TUndoForm f;
  f.First->setText(u"一"_s);
  f.Second->setText(u"二"_s);
  f.Edits.PushText(f.First);
  f.Edits.PushText(f.Second);
  EXPECT_EQ(TUndoForm::StatesOf(f.Edits, f.First), 1);
  EXPECT_EQ(TUndoForm::StatesOf(f.Edits, f.Second), 1);

  // A later change of the first box is still recorded.
  f.First->setText(u"壱"_s);
  EXPECT_TRUE(f.Edits.RecordChange(f.First));

  // Pushing it again leaves one state, the newer text, and no step.
  f.First->setText(u"いち"_s);
  f.Edits.PushText(f.First);
  EXPECT_EQ(TUndoForm::StatesOf(f.Edits, f.First), 1);
  EXPECT_EQ(TUndoForm::StatesOf(f.Edits, f.Second), 1);
  // The single step comes from RecordChange above; pushing added none.
  EXPECT_EQ(f.History.Count(), 1);
  const int found = f.Edits.FindState(f.First);
  ASSERT_GE(found, 0);
  // The cast relies on the edit manager holding TEditUndoObject states for its boxes. FindState
  // gives -1 for a box without one, hence the check before StateAt.
  EXPECT_EQ(static_cast<const TEditUndoObject&>(*f.Edits.StateAt(found)).Text, u"いち"_s);
  EXPECT_FALSE(f.Edits.RecordChange(f.First));
  f.Second->setText(u"弐"_s);
  EXPECT_TRUE(f.Edits.RecordChange(f.Second));
}

TEST(EditComboUndo, StepWhoseStatesWerePushedAwayStaysSafeAndIsNotApplied) {
  // Held by pointer so that the form, its boxes and its managers can be destroyed in the middle of
  // the test.
  auto f = std::make_unique<TUndoForm>();
  f->First->setText(u"A"_s);
  f->Edits.PushText(f->First);
  f->First->setText(u"B"_s);
  ASSERT_TRUE(f->Edits.RecordChange(f->First));
  f->Edits.PushText(f->First);
  // The step's states left the list: undo does not write the old text back.
  EXPECT_FALSE(f->History.Undo());
  EXPECT_EQ(f->First->text(), u"B"_s);
  // A history that outlives the manager still holds its states safely.
  TZrUndoRedoHistory kept;
  // The refused undo left the step in the history, so it can still be fetched. After the reset its
  // manager and target box are gone, and undo and redo must return false without touching them.
  kept.Add(f->History.Step(0));
  f.reset();
  EXPECT_FALSE(kept.Undo());
  EXPECT_FALSE(kept.Redo());
}

TEST(EditComboUndo, BoxWithoutSavedStateRecordsNothing) {
  TUndoForm f;
  f.First->setText(u"A"_s);
  EXPECT_FALSE(f.Edits.RecordChange(f.First));
  // The form itself is a target from the start, but without a state.
  EXPECT_FALSE(f.Edits.RecordChange(&f.Form));
  EXPECT_EQ(f.History.Count(), 0);
}

TEST(EditComboUndo, RevertTextPutsTheRecordedTextBackOnceWithoutRecolouring) {
  TUndoForm f;
  ZrSetControlTag(f.First, 1);
  f.First->setText(u"12.5"_s);
  f.Edits.PushText(f.First);
  UpdateEditColor(f.First);
  ASSERT_EQ(BaseOf(*f.First), kPaleCyan);

  f.First->setText(QString());
  EXPECT_TRUE(f.Edits.RevertText(f.First));
  EXPECT_EQ(f.First->text(), u"12.5"_s);
  // The box now equals its saved state, so there is nothing to revert. Reverting also leaves the
  // history empty: it is not an undo step.
  EXPECT_FALSE(f.Edits.RevertText(f.First));
  EXPECT_EQ(f.History.Count(), 0);

  // The colour stays what it was when the empty text was put back.
  f.First->setText(QString());
  UpdateEditColor(f.First);
  EXPECT_TRUE(f.Edits.RevertText(f.First));
  // The box holds 12.5 again but keeps the red of the empty text, so a caller that wants the
  // matching colour has to call UpdateEditColor itself.
  EXPECT_EQ(BaseOf(*f.First), kPaleRed);
  EXPECT_FALSE(f.Edits.RevertText(f.Second));
}

TEST(EditComboUndo, RequiredBoxColourFollowsUndoAndRedo) {
  TUndoForm f;
  ZrSetControlTag(f.First, 1);
  ZrSetControlTag(f.Combo, 1);
  f.First->setText(u"調査名"_s);
  f.Edits.PushText(f.First);
  f.Combos.PushText(f.Combo);
  f.Combo->setEditText(u"標準貫入試験"_s);
  ASSERT_TRUE(f.Combos.RecordChange(f.Combo));
  // No colour function is called here: RecordChange recolours the box by itself, including the
  // line edit inside the combo box.
  EXPECT_EQ(BaseOf(*f.Combo), kPaleCyan);
  EXPECT_EQ(BaseOf(*f.Combo->lineEdit()), kPaleCyan);
  f.First->setText(QString());
  ASSERT_TRUE(f.Edits.RecordChange(f.First));
  EXPECT_EQ(BaseOf(*f.First), kPaleRed);

  // The edit box was recorded last, so it is undone first and turns cyan with its text back; the
  // next undo empties the combo box, which turns red.
  ASSERT_TRUE(f.History.Undo());
  EXPECT_EQ(BaseOf(*f.First), kPaleCyan);
  ASSERT_TRUE(f.History.Undo());
  EXPECT_EQ(BaseOf(*f.Combo), kPaleRed);
  ASSERT_TRUE(f.History.Redo());
  EXPECT_EQ(BaseOf(*f.Combo), kPaleCyan);
  ASSERT_TRUE(f.History.Redo());
  EXPECT_EQ(BaseOf(*f.First), kPaleRed);

  // Disabled, the box is silver whatever it holds; undo keeps it so.
  f.First->setEnabled(false);
  ASSERT_TRUE(f.History.Undo());
  EXPECT_EQ(f.First->text(), u"調査名"_s);
  EXPECT_EQ(BaseOf(*f.First), kSilver);
}

TEST(EditComboUndo, ColourTable) {
  struct TCase {
    int Tag;
    bool Enabled;
    const char16_t* Text;
    TColor Expected;  // -2: the palette's own window colour
  };
  // Disabled boxes are silver for tags 0 and 1, and tag -1 is silver even when enabled. Of the
  // enabled ones only tag 1 depends on the text: empty is red, filled is cyan. Tags 0 and 2 fall
  // back to the default colour.
  const TCase cases[] = {
      {1, true, u"", kPaleRed},     {1, true, u"x", kPaleCyan}, {-1, true, u"x", kSilver},
      {-1, true, u"", kSilver},     {1, false, u"", kSilver},   {1, false, u"x", kSilver},
      {0, false, u"x", kSilver},    {0, true, u"", -2},         {2, true, u"x", -2},
  };
  for (const TCase& c : cases) {
    QLineEdit edit;
    QPlainTextEdit memo;
    QComboBox combo;
    combo.setEditable(true);
    // The casts give the braced list one element type; three different pointer types would not
    // deduce.
    for (QWidget* w : {static_cast<QWidget*>(&edit), static_cast<QWidget*>(&memo), static_cast<QWidget*>(&combo)}) {
      ZrSetControlTag(w, c.Tag);
      w->setEnabled(c.Enabled);
      // Start from a colour that the rule must replace.
      QPalette palette = w->palette();
      palette.setColor(QPalette::Base, Qt::magenta);
      w->setPalette(palette);
    }
    edit.setText(QString::fromUtf16(c.Text));
    memo.setPlainText(QString::fromUtf16(c.Text));
    combo.setEditText(QString::fromUtf16(c.Text));
    // Called after the tag, the enabled flag and the text are set, since the rule reads all three.
    UpdateEditColor(&edit);
    UpdateEditColor(&memo);
    UpdateComboColor(&combo);
    for (const QWidget* w : {static_cast<QWidget*>(&edit), static_cast<QWidget*>(&memo), static_cast<QWidget*>(&combo)}) {
      const TColor expected = c.Expected == -2 ? WindowOf(*w) : c.Expected;
      EXPECT_EQ(BaseOf(*w), expected) << w->metaObject()->className() << " tag " << c.Tag << " enabled "
                                      << c.Enabled << " text '" << QString::fromUtf16(c.Text).toStdString() << "'";
    }
  }
}

TEST(EditComboUndo, ManagersLeaveTheOtherKindOfBoxAlone) {
  TUndoForm f;
  ZrSetControlTag(f.First, 1);
  ZrSetControlTag(f.Combo, 1);
  f.First->setText(u"エディット"_s);
  f.Combo->setEditText(u"コンボ"_s);
  // With tag 1 and text in the box, a recolouring would change the palette, so equal palettes
  // below show that the wrong manager or function did nothing.
  const QPalette editPalette = f.First->palette();
  const QPalette comboPalette = f.Combo->palette();

  TEditUndoObject state;
  state.Text = u"別の文字"_s;
  EXPECT_FALSE(f.Edits.TakeText(f.Combo, state));
  EXPECT_FALSE(f.Combos.TakeText(f.First, state));
  // A refused TakeText must not overwrite the state passed to it, so the text set beforehand has
  // to survive both calls.
  EXPECT_EQ(state.Text, u"別の文字"_s);
  f.Edits.PutText(f.Combo, state);
  f.Combos.PutText(f.First, state);
  EXPECT_EQ(f.First->text(), u"エディット"_s);
  EXPECT_EQ(f.Combo->currentText(), u"コンボ"_s);
  EXPECT_EQ(f.First->palette(), editPalette);
  EXPECT_EQ(f.Combo->palette(), comboPalette);
  UpdateEditColor(f.Combo);
  UpdateComboColor(f.First);
  EXPECT_EQ(f.First->palette(), editPalette);
  EXPECT_EQ(f.Combo->palette(), comboPalette);

  // Pushing a box into the other kind's manager gives it no state.
  f.Edits.PushText(f.Combo);
  f.Combos.PushText(f.First);
  EXPECT_EQ(f.Edits.FindState(f.Combo), -1);
  EXPECT_EQ(f.Combos.FindState(f.First), -1);
}

TEST(EditComboUndo, MakeStepRefusesAStateOfAnotherKind) {
  TUndoForm f;
  // The base type is not the kind of state this manager works with; a null state is refused with
  // the same exception.
  EXPECT_THROW(f.Edits.MakeStep(std::make_shared<TZrBasicUndoRedoObject>()), EZrUndoStateKind);
  EXPECT_THROW(f.Combos.MakeStep(nullptr), EZrUndoStateKind);
  auto source = std::make_shared<TEditUndoObject>(&f.Edits);
  source->Target = f.First;
  source->Text = u"写し"_s;
  const TZrUndoStatePtr copy = f.Edits.MakeStep(source);
  ASSERT_NE(copy, nullptr);
  // The step gets its own copy, with manager, target and text carried over, so it does not share
  // one object with the source.
  EXPECT_NE(copy.get(), source.get());
  EXPECT_EQ(copy->Manager, &f.Edits);
  EXPECT_EQ(copy->Target, f.First);
  EXPECT_EQ(static_cast<const TEditUndoObject&>(*copy).Text, u"写し"_s);
}

}  // namespace
