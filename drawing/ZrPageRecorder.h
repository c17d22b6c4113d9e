#pragma once
// The page recorder under the metafile: a paint device that keeps the painter's calls in memory
// (paths, polygons, ellipses, images, text, glyph runs and every state change) and a finished
// recording that replays them onto another painter. Pens, brushes, paths, images and glyph
// runs are implicitly shared, so recording is mostly counting references; a finished recording
// never changes, so pages share it freely.

#include <QPaintDevice>
#include <QPointF>
#include <QString>

#include <cstddef>
#include <memory>
#include <vector>

class QGlyphRun;
class QPainter;
class TZrPageRecordEngine;

// How a replay onto a raster device (image, pixmap, widget) draws the glyph runs: through the
// painter's glyph cache, as the screen shows them, or filled as their outlines, which is what
// every other device (printer, SVG, the metafile writers, a picture) is given.
enum class TZrGlyphReplay { Cached, Outlines };

// The characters of a line drawn as glyph runs: its baseline start in device units, the face
// and its pixel size there.
struct TZrTextMark {
  QString Text;
  QPointF Baseline;
  double PixelSize = 0;
  QString Family;
};

// The calls of a recording in blocks of about 64 KB each: an append never moves the calls
// made before, and a long recording asks for no single large block, so that the cost of
// recording stays in proportion to the calls.
template <class T>
class TZrBlockList {
 public:
  std::size_t size() const { return FSize; }
  bool empty() const { return FSize == 0; }
  T& operator[](std::size_t i) { return FBlocks[i / PerBlock()][i % PerBlock()]; }
  const T& operator[](std::size_t i) const { return FBlocks[i / PerBlock()][i % PerBlock()]; }
  void push_back(T&& value) {
    if (FSize % PerBlock() == 0) {
      FBlocks.emplace_back();
      FBlocks.back().reserve(PerBlock());
    }
    FBlocks.back().push_back(std::move(value));
    ++FSize;
  }

 private:
  static constexpr std::size_t PerBlock() { return sizeof(T) >= 65536 ? 1 : 65536 / sizeof(T); }
  std::vector<std::vector<T>> FBlocks;
  std::size_t FSize = 0;
};

// A finished recording: the calls in their order.
class TZrPageRecording {
 public:
  struct TCommand;
  struct TChunk;
  TZrPageRecording();
  ~TZrPageRecording();
  TZrPageRecording(const TZrPageRecording&) = delete;
  TZrPageRecording& operator=(const TZrPageRecording&) = delete;

  // Replays the calls on top of the painter's transform, the recording's resolution (the
  // default logical one) mapped onto the painter's device resolution. On a raster device
  // (screen, image, pixmap) the draws that lie wholly outside the device, or outside the clip
  // the painter has when the replay begins, are passed over (a run of them at once, with only
  // the state it leaves behind), and glyph runs are drawn as `glyphs` says; every other device
  // gets every call, glyph runs as their outlines. Another recorder keeps glyph runs as
  // glyph runs. The number of draws passed over.
  int Play(QPainter* painter, TZrGlyphReplay glyphs = TZrGlyphReplay::Cached) const;
  int CommandCount() const;

 private:
  friend class TZrPageRecordEngine;
  // Sums up the runs of calls once the recording is finished.
  void BuildIndex();
  TZrBlockList<TCommand> FCommands;
  std::vector<TChunk> FChunks;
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
  // Marks the glyphs painted between the two calls as one line of text; a replay onto a device
  // that keeps text (the metafile writer) draws the characters instead.
  void BeginText();
  void EndText(const TZrTextMark& mark);
  // Draws the glyph run at the position with the painter, which paints on this device, and
  // keeps it as its glyphs, positions and raw font rather than as its outlines.
  void DrawGlyphRun(QPainter* painter, const QPointF& position, const QGlyphRun& run);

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
