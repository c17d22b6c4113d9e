#include "Labotestsettingdlg.h"

#include "Modaldlgutil.h"
#include "Sheeteditactions.h"
#include "Varenadvstringgridhelper.h"
#include "ZrAdvStringGrid.h"
#include "ZrFileDialogs.h"
#include "ZrImeMode.h"
#include "ZrMessage.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::Literals::StringLiterals;

std::function<void(TLaboTestSettingDialog&)> TLaboTestSettingDialog::ModalHook;

namespace {
constexpr int kColSheet = 1;
constexpr int kColGraph = 2;
constexpr int kColName = 3;

// The text without the blanks and control characters (code units up to U+0020) at either end.
QString TrimBlanks(const QString& text) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && text[begin].unicode() <= 0x20) ++begin;
  while (end > begin && text[end - 1].unicode() <= 0x20) --end;
  return text.mid(begin, end - begin);
}

QString& AbbreviationOf(TLaboTestDefinition& definition, int col) {
  return col == kColSheet ? definition.ShortSheet : definition.ShortGraph;
}
}  // namespace

TLaboTestSettingDialog::TLaboTestSettingDialog(QWidget* owner)
    : QDialog(owner, Qt::Tool),
      OpenLtsDialog(std::make_unique<TOpenDialog>(this)),
      SaveLtsDialog(std::make_unique<TSaveDialog>(this)) {
  setObjectName(u"LaboTestSettingDialog"_s);
  setWindowTitle(u"室内試験略号と並べの設定"_s);
  setFont(ModalDialogFont());
  setSizeGripEnabled(true);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);

  LaboTestMenu = new QMenuBar(this);
  LaboTestMenu->setObjectName(u"LaboTestMenu"_s);
  LaboTestMenu->setNativeMenuBar(false);
  QMenu* fileMenu = LaboTestMenu->addMenu(u"ファイル(&F)"_s);
  fileMenu->setObjectName(u"mFile"_s);
  mfLoad = fileMenu->addAction(u"読み込み(&L)"_s);
  mfSaveAs = fileMenu->addAction(u"名前をつけて保存(&S)"_s);
  fileMenu->addSeparator();
  mfLoadDefault = fileMenu->addAction(u"標準リストを読み込み(&D)"_s);
  fileMenu->addSeparator();
  mfCancel = fileMenu->addAction(u"キャンセルして閉じる(&C)"_s);
  mfLoad->setObjectName(u"mfLoad"_s);
  mfSaveAs->setObjectName(u"mfSaveAs"_s);
  mfLoadDefault->setObjectName(u"mfLoadDefault"_s);
  mfCancel->setObjectName(u"mfCancel"_s);
  outer->setMenuBar(LaboTestMenu);

  auto* body = new QHBoxLayout;
  body->setContentsMargins(0, 0, 0, 0);
  body->setSpacing(0);
  outer->addLayout(body, 1);

  CommandPanel = new QWidget(this);
  CommandPanel->setObjectName(u"CommandPanel"_s);
  CommandPanel->setFixedWidth(105);
  auto* commands = new QVBoxLayout(CommandPanel);
  commands->setContentsMargins(6, 6, 6, 6);
  const auto button = [this](const QString& name, const QString& caption) {
    auto* b = new QPushButton(caption, CommandPanel);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
  };
  const auto arrow = [this](const QString& name, QStyle::StandardPixmap picture) {
    auto* b = new QToolButton(CommandPanel);
    b->setObjectName(name);
    b->setIcon(style()->standardIcon(picture));
    b->setMinimumSize(40, 26);
    return b;
  };
  ApplyButton = button(u"ApplyButton"_s, u"設定"_s);
  CancelButton = button(u"CancelButton"_s, u"キャンセル"_s);
  UpButton = arrow(u"UpButton"_s, QStyle::SP_ArrowUp);
  DownButton = arrow(u"DownButton"_s, QStyle::SP_ArrowDown);
  AddTestButton = button(u"AddTestButton"_s, u"試験名追加"_s);
  DeleteTestButton = button(u"DeleteTestButton"_s, u"試験名削除"_s);
  commands->addWidget(ApplyButton);
  commands->addWidget(CancelButton);
  commands->addSpacing(16);
  auto* arrows = new QHBoxLayout;
  arrows->addWidget(UpButton);
  arrows->addWidget(DownButton);
  commands->addLayout(arrows);
  commands->addSpacing(16);
  commands->addWidget(AddTestButton);
  commands->addWidget(DeleteTestButton);
  commands->addStretch(1);
  body->addWidget(CommandPanel);

  LaboTestSheet = new TAdvStringGrid(this);
  LaboTestSheet->setObjectName(u"LaboTestSheet"_s);
  LaboTestSheet->SetColCount(4);
  LaboTestSheet->SetFixedRows(1);
  LaboTestSheet->SetFixedCols(1);
  LaboTestSheet->SetRowCount(2);
  const int widths[] = {20, 64, 64, 408};
  const QString headers[] = {QString(), u"一覧表名"_s, u"計算図名"_s, u"試験名"_s};
  for (int c = 0; c < 4; ++c) {
    LaboTestSheet->SetColWidth(c, widths[c]);
    LaboTestSheet->SetCells(c, 0, headers[c]);
  }
  LaboTestSheet->Sizing.Cols = true;
  LaboTestSheet->MouseActions.DirectEdit = true;
  body->addWidget(LaboTestSheet, 1);

  TVarenAdvStringGridCommon& common = GridCommon;
  LaboTestSheet->OnIsFixedCell = [this](QObject*, int r, int c, bool& f) { LaboTestSheetIsFixedCell(r, c, f); };
  LaboTestSheet->OnEnter = [this](QObject* s) { LaboTestSheetEnter(s); };
  LaboTestSheet->OnExit = [&common](QObject* s) { common.GridExit(s); };
  LaboTestSheet->OnGetAlignment = [&common](QObject* s, int r, int c, TAlignment& h, TVAlignment& v) {
    common.GetAlignment(s, r, c, h, v);
  };
  LaboTestSheet->OnKeyDown = [&common](QObject* s, int& key, Qt::KeyboardModifiers shift) {
    common.KeyDown(s, key, shift);
  };
  LaboTestSheet->OnMouseDown = [&common](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
    common.MouseDown(s, b, m, x, y);
  };
  LaboTestSheet->OnMouseMove = [&common](QObject* s, Qt::KeyboardModifiers m, int x, int y) {
    common.MouseMove(s, m, x, y);
  };
  LaboTestSheet->OnMouseUp = [&common](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
    common.MouseUp(s, b, m, x, y);
  };
  LaboTestSheet->OnSelectCell = [&common](QObject* s, int c, int r, bool& canSelect) {
    common.SelectCell(s, c, r);
    canSelect = true;
  };
  LaboTestSheet->OnCellValidate = [this](QObject*, int c, int r, QString& value, bool& valid) {
    LaboTestSheetCellValidate(c, r, value, valid);
  };
  LaboTestSheet->OnGetEditorType = [](QObject*, int, int, TEditorType& editor) { editor = edNormal; };

  // The edit actions with their captions, shortcuts and hints; redo has no key here.
  FActions = new TSheetEditActions(this, GridCommon);
  BedAccumulateEditDelete = FActions->RockSoilEditDelete;
  BedAccumulateEditCut = FActions->RockSoilEditCut;
  BedAccumulateEditCopy = FActions->RockSoilEditCopy;
  BedAccumulateEditPaste = FActions->RockSoilEditPaste;
  BedAccumulateEditUndo = FActions->RockSoilEditUndo;
  BedAccumulateEditRedo = FActions->RockSoilEditRedo;
  FActions->NameActions(u"BedAccumulateEdit"_s);
  BedAccumulateEditRedo->setShortcuts({});
  // The row commands belong to the table editors; this dialog has none.
  for (QAction* rowAction : {FActions->RockSoilEditInsertRow, FActions->RockSoilEditDeleteRow}) {
    removeAction(rowAction);
    rowAction->setEnabled(false);
  }
  // Delete, cut and paste carry the grid's cells into the definitions afterwards.
  for (QAction* action : {BedAccumulateEditDelete, BedAccumulateEditCut, BedAccumulateEditPaste})
    disconnect(action, &QAction::triggered, FActions, nullptr);
  connect(BedAccumulateEditDelete, &QAction::triggered, this, [this] { BedAccumulateEditDeleteExecute(); });
  connect(BedAccumulateEditCut, &QAction::triggered, this, [this] { BedAccumulateEditCutExecute(); });
  connect(BedAccumulateEditPaste, &QAction::triggered, this, [this] { BedAccumulateEditPasteExecute(); });

  OpenLtsDialog->DefaultExt = u"lts"_s;
  OpenLtsDialog->Filter = u"室内試験リスト(*.lts)|*.lts"_s;
  SaveLtsDialog->DefaultExt = u"lts"_s;
  SaveLtsDialog->Filter = u"室内試験リスト(*.lts)|*.lts"_s;

  connect(ApplyButton, &QPushButton::clicked, this, [this] { ApplyButtonClick(); });
  connect(CancelButton, &QPushButton::clicked, this, [this] { reject(); });
  connect(UpButton, &QToolButton::clicked, this, [this] { UpButtonClick(); });
  connect(DownButton, &QToolButton::clicked, this, [this] { DownButtonClick(); });
  connect(AddTestButton, &QPushButton::clicked, this, [this] { AddTestButtonClick(); });
  connect(DeleteTestButton, &QPushButton::clicked, this, [this] { DeleteTestButtonClick(); });
  connect(mfLoad, &QAction::triggered, this, [this] { mfLoadClick(); });
  connect(mfSaveAs, &QAction::triggered, this, [this] { mfSaveAsClick(); });
  connect(mfLoadDefault, &QAction::triggered, this, [this] { mfLoadDefaultClick(); });
  connect(mfCancel, &QAction::triggered, this, [this] { mfCancelClick(); });

  resize(678, 473 + LaboTestMenu->sizeHint().height());
  UndoSet.Record(LaboTestSheet);
}

