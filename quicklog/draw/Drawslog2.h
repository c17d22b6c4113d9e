#pragma once
// The renderer of the simplified log: lays out and draws the log of one borehole document on
// one page through its surface TSLogDrawIF. Paper x and lengths are integers in 0.01 mm, x
// positions stored as (distance from the page origin) × direction (+1 right arrangement, -1
// left); y comes from depths through the surface, so one layout serves every back end.
//
// A redraw runs SetDrawType, SetSetting, CalcLayout, BeginDraw, Draw, EndDraw; CalcLayout
// writes every column's x0 (and the result graphs' caption_y0) into the setting's blocks, and
// the drawers read their places from there.

#include "Basicdataobject.h"
#include "Depthdataobject.h"
#include "Drawslogsptgraph.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TBoringLogData;
class TBoringLogTable;
class TLugeon;
class TPSWave;
class TClassificationSetting;
class TBorHachIF;
class THachCorrection;
class TSBorLogAdditionalManager;
class TSimpleBoringLogSettingData;
class TSLogDrawIF;
class TZrMetafile;

// The page rectangle of a layout, 0.01 mm (DXF: the top may be negative).
struct TSLogPageRect {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Right = 0;
  std::int32_t Bottom = 0;
};

// One text to place down a column, in the surface's y: the centre it is wanted at and the room
// of its interval (the height it may take without reaching past it; 0 for no limit).
struct TSLogTextSlot {
  std::int64_t Centre = 0;
  std::int64_t Room = 0;
};
struct TSLogTextPlace {
  std::int64_t Centre = 0;
  std::int32_t Height = 0;
};
// Texts of one column placed in order, `margin` apart: each is a band of the text height
// centred where it is wanted, shrunk when its room is less (to 3/5 of the height at the least)
// and kept inside the column (0 to `bottom`; no bound when bottom is negative). A text that
// would cover one placed before it moves the least that clears them: down, or up when the
// column's bottom leaves no room below. Only when neither way clears inside the column is it
// shrunk to the room left below the lowest text placed, never below half its height, at the
// column's bottom.
std::vector<TSLogTextPlace> PlaceSLogTexts(const std::vector<TSLogTextSlot>& entries, std::int32_t height,
                                           std::int32_t margin, std::int64_t bottom);

// The depth-to-paper state every drawer shares.
class TSBorLogDrawCommon {
 public:
  TSBorLogDrawCommon() = default;
  virtual ~TSBorLogDrawCommon() = default;
  TSBorLogDrawCommon(const TSBorLogDrawCommon&) = delete;
  TSBorLogDrawCommon& operator=(const TSBorLogDrawCommon&) = delete;

  // The clamp y when clamping and the bottom depth lies above the depth; else value / scale.
  virtual std::int32_t DepthToY(const TDepth& depth, bool clamp) const;
  virtual std::int32_t DepthToPaper(const TDepth& depth) const;
  virtual bool IsBelowBottom(std::int32_t y) const { return y >= ClampY; }
  virtual std::int32_t ToPaper(std::int32_t value) const;
  // Empty for -1 (and the no-value mark), else the decimal text.
  virtual QString IntText(std::int32_t value) const;
  // Empty when the raw value is -1, else the text with that many decimals.
  virtual QString DepthText(int decimals, const TFixFloat& value) const;

  std::int32_t Scale = 100;
  TSLogDrawIF* Surface = nullptr;  // not owned here
  std::int32_t BottomY = 0;
  TDepth BottomDepth{0};
  std::int32_t XCursor = 0;
  std::int32_t OriginY = 0;
  std::int32_t ClampY = 0;
  std::int32_t Direction = 1;
  std::int32_t OtherDataHeight = 0;
  std::int32_t GaugeTextHeight = 0;
  std::int32_t GraphTitleHeight = 0;
  std::int32_t GraphGaugeHeight = 0;
  std::int32_t GraphTextHeight = 0;
};

class TDrawSBorLog : public TSBorLogDrawCommon {
 public:
  TDrawSBorLog();
  // The same over a given surface (tests hand in one over a recording back end).
  explicit TDrawSBorLog(std::unique_ptr<TSLogDrawIF> surface);
  ~TDrawSBorLog() override;

  // The surface's back end (0 screen, 1 metafile, 2 DXF, 3 printer, 4 SXF); with a bound
  // setting the surface scale follows the setting's scale again.
  void SetDrawType(int type);
  // Binds the setting and the hatch lookup (neither owned) and sets up the hatch painter.
  void SetSetting(TSimpleBoringLogSettingData* setting, THachCorrection* hachData);
  // Lays the page out; false, doing nothing, without a setting or with a scale below 1.
  // pageWidth comes in as the page's left edge and goes out as its right edge + 500.
  bool CalcLayout(const TBoringLogData* doc, int tabIndex, bool rightArrangement, TSLogPageRect& page,
                  std::int32_t& pageWidth);
  void BeginDraw();
  void EndDraw();
  // The page in its fixed order; true.
  bool Draw(const TBoringLogData* doc, int tabIndex, bool rightArrangement);
  void SetExtents(int left, int top, int right, int bottom);
  bool GetMetafile(TZrMetafile*& out) const;
  bool SaveToFile(const QString& fileName);
  bool SaveToSxfFile(const QString& fileName);

