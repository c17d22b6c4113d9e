/*
 * Shows the laboratory tests of the current boring and writes each accepted formal name straight
 * into the take-off data. Filling walks samplings and their tests in order, and an edit finds its
 * test again by counting the same walk, so rows and data must stay in step between a fill and an
 * edit. The choices of the combo box travel through a property of the grid, refreshed at a fill
 * and after the definitions change. An accepted edit goes through trimming, an optional question
 * about other borings, the data, the cell and finally the undo recorder.
 */
#include "Bedaccumulatemain_labotest.h"

#include "Accumulatedata.h"
#include "Bedaccumulatemain.h"
#include "Bedaccumulatemain_common.h"
#include "Labotestsettingdlg.h"
#include "Particlesizetestsplitdlg.h"
#include "Varenadvstringgridhelper.h"
#include "Varenadvstringgridundo.h"
#include "ZrAdvStringGrid.h"
#include "ZrMessage.h"

#include <QBrush>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>
#include <QVariant>

#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace stratsum {

namespace {

constexpr int kColName = 1;
constexpr int kColFormal = 2;
// The grid's copy of the definitions' full names, rebuilt at every fill and after an edit of
// the definitions.
constexpr char kChoicesProperty[] = "LaboTestChoices";

// Call again whenever the definitions change. The editor handler reads the property each time it
// is asked for its items, so the new list is used without binding anything again.
void SetLaboTestChoices(TBedAccumulateForm& form) {
  QStringList names;
  for (const TLaboTestDefinition& definition : form.SettingData.labo_test_store.Definitions)
    names.append(definition.FullName);
  form.LaboTestSheet->setProperty(kChoicesProperty, names);
}

// The pointers lead into the boring's own vectors and hold only until samplings or tests are
// added, removed or moved. The order has to match the count in SetLaboTestFormalName: with
// samplings of 2, 0 and 3 tests, the first test of the third sampling has position 2 and, below
// one fixed row, stands in grid row 3.
std::vector<const TAccumulateSampleTest*> TestsOf(const TAccumulateData& boring) {
  std::vector<const TAccumulateSampleTest*> tests;
  for (const TAccumulateSampling& sampling : boring.samplings)
    for (const TAccumulateSampleTest& test : sampling.tests) tests.push_back(&test);
  return tests;
}

bool HasLaboTestName(const TAccumulateData& boring, const QString& dataName) {
  for (const TAccumulateSampling& sampling : boring.samplings)
    for (const TAccumulateSampleTest& test : sampling.tests)
      if (test.name == dataName) return true;
  return false;
}

// The command panel below the grid: the split on the left, the definitions on the right.
void PlaceCommandPanel(TBedAccumulateForm& form) {
  auto* page = static_cast<QVBoxLayout*>(form.LaboTestTab->layout());
  // Counts down because takeAt closes the gap: items not yet visited keep their index.
  for (int i = page->count() - 1; i >= 0; --i) {
    // Only nested layouts are removed; the item of a widget, such as the grid, answers null here
    // and stays.
    if (!page->itemAt(i)->layout()) continue;
    delete page->takeAt(i);  // the buttons' old row; the buttons stay children of the page
  }
  auto* panel = new QWidget(form.LaboTestTab);
  panel->setObjectName(u"LaboTestCommandPanel"_s);
  auto* row = new QHBoxLayout(panel);
  row->setContentsMargins(2, 2, 2, 2);
  // The buttons move to the panel before their row is filled, so the panel is their parent and
  // destroys them with it.
  form.ParticleSizeSplitButton->setParent(panel);
  form.AddLaboTestButton->setParent(panel);
  row->addWidget(form.ParticleSizeSplitButton);
  row->addStretch(1);
  row->addWidget(form.AddLaboTestButton);
  page->addWidget(panel);
}

}  // namespace

// Unlike QString::trimmed this keeps wide blanks such as U+3000. For "  CBR " begin stops at 2 and
// end at 5, so mid(2, 3) gives "CBR"; a text of blanks only gives an empty one, as begin meets
// end.
QString TrimLaboTestText(const QString& text) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && text[begin].unicode() <= 0x20) ++begin;
  while (end > begin && text[end - 1].unicode() <= 0x20) --end;
  return text.mid(begin, end - begin);
}

