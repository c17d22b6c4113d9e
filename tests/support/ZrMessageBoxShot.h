#pragma once
// Screenshots of a program's own message boxes: the next platform message that `action` shows
// appears as the real widget box, is grabbed into a PNG and closed with its default button.
// A message recorder's hook stands aside meanwhile and is put back afterwards.

#include "ZrMessage.h"
#include "ZrMessageBox.h"

#include <QPushButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QString>
#include <QTimer>

#include <functional>

// Runs `action`; the next platform message it shows appears as the real widget box, is handed
// to `inspect` while on the screen and is then closed with its default button.
inline void ZrInspectMessageBoxOf(const std::function<void()>& action, const std::function<void(QDialog&)>& inspect) {
  const TZrMessageHandler hook = SetPlatformMessageHook(nullptr);
  const TZrMessageHandler handler = SetPlatformMessageHandler(nullptr);
  InstallWidgetMessageBox();
  bool seen = false;
  QWidget* before = QApplication::activeModalWidget();
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (box == nullptr || box == before || !box->isVisible() || seen) return;
    seen = true;
    inspect(*box);
    for (QPushButton* button : box->findChildren<QPushButton*>())
      if (button->isDefault()) {
        button->click();
        break;
      }
  });
  poll.start();
  action();
  poll.stop();
  SetPlatformMessageHandler(handler);
  SetPlatformMessageHook(hook);
}

// The text of a shown box: a plain box's text, or the head of a tall one, a blank line and its
// scrolling list.
inline QString ZrShownMessageBoxText(QDialog& box) {
  if (auto* plain = qobject_cast<QMessageBox*>(&box)) return plain->text();
  QString text;
  for (const QLabel* label : box.findChildren<QLabel*>()) text += label->text();
  if (const auto* details = box.findChild<QPlainTextEdit*>()) text += QStringLiteral("\n\n") + details->toPlainText();
  return text;
}

// The text of the box that `action` showed (empty when it showed none).
inline QString ZrGrabMessageBoxOf(const QString& pngPath, const std::function<void()>& action) {
  QString text;
  ZrInspectMessageBoxOf(action, [&text, &pngPath](QDialog& box) {
    text = ZrShownMessageBoxText(box);
    box.grab().save(pngPath);
  });
  return text;
}
