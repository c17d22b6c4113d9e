/*
 * Runs the detailed settings window, which edits a working copy of a layout and previews accepted
 * changes on the main form. SetSetting copies the given layout into WorkSetting, OriginalSetting
 * and ConfirmedSetting, and SettingToForm fills the controls from WorkSetting. User input comes
 * back through the binding table, through EvaluateEdit for the text edits or through a handler of
 * its own, and ends in Changed, which shows WorkSetting on the main form. The confirm button moves
 * WorkSetting into ConfirmedSetting, the reset button returns to OriginalSetting, and closing
 * applies ConfirmedSetting. The flag Filling holds the handlers back while the program itself
 * writes to the controls; it stays on from SetSetting until the window is first shown. The free
 * functions at the end keep one window for the process and reach it through a guarded pointer.
 */
#include "Viewersettingwin.h"

#include "Basicdataobject.h"
#include "Boringlogdata.h"
#include "Cnlogviewermain.h"
#include "Logviewercoreimagemanager.h"
#include "Varenformposcontrol.h"
#include "Varennumutil.h"
#include "Viewersettinglinks.h"
#include "ZrColor.h"
#include "ZrColorDialog.h"
#include "ZrFileDialogs.h"
#include "ZrMessage.h"
#include "Zrerror.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <charconv>
#include <string>
#include <type_traits>

using namespace Qt::Literals::StringLiterals;

namespace {

// Captions and patterns alternate between the bars, so each caption needs its pattern right after
// it. The open and the save dialog share this text.
const QString kSettingFilter = u"柱状図設定(*.vblset)|*.vblset|すべてのファイル(*.*)|*.*"_s;

// The pointer is a QPointer, so it turns null by itself when the window is destroyed, whichever
// way that happens. Callers must test it before use.
QPointer<TViewerSettingWinForm>& OpenWindow() {
  static QPointer<TViewerSettingWinForm> window;
  return window;
}

// The placement of the window within this run (left, top and state; and its size).
varen::TFormPosControl& Placement() {
  // Created on first use and kept until the process ends, so a window opened later finds the place
  // of the one closed before it. ForgetSettingWindowPlacement puts a fresh object here.
  static varen::TFormPosControl placement;
  return placement;
}
QSize& PlacementSize() {
  // A default QSize is not valid. ShowSettingWindow tests that and keeps the constructor's size
  // until a window has been closed once.
  static QSize size;
  return size;
}

// A whole number of 32 bits: IsIntegerText, then the whole text read by from_chars. A text
// beyond 32 bits is no whole number here.
bool ReadWholeNumber(const QString& text, std::int32_t& value) {
  if (!IsIntegerText(text)) return false;
  std::string digits = text.trimmed().toStdString();
  // from_chars accepts neither blanks nor a leading plus sign, hence the trim above and this
  // erase: " +12 " is read as "12" and gives 12.
  if (!digits.empty() && digits.front() == '+') digits.erase(0, 1);
  const char* end = digits.data() + digits.size();
  std::int32_t read = 0;
  const auto [ptr, ec] = std::from_chars(digits.data(), end, read);
  // The ec test catches values beyond the range, such as 2147483648, and the ptr test catches text
  // left over after the digits. The caller's value is written only after both have passed.
  if (ec != std::errc() || ptr != end) return false;
  value = read;
  return true;
}

// An unreadable text and a typed def give the same result, so the caller picks a def that suits
// it: EvaluateEdit passes 0 for the scale, which its range check then refuses, and 50 for the omit
// value.
std::int32_t WholeNumberOr(const QString& text, std::int32_t def) {
  std::int32_t value = def;
  return ReadWholeNumber(text, value) ? value : def;
}

// A decimal text into a fixed-point value; false for a text that is no decimal number or does
// not fit.
bool ReadDecimal(const QString& text, TFixFloat& value) {
  // The value may already be written when this returns false, since the last test comes after
  // SetText. Callers therefore pass a local value and copy it into the layout only on success.
  if (!IsNumberText(text)) return false;
  try {
    value.SetText(text.trimmed());
  } catch (const EZrConvertError&) {
    return false;
  }
  return !value.IsNoValue();
}

// The places must be those the value is stored with: EvaluateEdit fills the band width and the
// circle size from a TFixFloat of 2 places, so they are shown with 2 here, and the elevation
// correction with 5.
QString FixText(int places, std::int32_t raw, int decimals) {
  return TFixFloat(static_cast<unsigned short>(places), raw).FormatDecimals(decimals);
}

// Makes both directions of a binding from one accessor, so reading and writing cannot drift to
// different fields. Values travel as 32-bit integers whatever the field's type is: a bool becomes
// 0 or 1, an enum its code.
template <typename F>
void FieldOf(TSettingBinding& row, F ref) {
  row.Get = [ref](const TLogViewerSettingData& s) {
    // The accessor takes a layout it may write to, so the const is cast away here. That holds as
    // long as the accessor merely hands out a reference and changes nothing.
    return static_cast<std::int32_t>(ref(const_cast<TLogViewerSettingData&>(s)));
  };
  row.Set = [ref](TLogViewerSettingData& s, std::int32_t v) {
    using T = std::remove_reference_t<decltype(ref(s))>;
    // A bool takes any non-zero value as true; other field types get the stored code by a cast,
    // with no check that an enum has such a member. The rows' Stored lists must therefore hold
    // valid codes.
    if constexpr (std::is_same_v<T, bool>)
      ref(s) = v != 0;
    else
      ref(s) = static_cast<T>(v);
  };
}

// The explicit reference return is essential: with a plain auto the lambda would return a copy,
// and there would be no field to assign to. For a colour the named field must itself be a
// std::int32_t, since TColorBinding takes a function returning a reference to one.
#define ZR_FIELD(path) [](TLogViewerSettingData& s) -> auto& { return s.path; }

// Checks the item of a set of radio buttons (none for -1) without a click.
void SelectRadio(const std::vector<QWidget*>& radios, int index) {
  // An exclusive group does not let its checked button be unchecked, so index -1 could not clear
  // the set without lifting the exclusivity first. The group is taken from the first radio, so the
  // radios passed must share one group.
  QButtonGroup* group = radios.empty() ? nullptr : static_cast<QRadioButton*>(radios.front())->group();
  if (group) group->setExclusive(false);
  for (int i = 0; i < static_cast<int>(radios.size()); ++i) {
    auto* radio = static_cast<QRadioButton*>(radios[i]);
    // Radio buttons with the same parent exclude one another even without a group, so this is
    // lifted for the change as well. setChecked emits no clicked signal, and the handlers here
    // listen to clicked, so selecting by program stores nothing.
    radio->setAutoExclusive(false);
    radio->setChecked(i == index);
    radio->setAutoExclusive(true);
  }
  if (group) group->setExclusive(true);
}

void SetLabelColor(QLabel* label, std::int32_t color) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, ZrColorToQColor(color));
  label->setPalette(palette);
}

// Builds a page top-down: groups nest, rows of label, control and unit.
class TPageBuilder {
 public:
  // The page itself is the lowest level of the stack. It must stay there until the destructor,
  // which still needs its layout.
  explicit TPageBuilder(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    layout->setSpacing(4);
    FStack.push_back({page, layout});
  }
  // The stretch takes up the free height below the last row and keeps the rows at the top. It has
  // to come last, which is why BuildPages gives each builder a block of its own.
  ~TPageBuilder() { FStack.front().Layout->addStretch(1); }
  // Whatever is added from here to the matching End goes into this box. Boxes may nest: a second
  // Group before the End makes a box inside the first, as for the test names on the laboratory
  // page.
  QGroupBox* Group(const QString& caption) {
    auto* box = new QGroupBox(caption, Parent());
    auto* layout = new QVBoxLayout(box);
    layout->setSpacing(2);
    Layout()->addWidget(box);
    FStack.push_back({box, layout});
    return box;
  }
  // Needs exactly one call per Group. One too many would remove the page's own level, and Parent
  // and Layout would read from an empty stack.
  void End() { FStack.pop_back(); }
  template <typename W>
  W* Add(W* widget, const QString& name) {
    // The object name equals the member name at the calls here, so a control can be found by it
    // with findChild. Adding to the layout also gives a parent to a widget made without one, such
    // as the legend list.
    widget->setObjectName(name);
    Layout()->addWidget(widget);
    return widget;
  }
  QCheckBox* Check(const QString& name, const QString& caption) { return Add(new QCheckBox(caption, Parent()), name); }
  QRadioButton* Radio(const QString& name, const QString& caption, int tag = -1) {
    auto* radio = Add(new QRadioButton(caption, Parent()), name);
    // The tag carries a code for handlers that look at the clicked button itself: log type, page
    // width and paper type. Radios in the binding table are told apart by their position in the
    // row instead.
    radio->setProperty("tag", tag);
    return radio;
  }
  QPushButton* Button(const QString& name, const QString& caption) {
    auto* button = new QPushButton(caption, Parent());
    button->setObjectName(name);
    // A button directly in the vertical layout would be stretched over the full width. The row
    // with a stretch behind it leaves the button at its natural width.
    auto* row = new QHBoxLayout;
    row->addWidget(button);
    row->addStretch(1);
    Layout()->addLayout(row);
    return button;
  }
  QLabel* Label(const QString& text) { return Add(new QLabel(text, Parent()), QString()); }
  TRadioGroupBox* RadioGroup(const QString& name, const QString& caption, const QStringList& items) {
    // The ids of the items are their positions, so the order of the captions must match the order
    // of the Stored values in BuildBindings.
    return Add(new TRadioGroupBox(caption, items, Parent()), name);
  }
  QComboBox* Combo(const QString& name, const QString& label, const QStringList& items) {
    auto* combo = new QComboBox(Parent());
    combo->setObjectName(name);
    combo->addItems(items);
    Row(label, combo, QString());
    return combo;
  }
  QLineEdit* Edit(const QString& name, const QString& label, const QString& unit, int width = 80) {
    auto* edit = new QLineEdit(Parent());
    edit->setObjectName(name);
    // A width of 0 or less leaves the edit to size itself.
    if (width > 0) edit->setFixedWidth(width);
    Row(label, edit, unit);
    return edit;
  }
  // An edit with its up-down beside it.
  QLineEdit* EditUpDown(const QString& name, const QString& upDownName, const QString& label, int min, int max,
                        QSpinBox** upDown) {
    // Only places the two controls side by side. Nothing ties their values together yet;
    // ConnectBindings does that, in one way for the hatch size and in another for the font sizes.
    auto* edit = new QLineEdit(Parent());
    edit->setObjectName(name);
    edit->setFixedWidth(40);
    auto* spin = new QSpinBox(Parent());
    spin->setObjectName(upDownName);
    spin->setRange(min, max);
    spin->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    // At 18 pixels the box has room for little more than its arrows; the number is read and typed
    // in the edit beside it.
    spin->setFixedWidth(18);
    auto* row = new QHBoxLayout;
    if (!label.isEmpty()) row->addWidget(new QLabel(label, Parent()));
    row->addWidget(edit);
    row->addWidget(spin);
    row->addStretch(1);
    Layout()->addLayout(row);
    *upDown = spin;
    return edit;
  }
  // A colour button with its label ("線の色 -"), the label in the colour.
  QPushButton* ColorRow(const QString& name, const QString& label, QLabel** colorLabel) {
    // Hands the label out through colorLabel so that the caller can tie it to the button and the
    // layout field. The label's text colour is what shows the chosen colour.
    auto* text = new QLabel(label, Parent());
    auto* button = new QPushButton(u"設定"_s, Parent());
    button->setObjectName(name);
    auto* row = new QHBoxLayout;
    row->addWidget(text);
    row->addWidget(button);
    row->addStretch(1);
    Layout()->addLayout(row);
    *colorLabel = text;
    return button;
  }
  QPushButton* ColorButtonRow(const QString& name, const QString& caption, const QString& label, QLabel** colorLabel) {
    QPushButton* button = ColorRow(name, label, colorLabel);
    button->setText(caption);
    return button;
  }

 private:
  struct TLevel {
    QWidget* Parent;
    QVBoxLayout* Layout;
  };
  // Both accessors give the innermost open level, so a control's parent and the layout it lands in
  // belong together.
  QWidget* Parent() const { return FStack.back().Parent; }
  QVBoxLayout* Layout() const { return FStack.back().Layout; }
  void Row(const QString& label, QWidget* control, const QString& unit) {
    auto* row = new QHBoxLayout;
    if (!label.isEmpty()) row->addWidget(new QLabel(label, Parent()));
    row->addWidget(control);
    if (!unit.isEmpty()) row->addWidget(new QLabel(unit, Parent()));
    row->addStretch(1);
    Layout()->addLayout(row);
  }
  std::vector<TLevel> FStack;
};

}  // namespace

// --- radio group ---

TRadioGroupBox::TRadioGroupBox(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), FGroup(new QButtonGroup(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(2);
  for (int i = 0; i < items.size(); ++i) {
    auto* radio = new QRadioButton(items.at(i), this);
    layout->addWidget(radio);
    // The id is the item's position. It is what Clicked delivers, what ItemIndex returns and what
    // StoreBinding uses to index the Stored values.
    FGroup->addButton(radio, i);
    FItems.push_back(radio);
  }
  // idClicked is emitted for clicks and not for setChecked, so SetItemIndex causes no Clicked
  // signal.
  connect(FGroup, &QButtonGroup::idClicked, this, &TRadioGroupBox::Clicked);
}

// Gives -1 when no item is checked, as checkedId does.
int TRadioGroupBox::ItemIndex() const { return FGroup->checkedId(); }

// Takes -1 or any other index outside the items to mean that none is checked. That needs the group
// non-exclusive for the moment, because an exclusive group holds on to its checked button.
void TRadioGroupBox::SetItemIndex(int index) {
  FGroup->setExclusive(false);
  for (int i = 0; i < Count(); ++i) FItems[i]->setChecked(i == index);
  FGroup->setExclusive(true);
}

QRadioButton* TRadioGroupBox::Item(int index) const {
  return index >= 0 && index < Count() ? FItems[index] : nullptr;
}

// --- construction ---

TViewerSettingWinForm::TViewerSettingWinForm(QWidget* owner) : QMainWindow(owner) {
  setObjectName(u"ViewerSettingWinForm"_s);
  setWindowTitle(u"詳細設定"_s);
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  // Closing deletes the window. Pointers from SettingWindow and GetSettingWindowLayout are void
  // from then on and should be fetched anew for each use.
  setAttribute(Qt::WA_DeleteOnClose);
  OpenSettingDialog.DefaultExt = u"vblset"_s;
  OpenSettingDialog.Filter = kSettingFilter;
  SaveSettingDialog.DefaultExt = u"vblset"_s;
  SaveSettingDialog.Filter = kSettingFilter;
  DelayEvaluation.SetOnEvaluate([this](QWidget* sender) { OnDelayEvaluate(sender); });
  // The order counts: BuildPages creates the controls and the colour list, BuildBindings stores
  // pointers to those controls, and ConnectBindings connects signals to finished rows.
  BuildMenu();
  BuildPages();
  BuildBindings();
  ConnectBindings();
  // BuildPageButtons breaks its rows for this same width of 374, so the two numbers have to change
  // together.
  resize(374, 709 + menuBar()->sizeHint().height());
}

TViewerSettingWinForm::~TViewerSettingWinForm() {
  // The evaluation callback holds this window's address, so a pending run must not outlive the
  // window.
  DelayEvaluation.Cancel();
  // After a normal close FormClose has already cleared the pointer, and a newer window may be
  // registered by now. The comparison leaves that one alone.
  if (OpenWindow() == this) OpenWindow() = nullptr;
}

void TViewerSettingWinForm::BuildMenu() {
  QMenu* file = menuBar()->addMenu(u"ファイル(&F)"_s);
  file->setObjectName(u"mFile"_s);
  // Takes a pointer to a member function without parameters; Qt drops the checked flag that
  // triggered carries.
  auto item = [this, file](const QString& name, const QString& caption, void (TViewerSettingWinForm::*handler)()) {
    QAction* action = file->addAction(caption);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, handler);
  };
  item(u"mfInitSetting"_s, u"設定を初期化(&N)"_s, &TViewerSettingWinForm::mfInitSettingClick);
  item(u"mfOpenSetting"_s, u"設定を読み込む(&L)"_s, &TViewerSettingWinForm::mfOpenSettingClick);
  item(u"mfSaveSetting"_s, u"設定の保存(&S)"_s, &TViewerSettingWinForm::mfSaveSettingClick);
  item(u"mfSaveAsSetting"_s, u"名前を付けて設定を保存(&A)"_s, &TViewerSettingWinForm::mfSaveAsSettingClick);
  file->addSeparator();
  item(u"mfClose"_s, u"閉じる(&C)"_s, &TViewerSettingWinForm::mfCloseClick);
}

