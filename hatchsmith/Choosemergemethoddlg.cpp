/*
 * Builds a dialog with three radio buttons and turns the chosen one into two flags.
 * ChooseMergeMethod runs it through the hook, if set, or modally, then copies the flags out
 * without looking at the result; GoButtonClick is what sets them here.
 */
#include "Choosemergemethoddlg.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

TChooseMergeMethodModalHook& MergeHook() {
  static TChooseMergeMethodModalHook hook;
  return hook;
}

}  // namespace

TChooseMergeMethodDialog::TChooseMergeMethodDialog(QWidget* owner) : QDialog(owner) {
  setWindowTitle(u"上書きの確認"_s);
  setFixedSize(373, 228);
  QFont face(u"IPAexGothic"_s);
  face.setPixelSize(15);
  setFont(face);

  MessageLabel = new QLabel(u"同じ岩石コードがある場合の動作を選択してください。"_s, this);
  MessageLabel->move(24, 16);
  // Must come before the width is computed: a label 360 wide at x 24 has right() 383, so the
  // dialog becomes 408 wide, with 24 pixels free on both sides.
  MessageLabel->adjustSize();
  // Wider than its usual client width only when the question would be cut off.
  setFixedSize(std::max(373, MessageLabel->geometry().right() + 25), 228);
  OverwriteRadio = new QRadioButton(u"取り込みデータで上書き"_s, this);
  OverwriteRadio->move(64, 57);
  OverwriteWithoutNameRadio = new QRadioButton(u"名前以外を取り込みデータで上書き"_s, this);
  OverwriteWithoutNameRadio->move(64, 89);
  NoOverwriteRadio = new QRadioButton(u"元のままにする"_s, this);
  NoOverwriteRadio->move(64, 120);
  NoOverwriteRadio->setChecked(true);
  GoButton = new QPushButton(u"実行"_s, this);
  GoButton->setGeometry(144, 176, 89, 33);
  GoButton->setDefault(true);
  if (width() > 373) GoButton->move((width() - GoButton->width()) / 2, GoButton->y());  // kept in the middle
  connect(GoButton, &QPushButton::clicked, this, [this] { GoButtonClick(); });
}

void TChooseMergeMethodDialog::GoButtonClick() {
  // Overwrite gives true and true, overwrite without name true and false, no overwrite false and
  // false.
  Overwrite = !NoOverwriteRadio->isChecked();
  OverwriteName = Overwrite && OverwriteRadio->isChecked();
  accept();
}

void ChooseMergeMethod(QWidget* owner, bool& overwrite, bool& overwriteName) {
  TChooseMergeMethodDialog dialog(owner);
  if (MergeHook()) MergeHook()(dialog);
  else dialog.exec();
  overwrite = dialog.Overwrite;
  overwriteName = dialog.OverwriteName;
}

TChooseMergeMethodModalHook SetChooseMergeMethodModalHook(TChooseMergeMethodModalHook hook) {
  // A moved-from std::function has an unspecified value, so the slot is assigned again at once.
  TChooseMergeMethodModalHook previous = std::move(MergeHook());
  MergeHook() = std::move(hook);
  return previous;
}
