/*
 * Builds four modal dialogs in code and wraps each one in a free function that creates it, runs it
 * through RunModalDialog and hands the outcome to the caller. Button handlers record the result in
 * public fields first and then end the dialog; the wrapper reads those fields after the run, while
 * its unique_ptr still holds the dialog. The disappearance dialog has no result field and reports
 * through being accepted or rejected. Starting values of the fields matter, because they are what
 * a wrapper reads when no button handler has run.
 */
#include "Shelldialogs.h"

#include "Modaldlgutil.h"
#include "ZrColor.h"
#include "ZrControlTag.h"
#include "ZrMessage.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::Literals::StringLiterals;

// The hooks are static, so one hook serves every instance of its class and stays in force until it
// is replaced or emptied. The Execute functions pass it to RunModalDialog on each run.
std::function<void(TFirstSelectDialog&)> TFirstSelectDialog::ModalHook;
std::function<void(TFormCloseQueryDialog&)> TFormCloseQueryDialog::ModalHook;
std::function<void(TDisappearanceDialog&)> TDisappearanceDialog::ModalHook;
std::function<void(TShowTabVisibleSelectDialog&)> TShowTabVisibleSelectDialog::ModalHook;

namespace {

// The dialogs' face at a given pixel height.
QFont DialogFont(int pixels, bool bold = false) {
  // Family and other traits come from ModalDialogFont; size and weight are replaced here. The size
  // is in pixels because the dialogs are laid out in pixels too, some with a fixed size such as
  // 546 by 94.
  QFont font = ModalDialogFont();
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// The application's main window; null before it exists.
QWidget* ApplicationMainWindow() {
  // The first main window in Qt's list wins. With none, the null result makes the start dialog a
  // window without an owner.
  for (QWidget* top : QApplication::topLevelWidgets())
    if (qobject_cast<QMainWindow*>(top)) return top;
  return nullptr;
}

// setWindowFlags replaces the whole set of flags, so the title bar and the close button have to be
// named beside Qt::Tool.
constexpr Qt::WindowFlags kToolWindow = Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// The filled circle behind the close query's "i".
class TInfoCircle : public QWidget {
 public:
  TInfoCircle(TColor color, QWidget* parent) : QWidget(parent), FColor(color) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ZrColorToQColor(FColor));
    // The circle gives up one pixel at the right and at the bottom: in a 32 by 32 widget it is 31
    // pixels across.
    painter.drawEllipse(rect().adjusted(0, 0, -1, -1));
  }

 private:
  TColor FColor;
};

// TColor keeps red in the low byte and blue in the third: 255 * 65536 + 128 * 256 + 0 = 16744448.
constexpr TColor kInfoColor = 16744448;  // red 0, green 128, blue 255

}  // namespace

// --- TFirstSelectDialog ---

