/*
 * Shows a modal window in which a project's borings get their log PDF, simplified log and
 * core-photo file, and from which delivery or check data is written. Three path lists run parallel
 * to the borings: list index i, boring i and grid row i + FixedRows belong together, and the grid
 * cells show just the file names of the full paths in the lists. LoadBorings fills lists and grid
 * from the borings, the dialogs, drops, moves and deletions edit list and cell together, and
 * StoreFiles copies the lists back. Commands that read the borings must call StoreFiles first,
 * since edits stay in the lists until then. The context menu and the cell drag share TargetCol and
 * TargetRow, while file drops from outside carry their kind in DropKind.
 */
#include "CalsFrm2.h"

#include "Basicboringlogappsetting.h"
#include "Bedmanagerboring.h"
#include "Bedmanagerdata.h"
#include "Boringlogdata.h"
#include "Bedmanagersettingdata.h"
#include "CheckDlg.h"
#include "EditCoreImageInfoFrm.h"
#include "Modaldlgutil.h"
#include "Varenadvanceddroputil.h"
#include "Varencopyziputil.h"
#include "Varenwaitcursor.h"
#include "ZrAdvStringGrid.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "Zrconverterror.h"
#include "Zrerror.h"
#include "Zrexeca.h"
#include "Zrgengo.h"
#include "Zrjson.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

std::function<void(TCALSForm2& form)> TCALSForm2::ModalHook;
QPointer<TCALSForm2> CALSForm2;

namespace {

// Takes the first QMainWindow among the top-level widgets. With none the result is null, and the
// dialog then opens without an owner.
QWidget* MainWindowOfApplication() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (qobject_cast<QMainWindow*>(widget)) return widget;
  }
  return nullptr;
}

// 1 PDF, 2 simplified log, 3 core-photo file, 0 anything else; the extension in any case.
int DeliveryFileKind(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == u"pdf") return 1;
  if (suffix == u"p21" || suffix == u"sfc") return 2;
  if (suffix == u"cpd") return 3;
  return 0;
}

bool IsFile(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

using varen::TWaitCursor;

}  // namespace

// Appends exactly one entry on every path through the function, an empty one when nothing is
// found. LoadBorings relies on this: if boring 0 has no PDF and boring 1 has one, the list must be
// two long with the path at index 1.
QString ResolveDeliveryFile(const QString& path, const QString& dataFilePath, QStringList& list) {
  if (IsFile(path)) {
    list << path;
    return path;
  }
  if (!path.isEmpty()) {
    const QString candidate = QDir(QFileInfo(dataFilePath).path()).filePath(QFileInfo(path).fileName());
    // An empty data file path would make the folder the current directory, where a file of the
    // same name could be found by chance, so the candidate counts only when a data file is known.
    if (!dataFilePath.isEmpty() && IsFile(candidate)) {
      list << candidate;
      return candidate;
    }
  }
  list << QString();
  return QString();
}

void RunProgramInExeFolder(const QString& fileName) {
  // The name is used exactly as given; no extension is added before the file is looked for.
  const QString path = QDir(ZrProgramFolder()).filePath(fileName);
  if (!IsFile(path)) return;
  ShellExecuteFile(path, false, nullptr, nullptr);
}

TCALSForm2::TCALSForm2(QWidget* owner, TBedManagerData& data, TBedManagerSettingData& setting,
                       const TBasicBoringLogAppSetting& appSetting)
    : QDialog(owner),
      OpenPDFDialog(this),
      OpenSxfDialog(this),
      OpenCpdDialog(this),
      Drop(std::make_unique<TVarenDropFile>()),
      Data(data),
      Setting(setting),
      AppSetting(appSetting) {
  setWindowTitle(u"CALS設定"_s);
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFont(ModalDialogFont());
  resize(791, 428);
  // Must run before the other two builders: it creates Sheet, to which the menu's connection and
  // the grid handlers attach.
  BuildControls();
  BuildPopupMenu();
  ConnectGridEvents();

  OpenPDFDialog.Title = u"電子柱状図(PDF)の選択"_s;
  OpenPDFDialog.Filter = u"電子柱状図(*.pdf)|*.pdf|すべてのファイル(*.*)|*.*"_s;
  OpenPDFDialog.DefaultExt = u"pdf"_s;
  OpenSxfDialog.Title = u"電子簡略柱状図(P21/SFC)の選択"_s;
  OpenSxfDialog.Filter =
      u"電子簡略柱状図(*.p21,*.sfc)|*.p21;*.sfc|電子簡略柱状図(*.p21)|*.p21|電子簡略柱状図(*.sfc)|*.sfc|すべてのファイル(*.*)|*.*"_s;
  OpenSxfDialog.DefaultExt = u"p21"_s;
  OpenCpdDialog.Title = u"コア写真管理ファイルの選択"_s;
  OpenCpdDialog.Filter = u"コア写真管理ファイル(*.cpd)|*.cpd|すべてのファイル(*.*)|*.*"_s;
  OpenCpdDialog.DefaultExt = u"cpd"_s;
  // Several files may be picked at once; SetFiles spreads them over the rows from the target cell
  // downwards.
  for (TOpenDialog* dialog : {&OpenPDFDialog, &OpenSxfDialog, &OpenCpdDialog}) dialog->MultiSelect = true;

  Drop->Register(this, true);
  // The handlers share DropKind: CanDropFiles works it out from the dragged files, and CanDropAt
  // and DropFiles compare it with the column under the pointer.
  Drop->SetHandlers([this](TDropKeyState k, int x, int y, Qt::DropActions& e) { return CanDropFiles(k, x, y, e); },
                    [this](TDropKeyState k, int x, int y, Qt::DropActions& e) { return CanDropAt(k, x, y, e); },
                    [this](TDropKeyState k, int x, int y, Qt::DropActions& e) { return DropFiles(k, x, y, e); },
                    {});
}

