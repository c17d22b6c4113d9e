#include "ConvertCoodinateFrm.h"

#include "Basicdataobject.h"
#include "Modaldlgutil.h"
#include "Varenadvstringgrid_common.h"
#include "Varenadvstringgridundo.h"
#include "Varennumutil.h"
#include "ZrAdvStringGrid.h"
#include "ZrMessage.h"
#include "Zrconvcoodinatexy.h"
#include "Zrundoredo.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <charconv>
#include <cmath>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

// A fill's start: an open edit thrown away, the cells emptied and room for `count` data rows.
void ClearForRows(TAdvStringGrid* grid, int count) {
  if (grid->EditMode()) grid->CancelInplaceEdit();
  grid->ClearNormalCells();
  grid->SetRowCount(grid->FixedRows() + count);
}

TConvertCoodinateServices& Services() {
  static TConvertCoodinateServices services;
  return services;
}

QPointer<TConvertCoodinateForm>& OpenForm() {
  static QPointer<TConvertCoodinateForm> form;
  return form;
}

// A whole number as typed (blanks around it and a leading "+" allowed); the empty text is 0.
bool ReadWholeNumber(const QString& text, double& value) {
  QByteArray bytes = text.trimmed().toUtf8();
  if (bytes.isEmpty()) {
    value = 0.0;
    return true;
  }
  if (bytes.front() == '+') bytes.remove(0, 1);
  long long number = 0;
  const char* end = bytes.constData() + bytes.size();
  const auto [ptr, ec] = std::from_chars(bytes.constData(), end, number);
  if (ec != std::errc() || ptr != end || bytes.isEmpty()) return false;
  value = static_cast<double>(number);
  return true;
}

// A number as typed; the empty text is 0.
bool ReadNumber(const QString& text, double& value) {
  if (text.trimmed().isEmpty()) {
    value = 0.0;
    return true;
  }
  const double read = TextToDouble(text, std::numeric_limits<double>::quiet_NaN());
  if (std::isnan(read)) return false;
  value = read;
  return true;
}

QString FourDecimals(double value) { return FormatFloatPattern(u"0.0000"_s, value); }

// The texts of the system choice; item i is system i + 1.
const char16_t* const kSystemTexts[19] = {
    u"I(1系) 長崎県 鹿児島県(一部)",
    u"II(2系) 福岡県 佐賀県 熊本県 大分県 宮崎県 鹿児島県(大部)",
    u"III(3系) 山口県\u3000島根県\u3000広島県",
    u"IV(4系) 香川県\u3000愛媛県\u3000徳島県\u3000高知県",
    u"V(5系) 兵庫県\u3000鳥取県\u3000岡山県",
    u"VI(6系) 京都府\u3000大阪府\u3000福井県\u3000滋賀県\u3000三重県\u3000奈良県\u3000和歌山県",
    u"VII(7系) 石川県\u3000富山県\u3000岐阜県\u3000愛知県",
    u"VIII(8系) 新潟県\u3000長野県\u3000山梨県\u3000静岡県",
    u"IX(9系) 福島県 栃木県 茨城県 埼玉県 千葉県 群馬県 神奈川県 東京都(北緯28度以北)",
    u"X(10系) 青森県 秋田県 山形県 岩手県 宮城県 \t",
    u"XI(11系)  北海道(西部)",
    u"XII(12系) 北海道(中央部)",
    u"XIII(13系) 北海道(東部)",
    u"XIV(14系) 東京都 (北緯28度以南、東経140度30分～143度)",
    u"XV(15系) 沖縄県(東経126度～130度)",
    u"XVI(16系) 沖縄県(東経126度以西)",
    u"XVII(17系) 沖縄県(東経130度以東)",
    u"XVIII(18系) 東京都 (北緯28度以南、東経140度30分以西)",
    u"XIX(19系) 東京都(北緯28度以南、東経143度以東)",
};

}  // namespace

