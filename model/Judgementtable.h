#pragma once
// The built-in classification judgement tables of the log standards: the dispatcher over the
// five kinds (1 hardness, 2 core shape, 3 cracks, 4 weathering, 5 alteration) and the edition
// titles that every builder shares.
//
// Version numbers are the exchange version times 100 (110 .. 400): up to 300 the 1999 log
// manual applies, above 300 the 2015 manual. Language 1 gives Japanese texts, 0 English texts.

#include "Judgementhardcore.h"

#include <QString>

#include <cstdint>
#include <vector>

// Edition titles in the requested language (1 Japanese, anything else English).
QString JudgementTitle1999(int language);
QString JudgementTitle2015(int language);
// The electronic-delivery guidelines of the land and of the agriculture ministry.
QString JudgementTitleMlit(int language);
QString JudgementTitleMaff(int language);
// The edition title that a version selects: 2015 above 300, else 1999.
QString JudgementEditionTitle(std::int32_t version, int language);

// Empties `rows` and `title`, then fills them with table `tableNumber` of `kind`. False for a
// kind outside 1..5 or a table that the kind and version do not have (rows and title stay
// empty); a language other than 0 and 1 gives true with nothing built (the crack tables: false
// for versions of 300 or below).
bool BuildJudgementTable(std::int32_t version, std::int32_t agency, std::int32_t kind, std::int32_t tableNumber,
                         TBoringLogTableList& rows, QString& title, std::int32_t language);
// Whether `table` is still the built-in table that BuildJudgementTable makes for the same
// arguments: the same rows in order, each with the same code and three texts. A `tableNumber`
// of -1 takes the number from the rows (all codes at most 899 with one common code / 10). An
// empty table, rows of two numbers or a table that cannot be built give false.
bool IsBuiltInJudgementTable(std::int32_t version, std::int32_t agency, std::int32_t kind, std::int32_t tableNumber,
                             const std::vector<TBoringLogTable>& table, std::int32_t language);
