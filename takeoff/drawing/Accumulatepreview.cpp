/*
 * Runs the modal window that shows one boring's calculation drawing at a time and prints, copies
 * or exports it. Redraw sets up the shared drawing object and draws the selected tab into its
 * metafile; ShowImage then replays that metafile onto the page image, so zooming skips the drawing
 * step. Nothing is drawn until FormShow has made the hatch lookup and the zoom box ready and
 * cleared Initializing. Handlers that change the document or the chosen page end in Redraw.
 * Printing and exporting borrow the same drawing object with another output type, so they finish
 * with a Redraw that restores the screen page.
 */
#include "Accumulatepreview.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPrintDialog>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <charconv>

#include "Accumulatedata.h"
#include "Bedaccumulatesettingdata.h"
#include "Boringhachstandard.h"
#include "Boringtabbar.h"
#include "Boringlogdata.h"
#include "Logviewerprinter.h"
#include "Modaldlgutil.h"
#include "Rocksoil.h"
#include "Varenwaitcursor.h"
#include "ZrDrawIF.h"
#include "ZrDrawPrinter.h"
#include "ZrImageControl.h"
#include "ZrMessage.h"
#include "ZrMetafile.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// A function-local static, built on the first call and returned by reference, so the setter can
// replace the hook and its user can test it for being empty.
TAccumulatePreviewHook& PreviewHook() {
  static TAccumulatePreviewHook hook;
  return hook;
}

TAccumulatePrintDialogHook& PrintDialogHook() {
  static TAccumulatePrintDialogHook hook;
  return hook;
}

const std::vector<std::int32_t> kHachPriority{3, 4, 1, 2};

// The file name of a path without its folder (either separator).
QString FileNamePart(const QString& path) {
  // lastIndexOf gives -1 without a separator, so the cut starts at 0 and the whole text is kept;
  // "a/b\c.dat" gives "c.dat".
  const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
  return path.mid(cut + 1);
}

// The name without its last extension.
QString WithoutExtension(const QString& name) {
  // Only the last dot counts: "site.v2.dat" becomes "site.v2", and a name without a dot comes back
  // whole.
  const qsizetype dot = name.lastIndexOf(u'.');
  return dot < 0 ? name : name.left(dot);
}

// The extension of a file name with its dot, in lower case; empty without one.
QString LowerExtension(const QString& fileName) {
  // The folder goes first, so that a dot in a folder name is not taken for an extension: "a.b/c"
  // gives an empty text.
  const QString name = FileNamePart(fileName);
  const qsizetype dot = name.lastIndexOf(u'.');
  return dot < 0 ? QString() : name.mid(dot).toLower();
}

using varen::TWaitCursor;

