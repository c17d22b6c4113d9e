/*
 * Lets the user order the hatch priorities in a list, topmost first. Codes become texts in
 * SetPriority, the arrow buttons exchange texts between neighbouring lines, and GetPriority turns
 * the texts back into codes. EditHatchPriority runs these steps around the modal dialog and
 * changes the caller's vector only when it is accepted.
 */
#include "PrioritySelectDlg.h"

#include "Modaldlgutil.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <array>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

struct TPriorityName {
  std::int32_t Code;
  QString Text;
};

// Built once, on the first call. The table is searched both by code and by text, so both have to
// stay unique.
const std::array<TPriorityName, 4>& PriorityNames() {
  static const std::array<TPriorityName, 4> names = {{
      {1, u"岩石"_s},
      {2, u"岩相"_s},
      {3, u"変成岩石"_s},
      {4, u"変成岩相"_s},
  }};
  return names;
}

}  // namespace

std::function<void(TPrioritySelectDialog&)> TPrioritySelectDialog::ModalHook;

TPrioritySelectDialog::TPrioritySelectDialog(QWidget* owner) : QDialog(owner) {
  setWindowTitle(u"岩石・岩相ハッチの優先順位"_s);
  QFont face(u"Tahoma"_s);
  // A size in pixels keeps the text in proportion to the fixed pixel positions below, as there is
  // no layout to adjust them.
  face.setPixelSize(11);
  setFont(face);
  setFixedSize(217, 82);
  PriorityList = new QListWidget(this);
  PriorityList->setGeometry(8, 8, 73, 65);
  UpButton = new QToolButton(this);
  UpButton->setArrowType(Qt::UpArrow);
  UpButton->setGeometry(86, 12, 23, 22);
  DownButton = new QToolButton(this);
  DownButton->setArrowType(Qt::DownArrow);
  DownButton->setGeometry(86, 46, 23, 22);
  ApplyButton = new QPushButton(u"設定"_s, this);
  ApplyButton->setGeometry(124, 12, 85, 25);
  ApplyButton->setDefault(true);
  CancelButton = new QPushButton(u"キャンセル"_s, this);
  CancelButton->setGeometry(124, 46, 85, 25);
  connect(UpButton, &QToolButton::clicked, this, &TPrioritySelectDialog::UpButtonClick);
  connect(DownButton, &QToolButton::clicked, this, &TPrioritySelectDialog::DownButtonClick);
  connect(ApplyButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Codes missing from the table get no line, and GetPriority will not return them either.
void TPrioritySelectDialog::SetPriority(const std::vector<std::int32_t>& priority) {
  PriorityList->clear();
  for (std::int32_t code : priority)
    for (const TPriorityName& name : PriorityNames())
      if (name.Code == code) PriorityList->addItem(name.Text);
  // Starts without a selected line, so the arrows do nothing until the user picks one.
  PriorityList->setCurrentRow(-1);
  PriorityList->clearSelection();
}

// The order of the lines is the result: codes 3,1 with the second line moved up come back as 1,3.
void TPrioritySelectDialog::GetPriority(std::vector<std::int32_t>& priority) const {
  priority.clear();
  for (int i = 0; i < PriorityList->count(); ++i)
    for (const TPriorityName& name : PriorityNames())
      if (name.Text == PriorityList->item(i)->text()) priority.push_back(name.Code);
}

void TPrioritySelectDialog::UpButtonClick() {
  const int i = PriorityList->currentRow();
  // A current row may be unselected, so both are checked. The range test comes first, because
  // currentItem is null when there is no current row.
  if (i < 1 || !PriorityList->currentItem()->isSelected()) return;
  const QString above = PriorityList->item(i - 1)->text();
  PriorityList->item(i - 1)->setText(PriorityList->item(i)->text());
  PriorityList->item(i)->setText(above);
  // The selection follows the moved text, so repeated clicks carry it further up.
  PriorityList->setCurrentRow(i - 1);
}

void TPrioritySelectDialog::DownButtonClick() {
  const int i = PriorityList->currentRow();
  const int n = PriorityList->count();
  if (i < 0 || i >= n - 1 || !PriorityList->currentItem()->isSelected()) return;
  const QString below = PriorityList->item(i + 1)->text();
  PriorityList->item(i + 1)->setText(PriorityList->item(i)->text());
  PriorityList->item(i)->setText(below);
  PriorityList->setCurrentRow(i + 1);
}

bool EditHatchPriority(std::vector<std::int32_t>& priority) {
  QWidget* owner = QApplication::activeWindow();
  // A main window is preferred as owner over the active window; with several, the last one found
  // is taken.
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->inherits("QMainWindow")) owner = top;
  auto dialog = std::make_unique<TPrioritySelectDialog>(owner);
  dialog->SetPriority(priority);
  // Returning here leaves the vector as it was, and the unique_ptr destroys the dialog on either
  // path.
  if (!RunModalDialog(*dialog, TPrioritySelectDialog::ModalHook)) return false;
  dialog->GetPriority(priority);
  return true;
}
