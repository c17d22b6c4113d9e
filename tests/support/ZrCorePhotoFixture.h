#pragma once
// Core-photo containers (.cpd) for tests: the entries "version", "data.zvcorepic" (UTF-16 XML
// with DOCTYPE "ZVCOREPIC0100.DTD" and DTD_version "1.00"), the photographs under "org/" and
// "cutoff/" (JPEG made with QImage) and "file_list.json", in the order Coreshelf writes them.
// Each part can be left out or replaced by raw bytes to make faulty containers.

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

struct TCorePhotoFixture {
  // "version": raw bytes; none without the entry.
  std::optional<QByteArray> version = QByteArray("10100000");
  // "data.zvcorepic": the children of the "data" element, wrapped in the standard document;
  // none without the entry. `dataBytes` replaces the whole entry when set.
  std::optional<QString> dataBody = QString();
  std::optional<QByteArray> dataBytes;
  // "file_list.json": built from the two lists unless `fileListBytes` is set; no entry when
  // `writeFileList` is off.
  bool writeFileList = true;
  QStringList orgList;
  QStringList cutoffList;
  std::optional<QByteArray> fileListBytes;
  // The picture entries (and any others), written between the data and the file list.
  QList<QPair<QString, QByteArray>> entries;

  // Adds "org/<fileName>" (and "cutoff/<fileName>" with `cutoff`), listed in the file list.
  void AddPhoto(const QString& fileName, const QByteArray& jpeg, const QByteArray& cutoffJpeg = QByteArray());

  // Writes the container (deflated entries); false when it cannot be written.
  bool Write(const QString& path) const;
};

// A flat grey JPEG of the size, written a row at a time (never held decoded): a few megabytes
// for a picture that would cost width x height x 3 bytes decoded whole.
QByteArray CorePhotoFlatJpeg(int width, int height);
// Flat one-colour pictures of other formats, small files for many pixels (never held decoded):
// an 8-bit run-length-encoded BMP (two bytes per 255 pixels), a grey PNG deflated a row at a
// time, and a GIF whose image data ends after its first pixels (the rest takes the background).
QByteArray CorePhotoFlatBmpRle8(int width, int height);
QByteArray CorePhotoFlatPng(int width, int height);
QByteArray CorePhotoFlatGif(int width, int height);
// A JPEG of the size: the left half `left`, the right half `right` (quality 95).
QByteArray CorePhotoJpeg(int width, int height, const QColor& left = Qt::red, const QColor& right = Qt::blue);
// The whole data document around the children of "data": declaration, DOCTYPE, root.
QString CorePhotoDataDocument(const QString& body);
// UTF-16LE with byte-order mark.
QByteArray CorePhotoUtf16(const QString& text);
// "<name>text</name>" (the text is taken as written: no escaping).
QString CorePhotoElement(const QString& name, const QString& text);
// A "コア箱" element: the box's own elements, then "コア箱_コア写真" holding the photographs
// (none when `photos` is empty and `withPhotoList` is off).
QString CorePhotoBox(const QString& boxElements, const QStringList& photos, bool withPhotoList = true);
// A "コア写真" element with "コア写真_ファイル名", "コア写真_属性" and further elements.
QString CorePhotoPhoto(const QString& fileName, const QString& kind, const QString& extra = QString());
// The box set around boxes: "<コア箱セット>...</コア箱セット>".
QString CorePhotoBoxSet(const QStringList& boxes);

// One entry of an archive as /usr/bin/python3's zipfile module lists it.
struct TZipListingEntry {
  QString name;
  int method = -1;  // compress_type
  int flags = 0;    // flag_bits
};
// The archive's entries in central-directory order, read by /usr/bin/python3 (which also checks
// every entry's CRC); false when python cannot read the archive.
bool ListZipWithPython(const QString& path, QList<TZipListingEntry>& entries);

// An entry of an archive written by hand: its name, its raw deflate data with the CRC and size
// of what that inflates to, and the size stored in the headers (which may lie).
struct TZrRawZipEntry {
  QString name;
  QByteArray deflated;
  quint32 crc = 0;
  quint64 size = 0;
  quint64 storedSize = 0;
};
// The bytes deflated, the stored size true.
TZrRawZipEntry ZrDeflatedEntry(const QString& name, const QByteArray& bytes);
// `mebibytes` MiB of zero bytes, deflated cheaply: one MiB compressed once and repeated (about
// 1 kB of deflate data per MiB), the stored size true.
TZrRawZipEntry ZrZeroEntry(const QString& name, qint64 mebibytes);
// A zlib stream (with its header) of `size` zero bytes, deflated piece by piece so that it is
// never held whole: a compressed document that inflates far past any bound.
QByteArray ZrDeflatedZeros(qint64 size);
// A document container of one generation whose data is the given zlib stream.
QByteArray ZrBdfContainerOf(const QByteArray& compressed);
// Writes the entries as a ZIP archive (local headers, data, central directory); false when
// the file cannot be written.
bool ZrWriteRawZip(const QString& path, const QList<TZrRawZipEntry>& entries);