bool ExecutePrintDialog(QWidget* owner) {
  // A hook that is set answers in place of the user, and no dialog is built.
  if (PrintDialogHook()) return PrintDialogHook()();
  QPrintDialog dialog(ZrPrinter(), owner);
  // A print to files asks its own folder (one boring: its file): the dialog offers no file.
  dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace

bool EnsurePrinterPaper(TZrPageDevice& mode) {
  // The size that runs across the page: orientation 2 turns the sheet on its side, so its length
  // counts. A4 gives 2100 upright and 2970 on its side.
  const int across = mode.Orientation == 2 ? mode.PaperLength : mode.PaperWidth;
  if (across == 2100) return false;
  if (mode.PaperNumber == 9) {
    if (mode.Orientation == 1) return false;
    mode.Orientation = 1;
    return true;
  }
  // Must come after the A4 test, or A4 on its side, 2970 across, would be kept as wide enough. A
  // paper 1480 across falls through and is replaced by A4.
  if (across >= 2100) return false;
  mode.Orientation = 1;
  mode.PaperNumber = 9;
  mode.PaperLength = 2970;
  mode.PaperWidth = 2100;
  return true;
}

// The document is held by pointer and not owned, so it must outlive the window. Initializing stays
// true through construction, which keeps any early Redraw from drawing.
TAccumulatePreviewForm::TAccumulatePreviewForm(QWidget* owner, TBedAccumulateSettingData* document)
    : QDialog(owner), ExportDialog(this), OpenHachDialog(this), Document(document) {
  setWindowTitle(u"ボーリング数量計算図"_s);
  QFont face(u"Tahoma"_s);
  face.setPixelSize(11);
  setFont(face);
  ExportDialog.DefaultExt = u"dxf"_s;
  ExportDialog.Filter = u"DXFファイル(*.dxf)|*.dxf|エンハンスメント メタファイル(*.wmf)|*.wmf"_s;
  OpenHachDialog.DefaultExt = u".vbhach"_s;
  OpenHachDialog.Filter = u"ハッチデータ(*.vbhach)|*.vbhach|すべてのファイル(*.*)|*.*"_s;
  // The menu comes first: BuildBody hands the menu bar to the layout, and the resize asks it for
  // its height.
  BuildMenu();
  BuildBody();
  resize(1050, 689 + AccumulatePreviewMainMenu->sizeHint().height());
}

TAccumulatePreviewForm::~TAccumulatePreviewForm() = default;

void TAccumulatePreviewForm::BuildMenu() {
  AccumulatePreviewMainMenu = new QMenuBar(this);
  // Action is the address of the member that receives the new action, so one row both builds the
  // menu entry and fills its field.
  struct TItem {
    QAction** Action;
    const char16_t* Caption;
    QKeySequence Shortcut;
    void (TAccumulatePreviewForm::*Handler)();
  };
  QMenu* mFile = AccumulatePreviewMainMenu->addMenu(u"ファイル(&F)"_s);
  QMenu* mView = AccumulatePreviewMainMenu->addMenu(u"編集・表示(&E)"_s);
  QMenu* mSetting = AccumulatePreviewMainMenu->addMenu(u"設定(&S)"_s);
  QMenu* mfExport = nullptr;
  // One table of the menu: the menu, then its items; a null action is a separator.
  const auto add = [this](QMenu* menu, const TItem& item) {
    if (!item.Action) {
      menu->addSeparator();
      return;
    }
    QAction* action = menu->addAction(QString::fromUtf16(item.Caption));
    action->setShortcut(item.Shortcut);
    *item.Action = action;
    connect(action, &QAction::triggered, this, item.Handler);
  };
  add(mFile, {&mfPrintOne, u"表示中の数量計算図を印刷(&P)", QKeySequence(u"Ctrl+P"_s), &TAccumulatePreviewForm::mfPrintOneClick});
  add(mFile, {&mfPrintAll, u"まとめて印刷(&A)", {}, &TAccumulatePreviewForm::mfPrintAllClick});
  add(mFile, {&mfPrintSetup, u"印刷設定(&R)...", {}, &TAccumulatePreviewForm::mfPrintSetupClick});
  add(mFile, {nullptr, u"", {}, nullptr});
  mfExport = mFile->addMenu(u"DXFへエクスポート(&X)"_s);
  add(mfExport, {&mfeExportOne, u"表示中の数量計算図をエクスポート(&X)", {}, &TAccumulatePreviewForm::mfeExportOneClick});
  add(mfExport, {&mfeExporAll, u"すべての数量計算図をエクスポート(&A)", {}, &TAccumulatePreviewForm::mfeExporAllClick});
  add(mFile, {nullptr, u"", {}, nullptr});
  add(mFile, {&mfSelectHach, u"ハッチセットの読み込み(&H)", {}, &TAccumulatePreviewForm::mfSelectHachClick});
  add(mFile, {nullptr, u"", {}, nullptr});
  add(mFile, {&mfClose, u"閉じる(&C)", {}, &TAccumulatePreviewForm::mfCloseClick});
  add(mView, {&meCopy, u"クリップボードにコピー(&C)", QKeySequence(u"Ctrl+C"_s), &TAccumulatePreviewForm::meCopyClick});
  add(mView, {nullptr, u"", {}, nullptr});
  add(mView, {&mvUp, u"拡大(&U)", {}, &TAccumulatePreviewForm::mvUpClick});
  add(mView, {&mv100, u"100%", {}, &TAccumulatePreviewForm::mv100Click});
  add(mView, {&mvDown, u"縮小(&D)", {}, &TAccumulatePreviewForm::mvDownClick});
  add(mSetting, {&msHachSize, u"ハッチのサイズ(&H)", {}, &TAccumulatePreviewForm::msHachSizeClick});
  add(mSetting, {&msResetHach, u"標準のハッチセットに戻す(&H)", {}, &TAccumulatePreviewForm::msResetHachClick});
  add(mSetting, {nullptr, u"", {}, nullptr});
  add(mSetting, {&msShowLogTest, u"室内試験を表示する", {}, &TAccumulatePreviewForm::msShowLogTestClick});
  // A checkable action toggles before it emits triggered, so msShowLogTestClick reads the new
  // state from isChecked.
  msShowLogTest->setCheckable(true);
}

void TAccumulatePreviewForm::BuildBody() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setMenuBar(AccumulatePreviewMainMenu);

  PagePanel = new QFrame(this);
  PagePanel->setFixedHeight(22);
  // Without this the yellow set in the palette would not be painted behind the radio buttons.
  PagePanel->setAutoFillBackground(true);
  QPalette yellow = PagePanel->palette();
  yellow.setColor(QPalette::Window, QColor(255, 255, 0));
  PagePanel->setPalette(yellow);
  auto* bar = new QHBoxLayout(PagePanel);
  bar->setContentsMargins(8, 0, 8, 0);
  MsgLabel = new QLabel(u"表示面"_s, PagePanel);
  GraphRadio = new QRadioButton(u"計算図"_s, PagePanel);
  LaboTestSheetRadio = new QRadioButton(u"室内試験数量"_s, PagePanel);
  // Radio buttons under one parent exclude each other, which lets Redraw look at this one alone to
  // choose the page.
  GraphRadio->setChecked(true);
  bar->addWidget(MsgLabel);
  bar->addWidget(GraphRadio);
  bar->addWidget(LaboTestSheetRadio);
  bar->addStretch(1);
  PagePanel->hide();
  // clicked fires for the user but not for setChecked, so LoadTabs and msShowLogTestClick can
  // change the choice without an extra redraw.
  connect(GraphRadio, &QRadioButton::clicked, this, &TAccumulatePreviewForm::GraphRadioClick);
  connect(LaboTestSheetRadio, &QRadioButton::clicked, this, &TAccumulatePreviewForm::LaboTestSheetRadioClick);
  layout->addWidget(PagePanel);

  BoringTab = new stratsum::TBoringTabBar(this);
  // A placeholder tab until LoadTabs puts in the borings.
  BoringTab->SetTabs({u"空白"_s});
  connect(BoringTab, &stratsum::TBoringTabBar::currentChanged, this, [this](int) { BoringTabChange(); });
  layout->addWidget(BoringTab);

  ViewBox = new QScrollArea(this);
  ViewBox->setFrameShape(QFrame::NoFrame);
  // The scroll area takes ownership of this sheet and, through it, of the image control. It has no
  // size yet because no page exists before FormShow.
  auto* sheet = new QWidget;
  sheet->resize(0, 0);
  ViewBox->setWidget(sheet);
  PreviewImage = new TZrImageControl(sheet);
  PreviewImage->setCursor(Qt::SizeAllCursor);
  // Wheel events reach the viewport, not the scroll area itself, so the filter has to sit there.
  ViewBox->viewport()->installEventFilter(this);
  layout->addWidget(ViewBox, 1);

  PreviewStatusBar = new QStatusBar(this);
  PreviewStatusBar->setSizeGripEnabled(false);
  ZoomPanel = new QLabel(PreviewStatusBar);
  ZoomPanel->setFixedWidth(50);
  PreviewStatusBar->addWidget(ZoomPanel);
  layout->addWidget(PreviewStatusBar);
}

