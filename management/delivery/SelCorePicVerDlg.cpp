#include "SelCorePicVerDlg.h"

#include "Editionchoicedlg.h"
#include "Modaldlgutil.h"

#include <QButtonGroup>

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
  const TEditionChoiceControls controls =
      BuildEditionChoice(*this, QStringLiteral("デジタル写真管理基準"), QSize(373, 224),
                         QStringLiteral("対応するデジタル写真管理基準を選択してください"), QStringLiteral("デジタル写真管理基準"));
  MsgLabel = controls.MsgLabel;
  CorePicRadios = controls.Radios;
  CorePicGroup = controls.Group;
  CommandPanel = controls.CommandPanel;
  OkButton = controls.OkButton;
}

void TSelectCorePicVersionDialog::SetItems() {
  QStringList items;
  for (const TCorePicEdition& edition : kCorePicEditions) items << QString::fromUtf16(edition.item);
  FillEditionChoice(CorePicRadios, CorePicGroup, items);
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
