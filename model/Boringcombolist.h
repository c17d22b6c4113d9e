#pragma once
// The choice lists of the coded header fields (the position in a list is what the editor maps
// to the stored code), and the editable choice lists kept as text files in the data folder.

#include <QString>
#include <QStringList>

// Each Set function clears the list, then adds its entries in order. `version` is the format
// version times 100, `agency` the agency variant (TBoringVersion).
void SetObjectivesItems(int version, int agency, QStringList& list);
void SetTargetItems(int version, int agency, QStringList& list);
void SetGeodeticSystemItems(int version, int agency, QStringList& list);
void SetAcquisitionMethodItems(int version, int agency, QStringList& list);
void SetAccuracyItems(QStringList& list);
void SetDrillingMethodItems(QStringList& list);
void SetSPTMethodItems(QStringList& list);
void SetSPTRecordItems(QStringList& list);
void SetOarTypeItems(QStringList& list);
// The log styles of a format version: five above 399, else three; `agency` is not used.
void FillLogStyleList(int version, int agency, QStringList& list);

// Loads the list file `name` (which may hold a sub-folder, "DirIvazav\density.dat") from the
// personal data folder; when only the default data folder holds it, copies it to the personal
// folder first and loads the copy. False with the list unchanged when neither holds it, or when
// the file cannot be copied or read (then with a record in the error list).
//
// File form: one entry a line; a byte-order mark gives the encoding, else CP932.
bool LoadComboListFile(const QString& name, QStringList& list);
// Writes the list to `name` in the personal data folder through the safe save, one entry a
// line with CR LF, in the encoding of the file it replaces (CP932 for a new file; UTF-8 with a
// byte-order mark when an entry has a character CP932 lacks). False, with a record in the error
// list, when the save fails.
bool SaveComboListFile(const QString& name, const QStringList& list);