void TAccumulatePreviewForm::LoadTabs(int tabIndex) {
  {
    // Replacing the tabs and choosing one would otherwise emit currentChanged and redraw for each
    // step. The blocker lets signals through again at the closing brace.
    const QSignalBlocker quiet(BoringTab);
    QStringList captions;
    captions.reserve(static_cast<qsizetype>(Document->datas.size()));
    for (const TAccumulateData& data : Document->datas)
      captions.append(data.boring.isEmpty() ? WithoutExtension(FileNamePart(data.org_file)) : data.boring);
    BoringTab->SetTabs(captions);
    // An index outside the tabs leaves whatever selection SetTabs made.
    if (tabIndex >= 0 && tabIndex < BoringTab->count()) BoringTab->setCurrentIndex(tabIndex);
  }
  msShowLogTest->setChecked(Document->show_labo_test);
  PagePanel->setVisible(Document->show_labo_test);
  // With the bar hidden the user could not leave the laboratory-test page, so the drawing page is
  // chosen for them.
  if (!Document->show_labo_test) GraphRadio->setChecked(true);
}

void TAccumulatePreviewForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A show event comes again whenever the window is shown anew; the flag keeps the first setup
  // from resetting the zoom then.
  if (FShown) return;
  FShown = true;
  FormShow();
}