TCALSForm2::~TCALSForm2() {
  // The drop handlers capture this and use Sheet, so they have to go before the grid is deleted.
  Drop.reset();
  // The grid's handlers reach the lists: the grid goes first.
  Sheet->viewport()->removeEventFilter(this);
  // Left to Qt, the grid would be deleted as a child in the base class destructor, after the path
  // lists and other members are already destroyed.
  delete Sheet;
  Sheet = nullptr;
}

void TCALSForm2::BuildControls() {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  auto* left = new QWidget(this);
  auto* column = new QVBoxLayout(left);
  column->setContentsMargins(8, 6, 4, 8);
  AddZeroCheck = new QCheckBox(u"緯度経度は足りない桁に0を付加する"_s, left);
  AddZeroCheck->setObjectName(u"AddZeroCheck"_s);
  column->addWidget(AddZeroCheck);

  Sheet = new TAdvStringGrid(left);
  Sheet->setObjectName(u"Sheet"_s);
  Sheet->SetColCount(5);
  Sheet->SetRowCount(2);
  // One header row, so data starts at row 1 and row 1 stands for list index 0. Other code goes
  // through FixedRows() for this offset.
  Sheet->SetFixedRows(1);
  Sheet->SetFixedCols(1);
  Sheet->setEditTriggers(QAbstractItemView::NoEditTriggers);
  static const int widths[5] = {30, 120, 140, 140, 140};
  static const char16_t* headers[5] = {u"No.", u"ボーリング名", u"柱状図PDF", u"電子簡略柱状図", u"コア写真整理ファイル"};
  for (int col = 0; col < 5; ++col) {
    Sheet->SetColWidth(col, widths[col]);
    Sheet->SetCells(col, 0, QString::fromUtf16(headers[col]));
  }
  Sheet->setContextMenuPolicy(Qt::CustomContextMenu);
  Sheet->viewport()->setAcceptDrops(true);
  // Drag events of a scrollable view arrive at its viewport, not at the view itself, so the filter
  // for cell drags sits there.
  Sheet->viewport()->installEventFilter(this);
  column->addWidget(Sheet, 1);
  row->addWidget(left, 1);

  CommandPanel = new QWidget(this);
  CommandPanel->setObjectName(u"CommandPanel"_s);
  // Wide enough for the longest caption in the dialogs' font.
  CommandPanel->setFixedWidth(200);
  auto* stack = new QVBoxLayout(CommandPanel);
  stack->setContentsMargins(4, 8, 6, 8);
  // The button is stored through a reference to the member, so each call both creates the widget
  // and sets the field that the connections below use.
  auto button = [this, stack](QPushButton*& field, const char* name, const QString& caption) {
    field = new QPushButton(caption, CommandPanel);
    field->setObjectName(QString::fromLatin1(name));
    field->setMinimumHeight(30);
    stack->addWidget(field);
  };
  button(CloseButton, "CloseButton", u"閉じる"_s);
  stack->addSpacing(12);
  button(RunLogViewerButton, "RunLogViewerButton", u"「柱状図表示・印刷」の起動"_s);
  button(RunBorSLogEditorButton, "RunBorSLogEditorButton", u"「簡略柱状図編集」の起動"_s);
  button(RunCoreManagerButton, "RunCoreManagerButton", u"「コア写真整理」の起動"_s);
  button(MakeCoreImageInfoButton, "MakeCoreImageInfoButton", u"コア写真情報の編集"_s);
  stack->addSpacing(12);
  button(MakeBoringFolderButton, "MakeBoringFolderButton", u"BORINGフォルダーの作成"_s);
  button(MakeTestFolderButton, "MakeTestFolderButton", u"電子納品チェックデータの作成"_s);
  MlitLogTypeJapaneseBracketCheck = new QCheckBox(u"柱状図様式の括弧は全角"_s, CommandPanel);
  MlitLogTypeJapaneseBracketCheck->setObjectName(u"MlitLogTypeJapaneseBracketCheck"_s);
  // Hidden until LoadBorings decides from the project whether the choice applies.
  MlitLogTypeJapaneseBracketCheck->hide();
  stack->addWidget(MlitLogTypeJapaneseBracketCheck);
  stack->addStretch(1);
  row->addWidget(CommandPanel);

  // The dialog result plays no part: ShowCALSForm2 stores the choices whichever way the window
  // closes.
  connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(RunLogViewerButton, &QPushButton::clicked, this, [this] { RunLogViewerButtonClick(); });
  connect(RunBorSLogEditorButton, &QPushButton::clicked, this, [this] { RunBorSLogEditorButtonClick(); });
  connect(RunCoreManagerButton, &QPushButton::clicked, this, [this] { RunCoreManagerButtonClick(); });
  connect(MakeCoreImageInfoButton, &QPushButton::clicked, this, [this] { MakeCoreImageInfoButtonClick(); });
  connect(MakeBoringFolderButton, &QPushButton::clicked, this, [this] { MakeBoringFolderButtonClick(); });
  connect(MakeTestFolderButton, &QPushButton::clicked, this, [this] { MakeTestFolderButtonClick(); });

  caEditDelete = new QAction(u"削除(&D)"_s, this);
  caEditDelete->setObjectName(u"caEditDelete"_s);
  caEditDelete->setProperty("Category", u"編集"_s);
  caEditDelete->setToolTip(u"削除"_s);
  caEditDelete->setStatusTip(u"選択部分を消去します"_s);
  caEditDelete->setShortcut(QKeySequence(Qt::Key_Delete));
  // Window context lets the Delete key work while another control of this window has the focus;
  // the action then still clears the grid's selection.
  caEditDelete->setShortcutContext(Qt::WindowShortcut);
  addAction(caEditDelete);
  connect(caEditDelete, &QAction::triggered, this, [this] { caEditDeleteExecute(); });
}

