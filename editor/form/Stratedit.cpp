// Stratedit: the suite's start (RunSuiteProgram), then the layer sheet's objects, the main
// window with the files of the command line and the event loop.

#include "BeReplaceDlg.h"
#include "Soileditfrm.h"
#include "Soileditfrm_rocksoilsheet.h"
#include "Suiteprogram.h"

#include <QApplication>

int main(int argc, char* argv[]) {
  return RunSuiteProgram(argc, argv, QStringLiteral("stratedit"), [] {
    TRockSoilSheetObjects rockSoilSheet;  // the layer sheet's objects, made before the window
    TSoilEditForm form(QApplication::arguments().mid(1));
    TBeReplaceDialog replaceDialog;  // kept for the run, like the main window
    form.show();
    QApplication::exec();
    return 0;
  });
}
