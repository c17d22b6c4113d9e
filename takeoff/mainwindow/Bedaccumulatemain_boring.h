#pragma once
// The hole panels of Stratsum's main window (`BoringsPanel`): one panel per hole of the current
// boring, the pilot hole's `PilotGroup` ("本孔") on the left and the further holes' ("別孔1",
// "別孔2", ...) side by side in `OthersScrollBox`, with `AddOtherButton` at the right edge.
// A panel holds the core mode (all-core or non-core), a sheet of diameter sections (bottom
// depth in metres, diameter in millimetres, one empty input row below the last) and the
// hole's bottom depth; the further panels also their delete button.
//
// Controls of a panel are found by name: the prefix "Pilot", or "Other" and the hole number,
// followed by the role ("Group", "InfoPanel", "AllCoreRadio", "NoneCoreRadio",
// "PoreSizeSheet", "BottomPanel", "LengthLabel", "LengthBox", "DeleteButton"); each carries its
// hole number as its control Tag (0 for the pilot panel). The further panels are the group
// boxes inside `OthersScrollBox`, in hole order: the first is the designed `Other1Group`, the
// others are built at run time by the same builder and live until the next boring is shown or
// a deletion frees them. Every sheet's grid Tag holds its undo set: the pilot's lives for the
// run, the further ones' form `OtherPoreSizeUndoSets`, position i serving panel i + 1.
//
// The panels hold the holes between `ShowBoringHoles` and `StoreBoringHoles`; the take-off
// record changes only in the latter. Length of a stored hole: the depth of its last diameter
// row; a hole without rows is stored without a length (shown "m").

#include <QList>
#include <QString>

#include <memory>
#include <vector>

class QGroupBox;
class QLabel;
class QRadioButton;
class QWidget;
class TAccumulateBoring;
class TAccumulateData;
class TAdvStringGrid;
class TVarenAdvStringGridUndoSet;

namespace stratsum {

class TBedAccumulateForm;

// Builds the pilot panel, `OthersScrollBox` with `Other1Group` (hidden) and `AddOtherButton`
// in `BoringsPanel`; once, when the window is built.
void SetUpBoringHoles(TBedAccumulateForm* form);

// Fills the panels from the boring's holes (the pilot hole first); without data the pilot sheet
// gets one empty row and the further holes go. A boring without any hole shows the pilot panel
// empty and non-core.
void ShowBoringHoles(TBedAccumulateForm* form, TAccumulateData* data);
// Rebuilds the boring's hole list from the panels: the pilot panel, then, while the further
// area is shown, every further panel in order.
void StoreBoringHoles(TBedAccumulateForm* form, TAccumulateData& data);

// The controls of a panel by name, with the prefix from the group's Tag; a control that is
// missing or not of its class comes back null.
void FindHoleControls(QGroupBox* group, QRadioButton*& allCoreRadio, QRadioButton*& noneCoreRadio,
                      TAdvStringGrid*& sheet, QLabel*& lengthBox);
// Fills one panel from a hole, or empties its sheet to one row without one.
void ShowHolePanel(const TAccumulateBoring* hole, QRadioButton* allCoreRadio, QRadioButton* noneCoreRadio,
                   TAdvStringGrid* sheet, QLabel* lengthBox);
// One hole from a panel: its core mode ("設計エラー" when the radio is missing), its diameter
// rows that hold text wherever they lie, and the last row's depth as its length when there is
// a row.
void ReadHolePanel(TAccumulateBoring& hole, QGroupBox* group);
// Builds further panel `number` beside the others, its undo set bound, filled from the hole or
// empty.
QGroupBox* CreateOtherHolePanel(TBedAccumulateForm* form, int number, const TAccumulateBoring* hole);
// Names a copied control "Other" + number + role, gives it the Tag number, the parent and the
// bounds of the template.
void CloneHoleControl(QWidget* parent, QWidget* control, const QWidget* templateControl, int number,
                      const QString& role);

// The further panels, in hole order.
QList<QGroupBox*> OtherHoleGroups(const TBedAccumulateForm* form);
// "Pilot" for hole 0, else "Other" and the number.
QString HolePanelPrefix(int number);
// The input hint of a column of a diameter sheet.
QString PoreSizeSheetColumnHint(int col);

// The undo sets of the further panels' sheets, position i serving panel i + 1, each with a
// history of its own; rebuilt at every ShowBoringHoles. (The pilot sheet's set is the window's
// run-long one for that grid.)
std::vector<std::shared_ptr<TVarenAdvStringGridUndoSet>>& OtherPoreSizeUndoSets();

}  // namespace stratsum
