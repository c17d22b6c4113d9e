/*
 * Edits test groups in a modal dialog that works on its own list, FCombineTexts, while NameListBox
 * shows one line per group in the same order. The handlers find their group through SelectedIndex,
 * change the list, and then bring the controls back in step. A typed name reaches the list only
 * when the edit loses focus or the dialog is applied, not with each key. EditLaboCombineTexts
 * drives the whole: it copies the groups in, runs the dialog, and copies them out if it was
 * accepted.
 */
#include "CombineNameDlg.h"

#include "LaboTestSelectDlg.h"
#include "Modaldlgutil.h"
#include "ZrFileDialogs.h"
#include "ZrMessage.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

std::function<void(TCombineNameDialog&)> TCombineNameDialog::ModalHook;
TCombineNameDialog* CombineNameDialog = nullptr;

namespace {
const QString kCombineSetFilter = u"室内試験まとめ名称設定ファイル(*.vlvlcnset)|*.vlvlcnset|すべてのファイル(*.*)|*.*"_s;

// Same tests in any order: as many names, equal one by one once both are sorted by code units.
bool SameTests(const QStringList& a, const QStringList& b) {
  if (a.size() != b.size()) return false;
  // Sorts copies, so the groups keep their own test order. Repeated names count: A,A,B and A,B,B
  // have the same size but differ once sorted. Two empty lists are equal.
  QStringList x = a, y = b;
  std::sort(x.begin(), x.end());
  std::sort(y.begin(), y.end());
  return x == y;
}
}  // namespace