TFirstSelectDialog::TFirstSelectDialog(QWidget* owner) : QDialog(owner), OpenDataDialog(this) {
  setWindowFlags(kToolWindow | Qt::WindowStaysOnTopHint);
  setWindowTitle(u"作業の選択"_s);
  setFont(DialogFont(15));
  resize(635, 405);

  TopPanel = new QWidget(this);
  MessageLabel = new QLabel(u"作業を選択してください"_s, TopPanel);
  // Made first so that it comes first in the tab order and holds the focus at the start.
  CloseButton = new QPushButton(u"閉じる"_s, TopPanel);
  auto* top = new QHBoxLayout(TopPanel);
  top->setContentsMargins(0, 0, 0, 0);
  top->addWidget(MessageLabel);
  top->addStretch(1);
  top->addWidget(CloseButton);

  NewGroup = new QGroupBox(u"新規作成"_s, this);
  NewButton = new QPushButton(u"新規に作成する"_s, NewGroup);
  auto* newRow = new QHBoxLayout(NewGroup);
  newRow->addWidget(NewButton);
  newRow->addStretch(1);

  OpenHistGroup = new QGroupBox(u"最近開いたファイルを編集"_s, this);
  HistoryList = new QListWidget(OpenHistGroup);
  // One row at most can be selected, which is why the handlers may take selected.first() as the
  // whole choice.
  HistoryList->setSelectionMode(QAbstractItemView::SingleSelection);
  OpenHistBurron = new QPushButton(u"編集"_s, OpenHistGroup);
  auto* hist = new QVBoxLayout(OpenHistGroup);
  hist->addWidget(HistoryList, 1);
  // Made without a parent; addLayout below hands it to the group's layout, which then owns it.
  auto* histButtons = new QHBoxLayout;
  histButtons->addWidget(OpenHistBurron);
  histButtons->addStretch(1);
  hist->addLayout(histButtons);

  OpenGroup = new QGroupBox(u"ファイルを選択して編集"_s, this);
  OpenButton = new QPushButton(u"ファイルの選択"_s, OpenGroup);
  auto* openRow = new QHBoxLayout(OpenGroup);
  openRow->addWidget(OpenButton);
  openRow->addStretch(1);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(TopPanel);
  layout->addWidget(NewGroup);
  layout->addWidget(OpenHistGroup, 1);
  layout->addWidget(OpenGroup);

  OpenDataDialog.DefaultExt = u".xml"_s;
  // The filter alternates caption and pattern, separated by bars, with semicolons between the
  // masks of one pattern; here that makes three pairs.
  OpenDataDialog.Filter =
      u"ボーリングデータファイル(*.bdf;*.xml)|*.bdf;*.xml|ボーリング日報ファイル(*.srd)|*.srd|すべてのファイル(*.*)|*.*"_s;

  setTabOrder(CloseButton, NewButton);
  setTabOrder(NewButton, HistoryList);
  setTabOrder(HistoryList, OpenHistBurron);
  setTabOrder(OpenHistBurron, OpenButton);
  CloseButton->setFocus();

  // Rejecting leaves Chosen false, so the caller learns that nothing was picked.
  connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(NewButton, &QPushButton::clicked, this, &TFirstSelectDialog::NewButtonClick);
  connect(OpenHistBurron, &QPushButton::clicked, this, &TFirstSelectDialog::OpenHistBurronClick);
  // The signal carries the clicked item, but the slot takes no argument and Qt drops it; the
  // handler reads the list's selection instead, so the button can share it.
  connect(HistoryList, &QListWidget::itemDoubleClicked, this, &TFirstSelectDialog::HistoryListDblClick);
  connect(OpenButton, &QPushButton::clicked, this, &TFirstSelectDialog::OpenButtonClick);
}

void TFirstSelectDialog::SetHistory(const QStringList& history) {
  // The result of an earlier run goes first; otherwise a dialog closed without a choice could
  // still report the old one.
  Chosen = false;
  FileName.clear();
  HistoryList->clear();
  HistoryList->addItems(history);
  OpenHistGroup->setEnabled(!history.isEmpty());
  // In single selection mode the current row is also the selected one, so the edit button works at
  // once on the newest list without a click.
  if (!history.isEmpty()) HistoryList->setCurrentRow(0);
}

void TFirstSelectDialog::NewButtonClick() {
  Chosen = true;
  // An empty name together with Chosen is the code for a new document, so a leftover path must not
  // survive.
  FileName.clear();
  accept();
}

void TFirstSelectDialog::OpenHistBurronClick() {
  // The button tells the user about a missing selection, while the shared handler below returns
  // silently in that case.
  if (HistoryList->selectedItems().isEmpty()) {
    ShowPlatformMessage(u"ファイルが選択されていません"_s);
    return;
  }
  HistoryListDblClick();
}

void TFirstSelectDialog::HistoryListDblClick() {
  const QList<QListWidgetItem*> selected = HistoryList->selectedItems();
  if (selected.isEmpty()) return;
  const QString path = selected.first()->text();
  // A history entry may have been moved or deleted since. isFile is also false for a folder. In
  // both cases the dialog stays open with its result unchanged, and another entry can be picked.
  if (!QFileInfo(path).isFile()) {
    ShowPlatformMessage(path + u"が見つかりません"_s);
    return;
  }
  FileName = path;
  Chosen = true;
  accept();
}

void TFirstSelectDialog::OpenButtonClick() {
  // Cancelling the file dialog returns to this one rather than ending it.
  if (!OpenDataDialog.Execute()) return;
  FileName = OpenDataDialog.FileName;
  Chosen = true;
  accept();
}

bool ExecuteFirstSelectDialog(QString& fileName, const QStringList& history) {
  // The dialog has a Qt parent and a unique_ptr. That does not free it twice: a QObject destroyed
  // first removes itself from its parent's children.
  auto dialog = std::make_unique<TFirstSelectDialog>(ApplicationMainWindow());
  dialog->SetHistory(history);
  RunModalDialog(*dialog, TFirstSelectDialog::ModalHook);
  // The answer rests on Chosen, not on the return value of the run, and fileName is written only
  // with a real choice.
  if (dialog->Chosen) fileName = dialog->FileName;
  return dialog->Chosen;
}

// --- TFormCloseQueryDialog ---

