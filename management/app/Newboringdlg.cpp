#include "Newboringdlg.h"

#include "Modaldlgutil.h"
#include "ZrImeMode.h"
#include "ZrMessage.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

using namespace Qt::Literals::StringLiterals;

std::function<void(TNewBoringDialog& dialog)> TNewBoringDialog::ModalHook;
TNewBoringDialog* NewBoringDialog = nullptr;

TNewBoringDialog::TNewBoringDialog(QWidget* owner, const std::vector<TBedManagerBoring>& borings)
    : QDialog(owner), SaveBoringDialog(this), FBorings(borings) {
  setObjectName(u"NewBoringDialog"_s);
  setWindowTitle(u"ボーリングファイルの新規作成"_s);
  setFont(ModalDialogFont());
  resize(645, 150);
  auto* grid = new QGridLayout(this);
  BoringLabel = new QLabel(u"孔名:"_s, this);
  BoringLabel->setObjectName(u"BoringLabel"_s);
  BoringEdit = new QLineEdit(this);
  BoringEdit->setObjectName(u"BoringEdit"_s);
  ZrSetWidgetImeMode(BoringEdit, TZrImeMode::Closed);  // the input method closed on entry
  FileNameLabel = new QLabel(u"ファイル名:"_s, this);
  FileNameLabel->setObjectName(u"FileNameLabel"_s);
  FileNameBox = new QLabel(this);
  FileNameBox->setObjectName(u"FileNameBox"_s);
  FileNameBox->setFrameShape(QFrame::StyledPanel);
  FileNameBox->setMinimumWidth(420);
  SetFileNameButton = new QPushButton(u"ファイル名の指定"_s, this);
  SetFileNameButton->setObjectName(u"SetFileNameButton"_s);
  SetFileNameButton->setEnabled(false);
  ApplyButton = new QPushButton(u"追加"_s, this);
  ApplyButton->setObjectName(u"ApplyButton"_s);
  ApplyButton->setEnabled(false);
  ApplyEditButton = new QPushButton(u"追加して編集する"_s, this);
  ApplyEditButton->setObjectName(u"ApplyEditButton"_s);
  ApplyEditButton->setEnabled(false);
  CancelButton = new QPushButton(u"キャンセル"_s, this);
  CancelButton->setObjectName(u"CancelButton"_s);
  grid->addWidget(BoringLabel, 0, 0);
  grid->addWidget(BoringEdit, 0, 1);
  grid->addWidget(FileNameLabel, 1, 0);
  grid->addWidget(FileNameBox, 1, 1);
  grid->addWidget(SetFileNameButton, 1, 2);
  auto* commands = new QHBoxLayout;
  commands->addStretch(1);
  commands->addWidget(ApplyButton);
  commands->addWidget(ApplyEditButton);
  commands->addWidget(CancelButton);
  grid->addLayout(commands, 2, 0, 1, 3);
  grid->setColumnStretch(1, 1);

  SaveBoringDialog.Title = u"ファイルの保存先"_s;
  SaveBoringDialog.DefaultExt = u"bdf"_s;
  SaveBoringDialog.Filter =
      u"柱状図ファイル(*.bdf)|*.bdf|ボーリング交換ファイル(*.xml)|*.xml|すべてのファイル(*.*)|*.*"_s;

  BoringEdit->installEventFilter(this);
  connect(SetFileNameButton, &QPushButton::clicked, this, [this] { SetFileNameButtonClick(); });
  connect(ApplyButton, &QPushButton::clicked, this, [this] { ApplyButtonClick(); });
  connect(ApplyEditButton, &QPushButton::clicked, this, [this] { ApplyEditButtonClick(); });
  connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButtonClick(); });
}

bool TNewBoringDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == BoringEdit) {
    if (event->type() == QEvent::KeyPress) BoringEditKeyPress();
    else if (event->type() == QEvent::FocusOut) BoringEditExit();
  }
  return QDialog::eventFilter(watched, event);
}

void TNewBoringDialog::GetResult(QString& name, QString& path, bool& addAndEdit) const {
  name = BoringEdit->text();
  path = FileNameBox->text();
  addAndEdit = Tag == 1;
}

void TNewBoringDialog::BoringEditKeyPress() { SetFileNameButton->setEnabled(!BoringEdit->text().isEmpty()); }

void TNewBoringDialog::BoringEditExit() {
  const QString name = BoringEdit->text();
  if (name.isEmpty()) return;
  for (const TBedManagerBoring& boring : FBorings) {
    if (boring.name != name) continue;
    ShowPlatformMessage(name + u"は、すでに登録されています"_s);
    BoringEdit->clear();
    return;
  }
}

void TNewBoringDialog::SetFileNameButtonClick() {
  SaveBoringDialog.FileName = BoringEdit->text();
  if (!SaveBoringDialog.Execute()) return;
  const QString path = SaveBoringDialog.FileName;
  for (const TBedManagerBoring& boring : FBorings) {
    if (boring.file_name != path) continue;
    ShowPlatformMessage(QFileInfo(path).fileName() + u"は、すでに登録されています"_s);
    return;
  }
  FileNameBox->setText(path);
  ApplyButton->setEnabled(true);
  ApplyEditButton->setEnabled(true);
}

void TNewBoringDialog::Apply(bool edit) {
  if (BoringEdit->text().isEmpty()) {
    ShowPlatformMessage(u"ボーリング名が設定されていません"_s);
    return;
  }
  if (FileNameBox->text().isEmpty()) {
    ShowPlatformMessage(u"ファイル名が設定されていません"_s);
    return;
  }
  Tag = edit ? 1 : 0;
  Accepted = true;
  accept();
}

void TNewBoringDialog::CancelButtonClick() { reject(); }

bool ShowNewBoringDialog(const std::vector<TBedManagerBoring>& borings, QString& name, QString& path,
                         bool& addAndEdit) {
  struct TClearOnExit {
    ~TClearOnExit() { NewBoringDialog = nullptr; }
  } clear;
  auto dialog = std::make_unique<TNewBoringDialog>(QApplication::activeWindow(), borings);
  NewBoringDialog = dialog.get();
  if (!addAndEdit) dialog->ApplyEditButton->hide();
  dialog->Accepted = false;
  RunModalDialog<TNewBoringDialog>(*dialog, TNewBoringDialog::ModalHook);
  if (!dialog->Accepted) return false;
  dialog->GetResult(name, path, addAndEdit);
  return true;
}