// The grid calls into neither the editing state nor the dialog once the dialog goes.
TLaboTestSettingDialog::~TLaboTestSettingDialog() {
  LaboTestSheet->OnEnter = {};
  LaboTestSheet->OnExit = {};
  LaboTestSheet->OnSelectCell = {};
  LaboTestSheet->OnIsFixedCell = {};
  LaboTestSheet->OnCellValidate = {};
  LaboTestSheet->OnMouseMove = {};
}

void TLaboTestSettingDialog::WriteRow(int index) {
  const TLaboTestDefinition& entry = Definitions.Definitions[static_cast<std::size_t>(index)];
  const int row = LaboTestSheet->FixedRows() + index;
  LaboTestSheet->SetCells(kColSheet, row, entry.ShortSheet);
  LaboTestSheet->SetCells(kColGraph, row, entry.ShortGraph);
  LaboTestSheet->SetCells(kColName, row, entry.FullName);
}

void TLaboTestSettingDialog::ShowDefinitions() {
  LaboTestSheet->CancelInplaceEdit();
  const int count = static_cast<int>(Definitions.Definitions.size());
  LaboTestSheet->SetRowCount(LaboTestSheet->FixedRows() + std::max(count, 1));
  if (count == 0) {
    ClearLastRow(LaboTestSheet);
    return;
  }
  for (int i = 0; i < count; ++i) WriteRow(i);
}