// Creates the controls and sets the member pointers that the rest of the class uses without a null
// test, so it must run before anything touches a control. It also fills FColors as it goes.
void TViewerSettingWinForm::BuildPages() {
  auto* central = new QWidget(this);
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(4, 4, 4, 4);
  auto* commands = new QHBoxLayout;
  UpdateButton = new QPushButton(u"設定の確定"_s, central);
  UpdateButton->setObjectName(u"UpdateButton"_s);
  ResetButton = new QPushButton(u"元に戻す"_s, central);
  ResetButton->setObjectName(u"ResetButton"_s);
  UpdateButton->setEnabled(false);
  ResetButton->setEnabled(false);
  commands->addWidget(UpdateButton);
  commands->addStretch(1);
  commands->addWidget(ResetButton);
  column->addLayout(commands);
  SettingPageControl = new QTabWidget(central);
  SettingPageControl->setObjectName(u"SettingPageControl"_s);
  SettingPageControl->setUsesScrollButtons(true);
  // The pages fit the window, not the window the pages: a long caption is cut at the edge.
  SettingPageControl->setMinimumSize(1, 1);
  SettingPageControl->tabBar()->setExpanding(false);
  SettingPageControl->setDocumentMode(false);
  FPageButtons = new QWidget(central);
  FPageButtons->setObjectName(u"PageButtons"_s);
  column->addWidget(FPageButtons);
  column->addWidget(SettingPageControl, 1);
  setCentralWidget(central);

  // Returns the empty content widget, on which the TPageBuilder then installs its layout. On a
  // scrolling page the tab holds the scroll area and not the content; FormShow relies on that when
  // it finds the two scrolling pages by caption and casts them.
  auto page = [this](const QString& caption, bool scrolls) {
    auto* content = new QWidget;
    if (scrolls) {
      auto* scroll = new QScrollArea;
      scroll->setWidgetResizable(true);
      scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      scroll->setWidget(content);
      SettingPageControl->addTab(scroll, caption);
    } else {
      SettingPageControl->addTab(content, caption);
    }
    return content;
  };
  // Each ColorRow or ColorButtonRow overwrites this variable, and addColor reads it. The addColor
  // call must follow its row directly, or two buttons would end up with the same label.
  QLabel* colorLabel = nullptr;
  auto addColor = [this, &colorLabel](QPushButton* button, std::function<std::int32_t&(TLogViewerSettingData&)> field) {
    FColors.push_back({button, colorLabel, std::move(field)});
  };

  {  // "表示形式"
    // The block ends the builder's life, and its destructor closes the page with the stretch. The
    // pages below follow the same pattern.
    TPageBuilder b(page(u"表示形式"_s, false));
    // The heading of the 2015 types takes two lines.
    b.Group(QString());
    b.Label(u"ボーリング柱状図作成及びボーリングコア取扱い"_s);
    b.Label(u"・保管要領(案)・同解説(2015年版)"_s);
    // The tag is the log type's code. SettingToForm checks the radio whose tag equals log_type,
    // and LogTypeRadioClick hands the tag to SetLogType, so a new type needs a radio with its own
    // tag and a place in both lists of these radios.
    Rock2015Radio = b.Radio(u"Rock2015Radio"_s, u"岩盤ボーリング柱状図"_s, 8);
    Soil2015AllRadio = b.Radio(u"Soil2015AllRadio"_s, u"土質ボーリング柱状図(オールコア)"_s, 16);
    Soil2015SPTRadio = b.Radio(u"Soil2015SPTRadio"_s, u"土質ボーリング柱状図(標準貫入試験)"_s, 32);
    Slide2015AllRadio = b.Radio(u"Slide2015AllRadio"_s, u"地すべりボーリング柱状図(オールコア)"_s, 64);
    Slide2015SPTRadio = b.Radio(u"Slide2015SPTRadio"_s, u"地すべりボーリング柱状図(標準貫入試験)"_s, 128);
    b.End();
    b.Group(u"ボーリング柱状図作成要領(案) (旧JACIC)"_s);
    RockOldRadio = b.Radio(u"RockOldRadio"_s, u"岩盤ボーリング柱状図"_s, 1);
    SoilOldRadio = b.Radio(u"SoilOldRadio"_s, u"土質ボーリング柱状図"_s, 2);
    b.End();
    b.Group(u"地すべりボーリング柱状図作成要領(案)(土木研究所)"_s);
    SlideOldRadio = b.Radio(u"SlideOldRadio"_s, u"地すべりボーリング柱状図"_s, 4);
    b.End();
    ShowWidthButton = b.Button(u"ShowWidthButton"_s, u"表示項目と幅の設定"_s);
    // The item order is tied to the binding's Stored values, olEnglish first and olJapanese
    // second.
    OutputLanguageCombo = b.Combo(u"OutputLanguageCombo"_s, u"表示言語"_s, {u"English"_s, u"日本語"_s});
    EnglishStyleCheck = b.Check(u"EnglishStyleCheck"_s, u"標準の英語表記を用いる"_s);
  }
  {  // "ページ設定"
    TPageBuilder b(page(u"ページ設定"_s, false));
    b.Group(u"表示幅"_s);
    // PageWidthClick tests for the tag 210 and takes anything else as A3.
    Width210Radio = b.Radio(u"Width210Radio"_s, u"210mm(A4)"_s, 210);
    Width297Radio = b.Radio(u"Width297Radio"_s, u"297mm(A3)"_s, 297);
    b.End();
    b.Group(u"用紙の種類"_s);
    // The tags run opposite to the places in the binding row: roll paper has tag 1 and is item 0,
    // single sheets have tag 0 and are item 1. PageTypeClick translates between them.
    RolePaperRadio = b.Radio(u"RolePaperRadio"_s, u"ロール紙あるいはつなげ用"_s, 1);
    SinglePaperRadio = b.Radio(u"SinglePaperRadio"_s, u"単票紙"_s, 0);
    b.End();
    b.Group(u"縮尺"_s);
    ScaleEdit = b.Edit(u"ScaleEdit"_s, u"縮尺:  1/"_s, QString());
    b.End();
    b.Group(u"印刷下端深度"_s);
    // The margin and depth edits below keep their values whichever of these three is chosen:
    // EvaluateEdit stores them without looking at the mode.
    AutoBottomRadio = b.Radio(u"AutoBottomRadio"_s, u"自動で調整"_s);
    LogMarginBottomRadio = b.Radio(u"LogMarginBottomRadio"_s, u"下端の余白を指定する"_s);
    LogMarginBottomEdit = b.Edit(u"LogMarginBottomEdit"_s, u"余白 : "_s, u"mm"_s);
    BottomManualRadio = b.Radio(u"BottomManualRadio"_s, u"指定する"_s);
    BottomEdit = b.Edit(u"BottomEdit"_s, u"下端深度 : "_s, u"m"_s);
    b.End();
    b.Group(u"標尺の設定"_s);
    ShowBelowBottomCheck = b.Check(u"ShowBelowBottomCheck"_s, u"総削孔深度以下の深度を表示する"_s);
    b.End();
    b.Group(u"ページ番号"_s);
    ShowPageNoCheck = b.Check(u"ShowPageNoCheck"_s, u"ページ番号/総ページ数を表示"_s);
    b.End();
  }
  {  // "ヘッダー"
    TPageBuilder b(page(u"ヘッダー"_s, true));
    b.Group(u"タイトル"_s);
    UserTitleCheck = b.Check(u"UserTitleCheck"_s, u"タイトル名を設定する"_s);
    TitleEdit = b.Edit(u"TitleEdit"_s, u"タイトル"_s, QString(), 200);
    TitleEdit->setToolTip(u"タイトル名を入力します"_s);
    b.End();
    b.Group(u"調査目的・調査対象"_s);
    OtherIsBlankCheck = b.Check(u"OtherIsBlankCheck"_s, u"その他の場合は表示しない"_s);
    DamIsOnlyDamCheck = b.Check(u"DamIsOnlyDamCheck"_s, u"「ダム・溜池」は調査目的がダムの場合「ダム」と表示"_s);
    b.End();
    b.Group(u"測地系"_s);
    ShowGeodeticSystemCheck = b.Check(u"ShowGeodeticSystemCheck"_s, u"測地系を表示する"_s);
    ShowOnlyOldJapanCheck = b.Check(u"ShowOnlyOldJapanCheck"_s, u"日本測地系の場合のみ表示する"_s);
    b.End();
    b.Group(u"調査年月日"_s);
    GengoCheck = b.Check(u"GengoCheck"_s, u"調査年月日を元号表示する"_s);
    b.End();
    ChiefNameRadioGroup = b.RadioGroup(u"ChiefNameRadioGroup"_s, u"主任技師の名称表示"_s, {u"主任技師"_s, u"監理技術者"_s});
    AgentNameRadioGroup = b.RadioGroup(u"AgentNameRadioGroup"_s, u"現場代理人の名称表示"_s, {u"現場代理人"_s, u"担当技術者"_s});
    b.Group(u"基準標高"_s);
    TokyoPaleRadio = b.Radio(u"TokyoPaleRadio"_s, u"T.P."_s);
    ElevationUserRadio = b.Radio(u"ElevationUserRadio"_s, u"設定された高さを用いる(XMLではTPと同等)"_s);
    ElevationReferRadio = b.Radio(u"ElevationReferRadio"_s, u"他の標高基準を用いる"_s);
    ElevationReferEdit = b.Edit(u"ElevationReferEdit"_s, u"基準記号"_s, QString());
    ElevationCorrectEdit = b.Edit(u"ElevationCorrectEdit"_s, u"基準面のT.P標高"_s, u"m"_s);
    ShowElevationEqualCheck = b.Check(u"ShowElevationEqualCheck"_s, u"標高基準と標高の間に=を挟む"_s);
    ShowTPCheck = b.Check(u"ShowTPCheck"_s, u"T.P.以外の標高基準でT.P.も表示する"_s);
    b.End();
    b.Group(u"色づけ"_s);
    ColorModeCheck = b.Check(u"ColorModeCheck"_s, u"矢印を赤で表示する"_s);
    b.End();
    b.Group(u"整理番号"_s);
    ShowSelfNumberBoxCheck = b.Check(u"ShowSelfNumberBoxCheck"_s, u"整理番号欄を表示する"_s);
    b.End();
  }
  {  // "標高・深度"
    TPageBuilder b(page(u"標高・深度"_s, false));
    b.Group(u"標高・深度・層厚"_s);
    MinDepFontPointEdit = b.EditUpDown(u"MinDepFontPointEdit"_s, u"MinDepFontPointUpDown"_s, u"最小フォント(pt)"_s, 3,
                                       8, &MinDepFontPointUpDown);
    b.End();
    ShowSubDepthLineCheck = b.Check(u"ShowSubDepthLineCheck"_s, u"細層区分の下端線を表示する"_s);
    HideSubDepthLineOnSoilCheck = b.Check(u"HideSubDepthLineOnSoilCheck"_s, u"土質柱状図では細層区分の下端線を表示しない"_s);
    AllowDepthBottomDownCheck = b.Check(u"AllowDepthBottomDownCheck"_s, u"下線の上下飛び出しを許可する"_s);
    // Hidden, yet still created and bound, because BuildBindings and ShowBinding need the control.
    // The layout's value is kept and cannot be changed from this page.
    AllowDepthBottomDownCheck->hide();
  }
  {  // "柱状図"
    TPageBuilder b(page(u"柱状図"_s, false));
    b.Group(u"色づけの基準"_s);
    HachColorNoneRadio = b.Radio(u"HachColorNoneRadio"_s, u"色づけしない"_s, 0);
    HachColorRockFormRadio = b.Radio(u"HachColorRockFormRadio"_s, u"岩石・岩相ハッチの指定に従う"_s, 1);
    HachColorDivisionRadio = b.Radio(u"HachColorDivisionRadio"_s, u"地層岩体区分の指定に従う"_s, 2);
    // Hidden, so a layout holding its value 2 would seem to have no choice at all. An alias in the
    // binding shows such a layout as the first radio instead.
    HachColorDivisionRadio->hide();
    b.End();
    b.Group(u"テキストの表示"_s);
    BorTextNoneRadio = b.Radio(u"BorTextNoneRadio"_s, u"非表示"_s, 0);
    BorTextRockSoilRadio = b.Radio(u"BorTextRockSoilRadio"_s, u"岩石・岩相記号を表示"_s, 1);
    BorTextEngineerRadio = b.Radio(u"BorTextEngineerRadio"_s, u"地盤材料の工学的分類名を表示"_s, 2);
    BorTextDivisionRadio = b.Radio(u"BorTextDivisionRadio"_s, u"地層岩体区分を表示"_s, 3);
    b.End();
    b.Group(u"拡張修飾"_s);
    ExpandDecorectionNoRadio = b.Radio(u"ExpandDecorectionNoRadio"_s, u"しない"_s, 0);
    ExpandDecorectionYesRadio = b.Radio(u"ExpandDecorectionYesRadio"_s, u"する"_s, 1);
    b.End();
    WeatherLineTypeRadioGroup =
        b.RadioGroup(u"WeatherLineTypeRadioGroup"_s, u"風化の表示タイプ"_s, {u"タイプ1"_s, u"タイプ2"_s});
    AddTuffeciousByTuffClayCheck = b.Check(u"AddTuffeciousByTuffClayCheck"_s, u"凝灰質粘土は凝灰質の斜め線を付加する"_s);
    b.Group(u"ハッチの設定"_s);
    // The range 5 to 50 also decides which typed sizes count, since the edit's text reaches the
    // layout by way of the up-down's value.
    HachSizeBox = b.EditUpDown(u"HachSizeBox"_s, u"HachSizeUpDown"_s, u"ハッチサイズ"_s, 5, 50, &HachSizeUpDown);
    PriorityButton = b.Button(u"PriorityButton"_s, u"ハッチングの優先順位"_s);
    b.End();
  }
  {  // "細区分(硬軟等)"
    TPageBuilder b(page(u"細区分(硬軟等)"_s, false));
    b.Group(u"細層区分の境界線設定"_s);
    CombineVoidCellsCheck = b.Check(u"CombineVoidCellsCheck"_s, u"列中の空白層の間に線を入れない"_s);
    CombineSameCellsRadio = b.RadioGroup(u"CombineSameCellsRadio"_s, u"同名データのとりまとめ"_s,
                                         {u"しない"_s, u"同一層のみ"_s, u"全て"_s});
    b.End();
    b.Group(u"空白欄の表示"_s);
    VoidCellVoidRadio = b.Radio(u"VoidCellVoidRadio"_s, u"何も表示しない(空白)"_s);
    VoidCellHyphenRadio = b.Radio(u"VoidCellHyphenRadio"_s, u"'-'を表示する"_s);
    b.End();
    b.Group(u"岩級区分の設定"_s);
    // Not in the binding table. Whether it is checked follows from rock_class_mode, and
    // RockClassColorCheckClick works out the mode together with the two radios below.
    RockClassColorCheck = b.Check(u"RockClassColorCheck"_s, u"岩級区分を色分けする"_s);
    RockClassBandColorRadio = b.Radio(u"RockClassBandColorRadio"_s, u"下線の飛び出しを行わなわず、全体を塗りつぶす"_s);
    RockClassPartialColorRadio = b.Radio(u"RockClassPartialColorRadio"_s, u"色分け部分を右側に設けて、記事の下線は飛び出しする"_s);
    RockClassColorBandwidthEdit = b.Edit(u"RockClassColorBandwidthEdit"_s, u"色分け部分の幅"_s, u"mm"_s);
    RockClassColorSetupButton = b.Button(u"RockClassColorSetupButton"_s, u"色の設定"_s);
    ResetRockClassTableButton = b.Button(u"ResetRockClassTableButton"_s, u"判定表リセット"_s);
    for (const QString& note : {u"色分けの基準判定表は左端の柱状図の判定表を用います"_s, u"判定表が異なる柱状図を複数表示した場合"_s,
                                u"意図した結果にならない場合があることにご注意ください"_s})
      b.Label(note)->setStyleSheet(u"color: maroon;"_s);
    b.End();
    b.Group(u"柱状図様式とデータ様式が異なる場合の相対稠度の表示方法"_s);
    ConsistencyConvertAsTextsRadio = b.Radio(u"ConsistencyConvertAsTextsRadio"_s, u"表記を優先する"_s);
    ConsistencyConvertAsDataRadio = b.Radio(u"ConsistencyConvertAsDataRadio"_s, u"データ番号を優先する"_s);
    b.End();
  }
  {  // "コア採取率・最大コア長・RQD"
    TPageBuilder b(page(u"コア採取率・最大コア長・RQD"_s, false));
    b.Group(u"コア採取率"_s);
    ShowCoreAquisitionCheck = b.Check(u"ShowCoreAquisitionCheck"_s, u"表示する"_s);
    CoreAquisitionColorButton = b.ColorRow(u"CoreAquisitionColorButton"_s, u"線の色 -"_s, &colorLabel);
    addColor(CoreAquisitionColorButton, ZR_FIELD(core_and_rqd.core_aquisition_color));
    b.End();
    b.Group(u"最大コア長"_s);
    ShowMaxCoreLengthCheck = b.Check(u"ShowMaxCoreLengthCheck"_s, u"表示する"_s);
    MaxCoreLengthColorButton = b.ColorRow(u"MaxCoreLengthColorButton"_s, u"線の色 -"_s, &colorLabel);
    addColor(MaxCoreLengthColorButton, ZR_FIELD(core_and_rqd.max_core_length_color));
    b.End();
    b.Group(u"RQD"_s);
    ShowRQDCheck = b.Check(u"ShowRQDCheck"_s, u"表示する"_s);
    RQDColorButton = b.ColorRow(u"RQDColorButton"_s, u"線の色 -"_s, &colorLabel);
    addColor(RQDColorButton, ZR_FIELD(core_and_rqd.rqd_color));
    b.End();
    b.Group(u"その他"_s);
    CoreRQDGridColorButton = b.ColorRow(u"CoreRQDGridColorButton"_s, u"罫線の色 -"_s, &colorLabel);
    addColor(CoreRQDGridColorButton, ZR_FIELD(core_and_rqd.grid_color));
    Force1mCheck = b.Check(u"Force1mCheck"_s, u"深度範囲が1mを超える場合、強制的に範囲を1mとする"_s);
    b.End();
  }
  {  // "観察記事"
    TPageBuilder b(page(u"観察記事"_s, false));
    b.Group(u"観察記事の表示位置"_s);
    AlignTopRadio = b.Radio(u"AlignTopRadio"_s, u"上寄せ"_s, 0);
    AlignCenterRadio = b.Radio(u"AlignCenterRadio"_s, u"中央"_s, 1);
    b.End();
    b.Group(u"観察記事下線の描画方法"_s);
    CombinationLineRadio = b.Radio(u"CombinationLineRadio"_s, u"グループ化"_s, 0);
    StandaloneLineRadio = b.Radio(u"StandaloneLineRadio"_s, u"単独で高さ調整"_s, 1);
    b.End();
    b.Group(u"フォントサイズ"_s);
    UserArticleFontSizeCheck = b.Check(u"UserArticleFontSizeCheck"_s, u"フォントサイズを指定する"_s);
    // The limits given here are the ones FontSizeEditChange checks against; the default of 6 in
    // FontSizeFields has to lie within them.
    DefaultArticleFontSizeEdit = b.EditUpDown(u"DefaultArticleFontSizeEdit"_s, u"DefaultArticleFontSizeUpDown"_s,
                                              u"標準サイズ(pt)"_s, 3, 8, &DefaultArticleFontSizeUpDown);
    EnableArticleFontSizeCheck = b.Check(u"EnableArticleFontSizeCheck"_s, u"記事の密度に合わせてサイズを調整する"_s);
    MinArticleFontSizeEdit = b.EditUpDown(u"MinArticleFontSizeEdit"_s, u"MinArticleFontSizeUpDown"_s, u"最小サイズ(pt)"_s,
                                          3, 6, &MinArticleFontSizeUpDown);
    b.End();
    GeologicalAgeDependedCheck = b.Check(u"GeologicalAgeDependedCheck"_s, u"地質時代区分は観察記事右端に表示する"_s);
  }
  {  // "地下水位"
    TPageBuilder b(page(u"地下水位"_s, false));
    b.Group(u"水位の表示"_s);
    ShowAllWLRadio = b.Radio(u"ShowAllWLRadio"_s, u"全て表示"_s);
    ShowFirstWaterRadio = b.Radio(u"ShowFirstWaterRadio"_s, u"初期水位のみ表示"_s);
    ShowSelectedWLRadio = b.Radio(u"ShowSelectedWLRadio"_s, u"選択した水位を表示"_s);
    SelWLButton = b.Button(u"SelWLButton"_s, u"表示する水位の選択"_s);
    b.End();
    ShowDateCheck = b.Check(u"ShowDateCheck"_s, u"日付を表示"_s);
    ColoringCheck = b.Check(u"ColoringCheck"_s, u"水位を色分けする"_s);
  }
  {  // "標準貫入試験"
    TPageBuilder b(page(u"標準貫入試験"_s, true));
    b.Group(u"表示タイプ"_s);
    SPTTypeNormalRadio = b.Radio(u"SPTTypeNormalRadio"_s, u"要領標準"_s);
    SPTTypeForceOldRadio = b.Radio(u"SPTTypeForceOldRadio"_s, u"旧JACIC"_s);
    SPTTypeSimpleRadio = b.Radio(u"SPTTypeSimpleRadio"_s, u"簡易版"_s);
    UnitTypeRadioGroup = b.RadioGroup(u"UnitTypeRadioGroup"_s, u"簡易版表示単位設定"_s, {u"要領標準"_s, u"mm"_s, u"cm"_s});
    b.End();
    b.Group(u"試験範囲の表示"_s);
    SptDepthTextSizeRadios = b.RadioGroup(u"SptDepthTextSizeRadios"_s, u"深度文字の大きさ"_s,
                                          {u"標準"_s, u"小さい"_s, u"さらに小さい"_s});
    b.End();
    b.Group(u"グラフ設定"_s);
    MaxNValueRadios = b.RadioGroup(u"MaxNValueRadios"_s, u"N値右端"_s, {u"50"_s, u"60"_s});
    SixtyLineRadios = b.RadioGroup(u"SixtyLineRadios"_s, u"右端が60の場合のグラフ描画設定"_s,
                                   {u"すべてのデータは最大60回貫入の試験結果とする"_s, u"総打撃回数が50回のデータのみ最大50回のデータとする"_s,
                                    u"すべてのデータは最大50回貫入の試験結果とする"_s});
    // Nested in the graph box: the next End closes just this inner box, and the arrow radios after
    // it belong to the graph box again.
    b.Group(u"右端を越えるN値の扱い"_s);
    ConversionValueRadio = b.Radio(u"ConversionValueRadio"_s, u"換算N値の値とする"_s);
    ConversionFixRadio = b.Radio(u"ConversionFixRadio"_s, u"換算N値で線の位置を固定"_s);
    FixPitchEdit = b.Edit(u"FixPitchEdit"_s, u"固定の離れ幅"_s, u"mm"_s);
    LimitValueRadio = b.Radio(u"LimitValueRadio"_s, u"最大打撃回数(50か60)とする"_s);
    b.End();
    b.Label(u"矢印の表示"_s);
    HideArrowRadio = b.Radio(u"HideArrowRadio"_s, u"表示しない"_s);
    ArrowInsideRadio = b.Radio(u"ArrowInsideRadio"_s, u"内側"_s);
    ArrowOutsideRadio = b.Radio(u"ArrowOutsideRadio"_s, u"外側"_s);
    b.End();
    b.Group(u"グラフ上のN値表示"_s);
    // The nine captions stand for the stored values 0 to 8 in this order. Putting one in the
    // middle would change the meaning of saved layouts unless the Stored list follows.
    SPTGraphTextCombo = b.Combo(u"SPTGraphTextCombo"_s, u"表示内容"_s,
                                {u"表示しない"_s, u"換算N値を表示する"_s, u"N値を表示する"_s, u"100mm(10cm)毎の貫入量を表示する"_s,
                                 u"換算N値+100mm(10cm)毎の貫入量を表示する"_s, u"N値+100mm(10cm)毎の貫入量を表示する"_s,
                                 u"詳細貫入量を表示する"_s, u"換算N値+詳細貫入量を表示する"_s, u"N値+詳細貫入量を表示する"_s});
    b.Label(u"詳細貫入量表示設定"_s);
    OmitValueEdit = b.Edit(u"OmitValueEdit"_s, u"標準貫入量"_s, u"mm"_s);
    b.End();
    ShowNValueCheck = b.Check(u"ShowNValueCheck"_s, u"グラフ脇のN値欄を表示"_s);
    ShowSubGaugeCheck = b.Check(u"ShowSubGaugeCheck"_s, u"細かい升目を表示"_s);
    SelNColorButton = b.ColorButtonRow(u"SelNColorButton"_s, u"色の設定"_s, u"表示色  －"_s, &colorLabel);
    addColor(SelNColorButton, ZR_FIELD(graph_tests.spt.graph_setting.color));
    CircleSizeEdit = b.Edit(u"CircleSizeEdit"_s, u"点の半径"_s, u"mm"_s);
    SelectGridColorButton = b.ColorButtonRow(u"SelectGridColorButton"_s, u"色の設定"_s, u"罫線色  －"_s, &colorLabel);
    addColor(SelectGridColorButton, ZR_FIELD(graph_tests.spt.grid_color));
    ConversionCheck = b.Check(u"ConversionCheck"_s, u"換算N値を表示"_s);
    RoundConversionCheck = b.Check(u"RoundConversionCheck"_s, u"10未満の換算値は小数点1桁まで表示"_s);
    AlwaysShowDenominatorCheck = b.Check(u"AlwaysShowDenominatorCheck"_s, u"常に分母を表示"_s);
    ShowTimesCheck = b.Check(u"ShowTimesCheck"_s, u"100mm(10cm)毎の貫入量を表示"_s);
    ShowNoLengthCheck = b.Check(u"ShowNoLengthCheck"_s, u"N値に、貫入不能を表示する"_s);
    ShowSucideCheck = b.Check(u"ShowSucideCheck"_s, u"N値に、モンケン自沈・ハンマー自沈・ロッド自沈を表示する"_s);
    b.Label(u"(あらかじめ記事に記入が必要です)"_s);
    Show50TimesCheck = b.Check(u"Show50TimesCheck"_s, u"50回の貫入量を表示*"_s);
    ShowFreeCheck = b.Check(u"ShowFreeCheck"_s, u"自沈時の貫入量を表示*"_s);
    b.Label(u"*旧JACIC版では表示しません"_s);
  }
  {  // "ルジオン試験"
    TPageBuilder b(page(u"ルジオン試験"_s, false));
    b.Group(u"表示スタイル"_s);
    LugeonViewDefaultRadio = b.Radio(u"LugeonViewDefaultRadio"_s, u"要領書の通り"_s, 0);
    LugeonViewOriginal1Radio = b.Radio(u"LugeonViewOriginal1Radio"_s, u"拡張仕様"_s, 1);
    b.End();
    LugeonPcEmptyCheck = b.Check(u"LugeonPcEmptyCheck"_s, u"限界圧力(Pc)の無い場合、最大圧力(Pm)を表示"_s);
    b.Group(u"グラフの表示範囲"_s);
    LugeonRangeAsDataRadio = b.Radio(u"LugeonRangeAsDataRadio"_s, u"入力データに従う"_s);
    LugeonRangeAsDataMaxRadio = b.Radio(u"LugeonRangeAsDataMaxRadio"_s, u"全て同じ設定(入力データの最大値)"_s);
    LugeonRangeAsDefinedRadio = b.Radio(u"LugeonRangeAsDefinedRadio"_s, u"全て同じ設定(指定値)"_s);
    LugeonPMaxEdit = b.Edit(u"LugeonPMaxEdit"_s, u"有効圧力"_s, u"MPa"_s);
    LugeonQMaxEdit = b.Edit(u"LugeonQMaxEdit"_s, u"注入量"_s, u"l/min/m"_s);
    b.End();
  }
  {  // "地下水検層"
    TPageBuilder b(page(u"地下水検層"_s, false));
    b.Group(u"表示範囲"_s);
    MinOhmBox = b.Edit(u"MinOhmBox"_s, u"最小値 : "_s, u"Ω・cm"_s);
    MaxOhmBox = b.Edit(u"MaxOhmBox"_s, u"最大値 : "_s, u"Ω・cm"_s);
    b.End();
    b.Group(u"その他"_s);
    GroundwaterGridColorButton = b.ColorRow(u"GroundwaterGridColorButton"_s, u"罫線の色 -"_s, &colorLabel);
    addColor(GroundwaterGridColorButton, ZR_FIELD(graph_tests.groundwater.grid_color));
    b.End();
  }
  {  // "PS検層"
    TPageBuilder b(page(u"PS検層"_s, false));
    ShowPWaveCheck = b.Check(u"ShowPWaveCheck"_s, u"P波を表示"_s);
    SelPColorButton = b.ColorButtonRow(u"SelPColorButton"_s, u"色の設定"_s, u"P波表示色  －"_s, &colorLabel);
    addColor(SelPColorButton, ZR_FIELD(graph_tests.ps.p_color));
    ShowSWaveCheck = b.Check(u"ShowSWaveCheck"_s, u"S波を表示"_s);
    SelSColorButton = b.ColorButtonRow(u"SelSColorButton"_s, u"色の設定"_s, u"S波表示色  －"_s, &colorLabel);
    addColor(SelSColorButton, ZR_FIELD(graph_tests.ps.s_color));
    b.Group(u"速度表示範囲"_s);
    MinSpeedBox = b.Edit(u"MinSpeedBox"_s, u"最小値 : "_s, u"m/sec"_s);
    MaxSpeedBox = b.Edit(u"MaxSpeedBox"_s, u"最大値 : "_s, u"m/sec"_s);
    b.End();
    b.Group(u"その他"_s);
    PSGridColorButton = b.ColorRow(u"PSGridColorButton"_s, u"罫線の色 -"_s, &colorLabel);
    addColor(PSGridColorButton, ZR_FIELD(graph_tests.ps.grid_color));
    b.End();
  }
  {  // "原位置"
    TPageBuilder b(page(u"原位置"_s, false));
    b.Group(u"孔内載荷試験結果の表示"_s);
    PoreLoadingValueExpRadio = b.Radio(u"PoreLoadingValueExpRadio"_s, u"指数形式"_s);
    PoreLoadingValueFloatRadio = b.Radio(u"PoreLoadingValueFloatRadio"_s, u"実数形式"_s);
    b.End();
    b.Group(u"透水係数の表示単位"_s);
    PermeabilityUnitDefaultRadio = b.Radio(u"PermeabilityUnitDefaultRadio"_s, u"要領に従う"_s);
    PermeabilityUnitCMRadio = b.Radio(u"PermeabilityUnitCMRadio"_s, u"cm/sec"_s);
    PermeabilityUnitMRadio = b.Radio(u"PermeabilityUnitMRadio"_s, u"m/sec"_s);
    b.End();
    b.Group(u"原位置試験(グラフ)1の設定"_s);
    ShowTestInBlank1Check = b.Check(u"ShowTestInBlank1Check"_s, u"深度欄に試験結果を表示(原位置試験欄と同じ)"_s);
    b.End();
    b.Group(u"原位置試験(グラフ)の色"_s);
    SiteTestGraph1GridColorButton = b.ColorRow(u"SiteTestGraph1GridColorButton"_s, u"グラフ1罫線色"_s, &colorLabel);
    addColor(SiteTestGraph1GridColorButton, ZR_FIELD(graph_tests.blank1.grid_color));
    SiteTestGraph2GridColorButton = b.ColorRow(u"SiteTestGraph2GridColorButton"_s, u"グラフ2罫線色"_s, &colorLabel);
    addColor(SiteTestGraph2GridColorButton, ZR_FIELD(graph_tests.blank2.grid_color));
    b.End();
  }
  {  // "試料採取・室内試験"
    TPageBuilder b(page(u"試料採取・室内試験"_s, false));
    b.Group(u"試料採取"_s);
    SamplingSymbolButton = b.Button(u"SamplingSymbolButton"_s, u"試料採取方法の記号設定"_s);
    b.End();
    b.Group(u"室内試験"_s);
    b.Group(u"試験名の表示方法"_s);
    OriginalNameRadio = b.Radio(u"OriginalNameRadio"_s, u"試験名を表示する"_s, 0);
    ShortNameRadio = b.Radio(u"ShortNameRadio"_s, u"短縮名を表示する"_s, 1);
    ShortNameButton = b.Button(u"ShortNameButton"_s, u"短縮名の設定"_s);
    CombineNameRadio = b.Radio(u"CombineNameRadio"_s, u"グループ名を表示する"_s, 2);
    CombineNameButton = b.Button(u"CombineNameButton"_s, u"グループの設定"_s);
    b.End();
    ShowRangeCheck = b.Check(u"ShowRangeCheck"_s, u"上下端深度を表示する"_s);
    DoubleColumnCheck = b.Check(u"DoubleColumnCheck"_s, u"2列表示"_s);
    b.End();
  }
  {  // "削孔情報"
    TPageBuilder b(page(u"削孔情報"_s, false));
    b.Group(u"コアチューブ・ビット"_s);
    UseShortNameCheck = b.Check(u"UseShortNameCheck"_s, u"コアチューブ・ビットは略記号で表示"_s);
    AllowDrillingBottomDownCheck = b.Check(u"AllowDrillingBottomDownCheck"_s, u"下線の下への飛び出しを許可する"_s);
    AllowDrillingBottomDownCheck->hide();
    b.End();
    b.Group(u"給圧・送水圧の単位"_s);
    PressureUnitMPaRadio = b.Radio(u"PressureUnitMPaRadio"_s, u"MPa"_s);
    PressureUnitKPaRadio = b.Radio(u"PressureUnitKPaRadio"_s, u"kPa"_s);
    PressureKNRadio = b.Radio(u"PressureKNRadio"_s, u"kN/m2"_s);
    PressureUnitKgfRadio = b.Radio(u"PressureUnitKgfRadio"_s, u"kgf/cm2"_s);
    b.End();
  }
  {  // "凡例"
    TPageBuilder b(page(u"凡例"_s, false));
    ShowLegendCheck = b.Check(u"ShowLegendCheck"_s, u"凡例を表示"_s);
    LegendOtherCheck = b.Check(u"LegendOtherCheck"_s, u"凡例はページを替えて印刷"_s);
    b.Label(u"表示項目"_s);
    LegendShowList = b.Add(new QListWidget, u"LegendShowList"_s);
    // These lines stand here until the first fill: ShowLegendList clears the list and builds it
    // from the layout's items. Changing a caption or the order here therefore has no effect on a
    // filled window.
    for (const QString& caption :
         {u"地質・土質図模様"_s, u"　拡張分類"_s, u"断層・破砕帯"_s, u"相対稠度・相対密度"_s, u"硬軟区分判定表"_s, u"コア形状区分判定表"_s,
          u"割れ目の状態判定表"_s, u"風化の程度判定表"_s, u"変質の程度判定表"_s, u"破砕度判定表"_s, u"岩級区分判定表"_s, u"地下水位"_s,
          u"コアチューブ・ビット"_s, u"試料採取方法"_s, u"室内試験"_s, u"孔径孔壁保護の種類"_s, u"地下水検層"_s, u"保孔管"_s, u"計測機器"_s,
          u"孔壁保護"_s, u"削孔水"_s}) {
      auto* line = new QListWidgetItem(caption, LegendShowList);
      line->setFlags(line->flags() | Qt::ItemIsUserCheckable);
      line->setCheckState(Qt::Unchecked);
    }
    b.Label(u"注) チェックを入れても対応しない様式である場合や"_s);
    b.Label(u"データがない場合は表示されません"_s);
  }
  {  // "その他"
    TPageBuilder b(page(u"その他"_s, false));
    b.Group(u"コア写真の表示"_s);
    FitCoreImageColumnCheck = b.Check(u"FitCoreImageColumnCheck"_s, u"コア写真欄内にコア写真を納める"_s);
    b.End();
    b.Group(u"計測機器の設定"_s);
    MeasuringEquipmentSymbolButton = b.Button(u"MeasuringEquipmentSymbolButton"_s, u"計測機器の記号設定"_s);
    b.End();
  }
  // Comes last because it makes one button per tab and takes the caption from the tab.
  BuildPageButtons();
}

