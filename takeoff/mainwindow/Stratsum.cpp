// Stratsum: the application whose event handlers may fail without ending the program, the
// setting store, the message box, the main form and the event loop.

#include "Basicboringlogappsetting.h"
#include "Bedaccumulatemain.h"
#include "ZrApplication.h"
#include "ZrMessage.h"
#include "ZrMessageBox.h"

#include <exception>

int main(int argc, char* argv[]) {
  TZrApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("stratsum"));
  InstallWidgetMessageBox();
  try {
    TBoringLogSetting::StaticObject();
    stratsum::TBedAccumulateForm form(QApplication::arguments().mid(1));
    form.show();
    QApplication::exec();
    return 0;
  } catch (const std::exception& error) {
    ShowPlatformMessage(QString::fromLocal8Bit(error.what()), QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
  } catch (bool) {  // a reader's false that escaped: shown with an empty text
    ShowPlatformMessage(QString(), QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
  }
  return 0;
}