int TLaboTestSettingDialog::CurrentEntry() const {
  const int index = LaboTestSheet->Row() - LaboTestSheet->FixedRows();
  return index >= 0 && index < static_cast<int>(Definitions.Definitions.size()) ? index : -1;
}

void TLaboTestSettingDialog::ApplyButtonClick() { accept(); }

void TLaboTestSettingDialog::mfCancelClick() { reject(); }

void TLaboTestSettingDialog::LaboTestSheetIsFixedCell(int, int col, bool& isFixed) const {
  isFixed = col != kColSheet && col != kColGraph;
}

void TLaboTestSettingDialog::LaboTestSheetEnter(QObject* sender) {
  ZrSetFocusImeMode(TZrImeMode::Open);
  GridCommon.GridEnter(sender);
}

bool TLaboTestSettingDialog::TakeAbbreviation(int col, int index, const QString& text) {
  TLaboTestDefinitions& list = Definitions.Definitions;
  for (std::size_t j = 0; j < list.size(); ++j) {
    if (static_cast<int>(j) == index || AbbreviationOf(list[j], col) != text) continue;
    ShowPlatformMessage(u"'"_s + text + u"'はすでに使われています"_s, QString(), TZrMsgButtons::Ok,
                        TZrMsgIcon::Warning);
    return false;
  }
  if (index >= 0 && index < static_cast<int>(list.size()))
    AbbreviationOf(list[static_cast<std::size_t>(index)], col) = text;
  return true;
}

