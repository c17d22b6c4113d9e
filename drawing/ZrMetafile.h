#pragma once
// A recorded vector page with its true paper size: the metafile the viewer shows and replays at
// its zoom, and exports or copies as SVG. A copy shares the finished recording.

#include "ZrPageRecorder.h"

#include <QByteArray>
#include <QRectF>
#include <QSize>
#include <QString>

#include <memory>

class QPainter;
class QPaintDevice;

class TZrMetafile {
 public:
  TZrMetafile() = default;
  TZrMetafile(const TZrMetafile& other);
  TZrMetafile& operator=(const TZrMetafile& other);
  ~TZrMetafile();

  // Forgets the recording and the sizes.
  void Clear();
  // The device to paint the page on; the recording is there when the painter has ended.
  QPaintDevice* Device();
  // The finished recording (none before the first painter ended on the device).
  std::shared_ptr<const TZrPageRecording> Recording() const;
  // The logical frame of the recording (reference pixels, or paper units for a work page).
  void SetSize(int width, int height) { FFrame = QSize(width, height); }
  QSize Size() const { return FFrame; }
  // Takes over another page's recording, whose own logical frame is `content`: it replays as
  // if it had been stretched onto this page's frame, without recording it a second time.
  void AdoptRecording(std::shared_ptr<const TZrPageRecording> recording, const QSize& content) {
    FAdopted = std::move(recording);
    FContent = content;
  }
  // True size in 0.01 mm.
  int MMWidth() const { return FMMWidth; }
  int MMHeight() const { return FMMHeight; }
  void SetMMWidth(int width) { FMMWidth = width; }
  void SetMMHeight(int height) { FMMHeight = height; }
  bool IsEmpty() const { return !Recording(); }

  // Replays the page stretched into the target rectangle of the painter; glyph runs on a raster
  // device as `glyphs` says.
  void Play(QPainter* painter, const QRectF& target, TZrGlyphReplay glyphs = TZrGlyphReplay::Cached) const;
  // The page as an SVG document of its true size (viewBox in 0.01 mm).
  QByteArray ToSvg() const;
  // Writes ToSvg to the file; false when it cannot be written.
  bool SaveToSvg(const QString& fileName) const;
  // The page replayed into a Windows metafile or an enhanced metafile of its true size (one
  // unit 0.01 mm); false for an empty page or a file that cannot be written.
  bool SaveToWmf(const QString& fileName) const;
  bool SaveToEmf(const QString& fileName) const;

 private:
  std::unique_ptr<TZrPageRecorder> FDevice;
  std::shared_ptr<const TZrPageRecording> FAdopted;  // taken over or copied; else the device's
  QSize FFrame;
  QSize FContent;  // the recording's own frame when adopted; else the recording fills FFrame
  int FMMWidth = 0;
  int FMMHeight = 0;
};

// Puts the page on the clipboard as an SVG document of its true size and as a picture of its
// logical frame on white; an empty page leaves the clipboard alone. False for an empty page.
bool CopyMetafileToClipboard(const TZrMetafile& metafile);
