#include "SelIndexVerDlg.h"

#include "Modaldlgutil.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>

std::function<void(TSelIndexVerDialog& dialog)> TSelIndexVerDialog::ModalHook;

namespace {

struct TIndexEdition {
  const char16_t* item;
  const char16_t* dtd;  // the DTD names lack the X of the template names
  const char16_t* templateName;
};

constexpr std::array<TIndexEdition, 5> kIndexEditions = {{
    {u"「土木設計業務等の電子納品要領」 平成28年3月版", u"INDE_D04.DTD", u"INDEX_D04.XML"},
    {u"「土木設計業務等の電子納品要領」 平成31年3月版", u"INDE_D05.DTD", u"INDEX_D05.XML"},
    {u"「土木設計業務等の電子納品要領」 令和2年3月版", u"INDE_D06.DTD", u"INDEX_D06.XML"},
    {u"「土木設計業務等の電子納品要領」 令和4年3月版", u"INDE_D07.DTD", u"INDEX_D07.XML"},
    {u"「土木設計業務等の電子納品要領」 令和5年3月版", u"INDE_D08.DTD", u"INDEX_D08.XML"},
}};

QWidget* MainWindowOfApplication() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (qobject_cast<QMainWindow*>(widget)) return widget;
  }
  return nullptr;
}

}  // namespace

TSelIndexVerDialog::TSelIndexVerDialog(QWidget* owner) : QDialog(owner) {
  setWindowTitle(QStringLiteral("要領の選択"));
  setFont(ModalDialogFont());
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(392, 314);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 20, 20, 8);
  MsgLabel = new QLabel(QStringLiteral("対応版を選択してください。"), this);
  layout->addWidget(MsgLabel);
  IndexRadios = new QGroupBox(QStringLiteral("土木設計業務等の電子納品要領"), this);
  new QVBoxLayout(IndexRadios);
  IndexGroup = new QButtonGroup(this);
  layout->addWidget(IndexRadios, 1);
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

bool TSelIndexVerDialog::SetItems(std::int32_t exchangeVersion) {
  for (QAbstractButton* button : IndexGroup->buttons()) {
    IndexGroup->removeButton(button);
    delete button;
  }
  if (exchangeVersion != 400) return false;
  int id = 0;
  for (const TIndexEdition& edition : kIndexEditions) {
    auto* radio = new QRadioButton(QString::fromUtf16(edition.item), IndexRadios);
    IndexRadios->layout()->addWidget(radio);
    IndexGroup->addButton(radio, id++);
  }
  IndexGroup->button(id - 1)->setChecked(true);
  return true;
}

bool TSelIndexVerDialog::GetIndexFileNames(std::int32_t exchangeVersion, QString& dtdName,
                                           QString& templateName) const {
  const int index = IndexGroup->checkedId();
  if (exchangeVersion != 400 || index < 0 || index >= static_cast<int>(kIndexEditions.size())) return false;
  const TIndexEdition& edition = kIndexEditions[static_cast<std::size_t>(index)];
  dtdName = QString::fromUtf16(edition.dtd);
  templateName = QString::fromUtf16(edition.templateName);
  return true;
}

bool SelectIndexVersion(std::int32_t exchangeVersion, QString& dtdName, QString& templateName) {
  TSelIndexVerDialog dialog(MainWindowOfApplication());
  if (!dialog.SetItems(exchangeVersion)) return false;
  if (!RunModalDialog<TSelIndexVerDialog>(dialog, TSelIndexVerDialog::ModalHook)) return false;
  return dialog.GetIndexFileNames(exchangeVersion, dtdName, templateName);
}