void TCALSForm2::BuildPopupMenu() {
  SheetPopupMenu = new QMenu(this);
  SheetPopupMenu->setObjectName(u"SheetPopupMenu"_s);
  auto item = [this](const char* name, const QString& caption) {
    QAction* action = SheetPopupMenu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
  };
  pMoveUp = item("pMoveUp", u"上に移動(&U)"_s);
  pMoveDown = item("pMoveDown", u"下に移動(&D)"_s);
  SheetPopupMenu->addSeparator();
  pAddPdf = item("pAddPdf", u"PDFファイルを指定(&P)"_s);
  pAddSxf = item("pAddSxf", u"P21/SFCファイルを指定(&S)"_s);
  pAddCpd = item("pAddCpd", u"コア写真管理ファイルを指定(&C)"_s);
  SheetPopupMenu->addSeparator();
  pCoreInfo = item("pCoreInfo", u"コア写真情報(&I)"_s);
  pCoreInfo->setVisible(false);
  SheetPopupMenu->addSeparator();
  pErase = item("pErase", u"削除(&E)"_s);
  connect(pMoveUp, &QAction::triggered, this, [this] { pMoveUpClick(); });
  connect(pMoveDown, &QAction::triggered, this, [this] { pMoveDownClick(); });
  connect(pAddPdf, &QAction::triggered, this, [this] { pAddPdfClick(); });
  connect(pAddSxf, &QAction::triggered, this, [this] { pAddSxfClick(); });
  connect(pAddCpd, &QAction::triggered, this, [this] { pAddCpdClick(); });
  connect(pCoreInfo, &QAction::triggered, this, [this] { pCoreInfoClick(); });
  connect(pErase, &QAction::triggered, this, [this] { pEraseClick(); });
  // The point is in viewport coordinates. The items are set up and the target cell remembered
  // before the menu opens, because the click handlers take no position of their own.
  connect(Sheet, &QWidget::customContextMenuRequested, this, [this](const QPoint& point) {
    SheetPopupMenuPopup(point);
    SheetPopupMenu->popup(Sheet->viewport()->mapToGlobal(point));
  });
}

