// Sharedesk: the suite's start (RunSuiteProgram), then the main window and the event loop. Its
// own setting object (ShareManSetting) is built with the library, before this runs. No command
// line.

#include "Shareddatamanmain.h"
#include "Suiteprogram.h"

#include <QApplication>

int main(int argc, char* argv[]) {
  return RunSuiteProgram(argc, argv, QStringLiteral("sharedesk"), [] {
    TSharedDataManagerMain form;
    form.show();
    QApplication::exec();
    return 0;
  });
}
