// The page recorder against the picture it replaces: the same pages recorded both ways and
// replayed into screen (96 dpi) and high-resolution (600 dpi) images must give the same
// pixels, and the same SVG. Glyph runs are kept as glyphs: a screen draws them as a painter on
// it would, every other device gets the outlines the picture keeps.

#include "Bedioreadfile.h"
#include "Boringhachdata.h"
#include "Boringlogdata.h"
#include "Drawlog.h"
#include "Hachcorrection.h"
#include "Logviewersettingdata.h"
#include "ZrDrawGDI.h"
#include "ZrDrawIF.h"
#include "ZrDrawMetafile.h"
#include "ZrEmfDevice.h"
#include "ZrMetafile.h"
#include "ZrPageRecorder.h"
#include "ZrReferenceDevice.h"
#include "ZrTestSupport.h"
#include "ZrTextFace.h"

#include <QBitmap>
#include <QBuffer>
#include <QFileInfo>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPicture>
#include <QPixmap>
#include <QSvgGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The replay the metafile did over a picture: stretched into the target, the picture's own
// resolution scaling undone.
void PlayPicture(const QPicture& picture, const QSize& frame, QPainter* painter, const QRectF& target) {
  painter->save();
  painter->translate(target.topLeft());
  painter->scale(target.width() / frame.width(), target.height() / frame.height());
  if (QPaintDevice* device = painter->device()) {
    if (device->logicalDpiX() > 0 && device->logicalDpiY() > 0)
      painter->scale(static_cast<double>(picture.logicalDpiX()) / device->logicalDpiX(),
                     static_cast<double>(picture.logicalDpiY()) / device->logicalDpiY());
  }
  painter->drawPicture(QPointF(0, 0), picture);
  painter->restore();
}

QImage WhiteImage(const QSize& size, int dpi) {
  QImage image(size, QImage::Format_RGB32);
  image.setDotsPerMeterX(qRound(dpi / 0.0254));
  image.setDotsPerMeterY(qRound(dpi / 0.0254));
  image.fill(Qt::white);
  return image;
}

int DifferentPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  int count = 0;
  for (int y = 0; y < a.height(); ++y) {
    const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) count += ra[x] != rb[x];
  }
  return count;
}

bool HasInk(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (row[x] != qRgb(255, 255, 255)) return true;
  }
  return false;
}

// A page of every kind of call, in 0.01 mm on an A4 frame of reference pixels.
constexpr int kPageW = 21000, kPageH = 29700, kFrameW = 794, kFrameH = 1123;

