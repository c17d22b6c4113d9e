// Every way to paste into a sheet on the real window, offscreen: Ctrl+V, Shift+Insert, the edit
// menu's 貼り付け and the grid's popup 貼り付け give each pasted cell to the check its in-place
// editor applies and to its column's depth rule, so a text that could not be typed there leaves
// the cell (and the saved file) as it was; a negative water level is taken as typed.
#include "SheetFormTest.h"
#include "Shelldialogs.h"
#include "Soileditfrm_sheetpaste.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMenu>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

TTaggedInt Tagged(int value) { return TTaggedInt(value, 1); }

class SheetPasteTest : public TSheetFormTest {
 protected:
  // The cell current and selected, its editor closed (the SPT sheet opens it on every cell).
  static void Select(TAdvStringGrid* g, int col, int row) {
    g->setFocus();
    g->SetColRow(col, row);
    g->SetSelection({col, row, col, row});
    g->HideInplaceEdit();
    ASSERT_FALSE(g->EditMode());
    ASSERT_EQ(g->Selection(), (TGridRect{col, row, col, row}));
  }
  // Groundwater logging 1 from 5.00 to 6.00, its water level at 1.50.
  static TGroundwaterFlow Logging() {
    TGroundwaterFlow logging;
    logging.LoggingNo = 1;
    logging.UpperDepth = TDepth(5.0);
    logging.Depth = TDepth(6.0);
    logging.WaterLevel = TDepth(1.5);
    return logging;
  }
  // The window shown over a boring of one layer, 粘土 down to 2.50, and one groundwater logging
  // whose row is selected, so that the detail grid is open for its readings.
  auto ShownWithOneLayer() {
    TBoringLogData doc;
    doc.DataLists.RockSoils = {Layer(2.5, u"粘土"_s)};
    doc.DataLists.GroundwaterFlows = {Logging()};
    auto f = Shown(doc);
    f->SheetPageControls->setCurrentWidget(f->SiteTestTab);
    f->SiteTestPageControls->setCurrentWidget(f->GroundwaterTab);
    QApplication::processEvents();
    bool allow = true;
    f->GroundwaterMainSheet->OnSelectCell(f->GroundwaterMainSheet, 1, 1, allow);
    EXPECT_TRUE(f->GroundwaterDetailSheet->isEnabled()) << "the logging's detail grid is open";
    return f;
  }
};

QAction* NamedAction(const QList<QAction*>& actions, const QString& name) {
  for (QAction* a : actions)
    if (a->objectName() == name) return a;
  return nullptr;
}

