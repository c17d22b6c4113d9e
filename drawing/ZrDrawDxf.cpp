/*
 * Builds a drawing in memory as DXF text, a list in which group codes and values alternate line by
 * line, and saves it as Shift_JIS. BeginDraw clears the state and writes everything up to the open
 * ENTITIES section, the drawing calls append entities, and EndDraw closes the section and adds the
 * objects. Line segments gather in FPath and become one entity when FlushPath runs. Some early
 * values are placeholders that SetExtents and EndDraw overwrite by list index, so the groups
 * around them have a fixed order. FVersion decides which sections and groups are written.
 */
#include "ZrDrawDxf.h"

#include "ZrTextCodec.h"
#include "Zrsavebytempfile.h"
#include "Zrtextutil.h"

#include <QFile>
#include <QFileInfo>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

using namespace Qt::Literals::StringLiterals;

// The colour index palette, indexed by the DXF colour number: 0 black, 1..7 the basic colours,
// 8 and 9 greys, 10..249 24 hues in five brightness levels, each full and half saturated, and
// 250..255 greys.
struct TAciEntry {
  int R, G, B;
};
// The position is the colour number, so entries must not be moved or removed. Some colours stand
// twice, for example pure red at 1 and 10; the search in ColorToAci returns the first of them.
constexpr std::array<TAciEntry, 256> kAciPalette = {{
    {0, 0, 0}, {255, 0, 0}, {255, 255, 0}, {0, 255, 0},
    {0, 255, 255}, {0, 0, 255}, {255, 0, 255}, {255, 255, 255},
    {128, 128, 128}, {192, 192, 192}, {255, 0, 0}, {255, 127, 127},
    {204, 0, 0}, {204, 102, 102}, {153, 0, 0}, {153, 76, 76},
    {127, 0, 0}, {127, 63, 63}, {76, 0, 0}, {76, 38, 38},
    {255, 63, 0}, {255, 159, 127}, {204, 51, 0}, {204, 127, 102},
    {153, 38, 0}, {153, 95, 76}, {127, 31, 0}, {127, 79, 63},
    {76, 19, 0}, {76, 47, 38}, {255, 127, 0}, {255, 191, 127},
    {204, 102, 0}, {204, 153, 102}, {153, 76, 0}, {153, 114, 76},
    {127, 63, 0}, {127, 95, 63}, {76, 38, 0}, {76, 57, 38},
    {255, 191, 0}, {255, 223, 127}, {204, 153, 0}, {204, 178, 102},
    {153, 114, 0}, {153, 133, 76}, {127, 95, 0}, {127, 111, 63},
    {76, 57, 0}, {76, 66, 38}, {255, 255, 0}, {255, 255, 127},
    {204, 204, 0}, {204, 204, 102}, {153, 153, 0}, {153, 153, 76},
    {127, 127, 0}, {127, 127, 63}, {76, 76, 0}, {76, 76, 38},
    {191, 255, 0}, {223, 255, 127}, {153, 204, 0}, {178, 204, 102},
    {114, 153, 0}, {133, 153, 76}, {95, 127, 0}, {111, 127, 63},
    {57, 76, 0}, {66, 76, 38}, {127, 255, 0}, {191, 255, 127},
    {102, 204, 0}, {153, 204, 102}, {76, 153, 0}, {114, 153, 76},
    {63, 127, 0}, {95, 127, 63}, {38, 76, 0}, {57, 76, 38},
    {63, 255, 0}, {159, 255, 127}, {51, 204, 0}, {127, 204, 102},
    {38, 153, 0}, {95, 153, 76}, {31, 127, 0}, {79, 127, 63},
    {19, 76, 0}, {47, 76, 38}, {0, 255, 0}, {127, 255, 127},
    {0, 204, 0}, {102, 204, 102}, {0, 153, 0}, {76, 153, 76},
    {0, 127, 0}, {63, 127, 63}, {0, 76, 0}, {38, 76, 38},
    {0, 255, 63}, {127, 255, 159}, {0, 204, 51}, {102, 204, 127},
    {0, 153, 38}, {76, 153, 95}, {0, 127, 31}, {63, 127, 79},
    {0, 76, 19}, {38, 76, 47}, {0, 255, 127}, {127, 255, 191},
    {0, 204, 102}, {102, 204, 153}, {0, 153, 76}, {76, 153, 114},
    {0, 127, 63}, {63, 127, 95}, {0, 76, 38}, {38, 76, 57},
    {0, 255, 191}, {127, 255, 223}, {0, 204, 153}, {102, 204, 178},
    {0, 153, 114}, {76, 153, 133}, {0, 127, 95}, {63, 127, 111},
    {0, 76, 57}, {38, 76, 66}, {0, 255, 255}, {127, 255, 255},
    {0, 204, 204}, {102, 204, 204}, {0, 153, 153}, {76, 153, 153},
    {0, 127, 127}, {63, 127, 127}, {0, 76, 76}, {38, 76, 76},
    {0, 191, 255}, {127, 223, 255}, {0, 153, 204}, {102, 178, 204},
    {0, 114, 153}, {76, 133, 153}, {0, 95, 127}, {63, 111, 127},
    {0, 57, 76}, {38, 66, 76}, {0, 127, 255}, {127, 191, 255},
    {0, 102, 204}, {102, 153, 204}, {0, 76, 153}, {76, 114, 153},
    {0, 63, 127}, {63, 95, 127}, {0, 38, 76}, {38, 57, 76},
    {0, 63, 255}, {127, 159, 255}, {0, 51, 204}, {102, 127, 204},
    {0, 38, 153}, {76, 95, 153}, {0, 31, 127}, {63, 79, 127},
    {0, 19, 76}, {38, 47, 76}, {0, 0, 255}, {127, 127, 255},
    {0, 0, 204}, {102, 102, 204}, {0, 0, 153}, {76, 76, 153},
    {0, 0, 127}, {63, 63, 127}, {0, 0, 76}, {38, 38, 76},
    {63, 0, 255}, {159, 127, 255}, {51, 0, 204}, {127, 102, 204},
    {38, 0, 153}, {95, 76, 153}, {31, 0, 127}, {79, 63, 127},
    {19, 0, 76}, {47, 38, 76}, {127, 0, 255}, {191, 127, 255},
    {102, 0, 204}, {153, 102, 204}, {76, 0, 153}, {114, 76, 153},
    {63, 0, 127}, {95, 63, 127}, {38, 0, 76}, {57, 38, 76},
    {191, 0, 255}, {223, 127, 255}, {153, 0, 204}, {178, 102, 204},
    {114, 0, 153}, {133, 76, 153}, {95, 0, 127}, {111, 63, 127},
    {57, 0, 76}, {66, 38, 76}, {255, 0, 255}, {255, 127, 255},
    {204, 0, 204}, {204, 102, 204}, {153, 0, 153}, {153, 76, 153},
    {127, 0, 127}, {127, 63, 127}, {76, 0, 76}, {76, 38, 76},
    {255, 0, 191}, {255, 127, 223}, {204, 0, 153}, {204, 102, 178},
    {153, 0, 114}, {153, 76, 133}, {127, 0, 95}, {127, 63, 111},
    {76, 0, 57}, {76, 38, 66}, {255, 0, 127}, {255, 127, 191},
    {204, 0, 102}, {204, 102, 153}, {153, 0, 76}, {153, 76, 114},
    {127, 0, 63}, {127, 63, 95}, {76, 0, 38}, {76, 38, 57},
    {255, 0, 63}, {255, 127, 159}, {204, 0, 51}, {204, 102, 127},
    {153, 0, 38}, {153, 76, 95}, {127, 0, 31}, {127, 63, 79},
    {76, 0, 19}, {76, 38, 47}, {51, 51, 51}, {91, 91, 91},
    {132, 132, 132}, {173, 173, 173}, {214, 214, 214}, {255, 255, 255},
}};

// Group 370 of a line width code (hundredths of a millimetre).
int LineWeightOf(int code) {
  // The same ten values as in ZrLineWidthOfCode, and the same 13 for an unknown code. A change in
  // one table has to be made in the other, or the DXF weights drift away from the shared width
  // codes.
  static constexpr std::array<int, 10> kWeights = {9, 13, 18, 25, 35, 50, 70, 100, 140, 200};
  if (code < 0 || code > 9) return 13;
  return kWeights[static_cast<size_t>(code)];
}