QString LaboTestSheetColumnHint(int col) {
  switch (col) {
    case kColName: return u"データファイルで記述された室内試験名です"_s;
    case kColFormal: return u"室内試験の正式名称を選択してください"_s;
    default: return QString();
  }
}

// Must run once only: the button connections at the end add up, and a second call would open each
// dialog twice per click.
void BuildLaboTestSheet(TBedAccumulateForm& form) {
  TAdvStringGrid* grid = form.LaboTestSheet;
  grid->SetColCount(3);
  grid->SetFixedRows(1);
  grid->SetFixedCols(1);
  grid->SetRowCount(2);
  const int widths[] = {20, 127, 174};
  const QString headers[] = {QString(), u"試験名(データ)"_s, u"試験名(正式名称)"_s};
  for (int c = 0; c < 3; ++c) {
    grid->SetColWidth(c, widths[c]);
    grid->SetCells(c, 0, headers[c]);
  }
  grid->Sizing.Rows = true;
  // Each data row stands for one test of the boring, so a paste must not lengthen the grid.
  grid->Navigation.AllowClipboardRowGrow = false;
  PlaceCommandPanel(form);

  TBedAccumulateForm* f = &form;
  grid->OnGetEditorType = [](QObject*, int col, int, TEditorType& editor) {
    if (col == kColFormal)
      editor = edComboList;
    else if (col >= kColName)
      editor = edNone;
  };
  grid->OnGetEditorProp = [](QObject* sender, int col, int) {
    auto* g = qobject_cast<TAdvStringGrid*>(sender);
    if (g && col == kColFormal) SetGridComboItems(g, g->property(kChoicesProperty).toStringList());
  };
  // This handler gets the row before the column, while the editor, hint, select and validate
  // handlers get the column first. Both are plain ints, so the compiler does not notice a swap.
  grid->OnGetCellColor = [](QObject* sender, int row, int col, QBrush& brush, TGridCellFont&) {
    auto* g = qobject_cast<TAdvStringGrid*>(sender);
    if (col == 0) {
      if (g && row >= g->FixedRows()) brush = QBrush(Qt::white);  // the fixed column is white
      return;
    }
    SetStripeBrushColor(sender, row, brush, 0xD0E8F0, 0xF8FEFF);
  };
  grid->OnGridHint = [](QObject*, int col, int, QString& hint) { hint = LaboTestSheetColumnHint(col); };
  grid->OnSelectCell = [f](QObject* sender, int col, int row, bool& canSelect) {
    LaboTestSheetSelectCell(*f, sender, col, row);
    canSelect = true;
  };
  grid->OnCellValidate = [f](QObject*, int col, int row, QString& value, bool& valid) {
    LaboTestSheetCellValidate(*f, col, row, value, valid);
  };
  grid->OnClipboardPasteDone = [](QObject*, const TGridRect&) {};
  QObject::connect(form.AddLaboTestButton, &QPushButton::clicked, &form, [f] { AddTestButtonClick(*f); });
  QObject::connect(form.ParticleSizeSplitButton, &QPushButton::clicked, &form,
                   [f] { ParticleSizeSplitButtonClick(*f); });
}

void ShowLaboTestSheet(TBedAccumulateForm& form, TAccumulateData* boring) {
  TAdvStringGrid* grid = form.LaboTestSheet;
  BindSheetUndo(form, grid);
  SetLaboTestChoices(form);
  std::vector<const TAccumulateSampleTest*> tests;
  if (boring) tests = TestsOf(*boring);
  const int first = grid->FixedRows();
  // The one row left is cleared because it may still show a test of the boring shown before.
  if (tests.empty()) {
    grid->SetRowCount(first + 1);
    ClearLastRow(grid);
    return;
  }
  // The fixed rows come on top: with one of them, three tests make four rows, and test 0 stands in
  // row 1.
  grid->SetRowCount(first + static_cast<int>(tests.size()));
  grid->BeginUpdate();
  for (std::size_t i = 0; i < tests.size(); ++i) {
    const int row = first + static_cast<int>(i);
    grid->SetCells(kColName, row, tests[i]->name);
    grid->SetCells(kColFormal, row, tests[i]->test);
  }
  grid->EndUpdate();
}

