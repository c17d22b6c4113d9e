// Coreshelf: the suite's start (RunSuiteProgram) with Coreshelf's name split as the process's
// splitter, then the main window with the command line and the event loop. What escapes is
// shown in a message box and the program still ends with 0.

#include "Coreimagemanagerbuilds.h"
#include "Coreimagemanagermain.h"
#include "Rocksoilnameanalysis.h"
#include "Suiteprogram.h"

#include <QApplication>

int main(int argc, char* argv[]) {
  RunSuiteProgram(argc, argv, QStringLiteral("coreshelf"), [] {
    SetRockSoilNameSplitter(&coreshelf::SplitRockSoilName);
    TCoreImageManagerSetting::Instance();
    TCoreImageManagerMainForm form(QApplication::arguments().mid(1));
    form.show();
    QApplication::exec();
    return 0;
  });
  return 0;
}