void PaintMixedPage(QPainter& p) {
  p.setWindow(0, 0, kPageW, kPageH);
  p.setViewport(0, 0, kFrameW, kFrameH);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  // Lines, rectangles and polygons with cosmetic, wide and dashed pens.
  QPen cosmetic(QColor(10, 20, 200));
  cosmetic.setCosmetic(true);
  p.setPen(cosmetic);
  p.drawLine(500, 500, 20000, 700);
  p.drawRect(QRectF(600.5, 900.25, 5000, 2500));
  QPen wide(QColor(200, 30, 30), 80, Qt::DashDotLine, Qt::RoundCap, Qt::BevelJoin);
  p.setPen(wide);
  p.setBrush(QColor(250, 220, 40));
  p.drawRect(7000, 900, 5000, 2500);
  const QPolygonF star{{14000, 900}, {16000, 4000}, {12500, 1800}, {16500, 1800}, {13000, 4000}};
  p.drawPolygon(star, Qt::OddEvenFill);
  p.translate(4000, 0);
  p.drawPolygon(star, Qt::WindingFill);
  p.resetTransform();
  p.setPen(QPen(Qt::darkGreen, 30));
  p.drawPolyline(star.translated(0, 3500));
  p.drawPoint(QPointF(18000, 5000));
  p.drawPoints(QPolygonF{{18200, 5000}, {18400, 5100}});
  // Hatch fills: pattern brushes, a path of many cells, a brush origin, a background.
  p.setPen(Qt::NoPen);
  p.setBrush(QBrush(Qt::black, Qt::BDiagPattern));
  p.setBrushOrigin(13, 7);
  p.setBackgroundMode(Qt::OpaqueMode);
  p.setBackground(QColor(200, 255, 200));
  p.drawRect(500, 8000, 6000, 3000);
  p.setBackgroundMode(Qt::TransparentMode);
  QPainterPath cells;
  for (int i = 0; i < 40; ++i)
    for (int j = 0; j < 12; ++j) cells.addRect(7000 + i * 150, 8000 + j * 250, 100, 180);
  p.setBrush(QColor(90, 60, 30));
  p.drawPath(cells);
  // Ellipses, arcs and pies, antialiased and not.
  p.setPen(QPen(Qt::black, 25));
  p.setBrush(QColor(100, 180, 255));
  p.drawEllipse(QRectF(14000, 8000, 3000, 2000));
  p.setRenderHint(QPainter::Antialiasing, true);
  p.drawEllipse(QPointF(18500, 9000), 1200, 900);
  p.drawArc(QRectF(500, 12000, 3000, 3000), 30 * 16, 200 * 16);
  p.drawPie(QRectF(4000, 12000, 3000, 3000), 60 * 16, 100 * 16);
  p.setRenderHint(QPainter::Antialiasing, false);
  // Clipping: a rectangle, a path intersected, a region; off again.
  p.save();
  p.setClipRect(QRect(8000, 12000, 5000, 3000));
  QPainterPath round;
  round.addEllipse(QRectF(9000, 11500, 5000, 4000));
  p.setClipPath(round, Qt::IntersectClip);
  p.fillRect(QRect(7000, 11000, 9000, 5000), QColor(255, 100, 100));
  p.restore();
  p.setClipRegion(QRegion(QRect(14000, 12000, 2000, 2000)) + QRegion(QRect(16500, 12500, 2000, 2000)));
  p.fillRect(QRect(13000, 11500, 7000, 4000), QBrush(QColor(0, 120, 0), Qt::DiagCrossPattern));
  p.setClipping(false);
  // Opacity and composition.
  p.setOpacity(0.5);
  p.fillRect(QRect(500, 16000, 6000, 2000), QColor(0, 0, 255));
  p.setOpacity(1.0);
  p.setCompositionMode(QPainter::CompositionMode_Multiply);
  p.fillRect(QRect(3000, 16500, 6000, 2000), QColor(255, 0, 0));
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  // Images and pixmaps, stretched and tiled.
  QImage image(40, 30, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x * 6, y * 8, 128));
  p.drawImage(QRectF(10000, 16000, 4000, 3000), image);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  p.drawImage(QRectF(14500, 16000, 4000, 3000), image, QRectF(5, 5, 20, 15));
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  QPixmap pixmap = QPixmap::fromImage(image.mirrored());
  p.drawPixmap(QRectF(500, 19000, 3000, 2000), pixmap, QRectF(pixmap.rect()));
  p.drawTiledPixmap(QRectF(4000, 19000, 5000, 2000), pixmap, QPointF(7, 3));
  // A rotated, scaled part.
  p.save();
  p.translate(14000, 21000);
  p.rotate(17);
  p.scale(1.5, 0.8);
  p.setPen(QPen(Qt::magenta, 40));
  p.setBrush(Qt::Dense4Pattern);
  p.drawRect(0, 0, 3000, 1500);
  p.restore();
}

// Text through the painter's own text calls (text items), several fonts and sizes.
void PaintTextPage(QPainter& p) {
  p.setWindow(0, 0, kPageW, kPageH);
  p.setViewport(0, 0, kFrameW, kFrameH);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  const struct {
    const char* family;
    int points;
    bool bold;
    bool underline;
  } fonts[] = {{"IPAexGothic", 9, false, false}, {"IPAexMincho", 12, true, false},
               {"DejaVu Sans", 7, false, true}, {"DejaVu Serif", 20, false, false}};
  int y = 2000;
  for (const auto& f : fonts) {
    QFont font(QString::fromLatin1(f.family));
    font.setPointSize(f.points);
    font.setBold(f.bold);
    font.setUnderline(f.underline);
    p.setFont(font);
    p.setPen(QColor(20, 20, 120));
    p.drawText(QPointF(1000, y), QStringLiteral("GL 12.50 m 砂質シルト"));
    p.drawText(QRect(11000, y - 800, 8000, 1500), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("N=17 礫混じり"));
    y += 2500;
  }
  p.save();
  p.translate(3000, 15000);
  p.rotate(-90);
  p.drawText(QPointF(0, 0), QStringLiteral("縦の見出し Depth"));
  p.restore();
}

