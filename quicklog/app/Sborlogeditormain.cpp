#include "Sborlogeditormain.h"

#include "Bedioreadfile.h"
#include "Boringhachstandard.h"
#include "Boringlogdata.h"
#include "Boringlogsettinglistmanager.h"
#include "Logfileopen.h"
#include "Sborlogaddonmanager.h"
#include "Simpleboringlogsetting.h"
#include "Varenmenutable.h"
#include "Varenwaitcursor.h"
#include "ZrCategoryPanel.h"
#include "ZrColor.h"
#include "ZrMessage.h"
#include "ZrMetafile.h"
#include "Varennumutil.h"
#include "Zrconverterror.h"
#include "Zrerror.h"
#include "Zrexeca.h"
#include "Zrjson.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPaintEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace quicklog {

namespace {

const QString kCaption = u"電子簡略柱状図"_s;
const QString kMsgNoFile = u"ファイルが存在しません"_s;
const QString kMsgNotLoadable = u"読み込み可能なファイル名を指定してください"_s;
const QString kMsgDiscardSetting = u"現在の設定を廃棄して、設定ファイルを読み込みます"_s;
const QString kMsgRebuildFailed = u"異常が発生しました。恐れ入りますが製品を終了させ、もう一度起動してください"_s;
const QString kMsgLoadPrevious = u"前回のファイルを読み込みますか?"_s;
const QString kMsgAllNew =
    u"柱状図は全て2015年様式に準拠しますが表示様式は旧JACIC様式です。変更しますか?"_s;
const QString kMsgAllOld =
    u"柱状図は全て旧JACIC様式に準拠しますが表示様式は2015年様式です。変更しますか?"_s;
const QString kSampleTab = u"見本"_s;
const QString kFailedTab = u"失敗"_s;
const QString kManual = u"ZV簡略柱状図編集 マニュアル.pdf"_s;

QString LowerSuffix(const QString& path) { return QFileInfo(path).suffix().toLower(); }

// A length in 0.01 mm as millimetres with two decimals (2000 is "20.00").
QString HundredthsText(std::int32_t value) {
  const bool negative = value < 0;
  const long long v = std::llabs(static_cast<long long>(value));
  return (negative ? u"-"_s : QString()) + QString::number(v / 100) + u"."_s +
         QString::number(v % 100).rightJustified(2, u'0');
}

// A depth step in millimetres as metres with two decimals (1000 is "1.00"; tenths of a
// millimetre are cut off).
QString MetresText(std::int32_t millimetres) { return HundredthsText(millimetres / 10); }

using varen::TWaitCursor;

// The process-wide fixed pixels per inch (tests); 0 asks the window's screen.
double& FixedScreenDpi() {
  static double dpi = 0;
  return dpi;
}

}  // namespace

void SetDefaultScreenDpi(double dpi) { FixedScreenDpi() = dpi; }

namespace {

std::function<std::uint32_t()>& WindowClock() {
  static std::function<std::uint32_t()> clock;
  return clock;
}

}  // namespace

std::uint32_t WindowTickCount() {
  if (WindowClock()) return WindowClock()();
  static QElapsedTimer timer = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  return static_cast<std::uint32_t>(timer.elapsed());
}

void SetWindowClock(std::function<std::uint32_t()> clock) { WindowClock() = std::move(clock); }

// --- the log image ---

TSLogView::TSLogView(QWidget* parent) : QWidget(parent) {}

TSLogView::~TSLogView() = default;

void TSLogView::SetMetafile(const TZrMetafile* metafile) {
  if (metafile)
    FMetafile = std::make_unique<TZrMetafile>(*metafile);
  else
    FMetafile.reset();
}

void TSLogView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), Qt::white);
  if (!FMetafile || FMetafile->IsEmpty()) return;
  painter.setClipRegion(event->region());
  FMetafile->Play(&painter, QRectF(0, 0, width(), height()));
}

// --- construction ---

TSBorLogEditorMainForm::TSBorLogEditorMainForm(const QStringList& arguments, QWidget* parent)
    : QMainWindow(parent), FDelayEvaluation([] { return WindowTickCount(); }), FArguments(arguments) {
  setObjectName(u"SBorLogEditorMainForm"_s);
  setWindowTitle(kCaption);
  QFont font = this->font();
  font.setFamily(u"Meiryo UI"_s);
  setFont(font);
  resize(836, 709);
  BuildControls();
  BuildPanels();
  BuildMenu();
  ConnectMenu();
  ConnectPanels();
  OpenBoringDialog.DefaultExt = u".xml"_s;
  OpenBoringDialog.MultiSelect = true;
  OpenBoringDialog.Filter =
      u"柱状図ファイル(*.xml;*.bdf)|*.xml;*.bdf|柱状図ファイル(*.bdf)|*.bdf|ボーリング交換ファイル(*.xml)|*.xml|"
      u"ボーリング管理ファイル(*.bmf)|*.bmf|ボーリング日報ファイル(*.srd)|*.srd|すべてのファイル(*.*)|*.*"_s;
  const QString settingFilter = u"簡略柱状図設定(*.vbslset)|*.vbslset|すべてのファイル(*.*)|*.*"_s;
  OpenSettingDialog.DefaultExt = u"vbslset"_s;
  OpenSettingDialog.Filter = settingFilter;
  SaveSettingDialog.DefaultExt = u"vbslset"_s;
  SaveSettingDialog.Filter = settingFilter;
  SaveSettingDialog.ConfirmOverwrite = false;
  OpenHachDialog.DefaultExt = u".vbhach"_s;
  OpenHachDialog.Filter = u"ハッチデータ(*.vbhach)|*.vbhach|すべてのファイル(*.*)|*.*"_s;
  ExportDxfDialog.DefaultExt = u".dxf"_s;
  ExportDxfDialog.Filter = u"DXFファイル(*.dxf)|*.dxf|すべてのファイル(*.*)|*.*"_s;
  ExportSxfDialog.DefaultExt = u".sxf"_s;
  ExportSxfDialog.Filter = u"SXFファイル(*.p21)|*.p21|すべてのファイル(*.*)|*.*"_s;
  ExportSfcDialog.DefaultExt = u".sfc"_s;
  ExportSfcDialog.Filter = u"SXFファイル(*.sfc)|*.sfc|すべてのファイル(*.*)|*.*"_s;
  GetBoringLogSettingListManager().Init(u"SLog"_s, u"setting_lists.vbslset"_s, u".sls"_s,
                                        u"簡略柱状図設定ファイル(*.sls)|*.sls"_s, &IsSimpleLogSettingFile);
  // The add-ons reach the open documents and the redraw through the window; registered before
  // the add-ons are bound, so that each gets the window as well.
  SetSBorLogAddonHostWindow({this, [this] { return static_cast<std::int32_t>(FDocuments.size()); },
                             [this](std::int32_t index) { return FDocuments[static_cast<std::size_t>(index)].Document.get(); },
                             [this] { UpdateLogView(); }});
  FDrawer.SetAddonManager(&TSBorLogAdditionalManager::Instance());
  FDelayEvaluation.SetOnEvaluate([this](QWidget* control) { OnTypingPaused(control); });
  FormCreate();
}

TSBorLogEditorMainForm::~TSBorLogEditorMainForm() {
  // The trigger's callback uses the window: nothing may run once the window goes.
  FDelayEvaluation.Cancel();
  // The boxes lose the focus while the window's children go: no exit handler may run then.
  for (const TBoxRow& row : FBoxes) row.Box->removeEventFilter(this);
  SLogView->removeEventFilter(this);
  ViewBox->viewport()->removeEventFilter(this);
  ControlCategoryPanel->viewport()->removeEventFilter(this);
  FBoxes.clear();
  if (SBorLogAddonHostWindow() == this) SetSBorLogAddonHostWindow({});
}

