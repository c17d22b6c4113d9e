/*
 * Sets up a live window for tests to act on as a user would: keys go to the focused widget, clicks
 * to the centre of a cell, and the current cell and clipboard are read back. The grid's handlers
 * are lambdas on the form that forward to Common, and the two key handlers keep the outcome in
 * LastKeyResult. The constructor shows the window, waits for it to become active and focuses the
 * grid, so keys can be sent right after it. Tests may replace a handler or change Common's
 * settings afterwards.
 */
#pragma once
// A small form for the grid tests: one grid and one button in an active window, the grid's
// events routed to the form's TVarenAdvStringGridCommon as the editing forms do.

#include "Varenadvstringgrid_common.h"
#include "ZrAdvStringGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <set>
#include <utility>
#include <vector>

struct TZrGridTestForm {
  QWidget Window;
  // The grid and the button are children of Window, which deletes them; the form must not.
  TAdvStringGrid* Grid;
  QPushButton* Button;
  TVarenAdvStringGridCommon Common;
  std::vector<int> AutoAddCounts;  // what OnAutoAddRow received
  std::set<int> FixedColumns;      // columns that OnIsFixedCell reports fixed (when UseFixedHandler)
  bool UseFixedHandler = false;
  bool LastKeyResult = false;

  // cols and rows include one fixed row and one fixed column.
  TZrGridTestForm(int cols = 7, int rows = 4) {
    Window.resize(640, 360);
    auto* layout = new QVBoxLayout(&Window);
    Grid = new TAdvStringGrid(&Window);
    Button = new QPushButton(QStringLiteral("OK"), &Window);
    layout->addWidget(Grid);
    layout->addWidget(Button);
    Grid->SetColCount(cols);
    Grid->SetRowCount(rows);
    Grid->SetFixedRows(1);
    Grid->SetFixedCols(1);
    // The handlers are in place before the grid is focused below, so the first focus already goes
    // through GridEnter.
    Grid->OnEnter = [this](QObject* s) { Common.GridEnter(s); };
    Grid->OnExit = [this](QObject* s) { Common.GridExit(s); };
    Grid->OnSelectCell = [this](QObject* s, int c, int r, bool&) { Common.SelectCell(s, c, r); };
    Grid->OnMouseDown = [this](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
      Common.MouseDown(s, b, m, x, y);
    };
    Grid->OnMouseMove = [this](QObject* s, Qt::KeyboardModifiers m, int x, int y) { Common.MouseMove(s, m, x, y); };
    Grid->OnMouseUp = [this](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
      Common.MouseUp(s, b, m, x, y);
    };
    Grid->OnGetAlignment = [this](QObject* s, int r, int c, TAlignment& h, TVAlignment& v) {
      Common.GetAlignment(s, r, c, h, v);
    };
    Grid->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers m) { LastKeyResult = Common.KeyDown(s, k, m); };
    Grid->OnKeyPress = [this](QObject* s, QChar& k) {
      // Passes on just the presses that come from a combo; others would overwrite the result that
      // OnKeyDown has stored.
      if (qobject_cast<TGridCombo*>(s)) LastKeyResult = Common.KeyPress(s, k);
    };
    Grid->OnClipboardPasteDone = [this](QObject* s, const TGridRect& r) { Common.ClipboardPasteDone(s, r); };
    Grid->OnAutoAddRow = [this](QObject*, int count) { AutoAddCounts.push_back(count); };
    Window.show();
    Window.activateWindow();
    (void)QTest::qWaitForWindowActive(&Window);
    Grid->setFocus();
    // Handles the events still pending, so that a test does not begin in the middle of a focus
    // change.
    QApplication::processEvents();
  }

  void SetFixedColumns(std::set<int> columns) {
    FixedColumns = std::move(columns);
    // Ignores the row, so a listed column is fixed from top to bottom. The set is read at the time
    // of the call, and a later SetFixedColumns takes effect as well.
    Grid->OnIsFixedCell = [this](QObject*, int, int c, bool& fixed) { fixed = FixedColumns.count(c) > 0; };
  }

  QWidget* Focused() const {
    QWidget* w = QApplication::focusWidget();
    // Without a focused widget the keys go to the grid, so the key functions get a valid target.
    return w ? w : Grid;
  }
  void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(Focused(), Qt::Key(key), mods); }
  // Each character goes to the widget that has the focus then (the editor once it opened).
  void Type(const QString& text) {
    for (QChar ch : text) {
      // ASCII characters go as plain key clicks. Others, such as 砂, travel as the text of the
      // event, and Key_A just fills the key code.
      if (ch.unicode() < 0x80)
        QTest::keyClick(Focused(), ch.toLatin1());
      else
        QTest::sendKeyEvent(QTest::Click, Focused(), Qt::Key_A, QString(ch), Qt::NoModifier);
    }
  }
  QPoint CellCentre(int col, int row) const { return Grid->CellRect(col, row).center(); }
  void Click(int col, int row, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::mouseClick(Grid->viewport(), Qt::LeftButton, mods, CellCentre(col, row));
  }
  void MoveMouse(int col, int row) { QTest::mouseMove(Grid->viewport(), CellCentre(col, row)); }
  std::pair<int, int> Cell() const { return {Grid->Col(), Grid->Row()}; }
  // Names the data cells by column letter and row number, so column 2 of row 3 gets b3. The loops
  // start behind the fixed rows and columns, which stay as they are.
  void Fill() {
    for (int r = Grid->FixedRows(); r < Grid->RowCount(); ++r)
      for (int c = Grid->FixedCols(); c < Grid->ColCount(); ++c)
        Grid->SetCells(c, r, QStringLiteral("%1%2").arg(QChar(u'a' + c - 1)).arg(r));
  }
  static void SetClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }
  static QString Clipboard() { return QGuiApplication::clipboard()->text(); }
};
