#pragma once
// The sheet grid of the suite: a string grid over QTableWidget with the index space, events,
// clipboard and in-place editors that the editing sheets expect.
//
// Index space: fixed rows and columns are ordinary cells inside the grid (row 0 is the first
// fixed row); the Qt headers are hidden. Cells are addressed column first, Cells(col, row).
// The fixed rows and the left fixed columns stay in view while the grid scrolls: frozen views
// over the same model show them on top of the cell area. Coordinates of mouse events,
// MouseToCell and CellRect are those of the cell area (the viewport) as the user sees it.
// Colours are 0x00BBGGRR values.

#include <QAbstractButton>
#include <QComboBox>
#include <QFrame>
#include <QList>
#include <QToolButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTableWidget>

class QPainter;

#include <cstdint>
#include <functional>
#include <vector>

class TAdvStringGrid;
class QMimeData;

// A rectangle of cells, both corners included.
struct TGridRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  bool operator==(const TGridRect&) const = default;
};

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TVAlignment { vtaTop, vtaCenter, vtaBottom };
// edPositiveFloat: a text editor that takes only digits and one decimal point;
// edPositiveNumeric: one that takes only digits; edValidChars: one that takes only the
// grid's ValidChars. A drop-down list editor on a cell that holds a check box never opens over
// it: the cell's click and Space flip the box as an edCheckBox cell's do.
enum TEditorType : int {
  edNormal,
  edComboList,
  edComboEdit,
  edNone,
  edColorPickerDropDown,
  edCheckBox,
  edPositiveFloat,
  edPositiveNumeric,
  edValidChars,
  // A number: digits, one point and a leading sign.
  edFloat,
  // A whole number: digits with a leading "-" ("-" alone too).
  edNumeric,
};
// How the colour picker lets a colour be chosen: only the listed colours (csDiscrete), or the
// listed ones and any other through the colour dialog (csContinuous).
enum TColorSelectionStyle { csContinuous, csDiscrete };

// The gray that marks a comment when no colour is given.
inline constexpr std::uint32_t kGridCommentGray = 0x808080;

// A 0x00BBGGRR colour as a QColor.
QColor GridColorToQColor(std::uint32_t color);

// The font a cell is painted with, and its text colour (invalid: the style's text colour).
// OnGetCellColor handlers written for a plain QFont still bind.
struct TGridCellFont : QFont {
  QColor Color;
};

// The in-place drop-down editor of a grid cell. Its parent chain leads to its grid.
class TGridCombo : public QComboBox {
  Q_OBJECT
 public:
  explicit TGridCombo(TAdvStringGrid* grid, QWidget* parent);
  TAdvStringGrid* Grid() const { return FGrid; }
  // True while the editor is visible in its cell.
  bool Showing() const { return isVisible(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TAdvStringGrid* FGrid;
  bool FListEnter = false;
};

// The in-place text editor of a grid cell.
class TGridInplaceEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit TGridInplaceEdit(TAdvStringGrid* grid, QWidget* parent);
  TAdvStringGrid* Grid() const { return FGrid; }

 private:
  TAdvStringGrid* FGrid;
};

// The in-place editor of a cell whose text may hold line breaks (the grid opens it while
// Navigation.AllowCtrlEnter is set): Ctrl+Enter breaks the line, the editor grows down with
// its lines. Its text has CR LF line breaks, as the sheets keep them.
class TGridInplaceMemo : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit TGridInplaceMemo(TAdvStringGrid* grid, QWidget* parent);
  TAdvStringGrid* Grid() const { return FGrid; }
  QString Text() const;
  void SetText(const QString& text);
  void InsertLineBreak();
  // Places the editor on its cell; it reaches further down when its lines need it.
  void PlaceOnCell(const QRect& cell);

 private:
  void FitHeight();
  TAdvStringGrid* FGrid;
  int FCellHeight = 0;
};

// The colour selector of the grid's colour-picker drop-down: the colours offered, laid out in
// rows of Columns from the first.
struct TGridColorSelector {
  int Columns = 8;
  QList<std::int32_t> Colors;  // TColor values (0x00BBGGRR)
  TColorSelectionStyle SelectionStyle = csContinuous;

  void Clear() { Colors.clear(); }
  void Add(std::int32_t color) { Colors.append(color); }
};

