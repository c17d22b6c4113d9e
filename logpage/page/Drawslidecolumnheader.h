#pragma once
// The column header band of the old-edition landslide log (log type 4): a low band with its
// titles 7 mm down, two-line titles, its own SPT column header and sub-column separators that
// the column frame continues from the top of the log, 1 mm below the band. The graph-tests,
// core/RQD, sampling and drilling columns are plain titled columns here.

#include "Drawcolumnheader.h"

class TDrawSlideColumnHeader : public TBasicDrawColumnHeaderSub {
 public:
  using TBasicDrawColumnHeaderSub::TBasicDrawColumnHeaderSub;

  // Draws the band with the origin at its top left corner; the caller selects font 1 after.
  static void DrawHeader(TDrawLog* log, TZrDrawIF* draw, const TLogViewerSettingData& setting,
                         int headerHeight, int logLength, const TBoringLogData* doc,
                         std::vector<TColumnLine>* separators);

  void PrepareColumn(const TColumnSetting& column) override;
  // The block headers this style has none of.
  void DrawSptHeader(const TColumnSetting&, const TViewerSptSetting&, int&) override {}
  void DrawLugeonHeader(const TColumnSetting&, const TViewerLugeonSetting&, int&) override {}
  void DrawBlankGraphHeader(const TColumnSetting&, const TViewerBlankSetting&, int&) override {}
  void DrawDrillingInfoHeader(const TColumnSetting&, const TDrillingInfoColumnSetting&) override {}
  void DrawDatesWaterHeader(const TColumnSetting& column,
                            const TDatesWaterColumnSetting& dates) override;
  void DrawPoreProtectionHeader(const TColumnSetting& column,
                                const TPoreProtectionColumnSetting& pore) override;
  void DrawColumnHeader(const TColumnSetting& column,
                        const TLogViewerSettingData& setting) override;
  ~TDrawSlideColumnHeader() override;

  // The SPT column ("simple_spt"): a range sub-column and the 6 mm N-value one at its right.
  void DrawSimpleSptHeader(const TColumnSetting& column);

 private:
  int BySize(int small, int large) const { return Page210() ? small : large; }
  // The line inside the band from y0 down, and the part through the log from its top.
  void AddSlideSeparator(int x, int y0);
  // The groundwater logging method column: two text lines and the ring of the method used.
  void DrawMethodHeader(const TColumnSetting& column);
};
