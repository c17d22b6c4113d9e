// Siteboard: the suite's start (RunSuiteProgram), then the main window with the files of the
// command line and the event loop.

#include "Bedmanagermain.h"
#include "Suiteprogram.h"

#include <QApplication>

int main(int argc, char* argv[]) {
  return RunSuiteProgram(argc, argv, QStringLiteral("siteboard"), [] {
    TBedManagerMainForm form(QApplication::arguments().mid(1));
    form.show();
    QApplication::exec();
    return 0;
  });
}
