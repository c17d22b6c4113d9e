/*
 * Turns a PDF file into one glyph list per page. For each page the entry function first decodes
 * the ToUnicode maps of its fonts, then hands them with the page height to a content parser
 * callback, which tracks matrices and the font and appends a glyph for each two-byte code shown.
 * The font's resource name without its slash links the two steps, so both sides must strip it
 * alike.
 */
#include "ZrPdfGlyphsTestSupport.h"

#include <QByteArray>
#include <QHash>
#include <QRegularExpression>
#include <QTransform>

// Only the library's present interface (no PointerHolder).
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

namespace {

QString TextOfHex(const QString& hex) {
  QString text;
  // Four hex digits make one UTF-16 unit, so D840DC0B becomes a surrogate pair; a shorter
  // remainder is dropped.
  for (qsizetype i = 0; i + 4 <= hex.size(); i += 4) text += QChar(static_cast<char16_t>(hex.mid(i, 4).toUInt(nullptr, 16)));
  return text;
}

// The codes of a ToUnicode CMap with their texts (bfchar and bfrange entries).
QHash<unsigned, QString> ReadToUnicode(QPDFObjectHandle font) {
  QHash<unsigned, QString> map;
  QPDFObjectHandle stream = font.getKey("/ToUnicode");
  // A font without a map gives an empty hash, and its glyphs then carry codes with empty texts.
  if (!stream.isStream()) return map;
  const std::shared_ptr<Buffer> data = stream.getStreamData(qpdf_dl_generalized);
  const QString cmap = QString::fromLatin1(reinterpret_cast<const char*>(data->getBuffer()),
                                           static_cast<qsizetype>(data->getSize()));
  // The back reference ties each section to the end keyword of its own kind, and the lazy body
  // stops at the first one.
  static const QRegularExpression section(QStringLiteral(R"(begin(bfchar|bfrange)(.*?)end\1)"),
                                          QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression pair(QStringLiteral(R"(<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]*)>)"));
  static const QRegularExpression range(
      QStringLiteral(R"(<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>\s*(<[0-9A-Fa-f]*>|\[[^\]]*\]))"));
  static const QRegularExpression hex(QStringLiteral(R"(<([0-9A-Fa-f]*)>)"));
  for (auto s = section.globalMatch(cmap); s.hasNext();) {
    const QRegularExpressionMatch m = s.next();
    if (m.captured(1) == u"bfchar") {
      for (auto p = pair.globalMatch(m.captured(2)); p.hasNext();) {
        const QRegularExpressionMatch e = p.next();
        map.insert(e.captured(1).toUInt(nullptr, 16), TextOfHex(e.captured(2)));
      }
      continue;
    }
    for (auto r = range.globalMatch(m.captured(2)); r.hasNext();) {
      const QRegularExpressionMatch e = r.next();
      const unsigned first = e.captured(1).toUInt(nullptr, 16), last = e.captured(2).toUInt(nullptr, 16);
      const QString target = e.captured(3);
      if (target.startsWith(u'[')) {
        unsigned code = first;
        // An array lists one text per code; the shorter of the array and the code range ends the
        // loop.
        for (auto h = hex.globalMatch(target); h.hasNext() && code <= last; ++code) map.insert(code, TextOfHex(h.next().captured(1)));
        continue;
      }
      QString text = TextOfHex(target.mid(1, target.size() - 2));
      // One target runs on through the range by its last unit: <0001> <0002> <0061> gives 1 "a"
      // and 2 "b". An empty target maps nothing.
      for (unsigned code = first; code <= last && !text.isEmpty(); ++code) {
        map.insert(code, text);
        text.back() = QChar(static_cast<char16_t>(text.back().unicode() + 1));
      }
    }
  }
  return map;
}

// Walks a page's contents: the graphics state's matrix, the text matrices and the font, and
// at each text-showing operator the glyphs of its strings, each at the current text origin
// (the program's writer places every glyph with its own move before it).
class TGlyphWalker : public QPDFObjectHandle::ParserCallbacks {
 public:
  TGlyphWalker(double pageHeight, std::map<std::string, QHash<unsigned, QString>> maps)
      : FPageHeight(pageHeight), FMaps(std::move(maps)) {}
  std::vector<TZrPdfGlyph> Glyphs;

  // Operands come before their operator in a content stream, so they are collected until one
  // arrives and dropped after it, also when the operator is not handled here.
  void handleObject(QPDFObjectHandle object) override {
    if (!object.isOperator()) {
      FOperands.push_back(object);
      return;
    }
    const std::string op = object.getOperatorValue();
    // A missing or non-numeric operand counts as 0.
    const auto number = [&](size_t i) {
      return i < FOperands.size() && FOperands[i].isNumber() ? FOperands[i].getNumericValue() : 0.0;
    };
    const auto matrix = [&] { return QTransform(number(0), number(1), number(2), number(3), number(4), number(5)); };
    if (op == "q") FStack.push_back(FCtm);
    else if (op == "Q") {
      if (!FStack.empty()) {
        FCtm = FStack.back();
        FStack.pop_back();
      }
    } else if (op == "cm") FCtm = matrix() * FCtm;
    else if (op == "BT") FTm = FTlm = QTransform();
    else if (op == "Tm") FTm = FTlm = matrix();
    else if (op == "Td" || op == "TD") FTm = FTlm = QTransform::fromTranslate(number(0), number(1)) * FTlm;
    else if (op == "Tf") {
      FFont = FOperands.empty() || !FOperands[0].isName() ? std::string() : FOperands[0].getName().substr(1);
      FSize = number(1);
    } else if (op == "Tj" || op == "'" || op == "\"") {
      // The string is the last operand in all three operators; the double quote form has two
      // spacing numbers before it.
      if (!FOperands.empty()) Show(FOperands.back());
    } else if (op == "TJ") {
      // The array mixes strings with spacing numbers; Show passes over the numbers, so they move
      // nothing.
      if (!FOperands.empty() && FOperands.back().isArray())
        for (QPDFObjectHandle item : FOperands.back().getArrayAsVector()) Show(item);
    }
    FOperands.clear();
  }
  void handleEOF() override {}

 private:
  void Show(QPDFObjectHandle string) {
    if (!string.isString()) return;
    const std::string bytes = string.getStringValue();
    // Points are row vectors in Qt as in PDF, so the text matrix stands left and applies first.
    const QTransform place = FTm * FCtm;
    const QPointF origin = place.map(QPointF(0, 0));
    // The root of the determinant is the mean scale of both axes: size 12 under a doubling matrix
    // (determinant 4) gives 24. The absolute values keep mirrored text positive.
    const double size = std::abs(FSize) * std::sqrt(std::abs(place.determinant()));
    const QHash<unsigned, QString>& map = FMaps[FFont];
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
      // High byte first; without the unsigned casts a byte from 0x80 up would be sign-extended and
      // spoil the code.
      const unsigned code = (static_cast<unsigned char>(bytes[i]) << 8) | static_cast<unsigned char>(bytes[i + 1]);
      // PDF measures y upwards, so on a page 842 high a glyph at y 800 is stored at 42. Beyond the
      // top edge the result is negative and is kept.
      Glyphs.push_back({QPointF(origin.x(), FPageHeight - origin.y()), size, QString::fromStdString(FFont), code,
                        map.value(code)});
    }
  }

  double FPageHeight = 0;
  std::map<std::string, QHash<unsigned, QString>> FMaps;
  std::vector<QPDFObjectHandle> FOperands;
  std::vector<QTransform> FStack;
  QTransform FCtm, FTm, FTlm;
  std::string FFont;
  double FSize = 0;
};

}  // namespace

