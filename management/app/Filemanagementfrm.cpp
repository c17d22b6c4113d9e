#include "Filemanagementfrm.h"

#include "Bedmanagermain.h"
#include "Bedmanagermain_io.h"
#include "Bedioreadfile.h"
#include "Bediowritefile.h"
#include "Bmdioboring.h"
#include "Boringlogdata.h"
#include "Direditorsetting.h"
#include "Modaldlgutil.h"
#include "Newboringdlg.h"
#include "SelVerAgencyDlg.h"
#include "ZrAdvStringGrid.h"
#include "ZrMessage.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

using namespace Qt::Literals::StringLiterals;

std::function<void(TFileManagementForm& form)> TFileManagementForm::ModalHook;
TFileManagementForm* FileManagementForm = nullptr;

namespace {

constexpr int kColName = 1;
constexpr int kColFile = 2;

bool HasSerial(std::int32_t serial) { return serial != kNoValueInt && serial != 0; }

}  // namespace

TFileManagementForm::TFileManagementForm(QWidget* owner) : QDialog(owner), OpenBoringDialog(this) {
  setObjectName(u"FileManagementForm"_s);
  setWindowTitle(u"ファイルの設定"_s);
  setFont(ModalDialogFont());
  resize(739, 280);
  auto* column = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  FileListSheet = new TAdvStringGrid(this);
  FileListSheet->setObjectName(u"FileListSheet"_s);
  FileListSheet->SetColCount(3);
  FileListSheet->SetFixedCols(1);
  FileListSheet->SetFixedRows(1);
  FileListSheet->SetRowCount(2);
  FileListSheet->SetColWidth(0, 20);
  FileListSheet->SetColWidth(1, 131);
  FileListSheet->SetColWidth(2, 433);
  FileListSheet->SetDefaultRowHeight(22);
  FileListSheet->SetCells(1, 0, u"ボーリング名"_s);
  FileListSheet->SetCells(2, 0, u"ファイル"_s);
  FileListSheet->SetRowSelectReadOnly(true);  // whole rows, no cell editing
  FileListSheet->Sizing.Cols = true;
  FileListSheet->Navigation.AllowCtrlEnter = false;
  FileListSheet->Navigation.AllowClipboardRowGrow = false;
  FileListSheet->Navigation.AllowClipboardColGrow = false;
  FileListSheet->OnGetCellColor = [this](QObject* sender, int r, int c, QBrush& brush, TGridCellFont& font) {
    FileListSheetGetCellColor(sender, r, c, brush, font);
  };
  row->addWidget(FileListSheet, 1);

  auto* commands = new QVBoxLayout;
  auto button = [this, commands](const char16_t* name, const QString& caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QString::fromUtf16(name));
    commands->addWidget(b);
    return b;
  };
  NewButton = button(u"NewButton", u"孔の新規作成"_s);
  AddButton = button(u"AddButton", u"孔の追加"_s);
  DeleteButton = button(u"DeleteButton", u"孔の削除"_s);
  auto* arrows = new QHBoxLayout;
  UpButton = new QToolButton(this);
  UpButton->setObjectName(u"UpButton"_s);
  UpButton->setArrowType(Qt::UpArrow);
  DownButton = new QToolButton(this);
  DownButton->setObjectName(u"DownButton"_s);
  DownButton->setArrowType(Qt::DownArrow);
  arrows->addWidget(UpButton);
  arrows->addWidget(DownButton);
  commands->addLayout(arrows);
  ChangeFileButton = button(u"ChangeFileButton", u"ファイルの変更"_s);
  commands->addStretch(1);
  auto* panel = new QWidget(this);
  panel->setObjectName(u"CommandPanel"_s);
  panel->setFixedWidth(131);
  panel->setLayout(commands);
  row->addWidget(panel);
  column->addLayout(row, 1);

  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  OkButton = new QPushButton(u"OK"_s, this);
  OkButton->setObjectName(u"OkButton"_s);
  CancelButton = new QPushButton(u"キャンセル"_s, this);
  CancelButton->setObjectName(u"CancelButton"_s);
  bottom->addWidget(OkButton);
  bottom->addWidget(CancelButton);
  column->addLayout(bottom);

  OpenBoringDialog.Title = u"ボーリングファイルの追加"_s;
  OpenBoringDialog.Filter =
      u"柱状図ファイル(*.xml;*.bdf)|*.xml;*.bdf|柱状図ファイル(*.bdf)|*.bdf|ボーリング交換ファイル(*.xml)|*.xml|"
      u"すべてのファイル(*.*)|*.*"_s;
  OpenBoringDialog.MultiSelect = true;

  connect(NewButton, &QPushButton::clicked, this, [this] { NewButtonClick(); });
  connect(AddButton, &QPushButton::clicked, this, [this] { AddButtonClick(); });
  connect(DeleteButton, &QPushButton::clicked, this, [this] { DeleteButtonClick(); });
  connect(UpButton, &QToolButton::clicked, this, [this] { UpButtonClick(); });
  connect(DownButton, &QToolButton::clicked, this, [this] { DownButtonClick(); });
  connect(ChangeFileButton, &QPushButton::clicked, this, [this] { ChangeFileButtonClick(); });
  connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TFileManagementForm::SetProject(const TBedManagerData& source) {
  project = source;
  entries = source.Borings;
  FHadBorings = !entries.empty();
  FDocumentLogStyles.clear();
  FDocumentVersions.clear();
  // A new boring never repeats a serial the project holds.
  last_serial = 0;
  for (const TBedManagerBoring& entry : entries)
    if (HasSerial(entry.serial)) last_serial = std::max(last_serial, entry.serial);
  FileListSheet->SetRowCount(2);
  FileListSheet->ClearNormalCells();
  FileListSheet->SetRowCount(std::max<int>(2, static_cast<int>(entries.size()) + 1));
  for (std::size_t i = 0; i < entries.size(); ++i) ShowRow(static_cast<int>(i) + 1, entries[i]);
}

