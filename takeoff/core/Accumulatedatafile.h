#pragma once
// The records of a take-off file: the array "datas", one object per take-off record, and the
// text forms its values take there. Depths are written in the TDepth text form (centimetres
// cut toward zero, "" without value), codes in the TTaggedInt form (tag 0 when read back), the
// stamp as "yyyy/mm/dd" and "hh-nn-ss". A sub-layer's thickness is never read: it is computed
// along the array from the layer's top.

#include <QString>

#include <vector>

#include "Accumulatedata.h"

class TZrJsonArray;

// The file name of a stored path: what follows the last "/", "\" or ":" (paths saved on
// Windows hold "C:\...").
QString AccumulateFileNamePart(const QString& path);

// Replaces datas by the records of the array, each record's lists sorted. Without an array
// datas stays as it is. A record without "org_file" is shown once
// ("ファイル名が指定されていないデータがあります") and left out; a source file that exists neither
// at its path nor beside the take-off file (folder) keeps its path. A sub-layer's share of its
// first class ("type1_per") below 0 reads as 100: the warning list gets, once per record, the
// reason with the first such value, the file read (source) and the record's boring
// ("reason: source (ボーリング boring)"), for the window to tell once the file is read. False,
// datas unchanged, when a member has a kind the typed reads cannot convert.
bool ReadAccumulateDatas(std::vector<TAccumulateData>& datas, const TZrJsonArray* array,
                         const QString& folder, const QString& source);
// Sorts every record in place, then appends one object per record to the array.
bool WriteAccumulateDatas(std::vector<TAccumulateData>& datas, TZrJsonArray& array);