void TSBorLogEditorMainForm::BuildControls() {
  MainSplitter = new QSplitter(Qt::Horizontal, this);
  MainSplitter->setObjectName(u"MainSplitter"_s);
  setCentralWidget(MainSplitter);

  ControlPanel = new QWidget(MainSplitter);
  ControlPanel->setObjectName(u"ControlPanel"_s);
  ControlPanel->setMinimumWidth(247);
  auto* controlLayout = new QVBoxLayout(ControlPanel);
  controlLayout->setContentsMargins(0, 0, 0, 0);
  controlLayout->setSpacing(0);
  ScalePanel = new QWidget(ControlPanel);
  ScalePanel->setObjectName(u"ScalePanel"_s);
  ScalePanel->setFixedHeight(35);
  auto* scaleLayout = new QHBoxLayout(ScalePanel);
  scaleLayout->setContentsMargins(6, 4, 6, 4);
  scaleLayout->addWidget(new QLabel(u"縮尺 :  1/"_s, ScalePanel));
  ScaleBox = new QLineEdit(ScalePanel);
  ScaleBox->setObjectName(u"ScaleBox"_s);
  ScaleBox->setFixedWidth(70);
  scaleLayout->addWidget(ScaleBox);
  scaleLayout->addStretch(1);
  ReloadButton = new QToolButton(ScalePanel);
  ReloadButton->setObjectName(u"ReloadButton"_s);
  ReloadButton->setAutoRaise(true);
  ReloadButton->setText(u"↻"_s);
  ReloadButton->setToolTip(u"現在表示中の柱状図データを読み込みし直します"_s);
  scaleLayout->addWidget(ReloadButton);
  controlLayout->addWidget(ScalePanel);
  ControlCategoryPanel = new TCategoryPanelGroup(ControlPanel);
  ControlCategoryPanel->setObjectName(u"ControlCategoryPanel"_s);
  controlLayout->addWidget(ControlCategoryPanel, 1);

  auto* right = new QWidget(MainSplitter);
  auto* rightLayout = new QVBoxLayout(right);
  rightLayout->setContentsMargins(0, 0, 0, 0);
  rightLayout->setSpacing(0);
  BoringTab = new QTabBar(right);
  BoringTab->setObjectName(u"BoringTab"_s);
  BoringTab->setExpanding(false);
  BoringTab->addTab(u"Bor1"_s);
  rightLayout->addWidget(BoringTab);
  CommandPanel = new QWidget(right);
  CommandPanel->setObjectName(u"CommandPanel"_s);
  CommandPanel->setAutoFillBackground(true);
  QPalette silver = CommandPanel->palette();
  silver.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
  CommandPanel->setPalette(silver);
  auto* commandLayout = new QHBoxLayout(CommandPanel);
  commandLayout->setContentsMargins(6, 2, 6, 2);
  LeftSideRadio = new QRadioButton(u"左配置"_s, CommandPanel);
  LeftSideRadio->setObjectName(u"LeftSideRadio"_s);
  RightSideRadio = new QRadioButton(u"右配置"_s, CommandPanel);
  RightSideRadio->setObjectName(u"RightSideRadio"_s);
  RightSideRadio->setChecked(true);
  commandLayout->addWidget(LeftSideRadio);
  commandLayout->addWidget(RightSideRadio);
  commandLayout->addStretch(1);
  rightLayout->addWidget(CommandPanel);
  ViewBox = new QScrollArea(right);
  ViewBox->setObjectName(u"ViewBox"_s);
  ViewBox->setFrameShape(QFrame::NoFrame);
  ViewBox->setBackgroundRole(QPalette::Base);
  ViewBox->setAutoFillBackground(true);
  ViewBox->verticalScrollBar()->setSingleStep(20);
  SLogView = new TSLogView;
  SLogView->setObjectName(u"SLogView"_s);
  SLogView->setCursor(Qt::SizeAllCursor);
  SLogView->resize(1, 1);
  ViewBox->setWidget(SLogView);
  rightLayout->addWidget(ViewBox, 1);
  MainSplitter->addWidget(ControlPanel);
  MainSplitter->addWidget(right);
  MainSplitter->setStretchFactor(1, 1);
  MainSplitter->setSizes({247, 589});

  DataStatusBar = new QStatusBar(this);
  DataStatusBar->setObjectName(u"DataStatusBar"_s);
  DataStatusPanel = new QLabel(u"100%"_s, DataStatusBar);
  DataStatusPanel->setMinimumWidth(50);
  DataStatusBar->addWidget(DataStatusPanel);
  setStatusBar(DataStatusBar);

  connect(BoringTab, &QTabBar::currentChanged, this, [this] {
    if (!FUpdatingControls) BoringTabChange();
  });
  connect(LeftSideRadio, &QRadioButton::toggled, this, [this](bool on) {
    if (on) LeftSideRadioClick();
  });
  connect(RightSideRadio, &QRadioButton::toggled, this, [this](bool on) {
    if (on) RightSideRadioClick();
  });
}

