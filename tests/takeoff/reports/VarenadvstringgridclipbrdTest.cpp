// The grid texts of the clipboard and the files: one walk, three texts, the HTML clipboard
// document with its byte offsets, and the clipboard's formats after a copy.
#include "Varenadvstringgridclipbrd.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "ZrAdvStringGrid.h"
#include "ZrTestSupport.h"
#include "ZrTextCodec.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// A grid of one fixed row and column and the given cells below and right of them.
std::unique_ptr<TAdvStringGrid> SmallGrid(int cols, int rows) {
  auto grid = std::make_unique<TAdvStringGrid>();
  grid->AllowNoDataRows = true;
  grid->SetFixedRows(1);
  grid->SetFixedCols(1);
  grid->SetColCount(cols + 1);
  grid->SetRowCount(rows + 1);
  return grid;
}

int HeaderValue(const QByteArray& document, const char* key) {
  const qsizetype at = document.indexOf(key);
  if (at < 0) return -1;
  return document.mid(at + static_cast<qsizetype>(qstrlen(key)), 8).toInt();
}

struct Texts {
  QString Html, Tab, Csv;
};
Texts Walk(const TAdvStringGrid& grid, bool includeFixed = false) {
  Texts t;
  EXPECT_TRUE(BuildGridTexts(grid, includeFixed, t.Html, t.Tab, t.Csv));
  return t;
}

TEST(GridClipboardTexts, EmptyGridGivesTheSkeletonAtItsOffsets) {
  auto grid = SmallGrid(3, 0);
  const Texts t = Walk(*grid);
  EXPECT_TRUE(t.Html.isEmpty());
  EXPECT_TRUE(t.Tab.isEmpty());
  QString csv = u"x"_s;
  GridToCsvText(*grid, false, csv);
  EXPECT_TRUE(csv.isEmpty());
  const QByteArray document = BuildClipboardHtml(t.Html);
  EXPECT_EQ(HeaderValue(document, "StartHTML:"), 97);
  EXPECT_EQ(HeaderValue(document, "EndHTML:"), 374);
  EXPECT_EQ(HeaderValue(document, "StartFragment:"), 277);
  EXPECT_EQ(HeaderValue(document, "EndFragment:"), 340);
  EXPECT_EQ(document.size(), 374);
  EXPECT_EQ(document.mid(97).left(15), "<!DOCTYPE HTML ");
  EXPECT_EQ(document.mid(277, 340 - 277), "\r\n<table class=\"tbl_fmt\" border=\"1\"><tbody>\r\n</tbody></table>\r\n");
  EXPECT_EQ(document.mid(340, 18), "<!--EndFragment-->");
}

TEST(GridClipboardTexts, JapaneseTextMovesTheEndsByItsUtf8Length) {
  auto grid = SmallGrid(1, 1);
  const QByteArray plain = BuildClipboardHtml(Walk(*grid).Html);
  grid->SetCells(1, 1, u"数量表"_s);
  const QByteArray japanese = BuildClipboardHtml(Walk(*grid).Html);
  EXPECT_EQ(HeaderValue(japanese, "EndFragment:") - HeaderValue(plain, "EndFragment:"), 9);
  EXPECT_EQ(HeaderValue(japanese, "EndHTML:") - HeaderValue(plain, "EndHTML:"), 9);
  EXPECT_EQ(HeaderValue(japanese, "EndHTML:"), japanese.size());
  EXPECT_EQ(HeaderValue(japanese, "StartFragment:"), 277);
}

TEST(GridClipboardTexts, DocumentReachingTheLimitIsNotMade) {
  EXPECT_TRUE(BuildClipboardHtml(QString(), 374).isEmpty());
  EXPECT_EQ(BuildClipboardHtml(QString(), 375).size(), 374);
  QByteArray header("StartHTML:00000000");
  PutHeaderOffset(header, 10, 1234);
  EXPECT_EQ(header, "StartHTML:00001234");
}

TEST(GridClipboardTexts, FixedCellsAreLeftOut) {
  auto grid = SmallGrid(2, 1);
  grid->SetCells(0, 0, u"F0"_s);
  grid->SetCells(1, 0, u"F1"_s);
  grid->SetCells(0, 1, u"F2"_s);
  grid->SetCells(1, 1, u"a"_s);
  grid->SetCells(2, 1, u"b"_s);
  const Texts t = Walk(*grid);
  EXPECT_EQ(t.Html, u"<tr><td>a</td><td>b</td></tr>\r\n"_s);
  EXPECT_EQ(t.Tab, u"a\tb\r\n"_s);
  EXPECT_EQ(t.Csv, u"\"a\",\"b\"\r\n"_s);
  const Texts all = Walk(*grid, true);
  EXPECT_EQ(all.Tab, u"F0\tF1\t\r\nF2\ta\tb\r\n"_s);
}

