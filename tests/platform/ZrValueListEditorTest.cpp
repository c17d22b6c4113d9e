#include "ZrMessage.h"
#include "ZrValueListEditor.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Types a text into the cell through its editor and commits it with Enter.
void TypeIntoCell(TValueListEditor& grid, int row, int col, const QString& text) {
  grid.setCurrentCell(row, col);
  QTest::keyClick(&grid, Qt::Key_F2);
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  QTest::keyClicks(editor, text);
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();  // the item view commits the editor's text queued
}

struct ShownEditor {
  TValueListEditor grid;
  ShownEditor() {
    grid.resize(300, 200);
    grid.show();
    grid.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&grid));
    grid.setFocus();
    QApplication::processEvents();
  }
};

TEST(ValueListEditor, RowsSplitAtTheFirstEqualSign) {
  TValueListEditor grid;
  grid.SetTitleCaptions(u"記号"_s, u"計測機器"_s);
  grid.SetStrings({u"a=b=c"_s, u"k"_s, u"=v"_s});
  ASSERT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.Keys(0), u"a"_s);
  EXPECT_EQ(grid.Values(0), u"b=c"_s);
  EXPECT_EQ(grid.Keys(1), u"k"_s);
  EXPECT_EQ(grid.Values(1), QString());
  EXPECT_EQ(grid.Keys(2), QString());
  EXPECT_EQ(grid.Strings(), (QStringList{u"a=b=c"_s, u"k="_s, u"=v"_s}));
  EXPECT_EQ(grid.KeyTitle(), u"記号"_s);
  EXPECT_EQ(grid.ValueTitle(), u"計測機器"_s);
  grid.Clear();
  EXPECT_EQ(grid.RowCount(), 0);
}

TEST(ValueListEditor, KeyboardAddsAndDeletesRows) {
  ShownEditor shown;
  TValueListEditor& grid = shown.grid;
  grid.SetStrings({u"A=x"_s, u"B=y"_s});
  // Down on the last row appends a row; typed into, it stays.
  grid.setCurrentCell(1, 0);
  QTest::keyClick(&grid, Qt::Key_Down);
  ASSERT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.currentRow(), 2);
  TypeIntoCell(grid, 2, 0, u"C"_s);
  grid.setCurrentCell(0, 0);
  EXPECT_EQ(grid.Strings(), (QStringList{u"A=x"_s, u"B=y"_s, u"C="_s}));
  // Insert puts a row before the current one; left untouched, it goes again.
  grid.setCurrentCell(1, 1);
  QTest::keyClick(&grid, Qt::Key_Insert);
  ASSERT_EQ(grid.RowCount(), 4);
  EXPECT_EQ(grid.currentRow(), 1);
  grid.setCurrentCell(3, 0);
  EXPECT_EQ(grid.Strings(), (QStringList{u"A=x"_s, u"B=y"_s, u"C="_s}));
  // Ctrl+Delete removes the current row.
  grid.setCurrentCell(0, 0);
  QTest::keyClick(&grid, Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(grid.Strings(), (QStringList{u"B=y"_s, u"C="_s}));
  // Without the options the keys do nothing.
  grid.KeyOptions = keyEdit;
  grid.setCurrentCell(1, 0);
  QTest::keyClick(&grid, Qt::Key_Down);
  QTest::keyClick(&grid, Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(grid.RowCount(), 2);
}

TEST(ValueListEditor, UniqueKeysRefuseATypedKeyOnly) {
  ShownEditor shown;
  TValueListEditor& grid = shown.grid;
  grid.KeyOptions = keyEdit | keyAdd | keyDelete | keyUnique;
  grid.SetStrings({u"A=x"_s, u"B=y"_s});
  // Rows the program adds are not checked.
  grid.InsertRow(u"A"_s, u"z"_s, true);
  EXPECT_EQ(grid.RowCount(), 3);
  TZrMessageRecorder messages;
  TypeIntoCell(grid, 1, 0, u"A"_s);
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_EQ(messages.Texts().front(), u"\"A\"はすでに存在します"_s);
  EXPECT_EQ(grid.Keys(1), u"B"_s);
  // Its own key, another case or a blank more is no repeat.
  TypeIntoCell(grid, 1, 0, u"B"_s);
  TypeIntoCell(grid, 1, 0, u"a"_s);
  EXPECT_EQ(grid.Keys(1), u"a"_s);
  TypeIntoCell(grid, 1, 0, u" A"_s);
  EXPECT_EQ(grid.Keys(1), u" A"_s);
  EXPECT_EQ(messages.Count(), 1);
  // Values may repeat.
  TypeIntoCell(grid, 1, 1, u"x"_s);
  EXPECT_EQ(grid.Values(1), u"x"_s);
  EXPECT_EQ(messages.Count(), 1);
}

TEST(ValueListEditor, KeysWithoutKeyEditTakeNoInput) {
  TValueListEditor grid;
  grid.KeyOptions = keyAdd;
  grid.InsertRow(u"A"_s, u"x"_s, true);
  EXPECT_FALSE(grid.item(0, 0)->flags() & Qt::ItemIsEditable);
  EXPECT_TRUE(grid.item(0, 1)->flags() & Qt::ItemIsEditable);
}

}  // namespace
