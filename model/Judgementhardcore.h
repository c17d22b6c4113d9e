#pragma once
// The built-in hardness (kind 1, tables 1 to 6) and core shape (kind 2, tables 1 to 3)
// judgement tables, in Japanese (language 1) and English (language 0).

#include "Boringlogtable.h"

#include <QList>
#include <QString>
#include <cstdint>

using TBoringLogTableList = QList<TBoringLogTable>;

// Makes one row from its code and its three texts.
void MakeJudgementRow(TBoringLogTable& row, std::int32_t code, const QString& symbol, const QString& name,
                      const QString& description);
// Appends one row made by MakeJudgementRow.
void AppendJudgementRow(TBoringLogTableList& rows, std::int32_t code, const QString& symbol, const QString& name,
                        const QString& description);

// Both builders append (never clear) and set the title. A language other than 0 and 1 gives
// true and changes nothing; an unknown table number gives false and changes nothing.
bool BuildHardnessTable(std::int32_t version, std::int32_t tableNumber, TBoringLogTableList& rows, QString& title,
                        std::int32_t language);
// Version 200 gives the electronic-delivery tables (letters "a".., titled by the agriculture
// ministry's guideline when the agency is 3, else the land ministry's) and has no table 3.
bool BuildCoreShapeTable(std::int32_t version, std::int32_t agency, std::int32_t tableNumber, TBoringLogTableList& rows,
                         QString& title, std::int32_t language);
