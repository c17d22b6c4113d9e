#pragma once
// Opening and saving projects (the members of TBedManagerMainForm defined in
// Bedmanagermain_io.cpp): the project to the pages and back, the project file read and
// written, and the file commands Open, Save, Save As and the recent files; and the file
// dialogs' filters and the delivery name test they share; and the project's values pushed into
// its boring documents and pulled back from them.

#include <QString>

class QWidget;
class TBedManagerData;

// The open dialog's filter: project files, the delivery's boring list, every file.
QString BedManagerOpenFilter();
// The save dialog's filter: project files, every file.
QString BedManagerSaveFilter();
// Whether the path's file name is the delivery's boring list "BORING.XML", in any case.
bool IsDeliveryBoringList(const QString& path);
// The StandardCombo item of a guideline's ministry and version; -1 when none fits.
int StandardItemOf(int agencyKind, int version);

// Where a boring's document is: a path naming an existing file as it stands, else a bare file
// name joined to `folder`; `exists` tells whether a file stands there.
QString LocateBoringFile(const QString& stored, const QString& folder, bool& exists);
// Writes the project's survey values, each boring's own values, its serial among all borings,
// its local coordinates and the project's judgement tables into every boring document, reading
// each one that exists first and creating the others. A document that could not be read is left
// alone, the others are still done; one message afterwards names each document not read or not
// written. A document is created only inside `folder` (a missing one outside is skipped and
// named in that message); existing ones outside it are written only after one question that
// lists them. Always true.
bool PushToBoringFiles(QWidget* owner, const TBedManagerData& project, const QString& folder);
// Takes the survey values the project lacks from its boring documents (one message for each value
// that differs from the project's), refreshes each boring from its document's header and takes
// the local coordinate definitions from the first document that has any. Missing documents are
// passed over; one message afterwards names each document that could not be read. Always true.
bool PullFromBoringFiles(TBedManagerData& project, const QString& folder);
