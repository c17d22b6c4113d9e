/*
 * Lets the user set up a print job: printer, page range, copies, items to blank out and the stamp.
 * ExecuteLogViewerPrintDialog fills the stamp controls, then runs the dialog or the installed
 * hook, and only an accepted dialog reaches ApplySetting, which writes the choices to the printer,
 * the job and the blanking options. The page count shown comes from the job and is taken again
 * after a printer setup. Stamps are the exception to this flow: the shared stamp setting is
 * changed while the dialog is still open.
 */
#include "Logviewerprintdialog.h"

#include "Logstump.h"
#include "Logviewerprint.h"
#include "Logviewerprinter.h"
#include "Logviewersettingdata.h"
#include "Printlogstump.h"
#include "Setstumpdialog.h"
#include "ZrMessage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {
// The function-local static is built at the first call, so the hook can be set at any point of
// start-up.
TLogViewerPrintDialogHook& Hook() {
  static TLogViewerPrintDialogHook hook;
  return hook;
}

// An empty edit or a number too large for int gives -1, which FormCloseQuery refuses as a page.
int EditNumber(const QLineEdit* edit) {
  bool ok = false;
  const int value = edit->text().toInt(&ok);
  return ok ? value : -1;
}
}  // namespace

// The previous hook is handed back so that a caller can put it in again; an empty hook brings back
// the real dialog.
TLogViewerPrintDialogHook SetLogViewerPrintDialogHook(TLogViewerPrintDialogHook hook) {
  TLogViewerPrintDialogHook previous = Hook();
  Hook() = std::move(hook);
  return previous;
}

