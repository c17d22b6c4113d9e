#include "Movedatafiledlg.h"

#include "Modaldlgutil.h"
#include "ZrMessage.h"
#include "Zrerror.h"
#include "Gevsavebytempfile.h"
#include "Unreadlistfile.h"
#include "Zrsavebytempfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QToolButton>

#include <cstdio>
#include <memory>

using namespace Qt::Literals::StringLiterals;

std::function<void(TMoveDataFileDialog& dialog)> TMoveDataFileDialog::ModalHook;

namespace {

constexpr int kClientWidth = 632;
constexpr int kClientHeight = 401;
constexpr int kTabBottomMargin = 50;  // below the tab control: the two buttons
constexpr int kCommandWidth = 44;
constexpr int kItemHeight = 13;

const char16_t* const kKindCaptions[kMoveKindCount] = {
    u"発注機関", u"会社名", u"技術者", u"ボーリングマシン", u"エンジン", u"ポンプ", u"岩石・岩相",
};

// The list boxes' rows, 13 pixels high like the font.
class TFixedRowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(kItemHeight);
    return size;
  }
};

QListWidget* NewListBox(QWidget* panel, const QString& name) {
  auto* list = new QListWidget(panel);
  list->setObjectName(name);
  list->setItemDelegate(new TFixedRowDelegate(list));
  list->setUniformItemSizes(true);
  return list;
}

QToolButton* NewToolButton(QWidget* panel, const QString& name, const QString& caption, const QString& hint,
                           int top) {
  auto* button = new QToolButton(panel);
  button->setObjectName(name);
  button->setText(caption);
  button->setGeometry(6, top, 32, 33);
  button->setFocusPolicy(Qt::NoFocus);
  button->setProperty("hint", hint);  // shown as a tool tip only where switched on
  return button;
}

// The index of the selected item of a list box, or -1.
int SelectedIndex(const QListWidget* box) {
  const QListWidgetItem* item = box->currentItem();
  return item && item->isSelected() ? box->row(item) : -1;
}

// Places a side panel's label and list box.
void PlaceSide(QWidget* panel, QLabel* label, QListWidget* list) {
  label->move(16, 13);
  list->setGeometry(8, 30, qMax(0, panel->width() - 16), qMax(0, panel->height() - 35));
}

// One list's load and saves, by its index in the load order.
bool LoadLocal(TMoveDataFileDialog& d, int list) {
  switch (list) {
    case 0: return d.Agencys.LoadFromFile(false);
    case 1: return d.Companys.LoadFromFile(false);
    case 2: return d.Engineers.LoadFromFile(false);
    case 3: return d.Machines.LoadFromFile(false);
    default: return d.UserRockForms.Load(false);
  }
}

bool LoadSharedRecords(TMoveDataFileDialog& d, int list) {
  switch (list) {
    case 0: return d.Agencys.LoadShared(false);
    case 1: return d.Companys.LoadShared(false);
    case 2: return d.Engineers.LoadShared(false);
    case 3: return d.Machines.LoadShared(false);
    default: return d.UserRockForms.LoadShared(false);
  }
}

bool SaveList(TMoveDataFileDialog& d, int list, std::int32_t ownerTag) {
  switch (list) {
    case 0: return d.Agencys.SaveToFile(ownerTag);
    case 1: return d.Companys.SaveToFile(ownerTag);
    case 2: return d.Engineers.SaveToFile(ownerTag);
    case 3: return d.Machines.SaveToFile(ownerTag);
    default: return d.UserRockForms.Save(ownerTag);
  }
}

const TBasicAccessoryDatas& ListAt(const TMoveDataFileDialog& d, int list) {
  switch (list) {
    case 0: return d.Agencys;
    case 1: return d.Companys;
    case 2: return d.Engineers;
    case 3: return d.Machines;
    default: return d.UserRockForms;
  }
}

bool FileThere(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

// What a file held before a save, so that it can be put back.
struct TFileBefore {
  QString path;
  bool existed = false;
  QByteArray bytes;
};

TFileBefore Remember(const QString& path) {
  TFileBefore before;
  before.path = path;
  QFile file(path);
  if (FileThere(path) && file.open(QIODevice::ReadOnly)) {
    before.existed = true;
    before.bytes = file.readAll();
  }
  return before;
}

QByteArray BytesOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Puts a file saved a moment ago back as it was: its backup, which the save made of the
// previous file, goes back to its name; where that backup is not the previous content the
// content is saved again. A file that was not there is removed. True when the old state stands.
bool PutBack(const TFileBefore& before) {
  if (!before.existed) return QFile::remove(before.path) || !QFileInfo::exists(before.path);
  const QString backup = TSaveByTempFile::BackupNameOf(before.path);
  if (FileThere(backup) && BytesOf(backup) == before.bytes &&
      std::rename(QFile::encodeName(backup).constData(), QFile::encodeName(before.path).constData()) == 0)
    return true;
  return SaveStreamFile(before.bytes, before.path);
}

}  // namespace

