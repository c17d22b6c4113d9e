#include "Connectpagerangedlg.h"

#include "Modaldlgutil.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

using namespace Qt::Literals::StringLiterals;

std::function<void(TConnectPageRangeDialog&)> TConnectPageRangeDialog::ModalHook;

TConnectPageRangeDialog::TConnectPageRangeDialog(int pageCount, QWidget* owner) : QDialog(owner) {
  setObjectName(u"ConnectPageRangeDialog"_s);
  setWindowTitle(u"連結写真の印刷"_s);
  setFont(ModalDialogFont());
  const int last = std::max(1, pageCount);

  PrintRangeGroup = new QGroupBox(u"印刷範囲"_s, this);
  PageFromEdit = new QSpinBox(PrintRangeGroup);
  PageFromEdit->setObjectName(u"PageFromEdit"_s);
  PageToEdit = new QSpinBox(PrintRangeGroup);
  PageToEdit->setObjectName(u"PageToEdit"_s);
  for (QSpinBox* edit : {PageFromEdit, PageToEdit}) {
    edit->setRange(1, last);
    edit->setAlignment(Qt::AlignRight);
    edit->setMinimumWidth(64);
  }
  PageFromEdit->setValue(1);
  PageToEdit->setValue(last);
  // Each edit's label is its buddy, so the label's accelerator reaches it.
  PageFromLabel = new QLabel(u"ページから(&F)"_s, PrintRangeGroup);
  PageFromLabel->setBuddy(PageFromEdit);
  PageToLabel = new QLabel(u"ページまで(&T)"_s, PrintRangeGroup);
  PageToLabel->setBuddy(PageToEdit);
  PageRangeLabel = new QLabel(u"1 - "_s + QString::number(last), PrintRangeGroup);
  auto* range = new QGridLayout(PrintRangeGroup);
  range->addWidget(PageFromEdit, 0, 0);
  range->addWidget(PageFromLabel, 0, 1);
  range->addWidget(PageToEdit, 0, 2);
  range->addWidget(PageToLabel, 0, 3);
  range->addWidget(PageRangeLabel, 1, 0, 1, 4);
  range->setColumnStretch(4, 1);

  OkButton = new QPushButton(u"OK"_s, this);
  OkButton->setDefault(true);
  CancelButton = new QPushButton(u"キャンセル"_s, this);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(OkButton);
  buttons->addWidget(CancelButton);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PrintRangeGroup);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(PageFromEdit, &QSpinBox::valueChanged, this, [this] { PageFromEditChange(); });
  connect(PageToEdit, &QSpinBox::valueChanged, this, [this] { PageToEditChange(); });
  connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  PageFromEdit->setFocus();
}

void TConnectPageRangeDialog::PageFromEditChange() {
  if (PageToEdit->value() < PageFromEdit->value()) PageToEdit->setValue(PageFromEdit->value());
}

void TConnectPageRangeDialog::PageToEditChange() {
  if (PageFromEdit->value() > PageToEdit->value()) PageFromEdit->setValue(PageToEdit->value());
}

bool RunConnectPageRangeDialog(int& from, int& to, int pageCount, QWidget* owner) {
  auto dialog = std::make_unique<TConnectPageRangeDialog>(pageCount, owner);
  dialog->PageToEdit->setValue(to);
  dialog->PageFromEdit->setValue(from);
  if (!RunModalDialog<TConnectPageRangeDialog>(*dialog, TConnectPageRangeDialog::ModalHook)) return false;
  from = dialog->PageFromEdit->value();
  to = dialog->PageToEdit->value();
  return true;
}
