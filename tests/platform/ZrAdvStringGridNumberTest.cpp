// The grid's digits-only editor, numbers shown through a pattern and the cell hints.
#include "ZrAdvStringGrid.h"
#include "ZrImeMode.h"
#include "ZrTestSupport.h"
#include "Varennumutil.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {
// A shown grid with one fixed row and column, where column 2 holds numbers. Window is the parent
// of Grid and deletes it. The formatter captures this, so an instance must stay where it was
// built.
struct TNumberGrid {
  QWidget Window;
  TAdvStringGrid* Grid;
  std::vector<std::pair<QString, double>> Formatted;  // what the formatter was asked
  TNumberGrid() {
    Window.resize(400, 200);
    auto* layout = new QVBoxLayout(&Window);
    Grid = new TAdvStringGrid(&Window);
    layout->addWidget(Grid);
    Grid->SetColCount(3);
    Grid->SetRowCount(4);
    // Columns other than 2 leave the editor argument untouched and so keep the grid's own choice.
    Grid->OnGetEditorType = [](QObject*, int col, int, TEditorType& editor) {
      if (col == 2) editor = edPositiveNumeric;
    };
    Grid->OnGetFloatFormat = [](QObject*, int col, int, bool& isFloat, QString& format) {
      isFloat = col == 2;
      if (isFloat) format = u"pattern"_s;
    };
    // A stand-in of the foundation's formatter that shows what it was given.
    Grid->FloatFormatter = [this](const QString& pattern, double value) {
      // Keeps the pattern and the parsed value, so a test can tell that the grid passed the
      // pattern on unchanged.
      Formatted.emplace_back(pattern, value);
      return u"<"_s + QString::number(value) + u">"_s;
    };
    Window.show();
    Window.activateWindow();
    (void)QTest::qWaitForWindowActive(&Window);
    Grid->setFocus();
  }
};
}  // namespace

TEST(GridNumbers, PositiveNumericEditorTakesDigitsOnly) {
  TNumberGrid g;
  g.Grid->SetColRow(2, 1);
  g.Grid->SetEditMode(true);
  auto* edit = qobject_cast<QLineEdit*>(g.Grid->InplaceEditor());
  ASSERT_NE(edit, nullptr);
  // Selecting the old text first lets the first accepted key replace it.
  edit->selectAll();
  // The keys arrive one by one, so a refused one drops out alone: the minus, the point and the
  // letter vanish and 1234 remains.
  QTest::keyClicks(edit, u"-12.3a4"_s);
  EXPECT_EQ(edit->text(), u"1234"_s);
  // Return closes the edit and stores the text in the cell.
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(g.Grid->Cells(2, 1), u"1234"_s);
}

TEST(GridNumbers, ValidCharsEditorTakesTheGridsCharactersOnly) {
  TNumberGrid g;
  g.Grid->ValidChars = u"0123456789-"_s;
  // Replaces the fixture's handler, so column 1 now gets the editor that reads ValidChars.
  g.Grid->OnGetEditorType = [](QObject*, int col, int, TEditorType& editor) {
    if (col == 1) editor = edValidChars;
  };
  g.Grid->SetColRow(1, 1);
  g.Grid->SetEditMode(true);
  auto* edit = qobject_cast<QLineEdit*>(g.Grid->InplaceEditor());
  ASSERT_NE(edit, nullptr);
  edit->selectAll();
  // Typing is filtered key by key: "a" and "." are missing from ValidChars, while the minus is in
  // it and stays.
  QTest::keyClicks(edit, u"-1a2.3"_s);
  EXPECT_EQ(edit->text(), u"-123"_s);
  edit->insert(u"45\u5ca9"_s);  // a paste of a text with a foreign character is refused whole
  EXPECT_EQ(edit->text(), u"-123"_s);
  edit->insert(u"45"_s);
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(g.Grid->Cells(1, 1), u"-12345"_s);
}

