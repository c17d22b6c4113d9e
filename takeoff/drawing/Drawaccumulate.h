#pragma once
// The calculation drawing of one boring of a take-off, "ボーリング数量計算図": an A4 portrait
// page with the boring's title block, a row of column headers over a grid of twelve (or eleven)
// columns plotted against depth at a scale chosen so that the whole boring fits, and the
// boring's quantity tables at the bottom; a second page holds its laboratory-test table.
//
// Paper units are 0.01 mm, y downwards, relative to the facade's origin; a depth maps to paper
// as its scaled integer (0.00001 m) times the inverse scale, truncated toward zero, measured
// from the top of the column area. The drawing object keeps pointers to the document, the
// record being drawn and the hatch lookup; it owns its facade and hatch painter.

#include <QString>

#include <memory>
#include <optional>
#include <vector>

#include "Accumulateboringtree.h"
#include "Accumulatetestsamplingtree.h"
#include "Depthdataobject.h"

class TAccumulateData;
class TAccumulateSoilSub;
struct TAccumulateItemList;
class TBedAccumulateSettingData;
class TBorHachIF;
class THachCorrection;
class TZrDrawIF;
class TZrMetafile;

// One column of the grid: edges relative to the grid's left edge, and its header title.
struct TAccumulateColumn {
  int Left = 0;
  int Center = 0;
  int Width = 0;
  QString Title;
};

// Column numbers of the grid.
enum TAccumulateColumnIndex : int {
  acScale = 0,
  acDepth = 1,
  acThickness = 2,
  acLog = 3,
  acLayerName = 4,
  acRockClass = 5,
  acSoilClass = 6,
  acHoles = 7,
  acSpt = 8,
  acSiteTest = 9,
  acSampling = 10,
  acLaboTest = 11,
};

// The page's fixed places (0.01 mm).
inline constexpr int kAccumulatePageWidth = 21000;
inline constexpr int kAccumulatePageHeight = 29700;
inline constexpr int kAccumulateGridLeft = 2000;
inline constexpr int kAccumulateGridRight = 18000;  // the grid's width
inline constexpr int kAccumulateHeaderTop = 2900;
inline constexpr int kAccumulateColumnTop = 5700;   // 2900 + the header row's 2800
inline constexpr int kAccumulateTablesBottom = 28700;

class TDrawAccumulate {
 public:
  // A facade on the metafile back end and a new hatch painter.
  TDrawAccumulate();
  // Over a given facade (the tests give one over a recording back end).
  explicit TDrawAccumulate(std::unique_ptr<TZrDrawIF> facade);
  ~TDrawAccumulate();
  TDrawAccumulate(const TDrawAccumulate&) = delete;
  TDrawAccumulate& operator=(const TDrawAccumulate&) = delete;

  // Takes the document and the hatch lookup, forgets the boring, rebuilds the column table and
  // sets up the painter (log column width, hatch scale hach_size x 0.1), inverse scale 0.01 and
  // the A4 page.
  void Setup(TBedAccumulateSettingData* setting, THachCorrection* correction);
  // The facade's drawing type: 0 screen, 1 metafile, 2 DXF, 3 printer.
  bool SetType(int type);
  // The pages of one boring: kind 0 both (a new sheet between them on the printer; the
  // laboratory-test page only when the boring has a laboratory test), 1 the drawing page, 2 the
  // laboratory-test page. False, nothing drawn, without a document or for an index outside its
  // records.
  bool Draw(int boringIndex, int kind);
  // The facade's metafile (null on other back ends); always true.
  bool GetMetafile(TZrMetafile*& metafile) const;
  // What the facade's DXF save gives (false unless the type is DXF).
  bool SaveDxf(const QString& fileName);

  // --- the drawing page ---
  // The column table for the document's show_labo_test, and the layer texts' offsets.
  void BuildColumnTable();
  // The scale denominator that fits the deepest layer or hole into the depth axis (stores the
  // depth-axis height).
  int ChooseScale();
  // The page in its fixed order: tables, scale, columns, legend, header row and frame.
  void DrawPage();
  void DrawTitleBlock();
  void DrawColumnFrame();
  // Paper y of a depth below the top of the column area.
  int DepthToY(const TDepth& depth) const;