void TCALSForm2::ConnectGridEvents() {
  Sheet->OnIsFixedCell = [this](QObject* s, int row, int col, bool& fixed) { SheetIsFixedCell(s, row, col, fixed); };
  // No cell gets an editor. Text typed into a cell would change the shown name without changing
  // the path in the list.
  Sheet->OnGetEditorType = [](QObject*, int, int, TEditorType& editor) { editor = edNone; };
  Sheet->OnGetAlignment = [](QObject*, int, int, TAlignment& h, TVAlignment& v) {
    h = taCenter;
    v = vtaCenter;
  };
  // A press only arms a drag; the move handler starts it once the pointer has travelled far
  // enough, so a plain click stays a selection.
  Sheet->OnMouseDown = [this](QObject*, Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
    SheetMouseDown(button, x, y);
  };
  Sheet->OnMouseMove = [this](QObject*, Qt::KeyboardModifiers, int x, int y) {
    if (!FDragPending) return;
    // The release may have happened where the grid did not see it, so the real button state is
    // asked and a stale pending drag is dropped.
    if (!(QApplication::mouseButtons() & Qt::LeftButton)) {
      FDragPending = false;
      return;
    }
    // The distance is the sum of both axes: from (5, 5) to (9, 11) is 4 + 6 = 10, which starts a
    // drag when the distance is 10.
    if ((QPoint(x, y) - FDragStart).manhattanLength() >= QApplication::startDragDistance()) {
      // Cleared first, since StartCellDrag returns only when the drag has ended and moves handled
      // meanwhile must not start a second one.
      FDragPending = false;
      StartCellDrag();
    }
  };
  Sheet->OnMouseUp = [this](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) { FDragPending = false; };
}

// False for the header row and for -1, the initial value of the target, so callers can pass rows
// they have not tested.
bool TCALSForm2::IsDataRow(int row) const { return row >= Sheet->FixedRows() && row < Sheet->RowCount(); }

// Null doubles as the refusal for the number and name columns: callers test it and leave without a
// change.
QStringList* TCALSForm2::FilesOfColumn(int col) {
  switch (col) {
    case kColPdf: return &PdfFiles;
    case kColSxf: return &SxfFiles;
    case kColCpd: return &CpdFiles;
    default: return nullptr;
  }
}

void TCALSForm2::LoadBorings() {
  // The lists must be empty here, because ResolveDeliveryFile appends and a second load would
  // otherwise shift the indices.
  PdfFiles.clear();
  SxfFiles.clear();
  CpdFiles.clear();
  const int fixed = Sheet->FixedRows();
  // At least one data row is kept even without borings. Three borings give 1 + 3 = 4 rows, none
  // gives 2, and in that case the row has no list entry behind it.
  Sheet->SetRowCount(fixed + std::max<int>(1, static_cast<int>(Data.Borings.size())));
  Sheet->ClearNormalCells();
  for (std::size_t i = 0; i < Data.Borings.size(); ++i) {
    TBedManagerBoring& boring = Data.Borings[i];
    const int row = fixed + static_cast<int>(i);
    // The result is written back into the boring as well as the list, so loading alone can change
    // the project: a path found beside the data file replaces the old one, and one found nowhere
    // becomes empty.
    boring.log_file_name = ResolveDeliveryFile(boring.log_file_name, boring.file_name, PdfFiles);
    boring.simple_log_file_name = ResolveDeliveryFile(boring.simple_log_file_name, boring.file_name, SxfFiles);
    boring.core_photo_file_name = ResolveDeliveryFile(boring.core_photo_file_name, boring.file_name, CpdFiles);
    Sheet->SetCells(kColName, row, boring.name);
    Sheet->SetCells(kColPdf, row, QFileInfo(boring.log_file_name).fileName());
    Sheet->SetCells(kColSxf, row, QFileInfo(boring.simple_log_file_name).fileName());
    Sheet->SetCells(kColCpd, row, QFileInfo(boring.core_photo_file_name).fileName());
  }
  Sheet->SetRow(fixed);
  AddZeroCheck->setChecked(Setting.add_zero);
  // This choice is not kept in the settings; each load starts with it off.
  MlitLogTypeJapaneseBracketCheck->setChecked(false);
  MlitLogTypeJapaneseBracketCheck->setVisible(Data.AgencyKind == 2 && Data.ExchangeVersion >= 400);
}

// Copies the lists back by index. value() gives an empty text for an index past the end of a list,
// so a short list clears the path instead of failing.
void TCALSForm2::StoreFiles() {
  for (std::size_t i = 0; i < Data.Borings.size(); ++i) {
    const auto index = static_cast<qsizetype>(i);
    TBedManagerBoring& boring = Data.Borings[i];
    boring.log_file_name = PdfFiles.value(index);
    boring.simple_log_file_name = SxfFiles.value(index);
    boring.core_photo_file_name = CpdFiles.value(index);
  }
  // AddZeroSwitch answers from the setting, not from the check box, so a change of the box reaches
  // a writer only through this line.
  Setting.add_zero = AddZeroCheck->isChecked();
}

