/*
 * Lets the user pick one of several rock form hits in a modal list and hands back the pick's
 * position in the caller's vector. SelectRockCode builds the dialog on the stack, fills it through
 * SetCandidates, runs it, and reads SelectedCandidate while the dialog still exists. Each line
 * carries its candidate's vector position as item data, so candidates that get no line do not
 * shift the answer. The global SelectRockClassDialog points at the dialog only while that call
 * runs.
 */
#include "SelRockClassDlg.h"

#include "Modaldlgutil.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

std::function<void(TSelectRockClassDialog&)> TSelectRockClassDialog::ModalHook;
TSelectRockClassDialog* SelectRockClassDialog = nullptr;

QString RockCodeCandidateLine(const TRockFormHit& candidate) {
  static const QString kinds[] = {u"岩石"_s, u"岩相"_s, u"変成岩石"_s, u"変成岩相"_s};
  // Kind counts from 1, so 1 takes the first label and 4 the last. Code is padded with zeros to
  // nine digits, 1234 giving 000001234. The name is joined on after arg() has run, so a "%1"
  // inside a name stays plain text.
  if (candidate.Kind < 1 || candidate.Kind > 4) return QString();
  return u"["_s + kinds[candidate.Kind - 1] + u"] "_s + u"%1"_s.arg(static_cast<qlonglong>(candidate.Code), 9, 10, QChar(u'0')) + u": "_s +
         candidate.Name;
}

TSelectRockClassDialog::TSelectRockClassDialog(QWidget* owner) : QDialog(owner) {
  setWindowTitle(u"コードの選択"_s);
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFont(ModalDialogFont());
  resize(319, 260);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  InfoPanel = new QLabel(u"複数のコードが見つかりました。コードを選択してください。"_s, this);
  InfoPanel->setContentsMargins(8, 8, 8, 8);
  InfoPanel->setWordWrap(true);
  outer->addWidget(InfoPanel);
  SelectCodeList = new QListWidget(this);
  SelectCodeList->setObjectName(u"SelectCodeList"_s);
  outer->addWidget(SelectCodeList, 1);
  CommandPanel = new QWidget(this);
  auto* commands = new QHBoxLayout(CommandPanel);
  commands->setContentsMargins(8, 6, 0, 0);
  OkButton = new QPushButton(u"選択"_s, CommandPanel);
  CancelButton = new QPushButton(u"キャンセル"_s, CommandPanel);
  SizeGripBar = new QStatusBar(CommandPanel);
  SizeGripBar->setFixedWidth(20);
  commands->addWidget(OkButton);
  commands->addStretch(1);
  commands->addWidget(CancelButton);
  commands->addWidget(SizeGripBar, 0, Qt::AlignBottom);
  outer->addWidget(CommandPanel);
  connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

TSelectRockClassDialog::~TSelectRockClassDialog() = default;

void TSelectRockClassDialog::SetCandidates(const std::vector<TRockFormHit>& candidates) {
  SelectCodeList->clear();
  for (int i = 0; i < static_cast<int>(candidates.size()); ++i) {
    const QString line = RockCodeCandidateLine(candidates[static_cast<std::size_t>(i)]);
    if (line.isEmpty()) continue;
    auto* item = new QListWidgetItem(line, SelectCodeList);
    // The row number would not do as the answer: with kinds 2, 0 and 3 the middle candidate is
    // skipped, and rows 0 and 1 carry positions 0 and 2.
    item->setData(Qt::UserRole, i);
  }
  if (SelectCodeList->count() > 0) SelectCodeList->setCurrentRow(0);
}

int TSelectRockClassDialog::SelectedCandidate() const {
  const QListWidgetItem* item = SelectCodeList->currentItem();
  // An item can remain current after its selection is cleared, so being current is not enough to
  // count as chosen.
  if (!item || !item->isSelected()) return -1;
  return item->data(Qt::UserRole).toInt();
}

int SelectRockCode(const std::vector<TRockFormHit>& candidates, QWidget* owner) {
  if (!owner) owner = QApplication::activeWindow();
  TSelectRockClassDialog dialog(owner);
  SelectRockClassDialog = &dialog;
  dialog.SetCandidates(candidates);
  const bool ok = RunModalDialog(dialog, TSelectRockClassDialog::ModalHook);
  const int chosen = ok ? dialog.SelectedCandidate() : -1;
  SelectRockClassDialog = nullptr;
  return chosen;
}
