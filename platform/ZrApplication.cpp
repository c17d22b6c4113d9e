#include "ZrApplication.h"

#include "ZrMessage.h"

#include <exception>

void ShowEscapedException(const std::exception* error) {
  ShowPlatformMessage(error ? QString::fromLocal8Bit(error->what()) : QString(), QString(), TZrMsgButtons::Ok,
                      TZrMsgIcon::Error);
}

bool TZrApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ShowEscapedException(&error);
  } catch (bool) {  // a reader's false that escaped its reader
    ShowEscapedException(nullptr);
  }
  return false;
}
