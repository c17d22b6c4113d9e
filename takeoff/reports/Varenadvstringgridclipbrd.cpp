/*
 * Turns a grid into HTML rows, tab-separated text and CSV, and places all three on the clipboard
 * or returns one as text for a file. BuildGridTexts makes the three in a single walk over the
 * cells, with one helper per format to trim and escape a cell. For the clipboard the HTML rows are
 * wrapped in a document behind a header of byte offsets, which are filled in once the sizes are
 * known.
 */
#include "Varenadvstringgridclipbrd.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <memory>

#include "ZrAdvStringGrid.h"
#include "ZrTextCodec.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The offsets are placeholders of a fixed eight digits, so filling them in does not change the
// header's length of 97 bytes, from which the offsets themselves are computed.
constexpr char kHeader[] =
    "Version:0.9\r\nStartHTML:00000000\r\nEndHTML:00000000\r\nStartFragment:00000000\r\nEndFragment:00000000\r\n";
constexpr char kLeadIn[] =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n<html>\r\n<header>\r\n\r\n <style> "
    ".tbl_fmt { border-collapse: collapse; } </style></header>\r\n<body>\r\n<!--StartFragment-->";
constexpr char kTableStart[] = "\r\n<table class=\"tbl_fmt\" border=\"1\"><tbody>\r\n";
constexpr char kTableEnd[] = "</tbody></table>\r\n";
constexpr char kLeadOut[] = "<!--EndFragment-->\r\n</body></html>";

// 0-based positions of the eight digits after each key.
constexpr int kStartHtmlDigits = 23;
// Counted from the header text: 23, eight digits, a line break of 2 and the 8 characters of
// EndHTML: give 41. Any change to the header's wording or order must be carried over to these
// positions.
constexpr int kEndHtmlDigits = 41;
constexpr int kStartFragmentDigits = 65;
constexpr int kEndFragmentDigits = 87;

bool IsAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

// Strips control characters and ASCII spaces at both ends. The full-width space U+3000 is kept,
// which QString::trimmed would remove. A text of blanks only becomes empty.
QString TrimGridCellText(const QString& text) {
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && text.at(first).unicode() <= 0x20) ++first;
  while (last > first && text.at(last - 1).unicode() <= 0x20) --last;
  return text.mid(first, last - first);
}

QString EscapeHtmlCellText(const QString& text) {
  const QString s = TrimGridCellText(text);
  QString out;
  out.reserve(s.size());
  for (qsizetype i = 0; i < s.size(); ++i) {
    const QChar c = s.at(i);
    if (c == u'\r') {
      // A CR LF pair is one line break, so its LF is skipped; a lone CR or LF also gives one <br>.
      if (i + 1 < s.size() && s.at(i + 1) == u'\n') ++i;
      out += u"<br>"_s;
    } else if (c == u'\n') {
      out += u"<br>"_s;
    } else if (c == u'<') {
      out += u"&lt;"_s;
    } else if (c == u'>') {
      out += u"&gt;"_s;
    } else if (c == u'"') {
      out += u"&quot;"_s;
    } else if (c == u'&') {
      out += u"&amp;"_s;
    } else {
      out += c;
    }
  }
  return out;
}

// Quotes are added only for a cell with a line feed, which would otherwise end the row. A"1 on a
// single line passes unchanged, but followed by a second line it is quoted and its own quote
// doubled.
QString MakeTabTextField(const QString& text) {
  QString s = TrimGridCellText(text);
  if (!s.contains(u'\n')) return s;
  // A receiving program reads a quoted field with its quotes doubled, as in CSV.
  s.replace(u"\""_s, u"\"\""_s);
  return u'"' + s + u'"';
}

QString QuoteCsvField(const QString& text) {
  QString s = text;
  s.replace(u"\""_s, u"\"\""_s);
  return u'"' + s + u'"';
}

// Only an optional sign followed by ASCII digits goes out bare: -12 stays as it is, while 1.5 and
// B-1 are quoted. An empty cell gives an empty field without quotes.
QString MakeCsvField(const QString& text) {
  const QString s = TrimGridCellText(text);
  if (s.isEmpty()) return s;
  const QChar first = s.at(0);
  bool plain = IsAsciiDigit(first) || first == u'-' || first == u'+';
  for (qsizetype i = 1; plain && i < s.size(); ++i) plain = IsAsciiDigit(s.at(i));
  return plain ? s : QuoteCsvField(s);
}

