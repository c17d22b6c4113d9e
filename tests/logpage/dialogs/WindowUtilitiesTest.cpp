/*
 * Exercises window helpers for file drops, delayed callbacks, dragging a control, dialog placement
 * and the colour palette. Most inputs are simulated: drag events are sent straight to the widget,
 * the delay helper reads a clock held by the fixture, and the cursor position comes from an
 * override. This keeps the expected numbers exact and independent of machine speed. The palette
 * tests first check the colours against their index formula, then pick swatches through a grid's
 * in-place editor. A replaced colour dialog hook has to be put back afterwards.
 */
#include "Colorpickerpalette.h"
#include "Varendelayevaluation.h"
#include "Varendrop.h"
#include "Varenformposcontrol.h"
#include "Varenmovemouse.h"
#include "ZrAdvStringGrid.h"
#include "ZrColor.h"
#include "ZrColorDialog.h"
#include "ZrDrawDxf.h"
#include "ZrTestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QMimeData>
#include <QScreen>
#include <QUrl>
#include <QWidget>
#include <QtCore/qtestsupport_core.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// Lets the event loop run for a few polls of 5 ms.
void Settle(int ms = 25) {
  // processEvents can return early when the queue is empty, so elapsed time ends the loop, not a
  // number of passes.
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The caller owns the returned object. DragAndDrop takes it over; anyone else must delete it.
QMimeData* UriList(const QList<QUrl>& urls) {
  auto* data = new QMimeData;
  data->setUrls(urls);
  return data;
}

// A window with a registered drop target that records what its callbacks were given.
struct DropWindow {
  // Declared before Drop, so it is destroyed after it and the registered widget outlives the drop
  // target.
  QWidget Window;
  varen::TDrop Drop;
  std::vector<QStringList> Accepted, Dropped;
  DropWindow() {
    // The callbacks hold this, so the object must stay where it was built. The accept callback
    // always says yes, which means that a refused drag was refused by TDrop itself.
    Drop.Register(
        &Window, [this](const QStringList& paths) { Accepted.push_back(paths); return true; },
        [this](const QStringList& paths) { Dropped.push_back(paths); });
  }
  // Drags the data in and drops it; whether the drag was accepted.
  bool DragAndDrop(QMimeData* data) {
    // The events keep just a plain pointer to the data, so it must live until both have been
    // delivered.
    std::unique_ptr<QMimeData> owned(data);
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::LinkAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&Window, &enter);
    const bool accepted = enter.isAccepted();
    // Sent even after a refused drag, so a test can show that the drop callback stays silent then.
    // sendEvent delivers directly, so the callbacks have finished when it returns.
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction | Qt::LinkAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&Window, &drop);
    if (accepted) {
      // The drag offers both copy and link, and link has to be the one chosen.
      EXPECT_EQ(enter.dropAction(), Qt::LinkAction);
    }
    return accepted;
  }
};

}  // namespace

TEST(FileDrop, LocalFilesArriveInTheOrderDropped) {
  DropWindow w;
  const QStringList files = {u"/data/b1.bdf"_s, u"/data/b2.bdf"_s, u"/data/日本語 3.bdf"_s};
  ASSERT_TRUE(w.DragAndDrop(UriList({QUrl::fromLocalFile(files[0]), QUrl::fromLocalFile(files[1]),
                                     QUrl::fromLocalFile(files[2])})));
  // One drag means one call with the whole list, not a call per file.
  ASSERT_EQ(w.Accepted.size(), 1u);
  EXPECT_EQ(w.Accepted[0], files);
  ASSERT_EQ(w.Dropped.size(), 1u);
  EXPECT_EQ(w.Dropped[0], files);
}

TEST(FileDrop, ItemsThatAreNoLocalFileAreLeftOut) {
  DropWindow w;
  // One local file among the items is enough for the drag to be accepted; the web address is
  // dropped from the list.
  ASSERT_TRUE(w.DragAndDrop(UriList({QUrl(u"https://example.org/x.bdf"_s), QUrl::fromLocalFile(u"/data/a.xml"_s)})));
  ASSERT_EQ(w.Dropped.size(), 1u);
  EXPECT_EQ(w.Dropped[0], QStringList({u"/data/a.xml"_s}));
}