QString LineTypeNameOf(int type) {
  switch (type) {
    case 1: return u"CONTINUOUS"_s;
    case 2: return u"DASHED2"_s;
    case 3: return u"DOT"_s;
    case 4: return u"DASHDOT2"_s;
    // An empty name makes WriteLineType leave out group 6. The entity then follows its layer, and
    // WriteLayerRecords gives each layer a continuous line, so an unknown type still comes out
    // solid.
    default: return {};
  }
}

QString RightAligned(int n, int width) { return QString::number(n).rightJustified(width, u' '); }

QString HexText(qint64 n) { return QString::number(n, 16).toUpper(); }

// A scaled integer as decimal text with `places` decimals ("-" also between -1 and 0).
QString ScaledText(qint64 scaled, int places) {
  const bool negative = scaled < 0;
  // Negating in unsigned arithmetic also works for the smallest qint64, whose positive value does
  // not fit in the signed type.
  const quint64 magnitude = negative ? 0 - static_cast<quint64>(scaled) : static_cast<quint64>(scaled);
  quint64 unit = 1;
  for (int i = 0; i < places; ++i) unit *= 10;
  QString text = negative ? u"-"_s : QString();
  text += QString::number(magnitude / unit);
  // The remainder is padded on the left, because its zeros carry the place value: -50 with 5
  // places splits into 0 and 50 and must read "-0.00050", not "-0.50".
  if (places > 0) text += u'.' + QString::number(magnitude % unit).rightJustified(places, u'0');
  return text;
}

// A double rounded half away from zero to `places` decimals, as text.
QString RoundedText(double value, int places) {
  return ScaledText(std::llround(value * std::pow(10.0, places)), places);
}

// A double with a fixed number of decimals (locale-free).
QString FixedText(double value, int decimals) {
  std::array<char, 64> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::fixed, decimals);
  // A number whose text does not fit in the 64 characters becomes "0" rather than a string with
  // its end cut off.
  if (result.ec != std::errc()) return u"0"_s;
  return QString::fromLatin1(buffer.data(), static_cast<qsizetype>(result.ptr - buffer.data()));
}

// Direction from a centre to a point in degrees, y pointing up, rounded to five decimals.
QString ArcAngleText(qint64 cx, qint64 cy, qint64 px, qint64 py) {
  const qint64 dx = px - cx;
  const qint64 dy = cy - py;
  double angle;
  // The vertical case is taken out first because the slope below would divide by zero. A point
  // equal to the centre also lands here and gives 270.
  if (dx == 0) angle = dy > 0 ? 90.0 : 270.0;
  else if (dy == 0) angle = dx > 0 ? 0.0 : 180.0;
  else {
    angle = std::atan(static_cast<double>(dy) / static_cast<double>(dx)) * 180.0 / 3.141592653589793;
    // atan covers only -90 to 90 degrees, the right half, so points on the left get half a turn
    // more. Centre (0, 0) and point (-100, -100) give dx -100 and dy 100, atan gives -45, and the
    // result is 135. A point at the lower right keeps its negative angle.
    if (dx < 0) angle += 180.0;
  }
  return RoundedText(angle, 5);
}

bool IsControl(char16_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// A character of code page 932 that starts with this byte takes two bytes.
bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// The picture's entry name: the file name without folder (either separator) and extension.
QString PictureEntryName(const QString& fileName) {
  // lastIndexOf gives -1 when a separator is absent, so the larger result is the last separator of
  // either kind, and with neither present the name starts at 0. "pics/core.1.jpg" gives "core.1".
  QString name = fileName.mid(std::max(fileName.lastIndexOf(u'/'), fileName.lastIndexOf(u'\\')) + 1);
  const qsizetype dot = name.lastIndexOf(u'.');
  if (dot > 0) name.truncate(dot);
  return name;
}

}  // namespace

TZrDrawDxf::TZrDrawDxf() = default;

TZrDrawDxf::~TZrDrawDxf() = default;

// --- values -----------------------------------------------------------------------------

QString TZrDrawDxf::FormatCoord(qint64 value) const {
  // Paper units of 0.01 mm times the scale denominator are real size in 0.01 mm, and five decimals
  // turn that into metres. At scale 100 a value of 250, which is 2.5 mm on paper, gives 25000 and
  // the text "0.25000". The product is 64-bit, since int could overflow.
  const qint64 product = value * static_cast<qint64>(GetScale());
  return ScaledText(product, 5);
}

TColor TZrDrawDxf::AciToColor(int number) {
  if (number < 0 || number >= static_cast<int>(kAciPalette.size())) return clBlack;
  const TAciEntry& e = kAciPalette[static_cast<size_t>(number)];
  return ZrRGB(e.R, e.G, e.B);
}

// Gives the palette number for a colour and, only when the palette has no exact match, the full
// 24-bit value too. A trueColor of 0 therefore means that the number alone is enough. Black causes
// no confusion, because it matches entry 0 exactly.
void TZrDrawDxf::ColorToAci(TColor color, int& number, int& trueColor) {
  const TColor rgb = ZrColorToRGB(color);
  trueColor = 0;
  // A value that is still no plain 24-bit colour after conversion gets number 7 and no true
  // colour.
  if (rgb > 0xFFFFFF || rgb < 0) {
    number = 7;
    return;
  }
  const int r = ZrColorRed(rgb), g = ZrColorGreen(rgb), b = ZrColorBlue(rgb);
  // Larger than the greatest possible distance, 3 x 255 = 765, so the first entry is taken at
  // once. Because only a smaller distance replaces it, the lowest number wins a tie.
  int best = 1000;
  number = 0;
  for (int i = 0; i < static_cast<int>(kAciPalette.size()); ++i) {
    const TAciEntry& e = kAciPalette[static_cast<size_t>(i)];
    const int distance = std::abs(e.R - r) + std::abs(e.G - g) + std::abs(e.B - b);
    if (distance == 0) {
      number = i;
      return;
    }
    if (distance < best) {
      best = distance;
      number = i;
    }
  }
  // Red is the high byte here. The colour (250, 0, 0) is 5 away from entry 1, so it gets number 1
  // and the true colour 250 x 65536 = 16384000.
  trueColor = r * 65536 + g * 256 + b;
}

// A value fills exactly one line of the file. A line break left inside it would make the rest of
// the text be read as a group code and shift all pairs after it, so breaks and the other control
// characters are taken out.
QString TZrDrawDxf::CleanValue(const QString& text) {
  const QString unbroken = DeleteLineBreaks(text);
  QString clean;
  clean.reserve(unbroken.size());
  for (const QChar c : unbroken)
    if (!IsControl(c.unicode())) clean += c;
  return clean;
}

// Turns plain text into MTEXT content: a line break becomes the paragraph code \P, and characters
// that MTEXT reads as formatting get a backslash in front. "A{1}" and "B" on two lines become
// "A\{1\}\PB". Other control characters, tabs included, are dropped.
QString TZrDrawDxf::EscapeMText(const QString& text) {
  QString escaped;
  escaped.reserve(text.size() + 8);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text.at(i).unicode();
    switch (c) {
      case u'\r':
        // CR LF is one break, so the LF is skipped here; otherwise each Windows line end would
        // give an empty paragraph.
        if (i + 1 < text.size() && text.at(i + 1) == u'\n') ++i;
        escaped += u"\\P"_s;
        break;
      case u'\n': escaped += u"\\P"_s; break;
      case u'\\':
      case u'{':
      case u'}':
      case u'\u00A5':  // written as the byte of '\'
        escaped += u'\\';
        escaped += QChar(c);
        break;
      default:
        if (!IsControl(c)) escaped += QChar(c);
        break;
    }
  }
  return escaped;
}