TEST_F(SheetPasteTest, EveryPasteRouteRefusesWhatTheCellsEditorWouldNotTake) {
  TBoringLogData doc;
  TSPT spt;
  spt.UpperDepth = TDepth(u"1.15"_s);
  for (int i = 0; i < 3; ++i) {
    spt.Blows[i] = Tagged(i + 1);
    spt.Penetration[i] = Tagged(100);
  }
  doc.DataLists.SPTs = {spt};
  doc.DataLists.RockSoils = {Layer(2.5, u"粘土"_s)};
  TCoreMass mass;
  mass.Depth = TDepth(3.0);
  mass.Mass.SetText(u"1.5"_s);
  TCoreMass deeper = mass;
  deeper.Depth = TDepth(4.0);
  deeper.Mass.SetText(u"2.0"_s);
  doc.DataLists.CoreMasses = {mass, deeper};
  doc.DataLists.GroundwaterFlows = {Logging()};
  auto f = Shown(doc);

  using TSaved = std::function<QString(const TBoringLogDataLists&)>;  // what the saved file holds for the cell
  struct TCell {
    const char* Name;
    QWidget* Tab;
    QWidget* SiteTestTab;  // the page of 原位置試験, or none
    TAdvStringGrid* Grid;
    int Col, Row;
    QString Taken;  // a text the cell's editor takes
    QString Shows;  // what the cell shows of it
    bool NegativeTaken;  // typed, a negative enters the cell
    TSaved Saved;
  };
  int layerDepthCol = -1;
  for (int c = 0; c < f->RockSoilEditSheet->ColCount(); ++c)
    if (f->RockSoilEditSheet->Cells(c, 0) == u"下端深度"_s) layerDepthCol = c;
  ASSERT_GE(layerDepthCol, 1);
  const auto firstSpt = [](const std::function<QString(const TSPT&)>& field) {
    return [field](const TBoringLogDataLists& l) { return l.SPTs.empty() ? u"-"_s : field(l.SPTs[0]); };
  };
  const auto firstMass = [](const std::function<QString(const TCoreMass&)>& field) {
    return [field](const TBoringLogDataLists& l) { return l.CoreMasses.empty() ? u"-"_s : field(l.CoreMasses[0]); };
  };
  const auto firstLogging = [](const std::function<QString(const TGroundwaterFlow&)>& field) {
    return [field](const TBoringLogDataLists& l) {
      return l.GroundwaterFlows.empty() ? u"-"_s : field(l.GroundwaterFlows[0]);
    };
  };
  const TCell cells[] = {
      {"SPT blow count", f->SPTTab, nullptr, f->SPTSheet, 2, 2, u"12"_s, u"12"_s, false,
       firstSpt([](const TSPT& t) { return QString::number(t.Blows[0].GetValue()); })},
      {"SPT penetration", f->SPTTab, nullptr, f->SPTSheet, 2, 3, u"2.5"_s, u"2.5"_s, false,
       firstSpt([](const TSPT& t) { return QString::number(t.Penetration[0].GetValue()); })},
      {"SPT start depth", f->SPTTab, nullptr, f->SPTSheet, 1, 2, u"1.5"_s, u"1.50"_s, false,
       firstSpt([](const TSPT& t) { return t.UpperDepth.GetText(); })},
      {"layer lower depth", f->RockSoilTab, nullptr, f->RockSoilEditSheet, layerDepthCol, 1, u"3.5"_s, u"3.50"_s, false,
       [](const TBoringLogDataLists& l) { return l.RockSoils.empty() ? u"-"_s : l.RockSoils[0].Depth.GetText(); }},
      {"core mass", f->CoreMassTab, nullptr, f->CoreMassSheet, 2, 1, u"2.5"_s, u"2.5"_s, false,
       firstMass([](const TCoreMass& m) { return m.Mass.GetText(); })},
      {"core mass depth", f->CoreMassTab, nullptr, f->CoreMassSheet, 1, 1, u"3.5"_s, u"3.50"_s, false,
       firstMass([](const TCoreMass& m) { return m.Depth.GetText(); })},
      {"groundwater logging upper depth", f->SiteTestTab, f->GroundwaterTab, f->GroundwaterMainSheet, 2, 1, u"5.5"_s,
       u"5.50"_s, false, firstLogging([](const TGroundwaterFlow& g) { return g.UpperDepth.GetText(); })},
      {"water level", f->SiteTestTab, f->GroundwaterTab, f->GroundwaterMainSheet, 5, 1, u"2.5"_s, u"2.50"_s, true,
       firstLogging([](const TGroundwaterFlow& g) { return g.WaterLevel.GetText(); })},
  };
  // Typed, each cell refuses a negative or takes it as the table says.
  for (const TCell& cell : cells) {
    SCOPED_TRACE(cell.Name);
    const QString shown = cell.Grid->Cells(cell.Col, cell.Row);
    const bool typed = EditorTakesText(*cell.Grid, cell.Col, cell.Row, u"-"_s + cell.Taken) &&
                       Type(*f, cell.Grid, cell.Col, cell.Row, u"-"_s + cell.Taken);
    EXPECT_EQ(typed, cell.NegativeTaken);
    cell.Grid->SetCells(cell.Col, cell.Row, shown);
  }
  Messages.Clear();
  const auto key = [](QKeyCombination k) {
    return [k](TSoilEditForm&, TAdvStringGrid* g) { QTest::keyClick(g, k.key(), k.keyboardModifiers()); };
  };
  const auto menu = [](TSoilEditForm& form, TAdvStringGrid*) {
    QAction* paste = NamedAction(form.Menu(u"mEdit"_s)->actions(), u"RockSoilEditPaste"_s);
    ASSERT_NE(paste, nullptr);
    ASSERT_EQ(paste->text(), u"貼り付け(&P)"_s);
    paste->trigger();
  };
  const auto popup = [](TSoilEditForm& form, TAdvStringGrid* g) {
    QAction* paste = g == form.SPTSheet ? NamedAction(form.SPTSheetPopupMenu->actions(), u"ppmPaste"_s)
                                        : NamedAction(form.SheetPopupMenu->actions(), u"spmPaste"_s);
    ASSERT_NE(paste, nullptr);
    paste->trigger();
  };
  const struct {
    const char* Route;
    std::function<void(TSoilEditForm&, TAdvStringGrid*)> Paste;
  } routes[] = {
      {"Ctrl+V", key(Qt::CTRL | Qt::Key_V)},
      {"Shift+Insert", key(Qt::SHIFT | Qt::Key_Insert)},
      {"edit menu", menu},
      {"popup menu", popup},
  };

  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(u"pasted.bdf"_s);
  for (const TCell& cell : cells) {
    f->SheetPageControls->setCurrentWidget(cell.Tab);
    if (cell.SiteTestTab) f->SiteTestPageControls->setCurrentWidget(cell.SiteTestTab);
    QApplication::processEvents();
    TAdvStringGrid* g = cell.Grid;
    const QString shown = g->Cells(cell.Col, cell.Row);
    const QString kept = cell.Saved(SavedAndReread(*f, path).DataLists);
    ASSERT_NE(kept, u"-"_s) << cell.Name;
    for (const auto& route : routes) {
      // Refused texts leave the cell and the file as they were; a text the editor takes enters.
      for (const QString& text : {u"abc"_s, u"1e3"_s, u"-"_s + cell.Taken, cell.Taken}) {
        SCOPED_TRACE(std::string(cell.Name) + ", " + route.Route + ", " + text.toStdString());
        Select(g, cell.Col, cell.Row);
        QApplication::clipboard()->setText(text);
        route.Paste(*f, g);
        const bool negative = text.startsWith(u'-');
        if (text == cell.Taken || (negative && cell.NegativeTaken)) {
          EXPECT_EQ(g->Cells(cell.Col, cell.Row), negative ? u"-"_s + cell.Shows : cell.Shows);
          g->SetCells(cell.Col, cell.Row, shown);
          continue;
        }
        EXPECT_EQ(g->Cells(cell.Col, cell.Row), shown);
        EXPECT_EQ(cell.Saved(SavedAndReread(*f, path).DataLists), kept);
      }
    }
  }
  EXPECT_EQ(Messages.Count(), 0) << Messages.Texts().join(u"\n"_s).toStdString();

  // One row of three cells: each cell on its own, by each route.
  f->SheetPageControls->setCurrentWidget(f->SPTTab);
  QApplication::processEvents();
  TAdvStringGrid* g = f->SPTSheet;
  for (const auto& route : routes) {
    for (const int row : {2, 3}) {
      SCOPED_TRACE(std::string(route.Route) + (row == 2 ? ", blow counts" : ", penetrations"));
      const QStringList before{g->Cells(2, row), g->Cells(3, row), g->Cells(4, row)};
      Select(g, 2, row);
      QApplication::clipboard()->setText(u"7\tx\t9"_s);
      route.Paste(*f, g);
      EXPECT_EQ((QStringList{g->Cells(2, row), g->Cells(3, row), g->Cells(4, row)}),
                (QStringList{u"7"_s, before[1], u"9"_s}));
      const TBoringLogDataLists lists = SavedAndReread(*f, path).DataLists;
      ASSERT_EQ(lists.SPTs.size(), 1u);
      if (row == 2) {
        EXPECT_EQ(lists.SPTs[0].Blows[0].GetValue(), 7);
        EXPECT_EQ(lists.SPTs[0].Blows[1].GetValue(), 2) << "the refused cell keeps its blow count";
        EXPECT_EQ(lists.SPTs[0].Blows[2].GetValue(), 9);
      } else {
        EXPECT_EQ(lists.SPTs[0].Penetration[1].GetValue(), 100) << "the refused cell keeps its penetration";
      }
      for (int col = 2; col <= 4; ++col) g->SetCells(col, row, before[col - 2]);
    }
  }
  EXPECT_EQ(Messages.Count(), 0) << Messages.Texts().join(u"\n"_s).toStdString();

  // A one-cell block repeated down a selection of two masses: refused, each keeps its own.
  f->SheetPageControls->setCurrentWidget(f->CoreMassTab);
  QApplication::processEvents();
  TAdvStringGrid* masses = f->CoreMassSheet;
  const QStringList own{masses->Cells(2, 1), masses->Cells(2, 2)};
  for (const auto& route : routes) {
    for (const QString& text : {u"abc"_s, u"3.5"_s}) {
      SCOPED_TRACE(std::string(route.Route) + ", repeated " + text.toStdString());
      Select(masses, 2, 1);
      masses->SetSelection({2, 1, 2, 2});
      QApplication::clipboard()->setText(text);
      route.Paste(*f, masses);
      const QStringList want = text == u"abc"_s ? own : QStringList{text, text};
      EXPECT_EQ((QStringList{masses->Cells(2, 1), masses->Cells(2, 2)}), want);
      masses->SetCells(2, 1, own[0]);
      masses->SetCells(2, 2, own[1]);
    }
  }
  EXPECT_EQ(Messages.Count(), 0) << Messages.Texts().join(u"\n"_s).toStdString();
}

