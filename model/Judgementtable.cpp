/*
 * Routes a request for a judgement table to the builder of its kind, and checks whether given rows
 * still equal a built-in table by building that table afresh and comparing. It also holds the
 * title texts that the builders use, so builders and dispatcher call into each other's files.
 */
#include "Judgementtable.h"

#include "Judgementalteration.h"
#include "Judgementcrack.h"
#include "Judgementhardcore.h"
#include "Judgementweathering.h"

QString JudgementTitle1999(int language) {
  if (language == 1) return QStringLiteral(u"「ボーリング柱状図作成要領(案) 解説書」H1105版");
  return QStringLiteral(u"\"Boring column diagram preparation procedure(draft)\"1999ver.");
}

QString JudgementTitle2015(int language) {
  if (language == 1)
    return QStringLiteral(u"「ボーリング柱状図作成およびボーリングコア取り扱い・保管要領(案)・同解説」H2706版");
  return QStringLiteral(u"\"Borhole log description and boring-core handling-storage manual(draft)\"2015ver.");
}

QString JudgementTitleMlit(int language) {
  if (language == 1) return QStringLiteral(u"「国土交通省 地質・土質調査成果電子納品要領」(H2810版)");
  return QStringLiteral(u"\"Geological and soil survey results Electronic delivery guidelines\" MLIT 2016ver.");
}

QString JudgementTitleMaff(int language) {
  if (language == 1) return QStringLiteral(u"「農林水産省 地質・土質調査成果電子納品要領(案)」(H3003版)");
  return QStringLiteral(
      u"\"Geological and soil survey results Electronic delivery "
      u"guidelines(draft)\" MAFF 2019ver.");
}

// The limit belongs to the older edition: 300 selects 1999 and 301 selects 2015.
QString JudgementEditionTitle(std::int32_t version, int language) {
  return version > 300 ? JudgementTitle2015(language) : JudgementTitle1999(language);
}

bool BuildJudgementTable(std::int32_t version, std::int32_t agency, std::int32_t kind, std::int32_t tableNumber,
                         TBoringLogTableList& rows, QString& title, std::int32_t language) {
  // The builders only append and may return without touching anything, so clearing first is what
  // keeps rows of an earlier call out of the result.
  rows.clear();
  title.clear();
  switch (kind) {
    case 1: return BuildHardnessTable(version, tableNumber, rows, title, language);
    case 2: return BuildCoreShapeTable(version, agency, tableNumber, rows, title, language);
    case 3: return BuildCrackTable(version, tableNumber, rows, title, language);
    case 4: return BuildWeatheringTable(version, tableNumber, rows, title, language);
    case 5: return BuildAlterationTable(version, tableNumber, rows, title, language);
    default: return false;
  }
}

bool IsBuiltInJudgementTable(std::int32_t version, std::int32_t agency, std::int32_t kind, std::int32_t tableNumber,
                             const std::vector<TBoringLogTable>& table, std::int32_t language) {
  if (table.empty()) return false;
  if (tableNumber == -1) {
    // The first row fixes the number and the others must agree: codes 51, 52, 61 give 5, 5, 6 and
    // fail at the third row.
    for (const TBoringLogTable& row : table) {
      if (row.Code > 899) return false;
      if (&row == &table.front())
        tableNumber = row.Code / 10;
      else if (row.Code / 10 != tableNumber)
        return false;
    }
  }
  TBoringLogTableList built;
  QString title;
  if (!BuildJudgementTable(version, agency, kind, tableNumber, built, title, language)) return false;
  // Also catches an unsupported language, where the build can succeed with no rows while the given
  // table has at least one.
  if (built.size() != static_cast<qsizetype>(table.size())) return false;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const TBoringLogTable& a = table[i];
    const TBoringLogTable& b = built.at(static_cast<qsizetype>(i));
    // Compares row by row in order, so the same rows in another sequence fail. The built title
    // plays no part.
    if (a.Code != b.Code || a.Symbol != b.Symbol || a.ClassName != b.ClassName || a.Description != b.Description)
      return false;
  }
  return true;
}
