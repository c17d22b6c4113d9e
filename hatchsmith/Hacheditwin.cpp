/*
 * Edits one hatch entry in a modal dialog, on a private copy that is written back only when the
 * user applies. Setup copies the entry into FWorkingCopy and fills the controls. FocusChanged then
 * drives the fields: leaving one runs its exit handler, which checks the text, writes it into the
 * copy and records an undo step. FEntryText holds the text a field had on entry, to detect changes
 * and to restore refused input. FUpdating keeps the handlers from writing or recording while code
 * refills the controls. EditHachItem runs the whole sequence: construct, Setup, show, then
 * StoreInto if ApplyButtonClick accepted.
 */
#include "Hacheditwin.h"

#include "Hacheditordata.h"
#include "Hacheditwinundo.h"
#include "Hachimages.h"
#include "Hachselector.h"
#include "ZrColor.h"
#include "ZrMessage.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kClientWidth = 1008;
// Height without the menu bar, whose size hint the constructor adds.
constexpr int kClientHeight = 536;
constexpr int kLeftPanelWidth = 320;
constexpr int kViewPanelHeight = 220;
constexpr int kInfoPanelWidth = 351;
constexpr int kCommandPanelHeight = 41;
constexpr int kPatternInitHeight = 165;
constexpr int kPatternCommandHeight = 35;
constexpr int kEditHeight = 21;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clGray = 0x808080;

// Edit menu keys.
enum : int { ekNone = 0, ekUndo, ekRedo, ekCut, ekCopy, ekPaste };

// Stands in for exec() in EditHachItem; while it is empty, the real dialog runs.
THachEditModalHook& ModalHook() {
  static THachEditModalHook hook;
  return hook;
}

// Stands in for the colour dialog's exec() in SelColorButtonClick.
THachColorDialogHook& ColorDialogHook() {
  static THachColorDialogHook hook;
  return hook;
}

// Counts the space and all control characters below it, such as tab and line feed, as blank. Wider
// Unicode spaces like the ideographic one are not blank here.
bool IsBlank(QChar c) { return c.unicode() <= 0x20; }

QString TrimBlanks(const QString& text) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  // For a text of blanks only, begin has reached end and the result is empty.
  return text.mid(begin, end - begin);
}

// The value of a number text, or false when it is none.
bool ParseNumber(const QString& text, std::int32_t& value) {
  // Takes an optional sign and decimal digits, with blanks around them: " -12 " gives -12. Empty
  // text, a sign alone or any other character fails, and then value keeps what it had.
  const QString t = TrimBlanks(text);
  qsizetype i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) {
    negative = t[i] == u'-';
    ++i;
  }
  if (i >= t.size()) return false;
  std::int64_t magnitude = 0;
  for (; i < t.size(); ++i) {
    const char16_t c = t[i].unicode();
    if (c < u'0' || c > u'9') return false;
    magnitude = magnitude * 10 + (c - u'0');
    // The limit is 2147483648, one above the largest 32-bit value, so that -2147483648 can still
    // be read. Testing after each digit also keeps the 64-bit sum from overflowing on long input.
    if (magnitude > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return false;
  }
  const std::int64_t signedValue = negative ? -magnitude : magnitude;
  // Refuses the one magnitude let through above when it has no minus sign.
  if (signedValue > std::numeric_limits<std::int32_t>::max()) return false;
  value = static_cast<std::int32_t>(signedValue);
  return true;
}

QString PatternTabName(int number) { return u"ハッチパターン"_s + QString::number(number); }

// Codes are shown with nine digits, as in the selector.
QString CodeText(std::int32_t code) { return THachSelectorForm::CodeText(code); }

// Such an entry is drawn as a figure and uses no patterns, so much of the dialog branches on this
// test. The answer depends on the code type as well as the code.
bool IsBuiltInCode(const TBoringHachItem& item) { return TBoringHachItem::IsFigureCode(item.code_type, item.code); }

// Parameter counts of the command kinds 1 to 8: numbers and, when not 0, the count with fill.
struct TParamCounts {
  // Numbers only, without the fill word. The other count includes that word, so it is one higher
  // where filling is possible and 0 where it is not.
  int count;
  int fillCount;
};

// A circle, for example, takes 3 parts as "10,10,5" or 4 as "10,10,5,true". SplitCommandParams
// uses these counts to accept or refuse a row, and the help table in BuildInfoPanel describes the
// same forms, so the two have to change together.
TParamCounts ParamCountsOf(std::int32_t kind) {
  switch (kind) {
    case hckMove:
    case hckLine:
      return {2, 0};
    case hckCircle:
      return {3, 4};
    case hckTriangle:
    case hckRectangle:
      return {4, 5};
    case hckVLine:
    case hckHLine:
      return {1, 0};
    case hckSLine:
      return {3, 0};
    default:
      return {0, 0};
  }
}

QLabel* MakeLabel(const QString& text, QWidget* parent, int x, int y, const QString& name = QString()) {
  auto* label = new QLabel(text, parent);
  if (!name.isEmpty()) label->setObjectName(name);
  // The label sits at a fixed position outside any layout, so it has to take its size from its
  // text here.
  label->adjustSize();
  label->move(x, y);
  return label;
}

QLineEdit* MakeEdit(QWidget* parent, const QString& name, int x, int y, int width) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setGeometry(x, y, width, kEditHeight);
  return edit;
}

QPushButton* MakeButton(const QString& text, QWidget* parent, const QString& name, int x, int y, int w, int h) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setGeometry(x, y, w, h);
  // Push buttons in a QDialog are auto-default otherwise, and Enter in a line edit would then
  // press one of them.
  button->setAutoDefault(false);
  return button;
}

QFrame* MakePanel(QWidget* parent, const QString& name) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(name);
  return panel;
}

void SetPanelColor(QWidget* panel, TColor color) {
  QPalette palette = panel->palette();
  palette.setColor(QPalette::Window, ZrColorToQColor(color));
  panel->setPalette(palette);
  // A child widget does not paint its palette's window colour unless this is on.
  panel->setAutoFillBackground(true);
}

// Digits only, and the input method off: codes and the repetition steps.
void MakeDigitsOnly(QLineEdit* edit) {
  // The pattern also matches an empty text, so a field can be cleared while typing; the exit
  // handlers refuse an empty text later. The line edit is the validator's parent and deletes it.
  edit->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), edit));
  edit->setAttribute(Qt::WA_InputMethodEnabled, false);
  edit->setInputMethodHints(Qt::ImhDigitsOnly);
}