// The pop-up of the colour picker: one swatch per colour of the selector, the colour as its
// background, Columns swatches a row; with the continuous style a button for any other colour.
class TGridColorPopup : public QFrame {
  Q_OBJECT
 public:
  TGridColorPopup(const TGridColorSelector& selector, QWidget* parent);
  // The swatch of colour index i (tests and screenshots).
  QAbstractButton* Swatch(int i) const { return FSwatches.value(i); }
  QAbstractButton* OtherButton() const { return FOther; }
 signals:
  void ColorChosen(std::int32_t color);

 private:
  QList<QAbstractButton*> FSwatches;
  QAbstractButton* FOther = nullptr;
};

// The in-place colour-picker editor of a cell: a button in the cell's colour that drops the
// pop-up down; a chosen colour becomes the editor's colour and is written to the cell.
class TGridColorPickerDropDown : public QToolButton {
  Q_OBJECT
 public:
  explicit TGridColorPickerDropDown(TAdvStringGrid* grid, QWidget* parent);
  TAdvStringGrid* Grid() const { return FGrid; }
  std::int32_t Color() const { return FColor; }
  void SetColor(std::int32_t color);
  // Builds and shows the pop-up below the editor (kept until a colour is chosen or it closes).
  TGridColorPopup* DropDown();
  TGridColorPopup* Popup() const { return FPopup.data(); }
 signals:
  void ColorSelected(std::int32_t color);

 private:
  TAdvStringGrid* FGrid;
  std::int32_t FColor = 0xFFFFFF;
  QPointer<TGridColorPopup> FPopup;
};

struct TGridNavigation {
  bool AppendOnArrowDown = false;  // Down on the last row (and the sheets' Enter/Tab) appends a row
  bool AllowCtrlEnter = false;     // Ctrl+Enter while editing breaks the line in the cell's text
  bool AlwaysEdit = false;         // the cell editor opens as soon as a cell becomes current
  bool AllowClipboardRowGrow = false;  // a paste reaching below the last row appends rows
  bool AllowClipboardColGrow = false;  // a paste reaching past the last column appends columns
  bool AutoComboSelect = false;  // typing into a drop-down cell selects the first item that begins with the text
};

struct TGridMouseActions {
  bool RowSelect = false;        // a click on a fixed column selects the whole row
  bool DirectComboDrop = false;  // a drop-down cell opens its list at once
  bool DirectEdit = false;       // a click on the current cell opens its editor
  bool EditOnDblClickOnly = false;  // only a double click opens the editor (DirectEdit ignored)
  bool AllSelect = false;        // a click on the corner cell selects every data cell
};

// Sizing by the mouse: dragging the border between two cells of a fixed row resizes the column
// on its left (Cols), between two cells of a fixed column the row above it (Rows). The cursor
// shows the split arrows over such a border.
struct TGridSizing {
  bool Cols = false;
  bool Rows = false;
};

class TAdvStringGrid : public QTableWidget {
  Q_OBJECT
 public:
  explicit TAdvStringGrid(QWidget* parent = nullptr);
  ~TAdvStringGrid() override;

  // --- size and index space ---
  int RowCount() const { return rowCount(); }
  int ColCount() const { return columnCount(); }
  // At least FixedRows + 1, or FixedRows while AllowNoDataRows is set: a grid of its fixed rows
  // alone has no current cell and nothing selected, and its selection's text is empty.
  void SetRowCount(int count);
  void SetColCount(int count);  // at least FixedCols + FixedRightCols + 1
  int FixedRows() const { return FFixedRows; }
  int FixedCols() const { return FFixedCols; }
  int FixedRightCols() const { return FFixedRightCols; }
  void SetFixedRows(int count);
  void SetFixedCols(int count);
  void SetFixedRightCols(int count);
  bool IsFixedArea(int col, int row) const;  // a fixed row or column (not OnIsFixedCell)
  // Fixed by position or by OnIsFixedCell.
  bool IsCellFixed(int col, int row) const;
  void SetColWidth(int col, int width) { setColumnWidth(col, width); }
  void SetDefaultRowHeight(int height);
  // Each non-fixed column as wide as its widest text in the grid's font plus the cell's own
  // text margin, without further padding; a column without text keeps its width.
  void AutoSizeColumns();
  // The room a cell leaves beside its text, both sides and the grid line together.
  int CellTextMargin() const;
  // Each row (the fixed rows only with fixedRows) as high as its cell of most lines in the
  // grid's font needs, plus padding; a row of one line keeps the default row height.
  void AutoSizeRows(bool fixedRows, int padding);
  // The same for one row.
  void AutoSizeRow(int row, int padding);

