// A file read whole under a bound: at the size it has, never the bound's, and to its real end.

#include "Zrreadwholefile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace Qt::StringLiterals;

// A file that tells a smaller size than it holds, as one growing while it is read does.
class TGrowingFile : public QFile {
 public:
  TGrowingFile(const QString& path, qint64 told) : QFile(path), FTold(told) {}
  qint64 size() const override { return FTold; }

 private:
  qint64 FTold;
};

TEST(ReadWholeFile, ReadsWhatTheFileHoldsUpToOneByteOverTheBound) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"data.json"_s);
  QByteArray content(100'000, 'x');
  for (qsizetype i = 0; i < content.size(); ++i) content[i] = char('a' + i % 26);
  {
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    ASSERT_EQ(out.write(content), content.size());
  }
  const struct {
    const char* Name;
    qint64 Told;  // the size the file tells at the start; -1 its own
    qint64 Bound;
    qsizetype Expected;
  } cases[] = {
      {"at its size, far below the bound", -1, 64 << 20, content.size()},
      {"grown after its size was told", 10, 64 << 20, content.size()},
      {"telling no size at all", 0, 64 << 20, content.size()},
      {"over the bound", -1, 1000, 1001},
      {"grown past the bound", 10, 1000, 1001},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TGrowingFile file(path, c.Told < 0 ? content.size() : c.Told);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes;
    EXPECT_TRUE(ZrReadWholeFile(file, c.Bound, bytes));
    EXPECT_EQ(bytes, content.left(c.Expected));
    // What was reserved follows the file, not the bound.
    EXPECT_LT(bytes.capacity(), 1 << 20);
  }
}

TEST(ReadWholeFile, AFileOfTheSystemThatTellsNoSizeIsReadToItsEnd) {
  QFile file(u"/proc/self/status"_s);
  if (!file.open(QIODevice::ReadOnly)) GTEST_SKIP() << "no /proc";
  ASSERT_EQ(file.size(), 0);
  QByteArray bytes;
  EXPECT_TRUE(ZrReadWholeFile(file, 1 << 20, bytes));
  EXPECT_TRUE(bytes.startsWith("Name:"));
  EXPECT_TRUE(bytes.endsWith('\n'));
}

}  // namespace
