/*
 * Builds test input files byte by byte: core-photo containers, flat pictures in several formats,
 * hand-laid ZIP archives and compressed runs of zeros. The XML helpers nest, photographs into a
 * box and boxes into a set, and the resulting body is wrapped in its document and encoded as
 * UTF-16 when the container is written. Raw ZIP entries are prepared with their deflate data and
 * CRC first and then laid out by the archive writer, which compresses nothing itself. The Python
 * listing gives tests a second reader, independent of the program's own ZIP code.
 */
#include "ZrCorePhotoFixture.h"

#include <cstdint>
#include <cstdio>  // jpeglib.h needs FILE
#include <cstdlib>
#include <jpeglib.h>
#include <zlib.h>

#include <algorithm>
#include <vector>

#include <QBuffer>
#include <QFile>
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
  // The picture and its listed name are added together; an entry put straight into `entries` is
  // written but stays out of the generated file list.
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
  // From here on each write runs only while `ok` holds, so the first failure skips the remaining
  // entries and leads to the Discard below.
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
  // Closing can fail too, so its result decides whether the container counts as written.
  return zip.Close();
}

QByteArray CorePhotoJpeg(int width, int height, const QColor& left, const QColor& right) {
  QImage image(width, height, QImage::Format_RGB888);
  image.fill(right);
  {
    // The inner block ends the painter before the image is encoded. An odd width gives the left
    // colour the smaller part: 5 pixels become 2 left and 3 right.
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
  // The declaration names UTF-16, so this text must pass through CorePhotoUtf16 before it is
  // stored, as Write does.
  return u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n"
         u"<!DOCTYPE data SYSTEM \"ZVCOREPIC0100.DTD\">\r\n"
         u"<data DTD_version=\"1.00\">\r\n"_s +
         body + u"\r\n</data>\r\n"_s;
}

QByteArray CorePhotoUtf16(const QString& text) {
  QByteArray bytes("\xFF\xFE", 2);
  for (const QChar c : text) {
    // Shifting puts the low byte first whatever the host's byte order: U+30B3 becomes B3 30. A
    // character beyond U+FFFF arrives as two surrogate units and takes four bytes.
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
  // A damaged entry makes the script exit with 2, and an archive that zipfile cannot open raises
  // an exception, which also ends Python with a non-zero code; both reach the caller as false.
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
  // Cleared only after the output has parsed, so the caller's list is unchanged on every failure.
  entries.clear();
  for (const QJsonValue& item : document.array()) {
    const QJsonArray fields = item.toArray();
    // The field order follows the script: ["version", 8, 0] gives method 8 and flags 0.
    entries.append({fields.at(0).toString(), fields.at(1).toInt(), fields.at(2).toInt()});
  }
  return true;
}

namespace {

// Appends the lowest `bytes` bytes of the value, least significant first, and drops anything above
// them; `bytes` may be 8 at most. 0x04034B50 in 4 bytes comes out as 50 4B 03 04, the "PK"
// signature.
void PutLittle(QByteArray& out, quint64 value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

QByteArray RawDeflate(const QByteArray& bytes, int flush) {
  z_stream stream{};
  // Negative window bits give bare deflate data without the zlib header and checksum, which is the
  // form a ZIP entry holds.
  if (deflateInit2(&stream, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return QByteArray();
  // deflate is called just once below, with no loop to drain further output, so the buffer has to
  // take the whole result; it is then cut to total_out.
  QByteArray out(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(bytes.size())) + 64), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  deflate(&stream, flush);
  out.resize(static_cast<qsizetype>(stream.total_out));
  deflateEnd(&stream);
  return out;
}

}  // namespace

TZrRawZipEntry ZrDeflatedEntry(const QString& name, const QByteArray& bytes) {
  TZrRawZipEntry entry;
  entry.name = name;
  entry.deflated = RawDeflate(bytes, Z_FINISH);
  entry.crc = static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef*>(bytes.constData()),
                                         static_cast<uInt>(bytes.size())));
  entry.size = entry.storedSize = static_cast<quint64>(bytes.size());
  return entry;
}

TZrRawZipEntry ZrZeroEntry(const QString& name, qint64 mebibytes) {
  const QByteArray piece(1 << 20, '\0');
  // A full flush ends the piece on a byte boundary with nothing referring back, so that the
  // pieces follow one another as one stream; an empty final block closes it.
  const QByteArray deflatedPiece = RawDeflate(piece, Z_FULL_FLUSH);
  TZrRawZipEntry entry;
  entry.name = name;
  entry.deflated.reserve(deflatedPiece.size() * mebibytes + 16);
  // The CRC of the whole run is combined from that of one piece, so the zeros are scanned just
  // once. Starting at 0, the CRC of no data, the first round yields pieceCrc itself.
  const uLong pieceCrc = crc32(0, reinterpret_cast<const Bytef*>(piece.constData()), static_cast<uInt>(piece.size()));
  uLong crc = 0;
  for (qint64 i = 0; i < mebibytes; ++i) {
    entry.deflated += deflatedPiece;
    crc = crc32_combine(crc, pieceCrc, static_cast<z_off_t>(piece.size()));
  }
  entry.deflated += RawDeflate(QByteArray(), Z_FINISH);
  entry.crc = static_cast<quint32>(crc);
  // Shifting by 20 turns MiB into bytes: 3 becomes 3145728.
  entry.size = entry.storedSize = static_cast<quint64>(mebibytes) << 20;
  return entry;
}

QByteArray ZrDeflatedZeros(qint64 size) {
  z_stream zs{};
  // Window bits of 15 keep the zlib header and checksum, unlike RawDeflate. Z_RLE looks only for
  // repeats of the preceding byte, which is enough for zeros.
  deflateInit2(&zs, Z_BEST_SPEED, Z_DEFLATED, 15, 8, Z_RLE);
  const QByteArray zeros(1 << 20, '\0');
  QByteArray out;
  char buffer[1 << 16];
  qint64 left = size;
  int flush = Z_NO_FLUSH;
  do {
    // Input is refilled only once zlib has consumed the last piece, and the same block of zeros
    // serves each time. A size of 2.5 MiB goes in as 1, 1 and 0.5 MiB.
    if (zs.avail_in == 0 && left > 0) {
      const qint64 piece = std::min<qint64>(left, zeros.size());
      zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.constData()));
      zs.avail_in = static_cast<uInt>(piece);
      left -= piece;
    }
    // Finishing starts with the call that brings the last piece, and `left` stays 0 afterwards, so
    // every later call finishes too, as zlib requires. A size of 0 finishes at once and gives a
    // valid empty stream.
    flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
    zs.next_out = reinterpret_cast<Bytef*>(buffer);
    zs.avail_out = sizeof buffer;
    deflate(&zs, flush);
    out.append(buffer, static_cast<qsizetype>(sizeof buffer - zs.avail_out));
  } while (!(flush == Z_FINISH && zs.avail_out != 0));
  deflateEnd(&zs);
  return out;
}

