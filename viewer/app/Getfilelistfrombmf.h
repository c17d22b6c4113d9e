#pragma once
// The borehole files a project file (".bmf") names.

#include <QString>
#include <QStringList>

// Appends the existing borehole data files of the project's borings, in the project's order,
// and returns true; false when the project cannot be read. The project-file reader comes with
// the management XML, so for now every project counts as unreadable: false, nothing appended.
bool GetFileListFromBmf(const QString& path, QStringList& list);
