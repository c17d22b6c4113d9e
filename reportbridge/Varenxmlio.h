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
