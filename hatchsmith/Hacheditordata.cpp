/*
 * Holds the editor's shared working data and settles the references to an entry about to be
 * deleted. THachDeletion scans the list in its constructor and, when the target exists and has
 * referrers, runs the dialog there, so the referrers are already rewritten when the constructor
 * returns. Removing the entry itself is left to the caller, who reads TargetIndex for it. The
 * dialog and THachDeletion keep pointers into the caller's list, so the list must not be resized
 * while they are in use.
 */
#include "Hacheditordata.h"

#include "Hachselector.h"
#include "ZrMessage.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

TBoringHachData WorkHachData;
std::array<THachImageList, 4> WorkHachImages;
THachImageList* CurrentHachImages = nullptr;

THachImageList* WorkHachImagesOf(std::int32_t codeType) {
  if (codeType < hctRock || codeType > hctMForm) return nullptr;
  // The range test above keeps the subtraction from going negative, which the cast would turn into
  // a huge index.
  return &WorkHachImages[static_cast<std::size_t>(codeType - hctRock)];
}

void ClearWorkData() {
  WorkHachData.Clear();
  // The lists are emptied in place, so a CurrentHachImages that points to one of them stays valid.
  for (THachImageList& images : WorkHachImages) images.Clear();
}

QWidget* HachMainForm() {
  QWidget* hidden = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (!qobject_cast<QMainWindow*>(widget)) continue;
    if (widget->isVisible()) return widget;
    if (!hidden) hidden = widget;
  }
  return hidden;
}

// ---------------------------------------------------------------------------------------------

namespace {

TDeletionSelectorModalHook& DeletionHook() {
  static TDeletionSelectorModalHook hook;
  return hook;
}

constexpr int kClientWidth = 382;
constexpr int kClientHeight = 229;

// The refer value counts only while isRefer is set; a pattern without it is no reference, even if
// the number matches.
bool RefersTo(const THachPattern& pattern, std::int32_t code) { return pattern.isRefer && pattern.refer == code; }

// Removes the entry's first pattern that refers to the code, then appends the copies.
void ReplaceReference(TBoringHachItem& entry, std::int32_t code, const std::vector<THachPattern>& copies) {
  for (int i = 0; i < entry.GetPatternCount(); ++i) {
    if (RefersTo(entry.GetPattern(i), code)) {
      entry.DeletePattern(i);
      // One call removes one reference. An entry with two references stands twice in FReferrers,
      // so CopyPatterns calls this twice for it and adds the copies twice.
      break;
    }
  }
  // The copies go to the end, not to the place of the reference: A, reference, B with copies X, Y
  // becomes A, B, X, Y.
  for (const THachPattern& pattern : copies) entry.AddPattern(pattern);
}

}  // namespace

TDeletionSelectorDialog::TDeletionSelectorDialog(QWidget* owner) : QDialog(owner) {
  setWindowTitle(u"参照の解決方法選択画面"_s);
  setFixedSize(kClientWidth, kClientHeight);
  QFont face(u"IPAexGothic"_s);
  face.setPixelSize(13);
  setFont(face);

  MsgLabel = new QLabel(this);
  MsgLabel->move(8, 8);
  RefAnnLabel = new QLabel(u"参照の解決方法を選択してください"_s, this);
  RefAnnLabel->move(8, 27);
  CopyRadio = new QRadioButton(u"ハッチパターンをコピーする"_s, this);
  CopyRadio->move(24, 54);
  CopyRadio->setChecked(true);
  ReReferRadio = new QRadioButton(u"参照先の一つを新しい参照元にする"_s, this);
  ReReferRadio->move(24, 85);
  SelCheckList = new QListWidget(this);
  SelCheckList->setGeometry(40, 108, 233, 109);
  GoButton = new QPushButton(u"実行"_s, this);
  GoButton->setGeometry(272, 27, 97, 25);
  GoButton->setDefault(true);
  CancelButton = new QPushButton(u"削除をやめる"_s, this);
  CancelButton->setGeometry(272, 65, 97, 25);
  connect(GoButton, &QPushButton::clicked, this, [this] { GoButtonClick(); });
  connect(CancelButton, &QPushButton::clicked, this, [this] { done(kResultAbort); });
}

