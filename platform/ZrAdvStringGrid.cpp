/*
 * Extends a Qt table widget into a sheet with fixed rows and columns that stay in place, typed
 * in-place editors, merged cells, check boxes, comments, clipboard exchange and search. Three
 * input-transparent views share the table's model and selection and cover its edges; section
 * sizes, spans and scroll positions must be copied to them when the table's change. The delegate
 * creates editors, writes their text back and paints, while the grid keeps the open editor in
 * FEditor. Keys arrive through EditorKey or keyPressEvent, and both commit the typed text before a
 * handler or a move sees the key.
 */
#include "ZrAdvStringGrid.h"

#include "ZrColor.h"
#include "ZrColorDialog.h"
#include "ZrImeMode.h"
#include "ZrTabText.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include <QAbstractItemView>
#include <QAbstractItemDelegate>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {
// Item data roles for a cell's comment text and its colour. kCheckBoxRole further down is a third
// role on the same items, so a new role needs a number different from these.
constexpr int kCommentRole = Qt::UserRole + 1;
constexpr int kCommentColorRole = Qt::UserRole + 2;


bool IsEnterKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// The editor's own shift state for Tab: Backtab is Shift+Tab.
bool IsBackTab(int key, Qt::KeyboardModifiers shift) {
  return key == Qt::Key_Backtab || (key == Qt::Key_Tab && (shift & Qt::ShiftModifier));
}

// A view over the grid's model that shows fixed cells where they stay. It takes no input
// (mouse events fall through to the grid's cell area below) and scrolls only as the grid
// tells it.
class TGridFrozenView : public QTableView {
 public:
  explicit TGridFrozenView(QWidget* parent) : QTableView(parent) {}
  // Left empty on purpose of the shared selection model: a change of the current cell would
  // otherwise make this view scroll itself and drift from the position SyncFrozenScroll gave it.
  void scrollTo(const QModelIndex& index, ScrollHint hint) override {
    Q_UNUSED(index);
    Q_UNUSED(hint);
  }
};
// Takes a text only when each of its characters is one of the given ones.
class TValidCharsValidator : public QValidator {
 public:
  TValidCharsValidator(const QString& chars, QObject* parent) : QValidator(parent), FChars(chars) {}
  State validate(QString& input, int& pos) const override {
    Q_UNUSED(pos);
    // An empty text runs through the loop untouched and is Acceptable, so a cell can be cleared.
    // Invalid makes the line edit refuse the typed character.
    for (const QChar c : input)
      if (!FChars.contains(c)) return Invalid;
    return Acceptable;
  }

 private:
  QString FChars;
};

}  // namespace

QColor GridColorToQColor(std::uint32_t c) { return ZrColorToQColor(static_cast<TColor>(c)); }

// --- TGridCombo ---

TGridCombo::TGridCombo(TAdvStringGrid* grid, QWidget* parent) : QComboBox(parent), FGrid(grid) {
  setFrame(false);
  // While the list is open the keys go to its view and not to the combo, so the filter has to sit
  // on the view.
  view()->installEventFilter(this);
}

bool TGridCombo::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view() && event->type() == QEvent::KeyPress && IsEnterKey(static_cast<QKeyEvent*>(event)->key()) &&
      !FListEnter) {
    // Enter in the open list chooses the item and closes the list; once it has closed, the
    // choice is the cell's and the Enter goes on as the combo's own.
    FListEnter = true;
    // Runs after the current event, when the base class and the list have dealt with the Enter.
    // FListEnter keeps a second Enter from queuing another call meanwhile. If the list is still
    // open or the combo is hidden by then, nothing is passed on.
    QTimer::singleShot(0, this, [this] {
      FListEnter = false;
      if (FGrid && isVisible() && !view()->isVisible()) FGrid->ComboEnter(this);
    });
  }
  return QComboBox::eventFilter(watched, event);
}

TGridInplaceEdit::TGridInplaceEdit(TAdvStringGrid* grid, QWidget* parent) : QLineEdit(parent), FGrid(grid) {
  setFrame(false);
}

TGridInplaceMemo::TGridInplaceMemo(TAdvStringGrid* grid, QWidget* parent) : QPlainTextEdit(parent), FGrid(grid) {
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  // Keeps Tab from being typed into the text as a character.
  setTabChangesFocus(true);
  document()->setDocumentMargin(1);
  // A line added or removed while typing changes the height at once, without waiting for the view
  // to place the editor again.
  connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { FitHeight(); });
}

// The editor holds LF and the cells CR LF. A text that came in with CR LF goes back identical, so
// setModelData sees an untouched cell as unchanged.
QString TGridInplaceMemo::Text() const {
  QString text = toPlainText();
  text.replace(u'\n', QStringLiteral("\r\n"));
  return text;
}

void TGridInplaceMemo::SetText(const QString& text) {
  QString plain = text;
  // The pairs must be replaced before the lone CRs; the other way round each CR LF would become
  // two line breaks.
  plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  plain.replace(u'\r', u'\n');
  setPlainText(plain);
  selectAll();  // as in a one-line cell, typing replaces the text
}

void TGridInplaceMemo::InsertLineBreak() { insertPlainText(QStringLiteral("\n")); }

void TGridInplaceMemo::PlaceOnCell(const QRect& cell) {
  // Kept as the smallest height for later calls of FitHeight, which run on a changed line count
  // without knowing the cell. While it is 0 FitHeight does nothing.
  FCellHeight = cell.height();
  setGeometry(cell);
  FitHeight();
}

void TGridInplaceMemo::FitHeight() {
  if (FCellHeight <= 0) return;
  const int lines = std::max(1, document()->blockCount());
  // Three lines at a line spacing of 15 with a document margin of 1 need 45 + 2 + 2 = 49 pixels,
  // so over a 22 pixel cell the editor grows to 49.
  const int need = lines * fontMetrics().lineSpacing() + 2 * static_cast<int>(document()->documentMargin()) + 2;
  int height = std::max(FCellHeight, need);
  // Growth stops at the parent's lower edge but does not go below the cell's height: at y 180 in a
  // parent 200 high, a 22 pixel cell gives min(49, max(22, 20)) = 22.
  if (parentWidget()) height = std::min(height, std::max(FCellHeight, parentWidget()->height() - y()));
  resize(width(), height);
  ensureCursorVisible();
}

// --- colour picker ---

TGridColorPopup::TGridColorPopup(const TGridColorSelector& selector, QWidget* parent)
    : QFrame(parent, Qt::Popup) {
  setFrameShape(QFrame::StyledPanel);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(3, 3, 3, 3);
  outer->setSpacing(3);
  auto* swatches = new QGridLayout;
  swatches->setSpacing(1);
  // At least one column, because the placement below divides by this number.
  const int columns = std::max(1, selector.Columns);
  for (int i = 0; i < selector.Colors.size(); ++i) {
    const std::int32_t color = selector.Colors[i];
    auto* swatch = new QToolButton(this);
    swatch->setFixedSize(14, 14);
    swatch->setAutoRaise(false);
    swatch->setStyleSheet(u"QToolButton { background-color: %1; border: 1px solid #808080; }"_s
                              .arg(ZrColorToQColor(color).name()));
    // The colour is captured by value, as the loop variable is gone when the button is clicked.
    connect(swatch, &QToolButton::clicked, this, [this, color] { emit ColorChosen(color); });
    // Filled row by row: with 8 columns, swatch 10 lands in row 1, column 2.
    swatches->addWidget(swatch, i / columns, i % columns);
    FSwatches.append(swatch);
  }
  outer->addLayout(swatches);
  if (selector.SelectionStyle == csContinuous) {
    auto* other = new QToolButton(this);
    other->setText(u"その他の色..."_s);
    connect(other, &QToolButton::clicked, this, [this] {
      std::int32_t color = 0xFFFFFF;
      // Nothing is emitted when the dialog returns false, so the popup stays open and the picker
      // keeps its colour.
      if (ExecuteColorDialog(this, color)) emit ColorChosen(color);
    });
    outer->addWidget(other);
    FOther = other;
  }
}

TGridColorPickerDropDown::TGridColorPickerDropDown(TAdvStringGrid* grid, QWidget* parent)
    : QToolButton(parent), FGrid(grid) {
  setPopupMode(QToolButton::InstantPopup);
  setAutoFillBackground(true);
  SetColor(FColor);
  connect(this, &QToolButton::clicked, this, [this] { DropDown(); });
}

void TGridColorPickerDropDown::SetColor(std::int32_t color) {
  FColor = color;
  setStyleSheet(u"QToolButton { background-color: %1; border: none; }"_s.arg(ZrColorToQColor(color).name()));
}

TGridColorPopup* TGridColorPickerDropDown::DropDown() {
  // An earlier popup still held here is disposed of first, so the picker does not collect them as
  // children with each press.
  if (FPopup) FPopup->deleteLater();
  FPopup = new TGridColorPopup(FGrid->ColorSelector(), this);
  connect(FPopup.data(), &TGridColorPopup::ColorChosen, this, [this](std::int32_t color) {
    // The button shows the new colour and the popup is closed before ColorSelected goes out; the
    // grid writes the cell's colour in answer to that signal.
    SetColor(color);
    if (FPopup) FPopup->close();
    emit ColorSelected(color);
  });
  FPopup->adjustSize();
  // The popup is a window of its own, so the spot below the button has to be given in screen
  // coordinates.
  FPopup->move(mapToGlobal(QPoint(0, height())));
  FPopup->show();
  return FPopup.data();
}

// White stands for a cell without an item or without a colour of its own, so a result of white
// does not tell whether one was set.
std::int32_t TAdvStringGrid::CellColor(int col, int row) const {
  const QTableWidgetItem* cell = item(row, col);
  if (!cell) return clWhite;
  const QVariant brush = cell->data(Qt::BackgroundRole);
  if (!brush.isValid()) return clWhite;
  return ZrColorFromQColor(brush.value<QBrush>().color());
}

void TAdvStringGrid::SetCellColor(int col, int row, std::int32_t color) {
  QTableWidgetItem* cell = item(row, col);
  if (!cell) {
    cell = new QTableWidgetItem;
    setItem(row, col, cell);
  }
  cell->setData(Qt::BackgroundRole, QBrush(ZrColorToQColor(color)));
}

// --- TAdvGridDelegate ---

TAdvGridDelegate::TAdvGridDelegate(TAdvStringGrid* grid) : QStyledItemDelegate(grid), FGrid(grid) {}

