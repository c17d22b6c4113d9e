#pragma once
// Coreshelf's load and save of a core photo file (.cpd): the ZIP container with the entries
// "version", "data.zvcorepic", the photographs under "org/" and their cut-outs under "cutoff/"
// in document order, and "file_list.json". Stratview and Siteboard read the same files.
//
// A save goes through a temporary "QZ~" file in the target's folder and keeps the previous
// file as ".bak": the target always holds the old or the new document. A photograph's bytes
// are written as they were read or imported while its picture is still the JPEG decoded from
// them; only other pictures (a bitmap or PNG import, a new cut-out) are encoded anew. A load
// reads into a copy of the box set and hands it over only when it succeeded.

#include <QString>

class TCoreImageDepthList;

// Reads the container at the path into the list. False, the list as it was, when the file is
// no readable container or its data document cannot be read; the message of a malformed
// document is that of the document parser. A linked log file missing at its path is looked for
// beside the container ("関連付けされたデータファイルが見つかりません" when it is not there either,
// the link then dropped); pictures that are not listed, not readable or not decodable give
// "いくつかの画像ファイルの読み込みに失敗しました" once and the load still succeeds, each such
// photograph keeping the bytes it read.
bool LoadCoreImageFile(const QString& path, TCoreImageDepthList& list);
// Writes the list as a container at the path; true when the file stands there. Every
// photograph receives its entry name in FileName and missing cut-outs are made (also when the
// save then fails). A failed save leaves the file at the path and its ".bak" as they were;
// `reason`, when given, then receives the second line of the message: the system's reason,
// where it tells one, and the path.
bool SaveCoreImageFile(const QString& path, TCoreImageDepthList& list, QString* reason = nullptr);
