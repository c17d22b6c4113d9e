// The hatch edit window driven through its widgets: entry fields, command rows, pattern tabs,
// references, apply and copy back, and undo.
#include "Hacheditordata.h"
#include "Hacheditwin.h"
#include "Hacheditwinundo.h"
#include "Hachselector.h"
#include "HachsmithTestSupport.h"
#include "ZrTestSupport.h"
#include "ZrDrawGrid.h"
#include "ZrMessage.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QAbstractButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Rock codes of the fixture set.
enum : std::int32_t {
  // The references form the shapes the checks need: a chain from C over B to A, a single step from
  // E to D, and a closed loop between P and Q.
  kA = 100,     // the entry usually edited
  kB = 200,     // refers to A
  kC = 300,     // refers to B
  kD = 400,     // drawn
  kE = 500,     // refers to D
  kP = 600,     // P and Q refer to each other
  kQ = 700,
  kF = 800,     // drawn, referred to by nobody
  kForm = 1000, // a form entry
};

// The fill flag is no number among the parameters, so it is set on the finished command.
THachCommand Circle(std::int32_t x, std::int32_t y, std::int32_t r, bool fill = false) {
  THachCommand command = Command(hckCircle, x, y, r);
  command.SetFill(fill);
  return command;
}

// Each test opens the window on an entry, acts on its widgets and then compares the window's
// working copy, its undo history and the recorded messages. The entry passed in changes only
// through StoreInto or EditHachItem.
class HachEditWin : public ::testing::Test {
 protected:
  void SetUp() override {
    // The working data is global, so whatever an earlier test left is removed before the fixture
    // set is filled in.
    ClearWorkData();
    WorkHachData.rock = {
        Entry(kA, u"A"_s, {Crosses()}),
        Entry(kB, u"B"_s, {Refer(kA), Crosses()}),
        Entry(kC, u"C"_s, {Refer(kB)}),
        Entry(kD, u"D"_s, {Crosses()}),
        Entry(kE, u"E"_s, {Refer(kD), Crosses()}),
        Entry(kP, u"P"_s, {Refer(kQ), Crosses()}),
        Entry(kQ, u"Q"_s, {Refer(kP), Crosses()}),
        Entry(kF, u"F"_s, {Crosses()}),
        Entry(kHachCodeArtificial, u"人工物"_s, {}),
    };
    // This entry lives in another list than the rock entries. Tests use its code 1000 to show that
    // code checks and references look beyond the list being edited.
    WorkHachData.form = {Entry(kForm, u"盛土"_s, {Crosses()}, hctForm)};
    // The image sets are indexed one below the type's value, hence the minus one.
    for (std::int32_t type = hctRock; type <= hctMForm; ++type)
      BuildHachImages(WorkHachImages[static_cast<std::size_t>(type - 1)], WorkHachData, type);
  }
  // The window goes first, since some tests set it up with an entry inside WorkHachData, which is
  // cleared at the end. The hooks are emptied because their functions may capture locals of the
  // finished test.
  void TearDown() override {
    Form.reset();
    SetHachSelectorModalHook({});
    SetHachColorDialogHook({});
    SetHachEditModalHook({});
    ClearWorkData();
  }

  // Opens the window on the entry, shown and active so that the focus moves as a user moves it.
  THachEditWindowForm& Open(TBoringHachItem& entry, std::int32_t codeType = hctRock) {
    // A second call in the same test replaces the window. The new one is constructed before the
    // assignment destroys the old one.
    Form = std::make_unique<THachEditWindowForm>();
    Form->Setup(codeType, &entry);
    Form->show();
    Form->activateWindow();
    // Focus changes and key clicks depend on an active window. EXPECT is used because an ASSERT
    // cannot stand in a function that returns a value.
    EXPECT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    return *Form;
  }
  // Focus on a control that is no field, so the field being typed commits.
  void Leave() {
    // The check box takes the focus without being clicked, so its state stays as it is. Handling
    // the events lets pending work finish before the test looks at the result.
    Form->SetBackgroundColorCheck->setFocus();
    QApplication::processEvents();
  }
  // Replaces the text but leaves the focus in the field, so nothing is committed until Leave or a
  // click elsewhere. An empty text just clears the field.
  void Type(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    TypeText(edit, text);
  }
  // Key clicks for plain characters; other text arrives as an input method would commit it.
  static void TypeText(QWidget* widget, const QString& text) {
    // Plain means the characters from space up to the tilde. A single other character, as in 砂岩,
    // sends the whole text down the second way.
    bool plain = true;
    for (QChar c : text) plain = plain && c.unicode() >= 0x20 && c.unicode() < 0x7F;
    if (plain) {
      QTest::keyClicks(widget, text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      // insert puts the text at the cursor in one go. A widget that is no QLineEdit would receive
      // nothing here.
      edit->insert(text);
    }
  }
  void TypeAndLeave(QLineEdit* edit, const QString& text) {
    Type(edit, text);
    Leave();
  }
  // Makes the cell current, opens its editor, replaces the text and closes the editor.
  void EditCell(int row, int col, const QString& text) {
    QTableWidget* grid = Form->CommandEditor;
    grid->setFocus();
    grid->setCurrentCell(row, col);
    // F2 opens the cell's editor, which takes the keyboard focus. That is how the next line gets
    // hold of it.
    QTest::keyClick(grid, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    // A failed ASSERT leaves only this helper, and the calling test goes on. The checks keep the
    // keys from being sent to a null pointer or to a field outside the grid.
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(grid->isAncestorOf(editor));
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    TypeText(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();  // the delegate hands the text over from the event loop
  }
  // Appends a row through the Down key and fills it.
  void AddRow(const QString& word, const QString& params) {
    QTableWidget* grid = Form->CommandEditor;
    grid->setFocus();
    // Down adds a row only from the last one, so that row is made current first. An empty grid has
    // no row to choose, and Down then makes the first.
    if (grid->rowCount() > 0) grid->setCurrentCell(grid->rowCount() - 1, 0);
    QTest::keyClick(grid, Qt::Key_Down);
    const int row = grid->rowCount() - 1;
    // The word is entered before the parameters, and the two cells commit separately, so one added
    // row can leave more than one undo step.
    EditCell(row, 0, word);
    EditCell(row, 1, params);
  }
  // The key goes to whichever widget has the focus, as it would for a user. The focused edit can
  // then use its own undo before the window's history is reached.
  void CtrlZ() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier); }
  void CtrlShiftZ() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  }
  // Returns a reference into the window's working copy, so it shows the current state only until
  // the next edit.
  const THachPattern& Pattern(int index) const { return Form->WorkingCopy().GetPattern(index); }
  QStringList TabNames() const {
    QStringList names;
    for (int i = 0; i < Form->PatternTab->count(); ++i) names << Form->PatternTab->tabText(i);
    return names;
  }
  // A cell that was never filled has no item, and it reads as an empty text.
  QString Cell(int row, int col) const {
    const QTableWidgetItem* item = Form->CommandEditor->item(row, col);
    return item ? item->text() : QString();
  }
  // The number of recorded steps, not the position among them: after an undo it stays the same,
  // because the undone step can still be redone.
  int Steps() const { return Form->History().Count(); }