// For fields that may hold a minus sign, which the digits-only validator would block.
void DisableInputMethod(QLineEdit* edit) {
  edit->setAttribute(Qt::WA_InputMethodEnabled, false);
  edit->setInputMethodHints(Qt::ImhPreferNumbers | Qt::ImhNoPredictiveText);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Numbers and command rows

bool IsInt32Text(const QString& text) {
  std::int32_t value = 0;
  return ParseNumber(text, value);
}

// Gives 0 both for "0" and for a text that is no number. A caller that has to tell these apart
// asks IsInt32Text first.
std::int32_t NumberOfText(const QString& text) {
  std::int32_t value = 0;
  return ParseNumber(text, value) ? value : 0;
}

std::int32_t ParseCommandName(const QString& word) { return THachCommand::KindOfWord(word); }

bool SplitCommandParams(const QString& text, int count, int fillCount, std::vector<std::int32_t>& values,
                        bool& fill, QString& error) {
  // For a circle (count 3, fillCount 4), "10,10,5,true" gives the values 10, 10, 5 and fill on,
  // while "10,10" fails on the number of parts. Blanks around a part are allowed.
  const QStringList parts = text.split(u',');
  const int n = static_cast<int>(parts.size());
  if (n != count && (fillCount == 0 || n != fillCount)) {
    error = u"パラメータの数が間違っています"_s;
    return false;
  }
  for (int i = 0; i < count; ++i) {
    if (!IsInt32Text(parts[i])) {
      // The message counts parameters from 1, the loop from 0.
      error = QString::number(i + 1) + u"番目のパラメータに数字以外が入っています"_s;
      return false;
    }
  }
  fill = false;
  if (fillCount != 0 && n == fillCount) {
    // Only the word true is accepted, in any case. No filling is expressed by leaving the part
    // out, so "false" is an error.
    if (TrimBlanks(parts.last()).toLower() != u"true"_s) {
      error = u"塗りつぶし指定は'true'を入れてください"_s;
      return false;
    }
    fill = true;
  }
  // The caller's values are replaced only after all parts have passed.
  values.clear();
  for (int i = 0; i < count; ++i) values.push_back(NumberOfText(parts[i]));
  return true;
}

bool ParseCommandRow(const QString& word, const QString& params, THachCommand& command, QString& error) {
  const std::int32_t kind = ParseCommandName(word);
  // An unknown word or empty parameters fail without setting an error. That is the normal state of
  // a row still being filled in, and CommitCommandCell shows a message only when there is an error
  // text.
  if (kind == hckNone || params.isEmpty()) return false;
  const TParamCounts counts = ParamCountsOf(kind);
  std::vector<std::int32_t> values;
  bool fill = false;
  if (!SplitCommandParams(params, counts.count, counts.fillCount, values, fill, error)) return false;
  THachCommand made(kind);
  // At most four values arrive here, the number that triangle and rectangle take.
  for (std::size_t i = 0; i < values.size(); ++i) made.Operands[i] = values[i];
  if (fill) made.SetFill(true);
  // Assigned at the very end, so a failed parse leaves the caller's command alone.
  command = made;
  return true;
}

// ---------------------------------------------------------------------------------------------
// Construction

THachEditWindowForm::THachEditWindowForm(QWidget* owner)
    : QDialog(owner),
      FDrawer(std::make_unique<THachBitmapDrawer>()),
      FHistory(std::make_unique<TZrUndoRedoHistory>()) {
  // The history keeps at most 30 steps.
  FHistory->SetMaxCount(30);
  // The manager gets the history as a plain pointer and does not own it. FormDestroy therefore
  // drops the manager while the history still exists.
  FManager = std::make_unique<THachEditManager>(FHistory.get(), this);

  setWindowTitle(u"ハッチの編集"_s);
  QFont face(u"IPAexGothic"_s);
  face.setPixelSize(13);
  setFont(face);
  SetPanelColor(this, clBtnFace);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  BuildMenu();
  layout->setMenuBar(HachEditMenu);

  auto* body = new QWidget(this);
  auto* bodyLayout = new QHBoxLayout(body);
  bodyLayout->setContentsMargins(0, 0, 0, 0);
  bodyLayout->setSpacing(0);
  layout->addWidget(body, 1);

  LeftPanel = MakePanel(body, u"LeftPanel"_s);
  LeftPanel->setFixedWidth(kLeftPanelWidth);
  bodyLayout->addWidget(LeftPanel);
  RightPanel = MakePanel(body, u"RightPanel"_s);
  bodyLayout->addWidget(RightPanel, 1);

  CommandPanel = MakePanel(this, u"CommandPanel"_s);
  CommandPanel->setFixedHeight(kCommandPanelHeight);
  layout->addWidget(CommandPanel);
  ApplyButton = MakeButton(u"設定"_s, CommandPanel, u"ApplyButton"_s, 11, 8, 75, 30);
  AbortButton = MakeButton(u"キャンセル"_s, CommandPanel, u"AbortButton"_s, 133, 8, 75, 30);
  connect(ApplyButton, &QPushButton::clicked, this, &THachEditWindowForm::ApplyButtonClick);
  connect(AbortButton, &QPushButton::clicked, this, [this] { done(ZrMsgAbort); });

  BGColorDialog = new QColorDialog(this);
  BGColorDialog->setObjectName(u"BGColorDialog"_s);

  // The order counts: the two panels created below must exist before BuildPatternSide and
  // BuildInfoPanel put controls into them.
  BuildLeftSide();
  auto* rightLayout = new QHBoxLayout(RightPanel);
  rightLayout->setContentsMargins(0, 0, 0, 0);
  rightLayout->setSpacing(0);
  HachCommandPanel = MakePanel(RightPanel, u"HachCommandPanel"_s);
  rightLayout->addWidget(HachCommandPanel, 1);
  InfoPanel = MakePanel(RightPanel, u"InfoPanel"_s);
  InfoPanel->setFixedWidth(kInfoPanelWidth);
  rightLayout->addWidget(InfoPanel);
  BuildPatternSide();
  BuildInfoPanel();

  resize(kClientWidth, kClientHeight + HachEditMenu->sizeHint().height());
  layout->activate();

  // Focus and keys are watched for the whole application, because the grid creates its cell
  // editors on demand and they could not be hooked one by one. The handlers pick out what belongs
  // to this window.
  connect(qApp, &QApplication::focusChanged, this, &THachEditWindowForm::FocusChanged);
  qApp->installEventFilter(this);
}

THachEditWindowForm::~THachEditWindowForm() {
  // Nothing may reach the handlers while the controls go away.
  qApp->removeEventFilter(this);
  disconnect(qApp, nullptr, this, nullptr);
  // The child widgets are deleted by the base class after this class's members are gone. A signal
  // sent at that point would call a handler on destroyed members.
  for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
  FormDestroy();
}

void THachEditWindowForm::BuildMenu() {
  HachEditMenu = new QMenuBar(this);
  HachEditMenu->setObjectName(u"HachEditMenu"_s);
  mEdit = HachEditMenu->addMenu(u"編集(&E)"_s);
  mEdit->setObjectName(u"mEdit"_s);
  connect(mEdit, &QMenu::aboutToShow, this, &THachEditWindowForm::mEditClick);
  auto item = [this](const QString& name, const QString& caption, const QKeySequence& key, void (THachEditWindowForm::*handler)()) {
    QAction* action = mEdit->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(key);
    connect(action, &QAction::triggered, this, handler);
    return action;
  };
  meUndo = item(u"meUndo"_s, u"元に戻す(&U)"_s, QKeySequence(Qt::CTRL | Qt::Key_Z), &THachEditWindowForm::meUndoClick);
  // Has no key at this point; FormShow assigns it.
  meRedo = item(u"meRedo"_s, u"やり直し(&R)"_s, QKeySequence(), &THachEditWindowForm::meRedoClick);
  meSep1 = mEdit->addSeparator();
  meSep1->setObjectName(u"meSep1"_s);
  meCut = item(u"meCut"_s, u"切り取り(&T)"_s, QKeySequence(Qt::CTRL | Qt::Key_X), &THachEditWindowForm::meCutClick);
  meCopy = item(u"meCopy"_s, u"コピー(&C)"_s, QKeySequence(Qt::CTRL | Qt::Key_C), &THachEditWindowForm::meCopyClick);
  mePaste = item(u"mePaste"_s, u"貼り付け(&P)"_s, QKeySequence(Qt::CTRL | Qt::Key_V), &THachEditWindowForm::mePasteClick);
  // These two entries repeat copy and paste for the Insert key combinations and stay hidden in the
  // menu. EditKeyOf recognises the same keys, and eventFilter carries them out.
  meCopy2 = item(u"meCopy2"_s, u"コピー2"_s, QKeySequence(Qt::CTRL | Qt::Key_Insert), &THachEditWindowForm::meCopyClick);
  mePaste2 = item(u"mePaste2"_s, u"貼り付け2"_s, QKeySequence(Qt::SHIFT | Qt::Key_Insert), &THachEditWindowForm::mePasteClick);
  meCopy2->setVisible(false);
  mePaste2->setVisible(false);
}

void THachEditWindowForm::BuildLeftSide() {
  auto* leftLayout = new QVBoxLayout(LeftPanel);
  leftLayout->setContentsMargins(0, 0, 0, 0);
  leftLayout->setSpacing(0);
  ViewPanel = MakePanel(LeftPanel, u"ViewPanel"_s);
  ViewPanel->setFixedHeight(kViewPanelHeight);
  SetPanelColor(ViewPanel, clSilver);
  leftLayout->addWidget(ViewPanel);
  MainPanel = MakePanel(LeftPanel, u"MainPanel"_s);
  leftLayout->addWidget(MainPanel, 1);

  HachView = new QLabel(ViewPanel);
  HachView->setObjectName(u"HachView"_s);
  HachView->setGeometry(10, 10, kHachPreviewWidth, kHachPreviewHeight);
  HachView->setAlignment(Qt::AlignCenter);
  HachView->setScaledContents(true);

  NameLabel = MakeLabel(u"名称 :"_s, MainPanel, 18, 9, u"NameLabel"_s);
  NameEdit = MakeEdit(MainPanel, u"NameEdit"_s, 63, 6, 218);
  NameEdit->setInputMethodHints(Qt::ImhNone);
  SymbolLabel = MakeLabel(u"文字記号:"_s, MainPanel, 15, 37, u"SymbolLabel"_s);
  SymbolEdit = MakeEdit(MainPanel, u"SymbolEdit"_s, 76, 33, 67);
  SymbolEdit->setInputMethodHints(Qt::ImhPreferLatin);

  CodeTypeRadio = new QGroupBox(u"コードの種別"_s, MainPanel);
  CodeTypeRadio->setObjectName(u"CodeTypeRadio"_s);
  CodeTypeRadio->setGeometry(14, 76, 300, 43);
  CodeTypeButtons = new QButtonGroup(CodeTypeRadio);
  {
    auto* grid = new QGridLayout(CodeTypeRadio);
    grid->setContentsMargins(8, 2, 8, 2);
    const QStringList items{u"岩石"_s, u"岩相"_s, u"変成岩石"_s, u"変成岩相"_s};
    // The button id is the distance of the code type from hctRock, and Setup picks the button by
    // it. The order of the captions must therefore follow the type constants.
    for (int i = 0; i < items.size(); ++i) {
      auto* radio = new QRadioButton(items[i], CodeTypeRadio);
      CodeTypeButtons->addButton(radio, i);
      grid->addWidget(radio, 0, i);
    }
  }
  // The type is only displayed here; the user cannot change it.
  CodeTypeRadio->setEnabled(false);

  CodeLabel = MakeLabel(u"コード :"_s, MainPanel, 22, 129, u"CodeLabel"_s);
  CodeEdit = MakeEdit(MainPanel, u"CodeEdit"_s, 64, 125, 99);
  CodeEdit->setAlignment(Qt::AlignCenter);
  // Nine digits match the width CodeText displays. The largest such code, 999999999, also fits
  // into 32 bits, so typed digits cannot overflow.
  CodeEdit->setMaxLength(9);
  MakeDigitsOnly(CodeEdit);
  CodeEdit->setText(u"000000000"_s);
  SelCodeButton = MakeButton(u"コードの選択"_s, MainPanel, u"SelCodeButton"_s, 192, 125, 89, 25);
  SelCodeButton->hide();

  SetBackgroundColorCheck = new QCheckBox(u"背景色を指定する"_s, MainPanel);
  SetBackgroundColorCheck->setObjectName(u"SetBackgroundColorCheck"_s);
  SetBackgroundColorCheck->adjustSize();
  SetBackgroundColorCheck->move(35, 165);
  connect(SetBackgroundColorCheck, &QCheckBox::toggled, this, &THachEditWindowForm::SetBackgroundColorCheckClick);
  SelColorButton = MakeButton(u"色の設定"_s, MainPanel, u"SelColorButton"_s, 192, 164, 89, 25);
  connect(SelColorButton, &QPushButton::clicked, this, &THachEditWindowForm::SelColorButtonClick);

  ArrangeRadios = new QGroupBox(u"模様の修飾"_s, MainPanel);
  ArrangeRadios->setObjectName(u"ArrangeRadios"_s);
  ArrangeRadios->setGeometry(14, 195, 300, 74);
  ArrangeButtons = new QButtonGroup(ArrangeRadios);
  {
    auto* grid = new QGridLayout(ArrangeRadios);
    grid->setContentsMargins(8, 2, 8, 2);
    const QStringList items{u"なし"_s, u"粘土質"_s, u"シルト質"_s, u"砂質"_s, u"れき質"_s, u"凝灰質"_s};
    // The button id is stored as the arrange value, so the captions must keep this order. The six
    // choices fill two rows of three: index 4 lands in row 1, column 1.
    for (int i = 0; i < items.size(); ++i) {
      auto* radio = new QRadioButton(items[i], ArrangeRadios);
      ArrangeButtons->addButton(radio, i);
      grid->addWidget(radio, i / 3, i % 3);
    }
  }
  ArrangeButtons->button(0)->setChecked(true);
  // A change of choice emits this twice, once for the button going off and once for the one coming
  // on. Reacting only to the second records one step instead of two.
  connect(ArrangeButtons, &QButtonGroup::idToggled, this, [this](int, bool checked) {
    if (checked) ArrangeRadiosClick();
  });
}

void THachEditWindowForm::BuildPatternSide() {
  auto* commandLayout = new QVBoxLayout(HachCommandPanel);
  commandLayout->setContentsMargins(0, 0, 0, 0);
  commandLayout->setSpacing(0);

  PatternPage = MakePanel(HachCommandPanel, u"PatternPage"_s);
  PatternPage->setFrameShape(QFrame::StyledPanel);
  commandLayout->addWidget(PatternPage, 1);
  PatternTab = new QTabBar(HachCommandPanel);
  PatternTab->setObjectName(u"PatternTab"_s);
  PatternTab->setShape(QTabBar::RoundedSouth);
  PatternTab->setExpanding(false);
  PatternTab->setDrawBase(false);
  // A click on a tab takes the focus, so the field being typed commits into the shown pattern
  // before another one is shown.
  PatternTab->setFocusPolicy(Qt::StrongFocus);
  PatternTab->addTab(PatternTabName(1));
  commandLayout->addWidget(PatternTab);
  // Connected after the first tab was added, as adding it already changes the current tab.
  connect(PatternTab, &QTabBar::currentChanged, this, [this](int) { PatternTabChange(); });
  PatternCommandPanel = MakePanel(HachCommandPanel, u"PatternCommandPanel"_s);
  PatternCommandPanel->setFixedHeight(kPatternCommandHeight);
  commandLayout->addWidget(PatternCommandPanel);
  AddPatternButton = MakeButton(u"ハッチパターンの追加"_s, PatternCommandPanel, u"AddPatternButton"_s, 4, 6, 141, 25);
  RemovePatternButton =
      MakeButton(u"表示しているパターンを削除"_s, PatternCommandPanel, u"RemovePatternButton"_s, 165, 6, 164, 25);
  RemovePatternButton->setEnabled(false);
  connect(AddPatternButton, &QPushButton::clicked, this, &THachEditWindowForm::AddPatternButtonClick);
  connect(RemovePatternButton, &QPushButton::clicked, this, &THachEditWindowForm::RemovePatternButtonClick);

  auto* pageLayout = new QVBoxLayout(PatternPage);
  pageLayout->setContentsMargins(2, 2, 2, 2);
  pageLayout->setSpacing(0);
  PatternInitPanel = MakePanel(PatternPage, u"PatternInitPanel"_s);
  PatternInitPanel->setFixedHeight(kPatternInitHeight);
  pageLayout->addWidget(PatternInitPanel);

  ReferenceBevel = new QFrame(PatternInitPanel);
  ReferenceBevel->setObjectName(u"ReferenceBevel"_s);
  ReferenceBevel->setFrameShape(QFrame::HLine);
  ReferenceBevel->setFrameShadow(QFrame::Sunken);
  ReferenceBevel->setGeometry(0, 55, 333, 2);
  ReferOtherCheck = new QCheckBox(u"他のハッチを利用"_s, PatternInitPanel);
  ReferOtherCheck->setObjectName(u"ReferOtherCheck"_s);
  ReferOtherCheck->adjustSize();
  ReferOtherCheck->move(16, 8);
  connect(ReferOtherCheck, &QCheckBox::toggled, this, &THachEditWindowForm::ReferOtherCheckClick);
  ReferenceCodeLabel = MakeLabel(u"参照コード"_s, PatternInitPanel, 66, 31, u"ReferenceCodeLabel"_s);
  ReferenceCodeEdit = MakeEdit(PatternInitPanel, u"ReferenceCodeEdit"_s, 133, 27, 104);
  ReferenceCodeEdit->setAlignment(Qt::AlignCenter);
  ReferenceCodeEdit->setMaxLength(9);
  MakeDigitsOnly(ReferenceCodeEdit);
  ReferenceCodeEdit->setText(u"000000000"_s);
  RefOtherButton = MakeButton(u"参照"_s, PatternInitPanel, u"RefOtherButton"_s, 243, 25, 66, 25);
  connect(RefOtherButton, &QPushButton::clicked, this, &THachEditWindowForm::RefOtherButtonClick);

  OffsetPointLabel = MakeLabel(u"パターンの基準点"_s, PatternInitPanel, 16, 62, u"OffsetPointLabel"_s);
  OffsetXLabel = MakeLabel(u"X : "_s, PatternInitPanel, 16, 82, u"OffsetXLabel"_s);
  OffsetXEdit = MakeEdit(PatternInitPanel, u"OffsetXEdit"_s, 38, 79, 56);
  OffsetYLabel = MakeLabel(u"Y : "_s, PatternInitPanel, 16, 109, u"OffsetYLabel"_s);
  OffsetYEdit = MakeEdit(PatternInitPanel, u"OffsetYEdit"_s, 38, 106, 56);
  auto rightLabel = [this](const QString& text, const QString& name, int y) {
    auto* label = new QLabel(text, PatternInitPanel);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(98, y, 158, kEditHeight);
    return label;
  };
  MoveXLabel = rightLabel(u"横方向への移動量(ΔX) : "_s, u"MoveXLabel"_s, 79);
  MoveXEdit = MakeEdit(PatternInitPanel, u"MoveXEdit"_s, 258, 79, 56);
  MoveYLabel = rightLabel(u"縦方向への移動量(ΔY) : "_s, u"MoveYLabel"_s, 106);
  MoveYEdit = MakeEdit(PatternInitPanel, u"MoveYEdit"_s, 258, 106, 56);
  SlideValueLabel = rightLabel(u"段替えのスライド量(S) : "_s, u"SlideValueLabel"_s, 133);
  SlideValueEdit = MakeEdit(PatternInitPanel, u"SlideValueEdit"_s, 258, 133, 56);
  // Keeps the number fields of a drawn pattern together, since ReferOtherCheckClick enables or
  // disables them as a group.
  FNumEdits = {OffsetXEdit, OffsetYEdit, MoveXEdit, MoveYEdit, SlideValueEdit};
  for (QLineEdit* edit : FNumEdits) {
    DisableInputMethod(edit);
    edit->setText(u"0"_s);
  }
  // The two steps take digits only. The offsets and the slide may be negative, so they get no
  // validator and are filtered key by key in NumKeyPress.
  MakeDigitsOnly(MoveXEdit);
  MakeDigitsOnly(MoveYEdit);

  CommandEditor = new QTableWidget(0, 2, PatternPage);
  CommandEditor->setObjectName(u"CommandEditor"_s);
  CommandEditor->setHorizontalHeaderLabels({u"コマンド"_s, u"パラメーター"_s});
  CommandEditor->setColumnWidth(0, 84);
  CommandEditor->setColumnWidth(1, 237);
  CommandEditor->verticalHeader()->hide();
  CommandEditor->verticalHeader()->setDefaultSectionSize(18);
  CommandEditor->horizontalHeader()->setHighlightSections(false);
  CommandEditor->setSelectionMode(QAbstractItemView::SingleSelection);
  CommandEditor->setSelectionBehavior(QAbstractItemView::SelectItems);
  CommandEditor->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
  pageLayout->addWidget(CommandEditor, 1);
  connect(CommandEditor, &QTableWidget::currentCellChanged, this, [this](int row, int col, int, int) {
    // The current cell also changes when code inserts or removes rows. Committing then would read
    // a cell that no longer matches the remembered position.
    if (!FFillingGrid) CommandEditorSelectCell(col, row);
  });
}

void THachEditWindowForm::BuildInfoPanel() {
  QFont small = font();
  small.setPixelSize(12);
  InfoPanel->setFont(small);
  QFont mincho(u"IPAexMincho"_s);
  mincho.setPixelSize(12);

  auto* layout = new QVBoxLayout(InfoPanel);
  layout->setContentsMargins(2, 6, 0, 6);
  layout->setSpacing(1);
  auto heading = [&](const QString& text) {
    auto* label = new QLabel(text, InfoPanel);
    layout->addWidget(label);
  };
  auto explanation = [&](const QString& text) {
    auto* label = new QLabel(text, InfoPanel);
    label->setFont(mincho);
    label->setContentsMargins(12, 0, 0, 0);
    layout->addWidget(label);
  };
  heading(u"説明"_s);
  layout->addSpacing(4);
  heading(u"パターン基準点(X,Y)"_s);
  explanation(u"パターンの基準点を設定します"_s);
  explanation(u"左上が原点(0,0)でXは右へ+、Yは下へ+です"_s);
  heading(u"移動量(ΔX,ΔY)"_s);
  explanation(u"パターンを繰り返す場合、"_s);
  explanation(u"XYの各方向へのパターン移動量を設定します"_s);
  heading(u"段替えのスライド量(S)"_s);
  explanation(u"Y方向への繰り返しでパターンを"_s);
  explanation(u"X方向へいくつずらすか設定します"_s);
  layout->addSpacing(4);

  auto* table = new QGridLayout();
  table->setContentsMargins(0, 0, 0, 0);
  table->setHorizontalSpacing(2);
  table->setVerticalSpacing(1);
  table->addWidget(new QLabel(u"コマンド"_s, InfoPanel), 0, 0);
  table->addWidget(new QLabel(u"パラメーター"_s, InfoPanel), 0, 1);
  table->addWidget(new QLabel(u"解説"_s, InfoPanel), 0, 2);
  struct TRow {
    QString word;
    QString params;
    QStringList lines;
  };
  // Help text only: nothing is parsed from it, so it has to be kept in step with ParamCountsOf by
  // hand.
  const std::vector<TRow> rows{
      {u"move"_s, u"x,y"_s, {u"線の開始点(x,y)を設定します"_s}},
      {u"line"_s, u"x,y"_s, {u"線の点(x,y)を設定します"_s}},
      {u"circle"_s, u"x,y,r,[true]"_s, {u"(x,y)を中心とした半径rの円を描きます"_s, u"trueを設定すると塗りつぶしします"_s}},
      {u"triangle"_s,
       u"x,y,w,h,[true]"_s,
       {u"左端(x,y)を幅w,高さhの三角を描きます"_s, u"h(+)で上に凸、h(-)で下に凸になります"_s,
        u"trueを設定すると塗りつぶしします"_s}},
      {u"rectangle"_s,
       u"x,y,w,h,[true]"_s,
       {u"左上(x,y)で幅w,高さhの四角を描きます"_s, u"trueを設定すると塗りつぶしします"_s}},
      {u"vline"_s, u"d"_s, {u"鉛直線を描画します。dは線の上下余白"_s, u"基準点はX、移動量はΔXのみ有効です"_s}},
      {u"hline"_s, u"d"_s, {u"水平線を描画します。dは線の左右余白"_s, u"基準点はY、移動量はΔYのみ有効です"_s}},
      {u"sline"_s,
       u"dx,dy,s"_s,
       {u"斜線を描画します"_s, u"dxは左右、dyは上下の余白です"_s, u"基準点はX、移動量はΔXのみ有効です"_s,
        u"sはY方向に100いったときのXの変化量"_s}},
  };
  int line = 1;
  for (const TRow& row : rows) {
    auto* word = new QLabel(row.word, InfoPanel);
    word->setFont(mincho);
    auto* params = new QLabel(row.params, InfoPanel);
    params->setFont(mincho);
    table->addWidget(word, line, 0, Qt::AlignTop);
    table->addWidget(params, line, 1, Qt::AlignTop);
    for (const QString& text : row.lines) {
      auto* label = new QLabel(text, InfoPanel);
      label->setFont(mincho);
      // Each line of explanation takes its own grid row, with the command and its parameters
      // beside the first. The counter thus moves on by the number of lines: triangle with three
      // lines pushes rectangle down by three.
      table->addWidget(label, line++, 2);
    }
  }
  table->setColumnStretch(2, 1);
  layout->addLayout(table);
  layout->addStretch(1);
}

// ---------------------------------------------------------------------------------------------
// Opening, restoring, copy back

void THachEditWindowForm::Setup(std::int32_t codeType, TBoringHachItem* entry) {
  // Without an entry there is no working copy, and the handlers that need one return early.
  if (!entry) return;
  // Setting the radio buttons and the check box below would otherwise count as user input.
  FUpdating = true;
  FDrawer->Setup(WorkHachData, codeType);
  // A type outside the known range falls back to the first button, since button() returns null for
  // an id that does not exist.
  const int typeIndex = codeType >= hctRock && codeType <= hctMForm ? codeType - hctRock : 0;
  CodeTypeButtons->button(typeIndex)->setChecked(true);

  // A borrowed pointer, so the entry has to outlive the dialog's work. Its code stays the one
  // under which the set knows the entry, even after the user types a new code into the copy.
  FSourceEntry = entry;
  FWorkingCopy = std::make_unique<TBoringHachItem>(*entry);
  FCurrentPattern = -1;
  FillEntryFields();
  ShowBackgroundColor(FWorkingCopy->color != kHachNoColor);
  // Called directly to bring the enabled states in line with the check box. FUpdating stops it
  // before it writes to a pattern.
  ReferOtherCheckClick();
  if (IsBuiltInCode(*FWorkingCopy)) {
    EnablePatternSide(true);
  } else {
    EnablePatternSide(false);
    // Gives the pattern side something to edit. StoreInto skips patterns without commands, so an
    // unused one does not reach the entry.
    if (FWorkingCopy->GetPatternCount() == 0) FWorkingCopy->AddPattern(THachPattern());
    RebuildTabs(FWorkingCopy->GetPatternCount());
    PatternTabChange();
  }
  ShowArrange(FWorkingCopy->arrange);
  // The initial state holds the pattern given to an entry without any, so undoing back to it
  // still leaves a pattern to edit.
  FManager->ResetWith(*FWorkingCopy);
  FUpdating = false;
  RedrawPreview();
}

void THachEditWindowForm::RestoreFrom(const TBoringHachItem& entry) {
  // Refills the dialog from a recorded state, going back to the first pattern tab. It does not
  // redraw the preview; meUndoClick and meRedoClick do that after the history has moved.
  if (!FWorkingCopy) return;
  FUpdating = true;
  *FWorkingCopy = entry;
  FCurrentPattern = -1;
  FillEntryFields();
  // The state's own flag: after the box was unchecked the colour stays until apply.
  ShowBackgroundColor(FWorkingCopy->hasColor && FWorkingCopy->color != kHachNoColor);
  ReferOtherCheckClick();
  EnablePatternSide(IsBuiltInCode(*FWorkingCopy));
  ShowArrange(FWorkingCopy->arrange);
  RebuildTabs(FWorkingCopy->GetPatternCount());
  PatternTabChange();
  FUpdating = false;
  // The focused field now shows a different text. Unless that becomes the text to compare with,
  // leaving the field would look like a change and record a new step.
  RefreshEntryText();
}

bool THachEditWindowForm::StoreInto(TBoringHachItem& entry) {
  // Writes the copy back and returns true, or returns false when it equals the entry already, so
  // the caller can treat that as no change.
  if (!FWorkingCopy || *FWorkingCopy == entry) return false;
  const TBoringHachItem& copy = *FWorkingCopy;
  entry.name = copy.name;
  entry.symbol = copy.symbol;
  entry.code = copy.code;
  entry.hasColor = copy.hasColor;
  entry.color = copy.color;
  // The patterns are built again from nothing, so only the parts that count are carried over. An
  // entry with a built-in code ends up with none.
  entry.ClearPatterns();
  if (IsBuiltInCode(copy)) return true;
  for (const THachPattern& pattern : copy.patterns) {
    if (pattern.isRefer) {
      // Code 0 stands for a reference that has not been chosen, and it is not stored.
      if (pattern.refer == 0) continue;
      // A fresh pattern takes over the code alone. Numbers or commands left in the pattern from
      // before the reference was switched on stay behind.
      THachPattern reference;
      reference.isRefer = true;
      reference.refer = pattern.refer;
      entry.AddPattern(reference);
    } else if (pattern.GetCommandCount() > 0) {
      THachPattern drawn;
      drawn.offsetX = pattern.offsetX;
      drawn.offsetY = pattern.offsetY;
      drawn.moveX = pattern.moveX;
      drawn.moveY = pattern.moveY;
      drawn.slide = pattern.slide;
      drawn.AssignCommands(pattern);
      entry.AddPattern(drawn);
    }
  }
  entry.arrange = SelectedArrange();
  return true;
}

void THachEditWindowForm::FillEntryFields() {
  NameEdit->setText(FWorkingCopy->name);
  SymbolEdit->setText(FWorkingCopy->symbol);
  CodeEdit->setText(CodeText(FWorkingCopy->code));
}

void THachEditWindowForm::ShowBackgroundColor(bool checked) {
  {
    // With the signal blocked the click handler does not run, so the colour button has to be
    // switched here as well.
    const QSignalBlocker blocker(SetBackgroundColorCheck);
    SetBackgroundColorCheck->setChecked(checked);
  }
  SelColorButton->setEnabled(checked);
}

void THachEditWindowForm::ShowArrange(std::int32_t arrange) {
  // An unknown value is shown as no modifier, because there is no button with such an id to check.
  if (arrange < haNone || arrange > haTuffecious) arrange = haNone;
  // This can run ArrangeRadiosClick, which returns early because both callers have FUpdating set.
  ArrangeButtons->button(arrange)->setChecked(true);
}

// checkedId() is -1 when no button is checked, which becomes 0 here.
int THachEditWindowForm::SelectedArrange() const { return std::max(ArrangeButtons->checkedId(), 0); }

// Builds one tab per pattern and at least one even for none, since the page always shows a tab.
// The signals are blocked, as each removal could change the current tab, so the caller has to call
// PatternTabChange afterwards.
void THachEditWindowForm::RebuildTabs(int count) {
  {
    const QSignalBlocker blocker(PatternTab);
    while (PatternTab->count() > 0) PatternTab->removeTab(0);
    for (int i = 1; i <= std::max(count, 1); ++i) PatternTab->addTab(PatternTabName(i));
    PatternTab->setCurrentIndex(0);
  }
  RemovePatternButton->setEnabled(count > 1);
}

// The argument says whether the code is built in, so true switches the pattern side off and false
// switches it on.
void THachEditWindowForm::EnablePatternSide(bool builtIn) {
  RightPanel->setEnabled(!builtIn);
  QPalette palette = RightPanel->palette();
  palette.setColor(QPalette::WindowText, ZrColorToQColor(builtIn ? clGray : clBlack));
  RightPanel->setPalette(palette);
  ReferOtherCheck->setEnabled(!builtIn);
  AddPatternButton->setEnabled(!builtIn);
}

void THachEditWindowForm::RedrawPreview() {
  if (!FWorkingCopy) return;
  // Draws the working copy, so the preview includes changes that have not been applied yet.
  HachView->setPixmap(QPixmap::fromImage(FDrawer->Draw(*FWorkingCopy)));
}

const QImage& THachEditWindowForm::PreviewBitmap() const { return FDrawer->Bitmap(); }

// Returns a pointer into the working copy, or null when no pattern is shown. Fetch it again after
// patterns were added or removed, or after an undo, since all of these change the copy it points
// into.
THachPattern* THachEditWindowForm::CurrentPattern() {
  if (!FWorkingCopy || FCurrentPattern < 0 || FCurrentPattern >= FWorkingCopy->GetPatternCount()) return nullptr;
  return &FWorkingCopy->GetPattern(FCurrentPattern);
}

void THachEditWindowForm::RecordStep() {
  // A refill by code is no user step, the manager is gone once the entry was applied, and a
  // history in the middle of an undo or redo must not record its own effects.
  if (FUpdating || !FManager || FHistory->IsBusy()) return;
  FManager->RecordChange(this);
}

void THachEditWindowForm::Refuse(QLineEdit* edit, const QString& message) {
  // Tells the user, then puts back the text the field had on entry. The exit handlers call this
  // before writing anything, so field and copy still agree afterwards.
  ShowPlatformMessage(message);
  edit->setText(FEntryText);
}

void THachEditWindowForm::FormShow() {
  meRedo->setShortcut(QKeySequence(u"Shift+Ctrl+Z"_s));
  if (QWidget* owner = parentWidget()) {
    owner = owner->window();
    // The frame is known once the window was shown; before that its margins are the owner's.
    QSize frame = frameGeometry().size();
    // When the frame is as large as the window itself, the system has not added its borders yet.
    // The owner's borders are used instead: an owner of 800 x 600 with a frame of 816 x 639 adds
    // 16 x 39.
    if (frame == size()) frame += owner->frameGeometry().size() - owner->size();
    const QScreen* screen = owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    move(CentredPlacement(frame, owner->frameGeometry(), available));
  }
}

QPoint THachEditWindowForm::CentredPlacement(const QSize& frame, const QRect& owner, const QRect& available) {
  QRect placed(QPoint(0, 0), frame);
  placed.moveCenter(owner.center());
  // Without a known screen area the centred position is taken as it is.
  if (available.isEmpty()) return placed.topLeft();
  // The frame is kept inside the screen area: with an area 1920 wide starting at 0 and a frame of
  // 1000, left is at most 920. The lower bound is applied last, so a frame larger than the area
  // starts at its left or top edge and keeps its title in view.
  const int left = std::max(available.left(), std::min(placed.left(), available.left() + available.width() - frame.width()));
  const int top = std::max(available.top(), std::min(placed.top(), available.top() + available.height() - frame.height()));
  return QPoint(left, top);
}

void THachEditWindowForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A spontaneous event comes from the window system, for example when a minimised window returns.
  // Skipping it keeps the position the user has given the window.
  if (!event->spontaneous()) FormShow();
}