// The widgets, layouts and menus have Qt parents and go with the dialog. The two file dialogs are
// held by unique_ptr. No groups exist yet, so the closing NameListBoxClick leaves the name edit
// and the test button disabled.
TCombineNameDialog::TCombineNameDialog(QWidget* owner)
    : QDialog(owner),
      LoadSettingDialog(std::make_unique<TOpenDialog>(this)),
      SaveSettingDialog(std::make_unique<TSaveDialog>(this)) {
  setWindowTitle(u"室内試験のグループ名称の設定"_s);
  setFont(ModalDialogFont());
  resize(574, 368);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 4, 0, 4);
  CombineNameMenu = new QMenuBar(this);
  mFile = CombineNameMenu->addMenu(u"ファイル(&F)"_s);
  mfLoad = mFile->addAction(u"設定を読み込む(&L)"_s);
  mfSave = mFile->addAction(u"設定の保存(&S)"_s);
  layout->setMenuBar(CombineNameMenu);

  auto* left = new QWidget(this);
  left->setFixedWidth(206);
  auto* leftLayout = new QGridLayout(left);
  leftLayout->setContentsMargins(0, 0, 0, 0);
  NameListBox = new QListWidget(left);
  // Without this policy the list box would not emit customContextMenuRequested, and the popup menu
  // connected below would never open.
  NameListBox->setContextMenuPolicy(Qt::CustomContextMenu);
  leftLayout->addWidget(NameListBox, 0, 0, 1, 2);
  UpButton = new QPushButton(u"上へ"_s, left);
  DownButton = new QPushButton(u"下へ"_s, left);
  AddCombineButton = new QPushButton(u"グループ追加"_s, left);
  DeleteCombineButton = new QPushButton(u"グループ削除"_s, left);
  for (QPushButton* b : {UpButton, DownButton, AddCombineButton, DeleteCombineButton}) b->setFixedHeight(33);
  leftLayout->addWidget(UpButton, 1, 0);
  leftLayout->addWidget(DownButton, 1, 1);
  leftLayout->addWidget(AddCombineButton, 2, 0);
  leftLayout->addWidget(DeleteCombineButton, 2, 1);
  layout->addWidget(left);

  SelectCombineGroup = new QGroupBox(u"選択された項目の設定"_s, this);
  auto* middle = new QGridLayout(SelectCombineGroup);
  CombineNameLabel = new QLabel(u"グループ名称:"_s, SelectCombineGroup);
  CombineNameEdit = new QLineEdit(SelectCombineGroup);
  CombineNameEdit->setAttribute(Qt::WA_InputMethodEnabled, true);
  // Lets eventFilter see the edit's keys and focus changes before the edit does; committing a
  // rename on leaving it depends on this.
  CombineNameEdit->installEventFilter(this);
  OriginalsLabel = new QLabel(u"グループ化する室内試験"_s, SelectCombineGroup);
  OriginalList = new QListWidget(SelectCombineGroup);
  // The list of tests is display only: it takes neither selection nor focus, so clicking it does
  // not end a rename in progress. Its content changes through SelectTestButton.
  OriginalList->setSelectionMode(QAbstractItemView::NoSelection);
  OriginalList->setFocusPolicy(Qt::NoFocus);
  OriginalList->setStyleSheet(u"QListWidget { background: #FFFFF0; }"_s);
  SelectTestButton = new QPushButton(u"室内試験の選択"_s, SelectCombineGroup);
  SelectTestButton->setFixedSize(116, 35);
  middle->addWidget(CombineNameLabel, 0, 0, 1, 2);
  middle->addWidget(CombineNameEdit, 1, 0, 1, 2);
  middle->addWidget(OriginalsLabel, 2, 0, 1, 2);
  // A spacer 20 wide in column 0 indents the list and the button below it, which sit in column 1.
  middle->addItem(new QSpacerItem(20, 0), 3, 0);
  middle->addWidget(OriginalList, 3, 1);
  middle->addWidget(SelectTestButton, 4, 1, Qt::AlignLeft);
  layout->addWidget(SelectCombineGroup, 1);

  auto* panel = new QWidget(this);
  panel->setFixedWidth(99);
  auto* buttons = new QVBoxLayout(panel);
  ApplyButton = new QPushButton(u"設定"_s, panel);
  ApplyButton->setFixedSize(75, 37);
  CancelButton = new QPushButton(u"キャンセル"_s, panel);
  CancelButton->setFixedSize(75, 33);
  buttons->addWidget(ApplyButton);
  buttons->addWidget(CancelButton);
  buttons->addStretch(1);
  layout->addWidget(panel);

  ListPopupMenu = new QMenu(this);
  pmUp = ListPopupMenu->addAction(u"上へ(&U)"_s);
  pmDown = ListPopupMenu->addAction(u"下へ(&D)"_s);
  ListPopupMenu->addSeparator();
  pmAddCombine = ListPopupMenu->addAction(u"グループの追加(&A)"_s);
  pmDeleteCombine = ListPopupMenu->addAction(u"グループの削除(&E)"_s);

  // The braced list needs one element type, hence the cast of the save dialog to TOpenDialog.
  for (TOpenDialog* d : {LoadSettingDialog.get(), static_cast<TOpenDialog*>(SaveSettingDialog.get())}) {
    d->Filter = kCombineSetFilter;
    d->DefaultExt = u".vlvlcnset"_s;
  }

  connect(NameListBox, &QListWidget::itemClicked, this, [this] { NameListBoxClick(); });
  // A scroll area reports the position relative to its viewport, so it is the viewport that maps
  // it to the screen.
  connect(NameListBox, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { ListPopupMenu->popup(NameListBox->viewport()->mapToGlobal(at)); });
  connect(UpButton, &QPushButton::clicked, this, [this] { UpButtonClick(); });
  connect(pmUp, &QAction::triggered, this, [this] { UpButtonClick(); });
  connect(DownButton, &QPushButton::clicked, this, [this] { DownButtonClick(); });
  connect(pmDown, &QAction::triggered, this, [this] { DownButtonClick(); });
  connect(AddCombineButton, &QPushButton::clicked, this, [this] { AddCombineButtonClick(); });
  connect(pmAddCombine, &QAction::triggered, this, [this] { AddCombineButtonClick(); });
  connect(DeleteCombineButton, &QPushButton::clicked, this, [this] { DeleteCombineButtonClick(); });
  connect(pmDeleteCombine, &QAction::triggered, this, [this] { DeleteCombineButtonClick(); });
  connect(SelectTestButton, &QPushButton::clicked, this, [this] { SelectTestButtonClick(); });
  connect(mfLoad, &QAction::triggered, this, [this] { mfLoadClick(); });
  connect(mfSave, &QAction::triggered, this, [this] { mfSaveClick(); });
  connect(ApplyButton, &QPushButton::clicked, this, [this] {
    // A rename still in the edit counts, as when the focus left it for the button.
    if (CombineNameEdit->hasFocus()) CombineNameEditExit();
    // Comes after the commit, so that the caller copies out the renamed group. If the name was
    // refused, the group keeps its old one and the dialog closes all the same.
    accept();
  });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  NameListBoxClick();
}

TCombineNameDialog::~TCombineNameDialog() = default;

bool TCombineNameDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == CombineNameEdit) {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {  // EditKeyPress: Enter moves on
        // Moving the focus on raises FocusOut in the edit, and that commits the name. Returning
        // true then stops the key here; passed on, it could press the dialog's default button.
        focusNextChild();
        return true;
      }
    } else if (event->type() == QEvent::FocusOut) {
      // Leaving the edit within the dialog; a message box or a switch of windows is no exit.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) CombineNameEditExit();
    }
  }
  // FocusOut is only observed, not consumed: the edit still needs it for its own handling.
  return QDialog::eventFilter(watched, event);
}

