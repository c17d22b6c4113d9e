// The text maps of our own PDF output: radicals the faces share with ideographs give back the
// ideographs, in the map itself and in text extracted from a printed page.

#include "ZrDrawIF.h"
#include "ZrDrawPrinter.h"
#include "ZrPdfTextMap.h"
#include "ZrTestSupport.h"
#include "ZrTextFace.h"

#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(PdfTextMap, RadicalsOfTheFacesGiveTheirIdeographs) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  for (const QString& file : {ZrMinchoFontFile(), ZrGothicFontFile()}) {
    SCOPED_TRACE(file.toStdString());
    const QHash<char16_t, char16_t> table = ZrRadicalIdeographsOfFont(file);
    EXPECT_EQ(table.value(0x2EC4), u'西');
    EXPECT_EQ(table.value(0x2F2F), u'工');
    EXPECT_EQ(table.value(0x2F00), u'一');
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
      EXPECT_TRUE(it.key() >= 0x2E80 && it.key() <= 0x2FDF);
      EXPECT_TRUE((it.value() >= 0x3400 && it.value() <= 0x4DBF) || (it.value() >= 0x4E00 && it.value() <= 0x9FFF));
    }
  }
  EXPECT_TRUE(ZrRadicalIdeographsOfFont(QStringLiteral("/nonexistent.ttf")).isEmpty());
}

struct TMapCase {
  const char* Case;
  QByteArray In;
  QByteArray Entries;  // the bfchar entries expected after the rewrite; empty: unchanged
};

TEST(PdfTextMap, MapIsWrittenAgainWithTheIdeographsInEveryFormOfEntry) {
  const QByteArray head =
      "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n/CIDSystemInfo << /Registry (Adobe) "
      "/Ordering (UCS) /Supplement 0 >> def\n/CMapName /Adobe-Identity-UCS def\n1 begincodespacerange\n"
      "<0000> <FFFF>\nendcodespacerange\n";
  const QByteArray tail = "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
  const QHash<char16_t, char16_t> table{{0x2EC4, 0x897F}, {0x2F2F, 0x5DE5}};
  const TMapCase cases[] = {
      {"single codes", "2 beginbfchar\n<0003> <2EC4>\n<0004> <0041>\nendbfchar\n",
       "<0003> <897F>\n<0004> <0041>\n"},
      {"an array range", "1 beginbfrange\n<0001> <0003> [<0031> <2F2F> <0033>]\nendbfrange\n",
       "<0001> <0031>\n<0002> <5DE5>\n<0003> <0033>\n"},
      {"a running range", "1 beginbfrange\n<0005> <0006> <2EC4>\nendbfrange\n", "<0005> <897F>\n<0006> <2EC5>\n"},
      {"blocks of both kinds",
       "1 beginbfchar\n<0010> <2F2F>\nendbfchar\n1 beginbfrange\n<0001> <0002> <0061>\nendbfrange\n",
       "<0001> <0061>\n<0002> <0062>\n<0010> <5DE5>\n"},
      {"nothing to replace", "1 beginbfchar\n<0003> <897F>\nendbfchar\n", ""},
      {"two code units kept", "1 beginbfchar\n<0003> <D840DC0B>\nendbfchar\n", ""},
      {"a broken map", "1 beginbfchar\n<0003>\nendbfchar\n", ""},
  };
  for (const TMapCase& c : cases) {
    SCOPED_TRACE(c.Case);
    const QByteArray in = head + c.In + tail;
    const QByteArray out = ZrRewriteToUnicodeMap(in, table);
    if (c.Entries.isEmpty()) {
      EXPECT_EQ(out, in);
      continue;
    }
    const int n = static_cast<int>(c.Entries.count('\n'));
    EXPECT_EQ(out, head + QByteArray::number(n) + " beginbfchar\n" + c.Entries + "endbfchar\n" + tail);
  }
}

QString PdfText(const QString& pdf) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
  if (!process.waitForFinished(60000)) return QString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(PdfTextMap, PrintedIdeographsSearchAsTheyWereWritten) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "no pdftotext";
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("text.pdf"));
  QPrinter* printer = ZrPrinter();
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(pdf);
  printer->setPageSize(QPageSize(QPageSize::A4));
  TZrDrawIF draw;
  ASSERT_TRUE(draw.SetType(3));
  ASSERT_TRUE(draw.BeginPrint());
  draw.SetPrintOffset(0, 0);
  draw.SetFontSizePt(12);
  const QString line = QStringLiteral(u"西工業一丁目の人力");
  int y = 2000;
  // Horizontal and vertical faces of both families.
  for (int face : {1, 2}) {
    draw.SetStandardFont(face);
    draw.DrawString(2000, y, 1, line);
    y += 1500;
  }
  draw.SetStandardFont(3);
  draw.DrawString(15000, 2000, 1, QStringLiteral(u"西"));
  draw.EndPrint();
  const QString text = PdfText(pdf);
  EXPECT_EQ(text.count(line), 2) << text.toStdString();
  for (QChar c : text) EXPECT_FALSE(c.unicode() >= 0x2E80 && c.unicode() <= 0x2FDF) << text.toStdString();
  EXPECT_GE(text.count(u'西'), 3) << text.toStdString();
}

}  // namespace
