// The main of every test program: headless Qt, a private runtime folder, and a message hook
// that answers every box without a window (a test that wants to see messages installs its own
// TZrMessageRecorder on top). Tests built with APP run on the programs' application object.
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
  return RUN_ALL_TESTS();
}