// Text as the drawing layer lays it out, glyph runs all: lines in both faces, bold,
// underlined, condensed and rotated, a wrapped box and vertical columns, in several colours,
// with the rules of a table between them. `lines` false leaves out the one-line blocks (the
// ones a metafile writer takes as characters), `underline` false the underline of one of them
// (drawn as a line by the painter, which a raster device draws its own way whether recorded
// or not).
void PaintGlyphPage(QPainter& p, bool lines = true, bool underline = true) {
  p.setWindow(0, 0, kPageW, kPageH);
  p.setViewport(0, 0, kFrameW, kFrameH);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  const QString mincho = QStringLiteral(u"ＭＳ 明朝"), gothic = QStringLiteral(u"ＭＳ ゴシック");
  const struct {
    TZrTextStyle Style;
    QColor Color;
  } styles[] = {{{mincho, 250, 100, false, false, false}, Qt::black},
                {{gothic, 350, 100, true, false, false}, QColor(160, 20, 20)},
                {{mincho, 180, 60, false, false, underline}, QColor(20, 20, 160)},
                {{gothic, 600, 140, false, true, false}, QColor(0, 110, 0)}};
  int y = 1200;
  for (const auto& [style, color] : styles) {
    p.fillRect(QRectF(600, y - 110, 10400, 20), color.darker(200));
    if (lines) {
      p.setPen(color);
      ZrDrawTextBlock(&p, ZrLayoutLine(style, QStringLiteral(u"GL-12.50m 砂質シルト N=17 礫混じり")), QPointF(800, y));
    }
    y += 1400;
  }
  p.setPen(QColor(60, 60, 60));
  const TZrTextStyle box{gothic, 300, 100, false, false, false};
  ZrDrawTextBlock(&p, ZrLayoutBox(box, QStringLiteral(u"　  "), 3000, 0), QPointF(4000, 5500));  // blanks: no ink
  ZrDrawTextBlock(&p,
                  ZrLayoutBox(box, QStringLiteral(u"灰色の細砂、所々に礫を混入する。下部ほど粘性土を挟む。GL-8.20m付近で湧水"),
                              6000, 2),
                  QPointF(12500, 1200));
  for (const auto& [ratio, bold, x] : {std::tuple{100, false, 19500}, std::tuple{70, true, 18600}}) {
    const TZrTextStyle vertical{QStringLiteral(u"@ＭＳ 明朝"), 400, ratio, bold, false, false};
    p.setPen(QColor(90, 0, 120));
    ZrDrawTextBlock(&p, ZrLayoutVertical(vertical, QStringLiteral(u"縦書き（柱状図）ー、。～記事")), QPointF(x, 6000));
  }
  if (lines) {
    p.save();
    p.translate(3000, 16000);
    p.rotate(-30);
    p.setPen(QColor(120, 80, 0));
    ZrDrawTextBlock(&p, ZrLayoutLine(styles[0].Style, QStringLiteral(u"斜めの注記 Depth")), QPointF(0, 0));
    p.restore();
  }
}

// A long page of 300 x 6000 pixels in bands of 30: rules, hatches, glyph runs and painter texts,
// with pens, brushes and their origins, fonts, transforms, opacity, composition, hints and the
// background set now and then and kept for many bands, so that the state a replay passing over
// many bands has to bring along is of every kind.
void PaintLongPage(QPainter& p) {
  const TZrTextStyle style{QStringLiteral(u"ＭＳ ゴシック"), 16, 100, false, false, false};
  p.setRenderHint(QPainter::TextAntialiasing, true);
  for (int band = 0; band < 200; ++band) {
    const int y = band * 30;
    if (band % 23 == 0) p.setPen(QPen(QColor::fromHsv(band * 7 % 360, 200, 160), 1 + band % 4));
    if (band % 17 == 0) p.setBrush(QBrush(QColor::fromHsv(band * 11 % 360, 120, 220), Qt::BrushStyle(2 + band % 12)));
    if (band % 19 == 0) p.setBrushOrigin(band % 7, band % 5);
    if (band % 29 == 0) p.setRenderHint(QPainter::Antialiasing, band % 58 == 0);
    if (band % 31 == 0) p.setOpacity(band % 62 == 0 ? 1.0 : 0.6);
    if (band % 37 == 0)
      p.setCompositionMode(band % 74 == 0 ? QPainter::CompositionMode_SourceOver : QPainter::CompositionMode_Multiply);
    if (band % 41 == 0) {
      p.setBackgroundMode(band % 82 == 0 ? Qt::TransparentMode : Qt::OpaqueMode);
      p.setBackground(QColor(220, 240, 200));
    }
    if (band % 43 == 0) {
      QFont font(QStringLiteral("DejaVu Sans"));
      font.setPixelSize(9 + band % 5);
      p.setFont(font);
    }
    p.drawLine(5, y + 2, 295, y + 2);
    p.drawRect(QRectF(10 + band % 9, y + 6, 60, 18));
    if (band % 3 == 0) {
      const QColor pen = p.pen().color();
      p.setPen(pen.darker(150));
      ZrDrawTextBlock(&p, ZrLayoutLine(style, QStringLiteral(u"深度 %1.00m 砂礫").arg(band)), QPointF(90, y + 4));
      p.setPen(QPen(pen, 1 + band % 4));
    } else if (band % 5 == 1) {
      p.drawText(QPointF(90, y + 20), QStringLiteral("band %1").arg(band));
    }
    if (band % 13 == 0) {
      p.save();
      p.translate(250, y + 15);
      p.rotate(band);
      p.drawEllipse(QRectF(-12, -8, 24, 16));
      p.restore();
    }
  }
}

