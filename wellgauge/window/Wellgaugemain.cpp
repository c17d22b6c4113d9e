/*
 * Runs the main window of a groundwater-level chart editor. One setting object holds the list of
 * borehole files and the chart options, and one chart object draws the borehole of the current tab
 * from it. Opening files fills the parsed documents, which share their index with the tabs;
 * SettingsToControls copies the setting into the controls, while clicks, box exits and the typing
 * delay write values back and call Redraw. Redraw records a page and UpdateView shows that record
 * at the current zoom. Export and printing borrow the same chart object under another draw type,
 * after which Redraw sets it up for the screen again.
 */
#include "Wellgaugemain.h"

#include "Bedioreadfile.h"
#include "Boringhachstandard.h"
#include "Boringlogdata.h"
#include "Boringlogsettinglistmanager.h"
#include "GWAdditionalDataSheetFrm.h"
#include "Logfileopen.h"
#include "Logviewerprinter.h"
#include "Groundwaterlogsetting.h"
#include "AddBoringLogSettingDlg.h"
#include "Modaldlgutil.h"
#include "PrioritySelectDlg.h"
#include "SelectBoringLogSettingListDlg2.h"
#include "Varenmenutable.h"
#include "Varennumutil.h"
#include "Varenwaitcursor.h"
#include "ZrCategoryPanel.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrDrawPrinter.h"
#include "ZrDrawSxfIF.h"
#include "Zrconverterror.h"
#include "Zrerror.h"
#include "Zrexeca.h"
#include "Zrjson.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPaintEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <optional>
#include <charconv>

using namespace Qt::Literals::StringLiterals;

namespace wellgauge {

namespace {

const QString kCaption = u"水位観測"_s;
const QString kMsgNoFile = u"ファイルが存在しません"_s;
const QString kMsgNotLoadable = u"読み込み可能なファイル名を指定してください"_s;
// Begins with a particle, so it cannot stand alone: LoadHatchSetFile puts the file's name in front
// of it.
const QString kMsgReadFailed = u"の読み込みに失敗しました"_s;
const QString kMsgLoadFailedBadly = u"異常が発生しました。恐れ入りますが製品を終了させ、もう一度起動してください"_s;
const QString kMsgLoadPrevious = u"前回のファイルを読み込みますか?"_s;
const QString kMsgResetSetting = u"標準設定に戻します"_s;
const QString kMsgResetHach = u"標準ハッチセットに変更しますか?"_s;
const QString kMsgStandardHachFailed = u"標準ハッチの読み込みに失敗しました"_s;
// ShowModePanels puts this name or the next one into the first status panel, so the user can tell
// which of the two modes is on.
const QString kSimpleModeName = u"簡易出力版"_s;
const QString kExpandModeName = u"CAD出力詳細版"_s;
const QString kSampleTab = u"見本"_s;
const QString kFailedTab = u"失敗"_s;
const QString kMissingTabMark = u"(ファイルなし)"_s;
const QString kSampleFile = u"GWLog_dummy.xml"_s;
const QString kManual = u"ZV水位観測図編集 マニュアル.pdf"_s;
const QString kSettingCaption = u"地下水観測図"_s;
const QString kMsgDiscardSetting = u"現在の設定を廃棄して、設定ファイルを読み込みます"_s;
const QString kMsgSettingReadFailed = u"設定の読み込みに失敗しました"_s;
const QString kMsgNotNumber = u"数値ではありません"_s;
const QString kMsgNotPositive = u"値が0以下です"_s;
const QString kMsgAngleRange = u"値の範囲は0～180です"_s;
const QString kMsgSubdecimalRange = u"値の設定範囲は0～4です"_s;
const QString kMsgUpperDepth = u"上端は0m以下である必要があります"_s;
const QString kMsgLowerDepth = u"下端は0mより大きい深度である必要があります"_s;

// Milliseconds that must have passed since the last wheel step that took effect before Ctrl+wheel
// zooms again. After a step at 1000, an event at 1150 is dropped and one at 1200 zooms. Plain
// scrolling is not held back, but it does restart the pause.
constexpr std::uint32_t kWheelInterval = 200;
// FormResize puts the page buttons 5 pixels below the top of the chart area, with their left edge
// 65 pixels in from the window's right edge. The panel is 25 pixels wide, so 40 pixels stay free
// to its right.
constexpr int kPageButtonsTop = 5;
constexpr int kPageButtonsRight = 65;

// The part after the last dot, without the dot and in lower case, so a comparison ignores how the
// extension was typed: "Site.A.VBGWSET" gives "vbgwset". A name without a dot gives an empty text.
QString LowerSuffix(const QString& path) { return QFileInfo(path).suffix().toLower(); }

// The extension alone decides; the contents are not looked at. OpenFiles and DropFiles both ask
// this about the first name and must get the same answer, because OpenFiles has already loaded and
// redrawn a setting file by the time DropFiles decides what is left to do.
bool IsSettingFile(const QString& path) { return LowerSuffix(path) == u"vbgwset"_s; }

// A scaled value (1 = 0.00001 m) or millimetres x 100 as metres with two decimals.
QString MetreText(std::int32_t scaled) { return TMeter(scaled).FormatDecimals(2); }

// Millimetres of depth as metres with two decimals (1000 is "1.00").
QString MillimetreText(std::int32_t millimetres) {
  // The meter type does the conversion, so the factor between its scaled units and millimetres is
  // not repeated here. 1500 mm becomes 1.5 m and reads "1.50"; with two decimals the last digit of
  // a value such as 1234 mm is not shown.
  TMeter meter;
  meter.SetMillimetres(millimetres);
  return meter.FormatDecimals(2);
}

// A paper length in 0.01 mm as millimetres with two decimals (2000 is "20.00").
QString HundredthsText(std::int32_t value) { return TFixFloat(2, value).FormatDecimals(2); }

// The whole text as a 32-bit integer; false for a lone sign or too many digits.
bool ToInt32(const QString& text, std::int32_t& value) {
  const std::string digits = text.trimmed().toStdString();
  const char* first = digits.c_str();
  // std::from_chars reads a leading minus but refuses a leading plus, so the plus is stepped over
  // by hand.
  if (!digits.empty() && digits.front() == '+') ++first;
  const char* last = digits.c_str() + digits.size();
  const auto [end, error] = std::from_chars(first, last, value);
  // All three tests are needed. An overflow sets the error code, "12a" stops before the end, and a
  // lone "+" leaves nothing to read. For "12a" the value has already become 12 although the answer
  // is false, so a caller must not use the value after a false.
  return error == std::errc() && end == last && first != last;
}

// The up-down of the hatch size: reports the user's steps (arrows, keys, wheel), not the
// values set from the setting.
class TGWUpDown : public QSpinBox {
 public:
  using QSpinBox::QSpinBox;
  // Called once the step has been made, so a handler that reads value() gets the new number. It
  // may be empty.
  std::function<void()> OnStep;
  void stepBy(int steps) override {
    // The arrows, the up and down keys and the wheel come through this virtual method, while
    // setValue does not. That is why filling the box from the setting does not call OnStep.
    QSpinBox::stepBy(steps);
    if (OnStep) OnStep();
  }
};

using varen::TWaitCursor;

// The resolution set for the whole program; 0 means none is set and ScreenDpi goes on to ask the
// screen. A static inside a function is made at its first use, so it does not depend on the order
// in which the statics of different source files start.
double& FixedScreenDpi() {
  static double dpi = 0;
  return dpi;
}

// The form's constructor passes this clock to its typing delay, so a clock of one's own has to be
// set before the window is made.
varen::TDelayEvaluation::TClock& DelayClock() {
  static varen::TDelayEvaluation::TClock clock;
  return clock;
}

// Looked up again at each wheel event, so it can be replaced while a window is open. While it is
// empty the system clock is used.
std::function<std::uint32_t()>& WheelTick() {
  static std::function<std::uint32_t()> tick;
  return tick;
}

// The time of the last wheel step, one for the whole program.
std::uint32_t& LastWheelStep() {
  // 0 stands for no step yet, so the first wheel event is not held back by the pause, whatever a
  // normally running counter shows.
  static std::uint32_t last = 0;
  return last;
}

std::uint32_t ReadWheelTick() {
  if (WheelTick()) return WheelTick()();
  // The cast keeps the low 32 bits of the millisecond count, so the value starts again from 0
  // about every 49.7 days. DoMouseWheel looks for that jump backwards.
  return static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch());
}

}  // namespace

// Comes second in ScreenDpi: a resolution fixed for one window goes before it, and the screen is
// asked only when neither is above 0. Passing 0 withdraws it.
void SetDefaultScreenDpi(double dpi) { FixedScreenDpi() = dpi; }

void TGWLogEditorMainForm::SetDelayClock(varen::TDelayEvaluation::TClock clock) { DelayClock() = std::move(clock); }

void TGWLogEditorMainForm::SetWheelTick(std::function<std::uint32_t()> tick) {
  WheelTick() = std::move(tick);
  // A new counter may start below the last step of the old one, and DoMouseWheel would take that
  // for a wrap and drop the first event.
  LastWheelStep() = 0;
}

// --- the chart image ---

void TGWLogView::ShowMetafile(const TZrMetafile& metafile, int width, int height) {
  // A negative size counts as empty, so the byte count and the resize below work with sizes of 0
  // or more.
  width = std::max(width, 0);
  height = std::max(height, 0);
  // Kept even when a picture is made below, because paintEvent plays it directly when the picture
  // would be too large.
  FMetafile = metafile;
  // Three bytes per pixel of the RGB888 picture. The product is worked out in 64 bits because a
  // large zoom overflows an int: 30000 x 30000 x 3 is 2,700,000,000, above the int limit of
  // 2,147,483,647.
  FExposedOnly = static_cast<qint64>(width) * height * 3 > kMaxPictureBytes;
  resize(width, height);
  if (FExposedOnly) {
    // Lets go of the previous picture, which paintEvent does not use in this mode and which would
    // otherwise keep its memory.
    Picture() = QImage();
    update();
    return;
  }
  QImage picture(width, height, QImage::Format_RGB888);
  // The image is null for a size of 0 and when its memory could not be had; neither filling nor
  // painting it would have an effect then.
  if (!picture.isNull()) {
    // A new QImage has undefined contents, and the chart does not have to cover the whole page.
    picture.fill(Qt::white);
    if (!FMetafile.IsEmpty()) {
      QPainter painter(&picture);
      FMetafile.Play(&painter, QRectF(0, 0, width, height));
    }
  }
  // A null image is handed over as well, so the chart shown before gives way to it.
  SetPicture(picture);
}

void TGWLogView::paintEvent(QPaintEvent* event) {
  if (!FExposedOnly) {
    TZrImageControl::paintEvent(event);
    return;
  }
  QPainter painter(this);
  // White is filled in before the empty test, so a view without a chart shows a blank page.
  painter.fillRect(event->rect(), Qt::white);
  if (FMetafile.IsEmpty()) return;
  painter.setClipRegion(event->region());
  // Plays the whole record at the full size of the widget and leaves it to the clip to limit what
  // is painted. The positions therefore do not depend on which part is exposed, and pieces painted
  // after a scroll fit the ones already on screen.
  FMetafile.Play(&painter, QRectF(0, 0, width(), height()));
}

// --- construction ---

TGWLogEditorMainForm::TGWLogEditorMainForm(const QStringList& arguments, QWidget* parent)
    : QMainWindow(parent), FDelayEvaluation(DelayClock()), FArguments(arguments) {
  setObjectName(u"GWLogEditorMainForm"_s);
  setWindowTitle(kCaption);
  setFont(ModalDialogFont());  // IPAex Gothic for the form's "MS UI Gothic"
  resize(761, 679);
  // The order of these calls matters. ConnectEdits and ConnectOptions use the controls made by
  // BuildControls, ConnectMenu uses the items made by BuildMenu, and FormCreate at the end needs
  // both.
  BuildControls();
  BuildMenu();
  ConnectMenu();
  ConnectEdits();
  ConnectOptions();
  OpenBoringDialog.DefaultExt = u".xml"_s;
  OpenBoringDialog.MultiSelect = true;
  OpenBoringDialog.Filter =
      u"柱状図ファイル(*.xml;*.bdf)|*.xml;*.bdf|柱状図ファイル(*.bdf)|*.bdf|ボーリング交換ファイル(*.xml)|*.xml|"
      u"ボーリング管理ファイル(*.bmf)|*.bmf|ボーリング日報ファイル(*.srd)|*.srd|すべてのファイル(*.*)|*.*"_s;
  OpenHachDialog.DefaultExt = u".vbhach"_s;
  OpenHachDialog.Filter = u"ハッチデータ(*.vbhach)|*.vbhach|すべてのファイル(*.*)|*.*"_s;
  // The two dialogs have different types, and a braced list needs one common element type, hence
  // the cast of the save dialog to its base.
  for (TOpenDialog* dialog : {&OpenSettingDialog, static_cast<TOpenDialog*>(&SaveSettingDialog)}) {
    dialog->DefaultExt = u"vbgwset"_s;
    dialog->Filter = u"水位観測図設定(*.vbgwset)|*.vbgwset|すべてのファイル(*.*)|*.*"_s;
  }
  ExportDxfDialog.DefaultExt = u".dxf"_s;
  ExportDxfDialog.Filter = u"DXFファイル(*.dxf)|*.dxf|すべてのファイル(*.*)|*.*"_s;
  ExportSxfDialog.DefaultExt = u".sxf"_s;  // a typed name without extension is still a P21 file
  ExportSxfDialog.Filter = u"SXFファイル(*.p21)|*.p21|すべてのファイル(*.*)|*.*"_s;
  ExportSfcDialog.DefaultExt = u".sfc"_s;
  ExportSfcDialog.Filter = u"SXFファイル(*.sfc)|*.sfc|すべてのファイル(*.*)|*.*"_s;
  GetBoringLogSettingListManager().Init(u"GWLog"_s, u"setting_lists.vbgwset"_s, u".sls"_s,
                                        u"水位観測図設定ファイル(*.gws)|*.gws"_s, &IsGroundwaterLogSettingJson);
  // The callback holds the window's this pointer; the destructor cancels the delay for that
  // reason.
  FDelayEvaluation.SetOnEvaluate([this](QWidget* box) { EvaluateEdit(box); });
  FormCreate();
}

TGWLogEditorMainForm::~TGWLogEditorMainForm() {
  // The trigger's callback uses the window: nothing may run once the window goes.
  FDelayEvaluation.Cancel();
}