// Picks the editor by the cell's type; a null result makes the view open none. OnGetEditorProp
// runs before a combo or colour picker is built, since the items and colours may differ from cell
// to cell. The new editor is stored in FEditor, through which the grid later commits, cancels and
// closes it.
QWidget* TAdvGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
  Q_UNUSED(option);
  const int col = index.column();
  const int row = index.row();
  const TEditorType type = FGrid->EditorTypeOf(col, row);
  if (type == edNone) return nullptr;
  QWidget* editor = nullptr;
  if (type == edColorPickerDropDown) {
    if (FGrid->OnGetEditorProp) FGrid->OnGetEditorProp(FGrid, col, row);
    auto* picker = new TGridColorPickerDropDown(FGrid, parent);
    // A chosen colour is written at once to the cell the picker was opened on. It does not wait
    // for the commit, where setModelData ignores a picker.
    QObject::connect(picker, &TGridColorPickerDropDown::ColorSelected, FGrid, [grid = FGrid, col, row](std::int32_t c) {
      grid->SetCellColor(col, row, c);
    });
    editor = picker;
  } else if (type == edComboList || type == edComboEdit) {
    if (FGrid->OnGetEditorProp) FGrid->OnGetEditorProp(FGrid, col, row);
    auto* combo = new TGridCombo(FGrid, parent);
    combo->setEditable(type == edComboEdit);
    // The combo takes its own copy of the texts, so a later OnGetEditorProp for another cell does
    // not alter an open list.
    combo->addItems(FGrid->FComboItems);
    // A choice made in the open list (not the text put in when the editor opens).
    TAdvStringGrid* grid = FGrid;
    // Called before the commit: the grid's cell still holds its old text here, and the new one
    // comes as an argument.
    QObject::connect(combo, &QComboBox::activated, combo, [grid, col, row, combo](int index) {
      if (grid->OnComboChange) grid->OnComboChange(grid, col, row, index, combo->itemText(index));
    });
    // Typing completes only by Navigation.AutoComboSelect, not by the combo box's own completer.
    if (type == edComboEdit) combo->setCompleter(nullptr);
    if (type == edComboEdit && grid->Navigation.AutoComboSelect && combo->lineEdit()) {
      QLineEdit* line = combo->lineEdit();
      QObject::connect(line, &QLineEdit::textEdited, combo, [combo, line](const QString& typed) {
        // Every item starts with the empty text, so without this test clearing the field would
        // fill in the first item.
        if (typed.isEmpty()) return;
        for (int i = 0; i < combo->count(); ++i) {
          const QString item = combo->itemText(i);
          if (!item.startsWith(typed)) continue;
          // setText does not raise textEdited, so this handler does not call itself. The first
          // item in list order that matches with the same case is taken.
          line->setText(item);
          // The completed part is selected so that the next key replaces it: "ab" typed against
          // "abcde" selects 3 characters from position 2.
          line->setSelection(static_cast<int>(typed.size()), static_cast<int>(item.size() - typed.size()));
          return;
        }
      });
    }
    editor = combo;
  } else if (type == edPositiveFloat) {
    auto* edit = new TGridInplaceEdit(FGrid, parent);
    // The validator matches the whole text, so "12.5", ".5" and an empty text pass, while a sign
    // or a second dot is refused.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*\\.?[0-9]*"_s), edit));
    editor = edit;
  } else if (type == edFloat) {
    auto* edit = new TGridInplaceEdit(FGrid, parent);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[+-]?[0-9]*\\.?[0-9]*"_s), edit));
    editor = edit;
  } else if (type == edNumeric) {
    auto* edit = new TGridInplaceEdit(FGrid, parent);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(u"-?[0-9]*"_s), edit));
    editor = edit;
  } else if (type == edPositiveNumeric) {
    auto* edit = new TGridInplaceEdit(FGrid, parent);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), edit));
    editor = edit;
  } else if (type == edValidChars) {
    auto* edit = new TGridInplaceEdit(FGrid, parent);
    // The permitted characters are copied into the validator when the editor opens; a later change
    // of ValidChars reaches the next editor.
    edit->setValidator(new TValidCharsValidator(FGrid->ValidChars, edit));
    editor = edit;
  } else if (FGrid->Navigation.AllowCtrlEnter) {
    // A one-line edit cannot show several lines, so plain text gets the memo when Ctrl+Enter may
    // add line breaks.
    editor = new TGridInplaceMemo(FGrid, parent);
  } else {
    editor = new TGridInplaceEdit(FGrid, parent);
  }
  // An input method switched on the grid (ZrSetWidgetImeMode) holds for its editors too.
  if (const QVariant ime = FGrid->property(kZrGridImeOpenProperty); ime.isValid())
    editor->setAttribute(Qt::WA_InputMethodEnabled, ime.toBool());
  // Matches the bold that paint gives the current cell, so the text does not change its weight
  // when the editor opens.
  if (FGrid->ActiveCellBold) {
    QFont bold = editor->font();
    bold.setBold(true);
    editor->setFont(bold);
  }
  FGrid->FEditor = editor;
  return editor;
}

void TAdvGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  const QString text = index.data(Qt::EditRole).toString();
  if (auto* picker = qobject_cast<TGridColorPickerDropDown*>(editor)) {
    picker->SetColor(FGrid->CellColor(index.column(), index.row()));
    return;
  }
  if (auto* combo = qobject_cast<TGridCombo*>(editor)) {
    // The index is -1 when the list holds no such text. A list without free entry then shows no
    // choice, which setModelData takes as nothing to write.
    const int i = combo->findText(text);
    if (combo->isEditable()) combo->setEditText(text);
    // Setting index -1 can empty the edit line of an editable combo, which is why the text is put
    // in again after it.
    combo->setCurrentIndex(i);
    if (combo->isEditable() && i < 0) combo->setEditText(text);
    // As a one-line cell's editor opens: the whole text selected, so that a key replaces it.
    if (combo->isEditable() && combo->lineEdit()) combo->lineEdit()->selectAll();
    // FMouseEditTrigger is true only while mousePressEvent opens the editor, so an editor opened
    // by a key does not drop its list.
    if (FGrid->FMouseEditTrigger && FGrid->MouseActions.DirectComboDrop) {
      QPointer<TGridCombo> guard(combo);
      // The list opens from the event loop because the combo has not been placed on the cell yet.
      // It may also be closed before then, hence the guard.
      QTimer::singleShot(0, combo, [guard] {
        if (guard && guard->isVisible()) guard->showPopup();
      });
    }
  } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
    edit->setText(text);
  } else if (auto* memo = qobject_cast<TGridInplaceMemo*>(editor)) {
    memo->SetText(text);
  } else {
    QStyledItemDelegate::setEditorData(editor, index);
  }
}

void TAdvGridDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const {
  QStyledItemDelegate::updateEditorGeometry(editor, option, index);
  // The base class gives the editor the cell's rectangle; the memo then has to grow beyond it for
  // its lines, so this comes second.
  if (auto* memo = qobject_cast<TGridInplaceMemo*>(editor)) memo->PlaceOnCell(option.rect);
}

void TAdvGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  QString value;
  if (auto* combo = qobject_cast<TGridCombo*>(editor)) {
    // A list that holds no item of the cell's text, left without a choice, changes nothing.
    if (!combo->isEditable() && combo->currentIndex() < 0) return;
    value = combo->currentText();
  } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
    value = edit->text();
  } else if (auto* memo = qobject_cast<TGridInplaceMemo*>(editor)) {
    value = memo->Text();
  } else {
    return;
  }
  // An unchanged text ends here: it is neither validated nor written, so opening and leaving a
  // cell causes no change signal.
  if (value == index.data(Qt::EditRole).toString()) return;
  bool valid = true;
  if (FGrid->OnCellValidate) FGrid->OnCellValidate(FGrid, index.column(), index.row(), value, valid);
  if (!valid) {
    // The only way the refusal gets back to the grid: CommitInplaceEdit reads the flag after
    // commitData and reports it, so that the key does not leave the cell.
    FGrid->FCommitRefused = true;
    return;
  }
  model->setData(index, value, Qt::EditRole);
  if (FGrid->AutoSizeEditedRow) FGrid->AutoSizeRow(index.row(), 0);
}

// Builds the cell in layers, where a later source overrides an earlier one: default background,
// the cell's own colour, OnGetCellColor, then OnGetCellGradient. The style draws text and
// selection over the fill, followed by the border of fixed cells, OnDrawCell and, on top, the
// comment mark. The frozen views use the same code, so a fixed cell looks the same there.
void TAdvGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const int col = index.column();
  const int row = index.row();
  QStyleOptionViewItem opt(option);
  initStyleOption(&opt, index);
  // The formatted number is for display alone; the model and the editor keep the text as typed.
  if (FGrid->OnGetFloatFormat) opt.text = FGrid->DisplayText(col, row);
  const bool fixed = FGrid->IsCellFixed(col, row);
  QBrush brush = fixed ? QBrush(QColor(0xE4, 0xE4, 0xE4)) : QBrush(Qt::white);
  if (const QVariant cellColor = index.data(Qt::BackgroundRole); !fixed && cellColor.isValid())
    brush = cellColor.value<QBrush>();  // a colour-picker cell
  TGridCellFont font;
  static_cast<QFont&>(font) = opt.font;
  // Narrower than the grey background above: a cell made fixed by OnIsFixedCell alone gets the
  // grey but not this colour.
  if (FGrid->IsFixedArea(col, row)) font.Color = FGrid->FixedFontColor;
  if (FGrid->ActiveCellBold && !fixed && col == FGrid->Col() && row == FGrid->Row()) font.setBold(true);
  // The colour, gradient and alignment handlers take the row before the column, while OnDrawCell
  // further down takes the column first.
  if (FGrid->OnGetCellColor) FGrid->OnGetCellColor(FGrid, row, col, brush, font);
  if (FGrid->OnGetCellGradient) {
    // The four colours start as the cell's own, so a handler that sets none of them leaves a plain
    // fill in that colour.
    const TColor base = ZrColorFromQColor(brush.color());
    TColor from = base, to = base, mirror = base, mirrorTo = base;
    FGrid->OnGetCellGradient(FGrid, row, col, from, to, mirror, mirrorTo);
    if (from == to && to == mirror && mirror == mirrorTo) {
      brush = QBrush(ZrColorToQColor(from));
    } else {
      // Relative to the rectangle filled, whatever brush origin the style sets.
      QLinearGradient gradient(0, 0, 0, 1);
      gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
      gradient.setColorAt(0, ZrColorToQColor(from));
      gradient.setColorAt(0.5, ZrColorToQColor(to));
      // The stop just behind the middle makes a hard edge: the upper half runs from the first
      // colour to the second, the lower half from the third to the fourth.
      gradient.setColorAt(0.5001, ZrColorToQColor(mirror));
      gradient.setColorAt(1, ZrColorToQColor(mirrorTo));
      brush = QBrush(gradient);
    }
  }
  // An invalid colour means that no one chose one, and the palette's text colour stays.
  if (font.Color.isValid()) {
    opt.palette.setColor(QPalette::Text, font.Color);
    opt.palette.setColor(QPalette::WindowText, font.Color);
  }
  TAlignment h = taLeftJustify;
  TVAlignment v = vtaCenter;
  if (FGrid->OnGetAlignment) FGrid->OnGetAlignment(FGrid, row, col, h, v);
  Qt::Alignment a = h == taCenter ? Qt::AlignHCenter : (h == taRightJustify ? Qt::AlignRight : Qt::AlignLeft);
  a |= v == vtaTop ? Qt::AlignTop : (v == vtaBottom ? Qt::AlignBottom : Qt::AlignVCenter);
  opt.displayAlignment = a;
  opt.font = font;
  // Without this the style would draw a fixed cell as selected or focused when the view marks it
  // so.
  if (fixed) opt.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
  painter->fillRect(opt.rect, brush);
  // The cell is filled above; the style paints only the selection over it.
  if (!(opt.state & QStyle::State_Selected)) opt.backgroundBrush = brush.gradient() ? QBrush(Qt::NoBrush) : brush;
  const QWidget* widget = opt.widget;
  QStyle* style = widget ? widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
  if (fixed) {
    painter->save();
    painter->setPen(QColor(0xA0, 0xA0, 0xA0));
    painter->drawLine(opt.rect.bottomLeft(), opt.rect.bottomRight());
    painter->drawLine(opt.rect.topRight(), opt.rect.bottomRight());
    painter->restore();
  }
  if (FGrid->OnDrawCell) {
    // Read from the option as it came in: the copy has lost this flag for fixed cells, and the
    // handler is to learn the view's own state.
    const bool selected = option.state & QStyle::State_Selected;
    const bool focused = col == FGrid->Col() && row == FGrid->Row();
    // A handler may change the pen, font or clipping; restoring them keeps the comment mark and
    // the next cells from inheriting it.
    painter->save();
    FGrid->OnDrawCell(FGrid, col, row, opt.rect, selected, focused, FGrid->IsFixedArea(col, row), *painter);
    painter->restore();
  }
  QString comment;
  if (FGrid->IsComment(col, row, comment)) {
    std::uint32_t color = kGridCommentGray;
    FGrid->CommentColor(col, row, color);
    const QRect r = opt.rect;
    // At most 7 pixels and at most half the shorter side: a 64 x 22 cell gets 7, one only 10 high
    // gets 5.
    const int s = std::min(7, std::min(r.width(), r.height()) / 2);
    QPainterPath mark;
    mark.moveTo(r.right() - s, r.top());
    mark.lineTo(r.right(), r.top());
    mark.lineTo(r.right(), r.top() + s);
    mark.closeSubpath();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->fillPath(mark, GridColorToQColor(color));
    painter->restore();
  }
}

QString TAdvGridDelegate::displayText(const QVariant& value, const QLocale& locale) const {
  if (value.typeId() != QMetaType::QString) return QStyledItemDelegate::displayText(value, locale);
  QString text = value.toString();
  // The pair first, then lone CRs, so that one stored line break is drawn as one. Values other
  // than strings keep the base class's formatting.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(u'\r', u'\n');
  return QStyledItemDelegate::displayText(text, locale);
}

bool TAdvGridDelegate::eventFilter(QObject* object, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    if (auto* editor = qobject_cast<QWidget*>(object)) {
      // The grid sees an editor's key before the base delegate, which has its own handling of Tab,
      // Enter and Escape. True from EditorKey ends the key here.
      if (FGrid->EditorKey(editor, static_cast<QKeyEvent*>(event))) return true;
    }
  }
  return QStyledItemDelegate::eventFilter(object, event);
}