void TAccumulatePreviewForm::RebuildHachLookup() {
  HachCorrection.Setup(&Document->hach_data, kHachPriority);
  HachCorrection.ClearUsed();
  // A borehole document of every boring's layers, for the hatches in use.
  TBoringLogData layers;
  for (const TAccumulateData& data : Document->datas)
    for (const TAccumulateSoil& soil : data.rock_soils) {
      // Name, depth, group code and the two classes are carried over; other fields keep their
      // defaults. The layer is moved into the list, so it must not be read after the push.
      TRockSoil layer;
      layer.Name = soil.Text;
      layer.Depth = soil.Depth;
      TRockClassList list;
      list.Kind = soil.group_code;
      list.AddEntry(soil.class1);
      list.AddEntry(soil.class2);
      layer.AddRockClassList(list);
      layers.DataLists.RockSoils.push_back(std::move(layer));
    }
  HachCorrection.CollectDocument(layers);
}

void TAccumulatePreviewForm::FormShow() {
  mv100->setShortcut(QKeySequence(u"Ctrl+1"_s));
  RebuildHachLookup();
  ImageControl.SetZoomLevels({20, 40, 60, 80, 100, 120, 150, 180, 200, 300, 400});
  ImageControl.SetZoom(100);
  ImageControl.SetScrollBox(ViewBox);
  ImageControl.AttachMouse(PreviewImage);
  // Cleared only once the lookup, zoom steps and scroll box are in place, because Redraw and
  // ShowImage use them and return at once while this is set.
  Initializing = false;
  Redraw();
}

// The tab index is checked against the borings too, since the placeholder tab stands for none.
// With three borings index 2 passes and index 3 gives -1.
int TAccumulatePreviewForm::SelectedBoring() const {
  const int index = BoringTab->currentIndex();
  return Document && index >= 0 && index < static_cast<int>(Document->datas.size()) ? index : -1;
}

void TAccumulatePreviewForm::Redraw() {
  if (Initializing) return;
  const TWaitCursor wait;
  // Type 1 yields the metafile that ShowImage replays. It is set on each redraw because a DXF
  // export leaves type 2 behind.
  Drawing.SetType(1);
  // Setting up each time carries changes of the hatch size and of show_labo_test into the hatch
  // scale and the column table.
  Drawing.Setup(Document, &HachCorrection);
  const int index = SelectedBoring();
  if (index < 0) return;
  ++FDrawCount;
  // Kind 1 is the drawing page and 2 the laboratory-test page. If Draw refuses, the picture on
  // screen stays as it was.
  if (Drawing.Draw(index, GraphRadio->isChecked() ? 1 : 2)) ShowImage();
}

double TAccumulatePreviewForm::ScreenDpi() const {
  if (FFixedDpi > 0) return FFixedDpi;
  const QScreen* s = screen();
  // Falls back to 96 dots per inch when the window has no screen.
  return s ? s->logicalDotsPerInch() : 96;
}

void TAccumulatePreviewForm::ShowImage() {
  if (Initializing) return;
  TZrMetafile* metafile = nullptr;
  Drawing.GetMetafile(metafile);
  if (!metafile) return;
  const TWaitCursor wait;
  ++FShowCount;
  // Pixels per page unit of 0.01 mm: 254000 is 2540 units per inch times 100 for the percentage.
  // At 100% and 96 dpi the factor is about 0.0378, so 21000 units become 793 pixels after
  // truncation.
  const double s = ImageControl.Zoom() * ScreenDpi() / 254000.0;
  ZoomPanel->setText(QString::number(ImageControl.Zoom()) + u'%');
  const int width = static_cast<int>(s * kAccumulatePageWidth);
  const int height = static_cast<int>(s * kAccumulatePageHeight);
  ImageControl.Place(PreviewImage, width, height, ViewBox);
  QImage& picture = PreviewImage->Picture();
  // The replay paints just the drawing's own marks, so without the fill the former page would show
  // through.
  picture.fill(Qt::white);
  {
    // The inner block ends the painter before the control is asked to repaint from the image.
    QPainter painter(&picture);
    metafile->Play(&painter, QRectF(0, 0, width, height));
  }
  PreviewImage->update();
}