// Assigns the paths to consecutive rows of one column, replacing what was there. With four borings
// in rows 1 to 4, three files given at row 3 fill rows 3 and 4 and the third is left out. The file
// type is not tested here; CanDropFiles does that for drops.
void TCALSForm2::SetFiles(const QStringList& paths, int col, int row) {
  QStringList* files = FilesOfColumn(col);
  if (!files || !IsDataRow(row)) return;
  for (qsizetype k = 0; k < paths.size(); ++k) {
    const int target = row + static_cast<int>(k);
    const qsizetype index = target - Sheet->FixedRows();
    // The list is checked besides the grid because the row kept for an empty project has no entry
    // in it.
    if (target >= Sheet->RowCount() || index >= files->size()) break;
    Sheet->SetCells(col, target, QFileInfo(paths[k]).fileName());
    (*files)[index] = paths[k];
  }
}

// Exchanges path and shown name together so that list and grid stay in step. Nothing happens if
// either row is no data row, so a move up from row 1, which asks for row 0, is refused here even
// if the menu let it through.
void TCALSForm2::SwapFiles(int col, int firstRow, int secondRow) {
  QStringList* files = FilesOfColumn(col);
  if (!files || !IsDataRow(firstRow) || !IsDataRow(secondRow)) return;
  const qsizetype a = firstRow - Sheet->FixedRows();
  const qsizetype b = secondRow - Sheet->FixedRows();
  if (a >= files->size() || b >= files->size()) return;
  files->swapItemsAt(a, b);
  const QString text = Sheet->Cells(col, firstRow);
  Sheet->SetCells(col, firstRow, Sheet->Cells(col, secondRow));
  Sheet->SetCells(col, secondRow, text);
}

void TCALSForm2::ClearFileCell(int col, int row) {
  QStringList* files = FilesOfColumn(col);
  if (!files || !IsDataRow(row)) return;
  const qsizetype index = row - Sheet->FixedRows();
  Sheet->SetCells(col, row, QString());
  // The entry is emptied, not removed; removing it would move the files of the following borings
  // up by one.
  if (index < files->size()) (*files)[index].clear();
}

// Accepts a drag only when the files are all of one kind, since one column takes them all. Two
// PDFs set DropKind to 1; a PDF with a .p21 file, or with a file of an unknown type, is refused.
bool TCALSForm2::CanDropFiles(TDropKeyState, int, int, Qt::DropActions&) {
  QStringList paths;
  if (Drop->GetDroppedFiles(paths) <= 0) return false;
  DropKind = 0;
  for (const QString& path : paths) {
    const int kind = DeliveryFileKind(path);
    if (kind == 0) return false;
    if (DropKind == 0)
      DropKind = kind;
    else if (kind != DropKind)
      return false;
  }
  return true;
}

// x and y are screen coordinates and are mapped to the viewport first. Only the column is tested,
// so the header row passes here and SetFiles ignores it later.
bool TCALSForm2::CanDropAt(TDropKeyState, int x, int y, Qt::DropActions&) {
  const QPoint point = Sheet->viewport()->mapFromGlobal(QPoint(x, y));
  if (!Sheet->viewport()->rect().contains(point)) return false;
  int col = -1, row = -1;
  Sheet->MouseToCell(point.x(), point.y(), col, row);
  // The file columns follow the kinds in the same order, one higher: kind 1 (PDF) belongs to
  // column 2, kind 3 (core-photo file) to column 4. A change of either numbering breaks this.
  return DropKind > 0 && col == DropKind + 1;
}

bool TCALSForm2::DropFiles(TDropKeyState, int x, int y, Qt::DropActions&) {
  const QPoint point = Sheet->viewport()->mapFromGlobal(QPoint(x, y));
  int col = -1, row = -1;
  // Outside the viewport the column stays -1, which the test below rejects.
  if (Sheet->viewport()->rect().contains(point)) Sheet->MouseToCell(point.x(), point.y(), col, row);
  QStringList paths;
  Drop->GetDroppedFiles(paths);
  // The kind is tested again: a drop can arrive where the drag over was refused.
  if (col >= kColPdf && col <= kColCpd && col == DropKind + 1) SetFiles(paths, col, row);
  return true;
}

void TCALSForm2::RunLogViewerButtonClick() { RunProgramInExeFolder(u"stratview"_s); }
void TCALSForm2::RunBorSLogEditorButtonClick() { RunProgramInExeFolder(u"quicklog"_s); }
void TCALSForm2::RunCoreManagerButtonClick() { RunProgramInExeFolder(u"coreshelf"_s); }

void TCALSForm2::MakeCoreImageInfoButtonClick() {
  // The editor reads the files the grid holds now.
  StoreFiles();
  std::vector<CoreImageInfoEntry> borings;
  for (const TBedManagerBoring& boring : Data.Borings) {
    CoreImageInfoEntry entry;
    entry.path = boring.core_photo_file_name;
    // A boring without a name is listed by its data file, less the last extension only:
    // "B-1.2.xml" becomes "B-1.2".
    entry.name = boring.name.isEmpty() ? QFileInfo(boring.file_name).completeBaseName() : boring.name;
    borings.push_back(std::move(entry));
  }
  EditCoreImageInfoList(this, borings);
}

