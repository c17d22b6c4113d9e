#include "ZrTextFace.h"

#include "ZrPageRecorder.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <QTextOption>
#include <QTransform>

#include <hb.h>

#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace {

struct TZrLoadedFace {
  // The font file mapped into memory, kept open while the face lives: the font database, the
  // raw fonts and HarfBuzz read the face from the mapping, and only the tables they use are
  // paged in, where reading the whole file cost a new process some milliseconds.
  QFile File;
  QString Family;
  QByteArray Data;  // the mapping's bytes, not a copy
  hb_face_t* Hb = nullptr;
  unsigned Upem = 1000;
  double CellPerEm = 1.0;  // (ascent + descent) / em
  QRawFont Raw;            // loaded once; copies take their pixel size
  // The same face as the font database serves it to a QFont, for the glyph runs of vertical
  // text: a raw font made from the file's bytes alone has no file name, and a PDF printer
  // then draws its glyphs as outlines without text.
  QRawFont RunRaw;
  ~TZrLoadedFace() {
    if (Hb) hb_face_destroy(Hb);
  }
};

std::unique_ptr<TZrLoadedFace> LoadFace(const QString& path) {
  auto face = std::make_unique<TZrLoadedFace>();
  face->File.setFileName(path);
  if (!face->File.open(QIODevice::ReadOnly)) return face;
  const qint64 size = face->File.size();
  const uchar* mapped = size > 0 ? face->File.map(0, size) : nullptr;
  if (mapped) face->Data = QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), static_cast<qsizetype>(size));
  else face->Data = face->File.readAll();  // a file system that maps nothing
  if (face->Data.isEmpty()) return face;
  const int id = QFontDatabase::addApplicationFontFromData(face->Data);
  const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
  if (!families.isEmpty()) face->Family = families.first();
  hb_blob_t* blob = hb_blob_create(face->Data.constData(), static_cast<unsigned>(face->Data.size()),
                                   HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  face->Hb = hb_face_create(blob, 0);
  hb_blob_destroy(blob);
  face->Upem = hb_face_get_upem(face->Hb);
  face->Raw = QRawFont(face->Data, 1000.0, QFont::PreferNoHinting);
  if (face->Raw.isValid() && face->Raw.ascent() + face->Raw.descent() > 0)
    face->CellPerEm = (face->Raw.ascent() + face->Raw.descent()) / 1000.0;
  face->RunRaw = face->Raw;
  if (!face->Family.isEmpty()) {
    QFont font(face->Family);
    font.setPixelSize(1000);
    font.setHintingPreference(QFont::PreferNoHinting);
    const QRawFont served = QRawFont::fromFont(font);
    if (served.isValid() && served.familyName() == face->Family) face->RunRaw = served;
  }
  return face;
}

struct TZrFaceSet {
  std::unique_ptr<TZrLoadedFace> Mincho = LoadFace(ZrMinchoFontFile());
  std::unique_ptr<TZrLoadedFace> Gothic = LoadFace(ZrGothicFontFile());
};

TZrFaceSet& Faces() {
  static TZrFaceSet set;
  return set;
}

QString BareFace(const QString& face) {
  return face.startsWith(u'@') ? face.mid(1) : face;
}

bool IsGothicName(const QString& bare) {
  return bare.contains(u"ゴシック") || bare.contains(QStringLiteral("gothic"), Qt::CaseInsensitive);
}

bool IsMinchoName(const QString& bare) {
  return bare.contains(u"明朝") || bare.contains(QStringLiteral("mincho"), Qt::CaseInsensitive) ||
         bare.isEmpty();
}

// The loaded face for a suite face name; faces of other names are looked up by Qt, and fall
// back to Mincho where a font file is needed (vertical text).
const TZrLoadedFace& LoadedFaceOf(const QString& face) {
  const QString bare = BareFace(face);
  if (IsGothicName(bare)) return *Faces().Gothic;
  return *Faces().Mincho;
}