void TGWLogEditorMainForm::BuildControls() {
  auto* central = new QWidget(this);
  setCentralWidget(central);
  auto* mainLayout = new QHBoxLayout(central);
  mainLayout->setContentsMargins(0, 0, 0, 0);
  mainLayout->setSpacing(0);

  ControlPanel = new QWidget(central);
  ControlPanel->setObjectName(u"ControlPanel"_s);
  // The left column has a fixed width and holds one panel for each mode. Both panels are added
  // with stretch 1 and ShowModePanels shows just one of them, so the visible one takes the whole
  // height.
  ControlPanel->setFixedWidth(243);
  auto* controlLayout = new QVBoxLayout(ControlPanel);
  controlLayout->setContentsMargins(0, 0, 0, 0);
  controlLayout->setSpacing(0);
  mainLayout->addWidget(ControlPanel);

  ExpandModePanel = new QWidget(ControlPanel);
  ExpandModePanel->setObjectName(u"ExpandModePanel"_s);
  auto* expandLayout = new QVBoxLayout(ExpandModePanel);
  expandLayout->setContentsMargins(0, 0, 0, 0);
  expandLayout->setSpacing(0);
  ScalePanel = new QWidget(ExpandModePanel);
  ScalePanel->setObjectName(u"ScalePanel"_s);
  ScalePanel->setFixedHeight(39);
  auto* scaleLayout = new QHBoxLayout(ScalePanel);
  scaleLayout->setContentsMargins(6, 4, 6, 4);
  scaleLayout->addWidget(new QLabel(u"縮尺 :  1/"_s, ScalePanel));
  ScaleBox = new QLineEdit(ScalePanel);
  ScaleBox->setObjectName(u"ScaleBox"_s);
  ScaleBox->setFixedWidth(70);
  scaleLayout->addWidget(ScaleBox);
  scaleLayout->addStretch(1);
  expandLayout->addWidget(ScalePanel);
  ControlCategoryPanel = new TCategoryPanelGroup(ExpandModePanel);
  ControlCategoryPanel->setObjectName(u"ControlCategoryPanel"_s);
  expandLayout->addWidget(ControlCategoryPanel, 1);
  controlLayout->addWidget(ExpandModePanel, 1);

  SimpleModePanel = new QWidget(ControlPanel);
  SimpleModePanel->setObjectName(u"SimpleModePanel"_s);
  auto* simpleLayout = new QVBoxLayout(SimpleModePanel);
  simpleLayout->setContentsMargins(4, 0, 4, 0);
  simpleLayout->setSpacing(0);
  CategoryPanelGroup1 = new TCategoryPanelGroup(SimpleModePanel);
  CategoryPanelGroup1->setObjectName(u"CategoryPanelGroup1"_s);
  simpleLayout->addWidget(CategoryPanelGroup1, 1);
  controlLayout->addWidget(SimpleModePanel, 1);

  BuildExpandPanels();
  BuildSimplePanels();

  auto* right = new QWidget(central);
  auto* rightLayout = new QVBoxLayout(right);
  rightLayout->setContentsMargins(0, 0, 0, 0);
  rightLayout->setSpacing(0);
  BoringTab = new QTabBar(right);
  BoringTab->setObjectName(u"BoringTab"_s);
  BoringTab->setExpanding(false);
  // With many boreholes the tab bar scrolls; together with the elide mode below this keeps the
  // borehole names readable in full.
  BoringTab->setUsesScrollButtons(true);
  BoringTab->setElideMode(Qt::ElideNone);
  BoringTab->addTab(u"Bor1"_s);
  rightLayout->addWidget(BoringTab);
  ViewBox = new QScrollArea(right);
  ViewBox->setObjectName(u"ViewBox"_s);
  ViewBox->setFrameShape(QFrame::NoFrame);
  QPalette grey = ViewBox->palette();
  grey.setColor(QPalette::Window, QColor(0xA0, 0xA0, 0xA4));  // medium grey
  ViewBox->setPalette(grey);
  ViewBox->setBackgroundRole(QPalette::Window);
  ViewBox->setAutoFillBackground(true);
  ViewBox->verticalScrollBar()->setSingleStep(20);
  // Made without a parent because setWidget below hands it to the scroll area, which owns it from
  // then on.
  GWLogView = new TGWLogView;
  GWLogView->setObjectName(u"GWLogView"_s);
  GWLogView->setCursor(Qt::SizeAllCursor);
  GWLogView->resize(1, 1);
  ViewBox->setWidget(GWLogView);
  // Both the viewport and the chart are watched: a wheel event arrives at the chart when the
  // pointer is over it and at the viewport when the pointer is beside it. eventFilter treats the
  // two alike.
  ViewBox->viewport()->installEventFilter(this);
  GWLogView->installEventFilter(this);
  rightLayout->addWidget(ViewBox, 1);
  mainLayout->addWidget(right, 1);

  // A child of the window itself and in no layout, so it floats over the chart. FormResize places
  // it, and Redraw shows it when a chart has two or more pages.
  SimpleUpDownBasePanel = new QWidget(this);
  SimpleUpDownBasePanel->setObjectName(u"SimpleUpDownBasePanel"_s);
  SimpleUpDownBasePanel->setFixedSize(25, 46);
  auto* pageLayout = new QVBoxLayout(SimpleUpDownBasePanel);
  pageLayout->setContentsMargins(0, 0, 0, 0);
  pageLayout->setSpacing(0);
  SimpleUpButton = new QToolButton(SimpleUpDownBasePanel);
  SimpleUpButton->setObjectName(u"SimpleUpButton"_s);
  SimpleUpButton->setAutoRaise(true);
  SimpleUpButton->setArrowType(Qt::UpArrow);
  SimpleDownButton = new QToolButton(SimpleUpDownBasePanel);
  SimpleDownButton->setObjectName(u"SimpleDownButton"_s);
  SimpleDownButton->setAutoRaise(true);
  SimpleDownButton->setArrowType(Qt::DownArrow);
  pageLayout->addWidget(SimpleUpButton);
  pageLayout->addWidget(SimpleDownButton);
  SimpleUpDownBasePanel->hide();

  DataStatusBar = new QStatusBar(this);
  DataStatusBar->setObjectName(u"DataStatusBar"_s);
  DataStatusPanel0 = new QLabel(DataStatusBar);
  DataStatusPanel0->setFixedWidth(100);
  DataStatusPanel1 = new QLabel(DataStatusBar);
  DataStatusPanel1->setFixedWidth(50);
  DataStatusBar->addWidget(DataStatusPanel0);
  DataStatusBar->addWidget(DataStatusPanel1);
  setStatusBar(DataStatusBar);

  // Adding and removing tabs also emits currentChanged. LoadLogFiles sets FUpdating while it does
  // so; without this test a redraw would run on a half-filled document list.
  connect(BoringTab, &QTabBar::currentChanged, this, [this] {
    if (!FUpdating) BoringTabChange();
  });
  connect(SimpleUpButton, &QToolButton::clicked, this, [this] { SimpleUpButtonClick(); });
  connect(SimpleDownButton, &QToolButton::clicked, this, [this] { SimpleDownButtonClick(); });
}

namespace {

// Builds the controls of one category panel, top to bottom; each panel's client height is what
// its controls need at the form's font.
class TPanelBuilder {
 public:
  // The slot is a reference to the form's own pointer member, filled here so that the caller gets
  // the panel without a second statement. The height of 0 is provisional; the destructor sets the
  // real one.
  TPanelBuilder(TCategoryPanelGroup* group, TCategoryPanel*& slot, const QString& name, const QString& caption)
      : FPanel(group->AddPanel(caption, 0)) {
    slot = FPanel;
    FPanel->setObjectName(name);
    FLayout = new QVBoxLayout(FPanel->Client());
    FLayout->setContentsMargins(8, 4, 4, 4);
    FLayout->setSpacing(2);
  }
  // The height can be measured only when the controls are in, which is why each panel is built in
  // a block of its own: its closing brace runs this. A control added to the panel afterwards would
  // not be counted.
  ~TPanelBuilder() { FPanel->SetClientHeight(FPanel->Client()->sizeHint().height()); }
  TPanelBuilder(const TPanelBuilder&) = delete;
  TPanelBuilder& operator=(const TPanelBuilder&) = delete;

  QWidget* Client() const { return FPanel->Client(); }
  QVBoxLayout* Layout() const { return FLayout; }
  template <class T>
  T* Add(T* widget, const QString& name) {
    // Gives back the widget in its own type, so a call can create, name, place and store a control
    // in one line.
    widget->setObjectName(name);
    FLayout->addWidget(widget);
    return widget;
  }
  QCheckBox* Check(const QString& name, const QString& caption, bool checked = false) {
    auto* box = Add(new QCheckBox(caption, Client()), name);
    box->setChecked(checked);
    return box;
  }
  QRadioButton* Radio(const QString& name, const QString& caption) { return Add(new QRadioButton(caption, Client()), name); }
  void Group(std::initializer_list<QRadioButton*> buttons) {
    // Radio buttons under one parent exclude each other by default. A group of its own limits that
    // to the buttons listed, and the group belongs to the panel's client, which deletes it.
    auto* group = new QButtonGroup(Client());
    for (QRadioButton* b : buttons) group->addButton(b);
  }
  void Label(const QString& text) { FLayout->addWidget(new QLabel(text, Client())); }
  // One row of label, box and unit, held to the left by the stretch at its end; an empty last text
  // leaves the unit out. The start text shows only until SettingsToControls puts in the stored
  // value.
  QLineEdit* Edit(const QString& name, const QString& before, const QString& text, const QString& after) {
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(before, Client()));
    auto* edit = new QLineEdit(text, Client());
    edit->setObjectName(name);
    edit->setFixedWidth(56);
    row->addWidget(edit);
    if (!after.isEmpty()) row->addWidget(new QLabel(after, Client()));
    row->addStretch(1);
    FLayout->addLayout(row);
    return edit;
  }

 private:
  TCategoryPanel* FPanel;
  QVBoxLayout* FLayout;
};

}  // namespace

// The states given to the controls here hold until SettingsToControls fills them from the setting.
// No handler is connected yet, so setting them stores nothing and draws nothing.
void TGWLogEditorMainForm::BuildExpandPanels() {
  {
    TPanelBuilder p(ControlCategoryPanel, CatShow, u"CatShow"_s, u"表示設定"_s);
    ShowFlagCheck = p.Check(u"ShowFlagCheck"_s, u"旗揚げする"_s, true);
    ShowStrainerCheck = p.Check(u"ShowStrainerCheck"_s, u"ストレーナー位置を表示"_s);
    ShowDepthGaugeCheck = p.Check(u"ShowDepthGaugeCheck"_s, u"深度ゲージを表示"_s, true);
    ShowLogCheck = p.Check(u"ShowLogCheck"_s, u"簡略柱状を表示"_s, true);
    ShowLegendCheck = p.Check(u"ShowLegendCheck"_s, u"凡例を表示"_s, true);
  }
  {
    TPanelBuilder p(ControlCategoryPanel, CatFlag, u"CatFlag"_s, u"旗揚げの設定"_s);
    FlagHeightBox = p.Edit(u"FlagHeightBox"_s, u"高さ : "_s, u"15.00"_s, u"mm"_s);
    FlagLengthBox = p.Edit(u"FlagLengthBox"_s, u"旗の長さ : "_s, u"0.00"_s, u"mm"_s);
    FlagAngleBox = p.Edit(u"FlagAngleBox"_s, u"旗揚げ角度 : "_s, u"0"_s, u"度"_s);
    FlagLeftSideRadio = p.Radio(u"FlagLeftSideRadio"_s, u"深度ゲージ側から旗揚げ"_s);
    FlagRightSideRadio = p.Radio(u"FlagRightSideRadio"_s, u"試験結果側から旗揚げ"_s);
    p.Group({FlagLeftSideRadio, FlagRightSideRadio});
    FlagRightSideRadio->setChecked(true);
    ShowElevationCheck = p.Check(u"ShowElevationCheck"_s, u"標高を表示"_s, true);
    ElevationReferBox = p.Edit(u"ElevationReferBox"_s, u"標高基準記号 : "_s, u"T.P."_s, QString());
    ElevationReferBox->setAlignment(Qt::AlignCenter);
    ElevationCorrectBox = p.Edit(u"ElevationCorrectBox"_s, u"T.P.基準標高 : "_s, u"0.00"_s, u"m"_s);
    UseFileElevationCheck = p.Check(u"UseFileElevationCheck"_s, u"設定された高さを用いる"_s, true);
    p.Label(u"    (XMLの場合はT.P.と同等)"_s);
    ShowDepthCheck = p.Check(u"ShowDepthCheck"_s, u"削孔長を表示"_s, true);
    ShowCoodinateCheck = p.Check(u"ShowCoodinateCheck"_s, u"経度・緯度を表示"_s);
    ShowAngleDirCheck = p.Check(u"ShowAngleDirCheck"_s, u"削孔角度・方位を表示"_s);
  }
  {
    TPanelBuilder p(ControlCategoryPanel, CatGauge, u"CatGauge"_s, u"深度ゲージの設定"_s);
    ShowByLayerRadio = p.Radio(u"ShowByLayerRadio"_s, u"地層境界毎に表示"_s);
    ShowByStepRadio = p.Radio(u"ShowByStepRadio"_s, u"等間隔に表示"_s);
    p.Group({ShowByLayerRadio, ShowByStepRadio});
    ShowByLayerRadio->setChecked(true);
    DepthStepBox = p.Edit(u"DepthStepBox"_s, u"深度の表示間隔 : "_s, u"1.00"_s, u"m"_s);
    GaugeDepthStepBox = p.Edit(u"GaugeDepthStepBox"_s, u"ゲージの表示間隔 : "_s, u"1.00"_s, u"m"_s);
    SubdecimalBox = p.Edit(u"SubdecimalBox"_s, u"小数点以下の表示桁数 : "_s, u"2"_s, u"桁"_s);
  }
  {
    TPanelBuilder p(ControlCategoryPanel, CatLog, u"CatLog"_s, u"簡略柱状図の設定"_s);
    // The order of the captions is the meaning of the stored number: HachColorRadiosClick saves 1
    // for the second entry and 0 otherwise. The text choice below works the same way with 0 to 3,
    // so a caption must not be moved without changing the handlers.
    HachColorRadios = p.Add(new TGWRadioGroup(u"色づけの基準"_s, {u"色づけしない"_s, u"岩石・岩相ハッチの指定に従う"_s}, p.Client()),
                            u"HachColorRadios"_s);
    HachColorRadios->SetItemIndex(1);
    ShowLogTextRadios = p.Add(new TGWRadioGroup(u"テキストの表示"_s,
                                                {u"非表示"_s, u"岩石・岩相記号を表示"_s, u"地盤材料の工学的分類名を表示"_s,
                                                 u"地層岩体区分を表示"_s},
                                                p.Client()),
                              u"ShowLogTextRadios"_s);
    ShowLogTextRadios->SetItemIndex(0);
    // ExpandDecorationGroup "ハッチの修飾": the decoration of the hatches and the tuff rule.
    auto* decoration = p.Add(new QGroupBox(u"ハッチの修飾"_s, p.Client()), u"ExpandDecorationGroup"_s);
    auto* decorationLayout = new QVBoxLayout(decoration);
    decorationLayout->setContentsMargins(6, 2, 6, 2);
    decorationLayout->setSpacing(0);
    decorationLayout->addWidget(new QLabel(u"拡張修飾"_s, decoration));
    ExpandDecorationNoRadio = new QRadioButton(u"しない"_s, decoration);
    ExpandDecorationNoRadio->setObjectName(u"ExpandDecorationNoRadio"_s);
    ExpandDecorationYesRadio = new QRadioButton(u"する"_s, decoration);
    ExpandDecorationYesRadio->setObjectName(u"ExpandDecorationYesRadio"_s);
    ExpandDecorationYesRadio->setChecked(true);
    AddTuffeciousByTuffClayCheck = new QCheckBox(u"凝灰質粘土は凝灰質を付加"_s, decoration);
    AddTuffeciousByTuffClayCheck->setObjectName(u"AddTuffeciousByTuffClayCheck"_s);
    for (QWidget* w : std::initializer_list<QWidget*>{ExpandDecorationNoRadio, ExpandDecorationYesRadio, AddTuffeciousByTuffClayCheck})
      decorationLayout->addWidget(w);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(u"ハッチサイズ"_s, p.Client()));
    auto* upDown = new TGWUpDown(p.Client());
    upDown->OnStep = [this] { HachSizeUpDownClick(); };
    HachSizeUpDown = upDown;
    HachSizeUpDown->setObjectName(u"HachSizeUpDown"_s);
    // The spin box holds its value within this range by itself, which is why the handlers of the
    // hatch size need no test and no message.
    HachSizeUpDown->setRange(5, 50);
    HachSizeUpDown->setValue(12);
    HachSizeUpDown->setFixedWidth(64);
    // The spin box's inner edit line, found by its type. Having it as a box of its own lets
    // ConnectEdits start the typing delay for it, and EvaluateEdit recognises it by this pointer.
    HachSizeBox = HachSizeUpDown->findChild<QLineEdit*>();
    HachSizeBox->setObjectName(u"HachSizeBox"_s);
    row->addWidget(HachSizeUpDown);
    row->addStretch(1);
    p.Layout()->addLayout(row);
    PriorityButton = p.Add(new QPushButton(u"ハッチングの優先順位"_s, p.Client()), u"PriorityButton"_s);
  }
  {
    TPanelBuilder p(ControlCategoryPanel, CatWL, u"CatWL"_s, u"水位観測結果の設定"_s);
    p.Label(u"深度表示"_s);
    ShowCasingDepthCheck = p.Check(u"ShowCasingDepthCheck"_s, u"ケーシング下端深度を表示"_s);
    ShowBottomDepthCheck = p.Check(u"ShowBottomDepthCheck"_s, u"孔底深度を表示"_s);
    p.Label(u"水位線の描画"_s);
    ShowWLLineCheck = p.Check(u"ShowWLLineCheck"_s, u"作業開始水位を結ぶ"_s);
    p.Label(u"地下水流動"_s);
    ShowFlowCheck = p.Check(u"ShowFlowCheck"_s, u"地下水流動方向を表示"_s, true);
  }
  // As designed: every panel collapsed.
  ControlCategoryPanel->CollapseAll();
}