TEST(FileDrop, TextOnlyIsRefusedAndNothingIsCalled) {
  DropWindow w;
  auto* data = new QMimeData;
  // Looks like a path but is plain text, not a URL, and only URLs count.
  data->setText(u"/data/a.xml"_s);
  EXPECT_FALSE(w.DragAndDrop(data));
  EXPECT_TRUE(w.Accepted.empty());
  EXPECT_TRUE(w.Dropped.empty());
}

TEST(FileDrop, RefusingAcceptTestRefusesTheDrag) {
  QWidget window;
  varen::TDrop drop;
  drop.Register(&window, [](const QStringList&) { return false; }, [](const QStringList&) {});
  auto data = std::unique_ptr<QMimeData>(UriList({QUrl::fromLocalFile(u"/a.bdf"_s)}));
  QDragEnterEvent enter(QPoint(1, 1), Qt::LinkAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&window, &enter);
  EXPECT_FALSE(enter.isAccepted());
}

// ---- quiet interval ----

class QuietInterval : public ::testing::Test {
 protected:
  // Builds a helper that reads Now instead of real time and counts each read, so a test can tell
  // that a poll has happened. Both lambdas hold the fixture, which outlives the helper because
  // tests keep it in a local variable.
  std::unique_ptr<varen::TDelayEvaluation> Make() {
    auto delay = std::make_unique<varen::TDelayEvaluation>([this] {
      ++Reads;
      return Now;
    });
    delay->SetOnEvaluate([this](QWidget* sender) { Calls.push_back({sender, Now}); });
    return delay;
  }
  // Sets the clock. While the given trigger waits, its timer then looks at the clock once more,
  // however long the machine takes to let it; otherwise a stray timer gets a few polls' time.
  void At(std::uint32_t ms, const varen::TDelayEvaluation* delay = nullptr) {
    Now = ms;
    if (delay && delay->IsPending()) {
      const int seen = Reads;
      // A read after Now was set means the poll saw the new time. The predicate uses just the
      // counter and never the helper, so the wait stays valid if the callback destroys it. The 60
      // seconds are an upper limit, not a delay.
      EXPECT_TRUE(QTest::qWaitFor([&] { return Reads > seen; }, 60000)) << "no poll at " << ms;
    } else {
      Settle();
    }
  }
  struct Call {
    QWidget* Sender;
    std::uint32_t At;
  };
  std::uint32_t Now = 1000;
  int Reads = 0;  // of the clock
  std::vector<Call> Calls;
  QWidget Edit1, Edit2;
};

TEST_F(QuietInterval, KeystrokesRestartTheWaitAndOneCallbackFollowsTheLast) {
  auto delay = Make();
  // Five starts, the last at 1400. With the default wait of 800 the callback is due at 2200, so
  // 2199 must still be silent.
  for (std::uint32_t t = 1000; t <= 1400; t += 100) {
    At(t, delay.get());
    delay->Start(&Edit1, 0);
  }
  At(2199, delay.get());
  EXPECT_TRUE(Calls.empty());
  At(2200, delay.get());
  ASSERT_EQ(Calls.size(), 1u);
  EXPECT_EQ(Calls[0].Sender, &Edit1);
  // No wait is pending any more, so this takes the Settle branch and gives a leftover timer the
  // chance to fire wrongly.
  At(5000, delay.get());
  EXPECT_EQ(Calls.size(), 1u);
  EXPECT_FALSE(delay->IsPending());
}

TEST_F(QuietInterval, AnotherControlTakesOverThePendingWait) {
  auto delay = Make();
  delay->Start(&Edit1, 0);
  At(1300, delay.get());
  // The first wait was due at 1800 and the new one is due at 2100. Silence at 1800 and a single
  // call naming Edit2 show that it was replaced, not queued.
  delay->Start(&Edit2, 0);
  At(1800, delay.get());
  EXPECT_TRUE(Calls.empty());  // the first wait was dropped
  At(2100, delay.get());
  ASSERT_EQ(Calls.size(), 1u);
  EXPECT_EQ(Calls[0].Sender, &Edit2);
  At(4000, delay.get());
  EXPECT_EQ(Calls.size(), 1u);
}