// The page control in the look of a multi-line row of buttons: the tab strip gives way to
// buttons in as many rows as the window's width needs.
void TViewerSettingWinForm::BuildPageButtons() {
  // Only the strip is hidden. The tab widget goes on holding the pages, their captions and the
  // current index.
  SettingPageControl->tabBar()->hide();
  // Without this a page's layout would force its minimum size on the page. Tabs whose widget has
  // no layout of its own are passed over.
  for (int i = 0; i < SettingPageControl->count(); ++i)
    if (QLayout* layout = SettingPageControl->widget(i)->layout()) layout->setSizeConstraint(QLayout::SetNoConstraint);
  auto* rows = new QVBoxLayout(FPageButtons);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(1);
  auto* group = new QButtonGroup(FPageButtons);
  // The rows are worked out once from the starting width and are not broken anew when the user
  // resizes the window.
  const int available = 374 - 12;
  QHBoxLayout* row = nullptr;
  int used = available;
  for (int i = 0; i < SettingPageControl->count(); ++i) {
    auto* button = new QToolButton(FPageButtons);
    button->setText(SettingPageControl->tabText(i));
    button->setCheckable(true);
    group->addButton(button, i);
    const int width = button->sizeHint().width();
    // With 362 pixels available and buttons 120 wide, used goes 0, 121, 242; the third still fits
    // because 242 + 120 is exactly 362, and the fourth opens a new row. The test for a null row
    // makes the first button open one in any case.
    if (!row || used + width > available) {
      row = new QHBoxLayout;
      row->setSpacing(1);
      rows->addLayout(row);
      used = 0;
      // The new row is already in the list, so the finished one is the last but one. Its stretch
      // can only be added now, after its last button; the final row gets its own after the loop.
      if (i > 0) static_cast<QHBoxLayout*>(rows->itemAt(rows->count() - 2)->layout())->addStretch(1);
    }
    row->addWidget(button);
    used += width + 1;
  }
  if (row) row->addStretch(1);
  group->button(0)->setChecked(true);
  // The two connections keep buttons and pages in step in both directions. They do not chase each
  // other, because setChecked emits no idClicked.
  connect(group, &QButtonGroup::idClicked, SettingPageControl, &QTabWidget::setCurrentIndex);
  connect(SettingPageControl, &QTabWidget::currentChanged, group, [group](int index) {
    if (QAbstractButton* button = group->button(index)) button->setChecked(true);
  });
}

