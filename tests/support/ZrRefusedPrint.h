#pragma once
// A print to PDF files in a folder that refuses them: a full disk, a disk with room for the
// first file only (or a few kB), a read-only folder, each holding old files of the jobs' names.
// Afterwards every old file that was not replaced by a whole new one is there byte for byte, no
// file under a job's name fails to read back whole, no temporary file is left in the folder or
// in the system's temporary folder, exactly one message names the refused file with the
// system's reason, and a closing count counts the files written whole.

#include "ZrMessage.h"
#include "ZrTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <ostream>

// Where a print is refused, with the reason its message names.
struct TZrPrintPlace {
  const char* Name;
  TZrTestMount::TKind Kind;
  // Bytes given back from the filler before the print: 0 none, -1 room for the first job's file
  // (as a print into a plain folder writes it) but not for the second.
  qint64 Free;
  int Error;
};
// A place by its name, in test names and failures (not as the bytes of the struct).
inline void PrintTo(const TZrPrintPlace& place, std::ostream* os) { *os << place.Name; }
inline constexpr TZrPrintPlace kZrManyJobPrintPlaces[] = {{"a full disk", TZrTestMount::Full, 0, ENOSPC},
                                                          {"room for the first file", TZrTestMount::Full, -1, ENOSPC},
                                                          {"a read-only folder", TZrTestMount::ReadOnly, 0, EROFS}};
inline constexpr TZrPrintPlace kZrOneJobPrintPlaces[] = {{"a full disk", TZrTestMount::Full, 0, ENOSPC},
                                                         {"8 kB left", TZrTestMount::Full, 8192, ENOSPC},
                                                         {"a read-only folder", TZrTestMount::ReadOnly, 0, EROFS}};

// True when the file is a PDF that reads back whole: it ends in its end-of-file marker and
// pdfinfo reads its pages without a complaint (a cut file makes it rebuild the table and say so).
inline bool ZrPdfReadsWhole(const QString& path) {
  const QByteArray bytes = ZrReadFileBytes(path);
  if (!bytes.startsWith("%PDF-") || !bytes.trimmed().endsWith("%%EOF")) return false;
  QProcess info;
  info.start(QStringLiteral("pdfinfo"), {path});
  if (!info.waitForFinished(60000) || info.exitCode() != 0) return false;
  return info.readAllStandardError().trimmed().isEmpty() &&
         QString::fromUtf8(info.readAllStandardOutput()).contains(QStringLiteral("Pages:"));
}

// The old file of a job's name: 4,058 bytes of its own.
inline QByteArray ZrOldPdfBytes(const QString& name) {
  QByteArray bytes = "%PDF-1.4 old " + QFile::encodeName(name) + '\n';
  bytes += QByteArray(4058 - bytes.size(), 'o');
  return bytes;
}

// While alive: the system's temporary folder is a fresh folder of its own (TMPDIR), so that a
// test can see that nothing was left there.
class TZrOwnTempFolder {
 public:
  TZrOwnTempFolder() : FPrevious(qgetenv("TMPDIR")), FHadPrevious(qEnvironmentVariableIsSet("TMPDIR")) {
    qputenv("TMPDIR", QFile::encodeName(FDir.path()));
  }
  ~TZrOwnTempFolder() {
    if (FHadPrevious) qputenv("TMPDIR", FPrevious);
    else qunsetenv("TMPDIR");
  }
  TZrOwnTempFolder(const TZrOwnTempFolder&) = delete;
  TZrOwnTempFolder& operator=(const TZrOwnTempFolder&) = delete;
  QStringList Left() const { return QDir(FDir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); }

 private:
  QTemporaryDir FDir;
  QByteArray FPrevious;
  bool FHadPrevious;
};

// The system's temporary folder refusing the printed file while the target's folder has room.
inline constexpr TZrPrintPlace kZrTempFolderPlaces[] = {{"a full temporary folder", TZrTestMount::Full, 0, ENOSPC},
                                                        {"a read-only temporary folder", TZrTestMount::ReadOnly, 0, EROFS}};