// Once the working copy is gone, the handlers that test for it do nothing.
void THachEditWindowForm::FormDestroy() {
  FManager.reset();
  FWorkingCopy.reset();
  FSourceEntry = nullptr;
  FCurrentPattern = -1;
}

// ---------------------------------------------------------------------------------------------
// Focus: entering and leaving the fields

QWidget* THachEditWindowForm::FieldOf(QWidget* widget) const {
  if (!widget) return nullptr;
  // The cell editor is a descendant of the command grid, so it counts as the grid. Moving between
  // the grid and its editor is therefore not leaving the field.
  QWidget* fields[] = {NameEdit, SymbolEdit, CodeEdit, ReferenceCodeEdit, OffsetXEdit, OffsetYEdit,
                       MoveXEdit, MoveYEdit, SlideValueEdit, CommandEditor};
  for (QWidget* field : fields)
    if (field == widget || field->isAncestorOf(widget)) return field;
  return nullptr;
}

void THachEditWindowForm::FocusChanged(QWidget* old, QWidget* now) {
  Q_UNUSED(old);
  // Focus leaving for another window (a message box, the colour dialog) or the desktop is no
  // leaving of the field: it comes back to it.
  if (FInFocusChange || !FWorkingCopy || !now || now->window() != this) return;
  QWidget* field = FieldOf(now);
  // A button or another control outside the list gives null, which still counts as leaving the
  // field before it.
  if (field == FFocusedField) return;
  // An exit handler may show a message or move the focus itself. The flag stops such a change from
  // running the handlers a second time inside the first.
  FInFocusChange = true;
  QWidget* left = FFocusedField;
  FFocusedField = field;
  // A refill that moves the focus (a control disabled under it) commits nothing.
  if (left && !FUpdating && !FHistory->IsBusy()) ExitField(left);
  // Entering comes after leaving because both share FEntryText: the other way round, the exit
  // handler would compare its field with the text of the next one.
  if (field) EnterField(field);
  FInFocusChange = false;
}