// --- the binding table ---

void TViewerSettingWinForm::BuildBindings() {
  // A check row: Stored[0] is the value for unchecked and Stored[1] for checked, so {1, 0} makes
  // an inverted box. The fallback is the state shown when the field holds neither value, and after
  // runs once a new value has been stored.
  auto check = [this](QCheckBox* box, auto ref, std::vector<std::int32_t> stored = {0, 1}, int fallback = 1,
                      std::function<void()> after = {}) {
    TSettingBinding row;
    row.Kind = TSettingBinding::bkCheck;
    row.Controls = {box};
    FieldOf(row, ref);
    row.Stored = std::move(stored);
    row.Fallback = fallback;
    row.After = std::move(after);
    FBindings.push_back(std::move(row));
  };
  // A radio row: the control at position i stands for Stored[i], so both lists need the same
  // length and order. A fallback of -1 leaves every radio unchecked for an unlisted value, and an
  // alias sends a stored value to a chosen position.
  auto radios = [this](std::vector<QWidget*> controls, auto ref, std::vector<std::int32_t> stored, int fallback,
                       std::vector<std::pair<std::int32_t, int>> aliases = {}) {
    TSettingBinding row;
    row.Kind = TSettingBinding::bkRadios;
    row.Controls = std::move(controls);
    FieldOf(row, ref);
    row.Stored = std::move(stored);
    row.Fallback = fallback;
    row.Aliases = std::move(aliases);
    FBindings.push_back(std::move(row));
  };
  // A row for one control that has items of its own, a radio box or a combo; the item's index
  // picks the Stored value.
  auto group = [this](QWidget* control, TSettingBinding::TKind kind, auto ref, std::vector<std::int32_t> stored,
                      int fallback) {
    TSettingBinding row;
    row.Kind = kind;
    row.Controls = {control};
    FieldOf(row, ref);
    row.Stored = std::move(stored);
    row.Fallback = fallback;
    FBindings.push_back(std::move(row));
  };
  // Given as the after step to the SPT checks whose fields affect column widths. It runs before
  // Changed, so the preview already has the new widths.
  auto widths = [this] { WorkSetting.UpdateColumnWidths(); };
  const auto G = TSettingBinding::bkGroup;

  // "表示形式", "ページ設定"
  group(OutputLanguageCombo, TSettingBinding::bkCombo, ZR_FIELD(output_lang), {olEnglish, olJapanese}, 1);
  // Applies to the row just added, so it must stand directly behind it. Named keeps
  // ConnectBindings from connecting the click; the named handler calls StoreBinding itself.
  FBindings.back().Named = true;  // OutputLanguageComboChange
  // Inverted: checking the box stores 0 in english_style, and a layout with 0 shows it checked.
  check(EnglishStyleCheck, ZR_FIELD(english_style), {1, 0}, 1);
  radios({RolePaperRadio, SinglePaperRadio}, ZR_FIELD(page_type), {ptRole, ptSingle}, 0);
  FBindings.back().Named = true;  // PageTypeClick
  radios({AutoBottomRadio, LogMarginBottomRadio, BottomManualRadio}, ZR_FIELD(log_bottom),
         {lbAutomatic, lbUserMargin, lbFixDepth}, 0);
  check(ShowBelowBottomCheck, ZR_FIELD(show_below_bottom));
  check(ShowPageNoCheck, ZR_FIELD(page_no));
  // "ヘッダー"
  check(UserTitleCheck, ZR_FIELD(header.user_title));
  check(OtherIsBlankCheck, ZR_FIELD(header.other_is_blank));
  check(DamIsOnlyDamCheck, ZR_FIELD(header.dam_is_only_dam));
  check(ShowGeodeticSystemCheck, ZR_FIELD(header.show_geodetic_system));
  check(ShowOnlyOldJapanCheck, ZR_FIELD(header.show_only_old_japan));
  check(GengoCheck, ZR_FIELD(header.gengo));
  group(ChiefNameRadioGroup, G, ZR_FIELD(header.chief_name), {0, 1}, 0);
  group(AgentNameRadioGroup, G, ZR_FIELD(header.agent_name), {0, 1}, 0);
  // With the fallback -1 a value other than 0, 1 and 2 shows no choice, and no radio suggests a
  // reference the layout does not have.
  radios({TokyoPaleRadio, ElevationUserRadio, ElevationReferRadio}, ZR_FIELD(header.show_refer), {0, 1, 2}, -1);
  check(ShowElevationEqualCheck, ZR_FIELD(header.show_elv_equal));
  check(ShowTPCheck, ZR_FIELD(header.show_TP));
  check(ColorModeCheck, ZR_FIELD(header.color_mode));
  check(ShowSelfNumberBoxCheck, ZR_FIELD(header.show_self_number));
  // "標高・深度"
  check(ShowSubDepthLineCheck, ZR_FIELD(show_sub_depth_line));
  check(HideSubDepthLineOnSoilCheck, ZR_FIELD(hide_sub_depth_line_on_soil));
  check(AllowDepthBottomDownCheck, ZR_FIELD(allow_depth_bottom_down));
  // "柱状図"
  radios({HachColorNoneRadio, HachColorRockFormRadio, HachColorDivisionRadio}, ZR_FIELD(log.hach_color), {0, 1, 2}, -1,
         {{2, 0}});
  radios({BorTextNoneRadio, BorTextRockSoilRadio, BorTextEngineerRadio, BorTextDivisionRadio},
         ZR_FIELD(log.show_boring_log_text), {0, 1, 2, 3}, 0);
  radios({ExpandDecorectionNoRadio, ExpandDecorectionYesRadio}, ZR_FIELD(log.expand_decoration), {0, 1}, 1);
  group(WeatherLineTypeRadioGroup, G, ZR_FIELD(log.weather_line_type), {0, 1}, 0);
  check(AddTuffeciousByTuffClayCheck, ZR_FIELD(log.tuffecious_by_tuff_clay));
  // "細区分(硬軟等)"
  check(CombineVoidCellsCheck, ZR_FIELD(combine_void_cells));
  group(CombineSameCellsRadio, G, ZR_FIELD(combine_same_cells), {cscNone, cscLayer, cscAll}, 0);
  radios({VoidCellVoidRadio, VoidCellHyphenRadio}, ZR_FIELD(show_hyphen_void_cell), {0, 1}, 1);
  // The mode rcmNormal is missing here on purpose of the row's shape: the fallback 0 then shows
  // the first radio, while RockClassColorCheck tells whether colouring is on.
  radios({RockClassBandColorRadio, RockClassPartialColorRadio}, ZR_FIELD(rock_class_mode),
         {rcmBandColor, rcmPartialColor}, 0);
  radios({ConsistencyConvertAsTextsRadio, ConsistencyConvertAsDataRadio}, ZR_FIELD(consistency_convert_as_texts),
         {1, 0}, 0);
  // "コア採取率・最大コア長・RQD"
  check(ShowCoreAquisitionCheck, ZR_FIELD(core_and_rqd.show_core_aquisition));
  check(ShowMaxCoreLengthCheck, ZR_FIELD(core_and_rqd.show_max_core_length));
  check(ShowRQDCheck, ZR_FIELD(core_and_rqd.show_rqd));
  check(Force1mCheck, ZR_FIELD(core_and_rqd.force_1m));
  // "観察記事"
  radios({AlignTopRadio, AlignCenterRadio}, ZR_FIELD(observed_article_center), {0, 1}, 1);
  radios({CombinationLineRadio, StandaloneLineRadio}, ZR_FIELD(observed_article_indipended), {0, 1}, 1);
  check(UserArticleFontSizeCheck, ZR_FIELD(user_article_font_size));
  check(EnableArticleFontSizeCheck, ZR_FIELD(enable_article_font_size));
  // Inverted, since the caption says the opposite of the field: checked stores 0, and an unlisted
  // value shows as unchecked.
  check(GeologicalAgeDependedCheck, ZR_FIELD(geological_age_indipended), {1, 0}, 0);
  // "地下水位"
  check(ShowDateCheck, ZR_FIELD(water_level.show_date));
  check(ColoringCheck, ZR_FIELD(water_level.coloring));
  // "標準貫入試験"
  group(UnitTypeRadioGroup, G, ZR_FIELD(graph_tests.spt.unit_type), {0, 1, 2}, 0);
  group(SptDepthTextSizeRadios, G, ZR_FIELD(graph_tests.spt.depth_text_size), {0, 1, 2}, 0);
  // The field holds the graph's limit itself and not an index: the second item stores 60.
  group(MaxNValueRadios, G, ZR_FIELD(graph_tests.spt.max_n), {50, 60}, 0);
  group(SixtyLineRadios, G, ZR_FIELD(graph_tests.spt.graph_setting.sixty_line),
        {slMax60, slStrike50Is50, slMax50}, 0);
  radios({ConversionValueRadio, ConversionFixRadio, LimitValueRadio}, ZR_FIELD(graph_tests.spt.graph_setting.over_fifty),
         {ofNormal, ofFixed, ofLimit}, 0);
  radios({HideArrowRadio, ArrowInsideRadio, ArrowOutsideRadio}, ZR_FIELD(graph_tests.spt.graph_setting.arrow),
         {saNone, saInside, saOutside}, 1);
  group(SPTGraphTextCombo, TSettingBinding::bkCombo, ZR_FIELD(graph_tests.spt.line_text), {0, 1, 2, 3, 4, 5, 6, 7, 8},
        0);
  check(ShowNValueCheck, ZR_FIELD(graph_tests.spt.show_nvalue), {0, 1}, 1, widths);
  check(ShowSubGaugeCheck, ZR_FIELD(graph_tests.spt.show_sub_gauge));
  check(ConversionCheck, ZR_FIELD(graph_tests.spt.graph_setting.show_conversion));
  // Inverted: the caption offers the decimal place for values below 10, and checking it stores 0
  // in round_conversion.
  check(RoundConversionCheck, ZR_FIELD(graph_tests.spt.graph_setting.round_conversion), {1, 0}, 0);
  check(AlwaysShowDenominatorCheck, ZR_FIELD(graph_tests.spt.graph_setting.always_show_denominator));
  check(ShowTimesCheck, ZR_FIELD(graph_tests.spt.show_times), {0, 1}, 1, widths);
  check(ShowNoLengthCheck, ZR_FIELD(graph_tests.spt.graph_setting.show_no_length));
  check(ShowSucideCheck, ZR_FIELD(graph_tests.spt.graph_setting.show_sucide));
  check(Show50TimesCheck, ZR_FIELD(graph_tests.spt.show_fifty_times), {0, 1}, 1, widths);
  check(ShowFreeCheck, ZR_FIELD(graph_tests.spt.show_free_times), {0, 1}, 1, widths);
  // "ルジオン試験"
  radios({LugeonViewDefaultRadio, LugeonViewOriginal1Radio}, ZR_FIELD(graph_tests.lugeon.view_type),
         {lvtDefault, lvtOriginal1}, 0);
  // Not a yes-or-no field: unchecked stores lpeHyphen and checked stores lpePm.
  check(LugeonPcEmptyCheck, ZR_FIELD(graph_tests.lugeon.pc_empty), {lpeHyphen, lpePm}, 0);
  radios({LugeonRangeAsDataRadio, LugeonRangeAsDataMaxRadio, LugeonRangeAsDefinedRadio},
         ZR_FIELD(graph_tests.lugeon.graph_size), {lgsAuto, lgsAllMax, lgsDefined}, 0);
  // "PS検層"
  check(ShowPWaveCheck, ZR_FIELD(graph_tests.ps.show_p_wave));
  check(ShowSWaveCheck, ZR_FIELD(graph_tests.ps.show_s_wave));
  // "原位置"
  radios({PoreLoadingValueExpRadio, PoreLoadingValueFloatRadio}, ZR_FIELD(graph_tests.pore_loading_exp), {1, 0}, 0);
  radios({PermeabilityUnitDefaultRadio, PermeabilityUnitCMRadio, PermeabilityUnitMRadio},
         ZR_FIELD(graph_tests.permeability_unit), {puDefault, puCm, puM}, 0);
  check(ShowTestInBlank1Check, ZR_FIELD(graph_tests.show_tests_in_blank1));
  // "試料採取・室内試験"
  radios({OriginalNameRadio, ShortNameRadio, CombineNameRadio}, ZR_FIELD(laboratory_test.text_method), {0, 1, 2}, 0);
  check(ShowRangeCheck, ZR_FIELD(laboratory_test.show_range));
  check(DoubleColumnCheck, ZR_FIELD(laboratory_test.double_column));
  // "削孔情報"
  check(UseShortNameCheck, ZR_FIELD(drilling_info.use_short_name));
  check(AllowDrillingBottomDownCheck, ZR_FIELD(drilling_info.allow_bottom_down));
  radios({PressureUnitMPaRadio, PressureUnitKPaRadio, PressureKNRadio, PressureUnitKgfRadio},
         ZR_FIELD(drilling_info.drilling_unit), {duMPa, duKPa, duKN, duKgf}, 0);
  // "凡例", "その他"
  check(ShowLegendCheck, ZR_FIELD(legend_setting.show));
  check(LegendOtherCheck, ZR_FIELD(legend_setting.to_other_page));
  check(FitCoreImageColumnCheck, ZR_FIELD(fit_core_image_column_width));
}