// --- TAdvStringGrid ---

TAdvStringGrid::TAdvStringGrid(QWidget* parent) : QTableWidget(parent) {
  horizontalHeader()->hide();
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(22);
  horizontalHeader()->setDefaultSectionSize(64);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  // Tab is dealt with in keyPressEvent, where MoveTab can skip fixed cells; the view's own
  // navigation would not.
  setTabKeyNavigation(false);
  setWordWrap(false);
  // Moves without a pressed button must arrive too, for the resize cursor near a border and for
  // OnMouseMove.
  setMouseTracking(true);
  viewport()->setMouseTracking(true);
  setItemDelegate(new TAdvGridDelegate(this));
  setRowCount(5);
  setColumnCount(5);
  ApplyAllFlags();
  setCurrentCell(FFixedRows, FFixedCols);
  connect(qApp, &QApplication::focusChanged, this, &TAdvStringGrid::FocusChanged);

  FFrozenTop = MakeFrozenView();
  FFrozenLeft = MakeFrozenView();
  FFrozenCorner = MakeFrozenView();
  for (QTableView* view : {FFrozenTop, FFrozenLeft, FFrozenCorner}) {
    // A view's scroll range is worked out later than the table's, and a value set before that is
    // cut to the old range. Setting it again on a range change puts the views right.
    connect(view->horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] { SyncFrozenScroll(); });
    connect(view->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { SyncFrozenScroll(); });
  }
  // The frozen views have headers of their own, so a size changed on the table has to be repeated
  // in them, and the bands placed anew for their changed width.
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
    for (QTableView* view : {FFrozenTop, FFrozenLeft, FFrozenCorner}) view->horizontalHeader()->resizeSection(section, size);
    PlaceFrozenViews();
  });
  connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
    for (QTableView* view : {FFrozenTop, FFrozenLeft, FFrozenCorner}) view->verticalHeader()->resizeSection(section, size);
    PlaceFrozenViews();
  });
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { SyncFrozenScroll(); });
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { SyncFrozenScroll(); });
  PlaceFrozenViews();
}

// Makes a child view that shows the table's cells a second time. Model and selection model are
// shared, so contents and selection follow by themselves; the headers, spans and scroll bars are
// its own and have to be copied. It stays hidden until PlaceFrozenViews finds an area for it.
QTableView* TAdvStringGrid::MakeFrozenView() {
  auto* view = new TGridFrozenView(this);
  view->setModel(model());
  view->setSelectionModel(selectionModel());
  view->setItemDelegate(new TAdvGridDelegate(this));
  view->horizontalHeader()->hide();
  view->verticalHeader()->hide();
  view->setFrameShape(QFrame::NoFrame);
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->setHorizontalScrollMode(horizontalScrollMode());
  view->setVerticalScrollMode(verticalScrollMode());
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setSelectionMode(selectionMode());
  view->setFocusPolicy(Qt::NoFocus);
  view->setAutoScroll(false);
  view->setWordWrap(wordWrap());
  view->setShowGrid(showGrid());
  view->setGridStyle(gridStyle());
  view->setAttribute(Qt::WA_TransparentForMouseEvents);
  // The viewport is a widget of its own and receives the mouse events, so it has to let them
  // through as well as the view.
  view->viewport()->setAttribute(Qt::WA_TransparentForMouseEvents);
  CopySectionSizes(view);
  view->hide();
  return view;
}

void TAdvStringGrid::CopySectionSizes(QTableView* view) const {
  view->horizontalHeader()->setDefaultSectionSize(horizontalHeader()->defaultSectionSize());
  view->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
  for (int c = 0; c < ColCount(); ++c) view->horizontalHeader()->resizeSection(c, columnWidth(c));
  for (int r = 0; r < RowCount(); ++r) view->verticalHeader()->resizeSection(r, rowHeight(r));
}

int TAdvStringGrid::FixedWidth() const {
  int width = 0;
  // The bound covers a moment when fewer columns exist than are declared fixed.
  for (int c = 0; c < std::min(FFixedCols, ColCount()); ++c)
    if (!isColumnHidden(c)) width += columnWidth(c);
  return width;
}

int TAdvStringGrid::FixedHeight() const {
  int height = 0;
  for (int r = 0; r < std::min(FFixedRows, RowCount()); ++r)
    if (!isRowHidden(r)) height += rowHeight(r);
  return height;
}

// Lays the three views over the edges of the cell area. The top band runs the full width, the left
// band the full height, and both are cut to the viewport when the fixed cells are larger than it.
// A band with no width or height is hidden.
void TAdvStringGrid::PlaceFrozenViews() {
  // Geometry updates can arrive while the constructor is still at work and the views do not exist
  // yet.
  if (!FFrozenTop) return;
  // In the grid's coordinates, which are those of the views too, since they are children of the
  // grid and not of its viewport.
  const QRect area = viewport()->geometry();
  const int w = std::min(FixedWidth(), area.width());
  const int h = std::min(FixedHeight(), area.height());
  const auto place = [](QTableView* view, const QRect& r) {
    if (r.width() > 0 && r.height() > 0) {
      view->setGeometry(r);
      view->show();
      view->raise();
    } else {
      view->hide();
    }
  };
  place(FFrozenTop, QRect(area.x(), area.y(), area.width(), h));
  place(FFrozenLeft, QRect(area.x(), area.y(), w, area.height()));
  // Placed last and so raised above the other two: where the bands cross, the cells that scroll in
  // neither direction must be on top.
  place(FFrozenCorner, QRect(area.x(), area.y(), w, h));
  SyncFrozenScroll();
}

void TAdvStringGrid::SyncFrozenScroll() {
  if (!FFrozenTop) return;
  // Each band follows the table only along its own length: the top one sideways, the left one up
  // and down. The other direction is held at 0, where the fixed cells are.
  FFrozenTop->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
  FFrozenTop->verticalScrollBar()->setValue(0);
  FFrozenLeft->horizontalScrollBar()->setValue(0);
  FFrozenLeft->verticalScrollBar()->setValue(verticalScrollBar()->value());
  FFrozenCorner->horizontalScrollBar()->setValue(0);
  FFrozenCorner->verticalScrollBar()->setValue(0);
}

void TAdvStringGrid::updateGeometries() {
  QTableWidget::updateGeometries();
  // The base class may just have moved or resized the viewport, so the bands are laid out after
  // it.
  PlaceFrozenViews();
}

void TAdvStringGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
  QTableWidget::scrollTo(index, hint);
  if (!index.isValid()) return;
  // A data cell must not end up under the fixed rows or columns that cover the cell area's edge.
  if (index.column() >= FFixedCols) {
    const int x = columnViewportPosition(index.column());
    const int w = FixedWidth();
    QScrollBar* bar = horizontalScrollBar();
    if (horizontalScrollMode() == ScrollPerPixel) {
      // The base class counts a cell under the fixed band as visible. With a band of 64 and the
      // cell at x 20, the bar goes back by 44 and the cell starts at the band's edge.
      if (x < w) bar->setValue(bar->value() - (w - x));
    } else {
      while (bar->value() > bar->minimum() && columnViewportPosition(index.column()) < w) bar->setValue(bar->value() - 1);
    }
  }
  if (index.row() >= FFixedRows) {
    const int y = rowViewportPosition(index.row());
    const int h = FixedHeight();
    QScrollBar* bar = verticalScrollBar();
    if (verticalScrollMode() == ScrollPerPixel) {
      // In the item-wise mode the bar counts rows and not pixels, so the other branch steps back
      // one row at a time until the cell is clear.
      if (y < h) bar->setValue(bar->value() - (h - y));
    } else {
      while (bar->value() > bar->minimum() && rowViewportPosition(index.row()) < h) bar->setValue(bar->value() - 1);
    }
  }
}

TAdvStringGrid::~TAdvStringGrid() {
  // Taking down the children can still move the focus, and the slot would then run on a grid whose
  // own part is already destroyed.
  disconnect(qApp, &QApplication::focusChanged, this, &TAdvStringGrid::FocusChanged);
}

bool TAdvStringGrid::IsFixedArea(int col, int row) const {
  // The right fixed columns count as fixed for editing and moving, but FixedWidth leaves them out:
  // they have no frozen band and scroll with the data.
  return row < FFixedRows || col < FFixedCols || col >= ColCount() - FFixedRightCols;
}

bool TAdvStringGrid::IsCellFixed(int col, int row) const {
  // The handler is asked only about cells outside the fixed area; it can make further cells fixed
  // but cannot free one inside that area.
  if (IsFixedArea(col, row)) return true;
  if (!OnIsFixedCell) return false;
  bool fixed = false;
  OnIsFixedCell(const_cast<TAdvStringGrid*>(this), row, col, fixed);
  return fixed;
}

void TAdvStringGrid::ApplyFlags(int col, int row) {
  QTableWidgetItem* it = item(row, col);
  // A data cell without an item needs nothing: the table treats it as editable and selectable by
  // default.
  if (!it) return;
  if (IsFixedArea(col, row))
    it->setFlags(Qt::ItemIsEnabled);
  else
    it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
}

// Goes over the whole grid after the fixed area has changed. Fixed cells get an item even when
// empty, because a cell without one is editable by default, while empty data cells stay without
// items to keep a large sheet light.
void TAdvStringGrid::ApplyAllFlags() {
  const int rows = RowCount();
  const int cols = ColCount();
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      if (IsFixedArea(c, r))
        EnsureItem(c, r);
      else
        ApplyFlags(c, r);
    }
  }
}

namespace {
// A cell's item with its flags, made before it joins the table: changes made to it until then
// are not told one by one.
QTableWidgetItem* NewCellItem(bool fixed) {
  auto* it = new QTableWidgetItem();
  if (fixed) it->setFlags(Qt::ItemIsEnabled);
  else it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
  return it;
}
}  // namespace

QTableWidgetItem* TAdvStringGrid::EnsureItem(int col, int row) {
  QTableWidgetItem* it = item(row, col);
  if (!it) {
    // The flags are those of the fixed area at this moment. When that area changes, ApplyFlags has
    // to set them again.
    it = NewCellItem(IsFixedArea(col, row));
    setItem(row, col, it);
  }
  return it;
}

void TAdvStringGrid::SetRowCount(int count) {
  // With 2 fixed rows, asking for 0 gives 3 rows, or 2 when AllowNoDataRows permits a grid of
  // fixed rows alone.
  count = std::max(count, FFixedRows + (AllowNoDataRows ? 0 : 1));
  const int old = RowCount();
  if (count == old) return;
  // The editor stands on a row about to go; its text is committed while the row still exists.
  if (count < old && EditMode() && currentRow() >= count) HideInplaceEdit();
  setRowCount(count);
  // Blocks that begin past the new end are dropped and those reaching over it are cut: rows 3 to 6
  // with a new count of 5 keep a span of 2. A block reduced to one cell is no longer a merge.
  std::erase_if(FMerges, [count](const TMerge& m) { return m.Row >= count; });
  for (TMerge& m : FMerges) m.SpanRows = std::min(m.SpanRows, count - m.Row);
  std::erase_if(FMerges, [](const TMerge& m) { return m.SpanRows * m.SpanCols <= 1; });
  ApplySpans();
  if (count > old) {
    // The new rows' fixed cells are told as one change.
    BeginUpdate();
    for (int r = old; r < count; ++r)
      for (int c = 0; c < ColCount(); ++c)
        if (IsFixedArea(c, r)) EnsureItem(c, r);
    EndUpdate();
  }
  if (!HasDataRows())
    selectionModel()->clear();  // the fixed rows alone: no current cell, nothing selected
  else if (currentRow() < 0)
    setCurrentCell(std::min(FFixedRows, count - 1), std::max(FFixedCols, 0));
}

void TAdvStringGrid::SetColCount(int count) {
  // Room for the fixed columns of both sides and one data column between them.
  count = std::max(count, FFixedCols + FFixedRightCols + 1);
  if (count == ColCount()) return;
  if (count < ColCount() && EditMode()) HideInplaceEdit();
  setColumnCount(count);
  std::erase_if(FMerges, [count](const TMerge& m) { return m.Col >= count; });
  for (TMerge& m : FMerges) m.SpanCols = std::min(m.SpanCols, count - m.Col);
  std::erase_if(FMerges, [](const TMerge& m) { return m.SpanRows * m.SpanCols <= 1; });
  ApplySpans();
  // The right fixed columns are counted from the end, so a new column count moves them: former
  // fixed cells become data cells and others the reverse.
  ApplyAllFlags();
  if (currentColumn() < 0) setCurrentCell(FFixedRows, FFixedCols);
}

