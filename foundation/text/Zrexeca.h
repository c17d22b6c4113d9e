#pragma once
// Opening a file, a document or a program: programs are started directly with an argument
// list (never through a shell), documents and folders are handed to the desktop's opener.
// Part of foundation_gui (the desktop opener needs the GUI application).

#include <QString>
#include <QtGlobal>

// Whether the file is started as a program: a regular file with an execute bit that is an ELF
// binary or a script beginning with "#!". Every other file, execute bit or not (on removable
// media mounted with default options every file has one), is a document.
bool ZrIsStartableProgram(const QString& path);

// Opens `file`. A program (ZrIsStartableProgram, or a program name found on PATH) is started with the
// arguments split from `parameters` (quotes group, no shell expansion); any other existing file
// or folder is opened by the desktop's default application (parameters are then not used).
// When `processHandle` is not null it receives the started program's process id, or 0 when no
// process was started. `properties` asks for a properties view, which this platform lacks: the
// result is then false.
// Returns whether the file was actually started or handed over: false for a missing file, a
// program that cannot start, or a desktop that cannot open it.
bool ShellExecuteFile(QString file, bool properties, qint64* processHandle, const QString* parameters);

// The path ExecManual opens: a bare file name is taken from the program's folder; a name with
// a folder is used as it stands.
QString ManualFilePath(const QString& fileName);
// Opens a manual (a PDF beside the program) with the desktop's opener: no shell, no quoting,
// no message of its own. False when the file is missing or cannot be opened.
bool ExecManual(const QString& fileName);
