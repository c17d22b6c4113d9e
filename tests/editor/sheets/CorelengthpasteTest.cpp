// The maximum core length, RQD and core recovery grids on the real window, offscreen: a text
// pasted into a cell is checked as the same text typed there, so what could not be typed leaves
// the cell, and the saved file, as it was.
#include "SheetFormTest.h"
#include "Shelldialogs.h"
#include "Soileditfrm_sheetpaste.h"

#include <QApplication>
#include <QClipboard>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// A cell and a text for it.
struct TCellText {
  const char* Grid;  // the grid's object name
  int Col;
  QString Text;
};
void PrintTo(const TCellText& c, std::ostream* os) { *os << c.Grid << " column " << c.Col << " \"" << c.Text.toStdString() << '"'; }

class CoreLengthPasteTest : public TSheetFormTest {
 protected:
  // One run at 1.00 m with its core recovery, its maximum core length and RQD, on the window with
  // the core recovery grid beside them.
  static TBoringLogData OneRun() {
    TBoringLogData doc;
    TDrillingCoreInfo run;
    run.Depth = TDepth(1.0);
    run.AdvanceLength = TTaggedInt(100, 1);
    run.CoreLength = 90;
    run.CoreRecovery = TTaggedInt(90, 1);
    doc.DataLists.DrillingCoreInfos = {run};
    TCoreLengthInfo lengths;
    lengths.Depth = TDepth(1.0);
    lengths.MaxCoreLength = TTaggedInt(30, 1);
    lengths.RQD = TTaggedInt(40, 1);
    doc.DataLists.CoreLengthInfos = {lengths};
    return doc;
  }
  static std::unique_ptr<TSoilEditForm> ShownOnTheCoreTab(const TBoringLogData& doc) {
    auto f = ShownLoaded(
        LoadedWith(doc, 400, [](TSoilEditForm& form) { form.FSetting.tabs.core_aquisition_rate_indipended = true; }));
    // The page of the grids, tab by tab from the window down.
    for (QWidget* w = f->MaxCoreRQDSheet; w && w->parentWidget(); w = w->parentWidget())
      if (auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget()))
        if (tabs->indexOf(w) >= 0) tabs->setCurrentWidget(w);
    QApplication::processEvents();
    return f;
  }
  static TAdvStringGrid* GridNamed(TSoilEditForm& f, const char* name) {
    return f.findChild<TAdvStringGrid*>(QString::fromLatin1(name));
  }
  // Pastes the clipboard text with Shift+Insert into the cell, its editor closed.
  static void Paste(TAdvStringGrid* g, int col, int row, const QString& text) {
    g->setFocus();
    g->SetColRow(col, row);
    g->SetSelection({col, row, col, row});
    g->HideInplaceEdit();
    QApplication::clipboard()->setText(text);
    QTest::keyClick(g, Qt::Key_Insert, Qt::ShiftModifier);
  }
};

class CoreLengthPasteCellTest : public CoreLengthPasteTest, public ::testing::WithParamInterface<TCellText> {};

TEST_P(CoreLengthPasteCellTest, APastedTextEntersExactlyWhereTheSameTextTypedDoes) {
  const TCellText& c = GetParam();
  auto f = ShownOnTheCoreTab(OneRun());
  TAdvStringGrid* g = GridNamed(*f, c.Grid);
  ASSERT_NE(g, nullptr);
  ASSERT_TRUE(g->isVisible());
  const int row = g->FixedRows();
  const QString before = g->Cells(c.Col, row);
  ASSERT_FALSE(before.isEmpty());
  const bool typed = EditorTakesText(*g, c.Col, row, c.Text) && Type(*f, g, c.Col, row, c.Text);
  const QString typedShows = typed ? g->Cells(c.Col, row) : before;
  g->SetCells(c.Col, row, before);
  Paste(g, c.Col, row, c.Text);
  EXPECT_EQ(g->Cells(c.Col, row).toStdString(), typedShows.toStdString()) << (typed ? "typed, taken" : "typed, refused");
}

INSTANTIATE_TEST_SUITE_P(
    Cells, CoreLengthPasteCellTest,
    ::testing::Values(TCellText{"MaxCoreRQDSheet", 2, u"-30"_s}, TCellText{"MaxCoreRQDSheet", 2, u"25"_s},
                      TCellText{"MaxCoreRQDSheet", 2, u"-"_s}, TCellText{"MaxCoreRQDSheet", 3, u"-40"_s},
                      TCellText{"MaxCoreRQDSheet", 3, u"35"_s}, TCellText{"MaxCoreRQDSheet", 3, u"1.5"_s},
                      TCellText{"CoreAquisitionRateSheet", 2, u"-100"_s}, TCellText{"CoreAquisitionRateSheet", 3, u"-90"_s},
                      TCellText{"CoreAquisitionRateSheet", 3, u"80"_s}, TCellText{"CoreAquisitionRateSheet", 4, u"-50"_s},
                      TCellText{"CoreAquisitionRateSheet", 4, u"-"_s}),
    [](const ::testing::TestParamInfo<TCellText>& info) {
      std::string name = std::string(info.param.Grid) + "_" + std::to_string(info.param.Col) + "_";
      for (const QChar ch : info.param.Text) name += ch.isDigit() ? static_cast<char>(ch.unicode()) : ch == u'-' ? 'm' : 'p';
      return name;
    });

// The block of the report, "-30⇥-40" over a row's 最大コア長 and RQD: both refused, and the
// file keeps the loaded values.
TEST_F(CoreLengthPasteTest, APastedBlockOfNegativesLeavesTheFileAsItWas) {
  auto f = ShownOnTheCoreTab(OneRun());
  TAdvStringGrid* g = f->MaxCoreRQDSheet;
  const int row = g->FixedRows();
  ASSERT_TRUE(g->isVisible());
  Paste(g, 2, row, u"-30\t-40"_s);
  EXPECT_EQ(g->Cells(2, row), u"30"_s);
  EXPECT_EQ(g->Cells(3, row), u"40"_s);
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const TBoringLogData reread = SavedAndReread(*f, dir.filePath(u"saved.bdf"_s));
  ASSERT_EQ(reread.DataLists.CoreLengthInfos.size(), 1u);
  EXPECT_EQ(reread.DataLists.CoreLengthInfos[0].MaxCoreLength.GetValue(), 30);
  EXPECT_EQ(reread.DataLists.CoreLengthInfos[0].RQD.GetValue(), 40);
}

}  // namespace