void TAdvStringGrid::SetFixedRows(int count) {
  FFixedRows = std::max(0, count);
  // Enlarges the table when the fixed rows would take up all of it, so that there is a data row to
  // move the current cell to.
  if (RowCount() <= FFixedRows) setRowCount(FFixedRows + 1);
  ApplyAllFlags();
  // The current cell must not lie in the fixed area, so it goes to the first data row.
  if (Row() < FFixedRows) SetRow(FFixedRows);
  PlaceFrozenViews();
  viewport()->update();
}

void TAdvStringGrid::SetFixedCols(int count) {
  FFixedCols = std::max(0, count);
  if (ColCount() <= FFixedCols + FFixedRightCols) setColumnCount(FFixedCols + FFixedRightCols + 1);
  ApplyAllFlags();
  if (Col() < FFixedCols) SetCol(FFixedCols);
  PlaceFrozenViews();
  viewport()->update();
}

void TAdvStringGrid::SetFixedRightCols(int count) {
  FFixedRightCols = std::max(0, count);
  if (ColCount() <= FFixedCols + FFixedRightCols) setColumnCount(FFixedCols + FFixedRightCols + 1);
  ApplyAllFlags();
  // The limit is the last data column: with 6 columns and 2 fixed on the right, a current column
  // of 4 or 5 becomes 3.
  if (Col() >= ColCount() - FFixedRightCols) SetCol(ColCount() - FFixedRightCols - 1);
  viewport()->update();
}

void TAdvStringGrid::SetDefaultRowHeight(int height) {
  verticalHeader()->setDefaultSectionSize(height);
  for (QTableView* view : {FFrozenTop, FFrozenLeft, FFrozenCorner}) CopySectionSizes(view);
  PlaceFrozenViews();
}

void TAdvStringGrid::AutoSizeColumns() {
  const QFontMetrics metrics(font());
  for (int col = FFixedCols; col < ColCount(); ++col) {
    // Measures the text as shown, line by line, and includes the fixed rows so that headings fit.
    // A column without text keeps its width, and the left fixed columns are left alone.
    int width = 0;
    for (int row = 0; row < RowCount(); ++row)
      for (const QString& line : DisplayText(col, row).split(u'\n'))
        width = std::max(width, metrics.horizontalAdvance(line));
    if (width > 0) SetColWidth(col, width + CellTextMargin());
  }
}

namespace {

// The height AutoSizeRows gives a row of the grid.
int FittedRowHeight(const QTableWidget& grid, int row, int lineHeight, int margin, int standard, int padding) {
  // Counts the lines of the tallest cell. One line gives the standard height; three lines of 15
  // with a margin of 3 and no padding give 48, which beats a standard of 22.
  qsizetype lines = 1;
  for (int col = 0; col < grid.columnCount(); ++col)
    if (const QTableWidgetItem* it = grid.item(row, col)) lines = std::max(lines, it->text().count(u'\n') + 1);
  return lines > 1 ? std::max(standard, static_cast<int>(lines) * lineHeight + margin + padding) : standard;
}

}  // namespace

void TAdvStringGrid::AutoSizeRows(bool fixedRows, int padding) {
  FitRowHeights(fixedRows ? 0 : FFixedRows, RowCount() - 1, padding);
}

void TAdvStringGrid::AutoSizeRow(int row, int padding) {
  // A row outside the table is ignored, so a caller need not check it.
  if (row >= 0 && row < RowCount()) FitRowHeights(row, row, padding);
}

// First collects the rows whose height really changes, then sets them together. With nothing to
// change it returns before any layout work is done.
void TAdvStringGrid::FitRowHeights(int first, int last, int padding) {
  const int lineHeight = QFontMetrics(font()).lineSpacing();
  const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameVMargin, nullptr, this) + 1) + (showGrid() ? 1 : 0);
  const int standard = verticalHeader()->defaultSectionSize();
  std::vector<std::pair<int, int>> changed;
  for (int row = first; row <= last; ++row) {
    const int height = FittedRowHeight(*this, row, lineHeight, margin, standard, padding);
    if (rowHeight(row) != height) changed.emplace_back(row, height);
  }
  if (changed.empty()) return;
  // The frozen views follow once, not row by row through sectionResized.
  QHeaderView* header = verticalHeader();
  // With the header silent neither the table nor the frozen views hear of the new sizes. That is
  // why the loop sets the views itself and the layout calls after it are needed.
  const QSignalBlocker blocker(header);
  for (const auto& [row, height] : changed) {
    header->resizeSection(row, height);
    for (QTableView* view : {FFrozenTop, FFrozenLeft, FFrozenCorner}) view->verticalHeader()->resizeSection(row, height);
  }
  PlaceFrozenViews();
  updateGeometries();
  viewport()->update();
}

int TAdvStringGrid::CellTextMargin() const {
  // The item view draws its text inside the focus frame's margin plus one pixel on each side,
  // and a cell gives one pixel of its column to the grid line.
  return 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + (showGrid() ? 1 : 0);
}

QString TAdvStringGrid::Cells(int col, int row) const {
  const QTableWidgetItem* it = item(row, col);
  return it ? it->text() : QString();
}

void TAdvStringGrid::SetCells(int col, int row, const QString& text) {
  // Cells outside the grid are ignored without a word.
  if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount()) return;
  QTableWidgetItem* it = item(row, col);
  if (!it) {
    // A missing item already reads as an empty text, so none is made for it.
    if (text.isEmpty()) return;
    it = NewCellItem(IsFixedArea(col, row));
    it->setText(text);
    setItem(row, col, it);
    return;
  }
  it->setText(text);
}

// Gives the cell's text as painted and searched. It is formatted only when OnGetFloatFormat marks
// the cell as a number with a pattern and a FloatFormatter is set; otherwise the text comes back
// as stored.
QString TAdvStringGrid::DisplayText(int col, int row) const {
  QString text = Cells(col, row);
  if (!OnGetFloatFormat || !FloatFormatter) return text;
  bool isFloat = false;
  QString pattern;
  OnGetFloatFormat(const_cast<TAdvStringGrid*>(this), col, row, isFloat, pattern);
  if (!isFloat || pattern.isEmpty()) return text;
  // A plain decimal number ("1234", "-1", "0.5"); anything else shows as typed.
  const QByteArray bytes = text.toLatin1();
  if (bytes.isEmpty() || text.size() != bytes.size()) return text;
  const char first = bytes[0];
  // Stops words such as "inf" and "nan", which from_chars would read as numbers; "-inf" gets past
  // here and is caught by the isfinite test.
  if (!(first == '-' || first == '.' || (first >= '0' && first <= '9'))) return text;
  double value = 0;
  const auto [end, ec] = std::from_chars(bytes.constData(), bytes.constData() + bytes.size(), value);
  // The number must use up the whole text, so "12kg" is shown as typed and not as 12.
  if (ec != std::errc() || end != bytes.constData() + bytes.size() || !std::isfinite(value)) return text;
  return FloatFormatter(pattern, value);
}

void TAdvStringGrid::ClearNormalCells() {
  // Only the texts are emptied. The items stay, and with them their colours, comments and check
  // boxes.
  for (int r = FFixedRows; r < RowCount(); ++r)
    for (int c = FFixedCols; c < ColCount() - FFixedRightCols; ++c)
      if (QTableWidgetItem* it = item(r, c)) it->setText(QString());
}

void TAdvStringGrid::ClearNormalRows(int row, int count) {
  // The range is cut to the table: row -1 with a count of 3 clears the data cells of rows 0 and 1.
  for (int r = std::max(row, 0); r < std::min(row + count, RowCount()); ++r)
    for (int c = FFixedCols; c < ColCount() - FFixedRightCols; ++c)
      if (QTableWidgetItem* it = item(r, c)) it->setText(QString());
}

void TAdvStringGrid::BeginUpdate() {
  // Calls may nest, and only the outermost blocks the signals. The views then hear nothing from
  // the model, not even of inserted or removed rows, which is why SetRowCount changes the count
  // before it begins its own update.
  if (FUpdateCount++ == 0) model()->blockSignals(true);
}

void TAdvStringGrid::EndUpdate() {
  // An unmatched call does nothing. Inner calls only count down, and the last one releases the
  // signals.
  if (FUpdateCount == 0 || --FUpdateCount > 0) return;
  model()->blockSignals(false);
  if (RowCount() > 0 && ColCount() > 0)
    emit model()->dataChanged(model()->index(0, 0), model()->index(RowCount() - 1, ColCount() - 1));
  viewport()->update();
}

int TAdvStringGrid::Col() const { return currentColumn(); }
int TAdvStringGrid::Row() const { return currentRow(); }

// The common way to move the current cell: the target is brought into the data area, the open
// editor is committed, and then the cell changes.
void TAdvStringGrid::SetColRow(int col, int row) {
  col = std::clamp(col, FFixedCols, std::max(FFixedCols, ColCount() - 1 - FFixedRightCols));
  row = std::clamp(row, FFixedRows, std::max(FFixedRows, RowCount() - 1));
  // With fixed rows alone the clamp yields a row equal to the row count, which does not exist; the
  // current cell then stays as it is.
  if (col >= ColCount() || row >= RowCount()) return;
  // The editor belongs to the old cell, so its text is written before the current cell changes.
  HideInplaceEdit();
  setCurrentCell(row, col);
}

void TAdvStringGrid::SetCol(int col) { SetColRow(col, Row()); }
void TAdvStringGrid::SetRow(int row) { SetColRow(Col(), row); }

// The first data column not wholly scrolled away. With one fixed column and widths of 64, a bar
// value of 100 passes column 1, whose end lies at 64 past the fixed part, and gives column 2,
// whose end lies at 128.
int TAdvStringGrid::LeftCol() const {
  const int base = horizontalHeader()->sectionPosition(std::min(FFixedCols, ColCount() - 1));
  const int value = horizontalScrollBar()->value();
  for (int c = FFixedCols; c < ColCount(); ++c)
    if (horizontalHeader()->sectionPosition(c) + columnWidth(c) - base > value) return c;
  return std::max(FFixedCols, ColCount() - 1);
}

void TAdvStringGrid::SetLeftCol(int col) {
  if (col < 0 || col >= ColCount()) return;
  const int base = horizontalHeader()->sectionPosition(std::min(FFixedCols, ColCount() - 1));
  // The bar counts pixels from the first data column, so the fixed columns' width is taken off. A
  // fixed column gives a negative value and ends at 0.
  horizontalScrollBar()->setValue(std::max(0, horizontalHeader()->sectionPosition(col) - base));
}

TGridRect TAdvStringGrid::Selection() const {
  const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
  TGridRect r;
  if (ranges.isEmpty()) {
    // Without a selected range the current cell stands in, unclamped: the values are -1 when there
    // is no current cell.
    r.Left = r.Right = Col();
    r.Top = r.Bottom = Row();
    return r;
  }
  r = {ranges[0].leftColumn(), ranges[0].topRow(), ranges[0].rightColumn(), ranges[0].bottomRow()};
  // Several ranges are joined into the one rectangle that encloses them, which may contain cells
  // that are not selected.
  for (const auto& range : ranges) {
    r.Left = std::min(r.Left, range.leftColumn());
    r.Top = std::min(r.Top, range.topRow());
    r.Right = std::max(r.Right, range.rightColumn());
    r.Bottom = std::max(r.Bottom, range.bottomRow());
  }
  // The fixed rows and columns at the top and left are cut off, and the far edge is kept from
  // falling before the near one.
  r.Left = std::max(r.Left, FFixedCols);
  r.Top = std::max(r.Top, FFixedRows);
  r.Right = std::max(r.Left, std::min(r.Right, ColCount() - 1));
  r.Bottom = std::max(r.Top, std::min(r.Bottom, RowCount() - 1));
  return r;
}

