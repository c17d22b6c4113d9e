#pragma once
// The column header band of the 2015 log types (rock, soil all-core, soil SPT, landslide
// all-core, landslide SPT) and of every log type the old and landslide styles do not take:
// the 2015 column titles, units on the band bottom, the composed pattern and classification
// titles, the SPT block with the N-value graph on its left, the drilling-condition column and
// the blank-test, water-level-by-date and wall-protection sub-columns.

#include "Drawcolumnheader.h"

class TDraw2015ColumnHeader : public TBasicDrawColumnHeaderSub {
 public:
  using TBasicDrawColumnHeaderSub::TBasicDrawColumnHeaderSub;

  // Draws the band on the facade, whose origin is at the band's top left.
  static void DrawHeader(TDrawLog& log, TZrDrawIF& draw, const TLogViewerSettingData& setting,
                         int headerHeight, int logLength, const TBoringLogData* doc,
                         std::vector<TColumnLine>& separators);

  // The scale row of the combined SPT blocks at 3200 / 3700.
  void Setup() override;
  // Title from the 2015 title table; unit "(m)", "(%)" or "(kg)" for the columns that have one.
  void PrepareColumn(const TColumnSetting& column) override;
  // The graph first, then N value, depth, blow counts per 100 mm and the penetrations; the
  // "force_old" and "simple" types draw the shared blocks.
  void DrawSptHeader(const TColumnSetting& column, const TViewerSptSetting& spt, int& x) override;
  void DrawBlankGraphHeader(const TColumnSetting& column, const TViewerBlankSetting& blank,
                            int& x) override;
  // Up to nine equal sub-columns in their fixed order, each with its unit mark in Japanese.
  void DrawDrillingInfoHeader(const TColumnSetting& column,
                              const TDrillingInfoColumnSetting& info) override;
  void DrawDatesWaterHeader(const TColumnSetting& column,
                            const TDatesWaterColumnSetting& dates) override;
  void DrawPoreProtectionHeader(const TColumnSetting& column,
                                const TPoreProtectionColumnSetting& pore) override;
  // One column's cell: the composed titles here, the others by the shared dispatch.
  void DrawColumnHeader(const TColumnSetting& column,
                        const TLogViewerSettingData& setting) override;
  ~TDraw2015ColumnHeader() override;

 private:
  int At(int small, int large) const { return Page210() ? small : large; }
  // The pattern (4) and classification (5) column titles.
  void DrawComposedTitle(const TColumnSetting& column, bool pattern);
};
