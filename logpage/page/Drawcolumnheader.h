#pragma once
// The column header band: the base of the three header styles, the walk over the columns, the
// graph-tests column's blocks in their order, the steps every header routine shares (font-size
// stack, titles, separators) and the block headers all styles draw alike (core recovery and
// RQD, sampling, PS logging, groundwater logging, Lugeon). Coordinates are 0.01 mm from the
// band's top left (the facade origin is at LogLeft, HeaderTop while the band is drawn).

#include "Drawcolumnframe.h"

#include <QList>
#include <QString>

#include <array>
#include <vector>

class TDrawLog;
class TZrDrawIF;
class TBoringLogData;
class TColumnSetting;
class TLogViewerSettingData;
class TViewerCoreRqdSetting;
class TViewerSptSetting;
class TViewerPsSetting;
class TViewerGroundwaterSetting;
class TViewerLugeonSetting;
class TViewerBlankSetting;
class TSamplingColumnSetting;
class TDrillingInfoColumnSetting;
class TDatesWaterColumnSetting;
class TPoreProtectionColumnSetting;
class TGraphTestsSetting;

class TBasicDrawColumnHeaderSub {
 public:
  TBasicDrawColumnHeaderSub(TDrawLog* log, TZrDrawIF* draw, const TLogViewerSettingData& setting,
                            int headerHeight, int logLength, const TBoringLogData* doc,
                            std::vector<TColumnLine>* separators);
  TBasicDrawColumnHeaderSub(const TBasicDrawColumnHeaderSub&) = delete;
  TBasicDrawColumnHeaderSub& operator=(const TBasicDrawColumnHeaderSub&) = delete;

  TDrawLog* DrawLog = nullptr;  // not owned
  TZrDrawIF* Draw = nullptr;    // not owned
  int LogType = 0;
  int Japanese = 1;             // 1 Japanese output, 0 English
  int PageWidthType = 1;        // 1: 210 mm page, any other value 297 mm
  int HeaderHeight = 0;
  int LogLength = 0;
  int TotalHeight = 0;          // HeaderHeight + LogLength
  QString Title;
  QString Unit;
  QList<int> FontSizes;         // points, a stack
  const TBoringLogData* Data = nullptr;  // not owned, may be null
  std::vector<TColumnLine>* Separators = nullptr;
  int ScaleRowY = 0;            // N-value label row of the combined SPT blocks

  // In slot order; the styles provide the pure ones.
  virtual void Setup();
  virtual void PrepareColumn(const TColumnSetting& column) = 0;
  virtual void DrawCoreRqdHeader(const TColumnSetting& column, const TViewerCoreRqdSetting& core);
  virtual void DrawSptHeader(const TColumnSetting& column, const TViewerSptSetting& spt, int& x) = 0;
  virtual void DrawPsHeader(const TColumnSetting& column, const TViewerPsSetting& ps, int& x);
  virtual void DrawGroundwaterHeader(const TColumnSetting& column,
                                     const TViewerGroundwaterSetting& groundwater, int& x);
  virtual void DrawLugeonHeader(const TColumnSetting& column, const TViewerLugeonSetting& lugeon,
                                int& x);
  virtual void DrawSptLugeonHeader(const TColumnSetting& column, const TViewerSptSetting& spt,
                                   const TViewerLugeonSetting& lugeon, int& x);
  virtual void DrawSptPsHeader(const TColumnSetting& column, const TViewerSptSetting& spt,
                               const TViewerPsSetting& ps, int& x);
  virtual void DrawBlankGraphHeader(const TColumnSetting& column, const TViewerBlankSetting& blank,
                                    int& x) = 0;
  virtual void DrawSamplingHeader(const TColumnSetting& column,
                                  const TSamplingColumnSetting& sampling);
  virtual void DrawDrillingInfoHeader(const TColumnSetting& column,
                                      const TDrillingInfoColumnSetting& info) = 0;
  virtual void DrawDatesWaterHeader(const TColumnSetting& column,
                                    const TDatesWaterColumnSetting& dates) = 0;
  virtual void DrawPoreProtectionHeader(const TColumnSetting& column,
                                        const TPoreProtectionColumnSetting& pore) = 0;
  virtual void DrawColumnHeader(const TColumnSetting& column,
                                const TLogViewerSettingData& setting) = 0;
  virtual ~TBasicDrawColumnHeaderSub();

  // The band of a style: the base size and face, the style's Setup, then the columns.
  void DrawBand(const TLogViewerSettingData& setting);
  // The walk over the layout's columns, hidden ones counted.
  void DrawColumns(const TLogViewerSettingData& setting);
  // The graph-tests column: its blocks left to right from the column's x.
  void DrawGraphTestsHeader(const TColumnSetting& column, const TGraphTestsSetting& tests);