TFormCloseQueryDialog::TFormCloseQueryDialog(QWidget* owner) : QDialog(owner) {
  setWindowTitle(u"確認"_s);
  setFont(DialogFont(13));
  setFixedSize(546, 94);

  // The buttons first, "キャンセル(&C)" leading, so that the focus starts on it.
  CommandPanel = new QWidget(this);
  CancelButton = new QPushButton(u"キャンセル(&C)"_s, CommandPanel);
  SaveAndCloseButton = new QPushButton(u"保存して終了(&S)"_s, CommandPanel);
  SaveAsAndCloseButton = new QPushButton(u"名前を付けて保存し終了(&A)"_s, CommandPanel);
  CloseButton = new QPushButton(u"廃棄して終了(&E)"_s, CommandPanel);
  auto* commands = new QHBoxLayout(CommandPanel);
  commands->setContentsMargins(8, 0, 8, 8);
  commands->addWidget(SaveAndCloseButton);
  commands->addWidget(SaveAsAndCloseButton);
  commands->addWidget(CloseButton);
  commands->addStretch(1);
  commands->addWidget(CancelButton);

  InfoPanel = new QWidget(this);
  InfoPanel->setFixedWidth(48);
  InfoShape = new TInfoCircle(kInfoColor, InfoPanel);
  InfoShape->setFixedSize(32, 32);
  // The label is a child of the circle, so it is painted over it and moves with it.
  InfoLabel = new QLabel(u"i"_s, InfoShape);
  InfoLabel->setFont(DialogFont(21, true));
  InfoLabel->setAlignment(Qt::AlignCenter);
  InfoLabel->setGeometry(0, 0, 32, 32);
  // A copy of the label's own palette with one role changed: WindowText is the colour in which a
  // QLabel draws its text.
  QPalette white = InfoLabel->palette();
  white.setColor(QPalette::WindowText, ZrColorToQColor(clWhite));
  InfoLabel->setPalette(white);
  auto* info = new QVBoxLayout(InfoPanel);
  info->setContentsMargins(8, 0, 8, 0);
  info->addWidget(InfoShape, 0, Qt::AlignCenter);

  MsgLabel = new QLabel(u"現在編集中のデータを廃棄して終了しますか?"_s, this);
  MsgLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  auto* upper = new QHBoxLayout;
  upper->addWidget(InfoPanel);
  upper->addWidget(MsgLabel, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 4, 0, 0);
  layout->addLayout(upper, 1);
  layout->addWidget(CommandPanel);

  // The tab order starts at cancel although that button stands at the far right, behind the
  // stretch; the other three follow from left to right.
  setTabOrder(CancelButton, SaveAndCloseButton);
  setTabOrder(SaveAndCloseButton, SaveAsAndCloseButton);
  setTabOrder(SaveAsAndCloseButton, CloseButton);
  CancelButton->setFocus();

  connect(SaveAndCloseButton, &QPushButton::clicked, this, &TFormCloseQueryDialog::SaveAndCloseButtonClick);
  connect(SaveAsAndCloseButton, &QPushButton::clicked, this, &TFormCloseQueryDialog::SaveAsAndCloseButtonClick);
  connect(CloseButton, &QPushButton::clicked, this, &TFormCloseQueryDialog::CloseButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, &TFormCloseQueryDialog::CancelButtonClick);
}

void TFormCloseQueryDialog::SaveAndCloseButtonClick() {
  Choice = SaveAndClose;
  accept();
}

void TFormCloseQueryDialog::SaveAsAndCloseButtonClick() {
  Choice = SaveAsAndClose;
  accept();
}

void TFormCloseQueryDialog::CloseButtonClick() {
  Choice = DiscardAndClose;
  accept();
}

void TFormCloseQueryDialog::CancelButtonClick() { reject(); }

// Needed because Choice starts as SaveAndClose, which is 0: a plain QDialog::reject on Esc would
// leave that 0, and the caller would take it as a request to save.
void TFormCloseQueryDialog::reject() {
  // Closing the box without a choice must never save: it cancels.
  Choice = CancelClose;
  QDialog::reject();
}

std::int32_t ExecuteFormCloseQueryDialog(QWidget* owner) {
  auto dialog = std::make_unique<TFormCloseQueryDialog>(owner);
  RunModalDialog(*dialog, TFormCloseQueryDialog::ModalHook);
  return dialog->Choice;
}

// --- TDisappearanceDialog ---

