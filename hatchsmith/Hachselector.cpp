/*
 * Lets the user pick the hatch entry that a reference pattern will name, without offering a choice
 * that would close a loop of references. SelectReferenceHach builds the form, Prepare filters the
 * thumbnails of the code type into FCandidates by walking the references, and SizeGrid fits the
 * grid to their number. The cell painter and SelectedCode both turn a cell into an index as row *
 * column count + column, so the two formulas must change together. Prepare has to run before the
 * form is shown or handed to the hook, since the grid has no candidates until then.
 */
#include "Hachselector.h"

#include "Hacheditordata.h"
#include "ZrColor.h"
#include "ZrDrawGrid.h"
#include "ZrMetafile.h"

#include <QApplication>
#include <QMainWindow>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kClientWidth = 678;
constexpr int kClientHeight = 443;
constexpr int kPanelHeight = 41;
constexpr int kCellSize = 128;
// The cancel button keeps its distance from the right edge.
constexpr int kCancelRightGap = kClientWidth - 592;
constexpr TColor kSelectedCellColor = 0xFFDCDC;
constexpr TColor kCellColor = 0xDCDCDC;

// Starts as an empty function, which SelectReferenceHach takes as "show the form". It is returned
// by reference so that SetHachSelectorModalHook can replace it in place.
THachSelectorModalHook& ModalHook() {
  static THachSelectorModalHook hook;
  return hook;
}

bool Contains(const std::vector<std::int32_t>& codes, std::int32_t code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// The entry of the first thumbnail with the code, or null.
const TBoringHachItem* EntryOfCode(const THachImageList& images, std::int32_t code) {
  for (const THachImagePtr& image : images)
    if (image->code == code) return FindHachItem(*image);
  return nullptr;
}

// Walks the references of the entry depth first, in pattern order, following each code once.
// The visitor sees each referred code when it is met and answers false to stop the walk; the
// walk then answers false.
template <typename TVisit>
bool WalkReferences(const TBoringHachItem& entry, const THachImageList& images, TVisit visit) {
  // One entry on the way down and the index of its next pattern, so the walk can resume there once
  // a referred entry is done.
  struct TFrame {
    const TBoringHachItem* item;
    int next;
  };
  // The starting entry is not entered here. If A refers to B and B back to A, the walk meets B,
  // then A, follows A's listed entry once, meets B again and ends.
  std::vector<std::int32_t> followed;
  std::vector<TFrame> stack{{&entry, 0}};
  while (!stack.empty()) {
    TFrame& frame = stack.back();
    if (frame.next >= frame.item->GetPatternCount()) {
      stack.pop_back();
      continue;
    }
    // The index moves on before anything is pushed: push_back may reallocate the stack and leave
    // the frame reference dangling, so the frame must not be used after it.
    const THachPattern& pattern = frame.item->GetPattern(frame.next++);
    if (!pattern.isRefer) continue;
    // The visitor runs before the check for followed codes, so it sees a code again at each
    // further reference to it.
    if (!visit(pattern.refer)) return false;
    if (Contains(followed, pattern.refer)) continue;
    followed.push_back(pattern.refer);
    // A code without a thumbnail or entry has been shown to the visitor, but there is nothing to
    // descend into.
    if (const TBoringHachItem* referred = EntryOfCode(images, pattern.refer)) stack.push_back({referred, 0});
  }
  return true;
}

}  // namespace

void CollectReferredCodes(const TBoringHachItem& entry, const THachImageList& images,
                          std::vector<std::int32_t>& codes) {
  // Duplicates are checked against this walk only, not against what the caller already put in the
  // list. With codes {5} and an entry referring to 7, which refers to 5, the result is {5, 7, 5};
  // a membership test does not mind.
  std::vector<std::int32_t> met;
  WalkReferences(entry, images, [&](std::int32_t code) {
    if (!Contains(met, code)) {
      met.push_back(code);
      codes.push_back(code);
    }
    return true;
  });
}

bool IsFreeOfReferences(const TBoringHachItem& entry, const THachImageList& images,
                        const std::vector<std::int32_t>& codes) {
  // The walk stops at the first listed code. The entry's own code is not tested, only the codes it
  // refers to.
  return WalkReferences(entry, images, [&](std::int32_t code) { return !Contains(codes, code); });
}

