#pragma once
// The seven judgement tables of a project in コア情報 (project form only): five classification
// tables of one element per row, two kinds of extended tables of one element per table.

#include <QString>
#include <vector>

#include "Bmdiofile.h"

class TZrXmlNode;

void ReadBmdTables(TBmdReadContext& context, TZrXmlNode* coreInfo);
void WriteBmdTables(const TBmdWriteContext& context, TZrXmlNode* coreInfo);

// One classification table: a row per element `name`; false when a row lacked its code or
// symbol (that row and the rest of the table are not read).
bool ReadBmdClassificationTable(TZrXmlNode* coreInfo, const QString& name, std::vector<TBoringLogTable>& rows);
// The extended tables of one name; false when a row lacked its code or symbol (that table is
// dropped and the rest of the name not read).
bool ReadBmdExtraTables(TZrXmlNode* coreInfo, const QString& name, std::vector<TExtraTable>& tables);