  // --- cells ---
  QString Cells(int col, int row) const;
  void SetCells(int col, int row, const QString& text);
  // The text the cell shows: the cell's number through the pattern of OnGetFloatFormat and
  // FloatFormatter, else the cell text itself (also for a text that is no number).
  QString DisplayText(int col, int row) const;
  // Empties the text of every cell outside the fixed rows and columns.
  void ClearNormalCells();
  // Empties the text of the non-fixed columns of `count` rows from `row`.
  void ClearNormalRows(int row, int count);
  // Many cell writes at once: between BeginUpdate and the matching EndUpdate the cells tell
  // the view nothing; EndUpdate repaints them all. Only texts and comments may change in between.
  void BeginUpdate();
  void EndUpdate();

  // --- current cell and selection (the current cell is always a cell outside the fixed area) ---
  int Col() const;
  int Row() const;
  void SetCol(int col);
  void SetRow(int row);
  void SetColRow(int col, int row);
  int LeftCol() const;
  void SetLeftCol(int col);
  TGridRect Selection() const;
  // Whether the rectangle takes whole rows: every column right of the fixed ones.
  bool SpansWholeRows(const TGridRect& rect) const { return rect.Left == FixedCols() && rect.Right == ColCount() - 1; }
  void SetSelection(const TGridRect& rect);
  void SelectRows(int row, int count);
  // The cell under (x, y) of the cell area; -1, -1 outside the cells.
  void MouseToCell(int x, int y, int& col, int& row) const;
  // The cell's rectangle in the cell area, where it shows (fixed cells do not scroll away).
  QRect CellRect(int col, int row) const;
  // Width of the left fixed columns and height of the fixed rows, in pixels.
  int FixedWidth() const;
  int FixedHeight() const;

  // --- rows ---
  void InsertRows(int row, int count, bool updateCellControls = true);
  void RemoveRows(int row, int count);

  // --- editing ---
  bool EditMode() const;
  void SetEditMode(bool edit);
  void HideInplaceEdit();  // commits the editor's text and closes it
  // Commits the editor's text through the cell's check (OnCellValidate) and closes it; false
  // when the check refused the text (the cell keeps its earlier value). True without an editor.
  bool CommitInplaceEdit();
  void CancelInplaceEdit();  // closes the editor and drops what was typed
  // True while OnKeyDown runs for the key that has just committed and closed the in-place editor
  // (Enter, Tab, Up or Down): a sheet can so tell a cell left with its text unchanged, which the
  // cell's check never sees, from a cell the key only passes.
  bool KeyClosedEditor() const { return FKeyClosedEditor; }
  QWidget* InplaceEditor() const { return FEditor.data(); }
  // The shared drop-down editor's items (the form fills them before the list shows).
  // The colour-picker drop-down's colours and selection style.
  TGridColorSelector& ColorSelector() { return FColorSelector; }
  const TGridColorSelector& ColorSelector() const { return FColorSelector; }
  // The colour of a colour-picker cell, held as the cell's background (white when none).
  std::int32_t CellColor(int col, int row) const;
  void SetCellColor(int col, int row, std::int32_t color);
  QStringList& ComboItems() { return FComboItems; }
  const QStringList& ComboItems() const { return FComboItems; }
  TEditorType EditorTypeOf(int col, int row) const;
  // Position of the cell's text among the drop-down items of the cell; -1 when the cell has
  // no drop-down editor or its text is not among them.
  int ComboIndex(int col, int row) const;

  // --- read-only row lists ---
  // On: one whole row is selected at a time, no cell takes input (the editor type of every
  // cell is edNone). Off: the ordinary cell selection and editing.
  void SetRowSelectReadOnly(bool on);
  bool RowSelectReadOnly() const { return FRowSelectReadOnly; }

  // --- cell check boxes ---
  // A check box in the cell (its text stays). A click or Space on a cell whose editor type is
  // edCheckBox asks OnCheckBoxCanToggle, flips it and tells OnCheckBoxChange, then
  // OnCheckBoxClick; setting the state from code tells nothing. A cell that OnIsFixedCell
  // calls fixed takes no editor, so its check box never flips.
  void AddCheckBox(int col, int row, bool state);
  void RemoveCheckBox(int col, int row);
  bool HasCheckBox(int col, int row) const;
  // The state of the cell's check box; false when the cell has none.
  bool GetCheckBoxState(int col, int row, bool& state) const;
  // Sets the state of an existing check box; false when the cell has none.
  bool SetCheckBoxState(int col, int row, bool state);

