#pragma once
// Exchange XML files from bytes to the XML document model and back: the encoding of the bytes
// is found (byte-order marks, first bytes, Japanese byte patterns, the declared encoding), JIS
// and EUC-JP are turned into Shift_JIS (code page 932) bytes, the text is decoded with CR LF
// line ends and parsed, and the prolog every exchange file carries is checked: declaration,
// DOCTYPE with its SYSTEM DTD file, the root it names and the root's DTD_version against the
// version digits of the DTD file name. Writing serialises a document with two blanks a level
// and CR LF, as UTF-16 into a stream or in the document's recorded encoding into a file.
//
// Encoding codes (as the document model keeps them): 0 none, 1 UTF-16LE, 2 UTF-16BE, 3 UTF-8,
// 4 UTF-7, 5 Shift_JIS, 6 JIS, 7 EUC-JP.

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <QStringList>

#include <cstdint>

class TZrXmlNode;

inline constexpr std::int32_t kBorEncodingNone = 0;
inline constexpr std::int32_t kBorEncodingUtf16LE = 1;
inline constexpr std::int32_t kBorEncodingUtf16BE = 2;
inline constexpr std::int32_t kBorEncodingUtf8 = 3;
inline constexpr std::int32_t kBorEncodingUtf7 = 4;
inline constexpr std::int32_t kBorEncodingShiftJis = 5;
inline constexpr std::int32_t kBorEncodingJis = 6;
inline constexpr std::int32_t kBorEncodingEucJp = 7;

// The reason a document whose root element never closes is refused: a file cut short.
inline const QString kBorXmlCutMessage = QStringLiteral(u"ルート要素が閉じていません(ファイルが途中で切れています)");

// Reads the whole file and parses it (ParseBorXml). False without a message when the file
// cannot be read.
bool LoadBorXmlFile(const QString& path, TZrXmlNode& document);
// Reads the rest of an open file into bytes at its known size, in one piece (a file that grew
// meanwhile is read to its end). False when the read fails.
bool ReadBorXmlBytes(QFileDevice& file, QByteArray& bytes);
// How reading a whole file ended.
enum class TBorFileRead { Read, CannotOpen, TooLarge, CannotRead };
// Reads the whole file into bytes: a plain file at its size in one read, anything else (a pipe,
// a resource) through QFile. A folder cannot be opened; a file over ZrXmlMaxInputBytes is
// refused before it is read.
TBorFileRead ReadBorXmlFile(const QString& path, QByteArray& bytes);
// Decodes the stream, parses it into the document (emptied first) and checks the prolog; a
// failed check shows its message through ShowErrorMessage, or with the messages switched off
// adds it to the error list. A document whose root element does not close (a file cut short)
// is refused with kBorXmlCutMessage. For JIS and EUC-JP the stream is replaced by its Shift_JIS
// conversion. No encoding found: false without a message, the reason in the error list.
bool ParseBorXml(QByteArray& stream, TZrXmlNode& document);
// Appends the serialised document to the stream as UTF-16LE with its byte-order mark.
bool SaveBorXmlStream(QByteArray& stream, TZrXmlNode& document, bool shortEmptyElements);
// Writes the serialised document to the file in the document's encoding (byte-order marks for
// UTF-16 and UTF-8). JIS, EUC-JP and unknown codes: "未対応のエンコード方式を選択しています",
// false; code 0: false; nothing is written then. The file is replaced whole or not at all; a
// file that cannot be written keeps its old content, and `reason` (when given) then says why, as
// ZrWriteWholeFile gives it (empty for a document that could not be encoded).
bool SaveBorXmlFile(const QString& path, TZrXmlNode& document, bool shortEmptyElements, QString* reason = nullptr);
// The bytes SaveBorXmlFile writes, in the document's own encoding; false as it is.
bool EncodeBorXmlFile(QByteArray& bytes, TZrXmlNode& document, bool shortEmptyElements);

// ---- the steps, for the callers that need one of them --------------------------------------

// The encoding code of the bytes (whole stream: the probe block is its first bytes).
std::int32_t DetectXmlEncoding(const QByteArray& stream);
// The encoding named in the XML declaration of the probe's first 255 bytes, 0 when none.
std::int32_t ReadDeclaredEncoding(const QByteArray& probe);
// Japanese byte patterns of the probe's first 255 bytes: 6 (an ESC $ B), 5 (valid Shift_JIS),
// 3 (valid UTF-8), 7 (valid EUC-JP), 0 when none fits or when no byte is 80 or above.
std::int32_t GuessJapaneseEncoding(const QByteArray& probe);
// Rewrite the bytes as Shift_JIS with CR LF line ends; invalid pairs become 81 A1.
bool ConvertJisToShiftJis(QByteArray& stream);
bool ConvertEucJpToShiftJis(QByteArray& stream);
// Decodes the stream into lines (the text split at CR, LF and CR LF); false for code 0.
bool DecodeXmlStream(QByteArray& stream, QStringList& lines, std::int32_t& encoding);
// The prolog checks over a parsed document; the first failing one shows its message.
bool CheckBorXmlProlog(TZrXmlNode& document);
// Serialises the document (two blanks a level) into lines.
bool WriteBorXmlLines(QStringList& lines, TZrXmlNode& document, bool shortEmptyElements);