void RegisterConvertCoodinateServices(const TConvertCoodinateServices& services) { Services() = services; }

const TConvertCoodinateServices& ConvertCoodinateServices() { return Services(); }

bool DmsTextsToDegrees(const QString& degreeText, const QString& minuteText, const QString& secondText,
                       double& degrees) {
  double d = 0.0;
  double m = 0.0;
  double s = 0.0;
  if (!ReadWholeNumber(degreeText, d) || !ReadWholeNumber(minuteText, m) || !ReadNumber(secondText, s))
    return false;
  degrees = d + (m * 60.0 + s) / 3600.0;
  return true;
}

void DegreesToDmsTexts(double value, QString& degreeText, QString& minuteText, QString& secondText) {
  long long d = static_cast<long long>(std::trunc(value));
  const double s = (value - static_cast<double>(d)) * 3600.0;
  long long m = static_cast<long long>(std::trunc(s / 60.0));
  QString seconds = FourDecimals(s - 60.0 * static_cast<double>(m));
  // A remainder a hair below a whole minute shows as the next minute, not as 60 seconds.
  if (seconds == u"60.0000" || seconds == u"-60.0000") {
    const int sign = seconds.startsWith(u'-') ? -1 : 1;
    m += sign;
    seconds = u"0.0000"_s;
    if (m == 60 * sign) {
      d += sign;
      m = 0;
    }
  }
  degreeText = QString::number(d);
  minuteText = QString::number(m);
  secondText = seconds;
}

// --- the window ---

TConvertCoodinateForm::TConvertCoodinateForm(QWidget* owner)
    : QMainWindow(owner, Qt::Window),
      FGridCommon(std::make_unique<TVarenAdvStringGridCommon>()),
      FUndoSet(std::make_unique<TVarenAdvStringGridUndoSet>()) {
  setObjectName(u"ConvertCoodinateForm"_s);
  setWindowTitle(u"座標系変換"_s);
  setFont(ModalDialogFont());
  BuildControls();
  BuildActions();
  BuildMenus();
  ConnectGridEvents();
  resize(797, 426 + menuBar()->sizeHint().height());
}

TConvertCoodinateForm::~TConvertCoodinateForm() {
  if (OpenForm() == this) OpenForm() = nullptr;
  // The grid goes with the form's children; the undo set and the editing state after it.
  delete CoodinateConvSheet;
  CoodinateConvSheet = nullptr;
  FUndoSet.reset();
  FGridCommon.reset();
}