void THachEditWindowForm::EnterField(QWidget* field) {
  // The line edits that are not named here are the number fields, which share one handler.
  if (field == NameEdit) NameEditEnter();
  else if (field == SymbolEdit) SymbolEditEnter();
  else if (field == CodeEdit) CodeEditEnter();
  else if (field == ReferenceCodeEdit) ReferenceCodeEditEnter();
  else if (field == CommandEditor) CommandEditorEnter();
  else if (auto* edit = qobject_cast<QLineEdit*>(field)) NumEditEnter(edit);
}

void THachEditWindowForm::ExitField(QWidget* field) {
  if (field == NameEdit) NameEditExit();
  else if (field == SymbolEdit) SymbolEditExit();
  else if (field == CodeEdit) CodeEditExit();
  else if (field == ReferenceCodeEdit) ReferenceCodeEditExit();
  else if (field == CommandEditor) CommandEditorExit();
  else if (auto* edit = qobject_cast<QLineEdit*>(field)) NumEditExit(edit);
}

// Takes the focused field's present text as the new starting point. It is needed whenever code has
// refilled the controls while the focus stayed where it was.
void THachEditWindowForm::RefreshEntryText() {
  if (!FFocusedField) return;
  if (FFocusedField == CommandEditor) {
    FCellCol = CommandEditor->currentColumn();
    FCellRow = CommandEditor->currentRow();
    FEntryText = CellText(FCellRow, FCellCol);
  } else if (auto* edit = qobject_cast<QLineEdit*>(FFocusedField)) {
    FEntryText = edit->text();
  }
}

