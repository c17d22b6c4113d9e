// What a window's command handler may throw, checked the same way in every program: the
// program's application object shows it once in an error box, and the window stays up and
// runs the same command again as usual.
#pragma once

#include "ZrMessage.h"

#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

// `thrower` is what the command's dialog hook calls while it is set, `choose` delivers the
// command as the event loop does, `calls` counts the hook's calls; `message` is the text of
// the standard exception thrown.
inline void ZrExpectHandlerThrowsShownAndWindowGoesOn(std::function<void()>& thrower,
                                                      const std::function<void()>& choose, const int& calls,
                                                      const QWidget& window, const QString& message) {
  struct TCase {
    const char* what;
    std::function<void()> thrower;
    QString text;
  } cases[] = {
      {"a standard exception", [message] { throw std::runtime_error(message.toStdString()); }, message},
      {"a value type's false", [] { throw false; }, QString()},
  };
  for (const TCase& c : cases) {
    TZrMessageRecorder messages;
    thrower = c.thrower;
    const int callsBefore = calls;
    choose();
    ASSERT_EQ(calls, callsBefore + 1) << c.what;
    ASSERT_EQ(messages.Count(), 1) << c.what;
    EXPECT_EQ(messages.Messages()[0].Text, c.text) << c.what;
    EXPECT_EQ(messages.Messages()[0].Icon, TZrMsgIcon::Error) << c.what;
    EXPECT_EQ(messages.Messages()[0].Buttons, TZrMsgButtons::Ok) << c.what;

    // The window is still up and its next command runs as usual, with no further message.
    thrower = nullptr;
    choose();
    EXPECT_EQ(calls, callsBefore + 2) << c.what;
    EXPECT_EQ(messages.Count(), 1) << c.what;
    EXPECT_TRUE(window.isVisible()) << c.what;
  }
}