void TAccumulatePreviewForm::BoringTabChange() { Redraw(); }
void TAccumulatePreviewForm::GraphRadioClick() { Redraw(); }
void TAccumulatePreviewForm::LaboTestSheetRadioClick() { Redraw(); }

void TAccumulatePreviewForm::mvUpClick() {
  ImageControl.ZoomIn();
  ShowImage();
}

void TAccumulatePreviewForm::mv100Click() {
  ImageControl.SetZoom(100);
  ShowImage();
}

void TAccumulatePreviewForm::mvDownClick() {
  ImageControl.ZoomOut();
  ShowImage();
}

void TAccumulatePreviewForm::ViewBoxMouseWheelUp(Qt::KeyboardModifiers shift) {
  // With Ctrl held the wheel zooms instead of scrolling.
  if (shift & Qt::ControlModifier) {
    mvUpClick();
    return;
  }
  QScrollBar* bar = ViewBox->verticalScrollBar();
  // One step per wheel event, however large its delta. The scroll bar clamps the value to its
  // range, so the ends need no test.
  bar->setValue(bar->value() - bar->singleStep());
}

void TAccumulatePreviewForm::ViewBoxMouseWheelDown(Qt::KeyboardModifiers shift) {
  if (shift & Qt::ControlModifier) {
    mvDownClick();
    return;
  }
  QScrollBar* bar = ViewBox->verticalScrollBar();
  bar->setValue(bar->value() + bar->singleStep());
}

