#pragma once
// The layer sheet's setting dialogs under test: a temporary home with the suite's setting store
// for the whole program (the build's bin folder as the program folder, so the installed
// rock_color.dat is the standard colour list), the data folder's files, the screenshot step.

#include "Basicboringlogappsetting.h"
#include "ZrKnownFolders.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"
#include "ZrTextCodec.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

#include <memory>

using namespace Qt::Literals::StringLiterals;

class TLayerDialogEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    Home = std::make_unique<TZrTempHome>();
    ZrSetProgramFolder(ZrTestBinDir());
    Store = std::make_unique<TBoringLogSetting>();
  }
  void TearDown() override {
    Store.reset();
    ZrSetProgramFolder(QString());
    Home.reset();
  }
  static inline std::unique_ptr<TZrTempHome> Home;
  static inline std::unique_ptr<TBoringLogSetting> Store;
};

// A file of the personal data folder ("DirIvazav/density.dat").
inline QString LayerDataFile(const QString& name) {
  return QDir(TLayerDialogEnvironment::Store->GetDataFolder()).filePath(name);
}
// The same name in the default data folder, which the loader copies from.
inline QString LayerDefaultDataFile(const QString& name) {
  return QDir(TLayerDialogEnvironment::Store->GetDefaultDataFolder()).filePath(name);
}

inline QByteArray EncodedLines(const QStringList& lines, TZrTextEncoding encoding, bool mark = false) {
  QByteArray bytes;
  EXPECT_TRUE(ZrEncodeText(lines.join(u"\r\n"_s) + u"\r\n"_s, encoding, bytes).Ok);
  if (mark) bytes.prepend("\xEF\xBB\xBF");
  return bytes;
}

// Makes the dialog the active window with the focus inside it.
inline void ActivateDialog(QWidget& dialog) {
  dialog.activateWindow();
  QApplication::setActiveWindow(&dialog);
  QApplication::processEvents();
}

// With ZR_SCREENSHOT_DIR set, writes the dialog's picture there and holds it on the screen for
// ZR_SCREENSHOT_HOLD_MS (scripts/screenshot.sh).
inline void KeepScreenshot(QWidget& dialog, const QString& name) {
  QApplication::processEvents();
  if (const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !shots.isEmpty()) {
    dialog.grab().save(shots + u'/' + name + u".png"_s);
    QTest::qWait(qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS"));
  }
}

// Types the text into the widget one key press per character (Japanese included, which the
// test library's key clicks do not take).
inline void TypeText(QWidget* widget, const QString& text) {
  for (const QChar ch : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(widget, &release);
  }
}
