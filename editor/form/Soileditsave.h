#pragma once
// Saving the editor's borehole and converting it to another standard or log style. A save
// collects every sheet into a fresh document, runs the checks that would stop a save losing
// data silently or write what the grid does not show (kinds that had entries and have none now,
// layer bottoms out of depth order or else overlapping observation notes, values without a
// judgement table, layer rows without a lower depth, a public file its DTD refuses) and writes
// the container or the public XML of the target version; the saved document never replaces the
// current one, which stays the baseline of the next data-loss check. The members of
// TSoilEditForm named here (SaveDocumentAs, mfSaveClick, mfSaveAsClick, msSelFormatClick) are
// defined in this unit.

#include "Boringlogdata.h"

#include <QString>
#include <QStringList>

#include <cstddef>

class TSoilEditForm;

// One kind the data-loss check compares: the text of its line and the list it counts.
struct TLostDataKind {
  const char16_t* Kind;
  std::size_t (*Count)(const TBoringLogDataLists& lists);
};
// The 36 kinds, in the order their lines are listed.
inline constexpr int kLostDataKindCount = 36;
extern const TLostDataKind kLostDataKinds[kLostDataKindCount];

// Appends "<kind>のデータが無くなっています" when the kind had entries (before above 0) and has
// none now (after 0).
void AddLostDataMessage(std::size_t before, std::size_t after, QStringList& lines, const QString& kind);

// Collects the sheets into `document` (forced, so the form becomes modified) and compares it with
// the form's current document; lost kinds are shown in the data-loss dialog. False stops the save
// (the dialog was shown and the user did not save anyway); true sets `target` to the settings'
// version and agency.
bool CheckDataDisappearance(TSoilEditForm& form, TBoringLogData& document, TBoringVersion& target);

// False when two observation notes overlap (ranges that only touch do not) and the user chose to
// stop the save; true otherwise. Only the first overlapping pair is asked about.
bool CheckObservationOverlap(TSoilEditForm& form, const TBoringLogData& document);

// True when a layer of the collected document ends above a layer listed before it (layers
// without a depth left aside). The file holds the layers in depth order, so the save asks
// instead of the questions about the articles, which such a grid turns upside down.
bool LayerBottomsOutOfOrder(const TBoringLogData& document);

// True when a layer the layer section would hold (PrepareLayerList) has no rock-class list: the
// public 3.00 and 4.00 forms then write it without the rock group their DTDs require.
bool HasLayerWithoutRockGroup(const TBoringLogData& document);

// The header fields a change of target clears: the agency's four fields when the agency changes;
// codes the older versions do not know when going from 400 or higher to 300 or lower; the TECRIS
// code when going from 300 or lower to 400 or higher.
void ConvertHeaderToTarget(TBoringLogInfo& info, int currentVersion, int currentAgency, int chosenVersion,
                           int chosenAgency);

// The question before a change of target: the fixed warning, then the fields of `info` that hold
// a value and will be cleared (by the conversion above, or because the basic information page
// does not keep them below version 4.00), and, when the geodetic system falls back to JGD2000,
// that the latitude and longitude are kept as they are, not converted to the other datum.
QString ConversionQuestion(const TBoringLogInfo& info, int currentVersion, int currentAgency, int chosenVersion,
                           int chosenAgency);
