#pragma once
// The machine page "機械情報" of Siteboard's main window (the members of TBedManagerMainForm
// defined in Bedmanagermain_machine.cpp): per boring the hammer drop and recording tools of the
// penetration test, the drilling machine, the drilling method, the engine, the pump and the
// tower. Machine, engine and pump names are offered from the equipment list, which learns every
// name typed. The codes of the four fixed lists are the free functions below.

#include <QString>
#include <QStringList>

namespace bedmanager {

// Hammer drop tool and recording tool: codes 1 to 4 (1 and 2) for the entries, 9 for any other
// non-empty text (kept as its name), -1 for an empty text; and the text shown for a code.
int HammerToolCodeOfText(const QString& text);
int RecorderCodeOfText(const QString& text);
QString HammerToolTextOf(int code, const QString& name);
QString RecorderTextOf(int code, const QString& name);

// Drilling method (1, 2, 3, 9) and tower type (1 to 4, 9) by entry; -1 for any other text, and
// an empty text for any other code.
int DrillingMethodCodeOfText(const QString& text);
int TowerTypeCodeOfText(const QString& text);
QString DrillingMethodTextOf(int code);
QString TowerTypeTextOf(int code);

}  // namespace bedmanager
