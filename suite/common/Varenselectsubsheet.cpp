#include "Varenselectsubsheet.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>

#include <chrono>

#include "Boringcombolist.h"
#include "Varenbasiclogsetting.h"
#include "Varendatacheck.h"
#include "ZrAdvStringGrid.h"
#include "ZrMessage.h"

namespace {

// The soil-name table's built-in cells, rows 0 to 10 of columns 0 to 5. nullptr leaves a
// cell empty; u" " is a cell holding one blank.
const char16_t* const kSoilNameCells[11][6] = {
    {nullptr, u"混じり", u"質", u"土質", u"その他", nullptr},
    {u"0", u"-", u"-", nullptr, u"900 表土", u"910 硬岩"},
    {u"1", u"玉石混じり", nullptr, u"砂礫", u"901 盛土", u"911 中硬岩"},
    {u"2", u"礫混じり", u"礫質", u"礫", u"902 埋土", u"912 軟岩"},
    {u"3", u"砂混じり", u"砂質", u"砂", u"903 廃棄物", u"913 玉石"},
    {u"4", u"シルト混じり", u"シルト質", u"シルト", u"904 軽石", u"914 高有機質土"},
    {u"5", u"粘土混じり", u"粘土質", u"粘土", u"905 シラス", u"915 黒ボク"},
    {u"6", u"有機物混じり", u"有機質", u"有機質土", u"906 火山灰", u"916 泥炭"},
    {u"7", u"火山灰混じり", u"火山灰質", u"粗砂", u"907 ローム", u" "},
    {u"8", u"貝殻混じり", nullptr, u"中砂", u"908 スコリア", u" "},
    {u"9", nullptr, nullptr, u"細砂", u"909 まさ土", u"999 その他"},
};
const int kSoilNameWidths[6] = {30, 80, 65, 70, 100, 120};
constexpr int kUserColumnWidth = 120;

// The fixed names of the codes 900 to 916.
const char16_t* const kOtherSoilNames[17] = {
    u"表土", u"盛土", u"埋土", u"廃棄物", u"軽石", u"シラス", u"火山灰", u"ローム", u"スコリア",
    u"まさ土", u"硬岩", u"中硬岩", u"軟岩", u"玉石", u"高有機質土", u"黒ボク", u"泥炭"};

// Writes are ignored this soon after the last one (a double click writes once).
constexpr std::uint32_t kWriteGuardMs = 201;

// Blanks and control characters off both ends.
QString TrimBlanks(const QString& text) {
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && text[first].unicode() <= 0x20) ++first;
  while (last > first && text[last - 1].unicode() <= 0x20) --last;
  return text.mid(first, last - first);
}

std::uint32_t SystemTickCount() {
  using namespace std::chrono;
  return static_cast<std::uint32_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// The path of a list file in the data folder; empty without a setting store.
QString DataFilePath(const QString& name) {
  TVarenBasicLogSetting* setting = TVarenBasicLogSetting::Instance();
  if (!setting) return QString();
  return QDir(setting->GetDataFolder()).filePath(name);
}

// The first `limit` entries of the list file in the data folder (only an existing file is
// read: the loader copies nothing from the default data folder then).
bool LoadUserListFile(const QString& name, int limit, QStringList& list) {
  const QString path = DataFilePath(name);
  if (path.isEmpty() || !QFileInfo(path).isFile()) return false;
  QStringList read;
  if (!LoadComboListFile(name, read)) return false;
  if (read.size() > limit) read = read.mid(0, limit);
  list = read;
  return true;
}

bool IsDigit(QChar ch) { return ch >= u'0' && ch <= u'9'; }

}  // namespace

TVarenSelectSubSheet::TVarenSelectSubSheet() : TickCount(SystemTickCount) {}

void TVarenSelectSubSheet::SetTickCount(std::function<std::uint32_t()> tick) {
  TickCount = tick ? std::move(tick) : std::function<std::uint32_t()>(SystemTickCount);
}

bool TVarenSelectSubSheet::Setup(TAdvStringGrid* mainGrid, TAdvStringGrid* tableGrid) {
  MainGrid = mainGrid;
  TableGrid = tableGrid;
  MixRow = -1;
  QualityRow = -1;
  LastWriteTick = 0;
  LoadSoilList();
  return LoadColorList();
}

bool TVarenSelectSubSheet::LoadSoilList() {
  return LoadUserListFile(QString::fromUtf16(kSoilListFile), kMaxSoilEntries, SoilList);
}

bool TVarenSelectSubSheet::LoadColorList() {
  if (QFileInfo(DataFilePath(QString::fromUtf16(kColorListFile))).isFile())
    return LoadUserListFile(QString::fromUtf16(kColorListFile), kMaxColorEntries, ColorList);
  QStringList read;
  if (!LoadComboListFile(QString::fromUtf16(kDefaultColorFile), read)) return false;
  ColorList = read.mid(0, kMaxColorEntries);
  return true;
}

