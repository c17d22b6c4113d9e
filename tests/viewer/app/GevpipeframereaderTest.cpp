/*
 * Checks the reader that cuts a byte stream into texts, where each frame is a 4-byte count
 * followed by UTF-16 bytes and a 5-byte marker ends the link. A table of streams with their
 * expected texts and end state is fed whole, byte by byte and in random chunks, and each way must
 * give the same result. A second test covers the difference between having seen the end and having
 * handed out the last text.
 */
#include "Gevpipeframereader.h"

#include "ZrTestSupport.h"

#include <QByteArray>
#include <QStringList>

#include <gtest/gtest.h>

#include <random>

using namespace Qt::Literals::StringLiterals;

namespace {

using TState = TGevPipeFrameReader::TState;

// Lowest byte first: 8 gives 08 00 00 00. The cast keeps just the low eight bits of each shifted
// value.
QByteArray Count(std::uint32_t n) {
  QByteArray b;
  for (int i = 0; i < 4; ++i) b.append(static_cast<char>(n >> (8 * i)));
  return b;
}

// The count is in bytes, two for each UTF-16 unit: "4711" gives 8 and then 34 00 37 00 31 00 31
// 00. A surrogate pair is two units and so adds four bytes.
QByteArray Frame(const QString& text) {
  QByteArray b = Count(static_cast<std::uint32_t>(text.size() * 2));
  for (QChar c : text) {
    b.append(static_cast<char>(c.unicode() & 0xFF));
    b.append(static_cast<char>(c.unicode() >> 8));
  }
  return b;
}

// The length is given because the literal starts with a zero byte, where a plain C string would
// end. Read as a count, the first four bytes are 0xFEFFFF00, far above the 64 MiB limit, so the
// marker cannot be mistaken for a permitted frame.
const QByteArray kMarker("\x00\xFF\xFF\xFE\x01", 5);

struct TFrameCase {
  const char* Name;
  QByteArray Stream;
  bool EndOfFile;  // the stream ends after its bytes
  QStringList Texts;
  TState State;
};

// The size limit is tested on both sides: 64 MiB is still accepted and waits for its body, while
// 64 MiB + 2 is refused from its header alone. Adding 2 keeps the count even, so the size is the
// sole reason for the refusal. Texts completed before a refusal are still expected.
std::vector<TFrameCase> Cases() {
  return {
      {"two frames", Frame(u"4711"_s) + Frame(u"<ボーリング情報/>"_s) + kMarker, false,
       {u"4711"_s, u"<ボーリング情報/>"_s}, TState::Ended},
      // Kanji and a surrogate pair: byte-wise feeding splits every character.
      {"split inside characters", Frame(u"柱状図𠀋"_s) + kMarker, false, {u"柱状図𠀋"_s}, TState::Ended},
      {"count 0", Count(0) + Frame(u"x"_s), true, {QString(), u"x"_s}, TState::Ended},
      {"odd count", Frame(u"a"_s) + Count(3) + QByteArray("abc"), true, {u"a"_s}, TState::Refused},
      {"1 GiB", Count(1u << 30) + QByteArray(64, 'x'), false, {}, TState::Refused},
      {"just over 64 MiB", Count(64u * 1024 * 1024 + 2), false, {}, TState::Refused},
      {"64 MiB waits for its body", Count(64u * 1024 * 1024) + QByteArray(10, 'x'), false, {}, TState::Open},
      {"00 FF FF FE 02", Frame(u"a"_s) + QByteArray("\x00\xFF\xFF\xFE\x02", 5), false, {u"a"_s}, TState::Refused},
      {"header cut after 2 bytes", Frame(u"a"_s) + QByteArray("\x02\x00", 2), true, {u"a"_s}, TState::Refused},
      {"marker's first 4 bytes then end", QByteArray("\x00\xFF\xFF\xFE", 4), true, {}, TState::Refused},
      {"body cut short", Count(8) + QByteArray("a\0b\0", 4), true, {}, TState::Refused},
      {"marker alone", kMarker, false, {}, TState::Ended},
      {"end of file between frames", Frame(u"a"_s) + Frame(u"b"_s), true, {u"a"_s, u"b"_s}, TState::Ended},
      {"nothing after the marker is read", kMarker + Frame(u"late"_s) + QByteArray("junk"), true, {}, TState::Ended},
      {"empty stream", QByteArray(), true, {}, TState::Ended},
  };
}

struct TResult {
  QStringList Texts;
  TState State;
};

// Feeds the stream in the chunks given by next(remaining), taking texts as they complete.
template <typename Next>
TResult FeedStream(const TFrameCase& c, Next next) {
  TGevPipeFrameReader reader;
  TResult result;
  QString text;
  for (qsizetype at = 0; at < c.Stream.size();) {
    // The last chunk is cut to what remains: a size of 9 with 4 bytes left feeds 4. A next() that
    // returned 0 would keep the loop from ending.
    const qsizetype n = std::min<qsizetype>(next(c.Stream.size() - at), c.Stream.size() - at);
    reader.Feed(c.Stream.constData() + at, static_cast<std::size_t>(n));
    at += n;
    while (reader.TakeText(text)) result.Texts << text;
  }
  // Only the end of the stream shows that a header or body was cut short, so it must be fed before
  // the state is read. Between frames the same call gives Ended.
  if (c.EndOfFile) reader.FeedEnd();
  while (reader.TakeText(text)) result.Texts << text;
  result.State = reader.State();
  return result;
}

}  // namespace

TEST(GevPipeFrameReader, GivesTheSameTextsAndEndForAnyChunking) {
  // The fixed seed repeats the same chunk sizes on each run, so a failure can be reproduced.
  std::mt19937 random(54);
  for (const TFrameCase& c : Cases()) {
    SCOPED_TRACE(c.Name);
    const TResult whole = FeedStream(c, [](qsizetype rest) { return rest; });
    EXPECT_EQ(whole.Texts, c.Texts);
    EXPECT_EQ(whole.State, c.State);
    const TResult bytes = FeedStream(c, [](qsizetype) { return qsizetype(1); });
    EXPECT_EQ(bytes.Texts, c.Texts);
    EXPECT_EQ(bytes.State, c.State);
    // Chunks of 1 to 9 bytes put the cuts at changing places in counts, bodies and the marker, and
    // can also join the end of one frame to the start of the next.
    for (int round = 0; round < 20; ++round) {
      std::uniform_int_distribution<int> size(1, 9);
      const TResult chunks = FeedStream(c, [&](qsizetype) { return qsizetype(size(random)); });
      EXPECT_EQ(chunks.Texts, c.Texts);
      EXPECT_EQ(chunks.State, c.State);
    }
  }
}

TEST(GevPipeFrameReader, FinishesOnlyOnceItsTextsAreTaken) {
  TGevPipeFrameReader reader;
  const QByteArray stream = Frame(u"a"_s) + kMarker;
  reader.Feed(stream.constData(), static_cast<std::size_t>(stream.size()));
  EXPECT_EQ(reader.State(), TState::Ended);
  // State() reports what has been read, Finished() also asks that no text is still waiting. Code
  // that stopped on State() alone would lose the last text.
  EXPECT_FALSE(reader.Finished());
  QString text;
  ASSERT_TRUE(reader.TakeText(text));
  EXPECT_TRUE(reader.Finished());
  reader.FeedEnd();  // the end of the stream after the marker changes nothing
  EXPECT_EQ(reader.State(), TState::Ended);
}