// Cuts escaped text into pieces of at most 250 bytes in Shift_JIS, which is why it is encoded
// first and each piece decoded again. 300 full-width characters are 600 bytes and give pieces of
// 125, 125 and 50 characters. Empty text gives no piece at all.
QStringList TZrDrawDxf::CutMTextPieces(const QString& escaped) {
  QStringList pieces;
  QByteArray bytes;
  ZrEncodeText(escaped, TZrTextEncoding::ShiftJis, bytes, TZrCodecMode::Replace);
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
  const qsizetype n = bytes.size();
  qsizetype start = 0;
  while (start < n) {
    // Walk the characters from the start of the piece: a lead byte and its trail byte, or an
    // escape pair, stay together.
    qsizetype end = start;
    while (end < n) {
      // The second byte of a two-byte character can itself be 0x5C, the backslash. Stepping over
      // whole characters from the start of the piece keeps such a byte from being taken for the
      // start of an escape pair.
      const qsizetype unit = (end + 1 < n && (IsLeadByte(p[end]) || p[end] == 0x5C)) ? 2 : 1;
      if (end + unit - start > 250) break;
      end += unit;
    }
    QString piece;
    ZrDecodeText(bytes.mid(start, end - start), TZrTextEncoding::ShiftJis, piece, TZrCodecMode::Replace);
    pieces.append(piece);
    start = end;
  }
  return pieces;
}

// --- group writers ----------------------------------------------------------------------

void TZrDrawDxf::WriteGroup(QStringList& list, int code, const QString& value) {
  // Release 12 has neither subclass markers (100) nor line weights (370). Dropping them here lets
  // the entity writers share one code path for all releases. It also means that a record takes
  // fewer lines in release 12, which matters to code that counts positions in the list.
  if (FVersion == 12 && (code == 100 || code == 370)) return;
  list.append(RightAligned(code, 3));
  list.append(value);
}

// The counter is raised before use, so each handle differs from the ones before it. BeginDraw sets
// it to 130, which makes the first handle 131, written in hexadecimal as "83".
QString TZrDrawDxf::NewHandle() { return HexText(++FHandle); }

QString TZrDrawDxf::WriteHandle(QStringList& list, int code) {
  const QString handle = NewHandle();
  WriteGroup(list, code, handle);
  return handle;
}

// The base selects the point within an entity: 0 writes groups 10, 20 and 30, and 1 writes 11, 21
// and 31. The y value changes sign because DXF counts upwards and the drawing downwards; it is
// widened first so that the smallest int can be negated.
void TZrDrawDxf::WritePoint(int base, int x, int y) {
  WriteGroup(base + 10, FormatCoord(x));
  WriteGroup(base + 20, FormatCoord(-static_cast<qint64>(y)));
  WriteGroup(base + 30, u"0.00000"_s);
}

QString TZrDrawDxf::CurrentLayerName() const {
  return CurrentLayer() ? CleanValue(CurrentLayer()->Name) : u"0"_s;
}

void TZrDrawDxf::WriteEntityHead(const QString& type, const QString& handle) {
  WriteGroup(0, type);
  WriteGroup(5, handle);
  WriteGroup(100, u"AcDbEntity"_s);
  WriteGroup(8, CurrentLayerName());
}

// The pen properties belong to the common entity part, so they go between the AcDbEntity marker
// from WriteEntityHead and the marker of the entity's own class.
void TZrDrawDxf::WritePenEntityHead(const QString& type, const QString& subclass) {
  WriteEntityHead(type);
  WritePenProperties();
  WriteGroup(100, subclass);
}

// The corners must come in zigzag order, the third below the first and the fourth below the
// second, because a SOLID joins them crosswise; in running order the shape would come out as a bow
// tie. The corners use groups 10 to 13. With a null colour no colour is written and the layer's
// applies.
void TZrDrawDxf::WriteSolid(const TColor* color, std::initializer_list<TPoint> corners) {
  WriteEntityHead(u"SOLID"_s);
  WriteGroup(100, u"AcDbTrace"_s);
  if (color) WriteStateColor(*color);
  int base = 0;
  for (const TPoint& corner : corners) WritePoint(base++, corner.X, corner.Y);
}

void TZrDrawDxf::WriteClosedPolyline(std::initializer_list<TPoint> corners) {
  WritePolylineHead(true);
  for (const TPoint& corner : corners) WriteVertex(corner.X, corner.Y);
  WriteEntityHead(u"SEQEND"_s);
}

// Writes the nearest palette number, and beside it the exact colour in group 420 when the palette
// does not have it.
void TZrDrawDxf::WriteColor(QStringList& list, TColor color) {
  int number = 0, trueColor = 0;
  ColorToAci(color, number, trueColor);
  WriteGroup(list, 62, RightAligned(number, 3));
  if (trueColor > 0) WriteGroup(list, 420, QString::number(trueColor));
}

void TZrDrawDxf::WriteStateColor(TColor color) {
  if (CurrentLayer() && CurrentLayer()->Color == color) {
    // Colour number 256 means "by layer". The entity then follows the layer if its colour is
    // changed later in a CAD program.
    WriteGroup(62, u"256"_s);
    return;
  }
  WriteColor(FLines, color);
}

void TZrDrawDxf::WriteLineWeight() {
  if (FVersion < 13) return;
  // A width equal to the layer's is left out, so the entity takes it from the layer record.
  if (CurrentLayer() && CurrentLayer()->LineWidth == FLineWidth) return;
  WriteGroup(370, QString::number(LineWeightOf(FLineWidth)));
}

void TZrDrawDxf::WriteLineType() {
  if (FVersion < 13) return;
  const QString name = LineTypeNameOf(FLineType);
  if (!name.isEmpty()) WriteGroup(6, name);
}

void TZrDrawDxf::WritePenProperties() {
  WriteLineWeight();
  WriteLineType();
  WriteLineColor();
}

// --- header, classes, tables ------------------------------------------------------------

void TZrDrawDxf::WriteHeader() {
  QString release, codePage = u"dos932"_s;
  switch (FVersion) {
    case 12: release = u"AC1009"_s; break;
    case 14: release = u"AC1014"_s; codePage = u"ANSI_932"_s; break;
    case 15: release = u"AC1015"_s; codePage = u"ANSI_932"_s; break;
    case 18: release = u"AC1018"_s; codePage = u"ANSI_932"_s; break;
    // Release 13 and any number without a case of its own get this release name with the older
    // code page name.
    default: release = u"AC1012"_s; break;
  }
  WriteGroup(0, u"SECTION"_s);
  WriteGroup(2, u"HEADER"_s);
  WriteGroup(9, u"$ACADVER"_s);
  WriteGroup(1, release);
  WriteGroup(9, u"$DWGCODEPAGE"_s);
  WriteGroup(3, codePage);
  // Stays -1 when no handle seed is written, and EndDraw then patches nothing.
  FSeedPos = -1;
  if (FVersion >= 13) {
    WriteGroup(9, u"$HANDSEED"_s);
    WriteGroup(5, u"1884"_s);
    // The value line is always the last one just after WriteGroup, so size - 1 is the index of the
    // seed. The number written here is only a placeholder until EndDraw knows the highest handle.
    FSeedPos = static_cast<int>(FLines.size()) - 1;
    WriteGroup(9, u"$MEASUREMENT"_s);
    WriteGroup(70, u"1"_s);
  }
  WriteGroup(9, u"$LIMMIN"_s);
  WriteGroup(10, u"0.0"_s);
  // Index of the lower x limit. SetExtents finds the other three limits 2, 6 and 8 lines further
  // on, so no group may be added or removed between here and the last limit.
  FLimitsPos = static_cast<int>(FLines.size()) - 1;
  WriteGroup(20, u"-100.0"_s);
  WriteGroup(9, u"$LIMMAX"_s);
  WriteGroup(10, u"100.0"_s);
  WriteGroup(20, u"0.0"_s);
  WriteGroup(0, u"ENDSEC"_s);
}

void TZrDrawDxf::WriteClasses() {
  if (FVersion < 14) return;
  struct TClass {
    const char16_t* Record;
    const char16_t* Name;
    const char16_t* Proxy;
    const char16_t* Entity;
  };
  // Declares the three picture classes whose records DrawPicture writes. Only IMAGE has "1" as its
  // last field, because it alone is an entity; the other two go into the OBJECTS section.
  static constexpr TClass kClasses[] = {
      {u"IMAGEDEF", u"AcDbRasterImageDef", u"0", u"0"},
      {u"IMAGE", u"AcDbRasterImage", u"127", u"1"},
      {u"IMAGEDEF_REACTOR", u"AcDbRasterImageDefReactor", u"1", u"0"},
  };
  WriteGroup(0, u"SECTION"_s);
  WriteGroup(2, u"CLASSES"_s);
  for (const TClass& c : kClasses) {
    WriteGroup(0, u"CLASS"_s);
    WriteGroup(1, QString::fromUtf16(c.Record));
    WriteGroup(2, QString::fromUtf16(c.Name));
    WriteGroup(3, u"ISM"_s);
    WriteGroup(90, QString::fromUtf16(c.Proxy));
    WriteGroup(280, u"0"_s);
    WriteGroup(281, QString::fromUtf16(c.Entity));
  }
  WriteGroup(0, u"ENDSEC"_s);
}