void TVarenSelectSubSheet::GetSoilList(QStringList* list) const {
  if (list) *list = SoilList;
}
void TVarenSelectSubSheet::GetColorList(QStringList* list) const {
  if (list) *list = ColorList;
}
void TVarenSelectSubSheet::SetSoilList(const QStringList* list) {
  if (list) SoilList = *list;
}
void TVarenSelectSubSheet::SetColorList(const QStringList* list) {
  if (list) ColorList = *list;
}

bool TVarenSelectSubSheet::SaveSoilList() {
  return SaveComboListFile(QString::fromUtf16(kSoilListFile), SoilList);
}

bool TVarenSelectSubSheet::SaveColorList() {
  const QString path = DataFilePath(QString::fromUtf16(kColorListFile));
  if (!path.isEmpty() && !QFileInfo::exists(path)) {
    QStringList standard;
    if (LoadComboListFile(QString::fromUtf16(kDefaultColorFile), standard) && standard == ColorList)
      return true;
  }
  return SaveComboListFile(QString::fromUtf16(kColorListFile), ColorList);
}

bool LoadDefaultColorList(QStringList* list) {
  if (!list) return false;
  return LoadComboListFile(QString::fromUtf16(TVarenSelectSubSheet::kDefaultColorFile), *list);
}

void TVarenSelectSubSheet::FillColorDropDown(QStringList* list) const {
  if (!list) {
    ShowPlatformMessage(QStringLiteral(u"色調ドロップダウンリストを初期化できませんでした"));
    return;
  }
  *list = ColorList.mid(0, 10);
}

// ---- the tables ----

void TVarenSelectSubSheet::EmptyTable(int cols, int rows, int fixedCols, int fixedRows) {
  TableGrid->SplitAllCells();
  for (int r = 0; r < TableGrid->RowCount(); ++r)
    for (int c = 0; c < TableGrid->ColCount(); ++c) TableGrid->SetCells(c, r, QString());
  // Fixed counts first where they shrink, so that the counts may go down to them.
  TableGrid->SetFixedRows(std::min(fixedRows, TableGrid->FixedRows()));
  TableGrid->SetFixedCols(std::min(fixedCols, TableGrid->FixedCols()));
  TableGrid->SetRowCount(rows);
  TableGrid->SetColCount(cols);
  TableGrid->SetFixedRows(fixedRows);
  TableGrid->SetFixedCols(fixedCols);
}

void TVarenSelectSubSheet::RepaintTable() const {
  if (TableGrid) TableGrid->viewport()->update();
}

void TVarenSelectSubSheet::ClearTable() {
  if (!TableGrid) return;
  EmptyTable(2, 2, TableGrid->FixedCols(), TableGrid->FixedRows());
  TableGrid->setEnabled(false);
}

void TVarenSelectSubSheet::ShowSoilNameTable() {
  TableKind = kSoilNameTable;
  MixRow = -1;
  QualityRow = -1;
  if (!TableGrid) return;
  const int userCols = SoilList.isEmpty() ? 0 : (SoilList.size() - 1) / 10 + 1;
  EmptyTable(6 + userCols, 11, 1, 1);
  TableGrid->setEnabled(true);
  TableGrid->SetRowSelectReadOnly(false);
  TableGrid->SetColRow(1, 1);
  for (int c = 0; c < 6; ++c) TableGrid->SetColWidth(c, kSoilNameWidths[c]);
  for (int c = 6; c < TableGrid->ColCount(); ++c) TableGrid->SetColWidth(c, kUserColumnWidth);
  const int clientHeight = TableGrid->verticalHeader()->defaultSectionSize() * TableGrid->RowCount();
  TableGrid->resize(TableGrid->width(), clientHeight + 2 * TableGrid->frameWidth());

  for (int r = 0; r < 11; ++r)
    for (int c = 0; c < 6; ++c)
      if (kSoilNameCells[r][c]) TableGrid->SetCells(c, r, QString::fromUtf16(kSoilNameCells[r][c]));
  for (int k = 0; k < userCols; ++k) {
    for (int r = 0; r < 10; ++r) {
      const qsizetype i = 10 * k + r;
      const QString entry = i < SoilList.size() ? TrimBlanks(SoilList[i]) : QString();
      TableGrid->SetCells(6 + k, 1 + r,
                          entry.isEmpty() ? QStringLiteral(" ") : QString::number(920 + i) + u' ' + entry);
    }
  }
}

void TVarenSelectSubSheet::ShowColorTable() {
  TableKind = kColorTable;
  if (!TableGrid) return;
  EmptyTable(10, 10, 0, 0);
  TableGrid->setEnabled(true);
  TableGrid->SetRowSelectReadOnly(false);
  TableGrid->SetColRow(0, 0);
  TableGrid->horizontalHeader()->setDefaultSectionSize(60);
  for (int c = 0; c < 10; ++c) TableGrid->SetColWidth(c, 60);
  const qsizetype count = std::min<qsizetype>(ColorList.size(), kMaxColorEntries);
  for (qsizetype i = 0; i < count; ++i)
    TableGrid->SetCells(static_cast<int>(i % 10), static_cast<int>(i / 10),
                        QString::number(i + 1) + u':' + ColorList[i]);
}

