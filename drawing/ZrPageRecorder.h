#pragma once
// The page recorder under the metafile: a paint device that keeps the painter's calls in memory
// (paths, polygons, ellipses, images, text and every state change) and a finished recording
// that replays them onto another painter. Pens, brushes, paths and images are implicitly
// shared, so recording is mostly counting references; a finished recording never changes, so
// pages share it freely.

#include <QPaintDevice>
#include <QPointF>
#include <QString>

#include <memory>
#include <vector>

class QPainter;
class TZrPageRecordEngine;

// The characters of a line drawn as glyph outlines: its baseline start in device units, the
// face and its pixel size there.
struct TZrTextMark {
  QString Text;
  QPointF Baseline;
  double PixelSize = 0;
  QString Family;
};

// A finished recording: the calls in their order.
class TZrPageRecording {
 public:
  struct TCommand;
  TZrPageRecording();
  ~TZrPageRecording();
  TZrPageRecording(const TZrPageRecording&) = delete;
  TZrPageRecording& operator=(const TZrPageRecording&) = delete;

  // Replays the calls on top of the painter's transform, the recording's resolution (the
  // default logical one) mapped onto the painter's device resolution. On a raster device
  // (screen, image, pixmap) the draws that lie wholly outside the device, or outside the clip
  // the painter has when the replay begins, are passed over; every other device gets them all.
  // The number of draws passed over.
  int Play(QPainter* painter) const;
  int CommandCount() const;

 private:
  friend class TZrPageRecordEngine;
  std::vector<TCommand> FCommands;
};

// The device to paint on. Each painter session on it makes a new recording, published when the
// painter ends; until then Recording() keeps the previous one (none at first).
class TZrPageRecorder : public QPaintDevice {
 public:
  TZrPageRecorder();
  ~TZrPageRecorder() override;

  QPaintEngine* paintEngine() const override;
  std::shared_ptr<const TZrPageRecording> Recording() const { return FRecording; }
  // Forgets the last recording.
  void Clear() { FRecording.reset(); }
  // Marks the outlines painted between the two calls as one line of text; a replay onto a
  // device that keeps text (the metafile writer) draws the characters instead.
  void BeginText();
  void EndText(const TZrTextMark& mark);

 protected:
  int metric(PaintDeviceMetric metric) const override;

 private:
  friend class TZrPageRecordEngine;
  std::unique_ptr<TZrPageRecordEngine> FEngine;
  std::shared_ptr<const TZrPageRecording> FRecording;
};

// The logical resolution recordings are made at (the application's default, as every device
// without a screen of its own reports it).
int ZrRecordingDpiX();
int ZrRecordingDpiY();