namespace {
struct TGroupText {
  int Code;
  const char16_t* Value;
};

// The fields are texts and are written as they stand, padding included. Count must equal the
// number of filled dashes, and Length the sum of their sizes without sign: for DASHDOT2 0.25 +
// 0.125 + 0.0 + 0.125 = 0.5. A negative dash is a gap and 0.0 a dot.
struct TLineTypeRecord {
  const char16_t* Name;
  const char16_t* Flags;
  const char16_t* Description;
  const char16_t* Alignment;
  const char16_t* Count;
  const char16_t* Length;
  std::array<const char16_t*, 4> Dashes;  // null past the last element
};

// The fields of a line type record after its head, through `write(code, value)`.
template <typename Write>
void WriteLineTypeFields(const TLineTypeRecord& t, Write write) {
  write(2, QString::fromUtf16(t.Name));
  write(70, QString::fromUtf16(t.Flags));
  write(3, QString::fromUtf16(t.Description));
  write(72, QString::fromUtf16(t.Alignment));
  write(73, QString::fromUtf16(t.Count));
  write(40, QString::fromUtf16(t.Length));
  for (const char16_t* dash : t.Dashes) {
    if (!dash) break;
    write(49, QString::fromUtf16(dash));
    write(74, u"0"_s);
  }
}

constexpr char16_t kDashedText[] = u"_ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _";
constexpr char16_t kDotText[] = u". . . . . . . . . . . . . . . . . . . . . . . .";
constexpr char16_t kDashDotText[] = u"_._._._._._._._._._._._._._._._._._._._._._._._";

// Every name that LineTypeNameOf can return has to be here and in the release 12 table, since
// entities refer to a line type by its name. DXF does not distinguish case in names, so
// "Continuous" answers to "CONTINUOUS".
constexpr TLineTypeRecord kLineTypes[] = {
    {u"BYBLOCK", u"     0", u"", u"    65", u"     0", u"0.0", {}},
    {u"BYLAYER", u"     0", u"", u"    65", u"     0", u"0.0", {}},
    {u"Continuous", u"     0", u"Solid line", u"    65", u"     0", u"0.0", {}},
    {u"DASHED2", u"0", kDashedText, u"65", u"2", u"0.375", {u"0.25", u"-0.125"}},
    {u"DOT", u"0", kDotText, u"65", u"2", u"0.25", {u"0.0", u"-0.25"}},
    {u"DASHDOT2", u"0", kDashDotText, u"65", u"4", u"0.5", {u"0.25", u"-0.125", u"0.0", u"-0.125"}},
};

constexpr TLineTypeRecord kLineTypesR12[] = {
    {u"BYLAYER", u"0", u"", u"65", u"0", u"0.0", {}},
    {u"BYBLOCK", u"0", u"", u"65", u"0", u"0.0", {}},
    {u"CONTINUOUS", u"0", u"Solid line", u"65", u"0", u"0.0", {}},
    {u"DASHED2", u"0", kDashedText, u"65", u"2", u"0.375", {u"0.25", u"-0.125"}},
    {u"DOT", u"0", kDotText, u"65", u"2", u"0.25", {u"0.0", u"-0.25"}},
    {u"DASHDOT2", u"0", kDashDotText, u"65", u"4", u"0.5", {u"0.25", u"-0.125", u"0.0", u"-0.125"}},
};

struct TStyleRecord {
  const char16_t* Name;
  const char16_t* Flags;
  const char16_t* FontFile;
  const char16_t* BigFont;
  const char16_t* Face;  // null: no extended data
  const char16_t* FontFlags;
};

// The last four names are the ones SetStandardFont puts into FFont.Name, and texts refer to them
// in group 7, so both places must agree. The two vertical styles carry flag 4 and a face name with
// "@", the Windows form for vertical writing.
constexpr TStyleRecord kStyles[] = {
    {u"STANDARD", u"     0", u"txt", u"extfont", nullptr, nullptr},
    {u"Mincho", u"     0", u"MS Mincho.ttf", u"", u"MS Mincho", u"    32785"},
    {u"Gothic", u"     0", u"MS Gothic.ttf", u"", u"MS Gothic", u"    32817"},
    {u"Mincho-Tate", u"     4", u"MS Mincho.ttf", u"", u"@MS Mincho", u"    32785"},
    {u"Gothic-Tate", u"     4", u"MS Gothic.ttf", u"", u"@MS Gothic", u"    32817"},
};

// SetExtents overwrites groups 12, 22, 40 and 41 by position. Each entry takes two lines after the
// VPORT line and its handle, so group 12, the ninth entry, has its value at 2 + 9 x 2 = 20 lines
// past FViewPos. Entries may not be added, removed or moved before group 41.
constexpr TGroupText kActiveViewport[] = {
    {100, u"AcDbSymbolTableRecord"}, {100, u"AcDbViewportTableRecord"},
    {2, u"*ACTIVE"}, {70, u"     0"},
    {10, u"0.0"}, {20, u"0.0"}, {11, u"1.0"}, {21, u"1.0"},
    {12, u"-0.115032717754"}, {22, u"-18.832381270578"},
    {13, u"0.0"}, {23, u"0.0"}, {14, u"0.5"}, {24, u"0.5"}, {15, u"0.5"}, {25, u"0.5"},
    {16, u"0.0"}, {26, u"0.0"}, {36, u"1.0"}, {17, u"0.0"}, {27, u"0.0"}, {37, u"0.0"},
    {40, u"50.52980390625"}, {41, u"1.617400419287"}, {42, u"50.0"}, {43, u"0.0"},
    {44, u"0.0"}, {50, u"0.0"}, {51, u"0.0"},
    {71, u"    16"}, {72, u"   100"}, {73, u"     1"}, {74, u"     3"},
    {75, u"     0"}, {76, u"     0"}, {77, u"     0"}, {78, u"     0"},
};
}  // namespace

// The handle code is a parameter because a DIMSTYLE record carries its handle in group 105 where
// other records use 5. An empty owner leaves group 330 out.
void TZrDrawDxf::WriteTableRecord(const QString& type, const QString& recordClass, int handleCode,
                                  const QString& owner) {
  WriteGroup(0, type);
  WriteHandle(handleCode);
  if (!owner.isEmpty()) WriteGroup(330, owner);
  WriteGroup(100, u"AcDbSymbolTableRecord"_s);
  WriteGroup(100, recordClass);
}

void TZrDrawDxf::WriteLayerRecords(bool withLineWeight) {
  // The count comes from the layer list itself, so it matches the records below. WriteTables
  // therefore opens this table without a count.
  WriteGroup(70, RightAligned(static_cast<int>(Layers().size()), 3));
  for (const auto& layer : Layers()) {
    WriteTableRecord(u"LAYER"_s, u"AcDbLayerTableRecord"_s);
    WriteGroup(2, CleanValue(layer->Name));
    WriteGroup(70, withLineWeight ? u"   0"_s : u"     0"_s);
    WriteColor(FLines, layer->Color);
    WriteGroup(6, u"CONTINUOUS"_s);
    if (withLineWeight && layer->LineWidth > 0)
      WriteGroup(370, RightAligned(LineWeightOf(layer->LineWidth), 3));
  }
}