TEST_F(QuietInterval, DestroyedOwnerOrCancelRunsNoCallback) {
  auto delay = Make();
  delay->Start(&Edit1, 0);
  delay.reset();
  // The helper no longer exists and must not be passed; the clock is past 1800, so a surviving
  // timer would call back now.
  At(3000);
  auto other = Make();
  other->Start(&Edit1, 0);
  other->Cancel();
  At(5000, other.get());
  EXPECT_TRUE(Calls.empty());
  other->Start(nullptr, 0);  // no control: ignored
  EXPECT_FALSE(other->IsPending());
}

TEST_F(QuietInterval, DelayZeroMeansEightHundredMilliseconds) {
  struct Case {
    std::uint32_t delay, waits;
  };
  // Zero falls back to 800, so the edge lies between 1799 and 1800; a delay of 200 is used as
  // given, between 1199 and 1200.
  for (const Case c : {Case{0, 800}, Case{200, 200}}) {
    Calls.clear();
    // Puts the clock back to 1000 for the second round, before the new helper starts its wait.
    At(1000);
    auto delay = Make();
    delay->Start(&Edit1, c.delay);
    At(1000 + c.waits - 1, delay.get());
    EXPECT_TRUE(Calls.empty()) << c.delay;
    At(1000 + c.waits, delay.get());
    EXPECT_EQ(Calls.size(), 1u) << c.delay;
  }
}

TEST_F(QuietInterval, CallbackMayDestroyItsOwner) {
  auto delay = Make();
  // Replaces the recording callback by one that destroys the helper, and with it the stored
  // function that is running. The helper therefore must not use its own members after the call.
  delay->SetOnEvaluate([&](QWidget*) { delay.reset(); });
  delay->Start(&Edit1, 0);
  At(1800, delay.get());
  EXPECT_EQ(delay, nullptr);
  // Gives a timer left over from the destroyed helper time to show itself.
  Settle();
}

// ---- dragging a control ----

class TestMoveMouse : public TVarenMoveMouse {
 public:
  using TVarenMoveMouse::TVarenMoveMouse;
  QPoint Cursor;

 protected:
  // Replaces the real cursor position, so the drag follows the values set in the test.
  QPoint CursorPos() const override { return Cursor; }
};

TEST(MoveMouse, ControlFollowsTheCursorWithItsPressOffset) {
  QWidget owner;
  QWidget shape(&owner);
  shape.move(10, 20);
  TestMoveMouse mouse(&owner, &shape);
  mouse.Cursor = QPoint(100, 100);
  mouse.MouseMove(Qt::NoModifier, 0, 0);  // not pressed: nothing
  EXPECT_EQ(shape.pos(), QPoint(10, 20));
  mouse.MouseDown(Qt::LeftButton, Qt::NoModifier, 3, 4);
  EXPECT_TRUE(mouse.Pressed());
  // The offset is the control's position minus the cursor's: 10 - 100 and 20 - 100. The local
  // coordinates 3 and 4 play no part in it.
  EXPECT_EQ(QPoint(mouse.PressX(), mouse.PressY()), QPoint(-90, -80));
  mouse.Cursor = QPoint(130, 150);
  mouse.MouseMove(Qt::NoModifier, 0, 0);
  // Cursor plus offset: 130 - 90 = 40 and 150 - 80 = 70.
  EXPECT_EQ(shape.pos(), QPoint(40, 70));
  mouse.SetVerticalOnly(true);
  mouse.Cursor = QPoint(200, 160);  // diagonal: only up and down
  mouse.MouseMove(Qt::NoModifier, 0, 0);
  // y becomes 160 - 80 = 80, while x stays at 40 instead of going to 110.
  EXPECT_EQ(shape.pos(), QPoint(40, 80));
  mouse.MouseUp(Qt::LeftButton, Qt::NoModifier, 0, 0);
  EXPECT_FALSE(mouse.Pressed());
  mouse.Cursor = QPoint(0, 0);
  mouse.MouseMove(Qt::NoModifier, 0, 0);
  EXPECT_EQ(shape.pos(), QPoint(40, 80));
}