TDisappearanceDialog::TDisappearanceDialog(QWidget* owner) : QDialog(owner) {
  setWindowFlags(kToolWindow);
  setWindowTitle(u"データの消失確認"_s);
  setFont(DialogFont(13));
  resize(453, 489);

  // The buttons first, "保存する" leading, so that the focus starts on it.
  CommandPanel = new QWidget(this);
  ForceSaveButton = new QPushButton(u"保存する"_s, CommandPanel);
  CancelButton = new QPushButton(u"保存しない"_s, CommandPanel);
  CopyButton = new QPushButton(u"エラーリストをコピーする"_s, CommandPanel);
  auto* commands = new QHBoxLayout(CommandPanel);
  commands->setContentsMargins(0, 0, 0, 0);
  commands->addWidget(ForceSaveButton);
  commands->addWidget(CancelButton);
  commands->addStretch(1);
  commands->addWidget(CopyButton);

  QPalette red = palette();
  red.setColor(QPalette::WindowText, ZrColorToQColor(clRed));
  WarningLabel1 = new QLabel(u"前回と比較して以下のデータの個数が0に変化しています。"_s, this);
  WarningLabel2 = new QLabel(u"意図したものでない場合、保存しないをクリックして、以下の処置をお奨めします。"_s, this);
  for (QLabel* label : {WarningLabel1, WarningLabel2}) {
    label->setFont(DialogFont(13));
    label->setPalette(red);
    label->setWordWrap(true);
  }
  WarningLabel3 = new QLabel(u"宜しければ、エラーの状況をメールでご指摘くださると、ありがたく存じます。"_s, this);
  AddrLabel = new QLabel(u"メールアドレス: "_s + QString::fromUtf16(SupportMailAddress), this);
  for (QLabel* label : {WarningLabel3, AddrLabel}) {
    label->setFont(DialogFont(12));
    label->setAlignment(Qt::AlignHCenter);
    label->setWordWrap(true);
  }
  // Lets the user mark and copy the address, which a plain label does not allow.
  AddrLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

  ErrList = new QPlainTextEdit(this);
  ErrList->setReadOnly(true);
  ErrList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  RecommendActionLabel = new QLabel(u"推奨対処方法"_s, this);
  RecommendMemo = new QPlainTextEdit(this);
  RecommendMemo->setReadOnly(true);
  RecommendMemo->setFrameShape(QFrame::NoFrame);
  // A read-only text box would still take the focus; without it the memo stays out of the Tab
  // chain set below.
  RecommendMemo->setFocusPolicy(Qt::NoFocus);
  QPalette face = RecommendMemo->palette();
  // Giving the box the window's background, with no frame, makes it look like text printed on the
  // dialog.
  face.setColor(QPalette::Base, palette().color(QPalette::Window));
  RecommendMemo->setPalette(face);
  RecommendMemo->setPlainText(QStringList{
      u"1.「名前をつけて保存」で新しいファイル名で保存します。"_s,
      u"\u3000これで基礎情報等は保存されます。"_s,
      u"2.エクセルを起動し、新しいシートを作成します。"_s,
      u"3.各タブのシートデータをコピーし、エクセルのシートに貼り付けして待避します。"_s,
      u"4.本プログラムを終了して、再起動します。"_s,
      u"5.1で保存したデータを読み込みします。"_s,
      u"6.3で待避したデータをエクセルでコピーし、本プログラムの該当シートに貼り付けします。"_s,
      u"7.「名前をつけて保存」で新しいファイル名で保存します。"_s,
  }.join(u'\n'));
  // Room for the eight steps with the long ones wrapped, so that no scroll bar is needed.
  RecommendMemo->setFixedHeight(RecommendMemo->fontMetrics().lineSpacing() * 11 + 12);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->addWidget(WarningLabel1);
  layout->addWidget(WarningLabel2);
  layout->addWidget(WarningLabel3);
  layout->addWidget(AddrLabel);
  // The error list alone has a stretch factor, so it takes the height gained when the dialog is
  // enlarged.
  layout->addWidget(ErrList, 1);
  layout->addWidget(RecommendActionLabel);
  layout->addWidget(RecommendMemo);
  layout->addWidget(CommandPanel);

  setTabOrder(ForceSaveButton, CancelButton);
  setTabOrder(CancelButton, CopyButton);
  setTabOrder(CopyButton, ErrList);
  ForceSaveButton->setFocus();

  connect(ForceSaveButton, &QPushButton::clicked, this, &TDisappearanceDialog::ForceSaveButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(CopyButton, &QPushButton::clicked, this, &TDisappearanceDialog::CopyButtonClick);
}

void TDisappearanceDialog::ForceSaveButtonClick() {
  // A second question guards the save. Any answer but yes neither accepts nor rejects, so the
  // dialog stays open for another choice.
  if (ShowPlatformMessage(u"保存しても宜しいですか?"_s, QString(), TZrMsgButtons::YesNo, TZrMsgIcon::Question) ==
      ZrMsgYes)
    accept();
}

void TDisappearanceDialog::CopyButtonClick() {
  ErrList->selectAll();
  // The clipboard gets the complete text, independent of any selection; the selection made above
  // is cleared again right after.
  QApplication::clipboard()->setText(ErrList->toPlainText());
  QTextCursor cursor = ErrList->textCursor();
  cursor.clearSelection();
  // textCursor returns a copy, so clearing its selection shows in the box only once it is set
  // back.
  ErrList->setTextCursor(cursor);
}

bool ExecuteDisappearanceDialog(QWidget* owner, const QStringList& lines, bool& doNotSave) {
  if (lines.isEmpty()) return false;
  auto dialog = std::make_unique<TDisappearanceDialog>(owner);
  dialog->ErrList->setPlainText(lines.join(u'\n'));
  // The sense turns round here: accepted means save anyway, so doNotSave becomes false; rejected
  // makes it true.
  doNotSave = !RunModalDialog(*dialog, TDisappearanceDialog::ModalHook);
  return true;
}

// --- TShowTabVisibleSelectDialog ---

TShowTabVisibleSelectDialog::TShowTabVisibleSelectDialog(QWidget* owner) : QDialog(owner) {
  setWindowTitle(u"表示するタブの処理"_s);
  setFont(DialogFont(13));
  setFixedSize(450, 77);

  MsgLabel = new QLabel(u"タブの設定を選択したください"_s, this);
  CommandPanel = new QWidget(this);
  LeaveItAsItIsButton = new QPushButton(u"今のままにする"_s, CommandPanel);
  SelStandardButton = new QPushButton(u"様式のタブ設定"_s, CommandPanel);
  SelAllButton = new QPushButton(u"データのあるタブを全て表示"_s, CommandPanel);
  // These tags are the result codes: the click handlers copy them into Choice, and the switch in
  // ExecuteShowTabVisibleSelectDialog decides by them, so both must change together.
  ZrSetControlTag(LeaveItAsItIsButton, 0);
  ZrSetControlTag(SelStandardButton, 1);
  ZrSetControlTag(SelAllButton, 2);
  auto* commands = new QHBoxLayout(CommandPanel);
  commands->setContentsMargins(0, 0, 0, 0);
  commands->addWidget(LeaveItAsItIsButton);
  commands->addWidget(SelStandardButton);
  commands->addWidget(SelAllButton);
  commands->addStretch(1);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MsgLabel);
  layout->addWidget(CommandPanel);

  connect(LeaveItAsItIsButton, &QPushButton::clicked, this, &TShowTabVisibleSelectDialog::LeaveItAsItIsButtonClick);
  connect(SelStandardButton, &QPushButton::clicked, this, &TShowTabVisibleSelectDialog::SelStandardButtonClick);
  connect(SelAllButton, &QPushButton::clicked, this, &TShowTabVisibleSelectDialog::SelAllButtonClick);
}

