/*
 * Ties one grid to another by signal connections alone, so after FollowGrid returns, changes in
 * the leader drive the follower and nothing flows back.
 */
#include "ZrGridFollower.h"

#include "ZrAdvStringGrid.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

void FollowGrid(TAdvStringGrid* follower, TAdvStringGrid* leader) {
  if (!follower || !leader || follower == leader) return;
  follower->setEnabled(false);
  follower->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  follower->SetDefaultRowHeight(leader->verticalHeader()->defaultSectionSize());
  // The follower is the context object here and below: Qt drops the connection when it is
  // destroyed, so the lambda cannot outlive the pointer it captures.
  QObject::connect(leader->verticalScrollBar(), &QScrollBar::valueChanged, follower,
                   [follower](int value) { follower->verticalScrollBar()->setValue(value); });
  QObject::connect(leader->verticalHeader(), &QHeaderView::sectionResized, follower,
                   [follower](int row, int, int size) {
                     // The leader may have more rows than the follower.
                     if (row < follower->RowCount()) follower->setRowHeight(row, size);
                   });
  QObject::connect(leader, &QTableWidget::currentCellChanged, follower, [follower](int row, int, int, int) {
    // Also stops the -1 that Qt reports when there is no current cell.
    if (row < follower->FixedRows() || row >= follower->RowCount()) return;
    // Handlers connected to the follower's own signals do not run for this move.
    const QSignalBlocker block(follower);
    follower->setCurrentCell(row, std::max(follower->FixedCols(), 0));
  });
}