// The replay of the page into white images of the size: whole, and with each view as the
// painter's clip; every view must show what the whole shows there.
void ExpectViewsShowTheWhole(const TZrMetafile& metafile, const QSize& size, const std::vector<QRect>& views,
                             TZrGlyphReplay glyphs = TZrGlyphReplay::Cached) {
  const int dpi = ZrRecordingDpiX();
  const QRectF target(QPointF(0, 0), QSizeF(metafile.Size()));
  QImage whole = WhiteImage(size, dpi);
  {
    QPainter painter(&whole);
    metafile.Play(&painter, target, glyphs);
  }
  ASSERT_TRUE(HasInk(whole));
  for (const QRect& view : views) {
    QImage clipped = WhiteImage(size, dpi);
    {
      QPainter painter(&clipped);
      painter.setClipRect(view);
      metafile.Play(&painter, target, glyphs);
    }
    QImage expected = WhiteImage(size, dpi);
    {
      QPainter painter(&expected);
      painter.drawImage(view.topLeft(), whole.copy(view));
    }
    EXPECT_EQ(DifferentPixels(clipped, expected), 0) << view.x() << "," << view.y() << " " << view.width() << " x "
                                                      << view.height();
  }
}

using TPainting = std::function<void(QPainter&)>;

// The page recorded into a picture and into a metafile, replayed into an image of the given
// size and resolution at the given target: both images.
std::pair<QImage, QImage> BothWays(const TPainting& paint, const QSize& frame, const QSize& size, int dpi,
                                   const QRectF& target) {
  QPicture picture;
  {
    QPainter painter(&picture);
    paint(painter);
  }
  TZrMetafile metafile;
  metafile.SetSize(frame.width(), frame.height());
  {
    QPainter painter(metafile.Device());
    paint(painter);
  }
  QImage before = WhiteImage(size, dpi);
  {
    QPainter painter(&before);
    PlayPicture(picture, frame, &painter, target);
  }
  QImage after = WhiteImage(size, dpi);
  {
    QPainter painter(&after);
    metafile.Play(&painter, target);
  }
  return {before, after};
}

QByteArray SvgOf(const std::function<void(QPainter*, const QRectF&)>& play, int mmWidth, int mmHeight) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setResolution(2540);
  generator.setSize(QSize(mmWidth, mmHeight));
  generator.setViewBox(QRectF(0, 0, mmWidth, mmHeight));
  QPainter painter(&generator);
  play(&painter, QRectF(0, 0, mmWidth, mmHeight));
  painter.end();
  return bytes;
}

TEST(ZrPageRecorderTest, DeviceTellsThePainterWhatAPictureTold) {
  QPicture picture;
  TZrPageRecorder recorder;
  EXPECT_EQ(recorder.logicalDpiX(), picture.logicalDpiX());
  EXPECT_EQ(recorder.logicalDpiY(), picture.logicalDpiY());
  EXPECT_EQ(recorder.physicalDpiX(), picture.physicalDpiX());
  EXPECT_EQ(recorder.physicalDpiY(), picture.physicalDpiY());
  QFont font(QStringLiteral("IPAexGothic"));
  font.setPointSize(9);
  QPainter onPicture(&picture);
  QPainter onRecorder(&recorder);
  EXPECT_EQ(onRecorder.window(), onPicture.window());
  EXPECT_EQ(onRecorder.viewport(), onPicture.viewport());
  onPicture.setFont(font);
  onRecorder.setFont(font);
  EXPECT_EQ(QFontInfo(onRecorder.font()).pixelSize(), QFontInfo(onPicture.font()).pixelSize());
  EXPECT_EQ(onRecorder.fontMetrics().height(), onPicture.fontMetrics().height());
}

TEST(ZrPageRecorderTest, MixedPageReplaysLikeThePictureOnScreenAndAt600Dpi) {
  const QSize frame(kFrameW, kFrameH);
  for (const auto& [dpi, size, target] :
       {std::tuple{96, QSize(794, 1123), QRectF(0, 0, 794, 1123)},
        std::tuple{96, QSize(500, 400), QRectF(-30.5, -12.25, 1100, 1600)},
        std::tuple{600, QSize(2480, 3508), QRectF(0, 0, 794, 1123)},
        std::tuple{600, QSize(1500, 1500), QRectF(0, 0, 1200, 1800)}}) {
    const auto [before, after] = BothWays(PaintMixedPage, frame, size, dpi, target);
    EXPECT_TRUE(HasInk(before)) << dpi << " dpi, target " << target.width();
    EXPECT_EQ(DifferentPixels(before, after), 0) << dpi << " dpi, target " << target.width();
  }
}

