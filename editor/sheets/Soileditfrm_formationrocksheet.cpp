// The formation and rock body sheet's columns, row writer and reader, its hint handler with the
// input-method switch; the steps the main form calls, and the tab's splitter.

#include "Soileditfrm_formationrocksheet.h"

#include "Soileditfrm.h"

#include <QBoxLayout>
#include <QLabel>
#include <QSplitter>

using namespace soil_edit_sheet;
using namespace Qt::Literals::StringLiterals;

namespace {

// The input method is switched by the hint handler, not on selection: every column leaves it
// unchanged when selected.
std::vector<TSheetColumn> FormationRockColumns() {
  return {
      {u"上端深度"_s, 69, edFloat, true, 0xD0E8F0, 0xF8FEFF, u"上端深度(GL-m)を入力してください。"_s, imUnchanged,
       TCellCheck::Depth, {}},
      {u"下端深度"_s, 68, edFloat, true, 0xD0E8F0, 0xF8FEFF, u"下端深度(GL-m)を入力してください。"_s, imUnchanged,
       TCellCheck::Depth, {}},
      {u"地層岩体"_s, 149, edNormal, false, 0xE8F8F8, 0xF8FFFF, u"地層岩体区分を入力してください。"_s, imUnchanged,
       TCellCheck::None, {}},
  };
}

TFormationRockSheetHolder gFormationRockSheet;

void WriteFormationRockRow(TAdvStringGrid* grid, int row, const TRangeDepthTextObject& item) {
  grid->SetCells(1, row, DepthToCellText(item.UpperDepth));
  grid->SetCells(2, row, DepthToCellText(item.Depth));
  grid->SetCells(3, row, item.Text);
}

TRangeDepthTextObject ReadFormationRockRow(const TAdvStringGrid* grid, int row) {
  TRangeDepthTextObject item;
  item.UpperDepth = CellTextToDepth(grid->Cells(1, row));
  item.Depth = CellTextToDepth(grid->Cells(2, row));
  item.Text = grid->Cells(3, row);
  return item;
}

}  // namespace

TFormationRockSheetHolder::TFormationRockSheetHolder() : Frame(FormationRockColumns()) {}

TFormationRockSheetHolder& FormationRockSheetHolder() { return gFormationRockSheet; }

void TSoilEditForm::InitFormationRockSheet() {
  gFormationRockSheet.Frame.Init(FormationRockSheet, gFormationRockSheet.Store, SheetHost());
  FormationRockSheet->MouseActions.EditOnDblClickOnly = true;
  FormationRockSheet->OnGetEditorProp = nullptr;  // no drop-down cells
  // FormationRockSheetGridHint: the column's prompt; away from the name column the input
  // method goes off.
  FormationRockSheet->OnGridHint = [this](QObject*, int col, int, QString& hint) {
    hint = gFormationRockSheet.Frame.Hint(col);
    if (col != 3) SetFocusImeMode(imClose);
  };
}

bool TSoilEditForm::LoadFormationRockSheet(const TBoringLogDataLists& lists) {
  InitFormationRockSheet();
  gFormationRockSheet.Frame.Load(FormationRockSheet, gFormationRockSheet.Store, lists.Formations,
                                 WriteFormationRockRow);
  return true;
}

void TSoilEditForm::CommitFormationRockSheet() {
  gFormationRockSheet.Frame.Commit(FormationRockSheet, gFormationRockSheet.Store, ReadFormationRockRow);
}

bool TSoilEditForm::CollectFormationRock(TBoringLogDataLists& lists, bool& changed) {
  gFormationRockSheet.Frame.Collect(FormationRockSheet, gFormationRockSheet.Store, lists.Formations, changed,
                                    ReadFormationRockRow);
  return true;
}

void TSoilEditForm::SetFormationRockModified(bool value) { gFormationRockSheet.Store.SetModified(value); }

void TSoilEditForm::GetFormationRockModified(bool& flag) {
  if (gFormationRockSheet.Store.Modified) flag = true;
}

void TSoilEditForm::BuildFormationRockEraPanels() {
  // "地層・岩体区分" on the left, "地質時代区分" on the right, a splitter between them.
  auto* box = static_cast<QBoxLayout*>(FormationRockEraTab->layout());
  box->removeWidget(FormationRockSheet);
  box->removeWidget(FormationEraSheet);
  auto* splitter = new QSplitter(Qt::Horizontal, FormationRockEraTab);
  splitter->setObjectName(u"FormationRockEraSplitter"_s);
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
  panel(u"FormationRockPanel"_s, u"地層・岩体区分"_s, FormationRockSheet);
  panel(u"FormationEraPanel"_s, u"地質時代区分"_s, FormationEraSheet);
  splitter->setStretchFactor(0, 2);
  splitter->setStretchFactor(1, 3);
  box->addWidget(splitter, 1);
}
