// Sharedesk: the application whose event handlers may fail without ending the program, the
// suite's setting store, the message box, the main window and the event loop. Its own setting
// object (ShareManSetting) is built with the library, before this runs. No command line.

#include "Basicboringlogappsetting.h"
#include "Shareddatamanmain.h"
#include "ZrApplication.h"
#include "ZrMessage.h"
#include "ZrMessageBox.h"

#include <exception>

int main(int argc, char* argv[]) {
  TZrApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("sharedesk"));
  InstallWidgetMessageBox();
  try {
    TBoringLogSetting::StaticObject();
    TSharedDataManagerMain form;
    form.show();
    QApplication::exec();
    return 0;
  } catch (const std::exception& error) {
    ShowEscapedException(&error);
  } catch (bool) {  // a reader's false that escaped: shown with an empty text
    ShowEscapedException(nullptr);
  }
  return 0;
}
