/*
 * Writes up to two keys side by side: circled sampling symbols, then laboratory-test names. Both
 * start from the same top and add up their own row heights, with or without a Facade, and y is set
 * once at the end from the taller one. A new kind of row must therefore count towards its key's
 * height outside the Facade checks.
 */
#include "Drawsamplinglegend.h"

#include "Columncatalogue.h"
#include "Drawlegends.h"
#include "Legendsetting.h"
#include "Logviewersettingdata.h"
#include "Logviewertextresource.h"
#include "ZrDrawIF.h"

#include <algorithm>

namespace {

constexpr int kSamplingItem = 13;
constexpr int kLaboTestItem = 14;

// Needs a Facade; the callers test for it. Leaves font 2 and the smaller size selected, which the
// key's rows then use.
void DrawTitle(const TDrawLegends& legends, int x, int y, int width, const QString& title) {
  TZrDrawIF* f = legends.Facade;
  f->SetFontSizePt(legends.PickPt(7, 9));
  f->SetStandardFont(2);
  f->DrawStringFit(x, y, width, 9, title);
  f->SetFontSizePt(legends.PickPt(6, 8));
}

}  // namespace

void DrawSamplingLabTestLegend(const TDrawLegends& legends, int x, int& y) {
  const TLogViewerSettingData* s = legends.Setting;
  if (!s) return;
  TZrDrawIF* f = legends.Facade;
  const int top = y + legends.Pick(300, 400);
  const int rowH = legends.Pick(350, 550), dy = legends.Pick(165, 250);

  const bool sampling = IsLegendItemOn(s->legend_setting, kSamplingItem) && IsColumnShown(*s, ctSampling);
  int heightA = 0, xl = x;
  if (sampling) {
    const TBoringSymbolList& symbols = s->sampling.symbols;
    heightA = static_cast<int>(symbols.size()) * rowH;
    if (f) {
      DrawTitle(legends, x, y, legends.Pick(1400, 1900), GetSamplingLegendText(0));
      // In the small size a circle is 300 across in a row of 350, so neighbours stay 50 apart; a
      // larger radius needs a larger rowH.
      const int r = legends.Pick(150, 200);
      int cy = top + dy;
      for (const TBoringSymbol& symbol : symbols) {
        f->Circle(x + r, cy, r, false);
        f->DrawStringFit(x + r, cy, 2 * r, 18, symbol.symbol);
        f->DrawStringFit(x + 2 * r + 100, cy, legends.Pick(1000, 1400), 17, symbol.method);
        cy += rowH;
      }
    }
    xl = x + legends.Pick(1600, 2100);
  }

  const TLaboTestColumnSetting& labo = s->laboratory_test;
  // A text method other than 0, 1 or 2 would draw the title alone, with no rows below it.
  const bool laboTests = IsLegendItemOn(s->legend_setting, kLaboTestItem) &&
                         IsColumnShown(*s, ctLaboratoryTests) && labo.text_method != 0;
  int heightB = 0;
  if (laboTests) {
    if (f) DrawTitle(legends, xl, y, legends.Pick(2000, 2500), GetSamplingLegendText(1));
    const int nameW = legends.Pick(350, 500), fullW = legends.Pick(1150, 2000);
    const int xFull = xl + nameW + 100;
    const QString separator = QStringLiteral(":");
    int cy = top + dy, n = 0;
    if (labo.text_method == 1) {
      for (const TLaboShortText& entry : labo.short_texts) {
        if (!entry.used) continue;
        if (f) {
          f->DrawStringFit(xl, cy, nameW, 17, entry.short_name + separator);
          f->DrawStringFit(xFull, cy, fullW, 17, entry.original);
        }
        cy += rowH;
        ++n;
      }
    } else if (labo.text_method == 2) {
      // A group without test names writes its name on the row the next group reuses.
      for (const TLaboCombineText& entry : labo.combine_texts) {
        if (!entry.used) continue;
        if (f) f->DrawStringFit(xl, cy, nameW, 17, entry.combine_name + separator);
        // The group name stands beside its first test name: a group with three names takes three
        // rows, and n grows by three.
        for (const QString& name : entry.originals) {
          if (f) f->DrawStringFit(xFull, cy, fullW, 17, name);
          cy += rowH;
          ++n;
        }
      }
    }
    heightB = n * rowH;
  }

  if (f) f->SetBrushColor(0);
  // With four symbols and two test rows in the small size, y moves by 300 + max(1400, 700) = 1700.
  if (sampling || laboTests) y = top + std::max(heightA, heightB);
}
