/*
 * Runs the print dialog for the blow-penetration curves and the print job behind it.
 * PrintSPTStrikingLog creates the dialog, fills it with SetData, runs it and stores the options
 * afterwards. SetData must come before the dialog is shown, because the first show event counts
 * the pages from the list it built. OK checks the page range and passes it to PrintPages, which
 * sorts the data, sets up the printer or a PDF file and has the chart code draw the pages. The
 * dialog closes as accepted only when that job succeeds.
 */
#include "Sptstrikinglogprintdlg.h"

#include "Bededitsettingdata.h"
#include "Boringlogdata.h"
#include "Logviewerprinter.h"
#include "Modaldlgutil.h"
#include "Soileditsheetsettingdlg.h"
#include "Sptstrikingchart.h"
#include "ZrDrawIF.h"
#include "ZrMessage.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

std::function<void(TSPTStrikingLogPrintDialog& dialog)> TSPTStrikingLogPrintDialog::ModalHook;

namespace {

const QString kNoData = u"表示する標準貫入試験データ・詳細貫入試験データがありません"_s;
// The editor's drawing type of the printer.
constexpr int kEditorPrinterType = 2;

// The log styles of the older guidelines, whose penetrations are in centimetres.
bool IsCentimetreStyle(int logStyle) { return logStyle == 1 || logStyle == 2 || logStyle == 4; }

// The detail item of an SPT drawn from its 10 cm intervals.
TSPTDetail DetailFromIntervals(const TSPT& spt) {
  // The three intervals hold separate blow counts, while a record's blow number is cumulative,
  // hence the running total: 3, 4 and 5 blows become 3, 7 and 12. An interval without blows or
  // penetration adds no record and leaves the total as it is.
  TSPTDetail detail;
  detail.UpperDepth = spt.UpperDepth;
  detail.Depth = spt.Depth;
  int blows = 0;
  for (int i = 0; i < 3; ++i) {
    if (spt.Blows[i].IsNoValue() || spt.Penetration[i].IsNoValue()) continue;
    blows += spt.Blows[i].GetValue();
    TSPTDetailData record;
    record.BlowNumber = blows;
    record.Penetration = spt.Penetration[i].GetValue();
    detail.AddData(record);
  }
  // Runs once, after the last record is in, since the curve needs cumulative penetrations and the
  // records were given only their own.
  detail.UpdateDepths();
  return detail;
}

}  // namespace

// Only the controls are built here. The list of tests stays empty until SetData, and the printer
// is not consulted before the first show.
TSPTStrikingLogPrintDialog::TSPTStrikingLogPrintDialog(const TBoringLogData* document, QWidget* owner)
    : QDialog(owner), FDocument(document) {
  setObjectName(u"SPTStrikingLogPrintDialog"_s);
  setWindowTitle(u"打撃貫入曲線図の印刷"_s);
  setFont(ModalDialogFont());
  BuildControls();
}

