#include "DensityConsistencyTextDlg.h"

#include "Boringcombolist.h"
#include "Modaldlgutil.h"
#include "ZrAdvStringGrid.h"
#include "ZrMessage.h"
#include "Zrerror.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

const TZrStringListPtr DensityItems = std::make_shared<QStringList>();
const TZrStringListPtr ConsistencyItems = std::make_shared<QStringList>();
const TZrStringListPtr DensityTexts = std::make_shared<QStringList>();
const TZrStringListPtr ConsistencyTexts = std::make_shared<QStringList>();

std::function<void(TDensityconsistencyTextDialog&)> TDensityconsistencyTextDialog::ModalHook;

namespace {

constexpr int kGradeCount = 6;
constexpr int kShownGrades = 5;  // the sixth, the catch-all, is never shown
constexpr int kTextCol = 1;

const QString kDensityFile = u"DirIvazav\\density.dat"_s;
const QString kConsistencyFile = u"DirIvazav\\consistency.dat"_s;

void Fill(const TZrStringListPtr& list, std::initializer_list<const char16_t*> entries) {
  if (!list) return;
  list->clear();
  for (const char16_t* entry : entries) list->append(QString::fromUtf16(entry));
}

// The file's lines when it holds exactly six, else the built-in texts.
void LoadTexts(const QString& file, const TZrStringListPtr& list,
               std::initializer_list<const char16_t*> defaults) {
  if (!list) return;
  QStringList read;
  if (LoadComboListFile(file, read) && read.size() == kGradeCount) {
    *list = read;
    return;
  }
  Fill(list, defaults);
}

}  // namespace

void SetDensityItems(const TZrStringListPtr& list) {
  Fill(list, {u"非常に緩い", u"緩い", u"中ぐらい", u"密な", u"非常に密な", u"その他"});
}

void SetConsistencyItems(int targetVersion, const TZrStringListPtr& list) {
  if (targetVersion > 399)
    Fill(list, {u"非常に軟らかい", u"軟らかい", u"締まった", u"硬い", u"非常に硬い", u"その他"});
  else
    Fill(list, {u"軟らかい", u"中位", u"硬い", u"非常に硬い", u"固結した", u"その他"});
}

void LoadDensityTexts(const TZrStringListPtr& list) {
  LoadTexts(kDensityFile, list,
            {u"N値 0～4", u"N値 4～10", u"N値 10～30", u"N値 30～50", u"N値 50以上", u"-"});
}

void LoadConsistencyTexts(const TZrStringListPtr& list) {
  LoadTexts(kConsistencyFile, list,
            {u"親指を25mm以上押し込める", u"親指を25mm位押し込める", u"親指を6mm位押し込める",
             u"親指を押し込めないが、親指の爪はたやすく入る", u"親指の爪も入らない", u"-"});
}