QByteArray ZrBdfContainerOf(const QByteArray& compressed) {
  // The container's header fields are UTF-16LE without a byte-order mark.
  const auto utf16 = [](const QString& text) {
    // Copies the string's code units as they lie in memory, two bytes each, which is little-endian
    // on a little-endian host.
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  };
  // The length of the compressed data goes in as eight upper-case hexadecimal digits: 300 bytes
  // are written as 0000012C.
  const QString line =
      QStringLiteral("0001,0000019A,%1,2024/04/01 10:00:00,1,1899/12/30,1899/12/30,1899/12/30,1899/12/30,")
          .arg(QString::number(compressed.size(), 16).toUpper().rightJustified(8, u'0')) +
      QString(100, u' ');
  return utf16(QStringLiteral("00000410")) + utf16(QStringLiteral("0100\r\n") + line + QStringLiteral("\r\n")) +
         utf16(QStringLiteral("0001")) + compressed;
}

bool ZrWriteRawZip(const QString& path, const QList<TZrRawZipEntry>& entries) {
  QByteArray archive;
  QByteArray directory;
  for (const TZrRawZipEntry& entry : entries) {
    const QByteArray name = entry.name.toUtf8();
    // Taken before the local header is appended, because the directory record must point at that
    // header's first byte. A first entry with a one-byte name and 10 bytes of data takes 30 + 1 +
    // 10 bytes, so the second starts at 41.
    const quint64 offset = static_cast<quint64>(archive.size());
    // Local header: signature, version 2.0, no flags, deflate, no time, CRC, sizes, name.
    PutLittle(archive, 0x04034B50, 4);
    PutLittle(archive, 20, 2);
    PutLittle(archive, 0, 2);
    PutLittle(archive, 8, 2);
    PutLittle(archive, 0, 4);
    PutLittle(archive, entry.crc, 4);
    PutLittle(archive, static_cast<quint64>(entry.deflated.size()), 4);
    // This is the declared size, which a test may set apart from what the data inflates to;
    // `entry.size` is not used here.
    PutLittle(archive, entry.storedSize, 4);
    PutLittle(archive, static_cast<quint64>(name.size()), 2);
    PutLittle(archive, 0, 2);
    archive += name;
    archive += entry.deflated;
    // The directory record is collected alongside in its own buffer and repeats the CRC, sizes and
    // name of the local header. The two version fields are the one made by and the one needed.
    PutLittle(directory, 0x02014B50, 4);
    PutLittle(directory, 20, 2);
    PutLittle(directory, 20, 2);
    PutLittle(directory, 0, 2);
    PutLittle(directory, 8, 2);
    PutLittle(directory, 0, 4);
    PutLittle(directory, entry.crc, 4);
    PutLittle(directory, static_cast<quint64>(entry.deflated.size()), 4);
    PutLittle(directory, entry.storedSize, 4);
    PutLittle(directory, static_cast<quint64>(name.size()), 2);
    PutLittle(directory, 0, 2 + 2 + 2 + 2);  // extra, comment, disk, internal attributes
    PutLittle(directory, 0, 4);              // external attributes
    PutLittle(directory, offset, 4);
    directory += name;
  }
  // Read before the directory is appended, since the end record needs the position where the
  // directory starts.
  const quint64 directoryOffset = static_cast<quint64>(archive.size());
  archive += directory;
  // End record: signature, disk numbers, entry count on this disk and in total, directory size and
  // offset, no comment.
  PutLittle(archive, 0x06054B50, 4);
  PutLittle(archive, 0, 4);
  PutLittle(archive, static_cast<quint64>(entries.size()), 2);
  PutLittle(archive, static_cast<quint64>(entries.size()), 2);
  PutLittle(archive, static_cast<quint64>(directory.size()), 4);
  PutLittle(archive, directoryOffset, 4);
  PutLittle(archive, 0, 2);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  // The write may only fill QFile's buffer, so the flush is what brings out an error such as a
  // full disk.
  return file.write(archive) == archive.size() && file.flush();
}

