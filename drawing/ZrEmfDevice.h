#pragma once
// A paint device that writes what is painted on it as a Windows metafile or an enhanced
// metafile: the recorded page replays onto it (as it replays onto the SVG generator) and its
// engine keeps lines, filled shapes and texts in device units, one unit 0.01 mm; the file is
// written when the painter ends. Text goes into the enhanced metafile as UTF-16 and into the
// Windows metafile as CP932 under the Shift_JIS character set; glyphs without their characters
// (vertical text) are kept as their outlines. Pictures are left out.

#include <QColor>
#include <QPaintDevice>
#include <QPointF>
#include <QPolygon>
#include <QString>

#include <memory>
#include <vector>

class TZrEmfEngine;

// One thing drawn, in device units.
struct TZrEmfShape {
  enum TKind { skPolyline, skPolygon, skText } Kind = skPolyline;
  QPolygon Points;         // polyline, polygon; the text's baseline start in Points[0]
  bool HasPen = true;
  QColor PenColor;
  int PenWidth = 1;
  bool HasBrush = false;
  QColor BrushColor;
  QString Text;
  QString FaceName;
  int FontHeight = 0;      // character height
};

class TZrEmfDevice : public QPaintDevice {
 public:
  enum TFormat { efEnhanced, efWindows };
  // A page of the size in 0.01 mm written to the file in the format.
  TZrEmfDevice(const QString& fileName, TFormat format, int width, int height);
  ~TZrEmfDevice() override;
  TZrEmfDevice(const TZrEmfDevice&) = delete;
  TZrEmfDevice& operator=(const TZrEmfDevice&) = delete;

  QPaintEngine* paintEngine() const override;
  // True once the painter has ended and the file was written.
  bool Written() const { return FWritten; }
  const std::vector<TZrEmfShape>& Shapes() const { return FShapes; }
  // A line of text at its baseline start (device units), in one piece whatever its scripts.
  void AddText(QPointF baseline, const QString& text, const QString& family, double pixelSize, const QColor& color);

 protected:
  int metric(PaintDeviceMetric metric) const override;

 private:
  friend class TZrEmfEngine;
  bool Write();
  bool WriteEnhanced() const;
  bool WriteWindows() const;

  QString FFileName;
  TFormat FFormat;
  int FWidth;
  int FHeight;
  std::vector<TZrEmfShape> FShapes;
  bool FWritten = false;
  std::unique_ptr<TZrEmfEngine> FEngine;
};