void TConvertCoodinateForm::BuildControls() {
  auto* central = new QWidget(this);
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  SystemPanel = new QWidget(central);
  SystemPanel->setObjectName(u"SystemPanel"_s);
  SystemPanel->setFixedHeight(65);
  auto* systemRow = new QHBoxLayout(SystemPanel);
  systemRow->setContentsMargins(16, 0, 16, 0);
  Label1 = new QLabel(u"平面直角座標系"_s, SystemPanel);
  Label1->setObjectName(u"Label1"_s);
  SystemCombo = new QComboBox(SystemPanel);
  SystemCombo->setObjectName(u"SystemCombo"_s);
  SystemCombo->setEditable(false);
  SystemCombo->setFixedWidth(521);
  SystemCombo->setMaxVisibleItems(19);
  for (const char16_t* text : kSystemTexts) SystemCombo->addItem(QString::fromUtf16(text));
  SystemCombo->setCurrentIndex(5);
  systemRow->addWidget(Label1);
  systemRow->addSpacing(12);
  systemRow->addWidget(SystemCombo);
  systemRow->addStretch(1);
  column->addWidget(SystemPanel);

  CoodinateConvSheet = new TAdvStringGrid(central);
  CoodinateConvSheet->setObjectName(u"CoodinateConvSheet"_s);
  TAdvStringGrid* grid = CoodinateConvSheet;
  grid->SetColCount(9);
  grid->SetRowCount(3);
  grid->SetFixedRows(2);
  grid->SetFixedCols(1);
  static const int widths[9] = {20, 50, 40, 80, 50, 40, 80, 120, 120};
  for (int col = 0; col < 9; ++col) grid->SetColWidth(col, widths[col]);
  grid->setRowHeight(0, 22);
  grid->setRowHeight(1, 22);
  grid->Sizing.Cols = true;
  grid->Navigation.AlwaysEdit = true;
  grid->Navigation.AllowCtrlEnter = false;
  grid->Navigation.AppendOnArrowDown = true;
  grid->FixedFontColor = QColor(0, 0, 128);  // navy
  grid->SetCells(kColLatitude, 0, u"緯度"_s);
  grid->SetCells(kColLongitude, 0, u"経度"_s);
  grid->SetCells(kColX, 0, u"X"_s);
  grid->SetCells(kColY, 0, u"Y"_s);
  grid->Tag = TVarenAdvStringGridUndoSet::ToTag(FUndoSet.get());
  column->addWidget(grid, 1);

  CommandPanel = new QWidget(central);
  CommandPanel->setObjectName(u"CommandPanel"_s);
  CommandPanel->setFixedHeight(52);
  auto* commandRow = new QHBoxLayout(CommandPanel);
  commandRow->setContentsMargins(16, 8, 16, 8);
  ToXYButton = new QPushButton(u"緯度経度 → XY座標"_s, CommandPanel);
  ToXYButton->setObjectName(u"ToXYButton"_s);
  ToCoodinateButton = new QPushButton(u"緯度経度 ← XY座標"_s, CommandPanel);
  ToCoodinateButton->setObjectName(u"ToCoodinateButton"_s);
  for (QPushButton* button : {ToXYButton, ToCoodinateButton}) {
    button->setMinimumWidth(180);
    button->setFocusPolicy(Qt::TabFocus);  // a click leaves the grid the active control
  }
  commandRow->addStretch(1);
  commandRow->addWidget(ToXYButton);
  commandRow->addSpacing(24);
  commandRow->addWidget(ToCoodinateButton);
  commandRow->addStretch(1);
  column->addWidget(CommandPanel);
  setCentralWidget(central);

  connect(ToXYButton, &QPushButton::clicked, this, [this] { ToXYButtonClick(); });
  connect(ToCoodinateButton, &QPushButton::clicked, this, [this] { ToCoodinateButtonClick(); });
}

QAction* TConvertCoodinateForm::MakeAction(const char* name, const QString& caption, const QString& hint) {
  auto* action = new QAction(caption, this);
  action->setObjectName(QString::fromLatin1(name));
  action->setProperty("Category", u"編集"_s);
  // "short|long": the short part is the tool tip, the long one the status text.
  const qsizetype bar = hint.indexOf(u'|');
  action->setToolTip(bar < 0 ? hint : hint.left(bar));
  action->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
  action->setShortcutContext(Qt::WindowShortcut);
  addAction(action);
  return action;
}

