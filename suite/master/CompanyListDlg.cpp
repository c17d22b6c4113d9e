/*
 * Builds the company window and connects it to an edit buffer, Editing, which works on the
 * dialog's own copy of the list, Companys. Selecting, adding and deleting are handed on to
 * Editing, which reaches the two edit boxes only through the three callbacks set in the
 * constructor. EditCompanyList supplies a load step and a store step to the shared master-list
 * runner. The store step commits the boxes first, then tags the entries and copies the list out.
 */
#include "CompanyListDlg.h"

#include "Modaldlgutil.h"
#include "ZrImeMode.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

std::function<void(TCompanyListDialog&)> TCompanyListDialog::ModalHook;
TCompanyListDialog* CompanyListDialog = nullptr;

TCompanyListDialog::TCompanyListDialog(QWidget* owner) : QDialog(owner) {
  setWindowTitle(u"会社リスト"_s);
  setFont(ModalDialogFont());
  resize(567, 234);
  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(6, 6, 6, 6);

  ListPanel = new QWidget(this);
  auto* listSide = new QVBoxLayout(ListPanel);
  listSide->setContentsMargins(0, 0, 0, 0);
  CompanyList = new QListWidget(ListPanel);
  listSide->addWidget(CompanyList, 1);
  CompanyCommandPanel = new QWidget(ListPanel);
  CompanyCommandPanel->setFixedHeight(49);
  auto* listCommands = new QHBoxLayout(CompanyCommandPanel);
  AddButton = new QPushButton(u"追加"_s, CompanyCommandPanel);
  DeleteButton = new QPushButton(u"削除"_s, CompanyCommandPanel);
  listCommands->addWidget(AddButton);
  listCommands->addStretch(1);
  listCommands->addWidget(DeleteButton);
  listSide->addWidget(CompanyCommandPanel);
  outer->addWidget(ListPanel, 1);

  CompanyDataGroup = new QGroupBox(u"会社の設定"_s, this);
  CompanyDataGroup->setFixedWidth(223);
  auto* fields = new QVBoxLayout(CompanyDataGroup);
  NamePanel = new QWidget(CompanyDataGroup);
  auto* namePanel = new QVBoxLayout(NamePanel);
  namePanel->setContentsMargins(0, 0, 0, 0);
  NameLabel = new QLabel(u"会社・支店名"_s, NamePanel);
  NameEdit = new QLineEdit(NamePanel);
  NameEdit->setToolTip(u"名称"_s);
  namePanel->addWidget(NameLabel);
  namePanel->addWidget(NameEdit);
  fields->addWidget(NamePanel);
  TelephoneLabel = new QLabel(u"電話番号"_s, CompanyDataGroup);
  TelephoneEdit = new QLineEdit(CompanyDataGroup);
  TelephoneEdit->setToolTip(u"電話番号"_s);
  fields->addWidget(TelephoneLabel);
  fields->addWidget(TelephoneEdit);
  fields->addStretch(1);
  outer->addWidget(CompanyDataGroup);
  // Both boxes take input-method text.
  ZrSetWidgetImeMode(NameEdit, TZrImeMode::Open);
  ZrSetWidgetImeMode(TelephoneEdit, TZrImeMode::Open);

  CommandPanel = new QWidget(this);
  CommandPanel->setFixedWidth(115);
  auto* commands = new QVBoxLayout(CommandPanel);
  OkButton = new QPushButton(u"設定"_s, CommandPanel);
  CancelButton = new QPushButton(u"キャンセル"_s, CommandPanel);
  commands->addWidget(OkButton);
  commands->addWidget(CancelButton);
  commands->addStretch(1);
  outer->addWidget(CommandPanel);

  Editing.List = CompanyList;
  // This points at the vector object inside the member Companys. Assigning another list to
  // Companys replaces the contents but not the address, so the pointer stays valid as long as the
  // dialog lives.
  Editing.Entries = &Companys.Items;
  // Writes just the boxes that differ from the buffer and reports whether one did. With "A" in the
  // buffer, "B" in the name box and an equal telephone number, the name alone is written and the
  // result is true.
  Editing.TakeBoxes = [this](TCompanyData& buffer) {
    bool changed = false;
    if (NameEdit->text() != buffer.name) {
      buffer.name = NameEdit->text();
      changed = true;
    }
    if (TelephoneEdit->text() != buffer.telephone) {
      buffer.telephone = TelephoneEdit->text();
      changed = true;
    }
    return changed;
  };
  Editing.ShowBoxes = [this](const TCompanyData& buffer) {
    NameEdit->setText(buffer.name);
    TelephoneEdit->setText(buffer.telephone);
  };
  Editing.Clear = [](TCompanyData& buffer) {
    buffer.name.clear();
    buffer.telephone.clear();
  };

  // currentRowChanged also fires for keyboard moves and for changes made by code, not just for
  // mouse clicks; code that refills the list therefore has to block the list's signals.
  connect(CompanyList, &QListWidget::currentRowChanged, this, [this] { CompanyListClick(); });
  connect(AddButton, &QPushButton::clicked, this, [this] { AddButtonClick(); });
  connect(DeleteButton, &QPushButton::clicked, this, [this] { DeleteButtonClick(); });
  connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

TCompanyListDialog::~TCompanyListDialog() = default;

void TCompanyListDialog::CompanyListClick() { Editing.SelectRow(); }
void TCompanyListDialog::AddButtonClick() { Editing.Add(); }
void TCompanyListDialog::DeleteButtonClick() { Editing.Delete(); }

bool LoadCompanyList(TCompanyListDialog& dialog, const TCompanys& list) {
  dialog.Companys = list;
  dialog.Editing.Entries = &dialog.Companys.Items;
  dialog.Editing.CurrentIndex = 0;
  {
    // While rows are being replaced the current row can change; unblocked, that would run
    // CompanyListClick on a half-filled list.
    const QSignalBlocker quiet(dialog.CompanyList);
    // An empty list still gets one row to select, the nameless one, while Items stays empty: one
    // row then stands against zero entries.
    if (dialog.Companys.Items.empty()) {
      dialog.CompanyList->clear();
      dialog.CompanyList->addItem(QString::fromUtf16(kNamelessRow));
    } else {
      dialog.Editing.FillRows(false);
    }
  }
  SelectListRowQuietly(dialog.CompanyList, 0);
  dialog.CompanyListClick();
  return true;
}

bool CommitCompanyEdit(TCompanyListDialog& dialog) { return dialog.Editing.Commit(); }

bool EditCompanyList(TCompanys& list, std::int32_t ownerTag) {
  return RunMasterListEdit<TCompanyListDialog, TCompanys>(
      list, ownerTag, [](TCompanyListDialog& dialog, TCompanys& working) { LoadCompanyList(dialog, working); },
      [](TCompanyListDialog& dialog, TCompanys& working, std::int32_t owner) {
        // Text still in the boxes has to reach Companys before the entries are tagged and copied;
        // committed later, it would be absent from the result.
        CommitCompanyEdit(dialog);
        for (TCompanyData& entry : dialog.Companys.Items) entry.OwnerTag = owner;
        working = dialog.Companys;
      },
      CompanyListDialog);
}
