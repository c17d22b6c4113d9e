#pragma once
// Byte <-> text conversion for the file loaders and savers, over iconv.
// "shift_jis" always means Windows code page 932 (CP932), as the files of the suite are written.

#include <QByteArray>
#include <QString>

enum class TZrTextEncoding {
  Utf16LE,
  Utf16BE,
  Utf8,
  Utf7,
  ShiftJis,  // CP932
  Jis,       // ISO-2022-JP (CP50220 family)
  EucJp,
};

enum class TZrCodecMode {
  Strict,   // any byte or character that does not convert is a failure
  Replace,  // undecodable bytes become U+FFFD; unencodable characters become '?'
};

struct TZrCodecResult {
  bool Ok = false;
  qsizetype ErrorOffset = -1;  // byte offset (decode) or UTF-16 index (encode) of the first failure
  QString Error;               // a short description for the error list
};

// The iconv name used for an encoding ("CP932", "EUC-JP", ...).
const char* ZrIconvName(TZrTextEncoding encoding);
// Looks up an encoding by the name a file declares (case-insensitive: "shift_jis", "SHIFT_JIS",
// "utf-8", "UTF-16", "euc-jp", "iso-2022-jp", "utf-7", ...). False when the name is unknown.
bool ZrEncodingFromName(const QString& name, TZrTextEncoding& encoding);

// Decodes bytes (no byte-order mark handling: strip it first if present).
TZrCodecResult ZrDecodeText(const QByteArray& bytes, TZrTextEncoding encoding, QString& text,
                            TZrCodecMode mode = TZrCodecMode::Strict);
// Decodes `size` bytes of UTF-8 into `out`, which has room for `size` units, as ZrDecodeText
// decodes them in Replace mode; returns the units written. Decoding a text piece by piece, cut
// only before or after ASCII bytes, gives the units of decoding it whole.
qsizetype ZrDecodeUtf8Into(const char* bytes, qsizetype size, char16_t* out);
// Encodes text (no byte-order mark is added).
TZrCodecResult ZrEncodeText(const QString& text, TZrTextEncoding encoding, QByteArray& bytes,
                            TZrCodecMode mode = TZrCodecMode::Strict);

// Converts between any two iconv encodings by name; strict.
TZrCodecResult ZrConvertBytes(const QByteArray& in, const char* fromCode, const char* toCode, QByteArray& out);

// True when the bytes are well-formed UTF-8 (no overlongs, no surrogates).
bool ZrIsValidUtf8(const QByteArray& bytes);

// The decoders of well-formed UTF-8 text: the best this processor runs (AVX2, else SSSE3),
// or one of the narrower ones, which give the same text.
enum class TZrUtf8Decoder { Best, Ssse3, Plain };

// Decodes UTF-8 with that decoder from now on, so that each can be checked on a processor that
// would choose a wider one; false (and nothing changed) when this processor lacks it.
bool ZrUseUtf8Decoder(TZrUtf8Decoder decoder);