void TConvertCoodinateForm::BuildActions() {
  ConvDelete = MakeAction("ConvDelete", u"削除(&D)"_s, u"削除|選択部分を消去します"_s);
  ConvCut = MakeAction("ConvCut", u"切り取り(&T)"_s, u"切り取り|選択部分を切り取ってクリップボードに入れます"_s);
  ConvCopy = MakeAction("ConvCopy", u"コピー(&C)"_s, u"コピー|選択部分をコピーしてクリップボードに入れます"_s);
  ConvPaste = MakeAction("ConvPaste", u"貼り付け(&P)"_s, u"貼り付け|クリップボードの内容を挿入します"_s);
  ConvUndo = MakeAction("ConvUndo", u"元に戻す(&U)"_s, QString());
  ConvInsertRow = MakeAction("ConvInsertRow", u"行の挿入(&I)"_s, u"指定された位置に行を挿入します"_s);
  ConvDeleteRow = MakeAction("ConvDeleteRow", u"行の削除(&E)"_s, u"指定された範囲の行を削除します"_s);

  ConvDelete->setShortcut(QKeySequence(Qt::Key_Delete));
  ConvCut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
  ConvCopy->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)});
  ConvPaste->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)});
  ConvUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  ConvUndo->setVisible(false);
  ConvUndo->setEnabled(false);

  connect(ConvDelete, &QAction::triggered, this, [this] { ConvDeleteExecute(); });
  connect(ConvCut, &QAction::triggered, this, [this] { ConvCutExecute(); });
  connect(ConvCopy, &QAction::triggered, this, [this] { ConvCopyExecute(); });
  connect(ConvPaste, &QAction::triggered, this, [this] { ConvPasteExecute(); });
  connect(ConvUndo, &QAction::triggered, this, [this] { ConvUndoExecute(); });
  connect(ConvInsertRow, &QAction::triggered, this, [this] { ConvInsertRowExecute(); });
  connect(ConvDeleteRow, &QAction::triggered, this, [this] { ConvDeleteRowExecute(); });
}

void TConvertCoodinateForm::BuildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(u"ConvMainMenu"_s);
  QMenu* file = bar->addMenu(u"ファイル(&F)"_s);
  file->setObjectName(u"mFile"_s);
  mfSetBoringCoodinate = file->addAction(u"編集中のボーリングから緯度経度をセットする"_s);
  mfSetBoringCoodinate->setObjectName(u"mfSetBoringCoodinate"_s);
  mfSetLocalCoodinate = file->addAction(u"編集中のローカル座標をXYとしてセットする"_s);
  mfSetLocalCoodinate->setObjectName(u"mfSetLocalCoodinate"_s);
  file->addSeparator();
  mfClose = file->addAction(u"閉じる(&C)"_s);
  mfClose->setObjectName(u"mfClose"_s);
  connect(mfSetBoringCoodinate, &QAction::triggered, this, [this] { mfSetBoringCoodinateClick(); });
  connect(mfSetLocalCoodinate, &QAction::triggered, this, [this] { mfSetLocalCoodinateClick(); });
  connect(mfClose, &QAction::triggered, this, [this] { mfCloseClick(); });

  QMenu* edit = bar->addMenu(u"編集(&E)"_s);
  edit->setObjectName(u"mEdit"_s);
  for (QAction* action : {ConvDelete, ConvCut, ConvCopy, ConvPaste}) edit->addAction(action);

  // The popup's items stand for the actions; they are shown and hidden on their own, so the
  // Edit menu keeps its items wherever the pointer is.
  SheetPopupMenu = new QMenu(CoodinateConvSheet);
  SheetPopupMenu->setObjectName(u"SheetPopupMenu"_s);
  const std::pair<const char*, QAction*> items[] = {
      {"spmCut", ConvCut},         {"spmCopy", ConvCopy},           {"spmPaste", ConvPaste},
      {"spmInsertRow", ConvInsertRow}, {"spmDeleteRow", ConvDeleteRow}, {"spmSeparator", nullptr},
      {"spmUndo", ConvUndo},
  };
  for (const auto& [name, source] : items) {
    QAction* item = nullptr;
    if (!source) {
      item = SheetPopupMenu->addSeparator();
      item->setVisible(false);
    } else {
      QAction* action = source;
      item = SheetPopupMenu->addAction(action->text());
      item->setShortcuts(action->shortcuts());
      item->setShortcutContext(Qt::WidgetShortcut);  // the form's action holds the key
      item->setEnabled(action->isEnabled());
      item->setVisible(action != ConvUndo);
      connect(item, &QAction::triggered, action, [action] { action->trigger(); });
    }
    item->setObjectName(QString::fromLatin1(name));
  }
  SwitchPopupItems(false);
  CoodinateConvSheet->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(CoodinateConvSheet, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
    SheetPopupMenu->popup(CoodinateConvSheet->viewport()->mapToGlobal(pos));
  });
}

