// Stratedit: the application whose event handlers may fail without ending the program, the
// suite's setting store, the message box, the main window and the event loop.

#include "BeReplaceDlg.h"
#include "Basicboringlogappsetting.h"
#include "Soileditfrm.h"
#include "Soileditfrm_rocksoilsheet.h"
#include "ZrApplication.h"
#include "ZrMessage.h"
#include "ZrMessageBox.h"

#include <exception>

int main(int argc, char* argv[]) {
  TZrApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("stratedit"));
  InstallWidgetMessageBox();
  try {
    TBoringLogSetting::StaticObject();
    TRockSoilSheetObjects rockSoilSheet;  // the layer sheet's objects, made before the window
    TSoilEditForm form(QApplication::arguments().mid(1));
    TBeReplaceDialog replaceDialog;  // kept for the run, like the main window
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
