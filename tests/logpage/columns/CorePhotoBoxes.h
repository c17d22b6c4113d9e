#pragma once
// Core-photo containers of core boxes for the viewer's tests: one adopted photograph per box,
// with its depths, metres per box, core-box range, frame margins, divider and a stored cut-out
// of the range's size (or none), written with the container fixture builder.

#include "ZrCorePhotoFixture.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

struct TCorePhotoBoxSpec {
  TCorePhotoBoxSpec(const QString& top, const QString& bottom, int meters = 5, int width = 120, int height = 100,
                    int frameTop = 0, int frameBottom = 0, int partition = 0)
      : top(top), bottom(bottom), meters(meters), width(width), height(height), frameTop(frameTop),
        frameBottom(frameBottom), partition(partition) {}
  QString top;
  QString bottom;
  int meters = 5;
  int width = 120;  // the core-box range, and the cut-out stored for it
  int height = 100;
  int frameTop = 0;
  int frameBottom = 0;
  int partition = 0;
  bool cutoff = true;  // false: no stored cut-out (it cannot be read)
  QString start;       // "コア箱_開始深度"; empty: the top depth cut to whole metres
  QColor left = Qt::red;
  QColor right = Qt::blue;
};

inline QString CorePhotoNumber(const QString& name, int value) {
  return CorePhotoElement(name, QString::number(value));
}

// The container's fixture: box i holds the adopted photograph "P<i>.jpg" (from 0).
inline TCorePhotoFixture CorePhotoBoxesFixture(const QList<TCorePhotoBoxSpec>& boxes) {
  TCorePhotoFixture fixture;
  QStringList elements;
  for (int i = 0; i < boxes.size(); ++i) {
    const TCorePhotoBoxSpec& b = boxes.at(i);
    const QString name = QStringLiteral("P%1.jpg").arg(i, 3, 10, QLatin1Char('0'));
    fixture.AddPhoto(name, CorePhotoJpeg(8, 8),
                     b.cutoff ? CorePhotoJpeg(b.width, b.height, b.left, b.right) : QByteArray());
    const QString photo = CorePhotoPhoto(
        name, QStringLiteral("採用"),
        CorePhotoNumber(QStringLiteral("コア写真_コア箱範囲_左端"), 0) +
            CorePhotoNumber(QStringLiteral("コア写真_コア箱範囲_上端"), 0) +
            CorePhotoNumber(QStringLiteral("コア写真_コア箱範囲_右端"), b.width) +
            CorePhotoNumber(QStringLiteral("コア写真_コア箱範囲_下端"), b.height) +
            CorePhotoNumber(QStringLiteral("コア写真_コア箱枠_上端"), b.frameTop) +
            CorePhotoNumber(QStringLiteral("コア写真_コア箱枠_下端"), b.frameBottom) +
            CorePhotoNumber(QStringLiteral("コア写真_仕切り枠幅"), b.partition));
    QString box;
    if (!b.start.isEmpty()) box += CorePhotoElement(QStringLiteral("コア箱_開始深度"), b.start);
    box += CorePhotoElement(QStringLiteral("コア箱_上端深度"), b.top) +
           CorePhotoElement(QStringLiteral("コア箱_下端深度"), b.bottom) +
           CorePhotoNumber(QStringLiteral("コア箱_コア箱のm数"), b.meters);
    elements << CorePhotoBox(box, {photo});
  }
  fixture.dataBody = CorePhotoBoxSet(elements);
  return fixture;
}

inline bool WriteCorePhotoBoxes(const QString& path, const QList<TCorePhotoBoxSpec>& boxes) {
  return CorePhotoBoxesFixture(boxes).Write(path);
}