// ---- dialog position ----

TEST(FormPosition, ClosedDialogReopensWhereItWasWithItsOwnSize) {
  QWidget main;
  main.setGeometry(50, 40, 300, 200);
  varen::TFormPosControl keeper;
  {
    QDialog dialog(&main);
    dialog.resize(220, 160);
    dialog.move(100, 50);
    // The dialog is destroyed right after this, so the keeper has to hold the position itself and
    // not rely on the widget.
    keeper.Save(&dialog);
  }
  QDialog again(&main);
  again.resize(230, 170);
  keeper.Restore(&again, true);
  EXPECT_EQ(again.pos(), QPoint(100, 50));
  // The second dialog's own size stays, not the 220 by 160 of the saved one.
  EXPECT_EQ(again.size(), QSize(230, 170));
}

TEST(FormPosition, FirstOpeningIsBesideTheMainWindowAndStaysOnTheScreen) {
  QWidget main;
  // Shown first, so that its screen and frame geometry are the real ones the expectations are
  // built from.
  main.show();
  const QRect screen = main.screen()->geometry();
  main.setGeometry(screen.left() + 10, screen.top() + 30, 200, 100);
  varen::TFormPosControl keeper;
  QDialog dialog(&main);
  dialog.resize(150, 80);
  const QPoint before = dialog.pos();
  keeper.Restore(&dialog, false);
  EXPECT_EQ(dialog.pos(), before);  // not asked to place it
  keeper.Restore(&dialog, true);
  // Nothing was saved in this keeper, so the place comes from the main window. QRect::right() is
  // the last column inside, so one more is the first column beside the frame.
  EXPECT_EQ(dialog.pos(), QPoint(main.frameGeometry().right() + 1, main.frameGeometry().top() + 20));
  // Without frame borders the main window now ends about 50 pixels before the screen edge, too
  // little for a dialog 150 wide, so it has to move left until its right side meets the edge.
  main.move(screen.right() - 250, screen.top() + 30);
  keeper.Restore(&dialog, true);
  EXPECT_EQ(dialog.pos().x(), screen.left() + screen.width() - dialog.frameGeometry().width());
}

// ---- the colour palette ----

TEST(ColorPalette, TwoHundredFortyNineDxfColoursInHueColumnsAndShadeRows) {
  const QList<std::int32_t> colors = ColorPickerPaletteColors();
  ASSERT_EQ(colors.size(), 249);
  // Last digit of the colour index for each row: even digits run down to the pure hue in row 4,
  // then the odd ones follow. Row 4, column 0 is index 10 and row 0, column 0 is index 18.
  const int shades[] = {8, 6, 4, 2, 0, 1, 3, 5, 7, 9};
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 24; ++c)
      EXPECT_EQ(colors[r * 24 + c], TZrDrawDxf::AciToColor(10 * (c + 1) + shades[r])) << r << "," << c;
  struct Case {
    int position;  // row * 24 + column
    int r, g, b;
  };
  // The 240 hue colours fill positions 0 to 239, and nine more follow at 240 to 248. Row 4, column
  // 23 is index 240, which gives 255, 0, 63.
  const Case values[] = {{4 * 24, 255, 0, 0},     {5 * 24, 255, 127, 127},   {3 * 24, 204, 0, 0},
                         {0, 76, 0, 0},           {9 * 24, 76, 38, 38},      {4 * 24 + 23, 255, 0, 63},
                         {240, 255, 0, 0},        {246, 255, 255, 255},      {247, 128, 128, 128},
                         {248, 192, 192, 192}};
  for (const Case& v : values) EXPECT_EQ(colors[v.position], ZrRGB(v.r, v.g, v.b)) << v.position;
}

