// previewsender: drives the viewer's preview link from outside, as the editor does.
//   previewsender --stream <out> [--hello <id>] <borehole file>...
//       writes the whole stream (hello, each file as extended exchange XML, the end marker)
//       into <out>, for fuzz seeds.
//   previewsender --run <stratview> [--style /S] [--hold] <borehole file>...
//       starts the viewer with "/preview" and the style switch, says hello with its own
//       process id, waits for code 1, sends each file and waits for its code 6, with --hold
//       keeps the link open until its standard input ends, then sends the end marker and waits
//       for the viewer to end.
//       The replies are printed on standard error; the exit status is the viewer's.
#include "Basicboringlogappsetting.h"
#include "Gevpipetestsender.h"
#include "Zrerror.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace {

int Usage() {
  std::fprintf(stderr,
               "previewsender --stream <out> [--hello <id>] <file>...\n"
               "previewsender --run <stratview> [--style /S] [--hold] <file>...\n");
  return 2;
}

void PrintReplies(TGevPipeTestSender& sender) {
  std::fprintf(stderr, "replies:");
  for (int code : sender.Replies()) std::fprintf(stderr, " %d", code);
  std::fprintf(stderr, "\n");
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  QStringList args = QCoreApplication::arguments().mid(1);
  if (args.size() < 2) return Usage();
  const QString mode = args.takeFirst();
  const QString target = args.takeFirst();
  QString hello = QString::number(getpid());
  QString style = QStringLiteral("/S");
  bool hold = false;
  QStringList files;
  while (!args.isEmpty()) {
    const QString a = args.takeFirst();
    if (a == QStringLiteral("--hello") && !args.isEmpty()) {
      hello = args.takeFirst();
    } else if (a == QStringLiteral("--style") && !args.isEmpty()) {
      style = args.takeFirst();
    } else if (a == QStringLiteral("--hold")) {
      hold = true;
    } else {
      files << a;
    }
  }
  TBoringLogSetting::StaticObject();
  SetShowErrorMessage(false);
  QStringList texts;
  for (const QString& file : files) {
    QString text;
    if (!PreviewTextOfFile(file, text)) {
      std::fprintf(stderr, "not a borehole file: %s\n", qPrintable(file));
      return 1;
    }
    texts << text;
  }
  if (mode == QStringLiteral("--stream")) {
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
    const QByteArray stream = PreviewStream(hello, texts, true);
    return out.write(stream) == stream.size() ? 0 : 1;
  }
  if (mode != QStringLiteral("--run")) return Usage();
  TGevPipeTestSender sender;
  if (!sender.StartViewer(target, {QStringLiteral("/preview"), style})) {
    std::fprintf(stderr, "cannot start %s\n", qPrintable(target));
    return 1;
  }
  sender.Hello(hello);
  if (!sender.WaitForReplies(1, 60000)) std::fprintf(stderr, "no answer to the hello\n");
  for (const QString& text : texts) {
    const std::size_t before = sender.Replies().size();
    sender.Send(text);
    // Code 6 (or a 16 in between) answers the text.
    for (std::size_t want = before + 1; sender.WaitForReplies(want, 60000); ++want)
      if (sender.Replies().back() == 6) break;
  }
  PrintReplies(sender);
  // Held until whoever started this is done with the viewer (a screenshot) and closes our input.
  if (hold) {
    char ignored[256];
    for (;;) {
      const ssize_t n = read(STDIN_FILENO, ignored, sizeof ignored);
      if (n == 0 || (n < 0 && errno != EINTR)) break;
    }
  }
  sender.SendEnd();
  int status = -1;
  if (!sender.WaitViewer(30000, status)) {
    sender.KillViewer();
    status = 1;
  }
  PrintReplies(sender);
  return status;
}
