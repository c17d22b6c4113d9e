// Quicklog's log view offscreen: the wheel on a clock the test sets (Ctrl zooms at most once in
// 200 ms, a plain notch scrolls), dragging only with the size-all cursor, the reload of the
// current log, and a window destroyed while a typed value waits to be applied.

#include "QuicklogMainTestSupport.h"

#include "Selwaterleveldlg.h"
#include "ZrCategoryPanel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtCore/qtestsupport_core.h>

using namespace Qt::Literals::StringLiterals;

namespace {

class QuicklogView : public QuicklogMain {
 protected:
  void SetUp() override {
    QuicklogMain::SetUp();
    quicklog::SetWindowClock([this] {
      ++Reads;
      return Now;
    });
  }
  void TearDown() override {
    QuicklogMain::TearDown();
    quicklog::SetWindowClock({});
  }
  void Wheel(int delta, Qt::KeyboardModifiers modifiers) {
    QWidget* viewport = Form->ViewBox->viewport();
    const QPointF at(10, 10);
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
  }
  // While a typed value waits, lets the quiet-interval trigger look at the clock once more,
  // however long the machine takes to let its timer run. Without a window or a wait, gives a
  // stray timer a few of its 5 ms polls.
  void Spin() {
    if (Form && Form->FDelayEvaluation.IsPending()) {
      const int seen = Reads;
      EXPECT_TRUE(QTest::qWaitFor([&] { return Reads > seen; }, 60000)) << "the trigger never polled";
      return;
    }
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 40) QApplication::processEvents();
  }
  std::uint32_t Now = 100000;
  int Reads = 0;  // of the window clock
};

}  // namespace

TEST_F(QuicklogView, CtrlWheelZoomsAtMostOnceIn200MsAndAPlainNotchScrolls) {
  Start({QlSamplePath(kQlLongSample)});
  Form->FImageControl.SetZoom(100);
  Now += 1000;
  Wheel(120, Qt::ControlModifier);
  EXPECT_EQ(Form->FImageControl.Zoom(), 120u);
  EXPECT_EQ(Form->StatusText(), u"120%"_s);
  // 100 and 150 ms after the zoom: ignored, the remembered time stays that of the zoom.
  Now += 100;
  Wheel(120, Qt::ControlModifier);
  Now += 50;
  Wheel(-120, Qt::ControlModifier);
  EXPECT_EQ(Form->FImageControl.Zoom(), 120u);
  // 50 ms later without Ctrl: the view scrolls by its increment.
  Now += 50;
  QScrollBar* bar = Form->ViewBox->verticalScrollBar();
  bar->setRange(0, 1000);  // a window never shown has no layout of its own
  Wheel(-120, Qt::NoModifier);
  EXPECT_EQ(bar->value(), 20);
  Wheel(120, Qt::NoModifier);
  EXPECT_EQ(bar->value(), 0);
  // At the largest level the zoom stays.
  Form->FImageControl.SetZoom(400);
  Now += 1000;
  Wheel(120, Qt::ControlModifier);
  EXPECT_EQ(Form->FImageControl.Zoom(), 400u);
  // A counter that wrapped only restarts the time.
  Now = 5;
  Wheel(-120, Qt::ControlModifier);
  EXPECT_EQ(Form->FImageControl.Zoom(), 400u);
}