void TConvertCoodinateForm::SwitchPopupItems(bool rowSelect) {
  for (QAction* item : SheetPopupMenu->actions()) {
    const QString name = item->objectName();
    if (name == u"spmCut" || name == u"spmCopy" || name == u"spmPaste")
      item->setVisible(!rowSelect);
    else if (name == u"spmInsertRow" || name == u"spmDeleteRow")
      item->setVisible(rowSelect);
  }
}

void TConvertCoodinateForm::ConnectGridEvents() {
  TAdvStringGrid* grid = CoodinateConvSheet;
  grid->OnEnter = [this](QObject* s) { FGridCommon->GridEnter(s); };
  grid->OnExit = [this](QObject* s) { FGridCommon->GridExit(s); };
  grid->OnGetAlignment = [this](QObject* s, int row, int col, TAlignment& h, TVAlignment& v) {
    FGridCommon->GetAlignment(s, row, col, h, v);
  };
  grid->OnMouseUp = [this](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
    FGridCommon->MouseUp(s, b, m, x, y);
  };
  grid->OnClipboardPasteDone = [this](QObject* s, const TGridRect& pasted) {
    FGridCommon->ClipboardPasteDone(s, pasted);
  };
  grid->OnKeyDown = [this](QObject* s, int& key, Qt::KeyboardModifiers shift) {
    if (FGridCommon->KeyDown(s, key, shift)) RecordGrid();
  };
  grid->OnMouseMove = [this](QObject* s, Qt::KeyboardModifiers m, int x, int y) {
    if (FGridCommon->MouseMove(s, m, x, y)) SwitchPopupItems(FGridCommon->RowHeaderHover);
  };
  grid->OnAutoAddRow = [this](QObject*, int) { RecordGrid(); };
}

void TConvertCoodinateForm::RecordGrid() {
  if (TVarenAdvStringGridUndoManager* recorder = FUndoSet->Recorder()) recorder->RecordChange(CoodinateConvSheet);
}

QWidget* TConvertCoodinateForm::ActiveControl() const { return focusWidget(); }

void TConvertCoodinateForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

void TConvertCoodinateForm::FormShow() {
  FUndoSet->Record(CoodinateConvSheet);
  ApplyHeaderLayout();
}

void TConvertCoodinateForm::ApplyHeaderLayout() {
  TAdvStringGrid* grid = CoodinateConvSheet;
  grid->MergeCells(0, 0, 1, 2);
  grid->MergeCells(kColLatitude, 0, 3, 1);
  grid->MergeCells(kColLongitude, 0, 3, 1);
  grid->MergeCells(kColX, 0, 1, 2);
  grid->MergeCells(kColY, 0, 1, 2);
  static const char16_t* const units[3] = {u"度", u"分", u"秒"};
  for (int i = 0; i < 3; ++i) {
    grid->SetCells(kColLatitude + i, 1, QString::fromUtf16(units[i]));
    grid->SetCells(kColLongitude + i, 1, QString::fromUtf16(units[i]));
  }
}

void TConvertCoodinateForm::closeEvent(QCloseEvent* event) {
  if (OpenForm() == this) OpenForm() = nullptr;
  setAttribute(Qt::WA_DeleteOnClose);
  QMainWindow::closeEvent(event);
}

void TConvertCoodinateForm::ReportUnreadRows(const std::vector<int>& rows) {
  if (rows.empty()) return;
  QStringList names;
  for (int row : rows) names << QString::number(row - kFirstDataRow + 1) + u"行目"_s;
  ShowPlatformMessage(u"数値として読めないセルがあるため、次の行は変換しませんでした。\n"_s + names.join(u", "_s),
                      QString(), TZrMsgButtons::Ok, TZrMsgIcon::Warning);
}