QString IncompleteDeliveryMessage(const QStringList& notWritten, const std::vector<std::pair<QString, int>>& notChosen) {
  QString text = u"電子納品データは不完全です。"_s;
  if (!notWritten.isEmpty()) text += u"\n\n次のファイルが作成されていません:\n"_s + notWritten.join(u'\n');
  if (!notChosen.empty()) {
    text += u"\n\n次のファイルが指定されていません (ボーリングごとにチェック結果に表示しています):"_s;
    for (const auto& [kind, count] : notChosen) text += u'\n' + kind + u": "_s + QString::number(count) + u"本"_s;
  }
  return text;
}

QStringList NewerThanDeliveryBorings(const TBedManagerData& data) {
  // The documents the delivery converts; any other file is copied as it is.
  QStringList converted;
  for (const TBedManagerBoring& boring : data.Borings) {
    const QString suffix = QFileInfo(boring.file_name).suffix().toLower();
    if (suffix == u"bdf" || suffix == u"xml") converted << boring.file_name;
  }
  QStringList newer;
  for (const TNewerBoringFile& file : NewerBoringFiles(converted, data.ExchangeVersion))
    newer << QFileInfo(file.Path).fileName() + u" ("_s + ExchangeVersionText(file.Version) + u')';
  return newer;
}

bool ConfirmDeliveryConversion(const TBedManagerData& data) {
  const QStringList newer = NewerThanDeliveryBorings(data);
  // With nothing newer the caller goes on without a question.
  if (newer.isEmpty()) return true;
  const QString version = ExchangeVersionText(data.ExchangeVersion);
  // The warning and the question first, the list after them (a box too tall for its screen
  // scrolls the list and keeps the rest in view); はい loses data, so いいえ is the default.
  TZrPlatformMessage message;
  message.Text = u"次のボーリングファイルはプロジェクトの適用規格のバージョン("_s + version +
                 u")より新しいバージョンです。\nこれらはバージョン"_s + version +
                 u"に変換して出力され、古いバージョンで持てないデータは失われます。\n作成しますか?\n\n"_s +
                 newer.join(u'\n');
  message.Buttons = TZrMsgButtons::YesNo;
  message.Icon = TZrMsgIcon::Question;
  message.DefaultButton = 1;
  // Any answer other than Yes stops the output.
  return ShowPlatformMessage(message) == ZrMsgYes;
}

// Runs one output command: choose the folder, store the grid's choices, check and ask, write,
// report. The writer and checkData must match, as the flag selects the checks made for that
// writer.
void TCALSForm2::MakeDeliveryFolder(TDeliveryWriter writer, bool checkData) {
  // The folder dialog starts at the folder of the last file, or without a proposal when there is
  // none. Cancelling returns before anything is stored.
  QString folder = Setting.last_file.isEmpty() ? QString() : QFileInfo(Setting.last_file).absolutePath();
  if (!ZrBrowseForFolder(nullptr, u"空のフォルダーを選択してください"_s, folder)) return;
  // The files chosen in the grid decide what the delivery writes.
  StoreFiles();
  // Cleared before the checks, after a refusal and after writing, so that no value from one run is
  // carried into the next.
  IndexEdition.reset();
  // First what the writer needs (its edition, the installed files) and a folder where it would
  // overwrite no file of the project, then, before anything is written, the questions: files of
  // another delivery in the folder, and borings newer than the delivery's version, which lose
  // data.
  if (!(checkData ? CheckDataReady(*this) : BoringFolderReady(*this)) ||
      !ConfirmDeliveryKeepsSources(*this, folder, checkData) ||
      !ConfirmForeignDeliveryFiles(*this, folder, checkData) || !ConfirmDeliveryConversion(Data)) {
    // The checks above run in order and stop at the first refusal, so later questions are not
    // asked once one has failed.
    IndexEdition.reset();
    return;
  }
  bool made = false;
  {
    // The inner block ends the wait cursor before the message boxes below appear.
    TWaitCursor wait;
    // The error list and both lists of missing files are emptied for this run, because they decide
    // which report is shown at the end.
    ClearErrors();
    NotWritten.clear();
    NotChosen.clear();
    QString escaped;
    // Only these four exception types become an entry in the check list; any other leaves this
    // method.
    try {
      made = writer(*this, folder);
    } catch (const EZrConvertError& error) {
      escaped = QString::fromUtf8(error.what());
    } catch (const EZrDateConvertError& error) {
      escaped = QString::fromUtf8(error.what());
    } catch (const EZrJsonConvertError& error) {
      escaped = QString::fromUtf8(error.what());
    } catch (const EVarenCopyZipError& error) {
      escaped = QString::fromUtf8(error.what());
    }
    if (!escaped.isEmpty()) {
      made = false;
      // Recording the text as an error is what brings it to the user: the error count opens the
      // check dialog at the end, while made = false holds back the completion message.
      AddError(escaped, folder, QString());
    }
    IndexEdition.reset();
  }
  // A delivery with a file missing is never reported as complete: it names first what was given
  // and failed, with the reason, then counts what was never chosen by kind; the borings of
  // those are in the check list.
  if (!NotWritten.isEmpty() || !NotChosen.empty())
    ShowPlatformMessage(IncompleteDeliveryMessage(NotWritten, NotChosen), QString(), TZrMsgButtons::Ok,
                        TZrMsgIcon::Warning);
  else if (made)
    ShowPlatformMessage(u"作成完了"_s);
  // Independent of the message before it: a finished delivery with warnings shows both the
  // completion message and the check list.
  if (GetErrorCount() > 0 || GetWarningCount() > 0) ShowCheckDialog();
}

