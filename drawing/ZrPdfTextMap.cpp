#include "ZrPdfTextMap.h"

#include "ZrTextFace.h"
#include "Zrwritewholefile.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QRegularExpression>

// The PDF library without its old pointer type.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr char16_t kRadicalFirst = 0x2E80;
constexpr char16_t kRadicalLast = 0x2FDF;

// Code points of a run of UTF-16 code units written as hexadecimal, and back.
bool HexToUnits(const QByteArray& hex, std::u16string& units) {
  if (hex.size() % 4 != 0) return false;
  units.clear();
  for (qsizetype i = 0; i < hex.size(); i += 4) {
    bool ok = false;
    const uint v = hex.mid(i, 4).toUInt(&ok, 16);
    if (!ok) return false;
    units.push_back(static_cast<char16_t>(v));
  }
  return true;
}

QByteArray UnitsToHex(const std::u16string& units) {
  QByteArray hex;
  for (char16_t u : units) hex += QByteArray::number(static_cast<uint>(u), 16).rightJustified(4, '0').toUpper();
  return hex;
}

QByteArray CodeToHex(uint code, qsizetype digits) {
  return QByteArray::number(code, 16).rightJustified(digits, '0').toUpper();
}

// The tokens of a CMap body that matter here: hexadecimal strings, brackets and words.
struct TToken {
  enum TKind { Hex, Open, Close, Word } Kind;
  QByteArray Text;
  qsizetype Start = 0;
  qsizetype End = 0;
};

std::vector<TToken> Tokens(const QByteArray& s) {
  std::vector<TToken> tokens;
  qsizetype i = 0;
  const qsizetype n = s.size();
  while (i < n) {
    const char c = s.at(i);
    if (c == '%') {
      while (i < n && s.at(i) != '\n' && s.at(i) != '\r') ++i;
    } else if (c == '<' && i + 1 < n && s.at(i + 1) == '<') {
      tokens.push_back({TToken::Word, "<<", i, i + 2});
      i += 2;
    } else if (c == '<') {
      const qsizetype end = s.indexOf('>', i);
      if (end < 0) return {};
      QByteArray hex;
      for (qsizetype k = i + 1; k < end; ++k)
        if (!QChar::isSpace(static_cast<uchar>(s.at(k)))) hex += s.at(k);
      tokens.push_back({TToken::Hex, hex, i, end + 1});
      i = end + 1;
    } else if (c == '[' || c == ']') {
      tokens.push_back({c == '[' ? TToken::Open : TToken::Close, QByteArray(1, c), i, i + 1});
      ++i;
    } else if (c == '(') {
      // A literal string (names of the CMap): skipped with its nesting.
      int depth = 0;
      const qsizetype start = i;
      for (; i < n; ++i) {
        if (s.at(i) == '\\') {
          ++i;
          continue;
        }
        if (s.at(i) == '(') ++depth;
        if (s.at(i) == ')' && --depth == 0) break;
      }
      ++i;
      tokens.push_back({TToken::Word, s.mid(start, i - start), start, i});
    } else if (QChar::isSpace(static_cast<uchar>(c))) {
      ++i;
    } else {
      const qsizetype start = i;
      while (i < n && !QChar::isSpace(static_cast<uchar>(s.at(i))) && s.at(i) != '<' && s.at(i) != '[' &&
             s.at(i) != ']' && s.at(i) != '(' && s.at(i) != '%' && (i == start || s.at(i) != '/'))
        ++i;
      tokens.push_back({TToken::Word, s.mid(start, i - start), start, i});
    }
  }
  return tokens;
}

struct TCodeMap {
  std::map<uint, std::u16string> Codes;
  qsizetype Digits = 4;
};

