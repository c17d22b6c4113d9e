#pragma once
// Typing into a widget as the user does, for the window tests.

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QTest>
#include <QWidget>

// Types the text key by key; characters beyond ASCII, which the test keyboard has no keys for,
// go in as input-method text would.
inline void ZrTypeText(QWidget* widget, const QString& text) {
  for (QChar c : text) {
    if (c.unicode() < 0x80) {
      QTest::keyClicks(widget, QString(c));
    } else {
      QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(widget, &key);
    }
  }
}