void THachEditWindowForm::NameEditEnter() {
  FEntryText = NameEdit->text();
  FEnteredControl = NameEdit->objectName();
}

void THachEditWindowForm::NameEditExit() {
  // Going through the field without changing it leaves no undo step.
  if (!FWorkingCopy || NameEdit->text() == FEntryText) return;
  FWorkingCopy->name = NameEdit->text();
  RecordStep();
}

void THachEditWindowForm::SymbolEditEnter() {
  FEntryText = SymbolEdit->text();
  FEnteredControl = SymbolEdit->objectName();
}

void THachEditWindowForm::SymbolEditExit() {
  if (!FWorkingCopy || SymbolEdit->text() == FEntryText) return;
  FWorkingCopy->symbol = SymbolEdit->text();
  RecordStep();
}

void THachEditWindowForm::CodeEditEnter() {
  FEntryText = CodeEdit->text();
  FEnteredControl = CodeEdit->objectName();
}

// Checks the new code in this order: changed at all, a number, not used by another entry of any
// type. Only then does it reach the copy.
void THachEditWindowForm::CodeEditExit() {
  if (!FWorkingCopy || !FSourceEntry) return;
  const QString text = CodeEdit->text();
  if (text == FEntryText) return;
  if (!IsInt32Text(text)) {
    Refuse(CodeEdit, u"数値以外は入力できません"_s);
    return;
  }
  const std::int32_t code = NumberOfText(text);
  for (std::int32_t type = hctRock; type <= hctMForm; ++type) {
    for (const TBoringHachItem& item : *WorkHachData.GetList(type)) {
      // Passes over the entry being edited, which is still in the set under its old code. An entry
      // 100 changed to 200 in the dialog can thus be set back to 100.
      if (item.code == FSourceEntry->code) continue;
      if (item.code == code) {
        Refuse(CodeEdit, u"指定されたコードは別のハッチデータが登録されています"_s);
        return;
      }
    }
  }
  FWorkingCopy->code = code;
  // A new code can turn a pattern entry into a built-in figure or the reverse, so the pattern side
  // is switched along with it.
  const bool builtIn = IsBuiltInCode(*FWorkingCopy);
  EnablePatternSide(builtIn);
  if (!builtIn) GivePatternIfNone();
  RecordStep();
}