void StoreLaboTestSheet(TBedAccumulateForm& form, TAccumulateData& boring) {
  Q_UNUSED(form);
  Q_UNUSED(boring);
}

bool IsLaboTestNameUsedElsewhere(const TBedAccumulateForm& form, const QString& dataName) {
  for (const TAccumulateData& data : form.SettingData.datas)
    if (&data != form.CurrentData && HasLaboTestName(data, dataName)) return true;
  return false;
}

void SetLaboTestFormalName(TAccumulateData& boring, int position, const QString& dataName, const QString& formalName) {
  int at = 0;
  for (TAccumulateSampling& sampling : boring.samplings) {
    for (TAccumulateSampleTest& test : sampling.tests) {
      // The name is compared even when a position is given, so a position that no longer fits the
      // data changes nothing instead of renaming another test.
      if ((position == kAllLaboTests || position == at) && test.name == dataName) test.test = formalName;
      // Counts every test, also those whose name differs; otherwise the count would drift from the
      // grid rows.
      ++at;
    }
  }
}

void LaboTestSheetSelectCell(TBedAccumulateForm& form, QObject* sender, int col, int row) {
  if (form.GridCommon.SelectCell(sender, col, row)) ShowStatusText(form, LaboTestSheetColumnHint(col));
}

void LaboTestSheetCellValidate(TBedAccumulateForm& form, int col, int row, QString& value, bool& valid) {
  TAdvStringGrid* grid = form.LaboTestSheet;
  if (col != kColFormal) {
    // Only the formal name can be edited; whatever reaches another column is refused and the
    // former text put back.
    value = form.GridCommon.CellText;
    valid = false;
    return;
  }
  const QString dataName = grid->Cells(kColName, row);
  // An empty data name marks the placeholder row, which has no test behind it to write to.
  if (dataName.isEmpty() || !form.CurrentData) {
    value.clear();
    valid = false;
    return;
  }
  valid = true;
  value = TrimLaboTestText(value);
  // Compared after trimming, so added blanks alone neither raise the question nor write to the
  // data.
  if (value != form.GridCommon.CellText) {
    const int position = row - grid->FixedRows();
    // The question comes only when another record has the name, as the second operand is not
    // evaluated otherwise. Any answer but yes changes this one test.
    if (IsLaboTestNameUsedElsewhere(form, dataName) &&
        ShowPlatformMessage(u"同名の試験名も同じ正式名称にしますか?"_s, QString(), TZrMsgButtons::YesNo,
                            TZrMsgIcon::Question) == ZrMsgYes) {
      for (TAccumulateData& data : form.SettingData.datas) SetLaboTestFormalName(data, kAllLaboTests, dataName, value);
      // The loop also renamed tests of the same name in the current boring, so the other rows have
      // to be filled again to show it.
      ShowLaboTestSheet(form, form.CurrentData);
    } else {
      SetLaboTestFormalName(*form.CurrentData, position, dataName, value);
    }
  }
  // The step holds the grid with the accepted text in its cell.
  grid->SetCells(col, row, value);
  TVarenAdvStringGridUndoSet* set = TVarenAdvStringGridUndoSet::FromTag(grid->Tag);
  // The document is marked modified here only when the recorder reports that it took a step.
  if (set && set->Recorder() && set->Recorder()->RecordChange(grid)) form.SetModified();
}

void AddTestButtonClick(TBedAccumulateForm& form) {
  // A dialog that returns false ends the command: the choices stay as they are and the document is
  // not marked modified.
  if (!ExecuteLaboTestSettingDialog(&form, form.SettingData.labo_test_store.Definitions)) return;
  SetLaboTestChoices(form);
  form.SetModified();
}

void ParticleSizeSplitButtonClick(TBedAccumulateForm& form) {
  if (!form.CurrentData) return;
  if (!ShowParticleSizeTestSplitDialog(*form.CurrentData)) return;
  // The tests are collected again only after a split that was carried out, so that the document's
  // collection reflects the boring as it is now.
  form.SettingData.CollectLaboTests();
  form.SetModified();
}

}  // namespace stratsum