// Reads the bfchar and bfrange blocks; false for a map not written in the usual way.
bool ReadMappings(const std::vector<TToken>& tokens, TCodeMap& map, size_t& first, size_t& last) {
  first = last = tokens.size();
  bool any = false;
  for (size_t i = 0; i < tokens.size(); ++i) {
    const TToken& t = tokens[i];
    if (t.Kind != TToken::Word || (t.Text != "beginbfchar" && t.Text != "beginbfrange")) continue;
    const bool range = t.Text == "beginbfrange";
    const QByteArray endWord = range ? "endbfrange" : "endbfchar";
    // The count before the block belongs to it.
    if (i == 0 || tokens[i - 1].Kind != TToken::Word) return false;
    if (!any) first = i - 1;
    any = true;
    size_t k = i + 1;
    for (;;) {
      if (k >= tokens.size()) return false;
      if (tokens[k].Kind == TToken::Word && tokens[k].Text == endWord) break;
      if (tokens[k].Kind != TToken::Hex) return false;
      bool ok = false;
      const uint lo = tokens[k].Text.toUInt(&ok, 16);
      if (!ok) return false;
      map.Digits = tokens[k].Text.size();
      std::u16string units;
      if (!range) {
        if (k + 1 >= tokens.size() || tokens[k + 1].Kind != TToken::Hex) return false;
        if (!HexToUnits(tokens[k + 1].Text, units)) return false;
        map.Codes[lo] = units;
        k += 2;
        continue;
      }
      if (k + 2 >= tokens.size() || tokens[k + 1].Kind != TToken::Hex) return false;
      const uint hi = tokens[k + 1].Text.toUInt(&ok, 16);
      if (!ok || hi < lo || hi - lo > 0xFFFF) return false;
      if (tokens[k + 2].Kind == TToken::Hex) {
        if (!HexToUnits(tokens[k + 2].Text, units) || units.empty()) return false;
        for (uint code = lo; code <= hi; ++code) {
          map.Codes[code] = units;
          ++units.back();
        }
        k += 3;
        continue;
      }
      if (tokens[k + 2].Kind != TToken::Open) return false;
      k += 3;
      for (uint code = lo; k < tokens.size() && tokens[k].Kind == TToken::Hex; ++k, ++code) {
        if (!HexToUnits(tokens[k].Text, units)) return false;
        if (code <= hi) map.Codes[code] = units;
      }
      if (k >= tokens.size() || tokens[k].Kind != TToken::Close) return false;
      ++k;
    }
    last = k;
    i = k;
  }
  return any;
}

QByteArray WrittenMap(const QByteArray& cmap, const std::vector<TToken>& tokens, size_t first, size_t last,
                      const TCodeMap& map);

// The face file of a font of the PDF by its base name; empty for a face of another family.
QString FileOfBaseFont(const std::string& baseFont) {
  const QString name = QString::fromStdString(baseFont);
  if (name.contains(QStringLiteral("Gothic"), Qt::CaseInsensitive)) return ZrGothicFontFile();
  if (name.contains(QStringLiteral("Mincho"), Qt::CaseInsensitive)) return ZrMinchoFontFile();
  return QString();
}

}  // namespace

QHash<char16_t, char16_t> ZrRadicalIdeographsOfFont(const QString& fontFile) {
  QHash<char16_t, char16_t> table;
  const QRawFont font(fontFile, 16);
  if (!font.isValid()) return table;
  const auto glyphsOf = [&font](char16_t first, char16_t last) {
    QString text;
    for (char32_t c = first; c <= last; ++c) text += QChar(static_cast<char16_t>(c));
    return std::make_pair(text, font.glyphIndexesForString(text));
  };
  // The lowest unified ideograph of each glyph.
  QHash<quint32, char16_t> ideographOfGlyph;
  for (const auto& [first, last] : {std::pair<char16_t, char16_t>{0x3400, 0x4DBF}, {0x4E00, 0x9FFF}}) {
    const auto [text, glyphs] = glyphsOf(first, last);
    for (qsizetype i = 0; i < glyphs.size() && i < text.size(); ++i)
      if (glyphs[i] != 0 && !ideographOfGlyph.contains(glyphs[i])) ideographOfGlyph.insert(glyphs[i], text[i].unicode());
  }
  const auto [text, glyphs] = glyphsOf(kRadicalFirst, kRadicalLast);
  for (qsizetype i = 0; i < glyphs.size() && i < text.size(); ++i) {
    if (glyphs[i] == 0) continue;
    const auto it = ideographOfGlyph.constFind(glyphs[i]);
    if (it != ideographOfGlyph.constEnd()) table.insert(text[i].unicode(), *it);
  }
  return table;
}

