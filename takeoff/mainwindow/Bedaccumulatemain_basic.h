#pragma once
// The basic data of the current boring above the layer sheet: survey location, drilling angle,
// scaffold kind and take-off class, filled from and written back into the boring's record, the
// scaffold list refilled from the document. Undo of the boxes is the edit actions' on the
// window's box history; leaving a box that changed marks the document.

#include <QString>

#include <cstdint>
#include <optional>

namespace stratsum {

class TBedAccumulateForm;

// Builds the panel's labels and boxes into BoringDataPanel with their handlers.
void BuildBasicDataPanel(TBedAccumulateForm& form);
// The boxes from CurrentData; empty boxes and no selection without a current boring.
void ShowBasicData(TBedAccumulateForm& form);
// The boxes into CurrentData; nothing without a current boring.
void StoreBasicData(TBedAccumulateForm& form);
// The scaffold list becomes the document's scaffold names; a text that is none of them goes.
void UpdateBaseCombo(TBedAccumulateForm& form);
// The whole text as a decimal 32-bit integer (an optional minus sign, digits); none otherwise.
std::optional<std::int32_t> AngleTextToInt(const QString& text);

}  // namespace stratsum
