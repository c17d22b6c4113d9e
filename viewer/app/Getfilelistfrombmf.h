#pragma once
// The borehole files a project file (".bmf") names.

#include <QString>
#include <QStringList>

// Reads the project and appends the borehole data file of each of its borings that exists
// (moved files are found beside the project), in the project's order; true. False when the
// project cannot be read; nothing is appended then.
bool GetFileListFromBmf(const QString& path, QStringList& list);