void TSPTStrikingLogPrintDialog::BuildControls() {
  // Returns the widget with its own type, so that creating, naming and assigning fit in one
  // expression. The object names let a widget be found by name.
  auto named = [](auto* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
  };
  MessagePanel = named(new QLabel(u"用紙は必ずA4縦にしてください"_s, this), u"MessagePanel"_s);
  QFont bold = MessagePanel->font();
  bold.setBold(true);
  bold.setPixelSize(15);
  MessagePanel->setFont(bold);
  MessagePanel->setAlignment(Qt::AlignCenter);
  MessagePanel->setFrameShape(QFrame::Panel);
  MessagePanel->setFrameShadow(QFrame::Raised);
  MessagePanel->setMinimumHeight(32);

  PrinterInfoGroup = named(new QGroupBox(u"プリンター情報"_s, this), u"PrinterInfoGroup"_s);
  PrinterNameLabel = named(new QLabel(u"プリンター名:"_s, PrinterInfoGroup), u"PrinterNameLabel"_s);
  PrinterNameBox = named(new QLabel(PrinterInfoGroup), u"PrinterNameBox"_s);
  PaperSizeLabel = named(new QLabel(u"用紙サイズ:"_s, PrinterInfoGroup), u"PaperSizeLabel"_s);
  PaperSizeBox = named(new QLabel(PrinterInfoGroup), u"PaperSizeBox"_s);
  OrientationLabel = named(new QLabel(u"印刷の向き:"_s, PrinterInfoGroup), u"OrientationLabel"_s);
  OrientationBox = named(new QLabel(PrinterInfoGroup), u"OrientationBox"_s);
  PrinterSetupButton = named(new QPushButton(u"印刷設定(&P)..."_s, PrinterInfoGroup), u"PrinterSetupButton"_s);
  auto* info = new QGridLayout(PrinterInfoGroup);
  info->addWidget(PrinterNameLabel, 0, 0);
  info->addWidget(PrinterNameBox, 0, 1, 1, 2);
  info->addWidget(PaperSizeLabel, 1, 0);
  info->addWidget(PaperSizeBox, 1, 1);
  info->addWidget(OrientationLabel, 2, 0);
  info->addWidget(OrientationBox, 2, 1);
  info->addWidget(PrinterSetupButton, 2, 2, Qt::AlignRight);
  info->setColumnStretch(1, 1);

  // The radio buttons have their group box as parent, and Qt makes radio buttons exclusive among
  // siblings. The range choice and the layer choice below therefore do not switch each other off.
  PrintRangeGroup = named(new QGroupBox(u"印刷範囲"_s, this), u"PrintRangeGroup"_s);
  PrintAllRadio = named(new QRadioButton(u"すべて(&A)"_s, PrintRangeGroup), u"PrintAllRadio"_s);
  PrintSelectPageRadio = named(new QRadioButton(u"ページ指定(&G)"_s, PrintRangeGroup), u"PrintSelectPageRadio"_s);
  PrintAllRadio->setChecked(true);
  // Lets only digits be typed, but also accepts an empty field, zero and numbers too large for an
  // int. OkButtonClick therefore still has to check the values.
  auto* digits = new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), this);
  PageFromEdit = named(new QLineEdit(u"1"_s, PrintRangeGroup), u"PageFromEdit"_s);
  PageFromLabel = named(new QLabel(u"ページから(&F)"_s, PrintRangeGroup), u"PageFromLabel"_s);
  PageToEdit = named(new QLineEdit(u"1"_s, PrintRangeGroup), u"PageToEdit"_s);
  PageToLabel = named(new QLabel(u"ページまで(&T)"_s, PrintRangeGroup), u"PageToLabel"_s);
  PageRangeLabel = named(new QLabel(u"1 - "_s, PrintRangeGroup), u"PageRangeLabel"_s);
  // The fields start disabled to match the checked "all pages" button. That button was checked
  // from code, which does not emit clicked, so its slot does not do this.
  for (QLineEdit* edit : {PageFromEdit, PageToEdit}) {
    edit->setValidator(digits);
    edit->setEnabled(false);
    edit->setMaximumWidth(60);
  }
  // The buddy gives the label's shortcut key a field to move the focus to.
  PageFromLabel->setBuddy(PageFromEdit);
  PageToLabel->setBuddy(PageToEdit);
  auto* range = new QGridLayout(PrintRangeGroup);
  range->addWidget(PrintAllRadio, 0, 0, 1, 4);
  range->addWidget(PrintSelectPageRadio, 1, 0, 1, 4);
  range->addWidget(PageFromEdit, 2, 0);
  range->addWidget(PageFromLabel, 2, 1);
  range->addWidget(PageToEdit, 2, 2);
  range->addWidget(PageToLabel, 2, 3);
  range->addWidget(PageRangeLabel, 3, 0, 1, 4);
  connect(PrintAllRadio, &QRadioButton::clicked, this, &TSPTStrikingLogPrintDialog::PrintAllRadioClick);
  connect(PrintSelectPageRadio, &QRadioButton::clicked, this, &TSPTStrikingLogPrintDialog::PrintSelectPageRadioClick);

  PrintNumGroup = named(new QGroupBox(u"印刷部数"_s, this), u"PrintNumGroup"_s);
  CopiesLabel = named(new QLabel(u"部数(&C):"_s, PrintNumGroup), u"CopiesLabel"_s);
  CopiesUpDown = named(new QSpinBox(PrintNumGroup), u"CopiesUpDown"_s);
  CopiesUpDown->setRange(1, 10000);
  CopiesUpDown->setValue(1);
  CopiesLabel->setBuddy(CopiesUpDown);
  CollateCheck = named(new QCheckBox(u"部単位で印刷(&X)"_s, PrintNumGroup), u"CollateCheck"_s);
  auto* copies = new QGridLayout(PrintNumGroup);
  copies->addWidget(CopiesLabel, 0, 0);
  copies->addWidget(CopiesUpDown, 0, 1);
  copies->addWidget(CollateCheck, 1, 0, 1, 2);

  UnitRadio = named(new TSoilEditRadioGroup(u"貫入量の単位"_s, {u"規格に従う"_s, u"mm"_s, u"cm"_s}, 3, this),
                    u"UnitRadio"_s);
  UnitRadio->SetItemIndex(0);

  MultiLayerGroup = named(new QGroupBox(u"試験が層をまたぐ時の処理"_s, this), u"MultiLayerGroup"_s);
  ShowEachRadio = named(new QRadioButton(u"それぞれN値を求める"_s, MultiLayerGroup), u"ShowEachRadio"_s);
  RejectOverlapStrikeCheck =
      named(new QCheckBox(u"層境界がかかる貫入量は除外する"_s, MultiLayerGroup), u"RejectOverlapStrikeCheck"_s);
  ShowOnlyRadio = named(new QRadioButton(u"試験結果をそのまま表示する"_s, MultiLayerGroup), u"ShowOnlyRadio"_s);
  ShowEachRadio->setChecked(true);
  // This initial state and the others set while building are replaced by the stored settings in
  // SetData.
  RejectOverlapStrikeCheck->setChecked(true);
  auto* multi = new QVBoxLayout(MultiLayerGroup);
  multi->addWidget(ShowEachRadio);
  auto* rejectRow = new QHBoxLayout;
  rejectRow->addSpacing(18);
  rejectRow->addWidget(RejectOverlapStrikeCheck);
  multi->addLayout(rejectRow);
  multi->addWidget(ShowOnlyRadio);

  OkButton = named(new QPushButton(u"OK"_s, this), u"OkButton"_s);
  CancelButton = named(new QPushButton(u"キャンセル"_s, this), u"CancelButton"_s);
  OkButton->setDefault(true);
  // OK goes through the checks and the print job instead of straight to accept, while Cancel
  // closes the dialog directly.
  connect(OkButton, &QPushButton::clicked, this, &TSPTStrikingLogPrintDialog::OkButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(PrinterSetupButton, &QPushButton::clicked, this, &TSPTStrikingLogPrintDialog::PrinterSetupButtonClick);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MessagePanel);
  layout->addWidget(PrinterInfoGroup);
  auto* middle = new QHBoxLayout;
  middle->addWidget(PrintRangeGroup, 1);
  middle->addWidget(PrintNumGroup);
  layout->addLayout(middle);
  layout->addWidget(UnitRadio);
  layout->addWidget(MultiLayerGroup);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OkButton);
  buttons->addWidget(CancelButton);
  layout->addLayout(buttons);
  setMinimumWidth(420);
}

