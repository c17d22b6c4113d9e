#pragma once
// The standard hatch set and its three files, all named "default.vbhach" ("default_e.vbhach"
// for English):
//   shipped file   the org folder of the program, installed with it, never written here;
//   standard copy  the default data folder: the latest standard set the user has received;
//   working copy   the data folder: the set the programs load and the user edits.
// A newer shipped file refreshes the standard copy; a standard copy with a higher maker_id is
// merged into the working copy by code (TBoringHachData::LoadStandard). When the data folder is
// the default data folder the two copies are one file: a newer shipped set is then merged into
// it, never copied over it. Copies keep the modification time of their source.

#include "Boringhachdata.h"

#include <QString>

// "default.vbhach" or "default_e.vbhach".
QString StandardHachFileName(bool english);

// Fills the working copy's and the standard copy's paths, creating and refreshing the copies;
// the standard path comes back empty when the working copy was made by this call. False (with a
// message) when there is no set to start from or a file copy fails.
bool GetStandardHachPaths(QString& workingPath, QString& standardPath, bool english, bool force);
// GetStandardHachPaths without the paths.
bool PrepareStandardHachFile(bool english, bool force);

// The merge of one entry list (TBoringHachData::Merge): entries with new codes are appended in
// source order; with replace, the first target entry with the same code becomes a copy of the
// source entry (keeping its own name unless replaceName). Always true.
bool MergeList(TBoringHachList& target, const TBoringHachList& source, bool replace, bool replaceName);