void TShowTabVisibleSelectDialog::LeaveItAsItIsButtonClick() {
  Choice = static_cast<std::int32_t>(ZrControlTag(LeaveItAsItIsButton));
  accept();
}

void TShowTabVisibleSelectDialog::SelStandardButtonClick() {
  Choice = static_cast<std::int32_t>(ZrControlTag(SelStandardButton));
  accept();
}

void TShowTabVisibleSelectDialog::SelAllButtonClick() {
  Choice = static_cast<std::int32_t>(ZrControlTag(SelAllButton));
  accept();
}

void ExecuteShowTabVisibleSelectDialog(QWidget* owner, bool& useStyle, bool& styleAndData, bool& currentAndData,
                                       bool keepVisible) {
  auto dialog = std::make_unique<TShowTabVisibleSelectDialog>(owner);
  dialog->LeaveItAsItIsButton->setVisible(keepVisible);
  // useStyle is read here as the caller set it; the switch below may overwrite it as a result.
  dialog->SelStandardButton->setVisible(useStyle);
  RunModalDialog(*dialog, TShowTabVisibleSelectDialog::ModalHook);
  switch (dialog->Choice) {
    // Leaves useStyle as it came, which is true because the button is offered only then.
    case 1:
      styleAndData = false;
      currentAndData = false;
      break;
    // The other two flags pass through as the caller set them: true, true, false on entry comes
    // back as false, true, false.
    case 2:
      useStyle = false;
      break;
    // Covers tag 0 and also a box closed without a click, since Choice starts at 0.
    default:
      useStyle = false;
      styleAndData = false;
      currentAndData = false;
      break;
  }
}
