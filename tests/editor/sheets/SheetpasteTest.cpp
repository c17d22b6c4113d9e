// Every way to paste into a sheet on the real window, offscreen: Ctrl+V, Shift+Insert, the edit
// menu's 貼り付け and the grid's popup 貼り付け give each pasted cell to the check its in-place
// editor applies, so a text that could not be typed there leaves the cell (and the saved file)
// as it was.
#include "SheetFormTest.h"
#include "Shelldialogs.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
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
  TRockSoil layer;
  layer.Depth = TDepth(2.5);
  layer.Name = u"粘土"_s;
  doc.DataLists.RockSoils = {layer};
  TCoreMass mass;
  mass.Depth = TDepth(3.0);
  mass.Mass.SetText(u"1.5"_s);
  TCoreMass deeper = mass;
  deeper.Depth = TDepth(4.0);
  deeper.Mass.SetText(u"2.0"_s);
  doc.DataLists.CoreMasses = {mass, deeper};
  auto f = Loaded(doc);
  TFirstSelectDialog::ModalHook = [](TFirstSelectDialog& d) { d.reject(); };
  f->CloseHook = [] {};
  f->resize(1000, 700);
  f->show();
  TFirstSelectDialog::ModalHook = nullptr;
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
  f->FTabStates.assign(static_cast<std::size_t>(f->SheetPageControls->count()), true);  // every page editable

  struct TCell {
    const char* Name;
    QWidget* Tab;
    TAdvStringGrid* Grid;
    int Col, Row;
    QString Taken;  // a text the cell's editor takes
  };
  int layerDepthCol = -1;
  for (int c = 0; c < f->RockSoilEditSheet->ColCount(); ++c)
    if (f->RockSoilEditSheet->Cells(c, 0) == u"下端深度"_s) layerDepthCol = c;
  ASSERT_GE(layerDepthCol, 1);
  const TCell cells[] = {
      {"SPT blow count", f->SPTTab, f->SPTSheet, 2, 2, u"12"_s},
      {"SPT penetration", f->SPTTab, f->SPTSheet, 2, 3, u"2.5"_s},
      {"layer lower depth", f->RockSoilTab, f->RockSoilEditSheet, layerDepthCol, 1, u"3.5"_s},
      {"core mass", f->CoreMassTab, f->CoreMassSheet, 2, 1, u"2.5"_s},
  };
  // What the saved file holds for each cell.
  const std::function<QString(const TBoringLogDataLists&)> saved[] = {
      [](const TBoringLogDataLists& l) { return l.SPTs.empty() ? u"-"_s : QString::number(l.SPTs[0].Blows[0].GetValue()); },
      [](const TBoringLogDataLists& l) {
        return l.SPTs.empty() ? u"-"_s : QString::number(l.SPTs[0].Penetration[0].GetValue());
      },
      [](const TBoringLogDataLists& l) { return l.RockSoils.empty() ? u"-"_s : l.RockSoils[0].Depth.GetText(); },
      [](const TBoringLogDataLists& l) { return l.CoreMasses.empty() ? u"-"_s : l.CoreMasses[0].Mass.GetText(); },
  };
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
  const QString path = dir.filePath(u"pasted.xml"_s);
  int cellIndex = 0;
  for (const TCell& cell : cells) {
    f->SheetPageControls->setCurrentWidget(cell.Tab);
    QApplication::processEvents();
    TAdvStringGrid* g = cell.Grid;
    const QString shown = g->Cells(cell.Col, cell.Row);
    const QString kept = saved[cellIndex](SavedAndReread(*f, path).DataLists);
    ASSERT_NE(kept, u"-"_s) << cell.Name;
    for (const auto& route : routes) {
      // Refused texts leave the cell and the file as they were; a text the editor takes enters.
      for (const QString& text : {u"abc"_s, u"1e3"_s, u"-"_s + cell.Taken, cell.Taken}) {
        SCOPED_TRACE(std::string(cell.Name) + ", " + route.Route + ", " + text.toStdString());
        Select(g, cell.Col, cell.Row);
        QApplication::clipboard()->setText(text);
        route.Paste(*f, g);
        const bool taken = text == cell.Taken || (text.startsWith(u'-') && cell.Grid->EditorTypeOf(cell.Col, cell.Row) == edFloat);
        if (taken) {
          EXPECT_EQ(g->Cells(cell.Col, cell.Row), text);
          g->SetCells(cell.Col, cell.Row, shown);
          continue;
        }
        EXPECT_EQ(g->Cells(cell.Col, cell.Row), shown);
        EXPECT_EQ(saved[cellIndex](SavedAndReread(*f, path).DataLists), kept);
      }
    }
    ++cellIndex;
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

}  // namespace