  // --- clipboard (tab-separated columns, CR LF between rows, a cell with a tab, quote or line
  // break in double quotes: ZrTabText) ---
  void CopySelectionToClipboard();
  void CutSelectionToClipboard();
  // Pastes at the selection's top-left cell; what does not fit is left out.
  void PasteSelectionFromClipboard();
  QString SelectionAsText() const;
  // Pastes text at (col, row), clipped to the grid; the rectangle pasted, or none when
  // nothing was written. Each row of the text is a row of cells; a pasted cell text with line
  // breaks keeps them as CR LF where the cell takes them (OnCellTakesLineBreaks) and loses them
  // elsewhere, as typing does.
  bool PasteText(const QString& text, int col, int row, TGridRect& pasted);
  // The same for rows of cells (as RowsOfTabText reads them).
  bool PasteRows(const QList<QStringList>& rows, int col, int row, TGridRect& pasted);

  // --- find and replace over the non-fixed cells, column by column, each top to bottom ---
  // The first cell after (col, row) in that order (backward: before it, both orders reversed)
  // whose shown text contains `text`, both in upper case; from (-1, -1) the search starts at the
  // first cell (backward: the last) and includes it. No wrap-around. With autoGoTo the match
  // becomes the current cell, scrolled into view. (-1, -1) when nothing matches.
  QPoint FindText(int col, int row, const QString& text, bool backward, bool autoGoTo = true);
  // Replaces every occurrence of `text`, without regard to case, by `replacement` in each cell
  // that FindText visits from (-1, -1) forward; each cell once. The number of cells changed.
  int ReplaceText(const QString& text, const QString& replacement, bool autoGoTo = true);
  // --- comments and merged cells ---
  void AddComment(int col, int row, const QString& comment, std::uint32_t color = kGridCommentGray);
  void RemoveComment(int col, int row);
  bool IsComment(int col, int row, QString& comment) const;
  // The comment colour, true when the cell has a comment (otherwise color is the gray).
  bool CommentColor(int col, int row, std::uint32_t& color) const;
  void MergeCells(int col, int row, int spanCols, int spanRows);
  void SplitCells(int col, int row);
  void SplitAllCells();
  bool IsMergedCell(int col, int row) const;
  bool IsBaseCell(int col, int row) const;  // merged and the block's top-left cell
  // The base cell of the block that holds (col, row); false when the cell is not merged.
  bool BaseCell(int col, int row, int& baseCol, int& baseRow) const;
  // Extra columns and rows of a merged block's base cell (0 for other cells).
  int CellSpanX(int col, int row) const;
  int CellSpanY(int col, int row) const;

  // --- the component's settings ---
  TGridNavigation Navigation;
  TGridMouseActions MouseActions;
  TGridSizing Sizing;
  // SetRowCount may leave the fixed rows alone (the lists that show an empty result).
  bool AllowNoDataRows = false;
  // Text colour of the fixed rows and columns (invalid: the style's), before OnGetCellColor.
  QColor FixedFontColor;
  // The current cell's text, and its in-place editor's, in bold (before OnGetCellColor).
  bool ActiveCellBold = false;
  // After an accepted edit, the edited row alone is refit as AutoSizeRow does (padding 0).
  bool AutoSizeEditedRow = false;
  std::intptr_t Tag = 0;
  // The characters an edValidChars editor takes (typed or pasted); others are refused.
  QString ValidChars;
  // The number pattern formatter of OnGetFloatFormat (pattern, value) -> text, handed over once
  // by whoever owns the grid; without one, numbers show as their cell text.
  std::function<QString(const QString& pattern, double value)> FloatFormatter;

