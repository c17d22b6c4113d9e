/*
 * Holds one recorded page and replays it onto whatever painter an export or a view supplies.
 * Painting goes through Device(), and the recording can be had from Recording() once that painter
 * has ended. The SVG, metafile and clipboard outputs all go through Play(), which fits the page's
 * frame to a target rectangle, so the frame and the 0.01 mm size must be set before exporting.
 */
#include "ZrMetafile.h"

#include "ZrEmfDevice.h"
#include "Zrwritewholefile.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QSvgGenerator>

#include <algorithm>

TZrMetafile::TZrMetafile(const TZrMetafile& other)
    : FAdopted(other.Recording()),
      FFrame(other.FFrame),
      FContent(other.FContent),
      FMMWidth(other.FMMWidth),
      FMMHeight(other.FMMHeight) {}

TZrMetafile& TZrMetafile::operator=(const TZrMetafile& other) {
  if (this == &other) return *this;
  // An adopted recording hides the device's, but a null one does not: without clearing the device
  // too, assigning an empty page would leave this page's old recording in place.
  FAdopted = other.Recording();
  if (FDevice) FDevice->Clear();
  FFrame = other.FFrame;
  FContent = other.FContent;
  FMMWidth = other.FMMWidth;
  FMMHeight = other.FMMHeight;
  return *this;
}

TZrMetafile::~TZrMetafile() = default;

QPaintDevice* TZrMetafile::Device() {
  // Recording() prefers the adopted recording, so it has to go or it would hide what is painted
  // next.
  FAdopted.reset();
  if (!FDevice) FDevice = std::make_unique<TZrPageRecorder>();
  return FDevice.get();
}

std::shared_ptr<const TZrPageRecording> TZrMetafile::Recording() const {
  if (FAdopted) return FAdopted;
  return FDevice ? FDevice->Recording() : nullptr;
}

void TZrMetafile::Clear() {
  FAdopted.reset();
  if (FDevice) FDevice->Clear();
  FFrame = QSize();
  FContent = QSize();
  FMMWidth = 0;
  FMMHeight = 0;
}

void TZrMetafile::Play(QPainter* painter, const QRectF& target, TZrGlyphReplay glyphs) const {
  // A default QSize is -1 by -1 and so not valid, which selects FFrame for a page that adopted
  // nothing.
  const QSize frame = FContent.isValid() ? FContent : FFrame;
  const std::shared_ptr<const TZrPageRecording> recording = Recording();
  if (!painter || !recording || frame.width() <= 0 || frame.height() <= 0) return;
  painter->save();
  painter->translate(target.topLeft());
  painter->scale(target.width() / frame.width(), target.height() / frame.height());
  // A recording replays scaled by the device's resolution over its own; undo that, so that the
  // page fills the target on every device.
  if (QPaintDevice* device = painter->device()) {
    // With a recording made at 96 dpi and a device of 2540, the replay enlarges by 2540/96 and
    // this factor of 96/2540 cancels it.
    if (device->logicalDpiX() > 0 && device->logicalDpiY() > 0)
      painter->scale(static_cast<double>(ZrRecordingDpiX()) / device->logicalDpiX(),
                     static_cast<double>(ZrRecordingDpiY()) / device->logicalDpiY());
  }
  painter->save();
  recording->Play(painter, glyphs);
  painter->restore();
  painter->restore();
}

QByteArray TZrMetafile::ToSvg() const {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  // 2540 dots per inch: one unit is 0.01 mm, so the document has the page's true size.
  generator.setResolution(2540);
  // An A4 page of 21000 by 29700 units comes out as 210 by 297 mm; the minimum of 1 keeps the
  // document from having no extent when no size was set.
  generator.setSize(QSize(std::max(1, FMMWidth), std::max(1, FMMHeight)));
  generator.setViewBox(QRectF(0, 0, std::max(1, FMMWidth), std::max(1, FMMHeight)));
  QPainter painter;
  if (!painter.begin(&generator)) return {};
  Play(&painter, QRectF(0, 0, FMMWidth, FMMHeight));
  // The generator writes the document to the buffer when the painter ends, so this must precede
  // the return.
  painter.end();
  return bytes;
}

bool TZrMetafile::SaveToSvg(const QString& fileName) const {
  const QByteArray svg = ToSvg();
  if (svg.isEmpty()) return false;
  return ZrWriteWholeFile(fileName, svg);
}

namespace {
bool SaveAsMetafile(const TZrMetafile& page, const QString& fileName, TZrEmfDevice::TFormat format) {
  if (page.IsEmpty()) return false;
  TZrEmfDevice device(fileName, format, page.MMWidth(), page.MMHeight());
  QPainter painter;
  if (!painter.begin(&device)) return false;
  page.Play(&painter, QRectF(0, 0, page.MMWidth(), page.MMHeight()));
  // Ending the painter is what writes the file, so Written() is asked only afterwards.
  painter.end();
  return device.Written();
}
}  // namespace

bool TZrMetafile::SaveToWmf(const QString& fileName) const {
  return SaveAsMetafile(*this, fileName, TZrEmfDevice::efWindows);
}

bool TZrMetafile::SaveToEmf(const QString& fileName) const {
  return SaveAsMetafile(*this, fileName, TZrEmfDevice::efEnhanced);
}

bool CopyMetafileToClipboard(const TZrMetafile& metafile) {
  if (metafile.IsEmpty()) return false;
  const QSize size = metafile.Size();
  QImage bitmap(std::max(1, size.width()), std::max(1, size.height()), QImage::Format_RGB888);
  bitmap.fill(Qt::white);
  {
    // The picture keeps the outline fills the page's glyph runs have always been copied as.
    QPainter painter(&bitmap);
    metafile.Play(&painter, QRectF(0, 0, size.width(), size.height()), TZrGlyphReplay::Outlines);
  }
  auto* data = new QMimeData;
  data->setData(QStringLiteral("image/svg+xml"), metafile.ToSvg());
  data->setImageData(bitmap);
  // The clipboard takes ownership of the data, so it is not deleted here.
  QGuiApplication::clipboard()->setMimeData(data);
  return true;
}
