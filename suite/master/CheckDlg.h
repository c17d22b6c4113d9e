#pragma once
// "チェック結果": the findings of the whole-log data check, one row each, the errors first and
// then the warnings of the process-wide lists. A modeless window, at most one per process; a
// further check refills it. The list can be copied to the clipboard and saved as CSV.

#include "ZrAdvStringGrid.h"
#include "ZrFileDialogs.h"

#include <QByteArray>
#include <QDialog>
#include <QPointer>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;

class TCheckDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TCheckDialog(QWidget* owner = nullptr);

  QMenuBar* MainMenu;
  QMenu* mmMenu;  // "メニュー(&M)"
  QAction* mmCopy;
  QAction* mmSaveAs;
  QAction* mmSep1;
  QAction* mmExit;
  // Column 0 the running number, then "項目", "データ" and "内容"; row 0 the header.
  TAdvStringGrid* ErrorSheet;
  TSaveDialog SaveCsvDialog;

  // Fills the rows from the error and warning lists as they are now; the header, the column
  // widths and the menu stay as they are.
  void FillCheckResults();

  // When the window closes (close box, "閉じる" or Esc): the process-wide reference is cleared
  // and the window is freed.
  void FormClose();
  // The modal window that owned the list has ended: the list goes on with the main form.
  void OwnerFinished();
  void mmExitClick();
  void mmCopyClick();
  void mmSaveAsClick();
  void ErrorSheetGetCellColor(QObject* sender, int row, int col, QBrush& brush, TGridCellFont& font);
};

// The open check window, null while none is open.
extern QPointer<TCheckDialog> CheckDialog;

// Opens the window (or takes the open one), fills it from the lists and brings it to the front.
// Its owner is the modal window running, when one is (so that it is in front of it and takes
// input), else the main form.
void ShowCheckDialog();

// The whole grid, its header row and number column included, as the clipboard takes it: cells
// separated by tabs, rows by CR LF; a cell holding a tab, a double quote or a line break is
// enclosed in double quotes with its own double quotes doubled.
QString CheckSheetClipboardText(const TAdvStringGrid& grid);
// The whole grid as a CSV file's bytes: UTF-8 with a byte-order mark, every line ended by
// CR LF, cells separated by commas; a cell holding a comma, a double quote, CR or LF is
// enclosed in double quotes with its own double quotes doubled.
QByteArray CheckSheetCsvBytes(const TAdvStringGrid& grid);