TEST(ZrPageRecorderTest, TextItemsReplayLikeThePicture) {
  const QSize frame(kFrameW, kFrameH);
  for (const auto& [dpi, size, target] : {std::tuple{96, QSize(794, 1123), QRectF(0, 0, 794, 1123)},
                                          std::tuple{600, QSize(2480, 3508), QRectF(0, 0, 794, 1123)}}) {
    const auto [before, after] = BothWays(PaintTextPage, frame, size, dpi, target);
    EXPECT_TRUE(HasInk(before));
    EXPECT_EQ(DifferentPixels(before, after), 0) << dpi << " dpi";
  }
}

TEST(ZrPageRecorderTest, SvgOfASmallPageHasTheSameElements) {
  QPicture picture;
  {
    QPainter painter(&picture);
    PaintMixedPage(painter);
  }
  TZrMetafile metafile;
  metafile.SetSize(kFrameW, kFrameH);
  metafile.SetMMWidth(kPageW);
  metafile.SetMMHeight(kPageH);
  {
    QPainter painter(metafile.Device());
    PaintMixedPage(painter);
  }
  const QByteArray before = SvgOf(
      [&](QPainter* painter, const QRectF& target) { PlayPicture(picture, QSize(kFrameW, kFrameH), painter, target); },
      kPageW, kPageH);
  const QByteArray after = metafile.ToSvg();
  ASSERT_FALSE(before.isEmpty());
  EXPECT_GT(before.count("<path"), 10);
  EXPECT_EQ(after.count("<path"), before.count("<path"));
  EXPECT_EQ(after.count("<image"), before.count("<image"));
  EXPECT_EQ(after.count("<g "), before.count("<g "));
  EXPECT_EQ(after, before);
}

TEST(ZrPageRecorderTest, AdoptedRecordingReplaysStretchedOverItsOwnFrame) {
  // A work page of 2100 x 2970 units adopted by a metafile of the reference frame.
  const auto paint = [](QPainter& p) {
    p.setPen(QPen(Qt::black, 10));
    p.setBrush(QBrush(Qt::blue, Qt::FDiagPattern));
    p.drawRect(100, 100, 1900, 2700);
    p.drawEllipse(QRectF(300, 300, 1200, 900));
  };
  QPicture picture;
  {
    QPainter painter(&picture);
    paint(painter);
  }
  TZrMetafile work;
  work.SetSize(2100, 2970);
  {
    QPainter painter(work.Device());
    paint(painter);
  }
  TZrMetafile page;
  page.SetSize(kFrameW, kFrameH);
  page.AdoptRecording(work.Recording(), work.Size());
  EXPECT_EQ(page.Recording(), work.Recording());
  QImage before = WhiteImage(QSize(400, 560), 96), after = before;
  {
    QPainter painter(&before);
    PlayPicture(picture, QSize(2100, 2970), &painter, QRectF(0, 0, 400, 560));
  }
  {
    QPainter painter(&after);
    page.Play(&painter, QRectF(0, 0, 400, 560));
  }
  EXPECT_TRUE(HasInk(after));
  EXPECT_EQ(DifferentPixels(before, after), 0);
  // A copy shares the recording, and a new page on the work device leaves it as it was.
  const TZrMetafile copy = page;
  {
    QPainter painter(work.Device());
    painter.fillRect(QRect(0, 0, 2100, 2970), Qt::red);
  }
  EXPECT_NE(work.Recording(), page.Recording());
  QImage again = WhiteImage(QSize(400, 560), 96);
  {
    QPainter painter(&again);
    copy.Play(&painter, QRectF(0, 0, 400, 560));
  }
  EXPECT_EQ(DifferentPixels(before, again), 0);
}

TEST(ZrPageRecorderTest, EmptyRecordingPlaysNothing) {
  TZrMetafile metafile;
  metafile.SetSize(100, 100);
  EXPECT_TRUE(metafile.IsEmpty());
  QImage image = WhiteImage(QSize(50, 50), 96);
  {
    QPainter painter(&image);
    metafile.Play(&painter, QRectF(0, 0, 50, 50));
    EXPECT_TRUE(painter.transform().isIdentity());
  }
  EXPECT_FALSE(HasInk(image));
  {
    QPainter painter(metafile.Device());
  }
  EXPECT_FALSE(metafile.IsEmpty());  // a page was begun and ended, as a picture would say
  EXPECT_EQ(metafile.Recording()->CommandCount(), 0);
  {
    QPainter painter(&image);
    metafile.Play(&painter, QRectF(0, 0, 50, 50));
  }
  EXPECT_FALSE(HasInk(image));
  metafile.Clear();
  EXPECT_TRUE(metafile.IsEmpty());
}

