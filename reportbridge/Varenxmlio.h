#pragma once
// The XML text output of the library: a document built in memory turned into lines of text and
// written into a byte stream in one of the encodings of the document declaration, the way the
// programs' string lists write their text (each line ended by CR LF, the byte-order mark of the
// Unicode encodings first).

#include <QStringList>

#include <cstdint>

class QIODevice;
class TZrXmlNode;

namespace reportbridge {

// Serialises the document (indent "  ", the flag handed to the writer as its short-empty-element
// switch) and replaces the list's lines by the text's lines. An encoding code of 0 becomes the
// document's own code (its declaration setting), which the caller then sees. When the
// serialisation fails, shows "データのXML化に失敗しました" through ShowErrorMessage, leaves the
// list as it was and gives false.
bool XmlNodeToLines(QStringList& lines, TZrXmlNode& document, std::int32_t& encoding, bool flag);

// Writes the document's lines into the stream from its current position: code 1 (and 0 when the
// document has no code either) UTF-16 little-endian, 2 UTF-16 big-endian, 3 UTF-8, each with its
// byte-order mark; 4 UTF-7 and 5 the ANSI code page (CP932) without one, characters that code
// page lacks written as "?". Codes 6, 7 and any other give false with nothing written and no
// message; so does a failed serialisation. A stream that takes fewer bytes than written (or is
// not open for writing) gives false and may hold part of the text.
bool SaveXmlToStream(QIODevice& stream, TZrXmlNode& document, std::int32_t encoding, bool flag);

}  // namespace reportbridge

// ---- reading: an XML text held in bytes, its encoding found from the bytes ------------------
// The byte rules are those of the exchange files (exchange/Borxmlio); each operation below hands
// its work to its twin there. Encoding numbers: 0 none, 1 UTF-16LE, 2 UTF-16BE, 3 UTF-8, 4 UTF-7,
// 5 Shift_JIS, 6 JIS, 7 EUC-JP.

class QByteArray;

namespace reportbridge {

// The encoding of the bytes (DetectXmlEncoding).
std::int32_t DetectXmlStreamEncoding(const QByteArray& stream);
// The encoding the declaration in the sample names, 0 when none or unknown (ReadDeclaredEncoding).
std::int32_t ReadXmlDeclaredEncoding(const QByteArray& sample);
// 6, 5, 3, 7 or 0 from the byte patterns of the sample (GuessJapaneseEncoding).
std::int32_t GuessXmlBytesEncoding(const QByteArray& sample);
// Rewrites the bytes as Shift_JIS with CR LF line ends (ConvertJisToShiftJis,
// ConvertEucJpToShiftJis).
bool ConvertJisStreamToShiftJis(QByteArray& stream);
bool ConvertEucStreamToShiftJis(QByteArray& stream);
// Decodes the bytes into lines. An encoding of 0 is found from the bytes and handed back; 0
// found, or a number outside 1..7, gives false with the lines unchanged. JIS and EUC-JP bytes
// are rewritten as Shift_JIS first.
bool LoadXmlStreamToStrings(QByteArray& stream, QStringList& lines, std::int32_t& encoding);
// Decodes the bytes (0: found from them), joins the lines with CR LF and parses the text into
// the document; no declaration or DOCTYPE is required. False without a message when no encoding
// is found; a text that does not parse shows "XMLファイルの解析に失敗しました" through
// ShowErrorMessage and gives false, so no caller reads a half-built tree.
bool LoadXmlStream(QByteArray& stream, TZrXmlNode& document, std::int32_t encoding);

}  // namespace reportbridge
