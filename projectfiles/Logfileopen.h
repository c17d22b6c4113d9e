#pragma once
// How the programs that show borehole logs open the files a user names: the kinds of file they
// take, a project standing for its borings, and one log read by its extension with one message
// of the program's own when it fails. Stratview, Quicklog and Wellgauge open their logs so.

#include <QString>
#include <QStringList>

class TBoringLogData;

// True for a name with the extension ".bdf", ".xml", ".srd" or ".bmf" in any letter case.
bool IsLogFileName(const QString& path);

// The borehole files path stands for: the existing borings of a ".bmf" project (none when the
// project cannot be read), any other path itself.
QStringList LogFilesOf(const QString& path);

// Reads the log at path into data: a ".srd" site report through the site-report library, any
// other file through the exchange reader (a ".bdf" container or exchange XML). The error list
// is cleared first and the readers show nothing; a failed read shows one warning, "<path>の読み
// 込みか変換に失敗しました" for a site report, else "<path>の読み込みに失敗しました" with the
// reader's first reason on a second line. False when the read failed.
bool ReadLogFileWithMessage(const QString& path, TBoringLogData& data);