// Shows each grid of the window that checks what is typed, on its page, and gives `visit` every
// number cell (a float or whole-number editor, which takes a minus): in each column the first
// row below the fixed rows that has one (the groundwater details begin below their time titles).
void ForEachNumberCell(TSoilEditForm& f, const std::function<void(TAdvStringGrid*, int col, int row)>& visit) {
  for (TAdvStringGrid* g : f.findChildren<TAdvStringGrid*>()) {
    if (!g->OnCellValidate) continue;
    for (QWidget* w = g; w; w = w->parentWidget()) {
      if (f.SiteTestPageControls->indexOf(w) >= 0) {
        f.SheetPageControls->setCurrentWidget(f.SiteTestTab);
        f.SiteTestPageControls->setCurrentWidget(w);
      } else if (f.SheetPageControls->indexOf(w) >= 0) {
        f.SheetPageControls->setCurrentWidget(w);
      }
    }
    QApplication::processEvents();
    if (!g->isVisible() || !g->isEnabled()) continue;  // a grid shown only for a chosen test
    for (int col = g->FixedCols(); col < g->ColCount(); ++col) {
      for (int row = g->FixedRows(); row < g->RowCount(); ++row) {
        const TEditorType type = g->EditorTypeOf(col, row);
        if (type != edFloat && type != edNumeric) continue;
        SCOPED_TRACE(g->objectName().toStdString() + ", column " + std::to_string(col) + ", row " +
                     std::to_string(row));
        visit(g, col, row);
        break;
      }
    }
  }
}

