#include "SelIndexVerDlg.h"

#include "Editionchoicedlg.h"
#include "Modaldlgutil.h"

#include <QApplication>
#include <QButtonGroup>
#include <QMainWindow>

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
  const TEditionChoiceControls controls =
      BuildEditionChoice(*this, QStringLiteral("要領の選択"), QSize(392, 314), QStringLiteral("対応版を選択してください。"),
                         QStringLiteral("土木設計業務等の電子納品要領"));
  MsgLabel = controls.MsgLabel;
  IndexRadios = controls.Radios;
  IndexGroup = controls.Group;
  CommandPanel = controls.CommandPanel;
  OkButton = controls.OkButton;
}

bool TSelIndexVerDialog::SetItems(std::int32_t exchangeVersion) {
  QStringList items;
  if (exchangeVersion == 400)
    for (const TIndexEdition& edition : kIndexEditions) items << QString::fromUtf16(edition.item);
  FillEditionChoice(IndexRadios, IndexGroup, items);
  return exchangeVersion == 400;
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
