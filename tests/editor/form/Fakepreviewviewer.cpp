// A stand-in for the viewer at the other end of the preview link. It reads the frames from its
// standard input with the viewer's own frame reader and answers on its standard output by the
// script in FAKE_PREVIEW_SCRIPT:
//   ack     connected after the hello, 6 for every text, 255 after the end marker (default)
//   hold    connected, then no acknowledgement for any text
//   ask16   connected and at once a data request (16), then as ack
//   close   as ack, then 255 and exit after the first text
//   crash   connected, then abort on the first text without an answer
//   unknown as ack, then the code 99 and a record of another number after the first text
// What it saw goes, a line each, to the file FAKE_PREVIEW_LOG: "arg <argument>",
// "hello <text>", "text <characters> <sha1>", "end", "refused". With FAKE_PREVIEW_TEXT set,
// the last text taken is kept whole (UTF-8) in that file.
#include "Gevpipeframereader.h"

#include <QCryptographicHash>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

FILE* gLog = nullptr;

void Log(const std::string& line) {
  if (!gLog) return;
  std::fprintf(gLog, "%s\n", line.c_str());
  std::fflush(gLog);
}

void Reply(std::uint32_t message, std::uint32_t code) {
  unsigned char record[8];
  for (int i = 0; i < 4; ++i) {
    record[i] = static_cast<unsigned char>(message >> (8 * i));
    record[4 + i] = static_cast<unsigned char>(code >> (8 * i));
  }
  std::size_t done = 0;
  while (done < sizeof record) {
    const ssize_t n = ::write(1, record + done, sizeof record - done);
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const char* logPath = std::getenv("FAKE_PREVIEW_LOG");
  if (logPath) gLog = std::fopen(logPath, "a");
  const char* scriptEnv = std::getenv("FAKE_PREVIEW_SCRIPT");
  const std::string script = scriptEnv ? scriptEnv : "ack";
  for (int i = 1; i < argc; ++i) Log(std::string("arg ") + argv[i]);

  TGevPipeFrameReader reader;
  bool hello = true;
  int texts = 0;
  char buffer[65536];
  while (!reader.Finished()) {
    const ssize_t n = ::read(0, buffer, sizeof buffer);
    if (n > 0)
      reader.Feed(buffer, static_cast<std::size_t>(n));
    else
      reader.FeedEnd();
    QString text;
    while (reader.TakeText(text)) {
      if (hello) {
        hello = false;
        Log("hello " + text.toStdString());
        Reply(0x8006, 1);
        if (script == "ask16") Reply(0x8006, 16);
        continue;
      }
      ++texts;
      const QByteArray sha = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex();
      if (const char* keep = std::getenv("FAKE_PREVIEW_TEXT")) {
        if (FILE* file = std::fopen(keep, "wb")) {
          const QByteArray bytes = text.toUtf8();
          std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), file);
          std::fclose(file);
        }
      }
      Log("text " + std::to_string(text.size()) + " " + sha.toStdString());
      if (script == "crash") std::abort();
      if (script == "hold") continue;
      Reply(0x8006, 6);
      if (script == "close" && texts == 1) {
        Reply(0x8006, 255);
        return 0;
      }
      if (script == "unknown" && texts == 1) {
        Reply(0x1234, 16);  // another message number: ignored
        Reply(0x8006, 99);
      }
    }
  }
  if (reader.State() == TGevPipeFrameReader::TState::Refused) {
    Log("refused");
    return 2;
  }
  Log("end");
  Reply(0x8006, 255);
  return 0;
}