// Over every depth cell of every sheet (a number cell that writes a typed 1.5 as the depth
// 1.50): a pasted negative enters exactly where a typed one does, so each depth column that
// refuses a negative typed refuses it pasted.
TEST_F(SheetPasteTest, APastedNegativeDepthEntersExactlyWhereATypedOneDoes) {
  auto f = ShownWithOneLayer();
  QStringList refusing;  // the grids with a depth column that refuses a negative
  ForEachNumberCell(*f, [&](TAdvStringGrid* g, int col, int row) {
    const QString before = g->Cells(col, row);
    const bool depth = Type(*f, g, col, row, u"1.5"_s) && g->Cells(col, row) == u"1.50"_s;
    g->SetCells(col, row, before);
    if (!depth) return;
    const bool typed = Type(*f, g, col, row, u"-1"_s);
    g->SetCells(col, row, before);
    Select(g, col, row);
    QApplication::clipboard()->setText(u"-1"_s);
    QTest::keyClick(g, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(g->Cells(col, row) != before, typed);
    g->SetCells(col, row, before);
    if (!typed && !refusing.contains(g->objectName())) refusing << g->objectName();
  });
  // Each way a sheet checks its depths: the frame's, the layer's, the SPT's and the computed sheets'.
  for (const char16_t* grid : {u"RockSoilEditSheet", u"SPTSheet", u"CoreMassSheet", u"DrillingDataSheet",
                               u"MaxCoreRQDSheet", u"GroundwaterMainSheet", u"GroundwaterDetailSheet",
                               u"GroundwaterResultSheet", u"PermeabilitySheet", u"SamplingSheet"})
    EXPECT_TRUE(refusing.contains(QString::fromUtf16(grid))) << refusing.join(u' ').toStdString();
}

// Over every number cell of every sheet, depths or not: a pasted negative, and a pasted text the
// cell's check refuses typed, enter exactly where typed ones do.
TEST_F(SheetPasteTest, APastedNumberEntersExactlyWhereATypedOneDoes) {
  auto f = ShownWithOneLayer();
  QStringList differing;
  QStringList visited;  // the grids whose number cells were tried
  ForEachNumberCell(*f, [&](TAdvStringGrid* g, int col, int row) {
    if (!visited.contains(g->objectName())) visited << g->objectName();
    for (const QString& text : {u"-1"_s, u"1.2.3"_s, u"-"_s}) {
      const QString before = g->Cells(col, row);
      const bool typed = EditorTakesText(*g, col, row, text) && Type(*f, g, col, row, text);
      const QString typedShows = g->Cells(col, row);
      g->SetCells(col, row, before);
      Select(g, col, row);
      QApplication::clipboard()->setText(text);
      QTest::keyClick(g, Qt::Key_Insert, Qt::ShiftModifier);
      const bool pasted = g->Cells(col, row) != before;
      if (typed != pasted)
        differing << u"%1 %2 \"%3\" typed %4, pasted %5"_s.arg(g->objectName(), QString::number(col), text,
                                                               typed ? typedShows : u"refused"_s,
                                                               pasted ? g->Cells(col, row) : u"refused"_s);
      g->SetCells(col, row, before);
    }
  });
  EXPECT_TRUE(differing.isEmpty()) << differing.join(u'\n').toStdString();
  // The sweep reached the sheets of every kind of number check, the drilling data's among them.
  for (const char16_t* grid : {u"RockSoilEditSheet", u"SPTSheet", u"CoreMassSheet", u"DrillingDataSheet",
                               u"MaxCoreRQDSheet", u"GroundwaterMainSheet", u"GroundwaterDetailSheet",
                               u"GroundwaterResultSheet", u"PermeabilitySheet", u"SamplingSheet"})
    EXPECT_TRUE(visited.contains(QString::fromUtf16(grid))) << visited.join(u' ').toStdString();
}

// Shows the page that holds the grid, tab by tab from the window down.
void ShowPageOf(QWidget* grid) {
  for (QWidget* w = grid; w && w->parentWidget(); w = w->parentWidget())
    if (auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
      if (tabs->indexOf(w) >= 0) tabs->setCurrentWidget(w);
  QApplication::processEvents();
}

// A block of 1,000 lines pasted with Ctrl+V into the spare row of a grid that appends a row on
// Down: every line becomes a row, each cell checked as a typed one (the negative depth of one
// line is refused and leaves its cell empty), the save holds a record a line (as .bdf: a boring
// without layers is no delivered file, the .xml save asks about it); one Ctrl+Z takes
// the whole paste back.
constexpr int kGrowLines = 1000;
constexpr int kRefusedLine = 500;  // the line whose depth is negative
QString LineDepth(int line) { return TDepth(static_cast<double>(line + 1) / 10).GetText(); }

struct TGrowCase {
  const char* Name;
  std::function<TAdvStringGrid*(TSoilEditForm&)> Grid;
  std::function<int(TSoilEditForm&)> Col;                 // where the block goes in
  std::function<QString(int line)> Line;                  // the pasted line
  std::function<std::size_t(const TBoringLogDataLists&)> Records;
  bool Refuses;  // the block holds the negative depth
};
void PrintTo(const TGrowCase& c, std::ostream* os) { *os << c.Name; }

const TGrowCase kGrowCases[] = {
    {"layers", [](TSoilEditForm& f) { return f.RockSoilEditSheet; }, [](TSoilEditForm&) { return 1; },
     [](int line) { return LineDepth(line) + u"\t砂岩"_s; },
     [](const TBoringLogDataLists& l) { return l.RockSoils.size(); }, false},
    {"samplings", [](TSoilEditForm& f) { return f.SamplingSheet; }, [](TSoilEditForm&) { return 1; },
     [](int line) {
       const QString upper = line == kRefusedLine ? u"-1.00"_s : LineDepth(line);
       return upper + u'\t' + LineDepth(line + 1) + u"\tS-"_s + QString::number(line + 1);
     },
     [](const TBoringLogDataLists& l) { return l.Samplings.size(); }, true},
    {"drilling_data", [](TSoilEditForm& f) { return f.DrillingDataSheet; },
     [](TSoilEditForm& f) {
       for (int c = 0; c < f.DrillingDataSheet->ColCount(); ++c)
         if (f.DrillingDataSheet->Cells(c, 0) == u"深度"_s || f.DrillingDataSheet->Cells(c, 1) == u"深度"_s) return c;
       return 1;
     },
     [](int line) {
       // The depth, then the cells up to the core tube's, which names the run.
       return (line == kRefusedLine ? u"-1.00"_s : LineDepth(line)) + u"\t\t\t\t\t\t\tダブルコアチューブ"_s;
     },
     [](const TBoringLogDataLists& l) { return l.TubeBits.size(); }, true},
};

class SheetPasteGrowTest : public SheetPasteTest, public ::testing::WithParamInterface<TGrowCase> {};

TEST_P(SheetPasteGrowTest, ABlockLongerThanTheGridGetsARowForEveryLineAndOneUndo) {
  const TGrowCase& c = GetParam();
  constexpr int kLines = kGrowLines;
  constexpr int kRefused = kRefusedLine;
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  {
    auto f = Shown(TBoringLogData());
    TAdvStringGrid* g = c.Grid(*f);
    ShowPageOf(g);
    const int rowsBefore = g->RowCount();
    const int top = rowsBefore - 1;  // the spare row
    const int col = c.Col(*f);
    QStringList block;
    for (int line = 0; line < kLines; ++line) block << c.Line(line);
    const QStringList first = block.front().split(u'\t');
    Select(g, col, top);
    QApplication::clipboard()->setText(block.join(u"\r\n"_s) + u"\r\n"_s);
    Messages.Clear();
    QTest::keyClick(g, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Messages.Count(), 0) << Messages.Texts().join(u'\n').toStdString();
    ASSERT_GE(g->RowCount(), top + kLines);
    for (int line = 0; line < kLines; ++line) {
      const QStringList cells = block[line].split(u'\t');
      const bool refused = c.Refuses && line == kRefused;
      ASSERT_EQ(g->Cells(col, top + line), refused ? QString() : cells.front()) << line;
      ASSERT_EQ(g->Cells(col + static_cast<int>(cells.size()) - 1, top + line), cells.back()) << line;
    }
    // Where asked, the grid after the paste is written as a picture (its last rows shown).
    if (const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !shots.isEmpty()) {
      g->SetColRow(col, g->RowCount() - 1);
      QApplication::processEvents();
      EXPECT_TRUE(f->grab().save(QDir(shots).filePath(u"paste-grown-%1.png"_s.arg(QString::fromLatin1(c.Name).replace(u' ', u'-')))));
    }
    EXPECT_EQ(c.Records(SavedAndReread(*f, dir.filePath(u"pasted.bdf"_s)).DataLists), std::size_t{kLines});
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(g->RowCount(), rowsBefore);
    EXPECT_EQ(g->Cells(col, top), QString());
    EXPECT_EQ(g->Cells(col + static_cast<int>(first.size()) - 1, top), QString());
    EXPECT_EQ(c.Records(Collected(*f)), 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(Grids, SheetPasteGrowTest, ::testing::ValuesIn(kGrowCases),
                         [](const ::testing::TestParamInfo<TGrowCase>& info) { return std::string(info.param.Name); });

// A grid that does not grow (the SPT sheet) leaves the lines below its last row out and says
// how many tests they held: a test is a pair of lines, counted from the row the paste starts on.
TEST_F(SheetPasteTest, AGridThatCannotGrowSaysHowManyTestsDidNotFit) {
  struct TCase {
    const char* Name;
    int Row;    // the first pasted row, from the first data row (one test and the spare pair)
    int Lines;
    int Tests, Left;  // the tests the lines reach, and those left out
  };
  const TCase cases[] = {
      {"seven lines from the first test", 0, 7, 4, 2},
      {"four lines into the spare test", 2, 4, 2, 1},
      {"three lines from the spare test's penetration row", 3, 3, 2, 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TBoringLogData doc;
    TSPT spt;
    spt.UpperDepth = TDepth(u"1.15"_s);
    doc.DataLists.SPTs = {spt};
    auto f = Shown(doc);
    TAdvStringGrid* g = f->SPTSheet;
    ShowPageOf(g);
    const int top = g->FixedRows();
    const int rows = g->RowCount();
    ASSERT_EQ(rows, top + 4);
    QStringList block;
    for (int i = 0; i < c.Lines; ++i) block << u"10"_s;
    Select(g, 2, top + c.Row);
    QApplication::clipboard()->setText(block.join(u"\r\n"_s));
    Messages.Clear();
    QTest::keyClick(g, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Messages.Texts().join(u'\n').toStdString(),
              u"貼り付けた試験 %1 件のうち %2 件は入りませんでした"_s.arg(c.Tests).arg(c.Left).toStdString());
    EXPECT_EQ(g->RowCount(), rows);
    EXPECT_EQ(g->Cells(2, rows - 1), u"10"_s) << "the last row filled";
  }
}

// Start depths pasted down the spare test's 開始深度: the line that lands in the covered row of
// the merged cell finds no place either, and the message counts it with the lines below the
// last row; the depth that did enter is the user's, a test of its own in the file.
TEST_F(SheetPasteTest, APasteCountsTheLinesThatMetACoveredCellAndKeepsThePastedDepth) {
  TBoringLogData doc;
  TSPT spt;
  spt.UpperDepth = TDepth(u"1.15"_s);
  spt.Blows[0] = Tagged(5);
  spt.Penetration[0] = Tagged(100);
  doc.DataLists.SPTs = {spt};
  auto f = Shown(doc);
  TAdvStringGrid* g = f->SPTSheet;
  ShowPageOf(g);
  const int spare = g->FixedRows() + 2;
  ASSERT_EQ(g->RowCount(), spare + 2);
  Select(g, 1, spare);
  // Where asked, the sheet with the proposed start depth (an automatic cell) as a picture.
  if (const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !shots.isEmpty()) {
    QApplication::processEvents();
    EXPECT_TRUE(f->grab().save(QDir(shots).filePath(u"spt-proposed-start.png"_s)));
  }
  QApplication::clipboard()->setText(u"34.50\r\n35.50\r\n36.50\r\n37.50"_s);
  Messages.Clear();
  QTest::keyClick(g, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Messages.Texts(), QStringList{u"貼り付けた 4 行のうち 3 行は入りませんでした"_s});
  EXPECT_EQ(g->Cells(1, spare), u"34.50"_s);
  EXPECT_EQ(g->Cells(1, spare + 1), QString()) << "the covered cell";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const TBoringLogData saved = SavedAndReread(*f, dir.filePath(u"pasted.bdf"_s));
  std::vector<QString> starts;
  for (const TSPT& test : saved.DataLists.SPTs) starts.push_back(test.UpperDepth.GetText());
  EXPECT_EQ(starts, (std::vector<QString>{u"1.15"_s, u"34.50"_s}));
}

}  // namespace