TEST(GridClipboardTexts, MergedRangesSpanAndKeepOneFieldPerColumn) {
  auto grid = SmallGrid(4, 3);
  grid->MergeCells(1, 1, 3, 2);
  grid->SetCells(1, 1, u"M"_s);
  grid->MergeCells(2, 3, 2, 1);
  grid->SetCells(2, 3, u"N"_s);
  grid->SetCells(4, 1, u"7"_s);
  const Texts t = Walk(*grid);
  EXPECT_EQ(t.Html, u"<tr><td colspan=\"3\" rowspan=\"2\">M</td><td>7</td></tr>\r\n"
                    u"<tr><td></td></tr>\r\n"
                    u"<tr><td></td><td colspan=\"2\">N</td><td></td></tr>\r\n"_s);
  EXPECT_EQ(t.Tab, u"M\t\t\t7\r\n\t\t\t\r\n\tN\t\t\r\n"_s);
  EXPECT_EQ(t.Csv, u"\"M\",,,7\r\n,,,\r\n,\"N\",,\r\n"_s);
}

TEST(GridClipboardTexts, CellConversions) {
  struct Case {
    QString Cell, Html, Tab, Csv;
  };
  const Case cases[] = {
      {u" a<b & c "_s, u"a&lt;b &amp; c"_s, u"a<b & c"_s, u"\"a<b & c\""_s},
      {u"one\r\ntwo"_s, u"one<br>two"_s, u"\"one\r\ntwo\""_s, u"\"one\r\ntwo\""_s},
      {u"cr\ralone"_s, u"cr<br>alone"_s, u"cr\ralone"_s, u"\"cr\ralone\""_s},
      {u"\"hi\""_s, u"&quot;hi&quot;"_s, u"\"hi\""_s, u"\"\"\"hi\"\"\""_s},
      // A quoted tab field doubles its inner quotes so the line does not fall apart.
      {u"a \"b\"\nc"_s, u"a &quot;b&quot;<br>c"_s, u"\"a \"\"b\"\"\nc\""_s, u"\"a \"\"b\"\"\nc\""_s},
      {u"x>y"_s, u"x&gt;y"_s, u"x>y"_s, u"\"x>y\""_s},
      {u"12"_s, u"12"_s, u"12"_s, u"12"_s},
      {u"-3"_s, u"-3"_s, u"-3"_s, u"-3"_s},
      {u"+5"_s, u"+5"_s, u"+5"_s, u"+5"_s},
      {u"007"_s, u"007"_s, u"007"_s, u"007"_s},
      {u"-"_s, u"-"_s, u"-"_s, u"-"_s},
      {u"1.5"_s, u"1.5"_s, u"1.5"_s, u"\"1.5\""_s},
      {u"1,000"_s, u"1,000"_s, u"1,000"_s, u"\"1,000\""_s},
      {u"１２"_s, u"１２"_s, u"１２"_s, u"\"１２\""_s},
      {u"   "_s, QString(), QString(), QString()},
      {u"\t\x01 x \r\n"_s, u"x"_s, u"x"_s, u"\"x\""_s},
      {u"\u3000全角\u3000"_s, u"\u3000全角\u3000"_s, u"\u3000全角\u3000"_s, u"\"\u3000全角\u3000\""_s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Cell.toStdString());
    EXPECT_EQ(EscapeHtmlCellText(c.Cell), c.Html);
    EXPECT_EQ(MakeTabTextField(c.Cell), c.Tab);
    EXPECT_EQ(MakeCsvField(c.Cell), c.Csv);
  }
}

TEST(GridClipboardTexts, FileFormsWrapTheRows) {
  auto grid = SmallGrid(1, 1);
  grid->SetCells(1, 1, u"a"_s);
  QString html;
  GridToHtmlText(*grid, false, html);
  EXPECT_EQ(html, u"<html><head><meta charset=\"Shift_JIS\"></head><body><table border=\"1\"><tr><td>a</td></tr>\r\n"
                  u"</table></body></html>"_s);
}

TEST(GridClipboardTexts, CopyReplacesTheClipboardWithTheFourFormats) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  auto* before = new QMimeData;
  before->setText(u"old"_s);
  before->setData(u"application/x-before"_s, "x");
  clipboard->setMimeData(before);

  auto grid = SmallGrid(2, 1);
  grid->SetCells(1, 1, u"計"_s);
  grid->SetCells(2, 1, u"1.5"_s);
  ASSERT_TRUE(CopyGridToClipboard(*grid, false));
  const QMimeData* mime = clipboard->mimeData();
  ASSERT_NE(mime, nullptr);
  EXPECT_FALSE(mime->hasFormat(u"application/x-before"_s));
  const QByteArray document = mime->data(QString::fromLatin1(kHtmlClipboardMime));
  EXPECT_EQ(HeaderValue(document, "EndHTML:"), document.size());
  EXPECT_TRUE(document.contains("<tr><td>\xE8\xA8\x88</td><td>1.5</td></tr>"));
  EXPECT_EQ(mime->data(u"text/html"_s), document.mid(97));
  EXPECT_EQ(mime->text(), u"計\t1.5\r\n"_s);
  QString csv;
  ASSERT_TRUE(ZrDecodeText(mime->data(QString::fromLatin1(kCsvClipboardMime)), TZrTextEncoding::ShiftJis, csv).Ok);
  EXPECT_EQ(csv, u"\"計\",\"1.5\"\r\n"_s);
}

}  // namespace
