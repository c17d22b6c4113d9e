#include "ZrTabText.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The end of a row or of the text: at a line feed, or a carriage return before one or at the
// end of the text.
bool AtRowEnd(const QString& text, qsizetype i) {
  if (i >= text.size()) return true;
  if (text[i] == u'\n') return true;
  return text[i] == u'\r' && (i + 1 == text.size() || text[i + 1] == u'\n');
}

// Past the line break at i (a CR LF, a bare LF or a final CR).
qsizetype PastRowEnd(const QString& text, qsizetype i) {
  return i + (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n' ? 2 : 1);
}

// A quoted field starting at `start` (a double quote): true with its text and the position just
// past the closing quote when that quote is followed by a tab, a line break or the end.
bool ReadQuotedField(const QString& text, qsizetype start, QString& field, qsizetype& end) {
  QString value;
  for (qsizetype i = start + 1; i < text.size(); ++i) {
    if (text[i] != u'"') {
      value += text[i];
      continue;
    }
    if (i + 1 < text.size() && text[i + 1] == u'"') {
      value += u'"';
      ++i;
      continue;
    }
    // The closing quote: the field is quoted only when a separator follows it.
    if (i + 1 < text.size() && text[i + 1] != u'\t' && !AtRowEnd(text, i + 1)) return false;
    field = value;
    end = i + 1;
    return true;
  }
  return false;  // never closed
}

}  // namespace

QString QuotedCell(const QString& cell, const QString& marks) {
  bool quote = false;
  for (const QChar ch : cell)
    if (marks.contains(ch)) {
      quote = true;
      break;
    }
  if (!quote) return cell;
  QString doubled = cell;
  doubled.replace(u'"', u"\"\""_s);
  return u'"' + doubled + u'"';
}

QString TabTextOfRows(const QList<QStringList>& rows) {
  static const QString marks = u"\t\"\r\n"_s;
  QStringList lines;
  lines.reserve(rows.size());
  for (const QStringList& row : rows) {
    QStringList cells;
    cells.reserve(row.size());
    for (const QString& cell : row) cells << QuotedCell(cell, marks);
    lines << cells.join(u'\t');
  }
  // A last row of one empty cell would otherwise write nothing a reader can tell from no row:
  // a final break keeps it (the reader drops a final break, so every other text ends without).
  const bool lastRowOneEmptyCell = !rows.isEmpty() && rows.last().size() == 1 && rows.last().first().isEmpty();
  return lines.join(u"\r\n"_s) + (lastRowOneEmptyCell ? u"\r\n"_s : QString());
}

QList<QStringList> RowsOfTabText(const QString& text) {
  QList<QStringList> rows;
  if (text.isEmpty()) return rows;
  QStringList row;
  qsizetype i = 0;
  while (true) {
    QString field;
    qsizetype end = i;
    if (!(i < text.size() && text[i] == u'"' && ReadQuotedField(text, i, field, end))) {
      // A literal field: up to the next tab or line feed; a carriage return before the feed
      // belongs to the break.
      end = i;
      while (end < text.size() && text[end] != u'\t' && text[end] != u'\n') ++end;
      field = text.mid(i, end - i);
      if ((end == text.size() || text[end] == u'\n') && field.endsWith(u'\r')) {
        field.chop(1);
        --end;
      }
    }
    row << field;
    if (end >= text.size()) {
      rows << row;
      break;
    }
    if (text[end] == u'\t') {
      i = end + 1;
      continue;
    }
    // A line break ends the row; one at the very end adds no row after it.
    rows << row;
    row.clear();
    i = PastRowEnd(text, end);
    if (i >= text.size()) break;
  }
  return rows;
}

int TabTextRowCount(const QString& text) { return static_cast<int>(RowsOfTabText(text).size()); }