QByteArray ZrRewriteToUnicodeMap(const QByteArray& cmap, const QHash<char16_t, char16_t>& replace) {
  const std::vector<TToken> tokens = Tokens(cmap);
  TCodeMap map;
  size_t first = 0, last = 0;
  if (tokens.empty() || !ReadMappings(tokens, map, first, last)) return cmap;
  bool changed = false;
  for (auto& [code, units] : map.Codes) {
    if (units.size() != 1) continue;
    const auto it = replace.constFind(units[0]);
    if (it == replace.constEnd()) continue;
    units[0] = *it;
    changed = true;
  }
  if (!changed) return cmap;
  return WrittenMap(cmap, tokens, first, last, map);
}

namespace {

QByteArray WrittenMap(const QByteArray& cmap, const std::vector<TToken>& tokens, size_t first, size_t last,
                      const TCodeMap& map) {
  QByteArray out = cmap.left(tokens[first].Start);
  std::vector<std::pair<uint, std::u16string>> entries(map.Codes.begin(), map.Codes.end());
  for (size_t i = 0; i < entries.size(); i += 100) {
    const size_t n = std::min<size_t>(100, entries.size() - i);
    out += QByteArray::number(static_cast<qulonglong>(n)) + " beginbfchar\n";
    for (size_t k = i; k < i + n; ++k)
      out += '<' + CodeToHex(entries[k].first, map.Digits) + "> <" + UnitsToHex(entries[k].second) + ">\n";
    out += "endbfchar";
    if (i + n < entries.size()) out += '\n';
  }
  out += cmap.mid(tokens[last].End);
  return out;
}

std::u16string UnitsOf(char32_t c) {
  const QString text = QString::fromUcs4(&c, 1);
  return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size()));
}

char32_t CodePointOf(const std::u16string& units) {
  if (units.size() == 1) return units[0];
  if (units.size() == 2 && QChar::isHighSurrogate(units[0]) && QChar::isLowSurrogate(units[1]))
    return QChar::surrogateToUcs4(units[0], units[1]);
  return 0;
}

// The highest CID of a descendant font's widths (/W: first [w ...] or first last w).
uint HighestCid(QPDFObjectHandle widths) {
  uint highest = 0;
  if (!widths.isArray()) return highest;
  const int n = widths.getArrayNItems();
  for (int i = 0; i < n;) {
    QPDFObjectHandle first = widths.getArrayItem(i);
    if (!first.isInteger() || i + 1 >= n) break;
    QPDFObjectHandle next = widths.getArrayItem(i + 1);
    if (next.isArray()) {
      highest = std::max<uint>(highest, static_cast<uint>(first.getIntValue() + next.getArrayNItems() - 1));
      i += 2;
    } else if (next.isInteger()) {
      highest = std::max<uint>(highest, static_cast<uint>(next.getIntValue()));
      i += 3;
    } else {
      break;
    }
  }
  return highest;
}

// The number of glyphs of a TrueType font program (its maxp table); 0 when it cannot be read.
uint GlyphCountOf(const QByteArray& program) {
  const auto u16 = [&](qsizetype at) -> uint {
    return at + 2 <= program.size() ? (uint(uchar(program[at])) << 8) | uchar(program[at + 1]) : 0;
  };
  const auto u32 = [&](qsizetype at) -> qsizetype { return qsizetype(u16(at)) << 16 | u16(at + 2); };
  const uint tables = u16(4);
  for (uint i = 0; i < tables; ++i) {
    const qsizetype entry = 12 + 16 * qsizetype(i);
    if (entry + 16 > program.size()) break;
    if (program.mid(entry, 4) == "maxp") return u16(u32(entry + 8) + 4);
  }
  return 0;
}

// The outline of a glyph drawn into a small picture framed by `frame`, for comparing two.
QImage OutlinePicture(const QPainterPath& path, const QRectF& frame) {
  QImage image(48, 48, QImage::Format_Grayscale8);
  image.fill(0);
  if (frame.isEmpty()) return image;
  QPainter painter(&image);
  painter.scale(48 / frame.width(), 48 / frame.height());
  painter.translate(-frame.topLeft());
  painter.fillPath(path, Qt::white);
  return image;
}

