#pragma once
// The quantity tables at the bottom of the calculation drawing and its laboratory-test page,
// members of TDrawAccumulate (declared in Drawaccumulate.h): the boring length table by core
// kind, diameter and ground class per hole and depth band with a subtotal per hole, the SPT,
// in-situ test and sampling count tables, and the table "室内土質試験数量表".

#include "Drawaccumulate.h"

// The row height of the laboratory-test table for n tests: 400 up to 60, then 24000 / n.
int AccumulateLaboTestRowHeight(int n);
// The column width of the boring length table for n positions: 900 below 15, else
// 2 x (12600 / (2 n)).
int AccumulateBoringColumnWidth(int n);
