#pragma once
// The basic information page "基本情報" of Siteboard's main window: per boring the serial, name,
// survey purpose and target, survey period and log style. The codes of its choice columns and
// their items under the selected standard (version and ministry code) are the free functions
// below; -1 for no item, and the no-value mark (or 0 for the log style) for no code.

#include <QDate>
#include <QStringList>

#include <cstdint>
#include <vector>

class TBedManagerBoring;

namespace bedmanager {

QStringList PurposeItems(int version, int agencyKind);
QStringList TargetItems(int version, int agencyKind);
QStringList LogStyleItems(int version, int agencyKind);

// Purpose: 99 is the last item; for ministry 3 the codes run from 51 (version 200 on); for the
// others code 18 is the last item below 400 and from 400 on the codes above 18 move up by one.
int PurposeItemOfCode(std::int32_t code, int version, int agencyKind, int itemCount);
std::int32_t PurposeCodeOfItem(int item, int version, int agencyKind, int itemCount);
// Target: 21 and 99 are the last item; codes above 21 move up by one.
int TargetItemOfCode(std::int32_t code, int itemCount);
std::int32_t TargetCodeOfItem(int item, int version, int itemCount);
// Log style: 8 ... 128 from version 400 on, 1, 2, 4 below; an item the list cannot hold 4098.
int LogStyleItemOfCode(std::int32_t code, int version);
std::int32_t LogStyleCodeOfItem(int item, int version);

// The borings with a serial first, by a selection sort that swaps in the first smallest serial
// of the rest (equal serials need not keep their order), then those without one in their order.
void SortBoringsBySerial(std::vector<TBedManagerBoring>& borings);

// A survey date typed into the grid: Western or Japanese era forms, and a month and day
// without a year in the year of the cell checks' today. False when it is no date.
bool ReadSurveyDate(const QString& text, QDate& date);

}  // namespace bedmanager