void TZrDrawDxf::WriteTables() {
  const auto openTable = [this](const QString& name, const QString& count) {
    WriteGroup(0, u"TABLE"_s);
    WriteGroup(2, name);
    const QString handle = WriteHandle(5);
    WriteGroup(100, u"AcDbSymbolTable"_s);
    if (!count.isEmpty()) WriteGroup(70, count);
    return handle;
  };
  const auto endTable = [this] { WriteGroup(0, u"ENDTAB"_s); };
  const auto writeGroup = [this](int code, const QString& value) { WriteGroup(code, value); };

  WriteGroup(0, u"SECTION"_s);
  WriteGroup(2, u"TABLES"_s);

  openTable(u"VPORT"_s, u"     1"_s);
  WriteGroup(0, u"VPORT"_s);
  // Index of the record's type line, from which SetExtents counts to the view centre, height and
  // aspect ratio.
  FViewPos = static_cast<int>(FLines.size()) - 1;
  WriteHandle(5);
  for (const TGroupText& g : kActiveViewport) WriteGroup(g.Code, QString::fromUtf16(g.Value));
  endTable();

  openTable(u"LTYPE"_s, u"     1"_s);
  for (const TLineTypeRecord& t : kLineTypes) {
    WriteTableRecord(u"LTYPE"_s, u"AcDbLinetypeTableRecord"_s);
    WriteLineTypeFields(t, writeGroup);
  }
  endTable();

  openTable(u"LAYER"_s, QString());
  WriteLayerRecords(true);
  endTable();

  const QString styleTable = openTable(u"STYLE"_s, u"     5"_s);
  for (const TStyleRecord& s : kStyles) {
    WriteTableRecord(u"STYLE"_s, u"AcDbTextStyleTableRecord"_s, 5, styleTable);
    WriteGroup(2, QString::fromUtf16(s.Name));
    WriteGroup(70, QString::fromUtf16(s.Flags));
    WriteGroup(40, u"0.0"_s);
    WriteGroup(41, u"1.0"_s);
    WriteGroup(50, u"0.0"_s);
    WriteGroup(71, u"     0"_s);
    WriteGroup(42, u"0.2"_s);
    WriteGroup(3, QString::fromUtf16(s.FontFile));
    WriteGroup(4, QString::fromUtf16(s.BigFont));
    if (s.Face) {
      WriteGroup(1001, u"ACAD"_s);
      WriteGroup(1000, QString::fromUtf16(s.Face));
      WriteGroup(1071, QString::fromUtf16(s.FontFlags));
    }
  }
  endTable();

  openTable(u"VIEW"_s, u"     0"_s);
  endTable();
  openTable(u"UCS"_s, u"     0"_s);
  endTable();

  openTable(u"APPID"_s, u"     1"_s);
  WriteTableRecord(u"APPID"_s, u"AcDbRegAppTableRecord"_s);
  WriteGroup(2, u"ACAD"_s);
  WriteGroup(70, u"     0"_s);
  endTable();

  openTable(u"DIMSTYLE"_s, u"     1"_s);
  WriteTableRecord(u"DIMSTYLE"_s, u"AcDbDimStyleTableRecord"_s, 105);
  WriteGroup(2, u"STANDARD"_s);
  WriteGroup(70, u"     0"_s);
  endTable();

  openTable(u"BLOCK_RECORD"_s, u"     0"_s);
  for (const QString& name : {u"*MODEL_SPACE"_s, u"*PAPER_SPACE"_s}) {
    WriteTableRecord(u"BLOCK_RECORD"_s, u"AcDbBlockTableRecord"_s);
    WriteGroup(2, name);
  }
  endTable();

  WriteGroup(0, u"ENDSEC"_s);
}

// The release 12 form has just the line types and the layers. It writes no viewport, so FViewPos
// stays -1 and SetExtents then sets only the drawing limits.
void TZrDrawDxf::WriteTablesR12() {
  WriteGroup(0, u"SECTION"_s);
  WriteGroup(2, u"TABLES"_s);

  WriteGroup(0, u"TABLE"_s);
  WriteGroup(2, u"LTYPE"_s);
  WriteHandle(5);
  WriteGroup(70, u"1"_s);
  for (const TLineTypeRecord& t : kLineTypesR12) {
    WriteGroup(0, u"LTYPE"_s);
    WriteHandle(5);
    WriteLineTypeFields(t, [this](int code, const QString& value) { WriteGroup(code, value); });
  }
  WriteGroup(0, u"ENDTAB"_s);

  WriteGroup(0, u"TABLE"_s);
  WriteGroup(2, u"LAYER"_s);
  WriteHandle(5);
  WriteLayerRecords(false);
  WriteGroup(0, u"ENDTAB"_s);

  WriteGroup(0, u"ENDSEC"_s);
}

// --- document frame ---------------------------------------------------------------------

void TZrDrawDxf::SetPageSize(int, int) {}

// Overwrites the placeholder limits and view that BeginDraw wrote, so it has an effect only after
// BeginDraw, and it uses the scale set at that moment. For (0, 0)-(21000, 29700) at scale 100 the
// limits become 0 and 21.00000 in x, and 0 and -29.70000 in y, and the view centre becomes
// (10.50000, -14.85000).
void TZrDrawDxf::SetExtents(int x1, int y1, int x2, int y2) {
  const auto patch = [this](int index, const QString& value) {
    if (index >= 0 && index < FLines.size()) FLines[index] = value;
  };
  if (FLimitsPos >= 0) {
    patch(FLimitsPos, FormatCoord(x1));
    patch(FLimitsPos + 2, FormatCoord(-static_cast<qint64>(y1)));
    patch(FLimitsPos + 6, FormatCoord(x2));
    patch(FLimitsPos + 8, FormatCoord(-static_cast<qint64>(y2)));
  }
  if (FViewPos >= 0) {
    patch(FViewPos + 20, FormatCoord((static_cast<qint64>(x1) + x2) / 2));
    patch(FViewPos + 22, FormatCoord(-((static_cast<qint64>(y1) + y2) / 2)));
    // The rectangle's size whichever edge comes first; a rectangle without height keeps a
    // square view instead of dividing by zero.
    const double w = std::abs(static_cast<double>(x2) - x1);
    const double h = std::abs(static_cast<double>(y1) - y2);
    patch(FViewPos + 48, FixedText(std::max(w, h) * 1.1 / 100000.0, 9));
    patch(FViewPos + 50, FixedText(h > 0 ? w / h : 1.0, 8));
  }
}

void TZrDrawDxf::BeginDraw() {
  FLines.clear();
  FObjectLines.clear();
  // Earlier layers go first, or a second drawing would list them again beside the two added below.
  ClearLayers();
  FPath.clear();
  FImageDictHandle.clear();
  FImageEntries.clear();
  // The layers must be there before the tables are written below, because the LAYER table is made
  // from the list as it stands then. FindLayer in turn needs the layer it names to have been
  // added.
  AddLayer(TZrLayer{u"0"_s, 1, 0xFFFFFF});
  AddLayer(TZrLayer{u"S-BGD-BRG"_s, 1, 0xFFFFFF});
  // Set before the first record asks for a handle, so that a repeated drawing numbers its records
  // the same way.
  FHandle = 130;
  FindLayer(u"S-BGD-BRG"_s);
  SetStandardFont(2);
  // The positions are cleared before the writers below note new ones. A release that skips a
  // record thus leaves -1 instead of an index into the previous list.
  FSeedPos = -1;
  FLimitsPos = -1;
  FViewPos = -1;
  WriteHeader();
  WriteClasses();
  if (FVersion <= 12) WriteTablesR12();
  else WriteTables();
  WriteBlocks();
  WriteGroup(0, u"SECTION"_s);
  WriteGroup(2, u"ENTITIES"_s);
}

// Writes the two standard blocks, model space and paper space, as empty begin and end pairs. Their
// names match the block records in the tables apart from case.
void TZrDrawDxf::WriteBlocks() {
  if (FVersion < 13) return;
  WriteGroup(0, u"SECTION"_s);
  WriteGroup(2, u"BLOCKS"_s);
  for (const QString& name : {u"*Model_Space"_s, u"*Paper_Space"_s}) {
    const bool paper = name == u"*Paper_Space";
    const auto blockEntity = [&](const QString& type, const QString& subclass) {
      WriteGroup(0, type);
      WriteHandle(5);
      WriteGroup(100, u"AcDbEntity"_s);
      // Group 67 marks what belongs to paper space; model space is the default and carries no
      // mark.
      if (paper) WriteGroup(67, u"     1"_s);
      WriteGroup(8, u"0"_s);
      WriteGroup(100, subclass);
    };
    blockEntity(u"BLOCK"_s, u"AcDbBlockBegin"_s);
    WriteGroup(2, name);
    WriteGroup(70, u"     0"_s);
    WriteGroup(10, u"0.0"_s);
    WriteGroup(20, u"0.0"_s);
    WriteGroup(30, u"0.0"_s);
    WriteGroup(3, name);
    WriteGroup(1, name);
    blockEntity(u"ENDBLK"_s, u"AcDbBlockEnd"_s);
  }
  WriteGroup(0, u"ENDSEC"_s);
}

