#pragma once
// Why a master list file that is there could not be read, in the words a message shows under
// the file's path: the reasons its load put in the error list, else what can be seen of the
// file from here. Shared by the main window's list commands and the move dialog.

#include <QString>
#include <QStringList>

// The reasons the load recorded from error `errorsBefore` on, without the bare statements that
// a list's file "cannot be read" (the message says that already) and without repeats. Where the
// load told no more: not a file, the system's reason it cannot be opened, or, when a fetched
// copy `localCopy` was to be read and is not the file's copy, that the copy could not be made;
// else that the content is corrupt or cut short.
QStringList UnreadListFileReasons(const QString& path, int errorsBefore, const QString& localCopy = QString());
