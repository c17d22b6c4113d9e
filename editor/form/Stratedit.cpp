// Stratedit: the suite's start (RunSuiteProgram), then the main window with the files of the
// command line and the event loop.

#include "BeReplaceDlg.h"
#include "Soileditfrm.h"
#include "Suiteprogram.h"

#include <QApplication>

int main(int argc, char* argv[]) {
  return RunSuiteProgram(argc, argv, QStringLiteral("stratedit"), [] {
    TSoilEditForm form(QApplication::arguments().mid(1));
    TBeReplaceDialog replaceDialog;  // kept for the run, like the main window
    form.show();
    QApplication::exec();
    return 0;
  });
}
