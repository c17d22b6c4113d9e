/*
 * Edits a private copy of the engineer list, with the list rows and Engineers.Items kept parallel
 * by index. Selecting a row fills the controls and sets CurrentIndex; leaving a box or clicking a
 * check box writes back into that entry through Current(), which refuses while no entry is shown.
 * LoadEngineerList must run before the controls are used, and StoreEngineerList hands the copy
 * back with its owner tags. Code that changes rows blocks the list's signals and then calls
 * EngineerListClick itself, so the controls are filled once, from a consistent state.
 */
#include "EngineerListDlg.h"

#include "Masterlistedit.h"
#include "Modaldlgutil.h"
#include "ZrImeMode.h"
#include "ZrMessage.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

std::function<void(TEngineerListDialog&)> TEngineerListDialog::ModalHook;
TEngineerListDialog* EngineerListDialog = nullptr;

namespace {
// The input method is closed for these boxes because the digit filter looks at key presses, while
// composed text reaches a Qt widget as input-method events.
QLineEdit* NumberEdit(QWidget* parent, const QString& hint) {
  auto* edit = new QLineEdit(parent);
  edit->setToolTip(hint);
  ZrSetWidgetImeMode(edit, TZrImeMode::Closed);
  return edit;
}

// A typed key that would put anything but digits into a number box.
bool IsTypedNonDigit(const QKeyEvent* key) {
  // Combinations with Ctrl, Alt or Meta are commands rather than typed text, so shortcuts such as
  // Ctrl+V still reach the box.
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const QString text = key->text();
  // Arrow keys carry no text, and Backspace or Enter carry a control character; both kinds must
  // pass or the box could not be edited.
  if (text.isEmpty() || !text[0].isPrint()) return false;
  // Just the ASCII digits count: "7" passes, while "a", "-" and the full-width "７" are reported as
  // non-digits.
  for (QChar c : text)
    if (c < u'0' || c > u'9') return true;
  return false;
}
}  // namespace