void TGWLogEditorMainForm::BuildSimplePanels() {
  {
    TPanelBuilder p(CategoryPanelGroup1, SCatPage, u"SCatPage"_s, u"ページの設定"_s);
    SimplePrintA4OnePageCheck = p.Check(u"SimplePrintA4OnePageCheck"_s, u"A4 1枚に納める"_s, true);
    SimpleShowColorCheck = p.Check(u"SimpleShowColorCheck"_s, u"カラー表示"_s, true);
    SimpleShowLegendCheck = p.Check(u"SimpleShowLegendCheck"_s, u"凡例を表示"_s, true);
    p.Label(u"凡例の位置"_s);
    SCatLegendAutoRadio = p.Radio(u"SCatLegendAutoRadio"_s, u"自動"_s);
    SCatLegendLeftRadio = p.Radio(u"SCatLegendLeftRadio"_s, u"左側"_s);
    SCatLegendRightRadio = p.Radio(u"SCatLegendRightRadio"_s, u"右側"_s);
    p.Group({SCatLegendAutoRadio, SCatLegendLeftRadio, SCatLegendRightRadio});
    SCatLegendAutoRadio->setChecked(true);
  }
  {
    TPanelBuilder p(CategoryPanelGroup1, SCatElevation, u"SCatElevation"_s, u"標高の表示"_s);
    SimpleShowElevationCheck = p.Check(u"SimpleShowElevationCheck"_s, u"標高を表示"_s, true);
    SimpleElevationReferBox = p.Edit(u"SimpleElevationReferBox"_s, u"標高基準記号 : "_s, u"T.P."_s, QString());
    SimpleElevationReferBox->setAlignment(Qt::AlignCenter);
    SimpleElevationCorrectBox = p.Edit(u"SimpleElevationCorrectBox"_s, u"T.P.基準標高 : "_s, u"0.00"_s, u"m"_s);
    SimpleUseFileElevationCheck = p.Check(u"SimpleUseFileElevationCheck"_s, u"設定された高さを用いる"_s, true);
    p.Label(u"    (XMLの場合はT.P.と同等)"_s);
  }
  {
    TPanelBuilder p(CategoryPanelGroup1, SCatDepthRange, u"SCatDepthRange"_s, u"深度範囲の指定"_s);
    SetDepthRangeCheck = p.Check(u"SetDepthRangeCheck"_s, u"深度範囲を指定する"_s);
    UpperDepthEdit = p.Edit(u"UpperDepthEdit"_s, u"上端深度"_s, u"0.00"_s, u"m"_s);
    LowerDepthEdit = p.Edit(u"LowerDepthEdit"_s, u"下端深度"_s, u"0.00"_s, u"m"_s);
  }
  CategoryPanelGroup1->CollapseAll();
}

// Every edit box (re)starts the typing delay when the user types into it.
void TGWLogEditorMainForm::ConnectEdits() {
  for (QLineEdit* box : {ScaleBox, FlagHeightBox, FlagLengthBox, FlagAngleBox, ElevationReferBox, ElevationCorrectBox,
                         DepthStepBox, GaugeDepthStepBox, SubdecimalBox, HachSizeBox, SimpleElevationReferBox,
                         SimpleElevationCorrectBox, UpperDepthEdit, LowerDepthEdit})
    connect(box, &QLineEdit::textEdited, this, [this, box] { EditChange(box); });
}

// --- the menu ---

namespace {

// One row of the main menu: its parent ("" for the bar), item, caption, shortcut and handler
// (none: the command belongs to a part of the window not built here).
using TMenuRow = varen::TMenuRow<TGWLogEditorMainForm>;

// The second column gives the names under which FItems keeps the items; MenuItem and BuildMenu
// look some of them up by that text, so a name changed here must be changed there too. The
// shortcut of me100 is not in the table: FormCreate adds it.
const TMenuRow kMenu[] = {
    {u"", u"mFile", u"ファイル(&F)", u"", nullptr},
    {u"mFile", u"mfNewSetting", u"設定の新規作成(&N)", u"Ctrl+N", &TGWLogEditorMainForm::mfNewSettingClick},
    {u"mFile", u"mfOpenSetting", u"設定の読み込み(&O)", u"Ctrl+O", &TGWLogEditorMainForm::mfOpenSettingClick},
    {u"mFile", u"mfSaveSetting", u"設定の保存(&S)", u"Ctrl+S", &TGWLogEditorMainForm::mfSaveSettingClick},
    {u"mFile", u"mfSaveAsSetting", u"名前をつけて設定を保存(&R)", u"", &TGWLogEditorMainForm::mfSaveAsSettingClick},
    {u"mFile", u"-", u"", u"", nullptr},
    {u"mFile", u"mfLoadFromList", u"設定リストから読み込み(&L)", u"", &TGWLogEditorMainForm::mfLoadFromListClick},
    {u"mFile", u"mfAddList", u"現在の設定を設定リストに追加(&W)", u"", &TGWLogEditorMainForm::mfAddListClick},
    {u"mFile", u"-", u"", u"", nullptr},
    {u"mFile", u"mfSelectLog", u"柱状図データの選択(&R)", u"Ctrl+L", &TGWLogEditorMainForm::mfSelectLogClick},
    {u"mFile", u"-", u"", u"", nullptr},
    {u"mFile", u"mfExportDxf", u"エクスポート(&DXF)", u"", nullptr},
    {u"mfExportDxf", u"mfdExportDxf", u"現在表示の地下水観測図を変換(&S)", u"", &TGWLogEditorMainForm::mfdExportDxfClick},
    {u"mfExportDxf", u"mfdExportDxfAll", u"すべて変換(&A)", u"", &TGWLogEditorMainForm::mfdExportDxfAllClick},
    {u"mFile", u"mfExportSxf", u"エクスポート(S&XF)", u"", nullptr},
    {u"mfExportSxf", u"mfsExportP21", u"現在表示の地下水観測図をP21に変換(&S)", u"", &TGWLogEditorMainForm::mfsExportP21Click},
    {u"mfExportSxf", u"mfsExportP21All", u"すべてP21に変換(&A)", u"", &TGWLogEditorMainForm::mfsExportP21AllClick},
    {u"mfExportSxf", u"-", u"", u"", nullptr},
    {u"mfExportSxf", u"mfsExportSfc", u"現在表示の地下水観測図をsfcに変換(&S)", u"", &TGWLogEditorMainForm::mfsExportSfcClick},
    {u"mfExportSxf", u"mfsExportSfcAll", u"すべてsfcに変換(&A)", u"", &TGWLogEditorMainForm::mfsExportSfcAllClick},
    {u"mFile", u"-", u"", u"", nullptr},
    {u"mFile", u"mfPrint", u"印刷(&P)", u"Ctrl+P", &TGWLogEditorMainForm::mfPrintClick},
    {u"mFile", u"mfPrintAll", u"すべて印刷(&A)", u"", &TGWLogEditorMainForm::mfPrintAllClick},
    {u"mFile", u"mfPrinterSetting", u"プリンターの設定(&R)", u"", &TGWLogEditorMainForm::mfPrinterSettingClick},
    {u"mFile", u"-", u"", u"", nullptr},
    {u"mFile", u"mfLoadHach", u"ハッチセットの読み込み(&H)", u"", &TGWLogEditorMainForm::mfLoadHachClick},
    {u"mFile", u"-", u"", u"", nullptr},
    {u"mFile", u"mfExit", u"終了(&X)", u"Alt+F4", &TGWLogEditorMainForm::mfExitClick},
    {u"", u"E1", u"編集・表示(&E)", u"", nullptr},
    {u"E1", u"meCopy", u"水位観測図をコピー(&C)", u"", &TGWLogEditorMainForm::meCopyClick},
    {u"E1", u"-", u"", u"", nullptr},
    {u"E1", u"meZoomUp", u"拡大(&U)", u"", &TGWLogEditorMainForm::meZoomUpClick},
    {u"E1", u"me100", u"100%(&P)", u"", &TGWLogEditorMainForm::me100Click},
    {u"E1", u"meZoomDown", u"縮小(&D)", u"", &TGWLogEditorMainForm::meZoomDownClick},
    {u"", u"mAdd", u"追加情報(&A)", u"", nullptr},
    {u"mAdd", u"maAddWaterLevel", u"水位情報を追加する(&A)", u"", &TGWLogEditorMainForm::maAddWaterLevelClick},
    {u"", u"mEdit", u"設定(&S)", u"", nullptr},
    {u"mEdit", u"msSimpleMode", u"簡易出力版(&S)", u"", &TGWLogEditorMainForm::msSimpleModeClick},
    {u"mEdit", u"msExpandMode", u"CAD出力詳細版(&C)", u"", &TGWLogEditorMainForm::msExpandModeClick},
    {u"mEdit", u"-", u"", u"", nullptr},
    {u"mEdit", u"msResetSetting", u"標準設定に戻す(&B)", u"", &TGWLogEditorMainForm::msResetSettingClick},
    {u"mEdit", u"msResetHach", u"標準のハッチセットに戻す(&H)", u"", &TGWLogEditorMainForm::msResetHachClick},
    {u"", u"mHelp", u"ヘルプ(&H)", u"", nullptr},
    {u"mHelp", u"mhManual", u"マニュアル(&M)", u"", &TGWLogEditorMainForm::mhManualClick},
    {u"mHelp", u"mhVersion", u"バージョン(&V)", u"", nullptr},
};

}  // namespace

void TGWLogEditorMainForm::BuildMenu() {
  GWLogEditorMainMenu = new QMenuBar(this);
  GWLogEditorMainMenu->setObjectName(u"GWLogEditorMainMenu"_s);
  setMenuBar(GWLogEditorMainMenu);
  varen::BuildMenu(GWLogEditorMainMenu, kMenu, FItems);
  // The two chart kinds are radio items of one group; the detailed one shows from the first show.
  auto* modes = new QActionGroup(this);
  for (const char16_t* name : {u"msSimpleMode", u"msExpandMode"}) {
    // The at() throws when the name is not among the items, so a mismatch with the table shows as
    // soon as the window is built and does not pass as a null pointer.
    QAction* item = FItems.at(QString::fromUtf16(name));
    item->setCheckable(true);
    // The group is exclusive: checking one of the two items unchecks the other. That is why the
    // code that changes the mode checks just the new one.
    modes->addAction(item);
  }
  FItems.at(u"msSimpleMode"_s)->setChecked(true);
  // Hidden for the time before the first show; FormShow makes it visible.
  FItems.at(u"msExpandMode"_s)->setVisible(false);
}

// Every handler of the menu table, connected in this one place.
void TGWLogEditorMainForm::ConnectMenu() { varen::ConnectMenu(this, kMenu, FItems); }

QAction* TGWLogEditorMainForm::MenuItem(const QString& name) const {
  const auto it = FItems.find(name);
  // An unknown name gives null. The calls in this code pass names from kMenu and use the result
  // without testing it.
  return it == FItems.end() ? nullptr : it->second;
}