namespace {

void PutLe16(QByteArray& out, unsigned value) {
  out.append(char(value & 0xFF));
  out.append(char((value >> 8) & 0xFF));
}
void PutLe32(QByteArray& out, std::uint32_t value) {
  PutLe16(out, value & 0xFFFF);
  PutLe16(out, value >> 16);
}
// PNG stores its numbers most significant byte first, the opposite of BMP and GIF.
void PutBe32(QByteArray& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.append(char((value >> shift) & 0xFF));
}
void PutPngChunk(QByteArray& out, const char* type, const QByteArray& data) {
  PutBe32(out, static_cast<std::uint32_t>(data.size()));
  // The chunk's CRC covers the type and the data but not the length, so the two are joined first.
  // The length counts the data alone, which makes it 0 for IEND.
  const QByteArray typed = QByteArray(type, 4) + data;
  out += typed;
  PutBe32(out, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()),
                                                static_cast<uInt>(typed.size()))));
}

}  // namespace

QByteArray CorePhotoFlatBmpRle8(int width, int height) {
  QByteArray rows;
  for (int y = 0; y < height; ++y) {
    // A run's count is one byte, so a row is split into runs of at most 255 pixels: a width of 600
    // gives 255, 255 and 90.
    for (int left = width; left > 0; left -= 255) {
      rows.append(char(std::min(left, 255)));
      rows.append(char(0));  // colour index 0
    }
    rows.append(char(0));
    rows.append(char(0));  // end of line
  }
  rows.append(char(0));
  rows.append(char(1));  // end of bitmap
  // The pixel data follows the 14-byte file header, the 40-byte info header and one 4-byte colour,
  // at byte 58.
  const std::uint32_t offset = 14 + 40 + 4;
  QByteArray out("BM");
  PutLe32(out, offset + static_cast<std::uint32_t>(rows.size()));
  PutLe32(out, 0);
  PutLe32(out, offset);
  PutLe32(out, 40);
  PutLe32(out, static_cast<std::uint32_t>(width));
  PutLe32(out, static_cast<std::uint32_t>(height));  // bottom-up, as run-length data must be
  PutLe16(out, 1);
  PutLe16(out, 8);
  PutLe32(out, 1);  // BI_RLE8
  PutLe32(out, static_cast<std::uint32_t>(rows.size()));
  PutLe32(out, 2835);
  PutLe32(out, 2835);
  PutLe32(out, 1);  // one colour in the table
  PutLe32(out, 1);
  // Blue, green, red and a reserved byte: the single colour is mid-grey.
  PutLe32(out, 0x00808080);
  return out + rows;
}

