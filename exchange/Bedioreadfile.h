#pragma once
// Reading a borehole document at document level: a plain exchange XML file (extension ".xml"
// in any letter case) or the newest generation of a document container (any other
// extension), a parsed node tree, or exchange XML held in a text. The reader recognises the
// form (public, or the suite's extended form by the root's expand="true"), the format version
// and the agency, reads the header and the data sections, and in the extended form the core
// photo data file and the add-on data.
//
// Every failure ends in false; the document-level messages go through ShowErrorMessage (into
// the error list when messages are switched off), the findings inside the header and the data
// sections into the error lists, and why a container was refused (its form, a damaged
// generation, one that inflates past the XML input bound) into the error list only. A failed
// read leaves the caller's document as it was.

#include <QString>

#include "Boringlogdata.h"

class TZrXmlNode;

// Loads the file into the document node and checks its prolog. fromContainer is false for a
// ".xml" file and true once a container was opened.
bool LoadBedXml(const QString& path, TZrXmlNode& document, bool& fromContainer);
// Reads the whole file, or with headerOnly its header and version only.
bool ReadBedFile(const QString& path, TBoringLogData& data, bool headerOnly);
// The same over a tree the caller parsed; extended reports the form.
bool ReadBedDocument(TZrXmlNode& document, TBoringLogData& data, bool headerOnly, bool& extended);
// Parses the text (held as UTF-16) and reads the whole document from it.
bool ReadBedText(const QString& text, TBoringLogData& data);

// The agency code of an extended root's agency text ("MlitAndMoA", "Mlit", "MoA", "Program",
// "Other", compared exactly), -1 for any other text.
int BedAgencyFromText(const QString& text);
// Where the core photo data file of a document read from `documentPath` is: the stored name
// when a regular file stands there, else the document's folder joined with the stored name's
// last part (split at "/" or "\"); empty when neither is a regular file. A stored name that
// begins with "\\" (a network path) is never looked at itself.
QString LocateCoreDataFile(const QString& storedName, const QString& documentPath);
