#pragma once
// The symbols of the classification codes of a core ("CM", "Ⅲ", "w2"): weathering,
// alteration, hardness, core shape, crack state, crushing degree and rock class. The
// document's own judgement table decides whenever it has rows; only without one does the
// built-in set of the log's edition apply (up to 300 the old standard, above it the 2015 one).
// The extra tables (crushing degree, rock class) have no built-in set. Code -1 is the hyphen
// entry, "-" for every kind. Stateless; every call scans the rows it is given.

#include <QString>

#include <cstdint>
#include <vector>

class TBoringLogTable;
class TDepthIntObject;
class TExtraTable;
class TRangeDepthIntObject;

// Weathering: α..ε up to edition 300, w1..w6 above.
QString GetCodeSymbolText(const TDepthIntObject& item, const std::vector<TBoringLogTable>& table,
                          std::int32_t edition);
// Alteration: the class digit up to edition 300; above, "h" with it ("hm" for codes 20 to 29).
QString GetTableCodeText(const TDepthIntObject& item, const std::vector<TBoringLogTable>& table,
                         std::int32_t edition);
// Hardness: VH..VL (30s), ES..W (40s), G..A (60s), A..G otherwise. The edition is not used.
QString GetHardnessCodeText(const TDepthIntObject& item,
                            const std::vector<TBoringLogTable>& table, std::int32_t edition);
// Core shape: Ⅰ..Ⅷ. The edition is not used.
QString GetCoreShapeCodeText(const TDepthIntObject& item,
                             const std::vector<TBoringLogTable>& table, std::int32_t edition);
// Crack state: a..d up to edition 300; above, by group a..d, a1.., r1.., Ⅰ..Ⅸ or rsr..rps.
QString GetCrackCodeText(const TDepthIntObject& item, const std::vector<TBoringLogTable>& table,
                         std::int32_t edition);
// The symbol of the first row with the code over the tables in order; "-" for -1, else empty.
QString FindExtraTableSymbol(std::int32_t code, const std::vector<TExtraTable>& tables);
// Crushing degree of a depth range.
QString GetRangeItemTableCodeText(const TRangeDepthIntObject& item,
                                  const std::vector<TExtraTable>& tables);
// Rock class.
QString GetItemTableCodeText(const TDepthIntObject& item, const std::vector<TExtraTable>& tables);
// Replaces the first occurrence of `find` (compared exactly) in text; an empty `find` or one
// that does not occur leaves the text unchanged.
void ReplaceFirst(QString& text, const QString& find, const QString& replacement);
