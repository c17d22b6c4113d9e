#include "Suiteprogram.h"

#include "Basicboringlogappsetting.h"
#include "ZrApplication.h"
#include "ZrMessage.h"
#include "ZrMessageBox.h"

#include <exception>

int RunSuiteProgram(int& argc, char** argv, const QString& name, const std::function<int()>& run) {
  TZrApplication application(argc, argv);
  QApplication::setApplicationName(name);
  InstallWidgetMessageBox();
  try {
    TBoringLogSetting::StaticObject();
    return run();
  } catch (const std::exception& error) {
    ShowEscapedException(&error);
  } catch (bool) {  // a reader's false that escaped: shown with an empty text
    ShowEscapedException(nullptr);
  }
  return 1;
}