void TLaboTestSettingDialog::LaboTestSheetCellValidate(int col, int row, QString& value, bool& valid) {
  value = TrimBlanks(value);
  valid = true;
  if (col != kColSheet && col != kColGraph) return;
  const int index = row - LaboTestSheet->FixedRows();
  if (index < 0 || index >= static_cast<int>(Definitions.Definitions.size())) {
    // The empty row of an empty list holds no entry to write into.
    value = GridCommon.CellText;
    valid = false;
    return;
  }
  if (!TakeAbbreviation(col, index, value)) {
    value = GridCommon.CellText;
    valid = false;
  }
}

void TLaboTestSettingDialog::TakeGridCells() {
  const int first = LaboTestSheet->FixedRows();
  const int count = static_cast<int>(Definitions.Definitions.size());
  for (int row = first; row < LaboTestSheet->RowCount(); ++row) {
    const int index = row - first;
    if (index >= count) {
      LaboTestSheet->ClearNormalRows(row, 1);
      continue;
    }
    for (int col : {kColSheet, kColGraph}) {
      const QString text = TrimBlanks(LaboTestSheet->Cells(col, row));
      const QString old = AbbreviationOf(Definitions.Definitions[static_cast<std::size_t>(index)], col);
      if (text != old && !TakeAbbreviation(col, index, text)) {
        LaboTestSheet->SetCells(col, row, old);
        continue;
      }
      LaboTestSheet->SetCells(col, row, text);
    }
    // The test names are not edited in the grid.
    LaboTestSheet->SetCells(kColName, row, Definitions.Definitions[static_cast<std::size_t>(index)].FullName);
  }
}

void TLaboTestSettingDialog::BedAccumulateEditDeleteExecute() {
  const bool editing = TVarenAdvStringGridCommon::IsEditMode(LaboTestSheet);
  FActions->RockSoilEditDeleteExecute();
  if (!editing) TakeGridCells();
}

void TLaboTestSettingDialog::BedAccumulateEditCutExecute() {
  const bool editing = TVarenAdvStringGridCommon::IsEditMode(LaboTestSheet);
  FActions->RockSoilEditCutExecute();
  if (!editing) TakeGridCells();
}

void TLaboTestSettingDialog::BedAccumulateEditPasteExecute() {
  const bool editing = TVarenAdvStringGridCommon::IsEditMode(LaboTestSheet);
  FActions->RockSoilEditPasteExecute();
  if (!editing) TakeGridCells();
}

