#include "Selwaterleveldlg.h"

#include "Modaldlgutil.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

std::function<void(TSelectWaterLevelDialog&)> TSelectWaterLevelDialog::ModalHook;

namespace {
// The not-measured mark, -99.99 m, which the water-level column skips: shown as no depth.
constexpr std::int32_t kNotMeasuredDepth = -9999000;

// The file name of a path without folder and extension.
QString FileTitle(const QString& path) {
  QString name = LogFileNamePart(path);
  if (const qsizetype dot = name.lastIndexOf(u'.'); dot > 0) name.truncate(dot);
  return name;
}
}  // namespace

QString WaterLevelWorkStatusText(const TDateWaterInfo& reading) {
  switch (reading.DrillingStateCode) {
    case 1: return u"作業開始時"_s;
    case 2: return u"作業中"_s;
    case 3: return u"作業終了時"_s;
    case 4: return u"掘削完了後"_s;
    default: return reading.DrillingState;
  }
}

QString WaterLevelKindText(std::int32_t code) {
  QString text;
  switch (code / 10) {
    case 1: text = u"清水位"_s; break;
    case 2: text = u"泥水位"_s; break;
    default: break;
  }
  switch (code % 10) {
    case 1: text = u"水位無し"_s; break;
    case 2: text += u"不圧"_s; break;
    case 3: text += u"被圧"_s; break;
    case 4: text += u"宙水"_s; break;
    case 5: text += u"自噴"_s; break;
    default: break;
  }
  return text;
}

TSelectWaterLevelDialog::TSelectWaterLevelDialog(QWidget* owner) : QDialog(owner) {
  setWindowTitle(u"表示する水位の選択"_s);
  setWindowFlag(Qt::Tool);
  resize(541, 329);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 6);
  layout->setSpacing(0);
  LogFilesTab = new QTabBar(this);
  LogFilesTab->setExpanding(false);
  LogFilesTab->setDrawBase(true);
  layout->addWidget(LogFilesTab);
  WaterLevelSheet = new TAdvStringGrid(this);
  WaterLevelSheet->SetFixedCols(0);
  WaterLevelSheet->SetFixedRows(1);
  WaterLevelSheet->SetColCount(6);
  WaterLevelSheet->SetRowCount(2);
  WaterLevelSheet->SetDefaultRowHeight(22);
  const QStringList titles{u"☑"_s, u"日付"_s, u"作業状況"_s, u"水位"_s, u"水位種別"_s, u"備考"_s};
  const int widths[] = {27, 91, 86, 64, 100, 129};
  for (int c = 0; c < 6; ++c) {
    WaterLevelSheet->SetCells(c, 0, titles[c]);
    WaterLevelSheet->SetColWidth(c, widths[c]);
  }
  WaterLevelSheet->OnGetAlignment = [](QObject*, int, int, TAlignment& h, TVAlignment& v) {
    h = taCenter;
    v = vtaCenter;
  };
  WaterLevelSheet->OnGetEditorType = [this](QObject* s, int col, int row, TEditorType& e) {
    WaterLevelSheetGetEditorType(s, col, row, e);
  };
  WaterLevelSheet->OnIsFixedCell = [this](QObject* s, int row, int col, bool& f) {
    WaterLevelSheetIsFixedCell(s, row, col, f);
  };
  layout->addWidget(WaterLevelSheet, 1);
  layout->addSpacing(8);
  auto* buttons = new QHBoxLayout;
  CheckAllButton = new QPushButton(u"全て選択"_s, this);
  UncheckAllButton = new QPushButton(u"全て非選択"_s, this);
  UncheckWorkAfterButton = new QPushButton(u"作業後水位と水位無しを非選択"_s, this);
  ApplyButton = new QPushButton(u"設定"_s, this);
  CancelButton = new QPushButton(u"キャンセル"_s, this);
  buttons->addWidget(CheckAllButton);
  buttons->addWidget(UncheckAllButton);
  buttons->addWidget(UncheckWorkAfterButton);
  buttons->addStretch(1);
  buttons->addWidget(ApplyButton);
  buttons->addWidget(CancelButton);
  layout->addLayout(buttons);
  connect(LogFilesTab, &QTabBar::currentChanged, this, [this] {
    LogFilesTabChanging();
    LogFilesTabChange();
  });
  connect(CheckAllButton, &QPushButton::clicked, this, [this] { CheckAllButtonClick(); });
  connect(UncheckAllButton, &QPushButton::clicked, this, [this] { UncheckAllButtonClick(); });
  connect(UncheckWorkAfterButton, &QPushButton::clicked, this, [this] { UncheckWorkAfterButtonClick(); });
  connect(ApplyButton, &QPushButton::clicked, this, [this] { ApplyButtonClick(); });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TSelectWaterLevelDialog::SetLogFiles(const TWaterLevelCopyLists& entries, const QStringList& paths) {
  FApplied = false;
  FUpdating = true;
  FEntries = entries;
  while (LogFilesTab->count() > 0) LogFilesTab->removeTab(0);
  for (int i = 0; i < static_cast<int>(FEntries.size()); ++i) {
    QString title = FEntries[i].name;
    if (title.isEmpty()) title = FileTitle(paths.value(i));
    LogFilesTab->addTab(title);
  }
  LogFilesTab->setCurrentIndex(0);
  FillSheet(0);
  FCurrentTab = 0;
  FUpdating = false;
}