void TZrDrawDxf::EndDraw() {
  // The last path has to be written while the ENTITIES section is still open; after ENDSEC it
  // would lie outside any section.
  FlushPath();
  WriteGroup(0, u"ENDSEC"_s);
  WriteObjects();
  WriteGroup(0, u"EOF"_s);
  // Done last, because WriteObjects still takes handles. The seed must lie above every handle in
  // use, and 16 more leaves a margin: a last handle of 300 gives 316, written "13C".
  if (FSeedPos > 0 && FSeedPos < FLines.size()) FLines[FSeedPos] = HexText(static_cast<qint64>(FHandle) + 16);
}

void TZrDrawDxf::WriteObjects() {
  if (FVersion < 13) return;
  // All handles are taken before anything is written, because the dictionaries name objects that
  // follow later and those objects name the dictionaries as owners.
  const QString root = NewHandle(), groups = NewHandle(), materials = NewHandle(),
                mlineStyles = NewHandle(), byBlock = NewHandle(), byLayer = NewHandle(),
                global = NewHandle(), standard = NewHandle();
  const auto reactorsOf = [this](const QString& owner) {
    // The owner is written twice: inside the braces as a reactor, which is told of changes, and
    // after them as the owner itself.
    WriteGroup(102, u"{ACAD_REACTORS"_s);
    WriteGroup(330, owner);
    WriteGroup(102, u"}"_s);
    WriteGroup(330, owner);
  };
  // An object owned by another: its type, handle, the owner as reactor and owner, its class.
  const auto ownedObject = [&](const QString& type, const QString& handle, const QString& owner,
                               const QString& objectClass) {
    WriteGroup(0, type);
    WriteGroup(5, handle);
    reactorsOf(owner);
    WriteGroup(100, objectClass);
  };
  const auto entry = [this](const QString& name, const QString& handle) {
    WriteGroup(3, name);
    WriteGroup(350, handle);
  };

  WriteGroup(0, u"SECTION"_s);
  WriteGroup(2, u"OBJECTS"_s);

  WriteGroup(0, u"DICTIONARY"_s);
  WriteGroup(5, root);
  WriteGroup(330, u"0"_s);
  WriteGroup(100, u"AcDbDictionary"_s);
  entry(u"ACAD_GROUP"_s, groups);
  // The handle is empty unless DrawPicture was called, so a drawing without pictures gets neither
  // this entry nor the dictionary further down.
  if (!FImageDictHandle.isEmpty()) entry(u"ACAD_IMAGE_DICT"_s, FImageDictHandle);
  entry(u"ACAD_MATERIAL"_s, materials);
  entry(u"ACAD_MLINESTYLE"_s, mlineStyles);

  ownedObject(u"DICTIONARY"_s, groups, root, u"AcDbDictionary"_s);

  ownedObject(u"DICTIONARY"_s, materials, root, u"AcDbDictionary"_s);
  entry(u"BYBLOCK"_s, byBlock);
  entry(u"BYLAYER"_s, byLayer);
  entry(u"GLOBAL"_s, global);

  ownedObject(u"DICTIONARY"_s, mlineStyles, root, u"AcDbDictionary"_s);
  entry(u"STANDARD"_s, standard);

  const std::pair<QString, QString> kMaterials[] = {
      {byBlock, u"ByBlock"_s}, {byLayer, u"ByLayer"_s}, {global, u"Global"_s}};
  for (const auto& [handle, name] : kMaterials) {
    ownedObject(u"MATERIAL"_s, handle, materials, u"AcDbMaterial"_s);
    WriteGroup(1, name);
  }

  ownedObject(u"MLINESTYLE"_s, standard, mlineStyles, u"AcDbMlineStyle"_s);
  WriteGroup(2, u"Standard"_s);
  WriteGroup(70, u"     0"_s);
  WriteGroup(3, QString());
  WriteGroup(62, u"   256"_s);
  WriteGroup(51, u"90.0"_s);
  WriteGroup(52, u"90.0"_s);
  WriteGroup(71, u"     2"_s);
  WriteGroup(49, u"0.5"_s);
  WriteGroup(62, u"   256"_s);
  WriteGroup(6, u"BYLAYER"_s);
  WriteGroup(49, u"-0.5"_s);
  WriteGroup(62, u"   256"_s);
  WriteGroup(6, u"BYLAYER"_s);

  // The image dictionary, owned by the root dictionary, names every picture's definition.
  if (!FImageDictHandle.isEmpty()) {
    ownedObject(u"DICTIONARY"_s, FImageDictHandle, root, u"AcDbDictionary"_s);
    WriteGroup(281, u"1"_s);
    for (const TImageEntry& image : FImageEntries) entry(image.Name, image.DefHandle);
  }

  // The picture definitions were gathered apart while the ENTITIES section was open; here they
  // join the section they belong to.
  FLines.append(FObjectLines);
  WriteGroup(0, u"ENDSEC"_s);
}

// --- lines and shapes -------------------------------------------------------------------

void TZrDrawDxf::FlushPath() {
  const size_t n = FPath.size();
  if (n == 2) {
    WritePenEntityHead(u"LINE"_s, u"AcDbLine"_s);
    WritePoint(0, FPath[0].X, FPath[0].Y);
    WritePoint(1, FPath[1].X, FPath[1].Y);
  } else if (n >= 3) {
    WritePolylineHead(false);
    for (const TPoint& point : FPath) WriteVertex(point.X, point.Y);
    WriteEntityHead(u"SEQEND"_s);
  }
  FPath.clear();
}

// Group 66 announces that vertices follow, so the caller must write them and close the list with
// SEQEND. The zero point is only a dummy the format asks for. Fields for the whole polyline, such
// as its width, must come before the first vertex.
void TZrDrawDxf::WritePolylineHead(bool closed) {
  WritePenEntityHead(u"POLYLINE"_s, u"AcDb2dPolyline"_s);
  WriteGroup(66, u"1"_s);
  WriteGroup(10, u"0.00000"_s);
  WriteGroup(20, u"0.00000"_s);
  WriteGroup(30, u"0.00000"_s);
  if (closed) WriteGroup(70, u"1"_s);
}

void TZrDrawDxf::WriteVertex(int x, int y) {
  WriteEntityHead(u"VERTEX"_s);
  WriteGroup(100, u"AcDbVertex"_s);
  WriteGroup(100, u"AcDb2dVertex"_s);
  WritePoint(0, x, y);
}

void TZrDrawDxf::MoveTo(int x, int y) {
  FlushPath();
  PushPathPoint(x, y);
}

void TZrDrawDxf::LineTo(int x, int y) { PushPathPoint(x, y); }

void TZrDrawDxf::FillRect(int left, int top, int right, int bottom) {
  FlushPath();
  WriteSolid(&FBrushColor, {{left, top}, {right, top}, {left, bottom}, {right, bottom}});
}

// Writes a circular arc whose radius is half the width of the box. For the box (0, 0)-(200, 200)
// the centre is (100, 100) and the radius 100; a start towards (200, 100) gives 0 degrees and an
// end towards (100, 0) gives 90. DXF arcs also run counter-clockwise, so start and end keep their
// order.
void TZrDrawDxf::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  FlushPath();
  const qint64 cx = (static_cast<qint64>(x1) + x2) / 2;
  const qint64 cy = (static_cast<qint64>(y1) + y2) / 2;
  const qint64 r = (static_cast<qint64>(x2) - x1) / 2;
  WritePenEntityHead(u"ARC"_s, u"AcDbCircle"_s);
  WriteGroup(10, FormatCoord(cx));
  WriteGroup(20, FormatCoord(-cy));
  WriteGroup(30, u"0.00000"_s);
  WriteGroup(40, FormatCoord(r));
  WriteGroup(100, u"AcDbArc"_s);
  WriteGroup(50, ArcAngleText(cx, cy, x3, y3));
  WriteGroup(51, ArcAngleText(cx, cy, x4, y4));
}