// The panels and their controls, top to bottom; each panel's client height is what its
// controls need at the design font.
void TSBorLogEditorMainForm::BuildPanels() {
  QWidget* client = nullptr;
  QVBoxLayout* layout = nullptr;
  auto panel = [&](TCategoryPanel*& slot, const QString& name, const QString& caption) {
    slot = ControlCategoryPanel->AddPanel(caption, 0);
    slot->setObjectName(name);
    client = slot->Client();
    layout = new QVBoxLayout(client);
    layout->setContentsMargins(8, 4, 4, 4);
    layout->setSpacing(2);
  };
  auto finish = [&](TCategoryPanel* slot) { slot->SetClientHeight(client->sizeHint().height()); };
  auto check = [&](QCheckBox*& slot, const QString& name, const QString& caption) {
    slot = new QCheckBox(caption, client);
    slot->setObjectName(name);
    layout->addWidget(slot);
  };
  auto radio = [&](QRadioButton*& slot, const QString& name, const QString& caption) {
    slot = new QRadioButton(caption, client);
    slot->setObjectName(name);
    layout->addWidget(slot);
  };
  auto group = [&](std::initializer_list<QRadioButton*> buttons) {
    auto* g = new QButtonGroup(client);
    for (QRadioButton* b : buttons) g->addButton(b);
  };
  auto label = [&](const QString& text) { layout->addWidget(new QLabel(text, client)); };
  auto edit = [&](QLineEdit*& slot, const QString& name, const QString& before, const QString& after) {
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(before, client));
    slot = new QLineEdit(client);
    slot->setObjectName(name);
    slot->setFixedWidth(64);
    row->addWidget(slot);
    if (!after.isEmpty()) row->addWidget(new QLabel(after, client));
    row->addStretch(1);
    layout->addLayout(row);
  };
  auto button = [&](QPushButton*& slot, const QString& name, const QString& caption) {
    slot = new QPushButton(caption, client);
    slot->setObjectName(name);
    layout->addWidget(slot);
  };
  auto colour = [&](QLabel*& labelSlot, QPushButton*& buttonSlot, const QString& name, const QString& labelText) {
    auto* row = new QHBoxLayout;
    labelSlot = new QLabel(labelText + u"■"_s, client);
    labelSlot->setObjectName(name + u"Label"_s);
    row->addWidget(labelSlot);
    buttonSlot = new QPushButton(u"色の設定"_s, client);
    buttonSlot->setObjectName(name + u"Button"_s);
    row->addWidget(buttonSlot);
    row->addStretch(1);
    layout->addLayout(row);
  };
  auto radios = [&](TRadioGroupBox*& slot, const QString& name, const QString& caption, const QStringList& items) {
    slot = new TRadioGroupBox(caption, items, client);
    slot->setObjectName(name);
    layout->addWidget(slot);
  };

  panel(CatViewStyle, u"CatViewStyle"_s, u"表示様式"_s);
  radio(UseFirstFileFormatRadio, u"UseFirstFileFormatRadio"_s, u"タブ左端のファイルの準拠様式に従う"_s);
  radio(UseFileFormatRadio, u"UseFileFormatRadio"_s, u"各ファイルの準拠様式に従う"_s);
  radio(JacicOldRadio, u"JacicOldRadio"_s, u"旧JACIC様式"_s);
  radio(Jacic2015Radio, u"Jacic2015Radio"_s, u"2015年版様式"_s);
  UseFirstFileFormatRadio->setChecked(true);
  finish(CatViewStyle);

  panel(CatShow, u"CatShow"_s, u"表示設定"_s);
  check(ShowFlagCheck, u"ShowFlagCheck"_s, u"旗揚げする"_s);
  check(ShowWLCheck, u"ShowWLCheck"_s, u"水位を表示"_s);
  check(ShowStrainerCheck, u"ShowStrainerCheck"_s, u"ストレーナー位置を表示"_s);
  check(ShowDepthGaugeCheck, u"ShowDepthGaugeCheck"_s, u"深度ゲージを表示"_s);
  check(ShowLogCheck, u"ShowLogCheck"_s, u"簡略柱状を表示"_s);
  check(ShowTestAndSamplingCheck, u"ShowTestAndSamplingCheck"_s, u"試験位置・サンプリング位置を表示"_s);
  check(ShowResultCheck, u"ShowResultCheck"_s, u"試験結果を表示"_s);
  finish(CatShow);

  panel(CatTestResult, u"CatTestResult"_s, u"試験結果の表示設定"_s);
  check(ShowLugeonCheck, u"ShowLugeonCheck"_s, u"ルジオン値を表示"_s);
  check(ShowNValueCheck, u"ShowNValueCheck"_s, u"N値を表示"_s);
  check(ShowRQDCheck, u"ShowRQDCheck"_s, u"RQDを表示"_s);
  check(ShowPSCheck, u"ShowPSCheck"_s, u"PS検層を表示"_s);
  check(ShowPermeabilityCheck, u"ShowPermeabilityCheck"_s, u"透水試験を表示"_s);
  button(SelectCombinationButton, u"SelectCombinationButton"_s, u"表示の組み合わせ"_s);
  finish(CatTestResult);

  panel(CatFlag, u"CatFlag"_s, u"旗揚げの設定"_s);
  edit(FlagHeightBox, u"FlagHeightBox"_s, u"高さ : "_s, u"mm"_s);
  edit(FlagLengthBox, u"FlagLengthBox"_s, u"旗の長さ : "_s, u"mm"_s);
  edit(FlagAngleBox, u"FlagAngleBox"_s, u"旗揚げ角度 : "_s, u"度"_s);
  radio(FlagLeftSideRadio, u"FlagLeftSideRadio"_s, u"深度ゲージ側から旗揚げ"_s);
  radio(FlagRightSideRadio, u"FlagRightSideRadio"_s, u"試験結果側から旗揚げ"_s);
  group({FlagLeftSideRadio, FlagRightSideRadio});
  check(ShowElevationCheck, u"ShowElevationCheck"_s, u"標高を表示"_s);
  button(ElevationSetupButton, u"ElevationSetupButton"_s, u"詳細設定"_s);
  check(ChangeElevationReferCheck, u"ChangeElevationReferCheck"_s, u"標高基準記号を指定する"_s);
  edit(ElevationReferBox, u"ElevationReferBox"_s, u"標高基準記号 : "_s, QString());
  ElevationReferBox->setToolTip(u"標高基準の記号を強制的に指定します。空であれば設定値を用います"_s);
  check(ShowDepthCheck, u"ShowDepthCheck"_s, u"削孔長を表示"_s);
  edit(DepthLabelBox, u"DepthLabelBox"_s, u"削孔長記号 : "_s, QString());
  check(ShowCoodinateCheck, u"ShowCoodinateCheck"_s, u"経度・緯度を表示"_s);
  check(ShowAngleDirCheck, u"ShowAngleDirCheck"_s, u"削孔角度・方位を表示"_s);
  finish(CatFlag);

  panel(CatWL, u"CatWL"_s, u"地下水位の設定"_s);
  check(ShowDateCheck, u"ShowDateCheck"_s, u"日付を表示"_s);
  check(ShowYearCheck, u"ShowYearCheck"_s, u"年から表示"_s);
  check(ShowWLTextCheck, u"ShowWLTextCheck"_s, u"水位の値を表示"_s);
  check(ColoringCheck, u"ColoringCheck"_s, u"清水・泥水を色分け"_s);
  radio(ShowAllWLRadio, u"ShowAllWLRadio"_s, u"全て表示"_s);
  radio(ShowFirstWaterRadio, u"ShowFirstWaterRadio"_s, u"初期水位のみ表示"_s);
  radio(ShowSelectedWLRadio, u"ShowSelectedWLRadio"_s, u"選択した水位を表示"_s);
  group({ShowAllWLRadio, ShowFirstWaterRadio, ShowSelectedWLRadio});
  button(SelWLButton, u"SelWLButton"_s, u"表示する水位の選択"_s);
  edit(PulloutWidthBox, u"PulloutWidthBox"_s, u"引き出し量 : "_s, u"mm"_s);
  finish(CatWL);

  panel(CatLog, u"CatLog"_s, u"簡略柱状図の設定"_s);
  radios(HachColorRadios, u"HachColorRadios"_s, u"色づけの基準"_s, {u"色づけしない"_s, u"岩石・岩相ハッチの指定に従う"_s});
  radios(ShowLogTextRadios, u"ShowLogTextRadios"_s, u"テキストの表示"_s,
         {u"非表示"_s, u"岩石・岩相記号を表示"_s, u"地盤材料の工学的分類名を表示"_s, u"地層岩体区分を表示"_s});
  radios(LogWidthRadios, u"LogWidthRadios"_s, u"表示幅"_s, {u"固定値"_s, u"土質により変化"_s, u"N値により変化"_s});
  LogWidthRadios->setVisible(false);
  LogWidthRadios->setEnabled(false);
  {
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(u"ハッチサイズ"_s, client));
    HachSizeBox = new QLineEdit(client);
    HachSizeBox->setObjectName(u"HachSizeBox"_s);
    HachSizeBox->setFixedWidth(48);
    row->addWidget(HachSizeBox);
    HachSizeUpDown = new QSpinBox(client);
    HachSizeUpDown->setObjectName(u"HachSizeUpDown"_s);
    HachSizeUpDown->setRange(5, 50);
    HachSizeUpDown->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    HachSizeUpDown->setFixedWidth(18);
    row->addWidget(HachSizeUpDown);
    row->addStretch(1);
    layout->addLayout(row);
    connect(HachSizeUpDown, &QSpinBox::valueChanged, this, [this](int value) { HachSizeBox->setText(QString::number(value)); });
  }
  label(u"拡張修飾"_s);
  radio(NoExpandRadio, u"NoExpandRadio"_s, u"しない"_s);
  radio(YesExpandRadio, u"YesExpandRadio"_s, u"する"_s);
  group({NoExpandRadio, YesExpandRadio});
  label(u"風化表示"_s);
  radio(WeatherLineType1Radio, u"WeatherLineType1Radio"_s, u"タイプ1"_s);
  radio(WeatherLineType2Radio, u"WeatherLineType2Radio"_s, u"タイプ2"_s);
  group({WeatherLineType1Radio, WeatherLineType2Radio});
  check(AddTuffeciousByTuffClayCheck, u"AddTuffeciousByTuffClayCheck"_s, u"凝灰質粘土は凝灰質を付加"_s);
  button(PriorityButton, u"PriorityButton"_s, u"ハッチングの優先順位"_s);
  finish(CatLog);

  panel(CatDepth, u"CatDepth"_s, u"深度ゲージの設定"_s);
  radio(ShowByLayerRadio, u"ShowByLayerRadio"_s, u"地層境界毎に表示"_s);
  radio(ShowByStepRadio, u"ShowByStepRadio"_s, u"等間隔に表示"_s);
  group({ShowByLayerRadio, ShowByStepRadio});
  check(ShowClassCheck, u"ShowClassCheck"_s, u"各種区分の深度を表示する"_s);
  check(CdShowElevationCheck, u"CdShowElevationCheck"_s, u"深度の替わりに標高を表示する"_s);
  edit(DepthStepBox, u"DepthStepBox"_s, u"深度の表示間隔 : "_s, u"m"_s);
  edit(GaugeDepthStepBox, u"GaugeDepthStepBox"_s, u"ゲージの表示間隔 : "_s, u"m"_s);
  edit(SubdecimalBox, u"SubdecimalBox"_s, u"小数点以下の表示桁数 : "_s, u"桁"_s);
  finish(CatDepth);

  panel(CatTestAndSampling, u"CatTestAndSampling"_s, u"試験位置・サンプリングの設定"_s);
  check(ShowTestCheck, u"ShowTestCheck"_s, u"原位置試験の位置を表示"_s);
  check(ShowSamplingCheck, u"ShowSamplingCheck"_s, u"サンプリング位置を表示"_s);
  check(ShowTestSamplingTextCheck, u"ShowTestSamplingTextCheck"_s, u"テキストを表示"_s);
  finish(CatTestAndSampling);

  panel(CatClassification, u"CatClassification"_s, u"各種区分の設定"_s);
  check(ShowWeatherCheck, u"ShowWeatherCheck"_s, u"風化区分を表示"_s);
  check(ShowAltarationCheck, u"ShowAltarationCheck"_s, u"変質区分を表示"_s);
  check(ShowRockClassCheck, u"ShowRockClassCheck"_s, u"岩級区分を表示"_s);
  check(RockClassColoringCheck, u"RockClassColoringCheck"_s, u"岩級区分は色づけする"_s);
  button(SetupRockClassColorButton, u"SetupRockClassColorButton"_s, u"色の設定"_s);
  radios(CombineSameCellsRadio, u"CombineSameCellsRadio"_s, u"同名データのとりまとめ"_s, {u"しない"_s, u"全て"_s});
  finish(CatClassification);

  panel(CatNValue, u"CatNValue"_s, u"N値の設定"_s);
  label(u"N値右端"_s);
  radio(Max50Radio, u"Max50Radio"_s, u"50"_s);
  radio(Max60Radio, u"Max60Radio"_s, u"60"_s);
  group({Max50Radio, Max60Radio});
  radios(SixtyLineRadios, u"SixtyLineRadios"_s, u"右端が60の場合のグラフ描画設定"_s,
         {u"最大60回貫入の試験結果とする"_s, u"総打撃回数50回のみ最大50回とする"_s, u"最大50回貫入の試験結果とする"_s});
  label(u"右端を越えるN値の扱い"_s);
  label(u"値の扱い"_s);
  radio(ConversionValueRadio, u"ConversionValueRadio"_s, u"換算N値の値とする"_s);
  radio(ConversionFixRadio, u"ConversionFixRadio"_s, u"換算N値で線の位置を固定"_s);
  radio(LimitValueRadio, u"LimitValueRadio"_s, u"最大打撃回数(50か60)とする"_s);
  group({ConversionValueRadio, ConversionFixRadio, LimitValueRadio});
  edit(FixPitchEdit, u"FixPitchEdit"_s, u"固定の離れ幅"_s, u"mm"_s);
  label(u"矢印の表示"_s);
  radio(HideArrowRadio, u"HideArrowRadio"_s, u"表示しない"_s);
  radio(ArrowInsideRadio, u"ArrowInsideRadio"_s, u"内側"_s);
  radio(ArrowOutsideRadio, u"ArrowOutsideRadio"_s, u"外側"_s);
  group({HideArrowRadio, ArrowInsideRadio, ArrowOutsideRadio});
  label(u"N値の表示"_s);
  radio(HideNValueRadio, u"HideNValueRadio"_s, u"表示しない"_s);
  radio(ShowNValueRadio, u"ShowNValueRadio"_s, u"N値を表示"_s);
  radio(ShowConversionRadio, u"ShowConversionRadio"_s, u"換算N値を表示"_s);
  group({HideNValueRadio, ShowNValueRadio, ShowConversionRadio});
  check(AlwaysShowDenominatorCheck, u"AlwaysShowDenominatorCheck"_s, u"常に分数で表示する"_s);
  check(RoundConversionCheck, u"RoundConversionCheck"_s, u"10未満の換算値は小数点1桁"_s);
  check(ShowNoLengthCheck, u"ShowNoLengthCheck"_s, u"貫入不能を表示する"_s);
  check(ShowSucideCheck, u"ShowSucideCheck"_s, u"ハンマー自沈・モンケン自沈を表示する"_s);
  colour(SelNColorLabel, SelNColorButton, u"SelNColor"_s, u"表示色  －"_s);
  edit(CircleSizeEdit, u"CircleSizeEdit"_s, u"点の半径"_s, u"mm"_s);
  finish(CatNValue);

  panel(CatLugeon, u"CatLugeon"_s, u"ルジオン値の設定"_s);
  check(FixWidthCheck, u"FixWidthCheck"_s, u"幅を固定"_s);
  check(MinimamWidthCheck, u"MinimamWidthCheck"_s, u"最低幅を確保する"_s);
  finish(CatLugeon);

  panel(CatRQD, u"CatRQD"_s, u"RQDの設定"_s);
  check(ShowRQDTextCheck, u"ShowRQDTextCheck"_s, u"RQD値を表示"_s);
  colour(SelRQDColorLabel, SelRQDColorButton, u"SelRQDColor"_s, u"表示色  －"_s);
  finish(CatRQD);

  panel(CatPS, u"CatPS"_s, u"PS検層の設定"_s);
  check(ShowPWaveCheck, u"ShowPWaveCheck"_s, u"P波を表示"_s);
  check(ShowSWaveCheck, u"ShowSWaveCheck"_s, u"S波を表示"_s);
  {
    SpeedRangeGroup = new QGroupBox(u"速度表示範囲"_s, client);
    SpeedRangeGroup->setObjectName(u"SpeedRangeGroup"_s);
    auto* g = new QVBoxLayout(SpeedRangeGroup);
    g->setContentsMargins(6, 2, 6, 2);
    auto row = [&](QLineEdit*& slot, const QString& name, const QString& before) {
      auto* r = new QHBoxLayout;
      r->addWidget(new QLabel(before, SpeedRangeGroup));
      slot = new QLineEdit(SpeedRangeGroup);
      slot->setObjectName(name);
      slot->setFixedWidth(64);
      r->addWidget(slot);
      r->addWidget(new QLabel(u"m/sec"_s, SpeedRangeGroup));
      r->addStretch(1);
      g->addLayout(r);
    };
    row(MinSpeedBox, u"MinSpeedBox"_s, u"最小値 : "_s);
    row(MaxSpeedBox, u"MaxSpeedBox"_s, u"最大値 : "_s);
    layout->addWidget(SpeedRangeGroup);
  }
  colour(SelPColorLabel, SelPColorButton, u"SelPColor"_s, u"P波表示色  －"_s);
  colour(SelSColorLabel, SelSColorButton, u"SelSColor"_s, u"S波表示色  －"_s);
  finish(CatPS);

  panel(CatPermeability, u"CatPermeability"_s, u"透水試験の設定"_s);
  radios(PermeabilityUnitRadio, u"PermeabilityUnitRadio"_s, u"透水係数の表示単位"_s, {u"要領に従う"_s, u"cm/sec"_s, u"m/sec"_s});
  {
    ExpRangeGroup = new QGroupBox(u"係数表示範囲"_s, client);
    ExpRangeGroup->setObjectName(u"ExpRangeGroup"_s);
    auto* g = new QVBoxLayout(ExpRangeGroup);
    g->setContentsMargins(6, 2, 6, 2);
    auto row = [&](QLineEdit*& slot, QLabel*& unit, const QString& name, const QString& before) {
      auto* r = new QHBoxLayout;
      r->addWidget(new QLabel(before, ExpRangeGroup));
      slot = new QLineEdit(ExpRangeGroup);
      slot->setObjectName(name);
      slot->setFixedWidth(48);
      r->addWidget(slot);
      unit = new QLabel(u"m/sec"_s, ExpRangeGroup);
      unit->setObjectName(name.left(name.size() - 3) + u"CmSecLabel"_s);
      r->addWidget(unit);
      r->addStretch(1);
      g->addLayout(r);
    };
    row(MinExpBox, MinExpCmSecLabel, u"MinExpBox"_s, u"最小値 :  1.0E"_s);
    row(MaxExpBox, MaxExpCmSecLabel, u"MaxExpBox"_s, u"最大値 :  1.0E"_s);
    layout->addWidget(ExpRangeGroup);
  }
  check(ShowPermeabilityTextCheck, u"ShowPermeabilityTextCheck"_s, u"透水係数を表示"_s);
  colour(SelPrColorLabel, SelPrColorButton, u"SelPrColor"_s, u"表示色  －"_s);
  finish(CatPermeability);

  panel(CatAddon, u"CatAddon"_s, u"アドオンの設定"_s);
  finish(CatAddon);

  // Design state: all collapsed but the water-level panel.
  for (TCategoryPanel* p : ControlCategoryPanel->Panels())
    if (p != CatWL) p->Collapse();
}

