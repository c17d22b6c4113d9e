#pragma once
// A sheet grid's cells as three texts made in one walk (HTML table rows, tab-separated text and
// CSV), handed to the clipboard together or given back as a CSV text or a small HTML document
// for a file. Merged cells become spanning HTML cells; every line of the tab text and the CSV
// keeps one field per visited column, a covered cell giving an empty field.
//
// Cell texts are trimmed of code units up to U+0020 at both ends (the ideographic space
// stays). The clipboard takes one QMimeData per copy: the HTML clipboard document under
// kHtmlClipboardMime, its HTML from StartHTML on as "text/html", the tab text as "text/plain"
// and the CSV in CP932 under kCsvClipboardMime.

#include <QByteArray>
#include <QString>

class QMimeData;
class TAdvStringGrid;

inline constexpr char kHtmlClipboardMime[] = "application/x-qt-windows-mime;value=\"HTML Format\"";
inline constexpr char kCsvClipboardMime[] = "application/x-qt-windows-mime;value=\"CSV\"";
// The header's offsets are eight digits: a document this long or longer is not placed.
inline constexpr qsizetype kClipboardHtmlLimit = 100000000;

// The three texts of the walk, appended to; with includeFixed false the fixed rows and columns
// are left out. Always true.
bool BuildGridTexts(const TAdvStringGrid& grid, bool includeFixed, QString& htmlRows, QString& tabText,
                    QString& csvText);

// The cell text without code units up to U+0020 at either end.
QString TrimGridCellText(const QString& text);
QString EscapeHtmlCellText(const QString& text);
// Quoted, inner quotes doubled, when the trimmed text holds a line feed; else the trimmed text.
QString MakeTabTextField(const QString& text);
QString MakeCsvField(const QString& text);
QString QuoteCsvField(const QString& text);

// Writes value as eight decimal digits at the 0-based byte position of the header.
void PutHeaderOffset(QByteArray& header, int position, int value);
// The HTML clipboard document (UTF-8) around the rows; empty when it would reach `limit` bytes.
QByteArray BuildClipboardHtml(const QString& htmlRows, qsizetype limit = kClipboardHtmlLimit);

// Each puts one format into the mime data; false when it was not placed.
bool SetClipboardHtml(QMimeData& mime, const QString& htmlRows);
bool SetClipboardUnicodeText(QMimeData& mime, const QString& text);
bool SetClipboardCsv(QMimeData& mime, const QString& text);

// Replaces the clipboard's contents with the three formats; with a document too large for the
// HTML header only the tab text and the CSV go, and the result is false.
bool CopyGridToClipboard(const TAdvStringGrid& grid, bool includeFixed);
// The CSV text of the walk. Always true.
bool GridToCsvText(const TAdvStringGrid& grid, bool includeFixed, QString& text);
// "<html><body><table border="1">", the rows and "</table></body></html>". Always true.
bool GridToHtmlText(const TAdvStringGrid& grid, bool includeFixed, QString& text);
