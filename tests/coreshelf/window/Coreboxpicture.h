#pragma once
// The picture both screenshot drivers of Coreshelf's pages photograph: a core box from above.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

#include <algorithm>

// A core box seen from above: a wooden tray of five rows of core, a label with the depths.
inline QImage CoreBoxPicture(int index) {
  QImage image(1200, 900, QImage::Format_RGB888);
  image.fill(QColor(70, 75, 70));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.fillRect(QRect(80, 120, 1040, 700), QColor(175, 135, 85));
  const int top = index * 5;
  for (int row = 0; row < 5; ++row) {
    const QRect groove(110, 140 + row * 135, 980, 115);
    p.fillRect(groove, QColor(120, 90, 55));
    int x = groove.left() + 5;
    int piece = 0;
    while (x < groove.right() - 40) {
      const int length = 90 + ((index * 37 + row * 53 + piece * 71) % 160);
      const int w = std::min(length, groove.right() - 5 - x);
      const int shade = 95 + ((index * 13 + row * 29 + piece * 17) % 70);
      p.setBrush(QColor(shade, shade - 8, shade - 20));
      p.setPen(QColor(40, 35, 30));
      p.drawRoundedRect(QRect(x, groove.top() + 12, w, groove.height() - 24), 18, 18);
      x += w + 6;
      ++piece;
    }
  }
  p.fillRect(QRect(80, 30, 520, 70), Qt::white);
  p.setPen(Qt::black);
  QFont font(QStringLiteral("IPAexGothic"));
  font.setPixelSize(44);
  p.setFont(font);
  p.drawText(QRect(80, 30, 520, 70), Qt::AlignCenter, QStringLiteral("B-1  %1～%2m").arg(top).arg(top + 5));
  return image;
}
