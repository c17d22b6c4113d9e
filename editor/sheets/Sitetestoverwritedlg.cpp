// The same-depth question of the in-situ test import.

#include "Sitetestoverwritedlg.h"

#include "Basicdataobject.h"
#include "Modaldlgutil.h"
#include "Sitetestimportwrite.h"

#include <QApplication>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::Literals::StringLiterals;

// One hook serves every instance of the dialog, because it is a static member.
// AskSiteTestOverwrite hands it to RunModalDialog with each dialog it makes, so a function stored
// here keeps answering later questions until it is replaced.
std::function<void(TSiteTestOverwriteDialog& dialog)> TSiteTestOverwriteDialog::ModalHook;

TSiteTestOverwriteDialog::TSiteTestOverwriteDialog(QWidget* owner) : QDialog(owner) {
  setObjectName(u"SiteTestOverwriteDialog"_s);
  setWindowTitle(u"上書きの確認"_s);
  resize(426, 272);
  auto* outer = new QVBoxLayout(this);
  auto* msgPanel = new QWidget(this);
  msgPanel->setObjectName(u"MsgPanel"_s);
  msgPanel->setFixedHeight(59);
  auto* msgBox = new QVBoxLayout(msgPanel);
  msgBox->setContentsMargins(8, 8, 8, 0);
  MsgLabel1 = new QLabel(u"取り込もうとしているデータと同一深度のデータがあります"_s, msgPanel);
  MsgLabel2 = new QLabel(u"処理の方法を選択してください"_s, msgPanel);
  msgBox->addWidget(MsgLabel1);
  msgBox->addWidget(MsgLabel2);
  msgBox->addStretch(1);
  outer->addWidget(msgPanel);

  auto* body = new QHBoxLayout;
  auto* mainPanel = new QVBoxLayout;
  InfomationGroup = new QGroupBox(u"原位置試験の情報"_s, this);
  InfomationGroup->setObjectName(u"InfomationGroup"_s);
  InfomationGroup->setFixedHeight(81);
  auto* info = new QGridLayout(InfomationGroup);
  TypeLabel = new QLabel(u"原位置試験の種類 : "_s, InfomationGroup);
  TypeEdit = new QLabel(u"現場透水試験"_s, InfomationGroup);
  TypeEdit->setObjectName(u"TypeEdit"_s);
  RangeLabel = new QLabel(u"深度範囲 :"_s, InfomationGroup);
  RangeEdit = new QLabel(u"m～m"_s, InfomationGroup);
  RangeEdit->setObjectName(u"RangeEdit"_s);
  info->addWidget(TypeLabel, 0, 0);
  info->addWidget(TypeEdit, 0, 1);
  info->addWidget(RangeLabel, 1, 0);
  info->addWidget(RangeEdit, 1, 1);
  info->setColumnStretch(1, 1);
  mainPanel->addWidget(InfomationGroup);

  ActionRadio = new QGroupBox(u"処理の方法"_s, this);
  ActionRadio->setObjectName(u"ActionRadio"_s);
  ActionRadio->setFixedHeight(86);
  auto* radios = new QVBoxLayout(ActionRadio);
  ActionButtons = new QButtonGroup(this);
  const QString items[] = {u"取り込みしない"_s, u"上書きする"_s, u"別のデータとして取り込む"_s};
  // The loop index becomes the button's id in ActionButtons, and ActionIndex returns that id.
  // AskSiteTestOverwrite turns ids 0, 1 and 2 into actions, so a reordered text list needs a
  // matching change there.
  for (int i = 0; i < 3; ++i) {
    auto* radio = new QRadioButton(items[i], ActionRadio);
    ActionButtons->addButton(radio, i);
    radios->addWidget(radio);
  }
  // Overwrite is preselected. The group is exclusive, so from here on checkedId has a button to
  // report.
  ActionButtons->button(1)->setChecked(true);
  mainPanel->addWidget(ActionRadio);
  SameAllCheck = new QCheckBox(u"すべて同じ処理を行う"_s, this);
  SameAllCheck->setObjectName(u"SameAllCheck"_s);
  mainPanel->addWidget(SameAllCheck);
  mainPanel->addStretch(1);
  body->addLayout(mainPanel, 1);

  auto* command = new QVBoxLayout;
  ApplyButton = new QPushButton(u"継続"_s, this);
  ApplyButton->setObjectName(u"ApplyButton"_s);
  CancelButton = new QPushButton(u"取りやめ"_s, this);
  CancelButton->setObjectName(u"CancelButton"_s);
  for (QPushButton* button : {ApplyButton, CancelButton}) {
    button->setFixedSize(75, 25);
    // Without this, QDialog would let Enter press one of these buttons, and the question could be
    // answered by accident.
    button->setAutoDefault(false);
  }
  command->addWidget(ApplyButton);
  command->addSpacing(33);
  command->addWidget(CancelButton);
  command->addStretch(1);
  body->addLayout(command);
  outer->addLayout(body, 1);

  connect(ApplyButton, &QPushButton::clicked, this, [this] { ApplyButtonClick(); });
  // Cancel goes straight to reject and never touches Continued, so it ends like Esc or the
  // window's close button: Continued stays false.
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TSiteTestOverwriteDialog::SetInformation(const QString& kindText, const TDepth& upper, const TDepth& lower) {
  // Cleared for each new question, so an answer given earlier on the same dialog cannot count for
  // this one.
  Continued = false;
  TypeEdit->setText(kindText);
  RangeEdit->setText(upper.GetText() + u"m ～ "_s + lower.GetText() + u"m"_s);
}

void TSiteTestOverwriteDialog::ApplyButtonClick() {
  Continued = true;
  accept();
}

int TSiteTestOverwriteDialog::ActionIndex() const { return ActionButtons->checkedId(); }

void TSiteTestOverwriteDialog::SetActionIndex(int index) {
  // An index without a button, such as 3, leaves the present choice standing.
  if (QAbstractButton* button = ActionButtons->button(index)) button->setChecked(true);
}

bool AskSiteTestOverwrite(const QString& kindText, const TDepth& upper, const TDepth& lower, int& action,
                          int& sameForAll) {
  TSiteTestOverwriteDialog dialog(QApplication::activeWindow());
  dialog.SetInformation(kindText, upper, lower);
  RunModalDialog(dialog, TSiteTestOverwriteDialog::ModalHook);
  // Leaves before either output is written, so the caller's action and sameForAll keep their
  // values after a cancel.
  if (!dialog.Continued) return false;
  const int index = dialog.ActionIndex();
  // Radio ids are not the action values: id 2 gives 2, id 1 gives 1, and id 0 gives -1, the skip
  // action.
  const int chosen = index == 2 ? kSiteTestAddAnother : index == 1 ? kSiteTestOverwrite : kSiteTestSkip;
  action = chosen;
  // Written only when the box is ticked. Otherwise sameForAll keeps what the caller passed in.
  if (dialog.SameAllCheck->isChecked()) sameForAll = chosen;
  return true;
}