void TSelectWaterLevelDialog::FillSheet(int index) {
  TAdvStringGrid* sheet = WaterLevelSheet;
  const int fixed = sheet->FixedRows();
  for (int r = fixed; r < sheet->RowCount(); ++r) sheet->RemoveCheckBox(0, r);
  sheet->ClearNormalCells();
  if (index < 0 || index >= static_cast<int>(FEntries.size())) return;
  const TDateWaterInfoList& readings = FEntries[index].water_levels;
  sheet->SetRowCount(fixed + std::max<int>(1, static_cast<int>(readings.size())));
  sheet->ClearNormalCells();
  for (int k = 0; k < static_cast<int>(readings.size()); ++k) {
    const TDateWaterInfo& reading = readings[k];
    const int row = fixed + k;
    sheet->AddCheckBox(0, row, reading.Draw);
    sheet->SetCells(1, row, reading.Date);
    sheet->SetCells(2, row, WaterLevelWorkStatusText(reading));
    sheet->SetCells(3, row, reading.WaterLevel.GetValue() == kNotMeasuredDepth ? QString() : reading.WaterLevel.GetText());
    sheet->SetCells(4, row, WaterLevelKindText(reading.WaterLevelTypeCode));
    sheet->SetCells(5, row, reading.WaterLevelTypeRemark);
  }
}

void TSelectWaterLevelDialog::StoreChecks() {
  if (FUpdating || FCurrentTab < 0 || FCurrentTab >= static_cast<int>(FEntries.size())) return;
  TDateWaterInfoList& readings = FEntries[FCurrentTab].water_levels;
  const int fixed = WaterLevelSheet->FixedRows();
  for (int r = fixed, k = 0; r < WaterLevelSheet->RowCount() && k < static_cast<int>(readings.size()); ++r, ++k) {
    bool state = false;
    readings[k].Draw = WaterLevelSheet->GetCheckBoxState(0, r, state) && state;
  }
}

void TSelectWaterLevelDialog::LogFilesTabChanging() {
  if (!FUpdating) StoreChecks();
}

void TSelectWaterLevelDialog::LogFilesTabChange() {
  if (FUpdating) return;
  FCurrentTab = LogFilesTab->currentIndex();
  FillSheet(FCurrentTab);
}

void TSelectWaterLevelDialog::SetAllChecks(bool state) {
  for (int r = WaterLevelSheet->FixedRows(); r < WaterLevelSheet->RowCount(); ++r)
    WaterLevelSheet->SetCheckBoxState(0, r, state);
}

void TSelectWaterLevelDialog::CheckAllButtonClick() { SetAllChecks(true); }
void TSelectWaterLevelDialog::UncheckAllButtonClick() { SetAllChecks(false); }

void TSelectWaterLevelDialog::UncheckWorkAfterButtonClick() {
  for (int r = WaterLevelSheet->FixedRows(); r < WaterLevelSheet->RowCount(); ++r) {
    if (WaterLevelSheet->Cells(2, r) == u"作業終了時"_s || WaterLevelSheet->Cells(3, r).isEmpty() ||
        WaterLevelSheet->Cells(4, r) == u"水位無し"_s)
      WaterLevelSheet->SetCheckBoxState(0, r, false);
  }
}

void TSelectWaterLevelDialog::ApplyButtonClick() {
  FApplied = true;
  StoreChecks();
  accept();
}

void TSelectWaterLevelDialog::WaterLevelSheetGetEditorType(QObject*, int col, int, TEditorType& editor) {
  editor = col == 0 ? edCheckBox : edNone;
}

void TSelectWaterLevelDialog::WaterLevelSheetIsFixedCell(QObject*, int, int col, bool& isFixed) {
  if (col != 0) isFixed = true;
}

bool ShowSelectWaterLevelDialog(TWaterLevelCopyLists& entries, const QStringList& paths) {
  if (entries.empty()) return false;
  auto* dialog = new TSelectWaterLevelDialog(QApplication::activeWindow());
  dialog->SetLogFiles(entries, paths);
  RunModalDialog(*dialog, TSelectWaterLevelDialog::ModalHook);
  const bool result = dialog->Applied();
  if (result) entries = dialog->Entries();
  delete dialog;
  return result;
}
