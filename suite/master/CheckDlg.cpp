#include "CheckDlg.h"

#include "Modaldlgutil.h"
#include "Varenadvstringgridhelper.h"
#include "ZrMessage.h"
#include "ZrTabText.h"
#include "Zrerror.h"
#include "Zrwritewholefile.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

QPointer<TCheckDialog> CheckDialog;

namespace {
// The banding of the rows (0x00BBGGRR): white and a pale blue.
constexpr std::uint32_t kStripeFirst = 0xFFFFFF;
constexpr std::uint32_t kStripeSecond = 0xF7EFE8;

// Every row of the grid, header row first, its cells quoted against `marks` and joined.
QStringList SheetLines(const TAdvStringGrid& grid, QChar separator, const QString& marks) {
  QStringList lines;
  for (int row = 0; row < grid.RowCount(); ++row) {
    QStringList cells;
    for (int col = 0; col < grid.ColCount(); ++col) cells << QuotedCell(grid.Cells(col, row), marks);
    lines << cells.join(separator);
  }
  return lines;
}

// The application's main form: the first main window among the top-level windows. The check
// window stays with it, not with a modeless dialog that happens to be active.
QWidget* MainFormOfApplication() {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (qobject_cast<QMainWindow*>(top) && !top->isHidden()) return top;
  return nullptr;
}
}  // namespace

QString CheckSheetClipboardText(const TAdvStringGrid& grid) {
  QList<QStringList> rows;
  for (int row = 0; row < grid.RowCount(); ++row) {
    QStringList& cells = rows.emplace_back();
    for (int col = 0; col < grid.ColCount(); ++col) cells << grid.Cells(col, row);
  }
  return TabTextOfRows(rows);
}

QByteArray CheckSheetCsvBytes(const TAdvStringGrid& grid) {
  QByteArray bytes("\xEF\xBB\xBF");
  for (const QString& line : SheetLines(grid, u',', u",\"\r\n"_s)) bytes += (line + u"\r\n"_s).toUtf8();
  return bytes;
}

TCheckDialog::TCheckDialog(QWidget* owner) : QDialog(owner) {
  setWindowTitle(u"チェック結果"_s);
  setFont(ModalDialogFont());
  setAttribute(Qt::WA_DeleteOnClose);
  setSizeGripEnabled(true);

  MainMenu = new QMenuBar(this);
  mmMenu = MainMenu->addMenu(u"メニュー(&M)"_s);
  mmCopy = mmMenu->addAction(u"クリップボードにコピー(&C)"_s);
  mmCopy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  mmCopy->setToolTip(u"コピー"_s);
  mmCopy->setStatusTip(u"選択部分をコピーしてクリップボードに入れます"_s);
  mmSaveAs = mmMenu->addAction(u"チェック結果をファイルに保存(&S)"_s);
  mmSep1 = mmMenu->addSeparator();
  mmExit = mmMenu->addAction(u"閉じる(&C)"_s);
  connect(mmCopy, &QAction::triggered, this, &TCheckDialog::mmCopyClick);
  connect(mmSaveAs, &QAction::triggered, this, &TCheckDialog::mmSaveAsClick);
  connect(mmExit, &QAction::triggered, this, &TCheckDialog::mmExitClick);

  ErrorSheet = new TAdvStringGrid(this);
  ErrorSheet->AllowNoDataRows = true;
  ErrorSheet->SetColCount(4);
  ErrorSheet->SetFixedCols(1);
  ErrorSheet->SetFixedRows(1);
  ErrorSheet->SetRowCount(1);
  ErrorSheet->SetDefaultRowHeight(22);
  const int widths[] = {30, 219, 127, 526};
  for (int col = 0; col < 4; ++col) ErrorSheet->SetColWidth(col, widths[col]);
  ErrorSheet->SetCells(1, 0, u"項目"_s);
  ErrorSheet->SetCells(2, 0, u"データ"_s);
  ErrorSheet->SetCells(3, 0, u"内容"_s);
  ErrorSheet->Sizing.Cols = true;
  ErrorSheet->Sizing.Rows = true;
  ErrorSheet->OnGetEditorType = [](QObject*, int, int, TEditorType& editor) { editor = edNone; };
  ErrorSheet->OnGetCellColor = [this](QObject* sender, int row, int col, QBrush& brush, TGridCellFont& font) {
    ErrorSheetGetCellColor(sender, row, col, brush, font);
  };

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setMenuBar(MainMenu);
  layout->addWidget(ErrorSheet);
  resize(913, 290 + MainMenu->sizeHint().height());

  SaveCsvDialog.DefaultExt = u".CSV"_s;
  SaveCsvDialog.Filter = u"CSVファイル(*.CSV)|*.CSV|全てのファイル(*.*)|*.*"_s;
  SaveCsvDialog.ConfirmOverwrite = false;

  // Every way of closing ends in done(): the close box, "閉じる" and Esc.
  connect(this, &QDialog::finished, this, &TCheckDialog::FormClose);
}