void TCALSForm2::MakeBoringFolderButtonClick() { MakeDeliveryFolder(&MakeBoringFolder, false); }
void TCALSForm2::MakeTestFolderButtonClick() { MakeDeliveryFolder(&MakeCheckData, true); }

void TCALSForm2::SheetPopupMenuPopup(const QPoint& point) {
  int col = -1, row = -1;
  Sheet->MouseToCell(point.x(), point.y(), col, row);
  // Covers the number and name columns and a point outside the cells, none of which holds a file
  // to move or erase.
  if (col < kColPdf) {
    pMoveUp->setEnabled(false);
    pMoveDown->setEnabled(false);
    pErase->setEnabled(false);
  } else {
    // The first data row cannot go up and the last, RowCount() - 1, cannot go down. With three
    // borings, row 1 offers only down, row 2 both and row 3 only up.
    pMoveUp->setEnabled(row > Sheet->FixedRows());
    pMoveDown->setEnabled(row < Sheet->RowCount() - 1);
    pErase->setEnabled(true);
  }
  pAddPdf->setVisible(col == kColPdf);
  pAddSxf->setVisible(col == kColSxf);
  pAddCpd->setVisible(col == kColCpd);
  pCoreInfo->setVisible(col == kColCpd);
  // Kept for the click handlers, which run after the menu has been used.
  TargetCol = col;
  TargetRow = row;
}

void TCALSForm2::pMoveUpClick() { SwapFiles(TargetCol, TargetRow, TargetRow - 1); }
void TCALSForm2::pMoveDownClick() { SwapFiles(TargetCol, TargetRow, TargetRow + 1); }

void TCALSForm2::AddFilesByDialog(TOpenDialog& dialog) {
  // The dialog object is reused, so the files of an earlier choice are removed first.
  dialog.Files.clear();
  if (!dialog.Execute()) return;
  // When the list of files is empty, the single file name is used instead.
  SetFiles(dialog.Files.isEmpty() ? QStringList{dialog.FileName} : dialog.Files, TargetCol, TargetRow);
}

void TCALSForm2::pAddPdfClick() { AddFilesByDialog(OpenPDFDialog); }
void TCALSForm2::pAddSxfClick() { AddFilesByDialog(OpenSxfDialog); }
void TCALSForm2::pAddCpdClick() { AddFilesByDialog(OpenCpdDialog); }

void TCALSForm2::pEraseClick() {
  if (TargetCol >= kColPdf && TargetCol <= kColCpd) ClearFileCell(TargetCol, TargetRow);
}

// Its command is not settled: it does nothing.
void TCALSForm2::pCoreInfoClick() {}

void TCALSForm2::SheetMouseDown(Qt::MouseButton button, int x, int y) {
  int col = -1, row = -1;
  Sheet->MouseToCell(x, y, col, row);
  // Only a left press on a data row of a file column arms a drag, so the number, name and header
  // cells cannot be dragged.
  if (button != Qt::LeftButton || col < kColPdf || !IsDataRow(row)) return;
  // The source cell of the drag. SheetDragOver compares with it and SheetDragDrop swaps with it.
  TargetCol = col;
  TargetRow = row;
  FDragPending = true;
  FDragStart = QPoint(x, y);
}

bool TCALSForm2::SheetDragOver(int x, int y) {
  int col = -1, row = -1;
  Sheet->MouseToCell(x, y, col, row);
  // A file may move only within its own column, which keeps its kind, and neither onto the header
  // nor onto its own cell. The test for col >= 0 is needed because both columns could be -1 and so
  // be equal.
  return col >= 0 && col == TargetCol && row > 0 && row != TargetRow;
}