void TConvertCoodinateForm::ToXYButtonClick() {
  TAdvStringGrid* grid = CoodinateConvSheet;
  if (grid->EditMode()) grid->HideInplaceEdit();
  TZrConvCoodinateXY converter;
  converter.SetSystem(SystemCombo->currentIndex() + 1);
  std::vector<int> unread;
  for (int row = kFirstDataRow; row < grid->RowCount(); ++row) {
    double latLong[2] = {0.0, 0.0};
    const bool read =
        DmsTextsToDegrees(grid->Cells(kColLatitude, row), grid->Cells(kColLatitude + 1, row),
                          grid->Cells(kColLatitude + 2, row), latLong[0]) &&
        DmsTextsToDegrees(grid->Cells(kColLongitude, row), grid->Cells(kColLongitude + 1, row),
                          grid->Cells(kColLongitude + 2, row), latLong[1]);
    if (!read) {
      grid->SetCells(kColX, row, QString());
      grid->SetCells(kColY, row, QString());
      unread.push_back(row);
      continue;
    }
    double xy[2] = {0.0, 0.0};
    converter.LatLongToXY(xy, latLong);
    grid->SetCells(kColX, row, FourDecimals(xy[0]));
    grid->SetCells(kColY, row, FourDecimals(xy[1]));
  }
  ReportUnreadRows(unread);
}

void TConvertCoodinateForm::ToCoodinateButtonClick() {
  TAdvStringGrid* grid = CoodinateConvSheet;
  if (grid->EditMode()) grid->HideInplaceEdit();
  TZrConvCoodinateXY converter;
  converter.SetSystem(SystemCombo->currentIndex() + 1);
  std::vector<int> unread;
  for (int row = kFirstDataRow; row < grid->RowCount(); ++row) {
    double xy[2] = {0.0, 0.0};
    if (!ReadNumber(grid->Cells(kColX, row), xy[0]) || !ReadNumber(grid->Cells(kColY, row), xy[1])) {
      for (int col = kColLatitude; col < kColX; ++col) grid->SetCells(col, row, QString());
      unread.push_back(row);
      continue;
    }
    double latLong[2] = {0.0, 0.0};
    converter.XYToLatLong(latLong, xy);
    QString d, m, s;
    DegreesToDmsTexts(latLong[0], d, m, s);
    grid->SetCells(kColLatitude, row, d);
    grid->SetCells(kColLatitude + 1, row, m);
    grid->SetCells(kColLatitude + 2, row, s);
    DegreesToDmsTexts(latLong[1], d, m, s);
    grid->SetCells(kColLongitude, row, d);
    grid->SetCells(kColLongitude + 1, row, m);
    grid->SetCells(kColLongitude + 2, row, s);
  }
  ReportUnreadRows(unread);
}

void TConvertCoodinateForm::mfSetBoringCoodinateClick() {
  if (ShowPlatformMessage(u"シートをクリアして現在編集中のボーリングから緯度経度をセットします。"_s, QString(),
                          TZrMsgButtons::YesNo, TZrMsgIcon::Question) != ZrMsgYes)
    return;
  std::vector<TCoodinate> latitudes;
  std::vector<TCoodinate> longitudes;
  const TMainFormCoodinatePositions& get = Services().GetMainFormCoodinatePositions;
  if (!get || !get(latitudes, longitudes) || latitudes.empty()) {
    ShowPlatformMessage(u"ボーリング情報はありません"_s);
    return;
  }
  TAdvStringGrid* grid = CoodinateConvSheet;
  const int count = static_cast<int>(latitudes.size());
  ClearForRows(grid, count);
  for (int i = 0; i < count; ++i) {
    const int row = kFirstDataRow + i;
    const TCoodinate& lat = latitudes[i];
    grid->SetCells(kColLatitude, row, lat.GetDegreeText());
    grid->SetCells(kColLatitude + 1, row, lat.GetMinuteText());
    grid->SetCells(kColLatitude + 2, row, lat.GetSecondText());
    if (i < static_cast<int>(longitudes.size())) {
      const TCoodinate& lon = longitudes[i];
      grid->SetCells(kColLongitude, row, lon.GetDegreeText());
      grid->SetCells(kColLongitude + 1, row, lon.GetMinuteText());
      grid->SetCells(kColLongitude + 2, row, lon.GetSecondText());
    }
  }
}

