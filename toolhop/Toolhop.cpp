// The launcher: the suite's setting store, Toolhop's setting object, the application whose
// event handlers may fail without ending the program, the widget message box, the main form,
// the event loop. The command line is not read.

#include "Basicboringlogappsetting.h"
#include "Switchermainfrm.h"
#include "Switchersetting.h"
#include "ZrApplication.h"
#include "ZrMessage.h"
#include "ZrMessageBox.h"

#include <exception>

int main(int argc, char** argv) {
  TZrApplication application(argc, argv);
  InstallWidgetMessageBox();
  try {
    TBoringLogSetting::StaticObject();
    TSwitcherSetting setting;
    TSwitcherMainForm form(setting);
    form.show();
    return application.exec();
  } catch (const std::exception& error) {
    ShowPlatformMessage(QString::fromLocal8Bit(error.what()), QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
  } catch (bool) {  // a reader's false that escaped: shown with an empty text
    ShowPlatformMessage(QString(), QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
  }
  return 1;
}