bool TSPTStrikingLogPrintDialog::SetData(const TBedEditSettingData& settings) {
  const int unit = settings.spt_unit_type;
  // Item 0 follows the log's style, 1 is millimetres and 2 centimetres. Another stored number
  // falls back to 0.
  UnitRadio->SetItemIndex(unit == 1 || unit == 2 ? unit : 0);
  RejectOverlapStrikeCheck->setChecked(settings.reject_overlap_strike);
  if (settings.show_multilayer_spt == 1)
    ShowOnlyRadio->setChecked(true);
  else
    ShowEachRadio->setChecked(true);
  FDocumentPath = settings.current_path;

  // Cleared first, so that a repeated call does not list the tests twice.
  FTests.clear();
  if (FDocument) {
    for (const TSPTDetail& detail : FDocument->DataLists.SPTDetails)
      if (!detail.Data.empty()) FTests.push_back(detail);
    // The plain tests are used only when no detail item has records, so the two kinds are not
    // mixed. An SPT without a complete interval still gives an item without records, which counts
    // in the page total but draws no chart.
    if (FTests.empty())
      for (const TSPT& spt : FDocument->DataLists.SPTs) FTests.push_back(DetailFromIntervals(spt));
  }
  return !FTests.empty();
}

// The inverse of SetData, with the same numbers. It reads the controls, so it must run while the
// dialog still exists.
void TSPTStrikingLogPrintDialog::StoreOptions(TBedEditSettingData& settings) const {
  const int unit = UnitRadio->ItemIndex();
  settings.spt_unit_type = unit == 2 ? 2 : unit == 1 ? 1 : 0;
  settings.reject_overlap_strike = RejectOverlapStrikeCheck->isChecked();
  settings.show_multilayer_spt = ShowOnlyRadio->isChecked() ? 1 : 0;
}

void TSPTStrikingLogPrintDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Qt sends a show event each time the dialog is shown again. Without this flag, a later one
  // would reset the end page and the copies the user had entered.
  if (FShown) return;
  FShown = true;
  FormShow();
}

void TSPTStrikingLogPrintDialog::FormShow() {
  const int count = static_cast<int>(FTests.size());
  // Rounds up: 23 tests make 2 full pages and one more for the remaining 3, so 3 pages.
  // OkButtonClick uses this count as the upper limit of the range.
  FPageCount = count / kSPTChartsPerPage + (count % kSPTChartsPerPage != 0 ? 1 : 0);
  PageRangeLabel->setText(u"1 - "_s + QString::number(FPageCount));
  PageToEdit->setText(QString::number(FPageCount));

  TLogViewerPrinter& printer = LogViewerPrinter();
  // Comes before the mode and the copies are read, so that they are taken after the refresh.
  printer.Refresh();
  // The paper must be A4 across (21000): a paper the driver does not confirm, or another
  // width, becomes A4 portrait at once.
  TZrPageDevice mode = printer.DeviceMode();
  if (MatchDialogPaperMode(mode, 1)) printer.SetDeviceMode(mode);
  // Replaces the 1 set while building with the printer's own number of copies.
  CopiesUpDown->setValue(printer.Copies());
  UpdatePrinterInfo();
}

// Reads the printer again instead of taking values from the caller, so it can run after the paper
// switch in FormShow as well as after the setup dialog.
void TSPTStrikingLogPrintDialog::UpdatePrinterInfo() {
  TLogViewerPrinter& printer = LogViewerPrinter();
  const TZrPageDevice mode = printer.DeviceMode();
  PrinterNameBox->setText(printer.PrinterName());
  PaperSizeBox->setText(mode.FormName);
  OrientationBox->setText(mode.Orientation == 1 ? u"縦"_s : u"横"_s);
  CollateCheck->setChecked(printer.Collate());
}

void TSPTStrikingLogPrintDialog::PrinterSetupButtonClick() {
  // The display is renewed only when the setup dialog reports success.
  if (LogViewerPrinter().ExecuteSetupDialog(this)) UpdatePrinterInfo();
}

void TSPTStrikingLogPrintDialog::PrintAllRadioClick() {
  PageFromEdit->setEnabled(false);
  PageToEdit->setEnabled(false);
}

void TSPTStrikingLogPrintDialog::PrintSelectPageRadioClick() {
  PageFromEdit->setEnabled(true);
  PageToEdit->setEnabled(true);
}

// A fault in the range shows one message and leaves the dialog open for correction. With "all
// pages" the range is 1 to the page count and needs no check.
void TSPTStrikingLogPrintDialog::OkButtonClick() {
  int first = 1;
  int last = FPageCount;
  if (!PrintAllRadio->isChecked()) {
    bool ok = false;
    first = PageFromEdit->text().trimmed().toInt(&ok);
    // Text that is not a number, such as an empty field, becomes 0 and is caught by the same test
    // as a page below 1.
    if (!ok) first = 0;
    last = PageToEdit->text().trimmed().toInt(&ok);
    if (!ok) last = 0;
    // The first fault found wins, so the order of the tests decides the message. For 5 to 3 of 2
    // pages the reversed range is reported, not the excess. The first page needs no upper test: it
    // is at most the last one, which is limited itself.
    const char16_t* fault = nullptr;
    if (first < 1)
      fault = u"開始ページの値が異常です";
    else if (last < 1)
      fault = u"終了ページの値が異常です";
    else if (last < first)
      fault = u"開始ページより終了ページの方が小さくなっています";
    else if (last > FPageCount)
      fault = u"終了ページが印刷可能ページを超えています";
    if (fault) {
      ShowPlatformMessage(QString::fromUtf16(fault));
      return;
    }
  }
  // After a failed job or a cancelled file choice the dialog stays open with its settings, so the
  // user can try again.
  if (PrintPages(first, last)) accept();
}