// --- the menu ---

namespace {

// One row of the main menu: its parent ("" for the bar), item, caption, shortcut and handler
// (none: the command comes with a later part of the window).
using TMenuRow = varen::TMenuRow<TSBorLogEditorMainForm>;

const TMenuRow kMenu[] = {
    {u"", u"mFile", u"ファイル(&F)", u"", nullptr},
    {u"mFile", u"mfNewSetting", u"設定の新規作成(&N)", u"Ctrl+N", &TSBorLogEditorMainForm::mfNewSettingClick},
    {u"mFile", u"mfOpenSetting", u"設定の読み込み(&O)", u"Ctrl+O", &TSBorLogEditorMainForm::mfOpenSettingClick},
    {u"mFile", u"mfSaveSetting", u"設定の保存(&S)", u"Ctrl+S", &TSBorLogEditorMainForm::mfSaveSettingClick},
    {u"mFile", u"mfSaveAsSetting", u"名前をつけて設定を保存(&R)", u"", &TSBorLogEditorMainForm::mfSaveAsSettingClick},
    {u"mFile", u"-", u"", u"", nullptr},
    {u"mFile", u"mfLoadFromList", u"設定リストから読み込み(&L)", u"", &TSBorLogEditorMainForm::mfLoadFromListClick},
    {u"mFile", u"mfAddList", u"現在の設定を設定リストに追加(&W)", u"", &TSBorLogEditorMainForm::mfAddListClick},
    {u"mFile", u"-", u"", u"", nullptr},
    {u"mFile", u"mfSelectLog", u"柱状図データの選択(&R)", u"Ctrl+L", &TSBorLogEditorMainForm::mfSelectLogClick},
    {u"mFile", u"-", u"", u"", nullptr},
    {u"mFile", u"mfExportDxf", u"エクスポート(&DXF)", u"", nullptr},
    {u"mfExportDxf", u"mfdConvertDxf", u"現在表示の柱状図を変換(&S)", u"", &TSBorLogEditorMainForm::mfdConvertDxfClick},
    {u"mfExportDxf", u"mfdConvertDxfAll", u"すべて変換(&A)", u"", &TSBorLogEditorMainForm::mfdConvertDxfAllClick},
    {u"mfExportDxf", u"mfdConvertDxfOneFile", u"まとめて一つのファイルに変換(&C)", u"", &TSBorLogEditorMainForm::mfdConvertDxfOneFileClick},
    {u"mFile", u"mfExportSxf", u"エクスポート(S&XF)", u"", nullptr},
    {u"mfExportSxf", u"mfsConvertSxf", u"現在表示の柱状図をP21に変換(&P)", u"", &TSBorLogEditorMainForm::mfsConvertSxfClick},
    {u"mfExportSxf", u"mfsConvertSxfAll", u"すべてP21に変換(&A)", u"", &TSBorLogEditorMainForm::mfsConvertSxfAllClick},
    {u"mfExportSxf", u"mfsSep1", u"-", u"", nullptr},
    {u"mfExportSxf", u"mfsConvertSfc", u"現在表示の柱状図をsfcに変換(&S)", u"", &TSBorLogEditorMainForm::mfsConvertSfcClick},
    {u"mfExportSxf", u"mfsConvertSfcAll", u"すべてsfcに変換(&L)", u"", &TSBorLogEditorMainForm::mfsConvertSfcAllClick},
    {u"mFile", u"-", u"", u"", nullptr},
    {u"mFile", u"mfLoadHach", u"ハッチセットの読み込み(&H)", u"", &TSBorLogEditorMainForm::mfLoadHachClick},
    {u"mFile", u"-", u"", u"", nullptr},
    {u"mFile", u"mfExit", u"終了(&X)", u"Alt+F4", &TSBorLogEditorMainForm::mfExitClick},
    {u"", u"E1", u"編集・表示(&E)", u"", nullptr},
    {u"E1", u"meCopy", u"簡略柱状図をコピー(&C)", u"", &TSBorLogEditorMainForm::meCopyClick},
    {u"E1", u"meSep1", u"-", u"", nullptr},
    {u"E1", u"meZoomUp", u"拡大(&U)", u"", &TSBorLogEditorMainForm::meZoomUpClick},
    {u"E1", u"me100", u"100%(&P)", u"", &TSBorLogEditorMainForm::me100Click},
    {u"E1", u"meZoomDown", u"縮小(&D)", u"", &TSBorLogEditorMainForm::meZoomDownClick},
    {u"", u"mAddon", u"アドオン(&A)", u"", nullptr},
    {u"", u"mEdit", u"設定(&S)", u"", nullptr},
    {u"mEdit", u"msWidthAndTextSize", u"表示幅と文字サイズ(&W)", u"", &TSBorLogEditorMainForm::msWidthAndTextSizeClick},
    {u"mEdit", u"-", u"", u"", nullptr},
    {u"mEdit", u"msResetSetting", u"標準設定に戻す(&B)", u"", &TSBorLogEditorMainForm::msResetSettingClick},
    {u"mEdit", u"msResetHach", u"標準のハッチセットに戻す(&H)", u"", &TSBorLogEditorMainForm::msResetHachClick},
    {u"", u"mHelp", u"ヘルプ(&H)", u"", nullptr},
    {u"mHelp", u"mhManual", u"マニュアル(&M)", u"", &TSBorLogEditorMainForm::mhManualClick},
};

}  // namespace

