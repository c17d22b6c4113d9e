#pragma once
// The start of a program of the suite, written once: the application whose event handlers may
// fail without ending the program, the program's name, the widget message box, the suite's
// setting store, then the program's own part (its main window and the event loop). What
// escapes the program's part is shown in a message box.

#include <QString>

#include <functional>

// Runs the program; `run` builds the main window, runs the event loop and gives the exit code.
// 1 when something escaped `run`.
int RunSuiteProgram(int& argc, char** argv, const QString& name, const std::function<int()>& run);