int PictureDifference(const QImage& a, const QImage& b) {
  int d = 0;
  for (int y = 0; y < a.height(); ++y) {
    const uchar* p = a.constScanLine(y);
    const uchar* q = b.constScanLine(y);
    for (int x = 0; x < a.width(); ++x) d += std::abs(int(p[x]) - int(q[x]));
  }
  return d;
}

// The face's glyph each CID of the embedded subset draws, for the CIDs given: the vertical
// forms of the face compared by outline (first by their bounds, then by their pictures).
std::map<uint, quint32> VerticalGlyphsOfSubset(const QByteArray& subset, const QString& fontFile,
                                               const std::vector<uint>& cids) {
  std::map<uint, quint32> found;
  const QRawFont embedded(subset, 1000.0, QFont::PreferNoHinting);
  const QRawFont face(fontFile, 1000.0, QFont::PreferNoHinting);
  if (!embedded.isValid() || !face.isValid()) return found;
  const TZrGlyphSources& sources = ZrGlyphSourcesOfFont(fontFile);
  struct TCandidate {
    quint32 Glyph;
    QPainterPath Path;
    QRectF Bounds;
  };
  std::vector<TCandidate> candidates;
  for (auto it = sources.constBegin(); it != sources.constEnd(); ++it) {
    const char32_t first = it->front();
    const QList<quint32> mapped = face.glyphIndexesForString(QString::fromUcs4(&first, 1));
    if (mapped.size() == 1 && mapped[0] == it.key()) continue;  // a shared glyph, not a vertical form
    QPainterPath path = face.pathForGlyph(it.key());
    candidates.push_back({it.key(), path, path.boundingRect()});
  }
  for (uint cid : cids) {
    const QPainterPath path = embedded.pathForGlyph(cid);
    const QRectF bounds = path.boundingRect();
    if (path.isEmpty()) continue;
    const TCandidate* best = nullptr;
    int bestDifference = 0;
    QImage picture;
    for (const TCandidate& c : candidates) {
      const double off = std::max({std::abs(c.Bounds.left() - bounds.left()), std::abs(c.Bounds.top() - bounds.top()),
                                   std::abs(c.Bounds.right() - bounds.right()),
                                   std::abs(c.Bounds.bottom() - bounds.bottom())});
      if (off > 8) continue;
      const QRectF frame = bounds.united(c.Bounds).adjusted(-1, -1, 1, 1);
      picture = OutlinePicture(path, frame);
      const int difference = PictureDifference(picture, OutlinePicture(c.Path, frame));
      if (!best || difference < bestDifference) {
        best = &c;
        bestDifference = difference;
      }
    }
    if (best) found[cid] = best->Glyph;
  }
  return found;
}

// The character to give back for a glyph of the face drawn for the characters in `drawn` (in
// order; empty when the print job kept no log): the one drawn most often, the first of them
// on a tie, else the face's first source.
char32_t ChosenSource(const QList<char32_t>& sources, const QList<char32_t>& drawn) {
  char32_t chosen = sources.isEmpty() ? 0 : sources.front();
  std::map<char32_t, qsizetype> counts;
  qsizetype most = 0;
  for (char32_t c : drawn) {
    const qsizetype n = ++counts[c];
    if (n > most) {
      most = n;
      chosen = c;
    }
  }
  return chosen;
}

// One font's mending: the places whose character differs from what its map gives.
struct TFontMending {
  std::map<uint, QList<char32_t>> Drawn;  // CID: the characters of its places in order
  std::map<uint, char32_t> Mapped;        // CID: the character the map gives
};

QByteArray ActualTextHex(char32_t c) {
  return "FEFF" + UnitsToHex(UnitsOf(c));
}

