#pragma once
// Writing the descriptive sections of コア情報: colour tones (色調, two forms), observation
// remarks (観察記事) and their frame lines (観察記事枠線), geological ages (地質時代),
// formations (地層岩体区分, 地層区分 in 1.10) and remarks (備考). The free information is
// written by the frame itself, last.
//
// The writers that sort their list do it in place, in the document.

#include <QString>

#include "Bediowritedata.h"

class TZrXmlNode;

// Colour list as the caller sorted it.
bool WriteColourTones110(TBedSectionContext& context, TZrXmlNode* data);
bool WriteColourTones(TBedSectionContext& context, TZrXmlNode* data);
bool WriteObservationRemarks(TBedSectionContext& context, TZrXmlNode* data);
bool WriteObservationFrameLines(TBedSectionContext& context, TZrXmlNode* data);
bool WriteGeologicalAges(TBedSectionContext& context, TZrXmlNode* data);
bool WriteFormations(TBedSectionContext& context, TZrXmlNode* data);
bool WriteRemarks(TBedSectionContext& context, TZrXmlNode* data);

// The eight-digit colour-tone code of format 1.10: the numbers of the first four characters
// of the colour text, two digits each (a character outside the colour table adds nothing).
std::int32_t ColourToneCode110(const QString& text);
