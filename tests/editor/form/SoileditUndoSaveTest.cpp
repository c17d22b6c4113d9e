// An undo or redo on the real window, made after the sheet was left for another tab or after a
// save, reaches the file: typed with keys, the tabs clicked, undone with Ctrl+Z, redone with
// Shift+Ctrl+Z and saved with Ctrl+S, the file re-reads as what the window shows (the untouched
// read after an undo back to the loaded values, a save of the typed value after a redo).

#include "SoileditsampleFixture.h"

#include "Basicboringlogappsetting.h"
#include "Bedioreadfile.h"
#include "Bediowritefile.h"
#include "SelVerAgencyDlg.h"
#include "Shelldialogs.h"
#include "ZrAdvStringGrid.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"
#include "ZrModalAnswer.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kSample = u"BOREHOLE_FUKUI_18000230751502402-BED0001.xml"_s;

// One cell or box edited: where it is and the text typed over what it shows.
struct TUndoTarget {
  const char* Name;
  std::function<QWidget*(TSoilEditForm&)> Control;  // the grid or the box
  std::function<int(TSoilEditForm&)> Col;            // grid column (unused for a box)
  int Row;                                           // grid row (unused for a box)
  std::function<QString(const QString&)> Retype;     // the typed text from the shown one
};

QString NextNumber(const QString& shown) { return QString::number(shown.toInt() + 1); }

const TUndoTarget kTargets[] = {
    {"layer depth", [](TSoilEditForm& f) { return f.RockSoilEditSheet; }, [](TSoilEditForm& f) { return LayerColumn(f, 1); },
     1, [](const QString&) { return u"0.71"_s; }},
    {"layer colour", [](TSoilEditForm& f) { return f.RockSoilEditSheet; }, [](TSoilEditForm& f) { return LayerColumn(f, 5); },
     1, [](const QString& s) { return s + u"色"_s; }},
    {"layer article", [](TSoilEditForm& f) { return f.RockSoilEditSheet; },
     [](TSoilEditForm& f) { return LayerColumn(f, 15); }, 1, [](const QString& s) { return s + u"。"_s; }},
    {"SPT remark", [](TSoilEditForm& f) { return f.SPTSheet; }, [](TSoilEditForm&) { return 5; }, 2,
     [](const QString& s) { return s + u"締"_s; }},
    {"SPT blow count", [](TSoilEditForm& f) { return f.SPTSheet; }, [](TSoilEditForm&) { return 2; }, 2, NextNumber},
    {"water level remark", [](TSoilEditForm& f) { return f.DateWaterInfoSheet; }, [](TSoilEditForm&) { return 6; }, 1,
     [](const QString& s) { return s + u"晴"_s; }},
    {"sampling number", [](TSoilEditForm& f) { return f.SamplingSheet; }, [](TSoilEditForm&) { return 3; }, 1,
     [](const QString& s) { return s + u"A"_s; }},
    {"header box", [](TSoilEditForm& f) { return f.BoringEdit; }, nullptr, 0,
     [](const QString& s) { return s + u"9"_s; }},
};

// What happens between the typing and the save.
enum class TFlow { UndoAfterTabChange, UndoAfterSave, RedoAfterTabChange, RedoAfterSave };

struct TUndoCase {
  TUndoTarget Target;
  TFlow Flow;
};

void PrintTo(const TUndoCase& c, std::ostream* os) { *os << c.Target.Name; }

std::string CaseName(const ::testing::TestParamInfo<TUndoCase>& info) {
  std::string name = info.param.Target.Name;
  for (char& c : name)
    if (c == ' ') c = '_';
  switch (info.param.Flow) {
    case TFlow::UndoAfterTabChange: return name + "_UndoAfterTabChange";
    case TFlow::UndoAfterSave: return name + "_UndoAfterSave";
    case TFlow::RedoAfterTabChange: return name + "_RedoAfterTabChange";
    case TFlow::RedoAfterSave: return name + "_RedoAfterSave";
  }
  return name;
}

class UndoSaveTest : public TSampleWindowFixture<::testing::TestWithParam<TUndoCase>> {};

// Types the new text into the cell or box and leaves it with Enter (a box with Tab); returns
// the text shown before.
QString TypeTarget(TSoilEditForm& form, const TUndoTarget& target) {
  QWidget* control = target.Control(form);
  ClickSheetTab(form, TabHolding(form, control));
  if (auto* box = qobject_cast<QLineEdit*>(control)) {
    box->setFocus();
    QApplication::processEvents();
    const QString shown = box->text();
    box->end(false);
    ZrTypeText(box, target.Retype(shown).mid(shown.size()));
    QTest::keyClick(box, Qt::Key_Tab);
    return shown;
  }
  auto* grid = static_cast<TAdvStringGrid*>(control);
  const int col = target.Col(form);
  EXPECT_GE(col, 0);
  grid->setFocus();
  grid->SetColRow(col, target.Row);
  const QString shown = grid->Cells(col, target.Row);
  grid->SetEditMode(true);
  QWidget* editor = grid->InplaceEditor();
  EXPECT_NE(editor, nullptr);
  if (!editor) return shown;
  editor->setFocus();
  QApplication::processEvents();
  // What the new text adds at the end is typed after the shown text; another text over all of it.
  const QString text = target.Retype(shown);
  const bool adds = text.startsWith(shown);
  QLineEdit* line = qobject_cast<QLineEdit*>(editor);
  if (auto* combo = qobject_cast<QComboBox*>(editor)) line = combo->lineEdit();
  if (line) {
    if (adds) line->end(false);
    else line->selectAll();
  } else if (auto* memo = qobject_cast<QPlainTextEdit*>(editor)) {
    if (adds) memo->moveCursor(QTextCursor::End);
    else memo->selectAll();
  }
  ZrTypeText(line ? line : editor, adds ? text.mid(shown.size()) : text);
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_FALSE(grid->EditMode());
  EXPECT_EQ(grid->Cells(col, target.Row), target.Retype(shown));
  return shown;
}

