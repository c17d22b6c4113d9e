#pragma once
// The viewer's application object: what escapes an event handler is shown in a message box
// and the event loop goes on.

#include <QApplication>

class TLogViewerApplication : public QApplication {
 public:
  TLogViewerApplication(int& argc, char** argv) : QApplication(argc, argv) {}
  bool notify(QObject* receiver, QEvent* event) override;
};

// Shows what escaped a handler: the text of a standard exception, an empty text otherwise.
void ShowEscapedException(const std::exception* error);