void TSBorLogEditorMainForm::BuildMenu() {
  SBorLogEditMainMenu = new QMenuBar(this);
  SBorLogEditMainMenu->setObjectName(u"SBorLogEditMainMenu"_s);
  setMenuBar(SBorLogEditMainMenu);
  varen::BuildMenu(SBorLogEditMainMenu, kMenu, FItems);
  FItems.at(u"mAddon"_s)->setVisible(false);
}

// Every handler of the menu table, connected in this one place.
void TSBorLogEditorMainForm::ConnectMenu() { varen::ConnectMenu(this, kMenu, FItems); }

QAction* TSBorLogEditorMainForm::MenuItem(const QString& name) const {
  const auto it = FItems.find(name);
  return it == FItems.end() ? nullptr : it->second;
}

const std::vector<TCategoryPanel*>& TSBorLogEditorMainForm::CategoryPanels() const {
  return ControlCategoryPanel->Panels();
}

QString TSBorLogEditorMainForm::StatusText() const { return DataStatusPanel->text(); }

int TSBorLogEditorMainForm::CurrentTab() const { return BoringTab->currentIndex(); }

double TSBorLogEditorMainForm::ScreenDpi() const {
  if (FFixedDpi > 0) return FFixedDpi;
  if (FixedScreenDpi() > 0) return FixedScreenDpi();
  const QScreen* s = screen();
  return s ? s->logicalDotsPerInch() : 0;
}