// Must run once, after the last row has been added. The lambdas keep the address of their row
// inside FBindings, and a later push_back could move the rows and leave those addresses dangling.
void TViewerSettingWinForm::ConnectBindings() {
  // An explicit group defines what excludes what regardless of the boxes. The log types need it:
  // their eight radios are spread over three boxes, where Qt's exclusion by parent would allow one
  // choice per box.
  auto buttonGroup = [this](std::vector<QAbstractButton*> buttons) {
    auto* g = new QButtonGroup(this);
    for (QAbstractButton* b : buttons) g->addButton(b);
    return g;
  };
  for (TSettingBinding& row : FBindings) {
    const TSettingBinding* bound = &row;
    switch (row.Kind) {
      // The signal is clicked and not toggled, so that setChecked in ShowBinding does not store
      // the value it has just read.
      case TSettingBinding::bkCheck:
        connect(static_cast<QCheckBox*>(row.Controls[0]), &QCheckBox::clicked, this,
                [this, bound](bool checked) { StoreBinding(*bound, checked ? 1 : 0); });
        break;
      case TSettingBinding::bkRadios: {
        std::vector<QAbstractButton*> buttons;
        for (int i = 0; i < static_cast<int>(row.Controls.size()); ++i) {
          auto* radio = static_cast<QRadioButton*>(row.Controls[i]);
          // Named rows join the group as well, since their radios must still exclude one another;
          // only the click is left to the handler.
          buttons.push_back(radio);
          if (!row.Named)
            connect(radio, &QRadioButton::clicked, this, [this, bound, i] { StoreBinding(*bound, i); });
        }
        buttonGroup(buttons);
        break;
      }
      case TSettingBinding::bkGroup:
        connect(static_cast<TRadioGroupBox*>(row.Controls[0]), &TRadioGroupBox::Clicked, this,
                [this, bound](int index) { StoreBinding(*bound, index); });
        break;
      case TSettingBinding::bkCombo:
        // activated reports a choice by the user and stays silent on setCurrentIndex, so filling
        // the form stores nothing.
        if (!row.Named)
          connect(static_cast<QComboBox*>(row.Controls[0]), &QComboBox::activated, this,
                  [this, bound](int index) { StoreBinding(*bound, index); });
        break;
    }
  }
  // The named handlers.
  for (QRadioButton* paper : {RolePaperRadio, SinglePaperRadio})
    connect(paper, &QRadioButton::clicked, this, [this, paper] { PageTypeClick(paper); });
  connect(OutputLanguageCombo, &QComboBox::activated, this, &TViewerSettingWinForm::OutputLanguageComboChange);
  QButtonGroup* logTypes = buttonGroup({Rock2015Radio, Soil2015AllRadio, Soil2015SPTRadio, Slide2015AllRadio,
                                        Slide2015SPTRadio, RockOldRadio, SoilOldRadio, SlideOldRadio});
  connect(logTypes, &QButtonGroup::buttonClicked, this, &TViewerSettingWinForm::LogTypeRadioClick);
  QButtonGroup* widthsGroup = buttonGroup({Width210Radio, Width297Radio});
  connect(widthsGroup, &QButtonGroup::buttonClicked, this, &TViewerSettingWinForm::PageWidthClick);
  buttonGroup({ShowAllWLRadio, ShowFirstWaterRadio, ShowSelectedWLRadio});
  for (QRadioButton* radio : {ShowAllWLRadio, ShowFirstWaterRadio})
    connect(radio, &QRadioButton::clicked, this, [this, radio] { WaterLevelRadioClick(radio); });
  connect(ShowSelectedWLRadio, &QRadioButton::clicked, this, &TViewerSettingWinForm::ShowSelectedWLRadioClick);
  buttonGroup({SPTTypeNormalRadio, SPTTypeForceOldRadio, SPTTypeSimpleRadio});
  connect(SPTTypeNormalRadio, &QRadioButton::clicked, this, &TViewerSettingWinForm::SPTTypeNormalRadioClick);
  connect(SPTTypeForceOldRadio, &QRadioButton::clicked, this, &TViewerSettingWinForm::SPTTypeForceOldRadioClick);
  connect(SPTTypeSimpleRadio, &QRadioButton::clicked, this, &TViewerSettingWinForm::SPTTypeSimpleRadioClick);
  connect(RockClassColorCheck, &QCheckBox::clicked, this, &TViewerSettingWinForm::RockClassColorCheckClick);

  connect(UpdateButton, &QPushButton::clicked, this, &TViewerSettingWinForm::UpdateButtonClick);
  connect(ResetButton, &QPushButton::clicked, this, &TViewerSettingWinForm::ResetButtonClick);
  connect(ShowWidthButton, &QPushButton::clicked, this, &TViewerSettingWinForm::ShowWidthButtonClick);
  connect(PriorityButton, &QPushButton::clicked, this, &TViewerSettingWinForm::PriorityButtonClick);
  connect(RockClassColorSetupButton, &QPushButton::clicked, this, &TViewerSettingWinForm::RockClassColorSetupButtonClick);
  connect(ResetRockClassTableButton, &QPushButton::clicked, this, &TViewerSettingWinForm::ResetRockClassTableButtonClick);
  connect(SelWLButton, &QPushButton::clicked, this, &TViewerSettingWinForm::SelWLButtonClick);
  connect(SamplingSymbolButton, &QPushButton::clicked, this, &TViewerSettingWinForm::SamplingSymbolButtonClick);
  connect(MeasuringEquipmentSymbolButton, &QPushButton::clicked, this,
          &TViewerSettingWinForm::MeasuringEquipmentSymbolButtonClick);
  connect(ShortNameButton, &QPushButton::clicked, this, &TViewerSettingWinForm::ShortNameButtonClick);
  connect(CombineNameButton, &QPushButton::clicked, this, &TViewerSettingWinForm::CombineNameButtonClick);
  // The lambda keeps the button's pointer and not the row; ColorButtonClick looks the row up again
  // by it.
  for (const TColorBinding& color : FColors) {
    QPushButton* button = color.Button;
    connect(button, &QPushButton::clicked, this, [this, button] { ColorButtonClick(button); });
  }
  // Unlike clicked, itemChanged also fires when the program sets a check mark.
  // LegendShowListClickCheck therefore depends on Filling being on while the list is filled.
  connect(LegendShowList, &QListWidget::itemChanged, this,
          [this](QListWidgetItem* item) { LegendShowListClickCheck(LegendShowList->row(item)); });

  // The edits: the seventeen delayed ones, Enter and the float keys.
  for (QLineEdit* edit : {ScaleEdit, LogMarginBottomEdit, ElevationReferEdit, TitleEdit, LugeonPMaxEdit, LugeonQMaxEdit,
                          MinOhmBox, MaxOhmBox, MinSpeedBox, MaxSpeedBox})
    WatchEdit(edit, false, true);
  // These take decimals and get the stricter key filter; WatchEdit also enters them for the Enter
  // key.
  for (QLineEdit* edit : {BottomEdit, ElevationCorrectEdit, RockClassColorBandwidthEdit, CircleSizeEdit})
    WatchEdit(edit, true, true);
  for (QLineEdit* edit : {HachSizeBox, FixPitchEdit, OmitValueEdit, MinDepFontPointEdit, DefaultArticleFontSizeEdit,
                          MinArticleFontSizeEdit})
    WatchEdit(edit, false, false);
  FIntegerEdits = {ScaleEdit, LogMarginBottomEdit, HachSizeBox, FixPitchEdit, OmitValueEdit, LugeonPMaxEdit,
                   LugeonQMaxEdit, MinOhmBox, MaxOhmBox, MinSpeedBox, MaxSpeedBox, MinDepFontPointEdit,
                   DefaultArticleFontSizeEdit, MinArticleFontSizeEdit};
  // Edits evaluated a while after typing and again when the focus leaves. The three font size
  // edits are not among them; they act on each change of their text.
  FDelayedEdits = {ScaleEdit, LogMarginBottomEdit, BottomEdit, ElevationReferEdit, ElevationCorrectEdit, TitleEdit,
                   HachSizeBox, RockClassColorBandwidthEdit, FixPitchEdit, CircleSizeEdit, OmitValueEdit,
                   LugeonPMaxEdit, LugeonQMaxEdit, MinOhmBox, MaxOhmBox, MinSpeedBox, MaxSpeedBox};
  // textEdited comes from the user's typing and not from setText, so showing a layout starts no
  // evaluation.
  for (QLineEdit* edit : FDelayedEdits)
    connect(edit, &QLineEdit::textEdited, this, [this, edit] { EditChange(edit); });
  // The hatch size box and its up-down keep one value; the font sizes take every change.
  connect(HachSizeBox, &QLineEdit::textChanged, this, [this](const QString& text) {
    std::int32_t size = 0;
    // A size out of range leaves the up-down at the last good one. On the way to 35 the text "3"
    // is below 5 and changes nothing, then "35" moves the up-down to 35.
    if (ReadWholeNumber(text, size) && size >= HachSizeUpDown->minimum() && size <= HachSizeUpDown->maximum()) {
      // Without the blocker the new value would run HachSizeUpDownClick, which rewrites the text
      // the user is still typing.
      const QSignalBlocker block(HachSizeUpDown);
      HachSizeUpDown->setValue(size);
    }
  });
  connect(HachSizeUpDown, &QSpinBox::valueChanged, this, [this] { HachSizeUpDownClick(); });
  for (const TFontSizeField& font : FontSizeFields()) {
    // The lambdas copy this pointer because the array from FontSizeFields is a temporary and is
    // gone after the loop.
    QLineEdit* e = font.Edit;
    connect(font.UpDown, &QSpinBox::valueChanged, this, [e](int value) { e->setText(QString::number(value)); });
    // Arrow click, text, FontSizeEditChange is the one path by which a font size gets into the
    // layout. FontSizeEditChange blocks the up-down's signals, which keeps the path from turning
    // into a circle.
    connect(e, &QLineEdit::textChanged, this, [this, e] { FontSizeEditChange(e); });
  }
}

