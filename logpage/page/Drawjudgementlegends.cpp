/*
 * Prints the tables that explain the judgement codes of the log's columns, each legend below the
 * caller's y. Five public functions describe their legend in a constant record and share one
 * routine, which prints the document's own table or else the built-in variants its codes refer to.
 * The other two print extra tables taken straight from the document. A legend that does not apply
 * returns before y is touched, and one that does writes y once, after its last table.
 */
#include "Drawjudgementlegends.h"

#include "Boringlogdata.h"
#include "Columncatalogue.h"
#include "Drawlegends.h"
#include "Judgementtable.h"
#include "Legendsetting.h"
#include "Logviewersettingdata.h"
#include "Logviewertextresource.h"
#include "ZrDrawIF.h"

#include <array>

namespace {

// Column types of one legend; a second type below 0 is none.
using TColumnPair = std::array<int, 2>;

// One shown column of the pair is enough. Negative entries are skipped, so a legend with a single
// column passes -1 as the second.
bool AnyShown(const TLogViewerSettingData& setting, const TColumnPair& columnTypes) {
  for (int type : columnTypes) {
    if (type < 0) continue;
    const TColumnSetting* column = setting.FindColumn(type);
    if (column && column->show) return true;
  }
  return false;
}

bool IsOldLogType(int logType) {
  return logType == ltRockOldJacic || logType == ltSoilOldJacic || logType == ltSlideOld;
}

// Symbol, class and description widths of one table, each for the 210 mm and the larger page.
struct TTableWidths {
  int Symbol[2];
  int Class[2];
  int Text[2];
};

constexpr TTableWidths kNoClass{{500, 700}, {0, 0}, {4500, 7000}};
constexpr TTableWidths kNarrowClass{{500, 700}, {500, 700}, {4000, 6300}};

// One code-table legend: where its codes and table are, what it prints them with.
struct TCodeLegend {
  int Item;
  TColumnPair Columns;
  const std::vector<TDepthIntObject> TBoringLogDataLists::*Codes;
  const std::vector<TBoringLogTable> TBoringLogDataLists::*Table;
  int Kind;          // of BuildJudgementTable
  int LastVariant;
  int TitleOld;      // judgement legend text of the editions up to 300
  int Title400;
  TTableWidths DocumentWidths;
  // The widths of a built-in variant, 1 .. LastVariant.
  TTableWidths (*VariantWidths)(int variant);
  // The first note of a built-in variant; empty for none.
  QString (*FirstNote)(int variant);
};

constexpr TTableWidths kHardnessWidths{{500, 700}, {560, 800}, {3940, 6200}};

TTableWidths HardnessVariantWidths(int variant) {
  switch (variant) {
    case 3: return {{500, 700}, {2100, 3200}, {2400, 3800}};
    case 4: return {{500, 700}, {2000, 2800}, {2500, 4200}};
    case 5: return kNoClass;
    case 6: return {{500, 700}, {1500, 2000}, {3000, 5000}};
    // Covers variants 1 and 2, which share the widths of the document's own table.
    default: return kHardnessWidths;
  }
}

QString HardnessNote(int variant) {
  switch (variant) {
    case 2: return GetJudgementLegendText(4);
    case 3: return GetJudgementLegendText(5);
    case 4: return GetJudgementLegendText(6);
    case 6:
      return QStringLiteral("*Some extremely weak rocks will behave as soils and should be described "
                            "as soils according to ISO 14688-1");
    default: return QString();
  }
}

QString NoNote(int) { return QString(); }
TTableWidths AllNoClass(int) { return kNoClass; }
TTableWidths CrackVariantWidths(int variant) { return variant == 4 ? kNarrowClass : kNoClass; }
TTableWidths WeatheringVariantWidths(int variant) {
  return variant == 5 || variant == 8 ? kNarrowClass : kNoClass;
}
TTableWidths AlterationVariantWidths(int variant) { return variant == 1 ? kNarrowClass : kNoClass; }

int Pick(const TDrawLegends& legends, const int (&pair)[2]) { return legends.Pick(pair[0], pair[1]); }

void DrawTitle(const TDrawLegends& legends, int x, int y, const QString& title, double smallAfter,
               double largeAfter) {
  TZrDrawIF* f = legends.Facade;
  // Without a facade only the title is skipped; the callers add its height themselves.
  if (!f) return;
  f->SetFontSizePt(legends.PickPt(7, 9));
  f->SetStandardFont(2);
  f->DrawString(x, y, 9, title);
  f->SetFontSizePt(legends.PickPt(smallAfter, largeAfter));
}

// Draws one code-table legend. The codes decide whether it appears and which built-in variants it
// needs; a table supplied by the document replaces those variants altogether.
void DrawCodeLegend(const TDrawLegends& legends, int x, int& y, const TCodeLegend& legend,
                    int edition) {
  const TLogViewerSettingData* s = legends.Setting;
  if (!s || !IsLegendItemOn(s->legend_setting, legend.Item) || !AnyShown(*s, legend.Columns)) return;
  if (!legends.Document || !legends.Lists) return;
  const std::vector<TDepthIntObject>& codes = legends.Lists->*legend.Codes;
  const std::vector<TBoringLogTable>& table = legends.Lists->*legend.Table;
  // A document table alone does not bring up the legend; at least one coded record is needed.
  if (codes.empty()) return;

  // Indexed by variant number. Ten entries are enough because the tens digit of a two-digit code
  // is at most 9.
  std::array<bool, 10> used{};
  bool counted = false;
  for (const TDepthIntObject& record : codes) {
    const int c = record.Value;
    // The tens digit selects the variant: code 34 marks variant 3, and codes 31 and 34 together
    // still give one table.
    if (c >= 11 && c <= 99) {
      used[static_cast<std::size_t>(c / 10)] = true;
      // These codes make the legend appear but mark no variant. With only such codes and no
      // document table, the title stands alone.
      counted = true;
    } else if (c >= 901 && c <= 999) {
      counted = true;
    }
  }
  if (!counted && table.empty()) return;

  // Editions 200 and 300 share the old title; 400 has its own number, which may be the same text.
  DrawTitle(legends, x, y,
            GetJudgementLegendText(edition <= 300 ? legend.TitleOld : legend.Title400), 6, 8);
  // A working position below the title, which the tables start from; y itself is set only at the
  // end.
  int ty = y + legends.Pick(250, 300);
  if (!table.empty()) {
    const TTableWidths& w = legend.DocumentWidths;
    DrawJudgementTable(legends, x, ty, table, Pick(legends, w.Symbol), Pick(legends, w.Class),
                       Pick(legends, w.Text), QString(), QString());
  } else {
    // Reduces the output language to 1 or 0, so another value counts as 0.
    const int language = GetOutputLanguage() == 1 ? 1 : 0;
    for (int v = 1; v <= legend.LastVariant; ++v) {
      // Only variants up to LastVariant are looked at, so a code of 95 counts as a record but
      // prints no table.
      if (!used[static_cast<std::size_t>(v)]) continue;
      TBoringLogTableList rows;
      QString source;
      BuildJudgementTable(edition, legends.Document->Version.Agency, legend.Kind, v, rows, source,
                          language);
      // Copied into a vector so that built-in rows go through the same drawing routine as the
      // document's table.
      const std::vector<TBoringLogTable> list(rows.cbegin(), rows.cend());
      const TTableWidths w = legend.VariantWidths(v);
      DrawJudgementTable(legends, x, ty, list, Pick(legends, w.Symbol), Pick(legends, w.Class),
                         Pick(legends, w.Text), legend.FirstNote(v), source);
    }
  }
  y = ty;
}

// 300 on the old log types, else 400.
int CommonEdition(const TDrawLegends& legends) {
  return legends.Setting && IsOldLogType(legends.Setting->log_type) ? 300 : 400;
}

// Draws a legend whose tables come complete from the document, so there are no codes to evaluate
// and no edition to choose. The title text is also handed to the table routine.
void DrawExtraLegend(const TDrawLegends& legends, int x, int& y, int item,
                     const TColumnPair& columns,
                     const std::vector<TExtraTable> TBoringLogDataLists::*tables, int title) {
  const TLogViewerSettingData* s = legends.Setting;
  if (!s || !IsLegendItemOn(s->legend_setting, item) || !AnyShown(*s, columns)) return;
  if (!legends.Document || !legends.Lists) return;
  const std::vector<TExtraTable>& list = legends.Lists->*tables;
  if (list.empty()) return;
  const QString text = GetJudgementLegendText(title);
  DrawTitle(legends, x, y, text, 5, 7);
  int ty = y + legends.Pick(250, 300);
  DrawExtraJudgementTable(legends, x, ty, list, legends.Pick(500, 700), legends.Pick(4500, 7000), text);
  y = ty;
}

}  // namespace

