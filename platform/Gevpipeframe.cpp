#include "Gevpipeframe.h"

bool GevPipeTextFits(const QString& text) {
  return static_cast<std::uint64_t>(text.size()) * 2u <= kGevPipeMaxFrameBytes;
}

bool GevPipeFrame(const QString& text, QByteArray& frame) {
  if (!GevPipeTextFits(text)) return false;
  const std::uint32_t n = static_cast<std::uint32_t>(text.size()) * 2u;
  QByteArray out;
  out.reserve(static_cast<qsizetype>(n) + 4);
  for (int i = 0; i < 4; ++i) out.append(static_cast<char>((n >> (8 * i)) & 0xFFu));
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    out.append(static_cast<char>(u & 0xFFu));
    out.append(static_cast<char>(u >> 8));
  }
  frame = std::move(out);
  return true;
}

QByteArray GevPipeEndMarker() { return QByteArray("\x00\xFF\xFF\xFE\x01", 5); }