TEST(GridNumbers, PatternFormatsTheShownTextOnly) {
  TNumberGrid g;
  // The formatter is reached by texts that read wholly as a finite number. A trailing letter, an
  // empty text, a leading space, "inf" and 1e400, which is beyond the range of a double, show as
  // typed. Column 1 is not declared a float, so its 1234 stays plain.
  struct Case {
    int col;
    const char16_t* text;
    const char16_t* shown;
  } cases[] = {
      {2, u"1234", u"<1234>"}, {2, u"-1", u"<-1>"},   {2, u"0.5", u"<0.5>"}, {2, u"12a", u"12a"},
      {2, u"", u""},           {2, u" 1", u" 1"},     {2, u"inf", u"inf"},   {2, u"1e400", u"1e400"},
      {1, u"1234", u"1234"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
    g.Grid->SetCells(c.col, 2, QString::fromUtf16(c.text));
    EXPECT_EQ(g.Grid->DisplayText(c.col, 2), QString::fromUtf16(c.shown));
    EXPECT_EQ(g.Grid->Cells(c.col, 2), QString::fromUtf16(c.text)) << "the cell keeps the plain number";
  }
  ASSERT_FALSE(g.Formatted.empty());
  EXPECT_EQ(g.Formatted.front().first, u"pattern"_s);

  // Without a formatter the number shows as typed.
  g.Grid->FloatFormatter = nullptr;
  g.Grid->SetCells(2, 2, u"1234"_s);
  EXPECT_EQ(g.Grid->DisplayText(2, 2), u"1234"_s);
}

// With the foundation's pattern formatter handed over, as the dialogs do.
TEST(GridNumbers, FoundationPatternsShowPaddedCodes) {
  TNumberGrid g;
  g.Grid->FloatFormatter = [](const QString& pattern, double value) { return FormatFloatPattern(pattern, value); };
  QString pattern;
  // The handler holds the local pattern by reference, so the loop switches patterns by assigning
  // to it. It answers for any cell, which is why column 1 works here.
  g.Grid->OnGetFloatFormat = [&pattern](QObject*, int, int, bool& isFloat, QString& format) {
    isFloat = true;
    format = pattern;
  };
  // The zeros give the least number of digits and the sign comes on top of them: "000" turns -1
  // into -001. A text that is no number passes through without padding.
  struct Case {
    const char16_t *pattern, *text, *shown;
  } cases[] = {
      {u"00000000", u"1234", u"00001234"}, {u"000", u"-1", u"-001"}, {u"00000000", u"12345678", u"12345678"},
      {u"00000000", u"abc", u"abc"},       {u"000", u"", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.pattern).toStdString() + " " + QString::fromUtf16(c.text).toStdString());
    pattern = QString::fromUtf16(c.pattern);
    g.Grid->SetCells(1, 1, QString::fromUtf16(c.text));
    EXPECT_EQ(g.Grid->DisplayText(1, 1), QString::fromUtf16(c.shown));
    EXPECT_EQ(g.Grid->Cells(1, 1), QString::fromUtf16(c.text));
  }
}

TEST(GridNumbers, HintOfTheCellUnderTheMouseIsItsToolTip) {
  TNumberGrid g;
  std::vector<std::pair<int, int>> asked;
  g.Grid->OnGridHint = [&](QObject*, int col, int row, QString& hint) {
    asked.emplace_back(col, row);
    if (col == 1) hint = u"列1の説明"_s;
  };
  // CellRect() gives viewport coordinates. The help event needs the same point in global
  // coordinates as well, hence the mapping.
  const QPoint inside = g.Grid->CellRect(1, 2).center();
  QHelpEvent help(QEvent::ToolTip, inside, g.Grid->viewport()->mapToGlobal(inside));
  QApplication::sendEvent(g.Grid->viewport(), &help);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], std::make_pair(1, 2));
  EXPECT_EQ(QToolTip::text(), u"列1の説明"_s);

  // A comment goes first.
  g.Grid->AddComment(1, 2, u"注記"_s);
  QApplication::sendEvent(g.Grid->viewport(), &help);
  EXPECT_EQ(QToolTip::text(), u"注記"_s);
  // The count is still one after the second event: with a comment on the cell, OnGridHint is not
  // asked.
  EXPECT_EQ(asked.size(), 1u);
  // The tool tip belongs to the whole application, so it is hidden here and does not outlast the
  // test.
  QToolTip::hideText();
}

TEST(InputMethodSwitch, FocusedWidgetAndItsGridEditorFollow) {
  TNumberGrid g;
  auto* box = new QLineEdit(&g.Window);
  g.Window.layout()->addWidget(box);
  // ZrSetFocusImeMode() takes no widget and works on the focused one, so the box must really have
  // the focus before the mode is switched.
  box->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), box);
  EXPECT_EQ(ZrWidgetImeMode(box), TZrImeMode::Open);
  EXPECT_TRUE(ZrSetFocusImeMode(TZrImeMode::Closed));
  EXPECT_EQ(ZrWidgetImeMode(box), TZrImeMode::Closed);
  EXPECT_TRUE(ZrSetFocusImeMode(TZrImeMode::Open));
  EXPECT_EQ(ZrWidgetImeMode(box), TZrImeMode::Open);

  // Switched on the grid: its editor opened afterwards takes the grid's mode, and switching the
  // editor switches the grid.
  g.Grid->setFocus();
  QApplication::processEvents();
  ZrSetFocusImeMode(TZrImeMode::Closed);
  EXPECT_EQ(ZrWidgetImeMode(g.Grid), TZrImeMode::Closed);
  g.Grid->SetColRow(2, 2);  // the view's own switching on at a new cell does not win
  EXPECT_EQ(ZrWidgetImeMode(g.Grid), TZrImeMode::Closed);
  g.Grid->SetColRow(1, 1);
  g.Grid->SetEditMode(true);
  ASSERT_NE(g.Grid->InplaceEditor(), nullptr);
  // The editor did not exist when the grid was switched to Closed, so it must have taken the mode
  // on opening.
  EXPECT_EQ(ZrWidgetImeMode(g.Grid->InplaceEditor()), TZrImeMode::Closed);
  ZrSetWidgetImeMode(g.Grid->InplaceEditor(), TZrImeMode::Open);
  EXPECT_EQ(ZrWidgetImeMode(g.Grid), TZrImeMode::Open);
  g.Grid->HideInplaceEdit();

  // A grid never switched leaves its editors as they come.
  TNumberGrid other;
  // This grid has had no mode set, so its editor reports Open even though the first grid was
  // switched to Closed earlier.
  other.Grid->SetColRow(1, 1);
  other.Grid->SetEditMode(true);
  ASSERT_NE(other.Grid->InplaceEditor(), nullptr);
  EXPECT_EQ(ZrWidgetImeMode(other.Grid->InplaceEditor()), TZrImeMode::Open);
}