// Ties each edit to its up-down, its layout field and its default. The default, shown for a field
// without a value and used for unusable text, must lie inside the up-down's range. The pointers
// are read at the call, so the pages must exist.
std::array<TViewerSettingWinForm::TFontSizeField, 3> TViewerSettingWinForm::FontSizeFields() const {
  using S = TLogViewerSettingData;
  return {{{MinDepFontPointEdit, MinDepFontPointUpDown, &S::minimam_depth_font_point, 3},
           {DefaultArticleFontSizeEdit, DefaultArticleFontSizeUpDown, &S::default_article_font_point, 6},
           {MinArticleFontSizeEdit, MinArticleFontSizeUpDown, &S::minimam_article_font_point, 4}}};
}

void TViewerSettingWinForm::WatchEdit(QLineEdit* edit, bool floatKeys, bool enterKeys) {
  edit->installEventFilter(this);
  // The filter tries this list first, so an edit with float keys never reaches the digit filter.
  if (floatKeys) FFloatEdits.push_back(edit);
  if (enterKeys || floatKeys) FEnterEdits.push_back(edit);
}

// Adds to the edits what they lack: a final evaluation when the focus leaves, Enter as a step to
// the next control, and a filter on typed characters. Returning true swallows the event.
bool TViewerSettingWinForm::eventFilter(QObject* watched, QEvent* event) {
  auto* edit = qobject_cast<QLineEdit*>(watched);
  if (edit && event->type() == QEvent::FocusOut &&
      std::find(FDelayedEdits.begin(), FDelayedEdits.end(), edit) != FDelayedEdits.end()) {
    // The hatch size has no message for bad text; it takes the up-down's value instead. The focus
    // event itself is passed on afterwards, since the edit needs it too.
    if (edit == HachSizeBox)
      HachSizeBoxExit();
    else
      EvaluateEdit(edit, true);
  }
  if (edit && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    auto listed = [edit](const std::vector<QLineEdit*>& edits) {
      return std::find(edits.begin(), edits.end(), edit) != edits.end();
    };
    // The answer is final for these edits: swallowed, or handed on to the edit without the tests
    // below.
    if (listed(FFloatEdits)) return EditFloatKeyPress(key);
    if (listed(FEnterEdits) && EditKeyPress(key)) return true;
    // The number-only edits take digits and the editing keys.
    if (listed(FIntegerEdits)) {
      // Cursor keys carry no text and Backspace a character that cannot be printed, so both pass;
      // a letter or a sign is swallowed. Pasted text is not filtered here, so the evaluation still
      // has to check the whole text.
      const QString text = key->text();
      if (!text.isEmpty() && text.at(0).isPrint() && !(text.at(0) >= u'0' && text.at(0) <= u'9')) return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

// Moving the focus is enough to accept the input: the edit loses the focus, and eventFilter then
// evaluates it with messages.
bool TViewerSettingWinForm::EditKeyPress(QKeyEvent* key) {
  if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
  focusNextChild();
  return true;
}

bool TViewerSettingWinForm::EditFloatKeyPress(QKeyEvent* key) {
  if (EditKeyPress(key)) return true;
  const QString text = key->text();
  // Lets through Backspace, the point and the digits 0 to 9, and swallows any other key. A second
  // point is not caught here; ReadDecimal judges the text as a whole.
  const bool allowed = key->key() == Qt::Key_Backspace || text == u"."_s ||
                       (text.size() == 1 && text.at(0) >= u'0' && text.at(0) <= u'9');
  return !allowed;
}

// --- filling ---

void TViewerSettingWinForm::StoreBinding(const TSettingBinding& row, int item) {
  // The one way from a bound control into the layout. While the form is being filled, the controls
  // show the layout and must not write back to it.
  if (Filling) return;
  if (row.Kind == TSettingBinding::bkCheck) item = item ? 1 : 0;
  // Drops an index without a Stored value, such as the -1 of a combo with nothing selected.
  if (item < 0 || item >= static_cast<int>(row.Stored.size())) return;
  row.Set(WorkSetting, row.Stored[item]);
  // The after step comes before Changed so that the preview shows the layout complete, for
  // instance with its new column widths.
  if (row.After) row.After();
  Changed();
}

void TViewerSettingWinForm::ShowBinding(const TSettingBinding& row) {
  const std::int32_t value = row.Get(WorkSetting);
  if (row.Kind == TSettingBinding::bkCheck) {
    // Stored[1] is compared first. With Stored {1, 0} a field of 0 gives checked and 1 unchecked;
    // a 7 matches neither, and the fallback decides.
    const bool checked = value == row.Stored[1] ? true : value == row.Stored[0] ? false : row.Fallback != 0;
    static_cast<QCheckBox*>(row.Controls[0])->setChecked(checked);
    return;
  }
  int item = -1;
  for (int i = 0; i < static_cast<int>(row.Stored.size()) && item < 0; ++i)
    if (row.Stored[i] == value) item = i;
  // An alias wins even over a match found above: the hatch colour value 2 is found at position 2
  // and then shown at position 0. Only the display changes; the layout keeps its 2 until the user
  // clicks.
  for (const auto& [alias, shown] : row.Aliases)
    if (alias == value) item = shown;
  // Can still be -1, which clears the radios or the combo.
  if (item < 0) item = row.Fallback;
  switch (row.Kind) {
    case TSettingBinding::bkRadios: SelectRadio(row.Controls, item); break;
    case TSettingBinding::bkGroup: static_cast<TRadioGroupBox*>(row.Controls[0])->SetItemIndex(item); break;
    case TSettingBinding::bkCombo: static_cast<QComboBox*>(row.Controls[0])->setCurrentIndex(item); break;
    case TSettingBinding::bkCheck: break;
  }
}

// The pointer leads into FBindings and holds as long as no row is added. Controls outside the
// table, such as the edits, give null.
const TSettingBinding* TViewerSettingWinForm::BindingOf(const QWidget* control) const {
  for (const TSettingBinding& row : FBindings)
    for (const QWidget* c : row.Controls)
      if (c == control) return &row;
  return nullptr;
}

QLabel* TViewerSettingWinForm::ColorLabelOf(const QPushButton* button) const {
  for (const TColorBinding& color : FColors)
    if (color.Button == button) return color.Label;
  return nullptr;
}

// Compares the exact caption and returns the tab's own widget, which is the scroll area on a
// scrolling page.
QWidget* TViewerSettingWinForm::Page(const QString& caption) const {
  for (int i = 0; i < SettingPageControl->count(); ++i)
    if (SettingPageControl->tabText(i) == caption) return SettingPageControl->widget(i);
  return nullptr;
}

void TViewerSettingWinForm::SettingToForm() {
  // The former state is put back at the end and not simply set to false: SetSetting calls this
  // with Filling already on and needs it to stay on until the window is shown.
  const bool former = Filling;
  Filling = true;
  // Inverted graph ranges are mended before they are shown.
  TViewerGroundwaterSetting& groundwater = WorkSetting.graph_tests.groundwater;
  // Equal limits count as inverted too, since they leave no range to draw: 100 to 100 becomes 10
  // to 25000. The correction goes into WorkSetting without a call to Changed, so the confirm
  // button does not light up for it.
  if (groundwater.min_value >= groundwater.max_value) {
    groundwater.min_value = 10;
    groundwater.max_value = 25000;
  }
  TViewerPsSetting& ps = WorkSetting.graph_tests.ps;
  if (ps.min_value >= ps.max_value) {
    ps.min_value = 0;
    ps.max_value = 2000;
  }
  const std::vector<QWidget*> logTypes = {Rock2015Radio, Soil2015AllRadio, Soil2015SPTRadio, Slide2015AllRadio,
                                          Slide2015SPTRadio, RockOldRadio, SoilOldRadio, SlideOldRadio};
  // A code without a matching tag leaves -1, and no type is checked.
  int logType = -1;
  for (int i = 0; i < static_cast<int>(logTypes.size()); ++i)
    if (logTypes[i]->property("tag").toInt() == WorkSetting.log_type) logType = i;
  SelectRadio(logTypes, logType);
  // Any width other than pwA4 is shown as A3.
  SelectRadio({Width210Radio, Width297Radio}, WorkSetting.page_width == pwA4 ? 0 : 1);
  for (const TSettingBinding& row : FBindings) ShowBinding(row);
  RockClassColorCheck->setChecked(WorkSetting.rock_class_mode == rcmBandColor ||
                                  WorkSetting.rock_class_mode == rcmPartialColor);
  const TViewerLogFileSetting& files = WorkSetting.log_files;
  // Two flags make three choices, and the selected levels win: when both flags are set, the third
  // radio is shown.
  SelectRadio({ShowAllWLRadio, ShowFirstWaterRadio, ShowSelectedWLRadio},
              files.selected_water_level ? 2 : WorkSetting.water_level.show_only_first ? 1 : 0);
  const std::int32_t sptType = WorkSetting.graph_tests.spt.type;
  // Any type besides the old and the simple one shows as the standard type.
  SelectRadio({SPTTypeNormalRadio, SPTTypeForceOldRadio, SPTTypeSimpleRadio},
              sptType == sdtForceOld ? 1 : sptType == sdtSimple ? 2 : 0);
  ShowEdits();
  ShowColors();
  ShowLegendList();
  Filling = former;
}

// Expects Filling to be on, as it is inside SettingToForm: setting a font size text fires
// textChanged, and FontSizeEditChange would otherwise write to the layout and call Changed.
void TViewerSettingWinForm::ShowEdits() {
  const TLogViewerSettingData& s = WorkSetting;
  const TSPTGraphSetting& graph = s.graph_tests.spt.graph_setting;
  ScaleEdit->setText(QString::number(s.scale));
  LogMarginBottomEdit->setText(QString::number(s.margin_bottom));
  BottomEdit->setText(s.bottom.GetText());
  TitleEdit->setText(s.header.title);
  ElevationReferEdit->setText(s.header.elevation_refer);
  ElevationCorrectEdit->setText(FixText(5, s.header.elevation_correct, 4));
  HachSizeBox->setText(QString::number(s.log.hach_size));
  {
    // Without the blocker a differing value would run HachSizeUpDownClick and replace the text
    // just set. The up-down clamps to 5 to 50, while the edit shows the layout's number as it is.
    const QSignalBlocker block(HachSizeUpDown);
    HachSizeUpDown->setValue(s.log.hach_size);
  }
  RockClassColorBandwidthEdit->setText(FixText(2, s.rock_class_color_bandwidth, 2));
  // An unset pitch shows as an empty edit and not as the internal number that marks it.
  FixPitchEdit->setText(graph.fix_pitch == kNoValueInt ? QString() : QString::number(graph.fix_pitch));
  CircleSizeEdit->setText(FixText(2, graph.circle_size, 2));
  OmitValueEdit->setText(QString::number(graph.omit_value));
  LugeonPMaxEdit->setText(QString::number(s.graph_tests.lugeon.pressure_max_scale));
  LugeonQMaxEdit->setText(QString::number(s.graph_tests.lugeon.injection_max_scale));
  MinOhmBox->setText(QString::number(s.graph_tests.groundwater.min_value));
  MaxOhmBox->setText(QString::number(s.graph_tests.groundwater.max_value));
  MinSpeedBox->setText(QString::number(s.graph_tests.ps.min_value));
  MaxSpeedBox->setText(QString::number(s.graph_tests.ps.max_value));
  for (const TFontSizeField& font : FontSizeFields()) {
    const TFixFloat& points = s.*font.Field;
    // A field without a value shows its default, 6 for the article font, and stays unset in the
    // layout until the user changes it. A fraction is cut off in the display, so 5.5 points appear
    // as 5.
    const int value = points.IsNoValue() ? font.Default : points.GetIntPart();
    const QSignalBlocker block(font.UpDown);
    font.UpDown->setValue(value);
    font.Edit->setText(QString::number(value));
  }
}

void TViewerSettingWinForm::ShowColors() {
  for (const TColorBinding& color : FColors) SetLabelColor(color.Label, color.Field(WorkSetting));
}

void TViewerSettingWinForm::ShowLegendList() {
  // Rebuilt in the order of the layout's items, because LegendShowListClickCheck uses the list row
  // as the index into them. The check marks set below fire itemChanged, which Filling holds back.
  LegendShowList->clear();
  for (const TLegendItem& item : WorkSetting.legend_setting.items) {
    auto* line = new QListWidgetItem(item.caption, LegendShowList);
    line->setFlags(line->flags() | Qt::ItemIsUserCheckable);
    line->setCheckState(item.show ? Qt::Checked : Qt::Unchecked);
  }
}

// --- operations ---

void TViewerSettingWinForm::SetSetting(const TLogViewerSettingData& layout, TLogViewerCoreImageManager* link) {
  // The comparisons allow a caller to pass one of the three members itself: ResetButtonClick
  // passes OriginalSetting, which is then copied into the other two and left alone.
  if (&layout != &WorkSetting) WorkSetting = layout;
  if (&layout != &OriginalSetting) OriginalSetting = layout;
  if (&layout != &ConfirmedSetting) ConfirmedSetting = layout;
  // A null link means keep the present one, as the reset does. The window uses the link without
  // owning it.
  if (link) CoreImageLink = link;
  // Stays on when this returns. On opening, FormShow turns it off at the first show; a caller on a
  // window already shown must turn it off itself, or the controls would go on ignoring clicks.
  Filling = true;
  SettingToForm();
}

void TViewerSettingWinForm::SetLogType(int code) {
  // For a log type chosen outside this window. It does not report the type back with
  // CheckLogTypeOnMainForm, as the radio handler does, and it ignores codes that are no log type.
  if (!IsLogTypeCode(code)) return;
  WorkSetting.SetLogType(code, false);
  SettingToForm();
  // Before the first show Filling is still on, and the new type belongs to the opening state and
  // not to the user's changes.
  if (!Filling) Changed();
}

void TViewerSettingWinForm::SetPageWidth(int flag) {
  // Any flag but pwA3 becomes pwA4, so the layout never gets an unknown width from here.
  WorkSetting.SetPageWidth(flag == pwA3 ? pwA3 : pwA4);
  SettingToForm();
  if (!Filling) Changed();
}

// Called after a change to WorkSetting. The confirm button's enabled state doubles as the mark for
// unconfirmed changes, which FormCloseQuery reads. The main form only gets the layout to show;
// nothing counts as confirmed yet.
void TViewerSettingWinForm::Changed() {
  UpdateButton->setEnabled(true);
  ResetButton->setEnabled(true);
  ShowLayoutOnMainForm(&WorkSetting);
}

// --- the edits ---

void TViewerSettingWinForm::EditChange(QLineEdit* edit) { DelayEvaluation.Start(edit); }

// Runs while the user may still be typing, so the evaluation is a quiet one: a half-finished text
// is passed over without a message, and the loud check follows when the focus leaves.
void TViewerSettingWinForm::OnDelayEvaluate(QWidget* control) {
  if (control == HachSizeBox) {
    if (Filling) return;
    // Takes the up-down's value because it holds the last size within the range, whatever the text
    // says at the moment.
    WorkSetting.log.hach_size = HachSizeUpDown->value();
    Changed();
    return;
  }
  if (auto* edit = qobject_cast<QLineEdit*>(control)) EvaluateEdit(edit, false);
}

// Checks one edit's text and stores it if it is acceptable. Returns true for an accepted text even
// when the value was the same as before, and false when it was refused, while filling, or for an
// edit it does not know.
bool TViewerSettingWinForm::EvaluateEdit(QLineEdit* edit, bool loud) {
  if (Filling) return false;
  TLogViewerSettingData& s = WorkSetting;
  const QString text = edit->text();
  // Not accepted: in loud mode the message and the last valid value back in the edit.
  auto refuse = [this, edit, loud](const QString& message, const QString& former) {
    if (loud) {
      ShowPlatformMessage(message, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Information);
      // Putting the former text back is the program's own writing and must not count as input, so
      // Filling is on for it and then returns to its earlier state.
      const bool filling = Filling;
      Filling = true;
      edit->setText(former);
      Filling = filling;
    }
    return false;
  };
  auto store = [this](auto& field, const auto& value) {
    // Calls Changed for a real difference only. Otherwise just tabbing through the edits would
    // enable the confirm button, and the delayed and the final evaluation of one text would count
    // twice.
    if (!(field == value)) {
      field = value;
      Changed();
    }
    return true;
  };
  // The checked whole numbers: above 0, or 0 and above.
  auto whole = [&](std::int32_t& field, bool zeroAllowed) {
    // Unlike the edits that use WholeNumberOr, these refuse unreadable text with a message of its
    // own and do not fall back to a default. The field keeps its value on every refusal.
    std::int32_t value = 0;
    if (!ReadWholeNumber(text, value)) return refuse(u"数値ではありません"_s, QString::number(field));
    if (zeroAllowed && value < 0) return refuse(u"値が0未満です"_s, QString::number(field));
    if (!zeroAllowed && value <= 0) return refuse(u"値が0以下です"_s, QString::number(field));
    return store(field, value);
  };
  TSPTGraphSetting& graph = s.graph_tests.spt.graph_setting;
  if (edit == ScaleEdit) {
    // A scale of 0 divides by zero and a negative one turns the log over: only above 0.
    const std::int32_t value = WholeNumberOr(text, 0);
    if (value <= 0) return refuse(u"縮尺の値が異常です"_s, QString::number(s.scale));
    if (value > kLogViewerMaxScale)
      return refuse(u"値の範囲は1～"_s + QString::number(kLogViewerMaxScale) + u"です"_s, QString::number(s.scale));
    return store(s.scale, value);
  }
  if (edit == LogMarginBottomEdit) {
    // Here 0 is a valid margin, so an empty or unreadable text is accepted as no margin.
    const std::int32_t value = WholeNumberOr(text, 0);
    if (value < 0 || value > kLogViewerMaxMarginBottom)
      return refuse(u"値の範囲は0～"_s + QString::number(kLogViewerMaxMarginBottom) + u"です"_s,
                    QString::number(s.margin_bottom));
    return store(s.margin_bottom, value);
  }
  if (edit == BottomEdit) {
    TDepth depth;
    // The value goes into a local depth first, so that the layout's bottom is untouched when the
    // text is refused and can be shown again.
    if (!ReadDecimal(text, depth)) return refuse(u"数値ではありません"_s, s.bottom.GetText());
    if (depth.GetValue() <= 0) return refuse(u"値が0以下です"_s, s.bottom.GetText());
    return store(s.bottom, depth);
  }
  // Any text will do, an empty one included; the same holds for the title.
  if (edit == ElevationReferEdit) return store(s.header.elevation_refer, text);
  if (edit == ElevationCorrectEdit) {
    TMeter meter;
    if (!ReadDecimal(text, meter)) return refuse(u"数値ではありません"_s, FixText(5, s.header.elevation_correct, 4));
    // No range is checked, since a reference plane may lie below zero. The stored number is the
    // raw value, which FixText shows again with 5 places.
    return store(s.header.elevation_correct, meter.GetValue());
  }
  if (edit == TitleEdit) return store(s.header.title, text);
  if (edit == HachSizeBox) {
    // eventFilter and OnDelayEvaluate deal with this box before they get here; this branch gives
    // the same result to a direct call.
    HachSizeBoxExit();
    return true;
  }
  if (edit == RockClassColorBandwidthEdit) {
    TFixFloat width(2);
    if (!ReadDecimal(text, width)) return refuse(u"数値ではありません"_s, FixText(2, s.rock_class_color_bandwidth, 2));
    return store(s.rock_class_color_bandwidth, width.GetValue());
  }
  if (edit == FixPitchEdit) {
    // Unreadable text counts as 0. The range runs on both sides of zero, so the sign alone is no
    // reason to refuse.
    const std::int32_t value = WholeNumberOr(text, 0);
    if (!FixPitchInRange(value))
      return refuse(u"値の範囲は-"_s + QString::number(kSPTMaxFixPitch) + u"～"_s + QString::number(kSPTMaxFixPitch) +
                        u"です"_s,
                    QString::number(graph.fix_pitch));
    return store(graph.fix_pitch, value);
  }
  if (edit == CircleSizeEdit) {
    TFixFloat size(2);
    const QString former = FixText(2, graph.circle_size, 2);
    if (!ReadDecimal(text, size)) return refuse(u"数値ではありません"_s, former);
    if (size.GetValue() <= 0) return refuse(u"値が0以下です"_s, former);
    if (size.GetValue() > kSPTMaxCircleSize)
      return refuse(u"値の範囲は"_s + FixText(2, kSPTMinCircleSize, 2) + u"～"_s + FixText(2, kSPTMaxCircleSize, 2) +
                        u"です"_s,
                    former);
    // Once the user leaves the edit the accepted radius is written back with two decimals, so
    // "1.5" becomes "1.50". The quiet evaluation must not do this, as it would alter the text
    // under the cursor.
    if (loud) {
      const bool filling = Filling;
      Filling = true;
      edit->setText(size.FormatDecimals(2));
      Filling = filling;
    }
    return store(graph.circle_size, size.GetValue());
  }
  // Never refused: an empty or unreadable text stores 50.
  if (edit == OmitValueEdit) return store(graph.omit_value, WholeNumberOr(text, 50));
  if (edit == LugeonPMaxEdit) return whole(s.graph_tests.lugeon.pressure_max_scale, false);
  if (edit == LugeonQMaxEdit) return whole(s.graph_tests.lugeon.injection_max_scale, false);
  if (edit == MinOhmBox) return whole(s.graph_tests.groundwater.min_value, false);
  if (edit == MaxOhmBox) return whole(s.graph_tests.groundwater.max_value, false);
  // The lowest speed may be 0, as in the range SettingToForm falls back to; the other limits must
  // be above 0. Lower and upper limit are not compared here, because the user has to change them
  // one after the other; SettingToForm mends an inverted pair at the next fill.
  if (edit == MinSpeedBox) return whole(s.graph_tests.ps.min_value, true);
  if (edit == MaxSpeedBox) return whole(s.graph_tests.ps.max_value, false);
  return false;
}

// Stores the up-down's value and not the text, so a size out of range or an unreadable one never
// gets into the layout.
void TViewerSettingWinForm::HachSizeBoxExit() {
  if (Filling) return;
  WorkSetting.log.hach_size = HachSizeUpDown->value();
  Changed();
}

void TViewerSettingWinForm::HachSizeUpDownClick() {
  {
    // Filling covers just the text and must be back to its former state before HachSizeBoxExit,
    // which would otherwise return without storing.
    const bool filling = Filling;
    Filling = true;
    HachSizeBox->setText(QString::number(HachSizeUpDown->value()));
    Filling = filling;
  }
  HachSizeBoxExit();
}

void TViewerSettingWinForm::FontSizeEditChange(QLineEdit* edit) {
  if (Filling) return;
  for (const TFontSizeField& font : FontSizeFields()) {
    if (font.Edit != edit) continue;
    // Text that is no number or lies out of range stores the default: "9" in the standard size,
    // whose range is 3 to 8, gives 6. The edit keeps what was typed, so the user can go on
    // correcting it.
    std::int32_t points = WholeNumberOr(edit->text(), font.Default);
    if (points < font.UpDown->minimum() || points > font.UpDown->maximum()) points = font.Default;
    (WorkSetting.*font.Field).SetInt(points);
    {
      // The up-down's valueChanged would write its number into the edit and replace the text being
      // typed.
      const QSignalBlocker block(font.UpDown);
      font.UpDown->setValue(points);
    }
    Changed();
  }
}

// --- window ---

void TViewerSettingWinForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // A window that is hidden and shown again keeps its page, its scroll position and its state; the
  // preparation is for the first show only.
  if (!FShown) {
    FShown = true;
    FormShow();
  }
}

void TViewerSettingWinForm::FormShow() {
  SettingPageControl->setCurrentIndex(0);
  for (const QString& caption : {u"ヘッダー"_s, u"標準貫入試験"_s})
    if (auto* scroll = qobject_cast<QScrollArea*>(Page(caption))) scroll->verticalScrollBar()->setValue(0);
  // From here on the controls act on the layout. SetSetting turned the flag on, and no earlier
  // point would do, since changes before the first show are part of the filling.
  Filling = false;
}

bool TViewerSettingWinForm::FormCloseQuery() {
  // The question appears only with unconfirmed changes; otherwise the condition fails at its first
  // half.
  if (UpdateButton->isEnabled() &&
      ShowPlatformMessage(u"確定していない変更を廃棄して閉じますか?"_s, QString(), TZrMsgButtons::YesNo,
                          TZrMsgIcon::Question) != ZrMsgYes)
    return false;
  // Changed has been showing WorkSetting on the main form, so the confirmed layout must be applied
  // again to take discarded changes off it.
  ApplyLayoutToMainForm(ConfirmedSetting);
  return true;
}

// Saves place and size while the window still exists, for the next one in this run.
void TViewerSettingWinForm::FormClose() {
  Placement().Save(this);
  PlacementSize() = size();
  DelayEvaluation.Cancel();
  // Cleared at once, because a window with WA_DeleteOnClose can live on for a moment after
  // closing. Until then IsSettingWindowOpen would report it, and ShowSettingWindow would raise it
  // again.
  if (OpenWindow() == this) OpenWindow() = nullptr;
}

void TViewerSettingWinForm::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps the window open with its changes.
  if (!FormCloseQuery()) {
    event->ignore();
    return;
  }
  FormClose();
  event->accept();
}

void TViewerSettingWinForm::UpdateButtonClick() {
  ApplyLayoutToMainForm(WorkSetting);
  ConfirmedSetting = WorkSetting;
  // The reset button stays enabled: the layout from the opening is still in OriginalSetting, so
  // confirmed changes can be taken back as well.
  UpdateButton->setEnabled(false);
}

void TViewerSettingWinForm::ResetButtonClick() {
  // Returns to the layout last handed to SetSetting from outside, not to the last confirmed one.
  // The null keeps the present image link.
  SetSetting(OriginalSetting, nullptr);
  // SetSetting leaves the flag on, and FormShow will not run again for a window already shown.
  Filling = false;
  ApplyLayoutToMainForm(WorkSetting);
  // The reset counts as confirmed, so closing afterwards asks nothing and applies this same
  // layout.
  ConfirmedSetting = WorkSetting;
  ShowLayoutOnMainForm(&WorkSetting);
  UpdateButton->setEnabled(false);
  ResetButton->setEnabled(false);
}

void TViewerSettingWinForm::mfInitSettingClick() {
  // Affects WorkSetting alone until it is confirmed, so closing without confirming brings back the
  // former layout.
  if (ShowPlatformMessage(u"設定を初期化してもよろしいでしょうか?"_s, QString(), TZrMsgButtons::YesNo,
                          TZrMsgIcon::Question) != ZrMsgYes)
    return;
  WorkSetting.Initialize();
  SettingToForm();
  Changed();
}

void TViewerSettingWinForm::mfOpenSettingClick() {
  if (!OpenSettingDialog.Execute()) return;
  ClearErrors();  // the read records why and where it refuses the file
  // Reads straight into WorkSetting. After a success the layout is an unconfirmed change like any
  // other and can be discarded on closing.
  if (!WorkSetting.ReadJson(OpenSettingDialog.FileName)) {
    ShowPlatformMessage(WithFirstErrorReason(u"設定の読み込みに失敗しました"_s), QString(), TZrMsgButtons::Ok, TZrMsgIcon::Information);
    return;
  }
  SettingToForm();
  Changed();
}

void TViewerSettingWinForm::mfSaveSettingClick() {
  // The open dialog's FileName serves as the name of the current file, for opening and saving
  // alike. While it is empty there is nothing to overwrite, and the user is asked for a name.
  if (OpenSettingDialog.FileName.isEmpty()) {
    mfSaveAsSettingClick();
    return;
  }
  // Writes the layout as it stands in the window, including changes not yet confirmed.
  if (!WorkSetting.WriteJson(OpenSettingDialog.FileName))
    ShowPlatformMessage(u"設定の保存に失敗しました"_s, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Information);
}

void TViewerSettingWinForm::mfSaveAsSettingClick() {
  SaveSettingDialog.FileName = OpenSettingDialog.FileName;
  if (!SaveSettingDialog.Execute()) return;
  // Makes the new name the current one, so a later plain save goes to the same file without
  // asking.
  OpenSettingDialog.FileName = SaveSettingDialog.FileName;
  if (!WorkSetting.WriteJson(SaveSettingDialog.FileName))
    ShowPlatformMessage(u"設定の保存に失敗しました"_s, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Information);
}

// Goes through closeEvent, so the question about unconfirmed changes appears here too.
void TViewerSettingWinForm::mfCloseClick() { close(); }

// --- page handlers ---

void TViewerSettingWinForm::LogTypeRadioClick(QAbstractButton* sender) {
  if (Filling || !sender) return;
  const int code = sender->property("tag").toInt();
  WorkSetting.SetLogType(code, false);
  // Tells the main form of the new type, so that its own mark for the log type agrees with this
  // window.
  CheckLogTypeOnMainForm(code);
  SettingToForm();
  Changed();
}

void TViewerSettingWinForm::PageWidthClick(QAbstractButton* sender) {
  if (Filling || !sender) return;
  const int flag = sender->property("tag").toInt() == 210 ? pwA4 : pwA3;
  WorkSetting.SetPageWidth(flag);
  CheckPageWidthOnMainForm(flag);
  // Filled anew so that every control shows what the layout holds after the width has been set.
  SettingToForm();
  Changed();
}

// The paper buttons: roll paper (2) for a non-zero tag, else single sheets (1).
void TViewerSettingWinForm::PageTypeClick(QAbstractButton* sender) {
  const TSettingBinding* row = BindingOf(RolePaperRadio);
  if (!sender || !row) return;
  // A tag of 1 gives item 0, which stores ptRole; a tag of 0 gives item 1, which stores ptSingle.
  StoreBinding(*row, sender->property("tag").toInt() != 0 ? 0 : 1);
}

// The output language: English for the first item, Japanese for any other.
void TViewerSettingWinForm::OutputLanguageComboChange(int index) {
  const TSettingBinding* row = BindingOf(OutputLanguageCombo);
  if (!row) return;
  StoreBinding(*row, index > 0 ? 1 : 0);
}

void TViewerSettingWinForm::ShowWidthButtonClick() {
  int width = -1;
  if (CoreImageLink) {
    // A link that is already open is used as it is and left open, since it belongs to whoever
    // opened it.
    if (CoreImageLink->IsOpen()) {
      width = CoreImageColumnWidth(*CoreImageLink, WorkSetting.scale);
    } else {
      const bool opened = CoreImageLink->Open(GetCurrentBoringIndex());
      width = CoreImageColumnWidth(*CoreImageLink, WorkSetting.scale);
      // Closed again only if this method opened it, which leaves the link as it was found.
      if (opened) CoreImageLink->Close();
    }
  }
  RunColumnSettingDialog(this, WorkSetting, width);
  Changed();
}

void TViewerSettingWinForm::PriorityButtonClick() {
  // The dialog works on the layout's own list and answers whether something changed; the same
  // pattern serves the colour table, the symbols and the laboratory names.
  if (RunHatchPriorityDialog(this, WorkSetting.log.priority)) Changed();
}

void TViewerSettingWinForm::ColorButtonClick(QPushButton* button) {
  for (const TColorBinding& color : FColors) {
    if (color.Button != button) continue;
    std::int32_t& field = color.Field(WorkSetting);
    // The dialog gets a copy, so a cancel leaves the layout's colour alone. Choosing the same
    // colour again returns as well and marks nothing as changed.
    std::int32_t chosen = field;
    if (!ExecuteColorDialog(this, chosen) || chosen == field) return;
    field = chosen;
    SetLabelColor(color.Label, chosen);
    Changed();
    return;
  }
}

// Takes the first open document whose first rock class table has rows; null entries and empty
// tables are passed over. The result points into that document, so it must be used before the
// documents change and not be kept.
const TExtraTable* TViewerSettingWinForm::FindRockClassTable() const {
  const TBoringLogList* borings = GetOpenBorings();
  if (!borings) return nullptr;
  for (const auto& doc : *borings)
    if (doc && !doc->DataLists.RockClassTables.empty() && !doc->DataLists.RockClassTables.front().Rows.isEmpty())
      return &doc->DataLists.RockClassTables.front();
  return nullptr;
}

bool TViewerSettingWinForm::RebuildRockClassColors() {
  const TExtraTable* table = FindRockClassTable();
  // Without a table nothing is touched, and the caller learns of it from the false.
  if (!table) return false;
  WorkSetting.rock_class_color_setting.ResetFromTable(QList<TExtraTable>{*table});
  // Comes after the reset, which first has to create the items that the default colours are for.
  // Colours the user chose before are lost.
  WorkSetting.rock_class_color_setting.SetDefaultRockClassColors();
  return true;
}

void TViewerSettingWinForm::RockClassColorCheckClick() {
  if (Filling) return;
  if (RockClassColorCheck->isChecked()) {
    WorkSetting.rock_class_mode = RockClassBandColorRadio->isChecked() ? rcmBandColor : rcmPartialColor;
    // The colours are built only while the list is still empty, so switching the colouring off and
    // on again keeps the user's colours.
    if (WorkSetting.rock_class_color_setting.Items.isEmpty() && !RebuildRockClassColors()) return;
  } else {
    WorkSetting.rock_class_mode = rcmNormal;
    Filling = true;
    // With the colouring off the pair goes back to its first radio, the same one the binding's
    // fallback shows for rcmNormal.
    SelectRadio({RockClassBandColorRadio, RockClassPartialColorRadio}, 0);
    Filling = false;
  }
  Changed();
}

void TViewerSettingWinForm::RockClassColorSetupButtonClick() {
  if (RunTableColorDialog(this, WorkSetting.rock_class_color_setting)) Changed();
}

void TViewerSettingWinForm::ResetRockClassTableButtonClick() {
  if (ShowPlatformMessage(u"参照する判定表をリセットします"_s, QString(), TZrMsgButtons::OkCancel,
                          TZrMsgIcon::Question) != ZrMsgOk)
    return;
  if (!RebuildRockClassColors()) {
    ShowPlatformMessage(u"岩級区分判定表が見つかりません"_s, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Information);
    return;
  }
  Changed();
}

void TViewerSettingWinForm::WaterLevelRadioClick(QRadioButton* sender) {
  if (Filling) return;
  // Both flags are set at each click, so a former choice cannot linger: the first radio leaves
  // both false, and the others set one each.
  WorkSetting.water_level.show_only_first = sender == ShowFirstWaterRadio;
  WorkSetting.log_files.selected_water_level = sender == ShowSelectedWLRadio;
  if (sender == ShowSelectedWLRadio) RefreshWaterLevelsOnMainForm();
  Changed();
}

void TViewerSettingWinForm::ShowSelectedWLRadioClick() { WaterLevelRadioClick(ShowSelectedWLRadio); }

void TViewerSettingWinForm::SelWLButtonClick() {
  RefreshWaterLevelsOnMainForm();
  TViewerLogFileSetting& files = WorkSetting.log_files;
  // One list of readings per name. In preview mode there is a single list for the current log,
  // otherwise one for each file.
  std::vector<TDateWaterInfoList> lists;
  QStringList names;
  if (WorkSetting.preview_mode) {
    lists.push_back(files.current.water_levels);
    names << u"プレビュー"_s;
  } else {
    for (int i = 0; i < files.files.size(); ++i) {
      // A file without a copy of its readings still gets an empty list, so lists and names keep
      // the same length: with three files and two copies the third list is empty.
      lists.push_back(i < static_cast<int>(files.water_level_copies.size()) ? files.water_level_copies[i].water_levels
                                                                             : TDateWaterInfoList());
      names << files.files.at(i);
    }
  }
  // The dialog works on copies, so a cancel leaves the layout as it was.
  if (!RunSelectWaterLevelDialog(this, lists, names)) return;
  // Carries back just the Draw mark, which is the user's selection, and leaves the readings
  // themselves alone. Pairs are formed by position up to the shorter list.
  auto copyBack = [](const TDateWaterInfoList& from, TDateWaterInfoList& to) {
    for (std::size_t j = 0; j < from.size() && j < to.size(); ++j) to[j].Draw = from[j].Draw;
  };
  if (WorkSetting.preview_mode) {
    copyBack(lists.front(), files.current.water_levels);
  } else {
    // Stops at the shorter side, so the empty lists added for files without a copy are dropped.
    for (std::size_t i = 0; i < lists.size() && i < files.water_level_copies.size(); ++i)
      copyBack(lists[i], files.water_level_copies[i].water_levels);
  }
  Changed();
}

void TViewerSettingWinForm::SptTypeClick(std::int32_t type) {
  if (Filling) return;
  TGraphTestsSetting& tests = WorkSetting.graph_tests;
  // Charts combined with the Lugeon test or the PS logging go with the simple type only, so
  // changing to another type means giving up the combination.
  if (type != sdtSimple && (tests.combine_spt_lugeon || tests.combine_spt_ps)) {
    if (ShowPlatformMessage(u"複合図の設定を解除して標準貫入試験のみにしますか?"_s, QString(), TZrMsgButtons::YesNo,
                            TZrMsgIcon::Question) != ZrMsgYes) {
      Filling = true;
      // The click has already moved the radio, so a refusal moves it back to the simple type. The
      // layout has not been touched yet.
      SelectRadio({SPTTypeNormalRadio, SPTTypeForceOldRadio, SPTTypeSimpleRadio}, 2);
      Filling = false;
      return;
    }
    tests.combine_spt_lugeon = false;
    tests.combine_spt_ps = false;
    // With the combination gone the SPT chart must be shown by itself, or the column would have
    // nothing to show.
    tests.spt.show = true;
  }
  tests.spt.type = type;
  // Needs the new type in place, because the widths are worked out from the layout.
  WorkSetting.UpdateColumnWidths();
  {
    Filling = true;
    // Shown again from the layout once the type and the widths are set, so the box agrees with
    // what the layout now holds.
    ShowSubGaugeCheck->setChecked(tests.spt.show_sub_gauge);
    Filling = false;
  }
  Changed();
}

void TViewerSettingWinForm::SPTTypeNormalRadioClick() { SptTypeClick(sdtNormal); }
void TViewerSettingWinForm::SPTTypeForceOldRadioClick() { SptTypeClick(sdtForceOld); }
void TViewerSettingWinForm::SPTTypeSimpleRadioClick() { SptTypeClick(sdtSimple); }

void TViewerSettingWinForm::LegendShowListClickCheck(int index) {
  if (Filling) return;
  std::vector<TLegendItem>& items = WorkSetting.legend_setting.items;
  // The row comes from the list widget and the items from the layout, so the index is checked
  // against the items before it is used.
  if (index < 0 || index >= static_cast<int>(items.size())) return;
  items[index].show = LegendShowList->item(index)->checkState() == Qt::Checked;
  Changed();
}

void TViewerSettingWinForm::SamplingSymbolButtonClick() {
  if (RunSymbolSetDialog(this, WorkSetting.sampling.symbols, u"試料採取方法"_s, u"blspsym"_s)) Changed();
}

void TViewerSettingWinForm::MeasuringEquipmentSymbolButtonClick() {
  if (RunSymbolSetDialog(this, WorkSetting.measureing_equipment.symbols, u"計測機器"_s, u"blmesym"_s)) Changed();
}

void TViewerSettingWinForm::ShortNameButtonClick() {
  if (RunLaboShortTextsDialog(this, WorkSetting.laboratory_test.short_texts)) Changed();
}

void TViewerSettingWinForm::CombineNameButtonClick() {
  if (RunLaboCombineTextsDialog(this, WorkSetting.laboratory_test)) Changed();
}

// --- the one window ---

void ShowSettingWindow(const TLogViewerSettingData& layout, TLogViewerCoreImageManager* link, QWidget* owner) {
  // An open window is just brought to the front. The layout and link passed in are not taken over
  // then, so the user's unconfirmed changes survive.
  if (TViewerSettingWinForm* window = OpenWindow()) {
    window->show();
    window->raise();
    window->activateWindow();
    return;
  }
  auto* window = new TViewerSettingWinForm(owner);
  OpenWindow() = window;
  // Must come before show: the first show event runs FormShow, which turns Filling off and so ends
  // the filling begun here.
  window->SetSetting(layout, link);
  // Only after a window has been closed in this run are both a place and a size known; otherwise
  // the constructor's size stays.
  if (Placement().IsStored() && PlacementSize().isValid()) window->resize(PlacementSize());
  Placement().Restore(window, true, owner);
  window->show();
}

bool IsSettingWindowOpen() { return OpenWindow() != nullptr; }

void SetSettingWindowLogType(int code) {
  // Without an open window there is nothing to follow, and the call does nothing; the page width
  // below behaves the same.
  if (TViewerSettingWinForm* window = OpenWindow()) window->SetLogType(code);
}

void SetSettingWindowPageWidth(int flag) {
  if (TViewerSettingWinForm* window = OpenWindow()) window->SetPageWidth(flag);
}

// Gives the window's live WorkSetting, unconfirmed changes included, and null when no window is
// open. The pointer dies with the window, so callers should not keep it.
TLogViewerSettingData* GetSettingWindowLayout() {
  TViewerSettingWinForm* window = OpenWindow();
  return window ? &window->WorkSetting : nullptr;
}

TViewerSettingWinForm* SettingWindow() { return OpenWindow(); }

void ForgetSettingWindowPlacement() {
  // Forgets place and size together, so the next window opens at the size the constructor gives
  // it.
  Placement() = varen::TFormPosControl();
  PlacementSize() = QSize();
}