void TAdvStringGrid::SetSelection(const TGridRect& rect) {
  if (!HasDataRows()) return;
  TGridRect r = rect;
  // Each far edge is clamped from the near edge already corrected, so a reversed rectangle shrinks
  // to its first column or row.
  r.Left = std::clamp(r.Left, FFixedCols, ColCount() - 1);
  r.Right = std::clamp(r.Right, r.Left, ColCount() - 1);
  r.Top = std::clamp(r.Top, FFixedRows, RowCount() - 1);
  r.Bottom = std::clamp(r.Bottom, r.Top, RowCount() - 1);
  HideInplaceEdit();
  // Setting the current cell replaces the selection with that one cell, so the rectangle has to be
  // selected after it.
  setCurrentCell(r.Top, r.Left);
  const QItemSelection sel(model()->index(r.Top, r.Left), model()->index(r.Bottom, r.Right));
  selectionModel()->select(sel, QItemSelectionModel::ClearAndSelect);
}

void TAdvStringGrid::SelectRows(int row, int count) {
  if (count < 1) return;
  SetSelection({FFixedCols, row, ColCount() - 1, row + count - 1});
}

void TAdvStringGrid::MouseToCell(int x, int y, int& col, int& row) const {
  // The fixed bands along the top and left edges do not scroll: there the cell is found
  // in the unscrolled layout.
  const bool frozenCol = x >= 0 && x < FixedWidth();
  const bool frozenRow = y >= 0 && y < FixedHeight();
  const QModelIndex i =
      indexAt(QPoint(frozenCol ? x - horizontalOffset() : x, frozenRow ? y - verticalOffset() : y));
  if (!i.isValid()) {
    col = -1;
    row = -1;
    return;
  }
  col = i.column();
  row = i.row();
}

QRect TAdvStringGrid::CellRect(int col, int row) const {
  // For a cell inside a merged block the view gives the rectangle of the whole block.
  QRect rect = visualRect(model()->index(row, col));
  if (rect.isNull()) return rect;
  int baseCol = col;
  int baseRow = row;
  // Whether the rectangle scrolls depends on the block's first cell, as the block is drawn from
  // there. For a cell in no block the preset values stay.
  BaseCell(col, row, baseCol, baseRow);
  // Takes back the scrolling for fixed cells, the reverse of what MouseToCell does.
  if (baseCol < FFixedCols) rect.translate(horizontalOffset(), 0);
  if (baseRow < FFixedRows) rect.translate(0, verticalOffset());
  return rect;
}

void TAdvStringGrid::InsertRows(int row, int count, bool updateCellControls) {
  Q_UNUSED(updateCellControls);
  if (count < 1) return;
  row = std::clamp(row, FFixedRows, RowCount());
  HideInplaceEdit();
  for (int i = 0; i < count; ++i) insertRow(row);
  // A block of rows 2 to 4 moves down when rows are inserted at 2, grows when they are inserted at
  // 3, and is left alone at 5. Two rows inserted at 3 make its span 5.
  for (TMerge& m : FMerges) {
    if (m.Row >= row)
      m.Row += count;
    else if (m.Row + m.SpanRows > row)
      m.SpanRows += count;
  }
  // The spans are rebuilt from the corrected blocks; what the view did with its own during the
  // insertion no longer counts.
  ApplySpans();
  for (int r = row; r < row + count; ++r)
    for (int c = 0; c < ColCount(); ++c)
      if (IsFixedArea(c, r)) EnsureItem(c, r);
  if (currentRow() < 0) setCurrentCell(FFixedRows, FFixedCols);
}

void TAdvStringGrid::RemoveRows(int row, int count) {
  if (row < FFixedRows || row >= RowCount() || count < 1) return;
  count = std::min(count, RowCount() - row);
  count = std::min(count, RowCount() - FFixedRows - 1);  // one data row always stays
  if (count < 1) return;
  HideInplaceEdit();
  for (int i = 0; i < count; ++i) removeRow(row);
  const int end = row + count;
  std::vector<TMerge> kept;
  for (TMerge m : FMerges) {
    const int mEnd = m.Row + m.SpanRows;
    // Counts how many of the block's rows go away. For rows 2 to 5 with 4 and 5 removed it is
    // min(6, 6) - max(2, 4) = 2, which leaves a span of 2.
    const int overlap = std::max(0, std::min(mEnd, end) - std::max(m.Row, row));
    if (m.Row >= end) {
      m.Row -= count;
    } else if (m.Row >= row) {
      // the base row went away: the block goes with it
      continue;
    } else {
      m.SpanRows -= overlap;
    }
    if (m.SpanRows * m.SpanCols > 1) kept.push_back(m);
  }
  FMerges = std::move(kept);
  ApplySpans();
}

bool TAdvStringGrid::EditMode() const { return state() == QAbstractItemView::EditingState && FEditor; }

void TAdvStringGrid::SetEditMode(bool editing) {
  if (editing) {
    const QModelIndex index = currentIndex();
    // Cells that take no editor are skipped quietly, and an editor already open is not opened
    // again.
    if (!EditMode() && index.isValid() && EditorTypeOf(index.column(), index.row()) != edNone)
      QTableWidget::edit(index);
  } else {
    HideInplaceEdit();
  }
}

// Commits and closes the open editor; without one it does nothing. A text that OnCellValidate
// refuses is dropped with the editor. Use CommitInplaceEdit where the caller has to know about a
// refusal.
void TAdvStringGrid::HideInplaceEdit() {
  if (state() != QAbstractItemView::EditingState || !FEditor) return;
  QWidget* editor = FEditor;
  // Has to be read before the editor closes, since closing takes the focus away from it. The grid
  // takes the focus only when the editor had it, and so does not pull it from another control.
  const bool hadFocus = editor->hasFocus() || editor->isAncestorOf(QApplication::focusWidget());
  commitData(editor);
  closeEditor(editor, QAbstractItemDelegate::NoHint);
  FEditor = nullptr;
  if (hadFocus) setFocus();
}

bool TAdvStringGrid::CommitInplaceEdit() {
  // An editor the grid opened itself (always-edit, a typed key) may stand in a view that is not
  // in its editing state: it is committed all the same, never left to a later focus change.
  if (!FEditor) return true;
  QWidget* editor = FEditor;
  const bool hadFocus = editor->hasFocus() || editor->isAncestorOf(QApplication::focusWidget());
  // Cleared first, because HideInplaceEdit may have left a refusal behind that does not concern
  // this commit.
  FCommitRefused = false;
  commitData(editor);
  closeEditor(editor, QAbstractItemDelegate::NoHint);
  FEditor = nullptr;
  if (hadFocus) setFocus();
  const bool refused = FCommitRefused;
  FCommitRefused = false;
  return !refused;
}

// Called before a key's handler runs, by the grid and by its editors alike. True means the key may
// go on: it leaves no cell, no editor was open, or the text was taken. False means the text was
// refused and the caller must drop the key.
bool TAdvStringGrid::CommitBeforeLeaving(int key, Qt::KeyboardModifiers shift) {
  // Ctrl+Enter is no leaving key while it is allowed to put a line break into the open editor.
  // Left and Right are not in the list, as they move within the text.
  const bool leaves = key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Up || key == Qt::Key_Down ||
                      (IsEnterKey(key) && !((shift & Qt::ControlModifier) && Navigation.AllowCtrlEnter));
  FKeyClosedEditor = false;
  if (!leaves || !FEditor) return true;
  const bool committed = CommitInplaceEdit();
  FKeyClosedEditor = committed;
  setFocus();
  // Refused: the cell stays current, and an always-edit grid opens it again for the correction.
  if (!committed && Navigation.AlwaysEdit) SetEditMode(true);
  return committed;
}

void TAdvStringGrid::CancelInplaceEdit() {
  if (state() != QAbstractItemView::EditingState || !FEditor) return;
  QWidget* editor = FEditor;
  const bool hadFocus = editor->hasFocus() || editor->isAncestorOf(QApplication::focusWidget());
  // Closed without commitData, so the cell keeps its former text.
  closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
  FEditor = nullptr;
  if (hadFocus) setFocus();
}

TEditorType TAdvStringGrid::EditorTypeOf(int col, int row) const {
  // Read-only row selection turns editing off here for the whole grid; a fixed cell is refused
  // without asking the handler.
  if (FRowSelectReadOnly || IsCellFixed(col, row)) return edNone;
  TEditorType type = edNormal;
  if (OnGetEditorType) OnGetEditorType(const_cast<TAdvStringGrid*>(this), col, row, type);
  return type;
}

int TAdvStringGrid::ComboIndex(int col, int row) const {
  const TEditorType type = EditorTypeOf(col, row);
  if (type != edComboList && type != edComboEdit) return -1;
  // The cell's own list first: a sheet fills the drop-down per column.
  if (OnGetEditorProp) OnGetEditorProp(const_cast<TAdvStringGrid*>(this), col, row);
  return static_cast<int>(FComboItems.indexOf(Cells(col, row)));
}

QString TAdvStringGrid::SelectionAsText() const {
  // With fixed rows alone there is nothing to copy, although Selection would still return a
  // rectangle.
  if (!HasDataRows()) return QString();
  const TGridRect s = Selection();
  QList<QStringList> rows;
  for (int r = s.Top; r <= s.Bottom; ++r) {
    QStringList& cells = rows.emplace_back();
    for (int c = s.Left; c <= s.Right; ++c) cells << Cells(c, r);
  }
  return TabTextOfRows(rows);
}

void TAdvStringGrid::CopySelectionToClipboard() {
  auto data = std::make_unique<QMimeData>();
  data->setText(SelectionAsText());
  // Runs after the plain text is set, so a handler can add further formats beside it before the
  // clipboard gets the data.
  if (OnClipboardCopyData && HasDataRows()) OnClipboardCopyData(this, Selection(), *data);
  // The clipboard takes ownership, hence the release.
  QGuiApplication::clipboard()->setMimeData(data.release());
  if (OnClipboardCopyDone) OnClipboardCopyDone(this, Selection());
}

void TAdvStringGrid::CutSelectionToClipboard() {
  // The text must be on its way to the clipboard before the cells are emptied.
  CopySelectionToClipboard();
  const TGridRect s = Selection();
  for (int r = s.Top; r <= s.Bottom; ++r)
    for (int c = s.Left; c <= s.Right; ++c)
      if (!IsFixedArea(c, r)) SetCells(c, r, QString());
}

QString TAdvStringGrid::PastedCellText(int col, int row, const QString& text) const {
  // Only a quoted field holds a line feed: a plain line pastes as it is.
  if (!text.contains(u'\n')) return text;
  // The handler decides for the single cell when it is set; otherwise the grid-wide Ctrl+Enter
  // setting does.
  const bool takes = OnCellTakesLineBreaks ? OnCellTakesLineBreaks(col, row) : Navigation.AllowCtrlEnter;
  QString result = text;
  // Pairs are first reduced to LF so that the later steps count each break once. A cell that takes
  // breaks gets CR LF back; in others the lines are joined without a space, so "a", a break and
  // "b" become "ab".
  result.replace(u"\r\n"_s, u"\n"_s);
  if (!takes) {
    result.remove(u'\r');
    result.remove(u'\n');
    return result;
  }
  result.replace(u'\r', u'\n');
  result.replace(u'\n', u"\r\n"_s);
  return result;
}

bool TAdvStringGrid::PasteText(const QString& text, int col, int row, TGridRect& pasted) {
  return PasteRows(RowsOfTabText(text), col, row, pasted);
}

// Writes the block from the given cell on, to the right and down. What does not fit is cut off
// unless the grid may grow. False means that there was no text or no valid starting cell, and
// pasted is then left as it was.
bool TAdvStringGrid::PasteRows(const QList<QStringList>& lines, int col, int row, TGridRect& pasted) {
  if (lines.isEmpty() || col < 0 || row < 0) return false;
  int lastCol = ColCount() - 1 - FFixedRightCols;
  if (col > lastCol || row > RowCount() - 1) return false;
  // Grown before the last row is worked out: 4 lines pasted at row 3 of a 5 row grid make 7 rows.
  if (Navigation.AllowClipboardRowGrow && row + lines.size() > RowCount()) SetRowCount(static_cast<int>(row + lines.size()));
  // Growth to the right is refused with right fixed columns, since new columns at the end would
  // become the fixed ones.
  if (Navigation.AllowClipboardColGrow && FFixedRightCols == 0) {
    qsizetype widest = 0;
    for (const QStringList& line : lines) widest = std::max(widest, line.size());
    if (col + widest > ColCount()) SetColCount(static_cast<int>(col + widest));
    lastCol = ColCount() - 1;
  }
  const int lastRow = RowCount() - 1;
  int right = col;
  int bottom = row;
  for (int i = 0; i < lines.size() && row + i <= lastRow; ++i) {
    const QStringList& cells = lines[i];
    for (int j = 0; j < cells.size() && col + j <= lastCol; ++j) {
      SetCells(col + j, row + i, PastedCellText(col + j, row + i, cells[j]));
      // Lines may differ in length, so the reported rectangle reaches to the longest one actually
      // written.
      right = std::max(right, col + j);
    }
    bottom = row + i;
  }
  pasted = {col, row, right, bottom};
  return true;
}

