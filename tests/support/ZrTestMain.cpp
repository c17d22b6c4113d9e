// The main of every test program: headless Qt, a private runtime folder, and a message hook
// that answers every box without a window (a test that wants to see messages installs its own
// TZrMessageRecorder on top). Tests built with APP run on the programs' application object.
// Every test of a program with windows starts with the pointer where the program found it and no
// modifier key held, as in a process of its own.
#include "ZrMessage.h"

#include <QTemporaryDir>
#if defined(ZR_TEST_APP)
#include "ZrApplication.h"
#elif defined(ZR_TEST_GUI)
#include <QApplication>
#else
#include <QCoreApplication>
#endif
#include <gtest/gtest.h>

#include <cstdlib>

#if defined(ZR_TEST_GUI)
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QtTest/qtestspontaneevent.h>

namespace {

// Before each test, the input state a test leaves behind in the process is put back as a new
// process has it, so that a test run again in the same process (--gtest_repeat) meets what it met
// the first time:
// - the pointer goes back where it was at the start: a test that moves it leaves it there, and a
//   move to where it already is sends no event, so a hover to the same point would reach no
//   widget;
// - no modifier key is held: the application takes the modifiers of the last key or mouse event
//   (a Shift+Enter leaves Shift held), and a view that moves its current cell without an event
//   of its own reads them, extending its selection.
class TZrInputReset : public ::testing::EmptyTestEventListener {
 public:
  explicit TZrInputReset(QPoint start) : FStart(start) {}
  void OnTestStart(const ::testing::TestInfo&) override {
    if (QGuiApplication::keyboardModifiers() != Qt::NoModifier) {
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier);
      QSpontaneKeyEvent::setSpontaneous(&release);
      QCoreApplication::instance()->notify(QCoreApplication::instance(), &release);
    }
    if (QCursor::pos() != FStart) {
      QCursor::setPos(FStart);
      QCoreApplication::processEvents();
    }
  }

 private:
  QPoint FStart;
};

}  // namespace
#endif

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QTemporaryDir runtime;
  if (runtime.isValid()) setenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit().constData(), 1);
  SetPlatformMessageHook([](const TZrPlatformMessage& m) { return DefaultAnswerOf(m); });
#if defined(ZR_TEST_APP)
  TZrApplication app(argc, argv);  // the programs' own application object
#elif defined(ZR_TEST_GUI)
  QApplication app(argc, argv);
#else
  QCoreApplication app(argc, argv);
#endif
  ::testing::InitGoogleTest(&argc, argv);
#if defined(ZR_TEST_GUI)
  ::testing::UnitTest::GetInstance()->listeners().Append(new TZrInputReset(QCursor::pos()));
#endif
  return RUN_ALL_TESTS();
}