void TLaboTestSettingDialog::mfLoadClick() {
  if (!OpenLtsDialog->Execute()) return;
  if (Definitions.LoadFromFile(OpenLtsDialog->FileName)) {
    ShowDefinitions();
    return;
  }
  ShowPlatformMessage(u"読み込みに失敗しました"_s, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
}

void TLaboTestSettingDialog::mfSaveAsClick() {
  if (!OpenLtsDialog->FileName.isEmpty()) {
    const QFileInfo loaded(OpenLtsDialog->FileName);
    SaveLtsDialog->FileName = loaded.fileName();
    SaveLtsDialog->InitialDir = loaded.absolutePath();
  }
  if (!SaveLtsDialog->Execute()) return;
  if (!Definitions.SaveToFile(SaveLtsDialog->FileName))
    ShowPlatformMessage(u"ファイルの保存に失敗しました"_s, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Error);
}

void TLaboTestSettingDialog::mfLoadDefaultClick() {
  if (ShowPlatformMessage(u"標準の室内試験定義ファイルを読み込みします"_s, QString(), TZrMsgButtons::YesNo,
                          TZrMsgIcon::Question) != ZrMsgYes)
    return;
  Definitions.LoadDefault();
  ShowDefinitions();
}

void TLaboTestSettingDialog::UpButtonClick() {
  const int i = CurrentEntry();
  if (i <= 0) return;
  LaboTestSheet->HideInplaceEdit();
  std::swap(Definitions.Definitions[static_cast<std::size_t>(i - 1)], Definitions.Definitions[static_cast<std::size_t>(i)]);
  WriteRow(i - 1);
  WriteRow(i);
}

void TLaboTestSettingDialog::DownButtonClick() {
  const int i = CurrentEntry();
  if (i < 0 || i + 1 >= static_cast<int>(Definitions.Definitions.size())) return;
  LaboTestSheet->HideInplaceEdit();
  std::swap(Definitions.Definitions[static_cast<std::size_t>(i)], Definitions.Definitions[static_cast<std::size_t>(i + 1)]);
  WriteRow(i);
  WriteRow(i + 1);
}

void TLaboTestSettingDialog::AddTestButtonClick() {
  const QString name = ZrInputBox(u"新しい試験名を入力してください"_s, QString(), QString(), this);
  if (name.isEmpty()) return;
  for (const TLaboTestDefinition& entry : Definitions.Definitions) {
    if (entry.FullName != name) continue;
    ShowPlatformMessage(u"試験名はすでに定義されています"_s, QString(), TZrMsgButtons::Ok, TZrMsgIcon::Warning);
    return;
  }
  LaboTestSheet->HideInplaceEdit();
  Definitions.Definitions.push_back({name, QString(), QString()});
  ShowDefinitions();
}

void TLaboTestSettingDialog::DeleteTestButtonClick() {
  const int i = CurrentEntry();
  if (i < 0) return;
  const QString name = Definitions.Definitions[static_cast<std::size_t>(i)].FullName;
  if (ShowPlatformMessage(name + u"を削除しても良いですか?"_s, QString(), TZrMsgButtons::YesNo, TZrMsgIcon::Question) !=
      ZrMsgYes)
    return;
  Definitions.Definitions.erase(Definitions.Definitions.begin() + i);
  ShowDefinitions();
  const int count = static_cast<int>(Definitions.Definitions.size());
  const int current = count == 0 ? 0 : std::min(i, count - 1);
  LaboTestSheet->SetRow(LaboTestSheet->FixedRows() + current);
}

bool ExecuteLaboTestSettingDialog(QWidget* owner, TLaboTestDefinitions& definitions) {
  TLaboTestSettingDialog dialog(owner);
  dialog.Definitions.Definitions = definitions;
  dialog.ShowDefinitions();
  if (!RunModalDialog(dialog, TLaboTestSettingDialog::ModalHook)) return false;
  definitions = dialog.Definitions.Definitions;
  return true;
}
