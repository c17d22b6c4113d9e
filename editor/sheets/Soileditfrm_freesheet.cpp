// The free sheet's one column, its load and commit over the document's text list, and its hint
// and select handlers; the steps the main form calls.

#include "Soileditfrm_freesheet.h"

#include "Soileditfrm.h"

#include <QBoxLayout>
#include <QLabel>
#include <QSplitter>

using namespace soil_edit_sheet;
using namespace Qt::Literals::StringLiterals;

namespace {

const QString kFreePrompt = u"内容を入力してください。"_s;

std::vector<TSheetColumn> FreeColumns() {
  return {{u"フリー情報"_s, 370, edNormal, false, 0xE8F8F8, 0xF8FFFF, kFreePrompt, imUnchanged, TCellCheck::None, {}}};
}

TFreeSheetHolder gFreeSheet;

}  // namespace

TFreeSheetHolder::TFreeSheetHolder() : Frame(FreeColumns()) {}

TFreeSheetHolder& FreeSheetHolder() { return gFreeSheet; }

void TSoilEditForm::InitFreeSheet() {
  TFreeSheetHolder& sheet = gFreeSheet;
  sheet.Frame.Init(FreeSheet, sheet.Store, SheetHost());
  sheet.HoveredCell = QPoint(-1, -1);
  FreeSheet->MouseActions.EditOnDblClickOnly = true;
  FreeSheet->OnGetFloatFormat = nullptr;
  FreeSheet->OnGetEditorProp = nullptr;
  // FreeSheetGridHint: a new cell under the mouse gives the prompt and opens the input method.
  FreeSheet->OnGridHint = [this](QObject*, int col, int row, QString& hint) {
    TFreeSheetHolder& s = gFreeSheet;
    if (s.HoveredCell == QPoint(col, row)) return;
    s.HoveredCell = QPoint(col, row);
    hint = s.Frame.Hint(col);
    SetFocusImeMode(imOpen);
  };
  // FreeSheetSelectCell: the prompt on every selection; the cell is not tracked.
  FreeSheet->OnSelectCell = [this](QObject*, int col, int, bool&) { SetStatusText(gFreeSheet.Frame.Hint(col)); };
}

bool TSoilEditForm::LoadFreeSheet(const TBoringLogDataLists& lists) {
  InitFreeSheet();
  TFreeSheetHolder& sheet = gFreeSheet;
  sheet.Store.Items.assign(lists.FreeInfos.begin(), lists.FreeInfos.end());
  FreeSheet->SetRowCount(FreeSheet->FixedRows() + static_cast<int>(lists.FreeInfos.size()) + 1);
  int row = FreeSheet->FixedRows();
  for (const QString& text : lists.FreeInfos) FreeSheet->SetCells(1, row++, text);
  ClearLastRow(FreeSheet);
  return true;
}

void TSoilEditForm::CommitFreeSheet() {
  TFreeData& store = gFreeSheet.Store;
  if (!store.GridChanged) return;
  std::vector<QString> texts;
  for (int row = FreeSheet->FixedRows(); row < FreeSheet->RowCount(); ++row)
    if (const QString text = FreeSheet->Cells(1, row); !text.isEmpty()) texts.push_back(text);
  store.Items = std::move(texts);
  store.GridChanged = false;
}

bool TSoilEditForm::CollectFree(TBoringLogDataLists& lists, bool& changed) {
  CommitFreeSheet();
  lists.FreeInfos = QStringList(gFreeSheet.Store.Items.begin(), gFreeSheet.Store.Items.end());
  if (gFreeSheet.Store.Modified) changed = true;
  return true;
}

void TSoilEditForm::SetFreeModified(bool value) { gFreeSheet.Store.SetModified(value); }

void TSoilEditForm::GetFreeModified(bool& flag) {
  if (gFreeSheet.Store.Modified) flag = true;
}

void TSoilEditForm::BuildRemarkFreePanels() {
  // "備考" on the left, "フリー" on the right, a splitter between them.
  auto* box = static_cast<QBoxLayout*>(RemarkFreeTab->layout());
  box->removeWidget(RemarkSheet);
  box->removeWidget(FreeSheet);
  auto* splitter = new QSplitter(Qt::Horizontal, RemarkFreeTab);
  splitter->setObjectName(u"RemarkFreeSplitter"_s);
  const auto panel = [splitter](const QString& name, const QString& caption, QWidget* grid) {
    auto* widget = new QWidget(splitter);
    widget->setObjectName(name);
    auto* column = new QVBoxLayout(widget);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new QLabel(caption, widget));
    grid->setParent(widget);
    column->addWidget(grid, 1);
    splitter->addWidget(widget);
  };
  panel(u"RemarkPanel"_s, u"備考"_s, RemarkSheet);
  panel(u"FreePanel"_s, u"フリー"_s, FreeSheet);
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 2);
  box->addWidget(splitter, 1);
}