// Builds and connects the controls but loads no values; FormShow and InitStumpControls do that.
// The pointers are kept, not owned, and must outlive the dialog. The job may be null, which turns
// the page range off; the drawer, layout and blanking options are used without a check.
TLogViewerPrintDialog::TLogViewerPrintDialog(QWidget* owner, TLogViewerPrint* job, TDrawLog* drawer,
                                             TLogViewerSettingData* layout, const TBoringLogData* doc,
                                             TBlankOption* blank)
    : QDialog(owner), FJob(job), FDrawer(drawer), FLayout(layout), FDoc(doc), FBlank(blank) {
  setWindowTitle(u"印刷"_s);
  auto* digits = new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), this);

  PrinterInfoGroup = new QGroupBox(u"プリンター情報"_s, this);
  PrinterNameBox = new QLabel(PrinterInfoGroup);
  PaperSizeBox = new QLabel(PrinterInfoGroup);
  OrientationBox = new QLabel(PrinterInfoGroup);
  PrinterSetupButton = new QPushButton(u"印刷設定(&P)..."_s, PrinterInfoGroup);
  auto* info = new QGridLayout(PrinterInfoGroup);
  info->addWidget(new QLabel(u"プリンター名:"_s), 0, 0);
  info->addWidget(PrinterNameBox, 0, 1);
  info->addWidget(new QLabel(u"用紙サイズ:"_s), 1, 0);
  info->addWidget(PaperSizeBox, 1, 1);
  info->addWidget(new QLabel(u"印刷の向き:"_s), 2, 0);
  info->addWidget(OrientationBox, 2, 1);
  info->addWidget(PrinterSetupButton, 0, 2);

  PrintRangeGroup = new QGroupBox(u"印刷範囲"_s, this);
  PrintAllRadio = new QRadioButton(u"すべて(&A)"_s, PrintRangeGroup);
  PrintAllRadio->setChecked(true);
  PrintSelectPageRadio = new QRadioButton(u"ページ指定(&G)"_s, PrintRangeGroup);
  PageRangeLabel = new QLabel(PrintRangeGroup);
  PageFromEdit = new QLineEdit(u"1"_s, PrintRangeGroup);
  PageToEdit = new QLineEdit(PrintRangeGroup);
  PageFromEdit->setValidator(digits);
  PageToEdit->setValidator(digits);
  // The edits start disabled to match the checked "all pages" button; the two radio handlers keep
  // them in step from here on.
  PageFromEdit->setEnabled(false);
  PageToEdit->setEnabled(false);
  auto* range = new QGridLayout(PrintRangeGroup);
  range->addWidget(PrintAllRadio, 0, 0);
  range->addWidget(PageRangeLabel, 0, 1, 1, 3);
  range->addWidget(PrintSelectPageRadio, 1, 0);
  // Each edit's label is its buddy, so the label's accelerator reaches it and the "&" is not shown.
  auto* pageFromLabel = new QLabel(u"ページから(&F)"_s, PrintRangeGroup);
  pageFromLabel->setBuddy(PageFromEdit);
  auto* pageToLabel = new QLabel(u"ページまで(&T)"_s, PrintRangeGroup);
  pageToLabel->setBuddy(PageToEdit);
  range->addWidget(PageFromEdit, 1, 1);
  range->addWidget(pageFromLabel, 1, 2);
  range->addWidget(PageToEdit, 1, 3);
  range->addWidget(pageToLabel, 1, 4);

  PrintNumGroup = new QGroupBox(u"印刷部数"_s, this);
  CopiesUpDown = new QSpinBox(PrintNumGroup);
  CopiesUpDown->setRange(1, 10000);
  CollateCheck = new QCheckBox(u"部単位で印刷(&X)"_s, PrintNumGroup);
  auto* copies = new QHBoxLayout(PrintNumGroup);
  auto* copiesLabel = new QLabel(u"部数(&C):"_s, PrintNumGroup);
  copiesLabel->setBuddy(CopiesUpDown);
  copies->addWidget(copiesLabel);
  copies->addWidget(CopiesUpDown);
  copies->addWidget(CollateCheck);

  BlankAnyInfoGroup = new QGroupBox(u"墨消し/空欄"_s, this);
  // Radio buttons with the same parent exclude each other, so exactly one blanking mode is chosen
  // without a button group.
  NoBlankRadio = new QRadioButton(u"そのまま"_s, BlankAnyInfoGroup);
  FillBlackRadio = new QRadioButton(u"墨消しする"_s, BlankAnyInfoGroup);
  WhiteSpaceRadio = new QRadioButton(u"空欄にする"_s, BlankAnyInfoGroup);
  BlankSurveyCheck = new QCheckBox(u"調査名"_s, BlankAnyInfoGroup);
  BlankProjectCheck = new QCheckBox(u"事業・工事名"_s, BlankAnyInfoGroup);
  BlankBoringCheck = new QCheckBox(u"孔番"_s, BlankAnyInfoGroup);
  BlankAddressCheck = new QCheckBox(u"地点名"_s, BlankAnyInfoGroup);
  BlankCoodinateCheck = new QCheckBox(u"緯度経度"_s, BlankAnyInfoGroup);
  BlankAgencyCheck = new QCheckBox(u"発注機関"_s, BlankAnyInfoGroup);
  BlankCompanyCheck = new QCheckBox(u"調査業者名"_s, BlankAnyInfoGroup);
  BlankNamesCheck = new QCheckBox(u"氏名・地質調査技士登録番号"_s, BlankAnyInfoGroup);
  auto* blanks = new QGridLayout(BlankAnyInfoGroup);
  blanks->addWidget(NoBlankRadio, 0, 0);
  blanks->addWidget(FillBlackRadio, 0, 1);
  blanks->addWidget(WhiteSpaceRadio, 0, 2);
  blanks->addWidget(new QLabel(u"墨消し/空欄にする項目"_s), 1, 0, 1, 3);
  QCheckBox* const items[] = {BlankSurveyCheck, BlankProjectCheck, BlankBoringCheck, BlankAddressCheck,
                              BlankCoodinateCheck, BlankAgencyCheck, BlankCompanyCheck, BlankNamesCheck};
  // Three items to a row below the two heading rows: item 4 goes to row 3, column 1.
  for (int i = 0; i < 8; ++i) blanks->addWidget(items[i], 2 + i / 3, i % 3);

  StumpGroup = new QGroupBox(u"スタンプ"_s, this);
  UseStumpCheck = new QCheckBox(u"スタンプを使う"_s, StumpGroup);
  TextCombo = new QComboBox(StumpGroup);
  // A stamp of a long line would widen the dialog past a small screen: the combo takes a width
  // of about 20 characters, whatever its stamps.
  TextCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  TextCombo->setMinimumContentsLength(20);
  PreviewImage = new QLabel(StumpGroup);
  // DrawStumpPreview makes its image in this fixed size.
  PreviewImage->setFixedSize(300, 46);
  CorrectButton = new QPushButton(u"スタンプの整理"_s, StumpGroup);
  auto* stamps = new QGridLayout(StumpGroup);
  stamps->addWidget(UseStumpCheck, 0, 0);
  stamps->addWidget(new QLabel(u"スタンプ"_s), 1, 0);
  stamps->addWidget(TextCombo, 1, 1);
  stamps->addWidget(CorrectButton, 1, 2);
  stamps->addWidget(new QLabel(u"プレビュー"_s), 2, 0);
  stamps->addWidget(PreviewImage, 2, 1, 1, 2);

  OkButton = new QPushButton(u"OK"_s, this);
  CancelButton = new QPushButton(u"キャンセル"_s, this);
  OkButton->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OkButton);
  buttons->addWidget(CancelButton);
  auto* column = new QVBoxLayout(this);
  for (QWidget* w : std::initializer_list<QWidget*>{PrinterInfoGroup, PrintRangeGroup, PrintNumGroup,
                                                    BlankAnyInfoGroup, StumpGroup})
    column->addWidget(w);
  column->addLayout(buttons);

  // The clicked signals answer the user only, so FormShow can set the check marks without running
  // these handlers. The combo's currentIndexChanged also answers changes made by code, which is
  // why FillCombo blocks it.
  connect(PrinterSetupButton, &QPushButton::clicked, this, &TLogViewerPrintDialog::PrinterSetupButtonClick);
  connect(PrintAllRadio, &QRadioButton::clicked, this, &TLogViewerPrintDialog::PrintAllRadioClick);
  connect(PrintSelectPageRadio, &QRadioButton::clicked, this, &TLogViewerPrintDialog::PrintSelectPageRadioClick);
  connect(UseStumpCheck, &QCheckBox::clicked, this, &TLogViewerPrintDialog::UseStumpCheckClick);
  connect(TextCombo, &QComboBox::currentIndexChanged, this, &TLogViewerPrintDialog::TextComboChange);
  connect(CorrectButton, &QPushButton::clicked, this, &TLogViewerPrintDialog::CorrectButtonClick);
  // A refused page range leaves the dialog open for correction; Cancel closes it without that
  // check.
  connect(OkButton, &QPushButton::clicked, this, [this] {
    if (FormCloseQuery()) accept();
  });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// The drawer's own stamp setting goes before the layout's list. The result is a reference, so what