// On a screen image the draws wholly outside the view are passed over: what the view shows is
// the same as the whole page's replay there, and the devices that keep the calls get them all.
TEST(ZrPageRecorderTest, ScreenReplayPassesOverWhatLiesOutsideTheView) {
  TZrMetafile metafile;
  metafile.SetSize(kFrameW, kFrameH);
  {
    QPainter painter(metafile.Device());
    PaintMixedPage(painter);
  }
  const std::vector<QRect> views{QRect(0, 0, kFrameW, 60), QRect(100, 300, 400, 250), QRect(0, 900, kFrameW, 223),
                                 QRect(500, 600, 30, 30), QRect(380, 255, 8, 8)};
  ExpectViewsShowTheWhole(metafile, QSize(kFrameW, kFrameH), views);
  // Glyph runs, drawn through the glyph cache or as outlines, by their own reach.
  if (ZrFontsAvailable()) {
    TZrMetafile text;
    text.SetSize(kFrameW, kFrameH);
    {
      QPainter painter(text.Device());
      PaintGlyphPage(painter);
    }
    const std::vector<QRect> lines{QRect(0, 40, kFrameW, 12),  QRect(30, 90, 50, 9),   QRect(600, 230, 20, 150),
                                   QRect(690, 200, 40, 300),   QRect(90, 560, 160, 90), QRect(0, 1000, kFrameW, 123)};
    for (const TZrGlyphReplay glyphs : {TZrGlyphReplay::Cached, TZrGlyphReplay::Outlines})
      ExpectViewsShowTheWhole(text, QSize(kFrameW, kFrameH), lines, glyphs);
  }
  const std::shared_ptr<const TZrPageRecording> recording = metafile.Recording();
  ASSERT_TRUE(recording);
  QImage small = WhiteImage(QSize(20, 20), 96);
  int passedOver = 0;
  {
    QPainter painter(&small);
    painter.translate(-100000, 0);
    passedOver = recording->Play(&painter);
  }
  EXPECT_GT(passedOver, 15);
  EXPECT_FALSE(HasInk(small));
  QPicture picture;
  {
    QPainter painter(&picture);
    painter.translate(-100000, 0);
    EXPECT_EQ(recording->Play(&painter), 0);
  }
}

// A glyph run kept by the recorder and replayed onto an image draws the pixels a painter on the
// image draws for it (through the glyph cache); the page's frame replays untransformed there.
TEST(ZrPageRecorderTest, GlyphRunsReplayOnAnImageAsPaintedThere) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  const int dpi = ZrRecordingDpiX();
  QImage direct = WhiteImage(QSize(kFrameW, kFrameH), dpi);
  {
    QPainter painter(&direct);
    PaintGlyphPage(painter, true, false);
  }
  TZrMetafile metafile;
  metafile.SetSize(kFrameW, kFrameH);
  {
    QPainter painter(metafile.Device());
    PaintGlyphPage(painter, true, false);
  }
  QImage replayed = WhiteImage(direct.size(), dpi), outlined = replayed;
  {
    QPainter painter(&replayed);
    metafile.Play(&painter, QRectF(0, 0, kFrameW, kFrameH));
  }
  {
    QPainter painter(&outlined);
    metafile.Play(&painter, QRectF(0, 0, kFrameW, kFrameH), TZrGlyphReplay::Outlines);
  }
  EXPECT_TRUE(HasInk(direct));
  EXPECT_EQ(DifferentPixels(direct, replayed), 0);
  // The outline fills cover the same glyphs, antialiased their own way.
  EXPECT_GT(DifferentPixels(direct, outlined), 0);
  const auto inkBox = [](const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) != qRgb(255, 255, 255)) box |= QRect(x, y, 1, 1);
    return box;
  };
  const QRect a = inkBox(direct), b = inkBox(outlined);
  EXPECT_LE(std::abs(a.left() - b.left()) + std::abs(a.top() - b.top()) + std::abs(a.right() - b.right()) +
                std::abs(a.bottom() - b.bottom()),
            4);
  // A recording replayed onto another recorder keeps its glyph runs as glyph runs.
  TZrMetafile copy;
  copy.SetSize(kFrameW, kFrameH);
  {
    QPainter painter(copy.Device());
    metafile.Play(&painter, QRectF(0, 0, kFrameW, kFrameH));
  }
  QImage again = WhiteImage(direct.size(), dpi);
  {
    QPainter painter(&again);
    copy.Play(&painter, QRectF(0, 0, kFrameW, kFrameH));
  }
  EXPECT_EQ(DifferentPixels(direct, again), 0);
}