void TAdvStringGrid::PasteSelectionFromClipboard() {
  const TGridRect s = Selection();
  const QClipboard* clipboard = QGuiApplication::clipboard();
  QList<QStringList> rows = RowsOfTabText(clipboard->text());
  if (OnClipboardPasteRows && HasDataRows())
    if (const QMimeData* data = clipboard->mimeData()) OnClipboardPasteRows(this, *data, s, rows);
  TGridRect pasted;
  if (!PasteRows(rows, s.Left, s.Top, pasted)) return;
  viewport()->update();
  if (OnClipboardPasteDone) OnClipboardPasteDone(this, pasted);
}

void TAdvStringGrid::AddComment(int col, int row, const QString& comment, std::uint32_t color) {
  if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount()) return;
  QTableWidgetItem* it = item(row, col);
  const bool fresh = it == nullptr;
  // A new item gets both values before it joins the table, so that the table reports one change
  // and not two.
  if (fresh) it = NewCellItem(IsFixedArea(col, row));
  it->setData(kCommentRole, comment);
  it->setData(kCommentColorRole, static_cast<uint>(color));
  if (fresh) setItem(row, col, it);
}

void TAdvStringGrid::RemoveComment(int col, int row) {
  if (QTableWidgetItem* it = item(row, col)) {
    if (it->data(kCommentRole).isValid()) {
      it->setData(kCommentRole, QVariant());
      it->setData(kCommentColorRole, QVariant());
    }
  }
}

bool TAdvStringGrid::IsComment(int col, int row, QString& comment) const {
  const QTableWidgetItem* it = item(row, col);
  if (!it) return false;
  const QVariant v = it->data(kCommentRole);
  if (!v.isValid()) return false;
  // The output is written only for a cell with a comment; on false it keeps what the caller put
  // in.
  comment = v.toString();
  return true;
}

bool TAdvStringGrid::CommentColor(int col, int row, std::uint32_t& color) const {
  const QTableWidgetItem* it = item(row, col);
  const QVariant v = it ? it->data(kCommentColorRole) : QVariant();
  if (!v.isValid()) {
    // Here the output is set even on false, so a caller can use the colour without looking at the
    // result.
    color = kGridCommentGray;
    return false;
  }
  color = v.toUInt();
  return true;
}

const TAdvStringGrid::TMerge* TAdvStringGrid::MergeAt(int col, int row) const {
  // no
  if (FMerges.empty()) return nullptr;
  // The view holds the same blocks as spans, indexed: a cell in none of them is found at once.
  if (col >= 0 && row >= 0 && col < ColCount() && row < RowCount() && rowSpan(row, col) == 1 &&
      columnSpan(row, col) == 1)
    return nullptr;
  // A plain search suffices, as MergeCells lets no two blocks overlap: at most one can hold the
  // cell. The pointer goes stale when the list changes.
  for (const TMerge& m : FMerges)
    if (col >= m.Col && col < m.Col + m.SpanCols && row >= m.Row && row < m.Row + m.SpanRows) return &m;
  return nullptr;
}

void TAdvStringGrid::ApplySpans() {
  // Has to follow a change to FMerges: MergeAt trusts the view's spans to rule cells out, and the
  // frozen views draw from their own copies. The spans are rebuilt from nothing each time, so none
  // is left over.
  clearSpans();
  for (const TMerge& m : FMerges) setSpan(m.Row, m.Col, m.SpanRows, m.SpanCols);
  for (QTableView* view : {FFrozenTop, FFrozenLeft, FFrozenCorner}) {
    if (!view) continue;
    view->clearSpans();
    for (const TMerge& m : FMerges) view->setSpan(m.Row, m.Col, m.SpanRows, m.SpanCols);
  }
}

void TAdvStringGrid::MergeCells(int col, int row, int spanCols, int spanRows) {
  if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount()) return;
  spanCols = std::clamp(spanCols, 1, ColCount() - col);
  spanRows = std::clamp(spanRows, 1, RowCount() - row);
  // Existing blocks that share a cell with the new one are dissolved whole. Columns 2 to 4 and 4
  // to 5 overlap, because 2 < 6 and 4 < 5; columns 2 to 3 and 4 to 5 do not, because 4 < 4 fails.
  std::erase_if(FMerges, [&](const TMerge& m) {
    return m.Col < col + spanCols && col < m.Col + m.SpanCols && m.Row < row + spanRows && row < m.Row + m.SpanRows;
  });
  // A request for a single cell thus only dissolves what was there.
  if (spanCols * spanRows > 1) FMerges.push_back({col, row, spanCols, spanRows});
  ApplySpans();
}

void TAdvStringGrid::SplitCells(int col, int row) {
  std::erase_if(FMerges, [&](const TMerge& m) {
    return col >= m.Col && col < m.Col + m.SpanCols && row >= m.Row && row < m.Row + m.SpanRows;
  });
  ApplySpans();
}

void TAdvStringGrid::SplitAllCells() {
  FMerges.clear();
  ApplySpans();
}

bool TAdvStringGrid::IsMergedCell(int col, int row) const { return MergeAt(col, row) != nullptr; }

bool TAdvStringGrid::IsBaseCell(int col, int row) const {
  const TMerge* m = MergeAt(col, row);
  return m && m->Col == col && m->Row == row;
}

bool TAdvStringGrid::BaseCell(int col, int row, int& baseCol, int& baseRow) const {
  const TMerge* m = MergeAt(col, row);
  if (!m) return false;
  baseCol = m->Col;
  baseRow = m->Row;
  return true;
}

int TAdvStringGrid::CellSpanX(int col, int row) const {
  const TMerge* m = MergeAt(col, row);
  // Counts the extra columns: 2 for the first cell of a block three wide, 0 for its other cells
  // and for unmerged ones.
  return m && m->Col == col && m->Row == row ? m->SpanCols - 1 : 0;
}

int TAdvStringGrid::CellSpanY(int col, int row) const {
  const TMerge* m = MergeAt(col, row);
  return m && m->Col == col && m->Row == row ? m->SpanRows - 1 : 0;
}

void TAdvStringGrid::AppendRow() {
  SetRowCount(RowCount() + 1);
  // The handler gets the new row count and not an index: the row just added is one less.
  if (OnAutoAddRow) OnAutoAddRow(this, RowCount());
}

bool TAdvStringGrid::ContainsWidget(QWidget* w) const {
  for (; w; w = w->parentWidget())
    if (w == this) return true;
  return false;
}

void TAdvStringGrid::FocusChanged(QWidget* old, QWidget* now) {
  Q_UNUSED(old);
  const bool nowIn = ContainsWidget(now);
  if (nowIn && !FHasFocus) {
    FHasFocus = true;
    // Sent once when the focus comes in from outside. Moving between the cells and an editor,
    // which is a descendant of the grid, sends nothing.
    if (OnEnter) OnEnter(this);
  } else if (!nowIn && FHasFocus && now && now->window() == window()) {
    // Only a move to another control of the same window leaves the grid; another window
    // (a box, a popup of another control) leaves it focused, as the form keeps its active control.
    FHasFocus = false;
    if (OnExit) OnExit(this);
  }
}

void TAdvStringGrid::MoveTab(bool backwards) {
  const int rows = RowCount();
  const int lastCol = ColCount() - 1 - FFixedRightCols;
  int c = Col();
  int r = Row();
  if (c < 0 || r < 0) return;
  // Steps until a cell is found that is not fixed, going on to the next or previous row at the end
  // of one. With columns 1 to 4 as data, Tab in column 4 of row 2 tries column 1 of row 3. If the
  // table ends first, the current cell stays where it is.
  for (;;) {
    if (backwards) {
      if (--c < FFixedCols) {
        if (r - 1 < FFixedRows) return;
        --r;
        c = lastCol;
      }
    } else {
      if (++c > lastCol) {
        if (r + 1 >= rows) return;
        ++r;
        c = FFixedCols;
      }
    }
    // Asks the handler as well, so cells it makes fixed are passed over.
    if (!IsCellFixed(c, r)) break;
  }
  SetColRow(c, r);
}

void TAdvStringGrid::MoveVertical(int delta) {
  if (!HasDataRows()) return;
  // The range is valid only with a data row, which the test above ensures.
  const int r = std::clamp(Row() + delta, FFixedRows, RowCount() - 1);
  SetColRow(Col(), r);
}

void TAdvStringGrid::MoveHorizontal(int delta) {
  const int c = std::clamp(Col() + delta, FFixedCols, ColCount() - 1 - FFixedRightCols);
  SetColRow(c, Row());
}

void TAdvStringGrid::OwnKey(int key, Qt::KeyboardModifiers shift) {
  // The row is appended first, so that the move below can go straight to it. Without the append,
  // Down in the last row stays there.
  if (key == Qt::Key_Down && !(shift & Qt::ShiftModifier) && Navigation.AppendOnArrowDown &&
      Row() + 1 == RowCount())
    AppendRow();
  if (key == Qt::Key_Down) MoveVertical(1);
  if (key == Qt::Key_Up) MoveVertical(-1);
}

// Handles a key typed in an open editor; true keeps it from the editor and the base delegate. The
// order matters: commit, then OnKeyDown, then the grid's own action, so that a handler reads the
// new text from the cell.
bool TAdvStringGrid::EditorKey(QWidget* editor, QKeyEvent* event) {
  // The key that opened the editor is handed on to it; the grid has reported that key already.
  if (FInGridKey) return false;
  int key = event->key();
  const Qt::KeyboardModifiers shift = event->modifiers();
  if (auto* combo = qobject_cast<TGridCombo*>(editor)) {
    if (IsEnterKey(key)) {
      ComboEnter(combo);
      return true;
    }
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
      // A refused text swallows the key: neither the handler nor the move sees it.
      if (!CommitBeforeLeaving(key, shift)) return true;
      if (OnKeyDown) OnKeyDown(this, key, shift);
      FKeyClosedEditor = false;
      if (key == 0 && event->key() != 0) return true;  // the handler consumed the key
      MoveTab(IsBackTab(event->key(), shift));
      setFocus();
      return true;
    }
    return false;
  }
  auto* memo = qobject_cast<TGridInplaceMemo*>(editor);
  if (!qobject_cast<QLineEdit*>(editor) && !memo) return false;
  // Left to the base delegate, which closes the editor without writing the text.
  if (key == Qt::Key_Escape) return false;
  // The typed text is the cell's before a handler sees the key (one that appends a row on Tab
  // in the last cell, say); a text the cell's check refused neither appends nor moves.
  if (!CommitBeforeLeaving(key, shift)) return true;
  if (OnKeyDown) OnKeyDown(this, key, shift);
  FKeyClosedEditor = false;
  if (key == 0 && event->key() != 0) return true;  // the handler consumed the key
  key = event->key();  // the handlers leave the key as it was; the grid's own handling follows
  if (IsEnterKey(key)) {
    if ((shift & Qt::ControlModifier) && Navigation.AllowCtrlEnter) {
      // The editor stays open and the text takes a line break (CR LF, as the sheets keep them).
      if (memo)
        memo->InsertLineBreak();
      else
        static_cast<QLineEdit*>(editor)->insert(QStringLiteral("\r\n"));
      return true;
    }
    // CommitBeforeLeaving has closed the editor already, so this finds one only if the handler
    // opened it anew. Enter stays in the cell.
    HideInplaceEdit();
    setFocus();
    return true;
  }
  if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
    HideInplaceEdit();
    MoveTab(IsBackTab(key, shift));
    setFocus();
    return true;
  }
  if (key == Qt::Key_Up || key == Qt::Key_Down) {
    HideInplaceEdit();
    setFocus();
    // Shares the grid's own treatment of the arrows, including the row appended at the end.
    OwnKey(key, shift);
    return true;
  }
  if (OnKeyPress && !event->text().isEmpty() && event->text()[0].isPrint()) {
    QChar ch = event->text()[0];
    OnKeyPress(this, ch);
  }
  return false;
}

