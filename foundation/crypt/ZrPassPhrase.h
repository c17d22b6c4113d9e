#pragma once
// The one place the pass phrases of the enciphered files come from: a value per file kind,
// read from the user's registry key "\Software\VarenSoftware\Drillsuite\PassPhrase" (a string
// value named after the kind) and otherwise the value the stored files were made with.
// Pass phrases are never logged, shown or written anywhere by this unit.

#include <QString>

#include <functional>

class TZrCrypt;

enum class TZrPassPhraseKind {
  EngineerList,     // the engineer master list (GEV_Engineers.dat)
  AgencyCodeTable,  // the ordering-agency code tables (MlitTecris0.dat and the others)
  RockFormData,     // the rock form reference file (RockFormData.dat)
};

// The registry key and the value name of a kind.
QString ZrPassPhraseKey();
QString ZrPassPhraseValueName(TZrPassPhraseKind kind);

// The pass phrase for a kind: the override when one is set and not empty, else the default.
QString ZrPassPhrase(TZrPassPhraseKind kind);

// Derives the key for a kind with the algorithm values every enciphered file uses.
bool ZrDeriveFileKey(TZrCrypt& crypt, TZrPassPhraseKind kind);

// Where overrides come from; by default the registry value above. A source returns true and
// sets the text when it has a value. Returns the previous source; an empty source restores the
// registry.
using TZrPassPhraseSource = std::function<bool(TZrPassPhraseKind kind, QString& passPhrase)>;
TZrPassPhraseSource SetPassPhraseSource(TZrPassPhraseSource source);