void THachEditWindowForm::GivePatternIfNone() {
  if (FWorkingCopy->GetPatternCount() > 0) return;
  // An entry drawn as a figure carries no pattern; once it is drawn from patterns it needs one
  // to edit. The step recorded for the code carries it.
  const bool updating = FUpdating;
  FUpdating = true;
  FWorkingCopy->AddPattern(THachPattern());
  RebuildTabs(1);
  PatternTabChange();
  // The former value is put back instead of false, so a refill this is called from would stay
  // protected.
  FUpdating = updating;
}

// ---------------------------------------------------------------------------------------------
// Background colour, arrange, apply

void THachEditWindowForm::SetBackgroundColorCheckClick() {
  const bool checked = SetBackgroundColorCheck->isChecked();
  SelColorButton->setEnabled(checked);
  if (FUpdating || !FWorkingCopy) return;
  // Only the flag changes here. The colour itself stays in the copy, so checking the box again
  // brings it back; ApplyButtonClick removes it if the box is still unchecked.
  FWorkingCopy->hasColor = checked;
  RecordStep();
  RedrawPreview();
}

void THachEditWindowForm::SelColorButtonClick() {
  if (!FWorkingCopy) return;
  // The dialog object is reused, so it has to be set to the entry's colour each time.
  BGColorDialog->setCurrentColor(ZrColorToQColor(FWorkingCopy->color));
  const bool confirmed =
      ColorDialogHook() ? ColorDialogHook()(*BGColorDialog) : BGColorDialog->exec() == QDialog::Accepted;
  if (!confirmed) return;
  FWorkingCopy->color = ZrColorFromQColor(BGColorDialog->currentColor());
  RecordStep();
  RedrawPreview();
}

void THachEditWindowForm::ArrangeRadiosClick() {
  // The radio buttons are also set by ShowArrange during a refill, and that must not count as a
  // choice by the user.
  if (FUpdating || !FWorkingCopy) return;
  FWorkingCopy->arrange = SelectedArrange();
  RecordStep();
  RedrawPreview();
}

void THachEditWindowForm::ApplyButtonClick() {
  // Checks the copy and closes only if it is complete. The first problem is reported and the
  // dialog stays open, so the user can correct it.
  if (!FWorkingCopy) return;
  // The field being typed commits first, as when the button takes the focus from it.
  if (FFocusedField) {
    // Moving the focus normally makes FocusChanged commit the field and clear FFocusedField.
    ApplyButton->setFocus(Qt::OtherFocusReason);
    // If the field is still set, the focus change did not reach FocusChanged, and the commit
    // happens here. Clearing the member first keeps the same field from being committed twice.
    if (QWidget* field = FFocusedField) {
      FFocusedField = nullptr;
      ExitField(field);
    }
  }
  TBoringHachItem& copy = *FWorkingCopy;
  if (copy.name.isEmpty()) {
    ShowPlatformMessage(u"ハッチの名称が設定されていません"_s);
    return;
  }
  // The pattern checks do not concern an entry with a built-in code, as it stores no patterns.
  if (!IsBuiltInCode(copy)) {
    if (!SetBackgroundColorCheck->isChecked()) copy.color = kHachNoColor;
    for (int i = 0; i < copy.GetPatternCount(); ++i) {
      const THachPattern& pattern = copy.GetPattern(i);
      const QString prefix = u"ハッチパターン"_s + QString::number(i + 1);
      if (pattern.isRefer) {
        // The reference box can be ticked before a code is chosen, so code 0 is caught here.
        if (pattern.refer == 0) {
          ShowPlatformMessage(prefix + u"で参照コードが設定されていません"_s);
          return;
        }
        continue;
      }
      if (pattern.GetCommandCount() == 0) {
        ShowPlatformMessage(prefix + u"でコマンドが設定されていません"_s);
        return;
      }
      // The commands vline, hline and sline have to be the only one in their pattern: vline
      // together with a circle is refused, vline alone passes.
      if (pattern.GetCommandCount() > 1) {
        for (const THachCommand& command : pattern.commands) {
          if (command.Kind == hckVLine || command.Kind == hckHLine || command.Kind == hckSLine) {
            ShowPlatformMessage(prefix + u"のコマンド"_s + THachCommand::WordOfKind(command.Kind) +
                                u"は単独で設定する必要があります"_s);
            return;
          }
        }
      }
    }
  }
  // Without the manager RecordStep returns at once, so focus changes while the dialog closes add
  // no further steps.
  FManager.reset();
  // EditHachItem goes by this flag and not by the dialog's result code, so it works the same under
  // a modal hook.
  FApplied = true;
  accept();
}

// ---------------------------------------------------------------------------------------------
// Edit menu and its keys

void THachEditWindowForm::mEditClick() {}

void THachEditWindowForm::meUndoClick() {
  QWidget* focused = QApplication::focusWidget();
  // Undo works on two levels. As long as the focused line edit has typing of its own to take back,
  // that goes first; only then does the history step back through committed changes.
  if (auto* edit = qobject_cast<QLineEdit*>(focused); edit && edit->window() == this && edit->isUndoAvailable()) {
    edit->undo();
    return;
  }
  if (FHistory->CanUndo()) {
    FHistory->Undo();
    RedrawPreview();
  }
}

void THachEditWindowForm::meRedoClick() {
  if (FHistory->CanRedo()) {
    FHistory->Redo();
    RedrawPreview();
  }
}

void THachEditWindowForm::meCutClick() {
  // Acts on whichever line edit has the focus, the grid's cell editor included, but only within
  // this window.
  if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget()); edit && edit->window() == this) edit->cut();
}

void THachEditWindowForm::meCopyClick() {
  if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget()); edit && edit->window() == this) edit->copy();
}

void THachEditWindowForm::mePasteClick() {
  if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget()); edit && edit->window() == this) edit->paste();
}

int THachEditWindowForm::EditKeyOf(const QKeyEvent* event) const {
  // Only these four modifiers are compared, so the keypad flag that Qt adds to some keys does not
  // get in the way. The match is exact: Ctrl+Alt+C is not copy, and Ctrl+Z with Shift means redo.
  const Qt::KeyboardModifiers mods =
      event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  const int key = event->key();
  if (mods == Qt::ControlModifier) {
    if (key == Qt::Key_Z) return ekUndo;
    if (key == Qt::Key_X) return ekCut;
    if (key == Qt::Key_C || key == Qt::Key_Insert) return ekCopy;
    if (key == Qt::Key_V) return ekPaste;
  }
  if (mods == (Qt::ControlModifier | Qt::ShiftModifier) && key == Qt::Key_Z) return ekRedo;
  if (mods == Qt::ShiftModifier && key == Qt::Key_Insert) return ekPaste;
  return ekNone;
}