bool ZrPdfShownGlyphs(const QString& pdfFile, std::vector<std::vector<TZrPdfGlyph>>& pages) {
  pages.clear();
  try {
    QPDF pdf;
    pdf.processFile(pdfFile.toStdString().c_str());
    for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
      // Built anew for each page, because the same resource name may mean another font on the next
      // one.
      std::map<std::string, QHash<unsigned, QString>> maps;
      // Looks the resources up through the page tree too, since a page may inherit them from a
      // parent node.
      QPDFObjectHandle resources = page.getAttribute("/Resources", false);
      if (resources.isDictionary() && resources.getKey("/Font").isDictionary()) {
        QPDFObjectHandle fonts = resources.getKey("/Font");
        for (const std::string& key : fonts.getKeys()) maps[key.substr(1)] = ReadToUnicode(fonts.getKey(key));
      }
      const QPDFObjectHandle::Rectangle box = page.getMediaBox().getArrayAsRectangle();
      TGlyphWalker walker(box.ury, std::move(maps));
      page.parseContents(&walker);
      pages.push_back(std::move(walker.Glyphs));
    }
  } catch (const QPDFExc&) {
    // Pages read before the failure stay in the list, so its contents count only when the result
    // is true.
    return false;
  } catch (const std::runtime_error&) {
    return false;
  }
  return true;
}
