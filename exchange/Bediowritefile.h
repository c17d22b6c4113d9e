#pragma once
// Writing a borehole document at document level: the public exchange XML of a chosen version
// and agency into a plain ".xml" file (Shift_JIS), the extended form as a new generation of a
// document container (every other extension), or the extended form as one UTF-16 text for the
// programs that pass a borehole on (preview, site reports).
//
// The writers change the borehole they are given (layer classifications for the older public
// versions, grid-square codes, list order): callers pass a copy of their working data.

#include <QString>

#include <cstdint>

#include "Boringlogdata.h"

class TZrXmlNode;

// The editor's writer state blocks. Only a block of format 100 that is a TBedState100 carries
// the flag the header writer uses.
class TBasicBedState {
 public:
  explicit TBasicBedState(std::int32_t formatNumber = 0) : FormatNumber(formatNumber) {}
  virtual ~TBasicBedState();

  std::int32_t FormatNumber;
};

class TBedState100 : public TBasicBedState {
 public:
  TBedState100() : TBasicBedState(100) {}
  ~TBedState100() override;

  bool DebugFile = false;     // the editor saves to a ".bdfdbg" path; not used by the writers
  bool LeadingZeros = false;  // degrees, minutes and seconds of the first position with zeros
};

// The leading-zeros flag of a state block (false without one, or for another format or class).
bool BedStateLeadingZeros(const TBasicBedState* state);

// Builds the node tree of either form into an empty document node. Always true.
bool BuildBedDocument(TZrXmlNode& document, TBoringLogData& data, const TBoringVersion& target, bool extended);
// The same with the degree-padding flag of the header writer.
bool BuildBedDocument(TZrXmlNode& document, TBoringLogData& data, const TBoringVersion& target, bool extended,
                      bool leadingZeros);
// Saves the borehole: public XML at exactly the path given when its extension is ".xml" in any
// letter case, otherwise a new generation of the container at the path. True when committed.
// `keepBackup` as for SaveBedXml.
bool WriteBedFile(const QString& path, TBoringLogData& data, const TBoringVersion& target,
                  const TBasicBedState* state, bool keepBackup = true);
// Stores a built tree: into the container, or as a plain file in the tree's encoding, through
// the safe save (the previous file becomes its ".bak"). A container that cannot take the
// generation adds its reason to the error list. With `keepBackup` off the plain file is saved
// without a ".bak", and a ".bak" an earlier save left beside it is removed once the new file is
// committed (files that hold nothing but what they were made from, such as a delivery folder's).
bool SaveBedXml(const QString& path, TZrXmlNode& document, bool shortEmpty, bool intoContainer,
                bool keepBackup = true);
// The extended form as text, empty elements self-closing. Always true.
bool WriteBedText(QString& text, TBoringLogData& data, const TBoringVersion& target);

// The DTD file name of a target without ".DTD": BED0400, BED0201N, ZRBED0100.
QString BedDtdName(const TBoringVersion& target, bool extended);
// The agency text of an extended root ("Mlit" for codes outside the table).
QString BedAgencyText(int agency);