  // --- events ---
  std::function<void(QObject* sender, int row, int col, bool& isFixed)> OnIsFixedCell;
  std::function<void(QObject* sender, int newRowCount)> OnAutoAddRow;
  std::function<void(QObject* sender, int row, int col, TAlignment& hAlign, TVAlignment& vAlign)>
      OnGetAlignment;
  std::function<void(QObject* sender, int row, int col, QBrush& brush, TGridCellFont& font)> OnGetCellColor;
  // After OnGetCellColor: the cell's background as a gradient, each colour starting as the
  // brush's (TColor values). Top half color to colorTo, bottom half colorMirror to
  // colorMirrorTo; four equal colours paint the cell flat.
  std::function<void(QObject* sender, int row, int col, std::int32_t& color, std::int32_t& colorTo,
                     std::int32_t& colorMirror, std::int32_t& colorMirrorTo)>
      OnGetCellGradient;
  // After a cell is painted, with its rectangle and whether it is selected, the current cell or
  // fixed; the painter draws over the cell.
  std::function<void(QObject* sender, int col, int row, const QRect& rect, bool selected, bool focused, bool fixed,
                     QPainter& painter)>
      OnDrawCell;
  std::function<void(QObject* sender, int col, int row, bool& canSelect)> OnSelectCell;
  // When an edit is accepted, before the text reaches the cell (value may be changed).
  std::function<void(QObject* sender, int col, int row, QString& value, bool& valid)> OnCellValidate;
  std::function<void(QObject* sender, int col, int row, TEditorType& editor)> OnGetEditorType;
  // Whether the cell shows its text as a number and by which pattern ("00000000"). Display only:
  // the cell text stays the plain number.
  std::function<void(QObject* sender, int col, int row, bool& isFloat, QString& floatFormat)> OnGetFloatFormat;
  // The tool tip of the cell under the mouse (a cell's comment goes first); empty: none.
  std::function<void(QObject* sender, int col, int row, QString& hintText)> OnGridHint;
  // Before the drop-down editor shows (the form sets ComboItems here).
  std::function<void(QObject* sender, int col, int row)> OnGetEditorProp;
  std::function<void(QObject* sender)> OnEnter;
  std::function<void(QObject* sender)> OnExit;
  std::function<void(QObject* sender, int& key, Qt::KeyboardModifiers shift)> OnKeyDown;
  std::function<void(QObject* sender, QChar& key)> OnKeyPress;
  std::function<void(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                     int y)>
      OnMouseDown;
  std::function<void(QObject* sender, Qt::KeyboardModifiers shift, int x, int y)> OnMouseMove;
  std::function<void(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                     int y)>
      OnMouseUp;
  std::function<void(QObject* sender, const TGridRect& pasted)> OnClipboardPasteDone;
  // Whether the cell keeps the line breaks of a pasted cell text (a quoted field of the
  // clipboard); without a handler the cells of a grid with Navigation.AllowCtrlEnter do.
  std::function<bool(int col, int row)> OnCellTakesLineBreaks;
  // After the selection was copied (also by a cut), with the copied cells.
  std::function<void(QObject* sender, const TGridRect& copied)> OnClipboardCopyDone;
  // While the selection is copied (a cut too, before it empties the cells): `data` holds its tab
  // text and goes to the clipboard after the handler; a sheet may add a format of its own.
  std::function<void(QObject* sender, const TGridRect& copied, QMimeData& data)> OnClipboardCopyData;
  // Before a paste writes at the selection's top left cell: `rows` holds the clipboard's tab text
  // as rows of cells; a sheet may give other rows from its own format in `data`.
  std::function<void(QObject* sender, const QMimeData& data, const TGridRect& selection, QList<QStringList>& rows)>
      OnClipboardPasteRows;
  // A choice of the in-place combo's list (item index and text), before the cell takes it.
  std::function<void(QObject* sender, int col, int row, int itemIndex, const QString& text)> OnComboChange;
  // Before the user's click or Space flips a check box; canToggle false keeps it as it is
  // (and no further check-box event follows).
  std::function<void(QObject* sender, int col, int row, bool& canToggle)> OnCheckBoxCanToggle;
  // After the user flipped a cell's check box; state is the new state.
  std::function<void(QObject* sender, int col, int row, bool state)> OnCheckBoxChange;
  // After OnCheckBoxChange, for the same flip.
  std::function<void(QObject* sender, int col, int row, bool state)> OnCheckBoxClick;
  // A double click on a cell (fixed cells too), before the grid's own handling.
  std::function<void(QObject* sender, int col, int row)> OnDblClickCell;
  // A left click on a cell (fixed cells too), when the button is released, before OnMouseUp.
  std::function<void(QObject* sender, int row, int col)> OnClickCell;

  // A drag over the cell area (x, y of the cell area): accept says whether a drop may come here;
  // it starts false. With OnDragOver set, a drop it accepts goes to OnDragDrop (the owner lets
  // the grid take drops, setAcceptDrops); source is the drag's source in this program, or none.
  std::function<void(QObject* sender, QObject* source, const QMimeData* data, int x, int y, bool& accept)>
      OnDragOver;
  // A drag entering the grid, wherever it enters: accept says whether its data is of a kind the
  // grid may take (it starts false); each move and the drop are then judged by OnDragOver. A
  // drag turned away here gets no moves at all, so this must not ask for a place. Without it the
  // enter is judged by OnDragOver at the entering point.
  std::function<void(QObject* sender, QObject* source, const QMimeData* data, bool& accept)> OnDragEnter;
  std::function<void(QObject* sender, QObject* source, const QMimeData* data, int x, int y)> OnDragDrop;

