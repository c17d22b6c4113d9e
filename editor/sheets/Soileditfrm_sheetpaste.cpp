#include "Soileditfrm_sheetpaste.h"

#include "Cellvalidate.h"
#include "Varenadvstringgrid_common.h"
#include "ZrAdvStringGrid.h"
#include "ZrMessage.h"

#include <QObject>
#include <QPoint>
#include <QRegularExpression>

#include <set>
#include <vector>

using namespace Qt::Literals::StringLiterals;

bool EditorTakesText(const TAdvStringGrid& grid, int col, int row, const QString& text) {
  static const QRegularExpression digits(u"^[0-9]*$"_s);
  static const QRegularExpression whole(u"^-?[0-9]*$"_s);
  static const QRegularExpression positive(u"^[0-9]*\\.?[0-9]*$"_s);
  static const QRegularExpression number(u"^[+-]?[0-9]*\\.?[0-9]*$"_s);
  switch (grid.EditorTypeOf(col, row)) {
    case edPositiveNumeric: return digits.match(text).hasMatch();
    case edNumeric: return whole.match(text).hasMatch();
    case edPositiveFloat: return positive.match(text).hasMatch();
    case edFloat: return number.match(text).hasMatch();
    case edValidChars:
      for (const QChar c : text)
        if (!grid.ValidChars.contains(c)) return false;
      return true;
    default: return true;
  }
}

namespace {

// The grid's pasted-cell rule, held as a child of the grid so that it goes with it.
class TPastedCellRuleHolder : public QObject {
 public:
  TPastedCellRuleHolder(QObject* grid, TPastedCellRule rule) : QObject(grid), Rule(std::move(rule)) {
    setObjectName(Name());
  }
  static QString Name() { return u"PastedCellRule"_s; }
  TPastedCellRule Rule;
};

TPastedCellRuleHolder* RuleHolder(const TAdvStringGrid* grid) {
  return dynamic_cast<TPastedCellRuleHolder*>(
      grid->findChild<QObject*>(TPastedCellRuleHolder::Name(), Qt::FindDirectChildrenOnly));
}

}  // namespace

void SetPastedCellRule(TAdvStringGrid* grid, TPastedCellRule rule) {
  if (!grid) return;
  delete RuleHolder(grid);
  if (rule) new TPastedCellRuleHolder(grid, std::move(rule));
}

TPastedCellRule PastedDepthRule(std::function<bool(int col)> isDepth) {
  return [isDepth = std::move(isDepth)](int col, int, QString& text, const QString& previous) {
    return !isDepth(col) || ValidateDepthText(text, previous, false);
  };
}

TAdvStringGrid* PasteSelectionChecked(TVarenAdvStringGridCommon& common, QObject* control,
                                      const TPasteLeftOutText& leftOut) {
  TAdvStringGrid* grid = GetGridOfControl(control);
  if (!grid || grid->EditMode()) return common.PasteSelection(control);
  // The paste writes from the selection's top left corner on: what those cells held is kept to
  // give back to a refused one.
  const TGridRect s = grid->Selection();
  const int rowsBefore = grid->RowCount();
  const int colsBefore = grid->ColCount();
  std::vector<QString> before;
  for (int r = s.Top; r < rowsBefore; ++r)
    for (int c = s.Left; c < colsBefore; ++c) before.push_back(grid->Cells(c, r));
  const auto was = [&](int c, int r) {
    if (r < s.Top || c < s.Left || r >= rowsBefore || c >= colsBefore) return QString();
    return before[static_cast<std::size_t>((r - s.Top) * (colsBefore - s.Left) + (c - s.Left))];
  };
  const TPastedCellRuleHolder* holder = RuleHolder(grid);
  const TPastedCellRule rule = holder ? holder->Rule : TPastedCellRule();
  std::vector<QPoint> refused;
  std::set<int> coveredLines;  // lines that reached a cell a merged block covers
  int blockHeight = 0;
  const auto sheetHandler = grid->OnClipboardPasteDone;
  grid->OnClipboardPasteDone = [&](QObject* sender, const TGridRect& pasted) {
    for (int r = pasted.Top; r <= pasted.Bottom; ++r)
      for (int c = pasted.Left; c <= pasted.Right; ++c) {
        const QString now = grid->Cells(c, r);
        if (now == was(c, r)) continue;
        // No text enters a cell that a merged block covers (its base cell shows the block).
        if (grid->IsMergedCell(c, r) && !grid->IsBaseCell(c, r)) {
          grid->SetCells(c, r, was(c, r));
          coveredLines.insert(r);
          continue;
        }
        QString taken = now;
        if (EditorTakesText(*grid, c, r, now) && (!rule || rule(c, r, taken, was(c, r)))) {
          if (taken != now) grid->SetCells(c, r, taken);
          continue;
        }
        grid->SetCells(c, r, was(c, r));
        refused.emplace_back(c, r);
      }
    blockHeight = pasted.Bottom - pasted.Top + 1;
    if (sheetHandler) sheetHandler(sender, pasted);
  };
  const int lines = ClipboardLineCount();
  common.PasteSelection(control);
  grid->OnClipboardPasteDone = sheetHandler;
  // A grid that cannot grow leaves the lines below its last row out: the user is told how many.
  // A line that met a covered cell found no place either: then the count is in lines.
  const int fitted = grid->RowCount() - s.Top;
  const int below = blockHeight > 0 && lines > fitted ? lines - fitted : 0;
  if (!coveredLines.empty())
    ShowPlatformMessage(u"貼り付けた %1 行のうち %2 行は入りませんでした"_s.arg(lines).arg(
                            below + static_cast<int>(coveredLines.size())),
                        QString(), TZrMsgButtons::Ok, TZrMsgIcon::Warning);
  else if (below > 0)
    ShowPlatformMessage(leftOut ? leftOut(s.Top, lines, grid->RowCount())
                                : u"貼り付けた %1 行のうち %2 行は入りませんでした"_s.arg(lines).arg(below),
                        QString(), TZrMsgButtons::Ok, TZrMsgIcon::Warning);
  // Where the block was repeated down the selection, its refused cells keep their own texts.
  for (const QPoint& cell : refused)
    for (int r = cell.y() + blockHeight; blockHeight > 0 && r <= s.Bottom && r < grid->RowCount(); r += blockHeight)
      if (grid->Cells(cell.x(), r) != was(cell.x(), r)) grid->SetCells(cell.x(), r, was(cell.x(), r));
  return grid;
}