// The devices that keep the calls get the glyph runs as the outlines a picture keeps of them:
// the same SVG, and the same shapes in the metafile writer (the one-line blocks there are
// written as their characters).
TEST(ZrPageRecorderTest, GlyphRunsReachSvgAndMetafileWritersAsTheirOutlines) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  for (const bool lines : {true, false}) {
    SCOPED_TRACE(lines);
    QPicture picture;
    {
      QPainter painter(&picture);
      PaintGlyphPage(painter, lines);
    }
    TZrMetafile metafile;
    metafile.SetSize(kFrameW, kFrameH);
    metafile.SetMMWidth(kPageW);
    metafile.SetMMHeight(kPageH);
    {
      QPainter painter(metafile.Device());
      PaintGlyphPage(painter, lines);
    }
    const auto playPicture = [&](QPainter* painter, const QRectF& target) {
      PlayPicture(picture, QSize(kFrameW, kFrameH), painter, target);
    };
    const QByteArray before = SvgOf(playPicture, kPageW, kPageH);
    EXPECT_GT(before.count("<path"), 5);
    EXPECT_EQ(metafile.ToSvg(), before);
    // So does a copy made on another recorder (its underline drawn once, as recorded).
    TZrMetafile copy;
    copy.SetSize(kFrameW, kFrameH);
    copy.SetMMWidth(kPageW);
    copy.SetMMHeight(kPageH);
    {
      QPainter painter(copy.Device());
      metafile.Play(&painter, QRectF(0, 0, kFrameW, kFrameH));
    }
    EXPECT_EQ(copy.ToSvg(), before);
    QTemporaryDir dir;
    TZrEmfDevice fromPicture(dir.filePath(QStringLiteral("picture.emf")), TZrEmfDevice::efEnhanced, kPageW, kPageH);
    TZrEmfDevice fromPage(dir.filePath(QStringLiteral("page.emf")), TZrEmfDevice::efEnhanced, kPageW, kPageH);
    {
      QPainter painter(&fromPicture);
      playPicture(&painter, QRectF(0, 0, kPageW, kPageH));
    }
    {
      QPainter painter(&fromPage);
      metafile.Play(&painter, QRectF(0, 0, kPageW, kPageH));
    }
    std::vector<TZrEmfShape> outlines;
    int texts = 0;
    for (const TZrEmfShape& shape : fromPage.Shapes()) {
      if (shape.Kind == TZrEmfShape::skText) ++texts;
      else outlines.push_back(shape);
    }
    EXPECT_EQ(texts, lines ? 5 : 0);
    const auto same = [](const TZrEmfShape& a, const TZrEmfShape& b) {
      return a.Kind == b.Kind && a.Points == b.Points && a.HasPen == b.HasPen && a.PenColor == b.PenColor &&
             a.PenWidth == b.PenWidth && a.HasBrush == b.HasBrush && a.BrushColor == b.BrushColor;
    };
    if (!lines) {
      ASSERT_EQ(outlines.size(), fromPicture.Shapes().size());
      EXPECT_TRUE(std::equal(outlines.begin(), outlines.end(), fromPicture.Shapes().begin(), same));
    }
  }
}

// A long page replayed into small views passes over whole runs of calls that lie outside, with
// only the state they leave behind: every view shows what the whole page shows there.
TEST(ZrPageRecorderTest, RunsOutsideTheViewArePassedOverWithTheStateTheyLeave) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  TZrMetafile metafile;
  metafile.SetSize(300, 6000);
  {
    QPainter painter(metafile.Device());
    PaintLongPage(painter);
  }
  ASSERT_GT(metafile.Recording()->CommandCount(), 3000);
  std::vector<QRect> views;
  for (const int y : {0, 777, 1500, 2690, 2800, 2995, 3333, 4321, 5100, 5950})
    views.push_back(QRect(0, y, 300, 50));
  views.push_back(QRect(120, 0, 40, 6000));
  views.push_back(QRect(60, 5000, 8, 8));
  for (const TZrGlyphReplay glyphs : {TZrGlyphReplay::Cached, TZrGlyphReplay::Outlines})
    ExpectViewsShowTheWhole(metafile, QSize(300, 6000), views, glyphs);
  // A view at the end of the page passes over nearly every draw.
  QImage small = WhiteImage(QSize(300, 50), ZrRecordingDpiX());
  int passedOver = 0;
  {
    QPainter painter(&small);
    painter.translate(0, -5950);
    passedOver = metafile.Recording()->Play(&painter);
  }
  EXPECT_GT(passedOver, 800);
  EXPECT_TRUE(HasInk(small));
}

// --- a real log page ---

