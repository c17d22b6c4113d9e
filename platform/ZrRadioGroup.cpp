/*
 * Keeps the checked state in a button group whose ids are the item positions, so index reads,
 * index changes and click signals need no lookup table.
 */
#include "ZrRadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

TZrRadioGroup::TZrRadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), FGroup(new QButtonGroup(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 2, 6, 2);
  layout->setSpacing(0);
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i], this);
    FGroup->addButton(button, i);
    layout->addWidget(button);
  }
  // idClicked follows clicks, not setChecked, so SetItemIndex moves the check without emitting
  // Clicked.
  connect(FGroup, &QButtonGroup::idClicked, this, &TZrRadioGroup::Clicked);
}

int TZrRadioGroup::ItemIndex() const { return FGroup->checkedId(); }

void TZrRadioGroup::SetItemIndex(int index) {
  // The group is exclusive by default, so checking this button unchecks the previous one.
  if (QAbstractButton* button = FGroup->button(index)) button->setChecked(true);
}

QStringList TZrRadioGroup::Items() const {
  QStringList items;
  for (QAbstractButton* button : FGroup->buttons()) items << button->text();
  return items;
}

QRadioButton* TZrRadioGroup::Button(int index) const { return qobject_cast<QRadioButton*>(FGroup->button(index)); }