TMoveDataFileDialog::TMoveDataFileDialog(QWidget* owner) : QDialog(owner) {
  setObjectName(u"MoveDataFileDialog"_s);
  setWindowTitle(u"データの移動"_s);
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);  // sizeable tool window
  setFont(ModalDialogFont());

  SelectTab = new QTabBar(this);
  SelectTab->setObjectName(u"SelectTab"_s);
  SelectTab->setDrawBase(false);
  SelectTab->setExpanding(false);
  for (const char16_t* caption : kKindCaptions) SelectTab->addTab(QString::fromUtf16(caption));
  SelectTab->setCurrentIndex(0);

  auto* page = new QFrame(this);
  page->setFrameShape(QFrame::StyledPanel);
  SelectPage = page;
  SelectPage->setObjectName(u"SelectPage"_s);

  LocalPanel = new QWidget(SelectPage);
  LocalPanel->setObjectName(u"LocalPanel"_s);
  LocalPanel->resize(285, LocalPanel->height());
  LocalLabel = new QLabel(u"個人データ"_s, LocalPanel);
  LocalLabel->setObjectName(u"LocalLabel"_s);
  LocalList = NewListBox(LocalPanel, u"LocalList"_s);

  CommandPanel = new QWidget(SelectPage);
  CommandPanel->setObjectName(u"CommandPanel"_s);
  CommandPanel->resize(kCommandWidth, CommandPanel->height());
  ToSharedOneButton = NewToolButton(CommandPanel, u"ToSharedOneButton"_s, u">"_s,
                                    u"選択したデータを共有に移動します"_s, 47);
  ToSharedOneButton->setToolTip(ToSharedOneButton->property("hint").toString());
  ToSharedManyButton = NewToolButton(CommandPanel, u"ToSharedManyButton"_s, u">>"_s,
                                     u"全てのデータを共有に移動します"_s, 86);
  ToLocalOneButton = NewToolButton(CommandPanel, u"ToLocalOneButton"_s, u"<"_s,
                                   u"選択したデータを個人に移動します"_s, 144);
  ToLocalManyButton = NewToolButton(CommandPanel, u"ToLocalManyButton"_s, u"<<"_s,
                                    u"全てのデータを個人に移動します"_s, 182);

  SharedPanel = new QWidget(SelectPage);
  SharedPanel->setObjectName(u"SharedPanel"_s);
  SharedLabel = new QLabel(u"共有データ"_s, SharedPanel);
  SharedLabel->setObjectName(u"SharedLabel"_s);
  SharedList = NewListBox(SharedPanel, u"SharedList"_s);

  ApplyButton = new QPushButton(u"設定"_s, this);
  ApplyButton->setObjectName(u"ApplyButton"_s);
  CancelButton = new QPushButton(u"キャンセル"_s, this);
  CancelButton->setObjectName(u"CancelButton"_s);

  setTabOrder(SelectTab, LocalList);
  setTabOrder(LocalList, SharedList);
  setTabOrder(SharedList, ApplyButton);
  setTabOrder(ApplyButton, CancelButton);

  connect(SelectTab, &QTabBar::currentChanged, this, &TMoveDataFileDialog::SelectTabChange);
  connect(ToSharedOneButton, &QToolButton::clicked, this, &TMoveDataFileDialog::ToSharedOneButtonClick);
  connect(ToSharedManyButton, &QToolButton::clicked, this, &TMoveDataFileDialog::ToSharedManyButtonClick);
  connect(ToLocalOneButton, &QToolButton::clicked, this, &TMoveDataFileDialog::ToLocalOneButtonClick);
  connect(ToLocalManyButton, &QToolButton::clicked, this, &TMoveDataFileDialog::ToLocalManyButtonClick);
  connect(ApplyButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

  resize(kClientWidth, kClientHeight);
  FormResize();
}

TMoveKindRecords TMoveDataFileDialog::Kind(int kind) {
  switch (kind) {
    case 0: return TMoveKindRecords::Of(Agencys, Agencys.Items, &TAgencyData::name);
    case 1: return TMoveKindRecords::Of(Companys, Companys.Items, &TCompanyData::name);
    case 2: return TMoveKindRecords::Of(Engineers, Engineers.Items, &TEngineerData::name);
    case 3: return TMoveKindRecords::Of(Machines, Machines.Machines, &TMachineData::name);
    case 4: return TMoveKindRecords::Of(Machines, Machines.Engines, &TMachineData::name);
    case 5: return TMoveKindRecords::Of(Machines, Machines.Pumps, &TMachineData::name);
    case 6: return TMoveKindRecords::Of(UserRockForms, UserRockForms.Items, &TUserRockFormData::text);
    default: return TMoveKindRecords();
  }
}