// The metafile back end as it recorded into a picture (the direct way: 0.01 mm a logical unit
// on the reference frame), as the oracle of the real page.
class TPictureDraw : public TZrDrawGDI {
 public:
  void BeginDraw() override {
    const TZrReferenceDevice dev = ZrReferenceDevice();
    const double a = 100.0 * dev.HorzSize, b = 100.0 * dev.VertSize;
    const int w = PageWidth(), h = PageHeight();
    Frame = QSize(static_cast<int>(dev.HorzRes * w / a), static_cast<int>(dev.VertRes * h / b));
    Painter = std::make_unique<QPainter>(&Picture);
    Painter->setWindow(0, 0, std::max(1, w), std::max(1, h));
    Painter->setViewport(0, 0, std::max(1, Frame.width()), std::max(1, Frame.height()));
    Painter->setRenderHint(QPainter::TextAntialiasing, true);
    SetCanvas(Painter.get());
    TZrDrawGDI::BeginDraw();
  }
  void EndDraw() override {
    TZrDrawGDI::EndDraw();
    Painter->end();
    Painter.reset();
    SetCanvas(nullptr);
  }
  void FillRect(int left, int top, int right, int bottom) override {
    QPainter* canvas = Canvas();
    TZrGDIPenStyle fill;
    fill.Recreate(1, 0, BrushColor());
    QPen pen = fill.Pen();
    pen.setCosmetic(true);
    canvas->save();
    canvas->setPen(pen);
    canvas->setBrush(ZrColorToQColor(BrushColor()));
    canvas->drawRect(QRectF(QPointF(left, top), QPointF(right, bottom)).normalized());
    canvas->restore();
  }
  QPicture Picture;
  QSize Frame;
  std::unique_ptr<QPainter> Painter;
};

QString SampleFile(const char* name) { return ZrTestDataDir() + QStringLiteral("/boring-xml/") + name; }

QString StandardHach() {
  const QString installed = ZrTestBinDir() + QStringLiteral("/org/Drillsuite/default.vbhach");
  if (QFileInfo::exists(installed)) return installed;
  return ZrTestDataDir() + QStringLiteral("/../../drawing/hatch/data/default.vbhach");
}

TEST(ZrPageRecorderTest, LogPageReplaysLikeThePicture) {
  ZrSetReferenceDevice(TZrReferenceDevice{508, 1920, 286, 1080});
  TBoringLogData doc;
  ASSERT_TRUE(ReadBedFile(SampleFile("BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml"), doc, false));
  TLogViewerSettingData setting;
  setting.SetLogType(ltSoilSpt2015, true);
  setting.laboratory_test.text_method = 1;
  setting.legend_setting.show = true;
  setting.hach_data.LoadFromFile(StandardHach());
  THachCorrection correction;
  correction.Setup(&setting.hach_data, setting.log.priority);
  correction.CollectDocument(doc);

  TDrawLog log;
  log.SetSetting(&setting, &correction);
  log.SetDrawType(1);
  log.Facade->SetMetafileMode(1);
  const int height = log.CalcPageSize(&doc);
  log.Draw(&doc, 0, false, false);
  const TZrMetafile* metafile = log.GetMetafile();
  ASSERT_TRUE(metafile && !metafile->IsEmpty());

  auto pictureDraw = std::make_unique<TPictureDraw>();
  TPictureDraw* oracle = pictureDraw.get();
  TDrawLog old(std::move(pictureDraw), 1);
  old.SetSetting(&setting, &correction);
  old.SetDrawType(1);
  ASSERT_EQ(old.CalcPageSize(&doc), height);
  old.Draw(&doc, 0, false, false);
  ASSERT_EQ(oracle->Frame, metafile->Size());

  for (const auto& [dpi, perUnit, size] : {std::tuple{96, 96.0 / 2540.0, QSize(1920, 1080)},
                                           std::tuple{96, 96.0 / 2540.0, QSize(1200, 6000)},
                                           std::tuple{600, 600.0 / 2540.0, QSize(2400, 3000)}}) {
    const QRectF target(0, 0, log.PageWidth * perUnit, height * perUnit);
    QImage before = WhiteImage(size, dpi), after = before;
    {
      QPainter painter(&before);
      PlayPicture(oracle->Picture, oracle->Frame, &painter, target);
    }
    {
      // The picture keeps glyph runs as outlines; the screen draws them through its glyph cache
      // (GlyphRunsReplayOnAnImageAsPaintedThere), every other call alike.
      QPainter painter(&after);
      metafile->Play(&painter, target, TZrGlyphReplay::Outlines);
    }
    EXPECT_TRUE(HasInk(before));
    EXPECT_EQ(DifferentPixels(before, after), 0) << dpi << " dpi, " << size.width() << " x " << size.height();
  }
  ZrSetReferenceDevice(std::nullopt);
}

}  // namespace