QString TGWLogEditorMainForm::StatusText(int panel) const {
  // Any number but 0 means the second panel, which holds the zoom.
  return panel == 0 ? DataStatusPanel0->text() : DataStatusPanel1->text();
}

double TGWLogEditorMainForm::ScreenDpi() const {
  // The first value above 0 wins: the window's own, the program-wide one, then the screen's. A
  // result of 0 means that nothing is known; UpdateView then works with 96.
  if (FFixedDpi > 0) return FFixedDpi;
  if (FixedScreenDpi() > 0) return FixedScreenDpi();
  const QScreen* s = screen();
  return s ? s->logicalDotsPerInch() : 0;
}

// --- start-up and closing ---

void TGWLogEditorMainForm::FormCreate() {
  MenuItem(u"me100"_s)->setShortcut(QKeySequence(u"Ctrl+1"_s));
  MenuItem(u"msSimpleMode"_s)->setChecked(true);
  ShowModePanels(false);
  const double ppi = ScreenDpi();
  // At 120 ppi the title reads "120" until UpdateCaption replaces it, which happens when
  // SettingsToControls first runs.
  if (ppi >= 1 && ppi != 96) setWindowTitle(QString::number(static_cast<int>(ppi)));
  ScaleCategoryPanels(*ControlCategoryPanel, ppi);  // collapses all at 96 or without a screen
  // Has to come after the scaling, which can collapse all panels and would close this one again.
  CatShow->Expand();
}

void TGWLogEditorMainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Qt sends a show event each time the window appears, also after it was hidden, while the
  // start-up work must run once.
  if (FFirstShowDone) return;
  // Set before FormShow, not after it: the message boxes in there run an event loop, and another
  // show event during that time would start it a second time.
  FFirstShowDone = true;
  FormShow();
}

void TGWLogEditorMainForm::FormShow() {
  MenuItem(u"msExpandMode"_s)->setVisible(true);
  // Leaves FStartedUp false, so closing the window later does not save a setting that was never
  // loaded over the stored one.
  if (!PrepareStandardHachFile(false, false)) return;  // its message has been shown
  int zoom = 120;
  TGroundwaterLogSetting::StaticObject().Load(this, zoom, FSetting);
  FImageControl.SetZoomLevels({20, 40, 60, 80, 100, 120, 150, 180, 200, 300, 400});
  FImageControl.SetZoom(static_cast<std::uint32_t>(zoom));
  FImageControl.SetScrollBox(ViewBox);
  FImageControl.AttachMouse(GWLogView);
  FStartedUp = true;
  bool opened = false;
  // Passing true treats the arguments as a replacement, so a setting file among them opens without
  // the question about discarding the current one.
  if (!FArguments.isEmpty()) opened = OpenFiles(FArguments, true);
  // The question comes only when no argument could be opened and the saved setting still lists
  // files. Answering no empties the list, and LoadLogFiles then shows the sample.
  if (!opened && !FSetting.log_files.items.empty()) {
    if (ShowPlatformMessage(kMsgLoadPrevious, QString(), TZrMsgButtons::YesNo, TZrMsgIcon::Question) != ZrMsgYes)
      FSetting.log_files.Clear();
  }
  // The documents come first, then the controls, then the drawing: Redraw needs a document for the
  // current tab and returns at once while the controls are being filled.
  LoadLogFiles();
  SettingsToControls();
  Redraw();
  // Comes last because DropFiles relies on a loaded setting and on tabs that are in place.
  FDrop.Register(this, [this](const QStringList& names) { return CanDropFiles(names); },
                 [this](const QStringList& names) { DropFiles(names); });
}

bool TGWLogEditorMainForm::FormCloseQuery() {
  if (!FStartedUp) return true;
  // A typing delay that is still running is dropped first, so it can neither change the setting
  // nor redraw once saving has begun.
  FDelayEvaluation.Cancel();
  TGroundwaterLogSetting::StaticObject().Save(this, static_cast<int>(FImageControl.Zoom()), FSetting);
  return true;
}

void TGWLogEditorMainForm::closeEvent(QCloseEvent* event) {
  FormCloseQuery();
  event->accept();
}

void TGWLogEditorMainForm::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FormResize();
}

void TGWLogEditorMainForm::FormResize() {
  // The offset of the chart area within the window takes in the menu and the tab bar, whose
  // heights depend on the font. For a window 761 wide the buttons land at x = 696.
  const QPoint top = ViewBox->mapTo(this, QPoint(0, 0));
  SimpleUpDownBasePanel->move(width() - kPageButtonsRight, top.y() + kPageButtonsTop);
  // The panel and the central widget are children of the same window, so it has to be raised to
  // lie on top.
  SimpleUpDownBasePanel->raise();
}

void TGWLogEditorMainForm::PlacePageButtons() { FormResize(); }

void TGWLogEditorMainForm::ShowModePanels(bool expand) {
  // Changes only what is visible. FSetting.mode belongs to the caller, and FormCreate calls this
  // before a setting has been loaded.
  SimpleModePanel->setVisible(!expand);
  ExpandModePanel->setVisible(expand);
  DataStatusPanel0->setText(expand ? kExpandModeName : kSimpleModeName);
}

// --- borehole files and tabs ---