TEST(ColorPalette, GridPickerTakesThePaletteAndWritesTheChosenColour) {
  TAdvStringGrid grid;
  grid.SetColCount(3);
  grid.SetRowCount(3);
  grid.OnGetEditorType = [](QObject*, int col, int, TEditorType& editor) {
    if (col == 1) editor = edColorPickerDropDown;
  };
  FillColorPickerPalette(&grid);
  EXPECT_EQ(grid.ColorSelector().Columns, 24);
  EXPECT_EQ(grid.ColorSelector().Colors, ColorPickerPaletteColors());
  EXPECT_EQ(grid.ColorSelector().SelectionStyle, csContinuous);
  FillColorPickerPalette(&grid);  // emptied first
  // Without emptying, the second fill would leave 498 colours.
  EXPECT_EQ(grid.ColorSelector().Colors.size(), 249);
  // Comes after the fill, which leaves the style continuous, and before the popup is built from
  // it.
  SetColorPickerDiscrete(&grid);
  EXPECT_EQ(grid.ColorSelector().SelectionStyle, csDiscrete);

  grid.show();
  grid.setCurrentCell(1, 1);
  // A known starting colour makes the later change visible.
  grid.SetCellColor(1, 1, clWhite);
  grid.editItem(grid.item(1, 1));
  // Null if the column had been given any other kind of editor.
  auto* picker = qobject_cast<TGridColorPickerDropDown*>(grid.InplaceEditor());
  ASSERT_NE(picker, nullptr);
  TGridColorPopup* popup = picker->DropDown();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->OtherButton(), nullptr);  // discrete: only the listed colours
  ASSERT_NE(popup->Swatch(248), nullptr);
  // Positions end at 248; one past that gives null instead of a button.
  EXPECT_EQ(popup->Swatch(249), nullptr);
  // Writes a picture just when the environment variable names a directory; the checks do not
  // depend on it.
  if (const QByteArray dir = qgetenv("ZR_SCREENSHOT_DIR"); !dir.isEmpty()) {
    QDir().mkpath(QString::fromUtf8(dir));
    popup->grab().save(QString::fromUtf8(dir) + u"/colorpicker-palette.png"_s);
  }
  popup->Swatch(4 * 24 + 23)->click();
  EXPECT_EQ(grid.CellColor(1, 1), ZrRGB(255, 0, 63));
  // The click has to reach both the cell and the editor that is still open on it.
  EXPECT_EQ(picker->Color(), ZrRGB(255, 0, 63));
}

TEST(ColorPalette, ContinuousPickerOffersTheColourDialog) {
  TAdvStringGrid grid;
  grid.SetColCount(2);
  grid.SetRowCount(2);
  grid.OnGetEditorType = [](QObject*, int, int, TEditorType& editor) { editor = edColorPickerDropDown; };
  FillColorPickerPalette(&grid);
  grid.show();
  grid.setCurrentCell(1, 1);
  grid.SetCellColor(1, 1, clWhite);
  grid.editItem(grid.item(1, 1));
  auto* picker = qobject_cast<TGridColorPickerDropDown*>(grid.InplaceEditor());
  ASSERT_NE(picker, nullptr);
  TGridColorPopup* popup = picker->DropDown();
  ASSERT_NE(popup->OtherButton(), nullptr);
  // The hook answers in place of the real dialog, which would block waiting for a user. It is
  // shared beyond this test, so the previous one is kept to be put back at the end.
  const TZrColorDialogHook previous = SetColorDialogHook([](std::int32_t& color) {
    color = 0x123456;
    return true;
  });
  popup->OtherButton()->click();
  EXPECT_EQ(grid.CellColor(1, 1), 0x123456);
  // Returning false acts as a cancelled dialog, and the colour passed in must then stay as it was.
  SetColorDialogHook([](std::int32_t&) { return false; });
  std::int32_t kept = 0x111111;
  EXPECT_FALSE(ExecuteColorDialog(nullptr, kept));
  EXPECT_EQ(kept, 0x111111);
  SetColorDialogHook(previous);
}