// Asks for the selected item instead of the current row, because a list can have a current row
// with nothing selected. Gives -1 without a selection, which the callers check before indexing
// FCombineTexts.
int TCombineNameDialog::SelectedIndex() const {
  const QList<QListWidgetItem*> selected = NameListBox->selectedItems();
  return selected.isEmpty() ? -1 : NameListBox->row(selected.first());
}

// An index outside the list, such as -1, leaves neither a selected nor a current line. It does not
// refresh the right side; that is NameListBoxClick's work.
void TCombineNameDialog::SelectLine(int index) {
  NameListBox->clearSelection();
  if (index >= 0 && index < NameListBox->count()) {
    NameListBox->setCurrentRow(index);
    NameListBox->item(index)->setSelected(true);
  } else {
    NameListBox->setCurrentRow(-1);
  }
}

void TCombineNameDialog::SetCombineTexts(const TLaboCombineTextList& texts) {
  FCombineTexts = texts;
  RefillNameList();
}

void TCombineNameDialog::GetCombineTexts(TLaboCombineTextList& texts) const { texts = FCombineTexts; }

void TCombineNameDialog::RefillNameList() {
  NameListBox->clear();
  for (const TLaboCombineText& group : FCombineTexts) NameListBox->addItem(group.combine_name);
  SelectLine(FCombineTexts.empty() ? -1 : 0);
  // Selecting a line from code emits no itemClicked, so the right side has to be refreshed
  // explicitly. With an empty list this clears and disables it.
  NameListBoxClick();
}

// Shows the selected group's name and tests, or empties and disables the controls when there is
// none. It only reads FCombineTexts, so handlers call it after they have changed the list.
void TCombineNameDialog::NameListBoxClick() {
  OriginalList->clear();
  const int i = SelectedIndex();
  const bool shown = i >= 0 && i < static_cast<int>(FCombineTexts.size());
  CombineNameEdit->setEnabled(shown);
  SelectTestButton->setEnabled(shown);
  if (shown) {
    // Overwrites whatever is in the edit. A mouse click on the list takes the focus from the edit
    // first, so a rename is committed to the old group before the new one is shown.
    CombineNameEdit->setText(FCombineTexts[i].combine_name);
    OriginalList->addItems(FCombineTexts[i].originals);
  } else {
    CombineNameEdit->clear();
  }
}

// Exchanges a group with the one above it, in FCombineTexts and in the box together, so that line
// i stays group i. With A,B,C and index 2 the result is A,C,B. Index 0 or one past either list
// changes nothing and gives false. Only the line texts move; the caller has to move the selection.
bool TCombineNameDialog::SwapWithPrevious(int index) {
  if (index <= 0 || index >= NameListBox->count() || index >= static_cast<int>(FCombineTexts.size())) return false;
  std::swap(FCombineTexts[index - 1], FCombineTexts[index]);
  const QString text = NameListBox->item(index - 1)->text();
  NameListBox->item(index - 1)->setText(NameListBox->item(index)->text());
  NameListBox->item(index)->setText(text);
  return true;
}

void TCombineNameDialog::UpButtonClick() {
  const int i = SelectedIndex();
  if (i <= 0) return;
  // The selection follows the moved group, so the name and tests shown at the right still belong
  // to it and need no refresh.
  if (SwapWithPrevious(i)) SelectLine(i - 1);
}

void TCombineNameDialog::DownButtonClick() {
  const int i = SelectedIndex();
  if (i < 0 || i >= NameListBox->count() - 1) return;
  if (SwapWithPrevious(i + 1)) SelectLine(i + 1);
}

void TCombineNameDialog::AddCombineButtonClick() {
  const QString name = ZrInputBox(u"新しいグループ名を入力してください"_s, u"グループ名の入力"_s, QString(), this);
  if (name.isEmpty()) return;
  for (const TLaboCombineText& group : FCombineTexts) {
    if (group.combine_name == name) {
      ShowPlatformMessage(u"グループ名:\""_s + name + u"\"はすでに存在します"_s);
      return;
    }
  }
  // The new group goes last and starts without tests. It is selected at once, so that its tests
  // can be chosen next.
  TLaboCombineText group;
  group.combine_name = name;
  FCombineTexts.push_back(group);
  NameListBox->addItem(name);
  SelectLine(NameListBox->count() - 1);
  NameListBoxClick();
}

