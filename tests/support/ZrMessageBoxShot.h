#pragma once
// Screenshots of a program's own message boxes: the next platform message that `action` shows
// appears as the real widget box, is grabbed into a PNG and closed with its default button.
// A message recorder's hook stands aside meanwhile and is put back afterwards.

#include "ZrMessage.h"
#include "ZrMessageBox.h"

#include <QPushButton>
#include <QApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QString>
#include <QTimer>

#include <functional>

// The text of the box that `action` showed (empty when it showed none).
inline QString ZrGrabMessageBoxOf(const QString& pngPath, const std::function<void()>& action) {
  const TZrMessageHandler hook = SetPlatformMessageHook(nullptr);
  const TZrMessageHandler handler = SetPlatformMessageHandler(nullptr);
  InstallWidgetMessageBox();
  QString text;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&text, &pngPath] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible() || !text.isEmpty()) return;
    text = box->text();
    box->grab().save(pngPath);
    if (QPushButton* button = box->defaultButton()) button->click();
  });
  poll.start();
  action();
  poll.stop();
  SetPlatformMessageHandler(handler);
  SetPlatformMessageHook(hook);
  return text;
}