void TConvertCoodinateForm::mfSetLocalCoodinateClick() {
  if (ShowPlatformMessage(u"シートをクリアして現在編集中のボーリングからXYをセットします。"_s, QString(),
                          TZrMsgButtons::YesNo, TZrMsgIcon::Question) != ZrMsgYes)
    return;
  std::vector<TFixFloat> xs;
  std::vector<TFixFloat> ys;
  const TMainFormLocalCoodinateXY& get = Services().GetMainFormLocalCoodinateXY;
  if (!get || !get(xs, ys)) {
    ShowPlatformMessage(u"XY情報がありません"_s);
    return;
  }
  if (xs.empty()) {
    ShowPlatformMessage(u"XYをセットしたローカル座標の情報がありません"_s);
    return;
  }
  TAdvStringGrid* grid = CoodinateConvSheet;
  const int count = static_cast<int>(xs.size());
  ClearForRows(grid, count);
  for (int i = 0; i < count; ++i) {
    const int row = kFirstDataRow + i;
    grid->SetCells(kColX, row, xs[i].GetText());
    if (i < static_cast<int>(ys.size())) grid->SetCells(kColY, row, ys[i].GetText());
  }
}

void TConvertCoodinateForm::mfCloseClick() { close(); }

void TConvertCoodinateForm::ConvDeleteExecute() {
  if (TAdvStringGrid* grid = FGridCommon->DeleteSelection(ActiveControl()))
    if (!TVarenAdvStringGridCommon::IsEditMode(grid)) RecordGrid();
}

void TConvertCoodinateForm::ConvCutExecute() {
  if (TAdvStringGrid* grid = FGridCommon->CutSelection(ActiveControl()))
    if (!TVarenAdvStringGridCommon::IsEditMode(grid)) RecordGrid();
}

void TConvertCoodinateForm::ConvCopyExecute() { FGridCommon->CopySelection(ActiveControl()); }

void TConvertCoodinateForm::ConvPasteExecute() {
  if (TAdvStringGrid* grid = FGridCommon->PasteSelection(ActiveControl()))
    if (!TVarenAdvStringGridCommon::IsEditMode(grid)) RecordGrid();
}

void TConvertCoodinateForm::ConvUndoExecute() {
  if (TZrUndoRedoHistory* history = FUndoSet->History()) history->Undo();
}

void TConvertCoodinateForm::ConvInsertRowExecute() {
  TGridRect rows;
  if (FGridCommon->InsertRows(ActiveControl(), rows)) RecordGrid();
}

void TConvertCoodinateForm::ConvDeleteRowExecute() {
  TGridRect rows;
  if (FGridCommon->DeleteRows(ActiveControl(), rows)) RecordGrid();
}

// --- the one window ---

TConvertCoodinateForm* ConvertCoodinateForm() { return OpenForm().data(); }

TConvertCoodinateForm* ShowConvertCoodinateForm(QWidget* owner) {
  QPointer<TConvertCoodinateForm>& form = OpenForm();
  if (!form) {
    form = new TConvertCoodinateForm(owner);
    if (owner) {
      const QRect frame = owner->frameGeometry();
      form->move(frame.center() - QPoint(form->width() / 2, form->height() / 2));
    }
  }
  if (!form->isVisible()) form->show();
  return form.data();
}
