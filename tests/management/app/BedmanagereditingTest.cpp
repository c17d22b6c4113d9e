// The pages' records, the range checks of typed cells, the boxes' undo set and the edition
// dialog as Siteboard uses them.

#include "Bedmanagerdata.h"
#include "Bedmanagertabdata.h"
#include "Cellvalidate.h"
#include "Edit_combo_undo.h"
#include "SelVerAgencyDlg.h"
#include "ZrAdvStringGrid.h"

#include <QComboBox>

#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace bedmanager;

namespace {

TEST(BedManagerTabRecords, StartEmptyAndCopyWhole) {
  EXPECT_TRUE(TBedManagerCommonInfo().Published);
  // TotalBorings starts as kNoValueInt in the page's record but as 0 in the project data, so a
  // test for one of these start values misses the other.
  EXPECT_EQ(TBedManagerBasicInfo().TotalBorings, kNoValueInt);
  EXPECT_EQ(TBedManagerData().TotalBorings, 0);
  EXPECT_EQ(TBedManagerCoodinateRow().AcquisitionMethod, -1);
  EXPECT_EQ(TBedManagerMachineRow().PumpCapacity, kNoValueInt);
  EXPECT_TRUE(TBedManagerDrillingRow().Angle.IsNoValue());

  TBedManagerCoodinate source;
  for (int i = 0; i < 3; ++i) {
    TBedManagerCoodinateRow row;
    row.Address = u"所在地%1"_s.arg(i);
    source.Rows.push_back(row);
    source.BoringLocalCoordinates.push_back({u"x%1"_s.arg(i), u"y%1"_s.arg(i)});
  }
  source.CoordinateDefinitions = {u"A"_s, u"B"_s};
  // The assignment has to carry the rows and both kinds of string lists; one element of each is
  // looked at, behind the first where there are several rows.
  TBedManagerCoodinate target;
  target = source;
  ASSERT_EQ(target.Rows.size(), 3u);
  EXPECT_EQ(target.Rows[2].Address, u"所在地2"_s);
  EXPECT_EQ(target.BoringLocalCoordinates[1], (QStringList{u"x1"_s, u"y1"_s}));
  EXPECT_EQ(target.CoordinateDefinitions, (QStringList{u"A"_s, u"B"_s}));

  TBedManagerMachine five;
  // Assigning a fresh record over five rows must drop them. A copy that only wrote over or
  // appended rows would leave old ones behind.
  five.Rows.resize(5);
  five = TBedManagerMachine();
  EXPECT_TRUE(five.Rows.empty());
  // Self-assignment through a reference: an operator that cleared its rows before copying would
  // lose all three.
  TBedManagerCoodinate& self = target;
  target = self;
  EXPECT_EQ(target.Rows.size(), 3u);

  // A store's Clear gives a fresh record; the flags are SetModified's.
  TTempMachineData store;
  store.Data.Rows.resize(2);
  store.SetModified(true);
  store.Clear();
  EXPECT_TRUE(store.Data.Rows.empty());
  // SetModified(true) raised both flags, and Clear leaves them up, so whoever clears a store has
  // to reset them separately.
  EXPECT_TRUE(store.Modified && store.GridChanged);
}

TEST(SiteboardCellChecks, RangesOfWholeAndFixedPointNumbers) {
  struct TIntCase {
    const char16_t* Text;
    bool Result;
    const char16_t* After;
  } ints[] = {
      {u" 5 ", true, u"5"}, {u"007", true, u"7"}, {u"99", true, u"99"}, {u"100", false, u"prev"},
      {u"-1", false, u"prev"}, {u"", true, u""}, {u"abc", false, u"prev"}, {u"1.5", false, u"prev"},
  };
  for (const TIntCase& c : ints) {
    QString text = QString::fromUtf16(c.Text);
    // The text goes in and out: accepted input is rewritten in its plain form, 007 as 7, and
    // refused input is replaced by the previous text. A failure message therefore prints the
    // rewritten text.
    EXPECT_EQ(ValidateIntRangeText(text, u"prev"_s, 0, 99), c.Result) << text.toStdString();
    EXPECT_EQ(text, QString::fromUtf16(c.After));
  }
  struct TFloatCase {
    const char16_t* Text;
    bool Result;
    const char16_t* After;
  } floats[] = {
      {u"12.5", true, u"12.50"}, {u" 100 ", true, u"100.00"}, {u"100.01", false, u"prev"},
      {u"-0.01", false, u"prev"}, {u"", true, u""},          {u"x", false, u"prev"},
      {u"0", true, u"0.00"},
  };
  for (const TFloatCase& c : floats) {
    QString text = QString::fromUtf16(c.Text);
    // The limits count units of the last decimal: with two decimals 10000 stands for 100.00, so
    // 100.01 is refused.
    EXPECT_EQ(ValidateFixFloatRangeText(text, u"prev"_s, 2, 0, 10000), c.Result) << text.toStdString();
    EXPECT_EQ(text, QString::fromUtf16(c.After));
  }
}

TEST(EditComboUndoSet, OneHistoryForTheBoxesOfAPage) {
  // Lives outside the inner block, so the set is destroyed first and its effect on a history it
  // does not own can be seen.
  TZrUndoRedoHistory callers;
  QWidget form;
  auto* a = new QLineEdit(&form);
  auto* b = new QLineEdit(&form);
  {
    TEditComboUndoSet set(&callers);
    EXPECT_TRUE(set.IsExternalHistory());
    // The managers exist only once SetParent has been called.
    EXPECT_EQ(set.EditManager(), nullptr);
    set.SetParent(&form);
    TEditUndoManager* manager = set.EditManager();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(set.ComboManager(), nullptr);
    // Both boxes are pushed while still empty, before their texts change; the undo steps below
    // lead back to that empty text.
    manager->PushText(a);
    manager->PushText(b);
    a->setText(u"one"_s);
    EXPECT_TRUE(manager->RecordChange(a));
    b->setText(u"two"_s);
    EXPECT_TRUE(manager->RecordChange(b));
    EXPECT_EQ(callers.Count(), 2);
    // The steps of both boxes lie in one sequence, so undo goes by time and not by box: b was
    // changed last and returns first.
    callers.Undo();
    EXPECT_EQ(b->text(), QString());
    callers.Undo();
    EXPECT_EQ(a->text(), QString());
    set.SetParent(&form);  // the managers stay, the history starts again
    EXPECT_EQ(set.EditManager(), manager);
    EXPECT_EQ(callers.Count(), 0);
    EXPECT_EQ(UndoSetFromTag(UndoSetToTag(&set)), &set);
    EXPECT_EQ(UndoSetFromTag(0), nullptr);
  }
  // The caller's history outlives the set.
  callers.SetMaxCount(3);
  EXPECT_EQ(callers.Count(), 0);
  // Given no history, the set has one of its own, available even before SetParent.
  TEditComboUndoSet own;
  EXPECT_FALSE(own.IsExternalHistory());
  EXPECT_NE(own.History(), nullptr);
}

TEST(SelectGuidelineEdition, ChoosesTheEditionAloneAndCancelKeepsBoth) {
  int version = 300;
  int agency = 2;
  TSelectVersionAgencyDialog::ModalHook = [](TSelectVersionAgencyDialog& dialog) {
    EXPECT_FALSE(dialog.LogPanel->isVisible());
    dialog.reject();
  };
  // After a reject the result is false and neither variable has been written.
  EXPECT_FALSE(SelectGuidelineEdition(version, agency));
  EXPECT_EQ(version, 300);
  EXPECT_EQ(agency, 2);
  TSelectVersionAgencyDialog::ModalHook = [](TSelectVersionAgencyDialog& dialog) {
    dialog.SetVerAgencyIndex(9);
    dialog.accept();
  };
  EXPECT_TRUE(SelectGuidelineEdition(version, agency));
  // The hook is static and would otherwise answer this dialog in later tests as well.
  TSelectVersionAgencyDialog::ModalHook = nullptr;
  EXPECT_EQ(version, 200);  // item 9: the agriculture ministry's 2.00
  EXPECT_EQ(agency, 3);
}

TEST(SiteboardGridEvents, CopiesAndComboChoicesAreTold) {
  TAdvStringGrid grid;
  grid.SetColCount(3);
  grid.SetRowCount(3);
  grid.SetCells(1, 1, u"a"_s);
  // No real selection equals this rectangle, so a handler that was not called shows up in the
  // comparison.
  TGridRect copied{-1, -1, -1, -1};
  grid.OnClipboardCopyDone = [&copied](QObject*, const TGridRect& rect) { copied = rect; };
  grid.SetSelection(TGridRect{1, 1, 2, 2});
  grid.CopySelectionToClipboard();
  EXPECT_EQ(copied, (TGridRect{1, 1, 2, 2}));

  grid.OnGetEditorType = [](QObject*, int, int, TEditorType& editor) { editor = edComboList; };
  // The list is filled before edit mode starts, so that the combo box has the items when it opens.
  grid.ComboItems() = {u"1 一"_s, u"2 二"_s};
  QString chosen;
  int chosenCol = -1, chosenRow = -1, chosenIndex = -1;
  grid.OnComboChange = [&](QObject*, int col, int row, int index, const QString& text) {
    chosenCol = col;
    chosenRow = row;
    chosenIndex = index;
    chosen = text;
  };
  grid.show();
  grid.SetColRow(2, 1);
  grid.SetEditMode(true);
  auto* combo = qobject_cast<QComboBox*>(grid.InplaceEditor());
  ASSERT_NE(combo, nullptr);
  // Qt sends activated only for a choice by the user, so it is emitted by hand. The index counts
  // from 0, which makes 1 the second item.
  emit combo->activated(1);
  EXPECT_EQ(chosenCol, 2);
  EXPECT_EQ(chosenRow, 1);
  EXPECT_EQ(chosenIndex, 1);
  EXPECT_EQ(chosen, u"2 二"_s);
}

}  // namespace