double EmOf(const TZrLoadedFace& face, double cellHeight) {
  return cellHeight / (face.CellPerEm > 0 ? face.CellPerEm : 1.0);
}

}  // namespace

QString ZrMinchoFontFile() {
  return QStringLiteral("/usr/share/fonts/opentype/ipaexfont-mincho/ipaexm.ttf");
}

QString ZrGothicFontFile() {
  return QStringLiteral("/usr/share/fonts/opentype/ipaexfont-gothic/ipaexg.ttf");
}

void ZrLoadFaces() {
  Faces();
}

bool ZrFontsAvailable() {
  return !Faces().Mincho->Family.isEmpty() && !Faces().Gothic->Family.isEmpty();
}

QString ZrFamilyOfFace(const QString& face) {
  const QString bare = BareFace(face);
  if (IsGothicName(bare)) return Faces().Gothic->Family;
  if (IsMinchoName(bare)) return Faces().Mincho->Family;
  if (QFontDatabase::hasFamily(bare)) return bare;
  return Faces().Mincho->Family;
}

bool ZrTextSizeLaidOut(const TZrTextStyle& style) {
  return style.CellHeight > 0 && style.CellHeight <= kZrMaxTextCellHeight;  // false for NaN too
}

QFont ZrMakeFont(const TZrTextStyle& style) {
  const QString bare = BareFace(style.Face);
  QFont font(ZrFamilyOfFace(style.Face));
  double cellPerEm = LoadedFaceOf(style.Face).CellPerEm;
  if (!IsGothicName(bare) && !IsMinchoName(bare) && QFontDatabase::hasFamily(bare)) {
    QRawFont raw = QRawFont::fromFont(QFont(bare));
    if (raw.isValid() && raw.pixelSize() > 0)
      cellPerEm = (raw.ascent() + raw.descent()) / raw.pixelSize();
  }
  const double cell = ZrTextSizeLaidOut(style) ? style.CellHeight : 1.0;
  const int em = std::max(1, static_cast<int>(std::lround(cell / cellPerEm)));
  font.setPixelSize(em);
  font.setStretch(std::clamp(style.WidthRatio, 1, 4000));
  // Bold is drawn by overstriking (ZrDrawTextBlock): the faces have no bold of their own, and
  // a synthesized one would not survive the glyph runs on every device.
  font.setBold(false);
  font.setItalic(style.Italic);
  font.setUnderline(style.Underline);
  font.setKerning(false);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

namespace {

// Lays the text out in the style's font with the wrap mode, `layLines(layout)` creating and
// placing the lines; the block receives the glyph runs and, for bold text, the overstrike.
// Returns the font used.
template <typename LayLines>
QFont LayOutHorizontal(TZrTextBlock& block, const TZrTextStyle& style, const QString& text,
                       QTextOption::WrapMode wrap, LayLines layLines) {
  const QFont font = ZrMakeFont(style);
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(wrap);
  layout.setTextOption(option);
  layout.beginLayout();
  layLines(layout);
  layout.endLayout();
  block.Runs = layout.glyphRuns();
  // The characters in order when the runs hold one glyph for each (no shaping joined or split
  // any) and each glyph is the one its run's font gives that character; unknown otherwise (the
  // runs of one font are merged, so their order need not be the text's).
  const QList<uint> chars = text.toUcs4();
  qsizetype glyphs = 0;
  for (const QGlyphRun& run : block.Runs) glyphs += run.glyphIndexes().size();
  qsizetype next = 0;
  for (const QGlyphRun& run : block.Runs) {
    const QList<quint32> indexes = run.glyphIndexes();
    QList<char32_t> sources(indexes.size(), 0);
    if (glyphs == chars.size()) {
      const QRawFont raw = run.rawFont();
      for (qsizetype i = 0; i < indexes.size(); ++i, ++next) {
        const char32_t c = chars[next];
        const QList<quint32> own = raw.glyphIndexesForString(QString::fromUcs4(&c, 1));
        if (own.size() == 1 && own[0] == indexes[i]) sources[i] = c;
      }
    }
    block.Sources.push_back(sources);
  }
  if (style.Bold) block.Overstrike = std::max(1.0, font.pixelSize() / 32.0);
  return font;
}

}  // namespace

namespace {

// What a horizontal style keeps between calls: its font, and the raw font, ascent and line
// height that Qt's layout of a single line gives in that font.
struct TZrLineStyle {
  QFont Font;
  QRawFont Raw;
  double Ascent = 0;
  bool Fast = false;  // the glyphs of a plain line can be taken from the raw font
};

bool SameStyle(const TZrTextStyle& a, const TZrTextStyle& b) {
  return a.CellHeight == b.CellHeight && a.WidthRatio == b.WidthRatio && a.Bold == b.Bold && a.Italic == b.Italic &&
         a.Underline == b.Underline && a.Face == b.Face;
}

const TZrLineStyle& LineStyleOf(const TZrTextStyle& style) {
  struct TEntry {
    TZrTextStyle Style;
    TZrLineStyle Line;
  };
  thread_local std::vector<TEntry> cache;  // a page uses a handful of styles
  for (const TEntry& e : cache)
    if (SameStyle(e.Style, style)) return e.Line;
  if (cache.size() >= 64) cache.erase(cache.begin());
  TEntry entry{style, {}};
  TZrLineStyle& line = entry.Line;
  line.Font = ZrMakeFont(style);
  // The probe's raw font is the one the layout's glyph runs carry for this font.
  QTextLayout layout(QStringLiteral(u"国"), line.Font);
  layout.beginLayout();
  QTextLine probe = layout.createLine();
  if (probe.isValid()) {
    probe.setLineWidth(1e9);
    probe.setPosition(QPointF(0, 0));
  }
  layout.endLayout();
  const QList<QGlyphRun> runs = layout.glyphRuns();
  if (probe.isValid() && runs.size() == 1 && !style.Underline) {
    line.Raw = runs.first().rawFont();
    line.Ascent = probe.ascent();
    line.Fast = line.Raw.isValid() && line.Raw.familyName() == line.Font.family();
  }
  cache.push_back(std::move(entry));
  return cache.back().Line;
}

// True when Qt lays the character out as the face's own glyph at its own advance: printable,
// in the BMP, and of a script that needs no shaping or reordering.
bool IsPlainCharacter(char16_t c) {
  if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return false;
  if (c < 0x0300) return c != 0xAD;                      // Latin-1 and Latin Extended, no soft hyphen
  if (c >= 0x0370 && c < 0x0530) return c < 0x0483 || c > 0x0489;  // Greek, Cyrillic, no combining marks
  if (c >= 0x2010 && c < 0x2028) return true;            // dashes, quotes, bullets, leaders
  if (c >= 0x2030 && c < 0x205F) return true;
  if (c >= 0x2100 && c < 0x2800) return true;            // letterlike symbols, arrows, maths, boxes, shapes
  if (c >= 0x3000 && c < 0x3100) return c < 0x302A || (c > 0x302F && c != 0x3099 && c != 0x309A);
  if (c >= 0x3200 && c < 0x3400) return true;            // enclosed letters, compatibility units
  if (c >= 0x4E00 && c < 0xA000) return true;            // unified ideographs
  if (c >= 0xF900 && c < 0xFB00) return true;            // compatibility ideographs
  if (c >= 0xFF01 && c < 0xFFEF) return true;            // full- and half-width forms
  return false;
}

// The glyphs of a plain line, one for each character, as Qt's layout gives them in the line
// style's font. False when a character is not plain or the face lacks it.
bool PlainGlyphs(const TZrLineStyle& line, const QString& text, QList<quint32>& glyphs) {
  if (!line.Fast) return false;
  const qsizetype n = text.size();
  const char16_t* s = reinterpret_cast<const char16_t*>(text.utf16());
  for (qsizetype i = 0; i < n; ++i)
    if (!IsPlainCharacter(s[i])) return false;
  glyphs = line.Raw.glyphIndexesForString(text);
  if (glyphs.size() != n) return false;
  for (quint32 g : glyphs)
    if (g == 0) return false;
  return true;
}

// One plain line straight from the raw font: glyph indexes, their advances summed from the
// left edge along the baseline. False when a character is not plain or the face lacks it.
bool LayOutPlainLine(TZrTextBlock& block, const TZrLineStyle& line, const QString& text) {
  const qsizetype n = text.size();
  const char16_t* s = reinterpret_cast<const char16_t*>(text.utf16());
  QList<quint32> glyphs;
  if (!PlainGlyphs(line, text, glyphs)) return false;
  const QList<QPointF> advances = line.Raw.advancesForGlyphIndexes(glyphs);
  QList<QPointF> positions;
  positions.reserve(n);
  double x = 0;  // the advances are in 64ths of a pixel: the sums are exact
  for (const QPointF& a : advances) {
    positions.push_back(QPointF(x, line.Ascent));
    x += a.x();
  }
  QGlyphRun run;
  run.setRawFont(line.Raw);
  run.setGlyphIndexes(glyphs);
  run.setPositions(positions);
  block.Runs = {run};
  QList<char32_t> sources;
  sources.reserve(n);
  for (qsizetype i = 0; i < n; ++i) sources.push_back(s[i]);
  block.Sources = {sources};
  block.Width = x;
  return true;
}

}  // namespace

double ZrHorizontalAdvance(const TZrTextStyle& style, const QString& text) {
  if (text.isEmpty() || !ZrTextSizeLaidOut(style)) return 0;
  const TZrLineStyle& line = LineStyleOf(style);
  // A plain line measures as the sum of its glyphs' advances, which is what Qt's layout of the
  // line gives, without shaping the text again (in 64ths of a pixel, the sum is exact).
  QList<quint32> glyphs;
  if (PlainGlyphs(line, text, glyphs)) {
    double width = 0;
    for (const QPointF& a : line.Raw.advancesForGlyphIndexes(glyphs)) width += a.x();
    return width;
  }
  return QFontMetricsF(line.Font).horizontalAdvance(text);
}

TZrTextBlock ZrLayoutLine(const TZrTextStyle& style, const QString& text) {
  TZrTextBlock block;
  if (!ZrTextSizeLaidOut(style)) return block;  // a size no face can take: nothing at all
  block.Height = style.CellHeight;
  if (text.isEmpty()) return block;
  const TZrLineStyle& line = LineStyleOf(style);
  block.Text = text;
  if (LayOutPlainLine(block, line, text)) {
    if (style.Bold) block.Overstrike = std::max(1.0, line.Font.pixelSize() / 32.0);
    return block;
  }
  const QFont font = LayOutHorizontal(block, style, text, QTextOption::NoWrap, [](QTextLayout& layout) {
    QTextLine line = layout.createLine();
    if (line.isValid()) {
      line.setLineWidth(1e9);
      line.setPosition(QPointF(0, 0));
    }
  });
  block.Width = QFontMetricsF(font).horizontalAdvance(text);
  return block;
}

TZrTextBlock ZrLayoutBox(const TZrTextStyle& style, const QString& text, double width, int hAlign) {
  TZrTextBlock block;
  block.Width = width;
  if (text.isEmpty() || !ZrTextSizeLaidOut(style)) return block;
  double y = 0;
  LayOutHorizontal(block, style, text, QTextOption::WordWrap, [&](QTextLayout& layout) {
    for (;;) {
      QTextLine line = layout.createLine();
      if (!line.isValid()) break;
      line.setLineWidth(std::max(1.0, width));
      double x = 0;
      const double used = line.naturalTextWidth();
      if (hAlign == 4) x = width - used;
      else if (hAlign == 2) x = (width - used) / 2;
      line.setPosition(QPointF(x, y));
      y += style.CellHeight;
    }
  });
  block.Height = y;
  return block;
}

TZrTextBlock ZrLayoutVertical(const TZrTextStyle& style, const QString& text) {
  TZrTextBlock block;
  if (!ZrTextSizeLaidOut(style)) return block;
  block.Width = style.CellHeight;
  if (text.isEmpty()) return block;
  const TZrLoadedFace& face = LoadedFaceOf(style.Face);
  if (!face.Hb) return block;
  const double em = EmOf(face, style.CellHeight);
  const double scale = em / face.Upem;

  hb_font_t* font = hb_font_create(face.Hb);
  hb_font_set_scale(font, static_cast<int>(face.Upem), static_cast<int>(face.Upem));
  hb_buffer_t* buffer = hb_buffer_create();
  hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t*>(text.utf16()),
                      static_cast<int>(text.size()), 0, static_cast<int>(text.size()));
  hb_buffer_set_direction(buffer, HB_DIRECTION_TTB);
  hb_buffer_set_script(buffer, HB_SCRIPT_HAN);
  hb_buffer_set_language(buffer, hb_language_from_string("ja", -1));
  const hb_feature_t features[] = {
      {HB_TAG('v', 'e', 'r', 't'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
      {HB_TAG('v', 'r', 't', '2'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
  };
  hb_shape(font, buffer, features, 2);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
  QList<quint32> glyphs;
  QList<QPointF> points;
  QList<char32_t> sources;
  glyphs.reserve(count);
  points.reserve(count);
  sources.reserve(count);
  const double centreX = style.CellHeight / 2;
  double penY = 0;  // HarfBuzz units, y up
  for (unsigned i = 0; i < count; ++i) {
    glyphs.push_back(infos[i].codepoint);
    // The character at the glyph's cluster (the vertical forms replace one glyph by one).
    const qsizetype at = infos[i].cluster;
    char32_t source = 0;
    if (at < text.size()) {
      source = text[at].unicode();
      if (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
        source = QChar::surrogateToUcs4(text[at], text[at + 1]);
    }
    sources.push_back(source);
    points.push_back(QPointF(centreX + positions[i].x_offset * scale,
                             -(penY + positions[i].y_offset) * scale));
    penY += positions[i].y_advance;
  }
  hb_buffer_destroy(buffer);
  hb_font_destroy(font);

  QRawFont raw = face.RunRaw;
  raw.setPixelSize(em);
  if (raw.isValid() && !glyphs.isEmpty()) {
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(points);
    run.setUnderline(false);
    block.Runs.push_back(run);
    block.Sources.push_back(sources);
  }
  const double ratio = style.WidthRatio > 0 ? style.WidthRatio / 100.0 : 1.0;
  block.ScaleY = ratio;
  if (style.Bold) block.Overstrike = std::max(1.0, em / 32);
  block.Height = -penY * scale * ratio;
  return block;
}

double ZrVerticalLength(const TZrTextStyle& style, const QString& text) {
  return ZrLayoutVertical(style, text).Height;
}

namespace {

// The vertical forms of the characters outside the ideographs: each shaped alone top to bottom.
// A vertical form may be the plain glyph of another character ("→" turned is the glyph of "↓",
// "―" turned that of "│"): that glyph keeps the characters the map gives it first, so it reads
// as its own character wherever nothing says it was drawn as a vertical form. `mapped` holds
// the characters the map gives each glyph.
void AddVerticalForms(const TZrLoadedFace& face, const QRawFont& raw, const QHash<quint32, QList<char32_t>>& mapped,
                      TZrGlyphSources& sources) {
  if (!face.Hb) return;
  hb_font_t* font = hb_font_create(face.Hb);
  const hb_feature_t features[] = {
      {HB_TAG('v', 'e', 'r', 't'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
      {HB_TAG('v', 'r', 't', '2'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
  };
  hb_buffer_t* buffer = hb_buffer_create();
  const auto shape = [&](char32_t c) {
    const QString one = QString::fromUcs4(&c, 1);
    const QList<quint32> plain = raw.glyphIndexesForString(one);
    if (plain.size() != 1 || plain[0] == 0) return;
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t*>(one.utf16()), static_cast<int>(one.size()), 0,
                        static_cast<int>(one.size()));
    hb_buffer_set_direction(buffer, HB_DIRECTION_TTB);
    hb_buffer_set_script(buffer, HB_SCRIPT_HAN);
    hb_buffer_set_language(buffer, hb_language_from_string("ja", -1));
    hb_shape(font, buffer, features, 2);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    if (count != 1 || infos[0].codepoint == plain[0] || infos[0].codepoint == 0) return;
    QList<char32_t>& list = sources[infos[0].codepoint];
    if (list.isEmpty()) list = mapped.value(infos[0].codepoint);
    if (!list.contains(c)) list.push_back(c);
  };
  for (const auto& [first, last] : {std::pair<char32_t, char32_t>{0x20, 0x33FF}, {0xFE10, 0xFE6F}, {0xFF01, 0xFFEF}})
    for (char32_t c = first; c <= last; ++c) shape(c);
  hb_buffer_destroy(buffer);
  hb_font_destroy(font);
}

TZrGlyphSources GlyphSourcesOf(const QString& fontFile) {
  TZrGlyphSources sources;
  const TZrLoadedFace* face = nullptr;
  if (fontFile == ZrMinchoFontFile()) face = Faces().Mincho.get();
  else if (fontFile == ZrGothicFontFile()) face = Faces().Gothic.get();
  if (!face || !face->Raw.isValid()) return sources;
  const QRawFont& raw = face->Raw;
  // Every character of the BMP by its glyph: the glyphs of two or more are kept, the radicals
  // (U+2E80-U+2FDF) after the others.
  QString all;
  for (char32_t c = 0x20; c <= 0xFFFD; ++c)
    if (c < 0xD800 || c > 0xDFFF) all += QChar(static_cast<char16_t>(c));
  const QList<quint32> glyphs = raw.glyphIndexesForString(all);
  QHash<quint32, QList<char32_t>> byGlyph;
  for (qsizetype i = 0; i < glyphs.size() && i < all.size(); ++i)
    if (glyphs[i] != 0) byGlyph[glyphs[i]].push_back(all[i].unicode());
  for (auto it = byGlyph.begin(); it != byGlyph.end(); ++it) {
    if (it->size() < 2) continue;
    QList<char32_t> list;
    for (char32_t c : *it)
      if (c < 0x2E80 || c > 0x2FDF) list.push_back(c);
    for (char32_t c : *it)
      if (c >= 0x2E80 && c <= 0x2FDF) list.push_back(c);
    sources.insert(it.key(), list);
  }
  AddVerticalForms(*face, raw, byGlyph, sources);
  return sources;
}

struct TShownGlyphsLog {
  bool Open = false;
  TZrShownGlyphs Shown;
};

TShownGlyphsLog& ShownLog() {
  static TShownGlyphsLog log;
  return log;
}

// Notes the shared glyphs of a run drawn while the log is open, with the characters they stood
// for.
void NoteShownGlyphs(const QGlyphRun& run, const QList<char32_t>& chars) {
  TShownGlyphsLog& log = ShownLog();
  if (!log.Open) return;
  const QString family = run.rawFont().familyName();
  QString file;
  if (family == Faces().Mincho->Family) file = ZrMinchoFontFile();
  else if (family == Faces().Gothic->Family) file = ZrGothicFontFile();
  else return;
  const TZrGlyphSources& sources = ZrGlyphSourcesOfFont(file);
  const QList<quint32> glyphs = run.glyphIndexes();
  for (qsizetype i = 0; i < glyphs.size(); ++i) {
    const auto it = sources.constFind(glyphs[i]);
    if (it == sources.constEnd() || it->size() < 2) continue;
    // A glyph whose character is not known says nothing of which one it stood for.
    if (i >= chars.size() || chars[i] == 0) continue;
    log.Shown.Fonts[file][glyphs[i]].push_back(chars[i]);
  }
}

}  // namespace

const TZrGlyphSources& ZrGlyphSourcesOfFont(const QString& fontFile) {
  static std::mutex guard;
  static std::map<QString, TZrGlyphSources> tables;  // entries stay where they are
  const std::lock_guard<std::mutex> lock(guard);
  auto it = tables.find(fontFile);
  if (it == tables.end()) it = tables.emplace(fontFile, GlyphSourcesOf(fontFile)).first;
  return it->second;
}

void ZrBeginShownGlyphs() {
  ShownLog().Open = true;
  ShownLog().Shown = {};
}

TZrShownGlyphs ZrEndShownGlyphs() {
  TShownGlyphsLog& log = ShownLog();
  log.Open = false;
  return std::exchange(log.Shown, {});
}

QRectF ZrTextBlockInk(const TZrTextBlock& block, QPointF topLeft) {
  QRectF ink;
  for (const QGlyphRun& run : block.Runs) {
    if (run.glyphIndexes().isEmpty()) continue;
    QRectF box = run.boundingRect();
    if (block.Overstrike > 0) box.setRight(box.right() + block.Overstrike);
    ink = ink.isNull() ? box : ink.united(box);
  }
  if (ink.isNull()) return ink;
  return QRectF(topLeft.x() + ink.left(), topLeft.y() + ink.top() * block.ScaleY, ink.width(),
                ink.height() * block.ScaleY)
      .normalized();
}

void ZrDrawTextBlock(QPainter* painter, const TZrTextBlock& block, QPointF topLeft) {
  if (!painter || block.Runs.isEmpty()) return;
  painter->save();
  painter->translate(topLeft);
  if (block.ScaleY != 1) painter->scale(1, block.ScaleY);
  // On the page recorder a one-line block keeps its characters beside its glyphs.
  auto* recorder = dynamic_cast<TZrPageRecorder*>(painter->device());
  const QGlyphRun& first = block.Runs.front();
  const bool marked = recorder && !block.Text.isEmpty() && !first.positions().isEmpty();
  if (marked) recorder->BeginText();
  // The recorder keeps the runs as glyphs, for the screen to draw through its glyph cache.
  const auto draw = [&](const QPointF& position, const QGlyphRun& run) {
    if (recorder)
      recorder->DrawGlyphRun(painter, position, run);
    else
      painter->drawGlyphRun(position, run);
  };
  for (qsizetype i = 0; i < block.Runs.size(); ++i) {
    const QGlyphRun& run = block.Runs[i];
    draw(QPointF(0, 0), run);
    NoteShownGlyphs(run, i < block.Sources.size() ? block.Sources[i] : QList<char32_t>());
    if (block.Overstrike > 0) {
      draw(QPointF(block.Overstrike, 0), run);
      NoteShownGlyphs(run, i < block.Sources.size() ? block.Sources[i] : QList<char32_t>());
    }
  }
  if (marked) {
    const QTransform& t = painter->transform();
    const double scale = QLineF(t.map(QPointF(0, 0)), t.map(QPointF(0, 1))).length();
    recorder->EndText({block.Text, t.map(first.positions().front()), first.rawFont().pixelSize() * scale,
                       first.rawFont().familyName()});
  }
  painter->restore();
}
