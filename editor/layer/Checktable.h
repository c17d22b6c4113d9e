#pragma once
// The check of a document's five judgement tables right after it was read: codes outside 901
// to 999 are renumbered when the user agrees (asked once per document), the per-depth items
// follow their rows to the new codes, and in the core-shape, crack and weathering tables a name
// that stands where the description is empty moves into the description.

#include "Boringlogdata.h"
#include "Boringlogtable.h"

#include <cstdint>
#include <vector>

// One row of the table just checked: its code before and after the renumbering.
struct TJudgementCodePair {
  std::int32_t OldCode = 0;
  std::int32_t NewCode = 0;
};

// Checks the tables of hardness, core shape, cracks, weathering and alteration in this order
// and carries new codes over to their items. True when the user answered Yes to the
// renumbering; false when the question was not asked or answered No.
bool CheckDocumentJudgementTables(TBoringLogDataLists& lists);

// True when the table stays as it was (empty, every code in 901 to 999, or the answer not Yes);
// false when it was renumbered: fewer than 10 rows take 910, 920, ..., 10 rows or more 901,
// 902, ... in row order. Fills pairs with one pair per row (old code, new code). Asks the
// question only while asked is false, and records it and the answer in the two flags.
bool CheckJudgementTableCodes(std::vector<TBoringLogTable>& table, std::vector<TJudgementCodePair>& pairs,
                              bool& asked, bool& answeredYes);

// Every row with a name and an empty description: the name becomes the description and the
// name becomes empty.
void MoveTableNamesToDescriptions(std::vector<TBoringLogTable>& table);