int TMoveDataFileDialog::ListOfKind(int kind) { return kind < 3 ? kind : kind < 6 ? 3 : 4; }

QString TMoveDataFileDialog::ListCaption(int list) {
  if (list == 3) return u"ボーリングマシン・エンジン・ポンプ"_s;
  return QString::fromUtf16(kKindCaptions[list < 3 ? list : 6]);
}

void TMoveDataFileDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

void TMoveDataFileDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  FormResize();
}

void TMoveDataFileDialog::FormShow() {
  SelectTab->setCurrentIndex(0);  // no signal when it is already 0
  ShowMoveKind(*this, 0);
}

// The tab control fills the form above its bottom margin; in it the personal panel is aligned
// left, the buttons' panel after it, and the shared panel fills the rest. The two buttons keep
// their distance from the bottom.
void TMoveDataFileDialog::FormResize() {
  const int w = width();
  const int h = height();
  const int tabHeight = SelectTab->sizeHint().height();
  SelectTab->setGeometry(0, 0, w, tabHeight);
  SelectPage->setGeometry(0, tabHeight, w, qMax(0, h - kTabBottomMargin - tabHeight));
  const QRect client = SelectPage->contentsRect();
  const int localWidth = qMax(0, (client.width() - CommandPanel->width()) / 2);
  LocalPanel->setGeometry(client.left(), client.top(), localWidth, client.height());
  CommandPanel->setGeometry(LocalPanel->geometry().right() + 1, client.top(), CommandPanel->width(), client.height());
  const int sharedLeft = CommandPanel->geometry().right() + 1;
  SharedPanel->setGeometry(sharedLeft, client.top(), qMax(0, client.right() + 1 - sharedLeft), client.height());
  PlaceSide(LocalPanel, LocalLabel, LocalList);
  PlaceSide(SharedPanel, SharedLabel, SharedList);
  ApplyButton->setGeometry(8, h - (kClientHeight - 360), 75, 33);
  CancelButton->setGeometry(104, h - (kClientHeight - 360), 75, 33);
}

void TMoveDataFileDialog::SelectTabChange() { ShowMoveKind(*this, SelectTab->currentIndex()); }

void TMoveDataFileDialog::ToSharedOneButtonClick() {
  MoveSelectedRecord(*this, SharedList, LocalList, kOwnerShared, kOwnerPersonal);
}

void TMoveDataFileDialog::ToLocalOneButtonClick() {
  MoveSelectedRecord(*this, LocalList, SharedList, kOwnerPersonal, kOwnerShared);
}

void TMoveDataFileDialog::ToSharedManyButtonClick() { MoveAll(kOwnerShared, kOwnerPersonal); }

void TMoveDataFileDialog::ToLocalManyButtonClick() { MoveAll(kOwnerPersonal, kOwnerShared); }

// Each success changes a tag at once, so of several records of one name only the first moves;
// the others clash with it and stay, without a word.
void TMoveDataFileDialog::MoveAll(std::int32_t newTag, std::int32_t oldTag) {
  const int kind = SelectTab->currentIndex();
  const TMoveKindRecords records = Kind(kind);
  for (int i = 0; i < records.Count(); ++i)
    if (records.Tag(i) == oldTag) MoveRecord(*this, kind, i, newTag);
  ShowMoveKind(*this, kind);
}

void LoadMoveLists(TMoveDataFileDialog& dialog) {
  dialog.UnreadFiles.clear();
  for (int list = 0; list < kMoveListCount; ++list) {
    const auto at = static_cast<std::size_t>(list);
    const TBasicAccessoryDatas& records = ListAt(dialog, list);
    const QString personal = records.GetFileName(false);
    int before = GetErrorCount();
    dialog.LocalUnread[at] = !LoadLocal(dialog, list) && FileThere(personal);
    if (dialog.LocalUnread[at])
      dialog.UnreadFiles.push_back({list, false, personal, UnreadListFileReasons(personal, before)});
    // A shared file that is there but gave no records (its copy could not be made or read)
    // must not be overwritten by a list that lacks them.
    const QString shared = records.GetFileName(true);
    before = GetErrorCount();
    dialog.SharedUnread[at] = !LoadSharedRecords(dialog, list) && FileThere(shared);
    if (dialog.SharedUnread[at])
      dialog.UnreadFiles.push_back(
          {list, true, shared, UnreadListFileReasons(shared, before, personal + GetSharedCopyExtension())});
  }
}