TEngineerListDialog::TEngineerListDialog(QWidget* owner) : QDialog(owner) {
  setWindowTitle(u"技術者リスト"_s);
  setFont(ModalDialogFont());
  setFixedSize(546, 379);
  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(6, 6, 6, 6);

  EngineersPanel = new QWidget(this);
  auto* listSide = new QVBoxLayout(EngineersPanel);
  listSide->setContentsMargins(0, 0, 0, 0);
  EngineerList = new QListWidget(EngineersPanel);
  listSide->addWidget(EngineerList, 1);
  EngineersCommandPanel = new QWidget(EngineersPanel);
  EngineersCommandPanel->setFixedHeight(49);
  auto* listCommands = new QHBoxLayout(EngineersCommandPanel);
  AddButton = new QPushButton(u"追加"_s, EngineersCommandPanel);
  DeleteButton = new QPushButton(u"削除"_s, EngineersCommandPanel);
  listCommands->addWidget(AddButton);
  listCommands->addStretch(1);
  listCommands->addWidget(DeleteButton);
  listSide->addWidget(EngineersCommandPanel);
  outer->addWidget(EngineersPanel, 1);

  EngineerDataGroup = new QGroupBox(u"技術者の設定"_s, this);
  EngineerDataGroup->setFixedWidth(223);
  auto* fields = new QVBoxLayout(EngineerDataGroup);
  fields->setContentsMargins(6, 4, 6, 4);
  fields->setSpacing(4);
  NamePanel = new QWidget(EngineerDataGroup);
  auto* namePanel = new QVBoxLayout(NamePanel);
  namePanel->setContentsMargins(0, 0, 0, 0);
  NameLabel = new QLabel(u"氏名"_s, NamePanel);
  NameEdit = new QLineEdit(NamePanel);
  NameEdit->setToolTip(u"技術者名"_s);
  ZrSetWidgetImeMode(NameEdit, TZrImeMode::Open);
  namePanel->addWidget(NameLabel);
  namePanel->addWidget(NameEdit);
  fields->addWidget(NamePanel);

  AgentGroup = new QGroupBox(u"現場管理部門資格の有無"_s, EngineerDataGroup);
  auto* agent = new QVBoxLayout(AgentGroup);
  ChiefCheck = new QCheckBox(u"主任技師"_s, AgentGroup);
  AgentCheck = new QCheckBox(u"現場代理人"_s, AgentGroup);
  CoreAppraiserCheck = new QCheckBox(u"コア鑑定者"_s, AgentGroup);
  AgentNumEdit = NumberEdit(AgentGroup, u"地質調査技士登録番号"_s);
  auto* agentChecks = new QHBoxLayout;
  agentChecks->addWidget(ChiefCheck);
  agentChecks->addWidget(AgentCheck);
  agent->addLayout(agentChecks);
  agent->addWidget(CoreAppraiserCheck);
  agent->addWidget(AgentNumEdit);
  fields->addWidget(AgentGroup);

  BorinManGroup = new QGroupBox(u"ボーリング責任者の資格の有無"_s, EngineerDataGroup);
  auto* boring = new QVBoxLayout(BorinManGroup);
  BoringManCheck = new QCheckBox(u"ボーリング責任者"_s, BorinManGroup);
  BoringManNumEdit = NumberEdit(BorinManGroup, u"地質調査技士登録番号"_s);
  boring->addWidget(BoringManCheck);
  boring->addWidget(BoringManNumEdit);
  fields->addWidget(BorinManGroup);

  InfoManGroup = new QGroupBox(u"電子納品管理者の資格の有無"_s, EngineerDataGroup);
  auto* info = new QVBoxLayout(InfoManGroup);
  InfoManCheck = new QCheckBox(u"電子納品管理者"_s, InfoManGroup);
  InfoManNumEdit = NumberEdit(InfoManGroup, u"地質情報管理士登録番号"_s);
  info->addWidget(InfoManCheck);
  info->addWidget(InfoManNumEdit);
  fields->addWidget(InfoManGroup);
  for (QVBoxLayout* group : {agent, boring, info}) {
    group->setContentsMargins(6, 2, 6, 4);
    group->setSpacing(2);
  }
  fields->addStretch(1);
  outer->addWidget(EngineerDataGroup);

  CommandPanel = new QWidget(this);
  CommandPanel->setFixedWidth(115);
  auto* commands = new QVBoxLayout(CommandPanel);
  OkButton = new QPushButton(u"設定"_s, CommandPanel);
  CancelButton = new QPushButton(u"キャンセル"_s, CommandPanel);
  commands->addWidget(OkButton);
  commands->addWidget(CancelButton);
  commands->addStretch(1);
  outer->addWidget(CommandPanel);

  // The exit handlers hang on this filter, since focus-out is an event of the box and not a signal
  // that carries the reason for leaving.
  for (QLineEdit* edit : {NameEdit, AgentNumEdit, BoringManNumEdit, InfoManNumEdit}) edit->installEventFilter(this);

  connect(EngineerList, &QListWidget::currentRowChanged, this, [this] { EngineerListClick(); });
  connect(AddButton, &QPushButton::clicked, this, [this] { AddButtonClick(); });
  connect(DeleteButton, &QPushButton::clicked, this, [this] { DeleteButtonClick(); });
  // The check boxes use clicked and not toggled: setChecked in EngineerListClick emits toggled but
  // not clicked, so showing an entry does not write back into the list.
  connect(ChiefCheck, &QCheckBox::clicked, this, [this] { ChiefCheckClick(); });
  connect(AgentCheck, &QCheckBox::clicked, this, [this] { AgentCheckClick(); });
  connect(CoreAppraiserCheck, &QCheckBox::clicked, this, [this] { CoreAppraiserCheckClick(); });
  connect(BoringManCheck, &QCheckBox::clicked, this, [this] { BoringManCheckClick(); });
  connect(InfoManCheck, &QCheckBox::clicked, this, [this] { InfoManCheckClick(); });
  connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// The boxes are children, freed by the base class after Engineers is gone. Taking the filter off
// first keeps a late focus-out from being handled against a destroyed list.
TEngineerListDialog::~TEngineerListDialog() {
  for (QLineEdit* edit : {NameEdit, AgentNumEdit, BoringManNumEdit, InfoManNumEdit}) edit->removeEventFilter(this);
}

// A focus-out is stored and then passed on, so the box still does its own focus handling. Key
// presses are judged for the three number boxes only; the name box takes free text.
bool TEngineerListDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    if (watched == NameEdit) NameEditExit();
    if (watched == AgentNumEdit) AgentNumEditExit();
    if (watched == BoringManNumEdit) BoringManNumEditExit();
    if (watched == InfoManNumEdit) InfoManNumEditExit();
  } else if (event->type() == QEvent::KeyPress && watched != NameEdit) {
    // Returning true ends the event here, so the refused character does not reach the box.
    if (IsTypedNonDigit(static_cast<QKeyEvent*>(event))) return true;
  }
  return QDialog::eventFilter(watched, event);
}