  std::unique_ptr<THachEditWindowForm> Form;
};

// ---------------------------------------------------------------------------------------------

TEST(HachEditNumbers, IsNumberTextTakesSignedInt32WithBlanksAround) {
  // A text that is no number is expected to give 0, so the flag and the value are checked
  // separately: "-0" is a number with value 0, while "+" is none.
  struct TCase {
    QString text;
    bool number;
    std::int32_t value;
  };
  // The lowest value is written as -2147483647 - 1 because 2147483648 does not fit an int literal.
  // The neighbours just outside both limits are refused, and so are full-width digits.
  const TCase cases[] = {
      {u" 12 "_s, true, 12},         {u"+"_s, false, 0},          {u"-"_s, false, 0},
      {u"1 2"_s, false, 0},          {u""_s, false, 0},           {u"+7"_s, true, 7},
      {u"-0"_s, true, 0},            {u"2147483647"_s, true, 2147483647},
      {u"2147483648"_s, false, 0},   {u"-2147483648"_s, true, -2147483647 - 1},
      {u"-2147483649"_s, false, 0},  {u"99999999999999999999"_s, false, 0},
      {u"1a"_s, false, 0},           {u"\t-5\t"_s, true, -5},     {u"１２"_s, false, 0},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(IsInt32Text(c.text), c.number) << c.text.toStdString();
    EXPECT_EQ(NumberOfText(c.text), c.value) << c.text.toStdString();
  }
}

// ---------------------------------------------------------------------------------------------
// Command rows