int TFileManagementForm::EntryOfRow(int row) const {
  const int index = row - FileListSheet->FixedRows();
  return index >= 0 && index < static_cast<int>(entries.size()) ? index : -1;
}

void TFileManagementForm::ShowRow(int row, const TBedManagerBoring& entry) {
  FileListSheet->SetCells(kColName, row, entry.name);
  FileListSheet->SetCells(kColFile, row, entry.file_name);
}

void TFileManagementForm::AppendRows(std::size_t before) {
  FileListSheet->SetRowCount(std::max<int>(2, static_cast<int>(entries.size()) + 1));
  for (std::size_t i = before; i < entries.size(); ++i) ShowRow(static_cast<int>(i) + 1, entries[i]);
}

std::int32_t TFileManagementForm::AdjustSerial(std::int32_t serial, std::int32_t& counter) {
  if (!HasSerial(serial)) return ++counter;
  if (serial > counter) counter = serial;
  return serial;
}

void TFileManagementForm::FileListSheetGetCellColor(QObject*, int row, int col, QBrush& brush, TGridCellFont& font) {
  if (row < FileListSheet->FixedRows() || col < FileListSheet->FixedCols()) return;
  if (row % 2 == 0) brush = QBrush(QColor(255, 251, 240));  // the cream band
  if (col != kColFile) return;
  const QString path = FileListSheet->Cells(col, row);
  font.Color = QFileInfo(path).isFile() ? QColor(Qt::black) : QColor(Qt::gray);
}

void TFileManagementForm::NewButtonClick() {
  QString name;
  QString path;
  bool edit = false;
  if (!ShowNewBoringDialog(entries, name, path, edit)) return;
  TBedManagerBoring entry;
  entry.serial = ++last_serial;
  if (!CreateBoringFile(project, name, path, entry)) return;
  FDocumentLogStyles.insert(entry.file_name, entry.log_style);
  FDocumentVersions.insert(entry.file_name, project.ExchangeVersion);
  const std::size_t before = entries.size();
  entries.push_back(entry);
  AppendRows(before);
}

void TFileManagementForm::AddButtonClick() {
  OpenBoringDialog.MultiSelect = true;
  OpenBoringDialog.Files.clear();
  if (!OpenBoringDialog.Execute()) return;
  QStringList files = OpenBoringDialog.Files;
  if (files.isEmpty()) files << OpenBoringDialog.FileName;
  // The batch works on copies: a file that cannot be read leaves project and counter as they were.
  TBedManagerData working = project;
  std::int32_t serial = last_serial;
  std::vector<TBedManagerBoring> batch;
  QHash<QString, std::int32_t> versions;
  for (const QString& path : files) {
    if (std::any_of(entries.begin(), entries.end(),
                    [&path](const TBedManagerBoring& entry) { return entry.file_name == path; }))
      continue;
    TBoringLogData document;
    if (!ReadBedFile(path, document, false)) {
      ShowPlatformMessage(QFileInfo(path).fileName() + u"は読み込みできません"_s);
      return;
    }
    TBedManagerBoring entry;
    entry.name = document.Info.BoringName;
    entry.serial = AdjustSerial(document.Info.BoringSerialNumber, serial);
    entry.file_name = path;
    SetBoringManagerDataFromBed(entry, document);
    if (working.ExchangeVersion == 0 || !FHadBorings) SetProjectValuesFromBed(working, document);
    if (working.CoordinateDefinitions.isEmpty())
      for (const TLocalCoordinate& local : document.Info.LocalCoordinates)
        working.CoordinateDefinitions.append(local.Definition);
    versions.insert(path, document.Version.Version);
    batch.push_back(entry);
  }
  const std::int32_t versionBefore = project.ExchangeVersion;
  project = working;
  last_serial = serial;
  for (const TBedManagerBoring& entry : batch) FDocumentLogStyles.insert(entry.file_name, entry.log_style);
  FDocumentVersions.insert(versions);
  const std::size_t before = entries.size();
  entries.insert(entries.end(), batch.begin(), batch.end());
  // The batch may have changed the edition: the borings added before follow it too.
  TakeLogStylesIntoProjectEdition();
  AppendRows(before);
  TellOtherVersions(batch, versionBefore);
}

