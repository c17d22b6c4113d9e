#pragma once
// The framing of the editor's preview link. Each text is one frame: a byte count n (32 bits,
// little-endian), then n bytes of UTF-16LE without byte-order mark or terminator; n is even
// and at most 64 MiB, checked before the body is gathered. Where a count would start, the
// five bytes 00 FF FF FE 01 end the link, and so does the end of the stream. Any other count
// beginning 00 FF FF FE, an odd or oversized count, or a stream that ends inside a frame is
// refused. Bytes may arrive in any chunking; the texts come out whole and in order.
// QtCore only: the reader thread moves bytes in, the main thread takes the texts out.

#include "Gevpipeframe.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <deque>

class TGevPipeFrameReader {
 public:
  enum class TState {
    Open,     // more frames may follow
    Ended,    // the end marker, or the end of the stream where a frame would start
    Refused,  // a bad count, or the stream cut inside a frame
  };
  static constexpr std::uint32_t kMaxFrameBytes = kGevPipeMaxFrameBytes;

  // Takes the next bytes of the stream; nothing more is read once the link has ended.
  void Feed(const char* data, std::size_t size);
  // The stream has ended (end of file): ends the link, or refuses a frame cut short.
  void FeedEnd();
  // The oldest complete text not taken yet; false when none waits.
  bool TakeText(QString& text);
  bool HasText() const { return !FTexts.empty(); }
  TState State() const { return FState; }
  // Ended or refused, with every text before that taken.
  bool Finished() const { return FState != TState::Open && FTexts.empty(); }

 private:
  void Refuse();

  TState FState = TState::Open;
  unsigned char FHeader[5] = {};
  int FHeaderBytes = 0;    // bytes of the count (and the marker's fifth byte) gathered
  bool FInBody = false;    // the count was accepted and its body is being gathered
  std::uint32_t FBodySize = 0;
  QByteArray FBody;
  std::deque<QString> FTexts;
};
