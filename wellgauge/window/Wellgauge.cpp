// Wellgauge: the application whose event handlers may fail without ending the program, the
// setting stores, the message box, the main form and the event loop.

#include "Basicboringlogappsetting.h"
#include "Groundwaterlogsetting.h"
#include "Wellgaugemain.h"
#include "ZrApplication.h"
#include "ZrMessage.h"
#include "ZrMessageBox.h"

#include <exception>

int main(int argc, char* argv[]) {
  TZrApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("wellgauge"));
  InstallWidgetMessageBox();
  try {
    TBoringLogSetting::StaticObject();
    wellgauge::TGroundwaterLogSetting::StaticObject();
    wellgauge::TGWLogEditorMainForm form(QApplication::arguments().mid(1));
    form.show();
    return QApplication::exec();
  } catch (const std::exception& error) {
    ShowEscapedException(&error);
  } catch (bool) {  // a reader's false that escaped: shown with an empty text
    ShowEscapedException(nullptr);
  }
  return 1;
}