void TVarenSelectSubSheet::ShowCodeTable(const QString& title, const QStringList& codes,
                                         const QStringList& notes, int codeWidth, int noteWidth,
                                         bool lastRowIs9, int kind) {
  TableKind = kind;
  if (!TableGrid) return;
  if (codes.isEmpty()) {
    EmptyTable(2, 2, TableGrid->FixedCols(), TableGrid->FixedRows());
    TableGrid->setEnabled(false);
    TableGrid->SetColWidth(1, 300);
    TableGrid->SetCells(1, 1, QStringLiteral(u"テーブルが設定されていません"));
    return;
  }
  EmptyTable(3, static_cast<int>(codes.size()) + 1, 1, 1);
  TableGrid->setEnabled(true);
  TableGrid->SetRowSelectReadOnly(true);
  TableGrid->SetColRow(1, 1);
  TableGrid->SetColWidth(0, 30);
  TableGrid->SetColWidth(1, codeWidth);
  TableGrid->SetColWidth(2, noteWidth);
  TableGrid->SetCells(0, 0, QStringLiteral("No."));
  TableGrid->SetCells(1, 0, title);
  TableGrid->SetCells(2, 0, QStringLiteral(u"備考"));
  const int rows = static_cast<int>(codes.size());
  for (int i = 1; i <= rows; ++i) {
    const int number = lastRowIs9 && i == rows ? 9 : i;
    TableGrid->SetCells(0, i, QString::number(number));
    TableGrid->SetCells(1, i, codes[i - 1]);
    if (i - 1 < notes.size()) TableGrid->SetCells(2, i, notes[i - 1]);
  }
}

// ---- clicks ----

bool TVarenSelectSubSheet::WriteToMainGrid(const QString& text) {
  const std::uint32_t now = TickCount();
  if (static_cast<std::uint32_t>(now - LastWriteTick) < kWriteGuardMs) return false;
  if (!MainGrid) return false;
  MainGrid->SetCells(MainGrid->Col(), MainGrid->Row(), text);
  if (OnCellWritten) OnCellWritten(MainGrid->Col(), MainGrid->Row());
  MainGrid->setFocus();
  LastWriteTick = now;
  // Handled before sendEvent returns, as the user's own Enter key.
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(MainGrid, &enter);
  return true;
}

bool TVarenSelectSubSheet::SoilNameCellClicked(int col, int row) {
  if (!TableGrid) return false;
  const QString text = TableGrid->Cells(col, row);
  if (text.isEmpty()) return false;
  if (col == 1) {
    MixRow = row;
    RepaintTable();
    return false;
  }
  if (col == 2) {
    QualityRow = row;
    RepaintTable();
    return false;
  }
  QString name;
  if (col == 3) {
    if (MixRow >= 2) name += TableGrid->Cells(1, MixRow);
    if (QualityRow >= 2) name += TableGrid->Cells(2, QualityRow);
    name += text;
  } else {
    // The three-digit code and its blank go; a cell of one blank writes an empty text.
    name = text.mid(4);
  }
  // A write skipped by the double-click guard still ends the composition.
  WriteToMainGrid(name);
  MixRow = -1;
  QualityRow = -1;
  RepaintTable();
  if (MainGrid) MainGrid->viewport()->update();
  return true;
}

bool TVarenSelectSubSheet::ColorCellClicked(int col, int row) {
  const qsizetype index = col + static_cast<qsizetype>(row) * 10;
  if (index < 0 || index >= ColorList.size()) return false;
  return WriteToMainGrid(ColorList[index]);
}

bool TVarenSelectSubSheet::CodeRowClicked(int row, const QStringList& codes) {
  if (!TableGrid) return false;
  const int index = row - TableGrid->FixedRows();
  return WriteToMainGrid(index >= 0 && index < codes.size() ? codes[index] : QString());
}

void TVarenSelectSubSheet::GetTableCellColor(int col, int row, QBrush& brush) const {
  if (TableKind != kSoilNameTable) return;
  if ((col == 1 && row == MixRow) || (col == 2 && row == QualityRow)) brush = QBrush(QColor(0, 255, 255));
}

// ---- typed codes ----

QString TVarenSelectSubSheet::CodeToSoilName(const QString& code, bool& fill) const {
  if (code.isEmpty() || !IsDigit(code[0])) return code;
  if (code.size() != 3 || !IsDigit(code[1]) || !IsDigit(code[2])) return QString();
  const int d1 = code[0].unicode() - u'0';
  if (d1 <= 8) {
    // As the reference grid shows the soil-name table now.
    QString name;
    for (int c = 1; c <= 3; ++c) {
      const int d = code[c - 1].unicode() - u'0';
      const QString cell = TableGrid ? TableGrid->Cells(c, d + 1) : QString();
      if (cell.isEmpty()) return QString();
      if (cell != u"-") name += cell;
    }
    return name;
  }
  const int value = TextToIntDef(code, -1, false);
  if (value >= 900 && value <= 916) {
    if (value <= 902) fill = true;
    return QString::fromUtf16(kOtherSoilNames[value - 900]);
  }
  if (value == 999) return QStringLiteral(u"その他");
  if (value >= 920 && value - 920 < SoilList.size()) return SoilList[value - 920];
  return QString();
}