void TCombineNameDialog::DeleteCombineButtonClick() {
  const int i = SelectedIndex();
  if (i < 0 || i >= static_cast<int>(FCombineTexts.size())) return;
  const QString text = u"グループ名:\""_s + FCombineTexts[i].combine_name + u"\"を削除してもよいですか?"_s;
  // Any answer other than yes keeps the group.
  if (ShowPlatformMessage(text, QString(), TZrMsgButtons::YesNo, TZrMsgIcon::Question) != ZrMsgYes) return;
  FCombineTexts.erase(FCombineTexts.begin() + i);
  // All lines after the deleted one have moved up, so the box is rebuilt. The selection goes to
  // the first group, not to a neighbour of the deleted one.
  RefillNameList();
}

void TCombineNameDialog::SelectTestButtonClick() {
  const int i = SelectedIndex();
  if (i < 0 || i >= static_cast<int>(FCombineTexts.size())) return;
  // The chooser works on a copy, and the group takes it over only after "設定". The tests then stand
  // in the chooser's item order, which may differ from the order before.
  QStringList tests = FCombineTexts[i].originals;
  if (!SelectLaboTests(tests)) return;
  FCombineTexts[i].originals = tests;
  NameListBoxClick();
}

// Commits the edited name to the selected group, without surrounding spaces. A name held by
// another group brings a message and the old name stays.
void TCombineNameDialog::CombineNameEditExit() {
  const int i = SelectedIndex();
  if (i < 0 || i >= static_cast<int>(FCombineTexts.size())) return;
  const QString text = CombineNameEdit->text().trimmed();
  TLaboCombineText& group = FCombineTexts[i];
  if (text != group.combine_name) {
    bool used = false;
    for (int k = 0; k < static_cast<int>(FCombineTexts.size()); ++k) {
      if (k != i && FCombineTexts[k].combine_name == text) {
        ShowPlatformMessage(text + u"はすでに使われています"_s);
        used = true;
        break;
      }
    }
    if (!used) {
      group.combine_name = text;
      NameListBox->item(i)->setText(text);
    }
  }
  // Makes the edit show what is stored, for a refused name as well as for spaces cut off. For
  // group "A", the text " A " trims to the same name, so nothing is renamed, but the edit goes
  // back to "A".
  if (CombineNameEdit->text() != group.combine_name) CombineNameEdit->setText(group.combine_name);
}

// Groups are matched by their tests, not by name. If X holds a,b, a loaded Y with b,a is dropped
// and X keeps its name, while a loaded Z with only a is appended. Groups appended earlier in the
// loop are compared too, so a test set repeated in the file is added once.
void TCombineNameDialog::MergeCombineTexts(const TLaboCombineTextList& loaded) {
  for (const TLaboCombineText& group : loaded) {
    const bool known = std::any_of(FCombineTexts.begin(), FCombineTexts.end(),
                                   [&](const TLaboCombineText& g) { return SameTests(g.originals, group.originals); });
    if (!known) FCombineTexts.push_back(group);
  }
}

void TCombineNameDialog::mfLoadClick() {
  if (!LoadSettingDialog->Execute()) return;
  // Read into a separate list first, so a failed load leaves the working groups untouched.
  TLaboCombineTextList loaded;
  if (!LoadLaboCombineTextSet(LoadSettingDialog->FileName, loaded)) {
    ShowPlatformMessage(u"読み込みに失敗しました"_s);
    return;
  }
  // With no groups there is nothing to merge with, so the question is skipped. Otherwise yes
  // merges and any other answer replaces the whole list.
  if (FCombineTexts.empty()) {
    FCombineTexts = loaded;
  } else if (ShowPlatformMessage(u"現在のリストにマージしますか?"_s, QString(), TZrMsgButtons::YesNo,
                                 TZrMsgIcon::Information) == ZrMsgYes) {
    MergeCombineTexts(loaded);
  } else {
    FCombineTexts = loaded;
  }
  RefillNameList();
}

// Writes the working list, including changes not yet confirmed with "設定".
void TCombineNameDialog::mfSaveClick() {
  if (!SaveSettingDialog->Execute()) return;
  // The user must know when the set he saved is not there.
  if (!SaveLaboCombineTextSet(SaveSettingDialog->FileName, FCombineTexts))
    ShowPlatformMessage(u"保存に失敗しました"_s);
}

bool EditLaboCombineTexts(TLaboTestColumnSetting& setting) {
  auto* dialog = new TCombineNameDialog(QApplication::activeWindow());
  CombineNameDialog = dialog;
  dialog->SetCombineTexts(setting.combine_texts);
  const bool result = RunModalDialog(*dialog, TCombineNameDialog::ModalHook);
  // Has to happen before the dialog is deleted, as the edited groups live in it. After a cancel
  // the setting is not touched.
  if (result) dialog->GetCombineTexts(setting.combine_texts);
  // Cleared before the delete, so the global never points to a destroyed dialog.
  CombineNameDialog = nullptr;
  delete dialog;
  return result;
}