// --- start-up and closing ---

void TSBorLogEditorMainForm::FormCreate() {
  MenuItem(u"me100"_s)->setShortcut(QKeySequence(u"Ctrl+1"_s));
  const double ppi = ScreenDpi();
  if (ppi <= 0) {
    ControlCategoryPanel->CollapseAll();
    CatShow->Expand();
    return;
  }
  ScaleCategoryPanels(*ControlCategoryPanel, ppi);
  CatShow->Expand();
  CatAddon->setVisible(false);
}

void TSBorLogEditorMainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (FShown) return;
  FShown = true;
  FormShow();
}

void TSBorLogEditorMainForm::FormShow() {
  if (!PrepareStandardHachFile(false, false)) return;  // its message has been shown
  int zoom = 115;
  TSimpleBoringLogSetting::StaticObject().Load(this, zoom, FSetting);
  FImageControl.SetZoomLevels({20, 40, 60, 80, 100, 120, 150, 180, 200, 300, 400});
  FImageControl.SetZoom(static_cast<std::uint32_t>(zoom));
  FImageControl.SetScrollBox(ViewBox);
  FInitialized = true;
  bool opened = false;
  if (!FArguments.isEmpty()) opened = OpenFiles(FArguments, true);
  if (!opened && !FSetting.log_files.files.empty()) {
    if (ShowPlatformMessage(kMsgLoadPrevious, QString(), TZrMsgButtons::YesNo, TZrMsgIcon::Question) != ZrMsgYes) {
      FSetting.log_files.files.clear();
      FSetting.log_files.water_level_copies.clear();
    }
  }
  BuildAddonPanel();
  RebuildDocuments();
  UpdateControlsFromSetting();
  BoringTabChange();
  FDrop.Register(this, [this](const QStringList& paths) { return AcceptDroppedFiles(paths); },
                 [this](const QStringList& paths) { DropFiles(paths); });
}

bool TSBorLogEditorMainForm::FormCloseQuery() {
  if (!FInitialized) return true;
  FDelayEvaluation.Cancel();
  TSimpleBoringLogSetting::StaticObject().SaveAtClose(this, static_cast<int>(FImageControl.Zoom()), FSetting);
  return true;
}

void TSBorLogEditorMainForm::FormClose() { TSBorLogAdditionalManager::Instance().CloseAll(); }

void TSBorLogEditorMainForm::closeEvent(QCloseEvent* event) {
  FormCloseQuery();
  FormClose();
  event->accept();
}

void TSBorLogEditorMainForm::UpdateCaption() {
  setWindowTitle(FSetting.file_name.isEmpty() ? kCaption + u" - <新規作成>"_s
                                              : kCaption + u" - ["_s + FSetting.file_name + u"]"_s);
}

void TSBorLogEditorMainForm::UpdateControlsFromSetting() {
  FUpdatingControls = true;
  const TSimpleBoringLogSettingData& s = FSetting;
  ScaleBox->setText(QString::number(s.scale));
  switch (s.log_style) {
    case lsFileVersion: UseFileFormatRadio->setChecked(true); break;
    case lsJacicOld: JacicOldRadio->setChecked(true); break;
    case lsJacic2015: Jacic2015Radio->setChecked(true); break;
    default:
      UseFirstFileFormatRadio->setChecked(true);
      if (!FDocuments.empty() && FDocuments.front().Document) FSetting.version = FDocuments.front().Document->Version.Version;
      break;
  }
  // "表示設定" and "試験結果の表示設定"
  ShowFlagCheck->setChecked(s.show_flag);
  ShowWLCheck->setChecked(s.water_level.show);
  ShowStrainerCheck->setChecked(s.strainer.show);
  ShowDepthGaugeCheck->setChecked(s.depth_gauge.show);
  ShowLogCheck->setChecked(s.log.show);
  ShowTestAndSamplingCheck->setChecked(s.test_sampling.show);
  ShowResultCheck->setChecked(s.show_result);
  ShowLugeonCheck->setChecked(s.lugeon.show);
  ShowNValueCheck->setChecked(s.n_value.show);
  ShowRQDCheck->setChecked(s.rqd.show);
  ShowPSCheck->setChecked(s.ps_wave.show);
  ShowPermeabilityCheck->setChecked(s.permeability.show);
  // the flag
  FlagHeightBox->setText(HundredthsText(s.flag_height));
  FlagLengthBox->setText(HundredthsText(s.flag_length));
  FlagAngleBox->setText(QString::number(s.flag_angle));
  (s.flag_side == 0 ? FlagLeftSideRadio : FlagRightSideRadio)->setChecked(true);
  ShowElevationCheck->setChecked(s.show_elevation);
  ChangeElevationReferCheck->setChecked(s.override_datum_symbol);
  ElevationReferBox->setEnabled(s.override_datum_symbol);
  ElevationReferBox->setText(s.elevation_refer);
  ShowDepthCheck->setChecked(s.show_depth);
  DepthLabelBox->setText(s.depth_label);
  ShowCoodinateCheck->setChecked(s.show_coordinate);
  ShowAngleDirCheck->setChecked(s.show_angle_dir);
  // the water levels
  const TWaterLevelSetting& wl = s.water_level;
  ShowDateCheck->setChecked(wl.show_date);
  ShowYearCheck->setChecked(wl.show_year);
  ShowWLTextCheck->setChecked(wl.show_wl_text);
  ColoringCheck->setChecked(wl.coloring);
  if (s.log_files.selected_water_level) ShowSelectedWLRadio->setChecked(true);
  else if (wl.show_only_first) ShowFirstWaterRadio->setChecked(true);
  else ShowAllWLRadio->setChecked(true);
  PulloutWidthBox->setText(HundredthsText(wl.pullout_width));
  // the depth gauge
  const TDepthGaugeSetting& gauge = s.depth_gauge;
  (gauge.depth_step == dsLayer ? ShowByLayerRadio : ShowByStepRadio)->setChecked(true);
  ShowClassCheck->setChecked(gauge.show_classfication);
  CdShowElevationCheck->setChecked(gauge.elevation);
  DepthStepBox->setText(MetresText(gauge.step));
  GaugeDepthStepBox->setText(MetresText(gauge.line_step));
  SubdecimalBox->setText(QString::number(gauge.subdecimals));
  // the log column
  const TLogSetting& log = s.log;
  HachColorRadios->SetItemIndex(log.hach_color == hcRockForm ? 1 : 0);
  ShowLogTextRadios->SetItemIndex(log.show_boring_log_text >= 0 && log.show_boring_log_text <= 3 ? log.show_boring_log_text : 0);
  LogWidthRadios->SetItemIndex(log.boring_log_width >= 0 && log.boring_log_width <= 2 ? log.boring_log_width : 0);
  HachSizeUpDown->setValue(log.hach_size);
  HachSizeBox->setText(QString::number(HachSizeUpDown->value()));
  (log.expand_decoration ? YesExpandRadio : NoExpandRadio)->setChecked(true);
  (log.weather_line_type == wlType2 ? WeatherLineType2Radio : WeatherLineType1Radio)->setChecked(true);
  AddTuffeciousByTuffClayCheck->setChecked(log.tuffecious_by_tuff_clay);
  // test positions
  ShowTestCheck->setChecked(s.test_sampling.show_test);
  ShowSamplingCheck->setChecked(s.test_sampling.show_sampling);
  ShowTestSamplingTextCheck->setChecked(s.test_sampling.show_text);
  // classifications
  ShowWeatherCheck->setChecked(s.weather.show);
  ShowAltarationCheck->setChecked(s.alteration.show);
  ShowRockClassCheck->setChecked(s.rock_classification.show);
  RockClassColoringCheck->setChecked(s.rock_classification.coloring);
  CombineSameCellsRadio->SetItemIndex(s.combine_same_cells == 1 ? 1 : 0);
  // the Lugeon column
  FixWidthCheck->setChecked(s.lugeon.fixed_width);
  MinimamWidthCheck->setChecked(s.lugeon.minimam_width);
  // the N values
  const TSPTGraphSetting& g = s.n_value.graph_setting;
  (s.n_value.max_n == 60 ? Max60Radio : Max50Radio)->setChecked(true);
  SixtyLineRadios->SetItemIndex(g.sixty_line == slMax50 ? 2 : g.sixty_line == slMax60 ? 0 : 1);
  (g.over_fifty == ofFixed ? ConversionFixRadio : g.over_fifty == ofLimit ? LimitValueRadio : ConversionValueRadio)
      ->setChecked(true);
  FixPitchEdit->setText(g.fix_pitch == kNoValueInt ? QString() : QString::number(g.fix_pitch));
  (g.arrow == saNone ? HideArrowRadio : g.arrow == saOutside ? ArrowOutsideRadio : ArrowInsideRadio)->setChecked(true);
  (!s.n_value.ShowText ? HideNValueRadio : g.show_conversion ? ShowConversionRadio : ShowNValueRadio)->setChecked(true);
  AlwaysShowDenominatorCheck->setChecked(g.always_show_denominator);
  RoundConversionCheck->setChecked(!g.round_conversion);
  ShowNoLengthCheck->setChecked(g.show_no_length);
  ShowSucideCheck->setChecked(g.show_sucide);
  auto paint = [](QLabel* label, std::int32_t color) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ZrColorToQColor(static_cast<TColor>(color)));
    label->setPalette(palette);
  };
  paint(SelNColorLabel, g.color);
  CircleSizeEdit->setText(HundredthsText(g.circle_size));
  // RQD and PS logging
  ShowRQDTextCheck->setChecked(s.rqd.show_text);
  paint(SelRQDColorLabel, s.rqd.color);
  ShowPWaveCheck->setChecked(s.ps_wave.show_p_wave);
  ShowSWaveCheck->setChecked(s.ps_wave.show_s_wave);
  MinSpeedBox->setText(QString::number(s.ps_wave.min_value));
  MaxSpeedBox->setText(QString::number(s.ps_wave.max_value));
  paint(SelPColorLabel, s.ps_wave.p_color);
  paint(SelSColorLabel, s.ps_wave.s_color);
  // permeability
  const int unit = s.permeability.permeability_unit;
  PermeabilityUnitRadio->SetItemIndex(unit >= 0 && unit <= 2 ? unit : 0);
  UpdatePermeabilityUnitLabels();
  ShowPermeabilityTextCheck->setChecked(s.permeability.show_text);
  paint(SelPrColorLabel, s.permeability.color);
  UpdateCaption();
  FUpdatingControls = false;
}

