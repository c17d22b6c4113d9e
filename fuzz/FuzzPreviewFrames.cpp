// Preview link bytes to texts: the frame reader fed the whole input at once and again in
// chunks of varying size must give the same texts and the same end; the end of the stream
// follows. A difference is a crash.
#include "Gevpipeframereader.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

struct TOutcome {
  QStringList Texts;
  TGevPipeFrameReader::TState State;
};

TOutcome Read(const std::uint8_t* data, std::size_t size, std::size_t step) {
  TGevPipeFrameReader reader;
  TOutcome outcome;
  QString text;
  for (std::size_t at = 0, i = 0; at < size; ++i) {
    // Chunks of 1 to step bytes, varying with the position.
    const std::size_t n = step == 0 ? size : std::min(size - at, 1 + (i * 7 + at) % step);
    reader.Feed(reinterpret_cast<const char*>(data) + at, n);
    at += n;
    while (reader.TakeText(text)) outcome.Texts << text;
  }
  reader.FeedEnd();
  while (reader.TakeText(text)) outcome.Texts << text;
  outcome.State = reader.State();
  return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const TOutcome whole = Read(data, size, 0);
  const TOutcome chunked = Read(data, size, 13);
  if (whole.Texts != chunked.Texts || whole.State != chunked.State) std::abort();
  for (const QString& text : whole.Texts)
    if (static_cast<std::size_t>(text.size()) * 2 > size) std::abort();
  return 0;
}
