// The text maps of our own PDF output: radicals the faces share with ideographs give back the
// ideographs, in the map itself and in text extracted from a printed page; the vertical forms
// give back their characters, and a glyph two characters share gives back the one drawn.

#include "ZrDrawIF.h"
#include "ZrDrawPrinter.h"
#include "ZrPdfTextMap.h"
#include "ZrTestSupport.h"
#include "ZrTextFace.h"

#include <QPageSize>
#include <QRawFont>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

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

// The texts of one printed document, each alone on its own line of the sheet, in every face:
// the text extracted, blanks and breaks taken out, is each text character for character.
struct TPrintedTextCase {
  const char* what;
  QPageSize::PageSizeId paper;
  std::vector<QString> texts;  // drawn in one document
};

TEST(PdfTextMap, PrintedTextGivesBackEveryCharacterInEveryFace) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "no pdftotext";
  const std::vector<QString> all = {
      u"チャート"_s, u"ショートカット"_s, u"キャップ・ロック"_s, u"福井市大味町～蒲生町"_s, u"大味町〜蒲生町"_s,
      u"ボーリング（ｍ）"_s, u"（西工業）一丁目の人力"_s, u"支持層～岩盤"_s};
  // The symbols of real logs, and the characters whose own glyph is another's vertical form
  // (an arrow turned is the next arrow, a horizontal bar turned the vertical one).
  const std::vector<QString> symbols = {
      u"●○◎△▲□■※"_s, u"→←↑↓"_s, u"―‥…～〜ー・"_s, u"⇦⇧⇨⇩"_s, u"─│━┃"_s, u"┌┐└┘├┤┬┴┼"_s, u"┏┓┗┛┣┫┳┻╋"_s,
      u"記事→N値↓"_s};
  const TPrintedTextCase cases[] = {
      {"all on A4", QPageSize::A4, all},
      {"all on A3", QPageSize::A3, all},
      {"symbols on A4", QPageSize::A4, symbols},
      {"symbols on A3", QPageSize::A3, symbols},
      {"only the down arrow", QPageSize::A4, {u"↓"_s}},
      {"only the full-width tilde", QPageSize::A4, {u"福井市大味町～蒲生町"_s, u"ボーリング～"_s}},
      {"only the wave dash", QPageSize::A3, {u"大味町〜蒲生町"_s, u"ー〜ー"_s}},
  };
  for (const TPrintedTextCase& c : cases) {
    for (int face : {1, 2, 3, 4}) {
      SCOPED_TRACE(testing::Message() << c.what << ", face " << face);
      QTemporaryDir dir;
      const QString pdf = dir.filePath(QStringLiteral("text.pdf"));
      QPrinter* printer = ZrPrinter();
      printer->setOutputFormat(QPrinter::PdfFormat);
      printer->setOutputFileName(pdf);
      printer->setPageSize(QPageSize(c.paper));
      TZrDrawIF draw;
      ASSERT_TRUE(draw.SetType(3));
      ASSERT_TRUE(draw.BeginPrint());
      draw.SetPrintOffset(0, 0);
      draw.SetFontSizePt(12);
      draw.SetStandardFont(face);
      const bool vertical = face >= 3;
      int at = 2000;
      for (const QString& text : c.texts) {
        if (vertical) draw.DrawString(at, 2000, 1, text);
        else draw.DrawString(2000, at, 1, text);
        at += 2000;
      }
      draw.EndPrint();
      QString extracted = PdfText(pdf);
      extracted.remove(u' ').remove(u'\n').remove(u'\f').remove(u'\u3000');
      for (const QString& text : c.texts) EXPECT_TRUE(extracted.contains(text)) << text.toStdString() << " in " << extracted.toStdString();
      // Nothing else than the texts: no lost, doubled or stray character.
      qsizetype length = 0;
      for (const QString& text : c.texts) length += text.size();
      EXPECT_EQ(extracted.size(), length) << extracted.toStdString();
    }
  }
}

// Horizontal and vertical faces of one family in one document: a glyph drawn as one character
// across and as another's vertical form down gives back each where it was drawn.
TEST(PdfTextMap, SymbolsDrawnAcrossAndDownInOneDocumentGiveBackTheirCharacters) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "no pdftotext";
  const QStringList texts = {u"→←↑↓"_s, u"―‥…～〜ー・"_s, u"─│━┃⇦⇧⇨⇩"_s, u"●○◎△▲□■※"_s};
  for (const auto& [across, down] : {std::pair{1, 3}, std::pair{2, 4}}) {
    SCOPED_TRACE(testing::Message() << "faces " << across << " and " << down);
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
    QString expected;
    int at = 2000;
    for (const QString& text : texts) {
      draw.SetStandardFont(across);
      draw.DrawString(2000, at, 1, text);
      expected += text;
      at += 1500;
    }
    at = 2000;
    for (const QString& text : texts) {
      draw.SetStandardFont(down);
      draw.DrawString(at, 10000, 1, text);
      expected += text;
      at += 1500;
    }
    draw.EndPrint();
    QString extracted = PdfText(pdf);
    extracted.remove(u' ').remove(u'\n').remove(u'\f').remove(u'\u3000');
    EXPECT_EQ(extracted, expected);
  }
}

// Every glyph the character map gives to a character reads first as that character, also when
// it is another character's vertical form.
TEST(PdfTextMap, MappedGlyphsKeepTheirOwnCharacterFirst) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  for (const QString& file : {ZrMinchoFontFile(), ZrGothicFontFile()}) {
    SCOPED_TRACE(file.toStdString());
    const QRawFont raw(file, 100);
    ASSERT_TRUE(raw.isValid());
    const TZrGlyphSources& sources = ZrGlyphSourcesOfFont(file);
    const auto glyphOf = [&raw](char32_t c) {
      const QList<quint32> g = raw.glyphIndexesForString(QString::fromUcs4(&c, 1));
      return g.size() == 1 ? g[0] : 0u;
    };
    int turned = 0;
    for (auto it = sources.cbegin(); it != sources.cend(); ++it) {
      const bool someoneMapped = std::any_of(it->cbegin(), it->cend(), [&](char32_t c) { return glyphOf(c) == it.key(); });
      if (!someoneMapped) continue;  // a vertical form alone
      EXPECT_EQ(glyphOf(it->front()), it.key()) << "glyph " << it.key() << " reads first as U+" << std::hex
                                                << static_cast<unsigned>(it->front());
      turned += std::any_of(it->cbegin(), it->cend(), [&](char32_t c) { return glyphOf(c) != it.key(); });
    }
    // The arrows, bars and box corners that are also another's vertical form (64 in each face).
    EXPECT_GE(turned, 20);
    for (char32_t c : {U'↓', U'←', U'↑', U'→', U'─', U'│', U'━', U'┃', U'⇦', U'⇩', U'┌', U'┤'}) {
      const auto s = sources.constFind(glyphOf(c));
      ASSERT_NE(s, sources.constEnd()) << static_cast<unsigned>(c);
      EXPECT_EQ(s->front(), c);
      EXPECT_GE(s->size(), 2);
    }
  }
}

}  // namespace