void TSBorLogEditorMainForm::OnTypingPaused(QWidget* control) {
  // The box is applied as leaving it would, but silently; a control not in the table is
  // ignored.
  if (const TBoxRow* row = BoxRow(control)) (this->*row->Exit)(nullptr);
}

// --- documents and tabs ---

bool TSBorLogEditorMainForm::OpenFiles(const QStringList& paths, bool replace) {
  if (paths.isEmpty()) return false;
  const QString& first = paths.first();
  if (!QFileInfo::exists(first)) {
    ShowPlatformMessage(kMsgNoFile, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
    return false;
  }
  if (LowerSuffix(first) == u"vbslset"_s) {
    if (!replace &&
        ShowPlatformMessage(kMsgDiscardSetting, QString(), TZrMsgButtons::YesNo, TZrMsgIcon::Question) != ZrMsgYes)
      return false;
    return LoadSettingFile(first);
  }
  QStringList list;
  if (!replace)
    for (const TSimpleLogFile& file : FSetting.log_files.files) list.append(file.file_name);
  if (!AddLoadableFile(first, list)) {
    ShowPlatformMessage(kMsgNotLoadable, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
    return false;
  }
  for (int i = 1; i < paths.size(); ++i) AddLoadableFile(paths[i], list);
  AddLogFiles(list, !replace);
  return true;
}

bool TSBorLogEditorMainForm::AddLoadableFile(const QString& path, QStringList& list) {
  if (!QFileInfo::exists(path)) return false;
  // The extension in any letter case; the same path only in the same letter case (on this
  // system a.xml and A.xml are two files).
  const QString full = QFileInfo(path).absoluteFilePath();
  if (!IsLogFileName(full)) return false;
  if (!list.contains(full)) list.append(full);
  return true;
}

bool TSBorLogEditorMainForm::AddLogFiles(const QStringList& list, bool append) {
  int n = 0;
  if (append) {
    n = static_cast<int>(FSetting.log_files.files.size());
  } else {
    FSetting.log_files.files.clear();
    FSetting.log_files.water_level_copies.clear();
  }
  for (int i = n; i < list.size(); ++i) {
    for (const QString& file : LogFilesOf(list[i])) FSetting.log_files.AddFile(file);
  }
  return true;
}

bool TSBorLogEditorMainForm::ReadLogFile(const QString& path, std::shared_ptr<TBoringLogData>& document) {
  // One message per failed file: the window's own, not the reader's as well.
  if (ReadLogFileWithMessage(path, *document)) return true;
  document.reset();
  return false;
}

void TSBorLogEditorMainForm::RebuildDocuments() {
  const bool updating = FUpdatingControls;
  FUpdatingControls = true;  // the tab removals below must not switch tabs
  while (BoringTab->count() > 0) BoringTab->removeTab(0);
  TWaitCursor wait;
  try {
    FDocuments.clear();
    for (const TSimpleLogFile& file : FSetting.log_files.files) {
      auto document = std::make_shared<TBoringLogData>();
      ReadLogFile(file.file_name, document);
      FDocuments.push_back({file.file_name, document});
      QString caption = kFailedTab;
      if (document) {
        caption = document->Info.BoringName;
        if (caption.isEmpty()) caption = QFileInfo(file.file_name).completeBaseName();
      }
      BoringTab->addTab(caption);
    }
    RebuildHachCorrection();
    if (FSetting.log_files.files.empty()) {
      auto sample = std::make_shared<TBoringLogData>();
      const QString path = TSimpleBoringLogSetting::StaticObject().PrepareSampleLog();
      TBoringLogData read;
      if (ReadBedFile(path, read, false)) *sample = std::move(read);
      FDocuments.push_back({QString(), sample});
      FHachCorrection.CollectDocument(*sample);
      BoringTab->addTab(kSampleTab);
    } else {
      for (int i = 0; i < static_cast<int>(FSetting.log_files.files.size()); ++i) SyncWaterLevelChoice(i);
      if (!FDocuments.empty() && FDocuments.front().Document)
        FSetting.version = FDocuments.front().Document->Version.Version;
      // The rock-class colours follow the open logs while colouring is on.
      if (FSetting.rock_classification.coloring) AdoptRockClassTable(false);
    }
  } catch (const EZrConvertError&) {
    ShowPlatformMessage(kMsgRebuildFailed, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
  } catch (const EZrJsonConvertError&) {
    ShowPlatformMessage(kMsgRebuildFailed, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
  } catch (bool) {
    ShowPlatformMessage(kMsgRebuildFailed, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
  }
  FUpdatingControls = updating;
}

void TSBorLogEditorMainForm::RebuildHachCorrection() {
  FHachCorrection.Setup(&FSetting.hach_data,
                        std::vector<std::int32_t>(FSetting.log.priority.begin(), FSetting.log.priority.end()));
  FHachCorrection.ClearUsed();
  for (const TSLogDocument& entry : FDocuments)
    if (entry.Document) FHachCorrection.CollectDocument(*entry.Document);
}

void TSBorLogEditorMainForm::SyncWaterLevelChoice(int tabIndex) {
  if (tabIndex < 0 || tabIndex >= static_cast<int>(FSetting.log_files.files.size()) ||
      tabIndex >= static_cast<int>(FDocuments.size()) || !FDocuments[tabIndex].Document)
    return;
  const TBoringLogData& document = *FDocuments[tabIndex].Document;
  const TDateWaterInfoList copy = document.DataLists.DateWaterInfos;
  FSetting.log_files.SyncWaterLevels(tabIndex, document.Info.BoringName, copy);
}

void TSBorLogEditorMainForm::BoringTabChange() {
  FUpdatingControls = true;
  const int index = BoringTab->currentIndex();
  const auto& files = FSetting.log_files.files;
  if (files.size() >= 2 && index >= 0 && index < static_cast<int>(files.size()))
    (files[index].side != 0 ? RightSideRadio : LeftSideRadio)->setChecked(true);
  UpdatePermeabilityUnitLabels();
  FUpdatingControls = false;
  UpdateLogView();
}

bool TSBorLogEditorMainForm::AcceptDroppedFiles(const QStringList& paths) {
  if (paths.isEmpty()) return false;
  return IsLogFileName(paths.first()) || LowerSuffix(paths.first()) == u"vbslset"_s;
}

bool TSBorLogEditorMainForm::DropFiles(const QStringList& paths) {
  if (!OpenFiles(paths, false)) return false;
  if (LowerSuffix(paths.first()) != u"vbslset"_s) CheckViewStyleAfterOpen();
  return true;
}

// --- panel handlers of this window ---

void TSBorLogEditorMainForm::LeftSideRadioClick() {
  FPlacement = 0;
  const int index = BoringTab->currentIndex();
  auto& files = FSetting.log_files.files;
  if (!files.empty() && index >= 0 && index < static_cast<int>(files.size())) files[index].side = 0;
  UpdateLogView();
}

void TSBorLogEditorMainForm::RightSideRadioClick() {
  FPlacement = 1;
  const int index = BoringTab->currentIndex();
  auto& files = FSetting.log_files.files;
  if (!files.empty() && index >= 0 && index < static_cast<int>(files.size())) files[index].side = 1;
  UpdateLogView();
}

// --- the view ---

void TSBorLogEditorMainForm::UpdateLogView() {
  if (FUpdatingControls) return;
  FDrawer.SetDrawType(1);
  FDrawer.SetSetting(&FSetting, &FHachCorrection);
  const int index = BoringTab->currentIndex();
  TBoringLogData* document =
      index >= 0 && index < static_cast<int>(FDocuments.size()) ? FDocuments[index].Document.get() : nullptr;
  if (!document) {
    RefreshViewImage();
    return;
  }
  TSBorLogAdditionalManager::Instance().SetCurrentData(document);
  TSLogPageRect page;
  std::int32_t left = 0;
  ++FLayoutCount;
  if (!FDrawer.CalcLayout(document, index, FPlacement != 0, page, left)) return;
  FPageWidth = page.Right;
  FPageHeight = page.Bottom;
  FDrawer.BeginDraw();
  const bool drawn = FDrawer.Draw(document, index, FPlacement != 0);
  FDrawer.EndDraw();
  if (drawn) RefreshViewImage();
}

void TSBorLogEditorMainForm::RefreshViewImage() {
  if (FUpdatingControls) return;
  // After an export the renderer is on a file back end and has no metafile: the view then goes
  // on showing its own copy of the last image, at the zoom asked for.
  TZrMetafile* metafile = nullptr;
  FDrawer.GetMetafile(metafile);
  if (!metafile && !SLogView->Metafile()) return;
  const int ppi = static_cast<int>(ScreenDpi() > 0 ? ScreenDpi() : 96);
  const std::uint32_t zoom = FImageControl.Zoom();
  DataStatusPanel->setText(QString::number(zoom) + u"%"_s);
  const int width = ViewPixels(ppi, zoom, FPageWidth);
  const int height = ViewPixels(ppi, zoom, FPageHeight);
  const int index = BoringTab->currentIndex();
  const bool hasDocument = index >= 0 && index < static_cast<int>(FDocuments.size()) && FDocuments[index].Document;
  if (!hasDocument)
    SLogView->SetMetafile(nullptr);
  else if (metafile)
    SLogView->SetMetafile(metafile);
  SLogView->resize(width, height);
  SLogView->update();
}

int TSBorLogEditorMainForm::ViewPixels(int ppi, std::uint32_t zoom, std::int32_t paper) {
  const double factor = static_cast<double>(static_cast<long long>(ppi) * zoom) / 254000.0;
  return static_cast<int>(factor * paper);
}

void TSBorLogEditorMainForm::meCopyClick() {
  TZrMetafile* metafile = nullptr;
  if (FDrawer.GetMetafile(metafile) && metafile) CopyMetafileToClipboard(*metafile);
}

void TSBorLogEditorMainForm::meZoomUpClick() {
  FImageControl.ZoomIn();
  RefreshViewImage();
}

void TSBorLogEditorMainForm::me100Click() {
  FImageControl.SetZoom(100);
  RefreshViewImage();
}

void TSBorLogEditorMainForm::meZoomDownClick() {
  FImageControl.ZoomOut();
  RefreshViewImage();
}

void TSBorLogEditorMainForm::mhManualClick() { ExecManual(kManual); }

void TSBorLogEditorMainForm::mfExitClick() { close(); }

// --- log selection and the view style ---

void TSBorLogEditorMainForm::mfSelectLogClick() {
  if (!OpenBoringDialog.Execute()) return;
  const QStringList files = OpenBoringDialog.Files.isEmpty() ? QStringList{OpenBoringDialog.FileName} : OpenBoringDialog.Files;
  if (OpenFiles(files, true)) CheckViewStyleAfterOpen();
}

void TSBorLogEditorMainForm::CheckViewStyleAfterOpen() {
  RebuildDocuments();
  if (FSetting.log_style == lsJacicOld || FSetting.log_style == lsJacic2015) {
    int older = 0;
    int newer = 0;
    for (const TSLogDocument& entry : FDocuments) {
      if (!entry.Document) continue;
      (entry.Document->Version.Version < 400 ? older : newer) += 1;
    }
    if (older + newer > 0) {
      if (older == 0 && FSetting.log_style == lsJacicOld) {
        if (ShowPlatformMessage(kMsgAllNew, QString(), TZrMsgButtons::YesNo, TZrMsgIcon::Question) == ZrMsgYes) {
          FSetting.log_style = lsJacic2015;
          Jacic2015Radio->setChecked(true);
          UpdatePermeabilityUnitLabels();
        }
      } else if (newer == 0 && FSetting.log_style == lsJacic2015) {
        if (ShowPlatformMessage(kMsgAllOld, QString(), TZrMsgButtons::YesNo, TZrMsgIcon::Question) == ZrMsgYes) {
          FSetting.log_style = lsJacicOld;
          JacicOldRadio->setChecked(true);
          UpdatePermeabilityUnitLabels();
        }
      }
    }
  }
  UpdateLogView();
}

int TSBorLogEditorMainForm::PermeabilityExpOffset() const {
  const TPermeabilitySetting& p = FSetting.permeability;
  bool cmSec = p.permeability_unit == 1;
  if (p.permeability_unit != 1 && p.permeability_unit != 2) {
    const int index = BoringTab->currentIndex();
    cmSec = false;
    if (index >= 0 && index < static_cast<int>(FDocuments.size()) && FDocuments[index].Document)
      cmSec = FSetting.GetLogVersion(*FDocuments[index].Document) < 400;
  }
  return cmSec ? 2 : 0;
}

void TSBorLogEditorMainForm::UpdatePermeabilityUnitLabels() {
  const TPermeabilitySetting& p = FSetting.permeability;
  const int offset = PermeabilityExpOffset();
  const QString unit = offset != 0 ? u"cm/sec"_s : u"m/sec"_s;
  MinExpCmSecLabel->setText(unit);
  MaxExpCmSecLabel->setText(unit);
  MinExpBox->setText(QString::number(p.min_exp + offset));
  MaxExpBox->setText(QString::number(p.max_exp + offset));
}

}  // namespace quicklog
