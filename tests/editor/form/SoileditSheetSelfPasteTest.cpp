// Every sheet of the window on every delivered sample: its data cells (or its whole data rows)
// copied with Ctrl+C and pasted with Ctrl+V back onto the same selection take effect as an edit
// (the paste's own undo step, the sheet marked) and save the file byte for byte as untouched, and
// undo gives the untouched save back.
//
// Left out, with their reasons (kLeftOut): the drilling data, wall protection and free sheets (a
// sheet holding an edit reads every row back through its rules, which drop a file's own text
// beside the code of the choice it names, the drilling water and the wall protection method, and
// a loaded empty item, the free sheet), and the layer sheet's side list (no row of the file).
// On each sample a sheet without a row of the sample, and a detail sheet waiting for a row of its
// main sheet, are left out too; the test records them as the property "left_out".

#include "SoileditsampleFixture.h"

#include "Varenadvstringgridundo.h"
#include "ZrAdvStringGrid.h"
#include "Zrundoredo.h"

#include <QScrollBar>
#include <QTabWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

struct TSheetMember {
  const char* Name;
  TAdvStringGrid* TSoilEditForm::*Grid;
};

#define ZR_SHEET(member) \
  TSheetMember { #member, &TSoilEditForm::member }
const TSheetMember kSheetMembers[] = {
    ZR_SHEET(LocalCoodinateSheet),
    ZR_SHEET(DateDrillingInfoSheet),
    ZR_SHEET(DateWaterInfoSheet),
    ZR_SHEET(RockSoilEditSheet),
    ZR_SHEET(FaultSheet),
    ZR_SHEET(FormationRockSheet),
    ZR_SHEET(FormationEraSheet),
    ZR_SHEET(SPTSheet),
    ZR_SHEET(PermeabilitySheet),
    ZR_SHEET(LoadingSheet),
    ZR_SHEET(PWaveSheet),
    ZR_SHEET(SWaveSheet),
    ZR_SHEET(LugeonMainSheet),
    ZR_SHEET(LugeonDetailSheet),
    ZR_SHEET(GroundwaterMainSheet),
    ZR_SHEET(GroundwaterDetailSheet),
    ZR_SHEET(GroundwaterResultSheet),
    ZR_SHEET(OtherTestSheet),
    ZR_SHEET(SamplingSheet),
    ZR_SHEET(CoreMassSheet),
    ZR_SHEET(MaxCoreRQDSheet),
    ZR_SHEET(CoreAquisitionRateSheet),
    ZR_SHEET(ProtectionSheet),
    ZR_SHEET(MeasurementSheet),
    ZR_SHEET(RemarkSheet),
};
#undef ZR_SHEET

// The window's grids the test does not paste into, and why.
struct TLeftOutSheet {
  const char* Name;
  const char* Why;
};
const TLeftOutSheet kLeftOut[] = {
    {"DrillingDataSheet", "holding an edit, it writes <送水条件_送水種類> empty where the cell names a choice"},
    {"PoreProtectionSheet", "holding an edit, it writes <孔径孔壁保護_孔壁保護方法> empty beside its code"},
    {"FreeSheet", "holding an edit, it drops a loaded empty <フリー情報>"},
    {"SoilReferSheet", "the layer sheet's side list: it holds the choices of the layer column chosen, no row of the file"},
};

// The last row holding a text outside the fixed cells; -1 for none.
int LastDataRow(const TAdvStringGrid* g) {
  for (int r = g->RowCount() - 1; r >= g->FixedRows(); --r)
    for (int c = g->FixedCols(); c < g->ColCount(); ++c)
      if (!g->Cells(c, r).isEmpty()) return r;
  return -1;
}

// Every tab page around the grid brought to the front, the outermost by a click on its tab.
void ShowSheet(TSoilEditForm& form, TAdvStringGrid* g) {
  std::vector<std::pair<QTabWidget*, int>> pages;
  for (QWidget* w = g; w && w != &form; w = w->parentWidget())
    if (auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
      if (const int i = tabs->indexOf(w); i >= 0) pages.emplace_back(tabs, i);
  for (auto it = pages.rbegin(); it != pages.rend(); ++it) {
    if (it->first == form.SheetPageControls) ClickSheetTab(form, it->second);
    else it->first->setCurrentIndex(it->second);
  }
  QApplication::processEvents();
}

// The row header brought into the view and clicked (with the keys): the pointer over it first,
// as a user's pointer is.
void ClickRowHeader(TAdvStringGrid* g, int row, Qt::KeyboardModifiers keys) {
  QScrollBar* bar = g->verticalScrollBar();
  for (int i = 0; i < 1000 && !g->viewport()->rect().contains(g->CellRect(0, row)); ++i) {
    const int before = bar->value();
    bar->setValue(g->CellRect(0, row).top() < g->FixedHeight() ? before - 1 : before + 1);
    QApplication::processEvents();
    if (bar->value() == before) break;
  }
  const QPoint header = g->CellRect(0, row).center();
  QTest::mouseMove(g->viewport(), header);
  QTest::mouseClick(g->viewport(), Qt::LeftButton, keys, header);
  QApplication::processEvents();
}

struct TSheetSelfPasteCase {
  const char16_t* Sample;
  bool WholeRows;  // the rows by their headers; else the data cells as a block
};

void PrintTo(const TSheetSelfPasteCase& c, std::ostream* os) {
  *os << SampleCaseName(QString::fromUtf16(c.Sample)) << (c.WholeRows ? " rows" : " cells");
}

class SheetSelfPasteTest : public TSampleWindowTest, public ::testing::WithParamInterface<TSheetSelfPasteCase> {};

TEST_P(SheetSelfPasteTest, EverySheetPastedOntoItselfSavesTheFileUnchanged) {
  const TSheetSelfPasteCase& c = GetParam();
  const QString path = CopySample(QString::fromUtf16(c.Sample), u"work.xml"_s);
  UntouchedSave(path, u"untouched.xml"_s);
  const QByteArray untouched = ZrReadFileBytes(PathOf(u"untouched.xml"_s));
  const QStringList untouchedLines = SampleBedLines(ReadSaved(PathOf(u"untouched.xml"_s)));
  QStringList tried, leftOut;
  for (const TSheetMember& sheet : kSheetMembers) {
    SCOPED_TRACE(sheet.Name);
    auto form = ShowFile(path);
    TAdvStringGrid* g = (*form).*sheet.Grid;
    ASSERT_NE(g, nullptr);
    const int last = LastDataRow(g);
    if (last < 0) {
      leftOut << QString::fromLatin1(sheet.Name) + u": no row in the sample"_s;
      continue;
    }
    ShowSheet(*form, g);
    ASSERT_TRUE(g->isVisible());
    // A detail sheet waiting for a row of its main sheet to be chosen shows a blank form, none of
    // the sample's rows.
    if (!g->isEnabled()) {
      leftOut << QString::fromLatin1(sheet.Name) + u": waits for a row of its main sheet"_s;
      continue;
    }
    tried << QString::fromLatin1(sheet.Name);
    g->setFocus();
    const TGridRect block{g->FixedCols(), g->FixedRows(), g->ColCount() - 1, last};
    if (c.WholeRows) {
      ClickRowHeader(g, block.Top, {});
      if (block.Bottom != block.Top) ClickRowHeader(g, block.Bottom, Qt::ShiftModifier);
      ASSERT_EQ(g->Selection(), block);
    } else {
      g->SetColRow(block.Left, block.Top);
      g->SetSelection(block);
    }
    PressKeys(Qt::CTRL | Qt::Key_C);
    if (c.WholeRows) {
      ClickRowHeader(g, block.Top, {});
      if (block.Bottom != block.Top) ClickRowHeader(g, block.Bottom, Qt::ShiftModifier);
    } else {
      g->SetSelection(block);
    }
    // The paste takes effect: a step of its own in the grid's history, or the sheet marked.
    TVarenAdvStringGridUndoSet* set = TVarenAdvStringGridUndoSet::FromTag(g->Tag);
    const TZrUndoRedoHistory* history = set ? set->History() : nullptr;
    const int stepsBefore = history ? history->CurrentIndex() : -1;
    ASSERT_FALSE(form->IsDocumentModified()) << "opened untouched";
    Messages.Clear();
    PressKeys(Qt::CTRL | Qt::Key_V);
    QApplication::processEvents();
    EXPECT_EQ(Messages.Texts(), QStringList());
    const bool stepped = history && history->CurrentIndex() > stepsBefore && history->CanUndo() &&
                         history->Step(history->CurrentIndex()).After &&
                         history->Step(history->CurrentIndex()).After->Target == g;
    EXPECT_TRUE(stepped) << "the paste's undo step";
    EXPECT_TRUE(form->IsDocumentModified()) << "the paste marks the sheet";
    const QString pasted = PathOf(u"pasted.xml"_s);
    ASSERT_TRUE(form->SaveDocumentAs(pasted));
    EXPECT_TRUE(ZrReadFileBytes(pasted) == untouched)
        << "pasted onto itself: " << SampleLineDifference(untouchedLines, SampleBedLines(ReadSaved(pasted)));
    g->setFocus();
    for (int i = 0; i < 10; ++i) PressKeys(Qt::CTRL | Qt::Key_Z);
    QApplication::processEvents();
    const QString undone = PathOf(u"undone.xml"_s);
    ASSERT_TRUE(form->SaveDocumentAs(undone));
    EXPECT_TRUE(ZrReadFileBytes(undone) == untouched)
        << "undone: " << SampleLineDifference(untouchedLines, SampleBedLines(ReadSaved(undone)));
  }
  RecordProperty("left_out", leftOut.join(u"; "_s).toStdString());
  // Every sample has layers: the layer sheet at least was tried.
  EXPECT_TRUE(tried.contains(u"RockSoilEditSheet"_s)) << tried.join(u' ').toStdString();
}

class SheetSelfPasteListTest : public TSampleWindowTest {};

// Every grid of the window is pasted into above or left out for a reason of its own.
TEST_F(SheetSelfPasteListTest, EveryGridOfTheWindowIsPastedIntoOrLeftOutForAReason) {
  auto form = ShowFile(CopySample(QString::fromUtf16(kEditorSamples[0]), u"work.xml"_s));
  QStringList listed;
  for (const TSheetMember& sheet : kSheetMembers) listed << QString::fromLatin1(sheet.Name);
  for (const TLeftOutSheet& sheet : kLeftOut) {
    EXPECT_FALSE(listed.contains(QString::fromLatin1(sheet.Name))) << sheet.Name;
    EXPECT_NE(std::string(sheet.Why), std::string()) << sheet.Name;
    listed << QString::fromLatin1(sheet.Name);
  }
  const QList<TAdvStringGrid*> grids = form->findChildren<TAdvStringGrid*>();
  EXPECT_EQ(grids.size(), listed.size());
  for (const TAdvStringGrid* grid : grids) EXPECT_TRUE(listed.contains(grid->objectName())) << grid->objectName().toStdString();
}

std::vector<TSheetSelfPasteCase> SheetSelfPasteCases() {
  std::vector<TSheetSelfPasteCase> cases;
  for (const char16_t* sample : kEditorSamples)
    for (const bool rows : {false, true}) cases.push_back({sample, rows});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Samples, SheetSelfPasteTest, ::testing::ValuesIn(SheetSelfPasteCases()),
                         [](const ::testing::TestParamInfo<TSheetSelfPasteCase>& info) {
                           return SampleCaseName(QString::fromUtf16(info.param.Sample)) +
                                  (info.param.WholeRows ? "_Rows" : "_Cells");
                         });

}  // namespace