void TFileManagementForm::TellOtherVersions(const std::vector<TBedManagerBoring>& batch,
                                            std::int32_t versionBefore) const {
  // The delivery writes every boring in the project's version: a file of another one is
  // converted, and a newer file may lose what the older version cannot hold.
  const std::int32_t version = project.ExchangeVersion;
  if (batch.empty() || version == 0) return;
  bool batchDiffers = false;
  QStringList others;
  for (const TBedManagerBoring& entry : entries) {
    const auto own = FDocumentVersions.constFind(entry.file_name);
    if (own == FDocumentVersions.constEnd() || own.value() == version) continue;
    others << QFileInfo(entry.file_name).fileName() + u" ("_s + ExchangeVersionText(own.value()) + u')';
    batchDiffers = batchDiffers || std::any_of(batch.begin(), batch.end(), [&entry](const TBedManagerBoring& added) {
                     return added.file_name == entry.file_name;
                   });
  }
  if (others.isEmpty() || (!batchDiffers && version == versionBefore)) return;
  QString standard = StandardItemText(StandardItemOf(project.AgencyKind, version));
  standard = (standard.isEmpty() ? QString() : standard + u' ') + u"(バージョン"_s + ExchangeVersionText(version) + u')';
  ShowPlatformMessage(u"プロジェクトの適用規格は次のとおりです:\n"_s + standard +
                      u"\n\n次のファイルはバージョンが異なります。電子納品ではこの適用規格のバージョンに"
                      u"変換して出力されます:\n"_s +
                      others.join(u'\n'));
}

void TFileManagementForm::TakeLogStylesIntoProjectEdition() {
  for (TBedManagerBoring& entry : entries) {
    const auto own = FDocumentLogStyles.constFind(entry.file_name);
    if (own != FDocumentLogStyles.constEnd()) entry.log_style = BmdProjectLogStyle(*own, project);
  }
}

void TFileManagementForm::DeleteButtonClick() {
  const int row = FileListSheet->Row();
  const int index = EntryOfRow(row);
  if (index < 0) return;
  if (ShowPlatformMessage(FileListSheet->Cells(kColName, row) + u"を削除します"_s, QString(), TZrMsgButtons::YesNo,
                          TZrMsgIcon::Question) != ZrMsgYes)
    return;
  entries.erase(entries.begin() + index);
  for (int r = row; r + 1 < FileListSheet->RowCount(); ++r) {
    FileListSheet->SetCells(kColName, r, FileListSheet->Cells(kColName, r + 1));
    FileListSheet->SetCells(kColFile, r, FileListSheet->Cells(kColFile, r + 1));
  }
  const int last = FileListSheet->RowCount() - 1;
  FileListSheet->SetCells(kColName, last, QString());
  FileListSheet->SetCells(kColFile, last, QString());
  if (last > FileListSheet->FixedRows()) FileListSheet->SetRowCount(last);
}

void TFileManagementForm::ChangeFileButtonClick() {
  const int row = FileListSheet->Row();
  const int index = EntryOfRow(row);
  if (index < 0) return;
  TBedManagerBoring& entry = entries[static_cast<std::size_t>(index)];
  OpenBoringDialog.MultiSelect = false;
  OpenBoringDialog.Files.clear();
  OpenBoringDialog.FileName = entry.file_name;  // its folder and name
  const bool chosen = OpenBoringDialog.Execute();
  OpenBoringDialog.MultiSelect = true;
  if (!chosen) return;
  entry.file_name = OpenBoringDialog.FileName;
  FileListSheet->SetCells(kColFile, row, entry.file_name);
}

bool TFileManagementForm::SwapWithPrevious(int row) {
  if (row <= FileListSheet->FixedRows() || row >= FileListSheet->RowCount()) return false;
  const int index = EntryOfRow(row);
  if (index < 1) return false;
  std::swap(entries[static_cast<std::size_t>(index - 1)], entries[static_cast<std::size_t>(index)]);
  ShowRow(row - 1, entries[static_cast<std::size_t>(index - 1)]);
  ShowRow(row, entries[static_cast<std::size_t>(index)]);
  return true;
}