// Mounts the place at `tempFolder` (empty, 256 kB) and makes it the system's temporary folder
// (TMPDIR) while `print` runs: the print of one job onto the old file `target` in a plain folder,
// returning the messages it showed. Afterwards the old file is there byte for byte and alone in
// its folder, nothing but the filler is left in the temporary folder, and exactly one message
// names the target in its first line and, in the reason's line, the system's reason and the
// temporary folder (not the target, whose disk had room). False (nothing run) when no file
// system can be mounted.
inline bool ZrExpectRefusedTempFolder(const TZrPrintPlace& place, const QString& tempFolder, const QString& target,
                                      const std::function<QStringList()>& print) {
  const QString name = QFileInfo(target).fileName();
  const QByteArray old = ZrOldPdfBytes(name);
  EXPECT_TRUE(ZrWriteFileBytes(target, old));
  TZrTestMount mount(tempFolder, place.Kind);
  if (!mount.Mounted()) return false;
  QStringList messages;
  {
    const QByteArray previous = qgetenv("TMPDIR");
    const bool hadPrevious = qEnvironmentVariableIsSet("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(tempFolder));
    messages = print();
    if (hadPrevious) qputenv("TMPDIR", previous);
    else qunsetenv("TMPDIR");
  }
  EXPECT_EQ(ZrReadFileBytes(target), old);
  EXPECT_EQ(QFileInfo(target).dir().entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{name});
  const QStringList left = QDir(tempFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  EXPECT_EQ(left, place.Kind == TZrTestMount::Full ? QStringList{QStringLiteral(".filler")} : QStringList())
      << left.join(u' ').toStdString();
  EXPECT_EQ(messages.size(), 1) << messages.join(u'|').toStdString();
  if (messages.size() != 1) return true;
  const QStringList lines = messages.front().split(u'\n');
  EXPECT_EQ(lines.size(), 2) << messages.front().toStdString();
  if (lines.size() != 2) return true;
  const QString shownTarget = QDir::toNativeSeparators(target);
  EXPECT_TRUE(lines[0].contains(shownTarget)) << lines[0].toStdString();
  EXPECT_TRUE(lines[1].endsWith(QStringLiteral(": ") + ZrSystemErrorText(place.Error) + QStringLiteral(": ") + QDir::toNativeSeparators(tempFolder)))
      << lines[1].toStdString();
  EXPECT_FALSE(lines[1].contains(shownTarget)) << lines[1].toStdString();
  return true;
}

// Mounts the place at `folder` (1 MB) holding the old files `names`, runs `print` (the print of
// the jobs whose files these are, returning the messages it showed) and checks what is left.
// `firstSize` is the size of the first job's file as a print into a plain folder writes it (for
// the place with room for it). `closing` asks for the closing count of a print of several jobs
// as the last message. False (nothing run) when no file system can be mounted.
inline bool ZrExpectRefusedPrint(const TZrPrintPlace& place, const QString& folder, const QStringList& names,
                                 qint64 firstSize, bool closing, const std::function<QStringList()>& print) {
  TZrTestMount mount(folder, place.Kind, [&](const QString& at) {
    for (const QString& name : names) ZrWriteFileBytes(at + u'/' + name, ZrOldPdfBytes(name));
  }, 1024);
  if (!mount.Mounted()) return false;
  if (place.Free != 0) {
    // Room for the first file and one page more: after it has replaced its 4 kB old file, two
    // pages are left, too few for the next.
    const qint64 free = place.Free > 0 ? place.Free : (firstSize + 4095) / 4096 * 4096 + 4096;
    if (place.Free < 0) {
      EXPECT_GT(firstSize, 16384) << "the jobs' files must not fit into what is left after the first";
    }
    QFile filler(folder + QStringLiteral("/.filler"));
    EXPECT_TRUE(filler.resize(filler.size() - free));
  }
  const bool firstFits = place.Free < 0;
  QStringList messages;
  QStringList tempLeft;
  {
    TZrOwnTempFolder temp;
    messages = print();
    tempLeft = temp.Left();
  }
  EXPECT_TRUE(tempLeft.isEmpty()) << tempLeft.join(u' ').toStdString();
  QStringList expectedLeft = names;
  if (place.Kind == TZrTestMount::Full) expectedLeft << QStringLiteral(".filler");
  expectedLeft.sort();
  EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name), expectedLeft);
  int written = 0;
  for (int i = 0; i < names.size(); ++i) {
    const QString path = folder + u'/' + names[i];
    if (firstFits && i == 0) {
      EXPECT_TRUE(ZrPdfReadsWhole(path)) << names[i].toStdString();
      ++written;
    } else {
      EXPECT_EQ(ZrReadFileBytes(path), ZrOldPdfBytes(names[i])) << names[i].toStdString();
    }
  }
  // The one message of the failure names the first file refused and the reason.
  const QString refused = QDir::toNativeSeparators(folder + u'/' + names[firstFits ? 1 : 0]);
  int naming = 0;
  for (const QString& text : messages)
    if (text.contains(refused) && text.contains(ZrSystemErrorText(place.Error))) ++naming;
  EXPECT_EQ(naming, 1) << messages.join(u'|').toStdString();
  EXPECT_EQ(messages.size(), closing ? 2 : 1) << messages.join(u'|').toStdString();
  if (closing) {
    EXPECT_FALSE(messages.isEmpty());
    if (!messages.isEmpty()) {
      EXPECT_EQ(messages.last(), QStringLiteral("印刷を途中で終了しました。\n") + QString::number(written) +
                                     QStringLiteral("個のPDFファイルを") + QDir::toNativeSeparators(folder) +
                                     QStringLiteral("に保存しました"));
    }
  }
  return true;
}