// The pages' content streams with the places of shared glyphs that stand for another character
// than their map gives wrapped in /ActualText spans. Qt's writer shows one glyph per Tj after a
// Tf naming the font: a font whose places do not add up to the log's is left alone.
bool MarkActualTexts(QPDF& pdf, std::map<QPDFObjGen, TFontMending>& mendings) {
  static const QRegularExpression kOps(QStringLiteral(R"(/([^\s/<>\[\]()]+)\s+[-0-9.]+\s+Tf|<([0-9A-Fa-f]{4})>\s*Tj)"));
  struct TStream {
    QPDFObjectHandle Stream;
    QString Text;  // Latin-1, byte for byte
    std::map<std::string, QPDFObjGen> Fonts;
  };
  std::vector<TStream> streams;
  std::map<std::pair<QPDFObjGen, uint>, qsizetype> places;
  for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
    std::map<std::string, QPDFObjGen> fonts;
    QPDFObjectHandle resources = page.getAttribute("/Resources", false);
    if (resources.isDictionary() && resources.getKey("/Font").isDictionary()) {
      QPDFObjectHandle dict = resources.getKey("/Font");
      for (const std::string& key : dict.getKeys()) fonts[key.substr(1)] = dict.getKey(key).getObjGen();
    }
    QPDFObjectHandle contents = page.getObjectHandle().getKey("/Contents");
    std::vector<QPDFObjectHandle> parts;
    if (contents.isStream()) parts.push_back(contents);
    else if (contents.isArray())
      for (int i = 0; i < contents.getArrayNItems(); ++i) parts.push_back(contents.getArrayItem(i));
    for (QPDFObjectHandle& part : parts) {
      if (!part.isStream()) continue;
      const std::shared_ptr<Buffer> data = part.getStreamData(qpdf_dl_generalized);
      streams.push_back({part, QString::fromLatin1(reinterpret_cast<const char*>(data->getBuffer()),
                                                   static_cast<qsizetype>(data->getSize())),
                         fonts});
    }
  }
  // Count the places first, in page order.
  const auto walk = [&](auto&& atPlace) {
    QPDFObjGen font;
    for (TStream& s : streams) {
      for (QRegularExpressionMatchIterator it = kOps.globalMatch(s.Text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedLength(1) > 0) {
          const auto f = s.Fonts.find(m.captured(1).toStdString());
          font = f == s.Fonts.end() ? QPDFObjGen() : f->second;
          continue;
        }
        atPlace(s, m, font, m.captured(2).toUInt(nullptr, 16));
      }
    }
  };
  walk([&](TStream&, const QRegularExpressionMatch&, QPDFObjGen font, uint cid) {
    const auto f = mendings.find(font);
    if (f != mendings.end() && f->second.Drawn.count(cid)) ++places[{font, cid}];
  });
  for (auto& [font, mending] : mendings)
    for (auto it = mending.Drawn.begin(); it != mending.Drawn.end();)
      it = places[{font, it->first}] == it->second.size() ? std::next(it) : mending.Drawn.erase(it);
  // Then wrap them, each stream rebuilt from its pieces.
  std::map<std::pair<QPDFObjGen, uint>, qsizetype> seen;
  std::map<TStream*, std::vector<std::pair<qsizetype, qsizetype>>> cuts;   // start, end of each wrapped Tj
  std::map<TStream*, std::vector<char32_t>> texts;
  walk([&](TStream& s, const QRegularExpressionMatch& m, QPDFObjGen font, uint cid) {
    const auto f = mendings.find(font);
    if (f == mendings.end()) return;
    const auto d = f->second.Drawn.find(cid);
    if (d == f->second.Drawn.end()) return;
    const char32_t c = d->second[seen[{font, cid}]++];
    if (c == f->second.Mapped[cid]) return;
    cuts[&s].push_back({m.capturedStart(0), m.capturedEnd(0)});
    texts[&s].push_back(c);
  });
  for (auto& [stream, pieces] : cuts) {
    QString out;
    qsizetype at = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
      out += stream->Text.mid(at, pieces[i].first - at);
      out += QStringLiteral("/Span << /ActualText <") + QString::fromLatin1(ActualTextHex(texts[stream][i])) +
             QStringLiteral("> >> BDC ") + stream->Text.mid(pieces[i].first, pieces[i].second - pieces[i].first) +
             QStringLiteral(" EMC");
      at = pieces[i].second;
    }
    out += stream->Text.mid(at);
    stream->Stream.replaceStreamData(out.toLatin1().toStdString(), QPDFObjectHandle::newNull(),
                                     QPDFObjectHandle::newNull());
  }
  return !cuts.empty();
}

