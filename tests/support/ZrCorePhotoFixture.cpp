#include "ZrCorePhotoFixture.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QPainter>

#include "Coreimagezip.h"
#include "ZrZipFile.h"

using namespace Qt::Literals::StringLiterals;

void TCorePhotoFixture::AddPhoto(const QString& fileName, const QByteArray& jpeg, const QByteArray& cutoffJpeg) {
  entries.append({u"org/"_s + fileName, jpeg});
  orgList.append(u"org/"_s + fileName);
  if (!cutoffJpeg.isEmpty()) {
    entries.append({u"cutoff/"_s + fileName, cutoffJpeg});
    cutoffList.append(u"cutoff/"_s + fileName);
  }
}

bool TCorePhotoFixture::Write(const QString& path) const {
  TZipFile zip;
  if (!zip.Open(path, TZipFile::zmWrite)) return false;
  bool ok = true;
  if (version) ok = ok && WriteZipEntry(zip, u"version"_s, *version);
  if (dataBytes) {
    ok = ok && WriteZipEntry(zip, u"data.zvcorepic"_s, *dataBytes);
  } else if (dataBody) {
    ok = ok && WriteZipEntry(zip, u"data.zvcorepic"_s, CorePhotoUtf16(CorePhotoDataDocument(*dataBody)));
  }
  for (const auto& [name, bytes] : entries) ok = ok && WriteZipEntry(zip, name, bytes);
  if (writeFileList) {
    if (fileListBytes) {
      ok = ok && WriteZipEntry(zip, u"file_list.json"_s, *fileListBytes);
    } else {
      ok = ok && WriteZipFileList(zip, orgList, cutoffList);
    }
  }
  if (!ok) {
    zip.Discard();
    return false;
  }
  return zip.Close();
}

QByteArray CorePhotoJpeg(int width, int height, const QColor& left, const QColor& right) {
  QImage image(width, height, QImage::Format_RGB888);
  image.fill(right);
  {
    QPainter painter(&image);
    painter.fillRect(0, 0, width / 2, height, left);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  writer.setQuality(95);
  writer.write(image);
  return bytes;
}

QString CorePhotoDataDocument(const QString& body) {
  return u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n"
         u"<!DOCTYPE data SYSTEM \"ZVCOREPIC0100.DTD\">\r\n"
         u"<data DTD_version=\"1.00\">\r\n"_s +
         body + u"\r\n</data>\r\n"_s;
}

QByteArray CorePhotoUtf16(const QString& text) {
  QByteArray bytes("\xFF\xFE", 2);
  for (const QChar c : text) {
    const char16_t unit = c.unicode();
    bytes.append(static_cast<char>(unit & 0xFF));
    bytes.append(static_cast<char>(unit >> 8));
  }
  return bytes;
}

QString CorePhotoElement(const QString& name, const QString& text) {
  return u'<' + name + u'>' + text + u"</"_s + name + u'>';
}

QString CorePhotoBox(const QString& boxElements, const QStringList& photos, bool withPhotoList) {
  QString box = boxElements;
  if (withPhotoList || !photos.isEmpty()) box += CorePhotoElement(u"コア箱_コア写真"_s, photos.join(QString()));
  return CorePhotoElement(u"コア箱"_s, box);
}

QString CorePhotoPhoto(const QString& fileName, const QString& kind, const QString& extra) {
  return CorePhotoElement(u"コア写真"_s, CorePhotoElement(u"コア写真_ファイル名"_s, fileName) +
                                             CorePhotoElement(u"コア写真_属性"_s, kind) + extra);
}

QString CorePhotoBoxSet(const QStringList& boxes) {
  return CorePhotoElement(u"コア箱セット"_s, boxes.join(u"\r\n"_s));
}

bool ListZipWithPython(const QString& path, QList<TZipListingEntry>& entries) {
  static const QString script = uR"(import json, sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as z:
    if z.testzip() is not None:
        sys.exit(2)
    print(json.dumps([[i.filename, i.compress_type, i.flag_bits] for i in z.infolist()]))
)"_s;
  QProcess python;
  python.start(u"/usr/bin/python3"_s, {u"-c"_s, script, path});
  if (!python.waitForFinished(30000) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0)
    return false;
  const QJsonDocument document = QJsonDocument::fromJson(python.readAllStandardOutput());
  if (!document.isArray()) return false;
  entries.clear();
  for (const QJsonValue& item : document.array()) {
    const QJsonArray fields = item.toArray();
    entries.append({fields.at(0).toString(), fields.at(1).toInt(), fields.at(2).toInt()});
  }
  return true;
}