void TellUnreadMoveLists(const TMoveDataFileDialog& dialog) {
  if (dialog.UnreadFiles.empty()) return;
  QString text = u"次のファイルを読み込めないため、そのデータは移動できません。ファイルは変更しません。"_s;
  for (const TMoveDataFileDialog::TUnreadFile& file : dialog.UnreadFiles)
    text += u"\n\n"_s + TMoveDataFileDialog::ListCaption(file.List) + u"の"_s +
            (file.Shared ? u"共有データ"_s : u"個人データ"_s) + u'\n' + QDir::toNativeSeparators(file.Path) + u'\n' +
            file.Reasons.join(u'\n');
  ShowPlatformMessage(text, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Warning);
}

bool TMoveDataFileDialog::MovesOffered(int kind) const {
  if (kind < 0 || kind >= kMoveKindCount) return false;
  const auto list = static_cast<std::size_t>(ListOfKind(kind));
  return !LocalUnread[list] && !SharedUnread[list];
}

bool SaveMoveLists(TMoveDataFileDialog& dialog) {
  bool unread = false;
  QStringList failed;
  for (int list = 0; list < kMoveListCount; ++list) {
    const auto at = static_cast<std::size_t>(list);
    const QString caption = TMoveDataFileDialog::ListCaption(list);
    if (dialog.LocalUnread[at] || dialog.SharedUnread[at]) {
      unread = true;  // told when the dialog opened
      continue;
    }
    const TBasicAccessoryDatas& records = ListAt(dialog, list);
    const TFileBefore personal = Remember(records.GetFileName(false));
    if (!SaveList(dialog, list, kOwnerPersonal)) {
      failed << caption;
      continue;
    }
    if (!SaveList(dialog, list, kOwnerShared)) {
      // Both files or neither: a record moved between them must not end in neither or both.
      if (!PutBack(personal))
        AddError(u"%1の個人データのファイルを元に戻せません"_s.arg(caption), personal.path, QString());
      failed << caption;
    }
  }
  if (!failed.isEmpty())
    ShowPlatformMessage(u"次のデータを保存できませんでした\n"_s + failed.join(u'\n'), QString(), TZrMsgButtons::Ok,
                        TZrMsgIcon::Error);
  return !unread && failed.isEmpty();
}

void ShowMoveKind(TMoveDataFileDialog& dialog, int kind) {
  dialog.LocalList->clear();
  dialog.SharedList->clear();
  const TMoveKindRecords records = dialog.Kind(kind);
  for (int i = 0; i < records.Count(); ++i)
    (records.Tag(i) == kOwnerPersonal ? dialog.LocalList : dialog.SharedList)->addItem(records.Name(i));
  for (QListWidget* box : {dialog.LocalList, dialog.SharedList})
    if (box->count() > 0) box->setCurrentRow(0);
  const bool offered = dialog.MovesOffered(kind);
  for (QToolButton* button : {dialog.ToSharedOneButton, dialog.ToSharedManyButton, dialog.ToLocalOneButton,
                              dialog.ToLocalManyButton})
    button->setEnabled(offered);
}

bool MoveRecord(TMoveDataFileDialog& dialog, int kind, int index, std::int32_t newTag) {
  if (!dialog.MovesOffered(kind)) return false;
  const TMoveKindRecords records = dialog.Kind(kind);
  if (index < 0 || index >= records.Count()) return false;
  const QString& name = records.Name(index);
  for (int j = 0; j < records.Count(); ++j)
    if (j != index && records.Tag(j) == newTag && records.Name(j) == name) return false;
  records.SetTag(index, newTag);
  records.SetModified();
  return true;
}

void MoveSelectedRecord(TMoveDataFileDialog& dialog, QListWidget* target, QListWidget* source, std::int32_t newTag,
                        std::int32_t oldTag) {
  const int kind = dialog.SelectTab->currentIndex();
  if (!dialog.MovesOffered(kind)) return;
  const int s = SelectedIndex(source);
  if (s < 0) return;
  const QString text = source->item(s)->text();
  const TMoveKindRecords records = dialog.Kind(kind);
  int oldCount = 0;
  int otherCount = 0;
  int record = -1;
  for (int i = 0; i < records.Count() && record < 0; ++i) {
    if (records.Tag(i) != oldTag) {
      ++otherCount;
    } else if (oldCount++ == s) {
      record = i;
    }
  }
  if (record < 0) return;  // the box and the records disagree: nothing to move
  if (!MoveRecord(dialog, kind, record, newTag)) {
    ShowPlatformMessage(u"同名のデータがあるので移動できません"_s);
    return;
  }
  delete source->takeItem(s);
  source->setCurrentRow(-1);
  target->insertItem(otherCount, text);
}

bool ExecuteMoveDataDialog(QWidget* owner) {
  auto dialog = std::make_unique<TMoveDataFileDialog>(owner);
  LoadMoveLists(*dialog);
  TellUnreadMoveLists(*dialog);
  if (!RunModalDialog(*dialog, TMoveDataFileDialog::ModalHook)) return false;
  return SaveMoveLists(*dialog);
}
