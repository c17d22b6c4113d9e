#pragma once
// The column header band of the old-edition rock and soil logs (log types 1 and 2): titles of
// the old editions written downward from 1 mm below the band top, spread over the column by
// runs of spaces, units on the band bottom, the ring of the groundwater logging method, and
// the old drilling-condition, blank-test, water-level-by-date and wall-protection headers.

#include "Drawcolumnheader.h"

class TDrawOldColumnHeader : public TBasicDrawColumnHeaderSub {
 public:
  using TBasicDrawColumnHeaderSub::TBasicDrawColumnHeaderSub;

  // Draws the band with the origin at its top left corner; the caller selects font 1 after.
  static void DrawHeader(TDrawLog* log, TZrDrawIF* draw, const TLogViewerSettingData& setting,
                         int headerHeight, int logLength, const TBoringLogData* doc,
                         std::vector<TColumnLine>* separators);

  void PrepareColumn(const TColumnSetting& column) override;
  // The simple SPT block for the "simple" type, the normal one otherwise.
  void DrawSptHeader(const TColumnSetting& column, const TViewerSptSetting& spt, int& x) override;
  void DrawBlankGraphHeader(const TColumnSetting& column, const TViewerBlankSetting& blank,
                            int& x) override;
  void DrawDrillingInfoHeader(const TColumnSetting& column,
                              const TDrillingInfoColumnSetting& info) override;
  void DrawDatesWaterHeader(const TColumnSetting& column,
                            const TDatesWaterColumnSetting& dates) override;
  void DrawPoreProtectionHeader(const TColumnSetting& column,
                                const TPoreProtectionColumnSetting& pore) override;
  void DrawColumnHeader(const TColumnSetting& column,
                        const TLogViewerSettingData& setting) override;
  ~TDrawOldColumnHeader() override;

 private:
  // A pair of sizes: the first on the 210 mm page, the second otherwise.
  int BySize(int small, int large) const { return Page210() ? small : large; }
  int SmallSize() const { return BySize(6, 8); }
};
