/*
 * Asks for confirmation before a soil entry is registered and lets the user shorten its name and
 * generalise its code. The check box controls both: while it is off the name is locked to the
 * original and the entry passes unchanged, while it is on the edited name and a rounded code are
 * taken. ConfirmSoilUserDefine fills the dialog, runs it and updates the entry only on acceptance.
 */
#include "AddSoilUserDefineDlg.h"

#include "Modaldlgutil.h"
#include "Userrockform.h"
#include "ZrMessage.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

std::function<void(TAddSoilUserDefineDialog&)> TAddSoilUserDefineDialog::ModalHook;
TAddSoilUserDefineDialog* AddSoilUserDefineDialog = nullptr;

TAddSoilUserDefineDialog::TAddSoilUserDefineDialog(QWidget* owner) : QDialog(owner) {
  setWindowTitle(u"土質コードをユーザー定義に追加する設定"_s);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFont(ModalDialogFont());
  auto* outer = new QVBoxLayout(this);
  WithoutMajSitCheck = new QCheckBox(u"～質・～混じりを除いて登録する"_s, this);
  outer->addWidget(WithoutMajSitCheck);
  auto* nameRow = new QHBoxLayout;
  SoilNameLabel = new QLabel(u"土質名"_s, this);
  SoilNameEdit = new QLineEdit(this);
  SoilNameEdit->setObjectName(u"SoilNameEdit"_s);
  SoilNameEdit->setEnabled(false);
  nameRow->addWidget(SoilNameLabel);
  nameRow->addWidget(SoilNameEdit, 1);
  outer->addLayout(nameRow);
  auto* commands = new QHBoxLayout;
  commands->addStretch(1);
  OkButton = new QPushButton(u"登録"_s, this);
  CancelButton = new QPushButton(u"登録キャンセル"_s, this);
  commands->addWidget(OkButton);
  commands->addWidget(CancelButton);
  outer->addLayout(commands);
  // 283 by 135 is a minimum; a larger font or longer captions widen the fixed size through
  // sizeHint.
  setFixedSize(std::max(283, sizeHint().width()), std::max(135, sizeHint().height()));
  // clicked reacts to the user only; calling setChecked from code does not run the handler.
  connect(WithoutMajSitCheck, &QCheckBox::clicked, this, [this] { WithoutMajSitCheckClick(); });
  connect(OkButton, &QPushButton::clicked, this, [this] { OkButtonClick(); });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

TAddSoilUserDefineDialog::~TAddSoilUserDefineDialog() = default;

void TAddSoilUserDefineDialog::SetName(const QString& name) {
  FOrgName = name;
  SoilNameEdit->setText(name);
}

void TAddSoilUserDefineDialog::GetResult(QString& name, std::int32_t& code) const {
  if (!WithoutMajSitCheck->isChecked()) return;
  name = SoilNameEdit->text().trimmed();
  // Integer division drops the last two digits: 12345 becomes 123, then 12300.
  code = (code / 100) * 100;
}

void TAddSoilUserDefineDialog::WithoutMajSitCheckClick() {
  const bool on = WithoutMajSitCheck->isChecked();
  SoilNameEdit->setEnabled(on);
  // Switching the box off discards any edit, so the field shows the name that will be registered.
  if (!on) SoilNameEdit->setText(FOrgName);
}

void TAddSoilUserDefineDialog::OkButtonClick() {
  // An empty name matters only with the box on, because otherwise GetResult ignores the field.
  if (!WithoutMajSitCheck->isChecked() || !SoilNameEdit->text().trimmed().isEmpty()) {
    accept();
    return;
  }
  ShowPlatformMessage(u"土質名がありません"_s);
}

bool ConfirmSoilUserDefine(QWidget* owner, TUserRockFormData& entry) {
  TAddSoilUserDefineDialog dialog(owner);
  AddSoilUserDefineDialog = &dialog;
  dialog.SetName(entry.text);
  const bool ok = RunModalDialog(dialog, TAddSoilUserDefineDialog::ModalHook);
  if (ok) dialog.GetResult(entry.text, entry.code);
  AddSoilUserDefineDialog = nullptr;
  return ok;
}