void TZrDrawDxf::Circle(int x, int y, int radius, bool fill) {
  FlushPath();
  if (!fill) {
    WritePenEntityHead(u"CIRCLE"_s, u"AcDbCircle"_s);
    WritePoint(0, x, y);
    WriteGroup(40, FormatCoord(radius));
    return;
  }
  // A disc: a closed polyline of width r around the circle of radius r / 2, two half circles.
  WritePolylineHead(true);
  // Groups 40 and 41 are the line width at the start and end of each segment, and group 42 after a
  // vertex is its bulge, where 1.0 means a half circle. With radius 100 the path has radius 50 and
  // width 100, so the ink reaches from the centre out to 100.
  WriteGroup(40, FormatCoord(radius));
  WriteGroup(41, FormatCoord(radius));
  WriteVertex(x - radius / 2, y);
  WriteGroup(42, u"1.0"_s);
  WriteVertex(x + radius / 2, y);
  WriteGroup(42, u"1.0"_s);
  WriteEntityHead(u"SEQEND"_s);
}

void TZrDrawDxf::Triangle(int x, int y, int width, int height, bool fill) {
  FlushPath();
  const int apexX = x + width / 2, apexY = y - height;
  // A SOLID wants four corners, so the apex is given twice to make a triangle.
  if (fill) WriteSolid(nullptr, {{x, y}, {x + width, y}, {apexX, apexY}, {apexX, apexY}});
  else WriteClosedPolyline({{x, y}, {x + width, y}, {apexX, apexY}});
}

void TZrDrawDxf::Rectangle(int x, int y, int width, int height, bool fill) {
  FlushPath();
  // The solid takes its corners in zigzag order and the outline takes them in running order, so
  // the two lists cannot be shared. A filled rectangle uses the line colour, where FillRect uses
  // the brush colour.
  if (fill) WriteSolid(&FLineColor, {{x, y}, {x + width, y}, {x, y + height}, {x + width, y + height}});
  else WriteClosedPolyline({{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}});
}

// --- texts ------------------------------------------------------------------------------

int TZrDrawDxf::CharSize() const {
  if (FStandardFont == 2 || FStandardFont == 4) return FFont.Height;
  return static_cast<int>(FFont.Height * 0.75);
}

// Estimates the text width without font metrics: ASCII and half-width katakana count half the
// size, every other character the full size. Two full-width Gothic characters of size 250 at ratio
// 100 give a sum of 500 and 500 x 100 x 0.015 = 750, of which the largest integer strictly below
// is 749.
void TZrDrawDxf::CalcTextExtent(const QString& text, int& width, int& size) const {
  size = CharSize();
  qint64 sum = 0;
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    sum += (u <= 0x7F || (u >= 0xFF66 && u <= 0xFF9F)) ? size / 2 : size;
  }
  // Without this exit a text of no width would give -1, because an exact result is lowered by one
  // further down.
  if (sum == 0) {
    width = 0;
    return;
  }
  // The largest integer strictly below sum x ratio x 0.015, in exact arithmetic.
  const qint64 scaled = sum * FFont.WidthRatio * 15;
  qint64 q = scaled / 1000;
  // Integer division cuts towards zero, so a negative quotient with a remainder has to be lowered
  // to be a true floor.
  if (scaled % 1000 != 0 && scaled < 0) --q;
  if (q * 1000 == scaled) --q;
  width = static_cast<int>(q);
}

// Gives the ratio that makes the text fit, or the current one when it fits already. With the ratio
// at 100, a text measured at 749 and a width of 500 give 66.
int TZrDrawDxf::CalcTextWidthRatio(int width, QString text) {
  int measured = 0, size = 0;
  CalcTextExtent(text, measured, size);
  if (measured > 0 && measured > width) return static_cast<int>(width * 100.0 / measured);
  return FFont.WidthRatio;
}

void TZrDrawDxf::DrawString(int x, int y, int align, QString text) {
  FlushPath();
  if (text.isEmpty()) return;
  // Cleaned before it is measured, so that removed characters do not count in the width used for
  // alignment.
  const QString value = CleanValue(text);
  int w = 0, a = 0;
  CalcTextExtent(value, w, a);
  int x1 = x, y1 = y, x2 = x, y2 = y, h = 0, v = 0;
  // Splits the align code into its two halves: 18 gives horizontal 2 and vertical 16, that is
  // centre and middle. A half that matches no case below keeps the default, left or baseline.
  const int horizontal = align & 0x07;
  const int vertical = align & 0x38;
  if (!IsVerticalFace()) {
    // The first point is the computed start of the text, and the second stays at the caller's
    // point, which a reader uses once h or v is set. For code 18, width 749 and size 250 at (1000,
    // 1000) the first point is (626, 1125), with h = 1 and v = 2.
    if (horizontal == 4) x1 = x - w, h = 2;
    else if (horizontal == 2) x1 = x - w / 2, h = 1;
    if (vertical == 32) v = 1;
    else if (vertical == 16) y1 = y + a / 2, v = 2;
    else if (vertical == 8) y1 = y + a, v = 3;
  } else {
    if (horizontal == 1) x1 = x + a / 2;
    else if (horizontal == 2 || horizontal == 4) x1 = x - a / 2;
    // Vertical text runs down the page, so its length w counts along y and its size along x.
    // Bottom alignment therefore starts a whole length higher, and middle half a length.
    if (vertical == 32) y1 = y - w;
    else if (vertical == 16) y1 = y - w / 2;
    v = 3;
    x2 = x1, y2 = y1;
  }
  WriteEntityHead(u"TEXT"_s);
  WriteFontColor();
  WriteGroup(100, u"AcDbText"_s);
  WritePoint(0, x1, y1);
  WriteGroup(40, FormatCoord(a));
  WriteGroup(1, value);
  if (FFont.WidthRatio != 100) WriteGroup(41, ScaledText(FFont.WidthRatio, 2));
  // The angle is in tenths of a degree, and a negative one gets a full turn added: -900 becomes
  // 2700 and is written "270.0".
  WriteGroup(50, ScaledText(FFont.Angle < 0 ? FFont.Angle + 3600 : FFont.Angle, 1));
  WriteGroup(7, FFont.Name);
  if (h >= 1) WriteGroup(72, QString::number(h));
  // The second point is written as soon as either justification differs from the default, because
  // a justified text is placed by it.
  if (h >= 1 || v != 0) WritePoint(1, x2, y2);
  // The class marker is repeated on purpose: in a TEXT entity the vertical justification belongs
  // to a second part with the same marker.
  WriteGroup(100, u"AcDbText"_s);
  if (v != 0) WriteGroup(73, QString::number(v));
}

void TZrDrawDxf::DrawStringFit(int x, int y, int maxWidth, int align, QString text) {
  FlushPath();
  int w = 0, a = 0;
  CalcTextExtent(text, w, a);
  if (w > 0 && w > maxWidth) {
    const int saved = FFont.WidthRatio;
    // Narrows the font for this one text and restores it afterwards, since the ratio is the
    // caller's setting. 749 into 500 gives ratio 66; DrawString then measures again, gets 494, and
    // aligns by the narrowed width.
    FFont.WidthRatio = static_cast<int>(maxWidth * 100.0 / w);
    DrawString(x, y, align, text);
    FFont.WidthRatio = saved;
    return;
  }
  DrawString(x, y, align, text);
}

void TZrDrawDxf::DrawStringBox(int x, int y, int width, int align, QString text) {
  FlushPath();
  int attachment = 1;
  // The attachment point counts row by row from top left, 1, to bottom right, 9. The cases are the
  // sums of one horizontal and one vertical align flag, for example 8 + 2 = 10 for top centre.
  switch (align) {
    case 9: attachment = 1; break;
    case 10: attachment = 2; break;
    case 12: attachment = 3; break;
    case 17: attachment = 4; break;
    case 18: attachment = 5; break;
    case 20: attachment = 6; break;
    case 33: attachment = 7; break;
    case 34: attachment = 8; break;
    case 36: attachment = 9; break;
    default: attachment = 1; break;
  }
  WriteEntityHead(u"MTEXT"_s);
  WriteGroup(100, u"AcDbMText"_s);
  WritePoint(0, x, y);
  WriteGroup(40, FormatCoord(CharSize()));
  WriteGroup(41, FormatCoord(width));
  WriteGroup(71, QString::number(attachment));
  WriteGroup(72, u"1"_s);
  const QStringList pieces = CutMTextPieces(EscapeMText(text));
  // Long text goes into group 3 for all pieces but the last, and the last goes into group 1, which
  // ends the text. A text that fits in one piece uses group 1 alone.
  for (qsizetype i = 0; i < pieces.size(); ++i) WriteGroup(i + 1 < pieces.size() ? 3 : 1, pieces.at(i));
  if (IsVerticalFace()) WriteGroup(50, u"270.0"_s);
  WriteGroup(7, FFont.Name);
  // Group 1001 opens the extended data, which must be the last part of an entity, so nothing else
  // may be written after it. The name "ACAD" is the one listed in the APPID table.
  WriteGroup(1001, u"ACAD"_s);
  WriteGroup(1000, u"MTEXTBEGIN"_s);
  WriteGroup(1070, u"44"_s);
  WriteGroup(1040, u"0.8"_s);
  WriteGroup(1000, u"MTEXTEND"_s);
}

