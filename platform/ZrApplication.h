#pragma once
// The application object of every program: what escapes an event handler is shown in a message
// box (through ShowPlatformMessage, so tests answer it) and the event loop goes on.

#include <QApplication>

#include <exception>

class TZrApplication : public QApplication {
 public:
  TZrApplication(int& argc, char** argv) : QApplication(argc, argv) {}
  bool notify(QObject* receiver, QEvent* event) override;
};

// Shows what escaped a handler: the text of a standard exception, an empty text otherwise.
void ShowEscapedException(const std::exception* error);