// The mended map of one font of the face: radicals and shared glyphs as chosen, vertical forms
// added; the places to mark recorded in `mending`.
bool MendFontMap(TCodeMap& map, QPDFObjectHandle font, const QString& fontFile,
                 const QHash<quint32, QList<char32_t>>& drawn, TFontMending& mending) {
  const TZrGlyphSources& sources = ZrGlyphSourcesOfFont(fontFile);
  const QRawFont face(fontFile, 1000.0, QFont::PreferNoHinting);
  if (!face.isValid()) return false;
  bool changed = false;
  // `current` is the character the writer's map gives the CID (0 for none): with nothing drawn
  // that says otherwise it stays, unless it is a radical standing for its ideograph.
  const auto choose = [&](uint cid, quint32 glyph, char32_t current) {
    const auto s = sources.constFind(glyph);
    if (s == sources.constEnd()) return;
    const QList<char32_t> shown = drawn.value(glyph);
    const bool radical = current >= 0x2E80 && current <= 0x2FDF;
    // The map's own character of a glyph stays its entry while it was drawn or nothing drawn
    // says otherwise; only the places drawn as another character (a vertical form) are marked.
    const bool keep = current != 0 && !radical && s->contains(current) && (shown.isEmpty() || shown.contains(current));
    if (keep && shown.isEmpty()) return;
    const char32_t chosen = keep ? current : ChosenSource(*s, shown);
    if (chosen == 0) return;
    const std::u16string units = UnitsOf(chosen);
    auto& entry = map.Codes[cid];
    if (entry != units) {
      entry = units;
      changed = true;
    }
    if (std::any_of(shown.begin(), shown.end(), [&](char32_t c) { return c != chosen; })) {
      mending.Drawn[cid] = shown;
      mending.Mapped[cid] = chosen;
    }
  };
  // The mapped glyphs: those of shared characters.
  for (auto& [cid, units] : std::map<uint, std::u16string>(map.Codes)) {
    const char32_t c = CodePointOf(units);
    if (c == 0) continue;
    const QList<quint32> glyphs = face.glyphIndexesForString(QString::fromUcs4(&c, 1));
    if (glyphs.size() == 1 && glyphs[0] != 0) choose(cid, glyphs[0], c);
  }
  // The glyphs with no character: the vertical forms, found in the embedded font.
  QPDFObjectHandle descendants = font.getKey("/DescendantFonts");
  if (!descendants.isArray() || descendants.getArrayNItems() < 1) return changed;
  QPDFObjectHandle cidFont = descendants.getArrayItem(0);
  QPDFObjectHandle program = cidFont.getKey("/FontDescriptor").isDictionary()
                                 ? cidFont.getKey("/FontDescriptor").getKey("/FontFile2")
                                 : QPDFObjectHandle::newNull();
  if (!program.isStream()) return changed;
  const std::shared_ptr<Buffer> data = program.getStreamData(qpdf_dl_generalized);
  const QByteArray subset(reinterpret_cast<const char*>(data->getBuffer()), static_cast<qsizetype>(data->getSize()));
  // The CIDs are the subset's glyphs (CIDToGIDMap /Identity); the widths may be left to /DW.
  const uint count = GlyphCountOf(subset);
  std::vector<uint> missing;
  for (uint cid = 1, last = std::max(HighestCid(cidFont.getKey("/W")), count > 0 ? count - 1 : 0); cid <= last; ++cid) {
    const auto it = map.Codes.find(cid);
    if (it == map.Codes.end() || CodePointOf(it->second) == 0) missing.push_back(cid);
  }
  if (missing.empty()) return changed;
  for (const auto& [cid, glyph] : VerticalGlyphsOfSubset(subset, fontFile, missing)) choose(cid, glyph, 0);
  return changed;
}

}  // namespace