bool TAccumulatePreviewForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ViewBox->viewport() && event->type() == QEvent::Wheel) {
    const auto* wheel = static_cast<QWheelEvent*>(event);
    const int delta = wheel->angleDelta().y();
    if (delta > 0) ViewBoxMouseWheelUp(wheel->modifiers());
    else if (delta < 0) ViewBoxMouseWheelDown(wheel->modifiers());
    // Taken even when the vertical delta is 0, as in a sideways scroll; passed on, the scroll area
    // would scroll by itself on top of the step above.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// Copies the metafile and not the screen image, so the zoom has no effect on the result. Before a
// first drawing there may be no metafile, and nothing is copied.
void TAccumulatePreviewForm::meCopyClick() {
  TZrMetafile* metafile = nullptr;
  Drawing.GetMetafile(metafile);
  if (metafile) CopyMetafileToClipboard(*metafile);
}

void TAccumulatePreviewForm::msShowLogTestClick() {
  const bool shown = msShowLogTest->isChecked();
  // Stored before Redraw, whose Setup builds the columns from it: the laboratory-test column is
  // added and the hole column narrows from 8400 to 6400.
  Document->show_labo_test = shown;
  PagePanel->setVisible(shown);
  if (!shown) GraphRadio->setChecked(true);
  Redraw();
}

void TAccumulatePreviewForm::msHachSizeClick() {
  const QString current = QString::number(Document->hach_size);
  const QString text = ZrInputBox(u"ハッチのサイズを指定してください(標準12)"_s, u"ハッチサイズ"_s, current, this);
  // Unchanged text leaves the document alone and saves a redraw.
  if (text == current) return;
  const QByteArray digits = text.toLatin1();
  int size = 12;
  const auto [end, error] = std::from_chars(digits.constData(), digits.constData() + digits.size(), size);
  // The whole text must be one number: "15" gives 15, while "15a", " 15", an empty text or a
  // number too large for int falls back to 12.
  if (error != std::errc() || end != digits.constData() + digits.size() || digits.isEmpty()) size = 12;
  // Sizes from 5 to 50 are accepted. A negative number such as "-3" does parse and is turned away
  // here.
  if (size <= 4) {
    ShowPlatformMessage(u"サイズが小さすぎます"_s);
    return;
  }
  if (size >= 51) {
    ShowPlatformMessage(u"サイズが大きすぎます"_s);
    return;
  }
  Document->hach_size = size;
  Redraw();
}

void TAccumulatePreviewForm::mfSelectHachClick() {
  if (!OpenHachDialog.Execute()) return;
  // The loader keeps the set as it was when the file does not read.
  if (!Document->hach_data.LoadFromFile(OpenHachDialog.FileName))
    ShowPlatformMessage(OpenHachDialog.FileName + u"の読み込みに失敗しました"_s);
  // The lookup points into the set: set it up again before drawing from it.
  RebuildHachLookup();
  Redraw();
}

void TAccumulatePreviewForm::msResetHachClick() {
  // Any answer but Yes leaves the loaded hatch set in place.
  if (ShowPlatformMessage(u"標準ハッチセットに変更しますか?"_s, QString(), TZrMsgButtons::YesNo, TZrMsgIcon::Question) !=
      ZrMsgYes)
    return;
  PrepareStandardHachFile(false, false);
  Document->hach_data.LoadStandard(false);
  RebuildHachLookup();
  Redraw();
}

void TAccumulatePreviewForm::mfPrintSetupClick() { LogViewerPrinter().ExecuteSetupDialog(this); }

void TAccumulatePreviewForm::mfCloseClick() { close(); }

// Expects PrintBorings to have set the drawing up with type 3. The facade can report a failure at
// the start, where nothing has been drawn yet, or at the end; either one is shown and gives false.
bool TAccumulatePreviewForm::PrintDrawing(int index) {
  TLogViewerPrinter& printer = LogViewerPrinter();
  printer.SetTitle(PrintTitle(index));
  if (!Drawing.Facade->BeginPrint()) {
    ShowPlatformMessage(Drawing.Facade->PrintFailure(), QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
    return false;
  }
  // Kind 0 draws both sheets between BeginPrint and EndPrint, which keeps them in one job.
  Drawing.Draw(index, 0);
  if (Drawing.Facade->EndPrint()) return true;
  ShowPlatformMessage(Drawing.Facade->PrintFailure(), QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
  return false;
}

// The index is not checked here; callers pass one that lies within datas.
QString TAccumulatePreviewForm::PrintTitle(int index) const {
  return u"ボーリング数量計算図 - "_s + FileNamePart(Document->datas[static_cast<std::size_t>(index)].org_file);
}

void TAccumulatePreviewForm::PrintBorings(int first, int last) {
  TLogViewerPrinter& printer = LogViewerPrinter();
  // Without a printer every boring goes to a PDF file of its own, all in one folder asked once
  // (one boring: its file): the print dialog, whose one file name would go unused, is not shown.
  const bool toFiles = !printer.HasPrinter();
  if (!toFiles && !ExecutePrintDialog(this)) return;
  // Read again after the dialog, where the user may have picked another printer or paper.
  printer.Refresh();
  // A copy of the mode is adjusted and handed back only when the paper had to change.
  TZrPageDevice mode = printer.DeviceMode();
  if (EnsurePrinterPaper(mode)) printer.SetDeviceMode(mode);
  Drawing.SetType(3);
  Drawing.Setup(Document, &HachCorrection);
  if (toFiles) {
    QStringList titles;
    for (int i = first; i <= last; ++i) titles.append(PrintTitle(i));
    // Jobs count from 0, so first is added back: printing just boring 4 runs job 0 with index 4.
    PrintJobsToPdfFiles(titles, [this, first](int job) { return PrintDrawing(first + job); }, this);
  } else {
    // The result is not used: a boring that fails has shown its message, and the next ones are
    // still tried.
    for (int i = first; i <= last; ++i) PrintDrawing(i);
  }
  Drawing.SetType(1);
  // The drawing object still stands at the last boring printed, so the selected tab is drawn
  // again.
  Redraw();
}

void TAccumulatePreviewForm::mfPrintOneClick() {
  const int index = SelectedBoring();
  if (index < 0) return;
  PrintBorings(index, index);
}

void TAccumulatePreviewForm::mfPrintAllClick() {
  // Stops before the print dialog opens; with no boring the last index would be -1.
  if (!Document || Document->datas.empty()) return;
  PrintBorings(0, static_cast<int>(Document->datas.size()) - 1);
}

bool TAccumulatePreviewForm::ExportDrawing(int index, const QString& fileName) {
  const QString failed = fileName + u"の出力に失敗しました"_s;
  const QString extension = LowerExtension(fileName);
  const bool dxf = extension == u".dxf"_s;
  Drawing.SetType(dxf ? 2 : 1);
  Drawing.Setup(Document, &HachCorrection);
  bool saved = false;
  // Kind 1 exports the drawing page alone, whichever page the radio buttons show.
  if (Drawing.Draw(index, 1)) {
    if (dxf) {
      saved = Drawing.SaveDxf(fileName);
    } else {
      TZrMetafile* metafile = nullptr;
      Drawing.GetMetafile(metafile);
      if (metafile) saved = extension == u".wmf"_s ? metafile->SaveToWmf(fileName) : metafile->SaveToEmf(fileName);
    }
  }
  // saved is still false whether Draw refused, no metafile existed or the writing failed, so one
  // message covers them all.
  if (!saved) ShowPlatformMessage(failed);
  return saved;
}

QString TAccumulatePreviewForm::ProposedExportName(int index, const QString& extension) const {
  // "data/B-1.dat" with ".dxf" proposes "B-1.dxf".
  return WithoutExtension(FileNamePart(Document->datas[static_cast<std::size_t>(index)].org_file)) + extension;
}

void TAccumulatePreviewForm::mfeExportOneClick() {
  const int index = SelectedBoring();
  if (index >= 0) {
    ExportDialog.FileName = ProposedExportName(index, u".dxf"_s);
    if (ExportDialog.Execute()) ExportDrawing(index, ExportDialog.FileName);
  }
  // Needed because an export leaves its own type and boring in the drawing object, from which
  // meCopyClick takes its metafile.
  Redraw();
}

void TAccumulatePreviewForm::mfeExporAllClick() {
  QString extension = u".dxf"_s;
  const int n = Document ? static_cast<int>(Document->datas.size()) : 0;
  for (int i = 0; i < n; ++i) {
    ExportDialog.FileName = ProposedExportName(i, extension);
    // Cancelling one name ends the whole run; files already written stay.
    if (!ExportDialog.Execute()) {
      ShowPlatformMessage(u"エクスポートを終了します"_s);
      break;
    }
    ExportDrawing(i, ExportDialog.FileName);
    // The extension just used is proposed for the next boring: after saving the first as ".wmf"
    // the second is offered as ".wmf" too.
    extension = LowerExtension(ExportDialog.FileName);
  }
  Redraw();
}

bool ShowAccumulatePreview(TBedAccumulateSettingData* document, int tabIndex, QWidget* owner) {
  if (!document || document->datas.empty()) return false;
  TAccumulatePreviewForm form(owner ? owner : QApplication::activeWindow(), document);
  // The tabs are filled before the window is shown, so the first drawing in FormShow is already
  // that of the wanted tab.
  form.LoadTabs(tabIndex);
  std::function<void(QDialog&)> hook;
  // The dialog runner knows a plain QDialog; the cast back holds because the dialog passed to it
  // is the form above.
  if (PreviewHook()) hook = [](QDialog& dialog) { PreviewHook()(static_cast<TAccumulatePreviewForm&>(dialog)); };
  RunModalDialog<QDialog>(form, hook);
  return true;
}

TAccumulatePreviewHook SetAccumulatePreviewHook(TAccumulatePreviewHook hook) {
  // A moved-from function has no specified content, so the new hook is assigned right after. The
  // old one is returned for the caller to put back later.
  TAccumulatePreviewHook previous = std::move(PreviewHook());
  PreviewHook() = std::move(hook);
  return previous;
}

// Setting an empty hook brings the real print dialog back.
TAccumulatePrintDialogHook SetAccumulatePrintDialogHook(TAccumulatePrintDialogHook hook) {
  TAccumulatePrintDialogHook previous = std::move(PrintDialogHook());
  PrintDialogHook() = std::move(hook);
  return previous;
}
