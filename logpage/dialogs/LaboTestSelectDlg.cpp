/*
 * Offers test names as a check list and turns the checks back into a list of names. The list box
 * items are the only state: the text is the name and the check mark is the choice. The constructor
 * puts in the built-in names, SelectLaboTests then checks the caller's, runs the dialog and reads
 * the checked names back if it was accepted.
 */
#include "LaboTestSelectDlg.h"

#include "Labotestutil.h"
#include "Modaldlgutil.h"
#include "ZrFileDialogs.h"
#include "ZrMessage.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

std::function<void(TLaboTestSelectDialog&)> TLaboTestSelectDialog::ModalHook;
TLaboTestSelectDialog* LaboTestSelectDialog = nullptr;

TLaboTestSelectDialog::TLaboTestSelectDialog(QWidget* owner) : QDialog(owner) {
  setWindowTitle(u"室内試験の選択"_s);
  setFont(ModalDialogFont());
  resize(495, 467);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  TestList = new QListWidget(this);
  TestList->setFixedWidth(364);
  layout->addWidget(TestList);
  auto* panel = new QWidget(this);
  panel->setFixedWidth(131);
  layout->addWidget(panel);
  auto* buttons = new QVBoxLayout(panel);
  buttons->setContentsMargins(8, 8, 8, 8);
  ApplyButton = new QPushButton(u"設定"_s, panel);
  CancelButton = new QPushButton(u"キャンセル"_s, panel);
  AddTestButton = new QPushButton(u"試験名を追加する"_s, panel);
  ResetAllButton = new QPushButton(u"すべての選択を外す"_s, panel);
  for (QPushButton* b : {ApplyButton, CancelButton}) {
    b->setFixedSize(115, 33);
    buttons->addWidget(b);
  }
  buttons->addSpacing(16);
  for (QPushButton* b : {AddTestButton, ResetAllButton}) {
    b->setFixedSize(115, 41);
    buttons->addWidget(b);
  }
  buttons->addStretch(1);
  connect(ApplyButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(AddTestButton, &QPushButton::clicked, this, [this] { AddTestButtonClick(); });
  connect(ResetAllButton, &QPushButton::clicked, this, [this] { ResetAllButtonClick(); });
  FillTestList();
}

void TLaboTestSelectDialog::FillTestList() {
  TestList->clear();
  for (const TLaboShortText& test : DefaultLaboShortTexts()) {
    // Giving the list box as parent appends the item and hands over its ownership.
    auto* item = new QListWidgetItem(test.original, TestList);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    // An item shows a check box only once it has a check state; the flag alone merely lets the
    // user toggle it.
    item->setCheckState(Qt::Unchecked);
  }
}

int TLaboTestSelectDialog::FindItem(const QString& name) const {
  for (int i = 0; i < TestList->count(); ++i)
    if (TestList->item(i)->text() == name) return i;
  return -1;
}

void TLaboTestSelectDialog::AppendChecked(const QString& name) {
  auto* item = new QListWidgetItem(name, TestList);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
  item->setCheckState(Qt::Checked);
}

// Sets checks but removes none, so it expects a freshly filled list. A name given twice is found
// as an item the second time and is not appended again.
void TLaboTestSelectDialog::SetCheckedTests(const QStringList& tests) {
  for (const QString& name : tests) {
    if (const int i = FindItem(name); i >= 0)
      TestList->item(i)->setCheckState(Qt::Checked);
    else
      AppendChecked(name);
  }
}

// The caller's order is not kept: an own name given before a built-in one comes back after it.
// Names left unchecked are dropped, typed ones included.
QStringList TLaboTestSelectDialog::GetCheckedTests() const {
  QStringList checked;
  for (int i = 0; i < TestList->count(); ++i)
    if (TestList->item(i)->checkState() == Qt::Checked) checked << TestList->item(i)->text();
  return checked;
}

void TLaboTestSelectDialog::AddTestButtonClick() {
  const QString name = ZrInputBox(u"新しい試験名を入力してください"_s, QString(), QString(), this);
  if (name.isEmpty()) return;
  // An exact match counts as existing. The user gets a message, and the item's check mark stays as
  // it was.
  if (FindItem(name) >= 0) {
    ShowPlatformMessage(u"\""_s + name + u"\"はすでに存在します"_s);
    return;
  }
  AppendChecked(name);
  // The new item is the last one and could otherwise lie out of view.
  TestList->scrollToBottom();
}

// Typed names lose their check but stay in the list until the dialog closes.
void TLaboTestSelectDialog::ResetAllButtonClick() {
  for (int i = 0; i < TestList->count(); ++i) TestList->item(i)->setCheckState(Qt::Unchecked);
}

bool SelectLaboTests(QStringList& tests) {
  auto* dialog = new TLaboTestSelectDialog(QApplication::activeWindow());
  LaboTestSelectDialog = dialog;
  dialog->SetCheckedTests(tests);
  const bool result = RunModalDialog(*dialog, TLaboTestSelectDialog::ModalHook);
  // Read while the dialog still exists; after a cancel the caller's list stays unchanged.
  if (result) tests = dialog->GetCheckedTests();
  LaboTestSelectDialog = nullptr;
  delete dialog;
  return result;
}
