#pragma once
// A saved table read back outside our code: the CSV file through iconv and python3's csv
// module, the HTML file through python3's html.parser (merged cells as spans), and the output
// of a tool such as pdftotext; and both files checked against the grid's non-fixed cells.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QString>
#include <QStringList>

#include "ZrAdvStringGrid.h"

using namespace Qt::Literals::StringLiterals;

// The CSV file as iconv and python3's csv module read it.
inline constexpr char kReadCsv[] =
    "iconv -f CP932 -t UTF-8 \"$1\" | python3 -c 'import csv, json, sys; "
    "print(json.dumps(list(csv.reader(sys.stdin))))'";
// The HTML file as python3's html.parser rebuilds it: one row of texts per table row, each cell
// put at its first free column, the places a span covers holding null.
inline constexpr char kReadHtml[] = R"(python3 - "$1" <<'PY'
import html.parser, json, sys
class Table(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(); self.rows = []; self.taken = {}; self.cell = None
    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if tag == 'tr': self.rows.append({}); self.col = 0
        if tag == 'td':
            r = len(self.rows) - 1
            while (r, self.col) in self.taken: self.col += 1
            w, h = int(a.get('colspan', 1)), int(a.get('rowspan', 1))
            for dr in range(h):
                for dc in range(w): self.taken[(r + dr, self.col + dc)] = (dr, dc) == (0, 0)
            self.cell = (r, self.col); self.rows[r][self.col] = ''; self.col += w
    def handle_endtag(self, tag):
        if tag == 'td': self.cell = None
    def handle_data(self, data):
        if self.cell: self.rows[self.cell[0]][self.cell[1]] += data
t = Table(); t.feed(open(sys.argv[1], encoding='cp932').read())
width = max([c + 1 for (r, c) in t.taken] or [0])
out = [[(row.get(c) if (i, c) in t.taken and t.taken[(i, c)] else None) for c in range(width)] for i, row in enumerate(t.rows)]
print(json.dumps(out))
PY
)";

inline QJsonArray ReadBack(const char* script, const QString& path) {
  QProcess process;
  process.start(u"sh"_s, {u"-c"_s, QString::fromUtf8(script), u"sh"_s, path});
  EXPECT_TRUE(process.waitForFinished(20000));
  EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  return QJsonDocument::fromJson(process.readAllStandardOutput()).array();
}

inline QString RunTool(const QString& program, const QStringList& args) {
  QProcess process;
  process.start(program, args);
  EXPECT_TRUE(process.waitForFinished(20000));
  return QString::fromUtf8(process.readAllStandardOutput());
}


// The CSV and HTML files of a grid, as ReadBack gives them, hold its non-fixed cells: a cell
// covered by a merge is an empty CSV field and a place of the HTML table that a span covers.
inline void ExpectTableFilesHoldTheGrid(const TAdvStringGrid& grid, const QJsonArray& csv, const QJsonArray& html) {
  ASSERT_EQ(csv.size(), grid.RowCount() - 1);
  ASSERT_EQ(html.size(), grid.RowCount() - 1);
  for (int r = 1; r < grid.RowCount(); ++r) {
    const QJsonArray csvRow = csv[r - 1].toArray();
    const QJsonArray htmlRow = html[r - 1].toArray();
    ASSERT_EQ(csvRow.size(), grid.ColCount() - 1) << "row " << r;
    ASSERT_EQ(htmlRow.size(), grid.ColCount() - 1) << "row " << r;
    for (int c = 1; c < grid.ColCount(); ++c) {
      const bool covered = grid.IsMergedCell(c, r) && !grid.IsBaseCell(c, r);
      const QString text = covered ? QString() : grid.Cells(c, r);
      EXPECT_EQ(csvRow[c - 1].toString(), text) << "csv (" << c << ", " << r << ")";
      if (covered)
        EXPECT_TRUE(htmlRow[c - 1].isNull()) << "html (" << c << ", " << r << ")";
      else
        EXPECT_EQ(htmlRow[c - 1].toString(), text) << "html (" << c << ", " << r << ")";
    }
  }
}