  // Appends one row and tells OnAutoAddRow the new row count.
  void AppendRow();

  // Called by the in-place editors: their keys go to the grid's events and moves first.
  // Returns true when the key was consumed.
  bool EditorKey(QWidget* editor, QKeyEvent* event);
  // The combo editor's Enter: commit, close and pass the key on with the combo as sender.
  void ComboEnter(TGridCombo* combo);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  bool focusNextPrevChild(bool next) override;
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
  void updateGeometries() override;

 private:
  friend class TAdvGridDelegate;
  QString PastedCellText(int col, int row, const QString& text) const;
  struct TMerge {
    int Col, Row, SpanCols, SpanRows;
  };
  void ApplyFlags(int col, int row);
  void ApplyAllFlags();
  QTableWidgetItem* EnsureItem(int col, int row);
  void ApplySpans();
  // Rows first to last as AutoSizeRows sizes them.
  void FitRowHeights(int first, int last, int padding);
  void FocusChanged(QWidget* old, QWidget* now);
  bool ContainsWidget(QWidget* w) const;
  void MoveTab(bool backwards);
  void MoveVertical(int delta);
  void MoveHorizontal(int delta);
  void OwnKey(int key, Qt::KeyboardModifiers shift);
  const TMerge* MergeAt(int col, int row) const;
  QTableView* MakeFrozenView();
  void PlaceFrozenViews();
  void SyncFrozenScroll();
  void CopySectionSizes(QTableView* view) const;
  // The column (Qt::Horizontal) or row whose border with the next one of a fixed row or
  // column lies under (x, y) of the cell area, as far as Sizing lets it be dragged; -1 when none.
  int SizingSectionAt(int x, int y, Qt::Orientation& orientation) const;
  bool HasDataRows() const { return RowCount() > FFixedRows; }

  int FFixedRows = 1;
  int FFixedCols = 1;
  int FFixedRightCols = 0;
  int FUpdateCount = 0;
  QPointer<QWidget> FEditor;
  QStringList FComboItems;
  TGridColorSelector FColorSelector;
  std::vector<TMerge> FMerges;
  bool FInCurrentChanged = false;
  bool FRowSelectReadOnly = false;
  // Flips the check box of a cell that takes it (when OnCheckBoxCanToggle lets it); true when
  // the cell takes a check box, flipped or not.
  bool ToggleCheckBox(int col, int row);
  bool FHasFocus = false;
  bool FMouseEditTrigger = false;
  bool FInGridKey = false;
  bool FCommitRefused = false;  // the last commit of the editor was refused by the cell's check
  bool FKeyClosedEditor = false;  // see KeyClosedEditor
  // Tab, Enter and the arrows leave the cell: the typed text is committed before the key is
  // handed to OnKeyDown or moves; false (the key is done) when the check refused it.
  bool CommitBeforeLeaving(int key, Qt::KeyboardModifiers shift);
  // The frozen views: fixed rows (scroll sideways only), left fixed columns (scroll up and
  // down only) and their corner (never scrolls). Children of the grid, above its cell area.
  QTableView* FFrozenTop = nullptr;
  QTableView* FFrozenLeft = nullptr;
  QTableView* FFrozenCorner = nullptr;
  // The drag of a border (section -1: none), from the mouse position and size at its start.
  struct TSizingDrag {
    int Section = -1;
    Qt::Orientation Orientation = Qt::Horizontal;
    int StartPos = 0;
    int StartSize = 0;
  } FSizingDrag;
  bool FSizingCursor = false;
  // The row a click on a row header started from (-1: none yet), which Shift+click and a
  // drag from the header extend to, as the item views' row headers do.
  int FRowSelectAnchor = -1;
  bool FRowHeaderDrag = false;
  // The data row under the height y of the cell area, the first or last one beyond them.
  int RowHeaderDragRow(int y) const;
  // Selects the whole rows from the anchor to row.
  void SelectRowsFromAnchor(int row);
};

// Paints the cells (fixed colours, alignment, comment marks) and makes the in-place editors.
class TAdvGridDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  explicit TAdvGridDelegate(TAdvStringGrid* grid);
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const override;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  // A cell's line breaks (CR LF, LF or CR) show as line breaks.
  QString displayText(const QVariant& value, const QLocale& locale) const override;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  TAdvStringGrid* FGrid;
};