  // Steps of every header routine.
  void PushFontSize(int points);
  // Selects the size before the last and drops the last; with one entry only drops it.
  void PopFontSize();
  // Drawn as it is when maxLength is unset (kNoValueInt) or the output is Japanese, else
  // condensed to maxLength.
  void DrawTitleText(int x, int y, int maxLength, int align, const QString& text);
  // Draws the part of the line inside the band and hands the rest (if any) to the frame.
  void AddSeparator(int x, int top, int bottom);
  // The unit of a plain column: "(m)" from scale to depth, "(%)" for the core recovery
  // rates, "(kg)" for the core mass, none for the others.
  static QString PlainColumnUnit(int columnType);

  // The SPT block from x, advancing x past its sub-columns: the full layout and the simple
  // one (penetration before depth).
  void DrawSptBlockNormal(const TViewerSptSetting& spt, int& x);
  void DrawSptBlockSimple(const TViewerSptSetting& spt, int& x);
  // The three blow-count sub-columns, t wide each, from x (advanced past them): the group's
  // title lines (Japanese upper and lower, English third line), the interval bounds step apart
  // at fromY and toY over the rule at 1600 and the count word at countY.
  void DrawSptTimesColumns(int& x, int t, const std::array<int, 3>& titles, int step, int fromY,
                           int toY, int countY);
  // Up to two note lines on the SPT line-text mode, centred on x, moving y upwards.
  void DrawSptNotes(const TViewerSptSetting& spt, int x, int& y, bool mmUnit);

 protected:
  bool Page210() const { return PageWidthType == 1; }
  // A block that does not start at its column's left edge begins with a full-height rule.
  void BlockSeparator(const TColumnSetting& column, int x);
  // The N-value legend: a line ending at xa - q + 2q and a filled circle at xa, at y.
  void DrawNValueLegend(const TViewerSptSetting& spt, int xa, double q, int y);
  // The N-value scale 0 to 50 (or 60) over gx .. gx + graph_width.
  void DrawNValueScale(const TViewerSptSetting& spt, int gx);
  // The penetration and depth sub-columns, and the N-value graph's scale row, of the combined
  // SPT blocks.
  void DrawCombinedSptSides(const TViewerSptSetting& spt, int x0, int titleX, bool mm, int separatorBottom, int& x);
  void DrawCombinedSptScaleRow(const TViewerSptSetting& spt, int gx, int cx, bool mm);

  // Cells the 2015 and the old styles draw alike.
  // The columns both dispatch alike: all but the pattern and classification titles.
  void DrawCommonColumnHeader(const TColumnSetting& column, const TLogViewerSettingData& setting);
  // The unit text centred on x, standing on the band bottom, in the horizontal face; an empty
  // unit draws nothing.
  void DrawBottomUnit(int x, int width, const QString& unit);
  // The ring round the groundwater logging method of the document's first test.
  void DrawMethodRing(int cx);
  // A block's title over the column: one line in Japanese, two in English; the rule under it.
  // A block's caption: the text centred at y 400 in standard font 1 over the block's width,
  // and the rule under it at y 800; the font stays 1.
  void DrawBlockCaption(int x, int w, const QString& text);
  void DrawBlockTitle(int x0, int w, int japaneseText, int englishUpper, int englishLower);
  // The brackets round the space for the blank test's name and result, gw wide from x.
  void DrawBlankBrackets(int x, int gw);
  // Water level by date: the date title's text, and the y of the time over date fraction of the
  // water-level sub-column (upper, lower, the rule between).
  void DrawDatesWaterCells(const TColumnSetting& column, const TDatesWaterColumnSetting& dates,
                           int dateText, int upperY, int lowerY, int ruleY);
  // The drilling-condition sub-columns, cw wide each from x0, in the order given; the shown ones
  // get their title at Y (condensed to the band less 9 mm when Limited) in the sizes pushed
  // before and after it (0 none) and, in Japanese output, their unit mark.
  enum TDrillingMark { dmNone, dmRate, dmDiameter, dmPressure, dmRotation, dmVolume };
  struct TDrillingSubColumn {
    bool Show;
    int Text;
    int Y;
    bool Limited;
    int SizeBefore;
    int SizeAfter;
    TDrillingMark Mark;
  };
  // The lower texts of the rate and the volume fractions (hour, minute) differ by style, and
  // so does the volume mark's own small size.
  struct TDrillingMarkTexts {
    QString Hour;
    QString Minute;
    bool VolumeSmall;
  };
  void DrawDrillingSubColumns(const std::vector<TDrillingSubColumn>& subColumns, int x0, int cw,
                              int drillingUnit, const TDrillingMarkTexts& texts);
  // A unit bracket written vertically on the band bottom, then the pieces of a unit drawn
  // horizontally at their y (an empty piece draws nothing).
  void DrawUnitMark(int cx, int width, const QString& bracket, const QString& upper, int upperY,
                    const QString& lower = QString(), int lowerY = 0);
  // Wall protection: the texts of the hole-diameter, method and reason titles.
  void DrawPoreProtectionCells(const TColumnSetting& column,
                               const TPoreProtectionColumnSetting& pore, int poreText,
                               int methodText, int reasonText);
};

// The drawer's header step after the band is placed: the style of the log type draws the band.
// A style not built in yet draws no cells.
void DrawColumnHeaderOfStyle(TDrawLog& log, const TBoringLogData* doc,
                             std::vector<TColumnLine>& separators);