void TCheckDialog::FillCheckResults() {
  const int errors = GetErrorCount();
  const int warnings = GetWarningCount();
  ErrorSheet->SetRowCount(errors + warnings + 1);
  const auto put = [this](int row, const ErrorRecord& record, const QString& kind) {
    ErrorSheet->SetCells(0, row, QString::number(row));
    ErrorSheet->SetCells(1, row, record.Place);
    ErrorSheet->SetCells(2, row, record.Value);
    ErrorSheet->SetCells(3, row, kind + record.Message);
  };
  for (int i = 0; i < errors; ++i) put(i + 1, GetError(i), u"[エラー]"_s);
  for (int j = 0; j < warnings; ++j) put(errors + j + 1, GetWarning(j), u"[警告]"_s);
}

void TCheckDialog::FormClose() {
  if (CheckDialog == this) CheckDialog = nullptr;
  deleteLater();
}

void TCheckDialog::mmExitClick() { close(); }

void TCheckDialog::mmCopyClick() { QGuiApplication::clipboard()->setText(CheckSheetClipboardText(*ErrorSheet)); }

void TCheckDialog::mmSaveAsClick() {
  if (!SaveCsvDialog.Execute()) return;
  const QString path = SaveCsvDialog.FileName;
  QString reason;
  // The file on the second line, after the system's reason.
  if (!ZrWriteWholeFile(path, CheckSheetCsvBytes(*ErrorSheet), &reason))
    ShowPlatformMessage(u"ファイルに保存できませんでした。\r\n"_s + reason + u": "_s + path, QString(),
                        TZrMsgButtons::Ok, TZrMsgIcon::Error);
}

void TCheckDialog::ErrorSheetGetCellColor(QObject* sender, int row, int, QBrush& brush, TGridCellFont&) {
  SetStripeBrushColor(sender, row, brush, kStripeFirst, kStripeSecond);
}

void TCheckDialog::OwnerFinished() {
  // The modal window that owned the list has ended: the list stays, with the main form.
  setParent(MainFormOfApplication(), windowFlags());
  show();
}

void ShowCheckDialog() {
  // While a modal window runs (the delivery dialog), the list belongs to it: a window of another
  // owner would stand behind it and take no input.
  QWidget* modal = QApplication::activeModalWidget();
  QWidget* owner = modal ? modal : MainFormOfApplication();
  if (!CheckDialog) {
    CheckDialog = new TCheckDialog(owner);
  } else if (CheckDialog->parentWidget() != owner) {
    CheckDialog->setParent(owner, CheckDialog->windowFlags());
  }
  if (auto* dialog = qobject_cast<QDialog*>(modal))
    QObject::connect(dialog, &QDialog::finished, CheckDialog.data(), &TCheckDialog::OwnerFinished,
                     Qt::UniqueConnection);
  CheckDialog->FillCheckResults();
  CheckDialog->show();
  CheckDialog->raise();
  CheckDialog->activateWindow();
}