// Order of the job: sort, options, printer settings, PDF file if needed, drawing setup, then
// BeginPrint, BeginDraw, the pages, EndDraw and EndPrint. A false return leaves the dialog open.
bool TSPTStrikingLogPrintDialog::PrintPages(int firstPage, int lastPage) {
  // A copy, because the document is const and its layers may not be reordered.
  std::vector<TRockSoil> layers;
  if (FDocument) layers = FDocument->DataLists.RockSoils;
  std::sort(layers.begin(), layers.end());
  // The chart code carries its layer position forward from test to test and does not look back, so
  // both lists must be in order. FTests is sorted in place, and sorting it again on a second
  // attempt does no harm.
  std::sort(FTests.begin(), FTests.end());

  TSPTStrikingChartOptions options;
  const int unit = UnitRadio->ItemIndex();
  if (unit == 1)
    options.UnitIsMM = true;
  else if (unit == 2)
    options.UnitIsMM = false;
  else
    options.UnitIsMM = !(FDocument && IsCentimetreStyle(FDocument->Info.LogStyle));
  options.ShowOnly = ShowOnlyRadio->isChecked();
  options.RejectOverlap = RejectOverlapStrikeCheck->isChecked();

  // The copies and collation shown go to the printer before the job.
  TLogViewerPrinter& printer = LogViewerPrinter();
  printer.SetCopies(CopiesUpDown->value());
  printer.SetCollate(CollateCheck->isChecked());
  printer.SetTitle(u"打撃貫入量曲線図"_s);
  // Without a printer the job goes to a PDF file, proposed beside the document. Only the last
  // suffix is removed: "site.a.bdf" gives "site.a_打撃貫入量曲線図.pdf". Without a document path only the
  // plain title is proposed.
  if (!printer.HasPrinter()) {
    QString title = u"打撃貫入量曲線図"_s;
    if (!FDocumentPath.isEmpty()) {
      const QFileInfo info(FDocumentPath);
      title = QDir(info.path()).filePath(info.completeBaseName() + u"_打撃貫入量曲線図.pdf"_s);
    }
    // A refusal here ends the attempt before any job has been started.
    if (!AskPdfFile(title)) return false;
  }

  TZrDrawIF draw(kZrEditorDrawTypes);
  draw.SetType(kEditorPrinterType);
  draw.ResetPrinterResolution();
  draw.SetScale(100);
  // A4 portrait in hundredths of a millimetre, the unit of the chart coordinates.
  draw.SetPageSize(21000, 29700);
  draw.SetClipping(false);
  // When the job does not start, the function leaves before BeginDraw, so there is no drawing or
  // job to end.
  if (!draw.BeginPrint()) {
    ShowPlatformMessage(draw.PrintFailure(), QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
    return false;
  }
  draw.BeginDraw();
  // The font that the headings and chart texts expect. DrawGrid switches to font 4 for one label
  // and returns to this one.
  draw.SetStandardFont(2);
  const TBoringLogInfo info = FDocument ? FDocument->Info : TBoringLogInfo();
  // The callback holds `draw` by reference, which is enough because it is only called while the
  // pages are being drawn.
  DrawSPTStrikingPages(draw, info, FTests, layers, firstPage, lastPage, options, [&draw]() { draw.NewPage(); });
  draw.EndDraw();
  // A job can still fail at its end, so its result decides whether the dialog closes.
  if (draw.EndPrint()) return true;
  ShowPlatformMessage(draw.PrintFailure(), QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
  return false;
}

void PrintSPTStrikingLog(const TBoringLogData* document, TBedEditSettingData& settings) {
  if (!document) return;
  // Avoids building the dialog when there are no tests at all. SetData can still come up empty
  // afterwards, when the document has detail items without records and no plain tests.
  if (document->DataLists.SPTs.empty() && document->DataLists.SPTDetails.empty()) {
    ShowPlatformMessage(kNoData);
    return;
  }
  // The unique_ptr deletes the dialog at the end of this function. A Qt child removes itself from
  // its parent when deleted, so the active window does not delete it a second time.
  auto dialog = std::make_unique<TSPTStrikingLogPrintDialog>(document, QApplication::activeWindow());
  if (!dialog->SetData(settings)) {
    ShowPlatformMessage(kNoData);
    return;
  }
  RunModalDialog<TSPTStrikingLogPrintDialog>(*dialog, TSPTStrikingLogPrintDialog::ModalHook);
  dialog->StoreOptions(settings);
}
