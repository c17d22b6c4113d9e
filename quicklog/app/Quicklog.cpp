// Quicklog: the application whose event handlers may fail without ending the program, the
// setting stores, the message box, the main form and the event loop.

#include "Basicboringlogappsetting.h"
#include "Sborlogeditormain.h"
#include "Simpleboringlogsetting.h"
#include "ZrApplication.h"
#include "ZrMessage.h"
#include "ZrMessageBox.h"

#include <exception>

int main(int argc, char* argv[]) {
  TZrApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("quicklog"));
  InstallWidgetMessageBox();
  try {
    TBoringLogSetting::StaticObject();
    TSimpleBoringLogSetting::StaticObject();
    quicklog::TSBorLogEditorMainForm form(QApplication::arguments().mid(1));
    form.show();
    return QApplication::exec();
  } catch (const std::exception& error) {
    ShowPlatformMessage(QString::fromLocal8Bit(error.what()), QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
  } catch (bool) {  // a reader's false that escaped: shown with an empty text
    ShowPlatformMessage(QString(), QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
  }
  return 1;
}
