#include "ZrApplication.h"

#include "ZrMessage.h"

#include <QLibraryInfo>

#include <exception>

bool InstallQtJapaneseTexts(QTranslator& translator, const QString& folder) {
  // Every text of our own is Japanese, so the user's locale does not choose the catalogue.
  if (!translator.load(QStringLiteral("qtbase_ja"), folder)) return false;
  return QCoreApplication::installTranslator(&translator);
}

TZrApplication::TZrApplication(int& argc, char** argv) : QApplication(argc, argv) {
  InstallQtJapaneseTexts(FQtTexts, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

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
