#include "Editionchoicedlg.h"

#include "Modaldlgutil.h"

#include <QButtonGroup>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TEditionChoiceControls BuildEditionChoice(QDialog& dialog, const QString& title, QSize size, const QString& message,
                                          const QString& groupTitle) {
  TEditionChoiceControls controls;
  dialog.setWindowTitle(title);
  dialog.setFont(ModalDialogFont());
  dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint);
  dialog.setFixedSize(size);
  auto* layout = new QVBoxLayout(&dialog);
  layout->setContentsMargins(20, 20, 20, 8);
  controls.MsgLabel = new QLabel(message, &dialog);
  layout->addWidget(controls.MsgLabel);
  controls.Radios = new QGroupBox(groupTitle, &dialog);
  new QVBoxLayout(controls.Radios);
  controls.Group = new QButtonGroup(&dialog);
  layout->addWidget(controls.Radios, 1);
  controls.CommandPanel = new QWidget(&dialog);
  auto* commands = new QHBoxLayout(controls.CommandPanel);
  commands->setContentsMargins(0, 0, 0, 0);
  controls.OkButton = new QPushButton(QStringLiteral("設定"), controls.CommandPanel);
  controls.OkButton->setDefault(true);
  commands->addStretch(1);
  commands->addWidget(controls.OkButton);
  commands->addStretch(1);
  layout->addWidget(controls.CommandPanel);
  QObject::connect(controls.OkButton, &QPushButton::clicked, &dialog, &QDialog::accept);
  return controls;
}

void FillEditionChoice(QGroupBox* radios, QButtonGroup* group, const QStringList& items) {
  for (QAbstractButton* button : group->buttons()) {
    group->removeButton(button);
    delete button;
  }
  int id = 0;
  for (const QString& item : items) {
    auto* radio = new QRadioButton(item, radios);
    radios->layout()->addWidget(radio);
    group->addButton(radio, id++);
  }
  if (id > 0) group->button(id - 1)->setChecked(true);
}
