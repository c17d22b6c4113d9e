/*
 * Builds the settings dialog and moves values between its controls and the settings.
 * ShowBedManagerSettingDialog creates it, fills it through SetControls, runs it modally and reads
 * the controls back only when it was accepted. Writing the settings file is left to the caller,
 * but the backup-file switch goes straight to the suite's common setting.
 */
#include "Bedmanagersettingdlg.h"

#include "Bedmanagersettingdata.h"
#include "Modaldlgutil.h"
#include "Varenbasiclogsetting.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::Literals::StringLiterals;

std::function<void(TBedManagerSettingDialog& dialog)> TBedManagerSettingDialog::ModalHook;
// Points to the dialog only while ShowBedManagerSettingDialog runs; null otherwise.
TBedManagerSettingDialog* BedManagerSettingDialog = nullptr;

namespace {

QGroupBox* MakeRadioGroup(QWidget* parent, const QString& name, const QString& caption,
                          std::initializer_list<const char16_t*> items, QButtonGroup*& group) {
  auto* box = new QGroupBox(caption, parent);
  box->setObjectName(name);
  auto* column = new QVBoxLayout(box);
  group = new QButtonGroup(box);
  int id = 0;
  for (const char16_t* item : items) {
    auto* radio = new QRadioButton(QString::fromUtf16(item), box);
    column->addWidget(radio);
    // The ids are given explicitly and count from 0, so an id equals the item's position: the
    // third caption has id 2. ItemIndex and SetItemIndex depend on this, and for the Enter key the
    // id is also the stored mode, so captions must not be reordered.
    group->addButton(radio, id++);
  }
  return box;
}

}  // namespace

TBedManagerSettingDialog::TBedManagerSettingDialog(QWidget* owner) : QDialog(owner) {
  setObjectName(u"BedManagerSettingDialog"_s);
  setWindowTitle(u"設定"_s);
  setFont(ModalDialogFont());
  resize(357, 263);
  auto* row = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  EnterSettingRadio = MakeRadioGroup(this, u"EnterSettingRadio"_s, u"エンターキーの動作"_s,
                                     {u"何もしない", u"Tabと同じ動作", u"一つ下へ移動", u"Tabを開始したセルの下へ移動"},
                                     EnterSettingGroup);
  // The starting choice, which stays when SetControls meets a mode outside 0 to 3.
  SetItemIndex(EnterSettingGroup, 3);
  ComboSettingRadio = MakeRadioGroup(this, u"ComboSettingRadio"_s, u"選択できるセルの動作"_s,
                                     {u"編集時に選択肢を自動表示する", u"編集時に↓キーを押すまで表示しない"},
                                     ComboSettingGroup);
  AutoIMECheck = new QCheckBox(u"日本語IMEの自動切り替えをする"_s, this);
  AutoIMECheck->setObjectName(u"AutoIMECheck"_s);
  AutoIMECheck->setChecked(true);
  GevCommonSettingGroup = new QGroupBox(this);
  GevCommonSettingGroup->setObjectName(u"GevCommonSettingGroup"_s);
  auto* common = new QVBoxLayout(GevCommonSettingGroup);
  BackfileIsHiddenCheck = new QCheckBox(u"BAKファイルは隠しファイルとする"_s, GevCommonSettingGroup);
  BackfileIsHiddenCheck->setObjectName(u"BackfileIsHiddenCheck"_s);
  common->addWidget(BackfileIsHiddenCheck);
  left->addWidget(EnterSettingRadio);
  left->addWidget(ComboSettingRadio);
  left->addWidget(AutoIMECheck);
  left->addStretch(1);
  left->addWidget(GevCommonSettingGroup);
  row->addLayout(left, 1);

  auto* commands = new QVBoxLayout;
  OkButton = new QPushButton(u"設定"_s, this);
  OkButton->setObjectName(u"OkButton"_s);
  OkButton->setDefault(true);
  CancelButton = new QPushButton(u"キャンセル"_s, this);
  CancelButton->setObjectName(u"CancelButton"_s);
  commands->addWidget(OkButton);
  commands->addWidget(CancelButton);
  commands->addStretch(1);
  row->addLayout(commands);
  connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Gives -1 when no button of the group is checked.
int TBedManagerSettingDialog::ItemIndex(const QButtonGroup* group) { return group->checkedId(); }

void TBedManagerSettingDialog::SetItemIndex(QButtonGroup* group, int index) {
  // An index without a button changes nothing, so the earlier choice stays.
  if (QAbstractButton* button = group->button(index)) button->setChecked(true);
}

void TBedManagerSettingDialog::SetControls(const TBedManagerSettingData& setting) {
  // A mode outside the items keeps the form's item 3.
  if (setting.enter_mode >= 0 && setting.enter_mode <= 3) SetItemIndex(EnterSettingGroup, setting.enter_mode);
  // Item 0 is the automatic list, so the switch and the index run opposite ways: true selects 0,
  // false selects 1. Reading back compares with 0 for the same reason.
  SetItemIndex(ComboSettingGroup, setting.auto_combo ? 0 : 1);
  AutoIMECheck->setChecked(setting.auto_ime);
  // This switch is not part of `setting`; it is read from the common setting and written back
  // there.
  BackfileIsHiddenCheck->setChecked(TVarenBasicLogSetting::IsBackFileHidden());
}

bool ShowBedManagerSettingDialog(TBedManagerSettingData& setting) {
  // Declared before the dialog and therefore destroyed after it, on the cancel path as well as on
  // the normal one, so the global pointer never outlives this call.
  struct TClearOnExit {
    ~TClearOnExit() { BedManagerSettingDialog = nullptr; }
  } clear;
  auto dialog = std::make_unique<TBedManagerSettingDialog>(QApplication::activeWindow());
  BedManagerSettingDialog = dialog.get();
  dialog->SetControls(setting);
  // Returning here leaves both `setting` and the common backup-file switch as they were.
  if (!RunModalDialog<TBedManagerSettingDialog>(*dialog, TBedManagerSettingDialog::ModalHook)) return false;
  const int enter = TBedManagerSettingDialog::ItemIndex(dialog->EnterSettingGroup);
  // With no button checked the index is -1, and the stored mode is kept.
  if (enter >= 0) setting.enter_mode = enter;
  setting.auto_combo = TBedManagerSettingDialog::ItemIndex(dialog->ComboSettingGroup) == 0;
  setting.auto_ime = dialog->AutoIMECheck->isChecked();
  TVarenBasicLogSetting::SetBackFileHidden(dialog->BackfileIsHiddenCheck->isChecked());
  return true;
}