// the dialog changes through it is changed in the owner at once, before OK.
TLogStumpSetting& TLogViewerPrintDialog::Stumps() {
  return FDrawer->StumpSetting ? *FDrawer->StumpSetting : FLayout->stump_list;
}

void TLogViewerPrintDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Only the first show loads the values; showing the dialog again must not overwrite what the
  // user has entered.
  if (!FShown) FormShow();
  FShown = true;
}

void TLogViewerPrintDialog::FillCombo() {
  TLogStumpSetting& stumps = Stumps();
  // Adding the first item to an empty combo selects it and emits the change signal; unblocked,
  // DrawStumpPreview would then overwrite LastSelect with 0 before it is read below.
  const QSignalBlocker block(TextCombo);
  TextCombo->clear();
  for (const TLogStump& stump : stumps.Stumps) TextCombo->addItem(stump.Text);
  // With three stamps 0 to 2 are valid; an index of 3 left from a longer list becomes -1, which
  // shows no selection.
  if (stumps.LastSelect < 0 || stumps.LastSelect >= stumps.Stumps.size()) stumps.LastSelect = -1;
  TextCombo->setCurrentIndex(stumps.LastSelect);
}

// Has to run before FormShow, whose preview reads the combo's current index.
void TLogViewerPrintDialog::InitStumpControls() {
  UseStumpCheck->setChecked(Stumps().Use);
  TextCombo->setEnabled(UseStumpCheck->isChecked());
  FillCombo();
}

