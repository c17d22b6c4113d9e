#include "ZrPdfTextMap.h"

#include "ZrTextFace.h"

#include <QFile>
#include <QRawFont>
#include <QSaveFile>

// The PDF library without its old pointer type.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <map>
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

QHash<char16_t, char16_t>& CachedTable(const QString& fontFile) {
  static QHash<QString, QHash<char16_t, char16_t>> tables;
  auto it = tables.find(fontFile);
  if (it == tables.end()) it = tables.insert(fontFile, ZrRadicalIdeographsOfFont(fontFile));
  return *it;
}

// The table for a font of the PDF by its base name; null for a face of another family.
const QHash<char16_t, char16_t>* TableOfBaseFont(const std::string& baseFont) {
  const QString name = QString::fromStdString(baseFont);
  if (name.contains(QStringLiteral("Gothic"), Qt::CaseInsensitive)) return &CachedTable(ZrGothicFontFile());
  if (name.contains(QStringLiteral("Mincho"), Qt::CaseInsensitive)) return &CachedTable(ZrMinchoFontFile());
  return nullptr;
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

bool ZrRepairPdfTextMaps(const QString& pdfFile) {
  QByteArray written;
  try {
    QPDF pdf;
    pdf.processFile(QFile::encodeName(pdfFile).constData());
    bool changed = false;
    for (QPDFObjectHandle object : pdf.getAllObjects()) {
      if (!object.isDictionary() || !object.getKey("/Type").isNameAndEquals("/Font")) continue;
      QPDFObjectHandle toUnicode = object.getKey("/ToUnicode");
      QPDFObjectHandle baseFont = object.getKey("/BaseFont");
      if (!toUnicode.isStream() || !baseFont.isName()) continue;
      const QHash<char16_t, char16_t>* table = TableOfBaseFont(baseFont.getName());
      if (!table || table->isEmpty()) continue;
      const std::shared_ptr<Buffer> data = toUnicode.getStreamData(qpdf_dl_generalized);
      const QByteArray cmap(reinterpret_cast<const char*>(data->getBuffer()), static_cast<qsizetype>(data->getSize()));
      const QByteArray rewritten = ZrRewriteToUnicodeMap(cmap, *table);
      if (rewritten == cmap) continue;
      toUnicode.replaceStreamData(rewritten.toStdString(), QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull());
      changed = true;
    }
    if (!changed) return true;
    QPDFWriter writer(pdf);
    writer.setOutputMemory();
    writer.write();
    const std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
    written = QByteArray(reinterpret_cast<const char*>(buffer->getBuffer()), static_cast<qsizetype>(buffer->getSize()));
  } catch (const QPDFExc&) {
    return false;
  } catch (const std::runtime_error&) {
    // The PDF library reports files it cannot parse this way as well.
    return false;
  }
  QSaveFile file(pdfFile);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(written) != written.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}
