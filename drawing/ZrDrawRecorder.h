#pragma once
// A back end that draws nothing and records every call with its arguments, in order, so that
// renderers can be tested by the calls they make.

#include "ZrDrawBase.h"

#include <QList>
#include <QStringList>

struct TZrDrawCall {
  QString Name;       // operation name, "LineTo"
  QList<int> Args;    // integer and flag arguments in order (flags as 0 or 1, colours as ints)
  QString Text;       // text, face or file name argument, if any
  bool HasPicture = false;
  // "LineTo(500,500)", "DrawString(10,20,9,\"abc\")".
  QString ToString() const;
};

class TZrDrawRecorder : public TZrDrawBase {
 public:
  void SetPageSize(int width, int height) override;
  void SetExtents(int left, int top, int right, int bottom) override;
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
  void SetFontName(QString face) override;

  const QList<TZrDrawCall>& Calls() const { return FCalls; }
  // The calls as texts (ToString), optionally only those of the named operations.
  QStringList CallTexts(const QStringList& only = {}) const;
  void Clear() { FCalls.clear(); }
  // What CalcTextWidthRatio answers (100 unless set).
  void SetWidthRatioAnswer(int ratio) { FRatioAnswer = ratio; }

 private:
  void Add(const QString& name, QList<int> args, const QString& text = QString(),
           bool hasPicture = false);
  QList<TZrDrawCall> FCalls;
  int FRatioAnswer = 100;
};