// Enter can press the default button without moving the focus, so the box being edited may not
// have had its focus-out when the dialog is accepted. Cancelling skips the step, as the edited
// copy is then not wanted.
void TEngineerListDialog::done(int result) {
  if (result == QDialog::Accepted) {
    QWidget* focus = focusWidget();
    if (focus == NameEdit) NameEditExit();
    if (focus == AgentNumEdit) AgentNumEditExit();
    if (focus == BoringManNumEdit) BoringManNumEditExit();
    if (focus == InfoManNumEdit) InfoManNumEditExit();
  }
  QDialog::done(result);
}

// Gives the entry the controls stand for, or null when there is none, which turns the exit and
// click handlers into no-ops. The disabled group is part of the test because EngineerListClick
// leaves CurrentIndex at its old value when nothing is selected. The pointer leads into a vector,
// so it must not be kept across an add or a delete.
TEngineerData* TEngineerListDialog::Current() {
  if (!EngineerDataGroup->isEnabled() || CurrentIndex < 0 || CurrentIndex >= static_cast<int>(Engineers.Items.size()))
    return nullptr;
  return &Engineers.Items[static_cast<std::size_t>(CurrentIndex)];
}

void TEngineerListDialog::EngineerListClick() {
  const int row = EngineerList->currentRow();
  if (row >= 0 && row < static_cast<int>(Engineers.Items.size())) {
    EngineerDataGroup->setEnabled(true);
    // From here on the handlers write into this row, so the controls below must all be filled from
    // the same entry.
    CurrentIndex = row;
    const TEngineerData& entry = Engineers.Items[static_cast<std::size_t>(row)];
    NameEdit->setText(entry.name);
    ChiefCheck->setChecked(entry.qualifications[kQualificationChiefEngineer]);
    AgentCheck->setChecked(entry.qualifications[kQualificationSiteAgent]);
    CoreAppraiserCheck->setChecked(entry.qualifications[kQualificationCoreAppraiser]);
    AgentNumEdit->setText(entry.engineer_number);
    BoringManCheck->setChecked(entry.qualifications[kQualificationBoringChief]);
    BoringManNumEdit->setText(entry.boring_chief_number);
    InfoManCheck->setChecked(entry.qualifications[kQualificationDeliveryManager]);
    InfoManNumEdit->setText(entry.delivery_manager_number);
  } else {
    // With no valid row the controls are emptied and the group disabled; the disabling is what
    // makes Current() return null, as CurrentIndex is not reset here.
    for (QLineEdit* edit : {NameEdit, AgentNumEdit, BoringManNumEdit, InfoManNumEdit}) edit->clear();
    for (QCheckBox* check : {ChiefCheck, AgentCheck, CoreAppraiserCheck, BoringManCheck, InfoManCheck})
      check->setChecked(false);
    EngineerDataGroup->setEnabled(false);
  }
}

void TEngineerListDialog::AddButtonClick() {
  // Rows and entries are matched by index alone. If their counts differ, a new row would stand for
  // the wrong entry, so the dialog is rejected and the edited copy dropped.
  if (EngineerList->count() != static_cast<int>(Engineers.Items.size())) {
    ShowPlatformMessage(u"内部データに異常があります。ダイアログを閉じます"_s);
    reject();
    return;
  }
  // A last entry that still has the provisional name is selected again instead of adding another.
  // With "A", "新規ユーザー" the second row is selected; with "新規ユーザー", "A" a third row is added,
  // because just the last entry is looked at.
  if (Engineers.Items.empty() || Engineers.Items.back().name != QString::fromUtf16(kNewEngineerName)) {
    TEngineerData entry;
    entry.name = QString::fromUtf16(kNewEngineerName);
    Engineers.Items.push_back(entry);
    const QSignalBlocker quiet(EngineerList);
    EngineerList->addItem(entry.name);
  }
  SelectListRowQuietly(EngineerList, EngineerList->count() - 1);
  EngineerListClick();
}

void TEngineerListDialog::DeleteButtonClick() {
  const int row = EngineerList->currentRow();
  if (row < 0 || row >= EngineerList->count()) return;
  if (ShowPlatformMessage(u"選択された技術者を削除しますか?"_s, QString(), TZrMsgButtons::YesNo,
                          TZrMsgIcon::Question) != ZrMsgYes)
    return;
  // The entry goes together with its row, at the same index, which keeps the two lists parallel
  // for the next selection and for the count test in AddButtonClick.
  if (row < static_cast<int>(Engineers.Items.size())) Engineers.Items.erase(Engineers.Items.begin() + row);
  {
    const QSignalBlocker quiet(EngineerList);
    // takeItem removes the row from the list and leaves its ownership to the caller, hence the
    // delete. The signals are blocked because the removal can move the current row.
    delete EngineerList->takeItem(row);
  }
  // The row is read again, since the list chooses its own current row after a removal. Even an
  // unchanged number needs a refill: after deleting row 1 of three, row 1 is the former row 2.
  const int now = EngineerList->currentRow();
  if (now >= 0 && now < EngineerList->count()) {
    EngineerListClick();
  } else {
    SelectListRowQuietly(EngineerList, -1);
    EngineerListClick();  // nothing selected: boxes emptied, group disabled
  }
}

