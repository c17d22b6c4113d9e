#include "Checktable.h"

#include "ZrMessage.h"

#include <QString>

using namespace Qt::Literals::StringLiterals;

namespace {
constexpr std::int64_t kFirstCode = 901;
constexpr std::int64_t kLastCode = 999;

// In 901 to 999; the no-value mark lies far outside. Counted wide, so that no code overflows.
bool CodeInRange(std::int32_t code) {
  const std::int64_t offset = static_cast<std::int64_t>(code) - kFirstCode;
  return offset >= 0 && offset <= kLastCode - kFirstCode;
}

// Re-points each item once, from its code before the renumbering: the first pair with that
// old code gives the new one.
void RepointItems(std::vector<TDepthIntObject>& items, const std::vector<TJudgementCodePair>& pairs) {
  for (TDepthIntObject& item : items) {
    for (const TJudgementCodePair& pair : pairs) {
      if (pair.OldCode == item.Value) {
        item.Value = pair.NewCode;
        break;
      }
    }
  }
}
}  // namespace

bool CheckJudgementTableCodes(std::vector<TBoringLogTable>& table, std::vector<TJudgementCodePair>& pairs,
                              bool& asked, bool& answeredYes) {
  if (table.empty()) return true;
  pairs.clear();
  bool allInRange = true;
  for (const TBoringLogTable& row : table) {
    pairs.push_back({row.Code, row.Code});
    if (!CodeInRange(row.Code)) allInRange = false;
  }
  if (allInRange) return true;
  if (!asked) {
    const int answer = ShowPlatformMessage(
        u"判定表のコード範囲が901～999の範囲にありません。判定表のコードを自動調整しても宜しいですか"_s, QString(),
        TZrMsgButtons::YesNo, TZrMsgIcon::Question);
    answeredYes = answer == ZrMsgYes;
    asked = true;
  }
  if (!answeredYes) return true;
  // A table of 100 rows or more runs past 999; the next check reports it again.
  const bool fine = table.size() >= 10;
  const std::int32_t start = fine ? 901 : 910;
  const std::int32_t step = fine ? 1 : 10;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const std::int32_t code = start + step * static_cast<std::int32_t>(i);
    table[i].Code = code;
    pairs[i].NewCode = code;
  }
  return false;
}

void MoveTableNamesToDescriptions(std::vector<TBoringLogTable>& table) {
  for (TBoringLogTable& row : table) {
    if (!row.ClassName.isEmpty() && row.Description.isEmpty()) {
      row.Description = row.ClassName;
      row.ClassName.clear();
    }
  }
}

bool CheckDocumentJudgementTables(TBoringLogDataLists& lists) {
  bool asked = false;
  bool answeredYes = false;
  std::vector<TJudgementCodePair> pairs;
  // The five tables with their items, in the order the question follows.
  const auto check = [&](std::vector<TBoringLogTable>& table, std::vector<TDepthIntObject>& items) {
    if (!CheckJudgementTableCodes(table, pairs, asked, answeredYes)) RepointItems(items, pairs);
  };
  check(lists.HardnessTable, lists.HardnessClasses);
  check(lists.CoreShapeTable, lists.CoreShapeClasses);
  check(lists.CrackTable, lists.CrackClasses);
  check(lists.WeatheringTable, lists.WeatheringClasses);
  check(lists.AlterationTable, lists.AlterationClasses);
  MoveTableNamesToDescriptions(lists.CoreShapeTable);
  MoveTableNamesToDescriptions(lists.CrackTable);
  MoveTableNamesToDescriptions(lists.WeatheringTable);
  return answeredYes;
}