// Appends to the three strings, so callers pass them in empty.
bool BuildGridTexts(const TAdvStringGrid& grid, bool includeFixed, QString& htmlRows, QString& tabText,
                    QString& csvText) {
  const int startRow = includeFixed ? 0 : grid.FixedRows();
  const int startCol = includeFixed ? 0 : grid.FixedCols();
  for (int row = startRow; row < grid.RowCount(); ++row) {
    htmlRows += u"<tr>"_s;
    for (int col = startCol; col < grid.ColCount(); ++col) {
      // The separators are written before covered cells are skipped below, so the columns stay
      // aligned in text and CSV. A block over two columns followed by B gives "A",,"B", while the
      // HTML leaves the covered cell out and uses colspan.
      if (col > startCol) {
        tabText += u'\t';
        csvText += u',';
      }
      const QString text = grid.Cells(col, row);
      if (grid.IsMergedCell(col, row) && !grid.IsBaseCell(col, row)) continue;
      if (grid.IsBaseCell(col, row)) {
        htmlRows += u"<td"_s;
        const int spanX = grid.CellSpanX(col, row);
        const int spanY = grid.CellSpanY(col, row);
        // The span counts the cells beyond the base cell, whereas HTML counts them all, hence the
        // + 1.
        if (spanX > 0) htmlRows += u" colspan=\""_s + QString::number(spanX + 1) + u'"';
        if (spanY > 0) htmlRows += u" rowspan=\""_s + QString::number(spanY + 1) + u'"';
        htmlRows += u'>';
      } else {
        htmlRows += u"<td>"_s;
      }
      htmlRows += EscapeHtmlCellText(text) + u"</td>"_s;
      tabText += MakeTabTextField(text);
      csvText += MakeCsvField(text);
    }
    htmlRows += u"</tr>\r\n"_s;
    tabText += u"\r\n"_s;
    csvText += u"\r\n"_s;
  }
  return true;
}

// Fills the eight digits from the right with leading zeros, so 97 becomes 00000097. Positions
// outside the header are skipped.
void PutHeaderOffset(QByteArray& header, int position, int value) {
  for (int i = 7; i >= 0; --i) {
    if (position + i >= 0 && position + i < header.size()) header[position + i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
}

// The offsets count bytes and not characters, so the rows are converted to UTF-8 before anything
// is measured; one kana takes three bytes. A document that reaches the limit gives an empty array
// instead of a truncated table.
QByteArray BuildClipboardHtml(const QString& htmlRows, qsizetype limit) {
  QByteArray header(kHeader);
  const QByteArray leadIn(kLeadIn);
  const QByteArray fragment = QByteArray(kTableStart) + htmlRows.toUtf8() + QByteArray(kTableEnd);
  const QByteArray leadOut(kLeadOut);
  const qsizetype total = header.size() + leadIn.size() + fragment.size() + leadOut.size();
  if (total >= limit) return QByteArray();
  const int startHtml = static_cast<int>(header.size());
  const int startFragment = startHtml + static_cast<int>(leadIn.size());
  const int endFragment = startFragment + static_cast<int>(fragment.size());
  PutHeaderOffset(header, kStartHtmlDigits, startHtml);
  PutHeaderOffset(header, kEndHtmlDigits, static_cast<int>(total));
  PutHeaderOffset(header, kStartFragmentDigits, startFragment);
  PutHeaderOffset(header, kEndFragmentDigits, endFragment);
  return header + leadIn + fragment + leadOut;
}

bool SetClipboardHtml(QMimeData& mime, const QString& htmlRows) {
  const QByteArray document = BuildClipboardHtml(htmlRows);
  if (document.isEmpty()) return false;
  // The first format keeps the offset header. The second starts after it, at the DOCTYPE; the - 1
  // leaves out the array's terminating null, which is not part of the header.
  mime.setData(QString::fromLatin1(kHtmlClipboardMime), document);
  // Programs of this desktop read the HTML itself.
  mime.setData(u"text/html"_s, document.mid(static_cast<qsizetype>(sizeof(kHeader) - 1)));
  return true;
}

bool SetClipboardUnicodeText(QMimeData& mime, const QString& text) {
  mime.setText(text);
  return true;
}

bool SetClipboardCsv(QMimeData& mime, const QString& text) {
  QByteArray bytes;
  // Characters that Shift_JIS lacks are substituted rather than failing the copy, so the CSV can
  // differ from the Unicode text placed beside it.
  ZrEncodeText(text, TZrTextEncoding::ShiftJis, bytes, TZrCodecMode::Replace);
  mime.setData(QString::fromLatin1(kCsvClipboardMime), bytes);
  return true;
}

// The result tells only whether the HTML was placed. When it is too long the function returns
// false, yet the tab text and CSV are still on the clipboard.
bool CopyGridToClipboard(const TAdvStringGrid& grid, bool includeFixed) {
  QString htmlRows, tabText, csvText;
  BuildGridTexts(grid, includeFixed, htmlRows, tabText, csvText);
  auto mime = std::make_unique<QMimeData>();
  const bool placed = SetClipboardHtml(*mime, htmlRows);
  SetClipboardUnicodeText(*mime, tabText);
  SetClipboardCsv(*mime, csvText);
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard == nullptr) return false;
  // The clipboard takes ownership of the data. It is released only here, so the early return above
  // still frees it.
  clipboard->setMimeData(mime.release());
  return placed;
}

bool GridToCsvText(const TAdvStringGrid& grid, bool includeFixed, QString& text) {
  QString htmlRows, tabText, csvText;
  BuildGridTexts(grid, includeFixed, htmlRows, tabText, csvText);
  text = csvText;
  return true;
}

// Replaces the text passed in. It uses the same rows as the clipboard, but a plain document
// without the offset header. The caller has to encode the result to match the charset named in the
// head.
bool GridToHtmlText(const TAdvStringGrid& grid, bool includeFixed, QString& text) {
  QString htmlRows, tabText, csvText;
  BuildGridTexts(grid, includeFixed, htmlRows, tabText, csvText);
  // The file is written in Shift_JIS: its head says so, for a reader in any locale.
  text = u"<html><head><meta charset=\"Shift_JIS\"></head><body><table border=\"1\">"_s + htmlRows +
         u"</table></body></html>"_s;
  return true;
}