// Writes by CurrentIndex and not by the list's current row, so the text goes to the entry the
// boxes were filled from. The list row shows the name too and is updated with it.
void TEngineerListDialog::NameEditExit() {
  TEngineerData* entry = Current();
  if (!entry) return;
  entry->name = NameEdit->text();
  if (QListWidgetItem* item = EngineerList->item(CurrentIndex)) item->setText(entry->name);
}

// The number is kept as text, so leading zeros survive: "0123" is stored as "0123".
void TEngineerListDialog::AgentNumEditExit() {
  if (TEngineerData* entry = Current()) entry->engineer_number = AgentNumEdit->text();
}

void TEngineerListDialog::BoringManNumEditExit() {
  if (TEngineerData* entry = Current()) entry->boring_chief_number = BoringManNumEdit->text();
}

void TEngineerListDialog::InfoManNumEditExit() {
  if (TEngineerData* entry = Current()) entry->delivery_manager_number = InfoManNumEdit->text();
}

// Shared by the five check boxes; the index is the position in the entry's qualifications and must
// be the one EngineerListClick reads for the same box.
void TEngineerListDialog::SetQualification(int index, const QCheckBox* check) {
  if (TEngineerData* entry = Current()) entry->qualifications[static_cast<std::size_t>(index)] = check->isChecked();
}

void TEngineerListDialog::ChiefCheckClick() { SetQualification(kQualificationChiefEngineer, ChiefCheck); }
void TEngineerListDialog::AgentCheckClick() { SetQualification(kQualificationSiteAgent, AgentCheck); }
void TEngineerListDialog::CoreAppraiserCheckClick() { SetQualification(kQualificationCoreAppraiser, CoreAppraiserCheck); }
void TEngineerListDialog::BoringManCheckClick() { SetQualification(kQualificationBoringChief, BoringManCheck); }
void TEngineerListDialog::InfoManCheckClick() { SetQualification(kQualificationDeliveryManager, InfoManCheck); }

void LoadEngineerList(TEngineerListDialog& dialog, const TEngineers& list) {
  // Reset before the list is replaced, so that no handler can write into the new list through an
  // index that belonged to the old one.
  dialog.CurrentIndex = -1;
  dialog.Engineers = list;
  {
    const QSignalBlocker quiet(dialog.EngineerList);
    dialog.EngineerList->clear();
  }
  // AddButtonClick needs as many rows as entries, which holds here because the list was just
  // cleared: zero and zero. If the user leaves the provisional name as it is, StoreEngineerList
  // drops the entry again and the list stays empty.
  if (dialog.Engineers.Items.empty()) {
    dialog.AddButtonClick();
    return;
  }
  {
    const QSignalBlocker quiet(dialog.EngineerList);
    for (const TEngineerData& entry : dialog.Engineers.Items) dialog.EngineerList->addItem(entry.name);
  }
  SelectListRowQuietly(dialog.EngineerList, 0);
  dialog.EngineerListClick();
}

void StoreEngineerList(TEngineerListDialog& dialog, std::int32_t ownerTag, TEngineers& list) {
  std::vector<TEngineerData>& items = dialog.Engineers.Items;
  // Just the last entry is tested, matching AddButtonClick, which appends at the end. An entry
  // with the provisional name further up is kept: "新規ユーザー", "A" stores both.
  if (!items.empty() && items.back().name == QString::fromUtf16(kNewEngineerName)) items.pop_back();
  // Tagging comes before the copy, so the caller's list receives the tags, on entries just added
  // as well.
  for (TEngineerData& entry : items) entry.OwnerTag = ownerTag;
  list = dialog.Engineers;
}

bool EditEngineerList(TEngineers& list, std::int32_t ownerTag) {
  // The lambdas fit the loader and the store to the runner's call forms; note that
  // StoreEngineerList takes the owner tag before the list, the other way round from the lambda.
  return RunMasterListEdit<TEngineerListDialog, TEngineers>(
      list, ownerTag, [](TEngineerListDialog& dialog, TEngineers& working) { LoadEngineerList(dialog, working); },
      [](TEngineerListDialog& dialog, TEngineers& working, std::int32_t owner) {
        StoreEngineerList(dialog, owner, working);
      },
      EngineerListDialog);
}
