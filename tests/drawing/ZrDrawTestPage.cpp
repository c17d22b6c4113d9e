/*
 * Draws one fixed page through the facade and measures or saves what came out. The texts live in a
 * single static table that the drawing loop reads, so a caller can draw the page, then check each
 * entry's Region with the ink box. The dump helpers do nothing unless ZR_DRAWING_DUMP is set.
 */
#include "ZrDrawTestPage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

const std::vector<TZrPageText>& ZrTestPageTexts() {
  static const std::vector<TZrPageText> texts = {
      {100, 100, 9, 1, QStringLiteral(u"地質調査"), QRect(50, 50, 900, 350)},
      {900, 600, 20, 2, QStringLiteral(u"標準貫入試験"), QRect(50, 420, 900, 300)},
      {500, 1000, 18, 1, QStringLiteral(u"Ｎ値（回）"), QRect(50, 800, 900, 350)},
      {1100, 100, 9, 3, QStringLiteral(u"ボーリング柱状図"), QRect(1050, 50, 380, 1400)},
      {1700, 750, 18, 4, QStringLiteral(u"「砂質土」、礫混じり"), QRect(1450, 50, 500, 1400)},
      {80, 1230, 9, 2, QStringLiteral(u"標準貫入試験結果"), QRect(60, 1200, 440, 200), 380},
  };
  return texts;
}

void ZrDrawTestPage(TZrDrawIF& draw) {
  draw.SetPageSize(kTestPageWidth, kTestPageHeight);
  draw.BeginDraw();
  draw.SetLineWidth(1);
  draw.SetLineColor(clBlack);
  draw.Rectangle(10, 10, 1980, 1480, false);
  // Light enough to count as paper: qGray gives 218, above the default threshold of 160, so the
  // text drawn over this box can still be measured alone.
  draw.SetBrushColor(ZrRGB(200, 220, 255));
  draw.FillRect({60, 1200, 500, 1400});
  draw.SetLineWidth(3);
  draw.SetLineColor(clRed);
  draw.HLine(550, 1300, 400);
  draw.Circle(750, 1300, 80, false);
  for (const TZrPageText& t : ZrTestPageTexts()) {
    draw.SetStandardFont(t.Font);
    draw.SetFontHeight(120);
    draw.SetFontColor(clBlack);
    if (t.FitWidth > 0) draw.DrawStringFit(t.X, t.Y, t.FitWidth, t.Align, t.Text);
    else draw.DrawString(t.X, t.Y, t.Align, t.Text);
  }
  draw.EndDraw();
}

QRect ZrInkBox(const QImage& source, const QRect& region, int threshold) {
  // One QRgb per pixel, which the scan line cast below relies on.
  const QImage image = source.convertToFormat(QImage::Format_RGB32);
  // Keeps the scan inside the image; a region wholly outside leaves nothing to loop over.
  const QRect r = region.intersected(image.rect());
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = r.left(); x <= r.right(); ++x) {
      // A gray equal to the threshold is still paper: with 160, 159 is ink and 160 is not.
      if (qGray(line[x]) >= threshold) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  // Still the starting values, so no ink was found.
  if (left > right) return {};
  // Both corners are inclusive: ink from x 10 to 12 gives a width of 3.
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

void ZrDumpImage(const QImage& image, const QString& name) {
  const QString folder = qEnvironmentVariable("ZR_DRAWING_DUMP");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  image.save(QDir(folder).filePath(name));
}

void ZrDumpFile(const QString& path) {
  const QString folder = qEnvironmentVariable("ZR_DRAWING_DUMP");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  const QString target = QDir(folder).filePath(QFileInfo(path).fileName());
  // QFile::copy refuses to overwrite, so an older copy has to go first.
  QFile::remove(target);
  QFile::copy(path, target);
}
