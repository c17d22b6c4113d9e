#pragma once
// A recorded vector page with its true paper size: the metafile the viewer shows and replays at
// its zoom, and exports or copies as SVG.

#include <QByteArray>
#include <QPicture>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

class TZrMetafile {
 public:
  // Forgets the recording and the sizes.
  void Clear();
  QPicture& Picture() { return FPicture; }
  const QPicture& Picture() const { return FPicture; }
  // The logical frame of the recording (reference pixels, or paper units for a work page).
  void SetSize(int width, int height) { FFrame = QSize(width, height); }
  QSize Size() const { return FFrame; }
  // Takes over another page's recording, whose own logical frame is `content`: it replays as
  // if it had been stretched onto this page's frame, without recording it a second time.
  void AdoptPicture(const QPicture& picture, const QSize& content) {
    FPicture = picture;
    FContent = content;
  }
  // True size in 0.01 mm.
  int MMWidth() const { return FMMWidth; }
  int MMHeight() const { return FMMHeight; }
  void SetMMWidth(int width) { FMMWidth = width; }
  void SetMMHeight(int height) { FMMHeight = height; }
  bool IsEmpty() const { return FPicture.isNull(); }

  // Replays the page stretched into the target rectangle of the painter.
  void Play(QPainter* painter, const QRectF& target) const;
  // The page as an SVG document of its true size (viewBox in 0.01 mm).
  QByteArray ToSvg() const;
  // Writes ToSvg to the file; false when it cannot be written.
  bool SaveToSvg(const QString& fileName) const;

 private:
  QPicture FPicture;
  QSize FFrame;
  QSize FContent;  // the recording's own frame when adopted; else the recording fills FFrame
  int FMMWidth = 0;
  int FMMHeight = 0;
};