void TLogViewerPrintDialog::FormShow() {
  TLogViewerPrinter& printer = LogViewerPrinter();
  TZrPageDevice mode = printer.DeviceMode();
  // The paper is matched to the layout's page width before UpdatePrinterInfo, because the page
  // count there depends on the sheet.
  if (MatchDialogPaperMode(mode, FLayout->page_width)) printer.SetDeviceMode(mode);
  // Without a job there are no pages to choose. PrintAllRadio stays checked though disabled, so
  // FormCloseQuery still lets the dialog pass.
  if (!FJob) {
    for (QWidget* w : std::initializer_list<QWidget*>{PrintRangeGroup, PrintAllRadio, PrintSelectPageRadio,
                                                      PageFromEdit, PageToEdit})
      w->setEnabled(false);
    PageRangeLabel->hide();
  }
  NoBlankRadio->setChecked(FBlank->Mode == 0);
  FillBlackRadio->setChecked(FBlank->Mode == 2);
  WhiteSpaceRadio->setChecked(FBlank->Mode == 1);
  BlankSurveyCheck->setChecked(FBlank->survey);
  BlankProjectCheck->setChecked(FBlank->project);
  BlankBoringCheck->setChecked(FBlank->boring);
  BlankAddressCheck->setChecked(FBlank->site);
  BlankCoodinateCheck->setChecked(FBlank->latlong);
  BlankAgencyCheck->setChecked(FBlank->agency);
  BlankCompanyCheck->setChecked(FBlank->company);
  BlankNamesCheck->setChecked(FBlank->names);
  UpdatePrinterInfo();
  // The spin box holds the value within 1 to 10000.
  CopiesUpDown->setValue(printer.Copies());
  // FillCombo ran with signals blocked, so the first preview has to be drawn here.
  DrawStumpPreview();
}

void TLogViewerPrintDialog::UpdatePrinterInfo() {
  TLogViewerPrinter& printer = LogViewerPrinter();
  const TZrPageDevice mode = printer.DeviceMode();
  PrinterNameBox->setText(printer.PrinterName());
  PaperSizeBox->setText(mode.FormName);
  OrientationBox->setText(mode.Orientation == 1 ? u"縦"_s : u"横"_s);
  CollateCheck->setChecked(printer.Collate());
  if (!FJob) return;
  // Counts again for the current paper and sets the job's range to all pages. The edits follow, so
  // a range typed before a printer setup is replaced by 1 to N.
  FJob->PreparePageRange(*FDrawer, FDoc);
  PageRangeLabel->setText(u"1 - "_s + QString::number(FJob->N) + u"ページ"_s);
  PageFromEdit->setText(u"1"_s);
  PageToEdit->setText(QString::number(FJob->N));
}

void TLogViewerPrintDialog::PrinterSetupButtonClick() {
  // A cancelled setup leaves the typed range and the shown count alone.
  if (LogViewerPrinter().ExecuteSetupDialog(this)) UpdatePrinterInfo();
}

void TLogViewerPrintDialog::PrintAllRadioClick() {
  PageFromEdit->setEnabled(false);
  PageToEdit->setEnabled(false);
}

void TLogViewerPrintDialog::PrintSelectPageRadioClick() {
  PageFromEdit->setEnabled(true);
  PageToEdit->setEnabled(true);
}

void TLogViewerPrintDialog::UseStumpCheckClick() { TextCombo->setEnabled(UseStumpCheck->isChecked()); }

void TLogViewerPrintDialog::TextComboChange() { DrawStumpPreview(); }

// Checks the range edits only when pages are chosen. With N 3, 2 to 3 passes, 3 to 2 gets the
// first message and 1 to 4 the second. ApplySetting relies on this check, since it passes the
// numbers on as they are.
bool TLogViewerPrintDialog::FormCloseQuery() {
  if (PrintAllRadio->isChecked()) return true;
  const int from = EditNumber(PageFromEdit);
  const int to = EditNumber(PageToEdit);
  if (from < 1 || to < from) {
    ShowPlatformMessage(u"ページ指定が正しくありません"_s, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Warning);
    return false;
  }
  if (FJob && to > FJob->N) {
    ShowPlatformMessage(u"最終ページより後ろのページが指定されています"_s, QString(), TZrMsgButtons::Ok,
                        TZrMsgIcon::Warning);
    return false;
  }
  return true;
}