  // --- the quantity tables (Drawaccumulatetables) ---
  void DrawQuantityTables();
  int DrawBoringLengthTable(int bandRows, int firstBandRow);
  void DrawBoringColumns(const TAccumulateBoringTreeNode& node, int top, int bottom, int w);
  void DrawSptTable(const TAccumulateTestSamplingTreeNode& spt);
  void DrawSiteTestTable(const TAccumulateTestSamplingTreeNode& group);
  void DrawSiteTestRows(const TAccumulateTestSamplingTreeNode& node, int& y);
  void DrawSamplingTable(const TAccumulateTestSamplingTreeNode& group);
  void DrawSamplingRows(const TAccumulateTestSamplingTreeNode& node, int& y);
  // The laboratory-test page of the boring; always true.
  bool DrawLaboTestPage(int index);
  // Whether the boring's samples count a laboratory test in use (its page has a count above 0).
  bool HasLaboTests(int index) const;

  // --- the columns (Drawaccumulatecolumns) ---
  // Ticks on the scale column and the grid's right edge, in the pen left before.
  void DrawDepthScale();
  // The layers painted with their hatches, then the fault and fracture ranges over them.
  void DrawLogColumn();
  // Every layer-part boundary and hole-diameter change with its depth, parts with their
  // thickness; texts that crowd are pushed down on a leader.
  void DrawDepthColumn();
  // Layer names, rock classes and soil classes in blocks that grow where a layer is thin.
  void DrawLayerTexts();
  // The text in lines of seven characters centred on the middle, with the percent below when
  // it is under 100.
  void DrawWrappedText(const QString& text, int percent, int x, int middleY, int fitWidth);
  // One part's class block from the running position down to its depth (or to the forced end,
  // for a layer's last part, which then leaves the boundary to the caller); the block's end.
  int DrawClassBlock(const TAccumulateSoilSub& part, int depthY, std::optional<int> forcedEnd);
  // Each hole's section with its stepped walls and diameters, and the quantity segments.
  void DrawHoleColumn();
  void DrawSptColumn();
  void DrawSiteTestColumn();
  void DrawSamplingColumn();
  // Circles stepping right where they crowd, each with its symbol, in one test column.
  void DrawMarkColumn(int column, const std::vector<TDepthTextObject>& marks);
  void DrawLaboTestColumn();
  // The legend lines of the SPT classes, in-situ tests and samplings below the grid.
  void DrawLegend();
  // " title " and "symbol:name" of every index inside the list, joined by ","; empty without
  // indices.
  QString MakeLegendLine(std::vector<int> indices, const TAccumulateItemList& list, const QString& title) const;

  // The facade, with the origin remembered in OriginX and OriginY.
  void SetOrigin(int x, int y);

  std::unique_ptr<TZrDrawIF> Facade;
  std::unique_ptr<TBorHachIF> HachPainter;
  TBedAccumulateSettingData* SettingData = nullptr;
  int BoringIndex = -1;
  TAccumulateData* CurrentData = nullptr;
  THachCorrection* HachCorrection = nullptr;
  TAccumulateBoringTree BoringTree;
  TAccumulateTestSamplingTreeNode TestSamplingTree;
  double InverseScale = 1.0;
  int Scale = 100;
  int OriginX = 2000;
  int OriginY = 1000;
  int ColumnAreaHeight = 0;
  int DepthAxisHeight = 0;
  int HoleColumnWidth = 2000;

  // Rebuilt by every Setup.
  std::vector<TAccumulateColumn> Columns;
  // Offsets from the left edge of the layer-name column that the layer texts use: 100, the
  // rock-class column's left, that + 100, the holes' left, that - 100.
  int LayerTextOffsets[5] = {100, 1500, 1600, 3500, 3400};
  // Where the next class block starts (the layer texts' running position).
  int UsedY = 0;
};

// The depth-band label of a permeability test of the standard list (items 3 to 7) by the band
// key of its count node.
QString AccumulatePermeabilityBandLabel(int item, int band);
// The direction of a drilling angle in whole degrees ("鉛直下方" to "鉛直上方").
QString AccumulateAngleDirection(int angle);
