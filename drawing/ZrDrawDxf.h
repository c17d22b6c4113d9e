#pragma once
// The DXF back end: turns the drawing calls of a page into the text of an ASCII DXF document
// kept in memory as a list of lines until SaveToFile writes it.
//
// Lengths are written in drawing units of 100000 paper units times the scale denominator, with
// y negated (the top edge of the page lies on the DXF x axis). Every group is a code line,
// right-aligned in three characters, and a value line. The handle seed, the drawing limits and
// the active view are written as placeholders and patched in place by remembered line index.
// The file is written in code page 932 ("ANSI_932").

#include "ZrDrawBase.h"

#include <QStringList>
#include <initializer_list>
#include <utility>
#include <vector>

class TZrDrawDxf : public TZrDrawBase {
 public:
  TZrDrawDxf();
  ~TZrDrawDxf() override;

  void SetPageSize(int width, int height) override;
  // The drawing rectangle with the lower edge first (left, bottom, right, top in paper y).
  void SetExtents(int x1, int y1, int x2, int y2) override;
  void BeginDraw() override;
  void EndDraw() override;
  void FillRect(int left, int top, int right, int bottom) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void Circle(int x, int y, int radius, bool fill) override;
  void Triangle(int x, int y, int width, int height, bool fill) override;
  void Rectangle(int x, int y, int width, int height, bool fill) override;
  int CalcTextWidthRatio(int width, QString text) override;
  void DrawString(int x, int y, int align, QString text) override;
  void DrawStringFit(int x, int y, int maxWidth, int align, QString text) override;
  void DrawStringBox(int x, int y, int width, int align, QString text) override;
  void DrawPicture(int x, int y, int width, int height, const TGraphic* picture, int pixelWidth,
                   int pixelHeight, QString fileName) override;
  void SetLineWidth(int code) override;
  void SetLineColor(TColor color) override;
  void SetLineType(int type, int value) override;
  void SetBrushColor(TColor color) override;
  void SetStandardFont(int number) override;
  void SetFontHeight(int height) override;
  void SetFontWidthRatio(int ratio) override;
  void SetFontColor(TColor color) override;
  void SetFontStyle(bool bold, bool italic, bool underline) override;
  void SetFontAngle(int degrees) override;

  // Writes the document lines joined and ended by CR LF, encoded in code page 932 (characters
  // it lacks become '?'), creating or replacing the file: a temporary file beside it is written,
  // flushed to disk and renamed over the target. No backup is made ("<name>.bak" beside a
  // drawing belongs to the CAD programs). False when the file could not be written; the
  // previous file is then left in place.
  bool SaveToFile(const QString& fileName);
  // What the last failed SaveToFile could not do, with the system's reason (for messages).
  const QString& LastSaveError() const { return FLastSaveError; }

  // The DXF version number: 12 "AC1009", 14 "AC1014" (after construction), 15 "AC1015",
  // 18 "AC1018", anything else "AC1012". 13 or more gives the full document.
  int GetVersion() const { return FVersion; }
  void SetVersion(int version) { FVersion = version; }
  // The document as written so far, one DXF line per entry.
  const QStringList& Lines() const { return FLines; }
  const TDrawFont& Font() const { return FFont; }
  int GetStandardFont() const { return FStandardFont; }
  TColor GetBrushColor() const { return FBrushColor; }

  // Paper units to drawing-unit text: |v| x scale / 100000 with exactly five decimals.
  QString FormatCoord(qint64 value) const;
  // The colour number (0..255) and true colour (0xRRGGBB, 0 when the number is exact) of a
  // colour; values above 0xFFFFFF give 7 without a true colour.
  static void ColorToAci(TColor color, int& number, int& trueColor);
  // The RGB colour of a colour number of the palette (0..255); black outside it.
  static TColor AciToColor(int number);
  // The text of a group value taken from outside: line breaks removed, control characters
  // dropped.
  static QString CleanValue(const QString& text);
  // The text of an MTEXT: line breaks become \P; '\', '{', '}' (and the yen sign, which code
  // page 932 writes as the same byte as '\') are escaped; control characters dropped.
  static QString EscapeMText(const QString& text);
  // Cuts the MTEXT text into pieces of at most 250 bytes in code page 932, never inside a
  // character or an escape pair.
  static QStringList CutMTextPieces(const QString& escaped);

 private:
  struct TPoint {
    int X;
    int Y;
  };
  struct TImageEntry {
    QString Name;
    QString DefHandle;
  };

  void WriteGroup(QStringList& list, int code, const QString& value);
  void WriteGroup(int code, const QString& value) { WriteGroup(FLines, code, value); }
  QString NewHandle();
  QString WriteHandle(QStringList& list, int code);
  QString WriteHandle(int code) { return WriteHandle(FLines, code); }
  void WritePoint(int base, int x, int y);
  void WriteEntityHead(const QString& type) { WriteEntityHead(type, NewHandle()); }
  void WriteEntityHead(const QString& type, const QString& handle);
  // An entity drawn with the pen: the head, the pen's weight, type and colour, the subclass.
  void WritePenEntityHead(const QString& type, const QString& subclass);
  // A SOLID with the colour (none when null) and its corners as points 0 to 3.
  void WriteSolid(const TColor* color, std::initializer_list<TPoint> corners);
  // A closed POLYLINE through the corners.
  void WriteClosedPolyline(std::initializer_list<TPoint> corners);
  // The start of a symbol table record: type, handle (under handleCode), the owner's handle
  // when one is given, and the two subclass markers.
  void WriteTableRecord(const QString& type, const QString& recordClass, int handleCode = 5,
                        const QString& owner = QString());
  void WriteColor(QStringList& list, TColor color);
  void WriteStateColor(TColor color);
  void WriteLineColor() { WriteStateColor(FLineColor); }
  void WriteBrushColor() { WriteStateColor(FBrushColor); }
  void WriteFontColor() { WriteStateColor(FFont.Color); }
  void WriteLineWeight();
  void WriteLineType();
  void WritePenProperties();
  void WriteHeader();
  void WriteClasses();
  void WriteTables();
  void WriteTablesR12();
  void WriteLayerRecords(bool withLineWeight);
  void WriteBlocks();
  void WriteObjects();
  void FlushPath();
  void WritePolylineHead(bool closed);
  void WriteVertex(int x, int y);
  void PushPathPoint(int x, int y) { FPath.push_back({x, y}); }
  void CalcTextExtent(const QString& text, int& width, int& size) const;
  int CharSize() const;
  bool IsVerticalFace() const { return FStandardFont == 3 || FStandardFont == 4; }
  QString CurrentLayerName() const;

  int FVersion = 14;
  int FHandle = 0;
  int FSeedPos = -1;
  int FLimitsPos = -1;
  int FViewPos = -1;
  int FLineWidth = 1;
  int FLineType = 1;
  int FLineTypeValue = 100;
  TColor FLineColor = 0xFFFFFF;
  // Defined from the start so that a FillRect before any SetBrushColor writes white.
  TColor FBrushColor = 0xFFFFFF;
  TDrawFont FFont;
  int FStandardFont = 1;
  std::vector<TPoint> FPath;
  QStringList FLines;
  QString FLastSaveError;
  QStringList FObjectLines;
  // The one image dictionary of the document: its handle (empty until the first picture) and
  // one entry per picture.
  QString FImageDictHandle;
  std::vector<TImageEntry> FImageEntries;
};