void TLogViewerPrintDialog::DrawStumpPreview() {
  QImage image(PreviewImage->size(), QImage::Format_RGB888);
  image.fill(palette().color(QPalette::Window));
  TLogStumpSetting& stumps = Stumps();
  const int i = TextCombo->currentIndex();
  // An index of -1 leaves LastSelect as it is and shows just the window colour.
  if (i >= 0 && i < stumps.Stumps.size()) {
    // Remembered as soon as it is previewed, so the choice stays even after Cancel.
    stumps.LastSelect = i;
    // The painter ends with this block, before the image is turned into a pixmap.
    QPainter painter(&image);
    PaintStump(stumps.Stumps.at(i), &painter);
  }
  PreviewImage->setPixmap(QPixmap::fromImage(image));
}

void TLogViewerPrintDialog::CorrectButtonClick() {
  if (!ExecuteSetStumpDialog(this, Stumps())) return;
  // The list may have changed in length or order, so the combo is built anew; its signals are
  // blocked meanwhile, hence the explicit preview.
  FillCombo();
  if (UseStumpCheck->isChecked()) DrawStumpPreview();
}

// Call only after FormCloseQuery has accepted the input.
void TLogViewerPrintDialog::ApplySetting() {
  TLogViewerPrinter& printer = LogViewerPrinter();
  printer.SetCopies(CopiesUpDown->value());
  // Written only when it differs from the printer's current value.
  if (printer.Collate() != CollateCheck->isChecked()) printer.SetCollate(CollateCheck->isChecked());
  if (FJob) {
    if (PrintAllRadio->isChecked())
      FJob->SetPageRange(1, FJob->N);
    else
      FJob->SetPageRange(EditNumber(PageFromEdit), EditNumber(PageToEdit));
    printer.Refresh();
  }
  // 2 fills black, 1 leaves blank and 0 prints as it is, the same codes FormShow reads. The item
  // checks are stored for mode 0 too and so are remembered for the next time.
  FBlank->Mode = FillBlackRadio->isChecked() ? 2 : WhiteSpaceRadio->isChecked() ? 1 : 0;
  FBlank->survey = BlankSurveyCheck->isChecked();
  FBlank->project = BlankProjectCheck->isChecked();
  FBlank->boring = BlankBoringCheck->isChecked();
  FBlank->site = BlankAddressCheck->isChecked();
  FBlank->latlong = BlankCoodinateCheck->isChecked();
  FBlank->agency = BlankAgencyCheck->isChecked();
  FBlank->company = BlankCompanyCheck->isChecked();
  FBlank->names = BlankNamesCheck->isChecked();
  Stumps().Use = UseStumpCheck->isChecked();
  Stumps().LastSelect = TextCombo->currentIndex();
}

// On a refusal ApplySetting is skipped, so copies, collation and blanking options stay as they
// were; the paper mode matched in FormShow and the previewed stamp are already stored by then.
bool ExecuteLogViewerPrintDialog(QWidget* owner, TLogViewerPrint* job, TDrawLog* drawer,
                                 TLogViewerSettingData* layout, const TBoringLogData* doc, TBlankOption* blank) {
  TLogViewerPrintDialog dialog(owner, job, drawer, layout, doc, blank);
  dialog.InitStumpControls();
  bool ok = false;
  if (Hook()) {
    // The hook takes the place of exec, so no show event loads the values and FormShow is called
    // directly. The hook's yes still has to pass FormCloseQuery, as a click on OK does.
    dialog.FormShow();
    ok = Hook()(dialog) && dialog.FormCloseQuery();
  } else {
    ok = dialog.exec() == QDialog::Accepted;
  }
  if (ok) dialog.ApplySetting();
  return ok;
}