// ---------------------------------------------------------------------------------------------
// The form

THachSelectorForm::THachSelectorForm(QWidget* owner) : QDialog(owner) {
  setWindowTitle(u"参照するハッチの選択"_s);
  QFont face(u"Tahoma"_s);
  face.setPixelSize(11);
  setFont(face);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ZrColorToQColor(clBtnFace));
  setPalette(palette);
  setAutoFillBackground(true);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  CommandPanel = new QWidget(this);
  CommandPanel->setObjectName(u"CommandPanel"_s);
  CommandPanel->setFixedHeight(kPanelHeight);
  layout->addWidget(CommandPanel);

  SelectButton = new QPushButton(u"選択"_s, CommandPanel);
  SelectButton->setObjectName(u"SelectButton"_s);
  SelectButton->setGeometry(8, 5, 75, 32);
  SelectButton->setEnabled(false);
  // Without auto-default, the Enter key in the dialog does not press this button.
  SelectButton->setAutoDefault(false);
  connect(SelectButton, &QPushButton::clicked, this, &QDialog::accept);

  CancelButton = new QPushButton(u"キャンセル"_s, CommandPanel);
  CancelButton->setObjectName(u"CancelButton"_s);
  CancelButton->setGeometry(592, 5, 75, 32);
  CancelButton->setAutoDefault(false);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

  SelectGrid = new TDrawGrid(this);
  SelectGrid->setObjectName(u"SelectGrid"_s);
  SelectGrid->SetDefaultColWidth(kCellSize);
  SelectGrid->SetDefaultRowHeight(kCellSize);
  layout->addWidget(SelectGrid, 1);
  connect(SelectGrid, &TDrawGrid::DrawCell, this, &THachSelectorForm::SelectGridDrawCell);
  connect(SelectGrid, &TDrawGrid::SelectCell, this, &THachSelectorForm::SelectGridSelectCell);
  connect(SelectGrid, &TDrawGrid::DblClick, this, &THachSelectorForm::SelectGridDblClick);

  // The finished signal comes after accept as well as reject, so the work bitmap is released
  // either way.
  connect(this, &QDialog::finished, this, &THachSelectorForm::FormClose);

  FWorkBitmap = QImage(FWorkRect.size(), QImage::Format_RGB888);
  resize(kClientWidth, kClientHeight);
  layout->activate();  // the grid has its width before the form is first shown
}

THachSelectorForm::~THachSelectorForm() = default;

bool THachSelectorForm::Prepare(const TBoringHachItem& entry, std::int32_t ownCode) {
  FOwnCode = ownCode;
  const THachImageList* images = WorkHachImagesOf(entry.code_type);
  if (!images) return false;

  // Example: edited entry 5 refers to 7, so {5, 7} is excluded. Entry 8, which refers to 7, is
  // dropped; entries 7 and 9, which refer to nothing, are offered.
  std::vector<std::int32_t> excluded{ownCode};
  CollectReferredCodes(entry, *images, excluded);

  FCandidates.clear();
  for (const THachImagePtr& image : *images) {
    if (image->code == ownCode) continue;
    const TBoringHachItem* item = FindHachItem(*image);
    if (!item) continue;
    // An entry whose single pattern is a reference only stands for another one; with a second
    // pattern it may be offered.
    if (item->GetPatternCount() == 1 && item->GetPattern(0).isRefer) continue;
    if (!IsFreeOfReferences(*item, *images, excluded)) continue;
    FCandidates.push_back(image);
  }
  SizeGrid();
  return true;
}

// Rounds the row count up: a width of 678 gives 678 / 128 = 5 columns, and 12 candidates need 2 +
// 1 = 3 rows. The lower bound of one column keeps the division valid, and an empty list still
// leaves one row of blank cells.
void THachSelectorForm::SizeGrid() {
  const int cols = std::max(1, SelectGrid->width() / SelectGrid->DefaultColWidth());
  const int count = static_cast<int>(FCandidates.size());
  const int rows = std::max(1, count / cols + (count % cols != 0 ? 1 : 0));
  SelectGrid->SetColCount(cols);
  SelectGrid->SetRowCount(rows);
  SelectGrid->Repaint();
}