namespace {

// Whether the bytes of a PDF file end in its end-of-file marker (white space after it allowed).
bool EndsWithEofMarker(const QByteArray& bytes) {
  qsizetype end = bytes.size();
  while (end > 0 && (bytes[end - 1] == '\n' || bytes[end - 1] == '\r' || bytes[end - 1] == ' ' ||
                     bytes[end - 1] == '\t' || bytes[end - 1] == '\0'))
    --end;
  return end >= 5 && bytes.mid(end - 5, 5) == "%%EOF";
}

// The file with its text maps repaired into `bytes` (the file's own bytes when nothing
// changed); `whole` also reads the file back as a print job's file must be: every object
// through the cross-reference table with no recovery and no warning, and the end-of-file
// marker at its end. The streams are decoded only where a map is repaired.
bool RepairedPdf(const QString& pdfFile, const TZrShownGlyphs& shown, bool whole, QByteArray& bytes, bool& changed) {
  changed = false;
  QFile file(pdfFile);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray original = file.readAll();
  if (file.error() != QFileDevice::NoError) return false;
  file.close();
  if (whole && !EndsWithEofMarker(original)) return false;
  try {
    QPDF pdf;
    if (whole) {
      pdf.setAttemptRecovery(false);
      pdf.setSuppressWarnings(true);
    }
    pdf.processFile(QFile::encodeName(pdfFile).constData());
    std::map<QPDFObjGen, TFontMending> mendings;
    const std::vector<QPDFObjectHandle> objects = pdf.getAllObjects();
    if (whole && pdf.anyWarnings()) return false;
    for (QPDFObjectHandle object : objects) {
      if (!object.isDictionary() || !object.getKey("/Type").isNameAndEquals("/Font")) continue;
      QPDFObjectHandle toUnicode = object.getKey("/ToUnicode");
      QPDFObjectHandle baseFont = object.getKey("/BaseFont");
      if (!toUnicode.isStream() || !baseFont.isName()) continue;
      const QString fontFile = FileOfBaseFont(baseFont.getName());
      if (fontFile.isEmpty()) continue;
      const std::shared_ptr<Buffer> data = toUnicode.getStreamData(qpdf_dl_generalized);
      const QByteArray cmap(reinterpret_cast<const char*>(data->getBuffer()), static_cast<qsizetype>(data->getSize()));
      const std::vector<TToken> tokens = Tokens(cmap);
      TCodeMap map;
      size_t first = 0, last = 0;
      if (tokens.empty() || !ReadMappings(tokens, map, first, last)) continue;
      TFontMending mending;
      if (MendFontMap(map, object, fontFile, shown.Fonts.value(fontFile), mending)) {
        toUnicode.replaceStreamData(WrittenMap(cmap, tokens, first, last, map).toStdString(),
                                    QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull());
        changed = true;
      }
      if (!mending.Drawn.empty()) mendings[object.getObjGen()] = mending;
    }
    if (!mendings.empty() && MarkActualTexts(pdf, mendings)) changed = true;
    if (!changed) {
      bytes = original;
      return true;
    }
    QPDFWriter writer(pdf);
    writer.setOutputMemory();
    writer.write();
    const std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
    bytes = QByteArray(reinterpret_cast<const char*>(buffer->getBuffer()), static_cast<qsizetype>(buffer->getSize()));
  } catch (const QPDFExc&) {
    return false;
  } catch (const std::runtime_error&) {
    // The PDF library reports files it cannot parse this way as well.
    return false;
  }
  return true;
}

}  // namespace

bool ZrRepairPdfTextMaps(const QString& pdfFile, const TZrShownGlyphs& shown) {
  QByteArray written;
  bool changed = false;
  if (!RepairedPdf(pdfFile, shown, false, written, changed)) return false;
  return !changed || ZrWriteWholeFile(pdfFile, written);
}

bool ZrReadPrintedPdf(const QString& pdfFile, const TZrShownGlyphs& shown, QByteArray& bytes) {
  bool changed = false;
  QByteArray read;
  if (!RepairedPdf(pdfFile, shown, true, read, changed)) return false;
  bytes = std::move(read);
  return true;
}