void TCALSForm2::SheetDragDrop(int x, int y) {
  int col = -1, row = -1;
  Sheet->MouseToCell(x, y, col, row);
  // The column under the pointer equals TargetCol here, as eventFilter asks SheetDragOver before
  // calling this.
  SwapFiles(col, TargetRow, row);
}

void TCALSForm2::StartCellDrag() {
  auto* mime = new QMimeData;
  // The format name is what marks the drag as ours. The content, "2,3" for the PDF in row 3, is
  // not read back; the drop uses TargetCol and TargetRow.
  mime->setData(QString::fromLatin1(kCellDragType), QByteArray::number(TargetCol) + ',' + QByteArray::number(TargetRow));
  // Qt deletes the drag object itself once the drag is over, and the drag owns the mime data.
  auto* drag = new QDrag(Sheet->viewport());
  drag->setMimeData(mime);
  drag->exec(Qt::MoveAction);
}

// Handles only drags carrying the cell format. Returning false for others leaves them to the
// viewport's normal handling; returning true keeps the grid from acting on ours a second time.
bool TCALSForm2::eventFilter(QObject* watched, QEvent* event) {
  if (Sheet && watched == Sheet->viewport()) {
    const auto ours = [](const QDropEvent* drag) {
      return drag->mimeData() && drag->mimeData()->hasFormat(QString::fromLatin1(kCellDragType));
    };
    switch (event->type()) {
      case QEvent::DragEnter:
      case QEvent::DragMove: {
        // The cast holds for both events, since QDragEnterEvent derives from QDragMoveEvent.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (!ours(drag)) return false;
        const QPoint point = drag->position().toPoint();
        // Entering is accepted at any cell: a widget that ignores the enter event gets no move
        // events, and the drag begins over its own source cell, which is no valid target. The
        // moves that follow decide cell by cell.
        if (event->type() == QEvent::DragEnter || SheetDragOver(point.x(), point.y())) {
          drag->setDropAction(Qt::MoveAction);
          drag->accept();
        } else {
          drag->ignore();
        }
        return true;
      }
      case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (!ours(drop)) return false;
        const QPoint point = drop->position().toPoint();
        // The cell is tested once more at the drop, as the swap itself does not compare columns.
        if (SheetDragOver(point.x(), point.y())) {
          SheetDragDrop(point.x(), point.y());
          drop->setDropAction(Qt::MoveAction);
          drop->accept();
        } else {
          drop->ignore();
        }
        return true;
      }
      default: break;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TCALSForm2::SheetIsFixedCell(QObject*, int, int col, bool& isFixed) { isFixed = col == kColName; }

void TCALSForm2::caEditDeleteExecute() {
  // The selection is copied before it is reset to the first data cell, since the loops need the
  // old range.
  const TGridRect rect = Sheet->Selection();
  Sheet->SetSelection({Sheet->FixedCols(), Sheet->FixedRows(), Sheet->FixedCols(), Sheet->FixedRows()});
  // The range is cut down to file columns and data rows: a selection over columns 1 to 3 from row
  // 0 clears only columns 2 and 3 from row 1 on, leaving names and headers.
  for (int col = std::max(rect.Left, static_cast<int>(kColPdf)); col <= std::min(rect.Right, static_cast<int>(kColCpd)); ++col)
    for (int row = std::max(rect.Top, Sheet->FixedRows()); row <= rect.Bottom; ++row) ClearFileCell(col, row);
}

const TBedManagerData& TCALSForm2::DeliveryData() const { return Data; }
const TBasicBoringLogAppSetting& TCALSForm2::DeliverySetting() const { return AppSetting; }
bool TCALSForm2::AddZeroSwitch() const { return Setting.add_zero; }
// Counts the box only where LoadBorings showed it. isHidden() tells whether the box itself was
// hidden, whereas isVisible() would also be false while the whole window is not on screen.
bool TCALSForm2::FullWidthBracketsChecked() const {
  return !MlitLogTypeJapaneseBracketCheck->isHidden() && MlitLogTypeJapaneseBracketCheck->isChecked();
}
// The method is const but must hand out a widget that can be changed, hence the cast.
QWidget* TCALSForm2::DeliveryOwner() const { return const_cast<TCALSForm2*>(this); }

bool ShowCALSForm2(const TBasicBoringLogAppSetting& appSetting, TBedManagerSettingData& setting,
                   TBedManagerData& data) {
  if (data.Borings.empty()) return false;
  TCALSForm2 form(MainWindowOfApplication(), data, setting, appSetting);
  CALSForm2 = &form;
  // Loading comes before the window is shown and before StoreFiles; storing with unfilled lists
  // would empty every path of the project.
  form.LoadBorings();
  RunModalDialog<TCALSForm2>(form, TCALSForm2::ModalHook);
  form.StoreFiles();
  // The form lives on this function's stack, so the global pointer is taken back before it is
  // destroyed.
  CALSForm2 = nullptr;
  return true;
}
