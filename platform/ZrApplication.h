#pragma once
// The application object of every program: what escapes an event handler is shown in a message
// box (through ShowPlatformMessage, so tests answer it) and the event loop goes on. Before the
// first window it installs Qt's own Japanese texts, so the standard file, folder, colour and
// print dialogs and the standard buttons of message boxes speak the language of our captions.

#include <QApplication>
#include <QTranslator>

#include <exception>

class TZrApplication : public QApplication {
 public:
  TZrApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;

 private:
  QTranslator FQtTexts;  // Qt's Japanese catalogue; stays empty when it is not installed
};

// Loads Qt's Japanese catalogue ("qtbase_ja") from folder into translator and installs it in
// the running application. False, with nothing installed, when the catalogue is missing or
// unreadable: the standard dialogs then stay in English, which is no reason to stop a program.
bool InstallQtJapaneseTexts(QTranslator& translator, const QString& folder);

// Shows what escaped a handler: the text of a standard exception, an empty text otherwise.
void ShowEscapedException(const std::exception* error);
