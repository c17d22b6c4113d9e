#pragma once
// Opening and saving projects (the members of TBedManagerMainForm defined in
// Bedmanagermain_io.cpp): the project to the pages and back, the project file read and
// written, and the file commands Open, Save, Save As and the recent files; and the file
// dialogs' filters and the delivery name test they share.

#include <QString>

// The open dialog's filter: project files, the delivery's boring list, every file.
QString BedManagerOpenFilter();
// The save dialog's filter: project files, every file.
QString BedManagerSaveFilter();
// Whether the path's file name is the delivery's boring list "BORING.XML", in any case.
bool IsDeliveryBoringList(const QString& path);
// The StandardCombo item of a guideline's ministry and version; -1 when none fits.
int StandardItemOf(int agencyKind, int version);