bool TGWLogEditorMainForm::OpenFiles(const QStringList& names, bool replace) {
  // The first name decides. A setting file is loaded and redrawn here, and any names after it are
  // ignored. For borehole files only the list in FSetting changes, so after a true the caller has
  // to run LoadLogFiles and Redraw itself. A false means that nothing was opened.
  if (names.isEmpty()) return false;
  const QString& first = names.first();
  if (!QFileInfo(first).isFile()) {
    ShowPlatformMessage(kMsgNoFile, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
    return false;
  }
  if (IsSettingFile(first)) {
    // Asked only when files are added to an open document, as by a drop. The start-up passes true
    // and skips it.
    if (!replace &&
        ShowPlatformMessage(kMsgDiscardSetting, QString(), TZrMsgButtons::YesNo, TZrMsgIcon::Question) != ZrMsgYes)
      return false;
    return OpenSettingFile(first);
  }
  // When adding, the list begins with the files already held, in their order. AddLogFileName needs
  // them to notice repeats, and SetLogFileList counts on them to know where the new names start.
  QStringList list;
  if (!replace)
    for (const TGWLogFileItem& item : FSetting.log_files.items) list.append(QFileInfo(item.file_name).absoluteFilePath());
  if (!AddLogFileName(first, list)) {
    ShowPlatformMessage(kMsgNotLoadable, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
    return false;
  }
  // Further names that cannot be used are left out without a message; only the first one is
  // reported.
  for (int i = 1; i < names.size(); ++i) AddLogFileName(names[i], list);
  SetLogFileList(list, !replace);
  return true;
}

// True means that the name is usable, not that the list grew: a file already listed answers true
// and is not added again. OpenFiles would otherwise call a repeated file unreadable.
bool TGWLogEditorMainForm::AddLogFileName(const QString& name, QStringList& list) {
  const QFileInfo info(name);
  if (!info.isFile()) return false;
  if (!IsLogFileName(name)) return false;
  // The same file is the same canonical path, letter case included (a.xml and A.XML are two
  // files on this system).
  const QString canonical = info.canonicalFilePath();
  // The canonical path resolves links and "..", so two spellings of one file compare equal. A
  // listed file that has disappeared gives an empty path, which cannot equal that of the new,
  // existing file.
  for (const QString& held : list)
    if (QFileInfo(held).canonicalFilePath() == canonical) return true;
  list.append(info.absoluteFilePath());
  return true;
}

// When appending, the front of the list must mirror the entries already held, as OpenFiles
// arranges. With three files held and two new ones the list has five names and the loop starts at
// 3. The three entries are left untouched and so keep their added water levels.
void TGWLogEditorMainForm::SetLogFileList(const QStringList& list, bool append) {
  qsizetype start = 0;
  if (append) start = static_cast<qsizetype>(FSetting.log_files.items.size());
  else FSetting.log_files.Clear();
  for (qsizetype i = start; i < list.size(); ++i) {
    // One name can stand for several files, so the setting may gain more entries than the list has
    // names.
    for (const QString& file : LogFilesOf(list[i])) FSetting.log_files.AddFile(file);
  }
}

bool TGWLogEditorMainForm::ReadLogFile(const QString& path, std::shared_ptr<TBoringLogData>& document) {
  // One message per failed file: the window's own, not the reader's as well.
  if (ReadLogFileWithMessage(path, *document)) return true;
  // Drops what a failed read may have left half filled, so the caller cannot take it for a
  // borehole.
  document.reset();
  return false;
}

void TGWLogEditorMainForm::LoadLogFiles() {
  // Remembered and put back at the end, so a caller that is itself in the middle of an update does
  // not lose its own guard.
  const bool updating = FUpdating;
  FUpdating = true;  // the tab removals below must not switch tabs
  while (BoringTab->count() > 0) BoringTab->removeTab(0);
  TWaitCursor wait;
  try {
    FDocuments.clear();
    // The lookup is set up before the first borehole is read, because each document is collected
    // into it as soon as it has loaded. The entries of the files loaded before are cleared.
    FHachCorrection.Setup(&FSetting.hach_data, FSetting.expand_mode.log.priority);
    FHachCorrection.ClearUsed();
    // Each entry yields exactly one document slot and one tab, also when its file is missing or
    // fails. The same index therefore serves the entry, the document and the tab, which
    // CurrentDocument, the export and the printing rely on.
    for (TGWLogFileItem& item : FSetting.log_files.items) {
      auto document = std::make_shared<TBoringLogData>();
      if (!item.file_name.isEmpty() && !QFileInfo(item.file_name).isFile()) {
        // A file away for now (the setting's reader told so): its tab says so, and the entry
        // keeps its observations for when the file is back.
        FDocuments.push_back({item.file_name, nullptr});
        BoringTab->addTab((item.boring.isEmpty() ? QFileInfo(item.file_name).fileName() : item.boring) + kMissingTabMark);
        continue;
      }
      if (ReadLogFile(item.file_name, document)) {
        // Stored in the entry so that a later load can still name the borehole on its tab when the
        // file has gone.
        item.boring = document->Info.BoringName;
        FDocuments.push_back({item.file_name, document});
        BoringTab->addTab(item.boring);
        FHachCorrection.CollectDocument(*document);
      } else {
        FDocuments.push_back({item.file_name, nullptr});
        BoringTab->addTab(kFailedTab);
      }
    }
    if (FSetting.log_files.items.empty()) {
      // The sample, copied from the installed one into the data folder when missing.
      const QString path = QDir(TGroundwaterLogSetting::StaticObject().GetDefaultFolder()).filePath(kSampleFile);
      // An existing sample is left as it is; it is copied only when there is none.
      if (!QFileInfo::exists(path)) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile::copy(QDir(ZrOrgFolder()).filePath(kSampleFile), path);
      }
      auto sample = std::make_shared<TBoringLogData>();
      TBoringLogData read;
      SetShowErrorMessage(false);
      // When the sample cannot be read, the document stays as newly made and the tab opens all the
      // same. It is read into a separate object first, so half-read data never reaches it. The
      // messages are switched off around the read.
      if (ReadBedFile(path, read, false)) *sample = std::move(read);
      SetShowErrorMessage(true);
      // Its file name is empty and the setting gets no entry, so the list stays empty. Redraw
      // takes that as index -1, and a later save does not list the sample as a borehole file.
      FDocuments.push_back({QString(), sample});
      FHachCorrection.CollectDocument(*sample);
      BoringTab->addTab(kSampleTab);
    }
  } catch (const EZrConvertError&) {
    ShowPlatformMessage(kMsgLoadFailedBadly, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
  } catch (const EZrJsonConvertError&) {
    ShowPlatformMessage(kMsgLoadFailedBadly, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
  } catch (bool) {
    ShowPlatformMessage(kMsgLoadFailedBadly, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
  }
  // Done while FUpdating is still set, so the change of tab does not redraw; the callers do that
  // once the controls are ready.
  if (BoringTab->count() > 0) BoringTab->setCurrentIndex(0);
  FUpdating = updating;
}

bool TGWLogEditorMainForm::CanDropFiles(const QStringList& names) {
  if (names.isEmpty()) return false;
  // Judges the first name only, just as OpenFiles does, so the pointer shows the answer that the
  // drop will get.
  return IsLogFileName(names.first()) || LowerSuffix(names.first()) == u"vbgwset"_s;
}

bool TGWLogEditorMainForm::DropFiles(const QStringList& names) {
  if (!OpenFiles(names, false)) return false;
  // A setting file has already brought its own load and redraw through OpenSettingFile; repeating
  // them would read every borehole twice.
  if (!IsSettingFile(names.first())) {
    LoadLogFiles();
    Redraw();
    PlacePageButtons();
  }
  return true;
}

void TGWLogEditorMainForm::mfSelectLogClick() {
  if (!OpenBoringDialog.Execute()) return;
  // The list of chosen files may be empty when the dialog reports a single name, which then
  // becomes a list of one.
  const QStringList files = OpenBoringDialog.Files.isEmpty() ? QStringList{OpenBoringDialog.FileName} : OpenBoringDialog.Files;
  if (!OpenFiles(files, true)) return;
  LoadLogFiles();
  Redraw();
  PlacePageButtons();
}

void TGWLogEditorMainForm::SettingsToControls() {
  // Keeps the change handlers quiet while the controls are filled. Redraw also returns at once
  // during this time, so each caller redraws after this method, not before it.
  FUpdating = true;
  const TGroundwaterLogSettingData& s = FSetting;
  // Only 1 means the detailed chart; any other stored number shows the simple one.
  const bool expand = s.mode == 1;
  MenuItem(expand ? u"msExpandMode"_s : u"msSimpleMode"_s)->setChecked(true);
  ShowModePanels(expand);
  // the simple chart
  SetDepthRangeCheck->setChecked(s.fix_depth_range);
  UpperDepthEdit->setText(s.top.GetText());
  LowerDepthEdit->setText(s.bottom.GetText());
  const TGWSimpleModeSetting& simple = s.simple_mode;
  SimplePrintA4OnePageCheck->setChecked(simple.print_a4_one_page);
  SimpleShowColorCheck->setChecked(simple.show_color);
  SimpleShowLegendCheck->setChecked(simple.show_legend);
  (simple.legend_pos == 0 ? SCatLegendLeftRadio : simple.legend_pos == 1 ? SCatLegendRightRadio : SCatLegendAutoRadio)
      ->setChecked(true);
  SimpleShowElevationCheck->setChecked(simple.show_elevation);
  SimpleElevationReferBox->setText(simple.elevation_refer);
  // Stored in units of 0.00001 m: 123456 is 1.23456 m and is shown as "1.23".
  SimpleElevationCorrectBox->setText(MetreText(simple.elevation_correct));
  SimpleUseFileElevationCheck->setChecked(simple.use_file_elevation);
  // the detailed chart
  const TGWExpandModeSetting& e = s.expand_mode;
  ScaleBox->setText(QString::number(e.scale));
  ShowFlagCheck->setChecked(e.show_flag);
  ShowStrainerCheck->setChecked(e.strainer.show);
  ShowDepthGaugeCheck->setChecked(e.depth_gauge.show);
  ShowLogCheck->setChecked(e.log.show);
  ShowLegendCheck->setChecked(e.show_legend);
  FlagHeightBox->setText(HundredthsText(e.flag_height));
  FlagLengthBox->setText(HundredthsText(e.flag_length));
  FlagAngleBox->setText(QString::number(e.flag_angle));
  (e.flag_side == 0 ? FlagLeftSideRadio : FlagRightSideRadio)->setChecked(true);
  ShowElevationCheck->setChecked(e.show_elevation);
  ElevationReferBox->setText(e.elevation_refer);
  ElevationCorrectBox->setText(MetreText(e.elevation_correct));
  UseFileElevationCheck->setChecked(e.use_file_elevation);
  ShowDepthCheck->setChecked(e.show_depth);
  ShowCoodinateCheck->setChecked(e.show_coodinate);
  ShowAngleDirCheck->setChecked(e.show_angle_dir);
  (e.depth_gauge.depth_step == 1 ? ShowByLayerRadio : ShowByStepRadio)->setChecked(true);
  DepthStepBox->setText(MillimetreText(e.depth_gauge.step));
  GaugeDepthStepBox->setText(MillimetreText(e.depth_gauge.line_step));
  SubdecimalBox->setText(QString::number(e.depth_gauge.subdecimals));
  HachColorRadios->SetItemIndex(e.log.hach_color == 1 ? 1 : 0);
  const std::int32_t text = e.log.show_boring_log_text;
  // A number outside 1 to 3 counts as 0, no text, so a setting with an unexpected value still
  // selects a button.
  ShowLogTextRadios->SetItemIndex(text >= 1 && text <= 3 ? text : 0);
  (e.log.expand_decoration ? ExpandDecorationYesRadio : ExpandDecorationNoRadio)->setChecked(true);
  AddTuffeciousByTuffClayCheck->setChecked(e.log.tuffecious_by_tuff_clay);
  HachSizeUpDown->setValue(e.log.hach_size);
  ShowCasingDepthCheck->setChecked(e.show_casing_depth);
  ShowBottomDepthCheck->setChecked(e.show_bottom_depth);
  ShowWLLineCheck->setChecked(e.show_wl_line);
  ShowFlowCheck->setChecked(e.show_flow);
  UpdateCaption();
  FUpdating = false;
}

// --- the chart ---

TBoringLogData* TGWLogEditorMainForm::CurrentDocument() const {
  const int index = BoringTab->currentIndex();
  // Null when no tab is selected, when there is no document for the tab, or when its file was
  // missing or failed. The pointer belongs to FDocuments and is good until LoadLogFiles runs
  // again, so it must not be kept.
  return index >= 0 && index < static_cast<int>(FDocuments.size()) ? FDocuments[index].Document.get() : nullptr;
}

void TGWLogEditorMainForm::Redraw() {
  if (FUpdating) return;
  FChart.Setup(&FSetting, &FHachCorrection);
  // 1 is the screen. The exports use 2 for DXF and 4 for SXF, and printing uses 3, so the type is
  // set again at each redraw.
  FChart.SetDrawType(1);
  TBoringLogData* document = CurrentDocument();
  const int index = BoringTab->currentIndex();
  if (!document) {
    // UpdateView finds no document either and shows a blank page in the size of the last one.
    UpdateView();
    FSetting.log_files.current_index = -1;
    return;
  }
  // The sample has a tab but no entry in the list, so its index 0 fails the test against the empty
  // list and becomes -1.
  FSetting.log_files.current_index =
      index >= 0 && index < static_cast<int>(FSetting.log_files.items.size()) ? index : -1;
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;
  // A chart that cannot be laid out leaves the last picture, the page count and the page size as
  // they were.
  if (!FChart.CalcPageRect(document, left, top, right, bottom, 0)) return;
  const std::int32_t count = FChart.GetPageCount(document);
  if (count < 2) {
    SimpleUpDownBasePanel->hide();
    FPageCount = 1;
    FCurrentPage = 1;
  } else {
    FPageCount = count;
    // isHidden tells whether the panel itself was hidden, whatever the state of the window, so
    // this also works before the window is on screen. Buttons that newly appear start at the first
    // page.
    if (SimpleUpDownBasePanel->isHidden()) {
      SimpleUpDownBasePanel->show();
      PlacePageButtons();
      FCurrentPage = 1;
    }
    // A change of settings can shorten the chart: on page 5 of a chart that now has 3 pages the
    // view moves to page 3.
    FCurrentPage = std::clamp(FCurrentPage, 1, FPageCount);
  }
  FPageWidth = right;
  FPageHeight = bottom;
  ++FDrawCount;
  FChart.BeginDraw();
  const bool drawn = FChart.DrawPage(document, FCurrentPage);
  // Called also when the page could not be drawn, so that each BeginDraw has its end. Only a page
  // that was drawn is shown.
  FChart.EndDraw();
  if (drawn) UpdateView();
}

int TGWLogEditorMainForm::ViewPixels(std::uint32_t zoom, double ppi, std::int32_t paper) {
  // Paper is in 0.01 mm and zoom in percent, so the divisor is 25.4 mm per inch x 100 x 100 =
  // 254000. An A4 width of 21000 at 100% and 96 ppi gives 793.7, which is cut to 793 pixels.
  const double factor = zoom * ppi / 254000.0;
  return static_cast<int>(paper * factor);
}

// Scales the page already recorded and does not draw the chart again, so the zoom commands call
// this and not Redraw. The drop in FUpdating keeps it still while controls are being filled.
void TGWLogEditorMainForm::UpdateView() {
  if (FUpdating) return;
  TZrMetafile* metafile = nullptr;
  // Nothing has been recorded yet, so the view stays as it is.
  if (!FChart.GetMetafile(metafile) || !metafile) return;
  const double ppi = ScreenDpi() > 0 ? ScreenDpi() : 96;
  const std::uint32_t zoom = FImageControl.Zoom();
  DataStatusPanel1->setText(QString::number(zoom) + u"%"_s);
  const int width = ViewPixels(zoom, ppi, FPageWidth);
  const int height = ViewPixels(zoom, ppi, FPageHeight);
  // Without a document the record still holds the chart of another borehole, so an empty one is
  // shown in its place.
  GWLogView->ShowMetafile(CurrentDocument() ? *metafile : TZrMetafile(), width, height);
}

void TGWLogEditorMainForm::BoringTabChange() {
  // The page number belongs to the borehole left behind; the new one may have fewer pages.
  FCurrentPage = 1;
  Redraw();
}

void TGWLogEditorMainForm::SimpleUpButtonClick() {
  if (FCurrentPage <= 1) return;
  --FCurrentPage;
  Redraw();
}

void TGWLogEditorMainForm::SimpleDownButtonClick() {
  // The count comes from the last Redraw, which also keeps the current page within it.
  if (FCurrentPage >= FPageCount) return;
  ++FCurrentPage;
  Redraw();
}

bool TGWLogEditorMainForm::eventFilter(QObject* watched, QEvent* event) {
  const auto filter = FKeyFilters.find(watched);
  if (filter != FKeyFilters.end()) {
    if (event->type() == QEvent::KeyPress)
      return FilterKey(static_cast<QLineEdit*>(watched), filter->second, static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::FocusOut) {
      // Leaving the box for another control is loud; the window losing the focus (a message
      // box, another program) is no exit.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      // The second argument is the sender, and its presence allows the handler to show a message
      // and to rewrite the box.
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) RunExitHandler(watched, watched);
    }
    // The box has still to handle the event itself, for instance to take away its caret.
    return false;
  }
  // In a QSpinBox the focus belongs to the spin box and not to its inner edit line, so the exit is
  // watched here and not through FKeyFilters.
  if (watched == HachSizeUpDown && event->type() == QEvent::FocusOut) {
    HachSizeBoxExit();
    return false;
  }
  if (event->type() == QEvent::Wheel && (watched == ViewBox->viewport() || watched == GWLogView)) {
    const auto* wheel = static_cast<QWheelEvent*>(event);
    DoMouseWheel(wheel->modifiers(), wheel->angleDelta().y());
    // Consumes the event; the scroll area would otherwise scroll by itself on top of the step made
    // here.
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void TGWLogEditorMainForm::DoMouseWheel(Qt::KeyboardModifiers shift, int delta) {
  std::uint32_t& last = LastWheelStep();
  const std::uint32_t now = ReadWheelTick();
  if (now < last) {  // the counter wrapped
    // Takes the new time as the start and skips this one event. Without it the unsigned difference
    // below would be wrong, and an unchanged last step would make the following events look
    // wrapped too.
    last = now;
    return;
  }
  const bool ctrl = shift.testFlag(Qt::ControlModifier);
  // Rejected events leave the last step as it was, so a steady stream of them cannot hold the zoom
  // back for good.
  if (ctrl && now - last < kWheelInterval) return;
  if (ctrl) {
    if (delta > 0) FImageControl.ZoomIn();
    else FImageControl.ZoomOut();
    UpdateView();
  } else {
    QScrollBar* bar = ViewBox->verticalScrollBar();
    // Moves one single step of 20 pixels for each event, however large the delta is. A positive
    // delta, the wheel turned away from the user, moves up.
    bar->setValue(bar->value() + (delta > 0 ? -bar->singleStep() : bar->singleStep()));
  }
  // Read again after the work and not taken from above. Had a zoom needed 300 ms, the pause of 200
  // would already be over, and events queued meanwhile would each zoom once more.
  last = ReadWheelTick();
}

void TGWLogEditorMainForm::EditChange(QWidget* box) {
  if (FUpdating) return;
  // Starts the delay for this box again with each change, so the value is evaluated when the
  // typing pauses.
  FDelayEvaluation.Start(box);
}

void TGWLogEditorMainForm::EvaluateEdit(QWidget* box) {
  // The hatch size has no row in the table of RunExitHandler, so it is stored here.
  if (box == HachSizeBox) {
    FSetting.expand_mode.log.hach_size = HachSizeUpDown->value();
    Redraw();
    return;
  }
  // Half-typed text such as "-" or an empty box is normal at this point. Without a sender, Refuse
  // returns at once and the stored value stays, while a valid text already reaches the chart.
  RunExitHandler(box, nullptr);  // silent: no sender
}

// --- commands ---

void TGWLogEditorMainForm::meCopyClick() {
  TZrMetafile* metafile = nullptr;
  if (FChart.GetMetafile(metafile) && metafile) CopyMetafileToClipboard(*metafile);
}

void TGWLogEditorMainForm::meZoomUpClick() {
  FImageControl.ZoomIn();
  UpdateView();
}

void TGWLogEditorMainForm::me100Click() {
  FImageControl.SetZoom(100);
  UpdateView();
}

void TGWLogEditorMainForm::meZoomDownClick() {
  FImageControl.ZoomOut();
  UpdateView();
}

void TGWLogEditorMainForm::maAddWaterLevelClick() {
  // The dialog edits a copy, so cancelling it leaves the entries and their water levels as they
  // were.
  std::vector<TGWLogFileItem> copy = FSetting.log_files.items;
  if (!EditAdditionalWaterLevels(copy)) return;
  FSetting.log_files.items = copy;
  Redraw();
}

void TGWLogEditorMainForm::msSimpleModeClick() {
  FSetting.mode = 0;
  MenuItem(u"msSimpleMode"_s)->setChecked(true);
  ShowModePanels(false);
  Redraw();
}

void TGWLogEditorMainForm::msExpandModeClick() {
  FSetting.mode = 1;
  MenuItem(u"msExpandMode"_s)->setChecked(true);
  ShowModePanels(true);
  Redraw();
}

void TGWLogEditorMainForm::msResetSettingClick() {
  if (ShowPlatformMessage(kMsgResetSetting, QString(), TZrMsgButtons::YesNo, TZrMsgIcon::Information) != ZrMsgYes)
    return;
  // The list of boreholes is part of the setting but no chart option. It is put aside before the
  // reset and put back afterwards, so the tabs and documents go on matching it.
  const TGWLogFileList files = FSetting.log_files;
  FSetting.Initialize();
  FSetting.hach_data.LoadStandard(false);
  FSetting.log_files = files;
  // Decided: the lookup the chart uses follows the standard set just loaded, as after a
  // hatch set is applied.
  RebuildHachCorrection();
  SettingsToControls();
  Redraw();
}

void TGWLogEditorMainForm::msResetHachClick() {
  if (ShowPlatformMessage(kMsgResetHach, QString(), TZrMsgButtons::YesNo, TZrMsgIcon::Question) == ZrMsgYes)
    LoadStandardHatchSet();
}

void TGWLogEditorMainForm::mfLoadHachClick() {
  if (OpenHachDialog.Execute()) LoadHatchSetFile(OpenHachDialog.FileName);
}

void TGWLogEditorMainForm::LoadHatchSetFile(const QString& fileName) {
  // Read into a set of its own: a file that does not read leaves the document's set alone.
  TBoringHachData read;
  if (!read.LoadFromFile(fileName)) {
    ShowPlatformMessage(QFileInfo(fileName).fileName() + kMsgReadFailed, QString(), TZrMsgButtons::Ok,
                        TZrMsgIcon::Warning);
    return;
  }
  // Copied into the member of the same setting object, so what points to the setting stays valid;
  // the lookup built from the old contents does not, and ApplyHatchSet builds it anew.
  FSetting.hach_data = read;
  ApplyHatchSet();
}

void TGWLogEditorMainForm::LoadStandardHatchSet() {
  PrepareStandardHachFile(false, true);  // it reports a missing shipped file itself
  TBoringHachData read;
  if (!read.LoadStandard(false)) {
    ShowPlatformMessage(kMsgStandardHachFailed, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Warning);
    return;
  }
  FSetting.hach_data = read;
  ApplyHatchSet();
}

void TGWLogEditorMainForm::ApplyHatchSet() {
  // The lookup points into the document's hatch set, which has just been replaced: it is set
  // up again even while no document is held, so it never points into the old set.
  RebuildHachCorrection();
  Redraw();
}

void TGWLogEditorMainForm::mhManualClick() { ExecManual(kManual); }

// Goes through closeEvent, so leaving by the menu saves the setting just as the window's close
// button does.
void TGWLogEditorMainForm::mfExitClick() { close(); }

// --- setting files and the saved-setting list ---

void TGWLogEditorMainForm::UpdateCaption() {
  setWindowTitle(FSetting.file_name.isEmpty() ? kSettingCaption + u" - <新規作成>"_s
                                              : kSettingCaption + u" - ["_s + FSetting.file_name + u"]"_s);
}

void TGWLogEditorMainForm::mfNewSettingClick() {
  // Decided: the opened borehole files stay with their added levels, as after the reset and the
  // load from the list, and the hatch lookup follows the new hatch set.
  const TGWLogFileList files = FSetting.log_files;
  FSetting.Initialize();
  FSetting.hach_data.LoadStandard(false);
  FSetting.log_files = files;
  RebuildHachCorrection();
  SettingsToControls();
  Redraw();
}

void TGWLogEditorMainForm::mfOpenSettingClick() {
  if (OpenSettingDialog.Execute()) OpenSettingFile(OpenSettingDialog.FileName);
}

bool TGWLogEditorMainForm::OpenSettingFile(const QString& path) {
  // The document reads into a fresh copy and takes it only when the whole file has read.
  ClearErrors();  // the read records why and where it refuses the file
  // The file brings its own list of boreholes along with the options, so after a successful read
  // the tabs and documents have to be loaded anew before the controls are filled.
  if (!FSetting.ReadJson(path)) {
    ShowPlatformMessage(WithFirstErrorReason(kMsgSettingReadFailed), QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
    return false;
  }
  // Set only after the read succeeded: the save command writes to this name, and a refused file
  // must not become its target.
  FSetting.file_name = path;
  LoadLogFiles();
  SettingsToControls();
  Redraw();
  return true;
}

void TGWLogEditorMainForm::mfSaveSettingClick() {
  // A setting that has never been saved has no target yet, so the user is asked for one.
  if (FSetting.file_name.isEmpty()) {
    mfSaveAsSettingClick();
    return;
  }
  WriteSettingFile(FSetting.file_name);
}

bool TGWLogEditorMainForm::WriteSettingFile(const QString& path) {
  // Empties the record of errors first, so the reason in the message comes from this write and not
  // from something earlier.
  ClearErrors();
  if (FSetting.WriteJson(path)) return true;
  // The system's reason and the file on the second line.
  ShowPlatformMessage(WithFirstErrorReason(QString::fromUtf16(kMsgSettingSaveFailed)), QString(), TZrMsgButtons::Ok,
                      TZrMsgIcon::Error);
  return false;
}

void TGWLogEditorMainForm::mfSaveAsSettingClick() {
  SaveSettingDialog.FileName = FSetting.file_name.isEmpty() ? QString() : QFileInfo(FSetting.file_name).absoluteFilePath();
  if (!SaveSettingDialog.Execute()) return;
  const QString path = SaveSettingDialog.FileName;
  if (!WriteSettingFile(path)) return;
  // Taken over only when the file was written. After a failure the next plain save still goes to
  // the old file.
  FSetting.file_name = path;
  UpdateCaption();
}

void TGWLogEditorMainForm::mfLoadFromListClick() {
  QString chosen;
  if (!ExecuteSelectBoringLogSettingDialog2(chosen)) return;
  // A fresh document with the standard hatch set reads the file; it replaces the window's only
  // when the read succeeds, so a failure takes away neither the opened files nor their levels.
  TGroundwaterLogSettingData read;
  read.Initialize();
  read.hach_data.LoadStandard(false);
  ClearErrors();  // the read records why and where it refuses the file
  if (!read.ReadTitle(chosen)) {
    ShowPlatformMessage(WithFirstErrorReason(kMsgSettingReadFailed), QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
    return;
  }
  // An entry of the list serves as a template. With the name cleared, the next save asks for a
  // file and does not write over the entry.
  read.file_name.clear();
  // The boreholes opened in the window stay, with their added levels, and so do their documents
  // and tabs. That is why no LoadLogFiles follows.
  read.log_files = FSetting.log_files;
  // Assigned into the existing object, not exchanged for another one: the handlers made in
  // ConnectOptions hold a reference to FSetting for the life of the window.
  FSetting = read;
  RebuildHachCorrection();
  SettingsToControls();
  Redraw();
}

void TGWLogEditorMainForm::mfAddListClick() { ExecuteAddBoringLogSettingDialog(&FSetting); }

void TGWLogEditorMainForm::RebuildHachCorrection() {
  // Must run whenever the hatch set in the setting has been replaced. The entries in use are then
  // gathered again from the documents already loaded, without reading any file; tabs without a
  // document are passed over.
  FHachCorrection.Setup(&FSetting.hach_data, FSetting.expand_mode.log.priority);
  FHachCorrection.ClearUsed();
  for (const TGWLogDocument& entry : FDocuments)
    if (entry.Document) FHachCorrection.CollectDocument(*entry.Document);
}

// --- the option panels ---

// The check boxes and radio buttons write their value when the user clicks them; filling them
// from the setting raises no click, so it stores nothing back.
void TGWLogEditorMainForm::ConnectOptions() {
  // The handlers below keep this reference to the member, which lives as long as the window, and
  // not a copy. They would otherwise write into a setting that nobody draws.
  TGroundwaterLogSettingData& s = FSetting;
  // The second argument is a function that returns the field itself, so one handler can serve all
  // the plain check boxes. Options that need more than storing and redrawing have a method of
  // their own.
  auto bind = [this](QCheckBox* box, std::function<bool&()> value) {
    connect(box, &QCheckBox::clicked, this, [this, box, value] {
      value() = box->isChecked();
      Redraw();
    });
  };
  bind(SimpleShowColorCheck, [&s]() -> bool& { return s.simple_mode.show_color; });
  bind(SimpleShowLegendCheck, [&s]() -> bool& { return s.simple_mode.show_legend; });
  bind(SimpleShowElevationCheck, [&s]() -> bool& { return s.simple_mode.show_elevation; });
  bind(SimpleUseFileElevationCheck, [&s]() -> bool& { return s.simple_mode.use_file_elevation; });
  bind(ShowFlagCheck, [&s]() -> bool& { return s.expand_mode.show_flag; });
  bind(ShowStrainerCheck, [&s]() -> bool& { return s.expand_mode.strainer.show; });
  bind(ShowDepthGaugeCheck, [&s]() -> bool& { return s.expand_mode.depth_gauge.show; });
  bind(ShowLogCheck, [&s]() -> bool& { return s.expand_mode.log.show; });
  bind(ShowLegendCheck, [&s]() -> bool& { return s.expand_mode.show_legend; });
  bind(ShowElevationCheck, [&s]() -> bool& { return s.expand_mode.show_elevation; });
  bind(UseFileElevationCheck, [&s]() -> bool& { return s.expand_mode.use_file_elevation; });
  bind(ShowDepthCheck, [&s]() -> bool& { return s.expand_mode.show_depth; });
  bind(ShowCoodinateCheck, [&s]() -> bool& { return s.expand_mode.show_coodinate; });
  bind(ShowAngleDirCheck, [&s]() -> bool& { return s.expand_mode.show_angle_dir; });
  bind(AddTuffeciousByTuffClayCheck, [&s]() -> bool& { return s.expand_mode.log.tuffecious_by_tuff_clay; });
  bind(ShowCasingDepthCheck, [&s]() -> bool& { return s.expand_mode.show_casing_depth; });
  bind(ShowBottomDepthCheck, [&s]() -> bool& { return s.expand_mode.show_bottom_depth; });
  bind(ShowWLLineCheck, [&s]() -> bool& { return s.expand_mode.show_wl_line; });
  bind(ShowFlowCheck, [&s]() -> bool& { return s.expand_mode.show_flow; });
  connect(SimplePrintA4OnePageCheck, &QCheckBox::clicked, this, [this] { SimplePrintA4OnePageCheckClick(); });
  connect(SetDepthRangeCheck, &QCheckBox::clicked, this, [this] { SetDepthRangeCheckClick(); });
  auto choose = [this](QRadioButton* radio, std::function<void()> store) {
    connect(radio, &QRadioButton::clicked, this, [this, store] {
      store();
      Redraw();
    });
  };
  // The position is stored as 0 for left, 1 for right and 2 for automatic, not in the order of the
  // buttons. SettingsToControls shows any number but 0 and 1 as automatic.
  choose(SCatLegendAutoRadio, [&s] { s.simple_mode.legend_pos = 2; });
  choose(SCatLegendLeftRadio, [&s] { s.simple_mode.legend_pos = 0; });
  choose(SCatLegendRightRadio, [&s] { s.simple_mode.legend_pos = 1; });
  choose(FlagLeftSideRadio, [&s] { s.expand_mode.flag_side = 0; });
  choose(FlagRightSideRadio, [&s] { s.expand_mode.flag_side = 1; });
  // 1 means a depth at each layer boundary and 0 means equal steps, so the number is not the
  // position of the button.
  choose(ShowByLayerRadio, [&s] { s.expand_mode.depth_gauge.depth_step = 1; });
  choose(ShowByStepRadio, [&s] { s.expand_mode.depth_gauge.depth_step = 0; });
  choose(ExpandDecorationNoRadio, [&s] { s.expand_mode.log.expand_decoration = false; });
  choose(ExpandDecorationYesRadio, [&s] { s.expand_mode.log.expand_decoration = true; });
  // The limits here and below are the numbers of captions given in BuildExpandPanels, two and
  // four. A choice added there needs a higher limit here, or clicking it does nothing.
  for (int i = 0; i < 2; ++i)
    connect(HachColorRadios->Button(i), &QRadioButton::clicked, this, [this] { HachColorRadiosClick(); });
  for (int i = 0; i < 4; ++i)
    connect(ShowLogTextRadios->Button(i), &QRadioButton::clicked, this, [this] { ShowLogTextRadiosClick(); });
  connect(PriorityButton, &QPushButton::clicked, this, [this] { PriorityButtonClick(); });
  // The key filters and exits of the boxes.
  for (QLineEdit* box : {SimpleElevationReferBox, ScaleBox, SubdecimalBox, FlagAngleBox, ElevationReferBox})
    FKeyFilters[box] = TKeyFilter::Enter;
  // These are sizes and steps that must be above 0, so a minus cannot be typed. The boxes of the
  // next group may hold a negative value at some stage of typing and let it through.
  for (QLineEdit* box : {DepthStepBox, GaugeDepthStepBox, FlagHeightBox, FlagLengthBox})
    FKeyFilters[box] = TKeyFilter::FloatPlus;
  for (QLineEdit* box : {UpperDepthEdit, LowerDepthEdit, SimpleElevationCorrectBox, ElevationCorrectBox})
    FKeyFilters[box] = TKeyFilter::Float;
  // Installed from the map, so a box gets the filter exactly when it has an entry. eventFilter
  // finds it again by the same key.
  for (const auto& [box, filter] : FKeyFilters) box->installEventFilter(this);
  HachSizeUpDown->installEventFilter(this);
}

bool TGWLogEditorMainForm::FilterKey(QLineEdit* box, TKeyFilter filter, QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // Moving on fires the box's exit through its focus-out; a box without the focus (no active
    // window) or one no other control takes it from is left at once.
    const bool focused = box->hasFocus();
    // Moving on sends the box a focus-out event before this call returns, and eventFilter runs the
    // exit from there. The test below therefore runs it directly only when that did not happen, so
    // it does not run twice.
    if (focused) focusNextChild();
    if (!focused || box->hasFocus()) RunExitHandler(box, box);
    return true;
  }
  // Boxes of this kind take any character; just the Enter key is handled.
  if (filter == TKeyFilter::Enter) return false;
  if (event->key() == Qt::Key_Backspace) return false;
  // Keys that type nothing (moving the caret, shortcuts) are no typing.
  const QString text = event->text();
  if (text.isEmpty() || !text.front().isPrint() || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
    return false;
  const QChar c = text.front();
  if ((c >= u'0' && c <= u'9') || c == u'.') return false;
  // A minus is let through only at the very start: "-1.5" can be typed, "1-5" cannot.
  if (filter == TKeyFilter::Float && c == u'-' && box->cursorPosition() == 0) return false;
  // This looks at single keys only. "1.2.3" can still be typed and any text can be pasted with
  // Ctrl+V, so the exit handlers check the whole text.
  return true;  // swallowed
}

bool TGWLogEditorMainForm::RunExitHandler(QObject* box, QObject* sender) {
  using TExit = void (TGWLogEditorMainForm::*)(QObject*);
  // Links each box with its exit. A new edit box needs a row here, an entry in ConnectEdits for
  // the typing delay and one in FKeyFilters for the Enter key and the focus-out.
  const std::pair<QObject*, TExit> table[] = {
      {ScaleBox, &TGWLogEditorMainForm::ScaleBoxExit},
      {FlagHeightBox, &TGWLogEditorMainForm::FlagHeightBoxExit},
      {FlagLengthBox, &TGWLogEditorMainForm::FlagLengthBoxExit},
      {FlagAngleBox, &TGWLogEditorMainForm::FlagAngleBoxExit},
      {ElevationReferBox, &TGWLogEditorMainForm::ElevationReferBoxExit},
      {ElevationCorrectBox, &TGWLogEditorMainForm::ElevationCorrectBoxExit},
      {DepthStepBox, &TGWLogEditorMainForm::DepthStepBoxExit},
      {GaugeDepthStepBox, &TGWLogEditorMainForm::GaugeDepthStepBoxExit},
      {SubdecimalBox, &TGWLogEditorMainForm::SubdecimalBoxExit},
      {SimpleElevationReferBox, &TGWLogEditorMainForm::SimpleElevationReferBoxExit},
      {SimpleElevationCorrectBox, &TGWLogEditorMainForm::SimpleElevationCorrectBoxExit},
      {UpperDepthEdit, &TGWLogEditorMainForm::UpperDepthEditExit},
      {LowerDepthEdit, &TGWLogEditorMainForm::LowerDepthEditExit},
  };
  for (const auto& [control, handler] : table) {
    if (control != box) continue;
    if (FInExit) return true;  // a message box of the handler took the focus away
    // Covers the whole handler, because its message box runs an event loop in which this method
    // can be reached again. The flag goes back before the normal return.
    FInExit = true;
    (this->*handler)(sender);
    FInExit = false;
    return true;
  }
  return false;
}

void TGWLogEditorMainForm::Refuse(QObject* sender, QLineEdit* box, const QString& message, const QString& stored) {
  if (!sender) return;  // silent: the typed text stays until the box is left
  ShowPlatformMessage(message);
  // The setting has not been touched, so the box returns to the value that the chart is drawn
  // with.
  box->setText(stored);
}

namespace {

// A fixed-point value of the box's text; false for a text that is no number or does not fit.
bool ReadFixed(const QLineEdit* box, TFixFloat& value) {
  // Three tests follow each other: the text must look like a number, the conversion must not throw
  // because the number does not fit, and the result must be a real value. The target can be
  // changed even when the answer is false, so the callers pass a local object and store it only
  // after a true.
  if (!IsNumberText(box->text())) return false;
  try {
    value.SetText(box->text().trimmed());
  } catch (const EZrConvertError&) {
    return false;
  }
  return !value.IsNoValue();
}

}  // namespace

void TGWLogEditorMainForm::ScaleBoxExit(QObject* sender) {
  std::int32_t& stored = FSetting.expand_mode.scale;
  if (!IsIntegerText(ScaleBox->text())) return Refuse(sender, ScaleBox, kMsgNotNumber, QString::number(stored));
  std::int32_t value = -1;
  if (!ToInt32(ScaleBox->text(), value)) value = -1;  // what does not convert counts as -1
  // Catches numbers too long for 32 bits as well: "99999999999" is a valid integer text, does not
  // convert and arrives here as -1, so it is answered with the message about values of 0 or less.
  if (value <= 0) return Refuse(sender, ScaleBox, kMsgNotPositive, QString::number(stored));
  // Beyond it a paper length times the scale overflows the chart's coordinates.
  if (value > kGWMaxScale)
    return Refuse(sender, ScaleBox, u"値の範囲は1～"_s + QString::number(kGWMaxScale) + u"です"_s,
                  QString::number(stored));
  stored = value;
  Redraw();
}

namespace {

// The flag height or length: millimetres with two decimals, kept in 0.01 mm, above 0 and at
// most kGWMaxFlagLength.
void FlagSizeExit(QObject* sender, QLineEdit* box, std::int32_t& stored,
                  const std::function<void(const QString&, const QString&)>& refuse, const std::function<void()>& redraw) {
  // With two decimals the raw number is the length in 0.01 mm: "12.5" becomes 1250 and is stored
  // as such. The limits are compared in the same unit. Refusing and redrawing come in as functions
  // because this one stands outside the class.
  TFixFloat value(2);
  if (!ReadFixed(box, value)) return refuse(kMsgNotNumber, HundredthsText(stored));
  if (value.GetValue() <= 0) return refuse(kMsgNotPositive, HundredthsText(stored));
  if (value.GetValue() > kGWMaxFlagLength)
    return refuse(u"値の範囲は0.01～"_s + HundredthsText(kGWMaxFlagLength) + u"です"_s, HundredthsText(stored));
  // Only when the box is left. During typing, "1" would turn into "1.00" under the caret before
  // the user could add the next digit. The other exits rewrite their box under the same condition.
  if (sender) box->setText(value.FormatDecimals(2));
  stored = value.GetValue();
  redraw();
}

}  // namespace

void TGWLogEditorMainForm::FlagHeightBoxExit(QObject* sender) {
  // The field is passed by reference, so the helper stores straight into the setting. The first
  // function adds the sender, which decides whether a refusal is shown.
  FlagSizeExit(sender, FlagHeightBox, FSetting.expand_mode.flag_height,
               [&](const QString& m, const QString& t) { Refuse(sender, FlagHeightBox, m, t); }, [this] { Redraw(); });
}

void TGWLogEditorMainForm::FlagLengthBoxExit(QObject* sender) {
  FlagSizeExit(sender, FlagLengthBox, FSetting.expand_mode.flag_length,
               [&](const QString& m, const QString& t) { Refuse(sender, FlagLengthBox, m, t); }, [this] { Redraw(); });
}

void TGWLogEditorMainForm::FlagAngleBoxExit(QObject* sender) {
  std::int32_t& stored = FSetting.expand_mode.flag_angle;
  std::int32_t value = 0;
  if (!IsIntegerText(FlagAngleBox->text()) || !ToInt32(FlagAngleBox->text(), value))
    return Refuse(sender, FlagAngleBox, kMsgNotNumber, QString::number(stored));
  // Both ends are allowed: 0 and 180 are stored, -1 and 181 are refused.
  if (value < 0 || value > 180) return Refuse(sender, FlagAngleBox, kMsgAngleRange, QString::number(stored));
  if (sender) FlagAngleBox->setText(QString::number(value));
  stored = value;
  Redraw();
}

void TGWLogEditorMainForm::SubdecimalBoxExit(QObject* sender) {
  std::int32_t& stored = FSetting.expand_mode.depth_gauge.subdecimals;
  std::int32_t value = 0;
  if (!IsIntegerText(SubdecimalBox->text()) || !ToInt32(SubdecimalBox->text(), value))
    return Refuse(sender, SubdecimalBox, kMsgNotNumber, QString::number(stored));
  if (value < 0 || value > 4) return Refuse(sender, SubdecimalBox, kMsgSubdecimalRange, QString::number(stored));
  // Shows the number as it was understood, so "+2" or "02" becomes "2" in the box.
  if (sender) SubdecimalBox->setText(QString::number(value));
  stored = value;
  Redraw();
}

// The last parameter is both the old value, shown again after a refusal, and the target of the new
// one. It changes only when the answer is true, so the callers redraw on true and need no other
// test.
bool TGWLogEditorMainForm::ReadPositiveMillimetres(QObject* sender, QLineEdit* box, std::int32_t& millimetres) {
  TMeter value;
  if (!ReadFixed(box, value)) {
    Refuse(sender, box, kMsgNotNumber, MillimetreText(millimetres));
    return false;
  }
  // Whole millimetres, truncated; a step that truncates to 0 mm counts as 0 (a zero step
  // would never end the gauge).
  if (value.GetMillimetres() <= 0) {
    Refuse(sender, box, kMsgNotPositive, MillimetreText(millimetres));
    return false;
  }
  if (sender) box->setText(value.FormatDecimals(2));
  millimetres = value.GetMillimetres();
  return true;
}

void TGWLogEditorMainForm::DepthStepBoxExit(QObject* sender) {
  if (ReadPositiveMillimetres(sender, DepthStepBox, FSetting.expand_mode.depth_gauge.step)) Redraw();
}

void TGWLogEditorMainForm::GaugeDepthStepBoxExit(QObject* sender) {
  if (ReadPositiveMillimetres(sender, GaugeDepthStepBox, FSetting.expand_mode.depth_gauge.line_step)) Redraw();
}

void TGWLogEditorMainForm::ElevationCorrectBoxExit(QObject* sender) {
  std::int32_t& stored = FSetting.expand_mode.elevation_correct;
  TMeter value;
  if (!ReadFixed(ElevationCorrectBox, value))
    return Refuse(sender, ElevationCorrectBox, kMsgNotNumber, TMeter(stored).FormatDecimals(4));
  if (sender) ElevationCorrectBox->setText(value.FormatDecimals(4));
  // The raw value counts units of 0.00001 m, so "1.5" is stored as 150000. There is no range test:
  // 0 and negative corrections are accepted.
  stored = value.GetValue();
  Redraw();
}

void TGWLogEditorMainForm::SimpleElevationCorrectBoxExit(QObject* sender) {
  std::int32_t& stored = FSetting.simple_mode.elevation_correct;
  TMeter value;
  if (!ReadFixed(SimpleElevationCorrectBox, value))
    return Refuse(sender, SimpleElevationCorrectBox, kMsgNotNumber, MetreText(stored));
  if (sender) SimpleElevationCorrectBox->setText(value.FormatDecimals(2));
  stored = value.GetValue();
  Redraw();
}

void TGWLogEditorMainForm::ElevationReferBoxExit(QObject* sender) {
  // Any text will do, also an empty one, so nothing is refused here. The trimmed text goes back
  // into the box only on leaving it; otherwise a space in the middle of a name would vanish as
  // soon as the typing paused.
  FSetting.expand_mode.elevation_refer = ElevationReferBox->text().trimmed();
  if (sender) ElevationReferBox->setText(FSetting.expand_mode.elevation_refer);
  Redraw();
}

void TGWLogEditorMainForm::SimpleElevationReferBoxExit(QObject* sender) {
  FSetting.simple_mode.elevation_refer = SimpleElevationReferBox->text().trimmed();
  if (sender) SimpleElevationReferBox->setText(FSetting.simple_mode.elevation_refer);
  Redraw();
}

void TGWLogEditorMainForm::UpperDepthEditExit(QObject* sender) {
  TDepth value;
  if (!ReadFixed(UpperDepthEdit, value)) return Refuse(sender, UpperDepthEdit, kMsgNotNumber, FSetting.top.GetText());
  // Depth counts downwards, so the upper end must lie at or above the ground: "0" and "-1.5" are
  // accepted, "0.5" is refused.
  if (value.GetValue() > 0) return Refuse(sender, UpperDepthEdit, kMsgUpperDepth, FSetting.top.GetText());
  FSetting.top = value;
  if (sender) UpperDepthEdit->setText(FSetting.top.GetText());
  Redraw();
}

void TGWLogEditorMainForm::LowerDepthEditExit(QObject* sender) {
  TDepth value;
  if (!ReadFixed(LowerDepthEdit, value)) return Refuse(sender, LowerDepthEdit, kMsgNotNumber, FSetting.bottom.GetText());
  // The lower end must be below the ground. As the upper end is at most 0, the range cannot be
  // entered upside down, and the two boxes need no comparison with each other.
  if (value.GetValue() <= 0) return Refuse(sender, LowerDepthEdit, kMsgLowerDepth, FSetting.bottom.GetText());
  FSetting.bottom = value;
  if (sender) LowerDepthEdit->setText(FSetting.bottom.GetText());
  Redraw();
}

void TGWLogEditorMainForm::HachSizeBoxExit() {
  FSetting.expand_mode.log.hach_size = HachSizeUpDown->value();
  Redraw();
}

void TGWLogEditorMainForm::HachSizeUpDownClick() {
  if (FUpdating) return;
  FSetting.expand_mode.log.hach_size = HachSizeUpDown->value();
  Redraw();
}

void TGWLogEditorMainForm::PriorityButtonClick() {
  // The priority list is edited in the setting itself, and a redraw follows only when the dialog
  // reports a change.
  if (EditHatchPriority(FSetting.expand_mode.log.priority)) Redraw();
}

void TGWLogEditorMainForm::SimplePrintA4OnePageCheckClick() {
  FSetting.simple_mode.print_a4_one_page = SimplePrintA4OnePageCheck->isChecked();
  // This option changes how the chart is divided into pages, so the old page number has no meaning
  // in the new division.
  FCurrentPage = 1;
  Redraw();
}

void TGWLogEditorMainForm::SetDepthRangeCheckClick() {
  FSetting.fix_depth_range = SetDepthRangeCheck->isChecked();
  // An end that has no value gets one here, so that a fixed range has both. The top becomes 0; the
  // bottom becomes the total length of the current borehole when that is known, and a fixed
  // default otherwise. Ends that already have a value are kept.
  if (FSetting.top.IsNoValue()) FSetting.top = TDepth(0);
  if (FSetting.bottom.IsNoValue()) {
    const TBoringLogData* document = CurrentDocument();
    const bool known = document && !document->Info.TotalLength.IsNoValue();
    FSetting.bottom = known ? TDepth(document->Info.TotalLength.GetValue()) : TDepth(1000000);
  }
  Redraw();
}

void TGWLogEditorMainForm::HachColorRadiosClick() {
  FSetting.expand_mode.log.hach_color = HachColorRadios->ItemIndex() == 1 ? 1 : 0;
  Redraw();
}

void TGWLogEditorMainForm::ShowLogTextRadiosClick() {
  const int index = ShowLogTextRadios->ItemIndex();
  // The index is the stored number. Anything outside 1 to 3, also no selection at all, is stored
  // as 0, no text.
  FSetting.expand_mode.log.show_boring_log_text = index >= 1 && index <= 3 ? index : 0;
  Redraw();
}

// --- export and printing ---

namespace {

const QString kMsgPrintFailed = u"印刷に失敗しました"_s;
// This text and the next begin with a particle and follow the name of a borehole or a file,
// whereas the one above is a whole sentence.
const QString kMsgBoringPrintFailed = u"の印刷に失敗しました"_s;
const QString kMsgSaveFailed = u"の保存に失敗しました"_s;
const QString kDefaultPrintTitle = u"水位観測図"_s;

// A function set here answers in place of the platform's print dialog; while it is empty,
// QPrintDialog is shown.
TGWPrintDialogHook& PrintDialogHook() {
  static TGWPrintDialogHook hook;
  return hook;
}

// The path with its last extension (of the file-name part) replaced.
QString ChangeExtension(const QString& path, const QString& extension) {
  const qsizetype slash = path.lastIndexOf(u'/');
  const qsizetype dot = path.lastIndexOf(u'.');
  // The dot must come later than the first character of the file name. "/data.v2/log" has its last
  // dot in the folder, so the result is "/data.v2/log.pdf", while "/data/log.xml" becomes
  // "/data/log.pdf". A name that only begins with a dot keeps it and gets the extension added.
  return (dot > slash + 1 ? path.left(dot) : path) + extension;
}

// The dialog's answer with its default extension when the typed name has none (the real
// dialog adds it itself).
QString WithDefaultExtension(const TSaveDialog& dialog) {
  QString name = dialog.FileName;
  // Any suffix counts as the user's choice: "chart.v2" stays as it is, while "chart" with ".dxf"
  // becomes "chart.dxf". The default may be given with or without its dot.
  if (!QFileInfo(name).suffix().isEmpty() || dialog.DefaultExt.isEmpty()) return name;
  return name + (dialog.DefaultExt.startsWith(u'.') ? QString() : u"."_s) + dialog.DefaultExt;
}

}  // namespace

TGWPrintDialogHook SetGWPrintDialogHook(TGWPrintDialogHook hook) {
  // The old function is handed back so that the caller can put it in place again later.
  TGWPrintDialogHook previous = std::move(PrintDialogHook());
  PrintDialogHook() = std::move(hook);
  return previous;
}

bool TGWPrintDialog::Execute(QWidget* owner) {
  // A proposal narrower than the whole range means that the dialog opens with the page range
  // selected. From 1 to 4 of 4 pages selects all pages, from 2 to 4 selects the range.
  PageRangeChosen = PageRangeEnabled && (FromPage != MinPage || ToPage != MaxPage);
  if (PrintDialogHook()) {
    if (!PrintDialogHook()(*this)) return false;
  } else {
    QPrinter* printer = ZrPrinter();
    // The dialog's own output file is the one proposed, not the previous job's: the dialog
    // fills its file field from the printer when it is built.
    if (!OutputFileName.isEmpty() && printer->outputFormat() == QPrinter::PdfFormat)
      printer->setOutputFileName(OutputFileName);
    QPrintDialog dialog(printer, owner);
    dialog.setMinMax(MinPage, MaxPage);  // turns the page range on: set the option after it
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, PageRangeEnabled);
    if (!PageRangeEnabled) {
      // The platform dialog keeps its page choice enabled whatever the option says: once it
      // shows, its page-range button and boxes are turned off by name.
      QMetaObject::invokeMethod(
          &dialog,
          [&dialog] {
            for (const QString& name : {u"printRange"_s, u"from"_s, u"to"_s})
              for (QWidget* widget : dialog.findChildren<QWidget*>(name)) widget->setEnabled(false);
          },
          Qt::QueuedConnection);
    }
    printer->setFromTo(FromPage, ToPage);
    printer->setPrintRange(PageRangeChosen ? QPrinter::PageRange : QPrinter::AllPages);
    if (dialog.exec() != QDialog::Accepted) return false;
    // Empty when the user chose a real printer, so the caller can tell a file job from a paper
    // job.
    OutputFileName = printer->outputFormat() == QPrinter::PdfFormat ? printer->outputFileName() : QString();
    PageRangeChosen = PageRangeEnabled && printer->printRange() == QPrinter::PageRange;
    if (PageRangeChosen) {
      FromPage = printer->fromPage();
      ToPage = printer->toPage();
    }
  }
  // Without a chosen range the page numbers in the fields may be left over or unset, so they are
  // filled in here. With the range enabled this means all pages, for example 1 to 4; with it
  // disabled it means the first page alone.
  if (!PageRangeEnabled || !PageRangeChosen) {
    FromPage = MinPage;
    ToPage = PageRangeEnabled ? MaxPage : MinPage;
  }
  FromPage = std::clamp(FromPage, MinPage, MaxPage);
  // Limited from below by the first page, which has just been limited itself, so a range entered
  // backwards still gives one page: 3 to 2 becomes 3 to 3. Both limits need MinPage to be no
  // greater than MaxPage.
  ToPage = std::clamp(ToPage, FromPage, MaxPage);
  return true;
}

bool TGWPrinterSetupDialog::Execute(QWidget* owner) { return LogViewerPrinter().ExecuteSetupDialog(owner); }

void TGWLogEditorMainForm::PresetExportDialog(TSaveDialog& dialog, int index, const QString& extension) const {
  // An index without an entry, such as that of the sample, proposes nothing and leaves the
  // dialog's last name in place.
  if (index < 0 || index >= static_cast<int>(FSetting.log_files.items.size())) return;
  const QFileInfo info(FSetting.log_files.items[index].file_name);
  // Proposes a file beside the borehole's own: "/data/b1.xml" with ".dxf" gives "/data/b1.dxf".
  dialog.FileName = QDir(info.absolutePath()).filePath(ChangeExtension(info.fileName(), extension));
}

bool TGWLogEditorMainForm::ExportDocument(const TBoringLogData* document, const TGWPageRect& rect,
                                          const QString& fileName, std::int32_t type) {
  const auto [left, top, right, bottom] = rect;
  FChart.BeginDraw();
  const bool drawn = FChart.DrawPage(document, 1);  // a chart of several pages exports its first
  FChart.EndDraw();
  FChart.SetExtents(left, bottom, right, top);
  if (!drawn) return false;
  if (FChart.SaveToFile(fileName)) return true;
  // The SXF back end says its own failures; a DXF that cannot be written would look exported.
  if (type == 2) {
    const QString reason = FChart.Drawer() ? FChart.Drawer()->Facade().DxfSaveError() : QString();
    ShowPlatformMessage(fileName + kMsgSaveFailed + (reason.isEmpty() ? QString() : u"\n"_s + reason + u": "_s + fileName),
                        QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
  }
  return false;
}

void TGWLogEditorMainForm::ExportCurrentChart(TSaveDialog& dialog, const QString& extension, std::int32_t type) {
  if (!FSetting.log_files.items.empty()) PresetExportDialog(dialog, BoringTab->currentIndex(), extension);
  if (!dialog.Execute()) return;
  const QString fileName = WithDefaultExtension(dialog);
  FChart.Setup(&FSetting, &FHachCorrection);
  FChart.SetDrawType(type);
  const TBoringLogData* document = CurrentDocument();
  TGWPageRect rect;
  // A tab whose file failed, or a chart that cannot be laid out, writes nothing and says nothing;
  // the view goes back to the screen chart all the same.
  if (document && FChart.CalcPageRect(document, rect.Left, rect.Top, rect.Right, rect.Bottom, 0))
    ExportDocument(document, rect, fileName, type);
  FChart.SetDrawType(1);
  // The export used the chart object of the screen and replaced the recorded page, so that page
  // has to be recorded again before the view or the copy command uses it.
  Redraw();
}

void TGWLogEditorMainForm::ExportEveryChart(TSaveDialog& dialog, const QString& extension, std::int32_t type) {
  TGWLogFileList& files = FSetting.log_files;
  if (files.items.empty()) {
    ExportCurrentChart(dialog, extension, type);
    return;
  }
  // The chart draws from the setting, whose current index names the entry being drawn. The loop
  // moves it along with the boreholes and puts it back afterwards, so the selected tab is not
  // affected.
  const std::int32_t current = files.current_index;
  FChart.Setup(&FSetting, &FHachCorrection);
  FChart.SetDrawType(type);
  for (int i = 0; i < static_cast<int>(files.items.size()); ++i) {
    PresetExportDialog(dialog, i, extension);
    // Cancelling ends the whole series, not only this borehole.
    if (!dialog.Execute()) break;  // files written so far stay
    const QString fileName = WithDefaultExtension(dialog);
    files.current_index = i;
    const TBoringLogData* document = i < static_cast<int>(FDocuments.size()) ? FDocuments[i].Document.get() : nullptr;
    if (!document) continue;
    TGWPageRect rect;
    if (!FChart.CalcPageRect(document, rect.Left, rect.Top, rect.Right, rect.Bottom, 0)) {
      ShowPlatformMessage(document->Info.BoringName + kMsgBoringPrintFailed, QString(), TZrMsgButtons::Ok,
                          TZrMsgIcon::Error);
      continue;
    }
    ExportDocument(document, rect, fileName, type);
  }
  files.current_index = current;
  FChart.SetDrawType(1);
  Redraw();
}

void TGWLogEditorMainForm::mfdExportDxfClick() { ExportCurrentChart(ExportDxfDialog, u".dxf"_s, 2); }
void TGWLogEditorMainForm::mfdExportDxfAllClick() { ExportEveryChart(ExportDxfDialog, u".dxf"_s, 2); }
void TGWLogEditorMainForm::ExportChart(TSaveDialog& dialog, const QString& extension) {
  // Both SXF forms are drawn as type 4; here they differ only in the dialog and in the extension
  // of the file name.
  ExportCurrentChart(dialog, extension, 4);
}
void TGWLogEditorMainForm::ExportAllCharts(TSaveDialog& dialog, const QString& extension) {
  ExportEveryChart(dialog, extension, 4);
}
void TGWLogEditorMainForm::mfsExportP21Click() { ExportChart(ExportSxfDialog, u".p21"_s); }
void TGWLogEditorMainForm::mfsExportP21AllClick() { ExportAllCharts(ExportSxfDialog, u".p21"_s); }
void TGWLogEditorMainForm::mfsExportSfcClick() { ExportChart(ExportSfcDialog, u".sfc"_s); }
void TGWLogEditorMainForm::mfsExportSfcAllClick() { ExportAllCharts(ExportSfcDialog, u".sfc"_s); }

QString TGWLogEditorMainForm::PrintTitle(int index) const {
  if (index < 0 || index >= static_cast<int>(FSetting.log_files.items.size())) return kDefaultPrintTitle;
  // The title is the full path of the borehole file with ".pdf" for its extension, because
  // mfPrintClick and mfPrintAllClick also make the proposed PDF names from it.
  return ChangeExtension(FSetting.log_files.items[index].file_name, u".pdf"_s);
}

bool TGWLogEditorMainForm::PrintDocument(const TBoringLogData* document, int index, int from, int to) {
  TLogViewerPrinter& printer = LogViewerPrinter();
  const QString title = PrintTitle(index);
  printer.SetTitle(title);
  // A job that cannot start (its file's folder refuses it) or whose file was not written whole
  // says so with the file and the reason; the old file stays.
  if (!FChart.Drawer()) return false;
  // Shows the reason and answers false, so both places that can fail leave with one statement.
  const auto failed = [this] {
    ShowPlatformMessage(FChart.Drawer()->Facade().PrintFailure(), QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
    return false;
  };
  if (!FChart.BeginDraw()) return failed();
  // The loop stops before the last page, which is drawn below without a NewPage after it; the job
  // would otherwise end with an empty sheet. For pages 2 to 4 it draws 2 and 3, each followed by a
  // new page, and then 4. For a single page it does not run at all.
  for (int page = from; page < to; ++page) {
    FChart.DrawPage(document, page);
    FChart.Drawer()->Facade().NewPage();
  }
  FChart.DrawPage(document, to);
  // A failure to write the output can show only when the job is closed, so this answer counts as
  // much as that of BeginDraw.
  if (!FChart.EndDraw()) return failed();
  return true;
}

void TGWLogEditorMainForm::mfPrintClick() {
  const TBoringLogData* document = CurrentDocument();
  // Pages can be chosen only where there are several: in the simple mode, not squeezed onto one A4
  // sheet, and with at least two pages at the last Redraw. Otherwise the dialog is limited to page
  // 1.
  const bool ranged = FSetting.mode != 1 && !FSetting.simple_mode.print_a4_one_page && FPageCount >= 2;
  SheetPrintDialog.PageRangeEnabled = ranged;
  SheetPrintDialog.MinPage = 1;
  SheetPrintDialog.MaxPage = ranged ? FPageCount : 1;
  SheetPrintDialog.FromPage = 1;
  SheetPrintDialog.ToPage = SheetPrintDialog.MaxPage;
  // Without a printer the print dialog is the one question for the PDF file: it proposes the
  // current borehole's, and its answer is the file written.
  TLogViewerPrinter& printer = LogViewerPrinter();
  const bool toPdf = !printer.HasPrinter();
  SheetPrintDialog.OutputFileName = toPdf ? ProposedPdfName(PrintTitle(BoringTab->currentIndex())) : QString();
  if (!SheetPrintDialog.Execute(this)) return;
  if (!document) return;  // a tab whose file failed prints nothing
  // Asked again and not taken from above, because the dialog has been open in between and may have
  // changed the printer. No file name then means there is nowhere to print to.
  if (!printer.HasPrinter()) {
    if (SheetPrintDialog.OutputFileName.isEmpty()) return;
    printer.SetOutputFileName(SheetPrintDialog.OutputFileName);
  }
  FChart.Setup(&FSetting, &FHachCorrection);
  FChart.SetDrawType(3);
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;
  if (!FChart.CalcPageRect(document, left, top, right, bottom, 0)) {
    ShowPlatformMessage(kMsgPrintFailed, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
    return;
  }
  PrintDocument(document, BoringTab->currentIndex(), SheetPrintDialog.FromPage, SheetPrintDialog.ToPage);
  FChart.SetDrawType(1);
  Redraw();
}

void TGWLogEditorMainForm::mfPrintAllClick() {
  // Without a printer the dialog would offer only a file that goes unused: the boreholes go to
  // PDF files of one folder asked once (one borehole: its file), named as 印刷 names them.
  TLogViewerPrinter& printer = LogViewerPrinter();
  // Holds the tab numbers of the boreholes that can be printed. The titles below are made in the
  // same order, so job number k of the PDF series belongs to tabs[k]; with tab 1 failed out of
  // three, job 1 is tab 2.
  std::vector<int> tabs;
  for (int i = 0; i < static_cast<int>(FDocuments.size()); ++i)
    if (FDocuments[i].Document) tabs.push_back(i);  // a tab whose file failed is skipped silently
  std::optional<TPdfJobs> pdf;
  if (!printer.HasPrinter()) {
    QStringList titles;
    for (int i : tabs) titles.append(PrintTitle(i));
    pdf.emplace(titles, this);
    if (!pdf->Ask()) return;
  } else {
    SheetPrintDialog.PageRangeEnabled = false;
    SheetPrintDialog.MinPage = 1;
    SheetPrintDialog.MaxPage = 1;
    SheetPrintDialog.FromPage = 1;
    SheetPrintDialog.ToPage = 1;
    SheetPrintDialog.OutputFileName.clear();
    if (!SheetPrintDialog.Execute(this)) return;
  }
  TGWLogFileList& files = FSetting.log_files;
  const std::int32_t current = files.current_index;
  FChart.Setup(&FSetting, &FHachCorrection);
  FChart.SetDrawType(3);
  const auto printOne = [&](int i) {
    // The sample has a document but no entry in the list, so it is printed with -1, as Redraw
    // shows it.
    files.current_index = i < static_cast<int>(files.items.size()) ? i : -1;
    // Never null here, because only tabs that hold a document were put into the list.
    const TBoringLogData* document = FDocuments[i].Document.get();
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
    if (!FChart.CalcPageRect(document, left, top, right, bottom, 0)) {
      ShowPlatformMessage(document->Info.BoringName + kMsgBoringPrintFailed, QString(), TZrMsgButtons::Ok,
                          TZrMsgIcon::Error);
      return true;  // skipped; the others print
    }
    // All pages are printed, and at least one, so the page range passed on is never backwards.
    const int count = std::max(1, static_cast<int>(FChart.GetPageCount(document)));
    return PrintDocument(document, i, 1, count);
  };
  if (pdf)
    pdf->Print([&](int job) { return printOne(tabs[static_cast<std::size_t>(job)]); });
  else
    for (int i : tabs) printOne(i);
  // Puts back the entry that was selected before the run. The redraw below then records the page
  // on screen again in place of the last printed one.
  files.current_index = current;
  FChart.SetDrawType(1);
  Redraw();
}

void TGWLogEditorMainForm::mfPrinterSettingClick() { SheetPrinterSetupDialog.Execute(this); }

}  // namespace wellgauge