TEST_F(HachEditWin, CommandRowsBecomeCommandsOrGiveTheirMessage) {
  struct TCase {
    QString word;
    QString params;
    QString message;  // empty: none
    int commands;
    bool fill;
    QString shownAgain;
  };
  // The word true is accepted in any case and with blanks, but the command word is not: "Move"
  // gives neither a command nor a message. A line takes no fill, so its third parameter counts as
  // a wrong number of parameters.
  const TCase cases[] = {
      {u"circle"_s, u"10,10,5"_s, {}, 1, false, u"10,10,5"_s},
      {u"circle"_s, u"10,10,5,true"_s, {}, 1, true, u"10,10,5, true"_s},
      {u"circle"_s, u"10,10,5, TRUE"_s, {}, 1, true, u"10,10,5, true"_s},
      {u"circle"_s, u"10,10"_s, u"パラメータの数が間違っています"_s, 0, false, {}},
      {u"circle"_s, u"10,a,5"_s, u"2番目のパラメータに数字以外が入っています"_s, 0, false, {}},
      {u"circle"_s, u"10,10,5,yes"_s, u"塗りつぶし指定は'true'を入れてください"_s, 0, false, {}},
      {u"line"_s, u"10,20,true"_s, u"パラメータの数が間違っています"_s, 0, false, {}},
      {u"Move"_s, u"10,10"_s, {}, 0, false, {}},
      {u"rectangle"_s, u"1,2,3,4, True "_s, {}, 1, true, u"1,2,3,4, true"_s},
      {u"sline"_s, u"10,0,-50"_s, {}, 1, false, u"10,0,-50"_s},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE((c.word + u' ' + c.params).toStdString());
    TBoringHachItem entry = Entry(kF, u"F"_s, {THachPattern()});
    Open(entry);
    TZrMessageRecorder messages;
    AddRow(c.word, c.params);
    Leave();
    EXPECT_EQ(messages.Texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
    // ASSERT is needed because the checks further down read command 0, which exists only if the
    // count is right.
    ASSERT_EQ(Pattern(0).GetCommandCount(), c.commands);
    // A failed row stays in the grid as typed until the pattern is shown again.
    EXPECT_EQ(Cell(0, 1), c.params);
    // Showing the pattern again rebuilds the rows from the stored commands. Failed rows disappear,
    // and accepted ones return in a uniform form: "10,10,5,true" comes back as "10,10,5, true".
    Form->PatternTabChange();
    EXPECT_EQ(Form->CommandEditor->rowCount(), c.commands);
    if (c.commands == 1) {
      EXPECT_EQ(Pattern(0).GetCommand(0).Fill(), c.fill);
      EXPECT_EQ(Cell(0, 1), c.shownAgain);
    }
  }
}

TEST_F(HachEditWin, CircleCommandsKeepTheirNumbersAndDrawTheFilledCircle) {
  TBoringHachItem entry = Entry(kF, u"F"_s, {THachPattern()});
  Open(entry);
  AddRow(u"circle"_s, u"300,200,100,true"_s);
  Leave();
  ASSERT_EQ(Pattern(0).GetCommandCount(), 1);
  EXPECT_EQ(Pattern(0).GetCommand(0), Circle(300, 200, 100, true));
  // The preview is half a pixel per pattern unit: the centre of the disc is inked.
  EXPECT_NE(Form->PreviewBitmap().pixelColor(150, 100), QColor(Qt::white));
  // Pixel (10, 10) stands for pattern point (20, 20), about 333 units from the centre (300, 200)
  // and so well outside the radius of 100.
  EXPECT_EQ(Form->PreviewBitmap().pixelColor(10, 10), QColor(Qt::white));
}

TEST_F(HachEditWin, EmptiedParameterCellDropsTheCommandWithoutMessage) {
  TBoringHachItem entry = Entry(kF, u"F"_s, {Drawn(0, 0, 0, {Command(hckMove, 1, 2), Command(hckLine, 3, 4)})});
  Open(entry);
  TZrMessageRecorder messages;
  EditCell(0, 1, QString());
  Leave();
  EXPECT_EQ(messages.Count(), 0);
  ASSERT_EQ(Pattern(0).GetCommandCount(), 1);
  // The line command, once second, has moved up to index 0: commands are numbered without the
  // dropped row.
  EXPECT_EQ(Pattern(0).GetCommand(0), Command(hckLine, 3, 4));
  EXPECT_EQ(Steps(), 1);
}

TEST_F(HachEditWin, DeletedRowLeavesThePatternAtTheNextCommit) {
  TBoringHachItem entry = Entry(kF, u"F"_s, {Drawn(0, 0, 0, {Command(hckMove, 1, 2), Command(hckLine, 3, 4)})});
  Open(entry);
  QTableWidget* grid = Form->CommandEditor;
  grid->setFocus();
  grid->setCurrentCell(1, 0);
  // Deleting the row changes the grid alone. Leaving it afterwards commits nothing, so the pattern
  // keeps two commands and no step is recorded. Only the cell edit further down makes the window
  // read the rows again, and then the deleted one is missing.
  QTest::keyClick(grid, Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(grid->rowCount(), 1);
  Leave();
  EXPECT_EQ(Pattern(0).GetCommandCount(), 2);
  EXPECT_EQ(Steps(), 0);
  EditCell(0, 1, u"5,6"_s);
  Leave();
  ASSERT_EQ(Pattern(0).GetCommandCount(), 1);
  EXPECT_EQ(Pattern(0).GetCommand(0), Command(hckMove, 5, 6));
}

TEST_F(HachEditWin, DownInTheCellEditorOfTheLastRowKeepsTheTextAndAddsARow) {
  TBoringHachItem entry = Entry(kF, u"F"_s, {Drawn(0, 0, 0, {Command(hckMove, 1, 2)})});
  Open(entry);
  QTableWidget* grid = Form->CommandEditor;
  grid->setFocus();
  grid->setCurrentCell(0, 1);
  QTest::keyClick(grid, Qt::Key_F2);
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  QTest::keyClicks(editor, u"7,8"_s);
  // Down has to do two things in order: take the typed text into the cell and the pattern, then
  // add an empty row and make it current.
  QTest::keyClick(editor, Qt::Key_Down);
  QApplication::processEvents();
  ASSERT_EQ(grid->rowCount(), 2);
  EXPECT_EQ(grid->currentRow(), 1);
  EXPECT_EQ(Cell(0, 1), u"7,8"_s);
  EXPECT_EQ(Pattern(0).GetCommand(0), Command(hckMove, 7, 8));
  Leave();
  // The added row is still empty, and an empty row gives no command and so leaves the count at 1.
  EXPECT_EQ(Pattern(0).GetCommandCount(), 1);
}

TEST_F(HachEditWin, InsertKeyAddsARowAboveTheCurrentOne) {
  TBoringHachItem entry = Entry(kF, u"F"_s, {Drawn(0, 0, 0, {Command(hckLine, 3, 4)})});
  Open(entry);
  QTableWidget* grid = Form->CommandEditor;
  grid->setFocus();
  grid->setCurrentCell(0, 1);
  QTest::keyClick(grid, Qt::Key_Insert);
  ASSERT_EQ(grid->rowCount(), 2);
  // The new row takes position 0 and is current, while the existing line command moves down to row
  // 1.
  EXPECT_EQ(grid->currentRow(), 0);
  EXPECT_EQ(Cell(1, 0), u"line"_s);
  EditCell(0, 0, u"move"_s);
  EditCell(0, 1, u"1,1"_s);
  Leave();
  ASSERT_EQ(Pattern(0).GetCommandCount(), 2);
  EXPECT_EQ(Pattern(0).GetCommand(0), Command(hckMove, 1, 1));
}

// ---------------------------------------------------------------------------------------------
// Opening, apply and copy back

TEST_F(HachEditWin, ApplyWithoutChangeReturnsFalseAndLeavesTheEntry) {
  // The colour is part of the entry so that the final comparison would also notice a colour
  // changed merely by opening and applying.
  TBoringHachItem entry = Coloured(Entry(kF, u"F"_s, {Crosses()}), 0x123456);
  const TBoringHachItem before = entry;
  Open(entry);
  Form->ApplyButtonClick();
  EXPECT_TRUE(Form->IsApplied());
  EXPECT_EQ(Form->Manager(), nullptr);
  // StoreInto reports whether the entry changed. Being applied and having changed are separate
  // answers: here the first is true and the second false.
  EXPECT_FALSE(Form->StoreInto(entry));
  EXPECT_EQ(entry, before);
}

TEST_F(HachEditWin, OpeningShowsOneTabPerPatternOrOneForNone) {
  // The middle pattern has one command and the crosses have four, so the four rows expected below
  // show that the first pattern is on display.
  TBoringHachItem three = Entry(kF, u"F"_s, {Crosses(), Drawn(1, 0, 0, {Command(hckVLine, 5)}), Crosses()});
  Open(three);
  EXPECT_EQ(TabNames(), (QStringList{u"ハッチパターン1"_s, u"ハッチパターン2"_s, u"ハッチパターン3"_s}));
  EXPECT_EQ(Form->PatternTab->currentIndex(), 0);
  EXPECT_EQ(Form->CurrentPatternIndex(), 0);
  EXPECT_EQ(Form->CommandEditor->rowCount(), 4);
  EXPECT_TRUE(Form->RemovePatternButton->isEnabled());

  // An entry without patterns gets one blank pattern in the working copy, so that there is
  // something to edit. It is the last one, so it cannot be removed, and it has no commands, so
  // applying is refused.
  TBoringHachItem none = Entry(kF, u"F"_s, {});
  Open(none);
  EXPECT_EQ(TabNames(), QStringList{u"ハッチパターン1"_s});
  EXPECT_EQ(Form->WorkingCopy().GetPatternCount(), 1);
  EXPECT_FALSE(Form->RemovePatternButton->isEnabled());
  TZrMessageRecorder messages;
  Form->ApplyButtonClick();
  EXPECT_EQ(messages.Texts(), QStringList{u"ハッチパターン1でコマンドが設定されていません"_s});
  EXPECT_FALSE(Form->IsApplied());
}

TEST_F(HachEditWin, CodeOfAnotherEntryIsRefusedAndTheOwnCodeAccepted) {
  // A reference into the global set, not a copy: the set holds the code 800 as well, and it must
  // still be accepted as the entry's own.
  TBoringHachItem& entry = WorkHachData.rock[7];  // F
  Open(entry);
  TZrMessageRecorder messages;
  TypeAndLeave(Form->CodeEdit, u"000001000"_s);  // the form entry's code
  EXPECT_EQ(messages.Texts(), QStringList{u"指定されたコードは別のハッチデータが登録されています"_s});
  // A refused code is replaced by the last valid one, written with nine digits, and no step is
  // recorded.
  EXPECT_EQ(Form->CodeEdit->text(), u"000000800"_s);
  EXPECT_EQ(Steps(), 0);
  messages.Clear();
  TypeAndLeave(Form->CodeEdit, u"800"_s);
  EXPECT_EQ(messages.Count(), 0);
  EXPECT_EQ(Form->WorkingCopy().code, kF);
  // No entry has the code 123, so it is taken over, and the entry keeps its rock type.
  TypeAndLeave(Form->CodeEdit, u"123"_s);
  EXPECT_EQ(Form->WorkingCopy().code, 123);
  EXPECT_EQ(Form->WorkingCopy().code_type, hctRock);
}

TEST_F(HachEditWin, BuiltInCodeGreysThePatternSideAndStoresNoPatterns) {
  TBoringHachItem entry = Entry(kHachCodeArtificial, u"人工物"_s, {});
  entry.arrange = haSilty;
  Open(entry);
  EXPECT_FALSE(Form->RightPanel->isEnabled());
  EXPECT_FALSE(Form->AddPatternButton->isEnabled());
  EXPECT_EQ(Form->WorkingCopy().GetPatternCount(), 0);
  // This click must have no effect: the entry is expected to end with haSilty, although the name
  // typed next is stored.
  Form->ArrangeButtons->button(haSandy)->click();
  TypeAndLeave(Form->NameEdit, u"人工物2"_s);
  TZrMessageRecorder messages;
  Form->ApplyButtonClick();
  EXPECT_EQ(messages.Count(), 0);
  ASSERT_TRUE(Form->IsApplied());
  entry.patterns = {Crosses()};  // whatever the caller's entry holds goes
  EXPECT_TRUE(Form->StoreInto(entry));
  EXPECT_EQ(entry.name, u"人工物2"_s);
  EXPECT_TRUE(entry.patterns.empty());
  EXPECT_EQ(entry.arrange, haSilty);
}

TEST_F(HachEditWin, BuiltInEntryGivenAnOrdinaryCodeGetsAPatternToEdit) {
  TBoringHachItem entry = Entry(kHachCodeArtificial, u"人工物"_s, {});
  Open(entry);
  TypeAndLeave(Form->CodeEdit, u"123"_s);
  EXPECT_TRUE(Form->RightPanel->isEnabled());
  // Leaving the built-in code creates the missing pattern. The code change and the new pattern
  // count together as one step.
  ASSERT_EQ(Form->WorkingCopy().GetPatternCount(), 1);
  ASSERT_NE(Form->CurrentPattern(), nullptr);
  EXPECT_EQ(Steps(), 1);
  AddRow(u"vline"_s, u"5"_s);
  TypeAndLeave(Form->OffsetXEdit, u"7"_s);
  EXPECT_EQ(Pattern(0).GetCommandCount(), 1);
  EXPECT_EQ(Pattern(0).offsetX, 7);
}

TEST_F(HachEditWin, BackgroundBoxUncheckedStoresNoColourAndRecheckedKeepsIt) {
  // The two runs differ in whether the box is checked again before applying. The working copy
  // keeps the colour number while the box is off, and it becomes kHachNoColor only if the entry is
  // stored without a background.
  for (bool recheck : {false, true}) {
    TBoringHachItem entry = Coloured(Entry(kF, u"F"_s, {Crosses()}), 0x0000FF);
    Open(entry);
    EXPECT_TRUE(Form->SetBackgroundColorCheck->isChecked());
    EXPECT_TRUE(Form->SelColorButton->isEnabled());
    Form->SetBackgroundColorCheck->click();
    EXPECT_FALSE(Form->SelColorButton->isEnabled());
    if (recheck) {
      TypeAndLeave(Form->NameEdit, u"F2"_s);  // the colour survives other steps
      Form->SetBackgroundColorCheck->click();
    }
    Form->ApplyButtonClick();
    ASSERT_TRUE(Form->IsApplied());
    EXPECT_EQ(Form->StoreInto(entry), true);
    EXPECT_EQ(entry.color, recheck ? 0x0000FF : kHachNoColor);
    EXPECT_EQ(entry.hasColor, recheck);
  }
}

// Colours are stored with red in the lowest byte: 0x0000FF is offered as QColor(255, 0, 0).
TEST_F(HachEditWin, ColourDialogAnswerBecomesTheColour) {
  TBoringHachItem entry = Coloured(Entry(kF, u"F"_s, {Crosses()}), 0x0000FF);
  Open(entry);
  QColor offered;
  // The hook stands in for the modal dialog: it returns true for accepted and false for cancelled.
  // After a cancel, the black chosen in the dialog must reach neither the working copy nor the
  // history.
  SetHachColorDialogHook([&](QColorDialog& dialog) {
    offered = dialog.currentColor();
    dialog.setCurrentColor(QColor(0, 255, 0));
    return true;
  });
  Form->SelColorButton->click();
  EXPECT_EQ(offered, QColor(255, 0, 0));
  EXPECT_EQ(Form->WorkingCopy().color, 0x00FF00);
  EXPECT_EQ(Steps(), 1);
  SetHachColorDialogHook([](QColorDialog& dialog) {
    dialog.setCurrentColor(Qt::black);
    return false;
  });
  Form->SelColorButton->click();
  EXPECT_EQ(Form->WorkingCopy().color, 0x00FF00);
  EXPECT_EQ(Steps(), 1);
}

TEST_F(HachEditWin, LineCommandsMustStandAlone) {
  struct TCase {
    std::vector<THachCommand> commands;
    QString message;
  };
  // The message names the line command that is not alone, even when it comes second. If two line
  // kinds meet, as hline and sline do here, hline is the one named. The crosses come first, so the
  // faulty pattern has number 2.
  const TCase cases[] = {
      {{Command(hckMove, 0, 0), Command(hckVLine, 5)}, u"ハッチパターン2のコマンドvlineは単独で設定する必要があります"_s},
      {{Command(hckHLine, 5), Command(hckSLine, 1, 1, 1)}, u"ハッチパターン2のコマンドhlineは単独で設定する必要があります"_s},
      {{Command(hckMove, 0, 0), Command(hckSLine, 1, 1, 1)}, u"ハッチパターン2のコマンドslineは単独で設定する必要があります"_s},
      {{Command(hckVLine, 5)}, {}},
  };
  for (const TCase& c : cases) {
    THachPattern lines;
    lines.commands = c.commands;
    TBoringHachItem entry = Entry(kF, u"F"_s, {Crosses(), lines});
    Open(entry);
    TZrMessageRecorder messages;
    Form->ApplyButtonClick();
    EXPECT_EQ(messages.Texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
    EXPECT_EQ(Form->IsApplied(), c.message.isEmpty());
  }
}

// Each attempt gives a single message. The first stops at the missing name. The second finds the
// name filled but the second pattern switched to a reference whose code is still 0, so the missing
// code is reported and not the missing commands.
TEST_F(HachEditWin, ApplyRefusesAnEmptyNameAndAReferenceWithoutCode) {
  TBoringHachItem entry = Entry(kF, u"F"_s, {Crosses(), THachPattern()});
  Open(entry);
  TZrMessageRecorder messages;
  TypeAndLeave(Form->NameEdit, QString());
  Form->ApplyButtonClick();
  TypeAndLeave(Form->NameEdit, u"F"_s);
  Form->PatternTab->setCurrentIndex(1);
  Form->ReferOtherCheck->click();
  Form->ApplyButtonClick();
  EXPECT_EQ(messages.Texts(), (QStringList{u"ハッチの名称が設定されていません"_s,
                                           u"ハッチパターン2で参照コードが設定されていません"_s}));
  EXPECT_FALSE(Form->IsApplied());
}

TEST_F(HachEditWin, ClickOnApplyCommitsTheFieldBeingTyped) {
  TBoringHachItem entry = Entry(kF, u"F"_s, {Crosses(), Drawn(0, 0, 0, {Command(hckMove, 1, 1)})});
  Open(entry);
  Form->PatternTab->setCurrentIndex(1);
  EditCell(0, 1, u"9,9"_s);  // the grid still has the focus
  // No Leave comes before this click: applying itself has to take over what was typed in the grid,
  // or the old 1,1 would be stored.
  QTest::mouseClick(Form->ApplyButton, Qt::LeftButton);
  ASSERT_TRUE(Form->IsApplied());
  ASSERT_TRUE(Form->StoreInto(entry));
  EXPECT_EQ(entry.GetPattern(1).GetCommand(0), Command(hckMove, 9, 9));

  TBoringHachItem named = Entry(kF, u"F"_s, {Crosses()});
  Open(named);
  // The same rule for a plain field, whose text has not been committed when the button is clicked.
  Type(Form->NameEdit, u"砂岩"_s);
  QTest::mouseClick(Form->ApplyButton, Qt::LeftButton);
  ASSERT_TRUE(Form->IsApplied());
  ASSERT_TRUE(Form->StoreInto(named));
  EXPECT_EQ(named.name, u"砂岩"_s);
}

TEST_F(HachEditWin, StoreIntoKeepsReferencesAsCodesAndDropsUnusablePatterns) {
  THachPattern stray = Crosses();
  stray.refer = kD;  // a code left over from switching the reference off
  TBoringHachItem entry = Entry(kF, u"F"_s, {Refer(kD), stray});
  Open(entry);
  Form->PatternTab->setCurrentIndex(0);
  TypeAndLeave(Form->NameEdit, u"G"_s);
  Form->ArrangeButtons->button(haTuffecious)->click();
  Form->ApplyButtonClick();
  ASSERT_TRUE(Form->IsApplied());
  ASSERT_TRUE(Form->StoreInto(entry));
  // Storing clears what a pattern does not use: a reference is left without commands, and a drawn
  // pattern gets the reference code 0.
  ASSERT_EQ(entry.GetPatternCount(), 2);
  EXPECT_TRUE(entry.GetPattern(0).isRefer);
  EXPECT_EQ(entry.GetPattern(0).refer, kD);
  EXPECT_TRUE(entry.GetPattern(0).commands.empty());
  EXPECT_FALSE(entry.GetPattern(1).isRefer);
  EXPECT_EQ(entry.GetPattern(1).refer, 0);
  EXPECT_EQ(entry.GetPattern(1).commands, Crosses().commands);
  EXPECT_EQ(entry.arrange, haTuffecious);
}

TEST_F(HachEditWin, EditHachItemAppliesThroughTheModalWindow) {
  TBoringHachItem entry = Entry(kF, u"F"_s, {Crosses()});
  // setText moves no focus, so the hook calls the field's exit handler itself to commit the name
  // before applying.
  SetHachEditModalHook([](THachEditWindowForm& form) {
    form.NameEdit->setText(u"礫岩"_s);
    form.NameEditExit();
    form.ApplyButtonClick();
    return int(QDialog::Accepted);
  });
  EXPECT_TRUE(EditHachItem(hctRock, entry));
  EXPECT_EQ(entry.name, u"礫岩"_s);
  SetHachEditModalHook([](THachEditWindowForm& form) {
    form.NameEdit->setText(u"泥岩"_s);
    form.NameEditExit();
    // The name was already committed to the working copy. Aborting must drop it, so the caller's
    // entry keeps the name from the first run.
    form.AbortButton->click();
    return int(QDialog::Rejected);
  });
  EXPECT_FALSE(EditHachItem(hctRock, entry));
  EXPECT_EQ(entry.name, u"礫岩"_s);
}

// ---------------------------------------------------------------------------------------------
// Edit menu keys and undo

TEST_F(HachEditWin, CtrlZUndoesTheTypingInTheEditFirst) {
  TBoringHachItem entry = Entry(kF, u"F"_s, {Crosses()});
  Open(entry);
  TypeAndLeave(Form->SymbolEdit, u"S"_s);
  Form->NameEdit->setFocus();
  // Moves the cursor to the end without selecting, so that the typed letters are added to the name
  // and do not replace it.
  Form->NameEdit->end(false);
  QTest::keyClicks(Form->NameEdit, u"xyz"_s);
  while (Form->NameEdit->isUndoAvailable()) CtrlZ();
  EXPECT_EQ(Form->NameEdit->text(), u"F"_s);
  EXPECT_EQ(Form->SymbolEdit->text(), u"S"_s);
  CtrlZ();  // now the history
  EXPECT_EQ(Form->SymbolEdit->text(), QString());
  EXPECT_EQ(Form->WorkingCopy().symbol, QString());
  // The name is back to its committed value, so leaving the field records nothing. A new step here
  // would also make the undone symbol impossible to redo.
  Leave();  // the name shown is the name entered: no step
  EXPECT_EQ(Steps(), 1);
  EXPECT_TRUE(Form->History().CanRedo());
}

TEST_F(HachEditWin, ClipboardKeysActOnTheFocusedEdit) {
  TBoringHachItem entry = Entry(kF, u"F"_s, {Crosses()});
  Open(entry);
  Type(Form->NameEdit, u"砂岩"_s);
  Form->NameEdit->selectAll();
  QTest::keyClick(Form->NameEdit, Qt::Key_C, Qt::ControlModifier);
  Form->SymbolEdit->setFocus();
  QTest::keyClick(Form->SymbolEdit, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Form->SymbolEdit->text(), u"砂岩"_s);
  Form->SymbolEdit->selectAll();
  QTest::keyClick(Form->SymbolEdit, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(Form->SymbolEdit->text(), QString());
  // Shift+Insert is the second key combination for paste. The text comes from the cut just before,
  // which must have emptied the field and filled the clipboard.
  QTest::keyClick(Form->SymbolEdit, Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(Form->SymbolEdit->text(), u"砂岩"_s);
}

TEST_F(HachEditWin, OpenedWindowHasNothingToUndoOrRedo) {
  TBoringHachItem entry = Entry(kF, u"F"_s, {Crosses()});
  const TBoringHachItem before = entry;
  Open(entry);
  Form->NameEdit->setFocus();
  // Both keys are pressed on an empty history: neither may change the working copy or the shown
  // name.
  CtrlZ();
  CtrlShiftZ();
  EXPECT_EQ(Form->WorkingCopy(), before);
  EXPECT_EQ(Form->NameEdit->text(), u"F"_s);
}

TEST_F(HachEditWin, UndoAndRedoWalkThroughNameAndSymbol) {
  TBoringHachItem entry = Entry(kF, u"F"_s, {Crosses()});
  Open(entry);
  TypeAndLeave(Form->NameEdit, u"N"_s);
  TypeAndLeave(Form->SymbolEdit, u"S"_s);
  EXPECT_EQ(Steps(), 2);
  CtrlZ();
  CtrlZ();
  EXPECT_EQ(Form->NameEdit->text(), u"F"_s);
  EXPECT_EQ(Form->SymbolEdit->text(), QString());
  // One redo brings back only the older of the two undone steps, so the name is N again while the
  // symbol stays empty.
  CtrlShiftZ();
  EXPECT_EQ(Form->NameEdit->text(), u"N"_s);
  EXPECT_EQ(Form->SymbolEdit->text(), QString());
  EXPECT_EQ(Form->WorkingCopy().name, u"N"_s);
  EXPECT_EQ(Form->WorkingCopy().symbol, QString());
}

TEST_F(HachEditWin, UndoInsideAFieldLeavesNoStepWhenTheFieldIsLeft) {
  TBoringHachItem entry = Entry(kF, u"F"_s, {Crosses()});
  Open(entry);
  TypeAndLeave(Form->NameEdit, u"N"_s);
  TypeAndLeave(Form->SymbolEdit, u"S"_s);
  CtrlZ();  // the symbol; the refill leaves the name edit nothing of its own to undo
  Form->NameEdit->setFocus();
  // Makes sure the next Ctrl+Z reaches the history. If the edit still had typing of its own to
  // undo, the key would be used up there.
  ASSERT_FALSE(Form->NameEdit->isUndoAvailable());
  CtrlZ();  // the name, shown in the field that has the focus
  EXPECT_EQ(Form->NameEdit->text(), u"F"_s);
  Leave();
  // The name was changed by the undo and not by typing, so leaving the field adds no third step.
  // The redo that follows works only because of that.
  EXPECT_EQ(Steps(), 2);
  CtrlShiftZ();
  EXPECT_EQ(Form->WorkingCopy().name, u"N"_s);
}

TEST_F(HachEditWin, HistoryKeepsTheLastThirtyChanges) {
  TBoringHachItem entry = Entry(kF, u"F"_s, {Crosses()});
  Open(entry);
  // The first change leads from F to N1. With 31 changes and room for 30 it is the one that is
  // lost.
  for (int i = 1; i <= 31; ++i) TypeAndLeave(Form->NameEdit, u"N"_s + QString::number(i));
  EXPECT_EQ(Steps(), 30);
  // One call more than there are steps. The last finds nothing to undo and must leave N1, the
  // oldest state still kept.
  for (int i = 0; i < 31; ++i) Form->meUndoClick();
  EXPECT_EQ(Form->WorkingCopy().name, u"N1"_s);
}

TEST_F(HachEditWin, UndoingARemovalBringsBackTheTabsAndTheCapturedTab) {
  TBoringHachItem entry = Entry(kF, u"F"_s, {Crosses(), Crosses(), Crosses()});
  Open(entry);
  Form->PatternTab->setCurrentIndex(2);
  // This edit records a step while the third tab is shown. The removal is then done from the
  // second tab, yet undoing it returns to the third, the tab captured with that step.
  TypeAndLeave(Form->OffsetXEdit, u"33"_s);
  Form->PatternTab->setCurrentIndex(1);
  Form->RemovePatternButton->click();
  EXPECT_EQ(TabNames(), (QStringList{u"ハッチパターン1"_s, u"ハッチパターン2"_s}));
  Form->meUndoClick();
  EXPECT_EQ(TabNames(), (QStringList{u"ハッチパターン1"_s, u"ハッチパターン2"_s, u"ハッチパターン3"_s}));
  EXPECT_EQ(Form->PatternTab->currentIndex(), 2);
  EXPECT_EQ(Form->CurrentPatternIndex(), 2);
  EXPECT_EQ(Form->OffsetXEdit->text(), u"33"_s);
  EXPECT_TRUE(Form->RemovePatternButton->isEnabled());
}

TEST_F(HachEditWin, BackgroundBoxUndoneWithoutANewStep) {
  TBoringHachItem entry = Coloured(Entry(kF, u"F"_s, {Crosses()}), 0x0000FF);
  Open(entry);
  Form->SetBackgroundColorCheck->click();
  EXPECT_EQ(Steps(), 1);
  // The undo sets the check box back by itself. That must not be taken for a click by the user, or
  // the count would rise to 2.
  Form->meUndoClick();
  EXPECT_TRUE(Form->SetBackgroundColorCheck->isChecked());
  EXPECT_TRUE(Form->SelColorButton->isEnabled());
  EXPECT_EQ(Form->WorkingCopy().color, 0x0000FF);
  EXPECT_EQ(Steps(), 1);
  Form->meRedoClick();
  EXPECT_FALSE(Form->SetBackgroundColorCheck->isChecked());
  EXPECT_FALSE(Form->WorkingCopy().hasColor);
}

TEST_F(HachEditWin, RefusedValuesRecordNothingButAFailedRowDoes) {
  TBoringHachItem& entry = WorkHachData.rock[7];  // F
  Open(entry);
  TZrMessageRecorder messages;
  // Both refused entries give a message and restore the field. The code check reads the whole set,
  // and "-" passes as typed text but is no number once the field is left.
  TypeAndLeave(Form->CodeEdit, u"000000100"_s);     // A's code
  TypeAndLeave(Form->OffsetXEdit, u"-"_s);          // no number
  Form->PatternTab->setCurrentIndex(0);
  EXPECT_EQ(messages.Count(), 2);
  EXPECT_EQ(Form->OffsetXEdit->text(), u"0"_s);
  EXPECT_EQ(Steps(), 0);
  AddRow(u"circle"_s, u"10,10"_s);
  const int before = Steps();  // the word's commit is a step of its own
  Leave();
  EXPECT_EQ(messages.Texts().last(), u"パラメータの数が間違っています"_s);
  // The failed row is still a change to the grid and is recorded as one step, although it yields
  // no command.
  EXPECT_EQ(Steps(), before + 1);
  EXPECT_EQ(Pattern(0).GetCommandCount(), 4);  // the crosses, without the failed row
}

// ---------------------------------------------------------------------------------------------
// Pattern tabs and references

TEST_F(HachEditWin, ReferenceCodesAreCheckedForSelfSharingCyclesAndExistence) {
  struct TCase {
    std::int32_t edited;
    std::vector<THachPattern> patterns;  // the second tab is typed into
    QString typed;
    QString message;  // empty: accepted
  };
  // Three relations are checked: to the other tabs, to the entry itself, and along the references
  // in the set. With D on the first tab, 500 is refused because E already contains D, and the same
  // holds the other way round.
  const TCase cases[] = {
      {kF, {Refer(kD), THachPattern()}, u"400"_s, u"すでに別のタブで参照しています"_s},
      {kF, {Refer(kD), THachPattern()}, u"500"_s, u"すでに別のタブの参照元に存在しています"_s},  // E refers to D
      {kF, {Refer(kE), THachPattern()}, u"400"_s, u"すでに別のタブの参照元に存在しています"_s},  // E refers to D
      {kA, {Crosses(), THachPattern()}, u"200"_s, u"循環参照をしています"_s},  // B refers to A
      {kA, {Crosses(), THachPattern()}, u"300"_s, u"循環参照をしています"_s},  // C to B to A
      {kA, {Crosses(), THachPattern()}, u"100"_s, u"自分自身は参照できません"_s},
      {kA, {Crosses(), THachPattern()}, u"534000000"_s, {}},
      {kA, {Crosses(), THachPattern()}, u"999"_s, u"参照したコードは見つかりません"_s},
      {kA, {Crosses(), THachPattern()}, u"600"_s, {}},  // P and Q refer to each other, not to A
      {kA, {Crosses(), THachPattern()}, u"1000"_s, {}},  // the form list counts too
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    // A copy of the entry in the set, so that its code and name fit while the patterns are
    // replaced. The references in the set itself stay as they were.
    TBoringHachItem entry = *WorkHachData.FindItem(hctRock, c.edited);
    entry.patterns = c.patterns;
    Open(entry);
    Form->PatternTab->setCurrentIndex(1);
    Form->ReferOtherCheck->click();
    ASSERT_TRUE(Form->ReferenceCodeEdit->isEnabled());
    EXPECT_FALSE(Form->CommandEditor->isEnabled());
    TZrMessageRecorder messages;
    TypeAndLeave(Form->ReferenceCodeEdit, c.typed);
    EXPECT_EQ(messages.Texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
    if (c.message.isEmpty()) {
      EXPECT_EQ(Pattern(1).refer, NumberOfText(c.typed));
      // The one step is the typed code. Turning the reference on recorded none, which is why a
      // refused code leaves the count at 0.
      EXPECT_EQ(Steps(), 1);
    } else {
      EXPECT_EQ(Form->ReferenceCodeEdit->text(), u"000000000"_s);
      EXPECT_EQ(Pattern(1).refer, 0);
      EXPECT_EQ(Steps(), 0);
    }
  }
}

TEST_F(HachEditWin, HachRefersToEndsOnACycleInTheSet) {
  TBoringHachItem entry = *WorkHachData.FindItem(hctRock, kF);
  Open(entry);
  // The first code is the one looked for, and the second is where the search starts. From P the
  // way leads to Q and back to P without meeting F, so the search has to notice the loop and end
  // with false.
  EXPECT_FALSE(Form->HachRefersTo(kF, kP));
  EXPECT_TRUE(Form->HachRefersTo(kQ, kP));
  // C reaches A through B, so references over several steps count. The opposite direction below is
  // false, because A refers to nothing.
  EXPECT_TRUE(Form->HachRefersTo(kA, kC));
  EXPECT_FALSE(Form->HachRefersTo(kC, kA));
}

TEST_F(HachEditWin, SelectorChoiceIsCheckedAgainstTheOtherTabs) {
  TBoringHachItem entry = Entry(kF, u"F"_s, {Refer(kD), THachPattern()});
  Open(entry);
  Form->PatternTab->setCurrentIndex(1);
  Form->ReferOtherCheck->click();
  // The hook captures this variable by reference, so assigning kA further down changes the second
  // choice without a new hook.
  std::int32_t pick = kD;
  SetHachSelectorModalHook([&](THachSelectorForm& selector) {
    // The candidates lie in the grid row by row: the remainder of the index by the column count is
    // the column and the quotient is the row. With 4 columns, index 6 would be column 2, row 1.
    const auto& candidates = selector.Candidates();
    for (int i = 0; i < static_cast<int>(candidates.size()); ++i)
      if (candidates[static_cast<std::size_t>(i)]->code == pick)
        selector.SelectGrid->SetCurrent(i % selector.SelectGrid->ColCount(), i / selector.SelectGrid->ColCount());
    return selector.SelectedCode() == pick ? int(QDialog::Accepted) : int(QDialog::Rejected);
  });
  TZrMessageRecorder messages;
  Form->RefOtherButton->click();
  EXPECT_EQ(messages.Texts(), QStringList{u"すでに別のタブで参照しています"_s});
  EXPECT_EQ(Pattern(1).refer, 0);
  // A refused choice behaves like a refused typed code: the reference stays 0 and no step is
  // recorded.
  EXPECT_EQ(Steps(), 0);
  pick = kA;
  Form->RefOtherButton->click();
  EXPECT_EQ(messages.Count(), 1);
  EXPECT_TRUE(Pattern(1).isRefer);
  EXPECT_EQ(Pattern(1).refer, kA);
  EXPECT_EQ(Form->ReferenceCodeEdit->text(), u"000000100"_s);
  EXPECT_EQ(Steps(), 1);
}

TEST_F(HachEditWin, RemovingTheSecondOfThreePatternsRenamesTheTabs) {
  // The vertical offsets 1, 2 and 3 tell the patterns apart. After the second is removed, 1 and 3
  // must be left, while the tabs are numbered anew without a gap.
  TBoringHachItem entry =
      Entry(kF, u"F"_s, {Drawn(1, 0, 0, {Command(hckVLine, 1)}), Drawn(2, 0, 0, {Command(hckVLine, 2)}),
                         Drawn(3, 0, 0, {Command(hckVLine, 3)})});
  Open(entry);
  Form->PatternTab->setCurrentIndex(1);
  Form->RemovePatternButton->click();
  EXPECT_EQ(TabNames(), (QStringList{u"ハッチパターン1"_s, u"ハッチパターン2"_s}));
  ASSERT_EQ(Form->WorkingCopy().GetPatternCount(), 2);
  EXPECT_EQ(Pattern(0).offsetY, 1);
  EXPECT_EQ(Pattern(1).offsetY, 3);
  // The controls show a pattern that exists, and edits reach it.
  const int shown = Form->CurrentPatternIndex();
  ASSERT_EQ(shown, Form->PatternTab->currentIndex());
  EXPECT_EQ(Form->OffsetYEdit->text(), QString::number(Pattern(shown).offsetY));
  TypeAndLeave(Form->OffsetXEdit, u"9"_s);
  EXPECT_EQ(Pattern(shown).offsetX, 9);

  Form->RemovePatternButton->click();
  EXPECT_EQ(TabNames(), QStringList{u"ハッチパターン1"_s});
  EXPECT_FALSE(Form->RemovePatternButton->isEnabled());
  TZrMessageRecorder messages;
  // The button is disabled by now, and a click on it would do nothing, so the handler is called
  // directly to reach its own check on the last pattern.
  Form->RemovePatternButtonClick();
  EXPECT_EQ(messages.Texts(), QStringList{u"これ以上タブを削除できません"_s});
  EXPECT_EQ(Form->WorkingCopy().GetPatternCount(), 1);
}

TEST_F(HachEditWin, AddedPatternGetsTheNextTabAndAStep) {
  TBoringHachItem entry = Entry(kF, u"F"_s, {Crosses()});
  Open(entry);
  Form->AddPatternButton->click();
  EXPECT_EQ(TabNames(), (QStringList{u"ハッチパターン1"_s, u"ハッチパターン2"_s}));
  // Adding a pattern does not switch to it: the first tab stays the current one.
  EXPECT_EQ(Form->PatternTab->currentIndex(), 0);
  EXPECT_EQ(Form->WorkingCopy().GetPatternCount(), 2);
  EXPECT_TRUE(Form->RemovePatternButton->isEnabled());
  EXPECT_EQ(Steps(), 1);
}

TEST_F(HachEditWin, MinusOnlyAtTheStartOfOffsetsAndNeverInSteps) {
  TBoringHachItem entry = Entry(kF, u"F"_s, {Crosses()});
  Open(entry);
  // The minus comes after a digit and the letter is no number, so both are dropped and 5 remains.
  Type(Form->OffsetXEdit, u"5-a"_s);
  EXPECT_EQ(Form->OffsetXEdit->text(), u"5"_s);
  Type(Form->OffsetXEdit, u"-5"_s);
  EXPECT_EQ(Form->OffsetXEdit->text(), u"-5"_s);
  Type(Form->SlideValueEdit, u"-12"_s);
  // The step fields take no minus at all: "-50" arrives as 50, whereas the slide above keeps its
  // sign.
  Type(Form->MoveXEdit, u"-50"_s);
  EXPECT_EQ(Form->MoveXEdit->text(), u"50"_s);
  Leave();
  EXPECT_EQ(Pattern(0).offsetX, -5);
  EXPECT_EQ(Pattern(0).slide, -12);
  EXPECT_EQ(Pattern(0).moveX, 50);
}

TEST_F(HachEditWin, ReferenceSwitchRecordsNoStepOfItsOwn) {
  TBoringHachItem entry = Entry(kF, u"F"_s, {Crosses()});
  Open(entry);
  TypeAndLeave(Form->NameEdit, u"N"_s);
  Form->ReferOtherCheck->click();
  EXPECT_TRUE(Pattern(0).isRefer);
  EXPECT_EQ(Steps(), 1);
  // The undo returns to the state before the name was changed. The switch came later and has no
  // step of its own, so it is taken back together with the name.
  Form->meUndoClick();
  EXPECT_EQ(Form->WorkingCopy().name, u"F"_s);
  EXPECT_FALSE(Pattern(0).isRefer);
  EXPECT_FALSE(Form->ReferOtherCheck->isChecked());
}

// Shows the window on an entry with two patterns, the second of filled circles, on a coloured
// ground. With ZR_SCREENSHOT_DIR set it writes the window's picture there; with
// ZR_SCREENSHOT_HOLD_MS it stays on screen that long, so that a screenshot of the display can be
// taken (scripts/screenshot.sh hatch-edit).
TEST_F(HachEditWin, EntryWithTwoPatternsIsShownOnTheScreen) {
  THachPattern lines;
  lines.offsetY = 20;
  lines.moveY = 100;
  lines.commands = {Command(hckHLine, 0)};
  THachPattern circles;
  circles.offsetX = 60;
  circles.offsetY = 70;
  circles.moveX = 120;
  circles.moveY = 100;
  circles.slide = 60;
  circles.commands = {Circle(0, 0, 30, true), Command(hckMove, -40, 0), Command(hckLine, 40, 0)};
  TBoringHachItem entry = Coloured(Entry(kF, u"砂岩"_s, {lines, circles}), 0xC0F0FF);
  entry.symbol = u"Ss"_s;
  entry.arrange = haSandy;
  // Built without Open, because this test sends no keys and need not wait for the window to become
  // active.
  Form = std::make_unique<THachEditWindowForm>();
  Form->Setup(hctRock, &entry);
  Form->show();
  Form->PatternTab->setCurrentIndex(1);
  QApplication::processEvents();
  EXPECT_EQ(Cell(0, 0), u"circle"_s);
  EXPECT_EQ(Cell(0, 1), u"0,0,30, true"_s);
  // At half a pixel per unit, (30, 35) is pattern point (60, 70), the centre of the filled circle.
  // (60, 35) is point (120, 70), beyond both the radius of 30 and the end of the line at 100, so
  // it shows the ground.
  EXPECT_NE(Form->PreviewBitmap().pixelColor(30, 35), Form->PreviewBitmap().pixelColor(60, 35));

  const QString folder = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
  if (!folder.isEmpty()) {
    QDir().mkpath(folder);
    EXPECT_TRUE(Form->grab().save(QDir(folder).filePath(u"hatch-edit.png"_s)));
  }
  ZrHoldForScreenshot();
}

TEST(HachEditPlacement, CentredOnTheOwnerAndKeptWithinTheAvailableScreen) {
  const QRect screen(0, 0, 1920, 1040);
  // The first case worked through: 100 + (1600 - 1010) / 2 = 395 and 50 + (900 - 566) / 2 = 217.
  // In the corner case the right and bottom limits decide: 1920 - 1010 = 910 and 1040 - 566 = 474.
  const QSize frame(1010, 566);
  struct Case {
    const char* what;
    QRect owner;
    QRect available;
    QPoint placed;
  } cases[] = {
      {"centred on a large owner", QRect(100, 50, 1600, 900), screen, QPoint(395, 217)},
      {"a small owner at the left edge: not past it", QRect(0, 0, 676, 480), screen, QPoint(0, 0)},
      {"an owner in the bottom right corner", QRect(1500, 800, 400, 200), screen, QPoint(910, 474)},
      {"a second screen's area", QRect(2000, 100, 300, 200), QRect(1920, 0, 1280, 1024), QPoint(1920, 0)},
      {"an area narrower than the window: its left edge, centred in height", QRect(0, 0, 800, 600),
       QRect(0, 0, 800, 600), QPoint(0, 17)},
      {"an area smaller than the window both ways: its left and top edges", QRect(0, 0, 800, 500),
       QRect(0, 0, 800, 500), QPoint(0, 0)},
      {"no area known: centred only", QRect(0, 0, 676, 480), QRect(), QPoint(-167, -43)},
  };
  // If the area is too small for the window, the left and top edges take precedence over the right
  // and bottom ones. An empty area means no limits, so negative positions such as (-167, -43) are
  // kept.
  for (const Case& c : cases)
    EXPECT_EQ(THachEditWindowForm::CentredPlacement(frame, c.owner, c.available), c.placed) << c.what;
}

// The real window over a small main window at the screen's top-left corner opens wholly on the
// screen, its 設定 button included.
TEST_F(HachEditWin, OpensOverItsOwnerWithinTheScreen) {
  // Declared before the window that has it as parent, so it is destroyed after it. In the other
  // order the owner would try to delete a child that lives on the stack.
  QWidget owner;
  owner.setGeometry(0, 0, 400, 300);
  owner.show();
  THachEditWindowForm window(&owner);
  TBoringHachItem entry = Entry(kF, u"F"_s, {Crosses()});
  window.Setup(hctRock, &entry);
  window.show();
  QApplication::processEvents();
  const QRect available = owner.screen()->availableGeometry();
  EXPECT_GE(window.frameGeometry().left(), available.left());
  EXPECT_GE(window.frameGeometry().top(), available.top());
  // The right edge can only be checked if the window fits the screen at all. On a narrower screen,
  // only the left and top edges are required to be visible.
  if (window.frameGeometry().width() <= available.width()) {
    EXPECT_LE(window.frameGeometry().right(), available.right());
  }
  // With ZR_SCREENSHOT_DIR set, the screen with both windows is written there.
  if (const QString folder = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !folder.isEmpty()) {
    QDir().mkpath(folder);
    EXPECT_TRUE(window.screen()->grabWindow(0).save(QDir(folder).filePath(u"hatch-edit-placement.png"_s)));
  }
}

TEST(HachEditUndo, MakeStepSharesTheEntryAndRefusesOtherStates) {
  TZrUndoRedoHistory history;
  THachEditManager manager(&history, nullptr);
  auto state = std::make_shared<THachEditData>(&manager);
  state->SetEntry(Entry(kA, u"A"_s, {}));
  state->TabIndex = 2;
  state->EnteredControl = u"NameEdit"_s;
  const TZrUndoStatePtr copy = manager.MakeStep(state);
  const auto* data = dynamic_cast<const THachEditData*>(copy.get());
  ASSERT_NE(data, nullptr);
  // The step points to the same entry object as the state it was made from, not to a copy. An
  // entry held by a recorded step must therefore not be changed in place.
  EXPECT_EQ(data->Entry.get(), state->Entry.get());
  EXPECT_EQ(data->TabIndex, 2);
  EXPECT_EQ(data->EnteredControl, u"NameEdit"_s);
  // The manager accepts only its own kind of state. A plain TZrBasicUndoRedoObject has no entry or
  // tab to restore and is refused with an exception.
  EXPECT_THROW(manager.MakeStep(std::make_shared<TZrBasicUndoRedoObject>()), EZrUndoStateKind);
}

}  // namespace
