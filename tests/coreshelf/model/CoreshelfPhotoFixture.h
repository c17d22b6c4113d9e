#pragma once
// Photographs made by the tests: JPEG, PNG and BMP files of a given size with coloured patches,
// and JPEG files carrying an EXIF DateTimeOriginal written with libexif.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QString>

#include <libexif/exif-data.h>

#include <cstdlib>
#include <cstring>

// A picture of the size, grey with a red patch at (x0, y0) and a blue one at (x1, y1), 20 px.
inline QImage PatchedPicture(int width, int height, QPoint red = {10, 10}, QPoint blue = {60, 30}) {
  QImage image(width, height, QImage::Format_RGB888);
  image.fill(QColor(128, 128, 128));
  QPainter painter(&image);
  painter.fillRect(QRect(red, QSize(20, 20)), QColor(255, 0, 0));
  painter.fillRect(QRect(blue, QSize(20, 20)), QColor(0, 0, 255));
  return image;
}

inline QByteArray EncodedPicture(const QImage& image, const char* format, int quality = 95) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  writer.setQuality(quality);
  writer.write(image);
  return bytes;
}

// The JPEG with an APP1 EXIF segment right after its start marker holding DateTimeOriginal.
inline QByteArray WithExifShotDate(const QByteArray& jpeg, const char* dateTimeOriginal) {
  ExifData* data = exif_data_new();
  exif_data_set_byte_order(data, EXIF_BYTE_ORDER_INTEL);
  exif_data_set_data_type(data, EXIF_DATA_TYPE_COMPRESSED);
  ExifEntry* entry = exif_entry_new();
  exif_content_add_entry(data->ifd[EXIF_IFD_EXIF], entry);
  entry->tag = EXIF_TAG_DATE_TIME_ORIGINAL;
  entry->format = EXIF_FORMAT_ASCII;
  const size_t length = std::strlen(dateTimeOriginal) + 1;
  entry->components = length;
  entry->size = static_cast<unsigned int>(length);
  entry->data = static_cast<unsigned char*>(std::malloc(entry->size));  // freed by the entry (default allocator)
  std::memcpy(entry->data, dateTimeOriginal, length);
  unsigned char* block = nullptr;
  unsigned int size = 0;
  exif_data_save_data(data, &block, &size);
  exif_entry_unref(entry);
  exif_data_unref(data);
  QByteArray segment("\xFF\xE1", 2);
  const unsigned int segmentLength = size + 2;
  segment.append(static_cast<char>((segmentLength >> 8) & 0xFF));
  segment.append(static_cast<char>(segmentLength & 0xFF));
  segment.append(reinterpret_cast<const char*>(block), static_cast<qsizetype>(size));
  free(block);
  QByteArray out = jpeg.left(2);
  out += segment;
  out += jpeg.mid(2);
  return out;
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
