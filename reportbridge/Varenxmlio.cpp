#include "Varenxmlio.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <utility>

#include "Borxmlio.h"
#include "Zrerror.h"
#include "ZrTextCodec.h"
#include "Zrxmldata.h"

using namespace Qt::Literals::StringLiterals;

namespace reportbridge {

namespace {

// The text's lines as a string list takes them: a line ends at CR LF, LF or CR; a text ending in
// a line break has no empty last line.
QStringList SplitLines(const QString& text) {
  QStringList lines;
  qsizetype start = 0;
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = text[i];
    if (c != u'\r' && c != u'\n') continue;
    lines.append(text.mid(start, i - start));
    if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  if (start < n) lines.append(text.mid(start));
  return lines;
}

struct TStreamEncoding {
  TZrTextEncoding Encoding;
  QByteArray Mark;  // the byte-order mark written first
};

// The encoding of a code, false for codes the output does not write.
bool StreamEncodingOf(std::int32_t code, TStreamEncoding& out) {
  switch (code) {
    case 0:
    case 1: out = {TZrTextEncoding::Utf16LE, QByteArray("\xFF\xFE", 2)}; return true;
    case 2: out = {TZrTextEncoding::Utf16BE, QByteArray("\xFE\xFF", 2)}; return true;
    case 3: out = {TZrTextEncoding::Utf8, QByteArray("\xEF\xBB\xBF", 3)}; return true;
    case 4: out = {TZrTextEncoding::Utf7, QByteArray()}; return true;
    case 5: out = {TZrTextEncoding::ShiftJis, QByteArray()}; return true;
    default: return false;
  }
}

}  // namespace

bool XmlNodeToLines(QStringList& lines, TZrXmlNode& document, std::int32_t& encoding, bool flag) {
  if (encoding == 0) encoding = document.Encoding;
  QString text;
  if (!document.SaveToText(text, u"  "_s, flag)) {
    ShowErrorMessage(u"データのXML化に失敗しました"_s);
    return false;
  }
  lines = SplitLines(text);
  return true;
}

bool SaveXmlToStream(QIODevice& stream, TZrXmlNode& document, std::int32_t encoding, bool flag) {
  QStringList lines;
  std::int32_t code = encoding;
  if (!XmlNodeToLines(lines, document, code, flag)) return false;
  TStreamEncoding chosen;
  if (!StreamEncodingOf(code, chosen)) return false;

  QString text;
  for (const QString& line : lines) {
    text += line;
    text += u"\r\n"_s;
  }
  QByteArray bytes = chosen.Mark;
  QByteArray body;
  if (!ZrEncodeText(text, chosen.Encoding, body, TZrCodecMode::Replace).Ok) return false;
  bytes += body;
  if (!stream.isWritable()) return false;
  return stream.write(bytes) == bytes.size();
}

}  // namespace reportbridge

// ---- reading --------------------------------------------------------------------------------

namespace reportbridge {

std::int32_t DetectXmlStreamEncoding(const QByteArray& stream) { return DetectXmlEncoding(stream); }

std::int32_t ReadXmlDeclaredEncoding(const QByteArray& sample) { return ReadDeclaredEncoding(sample); }

std::int32_t GuessXmlBytesEncoding(const QByteArray& sample) { return GuessJapaneseEncoding(sample); }

bool ConvertJisStreamToShiftJis(QByteArray& stream) { return ConvertJisToShiftJis(stream); }

bool ConvertEucStreamToShiftJis(QByteArray& stream) { return ConvertEucJpToShiftJis(stream); }

bool LoadXmlStreamToStrings(QByteArray& stream, QStringList& lines, std::int32_t& encoding) {
  if (encoding < kBorEncodingNone || encoding > kBorEncodingEucJp) return false;
  // The twin finds the encoding itself; a number the caller names must agree with the bytes,
  // as a stream decoded under another encoding than its own would only give garbage.
  if (encoding != kBorEncodingNone && encoding != DetectXmlEncoding(stream)) return false;
  std::int32_t found = kBorEncodingNone;
  QStringList decoded;
  if (!DecodeXmlStream(stream, decoded, found)) return false;
  lines = std::move(decoded);
  encoding = found;
  return true;
}

bool LoadXmlStream(QByteArray& stream, TZrXmlNode& document, std::int32_t encoding) {
  QStringList lines;
  if (!LoadXmlStreamToStrings(stream, lines, encoding)) return false;
  if (!document.LoadFromText(lines.join(u"\r\n"_s), encoding)) {
    ShowErrorMessage(u"XMLファイルの解析に失敗しました"_s);
    return false;
  }
  return true;
}

}  // namespace reportbridge