  // The drawers, in the order Draw calls them.
  void BuildClassificationCells(const TBoringLogData& doc);
  void DrawFlag(const TBoringLogData& doc, bool rightArrangement);
  void DrawLogColumn(const TBoringLogData& doc);
  // The gauge side: depth or elevation marks, the strainer line, the water-level marks.
  void DrawDepthGauge(const TBoringLogData& doc, bool rightArrangement);
  void DrawElevationGauge(const TBoringLogData& doc, std::int32_t tick, std::int32_t textX, int align,
                          const std::vector<TDepth>& depths);
  void DrawStrainer(const TBoringLogData& doc);
  void DrawWaterLevels(const TBoringLogData& doc, bool rightArrangement);
  // The test and sampling column; sets drawn and moves the x cursor past the column.
  void DrawTestAndSampling(const TBoringLogData& doc, bool rightArrangement, bool& drawn);
  // A range hatched at 45° from x, width wide, and its label at the range's middle.
  void DrawRangeBox(std::int32_t x, const TDepth& top, const TDepth& bottom, std::int32_t width);
  void DrawRangeText(std::int32_t x, const TDepth& top, const TDepth& bottom, std::int32_t maxWidth,
                     const QString& text);
  // The weathering or alteration column with its caption, and the rock-class column; each
  // sets drawn and moves the x cursor past the column.
  void DrawClassification(const std::vector<TDepthIntObject>& cells, const std::vector<TBoringLogTable>& table,
                          const TClassificationSetting& block, bool rightArrangement, bool& drawn,
                          const QString& caption);
  void DrawRockClass(const TBoringLogData& doc, bool rightArrangement, bool& drawn);

  // The result graphs, drawn with show_result; each but the grid moves the x cursor past its
  // column. The grid is the scale frame of the occupied N-value, RQD and PS positions.
  void DrawLugeon(const TBoringLogData& doc, bool rightArrangement);
  void DrawResultGrid(bool rightArrangement);
  void DrawNValueGraph(const TBoringLogData& doc, bool rightArrangement);
  void DrawRQD(const TBoringLogData& doc, bool rightArrangement);
  void DrawPSWave(const TBoringLogData& doc, bool rightArrangement);
  // The step line of one velocity list: x = trunc(lengthPerMs x (velocity - minimum) + xOffset).
  void DrawVelocitySteps(const std::vector<TPSWave>& sections, std::int32_t xOffset, std::int32_t minimum,
                         double lengthPerMs);
  void DrawPermeability(const TBoringLogData& doc, bool rightArrangement);
  // The two texts of one Lugeon test: the value (two significant digits, "(50<)" for a
  // converted value above 49.99) and "((limit pressure))" or "-".
  QString LugeonValueText(const TLugeon& test) const;
  QString LimitPressureText(const TLugeon& test) const;

  // The add-ons' columns: those of depth texts after the rock class (each drawn like a
  // classification column from the cursor), those the add-ons draw themselves last.
  void DrawDepthTextColumns(const TBoringLogData& doc, bool rightArrangement, bool& drawn);
  void DrawDepthTextColumn(const std::vector<TDepthTextObject>& items, std::int32_t width, bool rightArrangement,
                           bool& drawn);
  void DrawAddonColumns();

  // The add-ons asked for their columns; the process-wide manager unless set (tests).
  void SetAddonManager(const TSBorLogAdditionalManager* manager) { FAddons = manager; }

  TSLogDrawIF& GetSurface() const { return *FSurface; }
  TBorHachIF& GetHachIF() const { return *FHachIF; }
  TSimpleBoringLogSettingData* GetSetting() const { return FSetting; }

  std::int32_t CodeVersion = 400;
  QString ElevationLabel = QStringLiteral("T.P.");
  std::int32_t ElevationCorrection = 0;  // depth units, subtracted from elevations
  int TabIndex = -1;
  bool ColumnDrawn = false;  // a column has been drawn left of the classification cells
  std::vector<TDepthIntObject> WeatheringCells;
  std::vector<TDepthIntObject> AlterationCells;
  std::vector<TDepthIntObject> RockClassCells;
  TDrawSBorLogSPTGraph SPTGraph;

 private:
  const TSBorLogAdditionalManager& Addons() const;
  // The common frame of the classification columns: optional colours, texts and boxes.
  void DrawClassCells(const std::vector<TDepthIntObject>& cells,
                      const std::function<QString(const TDepthIntObject&)>& textOf,
                      const TClassificationSetting& block, bool rightArrangement, bool& drawn,
                      const QString& caption, bool coloring);
  // Step 3 of the layout: depth gauge, strainer and water levels on the gauge side.
  void CalcLeftSide(const TBoringLogData& doc, std::int32_t& left, std::int32_t& top) const;
  // Step 9: the flag's rise and its extents to the physical right and left.
  void CalcFlagExtent(const TBoringLogData& doc, bool rightArrangement, std::int32_t& rise,
                      std::int32_t& right, std::int32_t& left) const;

  std::unique_ptr<TSLogDrawIF> FSurface;
  std::unique_ptr<TBorHachIF> FHachIF;
  TSimpleBoringLogSettingData* FSetting = nullptr;
  THachCorrection* FHachData = nullptr;
  const TSBorLogAdditionalManager* FAddons = nullptr;
};