void TFileManagementForm::UpButtonClick() {
  const int row = FileListSheet->Row();
  if (SwapWithPrevious(row)) FileListSheet->SetRow(row - 1);
}

void TFileManagementForm::DownButtonClick() {
  const int row = FileListSheet->Row() + 1;
  if (SwapWithPrevious(row)) FileListSheet->SetRow(row);
}

bool EditBoringFileList(TBedManagerData& project) {
  struct TClearOnExit {
    ~TClearOnExit() { FileManagementForm = nullptr; }
  } clear;
  auto form = std::make_unique<TFileManagementForm>(QApplication::activeWindow());
  FileManagementForm = form.get();
  form->SetProject(project);
  if (!RunModalDialog<TFileManagementForm>(*form, TFileManagementForm::ModalHook)) return false;
  form->TakeLogStylesIntoProjectEdition();
  form->project.Borings = form->entries;
  project = form->project;
  return true;
}

namespace {

// The project's survey-wide values into a new document's header.
void PutProjectIntoHeader(const TBedManagerData& project, TBoringLogInfo& info) {
  info.SurveyName = project.SurveyName;
  info.ProjectName = project.ProjectName;
  info.AgencyName = project.AgencyName;
  info.AgencyCode = project.TecrisCode;
  info.PublicFlagCode = project.Published ? 1 : 0;
  info.PublicFlagRemark = project.PublishRemarks;
  info.SetGeodeticSystem(project.GeodeticSystem);
  info.TPCorrection = project.ReferenceElevation;
  info.HeightDatum = project.ReferenceElevationName;
  info.CompanyName = project.CompanyName;
  info.CompanyTel = project.CompanyTel;
  if (!project.Borings.empty()) {
    info.ChiefEngineerName = project.Borings.front().chief_engineer;
    info.ChiefEngineerNumber = project.Borings.front().chief_engineer_number;
  }
  info.LocalCoordinates.clear();
  for (const QString& definition : project.CoordinateDefinitions) info.LocalCoordinates.push_back({definition, QString()});
}

}  // namespace

bool CreateBoringFile(TBedManagerData& project, const QString& name, const QString& path, TBedManagerBoring& entry) {
  TBoringLogData document;
  TBedManagerData working = project;
  const bool choose = working.ExchangeVersion == 0;
  if (choose) {
    int version = 0;
    int agency = 0;
    if (!SelectGuidelineEdition(version, agency)) return false;
    working.AgencyKind = agency;
    working.ExchangeVersion = version;
  }
  // Also after a choice: the project's survey values reach the document and come back with the
  // standard below, instead of being replaced by the empty header's.
  PutProjectIntoHeader(working, document.Info);
  document.Info.BoringName = name;
  document.Version = TBoringVersion(working.ExchangeVersion);
  document.Version.Agency = working.AgencyKind;
  TBoringLogDataLists& lists = document.DataLists;
  if (!working.HardnessTable.empty()) lists.HardnessTable = working.HardnessTable;
  if (!working.CoreShapeTable.empty()) lists.CoreShapeTable = working.CoreShapeTable;
  if (!working.CrackStateTable.empty()) lists.CrackTable = working.CrackStateTable;
  if (!working.WeatheringTable.empty()) lists.WeatheringTable = working.WeatheringTable;
  if (!working.AlterationTable.empty()) lists.AlterationTable = working.AlterationTable;
  if (!working.CrushingTables.empty()) lists.CrushingDegreeTables = working.CrushingTables;
  if (!working.RockClassTables.empty()) lists.RockClassTables = working.RockClassTables;
  TBedState100 options;
  bool padding = false;
  if (ReadDirIvazavSetting(padding)) options.LeadingZeros = padding;
  if (!WriteBedFile(path, document, document.Version, &options)) return false;
  TBedManagerBoring filled = entry;
  filled.name = name;
  filled.file_name = path;
  SetBoringManagerDataFromBed(filled, document);
  if (choose) SetProjectValuesFromBed(working, document);
  entry = filled;
  project = working;
  return true;
}

bool SetProjectValuesFromBed(TBedManagerData& project, const TBoringLogData& document) {
  const TBoringLogInfo& info = document.Info;
  project.AgencyKind = document.Version.Agency;
  project.ExchangeVersion = document.Version.Version;
  project.SurveyName = info.SurveyName;
  project.ProjectName = info.ProjectName;
  project.AgencyName = info.AgencyName;
  project.TecrisCode = info.AgencyCode;
  project.Published = info.PublicFlagCode != 0;
  project.PublishRemarks = info.PublicFlagRemark;
  project.GeodeticSystem = info.GetGeodeticSystem();
  project.ReferenceElevation = info.TPCorrection;
  project.ReferenceElevationName = info.HeightDatum;
  project.CompanyName = info.CompanyName;
  project.CompanyTel = info.CompanyTel;
  return true;
}
