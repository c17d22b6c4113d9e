#pragma once
// The ordering-agency code tables that come with the program: one enciphered JSON file per
// ministry and code edition ("MlitTecris0.dat" to "MlitTecris2.dat", "MaffTecris0.dat"),
// installed from the org folder into the default data folder on first use and read into a
// TTecrisAgencyBranch root. The picker shows "発注機関コードの対応データが読み込めませんでした"
// when a load gives false.
//
// A file is RC4 over the whole JSON text (UTF-8 unless a byte-order mark says otherwise) under
// the agency-code pass phrase. Its top-level array "tecris" holds the nodes below the root:
// objects with "has_child" (true for a branch), "childs" (a branch's nodes), "name", and for
// an agency "full_name" and "code" (a text or an integer; "0" when absent).

#include <QString>

#include <cstdint>

class TTecrisAgencyBranch;
class TZrJsonObject;

// The target agency codes of the extended exchange format's root attribute "agency".
inline constexpr std::int32_t kTecrisAgencyBoth = 1;   // "MlitAndMoA"
inline constexpr std::int32_t kTecrisAgencyMlit = 2;   // "Mlit"
inline constexpr std::int32_t kTecrisAgencyMaff = 3;   // "MoA"

// The file name of a table ("MlitTecris1.dat"); empty for an agency without tables (anything
// but 1, 2 and 3). The land ministry's editions: 0 up to version 399, from 400 on 1, or 2 for
// the newest edition; the agriculture ministry has the one table 0.
QString TecrisFileName(std::int32_t agency, std::int32_t version, bool newestEdition);

// Fills the root's children from the table of the agency, exchange version and edition. The
// file is taken from the org folder when the default data folder does not have it yet. False,
// no file touched, for an agency without tables; false with an error record when the file is
// missing, unreadable or not a code table (see ReadTecrisFile).
bool LoadTecrisAgencyTree(std::int32_t agency, std::int32_t version, bool newestEdition, TTecrisAgencyBranch& root);

// Replaces the root's children with the nodes of the file: plain JSON for the extension
// ".json" (any case), otherwise enciphered. False, root untouched, for a missing, empty or
// unreadable file, a text that is not a JSON object or no "tecris" array; false for an
// element that is not an object, a branch without "childs" or a code that is not an integer,
// the nodes before it staying in the root. Every failure adds an error record; nothing is
// thrown.
bool ReadTecrisFile(const QString& path, TTecrisAgencyBranch& root);

// Builds one node (a branch with its subtree) and appends it to the parent; false, parent
// unchanged, for a branch without "childs", an element of "childs" that is not an object or
// a code that is not an integer (this one with an error record naming the node and the code).
// A member of the wrong kind raises the JSON model's error (ReadTecrisFile catches it).
bool ReadTecrisNode(const TZrJsonObject& node, TTecrisAgencyBranch& parent);
