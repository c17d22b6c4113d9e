#pragma once
// Reading the descriptive sections of コア情報: colour tones (色調, two forms), observation
// remarks (観察記事) and their frame lines (観察記事枠線), geological ages (地質時代),
// formations (地層岩体区分, 地層区分 in 1.10), remarks (備考) and free information (フリー情報).
//
// A section element that lacks a required child is reported ("<child>は必須です") and passed
// over; the following elements are still read. Such a reader then gives false, otherwise true.

#include "Bedioreaddata.h"

bool ReadColourTones110(TBedSectionContext& context, TBorElementReader& data);         // 色調, 1.10
bool ReadColourTones(TBedSectionContext& context, TBorElementReader& data);            // 色調
bool ReadObservationRemarks(TBedSectionContext& context, TBorElementReader& data);     // 観察記事
bool ReadObservationFrameLines(TBedSectionContext& context, TBorElementReader& data);  // 観察記事枠線
bool ReadGeologicalAges(TBedSectionContext& context, TBorElementReader& data);         // 地質時代
bool ReadFormations(TBedSectionContext& context, TBorElementReader& data);             // 地層岩体区分
bool ReadRemarks(TBedSectionContext& context, TBorElementReader& data);                // 備考
bool ReadFreeInfo(TBedSectionContext& context, TBorElementReader& data);               // フリー情報