bool THachEditWindowForm::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // The filter sits on the application and sees the events of all its objects, so it first drops
  // whatever is not a key event for a widget.
  if ((type != QEvent::KeyPress && type != QEvent::ShortcutOverride) || !watched->isWidgetType())
    return QDialog::eventFilter(watched, event);
  auto* widget = static_cast<QWidget*>(watched);
  // Keys for other windows, such as message boxes or the colour dialog, go their normal way.
  if (widget->window() != this) return QDialog::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  // The line edits (the grid's cell editor among them) claim these keys; the menu's handlers
  // get them instead.
  if (const int editKey = EditKeyOf(key); editKey != ekNone) {
    // Accepting the override tells Qt to deliver the key as a plain key press instead of firing
    // the menu shortcut. That key press then arrives here and runs the handler below, so the
    // command is carried out once.
    if (type == QEvent::ShortcutOverride) {
      event->accept();
      return true;
    }
    switch (editKey) {
      case ekUndo: meUndoClick(); break;
      case ekRedo: meRedoClick(); break;
      case ekCut: meCutClick(); break;
      case ekCopy: meCopyClick(); break;
      case ekPaste: mePasteClick(); break;
      default: break;
    }
    return true;
  }
  if (type != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  // Only the number fields that allow a minus sign are filtered here; the two steps have a
  // validator instead.
  if (watched == OffsetXEdit || watched == OffsetYEdit || watched == SlideValueEdit)
    return NumKeyPress(static_cast<QLineEdit*>(watched), key);
  if (watched == CommandEditor) return CommandEditorKey(key);
  return QDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Pattern tabs and references

void THachEditWindowForm::SelectPatternTab(int index) {
  if (index < 0 || index >= PatternTab->count()) return;
  // QTabBar emits no signal when the index stays the same, so the pattern is shown by hand.
  if (PatternTab->currentIndex() == index) {
    PatternTabChange();
    return;
  }
  PatternTab->setCurrentIndex(index);  // shows the pattern through PatternTabChange
}

// Moves the pattern controls to the current tab's pattern. It commits nothing, so a field being
// typed has to be committed before the tab changes.
void THachEditWindowForm::PatternTabChange() {
  if (!FWorkingCopy) return;
  const int index = PatternTab->currentIndex();
  const THachPattern* pattern = nullptr;
  // An entry with a built-in code can have a tab but no pattern. The index is then -1, and the
  // fields show zeros.
  if (index >= 0 && index < FWorkingCopy->GetPatternCount()) {
    FCurrentPattern = index;
    pattern = &FWorkingCopy->GetPattern(index);
  } else {
    FCurrentPattern = -1;
  }
  {
    // Changing the box with its signal on would run ReferOtherCheckClick, which is called once
    // below after all the fields have been filled.
    const QSignalBlocker blocker(ReferOtherCheck);
    ReferOtherCheck->setChecked(pattern && pattern->isRefer);
  }
  ReferenceCodeEdit->setText(CodeText(pattern ? pattern->refer : 0));
  OffsetXEdit->setText(QString::number(pattern ? pattern->offsetX : 0));
  OffsetYEdit->setText(QString::number(pattern ? pattern->offsetY : 0));
  MoveXEdit->setText(QString::number(pattern ? pattern->moveX : 0));
  MoveYEdit->setText(QString::number(pattern ? pattern->moveY : 0));
  SlideValueEdit->setText(QString::number(pattern ? pattern->slide : 0));
  FillCommandRows(pattern);
  ReferOtherCheckClick();
  RefreshEntryText();
}

void THachEditWindowForm::FillCommandRows(const THachPattern* pattern) {
  // Inserting rows changes the current cell, and the flag keeps that from being taken for a move
  // by the user.
  FFillingGrid = true;
  CommandEditor->setRowCount(0);
  if (pattern) {
    for (const THachCommand& command : pattern->commands) {
      if (command.Kind < hckMove || command.Kind > hckSLine) continue;
      const int row = CommandEditor->rowCount();
      CommandEditor->insertRow(row);
      CommandEditor->setItem(row, 0, new QTableWidgetItem(command.Command));
      CommandEditor->setItem(row, 1, new QTableWidgetItem(command.GetOperandText()));
    }
  }
  FFillingGrid = false;
  // The remembered cell belonged to the previous pattern. Forgetting it keeps the next selection
  // from committing that cell into the new one.
  FCellCol = -1;
  FCellRow = -1;
}

void THachEditWindowForm::AddPatternButtonClick() {
  {
    const QSignalBlocker blocker(PatternTab);
    // The tab is added at the end without being selected, so the shown pattern stays. Tab and
    // pattern are added together, because a tab's index is used as the index of its pattern.
    PatternTab->addTab(PatternTabName(PatternTab->count() + 1));
  }
  if (!FUpdating && FWorkingCopy) {
    FWorkingCopy->AddPattern(THachPattern());
    RecordStep();
  }
  RemovePatternButton->setEnabled(true);
}

void THachEditWindowForm::RemovePatternButtonClick() {
  if (!FWorkingCopy) return;
  // One pattern has to remain, as the page always needs one to show.
  if (PatternTab->count() <= 1) {
    ShowPlatformMessage(u"これ以上タブを削除できません"_s);
    RemovePatternButton->setEnabled(false);
    return;
  }
  const int index = PatternTab->currentIndex();
  FWorkingCopy->DeletePattern(index);
  {
    const QSignalBlocker blocker(PatternTab);
    PatternTab->removeTab(index);
    // The captions are numbered again without a gap: removing the second of three tabs leaves 1
    // and 2.
    for (int i = 0; i < PatternTab->count(); ++i) PatternTab->setTabText(i, PatternTabName(i + 1));
  }
  if (PatternTab->count() == 1) RemovePatternButton->setEnabled(false);
  // The pattern controls move to the pattern now selected; none of them keeps the removed one.
  PatternTabChange();
  RecordStep();
  RedrawPreview();
}

// A pattern either refers to another entry or is drawn by its own numbers and commands, so exactly
// one of the two groups of controls is enabled.
void THachEditWindowForm::ReferOtherCheckClick() {
  const bool checked = ReferOtherCheck->isChecked();
  ReferenceCodeEdit->setEnabled(checked);
  RefOtherButton->setEnabled(checked);
  for (QLineEdit* edit : FNumEdits) edit->setEnabled(!checked);
  CommandEditor->setEnabled(!checked);
  // Setup, RestoreFrom and GivePatternIfNone come this far only to set the enabled states; the
  // pattern must not be changed then.
  if (FUpdating) return;
  if (THachPattern* pattern = CurrentPattern()) {
    pattern->isRefer = checked;
    RedrawPreview();
  }
}

bool THachEditWindowForm::HachRefersTo(std::int32_t target, std::int32_t start) const {
  // Tells whether following references from start leads to target. With 10 referring to 20 and 20
  // to 30, target 30 is found from 10, but target 10 is not found from 30.
  std::vector<std::int32_t> visited;
  // Depth first; a code met again was searched already (or is being searched further up).
  auto search = [&](auto& self, std::int32_t code) -> bool {
    // Also ends the search when the stored data already contains a loop.
    if (std::find(visited.begin(), visited.end(), code) != visited.end()) return false;
    visited.push_back(code);
    // A pattern stores only the code it refers to and no type, so every type is searched for it.
    for (std::int32_t type = hctRock; type <= hctMForm; ++type) {
      const TBoringHachItem* item = WorkHachData.FindItem(type, code);
      if (!item) continue;
      for (const THachPattern& pattern : item->patterns) {
        if (!pattern.isRefer) continue;
        // A generic lambda cannot name itself, so it is passed along as its own argument to
        // recurse.
        if (pattern.refer == target || self(self, pattern.refer)) return true;
      }
    }
    return false;
  };
  return search(search, start);
}

QString THachEditWindowForm::ReferenceProblem(std::int32_t code) const {
  // Returns the message for a code that may not be referred to, or an empty text when it may. The
  // cheap tests come first and the searches through the set last.
  if (code == FWorkingCopy->code) return u"自分自身は参照できません"_s;
  if (FWorkingCopy->GetPatternCount() >= 2) {
    for (int i = 0; i < FWorkingCopy->GetPatternCount(); ++i) {
      // The current tab is the one whose reference is about to be replaced, so it does not count.
      if (i == PatternTab->currentIndex()) continue;
      const THachPattern& other = FWorkingCopy->GetPattern(i);
      if (!other.isRefer) continue;
      if (code == other.refer) return u"すでに別のタブで参照しています"_s;
      // Either way round the two tabs would draw one entry twice.
      if (HachRefersTo(code, other.refer) || HachRefersTo(other.refer, code))
        return u"すでに別のタブの参照元に存在しています"_s;
    }
  }
  bool found = false;
  for (std::int32_t type = hctRock; type <= hctMForm && !found; ++type) found = WorkHachData.FindItem(type, code);
  // One special code is accepted although it has no entry in the set; no references can start from
  // it, so the cycle test is not needed.
  if (!found) return code == kHachCodeArtificial ? QString() : u"参照したコードは見つかりません"_s;
  // Back to the entry under its code in the set, or under the code it is given here.
  if (HachRefersTo(FSourceEntry->code, code) ||
      (FWorkingCopy->code != FSourceEntry->code && HachRefersTo(FWorkingCopy->code, code)))
    return u"循環参照をしています"_s;
  return QString();
}

void THachEditWindowForm::RefOtherButtonClick() {
  if (!FWorkingCopy || !FSourceEntry) return;
  std::int32_t code = 0;
  // A cancelled selection leaves both the field and the pattern as they were.
  if (!SelectReferenceHach(*FWorkingCopy, FSourceEntry->code, code)) return;
  // The selector keeps cycles out but may offer what another tab already refers to.
  if (code != 0) {
    if (const QString problem = ReferenceProblem(code); !problem.isEmpty()) {
      ShowPlatformMessage(problem);
      return;
    }
  }
  ReferenceCodeEdit->setText(CodeText(code));
  if (THachPattern* pattern = CurrentPattern()) {
    // Code 0 gets this far without a check and leaves the reference open; ApplyButtonClick later
    // insists on a real one.
    pattern->isRefer = true;
    pattern->refer = code;
  }
  RecordStep();
  RedrawPreview();
}

void THachEditWindowForm::ReferenceCodeEditEnter() {
  FEntryText = ReferenceCodeEdit->text();
  FEnteredControl = ReferenceCodeEdit->objectName();
}

void THachEditWindowForm::ReferenceCodeEditExit() {
  if (!FWorkingCopy || !FSourceEntry) return;
  const QString text = ReferenceCodeEdit->text();
  if (text == FEntryText) return;
  if (!IsInt32Text(text)) {
    Refuse(ReferenceCodeEdit, u"数値以外は入力できません"_s);
    return;
  }
  const std::int32_t code = NumberOfText(text);
  // A typed code has not been through the selector, so the complete check runs here, including the
  // search for cycles.
  if (const QString problem = ReferenceProblem(code); !problem.isEmpty()) {
    Refuse(ReferenceCodeEdit, problem);
    return;
  }
  THachPattern* pattern = CurrentPattern();
  if (!pattern) return;
  pattern->refer = code;
  RecordStep();
  RedrawPreview();
}

bool THachEditWindowForm::NumKeyPress(QLineEdit* edit, QKeyEvent* event) {
  const int key = event->key();
  // Backspace carries a control character as its text, so it would be swallowed below without this
  // exception.
  if (key == Qt::Key_Backspace) return false;
  const QString text = event->text();
  // Keys without a character (arrows, Delete, Home) and the dialog's own keys pass.
  if (text.isEmpty() || key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Return ||
      key == Qt::Key_Enter || key == Qt::Key_Escape)
    return false;
  if (text.size() == 1) {
    const QChar c = text[0];
    if (c >= u'0' && c <= u'9') return false;
    if (c == u'-') {
      const int start = edit->hasSelectedText() ? static_cast<int>(edit->selectionStart()) : edit->cursorPosition();
      // True swallows the key, so a minus sign passes only at the very start. With a selection,
      // its start counts, because the typed character replaces the selected text: selecting all
      // and typing a minus works.
      return start != 0;
    }
  }
  // Only typed keys are filtered here. Pasted text is checked when the field is left.
  return true;
}

void THachEditWindowForm::NumEditEnter(QLineEdit* edit) {
  FEntryText = edit->text();
  FEnteredControl = edit->objectName();
}

// Writes a number field into the shown pattern, provided that it has changed, is a 32-bit number
// and, for the two steps, is large enough.
void THachEditWindowForm::NumEditExit(QLineEdit* edit) {
  if (!FWorkingCopy || edit->text() == FEntryText) return;
  if (!IsInt32Text(edit->text())) {
    Refuse(edit, u"数値以外は入力できません"_s);
    return;
  }
  const std::int32_t value = NumberOfText(edit->text());
  THachPattern* pattern = CurrentPattern();
  if (!pattern) return;
  // The bounded step differs from the value exactly when the value is not acceptable as a step. It
  // is refused instead of being changed silently.
  if ((edit == MoveXEdit || edit == MoveYEdit) && BoundedHachStep(value) != value) {
    Refuse(edit, u"移動量は0か、絶対値が"_s + QString::number(kHachMinStep) + u"以上の値です"_s);
    return;
  }
  if (edit == OffsetXEdit) pattern->offsetX = value;
  else if (edit == OffsetYEdit) pattern->offsetY = value;
  else if (edit == MoveXEdit) pattern->moveX = value;
  else if (edit == MoveYEdit) pattern->moveY = value;
  else if (edit == SlideValueEdit) pattern->slide = value;
  RedrawPreview();
  RecordStep();
}

// ---------------------------------------------------------------------------------------------
// The command grid

QString THachEditWindowForm::CellText(int row, int col) const {
  // A position outside the grid, such as the -1 of a grid without a current cell, and a cell
  // without an item both read as empty text.
  if (row < 0 || col < 0 || row >= CommandEditor->rowCount() || col >= CommandEditor->columnCount()) return QString();
  const QTableWidgetItem* item = CommandEditor->item(row, col);
  return item ? item->text() : QString();
}

void THachEditWindowForm::CommandEditorEnter() {
  FCellCol = CommandEditor->currentColumn();
  FCellRow = CommandEditor->currentRow();
  FEntryText = CellText(FCellRow, FCellCol);
  FEnteredControl = CommandEditor->objectName();
  CommandEditor->setAttribute(Qt::WA_InputMethodEnabled, false);
}

void THachEditWindowForm::CommandEditorSelectCell(int col, int row) {
  if (col == FCellCol && row == FCellRow) return;
  // The cell being left is committed first, while FEntryText still holds its old text. The row
  // test covers a remembered row that no longer exists.
  if (FCellCol >= 0 && FCellRow >= 0) {
    FErrorText.clear();
    if (FCellRow < CommandEditor->rowCount()) CommitCommandCell();
  }
  FEntryText = CellText(row, col);
  FEnteredControl = CommandEditor->objectName();
  FCellCol = col;
  FCellRow = row;
}

void THachEditWindowForm::CommandEditorExit() {
  FErrorText.clear();
  CommitCommandCell();
  // With no cell remembered, the next selection has nothing to commit a second time.
  FCellCol = -1;
  FCellRow = -1;
}

void THachEditWindowForm::CommitCommandCell() {
  // A changed cell leads to all commands of the pattern being read again from the grid. Callers
  // clear FErrorText beforehand, because a quiet parse failure leaves it alone and an old message
  // would be shown again.
  if (FCellCol < 0 || FCellRow < 0 || FCellRow >= CommandEditor->rowCount()) return;
  const QString text = CellText(FCellRow, FCellCol);
  if (text == FEntryText) return;
  if (FCellCol == 0) {
    ParseCommandName(text);  // an unknown word leaves the row out without a message
  } else {
    THachCommand command(hckNone);
    if (!ParseCommandRow(CellText(FCellRow, 0), text, command, FErrorText) && !FErrorText.isEmpty())
      ShowPlatformMessage(FErrorText);
  }
  RebuildPatternCommands();
  RecordStep();
  RedrawPreview();
}

void THachEditWindowForm::RebuildPatternCommands() {
  THachPattern* pattern = CurrentPattern();
  if (!pattern) return;
  pattern->ClearCommands();
  for (int row = 0; row < CommandEditor->rowCount(); ++row) {
    THachCommand command(hckNone);
    QString error;
    if (ParseCommandRow(CellText(row, 0), CellText(row, 1), command, error)) pattern->AddCommand(command);
  }
}

bool THachEditWindowForm::CommandEditorKey(QKeyEvent* event) {
  // Insert adds a row above the current one, Down on the last row appends one, and Ctrl+Delete
  // removes the current row. True means that the key was used and the grid does not see it.
  const Qt::KeyboardModifiers mods =
      event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  // The cell editor hands its text to the grid before rows come or go.
  auto closeEditor = [this] {
    QWidget* focused = QApplication::focusWidget();
    if (focused && focused != CommandEditor && CommandEditor->isAncestorOf(focused))
      CommandEditor->setFocus(Qt::OtherFocusReason);
  };
  if (event->key() == Qt::Key_Insert && mods == Qt::NoModifier) {
    closeEditor();
    // An empty grid has current row -1, which would be no valid place to insert.
    InsertCommandRow(std::max(CommandEditor->currentRow(), 0));
    return true;
  }
  // Holds for an empty grid as well, since -1 >= 0 - 1; Down then creates the first row.
  if (event->key() == Qt::Key_Down && mods == Qt::NoModifier &&
      CommandEditor->currentRow() >= CommandEditor->rowCount() - 1) {
    closeEditor();
    InsertCommandRow(CommandEditor->rowCount());
    return true;
  }
  if (event->key() == Qt::Key_Delete && mods == Qt::ControlModifier) {
    closeEditor();
    DeleteCommandRow();
    return true;
  }
  return false;
}

void THachEditWindowForm::InsertCommandRow(int row) {
  // The cell being left commits before the rows move under the remembered cell.
  FErrorText.clear();
  CommitCommandCell();
  // Suppresses the selection handler while the row is inserted. The remembered cell is therefore
  // set by hand below, with an empty text that matches the new cell.
  FFillingGrid = true;
  CommandEditor->insertRow(row);
  CommandEditor->setItem(row, 0, new QTableWidgetItem());
  CommandEditor->setItem(row, 1, new QTableWidgetItem());
  CommandEditor->setCurrentCell(row, 0);
  FFillingGrid = false;
  FCellCol = 0;
  FCellRow = row;
  FEntryText.clear();
}

void THachEditWindowForm::DeleteCommandRow() {
  const int row = CommandEditor->currentRow();
  if (row < 0) return;
  FErrorText.clear();
  // Committed before the removal, because the remembered row number may mean a different row
  // afterwards.
  CommitCommandCell();
  // The row leaves the pattern at the next commit of a changed cell.
  FFillingGrid = true;
  CommandEditor->removeRow(row);
  FFillingGrid = false;
  // Removing a row moves the current cell, so the position and its text are read again from the
  // grid.
  FCellCol = CommandEditor->currentColumn();
  FCellRow = CommandEditor->currentRow();
  FEntryText = CellText(FCellRow, FCellCol);
}

// ---------------------------------------------------------------------------------------------

bool EditHachItem(std::int32_t codeType, TBoringHachItem& entry) {
  // Runs one complete edit. True means that the user applied and the entry really changed; callers
  // use it to decide whether to mark the set as modified. Until StoreInto runs, the caller's entry
  // is untouched.
  THachEditWindowForm form(HachMainForm());
  form.Setup(codeType, &entry);
  const int result = ModalHook() ? ModalHook()(form) : form.exec();
  Q_UNUSED(result);
  if (!form.IsApplied()) return false;
  return form.StoreInto(entry);
}

THachEditModalHook SetHachEditModalHook(THachEditModalHook hook) {
  // Hands back the former hook, so that a caller can restore it afterwards.
  THachEditModalHook previous = std::move(ModalHook());
  ModalHook() = std::move(hook);
  return previous;
}

THachColorDialogHook SetHachColorDialogHook(THachColorDialogHook hook) {
  // Works as the modal hook above does, but for the colour dialog alone.
  THachColorDialogHook previous = std::move(ColorDialogHook());
  ColorDialogHook() = std::move(hook);
  return previous;
}
