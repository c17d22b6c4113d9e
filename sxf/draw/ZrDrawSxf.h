#pragma once
// The SXF back end of the drawing surface: instead of painting, it collects one SXF sheet in
// millimetres (x to the right, y upward from the lower left corner) from the object model of
// Sxfobject, and saves it through the component library binding of Sxfdllio.
//
// A paper point (x, y) becomes the sheet point ((x + x offset) x 0.01, (page height - y -
// y offset) x 0.01), the integer sum formed first. Pictures, font styles, face names and
// word-wrapped text boxes have no form in the file and are dropped.

#include "Sxfdllio.h"
#include "Sxfobject.h"
#include "ZrDrawBase.h"

#include <QString>

#include <memory>
#include <utility>
#include <vector>

class TZrDrawSxf : public TZrDrawBase {
 public:
  // The page starts as A4 portrait with offsets 0 and the tables of BeginDraw are built, so
  // drawing or saving before BeginDraw never meets a missing table entry.
  TZrDrawSxf();
  ~TZrDrawSxf() override;

  // A page narrower than 21000 or lower than 29700 is widened to it and centred by the offsets.
  void SetPageSize(int width, int height) override;
  void SetExtents(int left, int top, int right, int bottom) override;
  // Empties the sheet, the curves and the tables and builds the tables afresh; the font record
  // and the standard font number stay.
  void BeginDraw() override;
  void EndDraw() override;
  void FillRect(int left, int top, int right, int bottom) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  // A circular arc of the box's width, counter-clockwise from the start point's direction.
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void Circle(int x, int y, int radius, bool fill) override;
  void Triangle(int x, int y, int width, int height, bool fill) override;
  void Rectangle(int x, int y, int width, int height, bool fill) override;
  int CalcTextWidthRatio(int width, QString text) override;
  void DrawString(int x, int y, int align, QString text) override;
  void DrawStringFit(int x, int y, int maxWidth, int align, QString text) override;
  // Completes the pending polyline; a word-wrapped text is not written.
  void DrawStringBox(int x, int y, int width, int align, QString text) override;
  // Codes 0..5 the six widths of the table, 6..9 their width appended on first use, negative
  // codes and codes above 9 0.13 mm.
  void SetLineWidth(int code) override;
  void SetLineColor(TColor color) override;
  void SetLineType(int type, int value) override;
  void SetBrushColor(TColor color) override;
  void SetStandardFont(int number) override;
  void SetFontHeight(int height) override;
  void SetFontWidthRatio(int ratio) override;
  void SetFontColor(TColor color) override;
  void SetFontStyle(bool bold, bool italic, bool underline) override;
  // Degrees, stored unchanged (a negative angle is written plus 360).
  void SetFontAngle(int degrees) override;

  // Writes the collected sheet through the library the extension chooses (".sfc" in any case
  // the part21 form, anything else AP202), loading it for this save and unloading it after.
  // Every failure shows its message; false unless the file was opened and all was written.
  // The sheet stays for the next save.
  bool SaveToFile(const QString& fileName);
  // The table entries, the composite curves, the sheet and its features, in that order, while
  // the file is open. Every id is first set back to -1.
  bool WriteContents();

  // The direction from the centre to the point with y up, in degrees [0, 360), five decimals
  // rounded half away from zero; the centre itself gives 270.
  static double CalcPointAngle(int cx, int cy, int px, int py);
  // Width and height of a text in paper units by the character rule of the current font.
  std::pair<int, int> MeasureText(const QString& text) const;

  // Paper to sheet.
  double SheetX(int x) const;
  double SheetY(int y) const;

  const TDrawFont& Font() const { return FFont; }
  int GetStandardFont() const { return FStandardFont; }
  int PageWidth() const { return FPageWidth; }
  int PageHeight() const { return FPageHeight; }
  int XOffset() const { return FXOffset; }
  int YOffset() const { return FYOffset; }
  const std::vector<std::pair<int, int>>& PendingPoints() const { return FPending; }

  const std::vector<std::shared_ptr<TSxfLayer>>& Layers() const { return FLayerTable; }
  const std::vector<std::shared_ptr<TSxfPredefinedColor>>& PredefinedColors() const { return FPredefinedColors; }
  const std::vector<std::shared_ptr<TSxfUserdefinedColor>>& UserColors() const { return FUserColors; }
  const std::vector<std::shared_ptr<TSxfPredefinedLineType>>& LineTypes() const { return FLineTypes; }
  const std::vector<std::shared_ptr<TSxfLineWidth>>& LineWidths() const { return FLineWidths; }
  const std::vector<std::shared_ptr<TSxfTextFont>>& Fonts() const { return FFonts; }
  TSxfLayer* CurrentLayer() const { return FCurrentLayer; }
  TBasicSxfTableObject* LineColor() const { return FLineColor; }
  TBasicSxfTableObject* TextColor() const { return FTextColor; }
  TBasicSxfTableObject* FillColor() const { return FFillColor; }
  TSxfPredefinedLineType* CurrentLineType() const { return FCurrentLineType; }
  TSxfLineWidth* CurrentLineWidth() const { return FCurrentLineWidth; }
  TSxfTextFont* CurrentFont() const { return FCurrentFont; }
  const TSxfAssemblyRecord<TSxfSheet>& Sheet() const { return *FSheet; }
  const std::vector<std::unique_ptr<TSxfAssemblyRecord<TSxfCcurv>>>& Curves() const { return FCurves; }

 private:
  void FlushPolyline();
  // A composite curve record (appended to the curve list) with its fill area on the sheet.
  TSxfAssemblyRecord<TSxfCcurv>& AddCurve(int flag);
  std::shared_ptr<TSxfPolyline> AddFillArea(int flag);
  // The table entry of a colour value.
  TBasicSxfTableObject* MapColor(TColor color);
  TSxfUserdefinedColor* FindUserColor(TColor color);
  void SetCurrentStyle(TSxfPolyline& line) const;
  bool IsVerticalFont() const { return FStandardFont == 3 || FStandardFont == 4; }
  bool IsGothicFont() const { return FStandardFont == 2 || FStandardFont == 4; }

  TDrawFont FFont;
  int FStandardFont = 1;
  int FPageWidth = 21000;
  int FPageHeight = 29700;
  int FXOffset = 0;
  int FYOffset = 0;
  std::vector<std::pair<int, int>> FPending;
  double FUnit = 0.01;
  TSxfDllIO FDll;
  std::vector<std::shared_ptr<TSxfLayer>> FLayerTable;
  TSxfLayer* FCurrentLayer = nullptr;
  std::vector<std::shared_ptr<TSxfPredefinedColor>> FPredefinedColors;
  std::vector<std::shared_ptr<TSxfUserdefinedColor>> FUserColors;
  TBasicSxfTableObject* FLineColor = nullptr;
  TBasicSxfTableObject* FTextColor = nullptr;
  TBasicSxfTableObject* FFillColor = nullptr;
  std::vector<std::shared_ptr<TSxfPredefinedLineType>> FLineTypes;
  TSxfPredefinedLineType* FCurrentLineType = nullptr;
  std::vector<std::shared_ptr<TSxfLineWidth>> FLineWidths;
  TSxfLineWidth* FCurrentLineWidth = nullptr;
  std::vector<std::shared_ptr<TSxfTextFont>> FFonts;
  TSxfTextFont* FCurrentFont = nullptr;
  std::unique_ptr<TSxfAssemblyRecord<TSxfSheet>> FSheet;
  std::vector<std::unique_ptr<TSxfAssemblyRecord<TSxfCcurv>>> FCurves;
};
