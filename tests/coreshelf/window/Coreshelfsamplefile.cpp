// Writes a small core photo file for the screenshots: B-1.cpd with two boxes (0 to 5 m and
// 5 to 10 m), each with an adopted photograph and its cut-out.
//   coreshelf_sample_file <path>
#include "ZrCorePhotoFixture.h"

#include <QGuiApplication>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fputs("usage: coreshelf_sample_file <path>\n", stderr);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  const auto depth = [](const QString& top, const QString& bottom) {
    return CorePhotoElement(u"コア箱_上端深度"_s, top) + CorePhotoElement(u"コア箱_下端深度"_s, bottom);
  };
  TCorePhotoFixture fixture;
  fixture.dataBody = CorePhotoElement(u"ボーリング名"_s, u"B-1"_s) +
                     CorePhotoBoxSet({CorePhotoBox(depth(u"0.00"_s, u"5.00"_s), {CorePhotoPhoto(u"P001_001.jpg"_s, u"採用"_s)}),
                                      CorePhotoBox(depth(u"5.00"_s, u"10.00"_s), {CorePhotoPhoto(u"P002_001.jpg"_s, u"採用"_s)})});
  fixture.AddPhoto(u"P001_001.jpg"_s, CorePhotoJpeg(800, 600, QColor(150, 110, 70), QColor(120, 120, 110)),
                   CorePhotoJpeg(400, 300, QColor(150, 110, 70), QColor(120, 120, 110)));
  fixture.AddPhoto(u"P002_001.jpg"_s, CorePhotoJpeg(800, 600, QColor(90, 90, 100), QColor(170, 150, 120)),
                   CorePhotoJpeg(400, 300, QColor(90, 90, 100), QColor(170, 150, 120)));
  return fixture.Write(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