TEST_F(QuicklogView, WheelOverThePanelsScrollsThemByTheirIncrement) {
  Start({QlSamplePath(kQlLongSample)});
  QScrollBar* bar = Form->ControlCategoryPanel->verticalScrollBar();
  bar->setRange(0, 1000);
  bar->setSingleStep(19);
  QWidget* viewport = Form->ControlCategoryPanel->viewport();
  for (const int delta : {-120, -120, 120}) {
    QWheelEvent wheel(QPointF(5, 5), viewport->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
  }
  EXPECT_EQ(bar->value(), 19);
  EXPECT_EQ(Form->FImageControl.Zoom(), 115u);  // the view is neither zoomed
}

TEST_F(QuicklogView, DraggingScrollsOnlyWithTheSizeAllCursor) {
  Start({QlSamplePath(kQlLongSample)});
  QScrollBar* bar = Form->ViewBox->verticalScrollBar();
  bar->setRange(0, 1000);  // a window never shown has no layout of its own
  auto send = [&](QEvent::Type type, int y) {
    const QPointF local(20, 200);
    const QPointF global(500, y);
    QMouseEvent event(type, local, global, Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Form->SLogView, &event);
  };
  send(QEvent::MouseButtonPress, 300);
  send(QEvent::MouseMove, 250);
  send(QEvent::MouseButtonRelease, 250);
  EXPECT_EQ(bar->value(), 50);
  bar->setValue(0);
  Form->SLogView->setCursor(Qt::ArrowCursor);
  send(QEvent::MouseButtonPress, 300);
  send(QEvent::MouseMove, 250);
  send(QEvent::MouseButtonRelease, 250);
  EXPECT_EQ(bar->value(), 0);
}

TEST_F(QuicklogView, ReloadTakesTheFileAgainAndKeepsTheChoices) {
  const QString copy = Temp(u"log.xml"_s);
  ASSERT_TRUE(QFile::copy(QlSamplePath(kQlLongSample), copy));
  Start({copy});
  Form->ShowSelectedWLRadio->click();
  auto& readings = Form->FSetting.log_files.water_level_copies.at(0).water_levels;
  ASSERT_GE(readings.size(), 2u);
  const std::size_t count = readings.size();
  readings[0].Draw = false;
  // The file loses its boring name: the tab shows the file name; the unticked reading stays.
  {
    QByteArray bytes = ZrReadFileBytes(copy);
    const QByteArray open = QStringLiteral("<ボーリング名>").toUtf8();
    const QByteArray close = QStringLiteral("</ボーリング名>").toUtf8();
    const qsizetype from = bytes.indexOf(open);
    const qsizetype to = bytes.indexOf(close, from);
    ASSERT_GT(from, 0);
    bytes.remove(from + open.size(), to - from - open.size());
    ASSERT_TRUE(ZrWriteFileBytes(copy, bytes));
  }
  const auto* before = Form->Documents()[0].Document.get();
  const int layouts = Form->LayoutCount();
  Form->ReloadButton->click();
  EXPECT_NE(Form->Documents()[0].Document.get(), before);
  EXPECT_EQ(Tabs(), QStringList{u"log"_s});
  EXPECT_EQ(Form->LayoutCount(), layouts + 1);
  const auto& after = Form->FSetting.log_files.water_level_copies.at(0).water_levels;
  ASSERT_EQ(after.size(), count);
  EXPECT_FALSE(after[0].Draw);
  EXPECT_TRUE(after[1].Draw);
  // A file that cannot be read any more: its message, the old document kept.
  ASSERT_TRUE(QFile::remove(copy));
  const auto* kept = Form->Documents()[0].Document.get();
  Messages->Clear();
  Form->ReloadButtonClick();
  EXPECT_EQ(Messages->Count(), 1);
  EXPECT_EQ(Form->Documents()[0].Document.get(), kept);
}

TEST_F(QuicklogView, TypedValueAppliesAfterThePauseButNeverAfterTheWindowWent) {
  Start({QlSamplePath(kQlLongSample)});
  QLineEdit* box = Form->FlagHeightBox;
  box->setText(QString());
  QKeyEvent five(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, u"5"_s);
  QApplication::sendEvent(box, &five);
  Now += 700;
  Spin();
  EXPECT_EQ(Form->FSetting.flag_height, 2000);  // still typing
  Now += 200;
  Spin();
  EXPECT_EQ(Form->FSetting.flag_height, 500);
  EXPECT_EQ(box->text(), u"5"_s);
  // Pending when the window goes: nothing runs afterwards.
  QApplication::sendEvent(box, &five);
  ASSERT_TRUE(Form->FDelayEvaluation.IsPending());
  Form.reset();
  Now += 5000;
  Spin();
  SUCCEED();
}