QString Shown(TSoilEditForm& form, const TUndoTarget& target) {
  QWidget* control = target.Control(form);
  if (auto* box = qobject_cast<QLineEdit*>(control)) return box->text();
  return static_cast<TAdvStringGrid*>(control)->Cells(target.Col(form), target.Row);
}

// Leaves the edited sheet for another tab and comes back to it, the control focused again.
void LeaveAndComeBack(TSoilEditForm& form, const TUndoTarget& target) {
  QWidget* control = target.Control(form);
  const int own = TabHolding(form, control);
  const int spt = TabHolding(form, form.SPTSheet);
  ClickSheetTab(form, own == spt ? TabHolding(form, form.RockSoilEditSheet) : spt);
  ClickSheetTab(form, own);
  control->setFocus();
  QApplication::processEvents();
}

// The edited control takes the focus again, as a click on it gives it.
void Refocus(TSoilEditForm& form, const TUndoTarget& target) {
  QWidget* control = target.Control(form);
  if (QApplication::focusWidget() == control) return;
  control->setFocus();
  QApplication::processEvents();
}

void Save() {
  PressKeys(Qt::CTRL | Qt::Key_S);
}

TEST_P(UndoSaveTest, TheFileHoldsWhatTheWindowShowsAfterTheUndoOrRedo) {
  const TUndoCase& c = GetParam();
  const QString path = CopySample(kSample, u"work.xml"_s);
  const bool redo = c.Flow == TFlow::RedoAfterTabChange || c.Flow == TFlow::RedoAfterSave;
  // The reference of a redo: the same text typed and saved in a window of its own.
  QStringList want = SampleBedLines(ReadSaved(path));
  if (redo) {
    const QString reference = CopySample(kSample, u"reference.xml"_s);
    auto typed = ShowFile(reference);
    TypeTarget(*typed, c.Target);
    ASSERT_FALSE(::testing::Test::HasFailure());
    Save();
    want = SampleBedLines(ReadSaved(reference));
  }
  auto form = ShowFile(path);
  const QString loaded = TypeTarget(*form, c.Target);
  ASSERT_FALSE(::testing::Test::HasFailure());
  const QString typed = Shown(*form, c.Target);
  Messages.Clear();
  switch (c.Flow) {
    case TFlow::UndoAfterTabChange:
      LeaveAndComeBack(*form, c.Target);
      Refocus(*form, c.Target);
      PressKeys(Qt::CTRL | Qt::Key_Z);
      break;
    case TFlow::UndoAfterSave:
      Save();
      Refocus(*form, c.Target);
      PressKeys(Qt::CTRL | Qt::Key_Z);
      break;
    case TFlow::RedoAfterTabChange:
      Refocus(*form, c.Target);
      PressKeys(Qt::CTRL | Qt::Key_Z);
      ASSERT_EQ(Shown(*form, c.Target), loaded);
      LeaveAndComeBack(*form, c.Target);
      Refocus(*form, c.Target);
      PressKeys(Qt::SHIFT | Qt::CTRL | Qt::Key_Z);
      break;
    case TFlow::RedoAfterSave:
      Refocus(*form, c.Target);
      PressKeys(Qt::CTRL | Qt::Key_Z);
      ASSERT_EQ(Shown(*form, c.Target), loaded);
      Save();
      Refocus(*form, c.Target);
      PressKeys(Qt::SHIFT | Qt::CTRL | Qt::Key_Z);
      break;
  }
  EXPECT_EQ(Shown(*form, c.Target), redo ? typed : loaded);
  // The undo or redo marks the window at once, in a box as in a grid (a box takes the keys itself).
  EXPECT_TRUE(form->windowTitle().endsWith(u" *変更あり*"_s)) << form->windowTitle().toStdString();
  if (qobject_cast<QLineEdit*>(c.Target.Control(*form))) PressKeys(Qt::Key_Tab);
  Save();
  EXPECT_EQ(Messages.Count(), 0) << Messages.Texts().join(u'\n').toStdString();
  EXPECT_FALSE(form->windowTitle().endsWith(u" *変更あり*"_s));
  const QStringList got = SampleBedLines(ReadSaved(path));
  EXPECT_TRUE(want == got) << SampleLineDifference(want, got);
}

std::vector<TUndoCase> AllCases() {
  std::vector<TUndoCase> cases;
  for (const TUndoTarget& target : kTargets)
    for (TFlow flow : {TFlow::UndoAfterTabChange, TFlow::UndoAfterSave, TFlow::RedoAfterTabChange, TFlow::RedoAfterSave})
      cases.push_back({target, flow});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Sheets, UndoSaveTest, ::testing::ValuesIn(AllCases()), CaseName);

}  // namespace