std::int32_t THachSelectorForm::SelectedCode() const {
  // With 5 columns, row 2 and column 1 give index 11, the last of 12 candidates; column 2 gives 12
  // and so the answer 0.
  const int index = SelectGrid->Row() * SelectGrid->ColCount() + SelectGrid->Col();
  if (index < 0 || index >= static_cast<int>(FCandidates.size())) return 0;
  return FCandidates[static_cast<std::size_t>(index)]->code;
}

QString THachSelectorForm::CodeText(std::int32_t code) {
  // Code 42 becomes 000000042, and -1 becomes 4294967295.
  return u"%1"_s.arg(static_cast<std::uint32_t>(code), 9, 10, QChar(u'0'));
}

void THachSelectorForm::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // The button is placed by hand, not by a layout: at width 678 it sits at 678 - 86 = 592.
  CancelButton->move(std::max(0, CommandPanel->width() - kCancelRightGap), CancelButton->y());
  FormResize();
}

void THachSelectorForm::FormResize() { SizeGrid(); }

void THachSelectorForm::FormClose() {
  // The cell painter makes the bitmap again should the grid paint once more.
  FWorkBitmap = QImage();
}

void THachSelectorForm::SelectGridSelectCell(int, int, bool*) { SelectButton->setEnabled(true); }

// A click on a disabled button does nothing, so a double click accepts only after
// SelectGridSelectCell has enabled it.
void THachSelectorForm::SelectGridDblClick() { SelectButton->click(); }

void THachSelectorForm::SelectGridDrawCell(int col, int row, const QRect& rect, int state) {
  QPainter* canvas = SelectGrid->Canvas();
  if (!canvas) return;
  // Filled before the index check, so that cells past the last candidate are painted too.
  canvas->fillRect(rect, ZrColorToQColor((state & gdSelected) ? kSelectedCellColor : kCellColor));

  const int index = row * SelectGrid->ColCount() + col;
  if (index < 0 || index >= static_cast<int>(FCandidates.size())) return;
  const THachImage& candidate = *FCandidates[static_cast<std::size_t>(index)];

  if (FWorkBitmap.isNull()) FWorkBitmap = QImage(FWorkRect.size(), QImage::Format_RGB888);
  // One bitmap serves all cells, so the previous candidate's picture must be wiped first.
  FWorkBitmap.fill(Qt::white);
  if (candidate.metafile) {
    // The inner scope ends this painter before the bitmap is drawn onto the grid.
    QPainter picture(&FWorkBitmap);
    candidate.metafile->Play(&picture, QRectF(FWorkRect));
  }
  // The 120 x 80 picture leaves 4 pixels on each side of a 128 pixel cell and ends at 84, above
  // the name at 88 and the code at 108.
  canvas->drawImage(QPoint(rect.left() + 4, rect.top() + 4), FWorkBitmap);

  // Texts by their top-left corner, in the grid's font, with no background.
  const int bottom = rect.top() + rect.height();
  canvas->setFont(SelectGrid->font());
  canvas->setPen(ZrColorToQColor(clWindowText));
  canvas->setBackgroundMode(Qt::TransparentMode);
  const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;
  canvas->drawText(QRect(rect.left() + 10, bottom - 40, rect.width(), 20), flags, candidate.name);
  canvas->drawText(QRect(rect.left() + 10, bottom - 20, rect.width(), 20), flags, CodeText(candidate.code));
}

// ---------------------------------------------------------------------------------------------

bool SelectReferenceHach(const TBoringHachItem& entry, std::int32_t ownCode, std::int32_t& code) {
  THachSelectorForm form(HachMainForm());
  if (!form.Prepare(entry, ownCode)) return false;
  const int result = ModalHook() ? ModalHook()(form) : form.exec();
  // On this path the caller's code is left unchanged.
  if (result != QDialog::Accepted) return false;
  code = form.SelectedCode();
  return true;
}

THachSelectorModalHook SetHachSelectorModalHook(THachSelectorModalHook hook) {
  // The old hook is moved out and replaced at once, because a moved-from function has no specified
  // content. Passing an empty hook brings back the real dialog.
  THachSelectorModalHook previous = std::move(ModalHook());
  ModalHook() = std::move(hook);
  return previous;
}
