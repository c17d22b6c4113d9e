#include "ReplaceColumnDlg.h"

#include "Modaldlgutil.h"
#include "ZrMessage.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

std::function<void(TReplaceColumnDialog&)> TReplaceColumnDialog::ModalHook;

TReplaceColumnDialog::TReplaceColumnDialog(QWidget* owner) : QDialog(owner, Qt::Tool) {
  setWindowTitle(u"項目の並べ替え"_s);
  setFont(ModalDialogFont());
  resize(329, 158);
  ItemList = new QListWidget(this);
  CommandPanel = new QWidget(this);
  UpButton = new QToolButton(CommandPanel);
  UpButton->setArrowType(Qt::UpArrow);
  UpButton->setGeometry(8, 8, 28, 28);
  DownButton = new QToolButton(CommandPanel);
  DownButton->setArrowType(Qt::DownArrow);
  DownButton->setGeometry(8, 42, 28, 28);
  ApplyButton = new QPushButton(u"設定"_s, CommandPanel);
  ApplyButton->setGeometry(44, 8, 85, 28);
  CancelButton = new QPushButton(u"キャンセル"_s, CommandPanel);
  CancelButton->setGeometry(44, 42, 85, 28);
  ResetButton = new QPushButton(u"リセット"_s, CommandPanel);
  ResetButton->setGeometry(44, 110, 85, 28);
  connect(ItemList, &QListWidget::itemClicked, this, [this] { ItemListClick(); });
  connect(UpButton, &QToolButton::clicked, this, &TReplaceColumnDialog::UpButtonClick);
  connect(DownButton, &QToolButton::clicked, this, &TReplaceColumnDialog::DownButtonClick);
  connect(ApplyButton, &QPushButton::clicked, this, &TReplaceColumnDialog::ApplyButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(ResetButton, &QPushButton::clicked, this, &TReplaceColumnDialog::ResetButtonClick);
}

void TReplaceColumnDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  constexpr int kPanelWidth = 137;
  ItemList->setGeometry(0, 0, std::max(0, width() - kPanelWidth), height());
  CommandPanel->setGeometry(width() - kPanelWidth, 0, kPanelWidth, height());
}

bool TReplaceColumnDialog::SetItems(std::unique_ptr<QStringList>& names, const std::vector<std::int32_t>& baseIds,
                                    const std::vector<std::int32_t>& order) {
  FNames = std::move(names);
  if (!FNames) FNames = std::make_unique<QStringList>();
  FBaseIds = baseIds;
  FOrder.clear();
  ItemList->clear();
  for (std::int32_t id : order) {
    const auto found = std::find(FBaseIds.begin(), FBaseIds.end(), id);
    const auto place = found - FBaseIds.begin();
    if (found == FBaseIds.end() || place >= FNames->size()) continue;
    ItemList->addItem(FNames->at(place));
    FOrder.push_back(id);
  }
  SelectFirst();
  return true;
}

void TReplaceColumnDialog::SelectFirst() {
  if (ItemList->count() > 0) ItemList->setCurrentRow(0);
  UpButton->setEnabled(false);
}

void TReplaceColumnDialog::Exchange(int i, int j) {
  const QString text = ItemList->item(i)->text();
  ItemList->item(i)->setText(ItemList->item(j)->text());
  ItemList->item(j)->setText(text);
  std::swap(FOrder[static_cast<std::size_t>(i)], FOrder[static_cast<std::size_t>(j)]);
}

void TReplaceColumnDialog::ItemListClick() {
  const int i = ItemList->currentRow();
  const int n = ItemList->count();
  UpButton->setEnabled(i > 0);
  DownButton->setEnabled(i >= 0 && i < n - 1);
}

void TReplaceColumnDialog::UpButtonClick() {
  const int i = ItemList->currentRow();
  if (i <= 0) return;
  Exchange(i - 1, i);
  ItemList->setCurrentRow(i - 1);
  UpButton->setEnabled(i - 1 > 0);
  DownButton->setEnabled(true);
}

void TReplaceColumnDialog::DownButtonClick() {
  const int i = ItemList->currentRow();
  const int n = ItemList->count();
  if (i < 0 || i >= n - 1) return;
  Exchange(i, i + 1);
  ItemList->setCurrentRow(i + 1);
  DownButton->setEnabled(i + 1 < n - 1);
  UpButton->setEnabled(true);
}

void TReplaceColumnDialog::ApplyButtonClick() {
  if (ShowPlatformMessage(u"設定を反映します"_s, QString(), TZrMsgButtons::YesNo, TZrMsgIcon::Question) == ZrMsgYes)
    accept();
}

void TReplaceColumnDialog::ResetButtonClick() {
  if (ShowPlatformMessage(u"元の並びに戻します"_s, QString(), TZrMsgButtons::YesNo, TZrMsgIcon::Question) != ZrMsgYes)
    return;
  FOrder = FBaseIds;
  ItemList->clear();
  ItemList->addItems(*FNames);
  // Every id needs its entry: names beyond the ids are not listed, ids beyond the names drop.
  while (ItemList->count() > static_cast<int>(FOrder.size())) delete ItemList->takeItem(ItemList->count() - 1);
  FOrder.resize(static_cast<std::size_t>(ItemList->count()));
  SelectFirst();
}

bool ExecuteReplaceColumnDialog(QWidget* owner, std::unique_ptr<QStringList>& names,
                                const std::vector<std::int32_t>& baseIds, std::vector<std::int32_t>& order) {
  auto dialog = std::make_unique<TReplaceColumnDialog>(owner);
  dialog->SetItems(names, baseIds, order);
  if (!RunModalDialog(*dialog, TReplaceColumnDialog::ModalHook)) return false;
  order = dialog->CurrentOrder();
  return true;
}