void TDeletionSelectorDialog::Setup(TBoringHachItem* target, TBoringHachList* list, const std::vector<int>& referrers) {
  FTarget = target;
  FList = list;
  FReferrers = referrers;
  QString message = u"名称:"_s + target->name + u"、コード:"_s + THachSelectorForm::CodeText(target->code);
  SelCheckList->clear();
  // With a single referrer there is no other entry to point at a new source, so only copying,
  // checked by the constructor, is left.
  if (referrers.size() == 1) {
    ReReferRadio->setEnabled(false);
    SelCheckList->setEnabled(false);
    message += u"は他のハッチから参照されています"_s;
  } else {
    message += u"は複数のハッチから参照されています"_s;
    // One line per element of the referrers, in the same order: ReReference uses the line number
    // directly as an index into FReferrers.
    for (int position : referrers) {
      const TBoringHachItem& entry = (*list)[static_cast<std::size_t>(position)];
      auto* line = new QListWidgetItem(entry.name + u": "_s + THachSelectorForm::CodeText(entry.code), SelCheckList);
      line->setFlags(line->flags() | Qt::ItemIsUserCheckable);
      line->setCheckState(Qt::Unchecked);
    }
  }
  MsgLabel->setText(message);
  // The label must have its final size before the width is taken from it: 400 wide at x 8 gives
  // right() 407 and a dialog 416 wide, 8 pixels free on each side.
  MsgLabel->adjustSize();
  RefAnnLabel->adjustSize();
  // Wider than its usual client width only when the message would be cut off.
  setFixedSize(std::max(kClientWidth, MsgLabel->geometry().right() + 9), kClientHeight);
}

void TDeletionSelectorDialog::GoButtonClick() {
  // The list is changed before accept, so it is already resolved when the dialog returns. Each
  // path that shows a message returns without changing anything and leaves the dialog open.
  if (CopyRadio->isChecked()) {
    CopyPatterns();
    accept();
    return;
  }
  if (SelCheckList->count() == 0) {
    ShowPlatformMessage(u"変更先が選択されていません"_s);
    return;
  }
  // Exactly one line must be checked; -1 means none so far, and a second checked line ends the
  // search with a message.
  int checked = -1;
  for (int i = 0; i < SelCheckList->count(); ++i) {
    if (SelCheckList->item(i)->checkState() != Qt::Checked) continue;
    if (checked >= 0) {
      ShowPlatformMessage(u"複数のハッチが選択されています。一つにしてください"_s);
      return;
    }
    checked = i;
  }
  if (checked < 0) {
    ShowPlatformMessage(u"変更先が選択されていません"_s);
    return;
  }
  ReReference(checked);
  accept();
}

void TDeletionSelectorDialog::CopyPatterns() {
  // Taken by value because the loop edits entries of the list that FTarget points into, and the
  // target itself may be among them.
  const std::vector<THachPattern> copies = FTarget->patterns;
  const std::int32_t code = FTarget->code;
  for (int position : FReferrers) ReplaceReference((*FList)[static_cast<std::size_t>(position)], code, copies);
}

void TDeletionSelectorDialog::ReReference(int line) {
  if (line < 0 || line >= static_cast<int>(FReferrers.size())) return;
  const std::vector<THachPattern> copies = FTarget->patterns;
  const std::int32_t code = FTarget->code;
  const int chosenPosition = FReferrers[static_cast<std::size_t>(line)];
  TBoringHachItem& chosen = (*FList)[static_cast<std::size_t>(chosenPosition)];
  ReplaceReference(chosen, code, copies);
  for (int position : FReferrers) {
    if (position == chosenPosition) continue;
    for (THachPattern& pattern : (*FList)[static_cast<std::size_t>(position)].patterns)
      if (RefersTo(pattern, code)) pattern.refer = chosen.code;
  }
}

THachDeletion::THachDeletion(TBoringHachList& list, std::int32_t code) : FList(&list) {
  // The scan does not stop at the first match, so references before and after the target are both
  // found.
  for (int position = 0; position < static_cast<int>(list.size()); ++position) {
    const TBoringHachItem& entry = list[static_cast<std::size_t>(position)];
    if (entry.code == code) FTargetIndex = position;
    for (const THachPattern& pattern : entry.patterns)
      if (RefersTo(pattern, code)) FReferrers.push_back(position);
  }
  // Without referrers the target index stays set and the deletion goes on with no dialog; without
  // a target it stays -1.
  if (FTargetIndex < 0 || FReferrers.empty()) return;

  TDeletionSelectorDialog dialog(HachMainForm());
  dialog.Setup(Target(), FList, FReferrers);
  const int result = DeletionHook() ? DeletionHook()(dialog) : dialog.exec();
  // Only GoButton goes on: "削除をやめる" and the close box both stop, so that no pattern is left
  // referring to a code that no longer exists.
  if (result != QDialog::Accepted) FTargetIndex = -1;
}

TBoringHachItem* THachDeletion::Target() const {
  // Looked up in the list at each call, so after the caller removes the entry this no longer gives
  // the deleted one.
  return FTargetIndex < 0 ? nullptr : &(*FList)[static_cast<std::size_t>(FTargetIndex)];
}

TDeletionSelectorModalHook SetDeletionSelectorModalHook(TDeletionSelectorModalHook hook) {
  TDeletionSelectorModalHook previous = std::move(DeletionHook());
  DeletionHook() = std::move(hook);
  return previous;
}