void TAdvStringGrid::ComboEnter(TGridCombo* combo) {
  HideInplaceEdit();
  // The text is in the cell before the handler is told of the Enter. The handler gets the combo as
  // its sender and not the grid; Qt deletes a closed editor later, so the pointer still holds
  // during the call.
  setFocus();
  QChar key = u'\r';
  if (OnKeyPress) OnKeyPress(combo, key);
}

void TAdvStringGrid::keyPressEvent(QKeyEvent* event) {
  int key = event->key();
  const Qt::KeyboardModifiers shift = event->modifiers();
  // An editor may be open while the grid itself has the focus, so its text is settled here too
  // before the handler runs.
  if (!CommitBeforeLeaving(key, shift)) {
    event->accept();
    return;
  }
  if (OnKeyDown) OnKeyDown(this, key, shift);
  FKeyClosedEditor = false;
  if (key == 0 && event->key() != 0) {  // the handler consumed the key
    event->accept();
    return;
  }
  key = event->key();
  // A box that is there but may not be flipped still uses up the space key, so no editor opens
  // over it.
  if (key == Qt::Key_Space && !EditMode() && ToggleCheckBox(Col(), Row())) {
    event->accept();
    return;
  }
  if (IsEnterKey(key)) {
    // After the commit above only an editor opened by the handler is left to close. The key goes
    // no further, so the view does not start editing on Enter.
    if (EditMode()) HideInplaceEdit();
    event->accept();
    return;
  }
  if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
    MoveTab(IsBackTab(key, shift));
    event->accept();
    return;
  }
  // With Shift the arrows go on to the view, which extends the selection.
  if ((key == Qt::Key_Up || key == Qt::Key_Down) && !(shift & Qt::ShiftModifier)) {
    OwnKey(key, shift);
    event->accept();
    return;
  }
  if (OnKeyPress && !event->text().isEmpty() && event->text()[0].isPrint()) {
    QChar ch = event->text()[0];
    OnKeyPress(this, ch);
  }
  // The view may open an editor on a typed key and hand that key to it. The flag makes EditorKey
  // let it pass, since OnKeyDown has been called for it already.
  FInGridKey = true;
  QTableWidget::keyPressEvent(event);
  FInGridKey = false;
}

bool TAdvStringGrid::focusNextPrevChild(bool next) {
  Q_UNUSED(next);
  return false;  // Tab moves between cells (keyPressEvent), never out of the grid
}

// Gives the view its target for the keys left to it, such as Left, Right, Home and Page Down.
// Movement stays within the data cells and does not wrap to another row.
QModelIndex TAdvStringGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
  Q_UNUSED(modifiers);
  int c = Col();
  int r = Row();
  const int firstCol = FFixedCols;
  const int lastCol = ColCount() - 1 - FFixedRightCols;
  const int firstRow = FFixedRows;
  const int lastRow = RowCount() - 1;
  // One row less than fits, so that a row stays in sight: 220 pixels at a standard height of 22
  // give 10 - 1 = 9. At least 1, or a low grid could not page.
  const int page = std::max(1, viewport()->height() / std::max(1, verticalHeader()->defaultSectionSize()) - 1);
  switch (cursorAction) {
    case MoveUp: --r; break;
    case MoveDown: ++r; break;
    case MoveLeft: --c; break;
    case MoveRight: ++c; break;
    case MoveHome: c = firstCol; break;
    case MoveEnd: c = lastCol; break;
    case MovePageUp: r -= page; break;
    case MovePageDown: r += page; break;
    case MoveNext: ++c; break;
    case MovePrevious: --c; break;
  }
  // The inner max keeps the limits in order when there is no data row; the index made then is an
  // invalid one.
  c = std::clamp(c, firstCol, std::max(firstCol, lastCol));
  r = std::clamp(r, firstRow, std::max(firstRow, lastRow));
  return model()->index(r, c);
}

namespace {
// Marks a cell that holds a check box (its state is the item's check state).
constexpr int kCheckBoxRole = Qt::UserRole + 40;
}  // namespace

void TAdvStringGrid::SetRowSelectReadOnly(bool on) {
  // Set before the editor is closed. EditorTypeOf answers edNone from here on, so no new one
  // opens.
  FRowSelectReadOnly = on;
  if (on) {
    HideInplaceEdit();
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
  } else {
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
  }
  for (QTableView* view : {FFrozenTop, FFrozenLeft, FFrozenCorner})
    if (view) view->setSelectionBehavior(selectionBehavior());
}

void TAdvStringGrid::AddCheckBox(int col, int row, bool state) {
  if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount()) return;
  QTableWidgetItem* it = EnsureItem(col, row);
  // The mark tells a box apart from an item that merely has a check state; the functions for boxes
  // go by it.
  it->setData(kCheckBoxRole, true);
  it->setCheckState(state ? Qt::Checked : Qt::Unchecked);
}

void TAdvStringGrid::RemoveCheckBox(int col, int row) {
  QTableWidgetItem* it = item(row, col);
  if (!it || !it->data(kCheckBoxRole).toBool()) return;
  it->setData(kCheckBoxRole, QVariant());
  // The state has to go too: the view draws a box wherever an item holds one.
  it->setData(Qt::CheckStateRole, QVariant());
}

bool TAdvStringGrid::HasCheckBox(int col, int row) const {
  const QTableWidgetItem* it = item(row, col);
  return it && it->data(kCheckBoxRole).toBool();
}

bool TAdvStringGrid::GetCheckBoxState(int col, int row, bool& state) const {
  if (!HasCheckBox(col, row)) return false;
  state = item(row, col)->checkState() == Qt::Checked;
  return true;
}

bool TAdvStringGrid::SetCheckBoxState(int col, int row, bool state) {
  if (!HasCheckBox(col, row)) return false;
  item(row, col)->setCheckState(state ? Qt::Checked : Qt::Unchecked);
  return true;
}

// The result says whether the cell dealt with the click or key, not whether the box flipped: a
// refusal by OnCheckBoxCanToggle also gives true. Both later handlers get the new state, after it
// has been stored.
bool TAdvStringGrid::ToggleCheckBox(int col, int row) {
  if (!HasCheckBox(col, row)) return false;
  // A drop-down list cell that holds a box is the box's cell: it flips like an edCheckBox one.
  const TEditorType type = EditorTypeOf(col, row);
  if (type != edCheckBox && type != edComboList) return false;
  bool canToggle = true;
  if (OnCheckBoxCanToggle) OnCheckBoxCanToggle(this, col, row, canToggle);
  // The handler may have asked a question; the box must still be there to flip.
  if (!canToggle || !HasCheckBox(col, row)) return true;
  bool state = false;
  GetCheckBoxState(col, row, state);
  SetCheckBoxState(col, row, !state);
  if (OnCheckBoxChange) OnCheckBoxChange(this, col, row, !state);
  if (OnCheckBoxClick) OnCheckBoxClick(this, col, row, !state);
  return true;
}

// The view's own ways to open an editor, by key, double click or call, come through here, so these
// tests hold for them together.
bool TAdvStringGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  if (!index.isValid()) return false;
  const TEditorType type = EditorTypeOf(index.column(), index.row());
  if (type == edNone || type == edCheckBox) return false;
  // The drop-down list would cover the cell's check box.
  if (type == edComboList && HasCheckBox(index.column(), index.row())) return false;
  return QTableWidget::edit(index, trigger, event);
}

void TAdvStringGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableWidget::currentChanged(current, previous);
  // The view turns the input method on for every editable cell; a mode switched on the grid
  // (ZrSetWidgetImeMode) holds until it is switched again.
  if (const QVariant ime = property(kZrGridImeOpenProperty); ime.isValid())
    setAttribute(Qt::WA_InputMethodEnabled, ime.toBool());
  // A refused move sets the current cell back, which calls this method again; the flag ends that
  // inner call before the handler is asked about the old cell.
  if (FInCurrentChanged || !current.isValid()) return;
  if (OnSelectCell) {
    bool canSelect = true;
    OnSelectCell(this, current.column(), current.row(), canSelect);
    // Without a valid previous cell there is nowhere to return to, and the refused cell stays
    // current.
    if (!canSelect && previous.isValid()) {
      FInCurrentChanged = true;
      setCurrentIndex(previous);
      FInCurrentChanged = false;
    }
  }
  // Always-edit: the new current cell opens its editor while the grid holds the focus (a cell
  // made current from code in a grid without focus opens when the user enters it).
  if (Navigation.AlwaysEdit && currentIndex() == current && isVisible() &&
      (hasFocus() || isAncestorOf(QApplication::focusWidget())))
    SetEditMode(true);
}

namespace {
// How near a border the mouse must be to drag it.
constexpr int kSizingGrip = 3;
}  // namespace

// Finds the column or row whose border is near the point; -1 if there is none or sizing is off.
// The orientation is written only when one is found. Column borders react in the fixed rows, row
// borders in the fixed columns on either side.
int TAdvStringGrid::SizingSectionAt(int x, int y, Qt::Orientation& orientation) const {
  if (!Sizing.Cols && !Sizing.Rows) return -1;
  // As MouseToCell: the fixed bands along the top and left edges do not scroll.
  const auto visualCol = [this](int px) {
    return columnAt(px >= 0 && px < FixedWidth() ? px - horizontalOffset() : px);
  };
  const auto visualRow = [this](int py) {
    return rowAt(py >= 0 && py < FixedHeight() ? py - verticalOffset() : py);
  };
  const auto rightOf = [this](int c) {
    // A fixed column does not scroll on screen, so the offset the view has taken off is added
    // back.
    return columnViewportPosition(c) + columnWidth(c) + (c < FFixedCols ? horizontalOffset() : 0);
  };
  const auto bottomOf = [this](int r) {
    return rowViewportPosition(r) + rowHeight(r) + (r < FFixedRows ? verticalOffset() : 0);
  };
  const int col = visualCol(x);
  const int row = visualRow(y);
  if (col < 0 || row < 0) return -1;
  // The border right of the column under the mouse, or right of the one just before it.
  if (Sizing.Cols && row < FFixedRows) {
    // Just past a border the column under the mouse is already the next one. With a border at 64
    // and the mouse at 66, the second try looks at 63 and finds the column to be sized.
    for (const int c : {col, visualCol(x - kSizingGrip)})
      if (c >= 0 && std::abs(x - rightOf(c)) <= kSizingGrip) {
        orientation = Qt::Horizontal;
        return c;
      }
  }
  if (Sizing.Rows && (col < FFixedCols || col >= ColCount() - FFixedRightCols)) {
    for (const int r : {row, visualRow(y - kSizingGrip)})
      if (r >= 0 && std::abs(y - bottomOf(r)) <= kSizingGrip) {
        orientation = Qt::Vertical;
        return r;
      }
  }
  return -1;
}