// --- pictures ---------------------------------------------------------------------------

void TZrDrawDxf::DrawPicture(int x, int y, int width, int height, const TGraphic*, int pixelWidth,
                             int pixelHeight, QString fileName) {
  // Without a pixel size there is no pixel vector; a document without OBJECTS could not hold
  // the picture's definition.
  if (pixelWidth <= 0 || pixelHeight <= 0 || FVersion < 13) return;
  // Paper units covered by one pixel, kept as a fraction because a picture often has more pixels
  // than units.
  const double u = static_cast<double>(width) / pixelWidth;
  const double v = static_cast<double>(height) / pixelHeight;
  const QString file = CleanValue(fileName);

  QString name = PictureEntryName(file);
  if (name.isEmpty()) name = u"image"_s;
  const auto taken = [this](const QString& candidate) {
    for (const TImageEntry& entry : FImageEntries)
      if (entry.Name.compare(candidate, Qt::CaseInsensitive) == 0) return true;
    return false;
  };
  // The names are keys of the image dictionary and must differ even when case is ignored. Three
  // pictures from files named core.jpg get core, core_2 and core_3.
  if (taken(name)) {
    int n = 2;
    while (taken(name + u'_' + QString::number(n))) ++n;
    name += u'_' + QString::number(n);
  }

  if (FImageDictHandle.isEmpty()) FImageDictHandle = NewHandle();
  // Taken together before anything is written, because reactor, definition and image refer to one
  // another. The dictionary's handle is made only once per drawing.
  const QString reactor = NewHandle(), definition = NewHandle(), image = NewHandle();
  FImageEntries.push_back({name, definition});

  // These records belong to the OBJECTS section, but ENTITIES is still open, so they wait in
  // FObjectLines until WriteObjects.
  WriteGroup(FObjectLines, 0, u"IMAGEDEF_REACTOR"_s);
  WriteGroup(FObjectLines, 5, reactor);
  WriteGroup(FObjectLines, 330, image);
  WriteGroup(FObjectLines, 100, u"AcDbRasterImageDefReactor"_s);
  WriteGroup(FObjectLines, 90, u"2"_s);
  WriteGroup(FObjectLines, 330, image);

  WriteGroup(FObjectLines, 0, u"IMAGEDEF"_s);
  WriteGroup(FObjectLines, 5, definition);
  WriteGroup(FObjectLines, 102, u"{ACAD_REACTORS"_s);
  WriteGroup(FObjectLines, 330, FImageDictHandle);
  WriteGroup(FObjectLines, 330, reactor);
  WriteGroup(FObjectLines, 102, u"}"_s);
  WriteGroup(FObjectLines, 330, FImageDictHandle);
  WriteGroup(FObjectLines, 100, u"AcDbRasterImageDef"_s);
  WriteGroup(FObjectLines, 90, u"0"_s);
  WriteGroup(FObjectLines, 1, file);
  WriteGroup(FObjectLines, 10, FixedText(pixelWidth, 1));
  WriteGroup(FObjectLines, 20, FixedText(pixelHeight, 1));
  WriteGroup(FObjectLines, 11, FixedText(u * 1000.0, 6));
  WriteGroup(FObjectLines, 21, FixedText(v * 1000.0, 6));
  WriteGroup(FObjectLines, 280, u"1"_s);
  WriteGroup(FObjectLines, 281, u"3"_s);

  // The pixel vectors follow the scale like the insertion point, so the image covers its
  // rectangle at every scale.
  const double scale = GetScale();
  WriteEntityHead(u"IMAGE"_s, image);
  WriteGroup(100, u"AcDbRasterImage"_s);
  // An image is placed by its lower left corner and grows upwards, hence y + height.
  WritePoint(0, x, y + height);
  // The length of one pixel in the document's unit. A width of 5000 over 1000 pixels is 5 units
  // each, at scale 100 this gives 0.005, and 1000 pixels reach 5.0, the same as FormatCoord(5000).
  WriteGroup(11, FixedText(u * scale / 100000.0, 6));
  WriteGroup(21, u"0"_s);
  WriteGroup(31, u"0"_s);
  WriteGroup(12, u"0"_s);
  WriteGroup(22, FixedText(v * scale / 100000.0, 6));
  WriteGroup(32, u"0"_s);
  WriteGroup(13, FixedText(pixelWidth, 1));
  WriteGroup(23, FixedText(pixelHeight, 1));
  WriteGroup(340, definition);
  WriteGroup(70, u"1"_s);
  WriteGroup(280, u"0"_s);
  WriteGroup(281, u"50"_s);
  WriteGroup(282, u"50"_s);
  WriteGroup(283, u"0"_s);
  WriteGroup(360, reactor);
}

// --- pen, brush and font state ----------------------------------------------------------

void TZrDrawDxf::SetLineWidth(int code) {
  // FlushPath reads the pen when it writes, so the path must go out before the new width is
  // stored; otherwise lines already drawn would take it. The colour and line type setters do the
  // same.
  FlushPath();
  FLineWidth = code;
}

void TZrDrawDxf::SetLineColor(TColor color) {
  FlushPath();
  FLineColor = color;
}

void TZrDrawDxf::SetLineType(int type, int value) {
  FlushPath();
  FLineType = type;
  FLineTypeValue = value;
}

// No flush is needed, since a path does not use the brush colour.
void TZrDrawDxf::SetBrushColor(TColor color) { FBrushColor = color; }

void TZrDrawDxf::SetStandardFont(int number) {
  switch (number) {
    case 1: FFont.Name = u"Mincho"_s, FFont.Angle = 0; break;
    case 2: FFont.Name = u"Gothic"_s, FFont.Angle = 0; break;
    case 3: FFont.Name = u"Mincho-Tate"_s, FFont.Angle = 2700; break;
    case 4: FFont.Name = u"Gothic-Tate"_s, FFont.Angle = 2700; break;
    default: break;
  }
  // Stored even when the number is none of the four. Name and angle then stay as they were, but
  // CharSize goes by this number and takes three quarters of the height.
  FStandardFont = number;
}

void TZrDrawDxf::SetFontHeight(int height) { FFont.Height = height; }

void TZrDrawDxf::SetFontWidthRatio(int ratio) { FFont.WidthRatio = ratio; }

void TZrDrawDxf::SetFontColor(TColor color) { FFont.Color = color; }

void TZrDrawDxf::SetFontStyle(bool bold, bool italic, bool underline) {
  FFont.Bold = bold ? 1 : 0;
  FFont.Italic = italic ? 1 : 0;
  FFont.Underline = underline ? 1 : 0;
}

// Stored in tenths like the 2700 of the vertical styles, which it replaces. A later
// SetStandardFont with a number from 1 to 4 sets the angle anew, so the angle has to come after
// the font.
void TZrDrawDxf::SetFontAngle(int degrees) { FFont.Angle = degrees * 10; }

// --- saving -----------------------------------------------------------------------------

bool TZrDrawDxf::SaveToFile(const QString& fileName) {
  QString text;
  for (const QString& line : FLines) {
    text += line;
    text += u"\r\n"_s;
  }
  QByteArray bytes;
  ZrEncodeText(text, TZrTextEncoding::ShiftJis, bytes, TZrCodecMode::Replace);
  // The safe save without a backup: the name holds the old drawing or the new one, a linked
  // target is saved at the file it names, and the file keeps its access; a "<name>.bak" beside
  // it belongs to CAD programs and is left alone.
  TSaveByTempFile save;
  save.MakeBackup = false;
  // Emptied first, so that after a successful save no message of an earlier failure remains.
  FLastSaveError.clear();
  if (!save.Prepare(fileName)) {
    FLastSaveError = save.LastError();
    return false;
  }
  if (!save.WriteTempFile(bytes) || !save.Commit()) {
    FLastSaveError = save.LastError();
    save.DeleteTempFile();
    return false;
  }
  return true;
}
