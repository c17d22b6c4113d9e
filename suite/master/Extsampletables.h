#pragma once
// The built-in samples of the two extra judgement tables: the crushing-degree table and the
// rock-class table, each with six item names and one fixed set of rows.

#include "Boringlogtable.h"

#include <QList>

// Appends the crushing-degree sample (nine rows, codes 910 to 990) behind the list's tables.
void BuildSampleCrushingTable(QList<TExtraTable>& tables);
// Appends the rock-class sample (seven rows, codes 910 to 970) behind the list's tables.
void BuildSampleRockClassTable(QList<TExtraTable>& tables);