void DrawHardnessLegend(const TDrawLegends& legends, int x, int& y) {
  // Created on the first call and reused, as in the functions below; it holds no document data.
  // Either of the two columns brings up the legend, and codes 11 to 69 reach its six variants.
  static const TCodeLegend legend{4, {ctHartSediment, ctHardAndConsistency},
                                  &TBoringLogDataLists::HardnessClasses,
                                  &TBoringLogDataLists::HardnessTable, 1, 6, 3, 3, kHardnessWidths,
                                  HardnessVariantWidths, HardnessNote};
  DrawCodeLegend(legends, x, y, legend, CommonEdition(legends));
}

void DrawCoreShapeLegend(const TDrawLegends& legends, int x, int& y) {
  static const TCodeLegend legend{5, {ctCoreShape, -1}, &TBoringLogDataLists::CoreShapeClasses,
                                  &TBoringLogDataLists::CoreShapeTable, 2, 3, 7, 7,
                                  {{500, 700}, {1000, 1500}, {3500, 5500}}, AllNoClass, NoNote};
  int edition = CommonEdition(legends);
  // Old log types with a document version below 201 use edition 200: version 200 gives 200,
  // version 210 stays at 300. Newer log types keep 400 whatever the version. The title is number 7
  // in each case, so only the built-in tables can differ.
  if (edition == 300 && legends.Document && legends.Document->Version.Version < 201) edition = 200;
  DrawCodeLegend(legends, x, y, legend, edition);
}

