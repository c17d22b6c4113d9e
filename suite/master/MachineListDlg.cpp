/*
 * Builds the equipment dialog and connects its tabs, list box and edit boxes to one shared edit
 * buffer. Setting up copies the caller's lists into the dialog, and each tab change points the
 * buffer at the list of the new kind inside that copy. Typed text reaches an entry only through a
 * commit, which runs before the row or tab changes, and again when storing. The caller's lists are
 * written only by the store step, after every entry has been tagged.
 */
#include "MachineListDlg.h"

#include "Modaldlgutil.h"
#include "ZrImeMode.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

std::function<void(TMachineListDialog&)> TMachineListDialog::ModalHook;
TMachineListDialog* MachineListDialog = nullptr;

TMachineListDialog::TMachineListDialog(QWidget* owner) : QDialog(owner) {
  setWindowTitle(u"機材リスト"_s);
  setFont(ModalDialogFont());
  resize(567, 234);
  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(6, 6, 6, 6);

  auto* tabSide = new QVBoxLayout;
  tabSide->setSpacing(0);
  MachineTab = new QTabBar(this);
  // The tab order is the kind number: MachineTabChange uses the tab index directly to pick the
  // list, so the tabs must stay in the order of the lists.
  MachineTab->addTab(u"試錐機"_s);
  MachineTab->addTab(u"エンジン"_s);
  MachineTab->addTab(u"ポンプ"_s);
  MachineTab->setExpanding(false);
  MachineTab->setDrawBase(true);
  tabSide->addWidget(MachineTab);
  BasePanel = new QWidget(this);
  tabSide->addWidget(BasePanel, 1);
  outer->addLayout(tabSide, 1);
  auto* base = new QHBoxLayout(BasePanel);
  base->setContentsMargins(4, 4, 4, 4);

  ListPanel = new QWidget(BasePanel);
  auto* listSide = new QVBoxLayout(ListPanel);
  listSide->setContentsMargins(0, 0, 0, 0);
  MachineList = new QListWidget(ListPanel);
  listSide->addWidget(MachineList, 1);
  MachineCommandPanel = new QWidget(ListPanel);
  MachineCommandPanel->setFixedHeight(49);
  auto* listCommands = new QHBoxLayout(MachineCommandPanel);
  AddButton = new QPushButton(u"追加"_s, MachineCommandPanel);
  DeleteButton = new QPushButton(u"削除"_s, MachineCommandPanel);
  listCommands->addWidget(AddButton);
  listCommands->addStretch(1);
  listCommands->addWidget(DeleteButton);
  listSide->addWidget(MachineCommandPanel);
  base->addWidget(ListPanel, 1);

  MachineDataGroup = new QGroupBox(u"機材の設定"_s, BasePanel);
  MachineDataGroup->setFixedWidth(223);
  auto* fields = new QVBoxLayout(MachineDataGroup);
  NamePanel = new QWidget(MachineDataGroup);
  auto* namePanel = new QVBoxLayout(NamePanel);
  namePanel->setContentsMargins(0, 0, 0, 0);
  NameLabel = new QLabel(u"名称"_s, NamePanel);
  NameEdit = new QLineEdit(NamePanel);
  NameEdit->setToolTip(u"名称"_s);
  namePanel->addWidget(NameLabel);
  namePanel->addWidget(NameEdit);
  fields->addWidget(NamePanel);
  AbilityLabel = new QLabel(u"能力"_s, MachineDataGroup);
  AbilityEdit = new QLineEdit(MachineDataGroup);
  AbilityEdit->setAlignment(Qt::AlignCenter);
  AbilityEdit->setToolTip(u"000"_s);
  UnitLabel = new QLabel(u"能力の単位"_s, MachineDataGroup);
  UnitEdit = new QLineEdit(MachineDataGroup);
  UnitEdit->setToolTip(u"名称"_s);
  fields->addWidget(AbilityLabel);
  fields->addWidget(AbilityEdit);
  fields->addWidget(UnitLabel);
  fields->addWidget(UnitEdit);
  fields->addStretch(1);
  base->addWidget(MachineDataGroup);
  for (QLineEdit* edit : {NameEdit, AbilityEdit, UnitEdit}) ZrSetWidgetImeMode(edit, TZrImeMode::Open);

  CommandPanel = new QWidget(this);
  CommandPanel->setFixedWidth(115);
  auto* commands = new QVBoxLayout(CommandPanel);
  OkButton = new QPushButton(u"設定"_s, CommandPanel);
  CancelButton = new QPushButton(u"キャンセル"_s, CommandPanel);
  commands->addWidget(OkButton);
  commands->addWidget(CancelButton);
  commands->addStretch(1);
  outer->addWidget(CommandPanel);

  Editing.List = MachineList;
  // Copies into the buffer only what differs from the boxes and reports whether anything did. A
  // false result makes the commit leave the entries alone, so merely visiting a row never adds or
  // rewrites one.
  Editing.TakeBoxes = [this](TMachineData& buffer) {
    bool changed = false;
    if (NameEdit->text() != buffer.name) {
      buffer.name = NameEdit->text();
      changed = true;
    }
    // An emptied box unsets the capacity. Other text is compared as a number: with 12 stored,
    // typing 15 is a change, and typing "abc" gives an unset value.
    if (!AbilityEdit->text().isEmpty()) {
      TaInt typed;
      typed = AbilityEdit->text();  // not a decimal integer: unset
      if (typed.GetValue() != buffer.ability.GetValue()) {
        buffer.ability = typed;
        changed = true;
      }
    } else if (!buffer.ability.IsNoValue()) {
      buffer.ability.SetNoValue();
      changed = true;
    }
    // The unit is skipped while its box is hidden, so a drilling machine keeps the unit it was
    // loaded with. isHidden tells only whether the box itself was hidden, so the test also works
    // before the dialog is on screen.
    if (!UnitEdit->isHidden() && UnitEdit->text() != buffer.unit) {
      buffer.unit = UnitEdit->text();
      changed = true;
    }
    return changed;
  };
  Editing.ShowBoxes = [this](const TMachineData& buffer) {
    NameEdit->setText(buffer.name);
    AbilityEdit->setText(buffer.ability.GetText());
    UnitEdit->setText(buffer.unit);
  };
  Editing.Clear = [](TMachineData& buffer) {
    buffer.name.clear();
    buffer.ability.SetNoValue();
    buffer.unit.clear();
  };

  // Connected only now because QTabBar emits currentChanged when its first tab is added, at a time
  // when the list box and the buffer were not yet set up.
  connect(MachineTab, &QTabBar::currentChanged, this, [this] { MachineTabChange(); });
  connect(MachineList, &QListWidget::currentRowChanged, this, [this] { MachineListClick(); });
  connect(AddButton, &QPushButton::clicked, this, [this] { AddButtonClick(); });
  connect(DeleteButton, &QPushButton::clicked, this, [this] { DeleteButtonClick(); });
  // Accepting stores nothing by itself; text still in the boxes is taken over by StoreMachineList.
  connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

TMachineListDialog::~TMachineListDialog() = default;

// The commit has to come first, while the kind, the index, the entries and the hidden state of the
// unit box still describe the tab being left. Afterwards the same text would go to the wrong list.
void TMachineListDialog::MachineTabChange() {
  CommitMachineEdit(*this);
  CurrentKind = MachineTab->currentIndex();
  Editing.CurrentIndex = 0;
  // Points into the dialog's own Machines, so adding, editing and deleting act on that copy
  // directly.
  Editing.Entries = Machines.List(CurrentKind);
  const bool unitShown = CurrentKind != kMachineListKind;
  UnitEdit->setHidden(!unitShown);
  UnitLabel->setHidden(!unitShown);
  {
    const QSignalBlocker quiet(MachineList);
    Editing.FillRows(true);
    // A kind without entries still gets one row to select; what is typed there becomes its first
    // entry.
    if (Editing.Entries->empty()) MachineList->addItem(QString::fromUtf16(kNamelessRow));
  }
  SelectListRowQuietly(MachineList, 0);
  // This commits once more, now with the new list in place. On a tab switch the first commit has
  // already made buffer and boxes equal, so nothing of the old tab gets into row 0.
  MachineListClick();
}

// Runs after the list box has moved, while the buffer's index still names the row being left;
// SelectRow relies on that to store the boxes in the right entry.
void TMachineListDialog::MachineListClick() {
  if (CurrentKind < 0) return;
  Editing.SelectRow();
}

void TMachineListDialog::AddButtonClick() {
  if (CurrentKind >= 0) Editing.Add();
}

void TMachineListDialog::DeleteButtonClick() {
  if (CurrentKind >= 0) Editing.Delete();
}

void SetupMachineList(TMachineListDialog& dialog, const TMachines& list) {
  dialog.Machines = list;
  // With no kind and no entries, the commit at the start of MachineTabChange has nothing to write
  // to.
  dialog.CurrentKind = -1;
  dialog.Editing.CurrentIndex = 0;
  dialog.Editing.Entries = nullptr;
  {
    // setCurrentIndex signals only when the index really changes. Blocking it and calling the
    // handler directly makes the handler run exactly once in either case.
    const QSignalBlocker quiet(dialog.MachineTab);
    dialog.MachineTab->setCurrentIndex(kMachineListKind);
  }
  dialog.MachineTabChange();
}

// False also means that the boxes held no change.
bool CommitMachineEdit(TMachineListDialog& dialog) {
  if (dialog.CurrentKind < 0) return false;
  return dialog.Editing.Commit();
}

// Committing before the loop lets an entry typed last get its tag too. The tag goes on all kinds,
// not just the one shown; OwnedEntriesOf later picks entries by it.
bool StoreMachineList(TMachineListDialog& dialog, TMachines& list, std::int32_t ownerTag) {
  CommitMachineEdit(dialog);
  for (std::int32_t kind = 0; kind < kMachineListKinds; ++kind)
    for (TMachineData& entry : *dialog.Machines.List(kind)) entry.OwnerTag = ownerTag;
  list = dialog.Machines;
  return true;
}

bool EditMachineList(TMachines& list, std::int32_t ownerTag) {
  return RunMasterListEdit<TMachineListDialog, TMachines>(
      list, ownerTag, [](TMachineListDialog& dialog, TMachines& working) { SetupMachineList(dialog, working); },
      [](TMachineListDialog& dialog, TMachines& working, std::int32_t owner) {
        StoreMachineList(dialog, working, owner);
      },
      MachineListDialog);
}
