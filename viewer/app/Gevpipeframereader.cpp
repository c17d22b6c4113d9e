#include "Gevpipeframereader.h"

#include <algorithm>

namespace {

// The first four bytes of the end marker 00 FF FF FE 01, read as a count.
constexpr unsigned char kMarker[5] = {0x00, 0xFF, 0xFF, 0xFE, 0x01};

bool StartsLikeMarker(const unsigned char* header) { return std::equal(kMarker, kMarker + 4, header); }

std::uint32_t CountOf(const unsigned char* header) {
  return static_cast<std::uint32_t>(header[0]) | static_cast<std::uint32_t>(header[1]) << 8 |
         static_cast<std::uint32_t>(header[2]) << 16 | static_cast<std::uint32_t>(header[3]) << 24;
}

QString TextOf(const QByteArray& body) {
  // UTF-16LE code units, assembled byte by byte so the host's byte order does not matter.
  QString text(body.size() / 2, Qt::Uninitialized);
  QChar* out = text.data();
  const auto* in = reinterpret_cast<const unsigned char*>(body.constData());
  for (qsizetype i = 0; i < text.size(); ++i)
    out[i] = QChar(static_cast<char16_t>(in[2 * i] | in[2 * i + 1] << 8));
  return text;
}

}  // namespace

void TGevPipeFrameReader::Refuse() {
  FState = TState::Refused;
  FBody.clear();
  FBody.squeeze();
}

void TGevPipeFrameReader::Feed(const char* data, std::size_t size) {
  const auto* p = reinterpret_cast<const unsigned char*>(data);
  const auto* end = p + size;
  while (p < end && FState == TState::Open) {
    if (!FInBody) {
      FHeader[FHeaderBytes++] = *p++;
      if (FHeaderBytes < 4) continue;
      if (StartsLikeMarker(FHeader)) {
        // The marker's fifth byte decides: 01 ends the link, anything else is a bad count.
        if (FHeaderBytes < 5) continue;
        if (FHeader[4] == kMarker[4]) {
          FState = TState::Ended;
        } else {
          Refuse();
        }
        return;
      }
      const std::uint32_t count = CountOf(FHeader);
      FHeaderBytes = 0;
      if (count % 2 != 0 || count > kMaxFrameBytes) {
        Refuse();
        return;
      }
      FBodySize = count;
      FInBody = true;
      FBody.clear();
    }
    const std::size_t want = FBodySize - static_cast<std::size_t>(FBody.size());
    const std::size_t take = std::min<std::size_t>(want, static_cast<std::size_t>(end - p));
    FBody.append(reinterpret_cast<const char*>(p), static_cast<qsizetype>(take));
    p += take;
    if (static_cast<std::uint32_t>(FBody.size()) == FBodySize) {
      FTexts.push_back(TextOf(FBody));
      FBody.clear();
      FInBody = false;
    }
  }
}

void TGevPipeFrameReader::FeedEnd() {
  if (FState != TState::Open) return;
  if (FInBody || FHeaderBytes > 0) {
    Refuse();
  } else {
    FState = TState::Ended;
  }
}

bool TGevPipeFrameReader::TakeText(QString& text) {
  if (FTexts.empty()) return false;
  text = std::move(FTexts.front());
  FTexts.pop_front();
  return true;
}