void DrawCrackStateLegend(const TDrawLegends& legends, int x, int& y) {
  // Seven variants, of which only the fourth has a class column; the document's own table is
  // printed without one.
  static const TCodeLegend legend{6, {ctCrackState, -1}, &TBoringLogDataLists::CrackClasses,
                                  &TBoringLogDataLists::CrackTable, 3, 7, 8, 9, kNoClass,
                                  CrackVariantWidths, NoNote};
  DrawCodeLegend(legends, x, y, legend, CommonEdition(legends));
}

void DrawWeatheringDegreeLegend(const TDrawLegends& legends, int x, int& y) {
  // Variants 5 and 8 have a class column. Eight is the highest variant number in use and must stay
  // below the ten flags of the shared routine.
  static const TCodeLegend legend{7, {ctWeathering1, ctWeathering2},
                                  &TBoringLogDataLists::WeatheringClasses,
                                  &TBoringLogDataLists::WeatheringTable, 4, 8, 10, 11, kNoClass,
                                  WeatheringVariantWidths, NoNote};
  DrawCodeLegend(legends, x, y, legend, CommonEdition(legends));
}

void DrawAlterationDegreeLegend(const TDrawLegends& legends, int x, int& y) {
  // Three variants, so codes from 40 to 99 make the legend appear without adding a table.
  static const TCodeLegend legend{8, {ctAltaration1, ctAltaration2},
                                  &TBoringLogDataLists::AlterationClasses,
                                  &TBoringLogDataLists::AlterationTable, 5, 3, 12, 13, kNoClass,
                                  AlterationVariantWidths, NoNote};
  DrawCodeLegend(legends, x, y, legend, CommonEdition(legends));
}

void DrawCrushingDegreeLegend(const TDrawLegends& legends, int x, int& y) {
  // The -1 marks the missing second column; 9 is the legend item and 14 the title text.
  DrawExtraLegend(legends, x, y, 9, {ctCrushingDegree, -1}, &TBoringLogDataLists::CrushingDegreeTables, 14);
}

void DrawRockClassLegend(const TDrawLegends& legends, int x, int& y) {
  DrawExtraLegend(legends, x, y, 10, {ctRockClassification1, ctRockClassification2},
                  &TBoringLogDataLists::RockClassTables, 15);
}
