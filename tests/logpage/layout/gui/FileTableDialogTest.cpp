/*
 * Drives the file table dialog with synthetic mouse clicks and checks that ticking one table
 * unticks the other, and that the select button is enabled just while a table is ticked. The grid
 * runs sideways: tables take the columns from 1 on, with heading, checkbox and contents in rows 0
 * to 2. Clicks go to the viewport at cell centres, so the dialog is shown and its events are
 * processed first.
 */
#include "SelectFileTableDlg.h"
#include "ZrAdvStringGrid.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(FileTableDialog, OneTickedTableAtATimeEnablesSelect) {
  TSelectFileTableDialog d;
  EXPECT_EQ(d.windowTitle(), u"判定表の選択"_s);
  for (int c = 1; c < d.Sheet->ColCount(); ++c) {
    d.Sheet->SetCells(c, 0, u"表"_s + QString::number(c));
    d.Sheet->SetCells(c, 2, u"内容"_s);
    d.Sheet->AddCheckBox(c, 1, false);
  }
  d.show();
  QApplication::processEvents();
  // With ZR_SHOT_DIR set, keeps a picture of the dialog there.
  if (const QString shots = qEnvironmentVariable("ZR_SHOT_DIR"); !shots.isEmpty()) {
    d.Sheet->SetCheckBoxState(2, 1, true);
    d.grab().save(shots + u"/filetable.png"_s);
    // Unticked again because the checks below start from no ticked table and a disabled button.
    d.Sheet->SetCheckBoxState(2, 1, false);
  }
  const auto click = [&](int col, int row) {
    QTest::mouseClick(d.Sheet->viewport(), Qt::LeftButton, {}, d.Sheet->CellRect(col, row).center());
  };
  const auto ticked = [&] {
    QList<int> cols;
    for (int c = 1; c < d.Sheet->ColCount(); ++c) {
      bool state = false;
      if (d.Sheet->GetCheckBoxState(c, 1, state) && state) cols << c;
    }
    return cols;
  };
  EXPECT_FALSE(d.OkButton->isEnabled());
  click(1, 1);
  EXPECT_EQ(ticked(), QList<int>{1});
  EXPECT_TRUE(d.OkButton->isEnabled());
  click(2, 1);
  EXPECT_EQ(ticked(), QList<int>{2});
  EXPECT_TRUE(d.OkButton->isEnabled());
  // A second click on the ticked table clears it, so having none ticked is a reachable state.
  click(2, 1);
  EXPECT_EQ(ticked(), QList<int>{});
  EXPECT_FALSE(d.OkButton->isEnabled());

  // Cells outside row 1 take no input.
  QTest::mouseDClick(d.Sheet->viewport(), Qt::LeftButton, {}, d.Sheet->CellRect(2, 2).center());
  QTest::keyClicks(d.Sheet, u"x"_s);
  EXPECT_FALSE(d.Sheet->EditMode());
  EXPECT_EQ(d.Sheet->Cells(2, 2), u"内容"_s);
  EXPECT_EQ(d.Sheet->EditorTypeOf(2, 2), edNone);
  EXPECT_EQ(d.Sheet->EditorTypeOf(3, 0), edNone);
  EXPECT_EQ(d.Sheet->EditorTypeOf(3, 1), edCheckBox);
}

}  // namespace
