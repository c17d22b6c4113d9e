#include "SelCorePicVerDlg.h"

#include "Modaldlgutil.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>

std::function<void(TSelectCorePicVersionDialog& dialog)> TSelectCorePicVersionDialog::ModalHook;

namespace {

struct TCorePicEdition {
  const char16_t* item;
  const char16_t* code;
};

// Later editions keep the code of 平成28年10月版.
constexpr std::array<TCorePicEdition, 4> kCorePicEditions = {{
    {u"「デジタル写真管理基準」 平成28年3月版", u"土木201603-01"},
    {u"「デジタル写真管理基準」 平成28年10月版", u"土木201610-01"},
    {u"「デジタル写真管理基準」 令和2年3月版", u"土木201610-01"},
    {u"「デジタル写真管理基準」 令和5年3月版", u"土木201610-01"},
}};

}  // namespace

TSelectCorePicVersionDialog::TSelectCorePicVersionDialog(QWidget* owner) : QDialog(owner) {
  setWindowTitle(QStringLiteral("デジタル写真管理基準"));
  setFont(ModalDialogFont());
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(373, 224);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 20, 20, 8);
  MsgLabel = new QLabel(QStringLiteral("対応するデジタル写真管理基準を選択してください"), this);
  layout->addWidget(MsgLabel);
  CorePicRadios = new QGroupBox(QStringLiteral("デジタル写真管理基準"), this);
  new QVBoxLayout(CorePicRadios);
  CorePicGroup = new QButtonGroup(this);
  layout->addWidget(CorePicRadios, 1);
  CommandPanel = new QWidget(this);
  auto* commands = new QHBoxLayout(CommandPanel);
  commands->setContentsMargins(0, 0, 0, 0);
  OkButton = new QPushButton(QStringLiteral("設定"), CommandPanel);
  OkButton->setDefault(true);
  commands->addStretch(1);
  commands->addWidget(OkButton);
  commands->addStretch(1);
  layout->addWidget(CommandPanel);
  connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TSelectCorePicVersionDialog::SetItems() {
  for (QAbstractButton* button : CorePicGroup->buttons()) {
    CorePicGroup->removeButton(button);
    delete button;
  }
  int id = 0;
  for (const TCorePicEdition& edition : kCorePicEditions) {
    auto* radio = new QRadioButton(QString::fromUtf16(edition.item), CorePicRadios);
    CorePicRadios->layout()->addWidget(radio);
    CorePicGroup->addButton(radio, id++);
  }
  CorePicGroup->button(id - 1)->setChecked(true);
}

bool TSelectCorePicVersionDialog::GetStandardCode(QString& code) const {
  const int index = CorePicGroup->checkedId();
  if (index < 0 || index >= static_cast<int>(kCorePicEditions.size())) return false;
  code = QString::fromUtf16(kCorePicEditions[static_cast<std::size_t>(index)].code);
  return true;
}

bool SelectCorePicVersion(QWidget* owner, QString& code) {
  TSelectCorePicVersionDialog dialog(owner);
  dialog.SetItems();
  if (!RunModalDialog<TSelectCorePicVersionDialog>(dialog, TSelectCorePicVersionDialog::ModalHook)) return false;
  return dialog.GetStandardCode(code);
}