QByteArray CorePhotoFlatPng(int width, int height) {
  QByteArray out("\x89PNG\r\n\x1a\n", 8);
  QByteArray header;
  PutBe32(header, static_cast<std::uint32_t>(width));
  PutBe32(header, static_cast<std::uint32_t>(height));
  header.append(char(8));  // 8-bit grey
  // The four zeros are colour type grey, deflate compression, the standard filter set and no
  // interlacing; they complete the 13 bytes of IHDR.
  header.append(char(0));
  header.append(char(0));
  header.append(char(0));
  header.append(char(0));
  PutPngChunk(out, "IHDR", header);
  z_stream zip{};
  deflateInit(&zip, Z_BEST_COMPRESSION);
  // Each PNG row starts with a filter byte, so 100 pixels take 101 bytes. This one row is fed
  // again for every line.
  std::vector<Bytef> row(static_cast<std::size_t>(width) + 1, 0x80);
  row[0] = 0;  // no filter
  QByteArray deflated;
  std::vector<Bytef> chunk(1 << 16);
  // Runs one pass more than there are rows; the extra pass brings no input and finishes the
  // stream.
  for (int y = 0; y <= height; ++y) {
    const bool last = y == height;
    zip.next_in = last ? nullptr : row.data();
    zip.avail_in = last ? 0 : static_cast<uInt>(row.size());
    // Repeats while the output chunk comes back full; room left in it means that zlib has taken
    // the whole row, so the buffer can be fed again.
    do {
      zip.next_out = chunk.data();
      zip.avail_out = static_cast<uInt>(chunk.size());
      deflate(&zip, last ? Z_FINISH : Z_NO_FLUSH);
      deflated.append(reinterpret_cast<const char*>(chunk.data()), static_cast<qsizetype>(chunk.size() - zip.avail_out));
    } while (zip.avail_out == 0);
  }
  deflateEnd(&zip);
  PutPngChunk(out, "IDAT", deflated);
  PutPngChunk(out, "IEND", QByteArray());
  return out;
}

QByteArray CorePhotoFlatGif(int width, int height) {
  QByteArray out("GIF89a");
  PutLe16(out, static_cast<unsigned>(width));
  PutLe16(out, static_cast<unsigned>(height));
  out.append(char(0x80));  // a global colour table of two entries
  // Background index 0 is the grey entry of the table below, the same colour as the two coded
  // pixels.
  out.append(char(0));
  out.append(char(0));
  out.append("\x80\x80\x80\x00\x00\x00", 6);
  out.append(char(0x2C));
  PutLe16(out, 0);
  PutLe16(out, 0);
  PutLe16(out, static_cast<unsigned>(width));
  PutLe16(out, static_cast<unsigned>(height));
  out.append(char(0));
  out.append(char(2));  // minimum code size
  // Clear (4), pixel 0, pixel 0, end (5) in 3-bit codes, least significant bit first.
  out.append(char(2));
  // The codes 4, 0, 0, 5 sit at bits 0, 3, 6 and 9: 4 + (5 << 9) = 0x0A04, stored low byte first
  // as 04 0A.
  out.append(char(0x04));
  out.append(char(0x0A));
  // An empty block ends the image data, and 0x3B is the trailer that closes the GIF.
  out.append(char(0));
  out.append(char(0x3B));
  return out;
}

QByteArray CorePhotoFlatJpeg(int width, int height) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  // The standard handler ends the process on a fatal error, so a size that libjpeg rejects, such
  // as 0, stops the test program instead of returning.
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // With a null buffer, libjpeg allocates the memory and enlarges it as needed; it belongs to this
  // function, hence the std::free below.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults depend on the input colour space, so that must be set before this call, and the
  // quality after it.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 75, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3, 128);
  JSAMPROW rows[1] = {row.data()};
  while (info.next_scanline < info.image_height) jpeg_write_scanlines(&info, rows, 1);
  // The final buffer address and size are stored by this call, so the copy into the byte array has
  // to come after it and before the free.
  jpeg_finish_compress(&info);
  QByteArray jpeg(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return jpeg;
}
