// The launcher: the suite's start (RunSuiteProgram), then Toolhop's setting object, the main
// form and the event loop. The command line is not read.

#include "Suiteprogram.h"
#include "Switchermainfrm.h"
#include "Switchersetting.h"

#include <QApplication>

int main(int argc, char** argv) {
  return RunSuiteProgram(argc, argv, QStringLiteral("toolhop"), [] {
    TSwitcherSetting setting;
    TSwitcherMainForm form(setting);
    form.show();
    return QApplication::exec();
  });
}