bool SaveDensityConsistencyTexts() {
  const int firstError = GetErrorCount();
  // Both files are written; a failed first write does not cost the second list its edits.
  const bool density = SaveComboListFile(kDensityFile, *DensityTexts);
  const bool consistency = SaveComboListFile(kConsistencyFile, *ConsistencyTexts);
  if (density && consistency) return true;
  QStringList lines{u"目安の設定を保存できませんでした"_s};
  for (int i = firstError; i < GetErrorCount(); ++i) {
    const ErrorRecord& record = GetError(i);
    QString line = record.Message;
    if (!record.Place.isEmpty()) line += u' ' + record.Place;
    if (!record.Value.isEmpty()) line += u' ' + record.Value;
    lines.append(line);
  }
  ShowPlatformMessage(lines.join(u'\n'), QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
  return false;
}

TDensityconsistencyTextDialog::TDensityconsistencyTextDialog(QWidget* owner) : QDialog(owner) {
  setWindowTitle(u"目安の設定"_s);
  setFont(ModalDialogFont());
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(8, 8, 8, 8);
  SheetTab = new QTabBar(this);
  SheetTab->setObjectName(u"SheetTab"_s);
  SheetTab->addTab(u"相対密度"_s);
  SheetTab->addTab(u"相対稠度"_s);
  SheetTab->setDrawBase(true);
  outer->addWidget(SheetTab);

  Sheet = new TAdvStringGrid(this);
  Sheet->setObjectName(u"Sheet"_s);
  Sheet->SetColCount(2);
  Sheet->SetRowCount(kShownGrades + 1);
  Sheet->SetFixedRows(1);
  Sheet->SetFixedCols(1);
  Sheet->SetDefaultRowHeight(22);
  Sheet->SetColWidth(0, 105);
  Sheet->SetColWidth(kTextCol, 275);
  Sheet->Sizing.Cols = true;
  Sheet->Navigation.AlwaysEdit = true;
  Sheet->setWordWrap(false);
  Sheet->SetCells(0, 0, u"記事"_s);
  Sheet->SetCells(kTextCol, 0, u"備考"_s);
  Sheet->OnIsFixedCell = [](QObject*, int, int col, bool& isFixed) {
    if (col == 0) isFixed = true;
  };
  Sheet->OnCellValidate = [this](QObject*, int col, int row, QString& value, bool& valid) {
    SheetCellValidate(col, row, value, valid);
  };
  Sheet->setFixedSize(105 + 275 + 4, 22 * (kShownGrades + 1) + 4);
  outer->addWidget(Sheet);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  OkButton = new QPushButton(u"設定"_s, this);
  OkButton->setObjectName(u"OkButton"_s);
  CancelButton = new QPushButton(u"キャンセル"_s, this);
  CancelButton->setObjectName(u"CancelButton"_s);
  buttons->addWidget(OkButton);
  buttons->addWidget(CancelButton);
  outer->addLayout(buttons);
  connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

  connect(SheetTab, &QTabBar::currentChanged, this, [this](int) {
    SheetTabChanging();
    FShownTab = SheetTab->currentIndex();
    SheetTabChange();
  });
  outer->setSizeConstraint(QLayout::SetFixedSize);
}

TDensityconsistencyTextDialog::~TDensityconsistencyTextDialog() {
  Sheet->OnCellValidate = {};
  Sheet->OnIsFixedCell = {};
}

QStringList& TDensityconsistencyTextDialog::ShownTexts() const {
  return FShownTab == 0 ? *DensityTexts : *ConsistencyTexts;
}

void TDensityconsistencyTextDialog::SheetTabChange() {
  const QStringList& items = FShownTab == 0 ? *DensityItems : *ConsistencyItems;
  const QStringList& texts = ShownTexts();
  for (int i = 0; i < kShownGrades; ++i) {
    Sheet->SetCells(0, i + 1, items.value(i));
    Sheet->SetCells(kTextCol, i + 1, texts.value(i));
  }
}

void TDensityconsistencyTextDialog::SheetCellValidate(int col, int row, QString& value, bool& valid) {
  valid = true;
  QStringList& texts = ShownTexts();
  const int index = row - 1;
  if (col == kTextCol && index >= 0 && index < texts.size()) texts[index] = value.trimmed();
}

void TDensityconsistencyTextDialog::StoreCurrentCell() {
  // The open editor's text reaches the cell (and the list, through the validation) first.
  Sheet->HideInplaceEdit();
  QStringList& texts = ShownTexts();
  const int index = Sheet->Row() - 1;
  if (Sheet->Col() == kTextCol && index >= 0 && index < texts.size())
    texts[index] = Sheet->Cells(kTextCol, Sheet->Row()).trimmed();
}

void TDensityconsistencyTextDialog::SheetTabChanging() { StoreCurrentCell(); }

void TDensityconsistencyTextDialog::done(int result) {
  StoreCurrentCell();
  QDialog::done(result);
}

bool EditDensityConsistencyTexts(QWidget* owner, int targetVersion) {
  TDensityconsistencyTextDialog dialog(owner);
  SetDensityItems(DensityItems);
  SetConsistencyItems(targetVersion, ConsistencyItems);
  LoadDensityTexts(DensityTexts);
  LoadConsistencyTexts(ConsistencyTexts);
  dialog.SheetTab->setCurrentIndex(0);
  dialog.SheetTabChange();
  dialog.Sheet->SetColRow(kTextCol, 1);
  if (!RunModalDialog(dialog, TDensityconsistencyTextDialog::ModalHook)) return false;
  return SaveDensityConsistencyTexts();
}
