#pragma once
// The tab text of a block of cells, as spreadsheets exchange it on the clipboard: cells
// separated by tabs, rows by CR LF, and a cell holding a tab, a double quote, a carriage return
// or a line feed written inside double quotes with each of its own quotes doubled. The grids
// write and read their clipboard rows only through here.

#include <QList>
#include <QString>
#include <QStringList>

// The cell as one field: enclosed in double quotes, its own doubled, when it holds one of
// `marks`; otherwise as it is.
QString QuotedCell(const QString& cell, const QString& marks);

// The rows as tab text: each cell quoted against tab, double quote, CR and LF, the cells of a
// row joined by tabs, the rows by CR LF. No break follows the last row, unless that row is one
// empty cell: it then ends with CR LF, so that it reads back as a row.
QString TabTextOfRows(const QList<QStringList>& rows);

// The rows of a tab text, each a list of its cells. A field is quoted only when it begins with
// a double quote whose closing quote (a quote not doubled) is followed by a tab, a line break
// or the end of the text: then its text is what lies between, doubled quotes made single, line
// breaks and tabs included. Any other field is read literally up to the next tab or line feed
// (a quote inside it, or an opening quote never closed, stays as it is). A row ends at a line
// feed outside a quoted field, a carriage return right before it belonging to the break; a
// final break adds no row; an empty text has none.
QList<QStringList> RowsOfTabText(const QString& text);

// The number of rows RowsOfTabText reads from the text.
int TabTextRowCount(const QString& text);