// Decides in order: a border to drag, a fixed cell, a data cell. The first returns early; the
// others end with OnMouseDown, so that handler sees the selection already made.
void TAdvStringGrid::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (event->button() == Qt::LeftButton) {
    Qt::Orientation orientation = Qt::Horizontal;
    const int section = SizingSectionAt(p.x(), p.y(), orientation);
    if (section >= 0) {
      HideInplaceEdit();
      const bool cols = orientation == Qt::Horizontal;
      // Position and size at the press are kept so that each move is reckoned from them and no
      // rounding or clamping adds up.
      FSizingDrag = {section, orientation, cols ? p.x() : p.y(), cols ? columnWidth(section) : rowHeight(section)};
      if (OnMouseDown) OnMouseDown(this, event->button(), event->modifiers(), p.x(), p.y());
      return;
    }
  }
  int c = -1;
  int r = -1;
  MouseToCell(p.x(), p.y(), c, r);
  if (c >= 0 && r >= 0 && IsFixedArea(c, r)) {
    // Fixed cells never become the current cell; the row headers select their row.
    if (MouseActions.RowSelect && c < FFixedCols && r >= FFixedRows && event->button() == Qt::LeftButton) {
      setFocus(Qt::MouseFocusReason);
      // Shift extends from the row clicked before (the current row at first); a drag follows.
      if (!(event->modifiers() & Qt::ShiftModifier) || FRowSelectAnchor < FFixedRows || FRowSelectAnchor >= RowCount())
        FRowSelectAnchor = (event->modifiers() & Qt::ShiftModifier) && Row() >= FFixedRows ? Row() : r;
      SelectRowsFromAnchor(r);
      FRowHeaderDrag = true;
    }
    // A right press selects the row pressed as a left one does (without a drag), unless it lies
    // in the selected whole rows: the popup's row commands then act on the rows pressed.
    if (MouseActions.RowSelect && c < FFixedCols && r >= FFixedRows && event->button() == Qt::RightButton) {
      setFocus(Qt::MouseFocusReason);
      // Compares with the whole-row selection as it stands, so a right click inside it keeps the
      // rows picked for the popup menu.
      const TGridRect s = Selection();
      const bool inWholeRows = SpansWholeRows(s) && r >= s.Top && r <= s.Bottom;
      if (!inWholeRows) {
        FRowSelectAnchor = r;
        SelectRowsFromAnchor(r);
      }
    }
    if (MouseActions.AllSelect && c < FFixedCols && r < FFixedRows && event->button() == Qt::LeftButton &&
        HasDataRows()) {
      setFocus(Qt::MouseFocusReason);
      SetSelection({FFixedCols, FFixedRows, ColCount() - 1, RowCount() - 1});
    }
  } else {
    if (event->button() == Qt::LeftButton) FRowSelectAnchor = -1;  // a Shift+click on a header extends from here
    QTableWidget::mousePressEvent(event);
    // After the base class, which has made the pressed cell current. The flip works on the cell
    // pressed, even if the move to it was refused.
    if (c >= 0 && r >= 0 && event->button() == Qt::LeftButton) ToggleCheckBox(c, r);
    // Comparing with the current cell matters because OnSelectCell may have refused the move;
    // otherwise the list would open on a cell that was not clicked.
    if (c >= 0 && r >= 0 && MouseActions.DirectComboDrop && event->button() == Qt::LeftButton && !EditMode() &&
        c == Col() && r == Row()) {
      const TEditorType type = EditorTypeOf(c, r);
      if ((type == edComboList && !HasCheckBox(c, r)) || type == edComboEdit) {
        FMouseEditTrigger = true;
        QTableWidget::edit(currentIndex());
        FMouseEditTrigger = false;
      }
    }
    // Comes after the combo case, and EditMode keeps it from opening the same cell twice.
    if (c >= 0 && r >= 0 && MouseActions.DirectEdit && !MouseActions.EditOnDblClickOnly &&
        event->button() == Qt::LeftButton && !EditMode() && c == Col() && r == Row() && !HasCheckBox(c, r)) {
      const TEditorType type = EditorTypeOf(c, r);
      if (type != edNone && type != edCheckBox) QTableWidget::edit(currentIndex());
    }
  }
  if (OnMouseDown) OnMouseDown(this, event->button(), event->modifiers(), p.x(), p.y());
}

int TAdvStringGrid::RowHeaderDragRow(int y) const {
  int c = -1;
  int r = -1;
  // Only the height counts, so a drag may leave the row headers sideways and still select.
  MouseToCell(0, y, c, r);
  // Beyond the cells the drag takes the nearest end: the first data row when y lies above the end
  // of the fixed rows, otherwise the last row.
  if (r < 0) r = y < FixedHeight() ? FFixedRows : RowCount() - 1;
  return std::clamp(r, FFixedRows, RowCount() - 1);
}

void TAdvStringGrid::SelectRowsFromAnchor(int row) {
  // Both ends must be data rows; an anchor of -1 means that no header has been pressed.
  if (FRowSelectAnchor < FFixedRows || row < FFixedRows) return;
  const int top = std::min(FRowSelectAnchor, row);
  SelectRows(top, std::max(FRowSelectAnchor, row) - top + 1);
}

void TAdvStringGrid::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (FSizingDrag.Section >= 0) {
    // The frozen views follow the new size through the headers' sectionResized.
    // A drag shrinks a section down to its header's smallest size.
    const bool cols = FSizingDrag.Orientation == Qt::Horizontal;
    const QHeaderView* header = cols ? horizontalHeader() : verticalHeader();
    // Pressed at 100 with a width of 64, a mouse at 80 gives 64 + 80 - 100 = 44, unless the
    // header's minimum is larger.
    const int size =
        std::max(header->minimumSectionSize(), FSizingDrag.StartSize + (cols ? p.x() : p.y()) - FSizingDrag.StartPos);
    if (cols)
      setColumnWidth(FSizingDrag.Section, size);
    else
      setRowHeight(FSizingDrag.Section, size);
  } else if (event->buttons() == Qt::NoButton && (Sizing.Cols || Sizing.Rows || FSizingCursor)) {
    Qt::Orientation orientation = Qt::Horizontal;
    // The cursor is set on the viewport, and FSizingCursor remembers that it was, so it is taken
    // back once on leaving the border and also after sizing has been switched off.
    if (SizingSectionAt(p.x(), p.y(), orientation) >= 0) {
      viewport()->setCursor(orientation == Qt::Horizontal ? Qt::SplitHCursor : Qt::SplitVCursor);
      FSizingCursor = true;
    } else if (FSizingCursor) {
      viewport()->unsetCursor();
      FSizingCursor = false;
    }
  } else if (FRowHeaderDrag && (event->buttons() & Qt::LeftButton)) {
    SelectRowsFromAnchor(RowHeaderDragRow(p.y()));
  } else if (event->buttons() != Qt::NoButton) {
    int c = -1;
    int r = -1;
    MouseToCell(p.x(), p.y(), c, r);
    // Moves over fixed cells are kept from the view, so dragging a selection does not extend it
    // into them.
    if (!(c >= 0 && r >= 0 && IsFixedArea(c, r))) QTableWidget::mouseMoveEvent(event);
  }
  if (OnMouseMove) OnMouseMove(this, event->modifiers(), p.x(), p.y());
}

void TAdvStringGrid::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (event->button() == Qt::LeftButton) FRowHeaderDrag = false;
  if (FSizingDrag.Section >= 0) {
    // Ends the drag. The release belongs to it, so it does not count as a click on the cell below.
    FSizingDrag.Section = -1;
    if (OnMouseUp) OnMouseUp(this, event->button(), event->modifiers(), p.x(), p.y());
    return;
  }
  int c = -1;
  int r = -1;
  MouseToCell(p.x(), p.y(), c, r);
  if (!(c >= 0 && r >= 0 && IsFixedArea(c, r))) QTableWidget::mouseReleaseEvent(event);
  // OnClickCell takes the row first, OnDblClickCell the column first.
  if (c >= 0 && r >= 0 && event->button() == Qt::LeftButton && OnClickCell) OnClickCell(this, r, c);
  if (OnMouseUp) OnMouseUp(this, event->button(), event->modifiers(), p.x(), p.y());
}

void TAdvStringGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  int c = -1;
  int r = -1;
  MouseToCell(p.x(), p.y(), c, r);
  if (c >= 0 && r >= 0 && OnDblClickCell) OnDblClickCell(this, c, r);
  // The handler has been told by now; the view is not, so a double click on a fixed cell starts no
  // editing.
  if (c >= 0 && r >= 0 && IsFixedArea(c, r)) return;
  QTableWidget::mouseDoubleClickEvent(event);
}

// --- drags of the owner's own ---

void TAdvStringGrid::dragEnterEvent(QDragEnterEvent* event) {
  // OnDragOver switches the grid's own drag handling on. Without it the three drag events go to
  // the table widget unchanged.
  if (!OnDragOver) {
    QTableWidget::dragEnterEvent(event);
    return;
  }
  if (!OnDragEnter) {
    // An enter event is also a move event, so without a handler for the enter, OnDragOver decides
    // from the first position.
    dragMoveEvent(event);
    return;
  }
  // Taken by the kind of its data alone: Qt gives the moves of a drag only to a widget that took
  // its enter, and the move right after it says where a drop may come.
  bool accept = false;
  OnDragEnter(this, event->source(), event->mimeData(), accept);
  if (accept) event->acceptProposedAction();
  else event->ignore();
}

void TAdvStringGrid::dragMoveEvent(QDragMoveEvent* event) {
  if (!OnDragOver) {
    QTableWidget::dragMoveEvent(event);
    return;
  }
  const QPoint p = event->position().toPoint();
  bool accept = false;
  OnDragOver(this, event->source(), event->mimeData(), p.x(), p.y(), accept);
  if (accept) event->acceptProposedAction();
  else event->ignore();
}

void TAdvStringGrid::dropEvent(QDropEvent* event) {
  if (!OnDragOver) {
    QTableWidget::dropEvent(event);
    return;
  }
  const QPoint p = event->position().toPoint();
  bool accept = false;
  // Asked again at the drop itself, since the answer for the last move need not hold for the place
  // or state now.
  OnDragOver(this, event->source(), event->mimeData(), p.x(), p.y(), accept);
  if (!accept) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  if (OnDragDrop) OnDragDrop(this, event->source(), event->mimeData(), p.x(), p.y());
}

bool TAdvStringGrid::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    int c = -1;
    int r = -1;
    MouseToCell(help->pos().x(), help->pos().y(), c, r);
    QString comment;
    QString hint;
    // The hint handler is asked only for a cell without a comment, so a comment takes precedence.
    if (c >= 0 && !IsComment(c, r, comment) && OnGridHint) OnGridHint(this, c, r, hint);
    if (c >= 0 && IsComment(c, r, comment)) {
      // The cell's rectangle makes the tip vanish when the mouse leaves that cell, and CellRect
      // gives it correctly for fixed cells too.
      QToolTip::showText(help->globalPos(), comment, viewport(), CellRect(c, r));
    } else if (c >= 0 && !hint.isEmpty()) {
      QToolTip::showText(help->globalPos(), hint, viewport(), CellRect(c, r));
    } else {
      QToolTip::hideText();
    }
    return true;
  }
  if (event->type() == QEvent::Resize) {
    // The base class first takes in the new size; the bands are then cut to it.
    const bool done = QTableWidget::viewportEvent(event);
    PlaceFrozenViews();
    return done;
  }
  return QTableWidget::viewportEvent(event);
}

// --- find and replace ---

QPoint TAdvStringGrid::FindText(int col, int row, const QString& text, bool backward, bool autoGoTo) {
  // Searches the data cells column by column, top to bottom, ignoring case and without starting
  // over at the end. The search begins beside the given cell, or at the first or last cell for -1,
  // -1; the result is -1, -1 when nothing is found.
  const int firstCol = FFixedCols;
  const int firstRow = FFixedRows;
  const int cols = ColCount() - FFixedRightCols - firstCol;
  const int rows = RowCount() - firstRow;
  if (cols <= 0 || rows <= 0) return {-1, -1};
  const int cellCount = cols * rows;
  int index = 0;
  if (col == -1 && row == -1) {
    index = backward ? cellCount - 1 : 0;
  } else {
    // The cells are numbered down the columns. With one fixed row and column and 4 data rows, cell
    // 2, 3 is number 1 * 4 + 2 = 6; forward starts at 7, which is column 2, row 4.
    index = (col - firstCol) * rows + (row - firstRow) + (backward ? -1 : 1);
  }
  const QString wanted = text.toUpper();
  for (; index >= 0 && index < cellCount; index += backward ? -1 : 1) {
    const int c = firstCol + index / rows;
    const int r = firstRow + index % rows;
    // Compares the text as shown, so a formatted number is found by what the user sees.
    if (!DisplayText(c, r).toUpper().contains(wanted)) continue;
    if (autoGoTo) {
      SetColRow(c, r);
      scrollTo(model()->index(r, c));
    }
    return {c, r};
  }
  return {-1, -1};
}

// Returns the number of cells changed, not of occurrences. All matches within a cell are replaced
// at once.
int TAdvStringGrid::ReplaceText(const QString& text, const QString& replacement, bool autoGoTo) {
  int changed = 0;
  QPoint at = FindText(-1, -1, text, false, autoGoTo);
  while (at.x() >= 0) {
    QString cell = Cells(at.x(), at.y());
    const QString before = cell;
    cell.replace(text, replacement, Qt::CaseInsensitive);
    // The search looks at the shown text, the replacement at the stored one. A match that exists
    // only in the formatted form changes nothing and is not counted.
    if (cell != before) {
      SetCells(at.x(), at.y(), cell);
      ++changed;
    }
    // Goes on from the next cell, so a replacement that contains the searched text is not found
    // again and the loop ends.
    at = FindText(at.x(), at.y(), text, false, autoGoTo);
  }
  return changed;
}
