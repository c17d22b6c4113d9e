#pragma once
// The page drawer: the one entry point of everything the viewer puts on paper. It takes a
// layout, fixes where the log ends and how large the page is, then draws the page in a fixed
// order (title block, column header, the columns and the frame, legends, stamp) through its
// facade on any back end.

#include "Drawcolumnframe.h"
#include "Drawlogcommon.h"
#include "Drawviewersptgraph.h"

#include "ZrDrawBase.h"
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class TBoringLogData;
class TBorHachIF;
class THachCorrection;
class TLogStumpSetting;
class TLogViewerCoreImageManager;
class TLogViewerSettingData;
class TZrDrawBase;
class TZrDrawIF;
class TZrMetafile;

// Which title-block fields printing leaves blank (Mode 1) or blacks out (Mode 2).
struct TBlankOption {
  int Mode = 0;           // 0 print unchanged
  bool survey = false;    // 調査名
  bool project = false;   // 事業・工事名
  bool boring = false;    // 孔番
  bool site = false;      // 地点名
  bool latlong = false;   // 緯度経度
  bool agency = false;    // 発注機関
  bool company = false;   // 調査業者名
  bool names = true;      // 氏名・地質調査技士登録番号
  bool operator==(const TBlankOption&) const = default;
};

class TDrawLog : public TDrawLogCommon {
 public:
  // A metafile back end (origin 0, clipping off) and a hatch painter; the Japanese texts in
  // the standard English style selected.
  TDrawLog();
  // The given back end, which reports the given type (tests give a recorder as 1 or 3).
  TDrawLog(std::unique_ptr<TZrDrawBase> backEnd, int type);
  ~TDrawLog() override;

  // The back end by type (0 screen, 1 metafile, 2 DXF, 3 printer); with a layout set, the
  // facade gets the scale again.
  void SetDrawType(int type);
  // Takes the layout and the hatch lookup and configures what depends on them. Repairs empty
  // graph ranges in the layout; a scale of 0 or less is taken as 100.
  void SetSetting(TLogViewerSettingData* setting, THachCorrection* hachData);
  void SetCoreImageManager(TLogViewerCoreImageManager* manager) { CoreImageManager = manager; }
  static void InitBlankOption(TBlankOption& option) { option = TBlankOption(); }
  void SetBlankOption(const TBlankOption& option) { BlankOption = option; }
  void ClearBlankOption() { InitBlankOption(BlankOption); }

  // The depth the shown data reaches (unset without a document); sets DataBottomY to 20200.
  TDepth GetDeepestDepth(const TBoringLogData* doc);
  // BottomDepth, DataBottomY and LogBottomY after the layout's log_bottom mode.
  void CalcDepthRange(const TBoringLogData* doc);
  // The depth range, then PageWidth, LegendHeight and PageHeight; the page height.
  int CalcPageSize(const TBoringLogData* doc);
  // The whole page in its fixed order; always true.
  bool Draw(const TBoringLogData* doc, int docIndex, bool legendsApart, bool withStump);
  // The column header and the frame alone, as on a continuation sheet.
  bool DrawHeaderAndFrame(const TBoringLogData* doc);
  // The legend block alone, starting at the page top.
  bool DrawLegendPage(const TBoringLogData* doc);
  // The graph-tests column (kind 32) with its blocks side by side.
  void DrawGraphBlock(const TBoringLogData* doc);
  // The chosen print stamp, on the printer back end only.
  void DrawStump();

  // For the renderers.
  void SetColumnOrigin(int columnX);
  void SetColumnClip(int columnX, int width);
  void ResetColumnFont();

  // For the viewer's mouse handling, in page units.
  TZrRect GetDepthRect(const TDepth& top, const TDepth& bottom);
  TDepth YToDepth(int pageY);

  TZrMetafile* GetMetafile() const;
  bool SaveDxf(const QString& fileName);

  // The column header band (its unit fills in DrawColumnHeader).
  int GetHeaderTop();
  int GetHeaderHeight();
  void GetHeaderArea(int& top, int& height);
  int GetLogTop();
  void DrawColumnHeader(const TBoringLogData* doc, std::vector<TColumnLine>& separators);
  // The title block (drawn by its own unit when it lands).
  void DrawTitleBlock(const TBoringLogData* doc);
  // The legend block below the log (unit Drawlegendarea). Measuring clears the laboratory-test
  // marks (and marks what the document uses), stores the break in LegendLayout and returns the
  // block's height; drawing expects LegendHeight and LegendLayout from it and frames the block.
  int MeasureLegendsBelow(const TBoringLogData* doc);
  void DrawLegendsBelow(const TBoringLogData* doc);

  std::unique_ptr<TZrDrawIF> Facade;
  std::unique_ptr<TBorHachIF> HachIF;
  TLogViewerSettingData* Setting = nullptr;
  TBlankOption BlankOption;
  THachCorrection* HachData = nullptr;
  int DocIndex = 0;
  TLogViewerCoreImageManager* CoreImageManager = nullptr;
  TLogStumpSetting* StumpSetting = nullptr;
  // The N-value graph of the SPT blocks, set up with each layout.
  TDrawViewerSPTGraph SPTGraph;

 private:
  void SelectDefaultTexts();
};

// The line pitch of a layer text item set from a size in points: points × 29.6 × 1.1,
// truncated.
int SetLinePitch(double points);
